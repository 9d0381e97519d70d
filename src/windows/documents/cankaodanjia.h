#pragma once
// Reference prices of one goods row: preset purchase and sale price, the last audited purchase-in and
// sales-out price, and the same two for the document's partner. The choice is remembered per window.

#include "core/foundation/decimal.h"
#include "core/foundation/records.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class TFrmCanKaoDanJia : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmCanKaoDanJia(QWidget* parent = nullptr);

  QString sName;  // the calling window's
  QString Wldw;  // partner name
  TSpInfo Spzl;
  bool HadSelect = false;
  Decimal SelDanJia;

  struct DanJiaInfo {
    QLineEdit* DanJiaEdt;
    QRadioButton* DanJiaRBtn;
  };

  QLineEdit* EdtSangPin;
  QLineEdit* EdtDanWei;
  QLineEdit *EdtYuSeJinJia, *EdtYuSeSouJia, *EdtMoCiJinJia, *EdtMoCiSouJia, *EdtDangQianMoCiJinJia,
      *EdtDangQianMoCiSouJia;
  QRadioButton *RBtnYuSeJinJia, *RBtnYuSeSouJia, *RBtnMoCiJinJia, *RBtnMociSouJia, *RBtnDangQianMoCiJinJia,
      *RBtnDangQianMoCiSouJia;
  QPushButton* btn1;  // "确定"
  QPushButton* btn2;  // "取消"
  QLabel* pnl14;  // busy note
  QTimer* tmr1;

  // Reads the six prices (run once by the timer after showing); false when the dialog closes.
  bool tmr1Timer();
  void RBtnYuSeJinJiaClick(QRadioButton* clicked);
  void btn1Click();
  void btn2Click();
  // The index checked, 1 when none.
  int CheckedIndex() const;
  const std::vector<DanJiaInfo>& DanJiaS() const { return danJiaS_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowSpzl();
  std::vector<DanJiaInfo> danJiaS_;
};
