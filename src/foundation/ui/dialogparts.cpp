/*
 * Builds named push buttons and a row that a leading stretch pushes to the right. The buttons
 * belong to the given owner, but the layout comes back without a parent, so the caller has to
 * place it.
 */
#include "foundation/ui/dialogparts.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  return b;
}

QHBoxLayout* AddSaveCancelRow(QWidget* owner, QPushButton*& btnSave, QPushButton*& btnCancel) {
  auto* buttons = new QHBoxLayout;
  btnSave = NamedButton(owner, u"btnSave"_qs, u"保存"_qs);
  btnCancel = NamedButton(owner, u"btnCancel"_qs, u"取消"_qs);
  buttons->addStretch();
  buttons->addWidget(btnSave);
  buttons->addWidget(btnCancel);
  return buttons;
}
