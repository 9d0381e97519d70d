// Date presets, period statements, relation texts and zero rows of the money and goods statistics.

#include "core/foundation/decimal.h"
#include "windows/reports/souzhisql.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
QDate Day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }
}  // namespace

// Weeks run from Sunday to Saturday, and ranges for the current month or year reach to its last
// day, not to today. 前N is the single period N steps back, while 最近N counts N periods including
// the current one: from March 2024, 前3月 is December 2023 and 最近2个月 is February and March.
TEST(SouZhiPresets, RangesForFixedDays) {
  const struct {
    const char* today;
    const char16_t* preset;
    const char* from;
    const char* to;
  } cases[] = {
      // 2024-03-15 is a Friday in the middle of a leap-year March.
      {"2024-03-15", u"今天", "2024-03-15", "2024-03-15"},
      {"2024-03-15", u"昨天", "2024-03-14", "2024-03-14"},
      {"2024-03-15", u"前天", "2024-03-13", "2024-03-13"},
      {"2024-03-15", u"本周", "2024-03-10", "2024-03-16"},
      {"2024-03-15", u"上周", "2024-03-03", "2024-03-09"},
      {"2024-03-15", u"前3周", "2024-02-18", "2024-02-24"},
      {"2024-03-15", u"本月", "2024-03-01", "2024-03-31"},
      {"2024-03-15", u"上月", "2024-02-01", "2024-02-29"},
      {"2024-03-15", u"前3月", "2023-12-01", "2023-12-31"},
      {"2024-03-15", u"今年", "2024-01-01", "2024-12-31"},
      {"2024-03-15", u"去年", "2023-01-01", "2023-12-31"},
      {"2024-03-15", u"最近2个月", "2024-02-01", "2024-03-31"},
      {"2024-03-15", u"最近12个月", "2023-04-01", "2024-03-31"},
      {"2024-03-15", u"最近2年", "2023-01-01", "2024-12-31"},
      // 2024-03-31 is a Sunday at the end of the month: its week starts that day.
      {"2024-03-31", u"本周", "2024-03-31", "2024-04-06"},
      {"2024-03-31", u"前1周", "2024-03-24", "2024-03-30"},
      {"2024-03-31", u"前1月", "2024-02-01", "2024-02-29"},
      {"2024-03-31", u"最近24个月", "2022-04-01", "2024-03-31"},
      // Another year, a Saturday.
      {"2017-06-10", u"最近5年", "2013-01-01", "2017-12-31"},
      {"2017-06-10", u"最近30年", "1988-01-01", "2017-12-31"},
      {"2017-06-10", u"前2年", "2015-01-01", "2015-12-31"},
      {"2017-06-10", u"本周", "2017-06-04", "2017-06-10"},
      {"2017-01-15", u"最近3个月", "2016-11-01", "2017-01-31"},
  };
  for (const auto& c : cases) {
    const QString preset = QString::fromUtf16(c.preset);
    SCOPED_TRACE(c.today + std::string(" ") + preset.toStdString());
    // Starts as BadRecent, so the None expected below has to be written by the call.
    TSzPresetError error = TSzPresetError::BadRecent;
    const auto r = SzPresetRange(preset, Day(c.today), &error);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(error, TSzPresetError::None);
    EXPECT_EQ(r->QiRi, Day(c.from));
    EXPECT_EQ(r->ZhiRi, Day(c.to));
  }
}

// A text of no known form gives no range and leaves error at None; one that begins with 最近 but has
// no usable count or unit gives BadRecent. The three digits of 123 are refused, though 12 and 24
// pass in the table above.
TEST(SouZhiPresets, UnknownAndMalformedTexts) {
  TSzPresetError error = TSzPresetError::None;
  EXPECT_FALSE(SzPresetRange(u"随便"_s, Day("2024-03-15"), &error));
  EXPECT_EQ(error, TSzPresetError::None);
  for (const QString& bad : {u"最近123个月"_s, u"最近年"_s, u"最近x年"_s, u"最近"_s}) {
    EXPECT_FALSE(SzPresetRange(bad, Day("2024-03-15"), &error)) << bad.toStdString();
    EXPECT_EQ(error, TSzPresetError::BadRecent) << bad.toStdString();
  }
}

TEST(SouZhiPresets, PeriodListsAndDefaults) {
  EXPECT_EQ(SzPeriodPresets(TSzPeriod::Day),
            (QStringList{u"今年"_s, u"去年"_s, u"本月"_s, u"上月"_s, u"本周"_s, u"上周"_s}));
  EXPECT_EQ(SzPeriodPresets(TSzPeriod::Month).size(), 15);
  EXPECT_EQ(SzPeriodPresets(TSzPeriod::Month).last(), u"最近24个月"_s);
  EXPECT_EQ(SzPeriodPresets(TSzPeriod::Year).size(), 13);
  // A default outside its own period's list fails here, and so does a list item whose wording
  // SzPresetRange can't read, so lists and parser must change together.
  for (TSzPeriod p : {TSzPeriod::Day, TSzPeriod::Month, TSzPeriod::Year}) {
    EXPECT_TRUE(SzPeriodPresets(p).contains(SzPeriodDefaultPreset(p)));
    // Every item of every list gives a range.
    for (const QString& item : SzPeriodPresets(p))
      EXPECT_TRUE(SzPresetRange(item, Day("2024-03-15"))) << item.toStdString();
  }
}

// The value is upper-cased, its quotes are doubled and the operator is put in front, so the text
// can follow a column expression directly. The two 包含 forms also wrap it in % signs and name the
// escape character. A relation it doesn't know, such as 大于, gives an empty optional.
TEST(SouZhiSql, RelationTextsUpperCaseAndQuote) {
  EXPECT_EQ(*SzRelationText(u"等于"_s, u"ab'c公司"_s), u"='AB''C公司'"_s);
  EXPECT_EQ(*SzRelationText(u"包含"_s, u"x"_s), u" like '%X%' escape '\\'"_s);
  EXPECT_EQ(*SzRelationText(u"不等于"_s, u"x"_s), u"<>'X'"_s);
  EXPECT_EQ(*SzRelationText(u"不包含"_s, u"x"_s), u" not like '%X%' escape '\\'"_s);
  EXPECT_FALSE(SzRelationText(u"大于"_s, u"x"_s));
}

TEST(SouZhiSql, ZeroRowsCoverEveryPeriodInOrder) {
  // Fifteen months with one month of documents: fifteen rows, the month with documents keeps its sum.
  DataPacket p;
  p.AddField(u"RQ"_s, FieldType::String, 20);
  p.AddField(u"SRJE"_s, FieldType::Decimal, 0, 4);
  p.rows.append({u"2023年05月"_s, QVariant::fromValue(*Decimal::Parse(u"12.5"_s))});
  // Both ends count as whole months although they fall mid-month: January 2023 to March 2024 is 12
  // + 3 = 15 rows. The field names are found whatever their case, RQ here against rq in the call.
  SzAddZeroPeriodRows(p, TSzPeriod::Month, Day("2023-01-15"), Day("2024-03-02"), u"rq"_s, {u"srje"_s});
  ASSERT_EQ(p.RowCount(), 15);
  EXPECT_EQ(p.rows.first()[0].toString(), u"2023年01月"_s);
  EXPECT_EQ(p.rows.last()[0].toString(), u"2024年03月"_s);
  // Text order equals time order because year and month have a fixed number of digits.
  for (int i = 1; i < p.RowCount(); ++i) EXPECT_LT(p.rows[i - 1][0].toString(), p.rows[i][0].toString());
  // Index 4 is May, the row that was there before; index 5 is June, added with zero.
  EXPECT_EQ(p.rows[4][1].value<Decimal>(), *Decimal::Parse(u"12.5"_s));
  EXPECT_EQ(p.rows[5][1].value<Decimal>(), Decimal());

  // Days keep the date type; a leap day is a day.
  DataPacket d;
  d.AddField(u"rq"_s, FieldType::Date);
  d.AddField(u"zsl"_s, FieldType::Decimal, 0, 4);
  d.AddField(u"pjj"_s, FieldType::Decimal, 0, 4);
  // The row already there has an empty average, which must stay empty, while an added day gets 0
  // in that field.
  d.rows.append({Day("2024-03-01"), QVariant::fromValue(Decimal::FromInt(3)), QVariant()});
  SzAddZeroPeriodRows(d, TSzPeriod::Day, Day("2024-02-27"), Day("2024-03-01"), u"RQ"_s, {u"zsl"_s, u"pjj"_s});
  ASSERT_EQ(d.RowCount(), 4);
  EXPECT_EQ(d.rows[2][0].toDate(), Day("2024-02-29"));
  EXPECT_EQ(d.rows[3][1].value<Decimal>(), Decimal::FromInt(3));
  EXPECT_FALSE(d.rows[3][2].isValid());
  EXPECT_EQ(d.rows[0][2].value<Decimal>(), Decimal());

  DataPacket y;
  y.AddField(u"rq"_s, FieldType::String, 20);
  // A packet with no rows and no value fields still gets one row a year, 2013 to 2017.
  SzAddZeroPeriodRows(y, TSzPeriod::Year, Day("2013-01-01"), Day("2017-12-31"), u"rq"_s, {});
  ASSERT_EQ(y.RowCount(), 5);
  EXPECT_EQ(y.rows[4][0].toString(), u"2017年"_s);
}
