#pragma once
// Window classes by name. Lists, entry windows, reports and dialogs register a factory under their
// class name ("TFrmXiaoSouDanGuanLi"); the menu and the start page create them by that name and show
// an item whose class is not registered as disabled.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What an opener hands to a new window before `ChuShiZhi`.
struct TFormArgs {
  QWidget* Owner = nullptr;
  int DanJuXianShiFangShi = 0;  // display mode of entry windows (XsMode); 0 for other windows
  int CmdFormHwnd = 0;  // handle of the window that takes the change notices of this one
  bool fIsShowModal = false;
  QString fLSH;  // entry windows: serial key of the document to show or modify
  QString fDjbh;  // entry windows: document number, used when fLSH is empty
};

// The main window as libraries see it: windows of src/windows/documents and src/windows/reports open tabbed child
// windows through it (they cannot link the shell). Installed by the main window; null without one.
class IFormHost {
 public:
  virtual ~IFormHost() = default;
  // Creates the class after the rights check of `pos` and shows it as a child window (tab); null
  // when refused or unknown. args.Owner is set by the host.
  virtual QWidget* ShowMdiForm(const QString& className, int pos, const TFormArgs& args) = 0;
  // Makes an initialised window a maximized child window.
  virtual void AddMdiChild(QWidget* form) = 0;
};

IFormHost* FormHost();
void SetFormHost(IFormHost* host);

using TFormFactory = std::function<QWidget*(const TFormArgs&)>;

namespace FormRegistry {
// A second registration under the same name replaces the first.
void Register(const QString& className, TFormFactory factory);
void Unregister(const QString& className);
bool IsRegistered(const QString& className);
// Null when the name is not registered. The caller owns the window (parented to args.Owner).
QWidget* Create(const QString& className, const TFormArgs& args = {});
QStringList Names();
}  // namespace FormRegistry

// Registers T, constructed as T(owner); `apply` sets the class's own fields from the arguments
// (display mode, notice handle, modal flag) where it has them.
template <typename T>
void RegisterForm(const QString& className, std::function<void(T*, const TFormArgs&)> apply = {}) {
  FormRegistry::Register(className, [apply](const TFormArgs& args) -> QWidget* {
    auto* w = new T(args.Owner);
    if (apply) apply(w, args);
    return w;
  });
}
