/*
 * Builds named dialog buttons and the save and cancel row, and lets a line edit run an action on
 * Enter through an event filter.
 */
#include "widgets/foundation/dialogparts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class EnterKeyFilter : public QObject {
 public:
  // The edit is the filter's parent, so the filter and whatever run_ captured live until the edit
  // is destroyed. The action must not be empty, since calling an empty std::function throws.
  EnterKeyFilter(QLineEdit* edit, std::function<void()> run) : QObject(edit), run_(std::move(run)) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Key_Return is the main key, Key_Enter the one on the number pad.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    run_();
    return true;
  }

 private:
  std::function<void()> run_;
};

}  // namespace

QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  return b;
}

QHBoxLayout* AddSaveCancelRow(QWidget* owner, QPushButton*& btnSave, QPushButton*& btnCancel) {
  // The layout has no parent yet; the caller has to add it to the owner's layout, while the
  // buttons already belong to the owner.
  auto* buttons = new QHBoxLayout;
  btnSave = NamedButton(owner, u"btnSave"_s, u"保存"_s);
  btnCancel = NamedButton(owner, u"btnCancel"_s, u"取消"_s);
  buttons->addStretch();
  buttons->addWidget(btnSave);
  buttons->addWidget(btnCancel);
  return buttons;
}

void OnEnterKey(QLineEdit* edit, std::function<void()> run) {
  edit->installEventFilter(new EnterKeyFilter(edit, std::move(run)));
}
