/*
 * Gives date edits one display format and their own handling of Tab and Enter. A single DateKeys
 * filter serves all of them; it is installed on the edit and on its inner line edit, finds the
 * date edit behind the event and moves the focus along the window's focus chain. A property on the
 * edit marks it as done, so ApplyDateConventions can run again on the same window.
 */
#include "widgets/foundation/dateedits.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

// The next (or previous) widget of the window that takes focus by Tab, outside the edit itself.
QWidget* NextField(QWidget* edit, bool forward) {
  QWidget* w = edit;
  // The focus chain is a ring: coming back to the edit means that no other field takes the focus.
  // The count bounds the walk in case the ring never returns there.
  for (int guard = 0; guard < 10000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == edit) return nullptr;
    // The edit's own children are passed over, or Tab would land in the same date again.
    if (edit->isAncestorOf(w) || w->window() != edit->window()) continue;
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

class DateKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    // The keys reach the edit's own line edit first.
    auto* edit = qobject_cast<QDateTimeEdit*>(watched);
    if (!edit && watched->parent()) edit = qobject_cast<QDateTimeEdit*>(watched->parent());
    if (!edit) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
    const bool forward = !back &&
                         (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!back && !forward) return false;
    // Combinations such as Ctrl+Tab keep their usual meaning.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (QWidget* next = NextField(edit, forward)) next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // The key is consumed even when there is no other field; otherwise Tab would step through the
    // date's parts and Enter could press the dialog's default button.
    return true;
  }
};

DateKeys* Keys() {
  static QPointer<DateKeys> keys;
  // The application object owns the filter and deletes it; the QPointer then turns null, and the
  // next call makes a new one.
  if (!keys) keys = new DateKeys(qApp);
  return keys;
}

}  // namespace

void UseDateConventions(QDateTimeEdit* edit) {
  if (!edit || edit->property("ledgerDateConventions").toBool()) return;
  edit->setProperty("ledgerDateConventions", true);
  // Read before setDisplayFormat, because the displayed sections follow from the format being
  // replaced.
  const bool time = edit->displayedSections() & QDateTimeEdit::TimeSections_Mask;
  edit->setDisplayFormat(QString::fromUtf16(time ? kDateTimeDisplayFormat : kDateDisplayFormat));
  edit->installEventFilter(Keys());
  if (QLineEdit* line = edit->findChild<QLineEdit*>()) line->installEventFilter(Keys());
}

void ApplyDateConventions(QWidget* root) {
  if (!root) return;
  for (QDateTimeEdit* e : root->findChildren<QDateTimeEdit*>()) UseDateConventions(e);
}
