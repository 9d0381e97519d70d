/*
 * Turns a table of typed fields and rows into XML and back, and compares two such tables. ToXml
 * writes the fields before the rows because FromXml needs their types to read the values, which it
 * matches to fields by position. Text that XML would alter travels as base64 of its UTF-16 units,
 * so both directions have to agree on the V, N and U elements. Where FromXml rejects its input it
 * throws a DataPacketError through Bad, so the caller gets no partly read packet.
 */
#include "lib/dataset/datapacket.h"

#include "lib/dataset/valuetext.h"

#include "foundation/core/decimal.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

struct TypeName {
  FieldType type;
  const char* name;
};
// Both directions of the name lookup use this table, and the names are written into packets:
// changing one makes packets that carry the old name unreadable.
constexpr TypeName kTypeNames[] = {
    {FieldType::Integer, "integer"}, {FieldType::Decimal, "decimal"}, {FieldType::Float, "float"},
    {FieldType::String, "string"},   {FieldType::Memo, "memo"},       {FieldType::Date, "date"},
    {FieldType::Time, "time"},       {FieldType::DateTime, "datetime"}, {FieldType::Blob, "blob"},
    {FieldType::Boolean, "boolean"},
};

// Text that survives an XML text node unchanged: no CR (parsers fold line ends), no characters
// XML 1.0 forbids, no lone surrogates.
bool XmlSafe(const QString& s) {
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < n; ++i) {
    const char16_t c = s[i].unicode();
    if (c < 0x20 && c != '\n' && c != '\t') return false;
    if (c == 0xFFFE || c == 0xFFFF) return false;
    // A valid pair is stepped over as one, so its low half is not taken for a lone surrogate: D83D
    // DE00 passes, D83D alone fails.
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 >= n || !QChar::isLowSurrogate(s[i + 1].unicode())) return false;
      ++i;
    } else if (QChar::isLowSurrogate(c)) {
      return false;
    }
  }
  return true;
}

QByteArray Utf16Bytes(const QString& s) {
  // Two bytes per code unit in the machine's own byte order, so "AB" gives 4 bytes; FromUtf16Bytes
  // reads them back the same way.
  return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

QString FromUtf16Bytes(const QByteArray& b) {
  return QString(reinterpret_cast<const QChar*>(b.constData()), b.size() / 2);
}

// [[noreturn]] lets FieldTypeFromName end on this call without returning a value, and code after a
// check that calls Bad can rely on the check having passed.
[[noreturn]] void Bad(const QString& what) { throw DataPacketError(QStringLiteral("数据包格式错误：") + what); }

}  // namespace

QString FieldTypeName(FieldType type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return QString::fromLatin1(t.name);
  return QStringLiteral("string");
}

FieldType FieldTypeFromName(const QString& name) {
  for (const auto& t : kTypeNames)
    if (name == QLatin1String(t.name)) return t.type;
  Bad(QStringLiteral("未知字段类型 ") + name);
}

// The first match wins, ignoring letter case; -1 when no field has the name.
int DataPacket::FieldIndex(const QString& name) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Existing rows get a NULL for the new field, which keeps one value per field in each row. The
// returned reference points into `fields`, so it must not be used after another field is added.
FieldDef& DataPacket::AddField(const QString& name, FieldType type, int size, int scale, bool required) {
  fields.append(FieldDef{name, type, size, scale, required});
  for (auto& row : rows) row.append(QVariant());
  return fields.last();
}

QVariant DataPacket::Coerce(const FieldDef& field, const QVariant& value) {
  QVariant out;
  if (!valuetext::Convert(field.type, value, &out))
    throw DataPacketError(QStringLiteral("“%1”不是字段 %2 的有效值").arg(valuetext::PlainText(value), field.name));
  return out;
}

bool SameValue(const QVariant& a, const QVariant& b) {
  // Two NULLs count as equal here, unlike in SQL; a NULL never equals a value, not even an empty
  // string.
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  // No conversion between types: an integer 1 and a double 1.0 are different.
  if (a.metaType() != b.metaType()) return false;
  if (a.typeId() == QMetaType::Double) {
    const double x = a.toDouble(), y = b.toDouble();
    // NaN is unequal to itself in C++; without the second test a packet holding one would differ
    // from its own copy.
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  if (a.metaType() == QMetaType::fromType<Decimal>()) return a.value<Decimal>() == b.value<Decimal>();
  if (a.typeId() == QMetaType::QDateTime) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    // Compares the date and time as they read, not the instant, so a different time zone setting
    // alone makes no difference.
    return x.date() == y.date() && x.time() == y.time();
  }
  return a == b;
}

bool operator==(const DataPacket& a, const DataPacket& b) {
  if (a.fields != b.fields || a.rows.size() != b.rows.size()) return false;
  for (qsizetype r = 0; r < a.rows.size(); ++r) {
    const DataRow& x = a.rows[r];
    const DataRow& y = b.rows[r];
    if (x.size() != y.size()) return false;
    for (qsizetype c = 0; c < x.size(); ++c)
      if (!SameValue(x[c], y[c])) return false;
  }
  return true;
}

// <DATAPACKET Version="1">
//   <FIELDS><FIELD name="ID" type="integer" size="0" scale="0" required="1"/>...</FIELDS>
//   <ROWS><R><V>1</V><N/><U>base64</U>...</R>...</ROWS>
// V: a value in its text form; N: NULL; U: text that XML cannot carry as it is (CR, control
// characters, lone surrogates), as base64 of its UTF-16 code units.
// </DATAPACKET>
QString DataPacket::ToXml() const {
  QString xml;
  // A rough guess of 16 characters per cell to save reallocations: 100 rows of 5 fields reserve
  // 8064. The text may still grow beyond it.
  xml.reserve(64 + rows.size() * fields.size() * 16);
  QXmlStreamWriter w(&xml);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("DATAPACKET"));
  w.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
  w.writeStartElement(QStringLiteral("FIELDS"));
  for (const FieldDef& f : fields) {
    w.writeEmptyElement(QStringLiteral("FIELD"));
    if (XmlSafe(f.name)) {
      w.writeAttribute(QStringLiteral("name"), f.name);
    } else {
      // A separate attribute name tells FromXml that the field name is encoded; it looks for
      // name16 first.
      w.writeAttribute(QStringLiteral("name16"), QString::fromLatin1(Utf16Bytes(f.name).toBase64()));
    }
    w.writeAttribute(QStringLiteral("type"), FieldTypeName(f.type));
    w.writeAttribute(QStringLiteral("size"), QString::number(f.size));
    w.writeAttribute(QStringLiteral("scale"), QString::number(f.scale));
    w.writeAttribute(QStringLiteral("required"), f.required ? QStringLiteral("1") : QStringLiteral("0"));
  }
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("ROWS"));
  const QString kV = QStringLiteral("V");
  const QString kN = QStringLiteral("N");
  const QString kU = QStringLiteral("U");
  for (const DataRow& row : rows) {
    w.writeStartElement(QStringLiteral("R"));
    for (int c = 0; c < FieldCount(); ++c) {
      // A row shorter than the field list is filled up with NULLs, since FromXml insists on
      // exactly one value per field; values beyond the last field are not written.
      const QVariant& v = c < row.size() ? row[c] : QVariant();
      if (!v.isValid()) {
        w.writeEmptyElement(kN);
        continue;
      }
      const FieldType t = fields[c].type;
      if (t == FieldType::String || t == FieldType::Memo) {
        const QString s = v.toString();
        if (!XmlSafe(s)) {
          w.writeTextElement(kU, QString::fromLatin1(Utf16Bytes(s).toBase64()));
          continue;
        }
        // Empty text is a value, not NULL: it gets an empty V, while NULL gets N.
        if (s.isEmpty()) {
          w.writeEmptyElement(kV);
          continue;
        }
        w.writeTextElement(kV, s);
        continue;
      }
      w.writeTextElement(kV, valuetext::StorageText(t, v));
    }
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return xml;
}

DataPacket DataPacket::FromXml(const QString& xml) {
  DataPacket p;
  QXmlStreamReader r(xml);
  if (!r.readNextStartElement() || r.name() != QLatin1String("DATAPACKET")) Bad(QStringLiteral("缺少 DATAPACKET"));
  bool haveFields = false;
  while (r.readNextStartElement()) {
    if (r.name() == QLatin1String("FIELDS")) {
      haveFields = true;
      while (r.readNextStartElement()) {
        if (r.name() != QLatin1String("FIELD")) Bad(QStringLiteral("FIELDS 中的未知元素"));
        const auto a = r.attributes();
        FieldDef f;
        if (a.hasAttribute(QStringLiteral("name16"))) {
          f.name = FromUtf16Bytes(QByteArray::fromBase64(a.value(QStringLiteral("name16")).toLatin1()));
        } else {
          f.name = a.value(QStringLiteral("name")).toString();
        }
        f.type = FieldTypeFromName(a.value(QStringLiteral("type")).toString());
        f.size = a.value(QStringLiteral("size")).toInt();
        f.scale = a.value(QStringLiteral("scale")).toInt();
        f.required = a.value(QStringLiteral("required")) == QLatin1String("1");
        p.fields.append(f);
        // Moves past the end of this FIELD. Without it the next readNextStartElement() would meet
        // that end tag, return false and stop the loop after the first field.
        r.skipCurrentElement();
      }
    } else if (r.name() == QLatin1String("ROWS")) {
      if (!haveFields) Bad(QStringLiteral("ROWS 在 FIELDS 之前"));
      const int n = p.FieldCount();
      while (r.readNextStartElement()) {
        if (r.name() != QLatin1String("R")) Bad(QStringLiteral("ROWS 中的未知元素"));
        DataRow row;
        row.reserve(n);
        while (r.readNextStartElement()) {
          const QStringView name = r.name();
          const bool isNull = name == u"N";
          const bool utf16 = name == u"U";
          // The size test also guards the index on the next line: with 3 fields, a fourth value
          // throws before fields[3] is touched.
          if ((!isNull && !utf16 && name != u"V") || row.size() >= n) Bad(QStringLiteral("行中的值过多"));
          const FieldType t = p.fields[row.size()].type;
          const QString text = r.readElementText();
          // Leaves the row unfinished on an XML error. The count check below is skipped then, so
          // that the parser's own message is reported at the end instead of a misleading "too few
          // values".
          if (r.hasError()) break;
          if (isNull) {
            row.append(QVariant());
          } else if (utf16) {
            row.append(FromUtf16Bytes(QByteArray::fromBase64(text.toLatin1())));
          } else {
            QVariant v;
            if (!valuetext::FromStorageText(t, text, &v)) Bad(QStringLiteral("无效的值 ") + text);
            row.append(v);
          }
        }
        if (row.size() != n && !r.hasError()) Bad(QStringLiteral("行中的值过少"));
        p.rows.append(std::move(row));
      }
    } else {
      // Unknown elements beside FIELDS and ROWS are ignored; inside those two they throw.
      r.skipCurrentElement();
    }
  }
  // On a parse error readNextStartElement() merely returns false, which ends the loops as if the
  // input were complete, so truncated XML is noticed here. Testing this before haveFields reports
  // the cause rather than its effect.
  if (r.hasError()) Bad(r.errorString());
  if (!haveFields) Bad(QStringLiteral("缺少 FIELDS"));
  return p;
}
