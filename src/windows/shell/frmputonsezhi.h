#pragma once
// Miscellaneous settings: the live lookup switch and its row count, kept in the account set's ini.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TFrmPuTonSeZhi : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmPuTonSeZhi(QWidget* parent = nullptr);

  bool HasSave = false;
  void btnSaveClick();

  QCheckBox* ChkShiShiTiShi;
  QSpinBox* SEdtShiShiTiShiHang;
  QLabel* lbl2;  // network-speed note, network edition only
  QPushButton* btnSave;
  QPushButton* btnCancel;
};
