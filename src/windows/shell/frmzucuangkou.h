#pragma once
// The main window: menu, tab strip with one tab per child window, MDI area, status bar, and the
// start-up chain run once after the window is first shown.

#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/frmbase.h"
#include "windows/shell/menutable.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QTimer;
class TFrmTuXinCanDan;

// What other parts supply to the shell: the account-set chooser and the login window (each returns
// true when the chain may go on; the owner is the main window), and the backup, restore and update
// commands. A menu item whose routine is not supplied is disabled.
struct TShellHooks {
  std::function<bool(QWidget* owner)> XuanZeZangTao;
  std::function<bool(QWidget* owner)> DenLu;
  std::function<void()> Ztbf;
  std::function<void()> ZtHf;
  std::function<void()> Update;
};
TShellHooks& ShellHooks();

class TFrmZuCuangKou : public QMainWindow, public ITabHost, public IFormHost {
  Q_OBJECT
 public:
  explicit TFrmZuCuangKou(QWidget* parent = nullptr);
  ~TFrmZuCuangKou() override;

  // Tests replace single steps of the chain; an empty function runs the real step.
  struct TStartupSteps {
    std::function<bool()> XuanZeZangTao, dmDbCheck, DenLu, UpdateDbStruct, GetXtSz, GetDyMb;
  };
  TStartupSteps Steps;
  // When false, showing the window does not start the chain (tests call tmr1Timer themselves).
  bool fAutoStart = true;

  // ITabHost
  void tsAdd(const QString& vName, const QString& tsCaption) override;
  void TsFree(const QString& TsName) override;
  void TsActive(const QString& Name) override;

  // Opens a new child window of the class after the rights check; null when refused or unknown.
  QWidget* ShowMdiForm(const QString& FormClass, int Pos);
  // IFormHost: the same with the opening arguments of the caller.
  QWidget* ShowMdiForm(const QString& FormClass, int Pos, const TFormArgs& args) override;
  // Makes an initialised window a maximized child window; its FormShow adds its tab.
  void AddMdiChild(QWidget* form) override;
  // Creates the class with the main window as owner, shows it modally and frees it. Returns the
  // dialog result, or -1 when the class is not registered. `setup` runs before ChuShiZhi.
  int ShowModalForm(const QString& FormClass, const std::function<void(QWidget*)>& setup = {});

  // Start-up chain and its steps.
  void tmr1Timer();
  void ChuShiHuaApp();
  void SetAppInfo();
  bool XuanZeZangTao();
  bool dmDbCheck();
  bool DenLu();
  bool UpdateDbStruct();
  bool GetXtSz();
  bool GetDyMb();
  void SetState();
  // True once the chain ran through; false while it runs or after it failed.
  bool StartedUp() const { return startedUp_; }

  // Menu commands that are routines of the main window.
  void RunMenuItem(const TMenuItemDef& item);
  void XiuGaiMiMa();
  void QinChuSuJu();
  void OpenHelpUrl(const QString& key);

  // Ends the program without the close question (failed start-up, cleared data, restore).
  void ForceClose();

  QMdiArea* MdiArea() const { return mdiArea_; }
  QTabBar* RPgc1() const { return RPgc1_; }
  QString StatText(int panel) const;
  QAction* MenuAction(const QString& path, const QString& caption) const;
  // Refreshes which items are enabled: an item whose window class is not registered is disabled.
  void UpdateMenuState();
  TFrmTuXinCanDan* StartPage() const;
  QList<QWidget*> ChildForms() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  void RPgc1Change(int index);
  void RPgc1Close(int index);
  bool FormCloseQuery();
  void FormClose();
  void closeChild();
  int TabIndex(const QString& name) const;
  QMdiSubWindow* SubWindowOf(const QString& tabName) const;
  bool RunStep(const std::function<bool()>& replacement, bool (TFrmZuCuangKou::*step)());

  QMdiArea* mdiArea_;
  QTabBar* RPgc1_;
  QLabel* pnl1_;
  QLabel* statPanels_[3];
  QTimer* tmr1_;
  // Owned by its sub-window in the MDI area, which deletes it on close; the guard turns null then.
  QPointer<TFrmTuXinCanDan> startPage_;
  bool shownOnce_ = false;
  bool startedUp_ = false;
  bool tabSync_ = false;
  struct MenuEntry {
    const TMenuItemDef* def;
    QAction* action;
  };
  std::vector<MenuEntry> menuEntries_;
};

extern TFrmZuCuangKou* FrmZuCuangKou;

// Registers the shell's own window classes (settings, numbering editor, contact box).
void RegisterShellForms();
