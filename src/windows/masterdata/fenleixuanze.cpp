/*
 * Shows a category table as a tree, lets the operator add categories to it and hands the chosen
 * one back through public fields. The caller sets FlTb, and SelectedFenLei if a node is to be
 * preselected, before the dialog is shown; FormShow then starts the timer that fills the tree.
 * SelectCurrent writes the result fields and accepts, and HadSelected tells a choice from a closed
 * dialog. AddFenLei works from the current node and stores the row through InsertCategory.
 */
#include "windows/masterdata/fenleixuanze.h"
#include "data/quanxian.h"

#include "core/dataset/datapacket.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "widgets/foundation/listhelpers.h"
#include "windows/masterdata/fenleisql.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmFenLeiXuanZe::TfrmFenLeiXuanZe(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"分类选择"_s);
  sName = u"FrmFenLeiXuanZe"_s;
  resize(360, 460);
  auto* layout = new QVBoxLayout(this);
  lblProgress = new QLabel(this);
  lblProgress->setObjectName(u"lblProgress"_s);
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(u"TreeView1"_s);
  TreeView1->setHeaderHidden(true);
  layout->addWidget(lblProgress);
  layout->addWidget(TreeView1, 1);
  auto* buttons = new QHBoxLayout;
  btnAddSibling = new QPushButton(u"添加同级分类"_s, this);
  btnAddSibling->setObjectName(u"btnAddSibling"_s);
  btnAddChild = new QPushButton(u"添加下级分类"_s, this);
  btnAddChild->setObjectName(u"btnAddChild"_s);
  btnSelect = new QPushButton(u"选择当前分类"_s, this);
  btnSelect->setObjectName(u"btnSelect"_s);
  buttons->addWidget(btnAddSibling);
  buttons->addWidget(btnAddChild);
  buttons->addStretch();
  buttons->addWidget(btnSelect);
  layout->addLayout(buttons);
  connect(btnSelect, &QPushButton::clicked, this, &TfrmFenLeiXuanZe::SelectCurrent);
  connect(btnAddSibling, &QPushButton::clicked, this, [this] { AddFenLei(false); });
  connect(btnAddChild, &QPushButton::clicked, this, [this] { AddFenLei(true); });
}

void TfrmFenLeiXuanZe::FormShow() {
  fIniFile = ZtInfo.IniFile;
  TFrmBase::FormShow();
  QTimer::singleShot(1, this, [this] {
    // A tree that is already loaded is kept. A failed load closes the dialog, as there would be
    // nothing to pick from.
    if (!loaded_ && !LoadTree()) close();
  });
}

bool TfrmFenLeiXuanZe::LoadTree() {
  QStringList results;
  // InsertCategory stores the depth in cc, so this order brings parents before their children and
  // the loop below finds the parent node already built.
  if (!Dm1 || !Dm1->dmGetSj2({u"select * from "_s + FlTb + u" order by cc asc"_s}, results, kQxWuXu) ||
      results.isEmpty())
    return false;
  DataPacket p;
  try {
    p = DataPacket::FromXml(results[0]);
  } catch (const std::exception&) {
    return false;
  }
  TreeView1->clear();
  lblProgress->show();
  root_ = new QTreeWidgetItem(TreeView1, QStringList{u"(所有)"_s});
  SetNodeData(root_, TTvData_zv{});
  // Positions are looked up by name because select * leaves the column order to the table.
  const int iKey = p.FieldIndex(u"lbbh"_s), iName = p.FieldIndex(u"lbmc"_s), iParent = p.FieldIndex(u"flbh"_s);
  int n = 0;
  for (const PacketRow row : p.rows) {
    const QString parentKey = row.value(iParent).toString();
    QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : FindTreeNode(TreeView1, parentKey);
    // A category without a parent key, or whose parent is not in the tree, is put under the root
    // instead of being dropped.
    if (!parent) parent = root_;
    auto* node = new QTreeWidgetItem(parent, QStringList{row.value(iName).toString()});
    SetNodeData(node, TTvData_zv{row.value(iKey).toString(), row.value(iName).toString(), {}});
    lblProgress->setText(u"正在取得分类树，已到到（"_s + QString::number(++n) + u"）个分类。"_s);
  }
  root_->setExpanded(true);
  QTreeWidgetItem* sel = SelectedFenLei.isEmpty() ? nullptr : FindTreeNode(TreeView1, SelectedFenLei);
  TreeView1->setCurrentItem(sel ? sel : root_);
  // The count is news only while the tree is being built.
  lblProgress->hide();
  loaded_ = true;
  return true;
}

void TfrmFenLeiXuanZe::SelectCurrent() {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node) {
    ShowInfo(u"请选择一个类别"_s);
    return;
  }
  TNodeArry_zv nodes;
  GetChildNodes(node, nodes);
  QStringList keys;
  // The node's own key is left for last: a node C with children A and B gives 'A','B','C', which
  // fits into an SQL in list.
  for (int i = 1; i < nodes.size(); ++i) keys << QuotedStr(NodeKey(nodes[i]));
  keys << QuotedStr(NodeKey(node));
  ChildFenLeiJi = keys.join(u',');
  SelectedFenLei = NodeKey(node);
  SelectedPath = GetNodePath(node);
  HadSelected = true;
  accept();
}

void TfrmFenLeiXuanZe::AddFenLei(bool child) {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node) return;
  if (!child && node == root_) {
    ShowInfo(u"此为系统分类，不可添加同级分类！"_s);
    return;
  }
  if (child && node->text(0) == u"(查找结果)"_s) {
    ShowInfo(u"此为查找结果，不可添加下级分类！"_s);
    return;
  }
  QString name;
  if (!InputText(u"请输入分类名："_s, name, QChar(), 10)) return;
  name = name.trimmed();
  if (name.isEmpty()) return;
  QTreeWidgetItem* parent = child ? node : node->parent();
  if (!parent) parent = root_;
  const QString parentKey = parent == root_ ? QString() : NodeKey(parent);
  int depth = 1;
  // Counts the ancestors below the root: a category directly under the root gets depth 1, one
  // under a parent of depth 2 gets 3.
  for (const QTreeWidgetItem* n = parent; n && n != root_; n = n->parent()) ++depth;
  QString key, err;
  if (InsertCategory(FlTb, name, parentKey, depth, FlTjQx, Handle(), key, err)) {
    ShowInfo(err.isEmpty() ? u"分类添加成功！"_s : err);
    // The node is built from the key that InsertCategory returned, without reading the table
    // again, and becomes current so that it can be selected at once.
    auto* added = new QTreeWidgetItem(parent, QStringList{name});
    SetNodeData(added, TTvData_zv{key, name, {}});
    parent->setExpanded(true);
    TreeView1->setCurrentItem(added);
  } else if (err.contains(u"UNIQUE KEY"_s, Qt::CaseInsensitive)) {
    ShowInfo(child ? u"同级分类下已存在相同的类别名称！"_s : u"本级分类已存在相同的类别名称！"_s);
  } else {
    ShowInfo(u"添加分类失败！"_s);
  }
}
