#pragma once
// The contact box: application name and version and the maker's contact values.

#include <QDialog>

class QLabel;
class QLineEdit;

class TFrmLianXiWoMen : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmLianXiWoMen(QWidget* parent = nullptr);

  QLabel* lbl1;
  QLabel* lbl2;
  QLineEdit* lbledt1;  // web address
  QLineEdit* lbledt2;  // mobile phone
  QLineEdit* lbledt3;  // QQ
  QLineEdit* lbledt4;  // MSN
  QLineEdit* lbledt5;  // e-mail

  // Opens the web address in the browser; says so when none is set.
  void lbledt1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Section of the program's Set.Ini with the contact values (keys WangZhi, ShouJi, QQ, MSN, YouJian).
inline const QString kContactSection = QStringLiteral("LianXiWoMen");
