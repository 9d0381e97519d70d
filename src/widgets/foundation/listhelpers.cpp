/*
 * Connects trees and grids with the data behind them. Tree nodes carry a TTvData_zv in column 0
 * under kTvDataRole, and the search functions compare its ID. For grids, the sort state lives in
 * the column set: ToggleSortField changes it there, and SetSortArrows has to be called afterwards
 * to show it in the titles.
 */
#include "widgets/foundation/listhelpers.h"

#include "widgets/foundation/colinfoset.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/modalrun.h"

#include "widgets/grid/datagrid.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

void SetNodeData(QTreeWidgetItem* node, const TTvData_zv& data) {
  node->setData(0, kTvDataRole, QVariant::fromValue(data));
}

std::optional<TTvData_zv> NodeData(const QTreeWidgetItem* node) {
  const QVariant v = node ? node->data(0, kTvDataRole) : QVariant();
  // The type is checked because value() would turn absent or foreign data into a default record,
  // which could not be told from a real one. A null node ends here too.
  if (v.metaType() != QMetaType::fromType<TTvData_zv>()) return std::nullopt;
  return v.value<TTvData_zv>();
}

QString NodeKey(const QTreeWidgetItem* node) {
  const auto d = NodeData(node);
  return d ? d->ID : QString();
}

namespace {
// Depth first, a node before its children, so with duplicate keys the topmost one in tree order is
// found. A node without data cannot match, but its children are still searched.
QTreeWidgetItem* FindBelow(QTreeWidgetItem* node, const QString& key) {
  if (auto d = NodeData(node); d && d->ID == key) return node;
  for (int i = 0; i < node->childCount(); ++i)
    if (QTreeWidgetItem* f = FindBelow(node->child(i), key)) return f;
  return nullptr;
}

void Collect(QTreeWidgetItem* node, TNodeArry_zv& nodes) {
  nodes.append(node);
  for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), nodes);
}
}  // namespace

QTreeWidgetItem* FindTreeNode(QTreeWidget* tree, const QString& key) {
  if (!tree) return nullptr;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* f = FindBelow(tree->topLevelItem(i), key)) return f;
  return nullptr;
}

void GetChildNodes(QTreeWidgetItem* node, TNodeArry_zv& nodes) {
  // The list is emptied even for a null node. Otherwise the node itself comes first, followed by
  // its descendants in tree order.
  nodes.clear();
  if (node) Collect(node, nodes);
}

QString GetNodePath(const QTreeWidgetItem* node) {
  QStringList parts;
  // Walking upwards and prepending puts the root first: C under B under A gives A\B\C.
  for (const QTreeWidgetItem* n = node; n; n = n->parent()) parts.prepend(n->text(0));
  return parts.join(u'\\');
}

void SetSortArrows(DataGrid* grid, const TCols_zv& cols) {
  for (int c = 0; c < grid->ColumnCount(); ++c) {
    QString title = grid->ColumnTitle(c);
    // Old arrows are removed from every title first, so repeated calls do not pile them up and a
    // column no longer sorted loses its arrow.
    title.remove(u'↑');
    title.remove(u'↓');
    const QString field = grid->ColumnField(c);
    // Stays unset for a column that takes no part in the sort, which is different from a sort
    // field whose direction is empty.
    std::optional<QString> dir;
    if (cols.SortType == SingleFieldSort) {
      if (!cols.SortField.isEmpty() && field.compare(cols.SortField, Qt::CaseInsensitive) == 0) dir = cols.SortValue;
    } else if (cols.SortType == MuiltFieldSort) {
      for (int i = 0; i < cols.SortFields.size(); ++i) {
        if (cols.SortFields[i].isEmpty() || field.compare(cols.SortFields[i], Qt::CaseInsensitive) != 0) continue;
        dir = i < cols.SortValues.size() ? cols.SortValues[i] : QString();
        break;
      }
    }
    // Ascending is shown as ↓ and descending as ↑.
    if (dir) title += IsAscValue(*dir) ? u"↓"_s : u"↑"_s;
    grid->SetColumnTitle(c, title);
  }
}

void ToggleSortField(const QString& fieldName, TCols_zv& cols) { cols.SetSort(fieldName); }

void ToggleSortField(const DataGrid* grid, int column, TCols_zv& cols) {
  const QString field = grid->ColumnField(column);
  // A column without a field leaves the current sort as it is.
  if (!field.isEmpty()) cols.SetSort(field);
}

bool EditGridColumns(QWidget* parent, TCols_zv& cols, DataGrid* grid) {
  SetColSortandWidthFromDbGrd(cols, grid);
  TFrmColInfoSet dlg(parent);
  dlg.Lbzd = &cols;
  dlg.ShowType = Xs;
  RunModal(&dlg);
  // The widths and order taken from the grid above remain in the set even when false is returned.
  if (!dlg.HasSave) return false;
  FillDbgrdCol(cols, grid);
  // FillDbgrdCol has just reset the titles to the plain captions, so the arrows must be added
  // after it.
  SetSortArrows(grid, cols);
  return true;
}
