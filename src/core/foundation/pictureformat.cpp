/*
 * Turns numbers, dates and times into text by a picture, and variants into Decimal values. A
 * number picture is cut into sections, a section is parsed into literals and digit counts, and the
 * absolute value is then laid out by it, so the minus sign is decided outside the layout. Pictures
 * that start with '%' take a separate path. Dates are written in one scan from left to right that
 * remembers only whether the last field was an hour. Nothing is kept between calls.
 */
#include "core/foundation/pictureformat.h"

#include "core/foundation/routines.h"

#include <QStringList>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Looks at the printed digits, so that FormatPrintf can leave out the minus sign when rounding has
// turned the value into "0.00".
bool HasNonZeroDigit(const QString& text) {
  for (const QChar c : text) {
    if (c >= u'1' && c <= u'9') return true;
  }
  return false;
}

// Splits a picture at ';' outside quotes.
QStringList Sections(const QString& pattern) {
  // Quote marks stay in the pieces because ParseSection needs them to tell literals from digit
  // places. A quote that is never closed also takes in the ';' signs after it.
  QStringList out;
  QString cur;
  QChar quote;
  for (const QChar c : pattern) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      cur += c;
    } else if (c == u'\'' || c == u'"') {
      quote = c;
      cur += c;
    } else if (c == u';') {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  // Added even when empty, so there is at least one piece and sections[0] exists for the caller.
  out << cur;
  return out;
}

// A section in parsed form: "#,##0.0#" gives minInt 1, minDec 1, maxDec 2 and grouping.
struct NumberSection {
  QString prefix, suffix;  // literals before and after the digits
  int minInt = 0, minDec = 0, maxDec = 0;
  bool grouping = false;
  bool hasDigits = false;
};

// Reads prefix, digit core and suffix in that order. The first literal after the core has begun
// closes it for good, and later '0' or '#' signs are plain text: "0-0" on 5 gives "5-0".
NumberSection ParseSection(const QString& section) {
  NumberSection p;
  bool inCore = false, afterPoint = false, coreDone = false;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\'' || c == u'"') {
      const int end = static_cast<int>(section.indexOf(c, i + 1));
      // Without a closing quote the length -1 takes the rest of the section, and i is then set so
      // that the loop ends.
      const QString lit = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
      if (inCore) coreDone = true;
      (coreDone ? p.suffix : p.prefix) += lit;
      i = end < 0 ? static_cast<int>(section.size()) : end;
      continue;
    }
    const bool coreChar = c == u'0' || c == u'#' || c == u'.' || c == u',';
    if (coreChar && !coreDone) {
      inCore = true;
      if (c == u'.') {
        afterPoint = true;
      } else if (c == u',') {
        p.grouping = true;
      } else {
        p.hasDigits = true;
        if (afterPoint) {
          ++p.maxDec;
          // A '0' makes every place up to itself compulsory, so "0.#0" prints two decimals.
          if (c == u'0') p.minDec = p.maxDec;
        } else if (c == u'0') {
          ++p.minInt;
        }
      }
      continue;
    }
    if (inCore) coreDone = true;
    (coreDone ? p.suffix : p.prefix) += c;
  }
  return p;
}

// `absValue` (not negative) laid out by the section; places beyond four print as zeros.
QString Apply(const NumberSection& p, Decimal absValue) {
  if (!p.hasDigits) return p.prefix + p.suffix;
  const int places = std::min(p.maxDec, Decimal::kScale);
  QString text = absValue.ToString(places, RoundMode::HalfAwayFromZero);
  if (p.maxDec > places) text += QString(p.maxDec - places, u'0');
  QString intPart = text, decPart;
  const int dot = static_cast<int>(text.indexOf(u'.'));
  if (dot >= 0) {
    intPart = text.left(dot);
    decPart = text.mid(dot + 1);
  }
  while (decPart.size() > p.minDec && decPart.endsWith(u'0')) decPart.chop(1);
  // Without a '0' before the point a lone zero is dropped: "#.##" on 0.5 goes from "0.50" to ".5".
  // On 0 both parts end up empty, and the body falls back to "0" below.
  if (intPart == u"0" && p.minInt == 0) intPart.clear();
  while (intPart.size() < p.minInt) intPart.prepend(u'0');
  // Grouping follows the zero padding so that the added zeros are counted: "0,000" on 12 gives
  // "0,012".
  if (p.grouping) intPart = GroupThousands(intPart);
  QString body = intPart;
  if (!decPart.isEmpty()) body += u'.' + decPart;
  if (body.isEmpty()) body = u"0"_s;
  return p.prefix + body + p.suffix;
}

QString GroupIntegerPart(const QString& body) {
  // GroupThousands counts from the end of its text, so the fraction has to be cut off first and
  // put back afterwards.
  const int p = static_cast<int>(body.indexOf(u'.'));
  return GroupThousands(p < 0 ? body : body.left(p)) + (p < 0 ? QString() : body.mid(p));
}

// %[width][.prec](f|n|d|g|e|m)
QString FormatPrintf(const QString& pattern, Decimal value) {
  // The width has no effect. The body is built from the absolute value, because grouping takes
  // digits only, and the sign is added last.
  const QChar conv = pattern.back().toLower();
  int prec = -1;
  const int dot = static_cast<int>(pattern.indexOf(u'.'));
  // The length leaves out the point and the conversion letter: "%2.2f" has size 5 and its point at
  // 2, so one character, "2", is read.
  if (dot >= 0) prec = pattern.mid(dot + 1, pattern.size() - dot - 2).toInt();
  QString body;
  if (conv == u'd') {
    body = QString::number(value.Abs().ToInt(RoundMode::HalfAwayFromZero));
  } else if (conv == u'g' || prec < 0) {
    body = value.Abs().ToString();
  } else {
    body = value.Abs().ToString(std::min(prec, Decimal::kScale), RoundMode::HalfAwayFromZero);
  }
  if (conv == u'n' || conv == u'm') body = GroupIntegerPart(body);
  return (value.IsNegative() && HasNonZeroDigit(body) ? u"-"_s : QString()) + body;
}

}  // namespace

QString FormatFloatPicture(const QString& pattern, Decimal value) {
  if (pattern.isEmpty()) return value.ToString();
  if (pattern.startsWith(u'%') && pattern.size() >= 2) return FormatPrintf(pattern, value);
  const QStringList sections = Sections(pattern);
  const NumberSection first = ParseSection(sections[0]);
  // The decimals of the first section decide what counts as zero, whichever section prints it:
  // under "0.0;;'-'" the value 0.04 rounds to 0 and prints "-".
  const Decimal rounded = value.Round(std::min(first.maxDec, Decimal::kScale), RoundMode::HalfAwayFromZero);
  if (rounded.IsZero() && sections.size() >= 3 && !sections[2].isEmpty())
    return Apply(ParseSection(sections[2]), Decimal());
  // An empty negative section is passed over, and the first section then prints the value with a
  // minus sign added.
  if (value.IsNegative() && sections.size() >= 2 && !sections[1].isEmpty()) {
    const NumberSection neg = ParseSection(sections[1]);
    return Apply(neg, value.Abs());
  }
  // The sign goes in front of the literal prefix: -5 under "¥0.00" gives "-¥5.00".
  const QString text = Apply(first, value.Abs());
  // No minus sign on a value that rounds to zero.
  if (first.hasDigits && rounded.IsNegative()) return u'-' + text;
  return text;
}

QString FormatDateTimePicture(const QString& pattern, const QDate& date, const QTime& time) {
  QString out;
  const int n = static_cast<int>(pattern.size());
  bool lastWasHour = false;
  // Length of the run of one letter from i on, in either case, so "Yyyy" is a single field.
  auto run = [&](int i, QChar c) {
    int k = i;
    while (k < n && pattern[k].toLower() == c) ++k;
    return k - i;
  };
  auto pad = [](int v, int w) { return QString::number(v).rightJustified(w, u'0'); };
  for (int i = 0; i < n;) {
    const QChar c = pattern[i];
    const QChar lc = c.toLower();
    if (c == u'\'' || c == u'"') {
      const qsizetype end = pattern.indexOf(c, i + 1);
      const int stop = end < 0 ? n : static_cast<int>(end);
      out += pattern.mid(i + 1, stop - i - 1);
      i = stop + 1;
      // Skips the update of the hour context at the end of the loop, so "hh'时'mm" still shows
      // minutes.
      continue;
    }
    // Most fields cap this length and move on by the capped value: "mmm" is read as "mm" and then
    // "m". A run of 'y' is consumed whole.
    int len = run(i, lc);
    switch (lc.unicode()) {
      case 'y': out += len <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4); break;
      case 'm':
        len = std::min(len, 2);
        if (lastWasHour) out += len == 2 ? pad(time.minute(), 2) : QString::number(time.minute());
        else out += len == 2 ? pad(date.month(), 2) : QString::number(date.month());
        break;
      case 'd':
        len = std::min(len, 2);
        out += len == 2 ? pad(date.day(), 2) : QString::number(date.day());
        break;
      case 'h':
        len = std::min(len, 2);
        out += len == 2 ? pad(time.hour(), 2) : QString::number(time.hour());
        break;
      case 'n':
        len = std::min(len, 2);
        out += len == 2 ? pad(time.minute(), 2) : QString::number(time.minute());
        break;
      case 's':
        len = std::min(len, 2);
        out += len == 2 ? pad(time.second(), 2) : QString::number(time.second());
        break;
      case 'z':
        // Two letters count as two single fields: "zz" at 7 ms gives "77".
        len = len >= 3 ? 3 : 1;
        out += len == 3 ? pad(time.msec(), 3) : QString::number(time.msec());
        break;
      default:
        len = 1;
        out += c;
        break;
    }
    // Separators keep the hour context, so "hh.mm" and "hh:mm" show minutes; a letter ends it.
    if (lc == u'h') lastWasHour = true;
    else if (lc.isLetter()) lastWasHour = false;
    i += len;
  }
  return out;
}

std::optional<Decimal> DecimalFromVariant(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  // The id of a custom type is given at run time and cannot be a case label, so Decimal is tested
  // before the switch.
  if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
  try {
    switch (v.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::Long:
      case QMetaType::LongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Char:
      case QMetaType::SChar:
      case QMetaType::UChar: return Decimal::FromInt(v.toLongLong());
      case QMetaType::ULong:
      case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // Tested before the cast, which would turn a value above 2^63 - 1 negative.
        if (u > static_cast<qulonglong>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return Decimal::FromInt(static_cast<int64_t>(u));
      }
      case QMetaType::Double:
      case QMetaType::Float: return Decimal::FromDouble(v.toDouble());
      case QMetaType::QString: return Decimal::Parse(v.toString());
      default: return std::nullopt;
    }
  } catch (const DecimalOverflow&) {
    return std::nullopt;
  }
}
