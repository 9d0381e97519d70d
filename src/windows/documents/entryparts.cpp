/*
 * Runs callbacks on Enter and builds named line edits.
 */
#include "windows/documents/entryparts.h"

#include <QKeyEvent>
#include <QLineEdit>

// The widget owns the filter, which is deleted with it.
TEnterKeyFilter::TEnterKeyFilter(QWidget* w, std::function<bool()> handle) : QObject(w), handle_(std::move(handle)) {
  w->installEventFilter(this);
}

bool TEnterKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // On false, Enter goes on to the widget.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && handle_()) return true;
  }
  return QObject::eventFilter(watched, event);
}

QLineEdit* NamedEdit(QWidget* parent, const QString& name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  // Zero keeps Qt's default limit of 32767 characters.
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}
