/*
 * Runs a paged master-data list beside its category tree, with find, sorting, editing, import and
 * export, for three kinds of records. ChuShiZhi of the subclass sets the tables, rights and form
 * classes and must run before the window is shown; a timer then loads layout, settings, first page
 * and tree. Choosing a node or finding rewrites a pair of SQL texts, and LoadPage runs both, so
 * rows and count share one filter. Adding, renaming and deleting go through the data module, and
 * grid and tree change when the notice reaches ExecuteCmd. treeSync_ mutes the tree's signals
 * while code moves the current node.
 */
#include "windows/masterdata/jibenziliaoguanli.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/paixuseizhi.h"
#include "widgets/grid/datagrid.h"
#include "widgets/grid/gridxls.h"
#include "windows/masterdata/excelimport.h"
#include "windows/masterdata/fenleisql.h"
#include "windows/masterdata/jibenziliaoxinxi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// These texts are captions only. The code tells the two special nodes by the pointers root_ and
// findNode_, so a category that happens to have the same name is still treated as a category.
const QString kRootText = u"(所有)"_s;
const QString kFindText = u"(查找结果)"_s;

// Used on database error texts, where the case of the wording should not matter.
bool Contains(const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); }

}  // namespace

// Only controls are built here. The table names and rights come from ChuShiZhi after construction,
// so nothing may be queried yet.
TFrmJiBenZiLiaoGuanLiBase::TFrmJiBenZiLiaoGuanLiBase(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"基本资料管理"_s);
  resize(900, 600);
  BuildUi();
}

TFrmJiBenZiLiaoGuanLiBase::~TFrmJiBenZiLiaoGuanLiBase() = default;

void TFrmJiBenZiLiaoGuanLiBase::BuildUi() {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(BuildCommandRow());
  layout->addLayout(BuildFindRow());
  // The splitter has to exist before the two panels, which take it as their parent. The signals
  // are connected last, when the pointers that ConnectControls uses are all set.
  splitter_ = new QSplitter(this);
  QWidget* tree = BuildTreePanel();
  QWidget* grid = BuildGridPanel();
  splitter_->addWidget(tree);
  splitter_->addWidget(grid);
  // Index 1 is the grid panel, so extra window width goes to the grid and the tree keeps its size.
  splitter_->setStretchFactor(1, 1);
  layout->addWidget(splitter_, 1);
  BuildMenus();
  ConnectControls();
}

// The command buttons, the tree switch first.
QHBoxLayout* TFrmJiBenZiLiaoGuanLiBase::BuildCommandRow() {
  auto* top = new QHBoxLayout;
  btnAdd = NamedButton(this, u"btnAdd"_s, u"添加"_s);
  btnView = NamedButton(this, u"btnView"_s, u"查看"_s);
  btnModify = NamedButton(this, u"btnModify"_s, u"修改"_s);
  btnDelete = NamedButton(this, u"btnDelete"_s, u"删除"_s);
  btnSelect = NamedButton(this, u"btnSelect"_s, u"选择"_s);
  btnExport = NamedButton(this, u"btnExport"_s, u"导出Excel"_s);
  btnImport = NamedButton(this, u"btnImport"_s, u"Excel导入"_s);
  btnSet = NamedButton(this, u"btnSet"_s, u"设置"_s);
  btnSort = NamedButton(this, u"btnSort"_s, u"单列排序"_s);
  btnTree = NamedButton(this, u"btnTree"_s, u"<"_s);
  for (QPushButton* b :
       {btnTree, btnAdd, btnView, btnModify, btnDelete, btnSelect, btnExport, btnImport, btnSet, btnSort})
    top->addWidget(b);
  top->addStretch();
  return top;
}

// Field, relation, text or date, "查找" and "关闭查找".
QHBoxLayout* TFrmJiBenZiLiaoGuanLiBase::BuildFindRow() {
  auto* find = new QHBoxLayout;
  Cbb1 = new QComboBox(this);
  Cbb1->setObjectName(u"Cbb1"_s);
  Cbb2 = new QComboBox(this);
  Cbb2->setObjectName(u"Cbb2"_s);
  Edt1 = new QLineEdit(this);
  Edt1->setObjectName(u"Edt1"_s);
  Dtp1 = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime()), this);
  Dtp1->setObjectName(u"Dtp1"_s);
  Dtp1->setCalendarPopup(true);
  // Dtp1 and Edt1 share one place in the row; FindFieldChanged shows the one that suits the type
  // of the chosen field.
  Dtp1->hide();
  btnFind = NamedButton(this, u"btnFind"_s, u"查找"_s);
  btnCloseFind = NamedButton(this, u"btnCloseFind"_s, u"关闭查找"_s);
  btnCloseFind->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{Cbb1, Cbb2, Edt1, Dtp1, btnFind, btnCloseFind}) find->addWidget(w);
  find->addStretch();
  return find;
}

// The category tree and "包含子分类".
QWidget* TFrmJiBenZiLiaoGuanLiBase::BuildTreePanel() {
  pnlLeft_ = new QWidget(splitter_);
  pnlLeft_->setObjectName(u"PnlLeft"_s);
  auto* left = new QVBoxLayout(pnlLeft_);
  left->setContentsMargins(0, 0, 0, 0);
  TreeView1 = new QTreeWidget(pnlLeft_);
  TreeView1->setObjectName(u"TreeView1"_s);
  TreeView1->setHeaderHidden(true);
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ChkZiFenLei = new QCheckBox(u"包含子分类"_s, pnlLeft_);
  ChkZiFenLei->setObjectName(u"ChkZiFenLei"_s);
  ChkZiFenLei->setChecked(true);
  left->addWidget(TreeView1);
  left->addWidget(ChkZiFenLei);
  return pnlLeft_;
}

// The record grid over Cds1, the page text and the page buttons.
QWidget* TFrmJiBenZiLiaoGuanLiBase::BuildGridPanel() {
  auto* right = new QWidget(splitter_);
  auto* rl = new QVBoxLayout(right);
  rl->setContentsMargins(0, 0, 0, 0);
  DbGrd1 = new DataGrid(right);
  DbGrd1->setObjectName(u"DbGrd1"_s);
  Cds1 = new ClientDataSet(this);
  Cds1->setObjectName(u"Cds1"_s);
  // The model stays bound to Cds1 for the life of the window. Loading a page only replaces the
  // data inside Cds1, so the grid needs no new model.
  model_ = new DatasetModel(Cds1, false, this);
  DbGrd1->SetDataModel(model_);
  RichEdit1 = new QTextEdit(right);
  RichEdit1->setObjectName(u"RichEdit1"_s);
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The box has no scroll bars and does not wrap, so its minimum width is measured from a sample
  // of the status line plus a margin of 16 pixels.
  RichEdit1->setMinimumWidth(
      RichEdit1->fontMetrics().horizontalAdvance(u"共00000条. 000条/页.共0000页第0000页.当前页：000"_s) + 16);
  RichEdit1->setMaximumHeight(28);
  auto* pages = new QHBoxLayout;
  btnPrior = NamedButton(right, u"btnPrior"_s, u"上一页"_s);
  btnNext = NamedButton(right, u"btnNext"_s, u"下一页"_s);
  btnFirst = NamedButton(right, u"btnFirst"_s, u"到首页"_s);
  btnLast = NamedButton(right, u"btnLast"_s, u"到尾页"_s);
  btnGoto = NamedButton(right, u"btnGoto"_s, u"到指定页"_s);
  btnPageSize = NamedButton(right, u"btnPageSize"_s, u"修改每页记录数"_s);
  pages->addWidget(RichEdit1, 1);
  for (QPushButton* b : {btnPrior, btnNext, btnFirst, btnLast, btnGoto, btnPageSize}) pages->addWidget(b);
  rl->addWidget(DbGrd1, 1);
  rl->addLayout(pages);
  return right;
}

// The tree's category menu, enabled by the rights, and the grid's "空白添加".
void TFrmJiBenZiLiaoGuanLiBase::BuildMenus() {
  PopupTree = new QMenu(this);
  PopupTree->setObjectName(u"PopupTree"_s);
  auto* aSibling = PopupTree->addAction(u"新建同级分类"_s, this, [this] { AddFenLei(false); });
  auto* aChild = PopupTree->addAction(u"新建下级分类"_s, this, [this] { AddFenLei(true); });
  auto* aRename = PopupTree->addAction(u"修改分类名称"_s, this, &TFrmJiBenZiLiaoGuanLiBase::RenameFenLei);
  auto* aDelete = PopupTree->addAction(u"删除选中分类"_s, this, &TFrmJiBenZiLiaoGuanLiBase::DeleteFenLei);
  // The rights are asked each time the menu opens, so the actions follow the user who is current
  // at that moment.
  connect(PopupTree, &QMenu::aboutToShow, this, [=, this] {
    aSibling->setEnabled(CurrentUser.GetQuanXian(FlTjQx));
    aChild->setEnabled(CurrentUser.GetQuanXian(FlTjQx));
    aRename->setEnabled(CurrentUser.GetQuanXian(FlXgQx));
    aDelete->setEnabled(CurrentUser.GetQuanXian(ZlScQx));
  });
  // The position reported by a scrolling view is relative to its viewport, hence the mapping
  // through viewport().
  connect(TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupTree->popup(TreeView1->viewport()->mapToGlobal(p)); });

  auto* gridMenu = new QMenu(this);
  gridMenu->addAction(u"空白添加"_s, this, &TFrmJiBenZiLiaoGuanLiBase::AddRecord);
  DbGrd1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DbGrd1, &QWidget::customContextMenuRequested, this,
          [this, gridMenu](const QPoint& p) { gridMenu->popup(DbGrd1->mapToGlobal(p)); });
}

void TFrmJiBenZiLiaoGuanLiBase::ConnectControls() {
  connect(btnAdd, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::AddRecord);
  connect(btnView, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ViewRecord);
  connect(btnModify, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ModifyRecord);
  connect(btnDelete, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::DeleteRecord);
  connect(btnSelect, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::SelectRecord);
  connect(btnExport, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ExportExcel);
  connect(btnImport, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ImportExcel);
  connect(btnSet, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ColumnSettings);
  connect(btnSort, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::SortSettings);
  connect(btnTree, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ToggleTree);
  connect(btnFind, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::DoFind);
  connect(btnCloseFind, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::CloseFind);
  connect(btnPrior, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::PriorPage);
  connect(btnNext, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::NextPage);
  connect(btnFirst, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::FirstPage);
  connect(btnLast, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::LastPage);
  connect(btnGoto, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::GotoPage);
  connect(btnPageSize, &QPushButton::clicked, this, &TFrmJiBenZiLiaoGuanLiBase::ChangePageSize);
  // FillTree, DoFind, CloseFind and the notices move the current node themselves; without the
  // guard each such move would load a page of its own.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] {
    if (!treeSync_) NodeChanged();
  });
  // tmr1Timer restores this box from the ini file before any page exists. The guard keeps that
  // from counting as a click by the operator.
  connect(ChkZiFenLei, &QCheckBox::toggled, this, [this] {
    if (!treeSync_ && loaded_) NodeChanged();
  });
  connect(Cbb1, &QComboBox::currentIndexChanged, this, &TFrmJiBenZiLiaoGuanLiBase::FindFieldChanged);
  connect(DbGrd1, &DataGrid::CellDoubleClicked, this, [this](int row, int) {
    // Grid rows count from 0 and record numbers from 1, so a double click on row 4 makes record 5
    // current before it is picked or viewed.
    if (row >= 0 && Cds1->Active()) Cds1->SetRecNo(row + 1);
    if (fIsShowModal) SelectRecord();
    else ViewRecord();
  });
  connect(DbGrd1, &DataGrid::TitleClicked, this, [this](const QString& field, int) {
    // Sorting is done by the database: the click only changes Lbzd, and the reload makes PageSql
    // read the new order. The page number stays the same.
    ToggleSortField(field, Lbzd);
    SetSortArrows(DbGrd1, Lbzd);
    LoadPage(fCurrentPage);
  });
}

void TFrmJiBenZiLiaoGuanLiBase::FormShow() {
  fIniFile = ZtInfo.IniFile;
  fConfigPath = ZtInfo.Path;
  btnSelect->setVisible(fIsShowModal);
  TFrmBase::FormShow();
  // Loading is left to a timer so that the window can appear first. fIsShowModal must be set by
  // now, since it decides whether the select button is visible.
  QTimer::singleShot(1, this, &TFrmJiBenZiLiaoGuanLiBase::tmr1Timer);
}

void TFrmJiBenZiLiaoGuanLiBase::tmr1Timer() {
  // Showing the window again starts the timer again; a list that is already loaded keeps its page,
  // filter and layout.
  if (loaded_) return;
  if (fIniFile.isEmpty()) fIniFile = ZtInfo.IniFile;
  if (fConfigPath.isEmpty()) fConfigPath = ZtInfo.Path;
  btnSelect->setVisible(fIsShowModal);
  // The default columns are laid down first and the saved layout is read over them. The grid is
  // filled only after both, so that it gets the final columns.
  Lbzd = TCols_zv();
  FillScreenDefaultLayout(Lbzd, LbzdSetPro);
  Lbzd.SetFromFile(fConfigPath + sName + u"_db1.db"_s);
  FillDbgrdCol(Lbzd, DbGrd1);
  SetSortArrows(DbGrd1, Lbzd);
  btnSort->setText(Lbzd.SortType == MuiltFieldSort ? u"多列排序"_s : u"单列排序"_s);

  const IniFile ini(fIniFile);
  fRecordInAPage = ini.ReadInteger(sName, u"fRecordInAPage"_s, 50);
  // A size below 1 would give PageSql an empty range, and 0 would make UpdateStatus divide by
  // zero, so both fall back to 50.
  if (fRecordInAPage < 1) fRecordInAPage = 50;
  treeSync_ = true;
  ChkZiFenLei->setChecked(ini.ReadBool(sName, u"ChkZiFenLei"_s, true));
  FillFindFields(ini.ReadString(sName, u"Cbb1Text"_s, QString()));
  const int w = ini.ReadInteger(sName, u"PnlLeftWidth"_s, 0);
  // The grid gets what the tree leaves, but at least 100: in a window 900 wide a saved 200 gives
  // 200 and 700, a saved 850 gives 850 and 100.
  if (w > 0) splitter_->setSizes({w, qMax(100, width() - w)});
  treeSync_ = false;
  FindFieldChanged();

  // The first page over every record, the count and the category tree, in one query.
  BuildCategorySql();
  QList<DataPacket> results;
  // The tree has no current node yet, so BuildCategorySql added no where clause and the page
  // agrees with the unfiltered count. The results keep the order of the statements: page, count,
  // categories.
  const QStringList sqls{PageSql(1), u"select count(*) jls from "_s + ZlSt,
                         u"select lbbh, lbmc, flbh from "_s + FlSt + u" order by cc asc"_s};
  if (!Dm1 || !Dm1->dmGetSj1(sqls, results, kQxWuXu) || results.size() < 3) {
    // The close is queued, so the window is not closed from inside its own timer handler.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  try {
    FillTree(results[2]);
    const DataPacket& count = results[1];
    fRecordCount = count.RowCount() ? count.rows[0].value(0).toInt() : 0;
    ApplyRows(std::move(results[0]));
  } catch (const std::exception&) {
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  fCurrentPage = 1;
  // Set only after everything has been applied. Until then NodeChanged and ExecuteCmd do nothing,
  // and FormClose does not write settings.
  loaded_ = true;
  UpdateStatus();
}

// Rebuilds the whole tree from rows of key, name and parent key, read by position, so the select
// in tmr1Timer must keep that column order. It must also keep the order by cc, because a parent
// has to be in the tree before its children look for it.
void TFrmJiBenZiLiaoGuanLiBase::FillTree(const DataPacket& fl) {
  treeSync_ = true;
  TreeView1->clear();
  // clear() deletes the find node along with the others, so the pointer to it must be dropped too.
  findNode_ = nullptr;
  root_ = new QTreeWidgetItem(TreeView1, QStringList{kRootText});
  SetNodeData(root_, TTvData_zv{});
  for (const PacketRow row : fl.rows) {
    const QString key = row.value(0).toString();
    const QString parentKey = row.value(2).toString();
    QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : FindTreeNode(TreeView1, parentKey);
    // A category whose parent is not found hangs under the root, so it stays reachable.
    if (!parent || parent == root_) parent = root_;
    auto* node = new QTreeWidgetItem(parent, QStringList{row.value(1).toString()});
    SetNodeData(node, TTvData_zv{key, row.value(1).toString(), {}});
  }
  root_->setExpanded(true);
  // The root becomes current while treeSync_ is still set, so filling the tree does not start a
  // page load.
  if (!TreeView1->currentItem()) TreeView1->setCurrentItem(root_);
  treeSync_ = false;
}

QTreeWidgetItem* TFrmJiBenZiLiaoGuanLiBase::NodeOfKey(const QString& key) const {
  // An empty key stands for the root, because top-level categories are stored with a null parent.
  // An unknown key gives nullptr, which callers must check.
  if (key.isEmpty()) return root_;
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
    if (*it != root_ && *it != findNode_ && NodeKey(*it) == key) return *it;
  return nullptr;
}

void TFrmJiBenZiLiaoGuanLiBase::SelectNode(QTreeWidgetItem* node) { TreeView1->setCurrentItem(node); }

// The root has depth 0, a category directly below it 1 and the next level 2. These are the numbers
// AddFenLei stores with a new category.
int TFrmJiBenZiLiaoGuanLiBase::NodeDepth(const QTreeWidgetItem* node) const {
  int depth = 0;
  for (const QTreeWidgetItem* n = node; n && n != root_; n = n->parent()) ++depth;
  return depth;
}

// Sets the row and count statements from the current node. The filter is left out for the root,
// the find node, no node at all or a hidden tree, and the list then covers every record.
void TFrmJiBenZiLiaoGuanLiBase::BuildCategorySql() {
  QString where;
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (fIsLoadFenLeiSu && node && node != root_ && node != findNode_) {
    if (ChkZiFenLei->isChecked()) {
      TNodeArry_zv nodes;
      GetChildNodes(node, nodes);
      QStringList keys;
      // With the box checked, a node C that has one child A gives: where lbbh in ('A','C'). The
      // loop skips index 0 because the node's own key is appended after it.
      for (int i = 1; i < nodes.size(); ++i) keys << QuotedStr(NodeKey(nodes[i]));
      keys << QuotedStr(NodeKey(node));
      where = u" where lbbh in ("_s + keys.join(u',') + u')';
    } else {
      where = u" where lbbh = "_s + QuotedStr(NodeKey(node));
    }
  }
  // Both statements get the same where clause, otherwise the page count would not fit the rows.
  // The order is not stored here; PageSql adds it on each load, so a change of sorting needs no
  // rebuild.
  fCdsDbgrd1Sql = Lbzd.GetSql() + u" from "_s + ZlSt + where;
  fCdsDbGrd1CountSql = u"select count(*) as jls from "_s + ZlSt + where;
}

QString TFrmJiBenZiLiaoGuanLiBase::SortSql() const {
  QStringList parts;
  if (Lbzd.SortType == MuiltFieldSort) {
    // A field without a matching direction is sorted ascending: fields SPMC and ID with the single
    // value DESC give order by SPMC DESC, ID ASC.
    for (int i = 0; i < Lbzd.SortFields.size(); ++i)
      parts << Lbzd.SortFields[i] + u' ' + Lbzd.SortValues.value(i, u"ASC"_s);
  } else if (!Lbzd.SortField.isEmpty()) {
    parts << Lbzd.SortField + u' ' + Lbzd.SortValue;
  }
  return parts.isEmpty() ? QString() : u" order by "_s + parts.join(u", "_s);
}

QString TFrmJiBenZiLiaoGuanLiBase::PageSql(int page) const {
  // The range counts from 1 and includes both ends: page 3 at 50 records a page reads rows 101 to
  // 150. The 64-bit type keeps the product from overflowing with a large page size.
  const qint64 from = static_cast<qint64>(page - 1) * fRecordInAPage + 1;
  const qint64 to = static_cast<qint64>(page) * fRecordInAPage;
  return fCdsDbgrd1Sql + SortSql() + u" rows "_s + QString::number(from) + u" to "_s + QString::number(to);
}

// Takes over the packet and replaces the rows on screen. FormatCds comes after SetData because it
// works on the open dataset, and the first row becomes current only if there is one.
void TFrmJiBenZiLiaoGuanLiBase::ApplyRows(DataPacket rows) {
  Cds1->Close();
  Cds1->SetData(std::move(rows));
  FormatCds(Lbzd, *Cds1);
  if (Cds1->RecordCount() > 0) DbGrd1->SetCurrentRow(0);
}

// Reloads count and rows with the current pair of statements. When the query fails it returns
// false before anything is touched, so the old page stays on screen with its number.
bool TFrmJiBenZiLiaoGuanLiBase::LoadPage(int page) {
  if (page < 1) page = 1;
  QList<DataPacket> results;
  // The count comes first here, whereas tmr1Timer asks for the page first; the indexes below
  // depend on this order.
  if (!Dm1 || !Dm1->dmGetSj1({fCdsDbGrd1CountSql, PageSql(page)}, results, kQxWuXu) || results.size() < 2) return false;
  try {
    const DataPacket& count = results[0];
    fRecordCount = count.RowCount() ? count.rows[0].value(0).toInt() : 0;
    ApplyRows(std::move(results[1]));
  } catch (const std::exception&) {
    return false;
  }
  // The page number moves only after the rows have been applied, and UpdateStatus then works from
  // the new numbers.
  fCurrentPage = page;
  UpdateStatus();
  return true;
}

// Gives the status line as plain text. 101 records at 50 a page, with page 3 shown, read 共101条.
// 50条/页.共3页第3页.当前页：1. The page count is the one UpdateStatus last worked out.
QString TFrmJiBenZiLiaoGuanLiBase::StatusText() const {
  const int onPage = Cds1->Active() ? Cds1->RecordCount() : 0;
  return u"共%1条. %2条/页.共%3页第%4页.当前页：%5"_s.arg(fRecordCount)
      .arg(fRecordInAPage)
      .arg(fPagesCount)
      .arg(fCurrentPage)
      .arg(onPage);
}

// The division rounds up: 101 records at 50 a page give (101 + 49) / 50 = 3 pages, 100 records
// give 2, and an empty list gives 0.
void TFrmJiBenZiLiaoGuanLiBase::UpdateStatus() {
  // Notices add and remove rows in place, so the page count follows the record count here.
  fPagesCount = fRecordCount <= 0 ? 0 : (fRecordCount + fRecordInAPage - 1) / fRecordInAPage;
  const int onPage = Cds1->Active() ? Cds1->RecordCount() : 0;
  auto b = [](qint64 n) { return u"<b>"_s + QString::number(n) + u"</b>"_s; };
  RichEdit1->setHtml(u"共"_s + b(fRecordCount) + u"条. "_s + b(fRecordInAPage) + u"条/页.共"_s + b(fPagesCount) +
                     u"页第"_s + b(fCurrentPage) + u"页.当前页："_s + b(onPage));
}

// Changes the number only; the rows follow with the next LoadPage.
void TFrmJiBenZiLiaoGuanLiBase::SetPageSize(int size) { fRecordInAPage = size < 1 ? 50 : size; }

void TFrmJiBenZiLiaoGuanLiBase::PriorPage() {
  if (fCurrentPage > 1) LoadPage(fCurrentPage - 1);
}
void TFrmJiBenZiLiaoGuanLiBase::NextPage() {
  if (fCurrentPage < fPagesCount) LoadPage(fCurrentPage + 1);
}
void TFrmJiBenZiLiaoGuanLiBase::FirstPage() { LoadPage(1); }
// An empty list has 0 pages, so the lower bound of 1 keeps the request valid.
void TFrmJiBenZiLiaoGuanLiBase::LastPage() { LoadPage(qMax(1, fPagesCount)); }

void TFrmJiBenZiLiaoGuanLiBase::GotoPage() {
  if (fPagesCount <= 1) {
    ShowInfo(u"共计仅有一页!"_s);
    return;
  }
  QString value;
  if (!InputText(u"请输入欲跳转的页"_s, value)) return;
  bool ok = false;
  const int page = value.trimmed().toInt(&ok);
  // Text that is not a whole number leaves ok false and ends in the same message as a page out of
  // range.
  if (!ok || page < 1 || page > fPagesCount) {
    ShowInfo(u"输入的值应该为1到总页数之间!"_s);
    return;
  }
  LoadPage(page);
}

void TFrmJiBenZiLiaoGuanLiBase::ChangePageSize() {
  QString value = QString::number(fRecordInAPage);
  const QString prompt =
      u"请输入每页欲显示记录数。"_s +
      (Dm1 && Dm1->IsWangLuo
           ? u"视网络状况，建议取值：局域网时300以下；互联网时50以下。此值不宜过大，以免造成载入缓慢。"_s
           : u"视电脑配置情况，建议取值1000以下。此值不宜过大，以免造成载入缓慢。"_s);
  if (!InputText(prompt, value)) return;
  bool ok = false;
  const int size = value.trimmed().toInt(&ok);
  if (!ok || size < 1) {
    ShowInfo(u"输入的值应该为大于0的整数!"_s);
    return;
  }
  fRecordInAPage = size;
  // With another size the old page number would point at different rows, so the list starts again
  // at page 1. FormClose saves the size for the next run.
  LoadPage(1);
}

// Switches the list to the chosen category. Landing on the find node keeps the found rows, while
// leaving it for another node ends the search and removes the find node.
void TFrmJiBenZiLiaoGuanLiBase::NodeChanged() {
  if (!loaded_) return;
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (node && node == findNode_) return;
  if (findNode_) {
    // Deleting a node can make the tree report a change of the current item; the flag keeps that
    // from calling this method again.
    treeSync_ = true;
    delete findNode_;
    findNode_ = nullptr;
    btnCloseFind->hide();
    treeSync_ = false;
  }
  BuildCategorySql();
  LoadPage(1);
}

// ---- categories ----

void TFrmJiBenZiLiaoGuanLiBase::AddFenLei(bool child) {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node) return;
  if (!child && node == root_) {
    ShowInfo(u"此为系统分类，不可添加同级分类！"_s);
    return;
  }
  if (child && node == findNode_) {
    ShowInfo(u"此为查找结果，不可添加下级分类！"_s);
    return;
  }
  // The find node is no category, so it has no siblings to add and the request is dropped without
  // a message.
  if (!child && node == findNode_) return;
  QString name;
  if (!InputText(u"请输入分类名："_s, name, QChar(), 10)) return;
  name = name.trimmed();
  if (name.isEmpty()) return;
  QTreeWidgetItem* parent = child ? node : node->parent();
  const QString parentKey = (parent && parent != root_) ? NodeKey(parent) : QString();
  // A sibling shares the depth of the current node and a child lies one deeper: on a node of depth
  // 2 they get 2 and 3.
  const int depth = child ? NodeDepth(node) + 1 : NodeDepth(node);
  QString key, err;
  // The tree is not touched here. The new node appears when the CategoryAdded notice arrives, in
  // this window as in other lists of the same categories.
  if (InsertCategory(FlTb, name, parentKey, depth, FlTjQx, Handle(), key, err)) {
    ShowInfo(err.isEmpty() ? u"分类添加成功！"_s : err);
  } else if (Contains(err, u"UNIQUE KEY"_s)) {
    ShowInfo(child ? u"同级分类下已存在相同的类别名称！"_s : u"本级分类已存在相同的类别名称！"_s);
  } else {
    ShowInfo(u"添加分类失败！"_s + err);
  }
}

void TFrmJiBenZiLiaoGuanLiBase::RenameFenLei() {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node || node == findNode_) return;
  if (node == root_) {
    ShowInfo(u"此为系统分类，不可修改！"_s);
    return;
  }
  const QString old = node->text(0);
  QString name = old;
  if (!InputText(u"请输入新分类名："_s, name, QChar(), 10)) return;
  name = name.trimmed();
  // An empty or unchanged name ends here, so no update and no notice go out.
  if (name.isEmpty() || name == old) return;
  const QString key = NodeKey(node);
  TCommandInfo cmd;
  cmd.MessageID = Cmd::CategoryRenamed;
  // The notice carries the key in Par1, the table in Par2 and the plain new name in NeiRon;
  // ExecuteCmd reads them back in these places.
  cmd.Par1 = key;
  cmd.Par2 = FlTb;
  cmd.NeiRon = name;
  cmd.CtrlFormHandle = Handle();
  QString err;
  if (Dm1->dmExcSql({u"update "_s + FlTb + u" set lbmc = "_s + QuotedStr(name) + u" where lbbh = "_s + QuotedStr(key)},
                    {}, FlTjQx, cmd, err)) {
    ShowInfo(err.isEmpty() ? u"分类修改成功！"_s : err);
  } else if (Contains(err, u"UNIQUE KEY"_s)) {
    ShowInfo(u"同级分类下已存在相同的类别名称！"_s);
  } else {
    ShowInfo(u"修改分类失败！"_s + err);
  }
}

void TFrmJiBenZiLiaoGuanLiBase::DeleteFenLei() {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node || node == findNode_) return;
  if (node == root_) {
    ShowInfo(u"此为系统分类，不可删除！"_s);
    return;
  }
  // No is the default answer, so pressing Enter by habit does not delete anything.
  if (AskYesNo(u"执行此操作将删除所选中的分类、其子分类及对应分类下的所有资料，请谨慎操作！！！"_s, AskDefault::No) !=
      kIdYes)
    return;
  const QString key = NodeKey(node);
  TCommandInfo cmd;
  cmd.MessageID = Cmd::CategoryDeleted;
  cmd.Par1 = key;
  cmd.Par2 = FlSt;
  cmd.CtrlFormHandle = Handle();
  QString err;
  // A success only shows the message; the node and its subtree leave the tree when CategoryDeleted
  // is handled.
  if (Dm1->dmExcSql({u"delete from "_s + FlTb + u" where lbbh = "_s + QuotedStr(key)}, {}, FlTjQx, cmd, err))
    ShowInfo(err.isEmpty() ? u"分类删除成功！"_s : err);
  else ShowInfo(u"删除分类失败！"_s + err);
}

// ---- records ----

bool TFrmJiBenZiLiaoGuanLiBase::HasRecords() const { return Cds1->Active() && Cds1->RecordCount() > 0; }

// Gives an invalid QVariant when there is no record or no such field, so callers that turn it into
// text get an empty string.
QVariant TFrmJiBenZiLiaoGuanLiBase::CurrentValue(const QString& field) const {
  if (!HasRecords()) return {};
  const Field* f = Cds1->FindField(field);
  return f ? f->Value() : QVariant();
}

// Creates the record form by its registered class name, fills it in and runs it modally. Nothing
// is read back afterwards: a saved record reaches the grid as a RecordAdded or RecordModified
// notice.
void TFrmJiBenZiLiaoGuanLiBase::OpenXinXi(int mode) {
  TFormArgs args;
  args.Owner = this;
  args.DanJuXianShiFangShi = mode;
  args.CmdFormHwnd = Handle();
  args.fIsShowModal = true;
  QWidget* w = FormRegistry::Create(XinXiFrmClass, args);
  auto* f = qobject_cast<TFrmJiBenZiLiaoXinXiBase*>(w);
  if (!f) {
    // A class that is unknown or of another kind gives no usable form. The widget is owned here,
    // and deleting a null pointer does nothing.
    delete w;
    return;
  }
  f->DanJuXianShiFangShi = mode;
  f->CmdFormHwnd = Handle();
  f->fIsShowModal = true;
  if (mode == XsMode::Add) {
    QTreeWidgetItem* node = TreeView1->currentItem();
    // A new record is preset with the category only if the tree is in use and a real category is
    // current. Otherwise the key stays empty and the path is just a caption.
    if (!fIsLoadFenLeiSu || !node || node == root_ || node == findNode_) {
      f->CurentLbbh.clear();
      f->CurentLbPath = fIsLoadFenLeiSu ? kRootText : u"所有\\"_s;
    } else {
      f->CurentLbbh = NodeKey(node);
      f->CurentLbPath = GetNodePath(node);
    }
  } else {
    f->IDValue = CurrentValue(u"id"_s).toString();
  }
  // The mode, the category and the id must be in place before ChuShiZhi prepares the form, and it
  // has to run before the form is shown.
  f->ChuShiZhi();
  RunModal(f);
  delete f;
}

void TFrmJiBenZiLiaoGuanLiBase::AddRecord() {
  // The button stays enabled for everyone, so the right is checked at the click and its absence
  // explained.
  if (!CurrentUser.GetQuanXian(ZlTjQx)) {
    ShowInfo(u"当前用户没有“"_s + QuanXianQianZui + u"添加”权限！"_s);
    return;
  }
  OpenXinXi(XsMode::Add);
}

void TFrmJiBenZiLiaoGuanLiBase::ViewRecord() {
  if (!HasRecords()) {
    ShowInfo(u"当前没有记录供操作！"_s);
    return;
  }
  OpenXinXi(XsMode::View);
}

void TFrmJiBenZiLiaoGuanLiBase::ModifyRecord() {
  if (!CurrentUser.GetQuanXian(ZlXgQx)) {
    ShowInfo(u"当前用户没有“"_s + QuanXianQianZui + u"修改”权限！"_s);
    return;
  }
  if (!HasRecords()) {
    ShowInfo(u"当前没有记录供操作！"_s);
    return;
  }
  OpenXinXi(XsMode::Modify);
}

void TFrmJiBenZiLiaoGuanLiBase::DeleteRecord() {
  if (!CurrentUser.GetQuanXian(ZlScQx)) {
    ShowInfo(u"当前用户没有“"_s + QuanXianQianZui + u"删除”权限！"_s);
    return;
  }
  if (!HasRecords()) {
    ShowInfo(u"当前没有记录供操作！"_s);
    return;
  }
  QString question = u"此操作将彻底删除本记录！"_s;
  // The name is added to the question only if the layout has that column, so the operator sees
  // which record is meant.
  if (const int k = Lbzd.IndexOfDbZdm(ZlMcZd); k >= 0)
    question += u"\n"_s + Lbzd.ColInfos[k].CxXsm + u"："_s + CurrentValue(ZlMcZd).toString();
  if (AskYesNo(question, AskDefault::No) != kIdYes) return;
  const QString id = CurrentValue(u"id"_s).toString();
  TCommandInfo cmd;
  cmd.MessageID = Cmd::RecordDeleted;
  // Record notices carry the table in Par1 and the id in Par2, while category notices have the key
  // in Par1 and the table in Par2.
  cmd.Par1 = ZlSt;
  cmd.Par2 = id;
  cmd.CtrlFormHandle = Handle();
  QString err;
  // Known refusals are recognised by words in the error text: an employee who is an operator, then
  // a record used elsewhere. Other errors are shown with their own text.
  if (Dm1->dmExcSql({u"delete from "_s + ZlTb + u" where id = "_s + QuotedStr(id)}, {}, ZlScQx, cmd, err))
    ShowInfo(err.isEmpty() ? u"删除成功！"_s : err);
  else if (Contains(err, u"CtrlMemberCanNotDelete"_s))
    ShowInfo(u"此员工为操作员类型，不能被删除，如果需要删除，请先从操作员管理中删除该员工！"_s);
  else if (Contains(err, u"FOREIGN"_s)) ShowInfo(u"此条记录已在使用中，如需删除，请先删除所有和本记录相关的单据！"_s);
  else ShowInfo(u"删除失败！"_s + err);
}

void TFrmJiBenZiLiaoGuanLiBase::SelectRecord() {
  if (!HasRecords()) {
    ShowInfo(u"没有可供选择的记录！"_s);
    return;
  }
  // HadSelect tells a choice from a closed window. The chosen row stays current in Cds1, where the
  // caller reads it.
  HadSelect = true;
  accept();
}

void TFrmJiBenZiLiaoGuanLiBase::ExportExcel() {
  if (!CurrentUser.GetQuanXian(ZlDCQx)) {
    ShowInfo(u"当前用户没有“"_s + btnExport->text() + u"”权限！"_s);
    return;
  }
  if (!HasRecords()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  QString file = OperatorUi()->GetSaveFileName(btnExport->text(), QString(), u"Excel文件(*.xls)|*.xls"_s);
  if (file.isEmpty()) return;
  // The suffix is added before the check for an existing file, so the question is about the name
  // really written: abc becomes abc.xls first.
  if (QFileInfo(file).suffix().isEmpty()) file += u".xls"_s;
  if (QFileInfo::exists(file) && AskYesNo(u"目标文件已存在，确认覆盖目标文件吗？"_s) != kIdYes) return;
  QString error;
  // The source is the grid, which holds the loaded page, so the file gets that page and not the
  // whole table.
  if (!ExportGridToXls(*DbGrd1, file, &error)) ShowInfo(u"导出Excel失败！"_s + error);
}

void TFrmJiBenZiLiaoGuanLiBase::ImportExcel() {
  TFrmExcelImport dlg(this);
  // The dialog has its own Lbzd object, so its column mapping does not change the layout of this
  // list. Imported rows show up through the RecordsImported notice.
  dlg.Lbzd = Lbzd;
  dlg.TbName = ZlTb;
  dlg.StName = ZlSt;
  dlg.CmdFormHwnd = Handle();
  RunModal(&dlg);
}

void TFrmJiBenZiLiaoGuanLiBase::ColumnSettings() {
  if (!EditGridColumns(this, Lbzd, DbGrd1)) return;
  if (Cds1->Active()) FormatCds(Lbzd, *Cds1);
  // The find box follows the new order and visibility, keeping the field chosen.
  FillFindFields(Cbb1->currentText());
}

void TFrmJiBenZiLiaoGuanLiBase::SortSettings() {
  TFrmPaiXuSeZhi dlg(this);
  // This dialog gets a pointer and edits the layout of the list directly, so there is nothing to
  // copy back. HadSave only decides whether to reload.
  dlg.Lbzd = &Lbzd;
  RunModal(&dlg);
  if (!dlg.HadSave) return;
  btnSort->setText(Lbzd.SortType == MuiltFieldSort ? u"多列排序"_s : u"单列排序"_s);
  SetSortArrows(DbGrd1, Lbzd);
  LoadPage(1);
}

void TFrmJiBenZiLiaoGuanLiBase::ToggleTree() {
  const bool show = !pnlLeft_->isVisible();
  pnlLeft_->setVisible(show);
  // Hiding the tree also switches off the category filter. The flag takes effect when
  // BuildCategorySql next runs; the rows on screen are not reloaded here.
  fIsLoadFenLeiSu = show;
  btnTree->setText(show ? u"<"_s : u">"_s);
}

// ---- find ----

void TFrmJiBenZiLiaoGuanLiBase::FillFindFields(const QString& caption) {
  // Clearing and refilling the box would fire FindFieldChanged several times with half a list. It
  // is blocked here and called once at the end.
  const QSignalBlocker block(Cbb1);
  Cbb1->clear();
  for (const TColInfo_zv& c : Lbzd.ColInfos)
    if (c.XSFS != lxsBiYin) Cbb1->addItem(c.CxXsm, c.DbZdm);
  // A caption that is no longer listed gives -1, and the first field is chosen instead.
  const int ci = Cbb1->findText(caption);
  Cbb1->setCurrentIndex(ci < 0 ? 0 : ci);
  FindFieldChanged();
}

// Looks the field up by the database name stored with the entry, since hidden columns are left out
// and positions in the box differ from those in Lbzd.
int TFrmJiBenZiLiaoGuanLiBase::FindColumn() const { return Lbzd.IndexOfDbZdm(Cbb1->currentData().toString()); }

// Offers the relations and the input that suit the field's type. For numbers and dates
// FindCondition puts the relation text straight into the SQL, so these entries must be valid
// operators; the others are compared with the same literals there.
void TFrmJiBenZiLiaoGuanLiBase::FindFieldChanged() {
  const int i = FindColumn();
  Cbb2->clear();
  Edt1->setEnabled(true);
  Edt1->show();
  Dtp1->hide();
  if (i < 0 || i >= Lbzd.ColCount()) return;
  switch (Lbzd.ColInfos[i].Sjlx) {
    case sjlxWb: Cbb2->addItems({u"包含"_s, u"不包含"_s, u"等于"_s, u"不等于"_s}); break;
    case sjlxZs:
    case sjlxXs: Cbb2->addItems({u">"_s, u"<"_s, u"="_s}); break;
    case sjlxRq:
      Cbb2->addItems({u">"_s, u"<"_s, u"="_s});
      Dtp1->setDisplayFormat(u"yyyy-MM-dd"_s);
      Edt1->hide();
      Dtp1->show();
      break;
    case sjlxRqsj:
      Cbb2->addItems({u">"_s, u"<"_s, u"="_s});
      Dtp1->setDisplayFormat(u"yyyy-MM-dd HH:mm:ss"_s);
      Edt1->hide();
      Dtp1->show();
      break;
    case sjlxLj:
      Cbb2->addItems({u"=真"_s, u"=假"_s});
      // The relation already holds the value, true or false, so there is nothing to type.
      Edt1->setEnabled(false);
      break;
  }
  Cbb2->setCurrentIndex(0);
}

// Turns field, relation and value into one SQL condition. Without a value the search must not
// start; for a bad number the message has already been shown.
std::optional<QString> TFrmJiBenZiLiaoGuanLiBase::FindCondition() const {
  const int i = FindColumn();
  if (i < 0) return std::nullopt;
  const TColInfo_zv& col = Lbzd.ColInfos[i];
  const QString rel = Cbb2->currentText();
  const QString field = col.DbZdm;
  switch (col.Sjlx) {
    case sjlxWb: {
      const QString v = Edt1->text();
      if (rel == u"包含"_s) return field + u" like "_s + LikeContains(v);
      if (rel == u"不包含"_s) return field + u" not like "_s + LikeContains(v);
      if (rel == u"等于"_s) return field + u" = "_s + QuotedStr(v);
      return field + u" <> "_s + QuotedStr(v);
    }
    case sjlxZs: {
      bool ok = false;
      const qint64 n = Edt1->text().trimmed().toLongLong(&ok);
      if (!ok) {
        ShowInfo(u"请输入正确的“数字”"_s);
        return std::nullopt;
      }
      // The number is written from the parsed value, not from the typed text, so " 007 " becomes
      // 7.
      return field + u' ' + rel + u' ' + QString::number(n);
    }
    case sjlxXs: {
      const auto d = Decimal::Parse(Edt1->text());
      if (!d) {
        ShowInfo(u"请输入正确的“数字”"_s);
        return std::nullopt;
      }
      return field + u' ' + rel + u' ' + SqlNumber(*d);
    }
    // The date is written in a fixed yyyy-MM-dd form, whatever the display settings of the
    // machine.
    case sjlxRq: return field + u' ' + rel + u' ' + QuotedStr(Dtp1->date().toString(u"yyyy-MM-dd"_s));
    case sjlxRqsj: return field + u' ' + rel + u' ' + QuotedStr(Dtp1->dateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
    case sjlxLj: return field + (rel == u"=真"_s ? u" = 1"_s : u" = 0"_s);
  }
  ShowInfo(u"出现未经认证的数据类型，请将此错误报告给我们。编号：200911121618"_s);
  return std::nullopt;
}

void TFrmJiBenZiLiaoGuanLiBase::DoFind() {
  const auto cond = FindCondition();
  if (!cond) return;
  // A search covers the whole table, not just the current category. Paging and sorting work on its
  // result until CloseFind or another node restores the category statements.
  fCdsDbgrd1Sql = Lbzd.GetSql() + u" from "_s + ZlSt + u" where "_s + *cond;
  fCdsDbGrd1CountSql = u"select count(*) as jls from "_s + ZlSt + u" where "_s + *cond;
  treeSync_ = true;
  // A further search while one is shown reuses the node, so the tree has at most one.
  if (!findNode_) {
    findNode_ = new QTreeWidgetItem(TreeView1, QStringList{kFindText});
  }
  TreeView1->setCurrentItem(findNode_);
  treeSync_ = false;
  btnCloseFind->show();
  LoadPage(1);
}

void TFrmJiBenZiLiaoGuanLiBase::CloseFind() {
  treeSync_ = true;
  delete findNode_;
  findNode_ = nullptr;
  // The current node goes back to the root, so BuildCategorySql below drops the filter and the
  // list shows every record again. treeSync_ leaves that single LoadPage as the only load.
  TreeView1->setCurrentItem(root_);
  treeSync_ = false;
  btnCloseFind->hide();
  BuildCategorySql();
  LoadPage(1);
}

// ---- change notices ----

void TFrmJiBenZiLiaoGuanLiBase::ExecuteCmd(const TCommandInfo& cmd) {
  // Before the first load there is nothing to update. After it, each notice is checked against
  // this list's table names, so changes to other tables pass by.
  if (!loaded_) return;
  const QString par1 = cmd.Par1.toString();
  const QString par2 = cmd.Par2.toString();
  const QStringList neiRon = cmd.NeiRon.toStringList();
  switch (cmd.MessageID) {
    case Cmd::CategoryAdded:
      // InsertCategory sends FlTb while the test uses FlSt. The lists below give both the same
      // name, and the notice is recognised only as long as they agree.
      if (par2.compare(FlSt, Qt::CaseInsensitive) != 0) return;
      try {
        const DataPacket p = DataPacket::FromXml(neiRon.value(0));
        // A bad row and an unknown parent are thrown so that they end in the same handler as an
        // unreadable packet, which also clears treeSync_.
        if (p.RowCount() != 1) throw std::runtime_error("row");
        QTreeWidgetItem* parent = NodeOfKey(par1);
        if (!parent) throw std::runtime_error("parent");
        const QString key = p.rows[0].value(p.FieldIndex(u"lbbh"_s)).toString();
        const QString name = p.rows[0].value(p.FieldIndex(u"lbmc"_s)).toString();
        // A key that is already in the tree is skipped, so a repeated notice does not give a
        // second node.
        if (NodeOfKey(key) && !key.isEmpty()) return;
        treeSync_ = true;
        auto* node = new QTreeWidgetItem(parent, QStringList{name});
        SetNodeData(node, TTvData_zv{key, name, {}});
        parent->setExpanded(true);
        treeSync_ = false;
      } catch (const std::exception&) {
        treeSync_ = false;
        ShowInfo(u"有新分类加入，但在更新分类树时出错！"_s);
      }
      return;
    case Cmd::CategoryRenamed: {
      if (par2.compare(FlSt, Qt::CaseInsensitive) != 0) return;
      QTreeWidgetItem* node = NodeOfKey(par1);
      const QString name = cmd.NeiRon.toString();
      if (!node || node == root_ || name.isEmpty()) {
        ShowInfo(u"有分类被修改，但在更新分类树时出错！"_s);
        return;
      }
      node->setText(0, name);
      return;
    }
    case Cmd::CategoryDeleted: {
      if (par2.compare(FlSt, Qt::CaseInsensitive) != 0) return;
      QTreeWidgetItem* node = NodeOfKey(par1);
      if (!node || node == root_) return;
      // True also when the current node lies anywhere below the deleted one. It must be worked out
      // before the delete, which destroys the whole subtree, possibly with the current node in it.
      const bool wasCurrent = TreeView1->currentItem() == node || node->isSelected() ||
                              (TreeView1->currentItem() && TreeView1->currentItem() != findNode_ && [&] {
                                for (auto* n = TreeView1->currentItem(); n; n = n->parent())
                                  if (n == node) return true;
                                return false;
                              }());
      treeSync_ = true;
      delete node;
      if (wasCurrent) TreeView1->setCurrentItem(root_);
      treeSync_ = false;
      // The statements are rebuilt even if another node was current, because the key list of a
      // parent still names the deleted category.
      BuildCategorySql();
      LoadPage(1);
      return;
    }
    case Cmd::RecordAdded:
    case Cmd::RecordModified: {
      if (par1.compare(ZlSt, Qt::CaseInsensitive) != 0 || !Cds1->Active()) return;
      try {
        const DataPacket p = DataPacket::FromXml(neiRon.value(0));
        if (p.RowCount() < 1) return;
        const QVariant id = p.rows[0].value(p.FieldIndex(u"id"_s));
        if (cmd.MessageID == Cmd::RecordModified) {
          // Only the loaded page is searched, so a changed record on another page needs nothing
          // here; it is read fresh when that page is loaded.
          if (!Cds1->Locate(u"id"_s, id)) return;
          Cds1->Edit();
        } else {
          // The new row goes to the end of the page on screen, whatever the sorting, until the
          // next load puts it in its place.
          Cds1->Append();
          ++fRecordCount;
        }
        // Values are matched by field name, and fields this list does not show are skipped, so the
        // packet may have more columns or another order.
        for (int f = 0; f < p.FieldCount(); ++f)
          if (Field* fd = Cds1->FindField(p.fields[f].name)) fd->SetValue(p.rows[0].value(f));
        Cds1->Post();
        UpdateStatus();
      } catch (const std::exception&) {
        // An edit that broke off halfway is cancelled, so the dataset is back in browse state for
        // the next notice.
        if (Cds1->State() != DataSetState::Browse) Cds1->Cancel();
      }
      return;
    }
    case Cmd::RecordDeleted:
      if (par1.compare(ZlSt, Qt::CaseInsensitive) != 0 || !Cds1->Active()) return;
      // The count goes down together with a row found on the loaded page, and not below zero.
      if (Cds1->Locate(u"id"_s, par2)) {
        Cds1->Delete();
        fRecordCount = qMax(0, fRecordCount - 1);
        UpdateStatus();
      }
      return;
    case Cmd::RecordsImported:
      // One notice stands for many imported rows, so the page is read again instead of adding rows
      // one by one.
      if (par1.compare(ZlSt, Qt::CaseInsensitive) == 0) LoadPage(fCurrentPage);
      return;
    case Cmd::SettingsChanged:
      // Only the decimals follow the new settings; the layout on screen is the operator's.
      RefreshDecimals(Lbzd, LbzdSetPro);
      if (Cds1->Active()) {
        FormatCds(Lbzd, *Cds1);
        DbGrd1->View()->viewport()->update();
      }
      return;
    default: return;
  }
}

void TFrmJiBenZiLiaoGuanLiBase::FormClose() {
  // After a failed start the layout and controls hold no real settings, and saving them would
  // overwrite the good ones.
  if (loaded_) {
    // Column order and widths live in the grid while the window is open, so they are taken into
    // Lbzd before it is saved.
    SetColSortandWidthFromDbGrd(Lbzd, DbGrd1);
    Lbzd.SaveToFile(fConfigPath + sName + u"_db1.db"_s);
    IniFile ini(fIniFile);
    // These names are the ones tmr1Timer reads back, so both places must be changed together.
    ini.WriteString(sName, u"PnlLeftWidth"_s, QString::number(pnlLeft_->width()));
    ini.WriteString(sName, u"fRecordInAPage"_s, QString::number(fRecordInAPage));
    ini.WriteString(sName, u"Cbb1Text"_s, Cbb1->currentText());
    ini.WriteString(sName, u"ChkZiFenLei"_s, ChkZiFenLei->isChecked() ? u"1"_s : u"0"_s);
    ini.Save();
  }
  TFrmBase::FormClose();
}

// ---- the three lists ----

void TFrmSangPinZiLiaoGuanLi::ChuShiZhi() {
  setWindowTitle(u"商品资料管理"_s);
  // The picker and the management window keep their layout and settings under different names.
  // fIsShowModal must therefore be set before ChuShiZhi runs, as PickJiBenZiLiao does.
  sName = fIsShowModal ? u"SpZlXzSname"_s : u"SpzlGlSname"_s;
  LbzdSetPro = DefColsSangPinLb;
  ZlTb = ZlSt = u"spzl"_s;
  FlTb = FlSt = u"spfl"_s;
  SetQx(TZlQx::Of(QxPos::SangPin));
  ZlMcZd = u"SPMC"_s;
  QuanXianQianZui = u"商品资料"_s;
  // OpenXinXi looks this name up in FormRegistry, so it must match the registered class exactly.
  XinXiFrmClass = u"TFrmSangPinZiLiaoXinXi"_s;
  QiCuZhiFrmClass = u"TFrmSangPinQiCuSuXiuGai"_s;
}

void TFrmWangLaiDanWeiGuanLi::ChuShiZhi() {
  setWindowTitle(u"往来单位管理"_s);
  sName = fIsShowModal ? u"WldwXzSname"_s : u"WldwGlSname"_s;
  LbzdSetPro = DefColsWangLaiDanWeiLb;
  ZlTb = ZlSt = u"wldwzl"_s;
  FlTb = FlSt = u"wldwfl"_s;
  SetQx(TZlQx::Of(QxPos::WangLaiDanWei));
  ZlMcZd = u"DWMC"_s;
  // This prefix is joined with the action in refusals, so a missing add right reads
  // 当前用户没有“往来单位添加”权限！
  QuanXianQianZui = u"往来单位"_s;
  XinXiFrmClass = u"TFrmWangLaiDanWeiXinXi"_s;
  QiCuZhiFrmClass = u"TFrmWangLaiDanWeiQiCuXiuGai"_s;
}

void TFrmYuanGonZiLiaoGuanLi::ChuShiZhi() {
  setWindowTitle(u"员工资料管理"_s);
  sName = fIsShowModal ? u"YgzlXzSname"_s : u"YgzlGlSname"_s;
  LbzdSetPro = DefColsYuanGonLb;
  ZlTb = ZlSt = u"ygzl"_s;
  FlTb = FlSt = u"ygfl"_s;
  SetQx(TZlQx::Of(QxPos::YuanGong));
  // The delete question uses this column to name the employee.
  ZlMcZd = u"YGXM"_s;
  QuanXianQianZui = u"员工资料"_s;
  XinXiFrmClass = u"TFrmYuanGonZiLiaoXinXi"_s;
}

// Runs a list as a modal picker and passes it to take once a record was chosen. The list is
// destroyed on return, so take must copy what it needs. An unsuitable class or a closed window
// gives false, and take is not called.
bool PickJiBenZiLiao(QWidget* owner, const QString& listClass,
                     const std::function<void(TFrmJiBenZiLiaoGuanLiBase*)>& take) {
  TFormArgs args;
  args.Owner = owner;
  args.fIsShowModal = true;
  std::unique_ptr<QWidget> w(FormRegistry::Create(listClass, args));
  auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(w.get());
  if (!list) return false;
  list->fIsShowModal = true;
  list->ChuShiZhi();
  RunModal(list);
  if (!list->HadSelect) return false;
  take(list);
  return true;
}
