// Printing and the export formats, each file read back by a tool that is not ours where one exists
// (pdftotext, pdfinfo, python3-xlrd) and otherwise by a parser of its own format.

#include "report_fixture.h"

#include "core/foundation/operatorui.h"
#include "core/report/reportexport.h"
#include "core/report/reportexport_grid.h"
#include "support/scriptedoperatorui.h"
#include "widgets/report/reportprint.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Size in pixels, independent of the 30 x 15 mm the picture takes on the page. The HTML and RTF
// tests expect this size back after decoding, so those exports must embed the image unscaled.
constexpr QSize kPictureSize(60, 30);

// The sales document of the fixture over two pages, with a picture on the first page.
const TRptDocument& Report() {
  // Built on the first call and shared by the tests through a const reference, so the engine runs
  // once per process. EXPECT is used inside the lambda because ASSERT returns void and cannot
  // stand in a function that returns a value.
  static const TRptDocument doc = [] {
    TRptEngine engine;
    FillDocumentData(engine, 40, 0);
    QString error;
    EXPECT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error)) << error.toStdString();
    // A copy, because the engine is destroyed when the lambda ends and the picture is to be added
    // to the result without touching the engine's own document.
    TRptDocument d = engine.Document();
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    TRptPrimitive pic;
    pic.kind = TRptPrimKind::Picture;
    // Millimetres: the picture covers x 150 to 180 and y 60 to 75. The JPEG test samples a point
    // near its centre, so moving it here means moving that point too.
    pic.rect = QRectF(150, 60, 30, 15);
    pic.image = image;
    pic.objectName = u"Logo"_s;
    d.pages[0].primitives.push_back(pic);
    return d;
  }();
  return doc;
}

// Texts every export of Report() must hold.
const char* const kTexts[] = {"示例公司销售出库单", "单号：XS-0001", "客户：甲公司", "商品名称",   "商品1", "商品37",
                              "合计：820.00",       "捌佰贰拾元整",  "第1页 共2页",  "第2页 共2页"};

// Gives the standard output of the tool, or a "<... failed: ...>" marker with its error output
// when it cannot start, takes over 60 seconds, crashes or exits non-zero. The callers need no
// check of their own: the marker lacks the expected texts and is no valid JSON, so their
// assertions fail and those that print the output show the reason.
QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return u"<%1 failed: %2>"_s.arg(program, QString::fromUtf8(p.readAllStandardError()));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A file that cannot be opened reads as empty, just like an empty file, so callers have to check
// the contents.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Plain text of an RTF file: \uN? escapes decoded, control words and group braces dropped.
QString RtfPlainText(const QByteArray& rtf) {
  // Walks the bytes once. Line breaks in the source are skipped along with the braces, because in
  // RTF they are layout of the file and not text.
  QString out;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    const char ch = rtf[i];
    if (ch == '{' || ch == '}' || ch == '\n' || ch == '\r') continue;
    if (ch != '\\') {
      out += QChar::fromLatin1(ch);
      continue;
    }
    // A backslash before a backslash or brace stands for that character itself; it must be handled
    // before control words, or the escaped brace would be dropped as a group brace. A backslash at
    // the very end sees 0 here and reads nothing past the buffer.
    const char next = i + 1 < rtf.size() ? rtf[i + 1] : 0;
    if (next == '\\' || next == '{' || next == '}') {
      out += QChar::fromLatin1(next);
      ++i;
      continue;
    }
    // A control word is a run of letters with an optional signed number behind it: "\fs24 " gives
    // word "fs" and param "24", and the space that ends it belongs to the word, not to the text.
    qsizetype j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    const QByteArray word = rtf.mid(i + 1, j - i - 1);
    qsizetype k = j;
    if (k < rtf.size() && rtf[k] == '-') ++k;
    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
    const QByteArray param = rtf.mid(j, k - j);
    if (word == "u") {
      // RTF writes the code unit as a signed 16-bit number, so characters from U+8000 up are
      // negative. 页 is U+9875, 39029, written as -26507; going through int16_t to char16_t gives
      // 39029 back.
      out += QChar(static_cast<char16_t>(static_cast<int16_t>(param.toInt())));
      // The question mark is the substitute for readers without Unicode support and would
      // otherwise show up after each decoded character.
      if (k < rtf.size() && rtf[k] == '?') ++k;
    } else if (word == "line" || word == "par" || word == "cell" || word == "row") {
      // A break between cells and lines keeps neighbouring texts from joining into a match that is
      // not in the document.
      out += u'\n';
    } else if (k < rtf.size() && rtf[k] == ' ') {
      ++k;
    }
    // k is the first character not yet consumed; the loop's own increment moves on to it.
    i = k - 1;
  }
  return out;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own directory,
// deleted with the object. The tests that list the whole directory rely on finding nothing from
// another test there.
class RptOutput : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString File(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST(RptGrid, ColumnsRowsSpansAndSharedCells) {
  TRptDocument doc;
  doc.pages.resize(2);
  // The rectangle is left, top, width and height in millimetres; kind, font and the rest keep
  // their defaults.
  auto text = [](QRectF r, const QString& t) {
    TRptPrimitive p;
    p.rect = r;
    p.text = t;
    return p;
  };
  // Page 1: a title over three columns, a 10 mm gap, a row of three cells with a text over "B",
  // 1 mm below it a row with "D".
  doc.pages[0].primitives = {text({10, 10, 90, 8}, u"标题"_s),   text({10, 28, 30, 6}, u"A"_s),
                             text({40, 28, 30, 6}, u"B"_s),      text({70, 28, 30, 6}, u"C"_s),
                             text({40.1, 28.1, 30, 6}, u"B2"_s), text({10, 40, 30, 0}, u"无高度"_s),
                             text({10, 35, 30, 6}, u"D"_s)};
  // Page 2: one cell two columns wide, 250 mm below it a footer.
  doc.pages[1].primitives = {text({10, 12, 60, 6}, u"页二"_s), text({10, 268, 30, 6}, u"页脚"_s)};
  // The edges 10, 40, 70 and 100 give three columns of 30 mm. "B2" starts at 40.1, and that tenth
  // of a millimetre must open no column or row of its own, so its text joins the cell of "B".
  const TRptGrid grid = BuildRptGrid(doc);
  ASSERT_EQ(grid.ColumnCount(), 3);
  EXPECT_DOUBLE_EQ(grid.colEdges.front(), 10);
  EXPECT_DOUBLE_EQ(grid.ColumnWidth(1), 30);
  // Page 1: title row, the empty gap row (an empty line, kept), the cell row with the thin gap below
  // it, the row of "D"; page 2: its cell row, the 250 mm gap in three rows, the footer row.
  ASSERT_EQ(grid.RowCount(), 9);
  // Four rows belong to page 1, so page 2 begins at row 4. Both pages share one set of columns but
  // have their own rows.
  EXPECT_EQ(grid.pageFirstRow, (std::vector<int>{0, 4}));
  // The title ends at 10 + 8 = 18 and the cells start at 28, which leaves an empty row of 10 mm.
  EXPECT_DOUBLE_EQ(grid.rowHeights[1], 10);
  // The cells are 6 mm high and "D" starts 7 mm below their top. The 1 mm between them is too thin
  // for a row and is added to the cell row.
  EXPECT_DOUBLE_EQ(grid.rowHeights[2], 7);
  EXPECT_DOUBLE_EQ(grid.pageTop[1], 12);
  struct Expect {
    int row, col, rowSpan, colSpan;
    const char* text;
  } expected[] = {{0, 0, 1, 3, "标题"}, {2, 0, 1, 1, "A"},    {2, 1, 1, 1, "B B2"}, {2, 2, 1, 1, "C"},
                  {3, 0, 1, 1, "D"},    {4, 0, 1, 2, "页二"}, {8, 0, 1, 1, "页脚"}};
  // Nine primitives give seven cells: "B2" was merged into "B", and the text of zero height takes
  // no cell.
  ASSERT_EQ(grid.cells.size(), std::size(expected));
  for (size_t i = 0; i < grid.cells.size(); ++i) {
    const TRptGridCell& c = grid.cells[i];
    EXPECT_EQ(c.row, expected[i].row) << i;
    EXPECT_EQ(c.col, expected[i].col) << i;
    EXPECT_EQ(c.rowSpan, expected[i].rowSpan) << i;
    EXPECT_EQ(c.colSpan, expected[i].colSpan) << i;
    EXPECT_EQ(c.text, QString::fromUtf8(expected[i].text)) << i;
  }
  // Rows 5 to 7 fill the gap from 18 to 268 mm on page 2, at 83.33 mm apiece.
  for (int r = 5; r < 8; ++r) EXPECT_NEAR(grid.rowHeights[static_cast<size_t>(r)], 250.0 / 3, 1e-9) << r;
  EXPECT_TRUE(grid.CellsOfRow(1).empty());
  // Rows 3 and 4 are the last of page 1 and the first of page 2, the place where an off-by-one
  // error would show.
  EXPECT_EQ(grid.PageOfRow(3), 0);
  EXPECT_EQ(grid.PageOfRow(4), 1);
}

TEST_F(RptOutput, PdfHoldsTheChineseTexts) {
  const QString path = File(u"单据.pdf"_s);
  QString error;
  ASSERT_TRUE(ExportRptDocument(Report(), TRptExportFormat::Pdf, path, &error)) << error.toStdString();
  // "-" sends the text to standard output, and the encoding is set because RunTool decodes the
  // output as UTF-8.
  const QString text = RunTool(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
  // EXPECT inside the loop reports every missing text in one run instead of stopping at the first.
  for (const char* s : kTexts) EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

TEST_F(RptOutput, JpegOnePicturePerPageAtThePageSize) {
  QString error;
  QStringList written;
  ASSERT_TRUE(ExportRptJpeg(Report(), File(u"单据.jpg"_s), &error, 96, 90, &written)) << error.toStdString();
  // The page number goes between the base name and the suffix. The name asked for is itself not
  // written, which the next line checks.
  EXPECT_EQ(written, (QStringList{File(u"单据_1.jpg"_s), File(u"单据_2.jpg"_s)}));
  EXPECT_FALSE(QFileInfo::exists(File(u"单据.jpg"_s)));
  EXPECT_FALSE(QFileInfo::exists(File(u"单据_3.jpg"_s)));
  for (const QString& name : written) {
    const QByteArray bytes = ReadAll(name);
    // The JPEG start marker shows the format by content, since a wrong encoder could still write
    // under a .jpg name.
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << name.toStdString();
    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes, "JPEG")) << name.toStdString();
    // A4 at 96 dots per inch: 210 / 25.4 * 96 = 793.7, so 794 pixels wide, and 297 gives 1122.5,
    // so 1123 high.
    EXPECT_EQ(image.size(), QSize(qRound(210 / 25.4 * 96), qRound(297 / 25.4 * 96)));
  }
  // Page 1 carries the picture (red) and the title text (dark pixels in the title band).
  QImage first(written[0]);
  // Pixels per millimetre at 96 dpi; it must match the resolution passed to the export above.
  const double px = 96 / 25.4;
  const QColor logo = first.pixelColor(qRound(165 * px), qRound(67 * px));
  // JPEG is lossy, so the red is tested with margins and not for the exact colour.
  EXPECT_GT(logo.red(), 200);
  EXPECT_LT(logo.green(), 60);
  int dark = 0;
  for (int y = qRound(10 * px); y < qRound(16 * px); ++y) {
    // Counts pixels darker than grey 100 in the band from 10 to 100 mm across and 10 to 16 mm
    // down. The limit of 50 is low on purpose of tolerance: the exact number depends on the font
    // used for rendering.
    for (int x = qRound(10 * px); x < qRound(100 * px); ++x) dark += qGray(first.pixel(x, y)) < 100;
  }
  EXPECT_GT(dark, 50);
  // A name without suffix gets ".jpg"; the resolution sets the size.
  ASSERT_TRUE(ExportRptJpeg(Report(), File(u"plain"_s), &error, 150, 80, &written));
  EXPECT_EQ(written.front(), File(u"plain_1.jpg"_s));
  EXPECT_EQ(QImage(written.front()).size(), QSize(qRound(210 / 25.4 * 150), qRound(297 / 25.4 * 150)));
}

TEST_F(RptOutput, HtmlHoldsTheTextsInFixedWidthTablesAndItsPictureDecodes) {
  const QString path = File(u"单据.html"_s);
  QString error;
  ASSERT_TRUE(ExportRptHtml(Report(), path, &error, u"销售出库单"_s)) << error.toStdString();
  // Reading the page with an XML parser demands stricter markup than a browser does: an unclosed
  // tag or a bare ampersand ends the loop with an error.
  QXmlStreamReader xml(ReadAll(path));
  QString text;
  int tables = 0;
  QStringList images;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"table"_s) {
      ++tables;
      EXPECT_TRUE(xml.attributes().value(u"style"_s).contains(u"width:"_s));
    }
    if (xml.isStartElement() && xml.name() == u"img"_s) images.append(xml.attributes().value(u"src"_s).toString());
    if (xml.isCharacters()) text += xml.text();
    // The line break after a cell keeps the texts of two neighbouring cells from forming a match
    // together.
    if (xml.isEndElement() && xml.name() == u"td"_s) text += u'\n';
  }
  // atEnd also turns true on a parse error, so a broken file leaves the loop normally and is
  // noticed only here.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // One table per page.
  EXPECT_EQ(tables, 2);
  for (const char* s : kTexts) EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // Without the fixed layout a browser may widen columns to fit their contents, and the widths of
  // the report would be lost.
  EXPECT_TRUE(ReadAll(path).contains("table-layout:fixed"));
  ASSERT_EQ(images.size(), 1);
  const QString prefix = u"data:image/png;base64,"_s;
  ASSERT_TRUE(images[0].startsWith(prefix));
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(QByteArray::fromBase64(images[0].mid(prefix.size()).toLatin1()), "PNG"));
  EXPECT_EQ(decoded.size(), kPictureSize);
  // PNG is lossless, so the exact colour is expected here, unlike in the JPEG test.
  EXPECT_EQ(decoded.pixelColor(5, 5), QColor(255, 0, 0));
}

TEST_F(RptOutput, RtfHoldsTheTextsPageByPageWithHeadersAndFootersAsText) {
  const QString path = File(u"单据.rtf"_s);
  QString error;
  ASSERT_TRUE(ExportRptRtf(Report(), path, &error)) << error.toStdString();
  const QByteArray rtf = ReadAll(path);
  ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
  // Checks that the groups balance. The character after a backslash is skipped, so an escaped
  // brace does not count as a group.
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') ++i;
    else if (rtf[i] == '{') ++depth;
    else if (rtf[i] == '}') {
      --depth;
      // Depth may return to zero only at the last character apart from trailing white space. If
      // the outer group closed earlier, a reader would take the document as finished and drop the
      // rest.
      ASSERT_TRUE(depth > 0 || i >= rtf.trimmed().size() - 1) << "group closed early at " << i;
    }
  }
  EXPECT_EQ(depth, 0);
  // Header and footer bands must be ordinary text in the flow and not an RTF header group, which
  // would repeat by section. Two pages need one break between them.
  EXPECT_FALSE(rtf.contains("{\\header"));
  EXPECT_EQ(rtf.count("\\page\n"), 1);
  const QString text = RtfPlainText(rtf);
  for (const char* s : kTexts) EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  // The page footer of each page stays on its page.
  const qsizetype pageBreak = text.indexOf(u"第2页 共2页"_s);
  // Together with the next check this fixes the order: footer of page 1, then the goods of page 2.
  // indexOf gives -1 for a missing text, but the loop above has already reported that case.
  EXPECT_LT(text.indexOf(u"第1页 共2页"_s), pageBreak);
  EXPECT_GT(text.indexOf(u"商品37"_s), text.indexOf(u"第1页 共2页"_s));
  // The picture is PNG.
  const QRegularExpression pict(u"\\\\pngblip[^\\n]*\\n([0-9a-f]+)\\}"_s);
  const auto m = pict.match(QString::fromLatin1(rtf));
  ASSERT_TRUE(m.hasMatch());
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(QByteArray::fromHex(m.captured(1).toLatin1()), "PNG"));
  EXPECT_EQ(decoded.size(), kPictureSize);
}

TEST_F(RptOutput, XlsReadByXlrdHoldsTheCellsPageBreaksAndEmptyRows) {
  const QString path = File(u"单据.xls"_s);
  QString error;
  ASSERT_TRUE(ExportRptXls(Report(), path, &error)) << error.toStdString();
  // formatting_info is needed for xlrd to read page breaks and merged cells. json.dumps escapes
  // non-ASCII characters, so the output does not depend on the locale of the process.
  const QString script =
      uR"(
import sys, json, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
rows = [[sh.cell_value(r, c) for c in range(sh.ncols)] for r in range(sh.nrows)]
print(json.dumps({"sheets": book.nsheets, "rows": rows,
                  "breaks": [b[0] for b in sh.horizontal_page_breaks], "merged": len(sh.merged_cells)}))
)"_s;
  // With -c the next argument after the script arrives as sys.argv[1].
  const QString out = RunTool(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
  const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
  // A failed run gives the marker text of RunTool, which parses to an empty object, and the
  // message then shows the Python error.
  ASSERT_FALSE(json.isEmpty()) << out.toStdString();
  EXPECT_EQ(json[u"sheets"_s].toInt(), 1);
  // The same grid the cells are expected to follow, built again as the reference for the row count
  // and the page break.
  const TRptGrid grid = BuildRptGrid(Report());
  const QJsonArray rows = json[u"rows"_s].toArray();
  EXPECT_EQ(rows.size(), grid.RowCount());
  QStringList cells;
  int emptyRows = 0;
  for (const auto& row : rows) {
    bool empty = true;
    for (const auto& v : row.toArray()) {
      // toString gives an empty string for a JSON number, so the list collects text cells, and a
      // row holding nothing but numbers would count as empty.
      if (!v.toString().isEmpty()) cells.append(v.toString()), empty = false;
    }
    emptyRows += empty;
  }
  for (const char* s : kTexts) EXPECT_TRUE(cells.contains(QString::fromUtf8(s))) << s;
  // The gaps between bands must survive as empty rows; together with the row count this catches an
  // export that skips them.
  EXPECT_GT(emptyRows, 0);
  // One break for two pages, at the zero-based index of the first row of page 2.
  EXPECT_EQ(json[u"breaks"_s].toArray(), (QJsonArray{grid.pageFirstRow[1]}));
  EXPECT_GT(json[u"merged"_s].toInt(), 0);
  // Row order follows the pages: the first page's footer comes before the second page's title row.
  EXPECT_LT(cells.indexOf(u"第1页 共2页"_s), cells.indexOf(u"第2页 共2页"_s));
}

TEST_F(RptOutput, XlsCellsKeepFontFrameAndFill) {
  TRptDocument doc;
  doc.pages.resize(1);
  // One primitive serves for both cells. push_back stores a copy, so the changes further down do
  // not reach the first one.
  TRptPrimitive p;
  p.rect = QRectF(10, 10, 60, 12);
  p.text = u"加粗框线"_s;
  p.font.bold = true;
  p.font.size = 12;
  p.halign = TRptHAlign::Center;
  p.frame = {true, true, true, true};
  p.fill = QColor(255, 255, 0);
  doc.pages[0].primitives.push_back(p);
  // Both texts start at y = 10, and their left edges are 10 and 70, so they land in row 0, columns
  // 0 and 1, which the script reads.
  p.rect = QRectF(70, 10, 30, 6);
  p.text = u"普通"_s;
  // Font, frame, fill and alignment go back to plain values; otherwise the second cell would
  // inherit the style and could not show that styles stay separate.
  p.font = {};
  p.frame = {};
  p.fill = {};
  p.halign = TRptHAlign::Left;
  doc.pages[0].primitives.push_back(p);
  const QString path = File(u"样式.xls"_s);
  QString error;
  ASSERT_TRUE(ExportRptXls(doc, path, &error)) << error.toStdString();
  // A BIFF cell holds an index to a format record, which in turn points to its font and colours,
  // so the script follows those indexes. The colour map can hold None for a system colour, which
  // becomes an empty list.
  const QString script =
      uR"(
import sys, json, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
out = []
for c in range(2):
    xf = book.xf_list[sh.cell_xf_index(0, c)]
    font = book.font_list[xf.font_index]
    b = xf.border
    out.append({"text": sh.cell_value(0, c), "bold": font.bold, "height": font.height,
                "frame": [b.left_line_style, b.top_line_style, b.right_line_style, b.bottom_line_style],
                "fill": list(book.colour_map.get(xf.background.pattern_colour_index) or []),
                "align": xf.alignment.hor_align})
print(json.dumps(out))
)"_s;
  const QString out = RunTool(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
  const QJsonArray cells = QJsonDocument::fromJson(out.toUtf8()).array();
  ASSERT_EQ(cells.size(), 2) << out.toStdString();
  const QJsonObject framed = cells[0].toObject(), plain = cells[1].toObject();
  EXPECT_EQ(framed[u"text"_s].toString(), u"加粗框线"_s);
  EXPECT_EQ(framed[u"bold"_s].toInt(), 1);
  EXPECT_EQ(framed[u"height"_s].toInt(), 240);  // twentieths of a point
  EXPECT_EQ(framed[u"align"_s].toInt(), 2);  // centred
  // Any line style will do, as long as all four sides have one.
  for (const auto& side : framed[u"frame"_s].toArray()) EXPECT_GT(side.toInt(), 0);
  // The fill is stored as a palette index, so this checks that the palette entry gives back the
  // exact yellow.
  EXPECT_EQ(framed[u"fill"_s].toArray(), (QJsonArray{255, 255, 0}));
  EXPECT_EQ(plain[u"text"_s].toString(), u"普通"_s);
  EXPECT_EQ(plain[u"bold"_s].toInt(), 0);
  for (const auto& side : plain[u"frame"_s].toArray()) EXPECT_EQ(side.toInt(), 0);
}

TEST_F(RptOutput, XmlSpreadsheetParsesAndHoldsTheCells) {
  const QString path = File(u"单据.xml"_s);
  QString error;
  ASSERT_TRUE(ExportRptXml(Report(), path, &error, u"销售出库单"_s)) << error.toStdString();
  // Elements and attributes are matched by namespace, not by prefix. The spreadsheet and excel
  // namespaces both have a Row element, and the two mean different things here.
  const QString ss = u"urn:schemas-microsoft-com:office:spreadsheet"_s;
  const QString x = u"urn:schemas-microsoft-com:office:excel"_s;
  QXmlStreamReader xml(ReadAll(path));
  // expandedRows starts at -1, so a file without a Table element cannot pass the comparison with
  // the row count.
  int worksheets = 0, rowsSeen = 0, emptyRows = 0, expandedRows = -1;
  bool rowHasData = false, inBreak = false;
  QStringList data, breaks;
  QSet<QString> styleIds, usedStyles;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto a = xml.attributes();
      if (xml.namespaceUri() == ss && xml.name() == u"Worksheet"_s) {
        ++worksheets;
        EXPECT_EQ(a.value(ss, u"Name"_s), u"销售出库单"_s);
      } else if (xml.namespaceUri() == ss && xml.name() == u"Style"_s) {
        styleIds.insert(a.value(ss, u"ID"_s).toString());
      } else if (xml.namespaceUri() == ss && xml.name() == u"Table"_s) {
        expandedRows = a.value(ss, u"ExpandedRowCount"_s).toInt();
      } else if (xml.namespaceUri() == ss && xml.name() == u"Row"_s) {
        ++rowsSeen;
        rowHasData = false;
      } else if (xml.namespaceUri() == ss && xml.name() == u"Cell"_s) {
        usedStyles.insert(a.value(ss, u"StyleID"_s).toString());
      } else if (xml.namespaceUri() == ss && xml.name() == u"Data"_s) {
        const QString type = a.value(ss, u"Type"_s).toString();
        EXPECT_TRUE(type == u"String"_s || type == u"Number"_s) << type.toStdString();
        // readElementText moves the reader to the end of the Data element. The row is marked as
        // filled even if the text is empty.
        data.append(xml.readElementText());
        rowHasData = true;
      } else if (xml.namespaceUri() == x && xml.name() == u"RowBreak"_s) {
        // The next Row of the excel namespace is the row number of this break. The flag keeps a
        // Row element elsewhere in that namespace from being taken for a break.
        inBreak = true;
      } else if (inBreak && xml.namespaceUri() == x && xml.name() == u"Row"_s) {
        breaks.append(xml.readElementText());
        inBreak = false;
      }
    } else if (xml.isEndElement() && xml.namespaceUri() == ss && xml.name() == u"Row"_s) {
      // Counted at the end tag, because only then is it known whether a cell with data came in
      // between.
      emptyRows += !rowHasData;
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  const TRptGrid grid = BuildRptGrid(Report());
  EXPECT_EQ(worksheets, 1);
  EXPECT_EQ(rowsSeen, grid.RowCount());
  // The declared count has to agree with the rows really written; Excel refuses a table that holds
  // more rows than it declares.
  EXPECT_EQ(expandedRows, grid.RowCount());
  EXPECT_GT(emptyRows, 0);
  for (const char* s : kTexts) EXPECT_TRUE(data.contains(QString::fromUtf8(s))) << s;
  // The same row index as in the Xls export, and exactly one break.
  EXPECT_EQ(breaks, QStringList{QString::number(grid.pageFirstRow[1])});
  // Excel does not open a file in which a cell names an undefined style. A cell without a StyleID
  // adds an empty id to the set, so it fails here too unless a style has an empty id.
  for (const QString& id : usedStyles) EXPECT_TRUE(styleIds.contains(id)) << id.toStdString();
}

TEST_F(RptOutput, ControlCharactersInTextsKeepTheMarkupReadable) {
  TRptDocument doc;
  doc.pages.resize(1);
  TRptPrimitive p;
  p.rect = QRectF(10, 10, 60, 6);
  // U+0001 is not allowed in XML 1.0, not even as a character reference, so it has to be dropped.
  // The angle brackets, ampersand and quotes must instead come back unchanged after parsing.
  p.text = u"甲\x01乙 <&> \"引号\""_s;
  doc.pages[0].primitives.push_back(p);
  QString error;
  for (const QString& name : {u"t.xml"_s, u"t.html"_s}) {
    const QString path = File(name);
    ASSERT_TRUE(
        ExportRptDocument(doc, name.endsWith(u"xml"_s) ? TRptExportFormat::Xml : TRptExportFormat::Html, path, &error));
    QXmlStreamReader xml(ReadAll(path));
    QString text;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isCharacters()) text += xml.text();
    }
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    EXPECT_TRUE(text.contains(u"甲乙 <&> \"引号\""_s)) << name.toStdString();
  }
}

TEST_F(RptOutput, EveryMenuEntryExportsThroughTheFileDialog) {
  // ASSERT, because the loop below indexes six entries without a further check.
  ASSERT_EQ(RptExportMenu().size(), 6u);
  const char* const captions[] = {
      "保存Xls格式(需要安装Excel)", "保存XML格式(无需安装Excel)", "保存PDF格式", "保存JPG图像格式",
      "保存HTML网页格式",           "保存RTF富文本格式"};
  for (size_t i = 0; i < 6; ++i) {
    const TRptExportEntry& e = RptExportMenu()[i];
    EXPECT_EQ(e.caption, QString::fromUtf8(captions[i]));
    // The PDF entry is in the list but hidden; it still has to work through the dialog like the
    // others.
    EXPECT_EQ(e.visible, e.format != TRptExportFormat::Pdf);
    // Declared before the scope object that points to it, so it is destroyed after it. A new one
    // per entry also starts with an empty record of shown dialogs.
    ScriptedOperatorUi ui;
    ScopedOperatorUi scope(&ui);
    // One answer, without a suffix, for two calls. The first call uses it up, and the second finds
    // none, which counts as cancelling.
    ui.fileAnswers.push_back(File(u"导出%1"_s.arg(i)));
    QString error, written;
    ASSERT_TRUE(ExportRptWithDialog(Report(), e.format, u"报表"_s, &error, &written)) << error.toStdString();
    ASSERT_EQ(ui.Texts(u"save"_s).size(), 1u);
    // The suffix of the format is added to the chosen name, and the result is the full name
    // reported back.
    EXPECT_EQ(written, File(u"导出%1.%2"_s.arg(i).arg(e.suffix)));
    // JPEG writes one file per page, so the reported name itself is not on disk and the name of
    // the first page is looked up instead.
    const QString onDisk = e.format == TRptExportFormat::Jpeg ? RptJpegPageNames(written, 2).front() : written;
    EXPECT_GT(QFileInfo(onDisk).size(), 100) << onDisk.toStdString();
    // Cancelling the dialog writes nothing and is no error.
    ASSERT_FALSE(ExportRptWithDialog(Report(), e.format, u"报表"_s, &error));
    EXPECT_TRUE(error.isEmpty());
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 7);  // five files and two pictures
}

TEST_F(RptOutput, AnExistingFileIsReplacedOnlyByACompleteExport) {
  for (const TRptExportEntry& e : RptExportMenu()) {
    QString error;
    // The directory does not exist, so opening the output fails whatever the format, and each
    // exporter has to give a reason.
    const QString bad = u"/nonexistent-dir/x."_s + e.suffix;
    EXPECT_FALSE(ExportRptDocument(Report(), e.format, bad, &error)) << e.suffix.toStdString();
    EXPECT_FALSE(error.isEmpty()) << e.suffix.toStdString();
  }
  // Replaced when the new file is whole, and no temporary file stays behind.
  const QString path = File(u"报表.xls"_s);
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents");
  // Closing flushes the old contents, so the export really meets an existing file with data in it.
  old.close();
  QString error;
  ASSERT_TRUE(ExportRptXls(Report(), path, &error)) << error.toStdString();
  EXPECT_NE(ReadAll(path), QByteArray("old contents"));
  // Hidden entries are listed as well, since a temporary file may have a name starting with a dot.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"报表.xls"_s});
  // A page with more columns than a BIFF8 sheet has: refused, the file there stays as it was.
  TRptDocument wide;
  wide.pages.resize(1);
  // 300 texts of 0.6 mm side by side need 300 columns, more than the 256 of the format. The step
  // must stay wide enough that the grid does not merge neighbouring edges, as it does with 0.1 mm,
  // or the limit would not be reached.
  for (int i = 0; i < 300; ++i) {
    TRptPrimitive p;
    p.rect = QRectF(i * 0.6, 10, 0.6, 5);
    p.text = QString::number(i);
    wide.pages[0].primitives.push_back(p);
  }
  const QByteArray before = ReadAll(path);
  EXPECT_FALSE(ExportRptXls(wide, path, &error));
  // The reason has to name the limit, so the user can see why the export was refused.
  EXPECT_TRUE(error.contains(u"256"_s)) << error.toStdString();
  EXPECT_EQ(ReadAll(path), before);
}

TEST(RptPrint, RecordedPrinterCases) {
  struct Case {
    const char* name;
    QStringList printers;
    QString printer;
    int current;  // current printer index
    bool dialog;
    // Three states. The outer optional empty queues no answer; an outer value with an empty inner
    // one is a cancelled dialog; both set is the job the user chose in the dialog.
    std::optional<std::optional<TRptPrintJob>> answer;  // unset: dialog answers OK unchanged
    bool printed;
    QString usedPrinter;
    int pages;
    const char* error;  // part of the reason, "" for none
  };
  TRptPrintJob secondPageOnOther;
  secondPageOnOther.printerName = u"仓库打印机"_s;
  // Page numbers start at 1, and equal ends select a single page.
  secondPageOnOther.fromPage = secondPageOnOther.toPage = 2;
  const QStringList two{u"办公室打印机"_s, u"仓库打印机"_s};
  // The order of choice shown by these cases: the name in the job, else the current printer if its
  // index lies in the list, else the default, here the first in the list. A name that is not
  // installed is an error and does not fall back to the default.
  const Case cases[] = {
      {"named printer, no dialog", two, u"仓库打印机"_s, -1, false, {}, true, u"仓库打印机"_s, 2, ""},
      {"no name: the default", two, QString(), -1, false, {}, true, u"办公室打印机"_s, 2, ""},
      {"no name: the current printer", two, QString(), 1, false, {}, true, u"仓库打印机"_s, 2, ""},
      {"current index past the list: the default", two, QString(), 5, false, {}, true, u"办公室打印机"_s, 2, ""},
      {"dialog OK", two, u"办公室打印机"_s, -1, true, {}, true, u"办公室打印机"_s, 2, ""},
      {"dialog picks printer and page", two, u"办公室打印机"_s, -1, true,
       std::optional<TRptPrintJob>(secondPageOnOther), true, u"仓库打印机"_s, 1, ""},
      {"dialog cancelled", two, u"办公室打印机"_s, -1, true, std::optional<TRptPrintJob>(), false, QString(), 0, ""},
      {"printer not installed", two, u"别处的打印机"_s, -1, false, {}, false, QString(), 0, "别处的打印机"},
      {"no printer at all", {}, QString(), -1, true, {}, false, QString(), 0, "您电脑中没有安装打印机！"},
  };
  for (const Case& c : cases) {
    TRptRecordedPrinters printers;
    printers.printers = c.printers;
    // Dereferencing takes off the outer optional; what is queued may itself be empty and then
    // means cancel.
    if (c.answer) printers.dialogAnswers.push_back(*c.answer);
    printers.SetCurrentPrinterIndex(c.current);
    // Declared after the printers it points to, so it is destroyed before them at the end of each
    // pass.
    TScopedRptPrinterSystem scope(&printers);
    TRptPrintJob job;
    job.printerName = c.printer;
    job.title = u"销售出库单"_s;
    QString error;
    EXPECT_EQ(PrintRptDocument(Report(), job, c.dialog, nullptr, &error), c.printed) << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.name << ": " << error.toStdString();
    // The check above is true for an empty expected text whatever the error says, so cases without
    // a reason need this one. It also covers the cancelled dialog, which is not an error.
    if (!*c.error) {
      EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
    }
    // Without printers the dialog must not open even when asked for. A cancelled dialog counts as
    // shown.
    EXPECT_EQ(printers.dialogsShown, c.dialog && !c.printers.isEmpty() ? 1 : 0) << c.name;
    if (!c.printed) {
      // Neither a cancelled nor a refused print may leave a job behind.
      EXPECT_TRUE(printers.jobs.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(printers.jobs.size(), 1u) << c.name;
    EXPECT_EQ(printers.jobs[0].job.printerName, c.usedPrinter) << c.name;
    ASSERT_EQ(static_cast<int>(printers.jobs[0].pages.size()), c.pages) << c.name;
    // The second page is the one with the second page's footer.
    if (c.pages == 1) {
      EXPECT_EQ(printers.jobs[0].pages[0].primitives.size(), Report().pages[1].primitives.size()) << c.name;
    }
  }
}

TEST(RptPrint, EveryPrintedPageKeepsItsSizeAndOrientation) {
  QTemporaryDir dir;
  TRptDocument doc;
  // Landscape, portrait and a small page in one document, so a printer that keeps the layout of
  // the first page fails on the second.
  const QSizeF sizes[] = {{297, 210}, {210, 297}, {100, 50}};
  for (const QSizeF& size : sizes) {
    TRptDocPage page;
    page.width = size.width();
    page.height = size.height();
    TRptPrimitive p;
    p.rect = QRectF(5, 5, 40, 6);
    // The page is appended after this line, so PageCount() + 1 is its own number, 1 to 3.
    p.text = u"页面%1"_s.arg(doc.PageCount() + 1);
    page.primitives.push_back(p);
    doc.pages.push_back(page);
  }
  TRptQtPrinterSystem system;
  TScopedRptPrinterSystem scope(&system);
  TRptPrintJob job;
  // An output file sends the print to a PDF, where the page sizes can be measured without a
  // printer.
  job.outputFile = dir.filePath(u"sizes.pdf"_s);
  QString error;
  ASSERT_TRUE(PrintRptDocument(doc, job, false, nullptr, &error)) << error.toStdString();
  // With a page range pdfinfo lists the size of each page; without one it gives a single size for
  // the document.
  const QString info = RunTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"3"_s, job.outputFile});
  const QRegularExpression re(u"Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+) pts"_s);
  auto it = re.globalMatch(info);
  int seen = 0;
  while (it.hasNext()) {
    const auto m = it.next();
    const QSizeF mm = sizes[m.captured(1).toInt() - 1];
    // Points are 1/72 inch: 297 mm is 841.9 and 210 mm is 595.3. The tolerance of one point allows
    // for rounding in the page layout.
    EXPECT_NEAR(m.captured(2).toDouble(), mm.width() / 25.4 * 72, 1) << info.toStdString();
    EXPECT_NEAR(m.captured(3).toDouble(), mm.height() / 25.4 * 72, 1) << info.toStdString();
    ++seen;
  }
  // Guards the loop above, which would pass without checking anything if the pattern matched
  // nothing.
  EXPECT_EQ(seen, 3) << info.toStdString();
  EXPECT_TRUE(RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, job.outputFile, u"-"_s}).contains(u"页面3"_s));
}

TEST(RptPrint, CurrentPrinterIsSetByName) {
  TRptRecordedPrinters printers;
  printers.printers = {u"甲"_s, u"乙"_s};
  printers.defaultPrinter = u"乙"_s;
  // No current printer is set yet, so the default answers, though it is second in the list.
  EXPECT_EQ(printers.CurrentPrinterName(), u"乙"_s);
  EXPECT_TRUE(printers.SetCurrentPrinterName(u"甲"_s));
  EXPECT_EQ(printers.CurrentPrinterIndex(), 0);
  // An unknown name is refused and leaves the earlier choice in place, as the next line shows.
  EXPECT_FALSE(printers.SetCurrentPrinterName(u"丙"_s));
  EXPECT_EQ(printers.CurrentPrinterName(), u"甲"_s);
}

TEST(RptPrint, WithoutAPrinterThePagesCanGoToAPdfFile) {
  QTemporaryDir dir;
  TRptQtPrinterSystem system;  // a file needs no installed printer
  const QString path = dir.filePath(u"打印.pdf"_s);
  TRptPrintJob job;
  job.title = u"销售出库单"_s;
  job.outputFile = path;
  QString error;
  {
    TScopedRptPrinterSystem scope(&system);
    ASSERT_TRUE(PrintRptDocument(Report(), job, false, nullptr, &error)) << error.toStdString();
    // Prints page 2 to the same path again, so the checks below also show that the second print
    // replaced the first file and did not append to it.
    job.fromPage = job.toPage = 2;
    ASSERT_TRUE(PrintRptDocument(Report(), job, false, nullptr, &error)) << error.toStdString();
  }
  const QString info = RunTool(u"pdfinfo"_s, {path});
  // The line break in the pattern keeps a count such as 10 or 12 from matching.
  EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
  const QString text = RunTool(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
  EXPECT_TRUE(text.contains(u"第2页 共2页"_s)) << text.toStdString();
  EXPECT_FALSE(text.contains(u"第1页 共2页"_s));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"打印.pdf"_s});

  // Zero for both ends means the whole document, so the two pages are back in the file.
  job.fromPage = job.toPage = 0;
  {
    TScopedRptPrinterSystem scope(&system);
    ASSERT_TRUE(PrintRptDocument(Report(), job, false, nullptr, &error)) << error.toStdString();
  }
  EXPECT_TRUE(RunTool(u"pdfinfo"_s, {path}).contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
  const QString all = RunTool(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
  for (const char* s : kTexts) EXPECT_TRUE(all.contains(QString::fromUtf8(s))) << s;
}

TEST_F(RptOutput, NumbersAreNumberCellsWithThePrintedFormat) {
  // Three primitives: an amount printed grouped, a quantity, a text that only looks like a number
  // (a goods code) and an amount with a word after it.
  TRptDocument doc;
  doc.pages.resize(1);
  // The texts stand side by side in one row at 30 mm intervals, so cell order follows call order.
  // The number travels beside the printed text and is empty where the text is not a value.
  auto add = [&](double left, const QString& text, std::optional<Decimal> number) {
    TRptPrimitive p;
    p.rect = QRectF(left, 10, 30, 6);
    p.text = text;
    p.number = number;
    doc.pages[0].primitives.push_back(p);
  };
  add(10, u"1,234.50"_s, *Decimal::Parse(u"1234.5"_s));
  add(40, u"-3"_s, Decimal::FromInt(-3));
  add(70, u"00123"_s, std::nullopt);
  // Has a number, but the printed text holds more than the number. It must stay a text cell, or
  // the word behind the amount would be lost.
  add(100, u"1.50元"_s, *Decimal::Parse(u"1.5"_s));
  const QString xls = File(u"数字.xls"_s);
  QString error;
  ASSERT_TRUE(ExportRptXls(doc, xls, &error)) << error.toStdString();
  // Empty and blank cells are skipped, so the results line up with the four calls above. The
  // format string is looked up through the format record of the cell.
  const QString script =
      uR"(
import sys, json, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
out = []
for c in range(sh.ncols):
    cell = sh.cell(0, c)
    if cell.ctype == xlrd.XL_CELL_EMPTY or cell.ctype == xlrd.XL_CELL_BLANK: continue
    fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
    out.append({"type": cell.ctype, "value": cell.value, "format": fmt})
print(json.dumps(out))
)"_s;
  const QJsonArray cells =
      QJsonDocument::fromJson(RunTool(u"/usr/bin/python3"_s, {u"-c"_s, script, xls}).toUtf8()).array();
  ASSERT_EQ(cells.size(), 4);
  EXPECT_EQ(cells[0].toObject()[u"type"_s].toInt(), 2);  // number
  EXPECT_DOUBLE_EQ(cells[0].toObject()[u"value"_s].toDouble(), 1234.5);
  // Derived from the printed text 1,234.50: grouped thousands and two decimals. The cell holds
  // 1234.5 and still shows what the report printed.
  EXPECT_EQ(cells[0].toObject()[u"format"_s].toString(), u"#,##0.00"_s);
  EXPECT_EQ(cells[1].toObject()[u"type"_s].toInt(), 2);
  EXPECT_DOUBLE_EQ(cells[1].toObject()[u"value"_s].toDouble(), -3);
  EXPECT_EQ(cells[2].toObject()[u"type"_s].toInt(), 1);  // text
  // As a number this code would lose its leading zeros.
  EXPECT_EQ(cells[2].toObject()[u"value"_s].toString(), u"00123"_s);
  EXPECT_EQ(cells[3].toObject()[u"type"_s].toInt(), 1);
  EXPECT_EQ(cells[3].toObject()[u"value"_s].toString(), u"1.50元"_s);

  const QString xml = File(u"数字.xml"_s);
  ASSERT_TRUE(ExportRptXml(doc, xml, &error)) << error.toStdString();
  const QString text = QString::fromUtf8(ReadAll(xml));
  // The data holds the bare value with a decimal point; grouping and the trailing zero come from
  // the number format of the style.
  EXPECT_TRUE(text.contains(u"<Data ss:Type=\"Number\">1234.5</Data>"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"<NumberFormat ss:Format=\"#,##0.00\"/>"_s));
  EXPECT_TRUE(text.contains(u"<Data ss:Type=\"String\">00123</Data>"_s));
}

TEST(RptEngineNumbers, OneExpressionGivingANumberCarriesItsValue) {
  TRptEngine engine;
  FillDocumentData(engine, 3, 0);
  TRptTemplate t = MakeDocumentTemplate();
  QString error;
  ASSERT_TRUE(engine.Prepare(t, &error)) << error.toStdString();
  const TRptDocument& doc = engine.Document();
  int numbers = 0, texts = 0;
  for (const auto& page : doc.pages) {
    for (const auto& p : page.primitives) {
      if (p.kind != TRptPrimKind::Text) continue;
      (p.number ? numbers : texts) += 1;
      // The order number stands after a label in the same text, so the result is a text even where
      // the expression alone might give a number.
      if (p.text.contains(u"单号"_s)) {
        EXPECT_FALSE(p.number) << "literal text around the expression";
      }
    }
  }
  // Both kinds must occur; otherwise an engine that marks no text, or marks every one, could pass
  // unnoticed.
  EXPECT_GT(numbers, 0);
  EXPECT_GT(texts, 0);
}
