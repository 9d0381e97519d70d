// The fast count statements of the lists give exactly the plain count over the view.

#include "listfixture.h"
#include "support/operatorinput.h"
#include "windows/documents/listcount.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Counts the same documents twice, once through the shortened statement of ListCountSql and once
// by a plain count over the view, and expects equal numbers. Conditions on names go further:
// ListKeyParts splits out the parts that keys can answer, each part's KeySql is run, and
// ListKeyCondition puts the keys back into the condition text. Tests that need the counter table
// call RunUpgrade and then test HasFatalFailure, because an ASSERT inside a helper leaves only the
// helper. The last test works on text alone and opens no account set.
class Counts : public ListFixture {
 protected:
  // A null or missing value converts to 0 here, so an empty sum and a count of nothing compare as
  // equal.
  int Run(const QString& sql) { return static_cast<int>(First(sql).toLongLong()); }
};

// The names come back in lower case and in order of appearance. The doubled quote in '%jsr''x%'
// does not end the literal, so neither jsr nor x may be taken for a column, and like, and, between
// are words of the language.
TEST_F(Counts, ConditionNamesSkipLiteralsAndWords) {
  EXPECT_EQ(ConditionNames(u" (ysh = 1) and (wldw  like '%jsr''x%') and  (ywrq between '2024-3-1' and '2024-3-5')"_s),
            (QStringList{u"ysh"_s, u"wldw"_s, u"ywrq"_s}));
  // The digits of 10.5 are no name, and DJJE is folded to djje, which lets callers compare it with
  // lower-cased column names.
  EXPECT_EQ(ConditionNames(u" DJJE < 10.5"_s), QStringList{u"djje"_s});
}

TEST_F(Counts, EveryStrategyMatchesThePlainCount) {
  RunUpgrade();
  if (HasFatalFailure()) return;
  AddXsd(u"P1"_s, u"2024-3-5"_s);
  AddXsd(u"P2"_s, u"2024-2-5"_s);
  // Types 4, 5 and 6 share the table xsdzb, and types 1 and 3 share cgdzb. A count that forgets
  // the type would therefore take in the documents of a neighbouring list.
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
  // P1's rows go from yjje 0 to 10, equal to their djje, while P2's stay at 0. Rows of one view
  // then differ in this value as well as in partner and date.
  Exec(u"update xsdzb set yjje = djje where wldwid = 'P1'"_s);
  // The spellings vary on purpose: with and without brackets, upper and lower case, doubled
  // blanks, a doubled quote inside a literal. The empty string stands for the whole list.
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
    // The condition 1 = 0 fetches no row but still delivers the field list. Names are lower-cased
    // because ConditionNames returns them that way.
    const QStringList cols = [&] {
      QStringList out;
      for (const FieldDef& f : Q(u"select * from "_s + v + u" where 1 = 0"_s).fields) out << f.name.toLower();
      return out;
    }();
    for (const QString& c : conditions) {
      // A condition on a column that the view lacks would fail as a statement, so it is skipped
      // for that view. The empty condition names nothing and is used with each view.
      bool usable = true;
      for (const QString& n : ConditionNames(c)) usable = usable && cols.contains(n);
      if (!usable) continue;
      const QString plain = u"select count(*) as jls from "_s + v + u' ' + c;
      const QString fast = ListCountSql(v, c, true);
      EXPECT_EQ(Run(fast), Run(plain)) << fast.toStdString();
      // Names read as keys: the same count and the same rows in the same order.
      const QList<TListKeyPart> parts = ListKeyParts(v, c);
      // With no part answered by keys, ListKeyCondition returns the condition unchanged, and the
      // comparison above has already covered it.
      if (parts.isEmpty()) continue;
      QList<QStringList> keys;
      // The key lists are matched to the parts by position: keys[i] must hold the result of
      // parts[i].KeySql, so a part without a match still adds its empty list.
      for (const TListKeyPart& p : parts) {
        QStringList ids;
        for (const auto& row : Q(p.KeySql).rows) ids << row.value(0).toString();
        keys << ids;
      }
      const QString planned = ListKeyCondition(c, parts, keys);
      EXPECT_EQ(Run(ListCountSql(v, planned, true)), Run(plain)) << planned.toStdString();
      // Two conditions can give equal counts over different rows. Reading the lsh values in djbh
      // order shows that the same documents come back in the same sequence.
      auto lshs = [&](const QString& cond) {
        QStringList out;
        for (const auto& row : Q(u"select lsh from "_s + v + u' ' + cond + u" order by djbh desc"_s).rows)
          out << row.value(0).toString();
        return out;
      };
      EXPECT_EQ(lshs(planned), lshs(c)) << v.toStdString() << planned.toStdString();
    }
  }
  // Deletes and a changed type keep the counter exact.
  Exec(u"delete from xsdzb where djlx = 4 and wldwid = 'P2'"_s);
  // The row leaves cgdzbst without being deleted, so one view's count has to go down while that of
  // the view for type 2 goes up.
  Exec(u"update cgdzb set djlx = 2 where djlx = 1"_s);
  for (const QString& v : views)
    EXPECT_EQ(Run(ListCountSql(v, QString(), true)), Run(u"select count(*) from "_s + v)) << v.toStdString();
  // Without a condition the documents are not read at all: the counter's changes are summed. A
  // view with no counter row gives a null sum, which coalesce turns into 0.
  EXPECT_EQ(ListCountSql(u"xsdzbst"_s, QString(), true),
            u"select coalesce(sum(d), 0) as jls from DJJS where st = 'XSDZBST'"_s);
  // A condition on a column of the table itself is counted on xsdzb without the view. The type
  // then has to be named, since 5 and 6 lie in the same table.
  EXPECT_EQ(ListCountSql(u"xsdzbst"_s, u" where  (ysh = 1)"_s, true),
            u"select count(*) as jls from xsdzb a where a.djlx = 4 and ((ysh = 1))"_s);
}

// Two documents exist before the counter table does. The upgrade has to count them, otherwise the
// later total would be 1 instead of 2 + 1 = 3.
TEST_F(Counts, ExistingDocumentsAreCountedByTheUpgradeAndTheListUsesTheCounter) {
  AddXsd();
  AddXsd();
  {
    // Without the counter the window falls back to another count and still shows 2. It is
    // destroyed at the end of this block, before the upgrade changes the tables.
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
  // Firebird keeps unquoted names in upper case in its system tables, so the index has to be
  // looked up in capitals.
  EXPECT_EQ(Count(u"select count(*) from rdb$indices where rdb$index_name = 'IDX_XSDZB_DJBH_D'"_s), 1);
  // The change rows are summed into one row per view; the count stays.
  AddXsd();
  // More than one row must be there beforehand, or the compacting would have nothing to prove.
  // Afterwards one row holds the sum 2 + 1 + 1 = 4.
  EXPECT_GT(Count(u"select count(*) from DJJS where st = 'XSDZBST'"_s), 1);
  EXPECT_TRUE(dm->dmCompactListCounts());
  EXPECT_EQ(Count(u"select count(*) from DJJS where st = 'XSDZBST'"_s), 1);
  EXPECT_EQ(Count(w->CountSql()), 4);
}

// The filter reads a partner's or handler's documents through the records' keys; the rows, their
// order and the count are those of the plain statements over the view with the condition shown.
TEST_F(Counts, FilterByNameReadsTheSameRowsAsThePlainStatements) {
  RunUpgrade();
  if (HasFatalFailure()) return;
  // The underscore is a wildcard of LIKE, so the case that searches for "_" depends on it being
  // escaped the same way in the condition and in the key statement.
  Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P3', '甲乙_商行', 1)"_s);
  Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P4', '丙', 1)"_s);
  Exec(u"insert into ygzl(id, ygxm) values ('2', '张三')"_s);
  // Sales (4) with every partner, one without a partner, another handler; returns (5) and income (6)
  // of the same partners share the table and must stay out of the sales list.
  const struct {
    int djlx;
    const char* wldwid;  // null: none
    const char* jsrid;
    const char* ywrq;
    int ysh;
  } docs[] = {{4, "P1", "1", "2024-1-5", 1},   {4, "P1", "2", "2024-2-6", 0}, {4, "P2", "1", "2024-2-7", 1},
              {4, "P3", "2", "2024-3-1", 0},   {4, "P4", "1", "2024-3-2", 1}, {4, nullptr, "2", "2024-3-3", 0},
              {4, "P1", "1", "2023-12-31", 0}, {5, "P1", "1", "2024-2-6", 1}, {6, "P2", "2", "2024-2-7", 0},
              {4, "P2", "2", "2024-3-4", 0},   {4, "P1", "2", "2024-3-5", 1}};
  int n = 0;
  for (const auto& d : docs) {
    ++n;
    // The partner's marker stands without quotes because it receives either a quoted key or the
    // word null. The numbers run N11, N22, N3, N14 and so on, unique but out of step with the keys
    // L1, L2, L3, L4.
    Exec(
        u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, ysh) values ('L%1', 'N%2', %3, "
        "'%4', '1', 10, 0, '%5', %6, %7)"_s.arg(n)
            .arg(n % 3 * 10 + n)  // the number order differs from the insert and date order
            .arg(d.wldwid ? QuotedStr(QString::fromLatin1(d.wldwid)) : u"null"_s, QString::fromLatin1(d.jsrid),
                 QString::fromLatin1(d.ywrq))
            .arg(d.djlx)
            .arg(d.ysh));
  }
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  // Two rows a page make small results span pages: the handler containing 张 has five type 4
  // documents, which gives three pages.
  w->fRecordInAPage = 2;
  const struct {
    const char* block;  // "wldw" or "jsr"
    const char* relation;
    const char* text;
    bool range;  // also 2024-2-1 .. 2024-3-4
    bool audited;  // also "审核状态" "未审核"
  } cases[] = {
      {"wldw", "包含", "甲", false, false},       {"wldw", "包含", "甲", true, false},
      {"wldw", "不包含", "甲", false, false},     {"wldw", "等于", "O'Neil商行", false, false},
      {"wldw", "不等于", "丙", true, false},      {"wldw", "包含", "_", false, false},
      {"wldw", "包含", "无此单位", false, false}, {"wldw", "包含", "", true, true},
      {"jsr", "包含", "张", false, false},        {"jsr", "不等于", "张三", true, true},
  };
  // A check box or radio button is ticked as from the keyboard: the box's centre may lie beyond its text.
  auto tick = [](QAbstractButton* b) {
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Space);
  };
  for (const auto& c : cases) {
    const bool partner = QString::fromLatin1(c.block) == u"wldw"_s;
    const QString trace = QString::fromLatin1(c.block) + u' ' + QString::fromUtf8(c.relation) + u' ' +
                          QString::fromUtf8(c.text);
    SCOPED_TRACE(trace.toStdString());
    // One window serves all the cases, so ticks left by the case before are taken off first.
    // Otherwise their fragments would join the new condition.
    for (QCheckBox* chk : {w->ChkWldw, w->ChkJsr, w->ChkYwrq, w->ChkShZt})
      if (chk->isChecked()) tick(chk);
    tick(partner ? w->ChkWldw : w->ChkJsr);
    (partner ? w->CbbWldwGx : w->CbbJsrGx)->setCurrentText(QString::fromUtf8(c.relation));
    op::Type(partner ? w->EdtWldw : w->EdtJsr, QString::fromUtf8(c.text));
    if (c.range) {
      tick(w->ChkYwrq);
      // Both ends count: the document of 2024-3-4 is in, while those of 2023-12-31, 2024-1-5 and
      // 2024-3-5 fall outside.
      w->DtpQr->setDate(QDate(2024, 2, 1));
      w->DtpZr->setDate(QDate(2024, 3, 4));
    }
    if (c.audited) {
      tick(w->ChkShZt);
      tick(w->RbWsh);
    }
    op::Click(w->btnFilter);
    ASSERT_TRUE(w->FindActive()) << ui.LastText().toStdString();
    // The statements sent name the keys, not the names.
    const auto planned = w->ConditionPlanner(w->ZSt, w->fSqlTiaoJian);
    ASSERT_TRUE(planned);
    // The blank after the name matters: "wldwid in" also begins with wldw, but only a remaining
    // comparison by name contains "wldw ".
    EXPECT_FALSE(planned->contains(partner ? u"wldw "_s : u"jsr "_s)) << planned->toStdString();
    // fSqlTiaoJian keeps the condition with names, so it can be counted over the view as it stands
    // and serves as the yardstick for the planned statement.
    EXPECT_EQ(w->fRecordCount, Count(u"select count(*) as jls from xsdzbst "_s + w->fSqlTiaoJian));
    // Every page, in the order of the plain page statement.
    for (int page = 1; page <= std::max(1, w->fPagesCount); ++page) {
      if (page > 1) op::Click(w->btnNext);
      ASSERT_EQ(w->fCurrentPage, page);
      QStringList shown, plain;
      for (int r = 0; r < w->CdsZb->RecordCount(); ++r)
        shown << w->CdsZb->ValueAt(r, w->CdsZb->FieldByName(u"lsh"_s).Index()).toString();
      const DataPacket p = Q(w->PageSql(page));
      for (const auto& row : p.rows) plain << row.value(p.FieldIndex(u"lsh"_s)).toString();
      EXPECT_EQ(shown, plain) << "page " << page;
    }
  }
}

// A part may be exchanged for keys only where it is joined to the rest by and. Under or and not
// the text must come back exactly as it went in, as it must for an unknown view or a column other
// than wldw and jsr.
TEST(ListKeyParts, OnlyPartsOfAConjunctionAreAnsweredByKeys) {
  const struct {
    const char* view;
    const char* condition;
    const char* planned;  // with P1 and P2 as the keys read for each part
    const char* keySqls;  // joined by "; "
  } cases[] = {
      {"xsdzbst", " where (wldw  like '%甲%' escape '\\') and  (ywrq between '2024-3-1' and '2024-3-5')",
       " where (wldwid in ('P1', 'P2')) and  (ywrq between '2024-3-1' and '2024-3-5')",
       "select id from wldwzl where dwmc like '%甲%' escape '\\'"},
      {"cgthdzbst", " where (wldw  not like '%a''b%' escape '\\') and (jsr  <> 'x')",
       " where (wldwid in ('P1', 'P2')) and (jsrid in ('P1', 'P2'))",
       "select id from wldwzl where dwmc not like '%a''b%' escape '\\'; select id from ygzl where ygxm <> 'x'"},
      {"skdzbst", " where  WLDW = 'jsr like'", " where  wldwid in ('P1', 'P2')",
       "select id from wldwzl where dwmc = 'jsr like'"},
      // No partner in the warehouse lists; or, not and other names are left to the plain statements.
      {"spckdzbst", " where (jsr  = 'x')", " where (jsrid in ('P1', 'P2'))", "select id from ygzl where ygxm = 'x'"},
      {"spckdzbst", " where (wldw  = 'x')", " where (wldw  = 'x')", ""},
      {"xsdzbst", " where (wldw  = 'x') or (ysh = 1)", " where (wldw  = 'x') or (ysh = 1)", ""},
      {"xsdzbst", " where not (wldw  = 'x')", " where not (wldw  = 'x')", ""},
      {"xsdzbst", " where  CYDW = 'x'", " where  CYDW = 'x'", ""},
      {"xsdzbst", " where wldw is null", " where wldw is null", ""},
      {"nosuchst", " where (wldw  = 'x')", " where (wldw  = 'x')", ""},
  };
  for (const auto& c : cases) {
    const QString cond = QString::fromUtf8(c.condition);
    const QList<TListKeyPart> parts = ListKeyParts(QString::fromLatin1(c.view), cond);
    QStringList sqls;
    QList<QStringList> keys;
    for (const TListKeyPart& p : parts) {
      sqls << p.KeySql;
      keys << QStringList{u"P1"_s, u"P2"_s};
    }
    // Joining the statements checks their order along with their text; an empty string means that
    // no part was found.
    EXPECT_EQ(sqls.join(u"; "_s), QString::fromUtf8(c.keySqls)) << c.condition;
    EXPECT_EQ(ListKeyCondition(cond, parts, keys), QString::fromUtf8(c.planned)) << c.condition;
  }
  // No match reads nothing; a key list too long for a statement keeps the name.
  const QString cond = u" where (wldw  = 'x')"_s;
  const auto parts = ListKeyParts(u"xsdzbst"_s, cond);
  // An empty list in brackets is no valid SQL. Comparing with null is not true for any row, so "in
  // (null)" keeps the statement valid and reads nothing.
  EXPECT_EQ(ListKeyCondition(cond, parts, {QStringList{}}), u" where (wldwid in (null))"_s);
  QStringList many;
  for (int i = 0; i < 5000; ++i) many << QString::number(i);
  // Handing back the original text keeps the result right, since the comparison by name needs no
  // key list.
  EXPECT_EQ(ListKeyCondition(cond, parts, {many}), cond);
}

}  // namespace
