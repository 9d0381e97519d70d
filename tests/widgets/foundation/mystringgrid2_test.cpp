/*
 * Exercises the string grid of the entry windows: captions, serial numbers, row removal, access by
 * caption, coordinates, editing in place and building from a column set. Cells are addressed
 * column first; row 0 holds the captions and column 0 the serial text, so data starts at (1, 1).
 * Most content tests use a grid that is not shown, while those on coordinates, focus and editing
 * use Shown, because keys and input-method events go to the widget that has the focus. Text
 * entered in the editor reaches the cell at once; committing closes the editor, and Escape puts
 * the earlier text back.
 */
#include "widgets/foundation/mystringgrid2.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A goods grid as the entry windows build it: captions in row 0, data rows below.
std::unique_ptr<TMyStringGrid2> GoodsGrid(int rows = 5) {
  // The row count includes the caption row, so the default of 5 gives data rows 1 to 4.
  auto g = std::make_unique<TMyStringGrid2>();
  g->SetColCount(5);
  g->SetRowCount(rows);
  const QStringList captions{u"商品名称"_s, u"SPMC"_s, u"数量"_s, u"金额"_s};
  for (int c = 0; c < captions.size(); ++c) g->SetCells(c + 1, 0, captions[c]);
  // The title is kept apart from the cell texts: Cells(0, 0) stays empty, as a test below relies
  // on.
  g->SetXuHaoLieBiaoTi(u"序号"_s);
  return g;
}

// Reads the stored texts, serial column included. A blank serial cell gives an empty string here,
// not the row number that DisplayText() returns.
QStringList RowTexts(const TMyStringGrid2& g, int row) {
  QStringList out;
  for (int c = 0; c < g.ColCount(); ++c) out << g.Cells(c, row);
  return out;
}

void FillRows(TMyStringGrid2& g) {
  // Each text names its own place, such as r2c1, so a row that has moved shows where it came from.
  // Column 0 is left blank.
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 1; c < g.ColCount(); ++c) g.SetCells(c, r, u"r%1c%2"_s.arg(r).arg(c));
}

// A shown, active window holding the grid, so that focus and editors behave as on screen.
struct Shown {
  // The window is the parent of grid and button and deletes them.
  QWidget window;
  TMyStringGrid2* grid;
  QPushButton* other;
  Shown() {
    auto* layout = new QVBoxLayout(&window);
    grid = new TMyStringGrid2(&window);
    grid->setObjectName(u"StrGrd1"_s);
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetCells(1, 0, u"商品名称"_s);
    grid->SetCells(2, 0, u"单位"_s);
    grid->SetCells(3, 0, u"单价"_s);
    other = new QPushButton(u"其它"_s, &window);
    layout->addWidget(grid);
    layout->addWidget(other);
    window.resize(500, 320);
    window.show();
    window.activateWindow();
    // An inactive window gets no keyboard focus, and the helpers below send their events to the
    // focus widget.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    // Tests that do not choose a cell themselves start typing in (1, 1).
    grid->FocusCell(1, 1);
  }
  // Gives null while the grid has no editor, so a test must have opened one before it sends keys
  // to the result.
  QLineEdit* Editor() const { return grid->InplaceEditor() ? grid->InplaceEditor()->Edit() : nullptr; }
};

// As an input method does: a preedit, then the commit, each to whatever has the focus then.
void CommitIme(const QString& text) {
  // The focus widget is asked for twice on purpose: the first event may open the editor and move
  // the focus into it, and the commit must then go there.
  QInputMethodEvent preedit(u"shang"_s, {});
  QApplication::sendEvent(QApplication::focusWidget(), &preedit);
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

// Keys to whatever has the focus, as a keyboard sends them.
void TypeKeys(const char* text) {
  // The first key may open the editor, so the target is looked up again for each character.
  for (const char* p = text; *p; ++p) QTest::keyClick(QApplication::focusWidget(), *p);
}

TEST(TMyStringGrid2, StartsWithCaptionRowSerialColumnAndEightDropDownRows) {
  TMyStringGrid2 g;
  EXPECT_EQ(g.DropDownRows(), 8);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_TRUE(g.isRowHidden(0));  // shown by the header
  // The smallest grid has a caption row with one data row and a serial column with one data
  // column, so both counts are raised to 2.
  g.SetRowCount(1);
  g.SetColCount(0);
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.ColCount(), 2);
}

TEST(TMyStringGrid2, SerialCellShowsRowNumberWhenBlankAndCornerShowsTitle) {
  auto g = GoodsGrid();
  // Blanks count as empty: this cell displays its row number 2, while 小计 in row 3 is shown as it
  // is.
  g->SetCells(0, 2, u"  "_s);
  g->SetCells(0, 3, u"小计"_s);
  EXPECT_EQ(g->DisplayText(0, 0), u"序号"_s);
  EXPECT_EQ(g->DisplayText(0, 1), u"1"_s);
  EXPECT_EQ(g->DisplayText(0, 2), u"2"_s);
  EXPECT_EQ(g->DisplayText(0, 3), u"小计"_s);
  EXPECT_EQ(g->DisplayText(1, 0), u"商品名称"_s);
  // The header shows row 0, the corner the serial column's title, and follows later changes.
  EXPECT_EQ(g->horizontalHeaderItem(0)->text(), u"序号"_s);
  EXPECT_EQ(g->horizontalHeaderItem(3)->text(), u"数量"_s);
  g->SetCells(3, 0, u"损溢数量"_s);
  EXPECT_EQ(g->horizontalHeaderItem(3)->text(), u"损溢数量"_s);
  // Drawing every cell, fixed and data, runs through the delegate without failing.
  g->resize(400, 200);
  const QPixmap shot = g->grab();
  EXPECT_FALSE(shot.isNull());
}

TEST(TMyStringGrid2, DrawAlignmentFollowsColAlignsExceptFixedCells) {
  auto g = GoodsGrid();
  g->SetColAligns(1, taLeftJustify);
  g->SetColAligns(2, taRightJustify);
  g->SetColAligns(3, taCenter);
  EXPECT_EQ(g->DrawAlignment(1, 1), Qt::AlignLeft);
  EXPECT_EQ(g->DrawAlignment(2, 1), Qt::AlignRight);
  EXPECT_EQ(g->DrawAlignment(3, 1), Qt::AlignHCenter);
  // Column 2 is right-aligned, but its caption is centred, and so is the serial column.
  EXPECT_EQ(g->DrawAlignment(2, 0), Qt::AlignHCenter);
  EXPECT_EQ(g->DrawAlignment(0, 2), Qt::AlignHCenter);
}

TEST(TMyStringGrid2, ColAlignsOutOfRangeReadsEntryZeroAndWriteIsIgnored) {
  TMyStringGrid2 g;
  g.SetColCount(10);
  g.SetColAligns(0, taCenter);
  g.SetColAligns(4, taRightJustify);
  // The entry of column 0 doubles as the answer for an index outside the grid, below or above.
  EXPECT_EQ(g.ColAligns(99), taCenter);
  EXPECT_EQ(g.ColAligns(-1), taCenter);
  g.SetColAligns(99, taRightJustify);
  // 10 is the first index past ten columns. Column 9 is read afterwards to show that the write was
  // not diverted to the last column.
  g.SetColAligns(10, taRightJustify);
  EXPECT_EQ(g.ColAligns(9), taLeftJustify);
  // The alignments follow the column count; kept columns keep theirs.
  g.SetColCount(12);
  // Growing from 10 to 12 columns keeps the right alignment of column 4; the added ones start
  // left-aligned.
  EXPECT_EQ(g.ColAligns(4), taRightJustify);
  EXPECT_EQ(g.ColAligns(11), taLeftJustify);
  g.SetColAligns(11, taCenter);
  EXPECT_EQ(g.ColAligns(11), taCenter);
}

TEST(TMyStringGrid2, DelRowRemovesRowsAndGuardsItsRange) {
  struct Case {
    const char* name;
    int rows;
    // Counted with the caption row as 0, so in a grid of 5 rows only 1 to 4 can be deleted.
    int del;
    int rowsAfter;
    QStringList firstDataCells;  // column 1 of rows 1.. after the deletion
  };
  const Case cases[] = {
      {"last row only shrinks", 5, 4, 4, {u"r1c1"_s, u"r2c1"_s, u"r3c1"_s}},
      {"row 1 of 5 moves rows 2 to 4 up", 5, 1, 4, {u"r2c1"_s, u"r3c1"_s, u"r4c1"_s}},
      {"middle row", 5, 2, 4, {u"r1c1"_s, u"r3c1"_s, u"r4c1"_s}},
      {"caption row is refused", 5, 0, 5, {u"r1c1"_s, u"r2c1"_s, u"r3c1"_s, u"r4c1"_s}},
      {"negative row is refused", 5, -1, 5, {u"r1c1"_s, u"r2c1"_s, u"r3c1"_s, u"r4c1"_s}},
      {"row beyond the grid is refused", 5, 5, 5, {u"r1c1"_s, u"r2c1"_s, u"r3c1"_s, u"r4c1"_s}},
      {"only data row is emptied, not removed", 2, 1, 2, {QString()}},
  };
  // For example, deleting row 2 of 5 moves rows 3 and 4 up, so column 1 reads r1c1, r3c1, r4c1 and
  // 4 rows remain. A grid of 2 rows cannot shrink further, so its data row is emptied and one
  // empty text is left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = GoodsGrid(c.rows);
    FillRows(*g);
    g->SetCells(0, 1, u"x"_s);
    g->DelRow(c.del);
    ASSERT_EQ(g->RowCount(), c.rowsAfter);
    QStringList col1;
    for (int r = 1; r < g->RowCount(); ++r) col1 << g->Cells(1, r);
    EXPECT_EQ(col1, c.firstDataCells);
    EXPECT_EQ(g->Cells(1, 0), u"商品名称"_s);
    // The current row must still be a data row that exists, also when the last row was the one
    // removed.
    EXPECT_GE(g->Row(), 1);
    EXPECT_LT(g->Row(), g->RowCount());
  }
  // Emptying the only row clears its serial text too: it is as good as a new row.
  auto one = GoodsGrid(2);
  FillRows(*one);
  one->SetCells(0, 1, u"x"_s);
  one->DelRow(1);
  // All five cells are empty, the serial cell included. DelRowContent() in the next test differs
  // in that it keeps the serial text.
  EXPECT_EQ(RowTexts(*one, 1), QStringList(5, QString()));
}

TEST(TMyStringGrid2, ContentOperationsLeaveCaptionRowAndSerialColumn) {
  auto g = GoodsGrid(4);
  for (int r = 1; r < 4; ++r) {
    // The blanks around s would be lost if TrimContent() touched the serial column.
    g->SetCells(0, r, u" s "_s);
    for (int c = 1; c < 5; ++c) g->SetCells(c, r, u"  v "_s);
  }
  g->TrimContent();
  EXPECT_EQ(RowTexts(*g, 2), (QStringList{u" s "_s, u"v"_s, u"v"_s, u"v"_s, u"v"_s}));
  g->DelRowContent(2);
  EXPECT_EQ(RowTexts(*g, 2), (QStringList{u" s "_s, {}, {}, {}, {}}));
  EXPECT_EQ(g->Cells(1, 1), u"v"_s);
  // Row 0 holds the captions and row 4 is one past the end of a grid of 4 rows; neither call may
  // change anything.
  g->DelRowContent(0);
  g->DelRowContent(4);
  EXPECT_EQ(g->Cells(2, 0), u"SPMC"_s);
  g->DelContent();
  for (int r = 1; r < 4; ++r) EXPECT_EQ(RowTexts(*g, r), (QStringList{u" s "_s, {}, {}, {}, {}}));
  // The corner reads empty although a serial title was set, as the title is not a cell text.
  EXPECT_EQ(RowTexts(*g, 0), (QStringList{{}, u"商品名称"_s, u"SPMC"_s, u"数量"_s, u"金额"_s}));
  g->AppendRows(3);
  EXPECT_EQ(g->RowCount(), 7);
  // Zero and negative counts add nothing and remove nothing.
  g->AppendRows(0);
  g->AppendRows(-2);
  EXPECT_EQ(g->RowCount(), 7);
}

TEST(TMyStringGrid2, CellsByCaptionIgnoreCase) {
  auto g = GoodsGrid();
  g->SetCellValue(u"spmc"_s, 2, u"A-1"_s);
  EXPECT_EQ(g->Cells(2, 2), u"A-1"_s);
  EXPECT_EQ(g->GetCellValue(u"Spmc"_s, 2), u"A-1"_s);
  EXPECT_EQ(g->ColOfCaption(u"sPmC"_s), 2);
  // An unknown caption reads empty and writes nothing; an empty one matches no column.
  g->SetCellValue(u"型号规格"_s, 2, u"x"_s);
  g->SetCellValue(QString(), 2, u"x"_s);
  EXPECT_EQ(RowTexts(*g, 2), (QStringList{{}, {}, u"A-1"_s, {}, {}}));
  EXPECT_EQ(g->GetCellValue(u"型号规格"_s, 2), QString());
  // A known caption does not help if the row is outside the grid: the result is empty as well.
  EXPECT_EQ(g->GetCellValue(u"数量"_s, 99), QString());
}

TEST(TMyStringGrid2, MoneyCellsReadThroughDecimal) {
  auto g = GoodsGrid();
  // The default is -1.0000, which differs from the valid case -0.0001, so a failed conversion
  // cannot pass for a read value.
  const Decimal def = Decimal::FromInt(-1);
  // Raw values count ten-thousandths: 12.50 is 125000 and -0.0001 is -1. Blanks around a number
  // are accepted, but 12.5x is not a number and gives the default.
  const struct {
    QString text;
    Decimal expected;
  } cases[] = {
      {u"abc"_s, def},
      {QString(), def},
      {u"12.5x"_s, def},
      {u" 12.50 "_s, Decimal::FromRaw(125000)},
      {u"-0.0001"_s, Decimal::FromRaw(-1)},
      {u"123456789.1234"_s, Decimal::FromRaw(1234567891234)},
  };
  for (const auto& c : cases) {
    g->SetCellValue(u"金额"_s, 1, c.text);
    EXPECT_EQ(g->GetCellValue(u"金额"_s, 1, def), c.expected) << c.text.toStdString();
  }
  g->SetCellValue(u"金额"_s, 1, Decimal::FromRaw(125000));
  // Writing drops trailing zeros and a bare decimal point: 12.5000 becomes 12.5 and 3.0000 becomes
  // 3.
  EXPECT_EQ(g->Cells(4, 1), u"12.5"_s);
  g->SetCellValue(u"金额"_s, 1, Decimal::FromInt(3));
  EXPECT_EQ(g->Cells(4, 1), u"3"_s);
}

TEST(TMyStringGrid2, GetCanInputContentRowFindsFirstBlankRowOrAppendsOne) {
  auto g = GoodsGrid(4);
  // A row is free when the cells under all of these captions are blank. Row 1 is taken by its name
  // and row 2 by its amount; row 3 has blanks for a name and a quantity that does not count, so 3
  // is returned.
  const QStringList fields{u"金额"_s, u"商品名称"_s};
  g->SetCellValue(u"商品名称"_s, 1, u"甲"_s);
  g->SetCellValue(u"金额"_s, 2, u"5"_s);
  g->SetCellValue(u"商品名称"_s, 3, u"   "_s);
  g->SetCellValue(u"数量"_s, 3, u"2"_s);  // not among the captions asked for
  EXPECT_EQ(g->GetCanInputContentRow(fields), 3);
  EXPECT_EQ(g->RowCount(), 4);
  g->SetCellValue(u"金额"_s, 3, u"1"_s);
  // With row 3 filled no free row is left, so one is appended: 5 rows now, the last of them with
  // index 4.
  EXPECT_EQ(g->GetCanInputContentRow(fields), 4);
  EXPECT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->GetCanInputContentRow(fields), 4);  // the new row is blank until filled
}

TEST(TMyStringGrid2, CoordinatesMapToCells) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  // Set widths make the borders predictable for the checks that follow.
  g.SetColWidths(0, 51);
  g.SetColWidths(1, 100);
  g.SetColWidths(2, 60);
  const QRect c1 = g.CellRect(1, 0);
  const QRect c2 = g.CellRect(2, 0);
  ASSERT_FALSE(c1.isEmpty());
  EXPECT_EQ(c1.width(), 100);
  EXPECT_EQ(c2.left(), c1.left() + 100);
  EXPECT_EQ(g.GetColByCX(c1.left()), 1);  // left edge belongs to the cell
  // Columns are half-open: x from left up to but not including left + width belongs to the column,
  // so no x between two columns is claimed twice.
  EXPECT_EQ(g.GetColByCX(c1.left() + c1.width()), 2);  // right edge to the next
  EXPECT_EQ(g.GetColByCX(g.CellRect(0, 0).left()), 0);
  EXPECT_EQ(g.GetColByCX(-50), g.ColCount() - 1);  // nowhere: the last column
  EXPECT_EQ(g.GetColByCX(10000), g.ColCount() - 1);

  const QRect r0 = g.CellRect(0, 0);
  const QRect r2 = g.CellRect(0, 2);
  ASSERT_FALSE(r2.isEmpty());
  EXPECT_LT(r0.top(), g.CellRect(0, 1).top());  // the caption row sits above the data rows
  EXPECT_EQ(g.GetRowByCY(r0.center().y()), 0);
  EXPECT_EQ(g.GetRowByCY(r2.center().y()), 2);
  // Rows differ from columns here: the top pixel of row 2 is not taken as part of row 2, and the
  // answer is the last row, 5.
  EXPECT_EQ(g.GetRowByCY(r2.top()), g.RowCount() - 1);  // a border belongs to no row: the last row
  EXPECT_EQ(g.GetRowByCY(-5), g.RowCount() - 1);

  int col = -1, row = -1;
  g.GetCellByCoordinate(c2.center().x(), r2.center().y(), col, row);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 2);
  // The point a mouse press on the viewport reports, mapped to the grid, finds the same cell.
  const QRect vr = g.visualRect(g.model()->index(3, 1));
  // visualRect() works in viewport coordinates, while GetCellByCoordinate() counts from the grid's
  // own corner, so the point has to be mapped first. Without that the area above and left of the
  // viewport would be left out.
  const QPoint inGrid = g.viewport()->mapTo(&g, vr.center());
  g.GetCellByCoordinate(inGrid.x(), inGrid.y(), col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 3);
}

TEST(TMyStringGrid2, ChineseTextCommittedByInputMethodLandsInCell) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  QSignalSpy changed(&g, &TMyStringGrid2::EditTextChanged);
  // Editor closed: the commit opens it on the current cell.
  ASSERT_EQ(QApplication::focusWidget(), &g);
  CommitIme(u"商品甲"_s);
  ASSERT_TRUE(g.EditorMode());
  EXPECT_EQ(g.Cells(1, 1), u"商品甲"_s);  // the cell follows the editor as one types
  EXPECT_FALSE(changed.isEmpty());
  // The commit that opened the editor also moved the focus into it, so the next text is sent
  // straight to the line edit and is added after the first.
  ASSERT_EQ(QApplication::focusWidget(), s.Editor());
  CommitIme(u"乙"_s);
  EXPECT_EQ(g.Cells(1, 1), u"商品甲乙"_s);
  g.CommitEditor();
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(1, 1), u"商品甲乙"_s);

  // Latin keys replace the cell's text, as typing over a selected cell does.
  g.FocusCell(2, 1);
  TypeKeys("kg");
  ASSERT_TRUE(g.EditorMode());
  // Both letters arrive: k opens the editor and becomes its first text, and g goes to the editor,
  // which has the focus by then.
  EXPECT_EQ(g.Cells(2, 1), u"kg"_s);
  QTest::keyClick(s.Editor(), Qt::Key_Return);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(2, 1), u"kg"_s);
}

TEST(TMyStringGrid2, EscapeRestoresTextAndFocusLossCommits) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  g.SetCells(1, 2, u"原值"_s);
  g.FocusCell(1, 2);
  g.SetEditorMode(true);
  ASSERT_TRUE(s.Editor());
  // The committed text replaces 原值 instead of being added to it.
  CommitIme(u"新值"_s);
  EXPECT_EQ(g.Cells(1, 2), u"新值"_s);
  // The cell already holds the new text at this point, so Escape has to write the earlier one
  // back; closing the editor would not be enough.
  QTest::keyClick(s.Editor(), Qt::Key_Escape);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(1, 2), u"原值"_s);

  g.SetEditorMode(true);
  CommitIme(u"保存值"_s);
  s.other->setFocus(Qt::MouseFocusReason);
  // Lets pending events run, so the editor may close a little after the focus has gone.
  QApplication::processEvents();
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(1, 2), u"保存值"_s);
}

TEST(TMyStringGrid2, TabInEditorKeepsTextAndMovesToNextCell) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  // Column 3 is the last of four, so Tab has to wrap to the next row.
  g.FocusCell(3, 1);
  TypeKeys("9.5");
  QTest::keyClick(s.Editor(), Qt::Key_Tab);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(3, 1), u"9.5"_s);
  EXPECT_EQ(g.Row(), 2);  // past the last column: the next row's first data column
  EXPECT_EQ(g.Col(), 1);
  // Backtab wraps the other way: from the first data column to the last column of the row above.
  QTest::keyClick(&g, Qt::Key_Backtab);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 3);
  // Keys never land on the caption row or the serial column.
  g.FocusCell(1, 1);
  QTest::keyClick(&g, Qt::Key_Left);
  QTest::keyClick(&g, Qt::Key_Up);
  QTest::keyClick(&g, Qt::Key_Home);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.Row(), 1);
}

TEST(TMyStringGrid2, EditorOpensOnlyOnDataCellsWhileEditingIsOn) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  // With editing off, neither typing nor SetEditorMode(true) may open an editor or change the
  // cell.
  g.SetEditing(false);
  TypeKeys("x");
  EXPECT_FALSE(g.EditorMode());
  g.SetEditorMode(true);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(1, 1), QString());
  g.SetEditing(true);
  // index() takes the row first: (0, 1) is a caption cell and, below, (2, 0) a serial cell.
  // Calling edit() directly shows that it refuses them itself, whichever way it is reached.
  g.edit(g.model()->index(0, 1));
  EXPECT_FALSE(g.EditorMode());
  g.edit(g.model()->index(2, 0));
  EXPECT_FALSE(g.EditorMode());
  // Switching editing off closes an open editor with its text kept.
  g.SetEditorMode(true);
  CommitIme(u"甲"_s);
  g.SetEditing(false);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_EQ(g.Cells(1, 1), u"甲"_s);
}

TEST(TMyStringGrid2, PickListIsAskedForItemsAndDropsDownRowsDeep) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  g.SetDropDownRows(3);
  int asked = 0;
  // The handler changes style only for column 2. For other columns it stays as passed in, which
  // gives a plain editor with its button hidden.
  g.OnGetEditStyle = [](int col, int, TEditStyle& style) {
    if (col == 2) style = esPickList;
  };
  // The checks inside also prove that the plain editor on column 1 never asks for items.
  g.OnGetPickListitems = [&](int col, int row, QStringList& items) {
    ++asked;
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    items << u"个"_s << u"箱"_s << u"千克"_s << u"米"_s << u"套"_s;
  };
  g.FocusCell(1, 3);
  g.SetEditorMode(true);
  ASSERT_TRUE(g.InplaceEditor());
  EXPECT_EQ(g.InplaceEditor()->EditStyle(), esSimple);
  EXPECT_FALSE(g.InplaceEditor()->Button()->isVisible());
  g.CommitEditor();

  g.FocusCell(2, 3);
  g.SetEditorMode(true);
  TInplaceEditList* e = g.InplaceEditor();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->EditStyle(), esPickList);
  EXPECT_TRUE(e->Button()->isVisible());
  EXPECT_EQ(e->DropDownRows(), 3);
  // Alt+Down opens the list from the keyboard, without the button.
  QTest::keyClick(e->Edit(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(e->DroppedDown());
  QListWidget* list = e->PickList();
  EXPECT_EQ(list->count(), 5);
  // Five items, but room for three: three row heights plus the frame at the top and bottom. The
  // rest is reached by scrolling.
  EXPECT_EQ(list->height(), 3 * list->sizeHintForRow(0) + 2 * list->frameWidth());
  list->setCurrentRow(2);
  // Return goes to the list, not to the editor: it takes item 2, 千克, and closes the list.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(e->DroppedDown());
  EXPECT_EQ(g.Cells(2, 3), u"千克"_s);
  // The list is loaded once per editor; a click on an item takes it too.
  e->ButtonClick();
  ASSERT_TRUE(e->DroppedDown());
  // Item rectangles are relative to the list's viewport, so the click is sent there.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(g.Cells(2, 3), u"箱"_s);
  EXPECT_EQ(asked, 1);
  g.CommitEditor();
  EXPECT_EQ(g.Cells(2, 3), u"箱"_s);
}

TEST(TMyStringGrid2, EllipsisButtonReportsGridColumnAndRow) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  g.SetButtonWidth(25);
  g.OnGetEditStyle = [](int col, int, TEditStyle& style) {
    if (col == 1 || col == 3) style = esEllipsis;
  };
  QList<QList<int>> clicks;
  // The button is reported through this handler with the grid itself and the cell's column and
  // row.
  g.OnEditButtonClick = [&](TMyStringGrid2* grid, int col, int row) {
    EXPECT_EQ(grid, &g);
    clicks.append({col, row});
  };
  g.FocusCell(3, 2);
  g.SetEditorMode(true);
  TInplaceEditList* e = g.InplaceEditor();
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->Button()->isVisible());
  EXPECT_EQ(e->Button()->width(), 25);
  QTest::mouseClick(e->Button(), Qt::LeftButton);
  QTest::keyClick(e->Edit(), Qt::Key_Return, Qt::ControlModifier);
  // The mouse click and Ctrl+Enter give the same report. The numbers are the grid's own, with
  // serial column and caption row counted.
  EXPECT_EQ(clicks, (QList<QList<int>>{{3, 2}, {3, 2}}));
  EXPECT_TRUE(g.EditorMode());  // Ctrl+Enter is the button, not the end of editing
}

TEST(TMyStringGrid2, KeyHandlerSeesEachKeyOnceAndMayConsumeIt) {
  Shown s;
  TMyStringGrid2& g = *s.grid;
  QList<int> keys;
  // Setting handled stops what the grid would do with the key. Other keys leave it alone and take
  // their normal course.
  g.OnKeyPress = [&](TMyStringGrid2*, QKeyEvent* e, bool& handled) {
    keys << e->key();
    if (e->key() == Qt::Key_Return) handled = true;
  };
  TypeKeys("ab");  // the first key opens the editor and types into it
  ASSERT_TRUE(g.EditorMode());
  QTest::keyClick(s.Editor(), Qt::Key_Return);
  EXPECT_TRUE(g.EditorMode());  // consumed: the editor stays open
  // A must be listed once although it passes through the grid into the editor it opens; reporting
  // it at both places would give A, A, B.
  EXPECT_EQ(keys, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_Return}));
  EXPECT_EQ(g.Cells(1, 1), u"ab"_s);
  g.CommitEditor();
  keys.clear();
  // Without an editor the grid gets the key itself. It is reported once and, being consumed, does
  // not open an editor.
  QTest::keyClick(&g, Qt::Key_Return);
  EXPECT_EQ(keys, QList<int>{Qt::Key_Return});
  EXPECT_FALSE(g.EditorMode());
}

}  // namespace

namespace {

// Sets just what a grid takes from a column: caption, width, alignment and fill mode. The other
// members keep their defaults.
TColInfo_zv Col(const char* field, const QString& caption, int width, TAlignment align, TLieTianXieFangShi fill) {
  TColInfo_zv c;
  c.DbZdm = QString::fromLatin1(field);
  c.CxXsm = caption;
  c.Lk = width;
  c.Dqfs = align;
  c.TXfs = fill;
  return c;
}

TEST(TMyStringGrid2, BuiltFromColumnSetFindsCellsByCaption) {
  TCols_zv cols;
  cols.ColInfos = {Col("spmc", u"商品名称"_s, 600, taLeftJustify, ltxBiTian),
                   Col("spid", u"商品编号"_s, 80, taCenter, ltxBiBuTian),
                   Col("sl", u"数量"_s, 70, taRightJustify, ltxTianXie), Col("bz", u"备注"_s, 90, taCenter, ltxBuTian)};
  TMyStringGrid2 g;
  g.SetXuHaoLieBiaoTi(u"序号"_s);
  g.SetRowCount(8);
  FillStrGrdCol(cols, &g);
  // Only columns to be filled in (ltxBiTian, ltxTianXie) get a place: spmc and sl, plus the serial
  // column, make three.
  ASSERT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 8);
  EXPECT_EQ(g.ColWidths(0), 51);
  // The width of 600 is above the limit and is cut to kMaxColWidth.
  EXPECT_EQ(g.ColWidths(1), kMaxColWidth);
  EXPECT_EQ(g.horizontalHeaderItem(0)->text(), u"序号"_s);
  EXPECT_EQ(g.horizontalHeaderItem(2)->text(), u"数量"_s);
  EXPECT_EQ(g.DrawAlignment(1, 1), Qt::AlignLeft);
  EXPECT_EQ(g.DrawAlignment(2, 1), Qt::AlignRight);
  g.SetCellValue(u"数量"_s, 3, Decimal::FromInt(2));
  EXPECT_EQ(g.Cells(2, 3), u"2"_s);
  EXPECT_EQ(g.GetCellValue(u"备注"_s, 3), QString());  // not filled in: no column

  g.SetColWidths(2, 77);
  // The way back: widths and positions changed in the grid are written into the column set. Grid
  // column 2 is sl, which is ColInfos[2].
  SetColSortAndWidthFromStrGrd(cols, &g);
  EXPECT_EQ(cols.ColInfos[2].Lk, 77);
  EXPECT_EQ(cols.ColInfos[2].Xh, 2);
}

}  // namespace
