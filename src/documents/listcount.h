#pragma once
// Counting the rows of a document list fast, with the result of
// "select count(*) as jls from <view> <condition>":
// - no condition: the counter table DJJS, kept by triggers on the master tables;
// - a condition naming only columns of the master table: a count over that table with the view's
//   type filter;
// - otherwise: a count over a derived table joining only the tables the condition names.
// Views, conditions or names it does not know give the plain count over the view.

#include <QString>
#include <QStringList>

// The count statement; `counterReady` says whether the account set has the counter table.
QString ListCountSql(const QString& view, const QString& condition, bool counterReady);
// The identifiers of a condition outside quoted literals, lower case, without SQL words.
QStringList ConditionNames(const QString& condition);
// The statement that tells whether the counter table exists (one row, field N: 1 or 0).
QString ListCounterProbeSql();
