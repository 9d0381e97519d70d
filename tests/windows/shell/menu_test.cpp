// The main menu against its table: order, window classes, rights positions, enabled state.

#include "core/foundation/inifile.h"
#include "shelltestutil.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"
#include "windows/shell/menutable.h"

#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// Holds the expected menu as rows of path, caption, window class and rights position, and checks
// both the menu table and the menu built from it. The table tests flatten the rows to text and
// compare whole lists, so order counts as well as content. The window tests then trigger actions
// and look at the opened child windows and the messages recorded by the scripted ui. An item's
// enabled state follows the form registry and the shell hooks, so a test that changes either calls
// UpdateMenuState before looking, and puts the shared state back at its end.
struct Expected {
  // Parent menu titles joined with a slash. The caption is kept apart because a caption can
  // contain a slash itself, as 商品拆/装单据管理 does.
  const char16_t* path;
  const char16_t* caption;  // "-" for a separator
  // Empty for separators and for items that run an action instead of opening a window.
  const char16_t* cls;
  // Several rows may share a position: the twelve numbering items all use 5, and two stock reports
  // use 107.
  int pos;
};

// The menu tree as the application's documentation lists it (maintenance items without separators).
const Expected kMenu[] = {
    {u"系统维护/相关设置", u"系统设置", u"TFrmXiTonSeZhi", 3},
    {u"系统维护/相关设置", u"杂项设置", u"TFrmPuTonSeZhi", 2},
    {u"系统维护", u"操作员管理", u"TFrmCaoZuoYuanGuanLi", 4},
    {u"系统维护", u"修改当前用户密码", u"", 2},
    {u"系统维护/单据编号规则设置", u"收入单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"销售出库单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"销售退货入库单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"收款单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"支出单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"采购入库单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"采购退货出库单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"付款单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"商品入库单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"商品出库单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"仓库盘点单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护/单据编号规则设置", u"商品拆装单", u"TFrmBianHaoBuiZe", 5},
    {u"系统维护", u"账套数据备份", u"", 6},
    {u"系统维护", u"账套数据恢复", u"", 7},
    {u"系统维护", u"清除所有数据", u"", 9},
    {u"系统维护", u"在线升级", u"", 2},
    {u"系统维护", u"退出系统", u"", 2},
    {u"购销管理", u"销售出库单据管理", u"TFrmXiaoSouDanGuanLi", 2},
    {u"购销管理", u"销售退货入库单据管理", u"TFrmXiaoSouTuiHuoDanGuanLi", 2},
    {u"购销管理", u"-", u"", 2},
    {u"购销管理", u"采购入库单据管理", u"TFrmCaiGouDanGuanLi", 2},
    {u"购销管理", u"采购退货出库单据管理", u"TFrmCaiGouTuiHuoDanGuanLi", 2},
    {u"钱流管理", u"其他收入单据管理", u"TFrmSouRuDanGuanLi", 2},
    {u"钱流管理", u"其他支出单据管理", u"TFrmZhiChuDanGuanLi", 2},
    {u"钱流管理", u"-", u"", 2},
    {u"钱流管理", u"收款结算单据管理", u"TFrmSouKuanDanGuanLi", 2},
    {u"钱流管理", u"付款结算单据管理", u"TFrmFuKuanDanGuanLi", 2},
    {u"仓库管理", u"其他入库单据管理", u"TFrmSangPinRuKuDanGuanLi", 2},
    {u"仓库管理", u"其他出库单据管理", u"TFrmSangPinCuKuDanGuanLi", 2},
    {u"仓库管理", u"-", u"", 2},
    {u"仓库管理", u"仓库盘点单据管理", u"TFrmCangKuPanDianDanGuanLi", 2},
    {u"仓库管理", u"-", u"", 2},
    {u"仓库管理", u"商品拆/装单据管理", u"TFrmSangPinCaiZhuangDanGuanLi", 2},
    {u"资料管理", u"商品资料管理", u"TFrmSangPinZiLiaoGuanLi", 2},
    {u"资料管理", u"往来单位管理", u"TFrmWangLaiDanWeiGuanLi", 2},
    {u"资料管理", u"员工资料管理", u"TFrmYuanGonZiLiaoGuanLi", 2},
    {u"对账统计", u"应收单据结算对账单", u"TFrmYinSouJieSuanDuiZang", 100},
    {u"对账统计", u"应付单据结算对账单", u"TFrmYinFuJieSuanDuiZang", 101},
    {u"对账统计", u"销售(退货)明细报表", u"TFrmXiaoSouMinXiBaoBiao", 102},
    {u"对账统计", u"采购(退货)明细报表", u"TFrmCaiGouMinXiBaoBiao", 103},
    {u"对账统计", u"收款结算单明细报表", u"TFrmSouKuanDanJuBaoBiao", 104},
    {u"对账统计", u"付款结算单明细报表", u"TFrmFuKuanDanJuBaoBiao", 105},
    {u"对账统计", u"应收应付余额报表", u"TFrmYinSouYinFuTonJiBaoBiao", 106},
    {u"对账统计", u"商品出入库明细报表", u"TFrmSangPinCuRuKuTonJi", 107},
    {u"对账统计", u"商品库存结存报表", u"TFrmSangPinJinCunBaoBiao", 107},
    {u"运营分析/收款结算情况统计", u"按时间统计", u"TFrmSouKuanQingKuangTonJiAnShiJian", 108},
    {u"运营分析/收款结算情况统计", u"按往来单位统计", u"TFrmSouKuanQingKuangTonJiAnDanWei", 108},
    {u"运营分析/收款结算情况统计", u"按经手人统计", u"TFrmSouKuanQingKuangTonJiAnJinSouRen", 108},
    {u"运营分析/付款结算情况统计", u"按时间统计", u"TFrmFuKuanQingKuangTonJiAnShiJian", 109},
    {u"运营分析/付款结算情况统计", u"按往来单位统计", u"TFrmFuKuanQingKuangTonJiAnDanWei", 109},
    {u"运营分析/付款结算情况统计", u"按经手人统计", u"TFrmFuKuanQingKuangTonJiAnJinSouRen", 109},
    {u"运营分析/销售(含其他收入)情况统计", u"按时间统计", u"TFrmSouRuQingKuangTonJiAnShiJian", 110},
    {u"运营分析/销售(含其他收入)情况统计", u"按往来单位统计", u"TFrmSouRuQingKuangTonJiAnDanWei", 110},
    {u"运营分析/销售(含其他收入)情况统计", u"按经手人统计", u"TFrmSouRuQingKuangTonJiAnJinSouRen", 110},
    {u"运营分析/采购(含其他支出)情况统计", u"按时间统计", u"TFrmZhiChuQingKuangTonJiAnShiJian", 111},
    {u"运营分析/采购(含其他支出)情况统计", u"按往来单位统计", u"TFrmZhiChuQingKuangTonJiAnDanWei", 111},
    {u"运营分析/采购(含其他支出)情况统计", u"按经手人统计", u"TFrmZhiChuQingKuangTonJiAnJinSouRen", 111},
    {u"运营分析/商品销售情况统计", u"按时间统计", u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", 112},
    {u"运营分析/商品销售情况统计", u"按商品统计", u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin", 112},
    {u"运营分析/商品采购情况统计", u"按时间统计", u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian", 113},
    {u"运营分析/商品采购情况统计", u"按商品统计", u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin", 113},
    {u"运营分析", u"营业利润统计", u"TFrmYinYeLiLunTonJi", 114},
    {u"帮助与联系", u"Quorlen网站", u"", 2},
    {u"帮助与联系", u"在线帮助文档", u"", 2},
    {u"帮助与联系/联系我们", u"在线QQ（要求本机装有QQ)", u"", 2},
    {u"帮助与联系/联系我们", u"其他联系方式", u"TFrmLianXiWoMen", 2},
};

TEST(MainMenuTable, MatchesTheMenuTreeInOrder) {
  QStringList expected, actual;
  for (const Expected& e : kMenu) {
    // Each row becomes one text such as 系统维护|操作员管理|TFrmCaoZuoYuanGuanLi|4, so a failed comparison
    // names the item that differs.
    expected << QString::fromUtf16(e.path) + u'|' + QString::fromUtf16(e.caption) + u'|' + QString::fromUtf16(e.cls) +
                    u'|' + QString::number(e.pos);
  }
  for (const TMenuItemDef& d : MainMenuTable()) {
    // The expected rows leave out the separators of this one menu, so they are skipped here; in
    // the other menus a separator must stand at its exact place.
    if (d.Action == TMenuAction::Separator && d.Path.startsWith(u"系统维护"_s)) continue;
    // A separator is written as a dash whatever its caption holds, to match the expected rows.
    actual << d.Path + u'|' + (d.Action == TMenuAction::Separator ? u"-"_s : d.Caption) + u'|' + d.ClassName + u'|' +
                  QString::number(d.Pos);
  }
  EXPECT_EQ(actual, expected);
}

TEST(MainMenuTable, NumberingItemsCarryRuleNameAndHeading) {
  QStringList rules;
  for (const TMenuItemDef& d : MainMenuTable())
    if (d.Action == TMenuAction::BianHaoGuiZe) rules << d.RuleName + u'=' + d.Heading;
  // The items share one window class, so the rule name is what tells them apart. The heading
  // cannot be built from the caption: 收入单 has 收入编号设置, without 单, while the others keep it.
  EXPECT_EQ(rules, (QStringList{u"srdzbst=收入编号设置"_s, u"xsdzbst=销售出库单编号设置"_s,
                                u"xsthdzbst=销售退货入库单编号设置"_s, u"skdzbst=收款单编号设置"_s,
                                u"zcdzbst=支出单编号设置"_s, u"cgdzbst=采购入库单编号设置"_s,
                                u"cgthdzbst=采购退货出库单编号设置"_s, u"fkdzbst=付款单编号设置"_s,
                                u"sprkdzbst=商品入库单编号设置"_s, u"spckdzbst=商品出库单编号设置"_s,
                                u"ckpddzbst=仓库盘点单编号设置"_s, u"spczdzbst=商品拆装单编号设置"_s}));
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppPaths(root.Path(), u"进销存"_s, u"2017.03.16"_s);
    NeedCloseConfirm = false;
    win = std::make_unique<TFrmZuCuangKou>();
    // Keeps the start-up chain from running when a test shows the window.
    win->fAutoStart = false;
    CurrentUser.QuanXian = RightsWith({});
  }
  // The window is destroyed here, while the scripted ui that it may call is still in place.
  void TearDown() override { win.reset(); }
  TempRoot root{false};
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard{&ui};
  std::unique_ptr<TFrmZuCuangKou> win;
};

TEST_F(MenuTest, MenuBarHasTheEightAreasInOrder) {
  QStringList titles;
  for (QAction* a : win->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{u"系统维护"_s, u"购销管理"_s, u"钱流管理"_s, u"仓库管理"_s, u"资料管理"_s,
                                 u"对账统计"_s, u"运营分析"_s, u"帮助与联系"_s}));
}

TEST_F(MenuTest, UnregisteredClassesAreDisabledAndLightUpWhenRegistered) {
  QAction* list = win->MenuAction(u"购销管理"_s, u"销售出库单据管理"_s);
  ASSERT_NE(list, nullptr);
  // No form is registered under this class name yet, so the item exists but is greyed out.
  EXPECT_FALSE(list->isEnabled());
  list->trigger();  // a disabled item opens nothing, not even a placeholder
  EXPECT_TRUE(win->ChildForms().isEmpty());

  EXPECT_TRUE(win->MenuAction(u"系统维护/单据编号规则设置"_s, u"收入单"_s)->isEnabled());
  EXPECT_TRUE(win->MenuAction(u"帮助与联系/联系我们"_s, u"其他联系方式"_s)->isEnabled());
  // This item has no window class, so no registration is needed to enable it.
  EXPECT_TRUE(win->MenuAction(u"系统维护"_s, u"退出系统"_s)->isEnabled());

  RegisterTestForm(u"TFrmXiaoSouDanGuanLi"_s);
  win->UpdateMenuState();
  // The action fetched before the registration is checked again, so UpdateMenuState has to change
  // the existing actions and not build new ones.
  EXPECT_TRUE(list->isEnabled());
  list->trigger();
  // The item's position is 2, so it opens although the user was given no rights.
  EXPECT_EQ(win->ChildForms().size(), 1);
  // The registry is shared by the whole test program; a class left behind would enable this item
  // in later tests.
  FormRegistry::Unregister(u"TFrmXiaoSouDanGuanLi"_s);
}

TEST_F(MenuTest, SubMenuIsEnabledOnlyWithAnEnabledItem) {
  // Finds a submenu one level below the menu bar. Entries without a menu of their own are passed
  // over, so the result is a submenu title and not an ordinary item of the same name; null means
  // there is none.
  auto subMenu = [&](const QString& top, const QString& title) -> QAction* {
    for (QAction* a : win->menuBar()->actions())
      if (a->text() == top && a->menu())
        for (QAction* s : a->menu()->actions())
          if (s->text() == title && s->menu()) return s;
    return nullptr;
  };
  QAction* sales = subMenu(u"运营分析"_s, u"商品销售情况统计"_s);
  ASSERT_NE(sales, nullptr);
  EXPECT_FALSE(sales->isEnabled());  // neither statistics window is registered here
  // One of the two statistics windows is enough to enable the submenu, and removing it must
  // disable the submenu again.
  RegisterTestForm(u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_s);
  win->UpdateMenuState();
  EXPECT_TRUE(sales->isEnabled());
  FormRegistry::Unregister(u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_s);
  win->UpdateMenuState();
  EXPECT_FALSE(sales->isEnabled());
  QAction* settings = subMenu(u"系统维护"_s, u"相关设置"_s);
  ASSERT_NE(settings, nullptr);
  // The expected value is worked out from the two items, so the check holds whichever settings
  // windows are registered.
  EXPECT_EQ(settings->isEnabled(), win->MenuAction(u"系统维护/相关设置"_s, u"系统设置"_s)->isEnabled() ||
                                       win->MenuAction(u"系统维护/相关设置"_s, u"杂项设置"_s)->isEnabled());
}

TEST_F(MenuTest, ReportItemChecksItsRight) {
  RegisterTestForm(u"TFrmSangPinJinCunBaoBiao"_s);
  win->UpdateMenuState();
  win->MenuAction(u"对账统计"_s, u"商品库存结存报表"_s)->trigger();
  // The refusal names a different report from the one clicked: both have position 107, and the
  // message uses the name that goes with the position.
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"该操作需要“商品出入库明细报表”权限"_s});
  EXPECT_TRUE(win->ChildForms().isEmpty());
  // The right is looked up when the item is triggered, so the new rights work without another
  // UpdateMenuState.
  CurrentUser.QuanXian = RightsWith({107});
  win->MenuAction(u"对账统计"_s, u"商品库存结存报表"_s)->trigger();
  EXPECT_EQ(win->ChildForms().size(), 1);
  FormRegistry::Unregister(u"TFrmSangPinJinCunBaoBiao"_s);
}

TEST_F(MenuTest, BackupAndRestoreVisibleUpdateHidden) {
  win->show();
  // These actions are found by object name, so renaming them in the window breaks this test even
  // when the menu looks the same.
  for (const char* name : {"N11", "N18", "N19"}) {
    auto* a = win->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(a->isVisible()) << name;
  }
  auto* update = win->findChild<QAction*>(u"N75"_s);
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->text(), u"在线升级"_s);
  // The item keeps its row in the menu table and its action in the window; only its visibility is
  // switched off.
  EXPECT_FALSE(update->isVisible());
}

TEST_F(MenuTest, BackupAndRestoreRunTheSuppliedRoutines) {
  QAction* backup = win->MenuAction(u"系统维护"_s, u"账套数据备份"_s);
  QAction* restore = win->MenuAction(u"系统维护"_s, u"账套数据恢复"_s);
  // The hooks are global, so a copy is kept and put back at the end.
  const TShellHooks saved = ShellHooks();
  ShellHooks().Ztbf = nullptr;
  ShellHooks().ZtHf = nullptr;
  win->UpdateMenuState();
  // With no routine supplied there is nothing to run, so the item must be disabled.
  EXPECT_FALSE(backup->isEnabled());
  QStringList calls;
  // Both routines hold a reference to the local list, so they must be replaced before this test
  // returns.
  ShellHooks().Ztbf = [&] { calls << u"Ztbf"_s; };
  ShellHooks().ZtHf = [&] { calls << u"ZtHf"_s; };
  win->UpdateMenuState();
  EXPECT_TRUE(backup->isEnabled());
  backup->trigger();
  restore->trigger();
  // One entry per trigger, in trigger order, shows that each item runs its own routine and runs it
  // once.
  EXPECT_EQ(calls, (QStringList{u"Ztbf"_s, u"ZtHf"_s}));
  ShellHooks() = saved;
}

TEST_F(MenuTest, HelpAddressesComeFromSettings) {
  QAction* site = win->MenuAction(u"帮助与联系"_s, u"Quorlen网站"_s);
  site->trigger();
  // Without a stored address the user gets a message and no address is opened.
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"尚未设置此项的网址！"_s});
  EXPECT_TRUE(ui.Texts(u"url"_s).isEmpty());
  IniWriteString(u"WangZhan"_s, kHelpSection, u"https://example.org/"_s, AppInfo.IniFile);
  // The same action is triggered again with no refresh in between, so the address has to be read
  // from the ini file at each click.
  site->trigger();
  EXPECT_EQ(ui.Texts(u"url"_s), QStringList{u"https://example.org/"_s});
}

TEST_F(MenuTest, SystemSettingsItemRefusedWithoutRightThree) {
  QAction* a = win->MenuAction(u"系统维护/相关设置"_s, u"系统设置"_s);
  RegisterTestForm(u"TFrmXiTonSeZhi"_s);
  win->UpdateMenuState();
  // The item can be triggered although the right is missing: being enabled depends on the
  // registered class, and the right is checked on the click.
  a->trigger();
  // The wording differs from the refusal that the report items give, so this text is checked on
  // its own.
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"此操作需要：“系统设置”权限"_s});
  FormRegistry::Unregister(u"TFrmXiTonSeZhi"_s);
}

}  // namespace
