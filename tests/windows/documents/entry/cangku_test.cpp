// Warehouse documents: other stock-in, other stock-out and stocktaking, driven as an operator.

#include "entryfixture.h"

#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

class CangKuTest : public EntryFixture {};

struct Kind {
  const char16_t* cls;
  const char16_t* zb;
  const char16_t* cb;
  const char16_t* sl;  // quantity column
  const char16_t* caption;  // grid caption of the quantity
  int djlx;
  int sign;  // stock change of a positive quantity
};

const Kind kKinds[] = {
    {u"TFrmSangPinRuKuDanXinXi", u"sprkdzb", u"sprkdcb", u"sl", u"数量", 7, 1},
    {u"TFrmSangPinCuKuDanXinXi", u"spckdzb", u"spckdcb", u"sl", u"数量", 8, -1},
    {u"TFrmCangKuPanDianDanXinXi", u"ckpddzb", u"ckpddcb", u"sysl", u"损溢数量", 9, 1},
};

// A quantity takes the settings' decimals as soon as its cell is left, also for a cell of the same
// row, as in the trading documents.
TEST_F(CangKuTest, QuantityTakesTheSettingsDecimalsWhenItsCellIsLeft) {
  const int saved = Xtsz.SuLiangXiaoSu;
  struct Case {
    int places;
    const char16_t* typed;
    const char16_t* shown;
  };
  for (const Case c : {Case{2, u"12", u"12.00"}, Case{3, u"2.5", u"2.500"}, Case{0, u"7", u"7"}}) {
    Xtsz.SuLiangXiaoSu = c.places;
    for (const Kind& k : kKinds) {
      SCOPED_TRACE(QString::fromUtf16(k.cls).toStdString() + " " + std::to_string(c.places));
      const QString cap = QString::fromUtf16(k.caption);
      auto w = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::Add);
      ASSERT_TRUE(w);
      TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, QString::fromUtf16(c.typed), cap);
      QTest::keyClick(w->StrGrd1, Qt::Key_Return);  // on to 备注 in the same row
      EXPECT_EQ(w->StrGrd1->Row(), 1);
      EXPECT_EQ(w->StrGrd1->Cells(w->StrGrd1->Col(), 0), u"备注"_s);
      EXPECT_EQ(w->StrGrd1->GetCellValue(cap, 1), QString::fromUtf16(c.shown));
      w->close();
    }
  }
  Xtsz.SuLiangXiaoSu = saved;
}

TEST_F(CangKuTest, AddSaveAuditUnauditReopenCopyContinueEachKind) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(QString::fromUtf16(k.cls).toStdString());
    const QString zb = QString::fromUtf16(k.zb), cb = QString::fromUtf16(k.cb), sl = QString::fromUtf16(k.sl);
    const QString cap = QString::fromUtf16(k.caption);
    Exec(u"update spzl set kcs = 0"_s);
    auto w = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::Add);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().endsWith(u" @ 添加"_s));
    EXPECT_EQ(w->lbl1->text(), w->windowTitle());
    EXPECT_FALSE(w->EdtDjbh->text().isEmpty());
    EXPECT_TRUE(w->EdtDjbh->isReadOnly());
    EXPECT_EQ(w->EdtJinSouRen->text(), u"默认员工"_s);
    w->chkAfterSaveAdd->setChecked(false);
    TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"3"_s, cap);
    // Row 2 left empty, row 3 filled: saved as xh 1 and 2.
    TypeRow(w->StrGrd1, 3, u"螺丝"_s, u"M6"_s, u"个"_s, u"2.5"_s, cap);
    TypeCell(w->StrGrd1, w->StrGrd1->ColOfCaption(u"备注"_s), 3, u"O'Neil"_s);
    w->EdtBeiZu->setText(u"备注'甲"_s);
    const QDateTime entered = clock.Now().addSecs(3600);  // the entry time is the program's clock
    clock.Set(entered);
    ui.Clear();
    QTest::mouseClick(w->btn3, Qt::LeftButton);
    EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
    EXPECT_FALSE(w->isVisible());
    const QString lsh = w->fLSH;
    ASSERT_FALSE(lsh.isEmpty());
    const QString where = u" where lsh = '"_s + lsh + u"'"_s;
    EXPECT_EQ(First(u"select lrsj from "_s + zb + where).toDateTime(), entered);
    EXPECT_EQ(First(u"select bz from "_s + zb + where).toString(), u"备注'甲"_s);
    EXPECT_EQ(First(u"select ysh from "_s + zb + where).toInt(), 1);
    EXPECT_EQ(First(u"select jsrid from "_s + zb + where).toString(), CurrentUser.ID);
    EXPECT_EQ(Count(u"select count(*) from "_s + cb + where), 2);
    EXPECT_EQ(First(u"select spid from "_s + cb + where + u" and xh = 2"_s).toString(), u"SP2"_s);
    EXPECT_EQ(Dec(u"select "_s + sl + u" from "_s + cb + where + u" and xh = 2"_s), D("2.5"));
    EXPECT_EQ(First(u"select bz from "_s + cb + where + u" and xh = 2"_s).toString(), u"O'Neil"_s);
    // Stock and ledger after audit: signed quantity, price and amount 0, no partner.
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), Decimal::FromInt(3 * k.sign));
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP2'"_s), D("2.5") * Decimal::FromInt(k.sign));
    const DataPacket led = Q(u"select djlx, bds, dj, je, wldwid from spcrkjl where djlsh = '"_s + lsh +
                             u"' and spid = 'SP1'"_s);
    ASSERT_EQ(led.RowCount(), 1);
    EXPECT_EQ(led.rows[0].value(0).toInt(), k.djlx);
    EXPECT_EQ(led.rows[0].value(1).value<Decimal>(), Decimal::FromInt(3 * k.sign));
    EXPECT_EQ(led.rows[0].value(2).value<Decimal>(), Decimal());
    EXPECT_EQ(led.rows[0].value(3).value<Decimal>(), Decimal());
    EXPECT_TRUE(led.rows[0].value(4).toString().isEmpty());

    // Un-audit brings stock and ledger back.
    QString err;
    ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, lsh, zb, TCommandInfo(), 0, {})) << err.toStdString();
    EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), Decimal());
    EXPECT_EQ(Count(u"select count(*) from spcrkjl where djlsh = '"_s + lsh + u"'"_s), 0);

    // View: the document with its rows, read-only, only print and cancel.
    auto v = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::View, lsh);
    EXPECT_TRUE(v->windowTitle().endsWith(u" @ 查看"_s));
    EXPECT_EQ(v->StrGrd1->GetCellValue(u"商品名称"_s, 2), u"螺丝"_s);
    EXPECT_EQ(v->StrGrd1->GetCellValue(cap, 2), u"2.50"_s);
    EXPECT_EQ(v->EdtBeiZu->text(), u"备注'甲"_s);
    EXPECT_TRUE(v->EdtBeiZu->isReadOnly());
    EXPECT_FALSE(v->btn1->isVisible());
    EXPECT_FALSE(v->btn3->isVisible());
    EXPECT_TRUE(v->btn4->isVisible());
    EXPECT_EQ(v->btn4->text(), u"打印"_s);
    EXPECT_FALSE(v->StrGrd1->Editing());
    ui.Clear();
    QTest::mouseClick(v->SpGrid1->btn9, Qt::LeftButton);
    EXPECT_EQ(ui.LastText(), u"在查看单据时，不支持该操作！"_s);
    v->close();

    // Modify keeps the number; the rows are replaced.
    auto m = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::Modify, lsh);
    const QString djbh = m->EdtDjbh->text();
    EXPECT_TRUE(m->EdtDjbh->isReadOnly());
    EXPECT_FALSE(m->chkAfterSaveAdd->isVisible());
    TypeCell(m->StrGrd1, m->StrGrd1->ColOfCaption(u"商品名称"_s), 1, QString());
    ui.Clear();
    QTest::mouseClick(m->btn1, Qt::LeftButton);
    EXPECT_EQ(Infos(), QStringList{u"保存成功！"_s});
    EXPECT_EQ(First(u"select djbh from "_s + zb + where).toString(), djbh);
    EXPECT_EQ(Count(u"select count(*) from "_s + cb + where), 1);
    EXPECT_EQ(First(u"select spid from "_s + cb + where + u" and xh = 1"_s).toString(), u"SP2"_s);

    // Copy: the rows of the document under a new number and key.
    clock.AdvanceMs(10);
    auto c = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::AddCopy, lsh);
    c->chkAfterSaveAdd->setChecked(false);
    EXPECT_NE(c->EdtDjbh->text(), djbh);
    QTest::mouseClick(c->btn1, Qt::LeftButton);
    EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
    EXPECT_NE(c->fLSH, lsh);
    EXPECT_EQ(Count(u"select count(*) from "_s + zb), 2);
    EXPECT_EQ(First(u"select spid from "_s + cb + u" where lsh = '"_s + c->fLSH + u"'"_s).toString(), u"SP2"_s);

    // Continue adding: cleared, the next number shown, the next save adds another document.
    clock.AdvanceMs(10);
    auto n = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::Add);
    n->chkAfterSaveAdd->setChecked(true);
    TypeRow(n->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s, cap);
    QTest::mouseClick(n->btn1, Qt::LeftButton);
    EXPECT_TRUE(n->isVisible());
    EXPECT_TRUE(n->StrGrd1->GetCellValue(u"商品名称"_s, 1).isEmpty());
    EXPECT_EQ(n->EdtDjbh->text(), dm->dmGetNewBianHao(zb + u"st"_s));
    clock.AdvanceMs(10);
    TypeRow(n->StrGrd1, 1, u"螺丝"_s, u"M6"_s, u"个"_s, u"1"_s, cap);
    QTest::mouseClick(n->btn1, Qt::LeftButton);
    EXPECT_EQ(Count(u"select count(*) from "_s + zb), 4);
    n->close();
    clock.AdvanceMs(10);
    Exec(u"delete from "_s + cb);
    Exec(u"delete from "_s + zb);
  }
}

TEST_F(CangKuTest, StocktakingZeroDifferenceRefusedAndNegativePosted) {
  auto w = Open<TFrmCangKuDanJuXinXiBase>(u"TFrmCangKuPanDianDanXinXi"_s, XsMode::Add);
  ASSERT_TRUE(w);
  w->chkAfterSaveAdd->setChecked(false);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"0"_s, u"损溢数量"_s);
  ui.Clear();
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"第1行商品损溢数量为0，不需要加入盘点!"_s);
  EXPECT_EQ(Count(u"select count(*) from ckpddzb"_s), 0);
  TypeCell(w->StrGrd1, w->StrGrd1->ColOfCaption(u"损溢数量"_s), 1, u"-4"_s);
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  EXPECT_EQ(Dec(u"select sysl from ckpddcb"_s), D("-4"));
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), D("-4"));
}

// The header as the operator walks it with Enter: handler, ">>", the description, the remark, then
// the grid; a handler picked with ">>" goes on to the description.
TEST_F(CangKuTest, EnterWalksHandlerDescriptionRemarkThenTheGrid) {
  Exec(u"insert into ygzl (id, ygxm) values ('Y2', '李四')"_s);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(QString::fromUtf16(k.cls).toStdString());
    auto w = Open<TFrmCangKuDanJuXinXiBase>(QString::fromUtf16(k.cls), XsMode::Add);
    ASSERT_TRUE(w);
    QTest::mouseClick(w->EdtJinSouRen, Qt::LeftButton);
    ASSERT_TRUE(w->EdtJinSouRen->hasFocus());
    QStringList walk;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QWidget* f = QApplication::focusWidget();
      while (f && f->objectName().isEmpty()) f = f->parentWidget();  // the grid's viewport or editor
      walk << (f ? f->objectName() : QString());
    }
    EXPECT_EQ(walk, (QStringList{u"btnJinSouRen"_s, u"EdtShuoMin"_s, u"EdtBeiZu"_s, u"StrGrd1"_s}));
    PickWith(u"ID"_s, u"Y2"_s);
    QTest::mouseClick(w->btnJinSouRen, Qt::LeftButton);
    EXPECT_EQ(w->EdtJinSouRen->text(), u"李四"_s);
    // The window's focus (the dialog gone, the window gets it back when active again).
    EXPECT_EQ(w->focusWidget(), w->EdtShuoMin);
  }
}

}  // namespace
