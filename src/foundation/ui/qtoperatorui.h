#pragma once

#include "foundation/core/operatorui.h"

// Message boxes, the input dialog and file dialogs as Qt widgets.
class QtOperatorUi : public IOperatorUi {
 public:
  void ShowInfo(const QString& text) override;
  int AskYesNo(const QString& text) override;
  int AskYesNoCancel(const QString& text) override;
  bool InputText(const QString& prompt, QString& value, QChar passwordChar, int maxLength) override;
  void ShowError(const QString& text) override;
  QString GetSaveFileName(const QString& title, const QString& fileName, const QString& filter) override;
  QString GetOpenFileName(const QString& title, const QString& dir, const QString& filter) override;
  bool OpenUrl(const QString& url) override;
};

// File-dialog filter in the form the callers write ("描述|*.ext|描述2|*.a;*.b") turned into Qt's
// ("描述 (*.ext);;描述2 (*.a *.b)"); a filter without "|" is returned unchanged.
QString QtFileFilter(const QString& filter);

class QDialog;
// Builds the input dialog of InputText without showing it (objectNames "lblPrompt", "edtValue",
// "btnOk", "btnCancel"); tests drive it directly.
QDialog* CreateInputTextDialog(const QString& prompt, const QString& value, QChar passwordChar, int maxLength);
