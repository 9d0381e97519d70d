#pragma once
// Category picker: chooses (and adds) a category of a category table.

#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmFenLeiXuanZe : public TFrmBase {
  Q_OBJECT
 public:
  explicit TfrmFenLeiXuanZe(QWidget* parent = nullptr);

  QString FlTb;
  QString SelectedFenLei;  // in: the key to select; out: the chosen key
  QString SelectedPath;  // out: the chosen node's path from the root
  QString ChildFenLeiJi;  // out: quoted keys below the chosen node, then its own
  int FlTjQx = kQxWuXu;
  bool HadSelected = false;

  QTreeWidget* TreeView1;
  QLabel* lblProgress;
  QPushButton* btnSelect;
  QPushButton* btnAddSibling;
  QPushButton* btnAddChild;

  // Loads the tree (the 1 ms timer after showing runs it); false when the query failed.
  bool LoadTree();
  void SelectCurrent();
  void AddFenLei(bool child);
  QTreeWidgetItem* RootNode() const { return root_; }

 protected:
  void FormShow() override;

 private:
  QTreeWidgetItem* root_ = nullptr;
  bool loaded_ = false;
};
