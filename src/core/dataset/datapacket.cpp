#include "core/dataset/datapacket.h"

#include "core/dataset/valuetext.h"

#include "core/foundation/decimal.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct TypeName {
  FieldType type;
  const char* name;
};
constexpr TypeName kTypeNames[] = {
    {FieldType::Integer, "integer"}, {FieldType::Decimal, "decimal"},   {FieldType::Float, "float"},
    {FieldType::String, "string"},   {FieldType::Memo, "memo"},         {FieldType::Date, "date"},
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
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 >= n || !QChar::isLowSurrogate(s[i + 1].unicode())) return false;
      ++i;
    } else if (QChar::isLowSurrogate(c)) {
      return false;
    }
  }
  return true;
}

QByteArray Utf16Bytes(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

QString FromUtf16Bytes(const QByteArray& b) {
  return QString(reinterpret_cast<const QChar*>(b.constData()), b.size() / 2);
}

[[noreturn]] void Bad(const QString& what) { throw DataPacketError(u"数据包格式错误："_s + what); }

}  // namespace

QString FieldTypeName(FieldType type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return QString::fromLatin1(t.name);
  return u"string"_s;
}

FieldType FieldTypeFromName(const QString& name) {
  for (const auto& t : kTypeNames)
    if (name == QLatin1String(t.name)) return t.type;
  Bad(u"未知字段类型 "_s + name);
}

int DataPacket::FieldIndex(const QString& name) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

FieldDef& DataPacket::AddField(const QString& name, FieldType type, int size, int scale, bool required) {
  fields.append(FieldDef{name, type, size, scale, required});
  for (auto& row : rows) row.append(QVariant());
  return fields.last();
}

QVariant DataPacket::Coerce(const FieldDef& field, const QVariant& value) {
  QVariant out;
  if (!valuetext::Convert(field.type, value, &out))
    throw DataPacketError(u"“%1”不是字段 %2 的有效值"_s.arg(valuetext::PlainText(value), field.name));
  return out;
}

bool SameValue(const QVariant& a, const QVariant& b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  if (a.metaType() != b.metaType()) return false;
  if (a.typeId() == QMetaType::Double) {
    const double x = a.toDouble(), y = b.toDouble();
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  if (a.metaType() == QMetaType::fromType<Decimal>()) return a.value<Decimal>() == b.value<Decimal>();
  if (a.typeId() == QMetaType::QDateTime) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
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
  xml.reserve(64 + rows.size() * fields.size() * 16);
  QXmlStreamWriter w(&xml);
  w.writeStartDocument();
  w.writeStartElement(u"DATAPACKET"_s);
  w.writeAttribute(u"Version"_s, u"1"_s);
  w.writeStartElement(u"FIELDS"_s);
  for (const FieldDef& f : fields) {
    w.writeEmptyElement(u"FIELD"_s);
    if (XmlSafe(f.name)) {
      w.writeAttribute(u"name"_s, f.name);
    } else {
      w.writeAttribute(u"name16"_s, QString::fromLatin1(Utf16Bytes(f.name).toBase64()));
    }
    w.writeAttribute(u"type"_s, FieldTypeName(f.type));
    w.writeAttribute(u"size"_s, QString::number(f.size));
    w.writeAttribute(u"scale"_s, QString::number(f.scale));
    w.writeAttribute(u"required"_s, f.required ? u"1"_s : u"0"_s);
  }
  w.writeEndElement();
  w.writeStartElement(u"ROWS"_s);
  const QString kV = u"V"_s;
  const QString kN = u"N"_s;
  const QString kU = u"U"_s;
  for (const DataRow& row : rows) {
    w.writeStartElement(u"R"_s);
    for (int c = 0; c < FieldCount(); ++c) {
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
  if (!r.readNextStartElement() || r.name() != u"DATAPACKET"_s) Bad(u"缺少 DATAPACKET"_s);
  bool haveFields = false;
  while (r.readNextStartElement()) {
    if (r.name() == u"FIELDS"_s) {
      haveFields = true;
      while (r.readNextStartElement()) {
        if (r.name() != u"FIELD"_s) Bad(u"FIELDS 中的未知元素"_s);
        const auto a = r.attributes();
        FieldDef f;
        if (a.hasAttribute(u"name16"_s)) {
          f.name = FromUtf16Bytes(QByteArray::fromBase64(a.value(u"name16"_s).toLatin1()));
        } else {
          f.name = a.value(u"name"_s).toString();
        }
        f.type = FieldTypeFromName(a.value(u"type"_s).toString());
        f.size = a.value(u"size"_s).toInt();
        f.scale = a.value(u"scale"_s).toInt();
        f.required = a.value(u"required"_s) == u"1"_s;
        p.fields.append(f);
        r.skipCurrentElement();
      }
    } else if (r.name() == u"ROWS"_s) {
      if (!haveFields) Bad(u"ROWS 在 FIELDS 之前"_s);
      const int n = p.FieldCount();
      while (r.readNextStartElement()) {
        if (r.name() != u"R"_s) Bad(u"ROWS 中的未知元素"_s);
        DataRow row;
        row.reserve(n);
        while (r.readNextStartElement()) {
          const QStringView name = r.name();
          const bool isNull = name == u"N";
          const bool utf16 = name == u"U";
          if ((!isNull && !utf16 && name != u"V") || row.size() >= n) Bad(u"行中的值过多"_s);
          const FieldType t = p.fields[row.size()].type;
          const QString text = r.readElementText();
          if (r.hasError()) break;
          if (isNull) {
            row.append(QVariant());
          } else if (utf16) {
            row.append(FromUtf16Bytes(QByteArray::fromBase64(text.toLatin1())));
          } else {
            QVariant v;
            if (!valuetext::FromStorageText(t, text, &v)) Bad(u"无效的值 "_s + text);
            row.append(v);
          }
        }
        if (row.size() != n && !r.hasError()) Bad(u"行中的值过少"_s);
        p.rows.append(std::move(row));
      }
    } else {
      r.skipCurrentElement();
    }
  }
  if (r.hasError()) Bad(r.errorString());
  if (!haveFields) Bad(u"缺少 FIELDS"_s);
  return p;
}
