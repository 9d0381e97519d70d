// Condition panels: date presets, relation texts and the SQL fragments of the partner, handler and goods panels.

#include "core/foundation/operatorui.h"
#include "support/scriptedoperatorui.h"
#include "windows/reports/tiaojianpanels.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using namespace TiaoJian;

// DatePresetRange takes today as an argument, so the table holds on whatever day the test runs.
// Current periods (本周, 本月, 今年) stop at today, while earlier ones cover the whole calendar period.
// Weeks run from Sunday to Saturday: for Friday 15 March 本周 is 10 to 15 March and 前1周 is 3 to 9
// March, and on Sunday 31 March 本周 is that single day.
TEST(DatePresets, RangesForAFixedToday) {
  // 2024-03-15 is a Friday; 2024-03-31 a Sunday at month end.
  const struct {
    QDate today;
    const char16_t* preset;
    // First and last day, both inclusive, so a one-day preset has q equal to z.
    QDate q, z;
  } cases[] = {
      {QDate(2024, 3, 15), u"今天", QDate(2024, 3, 15), QDate(2024, 3, 15)},
      {QDate(2024, 3, 15), u"昨天", QDate(2024, 3, 14), QDate(2024, 3, 14)},
      {QDate(2024, 3, 15), u"前天", QDate(2024, 3, 13), QDate(2024, 3, 13)},
      {QDate(2024, 3, 15), u"本月", QDate(2024, 3, 1), QDate(2024, 3, 15)},
      {QDate(2024, 3, 15), u"前1月", QDate(2024, 2, 1), QDate(2024, 2, 29)},
      {QDate(2023, 3, 15), u"前1月", QDate(2023, 2, 1), QDate(2023, 2, 28)},
      {QDate(2024, 3, 15), u"前2月", QDate(2024, 1, 1), QDate(2024, 1, 31)},
      {QDate(2024, 3, 15), u"前3月", QDate(2023, 12, 1), QDate(2023, 12, 31)},
      {QDate(2024, 3, 15), u"本周", QDate(2024, 3, 10), QDate(2024, 3, 15)},
      {QDate(2024, 3, 15), u"前1周", QDate(2024, 3, 3), QDate(2024, 3, 9)},
      {QDate(2024, 3, 15), u"前2周", QDate(2024, 2, 25), QDate(2024, 3, 2)},
      {QDate(2024, 3, 15), u"前3周", QDate(2024, 2, 18), QDate(2024, 2, 24)},
      {QDate(2024, 3, 15), u"今年", QDate(2024, 1, 1), QDate(2024, 3, 15)},
      {QDate(2024, 3, 15), u"前1年", QDate(2023, 1, 1), QDate(2023, 12, 31)},
      {QDate(2024, 3, 15), u"前3年", QDate(2021, 1, 1), QDate(2021, 12, 31)},
      {QDate(2024, 3, 31), u"本周", QDate(2024, 3, 31), QDate(2024, 3, 31)},
      {QDate(2024, 3, 31), u"前1周", QDate(2024, 3, 24), QDate(2024, 3, 30)},
      {QDate(2024, 3, 31), u"本月", QDate(2024, 3, 1), QDate(2024, 3, 31)},
      {QDate(2024, 3, 31), u"前1月", QDate(2024, 2, 1), QDate(2024, 2, 29)},
      {QDate(2024, 3, 31), u"前2年", QDate(2022, 1, 1), QDate(2022, 12, 31)},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf16(c.preset);
    // All rows share the same assertions, so the preset and the day are added to a failure message
    // to tell the rows apart.
    SCOPED_TRACE(name.toStdString() + " " + c.today.toString(Qt::ISODate).toStdString());
    const auto r = DatePresetRange(name, c.today);
    // Must be fatal: the lines below dereference the result, which is empty for an unknown name.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Q, c.q);
    EXPECT_EQ(r->Z, c.z);
  }
  EXPECT_FALSE(DatePresetRange(u"明天"_s, QDate(2024, 3, 15)).has_value());
  // Checks only that each offered name is understood, not its dates. On 1 January the earlier
  // periods all reach back into the previous year.
  for (const QString& n : DatePresetNames())
    EXPECT_TRUE(DatePresetRange(n, QDate(2024, 1, 1)).has_value()) << n.toStdString();
}

TEST(GuanXi, RelationTextsQuoteTheTypedText) {
  // The typed text is trimmed first and its quote doubled afterwards.
  EXPECT_EQ(*GuanXiText(u"等于"_s, u" 甲'公司 "_s), u"='甲''公司'"_s);
  // The like forms begin with a space while = and <> do not, which explains the double space in
  // the panel fragments below.
  EXPECT_EQ(*GuanXiText(u"包含"_s, u"a"_s), u" like '%a%' escape '\\'"_s);
  EXPECT_EQ(*GuanXiText(u"包含"_s, u" 甲"_s), u" like '%甲%' escape '\\'"_s);
  EXPECT_EQ(*GuanXiText(u"不等于"_s, u"a"_s), u"<>'a'"_s);
  // With each quote doubled, the whole input stays inside one SQL literal.
  EXPECT_EQ(*GuanXiText(u"不包含"_s, u"x' or '1'='1"_s), u" not like '%x'' or ''1''=''1%' escape '\\'"_s);
  EXPECT_FALSE(GuanXiText(u"大于"_s, u"a"_s).has_value());
  EXPECT_EQ(SqlDate(QDate(2024, 3, 5)), u"'2024-3-5'"_s);
}

TEST(Panels, PartnerAndHandlerConditions) {
  ScriptedOperatorUi ui;
  // Declared after ui, so it is destroyed before the object it points to.
  ScopedOperatorUi guard(&ui);
  TRenYuanPanel dw(TRenYuanPanel::WangLaiDanWei);
  EXPECT_FALSE(dw.EdtMin->isEnabled());
  // An unchecked panel returns a present but empty text, meaning no restriction. A missing value
  // is kept for a refused relation.
  EXPECT_EQ(*dw.SqlTiaoJian(), QString());
  EXPECT_EQ(dw.NameOrBuXian(), u"不限"_s);
  dw.Chk->setChecked(true);
  EXPECT_TRUE(dw.EdtMin->isEnabled());
  EXPECT_EQ(dw.CheckText(), u"选择了按往来单位名统计，则单位名称不能为空！"_s);
  dw.EdtMin->setText(u" 丙'店 "_s);
  EXPECT_EQ(dw.CheckText(), QString());
  EXPECT_EQ(*dw.SqlTiaoJian(), u" and wldw ='丙''店'"_s);
  EXPECT_EQ(dw.NameOrBuXian(), u"丙'店"_s);
  dw.CbbGuanXi->setCurrentText(u"包含"_s);
  EXPECT_EQ(*dw.SqlTiaoJian(), u" and wldw  like '%丙''店%' escape '\\'"_s);
  // The name stays in its edit but no longer counts: the category alone now decides the check and
  // the SQL.
  dw.RBtnFenLei->setChecked(true);
  EXPECT_EQ(dw.CheckText(), u"选择了按往来单位分类统计，则必须指定往来单位分类！"_s);
  dw.SetFenLei(u"K1"_s, u"(所有)\\华东"_s, u"'K2','K1'"_s);
  EXPECT_EQ(dw.EdtFenLei->text(), u"(所有)\\华东"_s);
  EXPECT_EQ(*dw.SqlTiaoJian(), u" and WLDWLBBH in ('K2','K1')"_s);
  // With subcategories the prepared key list goes into the in clause; without them only the
  // panel's own key K1 is compared.
  dw.ChkZiFenLei->setChecked(false);
  EXPECT_EQ(*dw.SqlTiaoJian(), u" and WLDWLBBH = 'K1'"_s);
  EXPECT_EQ(dw.NameOrBuXian(), u"不限"_s);
  EXPECT_EQ(dw.FenLeiOrBuXian(), u"(所有)\\华东"_s);

  TRenYuanPanel jsr(TRenYuanPanel::JinSouRen);
  EXPECT_EQ(jsr.Chk->objectName(), u"ChkJinSouRen"_s);
  jsr.Chk->setChecked(true);
  EXPECT_EQ(jsr.CheckText(), u"选择了按经手人名统计，则经手人姓名不能为空！"_s);
  jsr.EdtMin->setText(u"张三"_s);
  jsr.CbbGuanXi->setCurrentText(u"不等于"_s);
  EXPECT_EQ(*jsr.SqlTiaoJian(), u" and jsr <>'张三'"_s);
  jsr.RBtnFenLei->setChecked(true);
  EXPECT_EQ(jsr.CheckText(), u"选择了按经手人分类统计，则必须指定经手人分类！"_s);
  jsr.SetFenLei(u"E1"_s, u"(所有)\\销售部"_s, u"'E1'"_s);
  EXPECT_EQ(*jsr.SqlTiaoJian(), u" and JSRLBBH in ('E1')"_s);
  // CheckText hands its message back to the caller, so none of the refusals above showed a notice.
  EXPECT_TRUE(ui.shown.empty());
}

TEST(Panels, GoodsConditionsAndEnabling) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  TSangPinPanel p;
  EXPECT_FALSE(p.ChkPinMin->isEnabled());
  EXPECT_FALSE(p.BtnSangPin->isEnabled());
  EXPECT_EQ(p.CheckText(), QString());
  EXPECT_EQ(*p.SqlTiaoJian(), QString());
  p.ChkSangPinZiLiao->setChecked(true);
  EXPECT_TRUE(p.ChkPinMin->isEnabled());
  // Enabling is nested: the outer box frees the two inner boxes, and each edit still waits for its
  // own box.
  EXPECT_FALSE(p.EdtSangPinMin->isEnabled());
  EXPECT_EQ(p.CheckText(), u"选择了商品资料，则商品名和型号至少需要一个条件。"_s);
  p.ChkPinMin->setChecked(true);
  EXPECT_TRUE(p.EdtSangPinMin->isEnabled());
  EXPECT_EQ(p.CheckText(), u"选择了按商品名统计，则商品名不能为空！"_s);
  // Only the model, empty: accepted, compares with the empty text.
  p.ChkPinMin->setChecked(false);
  p.ChkXinHao->setChecked(true);
  EXPECT_EQ(p.CheckText(), QString());
  EXPECT_EQ(*p.SqlTiaoJian(), u" and xhgg =''"_s);
  p.ChkPinMin->setChecked(true);
  p.EdtSangPinMin->setText(u"螺丝"_s);
  p.CbbSangPinMinGx->setCurrentText(u"包含"_s);
  p.EdtSangPinXinHao->setText(u"M3"_s);
  EXPECT_EQ(*p.SqlTiaoJian(), u" and spmc  like '%螺丝%' escape '\\' and xhgg ='M3'"_s);
  EXPECT_EQ(p.PinMinOrBuXian(), u"螺丝"_s);
  EXPECT_EQ(p.XinHaoOrBuXian(), u"M3"_s);
  // ChkPinMin stays checked and 螺丝 stays typed, yet the outer box overrides both.
  p.ChkSangPinZiLiao->setChecked(false);
  EXPECT_FALSE(p.EdtSangPinMin->isEnabled());
  EXPECT_EQ(p.PinMinOrBuXian(), u"不限"_s);
  // A relation outside the list is refused with a notice.
  p.ChkSangPinZiLiao->setChecked(true);
  // setEditText needs an editable combo box; otherwise the relation could not leave the list.
  p.CbbSangPinMinGx->setEditable(true);
  p.CbbSangPinMinGx->setEditText(u"大于"_s);
  EXPECT_FALSE(p.SqlTiaoJian().has_value());
  EXPECT_EQ(ui.LastText(), u"关系错误！"_s);
}
