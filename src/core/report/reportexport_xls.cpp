#include "core/report/reportexport.h"

#include "core/report/reportexport_grid.h"
#include "core/xls/xlswriter.h"

using namespace Qt::StringLiterals;

namespace {

// Excel's column unit is the width of a digit of the default font, about 7 px at 96 dpi.
double MmToCharacters(double mm) { return RptMmToPx(mm) / 7.0; }

int32_t Rgb(const QColor& c) { return c.isValid() ? static_cast<int32_t>(c.rgb() & 0xFFFFFF) : kXlsNoColor; }

XlsCellStyle StyleOf(const TRptPrimitive& p) {
  XlsCellStyle style;
  style.fillColor = Rgb(p.fill);
  style.borders = static_cast<uint8_t>((p.frame.left ? kXlsBorderLeft : 0) | (p.frame.right ? kXlsBorderRight : 0) |
                                       (p.frame.top ? kXlsBorderTop : 0) | (p.frame.bottom ? kXlsBorderBottom : 0));
  style.valign = XlsVAlign::Center;
  if (p.kind != TRptPrimKind::Text) return style;
  style.bold = p.font.bold;
  style.italic = p.font.italic;
  style.fontName = p.font.family;
  style.fontSize = p.font.size;
  style.fontColor = p.font.color == Qt::black ? kXlsNoColor : Rgb(p.font.color);
  style.wrap = p.wordWrap;
  switch (p.valign) {
    case TRptVAlign::Top: style.valign = XlsVAlign::Top; break;
    case TRptVAlign::Center: style.valign = XlsVAlign::Center; break;
    case TRptVAlign::Bottom: style.valign = XlsVAlign::Bottom; break;
  }
  switch (p.halign) {
    case TRptHAlign::Left: style.align = XlsAlign::Left; break;
    case TRptHAlign::Center: style.align = XlsAlign::Center; break;
    case TRptHAlign::Right: style.align = XlsAlign::Right; break;
  }
  return style;
}

}  // namespace

bool ExportRptXls(const TRptDocument& doc, const QString& path, QString* error, const QString& sheetName) {
  const TRptGrid grid = BuildRptGrid(doc);
  if (grid.ColumnCount() > kXlsMaxCols || grid.RowCount() > kXlsMaxRows) {
    if (error) {
      *error = u"报表太大，无法保存为 Xls 文件（%1 行 %2 列，最多 %3 行 %4 列）"_s.arg(grid.RowCount())
                   .arg(grid.ColumnCount())
                   .arg(kXlsMaxRows)
                   .arg(kXlsMaxCols);
    }
    return false;
  }
  XlsWorkbook book;
  XlsSheet& sheet = book.AddSheet(sheetName);
  for (int c = 0; c < grid.ColumnCount(); ++c) sheet.SetColumnWidth(c, MmToCharacters(grid.ColumnWidth(c)));
  // Every row gets its height, the empty ones too.
  for (int r = 0; r < grid.RowCount(); ++r) sheet.SetRowHeight(r, RptMmToPt(grid.rowHeights[static_cast<size_t>(r)]));
  for (size_t p = 1; p < grid.pageFirstRow.size(); ++p) sheet.AddPageBreak(grid.pageFirstRow[p]);
  for (const TRptGridCell& cell : grid.cells) {
    XlsCellStyle style = StyleOf(*cell.prim);
    // A number stays a number with its printed format, so that columns of amounts can be summed.
    bool ok;
    if (const auto number = RptCellNumber(cell)) {
      XlsCellStyle numberStyle = style;
      numberStyle.numberFormat = number->format;
      ok = sheet.SetDecimal(cell.row, cell.col, number->value, numberStyle);
    } else {
      ok = sheet.SetText(cell.row, cell.col, cell.text, style);  // an empty text is a blank cell with the style
    }
    if (!ok) {
      if (error) *error = u"无法写入单元格（第 %1 行第 %2 列）"_s.arg(cell.row + 1).arg(cell.col + 1);
      return false;
    }
    if (cell.rowSpan > 1 || cell.colSpan > 1) {
      const int lastRow = cell.row + cell.rowSpan - 1, lastCol = cell.col + cell.colSpan - 1;
      // Frame and fill of a merged range come from every cell in it.
      if (style.borders != kXlsBorderNone || style.fillColor != kXlsNoColor) {
        for (int r = cell.row; r <= lastRow; ++r) {
          for (int c = cell.col; c <= lastCol; ++c) {
            if (r != cell.row || c != cell.col) sheet.SetBlank(r, c, style);
          }
        }
      }
      sheet.MergeCells(cell.row, cell.col, lastRow, lastCol);
    }
  }
  return book.Save(path, error);
}
