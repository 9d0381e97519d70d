/*
 * Writes the document as one HTML page built in memory from the shared cell grid and saved in a
 * single step at the end. Each printed page becomes a table, and all tables share the same column
 * widths because the grid's columns span the whole document. Within a row the writer walks the
 * columns from left to right, putting out a cell, an empty filler, or nothing where a cell from an
 * earlier row reaches down.
 */
#include "core/report/reportexport.h"

#include "core/fileio/safefile.h"
#include "core/report/reportengine.h"
#include "core/report/reportexport_grid.h"

using namespace Qt::StringLiterals;

namespace {

// One decimal keeps thin measures visible: the 0.5 mm text padding gives 1.9px, and 25.4 mm gives
// 96.0px.
QString Px(double mm) { return QString::number(RptMmToPx(mm), 'f', 1) + u"px"_s; }

// Escapes for text content and attribute values; line breaks become <br/>. Kept well-formed XML.
QString Escape(const QString& text) {
  // Escaping has to come before the break tags go in, or their angle brackets would be escaped
  // too. CR LF is folded first so that a pair leaves no stray CR: "a<b\r\nc" ends as
  // "a&lt;b<br/>c".
  QString out = RptXmlSafe(text).toHtmlEscaped();
  out.replace(u"\r\n"_s, u"\n"_s);
  out.replace(u'\n', u"<br/>"_s);
  return out;
}

QString BorderCss(const TRptFrame& f) {
  if (!f.Any()) return {};
  // Frames thinner than 0.1 mm, zero included, are drawn as 0.1 mm, which is 0.4px.
  const QString line = u"%1 solid %2"_s.arg(Px(std::max(0.1, f.width)), RptHexColor(f.color));
  QString css;
  if (f.left) css += u"border-left:"_s + line + u';';
  if (f.top) css += u"border-top:"_s + line + u';';
  if (f.right) css += u"border-right:"_s + line + u';';
  if (f.bottom) css += u"border-bottom:"_s + line + u';';
  return css;
}

QString CellCss(const TRptPrimitive& p) {
  QString css = BorderCss(p.frame);
  if (p.fill.isValid()) css += u"background-color:"_s + RptHexColor(p.fill) + u';';
  // Pictures stop here: they are centred in the cell and need none of the font and alignment rules
  // below.
  if (p.kind != TRptPrimKind::Text) return css + u"text-align:center;vertical-align:middle;"_s;
  css += u"font-family:'%1';font-size:%2pt;"_s.arg(p.font.family, QString::number(p.font.size));
  if (p.font.bold) css += u"font-weight:bold;"_s;
  if (p.font.italic) css += u"font-style:italic;"_s;
  if (p.font.underline) css += u"text-decoration:underline;"_s;
  if (p.font.color.isValid()) css += u"color:"_s + RptHexColor(p.font.color) + u';';
  switch (p.halign) {
    case TRptHAlign::Left: css += u"text-align:left;"_s; break;
    case TRptHAlign::Center: css += u"text-align:center;"_s; break;
    case TRptHAlign::Right: css += u"text-align:right;"_s; break;
  }
  switch (p.valign) {
    case TRptVAlign::Top: css += u"vertical-align:top;"_s; break;
    case TRptVAlign::Center: css += u"vertical-align:middle;"_s; break;
    case TRptVAlign::Bottom: css += u"vertical-align:bottom;"_s; break;
  }
  // Both modes keep runs of spaces. Without word wrap a line breaks only where the text has its
  // own break.
  css += p.wordWrap ? u"white-space:pre-wrap;"_s : u"white-space:pre;"_s;
  return css;
}

}  // namespace

bool ExportRptHtml(const TRptDocument& doc, const QString& path, QString* error, const QString& title) {
  const TRptGrid grid = BuildRptGrid(doc);
  double tableWidth = 0;
  for (int c = 0; c < grid.ColumnCount(); ++c) tableWidth += grid.ColumnWidth(c);

  QString html;
  html += u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>"_s + Escape(title) + u"</title>\n"_s;
  // The fixed table layout makes the browser follow the col widths instead of sizing columns by
  // their content; what does not fit is clipped.
  html +=
      u"<style type=\"text/css\">\n"_s
      u"body{margin:0;background:#ffffff;}\n"_s
      u"table.page{border-collapse:collapse;table-layout:fixed;margin:0;}\n"_s
      u"table.page td{padding:0 "_s +
      Px(kRptTextPadding) +
      u";overflow:hidden;}\n"_s
      u"div.pagebreak{page-break-after:always;height:"_s +
      Px(5) +
      u";}\n"_s
      u"</style>\n</head>\n<body>\n"_s;
  for (size_t page = 0; page < grid.pageFirstRow.size(); ++page) {
    const int first = grid.pageFirstRow[page];
    const int end = page + 1 < grid.pageFirstRow.size() ? grid.pageFirstRow[page + 1] : grid.RowCount();
    if (page > 0) html += u"<div class=\"pagebreak\"></div>\n"_s;
    // The margins put back the offsets the grid leaves out: its first column starts at the
    // leftmost object, its first row at the page's topmost one.
    html += u"<table class=\"page\" style=\"width:%1;margin-left:%2;margin-top:%3;\">\n"_s.arg(
        Px(tableWidth), Px(grid.colEdges.front()), Px(grid.pageTop[page]));
    html += u"<colgroup>"_s;
    for (int c = 0; c < grid.ColumnCount(); ++c) html += u"<col style=\"width:"_s + Px(grid.ColumnWidth(c)) + u"\"/>"_s;
    html += u"</colgroup>\n"_s;
    // Columns covered by a cell spanning down from an earlier row.
    std::vector<int> coveredUntil(static_cast<size_t>(grid.ColumnCount()), -1);
    for (int r = first; r < end; ++r) {
      html += u"<tr style=\"height:"_s + Px(grid.rowHeights[static_cast<size_t>(r)]) + u"\">"_s;
      const auto cells = grid.CellsOfRow(r);
      size_t next = 0;
      for (int c = 0; c < grid.ColumnCount();) {
        // The stored value is the first row where the column is free again. A cell in row 4 with
        // rowSpan 3 stores 7, so rows 5 and 6 write no td there and row 7 does.
        if (coveredUntil[static_cast<size_t>(c)] > r) {
          ++c;
          continue;
        }
        // The row's cells come sorted by column, so one running index is enough to match them.
        if (next < cells.size() && cells[next]->col == c) {
          const TRptGridCell& cell = *cells[next++];
          html += u"<td"_s;
          if (cell.colSpan > 1) html += u" colspan=\"%1\""_s.arg(cell.colSpan);
          if (cell.rowSpan > 1) html += u" rowspan=\"%1\""_s.arg(cell.rowSpan);
          // The style is escaped as a whole because a font name may hold characters that would end
          // the attribute; the single quotes around the name pass through unchanged.
          html += u" style=\""_s + CellCss(*cell.prim).toHtmlEscaped() + u"\">"_s;
          // A picture cell without an image falls to the text branch, which is empty unless an
          // overlapping text joined the cell.
          if (cell.prim->kind == TRptPrimKind::Picture && !cell.prim->image.isNull()) {
            QSizeF size = cell.prim->rect.size();
            // The image's pixel size serves only as a ratio here. A 200 x 100 image in a 40 x 40
            // mm box becomes 40 x 20 mm, written as 151 x 76 px.
            if (cell.prim->keepAspect) size = QSizeF(cell.prim->image.size()).scaled(size, Qt::KeepAspectRatio);
            html += u"<img alt=\"\" width=\"%1\" height=\"%2\" src=\"data:image/png;base64,%3\"/>"_s
                        .arg(qRound(RptMmToPx(size.width())))
                        .arg(qRound(RptMmToPx(size.height())))
                        .arg(QString::fromLatin1(RptPngBytes(cell.prim->image).toBase64()));
          } else {
            html += Escape(cell.text);
          }
          html += u"</td>"_s;
          for (int k = c; k < c + cell.colSpan; ++k) coveredUntil[static_cast<size_t>(k)] = r + cell.rowSpan;
          c += cell.colSpan;
        } else {
          // An uncovered column without a cell still needs its td, or the cells after it would
          // slide to the left.
          html += u"<td></td>"_s;
          ++c;
        }
      }
      html += u"</tr>\n"_s;
    }
    html += u"</table>\n"_s;
  }
  html += u"</body>\n</html>\n"_s;

  QString why;
  if (!SafeWriteFile(path, html.toUtf8(), &why)) {
    if (error) *error = u"无法写入文件 %1：%2"_s.arg(path, why);
    return false;
  }
  return true;
}
