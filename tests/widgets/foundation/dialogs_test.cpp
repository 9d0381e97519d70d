/*
 * Drives the column-settings and sort-settings dialogs through their buttons and checks what ends
 * up in the column set behind them. A scripted operator UI is installed first, so messages are
 * recorded and can be compared, and Lbzd is assigned before show(), since the widgets are already
 * filled from it when show() returns. The tests look at the widgets while the dialog is open and
 * at the set after btnSave or btnCancel. Rows and entries are addressed by position, so the
 * expectations depend on the column order that Set() builds.
 */
#include "widgets/foundation/colinfoset.h"
#include "widgets/foundation/paixuseizhi.h"

#include "core/foundation/operatorui.h"
#include "support/scriptedoperatorui.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
TColInfo_zv Col(const QString& f, const QString& cap, TLieXianShiFangShi xs, TLieTianXieFangShi tx) {
  TColInfo_zv c;
  c.DbZdm = f;
  c.CxXsm = cap;
  c.XSFS = xs;
  c.TXfs = tx;
  return c;
}

// Two columns share a caption, as DJLX2 and the hidden DJLX of the settlement grids do.
TCols_zv Set() {
  TCols_zv s;
  // Positions matter here. DJLX is barred from display and from filling in (lxsBiYin,
  // ltxBiBuTian), so five entries give four grid rows, and from row 1 on a grid row stands for the
  // entry one index higher: row 1 is ColInfos[2], DJLX2.
  s.ColInfos = {Col(u"DJBH"_s, u"单据编号"_s, lxsBiXian, ltxBiTian),
                Col(u"DJLX"_s, u"单据类型"_s, lxsBiYin, ltxBiBuTian),
                Col(u"DJLX2"_s, u"单据类型"_s, lxsXianShi, ltxTianXie), Col(u"JE"_s, u"金额"_s, lxsYinCang, ltxBuTian),
                Col(u"BZ"_s, u"备注"_s, lxsXianShi, ltxTianXie)};
  // The single-column sort and the multi-column lists start out alike, DJBH descending. SortFields
  // and SortValues run in parallel: entry i of one belongs to entry i of the other.
  s.SortField = u"DJBH"_s;
  s.SortValue = u"DESC"_s;
  s.SortFields = {u"DJBH"_s};
  s.SortValues = {u"DESC"_s};
  return s;
}

// Reduces the set to its field names in stored order, so that a reordering can be compared as one
// list; captions would not do, since two columns share one.
QStringList Fields(const TCols_zv& s) {
  QStringList out;
  for (const auto& c : s.ColInfos) out << c.DbZdm;
  return out;
}

// Finds the button by object name among all descendants of w. ASSERT_NE returns from this helper
// only, so a wrong name fails the test but the calling test still runs on.
void Click(QWidget* w, const char* name) {
  auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(b, nullptr) << name;
  QTest::mouseClick(b, Qt::LeftButton);
}

// Needs an item in every cell of column c, because the result of item() is used at once.
QStringList Column(QTableWidget* g, int c) {
  QStringList out;
  for (int r = 0; r < g->rowCount(); ++r) out << g->item(r, c)->text();
  return out;
}
}  // namespace

TEST(ColInfoSet, ShowModeListsAndSaves) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s = Set();
  s.FSuoDinLieSu = 2;
  TFrmColInfoSet dlg;
  dlg.Lbzd = &s;
  dlg.ShowType = Xs;
  dlg.show();
  EXPECT_EQ(dlg.size(), QSize(457, 459));
  // Columns of this grid: 0 row number, 1 caption, 2 alignment, 3 display or fill state.
  QTableWidget* g = dlg.StrGrd1;
  EXPECT_EQ(Column(g, 1), (QStringList{u"单据编号"_s, u"单据类型"_s, u"金额"_s, u"备注"_s}));
  EXPECT_EQ(Column(g, 3), (QStringList{u"必显"_s, u"显示"_s, u"隐藏"_s, u"显示"_s}));
  // Col() never sets Dqfs, so centred is what TColInfo_zv starts with. The first click on btnAlign
  // therefore leads to left.
  EXPECT_EQ(Column(g, 2)[0], u"中间对齐"_s);
  // FSuoDinLieSu is loaded into se1 on show and written back on save: 2 here, 1 after the
  // setValue() further down.
  EXPECT_EQ(dlg.se1->value(), 2);
  EXPECT_TRUE(dlg.se1->isVisible());
  EXPECT_EQ(dlg.findChild<QPushButton*>(u"btnState"_s)->text(), u"切换是否显示"_s);

  // An always-shown column cannot change its state.
  g->setCurrentCell(0, 1);
  Click(&dlg, "btnState");
  EXPECT_EQ(ui.LastText(), u"该列为“必显”或者“必隐”列不能更改显示方式！"_s);
  // Alignment cycles left, right, centre.
  Click(&dlg, "btnAlign");
  EXPECT_EQ(g->item(0, 2)->text(), u"左对齐"_s);
  Click(&dlg, "btnAlign");
  EXPECT_EQ(g->item(0, 2)->text(), u"右对齐"_s);
  // Move 单据类型 (DJLX2) to the top; the cursor moves with it; nothing above the first row.
  g->setCurrentCell(1, 1);
  Click(&dlg, "btnUp");
  EXPECT_EQ(g->currentRow(), 0);
  Click(&dlg, "btnUp");
  // Column 0 numbers positions, not columns, so it still reads 1 to 4 after the move.
  EXPECT_EQ(Column(g, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
  EXPECT_EQ(Column(g, 1)[0], u"单据类型"_s);
  // The cursor is still on row 0, so this hides the column that was just moved up.
  Click(&dlg, "btnState");  // 显示 -> 隐藏
  // 备注 down: already last.
  g->setCurrentCell(3, 1);
  Click(&dlg, "btnDown");
  EXPECT_EQ(g->currentRow(), 3);
  dlg.se1->setValue(1);
  Click(&dlg, "btnSave");

  EXPECT_TRUE(dlg.HasSave);
  EXPECT_FALSE(dlg.isVisible());
  // The hidden DJLX keeps its place after the listed columns; DJLX2 (not DJLX) moved and was hidden.
  EXPECT_EQ(Fields(s), (QStringList{u"DJLX2"_s, u"DJBH"_s, u"JE"_s, u"BZ"_s, u"DJLX"_s}));
  EXPECT_EQ(s.ColInfos[0].XSFS, lxsYinCang);
  // The alignment travelled with its row: DJBH was set to right-aligned on row 0 and was then
  // pushed down to row 1.
  EXPECT_EQ(s.ColInfos[1].Dqfs, taRightJustify);
  EXPECT_EQ(s.ColInfos[1].XSFS, lxsBiXian);
  EXPECT_EQ(s.ColInfos[4].XSFS, lxsBiYin);
  EXPECT_EQ(s.FSuoDinLieSu, 1);
  // The order survives a later sort by position.
  s.SetSortByXh();
  // This would fail if saving reordered ColInfos without renumbering the positions, as the sort
  // would then bring the old order back.
  EXPECT_EQ(Fields(s), (QStringList{u"DJLX2"_s, u"DJBH"_s, u"JE"_s, u"BZ"_s, u"DJLX"_s}));
}

// The same dialog in fill mode: column 3 now shows and changes TXfs instead of XSFS, and se1 is
// not offered.
TEST(ColInfoSet, FillModeNeverChangesMustFill) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s = Set();
  TFrmColInfoSet dlg;
  dlg.Lbzd = &s;
  dlg.ShowType = Tx;
  dlg.show();
  QTableWidget* g = dlg.StrGrd1;
  EXPECT_FALSE(dlg.se1->isVisible());
  EXPECT_EQ(dlg.findChild<QPushButton*>(u"btnState"_s)->text(), u"切换是否填写"_s);
  EXPECT_EQ(Column(g, 3), (QStringList{u"必填"_s, u"填写"_s, u"不填"_s, u"填写"_s}));
  g->setCurrentCell(0, 1);
  Click(&dlg, "btnState");
  EXPECT_EQ(ui.LastText(), u"该列为“必填”或者“必不填”列不能更改显示方式！"_s);
  g->setCurrentCell(2, 1);
  Click(&dlg, "btnState");
  EXPECT_EQ(g->item(2, 3)->text(), u"填写"_s);
  Click(&dlg, "btnSave");
  EXPECT_EQ(s.ColInfos[0].TXfs, ltxBiTian);
  // Nothing was moved by hand, yet JE went from index 3 to 2: saving puts the listed rows first
  // and the unlisted DJLX last, at index 4.
  EXPECT_EQ(s.ColInfos[2].TXfs, ltxTianXie);  // JE now filled
  EXPECT_EQ(s.ColInfos[4].TXfs, ltxBiBuTian);
}

TEST(ColInfoSet, NoRowSelectedAndCancel) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s;
  // The only column is always hidden, so the grid has no row that could be current. Both buttons
  // must then answer with a message.
  s.ColInfos = {Col(u"A"_s, u"a"_s, lxsBiYin, ltxTianXie)};
  TFrmColInfoSet dlg;
  dlg.Lbzd = &s;
  dlg.show();
  EXPECT_EQ(dlg.StrGrd1->rowCount(), 0);
  Click(&dlg, "btnAlign");
  Click(&dlg, "btnState");
  EXPECT_EQ(ui.Texts(u"info"_s), (QStringList{u"没有选择的列！"_s, u"没有选择的列！"_s}));
  Click(&dlg, "btnCancel");
  EXPECT_FALSE(dlg.HasSave);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(PaiXuSeZhi, MultiColumnSortBuiltThroughButtons) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s = Set();
  TFrmPaiXuSeZhi dlg;
  dlg.Lbzd = &s;
  dlg.show();
  // Set() leaves SortType at its default, which opens in single-column mode: the multi-column
  // panel is disabled and the window stays short until RBtn2 is clicked.
  EXPECT_TRUE(dlg.RBtn1->isChecked());
  EXPECT_FALSE(dlg.pnl5->isEnabled());
  EXPECT_EQ(dlg.height(), 275);
  // Always-hidden DJLX is not offered.
  ASSERT_EQ(dlg.lst1->count(), 4);
  EXPECT_EQ(dlg.lst1->item(1)->text(), u"单据类型"_s);
  // The sort rows are filled from SortFields even in single-column mode, so DJBH is already
  // listed.
  EXPECT_EQ(dlg.ValLstEdt1->rowCount(), 1);

  dlg.RBtn2->click();
  EXPECT_TRUE(dlg.pnl5->isEnabled());
  EXPECT_EQ(dlg.height(), 540);
  // DJBH is already there.
  dlg.lst1->setCurrentRow(0);
  Click(&dlg, "btnAdd");
  EXPECT_EQ(ui.LastText(), u"此列已在排序列中，不可重复添加！"_s);
  dlg.lst1->setCurrentRow(3);  // 备注
  Click(&dlg, "btnAdd");
  // lst1 holds DJBH, DJLX2, JE and BZ, so index 1 is DJLX2. The saved field name proves it below,
  // since the caption alone would fit DJLX too.
  dlg.lst1->setCurrentRow(1);  // 单据类型 = DJLX2
  Click(&dlg, "btnAdd");
  ASSERT_EQ(dlg.ValLstEdt1->rowCount(), 3);
  // A row that is added starts out descending. The row for BZ is left that way, which is why it is
  // saved as desc.
  qobject_cast<QComboBox*>(dlg.ValLstEdt1->cellWidget(2, 1))->setCurrentIndex(0);  // 升
  // The row added last is the current one, so DJBH, BZ, DJLX2 becomes DJBH, DJLX2, BZ, and the
  // cursor goes along to row 1.
  Click(&dlg, "btnUp");  // 单据类型 above 备注
  EXPECT_EQ(dlg.ValLstEdt1->item(1, 0)->text(), u"单据类型"_s);
  EXPECT_EQ(dlg.ValLstEdt1->currentRow(), 1);
  dlg.ValLstEdt1->setCurrentCell(0, 0);
  Click(&dlg, "btnRemove");  // DJBH out
  Click(&dlg, "btnSave");

  EXPECT_TRUE(dlg.HadSave);
  EXPECT_EQ(s.SortType, MuiltFieldSort);
  EXPECT_EQ(s.SortFields, (QStringList{u"DJLX2"_s, u"BZ"_s}));
  // The directions moved with their rows: asc still belongs to DJLX2 after the swap and the
  // removal.
  EXPECT_EQ(s.SortValues, (QStringList{u"asc"_s, u"desc"_s}));
}

TEST(PaiXuSeZhi, DirectionColumnIsWhole) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s = Set();
  TFrmPaiXuSeZhi dlg;
  dlg.Lbzd = &s;
  dlg.show();
  dlg.RBtn2->click();
  dlg.lst1->setCurrentRow(3);
  Click(&dlg, "btnAdd");
  QTableWidget* g = dlg.ValLstEdt1;
  QHeaderView* h = g->horizontalHeader();
  // Position plus width is the right edge of the direction column. It must lie inside the
  // viewport, or the column would be cut off or need scrolling.
  EXPECT_SOON(h->sectionViewportPosition(1) + h->sectionSize(1) <= g->viewport()->width());
  EXPECT_GE(h->sectionSize(1), h->fontMetrics().horizontalAdvance(u"排序方式"_s));
  for (int r = 0; r < g->rowCount(); ++r) {
    QWidget* combo = g->cellWidget(r, 1);
    ASSERT_NE(combo, nullptr);
    // A combo box narrower than its size hint could not show its text in full.
    EXPECT_GE(combo->width(), combo->sizeHint().width()) << r;
  }
}

TEST(PaiXuSeZhi, RefusalsLeaveTheSetAsItWas) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s = Set();
  TFrmPaiXuSeZhi dlg;
  dlg.Lbzd = &s;
  dlg.show();
  dlg.RBtn2->click();
  dlg.ValLstEdt1->setCurrentCell(0, 0);
  Click(&dlg, "btnRemove");
  Click(&dlg, "btnRemove");  // nothing left: no effect
  // An empty sort list is refused in multi-column mode. The dialog stays open, and the set keeps
  // its fields and its SortType although RBtn2 was clicked.
  Click(&dlg, "btnSave");
  EXPECT_EQ(ui.LastText(), u"多列排序时，至少有一个列参与排序！"_s);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_FALSE(dlg.HadSave);
  EXPECT_EQ(s.SortFields, (QStringList{u"DJBH"_s}));
  EXPECT_EQ(s.SortType, SingleFieldSort);
  Click(&dlg, "btnCancel");
  EXPECT_FALSE(dlg.HadSave);
  EXPECT_EQ(s.SortFields, (QStringList{u"DJBH"_s}));
  EXPECT_EQ(s.SortValues, (QStringList{u"DESC"_s}));
}

TEST(PaiXuSeZhi, UnknownSortFieldAndSortType) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TCols_zv s = Set();
  s.SortType = MuiltFieldSort;
  // GONE matches no entry of ColInfos. It stands second, and the message counts rows from 1, hence
  // row 2.
  s.SortFields = {u"DJBH"_s, u"GONE"_s};
  s.SortValues = {u"asc"_s, u"asc"_s};
  {
    TFrmPaiXuSeZhi dlg;
    dlg.Lbzd = &s;
    dlg.show();
    EXPECT_EQ(qobject_cast<QComboBox*>(dlg.ValLstEdt1->cellWidget(0, 1))->currentText(), u"升"_s);
    Click(&dlg, "btnSave");
    EXPECT_EQ(ui.LastText(), u"第2行的列不存在！"_s);
    EXPECT_FALSE(dlg.HadSave);
    EXPECT_EQ(s.SortFields, (QStringList{u"DJBH"_s, u"GONE"_s}));
  }
  // A sort type the dialog does not know makes it report the error and close by itself; the
  // closing is waited for instead of being expected as soon as show() returns.
  s.SortType = static_cast<TSortType>(5);
  TFrmPaiXuSeZhi dlg;
  dlg.Lbzd = &s;
  dlg.show();
  EXPECT_EQ(ui.LastText(), u"传入类型错误！"_s);
  EXPECT_SOON(!dlg.isVisible());
}
