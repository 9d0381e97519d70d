// Mutation campaigns over the files the program reads from outside: .xls workbooks (the import),
// print templates (load and Prepare), grid layout files and ini files. Each iteration mutates a
// seed and reads the result in a child process under a time limit; a child that dies (a sanitizer
// report ends it), runs over the limit or fails a check is a finding, and its input is kept.
//
//   ledger_fuzz <xls|template|layout|ini|all> [--iterations N] [--seed S] [--timeout SEC]
//               [--out DIR] [--xls-seeds DIR]
//
// "xls-direct" hands the same mutated workbooks to FreeXL without the reader's checks, for comparison.
// LEDGER_FUZZ_VERBOSE=1 prints why each refused input was refused.
//
// Run it from the sanitizer build (build-asan) for the campaigns; CTest runs a short smoke form.

#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "core/foundation/inifile.h"
#include "core/report/reportdata.h"
#include "core/report/reportengine.h"
#include "core/report/reporttemplate.h"
#include "core/xls/workbookstream.h"
#include "core/xls/xlsreader.h"
#include "core/xls/xlswriter.h"
#include "report_fixture.h"
#include "widgets/foundation/colsui.h"
#include "widgets/grid/datagrid.h"
#include "windows/reports/defaulttemplates.h"

#include <freexl.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Rng = std::mt19937_64;
// Exit code of a child that read its input in full (0: the input was refused).
constexpr int kAccepted = 20;

// Returns 0 to n - 1. For n <= 0 it returns 0 without drawing a number, so a caller that uses the
// result as an index must first know that the container is not empty.
int Pick(Rng& rng, int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n)); }

// Values near size and sign limits. Put cuts them to the width of the field, so 0xFFFFFFFF written
// as 16 bits becomes 0xFFFF and 0x10000 becomes 0.
const uint32_t kInteresting[] = {0,      1,      2,     3,     7,      8,       0x10,       0x7F,       0x80,
                                 0xFF,   0x100,  0x3FF, 0x400, 0x7FFF, 0x8000,  0xFF07,     0xFFFE,     0xFFFF,
                                 0x2020, 0x2021, 8224,  8225,  65536,  0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

uint32_t Interesting(Rng& rng) { return kInteresting[Pick(rng, std::size(kInteresting))]; }

// Writes the low bytes of v in little-endian order. It never grows the buffer: a value that starts
// too near the end is cut short, so 0xFF07 put at the last byte writes only 07.
void Put(QByteArray& b, qsizetype at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes && at + i < b.size(); ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Mutations that know nothing of the format.
void MutateBytes(QByteArray& b, Rng& rng) {
  // With nothing to pick a position from, one byte is added. An earlier round can leave the buffer
  // empty, because the cut below may truncate to length 0.
  if (b.isEmpty()) {
    b.append(static_cast<char>(rng()));
    return;
  }
  switch (Pick(rng, 7)) {
    case 0:  // a few random bytes
      for (int n = 1 + Pick(rng, 8); n > 0; --n) b[Pick(rng, b.size())] = static_cast<char>(rng());
      break;
    case 1:  // one bit
      b[Pick(rng, b.size())] ^= static_cast<char>(1 << Pick(rng, 8));
      break;
    case 2:  // an interesting 16- or 32-bit value
      Put(b, Pick(rng, b.size()), Interesting(rng), Pick(rng, 2) ? 2 : 4);
      break;
    case 3:  // cut
      b.truncate(Pick(rng, b.size()));
      break;
    case 4: {  // a chunk copied elsewhere
      // The length is limited by what follows `from`, at most 512 bytes. With 10 bytes and from =
      // 7, len is 1 to 3.
      const int from = Pick(rng, b.size()), len = 1 + Pick(rng, std::min<int>(512, b.size() - from));
      b.insert(Pick(rng, b.size()), b.mid(from, len));
      break;
    }
    case 5: {  // a chunk removed
      const int from = Pick(rng, b.size());
      b.remove(from, 1 + Pick(rng, std::min<int>(512, b.size() - from)));
      break;
    }
    default: {  // a chunk repeated many times
      const int from = Pick(rng, b.size()), len = 1 + Pick(rng, std::min<int>(64, b.size() - from));
      const QByteArray chunk = b.mid(from, len);
      // Up to 64 bytes repeated up to 2000 times, so one mutation can add as much as 128000 bytes.
      b.insert(from, chunk.repeated(1 + Pick(rng, 2000)));
      break;
    }
  }
}

// ---- xls ----

struct Rec {
  // Offset of the record's 4-byte header; the body starts at at + 4.
  qsizetype at;
  // Body length as the header declares it. In a mutated stream the body may reach past the end of
  // the data.
  int len;
};

// Walks the stream by its headers: two bytes of type, then two bytes of little-endian length.
// Length bytes 10 00 mean a body of 16, so the next header is 20 bytes further on. A length that
// overshoots the end is still listed, and the walk stops there.
std::vector<Rec> Records(const QByteArray& s) {
  std::vector<Rec> out;
  for (qsizetype pos = 0; pos + 4 <= s.size();) {
    const int len = static_cast<uint8_t>(s[pos + 2]) | static_cast<uint8_t>(s[pos + 3]) << 8;
    out.push_back({pos, len});
    pos += 4 + len;
  }
  return out;
}

// Mutations of a workbook stream that follow its records.
void MutateStream(QByteArray& s, Rng& rng) {
  // The records are read afresh on each call, since an earlier mutation of the same stream may
  // have moved them or changed a length, and old offsets would then point into the middle of
  // records.
  const std::vector<Rec> recs = Records(s);
  // A quarter of the calls, and those on a stream too short for even one header, ignore the record
  // structure.
  if (recs.empty() || Pick(rng, 4) == 0) return MutateBytes(s, rng);
  const Rec r = recs[Pick(rng, recs.size())];
  switch (Pick(rng, 6)) {
    case 0:  // the declared length
      // Either a value from the table or the true length shifted by -4 to +4. Only 16 bits are
      // written, so a length of 0 shifted by -4 becomes 0xFFFC, or 65532. The body itself is left
      // alone, so the reader finds the next header in the wrong place.
      Put(s, r.at + 2, Pick(rng, 2) ? Interesting(rng) : static_cast<uint32_t>(r.len + Pick(rng, 9) - 4), 2);
      break;
    case 1:  // a 16-bit field of the body
    case 2:
      // The start is 0 to len - 2, which keeps both bytes inside the declared body; a body of 2
      // can only be hit at offset 0. Put handles a declared body that runs past the data.
      if (r.len >= 2) Put(s, r.at + 4 + Pick(rng, r.len - 1), Interesting(rng), 2);
      break;
    case 3:  // a 32-bit field of the body
      // Same rule as for 16 bits: the start is at most len - 4.
      if (r.len >= 4) Put(s, r.at + 4 + Pick(rng, r.len - 3), Interesting(rng), 4);
      break;
    case 4:  // the record removed or doubled
      // The 4 header bytes go with the body, so the records after it stay aligned. If the declared
      // length overshoots, remove() and mid() stop at the end of the data.
      if (Pick(rng, 2)) s.remove(r.at, 4 + r.len);
      else s.insert(r.at, s.mid(r.at, 4 + r.len));
      break;
    default:  // the record's type changed to another one of the stream
      // The low and the high byte come from two separate picks, so the result can also be a
      // mixture that no record of the stream has.
      Put(s, r.at,
          static_cast<uint8_t>(s[recs[Pick(rng, recs.size())].at]) |
              static_cast<uint8_t>(s[recs[Pick(rng, recs.size())].at + 1]) << 8,
          2);
      break;
  }
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool WriteBytes(const QString& path, const QByteArray& b) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

// Workbooks our writer makes: every cell form, shared strings over CONTINUE records, several sheets.
std::vector<QByteArray> WriterStreams() {
  std::vector<QByteArray> out;
  {
    XlsWorkbook book;
    XlsSheet& s = book.AddSheet(u"商品资料"_s);
    const char* head[] = {"名称", "单价", "数量", "日期", "启用"};
    for (int c = 0; c < 5; ++c) s.SetText(0, c, QString::fromUtf8(head[c]), XlsCellStyle::Bold());
    for (int r = 1; r < 60; ++r) {
      s.SetText(r, 0, u"商品%1 O'Brien"_s.arg(r));
      s.SetDecimal(r, 1, Decimal::FromRaw(int64_t{r} * 12345), 2);
      // Runs from -29 to 29, so negative numbers, zero and positive numbers are all written.
      s.SetInteger(r, 2, r - 30);
      s.SetDate(r, 3, QDate(2024, 1, 1).addDays(r));
      s.SetBoolean(r, 4, r % 2);
    }
    // The merged range lies below the last data row, which is row 59.
    s.MergeCells(70, 0, 70, 3);
    s.SetColumnWidth(0, 20);
    // A second sheet whose only cell holds an empty string.
    book.AddSheet(u"空"_s).SetText(0, 0, QString());
    out.push_back(book.WorkbookStream());
  }
  {
    XlsWorkbook book;
    XlsSheet& s = book.AddSheet(u"S"_s);
    // The number at the end makes each of the 700 strings distinct, so none can share an entry
    // with another. Even rows are Latin and odd rows Chinese, with runs of 1 to 50 characters
    // before the number, which mixes narrow and wide strings of many lengths.
    for (int i = 0; i < 700; ++i)
      s.SetText(i, i % 3, QString(i % 50 + 1, QChar(i % 2 ? u'中' : u'a')) + QString::number(i));
    out.push_back(book.WorkbookStream());
  }
  return out;
}

struct XlsSeed {
  QByteArray stream;
  // Name of the stream inside the compound file, given to WriteWorkbookCompound. It points to a
  // string literal, so copies of the seed need not own it.
  const char* name;
};

// The writer's streams come first and do not depend on `dir`, so the list is not empty even
// without a seed directory, and Campaign can index it directly. Adding or removing a seed file
// changes which seed an iteration picks, and so what a given --seed produces.
std::vector<XlsSeed> XlsSeeds(const QString& dir) {
  std::vector<XlsSeed> seeds;
  for (const QByteArray& s : WriterStreams()) seeds.push_back({s, "Workbook"});
  if (!dir.isEmpty()) {
    for (const QFileInfo& f : QDir(dir).entryInfoList({u"*.xls"_s}, QDir::Files)) {
      QByteArray stream;
      const XlsStreamScan scan = ScanWorkbookFile(f.absoluteFilePath(), &stream);
      // Files from which no stream could be taken are left out. The others keep the stream name
      // that fits their format, so that they are packed again the way they came.
      if (!stream.isEmpty()) seeds.push_back({stream, scan.biff5 ? "Book" : "Workbook"});
    }
  }
  return seeds;
}

// Runs in the child. The values read are thrown away: what is tested is that reading them ends, in
// time and without a report. A refused file returns 0, which Record does not count as a finding.
int RunXls(const QString& file) {
  XlsReader r;
  if (!r.Open(file)) {
    if (qEnvironmentVariableIsSet("LEDGER_FUZZ_VERBOSE"))
      std::fprintf(stderr, "refused: %s\n", qPrintable(r.ErrorText()));
    return 0;
  }
  for (int s = 0; s < r.SheetNames().size(); ++s) {
    // A sheet that cannot be selected does not make the file refused; the remaining sheets are
    // still read.
    if (!r.SelectSheet(s)) continue;
    for (int row = 0; row < r.RowCount(); ++row)
      for (int col = 0; col < r.ColumnCount(); ++col) (void)r.Cell(row, col).AsText();
    for (const QString& f : r.FieldNames()) (void)r.Value(0, f).AsDecimal();
  }
  return kAccepted;
}

// FreeXL on the mutated file itself, without our checks: how the reader fared before them.
int RunFreeXlDirect(const QString& file) {
  const void* h = nullptr;
  if (freexl_open(QFile::encodeName(file).constData(), &h) != FREEXL_OK || !h) return 0;
  unsigned int sheets = 0;
  freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sheets);
  // The sheet and row counts come from the mutated file, so both loops have a fixed upper limit.
  // The one here also keeps i within the unsigned short that FreeXL takes.
  for (unsigned int i = 0; i < sheets && i < 256; ++i) {
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(h, static_cast<unsigned short>(i)) != FREEXL_OK ||
        freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
      continue;
    for (unsigned int r = 0; r < rows && r < 65536; ++r)
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue v;
        freexl_get_cell_value(h, r, c, &v);
      }
  }
  freexl_close(h);
  return kAccepted;
}

// ---- templates ----

std::vector<QByteArray> TemplateSeeds() {
  // One template built in code, plus the bytes of each default template row.
  std::vector<QByteArray> out{MakeDocumentTemplate().SaveToBytes()};
  for (const TDefaultTemplateRow& row : DefaultTemplateRows()) out.push_back(row.mb);
  return out;
}

// Tokens are stored unescaped. MutateText escapes them when it aims at an attribute value and
// inserts them raw otherwise, so the same "<" is plain text in one case and broken markup in the
// other.
const char* const kTemplateTokens[] = {
    "[", "]", "[[", "]]", "\"", "'", "(", ")", "SUM(", "COUNT(", "MAX(", "AVG(", "IIF(", "[Line#]", "[Page#]",
    "[TotalPages#]", "[主表.\"单据编号\"]", "[从表.\"金额\"]", "SUM(SUM(从表.\"金额\"))", "f数字转大写金额(",
    "<Band type=\"DetailData\" name=\"X\" height=\"5\" dataset=\"从表\">", "</Band>", "<Text name=\"T\" text=\"[",
    "height=\"0\"", "height=\"-5\"", "height=\"1e308\"", "width=\"nan\"", "width=\"inf\"", "left=\"-1e9\"",
    "fontSize=\"0\"", "fontSize=\"100000\"", "&amp;", "&#0;", "&#xFFFF;", "<![CDATA[", "]]>", "9999999999999999999",
    "-0", "1e-320", "#,##0.00", "0.00;-0.00;", "yyyy-mm-dd", "\n", "<", ">", "/>", "=", " ",
    // Whole attribute values: sizes and positions at their extremes.
    "0", "0.0001", "0.01", "-1", "1e308", "1e-308", "100000", "2000", "2001", "nan", "inf", "-inf", "1", "true"};

QByteArray XmlEscaped(QByteArray t) {
  // The ampersand must be replaced first. Done last, it would escape the results of the other
  // steps again: "<" would become "&lt;" and then "&amp;lt;".
  return t.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

// With `xml` set, three calls in four insert into an attribute value. Of the remaining calls, and
// of all calls without `xml`, a third mutate plain bytes and the rest work on tokens and lines.
void MutateText(QByteArray& b, Rng& rng, const char* const* tokens, int count, bool xml = false) {
  if (xml && !b.isEmpty() && Pick(rng, 4) != 0) {
    // A token, escaped, into an attribute value: the file stays well-formed and reaches the engine.
    // Expressions live in the text attributes: those get half of the insertions.
    const bool text = Pick(rng, 2);
    // The search starts at a random place and, if nothing follows, begins again at the top. If the
    // file has no such attribute left, the call changes nothing.
    qsizetype q = b.indexOf(text ? " text=\"" : "=\"", Pick(rng, b.size()));
    if (q < 0) q = b.indexOf(text ? " text=\"" : "=\"");
    if (q < 0) return;
    // Moves q from the space before `text` to the "=", so that both searches leave q on the same
    // character and the first character of the value is at q + 2.
    if (text) q += 5;
    const qsizetype e = b.indexOf('"', q + 2);
    const QByteArray t = XmlEscaped(tokens[Pick(rng, count)]);
    const int repeat = Pick(rng, 6) == 0 ? 1 + Pick(rng, 3000) : 1;
    // Any place in the value can be hit, including just before the closing quote. For a="xy", q is
    // 1 and e is 5, so the token goes in at 3, 4 or 5. If no closing quote follows, e is -1, Pick
    // gets a negative count and the token goes in at q + 2.
    b.insert(q + 2 + Pick(rng, static_cast<int>(e - q - 1)), t.repeated(repeat));
    return;
  }
  if (b.isEmpty() || Pick(rng, 3) == 0) return MutateBytes(b, rng);
  switch (Pick(rng, 5)) {
    case 0:
    case 1: {  // a token put in
      const QByteArray t(tokens[Pick(rng, count)]);
      // The size + 1 lets the token also land after the last byte.
      b.insert(Pick(rng, b.size() + 1), t.repeated(Pick(rng, 8) == 0 ? 1 + Pick(rng, 400) : 1));
      break;
    }
    case 2: {  // a quoted attribute value replaced
      const qsizetype q = b.indexOf('"', Pick(rng, b.size()));
      const qsizetype e = q < 0 ? -1 : b.indexOf('"', q + 1);
      // The test also covers missing quotes, where e is -1. The first quote found may be a closing
      // one: in a="1" b="2", starting from the quote after 1, the text replaced is the part
      // between the two attributes.
      if (e > q) b.replace(q + 1, e - q - 1, QByteArray(tokens[Pick(rng, count)]));
      break;
    }
    case 3: {  // a line doubled or dropped
      // Without an earlier newline lastIndexOf gives -1, so s becomes 0, the start of the first
      // line.
      const qsizetype s = b.lastIndexOf('\n', Pick(rng, b.size())) + 1;
      qsizetype e = b.indexOf('\n', s);
      if (e < 0) e = b.size();
      // The length e - s + 1 takes the newline along, so copies stay on lines of their own. The
      // last line may have none, and mid() and remove() then stop at the end.
      if (Pick(rng, 2)) b.insert(s, b.mid(s, e - s + 1).repeated(1 + Pick(rng, 50)));
      else b.remove(s, e - s + 1);
      break;
    }
    default: {  // two lines swapped
      const qsizetype a = b.lastIndexOf('\n', Pick(rng, b.size())) + 1;
      qsizetype ae = b.indexOf('\n', a);
      if (ae < 0) ae = b.size();
      // The line is taken without its newline. It leaves an empty line behind and is joined to the
      // front of the line where it lands.
      const QByteArray line = b.mid(a, ae - a);
      b.remove(a, ae - a);
      b.insert(b.lastIndexOf('\n', Pick(rng, b.size())) + 1, line);
      break;
    }
  }
}

// Runs in the child: load, save and load again, then Prepare with data. A refusal by the first
// load or by Prepare returns 0 and is no finding; only a failed reload returns 3, the code that
// Record counts as a failed check.
int RunTemplate(const QByteArray& bytes) {
  TRptTemplate t;
  QString error;
  if (!t.LoadFromBytes(bytes, &error)) {
    if (qEnvironmentVariableIsSet("LEDGER_FUZZ_VERBOSE")) std::fprintf(stderr, "load: %s\n", qPrintable(error));
    return 0;
  }
  // What loaded must load again from its own save (a saved template that cannot be opened is lost).
  TRptTemplate again;
  if (!again.LoadFromBytes(t.SaveToBytes(), &error)) {
    std::fprintf(stderr, "saved template does not reload: %s\n", qPrintable(error));
    return 3;
  }
  TRptEngine engine;
  FillDocumentData(engine, 40, 2);
  // Bands may name datasets that the fixture does not supply, so each missing name gets a small
  // source of three rows. Bands that share a name share the source.
  for (int i = 0; i < t.BandCount(); ++i) {
    const QString ds = t.Band(i).DataSet();
    if (!ds.isEmpty() && !engine.DataSets().Find(ds)) {
      auto src = std::make_shared<TMemoryDataSource>(QStringList{u"名称"_s, u"金额"_s});
      for (int r = 0; r < 3; ++r) src->AppendRow({u"行%1"_s.arg(r), QVariant::fromValue(Decimal::FromRaw(r * 10000))});
      engine.DataSets().Add(ds, src);
    }
  }
  const bool ok = engine.Prepare(t, &error);
  if (!ok && qEnvironmentVariableIsSet("LEDGER_FUZZ_VERBOSE")) std::fprintf(stderr, "prepare: %s\n", qPrintable(error));
  return ok ? kAccepted : 0;
}

// ---- layouts and ini ----

const char* const kIniTokens[] = {"[",
                                  "]",
                                  "=",
                                  "\n",
                                  "\r\n",
                                  "\r",
                                  ";",
                                  "[ColSortConfig]\n",
                                  "[DJBH]\n",
                                  "fLk=",
                                  "xh=",
                                  "fDqfs=",
                                  "LockedColCount=",
                                  "SortFields=",
                                  "SortValues=",
                                  "LastSortField=",
                                  "LastSortType=",
                                  "fXianShiFangShi=",
                                  "-1",
                                  "99999999999",
                                  "-2147483648",
                                  "2147483647",
                                  "asc",
                                  "desc",
                                  ",",
                                  "\xEF\xBB\xBF",
                                  "\xFF\xFE",
                                  "\xC3",
                                  "\xE4\xB8",
                                  "\x80",
                                  "\xA1\xA1",
                                  "\x00",
                                  " ",
                                  "\t",
                                  "%",
                                  "\\"};

QByteArray LayoutSeed() {
  TCols_zv cols;
  DefColsXiaoSouDanZb(cols);
  // The two lists run in parallel: DJBH is sorted asc, YWRQ desc.
  cols.SortFields = {u"DJBH"_s, u"YWRQ"_s};
  cols.SortValues = {u"asc"_s, u"desc"_s};
  cols.SortType = MuiltFieldSort;
  cols.SetSuoDinLieSu(2);
  return cols.LayoutText().toUtf8();
}

// RunIni writes into [XsdGlSname] and erases [Empty], so keep both sections here when changing the
// seed.
QByteArray IniSeed() {
  return QByteArrayLiteral(
      "[fRecordInAPage]\nXsdGlSname=50\n\n; comment\n[XsdGlSname]\nchkAfterSaveAdd=1\nIsShowModal=0\n"
      "[参数]\n公司名称=甲公司 O'Neil\n路径=C:\\账套\\1\n[Empty]\n");
}

// There is no refusal here: a layout either passes, with kAccepted, or fails the read-back check.
int RunLayout(const QByteArray& bytes) {
  TCols_zv cols;
  DefColsXiaoSouDanZb(cols);
  // fromUtf8 replaces invalid sequences, so mutated bytes that are not UTF-8 still arrive as text.
  cols.SetFromText(QString::fromUtf8(bytes));
  // Reading its own text back changes nothing.
  TCols_zv again;
  // The second object starts from the same default columns, since SetFromText is applied on top of
  // them; other defaults could make the two texts differ for no fault of the parser.
  DefColsXiaoSouDanZb(again);
  again.SetFromText(cols.LayoutText());
  if (again.LayoutText() != cols.LayoutText()) {
    std::fprintf(stderr, "layout text does not read back the same\n");
    return 3;
  }
  (void)cols.GetSql();
  // back() needs at least one column.
  if (!cols.ColInfos.empty()) (void)cols.SetSort(cols.ColInfos.back().DbZdm);
  DataGrid grid;
  // Takes the columns to a grid and back again. The result is not compared; the two calls only
  // have to survive the mutated values.
  FillDbgrdCol(cols, &grid);
  SetColSortandWidthFromDbGrd(cols, &grid);
  return kAccepted;
}

int RunIni(const QString& file) {
  IniFile ini(file);
  for (const QString& s : ini.Sections())
    for (const QString& k : ini.Keys(s)) {
      (void)ini.ReadInteger(s, k, 0);
      (void)ini.ReadBool(s, k, false);
    }
  // The comparison is between two texts the class wrote itself, not with the file: mutated input
  // need not be in the form that ToText produces, but that form must be stable.
  const QString text = ini.ToText();
  if (IniFile::FromText(text).ToText() != text) {
    std::fprintf(stderr, "ini text does not read back the same\n");
    return 3;
  }
  // A raw line break would split the entry into two lines, so the value is expected back with a
  // space in its place: "v\nalue" reads as "v alue".
  ini.WriteString(u"XsdGlSname"_s, u"key"_s, u"v\nalue"_s);
  ini.EraseSection(u"Empty"_s);
  const IniFile after = IniFile::FromText(ini.ToText());
  if (after.ReadString(u"XsdGlSname"_s, u"key"_s, {}) != u"v alue"_s) {
    std::fprintf(stderr, "a written value does not read back\n");
    return 3;
  }
  (void)IniReadStrArr(u"key"_s, u"XsdGlSname"_s, file, {});
  // Save overwrites the work file, but the parent holds the mutated bytes in memory and keeps
  // those for a finding. A failed save returns 4, which Record counts as a crash.
  return ini.Save() ? kAccepted : 4;
}

// ---- the campaign ----

struct Options {
  int iterations = 1000;
  // Together with the iteration number this fixes the random sequence of an iteration.
  uint64_t seed = 1;
  // Seconds for one child, not for the campaign. It goes to alarm(), where 0 sets no limit.
  int timeout = 20;
  QString out;
  QString xlsSeeds;
};

struct Tally {
  // Runs that were refused are only in `runs`; the other counters do not add up to it.
  int runs = 0, accepted = 0, crashes = 0, hangs = 0, failedChecks = 0;
  double slowest = 0;  // seconds of the slowest child
  // Iteration number of the slowest child, -1 while none has run.
  int slowestAt = -1;
};

// Runs `child` in a forked process limited to `timeout` seconds; 0 when it ended normally.
int RunChild(const std::function<int()>& child, int timeout) {
  // Output still in the buffers would be copied into the child by fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // The default action of SIGALRM ends the process, so the child needs no handler and the parent
    // recognizes the limit by the signal.
    alarm(static_cast<unsigned>(timeout));
    // _Exit skips the exit handlers and static destructors that the child inherited from the
    // parent. It does not flush stdio either, so messages from a child belong on stderr.
    std::_Exit(child());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Signals become negative, which no exit status can be: -2 for the time limit, -1 for any other
  // signal. Otherwise the child's own code is returned, 0 for a refused input and kAccepted for
  // one read in full.
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? -2 : -1;
  return WEXITSTATUS(status);
}

// Sorts the result of RunChild into the tally and writes the input to the output directory if it
// is a finding.
void Record(Tally& t, int rc, const QString& kind, int i, const QByteArray& input, const Options& o, const char* ext,
            std::chrono::steady_clock::time_point started) {
  ++t.runs;
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (secs > t.slowest) {
    t.slowest = secs;
    t.slowestAt = i;
  }
  if (rc == kAccepted) ++t.accepted;
  if (rc == 0 || rc == kAccepted) return;
  // Codes not named here count as crashes, including an exit status set by a sanitizer. A new
  // check in a Run function must therefore return 3 to be counted as a check.
  const char* what = rc == -2 ? "hang" : rc == 3 ? "check" : "crash";
  if (rc == -2) ++t.hangs;
  else if (rc == 3) ++t.failedChecks;
  else ++t.crashes;
  // The first call fills %1 to %3 together, the next two fill %4 and %5, for example
  // <out>/xls-crash-17.xls.
  const QString name =
      u"%1/%2-%3-%4.%5"_s.arg(o.out, kind, QString::fromLatin1(what)).arg(i).arg(QString::fromLatin1(ext));
  WriteBytes(name, input);
  std::fprintf(stderr, "finding: %s (exit %d) kept as %s\n", what, rc, qPrintable(name));
}

Tally Campaign(const QString& kind, const Options& o, const QString& work) {
  Tally t;
  const auto start = std::chrono::steady_clock::now();
  if (kind == u"xls" || kind == u"xls-direct") {
    const bool direct = kind == u"xls-direct";
    const std::vector<XlsSeed> seeds = XlsSeeds(o.xlsSeeds);
    const QString file = work + u"/m.xls"_s;
    for (int i = 0; i < o.iterations; ++i) {
      // Each iteration has its own generator, so its input does not depend on the ones before it.
      // Seed 1 gives iteration 5 the value 1000008. To repeat finding 17, use the same seed and
      // seed files and at least 18 iterations.
      Rng rng(o.seed * 1000003 + static_cast<uint64_t>(i));
      const XlsSeed& seed = seeds[Pick(rng, seeds.size())];
      // Works on a copy, so the seed stays unchanged for later iterations.
      QByteArray stream = seed.stream;
      for (int n = 1 + Pick(rng, 3); n > 0; --n) MutateStream(stream, rng);
      // A stream that cannot be packed is not counted as a run, so the printed runs can be fewer
      // than the iterations asked for.
      if (!WriteWorkbookCompound(file, seed.name, stream)) continue;
      // Read back from disk, so that what is kept for a finding is the whole compound file the
      // child opens and not just the stream.
      QByteArray bytes = ReadBytes(file);
      // One time in eight the container is damaged as well, after the stream inside it has already
      // been mutated.
      if (Pick(rng, 8) == 0) {  // the compound file itself
        MutateBytes(bytes, rng);
        WriteBytes(file, bytes);
      }
      const auto started = std::chrono::steady_clock::now();
      const int rc = RunChild([&] { return direct ? RunFreeXlDirect(file) : RunXls(file); }, o.timeout);
      Record(t, rc, kind, i, bytes, o, "xls", started);
    }
  } else if (kind == u"template") {
    const std::vector<QByteArray> seeds = TemplateSeeds();
    for (int i = 0; i < o.iterations; ++i) {
      Rng rng(o.seed * 1000003 + static_cast<uint64_t>(i));
      QByteArray b = seeds[Pick(rng, seeds.size())];
      for (int n = 1 + Pick(rng, 4); n > 0; --n) MutateText(b, rng, kTemplateTokens, std::size(kTemplateTokens), true);
      const auto started = std::chrono::steady_clock::now();
      // The child reads `b` from its own copy of the memory, so templates need no work file.
      const int rc = RunChild([&] { return RunTemplate(b); }, o.timeout);
      Record(t, rc, kind, i, b, o, "fr3", started);
    }
  } else {
    const bool layout = kind == u"layout";
    const QByteArray seed = layout ? LayoutSeed() : IniSeed();
    const QString file = work + u"/m.ini"_s;
    for (int i = 0; i < o.iterations; ++i) {
      Rng rng(o.seed * 1000003 + static_cast<uint64_t>(i));
      QByteArray b = seed;
      for (int n = 1 + Pick(rng, 4); n > 0; --n) MutateText(b, rng, kIniTokens, std::size(kIniTokens));
      WriteBytes(file, b);
      const auto started = std::chrono::steady_clock::now();
      const int rc = RunChild([&] { return layout ? RunLayout(b) : RunIni(file); }, o.timeout);
      Record(t, rc, kind, i, b, o, layout ? "db" : "ini", started);
    }
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%-10s %6d runs  %5d read in full  %d crashes  %d hangs  %d failed checks  (%.1f s; slowest run %.2f s, #%d)\n",
      qPrintable(kind), t.runs, t.accepted, t.crashes, t.hangs, t.failedChecks, secs, t.slowest, t.slowestAt);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before QApplication is constructed, since that is when the platform plugin is
  // chosen. It lets the grid and the text measuring work without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  Options o;
  QStringList kinds;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Moves i on to the option's value, so the loop does not take the value for an argument. If
    // nothing follows, it returns an empty string, which the number conversions turn into 0.
    auto next = [&] { return i + 1 < args.size() ? args[++i] : QString(); };
    if (a == u"--iterations") o.iterations = next().toInt();
    else if (a == u"--seed") o.seed = next().toULongLong();
    else if (a == u"--timeout") o.timeout = next().toInt();
    else if (a == u"--out") o.out = next();
    else if (a == u"--xls-seeds") o.xlsSeeds = next();
    else if (a == u"all") kinds << u"xls"_s << u"template"_s << u"layout"_s << u"ini"_s;
    else if (a == u"xls" || a == u"xls-direct" || a == u"template" || a == u"layout" || a == u"ini") kinds << a;
    else {
      std::fprintf(stderr,
                   "usage: ledger_fuzz <xls|xls-direct|template|layout|ini|all> [--iterations N] [--seed S] "
                   "[--timeout SEC] [--out DIR] [--xls-seeds DIR]\n");
      return 2;
    }
  }
  if (kinds.isEmpty()) kinds << u"all"_s;
  // Holds the work file that each iteration overwrites; it is removed when main returns.
  QTemporaryDir work;
  if (o.out.isEmpty()) o.out = work.path();
  QDir().mkpath(o.out);
  // Text measuring and the font database are set up once, before the children are forked.
  (void)RptMeasureTextHeight(u"字"_s, TRptFont{}, 10, true);
  int findings = 0;
  for (const QString& k : kinds) {
    const Tally t = Campaign(k, o, work.path());
    findings += t.crashes + t.hangs + t.failedChecks;
  }
  // Any finding in any campaign makes the exit code 1, which CTest takes as a failure; 2 is kept
  // for wrong arguments.
  return findings == 0 ? 0 : 1;
}
