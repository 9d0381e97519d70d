#pragma once
// Operators (employees who may log in) and their rights: the operators window and the rights editor.

#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"

#include <QString>
#include <vector>

class ClientDataSet;
class DataGrid;
class DatasetModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFrmCaoZuoYuanGuanLi : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmCaoZuoYuanGuanLi(QWidget* parent = nullptr);

  DataGrid* DbGrd1;
  ClientDataSet* Cds1;
  QPushButton *btnAdd, *btnDelete, *btnQx, *btnMm, *btnExit;

  // Loads the operator names (the 2 ms timer after showing runs it); false when the query failed.
  bool LoadList();
  QStringList Names() const;
  QString SelectedName() const;
  bool SelectName(const QString& name);

  void AddOperator();
  void DeleteOperator();
  void ChangePassword();
  void EditRights();

  void ExecuteCmd(const TCommandInfo& cmd) override;

 protected:
  void FormShow() override;

 private:
  DatasetModel* model_;
  bool loaded_ = false;
};

class TFrmCaoZuoYuanQuanXianGuanLi : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmCaoZuoYuanQuanXianGuanLi(QWidget* parent = nullptr);

  QString CtrlMemberName;

  QLabel* lblName;
  QTabWidget* pgc1;
  QTableWidget* DbGrd1;  // document rights: 12 rows, 6 flags
  QTableWidget* DbGrd2;  // master-data rights: 3 rows, 6 flags
  QCheckBox *ChkXiTonSeZhi, *chkCaoZuoYuanGuanLi, *ChkBianHaoGuiZe, *ChkSuJuBeiFen, *ChkSuJuHuiFu, *ChkDaYinMuBan,
      *ChkQinChuSuJu;
  std::vector<std::pair<int, QCheckBox*>> Checks;  // every check box with its rights position
  QPushButton* btnSave;
  QPushButton* btnCancel;

  // Reads the operator's rights (the 1 ms timer after showing runs it); false closes the window.
  bool LoadQx();
  // Shows a rights text: padded with '0' to 115, only the first 115 used.
  void ShowQx(const QString& qx);
  // The 115-character text the grids and boxes give.
  QString BuildQx() const;
  void Save();
  // Pop-up commands of a grid.
  static void SetRowChecked(QTableWidget* grid, int row, bool on);
  static void SetAllChecked(QTableWidget* grid, bool on);
  // Rights position of a grid cell (row and flag column from 1).
  static int DocPos(int r, int c) { return QxPos::Document(r, c); }
  static int ZlPos(int r, int c) { return QxPos::MasterData(r, c); }

 protected:
  void FormShow() override;

 private:
  bool loaded_ = false;
};
