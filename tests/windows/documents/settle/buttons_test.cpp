// The receipt window's buttons pressed the way an operator does, over two open sales documents of a
// partner: each button checked for its own effect on the open-documents grid, the stored receipt or
// the window it opens.

#include "support/mdfixture.h"
#include "support/operatorinput.h"
#include "support/waits.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/mystringgrid2.h"
#include "windows/documents/gouxiaosql.h"
#include "windows/documents/soufukuandan.h"
#include "windows/documents/tradeforms.h"
#include "windows/masterdata/masterdataforms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Presses each button in a newly opened receipt window and checks what that button alone brought
// about. SetUp stores two audited sales and installs a handler that notes each dialog in opened
// instead of working in it. For each entry of the command table the test clears earlier receipts,
// lets Fresh build and fill a window, optionally refreshes and prepares the grid, clicks, and runs
// the entry's check. The window in w and the list opened are shared by all these steps, so both
// are renewed for every button.
class SettleButtons : public MdFixture {
 protected:
  QString s1, s2;  // audited sales documents of 80 and 60, older first
  std::unique_ptr<TFrmSouFuKuanDanXinXiBase> w;
  // What the dialog handler noted about one dialog. mode and lsh keep their defaults when the
  // dialog is not a document window, as with the partner and staff lists.
  struct Opened {
    QString cls;
    int mode = 0;
    QString lsh;
  };
  std::vector<Opened> opened;

  void SetUp() override {
    MdFixture::SetUp();
    if (HasFatalFailure()) return;
    RegisterMasterDataForms();
    RegisterTradeForms();
    RegisterSettlementForms();
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('G1', '扳手', '8寸', '把')"_s);
    Exec(u"insert into wldwzl (id, dwmc, iskh, isgys) values ('P1', '甲公司', 1, 1)"_s);
    s1 = Sale(QDate(2024, 3, 1), "80");
    s2 = Sale(QDate(2024, 3, 2), "60");
    AnswerModals([this](QDialog* d) {
      Opened o;
      o.cls = QString::fromLatin1(d->metaObject()->className());
      if (auto* e = qobject_cast<TFrmDanJuXinXiBase*>(d)) {
        o.mode = e->DanJuXianShiFangShi;
        o.lsh = e->fLSH;
      }
      opened.push_back(o);
    });
  }
  // Saves and audits a sale with one goods row that multiplies out to the document total, for
  // example 80 by 1 for 80. EXPECT is used because ASSERT cannot stand in a function that returns
  // a value.
  QString Sale(const QDate& ywrq, const char* amount) {
    TGouXiaoDoc d;
    d.zTbName = u"xsdzb"_s;
    d.cTbName = u"xsdcb"_s;
    d.wldwid = u"P1"_s;
    d.jsrid = d.lryid = CurrentUser.ID;
    d.ywrq = ywrq;
    d.djlx = 4;
    d.djje = D(amount);
    d.rows = {{u"G1"_s, D(amount), D("1"), D(amount), {}}};
    QString err, lsh;
    clock.AdvanceMs(11);
    EXPECT_TRUE(dm->dmDjbcA(GouXiaoSaveSql(d), {}, kQxWuXu, TCommandInfo{}, u"Xsdzbst"_s, err, lsh))
        << err.toStdString();
    EXPECT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, u"xsdzb"_s, TCommandInfo{}, 1, {})) << err.toStdString();
    return lsh;
  }
  // A receipt of 甲公司 for 100, opened to add.
  bool Fresh() {
    // Destroys the previous window before the next one is created, so no two receipt windows exist
    // at once.
    w.reset();
    TFormArgs a;
    a.DanJuXianShiFangShi = XsMode::Add;
    a.fIsShowModal = true;
    w.reset(qobject_cast<TFrmSouFuKuanDanXinXiBase*>(FormRegistry::Create(u"TFrmSouKuanDanXinXi"_s, a)));
    if (!w) return false;
    w->ChuShiZhi();
    w->resize(1100, 650);
    ShowAndLoad(*w);
    w->chkAfterSaveAdd->setChecked(false);
    op::Type(w->EdtWangLaiDanWei, u"甲公司"_s);
    op::Type(w->EdtShiSouJinE, u"100"_s);
    // Tab takes the focus away, which makes the line edit report that editing is finished.
    QTest::keyClick(w->EdtShiSouJinE, Qt::Key_Tab);
    // Whatever filling the fields opened or reported must not be counted as the button's effect.
    opened.clear();
    ui.Clear();
    return w->isVisible();
  }
  // Row 0 holds the captions, and rows without a document number are blank filler, so two listed
  // documents give exactly two values.
  QStringList Column(const QString& caption) const {
    QStringList out;
    for (int r = 1; r < w->StrGrd1->RowCount(); ++r)
      if (!w->StrGrd1->GetCellValue(u"业务单号"_s, r).isEmpty()) out << w->StrGrd1->GetCellValue(caption, r);
    return out;
  }
  // The mouse event goes to the viewport, whose origin can differ from the grid's, hence the
  // mapping before the click.
  void ClickCell(const QString& caption, int row) {
    TMyStringGrid2* g = w->StrGrd1;
    const QPoint inGrid = g->CellRect(g->ColOfCaption(caption), row).center();  // grid coordinates
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, inGrid));
  }
  void Press(QAbstractButton* b, const QString& caption) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), caption) << b->objectName().toStdString();
    // A disabled button ignores the click, so this reports the cause here and not as a puzzling
    // result in the check. The assertion leaves only Press; the caller's check still runs.
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

TEST_F(SettleButtons, EveryButtonOfTheReceiptWindow) {
  struct Command {
    const char* button;
    const char16_t* caption;
    bool refreshFirst;  // the open documents listed before the click
    // May be null, so it is tested before the call; calling an empty std::function throws.
    std::function<void()> prepare;
    std::function<void()> check;
  };
  // The lambdas capture this and read w when they run. The table can therefore be built before any
  // window exists and still reach the window of the current pass.
  const std::vector<Command> commands = {
      {"btnRefresh", u"刷新应收列表", false, nullptr,
       [this] {
         EXPECT_EQ(Column(u"应收余额"_s), (QStringList{u"80.00"_s, u"60.00"_s}));
         // The 100 typed by Fresh covers the older 80 in full, and the remaining 20 goes to the
         // 60.
         EXPECT_EQ(Column(u"本次收款"_s), (QStringList{u"80.00"_s, u"20.00"_s}));
       }},
      // The older document dropped from the list and 50 typed: the allocation spreads 50 over what is
      // listed (a refresh would list both documents again).
      {"btnAlloc", u"自动分配本次收款", true,
       [this] {
         ClickCell(u"业务单号"_s, 1);
         QTest::mouseClick(w->btnDelRow, Qt::LeftButton);
         op::Type(w->EdtShiSouJinE, u"50"_s);
         QTest::keyClick(w->EdtShiSouJinE, Qt::Key_Tab);
       },
       [this] {
         EXPECT_EQ(Column(u"应收余额"_s), QStringList{u"60.00"_s});
         // The refresh had given this document 20; all of the 50 fits into its balance of 60.
         EXPECT_EQ(Column(u"本次收款"_s), QStringList{u"50.00"_s});
       }},
      {"btnDelRow", u"删除当前所选", true, [this] { ClickCell(u"业务单号"_s, 1); },
       [this] { EXPECT_EQ(Column(u"应收余额"_s), QStringList{u"60.00"_s}); }},
      {"btnDetail", u"查看应收详情", true, [this] { ClickCell(u"业务单号"_s, 2); },
       [this] {
         // Checked first because opened[0] on an empty vector is undefined.
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmXiaoSouDanXinXi"_s);
         EXPECT_EQ(opened[0].mode, XsMode::View);
         // Grid row 2 holds the later sale, as the older one is listed first.
         EXPECT_EQ(opened[0].lsh, s2);
       }},
      {"btnWangLaiDanWei", u"", false, nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmWangLaiDanWeiGuanLi"_s);
       }},
      {"btnJinSouRen", u"", false, nullptr,
       [this] {
         ASSERT_EQ(opened.size(), 1u);
         EXPECT_EQ(opened[0].cls, u"TFrmYuanGonZiLiaoGuanLi"_s);
       }},
      {"btn1", u"保存", true, nullptr,
       [this] {
         EXPECT_EQ(Count(u"select count(*) from skdzb where ysh = 0"_s), 1) << ui.LastText().toStdString();
         EXPECT_EQ(Count(u"select count(*) from skdcb"_s), 2);
         // Saving without auditing stores both rows but leaves the sale's settled amount at zero.
         EXPECT_EQ(Dec(u"select yjje from xsdzb where lsh = '"_s + s1 + u"'"_s), Decimal());
       }},
      {"btn3", u"保存/审核", true, nullptr,
       [this] {
         EXPECT_EQ(Count(u"select count(*) from skdzb where ysh = 1"_s), 1) << ui.LastText().toStdString();
         // Auditing carries the allocation into the sales: 80 and 20, together the 100 received.
         EXPECT_EQ(Dec(u"select yjje from xsdzb where lsh = '"_s + s1 + u"'"_s), D("80"));
         EXPECT_EQ(Dec(u"select yjje from xsdzb where lsh = '"_s + s2 + u"'"_s), D("20"));
       }},
      {"btn2", u"取消", true, nullptr,
       [this] {
         EXPECT_EQ(Count(u"select count(*) from skdzb"_s), 0);
         EXPECT_SOON(!w->isVisible());
       }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.button);
    // Detail rows go before their masters. The settled amounts are reset as well, since the pass
    // that audits leaves 80 and 20 behind and the next refresh must again find 80 and 60 open.
    Exec(u"delete from skdcb"_s);
    Exec(u"delete from skdzb"_s);
    Exec(u"update xsdzb set yjje = 0"_s);
    if (!Fresh()) {
      // Recorded without ending the test, so the remaining buttons still get their turn.
      ADD_FAILURE() << "the receipt window did not open";
      continue;
    }
    if (c.refreshFirst) {
      QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
      if (Column(u"业务单号"_s).size() != 2) {
        ADD_FAILURE() << "refresh did not list the two open documents";
        continue;
      }
    }
    if (c.prepare) c.prepare();
    // Cleared again because the refresh and the preparation may have opened something, and the
    // checks expect exactly one dialog.
    opened.clear();
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
    // An empty caption marks the buttons beside the edit fields, which are clicked without
    // comparing their text.
    if (QString::fromUtf16(c.caption).isEmpty()) {
      ASSERT_NE(b, nullptr) << c.button;
      QTest::mouseClick(b, Qt::LeftButton);
    } else {
      Press(b, QString::fromUtf16(c.caption));
    }
    c.check();
    clock.AdvanceMs(10);
  }
}

}  // namespace
