#pragma once
// The account-set chooser: the registered account sets, entering one, creating, deleting, and the
// administrator password.

#include "core/foundation/cols.h"
#include "widgets/foundation/frmbase.h"

class ClientDataSet;
class DataGrid;
class DatasetModel;
class QLabel;
class QPushButton;

// Section and key of the program's Set.Ini holding the account set entered last.
inline const QString kZtxzSection = QStringLiteral("FrmZangTaoXuanZe");
inline const QString kLastZangTaoKey = QStringLiteral("LastZangTao");

class TFrmZangTaoXuanZe : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmZangTaoXuanZe(QWidget* parent = nullptr);
  ~TFrmZangTaoXuanZe() override;

  DataGrid* DbGrd1;
  ClientDataSet* Cds1;
  QLabel* lbl1;
  QPushButton* btn1;  // 进入当前账套
  QPushButton* btn2;  // 建立新的账套
  QPushButton* btn3;  // 删除所选账套
  QPushButton* btn4;  // 修改管理密码
  QPushButton* btn5;  // 关闭
  TCols_zv Lbzd;
  bool HadSelect = false;

  // The layout and the list.
  void ChuShiZhi() override;
  bool FillDbGrd1();
  // Layout file of the list.
  QString LayoutFile() const;

  void btn1Click();
  void btn2Click();
  void btn3Click();
  void btn4Click();

 private:
  // Row of the grid's current row in Cds1 made current; false when no row is selected.
  bool SelectCurrent();

  DatasetModel* model_;
  bool uiReady_ = false;
};
