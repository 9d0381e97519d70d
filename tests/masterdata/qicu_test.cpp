// Opening-balance editors: the UPDATE they prepare.

#include "foundation/core/globals.h"
#include "foundation/core/operatorui.h"
#include "lib/dataset/clientdataset.h"
#include "masterdata/qicuzhixiugai.h"
#include "support/scriptedoperatorui.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row serves both editors, with the partner and the goods columns side by side. The values
// must follow the order of the AddField calls. The quote in the id makes each expected statement
// show it doubled, as 'O''1'.
std::unique_ptr<ClientDataSet> Record() {
  auto cds = std::make_unique<ClientDataSet>();
  DataPacket p;
  p.AddField(u"id"_qs, FieldType::String, 30);
  p.AddField(u"dwmc"_qs, FieldType::String, 50);
  p.AddField(u"qcys"_qs, FieldType::Decimal, 0, 4);
  p.AddField(u"qcyf"_qs, FieldType::Decimal, 0, 4);
  p.AddField(u"spmc"_qs, FieldType::String, 50);
  p.AddField(u"xhgg"_qs, FieldType::String, 50);
  p.AddField(u"qcs"_qs, FieldType::Decimal, 0, 4);
  p.rows.append(DataRow{u"O'1"_qs, u"甲公司"_qs, QVariant::fromValue(*Decimal::Parse(u"12.345"_qs)),
                        QVariant::fromValue(*Decimal::Parse(u"-3"_qs)), u"扳手"_qs, u"8寸"_qs,
                        QVariant::fromValue(*Decimal::Parse(u"5.5"_qs))});
  cds->SetData(p);
  return cds;
}

TEST(QiCuZhi, PartnerEditorStatement) {
  // The settings are global, so they are reset first; the expected texts depend on the default of
  // two decimals.
  Xtsz = TXtszInfo();
  auto cds = Record();
  struct Case {
    QString ys, yf, sql;
  };
  // Halves round away from zero: 12.345 is shown as 12.35 and 100.555 is saved as 100.56. Text
  // that is not a number, or is empty, becomes 0.00, so nothing typed reaches the SQL as text.
  // Partner balances may be negative.
  const Case cases[] = {
      {u"100.555"_qs, u"-20"_qs, u"update wldwzl set qcys = 100.56, qcyf = -20.00 where id = 'O''1'"_qs},
      {u"abc"_qs, u""_qs, u"update wldwzl set qcys = 0.00, qcyf = 0.00 where id = 'O''1'"_qs},
      {u"1;drop table x"_qs, u"7"_qs, u"update wldwzl set qcys = 0.00, qcyf = 7.00 where id = 'O''1'"_qs},
  };
  for (const Case& c : cases) {
    TFrmWangLaiDanWeiQiCuXiuGai w;
    // The record must be set before show(), as the edits are expected to be filled once the window
    // is visible.
    w.ZlCds = cds.get();
    w.show();
    EXPECT_EQ(w.Edt1->text(), u"甲公司"_qs);
    EXPECT_EQ(w.EdtQiCuYinSou->text(), u"12.35"_qs);
    EXPECT_EQ(w.EdtQiCuYinFu->text(), u"-3.00"_qs);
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
  // Quantities take their decimals from this setting, so 5.5 appears as 5.500.
  Xtsz.SuLiangXiaoSu = 3;
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  auto cds = Record();
  TFrmSangPinQiCuSuXiuGai w;
  w.ZlCds = cds.get();
  w.show();
  EXPECT_EQ(w.Edt1->text(), u"扳手 / 8寸"_qs);
  EXPECT_EQ(w.EdtQiCuSu->text(), u"5.500"_qs);
  w.EdtQiCuSu->setText(u"-1"_qs);
  w.btn1Click();
  EXPECT_EQ(ui.LastText(), u"期初数应该为大于或者等于0的数！"_qs);
  EXPECT_FALSE(w.HadSave);
  EXPECT_TRUE(w.isVisible());
  // The refusal left the window open, so the same one is used again. Here x counts as 0, which is
  // not negative and is saved.
  w.EdtQiCuSu->setText(u"x"_qs);
  w.btn1Click();
  // value(0) yields an empty string for an empty list, so a missing statement fails the comparison
  // instead of stopping the run.
  EXPECT_EQ(w.ExeSql.value(0), u"update spzl set qcs = 0.000 where id = 'O''1'"_qs);

  TFrmSangPinQiCuSuXiuGai c;
  c.ZlCds = cds.get();
  c.show();
  c.btn2Click();
  EXPECT_FALSE(c.HadSave);
  EXPECT_TRUE(c.ExeSql.isEmpty());
  // Restores the global settings so that three decimals do not carry over into later tests.
  Xtsz = TXtszInfo();
}

}  // namespace
