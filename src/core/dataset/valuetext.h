#pragma once
// Conversions between field values and text, shared by the packet, the client dataset and the model.

#include "core/dataset/datapacket.h"

#include "core/foundation/decimal.h"

#include <QString>
#include <QVariant>

namespace valuetext {

inline bool IsDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

// The value converted to the field type; false when it does not convert in full.
// An empty text gives NULL for every type but String and Memo.
bool Convert(FieldType type, const QVariant& in, QVariant* out);

// Exact text of a stored value for the XML form, and back.
QString StorageText(FieldType type, const QVariant& v);
bool FromStorageText(FieldType type, const QString& text, QVariant* out);

// Plain text of any value: numbers in C-locale form, dates "yyyy-MM-dd", date and time
// "yyyy-MM-dd hh:mm:ss", booleans "True"/"False", blobs as UTF-8; NULL gives "".
QString PlainText(const QVariant& v);

// Delphi-style patterns: FormatFloat ("0.00", "#,##0.00", "0.", sections with ';') and
// FormatDateTime ("yyyy-mm-dd hh:nn:ss", "m" after "h" meaning minutes).
QString FormatNumber(Decimal value, const QString& pattern);
QString FormatNumber(double value, const QString& pattern);
QString FormatDateTime(const QDate& date, const QTime& time, const QString& pattern);

// Order of two values of one field type; NULL comes first.
int Compare(FieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive);

}  // namespace valuetext
