#include "core/dataset/datapacket.h"

#include "dataset_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DataPacketTest, XmlRoundTripKeepsEveryValue) {
  const DataPacket p = EveryTypePacket();
  const QString xml = p.ToXml();
  const DataPacket back = DataPacket::FromXml(xml);
  EXPECT_EQ(back, p);
  // NULL and the empty text stay apart, and values keep their types.
  EXPECT_FALSE(back.rows[2][1].isValid());
  EXPECT_TRUE(back.rows[1][1].isValid());
  EXPECT_EQ(back.rows[1][1].typeId(), QMetaType::QString);
  EXPECT_EQ(back.rows[0][2].metaType(), QMetaType::fromType<Decimal>());
  EXPECT_EQ(back.rows[0][0].typeId(), QMetaType::LongLong);
  EXPECT_EQ(back.rows[0][5].toDateTime().time().msec(), 123);
  EXPECT_EQ(back.rows[0][6].toString(), u"第一行\r\n第二行"_s);
  EXPECT_EQ(back.fields, p.fields);
  // A second trip gives the same text.
  EXPECT_EQ(back.ToXml(), xml);
}

TEST(DataPacketTest, OddNamesAndEmptyPackets) {
  DataPacket p;
  p.AddField(u"名称 <x>"_s, FieldType::String, 10);
  p.AddField(u"a\x02"_s, FieldType::Integer);
  EXPECT_EQ(DataPacket::FromXml(p.ToXml()), p);  // no rows
  p.rows.append({u"\xD800 lone"_s, IntV(-1)});  // lone surrogate survives too
  EXPECT_EQ(DataPacket::FromXml(p.ToXml()), p);
  EXPECT_EQ(DataPacket::FromXml(DataPacket().ToXml()), DataPacket());
}

TEST(DataPacketTest, BadXmlIsRefused) {
  const QString good = EveryTypePacket().ToXml();
  const QString cases[] = {
      u""_s,
      u"not xml"_s,
      u"<OTHER/>"_s,
      u"<DATAPACKET><ROWS/></DATAPACKET>"_s,
      u"<DATAPACKET><FIELDS><FIELD name=\"A\" type=\"integer\"/></FIELDS><ROWS><R><V>x</V></R></ROWS></DATAPACKET>"_s,
      u"<DATAPACKET><FIELDS><FIELD name=\"A\" type=\"integer\"/></FIELDS><ROWS><R><V>1</V><V>2</V></R></ROWS></DATAPACKET>"_s,
      u"<DATAPACKET><FIELDS><FIELD name=\"A\" type=\"integer\"/></FIELDS><ROWS><R></R></ROWS></DATAPACKET>"_s,
      u"<DATAPACKET><FIELDS><FIELD name=\"A\" type=\"money\"/></FIELDS></DATAPACKET>"_s,
      u"<DATAPACKET><FIELDS><FIELD name=\"A\" type=\"decimal\"/></FIELDS><ROWS><R><V>1.2.3</V></R></ROWS></DATAPACKET>"_s,
      good.left(good.size() / 2),
  };
  for (const QString& xml : cases) EXPECT_THROW(DataPacket::FromXml(xml), DataPacketError) << xml.toStdString();
}

TEST(DataPacketTest, CoerceConvertsOrRefuses) {
  const FieldDef dec{u"DJ"_s, FieldType::Decimal, 0, 4, false};
  const FieldDef integer{u"ID"_s, FieldType::Integer, 0, 0, false};
  const FieldDef date{u"RQ"_s, FieldType::Date, 0, 0, false};
  EXPECT_EQ(DataPacket::Coerce(dec, u"12.5"_s).value<Decimal>(), Dec("12.5"));
  EXPECT_EQ(DataPacket::Coerce(dec, IntV(3)).value<Decimal>(), Dec("3"));
  EXPECT_FALSE(DataPacket::Coerce(dec, u""_s).isValid());
  EXPECT_THROW(DataPacket::Coerce(dec, u"12,5"_s), DataPacketError);
  EXPECT_THROW(DataPacket::Coerce(integer, u"1.5"_s), DataPacketError);
  EXPECT_THROW(DataPacket::Coerce(integer, DecV("1.5")), DataPacketError);
  EXPECT_EQ(DataPacket::Coerce(integer, DecV("2")).toLongLong(), 2);
  EXPECT_EQ(DataPacket::Coerce(date, u"2011-1-26"_s).toDate(), QDate(2011, 1, 26));
  EXPECT_THROW(DataPacket::Coerce(date, u"2011-2-30"_s), DataPacketError);
}

}  // namespace
