/*
 * Checks how DataGrid lays its own columns over a data model: matching by field name, widths,
 * order, frozen columns, footer sums, selection and export. Most tests build a small in-memory
 * model with MakeData, describe columns with Col, then call SetColumns and SetDataModel. Column
 * numbers passed to the grid are positions in the SetColumns list, not in the data model, and they
 * stay the same when a column is moved on screen. The grid gets a plain pointer to the model, so
 * the test keeps the model alive, and one test destroys it early on purpose. The click test uses a
 * real ClientDataSet behind a DatasetModel, because it needs a cursor to follow.
 */
#include "widgets/grid/datagrid.h"
#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/xls/xlsreader.h"
#include "widgets/grid/gridxls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A model shaped like the dataset's: field names under FieldNameRole, text and raw values per cell.

// QStandardItem keeps one value for Display and Edit; store the raw one under EditRole separately.
class ContractModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  // Raw values live under UserRole + 5, out of reach of the Display/Edit sharing in QStandardItem;
  // other roles pass straight through.
  QVariant data(const QModelIndex& i, int role) const override {
    if (role == Qt::EditRole) return QStandardItemModel::data(i, Qt::UserRole + 5);
    return QStandardItemModel::data(i, role);
  }
  // An edit stores the raw value and refreshes the display text from it, so both stay in step when
  // a test changes a cell.
  bool setData(const QModelIndex& i, const QVariant& v, int role) override {
    if (role == Qt::EditRole) {
      QStandardItemModel::setData(i, v, Qt::UserRole + 5);
      return QStandardItemModel::setData(i, v.toString(), Qt::DisplayRole);
    }
    return QStandardItemModel::setData(i, v, role);
  }
};

// Each row must hold at least as many values as there are fields, since cells are read by field
// index. Decimals get a two-place text, so 2 shows as "2.00", while the raw value stays exact.
std::unique_ptr<ContractModel> MakeData(const QStringList& fields, const QList<QList<QVariant>>& rows) {
  auto m = std::make_unique<ContractModel>(int(rows.size()), int(fields.size()));
  // The field name goes into the horizontal header under FieldNameRole, which is where the grid
  // looks for it.
  for (int c = 0; c < fields.size(); ++c) m->setHeaderData(c, Qt::Horizontal, fields[c], grid::FieldNameRole);
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < fields.size(); ++c) {
      const QVariant& v = rows[r][c];
      const QModelIndex i = m->index(r, c);
      // The base class is called by name to bypass the override above, which would set the text
      // with toString() instead of the two-place form.
      m->QStandardItemModel::setData(i, v, Qt::UserRole + 5);
      m->QStandardItemModel::setData(i,
                                     v.metaType() == QMetaType::fromType<Decimal>()
                                         ? v.value<Decimal>().ToString(2, RoundMode::HalfAwayFromZero)
                                         : v.toString(),
                                     Qt::DisplayRole);
    }
  return m;
}

// The parse result is dereferenced unchecked, so the literal must be a valid number.
QVariant D(const char* s) { return QVariant::fromValue(*Decimal::Parse(QString::fromLatin1(s))); }

DataGridColumn Col(const QString& field, const QString& title, bool visible = true, bool check = false) {
  DataGridColumn c;
  c.FieldName = field;
  c.Title = title;
  c.Visible = visible;
  c.CheckBox = check;
  return c;
}
}  // namespace

TEST(DataGrid, MapsColumnsByFieldIgnoringCase) {
  auto m = MakeData({u"SPMC"_s, u"dj"_s, u"SL"_s}, {{u"螺丝"_s, D("1.5"), D("2")}, {u"螺母"_s, D("0.25"), D("4")}});
  DataGrid g;
  g.SetColumns(
      {Col(u"sl"_s, u"数量"_s), Col(u"SPMC"_s, u"商品名称"_s), Col(u"DJ"_s, u"单价"_s), Col(u"NONE"_s, u"无"_s)});
  g.SetDataModel(m.get());
  ASSERT_EQ(g.RowCount(), 2);
  // Grid column 0 asks for "sl" and finds "SL", the third column of the data, whose first value is
  // 2.
  EXPECT_EQ(g.CellText(0, 0), u"2.00"_s);
  EXPECT_EQ(g.CellText(1, 1), u"螺母"_s);
  EXPECT_EQ(g.CellValue(1, 2).value<Decimal>(), *Decimal::Parse(u"0.25"_s));
  // No field is called NONE; such a column stays in the grid and reads as empty text.
  EXPECT_EQ(g.CellText(0, 3), QString());
  EXPECT_EQ(g.GridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"商品名称"_s);
  // The answer is the grid's column, 2, although the field is column 1 in the data.
  EXPECT_EQ(g.IndexOfField(u"dj"_s), 2);

  // Rows added to the data show up.
  m->insertRow(2);
  m->setData(m->index(2, 0), u"垫片"_s, Qt::EditRole);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.CellText(2, 1), u"垫片"_s);
}

TEST(DataGrid, TitleClickReportsField) {
  auto m = MakeData({u"A"_s, u"B"_s}, {{1, 2}});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"甲"_s), Col(u"B"_s, u"乙"_s)});
  g.SetDataModel(m.get());
  g.resize(400, 300);
  g.show();
  QSignalSpy spy(&g, &DataGrid::TitleClicked);
  QHeaderView* h = g.View()->horizontalHeader();
  // Five pixels past the section's left edge lands inside the second title.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), u"B"_s);
  EXPECT_EQ(spy.at(0).at(1).toInt(), 1);
}

TEST(DataGrid, HiddenColumnKeepsItsWidth) {
  auto m = MakeData({u"A"_s, u"B"_s}, {{1, 2}});
  DataGrid g;
  DataGridColumn b = Col(u"B"_s, u"乙"_s, false);
  b.Width = 137;
  g.SetColumns({Col(u"A"_s, u"甲"_s), b});
  g.SetDataModel(m.get());
  EXPECT_TRUE(g.View()->isColumnHidden(1));
  // QTableView reports width 0 for a hidden column, so the grid has to remember the width itself.
  EXPECT_EQ(g.ColumnWidth(1), 137);
  g.SetColumnWidth(0, 99);
  EXPECT_EQ(g.View()->columnWidth(0), 99);
  g.SetColumnVisible(0, false);
  // Hiding must not lose the 99 set while the column was shown, and showing it again must bring
  // that width back.
  EXPECT_EQ(g.ColumnWidth(0), 99);
  g.SetColumnVisible(0, true);
  EXPECT_EQ(g.View()->columnWidth(0), 99);
  // A width changed by the user is what the grid reports.
  g.View()->horizontalHeader()->resizeSection(0, 120);
  EXPECT_EQ(g.ColumnWidth(0), 120);
}

TEST(DataGrid, DisplayOrderFollowsMoves) {
  auto m = MakeData({u"A"_s, u"B"_s, u"C"_s}, {});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"a"_s), Col(u"B"_s, u"b"_s), Col(u"C"_s, u"c"_s)});
  g.SetDataModel(m.get());
  EXPECT_EQ(g.DisplayOrder(), (QList<int>{0, 1, 2}));
  g.MoveColumn(2, 0);
  // The list holds column numbers from left to right, so moving the last of three to the front
  // gives 2, 0, 1.
  EXPECT_EQ(g.DisplayOrder(), (QList<int>{2, 0, 1}));
  // New columns start in their own order.
  g.SetColumns({Col(u"A"_s, u"a"_s), Col(u"B"_s, u"b"_s), Col(u"C"_s, u"c"_s)});
  EXPECT_EQ(g.DisplayOrder(), (QList<int>{0, 1, 2}));
}

TEST(DataGrid, CheckBoxColumnsHoldOneAndZero) {
  // The four rows cover the raw forms a flag can take here: integer 1 and 0, a bool, and null,
  // which counts as unchecked.
  auto m = MakeData({u"YSH"_s, u"DJBH"_s}, {{1, u"X1"_s}, {0, u"X2"_s}, {true, u"X3"_s}, {QVariant(), u"X4"_s}});
  DataGrid g;
  g.SetColumns({Col(u"YSH"_s, u"已审核"_s, true, true), Col(u"DJBH"_s, u"单据编号"_s)});
  g.SetDataModel(m.get());
  EXPECT_EQ(g.CellText(0, 0), u"1"_s);
  EXPECT_EQ(g.CellText(1, 0), u"0"_s);
  EXPECT_EQ(g.CellText(2, 0), u"1"_s);
  EXPECT_EQ(g.CellText(3, 0), u"0"_s);
  // The display role is empty so that no digit is drawn beside the check box; CellText still gives
  // "1" or "0".
  EXPECT_EQ(g.GridModel()->index(0, 0).data(Qt::DisplayRole), QVariant());

  // Read-only grids do not change the data; editable ones write 1 / 0.
  EXPECT_FALSE(g.GridModel()->setData(g.GridModel()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
  // Up to here the grid was read-only by default, which is why the write above was refused.
  g.SetReadOnly(false);
  EXPECT_TRUE(g.GridModel()->flags(g.GridModel()->index(1, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(g.GridModel()->setData(g.GridModel()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
  // Qt::Checked has the value 2, so this shows that the grid converts the state to 1 before
  // storing it.
  EXPECT_EQ(m->data(m->index(1, 0), Qt::EditRole).toLongLong(), 1);
  EXPECT_TRUE(g.GridModel()->setData(g.GridModel()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(m->data(m->index(0, 0), Qt::EditRole).toLongLong(), 0);
}

TEST(DataGrid, FooterSumsWithNegativeDecimals) {
  auto m = MakeData(
      {u"JE"_s, u"SL"_s, u"BZ"_s},
      {{D("10.005"), qint64(3), u"a"_s}, {D("-2.5"), qint64(-5), u"b"_s}, {D("-0.0051"), QVariant(), u"c"_s}});
  DataGrid g;
  g.SetColumns({Col(u"BZ"_s, u"备注"_s), Col(u"JE"_s, u"金额"_s), Col(u"SL"_s, u"数量"_s)});
  g.SetDataModel(m.get());
  g.SetFooterVisible(true);
  g.SetFooterText(0, u"合计"_s);
  // The second argument is the number of decimals shown: two for the amounts, none for the
  // quantities.
  g.SetFooterSum(1, 2);
  g.SetFooterSum(2, 0);
  // 10.005 - 2.5 - 0.0051 = 7.4999, taken from the raw values. Adding the displayed texts 10.01,
  // -2.50 and -0.01 would give 7.50.
  EXPECT_EQ(g.ColumnSum(1), *Decimal::Parse(u"7.4999"_s));
  EXPECT_EQ(g.FooterText(1), u"7.50"_s);
  // 3 - 5 = -2; the null in the third row adds nothing.
  EXPECT_EQ(g.FooterText(2), u"-2"_s);
  EXPECT_EQ(g.FooterText(0), u"合计"_s);
  // The sums follow the data.
  m->setData(m->index(1, 0), D("-20"), Qt::EditRole);
  // 10.005 - 20 - 0.0051 = -10.0001, shown as -10.00 without setting the footer up again.
  EXPECT_EQ(g.FooterText(1), u"-10.00"_s);
  g.ClearFooter();
  EXPECT_EQ(g.FooterText(1), QString());
  g.resize(400, 300);
  g.show();
  QApplication::processEvents();
  // ClearFooter empties the cells but leaves the footer itself on.
  EXPECT_TRUE(g.FooterVisible());
}

TEST(DataGrid, FrozenColumnsFollowDisplayOrder) {
  auto m = MakeData({u"A"_s, u"B"_s, u"C"_s, u"D"_s}, {{1, 2, 3, 4}});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"a"_s), Col(u"B"_s, u"b"_s, false), Col(u"C"_s, u"c"_s), Col(u"D"_s, u"d"_s)});
  g.SetDataModel(m.get());
  g.resize(300, 200);
  g.show();
  // The count covers hidden columns too: A and B are locked, though only A can be seen.
  g.SetFrozenCount(2);
  QTableView* f = g.FrozenView();
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->isColumnHidden(0));
  EXPECT_TRUE(f->isColumnHidden(1));  // locked but hidden
  EXPECT_TRUE(f->isColumnHidden(2));
  // One visible locked column at 80 pixels; the hidden B takes no room.
  EXPECT_EQ(f->width(), 80);
  g.MoveColumn(3, 0);  // D first
  EXPECT_FALSE(f->isColumnHidden(3));
  EXPECT_FALSE(f->isColumnHidden(0));
  // After the move the first two columns on screen are D and A, both visible, so the width is
  // twice 80. B is no longer among the locked ones.
  EXPECT_EQ(f->width(), 160);
  g.SetFrozenCount(0);
  EXPECT_FALSE(f->isVisible());
}

TEST(DataGrid, WholeRowMultiSelection) {
  auto m = MakeData({u"A"_s}, {{1}, {2}, {3}, {4}});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"a"_s)});
  g.SetDataModel(m.get());
  auto* sm = g.View()->selectionModel();
  // Row 3 is selected before row 1, so the expected {1, 3} shows that the rows come back sorted
  // and not in the order they were picked.
  sm->select(g.GridModel()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  sm->select(g.GridModel()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(g.SelectedRows(), (QList<int>{1, 3}));
  g.SetCurrentRow(2);
  EXPECT_EQ(g.CurrentRow(), 2);
}

// The grid follows its dataset's cursor; a click moves the cursor, and the selection made by the click
// (plain, Ctrl to add or drop a row, Shift for a range) must survive the cursor following back.
TEST(DataGrid, ClicksSelectRowsOverAFollowedCursor) {
  DataPacket p;
  p.AddField(u"ID"_s, FieldType::Integer);
  for (int i = 1; i <= 5; ++i) p.rows.push_back({QVariant(i)});
  ClientDataSet ds;
  ds.SetData(p);
  DatasetModel model(&ds, false);
  DataGrid g;
  g.SetColumns({Col(u"ID"_s, u"编号"_s)});
  g.SetDataModel(&model);
  g.SetMultiSelect(true);
  g.resize(300, 300);
  g.show();
  // The clicks below are aimed at cell positions, so the window must be on screen and laid out
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  auto click = [&](int row, Qt::KeyboardModifiers mods) {
    const QRect r = g.View()->visualRect(g.GridModel()->index(row, 0));
    QTest::mouseClick(g.View()->viewport(), Qt::LeftButton, mods, r.center());
  };
  struct Step {
    int row;
    Qt::KeyboardModifiers mods;
    QList<int> selected;
  };
  // Each step starts from the selection the one before left. The second Ctrl click on row 2 drops
  // it, turning {0, 2, 3} into {0, 3}; the plain click on row 1 then starts over and is the anchor
  // for the Shift range 1 to 3.
  const Step steps[] = {
      {0, Qt::NoModifier, {0}},         {2, Qt::ControlModifier, {0, 2}}, {3, Qt::ControlModifier, {0, 2, 3}},
      {2, Qt::ControlModifier, {0, 3}}, {1, Qt::NoModifier, {1}},         {3, Qt::ShiftModifier, {1, 2, 3}},
      {4, Qt::NoModifier, {4}},
  };
  for (const Step& s : steps) {
    click(s.row, s.mods);
    EXPECT_EQ(g.SelectedRows(), s.selected) << "click on row " << s.row << " with modifiers " << int(s.mods);
    // Records count from 1 and grid rows from 0. The cursor follows even the Ctrl click that drops
    // its row.
    EXPECT_EQ(ds.RecNo(), s.row + 1);
  }
  // A cursor moved by the program still takes the highlight alone.
  ds.SetRecNo(2);
  // Record 2 is grid row 1.
  EXPECT_EQ(g.CurrentRow(), 1);
  EXPECT_EQ(g.SelectedRows(), (QList<int>{1}));
}

TEST(DataGrid, VisibleTableHasShownColumnsInOrder) {
  auto m = MakeData({u"A"_s, u"B"_s, u"C"_s}, {{u"x"_s, D("1.5"), u"h"_s}, {u"y"_s, D("-2"), u"i"_s}});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"甲"_s), Col(u"B"_s, u"乙"_s), Col(u"C"_s, u"丙"_s, false)});
  g.SetDataModel(m.get());
  g.MoveColumn(1, 0);
  // Hidden C is left out and B comes first after the move. Texts holds what the cells show, while
  // Rows holds the raw values in the same order.
  const DataGrid::Table t = g.VisibleTable();
  EXPECT_EQ(t.Titles, (QStringList{u"乙"_s, u"甲"_s}));
  ASSERT_EQ(t.Texts.size(), 2);
  EXPECT_EQ(t.Texts[1], (QStringList{u"-2.00"_s, u"y"_s}));
  EXPECT_EQ(t.Rows[0][0].value<Decimal>(), *Decimal::Parse(u"1.5"_s));
}

TEST(DataGrid, DetachedAndDestroyedSource) {
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"a"_s)});
  EXPECT_EQ(g.RowCount(), 0);
  {
    // This model dies at the end of the block while the grid is still attached to it; the grid
    // must then behave as if it had no data, with no rows and empty text.
    auto m = MakeData({u"A"_s}, {{1}});
    g.SetDataModel(m.get());
    EXPECT_EQ(g.RowCount(), 1);
  }
  EXPECT_EQ(g.RowCount(), 0);
  EXPECT_EQ(g.CellText(0, 0), QString());
}

TEST(DataGrid, AlternateRowsAndLockedTitleClicks) {
  auto m = MakeData({u"A"_s, u"B"_s}, {{1, 2}, {3, 4}});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"甲"_s), Col(u"B"_s, u"乙"_s)});
  g.SetDataModel(m.get());
  EXPECT_TRUE(g.View()->alternatingRowColors());
  EXPECT_EQ(g.View()->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(g.View()->palette().color(QPalette::AlternateBase), QColor(0xF9, 0xF9, 0xF9));
  g.resize(400, 300);
  g.show();
  g.SetFrozenCount(1);
  QSignalSpy spy(&g, &DataGrid::TitleClicked);
  // The frozen view has a header of its own over the locked columns, so a click there never
  // reaches the main header and must still raise the grid's signal, once.
  QHeaderView* fh = g.FrozenView()->horizontalHeader();
  QTest::mouseClick(fh->viewport(), Qt::LeftButton, {}, QPoint(fh->sectionViewportPosition(0) + 5, 5));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), u"A"_s);
}

TEST(DataGridXls, ExportsVisibleColumnsAndEveryRow) {
  auto m = MakeData({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s},
                    {{u"螺丝"_s, D("1.5"), u"h"_s, qint64(7), QDate(2024, 5, 6)},
                     {u"螺母"_s, D("-2.25"), u"i"_s, qint64(0), QDate(2024, 5, 7)}});
  DataGrid g;
  g.SetColumns({Col(u"A"_s, u"商品名称"_s), Col(u"B"_s, u"单价"_s), Col(u"C"_s, u"隐"_s, false),
                Col(u"D"_s, u"已审核"_s, true, true), Col(u"E"_s, u"日期"_s)});
  g.SetDataModel(m.get());
  g.MoveColumn(1, 0);
  g.View()->selectRow(0);  // a selection does not narrow the export
  QTemporaryDir dir;
  const QString file = dir.filePath(u"out.xls"_s);
  QString error;
  ASSERT_TRUE(ExportGridToXls(g, file, &error)) << error.toStdString();

  XlsReader r;
  ASSERT_TRUE(r.Open(file)) << r.ErrorText().toStdString();
  // One title row plus two data rows, although only one row is selected.
  ASSERT_EQ(r.RowCount(), 3);
  // Four of the five columns, because C is hidden; B stands first after the move.
  ASSERT_EQ(r.ColumnCount(), 4);
  EXPECT_EQ(r.Cell(0, 0).AsText(), u"单价"_s);
  EXPECT_EQ(r.Cell(0, 1).AsText(), u"商品名称"_s);
  EXPECT_EQ(r.Cell(0, 2).AsText(), u"已审核"_s);
  EXPECT_EQ(r.Cell(0, 3).AsText(), u"日期"_s);
  EXPECT_EQ(*r.Cell(2, 0).AsDecimal(), *Decimal::Parse(u"-2.25"_s));
  EXPECT_EQ(r.Cell(1, 1).AsText(), u"螺丝"_s);
  // The raw value is 7: a check box column exports 1 for any non-zero number here, not the number
  // itself.
  EXPECT_EQ(*r.Cell(1, 2).AsInteger(), 1);
  EXPECT_EQ(*r.Cell(2, 2).AsInteger(), 0);
  // The date comes back as a real date cell, not as text.
  EXPECT_EQ(r.Cell(2, 3).AsDateTime()->date(), QDate(2024, 5, 7));
}

// The row-number column measures only a few numbers; it must come out as wide as the table view's own
// header, which measures up to 200, makes it.
TEST(DataGrid, RowNumbersAsWideAsTheViewsOwnHeader) {
  // The counts sit on both sides of 10, 100 and 1000, where the widest number gains a digit, and
  // go past the 200 rows that the view's header measures.
  for (int rows : {0, 1, 9, 10, 11, 99, 100, 101, 250, 999, 1000, 1005, 4914, 12000}) {
    QStandardItemModel m(rows, 1);
    m.setHeaderData(0, Qt::Horizontal, u"A"_s, grid::FieldNameRole);
    DataGrid g;
    g.SetColumns({Col(u"A"_s, u"甲"_s)});
    g.SetDataModel(&m);
    QTableView plain;
    // The plain view shares the grid's model and fonts, so the way the header measures is the only
    // difference left.
    plain.setModel(g.GridModel());
    plain.setFont(g.View()->font());
    plain.verticalHeader()->setFont(g.View()->verticalHeader()->font());
    EXPECT_EQ(g.View()->verticalHeader()->sizeHint(), plain.verticalHeader()->sizeHint()) << rows << " rows";
  }
}
