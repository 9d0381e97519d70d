// The start page: its button table, page selection colours, and how buttons open windows.

#include "core/foundation/inifile.h"
#include "shelltestutil.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"
#include "windows/shell/frmtuxincandan.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QMdiArea>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Pins the start page's button table row by row, then works real buttons to see which windows they
// open. A click goes through the rights check and the form registry to TestListForm, which records
// the mode and the notice handle it was given. The position of a row in the table is also the
// index of its button, so the order of rows matters. The fixture starts without any rights, so
// tests that open an entry window grant the position they need. Forms are registered for the whole
// process, and tests that register one remove it again at the end.
struct ExpectedButton {
  int page;
  const char16_t* caption;
  const char16_t* cls;
  int pos;
  TStartButtonKind kind;
};

using K = TStartButtonKind;
// Captions repeat, even within a page: 按时间统计 occurs twice on page 1 and only the class tells the
// two apart. Classes repeat as well, such as TFrmSangPinCuRuKuTonJi on pages 3 and 4. For 销售出库单
// the 16 is the position in the rights text that its test grants.
const ExpectedButton kButtons[] = {
    {0, u"系统设置", u"TFrmXiTonSeZhi", 3, K::Dialog},
    {0, u"操作员管理", u"TFrmCaoZuoYuanGuanLi", 4, K::Dialog},
    {0, u"杂项设置", u"TFrmPuTonSeZhi", 2, K::Dialog},
    {0, u"收款单编号设置", u"TFrmBianHaoBuiZe", 2, K::Rule},
    {1, u"销售出库单", u"TFrmXiaoSouDanXinXi", 16, K::Entry},
    {1, u"销售退货单", u"TFrmXiaoSouTuiHuoDanXinXi", 22, K::Entry},
    {1, u"采购入库单", u"TFrmCaiGouRuKuDanXinXi", 34, K::Entry},
    {1, u"采购退货单", u"TFrmCaiGouTuiHuoDanXinXi", 40, K::Entry},
    {1, u"销售出库单据管理", u"TFrmXiaoSouDanGuanLi", 2, K::Child},
    {1, u"销售退货入库单据管理", u"TFrmXiaoSouTuiHuoDanGuanLi", 2, K::Child},
    {1, u"采购入库单据管理", u"TFrmCaiGouDanGuanLi", 2, K::Child},
    {1, u"采购退货出库单据管理", u"TFrmCaiGouTuiHuoDanGuanLi", 2, K::Child},
    {1, u"应收单据结算对账单", u"TFrmYinSouJieSuanDuiZang", 100, K::Child},
    {1, u"应付单据结算对账单", u"TFrmYinFuJieSuanDuiZang", 101, K::Child},
    {1, u"销售(退货)明细报表", u"TFrmXiaoSouMinXiBaoBiao", 102, K::Child},
    {1, u"采购(退货)明细报表", u"TFrmCaiGouMinXiBaoBiao", 103, K::Child},
    {1, u"按往来单位统计", u"TFrmSouRuQingKuangTonJiAnDanWei", 110, K::Child},
    {1, u"按时间统计", u"TFrmSouRuQingKuangTonJiAnShiJian", 110, K::Child},
    {1, u"按经手人统计", u"TFrmSouRuQingKuangTonJiAnJinSouRen", 110, K::Child},
    {1, u"按往来单位统计", u"TFrmZhiChuQingKuangTonJiAnDanWei", 111, K::Child},
    {1, u"按时间统计", u"TFrmZhiChuQingKuangTonJiAnShiJian", 111, K::Child},
    {1, u"按经手人统计", u"TFrmZhiChuQingKuangTonJiAnJinSouRen", 111, K::Child},
    {2, u"收款结算单", u"TFrmSouKuanDanXinXi", 70, K::Entry},
    {2, u"付款结算单", u"TFrmFuKuanDanXinXi", 76, K::Entry},
    {2, u"其他收入单", u"TFrmSouRuDanXinXi", 10, K::Entry},
    {2, u"其他支出单", u"TFrmZhiChuDanXinXi", 28, K::Entry},
    {2, u"其他收入单据管理", u"TFrmSouRuDanGuanLi", 2, K::Child},
    {2, u"其他支出单据管理", u"TFrmZhiChuDanGuanLi", 2, K::Child},
    {2, u"收款结算单据管理", u"TFrmSouKuanDanGuanLi", 2, K::Child},
    {2, u"付款结算单据管理", u"TFrmFuKuanDanGuanLi", 2, K::Child},
    {2, u"收款结算单明细报表", u"TFrmSouKuanDanJuBaoBiao", 104, K::Child},
    {2, u"付款结算单明细报表", u"TFrmFuKuanDanJuBaoBiao", 105, K::Child},
    {2, u"应收单据结算对账单", u"TFrmYinSouJieSuanDuiZang", 100, K::Child},
    {2, u"应付单据结算对账单", u"TFrmYinFuJieSuanDuiZang", 101, K::Child},
    {2, u"按往来单位统计", u"TFrmSouKuanQingKuangTonJiAnDanWei", 108, K::Child},
    {2, u"按时间统计", u"TFrmSouKuanQingKuangTonJiAnShiJian", 108, K::Child},
    {2, u"按经手人统计", u"TFrmSouKuanQingKuangTonJiAnJinSouRen", 108, K::Child},
    {2, u"按往来单位统计", u"TFrmFuKuanQingKuangTonJiAnDanWei", 109, K::Child},
    {2, u"按时间统计", u"TFrmFuKuanQingKuangTonJiAnShiJian", 109, K::Child},
    {2, u"按经手人统计", u"TFrmFuKuanQingKuangTonJiAnJinSouRen", 109, K::Child},
    {3, u"其他出库单", u"TFrmSangPinCuKuDanXinXi", 46, K::Entry},
    {3, u"其他入库单", u"TFrmSangPinRuKuDanXinXi", 52, K::Entry},
    {3, u"仓库盘点单", u"TFrmCangKuPanDianDanXinXi", 58, K::Entry},
    {3, u"商品拆装单", u"TFrmSangPinCaiZhuangDanXinXi", 64, K::Entry},
    {3, u"其他入库单据管理", u"TFrmSangPinRuKuDanGuanLi", 2, K::Child},
    {3, u"其他出库单据管理", u"TFrmSangPinCuKuDanGuanLi", 2, K::Child},
    {3, u"仓库盘点单据管理", u"TFrmCangKuPanDianDanGuanLi", 2, K::Child},
    {3, u"商品拆装单据管理", u"TFrmSangPinCaiZhuangDanGuanLi", 2, K::Child},
    {3, u"商品出入库明细报表", u"TFrmSangPinCuRuKuTonJi", 107, K::Child},
    {4, u"往来单位信息", u"TFrmWangLaiDanWeiXinXi", 90, K::MasterEntry},
    {4, u"商品资料信息", u"TFrmSangPinZiLiaoXinXi", 84, K::MasterEntry},
    {4, u"员工资料信息", u"TFrmYuanGonZiLiaoXinXi", 96, K::MasterEntry},
    {4, u"往来单位管理", u"TFrmWangLaiDanWeiGuanLi", 2, K::Child},
    {4, u"员工资料管理", u"TFrmYuanGonZiLiaoGuanLi", 2, K::Child},
    {4, u"商品资料管理", u"TFrmSangPinZiLiaoGuanLi", 2, K::Child},
    {4, u"商品出入库明细报表", u"TFrmSangPinCuRuKuTonJi", 107, K::Child},
    {4, u"应收应付余额报表", u"TFrmYinSouYinFuTonJiBaoBiao", 106, K::Child},
    {4, u"按商品统计", u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin", 112, K::Child},
    {4, u"按时间统计", u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", 112, K::Child},
    {4, u"按商品统计", u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin", 113, K::Child},
    {4, u"按时间统计", u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian", 113, K::Child},
};

TEST(StartPageTable, MatchesTheButtonTable) {
  const auto& table = StartPageTable();
  // The sizes must agree before the loop, since it uses one index for both tables.
  ASSERT_EQ(table.size(), std::size(kButtons));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].Page, kButtons[i].page);
    EXPECT_EQ(table[i].Caption, QString::fromUtf16(kButtons[i].caption));
    EXPECT_EQ(table[i].ClassName, QString::fromUtf16(kButtons[i].cls));
    EXPECT_EQ(table[i].Pos, kButtons[i].pos);
    EXPECT_EQ(table[i].Kind, kButtons[i].kind);
  }
}

TEST(StartPageTable, EntrySectionsAndForcedModal) {
  QStringList got;
  for (const TStartButtonDef& d : StartPageTable()) {
    // An exclamation mark is added to the section of a row that forces a modal window, so one list
    // checks the sections, their order and the flag. Only SrdXxSname and ZcdXxSname carry it.
    if (d.Kind == K::Entry) got << d.Section + (d.ForceModal ? u"!"_s : QString());
  }
  EXPECT_EQ(got, (QStringList{u"XsdXxSname"_s, u"XsThdXxSname"_s, u"CgdXxSname"_s, u"CgThdXxSname"_s, u"SkdXxSname"_s,
                              u"FkdXxSname"_s, u"SrdXxSname!"_s, u"ZcdXxSname!"_s, u"SpCkdXxSname"_s, u"SpRkdXxSname"_s,
                              u"CkPddXxSname"_s, u"SpCzdXxSname"_s}));
}

class StartPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The paths and the account set come before the window, and the account set's folder is
    // created because tests write its ini file there. The last argument is the version that the
    // page shows on lbl5 with a "V" in front.
    SetAppPaths(root.Path(), u"进销存"_s, u"2017.03.16"_s);
    SetZtInfo(u"演示"_s, u"demo"_s);
    QDir().mkpath(ZtInfo.Path);
    NeedCloseConfirm = false;
    win = std::make_unique<TFrmZuCuangKou>();
    win->fAutoStart = false;
    win->show();
    win->ChuShiHuaApp();
    page = win->StartPage();
    // The rights are set after the window is built, because its constructor replaces CurrentUser
    // with an empty one.
    CurrentUser.QuanXian = RightsWith({});
  }
  void TearDown() override { win.reset(); }
  // The page, caption and class are compared together because none of them identifies a button
  // alone. The result is null if no row matches.
  QToolButton* ButtonOf(int pageIndex, const QString& caption, const QString& cls) {
    const auto& t = StartPageTable();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].Page == pageIndex && t[i].Caption == caption && t[i].ClassName == cls) return page->Button(int(i));
    return nullptr;
  }
  TempRoot root{false};
  ScriptedOperatorUi ui;
  // The guard holds a pointer to ui, so it is declared after it. Members are destroyed in reverse
  // order, which ends the guard while ui still exists.
  ScopedOperatorUi guard{&ui};
  std::unique_ptr<TFrmZuCuangKou> win;
  TFrmTuXinCanDan* page = nullptr;
};

TEST_F(StartPageTest, ShowsPurchasesAndSalesFirstAndColoursTheSelectedPanel) {
  EXPECT_EQ(page->CurrentPage(), 1);
  EXPECT_EQ(page->lbl5->text(), u"V2017.03.16"_s);
  for (int target : {3, 0, 4}) {
    page->SelectPage(target);
    // All five panels are checked after each change, so a panel that kept the selected colour from
    // the previous page would be found.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(page->PanelColor(i), i == target ? QColor(0xFF, 0xFF, 0x80) : QColor(0xE4, 0xE4, 0xE4))
          << target << " " << i;
    }
  }
  // The panels are found by object name, "pnlM" followed by the page index. A mouse click on the
  // label must select the page just as SelectPage does.
  auto* panel = page->findChild<QLabel*>(u"pnlM2"_s);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), u"◆ 钱流管理"_s);
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(page->CurrentPage(), 2);
  EXPECT_EQ(page->PanelColor(2), TFrmTuXinCanDan::kSelectedColor);
}

TEST_F(StartPageTest, ButtonsOfUnregisteredClassesAreDisabled) {
  QToolButton* list = ButtonOf(1, u"销售出库单据管理"_s, u"TFrmXiaoSouDanGuanLi"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->isEnabled());
  RegisterTestForm(u"TFrmXiaoSouDanGuanLi"_s);
  // The button's state is not taken from the registry continuously. After a registration it
  // changes when UpdateButtonState is called.
  page->UpdateButtonState();
  EXPECT_TRUE(list->isEnabled());
  list->click();
  EXPECT_EQ(win->ChildForms().size(), 2);  // the start page and the list
  FormRegistry::Unregister(u"TFrmXiaoSouDanGuanLi"_s);
  // Index 3 is the 收款单编号设置 row. isHidden() tells whether the button itself was hidden, so it is
  // not true merely because page 0 is not the current page.
  EXPECT_TRUE(page->Button(3)->isHidden());  // the hidden numbering button
}

TEST_F(StartPageTest, EntryWithoutRightIsRefused) {
  RegisterTestForm(u"TFrmXiaoSouDanXinXi"_s);
  page->UpdateButtonState();
  // The counter is static and keeps growing from test to test, so it is compared with its earlier
  // value and not with zero.
  const int before = TestListForm::created;
  ButtonOf(1, u"销售出库单"_s, u"TFrmXiaoSouDanXinXi"_s)->click();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"当前用户没有“销售出库单添加”权限！"_s});
  EXPECT_EQ(TestListForm::created, before);
  FormRegistry::Unregister(u"TFrmXiaoSouDanXinXi"_s);
}

TEST_F(StartPageTest, EntryOpensModalOrAsChildAsItsSectionSays) {
  RegisterTestForm(u"TFrmXiaoSouDanXinXi"_s);
  // Positions count from 1, so granting 16 sets the character at index 15 of the 115 in the rights
  // text.
  CurrentUser.QuanXian = RightsWith({16});
  // Default: modal, owned by the start page, add mode, notices to the start page.
  TestListForm* seen = nullptr;
  // The callback has to be scheduled first, because OpenEntry does not return while the modal
  // window is open. Closing the window inside the callback lets it go on.
  OnNextModal([&](QWidget* w) {
    seen = dynamic_cast<TestListForm*>(w);
    if (seen) {
      EXPECT_EQ(seen->mode, 2);
      EXPECT_EQ(seen->cmdHwnd, page->Handle());
      EXPECT_TRUE(seen->fIsShowModal);
      EXPECT_EQ(seen->parentWidget(), page);
    }
    w->close();
  });
  page->OpenEntry(16, u"XsdXxSname"_s, false, u"TFrmXiaoSouDanXinXi"_s);
  // The window may already be destroyed here, so the pointer is only compared with null and its
  // fields are checked inside the callback. The single child form is the start page, as a modal
  // window does not count as one.
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(win->ChildForms().size(), 1);

  // IsShowModal false: a child window of the main window.
  IniWriteBool(u"IsShowModal"_s, u"XsdXxSname"_s, false, ZtInfo.IniFile);
  // The call is the same as the first one and only the ini value has changed, so the setting is
  // read at each opening and not kept by the page.
  page->OpenEntry(16, u"XsdXxSname"_s, false, u"TFrmXiaoSouDanXinXi"_s);
  ASSERT_EQ(win->ChildForms().size(), 2);
  auto* child = dynamic_cast<TestListForm*>(win->ChildForms().last());
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->fIsShowModal);
  EXPECT_EQ(child->mode, 2);
  FormRegistry::Unregister(u"TFrmXiaoSouDanXinXi"_s);
}

TEST_F(StartPageTest, IncomeEntryIsModalEvenWhenItsSectionSaysOtherwise) {
  RegisterTestForm(u"TFrmSouRuDanXinXi"_s);
  CurrentUser.QuanXian = RightsWith({10});
  // The ini file asks for a child window here, but the row's ForceModal flag takes precedence. The
  // click goes through the button so that the flag is taken from the table.
  IniWriteBool(u"IsShowModal"_s, u"SrdXxSname"_s, false, ZtInfo.IniFile);
  page->UpdateButtonState();
  bool modal = false;
  OnNextModal([&](QWidget* w) {
    modal = dynamic_cast<TestListForm*>(w) != nullptr;
    w->close();
  });
  ButtonOf(2, u"其他收入单"_s, u"TFrmSouRuDanXinXi"_s)->click();
  EXPECT_TRUE(modal);
  EXPECT_EQ(win->ChildForms().size(), 1);
  FormRegistry::Unregister(u"TFrmSouRuDanXinXi"_s);
}

TEST_F(StartPageTest, MasterEntryChecksItsRight) {
  RegisterTestForm(u"TFrmSangPinZiLiaoXinXi"_s);
  page->UpdateButtonState();
  // No modal callback is scheduled for this click, since without the right only a message appears
  // and no window opens.
  ButtonOf(4, u"商品资料信息"_s, u"TFrmSangPinZiLiaoXinXi"_s)->click();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"当前用户没有“商品添加”权限！"_s});
  CurrentUser.QuanXian = RightsWith({84});
  // The 0 differs both from the expected 2 and from the form's own default of -1, so a window that
  // never opened and a mode that was never set both fail the check.
  int mode = 0;
  OnNextModal([&](QWidget* w) {
    if (auto* f = dynamic_cast<TestListForm*>(w)) mode = f->mode;
    w->close();
  });
  ButtonOf(4, u"商品资料信息"_s, u"TFrmSangPinZiLiaoXinXi"_s)->click();
  EXPECT_EQ(mode, 2);
  FormRegistry::Unregister(u"TFrmSangPinZiLiaoXinXi"_s);
}

}  // namespace
