/*
 * Builds one table in which a row can describe a menu item, a start page button or both. A row's
 * MenuPath places it in the menu, and its Start slots place it on the start page by page and
 * order. The row builders stack up: Command fills the basics, Url and Window extend it, and Rule,
 * Entry and MasterEntry extend Window. Rows with a menu path repeat the items of MainMenuTable in
 * the same order, so an edit to only one of the tables makes them differ. WindowCatalogue builds
 * the table on first use and shares it afterwards.
 */
#include "shell/windowcatalogue.h"

namespace {

using A = TMenuAction;
using K = TStartButtonKind;
using Slots = std::vector<TStartSlot>;

// Sets the members by name and leaves the others at their defaults, as Command does too.
TCatalogueRow Sep(const QString& path, const QString& objectName = {}) {
  TCatalogueRow r;
  r.MenuPath = path;
  r.Action = A::Separator;
  r.ObjectName = objectName;
  return r;
}
// The base of the other item builders. It sets neither a class name nor a start slot, so a row
// made by it alone appears only in the menu.
TCatalogueRow Command(const QString& path, const QString& caption, A action, int pos = kQxWuXu,
                      const QString& objectName = {}) {
  TCatalogueRow r;
  r.MenuPath = path;
  r.Caption = caption;
  r.Action = action;
  r.Pos = pos;
  r.ObjectName = objectName;
  return r;
}
// Key holds the name of the setting under which the address is kept, not the address.
TCatalogueRow Url(const QString& path, const QString& caption, const QString& settingKey) {
  TCatalogueRow r = Command(path, caption, A::OpenUrl);
  r.Key = settingKey;
  return r;
}
// Adds the window class and the start page data to a Command row. The defaults describe an
// ordinary child window without a start button. Callers that need another action or button kind
// must first pass the slots, even if they are empty.
TCatalogueRow Window(const QString& path, const QString& caption, const QString& cls, int pos, Slots start = {},
                     A action = A::Mdi, K kind = K::Child) {
  TCatalogueRow r = Command(path, caption, action, pos);
  r.ClassName = cls;
  r.Start = std::move(start);
  r.StartKind = kind;
  return r;
}
// Here Key is the rule name. In Url rows it is a setting key and in Entry rows a section, so code
// that reads Key has to look at the row's action or kind first.
TCatalogueRow Rule(const QString& caption, const QString& heading, const QString& ruleName, Slots start = {}) {
  TCatalogueRow r = Window(u"系统维护/单据编号规则设置"_qs, caption, u"TFrmBianHaoBuiZe"_qs, QxPos::BianHaoGuiZe,
                           std::move(start), A::BianHaoGuiZe, K::Rule);
  r.Key = ruleName;
  r.Heading = heading;
  return r;
}
// A document entry window: only on the start page, opened for a new document.
TCatalogueRow Entry(const QString& caption, const QString& cls, const QString& section, int document, TStartSlot slot,
                    bool forceModal = false) {
  // The empty path keeps the row out of the menu. The right asked for is the one to add a document
  // of this type, since the window opens on a new one.
  TCatalogueRow r = Window({}, caption, cls, QxPos::Document(document, QxPos::Add), {slot}, A::Mdi, K::Entry);
  r.Key = section;
  r.ForceModal = forceModal;
  return r;
}
// A master-data entry window: only on the start page, modal, for a new record.
TCatalogueRow MasterEntry(const QString& caption, const QString& cls, int kind, TStartSlot slot) {
  // Like Entry, but the position comes from the ZlTjQx member for this kind of record. Key stays
  // unset, and ForceModal is on for each of these rows.
  TCatalogueRow r = Window({}, caption, cls, TZlQx::Of(kind).ZlTjQx, {slot}, A::Mdi, K::MasterEntry);
  r.ForceModal = true;
  return r;
}

// The sequence of calls fixes the menu order, while the place on the start page comes only from
// the slot numbers. The two can therefore be changed separately, as long as no two rows claim the
// same page and order.
std::vector<TCatalogueRow> Build() {
  const QString xt = u"系统维护"_qs;
  const QString gx = u"购销管理"_qs;
  const QString ql = u"钱流管理"_qs;
  const QString ck = u"仓库管理"_qs;
  const QString zl = u"资料管理"_qs;
  const QString dz = u"对账统计"_qs;
  const QString yy = u"运营分析"_qs;
  const QString bz = u"帮助与联系"_qs;
  std::vector<TCatalogueRow> t;
  t.push_back(Window(xt + u"/相关设置"_qs, u"系统设置"_qs, u"TFrmXiTonSeZhi"_qs, QxPos::XiTonSeZhi, {{0, 0}},
                     A::XiTonSeZhi, K::Dialog));
  // Second in the menu but at order 2 on page 0, behind the operators window, which takes order 1
  // although its row comes later.
  t.push_back(Window(xt + u"/相关设置"_qs, u"杂项设置"_qs, u"TFrmPuTonSeZhi"_qs, kQxWuXu, {{0, 2}}, A::PuTonSeZhi,
                     K::Dialog));
  t.push_back(Window(xt, u"操作员管理"_qs, u"TFrmCaoZuoYuanGuanLi"_qs, QxPos::CaoZuoYuanGuanLi, {{0, 1}},
                     A::CaoZuoYuan, K::Dialog));
  // Has no slot and so no start button, like the other plain commands in this menu.
  t.push_back(Command(xt, u"修改当前用户密码"_qs, A::XiuGaiMiMa));
  t.push_back(Rule(u"收入单"_qs, u"收入编号设置"_qs, u"srdzbst"_qs));
  t.push_back(Rule(u"销售出库单"_qs, u"销售出库单编号设置"_qs, u"xsdzbst"_qs));
  t.push_back(Rule(u"销售退货入库单"_qs, u"销售退货入库单编号设置"_qs, u"xsthdzbst"_qs));
  // The start page's numbering button needs no right and is hidden.
  t.push_back(Rule(u"收款单"_qs, u"收款单编号设置"_qs, u"skdzbst"_qs, {{0, 3, u"收款单编号设置"_qs, kQxWuXu, true}}));
  t.push_back(Rule(u"支出单"_qs, u"支出单编号设置"_qs, u"zcdzbst"_qs));
  t.push_back(Rule(u"采购入库单"_qs, u"采购入库单编号设置"_qs, u"cgdzbst"_qs));
  t.push_back(Rule(u"采购退货出库单"_qs, u"采购退货出库单编号设置"_qs, u"cgthdzbst"_qs));
  t.push_back(Rule(u"付款单"_qs, u"付款单编号设置"_qs, u"fkdzbst"_qs));
  t.push_back(Rule(u"商品入库单"_qs, u"商品入库单编号设置"_qs, u"sprkdzbst"_qs));
  t.push_back(Rule(u"商品出库单"_qs, u"商品出库单编号设置"_qs, u"spckdzbst"_qs));
  t.push_back(Rule(u"仓库盘点单"_qs, u"仓库盘点单编号设置"_qs, u"ckpddzbst"_qs));
  t.push_back(Rule(u"商品拆装单"_qs, u"商品拆装单编号设置"_qs, u"spczdzbst"_qs));
  t.push_back(Sep(xt, u"N11"_qs));
  t.push_back(Command(xt, u"账套数据备份"_qs, A::Ztbf, QxPos::ShuJuBeiFen, u"N18"_qs));
  t.push_back(Command(xt, u"账套数据恢复"_qs, A::ZtHf, QxPos::ShuJuHuiFu, u"N19"_qs));
  t.push_back(Command(xt, u"清除所有数据"_qs, A::QinChuSuJu, QxPos::QinChuSuJu));
  t.push_back(Command(xt, u"在线升级"_qs, A::Update, kQxWuXu, u"N75"_qs));
  t.push_back(Sep(xt));
  t.push_back(Command(xt, u"退出系统"_qs, A::Exit));

  // Entry rows stand among the menu rows of their subject but add nothing to the menu. On page 1
  // they take orders 0 to 3, the management windows 4 to 7, the reports 8 to 11 and the statistics
  // 12 to 17.
  t.push_back(Entry(u"销售出库单"_qs, u"TFrmXiaoSouDanXinXi"_qs, u"XsdXxSname"_qs, QxPos::XiaoSouDan, {1, 0}));
  t.push_back(Entry(u"销售退货单"_qs, u"TFrmXiaoSouTuiHuoDanXinXi"_qs, u"XsThdXxSname"_qs, QxPos::XiaoSouTuiHuoDan, {1, 1}));
  t.push_back(Entry(u"采购入库单"_qs, u"TFrmCaiGouRuKuDanXinXi"_qs, u"CgdXxSname"_qs, QxPos::CaiGouRuKuDan, {1, 2}));
  t.push_back(Entry(u"采购退货单"_qs, u"TFrmCaiGouTuiHuoDanXinXi"_qs, u"CgThdXxSname"_qs, QxPos::CaiGouTuiHuoDan, {1, 3}));
  t.push_back(Window(gx, u"销售出库单据管理"_qs, u"TFrmXiaoSouDanGuanLi"_qs, kQxWuXu, {{1, 4}}));
  t.push_back(Window(gx, u"销售退货入库单据管理"_qs, u"TFrmXiaoSouTuiHuoDanGuanLi"_qs, kQxWuXu, {{1, 5}}));
  t.push_back(Sep(gx));
  t.push_back(Window(gx, u"采购入库单据管理"_qs, u"TFrmCaiGouDanGuanLi"_qs, kQxWuXu, {{1, 6}}));
  t.push_back(Window(gx, u"采购退货出库单据管理"_qs, u"TFrmCaiGouTuiHuoDanGuanLi"_qs, kQxWuXu, {{1, 7}}));

  t.push_back(Entry(u"收款结算单"_qs, u"TFrmSouKuanDanXinXi"_qs, u"SkdXxSname"_qs, QxPos::SouKuanDan, {2, 0}));
  t.push_back(Entry(u"付款结算单"_qs, u"TFrmFuKuanDanXinXi"_qs, u"FkdXxSname"_qs, QxPos::FuKuanDan, {2, 1}));
  // The final true sets ForceModal. Of the document entry windows, only this one and the next ask
  // for it.
  t.push_back(Entry(u"其他收入单"_qs, u"TFrmSouRuDanXinXi"_qs, u"SrdXxSname"_qs, QxPos::QiTaSouRuDan, {2, 2}, true));
  t.push_back(Entry(u"其他支出单"_qs, u"TFrmZhiChuDanXinXi"_qs, u"ZcdXxSname"_qs, QxPos::QiTaZhiChuDan, {2, 3}, true));
  t.push_back(Window(ql, u"其他收入单据管理"_qs, u"TFrmSouRuDanGuanLi"_qs, kQxWuXu, {{2, 4}}));
  t.push_back(Window(ql, u"其他支出单据管理"_qs, u"TFrmZhiChuDanGuanLi"_qs, kQxWuXu, {{2, 5}}));
  t.push_back(Sep(ql));
  t.push_back(Window(ql, u"收款结算单据管理"_qs, u"TFrmSouKuanDanGuanLi"_qs, kQxWuXu, {{2, 6}}));
  t.push_back(Window(ql, u"付款结算单据管理"_qs, u"TFrmFuKuanDanGuanLi"_qs, kQxWuXu, {{2, 7}}));

  // On page 3 the outgoing document comes before the incoming one, while their management windows
  // at orders 4 and 5 run the other way round, as in the menu.
  t.push_back(Entry(u"其他出库单"_qs, u"TFrmSangPinCuKuDanXinXi"_qs, u"SpCkdXxSname"_qs, QxPos::QiTaCuKuDan, {3, 0}));
  t.push_back(Entry(u"其他入库单"_qs, u"TFrmSangPinRuKuDanXinXi"_qs, u"SpRkdXxSname"_qs, QxPos::QiTaRuKuDan, {3, 1}));
  t.push_back(Entry(u"仓库盘点单"_qs, u"TFrmCangKuPanDianDanXinXi"_qs, u"CkPddXxSname"_qs, QxPos::CangKuPanDianDan, {3, 2}));
  t.push_back(Entry(u"商品拆装单"_qs, u"TFrmSangPinCaiZhuangDanXinXi"_qs, u"SpCzdXxSname"_qs, QxPos::SangPinCaiZhuangDan,
                    {3, 3}));
  t.push_back(Window(ck, u"其他入库单据管理"_qs, u"TFrmSangPinRuKuDanGuanLi"_qs, kQxWuXu, {{3, 4}}));
  t.push_back(Window(ck, u"其他出库单据管理"_qs, u"TFrmSangPinCuKuDanGuanLi"_qs, kQxWuXu, {{3, 5}}));
  t.push_back(Sep(ck));
  t.push_back(Window(ck, u"仓库盘点单据管理"_qs, u"TFrmCangKuPanDianDanGuanLi"_qs, kQxWuXu, {{3, 6}}));
  t.push_back(Sep(ck));
  // The third slot value gives the start button a text of its own, here without the slash that the
  // menu caption has.
  t.push_back(Window(ck, u"商品拆/装单据管理"_qs, u"TFrmSangPinCaiZhuangDanGuanLi"_qs, kQxWuXu,
                     {{3, 7, u"商品拆装单据管理"_qs}}));

  t.push_back(MasterEntry(u"往来单位信息"_qs, u"TFrmWangLaiDanWeiXinXi"_qs, QxPos::WangLaiDanWei, {4, 0}));
  t.push_back(MasterEntry(u"商品资料信息"_qs, u"TFrmSangPinZiLiaoXinXi"_qs, QxPos::SangPin, {4, 1}));
  t.push_back(MasterEntry(u"员工资料信息"_qs, u"TFrmYuanGonZiLiaoXinXi"_qs, QxPos::YuanGong, {4, 2}));
  // Page 4 lists the managers as partners 3, staff 4 and products 5, after the three entry windows
  // at 0 to 2. The menu starts with products instead.
  t.push_back(Window(zl, u"商品资料管理"_qs, u"TFrmSangPinZiLiaoGuanLi"_qs, kQxWuXu, {{4, 5}}));
  t.push_back(Window(zl, u"往来单位管理"_qs, u"TFrmWangLaiDanWeiGuanLi"_qs, kQxWuXu, {{4, 3}}));
  t.push_back(Window(zl, u"员工资料管理"_qs, u"TFrmYuanGonZiLiaoGuanLi"_qs, kQxWuXu, {{4, 4}}));

  // Two slots put the same window on two pages: order 8 on page 1 and order 10 on page 2. The menu
  // still gets a single item.
  t.push_back(Window(dz, u"应收单据结算对账单"_qs, u"TFrmYinSouJieSuanDuiZang"_qs, QxPos::YinSouJieSuanDuiZang,
                     {{1, 8}, {2, 10}}));
  t.push_back(Window(dz, u"应付单据结算对账单"_qs, u"TFrmYinFuJieSuanDuiZang"_qs, QxPos::YinFuJieSuanDuiZang,
                     {{1, 9}, {2, 11}}));
  t.push_back(Window(dz, u"销售(退货)明细报表"_qs, u"TFrmXiaoSouMinXiBaoBiao"_qs, QxPos::XiaoSouMinXiBaoBiao, {{1, 10}}));
  t.push_back(Window(dz, u"采购(退货)明细报表"_qs, u"TFrmCaiGouMinXiBaoBiao"_qs, QxPos::CaiGouMinXiBaoBiao, {{1, 11}}));
  t.push_back(Window(dz, u"收款结算单明细报表"_qs, u"TFrmSouKuanDanJuBaoBiao"_qs, QxPos::SouKuanDanJuBaoBiao, {{2, 8}}));
  t.push_back(Window(dz, u"付款结算单明细报表"_qs, u"TFrmFuKuanDanJuBaoBiao"_qs, QxPos::FuKuanDanJuBaoBiao, {{2, 9}}));
  t.push_back(Window(dz, u"应收应付余额报表"_qs, u"TFrmYinSouYinFuTonJiBaoBiao"_qs, QxPos::YinSouYinFuYuE, {{4, 7}}));
  t.push_back(Window(dz, u"商品出入库明细报表"_qs, u"TFrmSangPinCuRuKuTonJi"_qs, QxPos::SangPinCuRuKu, {{3, 8}, {4, 6}}));
  // Shares its right with the row above but has no slot, so it is reached from the menu only.
  t.push_back(Window(dz, u"商品库存结存报表"_qs, u"TFrmSangPinJinCunBaoBiao"_qs, QxPos::SangPinCuRuKu));

  // The money statistics: three windows each, by time, partner and handler; on the start page in
  // the order partner, time, handler from `order` on.
  struct Three {
    const char16_t* menu;
    const char16_t* stem;
    int pos;
    int page;
    int order;
  };
  // Each entry takes three orders in a row, so two entries on one page must start at least three
  // apart. 12 and 15 fill 12 to 17, right after the reports that end at 11.
  const Three threes[] = {{u"收款结算情况统计", u"TFrmSouKuanQingKuangTonJi", QxPos::SouKuanTonJi, 2, 12},
                          {u"付款结算情况统计", u"TFrmFuKuanQingKuangTonJi", QxPos::FuKuanTonJi, 2, 15},
                          {u"销售(含其他收入)情况统计", u"TFrmSouRuQingKuangTonJi", QxPos::XiaoSouTonJi, 1, 12},
                          {u"采购(含其他支出)情况统计", u"TFrmZhiChuQingKuangTonJi", QxPos::CaiGouTonJi, 1, 15}};
  for (const Three& s : threes) {
    const QString path = yy + u'/' + QString::fromUtf16(s.menu);
    const QString stem = QString::fromUtf16(s.stem);
    // With page 2 and order 12, the partner window gets 12, this one 13 and the handler window 14.
    // The rows themselves are pushed in menu order, time first, which is why the offsets here run
    // 1, 0, 2.
    t.push_back(Window(path, u"按时间统计"_qs, stem + u"AnShiJian"_qs, s.pos, {{s.page, s.order + 1}}));
    t.push_back(Window(path, u"按往来单位统计"_qs, stem + u"AnDanWei"_qs, s.pos, {{s.page, s.order}}));
    t.push_back(Window(path, u"按经手人统计"_qs, stem + u"AnJinSouRen"_qs, s.pos, {{s.page, s.order + 2}}));
  }
  const QString xs = yy + u"/商品销售情况统计"_qs;
  const QString cg = yy + u"/商品采购情况统计"_qs;
  // The menu lists time before product, the start page product before time, hence order 9 here and
  // 8 in the next row. The purchase pair does the same with 11 and 10.
  t.push_back(Window(xs, u"按时间统计"_qs, u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_qs, QxPos::SangPinXiaoSouTonJi, {{4, 9}}));
  t.push_back(Window(xs, u"按商品统计"_qs, u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_qs, QxPos::SangPinXiaoSouTonJi, {{4, 8}}));
  t.push_back(Window(cg, u"按时间统计"_qs, u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian"_qs, QxPos::SangPinCaiGouTonJi, {{4, 11}}));
  t.push_back(Window(cg, u"按商品统计"_qs, u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin"_qs, QxPos::SangPinCaiGouTonJi, {{4, 10}}));
  t.push_back(Window(yy, u"营业利润统计"_qs, u"TFrmYinYeLiLunTonJi"_qs, QxPos::YinYeLiLun));

  t.push_back(Url(bz, u"Quorlen网站"_qs, u"WangZhan"_qs));
  t.push_back(Url(bz, u"在线帮助文档"_qs, u"BangZhuWenDang"_qs));
  t.push_back(Url(bz + u"/联系我们"_qs, u"在线QQ（要求本机装有QQ)"_qs, u"ZaiXianQQ"_qs));
  // The empty braces mean no start slot. They are there only so that the action after them can be
  // given.
  t.push_back(Window(bz + u"/联系我们"_qs, u"其他联系方式"_qs, u"TFrmLianXiWoMen"_qs, kQxWuXu, {}, A::LianXiWoMen));
  return t;
}

}  // namespace

// Callers share this one vector by const reference. It is filled once and not changed afterwards,
// so pointers to its rows stay good while the program runs.
const std::vector<TCatalogueRow>& WindowCatalogue() {
  static const std::vector<TCatalogueRow> table = Build();
  return table;
}
