/*
 * Keeps a table as field definitions plus rows of small tagged cells, converts it to and from XML,
 * and compares values and whole packets. A row is a span of consecutive entries in cells_;
 * numbers, dates and flags sit in the cell itself, while texts, byte arrays and values that do not
 * pack sit in side lists the cell refers to by index. Pack and Unpack translate between QVariant
 * and cells. Edits leave dead cells and blanked slots behind, counted in garbage_, until
 * NoteGarbage runs Compact, which renumbers both; a cell position or slot number must therefore
 * not be kept across an edit.
 */
#include "core/dataset/datapacket.h"

#include "core/dataset/valuetext.h"

#include "core/foundation/decimal.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Pairs a field type with the word that stands for it in the XML type attribute.
struct TypeName {
  FieldType type;
  const char* name;
};
// These words are part of the XML format: renaming one makes packets saved with the old word fail
// in FieldTypeFromName.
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
    // A proper pair is accepted as a whole: the extra ++i steps over its low half, which would
    // otherwise be rejected as a lone surrogate on the next round.
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 >= n || !QChar::isLowSurrogate(s[i + 1].unicode())) return false;
      ++i;
    } else if (QChar::isLowSurrogate(c)) {
      return false;
    }
  }
  return true;
}

// Two bytes per code unit in the machine's byte order, without a terminator: a text of 3 units
// gives 6 bytes.
QByteArray Utf16Bytes(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

QString FromUtf16Bytes(const QByteArray& b) {
  // The length is halved back to code units; the integer division drops an odd last byte, so 5
  // bytes give 2 units.
  return QString(reinterpret_cast<const QChar*>(b.constData()), b.size() / 2);
}

// Being noreturn, it can end a function that has a result, as in FieldTypeFromName, and the code
// after a call may rely on the check having passed.
[[noreturn]] void Bad(const QString& what) { throw DataPacketError(u"数据包格式错误："_s + what); }

}  // namespace

QString FieldTypeName(FieldType type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return QString::fromLatin1(t.name);
  // A type without a table entry is written as a string field, whereas the reverse lookup throws
  // on a word it does not know.
  return u"string"_s;
}

FieldType FieldTypeFromName(const QString& name) {
  // The match is exact, including case: "integer" is found, "Integer" ends in the exception.
  for (const auto& t : kTypeNames)
    if (name == QLatin1String(t.name)) return t.type;
  Bad(u"未知字段类型 "_s + name);
}

// Returns the first match when names repeat or differ just in case, and -1 when there is none.
int DataPacket::FieldIndex(const QString& name) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

FieldDef& DataPacket::AddField(const QString& name, FieldType type, int size, int scale, bool required) {
  fields.append(FieldDef{name, type, size, scale, required});
  // Rows already present get a NULL cell for the new field, which keeps their width in step with
  // fields. The returned reference points into fields, so use it before adding another field.
  rows.AddColumn();
  return fields.last();
}

QVariant DataPacket::Coerce(const FieldDef& field, const QVariant& value) {
  QVariant out;
  // Both texts go into one arg call, so a value that itself contains %2 is shown as typed and is
  // not replaced by the field name.
  if (!valuetext::Convert(field.type, value, &out))
    throw DataPacketError(u"“%1”不是字段 %2 的有效值"_s.arg(valuetext::PlainText(value), field.name));
  return out;
}

bool SameValue(const QVariant& a, const QVariant& b) {
  // Two NULLs are equal; a NULL and a value are not, even when the value is an empty text.
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  // No conversion between types takes place: the integer 1 and the double 1.0 differ.
  if (a.metaType() != b.metaType()) return false;
  if (a.typeId() == QMetaType::Double) {
    const double x = a.toDouble(), y = b.toDouble();
    // NaN counts as equal to NaN, unlike in plain floating-point comparison; otherwise a packet
    // holding one would differ from its own copy.
    return x == y || (std::isnan(x) && std::isnan(y));
  }
  if (a.metaType() == QMetaType::fromType<Decimal>()) return a.value<Decimal>() == b.value<Decimal>();
  if (a.typeId() == QMetaType::QDateTime) {
    // Compares the calendar date and clock time and leaves the time zone out: 10:00 UTC and 10:00
    // local time on the same day are the same value here.
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    return x.date() == y.date() && x.time() == y.time();
  }
  return a == b;
}

bool SameValue(const PacketRow& a, qsizetype ac, const PacketRow& b, qsizetype bc) {
  const PacketCell& x = a.Cell(ac);
  const PacketCell& y = b.Cell(bc);
  // Cells with equal tags are compared without building QVariants. For the tags that compare i,
  // the value itself is in i; for Str it is a slot number that means nothing in another packet, so
  // the texts are compared instead.
  if (x.tag == y.tag) {
    switch (x.tag) {
      case PacketCell::Null: return true;
      case PacketCell::Int:
      case PacketCell::Dec:
      case PacketCell::Bool:
      case PacketCell::Date:
      case PacketCell::Time:
      case PacketCell::DateTime: return x.i == y.i;
      case PacketCell::Dbl: return x.d == y.d || (std::isnan(x.d) && std::isnan(y.d));
      case PacketCell::Str: return *a.Text(ac) == *b.Text(bc);
      default: break;
    }
  }
  // Reached for byte arrays, values kept aside and cells with different tags. Different tags can
  // still be equal: a date and time that was packed on one side and kept aside on the other is
  // compared here by its date and time.
  return SameValue(a[ac], b[bc]);
}

bool operator==(const DataPacket& a, const DataPacket& b) {
  // Field order and row order both count; the cell loop runs after the cheap checks have passed.
  if (a.fields != b.fields || a.rows.size() != b.rows.size()) return false;
  for (qsizetype r = 0; r < a.rows.size(); ++r) {
    const PacketRow x = a.rows[r];
    const PacketRow y = b.rows[r];
    if (x.size() != y.size()) return false;
    for (qsizetype c = 0; c < x.size(); ++c)
      if (!SameValue(x, c, y, c)) return false;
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
  // A rough guess of 16 characters per value that saves regrowing the string; it does not limit
  // the output.
  xml.reserve(64 + rows.size() * fields.size() * 16);
  QXmlStreamWriter w(&xml);
  w.writeStartDocument();
  w.writeStartElement(u"DATAPACKET"_s);
  w.writeAttribute(u"Version"_s, u"1"_s);
  w.writeStartElement(u"FIELDS"_s);
  for (const FieldDef& f : fields) {
    w.writeEmptyElement(u"FIELD"_s);
    // Attributes have the same limits as text nodes, so a name that does not fit goes into name16
    // as base64, and FromXml looks for name16 first.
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
  for (const PacketRow row : rows) {
    w.writeStartElement(u"R"_s);
    const qsizetype width = row.size();
    for (int c = 0; c < FieldCount(); ++c) {
      // A row narrower than the field list is filled up with N elements, because FromXml demands
      // one value per field.
      if (c >= width || row.Cell(c).tag == PacketCell::Null) {
        w.writeEmptyElement(kN);
        continue;
      }
      const FieldType t = fields[c].type;
      if (t == FieldType::String || t == FieldType::Memo) {
        const QString* text = row.Text(c);
        // Uses the stored text directly when the cell holds one; a cell of another kind in a text
        // field is converted to text.
        const QString s = text ? *text : row[c].toString();
        if (!XmlSafe(s)) {
          w.writeTextElement(kU, QString::fromLatin1(Utf16Bytes(s).toBase64()));
          continue;
        }
        // An empty text becomes an empty V, which is read back as "" and so stays distinct from N.
        if (s.isEmpty()) {
          w.writeEmptyElement(kV);
          continue;
        }
        w.writeTextElement(kV, s);
        continue;
      }
      w.writeTextElement(kV, valuetext::StorageText(t, row[c]));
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
  // Parses into a local packet that is returned after the last checks, so a failure throws and the
  // caller gets no half-filled packet.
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
        // Moves to the end of this FIELD; the next readNextStartElement then finds its sibling and
        // does not descend into it.
        r.skipCurrentElement();
      }
    } else if (r.name() == u"ROWS"_s) {
      // The field list has to come first, since it gives the number of values per row and the type
      // used to read each one.
      if (!haveFields) Bad(u"ROWS 在 FIELDS 之前"_s);
      const int n = p.FieldCount();
      while (r.readNextStartElement()) {
        if (r.name() != u"R"_s) Bad(u"ROWS 中的未知元素"_s);
        int got = 0;
        // Announces n cells; the code below pushes exactly n before EndRow, or throws.
        p.rows.BeginRow(n);
        while (r.readNextStartElement()) {
          const QStringView name = r.name();
          const bool isNull = name == u"N";
          const bool utf16 = name == u"U";
          // Covers both an unknown element and a surplus value. The got >= n test has to precede
          // the read of fields[got] on the next line.
          if ((!isNull && !utf16 && name != u"V") || got >= n) Bad(u"行中的值过多"_s);
          const FieldType t = p.fields[got].type;
          // Also called for N, whose text is ignored, because it moves the reader past the closing
          // tag.
          const QString text = r.readElementText();
          // A reader error means the text may be cut short, so it is not parsed as a value; the
          // error itself is reported after the loops.
          if (r.hasError()) break;
          ++got;
          if (isNull) {
            p.rows.PushNull();
          } else if (utf16) {
            p.rows.PushString(FromUtf16Bytes(QByteArray::fromBase64(text.toLatin1())));
          } else if (t == FieldType::String || t == FieldType::Memo) {
            p.rows.PushString(text);
          } else {
            QVariant v;
            if (!valuetext::FromStorageText(t, text, &v)) Bad(u"无效的值 "_s + text);
            p.rows.Push(v);
          }
        }
        // Skipped after a reader error, so that the message thrown is the XML error and not a
        // misleading one about too few values.
        if (got != n && !r.hasError()) Bad(u"行中的值过少"_s);
        while (got++ < n) p.rows.PushNull();  // the reader failed: the packet is not returned
        p.rows.EndRow();
      }
    } else {
      // Unknown elements beside FIELDS and ROWS are passed over, while unknown ones inside them
      // are errors.
      r.skipCurrentElement();
    }
  }
  if (r.hasError()) Bad(r.errorString());
  if (!haveFields) Bad(u"缺少 FIELDS"_s);
  return p;
}

// ---------------------------------------------------------------- PacketRows

namespace {

constexpr qint64 kMsPerDay = 86400000;
// Julian days a packed date and time may carry (beyond year 200000 they are kept aside).
constexpr qint64 kMaxPackedDay = qint64(1) << 26;

// Takes apart day * kMsPerDay + milliseconds of the day. For example 212544003600000 is Julian day
// 2460000 and 3600000 ms, which is 01:00. The packed number must not be negative, or the remainder
// would be no valid time.
QDateTime LocalDateTime(qint64 packed) {
  return QDateTime(QDate::fromJulianDay(packed / kMsPerDay),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(packed % kMsPerDay)));
}

}  // namespace

DataRow PacketRow::ToList() const {
  const qsizetype n = size();
  DataRow out;
  out.reserve(n);
  for (qsizetype c = 0; c < n; ++c) out.append((*this)[c]);
  return out;
}

void PacketRows::PushDateTime(const QDate& d, const QTime& t) {
  const qint64 day = d.toJulianDay();
  if (d.isValid() && t.isValid() && day >= 0 && day < kMaxPackedDay) {
    PushCell(PacketCell::DateTime, day * kMsPerDay + t.msecsSinceStartOfDay());
    return;
  }
  // The cell is pushed first with the current size of others_, which is the index the value gets
  // in the append that follows.
  PushCell(PacketCell::Other, others_.size());
  others_.append(QDateTime(d, t));
}

// Puts a value that needs a slot into its side list, but leaves adding the cell to cells_ to the
// caller. The test is on the exact type, which is what makes the casts of constData valid; a plain
// int, for instance, is not a LongLong and goes to others_, so it comes back with its type
// unchanged.
PacketCell PacketRows::Pack(const QVariant& v) {
  PacketCell c;
  if (!v.isValid()) return c;
  switch (v.typeId()) {
    case QMetaType::LongLong:
      c.tag = PacketCell::Int;
      c.i = *static_cast<const qlonglong*>(v.constData());
      return c;
    case QMetaType::Double:
      c.tag = PacketCell::Dbl;
      c.d = *static_cast<const double*>(v.constData());
      return c;
    case QMetaType::Bool:
      c.tag = PacketCell::Bool;
      c.i = *static_cast<const bool*>(v.constData()) ? 1 : 0;
      return c;
    case QMetaType::QDate:
      c.tag = PacketCell::Date;
      c.i = static_cast<const QDate*>(v.constData())->toJulianDay();
      return c;
    case QMetaType::QTime: {
      const QTime& t = *static_cast<const QTime*>(v.constData());
      c.tag = PacketCell::Time;
      // -1 marks an invalid time, as valid ones start at 0; Unpack turns it back into an empty
      // QTime.
      c.i = t.isValid() ? t.msecsSinceStartOfDay() : -1;
      return c;
    }
    case QMetaType::QDateTime: {
      // Packed only when rebuilding it from its date and time gives the same value (local time,
      // not in a repeated hour).
      const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
      if (dt.isValid() && dt.timeSpec() == Qt::LocalTime) {
        const qint64 day = dt.date().toJulianDay();
        const qint64 packed = day * kMsPerDay + dt.time().msecsSinceStartOfDay();
        // The range test comes first so that LocalDateTime gets a usable number. In an hour
        // repeated by a clock change, the rebuilt value can be the other pass through that hour;
        // the comparison then fails and dt is kept whole in others_.
        if (day >= 0 && day < kMaxPackedDay && LocalDateTime(packed) == dt) {
          c.tag = PacketCell::DateTime;
          c.i = packed;
          return c;
        }
      }
      break;
    }
    case QMetaType::QString:
      c.tag = PacketCell::Str;
      c.i = strings_.size();
      strings_.append(*static_cast<const QString*>(v.constData()));
      return c;
    case QMetaType::QByteArray:
      c.tag = PacketCell::Bytes;
      c.i = bytes_.size();
      bytes_.append(*static_cast<const QByteArray*>(v.constData()));
      return c;
    default:
      if (valuetext::IsDecimal(v)) {
        c.tag = PacketCell::Dec;
        c.i = static_cast<const Decimal*>(v.constData())->raw();
        return c;
      }
      break;
  }
  c.tag = PacketCell::Other;
  c.i = others_.size();
  others_.append(v);
  return c;
}

QVariant PacketRows::Unpack(const PacketCell& c) const {
  switch (c.tag) {
    case PacketCell::Null: return QVariant();
    case PacketCell::Int: return QVariant(static_cast<qlonglong>(c.i));
    case PacketCell::Dec: return QVariant::fromValue(Decimal::FromRaw(c.i));
    case PacketCell::Dbl: return QVariant(c.d);
    case PacketCell::Bool: return QVariant(c.i != 0);
    case PacketCell::Date: return QVariant(QDate::fromJulianDay(c.i));
    case PacketCell::Time: return QVariant(c.i < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(static_cast<int>(c.i)));
    case PacketCell::DateTime: return QVariant(LocalDateTime(c.i));
    case PacketCell::Str: return QVariant(strings_[c.i]);
    case PacketCell::Bytes: return QVariant(bytes_[c.i]);
    case PacketCell::Other: return others_[c.i];
  }
  return QVariant();
}

// Gives up the value behind a cell but not the cell itself. The slot is blanked and not removed,
// because removal would shift the indexes held by other cells. Cells with the value inside have
// nothing to free and add nothing to garbage_.
void PacketRows::Release(const PacketCell& c) {
  if (c.shared) {  // other cells may still read it: dropped when the rows are compacted
    ++garbage_;
    return;
  }
  switch (c.tag) {
    case PacketCell::Str: strings_[c.i] = QString(); break;
    case PacketCell::Bytes: bytes_[c.i] = QByteArray(); break;
    case PacketCell::Other: others_[c.i] = QVariant(); break;
    default: return;
  }
  ++garbage_;
}

void PacketRows::Store(qsizetype at, const QVariant& v) {
  PacketCell& old = cells_[at];
  // Text over text keeps its slot beside the cells.
  if (old.tag == PacketCell::Str && !old.shared && v.typeId() == QMetaType::QString) {
    strings_[old.i] = *static_cast<const QString*>(v.constData());
    return;
  }
  // Release needs the old tag and slot, so it runs before the cell is overwritten. Pack appends to
  // the side lists and not to cells_, which keeps the reference valid.
  Release(old);
  const PacketCell c = Pack(v);
  cells_[at] = c;
}

void PacketRows::insert(qsizetype at, const DataRow& row) {
  // New cells go to the end whatever the row's position; just the span is placed at that position.
  // With three rows of width 2, inserting at 0 puts Span{6, 2} first and moves no cell.
  const qsizetype start = cells_.size();
  for (const QVariant& v : row) cells_.append(Pack(v));
  spans_.insert(at, Span{start, static_cast<int>(row.size())});
}

void PacketRows::removeAt(qsizetype row) {
  const Span s = spans_[row];
  for (qsizetype c = s.start; c < s.start + s.width; ++c) Release(cells_[c]);
  // The span must be gone before NoteGarbage, which may compact: Compact copies every row still
  // listed in spans_, and would bring the released cells back as live ones.
  spans_.removeAt(row);
  NoteGarbage(s.width);
}

void PacketRows::clear() {
  spans_.clear();
  cells_.clear();
  strings_.clear();
  bytes_.clear();
  others_.clear();
  garbage_ = 0;
}

void PacketRows::Set(qsizetype row, qsizetype col, const QVariant& value) {
  const Span s = spans_[row];
  Q_ASSERT(col >= 0 && col < s.width);
  Store(s.start + col, value);
  // Store has already counted a released value, so 0 is added and this call just tests whether to
  // compact.
  NoteGarbage(0);
}

void PacketRows::SetRow(qsizetype row, const DataRow& values) {
  Span& s = spans_[row];
  if (values.size() == s.width) {
    for (qsizetype c = 0; c < s.width; ++c) Store(s.start + c, values[c]);
    NoteGarbage(0);
    return;
  }
  for (qsizetype c = s.start; c < s.start + s.width; ++c) Release(cells_[c]);
  // Taken now because s refers to the span that is replaced below and would then give the new
  // width.
  const qsizetype dead = s.width;
  const qsizetype start = cells_.size();
  for (const QVariant& v : values) cells_.append(Pack(v));
  spans_[row] = Span{start, static_cast<int>(values.size())};
  NoteGarbage(dead);
}

void PacketRows::AddColumn() {
  if (spans_.isEmpty()) return;
  QList<PacketCell> cells;
  cells.reserve(cells_.size() - garbage_ + spans_.size());
  // Cells of a row must be consecutive, so a wider row needs a new layout: two rows at {0, 2} and
  // {2, 2} become {0, 3} and {3, 3}. Dead cells are left out, and slot numbers stay valid because
  // the side lists are not touched.
  for (Span& s : spans_) {
    const qsizetype start = cells.size();
    for (qsizetype k = s.start; k < s.start + s.width; ++k) cells.append(cells_[k]);
    cells.append(PacketCell());
    s = Span{start, s.width + 1};
  }
  cells_.swap(cells);
}

// order[i] is the present index of the row that will be at i: {2, 0, 1} brings the third row to
// the front. Each row must occur exactly once, since a repeated index would make two rows share
// the same cells; the assert checks the length alone.
void PacketRows::Reorder(const std::vector<int>& order) {
  Q_ASSERT(static_cast<qsizetype>(order.size()) == spans_.size());
  QList<Span> spans;
  spans.reserve(spans_.size());
  for (int from : order) spans.append(spans_[from]);
  spans_.swap(spans);
}

void PacketRows::NoteGarbage(qsizetype cells) {
  garbage_ += cells;
  // Compacts when garbage is above 1024 and above half the cell count, so small packets are left
  // alone and the cost is spread over many edits. With 3000 cells, 1500 is not enough and 1501 is.
  if (garbage_ > 1024 && garbage_ > cells_.size() / 2) Compact();
}

// Copies the live cells in row order and the values they refer to, dropping the rest.
void PacketRows::Compact() {
  QList<PacketCell> cells;
  QList<QString> strings;
  QList<QByteArray> bytes;
  QList<QVariant> others;
  QHash<qsizetype, qsizetype> sharedSlots;  // old slot of a shared text: its new one
  cells.reserve(cells_.size());
  for (Span& s : spans_) {
    const qsizetype start = cells.size();
    for (qsizetype k = s.start; k < s.start + s.width; ++k) {
      PacketCell c = cells_[k];
      switch (c.tag) {
        case PacketCell::Str:
          if (c.shared) {
            // The text is moved out of its old slot, so that can happen once; further cells
            // sharing the slot take the new number from the map. If slot 7 is first met when
            // strings holds 2 texts, it becomes 2 for all of them.
            const auto it = sharedSlots.constFind(c.i);
            if (it != sharedSlots.constEnd()) {
              c.i = *it;
              break;
            }
            sharedSlots.insert(c.i, strings.size());
          }
          strings.append(std::move(strings_[c.i]));
          c.i = strings.size() - 1;
          break;
        case PacketCell::Bytes:
          bytes.append(std::move(bytes_[c.i]));
          c.i = bytes.size() - 1;
          break;
        case PacketCell::Other:
          others.append(std::move(others_[c.i]));
          c.i = others.size() - 1;
          break;
        default: break;
      }
      cells.append(c);
    }
    // Set after the inner loop, which still reads the old start.
    s.start = start;
  }
  // Cells and side lists are swapped together, since the new cells carry slot numbers that fit
  // just the new lists.
  cells_.swap(cells);
  strings_.swap(strings);
  bytes_.swap(bytes);
  others_.swap(others);
  garbage_ = 0;
}
