/*
 * Builds SQL text that counts or filters a document list without running the full view; nothing
 * here executes a statement. ListCountSql looks the view up in kViews and picks the counter table,
 * the bare master table or a small derived table, and returns the plain count whenever it is
 * unsure. ListKeyParts cuts partner and handler name comparisons out of a condition, the caller
 * reads the ids with each KeySql, and ListKeyCondition puts them back as key lists. Both ways rest
 * on JoinedColumn, which must agree with how the database views define their columns.
 */
#include "windows/documents/listcount.h"

#include "core/foundation/routines.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct TViewSource {
  const char16_t* View;  // upper case
  const char16_t* Table;
  // Needed where several views share one master table: the xsdzb views are told apart only by 4, 5
  // and 6.
  int Djlx;  // type filter on a.djlx; 0 for none
  bool Trade;  // goods trade views: carrier column
  const char16_t* Jmje;  // expression of the settlement discount, or null
};

const TViewSource kViews[] = {
    {u"XSDZBST", u"xsdzb", 4, true, nullptr},
    {u"XSTHDZBST", u"xsdzb", 5, true, nullptr},
    {u"SRDZBST", u"xsdzb", 6, false, nullptr},
    {u"CGDZBST", u"cgdzb", 1, true, nullptr},
    {u"CGTHDZBST", u"cgdzb", 2, true, nullptr},
    {u"ZCDZBST", u"cgdzb", 3, false, nullptr},
    {u"SKDZBST", u"skdzb", 0, false, u"a.dzje - a.ssje"},
    {u"FKDZBST", u"fkdzb", 0, false, u"a.dzje - a.sfje"},
    {u"SPRKDZBST", u"sprkdzb", 0, false, nullptr},
    {u"SPCKDZBST", u"spckdzb", 0, false, nullptr},
    {u"CKPDDZBST", u"ckpddzb", 0, false, nullptr},
    {u"SPCZDZBST", u"spczdzb", 0, false, nullptr},
};

// Ignores case and outer blanks, so " xsdzbst" finds XSDZBST. The result points into the static
// table and is null for an unknown view.
const TViewSource* FindView(const QString& view) {
  const QString v = view.trimmed().toUpper();
  for (const TViewSource& s : kViews)
    if (v == QString::fromUtf16(s.View)) return &s;
  return nullptr;
}

// Columns a view takes from a joined table or computes: the expression and the join it needs.
struct TJoined {
  QString Expr;
  QString Join;  // empty: on the master table itself
};

// The second and later joins of the same table carry a numbered alias, so partner and carrier, or
// handler and the two other staff columns, can be named in one statement.
const QString kJoinW = u" left outer join wldwzl on a.wldwid = wldwzl.id"_s;
const QString kJoinW1 = u" left outer join wldwzl wldwzl1 on a.cydwid = wldwzl1.id"_s;
const QString kJoinY = u" left outer join ygzl on a.jsrid = ygzl.id"_s;
const QString kJoinY1 = u" left outer join ygzl ygzl1 on a.lryid = ygzl1.id"_s;
const QString kJoinY2 = u" left outer join ygzl ygzl2 on a.shrid = ygzl2.id"_s;

// An empty result means the name is taken as a column of the master table under alias a. A column
// that a view gains by a join or an expression therefore needs an entry here, or the count
// statement would ask the master table for it.
std::optional<TJoined> JoinedColumn(const TViewSource& v, const QString& name) {
  const bool warehouse = QString::fromUtf16(v.Table).startsWith(u"sp"_s) || QString::fromUtf16(v.Table) == u"ckpddzb";
  if (name == u"wldw"_s && !warehouse) return TJoined{u"wldwzl.dwmc"_s, kJoinW};
  if (name == u"wldwlbbh"_s && !warehouse && QString::fromUtf16(v.View) != u"ZCDZBST")
    return TJoined{u"wldwzl.lbbh"_s, kJoinW};
  if (name == u"jsr"_s) return TJoined{u"ygzl.ygxm"_s, kJoinY};
  if (name == u"jsrlbbh"_s && QString::fromUtf16(v.View) != u"ZCDZBST") return TJoined{u"ygzl.lbbh"_s, kJoinY};
  if (name == u"cydw"_s && v.Trade) return TJoined{u"wldwzl1.dwmc"_s, kJoinW1};
  if (name == u"lry"_s) return TJoined{u"ygzl1.ygxm"_s, kJoinY1};
  if (name == u"shr"_s) return TJoined{u"ygzl2.ygxm"_s, kJoinY2};
  // Computed from the master row alone: no join is needed, but the name exists only through this
  // expression, so such a condition still takes the derived table.
  if (name == u"yjq"_s && v.Djlx != 0) return TJoined{u"iif(a.yjje = a.djje, 1, 0)"_s, QString()};
  if (name == u"jmje"_s && v.Jmje) return TJoined{QString::fromUtf16(v.Jmje), QString()};
  return std::nullopt;
}

}  // namespace

QString ListCounterProbeSql() { return u"select count(*) as n from rdb$relations where rdb$relation_name = 'DJJS'"_s; }

QString ListCountSql(const QString& view, const QString& condition, bool counterReady) {
  const QString plain = u"select count(*) as jls from "_s + view + u' ' + condition;
  const TViewSource* v = FindView(view);
  if (!v) return plain;
  const QString table = QString::fromUtf16(v->Table);
  const QString typeFilter = v->Djlx ? u"a.djlx = "_s + QString::number(v->Djlx) : QString();
  QString cond = condition.trimmed();
  if (cond.isEmpty()) {
    if (!counterReady) return plain;
    // A sum over no rows is null in SQL; coalesce turns that into a count of 0.
    return u"select coalesce(sum(d), 0) as jls from DJJS where st = "_s + QuotedStr(QString::fromUtf16(v->View));
  }
  if (!cond.startsWith(u"where "_s, Qt::CaseInsensitive)) return plain;
  // Six characters are the length of "where ", so " where djbh = 'A'" leaves "djbh = 'A'" after
  // the trim and the cut.
  cond = cond.mid(6).trimmed();
  const QStringList names = ConditionNames(cond);
  // A quoted identifier or a subquery cannot be mapped name by name, so the view itself has to
  // answer it.
  if (names.contains(u"\""_s) || names.contains(u"select"_s)) return plain;
  QStringList joins;
  QStringList derived;
  for (const QString& name : names) {
    const auto j = JoinedColumn(*v, name);
    if (!j) {
      derived << u"a."_s + name;
      continue;
    }
    derived << j->Expr + u" as "_s + name;
    // Names may share a join: jsr and jsrlbbh both come from ygzl, and joining it twice under one
    // name would be an SQL error.
    if (!j->Join.isEmpty() && !joins.contains(j->Join)) joins << j->Join;
  }
  // The condition is bracketed in this branch because "and" binds tighter than "or": a.djlx = 4
  // and (x or y) keeps the type filter on both sides. A condition without names also lands here,
  // so the derived table below never has an empty column list.
  const bool direct = std::all_of(names.begin(), names.end(), [&](const QString& n) { return !JoinedColumn(*v, n); });
  if (direct) {
    // Every name is a column of the master table itself.
    return u"select count(*) as jls from "_s + table + u" a where "_s +
           (typeFilter.isEmpty() ? QString() : typeFilter + u" and "_s) + u'(' + cond + u')';
  }
  // The condition stays as written, since the derived table offers the view's own column names.
  // For XSDZBST and wldw = 'A' the inner select gives wldwzl.dwmc as wldw from xsdzb a, joined to
  // wldwzl with a.djlx = 4, and the outer one counts where wldw = 'A'.
  return u"select count(*) as jls from (select "_s + derived.join(u", "_s) + u" from "_s + table + u" a"_s +
         joins.join(QString()) + (typeFilter.isEmpty() ? QString() : u" where "_s + typeFilter) + u") t where "_s +
         cond;
}

namespace {

// The name columns answered by keys: the view's joined name, the joined table and its key.
struct TKeyedName {
  const char16_t* Name;
  const char16_t* KeyColumn;
  const char16_t* Table;
  const char16_t* TableName;
};
const TKeyedName kKeyedNames[] = {
    {u"wldw", u"wldwid", u"wldwzl", u"dwmc"},
    {u"jsr", u"jsrid", u"ygzl", u"ygxm"},
};

// More keys than this leave the part as it was: it matches most records, and the statement stays short.
constexpr qsizetype kMaxKeys = 500;

}  // namespace

// Accepts a comparison only as a whole member of an "and" chain: name, relation, literal, optional
// escape. A name in another shape is skipped and stays in the condition, while "or", a subquery or
// a stray "not" gives up all parts. A row without a partner agrees both ways, since a null name
// satisfies no comparison and a null key is in no list.
QList<TListKeyPart> ListKeyParts(const QString& view, const QString& condition) {
  const TViewSource* v = FindView(view);
  if (!v) return {};
  const TConditionTokens tokens = ConditionTokens(condition);
  if (tokens.QuotedIdentifier || tokens.OpenLiteral) return {};
  const QList<TConditionToken>& t = tokens.Tokens;
  // The bounds test lets the loop ask about the token before the first or after the last one and
  // simply get false.
  auto word = [&](qsizetype i, const char16_t* w) {
    return i >= 0 && i < t.size() && t[i].kind == TConditionToken::Word && t[i].text == QStringView(w);
  };
  auto symbol = [&](qsizetype i, const char16_t* s) {
    return i >= 0 && i < t.size() && t[i].kind == TConditionToken::Symbol && t[i].text == QStringView(s);
  };
  auto literal = [&](qsizetype i) { return i >= 0 && i < t.size() && t[i].kind == TConditionToken::Literal; };
  QList<TListKeyPart> parts;
  for (qsizetype i = 0; i < t.size(); ++i) {
    // Only a conjunction of parts: a row matches each part on its own.
    if (word(i, u"or") || word(i, u"select")) return {};
    // Only "name not like" passes; "not (wldw = 'A')" and even "bz is not null" return no parts.
    if (word(i, u"not") && !(i > 0 && t[i - 1].kind == TConditionToken::Word && word(i + 1, u"like"))) return {};
    if (t[i].kind != TConditionToken::Word) continue;
    const TKeyedName* keyed = nullptr;
    for (const TKeyedName& k : kKeyedNames)
      if (t[i].text == QStringView(k.Name)) keyed = &k;
    if (!keyed) continue;
    // The view must join this name by the key (JoinedColumn knows which views do).
    const auto joined = JoinedColumn(*v, t[i].text);
    if (!joined || joined->Join.isEmpty() || joined->Join.contains(u"wldwzl1"_s) || joined->Join.contains(u"ygzl1"_s))
      continue;
    // The name must open its member of the chain. In x || wldw = 'A' it is only part of an
    // expression, and replacing it would change the meaning.
    if (!(i == 0 || symbol(i - 1, u"(") || word(i - 1, u"where") || word(i - 1, u"and"))) continue;
    qsizetype j = i + 1;
    if (word(j, u"like") || symbol(j, u"=") || symbol(j, u"<>")) {
      ++j;
    } else if (word(j, u"not") && word(j + 1, u"like")) {
      j += 2;
    } else {
      continue;
    }
    if (!literal(j)) continue;
    if (word(j + 1, u"escape") && literal(j + 2)) j += 2;
    // Likewise the literal must end the member: in wldw = 'A' || 'B' the comparison goes on after
    // it.
    if (!(j + 1 == t.size() || symbol(j + 1, u")") || word(j + 1, u"and"))) continue;
    TListKeyPart p;
    p.From = t[i].from;
    p.To = t[j].to;
    p.KeyColumn = QString::fromUtf16(keyed->KeyColumn);
    // Relation and literals are copied unchanged from the condition: wldw like '%A%' becomes
    // select id from wldwzl where dwmc like '%A%'.
    p.KeySql = u"select id from "_s + QString::fromUtf16(keyed->Table) + u" where "_s +
               QString::fromUtf16(keyed->TableName) + u' ' + condition.mid(t[i + 1].from, p.To - t[i + 1].from);
    parts << p;
    // Continues behind the consumed literal, so parts never overlap and come out in ascending
    // order, which ListKeyCondition depends on.
    i = j;
  }
  return parts;
}

QString ListKeyCondition(const QString& condition, const QList<TListKeyPart>& parts, const QList<QStringList>& keys) {
  QString out = condition;
  // Goes from the last part to the first: From and To are offsets into the original text, and a
  // replacement shifts only what follows it.
  for (qsizetype k = parts.size() - 1; k >= 0; --k) {
    // keys must run parallel to parts. A missing entry reads as an empty list and so counts as "no
    // record matches".
    const QStringList ids = keys.value(k);
    // 500 ids are still written out, 501 leave the name comparison in place.
    if (ids.size() > kMaxKeys) continue;
    QString part;
    if (ids.isEmpty()) {
      // No record matches: an empty key list, which the index answers at once ("1 = 0" would be
      // tested on every document the page walks).
      part = parts[k].KeyColumn + u" in (null)"_s;
    } else {
      QStringList quoted;
      quoted.reserve(ids.size());
      for (const QString& id : ids) quoted << QuotedStr(id);
      part = parts[k].KeyColumn + u" in ("_s + quoted.join(u", "_s) + u')';
    }
    out.replace(parts[k].From, parts[k].To - parts[k].From, part);
  }
  return out;
}
