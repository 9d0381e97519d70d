#pragma once
// The login window: operator name and password, checked by the data module.

#include "widgets/foundation/frmbase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kDenLuSection = QStringLiteral("FrmDenLu");

class TFrmDenLu : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmDenLu(QWidget* parent = nullptr);

  QComboBox* cbb1;
  QLineEdit* edt2;
  QLabel* lbl3;
  QPushButton* btn1;
  QPushButton* btn2;
  bool CanLogin = false;

  // Fills the operator list and takes the last operator's name.
  void LoadUsers();
  void btn1Click();

 protected:
  void FormShow() override;

 private:
  bool loaded_ = false;
};
