// The report procedures of the start-up upgrade against their first bodies, kept here as they were
// shipped: same rows, same figures to the last digit, same goods figures written by YYLLBB, on
// fixtures that reach every branch (opening balances, goods without movement, range edges, unaudited
// and out-of-range documents, names as filters, empty and reversed ranges).

#include "isqlclient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const char* kOldSpjcbb = R"SQL(
CREATE OR ALTER PROCEDURE SPJCBB_OLD (QR DATE, ZR DATE)
RETURNS (SPID ID_HAO, SPMC SANG_PIN_MIN_CEN, XHGG SANG_PIN_XIN_HAO, DW JI_LIANG_DAN_WEI,
         QCS DECIMAL(18,4), RKS DECIMAL(18,4), CKS DECIMAL(18,4), JCS DECIMAL(18,4))
AS
BEGIN
  FOR SELECT id, spmc, xhgg, dw FROM spzl INTO :SPID, :SPMC, :XHGG, :DW
  DO
  BEGIN
    SELECT SUM(bds) FROM SPCRKJL WHERE spid = :SPID AND ywrq < :QR INTO :QCS;
    SELECT SUM(bds) FROM SPCRKJL WHERE spid = :SPID AND bds > 0 AND ywrq BETWEEN :QR AND :ZR INTO :RKS;
    SELECT -SUM(bds) FROM SPCRKJL WHERE spid = :SPID AND bds < 0 AND ywrq BETWEEN :QR AND :ZR INTO :CKS;
    QCS = COALESCE(QCS, 0);
    RKS = COALESCE(RKS, 0);
    CKS = COALESCE(CKS, 0);
    JCS = QCS + RKS - CKS;
    SUSPEND;
  END
END
)SQL";

const char* kOldYyllbb = R"SQL(
CREATE OR ALTER PROCEDURE YYLLBB_OLD (I_QR DATE, I_ZR DATE, I_WLDW VARCHAR(100), I_JSR VARCHAR(50))
RETURNS (SZLX VARCHAR(10), SZJE DECIMAL(18,4))
AS
DECLARE VARIABLE XSSR DECIMAL(18,4);
DECLARE VARIABLE XSCB DECIMAL(18,4);
DECLARE VARIABLE XSTH DECIMAL(18,4);
DECLARE VARIABLE XTCB DECIMAL(18,4);
DECLARE VARIABLE QTSR DECIMAL(18,4);
DECLARE VARIABLE QTZC DECIMAL(18,4);
DECLARE VARIABLE ALLDW INTEGER;
DECLARE VARIABLE ALLJSR INTEGER;
BEGIN
  UPDATE spzl SET cgpjj = jj;
  UPDATE spzl s SET
    cgsl = (SELECT SUM(m.sl) FROM YFDJMXST m
            WHERE m.ywrq <= :I_ZR AND m.spid = s.id AND m.sl > 0 AND m.ysh = 1 AND m.djlx = 1),
    cgje = (SELECT SUM(m.je) FROM YFDJMXST m
            WHERE m.ywrq <= :I_ZR AND m.spid = s.id AND m.sl > 0 AND m.ysh = 1 AND m.djlx = 1);
  UPDATE spzl SET cgpjj = cgje / cgsl WHERE cgsl IS NOT NULL AND cgsl <> 0;

  ALLDW = IIF(I_WLDW = 'non2e', 1, 0);
  ALLJSR = IIF(I_JSR = 'non2e', 1, 0);

  SELECT SUM(m.je), SUM(m.sl * s.cgpjj)
  FROM YSDJMXST m LEFT OUTER JOIN spzl s ON m.spid = s.id
  WHERE m.djlx = 4 AND m.ysh = 1 AND m.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR m.wldw = :I_WLDW) AND (:ALLJSR = 1 OR m.jsr = :I_JSR)
  INTO :XSSR, :XSCB;

  SELECT SUM(-m.je), SUM(-m.sl * s.cgpjj)
  FROM YSDJMXST m LEFT OUTER JOIN spzl s ON m.spid = s.id
  WHERE m.djlx = 5 AND m.ysh = 1 AND m.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR m.wldw = :I_WLDW) AND (:ALLJSR = 1 OR m.jsr = :I_JSR)
  INTO :XSTH, :XTCB;

  SELECT SUM(z.djje) FROM SRDZBST z
  WHERE z.ysh = 1 AND z.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR z.wldw = :I_WLDW) AND (:ALLJSR = 1 OR z.jsr = :I_JSR)
  INTO :QTSR;

  SELECT SUM(z.djje) FROM ZCDZBST z
  WHERE z.ysh = 1 AND z.ywrq BETWEEN :I_QR AND :I_ZR
    AND (:ALLDW = 1 OR z.wldw = :I_WLDW) AND (:ALLJSR = 1 OR z.jsr = :I_JSR)
  INTO :QTZC;

  XSSR = COALESCE(XSSR, 0);
  XSCB = COALESCE(XSCB, 0);
  XSTH = COALESCE(XSTH, 0);
  XTCB = COALESCE(XTCB, 0);
  QTSR = COALESCE(QTSR, 0);
  QTZC = COALESCE(QTZC, 0);

  SZLX = '销售收入';   SZJE = XSSR;                                          SUSPEND;
  SZLX = '  销售成本'; SZJE = XSCB;                                          SUSPEND;
  SZLX = '  销售毛利'; SZJE = XSSR - XSCB;                                   SUSPEND;
  SZLX = '销售退货';   SZJE = XSTH;                                          SUSPEND;
  SZLX = '  销退成本'; SZJE = XTCB;                                          SUSPEND;
  SZLX = '  毛利减少'; SZJE = XSTH - XTCB;                                   SUSPEND;
  SZLX = '主营利润';   SZJE = (XSSR - XSCB) - (XSTH - XTCB);                 SUSPEND;
  SZLX = '其他收入';   SZJE = QTSR;                                          SUSPEND;
  SZLX = '其他支出';   SZJE = QTZC;                                          SUSPEND;
  SZLX = '营业利润';   SZJE = (XSSR - XSCB) - (XSTH - XTCB) + QTSR - QTZC;   SUSPEND;
END
)SQL";

QString Lines(const QList<IsqlRow>& rows) {
  QStringList out;
  for (const IsqlRow& r : rows) {
    QStringList v;
    for (auto it = r.begin(); it != r.end(); ++it) v << it.key() + u'=' + it.value().trimmed();
    out << v.join(u' ');
  }
  return out.join(u'\n');
}

class BaoBiaoProcedures : public ::testing::Test {
 protected:
  void SetUp() override {
    QString out;
    ASSERT_TRUE(t.Db().ApplyProgramSchema(&out)) << out.toStdString();
    ASSERT_TRUE(
        t.Db().RunStatements({QString::fromUtf8(kOldSpjcbb).trimmed(), QString::fromUtf8(kOldYyllbb).trimmed()}, &out))
        << out.toStdString();
  }
  void Load(const char* script) {
    QString out;
    ASSERT_TRUE(t.Db().Run(QString::fromUtf8(script), &out)) << out.toStdString();
  }
  TemplateCopy t;
};

// Goods g1..g3 with hand-made ledger rows on and around the range 2024-3-1 .. 2024-3-31; g4 without
// any; g5..g24 with generated rows over two years, a few without a date or a quantity.
const char* kLedger =
    "insert into spzl(id, spmc, xhgg, dw) values ('g1', '可乐', '500ml', '瓶');"
    "insert into spzl(id, spmc, xhgg, dw) values ('g2', '雪碧', '330ml', '罐');"
    "insert into spzl(id, spmc, xhgg, dw) values ('g3', '芬达', null, '罐');"
    "insert into spzl(id, spmc, xhgg, dw) values ('g4', '静止', 'x', '个');"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g1', 'a', '2024-2-29', 1, 10);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g1', 'b', '2024-3-1', 1, 5);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g1', 'c', '2024-3-31', 4, -3.5);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g1', 'd', '2024-4-1', 4, -1);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g1', 'e', '2023-12-31', 8, -2);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g2', 'f', '2024-3-31', 9, 0);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g2', 'g', '2024-3-15', 7, 0.0001);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g3', 'h', '2024-4-30', 1, 8);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g3', 'i', null, 1, 8);"
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g3', 'j', '2024-1-1', 1, null);"
    "SET TERM ^ ;"
    "execute block as declare i integer = 0; begin "
    "while (i < 20) do begin "
    "insert into spzl(id, spmc, xhgg, dw) values ('g' || (5 + :i), '商品' || :i, 'XH' || mod(:i, 3), '个'); "
    "i = i + 1; end i = 0; "
    "while (i < 600) do begin "
    "insert into SPCRKJL(spid, djlsh, ywrq, djlx, bds) values ('g' || (5 + mod(:i * 7, 20)), 'L' || :i, "
    "dateadd(mod(:i * 37, 730) day to date '2023-1-1'), mod(:i, 10) + 1, (mod(:i * 13, 41) - 20) * 1.25); "
    "i = i + 1; end end^"
    "SET TERM ; ^";

}  // namespace

TEST_F(BaoBiaoProcedures, StockBalanceMatchesTheFirstBodyRowForRow) {
  Load(kLedger);
  const struct {
    const char* qr;
    const char* zr;
  } ranges[] = {
      {"2024-3-1", "2024-3-31"},  // hand-made rows on both edges, before and after
      {"2024-3-31", "2024-3-31"},  // one day
      {"2023-1-1", "2024-12-31"},  // everything
      {"2020-1-1", "2020-12-31"},  // before every row
      {"2026-1-1", "2026-1-31"},  // after every row: all opening
      {"2023-7-15", "2023-9-2"},
      {"2024-4-1", "2024-3-1"},  // reversed: opening up to the first day, nothing in the range
  };
  for (const auto& r : ranges) {
    const QString args = u"('"_s + QString::fromLatin1(r.qr) + u"', '"_s + QString::fromLatin1(r.zr) + u"')"_s;
    const QList<IsqlRow> now = t.Db().Query(u"select * from SPJCBB"_s + args);
    ASSERT_EQ(now.size(), 24) << r.qr;
    EXPECT_EQ(Lines(now), Lines(t.Db().Query(u"select * from SPJCBB_OLD"_s + args))) << r.qr << " " << r.zr;
  }
  // The fixture means what it says: g1's opening 8, in 5, out 3.5; g2 in 0.0001; g4 listed with zeros.
  EXPECT_EQ(t.Db().Scalar(u"select qcs || ' ' || rks || ' ' || cks || ' ' || jcs from SPJCBB('2024-3-1', '2024-3-31') "
                          "where spid = 'g1'"_s),
            u"8.0000 5.0000 3.5000 9.5000"_s);
  EXPECT_EQ(t.Db().Scalar(u"select rks || ' ' || jcs from SPJCBB('2024-3-1', '2024-3-31') where spid = 'g2'"_s),
            u"0.0001 0.0001"_s);
  EXPECT_EQ(t.Db().Scalar(u"select qcs + rks + cks + jcs from SPJCBB('2024-3-1', '2024-3-31') where spid = 'g4'"_s),
            u"0.0000"_s);
}

// Purchases (audited or not, returns, rows without quantity, after the last day), sales and returns
// for two partners and two handlers, other income and expense; prices whose average does not end.
TEST_F(BaoBiaoProcedures, OperatingProfitMatchesTheFirstBodyWithItsGoodsFigures) {
  Load(
      "insert into ygzl(id, ygxm) values ('h', '经手甲');"
      "insert into ygzl(id, ygxm) values ('h2', '经手''乙');"
      "insert into wldwzl(id, dwmc) values ('A', '甲公司');"
      "insert into wldwzl(id, dwmc) values ('B', '乙公司');"
      "insert into spzl(id, spmc, jj) values ('g1', '可乐', 3);"
      "insert into spzl(id, spmc, jj) values ('g2', '雪碧', 2.5);"
      "insert into spzl(id, spmc, jj) values ('g3', '芬达', null);"
      "insert into spzl(id, spmc, jj) values ('g4', '静止', 1);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C1', 'C1', 'A', 'h', 0, '2024-2-1', "
      "1, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C1', 1, 'g1', 3.3333, 3, 10);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C1', 2, 'g1', 7, 7, 49.0001);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C1', 3, 'g2', 0, 0, 5);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C2', 'C2', 'B', 'h2', 0, "
      "'2024-3-31', 1, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C2', 1, 'g2', 1, 6, 7);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C3', 'C3', 'B', 'h', 0, '2024-4-1', "
      "1, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C3', 1, 'g1', 100, 1, 100);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('C4', 'C4', 'A', 'h', 0, '2024-3-2', "
      "1, 0);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('C4', 1, 'g3', 9, 9, 81);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('R1', 'R1', 'A', 'h', 0, '2024-3-2', "
      "2, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('R1', 1, 'g1', 1, 2, 2);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('E1', 'E1', 'A', 'h', 2.5, "
      "'2024-3-1', 3, 1);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('E2', 'E2', 'B', 'h2', 4, "
      "'2024-3-31', 3, 1);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('E3', 'E3', 'B', 'h2', 40, "
      "'2024-3-31', 3, 0);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S1', 'S1', 'A', 'h', 0, '2024-3-1', "
      "4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 1, 'g1', 10, 4, 40);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 2, 'g2', 5, 1.5, 7.5);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S1', 3, 'g3', 5, 1, 5);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S2', 'S2', 'B', 'h2', 0, "
      "'2024-3-31', 4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S2', 1, 'g1', 9, 3, 27);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S2', 2, 'g4', 2, 1, 2);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S3', 'S3', 'A', 'h', 0, "
      "'2024-3-15', 4, 0);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S3', 1, 'g1', 99, 1, 99);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('S4', 'S4', 'A', 'h', 0, "
      "'2024-2-29', 4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('S4', 1, 'g1', 8, 1, 8);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('T1', 'T1', 'A', 'h2', 0, "
      "'2024-3-2', 5, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('T1', 1, 'g1', 10, 1, 10);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('T1', 2, 'g2', 5, 0.3333, 1.6665);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('I1', 'I1', 'A', 'h', 5, '2024-3-3', "
      "6, 1);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('I2', 'I2', null, 'h2', 6, "
      "'2024-3-3', 6, 1);"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, ywrq, djlx, ysh) values ('I3', 'I3', 'B', null, 7, "
      "'2024-4-3', 6, 1);");
  const struct {
    const char* args;
  } cases[] = {
      {"'2024-3-1', '2024-3-31', 'non2e', 'non2e'"},
      {"'2024-3-1', '2024-3-31', '甲公司', 'non2e'"},
      {"'2024-3-1', '2024-3-31', 'non2e', '经手''乙'"},
      {"'2024-3-1', '2024-3-31', '乙公司', '经手''乙'"},
      {"'2024-3-1', '2024-3-31', '丙公司', 'non2e'"},
      {"'2024-3-31', '2024-3-31', 'non2e', 'non2e'"},  // one day; purchase C2 of that day counts in the price
      {"'2024-1-1', '2024-12-31', 'non2e', 'non2e'"},  // every document, C3 in the price
      {"'2023-1-1', '2023-12-31', 'non2e', 'non2e'"},  // nothing: ten zeros, preset prices
      {"'2024-4-1', '2024-3-1', 'non2e', 'non2e'"},  // reversed
  };
  const QString goods = u"; select id, cgsl, cgje, cgpjj from spzl order by id"_s;
  for (const auto& c : cases) {
    const QString args = QString::fromUtf8(c.args);
    const QString old = Lines(t.Db().Query(u"select * from YYLLBB_OLD("_s + args + u")"_s + goods));
    const QString now = Lines(t.Db().Query(u"select * from YYLLBB("_s + args + u")"_s + goods));
    EXPECT_EQ(now.count(u'\n'), 13) << c.args;
    EXPECT_EQ(now, old) << c.args;
  }
  // The fixture reaches the cases it is meant to: an average that does not end, a goods item never
  // purchased and one without a preset price.
  t.Db().Query(u"select * from YYLLBB('2024-3-1', '2024-3-31', 'non2e', 'non2e')"_s);
  EXPECT_EQ(t.Db().Scalar(u"select cast(list(id || ':' || coalesce(cgpjj, '-'), ' ') as varchar(200)) "
                          "from (select id, cgpjj from spzl order by id)"_s),
            u"g1:5.9000 g2:1.1667 g3:- g4:1.0000"_s);
}
