#pragma once
// The balance, goods in/out, operating profit and stock balance reports.

#include "windows/reports/tonjibase.h"

class ClientDataSet;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TDatePanel;
class TSangPinPanel;

// "应收应付余额报表": open payable and receivable of every partner as of a cut-off date.
class TFrmYinSouYinFuTonJiBaoBiao : public TFrmTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmYinSouYinFuTonJiBaoBiao(QWidget* parent = nullptr);
  void ChuShiZhi() override;

  QDateEdit* DtpZr;
  QCheckBox* ChkYinSou;  // "不显示应收应付都为0的记录"

 protected:
  bool BeforetonJiCheck() override { return true; }
  bool SetSqlTiaoJian() override;
  bool OpenDb() override;
  bool SetJieGuoCap() override;
  void AfterShow() override;

 private:
  QString SqlTiaoJian;
};

// "商品出入库明细报表": stock ledger rows of a range by type, headed by the change before it.
class TFrmSangPinCuRuKuTonJi : public TFrmTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmSangPinCuRuKuTonJi(QWidget* parent = nullptr);
  void ChuShiZhi() override;

  TDatePanel* PnlRiQi;
  TSangPinPanel* pnlSangPinZiLiao;
  QCheckBox *ChkXsd, *ChkXtd, *ChkCgd, *ChkCtd, *ChkSpRkd, *ChkSpCkd, *ChkCkPdd, *ChkSpCzd;
  ClientDataSet* CdsTemp;

 protected:
  bool BeforetonJiCheck() override;
  bool SetSqlTiaoJian() override;
  bool OpenDb() override;
  bool SetJieGuoCap() override;
  void AfterShow() override;
  void DanJuXinXi(QString& cls, QString& section, QString& lsh) const override;

 private:
  QString fSqlTiaoJian;
  QString fSqlQiQian;
};

// "营业利润统计": the ten rows of YYLLBB for a range, a partner and a handler.
class TFrmYinYeLiLunTonJi : public TFrmTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmYinYeLiLunTonJi(QWidget* parent = nullptr);
  void ChuShiZhi() override;

  TDatePanel* PnlRiQi;
  QCheckBox* ChkWangLaiDanWei;
  QLineEdit* EdtWangLaiDanWei;
  QPushButton* BtnWangLaiDanWei;
  QCheckBox* ChkJinSouRen;
  QLineEdit* EdtJinSouRen;
  QPushButton* BtnJinSouRen;

 protected:
  bool BeforetonJiCheck() override;
  bool SetSqlTiaoJian() override { return true; }
  bool OpenDb() override;
  bool SetJieGuoCap() override { return true; }
  void AfterShow() override;

 private:
  void UpdateEnabled();
};

// "商品库存结存报表": opening, in, out and balance of every goods record over SPJCBB.
class TFrmSangPinJinCunBaoBiao : public TFrmTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmSangPinJinCunBaoBiao(QWidget* parent = nullptr);
  void ChuShiZhi() override;

  TDatePanel* PnlRiQi;
  TSangPinPanel* pnlSangPinZiLiao;

 protected:
  bool BeforetonJiCheck() override;
  bool SetSqlTiaoJian() override { return true; }
  bool OpenDb() override;
  bool SetJieGuoCap() override { return true; }
  void AfterShow() override;
};
