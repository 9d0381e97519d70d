/*
 * Edits the switch for live hints and the number of rows they show. The constructor fills the
 * controls from the global Xtsz, and saving writes the ini file first and Xtsz afterwards, so the
 * running program and the file stay in step.
 */
#include "windows/shell/frmputonsezhi.h"

#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"

#include "widgets/foundation/dialogparts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmPuTonSeZhi::TFrmPuTonSeZhi(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmPuTonSeZhi"_s);
  setWindowTitle(u"杂项设置"_s);
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  pages->setObjectName(u"pgc1"_s);
  auto* page = new QWidget(pages);
  page->setObjectName(u"tsShiShiTiShi"_s);
  auto* pl = new QVBoxLayout(page);
  ChkShiShiTiShi = new QCheckBox(u"启用实时提示"_s, page);
  ChkShiShiTiShi->setObjectName(u"ChkShiShiTiShi"_s);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(u"实时提示时显示的行数"_s, page));
  SEdtShiShiTiShiHang = new QSpinBox(page);
  SEdtShiShiTiShiHang->setObjectName(u"SEdtShiShiTiShiHang"_s);
  // A stored row count outside 1 to 100 is pulled to the nearest limit when it is loaded, so 0
  // shows as 1.
  SEdtShiShiTiShiHang->setRange(1, 100);
  SEdtShiShiTiShiHang->setToolTip(u"实时提示时显示的行数"_s);
  row->addWidget(SEdtShiShiTiShiHang);
  row->addStretch();
  lbl2 = new QLabel(page);
  lbl2->setObjectName(u"lbl2"_s);
  lbl2->setVisible(false);  // stand-alone edition
  pl->addWidget(ChkShiShiTiShi);
  pl->addLayout(row);
  pl->addWidget(lbl2);
  pl->addStretch();
  pages->addTab(page, u"实时提示"_s);
  layout->addWidget(pages);
  layout->addLayout(AddSaveCancelRow(this, btnSave, btnCancel));

  connect(ChkShiShiTiShi, &QCheckBox::toggled, SEdtShiShiTiShiHang, &QWidget::setEnabled);
  connect(btnSave, &QPushButton::clicked, this, &TFrmPuTonSeZhi::btnSaveClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  ChkShiShiTiShi->setChecked(Xtsz.QiYonShiShiTiShi);
  SEdtShiShiTiShiHang->setValue(Xtsz.ShiShiTiShiHs);
  // Needed besides the toggled connection: a new check box is already unchecked, so
  // setChecked(false) sends no signal and the row count would stay enabled.
  SEdtShiShiTiShiHang->setEnabled(Xtsz.QiYonShiShiTiShi);
}

void TFrmPuTonSeZhi::btnSaveClick() {
  const bool on = ChkShiShiTiShi->isChecked();
  const int rows = SEdtShiShiTiShiHang->value();
  IniFile ini(ZtInfo.IniFile);
  ini.WriteString(u"sys"_s, u"QiYonShiShiTiShi"_s, on ? u"1"_s : u"0"_s);
  ini.WriteString(u"sys"_s, u"ShiShiTiShiHangSu"_s, QString::number(rows));
  // On failure the dialog stays open, and Xtsz and HasSave keep their values.
  if (!ini.Save()) {
    ShowInfo(u"杂项设置保存失败！"_s);
    return;
  }
  HasSave = true;
  Xtsz.QiYonShiShiTiShi = on;
  Xtsz.ShiShiTiShiHs = rows;
  accept();
}
