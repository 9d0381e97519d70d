/*
 * Gives windows a common life cycle around showing and closing. The constructor assigns a handle
 * and registers the window for notices; the first step after showing is FormShow, which adds a tab
 * for a child window or restores the stored size of a sizeable dialog. Closing passes through
 * done, where FormClose removes the tab and stores the size.
 */
#include "widgets/foundation/frmbase.h"

#include "core/foundation/inifile.h"
#include "widgets/foundation/dateedits.h"

#include <QCloseEvent>
#include <QFont>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {
ITabHost* g_tabHost = nullptr;
// Counting starts at 1, while TFormArgs::CmdFormHwnd defaults to 0.
std::atomic<int> g_nextHandle{1};
}  // namespace

ITabHost* TabHost() { return g_tabHost; }
void SetTabHost(ITabHost* host) { g_tabHost = host; }

TFrmBase::TFrmBase(QWidget* parent) : QDialog(parent), handle_(g_nextHandle++) {
  setWindowTitle(u"基础窗口"_s);
  resize(683, 471);
  NoticeSinks::Register(this);
}

TFrmBase::~TFrmBase() {
  NoticeSinks::Unregister(this);
  // The dialog hides itself while it is torn down, which moves the focus and makes edits emit
  // editingFinished; the derived window that handled those signals is gone by then.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void TFrmBase::FormActivate() {
  if (fIsMdiChild && TabHost() && !TabSheetName.isEmpty()) TabHost()->TsActive(TabSheetName);
}

void TFrmBase::ChuShiZhi() {}

void TFrmBase::ExecuteCmd(const TCommandInfo&) {}

void TFrmBase::FormShow() {
  if (fIsMdiChild) {
    // The handle keeps two windows with the same sName apart: "Abc" with handle 7 gives "_Abc7".
    // FormActivate and FormClose address the tab by this name.
    TabSheetName = u'_' + sName + QString::number(static_cast<unsigned>(handle_));
    if (TabHost()) TabHost()->tsAdd(TabSheetName, windowTitle());
  } else if (fSizeable && !fIniFile.isEmpty()) {
    const int w = IniReadInteger(u"FormWidth"_s, sName, fIniFile, width());
    const int h = IniReadInteger(u"FormHeight"_s, sName, fIniFile, height());
    resize(w, h);
  }
}

void TFrmBase::FormClose() {
  if (fIsMdiChild && TabHost() && !TabSheetName.isEmpty()) TabHost()->TsFree(TabSheetName);
  // A maximized size is not stored, since it would come back as the size of a normal window.
  if (!fIniFile.isEmpty() && !isMaximized() && !sName.isEmpty()) {
    IniFile ini(fIniFile);
    ini.WriteString(sName, u"FormWidth"_s, QString::number(width()));
    ini.WriteString(sName, u"FormHeight"_s, QString::number(height()));
    ini.Save();
  }
}

void TFrmBase::showEvent(QShowEvent* event) {
  // Done at each show and not in the constructor, because derived classes create their edits after
  // the base constructor has run.
  ApplyDateConventions(this);
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, for example on restoring a minimized window;
  // running FormShow for them would add the tab again.
  if (!event->spontaneous()) FormShow();
}

void TFrmBase::done(int result) {
  // Has to come before QDialog::done, which hides the window. A call on a window already hidden
  // skips FormClose, so the tab is not freed twice.
  if (isVisible()) FormClose();
  QDialog::done(result);
}

void TFrmBase::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The base FormActivate does nothing for a window that is not a child, so this call serves
  // overrides in derived classes.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !fIsMdiChild) FormActivate();
}
