// The master-data lists on a real account set: query texts, paging, categories, record delete,
// find and change notices.

#include "core/dataset/clientdataset.h"
#include "core/foundation/inifile.h"
#include "data/quanxian.h"
#include "support/mdfixture.h"
#include "widgets/foundation/listhelpers.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Runs the master-data list windows without showing them and checks the queries they build, their
// page figures, their messages and the rows left in the database. Tests insert rows by SQL, open a
// list with Open() and call its commands directly, with answers for the prompts queued in ui
// beforehand. A list changes in two ways: a command reloads it by query, or a notice alters what
// is loaded. Notices arrive through Broadcast() or are handed to ExecuteCmd(), so a tree or row
// count is checked after that step.
class ListTest : public MdFixture {
 protected:
  // Ids are G, the category key and a four-digit index, so AddGoods(2, "A") makes GA0000 and
  // GA0001. Batches for different categories do not clash, but a second batch for the same
  // category would repeat its ids. An empty key is stored as null.
  void AddGoods(int n, const QString& lbbh = QString()) {
    for (int i = 0; i < n; ++i) {
      const QString id = u"G%1%2"_s.arg(lbbh).arg(i, 4, 10, QChar(u'0'));
      Exec(u"insert into spzl (id, spmc, xhgg, lbbh) values ('%1', '商品%2', 'x', %3)"_s.arg(id).arg(i).arg(
          lbbh.isEmpty() ? u"null"_s : QuotedStr(lbbh)));
    }
  }
  // The depth is written as given, so the caller must pass the parent's depth plus one; an empty
  // parent is stored as null and makes a top-level category.
  void AddCategory(const QString& key, const QString& name, const QString& parent, int depth,
                   const QString& table = u"spfl"_s) {
    Exec(u"insert into %1 (lbbh, lbmc, flbh, cc) values ('%2', '%3', %4, %5)"_s
             .arg(table, key, name, parent.isEmpty() ? u"null"_s : QuotedStr(parent))
             .arg(depth));
  }
  // The modal flag is set before ChuShiZhi(), and the direct tmr1Timer() call does the first load
  // that the timer would otherwise start.
  template <typename T>
  std::unique_ptr<T> Open(bool modal = false) {
    auto w = std::make_unique<T>();
    w->fIsShowModal = modal;
    w->ChuShiZhi();
    w->tmr1Timer();
    EXPECT_TRUE(w->Loaded());
    return w;
  }
};

TEST_F(ListTest, PagesCountAndStatusLine) {
  // With 50 records a page this gives pages of 50, 50 and 20.
  AddGoods(120);
  auto w = Open<TFrmSangPinZiLiaoGuanLi>();
  EXPECT_EQ(w->fRecordCount, 120);
  EXPECT_EQ(w->fPagesCount, 3);
  EXPECT_EQ(w->Cds1->RecordCount(), 50);
  EXPECT_EQ(w->StatusText(), u"共120条. 50条/页.共3页第1页.当前页：50"_s);
  // Page 3 starts at (3 - 1) * 50 + 1 = 101; the upper bound stays 150 although there are only 120
  // rows.
  EXPECT_TRUE(w->PageSql(3).endsWith(u" order by SPMC DESC rows 101 to 150"_s)) << w->PageSql(3).toStdString();
  w->LastPage();
  EXPECT_EQ(w->fCurrentPage, 3);
  EXPECT_EQ(w->Cds1->RecordCount(), 20);
  w->NextPage();  // already on the last page
  EXPECT_EQ(w->fCurrentPage, 3);
  // One answer for each GotoPage() call: 9 lies beyond the three pages, 2 is accepted.
  ui.inputAnswers = {u"9"_s, u"2"_s};
  w->GotoPage();
  EXPECT_EQ(ui.LastText(), u"输入的值应该为1到总页数之间!"_s);
  w->GotoPage();
  EXPECT_EQ(w->fCurrentPage, 2);
  ui.inputAnswers = {u"0"_s, u"100"_s};
  w->ChangePageSize();
  EXPECT_EQ(ui.LastText(), u"输入的值应该为大于0的整数!"_s);
  // 120 rows at 100 a page make two pages. The 100 rows loaded show that the list went back from
  // page 2 to page 1, since page 2 would hold 20.
  w->ChangePageSize();
  EXPECT_EQ(w->fPagesCount, 2);
  EXPECT_EQ(w->Cds1->RecordCount(), 100);
}

TEST_F(ListTest, NoticesKeepThePageCountOfTheStatusLine) {
  // Exactly one full page, so a single added row tips the count to two pages.
  AddGoods(50);
  auto w = Open<TFrmSangPinZiLiaoGuanLi>();
  EXPECT_EQ(w->fPagesCount, 1);
  Exec(u"insert into spzl (id, spmc, xhgg) values ('NEW1', '新商品', 'x')"_s);
  QStringList rows;
  // The notice carries the row itself, so it is read with the list's own columns plus the id.
  ASSERT_TRUE(Dm1->dmGetSj2({w->Lbzd.GetSql() + u",id from "_s + w->ZlSt + u" where id = 'NEW1'"_s}, rows, kQxWuXu));
  TCommandInfo added;
  added.MessageID = Cmd::RecordAdded;
  added.Par1 = w->ZlSt;
  added.NeiRon = rows;
  w->ExecuteCmd(added);
  // The new row joins the loaded page even though that page is full, hence 51 rows on a page of
  // 50.
  EXPECT_EQ(w->StatusText(), u"共51条. 50条/页.共2页第1页.当前页：51"_s);
  TCommandInfo deleted;
  deleted.MessageID = Cmd::RecordDeleted;
  deleted.Par1 = w->ZlSt;
  deleted.Par2 = u"NEW1"_s;
  // NEW1 is still in the table; the list goes by the id in Par2 and does not count the rows again.
  w->ExecuteCmd(deleted);
  EXPECT_EQ(w->StatusText(), u"共50条. 50条/页.共1页第1页.当前页：50"_s);
}

TEST_F(ListTest, PageSizeBelowOneFromIniGivesFifty) {
  for (const QString& value : {u"0"_s, u"-3"_s}) {
    // Written before Open(), because the list takes its page size from the ini file while opening.
    IniWriteString(u"fRecordInAPage"_s, u"SpzlGlSname"_s, value, ZtInfo.IniFile);
    auto w = Open<TFrmSangPinZiLiaoGuanLi>();
    EXPECT_EQ(w->fRecordInAPage, 50);
  }
}

TEST_F(ListTest, CategoryChoiceBuildsTheQuery) {
  AddCategory(u"A"_s, u"五金"_s, {}, 1);
  AddCategory(u"A1"_s, u"工具"_s, u"A"_s, 2);
  AddGoods(2, u"A"_s);
  AddGoods(3, u"A1"_s);
  AddGoods(1);
  auto w = Open<TFrmSangPinZiLiaoGuanLi>();
  const QString sel = w->Lbzd.GetSql() + u" from spzl"_s;
  // At the root there is no where clause, so the one record without a category is counted too: 2 +
  // 3 + 1 = 6.
  EXPECT_EQ(w->fCdsDbgrd1Sql, sel);
  EXPECT_EQ(w->fRecordCount, 6);

  struct Case {
    QString key;
    bool sub;
    QString where;
    int count;
  };
  // With sub-categories, A finds its own 2 records and the 3 of A1. The keys below come first and
  // the chosen key last; the empty key stands for the root.
  const Case cases[] = {
      {u"A"_s, true, u" where lbbh in ('A1','A')"_s, 5}, {u"A"_s, false, u" where lbbh = 'A'"_s, 2},
      {u"A1"_s, true, u" where lbbh in ('A1')"_s, 3},  // a leaf: the same rows with or without
      {u"A1"_s, false, u" where lbbh = 'A1'"_s, 3},      {QString(), true, QString(), 6},
  };
  for (const Case& c : cases) {
    w->ChkZiFenLei->setChecked(c.sub);
    w->SelectNode(w->NodeOfKey(c.key));
    EXPECT_EQ(w->fCdsDbgrd1Sql, sel + c.where) << c.key.toStdString();
    EXPECT_EQ(w->fCdsDbGrd1CountSql, u"select count(*) as jls from spzl"_s + c.where);
    EXPECT_EQ(w->fRecordCount, c.count) << c.key.toStdString();
  }
}

TEST_F(ListTest, CategoryAddRenameDeleteAndTheirMessages) {
  auto w = Open<TFrmSangPinZiLiaoGuanLi>();
  w->SelectNode(w->RootNode());
  w->AddFenLei(false);
  EXPECT_EQ(ui.LastText(), u"此为系统分类，不可添加同级分类！"_s);

  ui.inputAnswers = {u"五金"_s};
  w->AddFenLei(true);
  EXPECT_EQ(ui.LastText(), u"分类添加成功！"_s);
  // The tree gets its new node from the notice, so the node is looked up only after this.
  Broadcast();
  QTreeWidgetItem* node = w->RootNode()->child(0);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(0), u"五金"_s);

  // The same name beside it, at the top level and below a parent.
  w->SelectNode(node);
  clock.AdvanceMs(1);
  ui.inputAnswers = {u"五金"_s};
  w->AddFenLei(false);
  EXPECT_EQ(ui.LastText(), u"本级分类已存在相同的类别名称！"_s);
  clock.AdvanceMs(1);
  ui.inputAnswers = {u"工具"_s};
  w->AddFenLei(true);
  Broadcast();
  clock.AdvanceMs(1);
  ui.inputAnswers = {u"工具"_s};
  // The selection is still on 五金; had it moved to the new 工具, the second one would become its
  // child and not a duplicate.
  w->AddFenLei(true);
  EXPECT_EQ(ui.LastText(), u"同级分类下已存在相同的类别名称！"_s);
  EXPECT_EQ(Count(u"select count(*) from spfl"_s), 2);

  // Renaming to its own name sends nothing.
  ui.inputAnswers = {u"五金"_s};
  ui.Clear();
  w->RenameFenLei();
  // The prompt for the name is the only thing shown, with neither a success nor an error message
  // after it.
  EXPECT_TRUE(ui.shown.size() == 1 && ui.shown[0].kind == u"input"_s);
  EXPECT_EQ(dm->fCmdList.CmdCount(), 0);
  ui.inputAnswers = {u"五金交电"_s};
  w->RenameFenLei();
  EXPECT_EQ(ui.LastText(), u"分类修改成功！"_s);
  Broadcast();
  // The node pointer taken earlier is still valid, as a rename changes the node in place.
  EXPECT_EQ(node->text(0), u"五金交电"_s);

  // Deleting takes the sub-categories and their records with it.
  const QString key = NodeData(node)->ID;
  const QString childKey = NodeData(node->child(0))->ID;
  // The goods sit in the child category only, so their removal shows that the delete reaches below
  // the chosen node.
  AddGoods(2, childKey);
  ui.yesNoAnswers = {kIdYes};
  w->DeleteFenLei();
  EXPECT_EQ(ui.LastText(), u"分类删除成功！"_s);
  EXPECT_EQ(Count(u"select count(*) from spfl"_s), 0);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 0);
  Broadcast();
  EXPECT_EQ(w->NodeOfKey(key), nullptr);
  EXPECT_EQ(w->RootNode()->childCount(), 0);
}

TEST_F(ListTest, CategoryRightsOfTheDataModule) {
  AddCategory(u"A"_s, u"五金"_s, {}, 1);
  auto w = Open<TFrmSangPinZiLiaoGuanLi>();
  // Modify right without add right: the statement goes under the add position and is refused.
  QString q(115, u'0');
  // Right positions count from 1 and string indexes from 0, so position 83 is index 82.
  q[83 - 1] = u'1';
  CurrentUser.QuanXian = q;
  // The same rights go into the employee table, so that the database agrees with CurrentUser.
  Exec(u"update ygzl set qx = '"_s + q + u"'"_s);
  w->SelectNode(w->NodeOfKey(u"A"_s));
  ui.inputAnswers = {u"新名"_s};
  w->RenameFenLei();
  EXPECT_TRUE(ui.LastText().startsWith(u"修改分类失败！"_s)) << ui.LastText().toStdString();
  EXPECT_TRUE(ui.LastText().contains(QuanXianCaption(82))) << ui.LastText().toStdString();
  EXPECT_EQ(First(u"select lbmc from spfl"_s).toString(), u"五金"_s);
}

TEST_F(ListTest, DeleteRecordMessages) {
  // An operator employee, a partner used by a document, a free record.
  Exec(u"insert into wldwzl (id, dwmc) values ('W1', '甲公司')"_s);
  Exec(u"insert into wldwzl (id, dwmc) values ('W2', '乙公司')"_s);
  // This document refers to W1, which is what blocks its deletion further down.
  Exec(u"insert into xsdzb (lsh, wldwid) values ('L1', 'W1')"_s);
  {
    auto w = Open<TFrmYuanGonZiLiaoGuanLi>();
    // DeleteRecord() acts on the dataset's current record, so each case first moves there.
    ASSERT_TRUE(w->Cds1->Locate(u"ygxm"_s, u"默认员工"_s));
    ui.yesNoAnswers = {kIdYes};
    w->DeleteRecord();
    EXPECT_EQ(ui.LastText(), u"此员工为操作员类型，不能被删除，如果需要删除，请先从操作员管理中删除该员工！"_s);
  }
  auto w = Open<TFrmWangLaiDanWeiGuanLi>();
  ASSERT_TRUE(w->Cds1->Locate(u"id"_s, u"W1"_s));
  // Assigning the list replaces it, so an answer left unused by one case cannot leak into the
  // next.
  ui.yesNoAnswers = {kIdYes};
  w->DeleteRecord();
  EXPECT_EQ(ui.LastText(), u"此条记录已在使用中，如需删除，请先删除所有和本记录相关的单据！"_s);
  ASSERT_TRUE(w->Cds1->Locate(u"id"_s, u"W2"_s));
  ui.yesNoAnswers = {kIdYes};
  w->DeleteRecord();
  EXPECT_EQ(ui.LastText(), u"删除成功！"_s);
  EXPECT_EQ(Count(u"select count(*) from wldwzl"_s), 1);
  Broadcast();
  EXPECT_EQ(w->Cds1->RecordCount(), 1);
  EXPECT_EQ(w->fRecordCount, 1);

  CurrentUser.QuanXian = QString(115, u'0');
  w->DeleteRecord();
  EXPECT_EQ(ui.LastText(), u"当前用户没有“往来单位删除”权限！"_s);
}

TEST_F(ListTest, FindWithQuoteAndNumbers) {
  Exec(u"insert into spzl (id, spmc, xhgg, jj) values ('1', 'O''Brien 扳手', 'a', 3.5)"_s);
  Exec(u"insert into spzl (id, spmc, xhgg, jj) values ('2', '螺丝刀', 'b', 12)"_s);
  auto w = Open<TFrmSangPinZiLiaoGuanLi>();
  w->Cbb1->setCurrentIndex(w->Cbb1->findText(u"商品名称"_s));
  w->Cbb2->setCurrentIndex(w->Cbb2->findText(u"包含"_s));
  w->Edt1->setText(u"O'B"_s);
  // The apostrophe is doubled for SQL, and the escape clause lets a typed wildcard be searched as
  // plain text.
  EXPECT_EQ(*w->FindCondition(), u"SPMC like '%O''B%' escape '\\'"_s);
  w->DoFind();
  EXPECT_EQ(w->fRecordCount, 1);
  w->Edt1->setText(u"%"_s);  // matched literally: no name holds it
  w->DoFind();
  EXPECT_EQ(w->fRecordCount, 0);
  w->Edt1->setText(u"O'B"_s);
  w->DoFind();
  ASSERT_NE(w->FindResultNode(), nullptr);
  EXPECT_EQ(w->FindResultNode()->text(0), u"(查找结果)"_s);
  w->SelectNode(w->FindResultNode());
  ui.Clear();
  w->AddFenLei(true);
  EXPECT_EQ(ui.LastText(), u"此为查找结果，不可添加下级分类！"_s);

  w->Cbb1->setCurrentIndex(w->Cbb1->findText(u"进价"_s));
  w->Cbb2->setCurrentIndex(w->Cbb2->findText(u">"_s));
  // Digits followed by other text, exponent notation and an empty field are all refused for a
  // number column.
  for (const QString& bad : {u"1;delete from spzl"_s, u"3e2"_s, u""_s}) {
    w->Edt1->setText(bad);
    EXPECT_FALSE(w->FindCondition().has_value());
    EXPECT_EQ(ui.LastText(), u"请输入正确的“数字”"_s);
  }
  w->Edt1->setText(u" 10.50 "_s);
  // Blanks and the trailing zero are gone, so the condition is written from the parsed number and
  // not from the typed text.
  EXPECT_EQ(*w->FindCondition(), u"JJ > 10.5"_s);
  w->DoFind();
  EXPECT_EQ(w->fRecordCount, 1);
  // Closing the find removes the result node and brings back both records.
  w->CloseFind();
  EXPECT_EQ(w->FindResultNode(), nullptr);
  EXPECT_EQ(w->fRecordCount, 2);
}

TEST_F(ListTest, PickModeSelectsTheCurrentRecord) {
  auto w = Open<TFrmYuanGonZiLiaoGuanLi>(true);
  EXPECT_EQ(w->sName, u"YgzlXzSname"_s);
  w->SelectRecord();
  EXPECT_TRUE(w->HadSelect);
  EXPECT_EQ(w->CurrentValue(u"ygxm"_s).toString(), u"默认员工"_s);
}

}  // namespace
