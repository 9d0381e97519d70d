#pragma once
// Everything that asks or tells the operator goes through this interface: the Qt implementation lives
// in foundation/ui; tests install ScriptedOperatorUi.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
constexpr int kIdCancel = 2;

class IOperatorUi {
 public:
  virtual ~IOperatorUi() = default;
  // Topmost box "友情提示：", OK only.
  virtual void ShowInfo(const QString& text) = 0;
  // Topmost box "友情提示：", Yes/No; answers kIdYes or kIdNo.
  virtual int AskYesNo(const QString& text) = 0;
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
// Installs the implementation (not owned). Null restores the silent default.
void SetOperatorUi(IOperatorUi* ui);

void ShowInfo(const QString& text);
int AskYesNo(const QString& text);
int AskYesNoCancel(const QString& text);
bool InputText(const QString& prompt, QString& value, QChar passwordChar = QChar(), int maxLength = 0);

// Records what was shown and answers from queues; for tests and for runs without a display.
class ScriptedOperatorUi : public IOperatorUi {
 public:
  struct Shown {
    QString kind;  // "info", "ask", "input", "error", "save", "open", "url"
    QString text;
  };
  std::vector<Shown> shown;
  std::deque<int> yesNoAnswers;           // empty: defaultYesNo (Yes/No/Cancel questions take them too)
  std::deque<std::optional<QString>> inputAnswers;  // nullopt = cancel; empty: cancel
  std::deque<QString> fileAnswers;        // empty: cancel
  int defaultYesNo = kIdNo;

  void ShowInfo(const QString& text) override;
  int AskYesNo(const QString& text) override;
  int AskYesNoCancel(const QString& text) override;
  bool InputText(const QString& prompt, QString& value, QChar passwordChar, int maxLength) override;
  void ShowError(const QString& text) override;
  QString GetSaveFileName(const QString& title, const QString& fileName, const QString& filter) override;
  QString GetOpenFileName(const QString& title, const QString& dir, const QString& filter) override;
  bool OpenUrl(const QString& url) override;

  // Texts shown with a given kind, in order.
  QStringList Texts(const QString& kind) const;
  QString LastText() const { return shown.empty() ? QString() : shown.back().text; }
  void Clear() { shown.clear(); }
};

// Installs a ScriptedOperatorUi for the lifetime of the guard.
class ScopedOperatorUi {
 public:
  explicit ScopedOperatorUi(IOperatorUi* ui) : previous_(OperatorUi()) { SetOperatorUi(ui); }
  ~ScopedOperatorUi() { SetOperatorUi(previous_); }
  ScopedOperatorUi(const ScopedOperatorUi&) = delete;
  ScopedOperatorUi& operator=(const ScopedOperatorUi&) = delete;

 private:
  IOperatorUi* previous_;
};
