// The money and goods statistics windows on one account set with documents over three months, saved
// and audited through the data module. Figures worked out by hand:
//
//  sales (xsd)     date        partner       handler  amount  lines (goods qty x price)   audited
//  S1  4           2024-01-10  P1 甲公司      1        100     G1 3x20, G2 2x20           yes
//  S2  4           2024-01-10  P3 甲公司      E2       50      G1 1x50                    yes
//  SR1 6 (income)  2024-02-01  P2 乙公司      1        40      -                          yes
//  S3  4           2024-03-05  P4 abc公司     1        30      G2 3x10                    yes
//  S5  4           2024-03-20  P1             1        30      G1 2x15                    yes
//  T1  5 (return)  2024-03-20  P1             1        30      G1 2x15                    yes
//  S4  4           2024-03-05  P1             1        1000    G1 10x100                  no
//  purchases (cgd)
//  C1  1           2024-02-15  P2             1        50      G1 5x10                    yes
//  CT1 2 (return)  2024-02-15  P2             1        60      G1 5x12                    yes
//  ZC1 3 (expense) 2024-03-01  P1             1        7       -                          yes
//  C2  1           2024-03-01  P1             1        999     G1 1x999                   no
//  receipts (skd): SK1 2024-01-20 P1 handler 1 received 75 settled 80 (S1); SK2 2024-03-06 P4 handler E2
//  30/30 (S3); SK3 2024-03-06 P1 500/500 (S1) not audited. Payment FK1 2024-02-20 P2 50/50 (C1).
//  Partners P1, P2, P4 are in category C1 (P2 in its child C2), P3 in C3. G2 has no model, G3 no lines.

#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "support/dmfixture.h"
#include "support/operatorinput.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/grid/datagrid.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/masterdataforms.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"
#include "windows/reports/souzhiforms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QtCharts/QLineSeries>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One goods line of a document. The figures stay text so that they go into the statement as
// written and into Decimal without a detour through double.
struct Line {
  const char* spid;
  const char* qty;
  const char* price;
};

QDate Day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Holds the account set described at the top and the one window open at a time. Open replaces
// form, and Range, Rows and ExpectChartMatchesGrid work on whatever form holds, so a pointer from
// an earlier Open is dead once the next one is called.
class SouZhi : public DmFixture {
 protected:
  static void SetUpTestSuite() {
    RegisterMasterDataForms();
    RegisterSouZhiForms();
  }

  void SetUp() override {
    DmFixture::SetUp();
    if (HasFatalFailure()) return;
    Exec(u"insert into wldwfl(lbbh, lbmc, flbh, cc) values ('C1', '客户', null, 1)"_s);
    // C2 hangs under C1 through flbh, which is what the sub-category box is tested on.
    Exec(u"insert into wldwfl(lbbh, lbmc, flbh, cc) values ('C2', '华东', 'C1', 2)"_s);
    Exec(u"insert into wldwfl(lbbh, lbmc, flbh, cc) values ('C3', '其他', null, 1)"_s);
    Exec(u"insert into wldwzl(id, dwmc, lbbh, iskh, isgys) values ('P1', '甲公司', 'C1', 1, 1)"_s);
    Exec(u"insert into wldwzl(id, dwmc, lbbh, iskh, isgys) values ('P2', '乙公司', 'C2', 1, 1)"_s);
    // P3 has the same name as P1 under another id and category, so grouping by name alone would
    // show up as one merged row.
    Exec(u"insert into wldwzl(id, dwmc, lbbh, iskh, isgys) values ('P3', '甲公司', 'C3', 1, 1)"_s);
    Exec(u"insert into wldwzl(id, dwmc, lbbh, iskh, isgys) values ('P4', 'abc公司', 'C1', 1, 1)"_s);
    Exec(u"insert into ygzl(id, ygxm) values ('E2', '张三')"_s);
    Exec(u"insert into spzl(id, spmc, xhgg, kcs) values ('G1', '商品一', 'A1', 100)"_s);
    Exec(u"insert into spzl(id, spmc, kcs) values ('G2', '商品二', 100)"_s);
    Exec(u"insert into spzl(id, spmc, xhgg, kcs) values ('G3', '商品三', 'C3', 100)"_s);

    const QString s1 = Trade(u"xsd"_s, 4, "P1", "1", "2024-1-10", "100", {{"G1", "3", "20"}, {"G2", "2", "20"}});
    Trade(u"xsd"_s, 4, "P3", "E2", "2024-1-10", "50", {{"G1", "1", "50"}});
    Trade(u"xsd"_s, 6, "P2", "1", "2024-2-1", "40", {});
    const QString s3 = Trade(u"xsd"_s, 4, "P4", "1", "2024-3-5", "30", {{"G2", "3", "10"}});
    Trade(u"xsd"_s, 4, "P1", "1", "2024-3-20", "30", {{"G1", "2", "15"}});
    Trade(u"xsd"_s, 5, "P1", "1", "2024-3-20", "30", {{"G1", "2", "15"}});
    // Unaudited and much larger than the audited amounts, so a sum that let it in would be plainly
    // off.
    Trade(u"xsd"_s, 4, "P1", "1", "2024-3-5", "1000", {{"G1", "10", "100"}}, false);
    const QString c1 = Trade(u"cgd"_s, 1, "P2", "1", "2024-2-15", "50", {{"G1", "5", "10"}});
    Trade(u"cgd"_s, 2, "P2", "1", "2024-2-15", "60", {{"G1", "5", "12"}});
    Trade(u"cgd"_s, 3, "P1", "1", "2024-3-1", "7", {});
    Trade(u"cgd"_s, 1, "P1", "1", "2024-3-1", "999", {{"G1", "1", "999"}}, false);
    Settle(u"sk"_s, "P1", "1", "2024-1-20", "75", "80", s1);
    Settle(u"sk"_s, "P4", "E2", "2024-3-6", "30", "30", s3);
    Settle(u"sk"_s, "P1", "1", "2024-3-6", "500", "500", s1, false);
    Settle(u"fk"_s, "P2", "1", "2024-2-20", "50", "50", c1);
  }

  void TearDown() override {
    form.reset();
    SetModalRunner({});
    DmFixture::TearDown();
  }

  // Document numbers of their own: the fixture's documents lie on other days than the clock's.
  QString NextNo() { return QuotedStr(u"NO-"_s + QString::number(++docNo_)); }
  // Raised before use, so numbers start at NO-1. Trade and Settle share it, and no two documents
  // of a test get the same number.
  int docNo_ = 0;

  // Fatal assertions need a void function, so the document number comes back through lsh. The save
  // fills it and the audit reads it. The save is given the view name and the audit the table name.
  void Save(const QString& view, const QStringList& sqls, const QString& table, bool audit, QString& lsh) {
    QString err;
    ASSERT_TRUE(dm->dmDjbcA(sqls, {}, kQxWuXu, Notice(Cmd::RecordAdded), view, err, lsh)) << err.toStdString();
    if (audit) {
      ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, table, Notice(Cmd::RecordModified), 1, {})) << err.toStdString();
    }
    clock.AdvanceMs(10);
  }

  // Builds a header row for the table t + zb and one row for t + cb per line, then saves them as
  // one document. djje is written as given and not added up from the lines; a document without
  // lines, such as the income SR1, is therefore possible.
  QString Trade(const QString& t, int djlx, const char* wldw, const char* jsr, const char* ywrq, const char* djje,
                std::initializer_list<Line> lines, bool audit = true) {
    QStringList sqls{u"insert into "_s + t +
                     u"zb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx) values "
                     "(||L|S|H||, "_s +
                     NextNo() + u", '"_s + QString::fromLatin1(wldw) + u"', '"_s + QString::fromLatin1(jsr) +
                     u"', '1', "_s + QString::fromLatin1(djje) + u", 0, '"_s + QString::fromLatin1(ywrq) + u"', "_s +
                     QString::number(djlx) + u")"_s};
    int xh = 0;
    // The line amount is the Decimal product, for example 3 x 20 = 60 for the first line of S1;
    // the goods statistics add up these line amounts.
    for (const Line& l : lines)
      sqls << u"insert into "_s + t + u"cb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, "_s + QString::number(++xh) +
                  u", '"_s + QString::fromLatin1(l.spid) + u"', "_s + QString::fromLatin1(l.qty) + u", "_s +
                  QString::fromLatin1(l.price) + u", "_s + (D(l.qty) * D(l.price)).ToString() + u")"_s;
    QString lsh;
    Save(t + u"zbst"_s, sqls, t + u"zb"_s, audit, lsh);
    return lsh;
  }

  // Receipts (sk) and payments (fk) differ in table prefix and column names, chosen here by kind.
  // paid goes into the header's ssje or sfje, settled into dzje and into the single line that
  // points to doc. The two may differ: SK1 has 75 and 80, and the 5 between them comes back as
  // jmje1.
  void Settle(const QString& kind, const char* wldw, const char* jsr, const char* ywrq, const char* paid,
              const char* settled, const QString& doc, bool audit = true) {
    const bool sk = kind == u"sk";
    const QStringList sqls{
        u"insert into "_s + kind + u"dzb(lsh, djbh, wldwid, jsrid, lryid, "_s + (sk ? u"ssje"_s : u"sfje"_s) +
            u", dzje, ywrq) values (||L|S|H||, "_s + NextNo() + u", '"_s + QString::fromLatin1(wldw) + u"', '"_s +
            QString::fromLatin1(jsr) + u"', '1', "_s + QString::fromLatin1(paid) + u", "_s +
            QString::fromLatin1(settled) + u", '"_s + QString::fromLatin1(ywrq) + u"')"_s,
        u"insert into "_s + kind + u"dcb(lsh, xh, "_s + (sk ? u"xsdlsh, skje"_s : u"cgdlsh, fkje"_s) +
            u") values (||L|S|H||, 1, "_s + QuotedStr(doc) + u", "_s + QString::fromLatin1(settled) + u")"_s};
    QString lsh;
    Save(kind + u"dzbst"_s, sqls, kind + u"dzb"_s, audit, lsh);
  }

  // Makes the window by its registered class name and prepares it in the order ChuShiZhi, resize,
  // show. form keeps ownership, so the caller must not delete the result. It is null if the window
  // isn't a T, even though form then holds it.
  template <typename T = TFrmSouZhiTonJiBase>
  T* Open(const QString& cls) {
    form.reset();
    TFormArgs args;
    QWidget* w = FormRegistry::Create(cls, args);
    auto* f = dynamic_cast<TFrmSouZhiTonJiBase*>(w);
    EXPECT_NE(f, nullptr) << cls.toStdString();
    if (!f) {
      delete w;
      return nullptr;
    }
    form.reset(f);
    f->ChuShiZhi();
    f->resize(1200, 700);
    f->show();
    return dynamic_cast<T*>(f);
  }

  // Call it after SetPeriod or a click on a period button: choosing a period applies its preset
  // and so replaces both dates.
  void Range(const char* from, const char* to) {
    form->dtpQ->setDate(Day(from));
    form->dtpZ->setDate(Day(to));
  }

  // A click on the indicator of a check box or radio button (a click beyond its text does nothing).
  static void ClickBox(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
  // Uses click rather than setChecked, because setChecked doesn't emit clicked and slots on that
  // signal would stay silent. Does nothing when the state already fits, and click on a disabled
  // box has no effect.
  static void Tick(QAbstractButton* b, bool on) {
    if (b->isChecked() != on) b->click();
  }

  // The grid's rows, label and value fields, as text: dates ISO, NULL as "-".
  QStringList Rows(const QStringList& fields) {
    // Works on the shown grid, so the order of the rows and any sorting are part of what the tests
    // compare. Decimal values come out without padding, 75 and not 75.00, unlike the footer texts.
    QStringList out;
    DataGrid* g = form->DbGrdEh1;
    for (int r = 0; r < g->RowCount(); ++r) {
      QStringList cells;
      for (const QString& f : fields) {
        const QVariant v = g->CellValue(r, g->IndexOfField(f));
        if (!v.isValid()) cells << u"-"_s;
        else if (v.typeId() == QMetaType::QDate) cells << v.toDate().toString(Qt::ISODate);
        else if (v.userType() == qMetaTypeId<Decimal>()) cells << v.value<Decimal>().ToString();
        else cells << v.toString();
      }
      out << cells.join(u' ');
    }
    return out;
  }

  // Point i of every line equals grid row i.
  void ExpectChartMatchesGrid() {
    TSzLineChart* c = form->Chart1;
    DataGrid* g = form->DbGrdEh1;
    ASSERT_EQ(c->PointCount(), g->RowCount());
    for (int l = 0; l < c->Lines().size(); ++l) {
      const int col = g->IndexOfField(c->Lines()[l].Field);
      ASSERT_GE(col, 0);
      // Gathers the points of all segments of one line by their x, which is the grid row. A line
      // is cut where a value is missing, so no single segment need hold every row.
      QMap<int, double> drawn;
      for (QLineSeries* s : c->Segments(l))
        for (const QPointF& p : s->points()) drawn.insert(static_cast<int>(p.x()), p.y());
      for (int r = 0; r < g->RowCount(); ++r) {
        const QVariant v = g->CellValue(r, col);
        if (!v.isValid()) {
          // A NULL must leave a gap and not be drawn as 0.
          EXPECT_FALSE(drawn.contains(r)) << "line " << l << " row " << r;
          EXPECT_FALSE(c->Value(l, r).has_value());
        } else {
          ASSERT_TRUE(drawn.contains(r)) << "line " << l << " row " << r;
          EXPECT_DOUBLE_EQ(drawn.value(r), v.value<Decimal>().ToDouble());
        }
      }
    }
  }

  std::unique_ptr<TFrmSouZhiTonJiBase> form;
};

}  // namespace

TEST_F(SouZhi, AllSixteenRegisteredWithTheirSettings) {
  const QStringList names = SouZhiFormNames();
  ASSERT_EQ(names.size(), 16);
  for (const QString& n : names) {
    SCOPED_TRACE(n.toStdString());
    EXPECT_TRUE(FormRegistry::IsRegistered(n));
    TFrmSouZhiTonJiBase* f = Open(n);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->windowTitle().isEmpty());
    EXPECT_EQ(f->DanJuDaYinClass, n + u"DaYin"_s);
    EXPECT_TRUE(f->sName.endsWith(u"SName"_s));
    EXPECT_GE(f->TonJiQx, 108);
    EXPECT_LE(f->TonJiQx, 113);
    EXPECT_GT(f->DbGrdEh1->ColumnCount(), 1);
    EXPECT_NE(f->findChild<QCheckBox*>(u"ChkWeiLinJiLuXianShi"_s), nullptr);
    EXPECT_EQ(f->findChild<QCheckBox*>(u"ChkWeiLinJiLuXianShi"_s)->text(), u"显示金额为0的记录"_s);
  }
}

TEST_F(SouZhi, ReceiptsByPeriodCountAuditedOnly) {
  auto* f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmSouKuanQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->RBtnAnYue->isChecked());
  EXPECT_EQ(f->Cbb3->currentText(), u"今年"_s);
  EXPECT_EQ(f->pnl4->text(), u"按时间统计收款情况"_s);
  const QStringList fields{u"rq"_s, u"ssje1"_s, u"dzje1"_s, u"jmje1"_s};
  // Each case sets period, range and zero box, and expects rows as rq, ssje1, dzje1, jmje1. For
  // 2024 the two audited receipts give 75 + 30 = 105 and 80 + 30 = 110; the unaudited 500 of SK3
  // would push both up. Without the zero box February has no row, with it the row is 0 0 0.
  const struct {
    TSzPeriod period;
    const char *from, *to;
    bool zeros;
    QStringList rows;
  } cases[] = {
      {TSzPeriod::Month, "2024-01-01", "2024-03-31", false, {u"2024年01月 75 80 5"_s, u"2024年03月 30 30 0"_s}},
      {TSzPeriod::Month,
       "2024-01-01",
       "2024-03-31",
       true,
       {u"2024年01月 75 80 5"_s, u"2024年02月 0 0 0"_s, u"2024年03月 30 30 0"_s}},
      {TSzPeriod::Year, "2023-01-01", "2024-12-31", true, {u"2023年 0 0 0"_s, u"2024年 105 110 5"_s}},
      {TSzPeriod::Day,
       "2024-03-05",
       "2024-03-07",
       true,
       {u"2024-03-05 0 0 0"_s, u"2024-03-06 30 30 0"_s, u"2024-03-07 0 0 0"_s}},
      {TSzPeriod::Day, "2024-01-01", "2024-12-31", false, {u"2024-01-20 75 80 5"_s, u"2024-03-06 30 30 0"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from + std::string(" ") + std::to_string(static_cast<int>(c.period)) + (c.zeros ? " zeros" : ""));
    // Period first, then range, as SetPeriod would put its preset dates over the ones of the case.
    f->SetPeriod(c.period);
    Range(c.from, c.to);
    Tick(f->ChkWeiLinJiLuXianShi, c.zeros);
    f->btn5->click();
    EXPECT_EQ(Rows(fields), c.rows);
    ExpectChartMatchesGrid();
  }
  // Footer sums over what the grid shows.
  EXPECT_EQ(f->DbGrdEh1->FooterText(f->DbGrdEh1->IndexOfField(u"ssje1"_s)), u"105.00"_s);
  // The sums are those of the last case, since each generate replaced the one before. The label
  // column shows the word for total in place of a sum.
  EXPECT_EQ(f->DbGrdEh1->FooterText(f->DbGrdEh1->IndexOfField(u"rq"_s)), u"合计"_s);
  EXPECT_TRUE(ui.shown.empty()) << ui.LastText().toStdString();
}

TEST_F(SouZhi, PaymentsAndPartnerNamesCaseInsensitive) {
  auto* f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmFuKuanQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  f->SetPeriod(TSzPeriod::Month);
  Range("2024-01-01", "2024-03-31");
  f->btn5->click();
  EXPECT_EQ(Rows({u"rq"_s, u"sfje1"_s, u"dzje1"_s}), QStringList{u"2024年02月 50 50"_s});
  // The condition of this window names both flags itself, whereas the goods condition further down
  // has no yx.
  EXPECT_TRUE(f->fSqlTiaoJian.contains(u" and yx = 1 and ysh = 1"_s));

  // A receipt window with a partner name typed in lower case finds "abc公司".
  f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmSouKuanQingKuangTonJiAnShiJian"_s);
  f->SetPeriod(TSzPeriod::Year);
  Range("2024-01-01", "2024-12-31");
  Tick(f->ChkWangLaiDanWei, true);
  // Generating trims and upper-cases the name and writes it back into the box, so the operator
  // sees the text that is searched for.
  f->EdtDanWeiMin->setText(u"  abc公司 "_s);
  f->btn5->click();
  EXPECT_EQ(f->EdtDanWeiMin->text(), u"ABC公司"_s);
  EXPECT_EQ(Rows({u"rq"_s, u"ssje1"_s}), QStringList{u"2024年 30"_s});
  EXPECT_EQ(f->fCaXunTiaoJian, u"“日期范围”在“2024/1/1至2024/12/31” 且 “往来单位”等于“ABC公司”“报表类型：年报表”"_s);
  // The conditions split into fields; the print test further down reads ZonTiaoJian back from
  // them. A part that isn't in use still gets a text: 不限 for a value, 无 for the handler's
  // relation.
  const ClientDataSet& t = *f->CdsTonJiTiaoJian;
  EXPECT_EQ(t.FieldByName(u"QiRi"_s).AsDate(), Day("2024-01-01"));
  EXPECT_EQ(t.FieldByName(u"WangLaiDanWeiMinGx"_s).AsString(), u"等于"_s);
  EXPECT_EQ(t.FieldByName(u"WangLaiDanWeiMin"_s).AsString(), u"ABC公司"_s);
  EXPECT_EQ(t.FieldByName(u"WangLaiDanWeiFenLei"_s).AsString(), u"不限"_s);
  EXPECT_EQ(t.FieldByName(u"JinSouRenMinGx"_s).AsString(), u"无"_s);
  EXPECT_EQ(t.FieldByName(u"JinSouRenMin"_s).AsString(), u"不限"_s);
  EXPECT_EQ(t.FieldByName(u"ZonTiaoJian"_s).AsString(), f->fCaXunTiaoJian);

  // A quote in the name is doubled in the statement and finds nothing.
  f->EdtDanWeiMin->setText(u"x'y"_s);
  f->btn5->click();
  EXPECT_TRUE(f->fSqlTiaoJian.contains(u"upper(wldw) ='X''Y'"_s)) << f->fSqlTiaoJian.toStdString();
  EXPECT_EQ(f->DbGrdEh1->RowCount(), 0);
  EXPECT_EQ(f->Chart1->PointCount(), 0);
}

TEST_F(SouZhi, ByPartnerKeepsPartnersOfOneNameApart) {
  auto* f = Open<TFrmSzJinEAnMingCheng>(u"TFrmSouKuanQingKuangTonJiAnDanWei"_s);
  ASSERT_NE(f, nullptr);
  // The rows are the partners themselves, so the name choice is hidden and the category choice is
  // what remains.
  EXPECT_FALSE(f->RBtnDanWeiMin->isVisibleTo(f));
  Range("2024-01-01", "2024-12-31");
  f->btn5->click();
  // P2 and P3 have no audited receipt and so no row. P1 shows 75 received, 80 settled and the
  // difference 5.
  EXPECT_EQ(Rows({u"dwm"_s, u"ssje1"_s, u"dzje1"_s, u"jmje1"_s}),
            (QStringList{u"abc公司 30 30 0"_s, u"甲公司 75 80 5"_s}));
  // Zero rows: every partner, P1 and P3 apart; the footer counts each sum once.
  Tick(f->ChkWeiLinJiLuXianShi, true);
  // The zero box and the handler condition exclude each other here: ticking the first disables the
  // second. The test by handler checks the mirror image with the partner condition.
  EXPECT_FALSE(f->ChkJinSouRen->isEnabled());
  f->btn5->click();
  EXPECT_EQ(Rows({u"dwm"_s, u"ssje1"_s}), (QStringList{u"abc公司 30"_s, u"乙公司 0"_s, u"甲公司 75"_s, u"甲公司 0"_s}));
  // 30 + 0 + 75 + 0. Joining receipts to partners by name would count the 75 twice, once for each
  // 甲公司.
  EXPECT_EQ(f->DbGrdEh1->ColumnSum(f->DbGrdEh1->IndexOfField(u"ssje1"_s)), D("105"));
  ExpectChartMatchesGrid();
  EXPECT_EQ(f->Chart1->Labels(), (QStringList{u"abc公司"_s, u"乙公司"_s, u"甲公司"_s, u"甲公司"_s}));

  // Category C1 with its sub-categories: P1, P2 (in C2) and P4; P3 is in C3.
  Tick(f->ChkWangLaiDanWei, true);
  EXPECT_TRUE(f->RBtnDanWeiFenLei->isChecked());
  // Plays the operator in the category picker: loads the tree, selects C1 and accepts with 1.
  // Another dialog or a missing node answers 0, and the checks after the click then fail.
  SetModalRunner([](QDialog* d) {
    auto* picker = qobject_cast<TfrmFenLeiXuanZe*>(d);
    if (!picker) return 0;
    picker->LoadTree();
    QTreeWidgetItem* node = FindTreeNode(picker->TreeView1, u"C1"_s);
    if (!node) return 0;
    picker->TreeView1->setCurrentItem(node);
    picker->SelectCurrent();
    return 1;
  });
  f->btnDanWeiFenLei->click();
  EXPECT_EQ(f->EdtDanWeiLbbh->text(), u"C1"_s);
  EXPECT_TRUE(f->ChkDanWeiHanZiLei->isChecked());
  f->btn5->click();
  // The zero rows obey the category too: P2 appears with 0 through C2, while P3 stays out.
  EXPECT_EQ(Rows({u"dwm"_s, u"ssje1"_s}), (QStringList{u"abc公司 30"_s, u"乙公司 0"_s, u"甲公司 75"_s}));
  // Without sub-categories P2 drops out.
  Tick(f->ChkDanWeiHanZiLei, false);
  f->btn5->click();
  EXPECT_EQ(Rows({u"dwm"_s, u"ssje1"_s}), (QStringList{u"abc公司 30"_s, u"甲公司 75"_s}));
}

TEST_F(SouZhi, ByHandlerAndTheExcludedZeroBox) {
  auto* f = Open<TFrmSzJinEAnMingCheng>(u"TFrmSouKuanQingKuangTonJiAnJinSouRen"_s);
  ASSERT_NE(f, nullptr);
  Range("2024-01-01", "2024-12-31");
  f->btn5->click();
  // SK2 belongs to E2 and SK1 to handler 1, shown as 默认员工; the unaudited SK3 is not in the 75.
  EXPECT_EQ(Rows({u"jsr"_s, u"ssje1"_s}), (QStringList{u"张三 30"_s, u"默认员工 75"_s}));
  Tick(f->ChkWangLaiDanWei, true);
  EXPECT_FALSE(f->ChkWeiLinJiLuXianShi->isEnabled());
  Tick(f->ChkWangLaiDanWei, false);
  EXPECT_TRUE(f->ChkWeiLinJiLuXianShi->isEnabled());

  auto* s = Open<TFrmSzJinEAnMingCheng>(u"TFrmSouRuQingKuangTonJiAnJinSouRen"_s);
  Range("2024-01-01", "2024-12-31");
  s->btn5->click();
  // Handler 1 has S1 100, SR1 40, S3 30 and S5 30, less the return T1 30, which makes 170.
  EXPECT_EQ(Rows({u"jsr"_s, u"srje"_s}), (QStringList{u"张三 50"_s, u"默认员工 170"_s}));
}

TEST_F(SouZhi, SalesAndPurchaseAmountsWithTypeBoxes) {
  auto* f = Open<TFrmSzJinEAnShiJian>(u"TFrmSouRuQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->Types.Boxes.size(), 3);
  f->SetPeriod(TSzPeriod::Month);
  Range("2024-01-01", "2024-03-31");
  f->btn5->click();
  // The list follows the ticked boxes. Box 2 stands for returns, type 5: clearing boxes 0 and 1
  // below leaves just that one.
  EXPECT_TRUE(f->fSqlTiaoJian.endsWith(u" and djlx in (4,6,5)"_s)) << f->fSqlTiaoJian.toStdString();
  // January is S1 100 + S2 50, February SR1 40, March S3 30 + S5 30 - T1 30. S4 with 1000 isn't
  // audited.
  EXPECT_EQ(Rows({u"rq"_s, u"srje"_s}), (QStringList{u"2024年01月 150"_s, u"2024年02月 40"_s, u"2024年03月 30"_s}));
  // Returns only.
  Tick(f->Types.Boxes[0], false);
  Tick(f->Types.Boxes[1], false);
  f->btn5->click();
  EXPECT_TRUE(f->fSqlTiaoJian.endsWith(u" and djlx in (5)"_s));
  // A return counts negative even when it is the sole type.
  EXPECT_EQ(Rows({u"rq"_s, u"srje"_s}), QStringList{u"2024年03月 -30"_s});
  // None ticked: refused.
  Tick(f->Types.Boxes[2], false);
  f->btn5->click();
  EXPECT_EQ(ui.LastText(), u"至少要统计一种单据类型！"_s);
  // A refusal also closes the earlier result, so no figures stay that don't match the boxes.
  EXPECT_FALSE(f->ClientDataSetZb->Active());

  auto* p = Open<TFrmSzJinEAnShiJian>(u"TFrmZhiChuQingKuangTonJiAnShiJian"_s);
  p->SetPeriod(TSzPeriod::Day);
  Range("2024-02-01", "2024-03-31");
  p->btn5->click();
  // 15 February has the purchase of 50 and the return of 60, so -10; 1 March has the expense of 7,
  // without the unaudited 999.
  EXPECT_EQ(Rows({u"rq"_s, u"zcje"_s}), (QStringList{u"2024-02-15 -10"_s, u"2024-03-01 7"_s}));

  auto* d = Open<TFrmSzJinEAnMingCheng>(u"TFrmSouRuQingKuangTonJiAnDanWei"_s);
  Range("2024-01-01", "2024-12-31");
  d->btn5->click();
  EXPECT_EQ(Rows({u"dwm"_s, u"srje"_s}),
            (QStringList{u"abc公司 30"_s, u"乙公司 40"_s, u"甲公司 100"_s, u"甲公司 50"_s}));
}

TEST_F(SouZhi, GoodsSalesAndPurchasesByDay) {
  auto* f = Open<TFrmSzSangPinAnShiJian>(u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->Types.Boxes.size(), 2);
  EXPECT_TRUE(f->Types.Boxes[0]->isChecked());
  EXPECT_FALSE(f->Types.Boxes[1]->isChecked());
  f->SetPeriod(TSzPeriod::Day);
  Range("2024-01-01", "2024-03-31");
  f->btn5->click();
  const QStringList fields{u"rq"_s, u"zsl"_s, u"zje"_s, u"pjj"_s};
  // 10 January takes the lines of S1 and S2: 3 + 2 + 1 = 6 pieces, 60 + 40 + 50 = 150, average 25.
  // The average is amount by quantity, not a mean of the prices, which would be 30. 20 March
  // counts S5 alone because returns are off.
  EXPECT_EQ(Rows(fields), (QStringList{u"2024-01-10 6 150 25"_s, u"2024-03-05 3 30 10"_s, u"2024-03-20 2 30 15"_s}));
  EXPECT_FALSE(f->fSqlTiaoJian.contains(u"yx"_s));
  // The sales boxes exclude each other: ticking returns unticks sales.
  f->Types.Boxes[1]->click();
  EXPECT_FALSE(f->Types.Boxes[0]->isChecked());
  f->btn5->click();
  EXPECT_TRUE(f->fSqlTiaoJian.endsWith(u" and djlx in (5)"_s));
  // Quantity and amount are both negative, so the average -30 / -2 is positive.
  EXPECT_EQ(Rows(fields), QStringList{u"2024-03-20 -2 -30 15"_s});
  // Goods condition: name typed in lower case part, model of G1.
  f->Types.Boxes[0]->click();
  Tick(f->ChkSangPinZiLiao, true);
  Tick(f->ChkPinMin, true);
  f->btn5->click();
  EXPECT_EQ(ui.LastText(), u"选择了按商品名统计，则商品名不能为空！"_s);
  f->EdtSangPinMin->setText(u"商品一"_s);
  f->btn5->click();
  // G1 alone: 3 x 20 + 1 x 50 = 110 over 4 pieces gives 27.5, and 5 March drops out since S3 has
  // just G2.
  EXPECT_EQ(Rows(fields), (QStringList{u"2024-01-10 4 110 27.5"_s, u"2024-03-20 2 30 15"_s}));

  // Purchases: a purchase and a return of the same quantity on one day leave an empty average.
  auto* p = Open<TFrmSzSangPinAnShiJian>(u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian"_s);
  p->SetPeriod(TSzPeriod::Day);
  Range("2024-02-14", "2024-02-16");
  Tick(p->ChkWeiLinJiLuXianShi, true);
  p->btn5->click();
  // The 15th has 5 bought and 5 returned, 50 less 60: quantity 0, amount -10 and no average, as
  // there is nothing to divide by. The added days show 0 as average, not an empty cell.
  EXPECT_EQ(Rows(fields), (QStringList{u"2024-02-14 0 0 0"_s, u"2024-02-15 0 -10 -"_s, u"2024-02-16 0 0 0"_s}));
  ExpectChartMatchesGrid();
  EXPECT_FALSE(p->Chart1->Value(1, 1).has_value());
  EXPECT_EQ(p->Chart1->Segments(1).size(), 2);
  // Averages don't add up to anything useful, so this column has no footer sum.
  EXPECT_EQ(p->DbGrdEh1->FooterText(p->DbGrdEh1->IndexOfField(u"pjj"_s)), QString());
  Tick(p->Types.Boxes[0], false);
  Tick(p->Types.Boxes[1], false);
  p->btn5->click();
  EXPECT_EQ(ui.LastText(), u"至少要统计一种单据类型！"_s);
}

// "商品" chosen with no goods name refuses whether or not "品名" is ticked; the operator clicks.
TEST_F(SouZhi, GoodsChosenWithoutANameIsRefused) {
  for (const bool pinMin : {true, false}) {
    auto* f = Open<TFrmSzSangPinAnShiJian>(u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_s);
    ASSERT_NE(f, nullptr);
    Range("2024-01-01", "2024-03-31");
    ClickBox(f->ChkSangPinZiLiao);
    ASSERT_TRUE(f->ChkSangPinZiLiao->isChecked());
    if (f->ChkPinMin->isChecked() != pinMin) ClickBox(f->ChkPinMin);
    ClickBox(f->RBtnSangPin);
    ASSERT_TRUE(f->RBtnSangPin->isChecked());
    // Without this the message of the first pass would still satisfy the check in the second.
    ui.Clear();
    QTest::mouseClick(f->btn5, Qt::LeftButton);
    EXPECT_EQ(ui.LastText(), u"选择了按商品名统计，则商品名不能为空！"_s) << "品名 ticked: " << pinMin;
    EXPECT_EQ(f->DbGrdEh1->RowCount(), 0);
  }
}

// The goods statistics read the document tables with only the joins their condition needs; every row
// and sum is the one the statement over the goods-line view gives.
TEST_F(SouZhi, GoodsStatisticsGiveTheViewsRowsAndSums) {
  // More lines, so that sums of several documents and types meet on one day and in one month.
  Trade(u"xsd"_s, 4, "P2", "E2", "2024-1-10", "0", {{"G3", "7", "3.3333"}, {"G1", "0.5", "19.99"}});
  // The header amounts are 0 in these three documents, as the goods windows add up lines. G3 now
  // has 7 sold and 1 returned on 10 January, so sales and returns of one article meet on one day.
  Trade(u"xsd"_s, 5, "P3", "E2", "2024-1-10", "0", {{"G3", "1", "3.3333"}});
  Trade(u"cgd"_s, 1, "P4", "E2", "2024-2-15", "0", {{"G2", "4", "2.5"}, {"G3", "0.3333", "7"}});
  // Each row is a window class and the conditions typed into it; null means the condition stays
  // off. Handler, goods and model are searched with 包含 too.
  const struct {
    const char* cls;
    TSzPeriod period;  // None: by goods
    bool returns;  // sales windows: returns instead of sales; purchase windows: purchases only
    const char* partner;  // typed into the partner name box ("包含"), or null
    const char* handler;
    const char* goods;  // goods name (by-period windows)
    const char* model;
  } cases[] = {
      {"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", TSzPeriod::Day, false, nullptr, nullptr, nullptr, nullptr},
      {"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", TSzPeriod::Month, false, "甲", nullptr, nullptr, nullptr},
      {"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", TSzPeriod::Year, true, nullptr, "张", nullptr, nullptr},
      {"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", TSzPeriod::Day, false, nullptr, nullptr, "商品", "a1"},
      {"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian", TSzPeriod::Day, true, "公司", "三", "商品三", nullptr},
      {"TFrmSangPinCaiGouQingKuangTonJiAnShiJian", TSzPeriod::Day, false, nullptr, nullptr, nullptr, nullptr},
      {"TFrmSangPinCaiGouQingKuangTonJiAnShiJian", TSzPeriod::Month, true, "ABC", nullptr, "二", nullptr},
      {"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin", TSzPeriod::None, false, nullptr, nullptr, nullptr, nullptr},
      {"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin", TSzPeriod::None, false, "甲", "默认", nullptr, nullptr},
      {"TFrmSangPinCaiGouQingKuangTonJiAnSangPin", TSzPeriod::None, false, nullptr, "张三", nullptr, nullptr},
  };
  // nullif turns a quantity sum of 0 into NULL, so the average is NULL and not a division error.
  const QString sums = u"sum(bds) zsl, sum(je) zje, sum(je) / nullif(sum(bds), 0) pjj"_s;
  for (const auto& c : cases) {
    const QString cls = QString::fromLatin1(c.cls);
    SCOPED_TRACE(cls.toStdString() + " " + std::to_string(static_cast<int>(c.period)));
    const bool sales = cls.contains(u"XiaoSou"_s);
    const bool byGoods = c.period == TSzPeriod::None;
    TFrmSouZhiTonJiBase* f = Open(cls);
    ASSERT_NE(f, nullptr);
    if (!byGoods) {
      auto* p = dynamic_cast<TFrmSzSangPinAnShiJian*>(f);
      (c.period == TSzPeriod::Day ? p->RBtnAnRi : c.period == TSzPeriod::Month ? p->RBtnAnYue : p->RBtnAnNian)->click();
      if (c.goods || c.model) {
        Tick(p->ChkSangPinZiLiao, true);
        if (c.goods) {
          Tick(p->ChkPinMin, true);
          p->CbbSangPinMinGx->setCurrentText(u"包含"_s);
          op::Type(p->EdtSangPinMin, QString::fromUtf8(c.goods));
        }
        if (c.model) {
          Tick(p->ChkXinHao, true);
          p->CbbSangPinXinHaoGx->setCurrentText(u"包含"_s);
          op::Type(p->EdtSangPinXinHao, QString::fromUtf8(c.model));
        }
      }
    }
    if (c.returns) {
      // Sales: the returns box unticks the sales box; purchases: only the purchase box stays ticked.
      auto* period = dynamic_cast<TFrmSzSangPinAnShiJian*>(f);
      auto* goods = dynamic_cast<TFrmSzSangPinAnSangPin*>(f);
      // The boxes are reached through the derived window classes, so both casts are tried and the
      // one that fits supplies them.
      const QList<QCheckBox*> boxes = period ? period->Types.Boxes : goods->Types.Boxes;
      ASSERT_EQ(boxes.size(), 2);
      boxes[1]->click();
      // Clicking box 1 ticks it in a sales window, where it starts clear, and clears it in a
      // purchase window, where it starts ticked; that is why the expected state equals sales.
      EXPECT_EQ(boxes[1]->isChecked(), sales);
    }
    if (c.partner) {
      Tick(f->ChkWangLaiDanWei, true);
      f->CbbDanWeiMinGx->setCurrentText(u"包含"_s);
      op::Type(f->EdtDanWeiMin, QString::fromUtf8(c.partner));
    }
    if (c.handler) {
      Tick(f->ChkJinSouRen, true);
      f->CbbYuanGonXinMinGx->setCurrentText(u"包含"_s);
      op::Type(f->EdtYuanGonXinMin, QString::fromUtf8(c.handler));
    }
    // The period's preset has set the dates; the whole year instead.
    Range("2024-01-01", "2024-12-31");
    op::Click(f->btn5);
    // The expected statement takes over this condition text, so the test compares the joins and
    // sums and not the wording of the condition. An empty text would drop the filter from it.
    ASSERT_FALSE(f->fSqlTiaoJian.isEmpty());
    // The statement over the view, as first written.
    const QString view = sales ? u"SPXSQKST"_s : u"SPCGQKST"_s;
    const QString grouped = u"select spid, "_s + sums + u" from  "_s + view + u" "_s + f->fSqlTiaoJian +
                            u" group by spid"_s;
    // The label is name, backslash, model; coalesce keeps an article without a model from getting
    // a NULL label. In C++ the doubled backslash is one character in the statement.
    const QString plain = byGoods ? u"select b.spmc || '\\' || coalesce(b.xhgg, '') sp, a.zsl, a.zje, a.pjj from ("_s +
                                        grouped + u") a left join spzl b on a.spid = b.id"_s
                                  : SzPeriodStatement(c.period, sums, view, f->fSqlTiaoJian);
    const QStringList fields = byGoods ? QStringList{u"sp"_s, u"zsl"_s, u"zje"_s, u"pjj"_s}
                                       : QStringList{u"rq"_s, u"zsl"_s, u"zje"_s, u"pjj"_s};
    QStringList expected;
    const DataPacket p = Q(plain);
    for (const auto& row : p.rows) {
      QStringList cells;
      for (const QVariant& v : row) {
        if (!v.isValid() || v.isNull()) cells << u"-"_s;
        else if (v.typeId() == QMetaType::QDate) cells << v.toDate().toString(Qt::ISODate);
        else if (v.userType() == qMetaTypeId<Decimal>()) cells << v.value<Decimal>().ToString();
        else cells << v.toString();
      }
      expected << cells.join(u' ');
    }
    QStringList shown = Rows(fields);
    // The by-goods statement has no order by, so both sides are sorted first. By period the order
    // itself is compared.
    if (byGoods) {
      shown.sort();
      expected.sort();
    }
    // Two empty lists would be equal and prove nothing, so each case must find at least one row.
    EXPECT_FALSE(expected.isEmpty()) << f->fSqlTiaoJian.toStdString();
    EXPECT_EQ(shown, expected) << f->fSqlTiaoJian.toStdString();
  }
}

TEST_F(SouZhi, GoodsByGoodsLabelsAndZeroRows) {
  auto* f = Open<TFrmSzSangPinAnSangPin>(u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_s);
  ASSERT_NE(f, nullptr);
  Range("2024-01-01", "2024-12-31");
  f->btn5->click();
  const QStringList fields{u"sp"_s, u"zsl"_s, u"zje"_s, u"pjj"_s};
  // G1 sold 3 + 1 + 2 = 6 for 60 + 50 + 30 = 140, and 140 / 6 is shown to four decimals. G2 has no
  // model, so its label ends at the backslash.
  EXPECT_EQ(Rows(fields), (QStringList{u"商品一\\A1 6 140 23.3333"_s, u"商品二\\ 5 70 14"_s}));
  Tick(f->ChkWeiLinJiLuXianShi, true);
  // Zero rows list every goods, also those outside the partner condition.
  Tick(f->ChkWangLaiDanWei, true);
  f->EdtDanWeiMin->setText(u"abc公司"_s);
  f->btn5->click();
  // P4 bought just G2, so the other two articles come with 0 0 and an empty average, where a
  // by-period zero row has average 0.
  EXPECT_EQ(Rows(fields), (QStringList{u"商品一\\A1 0 0 -"_s, u"商品三\\C3 0 0 -"_s, u"商品二\\ 3 30 10"_s}));
  ExpectChartMatchesGrid();

  auto* p = Open<TFrmSzSangPinAnSangPin>(u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin"_s);
  Range("2024-01-01", "2024-12-31");
  p->btn5->click();
  EXPECT_EQ(Rows(fields), QStringList{u"商品一\\A1 0 -10 -"_s});
}

TEST_F(SouZhi, RefusalsBeforeAnyQuery) {
  auto* f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmSouKuanQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  // Each setup breaks one condition after the loop has put the window back into a valid state.
  // Both dates are part of that, since the first case turns them round.
  const struct {
    std::function<void()> setup;
    const char16_t* text;
  } cases[] = {
      {[&] { Range("2024-03-02", "2024-03-01"); }, u"统计时间段中止日应该大于等于起日！"},
      {[&] { Tick(f->ChkWangLaiDanWei, true); }, u"选择了按客户名称统计，则客户名称不能为空！"},
      {[&] {
         Tick(f->ChkWangLaiDanWei, true);
         f->RBtnDanWeiFenLei->click();
       },
       u"选择了按客户分类统计，则必须指定客户分类！"},
      {[&] { Tick(f->ChkJinSouRen, true); }, u"选择了按经手人名统计，则经手人姓名不能为空！"},
      {[&] {
         Tick(f->ChkJinSouRen, true);
         f->RBtnYuanGonFenLei->click();
       },
       u"选择了按经手人分类统计，则必须指定经手人分类！"},
  };
  for (const auto& c : cases) {
    Range("2024-01-01", "2024-12-31");
    Tick(f->ChkWangLaiDanWei, false);
    Tick(f->ChkJinSouRen, false);
    f->RBtnDanWeiMin->click();
    f->RBtnYuanGonXinMin->click();
    c.setup();
    f->btn5->click();
    EXPECT_EQ(ui.LastText(), QString::fromUtf16(c.text));
    // The data set stays closed, so no rows were fetched for a refused condition.
    EXPECT_FALSE(f->ClientDataSetZb->Active());
  }
  // Equal dates are allowed.
  Tick(f->ChkWangLaiDanWei, false);
  Tick(f->ChkJinSouRen, false);
  Range("2024-03-06", "2024-03-06");
  f->SetPeriod(TSzPeriod::Day);
  // Set again because SetPeriod puts its preset over the dates given before it. Both ends are
  // inclusive, so this single day finds SK2.
  Range("2024-03-06", "2024-03-06");
  f->btn5->click();
  EXPECT_EQ(Rows({u"rq"_s, u"ssje1"_s}), QStringList{u"2024-03-06 30"_s});

  // Print and Excel before a result.
  auto* g = Open(u"TFrmSouKuanQingKuangTonJiAnDanWei"_s);
  g->btn3->click();
  EXPECT_EQ(ui.LastText(), u"当前没有可供操作的记录！"_s);
  g->btn4->click();
  EXPECT_EQ(ui.LastText(), u"当前没有可供操作的记录！"_s);

  // A withdrawn right refuses the generate before any query; the data module refuses it too.
  CurrentUser.QuanXian[107] = u'0';
  g->btn5->click();
  EXPECT_EQ(ui.LastText(), u"当前用户没有“"_s + QuanXianCaption(QxPos::SouKuanTonJi) + u"”的权限"_s);
  EXPECT_FALSE(g->ClientDataSetZb->Active());
  CurrentUser.QuanXian[107] = u'1';
  // The rights string in memory is whole again, so the window lets the generate through; the
  // emptied qx in the table is what the data module then refuses on. Its message is a different
  // one, QxRefusalDm.
  Exec(u"update ygzl set qx = '' where id = '1'"_s);
  g->btn5->click();
  EXPECT_EQ(ui.LastText(), QxRefusalDm(QxPos::SouKuanTonJi));
  EXPECT_FALSE(g->ClientDataSetZb->Active());
}

TEST_F(SouZhi, ChartRebuiltOnEveryGenerate) {
  auto* f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmSouRuQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  f->SetPeriod(TSzPeriod::Day);
  Tick(f->ChkWeiLinJiLuXianShi, true);
  Range("2024-01-01", "2024-12-31");
  f->btn5->click();
  EXPECT_EQ(f->DbGrdEh1->RowCount(), 366);
  ExpectChartMatchesGrid();
  // 366 points share at most 12 axis labels, and the first day keeps its own.
  EXPECT_LE(f->Chart1->ShownLabels().size(), 12);
  EXPECT_EQ(f->Chart1->ShownLabels().first(), u"2024-01-01"_s);
  // A second range replaces the points.
  Range("2024-03-01", "2024-03-31");
  f->btn5->click();
  EXPECT_EQ(f->Chart1->PointCount(), 31);
  ExpectChartMatchesGrid();
  // The depth look moves no point.
  f->Chk3D->click();
  EXPECT_TRUE(f->Chart1->Is3D());
  ExpectChartMatchesGrid();
  // No data: axes only.
  Tick(f->ChkWeiLinJiLuXianShi, false);
  Range("2030-01-01", "2030-01-31");
  f->btn5->click();
  EXPECT_EQ(f->Chart1->PointCount(), 0);
  // An empty result must not leave points of the range before; the two axes stay, so the chart
  // keeps its frame.
  for (int l = 0; l < f->Chart1->Lines().size(); ++l)
    for (QLineSeries* s : f->Chart1->Segments(l)) EXPECT_EQ(s->count(), 0);
  EXPECT_EQ(f->Chart1->chart()->axes().size(), 2);
}

TEST_F(SouZhi, SortExcelAndLayoutFile) {
  auto* f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmSouRuQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  f->SetPeriod(TSzPeriod::Month);
  Range("2024-01-01", "2024-03-31");
  f->btn5->click();
  // A title click sorts the grid; the chart follows the grid's order.
  const int col = f->DbGrdEh1->IndexOfField(u"srje"_s);
  // Emits the grid's signal directly in place of a mouse click. The field comes in upper case, so
  // the handler has to match srje without regard to case.
  emit f->DbGrdEh1->TitleClicked(u"SRJE"_s, col);
  // The first click sorts ascending, 30, 40, 150, shown by the arrow added to the title.
  EXPECT_EQ(Rows({u"rq"_s, u"srje"_s}), (QStringList{u"2024年03月 30"_s, u"2024年02月 40"_s, u"2024年01月 150"_s}));
  ExpectChartMatchesGrid();
  EXPECT_EQ(f->Chart1->Labels().first(), u"2024年03月"_s);
  EXPECT_TRUE(f->DbGrdEh1->ColumnTitle(col).endsWith(u"↓"_s));

  // Excel: the whole grid; an existing file is kept without a yes.
  const QString file = root.File(u"out"_s);
  // The name is queued without an extension; the window adds .xls, as the next check shows.
  ui.fileAnswers.push_back(file);
  f->btn4->click();
  ASSERT_TRUE(QFileInfo::exists(file + u".xls"_s));
  const qint64 size = QFileInfo(file + u".xls"_s).size();
  EXPECT_GT(size, 0);
  ui.fileAnswers.push_back(file + u".xls"_s);
  ui.yesNoAnswers.push_back(kIdNo);
  f->btn4->click();
  EXPECT_EQ(ui.LastText(), u"目标文件已存在，确认覆盖目标文件吗？"_s);

  // Closing saves the sort in the layout file; the next window opens with it.
  f->close();
  const QString layout = ZtInfo.Path + u"SrQkTjAnSjSName_db1.db"_s;
  ASSERT_TRUE(QFileInfo::exists(layout));
  auto* g = Open(u"TFrmSouRuQingKuangTonJiAnShiJian"_s);
  EXPECT_EQ(g->Zbzd.SortField.toLower(), u"srje"_s);
}

TEST_F(SouZhi, PrintHandsRowsAndConditionsToThePrintWindow) {
  RegisterPrintForms();
  ASSERT_TRUE(dm->ConToDyMbDb());
  auto* f = Open<TFrmSouZhiTonJiAnShiJianBase>(u"TFrmSouKuanQingKuangTonJiAnShiJian"_s);
  ASSERT_NE(f, nullptr);
  f->SetPeriod(TSzPeriod::Month);
  Range("2024-01-01", "2024-03-31");
  Tick(f->ChkWeiLinJiLuXianShi, true);
  f->btn5->click();
  QString printClass, tiaoJian;
  QStringList printed;
  // btn3 leads through two modal dialogs and this runner answers both. The chooser starts the
  // print window, and that run comes back into the same lambda, where its rows and condition text
  // are copied out.
  SetModalRunner([&](QDialog* d) {
    if (auto* chooser = qobject_cast<TfrmDanJuMuBanXuanZe*>(d)) {
      chooser->LoadOnce();
      chooser->DaYinOrYuLan(MbXzYl);
      return 1;
    }
    if (auto* p = qobject_cast<TFrmBaoBiaoDaYinBase*>(d)) {
      printClass = p->objectName();
      for (int r = 0; r < p->Cds1->RecordCount(); ++r)
        printed << p->Cds1->ValueAt(r, p->Cds1->FieldByName(u"rq"_s).Index()).toString();
      tiaoJian = p->CdsTonJiTiaoJian->FieldByName(u"ZonTiaoJian"_s).AsString();
    }
    return 0;
  });
  f->btn3->click();
  // February is there with no receipt, so the zero rows of the grid reach print as well.
  EXPECT_EQ(printed, (QStringList{u"2024年01月"_s, u"2024年02月"_s, u"2024年03月"_s})) << ui.LastText().toStdString();
  EXPECT_EQ(tiaoJian, u"“日期范围”在“2024/1/1至2024/3/31”“报表类型：月报表”"_s);
}

// Every window printed to preview on its default template: the summary row holds exactly the
// figures of the window's footer, in its order.
TEST_F(SouZhi, PrintedTotalsAreTheWindowsFooterSums) {
  RegisterPrintForms();
  ASSERT_TRUE(dm->ConToDyMbDb());
  for (const QString& n : SouZhiFormNames()) {
    SCOPED_TRACE(n.toStdString());
    TFrmSouZhiTonJiBase* f = Open(n);
    ASSERT_NE(f, nullptr);
    Range("2024-01-01", "2024-03-31");
    f->btn5->click();
    DataGrid* g = f->DbGrdEh1;
    ASSERT_GT(g->RowCount(), 0);
    QStringList footer;
    // Walks the columns in display order and takes the visible ones with a sum. The total label is
    // left out, and thousands commas are dropped so that the text can be parsed.
    for (int c : g->DisplayOrder()) {
      const QString t = g->FooterText(c);
      if (g->ColumnVisible(c) && !t.isEmpty() && t != u"合计") footer << QString(t).remove(u',');
    }
    ASSERT_FALSE(footer.isEmpty());
    QStringList printed;
    bool previewed = false;
    SetModalRunner([&](QDialog* d) {
      if (auto* chooser = qobject_cast<TfrmDanJuMuBanXuanZe*>(d)) {
        chooser->LoadOnce();
        chooser->findChild<QPushButton*>(u"BtnYuLan"_s)->click();
        return chooser->result();
      }
      if (auto* p = qobject_cast<TFrmBaoBiaoDaYinBase*>(d)) {
        // Shown first, then read: the summary figures come from the engine's finished pages, not
        // from the data set.
        p->show();
        previewed = true;
        for (const TRptDocPage& page : p->Engine().Document().pages)
          for (const TRptPrimitive& prim : page.primitives)
            if (prim.bandType == TRptBandType::Summary && !prim.PrintedText().isEmpty() &&
                prim.PrintedText() != u"合计")
              printed << prim.PrintedText();
      }
      return 0;
    });
    f->btn3->click();
    // The lambda refers to printed and previewed of this pass, so it mustn't outlive it.
    SetModalRunner({});
    ASSERT_TRUE(previewed);
    // Fatal, since the loop below indexes printed by the footer's size.
    ASSERT_EQ(printed.size(), footer.size()) << printed.join(u" "_s).toStdString();
    // Compared as Decimal, so the way the figures are formatted doesn't matter; their order does.
    for (int i = 0; i < footer.size(); ++i) EXPECT_EQ(Decimal::Parse(printed[i]), Decimal::Parse(footer[i]));
  }
}
