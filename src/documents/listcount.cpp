/*
 * Builds the cheapest count statement that gives the same number as counting a list view.
 * ListCountSql looks the view up in kViews, takes the column names out of the condition with
 * ConditionNames and asks JoinedColumn where each name comes from. The answer decides between the
 * counter table, the master table alone and a derived table with a few joins. Only SQL text is
 * produced here; the caller runs it.
 */
#include "documents/listcount.h"

#include "foundation/core/routines.h"

#include <QHash>
#include <QSet>

namespace {

// How a view is built from its master table, which every statement here aliases as a. These rows
// must follow the view definitions in the database, or the counts drift from the lists.
struct TViewSource {
  const char16_t* View;   // upper case
  const char16_t* Table;
  int Djlx;               // type filter on a.djlx; 0 for none
  bool Trade;             // goods trade views: carrier column
  const char16_t* Jmje;   // expression of the settlement discount, or null
};

// Several views share one table and differ only in djlx: xsdzb holds types 4, 5 and 6, cgdzb holds
// 1, 2 and 3. Without the filter a count would include the other documents of the table.
const TViewSource kViews[] = {
    {u"XSDZBST", u"xsdzb", 4, true, nullptr},     {u"XSTHDZBST", u"xsdzb", 5, true, nullptr},
    {u"SRDZBST", u"xsdzb", 6, false, nullptr},    {u"CGDZBST", u"cgdzb", 1, true, nullptr},
    {u"CGTHDZBST", u"cgdzb", 2, true, nullptr},   {u"ZCDZBST", u"cgdzb", 3, false, nullptr},
    {u"SKDZBST", u"skdzb", 0, false, u"a.dzje - a.ssje"},
    {u"FKDZBST", u"fkdzb", 0, false, u"a.dzje - a.sfje"},
    {u"SPRKDZBST", u"sprkdzb", 0, false, nullptr}, {u"SPCKDZBST", u"spckdzb", 0, false, nullptr},
    {u"CKPDDZBST", u"ckpddzb", 0, false, nullptr}, {u"SPCZDZBST", u"spczdzb", 0, false, nullptr},
};

// The match ignores case and outer blanks, so " xsdzbst" finds XSDZBST. The result points into the
// static table and stays valid.
const TViewSource* FindView(const QString& view) {
  const QString v = view.trimmed().toUpper();
  for (const TViewSource& s : kViews)
    if (v == QString::fromUtf16(s.View)) return &s;
  return nullptr;
}

// Words in a condition that are not columns, in lower case as ConditionNames compares them.
// "select" is left out on purpose: it then shows up as a name, and ListCountSql falls back to the
// plain count for a subquery.
const QSet<QString>& SqlWords() {
  static const QSet<QString> words{u"where"_qs, u"and"_qs,   u"or"_qs,      u"not"_qs,      u"like"_qs,
                                   u"between"_qs, u"is"_qs,  u"null"_qs,    u"in"_qs,       u"escape"_qs,
                                   u"containing"_qs, u"starting"_qs, u"with"_qs, u"true"_qs, u"false"_qs};
  return words;
}

// Columns a view takes from a joined table or computes: the expression and the join it needs.
struct TJoined {
  QString Expr;
  QString Join;  // empty: on the master table itself
};

// Each join begins with a blank so the texts can be strung together directly. They are outer
// joins, so a document without a partner or employee is still counted. Tables used for more than
// one role get a separate alias for each.
const QString kJoinW = u" left outer join wldwzl on a.wldwid = wldwzl.id"_qs;
const QString kJoinW1 = u" left outer join wldwzl wldwzl1 on a.cydwid = wldwzl1.id"_qs;
const QString kJoinY = u" left outer join ygzl on a.jsrid = ygzl.id"_qs;
const QString kJoinY1 = u" left outer join ygzl ygzl1 on a.lryid = ygzl1.id"_qs;
const QString kJoinY2 = u" left outer join ygzl ygzl2 on a.shrid = ygzl2.id"_qs;

// Maps a lower-case name to its expression for this view. Without a result the caller takes the
// name as a column of the master table, so a joined or computed column missing here would turn
// into a wrong a.name.
std::optional<TJoined> JoinedColumn(const TViewSource& v, const QString& name) {
  const bool warehouse = QString::fromUtf16(v.Table).startsWith(u"sp"_qs) || QString::fromUtf16(v.Table) == u"ckpddzb";
  if (name == u"wldw"_qs && !warehouse) return TJoined{u"wldwzl.dwmc"_qs, kJoinW};
  if (name == u"wldwlbbh"_qs && !warehouse && QString::fromUtf16(v.View) != u"ZCDZBST")
    return TJoined{u"wldwzl.lbbh"_qs, kJoinW};
  if (name == u"jsr"_qs) return TJoined{u"ygzl.ygxm"_qs, kJoinY};
  if (name == u"jsrlbbh"_qs && QString::fromUtf16(v.View) != u"ZCDZBST") return TJoined{u"ygzl.lbbh"_qs, kJoinY};
  if (name == u"cydw"_qs && v.Trade) return TJoined{u"wldwzl1.dwmc"_qs, kJoinW1};
  if (name == u"lry"_qs) return TJoined{u"ygzl1.ygxm"_qs, kJoinY1};
  if (name == u"shr"_qs) return TJoined{u"ygzl2.ygxm"_qs, kJoinY2};
  // Computed from the master row alone, so no join is needed. With yjje 80 and djje 100 it is 0,
  // with both at 100 it is 1; a null amount gives 0 as well.
  if (name == u"yjq"_qs && v.Djlx != 0) return TJoined{u"iif(a.yjje = a.djje, 1, 0)"_qs, QString()};
  if (name == u"jmje"_qs && v.Jmje) return TJoined{QString::fromUtf16(v.Jmje), QString()};
  return std::nullopt;
}

}  // namespace

QStringList ConditionNames(const QString& condition) {
  QStringList names;
  const qsizetype n = condition.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = condition[i];
    if (c == u'\'') {
      // A quoted literal; a doubled quote stays inside.
      ++i;
      while (i < n) {
        if (condition[i] == u'\'') {
          // Both quotes of a doubled pair are skipped together, so in 'a''b' the scan goes on to
          // the last quote and b is not taken for a name.
          if (i + 1 < n && condition[i + 1] == u'\'') {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      // Steps over the closing quote. For a literal that never closes, i passes n and the outer
      // loop ends.
      ++i;
      continue;
    }
    // The names found so far are dropped. The lone quote mark is a signal that ListCountSql tests
    // for before it gives the plain count.
    if (c == u'"') return {u"\""_qs};  // quoted identifiers are not ours
    if (c.isLetter() || c == u'_') {
      const qsizetype start = i;
      while (i < n && (condition[i].isLetterOrNumber() || condition[i] == u'_' || condition[i] == u'$')) ++i;
      const QString word = condition.mid(start, i - start).toLower();
      if (!SqlWords().contains(word) && !names.contains(word)) names << word;
      continue;
    }
    // Letters are taken along with the digits, so the e5 of 1e5 does not become a name.
    if (c.isDigit()) {
      while (i < n && (condition[i].isLetterOrNumber() || condition[i] == u'.')) ++i;
      continue;
    }
    ++i;
  }
  return names;
}

QString ListCounterProbeSql() {
  return u"select count(*) as n from rdb$relations where rdb$relation_name = 'DJJS'"_qs;
}

QString ListCountSql(const QString& view, const QString& condition, bool counterReady) {
  // The fallback for whatever the shortcuts below cannot handle: the view and the condition go in
  // as the caller wrote them.
  const QString plain = u"select count(*) as jls from "_qs + view + u' ' + condition;
  const TViewSource* v = FindView(view);
  if (!v) return plain;
  const QString table = QString::fromUtf16(v->Table);
  const QString typeFilter = v->Djlx ? u"a.djlx = "_qs + QString::number(v->Djlx) : QString();
  QString cond = condition.trimmed();
  if (cond.isEmpty()) {
    if (!counterReady) return plain;
    // The upper-case name from kViews is the key in DJJS, whatever case the caller used. A sum
    // over no rows is null, and coalesce turns that into 0.
    return u"select coalesce(sum(d), 0) as jls from DJJS where st = "_qs + QuotedStr(QString::fromUtf16(v->View));
  }
  // A condition that begins otherwise, such as an order by, goes to the plain count. The 6 below
  // is the length of "where " with its blank.
  if (!cond.startsWith(u"where "_qs, Qt::CaseInsensitive)) return plain;
  cond = cond.mid(6).trimmed();
  const QStringList names = ConditionNames(cond);
  if (names.contains(u"\""_qs) || names.contains(u"select"_qs)) return plain;
  QStringList joins;
  QStringList derived;
  for (const QString& name : names) {
    const auto j = JoinedColumn(*v, name);
    if (!j) {
      derived << u"a."_qs + name;
      continue;
    }
    // The alias gives the expression the name the condition uses, so the condition can be applied
    // to the derived table unchanged. Two columns from one table, such as wldw and wldwlbbh, share
    // a single join.
    derived << j->Expr + u" as "_qs + name;
    if (!j->Join.isEmpty() && !joins.contains(j->Join)) joins << j->Join;
  }
  // Also true when the condition names nothing, as in "where 1 = 1".
  const bool direct = std::all_of(names.begin(), names.end(), [&](const QString& n) { return !JoinedColumn(*v, n); });
  if (direct) {
    // Every name is a column of the master table itself.
    return u"select count(*) as jls from "_qs + table + u" a where "_qs +
           (typeFilter.isEmpty() ? QString() : typeFilter + u" and "_qs) + u'(' + cond + u')';
  }
  // The type filter sits inside the derived table, so an "or" in the condition cannot get around
  // it; the direct form above needs brackets for that. For SRDZBST and "where shr = 'X'" the inner
  // part selects ygzl2.ygxm as shr from xsdzb a with the ygzl2 join, where a.djlx = 6, and the
  // outer part applies shr = 'X'.
  return u"select count(*) as jls from (select "_qs + derived.join(u", "_qs) + u" from "_qs + table + u" a"_qs +
         joins.join(QString()) + (typeFilter.isEmpty() ? QString() : u" where "_qs + typeFilter) + u") t where "_qs +
         cond;
}
