/*
 * Builds shared sample data for dataset tests: small wrappers turn literals into typed QVariants,
 * and one builder assembles a packet of ten columns and five rows. Cells match fields by position,
 * so the AddField calls and the cells of a row must keep the same order.
 */
#pragma once
// A packet with a field of every type, and rows that exercise NULL, empty text, Chinese and blobs.

#include "core/dataset/datapacket.h"

#include "core/foundation/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

using namespace Qt::StringLiterals;

// Dereferences the parse result unchecked, so the text must be a valid decimal.
inline Decimal Dec(const char* text) { return *Decimal::Parse(QString::fromLatin1(text)); }
inline QVariant DecV(const char* text) { return QVariant::fromValue(Dec(text)); }
inline QVariant IntV(qint64 v) { return QVariant::fromValue<qint64>(v); }

inline DataPacket EveryTypePacket() {
  DataPacket p;
  p.AddField(u"ID"_s, FieldType::Integer, 0, 0, true);
  p.AddField(u"SPMC"_s, FieldType::String, 40);
  p.AddField(u"DJ"_s, FieldType::Decimal, 0, 4);
  p.AddField(u"XS"_s, FieldType::Float);
  p.AddField(u"RQ"_s, FieldType::Date);
  p.AddField(u"SJ"_s, FieldType::DateTime);
  p.AddField(u"BZ"_s, FieldType::Memo);
  p.AddField(u"TP"_s, FieldType::Blob);
  p.AddField(u"YX"_s, FieldType::Boolean);
  p.AddField(u"SK"_s, FieldType::Time);
  // The bytes cycle through 0 to 255; the last one is 999 % 256 = 231.
  QByteArray blob(1000, '\0');
  for (int i = 0; i < blob.size(); ++i) blob[i] = static_cast<char>(i % 256);
  // IDs run 1, 2, 3, 5, 4, so stored order differs from key order. The single zero byte needs its
  // explicit length, or it would end the literal.
  p.rows = {
      {IntV(1), u"苹果"_s, DecV("99999999999999.9999"), 0.1, QDate(1900, 1, 1),
       QDateTime(QDate(2011, 1, 26), QTime(14, 31, 5, 123)), u"第一行\r\n第二行"_s, blob, true, QTime(8, 0, 0, 5)},
      {IntV(2), QString(u""_s), DecV("-0.0001"), -2.5, QDate(2099, 12, 31),
       QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999)), QString(u""_s), QByteArray(""), false, QTime(0, 0)},
      {IntV(3), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
       QVariant()},
      {IntV(5), u"x"_s, DecV("-99999999999999.9999"), 0.0, QDate(1, 1, 1), QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 1)),
       u"x"_s, QByteArray("x"), false, QTime(23, 59, 59, 999)},
      {IntV(4), u"  banana \t<&>\"' \x01"_s, DecV("0"), 1e300, QDate(2024, 2, 29),
       QDateTime(QDate(2024, 2, 29), QTime(0, 0)), u"]]> not CDATA"_s, QByteArray("\0", 1), true, QTime(12, 30)},
  };
  return p;
}
