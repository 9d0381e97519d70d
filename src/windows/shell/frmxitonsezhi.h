#pragma once
// System settings: company data and decimal places, stored in table xtsz.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TFrmXiTonSeZhi : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmXiTonSeZhi(QWidget* parent = nullptr);

  bool HasSave = false;
  // The save batch for the controls as they stand (texts trimmed first).
  QStringList SaveSqls();
  void btnSaveClick();

  QTabWidget* pgc1;
  QLineEdit* edtGsmc;
  QLineEdit* edtLxdz;
  QLineEdit* edtLxr;
  QLineEdit* edtLxdh;
  QLineEdit* edtCz;
  QLineEdit* edtYb;
  QLineEdit* EdtWangZan;
  QLineEdit* edtDzyx;
  QSpinBox* seDjxsw;
  QSpinBox* seSlxs;
  QSpinBox* seJexs;
  QPushButton* btnSave;
  QPushButton* btnCancel;
};
