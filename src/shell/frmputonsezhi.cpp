/*
 * Dialog with one settings page: a switch for live hints and the number of rows they show. The
 * constructor fills both controls from the global Xtsz, and btnSaveClick writes them to the ini
 * file first and to Xtsz after that.
 */
#include "shell/frmputonsezhi.h"

#include "foundation/core/globals.h"
#include "foundation/core/inifile.h"
#include "foundation/core/operatorui.h"

#include "foundation/ui/dialogparts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFrmPuTonSeZhi::TFrmPuTonSeZhi(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmPuTonSeZhi"_qs);
  setWindowTitle(u"杂项设置"_qs);
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  pages->setObjectName(u"pgc1"_qs);
  auto* page = new QWidget(pages);
  page->setObjectName(u"tsShiShiTiShi"_qs);
  auto* pl = new QVBoxLayout(page);
  ChkShiShiTiShi = new QCheckBox(u"启用实时提示"_qs, page);
  ChkShiShiTiShi->setObjectName(u"ChkShiShiTiShi"_qs);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(u"实时提示时显示的行数"_qs, page));
  SEdtShiShiTiShiHang = new QSpinBox(page);
  SEdtShiShiTiShiHang->setObjectName(u"SEdtShiShiTiShiHang"_qs);
  SEdtShiShiTiShiHang->setRange(1, 100);
  SEdtShiShiTiShiHang->setToolTip(u"实时提示时显示的行数"_qs);
  row->addWidget(SEdtShiShiTiShiHang);
  row->addStretch();
  lbl2 = new QLabel(page);
  lbl2->setObjectName(u"lbl2"_qs);
  lbl2->setVisible(false);  // stand-alone edition
  pl->addWidget(ChkShiShiTiShi);
  pl->addLayout(row);
  pl->addWidget(lbl2);
  pl->addStretch();
  pages->addTab(page, u"实时提示"_qs);
  layout->addWidget(pages);
  layout->addLayout(AddSaveCancelRow(this, btnSave, btnCancel));

  connect(ChkShiShiTiShi, &QCheckBox::toggled, SEdtShiShiTiShiHang, &QWidget::setEnabled);
  connect(btnSave, &QPushButton::clicked, this, &TFrmPuTonSeZhi::btnSaveClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  ChkShiShiTiShi->setChecked(Xtsz.QiYonShiShiTiShi);
  // The spin box clamps to its range of 1 to 100, so a stored 0 shows as 1 and would be saved as
  // 1.
  SEdtShiShiTiShiHang->setValue(Xtsz.ShiShiTiShiHs);
  // A new check box is unchecked, so setChecked(false) emits no toggled signal; without this line
  // the row count would stay editable while hints are off.
  SEdtShiShiTiShiHang->setEnabled(Xtsz.QiYonShiShiTiShi);
}

void TFrmPuTonSeZhi::btnSaveClick() {
  const bool on = ChkShiShiTiShi->isChecked();
  const int rows = SEdtShiShiTiShiHang->value();
  IniFile ini(ZtInfo.IniFile);
  ini.WriteString(u"sys"_qs, u"QiYonShiShiTiShi"_qs, on ? u"1"_qs : u"0"_qs);
  ini.WriteString(u"sys"_qs, u"ShiShiTiShiHangSu"_qs, QString::number(rows));
  // Xtsz changes only after the file is saved, so memory and file agree; on failure the dialog
  // stays open with the input intact.
  if (!ini.Save()) {
    ShowInfo(u"杂项设置保存失败！"_qs);
    return;
  }
  HasSave = true;
  Xtsz.QiYonShiShiTiShi = on;
  Xtsz.ShiShiTiShiHs = rows;
  accept();
}
