#pragma once
// Everything that asks or tells the operator goes through this interface: the Qt implementation lives
// in foundation/ui; tests install the scripted one of tests/support.

#include <QString>
#include <QStringList>
#include <cstdint>

constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
constexpr int kIdCancel = 2;

// The button of a Yes/No box that Enter answers: No where Yes destroys data.
enum class AskDefault : uint8_t { Yes, No };

class IOperatorUi {
 public:
  virtual ~IOperatorUi() = default;
  // Topmost box "友情提示：", OK only.
  virtual void ShowInfo(const QString& text) = 0;
  // Topmost information box (information icon) with its own caption, OK only.
  virtual void ShowNotice(const QString& caption, const QString& text) = 0;
  // Topmost box "友情提示：", Yes/No with `def` as the default button; answers kIdYes or kIdNo.
  virtual int AskYesNo(const QString& text, AskDefault def) = 0;
  // Topmost box "友情提示：", Yes/No/Cancel; answers kIdYes, kIdNo or kIdCancel (also when closed).
  virtual int AskYesNoCancel(const QString& text) = 0;
  // Small input dialog "友情提示"; True when confirmed, `value` then holds the text.
  virtual bool InputText(const QString& prompt, QString& value, QChar passwordChar, int maxLength) = 0;
  // Error box "软件出错：" with an error icon.
  virtual void ShowError(const QString& text) = 0;
  // File dialogs: an empty result means cancelled.
  virtual QString GetSaveFileName(const QString& title, const QString& fileName, const QString& filter) = 0;
  virtual QString GetOpenFileName(const QString& title, const QString& dir, const QString& filter) = 0;
  // Opens an address in the browser; false when nothing could open it.
  virtual bool OpenUrl(const QString& url) = 0;
};

IOperatorUi* OperatorUi();
// Installs the implementation (not owned). Null restores the silent default, which shows nothing,
// answers No to Yes/No, Cancel to Yes/No/Cancel, and cancels inputs and file dialogs.
void SetOperatorUi(IOperatorUi* ui);

void ShowInfo(const QString& text);
void ShowNotice(const QString& caption, const QString& text);
int AskYesNo(const QString& text, AskDefault def = AskDefault::Yes);
int AskYesNoCancel(const QString& text);
bool InputText(const QString& prompt, QString& value, QChar passwordChar = QChar(), int maxLength = 0);
