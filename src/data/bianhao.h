#pragma once
// Document numbering: the rule read from table bhgz and the next free number of a view.
// Pure functions; the data module supplies the queries.

#include "foundation/core/records.h"

#include <QDate>
#include <functional>

// Placeholders in the statements of a new document.
inline const QString kDjbhPlaceholder = u"||D|J|B|H||"_qs;
inline const QString kLshPlaceholder = u"||L|S|H||"_qs;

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
// The highest number of the head's exact length: the head matched literally, not as a pattern.
QString BianHaoProbeSql(const QString& table, const QString& head, int sun);
QString BianHaoExistsSql(const QString& table, const QString& candidate);
// Sequence after the highest number found (empty: none): the digits behind the head plus one.
qint64 NextBianHaoSequence(const QString& found, const QString& head);

// Runs a SELECT of one column and gives the first row's text (empty when no row); false on a query
// error with `error` set.
using FirstValueQuery = std::function<bool(const QString& sql, QString& value, QString& error)>;

// The next free number of `table` under `rule` on `date`; empty when a query failed (logged).
QString MakeNewBianHao(const TBianHaoGuiZeInfo& rule, const QString& table, const QDate& date,
                       const FirstValueQuery& query);

// Statement of a new document with its placeholders filled: the number with single quotes doubled
// (the statements hold it inside a quoted literal), the serial key as it is.
QString FillDocumentPlaceholders(const QString& sql, const QString& djbh, const QString& lsh);
