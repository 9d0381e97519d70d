#pragma once
// Values inside the report engine and their text forms: numbers become `Decimal`, display formats
// follow the patterns templates use ("#,##0.00", "%2.2f", "yyyy-mm-dd").

#include "core/foundation/decimal.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Integers and doubles become `Decimal`; other values stay as they are.
QVariant NormalizeReportValue(const QVariant& value);
// The value as a number when it is one or is text that parses in full.
std::optional<Decimal> ReportValueToDecimal(const QVariant& value);
bool ReportValueIsNumber(const QVariant& value);
bool ReportValueIsDate(const QVariant& value);
// Plain text form: shortest number, dates "yyyy-MM-dd", date-times "yyyy-MM-dd hh:mm:ss", booleans "True"/"False".
QString ReportValueToText(const QVariant& value);
bool ReportValueToBool(const QVariant& value);

// Number pattern: "0.00", "#,##0.##", "0%"-free literals around, "'元'"-quoted literals, sections
// "pos;neg;zero", or printf-like "%2.2f", "%2.2n" (grouped), "%d", "%g". Halves away from zero.
QString FormatReportNumber(const QString& pattern, Decimal value);
// Date-time pattern: yyyy yy m mm d dd h hh n nn s ss z zzz, "mm" right after an hour means minutes,
// quoted literals; everything else is copied.
QString FormatReportDateTime(const QString& pattern, const QDateTime& value);

// Kind of a text object's display format.
enum class TRptFormatKind { None, Number, DateTime };
// Applies a display format to a value; values of another kind come out as plain text.
QString FormatReportValue(TRptFormatKind kind, const QString& pattern, const QVariant& value);
