#pragma once
// Small building blocks shared by dialogs.

#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A push button with its objectName.
QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& caption);

// A right-aligned row with the buttons "保存" (objectName btnSave) and "取消" (btnCancel).
QHBoxLayout* AddSaveCancelRow(QWidget* owner, QPushButton*& btnSave, QPushButton*& btnCancel);

// Enter in the edit runs `run` and goes no further: the window's default button is not pressed too.
void OnEnterKey(QLineEdit* edit, std::function<void()> run);
