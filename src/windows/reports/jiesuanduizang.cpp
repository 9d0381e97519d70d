/*
 * Builds and runs the statement of receivable or payable documents for a date range.
 * SetSqlTiaoJian turns the panels into two where clauses, one for the range and one for the still
 * open documents before it. OpenDb reads the view named by Zst with them, so the view name and the
 * clauses must be set before it runs. When the opening balance is wanted, the second clause feeds
 * a sum that is put in front of the rows. The two leaves supply their settings through ChuShiZhi
 * and their own document types; the queries are shared.
 */
#include "windows/reports/jiesuanduizang.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datapacket.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/quanxian.h"
#include "widgets/foundation/windowtext.h"
#include "windows/doctypes/danjuleixin.h"
#include "windows/reports/footersums.h"
#include "windows/reports/tiaojianpanels.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace TiaoJian;

TFrmYinSouYinFuJieSuanDuiZangBase::TFrmYinSouYinFuJieSuanDuiZangBase(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  PnlWangLaiDanWei = new TRenYuanPanel(TRenYuanPanel::WangLaiDanWei, this);
  PnlJinSouRen = new TRenYuanPanel(TRenYuanPanel::JinSouRen, this);
  ChkBuHanJieQing = new QCheckBox(u"不包含已结清单据"_s, this);
  ChkBuHanJieQing->setObjectName(u"ChkBuHanJieQing"_s);
  ChkBuHanQiCu = new QCheckBox(u"不包含期初金额"_s, this);
  ChkBuHanQiCu->setObjectName(u"ChkBuHanQiCu"_s);
  // Ticked at the start, so the opening row is added only after the user clears this box.
  ChkBuHanQiCu->setChecked(true);
  int at = 0;
  for (QWidget* w :
       std::initializer_list<QWidget*>{PnlRiQi, PnlWangLaiDanWei, PnlJinSouRen, ChkBuHanJieQing, ChkBuHanQiCu})
    TiaoJianLayout()->insertWidget(at++, w);
  SetNote(u"注：\n1、未审核的单据不列入统计。"_s);
  CdsTemp = new ClientDataSet(this);
  CdsTemp->setObjectName(u"CdsTemp"_s);
  BtnChaKan->show();
  BtnZhiLie->show();
  TitleSorts = true;
}

void TFrmYinSouYinFuJieSuanDuiZangBase::AfterShow() {
  Zbzd.SortType = MuiltFieldSort;
  Zbzd.SortFields = {u"DJLX"_s, u"YWRQ"_s, u"DJBH"_s};
  Zbzd.SortValues = {u"asc"_s, u"ASC"_s, u"ASC"_s};
  PnlRiQi->ApplyPreset();
}

bool TFrmYinSouYinFuJieSuanDuiZangBase::BeforetonJiCheck() {
  // Trimming comes before CheckText, so the panels judge the trimmed texts; only the first message
  // found is shown.
  TrimAllText(this);
  for (const QString& t : {PnlRiQi->CheckText(), PnlWangLaiDanWei->CheckText(), PnlJinSouRen->CheckText()}) {
    if (!t.isEmpty()) {
      ShowInfo(t);
      return false;
    }
  }
  return true;
}

bool TFrmYinSouYinFuJieSuanDuiZangBase::SetSqlTiaoJian() {
  const QString q = SqlDate(PnlRiQi->QiRi());
  const QString z = SqlDate(PnlRiQi->ZhiRi());
  const std::optional<QString> dw = PnlWangLaiDanWei->SqlTiaoJian();
  // An empty optional stops the run before either clause is assigned, so both keep their earlier
  // values. An empty string is different: it adds no condition.
  if (!dw) return false;
  const std::optional<QString> jsr = PnlJinSouRen->SqlTiaoJian();
  if (!jsr) return false;
  // Both ends of the range are included, while the earlier clause uses a strict "<". A document
  // dated on the first day is therefore listed and not also counted in the opening sums.
  fSqlTiaoJian = u" where yx = 1 and ysh = 1 and ywrq >= "_s + q + u" and ywrq <="_s + z + *dw + *jsr;
  QiQianTiaoJian = u" where yx = 1 and ysh = 1 and ywrq <"_s + q + *dw + *jsr;
  if (ChkBuHanJieQing->isChecked()) fSqlTiaoJian += u" and yjye <> 0"_s;
  // Settled documents are left out of the opening sums whatever the box says; the box above
  // affects the listed rows only.
  QiQianTiaoJian += u" and yjye <> 0"_s;
  SetTiaoJianRow({{u"QiRi"_s, true, 0, PnlRiQi->QiRi()},
                  {u"ZhiRi"_s, true, 0, PnlRiQi->ZhiRi()},
                  {u"WangLaiDanWei"_s, false, 200, PnlWangLaiDanWei->NameOrBuXian()},
                  {u"WangLaiDanWeiFenLei"_s, false, 500, PnlWangLaiDanWei->FenLeiOrBuXian()}});
  return true;
}

bool TFrmYinSouYinFuJieSuanDuiZangBase::OpenDb() {
  QStringList sqls{Zbzd.GetSql() + u" from "_s + Zst + fSqlTiaoJian + u" order by "_s + SortSql()};
  const bool qiChu = !ChkBuHanQiCu->isChecked();
  // An aggregate without group by returns one row even when nothing matches, with null sums; the
  // lambda below turns those into 0.
  if (qiChu) sqls << u"select sum(djje) zje, sum(yjje) zys, sum(yjye) zye from "_s + Zst + QiQianTiaoJian;
  QList<DataPacket> results;
  if (!ReadSql(sqls, results)) return false;
  // results follows the order of sqls, so results[1] exists only when qiChu is true.
  DataPacket rows = std::move(results[0]);
  if (qiChu) {
    CdsTemp->Close();
    CdsTemp->SetData(std::move(results[1]));
    // No earlier open document: every sum is 0, and the row counts as settled.
    auto sum = [this](const QString& f) {
      const Field* fd = CdsTemp->RecordCount() > 0 ? CdsTemp->FindField(f) : nullptr;
      return fd && !fd->IsNull() ? fd->AsDecimal() : Decimal();
    };
    const Decimal zje = sum(u"zje"_s), zys = sum(u"zys"_s), zye = sum(u"zye"_s);
    // The row goes into the packet before LoadResult takes it over. Open amounts of 100 and 50
    // before the range give zye 150 and yjq 0.
    InsertFirstRow(rows, {{u"djbh"_s, QString()},
                          {u"djlx"_s, qint64(0)},
                          {u"djlx2"_s, u"期前余额"_s},
                          {u"ywrq"_s, PnlRiQi->QiRi()},
                          {u"ysh"_s, qint64(1)},
                          {u"djje"_s, QVariant::fromValue(zje)},
                          {u"yjje"_s, QVariant::fromValue(zys)},
                          {u"yjye"_s, QVariant::fromValue(zye)},
                          {u"yjq"_s, qint64(zye.IsZero() ? 1 : 0)}});
  }
  LoadResult(std::move(rows));
  return true;
}

bool TFrmYinSouYinFuJieSuanDuiZangBase::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}

void TFrmYinSouJieSuanDuiZang::ChuShiZhi() {
  setWindowTitle(u"应收单据结算对账"_s);
  sName = u"YsJsdzSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinSouJieSuanDuiZang;
  TonJiQx = QxPos::YinSouJieSuanDuiZang;
  DanJuMuBanName = u"YsJsdzMb"_s;
  BaoBiaoDaYinClass = u"TFrmYinSouJieSuanDuiZangDaYin"_s;
  Zst = u"YSDJZBST"_s;
}

void TFrmYinSouJieSuanDuiZang::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  DanJuXinXiOfRow({Djlx::XiaoSou, Djlx::XiaoSouTuiHuo, Djlx::SouRu}, cls, section, lsh);
}

// YFDJZBST has to offer the same filter and amount columns as the receivable view, because the
// base class builds one SQL text for both.
void TFrmYinFuJieSuanDuiZang::ChuShiZhi() {
  setWindowTitle(u"应付单据结算对账"_s);
  sName = u"YfJsdzSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinFuJieSuanDuiZang;
  TonJiQx = QxPos::YinFuJieSuanDuiZang;
  DanJuMuBanName = u"YfJsdzMb"_s;
  BaoBiaoDaYinClass = u"TFrmYinFuJieSuanDuiZangDaYin"_s;
  Zst = u"YFDJZBST"_s;
}

void TFrmYinFuJieSuanDuiZang::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  DanJuXinXiOfRow({Djlx::CaiGouRuKu, Djlx::CaiGouTuiHuo, Djlx::ZhiChu}, cls, section, lsh);
}
