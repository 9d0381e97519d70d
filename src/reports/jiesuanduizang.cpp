/*
 * Reconciles receivable and payable documents with their settlements over a date range, optionally
 * led by one row with the balance still open from before it. SetSqlTiaoJian prepares two where
 * clauses from the same partner and handler conditions, one for the range and one for the time
 * before. OpenDb runs the first and, if the opening balance is wanted, the second, then puts the
 * totals in front of the rows. The two leaves supply the view and map document types to windows.
 */
#include "reports/jiesuanduizang.h"

#include "data/quanxian.h"
#include "foundation/core/globals.h"
#include "foundation/core/operatorui.h"
#include "foundation/ui/windowtext.h"
#include "lib/dataset/clientdataset.h"
#include "lib/dataset/datapacket.h"
#include "reports/tiaojianpanels.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace TiaoJian;

TFrmYinSouYinFuJieSuanDuiZangBase::TFrmYinSouYinFuJieSuanDuiZangBase(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  PnlWangLaiDanWei = new TRenYuanPanel(TRenYuanPanel::WangLaiDanWei, this);
  PnlJinSouRen = new TRenYuanPanel(TRenYuanPanel::JinSouRen, this);
  ChkBuHanJieQing = new QCheckBox(u"不包含已结清单据"_qs, this);
  ChkBuHanJieQing->setObjectName(u"ChkBuHanJieQing"_qs);
  ChkBuHanQiCu = new QCheckBox(u"不包含期初金额"_qs, this);
  ChkBuHanQiCu->setObjectName(u"ChkBuHanQiCu"_qs);
  // Ticked means "leave the opening balance out", so the report starts without that row.
  ChkBuHanQiCu->setChecked(true);
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, PnlWangLaiDanWei, PnlJinSouRen, ChkBuHanJieQing,
                                                    ChkBuHanQiCu})
    TiaoJianLayout()->insertWidget(at++, w);
  SetNote(u"注：\n1、未审核的单据不列入统计。"_qs);
  CdsTemp = new ClientDataSet(this);
  CdsTemp->setObjectName(u"CdsTemp"_qs);
  BtnChaKan->show();
  BtnZhiLie->show();
  TitleSorts = true;
}

// Groups the rows by document type, then orders them by date and number. OpenDb reads this order
// through SortSql, so it has to be set before the first query.
void TFrmYinSouYinFuJieSuanDuiZangBase::AfterShow() {
  Zbzd.SortType = MuiltFieldSort;
  Zbzd.SortFields = {u"DJLX"_qs, u"YWRQ"_qs, u"DJBH"_qs};
  Zbzd.SortValues = {u"asc"_qs, u"ASC"_qs, u"ASC"_qs};
  PnlRiQi->ApplyPreset();
}

// Shows the first complaint only and stops the run; the order of the list decides which one that
// is.
bool TFrmYinSouYinFuJieSuanDuiZangBase::BeforetonJiCheck() {
  TrimAllText(this);
  for (const QString& t : {PnlRiQi->CheckText(), PnlWangLaiDanWei->CheckText(), PnlJinSouRen->CheckText()}) {
    if (!t.isEmpty()) {
      ShowInfo(t);
      return false;
    }
  }
  return true;
}

// Both optional conditions are fetched before any member is written, so a refused input leaves the
// clauses of the last run in place.
bool TFrmYinSouYinFuJieSuanDuiZangBase::SetSqlTiaoJian() {
  const QString q = SqlDate(PnlRiQi->QiRi());
  const QString z = SqlDate(PnlRiQi->ZhiRi());
  const std::optional<QString> dw = PnlWangLaiDanWei->SqlTiaoJian();
  if (!dw) return false;
  const std::optional<QString> jsr = PnlJinSouRen->SqlTiaoJian();
  if (!jsr) return false;
  fSqlTiaoJian = u" where yx = 1 and ysh = 1 and ywrq >= "_qs + q + u" and ywrq <="_qs + z + *dw + *jsr;
  // Strictly before the start date, while the main range includes it. With a start of 1 March, a
  // document of that day is listed as a row and not counted in the opening balance.
  QiQianTiaoJian = u" where yx = 1 and ysh = 1 and ywrq <"_qs + q + *dw + *jsr;
  // In the listed range, settled documents are dropped only on request.
  if (ChkBuHanJieQing->isChecked()) fSqlTiaoJian += u" and yjye <> 0"_qs;
  // The opening totals cover only documents that still have a balance, whatever the checkbox says.
  // A document of 500 with 200 settled adds 500, 200 and 300; one settled in full adds nothing to
  // any of the three sums.
  QiQianTiaoJian += u" and yjye <> 0"_qs;
  SetTiaoJianRow({{u"QiRi"_qs, true, 0, PnlRiQi->QiRi()},
                  {u"ZhiRi"_qs, true, 0, PnlRiQi->ZhiRi()},
                  {u"WangLaiDanWei"_qs, false, 200, PnlWangLaiDanWei->NameOrBuXian()},
                  {u"WangLaiDanWeiFenLei"_qs, false, 500, PnlWangLaiDanWei->FenLeiOrBuXian()}});
  return true;
}

bool TFrmYinSouYinFuJieSuanDuiZangBase::OpenDb() {
  QStringList sqls{Zbzd.GetSql() + u" from "_qs + Zst + fSqlTiaoJian + u" order by "_qs + SortSql()};
  // The checkbox is phrased as an exclusion, hence the negation.
  const bool qiChu = !ChkBuHanQiCu->isChecked();
  if (qiChu)
    sqls << u"select sum(djje) zje, sum(yjje) zys, sum(yjye) zye from "_qs + Zst + QiQianTiaoJian;
  // Results come in statement order, so results[1] exists only when the opening query was added.
  QList<DataPacket> results;
  if (!ReadSql(sqls, results)) return false;
  DataPacket rows = std::move(results[0]);
  if (qiChu) {
    CdsTemp->Close();
    CdsTemp->SetData(std::move(results[1]));
    // No earlier open document: every sum is 0, and the row counts as settled.
    auto sum = [this](const QString& f) {
      const Field* fd = CdsTemp->RecordCount() > 0 ? CdsTemp->FindField(f) : nullptr;
      return fd && !fd->IsNull() ? fd->AsDecimal() : Decimal();
    };
    const Decimal zje = sum(u"zje"_qs), zys = sum(u"zys"_qs), zye = sum(u"zye"_qs);
    // Inserted after the query, so it leads the list whatever sort order the user picked. Its djlx
    // of 0 matches no document type, so DanJuXinXi finds no window for it. It is dated with the
    // start of the range and flagged settled when the remaining balance is zero.
    InsertFirstRow(rows, {{u"djbh"_qs, QString()},
                          {u"djlx"_qs, qint64(0)},
                          {u"djlx2"_qs, u"期前余额"_qs},
                          {u"ywrq"_qs, PnlRiQi->QiRi()},
                          {u"ysh"_qs, qint64(1)},
                          {u"djje"_qs, QVariant::fromValue(zje)},
                          {u"yjje"_qs, QVariant::fromValue(zys)},
                          {u"yjye"_qs, QVariant::fromValue(zye)},
                          {u"yjq"_qs, qint64(zye.IsZero() ? 1 : 0)}});
  }
  LoadResult(std::move(rows));
  return true;
}

bool TFrmYinSouYinFuJieSuanDuiZangBase::SetJieGuoCap() {
  SetFooterSums({u"DJJE"_qs, u"YJJE"_qs, u"YJYE"_qs});
  return true;
}

void TFrmYinSouJieSuanDuiZang::ChuShiZhi() {
  setWindowTitle(u"应收单据结算对账"_qs);
  sName = u"YsJsdzSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinSouJieSuanDuiZang;
  TonJiQx = QxPos::YinSouJieSuanDuiZang;
  DanJuMuBanName = u"YsJsdzMb"_qs;
  BaoBiaoDaYinClass = u"TFrmYinSouJieSuanDuiZangDaYin"_qs;
  Zst = u"YSDJZBST"_qs;
}

// Types 4, 5 and 6 are the receivable side: sales, sales return and income. The opening row and
// unknown types clear cls and leave the other outputs alone.
void TFrmYinSouJieSuanDuiZang::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  switch (CurrentValue(u"djlx"_qs).toInt()) {
    case 4: cls = u"TFrmXiaoSouDanXinXi"_qs, section = u"XsdXxSname"_qs; break;
    case 5: cls = u"TFrmXiaoSouTuiHuoDanXinXi"_qs, section = u"XsThdXxSname"_qs; break;
    case 6: cls = u"TFrmSouRuDanXinXi"_qs, section = u"SrdXxSname"_qs; break;
    default: cls.clear(); return;
  }
  lsh = CurrentValue(u"lsh"_qs).toString();
}

void TFrmYinFuJieSuanDuiZang::ChuShiZhi() {
  setWindowTitle(u"应付单据结算对账"_qs);
  sName = u"YfJsdzSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinFuJieSuanDuiZang;
  TonJiQx = QxPos::YinFuJieSuanDuiZang;
  DanJuMuBanName = u"YfJsdzMb"_qs;
  BaoBiaoDaYinClass = u"TFrmYinFuJieSuanDuiZangDaYin"_qs;
  Zst = u"YFDJZBST"_qs;
}

// The payable side uses types 1, 2 and 3: purchase receipt, purchase return and expense.
void TFrmYinFuJieSuanDuiZang::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  switch (CurrentValue(u"djlx"_qs).toInt()) {
    case 1: cls = u"TFrmCaiGouRuKuDanXinXi"_qs, section = u"CgdXxSname"_qs; break;
    case 2: cls = u"TFrmCaiGouTuiHuoDanXinXi"_qs, section = u"CgThdXxSname"_qs; break;
    case 3: cls = u"TFrmZhiChuDanXinXi"_qs, section = u"ZcdXxSname"_qs; break;
    default: cls.clear(); return;
  }
  lsh = CurrentValue(u"lsh"_qs).toString();
}
