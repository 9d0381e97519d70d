/*
 * Checks how a column set is laid out on the different grid widgets and how the user's changes to
 * width, order and sorting get back into it. Most tests start from the same five columns of Set,
 * which mix shown, hidden, filled and unfilled ones. The last test covers the tree helpers, which
 * find nodes by the record attached to them.
 */
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/listhelpers.h"

#include "widgets/grid/datagrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
TColInfo_zv Col(const QString& f, const QString& cap, TLieXianShiFangShi xs = lxsXianShi,
                TLieTianXieFangShi tx = ltxTianXie, int lk = 80, TSuJuLeiXin_zv t = sjlxWb) {
  TColInfo_zv c;
  c.DbZdm = f;
  c.CxXsm = cap;
  c.XSFS = xs;
  c.TXfs = tx;
  c.Lk = lk;
  c.Sjlx = t;
  return c;
}

// The width 600 lies above the limit of 450 that the fill functions apply, so cutting can be seen.
// SL and ID are hidden in two different modes, and neither is to be filled in, which keeps them
// out of the FillStrGrdCol grids.
TCols_zv Set() {
  TCols_zv s;
  s.ColInfos = {Col(u"SPMC"_s, u"商品名称"_s, lxsBiXian, ltxBiTian, 600),
                Col(u"DJ"_s, u"单价"_s, lxsXianShi, ltxTianXie, 90), Col(u"SL"_s, u"数量"_s, lxsYinCang, ltxBuTian, 70),
                Col(u"ID"_s, u"ID"_s, lxsBiYin, ltxBiBuTian),
                Col(u"YSH"_s, u"已审核"_s, lxsXianShi, ltxTianXie, 50, sjlxLj)};
  s.ColInfos[1].Dqfs = taRightJustify;
  s.FSuoDinLieSu = 1;
  s.SortField = u"SPMC"_s;
  s.SortValue = u"DESC"_s;
  s.SortFields = {u"SPMC"_s};
  s.SortValues = {u"DESC"_s};
  return s;
}

// Stands for an editable grid: FillStrGrdCol hands it alignments through SetColAlign, which are
// kept here by column number for the test to read.
class EditableGrid : public QTableWidget, public IColAlignGrid {
 public:
  std::map<int, TAlignment> aligns;
  void SetColAlign(int column, TAlignment a) override { aligns[column] = a; }
};
}  // namespace

TEST(FillDbgrdCol, ColumnsFromTheSet) {
  TCols_zv s = Set();
  DataGrid g;
  FillDbgrdCol(s, &g);
  ASSERT_EQ(g.ColumnCount(), 5);
  EXPECT_EQ(s.ColInfos[0].Lk, 450);  // cut in the set too
  EXPECT_EQ(g.ColumnWidth(0), 450);
  EXPECT_EQ(g.ColumnTitle(1), u"单价"_s);
  EXPECT_EQ(g.ColumnField(1), u"DJ"_s);
  EXPECT_TRUE(g.ColumnVisible(0));
  EXPECT_TRUE(g.ColumnVisible(1));
  EXPECT_FALSE(g.ColumnVisible(2));
  EXPECT_FALSE(g.ColumnVisible(3));
  // The column type sjlxLj is what makes YSH a check box column.
  EXPECT_TRUE(g.GridModel()->Columns()[4].CheckBox);
  EXPECT_EQ(g.GridModel()->Columns()[1].Alignment, Qt::AlignRight);
  EXPECT_EQ(g.FrozenCount(), 1);
}

TEST(FillDbgrdCol, WidthsAndOrderReadBackAndHiddenWidthSurvivesSaveAndLoad) {
  QTemporaryDir dir;
  const QString file = dir.filePath(u"x_db1.db"_s);
  TCols_zv s = Set();
  DataGrid g;
  FillDbgrdCol(s, &g);
  g.SetColumnWidth(1, 123);
  // Moving changes the place on screen but not the column's number, so DJ is still column 1
  // afterwards.
  g.MoveColumn(1, 0);  // DJ first
  // The entries of the set stay where they are; the new place goes into Xh. DJ keeps index 1 and
  // gets Xh 0, while SPMC gets Xh 1.
  SetColSortandWidthFromDbGrd(s, &g);
  EXPECT_EQ(s.ColInfos[1].Xh, 0);
  EXPECT_EQ(s.ColInfos[0].Xh, 1);
  EXPECT_EQ(s.ColInfos[1].Lk, 123);
  EXPECT_EQ(s.ColInfos[2].Lk, 70);  // hidden, its width kept
  ASSERT_TRUE(s.SaveToFile(file));

  // Starts from the default layout, so the order and widths checked below must come from the file.
  // Loading puts the entries in saved order, DJ first, which is why SL is looked up by name.
  TCols_zv r = Set();
  r.SetFromFile(file);
  EXPECT_EQ(r.ColInfos[0].DbZdm, u"DJ"_s);
  EXPECT_EQ(r.ColInfos[0].Lk, 123);
  EXPECT_EQ(r.ColInfos[r.IndexOfDbZdm(u"SL"_s)].Lk, 70);
  DataGrid g2;
  FillDbgrdCol(r, &g2);
  // Showing the hidden column must bring back its width of 70, not zero or a default.
  g2.SetColumnVisible(g2.IndexOfField(u"SL"_s), true);
  EXPECT_EQ(g2.View()->columnWidth(g2.IndexOfField(u"SL"_s)), 70);
}

TEST(FillDbGrdCol, ListViewShowsEveryColumn) {
  TCols_zv s = Set();
  QTreeWidget list;
  FillDbGrdCol(s, &list);
  ASSERT_EQ(list.columnCount(), 5);
  EXPECT_EQ(list.headerItem()->text(3), u"ID"_s);
  // ID is in the mode that hides it in a DataGrid, yet the list view shows it.
  EXPECT_FALSE(list.isColumnHidden(3));
  EXPECT_EQ(list.columnWidth(0), 450);
}

TEST(FillStrGrdCol, PlainAndEditableGrids) {
  TCols_zv s = Set();
  QTableWidget plain;
  // Shown beforehand, so that the check below can tell whether filling hides the grid.
  plain.show();
  FillStrGrdCol(s, &plain);
  EXPECT_TRUE(plain.isVisible());
  // SPMC (must fill), DJ (filled), YSH (filled); SL not filled and ID never filled get no column.
  ASSERT_EQ(plain.columnCount(), 4);
  EXPECT_EQ(plain.item(0, 0)->text(), u"序号"_s);
  EXPECT_EQ(plain.columnWidth(0), 30);
  EXPECT_EQ(plain.item(0, 1)->text(), u"商品名称"_s);
  EXPECT_EQ(plain.item(0, 3)->text(), u"已审核"_s);
  EXPECT_EQ(plain.columnWidth(1), 450);

  EditableGrid ed;
  FillStrGrdCol(s, &ed);
  EXPECT_FALSE(ed.isVisible());
  EXPECT_EQ(ed.columnWidth(0), 51);
  // Unlike the plain grid, the editable one gets no captions written into its first row, and its
  // number column is 51 wide instead of 30.
  EXPECT_EQ(ed.item(0, 0), nullptr);
  // Column 0 holds the row numbers and 1 is SPMC, so DJ with its right alignment is column 2.
  EXPECT_EQ(ed.aligns[2], taRightJustify);

  // Widths and order back by caption.
  plain.setColumnWidth(2, 111);
  SetColSortAndWidthFromStrGrd(s, &plain);
  // Grid column 2 is DJ. Because the number column takes place 0, the positions read back start at
  // 1: DJ gets 2 and YSH gets 3.
  EXPECT_EQ(s.ColInfos[1].Lk, 111);
  EXPECT_EQ(s.ColInfos[1].Xh, 2);
  EXPECT_EQ(s.ColInfos[4].Xh, 3);
}

TEST(FillStrGrdCol, NothingToFillLeavesOneEmptyColumn) {
  TCols_zv s;
  s.ColInfos = {Col(u"A"_s, u"a"_s, lxsXianShi, ltxBiBuTian), Col(u"B"_s, u"b"_s, lxsXianShi, ltxBiBuTian)};
  // Starts with six columns, so the fill has to remove some to end with the number column and one
  // blank.
  QTableWidget g(3, 6);
  FillStrGrdCol(s, &g);
  EXPECT_EQ(g.columnCount(), 2);
  EXPECT_EQ(g.item(0, 0)->text(), u"序号"_s);
  EXPECT_EQ(g.item(0, 1)->text(), QString());
}

TEST(SortArrows, MarksNeverDoubledAndCaseIgnored) {
  TCols_zv s = Set();
  s.SortField = u"spmc"_s;  // as the stock balance layout gives it
  DataGrid g;
  FillDbgrdCol(s, &g);
  SetSortArrows(&g, s);
  // The second call finds a title that already carries a mark and must not add another.
  SetSortArrows(&g, s);
  EXPECT_EQ(g.ColumnTitle(0), u"商品名称↑"_s);
  EXPECT_EQ(g.ColumnTitle(1), u"单价"_s);
  // Three clicks on one title: asc, desc, asc.
  QStringList titles;
  // The first click moves the sort from SPMC to DJ and starts it ascending; the later ones turn
  // the direction round. The arrows have to be set again after each toggle, as the toggle by
  // itself changes the sort state.
  for (int i = 0; i < 3; ++i) {
    ToggleSortField(&g, 1, s);
    SetSortArrows(&g, s);
    titles << g.ColumnTitle(1);
  }
  EXPECT_EQ(titles, (QStringList{u"单价↓"_s, u"单价↑"_s, u"单价↓"_s}));
  EXPECT_EQ(g.ColumnTitle(0), u"商品名称"_s);
  // Upper-case direction counts as ascending.
  s.SortValue = u"ASC"_s;
  SetSortArrows(&g, s);
  EXPECT_EQ(g.ColumnTitle(1), u"单价↓"_s);

  // Multi-field: each sort column by its own direction, the first entry of a field counts.
  s.SortType = MuiltFieldSort;
  // DJ is listed twice, first "Asc" and later "desc"; its title must show the ascending mark.
  s.SortFields = {u"dj"_s, u"SPMC"_s, u"DJ"_s};
  s.SortValues = {u"Asc"_s, u"desc"_s, u"desc"_s};
  SetSortArrows(&g, s);
  EXPECT_EQ(g.ColumnTitle(0), u"商品名称↑"_s);
  EXPECT_EQ(g.ColumnTitle(1), u"单价↓"_s);
  ToggleSortField(u"SL"_s, s);  // not a sort column: nothing changes
  EXPECT_EQ(s.SortValues, (QStringList{u"Asc"_s, u"desc"_s, u"desc"_s}));

  // No sort field: no marks.
  s.SortType = SingleFieldSort;
  // SortFields is still filled here, but in single-field mode it must not produce marks.
  s.SortField.clear();
  SetSortArrows(&g, s);
  for (int c = 0; c < g.ColumnCount(); ++c)
    EXPECT_FALSE(g.ColumnTitle(c).contains(u'↑') || g.ColumnTitle(c).contains(u'↓'));
}

TEST(TreeHelpers, FindCollectAndPath) {
  QTreeWidget tree;
  // Attaches a record to the node unless id is empty. The parent item owns the new node, so the
  // tree frees them all.
  auto node = [](QTreeWidgetItem* parent, const QString& text, const QString& id) {
    auto* n = new QTreeWidgetItem(parent, QStringList{text});
    if (!id.isEmpty()) SetNodeData(n, TTvData_zv{id, id, QString()});
    return n;
  };
  auto* root = new QTreeWidgetItem(&tree, QStringList{u"全部"_s});  // no record
  auto* a = node(root, u"五金"_s, u"01"_s);
  auto* a1 = node(a, u"螺丝"_s, u"0101"_s);
  auto* a11 = node(a1, u"自攻"_s, u"010101"_s);
  auto* b = node(root, u"电器"_s, u"02"_s);
  // Shares its ID with a1 but comes later in the tree, so a search for 0101 must not return it.
  auto* dup = node(b, u"同号"_s, u"0101"_s);
  (void)dup;

  EXPECT_EQ(FindTreeNode(&tree, u"010101"_s), a11);
  EXPECT_EQ(FindTreeNode(&tree, u"0101"_s), a1);  // the first in tree order
  EXPECT_EQ(FindTreeNode(&tree, u"99"_s), nullptr);
  // An empty ID must not match the root, which has no record.
  EXPECT_EQ(FindTreeNode(&tree, QString()), nullptr);

  // Starts with an unrelated node to show that GetChildNodes replaces the list instead of adding
  // to it. The result begins with the node itself, so the root gives 6: itself and its five
  // descendants.
  TNodeArry_zv nodes{b};
  GetChildNodes(a, nodes);
  EXPECT_EQ(nodes, (TNodeArry_zv{a, a1, a11}));
  GetChildNodes(root, nodes);
  EXPECT_EQ(nodes.size(), 6);

  EXPECT_EQ(GetNodePath(root), u"全部"_s);
  EXPECT_EQ(GetNodePath(a11), u"全部\\五金\\螺丝\\自攻"_s);
  EXPECT_EQ(NodeData(a1)->ID, u"0101"_s);
  EXPECT_FALSE(NodeData(root).has_value());
}
