#include "windows/startup/frmzangtaoxinxi.h"

#include "core/foundation/operatorui.h"
#include "data/zangtao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmZangTaoXinXi::TFrmZangTaoXinXi(QWidget* parent) : TFrmBase(parent) {
  setObjectName(u"FrmZangTaoXinXi"_s);
  setWindowTitle(u"账套信息"_s);
  fSizeable = false;
  resize(360, 200);
  Edtztm = new QLineEdit(this);
  Edtztm->setObjectName(u"Edtztm"_s);
  Edtztm->setMaxLength(100);
  EdtZtwjj = new QLineEdit(this);
  EdtZtwjj->setObjectName(u"EdtZtwjj"_s);
  EdtZtwjj->setMaxLength(100);
  EdtBz = new QLineEdit(this);
  EdtBz->setObjectName(u"EdtBz"_s);
  EdtBz->setMaxLength(200);
  btn1 = new QPushButton(u"确定"_s, this);
  btn1->setObjectName(u"btn1"_s);
  btn1->setDefault(true);
  btn2 = new QPushButton(u"取消"_s, this);
  btn2->setObjectName(u"btn2"_s);

  auto* form = new QFormLayout;
  form->addRow(u"账套名"_s, Edtztm);
  form->addRow(u"账套文件夹名"_s, EdtZtwjj);
  auto* note = new QLabel(u"文件夹名只能为数字和字母组合！"_s, this);
  note->setObjectName(u"lblNote"_s);
  form->addRow(QString(), note);
  form->addRow(u"账套备注"_s, EdtBz);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btn1);
  buttons->addWidget(btn2);
  auto* root = new QVBoxLayout(this);
  root->addLayout(form);
  root->addLayout(buttons);

  connect(btn1, &QPushButton::clicked, this, &TFrmZangTaoXinXi::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmZangTaoXinXi::Ztm() const { return Edtztm->text().trimmed(); }
QString TFrmZangTaoXinXi::Ztwjj() const { return EdtZtwjj->text().trimmed().toLower(); }
QString TFrmZangTaoXinXi::Bz() const { return EdtBz->text(); }

void TFrmZangTaoXinXi::btn1Click() {
  if (Ztm().isEmpty()) {
    ShowInfo(u"账套名不能为空！"_s);
    return;
  }
  if (Ztwjj().isEmpty()) {
    ShowInfo(u"账套文件夹不能为空！"_s);
    return;
  }
  if (!IsZtDirName(Ztwjj())) {
    ShowInfo(u"账套文件夹只能使用a-z字母加0-9数字组成，大小写不限！"_s);
    return;
  }
  HadSave = true;
  accept();
}
