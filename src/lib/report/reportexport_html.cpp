/*
 * Writes a laid-out report as one HTML file. BuildRptGrid turns the document into a grid of rows
 * and columns shared by the whole report, and each report page becomes a table over its own range
 * of rows with the same column widths. Cell styles are inline and pictures are embedded as base64
 * PNG, so the result refers to no other files. The markup is gathered in memory and goes to
 * SafeWriteFile in one piece at the end.
 */
#include "lib/report/reportexport.h"

#include "lib/fileio/safefile.h"
#include "lib/report/reportengine.h"
#include "lib/report/reportexport_grid.h"


namespace {

// QString::number ignores the user's locale, so the decimal sign is a point, as CSS needs.
QString Px(double mm) { return QString::number(RptMmToPx(mm), 'f', 1) + u"px"_qs; }

// Escapes for text content and attribute values; line breaks become <br/>. Kept well-formed XML.
QString Escape(const QString& text) {
  QString out = RptXmlSafe(text).toHtmlEscaped();
  // Must follow the escaping above, which would otherwise turn the inserted tags into visible
  // text. Folding CR LF first gives one <br/> per line break.
  out.replace(u"\r\n"_qs, u"\n"_qs);
  out.replace(u'\n', u"<br/>"_qs);
  return out;
}

QString BorderCss(const TRptFrame& f) {
  if (!f.Any()) return {};
  // The 0.1 mm floor gives a frame of width 0 a border too.
  const QString line = QStringLiteral("%1 solid %2").arg(Px(std::max(0.1, f.width)), RptHexColor(f.color));
  QString css;
  if (f.left) css += u"border-left:"_qs + line + u';';
  if (f.top) css += u"border-top:"_qs + line + u';';
  if (f.right) css += u"border-right:"_qs + line + u';';
  if (f.bottom) css += u"border-bottom:"_qs + line + u';';
  return css;
}

QString CellCss(const TRptPrimitive& p) {
  QString css = BorderCss(p.frame);
  if (p.fill.isValid()) css += u"background-color:"_qs + RptHexColor(p.fill) + u';';
  // Cells without text need no font rules. Centring matters for a picture that keeps its aspect
  // ratio and is smaller than its cell.
  if (p.kind != TRptPrimKind::Text) return css + u"text-align:center;vertical-align:middle;"_qs;
  // Both arguments go in through one arg call, so a "%2" inside a family name is not taken for a
  // placeholder.
  css += QStringLiteral("font-family:'%1';font-size:%2pt;").arg(p.font.family, QString::number(p.font.size));
  if (p.font.bold) css += u"font-weight:bold;"_qs;
  if (p.font.italic) css += u"font-style:italic;"_qs;
  if (p.font.underline) css += u"text-decoration:underline;"_qs;
  if (p.font.color.isValid()) css += u"color:"_qs + RptHexColor(p.font.color) + u';';
  switch (p.halign) {
    case TRptHAlign::Left: css += u"text-align:left;"_qs; break;
    case TRptHAlign::Center: css += u"text-align:center;"_qs; break;
    case TRptHAlign::Right: css += u"text-align:right;"_qs; break;
  }
  switch (p.valign) {
    case TRptVAlign::Top: css += u"vertical-align:top;"_qs; break;
    case TRptVAlign::Center: css += u"vertical-align:middle;"_qs; break;
    case TRptVAlign::Bottom: css += u"vertical-align:bottom;"_qs; break;
  }
  // Both values keep runs of spaces, but only pre-wrap breaks long lines at the cell width.
  css += p.wordWrap ? u"white-space:pre-wrap;"_qs : u"white-space:pre;"_qs;
  return css;
}

}  // namespace

bool ExportRptHtml(const TRptDocument& doc, const QString& path, QString* error, const QString& title) {
  const TRptGrid grid = BuildRptGrid(doc);
  double tableWidth = 0;
  for (int c = 0; c < grid.ColumnCount(); ++c) tableWidth += grid.ColumnWidth(c);

  QString html;
  html += u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>"_qs + Escape(title) + u"</title>\n"_qs;
  html += u"<style type=\"text/css\">\n"_qs
          u"body{margin:0;background:#ffffff;}\n"_qs
          u"table.page{border-collapse:collapse;table-layout:fixed;margin:0;}\n"_qs
          u"table.page td{padding:0 "_qs + Px(kRptTextPadding) + u";overflow:hidden;}\n"_qs
          u"div.pagebreak{page-break-after:always;height:"_qs + Px(5) + u";}\n"_qs
          u"</style>\n</head>\n<body>\n"_qs;
  for (size_t page = 0; page < grid.pageFirstRow.size(); ++page) {
    const int first = grid.pageFirstRow[page];
    // The end is exclusive. With pageFirstRow {0, 12} and 30 rows, the first table holds rows 0 to
    // 11 and the second rows 12 to 29.
    const int end = page + 1 < grid.pageFirstRow.size() ? grid.pageFirstRow[page + 1] : grid.RowCount();
    if (page > 0) html += u"<div class=\"pagebreak\"></div>\n"_qs;
    html += QStringLiteral("<table class=\"page\" style=\"width:%1;margin-left:%2;margin-top:%3;\">\n")
                .arg(Px(tableWidth), Px(grid.colEdges.front()), Px(grid.pageTop[page]));
    html += u"<colgroup>"_qs;
    for (int c = 0; c < grid.ColumnCount(); ++c) html += u"<col style=\"width:"_qs + Px(grid.ColumnWidth(c)) + u"\"/>"_qs;
    html += u"</colgroup>\n"_qs;
    // Columns covered by a cell spanning down from an earlier row.
    std::vector<int> coveredUntil(static_cast<size_t>(grid.ColumnCount()), -1);
    for (int r = first; r < end; ++r) {
      html += u"<tr style=\"height:"_qs + Px(grid.rowHeights[static_cast<size_t>(r)]) + u"\">"_qs;
      const auto cells = grid.CellsOfRow(r);
      size_t next = 0;
      for (int c = 0; c < grid.ColumnCount();) {
        // coveredUntil holds the first row where the column is free again. A cell in row 4 with
        // rowSpan 3 stores 7, so rows 5 and 6 write no td there.
        if (coveredUntil[static_cast<size_t>(c)] > r) {
          ++c;
          continue;
        }
        // Cells are taken strictly in column order. One whose column has already been passed would
        // hold back the rest of the row.
        if (next < cells.size() && cells[next]->col == c) {
          const TRptGridCell& cell = *cells[next++];
          html += u"<td"_qs;
          if (cell.colSpan > 1) html += QStringLiteral(" colspan=\"%1\"").arg(cell.colSpan);
          if (cell.rowSpan > 1) html += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan);
          // Escaped because a double quote in a font name would end the style attribute.
          html += u" style=\""_qs + CellCss(*cell.prim).toHtmlEscaped() + u"\">"_qs;
          if (cell.prim->kind == TRptPrimKind::Picture && !cell.prim->image.isNull()) {
            QSizeF size = cell.prim->rect.size();
            // Only the ratio of the pixel size counts: a 400 x 200 image in a 50 x 50 mm cell
            // becomes 50 x 25 mm.
            if (cell.prim->keepAspect) size = QSizeF(cell.prim->image.size()).scaled(size, Qt::KeepAspectRatio);
            html += QStringLiteral("<img alt=\"\" width=\"%1\" height=\"%2\" src=\"data:image/png;base64,%3\"/>")
                        .arg(qRound(RptMmToPx(size.width())))
                        .arg(qRound(RptMmToPx(size.height())))
                        .arg(QString::fromLatin1(RptPngBytes(cell.prim->image).toBase64()));
          } else {
            html += Escape(cell.text);
          }
          html += u"</td>"_qs;
          for (int k = c; k < c + cell.colSpan; ++k) coveredUntil[static_cast<size_t>(k)] = r + cell.rowSpan;
          c += cell.colSpan;
        } else {
          // An empty td holds the place, or the cells after it would slide left.
          html += u"<td></td>"_qs;
          ++c;
        }
      }
      html += u"</tr>\n"_qs;
    }
    html += u"</table>\n"_qs;
  }
  html += u"</body>\n</html>\n"_qs;

  QString why;
  if (!SafeWriteFile(path, html.toUtf8(), &why)) {
    if (error) *error = QStringLiteral("无法写入文件 %1：%2").arg(path, why);
    return false;
  }
  return true;
}
