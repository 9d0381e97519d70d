// Statement builders of the trading documents run through the data module on a real account set:
// row amounts, the save of a new and a modified document, and the last-price lookups.

#include "windows/documents/gouxiaosql.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "support/dmfixture.h"

using namespace Qt::StringLiterals;

namespace {

// The exact product is rounded in a single step. 0.5001 x 0.25 = 0.125025 lies above the tie and
// gives 0.13, while 3 x 1.005 = 3.015 is a tie between 3.01 and 3.02 and goes to the even 3.02.
// Negative ties mirror the positive ones: -2.345 gives -2.34.
TEST(RowAmount, RoundsTheExactProductHalfToEvenOnce) {
  struct Case {
    const char *sl, *dj;
    int places;
    const char* je;
  } cases[] = {
      {"0.50", "0.25", 2, "0.12"},  // 0.125: the tie goes to the even neighbour
      {"0.5001", "0.25", 2, "0.13"},  // 0.125025: above the tie (rounding to four places first gives 0.12)
      {"3", "1.005", 2, "3.02"},  // 3.015
      {"1", "2.345", 2, "2.34"},     {"-1", "2.345", 2, "-2.34"}, {"2.5", "1", 0, "2"},
      {"0.0001", "0.0001", 4, "0"},  {"1.2345", "2", 4, "2.469"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowAmount(D(c.sl), D(c.dj), c.places), D(c.je)) << c.sl << " x " << c.dj << " @" << c.places;
  // Each factor fits on its own, but the product of 8.1 x 10^23 does not, so it must throw rather
  // than wrap round.
  EXPECT_THROW(RowAmount(D("900000000000"), D("900000000000"), 2), DecimalOverflow);
  // The product itself still fits. At zero places the tie between ...477 and ...478 goes to the
  // even ...478, and that is beyond the largest value.
  EXPECT_THROW(RowAmount(D("922337203685477.5"), D("1"), 0), DecimalOverflow) << "rounds up past the range";
}

class TradeSqlTest : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    QString err;
    // Brings the account set to the current structure before any row is inserted. The statements
    // run in the order of the steps, and the first failure ends SetUp with the engine's message.
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
      ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
    Exec(u"insert into spzl(id, spmc, xhgg, dw, jj, sj) values ('G1', '扳手', '8寸', '把', 10, 12)"_s);
    // The doubled quote stores the name O'Brien, used below to see that the builders quote names
    // themselves.
    Exec(u"insert into spzl(id, spmc, xhgg, dw, jj, sj) values ('G2', 'O''Brien', '', '个', 1, 2)"_s);
    Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P1', '甲', 1)"_s);
    Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P2', '乙', 1)"_s);
  }

  // Builds a sales-out document (djlx 4) whose total is the sum of its row amounts. The total has
  // to be added up before the rows are moved into the document, as the vector is not to be read
  // after that.
  TGouXiaoDoc Sale(const QString& wldwid, const QDate& ywrq, std::vector<TGouXiaoRow> rows) {
    TGouXiaoDoc d;
    d.zTbName = u"xsdzb"_s;
    d.cTbName = u"xsdcb"_s;
    d.wldwid = wldwid;
    d.jsrid = CurrentUser.ID;
    d.lryid = CurrentUser.ID;
    d.ywrq = ywrq;
    d.djlx = 4;
    for (const TGouXiaoRow& r : rows) d.djje += r.je;
    d.rows = std::move(rows);
    return d;
  }

  // Saves a new document, audits it on request and returns its key. The clock moves on 7 ms first,
  // so later documents get later keys, which the tie in the last-price test depends on. The checks
  // are EXPECT because a function that returns a value cannot use ASSERT.
  QString Add(const TGouXiaoDoc& d, bool audit) {
    QString err, lsh;
    clock.AdvanceMs(7);
    EXPECT_TRUE(dm->dmDjbcA(GouXiaoSaveSql(d), {}, kQxWuXu, TCommandInfo{}, u"Xsdzbst"_s, err, lsh))
        << err.toStdString();
    if (audit) {
      EXPECT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"xsdzb"_s, TCommandInfo{}, 1, {})) << err.toStdString();
    }
    return lsh;
  }

  // Gives "none" when the query has no row, so that a missing price is not mistaken for a price of
  // zero.
  QString Price(const QString& sql) {
    const DataPacket p = Q(sql);
    return p.RowCount() ? p.rows[0].value(0).value<Decimal>().ToString() : u"none"_s;
  }
};

TEST_F(TradeSqlTest, NewAndModifiedDocumentsStoreWhatWasBuilt) {
  // A row lists goods, price, quantity, amount and remark. The amounts are stored as given here:
  // 25 and 1 make the total of 26 checked below.
  TGouXiaoDoc d = Sale(u"P1"_s, QDate(2024, 3, 1),
                       {{u"G1"_s, D("12.5"), D("2"), D("25"), u"第'一"_s}, {u"G2"_s, D("0.333"), D("3"), D("1"), {}}});
  d.ddh = u"DD-1"_s;
  d.bz = u"it's"_s;
  d.dflxr = u"张三"_s;  // dropped: contact fields not used
  d.cydwid = u"P2"_s;  // dropped: no logistics
  d.cyr = u"李四"_s;
  const QString lsh = Add(d, false);
  const DataPacket m = Q(
      u"select djbh, ddh, wldwid, dflxr, cydwid, cyr, djje, ywrq, bz, djlx, wldwxx, wlxx, yx "
      "from xsdzb where lsh = '"_s +
      lsh + u"'"_s);
  ASSERT_EQ(m.RowCount(), 1);
  EXPECT_FALSE(m.rows[0].value(0).toString().isEmpty()) << "the number placeholder filled";
  EXPECT_EQ(m.rows[0].value(1).toString(), u"DD-1"_s);
  EXPECT_EQ(m.rows[0].value(3).toString(), QString());
  // An invalid variant is SQL NULL: the carrier key is left out altogether, not stored as an empty
  // text.
  EXPECT_FALSE(m.rows[0].value(4).isValid());
  EXPECT_EQ(m.rows[0].value(5).toString(), QString());
  EXPECT_EQ(m.rows[0].value(6).value<Decimal>(), D("26"));
  EXPECT_EQ(m.rows[0].value(7).toDate(), QDate(2024, 3, 1));
  EXPECT_EQ(m.rows[0].value(8).toString(), u"it's"_s);
  EXPECT_EQ(m.rows[0].value(9).toInt(), 4);
  EXPECT_EQ(m.rows[0].value(12).toInt(), 1);
  EXPECT_EQ(Count(u"select count(*) from xsdcb where lsh = '"_s + lsh + u"'"_s), 2);
  EXPECT_EQ(First(u"select bz from xsdcb where xh = 1"_s).toString(), u"第'一"_s);
  EXPECT_EQ(Dec(u"select dj from xsdcb where xh = 2"_s), D("0.333"));

  // Modify: master updated, rows replaced and numbered again from 1.
  TGouXiaoDoc u = Sale(u"P2"_s, QDate(2024, 3, 2), {{u"G2"_s, D("2"), D("5"), D("10"), {}}});
  // Turns the builder from insert to update. The key and the number must then be those of the
  // stored document, and both are taken from it.
  u.adding = false;
  u.lsh = lsh;
  u.djbh = First(u"select djbh from xsdzb"_s).toString();
  // With both flags set, the same contact and carrier fields that were dropped from the new
  // document are now kept.
  u.wldwxx = u.wlxx = true;
  u.dflxr = u"王五"_s;
  u.cydwid = u"P2"_s;
  u.cyr = u"赵六"_s;
  QString err;
  ASSERT_TRUE(dm->dmDjBcU(GouXiaoSaveSql(u), {}, kQxWuXu, TCommandInfo{}, u"xsdzb"_s, lsh, err)) << err.toStdString();
  // One row, not three: the two old rows are gone before the new one is written.
  EXPECT_EQ(Count(u"select count(*) from xsdcb"_s), 1);
  EXPECT_EQ(First(u"select xh from xsdcb"_s).toInt(), 1);
  EXPECT_EQ(First(u"select spid from xsdcb"_s).toString(), u"G2"_s);
  EXPECT_EQ(Dec(u"select djje from xsdzb"_s), D("10"));
  EXPECT_EQ(First(u"select dflxr from xsdzb"_s).toString(), u"王五"_s);
  EXPECT_EQ(First(u"select cydwid from xsdzb"_s).toString(), u"P2"_s);
  EXPECT_EQ(First(u"select wldwid from xsdzb"_s).toString(), u"P2"_s);
}

// By name: the newest saved row of the document tables, audited or not; by id (the reference
// dialog): the newest row of the stock ledger, audited rows only.
TEST_F(TradeSqlTest, LastPriceIsTheNewestRowOfItsTypeAndPartner) {
  // The key date of each document decides, not the order of saving: the return is added last but
  // dated before the unaudited sale.
  Add(Sale(u"P1"_s, QDate(2024, 1, 10), {{u"G1"_s, D("11"), D("1"), D("11"), {}}}), true);
  Add(Sale(u"P2"_s, QDate(2024, 2, 10), {{u"G1"_s, D("13"), D("1"), D("13"), {}}}), true);
  // Same day as the newest audited one, later key: it wins the tie.
  Add(Sale(u"P1"_s, QDate(2024, 2, 10), {{u"G1"_s, D("14"), D("1"), D("14"), {}}}), true);
  // Newer, but not audited: a price by name, not yet one of the ledger.
  Add(Sale(u"P2"_s, QDate(2024, 3, 1), {{u"G1"_s, D("99"), D("1"), D("99"), {}}}), false);
  // A sales return of the same goods is another document type.
  TGouXiaoDoc ret = Sale(u"P2"_s, QDate(2024, 2, 20), {{u"G1"_s, D("50"), D("1"), D("50"), {}}});
  ret.djlx = 5;
  Add(ret, true);

  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_s, u"8寸"_s)), u"99"_s);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_s, u"8寸"_s, u"乙"_s)), u"99"_s);
  // For this partner the sales are 11 on 10 January and 14 on 10 February, so 14 is the newest.
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_s, u"8寸"_s, u"甲"_s)), u"14"_s);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_s, u"8寸"_s, u"丙"_s)), u"none"_s) << "unknown partner";
  EXPECT_EQ(Price(LastPriceByNameSql(5, u"扳手"_s, u"8寸"_s)), u"50"_s);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"O'Brien"_s, QString())), u"none"_s);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手' or ''='"_s, u"8寸"_s)), u"none"_s) << "name taken literally";
  // The unaudited 99 is not in the ledger. 13 and 14 share the date 10 February, and 14 has the
  // later key.
  EXPECT_EQ(Price(LastPriceByIdSql(4, u"G1"_s)), u"14"_s);
  EXPECT_EQ(Price(LastPriceByIdSql(4, u"G1"_s, u"P2"_s)), u"13"_s);
  // An empty partner id still filters, unlike an argument left out, and matches no row.
  EXPECT_EQ(Price(LastPriceByIdSql(4, u"G1"_s, QString())), u"none"_s) << "empty partner id: no row";
  EXPECT_EQ(Price(LastPriceByIdSql(1, u"G1"_s)), u"none"_s);
}

TEST_F(TradeSqlTest, IncomeAndExpenseKeepTheirSign) {
  TSouZhiDoc d;
  d.zTbName = u"cgdzb"_s;
  d.wldwid = u"P1"_s;
  d.jsrid = d.lryid = CurrentUser.ID;
  // A tie on the negative side: -50.125 lies between -50.12 and -50.13 and is stored as the even
  // -50.12. The audit then moves the payable by the same signed amount.
  d.djje = D("-50.125");
  d.ywrq = QDate(2024, 3, 5);
  d.djlx = 3;
  d.bz = u"a'b"_s;
  QString err, lsh;
  ASSERT_TRUE(dm->dmDjbcA(SouZhiSaveSql(d), {}, kQxWuXu, TCommandInfo{}, u"zcdzbst"_s, err, lsh)) << err.toStdString();
  EXPECT_EQ(Dec(u"select djje from cgdzb"_s), D("-50.12"));
  EXPECT_EQ(First(u"select bz from cgdzb"_s).toString(), u"a'b"_s);
  ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"cgdzb"_s, TCommandInfo{}, 1, {})) << err.toStdString();
  EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P1'"_s), D("-50.12"));
  d.adding = false;
  d.lsh = lsh;
  d.djbh = u"X 1"_s;
  // Looks just at the start of the text: with adding off, the builder must give an update of the
  // master table. The statement is not run.
  EXPECT_EQ(SouZhiSaveSql(d).value(0).left(22), u"update cgdzb set  djbh"_s);
}

}  // namespace
