#pragma once
// Small widget parts the entry windows share.

#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// Runs `handle` on Enter in a widget; it answers whether the key was taken.
class TEnterKeyFilter : public QObject {
 public:
  TEnterKeyFilter(QWidget* w, std::function<bool()> handle);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> handle_;
};

// A line edit with its component name and, when given, its column's length.
QLineEdit* NamedEdit(QWidget* parent, const QString& name, int maxLength = 0);
