// Receipts and payments against open documents of one partner: refresh, allocation, the row checks,
// save, audit and un-audit, checked by SQL.

#include "core/foundation/inifile.h"
#include "data/quanxian.h"
#include "support/mdfixture.h"
#include "support/operatorinput.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/mystringgrid2.h"
#include "windows/documents/gouxiaosql.h"
#include "windows/documents/jiluxuanze.h"
#include "windows/documents/listforms.h"
#include "windows/documents/soufukuandan.h"
#include "windows/documents/tradeforms.h"
#include "windows/masterdata/masterdataforms.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Works the real receipt and payment windows against stored documents and reads the outcome back
// by SQL. Doc writes the sales, returns or purchases to be settled, Open shows a window through
// the form registry, Type and ClickCell drive it, and Column and Scalar read the grid and the
// database. The usual order is documents first, then the window, the partner, the amounts and a
// refresh, because the refresh allocates from what is stored and typed at that moment. Both
// windows are handled through one base class, so the same helpers serve receipts and payments.
class SettleTest : public MdFixture {
 protected:
  void SetUp() override {
    MdFixture::SetUp();
    RegisterMasterDataForms();
    RegisterTradeForms();
    RegisterSettlementForms();
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('G1', '扳手', '8寸', '把')"_s);
    // The doubled quote is SQL escaping for a single one. The tests enter this name in the window,
    // so an apostrophe passes through the partner lookup.
    Exec(u"insert into wldwzl (id, dwmc, iskh, isgys) values ('P1', 'O''Neil商行', 1, 1)"_s);
    Exec(u"insert into wldwzl (id, dwmc, iskh, isgys) values ('P2', '乙', 1, 1)"_s);
  }

  // A trading document of `djlx` for the partner with one goods row; audited when asked.
  QString Doc(const QString& table, int djlx, const QString& wldwid, const QDate& ywrq, const char* amount,
              bool audit) {
    TGouXiaoDoc d;
    // table is a prefix: "xsd" yields xsdzb for the master and xsdcb for the detail rows, "cgd"
    // the purchase pair.
    d.zTbName = table + u"zb"_s;
    d.cTbName = table + u"cb"_s;
    d.wldwid = wldwid;
    d.jsrid = CurrentUser.ID;
    d.lryid = CurrentUser.ID;
    d.ywrq = ywrq;
    d.djlx = djlx;
    d.djje = D(amount);
    d.rows = {{u"G1"_s, D(amount), D("1"), D(amount), {}}};
    QString err, lsh;
    clock.AdvanceMs(11);
    // Returns are told apart by djlx 5 before the table is looked at: "xsd" with 5 gives
    // Xsthdzbst, "xsd" with 4 Xsdzbst, and "cgd" with 1 Cgdzbst.
    const QString view = djlx == 5 ? u"Xsthdzbst"_s : table == u"xsd"_s ? u"Xsdzbst"_s : u"Cgdzbst"_s;
    EXPECT_TRUE(dm->dmDjbcA(GouXiaoSaveSql(d), {}, kQxWuXu, TCommandInfo{}, view, err, lsh)) << err.toStdString();
    if (audit) {
      EXPECT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, d.zTbName, TCommandInfo{}, 1, {})) << err.toStdString();
    }
    return lsh;
  }

  // Creates the form by class name, fills in its starting values and only then shows it. The
  // result is null when the registry yields no window of the expected base class, so callers
  // assert it before use. lsh stays empty when adding.
  std::unique_ptr<TFrmSouFuKuanDanXinXiBase> Open(const QString& cls, int mode, const QString& lsh = {}) {
    TFormArgs a;
    a.DanJuXianShiFangShi = mode;
    a.fLSH = lsh;
    a.fIsShowModal = true;
    std::unique_ptr<TFrmSouFuKuanDanXinXiBase> w(
        qobject_cast<TFrmSouFuKuanDanXinXiBase*>(FormRegistry::Create(cls, a)));
    EXPECT_TRUE(w);
    if (!w) return w;
    w->ChuShiZhi();
    w->resize(1100, 650);
    ShowAndLoad(*w);
    QApplication::processEvents();
    return w;
  }

  static void Type(QLineEdit* e, const QString& text) {
    e->setFocus();
    // Selecting first makes the typed text replace the old content.
    e->selectAll();
    QTest::keyClicks(e, text);
    // Emitted by hand so that the field's handler runs at once, without moving the focus
    // elsewhere.
    emit e->editingFinished();
  }

  QString Scalar(const QString& sql) {
    const DataPacket p = Q(sql);
    // A word that no stored number produces, so a missing row cannot pass for a zero or an empty
    // value.
    if (p.RowCount() == 0) return u"none"_s;
    const QVariant v = p.rows[0].value(0);
    // QVariant does not know how to turn this type into text by itself. Amounts from SQL read "80"
    // here, while the grid shows "80.00".
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().ToString();
    return v.toString();
  }

  // Skips the caption row and the rows without a document number, so the list is as long as the
  // number of documents shown.
  QStringList Column(TMyStringGrid2* g, const QString& caption) {
    QStringList out;
    for (int r = 1; r < g->RowCount(); ++r) {
      if (!g->GetCellValue(u"业务单号"_s, r).isEmpty()) out << g->GetCellValue(caption, r);
    }
    return out;
  }

  // Clicks a grid cell as an operator does.
  static void ClickCell(TMyStringGrid2* g, int col, int row) {
    // Scrolling comes first because it moves the cell. visualRect already answers in viewport
    // coordinates, so no mapping is needed.
    g->scrollToItem(g->item(row, col));
    const QRect r = g->visualRect(g->model()->index(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  }
  // The caption of the grid's current column.
  static QString CurrentCaption(TMyStringGrid2* g) { return g->Cells(g->Col(), 0); }
};

TEST_F(SettleTest, ReceiptAgainstTwoSalesAndAReturnWithADiscount) {
  const QString s1 = Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 1), "80", true);
  const QString ret = Doc(u"xsd"_s, 5, u"P1"_s, QDate(2024, 3, 2), "30", true);
  const QString s2 = Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 3), "60", true);
  Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 4), "999", false);  // unaudited: never offered
  Doc(u"xsd"_s, 4, u"P2"_s, QDate(2024, 3, 1), "5", true);  // another partner
  // 80 - 30 + 60 = 110: the return lowers the balance, while the unaudited 999 and the other
  // partner's 5 stay out of it.
  ASSERT_EQ(Scalar(u"select ysye from wldwzl where id = 'P1'"_s), u"110"_s);

  auto w = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->EdtWangLaiDanWei->setText(u"O'Neil商行"_s);
  Type(w->EdtShiSouJinE, u"90"_s);
  Type(w->EdtYouHuiJinE, u"10"_s);
  // The amount to settle is the money received plus the discount, 90 + 10.
  EXPECT_EQ(w->EdtDiZangJinE->text(), u"100.00"_s);
  QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
  // In date order; pass 1 puts the return's balance, pass 2 spreads 130 over 80 and 60.
  EXPECT_EQ(Column(w->StrGrd1, u"单据类型"_s), (QStringList{u"销售出库单"_s, u"销售退货入库单"_s, u"销售出库单"_s}));
  EXPECT_EQ(Column(w->StrGrd1, u"应收余额"_s), (QStringList{u"80.00"_s, u"-30.00"_s, u"60.00"_s}));
  EXPECT_EQ(Column(w->StrGrd1, u"本次收款"_s), (QStringList{u"80.00"_s, u"-30.00"_s, u"50.00"_s}));
  // The rows add up to 80 - 30 + 50 = 100, exactly the amount to settle, so nothing is left over.
  EXPECT_EQ(w->EdtKeXiaoYuE->text(), u"0.00"_s);

  clock.Set(QDateTime(QDate(2024, 3, 9), QTime(16, 17, 18)));  // the entry time is the program's clock
  // Drops earlier messages so that a failed save reports its own reason below.
  ui.Clear();
  QTest::mouseClick(w->btn3, Qt::LeftButton);  // 保存/审核
  QApplication::processEvents();
  const QString lsh = Scalar(u"select lsh from skdzb"_s);
  ASSERT_NE(lsh, u"none"_s) << ui.Texts(u"info"_s).join(u" | "_s).toStdString();
  EXPECT_EQ(Q(u"select lrsj from skdzb"_s).rows[0].value(0).toDateTime(),
            QDateTime(QDate(2024, 3, 9), QTime(16, 17, 18)));
  // ssje keeps the money received without the discount, dzje the whole amount settled.
  EXPECT_EQ(Scalar(u"select ssje from skdzb"_s), u"90"_s);
  EXPECT_EQ(Scalar(u"select dzje from skdzb"_s), u"100"_s);
  EXPECT_EQ(Scalar(u"select count(*) from skdcb where lsh = '%1'"_s.arg(lsh)), u"3"_s);
  EXPECT_EQ(Scalar(u"select skje from skdcb where xsdlsh = '%1'"_s.arg(s2)), u"50"_s);
  EXPECT_EQ(Scalar(u"select ysh from skdzb"_s), u"1"_s);
  EXPECT_EQ(Scalar(u"select yjje from xsdzb where lsh = '%1'"_s.arg(s1)), u"80"_s);
  EXPECT_EQ(Scalar(u"select yjje from xsdzb where lsh = '%1'"_s.arg(s2)), u"50"_s);
  // The grid shows the return's share as -30, but its settled amount is kept as a positive 30.
  EXPECT_EQ(Scalar(u"select yjje from xsdzb where lsh = '%1'"_s.arg(ret)), u"30"_s);
  // The balance falls by the full 100, discount included: 110 - 100 = 10.
  EXPECT_EQ(Scalar(u"select ysye from wldwzl where id = 'P1'"_s), u"10"_s);

  // Un-auditing the receipt puts every settled amount and the balance back.
  QString err;
  // The 0 takes the audit back. The receipt itself stays stored, which the modify window below
  // depends on.
  ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"skdzb"_s, TCommandInfo{}, 0, {})) << err.toStdString();
  EXPECT_EQ(Scalar(u"select yjje from xsdzb where lsh = '%1'"_s.arg(s1)), u"0"_s);
  EXPECT_EQ(Scalar(u"select yjje from xsdzb where lsh = '%1'"_s.arg(ret)), u"0"_s);
  EXPECT_EQ(Scalar(u"select ysye from wldwzl where id = 'P1'"_s), u"110"_s);

  // Opened again to modify: the discount is derived, the rows come back.
  w.reset();
  auto m = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Modify, lsh);
  ASSERT_TRUE(m);
  // Worked out from the stored amounts: 100 settled less 90 received.
  EXPECT_EQ(m->EdtYouHuiJinE->text(), u"10.00"_s);
  EXPECT_EQ(Column(m->StrGrd1, u"本次收款"_s), (QStringList{u"80.00"_s, u"-30.00"_s, u"50.00"_s}));
}

// Each case begins with a refresh that puts back 80 and 20, breaks one rule in the grid and
// presses save. A refused save leaves the window open, so one window serves all the cases.
TEST_F(SettleTest, RowChecksRefuseAndWriteNothing) {
  Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 1), "80", true);
  Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 2), "60", true);
  auto w = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->EdtWangLaiDanWei->setText(u"O'Neil商行"_s);
  Type(w->EdtShiSouJinE, u"100"_s);
  QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
  TMyStringGrid2* g = w->StrGrd1;
  const int bc = g->ColOfCaption(u"本次收款"_s);
  // With 100 to allocate, 70 and 20 leave 10 unassigned; 60.01 exceeds the second balance by one
  // cent; -1 has the wrong sign for a sale. The last case repeats the first row's number in lower
  // case and still counts as a duplicate.
  struct Case {
    std::function<void()> change;
    QString message;
  } cases[] = {
      {[&] { g->SetCells(bc, 1, u"70"_s); }, u"尚有部分销账金额未分配！"_s},
      {[&] { g->SetCells(bc, 2, u"60.01"_s); }, u"第2行本次收款和应收余额不相符合！"_s},
      {[&] { g->SetCells(bc, 1, u"-1"_s); }, u"第1行本次收款和应收余额不相符合！"_s},
      {[&] {
         // With both rows at zero, the complaint about a missing receipt row is the one looked
         // for, although the 100 is unassigned too.
         g->SetCells(bc, 1, u"0"_s);
         g->SetCells(bc, 2, u"0"_s);
       },
       u"至少有一条收款记录！"_s},
      {[&] {
         // Each row stays within its own balance, 80 of 80 and 30 of 60, but together they make
         // 110 against 100.
         g->SetCells(bc, 1, u"80"_s);
         g->SetCells(bc, 2, u"30"_s);
       },
       u"销账金额分配错误，应收单据本次收款总额已大于销账金额！"_s},
      {[&] { g->SetCellValue(u"业务单号"_s, 2, g->GetCellValue(u"业务单号"_s, 1).toLower()); }, u"第2行重复！"_s},
  };
  for (const Case& c : cases) {
    QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
    c.change();
    ui.Clear();
    QTest::mouseClick(w->btn1, Qt::LeftButton);
    QApplication::processEvents();
    // The message is searched for among everything reported, so further messages do not fail the
    // case.
    EXPECT_TRUE(ui.Texts(u"info"_s).contains(c.message))
        << c.message.toStdString() << " got " << ui.Texts(u"info"_s).join(u" | "_s).toStdString();
    EXPECT_EQ(Scalar(u"select count(*) from skdzb"_s), u"0"_s);
  }
}

TEST_F(SettleTest, ADocumentAuditedAwayAfterTheRefreshIsRefused) {
  const QString s1 = Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 1), "80", true);
  auto w = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->EdtWangLaiDanWei->setText(u"O'Neil商行"_s);
  Type(w->EdtShiSouJinE, u"80"_s);
  QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
  QString err;
  // Takes the sale's audit back behind the open window, whose grid still lists it. The save must
  // therefore look at the stored document and not trust the grid.
  ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, s1, u"xsdzb"_s, TCommandInfo{}, 0, {})) << err.toStdString();
  ui.Clear();
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  QApplication::processEvents();
  // front() on an empty list is undefined, so this has to be fatal.
  ASSERT_FALSE(ui.Texts(u"info"_s).isEmpty());
  // Only the ending is compared, because the text before it varies with the document.
  EXPECT_TRUE(ui.Texts(u"info"_s).front().endsWith(u" 的单据尚未审核！"_s))
      << ui.Texts(u"info"_s).front().toStdString();
  EXPECT_EQ(Scalar(u"select count(*) from skdzb"_s), u"0"_s);
}

TEST_F(SettleTest, PaymentTwinOnPurchases) {
  const QString c1 = Doc(u"cgd"_s, 1, u"P1"_s, QDate(2024, 3, 1), "50", true);
  const QString c2 = Doc(u"cgd"_s, 1, u"P1"_s, QDate(2024, 3, 5), "40", true);
  ASSERT_EQ(Scalar(u"select yfye from wldwzl where id = 'P1'"_s), u"90"_s);
  auto w = Open(u"TFrmFuKuanDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  // Compares the first seven characters, the length of the expected text, so anything after them
  // in the title is ignored.
  EXPECT_EQ(w->windowTitle().left(7), u"付款结算单信息"_s);
  // The payment window uses the same member as the receipt window but gives the field its own
  // object name.
  ASSERT_EQ(w->EdtShiSouJinE->objectName(), u"EdtShiFuJinE"_s);
  w->EdtWangLaiDanWei->setText(u"O'Neil商行"_s);
  Type(w->EdtShiSouJinE, u"70"_s);
  QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
  // The older purchase takes its full 50 of the 70, the later one the remaining 20.
  EXPECT_EQ(Column(w->StrGrd1, u"本次付款"_s), (QStringList{u"50.00"_s, u"20.00"_s}));
  ui.Clear();
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(Scalar(u"select count(*) from fkdcb"_s), u"2"_s) << ui.Texts(u"info"_s).join(u" | "_s).toStdString();
  EXPECT_EQ(Scalar(u"select sfje from fkdzb"_s), u"70"_s);
  EXPECT_EQ(Scalar(u"select yjje from cgdzb where lsh = '%1'"_s.arg(c1)), u"50"_s);
  EXPECT_EQ(Scalar(u"select yjje from cgdzb where lsh = '%1'"_s.arg(c2)), u"20"_s);
  // 90 owed less the 70 paid.
  EXPECT_EQ(Scalar(u"select yfye from wldwzl where id = 'P1'"_s), u"20"_s);
}

TEST_F(SettleTest, PickerHandsBackEveryCtrlClickedRow) {
  RegisterListForms();  // the real pick dialogs
  const QString a = Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 1), "10", true);
  Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 2), "20", true);
  const QString c = Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 3), "30", true);
  // Turns an lsh into the document number, which is what the grid displays.
  auto number = [&](const QString& lsh) { return Scalar(u"select djbh from xsdzb where lsh = '%1'"_s.arg(lsh)); };
  auto w = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->EdtWangLaiDanWei->setText(u"O'Neil商行"_s);
  QList<int> picked;
  // Runs while the click on the editor's button further down is still waiting for the dialog to
  // end. A failed assertion in here leaves only the lambda.
  AnswerModals([&](QDialog* d) {
    auto* picker = qobject_cast<TFrmJiLuXuanZeBase*>(d);
    ASSERT_TRUE(picker);
    // The rows may arrive after the dialog appears, so they are awaited before being counted or
    // clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->Loaded(); }));
    ASSERT_EQ(picker->DbGrdEhZb->RowCount(), 3);
    op::ClickRow(picker->DbGrdEhZb, 0);
    // Ctrl adds the third row to the selection, leaving the middle document of 20 unpicked.
    op::ClickRow(picker->DbGrdEhZb, 2, Qt::ControlModifier);
    // Copied before OK is clicked, while the picker is certainly still there.
    picked = picker->DbGrdEhZb->SelectedRows();
    op::Click(picker->btnOk);
  });
  TMyStringGrid2* g = w->StrGrd1;
  ClickCell(g, g->ColOfCaption(u"业务单号"_s), 1);
  QTest::keyClick(g, Qt::Key_F2);  // opens the editor with its button
  ASSERT_TRUE(g->InplaceEditor());
  QTest::mouseClick(g->InplaceEditor()->Button(), Qt::LeftButton);
  EXPECT_EQ(picked, (QList<int>{0, 2}));
  // Newest number first in the picker: the 30 and the 10 come back, in that order.
  EXPECT_EQ(Column(g, u"业务单号"_s), (QStringList{number(c), number(a)}));
  // No received amount was typed in this test, so each picked document comes in with its whole
  // balance.
  EXPECT_EQ(Column(g, u"本次收款"_s), (QStringList{u"30.00"_s, u"10.00"_s}));
}

TEST_F(SettleTest, GridRowsFromTheSettingsAndTheStartColumn) {
  // Without a setting the grid has 8 rows, 5 is taken as given, and 1 falls back to 8.
  struct Case {
    const char* ini;  // StrGrd1RowCount, or null for none
    int rows;  // rows of the grid, its caption row included
  } cases[] = {{nullptr, 8}, {"5", 5}, {"1", 8}};
  for (const Case& c : cases) {
    // The value stays in the settings file for later passes, so the case without a setting has to
    // be the first one.
    if (c.ini) IniWriteString(u"StrGrd1RowCount"_s, u"SkdXxSname"_s, QString::fromLatin1(c.ini), ZtInfo.IniFile);
    auto w = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Add);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->StrGrd1->RowCount(), c.rows) << (c.ini ? c.ini : "none");
    EXPECT_EQ(CurrentCaption(w->StrGrd1), u"业务单号"_s);
  }
}

TEST_F(SettleTest, LeavingTheGridFormatsAndEnterMovesOn) {
  Doc(u"xsd"_s, 4, u"P1"_s, QDate(2024, 3, 1), "100", true);
  auto w = Open(u"TFrmSouKuanDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->activateWindow();  // focus moves only within the active window
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  w->EdtWangLaiDanWei->setText(u"O'Neil商行"_s);
  Type(w->EdtShiSouJinE, u"100"_s);
  QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
  TMyStringGrid2* g = w->StrGrd1;
  const int bc = g->ColOfCaption(u"本次收款"_s);
  // The starting point for the sums below: the whole 100 is allocated to the single sale.
  ASSERT_EQ(g->Cells(bc, 1), u"100.00"_s);

  // 30 typed over the amount; a click on 备注 formats it and recomputes at once.
  ClickCell(g, bc, 1);
  QTest::keyClick(g, Qt::Key_F2);
  ASSERT_TRUE(g->InplaceEditor());
  // Select all, so that 30 replaces the amount and is not added to its text.
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(g->InplaceEditor()->Edit(), u"30"_s);
  // A real click moves the focus out of the grid, which is the event under test; setting the text
  // directly would not cause it.
  QTest::mouseClick(w->EdtBeiZu, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->EdtBeiZu->hasFocus(); }));
  EXPECT_EQ(g->Cells(bc, 1), u"30.00"_s);
  // 100 to settle less the 30 now allocated.
  EXPECT_EQ(w->EdtKeXiaoYuE->text(), u"70.00"_s);
  // Leaving the grid also puts the current cell back on the starting column.
  EXPECT_EQ(CurrentCaption(g), u"业务单号"_s);

  // Enter in an open editor keeps the text and goes to the next cell; the row left is formatted.
  ClickCell(g, bc, 1);
  QTest::keyClick(g, Qt::Key_F2);
  ASSERT_TRUE(g->InplaceEditor());
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(g->InplaceEditor()->Edit(), u"25"_s);
  QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Return);
  EXPECT_EQ(g->Col(), bc + 1);
  EXPECT_EQ(g->Cells(bc, 1), u"25.00"_s);
  // The row is recomputed although the focus is still in the grid: 100 - 25 = 75.
  EXPECT_EQ(w->EdtKeXiaoYuE->text(), u"75.00"_s);
  // Enter on the last column goes to the first column of the next row.
  ClickCell(g, g->ColCount() - 1, 1);
  // The click may or may not have opened an editor, and the key must go to whichever widget is
  // taking input. The cast gives both branches a common type.
  QTest::keyClick(g->InplaceEditor() ? static_cast<QWidget*>(g->InplaceEditor()->Edit()) : g, Qt::Key_Return);
  EXPECT_EQ(g->Row(), 2);
  // Column 1 is where entry starts in a row, not column 0.
  EXPECT_EQ(g->Col(), 1);
}

}  // namespace
