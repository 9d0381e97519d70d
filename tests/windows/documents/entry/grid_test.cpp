// The goods grid and the header as an operator uses them: picks, the live lookup, Enter, the row
// commands and the column settings.

#include "core/dataset/clientdataset.h"
#include "entryfixture.h"
#include "widgets/foundation/frashishitishi.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// Every test here opens this one class through Open(), so the checks on columns, row counts and
// stored quantities are tied to this document kind.
const QString kRk = u"TFrmSangPinRuKuDanXinXi"_s;

class GridTest : public EntryFixture {
 protected:
  // Commits text through an input-method event and leaves the editor open. TypeCell() ends with
  // CommitEditor(), which would close the state the live lookup and its key handling depend on.
  // The ASSERT inside returns from this helper only; the calling test runs on.
  static void ImeIntoOpenEditor(TMyStringGrid2* g, int col, int row, const QString& text) {
    g->setFocus();
    g->FocusCell(col, row);
    g->SetEditorMode(true);
    ASSERT_TRUE(g->InplaceEditor());
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(g->InplaceEditor()->Edit(), &commit);
  }
};

TEST_F(GridTest, EllipsisAndEnterOnAnEmptyGoodsCellPickFromTheGoodsList) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  TMyStringGrid2* g = w->StrGrd1;
  const int name = g->ColOfCaption(u"商品名称"_s), sl = g->ColOfCaption(u"数量"_s);
  // The answer is armed before the click, because the handler must be in place when the goods list
  // opens.
  PickWith(u"id"_s, u"SP2"_s);
  g->setFocus();
  g->FocusCell(name, 1);
  g->SetEditorMode(true);
  ASSERT_TRUE(g->InplaceEditor());
  EXPECT_EQ(g->InplaceEditor()->EditStyle(), esEllipsis);
  QTest::mouseClick(g->InplaceEditor()->Button(), Qt::LeftButton);
  EXPECT_EQ(g->GetCellValue(u"商品名称"_s, 1), u"螺丝"_s);
  EXPECT_EQ(g->GetCellValue(u"型号规格"_s, 1), u"M6"_s);
  EXPECT_EQ(g->GetCellValue(u"单位"_s, 1), u"个"_s);
  // The pick has filled name, specification and unit, so the cursor skips those columns and waits
  // in 数量 of the same row.
  EXPECT_EQ(g->Col(), sl);
  EXPECT_EQ(g->Row(), 1);

  // Enter on an empty goods cell opens the same pick; on a filled one it moves on.
  PickWith(u"id"_s, u"SP1"_s);
  // Row 2 is still empty, since the first pick wrote to row 1 only. The key goes to the grid
  // itself, without an open editor.
  g->FocusCell(name, 2);
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_EQ(g->GetCellValue(u"商品名称"_s, 2), u"扳手"_s);
  EXPECT_EQ(g->Col(), sl);
  g->FocusCell(name, 2);
  QTest::keyClick(g, Qt::Key_Return);
  // One column to the right means a plain move; a pick would have put the cursor in 数量.
  EXPECT_EQ(g->Col(), name + 1);
  // Non-goods column: the plain editor.
  g->FocusCell(sl, 2);
  g->SetEditorMode(true);
  ASSERT_TRUE(g->InplaceEditor());
  EXPECT_EQ(g->InplaceEditor()->EditStyle(), esSimple);
}

TEST_F(GridTest, LiveLookupOpensUnderTheCellAndEnterTakesTheGoods) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  TMyStringGrid2* g = w->StrGrd1;
  ImeIntoOpenEditor(g, g->ColOfCaption(u"商品名称"_s), 2, u"螺"_s);
  ASSERT_SOON(w->SpSsTs->isVisible());
  // Of the two goods the fixture inserts, 扳手 and 螺丝, just the second contains 螺.
  EXPECT_EQ(w->SpSsTs->Cds1->RecordCount(), 1);
  // The frame's position is compared in window coordinates, so the grid's origin is mapped there
  // first. Horizontally the frame starts after column 0, whichever cell is edited; vertically just
  // a lower bound is checked, below the top of row 2.
  const QPoint gridInWindow = g->mapTo(w.get(), QPoint(0, 0));
  EXPECT_EQ(w->SpSsTs->x(), gridInWindow.x() + g->ColWidths(0));
  EXPECT_GT(w->SpSsTs->y(), gridInWindow.y() + g->CellRect(1, 2).top());
  // Keys are sent to the cell's editor, not to the frame: the operator keeps typing in the grid
  // while the lookup is shown.
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Return);
  EXPECT_FALSE(w->SpSsTs->isVisible());
  EXPECT_EQ(g->GetCellValue(u"商品名称"_s, 2), u"螺丝"_s);
  EXPECT_EQ(g->GetCellValue(u"型号规格"_s, 2), u"M6"_s);
  EXPECT_EQ(g->Col(), g->ColOfCaption(u"数量"_s));

  // Two matches: Down in the grid moves the frame's list, Enter takes that record.
  Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP3', '螺母', 'M8', '只')"_s);
  ImeIntoOpenEditor(g, g->ColOfCaption(u"商品名称"_s), 3, u"螺"_s);
  ASSERT_SOON(w->SpSsTs->isVisible());
  ASSERT_EQ(w->SpSsTs->Cds1->RecordCount(), 2);
  // Starting from record 1 makes the moves countable: Down gives RecNo 2, Up gives 1 again.
  w->SpSsTs->Cds1->First();
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Down);
  EXPECT_EQ(w->SpSsTs->Cds1->RecNo(), 2);
  // The name is read from the list, because the test does not rely on the order in which 螺丝 and 螺母
  // are returned.
  const QString second = w->SpSsTs->Cds1->FieldByName(u"spmc"_s).AsString();
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Up);
  EXPECT_EQ(w->SpSsTs->Cds1->RecNo(), 1);
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Down);
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Return);
  EXPECT_EQ(g->GetCellValue(u"商品名称"_s, 3), second);
  // Down and Up moved the lookup's record, not the grid's row.
  EXPECT_EQ(g->Row(), 3);

  // Switched off in the settings: no frame.
  Xtsz.QiYonShiShiTiShi = false;
  ImeIntoOpenEditor(g, g->ColOfCaption(u"商品名称"_s), 4, u"扳"_s);
  // The frame may appear some time after the text is committed, so a check made at once could pass
  // even if the setting were ignored.
  EXPECT_SETTLED();
  EXPECT_FALSE(w->SpSsTs->isVisible());
}

TEST_F(GridTest, RowCommandsKeepThreeRowsAndDeleteTheCurrentRow) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  TMyStringGrid2* g = w->StrGrd1;
  EXPECT_EQ(g->RowCount(), 8);
  QTest::mouseClick(w->SpGrid1->btn9, Qt::LeftButton);
  EXPECT_EQ(g->RowCount(), 9);
  // Six clicks take nine rows down to three; the other four must change nothing.
  for (int i = 0; i < 10; ++i) QTest::mouseClick(w->SpGrid1->btn8, Qt::LeftButton);
  EXPECT_EQ(g->RowCount(), 3);
  w->SpGrid1->N2->trigger();
  EXPECT_EQ(g->RowCount(), 4);
  TypeRow(g, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  TypeRow(g, 2, u"螺丝"_s, u"M6"_s, u"个"_s, u"2"_s);
  // The command that follows works on the current row, so row 1 is selected first. Deleting it
  // takes four rows to three and moves 螺丝 up from row 2.
  g->FocusCell(1, 1);
  w->SpGrid1->N1->trigger();
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->GetCellValue(u"商品名称"_s, 1), u"螺丝"_s);
  // The row menu opens on a right click in the grid.
  EXPECT_EQ(g->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(GridTest, ColumnSettingsAskFirstAndRebuildTheGrid) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  TMyStringGrid2* g = w->StrGrd1;
  TypeRow(g, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  int dialogs = 0;
  // Replaces the dialog with a function that edits the columns in place and returns true, as an
  // accepted dialog would. The counter shows whether the code got that far.
  w->SpGrid1->RunColumnDialog = [&dialogs](TCols_zv& cols) {
    ++dialogs;
    cols.ColInfos[cols.IndexOfDbZdm(u"BZ"_s)].TXfs = ltxBuTian;
    cols.ColInfos[cols.IndexOfDbZdm(u"DW"_s)].Lk = 123;
    return true;
  };
  // With No the question is the last step: the dialog is not run and 备注 stays in the grid.
  ui.yesNoAnswers = {kIdNo};
  QTest::mouseClick(w->SpGrid1->btn10, Qt::LeftButton);
  EXPECT_EQ(ui.Texts(u"ask"_s), QStringList{u"注意，执行此操作，将会清空表格内的数据！！！"_s});
  EXPECT_EQ(dialogs, 0);
  EXPECT_GE(g->ColOfCaption(u"备注"_s), 0);
  ui.yesNoAnswers = {kIdYes};
  QTest::mouseClick(w->SpGrid1->btn10, Qt::LeftButton);
  EXPECT_EQ(dialogs, 1);
  // A negative index means that the grid has no column with this caption.
  EXPECT_LT(g->ColOfCaption(u"备注"_s), 0);
  // The rebuild drops the goods typed into row 1, which is what the question warned about.
  EXPECT_TRUE(g->GetCellValue(u"商品名称"_s, 1).isEmpty());
  EXPECT_EQ(g->ColWidths(g->ColOfCaption(u"单位"_s)), 123);
  w->close();
  // The entry grid's layout file keeps the widths.
  auto again = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  // No column dialog was run for this second window, so the width 123 can come only from the
  // stored layout.
  EXPECT_EQ(again->StrGrd1->ColWidths(again->StrGrd1->ColOfCaption(u"单位"_s)), 123);
}

TEST_F(GridTest, OpenEditorIsCommittedBeforeTheSaveAndRightClickSelectsTheCell) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(false);
  TMyStringGrid2* g = w->StrGrd1;
  TypeRow(g, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  const QRect cell = g->CellRect(2, 3);
  // The cell rectangle is in the grid's coordinates while the click goes to the viewport, so the
  // viewport's vertical offset is subtracted.
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, cell.center() - QPoint(0, g->viewport()->y()));
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->Col(), 2);
  // The operator types a new quantity and clicks save with the editor still open.
  g->setFocus();
  g->FocusCell(g->ColOfCaption(u"数量"_s), 1);
  g->SetEditorMode(true);
  ASSERT_TRUE(g->InplaceEditor());
  // Selecting the old 1 makes the typed 7 replace it instead of being added to it.
  g->InplaceEditor()->Edit()->selectAll();
  QTest::keyClicks(g->InplaceEditor()->Edit(), u"7"_s);
  // Guards the point of the test: at this moment the 7 exists only in the open editor.
  ASSERT_TRUE(g->EditorMode());

  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  // A save that skipped the commit would store the earlier 1. The query has no condition because
  // this is the only goods row saved.
  EXPECT_EQ(Dec(u"select sl from sprkdcb"_s), D("7"));
}

TEST_F(GridTest, HandlerPickAndEnterNavigation) {
  Exec(u"insert into ygzl (id, ygxm) values ('Y2', '李四')"_s);
  auto w = Open<TFrmCangKuDanJuXinXiBase>(kRk, XsMode::Add);
  PickWith(u"ID"_s, u"Y2"_s);
  QTest::mouseClick(w->btnJinSouRen, Qt::LeftButton);
  EXPECT_EQ(w->EdtJinSouRen->text(), u"李四"_s);
  // The pick must set the name and the id together.
  EXPECT_EQ(w->EdtJinSouRenID->text(), u"Y2"_s);
  // Enter in an empty handler edit opens the pick; with text it moves on.
  w->EdtJinSouRen->clear();
  w->EdtJinSouRen->setFocus();
  // The edit was cleared above, so finding 李四 in it again proves that Enter opened a second pick.
  PickWith(u"ID"_s, u"Y2"_s);
  QTest::keyClick(w->EdtJinSouRen, Qt::Key_Return);
  EXPECT_EQ(w->EdtJinSouRen->text(), u"李四"_s);
  w->EdtJinSouRen->setFocus();
  QTest::keyClick(w->EdtJinSouRen, Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), w->EdtJinSouRen);
  // Enter in a plain edit moves to the next control.
  w->EdtShuoMin->setFocus();
  QTest::keyClick(w->EdtShuoMin, Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), w->EdtShuoMin);
  // In a Qt dialog Return can press a default button, so the test also checks that the window is
  // still open.
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
