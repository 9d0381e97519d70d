/*
 * Holds the caption of each rights position and builds the refusal texts from it. Callers pass a
 * position counted from 1, often computed by the formulas in QxPos; QuanXianCaption checks the
 * range and shifts it to the array index. The six refusal functions all get their caption there
 * and differ in wording and punctuation.
 */
#include "data/quanxian.h"

// The order is the meaning: an entry inserted or moved shifts the captions away from the positions
// that QxPos computes. Documents fill 10 to 81, six actions for each of twelve kinds: Document(2,
// Print) = 10 + 6 * 1 + 5 = 21, the print right of sales-out. Master data fills 82 to 99:
// MasterData(3, Export) = 82 + 6 * 2 + 5 = 99. Reports follow from 100 to 114. With too few
// entries the array still compiles and ends in empty captions.
const std::array<QString, kQuanXianCount> QuanXianMin = {
    u"起"_qs,  // 1
    u"无需"_qs,  // 2
    u"系统设置"_qs,  // 3
    u"操作员管理"_qs,  // 4
    u"编号规则设置"_qs,  // 5
    u"数据备份"_qs,  // 6
    u"数据恢复"_qs,  // 7
    u"打印模板管理"_qs,  // 8
    u"清除所有数据"_qs,  // 9
    u"其他收入单添加"_qs,  // 10
    u"其他收入单修改"_qs,  // 11
    u"其他收入单删除"_qs,  // 12
    u"其他收入单审核"_qs,  // 13
    u"其他收入单反审"_qs,  // 14
    u"其他收入单打印"_qs,  // 15
    u"销售出库单添加"_qs,  // 16
    u"销售出库单修改"_qs,  // 17
    u"销售出库单删除"_qs,  // 18
    u"销售出库单审核"_qs,  // 19
    u"销售出库单反审"_qs,  // 20
    u"销售出库单打印"_qs,  // 21
    u"销售退货单添加"_qs,  // 22
    u"销售退货单修改"_qs,  // 23
    u"销售退货单删除"_qs,  // 24
    u"销售退货单审核"_qs,  // 25
    u"销售退货单反审"_qs,  // 26
    u"销售退货单打印"_qs,  // 27
    u"其他支出单添加"_qs,  // 28
    u"其他支出单修改"_qs,  // 29
    u"其他支出单删除"_qs,  // 30
    u"其他支出单审核"_qs,  // 31
    u"其他支出单反审"_qs,  // 32
    u"其他支出单打印"_qs,  // 33
    u"采购入库单添加"_qs,  // 34
    u"采购入库单修改"_qs,  // 35
    u"采购入库单删除"_qs,  // 36
    u"采购入库单审核"_qs,  // 37
    u"采购入库单反审"_qs,  // 38
    u"采购入库单打印"_qs,  // 39
    u"采购退货单添加"_qs,  // 40
    u"采购退货单修改"_qs,  // 41
    u"采购退货单删除"_qs,  // 42
    u"采购退货单审核"_qs,  // 43
    u"采购退货单反审"_qs,  // 44
    u"采购退货单打印"_qs,  // 45
    u"其他出库单添加"_qs,  // 46
    u"其他出库单修改"_qs,  // 47
    u"其他出库单删除"_qs,  // 48
    u"其他出库单审核"_qs,  // 49
    u"其他出库单反审"_qs,  // 50
    u"其他出库单打印"_qs,  // 51
    u"其他入库单添加"_qs,  // 52
    u"其他入库单修改"_qs,  // 53
    u"其他入库单删除"_qs,  // 54
    u"其他入库单审核"_qs,  // 55
    u"其他入库单反审"_qs,  // 56
    u"其他入库单打印"_qs,  // 57
    u"仓库盘点单添加"_qs,  // 58
    u"仓库盘点单修改"_qs,  // 59
    u"仓库盘点单删除"_qs,  // 60
    u"仓库盘点单审核"_qs,  // 61
    u"仓库盘点单反审"_qs,  // 62
    u"仓库盘点单打印"_qs,  // 63
    u"商品拆装单添加"_qs,  // 64
    u"商品拆装单修改"_qs,  // 65
    u"商品拆装单删除"_qs,  // 66
    u"商品拆装单审核"_qs,  // 67
    u"商品拆装单反审"_qs,  // 68
    u"商品拆装单打印"_qs,  // 69
    u"收款结算单添加"_qs,  // 70
    u"收款结算单修改"_qs,  // 71
    u"收款结算单删除"_qs,  // 72
    u"收款结算单审核"_qs,  // 73
    u"收款结算单反审"_qs,  // 74
    u"收款结算单打印"_qs,  // 75
    u"付款结算单添加"_qs,  // 76
    u"付款结算单修改"_qs,  // 77
    u"付款结算单删除"_qs,  // 78
    u"付款结算单审核"_qs,  // 79
    u"付款结算单反审"_qs,  // 80
    u"付款结算单打印"_qs,  // 81
    u"商品分类添加"_qs,  // 82
    u"商品分类修改"_qs,  // 83
    u"商品添加"_qs,  // 84
    u"商品修改"_qs,  // 85
    u"商品删除"_qs,  // 86
    u"商品资料导出"_qs,  // 87
    u"往来单位分类添加"_qs,  // 88
    u"往来单位分类修改"_qs,  // 89
    u"往来单位添加"_qs,  // 90
    u"往来单位修改"_qs,  // 91
    u"往来单位删除"_qs,  // 92
    u"往来单位导出"_qs,  // 93
    u"员工分类添加"_qs,  // 94
    u"员工分类修改"_qs,  // 95
    u"员工添加"_qs,  // 96
    u"员工修改"_qs,  // 97
    u"员工删除"_qs,  // 98
    u"员工资料导出"_qs,  // 99
    u"应收单据结算对账"_qs,  // 100
    u"应付单据结算对账"_qs,  // 101
    u"销售(退货)明细报表"_qs,  // 102
    u"采购(退货)明细报表"_qs,  // 103
    u"收款结算单据统计报表"_qs,  // 104
    u"付款结算单据统计报表"_qs,  // 105
    u"应收应付余额报表"_qs,  // 106
    u"商品出入库明细报表"_qs,  // 107
    u"收款情况统计"_qs,  // 108
    u"付款情况统计"_qs,  // 109
    u"销售情况统计"_qs,  // 110
    u"采购情况统计"_qs,  // 111
    u"商品销售情况统计"_qs,  // 112
    u"商品采购情况统计"_qs,  // 113
    u"营业利润统计"_qs,  // 114
    u"止"_qs,  // 115
};

QString QuanXianCaption(int pos) {
  // Position 0 would turn into a huge index after the cast to size_t, so the range is tested
  // first. Position 8 reads entry 7, the print template management.
  if (pos < 1 || pos > kQuanXianCount) return {};
  return QuanXianMin[static_cast<size_t>(pos - 1)];
}

// QxRefusalDm(8) gives "该操作需要：打印模板管理 权限". A position outside the range still gives the sentence,
// with nothing where the caption belongs; this holds for the other wordings too.
QString QxRefusalDm(int pos) { return u"该操作需要："_qs + QuanXianCaption(pos) + u" 权限"_qs; }
QString QxRefusalOpen(int pos) { return u"该操作需要“"_qs + QuanXianCaption(pos) + u"”权限"_qs; }
QString QxRefusalMenu(int pos) { return u"此操作需要：“"_qs + QuanXianCaption(pos) + u"”权限"_qs; }
QString QxRefusalDesign(int pos) { return u"此操作需要："_qs + QuanXianCaption(pos) + u" 权限！"_qs; }
QString QxRefusalCommand(int pos) { return u"当前用户没有“"_qs + QuanXianCaption(pos) + u"”权限！"_qs; }
QString QxRefusalStatistics(int pos) { return u"当前用户没有“"_qs + QuanXianCaption(pos) + u"”的权限"_qs; }
