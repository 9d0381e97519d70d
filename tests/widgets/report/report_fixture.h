#pragma once
// A document template (title, headers, master row, details, blank rows, summary, page footer) and
// its datasets, built in code.

#include "core/report/reportengine.h"
#include "core/report/reporttemplate.h"

#include <memory>

// Heights in mm on A4 portrait with 10 mm margins (277 mm of body).
struct DocHeights {
  double title = 20, pageHeader = 10, columnHeader = 8, master = 12, detail = 7, blank = 7, summary = 10,
         pageFooter = 10;
};

TRptText* AddText(TRptBand& band, const QString& name, const QString& text, double left, double width);
TRptTemplate MakeDocumentTemplate(const DocHeights& h = {});
// 主表 with one row, 从表 with `details` rows (金额 = row number), 空行 with `blanks` rows.
void FillDocumentData(TRptEngine& engine, int details, int blanks);
// Primitives of a band (by name) over the whole document, in order.
std::vector<const TRptPrimitive*> PrimsOf(const TRptDocument& doc, const QString& objectName);
// Band printings of a page, by band name.
QStringList BandOrder(const TRptDocPage& page);
