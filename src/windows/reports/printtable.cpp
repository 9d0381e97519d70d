/*
 * Describes the print windows as plain data. The condition lists come first; Doc turns a row of
 * the document type table into a definition, and Rpt makes one for a report and points it at one
 * of those lists. PrintWindowDefs joins both kinds on its first call and keeps the vector for the
 * rest of the run. The two finders scan that vector and return pointers into it, so its entries
 * must stay where they are. The alias functions turn columns or condition fields into name and
 * title pairs.
 */
#include "windows/reports/printtable.h"

#include "windows/doctypes/danjuleixin.h"

namespace {

using F = TTiaoJianField;

// Reconciliation statements.
const std::vector<F> kTjDuiZang = {
    {u"QiRi", u"起日", F::Date, 0},
    {u"ZhiRi", u"止日", F::Date, 0},
    {u"WangLaiDanWei", u"往来单位", F::Text, 200},
    {u"WangLaiDanWeiFenLei", u"往来单位分类", F::Text, 500},
};
// Document detail reports; the two goods reports add the goods fields.
const std::vector<F> kTjDanJu = {
    {u"QiRi", u"起日", F::Date, 0},
    {u"ZhiRi", u"止日", F::Date, 0},
    {u"WangLaiDanWei", u"往来单位", F::Text, 200},
    {u"WangLaiDanWeiFenLei", u"往来单位分类", F::Text, 500},
    {u"JinSouRen", u"经手人", F::Text, 20},
    {u"JinSouRenFenLei", u"经手人分类", F::Text, 200},
};
// The six fields of kTjDanJu followed by goods name and model. The lists are separate copies, so a
// change to a shared field has to be made in both.
const std::vector<F> kTjDanJuSp = {
    {u"QiRi", u"起日", F::Date, 0},
    {u"ZhiRi", u"止日", F::Date, 0},
    {u"WangLaiDanWei", u"往来单位", F::Text, 200},
    {u"WangLaiDanWeiFenLei", u"往来单位分类", F::Text, 500},
    {u"JinSouRen", u"经手人", F::Text, 20},
    {u"JinSouRenFenLei", u"经手人分类", F::Text, 200},
    {u"PinMin", u"商品名称", F::Text, 200},
    {u"XinHao", u"型号规格", F::Text, 100},
};
// A balance is taken at one cut-off date, so there is a single date here and no range.
const std::vector<F> kTjYuE = {{u"Jzrq", u"截止日期", F::Date, 0}};
// The goods fields stand before the dates here, unlike in kTjDanJuSp; TiaoJianAliases keeps
// whatever order a list has.
const std::vector<F> kTjCrk = {
    {u"PinMin", u"商品名称", F::Text, 200},
    {u"XinHao", u"型号规格", F::Text, 100},
    {u"QiRi", u"起日", F::Date, 0},
    {u"ZhiRi", u"止日", F::Date, 0},
};
// Shared by the stock balance and the operating profit reports, so a field added here appears in
// the conditions of both.
const std::vector<F> kTjRiQi = {
    {u"QiRi", u"起日", F::Date, 0},
    {u"ZhiRi", u"止日", F::Date, 0},
};
// Money and goods statistics.
const std::vector<F> kTjSouZhi = {
    {u"QiRi", u"起日", F::Date, 0},
    {u"ZhiRi", u"止日", F::Date, 0},
    {u"ZangKuanZuangTai", u"结款状态", F::Text, 6},
    {u"SenHeZuangTai", u"审核状态", F::Text, 6},
    {u"WangLaiDanWeiMinGx", u"往来单位关系", F::Text, 10},
    {u"WangLaiDanWeiMin", u"往来单位", F::Text, 200},
    {u"WangLaiDanWeiFenLei", u"往来单位分类", F::Text, 500},
    {u"WangLaiDanWeiHanZiLei", u"往来单位含子分类", F::Bool, 0},
    {u"JinSouRenMin", u"经手人", F::Text, 20},
    {u"JinSouRenMinGx", u"经手人关系", F::Text, 10},
    {u"JinSouRenFenLei", u"经手人分类", F::Text, 200},
    {u"JinSouRenHanZiLei", u"经手人含子分类", F::Bool, 0},
    {u"ZonTiaoJian", u"查询条件", F::Text, 1024},
};

// The values are matched to TPrintWindowDef by position, so they must follow its member order.
// r.DaYinCaption becomes the window caption, while r.Caption becomes the title on the template.
// The last value stays null because a document has no condition row.
TPrintWindowDef Doc(const TDanJuLeiXin& r) {
  return {TPrintKind::DanJu, r.DaYinClass,   r.DaYinCaption, r.MuBanLeiXin, r.Caption, r.ZbzdSetPro,
          r.CbzdSetPro,      r.HasConBiao(), r.DaYinMinBox,  r.JeField,     nullptr};
}
// A report has no detail columns, minimum row box or amount field, so those slots are null or
// false. Only the address of tj is stored: the list must outlive the definition, as the
// namespace-level lists above do. A temporary passed here would leave a dangling pointer.
TPrintWindowDef Rpt(const char16_t* cls, const char16_t* caption, const char16_t* type, const char16_t* title,
                    TLbzdSetProcedure zb, const std::vector<F>& tj) {
  return {TPrintKind::BaoBiao, cls, caption, type, title, zb, nullptr, false, false, nullptr, &tj};
}

}  // namespace

// For the money and goods statistics, BuildDefs in souzhiforms.cpp derives class and type by
// itself: the window name plus "DaYin" and the stem plus "Mb", so stem SkQkTjAnSj must meet type
// SkQkTjAnSjMb here. A rename has to be made on both sides, or the window asks for a print class
// or template that this table lacks.
const std::vector<TPrintWindowDef>& PrintWindowDefs() {
  static const std::vector<TPrintWindowDef> defs = [] {
    std::vector<TPrintWindowDef> d;
    // Documents follow the order of DanJuLeiXinTable, so a new row there gets its print window
    // without a change here.
    for (const TDanJuLeiXin& r : DanJuLeiXinTable()) d.push_back(Doc(r));
    d.insert(d.end(), {
                          Rpt(u"TFrmYinSouJieSuanDuiZangDaYin", u"应收结算对账打印", u"YsJsdzMb", u"应收单据结算对账",
                              DefColsYinSouJieSuanDuiZang, kTjDuiZang),
                          Rpt(u"TFrmYinFuJieSuanDuiZangDaYin", u"应付单据结算对账", u"YfJsdzMb", u"应付单据结算对账",
                              DefColsYinFuJieSuanDuiZang, kTjDuiZang),
                          Rpt(u"TFrmXiaoSouMinXiBaoBiaoDaYin", u"销售(退货)明细报表打印", u"XsMxDzMb",
                              u"销售(退货)明细报表", DefColsXiaoSouMinXi, kTjDanJuSp),
                          Rpt(u"TFrmCaiGouMinXiBaoBiaoDaYin", u"采购(退货)明细报表打印", u"CgMxDzMb",
                              u"采购(退货)明细报表", DefColsCaiGouMinXi, kTjDanJuSp),
                          Rpt(u"TFrmSouKuanDanJuBaoBiaoDaYin", u"收款单据统计报表打印", u"SkDjDzMb",
                              u"收款结算单明细报表", DefColsSouKuanDanJuBaoBiao, kTjDanJu),
                          Rpt(u"TFrmFuKuanDanJuBaoBiaoDaYin", u"付款单据统计报表打印", u"FkDjDzMb",
                              u"付款结算单明细报表", DefColsFuKuanDanJuBaoBiao, kTjDanJu),
                          Rpt(u"TFrmYinSouYinFuTonJiBaoBiaoDaYin", u"应收应付统计报表打印", u"YsYfTjMb",
                              u"应收应付余额报表", DefColsYinSouYinFuTonJi, kTjYuE),
                          Rpt(u"TFrmSangPinCuRuKuTonJiDaYin", u"商品出入库统计报表打印", u"SpCrkTjMb",
                              u"商品出入库明细报表", DefColsSangPinCuRuKuTonJi, kTjCrk),
                          Rpt(u"TFrmSangPinJinCunBaoBiaoDaYin", u"商品结存报表打印", u"SpjcbbMb", u"商品库存结存报表",
                              DefColsSangPinJinCunBaoBiao, kTjRiQi),
                          Rpt(u"TFrmYinYeLiLunTonJiDaYin", u"营业利润统计打印", u"YyllTjMb", u"营业利润统计",
                              DefColsYinYeLiLunTonJi, kTjRiQi),

                          Rpt(u"TFrmSouKuanQingKuangTonJiAnShiJianDaYin", u"按时间统计收款情况报表打印",
                              u"SkQkTjAnSjMb", u"按时间统计收款情况", DefColsSouKuanTonJiAnShiJian, kTjSouZhi),
                          Rpt(u"TFrmSouKuanQingKuangTonJiAnDanWeiDaYin", u"按往来单位统计收款情况报表打印",
                              u"SkQkTjAnDwMb", u"按往来单位统计收款情况", DefColsSouKuanTonJiAnDanWei, kTjSouZhi),
                          Rpt(u"TFrmSouKuanQingKuangTonJiAnJinSouRenDaYin", u"按经手人统计收款情况报表打印",
                              u"SkQkTjAnJsrMb", u"按经手人统计收款情况", DefColsSouKuanTonJiAnJinSouRen, kTjSouZhi),
                          Rpt(u"TFrmFuKuanQingKuangTonJiAnShiJianDaYin", u"按时间统计付款情况报表打印", u"FkQkTjAnSjMb",
                              u"按时间统计付款情况", DefColsFuKuanTonJiAnShiJian, kTjSouZhi),
                          Rpt(u"TFrmFuKuanQingKuangTonJiAnDanWeiDaYin", u"按往来单位统计付款情况报表打印",
                              u"FkQkTjAnDwMb", u"按往来单位统计付款情况", DefColsFuKuanTonJiAnDanWei, kTjSouZhi),
                          Rpt(u"TFrmFuKuanQingKuangTonJiAnJinSouRenDaYin", u"按经手人统计付款情况报表打印",
                              u"FkQkTjAnJsrMb", u"按经手人统计付款情况", DefColsFuKuanTonJiAnJinSouRen, kTjSouZhi),
                          Rpt(u"TFrmSouRuQingKuangTonJiAnShiJianDaYin", u"按时间统计应收情况报表打印", u"SrQkTjAnSjMb",
                              u"按时间统计应收情况", DefColsSouRuTonJiAnShiJian, kTjSouZhi),
                          Rpt(u"TFrmSouRuQingKuangTonJiAnDanWeiDaYin", u"按往来单位统计应收情况报表打印",
                              u"SrQkTjAnDwMb", u"按往来单位统计应收情况", DefColsSouRuTonJiAnDanWei, kTjSouZhi),
                          Rpt(u"TFrmSouRuQingKuangTonJiAnJinSouRenDaYin", u"按经手人统计应收情况报表打印",
                              u"SrQkTjAnJsrMb", u"按经手人统计应收情况", DefColsSouRuTonJiAnJinSouRen, kTjSouZhi),
                          Rpt(u"TFrmZhiChuQingKuangTonJiAnShiJianDaYin", u"按时间统计应付情况报表打印", u"ZcQkTjAnSjMb",
                              u"按时间统计应付情况", DefColsZhiChuTonJiAnShiJian, kTjSouZhi),
                          Rpt(u"TFrmZhiChuQingKuangTonJiAnDanWeiDaYin", u"按往来单位统计应付情况报表打印",
                              u"ZcQkTjAnDwMb", u"按往来单位统计应付情况", DefColsZhiChuTonJiAnDanWei, kTjSouZhi),
                          Rpt(u"TFrmZhiChuQingKuangTonJiAnJinSouRenDaYin", u"按经手人统计应付情况报表打印",
                              u"ZcQkTjAnJsrMb", u"按经手人统计应付情况", DefColsZhiChuTonJiAnJinSouRen, kTjSouZhi),
                          Rpt(u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJianDaYin", u"按时间统计商品销售情况报表打印",
                              u"SpXsQkTjAnSjMb", u"按时间统计商品销售情况", DefColsXiaoSouTonJiAnShiJian, kTjSouZhi),
                          Rpt(u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPinDaYin", u"按商品统计商品销售情况报表打印",
                              u"SpXsQkTjAnSpMb", u"按商品统计商品销售情况", DefColsXiaoSouTonJiAnSangPin, kTjSouZhi),
                          Rpt(u"TFrmSangPinCaiGouQingKuangTonJiAnShiJianDaYin", u"按时间统计商品采购情况报表打印",
                              u"SpCgQkTjAnSjMb", u"按时间统计商品采购情况", DefColsCaiGouTonJiAnShiJian, kTjSouZhi),
                          Rpt(u"TFrmSangPinCaiGouQingKuangTonJiAnSangPinDaYin", u"按商品统计商品采购情况报表打印",
                              u"SpCgQkTjAnSpMb", u"按商品统计商品采购情况", DefColsCaiGouTonJiAnSangPin, kTjSouZhi),
                      });
    return d;
  }();
  return defs;
}

// A linear scan with a case-sensitive comparison. The pointer leads into the static vector, so
// callers may keep it but do not own it.
const TPrintWindowDef* FindPrintWindowDef(const QString& className) {
  for (const TPrintWindowDef& d : PrintWindowDefs())
    if (d.Class() == className) return &d;
  return nullptr;
}

// Should two definitions ever share a type, the one earlier in the table is returned.
const TPrintWindowDef* FindPrintWindowDefByType(const QString& muBanLeiXin) {
  for (const TPrintWindowDef& d : PrintWindowDefs())
    if (d.Type() == muBanLeiXin) return &d;
  return nullptr;
}

// Columns marked lxsBiYin are skipped and the rest keep the order of ColInfos. The field name
// comes from DbZdm and the title from CxXsm.
QStringList ColsAliases(const TCols_zv& cols) {
  QStringList out;
  for (const TColInfo_zv& c : cols.ColInfos)
    if (c.XSFS != lxsBiYin) out << c.DbZdm + u'=' + c.CxXsm;
  return out;
}

// For kTjYuE the result is the single string "Jzrq=截止日期". Type and size play no part.
QStringList TiaoJianAliases(const std::vector<TTiaoJianField>& fields) {
  QStringList out;
  for (const TTiaoJianField& f : fields) out << QString::fromUtf16(f.Name) + u'=' + QString::fromUtf16(f.Alias);
  return out;
}
