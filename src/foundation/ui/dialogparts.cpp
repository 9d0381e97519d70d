#include "foundation/ui/dialogparts.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* AddSaveCancelRow(QWidget* owner, QPushButton*& btnSave, QPushButton*& btnCancel) {
  auto* buttons = new QHBoxLayout;
  btnSave = new QPushButton(u"保存"_qs, owner);
  btnSave->setObjectName(u"btnSave"_qs);
  btnCancel = new QPushButton(u"取消"_qs, owner);
  btnCancel->setObjectName(u"btnCancel"_qs);
  buttons->addStretch();
  buttons->addWidget(btnSave);
  buttons->addWidget(btnCancel);
  return buttons;
}
