/*
 * Builds workbooks with XlsWorkbook, saves them in a temporary folder and reads them back twice,
 * with the project's XlsReader and with xlrd, so that a mistake shared by writer and reader still
 * shows. Recorder writes a cell and notes the expected value in one step, and the two ExpectReadBy
 * functions compare that map with what each reader returns. Cells whose stored form differs from
 * the value passed in are entered in the map by hand. Layout, fonts and other styling are checked
 * through xlrd's JSON. The last test covers saves that fail and what they leave on disk.
 */
#include "core/xls/xlswriter.h"
#include "core/xls/workbookstream.h"
#include "core/xls/xlsreader.h"
#include "support/temproot.h"
#include "xlstestutil.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <map>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The literal has to parse: the optional is dereferenced without a check.
Decimal D(const char* s) { return *Decimal::Parse(QString::fromUtf8(s)); }
QString U(const char* s) { return QString::fromUtf8(s); }

// What a test wrote into one cell.
struct Expected {
  // The kind decides which field below counts: Integer and Boolean share integer (a boolean as 1
  // or 0), Date and DateTime share dateTime. The underscore in Decimal_ keeps the enumerator from
  // hiding the type Decimal, which a field below needs.
  enum Kind { Text, Decimal_, Integer, Date, DateTime, Boolean } kind;
  QString text;
  Decimal decimal;
  int64_t integer = 0;
  QDateTime dateTime;
};
using ExpectedSheet = std::map<std::pair<int, int>, Expected>;

// Rows and columns count from 0. A failed ASSERT_TRUE returns only from the method it is in, so
// the refused cell is not recorded and the test runs on, already marked as failed. Writing a cell
// twice keeps the later expectation.
class Recorder {
 public:
  explicit Recorder(XlsSheet& sheet) : sheet_(sheet) {}
  void Text(int r, int c, const QString& t, const XlsCellStyle& s = {}) {
    ASSERT_TRUE(sheet_.SetText(r, c, t, s));
    cells[{r, c}] = {Expected::Text, t, {}, 0, {}};
  }
  void Dec(int r, int c, Decimal d, int places = -1) {
    ASSERT_TRUE(sheet_.SetDecimal(r, c, d, places));
    cells[{r, c}] = {Expected::Decimal_, {}, d, 0, {}};
  }
  void Int(int r, int c, int64_t v) {
    ASSERT_TRUE(sheet_.SetInteger(r, c, v));
    cells[{r, c}] = {Expected::Integer, {}, {}, v, {}};
  }
  void Date(int r, int c, QDate d) {
    ASSERT_TRUE(sheet_.SetDate(r, c, d));
    // A date is noted as midnight of its day, so both readers' checks can use the same field for
    // dates and date-times.
    cells[{r, c}] = {Expected::Date, {}, {}, 0, QDateTime(d, QTime(0, 0))};
  }
  void DateTime(int r, int c, const QDateTime& dt) {
    ASSERT_TRUE(sheet_.SetDateTime(r, c, dt));
    cells[{r, c}] = {Expected::DateTime, {}, {}, 0, dt};
  }
  void Bool(int r, int c, bool b) {
    ASSERT_TRUE(sheet_.SetBoolean(r, c, b));
    cells[{r, c}] = {Expected::Boolean, {}, {}, b ? 1 : 0, {}};
  }
  ExpectedSheet cells;

 private:
  XlsSheet& sheet_;
};

QString Where(int r, int c) { return u"(%1,%2)"_s.arg(r).arg(c); }

// Every expected cell, and nothing else, as our reader (FreeXL + stream pass) sees it.
void ExpectReadByFreeXl(XlsReader& reader, const ExpectedSheet& cells) {
  // The expected extent is the largest row and column plus one. Cells at (0,0), (2,3) and (3,3)
  // give 4 by 4, and the other 13 positions must then read as empty.
  int rows = 0, cols = 0;
  for (const auto& [rc, e] : cells) {
    rows = std::max(rows, rc.first + 1);
    cols = std::max(cols, rc.second + 1);
  }
  // Ends this helper only; the calling test goes on with its next statement.
  ASSERT_EQ(reader.RowCount(), rows);
  ASSERT_EQ(reader.ColumnCount(), cols);
  int mismatches = 0;
  // The limit keeps a broken file from flooding the log. It is tested between rows, so the row
  // with the tenth mismatch is still finished.
  for (int r = 0; r < rows && mismatches < 10; ++r) {
    for (int c = 0; c < cols; ++c) {
      const XlsValue v = reader.Cell(r, c);
      auto it = cells.find({r, c});
      if (it == cells.end()) {
        EXPECT_TRUE(v.IsEmpty()) << Where(r, c).toStdString();
        continue;
      }
      const Expected& e = it->second;
      bool ok = false;
      switch (e.kind) {
        case Expected::Text: ok = v.type == XlsValueType::Text && v.text == e.text; break;
        // Only the value is compared, so a whole decimal passes whether the reader reports it as
        // Integer or as Number.
        case Expected::Decimal_: ok = v.AsDecimal() == e.decimal; break;
        // The text is compared as well, which catches a long number that would show with an
        // exponent or a trailing ".0".
        case Expected::Integer: ok = v.AsInteger() == e.integer && v.AsText() == QString::number(e.integer); break;
        // The type has to match too: date and date-time are both serial numbers in the file, and
        // only the cell's format tells them apart.
        case Expected::Date: ok = v.type == XlsValueType::Date && v.dateTime == e.dateTime; break;
        case Expected::DateTime: ok = v.type == XlsValueType::DateTime && v.dateTime == e.dateTime; break;
        case Expected::Boolean: ok = v.type == XlsValueType::Boolean && v.AsBool() == (e.integer != 0); break;
      }
      if (!ok) ++mismatches;
      EXPECT_TRUE(ok) << "FreeXL " << Where(r, c).toStdString() << " type " << int(v.type) << " "
                      << v.AsText().toStdString();
    }
  }
}

// The same cells as xlrd sees them.
void ExpectReadByXlrd(const QJsonObject& sheet, const ExpectedSheet& cells) {
  const QJsonArray got = sheet[u"cells"_s].toArray();
  // Equal counts, together with the lookup of each listed cell below, show that none is missing. A
  // failed dump gives an empty array and stops here as well.
  ASSERT_EQ(got.size(), static_cast<qsizetype>(cells.size()));
  int mismatches = 0;
  for (const auto& item : got) {
    if (mismatches >= 10) break;
    const QJsonObject o = item.toObject();
    const int r = o[u"r"_s].toInt(), c = o[u"c"_s].toInt();
    // xlrd's cell types: 1 text, 2 number, 3 date, 4 boolean, 6 blank.
    const int t = o[u"t"_s].toInt();
    auto it = cells.find({r, c});
    ASSERT_NE(it, cells.end()) << Where(r, c).toStdString();
    const Expected& e = it->second;
    const QJsonValue v = o[u"v"_s];
    bool ok = false;
    switch (e.kind) {
      case Expected::Text: ok = t == 1 && v.toString() == e.text; break;
      case Expected::Decimal_: ok = t == 2 && Decimal::Parse(v.toString()) == e.decimal; break;
      // Compared as doubles, so "42" and "42.0" are the same to this check; the exact digits are
      // left to the other reader.
      case Expected::Integer: ok = t == 2 && v.toString().toDouble() == static_cast<double>(e.integer); break;
      case Expected::Date:
      // xlrd has a single date type, so both kinds are compared to the second. A plain date must
      // read as, for example, "2020-01-02 00:00:00".
      case Expected::DateTime: ok = t == 3 && v.toString() == e.dateTime.toString(u"yyyy-MM-dd HH:mm:ss"_s); break;
      case Expected::Boolean: ok = t == 4 && v.toInt() == e.integer; break;
    }
    if (!ok) ++mismatches;
    EXPECT_TRUE(ok) << "xlrd " << Where(r, c).toStdString() << " type " << t << " "
                    << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
  }
}

// A missing sheet, or an empty book after a failed dump, gives an empty object and not a crash;
// the checks on it then fail.
QJsonObject XlrdSheet(const QJsonObject& book, int index) { return book[u"sheets"_s].toArray().at(index).toObject(); }

TEST(XlsWriter, FiveThousandRowsReadBackCellForCellByFreeXlAndXlrd) {
  QTemporaryDir dir;
  XlsWorkbook book;
  Recorder goods(book.AddSheet(U("商品资料")));
  const char* header[] = {"名称", "单价", "数量", "日期", "时间", "电话", "启用"};
  for (int c = 0; c < 7; ++c) goods.Text(0, c, U(header[c]), XlsCellStyle::Bold());
  for (int r = 1; r <= 5000; ++r) {
    QString name = U("商品%1 O'Brien's 茶杯").arg(r);
    if (r % 7 == 0) name += U("𠀀");  // outside the basic plane: a surrogate pair
    goods.Text(r, 0, name);
    // Whole numbers, whole cents and four decimals take the three number forms of the file.
    const int64_t raw = (r % 3 == 0)   ? -int64_t{r} * 10000
                        : (r % 3 == 1) ? -int64_t{r} * 1234500
                                       : -int64_t{r} * 12345 - 1;
    // The raw value counts ten-thousandths: r = 3 gives -30000, which is -3; r = 1 gives -1234500,
    // which is -123.45; r = 2 gives -24691, which is -2.4691. r * 12345 ends in 0 or 5, so the
    // extra 1 makes the fourth decimal 1 or 6 and never 0. The arithmetic is 64-bit because 5000 *
    // 1234500 overflows an int.
    goods.Dec(r, 1, Decimal::FromRaw(raw), 2);
    // Runs from -2499 to 2500, so negative numbers, zero and positive numbers all occur.
    goods.Int(r, 2, r - 2500);
    goods.Date(r, 3, QDate(2020, 1, 1).addDays(r));
    // The parts cycle at different lengths to mix dates and times: r = 100 gives 2021-09-23
    // 04:40:40.
    goods.DateTime(r, 4, QDateTime(QDate(2021, 6, 15).addDays(r % 400), QTime(r % 24, r % 60, (r * 7) % 60)));
    // Eleven digits do not fit in 32 bits, hence the 64-bit start value.
    goods.Int(r, 5, int64_t{13900000000} + r);
    goods.Bool(r, 6, r % 2 == 0);
  }
  Recorder other(book.AddSheet(U("汇总")));
  other.Text(0, 0, U("合计"));
  other.Dec(2, 3, D("-99999999999.9999"));  // 15 digits: all a double keeps
  other.Dec(3, 3, D("0.0001"));

  const QString file = dir.filePath(U("导出.xls"));
  QString error;
  ASSERT_TRUE(book.Save(file, &error)) << error.toStdString();

  XlsReader reader;
  ASSERT_TRUE(reader.Open(file)) << reader.ErrorText().toStdString();
  EXPECT_EQ(reader.SheetNames(), QStringList({U("商品资料"), U("汇总")}));
  // No sheet has been selected yet: after Open the reader stands on the first one.
  ExpectReadByFreeXl(reader, goods.cells);
  // The header row is not counted: 5001 rows in the sheet, 5000 of data, with the first row giving
  // the field names.
  EXPECT_EQ(reader.DataRowCount(), 5000);
  EXPECT_EQ(reader.FieldNames(),
            QStringList({U("名称"), U("单价"), U("数量"), U("日期"), U("时间"), U("电话"), U("启用")}));
  ASSERT_TRUE(reader.SelectSheet(U("汇总")));
  ExpectReadByFreeXl(reader, other.cells);

  const QJsonObject xl = XlrdDump(file, &error);
  ASSERT_FALSE(xl.isEmpty()) << error.toStdString();
  // 0 is the 1900 date system, the one that the writer's serial numbers assume.
  EXPECT_EQ(xl[u"datemode"_s].toInt(), 0);
  EXPECT_EQ(XlrdSheet(xl, 0)[u"name"_s].toString(), U("商品资料"));
  EXPECT_EQ(XlrdSheet(xl, 1)[u"name"_s].toString(), U("汇总"));
  ExpectReadByXlrd(XlrdSheet(xl, 0), goods.cells);
  ExpectReadByXlrd(XlrdSheet(xl, 1), other.cells);
}

TEST(XlsWriter, SharedStringsAcrossContinueRecordsSurviveBothReaders) {
  // Enough unique text to need many CONTINUE records, with strings of every length landing on
  // record boundaries, wide and narrow characters, and one text longer than a cell can hold.
  QTemporaryDir dir;
  XlsWorkbook book;
  Recorder rec(book.AddSheet(u"S"_s));
  const QString pieces = U("a中b文𠀀c'd");
  for (int i = 0; i < 3000; ++i) {
    QString s;
    // The pattern has 9 UTF-16 units and each row starts one unit further on, with lengths from 0
    // to 700, so a cut can fall inside the surrogate pair. Row 5 takes units 5 to 8 and then 0; it
    // starts with the low half, which is removed below, leaving "c'da".
    for (int k = 0; k < i % 701; ++k) s += pieces[(i + k) % pieces.size()];
    // Keep surrogate pairs whole.
    if (!s.isEmpty() && s.back().isHighSurrogate()) s.chop(1);
    // Tested for emptiness again because the chop above may have taken the last unit.
    if (!s.isEmpty() && s.front().isLowSurrogate()) s.remove(0, 1);
    // The row number makes each text unique, so that the string table cannot shrink by sharing,
    // and keeps rows of length 0 from being empty.
    rec.Text(i, i % 3, s + QString::number(i));
  }
  const QString longText = QString(40000, u'长');
  // Written past the Recorder, because what comes back is not what went in: the call succeeds, but
  // the text is cut at kXlsMaxTextLength.
  ASSERT_TRUE(book.Sheet(0).SetText(3000, 0, longText));
  rec.cells[{3000, 0}] = {Expected::Text, longText.left(kXlsMaxTextLength), {}, 0, {}};

  const QString file = dir.filePath(u"strings.xls"_s);
  ASSERT_TRUE(book.Save(file));
  XlsReader reader;
  ASSERT_TRUE(reader.Open(file)) << reader.ErrorText().toStdString();
  ExpectReadByFreeXl(reader, rec.cells);
  QString error;
  const QJsonObject xl = XlrdDump(file, &error);
  ASSERT_FALSE(xl.isEmpty()) << error.toStdString();
  ExpectReadByXlrd(XlrdSheet(xl, 0), rec.cells);
}

TEST(XlsWriter, SurrogatePairsAtEveryRecordBoundaryStayWhole) {
  // Texts made of characters outside the basic plane, at every alignment against the record
  // ends of the string table: a pair split over two records would not decode.
  QTemporaryDir dir;
  XlsWorkbook book;
  Recorder rec(book.AddSheet(u"S"_s));
  const QString pair = U("𠀀");
  // The leading x's shift the pairs by 0, 1 or 2 units and the repeat count runs from 1 to 37. Row
  // 38 is "xx", two pairs and "38".
  for (int i = 0; i < 900; ++i) rec.Text(i, 0, QString(i % 3, u'x') + pair.repeated(1 + i % 37) + QString::number(i));
  const QString file = dir.filePath(u"pairs.xls"_s);
  ASSERT_TRUE(book.Save(file));
  XlsReader reader;
  ASSERT_TRUE(reader.Open(file)) << reader.ErrorText().toStdString();
  ExpectReadByFreeXl(reader, rec.cells);
  QString error;
  const QJsonObject xl = XlrdDump(file, &error);
  ASSERT_FALSE(xl.isEmpty()) << error.toStdString();
  ExpectReadByXlrd(XlrdSheet(xl, 0), rec.cells);
}

TEST(XlsWriter, NumbersKeepTheirValueInEveryStoredForm) {
  QTemporaryDir dir;
  XlsWorkbook book;
  Recorder rec(book.AddSheet(u"N"_s));
  // Several values sit at the edges of the format's compact RK number, a signed 30-bit integer
  // that may be divided by 100. 536870911 is 2^29 - 1, the largest that fits, and -536870912 the
  // smallest. 5368709.11 fits as 536870911 hundredths; 5368709.12 is one too many and needs a full
  // double.
  const char* decimals[] = {"0",          "-0.0001",    "12.34",      "536870911",        "536870912", "-536870912",
                            "-536870913", "5368709.11", "5368709.12", "99999999999.9999", "0.5",       "-1234.5678"};
  int r = 0;
  for (const char* d : decimals) rec.Dec(r++, 0, D(d));
  const int64_t integers[] = {0, -1, 13912345678, 9007199254740991, -9007199254740991};
  for (int64_t v : integers) rec.Int(r++, 0, v);
  // Past a double's exact range the digits are kept as text.
  ASSERT_TRUE(book.Sheet(0).SetInteger(r, 0, int64_t{6222020200012345678}));
  // Entered by hand as text, since the Recorder's Int would expect a number. The value fits in 64
  // bits but lies above 2^53, where neighbouring integers share one double.
  rec.cells[{r++, 0}] = {Expected::Text, u"6222020200012345678"_s, {}, 0, {}};
  const QString file = dir.filePath(u"n.xls"_s);
  ASSERT_TRUE(book.Save(file));
  XlsReader reader;
  ASSERT_TRUE(reader.Open(file));
  ExpectReadByFreeXl(reader, rec.cells);
  ExpectReadByXlrd(XlrdSheet(XlrdDump(file), 0), rec.cells);
}

TEST(XlsWriter, ValuesByTypeDatesBefore1900AndBlanks) {
  QTemporaryDir dir;
  XlsWorkbook book;
  XlsSheet& s = book.AddSheet(u"V"_s);
  ASSERT_TRUE(s.SetValue(0, 0, QVariant(U("文本"))));
  ASSERT_TRUE(s.SetValue(0, 1, QVariant(qlonglong(42))));
  ASSERT_TRUE(s.SetValue(0, 2, QVariant::fromValue(D("-7.125"))));
  ASSERT_TRUE(s.SetValue(0, 3, QVariant(QDate(2024, 2, 29))));
  ASSERT_TRUE(s.SetValue(0, 4, QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 0, 5)))));
  ASSERT_TRUE(s.SetValue(0, 5, QVariant(true)));
  ASSERT_TRUE(s.SetValue(0, 6, QVariant(2.5)));
  ASSERT_TRUE(s.SetValue(0, 7, QVariant()));  // nothing
  ASSERT_TRUE(s.SetValue(0, 8, QVariant(), XlsCellStyle::Bold()));  // a styled blank
  ASSERT_TRUE(s.SetDate(0, 9, QDate(1899, 1, 1)));  // no serial: text
  ASSERT_TRUE(s.SetValue(0, 10, QVariant(U("末"))));
  const QString file = dir.filePath(u"v.xls"_s);
  ASSERT_TRUE(book.Save(file));

  XlsReader reader;
  ASSERT_TRUE(reader.Open(file));
  struct Case {
    int col;
    XlsValueType type;
    const char* text;
  };
  const Case cases[] = {
      {0, XlsValueType::Text, "文本"},
      {1, XlsValueType::Integer, "42"},
      {2, XlsValueType::Number, "-7.125"},
      {3, XlsValueType::Date, "2024-02-29"},
      {4, XlsValueType::DateTime, "2024-02-29 08:00:05"},
      {5, XlsValueType::Boolean, "TRUE"},
      {6, XlsValueType::Number, "2.5"},
      {7, XlsValueType::Empty, ""},
      {8, XlsValueType::Empty, ""},
      {9, XlsValueType::Text, "1899-01-01"},
      {10, XlsValueType::Text, "末"},
  };
  for (const auto& c : cases) {
    // Columns 7 and 8 look the same here, both Empty; only the xlrd check below tells a cell never
    // written from a styled blank.
    const XlsValue v = reader.Cell(0, c.col);
    EXPECT_EQ(v.type, c.type) << c.col;
    EXPECT_EQ(v.AsText(), U(c.text)) << c.col;
  }
  const QJsonArray xl = XlrdSheet(XlrdDump(file), 0)[u"cells"_s].toArray();
  ASSERT_EQ(xl.size(), 10);  // the styled blank is there, the null value is not
  // Column 7 has no entry in the list, so index 7 is column 8, the styled blank.
  EXPECT_EQ(xl[7].toObject()[u"t"_s].toInt(), 6);  // XL_CELL_BLANK
  EXPECT_TRUE(xl[7].toObject()[u"bold"_s].toBool());
}

// FreeXL returns no workbook at all when the string table holds a zero-length text: empty texts
// are written as blank cells, styled or not, and the texts around them read back.
TEST(XlsWriter, EmptyTextsAreBlankCellsThatBothReadersOpen) {
  QTemporaryDir dir;
  XlsWorkbook book;
  XlsSheet& s = book.AddSheet(u"E"_s);
  ASSERT_TRUE(s.SetText(0, 0, U("名称")));
  ASSERT_TRUE(s.SetText(0, 1, QString()));
  ASSERT_TRUE(s.SetText(0, 2, QString(), XlsCellStyle::Bold()));
  ASSERT_TRUE(s.SetValue(1, 0, QVariant(u""_s)));
  ASSERT_TRUE(s.SetText(1, 1, U("茶杯")));
  ASSERT_TRUE(s.SetText(1, 2, U("替换")));
  ASSERT_TRUE(s.SetText(1, 2, QString()));  // a text written over keeps no string behind
  const QString file = dir.filePath(u"e.xls"_s);
  ASSERT_TRUE(book.Save(file));
  // Scans the stream built in memory, so a malformed record shows up apart from any trouble with
  // the compound file around it.
  EXPECT_TRUE(ScanWorkbookStream(book.WorkbookStream()).damage.isEmpty());

  XlsReader reader;
  ASSERT_TRUE(reader.Open(file)) << reader.ErrorText().toStdString();
  EXPECT_EQ(reader.Cell(0, 0).text, U("名称"));
  EXPECT_EQ(reader.Cell(1, 1).text, U("茶杯"));
  for (auto [r, c] : {std::pair{0, 1}, {0, 2}, {1, 0}, {1, 2}}) EXPECT_TRUE(reader.Cell(r, c).IsEmpty()) << r << c;
  QString error;
  const QJsonObject xl = XlrdDump(file, &error);
  ASSERT_FALSE(xl.isEmpty()) << error.toStdString();
  const QJsonArray cells = XlrdSheet(xl, 0)[u"cells"_s].toArray();
  std::map<std::pair<int, int>, QJsonObject> byCell;
  for (const auto& v : cells) byCell[{v[u"r"_s].toInt(), v[u"c"_s].toInt()}] = v.toObject();
  // A cell that xlrd does not list yields an empty object, so the checks below fail without
  // stopping the test.
  auto at = [&](int r, int c) { return byCell[std::pair{r, c}]; };
  EXPECT_EQ(at(0, 0)[u"v"_s].toString(), U("名称"));
  EXPECT_EQ(at(1, 1)[u"v"_s].toString(), U("茶杯"));
  EXPECT_EQ(at(0, 2)[u"t"_s].toInt(), 6);  // XL_CELL_BLANK, with its style
  EXPECT_TRUE(at(0, 2)[u"bold"_s].toBool());
}

TEST(XlsWriter, LayoutFormatsAndSheetNamesAsXlrdSeesThem) {
  QTemporaryDir dir;
  XlsWorkbook book;
  XlsSheet& s = book.AddSheet(U("报表"));
  // Results ignored here are not lost: a cell refused for its position makes Save fail, and Save
  // is asserted below.
  s.SetText(0, 0, U("标题"), XlsCellStyle::Bold(XlsAlign::Center));
  ASSERT_TRUE(s.MergeCells(0, 0, 0, 3));
  s.SetDecimal(1, 0, D("1.5"), 2);
  s.SetDecimal(1, 1, D("1.5"), XlsCellStyle::Format(u"#,##0.000"_s));
  s.SetDate(1, 2, QDate(2024, 1, 2), XlsCellStyle::Format(U("yyyy\"年\"m\"月\"d\"日\"")));
  s.SetText(40, 0, U("第二页"));  // rows in between stay empty
  s.AddPageBreak(20);
  s.AddPageBreak(40);
  s.SetColumnWidth(0, 20);
  s.SetColumnWidth(2, 12.5);
  s.SetRowHeight(30, 30);
  s.SetRowHeight(45, 15);  // an empty line after the last cell, kept by its height
  // Names Excel would refuse, and one taken twice.
  book.AddSheet(U("a/b:c*?[d]"));
  book.AddSheet(QString());
  book.AddSheet(QString(40, u'表'));
  book.AddSheet(U("报表"));
  const QString file = dir.filePath(u"layout.xls"_s);
  ASSERT_TRUE(book.Save(file));

  const QJsonObject xl = XlrdDump(file);
  const QJsonObject sheet = XlrdSheet(xl, 0);
  EXPECT_EQ(sheet[u"nrows"_s].toInt(), 41);  // cells only; the height-only row is in "heights"
  // Heights are stored in twentieths of a point: 30 pt is 600 and 15 pt is 300.
  EXPECT_EQ(sheet[u"heights"_s].toObject(), QJsonObject({{u"30"_s, 600}, {u"45"_s, 300}}));
  // MergeCells takes the last row and column inclusively, xlrd gives them exclusively: 0, 0, 0, 3
  // becomes rows 0 to 1 and columns 0 to 4.
  EXPECT_EQ(sheet[u"merged"_s].toArray(), QJsonArray({QJsonArray({0, 1, 0, 4})}));
  EXPECT_EQ(sheet[u"breaks"_s].toArray(), QJsonArray({20, 40}));
  EXPECT_EQ(sheet[u"widths"_s].toObject()[u"0"_s].toInt(), 20 * 256);
  // Widths are in 1/256 of a character: 12.5 * 256 = 3200.
  EXPECT_EQ(sheet[u"widths"_s].toObject()[u"2"_s].toInt(), 3200);
  const QJsonArray cells = sheet[u"cells"_s].toArray();
  // The indexes follow row order and count on the covered cells of the merge having no entries: 0
  // is the title, and 1 to 3 are the three cells of row 1.
  EXPECT_TRUE(cells[0].toObject()[u"bold"_s].toBool());
  EXPECT_EQ(cells[1].toObject()[u"fmt"_s].toString(), u"0.00"_s);
  EXPECT_EQ(cells[2].toObject()[u"fmt"_s].toString(), u"#,##0.000"_s);
  EXPECT_EQ(cells[3].toObject()[u"t"_s].toInt(), 3);  // a date, by its format
  EXPECT_FALSE(cells[1].toObject()[u"bold"_s].toBool());

  QStringList names;
  for (const auto& sh : xl[u"sheets"_s].toArray()) names << sh.toObject()[u"name"_s].toString();
  // Each forbidden character becomes an underscore, an empty name becomes "Sheet" with its
  // position, a long name is cut to Excel's 31 characters, and a repeated one gets a number. The
  // order of the sheets must stay as added.
  EXPECT_EQ(names, QStringList({U("报表"), U("a_b_c___d_"), U("Sheet3"), QString(31, u'表'), U("报表(2)")}));
  XlsReader reader;
  ASSERT_TRUE(reader.Open(file));
  EXPECT_EQ(reader.SheetNames(), names);
}

TEST(XlsWriter, FontsColoursFramesAndAlignmentAsXlrdSeesThem) {
  QTemporaryDir dir;
  XlsWorkbook book;
  XlsSheet& s = book.AddSheet(u"S"_s);
  XlsCellStyle title = XlsCellStyle::Bold(XlsAlign::Center);
  title.fontName = u"Arial"_s;
  title.fontSize = 16;
  title.italic = true;
  // Cell formats in this file type refer to colours by palette index, so a colour outside the
  // default palette needs an entry of its own to come back exactly.
  title.fontColor = 0x123456;  // not in the default palette
  title.fillColor = 0xFFFF00;  // in it
  title.valign = XlsVAlign::Center;
  title.wrap = true;
  XlsCellStyle framed;
  framed.borders = kXlsBorderAll;
  XlsCellStyle underlined;
  underlined.borders = kXlsBorderBottom | kXlsBorderLeft;
  underlined.fillColor = 0xABCDEF;
  s.SetText(0, 0, U("报表标题"), title);
  s.SetDecimal(1, 0, D("1"), framed);
  s.SetText(1, 1, U("合计"), underlined);
  s.SetText(1, 2, U("普通"));
  const QString file = dir.filePath(u"styles.xls"_s);
  ASSERT_TRUE(book.Save(file));

  QString error;
  const QJsonObject xl = XlrdDump(file, &error);
  ASSERT_FALSE(xl.isEmpty()) << error.toStdString();
  const QJsonArray cells = XlrdSheet(xl, 0)[u"cells"_s].toArray();
  ASSERT_EQ(cells.size(), 4);
  auto at = [&](int i, const char* key) -> QJsonValue { return cells[i].toObject().value(QLatin1String(key)); };
  // Name, height in twentieths of a point (16 * 20 = 320), italic and colour.
  EXPECT_EQ(at(0, "font").toArray(), QJsonArray({u"Arial"_s, 320, true, u"123456"_s}));
  EXPECT_TRUE(at(0, "bold").toBool());
  EXPECT_EQ(at(0, "fill").toString(), u"FFFF00"_s);
  // Horizontal 2 is centred, vertical 1 is centred, and the last 1 is wrap. The default cell below
  // has 0 for general, 2 for bottom and 0 for no wrap.
  EXPECT_EQ(at(0, "align").toArray(), QJsonArray({2, 1, 1}));
  EXPECT_EQ(at(0, "borders").toArray(), QJsonArray({0, 0, 0, 0}));
  EXPECT_EQ(at(1, "borders").toArray(), QJsonArray({1, 1, 1, 1}));
  // The dump has to write an explicit null for no fill: a missing key would be undefined, for
  // which isNull is false.
  EXPECT_TRUE(at(1, "fill").isNull());
  // Only the bottom and left sides are set, so the outer two entries are 1 and the middle two,
  // right and top, are 0.
  EXPECT_EQ(at(2, "borders").toArray(), QJsonArray({1, 0, 0, 1}));
  EXPECT_EQ(at(2, "fill").toString(), u"ABCDEF"_s);
  // The default look: 宋体 11 pt, automatic colour, bottom aligned, no fill.
  EXPECT_EQ(at(3, "font").toArray()[0].toString(), U("宋体"));
  EXPECT_EQ(at(3, "font").toArray()[1].toInt(), 220);
  EXPECT_FALSE(at(3, "bold").toBool());
  EXPECT_EQ(at(3, "align").toArray(), QJsonArray({0, 2, 0}));
  EXPECT_TRUE(at(3, "fill").isNull());

  // Our reader still gets the values.
  XlsReader reader;
  ASSERT_TRUE(reader.Open(file));
  EXPECT_EQ(reader.Cell(0, 0).text, U("报表标题"));
  EXPECT_EQ(reader.Cell(1, 0).AsDecimal(), D("1"));
}

// Compound files keep streams under 4096 bytes in small blocks of their own, so a very short
// workbook can fail where the large ones above read well.
TEST(XlsWriter, ATinyWorkbookIsReadable) {
  QTemporaryDir dir;
  XlsWorkbook book;
  book.AddSheet(u"S"_s).SetText(0, 0, u"x"_s);
  const QString file = dir.filePath(u"tiny.xls"_s);
  ASSERT_TRUE(book.Save(file));
  XlsReader reader;
  ASSERT_TRUE(reader.Open(file)) << reader.ErrorText().toStdString();
  EXPECT_EQ(reader.Cell(0, 0).text, u"x"_s);
  EXPECT_EQ(XlrdSheet(XlrdDump(file), 0)[u"cells"_s].toArray().size(), 1);
}

TEST(XlsWriter, AFailedSaveLeavesTheTargetAsItWas) {
  QTemporaryDir dir;
  const QString file = dir.filePath(u"keep.xls"_s);
  WriteFileBytes(file, QByteArrayLiteral("old contents"));

  XlsWorkbook outside;
  XlsSheet& s = outside.AddSheet(u"S"_s);
  EXPECT_TRUE(s.SetText(0, 0, u"ok"_s));
  // Rows and columns count from 0, so kXlsMaxRows and kXlsMaxCols are the first positions outside
  // the sheet.
  EXPECT_FALSE(s.SetText(kXlsMaxRows, 0, u"row 65537"_s));
  EXPECT_FALSE(s.SetNumber(0, kXlsMaxCols, 1));
  EXPECT_FALSE(s.SetText(-1, 0, u"x"_s));
  QString error;
  // The refused cells are remembered: Save fails although (0,0) was accepted, so a caller that
  // ignored the setters' results does not get a file with cells missing.
  EXPECT_FALSE(outside.Save(file, &error));
  EXPECT_FALSE(error.isEmpty());

  XlsWorkbook empty;
  // A workbook without sheets cannot be saved.
  EXPECT_FALSE(empty.Save(file, &error));

  XlsWorkbook good;
  good.AddSheet(u"S"_s).SetText(0, 0, u"x"_s);
  EXPECT_FALSE(good.Save(dir.filePath(u"no/such/folder/x.xls"_s), &error));
  EXPECT_FALSE(error.isEmpty());
  // The first two failed saves were aimed at this very file, and its old bytes must still be
  // there.
  EXPECT_EQ(ReadFileBytes(file), QByteArrayLiteral("old contents"));

  // A successful save replaces the file and leaves nothing else behind.
  ASSERT_TRUE(good.Save(file, &error)) << error.toStdString();
  // Hidden files are listed too, so a temporary file left beside the target would show up.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({u"keep.xls"_s}));
  XlsReader reader;
  EXPECT_TRUE(reader.Open(file));
}

}  // namespace
