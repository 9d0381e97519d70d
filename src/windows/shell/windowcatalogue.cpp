#include "windows/shell/windowcatalogue.h"

#include "windows/doctypes/danjuleixin.h"

using namespace Qt::StringLiterals;

namespace {

using A = TMenuAction;
using K = TStartButtonKind;
using Slots = std::vector<TStartSlot>;

TCatalogueRow Sep(const QString& path, const QString& objectName = {}) {
  TCatalogueRow r;
  r.MenuPath = path;
  r.Action = A::Separator;
  r.ObjectName = objectName;
  return r;
}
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
TCatalogueRow Url(const QString& path, const QString& caption, const QString& settingKey) {
  TCatalogueRow r = Command(path, caption, A::OpenUrl);
  r.Key = settingKey;
  return r;
}
TCatalogueRow Window(const QString& path, const QString& caption, const QString& cls, int pos, Slots start = {},
                     A action = A::Mdi, K kind = K::Child) {
  TCatalogueRow r = Command(path, caption, action, pos);
  r.ClassName = cls;
  r.Start = std::move(start);
  r.StartKind = kind;
  return r;
}
// A document's numbering rule, named by its master view.
TCatalogueRow Rule(const QString& caption, const QString& heading, int document, Slots start = {}) {
  TCatalogueRow r = Window(u"系统维护/单据编号规则设置"_s, caption, u"TFrmBianHaoBuiZe"_s, QxPos::BianHaoGuiZe,
                           std::move(start), A::BianHaoGuiZe, K::Rule);
  r.Key = TDanJuLeiXin::S(DanJuLeiXinOf(document).ZSt);
  r.Heading = heading;
  return r;
}
// A document entry window: only on the start page, opened for a new document.
TCatalogueRow Entry(const QString& caption, int document, TStartSlot slot, bool forceModal = false) {
  const TDanJuLeiXin& d = DanJuLeiXinOf(document);
  TCatalogueRow r = Window({}, caption, TDanJuLeiXin::S(d.XinXiClass), TDjQx::Of(document).DjTjQx, {slot}, A::Mdi,
                           K::Entry);
  r.Key = TDanJuLeiXin::S(d.XinXiSname);
  r.ForceModal = forceModal;
  return r;
}
// A document list: under `path`, with the list's title unless the menu shows another.
TCatalogueRow List(const QString& path, int document, Slots start, const QString& caption = {}) {
  const TDanJuLeiXin& d = DanJuLeiXinOf(document);
  return Window(path, caption.isEmpty() ? TDanJuLeiXin::S(d.GuanLiCaption) : caption, TDanJuLeiXin::S(d.GuanLiClass),
                kQxWuXu, std::move(start));
}
// A master-data entry window: only on the start page, modal, for a new record.
TCatalogueRow MasterEntry(const QString& caption, const QString& cls, int kind, TStartSlot slot) {
  TCatalogueRow r = Window({}, caption, cls, TZlQx::Of(kind).ZlTjQx, {slot}, A::Mdi, K::MasterEntry);
  r.ForceModal = true;
  return r;
}

std::vector<TCatalogueRow> Build() {
  const QString xt = u"系统维护"_s;
  const QString gx = u"购销管理"_s;
  const QString ql = u"钱流管理"_s;
  const QString ck = u"仓库管理"_s;
  const QString zl = u"资料管理"_s;
  const QString dz = u"对账统计"_s;
  const QString yy = u"运营分析"_s;
  const QString bz = u"帮助与联系"_s;
  std::vector<TCatalogueRow> t;
  t.push_back(Window(xt + u"/相关设置"_s, u"系统设置"_s, u"TFrmXiTonSeZhi"_s, QxPos::XiTonSeZhi, {{0, 0}},
                     A::XiTonSeZhi, K::Dialog));
  t.push_back(
      Window(xt + u"/相关设置"_s, u"杂项设置"_s, u"TFrmPuTonSeZhi"_s, kQxWuXu, {{0, 2}}, A::PuTonSeZhi, K::Dialog));
  t.push_back(Window(xt, u"操作员管理"_s, u"TFrmCaoZuoYuanGuanLi"_s, QxPos::CaoZuoYuanGuanLi, {{0, 1}}, A::CaoZuoYuan,
                     K::Dialog));
  t.push_back(Command(xt, u"修改当前用户密码"_s, A::XiuGaiMiMa));
  t.push_back(Rule(u"收入单"_s, u"收入编号设置"_s, QxPos::QiTaSouRuDan));
  t.push_back(Rule(u"销售出库单"_s, u"销售出库单编号设置"_s, QxPos::XiaoSouDan));
  t.push_back(Rule(u"销售退货入库单"_s, u"销售退货入库单编号设置"_s, QxPos::XiaoSouTuiHuoDan));
  // The start page's numbering button needs no right and is hidden.
  t.push_back(Rule(u"收款单"_s, u"收款单编号设置"_s, QxPos::SouKuanDan, {{0, 3, u"收款单编号设置"_s, kQxWuXu, true}}));
  t.push_back(Rule(u"支出单"_s, u"支出单编号设置"_s, QxPos::QiTaZhiChuDan));
  t.push_back(Rule(u"采购入库单"_s, u"采购入库单编号设置"_s, QxPos::CaiGouRuKuDan));
  t.push_back(Rule(u"采购退货出库单"_s, u"采购退货出库单编号设置"_s, QxPos::CaiGouTuiHuoDan));
  t.push_back(Rule(u"付款单"_s, u"付款单编号设置"_s, QxPos::FuKuanDan));
  t.push_back(Rule(u"商品入库单"_s, u"商品入库单编号设置"_s, QxPos::QiTaRuKuDan));
  t.push_back(Rule(u"商品出库单"_s, u"商品出库单编号设置"_s, QxPos::QiTaCuKuDan));
  t.push_back(Rule(u"仓库盘点单"_s, u"仓库盘点单编号设置"_s, QxPos::CangKuPanDianDan));
  t.push_back(Rule(u"商品拆装单"_s, u"商品拆装单编号设置"_s, QxPos::SangPinCaiZhuangDan));
  t.push_back(Sep(xt, u"N11"_s));
  t.push_back(Command(xt, u"账套数据备份"_s, A::Ztbf, QxPos::ShuJuBeiFen, u"N18"_s));
  t.push_back(Command(xt, u"账套数据恢复"_s, A::ZtHf, QxPos::ShuJuHuiFu, u"N19"_s));
  t.push_back(Command(xt, u"清除所有数据"_s, A::QinChuSuJu, QxPos::QinChuSuJu));
  t.push_back(Command(xt, u"在线升级"_s, A::Update, kQxWuXu, u"N75"_s));
  t.push_back(Sep(xt));
  t.push_back(Command(xt, u"退出系统"_s, A::Exit));

  t.push_back(Entry(u"销售出库单"_s, QxPos::XiaoSouDan, {1, 0}));
  t.push_back(Entry(u"销售退货单"_s, QxPos::XiaoSouTuiHuoDan, {1, 1}));
  t.push_back(Entry(u"采购入库单"_s, QxPos::CaiGouRuKuDan, {1, 2}));
  t.push_back(Entry(u"采购退货单"_s, QxPos::CaiGouTuiHuoDan, {1, 3}));
  t.push_back(List(gx, QxPos::XiaoSouDan, {{1, 4}}));
  t.push_back(List(gx, QxPos::XiaoSouTuiHuoDan, {{1, 5}}));
  t.push_back(Sep(gx));
  t.push_back(List(gx, QxPos::CaiGouRuKuDan, {{1, 6}}));
  t.push_back(List(gx, QxPos::CaiGouTuiHuoDan, {{1, 7}}));

  t.push_back(Entry(u"收款结算单"_s, QxPos::SouKuanDan, {2, 0}));
  t.push_back(Entry(u"付款结算单"_s, QxPos::FuKuanDan, {2, 1}));
  t.push_back(Entry(u"其他收入单"_s, QxPos::QiTaSouRuDan, {2, 2}, true));
  t.push_back(Entry(u"其他支出单"_s, QxPos::QiTaZhiChuDan, {2, 3}, true));
  t.push_back(List(ql, QxPos::QiTaSouRuDan, {{2, 4}}));
  t.push_back(List(ql, QxPos::QiTaZhiChuDan, {{2, 5}}));
  t.push_back(Sep(ql));
  t.push_back(List(ql, QxPos::SouKuanDan, {{2, 6}}));
  t.push_back(List(ql, QxPos::FuKuanDan, {{2, 7}}));

  t.push_back(Entry(u"其他出库单"_s, QxPos::QiTaCuKuDan, {3, 0}));
  t.push_back(Entry(u"其他入库单"_s, QxPos::QiTaRuKuDan, {3, 1}));
  t.push_back(Entry(u"仓库盘点单"_s, QxPos::CangKuPanDianDan, {3, 2}));
  t.push_back(Entry(u"商品拆装单"_s, QxPos::SangPinCaiZhuangDan, {3, 3}));
  t.push_back(List(ck, QxPos::QiTaRuKuDan, {{3, 4}}));
  t.push_back(List(ck, QxPos::QiTaCuKuDan, {{3, 5}}));
  t.push_back(Sep(ck));
  t.push_back(List(ck, QxPos::CangKuPanDianDan, {{3, 6}}));
  t.push_back(Sep(ck));
  t.push_back(List(ck, QxPos::SangPinCaiZhuangDan, {{3, 7, u"商品拆装单据管理"_s}}, u"商品拆/装单据管理"_s));

  t.push_back(MasterEntry(u"往来单位信息"_s, u"TFrmWangLaiDanWeiXinXi"_s, QxPos::WangLaiDanWei, {4, 0}));
  t.push_back(MasterEntry(u"商品资料信息"_s, u"TFrmSangPinZiLiaoXinXi"_s, QxPos::SangPin, {4, 1}));
  t.push_back(MasterEntry(u"员工资料信息"_s, u"TFrmYuanGonZiLiaoXinXi"_s, QxPos::YuanGong, {4, 2}));
  t.push_back(Window(zl, u"商品资料管理"_s, u"TFrmSangPinZiLiaoGuanLi"_s, kQxWuXu, {{4, 5}}));
  t.push_back(Window(zl, u"往来单位管理"_s, u"TFrmWangLaiDanWeiGuanLi"_s, kQxWuXu, {{4, 3}}));
  t.push_back(Window(zl, u"员工资料管理"_s, u"TFrmYuanGonZiLiaoGuanLi"_s, kQxWuXu, {{4, 4}}));

  t.push_back(Window(dz, u"应收单据结算对账单"_s, u"TFrmYinSouJieSuanDuiZang"_s, QxPos::YinSouJieSuanDuiZang,
                     {{1, 8}, {2, 10}}));
  t.push_back(
      Window(dz, u"应付单据结算对账单"_s, u"TFrmYinFuJieSuanDuiZang"_s, QxPos::YinFuJieSuanDuiZang, {{1, 9}, {2, 11}}));
  t.push_back(Window(dz, u"销售(退货)明细报表"_s, u"TFrmXiaoSouMinXiBaoBiao"_s, QxPos::XiaoSouMinXiBaoBiao, {{1, 10}}));
  t.push_back(Window(dz, u"采购(退货)明细报表"_s, u"TFrmCaiGouMinXiBaoBiao"_s, QxPos::CaiGouMinXiBaoBiao, {{1, 11}}));
  t.push_back(Window(dz, u"收款结算单明细报表"_s, u"TFrmSouKuanDanJuBaoBiao"_s, QxPos::SouKuanDanJuBaoBiao, {{2, 8}}));
  t.push_back(Window(dz, u"付款结算单明细报表"_s, u"TFrmFuKuanDanJuBaoBiao"_s, QxPos::FuKuanDanJuBaoBiao, {{2, 9}}));
  t.push_back(Window(dz, u"应收应付余额报表"_s, u"TFrmYinSouYinFuTonJiBaoBiao"_s, QxPos::YinSouYinFuYuE, {{4, 7}}));
  t.push_back(Window(dz, u"商品出入库明细报表"_s, u"TFrmSangPinCuRuKuTonJi"_s, QxPos::SangPinCuRuKu, {{3, 8}, {4, 6}}));
  t.push_back(Window(dz, u"商品库存结存报表"_s, u"TFrmSangPinJinCunBaoBiao"_s, QxPos::SangPinCuRuKu));

  // The money statistics: three windows each, by time, partner and handler; on the start page in
  // the order partner, time, handler from `order` on.
  struct Three {
    const char16_t* menu;
    const char16_t* stem;
    int pos;
    int page;
    int order;
  };
  const Three threes[] = {{u"收款结算情况统计", u"TFrmSouKuanQingKuangTonJi", QxPos::SouKuanTonJi, 2, 12},
                          {u"付款结算情况统计", u"TFrmFuKuanQingKuangTonJi", QxPos::FuKuanTonJi, 2, 15},
                          {u"销售(含其他收入)情况统计", u"TFrmSouRuQingKuangTonJi", QxPos::XiaoSouTonJi, 1, 12},
                          {u"采购(含其他支出)情况统计", u"TFrmZhiChuQingKuangTonJi", QxPos::CaiGouTonJi, 1, 15}};
  for (const Three& s : threes) {
    const QString path = yy + u'/' + QString::fromUtf16(s.menu);
    const QString stem = QString::fromUtf16(s.stem);
    t.push_back(Window(path, u"按时间统计"_s, stem + u"AnShiJian"_s, s.pos, {{s.page, s.order + 1}}));
    t.push_back(Window(path, u"按往来单位统计"_s, stem + u"AnDanWei"_s, s.pos, {{s.page, s.order}}));
    t.push_back(Window(path, u"按经手人统计"_s, stem + u"AnJinSouRen"_s, s.pos, {{s.page, s.order + 2}}));
  }
  const QString xs = yy + u"/商品销售情况统计"_s;
  const QString cg = yy + u"/商品采购情况统计"_s;
  t.push_back(Window(xs, u"按时间统计"_s, u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_s, QxPos::SangPinXiaoSouTonJi,
                     {{4, 9}}));
  t.push_back(Window(xs, u"按商品统计"_s, u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_s, QxPos::SangPinXiaoSouTonJi,
                     {{4, 8}}));
  t.push_back(
      Window(cg, u"按时间统计"_s, u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian"_s, QxPos::SangPinCaiGouTonJi, {{4, 11}}));
  t.push_back(
      Window(cg, u"按商品统计"_s, u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin"_s, QxPos::SangPinCaiGouTonJi, {{4, 10}}));
  t.push_back(Window(yy, u"营业利润统计"_s, u"TFrmYinYeLiLunTonJi"_s, QxPos::YinYeLiLun));

  t.push_back(Url(bz, u"Quorlen网站"_s, u"WangZhan"_s));
  t.push_back(Url(bz, u"在线帮助文档"_s, u"BangZhuWenDang"_s));
  t.push_back(Url(bz + u"/联系我们"_s, u"在线QQ（要求本机装有QQ)"_s, u"ZaiXianQQ"_s));
  t.push_back(Window(bz + u"/联系我们"_s, u"其他联系方式"_s, u"TFrmLianXiWoMen"_s, kQxWuXu, {}, A::LianXiWoMen));
  return t;
}

}  // namespace

const std::vector<TCatalogueRow>& WindowCatalogue() {
  static const std::vector<TCatalogueRow> table = Build();
  return table;
}
