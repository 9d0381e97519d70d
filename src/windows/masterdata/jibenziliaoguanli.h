#pragma once
// Master-data list: category tree on the left, paged grid of records on the right, with find, sort,
// column settings, Excel export and import. Opens as a managing child window or as a modal pick list.

#include "core/dataset/datapacket.h"
#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"

#include <QString>
#include <functional>
#include <optional>

class ClientDataSet;
class DataGrid;
class DatasetModel;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class TFrmJiBenZiLiaoGuanLiBase : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmJiBenZiLiaoGuanLiBase(QWidget* parent = nullptr);
  ~TFrmJiBenZiLiaoGuanLiBase() override;

  TCols_zv Lbzd;
  TLbzdSetProcedure LbzdSetPro = nullptr;
  QString ZlTb, ZlSt, FlTb, FlSt;
  QString fCdsDbgrd1Sql;
  QString fCdsDbGrd1CountSql;
  int fCurrentPage = 1;
  int fPagesCount = 0;
  int fRecordCount = 0;
  int fRecordInAPage = 50;
  bool HadSelect = false;
  bool fIsLoadFenLeiSu = true;
  int FlTjQx = kQxWuXu, FlXgQx = kQxWuXu, ZlTjQx = kQxWuXu;
  int ZlXgQx = kQxWuXu, ZlScQx = kQxWuXu, ZlDCQx = kQxWuXu;
  void SetQx(const TZlQx& qx) {
    FlTjQx = qx.FlTjQx, FlXgQx = qx.FlXgQx, ZlTjQx = qx.ZlTjQx;
    ZlXgQx = qx.ZlXgQx, ZlScQx = qx.ZlScQx, ZlDCQx = qx.ZlDCQx;
  }
  QString QuanXianQianZui;
  QString ZlMcZd;  // the record's name field, named in the delete question
  QString XinXiFrmClass;  // entry window class (form registry name)
  QString QiCuZhiFrmClass;  // opening-balance editor class; kept, not opened here

  // Widgets.
  QTreeWidget* TreeView1;
  QCheckBox* ChkZiFenLei;
  DataGrid* DbGrd1;
  ClientDataSet* Cds1;
  QTextEdit* RichEdit1;  // status line
  QComboBox* Cbb1;  // find field
  QComboBox* Cbb2;  // find relation
  QLineEdit* Edt1;  // find value
  QDateTimeEdit* Dtp1;  // find value of date columns
  QPushButton *btnAdd, *btnView, *btnModify, *btnDelete, *btnSelect, *btnExport, *btnImport;
  QPushButton *btnFind, *btnCloseFind, *btnSet, *btnSort, *btnTree;
  QPushButton *btnPrior, *btnNext, *btnFirst, *btnLast, *btnGoto, *btnPageSize;
  QMenu* PopupTree;

  // Opening: the layout, ini values and the first load (also run by the 1 ms timer after showing).
  void tmr1Timer();
  bool Loaded() const { return loaded_; }

  // Query texts of the current choice.
  QString SortSql() const;
  QString PageSql(int page) const;
  // Rebuilds fCdsDbgrd1Sql and fCdsDbGrd1CountSql from the selected node.
  void BuildCategorySql();
  // Loads the page (count and rows); false when the query failed.
  bool LoadPage(int page);
  QString StatusText() const;
  void SetPageSize(int size);

  // Paging commands.
  void PriorPage();
  void NextPage();
  void FirstPage();
  void LastPage();
  void GotoPage();
  void ChangePageSize();

  // Category commands.
  void AddFenLei(bool child);
  void RenameFenLei();
  void DeleteFenLei();
  // The category node of a key (root for the empty key); null when none.
  QTreeWidgetItem* NodeOfKey(const QString& key) const;
  QTreeWidgetItem* RootNode() const { return root_; }
  QTreeWidgetItem* FindResultNode() const { return findNode_; }
  void SelectNode(QTreeWidgetItem* node);

  // Record commands.
  void AddRecord();
  void ViewRecord();
  void ModifyRecord();
  void DeleteRecord();
  void SelectRecord();
  void ExportExcel();
  void ImportExcel();
  void ColumnSettings();
  void SortSettings();
  void ToggleTree();

  // Find: the condition for the chosen field, relation and value; nullopt when refused (message shown).
  std::optional<QString> FindCondition() const;
  void DoFind();
  void CloseFind();

  // Value of a field of the current record (pick mode reads it after HadSelect).
  QVariant CurrentValue(const QString& field) const;

  void ExecuteCmd(const TCommandInfo& cmd) override;

 protected:
  void FormShow() override;
  void FormClose() override;
  // Opens the entry window in the mode given; the id of the current record in modes 1 and 4.
  void OpenXinXi(int mode);

 private:
  // BuildUi builds the parts in this order.
  void BuildUi();
  QHBoxLayout* BuildCommandRow();
  QHBoxLayout* BuildFindRow();
  QWidget* BuildTreePanel();
  QWidget* BuildGridPanel();
  void BuildMenus();
  void ConnectControls();
  void FillTree(const class DataPacket& fl);
  void UpdateStatus();
  void FindFieldChanged();
  // The find box: the captions of the columns not always hidden, in the set's order, each with its
  // field; the caption given is chosen (else the first).
  void FillFindFields(const QString& caption);
  // The column entry the find box names; -1 when none.
  int FindColumn() const;
  void NodeChanged();
  int NodeDepth(const QTreeWidgetItem* node) const;
  bool HasRecords() const;
  void ApplyRows(DataPacket rows);

  DatasetModel* model_;
  QWidget* pnlLeft_;
  QSplitter* splitter_;
  QTreeWidgetItem* root_ = nullptr;
  QTreeWidgetItem* findNode_ = nullptr;
  bool loaded_ = false;
  bool treeSync_ = false;
};

class TFrmSangPinZiLiaoGuanLi : public TFrmJiBenZiLiaoGuanLiBase {
  Q_OBJECT
 public:
  using TFrmJiBenZiLiaoGuanLiBase::TFrmJiBenZiLiaoGuanLiBase;
  void ChuShiZhi() override;
};

class TFrmWangLaiDanWeiGuanLi : public TFrmJiBenZiLiaoGuanLiBase {
  Q_OBJECT
 public:
  using TFrmJiBenZiLiaoGuanLiBase::TFrmJiBenZiLiaoGuanLiBase;
  void ChuShiZhi() override;
};

class TFrmYuanGonZiLiaoGuanLi : public TFrmJiBenZiLiaoGuanLiBase {
  Q_OBJECT
 public:
  using TFrmJiBenZiLiaoGuanLiBase::TFrmJiBenZiLiaoGuanLiBase;
  void ChuShiZhi() override;
};

// Opens the master-data list `listClass` modally in pick mode, owned by `owner`; when the operator
// chose a record, `take` reads it from the list before the list is freed. False when nothing was
// chosen or the class is not a master-data list.
bool PickJiBenZiLiao(QWidget* owner, const QString& listClass,
                     const std::function<void(TFrmJiBenZiLiaoGuanLiBase*)>& take);
