// Operators window and rights editor on a real account set.

#include "core/dataset/clientdataset.h"
#include "data/md5.h"
#include "support/dmfixture.h"
#include "support/waits.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/masterdataforms.h"
#include "windows/shell/frmcaozuoyuan.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the operators window and the rights editor against the ygzl table and compares what they
// show with what the table holds. An operator is an employee row with kdl 1, and its qx text holds
// one character per right. Edits write the table at once, while other windows learn of them
// through notices queued in dm->fCmdList. A test therefore calls Broadcast between an edit and a
// check of the list or of CurrentUser. Pick lists and prompts are answered by a scripted modal
// runner and by ui.inputAnswers, so nothing waits for a person.
class CzyTest : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    RegisterMasterDataForms();
    // 王五 starts with kdl 0 and is missing from the list until added; 赵六 starts with kdl 1 and is
    // listed from the beginning.
    Exec(u"insert into ygzl (id, ygxm, kdl) values ('E2', '王五', 0)"_s);
    Exec(u"insert into ygzl (id, ygxm, kdl, mm) values ('E3', '赵六', 1, '')"_s);
  }
  void TearDown() override {
    // The runner is shared beyond this fixture, so one left installed would answer dialogs in
    // later tests.
    SetModalRunner({});
    DmFixture::TearDown();
  }
  // Runs the timer handler by hand until the queue is empty. A tick that took nothing off the
  // queue would keep this loop going for ever.
  void Broadcast() {
    while (dm->fCmdList.CmdCount() > 0) dm->tmr1Timer();
  }
  std::unique_ptr<TFrmCaoZuoYuanGuanLi> Open() {
    auto w = std::make_unique<TFrmCaoZuoYuanGuanLi>();
    // EXPECT is used because ASSERT macros return without a value and do not compile in a function
    // that returns one.
    EXPECT_TRUE(w->LoadList());
    return w;
  }
};

TEST_F(CzyTest, AddAndRemoveOperatorsWithTheirNotices) {
  auto w = Open();
  EXPECT_EQ(w->Names(), (QStringList{u"赵六"_s, u"默认员工"_s}));
  // The pick list chooses 王五.
  SetModalRunner([](QDialog* d) {
    auto* list = qobject_cast<TFrmYuanGonZiLiaoGuanLi*>(d);
    EXPECT_NE(list, nullptr);
    if (!list) return 0;
    EXPECT_TRUE(list->fIsShowModal);
    // This runner starts no event loop, so the timer handler is called by hand before a row is
    // looked up.
    list->tmr1Timer();
    EXPECT_TRUE(list->Cds1->Locate(u"ygxm"_s, u"王五"_s));
    list->SelectRecord();
    return 1;
  });
  w->AddOperator();
  EXPECT_EQ(ui.LastText(), u"添加操作员成功！"_s);
  EXPECT_EQ(Count(u"select kdl from ygzl where id = 'E2'"_s), 1);
  Broadcast();
  EXPECT_TRUE(w->Names().contains(u"王五"_s));
  // The runner is still installed and picks 王五 again, whose kdl is now 1.
  w->AddOperator();
  EXPECT_EQ(ui.LastText(), u"此员工已经是操作员！"_s);

  ASSERT_TRUE(w->SelectName(u"默认员工"_s));
  ui.Clear();
  w->DeleteOperator();
  EXPECT_EQ(ui.LastText(), u"当前登录操作员不能被删除!"_s);
  // Broadcast emptied the queue earlier, so zero shows that neither the refused second add nor the
  // refused deletion queued a notice.
  EXPECT_EQ(dm->fCmdList.CmdCount(), 0);

  ASSERT_TRUE(w->SelectName(u"王五"_s));
  w->DeleteOperator();
  EXPECT_EQ(ui.LastText(), u"操作员删除成功！"_s);
  EXPECT_EQ(Count(u"select kdl from ygzl where id = 'E2'"_s), 0);
  Broadcast();
  EXPECT_FALSE(w->Names().contains(u"王五"_s));
}

TEST_F(CzyTest, NoticesFromOtherWindowsKeepTheSelection) {
  auto w = Open();
  ASSERT_TRUE(w->SelectName(u"赵六"_s));
  TCommandInfo added;
  added.MessageID = Cmd::OperatorAdded;
  added.Par1 = u"王五"_s;
  // A handle other than the window's own makes the notice count as coming from elsewhere.
  added.CtrlFormHandle = w->Handle() + 1;
  w->ExecuteCmd(added);
  EXPECT_TRUE(w->Names().contains(u"王五"_s));
  EXPECT_EQ(w->SelectedName(), u"赵六"_s);
  w->ExecuteCmd(added);  // a name already listed is not added twice
  EXPECT_EQ(w->Names().count(u"王五"_s), 1);

  TCommandInfo removed = added;
  removed.MessageID = Cmd::OperatorRemoved;
  w->ExecuteCmd(removed);
  EXPECT_FALSE(w->Names().contains(u"王五"_s));
  EXPECT_EQ(w->SelectedName(), u"赵六"_s);
}

TEST_F(CzyTest, PasswordChanges) {
  auto w = Open();
  ASSERT_TRUE(w->SelectName(u"赵六"_s));
  // A plain marker text makes any write by the cancelled prompt visible.
  Exec(u"update ygzl set mm = 'keep' where id = 'E3'"_s);
  ui.inputAnswers = {std::nullopt};  // cancelled
  w->ChangePassword();
  EXPECT_EQ(First(u"select mm from ygzl where id = 'E3'"_s).toString(), u"keep"_s);
  // Another operator's password takes a single answer; the logged-in operator's own takes three:
  // old, new and repeated.
  ui.inputAnswers = {u"abc"_s};
  w->ChangePassword();
  EXPECT_EQ(ui.LastText(), u"密码修改成功!"_s);
  EXPECT_TRUE(VerifyOperatorPassword(First(u"select mm from ygzl where id = 'E3'"_s).toString(), u"abc"_s));
  EXPECT_TRUE(First(u"select mm from ygzl where id = 'E3'"_s).toString().startsWith(u"pbkdf2-sha256$"_s));

  ASSERT_TRUE(w->SelectName(u"默认员工"_s));
  ui.inputAnswers = {u"wrong"_s};
  w->ChangePassword();
  EXPECT_EQ(ui.LastText(), u"旧密码输入错误!"_s);
  ui.inputAnswers = {u""_s, u"n1"_s, u"n2"_s};
  w->ChangePassword();
  EXPECT_EQ(ui.LastText(), u"两次所输入的密码不相同!"_s);
  ui.inputAnswers = {u""_s, u"n1"_s, u"n1"_s};
  w->ChangePassword();
  // The change must reach the session too: CurrentUser.Pass ends up as the very text stored in the
  // table.
  EXPECT_TRUE(VerifyOperatorPassword(CurrentUser.Pass, u"n1"_s));
  EXPECT_EQ(First(u"select mm from ygzl where ygxm = '默认员工'"_s).toString(), CurrentUser.Pass);
}

TEST_F(CzyTest, EveryRightsColumnIsInView) {
  TFrmCaoZuoYuanQuanXianGuanLi r;
  r.CtrlMemberName = u"默认员工"_s;
  r.show();
  ASSERT_TRUE(waits::Settle());  // the rights load
  ASSERT_TRUE(r.isVisible());
  for (int tab = 0; tab < 2; ++tab) {
    SCOPED_TRACE(tab);
    // Columns are fitted only on a laid-out page, so each tab is brought to the front before it is
    // measured.
    r.pgc1->setCurrentIndex(tab);
    QTableWidget* g = tab == 0 ? r.DbGrd1 : r.DbGrd2;
    QHeaderView* h = g->horizontalHeader();
    const int last = g->columnCount() - 1;
    // The columns are fitted once the page is laid out.
    EXPECT_SOON(g->isVisible() && h->sectionViewportPosition(last) + h->sectionSize(last) <= g->viewport()->width());
    for (int c = 0; c <= last; ++c) {
      const QString title = g->horizontalHeaderItem(c)->text();
      EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(title)) << title.toStdString();
    }
    EXPECT_GE(h->sectionSize(0), g->fontMetrics().horizontalAdvance(g->item(1, 0)->text())) << tab;
  }
  EXPECT_EQ(r.DbGrd1->horizontalHeaderItem(6)->text(), u"打印"_s);
}

TEST_F(CzyTest, RightsPositionsOfTheGrids) {
  TFrmCaoZuoYuanQuanXianGuanLi r;
  EXPECT_EQ(r.DbGrd1->rowCount(), 12);
  EXPECT_EQ(r.DbGrd2->rowCount(), 3);
  EXPECT_EQ(r.DbGrd1->item(1, 0)->text(), u"销售出库单"_s);
  struct Case {
    QTableWidget* grid;
    int row, col, pos;
  };
  // Cells run row by row, six rights to a row. Grid 1 gives 10 + (row - 1) * 6 + (col - 1), so row
  // 12, column 6 is 10 + 66 + 5 = 81; grid 2 starts at 82, so row 2, column 3 is 90.
  const Case cases[] = {
      {r.DbGrd1, 1, 1, 10}, {r.DbGrd1, 1, 6, 15}, {r.DbGrd1, 2, 1, 16}, {r.DbGrd1, 12, 6, 81},
      {r.DbGrd2, 1, 1, 82}, {r.DbGrd2, 2, 3, 90}, {r.DbGrd2, 3, 6, 99},
  };
  for (const Case& c : cases) {
    r.ShowQx(QString());
    // The check boxes also feed BuildQx, so they are cleared to leave the chosen cell as the only
    // source of a 1.
    for (auto& [p, chk] : r.Checks) chk->setChecked(false);
    c.grid->item(c.row - 1, c.col)->setCheckState(Qt::Checked);
    const QString qx = r.BuildQx();
    EXPECT_EQ(qx.size(), 115);
    // Positions count from 1 and string indexes from 0, hence the minus one.
    EXPECT_EQ(qx.indexOf(u'1'), c.pos - 1) << c.pos;
    EXPECT_EQ(qx.count(u'1'), 1);
    QString q(115, u'0');
    q[c.pos - 1] = u'1';
    r.ShowQx(q);
    EXPECT_EQ(c.grid->item(c.row - 1, c.col)->checkState(), Qt::Checked) << c.pos;
  }
  // Check boxes.
  QString q(115, u'0');
  q[4 - 1] = u'1';
  q[114 - 1] = u'1';
  r.ShowQx(q);
  EXPECT_TRUE(r.chkCaoZuoYuanGuanLi->isChecked());
  EXPECT_FALSE(r.ChkXiTonSeZhi->isChecked());
  EXPECT_EQ(r.BuildQx(), q);
}

TEST_F(CzyTest, RightsRoundTripAndNotice) {
  // A stored text longer than 115 characters: its first 115, saved back as exactly 115.
  QString stored;
  for (int i = 0; i < 130; ++i) stored += (i % 3 == 0) ? u'1' : u'0';
  Exec(u"update ygzl set qx = '"_s + stored + u"' where id = 'E3'"_s);
  TFrmCaoZuoYuanQuanXianGuanLi r;
  r.CtrlMemberName = u"赵六"_s;
  ASSERT_TRUE(r.LoadQx());
  r.Save();
  EXPECT_EQ(ui.LastText(), u"权限修改成功！"_s);
  QString expected = stored.left(115);
  // Saving clears these positions. The pattern puts a 1 at positions 1 and 115 (i = 0 and i =
  // 114), so those two really change; position 2 was 0 already.
  for (int p : {1, 2, 115}) expected[p - 1] = u'0';
  const QString saved = First(u"select qx from ygzl where id = 'E3'"_s).toString();
  EXPECT_EQ(saved, expected);

  // The own rights keep the operators right; the notice reaches CurrentUser.
  Exec(u"update ygzl set qx = '"_s + QString(115, u'1') + u"' where ygxm = '默认员工'"_s);
  TFrmCaoZuoYuanQuanXianGuanLi self;
  self.CtrlMemberName = CurrentUser.Name;
  ASSERT_TRUE(self.LoadQx());
  self.chkCaoZuoYuanGuanLi->setChecked(false);
  TFrmCaoZuoYuanQuanXianGuanLi::SetAllChecked(self.DbGrd1, false);
  self.Save();
  Broadcast();
  EXPECT_EQ(CurrentUser.QuanXian.size(), 115);
  EXPECT_TRUE(CurrentUser.GetQuanXian(4));
  // Position 16 is row 2, column 1 of the cleared first grid; position 84 lies in the second grid
  // and keeps its 1.
  EXPECT_FALSE(CurrentUser.GetQuanXian(16));
  EXPECT_TRUE(CurrentUser.GetQuanXian(84));

  TFrmCaoZuoYuanQuanXianGuanLi none;
  none.CtrlMemberName = u"无此人"_s;
  EXPECT_FALSE(none.LoadQx());
  EXPECT_EQ(ui.LastText(), u"此操作员不存在！"_s);
}

TEST_F(CzyTest, MenuItemsAreRegistered) {
  for (const QString& name : {u"TFrmSangPinZiLiaoGuanLi"_s, u"TFrmWangLaiDanWeiGuanLi"_s, u"TFrmYuanGonZiLiaoGuanLi"_s})
    EXPECT_TRUE(FormRegistry::IsRegistered(name)) << name.toStdString();
}

}  // namespace
