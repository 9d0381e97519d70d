#include "core/dataset/datapacket.h"

#include "dataset_fixture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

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

// ---- the stored form of rows ----

// Every kind of value a row may hold, with what must survive storing it: the same type, the same
// value, and for date-times the same time spec and instant.
struct StoredCase {
  const char* name;
  QVariant value;
};

std::vector<StoredCase> StoredCases() {
  QByteArray nuls("a\0b\0", 4);
  return {
      {"null", QVariant()},
      {"integer", IntV(-42)},
      {"integer min", IntV(INT64_MIN)},
      {"integer max", IntV(INT64_MAX)},
      {"int32 (kept as it is)", QVariant(7)},
      {"decimal", DecV("-99999999999999.9999")},
      {"double", 0.1},
      {"double NaN", std::nan("")},
      {"double negative zero", -0.0},
      {"bool true", true},
      {"bool false", false},
      {"date", QDate(2024, 2, 29)},
      {"date year 1", QDate(1, 1, 1)},
      {"invalid date", QDate()},
      {"time", QTime(23, 59, 59, 999)},
      {"midnight", QTime(0, 0)},
      {"invalid time", QTime()},
      {"local date-time", QDateTime(QDate(2011, 1, 26), QTime(14, 31, 5, 123))},
      {"local date-time before year 1", QDateTime(QDate(-4000, 1, 1), QTime(1, 2, 3))},
      {"UTC date-time", QDateTime(QDate(2011, 1, 26), QTime(14, 31, 5, 123), Qt::UTC)},
      {"offset date-time", QDateTime(QDate(2011, 1, 26), QTime(14, 31, 5), Qt::OffsetFromUTC, 8 * 3600)},
      {"date-time past the packed range", QDateTime(QDate(250000, 6, 1), QTime(12, 0))},
      {"invalid date-time", QDateTime()},
      {"text", u"苹果"_s},
      {"empty text", QString(u""_s)},
      {"null text", QString()},
      {"bytes with NULs", nuls},
      {"empty bytes", QByteArray("")},
      {"string list (kept as it is)", QStringList{u"a"_s, u"b"_s}},
  };
}

// The value read back is the one stored, exactly.
void ExpectStored(const QVariant& got, const QVariant& want, const char* name) {
  SCOPED_TRACE(name);
  ASSERT_EQ(got.isValid(), want.isValid());
  if (!want.isValid()) return;
  EXPECT_EQ(got.metaType(), want.metaType());
  EXPECT_TRUE(SameValue(got, want));
  if (want.typeId() == QMetaType::QString) {
    EXPECT_EQ(got.toString().isNull(), want.toString().isNull());
  }
  if (want.typeId() == QMetaType::QDateTime) {
    const QDateTime g = got.toDateTime(), w = want.toDateTime();
    EXPECT_EQ(g.isValid(), w.isValid());
    EXPECT_EQ(g.timeSpec(), w.timeSpec());
    if (w.isValid()) {
      EXPECT_EQ(g.offsetFromUtc(), w.offsetFromUtc());
      EXPECT_EQ(g.toMSecsSinceEpoch(), w.toMSecsSinceEpoch());
    }
  }
}

// Each case through both ways rows are built (a list appended, and cell by cell as a result set
// is read), read back, copied, compared, and after writes to the copy.
TEST(PacketRowsTest, EveryValueComesBackAsStored) {
  const auto cases = StoredCases();
  DataPacket listed;
  DataPacket pushed;
  DataRow row;
  for (const auto& c : cases) {
    listed.AddField(QString::fromLatin1(c.name), FieldType::String);
    row << c.value;
  }
  pushed.fields = listed.fields;
  listed.rows.append(row);
  listed.rows << row;
  for (int r = 0; r < 2; ++r) {
    pushed.rows.BeginRow(r == 0 ? static_cast<qsizetype>(row.size()) : 0);
    for (const QVariant& v : row) pushed.rows.Push(v);
    pushed.rows.EndRow();
  }
  for (const DataPacket* p : {&listed, &pushed}) {
    ASSERT_EQ(p->RowCount(), 2);
    for (const PacketRow r : p->rows) {
      ASSERT_EQ(r.size(), static_cast<qsizetype>(cases.size()));
      qsizetype k = 0;
      for (const QVariant& v : r) {
        ExpectStored(v, cases[k].value, cases[k].name);
        ++k;
      }
      ASSERT_EQ(k, r.size());
      const DataRow copied = r;
      for (size_t c = 0; c < cases.size(); ++c) ExpectStored(copied[c], cases[c].value, cases[c].name);
    }
  }
  EXPECT_EQ(listed, pushed);

  // A copy is equal and independent: writes to it leave the original alone.
  DataPacket copy = listed;
  EXPECT_EQ(copy, listed);
  for (size_t c = 0; c < cases.size(); ++c) copy.rows.Set(0, c, cases[(c + 1) % cases.size()].value);
  for (size_t c = 0; c < cases.size(); ++c) {
    ExpectStored(listed.rows[0][c], cases[c].value, cases[c].name);
    ExpectStored(copy.rows[0][c], cases[(c + 1) % cases.size()].value, cases[(c + 1) % cases.size()].name);
    ExpectStored(copy.rows[1][c], cases[c].value, cases[c].name);
  }
  EXPECT_FALSE(copy == listed);
  // Written back, the copy equals the original again.
  copy.rows.SetRow(0, row);
  EXPECT_EQ(copy, listed);
}

// Values unlike in kind, or alike in kind but not in value, make packets differ; NULL, the empty
// text and the null text are three different things to a reader, two to the comparison.
TEST(PacketRowsTest, EqualityComparesCellByCell) {
  const auto one = [](const QVariant& v) {
    DataPacket p;
    p.AddField(u"A"_s, FieldType::String);
    p.rows.append({v});
    return p;
  };
  const QVariant differing[][2] = {
      {QVariant(), QString(u""_s)},
      {IntV(1), QVariant(1)},
      {IntV(1), DecV("1")},
      {DecV("1"), DecV("1.0001")},
      {0.5, 0.25},
      {true, false},
      {QDate(2024, 1, 1), QDate(2024, 1, 2)},
      {QTime(1, 0), QTime()},
      {QDateTime(QDate(2024, 1, 1), QTime(1, 0)), QDateTime(QDate(2024, 1, 1), QTime(1, 0, 0, 1))},
      {u"a"_s, u"b"_s},
      {QByteArray("a"), QByteArray("b")},
      {u"a"_s, QByteArray("a")},
  };
  for (const auto& d : differing) {
    SCOPED_TRACE(d[0].toString().toStdString() + " / " + d[1].toString().toStdString());
    EXPECT_FALSE(one(d[0]) == one(d[1]));
    EXPECT_EQ(one(d[0]), one(d[0]));
    EXPECT_EQ(one(d[1]), one(d[1]));
  }
  // The comparison looks at date and time only: a packed local value equals a UTC one showing the same.
  EXPECT_EQ(one(QDateTime(QDate(2024, 1, 1), QTime(1, 0))), one(QDateTime(QDate(2024, 1, 1), QTime(1, 0), Qt::UTC)));
  EXPECT_EQ(one(std::nan("")), one(std::nan("")));
  EXPECT_EQ(one(QString()), one(QString(u""_s)));
  EXPECT_TRUE(one(QString()).rows[0][0].toString().isNull());
  EXPECT_FALSE(one(QString(u""_s)).rows[0][0].toString().isNull());
}

TEST(PacketRowsTest, XmlRoundTripOfCellsThatCannotBePacked) {
  DataPacket p;
  p.AddField(u"SJ"_s, FieldType::DateTime);
  p.AddField(u"SK"_s, FieldType::Time);
  p.AddField(u"RQ"_s, FieldType::Date);
  p.rows = {
      {QDateTime(QDate(250000, 6, 1), QTime(12, 0)), QTime(0, 0), QDate(1, 1, 1)},
      {QDateTime(QDate(2024, 1, 1), QTime(8, 0, 0, 1), Qt::UTC), QVariant(), QVariant()},
      {QVariant(), QTime(23, 59, 59, 999), QDate(9999, 12, 31)},
  };
  const DataPacket back = DataPacket::FromXml(p.ToXml());
  EXPECT_EQ(back, p);
  EXPECT_EQ(back.ToXml(), p.ToXml());
  EXPECT_EQ(back.rows[0][0].toDateTime().date(), QDate(250000, 6, 1));
  EXPECT_FALSE(back.rows[1][1].isValid());
}

// The write calls, against the same writes on a plain list of rows: inserts at either end and in
// the middle, removals, whole-row and single-value writes of every kind, a field added to rows,
// and enough churn that unused cells are dropped on the way.
TEST(PacketRowsTest, WritesMatchAPlainListOfRows) {
  const auto cases = StoredCases();
  const auto value = [&](int k) { return cases[static_cast<size_t>(k) % cases.size()].value; };
  DataPacket p;
  QList<DataRow> model;
  int width = 3;
  for (int f = 0; f < width; ++f) p.AddField(u"F"_s + QString::number(f), FieldType::String);
  const auto makeRow = [&](int seed) {
    DataRow r;
    for (int f = 0; f < width; ++f) r << value(seed + f * 7);
    return r;
  };
  const auto same = [&](int step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(p.rows.size(), model.size());
    for (qsizetype r = 0; r < model.size(); ++r) {
      ASSERT_EQ(p.rows[r].size(), model[r].size()) << r;
      for (qsizetype c = 0; c < model[r].size(); ++c)
        ASSERT_TRUE(SameValue(p.rows[r][c], model[r][c])) << "row " << r << " column " << c;
    }
  };
  for (int step = 0; step < 6000; ++step) {
    const qsizetype n = model.size();
    switch (step % 7) {
      case 0:
      case 1: {
        const qsizetype at = n == 0 ? 0 : (step * 31) % (n + 1);  // ends and middle
        p.rows.insert(at, makeRow(step));
        model.insert(at, makeRow(step));
        break;
      }
      case 2:
        if (n > 0) {
          const qsizetype at = (step * 17) % n;
          p.rows.removeAt(at);
          model.removeAt(at);
        }
        break;
      case 3:
      case 4:
        if (n > 0) {
          const qsizetype at = (step * 13) % n;
          const int col = step % width;
          p.rows.Set(at, col, value(step));
          model[at][col] = value(step);
        }
        break;
      case 5:
        if (n > 0) {
          const qsizetype at = (step * 7) % n;
          p.rows.SetRow(at, makeRow(step * 3));
          model[at] = makeRow(step * 3);
        }
        break;
      case 6:
        if (step % 1001 == 6) {  // now and then a field more
          p.AddField(u"F"_s + QString::number(width), FieldType::String);
          for (auto& r : model) r << QVariant();
          ++width;
        } else {
          p.rows.append(makeRow(step));
          model.append(makeRow(step));
        }
        break;
    }
    if (step % 97 == 0 || step > 5990) same(step);
  }
  ASSERT_GT(model.size(), 1000);
  same(-1);
  // The result survives copying and the XML form.
  DataPacket copy = p;
  p.rows.clear();
  EXPECT_TRUE(p.rows.isEmpty());
  EXPECT_EQ(copy.RowCount(), model.size());
  p = copy;
  same(-2);
}

// Texts a result set shares between cells stay each cell's own: writing over one cell, removing
// rows and the compaction that follows change no other cell.
TEST(PacketRowsTest, SharedTextsStayEachCellsOwn) {
  DataPacket p;
  p.AddField(u"DW"_s, FieldType::String);
  p.AddField(u"MC"_s, FieldType::String);
  QList<DataRow> model;
  qsizetype unit = -1;
  qsizetype names[3] = {-1, -1, -1};
  for (int r = 0; r < 3000; ++r) {
    p.rows.BeginRow(2);
    if (unit < 0) unit = p.rows.PushShareableString(u"个"_s);
    else p.rows.PushSharedString(unit);
    qsizetype& name = names[r % 3];
    const QString text = u"名称"_s + QString::number(r % 3);
    if (name < 0) name = p.rows.PushShareableString(text);
    else p.rows.PushSharedString(name);
    p.rows.EndRow();
    model.append({u"个"_s, text});
  }
  const auto same = [&] {
    ASSERT_EQ(p.rows.size(), model.size());
    for (qsizetype r = 0; r < model.size(); ++r)
      for (int c = 0; c < 2; ++c) ASSERT_TRUE(SameValue(p.rows[r][c], model[r][c])) << r << " " << c;
  };
  const DataPacket fetched = p;
  p.rows.Set(0, 0, u"箱"_s);  // text over a shared text
  model[0][0] = u"箱"_s;
  p.rows.Set(1, 1, IntV(7));
  model[1][1] = IntV(7);
  p.rows.SetRow(2, {QVariant(), u"其他"_s});
  model[2] = {QVariant(), u"其他"_s};
  same();
  for (int k = 0; k < 2500; ++k) {  // enough to compact
    const qsizetype at = (k * 7) % p.rows.size();
    p.rows.removeAt(at);
    model.removeAt(at);
    if (k % 100 == 0) {
      p.rows.Set(at % p.rows.size(), 1, u"改"_s + QString::number(k));
      model[at % model.size()][1] = u"改"_s + QString::number(k);
    }
  }
  same();
  p.rows.append({u"个"_s, u"名称0"_s});
  model.append({u"个"_s, u"名称0"_s});
  same();
  // The packet it was copied from is untouched.
  ASSERT_EQ(fetched.RowCount(), 3000);
  for (int r = 0; r < 3000; ++r) {
    ASSERT_EQ(fetched.rows[r][0].toString(), u"个"_s);
    ASSERT_EQ(fetched.rows[r][1].toString(), u"名称"_s + QString::number(r % 3));
  }
}

TEST(PacketRowsTest, AddFieldKeepsTheRowsValues) {
  DataPacket p = EveryTypePacket();
  const DataPacket before = p;
  p.AddField(u"NEW"_s, FieldType::Decimal, 0, 2);
  ASSERT_EQ(p.FieldCount(), before.FieldCount() + 1);
  for (qsizetype r = 0; r < p.rows.size(); ++r) {
    ASSERT_EQ(p.rows[r].size(), p.FieldCount());
    for (int c = 0; c < before.FieldCount(); ++c) EXPECT_TRUE(SameValue(p.rows[r][c], before.rows[r][c]));
    EXPECT_FALSE(p.rows[r][before.FieldCount()].isValid());
    EXPECT_FALSE(p.rows[r].value(p.FieldCount()).isValid());  // past the row: NULL
  }
  p.rows.Set(1, before.FieldCount(), DecV("1.5"));
  EXPECT_EQ(p.rows[1][before.FieldCount()].value<Decimal>(), Dec("1.5"));
  EXPECT_EQ(DataPacket::FromXml(p.ToXml()), p);
}

// Reads give values, never places to write: writing through them does not compile, and a row of a
// packet that is gone is a copy of its own.
template <typename P>
concept WritableCell = requires(P& p) {
  p.rows[0][0] = QVariant();
};
template <typename P>
concept WritableRow = requires(P& p) {
  p.rows[0] = DataRow();
};
static_assert(!WritableCell<DataPacket>);
static_assert(!WritableRow<DataPacket>);

TEST(PacketRowsTest, RowsOfATemporaryPacketOutliveIt) {
  const DataRow first = EveryTypePacket().rows[0];
  const DataRow last = EveryTypePacket().rows.last();
  EXPECT_EQ(first.value(1).toString(), u"苹果"_s);
  EXPECT_EQ(last.value(0).toLongLong(), 4);
  EXPECT_TRUE(EveryTypePacket().rows.value(99).isEmpty());
  EXPECT_EQ(EveryTypePacket().rows.value(1).value(2).value<Decimal>(), Dec("-0.0001"));
}

}  // namespace
