/*
 * Maps rights positions to captions and wraps them in three differently worded refusal messages.
 */
#pragma once
// Stand-in for the rights captions until the data module's table lands; removed then.

#include <QHash>
#include <QString>

// A position that is not in the hash gives an empty QString, so for 8 the messages show a pair of
// quotation marks with nothing between them.
inline QString QuanXianCaption(int pos) {
  static const QHash<int, QString> captions = {
      {2, u"无需"_qs},           {3, u"系统设置"_qs},         {4, u"操作员管理"_qs},
      {5, u"编号规则设置"_qs},   {6, u"数据备份"_qs},         {7, u"数据恢复"_qs},
      {9, u"清除所有数据"_qs},   {16, u"销售出库单添加"_qs}, {84, u"商品添加"_qs},
      {100, u"应收单据结算对账"_qs}, {101, u"应付单据结算对账"_qs}, {107, u"商品出入库明细报表"_qs},
  };
  return captions.value(pos);
}
inline QString QxRefusalOpen(int pos) { return u"该操作需要“"_qs + QuanXianCaption(pos) + u"”权限"_qs; }
inline QString QxRefusalMenu(int pos) { return u"此操作需要：“"_qs + QuanXianCaption(pos) + u"”权限"_qs; }
inline QString QxRefusalCommand(int pos) { return u"当前用户没有“"_qs + QuanXianCaption(pos) + u"”权限！"_qs; }
