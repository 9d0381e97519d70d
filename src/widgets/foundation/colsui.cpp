/*
 * Carries titles, widths, alignment and order between a TCols_zv and the widgets that show it. The
 * fill functions first cap the widths inside the set, then rebuild the widget's columns in
 * ColInfos order. The two SetColSort functions go the other way, matching by field name or caption
 * and writing Lk and Xh. They do not move the entries of ColInfos, so an index into the list stays
 * valid across them.
 */
#include "widgets/foundation/colsui.h"

#include "widgets/grid/datagrid.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Qt::Alignment ToQtAlignment(TAlignment alignment) {
  switch (alignment) {
    case taLeftJustify: return Qt::AlignLeft;
    case taRightJustify: return Qt::AlignRight;
    case taCenter: break;
  }
  return Qt::AlignHCenter;
}

double DefaultWidthScale() {
  const QFontMetricsF fm(QApplication::font());
  // An item view keeps PM_FocusFrameHMargin + 1 free on either side of the text, plus the grid line.
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  // With a text 133 pixels wide and a margin of 3, needed is 133 + 6 + 1 = 140 and the factor 140
  // / 80 = 1.75.
  const double needed = fm.horizontalAdvance(u"0000-00-00 00:00:00"_s) + 2 * margin + 1;
  return std::max(1.0, needed / 80.0);
}

void FillScreenDefaultLayout(TCols_zv& cols, TLbzdSetProcedure fill) {
  if (!fill) return;
  fill(cols);
  const double scale = DefaultWidthScale();
  // Rounded up so that a scaled column never ends a fraction of a pixel too narrow: 50 at a factor
  // of 1.75 is 87.5 and becomes 88.
  for (TColInfo_zv& c : cols.ColInfos) c.Lk = static_cast<int>(std::ceil(c.Lk * scale));
}

void FillDbgrdCol(TCols_zv& cols, DataGrid* grid) {
  cols.CapWidths();
  std::vector<DataGridColumn> out;
  out.reserve(cols.ColInfos.size());
  for (const auto& c : cols.ColInfos) {
    DataGridColumn g;
    g.FieldName = c.DbZdm;
    g.Title = c.CxXsm;
    g.Width = c.Lk;
    // Columns in other states are added hidden, not left out, so the columns go in at the same
    // indexes as their entries in ColInfos.
    g.Visible = c.XSFS == lxsXianShi || c.XSFS == lxsBiXian;
    g.Alignment = ToQtAlignment(c.Dqfs);
    g.CheckBox = c.Sjlx == sjlxLj;
    out.push_back(g);
  }
  grid->SetColumns(out);
  grid->View()->horizontalHeader()->setSectionsClickable(true);
  grid->SetFrozenCount(cols.FSuoDinLieSu);
}

void FillDbGrdCol(TCols_zv& cols, QTreeWidget* list) {
  cols.CapWidths();
  list->clear();
  list->setColumnCount(cols.ColCount());
  QStringList labels;
  for (const auto& c : cols.ColInfos) labels << c.CxXsm;
  list->setHeaderLabels(labels);
  for (int i = 0; i < cols.ColCount(); ++i) {
    list->setColumnWidth(i, cols.ColInfos[i].Lk);
    // clear() removes the items but not the header's hidden flags, so a column hidden earlier has
    // to be shown again.
    list->setColumnHidden(i, false);
    list->headerItem()->setTextAlignment(i, ToQtAlignment(cols.ColInfos[i].Dqfs) | Qt::AlignVCenter);
  }
}

namespace {
void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
  QTableWidgetItem* it = grid->item(row, column);
  if (!it) grid->setItem(row, column, it = new QTableWidgetItem);
  it->setText(text);
}
}  // namespace

void FillStrGrdCol(TCols_zv& cols, QTableWidget* grid) {
  cols.CapWidths();
  const bool wasVisible = grid->isVisible();
  grid->setVisible(false);
  // The grid stays hidden while its columns change; the destructor puts back the visibility read
  // above, also when an exception leaves the function.
  struct Restore {
    QTableWidget* g;
    bool v;
    ~Restore() { g->setVisible(v); }
  } restore{grid, wasVisible};

  auto* editable = dynamic_cast<IColAlignGrid*>(grid);
  // Cutting to two columns drops those of an earlier fill; the loop below widens the grid again as
  // entries need it.
  grid->setColumnCount(2);
  if (grid->rowCount() < 1) grid->setRowCount(1);
  if (editable) {
    grid->setColumnWidth(0, 51);
  } else {
    grid->setColumnWidth(0, 30);
    SetCell(grid, 0, 0, u"序号"_s);
  }
  // If no entry qualifies, column 1 remains, and this clears the caption an earlier fill left in
  // it.
  SetCell(grid, 0, 1, QString());
  int col = 1;
  for (const auto& c : cols.ColInfos) {
    // Skipped entries use up no grid column: of A (filled), B (not filled) and C (must be filled),
    // A gets column 1 and C column 2.
    if (c.TXfs != ltxTianXie && c.TXfs != ltxBiTian) continue;
    if (col >= grid->columnCount()) grid->setColumnCount(col + 1);
    SetCell(grid, 0, col, c.CxXsm);
    grid->setColumnWidth(col, c.Lk);
    if (editable) editable->SetColAlign(col, c.Dqfs);
    ++col;
  }
}

void SetColSortandWidthFromDbGrd(TCols_zv& cols, const DataGrid* grid) {
  const QList<int> order = grid->DisplayOrder();
  for (int i = 0; i < order.size(); ++i) {
    const int k = cols.IndexOfDbZdm(grid->ColumnField(order[i]));
    // A column unknown to the set still uses up its position, so Xh can have gaps: it rises in
    // display order but need not be consecutive.
    if (k < 0) continue;
    cols.ColInfos[k].Lk = grid->ColumnWidth(order[i]);
    cols.ColInfos[k].Xh = i;
  }
}

void SetColSortAndWidthFromStrGrd(TCols_zv& cols, const QTableWidget* grid) {
  if (grid->rowCount() < 1) return;
  for (int i = 0; i < grid->columnCount(); ++i) {
    const QTableWidgetItem* it = grid->item(0, i);
    if (!it) continue;
    const int k = cols.IndexOfCxXsm(it->text());
    // The serial column is counted in i too, so the first entry column gets Xh 1. Entries without
    // a column in the grid keep their old Lk and Xh.
    if (k < 0) continue;
    cols.ColInfos[k].Lk = grid->columnWidth(i);
    cols.ColInfos[k].Xh = i;
  }
}
