/*
 * Converts one workbook cell into whatever an import asks for: text, whole number, decimal,
 * date-time or truth value. Each conversion switches on the cell's stored type and gives an empty
 * string or nullopt when that type cannot supply an answer. Number cells reach text and decimals
 * through the same 15-digit formatter, so the two agree, and they reach dates through the
 * serial-number conversion.
 */
#include "core/xls/xlsvalue.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

QString XlsNumberText(double value) {
  if (!std::isfinite(value)) return {};
  char buf[400];
  // Below 2^53 a whole double converts to int64_t without loss; larger whole values take the
  // rounding path below.
  if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) {
    const int64_t whole = static_cast<int64_t>(value);
    return QString::number(whole);  // exact, and -0 gives "0"
  }
  // Round to the 15 significant digits a spreadsheet keeps, then print that value in full.
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  // Reading the 15-digit text back drops binary noise before the final print: 0.30000000000000004
  // becomes 3.00000000000000e-01, reads back as 0.3 and prints as "0.3".
  double rounded = 0;
  std::from_chars(buf, r.ptr, rounded);
  if (rounded == 0) return u"0"_s;
  r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed);
  return QString::fromLatin1(buf, r.ptr - buf);
}

QDateTime XlsDateTimeFromSerial(double serial, bool date1904) {
  if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return {};
  // Rounding the whole serial before splitting it lets the seconds carry into the day: 1.999999
  // gives 172800 seconds, so day 2 at 00:00:00.
  const int64_t seconds = std::llround(serial * 86400.0);
  const int64_t days = seconds / 86400;
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds % 86400));
  QDate date;
  if (date1904) {
    date = QDate(1904, 1, 1).addDays(days);
  } else if (days == 0 || days >= 61) {
    // Serial 61 gives 1900-03-01. Serial 0 is a time without a date and lands on 1899-12-30.
    date = QDate(1899, 12, 30).addDays(days);
  } else if (days == 60) {
    date = QDate(1900, 2, 28);  // the spreadsheet's own 1900-02-29, which never was
  } else {
    // Before the phantom leap day the epoch is one day later: serial 1 gives 1900-01-01 and 59
    // gives 1900-02-28.
    date = QDate(1899, 12, 31).addDays(days);
  }
  return QDateTime(date, time);
}

QString XlsValue::AsText() const {
  switch (type) {
    case XlsValueType::Empty:
    case XlsValueType::Error: return {};
    case XlsValueType::Integer:
    case XlsValueType::Number: return XlsNumberText(number);
    case XlsValueType::Text: return text;
    case XlsValueType::Date: return dateTime.date().toString(u"yyyy-MM-dd"_s);
    case XlsValueType::DateTime: return dateTime.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    case XlsValueType::Time: return dateTime.time().toString(u"HH:mm:ss"_s);
    case XlsValueType::Boolean: return number != 0 ? u"TRUE"_s : u"FALSE"_s;
  }
  return {};
}

std::optional<int64_t> XlsValue::AsInteger() const {
  switch (type) {
    case XlsValueType::Integer:
    case XlsValueType::Number:
      // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow.
      if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.2e18)
        return static_cast<int64_t>(number);
      return std::nullopt;
    case XlsValueType::Text: {
      bool ok = false;
      // Plain digits are tried first because a Decimal spends part of its range on four decimals.
      // "12.00" fails here, then passes below as raw 120000 / 10000 = 12.
      const qlonglong whole = text.trimmed().toLongLong(&ok, 10);
      if (ok) return whole;
      const auto d = AsDecimal();
      if (!d || d->raw() % Decimal::kUnit != 0) return std::nullopt;
      return d->raw() / Decimal::kUnit;
    }
    default: return std::nullopt;
  }
}

std::optional<Decimal> XlsValue::AsDecimal() const {
  switch (type) {
    case XlsValueType::Integer:
    case XlsValueType::Number: return Decimal::Parse(XlsNumberText(number));
    case XlsValueType::Text: return Decimal::Parse(text.trimmed());
    default: return std::nullopt;
  }
}

std::optional<QDateTime> XlsValue::AsDateTime() const {
  switch (type) {
    case XlsValueType::Date:
    case XlsValueType::DateTime:
    case XlsValueType::Time: return dateTime;
    case XlsValueType::Integer:
    case XlsValueType::Number: {
      // A bare number carries no date system, so the 1900 system is assumed.
      QDateTime dt = XlsDateTimeFromSerial(number);
      if (dt.isValid()) return dt;
      return std::nullopt;
    }
    case XlsValueType::Text: {
      static const QRegularExpression re(
          u"^(\\d{4})\\s*(?:[-/.]|年)\\s*(\\d{1,2})\\s*(?:[-/.]|月)\\s*(\\d{1,2})\\s*日?"
          "(?:[ T]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"_s);
      const auto m = re.match(text.trimmed());
      if (!m.hasMatch()) return std::nullopt;
      const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
      QTime time(0, 0);
      // Without seconds, capture 6 is empty and toInt gives 0. The pattern checks only digit
      // counts; QDate and QTime reject values such as month 13 or hour 25.
      if (m.capturedLength(4) > 0) time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
      if (!date.isValid() || !time.isValid()) return std::nullopt;
      return QDateTime(date, time);
    }
    default: return std::nullopt;
  }
}

std::optional<bool> XlsValue::AsBool() const {
  switch (type) {
    case XlsValueType::Boolean:
    case XlsValueType::Integer:
    case XlsValueType::Number: return number != 0;
    case XlsValueType::Text: {
      const QString t = text.trimmed().toLower();
      static const QStringList yes = {u"true"_s, u"yes"_s, u"是"_s, u"1"_s, u"t"_s, u"y"_s};
      static const QStringList no = {u"false"_s, u"no"_s, u"否"_s, u"0"_s, u"f"_s, u"n"_s};
      if (yes.contains(t)) return true;
      if (no.contains(t)) return false;
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}
