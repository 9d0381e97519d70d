/*
 * Takes one snapshot of the grid's visible columns and turns it into a single-sheet workbook held
 * in memory. Titles go to row 0 and data row r to sheet row r + 1. Each cell's type follows its
 * raw value, while the display text supplies the decimals and the wording.
 */
#include "widgets/grid/gridxls.h"

#include "core/xls/xlswriter.h"
#include "widgets/grid/datagrid.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {
// Decimals the grid shows for a number: the digits after the point of its display text.
int ShownPlaces(const QString& text) {
  const int dot = text.indexOf(u'.');
  // "12.50" gives 2, "12" gives 0, and "0.123456" is capped at 4.
  return dot < 0 ? 0 : std::min<int>(4, text.size() - dot - 1);
}
}  // namespace

bool ExportGridToXls(const DataGrid& grid, const QString& fileName, QString* error) {
  const DataGrid::Table t = grid.VisibleTable();
  // The extra 1 is the title row.
  if (t.Rows.size() + 1 > kXlsMaxRows || t.Columns.size() > kXlsMaxCols) {
    if (error) *error = u"数据超出工作表的行列范围"_s;
    return false;
  }
  XlsWorkbook book;
  XlsSheet& sheet = book.AddSheet(u"Sheet1"_s);
  XlsCellStyle title;
  title.bold = true;
  title.align = XlsAlign::Center;
  for (int c = 0; c < t.Titles.size(); ++c) {
    // The sort marks belong to the screen, not to the workbook.
    QString caption = t.Titles[c];
    caption.remove(u'↑').remove(u'↓');
    sheet.SetText(0, c, caption, title);
    // A width of 80 becomes about 11.4; 20 would give 2.9 and is raised to 4.
    sheet.SetColumnWidth(c, std::max(4.0, grid.ColumnWidth(t.Columns[c]) / 7.0));
  }
  for (int r = 0; r < t.Rows.size(); ++r) {
    for (int c = 0; c < t.Columns.size(); ++c) {
      const QVariant& v = t.Rows[r][c];
      const QString& text = t.Texts[r][c];
      const int row = r + 1;
      // c is a display position, so t.Columns maps it to the logical index that Columns() needs.
      const bool check = grid.GridModel()->Columns()[t.Columns[c]].CheckBox;
      // Tested before the null check, so an empty check box cell is written as 0 instead of left
      // blank.
      if (check) {
        sheet.SetInteger(row, c, text == u"1"_s ? 1 : 0);
      } else if (!v.isValid() || v.isNull()) {
        continue;
      } else if (v.metaType() == QMetaType::fromType<Decimal>()) {
        sheet.SetDecimal(row, c, v.value<Decimal>(), ShownPlaces(text));
      } else if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int) {
        sheet.SetInteger(row, c, v.toLongLong());
      } else if (v.metaType().id() == QMetaType::QDate) {
        sheet.SetDate(row, c, v.toDate());
      } else if (v.metaType().id() == QMetaType::QDateTime) {
        sheet.SetDateTime(row, c, v.toDateTime());
      } else if (v.metaType().id() == QMetaType::Bool) {
        sheet.SetInteger(row, c, v.toBool() ? 1 : 0);
      } else {
        sheet.SetText(row, c, text.isEmpty() ? v.toString() : text);
      }
    }
  }
  return book.Save(fileName, error);
}
