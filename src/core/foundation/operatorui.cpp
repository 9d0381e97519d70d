#include "core/foundation/operatorui.h"

namespace {

// Used until the program installs its Qt implementation: shows nothing, cancels everything.
class SilentOperatorUi : public IOperatorUi {
 public:
  void ShowInfo(const QString&) override {}
  void ShowNotice(const QString&, const QString&) override {}
  int AskYesNo(const QString&, AskDefault) override { return kIdNo; }
  int AskYesNoCancel(const QString&) override { return kIdCancel; }
  bool InputText(const QString&, QString&, QChar, int) override { return false; }
  void ShowError(const QString&) override {}
  QString GetSaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
  QString GetOpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
  bool OpenUrl(const QString&) override { return false; }
};

IOperatorUi& SilentUi() {
  static SilentOperatorUi ui;
  return ui;
}

IOperatorUi* g_ui = nullptr;

}  // namespace

IOperatorUi* OperatorUi() { return g_ui ? g_ui : &SilentUi(); }
void SetOperatorUi(IOperatorUi* ui) { g_ui = ui; }

void ShowInfo(const QString& text) { OperatorUi()->ShowInfo(text); }
void ShowNotice(const QString& caption, const QString& text) { OperatorUi()->ShowNotice(caption, text); }
int AskYesNo(const QString& text, AskDefault def) { return OperatorUi()->AskYesNo(text, def); }
int AskYesNoCancel(const QString& text) { return OperatorUi()->AskYesNoCancel(text); }
bool InputText(const QString& prompt, QString& value, QChar passwordChar, int maxLength) {
  return OperatorUi()->InputText(prompt, value, passwordChar, maxLength);
}
