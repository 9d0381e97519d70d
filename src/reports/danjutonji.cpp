/*
 * Runs the document reports: a shared base builds the condition panels and the query, and four
 * leaves supply the view, columns, right and print settings. ChuShiZhi must run first, since it
 * sets Zst and may hide the goods panel, which changes what the later steps check and filter.
 * SetSqlTiaoJian then turns the panels into the where clause in fSqlTiaoJian, and OpenDb joins it
 * to the view and loads the rows. DanJuXinXi maps the current row to the window that shows its
 * document.
 */
#include "reports/danjutonji.h"

#include "data/quanxian.h"
#include "foundation/core/globals.h"
#include "foundation/core/operatorui.h"
#include "foundation/ui/windowtext.h"
#include "lib/dataset/datapacket.h"
#include "reports/tiaojianpanels.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace TiaoJian;

TFrmDanJuTonJiBase::TFrmDanJuTonJiBase(QWidget* parent) : TFrmTonJiBase(parent) {
  setWindowTitle(u"单据统计基础窗口"_qs);
  PnlRiQi = new TDatePanel(this);
  PnlWangLaiDanWei = new TRenYuanPanel(TRenYuanPanel::WangLaiDanWei, this);
  PnlJinSouRen = new TRenYuanPanel(TRenYuanPanel::JinSouRen, this);
  pnlSangPinZiLiao = new TSangPinPanel(this);
  // The running index puts the panels at the top of the layout in list order, ahead of whatever
  // the base already placed there.
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, PnlWangLaiDanWei, PnlJinSouRen, pnlSangPinZiLiao})
    TiaoJianLayout()->insertWidget(at++, w);
  SetNote(u"注：\n    未审核的单据不列入统计。"_qs);
  BtnChaKan->show();
  BtnZhiLie->show();
  TitleSorts = true;
}

void TFrmDanJuTonJiBase::AfterShow() { PnlRiQi->ApplyPreset(); }

// Trims the inputs first so that the checks see the final text, then reports just the first
// problem found.
bool TFrmDanJuTonJiBase::BeforetonJiCheck() {
  TrimAllText(this);
  QStringList checks{PnlRiQi->CheckText(), PnlWangLaiDanWei->CheckText(), PnlJinSouRen->CheckText()};
  // isHidden is true only after an explicit hide, as in the two settlement leaves. isVisible would
  // also be false while the window itself is not yet shown.
  if (!pnlSangPinZiLiao->isHidden()) checks << pnlSangPinZiLiao->CheckText();
  for (const QString& t : checks) {
    if (!t.isEmpty()) {
      ShowInfo(t);
      return false;
    }
  }
  return true;
}

// Builds the filter in a local string and stores it only when the panels have all delivered a
// condition. An empty optional stops the run and leaves the previous fSqlTiaoJian unchanged; an
// empty string inside the optional is a valid "no restriction".
bool TFrmDanJuTonJiBase::SetSqlTiaoJian() {
  // Both dates are included in the range, and only rows with yx = 1 and ysh = 1 count.
  QString s = u" where yx = 1 and ysh = 1 and ywrq >= "_qs + SqlDate(PnlRiQi->QiRi()) + u" and ywrq <="_qs +
              SqlDate(PnlRiQi->ZhiRi());
  for (const TRenYuanPanel* p : {PnlWangLaiDanWei, PnlJinSouRen}) {
    const std::optional<QString> c = p->SqlTiaoJian();
    if (!c) return false;
    s += *c;
  }
  const bool goods = !pnlSangPinZiLiao->isHidden();
  if (goods) {
    const std::optional<QString> c = pnlSangPinZiLiao->SqlTiaoJian();
    if (!c) return false;
    s += *c;
  }
  fSqlTiaoJian = s;
  // The same conditions as readable values for the printed report. Dates carry true and size 0,
  // texts carry false and a maximum length.
  QList<TjField> row{{u"QiRi"_qs, true, 0, PnlRiQi->QiRi()},
                     {u"ZhiRi"_qs, true, 0, PnlRiQi->ZhiRi()},
                     {u"WangLaiDanWei"_qs, false, 200, PnlWangLaiDanWei->NameOrBuXian()},
                     {u"WangLaiDanWeiFenLei"_qs, false, 500, PnlWangLaiDanWei->FenLeiOrBuXian()},
                     {u"JinSouRen"_qs, false, 20, PnlJinSouRen->NameOrBuXian()},
                     {u"JinSouRenFenLei"_qs, false, 200, PnlJinSouRen->FenLeiOrBuXian()}};
  // Without the goods panel these two fields are left out of the row altogether, matching the
  // where clause.
  if (goods) {
    row << TjField{u"PinMin"_qs, false, 200, pnlSangPinZiLiao->PinMinOrBuXian()};
    row << TjField{u"XinHao"_qs, false, 100, pnlSangPinZiLiao->XinHaoOrBuXian()};
  }
  SetTiaoJianRow(row);
  return true;
}

// Needs fSqlTiaoJian from SetSqlTiaoJian. One statement is sent, so its rows are in results[0].
bool TFrmDanJuTonJiBase::OpenDb() {
  QList<DataPacket> results;
  if (!ReadSql({Zbzd.GetSql() + u" from "_qs + Zst + fSqlTiaoJian + u" order by "_qs + SortSql()}, results))
    return false;
  LoadResult(std::move(results[0]));
  return true;
}

// Default for reports whose rows all belong to one kind of document: class and section are the
// fixed values set in ChuShiZhi. The two detail reports mix kinds and override this.
void TFrmDanJuTonJiBase::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  cls = DanJuXinXiClass;
  section = DanJuXinXiSname;
  lsh = CurrentValue(u"lsh"_qs).toString();
}

// ---- the four leaves ----

void TFrmXiaoSouMinXiBaoBiao::ChuShiZhi() {
  setWindowTitle(u"销售(退货)明细报表"_qs);
  sName = u"XsMxDzSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsXiaoSouMinXi;
  TonJiQx = QxPos::XiaoSouMinXiBaoBiao;
  DanJuMuBanName = u"XsMxDzMb"_qs;
  BaoBiaoDaYinClass = u"TFrmXiaoSouMinXiBaoBiaoDaYin"_qs;
  Zst = u"YSDJMXST"_qs;
}

bool TFrmXiaoSouMinXiBaoBiao::SetJieGuoCap() {
  SetFooterSums({u"JE"_qs, u"SL"_qs});
  return true;
}

// The view mixes sales and returns, so djlx picks the window: 4 opens the sales document, 5 the
// return. Any other value clears cls and returns early, leaving section and lsh as the caller
// passed them.
void TFrmXiaoSouMinXiBaoBiao::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  switch (CurrentValue(u"djlx"_qs).toInt()) {
    case 4: cls = u"TFrmXiaoSouDanXinXi"_qs, section = u"XsdXxSname"_qs; break;
    case 5: cls = u"TFrmXiaoSouTuiHuoDanXinXi"_qs, section = u"XsThdXxSname"_qs; break;
    default: cls.clear(); return;
  }
  lsh = CurrentValue(u"lsh"_qs).toString();
}

void TFrmCaiGouMinXiBaoBiao::ChuShiZhi() {
  setWindowTitle(u"采购(退货)明细报表"_qs);
  sName = u"CgMxDzSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsCaiGouMinXi;
  TonJiQx = QxPos::CaiGouMinXiBaoBiao;
  DanJuMuBanName = u"CgMxDzMb"_qs;
  BaoBiaoDaYinClass = u"TFrmCaiGouMinXiBaoBiaoDaYin"_qs;
  Zst = u"YFDJMXST"_qs;
}

bool TFrmCaiGouMinXiBaoBiao::SetJieGuoCap() {
  SetFooterSums({u"JE"_qs, u"SL"_qs});
  return true;
}

// Same scheme as the sales report with the purchase types: 1 is the purchase receipt and 2 the
// purchase return.
void TFrmCaiGouMinXiBaoBiao::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  switch (CurrentValue(u"djlx"_qs).toInt()) {
    case 1: cls = u"TFrmCaiGouRuKuDanXinXi"_qs, section = u"CgdXxSname"_qs; break;
    case 2: cls = u"TFrmCaiGouTuiHuoDanXinXi"_qs, section = u"CgThdXxSname"_qs; break;
    default: cls.clear(); return;
  }
  lsh = CurrentValue(u"lsh"_qs).toString();
}

void TFrmSouKuanDanJuBaoBiao::ChuShiZhi() {
  setWindowTitle(u"收款结算单明细报表"_qs);
  sName = u"SkDjDzSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsSouKuanDanJuBaoBiao;
  TonJiQx = QxPos::SouKuanDanJuBaoBiao;
  DanJuMuBanName = u"SkDjDzMb"_qs;
  BaoBiaoDaYinClass = u"TFrmSouKuanDanJuBaoBiaoDaYin"_qs;
  Zst = u"SKDZBST"_qs;
  DanJuXinXiClass = u"TFrmSouKuanDanXinXi"_qs;
  DanJuXinXiSname = u"SkdXxSname"_qs;
  // Settlement rows are filtered without goods. Hiding the panel also takes it out of the check,
  // the where clause and the condition row.
  pnlSangPinZiLiao->hide();
}

bool TFrmSouKuanDanJuBaoBiao::SetJieGuoCap() {
  SetFooterSums({u"SSJE"_qs, u"DZJE"_qs, u"JMJE"_qs});
  return true;
}

void TFrmFuKuanDanJuBaoBiao::ChuShiZhi() {
  setWindowTitle(u"付款结算单明细报表"_qs);
  sName = u"FkDjDzSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsFuKuanDanJuBaoBiao;
  TonJiQx = QxPos::FuKuanDanJuBaoBiao;
  DanJuMuBanName = u"FkDjDzMb"_qs;
  BaoBiaoDaYinClass = u"TFrmFuKuanDanJuBaoBiaoDaYin"_qs;
  Zst = u"FKDZBST"_qs;
  DanJuXinXiClass = u"TFrmFuKuanDanXinXi"_qs;
  DanJuXinXiSname = u"FkdXxSname"_qs;
  // Switches off the goods conditions in the base, as in the receipt report.
  pnlSangPinZiLiao->hide();
}

bool TFrmFuKuanDanJuBaoBiao::SetJieGuoCap() {
  SetFooterSums({u"SFJE"_qs, u"DZJE"_qs, u"JMJE"_qs});
  return true;
}
