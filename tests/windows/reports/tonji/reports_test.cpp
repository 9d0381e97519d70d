// The ten statistics reports on one fixture, through their windows; every figure worked out by hand.

#include "tonjifixture.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/inifile.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/report/reportprint.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/reports/danjutonji.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"
#include "windows/reports/jiesuanduizang.h"
#include "windows/reports/kucunbaobiao.h"
#include "windows/reports/tiaojianpanels.h"
#include "windows/reports/tonjiforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Reads a cell as a Decimal whatever it holds: an invalid value becomes a default Decimal, a
// stored Decimal is taken as it is, and the rest is parsed from text. Text that does not parse
// gives -999999, so a broken cell fails its comparison instead of passing as zero.
Decimal Val(const DataGrid* g, int row, const QString& field) {
  const QVariant v = g->CellValue(row, g->IndexOfField(field));
  if (!v.isValid()) return Decimal();
  if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>()) return v.value<Decimal>();
  return Decimal::ParseOr(v.toString(), Decimal::FromInt(-999999));
}
// Adds up the column's values, while Footer is compared as formatted text: the same total is
// D("130") here and "130.00" there.
Decimal Sum(const DataGrid* g, const QString& field) { return g->ColumnSum(g->IndexOfField(field)); }

// Rows of a report as "field=value" checks: the text fields as shown, the amounts as Decimals.
struct Expect {
  QString text;  // value of the text field named by the case
  // Kept as text, so a figure such as 9.3332 reaches D without passing through a binary double.
  std::vector<const char*> amounts;  // in the order of the case's amount fields
};

class Reports : public TonJiFixture {
 protected:
  // Sets the initial values before the window is shown and loaded. The preset month is in place on
  // return, so a test that does not call Range reports on February 2024. The caller owns the
  // window.
  template <typename T>
  std::unique_ptr<T> Open() {
    auto w = std::make_unique<T>();
    w->ChuShiZhi();
    ShowAndLoad(*w);
    return w;
  }
  // Sets both ends without comparing them, which lets the refusal test enter a reversed range.
  static void Range(TDatePanel* p, QDate q, QDate z) {
    p->DtpQ->setDate(q);
    p->DtpZ->setDate(z);
  }
  // Every row: the text field, then the amounts.
  void CheckRows(const DataGrid* g, const QString& textField, const QStringList& amountFields,
                 const std::vector<Expect>& rows) {
    // Fatal because rows[r] is indexed below. It ends this helper and not the calling test, which
    // goes on with its next check. Rows are matched by position, so the sort order is tested along
    // with the figures.
    ASSERT_EQ(g->RowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < g->RowCount(); ++r) {
      SCOPED_TRACE(testing::Message() << "row " << r);
      EXPECT_EQ(g->CellText(r, g->IndexOfField(textField)), rows[r].text);
      for (int i = 0; i < amountFields.size(); ++i)
        EXPECT_EQ(Val(g, r, amountFields[i]), D(rows[r].amounts[i])) << amountFields[i].toStdString();
    }
  }
};

}  // namespace

TEST_F(Reports, AllTenRegisteredAndDefaultPresetIsLastMonth) {
  RegisterTonJiForms();
  for (const char* cls :
       {"TFrmYinSouJieSuanDuiZang", "TFrmYinFuJieSuanDuiZang", "TFrmXiaoSouMinXiBaoBiao", "TFrmCaiGouMinXiBaoBiao",
        "TFrmSouKuanDanJuBaoBiao", "TFrmFuKuanDanJuBaoBiao", "TFrmYinSouYinFuTonJiBaoBiao", "TFrmSangPinCuRuKuTonJi",
        "TFrmSangPinJinCunBaoBiao", "TFrmYinYeLiLunTonJi"}) {
    SCOPED_TRACE(cls);
    // Created without arguments, so the test takes ownership and destroys the window at the end of
    // each round.
    std::unique_ptr<QWidget> w(FormRegistry::Create(QString::fromLatin1(cls)));
    ASSERT_TRUE(w);
    auto* f = qobject_cast<TFrmTonJiBase*>(w.get());
    ASSERT_TRUE(f);
    f->ChuShiZhi();
    EXPECT_FALSE(f->windowTitle().isEmpty());
    // Takes the class out again, so the registrations of this test do not reach later ones.
    FormRegistry::Unregister(QString::fromLatin1(cls));
  }
  auto w = Open<TFrmYinSouJieSuanDuiZang>();
  EXPECT_EQ(w->PnlRiQi->Cbb3->currentText(), u"前1月"_s);
  // The balance report starts at 15 March 2024 on this fixture, so the month before is February,
  // which has 29 days in that leap year.
  EXPECT_EQ(w->PnlRiQi->QiRi(), QDate(2024, 2, 1));
  EXPECT_EQ(w->PnlRiQi->ZhiRi(), QDate(2024, 2, 29));
}

TEST_F(Reports, ReceivableStatement) {
  auto w = Open<TFrmYinSouJieSuanDuiZang>();
  const QStringList am{u"djje"_s, u"yjje"_s, u"yjye"_s};
  // February with the opening row: nothing open before February (S1 settled), so the row sums to 0
  // and counts as settled.
  w->ChkBuHanQiCu->setChecked(false);
  // The check box excludes: cleared, as here, the opening row is produced; ticked, as further
  // down, it is left out.
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // In each row the third amount is the first less the second: 120 - 60 = 60, and for the return
  // -10 - (-10) = 0. The first column adds up to 0 + 120 + 20 - 10 + 30 = 160 and the last to 60 +
  // 20 = 80, the two footers tested next.
  CheckRows(w->DbGrd1, u"djlx2"_s, am,
            {{u"期前余额"_s, {"0", "0", "0"}},
             {u"销售出库单"_s, {"120", "60", "60"}},
             {u"销售出库单"_s, {"20", "0", "20"}},
             {u"销售退货入库单"_s, {"-10", "-10", "0"}},
             {u"收入单"_s, {"30", "30", "0"}}});
  EXPECT_EQ(w->DbGrd1->CellText(0, w->DbGrd1->IndexOfField(u"yjq"_s)), u"1"_s);
  EXPECT_EQ(Footer(w->DbGrd1, u"djje"_s), u"160.00"_s);
  EXPECT_EQ(Footer(w->DbGrd1, u"yjye"_s), u"80.00"_s);
  EXPECT_EQ(Footer(w->DbGrd1, u"djbh"_s), u"合计"_s);
  // The data set of conditions holds a readable text for each filter, and "不限" where the filter is
  // off.
  EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"WangLaiDanWei"_s).AsString(), u"不限"_s);

  // March: S2 and S5 are open before it.
  Range(w->PnlRiQi, QDate(2024, 3, 1), QDate(2024, 3, 31));
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // The opening row gathers the two February documents still open: 120 + 20 = 140, of which 60 is
  // settled, leaving 80. The return and the income document are fully settled and do not enter it.
  // With the 24 of March the open total is 80 + 24 = 104.
  CheckRows(w->DbGrd1, u"djlx2"_s, am, {{u"期前余额"_s, {"140", "60", "80"}}, {u"销售出库单"_s, {"24", "0", "24"}}});
  // With 80 outstanding the row is not settled, unlike the zero opening row of February, which
  // carried "1".
  EXPECT_EQ(w->DbGrd1->CellText(0, w->DbGrd1->IndexOfField(u"yjq"_s)), u"0"_s);
  EXPECT_EQ(Sum(w->DbGrd1, u"yjye"_s), D("104"));
  // A title click re-reads; the opening row stays first.
  w->TitleClick(u"YWRQ"_s);
  EXPECT_EQ(w->DbGrd1->CellText(0, w->DbGrd1->IndexOfField(u"djlx2"_s)), u"期前余额"_s);
  w->TitleClick(u"YWRQ"_s);

  // Without the opening row and without settled documents; one statement only.
  w->ChkBuHanQiCu->setChecked(true);
  w->ChkBuHanJieQing->setChecked(true);
  Range(w->PnlRiQi, QDate(2024, 2, 1), QDate(2024, 2, 29));
  ASSERT_TRUE(w->ShengChengBaoBiao());
  EXPECT_EQ(w->LastSqls().size(), 1);
  // The rows of -10 and 30 had nothing left open and drop out; the two with 60 and 20 outstanding
  // remain.
  CheckRows(w->DbGrd1, u"djlx2"_s, am, {{u"销售出库单"_s, {"120", "60", "60"}}, {u"销售出库单"_s, {"20", "0", "20"}}});
}

TEST_F(Reports, ReceivableStatementByPartnerCategoryAndHandler) {
  auto w = Open<TFrmYinSouJieSuanDuiZang>();
  Range(w->PnlRiQi, QDate(2024, 1, 1), QDate(2024, 3, 31));
  const QStringList am{u"djje"_s};
  TRenYuanPanel* dw = w->PnlWangLaiDanWei;
  dw->Chk->setChecked(true);
  // The apostrophe in the name is deliberate test data: the name becomes part of an SQL condition,
  // where an unescaped quote would end the literal early.
  Type(dw->EdtMin, u"乙'店"_s);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  CheckRows(w->DbGrd1, u"wldw"_s, am, {{u"乙'店"_s, {"20"}}, {u"乙'店"_s, {"24"}}, {u"乙'店"_s, {"30"}}});
  EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"WangLaiDanWei"_s).AsString(), u"乙'店"_s);

  // Category 华东 with its sub-category 上海: both partners; without: only 甲公司.
  dw->RBtnFenLei->setChecked(true);
  // Takes the category's key, its path as displayed and a quoted key list that also names the
  // sub-category. The sub-category box decides whether that list or the single key counts.
  dw->SetFenLei(u"K1"_s, u"(所有)\\华东"_s, u"'K2','K1'"_s);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // Three documents of 甲公司 and the three of 乙'店 found above.
  EXPECT_EQ(w->DbGrd1->RowCount(), 6);
  dw->ChkZiFenLei->setChecked(false);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // The partner directly in 华东 has S1 50 + S2 120 - S3 10 = 160. The three documents of 乙'店, worth
  // 74, go away with the sub-category.
  EXPECT_EQ(Sum(w->DbGrd1, u"djje"_s), D("160"));
  EXPECT_EQ(w->DbGrd1->RowCount(), 3);
  EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"WangLaiDanWeiFenLei"_s).AsString(), u"(所有)\\华东"_s);

  // The partner filter is switched off first, otherwise its category would still narrow the
  // handler's figures.
  dw->Chk->setChecked(false);
  TRenYuanPanel* jsr = w->PnlJinSouRen;
  jsr->Chk->setChecked(true);
  Type(jsr->EdtMin, u"李四"_s);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // Both partners together have 160 + 74 = 234. The handler category below yields 184 of that, and
  // the remaining 50 are the 20 and the 30 of 乙'店.
  EXPECT_EQ(Sum(w->DbGrd1, u"djje"_s), D("50"));
  jsr->RBtnFenLei->setChecked(true);
  jsr->SetFenLei(u"E1"_s, u"(所有)\\销售部"_s, u"'E1'"_s);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  EXPECT_EQ(Sum(w->DbGrd1, u"djje"_s), D("184"));  // S1 50 + S2 120 - S3 10 + S7 24
}

TEST_F(Reports, PayableStatementAndChecks) {
  auto w = Open<TFrmYinFuJieSuanDuiZang>();
  w->ChkBuHanQiCu->setChecked(false);
  Range(w->PnlRiQi, QDate(2024, 3, 1), QDate(2024, 3, 31));
  ASSERT_TRUE(w->ShengChengBaoBiao());
  CheckRows(w->DbGrd1, u"djlx2"_s, {u"djje"_s, u"yjje"_s, u"yjye"_s},
            {{u"期前余额"_s, {"70", "50", "20"}}, {u"采购入库单"_s, {"150", "0", "150"}}});

  // Refusals leave the previous result in place.
  const struct {
    std::function<void()> set;
    const char16_t* notice;
  } cases[] = {
      {[&] { Range(w->PnlRiQi, QDate(2024, 3, 2), QDate(2024, 3, 1)); }, u"统计时间段中止日应该大于等于起日！"},
      {[&] {
         Range(w->PnlRiQi, QDate(2024, 3, 1), QDate(2024, 3, 31));
         w->PnlWangLaiDanWei->Chk->setChecked(true);
       },
       u"选择了按往来单位名统计，则单位名称不能为空！"},
      {[&] { w->PnlWangLaiDanWei->RBtnFenLei->setChecked(true); },
       u"选择了按往来单位分类统计，则必须指定往来单位分类！"},
      {[&] {
         w->PnlWangLaiDanWei->Chk->setChecked(false);
         w->PnlJinSouRen->Chk->setChecked(true);
       },
       u"选择了按经手人名统计，则经手人姓名不能为空！"},
  };
  for (const auto& c : cases) {
    c.set();
    ui.Clear();
    EXPECT_FALSE(w->ShengChengBaoBiao());
    EXPECT_EQ(ui.LastText(), QString::fromUtf16(c.notice));
    // These are the opening row and the purchase of the March statement produced before the loop.
    EXPECT_EQ(w->DbGrd1->RowCount(), 2);
    // A refusal must also leave the busy panel put away, not just return false.
    EXPECT_TRUE(w->PnlBusy->isHidden());
  }
  // A withdrawn right is refused with the report's caption.
  CurrentUser.QuanXian[100] = u'0';
  ui.Clear();
  EXPECT_FALSE(w->ShengChengBaoBiao());
  EXPECT_EQ(ui.LastText(), u"当前用户没有“应付单据结算对账”的权限"_s);
}

// The busy panel draws from an image of itself: what shows must be what a plain label with the same
// text, frame and size shows, also after its text changes.
TEST_F(Reports, BusyPanelShowsWhatAPlainLabelShows) {
  auto w = Open<TFrmXiaoSouMinXiBaoBiao>();
  auto plainLike = [&](const QString& text) {
    // Made a child of the report window, so that it inherits the same font and palette as the busy
    // panel; otherwise the two images could differ for reasons unrelated to the drawing.
    QLabel plain(text, w.get());
    plain.setAlignment(w->PnlBusy->alignment());
    plain.setFrameShape(w->PnlBusy->frameShape());
    plain.setAutoFillBackground(true);
    plain.resize(w->PnlBusy->size());
    return plain.grab().toImage();
  };
  EXPECT_EQ(w->PnlBusy->grab().toImage(), plainLike(u"正在取得数据。。。。。。"_s));
  // The same grab again: the first may have to build the image, the second has to get the same
  // picture from the one already there.
  EXPECT_EQ(w->PnlBusy->grab().toImage(), plainLike(u"正在取得数据。。。。。。"_s));
  // An image kept from the old text would show up here.
  w->PnlBusy->setText(u"别的文字"_s);
  EXPECT_EQ(w->PnlBusy->grab().toImage(), plainLike(u"别的文字"_s));
}

TEST_F(Reports, DetailReports) {
  {
    auto w = Open<TFrmXiaoSouMinXiBaoBiao>();
    ASSERT_TRUE(w->ShengChengBaoBiao());  // February
    EXPECT_EQ(w->DbGrd1->RowCount(), 4);
    // Over the three months the sales are 50 + 120 - 10 + 20 + 24 = 204. Without S1 of January and
    // S7 of March, 204 - 50 - 24 = 130 is left for February.
    EXPECT_EQ(Sum(w->DbGrd1, u"sl"_s), D("25"));
    EXPECT_EQ(Sum(w->DbGrd1, u"je"_s), D("130"));
    EXPECT_EQ(Footer(w->DbGrd1, u"je"_s), u"130.00"_s);
    Range(w->PnlRiQi, QDate(2024, 1, 1), QDate(2024, 3, 31));
    // Each case ticks the name or the model and gives both relations and texts. The first two
    // cases complement each other: quantities 32 + 7 = 39 and amounts 164 + 40 = 204, the whole of
    // the three months. The last one, unequal to M3, finds the D5 row but not G2, because in SQL a
    // comparison with a null model is not true.
    const struct {
      bool name, model;
      const char16_t *nameRel, *nameText, *modelRel, *modelText;
      const char *sl, *je;
      int rows;
    } cases[] = {
        {true, false, u"等于", u"螺丝", u"等于", u"", "32", "164", 4},
        {true, false, u"不包含", u"丝", u"等于", u"", "7", "40", 2},  // G2 and G3 rows
        {false, true, u"等于", u"", u"包含", u"D", "2", "20", 1},
        // An empty model compares with '' and finds nothing: G2 has no model at all.
        {false, true, u"等于", u"", u"等于", u"", "0", "0", 0},
        {false, true, u"等于", u"", u"不等于", u"M3", "2", "20", 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.nameText).toStdString() << "/"
                                      << QString::fromUtf16(c.modelText).toStdString());
      TSangPinPanel* g = w->pnlSangPinZiLiao;
      g->ChkSangPinZiLiao->setChecked(true);
      // Both boxes are set in each round, since the panel keeps its state from the case before.
      g->ChkPinMin->setChecked(c.name);
      g->ChkXinHao->setChecked(c.model);
      g->CbbSangPinMinGx->setCurrentText(QString::fromUtf16(c.nameRel));
      Type(g->EdtSangPinMin, QString::fromUtf16(c.nameText));
      g->CbbSangPinXinHaoGx->setCurrentText(QString::fromUtf16(c.modelRel));
      Type(g->EdtSangPinXinHao, QString::fromUtf16(c.modelText));
      ASSERT_TRUE(w->ShengChengBaoBiao());
      EXPECT_EQ(w->DbGrd1->RowCount(), c.rows);
      EXPECT_EQ(Sum(w->DbGrd1, u"sl"_s), D(c.sl));
      EXPECT_EQ(Sum(w->DbGrd1, u"je"_s), D(c.je));
    }
    // The model box stays ticked from the last case. Clearing the panel's main box has to disable
    // it, or the 184 below would shrink to the rows whose model differs from M3.
    w->pnlSangPinZiLiao->ChkSangPinZiLiao->setChecked(false);
    w->PnlJinSouRen->Chk->setChecked(true);
    Type(w->PnlJinSouRen->EdtMin, u"张三"_s);
    ASSERT_TRUE(w->ShengChengBaoBiao());
    // The 204 of the three months less the 20 sold by the other handler.
    EXPECT_EQ(Sum(w->DbGrd1, u"je"_s), D("184"));
    EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"JinSouRen"_s).AsString(), u"张三"_s);
    EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"PinMin"_s).AsString(), u"不限"_s);
  }
  {
    auto w = Open<TFrmCaiGouMinXiBaoBiao>();
    ASSERT_TRUE(w->ShengChengBaoBiao());
    EXPECT_EQ(Sum(w->DbGrd1, u"sl"_s), D("40"));
    EXPECT_EQ(Sum(w->DbGrd1, u"je"_s), D("55"));
    Range(w->PnlRiQi, QDate(2024, 1, 1), QDate(2024, 3, 31));
    w->PnlWangLaiDanWei->Chk->setChecked(true);
    w->PnlWangLaiDanWei->RBtnFenLei->setChecked(true);
    w->PnlWangLaiDanWei->SetFenLei(u"K2"_s, u"(所有)\\华东\\上海"_s, u"'K2'"_s);
    ASSERT_TRUE(w->ShengChengBaoBiao());
    EXPECT_EQ(Sum(w->DbGrd1, u"je"_s), D("75"));
  }
  {
    auto w = Open<TFrmSouKuanDanJuBaoBiao>();
    // A receipt lists no goods, so the goods panel is hidden here, and the SQL must not mention
    // spmc either, as tested at the end of this block.
    EXPECT_TRUE(w->pnlSangPinZiLiao->isHidden());
    Range(w->PnlRiQi, QDate(2024, 2, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(w->ShengChengBaoBiao());
    EXPECT_EQ(w->DbGrd1->RowCount(), 4);  // R5 is not audited
    EXPECT_EQ(Sum(w->DbGrd1, u"ssje"_s), D("128"));
    EXPECT_EQ(Sum(w->DbGrd1, u"dzje"_s), D("130"));
    // The three sums belong together: ssje 128 plus jmje 2 gives dzje 130.
    EXPECT_EQ(Sum(w->DbGrd1, u"jmje"_s), D("2"));
    EXPECT_FALSE(w->LastSqls().value(0).contains(u"spmc"_s));
  }
  {
    auto w = Open<TFrmFuKuanDanJuBaoBiao>();
    Range(w->PnlRiQi, QDate(2024, 1, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(w->ShengChengBaoBiao());
    EXPECT_EQ(Sum(w->DbGrd1, u"sfje"_s), D("250"));
    EXPECT_EQ(Sum(w->DbGrd1, u"dzje"_s), D("250"));
  }
}

TEST_F(Reports, BalanceAtMonthEndLaterAndPastDates) {
  auto w = Open<TFrmYinSouYinFuTonJiBaoBiao>();
  EXPECT_EQ(w->DtpZr->date(), QDate(2024, 3, 15));
  EXPECT_TRUE(w->BtnPaiXu->isVisibleTo(w.get()));
  // Finds a partner by name, as the row order is not part of this test. An unknown name yields the
  // pair -1, -1, which equals none of the expected pairs and so fails the comparison.
  auto byName = [&](const QString& name) {
    for (int r = 0; r < w->DbGrd1->RowCount(); ++r)
      if (w->DbGrd1->CellText(r, w->DbGrd1->IndexOfField(u"wldw"_s)) == name)
        return std::pair{Val(w->DbGrd1, r, u"ysye"_s), Val(w->DbGrd1, r, u"yfye"_s)};
    return std::pair{D("-1"), D("-1")};
  };
  // p1 is 甲公司 and p2 is 乙'店, each with its ysye and its yfye at the cut-off date. A balance may be
  // negative, as the -20 shows.
  const struct {
    QDate cutOff;
    const char *p1ys, *p1yf, *p2ys, *p2yf;
  } cases[] = {
      {QDate(2024, 1, 31), "50", "200", "0", "0"},
      // Settlements dated after the cut-off (R3 refund, R4, F2) do not count yet.
      {QDate(2024, 2, 29), "50", "-20", "50", "90"},
      {QDate(2024, 4, 30), "60", "130", "44", "40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cutOff.toString(Qt::ISODate).toStdString());
    w->DtpZr->setDate(c.cutOff);
    ASSERT_TRUE(w->ShengChengBaoBiao());
    // Three rows at each date: 丙公司 is listed although both its balances are 0.
    EXPECT_EQ(w->DbGrd1->RowCount(), 3);
    EXPECT_EQ(byName(u"甲公司"_s), std::pair(D(c.p1ys), D(c.p1yf)));
    EXPECT_EQ(byName(u"乙'店"_s), std::pair(D(c.p2ys), D(c.p2yf)));
    EXPECT_EQ(byName(u"丙公司"_s), std::pair(D("0"), D("0")));
  }
  // At a later date the report equals the running balances of the partners.
  EXPECT_EQ(Dec(u"select ysye from wldwzl where id = 'P1'"_s), D("60"));
  EXPECT_EQ(Dec(u"select yfye from wldwzl where id = 'P2'"_s), D("40"));
  // 60 + 44, the same 104 that the receivable statement leaves open at the end of March.
  EXPECT_EQ(Sum(w->DbGrd1, u"ysye"_s), D("104"));
  EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"Jzrq"_s).AsDate(), QDate(2024, 4, 30));
  w->ChkYinSou->setChecked(true);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // Ticking this box removes 丙公司 and keeps the two partners that have a ysye, 60 and 44.
  EXPECT_EQ(w->DbGrd1->RowCount(), 2);
}

TEST_F(Reports, GoodsInOut) {
  auto w = Open<TFrmSangPinCuRuKuTonJi>();
  ASSERT_TRUE(w->ShengChengBaoBiao());  // February
  ASSERT_EQ(w->DbGrd1->RowCount(), 12);
  EXPECT_EQ(w->DbGrd1->CellText(0, w->DbGrd1->IndexOfField(u"djlx2"_s)), u"期前余数"_s);
  EXPECT_EQ(Val(w->DbGrd1, 0, u"bds"_s), D("90"));
  // The opening 90 is a row of the grid and so is part of the sum: the movements of the month add
  // up to 17.
  EXPECT_EQ(Sum(w->DbGrd1, u"bds"_s), D("107"));
  // Sorted by date: the assembly of the 29th comes last.
  EXPECT_EQ(w->DbGrd1->CellText(11, w->DbGrd1->IndexOfField(u"djlx2"_s)), u"商品拆装单"_s);
  // The click reverses the date order, which brings the last row up to index 1. The opening row
  // takes no part in the sorting and stays at index 0.
  w->TitleClick(u"YWRQ"_s);
  EXPECT_EQ(w->DbGrd1->CellText(0, w->DbGrd1->IndexOfField(u"djlx2"_s)), u"期前余数"_s);
  EXPECT_EQ(w->DbGrd1->CellText(1, w->DbGrd1->IndexOfField(u"djlx2"_s)), u"商品拆装单"_s);

  // The opening stays 90 whichever document types are ticked, and the row count and sum include
  // it. Sales and returns give 90 - 25 = 65, where 25 is February's quantity in the sales detail
  // report. The last case ticks every type for 螺丝 alone and ends at 53, the closing stock the
  // stock balance test expects for it.
  const struct {
    std::vector<QCheckBox*> on;
    const char16_t* goods;
    int rows;
    const char *opening, *sum;
  } cases[] = {
      {{w->ChkXsd, w->ChkXtd}, u"", 5, "90", "65"},
      {{w->ChkCkPdd}, u"", 2, "90", "88"},
      {{w->ChkSpCzd, w->ChkSpRkd}, u"", 4, "90", "97"},
      {{w->ChkXsd, w->ChkXtd, w->ChkCgd, w->ChkCtd, w->ChkSpRkd, w->ChkSpCkd, w->ChkCkPdd, w->ChkSpCzd},
       u"螺丝",
       7,
       "90",
       "53"},
  };
  QList<QCheckBox*> all{w->ChkXsd, w->ChkXtd, w->ChkCgd, w->ChkCtd, w->ChkSpRkd, w->ChkSpCkd, w->ChkCkPdd, w->ChkSpCzd};
  for (const auto& c : cases) {
    // Sets each box both ways, so that no type stays ticked from the previous case.
    for (QCheckBox* b : all) b->setChecked(std::find(c.on.begin(), c.on.end(), b) != c.on.end());
    const QString goods = QString::fromUtf16(c.goods);
    w->pnlSangPinZiLiao->ChkSangPinZiLiao->setChecked(!goods.isEmpty());
    w->pnlSangPinZiLiao->ChkPinMin->setChecked(!goods.isEmpty());
    Type(w->pnlSangPinZiLiao->EdtSangPinMin, goods);
    ASSERT_TRUE(w->ShengChengBaoBiao());
    EXPECT_EQ(w->DbGrd1->RowCount(), c.rows);
    EXPECT_EQ(Val(w->DbGrd1, 0, u"bds"_s), D(c.opening));
    EXPECT_EQ(Sum(w->DbGrd1, u"bds"_s), D(c.sum));
  }
  // With no type ticked there is nothing to query, and the report refuses instead of showing an
  // empty grid.
  for (QCheckBox* b : all) b->setChecked(false);
  ui.Clear();
  EXPECT_FALSE(w->ShengChengBaoBiao());
  EXPECT_EQ(ui.LastText(), u"至少包含一种单据类型"_s);
}

TEST_F(Reports, OperatingProfit) {
  auto w = Open<TFrmYinYeLiLunTonJi>();
  // Pairs the figures of a case with the ten fixed row captions by position, so a case gives its
  // figures from top to bottom and no more than ten. The leading blanks belong to the captions and
  // are compared too.
  const auto rows = [](std::vector<const char*> v) {
    static const char16_t* const names[] = {u"销售收入",   u"  销售成本", u"  销售毛利", u"销售退货", u"  销退成本",
                                            u"  毛利减少", u"主营利润",   u"其他收入",   u"其他支出", u"营业利润"};
    std::vector<Expect> e;
    for (size_t i = 0; i < v.size(); ++i) e.push_back({QString::fromUtf16(names[i]), {v[i]}});
    return e;
  };
  // The filters treat the other income and expense differently in this data: for partner 乙'店 the
  // 30 and 15 stay, giving 12.5 + 30 - 15 = 27.5, while for handler 张三 both are 0 and the result
  // is the 66 of the goods alone.
  const struct {
    QDate q, z;
    const char16_t *dw, *jsr;
    // Traced for the first case: 140 - 55.5 = 84.5 on sales, 10 - 4 = 6 lost on returns, 84.5 - 6
    // = 78.5, then + 30 - 15 = 93.5. The cost of 55.5 is the 48 of 张三 plus the 7.5 of 乙'店. In
    // March the unit cost is rounded to four places before it is multiplied: 4 x 2.3333 = 9.3332,
    // not 9.3333.
    std::vector<const char*> figures;
  } cases[] = {
      // February: G1 costed at 2 (C1), G2 at 1.5 (C2), G3 never purchased at its preset price 4.
      {QDate(2024, 2, 1),
       QDate(2024, 2, 29),
       u"",
       u"",
       {"140", "55.5", "84.5", "10", "4", "6", "78.5", "30", "15", "93.5"}},
      {QDate(2024, 2, 1),
       QDate(2024, 2, 29),
       u"乙'店",
       u"",
       {"20", "7.5", "12.5", "0", "0", "0", "12.5", "30", "15", "27.5"}},
      {QDate(2024, 2, 1), QDate(2024, 2, 29), u"", u"张三", {"120", "48", "72", "10", "4", "6", "66", "0", "0", "66"}},
      // March: G1 at (200 + 150) / 150 = 2.3333 as of the 31st.
      {QDate(2024, 3, 1),
       QDate(2024, 3, 31),
       u"",
       u"",
       {"24", "9.3332", "14.6668", "0", "0", "0", "14.6668", "0", "0", "14.6668"}},
      {QDate(2023, 12, 1), QDate(2023, 12, 31), u"", u"", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q.toString(Qt::ISODate).toStdString());
    Range(w->PnlRiQi, c.q, c.z);
    const QString dw = QString::fromUtf16(c.dw), jsr = QString::fromUtf16(c.jsr);
    w->ChkWangLaiDanWei->setChecked(!dw.isEmpty());
    Type(w->EdtWangLaiDanWei, dw);
    w->ChkJinSouRen->setChecked(!jsr.isEmpty());
    Type(w->EdtJinSouRen, jsr);
    ASSERT_TRUE(w->ShengChengBaoBiao()) << ui.LastText().toStdString() << Log().toStdString();
    // December 2023 has no documents, yet the ten rows must appear with zeros.
    CheckRows(w->DbGrd1, u"szlx"_s, {u"szje"_s}, rows(c.figures));
    EXPECT_EQ(w->CdsTonJiTiaoJian->FieldByName(u"ZhiRi"_s).AsDate(), c.z);
  }
  // The last case leaves the partner box cleared, so the edit has to be disabled at this point.
  EXPECT_FALSE(w->EdtWangLaiDanWei->isEnabled() && !w->ChkWangLaiDanWei->isChecked());
}

TEST_F(Reports, StockBalance) {
  auto w = Open<TFrmSangPinJinCunBaoBiao>();
  // In the order of these fields each row satisfies first + second - third = fourth, for example
  // 90 + 2 - 39 = 53.
  const QStringList am{u"qcs"_s, u"rks"_s, u"cks"_s, u"jcs"_s};
  // Looks rows up by goods name, so their order does not matter here. The map is taken by value
  // because operator[] needs a non-const map.
  auto check = [&](std::map<QString, std::vector<const char*>> expect) {
    ASSERT_EQ(w->DbGrd1->RowCount(), static_cast<int>(expect.size()));
    for (int r = 0; r < w->DbGrd1->RowCount(); ++r) {
      const QString name = w->DbGrd1->CellText(r, w->DbGrd1->IndexOfField(u"spmc"_s));
      // Must come before expect[name]: for an unknown name operator[] would insert an empty
      // vector, and indexing that reads out of bounds.
      ASSERT_TRUE(expect.count(name)) << name.toStdString();
      for (int i = 0; i < am.size(); ++i)
        EXPECT_EQ(Val(w->DbGrd1, r, am[i]), D(expect[name][i])) << name.toStdString() << " " << am[i].toStdString();
    }
  };
  ASSERT_TRUE(w->ShengChengBaoBiao());  // February; spzl.qcs (7 for G1) is not part of it
  // Stock may fall below zero: 垫片 has 0 + 1 - 2 = -1.
  check(
      {{u"螺丝"_s, {"90", "2", "39", "53"}}, {u"螺母"_s, {"0", "60", "5", "55"}}, {u"垫片"_s, {"0", "1", "2", "-1"}}});
  // A single day: the ledger rows of that day count in, not before.
  Range(w->PnlRiQi, QDate(2024, 2, 29), QDate(2024, 2, 29));
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // The closing figures equal those of the whole month, because the opening now carries the
  // movements of the 28 days before: 57 - 4 = 53 for 螺丝 and -2 + 1 = -1 for 垫片.
  check(
      {{u"螺丝"_s, {"57", "0", "4", "53"}}, {u"螺母"_s, {"55", "0", "0", "55"}}, {u"垫片"_s, {"-2", "1", "0", "-1"}}});
  Range(w->PnlRiQi, QDate(2024, 2, 1), QDate(2024, 2, 1));
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // Goods without stock or movement are still listed with zeros.
  check({{u"螺丝"_s, {"90", "0", "0", "90"}}, {u"螺母"_s, {"0", "0", "0", "0"}}, {u"垫片"_s, {"0", "0", "0", "0"}}});
  // Only the model: the condition starts with " where ".
  TSangPinPanel* g = w->pnlSangPinZiLiao;
  g->ChkSangPinZiLiao->setChecked(true);
  g->ChkXinHao->setChecked(true);
  Type(g->EdtSangPinXinHao, u"M3"_s);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // The fragment is compared literally, including the two blanks after "where".
  EXPECT_TRUE(w->LastSqls().value(0).contains(u") where  xhgg ='M3'"_s));
  check({{u"螺丝"_s, {"90", "0", "0", "90"}}});
  g->ChkPinMin->setChecked(true);
  g->CbbSangPinMinGx->setCurrentText(u"包含"_s);
  Type(g->EdtSangPinMin, u"螺"_s);
  // With the model condition off, the name alone decides: 螺丝 and 螺母 contain 螺, 垫片 does not.
  g->ChkXinHao->setChecked(false);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  EXPECT_EQ(w->DbGrd1->RowCount(), 2);
  // Title clicks toggle the sort and read again.
  w->TitleClick(u"SPMC"_s);
  EXPECT_TRUE(w->LastSqls().value(0).endsWith(u"order by SPMC asc"_s, Qt::CaseInsensitive));
}

TEST_F(Reports, ExportPrintAndViewWithoutAndWithRows) {
  auto w = Open<TFrmYinSouJieSuanDuiZang>();
  // Runs the three commands before the first report is produced, when the grid has no rows; each
  // must answer with the notice.
  for (auto cmd : {&TFrmTonJiBase::SaveExcel, &TFrmTonJiBase::DaYinBaoBiao, &TFrmTonJiBase::ChaKanDanJu}) {
    ui.Clear();
    (w.get()->*cmd)();
    EXPECT_EQ(ui.LastText(), u"当前没有可供操作的记录！"_s);
  }
  ASSERT_TRUE(w->ShengChengBaoBiao());
  // A file that cannot be written says so, with the reason.
  ui.Clear();
  // Answers for the file dialog are queued in advance, because the dialog is asked for inside
  // SaveExcel.
  ui.fileAnswers.push_back(root.File(u"no/such/folder/out"_s));
  w->SaveExcel();
  EXPECT_TRUE(ui.LastText().startsWith(u"保存Excel文件失败！"_s)) << ui.LastText().toStdString();
  const QString file = root.File(u"out.xls"_s);
  // The name is given without an extension, and the file expected on disk is out.xls.
  ui.fileAnswers.push_back(root.File(u"out"_s));
  w->SaveExcel();
  EXPECT_TRUE(QFile::exists(file));
  // Overwriting asks; No keeps the file.
  QFile::resize(file, 3);
  // Cutting the file to 3 bytes marks it: if "No" were ignored, a full export would replace it and
  // the size would change.
  ui.fileAnswers.push_back(file);
  ui.yesNoAnswers.push_back(kIdNo);
  w->SaveExcel();
  EXPECT_EQ(QFileInfo(file).size(), 3);

  // "查看单据" opens the entry window of the row's type in view mode with the row's key, and keeps
  // its start mode setting.
  struct Seen {
    TFormArgs args;
    bool shown = false;
  };
  // Shared, since the factory and the modal runner each keep a copy. Both may outlive this
  // function's locals if an ASSERT ends the test early.
  auto seen = std::make_shared<Seen>();
  FormRegistry::Register(u"TFrmXiaoSouDanXinXi"_s, [seen](const TFormArgs& a) -> QWidget* {
    seen->args = a;
    return new TFrmBase(a.Owner);
  });
  // Notes the call and returns at once, so the entry window never waits for an operator.
  SetModalRunner([seen](QDialog*) {
    seen->shown = true;
    return 0;
  });
  // Stores "not modal" as the operator's choice. Viewing still has to open the window modally, and
  // the stored value must read false afterwards; the default of true in that read makes a missing
  // entry fail as well.
  IniWriteBool(u"IsShowModal"_s, u"XsdXxSname"_s, false, ZtInfo.IniFile);
  w->DbGrd1->SetCurrentRow(0);  // S2
  w->ChaKanDanJu();
  EXPECT_TRUE(seen->shown);
  EXPECT_EQ(seen->args.DanJuXianShiFangShi, 1);
  EXPECT_EQ(seen->args.fLSH, lsh[u"S2"_s]);
  EXPECT_TRUE(seen->args.fIsShowModal);
  EXPECT_FALSE(IniReadBool(u"IsShowModal"_s, u"XsdXxSname"_s, ZtInfo.IniFile, true));
  // The opening row has no document: nothing opens, without a message.
  seen->shown = false;
  w->ChkBuHanQiCu->setChecked(false);
  ASSERT_TRUE(w->ShengChengBaoBiao());
  w->DbGrd1->SetCurrentRow(0);
  ui.Clear();
  w->ChaKanDanJu();
  // seen->shown was reset above, so a true here could come only from this call.
  EXPECT_FALSE(seen->shown);
  EXPECT_TRUE(ui.shown.empty());
  FormRegistry::Unregister(u"TFrmXiaoSouDanXinXi"_s);
}

TEST_F(Reports, LayoutFileAndFooterAfterColumnChanges) {
  {
    auto w = Open<TFrmXiaoSouMinXiBaoBiao>();
    ASSERT_TRUE(w->ShengChengBaoBiao());
    EXPECT_EQ(Footer(w->DbGrd1, u"djbh"_s), u"合计"_s);
    // The operator hides the number column: "合计" moves to the next visible non-amount column.
    w->DbGrd1->SetColumnVisible(w->DbGrd1->IndexOfField(u"djbh"_s), false);
    w->DbGrd1->SetColumnWidth(w->DbGrd1->IndexOfField(u"spmc"_s), 201);
    // Produced again because the place of the "合计" label follows the columns visible at that time.
    w->ShengChengBaoBiao();
    EXPECT_EQ(Footer(w->DbGrd1, u"ywrq"_s), u"合计"_s);
    // Closed explicitly, since destroying a widget sends no close event and the layout file is
    // expected after this.
    w->close();
  }
  EXPECT_TRUE(QFile::exists(ZtInfo.Path + u"XsMxDzSName_db1.db"_s));
  // A second window has to pick up the width of 201 from the file the first one left.
  auto w = Open<TFrmXiaoSouMinXiBaoBiao>();
  EXPECT_EQ(w->DbGrd1->ColumnWidth(w->DbGrd1->IndexOfField(u"spmc"_s)), 201);
}

TEST_F(Reports, PickButtonsFillThePanels) {
  auto w = Open<TFrmXiaoSouMinXiBaoBiao>();
  TRenYuanPanel* dw = w->PnlWangLaiDanWei;
  dw->Chk->setChecked(true);
  // The partner list in pick mode: the chosen record's name goes into the edit.
  AnswerModals([](QDialog* d) {
    auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(d);
    ASSERT_TRUE(list);
    // The button for choosing a record has to be visible when the list is opened from a filter
    // panel.
    EXPECT_TRUE(list->btnSelect->isVisible());
    ASSERT_TRUE(list->Cds1->Locate(u"id"_s, u"P2"_s));
    list->SelectRecord();
  });
  Click(dw->BtnMin);
  EXPECT_EQ(dw->EdtMin->text(), u"乙'店"_s);

  // The category picker: the root is refused with a notice; a category keeps its path and keys.
  dw->RBtnFenLei->setChecked(true);
  AnswerModals([](QDialog* d) {
    auto* p = qobject_cast<TfrmFenLeiXuanZe*>(d);
    ASSERT_TRUE(p);
    p->TreeView1->setCurrentItem(p->RootNode());
    p->SelectCurrent();
  });
  ui.Clear();
  Click(dw->BtnFenLei);
  EXPECT_TRUE(ui.LastText().startsWith(u"所选择分类为：(所有)"_s));
  // The refused root must leave no key behind, or the report would filter by it.
  EXPECT_TRUE(dw->FenLeiKey().isEmpty());
  AnswerModals([](QDialog* d) {
    auto* p = qobject_cast<TfrmFenLeiXuanZe*>(d);
    ASSERT_TRUE(p);
    p->TreeView1->setCurrentItem(FindTreeNode(p->TreeView1, u"K1"_s));
    p->SelectCurrent();
  });
  Click(dw->BtnFenLei);
  EXPECT_EQ(dw->FenLeiKey(), u"K1"_s);
  // Choosing K1 also collects its sub-category K2, quoted for use in SQL, while FenLeiKey is the
  // bare key of the chosen node.
  EXPECT_TRUE(dw->FenLeiKeys().contains(u"'K2'"_s));
  EXPECT_TRUE(dw->EdtFenLei->text().endsWith(u"华东"_s));

  // The goods list fills name and model.
  TSangPinPanel* g = w->pnlSangPinZiLiao;
  g->ChkSangPinZiLiao->setChecked(true);
  AnswerModals([](QDialog* d) {
    auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(d);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->Cds1->Locate(u"id"_s, u"G3"_s));
    list->SelectRecord();
  });
  Click(g->BtnSangPin);
  EXPECT_EQ(g->EdtSangPinMin->text(), u"垫片"_s);
  // One choice fills both edits from the same record, G3.
  EXPECT_EQ(g->EdtSangPinXinHao->text(), u"D5"_s);
}

TEST_F(Reports, PrintRunsTheTemplateChooserOfTheReportsType) {
  RegisterPrintForms();
  auto w = Open<TFrmYinSouJieSuanDuiZang>();
  ASSERT_TRUE(w->ShengChengBaoBiao());
  QStringList chooserTypes;
  // Takes the chooser's place without running it, and notes the template type it was given.
  SetModalRunner([&](QDialog* d) {
    if (auto* c = qobject_cast<TfrmDanJuMuBanXuanZe*>(d)) chooserTypes << c->MuBanLeiXin;
    return 0;  // cancelled: nothing is printed
  });
  w->DaYinBaoBiao();
  // Comparing the whole list also proves that the chooser was opened exactly once.
  EXPECT_EQ(chooserTypes, QStringList{u"YsJsdzMb"_s});
}

// "打印报表" on the default template: the printed summary row holds exactly the figures of the
// window's footer, in its order; a report whose window has no footer sums prints no summary row.
TEST_F(Reports, PrintedTotalsAreTheWindowsFooterSums) {
  ASSERT_TRUE(dm->ConToDyMbDb());
  RegisterPrintForms();
  // Substitute printers keep the test independent of those installed. They are declared before the
  // guard, so the guard is destroyed first and never refers to a dead object.
  TRptRecordedPrinters printers;
  printers.printers = {u"打印机甲"_s};
  TScopedRptPrinterSystem guard(&printers);
  auto check = [&](TFrmTonJiBase& w, bool hasFooter) {
    SCOPED_TRACE(w.metaObject()->className());
    Click(w.findChild<QPushButton*>(u"BtnShengCheng"_s));
    ASSERT_GT(w.DbGrd1->RowCount(), 0);
    QStringList footer;
    // Goes through the columns as displayed, since the printed row has to follow the order on
    // screen and not the column index. Hidden columns, empty footers and the label are skipped,
    // and thousands separators are removed so the text can be parsed.
    for (int c : w.DbGrd1->DisplayOrder()) {
      const QString t = w.DbGrd1->FooterText(c);
      if (w.DbGrd1->ColumnVisible(c) && !t.isEmpty() && t != u"合计") footer << QString(t).remove(u',');
    }
    QStringList printed;
    bool summary = false, previewed = false;
    // Called first for the template chooser and then, from the click on its preview button, for
    // the print preview, so it runs nested within itself. The chooser is not executed here, which
    // is why LoadOnce is called by hand before the click.
    SetModalRunner([&](QDialog* d) {
      if (auto* c = qobject_cast<TfrmDanJuMuBanXuanZe*>(d)) {
        c->LoadOnce();
        Click(c->findChild<QPushButton*>(u"BtnYuLan"_s));
        return c->result();
      }
      if (auto* p = dynamic_cast<TFrmBaoBiaoDaYinBase*>(d)) {
        p->show();
        previewed = true;
        for (const TRptDocPage& page : p->Engine().Document().pages)
          for (const TRptPrimitive& prim : page.primitives) {
            if (prim.bandType != TRptBandType::Summary) continue;
            // Set by the mere presence of a summary item, even an empty one, so a report without
            // footer sums must print no such band at all.
            summary = true;
            if (!prim.PrintedText().isEmpty() && prim.PrintedText() != u"合计") printed << prim.PrintedText();
          }
      }
      d->reject();
      return 0;
    });
    Click(w.findChild<QPushButton*>(u"BtnPrint"_s));
    // The runner refers to locals of this lambda, so it is removed before they go out of scope,
    // and ahead of the ASSERTs that may return early.
    SetModalRunner({});
    ASSERT_TRUE(previewed);
    EXPECT_EQ(!footer.isEmpty(), hasFooter);
    EXPECT_EQ(summary, hasFooter);
    // Fatal, because the loop below indexes both lists in step.
    ASSERT_EQ(printed.size(), footer.size()) << printed.join(u" "_s).toStdString();
    // Compared as numbers, so a different count of trailing zeros is no difference.
    for (int i = 0; i < footer.size(); ++i) EXPECT_EQ(Decimal::Parse(printed[i]), Decimal::Parse(footer[i]));
  };
  // The temporary window lives until the end of the full statement, which covers the whole of
  // check.
  check(*Open<TFrmYinSouJieSuanDuiZang>(), true);
  check(*Open<TFrmYinFuJieSuanDuiZang>(), true);
  check(*Open<TFrmXiaoSouMinXiBaoBiao>(), true);
  check(*Open<TFrmCaiGouMinXiBaoBiao>(), true);
  check(*Open<TFrmSouKuanDanJuBaoBiao>(), true);
  check(*Open<TFrmFuKuanDanJuBaoBiao>(), true);
  check(*Open<TFrmYinSouYinFuTonJiBaoBiao>(), true);
  check(*Open<TFrmSangPinCuRuKuTonJi>(), true);
  // These last two windows show no footer sums, so both lists must stay empty and no summary may
  // be printed.
  check(*Open<TFrmYinYeLiLunTonJi>(), false);
  check(*Open<TFrmSangPinJinCunBaoBiao>(), false);
}
