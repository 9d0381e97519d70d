#include "data/quanxian.h"

#include "core/foundation/user.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(QuanXianMin, CaptionsAtTheirPositions) {
  const struct {
    int pos;
    const char16_t* caption;
  } cases[] = {
      {1, u"起"},
      {2, u"无需"},
      {3, u"系统设置"},
      {9, u"清除所有数据"},
      {10, u"其他收入单添加"},
      {21, u"销售出库单打印"},
      {39, u"采购入库单打印"},
      {46, u"其他出库单添加"},
      {52, u"其他入库单添加"},
      {63, u"仓库盘点单打印"},
      {69, u"商品拆装单打印"},
      {73, u"收款结算单审核"},
      {80, u"付款结算单反审"},
      {81, u"付款结算单打印"},
      {82, u"商品分类添加"},
      {87, u"商品资料导出"},
      {93, u"往来单位导出"},
      {99, u"员工资料导出"},
      {100, u"应收单据结算对账"},
      {102, u"销售(退货)明细报表"},
      {107, u"商品出入库明细报表"},
      {114, u"营业利润统计"},
      {115, u"止"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuanXianCaption(c.pos), QString::fromUtf16(c.caption)) << c.pos;
  EXPECT_EQ(QuanXianMin.size(), 115u);
  EXPECT_TRUE(QuanXianCaption(0).isEmpty());
  EXPECT_TRUE(QuanXianCaption(116).isEmpty());
}

TEST(QuanXianMin, PositionFormulasMatchCaptions) {
  const QString docs[] = {u"其他收入单"_s, u"销售出库单"_s, u"销售退货单"_s, u"其他支出单"_s,
                          u"采购入库单"_s, u"采购退货单"_s, u"其他出库单"_s, u"其他入库单"_s,
                          u"仓库盘点单"_s, u"商品拆装单"_s, u"收款结算单"_s, u"付款结算单"_s};
  const QString acts[] = {u"添加"_s, u"修改"_s, u"删除"_s, u"审核"_s, u"反审"_s, u"打印"_s};
  for (int d = 1; d <= 12; ++d)
    for (int a = 1; a <= 6; ++a)
      EXPECT_EQ(QuanXianCaption(QxPos::Document(d, a)), docs[d - 1] + acts[a - 1]) << d << "/" << a;
  EXPECT_EQ(QxPos::Document(12, QxPos::Print), 81);
  EXPECT_EQ(QxPos::MasterData(1, QxPos::CategoryAdd), 82);
  EXPECT_EQ(QxPos::MasterData(2, QxPos::RecordDelete), 92);
  EXPECT_EQ(QuanXianCaption(QxPos::MasterData(3, QxPos::RecordModify)), u"员工修改"_s);
}

TEST(QuanXianMin, RefusalWordings) {
  EXPECT_EQ(QxRefusalDm(21), u"该操作需要：销售出库单打印 权限"_s);
  EXPECT_EQ(QxRefusalOpen(100), u"该操作需要“应收单据结算对账”权限"_s);
  EXPECT_EQ(QxRefusalMenu(3), u"此操作需要：“系统设置”权限"_s);
  EXPECT_EQ(QxRefusalDesign(8), u"此操作需要：打印模板管理 权限！"_s);
  EXPECT_EQ(QxRefusalCommand(6), u"当前用户没有“数据备份”权限！"_s);
  EXPECT_EQ(QxRefusalStatistics(114), u"当前用户没有“营业利润统计”的权限"_s);
}

TEST(QuanXianMin, RightsTextTest) {
  TUser u;
  EXPECT_TRUE(u.GetQuanXian(kQxWuXu));  // empty text
  u.QuanXian = QString(49, u'1');
  EXPECT_FALSE(u.GetQuanXian(50));
  u.QuanXian = QString(115, u'0') + QString(10, u'1');
  EXPECT_FALSE(u.GetQuanXian(115));
  u.QuanXian = QString(268, u'1');
  EXPECT_FALSE(u.GetQuanXian(0));
  EXPECT_FALSE(u.GetQuanXian(116));
  EXPECT_TRUE(u.GetQuanXian(115));
}
