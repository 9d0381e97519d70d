#pragma once
// The default template of each print window, built from the window's own default columns and
// condition fields. The build writes them into defzt/dymb.mdb and beside it as files; the tests
// prepare each against its window's datasets.

#include "core/report/reporttemplate.h"
#include "windows/reports/printtable.h"

#include <QString>
#include <vector>

TRptTemplate MakeDefaultTemplate(const TPrintWindowDef& def);

// One shipped template row of dymb: fixed key and time, so that every build writes the same bytes.
struct TDefaultTemplateRow {
  QString bh;  // "20000101000000" + three digits, by position in the table
  QString mblx;  // template type
  QString mbm;  // name shown in the chooser
  QString xgsj;  // "2000-1-1 00:00:00"
  QByteArray mb;
  QString fileName;  // staged file below defzt/, e.g. "mb/XsdMb.fr3"
};
std::vector<TDefaultTemplateRow> DefaultTemplateRows();
