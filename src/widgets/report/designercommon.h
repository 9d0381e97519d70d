#pragma once
// Texts the designer shows for bands and objects.

#include "core/report/reporttemplate.h"

#include <QString>
#include <vector>

// "报表标题", "页眉", ... in the order the add-band menu lists them.
const std::vector<TRptBandType>& RptDesignBandTypes();
QString RptDesignBandTypeCaption(TRptBandType type);
// Caption strip of a band: name, kind and, for data bands, the dataset.
QString RptDesignBandCaption(const TRptBand& band);
// Prefix of generated object names ("Memo", "Line", "Shape", "Picture").
QString RptDesignObjectPrefix(TRptObjectKind kind);
