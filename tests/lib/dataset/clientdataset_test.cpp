/*
 * Exercises an in-memory dataset that holds a packet of rows and shows them through a view shaped
 * by filter and index. A cursor moves over that view, and fields read or change the record it
 * stands on. Edits wait in the current record until Post, Cancel or a move ends them. Rows come
 * from a packet, from XML, from field definitions or from a provider called on open. Most cases
 * start from the same five goods and compare the ids in view order.
 */
#include "lib/dataset/clientdataset.h"

#include "dataset_fixture.h"
#include "lib/dataset/valuetext.h"
#include "support/picturecases.h"

#include <gtest/gtest.h>

namespace {

// Goods rows for cursor, locate, filter and sort cases.
DataPacket Goods() {
  // Row 4 holds NULL in each column after the name, and rows 1 and 3 share the price 3.5. The
  // sorting, filter and search cases depend on both. The last argument for id makes it required,
  // which Post enforces later.
  DataPacket p;
  p.AddField(u"id"_qs, FieldType::Integer, 0, 0, true);
  p.AddField(u"spmc"_qs, FieldType::String, 40);
  p.AddField(u"lb"_qs, FieldType::String, 10);
  p.AddField(u"dj"_qs, FieldType::Decimal, 0, 4);
  p.AddField(u"rq"_qs, FieldType::Date);
  p.rows = {
      {IntV(1), u"Apple"_qs, u"水果"_qs, DecV("3.5"), QDate(2024, 1, 3)},
      {IntV(2), u"banana"_qs, u"水果"_qs, DecV("2"), QDate(2024, 1, 1)},
      {IntV(3), u"白菜"_qs, u"蔬菜"_qs, DecV("3.5"), QDate(2024, 1, 2)},
      {IntV(4), u"apricot"_qs, QVariant(), QVariant(), QVariant()},
      {IntV(5), u"菠菜"_qs, u"蔬菜"_qs, DecV("-1"), QDate(2024, 1, 5)},
  };
  return p;
}

// Collects the ids in view order, so filter and index both show in the result. It moves the cursor
// and leaves it on the last record with Eof set.
QList<qint64> Ids(ClientDataSet& ds) {
  QList<qint64> out;
  for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(u"ID"_qs).AsInteger();
  return out;
}

// Loads a fresh copy of the goods for each test, so edits do not carry over.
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
  // Eof is a flag and not a position past the end: one step back from record 5 lands on 4.
  ds.Prior();
  EXPECT_FALSE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 4);
  ds.First();
  // Stepping back from the first record leaves the cursor there and sets Bof.
  ds.Prior();
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 1);
  ds.SetRecNo(3);
  EXPECT_EQ(ds.FieldByName(u"spmc"_qs).AsString(), u"白菜"_qs);
  ds.Last();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.FieldByName(u"id"_qs).AsInteger(), 5);

  ClientDataSet empty;
  DataPacket p = Goods();
  p.rows.clear();
  empty.SetData(p);
  empty.First();
  // An empty dataset is at both ends at once, has record number 0, and its fields read as NULL.
  EXPECT_TRUE(empty.Eof());
  EXPECT_TRUE(empty.Bof());
  EXPECT_EQ(empty.RecNo(), 0);
  EXPECT_TRUE(empty.FieldByName(u"id"_qs).IsNull());
}

TEST_F(CdsTest, FieldsByNameIgnoreCase) {
  // Both spellings give the same Field object, so settings made through one are seen through the
  // other.
  EXPECT_EQ(&ds.FieldByName(u"SPMC"_qs), &ds.FieldByName(u"spmc"_qs));
  EXPECT_EQ(ds.FindField(u"nothing"_qs), nullptr);
  EXPECT_THROW(ds.FieldByName(u"nothing"_qs), DataSetError);
  EXPECT_EQ(ds.FieldCount(), 5);
  EXPECT_EQ(ds.FieldNames(), (QStringList{u"id"_qs, u"spmc"_qs, u"lb"_qs, u"dj"_qs, u"rq"_qs}));
}

TEST(CdsFieldTest, TypedReads) {
  ClientDataSet ds;
  ds.SetData(EveryTypePacket());
  const Field& dj = ds.FieldByName(u"dj"_qs);
  EXPECT_EQ(dj.AsDecimal(), Dec("99999999999999.9999"));
  EXPECT_EQ(dj.AsString(), u"99999999999999.9999"_qs);
  EXPECT_EQ(ds.FieldByName(u"id"_qs).AsString(), u"1"_qs);
  EXPECT_DOUBLE_EQ(ds.FieldByName(u"xs"_qs).AsFloat(), 0.1);
  // The float converts to exactly 0.1, not to the longer binary value behind it.
  EXPECT_EQ(ds.FieldByName(u"xs"_qs).AsDecimal(), Dec("0.1"));
  EXPECT_EQ(ds.FieldByName(u"rq"_qs).AsDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  EXPECT_EQ(ds.FieldByName(u"rq"_qs).AsString(), u"1900-01-01"_qs);
  EXPECT_EQ(ds.FieldByName(u"sj"_qs).AsString(), u"2011-01-26 14:31:05"_qs);
  EXPECT_TRUE(ds.FieldByName(u"yx"_qs).AsBoolean());
  EXPECT_EQ(ds.FieldByName(u"tp"_qs).AsBytes().size(), 1000);
  ds.SetRecNo(3);  // the NULL row
  // A NULL reads as empty text or zero, so IsNull is needed to tell it from a real 0 or an empty
  // string.
  for (const Field* f : {&ds.FieldByName(u"spmc"_qs), &ds.FieldByName(u"dj"_qs), &ds.FieldByName(u"rq"_qs)}) {
    EXPECT_TRUE(f->IsNull());
    EXPECT_EQ(f->AsString(), QString());
    EXPECT_EQ(f->AsInteger(), 0);
    EXPECT_EQ(f->AsDecimal(), Decimal());
    EXPECT_EQ(f->DisplayText(), QString());
  }
  ds.SetRecNo(2);
  EXPECT_FALSE(ds.FieldByName(u"spmc"_qs).IsNull());  // empty text, not NULL
  EXPECT_EQ(ds.FieldByName(u"dj"_qs).AsInteger(), 0);  // -0.0001 rounds to 0
  // A date has no integer reading, so this throws instead of returning 0.
  EXPECT_THROW(ds.FieldByName(u"rq"_qs).AsInteger(), DataSetError);
}

// Display rounding sends ties away from zero: 2.665 gives 2.67 and -0.5 gives -1. A negative that
// rounds to zero loses its sign. The float 2.675 shows 2.68 although its binary value lies
// slightly lower. After a semicolon comes the pattern for negatives, and mm means minutes after hh
// but months after yyyy.
TEST(CdsFieldTest, DisplayFormats) {
  struct Case {
    FieldType type;
    QVariant value;
    const char* format;
    QString want;
  } cases[] = {
      {FieldType::Decimal, DecV("2.665"), "0.00", u"2.67"_qs},
      {FieldType::Decimal, DecV("-2.665"), "0.00", u"-2.67"_qs},
      {FieldType::Decimal, DecV("-0.5"), "0.", u"-1"_qs},
      {FieldType::Decimal, DecV("0.4"), "0.", u"0"_qs},
      {FieldType::Decimal, DecV("-0.001"), "0.00", u"0.00"_qs},
      {FieldType::Decimal, DecV("1234567.891"), "#,##0.00", u"1,234,567.89"_qs},
      {FieldType::Decimal, DecV("12"), "0.0000", u"12.0000"_qs},
      {FieldType::Decimal, DecV("12.5"), "0.##", u"12.5"_qs},
      {FieldType::Decimal, DecV("12.5"), "", u"12.5"_qs},
      {FieldType::Decimal, DecV("-3"), "0.00;(0.00)", u"(3.00)"_qs},
      {FieldType::Decimal, DecV("5"), "¥0.00元", u"¥5.00元"_qs},
      {FieldType::Integer, IntV(1234), "#,##0", u"1,234"_qs},
      {FieldType::Integer, IntV(7), "", u"7"_qs},
      {FieldType::Float, 2.675, "0.00", u"2.68"_qs},
      {FieldType::Float, 0.5, "", u"0.5"_qs},
      {FieldType::Date, QDate(2011, 1, 6), "yyyy-mm-dd", u"2011-01-06"_qs},
      {FieldType::Date, QDate(2011, 1, 6), "yyyy-m-d", u"2011-1-6"_qs},
      {FieldType::Date, QDate(2011, 1, 6), "", u"2011-01-06"_qs},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3)), "yyyy-mm-dd hh:nn:ss", u"2011-01-06 09:05:03"_qs},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3)), "hh:mm", u"09:05"_qs},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3, 7)), "yyyymmddhhnnsszzz", u"20110106090503007"_qs},
      {FieldType::DateTime, QDateTime(QDate(2011, 1, 6), QTime(9, 5, 3)), "", u"2011-01-06 09:05:03"_qs},
      {FieldType::String, u"文本"_qs, "0.00", u"文本"_qs},
  };
  for (const Case& c : cases) {
    const FieldDef def{u"F"_qs, c.type, 0, 4, false};
    EXPECT_EQ(ClientDataSet::FormatValue(def, c.value, QString::fromUtf8(c.format)), c.want) << c.format;
  }
  ClientDataSet ds;
  ds.SetData(Goods());
  ds.FieldByName(u"dj"_qs).DisplayFormat = u"0.00"_qs;
  EXPECT_EQ(ds.FieldByName(u"dj"_qs).DisplayText(), u"3.50"_qs);
  // Row and column count from 0, so this is the price of the second record, shown in the format
  // set on the field.
  EXPECT_EQ(ds.DisplayTextAt(1, 3), u"2.00"_qs);
}

// Text is compared exactly unless an option says otherwise: "ap" as a partial key finds apricot,
// and "AP" without regard to case finds Apple first. Values are converted to the field's type, so
// "5" finds id 5, while "x" for an integer is simply not found. A NULL value finds the NULL row.
TEST_F(CdsTest, LocateOnOneAndSeveralFields) {
  struct Case {
    const char* fields;
    QVariant values;
    LocateOptions options;
    int recNo;  // 0: not found
  } cases[] = {
      {"spmc", u"白菜"_qs, 0, 3},
      {"SPMC", u"apple"_qs, 0, 0},
      {"spmc", u"apple"_qs, static_cast<LocateOptions>(LocateOption::CaseInsensitive), 1},
      {"spmc", u"ap"_qs, static_cast<LocateOptions>(LocateOption::PartialKey), 4},
      {"spmc", u"AP"_qs, LocateOption::CaseInsensitive | LocateOption::PartialKey, 1},
      {"id", u"5"_qs, 0, 5},
      {"id", u"x"_qs, 0, 0},
      {"dj", DecV("3.5"), 0, 1},
      {"dj", 2.0, 0, 2},
      {"lb;dj", QVariantList{u"蔬菜"_qs, DecV("3.5")}, 0, 3},
      {"lb;dj", QVariantList{u"蔬菜"_qs, u"-1"_qs}, 0, 5},
      {"lb", QVariant(), 0, 4},
      {"rq", QDate(2024, 1, 2), 0, 3},
  };
  for (const Case& c : cases) {
    // Starting on record 2 shows that the search begins at the top of the view: the price 3.5 is
    // found in record 1, not in record 3 further on.
    ds.SetRecNo(2);
    const bool found = ds.Locate(QString::fromLatin1(c.fields), c.values, c.options);
    EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.values.toString().toStdString();
    EXPECT_EQ(ds.RecNo(), c.recNo != 0 ? c.recNo : 2) << c.fields;  // not found: stays put
  }
  // Several fields need a list of values; a single value is an error, as is an unknown field.
  EXPECT_THROW(ds.Locate(u"lb;dj"_qs, u"x"_qs), DataSetError);
  EXPECT_THROW(ds.Locate(u"nope"_qs, 1), DataSetError);
  EXPECT_EQ(ds.Lookup(u"id"_qs, 3, u"spmc"_qs).toString(), u"白菜"_qs);
  // Lookup reports a miss by an invalid value.
  EXPECT_FALSE(ds.Lookup(u"id"_qs, 9, u"spmc"_qs).isValid());
}

// NULL rows follow mixed rules. The comparison with <> leaves row 4 out, as SQL would, but "lb =
// null" matches it, which SQL would not. Case matters in = and like unless the flag is set.
TEST_F(CdsTest, FilterExpressions) {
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
    ds.SetFiltered(false);
    ds.FilterCaseInsensitive = c.ci;
    ds.SetFilter(QString::fromUtf8(c.expr));
    ds.SetFiltered(true);
    EXPECT_EQ(Ids(ds), c.ids) << c.expr;
  }
  ds.SetFilter(u"lb = '水果'"_qs);
  // Covers a missing operand, an unknown field, a constant of the wrong type, an open bracket, a
  // dangling "and" and a comparison without a field. The error comes at SetFilter, not at the
  // first row.
  for (const char* bad : {"lb = ", "nosuch = 1", "id = 'abc'", "(id = 1", "id == 1 and", "'a' = 'b'"}) {
    EXPECT_THROW(ds.SetFilter(QString::fromUtf8(bad)), DataSetError) << bad;
    EXPECT_EQ(ds.Filter(), u"lb = '水果'"_qs);  // the old filter stays in force
    EXPECT_EQ(Ids(ds), (QList<qint64>{1, 2}));
  }
  // The predicate works together with the expression: the filter leaves 1 and 2, and the predicate
  // removes 1.
  ds.SetFilterPredicate([](const RowRef& r) { return r.Value(u"ID"_qs).toLongLong() != 1; });
  EXPECT_EQ(Ids(ds), (QList<qint64>{2}));
  // Switching filtering off lifts both the expression and the predicate.
  ds.SetFiltered(false);
  EXPECT_EQ(ds.RecordCount(), 5);
}

TEST_F(CdsTest, NamedIndexesWithDescendingFields) {
  ds.SetRecNo(3);  // id 3
  // The third argument lists those of the index fields that run descending.
  ds.AddIndex(u"sortedna"_qs, u"dj"_qs, u"dj"_qs);
  ds.SetIndexName(u"sortedna"_qs);
  EXPECT_EQ(ds.FieldByName(u"id"_qs).AsInteger(), 3);  // the cursor stays on its record
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 3, 2, 5, 4}));  // descending, NULL last; ties in load order
  // The index is switched off before it is deleted. After that the name is unknown to both calls.
  ds.SetIndexName(QString());
  ds.DeleteIndex(u"sortedna"_qs);
  EXPECT_THROW(ds.DeleteIndex(u"sortedna"_qs), DataSetError);
  EXPECT_THROW(ds.SetIndexName(u"sortedna"_qs), DataSetError);

  ds.AddIndex(u"sortedna"_qs, u"lb;dj"_qs, u"lb"_qs);
  ds.SetIndexName(u"sortedna"_qs);
  // Here lb runs descending and dj ascending within it: -1 and 3.5 for 蔬菜, then 2 and 3.5 for 水果,
  // and the NULL row last.
  EXPECT_EQ(Ids(ds), (QList<qint64>{5, 3, 2, 1, 4}));
  // Index names are compared without regard to case, so this is a duplicate.
  EXPECT_THROW(ds.AddIndex(u"SORTEDNA"_qs, u"id"_qs), DataSetError);
  EXPECT_THROW(ds.AddIndex(u"bad"_qs, u"nosuch"_qs), DataSetError);
  ds.AddIndex(u"ci"_qs, u"spmc"_qs, QString(), true);
  ds.SetIndexName(u"ci"_qs);
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 4, 2, 3, 5}));
  ds.SetIndexFieldNames(u"rq"_qs);
  // Sorting by field names replaces the named index, whose name then reads empty.
  EXPECT_EQ(ds.IndexName(), QString());
  // NULL counts as the lowest value, so row 4 comes first when ascending and came last when
  // descending.
  EXPECT_EQ(Ids(ds), (QList<qint64>{4, 2, 3, 1, 5}));
  // Sorting and filtering together.
  ds.SetFilter(u"lb = '水果'"_qs);
  ds.SetFiltered(true);
  EXPECT_EQ(Ids(ds), (QList<qint64>{2, 1}));
  // The index survives a reload.
  ds.SetFiltered(false);
  ds.SetIndexName(u"sortedna"_qs);
  // New data arrives in load order and is sorted again by the active index.
  ds.SetData(Goods());
  EXPECT_EQ(Ids(ds), (QList<qint64>{5, 3, 2, 1, 4}));
}

TEST_F(CdsTest, EditingRecords) {
  ds.SetRecNo(2);
  ds.Edit();
  EXPECT_EQ(ds.State(), DataSetState::Edit);
  ds.FieldByName(u"dj"_qs).SetAsString(u"12.3456"_qs);
  EXPECT_EQ(ds.FieldByName(u"dj"_qs).AsDecimal(), Dec("12.3456"));
  // Cancel brings back the value from before Edit.
  ds.Cancel();
  EXPECT_EQ(ds.FieldByName(u"dj"_qs).AsDecimal(), Dec("2"));
  ds.Edit();
  ds.FieldByName(u"dj"_qs).SetAsDecimal(Dec("9"));
  ds.FieldByName(u"spmc"_qs).SetValue(u"香蕉"_qs);
  ds.Post();
  // Record 2 of the unsorted view is row 1 of the packet, which now holds the posted values.
  EXPECT_EQ(ds.Data().rows[1][1].toString(), u"香蕉"_qs);
  EXPECT_EQ(ds.Data().rows[1][3].value<Decimal>(), Dec("9"));

  ds.Append();
  EXPECT_THROW(ds.Post(), DataSetError);  // id is required
  // The failed Post leaves the new record open, so filling in the required id and posting again is
  // enough.
  ds.FieldByName(u"id"_qs).SetAsInteger(6);
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 6);
  EXPECT_EQ(ds.RecNo(), 6);

  ds.SetRecNo(2);
  // Insert puts the new record before the current one, whereas Append puts it at the end.
  ds.Insert();
  ds.FieldByName(u"id"_qs).SetValue(u"7"_qs);
  ds.Post();
  EXPECT_EQ(Ids(ds), (QList<qint64>{1, 7, 2, 3, 4, 5, 6}));

  ds.SetRecNo(1);
  ds.Delete();
  // After a delete the cursor stands on the record that followed. Deleting the last one moves it
  // back, here from 6 to 5.
  EXPECT_EQ(ds.FieldByName(u"id"_qs).AsInteger(), 7);
  ds.Last();
  ds.Delete();
  EXPECT_EQ(ds.RecNo(), 5);
  EXPECT_EQ(Ids(ds), (QList<qint64>{7, 2, 3, 4, 5}));

  // Setters need Edit or Insert, and values that convert.
  EXPECT_THROW(ds.FieldByName(u"dj"_qs).SetAsDecimal(Dec("1")), DataSetError);
  ds.First();
  ds.Edit();
  // A value that does not convert is refused, and the record stays in edit state for the setters
  // below.
  EXPECT_THROW(ds.FieldByName(u"dj"_qs).SetValue(u"abc"_qs), DataSetError);
  EXPECT_THROW(ds.FieldByName(u"rq"_qs).SetValue(u"2024-13-01"_qs), DataSetError);
  ds.FieldByName(u"dj"_qs).SetValue(u""_qs);  // empty text clears a number
  EXPECT_TRUE(ds.FieldByName(u"dj"_qs).IsNull());
  ds.FieldByName(u"rq"_qs).SetAsString(u"2024-3-1"_qs);
  ds.Next();  // moving posts the change
  EXPECT_EQ(ds.State(), DataSetState::Browse);
  ds.Prior();
  EXPECT_EQ(ds.FieldByName(u"rq"_qs).AsDate(), QDate(2024, 3, 1));

  // Posting under an index moves the record to its place and keeps the cursor on it.
  ds.SetIndexFieldNames(u"id"_qs);
  ds.Locate(u"id"_qs, 2);
  // Changing the sort field from 2 to 99 sends the record to the end of the view once it is
  // posted.
  ds.Edit();
  ds.FieldByName(u"id"_qs).SetAsInteger(99);
  ds.Post();
  EXPECT_EQ(ds.FieldByName(u"id"_qs).AsInteger(), 99);
  EXPECT_EQ(ds.RecNo(), ds.RecordCount());

  ds.EmptyDataSet();
  EXPECT_EQ(ds.RecordCount(), 0);
  // With no record to stand on, Delete is an error.
  EXPECT_THROW(ds.Delete(), DataSetError);
  ds.Edit();  // on an empty dataset: a new record
  EXPECT_EQ(ds.State(), DataSetState::Insert);
  ds.Cancel();
}

TEST(CdsOpenTest, CreateCloseAndProvider) {
  ClientDataSet ds;
  // An open needs a source: created or loaded data, or a provider.
  EXPECT_THROW(ds.Open(), DataSetError);  // neither data nor provider
  ds.FieldDefs = {{u"bh"_qs, FieldType::Integer, 0, 0, false}, {u"mbm"_qs, FieldType::String, 50, 0, false}};
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(u"bh"_qs).SetAsInteger(1);
  ds.FieldByName(u"mbm"_qs).SetAsString(u"模板"_qs);
  ds.Post();
  // The XML saved here serves as the provider's answer below, so the trip through XML is checked
  // as well.
  const QString xml = ds.XmlData();
  ds.Close();
  EXPECT_FALSE(ds.Active());
  EXPECT_EQ(ds.RecordCount(), 0);

  int calls = 0;
  // The provider receives CommandText as it stands and returns the packet to load. The counter
  // shows how often it is asked.
  ds.SetProvider([&](const QString& sql) {
    ++calls;
    EXPECT_EQ(sql, u"select 1"_qs);
    return DataPacket::FromXml(xml);
  });
  ds.CommandText = u"select 1"_qs;
  ds.Open();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ds.FieldByName(u"mbm"_qs).AsString(), u"模板"_qs);
  ds.Open();  // already open: no second fetch
  EXPECT_EQ(calls, 1);
  ds.Close();
  // Closing drops the rows, so the next open has to fetch again.
  ds.Open();
  EXPECT_EQ(calls, 2);
  // The packet is parsed before the current rows are replaced, so a bad one changes nothing.
  EXPECT_THROW(ds.SetXmlData(u"<bad"_qs), DataPacketError);
  EXPECT_EQ(ds.RecordCount(), 1);  // unchanged by the bad packet
}

}  // namespace

TEST(ValueText, TheSharedPictureTable) {
  for (const auto& c : kNumberPictureCases) {
    // The parse result is dereferenced directly, so each value in the table has to be a valid
    // decimal.
    EXPECT_EQ(valuetext::FormatNumber(*Decimal::Parse(QString::fromUtf8(c.value)), QString::fromUtf8(c.pattern)),
              QString::fromUtf8(c.text))
        << c.pattern << " " << c.value;
  }
  for (const auto& c : kDatePictureCases) {
    EXPECT_EQ(valuetext::FormatDateTime(c.date, c.time, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
        << c.pattern;
  }
}
