// Main window: opening child windows with the rights check, the tab strip, closing, the start-up chain.

#include "shelltestutil.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"
#include "windows/shell/frmtuxincandan.h"

#include <gtest/gtest.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// Exercises the main window as a host: it opens child windows by class name after a rights check,
// keeps one tab per window, asks before closing, and runs the start-up chain. Tests call
// ShowMdiForm or the timer handler and then look at the child list, the tab strip and the messages
// recorded by the scripted ui. Activation and deletion finish in the event loop, so such results
// are awaited with EXPECT_SOON or after Pump. The form registry, CurrentUser and NeedCloseConfirm
// are global, so SetUp and TearDown set them around each test.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppPaths(root.Path(), u"进销存"_s, u"2017.03.16"_s);
    RegisterTestForm(u"TFrmTestList"_s);
    NeedCloseConfirm = true;
    win = std::make_unique<TFrmZuCuangKou>();
    // Must be set before show(), which would otherwise start the real start-up chain.
    win->fAutoStart = false;
    CurrentUser.Name = u"张三"_s;
    CurrentUser.QuanXian = RightsWith({});
    win->show();
  }
  void TearDown() override {
    NeedCloseConfirm = false;
    // The window goes while ui and its guard still exist, and before the class of its child
    // windows is unregistered.
    win.reset();
    FormRegistry::Unregister(u"TFrmTestList"_s);
  }
  // Reads the internal name kept in the tab data; the visible text is the same for two windows of
  // one class and could not tell them apart.
  QStringList TabNames() const {
    QStringList n;
    for (int i = 0; i < win->RPgc1()->count(); ++i) n << win->RPgc1()->tabData(i).toString();
    return n;
  }

  TempRoot root{false};
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard{&ui};
  std::unique_ptr<TFrmZuCuangKou> win;
};

TEST_F(MainWindowTest, ShowMdiFormWithoutRightShowsRefusalAndOpensNothing) {
  // The counter is shared by all forms of this type, so the test compares it with its earlier
  // value and not with zero.
  const int before = TestListForm::created;
  EXPECT_EQ(win->ShowMdiForm(u"TFrmTestList"_s, 100), nullptr);
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"该操作需要“应收单据结算对账”权限"_s});
  EXPECT_EQ(TestListForm::created, before);
  EXPECT_TRUE(win->ChildForms().isEmpty());
  EXPECT_EQ(win->RPgc1()->count(), 0);
}

TEST_F(MainWindowTest, PositionTwoAlwaysOpensAndUnknownClassOpensNothing) {
  // The user was given no rights in SetUp, yet position 2 passes; position 100 in the test above
  // is refused.
  EXPECT_NE(win->ShowMdiForm(u"TFrmTestList"_s, 2), nullptr);
  EXPECT_EQ(win->ShowMdiForm(u"TFrmNotThere"_s, 2), nullptr);
  EXPECT_EQ(win->ChildForms().size(), 1);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(MainWindowTest, TwoWindowsOfOneClassGetTwoTabsAndTabsFollowWindows) {
  CurrentUser.QuanXian = RightsWith({100});
  // QPointer turns null when its widget is deleted, which lets the test see that closing really
  // destroys a window.
  QPointer<QWidget> a = win->ShowMdiForm(u"TFrmTestList"_s, 100);
  QPointer<QWidget> b = win->ShowMdiForm(u"TFrmTestList"_s, 100);
  ASSERT_TRUE(a && b);
  auto* fa = qobject_cast<TFrmBase*>(a.data());
  auto* fb = qobject_cast<TFrmBase*>(b.data());
  EXPECT_FALSE(fa->fIsShowModal);
  // The child's parent is its MDI frame, and it is the frame that is maximized.
  EXPECT_TRUE(b->parentWidget()->isMaximized());
  ASSERT_EQ(TabNames(), (QStringList{fa->TabSheetName, fb->TabSheetName}));
  EXPECT_NE(fa->TabSheetName, fb->TabSheetName);
  EXPECT_EQ(win->RPgc1()->tabText(0), u"测试列表"_s);

  // Choosing a tab brings its window to the front.
  auto active = [this] {
    QMdiSubWindow* sub = win->MdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
  };
  win->RPgc1()->setCurrentIndex(0);
  // Activation may need a pass of the event loop, so the condition is awaited and not checked
  // once.
  EXPECT_SOON(active() == a.data());
  win->RPgc1()->setCurrentIndex(1);
  EXPECT_SOON(active() == b.data());

  // Activating a window makes its tab current.
  win->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  EXPECT_SOON(win->RPgc1()->currentIndex() == 0);

  // Closing a tab closes its window and removes the tab.
  emit win->RPgc1()->tabCloseRequested(0);
  EXPECT_SOON(a.isNull());
  EXPECT_FALSE(b.isNull());
  // The remaining tab must belong to the second window, so the tab was removed by its name and not
  // merely from the end.
  EXPECT_EQ(TabNames(), QStringList{fb->TabSheetName});

  // A window that closes itself takes its tab and frame with it.
  b->close();
  EXPECT_SOON(b.isNull());
  EXPECT_EQ(win->RPgc1()->count(), 0);
  EXPECT_TRUE(win->MdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, TabHostCallsForUnknownNamesDoNothing) {
  // A tab can be added without a window, which lets the strip be tested on its own.
  win->tsAdd(u"_x1"_s, u"甲"_s);
  win->TsFree(u"_none"_s);
  win->TsActive(u"_none"_s);
  EXPECT_EQ(TabNames(), QStringList{u"_x1"_s});
  win->TsFree(u"_x1"_s);
  EXPECT_EQ(win->RPgc1()->count(), 0);
}

TEST_F(MainWindowTest, NoToTheCloseQuestionKeepsEveryWindow) {
  QPointer<QWidget> a = win->ShowMdiForm(u"TFrmTestList"_s, 2);
  QPointer<QWidget> b = win->ShowMdiForm(u"TFrmTestList"_s, 2);
  ui.yesNoAnswers = {kIdNo};
  EXPECT_FALSE(win->close());
  EXPECT_EQ(ui.Texts(u"ask"_s), QStringList{u"确认要关闭软件吗？"_s});
  // Pending events are run first, so a child window already scheduled for deletion would be gone
  // by the checks below.
  Pump();
  EXPECT_TRUE(win->isVisible());
  EXPECT_TRUE(a && b);
  EXPECT_EQ(win->RPgc1()->count(), 2);

  ui.Clear();
  ui.yesNoAnswers = {kIdYes};
  EXPECT_TRUE(win->close());
  EXPECT_SOON(a.isNull() && b.isNull());
}

TEST_F(MainWindowTest, ClearedConfirmFlagClosesWithoutAsking) {
  NeedCloseConfirm = false;
  EXPECT_TRUE(win->close());
  EXPECT_TRUE(ui.Texts(u"ask"_s).isEmpty());
}

TEST_F(MainWindowTest, StartPageCannotBeClosed) {
  win->ChuShiHuaApp();
  TFrmTuXinCanDan* page = win->StartPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(FrmTuXinCanDan, page);
  EXPECT_TRUE(win->windowTitle().startsWith(AppInfo.Name + u" V2017.03.16"_s));
  // Three ways of closing are tried: the page itself, the MDI area's close-all and the tab's close
  // button. The page has to survive each.
  page->close();
  win->MdiArea()->closeAllSubWindows();
  const int tab = win->RPgc1()->count() - 1;
  ASSERT_GE(tab, 0);
  emit win->RPgc1()->tabCloseRequested(tab);
  Pump();
  EXPECT_EQ(win->StartPage(), page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(win->MdiArea()->subWindowList().size(), 1);
}

// ---- start-up chain with scripted steps ----

struct ChainRun {
  QStringList order;
  // Builds steps that record their name and succeed unless the name equals failAt; an empty failAt
  // matches none, so the whole chain runs. The steps keep a pointer to this object, so it must
  // live until the chain has run.
  TFrmZuCuangKou::TStartupSteps Steps(const QString& failAt) {
    TFrmZuCuangKou::TStartupSteps s;
    auto step = [this, failAt](const QString& name) {
      return [this, failAt, name] {
        order << name;
        return name != failAt;
      };
    };
    s.XuanZeZangTao = step(u"XuanZeZangTao"_s);
    s.dmDbCheck = step(u"dmDbCheck"_s);
    s.DenLu = step(u"DenLu"_s);
    s.UpdateDbStruct = step(u"UpdateDbStruct"_s);
    s.GetXtSz = step(u"GetXtSz"_s);
    s.GetDyMb = step(u"GetDyMb"_s);
    return s;
  }
};

TEST_F(MainWindowTest, ChainRunsEveryStepInOrderThenSetsStatusAndStartPage) {
  ChainRun run;
  win->Steps = run.Steps(QString());
  SetZtInfo(u"演示账套"_s, u"demo"_s);
  Xtsz.GonSiMin = u"某某商贸"_s;
  win->tmr1Timer();
  EXPECT_EQ(run.order, (QStringList{u"XuanZeZangTao"_s, u"dmDbCheck"_s, u"DenLu"_s, u"UpdateDbStruct"_s, u"GetXtSz"_s,
                                    u"GetDyMb"_s}));
  EXPECT_TRUE(win->StartedUp());
  EXPECT_EQ(win->StatText(0), u"当前账套： 演示账套"_s);
  EXPECT_EQ(win->StatText(1), u"登录操作员： 张三"_s);
  EXPECT_EQ(win->StartPage()->lbl1->text(), u"某某商贸"_s);
  EXPECT_EQ(win->StartPage()->lbl5->text(), u"V2017.03.16"_s);
  // QRect::right() is left + width - 1, so adding 1 gives the first free pixel: the version starts
  // exactly where the company name ends.
  EXPECT_EQ(win->StartPage()->lbl1->geometry().right() + 1, win->StartPage()->lbl5->geometry().left());
  EXPECT_TRUE(NeedCloseConfirm);
  Pump();
  EXPECT_TRUE(win->isVisible());
}

TEST_F(MainWindowTest, FailedStepEndsTheProgramWithoutTheCloseQuestion) {
  // Covers a failure in the first, a middle and the last step.
  for (const QString& failAt : {u"XuanZeZangTao"_s, u"DenLu"_s, u"GetDyMb"_s}) {
    SCOPED_TRACE(failAt.toStdString());
    NeedCloseConfirm = true;
    win.reset();
    win = std::make_unique<TFrmZuCuangKou>();
    win->fAutoStart = false;
    win->show();
    ChainRun run;
    win->Steps = run.Steps(failAt);
    win->tmr1Timer();
    // The failing step is the last one recorded, so nothing after it has run.
    EXPECT_EQ(run.order.last(), failAt);
    EXPECT_FALSE(win->StartedUp());
    // The chain clears the flag itself, which is why the window then closes without a question.
    EXPECT_FALSE(NeedCloseConfirm);
    EXPECT_SOON(!win->isVisible());
    EXPECT_TRUE(ui.Texts(u"ask"_s).isEmpty());
  }
}

TEST_F(MainWindowTest, AnErrorEscapingAStepEndsTheProgramQuietly) {
  ChainRun run;
  win->Steps = run.Steps(QString());
  // The step throws where the others return false; the exception must not leave tmr1Timer, and the
  // outcome has to match that of a failed step.
  win->Steps.UpdateDbStruct = []() -> bool { throw std::runtime_error("boom"); };
  win->tmr1Timer();
  EXPECT_FALSE(NeedCloseConfirm);
  EXPECT_SOON(!win->isVisible());
}

TEST_F(MainWindowTest, ChainStartsOnceFromTheFirstShow) {
  win.reset();
  // This window keeps its default fAutoStart, so show() alone has to set the chain going.
  win = std::make_unique<TFrmZuCuangKou>();
  ChainRun run;
  win->Steps = run.Steps(u"DenLu"_s);
  win->show();
  EXPECT_TRUE(run.order.isEmpty());  // the timer fires after the window is on the screen
  // DenLu is the third step and fails, so the count stops at 3.
  EXPECT_SOON(run.order.size() == 3);
  EXPECT_EQ(run.order, (QStringList{u"XuanZeZangTao"_s, u"dmDbCheck"_s, u"DenLu"_s}));
}

TEST(FormRegistry, RegisterCreateAndUnregister) {
  EXPECT_FALSE(FormRegistry::IsRegistered(u"TFrmRegTest"_s));
  EXPECT_EQ(FormRegistry::Create(u"TFrmRegTest"_s), nullptr);
  RegisterTestForm(u"TFrmRegTest"_s);
  EXPECT_TRUE(FormRegistry::IsRegistered(u"TFrmRegTest"_s));
  EXPECT_TRUE(FormRegistry::Names().contains(u"TFrmRegTest"_s));
  QWidget owner;
  TFormArgs args;
  args.Owner = &owner;
  args.DanJuXianShiFangShi = 2;
  args.CmdFormHwnd = 77;
  auto* f = dynamic_cast<TestListForm*>(FormRegistry::Create(u"TFrmRegTest"_s, args));
  ASSERT_NE(f, nullptr);
  // The owner becomes the Qt parent and deletes the form when it goes out of scope.
  EXPECT_EQ(f->parentWidget(), &owner);
  EXPECT_EQ(f->mode, 2);
  EXPECT_EQ(f->cmdHwnd, 77);
  FormRegistry::Unregister(u"TFrmRegTest"_s);
  EXPECT_FALSE(FormRegistry::IsRegistered(u"TFrmRegTest"_s));
}

}  // namespace
