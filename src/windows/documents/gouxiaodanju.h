#pragma once
// The goods-trading documents: the purchase and sales entry base with its partner and carrier blocks,
// the goods grid with amount computation and automatic prices, and the four windows sales-out, sales
// return, purchase-in and purchase return.

#include "windows/documents/frmdanjuxinxibase.h"
#include "windows/documents/gouxiaosql.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TMyStringGrid2;
class TSangPinGrid;

class TFrmGouXiaoDanJuXinXiBase : public TFrmDanJuXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmGouXiaoDanJuXinXiBase(QWidget* parent = nullptr);

  TStrArr_zv SpIdS;  // goods id of each goods row, filled by the save check

  QLabel* lbl5;  // effect note
  QWidget* pnl4;
  QLineEdit* EdtDjbh;
  QDateEdit* DtpYeWuRiQi;
  QLineEdit* EdtJinSouRen;
  QToolButton* btn5;
  QLineEdit* EdtJinSouRenID;
  QCheckBox* ChkWuLiuXinXi;
  QGroupBox* grp2;
  QLineEdit* EdtWangLaiDanWei;
  QToolButton* btn6;
  QLineEdit* EdtWangLaiDanWeiID;
  QLineEdit* EdtDinDanHao;
  QCheckBox* ChkWangLaiDanWei;
  QLineEdit* EdtDuiFangLianXiRen;
  QLineEdit* EdtDuiFangDianHua;
  QLineEdit* EdtDuiFangDiZhi;
  QGroupBox* grp3;
  QLineEdit* EdtCenYunDanWei;
  QToolButton* btn7;
  QLineEdit* EdtCenYunDanWeiID;
  QLineEdit* EdtCenYunRen;
  QLineEdit* EdtCenYunDianHua;
  QLineEdit* EdtYunDanHao;
  QGroupBox* grp4;
  QLineEdit* EdtBeiZu;
  QLineEdit* EdtDanJuJinE;
  QWidget* pnl5;
  TMyStringGrid2* StrGrd1;
  TSangPinGrid* SpGrid1;
  QLabel* lblZiDonDanJian;
  QComboBox* CbbZiDonDanJia;

  bool BeforeSaveCheck() override;
  QStringList SetCmdSql() override;
  bool ChuShiUi() override;
  void SetSelfReadOnly() override;
  void DelSelfText() override;
  bool GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) override;
  TSangPinGrid* ActiveSangPinGrid() const override { return SpGrid1; }
  void WangLaiDanWeiTiShiSelected() override;
  void SangPinTiShiSelected() override;
  // The automatic price of a row by the current choice.
  virtual Decimal GetLastJiaGe(int Row) = 0;

  // Formats a row (price, quantity), recomputes its amount and the document total. False when an
  // amount or the total is beyond the fixed-point range (the row's amount is left empty then).
  bool JiSuanJinE(int row);
  bool JiSuanZongJinE();
  // After a row was filled from a goods record: preset price, then the automatic price.
  void AfterSangPinFilled(int row);
  // The reference price dialog on a row's price cell.
  void CanKaoDanJia(int row);

  // Pick buttons and the Enter handling of the partner and carrier edits.
  void btn5Click();
  void btn6Click();
  void btn7Click();
  void ChkWangLaiDanWeiClick();
  void ChkWuLiuXinXiClick();
  // Enter in the partner (Tag 1) or carrier (Tag 2) edit.
  void WldwEnter(int tag);

  // The document's values as the save stores them; false with the reason when a row cannot be built.
  bool CollectDoc(TGouXiaoDoc& doc, QString& ErrStr);

 protected:
  void FormShow() override;
  void FormClose() override;
  // The four windows' shared parts: loading, the save statements, the last-price lookup.
  bool LoadGouXiao();
  bool BuildGouXiaoSql(QStringList& Sqls, QString& ErrStr);
  Decimal LastJiaGe(int Row, int djlx);
  // The document's row, the note under the title, the rows the last price is taken from and
  // whether prices are sales prices.
  void SetDef(const TDanJuLeiXin& row, const QString& note, int lastDjlx, bool sales);
  int Djlx = 0;
  int LastDjlx = 0;
  bool Sales = true;

 private:
  // Parts of the window, built in this order by the constructor.
  QWidget* BuildHeader();
  QWidget* BuildPartnerBlock();
  QWidget* BuildCarrierBlock();
  QWidget* BuildRemarkBlock();
  QWidget* BuildGoodsPanel();
  void BuildPriceChoice();
  void ConnectControls();

  TWldwInfo PartnerInfo() const;
  TWldwInfo CarrierInfo() const;
  void SetContactEnabled();
  // The goods record a row is being filled from (pick list or lookup frame), for its preset price.
  const ClientDataSet* pickSource_ = nullptr;
};

class TFrmXiaoSouDanXinXi : public TFrmGouXiaoDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmGouXiaoDanJuXinXiBase::TFrmGouXiaoDanJuXinXiBase;
  void ChuShiZhi() override;
  bool FillCtrls() override { return LoadGouXiao(); }
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override { return BuildGouXiaoSql(Sqls, ErrStr); }
  Decimal GetLastJiaGe(int Row) override { return LastJiaGe(Row, 4); }
};

class TFrmXiaoSouTuiHuoDanXinXi : public TFrmGouXiaoDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmGouXiaoDanJuXinXiBase::TFrmGouXiaoDanJuXinXiBase;
  void ChuShiZhi() override;
  bool FillCtrls() override { return LoadGouXiao(); }
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override { return BuildGouXiaoSql(Sqls, ErrStr); }
  Decimal GetLastJiaGe(int Row) override { return LastJiaGe(Row, 4); }
};

class TFrmCaiGouRuKuDanXinXi : public TFrmGouXiaoDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmGouXiaoDanJuXinXiBase::TFrmGouXiaoDanJuXinXiBase;
  void ChuShiZhi() override;
  bool FillCtrls() override { return LoadGouXiao(); }
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override { return BuildGouXiaoSql(Sqls, ErrStr); }
  Decimal GetLastJiaGe(int Row) override { return LastJiaGe(Row, 1); }
};

class TFrmCaiGouTuiHuoDanXinXi : public TFrmGouXiaoDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmGouXiaoDanJuXinXiBase::TFrmGouXiaoDanJuXinXiBase;
  void ChuShiZhi() override;
  bool FillCtrls() override { return LoadGouXiao(); }
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override { return BuildGouXiaoSql(Sqls, ErrStr); }
  Decimal GetLastJiaGe(int Row) override { return LastJiaGe(Row, 1); }
};
