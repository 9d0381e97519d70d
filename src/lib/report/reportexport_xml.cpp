/*
 * Writes a report as an Excel XML workbook with a single worksheet. A first pass over the grid
 * cells collects the distinct styles and the numeric values, because the Styles element is written
 * before the worksheet that refers to it. Its results sit in two vectors parallel to grid.cells,
 * and the second pass, row by row, reads them by the same index. The XML is built in memory and
 * saved only when finished.
 */
#include "lib/report/reportexport.h"

#include "lib/fileio/safefile.h"
#include "lib/report/reportexport_grid.h"

#include <QXmlStreamWriter>
#include <map>

namespace {

// Readers compare namespace names as exact strings, so these texts are part of the format.
const QString kSs = u"urn:schemas-microsoft-com:office:spreadsheet"_qs;
const QString kX = u"urn:schemas-microsoft-com:office:excel"_qs;
const QString kO = u"urn:schemas-microsoft-com:office:office"_qs;

QString Pt(double mm) { return QString::number(RptMmToPt(mm), 'f', 2); }

// Style of a cell as its attributes; equal styles share one ss:ID.
struct StyleKey {
  // An empty string here means that WriteStyle leaves the attribute out.
  QString horizontal, vertical, fontName, fontColor, interior, borderColor, numberFormat;
  double fontSize = 9, borderWidth = 0;
  bool wrap = false, bold = false, italic = false, underline = false;
  bool left = false, top = false, right = false, bottom = false;
  // Every field has to be listed. One left out would let cells that look different share a style.
  auto Tie() const {
    return std::tie(horizontal, vertical, fontName, fontColor, interior, borderColor, numberFormat, fontSize, borderWidth,
                    wrap, bold, italic, underline, left, top, right, bottom);
  }
  bool operator<(const StyleKey& o) const { return Tie() < o.Tie(); }
};

// Reads the look of a primitive into a key. numberFormat stays empty here, as the caller sets it
// from the cell's numeric value.
StyleKey KeyOf(const TRptPrimitive& p) {
  StyleKey k;
  if (p.fill.isValid()) k.interior = RptHexColor(p.fill);
  // Colour and width are copied only when a side is drawn, so unused frame settings do not split
  // otherwise equal styles.
  if (p.frame.Any()) {
    k.left = p.frame.left, k.top = p.frame.top, k.right = p.frame.right, k.bottom = p.frame.bottom;
    k.borderColor = RptHexColor(p.frame.color);
    k.borderWidth = p.frame.width;
  }
  // Other kinds keep the default font fields, so those with equal fill and frame share one style.
  if (p.kind != TRptPrimKind::Text) {
    k.horizontal = u"Center"_qs, k.vertical = u"Center"_qs;
    return k;
  }
  k.horizontal = p.halign == TRptHAlign::Left ? u"Left"_qs : p.halign == TRptHAlign::Center ? u"Center"_qs : u"Right"_qs;
  k.vertical = p.valign == TRptVAlign::Top ? u"Top"_qs : p.valign == TRptVAlign::Center ? u"Center"_qs : u"Bottom"_qs;
  k.wrap = p.wordWrap;
  k.fontName = p.font.family;
  k.fontSize = p.font.size;
  k.fontColor = p.font.color.isValid() ? RptHexColor(p.font.color) : QString();
  k.bold = p.font.bold, k.italic = p.font.italic, k.underline = p.font.underline;
  return k;
}

void WriteStyle(QXmlStreamWriter& w, const QString& id, const StyleKey& k) {
  w.writeStartElement(kSs, u"Style"_qs);
  w.writeAttribute(kSs, u"ID"_qs, id);
  // Attributes written after writeEmptyElement belong to that element until the next one starts,
  // so the order of calls in this function decides where they land.
  w.writeEmptyElement(kSs, u"Alignment"_qs);
  if (!k.horizontal.isEmpty()) w.writeAttribute(kSs, u"Horizontal"_qs, k.horizontal);
  if (!k.vertical.isEmpty()) w.writeAttribute(kSs, u"Vertical"_qs, k.vertical);
  if (k.wrap) w.writeAttribute(kSs, u"WrapText"_qs, u"1"_qs);
  if (!k.numberFormat.isEmpty()) {
    w.writeEmptyElement(kSs, u"NumberFormat"_qs);
    w.writeAttribute(kSs, u"Format"_qs, k.numberFormat);
  }
  if (k.left || k.top || k.right || k.bottom) {
    w.writeStartElement(kSs, u"Borders"_qs);
    // Width is reduced to two weights: 0.3 gives 1, while 0.5 and above give 2.
    const int weight = k.borderWidth >= 0.5 ? 2 : 1;
    const std::pair<bool, const char16_t*> sides[] = {{k.left, u"Left"}, {k.top, u"Top"}, {k.right, u"Right"}, {k.bottom, u"Bottom"}};
    for (const auto& [on, name] : sides) {
      if (!on) continue;
      w.writeEmptyElement(kSs, u"Border"_qs);
      w.writeAttribute(kSs, u"Position"_qs, QString::fromUtf16(name));
      w.writeAttribute(kSs, u"LineStyle"_qs, u"Continuous"_qs);
      w.writeAttribute(kSs, u"Weight"_qs, QString::number(weight));
      w.writeAttribute(kSs, u"Color"_qs, k.borderColor);
    }
    w.writeEndElement();
  }
  w.writeEmptyElement(kSs, u"Font"_qs);
  if (!k.fontName.isEmpty()) w.writeAttribute(kSs, u"FontName"_qs, k.fontName);
  w.writeAttribute(kSs, u"Size"_qs, QString::number(k.fontSize));
  if (!k.fontColor.isEmpty()) w.writeAttribute(kSs, u"Color"_qs, k.fontColor);
  if (k.bold) w.writeAttribute(kSs, u"Bold"_qs, u"1"_qs);
  if (k.italic) w.writeAttribute(kSs, u"Italic"_qs, u"1"_qs);
  if (k.underline) w.writeAttribute(kSs, u"Underline"_qs, u"Single"_qs);
  if (!k.interior.isEmpty()) {
    w.writeEmptyElement(kSs, u"Interior"_qs);
    w.writeAttribute(kSs, u"Color"_qs, k.interior);
    w.writeAttribute(kSs, u"Pattern"_qs, u"Solid"_qs);
  }
  w.writeEndElement();
}

}  // namespace

bool ExportRptXml(const TRptDocument& doc, const QString& path, QString* error, const QString& sheetName) {
  const TRptGrid grid = BuildRptGrid(doc);
  std::map<StyleKey, QString> styles;
  std::vector<QString> cellStyle;
  std::vector<std::optional<TRptCellNumber>> cellNumber;
  cellStyle.reserve(grid.cells.size());
  cellNumber.reserve(grid.cells.size());
  for (const TRptGridCell& cell : grid.cells) {
    StyleKey key = KeyOf(*cell.prim);
    cellNumber.push_back(RptCellNumber(cell));
    // Set before the lookup because the format is part of the key. Two cells that look alike but
    // have different number formats need separate styles.
    if (cellNumber.back()) key.numberFormat = cellNumber.back()->format;
    auto it = styles.find(key);
    // The size is read before the insertion, so IDs run s1, s2 and so on in order of first use.
    // The map iterates in key order, so the styles are written in a different order from their
    // numbers, which does no harm as cells refer to them by ID.
    if (it == styles.end()) it = styles.emplace(key, u"s%1"_qs.arg(styles.size() + 1)).first;
    // Pushed for repeated styles too, since the index must match grid.cells.
    cellStyle.push_back(it->second);
  }

  QByteArray bytes;
  QXmlStreamWriter w(&bytes);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  w.writeProcessingInstruction(u"mso-application"_qs, u"progid=\"Excel.Sheet\""_qs);
  w.writeNamespace(kSs, u"ss"_qs);
  w.writeNamespace(kO, u"o"_qs);
  w.writeNamespace(kX, u"x"_qs);
  // Elements can now go without a prefix. Attributes still need the ss prefix declared above,
  // because a default namespace does not apply to attributes in XML.
  w.writeDefaultNamespace(kSs);
  w.writeStartElement(kSs, u"Workbook"_qs);

  w.writeStartElement(kSs, u"Styles"_qs);
  w.writeStartElement(kSs, u"Style"_qs);
  w.writeAttribute(kSs, u"ID"_qs, u"Default"_qs);
  w.writeAttribute(kSs, u"Name"_qs, u"Normal"_qs);
  w.writeEmptyElement(kSs, u"Alignment"_qs);
  w.writeAttribute(kSs, u"Vertical"_qs, u"Center"_qs);
  w.writeEndElement();
  for (const auto& [key, id] : styles) WriteStyle(w, id, key);
  w.writeEndElement();  // Styles

  w.writeStartElement(kSs, u"Worksheet"_qs);
  // Excel allows at most 31 characters in a sheet name.
  w.writeAttribute(kSs, u"Name"_qs, sheetName.isEmpty() ? u"Sheet1"_qs : sheetName.left(31));
  w.writeStartElement(kSs, u"Table"_qs);
  // Excel rejects a table with cells beyond these counts, so they come from the same grid as the
  // loops below.
  w.writeAttribute(kSs, u"ExpandedColumnCount"_qs, QString::number(grid.ColumnCount()));
  w.writeAttribute(kSs, u"ExpandedRowCount"_qs, QString::number(grid.RowCount()));
  w.writeAttribute(kX, u"FullColumns"_qs, u"1"_qs);
  w.writeAttribute(kX, u"FullRows"_qs, u"1"_qs);
  for (int c = 0; c < grid.ColumnCount(); ++c) {
    w.writeEmptyElement(kSs, u"Column"_qs);
    w.writeAttribute(kSs, u"Width"_qs, Pt(grid.ColumnWidth(c)));
  }
  size_t next = 0;
  for (int r = 0; r < grid.RowCount(); ++r) {
    // Every row is written, the empty ones too, so no row needs an index.
    w.writeStartElement(kSs, u"Row"_qs);
    w.writeAttribute(kSs, u"AutoFitHeight"_qs, u"0"_qs);
    w.writeAttribute(kSs, u"Height"_qs, Pt(grid.rowHeights[static_cast<size_t>(r)]));
    // next is not reset between rows, so grid.cells has to be sorted by row. A cell out of order
    // would stop the walk and drop the cells after it. It is also the index into cellStyle and
    // cellNumber.
    for (; next < grid.cells.size() && grid.cells[next].row == r; ++next) {
      const TRptGridCell& cell = grid.cells[next];
      w.writeStartElement(kSs, u"Cell"_qs);
      // Columns count from 1 here, so col 0 becomes 1. The explicit index skips empty columns and
      // those covered by a merge.
      w.writeAttribute(kSs, u"Index"_qs, QString::number(cell.col + 1));
      // Merge attributes count the cells beyond the first: colSpan 3 writes 2.
      if (cell.colSpan > 1) w.writeAttribute(kSs, u"MergeAcross"_qs, QString::number(cell.colSpan - 1));
      if (cell.rowSpan > 1) w.writeAttribute(kSs, u"MergeDown"_qs, QString::number(cell.rowSpan - 1));
      w.writeAttribute(kSs, u"StyleID"_qs, cellStyle[next]);
      // A numeric cell stores its plain value and leaves the display to the style's format, so
      // Excel can calculate with it. Other cells store their text, and image data is not written
      // at all.
      if (const auto& number = cellNumber[next]) {
        w.writeStartElement(kSs, u"Data"_qs);
        w.writeAttribute(kSs, u"Type"_qs, u"Number"_qs);
        w.writeCharacters(number->value.ToString());
        w.writeEndElement();
      } else if (!cell.text.isEmpty()) {
        w.writeStartElement(kSs, u"Data"_qs);
        w.writeAttribute(kSs, u"Type"_qs, u"String"_qs);
        // writeCharacters escapes markup itself, so escaping the text here as well would show the
        // entities.
        w.writeCharacters(RptXmlSafe(cell.text));
        w.writeEndElement();
      }
      w.writeEndElement();  // Cell
    }
    w.writeEndElement();  // Row
  }
  w.writeEndElement();  // Table

  w.writeStartElement(kX, u"WorksheetOptions"_qs);
  w.writeStartElement(kX, u"PageSetup"_qs);
  // The sheet has a single orientation, taken from the first page. A square page counts as
  // portrait.
  if (!doc.pages.empty() && doc.pages.front().width > doc.pages.front().height) {
    w.writeEmptyElement(kX, u"Layout"_qs);
    w.writeAttribute(kX, u"Orientation"_qs, u"Landscape"_qs);
  }
  w.writeEndElement();
  if (grid.pageFirstRow.size() > 1) {
    w.writeStartElement(kX, u"PageBreaks"_qs);
    w.writeStartElement(kX, u"RowBreaks"_qs);
    // Starts at 1 because the first page needs no break before it: {0, 12, 25} writes breaks at 12
    // and 25.
    for (size_t p = 1; p < grid.pageFirstRow.size(); ++p) {
      w.writeStartElement(kX, u"RowBreak"_qs);
      // Zero-based row that starts the new page.
      w.writeTextElement(kX, u"Row"_qs, QString::number(grid.pageFirstRow[p]));
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
  }
  w.writeEndElement();  // WorksheetOptions
  w.writeEndElement();  // Worksheet
  w.writeEndElement();  // Workbook
  w.writeEndDocument();

  QString why;
  if (!SafeWriteFile(path, bytes, &why)) {
    if (error) *error = QStringLiteral("无法写入文件 %1：%2").arg(path, why);
    return false;
  }
  return true;
}
