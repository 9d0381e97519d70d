// The fast count statements of the lists give exactly the plain count over the view.

#include "documents/listcount.h"
#include "listfixture.h"

using namespace Qt::StringLiterals;

namespace {

class Counts : public ListFixture {
 protected:
  // Takes the first value of the result. A NULL would read as 0, because an invalid variant
  // converts to 0.
  int Run(const QString& sql) { return static_cast<int>(First(sql).toLongLong()); }
};

// Names come back in lower case and in order of appearance. The jsr inside the quoted text must
// not be reported, even though the doubled quote in that literal looks like its end.
TEST_F(Counts, ConditionNamesSkipLiteralsAndWords) {
  EXPECT_EQ(ConditionNames(u" (ysh = 1) and (wldw  like '%jsr''x%') and  (ywrq between '2024-3-1' and '2024-3-5')"_s),
            (QStringList{u"ysh"_s, u"wldw"_s, u"ywrq"_s}));
  EXPECT_EQ(ConditionNames(u" DJJE < 10.5"_s), QStringList{u"djje"_s});
}

TEST_F(Counts, EveryStrategyMatchesThePlainCount) {
  // The upgrade runs before any document is added, so the counter has to follow the inserts below
  // instead of being filled from existing rows.
  RunUpgrade();
  if (HasFatalFailure()) return;
  AddXsd(u"P1"_s, u"2024-3-5"_s);
  AddXsd(u"P2"_s, u"2024-2-5"_s);
  AddDoc(TradeSql(u"xsdzb"_s, 5, u"P2"_s, u"2024-3-5"_s), {}, u"xsthdzbst"_s);
  AddDoc(TradeSql(u"xsdzb"_s, 6, u"P1"_s, u"2024-3-5"_s), {}, u"srdzbst"_s);
  AddDoc(TradeSql(u"cgdzb"_s, 1, u"P1"_s, u"2024-3-5"_s), {}, u"cgdzbst"_s);
  AddDoc(TradeSql(u"cgdzb"_s, 3, u"P2"_s, u"2024-3-5"_s), {}, u"zcdzbst"_s);
  AddDoc(
      u"insert into skdzb(lsh, djbh, wldwid, jsrid, lryid, dzje, ssje, ywrq) values (||L|S|H||, "
      u"||D|J|B|H||, 'P2', '1', '1', 5, 4, '2024-3-5')"_s,
      {}, u"skdzbst"_s);
  AddDoc(
      u"insert into spckdzb(lsh, djbh, jsrid, lryid, ywrq) values (||L|S|H||, ||D|J|B|H||, '1', '1', "
      u"'2024-3-5')"_s,
      {}, u"spckdzbst"_s);
  Exec(u"update xsdzb set yjje = djje where wldwid = 'P1'"_s);
  const QStringList conditions{
      QString(),
      u" where  (ysh = 0)"_s,
      u" where  (yjq =1)"_s,
      u" where (wldw  like '%O''Neil%')"_s,
      u" where (wldw  like '%甲%') and  (ywrq between '2024-3-1' and '2024-3-31')"_s,
      u" where (jsr  not like '%无%') and  (ysh = 0)"_s,
      u" where  DJBH like '%0%'"_s,
      u" where  JMJE = 1"_s,
      u" where LRY = '默认员工'"_s,
  };
  const QStringList views{u"xsdzbst"_s, u"xsthdzbst"_s, u"srdzbst"_s,   u"cgdzbst"_s,   u"cgthdzbst"_s, u"zcdzbst"_s,
                          u"skdzbst"_s, u"fkdzbst"_s,   u"spckdzbst"_s, u"sprkdzbst"_s, u"ckpddzbst"_s, u"spczdzbst"_s};
  for (const QString& v : views) {
    // The condition 1 = 0 returns no rows but still delivers the field list. The names are lowered
    // to match what ConditionNames returns.
    const QStringList cols = [&] {
      QStringList out;
      for (const FieldDef& f : Q(u"select * from "_s + v + u" where 1 = 0"_s).fields) out << f.name.toLower();
      return out;
    }();
    for (const QString& c : conditions) {
      bool usable = true;
      // A condition naming a column that the view lacks is skipped, as the plain count itself
      // could not run with it.
      for (const QString& n : ConditionNames(c)) usable = usable && cols.contains(n);
      if (!usable) continue;
      const QString plain = u"select count(*) as jls from "_s + v + u' ' + c;
      const QString fast = ListCountSql(v, c, true);
      EXPECT_EQ(Run(fast), Run(plain)) << fast.toStdString();
    }
  }
  // Deletes and a changed type keep the counter exact.
  Exec(u"delete from xsdzb where djlx = 4 and wldwid = 'P2'"_s);
  // Changing djlx moves documents from one view to another, so one count has to fall while another
  // rises.
  Exec(u"update cgdzb set djlx = 2 where djlx = 1"_s);
  for (const QString& v : views)
    EXPECT_EQ(Run(ListCountSql(v, QString(), true)), Run(u"select count(*) from "_s + v)) << v.toStdString();
  // Without a condition the count is the sum of the change rows in DJJS. The coalesce turns the
  // NULL that sum gives over no rows into 0.
  EXPECT_EQ(ListCountSql(u"xsdzbst"_s, QString(), true),
            u"select coalesce(sum(d), 0) as jls from DJJS where st = 'XSDZBST'"_s);
  // A condition on ysh is counted on the master table itself. Its extra pair of brackets keeps an
  // "or" inside the condition from bypassing the test on djlx.
  EXPECT_EQ(ListCountSql(u"xsdzbst"_s, u" where  (ysh = 1)"_s, true),
            u"select count(*) as jls from xsdzb a where a.djlx = 4 and ((ysh = 1))"_s);
}

// Before the upgrade the list counts without the counter. Afterwards the two older documents and
// the one added later must give 3.
TEST_F(Counts, ExistingDocumentsAreCountedByTheUpgradeAndTheListUsesTheCounter) {
  AddXsd();
  AddXsd();
  {
    // The inner scope closes this window before the upgrade runs, and a new window is opened to
    // see the counter.
    auto w = Open<TFrmXiaoSouDanGuanLi>();
    EXPECT_FALSE(w->CounterReady);
    EXPECT_EQ(w->fRecordCount, 2);
  }
  RunUpgrade();
  if (HasFatalFailure()) return;
  AddXsd();
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_TRUE(w->CounterReady);
  EXPECT_EQ(w->CountSql(), u"select coalesce(sum(d), 0) as jls from DJJS where st = 'XSDZBST'"_s);
  EXPECT_EQ(w->fRecordCount, 3);
  EXPECT_EQ(Count(u"select count(*) from rdb$indices where rdb$index_name = 'IDX_XSDZB_DJBH_D'"_s), 1);
  // The change rows are summed into one row per view; the count stays.
  AddXsd();
  // Several change rows exist for the view before the compaction. Folding them into one must keep
  // their sum, here 4.
  EXPECT_GT(Count(u"select count(*) from DJJS where st = 'XSDZBST'"_s), 1);
  EXPECT_TRUE(dm->dmCompactListCounts());
  EXPECT_EQ(Count(u"select count(*) from DJJS where st = 'XSDZBST'"_s), 1);
  EXPECT_EQ(Count(w->CountSql()), 4);
}

}  // namespace
