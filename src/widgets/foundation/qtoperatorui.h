#pragma once

#include "core/foundation/operatorui.h"

// Message boxes, the input dialog and file dialogs as Qt widgets.
class QtOperatorUi : public IOperatorUi {
 public:
  void ShowInfo(const QString& text) override;
  void ShowNotice(const QString& caption, const QString& text) override;
  int AskYesNo(const QString& text, AskDefault def) override;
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

// Qt's own texts (file dialogs, standard buttons, context menus) in Chinese: the application locale
// becomes zh_CN and Qt's Chinese translation is installed (owned by the application); null when the
// translation is missing.
class QTranslator;
QTranslator* InstallChineseQtTranslation();
// Qt's dialogs read dates and numbers through the system locale, which Qt takes from the environment
// once: made Chinese here whatever the machine's, the character type and collation left as they are.
// Call before the QApplication is made.
void UseChineseSystemLocale();

class QMessageBox;
// The message box of ShowInfo / AskYesNo / ShowError, not shown; wide enough for its whole title.
// `defaultButton` (a QMessageBox::StandardButton) is the one Enter presses; 0 leaves Qt's choice.
QMessageBox* CreateMessageBox(int icon, const QString& caption, const QString& text, int buttons,
                              int defaultButton = 0);
