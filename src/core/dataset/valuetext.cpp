#include "core/dataset/valuetext.h"

#include "core/foundation/pictureformat.h"
#include "core/foundation/routines.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

using namespace Qt::StringLiterals;

namespace valuetext {
namespace {

bool ParseInt(const QString& text, qint64* out) {
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  if (ok) *out = v;
  return ok;
}

bool ParseDouble(const QString& text, double* out) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (ok) *out = v;
  return ok;
}

// "yyyy-m-d", "yyyy/m/d", "yyyy.m.d"
bool ParseDate(QStringView text, QDate* out) {
  const QList<QStringView> parts = text.split(u'-').size() == 3   ? text.split(u'-')
                                   : text.split(u'/').size() == 3 ? text.split(u'/')
                                                                  : text.split(u'.');
  if (parts.size() != 3) return false;
  bool a = false, b = false, c = false;
  const int y = parts[0].toInt(&a), m = parts[1].toInt(&b), d = parts[2].toInt(&c);
  if (!a || !b || !c) return false;
  const QDate date(y, m, d);
  if (!date.isValid()) return false;
  *out = date;
  return true;
}

// "h:m", "h:m:s", "h:m:s.zzz"
bool ParseTime(QStringView text, QTime* out) {
  const QList<QStringView> parts = text.split(u':');
  if (parts.size() < 2 || parts.size() > 3) return false;
  bool ok = false;
  const int h = parts[0].toInt(&ok);
  if (!ok) return false;
  const int m = parts[1].toInt(&ok);
  if (!ok) return false;
  int s = 0, ms = 0;
  if (parts.size() == 3) {
    QStringView sec = parts[2];
    const qsizetype dot = sec.indexOf(u'.');
    if (dot >= 0) {
      QString frac = sec.mid(dot + 1).toString();
      if (frac.isEmpty() || frac.size() > 4) return false;
      while (frac.size() < 3) frac += u'0';
      ms = frac.left(3).toInt(&ok);
      if (!ok) return false;
      sec = sec.left(dot);
    }
    s = sec.toInt(&ok);
    if (!ok) return false;
  }
  const QTime t(h, m, s, ms);
  if (!t.isValid()) return false;
  *out = t;
  return true;
}

bool ParseDateTime(const QString& raw, QDateTime* out) {
  const QString text = raw.trimmed();
  qsizetype sep = text.indexOf(u'T');
  if (sep < 0) sep = text.indexOf(u' ');
  QDate d;
  if (sep < 0) {
    if (!ParseDate(text, &d)) return false;
    *out = QDateTime(d, QTime(0, 0));
    return true;
  }
  QTime t;
  if (!ParseDate(QStringView(text).left(sep), &d) || !ParseTime(QStringView(text).mid(sep + 1).trimmed(), &t))
    return false;
  *out = QDateTime(d, t);
  return true;
}

bool ParseBool(const QString& raw, bool* out) {
  const QString t = raw.trimmed();
  if (t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0 || t == u"是") {
    *out = true;
    return true;
  }
  if (t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0 || t == u"否") {
    *out = false;
    return true;
  }
  return false;
}

bool IsIntegral(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
  }
}

bool IsFloating(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

void PutDigits(QChar*& p, int v, int n) {
  for (int i = n - 1; i >= 0; --i) {
    p[i] = QChar(u'0' + v % 10);
    v /= 10;
  }
  p += n;
}

// "yyyy-MM-dd" (years 1..9999, as Firebird keeps them).
QString DateText(const QDate& d) {
  if (d.year() < 1 || d.year() > 9999) return d.toString(u"yyyy-MM-dd"_s);
  QString s(10, Qt::Uninitialized);
  QChar* p = s.data();
  PutDigits(p, d.year(), 4);
  *p++ = u'-';
  PutDigits(p, d.month(), 2);
  *p++ = u'-';
  PutDigits(p, d.day(), 2);
  return s;
}

// "HH:mm:ss.zzz"
QString TimeText(const QTime& t) {
  QString s(12, Qt::Uninitialized);
  QChar* p = s.data();
  PutDigits(p, t.hour(), 2);
  *p++ = u':';
  PutDigits(p, t.minute(), 2);
  *p++ = u':';
  PutDigits(p, t.second(), 2);
  *p++ = u'.';
  PutDigits(p, t.msec(), 3);
  return s;
}

}  // namespace

bool Convert(FieldType type, const QVariant& in, QVariant* out) {
  if (!in.isValid() || in.isNull()) {
    // QVariant(QString()) is "null" to Qt but is an empty text here.
    if (in.isValid() && in.typeId() == QMetaType::QString && (type == FieldType::String || type == FieldType::Memo)) {
      *out = QString(u""_s);
      return true;
    }
    if (in.isValid() && in.typeId() == QMetaType::QByteArray && type == FieldType::Blob) {
      *out = QByteArray("");
      return true;
    }
    *out = QVariant();
    return true;
  }
  const bool isText = in.typeId() == QMetaType::QString;
  if (isText && type != FieldType::String && type != FieldType::Memo && in.toString().trimmed().isEmpty()) {
    *out = QVariant();
    return true;
  }
  switch (type) {
    case FieldType::Integer: {
      if (IsIntegral(in)) {
        *out = QVariant::fromValue<qint64>(in.toLongLong());
        return true;
      }
      if (in.typeId() == QMetaType::Bool) {
        *out = QVariant::fromValue<qint64>(in.toBool() ? 1 : 0);
        return true;
      }
      if (IsDecimal(in)) {
        const Decimal d = in.value<Decimal>();
        if (d.raw() % Decimal::kUnit != 0) return false;
        *out = QVariant::fromValue<qint64>(d.raw() / Decimal::kUnit);
        return true;
      }
      if (IsFloating(in)) {
        const double d = in.toDouble();
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.2e18) return false;
        *out = QVariant::fromValue<qint64>(static_cast<qint64>(d));
        return true;
      }
      if (isText) {
        qint64 v = 0;
        if (!ParseInt(in.toString(), &v)) return false;
        *out = QVariant::fromValue<qint64>(v);
        return true;
      }
      return false;
    }
    case FieldType::Decimal: {
      try {
        if (IsDecimal(in) || IsIntegral(in) || IsFloating(in) || isText) {
          const auto d = DecimalFromVariant(isText ? QVariant(in.toString()) : in);
          if (!d) return false;
          *out = QVariant::fromValue(*d);
          return true;
        }
      } catch (const std::exception&) {
        return false;
      }
      return false;
    }
    case FieldType::Float: {
      if (IsFloating(in) || IsIntegral(in)) {
        *out = in.toDouble();
        return true;
      }
      if (IsDecimal(in)) {
        *out = in.value<Decimal>().ToDouble();
        return true;
      }
      if (isText) {
        double d = 0;
        if (!ParseDouble(in.toString(), &d)) return false;
        *out = d;
        return true;
      }
      return false;
    }
    case FieldType::String:
    case FieldType::Memo:
      if (isText) {
        *out = in;
        return true;
      }
      if (in.typeId() == QMetaType::QByteArray) {
        *out = QString::fromUtf8(in.toByteArray());
        return true;
      }
      *out = PlainText(in);
      return true;
    case FieldType::Date: {
      if (in.typeId() == QMetaType::QDate) {
        *out = in;
        return true;
      }
      if (in.typeId() == QMetaType::QDateTime) {
        *out = in.toDateTime().date();
        return true;
      }
      if (isText) {
        QDateTime dt;
        if (!ParseDateTime(in.toString(), &dt)) return false;
        *out = dt.date();
        return true;
      }
      return false;
    }
    case FieldType::Time: {
      if (in.typeId() == QMetaType::QTime) {
        *out = in;
        return true;
      }
      if (in.typeId() == QMetaType::QDateTime) {
        *out = in.toDateTime().time();
        return true;
      }
      if (isText) {
        QTime t;
        if (!ParseTime(in.toString().trimmed(), &t)) return false;
        *out = t;
        return true;
      }
      return false;
    }
    case FieldType::DateTime: {
      if (in.typeId() == QMetaType::QDateTime) {
        *out = in;
        return true;
      }
      if (in.typeId() == QMetaType::QDate) {
        *out = QDateTime(in.toDate(), QTime(0, 0));
        return true;
      }
      if (isText) {
        QDateTime dt;
        if (!ParseDateTime(in.toString(), &dt)) return false;
        *out = dt;
        return true;
      }
      return false;
    }
    case FieldType::Blob:
      if (in.typeId() == QMetaType::QByteArray) {
        *out = in;
        return true;
      }
      if (isText) {
        *out = in.toString().toUtf8();
        return true;
      }
      return false;
    case FieldType::Boolean: {
      if (in.typeId() == QMetaType::Bool) {
        *out = in;
        return true;
      }
      if (IsIntegral(in)) {
        *out = in.toLongLong() != 0;
        return true;
      }
      if (isText) {
        bool b = false;
        if (!ParseBool(in.toString(), &b)) return false;
        *out = b;
        return true;
      }
      return false;
    }
  }
  return false;
}

QString StorageText(FieldType type, const QVariant& v) {
  switch (type) {
    case FieldType::Integer: return QString::number(v.toLongLong());
    case FieldType::Decimal: return v.value<Decimal>().ToString();
    case FieldType::Float: return QString::number(v.toDouble(), 'g', 17);
    case FieldType::String:
    case FieldType::Memo: return v.toString();
    case FieldType::Date: return DateText(v.toDate());
    case FieldType::Time: return TimeText(v.toTime());
    case FieldType::DateTime: {
      const QDateTime dt = v.toDateTime();
      return DateText(dt.date()) + u'T' + TimeText(dt.time());
    }
    case FieldType::Blob: return QString::fromLatin1(v.toByteArray().toBase64());
    case FieldType::Boolean: return v.toBool() ? u"1"_s : u"0"_s;
  }
  return QString();
}

namespace {

// Digits at text[pos, pos + n) as a number; -1 when any is not a digit.
int Digits(QStringView text, qsizetype pos, int n) {
  if (pos + n > text.size()) return -1;
  int v = 0;
  for (int i = 0; i < n; ++i) {
    const char16_t c = text[pos + i].unicode();
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

// The canonical forms written by StorageText: "yyyy-MM-dd", "HH:mm:ss.zzz".
bool FastDate(QStringView t, qsizetype pos, QDate* out) {
  if (pos + 10 > t.size() || t[pos + 4] != u'-' || t[pos + 7] != u'-') return false;
  const int y = Digits(t, pos, 4), m = Digits(t, pos + 5, 2), d = Digits(t, pos + 8, 2);
  if (y < 0 || m < 0 || d < 0) return false;
  *out = QDate(y, m, d);
  return out->isValid();
}

bool FastTime(QStringView t, qsizetype pos, QTime* out) {
  if (pos + 12 != t.size() || t[pos + 2] != u':' || t[pos + 5] != u':' || t[pos + 8] != u'.') return false;
  const int h = Digits(t, pos, 2), m = Digits(t, pos + 3, 2), sec = Digits(t, pos + 6, 2), ms = Digits(t, pos + 9, 3);
  if (h < 0 || m < 0 || sec < 0 || ms < 0) return false;
  *out = QTime(h, m, sec, ms);
  return out->isValid();
}

}  // namespace

bool FromStorageText(FieldType type, const QString& text, QVariant* out) {
  // Fast paths for the canonical forms; anything else goes through the general conversion.
  switch (type) {
    case FieldType::Integer: {
      bool ok = false;
      const qint64 v = QStringView(text).toLongLong(&ok);
      if (ok) {
        *out = QVariant::fromValue<qint64>(v);
        return true;
      }
      break;
    }
    case FieldType::Decimal:
      if (const auto d = Decimal::Parse(text)) {
        *out = QVariant::fromValue(*d);
        return true;
      }
      return false;
    case FieldType::Date: {
      QDate d;
      if (text.size() == 10 && FastDate(text, 0, &d)) {
        *out = d;
        return true;
      }
      break;
    }
    case FieldType::Time: {
      QTime t;
      if (FastTime(text, 0, &t)) {
        *out = t;
        return true;
      }
      break;
    }
    case FieldType::DateTime: {
      QDate d;
      QTime t;
      if (text.size() == 23 && text[10] == u'T' && FastDate(text, 0, &d) && FastTime(text, 11, &t)) {
        *out = QDateTime(d, t);
        return true;
      }
      break;
    }
    default: break;
  }
  switch (type) {
    case FieldType::String:
    case FieldType::Memo: *out = text; return true;
    case FieldType::Blob: {
      auto r = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      if (!r) return false;
      *out = *r;
      return true;
    }
    case FieldType::Float: {
      double d = 0;
      if (!ParseDouble(text, &d)) return false;
      *out = d;
      return true;
    }
    default:
      if (text.isEmpty()) return false;
      return Convert(type, text, out) && out->isValid();
  }
}

QString PlainText(const QVariant& v) {
  if (!v.isValid()) return QString();
  if (IsDecimal(v)) return v.value<Decimal>().ToString();
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return DateText(v.toDate());
    case QMetaType::QTime: return v.toTime().toString(u"HH:mm:ss"_s);
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      return DateText(dt.date()) + u' ' + dt.time().toString(u"HH:mm:ss"_s);
    }
    case QMetaType::Bool: return v.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
  }
}

// ---- display patterns: the one picture formatter ----

QString FormatNumber(Decimal value, const QString& pattern) { return FormatFloatPicture(pattern, value); }

QString FormatNumber(double value, const QString& pattern) {
  if (const auto d = DecimalFromVariant(value)) return FormatFloatPicture(pattern, *d);
  return QString::number(value, 'g', 17);  // beyond the fixed-point range
}

QString FormatDateTime(const QDate& date, const QTime& time, const QString& pattern) {
  return FormatDateTimePicture(pattern, date, time);
}

int Compare(FieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive) {
  const bool na = !a.isValid(), nb = !b.isValid();
  if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
  auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (type) {
    case FieldType::Integer: return cmp(a.toLongLong(), b.toLongLong());
    case FieldType::Decimal: return cmp(a.value<Decimal>(), b.value<Decimal>());
    case FieldType::Float: return cmp(a.toDouble(), b.toDouble());
    case FieldType::String:
    case FieldType::Memo: {
      const int r = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case FieldType::Date: return cmp(a.toDate().toJulianDay(), b.toDate().toJulianDay());
    case FieldType::Time: return cmp(a.toTime().msecsSinceStartOfDay(), b.toTime().msecsSinceStartOfDay());
    case FieldType::DateTime: {
      const QDateTime x = a.toDateTime(), y = b.toDateTime();
      const int r = cmp(x.date().toJulianDay(), y.date().toJulianDay());
      return r != 0 ? r : cmp(x.time().msecsSinceStartOfDay(), y.time().msecsSinceStartOfDay());
    }
    case FieldType::Blob: {
      const int r = a.toByteArray().compare(b.toByteArray());
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case FieldType::Boolean: return cmp(a.toBool(), b.toBool());
  }
  return 0;
}

}  // namespace valuetext
