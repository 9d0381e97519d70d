// Audit and postings: one account set with documents of every kind, audited and un-audited step by step.

#include "data/quanxian.h"
#include "support/dmfixture.h"

using namespace Qt::StringLiterals;

namespace {
// Quantities and prices stay as decimal text because they are used twice: pasted into the SQL
// literal as written and parsed by D() for exact arithmetic. A double in between could change the
// last digit that the ledger tests compare.
struct Line {
  const char* spid;
  const char* qty;
  const char* price;  // sales and purchases; assembly rows: "1" in, "2" out
};

// The helpers only insert documents that are not yet audited. Stock, balances and ledger rows move
// when Run audits a document, so a test can lay down all its papers first and then choose the
// order in which they take effect.
class Audit : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be checked
    // here before SQL is sent to a fixture that was not fully built.
    if (HasFatalFailure()) return;
    // Both partners are flagged as customer and supplier, so P1 can appear on sales and purchases
    // alike and have its receivable (ysye) and payable (yfye) followed side by side.
    Exec(u"insert into wldwzl(id, dwmc, iskh, isgys) values ('P1', '甲公司', 1, 1)"_s);
    Exec(u"insert into wldwzl(id, dwmc, iskh, isgys) values ('P2', '乙公司', 1, 1)"_s);
    // Both goods start at 100. Expected stock in the tests is 100 plus or minus the audited
    // quantities, for example 97 after a sale of 3.
    Exec(u"insert into spzl(id, spmc, kcs) values ('G1', '商品一', 100)"_s);
    Exec(u"insert into spzl(id, spmc, kcs) values ('G2', '商品二', 100)"_s);
  }

  // The table argument is a prefix: "xsd" writes the head to xsdzb and the rows to xsdcb, "cgd" to
  // cgdzb and cgdcb. The head amount djje is taken as given and not summed from the rows, so a
  // test can set the balance change apart from the row amounts.
  void Trade(const QString& table, const QString& lsh, int djlx, const QString& wldwid, const char* djje,
             std::initializer_list<Line> lines) {
    Exec(u"insert into "_s + table + u"zb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx) values ("_s +
         QuotedStr(lsh) + u", "_s + QuotedStr(u"NO-"_s + lsh) + u", "_s + QuotedStr(wldwid) + u", '1', '1', "_s +
         QString::fromLatin1(djje) + u", 0, '2024-3-5', "_s + QString::number(djlx) + u")"_s);
    int xh = 0;
    for (const Line& l : lines) {
      // The product is rounded to four decimals, ties to the even digit: 2.5 x 3.3333 = 8.33325 is
      // stored as 8.3332.
      const Decimal je = D(l.qty) * D(l.price);
      Exec(u"insert into "_s + table + u"cb(lsh, xh, spid, sl, dj, je) values ("_s + QuotedStr(lsh) + u", "_s +
           QString::number(++xh) + u", '"_s + QString::fromLatin1(l.spid) + u"', "_s + QString::fromLatin1(l.qty) +
           u", "_s + QString::fromLatin1(l.price) + u", "_s + je.ToString() + u")"_s);
    }
  }

  // Receipts (sk) and payments (fk): rows of (settled document, amount).
  void Settle(const QString& kind, const QString& lsh, const QString& wldwid, const char* dzje,
              std::initializer_list<std::pair<const char*, const char*>> rows) {
    // The document number is always "NO-" plus lsh. Refusal messages quote that number and not the
    // key, which is why the expected texts say NO-XS1 where the rows say XS1.
    Exec(u"insert into "_s + kind + u"dzb(lsh, djbh, wldwid, jsrid, lryid, dzje, ywrq) values ("_s + QuotedStr(lsh) +
         u", "_s + QuotedStr(u"NO-"_s + lsh) + u", "_s + QuotedStr(wldwid) + u", '1', '1', "_s +
         QString::fromLatin1(dzje) + u", '2024-3-5')"_s);
    // Receipts point at sales through xsdlsh and skje, payments at purchases through cgdlsh and
    // fkje. Any kind other than "sk" gets the payment columns.
    const QString key = kind == u"sk" ? u"xsdlsh"_s : u"cgdlsh"_s;
    const QString amount = kind == u"sk" ? u"skje"_s : u"fkje"_s;
    int xh = 0;
    for (const auto& [doc, a] : rows)
      Exec(u"insert into "_s + kind + u"dcb(lsh, xh, "_s + key + u", "_s + amount + u") values ("_s + QuotedStr(lsh) +
           u", "_s + QString::number(++xh) + u", '"_s + QString::fromLatin1(doc) + u"', "_s + QString::fromLatin1(a) +
           u")"_s);
  }

  // For stock documents, which have no partner and no amount in the head. The quantity column is a
  // parameter because ckpddcb calls it sysl while the other detail tables used here call it sl.
  void Stock(const QString& master, const QString& detail, const QString& qtyField, const QString& lsh,
             std::initializer_list<Line> lines) {
    Exec(u"insert into "_s + master + u"(lsh, djbh, jsrid, lryid, ywrq) values ("_s + QuotedStr(lsh) + u", "_s +
         QuotedStr(u"NO-"_s + lsh) + u", '1', '1', '2024-3-5')"_s);
    int xh = 0;
    for (const Line& l : lines) {
      // Only spczdcb has the lx column, and it is filled from the price member: "1" adds the goods
      // to stock and "2" takes them out. For the other tables price is ignored, so callers pass an
      // empty string.
      const bool assembly = detail == u"spczdcb";
      Exec(u"insert into "_s + detail + u"(lsh, xh, spid, "_s + qtyField + (assembly ? u", lx"_s : QString()) +
           u") values ("_s + QuotedStr(lsh) + u", "_s + QString::number(++xh) + u", '"_s + QString::fromLatin1(l.spid) +
           u"', "_s + QString::fromLatin1(l.qty) + (assembly ? u", "_s + QString::fromLatin1(l.price) : QString()) +
           u")"_s);
    }
  }

  // Audits with shenHe 1 and un-audits with 0. The same right, the one for sales documents, is
  // passed whatever the table, so rights do not influence the other tests. The last argument is
  // the query dmDjsh runs to reread the changed head after writing.
  bool Run(const QString& table, const QString& lsh, int shenHe, QString& err) {
    return dm->dmDjsh(TDjQx::Of(QxPos::XiaoSouDan).DjShQx, err, lsh, table, Notice(Cmd::RecordModified, table), shenHe,
                      {u"select lsh, ysh from "_s + table + u" where lsh = "_s + QuotedStr(lsh)});
  }
};
}  // namespace

// The steps share one database and are not reset between each other, so each expected row is the
// running total of those before it. Inserting, dropping or moving a step means recalculating the
// rows that follow.
TEST_F(Audit, PostingScenario) {
  Trade(u"xsd"_s, u"XS0"_s, 4, u"P1"_s, "30", {{"G1", "3", "10"}});
  Trade(u"xsd"_s, u"XS1"_s, 4, u"P1"_s, "30", {{"G1", "3", "10"}});
  // XS2 is never audited, so that receipt SK3, which settles it, is refused.
  Trade(u"xsd"_s, u"XS2"_s, 4, u"P1"_s, "5", {{"G2", "1", "5"}});
  // XS3 belongs to P2 while SK4 is a receipt from P1. Auditing XS3 therefore lowers G2 but leaves
  // the ysye column, which follows P1, at 70.
  Trade(u"xsd"_s, u"XS3"_s, 4, u"P2"_s, "8", {{"G2", "1", "8"}});
  Trade(u"xsd"_s, u"XT1"_s, 5, u"P1"_s, "10", {{"G1", "1", "10"}});
  // Type 6 raises the receivable without goods: ysye goes from -10 to 40, while stock and ledger
  // stay as they are. ZC1, type 3, does the same on the payable side, from 6 to 13.
  Trade(u"xsd"_s, u"SR1"_s, 6, u"P1"_s, "50", {});
  Trade(u"cgd"_s, u"CG1"_s, 1, u"P1"_s, "10", {{"G2", "5", "2"}});
  Trade(u"cgd"_s, u"CT1"_s, 2, u"P1"_s, "4", {{"G2", "2", "2"}});
  Trade(u"cgd"_s, u"ZC1"_s, 3, u"P1"_s, "7", {});
  Settle(u"sk"_s, u"SK1"_s, u"P1"_s, "30", {{"XS1", "30"}});
  // One more than the 30 that XS1 is worth, so the audit is refused. SK2 still matters afterwards:
  // its row names XS1 and so blocks the un-audit of that sale.
  Settle(u"sk"_s, u"SK2"_s, u"P1"_s, "31", {{"XS1", "31"}});
  Settle(u"sk"_s, u"SK3"_s, u"P1"_s, "5", {{"XS2", "5"}});
  Settle(u"sk"_s, u"SK4"_s, u"P1"_s, "8", {{"XS3", "8"}});
  // The row order matters. SR1 has 50 open and accepts 20; then XS1, already paid in full by SK1,
  // refuses 1. sr1Paid staying at 0 shows that the accepted row was undone as well.
  Settle(u"sk"_s, u"SK5"_s, u"P1"_s, "21", {{"SR1", "20"}, {"XS1", "1"}});
  // A refund is a negative receipt. It raises the receivable from 70 to 80, because the return XT1
  // had lowered it by 10.
  Settle(u"sk"_s, u"SK6"_s, u"P1"_s, "-10", {{"XT1", "-10"}});
  // A receipt without rows is refused, unlike SR1 and ZC1, which have no rows either and pass.
  Settle(u"sk"_s, u"SK7"_s, u"P1"_s, "0", {});
  Settle(u"fk"_s, u"FK1"_s, u"P1"_s, "10", {{"CG1", "10"}});
  // sysl is a signed difference added to stock: -2 takes G1 from 98 to 96.
  Stock(u"ckpddzb"_s, u"ckpddcb"_s, u"sysl"_s, u"PD1"_s, {{"G1", "-2", ""}});
  // Four in and one out of the same goods: G1 goes from 96 to 99 with two ledger rows, and the
  // un-audit removes both.
  Stock(u"spczdzb"_s, u"spczdcb"_s, u"sl"_s, u"CZ1"_s, {{"G1", "4", "1"}, {"G1", "1", "2"}});
  Stock(u"sprkdzb"_s, u"sprkdcb"_s, u"sl"_s, u"RK1"_s, {{"G2", "6", ""}});
  Stock(u"spckdzb"_s, u"spckdcb"_s, u"sl"_s, u"CK1"_s, {{"G2", "1", ""}});

  const struct Step {
    // Some steps spell the table in mixed case, such as XsDzb or CGDZB. They must post exactly
    // like the lower-case names.
    const char16_t* table;
    const char* lsh;
    int shenHe;
    const char16_t* refusal;  // nullptr: succeeds
    // Expected state after the step: stock of G1 and G2, both balances of P1, and the settled
    // amounts of XS1 and SR1. Refused steps repeat the values of the step before, which is how a
    // partial write would show up.
    const char *g1, *g2, *ysye, *yfye, *xs1Paid, *sr1Paid;
    int ledgerRows;
  } steps[] = {
      {u"xsdzb", "XS0", 1, nullptr, "97", "100", "30", "0", "0", "0", 1},
      {u"xsdzb", "XS0", 1, nullptr, "97", "100", "30", "0", "0", "0", 1},  // already audited: no change
      {u"xsdzb", "XS0", 0, nullptr, "100", "100", "0", "0", "0", "0", 0},
      {u"xsdzb", "XS0", 0, nullptr, "100", "100", "0", "0", "0", "0", 0},
      {u"XsDzb", "XT1", 1, nullptr, "101", "100", "-10", "0", "0", "0", 1},
      {u"xsdzb", "SR1", 1, nullptr, "101", "100", "40", "0", "0", "0", 1},
      {u"cgdzb", "CG1", 1, nullptr, "101", "105", "40", "10", "0", "0", 2},
      {u"CGDZB", "CT1", 1, nullptr, "101", "103", "40", "6", "0", "0", 3},
      {u"cgdzb", "ZC1", 1, nullptr, "101", "103", "40", "13", "0", "0", 3},
      {u"xsdzb", "XS1", 1, nullptr, "98", "103", "70", "13", "0", "0", 4},
      {u"xsdzb", "XS3", 1, nullptr, "98", "102", "70", "13", "0", "0", 5},
      {u"skdzb", "SK3", 1, u"单据：“NO-XS2”尚未审核！", "98", "102", "70", "13", "0", "0", 5},
      {u"skdzb", "SK4", 1, u"单据：NO-XS3 不属于当前收款单的往来单位！", "98", "102", "70", "13", "0", "0", 5},
      {u"skdzb", "SK2", 1, u"单据：NO-XS1 收款金额应该小于应收余额！", "98", "102", "70", "13", "0", "0", 5},
      {u"skdzb", "SK7", 1, u"此单据没有详单！", "98", "102", "70", "13", "0", "0", 5},
      {u"skdzb", "NONE", 1, u"此单据不存在！", "98", "102", "70", "13", "0", "0", 5},
      {u"Skdzb", "SK1", 1, nullptr, "98", "102", "40", "13", "30", "0", 5},
      // The first row passes, the second is refused: nothing of the first stays.
      {u"skdzb", "SK5", 1, u"单据：NO-XS1 收款金额应该小于应收余额！", "98", "102", "40", "13", "30", "0", 5},
      {u"xsdzb", "XS1", 0, u"已有收款记录，此单不能反审！", "98", "102", "40", "13", "30", "0", 5},
      {u"skdzb", "SK1", 0, nullptr, "98", "102", "70", "13", "0", "0", 5},
      // SK2 is not audited but still names XS1.
      {u"xsdzb", "XS1", 0, u"已有收款记录，此单不能反审！", "98", "102", "70", "13", "0", "0", 5},
      {u"skdzb", "SK6", 1, nullptr, "98", "102", "80", "13", "0", "0", 5},  // refund of exactly the return
      {u"fkdzb", "FK1", 1, nullptr, "98", "102", "80", "3", "0", "0", 5},
      {u"CkPddzb", "PD1", 1, nullptr, "96", "102", "80", "3", "0", "0", 6},
      {u"spczdzb", "CZ1", 1, nullptr, "99", "102", "80", "3", "0", "0", 8},
      {u"spczdzb", "CZ1", 0, nullptr, "96", "102", "80", "3", "0", "0", 6},
      {u"sprkdzb", "RK1", 1, nullptr, "96", "108", "80", "3", "0", "0", 7},
      {u"spckdzb", "CK1", 1, nullptr, "96", "107", "80", "3", "0", "0", 8},
      {u"ckpddzb", "PD1", 0, nullptr, "98", "107", "80", "3", "0", "0", 7},
  };
  // Counts from 1 and is raised inside the trace message. The extra checks for n == 1 and n == 3
  // rely on the first and third steps being the audit and un-audit of XS0.
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << ++n << " " << s.lsh << " " << s.shenHe);
    // Taken before the call, since the queue grows over the whole scenario. A success adds exactly
    // one command, also when the document was already in the wanted state; a refusal adds none.
    const int queued = dm->fCmdList.CmdCount();
    QString err;
    const bool ok = Run(QString::fromUtf16(s.table), QString::fromLatin1(s.lsh), s.shenHe, err);
    EXPECT_EQ(ok, s.refusal == nullptr) << err.toStdString();
    if (s.refusal) {
      EXPECT_EQ(err, QString::fromUtf16(s.refusal));
    }
    EXPECT_EQ(dm->fCmdList.CmdCount(), queued + (ok ? 1 : 0));
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D(s.g1));
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G2'"_s), D(s.g2));
    EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D(s.ysye));
    EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P1'"_s), D(s.yfye));
    EXPECT_EQ(Dec(u"select yjje from xsdzb where lsh = 'XS1'"_s), D(s.xs1Paid));
    EXPECT_EQ(Dec(u"select yjje from xsdzb where lsh = 'SR1'"_s), D(s.sr1Paid));
    EXPECT_EQ(Count(u"select count(*) from spcrkjl"_s), s.ledgerRows);
    if (n == 1) {
      const DataPacket row = Q(u"select bds, dj, je, djlx, djbh, wldwid, jsrid, ywrq from spcrkjl"_s);
      // Fatal, because the lines below index row 0.
      ASSERT_EQ(row.RowCount(), 1);
      // The ledger stores the change seen from the stock: a sale of 3 at 10 gives -3 and -30,
      // while the price keeps its sign.
      EXPECT_EQ(row.rows[0][0].value<Decimal>(), D("-3"));
      EXPECT_EQ(row.rows[0][1].value<Decimal>(), D("10"));
      EXPECT_EQ(row.rows[0][2].value<Decimal>(), D("-30"));
      EXPECT_EQ(row.rows[0][3].toInt(), 4);
      EXPECT_EQ(row.rows[0][4].toString(), u"NO-XS0"_s);
      EXPECT_EQ(row.rows[0][5].toString(), u"P1"_s);
      EXPECT_EQ(row.rows[0][7].toDate(), QDate(2024, 3, 5));
      EXPECT_EQ(First(u"select shrid from xsdzb where lsh = 'XS0'"_s).toString(), u"1"_s);
      TCommandInfo cmd;
      ASSERT_TRUE(dm->fCmdList.First(cmd));
      EXPECT_EQ(cmd.MessageID, Cmd::RecordModified);
      EXPECT_FALSE(cmd.NeiRon.toStringList().value(0).isEmpty());
    }
    if (n == 3) {
      // An invalid variant means NULL: the un-audit clears the auditor instead of leaving the old
      // one next to ysh 0.
      EXPECT_FALSE(First(u"select shrid from xsdzb where lsh = 'XS0'"_s).isValid());
      EXPECT_EQ(First(u"select ysh from xsdzb where lsh = 'XS0'"_s).toInt(), 0);
    }
  }
  // The settled amount of a return is kept as a positive number, although the receipt row that
  // settled it was -10.
  EXPECT_EQ(Dec(u"select yjje from xsdzb where lsh = 'XT1'"_s), D("10"));
  EXPECT_EQ(Dec(u"select yjje from cgdzb where lsh = 'CG1'"_s), D("10"));
  EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P2'"_s), D("8"));
  EXPECT_EQ(First(u"select ysh from skdzb where lsh = 'SK5'"_s).toInt(), 0);
}

TEST_F(Audit, LineAmountIsRoundedHalfToEven) {
  // 0.5 x 0.0001 = 0.00005: half to even gives 0.0000; 1.5 x 0.0001 gives 0.0002.
  Trade(u"xsd"_s, u"R1"_s, 4, u"P1"_s, "0", {{"G1", "0.5", "0.0001"}, {"G2", "1.5", "0.0001"}});
  QString err;
  ASSERT_TRUE(Run(u"xsdzb"_s, u"R1"_s, 1, err)) << err.toStdString();
  EXPECT_EQ(Dec(u"select je from spcrkjl where spid = 'G1'"_s), D("0"));
  EXPECT_EQ(Dec(u"select je from spcrkjl where spid = 'G2'"_s), D("-0.0002"));
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("99.5"));
}

// Every column of the ledger rows that audits write, and the stock and balances, to the last digit;
// the round of audits runs twice so that the second one goes through the statements kept prepared.
TEST_F(Audit, LedgerRowsCarryEveryValueExactly) {
  // Balances with digits in the fourth decimal and seven places before the point, so that a detour
  // through floating point or a lost digit would show in the sums below.
  Exec(u"update wldwzl set ysye = 0.0001, yfye = 1234567.8901 where id = 'P2'"_s);
  // The head amount is 8.3332, the first row alone. The payable follows the head, not the rows:
  // 1234567.8901 + 8.3332 = 1234576.2233.
  Trade(u"cgd"_s, u"CG1"_s, 1, u"P2"_s, "8.3332", {{"G1", "2.5", "3.3333"}, {"G2", "0.0001", "9999.9999"}});
  Trade(u"xsd"_s, u"XT1"_s, 5, u"P2"_s, "1.25", {{"G2", "0.5", "2.5"}});
  Stock(u"spckdzb"_s, u"spckdcb"_s, u"sl"_s, u"CK1"_s, {{"G1", "0.3333", ""}});
  // Covers a missing handler on the head: the ledger is expected to hold an empty string for
  // jsrid, whereas the absent partner of the same document is expected as NULL.
  Exec(u"update spckdzb set jsrid = null where lsh = 'CK1'"_s);
  const struct Row {
    const char *spid, *djlsh, *djbh;
    int djlx;
    const char *bds, *dj, *je, *jsrid, *wldwid;  // nullptr: NULL
  } expected[] = {
      {"G1", "CG1", "NO-CG1", 1, "2.5", "3.3333", "8.3332", "1", "P2"},  // 8.33325 half to even
      {"G2", "CG1", "NO-CG1", 1, "0.0001", "9999.9999", "1", "1", "P2"},
      {"G1", "CK1", "NO-CK1", 8, "-0.3333", "0", "0", "", nullptr},
      {"G2", "XT1", "NO-XT1", 5, "0.5", "2.5", "1.25", "1", "P2"},
  };
  const struct Doc {
    const char16_t* table;
    const char16_t* lsh;
  } docs[] = {{u"cgdzb", u"CG1"}, {u"xsdzb", u"XT1"}, {u"spckdzb", u"CK1"}};
  // toString() gives an empty string for NULL too, so NULL gets its own marker to keep it apart
  // from a stored empty text.
  auto text = [](const QVariant& v) { return v.isValid() ? v.toString() : u"<null>"_s; };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    QString err;
    for (const Doc& d : docs)
      ASSERT_TRUE(Run(QString::fromUtf16(d.table), QString::fromUtf16(d.lsh), 1, err)) << err.toStdString();
    const DataPacket rows = Q(
        u"select spid, djlsh, djbh, djlx, bds, dj, je, jsrid, wldwid, ywrq from spcrkjl "
        "order by djlsh, spid"_s);
    // Must stay fatal: the loop uses the same index for the result and for expected.
    ASSERT_EQ(rows.RowCount(), static_cast<int>(std::size(expected)));
    for (int r = 0; r < rows.RowCount(); ++r) {
      const Row& e = expected[r];
      const PacketRow got = rows.rows[r];
      SCOPED_TRACE(testing::Message() << "row " << r);
      EXPECT_EQ(got[0].toString(), QString::fromLatin1(e.spid));
      EXPECT_EQ(got[1].toString(), QString::fromLatin1(e.djlsh));
      EXPECT_EQ(got[2].toString(), QString::fromLatin1(e.djbh));
      EXPECT_EQ(got[3].toInt(), e.djlx);
      EXPECT_EQ(got[4].value<Decimal>(), D(e.bds));
      EXPECT_EQ(got[5].value<Decimal>(), D(e.dj));
      EXPECT_EQ(got[6].value<Decimal>(), D(e.je));
      EXPECT_EQ(text(got[7]), QString::fromLatin1(e.jsrid));
      EXPECT_EQ(text(got[8]), e.wldwid ? QString::fromLatin1(e.wldwid) : u"<null>"_s);
      EXPECT_EQ(got[9].toDate(), QDate(2024, 3, 5));
    }
    // 100 + 2.5 - 0.3333 for G1, and 100 + 0.0001 + 0.5 for G2. The receivable is 0.0001 - 1.25 =
    // -1.2499.
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("102.1667"));
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G2'"_s), D("100.5001"));
    EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P2'"_s), D("1234576.2233"));
    EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P2'"_s), D("-1.2499"));
    for (const Doc& d : docs)
      ASSERT_TRUE(Run(QString::fromUtf16(d.table), QString::fromUtf16(d.lsh), 0, err)) << err.toStdString();
    // The un-audits must bring back the exact starting values. The second round depends on it, as
    // it compares with the same expected figures.
    EXPECT_EQ(Count(u"select count(*) from spcrkjl"_s), 0);
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("100"));
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G2'"_s), D("100"));
    EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P2'"_s), D("1234567.8901"));
    EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P2'"_s), D("0.0001"));
  }
}

TEST_F(Audit, RefusedRightChangesNothing) {
  Trade(u"xsd"_s, u"XS0"_s, 4, u"P1"_s, "30", {{"G1", "3", "10"}});
  // Changes the employee that the fixture works as, so that the right passed by Run is refused.
  // Stock and ysh must then be untouched.
  Exec(u"update ygzl set qx = '' where id = '1'"_s);
  QString err;
  EXPECT_FALSE(Run(u"xsdzb"_s, u"XS0"_s, 1, err));
  EXPECT_EQ(err, u"该操作需要：销售出库单审核 权限"_s);
  EXPECT_EQ(First(u"select ysh from xsdzb where lsh = 'XS0'"_s).toInt(), 0);
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("100"));
}

TEST_F(Audit, PaymentsUseTheirOwnWords) {
  Trade(u"cgd"_s, u"CG1"_s, 1, u"P1"_s, "10", {{"G2", "5", "2"}});
  Trade(u"cgd"_s, u"CG2"_s, 1, u"P2"_s, "10", {{"G2", "5", "2"}});
  Trade(u"cgd"_s, u"CT1"_s, 2, u"P1"_s, "4", {{"G2", "2", "2"}});
  Settle(u"fk"_s, u"FK1"_s, u"P1"_s, "11", {{"CG1", "11"}});
  Settle(u"fk"_s, u"FK2"_s, u"P1"_s, "10", {{"CG2", "10"}});
  // A refund of 5 against a return worth 4. Both are negative in effect, so the limit has to be
  // compared by size, and the message speaks of refunds instead of payments.
  Settle(u"fk"_s, u"FK3"_s, u"P1"_s, "-5", {{"CT1", "-5"}});
  QString err;
  // The purchases have to be audited first; otherwise the payments would be refused for that
  // reason and never reach the limit and partner checks.
  for (const char* lsh : {"CG1", "CG2", "CT1"}) ASSERT_TRUE(Run(u"cgdzb"_s, QString::fromLatin1(lsh), 1, err));
  const struct {
    const char16_t* table;
    const char* lsh;
    int shenHe;
    const char16_t* refusal;
  } cases[] = {
      {u"fkdzb", "FK1", 1, u"单据：NO-CG1 付款金额应该小于应付余额！"},
      {u"fkdzb", "FK2", 1, u"单据：NO-CG2 不属于当前付款单的往来单位！"},
      {u"fkdzb", "FK3", 1, u"单据：NO-CT1 退款金额应该小于应退余额！"},
      {u"cgdzb", "CG1", 0, u"已有付款记录，此单不能反审！"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Run(QString::fromUtf16(c.table), QString::fromLatin1(c.lsh), c.shenHe, err)) << c.lsh;
    EXPECT_EQ(err, QString::fromUtf16(c.refusal));
  }
  // 10 from CG1 less 4 from CT1. None of the refused payments has moved the balance or a settled
  // amount.
  EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P1'"_s), D("6"));
  EXPECT_EQ(Dec(u"select sum(yjje) from cgdzb"_s), D("0"));
}

TEST_F(Audit, FailingStockPostingRollsBackTheWholeAudit) {
  // A goods row without goods: its ledger row breaks the goods key after the audit fields, the
  // balance and the first row's stock have been written.
  Trade(u"xsd"_s, u"XS0"_s, 4, u"P1"_s, "30", {{"G1", "3", "10"}});
  // Inserted by hand because Trade always writes a goods id. As row 2 it comes after a valid row,
  // so there is posted stock to roll back.
  Exec(u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values ('XS0', 2, null, 1, 1, 1)"_s);
  Stock(u"sprkdzb"_s, u"sprkdcb"_s, u"sl"_s, u"RK1"_s, {{"G2", "6", ""}});
  Exec(u"insert into sprkdcb(lsh, xh, spid, sl) values ('RK1', 2, null, 1)"_s);
  // Two kinds of document are tried: a sale, which also moves a partner balance, and a stock
  // receipt, which has none.
  const struct {
    const char16_t* table;
    const char* lsh;
  } cases[] = {{u"xsdzb", "XS0"}, {u"sprkdzb", "RK1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lsh);
    const QString table = QString::fromUtf16(c.table);
    const QString lsh = QString::fromLatin1(c.lsh);
    QString err;
    EXPECT_FALSE(Run(table, lsh, 1, err));
    EXPECT_EQ(err, u"在更改库存变动时失败！"_s);
    EXPECT_EQ(First(u"select ysh from "_s + table + u" where lsh = "_s + QuotedStr(lsh)).toInt(), 0);
    EXPECT_FALSE(First(u"select shrid from "_s + table + u" where lsh = "_s + QuotedStr(lsh)).isValid());
  }
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("100"));
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G2'"_s), D("100"));
  EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("0"));
  EXPECT_EQ(Count(u"select count(*) from spcrkjl"_s), 0);
  // No command may be queued for a rolled-back audit, or other clients would be told of a change
  // that did not happen.
  EXPECT_EQ(dm->fCmdList.CmdCount(), 0);
  // The log names the failing statement with its values written in.
  EXPECT_TRUE(Log().contains(u"values ('', 'XS0', 'NO-XS0', '2024-3-5', 4, -1, 1, -1, '1', 'P1')"_s))
      << Log().toStdString();
}

// Un-auditing a receipt applies the same checks to the settled documents as auditing it, and a
// refusal leaves the receipt audited.
TEST_F(Audit, SettlementUnAuditRechecksTheSettledDocuments) {
  Trade(u"xsd"_s, u"XS1"_s, 4, u"P1"_s, "30", {{"G1", "3", "10"}});
  Settle(u"sk"_s, u"SK1"_s, u"P1"_s, "30", {{"XS1", "30"}});
  QString err;
  ASSERT_TRUE(Run(u"xsdzb"_s, u"XS1"_s, 1, err)) << err.toStdString();
  ASSERT_TRUE(Run(u"skdzb"_s, u"SK1"_s, 1, err)) << err.toStdString();
  // The settled document changed under the receipt (written by another program or by hand).
  const struct {
    const char16_t* change;
    const char16_t* refusal;
  } cases[] = {
      {u"update xsdzb set ysh = 0 where lsh = 'XS1'", u"单据：“NO-XS1”尚未审核！"},
      {u"update xsdzb set wldwid = 'P2' where lsh = 'XS1'", u"单据：NO-XS1 不属于当前收款单的往来单位！"},
      {u"delete from xsdzb where lsh = 'XS1'", u"单据：“”尚未审核！"},  // last: nothing restores it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.change).toStdString());
    Exec(QString::fromUtf16(c.change));
    EXPECT_FALSE(Run(u"skdzb"_s, u"SK1"_s, 0, err));
    EXPECT_EQ(err, QString::fromUtf16(c.refusal));
    EXPECT_EQ(First(u"select ysh from skdzb where lsh = 'SK1'"_s).toInt(), 1);
    // The sale added 30 and the receipt took it off again. The direct changes to xsdzb bypass the
    // posting, so the balance stays 0 unless the refused un-audit touches it.
    EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("0"));
    // Puts the sale back for the next case. After the delete it matches no row.
    Exec(u"update xsdzb set ysh = 1, wldwid = 'P1' where lsh = 'XS1'"_s);
  }
}

// The reread runs after the audit has been written, so its failure must not undo anything. The
// call still returns true and err carries a warning; a filled err is therefore not a sign of
// failure by itself.
TEST_F(Audit, FailedRereadLeavesTheAuditInForce) {
  Trade(u"xsd"_s, u"XS0"_s, 4, u"P1"_s, "30", {{"G1", "3", "10"}});
  QString err;
  // Calls dmDjsh directly, since Run builds a valid reread query and this test needs one that
  // names an unknown column.
  ASSERT_TRUE(dm->dmDjsh(TDjQx::Of(QxPos::XiaoSouDan).DjShQx, err, u"XS0"_s, u"xsdzb"_s,
                         Notice(Cmd::RecordModified, u"xsdzbst"_s), 1,
                         {u"select nosuch from xsdzbst where lsh = 'XS0'"_s}));
  EXPECT_EQ(err, u"数据已正常写入，但在执行数据同步时失败，并不影响正常使用！"_s);
  EXPECT_EQ(First(u"select ysh from xsdzb where lsh = 'XS0'"_s).toInt(), 1);
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'G1'"_s), D("97"));
  TCommandInfo queued;
  ASSERT_TRUE(dm->fCmdList.First(queued));
  // With no reread data to send, the queued command has the id -1 in place of RecordModified.
  EXPECT_EQ(queued.MessageID, -1);
  EXPECT_TRUE(Log().contains(u"201102131429"_s));
}
