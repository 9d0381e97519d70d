/*
 * Runs the application shell: it builds the menu from a table, hosts child windows in an MDI area
 * mirrored by a tab strip, and drives start-up and shutdown. Showing the window starts a timer
 * whose handler runs the start-up steps in order; a failed step closes the program. Menu items
 * lead through RunMenuItem to a child window, a modal dialog, a hook or a routine of the window.
 * Tabs and sub-windows are matched by TabSheetName, and tabSync_ keeps changes made by code from
 * being taken for clicks on a tab.
 */
#include "windows/shell/frmzucuangkou.h"

#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "windows/shell/frmbianhaobuize.h"
#include "windows/shell/frmcaozuoyuan.h"
#include "windows/shell/frmlianxiwomen.h"
#include "windows/shell/frmputonsezhi.h"
#include "windows/shell/frmtuxincandan.h"
#include "windows/shell/frmxitonsezhi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

TFrmZuCuangKou* FrmZuCuangKou = nullptr;

// Created at the first call and handed out by reference, so other parts can fill in hooks at any
// time; the menu reads them afresh in UpdateMenuState.
TShellHooks& ShellHooks() {
  static TShellHooks hooks;
  return hooks;
}

TFrmZuCuangKou::TFrmZuCuangKou(QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this)), RPgc1_(new QTabBar(this)), tmr1_(new QTimer(this)) {
  // FormCreate
  CurrentUser = TUser{};
  // Has to precede BuildMenu, whose closing UpdateMenuState disables items with an unregistered
  // class.
  RegisterShellForms();
  setObjectName(u"FrmZuCuangKou"_s);
  setWindowTitle(AppInfo.Name);
  resize(1024, 700);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  RPgc1_->setObjectName(u"RPgc1"_s);
  RPgc1_->setTabsClosable(true);
  RPgc1_->setExpanding(false);
  RPgc1_->setDocumentMode(true);
  layout->addWidget(RPgc1_);
  mdiArea_->setObjectName(u"MdiArea"_s);
  layout->addWidget(mdiArea_, 1);
  setCentralWidget(central);
  connect(RPgc1_, &QTabBar::currentChanged, this, &TFrmZuCuangKou::RPgc1Change);
  connect(RPgc1_, &QTabBar::tabCloseRequested, this, &TFrmZuCuangKou::RPgc1Close);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
    // Qt reports a null sub-window when none is active any more.
    if (!sub) return;
    if (auto* f = qobject_cast<TFrmBase*>(sub->widget())) f->FormActivate();
  });

  // Belongs to no layout: GetXtSz sizes, centres and raises it over the other content while
  // settings load.
  pnl1_ = new QLabel(this);
  pnl1_->setObjectName(u"pnl1"_s);
  pnl1_->setAlignment(Qt::AlignCenter);
  pnl1_->setFrameShape(QFrame::Box);
  pnl1_->setAutoFillBackground(true);
  pnl1_->hide();

  statusBar()->setObjectName(u"stat1"_s);
  for (int i = 0; i < 3; ++i) {
    statPanels_[i] = new QLabel(this);
    statPanels_[i]->setObjectName(u"stat1Panel"_s + QString::number(i));
    statusBar()->addWidget(statPanels_[i], i == 2 ? 1 : 0);
  }

  tmr1_->setObjectName(u"tmr1"_s);
  tmr1_->setSingleShot(true);
  connect(tmr1_, &QTimer::timeout, this, &TFrmZuCuangKou::tmr1Timer);

  BuildMenu();
  // From here on windows can reach the tab strip and the opening routines through the two host
  // interfaces, so this follows the building of the widgets they use.
  SetTabHost(this);
  SetFormHost(this);
  FrmZuCuangKou = this;
}

TFrmTuXinCanDan* TFrmZuCuangKou::StartPage() const { return startPage_.data(); }

// The start page is released first so that it does not hold on to its window during teardown. Each
// global is cleared only if it still points here, which leaves a main window created later in
// place.
TFrmZuCuangKou::~TFrmZuCuangKou() {
  // FormDestroy
  if (startPage_) startPage_->AllowClose();
  if (TabHost() == this) SetTabHost(nullptr);
  if (FormHost() == this) SetFormHost(nullptr);
  if (FrmZuCuangKou == this) FrmZuCuangKou = nullptr;
  CurrentUser = TUser{};
}

// ---- tab strip ----

int TFrmZuCuangKou::TabIndex(const QString& name) const {
  // The key is the tab data, not the caption, which tsAdd may change for an existing tab.
  for (int i = 0; i < RPgc1_->count(); ++i)
    if (RPgc1_->tabData(i).toString() == name) return i;
  return -1;
}

void TFrmZuCuangKou::tsAdd(const QString& vName, const QString& tsCaption) {
  // Adding or selecting a tab makes QTabBar emit currentChanged. With the flag set RPgc1Change
  // ignores it; otherwise it would try to activate a window in the middle of that window's own
  // showing.
  tabSync_ = true;
  // A window shown again (maximized, re-parented) keeps its one tab.
  int i = TabIndex(vName);
  if (i < 0) {
    i = RPgc1_->addTab(tsCaption);
    RPgc1_->setTabData(i, vName);
    RPgc1_->setCurrentIndex(i);
  } else {
    RPgc1_->setTabText(i, tsCaption);
  }
  tabSync_ = false;
}

void TFrmZuCuangKou::TsFree(const QString& TsName) {
  const int i = TabIndex(TsName);
  if (i < 0) return;
  // Removing the current tab makes the bar select a neighbour and emit currentChanged, which must
  // not activate another window here.
  tabSync_ = true;
  RPgc1_->removeTab(i);
  tabSync_ = false;
}

// Carries an activation from the window side to the strip. The flag stops the change from coming
// back through RPgc1Change to the MDI area.
void TFrmZuCuangKou::TsActive(const QString& Name) {
  const int i = TabIndex(Name);
  if (i < 0 || i == RPgc1_->currentIndex()) return;
  tabSync_ = true;
  RPgc1_->setCurrentIndex(i);
  tabSync_ = false;
}

QMdiSubWindow* TFrmZuCuangKou::SubWindowOf(const QString& tabName) const {
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (auto* f = qobject_cast<TFrmBase*>(sub->widget()); f && f->TabSheetName == tabName) return sub;
  }
  return nullptr;
}

void TFrmZuCuangKou::RPgc1Change(int index) {
  // An index of -1 means the last tab has gone, so there is no window to activate.
  if (tabSync_ || index < 0) return;
  const QString name = RPgc1_->tabData(index).toString();
  setUpdatesEnabled(false);
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (auto* f = qobject_cast<TFrmBase*>(sub->widget()); f && f->TabSheetName == name) {
      mdiArea_->setActiveSubWindow(sub);
      sub->setFocus();
    }
  }
  setUpdatesEnabled(true);
}

void TFrmZuCuangKou::RPgc1Close(int index) {
  if (index < 0) return;
  try {
    // Closes the window and leaves the tab alone; the strip loses it when TsFree is called with
    // its name. A window that refuses to close therefore keeps its tab.
    if (QMdiSubWindow* sub = SubWindowOf(RPgc1_->tabData(index).toString())) sub->close();
  } catch (...) {
    ShowInfo(u"关闭子窗体时出错，但不影响程序使用，错误号：201010141743"_s);
  }
}

QList<QWidget*> TFrmZuCuangKou::ChildForms() const {
  QList<QWidget*> out;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList())
    if (sub->widget()) out << sub->widget();
  return out;
}

// ---- opening windows ----

void TFrmZuCuangKou::AddMdiChild(QWidget* form) {
  if (!form) return;
  // Set before the window is shown, so code running on show already finds it marked as a child.
  if (auto* f = qobject_cast<TFrmBase*>(form)) f->fIsMdiChild = true;
  // Drops the top-level flag a dialog carries, so that it can be embedded in the sub-window frame.
  form->setWindowFlags(Qt::Widget);
  QMdiSubWindow* sub = mdiArea_->addSubWindow(form);
  // Closing the frame deletes it together with the form inside, so pointers from ShowMdiForm do
  // not outlive the close.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  if (auto* d = qobject_cast<QDialog*>(form)) {
    // A child window that closes itself (done()) takes its frame with it.
    connect(d, &QDialog::finished, sub, [sub] { QTimer::singleShot(0, sub, &QWidget::close); });
  }
  sub->showMaximized();
}

QWidget* TFrmZuCuangKou::ShowMdiForm(const QString& FormClass, int Pos) {
  return ShowMdiForm(FormClass, Pos, TFormArgs{});
}

QWidget* TFrmZuCuangKou::ShowMdiForm(const QString& FormClass, int Pos, const TFormArgs& callerArgs) {
  // Rights are checked before anything is created, so a refusal leaves nothing to clean up.
  if (!CurrentUser.GetQuanXian(Pos)) {
    ShowInfo(QxRefusalOpen(Pos));
    return nullptr;
  }
  // Works on a copy: owner and modal flag are set here whatever the caller passed, and its other
  // arguments go through unchanged.
  TFormArgs args = callerArgs;
  args.Owner = this;
  args.fIsShowModal = false;
  QWidget* w = FormRegistry::Create(FormClass, args);
  if (!w) return nullptr;
  if (auto* f = qobject_cast<TFrmBase*>(w)) {
    f->fIsShowModal = false;
    // Initialisation has to finish before AddMdiChild, which shows the window at once.
    f->ChuShiZhi();
  }
  AddMdiChild(w);
  return w;
}

// Makes no rights check; a caller that needs one does it first, as RunMenuItem does for XiTonSeZhi
// and CaoZuoYuan. A class that is not a QDialog is created and freed without being shown, and
// gives 0.
int TFrmZuCuangKou::ShowModalForm(const QString& FormClass, const std::function<void(QWidget*)>& setup) {
  TFormArgs args;
  args.Owner = this;
  args.fIsShowModal = true;
  QWidget* w = FormRegistry::Create(FormClass, args);
  if (!w) return -1;
  // Runs before ChuShiZhi so that the initialisation can use what setup stored, such as the rule
  // passed to SetRule.
  if (setup) setup(w);
  if (auto* f = qobject_cast<TFrmBase*>(w)) {
    f->fIsShowModal = true;
    f->ChuShiZhi();
  }
  int rc = 0;
  if (auto* d = qobject_cast<QDialog*>(w)) rc = d->exec();
  delete w;
  return rc;
}

// ---- menu ----

void TFrmZuCuangKou::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(u"mm1"_s);
  QHash<QString, QMenu*> menus;
  // Finds or creates the menus along a path, keyed by the path so far. For "A/B" it puts A in the
  // bar and B under it as "A/B"; a later "A/C" reuses A and adds just C. Equal names under
  // different parents stay apart.
  auto menuOf = [&](const QString& path) {
    QMenu* parent = nullptr;
    QString sofar;
    for (const QString& part : path.split(u'/')) {
      sofar = sofar.isEmpty() ? part : sofar + u'/' + part;
      QMenu*& m = menus[sofar];
      if (!m) m = parent ? parent->addMenu(part) : bar->addMenu(part);
      parent = m;
    }
    return parent;
  };
  for (const TMenuItemDef& def : MainMenuTable()) {
    QMenu* menu = menuOf(def.Path);
    QAction* a = def.Action == TMenuAction::Separator ? menu->addSeparator() : menu->addAction(def.Caption);
    if (!def.ObjectName.isEmpty()) a->setObjectName(def.ObjectName);
    if (def.Action != TMenuAction::Separator) {
      // The action and menuEntries_ both keep a pointer into the table, so its entries must stay
      // in place as long as the window lives.
      const TMenuItemDef* d = &def;
      connect(a, &QAction::triggered, this, [this, d] { RunMenuItem(*d); });
    }
    menuEntries_.push_back({&def, a});
  }
  // Refreshing each time a menu opens picks up classes registered and hooks supplied after
  // construction.
  for (QMenu* m : menus) connect(m, &QMenu::aboutToShow, this, &TFrmZuCuangKou::UpdateMenuState);
  UpdateMenuState();
}

namespace {
// A sub-menu is enabled while one of its items is; true when the menu holds an enabled item.
bool EnableSubMenusByItems(QMenu* menu) {
  bool any = false;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (QMenu* sub = a->menu()) {
      // Goes depth first, since a sub-menu's state depends on the items below it. An empty one
      // yields false and is disabled.
      const bool on = EnableSubMenusByItems(sub);
      a->setEnabled(on);
      any = any || on;
    } else {
      any = any || a->isEnabled();
    }
  }
  return any;
}
}  // namespace

// Item states are settled first, because the sub-menu pass at the end derives its result from
// them. Items with neither a class nor a hook keep the state they have.
void TFrmZuCuangKou::UpdateMenuState() {
  for (const MenuEntry& e : menuEntries_) {
    if (!e.def->ClassName.isEmpty()) e.action->setEnabled(FormRegistry::IsRegistered(e.def->ClassName));
    switch (e.def->Action) {
      case TMenuAction::Ztbf: e.action->setEnabled(bool(ShellHooks().Ztbf)); break;
      case TMenuAction::ZtHf: e.action->setEnabled(bool(ShellHooks().ZtHf)); break;
      case TMenuAction::Update: e.action->setEnabled(bool(ShellHooks().Update)); break;
      default: break;
    }
  }
  for (QAction* top : menuBar()->actions())
    if (QMenu* m = top->menu()) EnableSubMenusByItems(m);
}

QAction* TFrmZuCuangKou::MenuAction(const QString& path, const QString& caption) const {
  for (const MenuEntry& e : menuEntries_)
    if (e.def->Path == path && e.def->Caption == caption) return e.action;
  return nullptr;
}

void TFrmZuCuangKou::RunMenuItem(const TMenuItemDef& item) {
  // Repeats the menu's check because this method is public and can be called without a click on an
  // enabled item.
  if (!item.ClassName.isEmpty() && !FormRegistry::IsRegistered(item.ClassName)) return;
  switch (item.Action) {
    case TMenuAction::Separator: return;
    case TMenuAction::Mdi: ShowMdiForm(item.ClassName, item.Pos); return;
    case TMenuAction::XiTonSeZhi:
    case TMenuAction::CaoZuoYuan:
      if (!CurrentUser.GetQuanXian(item.Pos)) {
        ShowInfo(QxRefusalMenu(item.Pos));
        return;
      }
      ShowModalForm(item.ClassName);
      return;
    case TMenuAction::PuTonSeZhi:
    case TMenuAction::LianXiWoMen: ShowModalForm(item.ClassName); return;
    case TMenuAction::BianHaoGuiZe:
      // Capturing item by reference is enough, as setup runs inside ShowModalForm, before this
      // call returns.
      ShowModalForm(item.ClassName, [&item](QWidget* w) {
        if (auto* f = qobject_cast<TFrmBianHaoBuiZe*>(w)) f->SetRule(item.RuleName, item.Heading);
      });
      return;
    case TMenuAction::XiuGaiMiMa: XiuGaiMiMa(); return;
    case TMenuAction::Ztbf:
      if (ShellHooks().Ztbf) ShellHooks().Ztbf();
      return;
    case TMenuAction::ZtHf:
      if (ShellHooks().ZtHf) ShellHooks().ZtHf();
      return;
    case TMenuAction::QinChuSuJu: QinChuSuJu(); return;
    case TMenuAction::Update:
      if (ShellHooks().Update) ShellHooks().Update();
      return;
    // Goes through closeEvent, so the user is still asked for confirmation.
    case TMenuAction::Exit: close(); return;
    case TMenuAction::OpenUrl: OpenHelpUrl(item.RuleName); return;
  }
}

void TFrmZuCuangKou::OpenHelpUrl(const QString& key) {
  // Trimming makes an entry of blanks count as not set.
  const QString url = IniReadString(key, kHelpSection, AppInfo.IniFile, QString()).trimmed();
  if (url.isEmpty()) {
    ShowInfo(u"尚未设置此项的网址！"_s);
    return;
  }
  OperatorUi()->OpenUrl(url);
}

// ---- start-up chain ----

void TFrmZuCuangKou::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event again after hiding or minimising; the start-up chain must not run a
  // second time.
  if (shownOnce_) return;
  shownOnce_ = true;
  // FormShow: the stand-alone edition always offers backup and restore; the update is never offered.
  for (const MenuEntry& e : menuEntries_) {
    const QString n = e.action->objectName();
    if (n == u"N11"_s || n == u"N18"_s || n == u"N19"_s) e.action->setVisible(true);
    if (n == u"N75"_s) e.action->setVisible(false);
  }
  // The timer fires from the event loop, so this handler returns before the chain opens its own
  // windows.
  if (fAutoStart) tmr1_->start(1);
}

void TFrmZuCuangKou::SetAppInfo() {
  // The paths come from the program root (set by main through SetAppPaths); only the version is fixed.
  AppInfo.Version = u"2017.03.16"_s;
}

void TFrmZuCuangKou::ChuShiHuaApp() {
  // The strip follows the font: a font height of 16 gives 27 pixels.
  RPgc1_->setFixedHeight(QFontMetrics(font()).height() + 11);
  SetAppInfo();
  setWindowTitle(AppInfo.Name + u" V"_s + AppInfo.Version);
  // Calling this again keeps the existing page. As in ShowMdiForm, ChuShiZhi runs before the
  // window is added.
  if (!startPage_) {
    startPage_ = new TFrmTuXinCanDan(this);
    FrmTuXinCanDan = startPage_;
    startPage_->ChuShiZhi();
    AddMdiChild(startPage_);
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(startPage_->parentWidget())) {
      // Changing window flags hides a widget, hence the second showMaximized after the one in
      // AddMdiChild.
      sub->setWindowFlags(Qt::FramelessWindowHint);
      sub->showMaximized();
    }
  }
}

bool TFrmZuCuangKou::RunStep(const std::function<bool()>& replacement, bool (TFrmZuCuangKou::*step)()) {
  return replacement ? replacement() : (this->*step)();
}

void TFrmZuCuangKou::tmr1Timer() {
  tmr1_->stop();
  startedUp_ = false;
  bool ok = false;
  try {
    ChuShiHuaApp();
    // The && chain stops at the first step that returns false: a refused DenLu means
    // UpdateDbStruct and the later steps do not run. The order matters, as the company name below
    // comes from GetXtSz.
    ok = RunStep(Steps.XuanZeZangTao, &TFrmZuCuangKou::XuanZeZangTao) &&
         RunStep(Steps.dmDbCheck, &TFrmZuCuangKou::dmDbCheck) && RunStep(Steps.DenLu, &TFrmZuCuangKou::DenLu) &&
         RunStep(Steps.UpdateDbStruct, &TFrmZuCuangKou::UpdateDbStruct) &&
         RunStep(Steps.GetXtSz, &TFrmZuCuangKou::GetXtSz) && RunStep(Steps.GetDyMb, &TFrmZuCuangKou::GetDyMb);
    if (ok) {
      SetState();
      startPage_->SetCompanyName(Xtsz.GonSiMin);
      const QString logo = AppInfo.SetPath + u"logo.jpg"_s;
      if (QFileInfo::exists(logo)) {
        QPixmap pm;
        if (pm.load(logo)) startPage_->img1->setPixmap(pm);
      }
    }
  } catch (...) {
    // An exception counts as a failed step and must not escape into the Qt event loop.
    ok = false;
  }
  if (!ok) {
    ForceClose();
    return;
  }
  startedUp_ = true;
}

// Without a supplied hook the step fails and the program closes, and the same holds for DenLu.
bool TFrmZuCuangKou::XuanZeZangTao() { return ShellHooks().XuanZeZangTao && ShellHooks().XuanZeZangTao(this); }

bool TFrmZuCuangKou::DenLu() { return ShellHooks().DenLu && ShellHooks().DenLu(this); }

void TFrmZuCuangKou::SetState() {
  statPanels_[0]->setText(u"当前账套： "_s + ZtInfo.Name);
  statPanels_[1]->setText(u"登录操作员： "_s + CurrentUser.Name);
  statPanels_[2]->setText(u"单机版 V"_s + AppInfo.Version);
}

QString TFrmZuCuangKou::StatText(int panel) const {
  return panel >= 0 && panel < 3 ? statPanels_[panel]->text() : QString();
}

// ---- closing ----

void TFrmZuCuangKou::ForceClose() {
  NeedCloseConfirm = false;
  // Queued, so the close happens after the running handler, such as tmr1Timer, has returned to the
  // event loop.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool TFrmZuCuangKou::FormCloseQuery() {
  if (!NeedCloseConfirm) return true;
  return AskYesNo(u"确认要关闭软件吗？"_s) == kIdYes;
}

void TFrmZuCuangKou::FormClose() {
  if (Dm1) Dm1->CloseDm();
  closeChild();
}

void TFrmZuCuangKou::closeChild() {
  // Must come before closeAllSubWindows, since the start page lets itself be closed only after
  // this permission.
  if (startPage_) startPage_->AllowClose();
  mdiArea_->closeAllSubWindows();
}

void TFrmZuCuangKou::closeEvent(QCloseEvent* event) {
  // The question comes before any teardown; answering no leaves the data module and the child
  // windows as they were.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// ---- shell window classes ----

void RegisterShellForms() {
  // The strings are the keys that menu entries use as ClassName, so a renamed key leaves its item
  // disabled. The start page is missing here because ChuShiHuaApp creates it directly.
  RegisterForm<TFrmPuTonSeZhi>(u"TFrmPuTonSeZhi"_s);
  RegisterForm<TFrmXiTonSeZhi>(u"TFrmXiTonSeZhi"_s);
  RegisterForm<TFrmBianHaoBuiZe>(u"TFrmBianHaoBuiZe"_s);
  RegisterForm<TFrmLianXiWoMen>(u"TFrmLianXiWoMen"_s);
  RegisterForm<TFrmCaoZuoYuanGuanLi>(u"TFrmCaoZuoYuanGuanLi"_s);
}
