#pragma once
// Account-set detail dialog: name, folder and remark of a new account set.

#include "widgets/foundation/frmbase.h"

class QLineEdit;
class QPushButton;

class TFrmZangTaoXinXi : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmZangTaoXinXi(QWidget* parent = nullptr);

  QLineEdit* Edtztm;
  QLineEdit* EdtZtwjj;
  QLineEdit* EdtBz;
  QPushButton* btn1;
  QPushButton* btn2;
  bool HadSave = false;

  // The values once saved: the name trimmed, the folder in lower case.
  QString Ztm() const;
  QString Ztwjj() const;
  QString Bz() const;

  void btn1Click();
};
