/*
 * Turns a period choice into dates, SQL and rows for the statistics windows. A preset text becomes
 * a date range, the period kind selects a grouped statement, and the goods-line views can be
 * replaced by a narrower derived table. After the query, periods without data get zero rows and
 * the packet is sorted by label. The functions share no mutable state, but the label texts built
 * in SQL and those built by SzPeriodLabel must stay identical, because existing periods are
 * recognised by comparing them.
 */
#include "windows/reports/souzhisql.h"

#include "core/foundation/decimal.h"
#include "core/foundation/routines.h"
#include "windows/reports/tiaojianpanels.h"

#include <QSet>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Moving to day 1 before subtracting makes the result a month's first day, across year ends too:
// 31 January 2024 with monthsBack 1 gives 1 December 2023.
QDate MonthStart(const QDate& d, int monthsBack) {
  const QDate m = QDate(d.year(), d.month(), 1).addMonths(-monthsBack);
  return m;
}

TSzDateRange Month(const QDate& today, int back) {
  const QDate s = MonthStart(today, back);
  // The length comes from the month itself, so February 2024 ends on the 29th.
  return {s, s.addDays(s.daysInMonth() - 1)};
}

TSzDateRange Year(const QDate& today, int back) {
  const int y = today.year() - back;
  return {QDate(y, 1, 1), QDate(y, 12, 31)};
}

TSzDateRange Week(const QDate& day) {
  // Qt numbers Monday 1 to Sunday 7; the modulo turns Sunday into 0, so a Sunday starts its own
  // week. A Wednesday (3) goes back three days.
  const QDate sunday = day.addDays(-(day.dayOfWeek() % 7));
  return {sunday, sunday.addDays(6)};
}

// N of "最近N年" / "最近N个月": one digit or two from the third character, by the text's length.
std::optional<int> RecentCount(const QString& text, qsizetype oneDigitLength) {
  QString digits;
  // With oneDigitLength 4, "最近5年" has four characters and yields "5", while "最近15年" has five and
  // yields "15". The month texts are one character longer, hence 5 there.
  if (text.size() == oneDigitLength) digits = text.mid(2, 1);
  else if (text.size() == oneDigitLength + 1) digits = text.mid(2, 2);
  else return std::nullopt;
  bool ok = false;
  const int n = digits.toInt(&ok);
  // Zero and non-numeric text count as a malformed preset, so callers can subtract n - 1 without
  // reaching into the future.
  if (!ok || n < 1) return std::nullopt;
  return n;
}

}  // namespace

std::optional<TSzDateRange> SzPresetRange(const QString& text, const QDate& today, TSzPresetError* error) {
  // Cleared first, so a null result with None means an unknown text rather than a malformed one.
  if (error) *error = TSzPresetError::None;
  // This week, month and year run to their last day here; the other presets are the reports' own.
  if (text == u"本周") return Week(today);
  if (text == u"本月") return Month(today, 0);
  if (text == u"今年") return Year(today, 0);
  // These three are renamed to the spelling passed to the shared preset lookup; other texts go
  // through unchanged.
  const QString shared = text == u"上周"   ? u"前1周"_s
                         : text == u"上月" ? u"前1月"_s
                         : text == u"去年" ? u"前1年"_s
                                           : text;
  if (const auto r = TiaoJian::DatePresetRange(shared, today)) return TSzDateRange{r->Q, r->Z};
  if (text.contains(u"最近") && text.contains(u"年")) {
    // The current year counts as one of the n: in 2024 "最近5年" runs from 1 January 2020 to 31
    // December 2024.
    if (const auto n = RecentCount(text, 4))
      return TSzDateRange{QDate(today.year() - *n + 1, 1, 1), QDate(today.year(), 12, 31)};
    if (error) *error = TSzPresetError::BadRecent;
    return std::nullopt;
  }
  if (text.contains(u"最近") && text.contains(u"月")) {
    // The current month is included whole: on 15 March 2024 "最近3个月" gives 1 January to 31 March.
    if (const auto n = RecentCount(text, 5)) return TSzDateRange{MonthStart(today, *n - 1), Month(today, 0).ZhiRi};
    if (error) *error = TSzPresetError::BadRecent;
    return std::nullopt;
  }
  // A "最近" text with neither unit is also reported as malformed.
  if (text.contains(u"最近")) {
    if (error) *error = TSzPresetError::BadRecent;
  }
  return std::nullopt;
}

QStringList SzPeriodPresets(TSzPeriod period) {
  switch (period) {
    case TSzPeriod::Day: return {u"今年"_s, u"去年"_s, u"本月"_s, u"上月"_s, u"本周"_s, u"上周"_s};
    case TSzPeriod::Month: {
      QStringList l{u"今年"_s, u"去年"_s};
      // The counts here and in the year list have at most two digits, which is all RecentCount can
      // read.
      for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 24}) l << u"最近%1个月"_s.arg(n);
      return l;
    }
    case TSzPeriod::Year: {
      QStringList l;
      for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30}) l << u"最近%1年"_s.arg(n);
      return l;
    }
    case TSzPeriod::None: break;
  }
  return {};
}

// Each default must also occur in SzPeriodPresets for the same period, as the list is what the
// user selects from.
QString SzPeriodDefaultPreset(TSzPeriod period) {
  switch (period) {
    case TSzPeriod::Day: return u"上月"_s;
    case TSzPeriod::Month: return u"今年"_s;
    case TSzPeriod::Year: return u"最近5年"_s;
    case TSzPeriod::None: break;
  }
  return {};
}

QString SzPeriodStatement(TSzPeriod period, const QString& sums, const QString& view, const QString& condition) {
  static const QString year = u"cast(extract(year from ywrq) as varchar(4)) || "_s;
  switch (period) {
    case TSzPeriod::Day:
      return u"select ywrq rq, "_s + sums + u" from  "_s + view + u" "_s + condition +
             u" group by ywrq order by ywrq asc"_s;
    case TSzPeriod::Month:
      // The month is padded to two digits so the label equals SzPeriodLabel's "yyyy年MM月", for
      // example "2024年03月". Without the zero, filled rows would duplicate real ones and text
      // sorting would put month 10 before month 2.
      return u"select "_s + year + QuotedStr(u"年"_s) +
             u"|| iif(extract(month from ywrq) < 10, '0' || cast(extract(month from ywrq) as varchar(2)), "
             u"cast(extract(month from ywrq) as varchar(2))) ||"_s +
             QuotedStr(u"月"_s) + u" rq, "_s + sums + u" from "_s + view + u" "_s + condition +
             u" group by extract(year from ywrq), extract(month from ywrq)"
             u" order by extract(year from ywrq), extract(month from ywrq) asc"_s;
    case TSzPeriod::Year:
      return u"select "_s + year + QuotedStr(u"年"_s) + u" rq, "_s + sums + u" from "_s + view + u" "_s + condition +
             u" group by extract(year from ywrq) order by extract(year from ywrq) asc"_s;
    case TSzPeriod::None: break;
  }
  return {};
}

// The condition is only scanned for column names, not built into the derived table; the caller's
// statement still has to apply it. For names ywrq and spmc the result selects two columns and
// joins spzl alone.
QString SzGoodsLineSource(const QString& view, const QString& condition, const QStringList& extra) {
  const QString v = view.trimmed().toUpper();
  const bool sales = v == u"SPXSQKST"_s;
  if (!sales && v != u"SPCGQKST"_s) return view;
  const QString master = sales ? u"xsdzb"_s : u"cgdzb"_s;
  const QString lines = sales ? u"xsdcb"_s : u"cgdcb"_s;
  const QString types = sales ? u"(4, 5)"_s : u"(1, 2)"_s;
  // Lines of this document type get negated quantity and amount below, so sums come out net: 10
  // sold and 3 returned add up to 7.
  const QString ret = sales ? u"5"_s : u"2"_s;
  const QString joinSp = u" left outer join spzl on b.spid = spzl.id"_s;
  const QString joinW = u" left outer join wldwzl on a.wldwid = wldwzl.id"_s;
  const QString joinY = u" left outer join ygzl on a.jsrid = ygzl.id"_s;
  // The view's columns: expression and the join it needs (empty: the two tables).
  const struct {
    const char16_t* name;
    QString expr;
    // Points at one of the join texts above, letting several columns share a join; null means the
    // line and master tables suffice.
    const QString* join;
  } columns[] = {
      {u"ywrq", u"a.ywrq"_s, nullptr},
      {u"djlx", u"a.djlx"_s, nullptr},
      {u"djlx2",
       sales ? u"case a.djlx when 4 then cast('销售出库单' as varchar(20)) when 5 then "
               u"cast('销售退货入库单' as varchar(20)) end"_s
             : u"case a.djlx when 1 then cast('采购入库单' as varchar(20)) when 2 then "
               u"cast('采购退货出库单' as varchar(20)) end"_s,
       nullptr},
      {u"lsh", u"a.lsh"_s, nullptr},
      {u"djbh", u"a.djbh"_s, nullptr},
      {u"xh", u"b.xh"_s, nullptr},
      {u"spid", u"b.spid"_s, nullptr},
      {u"spmc", u"spzl.spmc"_s, &joinSp},
      {u"xhgg", u"spzl.xhgg"_s, &joinSp},
      {u"dw", u"spzl.dw"_s, &joinSp},
      {u"splbbh", u"spzl.lbbh"_s, &joinSp},
      {u"wldwid", u"a.wldwid"_s, nullptr},
      {u"wldw", u"wldwzl.dwmc"_s, &joinW},
      {u"wldwlbbh", u"wldwzl.lbbh"_s, &joinW},
      {u"jsrid", u"a.jsrid"_s, nullptr},
      {u"jsr", u"ygzl.ygxm"_s, &joinY},
      {u"jsrlbbh", u"ygzl.lbbh"_s, &joinY},
      {u"dj", u"b.dj"_s, nullptr},
      {u"bds", u"iif(a.djlx = "_s + ret + u", -b.sl, b.sl)"_s, nullptr},
      {u"je", u"iif(a.djlx = "_s + ret + u", -b.je, b.je)"_s, nullptr},
      {u"yx", u"a.yx"_s, nullptr},
      {u"ysh", u"a.ysh"_s, nullptr},
  };
  QStringList names = ConditionNames(condition);
  for (const QString& e : extra) names << e.toLower();
  // A quoted identifier or a nested select cannot be mapped by this table, so the full view is
  // used.
  if (names.contains(u"\""_s) || names.contains(u"select"_s)) return view;
  QStringList select, joins, taken;
  for (const QString& n : names) {
    if (taken.contains(n)) continue;
    const auto* c = std::find_if(std::begin(columns), std::end(columns), [&](const auto& c) { return n == c.name; });
    if (c == std::end(columns)) {
      // Functions the conditions use are no columns.
      if (n == u"upper"_s || n == u"lower"_s) continue;
      // One unmapped name abandons the whole rewrite, since the derived table would lack that
      // column.
      return view;
    }
    taken << n;
    select << c->expr + u' ' + n;
    // Added once per join text: spmc and xhgg together still join spzl a single time.
    if (c->join && !joins.contains(*c->join)) joins << *c->join;
  }
  return u"(select "_s + select.join(u", "_s) + u" from "_s + lines + u" b inner join "_s + master +
         u" a on b.lsh = a.lsh"_s + joins.join(QString()) + u" where a.djlx in "_s + types +
         u" and a.yx = 1 and a.ysh = 1) t"_s;
}

QVariant SzPeriodLabel(TSzPeriod period, const QDate& d) {
  switch (period) {
    case TSzPeriod::Day: return d;
    case TSzPeriod::Month: return d.toString(u"yyyy年MM月"_s);
    case TSzPeriod::Year: return d.toString(u"yyyy年"_s);
    case TSzPeriod::None: break;
  }
  return {};
}

QString SzUpperAscii(const QString& text) {
  QString s = text;
  // Only a to z change; Chinese and accented characters stay as typed.
  for (QChar& c : s)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return s;
}

std::optional<QString> SzRelationText(const QString& relation, const QString& text) {
  return TiaoJian::GuanXiText(relation, SzUpperAscii(text));
}

void SzAddZeroPeriodRows(DataPacket& packet, TSzPeriod period, const QDate& from, const QDate& to,
                         const QString& labelField, const QStringList& zeroFields) {
  const int label = packet.FieldIndex(labelField);
  // Returns before the sort as well, so rows keep their order when the label field is missing or
  // the range is invalid or reversed.
  if (label < 0 || period == TSzPeriod::None || !from.isValid() || !to.isValid() || from > to) return;
  QSet<QString> present;
  // Dates are reduced to ISO text so that date and text labels can be compared through one set.
  auto key = [&](const QVariant& v) {
    return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
  };
  for (const DataRow& r : packet.rows) present.insert(key(r.value(label)));
  QList<int> zeros;
  for (const QString& f : zeroFields)
    if (const int i = packet.FieldIndex(f); i >= 0) zeros << i;
  auto append = [&](const QDate& d) {
    QVariant v = SzPeriodLabel(period, d);
    // A day label in a non-date column is stored as text, in the same form key gives a date.
    if (packet.fields[label].type != FieldType::Date && v.typeId() == QMetaType::QDate) v = d.toString(u"yyyy-MM-dd"_s);
    if (present.contains(key(v))) return;
    DataRow row(packet.FieldCount());
    row[label] = v;
    for (int i : zeros) row[i] = QVariant::fromValue(Decimal());
    packet.rows.append(row);
  };
  switch (period) {
    case TSzPeriod::Day:
      for (QDate d = from; d <= to; d = d.addDays(1)) append(d);
      break;
    case TSzPeriod::Month: {
      const QDate first(from.year(), from.month(), 1);
      // Counts calendar months regardless of day: November 2023 to February 2024 gives 3, and the
      // inclusive loop visits four months.
      const int count = (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
      for (int k = 0; k <= count; ++k) append(first.addMonths(k));
      break;
    }
    case TSzPeriod::Year:
      for (int y = from.year(); y <= to.year(); ++y) append(QDate(y, 1, 1));
      break;
    case TSzPeriod::None: break;
  }
  std::vector<int> order(packet.rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts row indexes rather than rows; stability keeps rows with equal labels in their former
  // order.
  std::stable_sort(order.begin(), order.end(), [&packet, label, &key](int a, int b) {
    const QVariant x = packet.rows[a].value(label);
    const QVariant y = packet.rows[b].value(label);
    if (x.typeId() == QMetaType::QDate && y.typeId() == QMetaType::QDate) return x.toDate() < y.toDate();
    // Text order is chronological here because the labels start with a four-digit year and pad
    // month and day.
    return key(x) < key(y);
  });
  packet.rows.Reorder(order);
}
