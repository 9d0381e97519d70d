/*
 * The base class holds the condition panels and does the checking, clause building and reading,
 * while the four leaves set its protected fields in ChuShiZhi and choose their footer sums. A new
 * report of this kind needs at least those two overrides.
 */
#pragma once
// Document detail reports: the audited rows of one view in a date range, limited by partner, handler
// and (sales and purchase rows) goods name and model.

#include "windows/reports/tonjibase.h"

class TDatePanel;
class TRenYuanPanel;
class TSangPinPanel;

class TFrmDanJuTonJiBase : public TFrmTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmDanJuTonJiBase(QWidget* parent = nullptr);

  TDatePanel* PnlRiQi;
  TRenYuanPanel* PnlWangLaiDanWei;
  TRenYuanPanel* PnlJinSouRen;
  // Created for each report; the settlement leaves hide it, and its hidden state decides whether
  // goods conditions apply.
  TSangPinPanel* pnlSangPinZiLiao;

 protected:
  // View or table name placed after "from"; it must offer the columns yx, ysh and ywrq, which the
  // clause tests in each report.
  QString Zst;
  // Complete WHERE clause with a leading space, rebuilt by SetSqlTiaoJian.
  QString fSqlTiaoJian;
  QString DanJuXinXiClass;  // the settlement reports' entry window
  QString DanJuXinXiSname;

  bool BeforetonJiCheck() override;
  bool SetSqlTiaoJian() override;
  bool OpenDb() override;
  void AfterShow() override;
  void DanJuXinXi(QString& cls, QString& section, QString& lsh) const override;
};

class TFrmXiaoSouMinXiBaoBiao : public TFrmDanJuTonJiBase {
  Q_OBJECT
 public:
  using TFrmDanJuTonJiBase::TFrmDanJuTonJiBase;
  void ChuShiZhi() override;

 protected:
  bool SetJieGuoCap() override;
  // Overridden because the document type varies from row to row.
  void DanJuXinXi(QString& cls, QString& section, QString& lsh) const override;
};

class TFrmCaiGouMinXiBaoBiao : public TFrmDanJuTonJiBase {
  Q_OBJECT
 public:
  using TFrmDanJuTonJiBase::TFrmDanJuTonJiBase;
  void ChuShiZhi() override;

 protected:
  bool SetJieGuoCap() override;
  void DanJuXinXi(QString& cls, QString& section, QString& lsh) const override;
};

class TFrmSouKuanDanJuBaoBiao : public TFrmDanJuTonJiBase {
  Q_OBJECT
 public:
  using TFrmDanJuTonJiBase::TFrmDanJuTonJiBase;
  void ChuShiZhi() override;

 protected:
  bool SetJieGuoCap() override;
};

class TFrmFuKuanDanJuBaoBiao : public TFrmDanJuTonJiBase {
  Q_OBJECT
 public:
  using TFrmDanJuTonJiBase::TFrmDanJuTonJiBase;
  void ChuShiZhi() override;

 protected:
  bool SetJieGuoCap() override;
};
