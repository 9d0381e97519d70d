/*
 * Drives XlsReader with fixture workbooks, with workbooks from our own writer and with record
 * streams put together by hand. The first tests pin what is read: sheets, field names, typed cells
 * and formula results. The others pin refusal: bytes of a sound stream are changed, the stream is
 * wrapped in a compound file again, and opening it must fail with the right error and reason.
 * WorkbookStreamDamage and ScanWorkbookStream are also called directly on streams, without a file.
 */
#include "core/xls/xlsreader.h"
#include "core/xls/workbookstream.h"
#include "core/xls/xlswriter.h"
#include "support/temproot.h"
#include "xlstestutil.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
Decimal D(const char* s) { return *Decimal::Parse(QString::fromUtf8(s)); }

// xlwt_types.xls: written by xlwt (make_xlwt_fixtures.py).
TEST(XlsReader, ReadsTypedCellsAndFieldNamesOfAnXlwtWorkbook) {
  // Value counts rows from the first one below the header, while Cell counts from the top of the
  // sheet.
  XlsReader r;
  ASSERT_TRUE(r.Open(FixturePath(u"xlwt_types.xls"_s))) << r.ErrorText().toStdString();
  EXPECT_EQ(r.Error(), XlsReadError::None);
  EXPECT_EQ(r.SheetNames(), QStringList({U("商品资料"), U("往来单位"), U("空表")}));
  EXPECT_EQ(r.CurrentSheet(), 0);
  // Blank header -> F + column number; a repeated one made unique.
  EXPECT_EQ(r.FieldNames(), QStringList({U("名称"), U("规格"), U("单价"), U("数量"), U("日期"), U("时间"), U("电话"),
                                         U("F8"), U("名称_2"), U("启用")}));
  // The formatted empty cell further down is no row of data.
  EXPECT_EQ(r.DataRowCount(), 3);
  EXPECT_EQ(r.FieldIndex(U("电话")), 6);
  // Names are found without regard to case, including the generated F8.
  EXPECT_EQ(r.FieldIndex(U("f8")), 7);
  EXPECT_EQ(r.FieldIndex(U("没有")), -1);

  struct Case {
    int row;
    const char* field;
    XlsValueType type;
    const char* text;
  };
  // Numbers print in plain digits at either extreme, as 1000000000000000 and 0.000125 show. The
  // phone number 13912345678 does not fit 32 bits and comes as Number, where 3 is an Integer. The
  // text "2024-3-1" stays Text and is not turned into a date by the reader.
  const Case cases[] = {
      {0, "名称", XlsValueType::Text, "联想笔记本电脑"},
      {0, "单价", XlsValueType::Number, "-1234.5678"},
      {0, "数量", XlsValueType::Integer, "3"},
      {0, "日期", XlsValueType::Date, "2024-02-29"},
      {0, "时间", XlsValueType::DateTime, "2023-12-31 23:59:58"},
      {0, "电话", XlsValueType::Number, "13912345678"},
      {0, "启用", XlsValueType::Boolean, "TRUE"},
      {0, "名称_2", XlsValueType::Text, "重复"},
      {1, "名称", XlsValueType::Text, "O'Brien's 茶杯"},
      {1, "单价", XlsValueType::Number, "0.1"},
      {1, "数量", XlsValueType::Integer, "-7"},
      {1, "时间", XlsValueType::DateTime, "2000-01-01 00:00:01"},
      {1, "电话", XlsValueType::Number, "862161234567"},
      {1, "F8", XlsValueType::Empty, ""},
      {1, "启用", XlsValueType::Boolean, "FALSE"},
      {2, "规格", XlsValueType::Text, "6222020200012345678"},
      {2, "单价", XlsValueType::Number, "1000000000000000"},
      {2, "日期", XlsValueType::Text, "2024-3-1"},
      {2, "电话", XlsValueType::Number, "0.000125"},
      {2, "启用", XlsValueType::Empty, ""},
      {3, "名称", XlsValueType::Empty, ""},  // past the last row
  };
  for (const auto& c : cases) {
    const XlsValue v = r.Value(c.row, U(c.field));
    EXPECT_EQ(v.type, c.type) << c.row << " " << c.field;
    EXPECT_EQ(v.AsText(), U(c.text)) << c.row << " " << c.field;
  }
  EXPECT_EQ(r.Value(0, U("单价")).AsDecimal(), D("-1234.5678"));
  // 0.000125 is 1.25 units of 0.0001, so one unit remains.
  EXPECT_EQ(r.Value(2, U("电话")).AsDecimal(), D("0.0001"));  // four decimals, half to even
  // The cell is Text, yet AsDateTime still reads it, with a one-digit month and day and midnight
  // as the time.
  EXPECT_EQ(r.Value(2, U("日期")).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  // A column past the last one gives an empty value, not an error.
  EXPECT_EQ(r.Value(0, 99).type, XlsValueType::Empty);
  EXPECT_TRUE(r.Value(-1, 0).IsEmpty());  // not the header

  ASSERT_TRUE(r.SelectSheet(U("往来单位")));
  EXPECT_EQ(r.FieldNames(), QStringList({U("单位名称"), U("期初应收")}));
  EXPECT_EQ(r.DataRowCount(), 1200);
  for (int row = 0; row < 1200; ++row) {
    // The number is padded to four digits, so row 0 holds 单位0001.
    ASSERT_EQ(r.Value(row, 0).text, u"单位%1"_s.arg(row + 1, 4, 10, QChar(u'0')));
    // Raw units are 0.0001, so the expected amount starts at -598.75 in row 0 and grows by 1.25 a
    // row, passing zero at row 479. This covers negative, zero and positive values.
    ASSERT_EQ(r.Value(row, U("期初应收")).AsDecimal(), Decimal::FromRaw((row + 1) * 12500 - 6000000)) << row;
  }

  // A sheet without a header row: no fields, no rows.
  ASSERT_TRUE(r.SelectSheet(2));
  EXPECT_TRUE(r.FieldNames().isEmpty());
  EXPECT_EQ(r.DataRowCount(), 0);
  EXPECT_EQ(r.RowCount(), 0);
  EXPECT_TRUE(r.Value(0, 0).IsEmpty());

  EXPECT_TRUE(r.SelectSheet(U("商品资料")));
  // A failed selection, by index or by name, leaves the current sheet as it was, which the last
  // check confirms.
  EXPECT_FALSE(r.SelectSheet(3));
  EXPECT_FALSE(r.SelectSheet(U("没有这个表")));
  EXPECT_EQ(r.CurrentSheet(), 0);
}

// formulas.xls: written by LibreOffice (make_lo_fixtures.py), which stores formula results.
TEST(XlsReader, FormulaCellsGiveTheirStoredResults) {
  XlsReader r;
  ASSERT_TRUE(r.Open(FixturePath(u"formulas.xls"_s))) << r.ErrorText().toStdString();
  EXPECT_EQ(r.FieldNames(), QStringList({U("名称"), U("单价"), U("数量"), U("金额"), U("说明"), U("大于十"), U("错误"),
                                         U("日期"), U("空串"), U("长文本")}));
  EXPECT_EQ(r.DataRowCount(), 3);
  struct Case {
    int row;
    const char* field;
    XlsValueType type;
    const char* text;
  };
  // A formula that returns an empty string is Text with no characters, and differs from a cell
  // that is Empty. The error column mixes two errors with a valid 4.5, so the type is decided cell
  // by cell.
  const Case cases[] = {
      {0, "金额", XlsValueType::Number, "37.5"},     {1, "单价", XlsValueType::Number, "3.33"},  // =ROUND(10/3;2)
      {1, "金额", XlsValueType::Number, "6.66"},     {2, "金额", XlsValueType::Number, "-3"},
      {0, "说明", XlsValueType::Text, "茶杯×3"},     {1, "说明", XlsValueType::Text, "O'Brien×2"},
      {0, "大于十", XlsValueType::Boolean, "TRUE"},  {2, "大于十", XlsValueType::Boolean, "FALSE"},
      {0, "错误", XlsValueType::Error, ""},          {1, "错误", XlsValueType::Error, ""},
      {2, "错误", XlsValueType::Number, "4.5"},      {0, "日期", XlsValueType::Date, "2024-03-01"},
      {2, "日期", XlsValueType::Date, "2024-03-03"}, {0, "空串", XlsValueType::Text, ""},
      {1, "长文本", XlsValueType::Empty, ""},
  };
  for (const auto& c : cases) {
    const XlsValue v = r.Value(c.row, U(c.field));
    EXPECT_EQ(v.type, c.type) << c.row << " " << c.field;
    EXPECT_EQ(v.AsText(), U(c.text)) << c.row << " " << c.field;
  }
  // An error value keeps its code in the text field, while AsText gives nothing, so the code
  // cannot slip into imported data as ordinary text.
  EXPECT_EQ(r.Value(0, U("错误")).text, u"#DIV/0!"_s);
  EXPECT_EQ(r.Value(1, U("错误")).text, u"#N/A"_s);
  // No value instead of zero, so a failed formula is not taken for an amount.
  EXPECT_EQ(r.Value(0, U("错误")).AsDecimal(), std::nullopt);
  EXPECT_EQ(r.Value(1, U("单价")).AsDecimal(), D("3.33"));
  EXPECT_EQ(r.Value(1, U("金额")).AsDecimal(), D("6.66"));
  // A string result longer than one record continues in CONTINUE records.
  EXPECT_EQ(r.Value(0, U("长文本")).text, QString(5000, u'长'));
  // Ordinary cells next to them come from FreeXL as before.
  EXPECT_EQ(r.Value(1, U("名称")).text, U("O'Brien"));
  EXPECT_EQ(r.Value(2, U("数量")).AsInteger(), 4);
}

TEST(XlsReader, TellsMissingProtectedAndInvalidFilesApart) {
  QTemporaryDir dir;
  const QString text = dir.filePath(u"notes.xls"_s);
  WriteFileBytes(text, QByteArrayLiteral("名称,单价\n茶杯,1\n"));
  const QString empty = dir.filePath(u"empty.xls"_s);
  WriteFileBytes(empty, QByteArray());
  // A compound document, but without a workbook in it.
  const QString foreign = dir.filePath(u"foreign.xls"_s);
  ASSERT_TRUE(WriteCompoundFile(foreign, "WordDocument", QByteArray(5000, 'x')));
  // A workbook stream that is not BIFF.
  const QString garbage = dir.filePath(u"garbage.xls"_s);
  ASSERT_TRUE(WriteCompoundFile(garbage, "Workbook", QByteArray(5000, '\x07')));

  struct Case {
    QString path;
    XlsReadError error;
  };
  // An empty path counts as a missing file, but a directory exists and is therefore Invalid. The
  // protected workbook has its own error, so the caller can tell the user about the password.
  const Case cases[] = {
      {dir.filePath(u"missing.xls"_s), XlsReadError::FileNotFound},
      {QString(), XlsReadError::FileNotFound},
      {FixturePath(u"password.xls"_s), XlsReadError::PasswordProtected},
      {text, XlsReadError::Invalid},
      {empty, XlsReadError::Invalid},
      {foreign, XlsReadError::Invalid},
      {garbage, XlsReadError::Invalid},
      // A cell text FreeXL cannot read safely.
      {FixturePath(u"xlwt_long_text.xls"_s), XlsReadError::Invalid},
      {dir.path(), XlsReadError::Invalid},
  };
  for (const auto& c : cases) {
    XlsReader r;
    EXPECT_FALSE(r.Open(c.path)) << c.path.toStdString();
    EXPECT_EQ(r.Error(), c.error) << c.path.toStdString();
    EXPECT_FALSE(r.IsOpen());
    // The message starts with the path, so it says which file failed.
    EXPECT_TRUE(r.ErrorText().startsWith(c.path)) << r.ErrorText().toStdString();
    EXPECT_TRUE(r.SheetNames().isEmpty());
    // The accessors stay usable after a failed open and give empty results.
    EXPECT_TRUE(r.Cell(0, 0).IsEmpty());
  }
  // A failed open forgets the workbook that was open before.
  XlsReader r;
  // Uses one reader for both opens, so anything kept from the first workbook would show.
  ASSERT_TRUE(r.Open(FixturePath(u"formulas.xls"_s)));
  EXPECT_FALSE(r.Open(text));
  EXPECT_TRUE(r.FieldNames().isEmpty());
  EXPECT_EQ(r.DataRowCount(), 0);
}

// Cut and damaged copies of real workbooks: a clear error or readable cells, never a crash.
TEST(XlsReader, TruncatedAndDamagedFilesDoNotCrash) {
  QTemporaryDir dir;
  for (const char* name : {"formulas.xls", "xlwt_types.xls"}) {
    const QByteArray whole = ReadFileBytes(FixturePath(QString::fromLatin1(name)));
    ASSERT_FALSE(whole.isEmpty());
    const QString cut = dir.filePath(u"cut.xls"_s);
    // Lengths from a few bytes up to one byte short of the whole file, with 511 and 512 on either
    // side of a full compound file header.
    for (qsizetype size :
         {qsizetype{8}, qsizetype{511}, qsizetype{512}, qsizetype{2000}, whole.size() / 2, whole.size() - 1}) {
      WriteFileBytes(cut, whole.left(size));
      XlsReader r;
      // A cut file may still open. In that case every cell of each sheet that can be selected is
      // read, so damage met only while reading is covered as well.
      if (r.Open(cut)) {
        for (int s = 0; s < r.SheetNames().size(); ++s) {
          if (!r.SelectSheet(s)) continue;
          for (int row = 0; row < r.RowCount(); ++row)
            for (int col = 0; col < r.ColumnCount(); ++col) (void)r.Cell(row, col).AsText();
        }
      } else {
        // When opening fails, the reason must be Invalid: the file is there and has no password.
        EXPECT_EQ(r.Error(), XlsReadError::Invalid) << name << " " << size;
      }
    }
  }
  // The stream pass on its own, over every prefix and with damaged bytes.
  const QByteArray stream = ReadWorkbookStream(FixturePath(u"formulas.xls"_s));
  ASSERT_GT(stream.size(), 4096);
  const XlsStreamScan full = ScanWorkbookStream(stream);
  ASSERT_EQ(full.sheets.size(), 1u);
  EXPECT_GE(full.sheets[0].cells.size(), 20u);
  // The results are thrown away; what counts is that scanning a stream cut at any of these lengths
  // returns.
  for (qsizetype size = 0; size < stream.size(); size += 97) (void)ScanWorkbookStream(stream.left(size));
  QByteArray damaged = stream;
  for (qsizetype i = 5; i < damaged.size(); i += 131) damaged[i] = static_cast<char>(0xFF);
  (void)ScanWorkbookStream(damaged);
}

TEST(XlsReader, DamagedSharedStringTableIsRefused) {
  const QByteArray stream = ReadWorkbookStream(FixturePath(u"xlwt_types.xls"_s));
  // Body offset of the SST record.
  qsizetype sst = -1;
  // Walks the records: two bytes of type, two bytes of body length, both low byte first, then the
  // body. The loop condition keeps the header reads inside the stream.
  for (qsizetype pos = 0; pos + 4 <= stream.size();) {
    // The casts to uint8_t matter because char may be signed, and a byte from 0x80 up would then
    // set the high bits of the result.
    const int type = static_cast<uint8_t>(stream[pos]) | static_cast<uint8_t>(stream[pos + 1]) << 8;
    const int size = static_cast<uint8_t>(stream[pos + 2]) | static_cast<uint8_t>(stream[pos + 3]) << 8;
    if (type == 0x00FC) {
      sst = pos + 4;
      break;
    }
    pos += 4 + size;
  }
  ASSERT_GT(sst, 0);
  QByteArray moreStrings = stream;  // announces more strings than the table holds
  // The count is stored low byte first from offset 4 of the body, so adding 1 to its second byte
  // announces 256 more strings.
  moreStrings[sst + 5] = static_cast<char>(static_cast<uint8_t>(moreStrings[sst + 5]) + 1);
  QByteArray narrowed = stream;  // a wide string's flag cleared: the rest of the table is misread (FreeXL crashed)
  // The offset belongs to this exact fixture. If the workbook is generated again, this check stops
  // the test before it damages some other byte.
  ASSERT_EQ(narrowed[sst + 5428], 1);
  narrowed[sst + 5428] = 0;
  QTemporaryDir dir;
  for (const QByteArray& damaged : {moreStrings, narrowed}) {
    const QString file = dir.filePath(u"sst.xls"_s);
    ASSERT_TRUE(WriteCompoundFile(file, "Workbook", damaged));
    XlsReader r;
    EXPECT_FALSE(r.Open(file));
    EXPECT_EQ(r.Error(), XlsReadError::Invalid);
    // The message must name the shared string table, so a refusal for another reason does not
    // pass.
    EXPECT_TRUE(r.ErrorText().contains(u"共享字符串表"_s)) << r.ErrorText().toStdString();
  }
}

// Offset of the header of the `nth` record of `type` in a stream (-1 when there is none).
qsizetype RecordAt(const QByteArray& stream, uint16_t type, int nth = 0) {
  for (qsizetype pos = 0; pos + 4 <= stream.size();) {
    const int t = static_cast<uint8_t>(stream[pos]) | static_cast<uint8_t>(stream[pos + 1]) << 8;
    const int size = static_cast<uint8_t>(stream[pos + 2]) | static_cast<uint8_t>(stream[pos + 3]) << 8;
    // The counter goes down only on records of the wanted type, because && skips the second part
    // for the others. With nth = 0 the first match is returned.
    if (t == type && nth-- == 0) return pos;
    pos += 4 + size;
  }
  return -1;
}
// Overwrites two existing bytes, low byte first as in the file; it does not make the array longer.
void Put16(QByteArray& b, qsizetype at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
void Put32(QByteArray& b, qsizetype at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// Lengths and counts FreeXL trusts, each made wrong in a stream our writer made: the file is refused
// as invalid with the reason, before FreeXL reads it (FreeXL read past its buffers on most of them).
TEST(XlsReader, RecordsWhoseLengthsOrCountsDoNotFitAreRefusedBeforeFreeXl) {
  // Holds 400 cells: one text, one decimal and 398 integers. The single text also means that the
  // shared string table has exactly one entry, which the index and count cases below depend on.
  XlsWorkbook book;
  XlsSheet& s = book.AddSheet(U("商品"));
  s.SetText(0, 0, u"a"_s);
  s.SetDecimal(1, 0, D("1.25"), 2);  // a FORMAT record of our own
  for (int r = 2; r < 400; ++r) s.SetInteger(r, 1, r);
  const QByteArray base = book.WorkbookStream();
  // The unchanged stream must pass, or the refusals below would prove nothing about the damage.
  ASSERT_TRUE(WorkbookStreamDamage(base).isEmpty()) << WorkbookStreamDamage(base).toStdString();
  // These are header offsets: the length field is at +2 and the body starts at +4. They hold for
  // every case, since each one works on its own copy of the stream.
  const qsizetype format = RecordAt(base, 0x041E), sheet = RecordAt(base, 0x0085), sst = RecordAt(base, 0x00FC);
  const qsizetype label = RecordAt(base, 0x00FD), dims = RecordAt(base, 0x0200), font = RecordAt(base, 0x0031);
  // RecordAt gives -1 for a missing record, and writing relative to that would hit unrelated
  // bytes.
  ASSERT_TRUE(format > 0 && sheet > 0 && sst > 0 && label > 0 && dims > 0 && font > 0);

  // Each case changes as little as possible to break one rule. The oversized record is 8225 bytes,
  // one above the limit of 8224, and the string index is set to 1 where 0 is the only valid one.
  // The case for the last record writes to the final two bytes, which are the length field of a
  // record without a body.
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
    const char* reason;
  } cases[] = {
      {"FORMAT length 0xFF07", [&](QByteArray& b) { Put16(b, format + 2, 0xFF07); }, "长度65287超过上限8224"},
      {"last record past the stream", [&](QByteArray& b) { Put16(b, b.size() - 2, 100); }, "超出数据流"},
      {"record over the BIFF8 maximum", [&](QByteArray& b) { Put16(b, font + 2, 8225); }, "超过上限"},
      {"format text past its record", [&](QByteArray& b) { Put16(b, format + 6, 200); }, "数字格式文本超出记录"},
      {"sheet name past its record", [&](QByteArray& b) { b[sheet + 4 + 6] = char(90); }, "工作表名称超出记录"},
      {"sheet entry not at a BOF", [&](QByteArray& b) { Put32(b, sheet + 4, 20); }, "不是BOF记录"},
      {"sheet entry far past the stream", [&](QByteArray& b) { Put32(b, sheet + 4, 0x7FFFFFFF); }, "不是BOF记录"},
      {"shared-string index past the table", [&](QByteArray& b) { Put32(b, label + 4 + 6, 1); }, "共享字符串索引"},
      {"shared-string count past its strings", [&](QByteArray& b) { Put32(b, sst + 8, 3); }, "共享字符串表"},
      // The only string "a" made zero-length: valid BIFF8, but FreeXL returns no workbook.
      {"zero-length shared string", [&](QByteArray& b) { Put16(b, sst + 12, 0); }, "空文本"},
      {"65536 x 256 declared for 400 cells",
       [&](QByteArray& b) {
         // 65536 * 256 makes 16,777,216 declared cells against the 400 that exist.
         Put32(b, dims + 8, 65536);
         Put16(b, dims + 14, 256);
       },
       "工作表声明65536行256列"},
      {"dimensions past the grid", [&](QByteArray& b) { Put16(b, dims + 14, 300); }, "工作表范围无效"},
      {"header cut at the end", [&](QByteArray& b) { b.append("\x01\x02", 2); }, "残缺的记录头"},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    // Starts again from the undamaged stream, so the damage does not add up from case to case.
    QByteArray stream = base;
    c.damage(stream);
    const QString file = dir.filePath(u"d.xls"_s);
    ASSERT_TRUE(WriteCompoundFile(file, "Workbook", stream));
    XlsReader r;
    EXPECT_FALSE(r.Open(file)) << c.what;
    EXPECT_EQ(r.Error(), XlsReadError::Invalid) << c.what;
    // Every case ends in the same error code, so only the reason shows that the intended check
    // refused the file.
    EXPECT_TRUE(r.ErrorText().contains(U(c.reason))) << c.what << ": " << r.ErrorText().toStdString();
  }
}

// The cell budget never refuses a large sheet whose records reach its declared area, however sparse
// inside; the same area declared for two corner cells is refused.
TEST(XlsReader, DeclaredDimensionsMustBeBackedByCellsPastTheBudget) {
  XlsWorkbook wide;
  XlsSheet& s = wide.AddSheet(u"W"_s);
  // Two cells in each of 4200 rows, in the first and last column: 8400 records for a declared area
  // of 1,075,200 cells.
  for (int r = 0; r < 4200; ++r) {
    s.SetInteger(r, 0, r);
    s.SetInteger(r, 255, r);
  }
  // Ties the test to the budget: if the constant grows past this area, the test fails here and
  // needs more rows.
  ASSERT_GT(int64_t{4200} * 256, kXlsUnbackedCellBudget);
  EXPECT_TRUE(WorkbookStreamDamage(wide.WorkbookStream()).isEmpty());
  XlsWorkbook corners;
  XlsSheet& c = corners.AddSheet(u"C"_s);
  c.SetInteger(0, 0, 1);
  // Row and column indexes count from 0, so this one cell stretches the declared area to 4200 rows
  // and 256 columns.
  c.SetInteger(4199, 255, 1);
  EXPECT_TRUE(WorkbookStreamDamage(corners.WorkbookStream()).contains(U("工作表声明4200行256列")));
  // Under the budget the declared area is not questioned.
  XlsWorkbook small;
  // One cell that declares 1000 * 256 = 256,000 cells, which is within the budget.
  small.AddSheet(u"S"_s).SetInteger(999, 255, 1);
  EXPECT_TRUE(WorkbookStreamDamage(small.WorkbookStream()).isEmpty());
}

// A BIFF5 workbook ("Book" stream, byte strings, 2080-byte records) goes through the same checks.
TEST(XlsReader, Biff5WorkbooksAreCheckedAndRead) {
  // Appends one record: type, body length, body. The length is taken from the body, so a record
  // made here always fits; wrong lengths have to come from inside the body.
  auto rec = [](QByteArray& out, uint16_t type, const QByteArray& body) {
    QByteArray head(4, '\0');
    Put16(head, 0, type);
    Put16(head, 2, static_cast<uint16_t>(body.size()));
    out += head + body;
  };
  auto u16 = [](int v) {
    QByteArray b(2, '\0');
    Put16(b, 0, static_cast<uint16_t>(v));
    return b;
  };
  // Builds the whole stream around the given label record: the globals with one sheet entry, then
  // the sheet with a fixed cell "ab" and the label under test.
  auto build = [&](const QByteArray& label) {
    QByteArray s;
    rec(s, 0x0809, u16(0x0500) + u16(0x0005) + u16(0) + u16(0));
    rec(s, 0x0042, u16(1252));
    // Remembers the sheet entry, because the position it must hold is known only after the globals
    // are complete.
    const qsizetype entry = s.size();
    // The explicit length 3 is needed, since the literal contains zero bytes and would otherwise
    // end at the first one. Its last byte is the length of the name "S1".
    rec(s, 0x0085, QByteArray(4, '\0') + QByteArray("\x00\x00\x02", 3) + "S1");
    rec(s, 0x000A, {});
    // Fills in the position of the sheet's BOF record, which is the next one appended.
    Put32(s, entry + 4, static_cast<uint32_t>(s.size()));
    rec(s, 0x0809, u16(0x0500) + u16(0x0010) + u16(0) + u16(0));
    // The upper bounds are exclusive: rows 0 to 1 and columns 0 to 1, enough for the cells at (0,
    // 0) and (1, 1).
    rec(s, 0x0200, u16(0) + u16(2) + u16(0) + u16(2) + u16(0));
    rec(s, 0x0204, u16(0) + u16(0) + u16(15) + u16(2) + "ab");
    rec(s, 0x0204, label);
    rec(s, 0x000A, {});
    return s;
  };
  QTemporaryDir dir;
  const QString file = dir.filePath(u"b5.xls"_s);
  ASSERT_TRUE(WriteWorkbookCompound(file, "Book", build(u16(1) + u16(1) + u16(15) + u16(3) + "xyz")));
  XlsReader r;
  ASSERT_TRUE(r.Open(file)) << r.ErrorText().toStdString();
  EXPECT_EQ(r.SheetNames(), QStringList{u"S1"_s});
  EXPECT_EQ(r.Cell(0, 0).text, u"ab"_s);
  EXPECT_EQ(r.Cell(1, 1).text, u"xyz"_s);

  // The first label announces 200 characters but carries 3. The second is consistent in itself,
  // 2100 characters announced and present, but its body of 2108 bytes is over the BIFF5 limit of
  // 2080.
  const struct {
    QByteArray label;
    const char* reason;
  } cases[] = {
      {u16(1) + u16(1) + u16(15) + u16(200) + "xyz", "单元格文本超出记录"},
      {u16(1) + u16(1) + u16(15) + u16(2100) + QByteArray(2100, 'x'), "超过上限2080"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteWorkbookCompound(file, "Book", build(c.label)));
    EXPECT_FALSE(r.Open(file));
    EXPECT_TRUE(r.ErrorText().contains(U(c.reason))) << r.ErrorText().toStdString();
  }
}

TEST(XlsReader, WorkbookWithoutSheetsOpensWithAnEmptySheetList) {
  // Our writer's globals with no sheet at all.
  QTemporaryDir dir;
  XlsWorkbook book;
  book.AddSheet(u"S"_s);
  QByteArray stream = book.WorkbookStream();
  // Drop the BOUNDSHEET record: the globals then announce no sheet.
  const QByteArray marker = QByteArray::fromHex("8500");
  const qsizetype at = stream.indexOf(marker);
  ASSERT_GT(at, 0);
  const int len = static_cast<uint8_t>(stream[at + 2]) | static_cast<uint8_t>(stream[at + 3]) << 8;
  // Takes out the header together with the body, so the next record follows directly and the
  // stream can still be walked.
  stream.remove(at, 4 + len);
  const QString file = dir.filePath(u"nosheet.xls"_s);
  ASSERT_TRUE(WriteCompoundFile(file, "Workbook", stream));
  XlsReader r;
  // Both outcomes pass: an opened workbook must show no sheets and no fields, and a refused one
  // must report Invalid.
  if (r.Open(file)) {
    EXPECT_TRUE(r.SheetNames().isEmpty());
    EXPECT_FALSE(r.SelectSheet(0));
    EXPECT_TRUE(r.FieldNames().isEmpty());
  } else {
    EXPECT_EQ(r.Error(), XlsReadError::Invalid);
  }
}

TEST(XlsReader, OverlappingSheetEntriesAreScannedInBoundedTime) {
  // A crafted stream: 20,000 sheet entries all naming one sheet of 50,000 formula records that never
  // ends. Rescanning it for every entry would take minutes.
  auto rec = [](QByteArray& out, uint16_t type, const QByteArray& body) {
    // Type and length are written low byte first, one byte at a time.
    out.append(static_cast<char>(type & 0xFF)).append(static_cast<char>(type >> 8));
    out.append(static_cast<char>(body.size() & 0xFF)).append(static_cast<char>(body.size() >> 8));
    out.append(body);
  };
  const int entries = 20000;
  QByteArray head;
  rec(head, 0x0809, QByteArray("\x00\x06\x05\x00\x00\x00\x00\x00", 8));
  // A 4-byte header and a 9-byte body: eight fixed bytes and a name of one character.
  const int entrySize = 4 + 8 + 1;
  // Position just after the globals: what is written so far, all the entries, and the closing
  // record, which is a bare 4-byte header.
  const int sheetAt = head.size() + entries * entrySize + 4;
  QByteArray entry(9, '\0');
  // Writes the position into the first four bytes, low byte first. All the entries are copies, so
  // they point to the same sheet.
  for (int i = 0; i < 4; ++i) entry[i] = static_cast<char>((sheetAt >> (8 * i)) & 0xFF);
  entry[6] = 1;  // one-character name, 8-bit
  entry[8] = 'S';
  for (int i = 0; i < entries; ++i) rec(head, 0x0085, entry);
  rec(head, 0x000A, QByteArray());
  // The position was computed before the entries were written; if a record size changes, this
  // catches it before the scan runs on a wrong offset.
  ASSERT_EQ(head.size(), sheetAt);
  rec(head, 0x0809, QByteArray("\x00\x06\x10\x00\x00\x00\x00\x00", 8));
  QByteArray formula(20, '\0');  // row 0, col 0, result 1.0 as a double
  const double one = 1.0;
  // The result sits at offset 6 of the body, after row, column and format. The bytes are copied in
  // the machine's own order, which matches the file on little-endian hosts.
  std::memcpy(formula.data() + 6, &one, 8);
  // No closing record follows, so the scan has to stop at the end of the data. Reading these for
  // every entry would mean 20,000 * 50,000, a billion records.
  for (int i = 0; i < 50000; ++i) rec(head, 0x0006, formula);
  QElapsedTimer t;
  t.start();
  const XlsStreamScan scan = ScanWorkbookStream(head);
  // Milliseconds of wall-clock time.
  EXPECT_LT(t.elapsed(), 3000);
  // Entries that share a sheet still count one by one, so the list keeps its full length.
  ASSERT_EQ(scan.sheets.size(), static_cast<size_t>(entries));
  ASSERT_EQ(scan.sheets[0].cells.count(0), 1u);  // the first entry still got its result
}

}  // namespace
