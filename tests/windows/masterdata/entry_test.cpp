// Entry windows of goods, partners and employees in the add, copy and modify modes.

#include "core/dataset/clientdataset.h"
#include "data/quanxian.h"
#include "support/mdfixture.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/jibenziliaoxinxi.h"
#include "windows/masterdata/masterdataforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Opens the entry windows and the category picker against a test database, fills their fields,
// calls Save() and compares messages, window state and stored rows. Open() carries mode, record id
// and category into a window before it loads; Save() then writes the row and queues a notice in
// dm->fCmdList. The tests share the fixture's state: ui holds messages shown and answers queued,
// clock feeds the ids, and CurrentUser holds the operator's rights. Answers and modal handlers
// must be in place before the call that asks for them, and a list sees a saved row only after
// Broadcast().
class EntryTest : public MdFixture {
 protected:
  // ChuShiZhi() runs first, then the mode, id and category are set, and loading comes last because
  // it reads them to choose the title and fill the fields. The path starts as the bare root, so a
  // longer path seen later was worked out from the category.
  template <typename T>
  std::unique_ptr<T> Open(int mode, const QString& id = QString(), const QString& lbbh = QString()) {
    auto w = std::make_unique<T>();
    w->ChuShiZhi();
    w->DanJuXianShiFangShi = mode;
    w->IDValue = id;
    w->CurentLbbh = lbbh;
    w->CurentLbPath = u"(所有)"_s;
    ShowAndLoad(*w);
    // Unchecked so that a successful add closes the window; a test that wants it kept open checks
    // the box again itself.
    w->chkAfterSaveAdd->setChecked(false);
    return w;
  }
};

TEST_F(EntryTest, GoodsAddCopyModify) {
  auto w = Open<TFrmSangPinZiLiaoXinXi>(XsMode::Add);
  EXPECT_EQ(w->windowTitle(), u"商品资料信息 @ 添加"_s);
  // Saving with an empty name is refused and leaves the same window usable, so the test goes on
  // filling it.
  w->Save();
  EXPECT_EQ(ui.LastText(), u"商品名称不能为空！"_s);
  // The outer blanks are trimmed, and the apostrophe must come through the SQL text unchanged.
  w->EdtSpmc->setText(u"  O'Brien 扳手 "_s);
  w->EdtXhgg->setText(u"8''"_s);
  // Stored as 12.35: two places with the half rounded up, where rounding half to even would give
  // 12.34.
  w->EdtJj->setText(u"12.345"_s);
  w->EdtSj->setText(u"1;drop table spzl"_s);  // no number: 0
  w->Save();
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_FALSE(w->isVisible());
  const QString id = w->IDValue;
  // The id is the clock's date and time run together: 2024-03-05 and 10:11:12.345 give 20240305
  // and 101112345.
  EXPECT_EQ(id, u"20240305101112345"_s);
  EXPECT_EQ(First(u"select spmc from spzl where id = '"_s + id + u"'"_s).toString(), u"O'Brien 扳手"_s);
  EXPECT_EQ(Dec(u"select jj from spzl"_s), D("12.35"));
  EXPECT_EQ(Dec(u"select sj from spzl"_s), D("0"));
  EXPECT_FALSE(First(u"select lbbh from spzl"_s).isValid());  // no category: null
  // An ASSERT, because First(c) below needs an entry to read.
  ASSERT_EQ(dm->fCmdList.CmdCount(), 1);
  TCommandInfo c;
  dm->fCmdList.First(c);
  EXPECT_EQ(c.MessageID, Cmd::RecordAdded);
  EXPECT_EQ(c.Par1.toString(), u"spzl"_s);

  // Ids have millisecond resolution, so the clock moves on to keep the copy's id apart from the
  // first one.
  clock.AdvanceMs(5);
  // In copy mode the id passed in names the source record; after Save() IDValue holds the id of
  // the new row instead.
  auto copy = Open<TFrmSangPinZiLiaoXinXi>(XsMode::AddCopy, id);
  EXPECT_EQ(copy->EdtSpmc->text(), u"O'Brien 扳手"_s);
  EXPECT_EQ(copy->EdtJj->text(), u"12.35"_s);
  copy->EdtXhgg->setText(u"10寸"_s);
  copy->Save();
  EXPECT_NE(copy->IDValue, id);
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 2);

  auto mod = Open<TFrmSangPinZiLiaoXinXi>(XsMode::Modify, id);
  EXPECT_EQ(mod->windowTitle(), u"商品资料信息 @ 修改"_s);
  EXPECT_FALSE(mod->chkAfterSaveAdd->isVisible());
  mod->EdtDw->setText(u"把"_s);
  mod->Save();
  EXPECT_EQ(First(u"select dw from spzl where id = '"_s + id + u"'"_s).toString(), u"把"_s);
  // Still two rows: a modify updates in place.
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 2);
}

TEST_F(EntryTest, PartnerWithCategoryAndKeepOpen) {
  // A null flbh puts the category at the top level, and cc is its depth, counted from 1.
  Exec(u"insert into wldwfl (lbbh, lbmc, flbh, cc) values ('K1', '客户', null, 1)"_s);
  auto w = Open<TFrmWangLaiDanWeiXinXi>(XsMode::Add, {}, u"K1"_s);
  w->chkAfterSaveAdd->setChecked(true);
  w->EdtDwmc->setText(u"甲公司"_s);
  w->EdtLxr->setText(u"张三"_s);
  w->Save();
  EXPECT_TRUE(w->isVisible());
  // The window stays open but its fields are emptied, ready for the next partner.
  EXPECT_TRUE(w->EdtDwmc->text().isEmpty());
  EXPECT_TRUE(w->EdtLxr->text().isEmpty());
  EXPECT_EQ(First(u"select lbbh from wldwzl"_s).toString(), u"K1"_s);
  w->close();

  const QString id = First(u"select id from wldwzl"_s).toString();
  auto view = Open<TFrmWangLaiDanWeiXinXi>(XsMode::View, id);
  EXPECT_EQ(view->EdtDwmc->text(), u"甲公司"_s);
  // Open() passed no category here, so 客户 can only come from the key K1 stored with the record.
  EXPECT_EQ(view->EdtLb->text(), u"(所有)\\客户"_s);
  EXPECT_TRUE(view->EdtDwmc->isReadOnly());
  EXPECT_FALSE(view->btnSave->isVisible());

  auto mod = Open<TFrmWangLaiDanWeiXinXi>(XsMode::Modify, id);
  // A key with no row in the category table is refused, and the window stays open for a
  // correction.
  mod->EdtLbbh->setText(u"nope"_s);
  mod->Save();
  EXPECT_EQ(ui.LastText(), u"所属分类不存在！"_s);
  EXPECT_TRUE(mod->isVisible());
}

TEST_F(EntryTest, PartnerAndEmployeeCopyAndModify) {
  Exec(u"insert into wldwzl (id, dwmc, lxr) values ('W1', '甲公司', '张三')"_s);
  auto copy = Open<TFrmWangLaiDanWeiXinXi>(XsMode::AddCopy, u"W1"_s);
  EXPECT_EQ(copy->windowTitle(), u"往来单位信息 @ 添加"_s);
  EXPECT_EQ(copy->EdtLxr->text(), u"张三"_s);
  copy->EdtDwmc->setText(u"乙公司"_s);
  copy->Save();
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_NE(copy->IDValue, u"W1"_s);
  // The contact was not typed into the copy; it came over from W1.
  EXPECT_EQ(First(u"select lxr from wldwzl where id = '"_s + copy->IDValue + u"'"_s).toString(), u"张三"_s);

  auto mod = Open<TFrmWangLaiDanWeiXinXi>(XsMode::Modify, u"W1"_s);
  mod->EdtLxdz->setText(u"O'Hara 路 1 号"_s);
  mod->Save();
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_EQ(First(u"select lxdz from wldwzl where id = 'W1'"_s).toString(), u"O'Hara 路 1 号"_s);
  EXPECT_EQ(Count(u"select count(*) from wldwzl"_s), 2);

  Exec(u"insert into ygzl (id, ygxm, xb, sjhm) values ('E2', '王五', '女', '139')"_s);
  clock.AdvanceMs(5);
  auto ecopy = Open<TFrmYuanGonZiLiaoXinXi>(XsMode::AddCopy, u"E2"_s);
  EXPECT_EQ(ecopy->CbbXb->currentText(), u"女"_s);
  ecopy->EdtYgxm->setText(u"王六"_s);
  ecopy->Save();
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_NE(ecopy->IDValue, u"E2"_s);
  EXPECT_EQ(First(u"select sjhm from ygzl where ygxm = '王六'"_s).toString(), u"139"_s);
  EXPECT_EQ(First(u"select ygxm from ygzl where id = 'E2'"_s).toString(), u"王五"_s);
}

TEST_F(EntryTest, SavedRecordWhoseReReadFailedCountsAsSaved) {
  auto w = Open<TFrmSangPinZiLiaoXinXi>(XsMode::Add);
  // The row still lands in spzl, so ZlSt matters for the re-read but not for the insert.
  w->ZlSt = u"no_such_view"_s;  // the re-read after the commit fails
  w->EdtSpmc->setText(u"扳手"_s);
  w->Save();
  EXPECT_EQ(Count(u"select count(*) from spzl"_s), 1);
  EXPECT_TRUE(ui.Texts(u"info"_s).contains(u"命令执行成功，但数据同步发生错误，不影响正常使用。"_s));
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_FALSE(w->isVisible());  // not left open to be inserted again
}

TEST_F(EntryTest, CategoryPickerChoosesAndAddsCategories) {
  Exec(u"insert into spfl (lbbh, lbmc, flbh, cc) values ('A', '五金', null, 1)"_s);
  Exec(u"insert into spfl (lbbh, lbmc, flbh, cc) values ('A1', 'O''K 工具', 'A', 2)"_s);
  // A2 lies below A1, not beside it, so the three rows form one chain of depth 3.
  Exec(u"insert into spfl (lbbh, lbmc, flbh, cc) values ('A2', '扳手', 'A1', 3)"_s);
  TfrmFenLeiXuanZe w;
  w.FlTb = u"spfl"_s;
  w.SelectedFenLei = u"A"_s;
  w.FlTjQx = TZlQx::Of(QxPos::SangPin).FlTjQx;
  // The tree is loaded by a direct call without showing the dialog, and the label keeps its last
  // progress text. Its count of 3 leaves out the root.
  ASSERT_TRUE(w.LoadTree());
  ASSERT_NE(w.TreeView1->currentItem(), nullptr);
  EXPECT_EQ(w.TreeView1->currentItem()->text(0), u"五金"_s);
  EXPECT_EQ(w.lblProgress->text(), u"正在取得分类树，已到到（3）个分类。"_s);

  // Below the chosen node first, then the node itself.
  w.SelectCurrent();
  EXPECT_TRUE(w.HadSelected);
  // The keys come quoted and separated by commas, the form an SQL "in (...)" list takes.
  EXPECT_EQ(w.ChildFenLeiJi, u"'A1','A2','A'"_s);
  EXPECT_EQ(w.SelectedPath, u"(所有)\\五金"_s);

  w.TreeView1->setCurrentItem(w.RootNode());
  w.AddFenLei(false);
  EXPECT_EQ(ui.LastText(), u"此为系统分类，不可添加同级分类！"_s);
  // A child of 'O'K 工具' at depth 3, then the same name again beside it.
  w.TreeView1->setCurrentItem(w.RootNode()->child(0)->child(0));
  ui.inputAnswers = {u"钳子"_s};
  w.AddFenLei(true);
  EXPECT_EQ(ui.LastText(), u"分类添加成功！"_s);
  EXPECT_EQ(First(u"select flbh from spfl where lbmc = '钳子'"_s).toString(), u"A1"_s);
  // The depth is the parent's plus one: A1 has 2, so the new category gets 3.
  EXPECT_EQ(First(u"select cc from spfl where lbmc = '钳子'"_s).toInt(), 3);
  // The new node becomes current, which is why AddFenLei(false) below tries the same name beside
  // it.
  EXPECT_EQ(w.TreeView1->currentItem()->text(0), u"钳子"_s);
  clock.AdvanceMs(1);
  ui.inputAnswers = {u"钳子"_s};
  w.AddFenLei(false);
  EXPECT_EQ(ui.LastText(), u"本级分类已存在相同的类别名称！"_s);
  EXPECT_EQ(Count(u"select count(*) from spfl"_s), 4);
}

TEST_F(EntryTest, RecordMissingAndBadMode) {
  auto w = Open<TFrmWangLaiDanWeiXinXi>(XsMode::Modify, u"none"_s);
  EXPECT_EQ(ui.LastText(), u"此记录在数据库中不存在！"_s);
  // The window does not have to be closed at once, so the check waits for it.
  EXPECT_SOON(!w->isVisible());
  auto bad = Open<TFrmWangLaiDanWeiXinXi>(7);
  EXPECT_EQ(ui.LastText(), u"载入参数选项错误！"_s);
}

TEST_F(EntryTest, EmployeeAddAndRenameOfTheLoggedInOperator) {
  auto w = Open<TFrmYuanGonZiLiaoXinXi>(XsMode::Add);
  w->EdtYgxm->setText(u"李四"_s);
  w->CbbXb->setCurrentIndex(1);
  w->DtpCsrq->setDate(QDate(1990, 7, 8));
  w->Save();
  EXPECT_EQ(First(u"select xb from ygzl where ygxm = '李四'"_s).toString(), u"女"_s);
  EXPECT_EQ(First(u"select csrq from ygzl where ygxm = '李四'"_s).toDate(), QDate(1990, 7, 8));

  const QString me = CurrentUser.ID;
  auto mod = Open<TFrmYuanGonZiLiaoXinXi>(XsMode::Modify, me);
  EXPECT_EQ(mod->EdtYgxm->text(), u"默认员工"_s);
  mod->EdtYgxm->setText(u"老板"_s);
  mod->Save();
  // Saving the operator's own employee record also changes the name held in memory.
  EXPECT_EQ(CurrentUser.Name, u"老板"_s);
  EXPECT_EQ(First(u"select ygxm from ygzl where id = '"_s + me + u"'"_s).toString(), u"老板"_s);

  // A duplicate name.
  clock.AdvanceMs(3);
  auto dup = Open<TFrmYuanGonZiLiaoXinXi>(XsMode::Add);
  dup->EdtYgxm->setText(u"李四"_s);
  dup->Save();
  EXPECT_EQ(ui.LastText(), u"数据库中已存在相同记录！"_s);
}

TEST_F(EntryTest, ListOpensEntryWithTheSelectedCategory) {
  RegisterMasterDataForms();
  Exec(u"insert into spfl (lbbh, lbmc, flbh, cc) values ('A', '五金', null, 1)"_s);
  TFrmSangPinZiLiaoGuanLi list;
  list.ChuShiZhi();
  // Called directly so that the list loads without waiting for its timer.
  list.tmr1Timer();
  list.SelectNode(list.NodeOfKey(u"A"_s));
  QString seenPath, seenKey;
  int seenMode = 0;
  // Set before AddRecord(), which runs the window modally and returns only when it is closed.
  AnswerModals([&](QDialog* d) {
    auto* e = qobject_cast<TFrmSangPinZiLiaoXinXi*>(d);
    ASSERT_NE(e, nullptr);
    seenPath = e->EdtLb->text();
    seenKey = e->EdtLbbh->text();
    seenMode = e->DanJuXianShiFangShi;
    // Left checked, the window would stay open after the save and AddRecord() would not return.
    e->chkAfterSaveAdd->setChecked(false);
    e->EdtSpmc->setText(u"锤子"_s);
    e->Save();
  });
  list.AddRecord();
  EXPECT_EQ(seenMode, XsMode::Add);
  EXPECT_EQ(seenPath, u"(所有)\\五金"_s);
  EXPECT_EQ(seenKey, u"A"_s);
  Broadcast();
  EXPECT_EQ(list.Cds1->RecordCount(), 1);
  EXPECT_EQ(list.fRecordCount, 1);

  AnswerModals([&](QDialog* d) {
    auto* e = qobject_cast<TFrmSangPinZiLiaoXinXi*>(d);
    e->EdtSpmc->setText(u"大锤"_s);
    e->Save();
  });
  list.ModifyRecord();
  Broadcast();
  EXPECT_EQ(list.CurrentValue(u"spmc"_s).toString(), u"大锤"_s);

  // Every one of the 115 right positions is set to 0 while the list is open, so the right is
  // checked when the command runs.
  CurrentUser.QuanXian = QString(115, u'0');
  list.AddRecord();
  EXPECT_EQ(ui.LastText(), u"当前用户没有“商品资料添加”权限！"_s);
}

}  // namespace
