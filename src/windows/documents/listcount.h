#pragma once
// Counting the rows of a document list fast, with the result of
// "select count(*) as jls from <view> <condition>":
// - no condition: the counter table DJJS, kept by triggers on the master tables;
// - a condition naming only columns of the master table: a count over that table with the view's
//   type filter;
// - otherwise: a count over a derived table joining only the tables the condition names.
// Views, conditions or names it does not know give the plain count over the view.

#include "core/foundation/routines.h"

#include <QString>
#include <QStringList>

// The count statement; `counterReady` says whether the account set has the counter table.
QString ListCountSql(const QString& view, const QString& condition, bool counterReady);
// The statement that tells whether the counter table exists (one row, field N: 1 or 0).
QString ListCounterProbeSql();

// A partner or handler name part of a list condition ("wldw like '%甲%' escape '\\'", "jsr = 'x'"),
// answered by the keys of the matching records: the view joins the name by its key, so a row matches
// exactly when its key column holds the id of a record whose name matches. `KeySql` reads those ids;
// the part is then "KeyColumn in (ids)", which an index of the master table serves.
struct TListKeyPart {
  qsizetype From = 0;  // the part's text in the condition: name, relation and literal(s)
  qsizetype To = 0;
  QString KeyColumn;  // wldwid or jsrid
  QString KeySql;  // "select id from wldwzl where dwmc like ..."
};
// The parts of `condition` that can be answered by keys; none when the condition holds "or" or
// "not" outside a relation, or the view is not a document list's.
QList<TListKeyPart> ListKeyParts(const QString& view, const QString& condition);
// `condition` with each part replaced by its keys (keys[i] the ids read by parts[i].KeySql). A part
// with more keys than a statement should carry stays as it was.
QString ListKeyCondition(const QString& condition, const QList<TListKeyPart>& parts, const QList<QStringList>& keys);
