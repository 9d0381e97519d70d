// The trading and income/expense windows driven as an operator, checked by SQL.

#include "core/dataset/clientdataset.h"
#include "tradefixture.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;

namespace {

class TradeTest : public TradeFixture {};

// Column captions as the grid shows them. Cells are reached through them rather than by fixed
// column numbers, so moving a column does not disturb the tests, while renaming one does.
const QString kSpmc = u"商品名称"_s, kXhgg = u"型号规格"_s, kDw = u"单位"_s, kSl = u"数量"_s, kDj = u"单价"_s,
              kJe = u"金额"_s;

int Col(TMyStringGrid2* g, const QString& caption) { return g->ColOfCaption(caption); }

// Follows one document through its life: entered in three ways, saved and audited with btn3,
// un-audited through the data module, then opened again and saved with a changed quantity. Each
// stage builds on what the one before it left in the database.
TEST_F(TradeTest, SalesOutOfThreeLinesSavedAuditedUnauditedAndModified) {
  Xtsz.DanJiaXiaoSu = 3;
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), u"销售出库单信息 @ 添加"_s);
  EXPECT_EQ(w->lbl5->text(), u"本单审核后，库存减少，应收增加。"_s);
  EXPECT_EQ(w->CbbZiDonDanJia->currentText(), u"预设售价"_s);
  EXPECT_FALSE(w->grp3->isVisible()) << "logistics unticked: no carrier block";
  w->chkAfterSaveAdd->setChecked(false);
  TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
  TMyStringGrid2* g = w->StrGrd1;

  // Line 1 from the live lookup: typed name, a key in the cell asks the lookup, Enter takes its row.
  TypeCell(g, Col(g, kSpmc), 1, u"扳手"_s);
  g->FocusCell(Col(g, kSpmc), 1);
  g->SetEditorMode(true);
  // End changes no text, yet it is a key pressed in the cell, and that is enough to bring up the
  // lookup for the name already there.
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_End);
  ASSERT_SOON(w->SpSsTs->isVisible());
  // Enter goes to the cell editor if there still is one, otherwise to the grid itself.
  QTest::keyClick(g->InplaceEditor() ? static_cast<QWidget*>(g->InplaceEditor()->Edit()) : g, Qt::Key_Return);
  EXPECT_FALSE(w->SpSsTs->isVisible());
  EXPECT_EQ(g->GetCellValue(kXhgg, 1), u"8寸"_s);
  EXPECT_EQ(g->GetCellValue(kDj, 1), u"12.500"_s) << "the preset sale price";
  TypeCell(g, Col(g, kSl), 1, u"2"_s);
  // Line 2 typed, a price of three decimals: 3 x 1.235 = 3.705, half to even 3.70.
  TypeRow(g, 2, u"螺丝"_s, u"M6"_s, u"个"_s, u"3"_s);
  TypeCell(g, Col(g, kDj), 2, u"1.235"_s);
  // Line 3 still in the open editor when the button is clicked.
  TypeCell(g, Col(g, kSpmc), 3, u"螺丝"_s);
  TypeCell(g, Col(g, kXhgg), 3, u"M6"_s);
  TypeCell(g, Col(g, kDw), 3, u"个"_s);
  TypeCell(g, Col(g, kDj), 3, u"0.25"_s);
  g->FocusCell(Col(g, kSl), 3);
  g->SetEditorMode(true);
  QTest::keyClicks(g->InplaceEditor()->Edit(), u"0.5"_s);
  // The entry time is the program's clock, not the engine's.
  clock.Set(QDateTime(QDate(2024, 3, 5), QTime(13, 14, 15)));
  ui.Clear();
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
  // The window object lives until the end of the test, so its key can be read after the save.
  const QString lsh = w->fLSH;
  ASSERT_FALSE(lsh.isEmpty());
  const QString where = u" where lsh = '"_s + lsh + u"'"_s;
  EXPECT_EQ(First(u"select lrsj from xsdzb"_s + where).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(13, 14, 15)));
  // 25.00 + 3.70 + 0.12 (0.5 x 0.25 = 0.125, half to even)
  EXPECT_EQ(Dec(u"select djje from xsdzb"_s + where), D("28.82"));
  EXPECT_EQ(First(u"select wldwid from xsdzb"_s + where).toString(), u"P1"_s);
  EXPECT_EQ(First(u"select ysh from xsdzb"_s + where).toInt(), 1);
  EXPECT_EQ(First(u"select djlx from xsdzb"_s + where).toInt(), 4);
  // Without logistics the carrier is NULL in the database.
  EXPECT_FALSE(First(u"select cydwid from xsdzb"_s + where).isValid());
  const DataPacket rows = Q(u"select xh, spid, dj, sl, je from xsdcb"_s + where + u" order by xh"_s);
  ASSERT_EQ(rows.RowCount(), 3);
  // Compared as decimals, so 3.70 in the database equals "3.7" here. The query is ordered by xh,
  // which keeps its rows in step with this table.
  const char* expect[][5] = {
      {"1", "SP1", "12.5", "2", "25"}, {"2", "SP2", "1.235", "3", "3.7"}, {"3", "SP2", "0.25", "0.5", "0.12"}};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(rows.rows[r].value(1).toString(), QString::fromLatin1(expect[r][1]));
    for (int c = 2; c < 5; ++c) EXPECT_EQ(rows.rows[r].value(c).value<Decimal>(), D(expect[r][c])) << r << c;
  }
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), D("-2"));
  // Two lines of the same goods add up: 3 + 0.5 leave the stock, which started at zero and may go
  // below it.
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP2'"_s), D("-3.5"));
  EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("28.82"));
  // One ledger entry for each line, not for each goods, all of them negative because a sale takes
  // stock away.
  EXPECT_EQ(Count(u"select count(*) from spcrkjl where djlsh = '"_s + lsh + u"' and djlx = 4 and bds < 0"_s), 3);
  EXPECT_EQ(Dec(u"select sum(bds) from spcrkjl where spid = 'SP2'"_s), D("-3.5"));

  // Un-audit puts everything back.
  QString err;
  // The last number but one is the wanted audit state; 0 takes the audit back. The document itself
  // stays and is the one modified below.
  ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"xsdzb"_s, TCommandInfo{}, 0, {})) << err.toStdString();
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), D("0"));
  EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("0"));
  EXPECT_EQ(Count(u"select count(*) from spcrkjl"_s), 0);

  // Modify one quantity: the rows are replaced, the total follows.
  auto m = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouDanXinXi"_s, XsMode::Modify, lsh);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->EdtWangLaiDanWei->text(), u"甲公司"_s);
  EXPECT_EQ(m->StrGrd1->GetCellValue(kDj, 2), u"1.235"_s);
  EXPECT_EQ(m->EdtDanJuJinE->text(), u"28.82"_s);
  TypeCell(m->StrGrd1, Col(m->StrGrd1, kSl), 1, u"4"_s);
  // A second clock value shows that modifying a document writes the entry time anew.
  clock.Set(QDateTime(QDate(2024, 3, 6), QTime(9, 0, 1)));
  ui.Clear();
  QTest::mouseClick(m->btn1, Qt::LeftButton);
  EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
  EXPECT_EQ(First(u"select lrsj from xsdzb"_s + where).toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(9, 0, 1)));
  // Still three: the old rows were replaced. Had the new ones been added to them, there would be
  // six.
  EXPECT_EQ(Count(u"select count(*) from xsdcb"_s), 3);
  EXPECT_EQ(Dec(u"select sl from xsdcb where xh = 1"_s), D("4"));
  EXPECT_EQ(Dec(u"select djje from xsdzb"_s), D("53.82"));
}

// What auditing a document of one window must do to stock and balances. The signs are multiplied
// with the quantity 3 and the amount 7.5 used in the test: for a sales return they give stock +3,
// receivable -7.5 and payable 0.
struct Kind {
  const char16_t* cls;
  const char16_t* table;
  int djlx;
  int stock;  // sign of the stock change of the line
  int ys;  // sign of the receivable change
  int yf;  // sign of the payable change
  // Chooses the window's base class in the test and whether a ledger entry is expected; income and
  // expense move money but no stock.
  bool goods;
};

const Kind kKinds[] = {
    {u"TFrmXiaoSouDanXinXi", u"xsdzb", 4, -1, 1, 0, true},
    {u"TFrmXiaoSouTuiHuoDanXinXi", u"xsdzb", 5, 1, -1, 0, true},
    {u"TFrmCaiGouRuKuDanXinXi", u"cgdzb", 1, 1, 0, 1, true},
    {u"TFrmCaiGouTuiHuoDanXinXi", u"cgdzb", 2, -1, 0, -1, true},
    {u"TFrmSouRuDanXinXi", u"xsdzb", 6, 0, 1, 0, false},
    {u"TFrmZhiChuDanXinXi", u"cgdzb", 3, 0, 0, 1, false},
};

// Saves and audits one document per window, compares stock, balances and ledger with the table,
// then takes the audit back. That last step is also what lets the next round expect plain values:
// the documents stay stored, but stock and balances start again from zero.
TEST_F(TradeTest, EachWindowPostsWithItsSignsAndUnauditRestores) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(QString::fromUtf16(k.cls).toStdString());
    clock.AdvanceMs(5);  // a new serial key for each document
    const QString table = QString::fromUtf16(k.table);
    // Declared outside the branches because the two kinds of window have different types and end
    // with their branch.
    QString lsh;
    if (k.goods) {
      auto w = Open<TFrmGouXiaoDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::Add);
      ASSERT_TRUE(w);
      w->chkAfterSaveAdd->setChecked(false);
      TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
      TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"3"_s);
      TypeCell(w->StrGrd1, Col(w->StrGrd1, kDj), 1, u"2.5"_s);
      // Moves off the row so that the cells are taken over and the amount is worked out: 3 x 2.5 =
      // 7.50.
      Leave(w->StrGrd1, 2);
      EXPECT_EQ(w->StrGrd1->GetCellValue(kJe, 1), u"7.50"_s);
      ui.Clear();
      QTest::mouseClick(w->btn3, Qt::LeftButton);
      EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
      lsh = w->fLSH;
    } else {
      auto w = Open<TFrmSouZhiDanXinXiBase>(QString::fromUtf16(k.cls), XsMode::Add);
      ASSERT_TRUE(w);
      w->chkAfterSaveAdd->setChecked(false);
      TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
      w->EdtDanJuJinE->setText(u"7.5"_s);
      clock.Set(QDateTime(QDate(2024, 3, 7), QTime(8, 30, 0)));  // the entry time is the program's clock
      ui.Clear();
      QTest::mouseClick(w->btn3, Qt::LeftButton);
      EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
      lsh = w->fLSH;
    }
    ASSERT_FALSE(lsh.isEmpty());
    const QString where = u" where lsh = '"_s + lsh + u"'"_s;
    if (!k.goods) {
      EXPECT_EQ(First(u"select lrsj from "_s + table + where).toDateTime(),
                QDateTime(QDate(2024, 3, 7), QTime(8, 30, 0)));
    }
    EXPECT_EQ(First(u"select djlx from "_s + table + where).toInt(), k.djlx);
    EXPECT_EQ(Dec(u"select djje from "_s + table + where), D("7.5"));
    // For income and expense the sign is 0, so the same line checks that the stock did not move.
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), Decimal::FromInt(3 * k.stock));
    EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("7.5") * Decimal::FromInt(k.ys));
    EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P1'"_s), D("7.5") * Decimal::FromInt(k.yf));
    const DataPacket led = Q(u"select bds, dj, je, wldwid, djlx from spcrkjl where djlsh = '"_s + lsh + u"'"_s);
    ASSERT_EQ(led.RowCount(), k.goods ? 1 : 0);
    if (k.goods) {
      EXPECT_EQ(led.rows[0].value(0).value<Decimal>(), Decimal::FromInt(3 * k.stock));
      EXPECT_EQ(led.rows[0].value(1).value<Decimal>(), D("2.5"));
      // The ledger amount follows the direction of the stock, not that of the balance: a purchase
      // return has -7.5 here.
      EXPECT_EQ(led.rows[0].value(2).value<Decimal>(), D("7.5") * Decimal::FromInt(k.stock));
      EXPECT_EQ(led.rows[0].value(3).toString(), u"P1"_s);
      EXPECT_EQ(led.rows[0].value(4).toInt(), k.djlx);
    }
    QString err;
    ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, table, TCommandInfo{}, 0, {})) << err.toStdString();
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), D("0"));
    // The sum can stand for both balances because each kind moves only one of them.
    EXPECT_EQ(Dec(u"select ysye + yfye from wldwzl where id = 'P1'"_s), D("0"));
    EXPECT_EQ(Count(u"select count(*) from spcrkjl"_s), 0);
  }
}

TEST_F(TradeTest, CellsThatAreNoNumberGiveZeroAndAnAmountOutOfRangeIsRefused) {
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmCaiGouRuKuDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->chkAfterSaveAdd->setChecked(false);
  TypeText(w->EdtWangLaiDanWei, u"乙公司"_s);
  TMyStringGrid2* g = w->StrGrd1;
  // A sum typed as text is not worked out, and the SQL typed as a price is not run. On leaving the
  // row both cells are read as numbers, fail, and become 0.00.
  TypeRow(g, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1+1"_s);
  TypeCell(g, Col(g, kDj), 1, u"(select 1 from rdb$database)"_s);
  Leave(g, 2);
  EXPECT_EQ(g->GetCellValue(kSl, 1), u"0.00"_s);
  EXPECT_EQ(g->GetCellValue(kDj, 1), u"0.00"_s);
  ui.Clear();
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  // The goods of the row are complete, so the zero quantity is the reason given.
  EXPECT_EQ(ui.LastText(), u"第1行商品数量不能为0!"_s);
  // Beyond the fixed-point range: refused, nothing written.
  TypeCell(g, Col(g, kSl), 1, u"900000000000"_s);
  TypeCell(g, Col(g, kDj), 1, u"900000000000"_s);
  Leave(g, 2);
  EXPECT_EQ(g->GetCellValue(kJe, 1), QString());
  ui.Clear();
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"商品金额超出了可计算的范围，请检查数量和单价！"_s);
  EXPECT_EQ(Count(u"select count(*) from cgdzb"_s), 0);
  // The same window recovers once the price is corrected: 900000000000 x 0.5 = 450000000000 is
  // within range and is saved.
  TypeCell(g, Col(g, kDj), 1, u"0.5"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_EQ(Dec(u"select djje from cgdzb"_s), D("450000000000"));
}

// "末次售价" / "当前单位末次售价" and the purchase twins read every saved row of the document
// tables, audited or not: the operator picks the choice from its list, takes the goods from the live lookup and
// gets the newest saved price of that goods (of the partner in the window).
TEST_F(TradeTest, LastPricesReadSavedDocumentsAuditedOrNot) {
  // The arguments end with partner, date, goods, quantity and price; a document is audited unless
  // the last one is false. The newest sale of all is 20, the newest to P1 is 18. The return at 99
  // is later than both but of another type, so it must not appear in any result.
  Post(u"xsdzb"_s, u"xsdcb"_s, 4, u"P1"_s, QDate(2024, 2, 1), u"SP1"_s, "1", "15");
  Post(u"xsdzb"_s, u"xsdcb"_s, 4, u"P1"_s, QDate(2024, 2, 20), u"SP1"_s, "1", "18", false);
  Post(u"xsdzb"_s, u"xsdcb"_s, 4, u"P2"_s, QDate(2024, 3, 1), u"SP1"_s, "1", "20", false);
  Post(u"xsdzb"_s, u"xsdcb"_s, 5, u"P2"_s, QDate(2024, 3, 5), u"SP1"_s, "1", "99", false);  // a return
  Post(u"cgdzb"_s, u"cgdcb"_s, 1, u"P1"_s, QDate(2024, 1, 5), u"SP1"_s, "1", "7");
  Post(u"cgdzb"_s, u"cgdcb"_s, 1, u"P1"_s, QDate(2024, 1, 20), u"SP1"_s, "1", "8", false);
  Post(u"cgdzb"_s, u"cgdcb"_s, 1, u"P2"_s, QDate(2024, 2, 1), u"SP1"_s, "1", "9", false);
  struct Case {
    QString cls;
    int index;  // of the choice in the list
    QString choice;
    const char* price;
  } cases[] = {
      {u"TFrmXiaoSouDanXinXi"_s, 2, u"末次售价"_s, "20"},
      {u"TFrmXiaoSouDanXinXi"_s, 3, u"当前单位末次售价"_s, "18"},
      {u"TFrmXiaoSouTuiHuoDanXinXi"_s, 2, u"末次售价"_s, "20"},
      {u"TFrmCaiGouRuKuDanXinXi"_s, 2, u"末次进价"_s, "9"},
      {u"TFrmCaiGouTuiHuoDanXinXi"_s, 3, u"当前单位末次进价"_s, "8"},
  };
  for (const Case& c : cases) {
    auto w = Open<TFrmGouXiaoDanJuXinXiBase>(c.cls, XsMode::Add);
    ASSERT_TRUE(w);
    // The list opened with the mouse, the choice taken with the arrow keys and Enter.
    QTest::mouseClick(w->CbbZiDonDanJia, Qt::LeftButton);
    QAbstractItemView* list = w->CbbZiDonDanJia->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    // Presses Down once for each step from the choice the window opened with. From index 1 to
    // index 3 that is two presses.
    for (int i = w->CbbZiDonDanJia->currentIndex(); i < c.index; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    ASSERT_EQ(w->CbbZiDonDanJia->currentText(), c.choice);
    // The partner is entered before the goods: the choices for the current partner need the name
    // at the moment the lookup row is taken.
    TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
    TMyStringGrid2* g = w->StrGrd1;
    TypeCell(g, Col(g, kSpmc), 1, u"扳手"_s);
    g->FocusCell(Col(g, kSpmc), 1);
    g->SetEditorMode(true);
    QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->SpSsTs->isVisible(); }));
    QTest::keyClick(g->InplaceEditor() ? static_cast<QWidget*>(g->InplaceEditor()->Edit()) : g, Qt::Key_Return);
    // Compared as a number, so the decimals shown do not matter. A cell that is no number counts
    // as zero and fails.
    EXPECT_EQ(Decimal::ParseOr(g->GetCellValue(kDj, 1), Decimal()), D(c.price))
        << c.cls.toStdString() << " " << c.choice.toStdString() << ": " << g->GetCellValue(kDj, 1).toStdString();
    w->close();
  }
}

TEST_F(TradeTest, AutomaticPricesAndTheReferenceDialog) {
  // P1 and P2 each have one purchase and one sale, and the newest differs in kind: the last
  // purchase is P1's 7.2, the last sale P2's 13.2. The return at 99 is the latest document and
  // must be ignored.
  Post(u"cgdzb"_s, u"cgdcb"_s, 1, u"P2"_s, QDate(2024, 1, 5), u"SP1"_s, "1", "7.1");
  Post(u"cgdzb"_s, u"cgdcb"_s, 1, u"P1"_s, QDate(2024, 2, 5), u"SP1"_s, "1", "7.2");
  Post(u"xsdzb"_s, u"xsdcb"_s, 4, u"P1"_s, QDate(2024, 1, 9), u"SP1"_s, "1", "13.1");
  Post(u"xsdzb"_s, u"xsdcb"_s, 4, u"P2"_s, QDate(2024, 2, 9), u"SP1"_s, "1", "13.2");
  Post(u"xsdzb"_s, u"xsdcb"_s, 5, u"P2"_s, QDate(2024, 3, 1), u"SP1"_s, "1", "99");

  // The sales return proposes the last sales-out price, by the choice.
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouTuiHuoDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
  TMyStringGrid2* g = w->StrGrd1;
  TypeRow(g, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  TypeCell(g, Col(g, kDj), 1, u"5"_s);
  // By position in the list: no automatic price gives 0, the preset choice gives the 5 already in
  // the row, the last sale of all is 13.2 and the last one to this partner 13.1.
  const char* expect[] = {"0", "5", "13.2", "13.1"};
  for (int i = 0; i < 4; ++i) {
    w->CbbZiDonDanJia->setCurrentIndex(i);
    EXPECT_EQ(w->GetLastJiaGe(1), D(expect[i])) << w->CbbZiDonDanJia->currentText().toStdString();
  }
  // The loop has left the choice at the last entry, which asks for the partner's own price.
  w->EdtWangLaiDanWei->clear();
  EXPECT_EQ(w->GetLastJiaGe(1), D("5")) << "no partner: the row's price";
  w->close();

  // The reference dialog: six prices, remembered choice, "无" not taken.
  auto run = [&](const QString& partner, std::function<void(TFrmCanKaoDanJia&)> act) {
    TFrmCanKaoDanJia dlg;
    dlg.sName = u"XsdXxSname"_s;
    dlg.Wldw = partner;
    dlg.Spzl = {u"扳手"_s, u"8寸"_s, u"个"_s};
    dlg.show();
    EXPECT_SOON(!dlg.tmr1->isActive() && dlg.isEnabled()) << "the prices were not read";
    act(dlg);
  };
  run(u"甲公司"_s, [&](TFrmCanKaoDanJia& d) {
    EXPECT_EQ(d.EdtSangPin->text(), u"扳手\\8寸\\把"_s) << "the stored unit";
    QStringList shown;
    for (const auto& p : d.DanJiaS()) shown << p.DanJiaEdt->text();
    // In the order of the dialog: preset purchase and sale price, last purchase and sale of all
    // partners, then last purchase and sale of this partner. 7.20 appears twice because the newest
    // purchase of all is this partner's own.
    EXPECT_EQ(shown, (QStringList{u"8.00"_s, u"12.50"_s, u"7.20"_s, u"13.20"_s, u"7.20"_s, u"13.10"_s}));
    EXPECT_TRUE(d.RBtnYuSeSouJia->isChecked()) << "default choice 1";
    QTest::mouseClick(d.RBtnMociSouJia, Qt::LeftButton);
    EXPECT_FALSE(d.RBtnYuSeSouJia->isChecked());
    QTest::mouseClick(d.btn1, Qt::LeftButton);
    EXPECT_TRUE(d.HadSelect);
    EXPECT_EQ(d.SelDanJia, D("13.2"));
  });
  // The choices count from 0, so the last sales price is 3. The fallback of -1 could not pass for
  // a stored choice.
  EXPECT_EQ(IniReadInteger(u"XsdXxSname"_s, u"LastSelectDanJia"_s, ZtInfo.IniFile, -1), 3);
  // The message about the unknown partner comes while the dialog loads, so the list has to be
  // emptied before the run, not inside it.
  ui.Clear();
  run(u"丙公司"_s, [&](TFrmCanKaoDanJia& d) {
    EXPECT_EQ(Infos(), QStringList{u"往来单位资料中不存该单位名称！"_s});
    EXPECT_EQ(d.EdtDanWei->text(), u"丙公司(不存在)"_s);
    EXPECT_EQ(d.EdtDangQianMoCiJinJia->text(), u"无"_s);
    EXPECT_EQ(d.EdtDangQianMoCiSouJia->text(), u"无"_s);
    EXPECT_TRUE(d.RBtnMociSouJia->isChecked()) << "the remembered choice";
    // A choice without a price can be clicked, but confirming it is refused: the dialog stays open
    // and HadSelect stays false.
    QTest::mouseClick(d.RBtnDangQianMoCiSouJia, Qt::LeftButton);
    QTest::mouseClick(d.btn1, Qt::LeftButton);
    EXPECT_EQ(ui.LastText(), u"所选择的单价无效！"_s);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.HadSelect);
  });
  // Without a partner the prices of that partner are empty, while those over all partners are
  // still read.
  run(QString(), [&](TFrmCanKaoDanJia& d) {
    EXPECT_EQ(d.EdtDanWei->text(), u"(无)"_s);
    EXPECT_EQ(d.EdtDangQianMoCiJinJia->text(), u"无"_s);
    EXPECT_EQ(d.EdtMoCiJinJia->text(), u"7.20"_s);
  });
}

// Saves the same purchase twice. The first attempt adds the unknown partner and stops at the empty
// carrier; the second finds the partner already there and asks about the carrier alone. This shows
// that a new partner stays even when the save itself is refused.
TEST_F(TradeTest, PartnersAndCarriersAddedFromAPurchaseAndContactFieldsOnlyWhenTicked) {
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmCaiGouRuKuDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->chkAfterSaveAdd->setChecked(false);
  TypeText(w->EdtWangLaiDanWei, u"新供应商"_s);
  w->EdtDuiFangLianXiRen->setText(u"不存的人"_s);  // "更多信息" unticked: not stored
  QTest::mouseClick(w->ChkWuLiuXinXi, Qt::LeftButton);
  EXPECT_TRUE(w->grp3->isVisible());
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  ui.Clear();
  // One yes for each question: the partner's at the first click, the carrier's at the second.
  ui.yesNoAnswers = {kIdYes, kIdYes};
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  // The partner check runs before the carrier's: the partner is added, then the carrier is missing.
  EXPECT_EQ(ui.Texts(u"ask"_s), QStringList{u"当前往来单位在资料中并不存在，需要加入吗？"_s});
  EXPECT_EQ(ui.LastText(), u"使用物流信息为勾选状态，则承运单位一栏不能为空！"_s);
  TypeText(w->EdtCenYunDanWei, u"快运"_s);
  w->EdtCenYunRen->setText(u"司机"_s);
  clock.AdvanceMs(5);  // the new carrier's id is a time stamp
  ui.Clear();
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.Texts(u"ask"_s), QStringList{u"当前承运单位在资料中并不存在，需要加入吗？"_s});
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  const DataPacket p = Q(u"select iskh, isgys, iswlgs, lxr from wldwzl where dwmc = '新供应商'"_s);
  ASSERT_EQ(p.RowCount(), 1);
  EXPECT_EQ(p.rows[0].value(0).toInt(), 1) << "a partner from a purchase is stored as a customer";
  EXPECT_EQ(p.rows[0].value(1).toInt(), 0);
  EXPECT_EQ(p.rows[0].value(2).toInt(), 0);
  // The carrier is added with the logistics mark, and the name typed as its driver becomes its
  // contact.
  EXPECT_EQ(Count(u"select count(*) from wldwzl where dwmc = '快运' and iswlgs = 1 and lxr = '司机'"_s), 1);
  EXPECT_EQ(First(u"select dflxr from cgdzb"_s).toString(), QString());
  EXPECT_EQ(First(u"select cyr from cgdzb"_s).toString(), u"司机"_s);
  // The document refers to the carrier by the id that was just created, not by its name.
  EXPECT_EQ(First(u"select cydwid from cgdzb"_s).toString(),
            First(u"select id from wldwzl where dwmc = '快运'"_s).toString());
  EXPECT_EQ(First(u"select wlxx from cgdzb"_s).toInt(), 1);
}

TEST_F(TradeTest, IncomeAmountMustBeANonZeroNumberAndMayBeNegative) {
  auto w = Open<TFrmSouZhiDanXinXiBase>(u"TFrmSouRuDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), u"其他收入单信息 @ 添加"_s);
  w->chkAfterSaveAdd->setChecked(false);
  TypeText(w->EdtWangLaiDanWei, u"甲公司"_s);
  // Zero, a word, an empty field and an unevaluated sum all end in the same message. The window
  // stays open after each refusal, so one window serves all four and the valid amount afterwards.
  for (const QString& bad : {u"0.00"_s, u"abc"_s, QString(), u"1+1"_s}) {
    w->EdtDanJuJinE->setText(bad);
    ui.Clear();
    QTest::mouseClick(w->btn3, Qt::LeftButton);
    EXPECT_EQ(ui.LastText(), u"单据金额应该为非0的数字！"_s) << bad.toStdString();
  }
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 0);
  w->EdtDanJuJinE->setText(u"-50"_s);
  ui.Clear();
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
  EXPECT_EQ(Dec(u"select djje from xsdzb where djlx = 6"_s), D("-50"));
  // A negative income lowers the receivable: the sign typed goes through to the balance unchanged.
  EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("-50"));
}

TEST_F(TradeTest, ViewByNumberLoadsRowsReadOnly) {
  // Quantity 4 at a price of 1.5 gives the 6.00 expected in the row and in the total.
  const QString lsh = Post(u"cgdzb"_s, u"cgdcb"_s, 2, u"P2"_s, QDate(2024, 2, 1), u"SP2"_s, "4", "1.5");
  // Leaves a contact name in the row while its flag is off. The window has to go by the flag and
  // show the field empty, although there is text in the column.
  Exec(u"update cgdzb set dflxr = '旧联系人', wldwxx = 0"_s);
  const QString djbh = First(u"select djbh from cgdzb"_s).toString();
  // The key is left empty and the number given instead, so the window has to find the document by
  // number and take the key from it.
  auto v = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmCaiGouTuiHuoDanXinXi"_s, XsMode::View, QString(), djbh);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->windowTitle(), u"采购退货单信息 @ 查看"_s);
  EXPECT_EQ(v->fLSH, lsh) << "the key of the row read by number";
  EXPECT_EQ(v->EdtWangLaiDanWei->text(), u"乙公司"_s);
  EXPECT_EQ(v->EdtDuiFangLianXiRen->text(), QString()) << "contact fields unused";
  EXPECT_EQ(v->StrGrd1->GetCellValue(u"商品名称"_s, 1), u"螺丝"_s);
  EXPECT_EQ(v->StrGrd1->GetCellValue(u"金额"_s, 1), u"6.00"_s);
  EXPECT_EQ(v->EdtDanJuJinE->text(), u"6.00"_s);
  EXPECT_FALSE(v->CbbZiDonDanJia->isVisible());
  EXPECT_FALSE(v->ChkWangLaiDanWei->isEnabled());
  EXPECT_FALSE(v->StrGrd1->Editing());
  EXPECT_TRUE(v->EdtWangLaiDanWei->isReadOnly());
  EXPECT_FALSE(v->btn1->isVisible());
  EXPECT_EQ(v->btn4->text(), u"打印"_s);
}

// The date box and the automatic price choice of a trading window keep their values under Up and
// Down, and the focus stays where it is: the keys belong to the lookup frames.
TEST_F(TradeTest, UpAndDownLeaveTheDateAndThePriceChoiceOfATradingWindow) {
  auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  const QDate d = w->DtpYeWuRiQi->date();
  const int price = w->CbbZiDonDanJia->currentIndex();
  for (QWidget* control : {static_cast<QWidget*>(w->DtpYeWuRiQi), static_cast<QWidget*>(w->CbbZiDonDanJia)}) {
    control->setFocus();
    // Two steps down and one up, so a control that reacted would end one step away from where it
    // began. An equal number of each could cancel out and hide the change.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(control, key);
    EXPECT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
  }
  EXPECT_EQ(w->DtpYeWuRiQi->date(), d);
  EXPECT_EQ(w->CbbZiDonDanJia->currentIndex(), price);
}

// The partner lookup stays whole inside its window: under the edit when there is room, moved left
// at the right edge, above the edit when there is no room below.
TEST_F(TradeTest, PartnerLookupStaysInsideTheWindow) {
  // A name in Latin letters can be sent key by key. Just this partner matches what is typed, hence
  // the single record expected in the lookup.
  Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P3', 'Dongcheng Hardware', 1)"_s);
  Xtsz.QiYonShiShiTiShi = true;
  Xtsz.ShiShiTiShiHs = 10;
  struct Case {
    int width, height;
  };
  // Room on all sides, then a window too narrow for the lookup at the edit's left edge, then one
  // too low for it below the edit.
  for (const Case c : {Case{1000, 600}, Case{560, 600}, Case{1000, 260}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto w = Open<TFrmGouXiaoDanJuXinXiBase>(u"TFrmXiaoSouDanXinXi"_s, XsMode::Add);
    ASSERT_TRUE(w);
    // Without this the window's minimum size could hold back the small sizes asked for.
    w->setMinimumSize(0, 0);
    w->resize(c.width, c.height);
    QApplication::processEvents();
    QLineEdit* edt = w->EdtWangLaiDanWei;
    edt->setFocus();
    QTest::keyClicks(edt, "Dong");
    TFraShiShiTiShiBase* frame = w->WldwSsTs;
    ASSERT_SOON(frame->isVisible());
    // The edit's place is mapped to the window, the system in which the lookup's geometry is
    // compared.
    const QRect edit(edt->mapTo(w.get(), QPoint(0, 0)), edt->size());
    const QRect f = frame->geometry();
    const int W = w->width(), H = w->height();
    EXPECT_TRUE(w->rect().contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
    // Which side is expected follows from the sizes measured, not from the case, so other fonts do
    // not break the test. QRect's bottom is the last row inside: an edit at top 40 with height 25
    // ends at 64 and the lookup starts at 65. If neither side has room, only the check for lying
    // inside applies.
    if (edit.bottom() + 1 + f.height() <= H) {
      EXPECT_EQ(f.top(), edit.bottom() + 1);
    } else if (edit.top() >= f.height()) {
      EXPECT_EQ(f.bottom(), edit.top() - 1);
    }
    if (edit.left() + f.width() <= W) {
      EXPECT_EQ(f.left(), edit.left());
    } else {
      // The right edge, too, is the last column inside, so a lookup pushed fully to the right ends
      // at W - 1.
      EXPECT_EQ(f.right(), W - 1);
    }
    EXPECT_EQ(frame->Cds1->RecordCount(), 1);
    w->close();
  }
}

// The income and expense windows open at the size of their four fields, with room for the partner
// lookup under its edit; a size the operator left in the ini file still wins.
TEST_F(TradeTest, IncomeAndExpenseOpenAtTheSizeOfTheirFields) {
  Exec(u"insert into wldwzl(id, dwmc, iskh) values ('P3', 'Dongcheng Hardware', 1)"_s);
  Xtsz.QiYonShiShiTiShi = true;
  Xtsz.ShiShiTiShiHs = 10;
  for (const char16_t* cls : {u"TFrmSouRuDanXinXi", u"TFrmZhiChuDanXinXi"}) {
    SCOPED_TRACE(QString::fromUtf16(cls).toStdString());
    // The natural size comes first, then the stored one, so the sizes written for the second pass
    // cannot influence the first.
    for (const bool stored : {false, true}) {
      TFormArgs a;
      a.DanJuXianShiFangShi = XsMode::Add;
      a.fIsShowModal = true;
      std::unique_ptr<TFrmSouZhiDanXinXiBase> w(
          qobject_cast<TFrmSouZhiDanXinXiBase*>(FormRegistry::Create(QString::fromUtf16(cls), a)));
      ASSERT_TRUE(w);
      // Creating, initialising and showing are separate steps here, because the stored size has to
      // be written under the window's sName after ChuShiZhi and before the window is shown.
      w->ChuShiZhi();
      if (stored) {
        IniWriteInteger(u"FormWidth"_s, w->sName, 900, ZtInfo.IniFile);
        IniWriteInteger(u"FormHeight"_s, w->sName, 500, ZtInfo.IniFile);
      }
      ShowAndLoad(*w);
      if (stored) {
        EXPECT_EQ(w->size(), QSize(900, 500));
        w->close();
        continue;
      }
      EXPECT_LT(w->width(), 960);
      EXPECT_LT(w->height(), 600);
      // The width is that of the layout itself, with no extra space, but not below what the layout
      // needs at least.
      EXPECT_EQ(w->width(), std::max(w->sizeHint().width(), w->minimumSizeHint().width()));
      for (QWidget* field : {static_cast<QWidget*>(w->EdtDjbh), static_cast<QWidget*>(w->DtpYeWuRiQi),
                             static_cast<QWidget*>(w->EdtWangLaiDanWei), static_cast<QWidget*>(w->EdtJinSouRen),
                             static_cast<QWidget*>(w->EdtDanJuJinE), static_cast<QWidget*>(w->EdtBeiZu),
                             static_cast<QWidget*>(w->btn1), static_cast<QWidget*>(w->btn2)}) {
        // The field has to lie wholly inside the window, and the next check makes sure it was not
        // squeezed below its minimum height to fit.
        EXPECT_TRUE(w->rect().contains(QRect(field->mapTo(w.get(), QPoint(0, 0)), field->size())))
            << field->objectName().toStdString();
        EXPECT_GE(field->height(), field->minimumSizeHint().height()) << field->objectName().toStdString();
      }
      // The partner lookup opens whole under its edit.
      QLineEdit* edt = w->EdtWangLaiDanWei;
      edt->setFocus();
      QTest::keyClicks(edt, "Dong");
      ASSERT_SOON(w->WldwSsTs->isVisible());
      const QRect f = w->WldwSsTs->geometry();
      EXPECT_TRUE(w->rect().contains(f));
      // Mapping the point at the edit's full height gives the first row below it, so the lookup
      // touches the edit without covering it.
      EXPECT_EQ(f.top(), edt->mapTo(w.get(), QPoint(0, edt->height())).y());
      w->close();
      IniFile ini(ZtInfo.IniFile);
      // Clears whatever this window left in its section, so the second pass sees just the sizes it
      // writes itself.
      ini.EraseSection(w->sName);
      ini.Save();
    }
  }
}

}  // namespace
