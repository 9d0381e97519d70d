#include "windows/startup/frmdenlu.h"

#include "core/dataset/datapacket.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "data/md5.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmDenLu::TFrmDenLu(QWidget* parent) : TFrmBase(parent) {
  setObjectName(u"FrmDenLu"_s);
  setWindowTitle(u"登录到系统"_s);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  fSizeable = false;
  resize(320, 170);
  cbb1 = new QComboBox(this);
  cbb1->setObjectName(u"cbb1"_s);
  cbb1->setEditable(true);
  cbb1->setInsertPolicy(QComboBox::NoInsert);
  edt2 = new QLineEdit(this);
  edt2->setObjectName(u"edt2"_s);
  edt2->setEchoMode(QLineEdit::Password);
  lbl3 = new QLabel(u"默认密码为空。"_s, this);
  lbl3->setObjectName(u"lbl3"_s);
  btn1 = new QPushButton(u"确定"_s, this);
  btn1->setObjectName(u"btn1"_s);
  btn1->setDefault(true);
  btn2 = new QPushButton(u"取消"_s, this);
  btn2->setObjectName(u"btn2"_s);

  auto* form = new QFormLayout;
  form->addRow(u"用户名"_s, cbb1);
  form->addRow(u"密码"_s, edt2);
  form->addRow(QString(), lbl3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btn1);
  buttons->addWidget(btn2);
  auto* root = new QVBoxLayout(this);
  root->addLayout(form);
  root->addLayout(buttons);

  connect(btn1, &QPushButton::clicked, this, &TFrmDenLu::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmDenLu::FormShow() {
  TFrmBase::FormShow();
  if (!loaded_) LoadUsers();
}

void TFrmDenLu::LoadUsers() {
  loaded_ = true;
  cbb1->clear();
  QString xml;
  QStringList names;
  bool ok = Dm1 && Dm1->dmGetUserNameList(xml);
  if (ok) {
    try {
      const DataPacket p = DataPacket::FromXml(xml);
      for (int r = 0; r < p.RowCount(); ++r) names << p.rows[r].value(0).toString();
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) ShowInfo(u"取得用户列表失败！"_s);
  cbb1->addItems(names);
  const QString last = IniReadString(u"LastUser"_s, kDenLuSection, ZtInfo.IniFile, QString());
  cbb1->setEditText(names.contains(last) ? last : QString());
}

void TFrmDenLu::btn1Click() {
  QString reStr;
  if (!Dm1 || !Dm1->dmDenLuYanZen(cbb1->currentText(), edt2->text(), reStr)) {
    if (!reStr.isEmpty()) ShowInfo(reStr);
    return;
  }
  IniWriteString(u"LastUser"_s, kDenLuSection, CurrentUser.Name, ZtInfo.IniFile);
  CanLogin = true;
  accept();
}
