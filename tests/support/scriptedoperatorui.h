#pragma once
// The operator interface of tests: records every box and answers from queues.

#include "core/foundation/operatorui.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// Records what was shown and answers from queues.
class ScriptedOperatorUi : public IOperatorUi {
 public:
  struct Shown {
    QString kind;  // "info", "notice", "ask", "input", "error", "save", "open", "url"
    QString text;
    bool defaultNo = false;  // a question whose default button is No
    QString caption = {};  // of a notice
  };
  std::vector<Shown> shown;
  std::deque<int> yesNoAnswers;  // empty: defaultYesNo (Yes/No/Cancel questions take them too)
  std::deque<std::optional<QString>> inputAnswers;  // nullopt = cancel; empty: cancel
  std::deque<QString> fileAnswers;  // empty: cancel
  int defaultYesNo = kIdNo;

  void ShowInfo(const QString& text) override;
  void ShowNotice(const QString& caption, const QString& text) override;
  int AskYesNo(const QString& text, AskDefault def) override;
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

// Installs an operator interface for the lifetime of the guard.
class ScopedOperatorUi {
 public:
  explicit ScopedOperatorUi(IOperatorUi* ui) : previous_(OperatorUi()) { SetOperatorUi(ui); }
  ~ScopedOperatorUi() { SetOperatorUi(previous_); }
  ScopedOperatorUi(const ScopedOperatorUi&) = delete;
  ScopedOperatorUi& operator=(const ScopedOperatorUi&) = delete;

 private:
  IOperatorUi* previous_;
};
