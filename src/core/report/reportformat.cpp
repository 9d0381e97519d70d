/*
 * Brings report values to one common form and turns that into numbers, truth values and printed
 * text. Most conversions go through NormalizeReportValue first, so the tests after it look for
 * Decimal alone instead of each integer and floating type. FormatReportValue sits on top: it
 * applies a pattern where the value suits the format kind and otherwise falls back to
 * ReportValueToText. No state is kept between calls.
 */
#include "core/report/reportformat.h"
#include "core/foundation/pictureformat.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

using namespace Qt::StringLiterals;

QVariant NormalizeReportValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
      const auto d = DecimalFromVariant(value);
      // A number without a Decimal form throws here rather than passing on unconverted, so callers
      // of the conversions below can see this exception too.
      if (!d) throw DecimalOverflow("decimal overflow");
      return QVariant::fromValue(*d);
    }
    default: return value;
  }
}

// Judges the type, not the content: the text "12" is no number here, although ReportValueToDecimal
// reads it as 12.
bool ReportValueIsNumber(const QVariant& value) {
  const QVariant v = NormalizeReportValue(value);
  return v.metaType() == QMetaType::fromType<Decimal>();
}

bool ReportValueIsDate(const QVariant& value) {
  const int t = value.typeId();
  return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

std::optional<Decimal> ReportValueToDecimal(const QVariant& value) {
  const QVariant v = NormalizeReportValue(value);
  if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
  if (v.typeId() == QMetaType::Bool) return Decimal::FromInt(v.toBool() ? 1 : 0);
  if (v.typeId() == QMetaType::QString) return Decimal::Parse(v.toString());
  return std::nullopt;
}

QString ReportValueToText(const QVariant& value) {
  const QVariant v = NormalizeReportValue(value);
  if (!v.isValid() || v.isNull()) return QString();
  if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().ToString();
  switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(u"yyyy-MM-dd");
    case QMetaType::QTime: return v.toTime().toString(u"hh:mm:ss");
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      // Midnight counts as "no time given": 2024-03-05 00:00:00 prints as "2024-03-05", while
      // 08:30 on that day prints as "2024-03-05 08:30:00".
      if (dt.time() == QTime(0, 0)) return dt.date().toString(u"yyyy-MM-dd");
      return dt.toString(u"yyyy-MM-dd hh:mm:ss");
    }
    case QMetaType::Bool: return v.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QByteArray: return QString();
    default: return v.toString();
  }
}

// Text is true when it says "true" in any case or parses to a non-zero number, so "2" is true and
// "0.00" is false. Null is false; a valid value of a type not tested here, such as a date, is
// true.
bool ReportValueToBool(const QVariant& value) {
  const QVariant v = NormalizeReportValue(value);
  if (!v.isValid() || v.isNull()) return false;
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  if (v.metaType() == QMetaType::fromType<Decimal>()) return !v.value<Decimal>().IsZero();
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed();
    if (s.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (const auto d = Decimal::Parse(s)) return !d->IsZero();
    return false;
  }
  return true;
}

QString FormatReportNumber(const QString& pattern, Decimal value) { return FormatFloatPicture(pattern, value); }

QString FormatReportDateTime(const QString& pattern, const QDateTime& value) {
  return FormatDateTimePicture(pattern, value.date(), value.time());
}

QString FormatReportValue(TRptFormatKind kind, const QString& pattern, const QVariant& value) {
  if (kind == TRptFormatKind::Number) {
    const QVariant v = NormalizeReportValue(value);
    if (v.metaType() == QMetaType::fromType<Decimal>()) return FormatReportNumber(pattern, v.value<Decimal>());
    // Text holding a number is formatted like one: "1234.5" under "#,##0.00" gives "1,234.50".
    // Text that does not parse leaves this branch and prints unchanged.
    if (v.typeId() == QMetaType::QString) {
      if (const auto d = Decimal::Parse(v.toString())) return FormatReportNumber(pattern, *d);
    }
  } else if (kind == TRptFormatKind::DateTime && ReportValueIsDate(value)) {
    if (value.typeId() == QMetaType::QDate)
      return FormatReportDateTime(pattern, QDateTime(value.toDate(), QTime(0, 0)));
    // A bare time has no date, so a fixed one fills in; date fields in the pattern would print
    // 1899-12-30.
    if (value.typeId() == QMetaType::QTime)
      return FormatReportDateTime(pattern, QDateTime(QDate(1899, 12, 30), value.toTime()));
    return FormatReportDateTime(pattern, value.toDateTime());
  }
  return ReportValueToText(value);
}
