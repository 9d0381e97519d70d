/*
 * Applies one operation to the edit widgets below a window, at any depth. ForEachEdit finds and
 * sorts them by kind, and each public function passes it a local struct saying what to do with
 * each kind. A null window is ignored.
 */
#include "widgets/foundation/windowtext.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Line edits inside combo boxes and spin boxes are handled through their owner.
bool OwnedByCompound(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) return true;
  }
  return false;
}

// F needs the five methods line, combo, text, plain and spin, even where one does nothing. Combo
// boxes that are not editable are skipped, so clearing does not change their selection.
template <typename F>
void ForEachEdit(QWidget* window, F&& f) {
  if (!window) return;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (!OwnedByCompound(e)) f.line(e);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (c->isEditable()) f.combo(c);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
      f.text(t);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
      f.plain(p);
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
      f.spin(s);
    }
  }
}

}  // namespace

void TrimAllText(QWidget* window) {
  struct {
    void line(QLineEdit* e) { e->setText(e->text().trimmed()); }
    void combo(QComboBox* c) { c->setEditText(c->currentText().trimmed()); }
    // Setting plain text drops the formatting of a rich text edit.
    void text(QTextEdit* t) { t->setPlainText(t->toPlainText().trimmed()); }
    void plain(QPlainTextEdit* p) { p->setPlainText(p->toPlainText().trimmed()); }
    void spin(QAbstractSpinBox*) {}
  } f;
  ForEachEdit(window, f);
}

void ClearAllText(QWidget* window) {
  struct {
    void line(QLineEdit* e) { e->clear(); }
    void combo(QComboBox* c) { c->setEditText(QString()); }
    void text(QTextEdit* t) { t->clear(); }
    void plain(QPlainTextEdit* p) { p->clear(); }
    void spin(QAbstractSpinBox* s) {
      // Date and time edits are spin boxes too, and they keep their value.
      if (!qobject_cast<QDateTimeEdit*>(s)) s->clear();
    }
  } f;
  ForEachEdit(window, f);
}

void SetAllReadOnly(QWidget* window) {
  struct {
    void line(QLineEdit* e) { e->setReadOnly(true); }
    void combo(QComboBox* c) {
      if (c->lineEdit()) c->lineEdit()->setReadOnly(true);
    }
    void text(QTextEdit* t) { t->setReadOnly(true); }
    void plain(QPlainTextEdit* p) { p->setReadOnly(true); }
    void spin(QAbstractSpinBox* s) { s->setReadOnly(true); }
  } f;
  ForEachEdit(window, f);
}
