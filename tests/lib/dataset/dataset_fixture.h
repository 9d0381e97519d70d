/*
 * Supplies test data for a packet type: ten fields of differing types and five rows built by hand.
 * The small helpers wrap literals as decimal or 64-bit integer variants, and EveryTypePacket()
 * puts them in the rows in the same order as the AddField calls, so a new field needs a new value
 * in each row.
 */
#pragma once
// A packet with a field of every type, and rows that exercise NULL, empty text, Chinese and blobs.

#include "lib/dataset/datapacket.h"

#include "foundation/core/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

// The parse result is dereferenced without a check, so text has to be a valid decimal literal.
inline Decimal Dec(const char* text) { return *Decimal::Parse(QString::fromLatin1(text)); }
inline QVariant DecV(const char* text) { return QVariant::fromValue(Dec(text)); }
inline QVariant IntV(qint64 v) { return QVariant::fromValue<qint64>(v); }

inline DataPacket EveryTypePacket() {
  DataPacket p;
  p.AddField(u"ID"_qs, FieldType::Integer, 0, 0, true);
  p.AddField(u"SPMC"_qs, FieldType::String, 40);
  p.AddField(u"DJ"_qs, FieldType::Decimal, 0, 4);
  p.AddField(u"XS"_qs, FieldType::Float);
  p.AddField(u"RQ"_qs, FieldType::Date);
  p.AddField(u"SJ"_qs, FieldType::DateTime);
  p.AddField(u"BZ"_qs, FieldType::Memo);
  p.AddField(u"TP"_qs, FieldType::Blob);
  p.AddField(u"YX"_qs, FieldType::Boolean);
  p.AddField(u"SK"_qs, FieldType::Time);
  QByteArray blob(1000, '\0');
  // 1000 bytes run through all 256 byte values three times, then 0 to 231.
  for (int i = 0; i < blob.size(); ++i) blob[i] = static_cast<char>(i % 256);
  // ID 5 stands before 4, so row order and ID order differ.
  p.rows = {
      {IntV(1), u"苹果"_qs, DecV("99999999999999.9999"), 0.1, QDate(1900, 1, 1),
       QDateTime(QDate(2011, 1, 26), QTime(14, 31, 5, 123)), u"第一行\r\n第二行"_qs, blob, true, QTime(8, 0, 0, 5)},
      {IntV(2), QString(u""_qs), DecV("-0.0001"), -2.5, QDate(2099, 12, 31), QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999)),
       QString(u""_qs), QByteArray(""), false, QTime(0, 0)},
      {IntV(3), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
      {IntV(5), u"x"_qs, DecV("-99999999999999.9999"), 0.0, QDate(1, 1, 1), QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 1)),
       u"x"_qs, QByteArray("x"), false, QTime(23, 59, 59, 999)},
      {IntV(4), u"  banana \t<&>\"' \x01"_qs, DecV("0"), 1e300, QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(0, 0)),
       u"]]> not CDATA"_qs, QByteArray("\0", 1), true, QTime(12, 30)},
  };
  return p;
}
