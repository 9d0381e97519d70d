#pragma once
// Warehouse documents without a trading partner: other stock-out, other stock-in, stocktaking.

#include "windows/documents/frmdanjuxinxibase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;
class TMyStringGrid2;
class TSangPinGrid;

// The header shared by the warehouse and assembly windows: number, date, handler with its pick,
// remark.
struct TCangKuHeader {
  QLineEdit* EdtDjbh = nullptr;
  QDateEdit* DtpYeWuRiQi = nullptr;
  QLineEdit* EdtJinSouRen = nullptr;
  QToolButton* btnJinSouRen = nullptr;  // ">>"
  QLineEdit* EdtJinSouRenID = nullptr;
  QLineEdit* EdtShuoMin = nullptr;  // only when asked for
  QLineEdit* EdtBeiZu = nullptr;
};

class TFrmCangKuDanJuXinXiBase : public TFrmDanJuXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmCangKuDanJuXinXiBase(QWidget* parent = nullptr);

  TStrArr_zv SpIds;  // goods ids of the saved rows, in row order

  QLabel* lbl5;  // hint
  QLineEdit* EdtDjbh;
  QDateEdit* DtpYeWuRiQi;
  QLineEdit* EdtJinSouRen;
  QToolButton* btnJinSouRen;
  QLineEdit* EdtJinSouRenID;
  QLabel* lblShuoMin;
  QLineEdit* EdtShuoMin;
  QLineEdit* EdtBeiZu;
  TMyStringGrid2* StrGrd1;
  TSangPinGrid* SpGrid1;

  bool FillCtrls() override;
  bool BeforeSaveCheck() override;
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override;
  QStringList SetCmdSql() override;
  bool ChuShiUi() override;
  void SetSelfReadOnly() override;
  void DelSelfText() override;
  TSangPinGrid* ActiveSangPinGrid() const override { return SpGrid1; }

 protected:
  void FormClose() override;
  // Set by each window's ChuShiZhi: the description column, the quantity column, and whether the
  // description stands before the handler id in the insert.
  QString ShuoMinZd;
  QString SlZd = QStringLiteral("sl");
  bool ShuoMinFirst = false;
  // The constants shared by the three windows.
  void SetDanJu(const TDanJuLeiXin& row, const QString& hint, const QString& shuoMinLabel);
};

class TFrmSangPinCuKuDanXinXi : public TFrmCangKuDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmCangKuDanJuXinXiBase::TFrmCangKuDanJuXinXiBase;
  void ChuShiZhi() override;
};

class TFrmSangPinRuKuDanXinXi : public TFrmCangKuDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmCangKuDanJuXinXiBase::TFrmCangKuDanJuXinXiBase;
  void ChuShiZhi() override;
};

class TFrmCangKuPanDianDanXinXi : public TFrmCangKuDanJuXinXiBase {
  Q_OBJECT
 public:
  using TFrmCangKuDanJuXinXiBase::TFrmCangKuDanJuXinXiBase;
  void ChuShiZhi() override;
};

// Header widgets in a grid layout of `parent`, with the handler pick and its Enter handling wired.
// With `withShuoMin` the description edit is made too, before the remark (the caller lays it out),
// so that the focus walks handler, ">>", description, remark.
TCangKuHeader BuildCangKuHeader(TFrmDanJuXinXiBase* form, QWidget* parent, class QGridLayout* layout,
                                bool withShuoMin = false);
// Loads a detail packet's rows into a goods grid (growing it), by the captions of `cols`.
void FillGridRows(TMyStringGrid2* grid, const TCols_zv& cols, const DataPacket& cb, const QString& lxFilter = {});
// The detail row inserts of a goods grid: one per row with goods, xh from 1. `extra` is inserted
// after the goods id (", 2" for the assembly kind); `key` is the serial key as LshSql gives it. False
// with the reason when a quantity is no number.
bool GridRowSqls(TMyStringGrid2* grid, const QString& slCaption, const TStrArr_zv& ids, const QString& head,
                 const QString& key, const QString& extra, QStringList& sqls, QString& ErrStr);
