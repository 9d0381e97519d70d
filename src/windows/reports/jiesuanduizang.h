#pragma once
// Reconciliation statements: the audited receivable (sales-out, sales return, other income) or payable
// (purchase-in, purchase return, other expense) documents of a range with their settled and open
// amounts, optionally headed by one row "期前余额" for the open documents before the range.

#include "windows/reports/tonjibase.h"

class ClientDataSet;
class QCheckBox;
class TDatePanel;
class TRenYuanPanel;

class TFrmYinSouYinFuJieSuanDuiZangBase : public TFrmTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmYinSouYinFuJieSuanDuiZangBase(QWidget* parent = nullptr);

  TDatePanel* PnlRiQi;
  TRenYuanPanel* PnlWangLaiDanWei;
  TRenYuanPanel* PnlJinSouRen;
  QCheckBox* ChkBuHanJieQing;  // "不包含已结清单据"
  QCheckBox* ChkBuHanQiCu;  // "不包含期初金额"
  ClientDataSet* CdsTemp;

 protected:
  QString Zst;  // the source view

  bool BeforetonJiCheck() override;
  bool SetSqlTiaoJian() override;
  bool OpenDb() override;
  bool SetJieGuoCap() override;
  void AfterShow() override;

 private:
  QString fSqlTiaoJian;
  QString QiQianTiaoJian;
};

class TFrmYinSouJieSuanDuiZang : public TFrmYinSouYinFuJieSuanDuiZangBase {
  Q_OBJECT
 public:
  using TFrmYinSouYinFuJieSuanDuiZangBase::TFrmYinSouYinFuJieSuanDuiZangBase;
  void ChuShiZhi() override;

 protected:
  void DanJuXinXi(QString& cls, QString& section, QString& lsh) const override;
};

class TFrmYinFuJieSuanDuiZang : public TFrmYinSouYinFuJieSuanDuiZangBase {
  Q_OBJECT
 public:
  using TFrmYinSouYinFuJieSuanDuiZangBase::TFrmYinSouYinFuJieSuanDuiZangBase;
  void ChuShiZhi() override;

 protected:
  void DanJuXinXi(QString& cls, QString& section, QString& lsh) const override;
};
