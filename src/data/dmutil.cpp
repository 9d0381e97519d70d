/*
 * Turns exceptions, statements and packet cells into plain values for the data module. The typed
 * readers all go through Value, which answers a bad row or unknown field with an invalid QVariant;
 * each reader then maps that to its own empty result. A caller therefore cannot tell a missing
 * field from a NULL by the result.
 */
#include "data/dmutil.h"

#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/pictureformat.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "db/fbdatabase.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace dmutil {

QString ErrorText(const std::exception& e) {
  // The specific types are tried first because their Text() is already a QString; what() is read
  // as UTF-8.
  if (const auto* fe = dynamic_cast<const fb::Error*>(&e)) return fe->Text();
  if (const auto* de = dynamic_cast<const DataPacketError*>(&e)) return de->Text();
  return QString::fromUtf8(e.what());
}

void DmLog(const QString& detail, int64_t errorNo) { WriteErrorLog(MaskSecrets(detail), AppInfo.LogFile, errorNo); }

QString SqlWithValues(const QString& sql, const QVariantList& values) {
  QString out;
  out.reserve(sql.size() + 16 * values.size());
  qsizetype next = 0;
  for (const QChar c : sql) {
    // Values are used up from left to right. A '?' left over stays as it is: "a = ? and b = ?"
    // with the single value 5 gives "a = 5 and b = ?".
    if (c != u'?' || next >= values.size()) {
      out += c;
      continue;
    }
    const QVariant& v = values[next++];
    if (!v.isValid()) out += u"null"_s;
    else if (v.metaType() == QMetaType::fromType<Decimal>()) out += SqlNumber(v.value<Decimal>());
    else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) out += QString::number(v.toLongLong());
    else out += QuotedStr(v.toString());
  }
  return out;
}

QVariant Value(const DataPacket& p, int row, const QString& field) {
  const int i = p.FieldIndex(field);
  if (i < 0 || row < 0 || row >= p.RowCount()) return {};
  return p.rows[row].value(i);
}

QString Text(const DataPacket& p, int row, const QString& field) {
  const QVariant v = Value(p, row, field);
  if (!v.isValid()) return {};
  if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().ToString();
  return v.toString();
}

int64_t Int(const DataPacket& p, int row, const QString& field) {
  const QVariant v = Value(p, row, field);
  if (!v.isValid()) return 0;
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Text in the next line is not rounded:
  // "12.5" is no whole number for toLongLong and gives 0.
  if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().ToInt(RoundMode::HalfAwayFromZero);
  if (v.metaType() == QMetaType::fromType<QString>()) return v.toString().trimmed().toLongLong();
  return v.toLongLong();
}

Decimal Dec(const DataPacket& p, int row, const QString& field) {
  // A value that does not convert to a Decimal gives the default Decimal, the same as a NULL.
  return DecimalFromVariant(Value(p, row, field)).value_or(Decimal());
}

QDate Date(const DataPacket& p, int row, const QString& field) {
  const QVariant v = Value(p, row, field);
  // A timestamp loses its time of day here; an invalid value falls through to toDate() and gives a
  // null QDate.
  if (v.metaType() == QMetaType::fromType<QDateTime>()) return v.toDateTime().date();
  return v.toDate();
}

}  // namespace dmutil
