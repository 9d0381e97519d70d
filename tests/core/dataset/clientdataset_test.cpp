/*
 * Exercises ClientDataSet through its public calls: cursor, typed fields, display formats,
 * locating, filtering, sorting, editing and opening. Most cases start from the five rows of Goods
 * and compare the ids that Ids collects by walking the current view, so filter and index results
 * are checked in the order a user would see. The last test runs the valuetext formatters over
 * picture tables taken from a support header.
 */
#include "core/dataset/clientdataset.h"

#include "core/dataset/valuetext.h"
#include "dataset_fixture.h"
#include "support/picturecases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Goods rows for cursor, locate, filter and sort cases.
DataPacket Goods() {
  DataPacket p;
  // The last argument makes id a required field; EditingRecords relies on Post refusing a record
  // without it.
  p.AddField(u"id"_s, FieldType::Integer, 0, 0, true);
  p.AddField(u"spmc"_s, FieldType::String, 40);
  p.AddField(u"lb"_s, FieldType::String, 10);
  p.AddField(u"dj"_s, FieldType::Decimal, 0, 4);
  p.AddField(u"rq"_s, FieldType::Date);
  // Records 1 and 3 tie on dj 3.5, and record 4 is NULL in lb, dj and rq. The expected orders and
  // matches below depend on both, so a changed row means recalculating those cases.
  p.rows = {
      {IntV(1), u"Apple"_s, u"水果"_s, DecV("3.5"), QDate(2024, 1, 3)},
      {IntV(2), u"banana"_s, u"水果"_s, DecV("2"), QDate(2024, 1, 1)},
      {IntV(3), u"白菜"_s, u"蔬菜"_s, DecV("3.5"), QDate(2024, 1, 2)},
      {IntV(4), u"apricot"_s, QVariant(), QVariant(), QVariant()},
      {IntV(5), u"菠菜"_s, u"蔬菜"_s, DecV("-1"), QDate(2024, 1, 5)},
  };
  return p;
}

// Moves the cursor: afterwards it rests on the last record with Eof true, so a test that needs
// another record must reposition. The upper-case name also relies on lookup ignoring case.
QList<qint64> Ids(ClientDataSet& ds) {
  QList<qint64> out;
  for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(u"ID"_s).AsInteger();
  return out;
}

// GoogleTest builds a new fixture for each test, so edits, filters and indexes do not carry over
// from one test to the next.
class CdsTest : public ::testing::Test {
 protected:
  void SetUp() override { ds.SetData(Goods()); }
  ClientDataSet ds;
};

TEST_F(CdsTest, CursorWalksTheView) {
  EXPECT_TRUE(ds.Active());
  EXPECT_EQ(ds.RecordCount(), 5);
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 5);  // stays on the last record
  // Reaching Eof did not move past record 5, so one Prior lands on 4 and not on 5.
  ds.Prior();
  EXPECT_FALSE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 4);
  ds.First();
  ds.Prior();
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 1);
  ds.SetRecNo(3);
  EXPECT_EQ(ds.FieldByName(u"spmc"_s).AsString(), u"白菜"_s);
  ds.Last();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.FieldByName(u"id"_s).AsInteger(), 5);

  // With fields but no rows the dataset is at both ends at once, RecNo is 0, and reading a field
  // gives NULL instead of throwing.
  ClientDataSet empty;
  DataPacket p = Goods();
  p.rows.clear();
  empty.SetData(p);
  empty.First();
  EXPECT_TRUE(empty.Eof());
  EXPECT_TRUE(empty.Bof());
  EXPECT_EQ(empty.RecNo(), 0);
  EXPECT_TRUE(empty.FieldByName(u"id"_s).IsNull());
}

TEST_F(CdsTest, FieldsByNameIgnoreCase) {
  // Addresses are compared, so both spellings must yield the same Field object and not two equal
  // ones. For an unknown name FindField returns null while FieldByName throws.
  EXPECT_EQ(&ds.FieldByName(u"SPMC"_s), &ds.FieldByName(u"spmc"_s));
  EXPECT_EQ(ds.FindField(u"nothing"_s), nullptr);
  EXPECT_THROW(ds.FieldByName(u"nothing"_s), DataSetError);
  EXPECT_EQ(ds.FieldCount(), 5);
  EXPECT_EQ(ds.FieldNames(), (QStringList{u"id"_s, u"spmc"_s, u"lb"_s, u"dj"_s, u"rq"_s}));
}

TEST(CdsFieldTest, TypedReads) {
  ClientDataSet ds;
  ds.SetData(EveryTypePacket());
  const Field& dj = ds.FieldByName(u"dj"_s);
  // Eighteen significant digits are more than a double can hold, so this fails if the value passes
  // through floating point on its way out.
  EXPECT_EQ(dj.AsDecimal(), Dec("99999999999999.9999"));
  EXPECT_EQ(dj.AsString(), u"99999999999999.9999"_s);
  EXPECT_EQ(ds.FieldByName(u"id"_s).AsString(), u"1"_s);
  EXPECT_DOUBLE_EQ(ds.FieldByName(u"xs"_s).AsFloat(), 0.1);
  // The double nearest to 0.1 is not exactly 0.1; the conversion must give the short decimal and
  // not the binary expansion.
  EXPECT_EQ(ds.FieldByName(u"xs"_s).AsDecimal(), Dec("0.1"));
  EXPECT_EQ(ds.FieldByName(u"rq"_s).AsDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  EXPECT_EQ(ds.FieldByName(u"rq"_s).AsString(), u"1900-01-01"_s);
  EXPECT_EQ(ds.FieldByName(u"sj"_s).AsString(), u"2011-01-26 14:31:05"_s);
  EXPECT_TRUE(ds.FieldByName(u"yx"_s).AsBoolean());
  EXPECT_EQ(ds.FieldByName(u"tp"_s).AsBytes().size(), 1000);
  // NULL reads as zero or empty text without an error, so only IsNull tells it from a stored zero
  // or empty string.
  ds.SetRecNo(3);  // the NULL row
  for (const Field* f : {&ds.FieldByName(u"spmc"_s), &ds.FieldByName(u"dj"_s), &ds.FieldByName(u"rq"_s)}) {
    EXPECT_TRUE(f->IsNull());
    EXPECT_EQ(f->AsString(), QString());
    EXPECT_EQ(f->AsInteger(), 0);
    EXPECT_EQ(f->AsDecimal(), Decimal());
    EXPECT_EQ(f->DisplayText(), QString());
  }
  ds.SetRecNo(2);
  EXPECT_FALSE(ds.FieldByName(u"spmc"_s).IsNull());  // empty text, not NULL
  EXPECT_EQ(ds.FieldByName(u"dj"_s).AsInteger(), 0);  // -0.0001 rounds to 0
  // The date in this row is not NULL, and a date has no integer reading, so the call throws
  // instead of giving 0.
  EXPECT_THROW(ds.FieldByName(u"rq"_s).AsInteger(), DataSetError);
}

TEST(CdsFieldTest, DisplayFormats) {
  // Halves round away from zero: 2.665 gives 2.67 and -0.5 gives -1, while -0.001 at two places
  // loses its sign. The double 2.675 lies slightly below that number in binary, yet 2.68 is
  // expected, so rounding has to work on its decimal digits. After a semicolon comes the picture
  // for negatives, without a minus sign. In dates, mm means the month, but after hh it means
  // minutes.
  struct Case {
    FieldType type;
    QVariant value;
    const char* format;
    QString want;
  } cases[] = {
      {FieldType::Decimal, DecV("2.665"), "0.00", u"2.67"_s},
      {FieldType::Decimal, DecV("-2.665"), "0.00", u"-2.67"_s},
      {FieldType::Decimal, DecV("-0.5"), "0.", u"-1"_s},
      {FieldType::Decimal, DecV("0.4"), "0.", u"0"_s},
      {FieldType::Decimal, DecV("-0.001"), "0.00", u"0.00"_s},
      {FieldType::Decimal, DecV("1234567.891"), "#,##0.00", u"1,234,567.89"_s},
      {FieldType::Decimal, DecV("12"), "0.0000", u"12.0000"_s},
      {FieldType::Decimal, DecV("12.5"), "0.##", u"12.5"_s},
      {FieldType::Decimal, DecV("12.5"), "", u"12.5"_s},
      {FieldType::Decimal, DecV("-3"), "0.00;(0.00)", u"(3.00)"_s},
      {FieldType::Decimal, DecV("5"), "¥0.00元", u"¥5.00元"_s},
      {FieldType::Integer, IntV(1234), "#,##0", u"1,234"_s},
      {FieldType::Integer, IntV(7), "", u"7"_s},
      {FieldType::Float, 2.675, "0.00", u"2.68"_s},
      {FieldType::Float, 0.5, "", u"0.5"_s},
      {FieldType::Date, QDate(2011, 1, 6), "yyyy-mm-dd", u"2011-01-06"_s},
      {FieldType::Date, QDate(2011, 1, 6), "yyyy-m-d", u"2011-1-6"_s},
      {FieldType::Date, QDate(2011, 1, 6), "", u"2011-01-06"_s},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3)), "yyyy-mm-dd hh:nn:ss",
       u"2011-01-06 09:05:03"_s},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3)), "hh:mm", u"09:05"_s},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3, 7)), "yyyymmddhhnnsszzz",
       u"20110106090503007"_s},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3)), "", u"2011-01-06 09:05:03"_s},
      {FieldType::String, u"文本"_s, "0.00", u"文本"_s},
  };
  for (const Case& c : cases) {
    // The definition has scale 4 for every case, yet 12.5 with an empty format shows as 12.5: the
    // scale does not pad the text.
    const FieldDef def{u"F"_s, c.type, 0, 4, false};
    EXPECT_EQ(ClientDataSet::FormatValue(def, c.value, QString::fromUtf8(c.format)), c.want) << c.format;
  }
  ClientDataSet ds;
  ds.SetData(Goods());
  ds.FieldByName(u"dj"_s).DisplayFormat = u"0.00"_s;
  EXPECT_EQ(ds.FieldByName(u"dj"_s).DisplayText(), u"3.50"_s);
  // Row and column count from 0 here, unlike RecNo: row 1 is the record with id 2 and column 3 is
  // dj, so its 2 shows as 2.00. The format set through the field applies to this read too.
  EXPECT_EQ(ds.DisplayTextAt(1, 3), u"2.00"_s);
}

TEST_F(CdsTest, LocateOnOneAndSeveralFields) {
  // Text matches by case unless told otherwise: the prefix "ap" finds apricot in record 4, and
  // ignoring case it finds Apple in record 1. Of several matches the first wins, so 3.5 gives
  // record 1 and not 3. A key that cannot convert, such as "x" for id, counts as not found, and a
  // NULL key finds a NULL field.
  struct Case {
    const char* fields;
    QVariant values;
    LocateOptions options;
    int recNo;  // 0: not found
  } cases[] = {
      {"spmc", u"白菜"_s, 0, 3},
      {"SPMC", u"apple"_s, 0, 0},
      {"spmc", u"apple"_s, static_cast<LocateOptions>(LocateOption::CaseInsensitive), 1},
      {"spmc", u"ap"_s, static_cast<LocateOptions>(LocateOption::PartialKey), 4},
      {"spmc", u"AP"_s, LocateOption::CaseInsensitive | LocateOption::PartialKey, 1},
      {"id", u"5"_s, 0, 5},
      {"id", u"x"_s, 0, 0},
      {"dj", DecV("3.5"), 0, 1},
      {"dj", 2.0, 0, 2},
      {"lb;dj", QVariantList{u"蔬菜"_s, DecV("3.5")}, 0, 3},
      {"lb;dj", QVariantList{u"蔬菜"_s, u"-1"_s}, 0, 5},
      {"lb", QVariant(), 0, 4},
      {"rq", QDate(2024, 1, 2), 0, 3},
  };
  for (const Case& c : cases) {
    // Starting from record 2 shows that the search covers the whole view: matches in record 1 are
    // still found.
    ds.SetRecNo(2);
    const bool found = ds.Locate(QString::fromLatin1(c.fields), c.values, c.options);
    EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.values.toString().toStdString();
    EXPECT_EQ(ds.RecNo(), c.recNo != 0 ? c.recNo : 2) << c.fields;  // not found: stays put
  }
  // Two field names need a list of two values; a single value is an error and not a failed search,
  // as is an unknown field.
  EXPECT_THROW(ds.Locate(u"lb;dj"_s, u"x"_s), DataSetError);
  EXPECT_THROW(ds.Locate(u"nope"_s, 1), DataSetError);
  // Lookup returns a field of the matching record, or an invalid QVariant when there is none.
  EXPECT_EQ(ds.Lookup(u"id"_s, 3, u"spmc"_s).toString(), u"白菜"_s);
  EXPECT_FALSE(ds.Lookup(u"id"_s, 9, u"spmc"_s).isValid());
}

TEST_F(CdsTest, FilterExpressions) {
  // Comparisons with NULL do not match, so record 4 is absent from lb <> '水果' as well as from lb =
  // '水果'; "= null" is accepted as "is null". "not" binds tighter than "and": applied to the whole
  // condition it would let records 1 and 2 through, but only 5 is expected. Quoted dates are
  // compared as dates, without needing padded months or days.
  struct Case {
    const char* expr;
    bool ci;
    QList<qint64> ids;
  } cases[] = {
      {"lb = '水果'", false, {1, 2}},
      {"lb <> '水果'", false, {3, 5}},
      {"dj >= 3.5", false, {1, 3}},
      {"dj < 0 or id = 2", false, {2, 5}},
      {"not (dj > 0) and lb = '蔬菜'", false, {5}},
      {"lb is null", false, {4}},
      {"lb is not null and rq > '2024-1-2'", false, {1, 5}},
      {"spmc like 'a%'", false, {4}},
      {"spmc like 'a%'", true, {1, 4}},
      {"spmc like '%菜'", false, {3, 5}},
      {"spmc like '_anana'", false, {2}},
      {"spmc = 'APPLE'", true, {1}},
      {"lb = null", false, {4}},
      {"[spmc] = 'banana'", false, {2}},
      {"", false, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    // Filtering is off while the case flag and the expression change, so the view is rebuilt from
    // a complete pair when it is switched on again.
    ds.SetFiltered(false);
    ds.FilterCaseInsensitive = c.ci;
    ds.SetFilter(QString::fromUtf8(c.expr));
    ds.SetFiltered(true);
    EXPECT_EQ(Ids(ds), c.ids) << c.expr;
  }
  ds.SetFilter(u"lb = '水果'"_s);
  // Syntax errors, unknown fields, literals that do not fit the field's type and comparisons
  // without a field are refused when the filter is set, not later while rows are read.
  for (const char* bad : {"lb = ", "nosuch = 1", "id = 'abc'", "(id = 1", "id == 1 and", "'a' = 'b'"}) {
    EXPECT_THROW(ds.SetFilter(QString::fromUtf8(bad)), DataSetError) << bad;
    EXPECT_EQ(ds.Filter(), u"lb = '水果'"_s);  // the old filter stays in force
    EXPECT_EQ(Ids(ds), (QList<qint64>{1, 2}));
  }
  // The predicate adds to the expression instead of replacing it: the expression passes ids 1 and
  // 2, the predicate drops 1, and 2 remains. Switching filtering off suspends both.
  ds.SetFilterPredicate([](const RowRef& r) { return r.Value(u"ID"_s).toLongLong() != 1; });
  EXPECT_EQ(Ids(ds), (QList<qint64>{2}));
  ds.SetFiltered(false);
  EXPECT_EQ(ds.RecordCount(), 5);
}

TEST_F(CdsTest, NamedIndexesWithDescendingFields) {
  ds.SetRecNo(3);  // id 3
  ds.AddIndex(u"sortedna"_s, u"dj"_s, u"dj"_s);
  ds.SetIndexName(u"sortedna"_s);
  EXPECT_EQ(ds.FieldByName(u"id"_s).AsInteger(), 3);  // the cursor stays on its record
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 3, 2, 5, 4}));  // descending, NULL last; ties in load order
  ds.SetIndexName(QString());
  ds.DeleteIndex(u"sortedna"_s);
  EXPECT_THROW(ds.DeleteIndex(u"sortedna"_s), DataSetError);
  EXPECT_THROW(ds.SetIndexName(u"sortedna"_s), DataSetError);

  // The third argument names the fields that run descending; the others ascend. With lb
  // descending, 蔬菜 comes first with dj -1 then 3.5 (ids 5, 3), then 水果 with 2 then 3.5 (ids 2, 1),
  // and the NULL record last.
  ds.AddIndex(u"sortedna"_s, u"lb;dj"_s, u"lb"_s);
  ds.SetIndexName(u"sortedna"_s);
  EXPECT_EQ(Ids(ds), (QList<qint64>{5, 3, 2, 1, 4}));
  // Index names ignore case, so this one is already taken; an unknown field is refused when the
  // index is added, not when it is selected.
  EXPECT_THROW(ds.AddIndex(u"SORTEDNA"_s, u"id"_s), DataSetError);
  EXPECT_THROW(ds.AddIndex(u"bad"_s, u"nosuch"_s), DataSetError);
  ds.AddIndex(u"ci"_s, u"spmc"_s, QString(), true);
  ds.SetIndexName(u"ci"_s);
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 4, 2, 3, 5}));
  // Sorting by field names deselects the named index. NULL ranks lowest, so record 4 comes first
  // in ascending order, whereas it was last under the descending index.
  ds.SetIndexFieldNames(u"rq"_s);
  EXPECT_EQ(ds.IndexName(), QString());
  EXPECT_EQ(Ids(ds), (QList<qint64>{4, 2, 3, 1, 5}));
  // Sorting and filtering together.
  ds.SetFilter(u"lb = '水果'"_s);
  ds.SetFiltered(true);
  EXPECT_EQ(Ids(ds), (QList<qint64>{2, 1}));
  // The index survives a reload.
  ds.SetFiltered(false);
  ds.SetIndexName(u"sortedna"_s);
  // New data keeps both the index definition and its selection, so the rows come up sorted without
  // another call.
  ds.SetData(Goods());
  EXPECT_EQ(Ids(ds), (QList<qint64>{5, 3, 2, 1, 4}));
}

// Sort keys come straight from the stored values where their kind is the field's own, and from
// the value otherwise: both kinds in one field sort together by what they show.
TEST(CdsSortTest, KeysOfEveryStoredKindSortTogether) {
  DataPacket p;
  p.AddField(u"id"_s, FieldType::Integer);
  p.AddField(u"sj"_s, FieldType::DateTime);
  p.AddField(u"mc"_s, FieldType::String, 10);
  p.AddField(u"n"_s, FieldType::Integer);
  // Record 2 holds a UTC time and a plain int, and record 4 a plain int, where the other values
  // have the field's usual kind. Times sort by the clock time shown: 09:00 UTC falls between
  // 08:59:59.999 and 10:00, whatever instant it stands for in the local zone.
  p.rows = {
      {IntV(1), QDateTime(QDate(2024, 1, 2), QTime(8, 0)), u"b"_s, IntV(30)},
      {IntV(2), QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC), u"B"_s, QVariant(20)},  // kept aside
      {IntV(3), QVariant(), u"a"_s, IntV(-5)},
      {IntV(4), QDateTime(QDate(2024, 1, 1), QTime(10, 0)), QVariant(), QVariant(25)},
      {IntV(5), QDateTime(QDate(2024, 1, 1), QTime(8, 59, 59, 999)), u"C"_s, IntV(25)},
  };
  // By case, capitals precede small letters: B, C, a, b. Ignoring case, b and B tie and keep their
  // load order, records 1 then 2. In the last case records 4 and 5 tie on n at 25, and the
  // descending id puts 5 first.
  const struct {
    const char* fields;
    const char* desc;
    bool ci;
    QList<qint64> ids;
  } cases[] = {
      {"sj", "", false, {3, 5, 2, 4, 1}},
      {"sj", "sj", false, {1, 4, 2, 5, 3}},
      {"mc", "", false, {4, 2, 5, 3, 1}},
      {"mc", "", true, {4, 3, 1, 2, 5}},
      {"n;id", "id", false, {3, 2, 5, 4, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " desc " + c.desc + (c.ci ? " ci" : ""));
    ClientDataSet ds;
    ds.SetData(p);
    ds.AddIndex(u"ix"_s, QString::fromLatin1(c.fields), QString::fromLatin1(c.desc), c.ci);
    ds.SetIndexName(u"ix"_s);
    EXPECT_EQ(Ids(ds), c.ids);
  }
}

TEST_F(CdsTest, EditingRecords) {
  ds.SetRecNo(2);
  ds.Edit();
  EXPECT_EQ(ds.State(), DataSetState::Edit);
  ds.FieldByName(u"dj"_s).SetAsString(u"12.3456"_s);
  EXPECT_EQ(ds.FieldByName(u"dj"_s).AsDecimal(), Dec("12.3456"));
  // Cancel drops the edit buffer, so the stored 2 comes back. The value read before it shows that
  // fields return pending changes while editing.
  ds.Cancel();
  EXPECT_EQ(ds.FieldByName(u"dj"_s).AsDecimal(), Dec("2"));
  ds.Edit();
  ds.FieldByName(u"dj"_s).SetAsDecimal(Dec("9"));
  ds.FieldByName(u"spmc"_s).SetValue(u"香蕉"_s);
  ds.Post();
  // Data() holds the stored rows counted from 0, so rows[1] is record 2.
  EXPECT_EQ(ds.Data().rows[1][1].toString(), u"香蕉"_s);
  EXPECT_EQ(ds.Data().rows[1][3].value<Decimal>(), Dec("9"));

  ds.Append();
  // A refused Post leaves the new record open for editing, so filling in the id and posting again
  // succeeds.
  EXPECT_THROW(ds.Post(), DataSetError);  // id is required
  ds.FieldByName(u"id"_s).SetAsInteger(6);
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 6);
  EXPECT_EQ(ds.RecNo(), 6);

  ds.SetRecNo(2);
  // Insert places the record before the current one, here ahead of id 2, whereas Append put id 6
  // at the end.
  ds.Insert();
  ds.FieldByName(u"id"_s).SetValue(u"7"_s);
  ds.Post();
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 7, 2, 3, 4, 5, 6}));

  ds.SetRecNo(1);
  ds.Delete();
  // After a deletion the cursor takes the record that follows; when the last one goes, it falls
  // back to the new last, record 5.
  EXPECT_EQ(ds.FieldByName(u"id"_s).AsInteger(), 7);
  ds.Last();
  ds.Delete();
  EXPECT_EQ(ds.RecNo(), 5);
  EXPECT_EQ(Ids(ds), (QList<qint64>{7, 2, 3, 4, 5}));

  // Setters need Edit or Insert, and values that convert.
  EXPECT_THROW(ds.FieldByName(u"dj"_s).SetAsDecimal(Dec("1")), DataSetError);
  ds.First();
  ds.Edit();
  // A refused value does not end the edit, as the later assignments to the same record show. The
  // date fails because there is no month 13.
  EXPECT_THROW(ds.FieldByName(u"dj"_s).SetValue(u"abc"_s), DataSetError);
  EXPECT_THROW(ds.FieldByName(u"rq"_s).SetValue(u"2024-13-01"_s), DataSetError);
  ds.FieldByName(u"dj"_s).SetValue(u""_s);  // empty text clears a number
  EXPECT_TRUE(ds.FieldByName(u"dj"_s).IsNull());
  ds.FieldByName(u"rq"_s).SetAsString(u"2024-3-1"_s);
  ds.Next();  // moving posts the change
  EXPECT_EQ(ds.State(), DataSetState::Browse);
  ds.Prior();
  EXPECT_EQ(ds.FieldByName(u"rq"_s).AsDate(), QDate(2024, 3, 1));

  // Posting under an index moves the record to its place and keeps the cursor on it.
  ds.SetIndexFieldNames(u"id"_s);
  ds.Locate(u"id"_s, 2);
  ds.Edit();
  // Changing 2 to 99 makes it the highest id, so under the index the record moves to the end, and
  // RecNo must equal RecordCount.
  ds.FieldByName(u"id"_s).SetAsInteger(99);
  ds.Post();
  EXPECT_EQ(ds.FieldByName(u"id"_s).AsInteger(), 99);
  EXPECT_EQ(ds.RecNo(), ds.RecordCount());

  ds.EmptyDataSet();
  EXPECT_EQ(ds.RecordCount(), 0);
  // Delete on an empty dataset throws, while Edit starts an insert.
  EXPECT_THROW(ds.Delete(), DataSetError);
  ds.Edit();  // on an empty dataset: a new record
  EXPECT_EQ(ds.State(), DataSetState::Insert);
  ds.Cancel();
}

TEST(CdsOpenTest, CreateCloseAndProvider) {
  ClientDataSet ds;
  EXPECT_THROW(ds.Open(), DataSetError);  // neither data nor provider
  // Without data or a provider, the field definitions are enough for CreateDataSet to open an
  // empty dataset that can be filled by hand.
  ds.FieldDefs = {{u"bh"_s, FieldType::Integer, 0, 0, false}, {u"mbm"_s, FieldType::String, 50, 0, false}};
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(u"bh"_s).SetAsInteger(1);
  ds.FieldByName(u"mbm"_s).SetAsString(u"模板"_s);
  ds.Post();
  // Taken before Close, which discards the rows; the provider below hands this text back as its
  // result.
  const QString xml = ds.XmlData();
  ds.Close();
  EXPECT_FALSE(ds.Active());
  EXPECT_EQ(ds.RecordCount(), 0);

  int calls = 0;
  ds.SetProvider([&](const QString& sql) {
    ++calls;
    EXPECT_EQ(sql, u"select 1"_s);
    return DataPacket::FromXml(xml);
  });
  ds.CommandText = u"select 1"_s;
  ds.Open();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ds.FieldByName(u"mbm"_s).AsString(), u"模板"_s);
  ds.Open();  // already open: no second fetch
  EXPECT_EQ(calls, 1);
  ds.Close();
  // Since Close dropped the rows, opening again has to ask the provider a second time.
  ds.Open();
  EXPECT_EQ(calls, 2);
  // The packet is refused before the current rows are touched, so a failed load does not lose the
  // data already open.
  EXPECT_THROW(ds.SetXmlData(u"<bad"_s), DataPacketError);
  EXPECT_EQ(ds.RecordCount(), 1);  // unchanged by the bad packet
}

}  // namespace

TEST(ValueText, TheSharedPictureTable) {
  for (const auto& c : kNumberPictureCases) {
    // The parse result is dereferenced directly, so a value added to the table has to be a number
    // that Decimal::Parse accepts.
    EXPECT_EQ(valuetext::FormatNumber(*Decimal::Parse(QString::fromUtf8(c.value)), QString::fromUtf8(c.pattern)),
              QString::fromUtf8(c.text))
        << c.pattern << " " << c.value;
  }
  for (const auto& c : kDatePictureCases) {
    EXPECT_EQ(valuetext::FormatDateTime(c.date, c.time, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
        << c.pattern;
  }
}
