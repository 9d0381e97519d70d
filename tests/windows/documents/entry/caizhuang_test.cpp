// The goods assembly document: two grids, the kind of each detail row, the second layout and the
// group height.

#include "core/foundation/inifile.h"
#include "entryfixture.h"
#include "windows/documents/sangpincaizhuangdan.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

// Checks the assembly document from typing to stock: goods in the first grid leave the stock and
// goods in the second enter it. Both grids are saved into one detail table, where lx tells them
// apart (2 for out, 1 for in) and xh numbers each group from 1. The tests save and audit such a
// document, reopen it for viewing and modifying, and check what the window keeps in the ini file
// and layout files between openings.
const QString kCz = u"TFrmSangPinCaiZhuangDanXinXi"_s;

class CaiZhuangTest : public EntryFixture {
 protected:
  void SetUp() override {
    EntryFixture::SetUp();
    // Adds SP3 to SP14, named 件3 to 件14. With the second grid filled from 件3 on, these are exactly
    // the twelve goods the growth test needs.
    for (int i = 3; i <= 14; ++i)
      Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP%1', '件%1', 'G', '个')"_s.arg(i));
  }
};

TEST_F(CaiZhuangTest, MovesGoodsOutAndInAndReopensBothGrids) {
  auto w = Open<TFrmSangPinCaiZhuangDanXinXi>(kCz, XsMode::Add);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), u"商品拆装单据信息 @ 添加"_s);
  EXPECT_EQ(w->grp2->title(), u"出库商品"_s);
  EXPECT_EQ(w->grp3->title(), u"入库商品"_s);
  w->chkAfterSaveAdd->setChecked(false);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  TypeRow(w->StrGrd1, 2, u"件3"_s, u"G"_s, u"个"_s, u"2"_s);
  // Row 3 stays empty to show that gaps are closed: grid row 4 is saved as xh 3 and comes back in
  // row 3 of the view.
  TypeRow(w->StrGrd1, 4, u"件4"_s, u"G"_s, u"个"_s, u"3"_s);
  // Goods in empty: refused by the check of that grid.
  ui.Clear();
  // The first grid is valid here, so the refusal can only come from the empty second grid.
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"至少有一个商品条目！"_s);
  EXPECT_EQ(Count(u"select count(*) from spczdzb"_s), 0);
  TypeRow(w->StrGrd2, 1, u"螺丝"_s, u"M6"_s, u"个"_s, u"5"_s);
  TypeRow(w->StrGrd2, 2, u"件5"_s, u"G"_s, u"个"_s, u"6"_s);
  clock.Set(QDateTime(QDate(2024, 3, 8), QTime(7, 6, 5)));  // the entry time is the program's clock
  ui.Clear();
  QTest::mouseClick(w->btn3, Qt::LeftButton);
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"保存成功！"_s});
  const QString lsh = w->fLSH;
  EXPECT_EQ(First(u"select lrsj from spczdzb where lsh = '"_s + lsh + u"'"_s).toDateTime(),
            QDateTime(QDate(2024, 3, 8), QTime(7, 6, 5)));
  // Descending lx puts the goods out first, which gives the order of the expected table below.
  const DataPacket rows = Q(u"select lx, xh, spid, sl from spczdcb where lsh = '"_s + lsh +
                            u"' order by lx desc, xh"_s);
  ASSERT_EQ(rows.RowCount(), 5);
  const char16_t* expected[][3] = {
      {u"2", u"1", u"SP1"}, {u"2", u"2", u"SP3"}, {u"2", u"3", u"SP4"}, {u"1", u"1", u"SP2"}, {u"1", u"2", u"SP5"}};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(rows.rows[r].value(0).toString(), QString::fromUtf16(expected[r][0])) << r;
    EXPECT_EQ(rows.rows[r].value(1).toString(), QString::fromUtf16(expected[r][1])) << r;
    EXPECT_EQ(rows.rows[r].value(2).toString(), QString::fromUtf16(expected[r][2])) << r;
  }
  // Audited: goods out leave the stock, goods in enter it.
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP1'"_s), D("-1"));
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP2'"_s), D("5"));
  EXPECT_EQ(Dec(u"select kcs from spzl where id = 'SP4'"_s), D("-3"));

  auto v = Open<TFrmSangPinCaiZhuangDanXinXi>(kCz, XsMode::View, lsh);
  EXPECT_EQ(v->StrGrd1->GetCellValue(u"商品名称"_s, 3), u"件4"_s);
  EXPECT_EQ(v->StrGrd2->GetCellValue(u"商品名称"_s, 2), u"件5"_s);
  EXPECT_EQ(v->StrGrd2->GetCellValue(u"数量"_s, 1), u"5.00"_s);
  EXPECT_TRUE(v->StrGrd2->GetCellValue(u"商品名称"_s, 3).isEmpty());
  ui.Clear();
  // The button of the first grid in the warehouse windows answers with a message in view mode;
  // this one does nothing at all.
  QTest::mouseClick(v->SpGrid2->btn9, Qt::LeftButton);  // silent in view mode
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_FALSE(v->StrGrd2->Editing());
}

TEST_F(CaiZhuangTest, ManyGoodsInGrowTheSecondGridAndModifyReplacesRows) {
  auto w = Open<TFrmSangPinCaiZhuangDanXinXi>(kCz, XsMode::Add);
  w->chkAfterSaveAdd->setChecked(false);
  TypeRow(w->StrGrd1, 1, u"扳手"_s, u"8寸"_s, u"把"_s, u"1"_s);
  w->StrGrd2->SetRowCount(13);
  for (int i = 0; i < 12; ++i) TypeRow(w->StrGrd2, i + 1, u"件%1"_s.arg(i + 3), u"G"_s, u"个"_s, u"1"_s);
  QTest::mouseClick(w->btn1, Qt::LeftButton);
  const QString lsh = w->fLSH;
  EXPECT_EQ(Count(u"select count(*) from spczdcb where lx = 1"_s), 12);
  // Written after the first window has saved and closed, so the small count is what the next
  // window finds. Twelve saved rows need more than 8, and the grid opens with 13, one spare row
  // included.
  IniWriteInteger(u"StrGrd2RowCount"_s, u"SpCzdXxSname"_s, 8, ZtInfo.IniFile);

  auto m = Open<TFrmSangPinCaiZhuangDanXinXi>(kCz, XsMode::Modify, lsh);
  EXPECT_EQ(m->StrGrd2->RowCount(), 13);
  EXPECT_EQ(m->StrGrd2->GetCellValue(u"商品名称"_s, 12), u"件14"_s);
  m->StrGrd2->setFocus();
  // Row 5 was typed with i = 4, which is 件7 or SP7, the goods looked for after the save.
  m->StrGrd2->FocusCell(1, 5);
  m->SpGrid2->DelCurrentRow();
  QTest::mouseClick(m->btn1, Qt::LeftButton);
  EXPECT_EQ(ui.LastText(), u"保存成功！"_s);
  EXPECT_EQ(Count(u"select count(*) from spczdcb where lx = 1"_s), 11);
  // Modifying replaces the rows of both kinds, so the untouched first grid must come back exactly
  // once.
  EXPECT_EQ(Count(u"select count(*) from spczdcb where lx = 2"_s), 1);
  EXPECT_EQ(Count(u"select count(*) from spczdcb where spid = 'SP7'"_s), 0);  // the deleted row
  // Eleven rows with a highest xh of 11 means that the rows after the deleted one moved up.
  EXPECT_EQ(First(u"select max(xh) from spczdcb where lx = 1"_s).toInt(), 11);
}

TEST_F(CaiZhuangTest, GroupHeightRuleAndSecondLayoutFile) {
  struct Case {
    int saved, panel, expected;
  };
  // A saved height is kept from 50 up to the panel height less 50, otherwise half the panel is
  // used. For a panel of 400 the limits are 50 and 350, so 351 gives 200; for 401 the half is cut
  // to 200.
  const Case cases[] = {{143, 400, 143}, {20, 400, 200}, {351, 400, 200},
                        {350, 400, 350}, {50, 400, 50},  {49, 401, 200}};
  for (const Case& c : cases)
    EXPECT_EQ(TFrmSangPinCaiZhuangDanXinXi::Grp2HeightFor(c.saved, c.panel), c.expected) << c.saved << "/" << c.panel;

  IniWriteInteger(u"Grp2Height"_s, u"SpCzdXxSname"_s, 120, ZtInfo.IniFile);
  auto w = Open<TFrmSangPinCaiZhuangDanXinXi>(kCz, XsMode::Add);
  EXPECT_SOON(w->grp2->height() == 120) << w->grp2->height();
  w->close();
  // Closing writes the height back, so an untouched window keeps its 120.
  EXPECT_EQ(IniReadInteger(u"Grp2Height"_s, u"SpCzdXxSname"_s, ZtInfo.IniFile, 0), 120);
  EXPECT_TRUE(QFile::exists(ZtInfo.Path + u"strgrd2zd.db"_s));
  EXPECT_TRUE(QFile::exists(ZtInfo.Path + u"SpCzdXxSnamedb2.db"_s));

  // 20 is below the lower limit of 50, so the window must open with the group at about half the
  // splitter; the check allows 4 pixels of difference.
  IniWriteInteger(u"Grp2Height"_s, u"SpCzdXxSname"_s, 20, ZtInfo.IniFile);
  auto w2 = Open<TFrmSangPinCaiZhuangDanXinXi>(kCz, XsMode::Add);
  EXPECT_SOON(std::abs(w2->grp2->height() - w2->spl1->height() / 2) <= 4)
      << w2->grp2->height() << " of " << w2->spl1->height();
}

}  // namespace
