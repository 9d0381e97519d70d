#pragma once
// The one picture formatter of numbers and dates (grid display formats, report display formats and
// the report functions all use it), and the one conversion of a field or report value to `Decimal`.
//
// Number pictures: "0.00", "#,##0.##", "0." , literals quoted ('元' or "元") or bare, placed where
// they stand; sections "positive;negative;zero" split at ';' outside quotes. The value is rounded
// (halves away from zero) to the decimals of the first section; the zero section is used when that
// rounded value is 0, the negative section (without a sign of its own) for values below 0. A value
// that rounds to 0 prints no minus sign. printf-like pictures "%2.2f", "%2.2n" (grouped), "%d",
// "%g", "%m" are understood too.
//
// Date-time pictures: yyyy yy m mm d dd h hh n nn s ss z zzz; "m"/"mm" after an hour ("hh:mm",
// "hh.mm") means minutes; quoted literals; everything else is copied.

#include "core/foundation/decimal.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

QString FormatFloatPicture(const QString& pattern, Decimal value);
QString FormatDateTimePicture(const QString& pattern, const QDate& date, const QTime& time);

// Integers, doubles (rounded once from their shortest text), `Decimal`s and texts that parse in full;
// nullopt for anything else (NULL, dates, booleans, a double out of range).
std::optional<Decimal> DecimalFromVariant(const QVariant& value);
