#pragma once
// Pure parts of the money and goods statistics: date presets, period statements, relation texts and
// the zero rows of empty periods.

#include "core/dataset/datapacket.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

struct TSzDateRange {
  QDate QiRi;
  QDate ZhiRi;
  friend bool operator==(const TSzDateRange&, const TSzDateRange&) = default;
};

enum class TSzPresetError { None, BadRecent };

// The range of a preset text for `today` (weeks begin on Sunday). Nullopt leaves the dates as they
// are: an unknown text, or a "最近" text of the wrong length (then *error is BadRecent).
std::optional<TSzDateRange> SzPresetRange(const QString& text, const QDate& today, TSzPresetError* error = nullptr);

enum class TSzPeriod { None, Day, Month, Year };

// Items of the preset list for a period, and the one selected when the period is chosen.
QStringList SzPeriodPresets(TSzPeriod period);
QString SzPeriodDefaultPreset(TSzPeriod period);

// The grouped statement of a period: `sums` is the select list after the label ("sum(x) a, ..."),
// `view` the source, `condition` the text beginning " where ". Empty for TSzPeriod::None.
QString SzPeriodStatement(TSzPeriod period, const QString& sums, const QString& view, const QString& condition);

// What a goods statistics statement reads in place of the goods-line view SPXSQKST or SPCGQKST: the
// document lines and masters with only the joins that `condition` names (the view joins goods,
// partner and handler for every line), as a derived table with the view's column names and values.
// `extra` are further columns the statement reads (its sums and groups). Any other view, or a name
// the view does not have, gives the view itself.
QString SzGoodsLineSource(const QString& view, const QString& condition, const QStringList& extra = {});

// The label of a period row: a date by day, "yyyy年MM月" by month, "yyyy年" by year.
QVariant SzPeriodLabel(TSzPeriod period, const QDate& d);

// Comparison of an upper-cased column with the typed text, upper-cased (ASCII letters) and quoted:
// "等于" "=", "包含" " like ", "不等于" "<>", "不包含" " not like ". Nullopt for any other relation.
QString SzUpperAscii(const QString& text);
std::optional<QString> SzRelationText(const QString& relation, const QString& text);

// Appends a row for every period from `from` to `to` inclusive that has none (label field `labelField`,
// every field of `zeroFields` 0, the others NULL), then orders all rows by the label. The label column
// keeps its type (a date by day, text otherwise).
void SzAddZeroPeriodRows(DataPacket& packet, TSzPeriod period, const QDate& from, const QDate& to,
                         const QString& labelField, const QStringList& zeroFields);
