/*
 * Runs the detail reports over sales, purchase, receipt and payment documents. The base window
 * turns its condition panels into a WHERE clause and a row of readable conditions, then selects
 * the columns of Zbzd from the view Zst and loads the result. Each leaf only configures this in
 * ChuShiZhi: view, columns, permission, template and print window. SetSqlTiaoJian has to run
 * before OpenDb, which takes over the clause it left in fSqlTiaoJian.
 */
#include "windows/reports/danjutonji.h"

#include "core/dataset/datapacket.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/quanxian.h"
#include "widgets/foundation/windowtext.h"
#include "windows/doctypes/danjuleixin.h"
#include "windows/reports/footersums.h"
#include "windows/reports/tiaojianpanels.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace TiaoJian;

TFrmDanJuTonJiBase::TFrmDanJuTonJiBase(QWidget* parent) : TFrmTonJiBase(parent) {
  setWindowTitle(u"单据统计基础窗口"_s);
  PnlRiQi = new TDatePanel(this);
  PnlWangLaiDanWei = new TRenYuanPanel(TRenYuanPanel::WangLaiDanWei, this);
  PnlJinSouRen = new TRenYuanPanel(TRenYuanPanel::JinSouRen, this);
  pnlSangPinZiLiao = new TSangPinPanel(this);
  // Inserting at 0 to 3 puts the panels in front of whatever the base layout already holds, in the
  // order of this list.
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, PnlWangLaiDanWei, PnlJinSouRen, pnlSangPinZiLiao})
    TiaoJianLayout()->insertWidget(at++, w);
  SetNote(u"注：\n    未审核的单据不列入统计。"_s);
  BtnChaKan->show();
  BtnZhiLie->show();
  TitleSorts = true;
}

void TFrmDanJuTonJiBase::AfterShow() { PnlRiQi->ApplyPreset(); }

// Trimming comes first so that the panels check the text the query will use. Only the first
// problem found is shown.
bool TFrmDanJuTonJiBase::BeforetonJiCheck() {
  TrimAllText(this);
  QStringList checks{PnlRiQi->CheckText(), PnlWangLaiDanWei->CheckText(), PnlJinSouRen->CheckText()};
  // A hidden goods panel must not block the report. isHidden is true only for a panel hidden
  // itself, whereas isVisible would also be false while the window is not yet shown.
  if (!pnlSangPinZiLiao->isHidden()) checks << pnlSangPinZiLiao->CheckText();
  for (const QString& t : checks) {
    if (!t.isEmpty()) {
      ShowInfo(t);
      return false;
    }
  }
  return true;
}

// Both end dates are included. A panel that returns no value stops the report, and fSqlTiaoJian
// then keeps its earlier content; a returned text is simply appended, so it has to continue the
// WHERE clause by itself.
bool TFrmDanJuTonJiBase::SetSqlTiaoJian() {
  QString s = u" where yx = 1 and ysh = 1 and ywrq >= "_s + SqlDate(PnlRiQi->QiRi()) + u" and ywrq <="_s +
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
  // The same conditions in readable form, built from the same panels as the clause. The goods
  // fields are added only when the goods panel took part in it.
  QList<TjField> row{{u"QiRi"_s, true, 0, PnlRiQi->QiRi()},
                     {u"ZhiRi"_s, true, 0, PnlRiQi->ZhiRi()},
                     {u"WangLaiDanWei"_s, false, 200, PnlWangLaiDanWei->NameOrBuXian()},
                     {u"WangLaiDanWeiFenLei"_s, false, 500, PnlWangLaiDanWei->FenLeiOrBuXian()},
                     {u"JinSouRen"_s, false, 20, PnlJinSouRen->NameOrBuXian()},
                     {u"JinSouRenFenLei"_s, false, 200, PnlJinSouRen->FenLeiOrBuXian()}};
  if (goods) {
    row << TjField{u"PinMin"_s, false, 200, pnlSangPinZiLiao->PinMinOrBuXian()};
    row << TjField{u"XinHao"_s, false, 100, pnlSangPinZiLiao->XinHaoOrBuXian()};
  }
  SetTiaoJianRow(row);
  return true;
}

// One statement is sent, so its rows are in results[0]. If reading fails, the function returns
// before LoadResult and does not replace the loaded data.
bool TFrmDanJuTonJiBase::OpenDb() {
  QList<DataPacket> results;
  if (!ReadSql({Zbzd.GetSql() + u" from "_s + Zst + fSqlTiaoJian + u" order by "_s + SortSql()}, results)) return false;
  LoadResult(std::move(results[0]));
  return true;
}

// Fits reports whose rows all belong to one document type: the class and section are fixed by the
// leaf, and only lsh comes from the current row.
void TFrmDanJuTonJiBase::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  cls = DanJuXinXiClass;
  section = DanJuXinXiSname;
  lsh = CurrentValue(u"lsh"_s).toString();
}

// ---- the four leaves ----

void TFrmXiaoSouMinXiBaoBiao::ChuShiZhi() {
  setWindowTitle(u"销售(退货)明细报表"_s);
  sName = u"XsMxDzSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsXiaoSouMinXi;
  TonJiQx = QxPos::XiaoSouMinXiBaoBiao;
  // This name also selects the footer sums in SetJieGuoCap, so changing it affects the totals as
  // well as the template.
  DanJuMuBanName = u"XsMxDzMb"_s;
  BaoBiaoDaYinClass = u"TFrmXiaoSouMinXiBaoBiaoDaYin"_s;
  Zst = u"YSDJMXST"_s;
}

bool TFrmXiaoSouMinXiBaoBiao::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}

// Rows here can be sales or sales returns, so the entry window depends on the row and the fixed
// DanJuXinXiClass stays unset.
void TFrmXiaoSouMinXiBaoBiao::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  DanJuXinXiOfRow({Djlx::XiaoSou, Djlx::XiaoSouTuiHuo}, cls, section, lsh);
}

void TFrmCaiGouMinXiBaoBiao::ChuShiZhi() {
  setWindowTitle(u"采购(退货)明细报表"_s);
  sName = u"CgMxDzSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsCaiGouMinXi;
  TonJiQx = QxPos::CaiGouMinXiBaoBiao;
  DanJuMuBanName = u"CgMxDzMb"_s;
  BaoBiaoDaYinClass = u"TFrmCaiGouMinXiBaoBiaoDaYin"_s;
  Zst = u"YFDJMXST"_s;
}

bool TFrmCaiGouMinXiBaoBiao::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}

// As with sales, purchase receipts and purchase returns share one view and are told apart row by
// row.
void TFrmCaiGouMinXiBaoBiao::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  DanJuXinXiOfRow({Djlx::CaiGouRuKu, Djlx::CaiGouTuiHuo}, cls, section, lsh);
}

void TFrmSouKuanDanJuBaoBiao::ChuShiZhi() {
  setWindowTitle(u"收款结算单明细报表"_s);
  sName = u"SkDjDzSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsSouKuanDanJuBaoBiao;
  TonJiQx = QxPos::SouKuanDanJuBaoBiao;
  DanJuMuBanName = u"SkDjDzMb"_s;
  BaoBiaoDaYinClass = u"TFrmSouKuanDanJuBaoBiaoDaYin"_s;
  Zst = u"SKDZBST"_s;
  DanJuXinXiClass = u"TFrmSouKuanDanXinXi"_s;
  DanJuXinXiSname = u"SkdXxSname"_s;
  // Hiding the panel does more than tidy the window: the base then skips the goods check, the
  // goods condition and the two goods fields of the condition row.
  pnlSangPinZiLiao->hide();
}

bool TFrmSouKuanDanJuBaoBiao::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}

void TFrmFuKuanDanJuBaoBiao::ChuShiZhi() {
  setWindowTitle(u"付款结算单明细报表"_s);
  sName = u"FkDjDzSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsFuKuanDanJuBaoBiao;
  TonJiQx = QxPos::FuKuanDanJuBaoBiao;
  DanJuMuBanName = u"FkDjDzMb"_s;
  BaoBiaoDaYinClass = u"TFrmFuKuanDanJuBaoBiaoDaYin"_s;
  Zst = u"FKDZBST"_s;
  DanJuXinXiClass = u"TFrmFuKuanDanXinXi"_s;
  DanJuXinXiSname = u"FkdXxSname"_s;
  // Leaves the goods out of check, query and condition row, as in the receipt report.
  pnlSangPinZiLiao->hide();
}

bool TFrmFuKuanDanJuBaoBiao::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}
