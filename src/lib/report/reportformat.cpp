/*
 * Converts report values to text, numbers and booleans, and applies display patterns to them.
 * NormalizeReportValue first brings integer and floating-point variants to Decimal, so the numeric
 * checks look for one type only. FormatReportValue sends numbers to FormatReportNumber, which
 * chooses between printf patterns and picture sections, and dates to FormatReportDateTime.
 * Whatever does not fit its format kind falls back to ReportValueToText. The functions share no
 * state.
 */
#include "lib/report/reportformat.h"
#include "foundation/core/routines.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

QVariant NormalizeReportValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return QVariant::fromValue(Decimal::FromInt(value.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      return QVariant::fromValue(Decimal::FromInt(static_cast<int64_t>(value.toULongLong())));
    case QMetaType::Double:
    case QMetaType::Float:
      return QVariant::fromValue(Decimal::FromDouble(value.toDouble()));
    default:
      // Strings and booleans come back unchanged, so callers that accept them as numbers handle
      // them separately.
      return value;
  }
}

bool ReportValueIsNumber(const QVariant& value) {
  // The string "12" is not a number here, although ReportValueToDecimal tries to parse it.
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
  // Dates, byte arrays and invalid values have no numeric reading.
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
      // A time of exactly midnight is treated as a date without a time. One second later, the time
      // is printed too.
      if (dt.time() == QTime(0, 0)) return dt.date().toString(u"yyyy-MM-dd");
      return dt.toString(u"yyyy-MM-dd hh:mm:ss");
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Binary content is left blank instead of being printed as characters.
    case QMetaType::QByteArray: return QString();
    default: return v.toString();
  }
}

bool ReportValueToBool(const QVariant& value) {
  const QVariant v = NormalizeReportValue(value);
  if (!v.isValid() || v.isNull()) return false;
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  if (v.metaType() == QMetaType::fromType<Decimal>()) return !v.value<Decimal>().IsZero();
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed();
    if (s.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    // "0.00" is false and "2" is true, while text that does not parse, "false" included, ends as
    // false.
    if (const auto d = Decimal::Parse(s)) return !d->IsZero();
    return false;
  }
  // Other types that hold a value, such as a date, count as true.
  return true;
}

namespace {

// One section of a picture pattern, without the sign.
QString FormatSection(const QString& section, Decimal absValue) {
  // The scan sorts the section into prefix, number and suffix, then the number is built from the
  // counts. "#,##0.0#" gives intZeros 1, minDec 1, maxDec 2 and thousands, so 1234.5 becomes
  // "1,234.5".
  QString prefix, suffix;
  int intZeros = 0, minDec = 0, maxDec = 0;
  bool thousands = false, inNumber = false, afterNumber = false, afterPoint = false, hadNumber = false;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\'' || c == u'"') {
      // Quoted text is literal even when it holds digits or points, and it ends a number already
      // begun. Without a closing quote, the rest of the section is taken.
      const int end = static_cast<int>(section.indexOf(c, i + 1));
      const QString lit = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
      (inNumber || afterNumber ? suffix : prefix) += lit;
      if (inNumber) afterNumber = true, inNumber = false;
      i = end < 0 ? static_cast<int>(section.size()) : end;
      continue;
    }
    const bool numberChar = c == u'0' || c == u'#' || c == u',' || c == u'.';
    // Once the number has ended, these characters are plain text: in "0 kg 0" the last 0 belongs
    // to the suffix.
    if (numberChar && !afterNumber) {
      inNumber = hadNumber = true;
      // A comma after the point does not turn grouping on. Among the decimals, a 0 makes the
      // places so far compulsory, so "0.#0" asks for two.
      if (c == u'.') afterPoint = true;
      else if (c == u',') thousands = !afterPoint || thousands;
      else if (afterPoint) { ++maxDec; if (c == u'0') minDec = maxDec; }
      else if (c == u'0') ++intZeros;
      continue;
    }
    if (inNumber) { afterNumber = true; inNumber = false; }
    (afterNumber ? suffix : prefix) += c;
  }
  if (!hadNumber) return prefix + suffix;  // a section of literals only
  maxDec = std::min(maxDec, Decimal::kScale);
  minDec = std::min(minDec, maxDec);
  QString text = absValue.ToString(maxDec, RoundMode::HalfAwayFromZero);
  QString intPart = text, decPart;
  const int dot = static_cast<int>(text.indexOf(u'.'));
  if (dot >= 0) { intPart = text.left(dot); decPart = text.mid(dot + 1); }
  while (decPart.size() > minDec && decPart.endsWith(u'0')) decPart.chop(1);
  // Without a 0 before the point the leading zero goes, so "#.#" shows 0.5 as ".5". If nothing
  // remains at all, a single "0" is put back below.
  if (intPart == u"0" && intZeros == 0) intPart.clear();
  while (intPart.size() < intZeros) intPart.prepend(u'0');
  // Done after the zero padding, so padded zeros are grouped as well.
  if (thousands) intPart = GroupThousands(intPart);
  QString number = intPart;
  if (!decPart.isEmpty()) number += u'.' + decPart;
  if (number.isEmpty()) number = QStringLiteral("0");
  return prefix + number + suffix;
}

QString FormatPrintf(const QString& pattern, Decimal value) {
  // %[width][.prec](f|n|d|g|e|m)
  const QChar conv = pattern.back().toLower();
  int prec = -1;
  const int dot = static_cast<int>(pattern.indexOf(u'.'));
  // The length leaves out the point and the conversion letter: "%2.3f" has 5 characters with the
  // point at 2, so one character, "3", is read.
  if (dot >= 0) prec = pattern.mid(dot + 1, pattern.size() - dot - 2).toInt();
  const bool negative = value.IsNegative();
  QString body;
  if (conv == u'd') {
    // Halves round away from zero: 2.5 gives "3".
    body = QString::number(value.Abs().ToInt(RoundMode::HalfAwayFromZero));
  } else if (conv == u'g' || prec < 0) {
    body = value.Abs().ToString();
    if (conv == u'n' || conv == u'm') {
      const int p = static_cast<int>(body.indexOf(u'.'));
      // Only the part before the point is grouped, so the decimals get no separators.
      body = GroupThousands(p < 0 ? body : body.left(p)) + (p < 0 ? QString() : body.mid(p));
    }
  } else {
    body = value.Abs().ToString(std::min(prec, Decimal::kScale), RoundMode::HalfAwayFromZero);
    if (conv == u'n' || conv == u'm') {
      const int p = static_cast<int>(body.indexOf(u'.'));
      body = GroupThousands(p < 0 ? body : body.left(p)) + (p < 0 ? QString() : body.mid(p));
    }
  }
  // The sign is decided after rounding, so -0.004 with "%.2f" gives "0.00" and not "-0.00".
  const bool allZero = !body.contains(QRegularExpression(u"[1-9]"_qs));
  return (negative && !allZero ? QStringLiteral("-") : QString()) + body;
}

}  // namespace

QString FormatReportNumber(const QString& pattern, Decimal value) {
  if (pattern.isEmpty()) return value.ToString();
  // Only a leading % selects this style. In "0%" the sign is a literal suffix and nothing is
  // multiplied, so 5 prints as "5%".
  if (pattern.startsWith(u'%') && pattern.size() >= 2) return FormatPrintf(pattern, value);
  const QStringList sections = pattern.split(u';');
  // Sections are positive, negative and zero, and a missing or empty one falls back to the first.
  // The negative section gets the absolute value and brings its own sign: "0;(0)" shows -5 as
  // "(5)".
  if (value.IsZero() && sections.size() >= 3 && !sections[2].isEmpty()) return FormatSection(sections[2], value);
  if (value.IsNegative() && sections.size() >= 2 && !sections[1].isEmpty())
    return FormatSection(sections[1], value.Abs());
  // A minus is added in front of the whole text, before any prefix, so "¥0" shows -5 as "-¥5".
  const QString text = FormatSection(sections[0], value.Abs());
  // No minus sign on a value that rounds to zero.
  if (value.IsNegative() && text.contains(QRegularExpression(u"[1-9]"_qs))) return u'-' + text;
  return text;
}

QString FormatReportDateTime(const QString& pattern, const QDateTime& value) {
  const QDate d = value.date();
  const QTime t = value.time();
  QString out;
  // Decides what m means. In "yyyy-mm-dd hh:mm" the first mm is the month, and the second, coming
  // after hh and a colon, is the minute.
  bool lastWasHour = false;
  auto count = [&](int i, QChar c) {
    int n = 0;
    while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
    return n;
  };
  for (int i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    const QChar lc = c.toLower();
    if (c == u'\'' || c == u'"') {
      const int end = static_cast<int>(pattern.indexOf(c, i + 1));
      // Quoted text leaves the hour context alone, so "hh'h'mm" still prints minutes.
      out += pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
      i = end < 0 ? static_cast<int>(pattern.size()) : end + 1;
      continue;
    }
    const int n = count(i, lc);
    auto pad = [](int v, int w) { return QString::number(v).rightJustified(w, u'0'); };
    if (lc == u'y') {
      // One or two letters give the year modulo 100, and longer runs give four digits.
      out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
      lastWasHour = false;
    } else if (lc == u'm') {
      if (lastWasHour) out += n >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
      else out += n >= 2 ? pad(d.month(), 2) : QString::number(d.month());
      lastWasHour = false;
    } else if (lc == u'd') {
      out += n >= 2 ? pad(d.day(), 2) : QString::number(d.day());
      lastWasHour = false;
    } else if (lc == u'h') {
      out += n >= 2 ? pad(t.hour(), 2) : QString::number(t.hour());
      lastWasHour = true;
    } else if (lc == u'n') {
      // n is the minute in any position, without the context that m needs.
      out += n >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
      lastWasHour = false;
    } else if (lc == u's') {
      out += n >= 2 ? pad(t.second(), 2) : QString::number(t.second());
      lastWasHour = false;
    } else if (lc == u'z') {
      out += n >= 3 ? pad(t.msec(), 3) : QString::number(t.msec());
      lastWasHour = false;
    } else {
      out += QString(n, c);
      // Separators between hour and minute keep the hour context ("hh:mm").
      if (c != u':' && c != u' ') lastWasHour = false;
    }
    i += n;
  }
  return out;
}

QString FormatReportValue(TRptFormatKind kind, const QString& pattern, const QVariant& value) {
  if (kind == TRptFormatKind::Number) {
    const QVariant v = NormalizeReportValue(value);
    if (v.metaType() == QMetaType::fromType<Decimal>()) return FormatReportNumber(pattern, v.value<Decimal>());
    if (v.typeId() == QMetaType::QString) {
      // Text that parses as a number is formatted like one, and other text is printed as it is.
      if (const auto d = Decimal::Parse(v.toString())) return FormatReportNumber(pattern, *d);
    }
  } else if (kind == TRptFormatKind::DateTime && ReportValueIsDate(value)) {
    if (value.typeId() == QMetaType::QDate) return FormatReportDateTime(pattern, QDateTime(value.toDate(), QTime(0, 0)));
    // A bare time needs some date to form a QDateTime, and date letters in the pattern would print
    // this one.
    if (value.typeId() == QMetaType::QTime) return FormatReportDateTime(pattern, QDateTime(QDate(1899, 12, 30), value.toTime()));
    return FormatReportDateTime(pattern, value.toDateTime());
  }
  return ReportValueToText(value);
}
