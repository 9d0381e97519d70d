/*
 * Turns a named period or a relation with its text into a date range or a piece of an SQL
 * condition. Periods are reckoned from the day passed in, not from the clock: those still running
 * end on that day, and past ones cover their full length. An unknown name gives nullopt.
 */
#include "core/foundation/tiaojian.h"

#include "core/foundation/routines.h"

using namespace Qt::StringLiterals;

namespace TiaoJian {

// DatePresetRange compares these exact texts, so a new name needs a branch there.
QStringList DatePresetNames() {
  return {u"今天"_s,  u"昨天"_s,  u"前天"_s,  u"本月"_s, u"前1月"_s, u"前2月"_s, u"前3月"_s, u"本周"_s,
          u"前1周"_s, u"前2周"_s, u"前3周"_s, u"今年"_s, u"前1年"_s, u"前2年"_s, u"前3年"_s};
}

namespace {
// dayOfWeek runs from 1 for Monday to 7 for Sunday. The remainder makes Sunday 0, so it starts its
// own week, and a Wednesday goes back 3 days.
QDate WeekSunday(const QDate& d) { return d.addDays(-(d.dayOfWeek() % 7)); }
QDate MonthStart(const QDate& d) { return QDate(d.year(), d.month(), 1); }
}  // namespace

std::optional<DateRange> DatePresetRange(const QString& preset, const QDate& today) {
  if (preset == u"今天") return DateRange{today, today};
  if (preset == u"昨天") return DateRange{today.addDays(-1), today.addDays(-1)};
  if (preset == u"前天") return DateRange{today.addDays(-2), today.addDays(-2)};
  if (preset == u"本周") return DateRange{WeekSunday(today), today};
  if (preset == u"本月") return DateRange{MonthStart(today), today};
  if (preset == u"今年") return DateRange{QDate(today.year(), 1, 1), today};
  for (int n = 1; n <= 3; ++n) {
    const QString k = QString::number(n);
    if (preset == u"前"_s + k + u"周"_s) {
      const QDate s = WeekSunday(today.addDays(-7 * n));
      return DateRange{s, s.addDays(6)};
    }
    if (preset == u"前"_s + k + u"月"_s) {
      const QDate s = MonthStart(today).addMonths(-n);
      // The first of the following month less one day fits any month length: from 15 March 2024, n
      // = 1 gives 1 to 29 February.
      return DateRange{s, s.addMonths(1).addDays(-1)};
    }
    if (preset == u"前"_s + k + u"年"_s) {
      const int y = today.addMonths(-12 * n).year();
      return DateRange{QDate(y, 1, 1), QDate(y, 12, 31)};
    }
  }
  return std::nullopt;
}

QString SqlDate(const QDate& date) { return QuotedStr(date.toString(u"yyyy-M-d"_s)); }

QStringList GuanXiNames() { return {u"包含"_s, u"不包含"_s, u"等于"_s, u"不等于"_s}; }

std::optional<GuanXi> GuanXiOf(const QString& relation, const QString& text) {
  const QString t = text.trimmed();
  if (relation == u"等于") return GuanXi{u"="_s, QuotedStr(t)};
  if (relation == u"包含") return GuanXi{u"like"_s, LikeContains(t)};
  if (relation == u"不等于") return GuanXi{u"<>"_s, QuotedStr(t)};
  if (relation == u"不包含") return GuanXi{u"not like"_s, LikeContains(t)};
  return std::nullopt;
}

std::optional<QString> GuanXiText(const QString& relation, const QString& text) {
  const std::optional<GuanXi> g = GuanXiOf(relation, text);
  if (!g) return std::nullopt;
  // A word operator needs blanks to stay apart from the field name before it; "=" and "<>" do not.
  const bool word = g->Op.front().isLetter();
  return (word ? u' ' + g->Op + u' ' : g->Op) + g->Operand;
}

}  // namespace TiaoJian
