// Shell commands on a real account set: structure upgrade, settings, password, clear-all, numbering.

#include "core/dataset/datapacket.h"
#include "core/foundation/inifile.h"
#include "data/bianhao.h"
#include "shelltestutil.h"
#include "support/dmfixture.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "windows/shell/frmbianhaobuize.h"
#include "windows/shell/frmtuxincandan.h"
#include "windows/shell/frmxitonsezhi.h"
#include "windows/shell/frmzucuangkou.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the main window and its dialogs against a test database and judges each command by the
// rows it stores, the global settings it fills and the messages it shows the operator. The fixture
// logs in the default operator before each test, so commands that check rights find that
// operator's row. Answers to prompts are put into ui before the command runs, because the command
// blocks on them. A saved settings dialog also queues a notice in dm->fCmdList; tests that need
// its effect call dm->tmr1Timer() by hand until the queue is empty.
class ShellDataTest : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked for
    // here before dm is used.
    if (HasFatalFailure()) return;
    win = std::make_unique<TFrmZuCuangKou>();  // creates an empty CurrentUser, as at start-up
    win->fAutoStart = false;
    QString err;
    // The login must follow the construction of the window. In the other order the empty
    // CurrentUser would replace the operator who has just logged in.
    ASSERT_TRUE(dm->dmDenLuYanZen(u"默认员工"_s, QString(), err)) << err.toStdString();
  }
  void TearDown() override {
    // Some tests leave this flag true. It is cleared first so that destroying the window does not
    // depend on a confirmation, and the window goes before the base fixture takes down dm.
    NeedCloseConfirm = false;
    win.reset();
    DmFixture::TearDown();
  }
  // Firebird keeps unquoted identifiers in upper case in its system tables, so both names are
  // raised before the comparison: "spzl" is looked up as SPZL.
  bool HasField(const QString& table, const QString& field) {
    return Count(u"select count(*) from rdb$relation_fields where rdb$relation_name = "_s + QuotedStr(table.toUpper()) +
                 u" and rdb$field_name = "_s + QuotedStr(field.toUpper())) == 1;
  }
  // Unlike HasField, this does not change the case of the name, so callers pass it in upper case,
  // as in YYLLBB.
  bool HasProcedure(const QString& name) {
    return Count(u"select count(*) from rdb$procedures where rdb$procedure_name = "_s + QuotedStr(name)) == 1;
  }
  std::unique_ptr<TFrmZuCuangKou> win;
};

TEST_F(ShellDataTest, UpdateDbStructAddsColumnsAndProceduresOnceOnly) {
  // The column has to be absent at first, otherwise finding it after the upgrade would prove
  // nothing.
  ASSERT_FALSE(HasField(u"spzl"_s, u"cgsl"_s));
  ASSERT_TRUE(win->UpdateDbStruct());
  for (const char* f : {"cgsl", "cgje", "cgpjj"}) EXPECT_TRUE(HasField(u"spzl"_s, QString::fromLatin1(f))) << f;
  EXPECT_TRUE(HasField(u"spcrkjl"_s, u"aabb"_s));
  EXPECT_TRUE(HasProcedure(u"YYLLBB"_s));
  EXPECT_TRUE(HasProcedure(u"SPJCBB"_s));
  for (const char* i : {"IDX_SPCRKJL_JIAGE", "IDX_SPCRKJL_DWJIAGE", "IDX_SPZL_SPMC"})
    EXPECT_EQ(Count(u"select count(*) from rdb$indices where rdb$index_name = '"_s + QString::fromLatin1(i) + u"'"_s),
              1)
        << i;
  // A second run finds both columns and runs no batch (no batch, no notice queued).
  const int queued = dm->fCmdList.CmdCount();
  ASSERT_TRUE(win->UpdateDbStruct());
  EXPECT_EQ(dm->fCmdList.CmdCount(), queued);
}

TEST_F(ShellDataTest, GetXtSzWithoutRowOrIniSectionUsesDefaults) {
  Exec(u"delete from xtsz"_s);
  // The values set here differ from every default expected below (2, 2, 2, true and 10), so a
  // GetXtSz that left a field alone would be noticed.
  Xtsz.DanJiaXiaoSu = Xtsz.SuLiangXiaoSu = Xtsz.JinEXiaoSu = 4;
  Xtsz.QiYonShiShiTiShi = false;
  Xtsz.ShiShiTiShiHs = 3;
  ASSERT_TRUE(win->GetXtSz());
  EXPECT_EQ(Xtsz.DanJiaXiaoSu, 2);
  EXPECT_EQ(Xtsz.SuLiangXiaoSu, 2);
  EXPECT_EQ(Xtsz.JinEXiaoSu, 2);
  EXPECT_TRUE(Xtsz.QiYonShiShiTiShi);
  EXPECT_EQ(Xtsz.ShiShiTiShiHs, 10);
  EXPECT_TRUE(win->isEnabled());

  // Three different numbers of decimals are stored, so a mix-up between the price, quantity and
  // amount columns would show.
  Exec(u"insert into xtsz(djxsw, slxsw, jexsw, gsm) values (3, 1, 4, '甲公司')"_s);
  // The number of lines comes from the account set's ini file and not from the xtsz row. The key
  // is passed first and the section second.
  IniWriteInteger(u"ShiShiTiShiHangSu"_s, u"sys"_s, 20, ZtInfo.IniFile);
  ASSERT_TRUE(win->GetXtSz());
  EXPECT_EQ(Xtsz.DanJiaXiaoSu, 3);
  EXPECT_EQ(Xtsz.SuLiangXiaoSu, 1);
  EXPECT_EQ(Xtsz.JinEXiaoSu, 4);
  EXPECT_EQ(Xtsz.GonSiMin, u"甲公司"_s);
  EXPECT_EQ(Xtsz.ShiShiTiShiHs, 20);
}

TEST_F(ShellDataTest, SystemSettingsSavedTwiceLeaveOneRowAndTheNoticeReloads) {
  // The second name holds a single quote, which would end an SQL literal if it were not escaped.
  // The blanks around both names must be trimmed before saving: the stored text is compared
  // without them.
  for (const QString& name : {u"一号公司"_s, u"O'Neil 商行"_s}) {
    TFrmXiTonSeZhi dlg;
    dlg.edtGsmc->setText(u"  "_s + name + u" "_s);
    dlg.seJexs->setValue(3);
    dlg.btnSave->click();
    EXPECT_TRUE(dlg.HasSave) << ui.LastText().toStdString();
  }
  // One row after two saves means the second save replaced the first row instead of adding
  // another.
  EXPECT_EQ(Count(u"select count(*) from xtsz"_s), 1);
  EXPECT_EQ(First(u"select gsm from xtsz"_s).toString(), u"O'Neil 商行"_s);
  EXPECT_EQ(Xtsz.GonSiMin, u"O'Neil 商行"_s);
  // The notice 1138 carries the row: the broadcast reloads the settings from it.
  Xtsz.GonSiMin.clear();
  // Both globals are wiped after the save, so the values found after the loop can only have come
  // from the queued notice. The 3 is the one entered in seJexs.
  Xtsz.JinEXiaoSu = 0;
  while (dm->fCmdList.CmdCount() > 0) dm->tmr1Timer();
  EXPECT_EQ(Xtsz.GonSiMin, u"O'Neil 商行"_s);
  EXPECT_EQ(Xtsz.JinEXiaoSu, 3);
}

// The start page shows the company name saved in the settings as soon as the notice arrives.
TEST_F(ShellDataTest, StartPageCompanyNameFollowsTheSavedSettings) {
  win->show();
  win->ChuShiHuaApp();
  TFrmTuXinCanDan* page = win->StartPage();
  page->SetCompanyName(u"（请在“系统设置”中填写公司名称）"_s);
  QToolButton* settings = nullptr;
  // Button() takes an index into StartPageTable(), so the button is found by the position of its
  // caption in the table.
  for (size_t i = 0; i < StartPageTable().size(); ++i)
    if (StartPageTable()[i].Caption == u"系统设置"_s) settings = page->Button(int(i));
  ASSERT_NE(settings, nullptr);
  // The settings button belongs to page 0 while the start page opens on page 1, so its page is
  // brought forward before the click.
  page->SelectPage(0);
  bool answered = false;
  // The handler is scheduled before the click because the click does not return until the modal
  // dialog closes. Any other dialog is closed at once; answered then stays false and the test
  // fails with the last message instead of hanging.
  OnNextModal([&](QWidget* w) {
    auto* dlg = qobject_cast<TFrmXiTonSeZhi*>(w);
    if (!dlg) {
      w->close();
      return;
    }
    op::Type(dlg->edtGsmc, u"东城五金商行"_s);
    op::Click(dlg->btnSave);
    answered = true;
  });
  op::Click(settings);
  ASSERT_TRUE(answered) << ui.LastText().toStdString();
  EXPECT_EQ(First(u"select gsm from xtsz"_s).toString(), u"东城五金商行"_s);
  while (dm->fCmdList.CmdCount() > 0) dm->tmr1Timer();
  EXPECT_EQ(page->lbl1->text(), u"东城五金商行"_s);
  // The version label stays right of the name.
  EXPECT_EQ(page->lbl5->x(), page->lbl1->x() + page->lbl1->width());
}

TEST_F(ShellDataTest, SystemSettingsEditsHoldNoMoreThanTheirColumns) {
  TFrmXiTonSeZhi dlg;
  const std::pair<QLineEdit*, const char16_t*> edits[] = {
      {dlg.edtGsmc, u"gsm"}, {dlg.edtLxdz, u"gsdz"}, {dlg.edtLxr, u"lxr"},    {dlg.edtLxdh, u"dh"},
      {dlg.edtCz, u"cz"},    {dlg.edtYb, u"yb"},     {dlg.EdtWangZan, u"wz"}, {dlg.edtDzyx, u"yj"},
  };
  for (const auto& [edit, column] : edits) {
    edit->setFocus();
    // 300 characters are more than the widest column here (200) holds, so each edit has to cut the
    // input itself. An overlong value would make Firebird refuse the statement and HasSave would
    // stay false.
    QTest::keyClicks(edit, QString(300, u'9'));
  }
  dlg.btnSave->click();
  ASSERT_TRUE(dlg.HasSave) << ui.LastText().toStdString();
  // The widths run parallel to edits by index: gsm takes 100 characters, gsdz 200, and yb at index
  // 5 takes 20. A new edit needs an entry at the same place in both arrays.
  const int widths[] = {100, 200, 50, 50, 50, 20, 100, 100};
  for (size_t i = 0; i < std::size(edits); ++i) {
    const QString column = QString::fromUtf16(edits[i].second);
    EXPECT_EQ(First(u"select "_s + column + u" from xtsz"_s).toString(), QString(widths[i], u'9'))
        << column.toStdString();
  }
}

TEST_F(ShellDataTest, SystemSettingsStandWhenOnlyTheReReadFails) {
  // A computed column that cannot be evaluated: the insert commits, "select * from xtsz" fails.
  Exec(u"alter table xtsz add bad_col computed by (1 / 0)"_s);
  // With the re-read failing, the company name and the 4 decimals expected below must reach Xtsz
  // from the values being saved and not from a row read back.
  Xtsz.GonSiMin.clear();
  TFrmXiTonSeZhi dlg;
  dlg.edtGsmc->setText(u"丙公司"_s);
  dlg.seDjxsw->setValue(4);
  dlg.btnSave->click();
  EXPECT_TRUE(dlg.HasSave);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const QStringList shown = ui.Texts(u"info"_s);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], u"命令执行成功，但数据同步发生错误，不影响正常使用。"_s);  // the warning, not a failure
  EXPECT_EQ(Xtsz.GonSiMin, u"丙公司"_s);
  EXPECT_EQ(Xtsz.DanJiaXiaoSu, 4);
  EXPECT_EQ(First(u"select gsm from xtsz"_s).toString(), u"丙公司"_s);
}

TEST_F(ShellDataTest, SystemSettingsRefusedWithoutRightThree) {
  // The rights text is changed in ygzl after the login and the save is still refused, so the check
  // goes by the stored row and not by what was loaded at login.
  Exec(u"update ygzl set qx = '"_s + QString(115, u'0') + u"' where ygxm = '默认员工'"_s);
  TFrmXiTonSeZhi dlg;
  dlg.edtGsmc->setText(u"乙"_s);
  dlg.btnSave->click();
  EXPECT_FALSE(dlg.HasSave);
  EXPECT_EQ(ui.LastText(), u"系统设置保存失败!该操作需要：系统设置 权限"_s);
}

TEST_F(ShellDataTest, PasswordChange) {
  // XiuGaiMiMa asks for the old password, the new one and its repetition, and takes the answers in
  // that order. An empty QString is a real answer, matching the operator's initial empty password,
  // while std::nullopt stands for Cancel. The stored value is kept here to show that failed
  // attempts leave it unchanged.
  const QString before = First(u"select mm from ygzl where ygxm = '默认员工'"_s).toString();
  // Wrong old password: nothing written.
  ui.inputAnswers = {u"错的"_s};
  win->XiuGaiMiMa();
  EXPECT_EQ(ui.LastText(), u"旧密码输入错误!"_s);
  EXPECT_EQ(First(u"select mm from ygzl where ygxm = '默认员工'"_s).toString(), before);
  // Different entries: nothing written.
  ui.inputAnswers = {QString(), u"密码"_s, u"密吗"_s};
  win->XiuGaiMiMa();
  EXPECT_EQ(ui.LastText(), u"两次所输入的密码不相同!"_s);
  // Cancelled confirmation: nothing written.
  ui.inputAnswers = {QString(), u"密码"_s, std::nullopt};
  win->XiuGaiMiMa();
  EXPECT_EQ(First(u"select mm from ygzl where ygxm = '默认员工'"_s).toString(), before);
  // A salted digest is stored, and is what later services check.
  ui.inputAnswers = {QString(), u"密码"_s, u"密码"_s};
  win->XiuGaiMiMa();
  EXPECT_EQ(ui.LastText(), u"密码修改成功！"_s);
  const QString stored = First(u"select mm from ygzl where ygxm = '默认员工'"_s).toString();
  EXPECT_TRUE(stored.startsWith(u"pbkdf2-sha256$"_s));
  EXPECT_TRUE(VerifyOperatorPassword(stored, u"密码"_s));
  // The copy in memory has to follow the stored digest. The second change below, which gives the
  // new password as the old one, then succeeds in the same session.
  EXPECT_EQ(CurrentUser.Pass, stored);
  ui.inputAnswers = {u"密码"_s, u"新"_s, u"新"_s};
  win->XiuGaiMiMa();
  EXPECT_EQ(ui.LastText(), u"密码修改成功！"_s);
}

TEST_F(ShellDataTest, ClearAllNeedsRightNineThenLeavesTheInitialData) {
  // This row serves as a marker: it must survive the refusal and the "No", and be gone after the
  // real clearing.
  Exec(u"insert into xtsz(djxsw, slxsw, jexsw, gsm) values (2, 2, 2, 'x')"_s);
  Exec(u"update ygzl set qx = '"_s + QString(115, u'0') + u"' where ygxm = '默认员工'"_s);
  // The question is answered with Yes, so the only thing left to stop the command is the missing
  // right.
  ui.yesNoAnswers = {kIdYes};
  win->QinChuSuJu();
  EXPECT_EQ(ui.LastText(), u"清除数据失败！该操作需要：清除所有数据 权限"_s);
  EXPECT_EQ(Count(u"select count(*) from xtsz"_s), 1);

  // "No" to the question: nothing happens.
  Exec(u"update ygzl set qx = '"_s + QString(115, u'1') + u"' where ygxm = '默认员工'"_s);
  // The refusal text from the first part is dropped here, otherwise the check for no messages
  // after "No" would find it.
  ui.Clear();
  ui.yesNoAnswers = {kIdNo};
  win->QinChuSuJu();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{});
  EXPECT_EQ(Count(u"select count(*) from xtsz"_s), 1);

  // The flag is set and the window shown so that the command has something to change: afterwards
  // the flag must be false and the window closed. Only one Yes is scripted, for the clearing
  // itself.
  NeedCloseConfirm = true;
  win->show();
  ui.yesNoAnswers = {kIdYes};
  win->QinChuSuJu();
  EXPECT_EQ(ui.LastText(), u"数据清除成功，软件将自动关闭！"_s);
  EXPECT_FALSE(NeedCloseConfirm);
  EXPECT_FALSE(win->isVisible());
  ASSERT_TRUE(dm->dmConToZtDb());  // closing the main window closed the connections
  // Clearing returns the tables to their initial data and does not simply empty them: bhgz holds
  // 12 rows and ygzl one operator, while xsdzb and xtsz have none.
  EXPECT_EQ(Count(u"select count(*) from bhgz"_s), 12);
  EXPECT_EQ(Count(u"select count(*) from ygzl"_s), 1);
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 0);
  EXPECT_EQ(Count(u"select count(*) from xtsz"_s), 0);
}

TEST_F(ShellDataTest, NumberingEditorSampleIsTheNextNumber) {
  TFrmBianHaoBuiZe dlg;
  dlg.SetRule(u"xsdzbst"_s, u"销售出库单编号设置"_s);
  ASSERT_TRUE(dlg.LoadRule());
  // The sample in the editor and the number from dm are worked out separately, and this holds them
  // to the same result.
  EXPECT_EQ(dlg.edtSl->text(), dm->dmGetNewBianHao(u"xsdzbst"_s));
  // Change the rule and save: the next number is the sample.
  dlg.edtBhqz->setText(u"XS-"_s);
  dlg.cbbNws->setCurrentText(u"2"_s);
  dlg.cbbYws->setCurrentText(u"2"_s);
  dlg.cbbRws->setCurrentText(u"2"_s);
  dlg.cbbSxhws->setCurrentText(u"5"_s);
  const QString sample = dlg.edtSl->text();
  // The number is the prefix "XS-", then the date in two digits each for year, month and day (24,
  // 03, 05), then the sequence number in five digits (00001). The chosen widths are stored side by
  // side in bhw as 2225.
  EXPECT_EQ(sample, u"XS-24030500001"_s);
  dlg.btnSave->click();
  EXPECT_EQ(ui.LastText(), u"单据编号规则修改成功！"_s);
  EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), sample);
  // The name is compared in lower case so that a second row differing only in case would be
  // counted too.
  EXPECT_EQ(Count(u"select count(*) from bhgz where lower(stm) = 'xsdzbst'"_s), 1);
  EXPECT_EQ(First(u"select bhw from bhgz where stm = 'xsdzbst'"_s).toString(), u"2225"_s);
}

TEST_F(ShellDataTest, NumberingEditorNormalisesStoredDigitsAsTheNumberingDoes) {
  Exec(u"update bhgz set bhw = '4x9' where stm = 'cgdzbst'"_s);  // short: read as 4223
  TFrmBianHaoBuiZe dlg;
  dlg.SetRule(u"cgdzbst"_s, u"采购入库单编号设置"_s);
  ASSERT_TRUE(dlg.LoadRule());
  // Each position falls back on its own: the 4 for the year stands, "x" and the out-of-range 9
  // both become 2, and the missing fourth digit becomes 3.
  EXPECT_EQ(TFrmBianHaoBuiZe::BhwOf(dlg.RuleFromControls()), u"4223"_s);
  EXPECT_EQ(dlg.edtSl->text(), dm->dmGetNewBianHao(u"cgdzbst"_s));
}

TEST_F(ShellDataTest, NumberingEditorYearZeroAndDuplicatePrefix) {
  TFrmBianHaoBuiZe dlg;
  dlg.SetRule(u"skdzbst"_s, u"收款单编号设置"_s);
  ASSERT_TRUE(dlg.LoadRule());
  // Only the year and sequence widths are set here, yet 0004 is stored: with no year, the month
  // and day widths are zero as well.
  dlg.cbbNws->setCurrentText(u"0"_s);
  dlg.cbbSxhws->setCurrentText(u"4"_s);
  dlg.btnSave->click();
  EXPECT_EQ(First(u"select bhw from bhgz where stm = 'skdzbst'"_s).toString(), u"0004"_s);

  const QString oldPrefix = First(u"select qz from bhgz where stm = 'fkdzbst'"_s).toString();
  TFrmBianHaoBuiZe dup;
  dup.SetRule(u"fkdzbst"_s, u"付款单编号设置"_s);
  ASSERT_TRUE(dup.LoadRule());
  // The prefix of another document type is borrowed, so the save must be refused and the prefix
  // read beforehand must still be in the table.
  dup.edtBhqz->setText(First(u"select qz from bhgz where stm = 'xsdzbst'"_s).toString());
  dup.btnSave->click();
  EXPECT_EQ(ui.LastText(), u"已经有其他单据使用了该前缀！单据前缀不可相同！"_s);
  EXPECT_EQ(First(u"select qz from bhgz where stm = 'fkdzbst'"_s).toString(), oldPrefix);
}

TEST_F(ShellDataTest, StartUpChainOnAFreshRoot) {
  // The chooser and login windows are supplied from outside; scripted here.
  QStringList order;
  // The hooks are shared by the whole process. They are restored right after the run and before
  // the first ASSERT, which could leave the test early and pass the scripted hooks on to later
  // tests.
  const TShellHooks saved = ShellHooks();
  ShellHooks().XuanZeZangTao = [&](QWidget*) {
    order << u"chooser"_s;
    SetZtInfo(u"测试账套"_s, u"zt1"_s);
    return true;
  };
  ShellHooks().DenLu = [&](QWidget*) {
    order << u"login"_s;
    QString err;
    return dm->dmDenLuYanZen(u"默认员工"_s, QString(), err);
  };
  // The operator logged in by SetUp is removed, so the name in the status bar can only come from
  // the login step of the chain.
  CurrentUser = TUser{};
  win->show();
  win->tmr1Timer();
  ShellHooks() = saved;
  // The account set has to be chosen before the login, because the operators are stored in its
  // database.
  EXPECT_EQ(order, (QStringList{u"chooser"_s, u"login"_s}));
  ASSERT_TRUE(win->StartedUp()) << ui.LastText().toStdString();
  EXPECT_TRUE(HasField(u"spzl"_s, u"cgsl"_s));
  EXPECT_EQ(win->StatText(0), u"当前账套： 测试账套"_s);
  EXPECT_EQ(win->StatText(1), u"登录操作员： 默认员工"_s);
  EXPECT_TRUE(TDm1TestAccess::SqlConXiangGuanSeZhi(*dm).IsConnected());
}

TEST_F(ShellDataTest, StartUpChainEndsQuietlyWhenLoginFails) {
  const TShellHooks saved = ShellHooks();
  // The chooser reports success without calling SetZtInfo, so the account set prepared by the
  // fixture stays current and only the login fails.
  ShellHooks().XuanZeZangTao = [](QWidget*) { return true; };
  ShellHooks().DenLu = [](QWidget*) { return false; };
  NeedCloseConfirm = true;
  win->show();
  win->tmr1Timer();
  ShellHooks() = saved;
  EXPECT_FALSE(win->StartedUp());
  EXPECT_FALSE(NeedCloseConfirm);
  // The window is polled instead of being checked once, so a close that is finished by the event
  // loop also passes.
  EXPECT_SOON(!win->isVisible());
  EXPECT_TRUE(ui.Texts(u"ask"_s).isEmpty());
  ASSERT_TRUE(dm->dmConToZtDb());
  EXPECT_FALSE(HasField(u"spzl"_s, u"cgsl"_s));  // stopped before the upgrade
}

}  // namespace
