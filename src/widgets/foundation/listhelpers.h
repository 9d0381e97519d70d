#pragma once
// Helpers of the list, picker and report windows: category trees, sort marks in grid titles,
// title clicks and the dataset's sort index.

#include "core/foundation/cols.h"
#include "core/foundation/records.h"

#include <QList>
#include <optional>

class DataGrid;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

using TNodeArry_zv = QList<QTreeWidgetItem*>;

// Role under which a category node keeps its TTvData_zv.
constexpr int kTvDataRole = Qt::UserRole + 1;
void SetNodeData(QTreeWidgetItem* node, const TTvData_zv& data);
std::optional<TTvData_zv> NodeData(const QTreeWidgetItem* node);
// The category key (the record's ID) of a node; empty for a node without a record.
QString NodeKey(const QTreeWidgetItem* node);

// First node in tree order (each node before its children) whose record's ID equals the key exactly;
// nodes without a record are skipped; null when none.
QTreeWidgetItem* FindTreeNode(QTreeWidget* tree, const QString& key);
// The node followed by all its descendants, in tree order.
void GetChildNodes(QTreeWidgetItem* node, TNodeArry_zv& nodes);
// Texts from the root down to the node, joined with "\".
QString GetNodePath(const QTreeWidgetItem* node);

// Removes every "↑" and "↓" from the titles, then marks each sort column: "↓" ascending, "↑" otherwise.
// Field names and directions are compared without regard to case; an empty sort field marks nothing.
void SetSortArrows(DataGrid* grid, const TCols_zv& cols);
// Title click on a grid column: the set's sort state changes as TCols_zv::SetSort does.
void ToggleSortField(const QString& fieldName, TCols_zv& cols);
void ToggleSortField(const DataGrid* grid, int column, TCols_zv& cols);
// The column dialog over a grid: the set first takes the grid's widths and order; after a save the
// grid's columns are filled again and its sort marks set. True when the user saved.
bool EditGridColumns(QWidget* parent, TCols_zv& cols, DataGrid* grid);
