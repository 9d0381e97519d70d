/*
 * Writes the report grid as an Excel 2003 XML spreadsheet. A first pass over the cells gives each
 * one a style ID and, where RptCellNumber finds one, a number, kept in two vectors that run
 * parallel to grid.cells. The styles come out ahead of the worksheet, so that pass has to be
 * finished before any cell is written. A second pass walks the rows and takes the cells in order;
 * page setup and page breaks follow the table.
 */
#include "core/report/reportexport.h"

#include "core/fileio/safefile.h"
#include "core/report/reportexport_grid.h"

#include <QXmlStreamWriter>
#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString kSs = u"urn:schemas-microsoft-com:office:spreadsheet"_s;
const QString kX = u"urn:schemas-microsoft-com:office:excel"_s;
const QString kO = u"urn:schemas-microsoft-com:office:office"_s;

// QString::number ignores the system locale, so the decimal sign is a point everywhere, as readers
// of the format expect.
QString Pt(double mm) { return QString::number(RptMmToPt(mm), 'f', 2); }

// Style of a cell as its attributes; equal styles share one ss:ID.
struct StyleKey {
  // Empty text leaves the matching attribute or element out in WriteStyle; borderColor is the
  // exception, it is read only when a side is set.
  QString horizontal, vertical, fontName, fontColor, interior, borderColor, numberFormat;
  double fontSize = 9, borderWidth = 0;
  bool wrap = false, bold = false, italic = false, underline = false;
  bool left = false, top = false, right = false, bottom = false;
  // Every field must be listed here: one left out would make different styles compare equal and
  // share an ID.
  auto Tie() const {
    return std::tie(horizontal, vertical, fontName, fontColor, interior, borderColor, numberFormat, fontSize,
                    borderWidth, wrap, bold, italic, underline, left, top, right, bottom);
  }
  bool operator<(const StyleKey& o) const { return Tie() < o.Tie(); }
};

StyleKey KeyOf(const TRptPrimitive& p) {
  StyleKey k;
  if (p.fill.isValid()) k.interior = RptHexColor(p.fill);
  // Colour and width are copied only when the frame reports a side, so frames that draw nothing
  // don't split one style into several.
  if (p.frame.Any()) {
    k.left = p.frame.left, k.top = p.frame.top, k.right = p.frame.right, k.bottom = p.frame.bottom;
    k.borderColor = RptHexColor(p.frame.color);
    k.borderWidth = p.frame.width;
  }
  if (p.kind != TRptPrimKind::Text) {
    k.horizontal = u"Center"_s, k.vertical = u"Center"_s;
    return k;
  }
  k.horizontal = p.halign == TRptHAlign::Left ? u"Left"_s : p.halign == TRptHAlign::Center ? u"Center"_s : u"Right"_s;
  k.vertical = p.valign == TRptVAlign::Top ? u"Top"_s : p.valign == TRptVAlign::Center ? u"Center"_s : u"Bottom"_s;
  k.wrap = p.wordWrap;
  k.fontName = p.font.family;
  k.fontSize = p.font.size;
  k.fontColor = p.font.color.isValid() ? RptHexColor(p.font.color) : QString();
  k.bold = p.font.bold, k.italic = p.font.italic, k.underline = p.font.underline;
  return k;
}

void WriteStyle(QXmlStreamWriter& w, const QString& id, const StyleKey& k) {
  w.writeStartElement(kSs, u"Style"_s);
  w.writeAttribute(kSs, u"ID"_s, id);
  // Attributes written after writeEmptyElement go to that element until the next one is opened, so
  // each group must stay directly below its element.
  w.writeEmptyElement(kSs, u"Alignment"_s);
  if (!k.horizontal.isEmpty()) w.writeAttribute(kSs, u"Horizontal"_s, k.horizontal);
  if (!k.vertical.isEmpty()) w.writeAttribute(kSs, u"Vertical"_s, k.vertical);
  if (k.wrap) w.writeAttribute(kSs, u"WrapText"_s, u"1"_s);
  if (!k.numberFormat.isEmpty()) {
    w.writeEmptyElement(kSs, u"NumberFormat"_s);
    w.writeAttribute(kSs, u"Format"_s, k.numberFormat);
  }
  if (k.left || k.top || k.right || k.bottom) {
    w.writeStartElement(kSs, u"Borders"_s);
    // A line of 0.5 mm or wider gives weight 2, a thinner one weight 1.
    const int weight = k.borderWidth >= 0.5 ? 2 : 1;
    const std::pair<bool, const char16_t*> sides[] = {
        {k.left, u"Left"}, {k.top, u"Top"}, {k.right, u"Right"}, {k.bottom, u"Bottom"}};
    for (const auto& [on, name] : sides) {
      if (!on) continue;
      w.writeEmptyElement(kSs, u"Border"_s);
      w.writeAttribute(kSs, u"Position"_s, QString::fromUtf16(name));
      w.writeAttribute(kSs, u"LineStyle"_s, u"Continuous"_s);
      w.writeAttribute(kSs, u"Weight"_s, QString::number(weight));
      w.writeAttribute(kSs, u"Color"_s, k.borderColor);
    }
    w.writeEndElement();
  }
  w.writeEmptyElement(kSs, u"Font"_s);
  if (!k.fontName.isEmpty()) w.writeAttribute(kSs, u"FontName"_s, k.fontName);
  w.writeAttribute(kSs, u"Size"_s, QString::number(k.fontSize));
  if (!k.fontColor.isEmpty()) w.writeAttribute(kSs, u"Color"_s, k.fontColor);
  if (k.bold) w.writeAttribute(kSs, u"Bold"_s, u"1"_s);
  if (k.italic) w.writeAttribute(kSs, u"Italic"_s, u"1"_s);
  if (k.underline) w.writeAttribute(kSs, u"Underline"_s, u"Single"_s);
  if (!k.interior.isEmpty()) {
    w.writeEmptyElement(kSs, u"Interior"_s);
    w.writeAttribute(kSs, u"Color"_s, k.interior);
    w.writeAttribute(kSs, u"Pattern"_s, u"Solid"_s);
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
    // The format is part of the key: two cells that look alike but print numbers differently need
    // separate styles.
    if (cellNumber.back()) key.numberFormat = cellNumber.back()->format;
    auto it = styles.find(key);
    // The ID is built before the insertion, so the first style is s1, the second s2. The map sorts
    // by key, so the IDs need not appear in that order in the file.
    if (it == styles.end()) it = styles.emplace(key, u"s%1"_s.arg(styles.size() + 1)).first;
    cellStyle.push_back(it->second);
  }

  QByteArray bytes;
  QXmlStreamWriter w(&bytes);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  // Windows uses this instruction to open the .xml file in Excel rather than as plain XML.
  w.writeProcessingInstruction(u"mso-application"_s, u"progid=\"Excel.Sheet\""_s);
  // Declarations made before the first start element are placed on Workbook. The spreadsheet
  // namespace is bound twice because a default namespace does not cover attributes, which need the
  // ss prefix.
  w.writeNamespace(kSs, u"ss"_s);
  w.writeNamespace(kO, u"o"_s);
  w.writeNamespace(kX, u"x"_s);
  w.writeDefaultNamespace(kSs);
  w.writeStartElement(kSs, u"Workbook"_s);

  w.writeStartElement(kSs, u"Styles"_s);
  w.writeStartElement(kSs, u"Style"_s);
  w.writeAttribute(kSs, u"ID"_s, u"Default"_s);
  w.writeAttribute(kSs, u"Name"_s, u"Normal"_s);
  w.writeEmptyElement(kSs, u"Alignment"_s);
  w.writeAttribute(kSs, u"Vertical"_s, u"Center"_s);
  w.writeEndElement();
  for (const auto& [key, id] : styles) WriteStyle(w, id, key);
  w.writeEndElement();  // Styles

  w.writeStartElement(kSs, u"Worksheet"_s);
  // Excel allows 31 characters in a sheet name.
  w.writeAttribute(kSs, u"Name"_s, sheetName.isEmpty() ? u"Sheet1"_s : sheetName.left(31));
  w.writeStartElement(kSs, u"Table"_s);
  // Excel refuses the file when a row or column lies outside these counts.
  w.writeAttribute(kSs, u"ExpandedColumnCount"_s, QString::number(grid.ColumnCount()));
  w.writeAttribute(kSs, u"ExpandedRowCount"_s, QString::number(grid.RowCount()));
  w.writeAttribute(kX, u"FullColumns"_s, u"1"_s);
  w.writeAttribute(kX, u"FullRows"_s, u"1"_s);
  for (int c = 0; c < grid.ColumnCount(); ++c) {
    w.writeEmptyElement(kSs, u"Column"_s);
    w.writeAttribute(kSs, u"Width"_s, Pt(grid.ColumnWidth(c)));
  }
  // Runs on across the rows and never goes back, so grid.cells has to be sorted by row; a cell out
  // of order would stop the rest from being written.
  size_t next = 0;
  for (int r = 0; r < grid.RowCount(); ++r) {
    // Every row is written, the empty ones too, so no row needs an index.
    w.writeStartElement(kSs, u"Row"_s);
    w.writeAttribute(kSs, u"AutoFitHeight"_s, u"0"_s);
    w.writeAttribute(kSs, u"Height"_s, Pt(grid.rowHeights[static_cast<size_t>(r)]));
    for (; next < grid.cells.size() && grid.cells[next].row == r; ++next) {
      const TRptGridCell& cell = grid.cells[next];
      w.writeStartElement(kSs, u"Cell"_s);
      // Index counts from 1. It is needed because free columns and columns covered by a merge are
      // not written, which would shift later cells left.
      w.writeAttribute(kSs, u"Index"_s, QString::number(cell.col + 1));
      if (cell.colSpan > 1) w.writeAttribute(kSs, u"MergeAcross"_s, QString::number(cell.colSpan - 1));
      if (cell.rowSpan > 1) w.writeAttribute(kSs, u"MergeDown"_s, QString::number(cell.rowSpan - 1));
      w.writeAttribute(kSs, u"StyleID"_s, cellStyle[next]);
      if (const auto& number = cellNumber[next]) {
        w.writeStartElement(kSs, u"Data"_s);
        w.writeAttribute(kSs, u"Type"_s, u"Number"_s);
        // The value itself goes in; how it prints is left to the style's NumberFormat.
        w.writeCharacters(number->value.ToString());
        w.writeEndElement();
      } else if (!cell.text.isEmpty()) {
        w.writeStartElement(kSs, u"Data"_s);
        w.writeAttribute(kSs, u"Type"_s, u"String"_s);
        w.writeCharacters(RptXmlSafe(cell.text));
        w.writeEndElement();
      }
      w.writeEndElement();  // Cell
    }
    w.writeEndElement();  // Row
  }
  w.writeEndElement();  // Table

  w.writeStartElement(kX, u"WorksheetOptions"_s);
  w.writeStartElement(kX, u"PageSetup"_s);
  // The first page decides for the whole sheet.
  if (!doc.pages.empty() && doc.pages.front().width > doc.pages.front().height) {
    w.writeEmptyElement(kX, u"Layout"_s);
    w.writeAttribute(kX, u"Orientation"_s, u"Landscape"_s);
  }
  w.writeEndElement();
  if (grid.pageFirstRow.size() > 1) {
    w.writeStartElement(kX, u"PageBreaks"_s);
    w.writeStartElement(kX, u"RowBreaks"_s);
    // Starts at 1 since the first page needs no break: {0, 40, 85} gives breaks at rows 40 and 85.
    for (size_t p = 1; p < grid.pageFirstRow.size(); ++p) {
      w.writeStartElement(kX, u"RowBreak"_s);
      // Zero-based row that starts the new page.
      w.writeTextElement(kX, u"Row"_s, QString::number(grid.pageFirstRow[p]));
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
    if (error) *error = u"无法写入文件 %1：%2"_s.arg(path, why);
    return false;
  }
  return true;
}
