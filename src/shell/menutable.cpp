/*
 * Builds the main menu as a flat list of rows, one per item or separator, and hands out one shared
 * copy of it. Build pushes the rows in menu order, with Sep, Mdi and Rule filling in the fields
 * that are the same for their sort of row. Other rows are written out as braces in the member
 * order of TMenuItemDef. MainMenuTable runs Build on its first call, and later calls get the same
 * vector.
 */
#include "shell/menutable.h"

#include "data/quanxian.h"

namespace {

using A = TMenuAction;

// Only the path, the action and perhaps an object name carry data. Pos is given as kQxWuXu, so a
// separator asks for no right.
TMenuItemDef Sep(const QString& path, const QString& objectName = {}) {
  return {path, {}, A::Separator, {}, kQxWuXu, {}, {}, objectName};
}
// For items that open a child window by class name. The last three members stay empty because they
// serve numbering, address and named items.
TMenuItemDef Mdi(const QString& path, const QString& caption, const QString& cls, int pos) {
  return {path, caption, A::Mdi, cls, pos, {}, {}, {}};
}
// Numbering items share one path, one window class and one right, and differ only in caption,
// heading and rule name. The parameters come as heading, then ruleName, but the struct holds
// RuleName before Heading, so the braces swap them. Both are strings, so a mix-up here would still
// compile.
TMenuItemDef Rule(const QString& caption, const QString& heading, const QString& ruleName) {
  return {u"系统维护/单据编号规则设置"_qs, caption, A::BianHaoGuiZe, u"TFrmBianHaoBuiZe"_qs, QxPos::BianHaoGuiZe, ruleName,
          heading, {}};
}

// The order of the push_back calls is the menu order, so moving a line moves the item. Braced rows
// are positional: an unused member still needs its {} when a later one is set.
std::vector<TMenuItemDef> Build() {
  const QString xt = u"系统维护"_qs;
  const QString gx = u"购销管理"_qs;
  const QString ql = u"钱流管理"_qs;
  const QString ck = u"仓库管理"_qs;
  const QString zl = u"资料管理"_qs;
  const QString dz = u"对账统计"_qs;
  const QString yy = u"运营分析"_qs;
  const QString bz = u"帮助与联系"_qs;
  std::vector<TMenuItemDef> t;
  // The path becomes 系统维护/相关设置, that is, a sub-menu inside the first menu. Rows that go into the
  // same sub-menu repeat the same path text.
  t.push_back({xt + u"/相关设置"_qs, u"系统设置"_qs, A::XiTonSeZhi, u"TFrmXiTonSeZhi"_qs, QxPos::XiTonSeZhi, {}, {}, {}});
  t.push_back({xt + u"/相关设置"_qs, u"杂项设置"_qs, A::PuTonSeZhi, u"TFrmPuTonSeZhi"_qs, kQxWuXu, {}, {}, {}});
  t.push_back({xt, u"操作员管理"_qs, A::CaoZuoYuan, u"TFrmCaoZuoYuanGuanLi"_qs, QxPos::CaoZuoYuanGuanLi, {}, {}, {}});
  // No window class is given, since this action calls a routine. The same holds for backup,
  // restore, clearing, update and exit below.
  t.push_back({xt, u"修改当前用户密码"_qs, A::XiuGaiMiMa, {}, kQxWuXu, {}, {}, {}});
  t.push_back(Rule(u"收入单"_qs, u"收入编号设置"_qs, u"srdzbst"_qs));
  t.push_back(Rule(u"销售出库单"_qs, u"销售出库单编号设置"_qs, u"xsdzbst"_qs));
  t.push_back(Rule(u"销售退货入库单"_qs, u"销售退货入库单编号设置"_qs, u"xsthdzbst"_qs));
  t.push_back(Rule(u"收款单"_qs, u"收款单编号设置"_qs, u"skdzbst"_qs));
  t.push_back(Rule(u"支出单"_qs, u"支出单编号设置"_qs, u"zcdzbst"_qs));
  t.push_back(Rule(u"采购入库单"_qs, u"采购入库单编号设置"_qs, u"cgdzbst"_qs));
  t.push_back(Rule(u"采购退货出库单"_qs, u"采购退货出库单编号设置"_qs, u"cgthdzbst"_qs));
  t.push_back(Rule(u"付款单"_qs, u"付款单编号设置"_qs, u"fkdzbst"_qs));
  t.push_back(Rule(u"商品入库单"_qs, u"商品入库单编号设置"_qs, u"sprkdzbst"_qs));
  t.push_back(Rule(u"商品出库单"_qs, u"商品出库单编号设置"_qs, u"spckdzbst"_qs));
  t.push_back(Rule(u"仓库盘点单"_qs, u"仓库盘点单编号设置"_qs, u"ckpddzbst"_qs));
  t.push_back(Rule(u"商品拆装单"_qs, u"商品拆装单编号设置"_qs, u"spczdzbst"_qs));
  // A separator is a row of its own, so its place between the neighbouring calls decides where the
  // line falls in the menu.
  t.push_back(Sep(xt, u"N11"_qs));
  t.push_back({xt, u"账套数据备份"_qs, A::Ztbf, {}, QxPos::ShuJuBeiFen, {}, {}, u"N18"_qs});
  t.push_back({xt, u"账套数据恢复"_qs, A::ZtHf, {}, QxPos::ShuJuHuiFu, {}, {}, u"N19"_qs});
  t.push_back({xt, u"清除所有数据"_qs, A::QinChuSuJu, {}, QxPos::QinChuSuJu, {}, {}, {}});
  t.push_back({xt, u"在线升级"_qs, A::Update, {}, kQxWuXu, {}, {}, u"N75"_qs});
  t.push_back(Sep(xt));
  t.push_back({xt, u"退出系统"_qs, A::Exit, {}, kQxWuXu, {}, {}, {}});

  // The document and master-data management windows carry kQxWuXu, so this table asks no right for
  // opening them. The reports further down do name a position.
  t.push_back(Mdi(gx, u"销售出库单据管理"_qs, u"TFrmXiaoSouDanGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(gx, u"销售退货入库单据管理"_qs, u"TFrmXiaoSouTuiHuoDanGuanLi"_qs, kQxWuXu));
  t.push_back(Sep(gx));
  t.push_back(Mdi(gx, u"采购入库单据管理"_qs, u"TFrmCaiGouDanGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(gx, u"采购退货出库单据管理"_qs, u"TFrmCaiGouTuiHuoDanGuanLi"_qs, kQxWuXu));

  t.push_back(Mdi(ql, u"其他收入单据管理"_qs, u"TFrmSouRuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(ql, u"其他支出单据管理"_qs, u"TFrmZhiChuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Sep(ql));
  t.push_back(Mdi(ql, u"收款结算单据管理"_qs, u"TFrmSouKuanDanGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(ql, u"付款结算单据管理"_qs, u"TFrmFuKuanDanGuanLi"_qs, kQxWuXu));

  t.push_back(Mdi(ck, u"其他入库单据管理"_qs, u"TFrmSangPinRuKuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(ck, u"其他出库单据管理"_qs, u"TFrmSangPinCuKuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Sep(ck));
  t.push_back(Mdi(ck, u"仓库盘点单据管理"_qs, u"TFrmCangKuPanDianDanGuanLi"_qs, kQxWuXu));
  t.push_back(Sep(ck));
  // This slash belongs to the caption, not to the path, so it does not start another sub-menu
  // level.
  t.push_back(Mdi(ck, u"商品拆/装单据管理"_qs, u"TFrmSangPinCaiZhuangDanGuanLi"_qs, kQxWuXu));

  t.push_back(Mdi(zl, u"商品资料管理"_qs, u"TFrmSangPinZiLiaoGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(zl, u"往来单位管理"_qs, u"TFrmWangLaiDanWeiGuanLi"_qs, kQxWuXu));
  t.push_back(Mdi(zl, u"员工资料管理"_qs, u"TFrmYuanGonZiLiaoGuanLi"_qs, kQxWuXu));

  t.push_back(Mdi(dz, u"应收单据结算对账单"_qs, u"TFrmYinSouJieSuanDuiZang"_qs, QxPos::YinSouJieSuanDuiZang));
  t.push_back(Mdi(dz, u"应付单据结算对账单"_qs, u"TFrmYinFuJieSuanDuiZang"_qs, QxPos::YinFuJieSuanDuiZang));
  t.push_back(Mdi(dz, u"销售(退货)明细报表"_qs, u"TFrmXiaoSouMinXiBaoBiao"_qs, QxPos::XiaoSouMinXiBaoBiao));
  t.push_back(Mdi(dz, u"采购(退货)明细报表"_qs, u"TFrmCaiGouMinXiBaoBiao"_qs, QxPos::CaiGouMinXiBaoBiao));
  t.push_back(Mdi(dz, u"收款结算单明细报表"_qs, u"TFrmSouKuanDanJuBaoBiao"_qs, QxPos::SouKuanDanJuBaoBiao));
  t.push_back(Mdi(dz, u"付款结算单明细报表"_qs, u"TFrmFuKuanDanJuBaoBiao"_qs, QxPos::FuKuanDanJuBaoBiao));
  t.push_back(Mdi(dz, u"应收应付余额报表"_qs, u"TFrmYinSouYinFuTonJiBaoBiao"_qs, QxPos::YinSouYinFuYuE));
  t.push_back(Mdi(dz, u"商品出入库明细报表"_qs, u"TFrmSangPinCuRuKuTonJi"_qs, QxPos::SangPinCuRuKu));
  // Uses the same position as the row above, so one right governs both stock reports.
  t.push_back(Mdi(dz, u"商品库存结存报表"_qs, u"TFrmSangPinJinCunBaoBiao"_qs, QxPos::SangPinCuRuKu));

  // Holds what differs between the four money statistics. The texts are plain UTF-16 literals and
  // become QStrings in the loop.
  struct Three {
    const char16_t* menu;
    const char16_t* stem;
    int pos;
  };
  const Three threes[] = {{u"收款结算情况统计", u"TFrmSouKuanQingKuangTonJi", QxPos::SouKuanTonJi},
                          {u"付款结算情况统计", u"TFrmFuKuanQingKuangTonJi", QxPos::FuKuanTonJi},
                          {u"销售(含其他收入)情况统计", u"TFrmSouRuQingKuangTonJi", QxPos::XiaoSouTonJi},
                          {u"采购(含其他支出)情况统计", u"TFrmZhiChuQingKuangTonJi", QxPos::CaiGouTonJi}};
  // Each entry gives three rows in one sub-menu under one right, twelve rows in all. The class
  // name is stem plus suffix: TFrmSouKuanQingKuangTonJi with AnShiJian gives
  // TFrmSouKuanQingKuangTonJiAnShiJian, so a stem must match the window class names exactly.
  for (const Three& s : threes) {
    const QString path = yy + u'/' + QString::fromUtf16(s.menu);
    const QString stem = QString::fromUtf16(s.stem);
    t.push_back(Mdi(path, u"按时间统计"_qs, stem + u"AnShiJian"_qs, s.pos));
    t.push_back(Mdi(path, u"按往来单位统计"_qs, stem + u"AnDanWei"_qs, s.pos));
    t.push_back(Mdi(path, u"按经手人统计"_qs, stem + u"AnJinSouRen"_qs, s.pos));
  }
  t.push_back(Mdi(yy + u"/商品销售情况统计"_qs, u"按时间统计"_qs, u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_qs, QxPos::SangPinXiaoSouTonJi));
  t.push_back(Mdi(yy + u"/商品销售情况统计"_qs, u"按商品统计"_qs, u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_qs, QxPos::SangPinXiaoSouTonJi));
  t.push_back(Mdi(yy + u"/商品采购情况统计"_qs, u"按时间统计"_qs, u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian"_qs, QxPos::SangPinCaiGouTonJi));
  t.push_back(Mdi(yy + u"/商品采购情况统计"_qs, u"按商品统计"_qs, u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin"_qs, QxPos::SangPinCaiGouTonJi));
  t.push_back(Mdi(yy, u"营业利润统计"_qs, u"TFrmYinYeLiLunTonJi"_qs, QxPos::YinYeLiLun));

  // Address items put their setting key in RuleName, the member that numbering items use for the
  // view name. The address itself is not in this table.
  t.push_back({bz, u"Quorlen网站"_qs, A::OpenUrl, {}, kQxWuXu, u"WangZhan"_qs, {}, {}});
  t.push_back({bz, u"在线帮助文档"_qs, A::OpenUrl, {}, kQxWuXu, u"BangZhuWenDang"_qs, {}, {}});
  t.push_back({bz + u"/联系我们"_qs, u"在线QQ（要求本机装有QQ)"_qs, A::OpenUrl, {}, kQxWuXu, u"ZaiXianQQ"_qs, {}, {}});
  // Has a window class like an Mdi row but an action of its own.
  t.push_back({bz + u"/联系我们"_qs, u"其他联系方式"_qs, A::LianXiWoMen, u"TFrmLianXiWoMen"_qs, kQxWuXu, {}, {}, {}});
  return t;
}

}  // namespace

// The function-local static is built once, even if threads race to the first call. The reference
// stays valid until the program's static objects are destroyed.
const std::vector<TMenuItemDef>& MainMenuTable() {
  static const std::vector<TMenuItemDef> table = Build();
  return table;
}
