// The fast count statements of the lists give exactly the plain count over the view.

#include "documents/listcount.h"
#include "listfixture.h"

namespace {

class Counts : public ListFixture {
 protected:
  int Run(const QString& sql) { return static_cast<int>(First(sql).toLongLong()); }
};

TEST_F(Counts, ConditionNamesSkipLiteralsAndWords) {
  EXPECT_EQ(ConditionNames(u" (ysh = 1) and (wldw  like '%jsr''x%') and  (ywrq between '2024-3-1' and '2024-3-5')"_qs),
            (QStringList{u"ysh"_qs, u"wldw"_qs, u"ywrq"_qs}));
  EXPECT_EQ(ConditionNames(u" DJJE < 10.5"_qs), QStringList{u"djje"_qs});
}

TEST_F(Counts, EveryStrategyMatchesThePlainCount) {
  RunUpgrade();
  if (HasFatalFailure()) return;
  AddXsd(u"P1"_qs, u"2024-3-5"_qs);
  AddXsd(u"P2"_qs, u"2024-2-5"_qs);
  AddDoc(TradeSql(u"xsdzb"_qs, 5, u"P2"_qs, u"2024-3-5"_qs), {}, u"xsthdzbst"_qs);
  AddDoc(TradeSql(u"xsdzb"_qs, 6, u"P1"_qs, u"2024-3-5"_qs), {}, u"srdzbst"_qs);
  AddDoc(TradeSql(u"cgdzb"_qs, 1, u"P1"_qs, u"2024-3-5"_qs), {}, u"cgdzbst"_qs);
  AddDoc(TradeSql(u"cgdzb"_qs, 3, u"P2"_qs, u"2024-3-5"_qs), {}, u"zcdzbst"_qs);
  AddDoc(u"insert into skdzb(lsh, djbh, wldwid, jsrid, lryid, dzje, ssje, ywrq) values ('||L|S|H||', "
         u"'||D|J|B|H||', 'P2', '1', '1', 5, 4, '2024-3-5')"_qs,
         {}, u"skdzbst"_qs);
  AddDoc(u"insert into spckdzb(lsh, djbh, jsrid, lryid, ywrq) values ('||L|S|H||', '||D|J|B|H||', '1', '1', "
         u"'2024-3-5')"_qs,
         {}, u"spckdzbst"_qs);
  Exec(u"update xsdzb set yjje = djje where wldwid = 'P1'"_qs);
  const QStringList conditions{
      QString(),
      u" where  (ysh = 0)"_qs,
      u" where  (yjq =1)"_qs,
      u" where (wldw  like '%O''Neil%')"_qs,
      u" where (wldw  like '%甲%') and  (ywrq between '2024-3-1' and '2024-3-31')"_qs,
      u" where (jsr  not like '%无%') and  (ysh = 0)"_qs,
      u" where  DJBH like '%0%'"_qs,
      u" where  JMJE = 1"_qs,
      u" where LRY = '默认员工'"_qs,
  };
  const QStringList views{u"xsdzbst"_qs,   u"xsthdzbst"_qs, u"srdzbst"_qs,  u"cgdzbst"_qs,
                          u"cgthdzbst"_qs, u"zcdzbst"_qs,   u"skdzbst"_qs,  u"fkdzbst"_qs,
                          u"spckdzbst"_qs, u"sprkdzbst"_qs, u"ckpddzbst"_qs, u"spczdzbst"_qs};
  for (const QString& v : views) {
    const QStringList cols = [&] {
      QStringList out;
      for (const FieldDef& f : Q(u"select * from "_qs + v + u" where 1 = 0"_qs).fields) out << f.name.toLower();
      return out;
    }();
    for (const QString& c : conditions) {
      bool usable = true;
      for (const QString& n : ConditionNames(c)) usable = usable && cols.contains(n);
      if (!usable) continue;
      const QString plain = u"select count(*) as jls from "_qs + v + u' ' + c;
      const QString fast = ListCountSql(v, c, true);
      EXPECT_EQ(Run(fast), Run(plain)) << fast.toStdString();
    }
  }
  // Deletes and a changed type keep the counter exact.
  Exec(u"delete from xsdzb where djlx = 4 and wldwid = 'P2'"_qs);
  Exec(u"update cgdzb set djlx = 2 where djlx = 1"_qs);
  for (const QString& v : views)
    EXPECT_EQ(Run(ListCountSql(v, QString(), true)), Run(u"select count(*) from "_qs + v)) << v.toStdString();
  EXPECT_EQ(ListCountSql(u"xsdzbst"_qs, QString(), true),
            u"select coalesce(sum(d), 0) as jls from DJJS where st = 'XSDZBST'"_qs);
  EXPECT_EQ(ListCountSql(u"xsdzbst"_qs, u" where  (ysh = 1)"_qs, true),
            u"select count(*) as jls from xsdzb a where a.djlx = 4 and ((ysh = 1))"_qs);
}

TEST_F(Counts, ExistingDocumentsAreCountedByTheUpgradeAndTheListUsesTheCounter) {
  AddXsd();
  AddXsd();
  {
    auto w = Open<TFrmXiaoSouDanGuanLi>();
    EXPECT_FALSE(w->CounterReady);
    EXPECT_EQ(w->fRecordCount, 2);
  }
  RunUpgrade();
  if (HasFatalFailure()) return;
  AddXsd();
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  EXPECT_TRUE(w->CounterReady);
  EXPECT_EQ(w->CountSql(), u"select coalesce(sum(d), 0) as jls from DJJS where st = 'XSDZBST'"_qs);
  EXPECT_EQ(w->fRecordCount, 3);
  EXPECT_EQ(Count(u"select count(*) from rdb$indices where rdb$index_name = 'IDX_XSDZB_DJBH_D'"_qs), 1);
  // The change rows are summed into one row per view; the count stays.
  AddXsd();
  EXPECT_GT(Count(u"select count(*) from DJJS where st = 'XSDZBST'"_qs), 1);
  EXPECT_TRUE(dm->dmCompactListCounts());
  EXPECT_EQ(Count(u"select count(*) from DJJS where st = 'XSDZBST'"_qs), 1);
  EXPECT_EQ(Count(w->CountSql()), 4);
}

}  // namespace
