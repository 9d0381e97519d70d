#include "widgets/foundation/dialogparts.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  return b;
}

QHBoxLayout* AddSaveCancelRow(QWidget* owner, QPushButton*& btnSave, QPushButton*& btnCancel) {
  auto* buttons = new QHBoxLayout;
  btnSave = NamedButton(owner, u"btnSave"_s, u"保存"_s);
  btnCancel = NamedButton(owner, u"btnCancel"_s, u"取消"_s);
  buttons->addStretch();
  buttons->addWidget(btnSave);
  buttons->addWidget(btnCancel);
  return buttons;
}
