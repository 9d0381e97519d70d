#pragma once
// Document numbering: the rule read from table bhgz and the next free number of a view.
// Pure functions; the data module supplies the queries.

#include "core/foundation/records.h"
#include "core/foundation/routines.h"

#include <QDate>
#include <functional>

// Placeholders in the statements of a new document. The builders write them bare, outside any quoted
// literal (`values (||L|S|H||, ||D|J|B|H||, ...`), where text quoted by QuotedStr can never stand; the
// re-read selects of a new document hold the serial key's inside a literal ('||L|S|H||').
inline const QString kDjbhPlaceholder = QStringLiteral("||D|J|B|H||");
inline const QString kLshPlaceholder = QStringLiteral("||L|S|H||");
// The serial key in a write statement: the bare placeholder when adding, else the quoted key.
inline QString LshSql(bool adding, const QString& lsh) { return adding ? kLshPlaceholder : QuotedStr(lsh); }

// A rule row: bhw shorter than four characters means "4223"; year 0/2/4 (else 4), month and day 0/2
// (else 2), sequence 0..6 (else 4).
TBianHaoGuiZeInfo BianHaoGuiZeFromRow(const QString& stm, const QString& qz, const QString& bhw);
// The rule of a view without (exactly one) rule row.
TBianHaoGuiZeInfo DefaultBianHaoGuiZe(const QString& viewName);
// The rule query; the view name is matched without regard to case.
QString BianHaoGuiZeSql(const QString& viewName);

// Prefix, then the year (yy or yyyy), month and day as the rule asks.
QString BianHaoHead(const TBianHaoGuiZeInfo& rule, const QDate& date);
// Head + the sequence padded with zeros to `sun` digits (never cut).
QString BianHaoCandidate(const QString& head, qint64 sequence, int sun);
// Where the numbers of a document view are looked up: the master table under the view and the
// view's type filter ("djlx = 4"; empty for a view over a whole table). A name that is not a
// document view is its own source.
struct TBianHaoSource {
  QString Table;
  QString Filter;
  bool Master = false;  // a document master table: its numbers are unique over the whole table
};
TBianHaoSource BianHaoSourceOf(const QString& viewName);

// The highest number of the head's exact length: the head matched literally, not as a pattern.
// `filter` (optional) is and-ed in front of the conditions.
QString BianHaoProbeSql(const QString& table, const QString& head, int sun, const QString& filter = {});
QString BianHaoExistsSql(const QString& table, const QString& candidate, const QString& filter = {});
// The numbers of the head with `from`'s length from `from` to `to` (same length), ascending.
QString BianHaoWalkSql(const QString& table, const QString& head, const QString& from, const QString& to,
                       const QString& filter = {});
// Sequence after the highest number found (empty: none): the digits behind the head plus one.
qint64 NextBianHaoSequence(const QString& found, const QString& head);

// The run of taken numbers that BHJL records for a master table, head and length and that reaches
// `sequence` (starts at or before it, ends at or after the one before it): one row "qs:zs".
QString BianHaoRunSql(const QString& table, const QString& head, int length, qint64 sequence);
// Records that every number of the length from `from` to `to` is taken.
QString BianHaoRunWriteSql(const QString& table, const QString& head, int length, qint64 from, qint64 to);

// Runs a SELECT of one column and gives the texts of its rows in order; false on a query error
// with `error` set.
using ColumnQuery = std::function<bool(const QString& sql, QStringList& values, QString& error)>;
// Runs a statement without a result; false on an error with `error` set.
using StatementExec = std::function<bool(const QString& sql, QString& error)>;

// The next free number of document view (or table) `table` under `rule` on `date`: one past the
// highest number of the head's length among the view's documents, then the first one not taken in
// the master table from there on (another document type of the table may hold it); empty when a
// query failed (logged). Taken numbers past the first are found by walking the unique index over
// ranges of a thousand numbers, not one query per number. With `exec` (a document master table in
// an account set that has BHJL) the walk starts after the run of taken numbers recorded there and
// records the run it walked, so that a month far past its sequence digits is not walked again.
QString MakeNewBianHao(const TBianHaoGuiZeInfo& rule, const QString& table, const QDate& date, const ColumnQuery& query,
                       const StatementExec& exec = {});

// Statement of a new document with its placeholders filled: every bare placeholder outside a quoted
// literal becomes the quoted number or serial key; text inside literals (the operator's) stays as it is.
QString FillDocumentPlaceholders(const QString& sql, const QString& djbh, const QString& lsh);
