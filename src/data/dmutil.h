#pragma once
// Small helpers of the data module: error texts, the log, typed reads from packets.

#include "core/dataset/datapacket.h"
#include "core/foundation/decimal.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <exception>

namespace dmutil {
// The engine's full text for a database error, what() otherwise.
QString ErrorText(const std::exception& e);
// Log entry in the program's log file, password digests masked.
void DmLog(const QString& detail, int64_t errorNo);
// A statement with '?' parameters written out with its values, for the log: texts quoted, numbers
// as plain decimals, NULL as null. The statement must hold no '?' inside a literal.
QString SqlWithValues(const QString& sql, const QVariantList& values);

// Values of row `row`, field by name (without regard to case); NULL and a missing field give the
// empty value.
QVariant Value(const DataPacket& p, int row, const QString& field);
QString Text(const DataPacket& p, int row, const QString& field);
int64_t Int(const DataPacket& p, int row, const QString& field);
Decimal Dec(const DataPacket& p, int row, const QString& field);
QDate Date(const DataPacket& p, int row, const QString& field);
}  // namespace dmutil
