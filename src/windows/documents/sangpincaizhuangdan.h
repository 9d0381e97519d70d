#pragma once
// Goods assembly document: goods taken out of stock and goods put into stock, each in its own grid.

#include "windows/documents/frmdanjuxinxibase.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QSplitter;
class QToolButton;

class TFrmSangPinCaiZhuangDanXinXi : public TFrmDanJuXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmSangPinCaiZhuangDanXinXi(QWidget* parent = nullptr);

  TStrArr_zv SpIds1, SpIds2;  // goods ids of the saved rows of each grid
  TCols_zv Cbzd2;  // columns of the second grid
  int CurrentStrGrd = 1;  // the grid last typed in

  QLineEdit* EdtDjbh;
  QDateEdit* DtpYeWuRiQi;
  QLineEdit* EdtJinSouRen;
  QToolButton* btnJinSouRen;
  QLineEdit* EdtJinSouRenID;
  QLineEdit* EdtBeiZu;
  QWidget* pnlGrids;  // holds both groups
  QGroupBox* grp2;  // "出库商品"
  QSplitter* spl1;
  QGroupBox* grp3;  // "入库商品"
  TMyStringGrid2* StrGrd1;
  TMyStringGrid2* StrGrd2;
  TSangPinGrid* SpGrid1;
  TSangPinGrid* SpGrid2;

  void ChuShiZhi() override;
  bool FillCtrls() override;
  bool BeforeSaveCheck() override;
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override;
  QStringList SetCmdSql() override;
  bool ChuShiUi() override;
  void SetSelfReadOnly() override;
  void DelSelfText() override;
  TSangPinGrid* ActiveSangPinGrid() const override { return CurrentStrGrd == 2 ? SpGrid2 : SpGrid1; }

  // The layout file of the second grid (one for the account set).
  QString Cbzd2File() const { return fConfigPath + QStringLiteral("strgrd2zd.db"); }
  // The height of grp2 for a saved one: kept from 50 to the panel's height - 50, else half the panel.
  static int Grp2HeightFor(int saved, int panelHeight);
  // Applies "Grp2Height" to the groups (once the window has its size).
  void ApplyGrp2Height();

 protected:
  void FormClose() override;
};
