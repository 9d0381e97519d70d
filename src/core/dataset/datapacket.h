#pragma once
// A data packet: field definitions and rows of values, as a plain value type.
//
// Values are QVariant:
//   invalid QVariant      NULL (distinct from an empty QString)
//   qint64                Integer   (SMALLINT, INTEGER, BIGINT)
//   Decimal               Decimal   (NUMERIC, DECIMAL; QVariant::fromValue<Decimal>)
//   double                Float     (FLOAT, DOUBLE PRECISION)
//   QString               String    (CHAR, VARCHAR) and Memo (text BLOB)
//   QDate                 Date
//   QTime                 Time
//   QDateTime             DateTime  (TIMESTAMP, milliseconds kept)
//   QByteArray            Blob      (binary BLOB)
//   bool                  Boolean
// Rows hold exactly one value per field, in field order.

#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

enum class FieldType : uint8_t { Integer, Decimal, Float, String, Memo, Date, Time, DateTime, Blob, Boolean };

// "integer", "decimal", ... as used in the XML form.
QString FieldTypeName(FieldType type);
// nullopt-free form: throws DataPacketError for an unknown name.
FieldType FieldTypeFromName(const QString& name);

class DataPacketError : public std::runtime_error {
 public:
  explicit DataPacketError(const QString& what) : std::runtime_error(what.toStdString()) {}
  QString Text() const { return QString::fromStdString(what()); }
};

struct FieldDef {
  QString name;
  FieldType type = FieldType::String;
  int size = 0;  // characters for String, 0 otherwise
  int scale = 0;  // decimals for Decimal (at most 4 are kept)
  bool required = false;

  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

using DataRow = QVariantList;

class DataPacket {
 public:
  QList<FieldDef> fields;
  QList<DataRow> rows;

  int FieldCount() const { return static_cast<int>(fields.size()); }
  int RowCount() const { return static_cast<int>(rows.size()); }
  // Index of the field, names compared without regard to case; -1 when absent.
  int FieldIndex(const QString& name) const;
  // Appends a field definition (rows get NULL in the new column).
  FieldDef& AddField(const QString& name, FieldType type, int size = 0, int scale = 0, bool required = false);

  // The value converted to the field's type (QString "12.5" for a Decimal field gives Decimal 12.5).
  // Throws DataPacketError when it cannot be converted in full. NULL stays NULL.
  static QVariant Coerce(const FieldDef& field, const QVariant& value);

  // The XML text form of this project (round-trips every type exactly).
  QString ToXml() const;
  // Throws DataPacketError on text that is not such a packet.
  static DataPacket FromXml(const QString& xml);

  friend bool operator==(const DataPacket&, const DataPacket&);
};

// Value equality as the packet means it: same type and same value; NULL equals only NULL;
// an empty QString is not NULL.
bool SameValue(const QVariant& a, const QVariant& b);
