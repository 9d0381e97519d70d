// Opening-balance editors: the UPDATE they prepare.

#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "support/scriptedoperatorui.h"
#include "windows/masterdata/qicuzhixiugai.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a one-row dataset and drives two opening-balance editors over it, comparing the UPDATE
// text each leaves in ExeSql. ZlCds is a raw pointer set before show(), because the boxes are read
// straight after it. The id contains a quote, so the expected statements also pin its doubling.
std::unique_ptr<ClientDataSet> Record() {
  auto cds = std::make_unique<ClientDataSet>();
  DataPacket p;
  p.AddField(u"id"_s, FieldType::String, 30);
  p.AddField(u"dwmc"_s, FieldType::String, 50);
  p.AddField(u"qcys"_s, FieldType::Decimal, 0, 4);
  p.AddField(u"qcyf"_s, FieldType::Decimal, 0, 4);
  p.AddField(u"spmc"_s, FieldType::String, 50);
  p.AddField(u"xhgg"_s, FieldType::String, 50);
  p.AddField(u"qcs"_s, FieldType::Decimal, 0, 4);
  p.rows.append(DataRow{u"O'1"_s, u"甲公司"_s, QVariant::fromValue(*Decimal::Parse(u"12.345"_s)),
                        QVariant::fromValue(*Decimal::Parse(u"-3"_s)), u"扳手"_s, u"8寸"_s,
                        QVariant::fromValue(*Decimal::Parse(u"5.5"_s))});
  cds->SetData(p);
  return cds;
}

TEST(QiCuZhi, PartnerEditorStatement) {
  Xtsz = TXtszInfo();
  auto cds = Record();
  struct Case {
    QString ys, yf, sql;
  };
  // Amounts are rounded to two places, so 100.555 becomes 100.56. Text that is not a number, or is
  // empty, becomes 0.00 and none of it reaches the statement. Partner balances may be negative.
  const Case cases[] = {
      {u"100.555"_s, u"-20"_s, u"update wldwzl set qcys = 100.56, qcyf = -20.00 where id = 'O''1'"_s},
      {u"abc"_s, u""_s, u"update wldwzl set qcys = 0.00, qcyf = 0.00 where id = 'O''1'"_s},
      {u"1;drop table x"_s, u"7"_s, u"update wldwzl set qcys = 0.00, qcyf = 7.00 where id = 'O''1'"_s},
  };
  for (const Case& c : cases) {
    TFrmWangLaiDanWeiQiCuXiuGai w;
    w.ZlCds = cds.get();
    w.show();
    EXPECT_EQ(w.Edt1->text(), u"甲公司"_s);
    EXPECT_EQ(w.EdtQiCuYinSou->text(), u"12.35"_s);
    EXPECT_EQ(w.EdtQiCuYinFu->text(), u"-3.00"_s);
    w.EdtQiCuYinSou->setText(c.ys);
    w.EdtQiCuYinFu->setText(c.yf);
    w.btn1Click();
    EXPECT_TRUE(w.HadSave);
    ASSERT_EQ(w.ExeSql.size(), 1);
    EXPECT_EQ(w.ExeSql[0], c.sql);
  }
}

TEST(QiCuZhi, GoodsEditorRefusesNegativeAndCancelSavesNothing) {
  Xtsz = TXtszInfo();
  // Three quantity decimals turn 5.5 into 5.500 in the box and 0 into 0.000 in the statement.
  Xtsz.SuLiangXiaoSu = 3;
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  auto cds = Record();
  TFrmSangPinQiCuSuXiuGai w;
  w.ZlCds = cds.get();
  w.show();
  EXPECT_EQ(w.Edt1->text(), u"扳手 / 8寸"_s);
  EXPECT_EQ(w.EdtQiCuSu->text(), u"5.500"_s);
  w.EdtQiCuSu->setText(u"-1"_s);
  w.btn1Click();
  EXPECT_EQ(ui.LastText(), u"期初数应该为大于或者等于0的数！"_s);
  EXPECT_FALSE(w.HadSave);
  EXPECT_TRUE(w.isVisible());
  // The refusal left the window open, so it is used again. "x" counts as 0, which passes the check
  // for negatives.
  w.EdtQiCuSu->setText(u"x"_s);
  w.btn1Click();
  // value(0) gives an empty string on an empty list, so a missing statement fails the comparison
  // instead of indexing out of range.
  EXPECT_EQ(w.ExeSql.value(0), u"update spzl set qcs = 0.000 where id = 'O''1'"_s);

  TFrmSangPinQiCuSuXiuGai c;
  c.ZlCds = cds.get();
  c.show();
  c.btn2Click();
  EXPECT_FALSE(c.HadSave);
  EXPECT_TRUE(c.ExeSql.isEmpty());
  // Xtsz is global; without this reset later tests would inherit three decimals.
  Xtsz = TXtszInfo();
}

}  // namespace
