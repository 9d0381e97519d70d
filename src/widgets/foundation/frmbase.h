#pragma once
// Base window of lists, entry windows, pickers, print and statistics windows.

#include "core/foundation/noticesink.h"

#include <QDialog>
#include <QString>

// The main window's tab strip, as the base window sees it.
class ITabHost {
 public:
  virtual ~ITabHost() = default;
  virtual void tsAdd(const QString& name, const QString& caption) = 0;
  virtual void TsFree(const QString& name) = 0;
  virtual void TsActive(const QString& name) = 0;
};

ITabHost* TabHost();
// Installed by the main window (not owned); null when there is none.
void SetTabHost(ITabHost* host);

class TFrmBase : public QDialog, public INoticeSink {
  Q_OBJECT
 public:
  explicit TFrmBase(QWidget* parent = nullptr);
  ~TFrmBase() override;

  QString sName;  // ini section and stem of the layout file names
  QString TabSheetName;  // "_" + sName + handle, set when shown as a child window
  bool fIsShowModal = false;
  QString fIniFile;  // the account set's ini file, or the application's before one is chosen
  QString fConfigPath;  // folder of the layout files
  // Set by the opener before showing: the window lives as a child window of the main window.
  bool fIsMdiChild = false;
  // Sizeable dialogs keep their size in fIniFile.
  bool fSizeable = true;

  // Per-window id standing in for a window handle; never reused within the process.
  int Handle() const { return handle_; }

  virtual void FormActivate();
  virtual void ChuShiZhi();
  void ExecuteCmd(const TCommandInfo& cmd) override;

 protected:
  void showEvent(QShowEvent* event) override;
  // Every way of closing (close(), accept(), reject(), Escape) ends here.
  void done(int result) override;
  void changeEvent(QEvent* event) override;
  virtual void FormShow();
  virtual void FormClose();

 private:
  int handle_;
};
