/*
 * Plays the operator without opening a box: a call first appends an entry to shown, then a
 * question takes the front of its answer queue. An empty queue never blocks a test, as yes/no
 * questions then give defaultYesNo and the others count as cancelled. Save and open dialogs share
 * one queue, so a test must queue file names in the order the dialogs come up.
 */
#include "support/scriptedoperatorui.h"

using namespace Qt::StringLiterals;

namespace {
// The next file answer; empty (cancel) when none is left.
QString TakeFile(std::deque<QString>& answers) {
  if (answers.empty()) return QString();
  QString f = answers.front();
  answers.pop_front();
  return f;
}
}  // namespace

void ScriptedOperatorUi::ShowInfo(const QString& text) { shown.push_back({u"info"_s, text}); }
void ScriptedOperatorUi::ShowNotice(const QString& caption, const QString& text) {
  shown.push_back({u"notice"_s, text, false, caption});
}

// The default button is recorded for the test to check but has no effect on the answer.
int ScriptedOperatorUi::AskYesNo(const QString& text, AskDefault def) {
  shown.push_back({u"ask"_s, text, def == AskDefault::No});
  if (yesNoAnswers.empty()) return defaultYesNo;
  const int a = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return a;
}

// Both questions take their answers from the one queue.
int ScriptedOperatorUi::AskYesNoCancel(const QString& text) {
  return ScriptedOperatorUi::AskYesNo(text, AskDefault::Yes);
}

// A queued nullopt is used up like any other answer, and value is left untouched on cancel. With
// maxLength 3 the answer "abcd" arrives as "abc"; 0 or less sets no limit.
bool ScriptedOperatorUi::InputText(const QString& prompt, QString& value, QChar, int maxLength) {
  shown.push_back({u"input"_s, prompt});
  if (inputAnswers.empty()) return false;
  auto a = inputAnswers.front();
  inputAnswers.pop_front();
  if (!a) return false;
  value = maxLength > 0 ? a->left(maxLength) : *a;
  return true;
}

void ScriptedOperatorUi::ShowError(const QString& text) { shown.push_back({u"error"_s, text}); }

QString ScriptedOperatorUi::GetSaveFileName(const QString& title, const QString&, const QString&) {
  shown.push_back({u"save"_s, title});
  return TakeFile(fileAnswers);
}

QString ScriptedOperatorUi::GetOpenFileName(const QString& title, const QString&, const QString&) {
  shown.push_back({u"open"_s, title});
  return TakeFile(fileAnswers);
}

bool ScriptedOperatorUi::OpenUrl(const QString& url) {
  shown.push_back({u"url"_s, url});
  return true;
}

QStringList ScriptedOperatorUi::Texts(const QString& kind) const {
  QStringList out;
  for (const auto& s : shown)
    if (s.kind == kind) out << s.text;
  return out;
}
