// Sign conventions of the views and the results of the selectable procedures on small fixtures.

#include "isqlclient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Partner A, handler H, goods g1 (preset purchase price 3) and g2 (never purchased, preset 2).
const char* kMasters =
    "insert into ygzl(id, ygxm) values ('h', '经手甲');"
    "insert into ygzl(id, ygxm) values ('h2', '经手乙');"
    "insert into wldwzl(id, dwmc) values ('A', '甲公司');"
    "insert into wldwzl(id, dwmc) values ('B', '乙公司');"
    "insert into spzl(id, spmc, xhgg, dw, jj) values ('g1', '可乐', '500ml', '瓶', 3);"
    "insert into spzl(id, spmc, xhgg, dw, jj) values ('g2', '雪碧', '330ml', '罐', 2);";

// GoogleTest builds a new fixture object for each test, so each has its own t. The tests rely on
// that: they insert the same keys, such as S1 and C1, again and again.
class Views : public ::testing::Test {
 protected:
  // The schema must come before the master rows, which go into its tables. A fatal failure here
  // keeps the test body from running, so no test reports wrong sums for a database that was never
  // set up.
  void SetUp() override {
    QString out;
    ASSERT_TRUE(t.Db().ApplyProgramSchema(&out)) << out.toStdString();
    ASSERT_TRUE(t.Db().Run(QString::fromUtf8(kMasters), &out)) << out.toStdString();
  }
  // Returns void because the ASSERT macros need a void function. Scripts hold Chinese text and are
  // read as UTF-8.
  void Load(const char* script) {
    QString out;
    ASSERT_TRUE(t.Db().Run(QString::fromUtf8(script), &out)) << out.toStdString();
  }
  QString Scalar(const char* sql) const { return t.Db().Scalar(QString::fromUtf8(sql)); }
  TemplateCopy t;
};

}  // namespace

// A sale of 80 and a return of 30 (stored positive) for one partner.
TEST_F(Views, ReturnsShowNegativeInReceivableViews) {
  // The receipt K1 settles both documents: 20 against the sale S1 and -10 against the return T1,
  // which is 10 received net. Its line amounts carry the sign, while the return's own amounts are
  // stored positive.
  Load(
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, yjje, ywrq, djlx, ysh) values ('S1', 'XSD-1', 'A', 'h', 80, "
      "20, '2024-3-1', 4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 1, 'g1', 10, 8, 80);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, yjje, ywrq, djlx, ysh) values ('T1', 'XTD-1', 'A', 'h', 30, "
      "10, '2024-3-2', 5, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('T1', 1, 'g1', 10, 3, 30);"
      "insert into skdzb(lsh, djbh, wldwid, jsrid, ssje, dzje) values ('K1', 'SKD-1', 'A', 'h', 10, 12);"
      "insert into skdcb(lsh, xh, xsdlsh, skje) values ('K1', 1, 'S1', 20);"
      "insert into skdcb(lsh, xh, xsdlsh, skje) values ('K1', 2, 'T1', -10);");
  // A sale keeps its sign: 80 due less 20 settled leaves 60.
  EXPECT_EQ(Scalar("select djje || ' ' || yjje || ' ' || yjye || ' ' || djlx2 from YSDJZBST where lsh = 'S1'"),
            u"80.0000 20.0000 60.0000 销售出库单"_s);
  // For djlx 5 both stored amounts are negated before the balance is taken: -30 - (-10) = -20.
  EXPECT_EQ(Scalar("select djje || ' ' || yjje || ' ' || yjye || ' ' || djlx2 from YSDJZBST where lsh = 'T1'"),
            u"-30.0000 -10.0000 -20.0000 销售退货入库单"_s);
  // The negative return lets a plain sum give the net claim: 80 - 30 = 50.
  EXPECT_EQ(Scalar("select sum(djje) from YSDJZBST where wldw = '甲公司'"), u"50.0000"_s);
  // On a row the quantity and the amount change sign but the price does not, so -3 x 10 = -30
  // still holds.
  EXPECT_EQ(Scalar("select sl || ' ' || dj || ' ' || je from YSDJMXST where lsh = 'T1'"),
            u"-3.0000 10.0000 -30.0000"_s);
  EXPECT_EQ(Scalar("select sl || ' ' || je from YSDJMXST where lsh = 'S1'"), u"8.0000 80.0000"_s);
  // The receipt line shows the linked document with its sign turned, but djlx remains the raw type
  // code 5.
  EXPECT_EQ(Scalar("select xsdh || ' ' || djjE || ' ' || yjye || ' ' || djlx from skdcbst where xh = 2"),
            u"XTD-1 -30.0000 -20.0000 5"_s);
  // The difference between dzje and ssje: 12 - 10 = 2.
  EXPECT_EQ(Scalar("select jmje from skdzbst where lsh = 'K1'"), u"2.0000"_s);
  // The stored values keep their sign.
  EXPECT_EQ(Scalar("select sum(djje) from xsdzb"), u"110.0000"_s);
}

TEST_F(Views, OpenBalancesOfASaleAndAReturn) {
  // Neither insert names yjje, so this covers documents on which nothing has been settled yet.
  Load(
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S1', 'XSD-1', 'A', 'h', 80, "
      "'2024-3-1', 4, 1);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('T1', 'XTD-1', 'A', 'h', 30, "
      "'2024-3-2', 5, 1);");
  // The balance must equal the full signed amount and not become null. The inner query sorts by
  // date, so the sale comes before the return; the cast turns the list into plain text for
  // comparison.
  EXPECT_EQ(Scalar("select cast(list(yjye, ' ') as varchar(100)) from (select yjye from YSDJZBST where wldwid = 'A' "
                   "order by ywrq)"),
            u"80.0000 -30.0000"_s);
  // Both are still open, so the settled flag is 0 for the negative balance as well.
  EXPECT_EQ(Scalar("select cast(list(yjq, ' ') as varchar(100)) from (select yjq from YSDJZBST order by ywrq)"),
            u"0 0"_s);
}

TEST_F(Views, PayableViewsMirrorTheReceivableOnes) {
  // C1 is fully paid, C2 is a return with nothing settled, and C3 is an expense, which shares the
  // purchase header table and has no rows of its own.
  Load(
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, yjje, ywrq, djlx, ysh) values ('C1', 'CGD-1', 'B', 'h', 100, "
      "100, '2024-3-1', 1, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C1', 1, 'g1', 10, 10, 100);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C2', 'CTD-1', 'B', 'h', 100, "
      "'2024-3-2', 2, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C2', 1, 'g1', 10, 10, 100);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C3', 'ZCD-1', 'B', 'h', 7, "
      "'2024-3-2', 3, 1);"
      "insert into fkdzb(lsh, djbh, wldwid, jsrid, sfje, dzje) values ('F1', 'FKD-1', 'B', 'h', 5, 5);"
      "insert into fkdcb(lsh, xh, cgdlsh, fkje) values ('F1', 1, 'C2', -5);");
  // 100 - 100 leaves 0, and the settled flag turns to 1.
  EXPECT_EQ(Scalar("select djje || ' ' || yjye || ' ' || yjq || ' ' || djlx2 from YFDJZBST where lsh = 'C1'"),
            u"100.0000 0.0000 1 采购入库单"_s);
  // A return without yjje: -100 with nothing settled leaves -100.
  EXPECT_EQ(Scalar("select djje || ' ' || yjye || ' ' || djlx2 from YFDJZBST where lsh = 'C2'"),
            u"-100.0000 -100.0000 采购退货出库单"_s);
  // The type name follows djlx: 1 is a purchase, 2 a purchase return and 3 an expense.
  EXPECT_EQ(Scalar("select djlx2 from YFDJZBST where lsh = 'C3'"), u"支出单"_s);
  EXPECT_EQ(Scalar("select sl || ' ' || je from YFDJMXST where lsh = 'C2'"), u"-10.0000 -100.0000"_s);
  // The payment holds a single line, so no condition is needed; it shows the number, signed amount
  // and type name of the return it pays.
  EXPECT_EQ(Scalar("select cgdh || ' ' || djje || ' ' || djlx2 from fkdcbst"), u"CTD-1 -100.0000 采购退货出库单"_s);
  // A purchase of 10 and a return of 10 net to 0.
  EXPECT_EQ(Scalar("select sum(bds) || ' ' || sum(je) from SPCGQKST where spid = 'g1'"), u"0.0000 0.0000"_s);
}

TEST_F(Views, GoodsStatisticsHoldOnlyValidAuditedRows) {
  // Only S1 and T1 have both ysh and yx at 1. S2 is not audited and S3 is not valid, and each
  // carries an amount that would change the sums if it slipped in.
  Load(
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh, yx) values ('S1', 'XSD-1', 'A', 'h', 50, "
      "'2024-3-1', 4, 1, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 1, 'g1', 10, 5, 50);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh, yx) values ('S2', 'XSD-2', 'A', 'h', 10, "
      "'2024-3-1', 4, 0, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S2', 1, 'g1', 10, 1, 10);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh, yx) values ('S3', 'XSD-3', 'A', 'h', 10, "
      "'2024-3-1', 4, 1, 0);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S3', 1, 'g1', 10, 1, 10);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh, yx) values ('T1', 'XTD-1', 'A', 'h', 20, "
      "'2024-3-2', 5, 1, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('T1', 1, 'g1', 10, 2, 20);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C1', 'CGD-1', 'B', 'h', 10, "
      "'2024-3-1', 1, 0);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C1', 1, 'g1', 10, 1, 10);");
  // Two rows remain: 5 - 2 = 3 pieces and 50 - 20 = 30 in money. With S2 or S3 counted, the sum
  // would be 40.
  EXPECT_EQ(Scalar("select count(*) || ' ' || sum(bds) || ' ' || sum(je) from SPXSQKST"), u"2 3.0000 30.0000"_s);
  EXPECT_EQ(Scalar("select bds || ' ' || je || ' ' || wldw || ' ' || jsr from SPXSQKST where djlx = 5"),
            u"-2.0000 -20.0000 甲公司 经手甲"_s);
  // The one purchase has ysh 0, so the purchase statistics must stay empty.
  EXPECT_EQ(Scalar("select count(*) from SPCGQKST"), u"0"_s);
}

TEST_F(Views, StockLedgerAndDetailViewsCarryNames) {
  // The ledger rows are inserted by hand and already signed, -1 for goods going out and 4 for
  // goods coming in. Only the names and the type text are left for the views to supply.
  Load(
      "insert into spczdzb(lsh, djbh, jsrid) values ('Z1', 'CZD-1', 'h');"
      "insert into spczdcb(lsh, xh, spid, lx, sl) values ('Z1', 1, 'g1', 2, 1);"
      "insert into spczdcb(lsh, xh, spid, lx, sl) values ('Z1', 1, 'g2', 1, 1);"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid) values ('g1', 'Z1', 'CZD-1', '2024-3-1', "
      "10, -1, 0, 0, 'h');"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid) values ('g2', 'R1', 'RKD-1', '2024-3-1', "
      "7, 4, 0, 0, 'h');");
  // A row with lx 1 reads as stock in and lx 2 as stock out. Sorting by lx puts g2 first, although
  // g1 was inserted first.
  EXPECT_EQ(
      Scalar("select cast(list(fx || spmc, ' ') as varchar(100)) from (select fx, spmc from spczdcbst order by lx)"),
      u"入库雪碧 出库可乐"_s);
  // The quantity appears exactly as stored, with no second change of sign.
  EXPECT_EQ(
      Scalar("select djlx2 || ' ' || spmc || ' ' || xhgg || ' ' || dw || ' ' || bds from SPCRKJLST where djlx = 10"),
      u"商品拆装单 可乐 500ml 瓶 -1.0000"_s);
  EXPECT_EQ(Scalar("select djlx2 from SPCRKJLST where djlx = 7"), u"其他入库单"_s);
}

// Purchases at 6 set g1's average price; g2 keeps its preset 2. Sales 4 x 10 of g1 and 2 x 5 of g2,
// a return of 1 x 10 of g1, other income 5 and expense 2; an unaudited sale and another handler's
// sale are left out where they must be.
TEST_F(Views, OperatingProfitProcedure) {
  // C1 lies before the period and still counts for the average price, while C2 lies after its end
  // and must not: with it the average would be 160 / 20 = 8 instead of 60 / 10 = 6. S2 is
  // unaudited, and S3 belongs to another partner and handler.
  Load(
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C1', 'CGD-1', 'B', 'h', 60, "
      "'2024-2-1', 1, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C1', 1, 'g1', 6, 10, 60);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C2', 'CGD-2', 'B', 'h', 100, "
      "'2024-9-1', 1, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C2', 1, 'g1', 10, 10, 100);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S1', 'XSD-1', 'A', 'h', 50, "
      "'2024-3-1', 4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 1, 'g1', 10, 4, 40);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 2, 'g2', 5, 2, 10);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S2', 'XSD-2', 'A', 'h', 99, "
      "'2024-3-1', 4, 0);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S2', 1, 'g1', 99, 1, 99);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S3', 'XSD-3', 'B', 'h2', 7, "
      "'2024-3-1', 4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S3', 1, 'g1', 7, 1, 7);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('T1', 'XTD-1', 'A', 'h', 10, "
      "'2024-3-2', 5, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('T1', 1, 'g1', 10, 1, 10);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('I1', 'SRD-1', 'A', 'h', 5, "
      "'2024-3-3', 6, 1);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('E1', 'ZCD-1', 'A', 'h', 2, "
      "'2024-3-3', 3, 1);");
  // The last two arguments filter by partner name and handler name; 'non2e' in either place means
  // no filter.
  const QList<IsqlRow> rows = t.Db().Query(
      u"select szlx, szje from YYLLBB('2024-3-1', '2024-3-31', '甲公司', 'non2e')"_s);
  // Sales are 40 + 10 = 50 and their cost is 4 x 6 + 2 x 2 = 28, which leaves 22. The return takes
  // back 10 at a cost of 6, so the margin shrinks by 4. Then 22 - 4 = 18, and 18 + 5 - 2 = 21.
  const QStringList expected = {u"销售收入 50.0000"_s, u"  销售成本 28.0000"_s, u"  销售毛利 22.0000"_s,
                                u"销售退货 10.0000"_s, u"  销退成本 6.0000"_s,  u"  毛利减少 4.0000"_s,
                                u"主营利润 18.0000"_s, u"其他收入 5.0000"_s,    u"其他支出 2.0000"_s,
                                u"营业利润 21.0000"_s};
  QStringList got;
  // Only the amount is trimmed. The leading blanks of the indented labels belong to the result and
  // are part of the comparison, as is the order of the rows.
  for (const IsqlRow& r : rows) got << r.value(u"SZLX"_s) + u' ' + r.value(u"SZJE"_s).trimmed();
  EXPECT_EQ(got, expected);
  // Read after the procedure has run: the goods record now holds the purchase totals up to the
  // period's end and their average, 60 / 10 = 6.
  EXPECT_EQ(Scalar("select cgsl || ' ' || cgje || ' ' || cgpjj from spzl where id = 'g1'"),
            u"10.0000 60.0000 6.0000"_s);
  // Without purchases the quantity stays null and the average takes the preset price 2. The
  // coalesce is needed because joining null to a text makes the whole text null.
  EXPECT_EQ(Scalar("select coalesce(cgsl, 'null') || ' ' || cgpjj from spzl where id = 'g2'"), u"null 2.0000"_s);
  // Every partner, one handler: the other handler's sale comes in, the first one's goes.
  EXPECT_EQ(Scalar("select szje from YYLLBB('2024-3-1', '2024-3-31', 'non2e', '经手乙') rows 1"), u"7.0000"_s);
  // A quote in a name is a value, not statement text.
  EXPECT_EQ(Scalar("select sum(szje) from YYLLBB('2024-3-1', '2024-3-31', 'a''b', 'non2e')"), u"0.0000"_s);
}

TEST_F(Views, StockBalanceProcedure) {
  // The rows sit on the edges of the period: the last days before it, its first and last day, and
  // the day after. Row e is inserted last but dated first, so insertion order must not matter.
  Load(
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds) values ('g1', 'a', 'a', '2024-2-28', 1, 10);"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds) values ('g1', 'b', 'b', '2024-3-1', 1, 5);"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds) values ('g1', 'c', 'c', '2024-3-31', 4, -3);"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds) values ('g1', 'd', 'd', '2024-4-1', 4, -1);"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds) values ('g1', 'e', 'e', '2024-2-1', 4, -2);");
  // Sorted by spid so that rows[0] is g1 and rows[1] is g2.
  const QList<IsqlRow> rows = t.Db().Query(u"select * from SPJCBB('2024-3-1', '2024-3-31') order by spid"_s);
  ASSERT_EQ(rows.size(), 2);
  // Joins the columns in a fixed order, so one comparison covers the names and all four
  // quantities.
  auto line = [](const IsqlRow& r) {
    QStringList v;
    for (const char* c : {"SPID", "SPMC", "XHGG", "DW", "QCS", "RKS", "CKS", "JCS"})
      v << r.value(QString::fromLatin1(c)).trimmed();
    return v.join(u' ');
  };
  // Opening 10 - 2 = 8, in 5, out 3, closing 8 + 5 - 3 = 10. Both end dates count as inside; the
  // -1 of 1 April is left out. Goods going out are shown as a positive number.
  EXPECT_EQ(line(rows[0]), u"g1 可乐 500ml 瓶 8.0000 5.0000 3.0000 10.0000"_s);
  // Goods without any ledger row are still listed, with zeros instead of nulls.
  EXPECT_EQ(line(rows[1]), u"g2 雪碧 330ml 罐 0.0000 0.0000 0.0000 0.0000"_s);
}

TEST_F(Views, RecordDetailsWithCategoryPath) {
  // Categories form a tree through flbh, which holds the parent's lbbh and is null at the top: a1
  // hangs below a. g2 is left without a category on purpose.
  Load(
      "insert into spfl(lbbh, lbmc, flbh, cc) values ('a', '饮料', null, 1);"
      "insert into spfl(lbbh, lbmc, flbh, cc) values ('a1', '碳酸', 'a', 2);"
      "update spzl set lbbh = 'a1' where id = 'g1';"
      "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('w', '客户', null, 1);"
      "update wldwzl set lbbh = 'w', ysye = 12 where id = 'A';"
      "insert into ygfl(lbbh, lbmc, flbh, cc) values ('y', '销售部', null, 1);"
      "update ygzl set lbbh = 'y', kdl = 1, mm = 'abc' where id = 'h';");
  // The second argument is the text for the root. From a1 the path climbs to a and is written from
  // the top down; the doubled backslash in the source is a single one in the result.
  EXPECT_EQ(Scalar("select spmc || ' ' || jj || ' ' || lbpath from fun_spxq('g1', '(所有)')"),
            u"可乐 3.0000 (所有)\\饮料\\碳酸"_s);
  // A record without a category gets the bare root text, not null and not a missing row.
  EXPECT_EQ(Scalar("select lbpath from fun_spxq('g2', '(所有)')"), u"(所有)"_s);
  // Partners and staff follow the same path rule, each with its own category table.
  EXPECT_EQ(Scalar("select dwmc || ' ' || ysye || ' ' || lbpath from fun_wldwxq('A', '(所有)')"),
            u"甲公司 12.0000 (所有)\\客户"_s);
  EXPECT_EQ(Scalar("select ygxm || ' ' || kdl || ' ' || mm || ' ' || lbpath from fun_ygxxxq('h', '(所有)')"),
            u"经手甲 1 abc (所有)\\销售部"_s);
  // An unknown id gives no row at all, so a caller can tell a missing record from one without a
  // category.
  EXPECT_EQ(Scalar("select count(*) from fun_spxq('none', '(所有)')"), u"0"_s);
}
