// Statement builders of the trading documents run through the data module on a real account set:
// row amounts, the save of a new and a modified document, and the last-price lookups.

#include "data/sql/schemasql.h"
#include "documents/gouxiaosql.h"
#include "support/dmfixture.h"

namespace {

// Products are formed exactly and rounded a single time, with ties going to the even digit. So 3 x
// 1.005 = 3.015 gives 3.02, since 1 is odd, while 1 x 2.345 gives 2.34, since 4 is even. The sign
// does not change the rule: -2.345 gives -2.34.
TEST(RowAmount, RoundsTheExactProductHalfToEvenOnce) {
  struct Case {
    const char *sl, *dj;
    int places;
    const char* je;
  } cases[] = {
      {"0.50", "0.25", 2, "0.12"},     // 0.125: the tie goes to the even neighbour
      {"0.5001", "0.25", 2, "0.13"},   // 0.125025: above the tie (rounding to four places first gives 0.12)
      {"3", "1.005", 2, "3.02"},       // 3.015
      {"1", "2.345", 2, "2.34"},
      {"-1", "2.345", 2, "-2.34"},
      {"2.5", "1", 0, "2"},
      {"0.0001", "0.0001", 4, "0"},
      {"1.2345", "2", 4, "2.469"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowAmount(D(c.sl), D(c.dj), c.places), D(c.je)) << c.sl << " x " << c.dj << " @" << c.places;
  EXPECT_THROW(RowAmount(D("900000000000"), D("900000000000"), 2), DecimalOverflow);
  // The exact product can be represented, but the tie at zero places goes to the even
  // 922337203685478, which cannot. The range therefore has to be checked after rounding as well.
  EXPECT_THROW(RowAmount(D("922337203685477.5"), D("1"), 0), DecimalOverflow) << "rounds up past the range";
}

// Brings the schema up to date and adds two goods and two partners, then offers helpers that build
// a sale, save it and read a price back.
class TradeSqlTest : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    QString err;
    // The steps run in order, and the first failure ends the setup, because ASSERT_TRUE returns
    // from it.
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
      ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, 2, TCommandInfo{}, err)) << err.toStdString();
    Exec(u"insert into spzl(id, spmc, xhgg, dw, jj, sj) values ('G1', '扳手', '8寸', '把', 10, 12)"_qs);
    // Stored as O'Brien. The price lookup below uses this name to pass a quote through the
    // statement builder.
    Exec(u"insert into spzl(id, spmc, xhgg, dw, jj, sj) values ('G2', 'O''Brien', '', '个', 1, 2)"_qs);
    Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P1', '甲', 1)"_qs);
    Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P2', '乙', 1)"_qs);
  }

  // Builds an unsaved sale of type 4 for the current user. Callers change the type or switch to a
  // modification afterwards.
  TGouXiaoDoc Sale(const QString& wldwid, const QDate& ywrq, std::vector<TGouXiaoRow> rows) {
    TGouXiaoDoc d;
    d.zTbName = u"xsdzb"_qs;
    d.cTbName = u"xsdcb"_qs;
    d.wldwid = wldwid;
    d.jsrid = CurrentUser.ID;
    d.lryid = CurrentUser.ID;
    d.ywrq = ywrq;
    d.djlx = 4;
    // The total is summed from the row amounts as given, and before the rows are moved into the
    // document.
    for (const TGouXiaoRow& r : rows) d.djje += r.je;
    d.rows = std::move(rows);
    return d;
  }

  // Saves a document and, on request, audits it under the key that the save returned. The checks
  // are EXPECT and not ASSERT because a function that returns a value cannot use the fatal form.
  QString Add(const TGouXiaoDoc& d, bool audit) {
    QString err, lsh;
    // Moves the test clock on before each save, so that successive documents are not saved at the
    // same reading.
    clock.AdvanceMs(7);
    EXPECT_TRUE(dm->dmDjbcA(GouXiaoSaveSql(d), {}, 2, TCommandInfo{}, u"Xsdzbst"_qs, err, lsh)) << err.toStdString();
    if (audit) {
      EXPECT_TRUE(dm->dmDjsh(2, err, lsh, u"xsdzb"_qs, TCommandInfo{}, 1, {})) << err.toStdString();
    }
    return lsh;
  }

  // Returns "none" when the lookup gives no row, which keeps a missing price apart from a price of
  // 0.
  QString Price(const QString& sql) {
    const DataPacket p = Q(sql);
    return p.RowCount() ? p.rows[0].value(0).value<Decimal>().ToString() : u"none"_qs;
  }
};

// Saves a new document, reads back its master and rows, then saves a modification under the same
// key. Quotes in the remarks must come back unchanged both in the master and in a row.
TEST_F(TradeSqlTest, NewAndModifiedDocumentsStoreWhatWasBuilt) {
  TGouXiaoDoc d = Sale(u"P1"_qs, QDate(2024, 3, 1),
                       {{u"G1"_qs, D("12.5"), D("2"), D("25"), u"第'一"_qs}, {u"G2"_qs, D("0.333"), D("3"), D("1"), {}}});
  d.ddh = u"DD-1"_qs;
  d.bz = u"it's"_qs;
  d.dflxr = u"张三"_qs;  // dropped: contact fields not used
  d.cydwid = u"P2"_qs;   // dropped: no logistics
  d.cyr = u"李四"_qs;
  const QString lsh = Add(d, false);
  const DataPacket m = Q(u"select djbh, ddh, wldwid, dflxr, cydwid, cyr, djje, ywrq, bz, djlx, wldwxx, wlxx, yx "
                         "from xsdzb where lsh = '"_qs + lsh + u"'"_qs);
  ASSERT_EQ(m.RowCount(), 1);
  EXPECT_FALSE(m.rows[0].value(0).toString().isEmpty()) << "the number placeholder filled";
  EXPECT_EQ(m.rows[0].value(1).toString(), u"DD-1"_qs);
  EXPECT_EQ(m.rows[0].value(3).toString(), QString());
  // The dropped cydwid has to be NULL, whereas the dropped texts around it may be NULL or empty,
  // as both read as an empty string.
  EXPECT_FALSE(m.rows[0].value(4).isValid());
  EXPECT_EQ(m.rows[0].value(5).toString(), QString());
  // The sum of the two row amounts, 25 + 1.
  EXPECT_EQ(m.rows[0].value(6).value<Decimal>(), D("26"));
  EXPECT_EQ(m.rows[0].value(7).toDate(), QDate(2024, 3, 1));
  EXPECT_EQ(m.rows[0].value(8).toString(), u"it's"_qs);
  EXPECT_EQ(m.rows[0].value(9).toInt(), 4);
  EXPECT_EQ(m.rows[0].value(12).toInt(), 1);
  EXPECT_EQ(Count(u"select count(*) from xsdcb where lsh = '"_qs + lsh + u"'"_qs), 2);
  EXPECT_EQ(First(u"select bz from xsdcb where xh = 1"_qs).toString(), u"第'一"_qs);
  EXPECT_EQ(Dec(u"select dj from xsdcb where xh = 2"_qs), D("0.333"));

  // Modify: master updated, rows replaced and numbered again from 1.
  TGouXiaoDoc u = Sale(u"P2"_qs, QDate(2024, 3, 2), {{u"G2"_qs, D("2"), D("5"), D("10"), {}}});
  // A modification is told from a new document by this flag, and it carries the key and number of
  // the stored document.
  u.adding = false;
  u.lsh = lsh;
  u.djbh = First(u"select djbh from xsdzb"_qs).toString();
  // With both switches on, the contact and logistics fields that were dropped in the first save
  // are stored.
  u.wldwxx = u.wlxx = true;
  u.dflxr = u"王五"_qs;
  u.cydwid = u"P2"_qs;
  u.cyr = u"赵六"_qs;
  QString err;
  ASSERT_TRUE(dm->dmDjBcU(GouXiaoSaveSql(u), {}, 2, TCommandInfo{}, u"xsdzb"_qs, lsh, err)) << err.toStdString();
  // No key is needed in these queries: there is one document, and its two old rows must be gone.
  EXPECT_EQ(Count(u"select count(*) from xsdcb"_qs), 1);
  EXPECT_EQ(First(u"select xh from xsdcb"_qs).toInt(), 1);
  EXPECT_EQ(First(u"select spid from xsdcb"_qs).toString(), u"G2"_qs);
  EXPECT_EQ(Dec(u"select djje from xsdzb"_qs), D("10"));
  EXPECT_EQ(First(u"select dflxr from xsdzb"_qs).toString(), u"王五"_qs);
  EXPECT_EQ(First(u"select cydwid from xsdzb"_qs).toString(), u"P2"_qs);
  EXPECT_EQ(First(u"select wldwid from xsdzb"_qs).toString(), u"P2"_qs);
}

// Documents are saved so that each rule decides once: date first, then key, with unaudited
// documents and other types left out.
TEST_F(TradeSqlTest, LastPriceIsTheNewestAuditedRowOfItsTypeAndPartner) {
  Add(Sale(u"P1"_qs, QDate(2024, 1, 10), {{u"G1"_qs, D("11"), D("1"), D("11"), {}}}), true);
  Add(Sale(u"P2"_qs, QDate(2024, 2, 10), {{u"G1"_qs, D("13"), D("1"), D("13"), {}}}), true);
  // Same day as the newest audited one, later key: it wins the tie.
  Add(Sale(u"P1"_qs, QDate(2024, 2, 10), {{u"G1"_qs, D("14"), D("1"), D("14"), {}}}), true);
  // Newer, but not audited: not a price yet.
  Add(Sale(u"P2"_qs, QDate(2024, 3, 1), {{u"G1"_qs, D("99"), D("1"), D("99"), {}}}), false);
  // A sales return of the same goods is another document type.
  TGouXiaoDoc ret = Sale(u"P2"_qs, QDate(2024, 2, 20), {{u"G1"_qs, D("50"), D("1"), D("50"), {}}});
  ret.djlx = 5;
  Add(ret, true);

  // Type 4 has audited prices 11, 13 and 14. The last two share the newest date, and 14 was saved
  // later.
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_qs, u"8寸"_qs)), u"14"_qs);
  // For this partner 99 is not audited and 50 belongs to type 5, which leaves 13.
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_qs, u"8寸"_qs, u"乙"_qs)), u"13"_qs);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_qs, u"8寸"_qs, u"甲"_qs)), u"14"_qs);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手"_qs, u"8寸"_qs, u"丙"_qs)), u"none"_qs) << "unknown partner";
  EXPECT_EQ(Price(LastPriceByNameSql(5, u"扳手"_qs, u"8寸"_qs)), u"50"_qs);
  // These goods exist but were never sold, so the statement has to run with the quote in the name
  // and find nothing.
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"O'Brien"_qs, QString())), u"none"_qs);
  EXPECT_EQ(Price(LastPriceByNameSql(4, u"扳手' or ''='"_qs, u"8寸"_qs)), u"none"_qs) << "name taken literally";
  EXPECT_EQ(Price(LastPriceByIdSql(4, u"G1"_qs)), u"14"_qs);
  EXPECT_EQ(Price(LastPriceByIdSql(4, u"G1"_qs, u"P2"_qs)), u"13"_qs);
  // Leaving the partner out means any partner, as in the first lookup by id, but an empty id is
  // still a condition and matches nothing.
  EXPECT_EQ(Price(LastPriceByIdSql(4, u"G1"_qs, QString())), u"none"_qs) << "empty partner id: no row";
  EXPECT_EQ(Price(LastPriceByIdSql(1, u"G1"_qs)), u"none"_qs);
}

// A negative amount keeps its sign through the save and the audit. The tie -50.125 goes to the
// even digit and is stored as -50.12.
TEST_F(TradeSqlTest, IncomeAndExpenseKeepTheirSign) {
  TSouZhiDoc d;
  d.zTbName = u"cgdzb"_qs;
  d.wldwid = u"P1"_qs;
  d.jsrid = d.lryid = CurrentUser.ID;
  d.djje = D("-50.125");
  d.ywrq = QDate(2024, 3, 5);
  d.djlx = 3;
  d.bz = u"a'b"_qs;
  QString err, lsh;
  ASSERT_TRUE(dm->dmDjbcA(SouZhiSaveSql(d), {}, 2, TCommandInfo{}, u"zcdzbst"_qs, err, lsh)) << err.toStdString();
  EXPECT_EQ(Dec(u"select djje from cgdzb"_qs), D("-50.12"));
  EXPECT_EQ(First(u"select bz from cgdzb"_qs).toString(), u"a'b"_qs);
  ASSERT_TRUE(dm->dmDjsh(2, err, lsh, u"cgdzb"_qs, TCommandInfo{}, 1, {})) << err.toStdString();
  // The audit carries the stored, already rounded amount into the partner's yfye.
  EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P1'"_qs), D("-50.12"));
  d.adding = false;
  d.lsh = lsh;
  d.djbh = u"X 1"_qs;
  // Only the start of the text is compared and nothing is run. The 22 characters include the two
  // spaces after "set".
  EXPECT_EQ(SouZhiSaveSql(d).value(0).left(22), u"update cgdzb set  djbh"_qs);
}

}  // namespace
