#include "support/scriptedoperatorui.h"

void ScriptedOperatorUi::ShowInfo(const QString& text) { shown.push_back({u"info"_qs, text}); }

int ScriptedOperatorUi::AskYesNo(const QString& text) {
  shown.push_back({u"ask"_qs, text});
  if (yesNoAnswers.empty()) return defaultYesNo;
  const int a = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return a;
}

int ScriptedOperatorUi::AskYesNoCancel(const QString& text) {
  shown.push_back({u"ask"_qs, text});
  if (yesNoAnswers.empty()) return defaultYesNo;
  const int a = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return a;
}

bool ScriptedOperatorUi::InputText(const QString& prompt, QString& value, QChar, int maxLength) {
  shown.push_back({u"input"_qs, prompt});
  if (inputAnswers.empty()) return false;
  auto a = inputAnswers.front();
  inputAnswers.pop_front();
  if (!a) return false;
  value = maxLength > 0 ? a->left(maxLength) : *a;
  return true;
}

void ScriptedOperatorUi::ShowError(const QString& text) { shown.push_back({u"error"_qs, text}); }

QString ScriptedOperatorUi::GetSaveFileName(const QString& title, const QString&, const QString&) {
  shown.push_back({u"save"_qs, title});
  if (fileAnswers.empty()) return QString();
  QString f = fileAnswers.front();
  fileAnswers.pop_front();
  return f;
}

QString ScriptedOperatorUi::GetOpenFileName(const QString& title, const QString&, const QString&) {
  shown.push_back({u"open"_qs, title});
  if (fileAnswers.empty()) return QString();
  QString f = fileAnswers.front();
  fileAnswers.pop_front();
  return f;
}

bool ScriptedOperatorUi::OpenUrl(const QString& url) {
  shown.push_back({u"url"_qs, url});
  return true;
}

QStringList ScriptedOperatorUi::Texts(const QString& kind) const {
  QStringList out;
  for (const auto& s : shown)
    if (s.kind == kind) out << s.text;
  return out;
}
