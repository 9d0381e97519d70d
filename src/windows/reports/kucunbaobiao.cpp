/*
 * Implements four report windows: partner balances, goods movements, operating profit and stock
 * balance. Each one checks its condition panels, turns them into SQL text, reads the result
 * through ReadSql and hands the first packet to LoadResult. The first two prepare their conditions
 * in SetSqlTiaoJian, which must succeed before OpenDb uses them; the other two build the whole
 * statement in OpenDb. The columns and the order come from Zbzd and SortSql, so the values set in
 * ChuShiZhi and AfterShow have to be in place before a query is built.
 */
#include "windows/reports/kucunbaobiao.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datapacket.h"
#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/quanxian.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/windowtext.h"
#include "windows/doctypes/danjuleixin.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/reports/footersums.h"
#include "windows/reports/tiaojianpanels.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace TiaoJian;

namespace {
// Shows the first non-empty message and returns false; later messages are dropped, so the order of
// the list decides what the user sees. The caller has already evaluated every check when this
// runs.
bool ShowFirst(const QStringList& checks) {
  for (const QString& t : checks) {
    if (!t.isEmpty()) {
      ShowInfo(t);
      return false;
    }
  }
  return true;
}
}  // namespace

// ---- receivable and payable balance ----

TFrmYinSouYinFuTonJiBaoBiao::TFrmYinSouYinFuTonJiBaoBiao(QWidget* parent) : TFrmTonJiBase(parent) {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  DtpZr = new QDateEdit(Clock().Now().date(), box);
  DtpZr->setObjectName(u"DtpZr"_s);
  DtpZr->setCalendarPopup(true);
  DtpZr->setDisplayFormat(u"yyyy-MM-dd"_s);
  ChkYinSou = new QCheckBox(u"不显示应收应付都为0的记录"_s, box);
  ChkYinSou->setObjectName(u"ChkYinSou"_s);
  g->addWidget(new QLabel(u"截止日期"_s, box), 0, 0);
  g->addWidget(DtpZr, 0, 1);
  g->addWidget(ChkYinSou, 1, 0, 1, 2);
  TiaoJianLayout()->insertWidget(0, box);
  SetNote(u"未审核的记录不列入统计"_s);
  BtnPaiXu->show();
  TitleSorts = true;
  SetRowColours();
}

void TFrmYinSouYinFuTonJiBaoBiao::ChuShiZhi() {
  setWindowTitle(u"应收应付余额报表"_s);
  sName = u"YsYfTjSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinSouYinFuTonJi;
  TonJiQx = QxPos::YinSouYinFuYuE;
  DanJuMuBanName = u"YsYfTjMb"_s;
  BaoBiaoDaYinClass = u"TFrmYinSouYinFuTonJiBaoBiaoDaYin"_s;
}

// Sets the cut-off to the current day again on showing, since the constructor's value may be older
// by then.
void TFrmYinSouYinFuTonJiBaoBiao::AfterShow() { DtpZr->setDate(Clock().Now().date()); }

bool TFrmYinSouYinFuTonJiBaoBiao::SetSqlTiaoJian() {
  SetTiaoJianRow({{u"Jzrq"_s, true, 0, DtpZr->date()}});
  // The "or" keeps a partner when either side is open: ysye 0 with yfye 50 stays, and only 0 with
  // 0 is dropped. The names are computed columns, so the condition has to stand outside the inner
  // select.
  SqlTiaoJian = ChkYinSou->isChecked() ? u" where ysye <> 0 or yfye <> 0"_s : QString();
  return true;
}

bool TFrmYinSouYinFuTonJiBaoBiao::OpenDb() {
  // One literal serves every date test below, so documents and settlements are cut off on the same
  // day. A settlement also counts only if its document is inside the cut-off; otherwise it would
  // lower the balance for a document that was never added.
  const QString d = SqlDate(DtpZr->date());
  // Each partner's audited documents up to the cut-off, less what audited receipts or payments
  // dated up to the cut-off settled of them; later settlements do not lower an earlier balance.
  const QString b =
      u"(select wldwid, sum(je) yfye from (select wldwid, iif(djlx in(1,3), djje, -djje) je from cgdzb"
      " where ysh = 1 and ywrq <= "_s +
      d +
      u" union all select d.wldwid, -f.fkje from fkdcb f inner join fkdzb z on z.lsh = f.lsh"
      " inner join cgdzb d on d.lsh = f.cgdlsh where z.ysh = 1 and z.ywrq <= "_s +
      d + u" and d.ysh = 1 and d.ywrq <= "_s + d + u") t group by wldwid) b"_s;
  // Mirrors b for the receivable side: types 4 and 6 add, other types subtract. Type 4 for 1000,
  // type 5 for 200 and a receipt of 300 give 1000 - 200 - 300 = 500; with the receipt dated after
  // the cut-off the result is 800. It must stay "union all", because a plain union would merge two
  // equal amounts of one partner into one.
  const QString c =
      u"(select wldwid, sum(je) ysye from (select wldwid, iif(djlx in(4, 6), djje, -djje) je from xsdzb"
      " where ysh = 1 and ywrq <= "_s +
      d +
      u" union all select d.wldwid, -s.skje from skdcb s inner join skdzb z on z.lsh = s.lsh"
      " inner join xsdzb d on d.lsh = s.xsdlsh where z.ysh = 1 and z.ywrq <= "_s +
      d + u" and d.ysh = 1 and d.ywrq <= "_s + d + u") t group by wldwid) c"_s;
  // The left joins keep partners without documents, and coalesce gives them 0 instead of null. b
  // and c are grouped by wldwid, so each adds at most one row per partner and the join does not
  // multiply rows.
  const QString inner =
      u"select a.dwmc wldw, coalesce(b.yfye, 0) yfye, coalesce(c.ysye, 0) ysye from wldwzl a"
      " left join "_s +
      b + u" on a.id = b.wldwid left join "_s + c + u" on a.id = c.wldwid"_s;
  QList<DataPacket> results;
  if (!ReadSql({Zbzd.GetSql() + u" from ("_s + inner + u") "_s + SqlTiaoJian + u" order by "_s + SortSql()}, results))
    return false;
  LoadResult(std::move(results[0]));
  return true;
}

bool TFrmYinSouYinFuTonJiBaoBiao::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}

// ---- goods in/out ----

TFrmSangPinCuRuKuTonJi::TFrmSangPinCuRuKuTonJi(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  pnlSangPinZiLiao = new TSangPinPanel(this);
  auto* types = new QGroupBox(this);
  types->setObjectName(u"pnlDanJuLeiXin"_s);
  auto* tl = new QVBoxLayout(types);
  // Each entry holds the address of the member to fill, so the loop can create the box and store
  // it in one step. A new document type also needs its code in SetSqlTiaoJian and its entry in
  // DanJuXinXi.
  const struct {
    QCheckBox** box;
    const char16_t* name;
    const char16_t* caption;
  } defs[] = {{&ChkXsd, u"ChkXsd", u"包含销售出库单"},     {&ChkXtd, u"ChkXtd", u"包含销售退货单"},
              {&ChkCgd, u"ChkCgd", u"包含采购入库单"},     {&ChkCtd, u"ChkCtd", u"包含采购退货单"},
              {&ChkSpRkd, u"ChkSpRkd", u"包含商品入库单"}, {&ChkSpCkd, u"ChkSpCkd", u"包含商品出库单"},
              {&ChkCkPdd, u"ChkCkPdd", u"包含仓库盘点单"}, {&ChkSpCzd, u"ChkSpCzd", u"包含商品拆装单"}};
  for (const auto& d : defs) {
    *d.box = new QCheckBox(QString::fromUtf16(d.caption), types);
    (*d.box)->setObjectName(QString::fromUtf16(d.name));
    (*d.box)->setChecked(true);
    tl->addWidget(*d.box);
  }
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, pnlSangPinZiLiao, types})
    TiaoJianLayout()->insertWidget(at++, w);
  CdsTemp = new ClientDataSet(this);
  CdsTemp->setObjectName(u"CdsTemp"_s);
  BtnChaKan->show();
  BtnZhiLie->show();
  TitleSorts = true;
  SetRowColours();
}

void TFrmSangPinCuRuKuTonJi::ChuShiZhi() {
  setWindowTitle(u"商品出入库明细报表"_s);
  sName = u"SpCrkTjSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsSangPinCuRuKuTonJi;
  TonJiQx = QxPos::SangPinCuRuKu;
  DanJuMuBanName = u"SpCrkTjMb"_s;
  BaoBiaoDaYinClass = u"TFrmSangPinCuRuKuTonJiDaYin"_s;
}

void TFrmSangPinCuRuKuTonJi::AfterShow() {
  PnlRiQi->ApplyPreset();
  Zbzd.SortType = MuiltFieldSort;
  // Date leads here, then type and number, so the movements are listed in time order after the
  // opening row.
  Zbzd.SortFields = {u"YWRQ"_s, u"DJLX"_s, u"DJBH"_s};
  Zbzd.SortValues = {u"asc"_s, u"ASC"_s, u"ASC"_s};
}

bool TFrmSangPinCuRuKuTonJi::BeforetonJiCheck() {
  TrimAllText(this);
  return ShowFirst({PnlRiQi->CheckText(), pnlSangPinZiLiao->CheckText()});
}

bool TFrmSangPinCuRuKuTonJi::SetSqlTiaoJian() {
  const QString q = SqlDate(PnlRiQi->QiRi());
  QString range = u" where ywrq >= "_s + q + u" and ywrq <="_s + SqlDate(PnlRiQi->ZhiRi());
  // The strict "<" meets the inclusive start of the range, so a movement on the first day is not
  // counted twice.
  QString before = u" where ywrq < "_s + q;
  const std::optional<QString> goods = pnlSangPinZiLiao->SqlTiaoJian();
  // Leaves before fSqlTiaoJian and fSqlQiQian are touched; the same holds for the empty type list
  // below.
  if (!goods) return false;
  range += *goods;
  before += *goods;
  // Pairs each box with the djlx code stored in the data. With only ChkXsd and ChkCgd ticked, the
  // list becomes "4,1" and the condition " and djlx in(4,1)".
  const std::pair<QCheckBox*, int> types[] = {{ChkXsd, 4},   {ChkXtd, 5},   {ChkCgd, 1},   {ChkCtd, 2},
                                              {ChkSpRkd, 7}, {ChkSpCkd, 8}, {ChkCkPdd, 9}, {ChkSpCzd, 10}};
  QStringList list;
  for (const auto& [box, djlx] : types)
    if (box->isChecked()) list << QString::number(djlx);
  // Without this stop the condition would read "in()", which is not valid SQL.
  if (list.isEmpty()) {
    ShowInfo(u"至少包含一种单据类型"_s);
    return false;
  }
  // The type condition goes into the range only; the opening clause keeps just the date and goods
  // conditions.
  range += u" and djlx in("_s + list.join(u',') + u')';
  fSqlTiaoJian = range;
  fSqlQiQian = before;
  SetTiaoJianRow({{u"PinMin"_s, false, 200, pnlSangPinZiLiao->PinMinOrBuXian()},
                  {u"XinHao"_s, false, 100, pnlSangPinZiLiao->XinHaoOrBuXian()},
                  {u"QiRi"_s, true, 0, PnlRiQi->QiRi()},
                  {u"ZhiRi"_s, true, 0, PnlRiQi->ZhiRi()}});
  return true;
}

bool TFrmSangPinCuRuKuTonJi::OpenDb() {
  QList<DataPacket> results;
  // Both statements are always sent, and their order fixes the indexes used below: 0 for the rows,
  // 1 for the opening quantity.
  if (!ReadSql({Zbzd.GetSql() + u" from SPCRKJLST "_s + fSqlTiaoJian + u" order by "_s + SortSql(),
                u"select sum(bds) qqs from SPCRKJLST "_s + fSqlQiQian},
               results))
    return false;
  DataPacket rows = std::move(results[0]);
  CdsTemp->Close();
  CdsTemp->SetData(std::move(results[1]));
  // With no earlier movement the sum is null, and the opening quantity becomes 0.
  const Field* f = CdsTemp->RecordCount() > 0 ? CdsTemp->FindField(u"qqs"_s) : nullptr;
  const Decimal qqs = f && !f->IsNull() ? f->AsDecimal() : Decimal();
  // Earlier bds values of 50 and -20 give an opening 30. The row carries djlx 0, which is none of
  // the codes behind the boxes, and an empty number, so it does not pass for a document.
  InsertFirstRow(rows, {{u"djbh"_s, QString()},
                        {u"djlx"_s, qint64(0)},
                        {u"djlx2"_s, u"期前余数"_s},
                        {u"ywrq"_s, PnlRiQi->QiRi()},
                        {u"bds"_s, QVariant::fromValue(qqs)}});
  LoadResult(std::move(rows));
  return true;
}

bool TFrmSangPinCuRuKuTonJi::SetJieGuoCap() {
  SetFooterSums(ReportFooterSums(DanJuMuBanName));
  return true;
}

// Names djlsh explicitly as the last argument, unlike the calls in the reconciliation windows.
void TFrmSangPinCuRuKuTonJi::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  DanJuXinXiOfRow({Djlx::CaiGouRuKu, Djlx::CaiGouTuiHuo, Djlx::XiaoSou, Djlx::XiaoSouTuiHuo, Djlx::SangPinRuKu,
                   Djlx::SangPinCuKu, Djlx::CangKuPanDian, Djlx::SangPinCaiZhuang},
                  cls, section, lsh, u"djlsh"_s);
}

// ---- operating profit ----

TFrmYinYeLiLunTonJi::TFrmYinYeLiLunTonJi(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  // Creates one condition line and stores its three widgets through the reference parameters.
  // UpdateEnabled reads the widgets of both lines, so no box may be toggled before the second call
  // of row has finished.
  auto row = [&](int r, QCheckBox*& chk, QLineEdit*& edt, QPushButton*& btn, const QString& stem,
                 const QString& caption) {
    chk = new QCheckBox(caption, box);
    chk->setObjectName(u"Chk"_s + stem);
    edt = new QLineEdit(box);
    edt->setObjectName(u"Edt"_s + stem);
    btn = new QPushButton(u">"_s, box);
    btn->setObjectName(u"Btn"_s + stem);
    btn->setFixedWidth(24);
    g->addWidget(chk, r, 0);
    g->addWidget(edt, r, 1);
    g->addWidget(btn, r, 2);
    connect(chk, &QCheckBox::toggled, this, &TFrmYinYeLiLunTonJi::UpdateEnabled);
  };
  row(0, ChkWangLaiDanWei, EdtWangLaiDanWei, BtnWangLaiDanWei, u"WangLaiDanWei"_s, u"往来单位"_s);
  row(1, ChkJinSouRen, EdtJinSouRen, BtnJinSouRen, u"JinSouRen"_s, u"经手人"_s);
  auto pick = [this](const QString& cls, const QString& field, QLineEdit* edit) {
    // The inner lambda refers to pick's own parameters, so it may only be called while
    // PickJiBenZiLiao is still running.
    PickJiBenZiLiao(this, cls,
                    [&](TFrmJiBenZiLiaoGuanLiBase* list) { edit->setText(list->CurrentValue(field).toString()); });
  };
  // The slot outlives the constructor, so it holds a copy of pick; capturing that local by
  // reference would leave it dangling.
  connect(BtnWangLaiDanWei, &QPushButton::clicked, this,
          [=, this] { pick(u"TFrmWangLaiDanWeiGuanLi"_s, u"dwmc"_s, EdtWangLaiDanWei); });
  connect(BtnJinSouRen, &QPushButton::clicked, this,
          [=, this] { pick(u"TFrmYuanGonZiLiaoGuanLi"_s, u"ygxm"_s, EdtJinSouRen); });
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, box}) TiaoJianLayout()->insertWidget(at++, w);
  BtnZhiLie->show();
  // Nothing has been toggled yet, so this call brings the edits and buttons in line with the
  // unticked boxes.
  UpdateEnabled();
}

void TFrmYinYeLiLunTonJi::UpdateEnabled() {
  EdtWangLaiDanWei->setEnabled(ChkWangLaiDanWei->isChecked());
  BtnWangLaiDanWei->setEnabled(ChkWangLaiDanWei->isChecked());
  EdtJinSouRen->setEnabled(ChkJinSouRen->isChecked());
  BtnJinSouRen->setEnabled(ChkJinSouRen->isChecked());
}

void TFrmYinYeLiLunTonJi::ChuShiZhi() {
  setWindowTitle(u"营业利润统计"_s);
  sName = u"YyllTjSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinYeLiLunTonJi;
  TonJiQx = QxPos::YinYeLiLun;
  DanJuMuBanName = u"YyllTjMb"_s;
  BaoBiaoDaYinClass = u"TFrmYinYeLiLunTonJiDaYin"_s;
}

void TFrmYinYeLiLunTonJi::AfterShow() { PnlRiQi->ApplyPreset(); }

bool TFrmYinYeLiLunTonJi::BeforetonJiCheck() {
  TrimAllText(this);
  return ShowFirst({PnlRiQi->CheckText()});
}

bool TFrmYinYeLiLunTonJi::OpenDb() {
  // An unticked box sends the fixed text 'non2e' instead of the edit's content, even if the
  // disabled edit still holds a name. YYLLBB thus gets four arguments in every case.
  const QString dw = ChkWangLaiDanWei->isChecked() ? QuotedStr(EdtWangLaiDanWei->text()) : u"'non2e'"_s;
  const QString jsr = ChkJinSouRen->isChecked() ? QuotedStr(EdtJinSouRen->text()) : u"'non2e'"_s;
  const QString sql = Zbzd.GetSql() + u" from  YYLLBB("_s +
                      QStringList{SqlDate(PnlRiQi->QiRi()), SqlDate(PnlRiQi->ZhiRi()), dw, jsr}.join(u',') + u')';
  QList<DataPacket> results;
  if (!ReadSql({sql}, results)) return false;
  LoadResult(std::move(results[0]));
  // The condition row is set only after a successful read, so a failed query leaves the earlier
  // one in place.
  SetTiaoJianRow({{u"QiRi"_s, true, 0, PnlRiQi->QiRi()}, {u"ZhiRi"_s, true, 0, PnlRiQi->ZhiRi()}});
  return true;
}

// ---- stock balance ----

TFrmSangPinJinCunBaoBiao::TFrmSangPinJinCunBaoBiao(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  pnlSangPinZiLiao = new TSangPinPanel(this);
  TiaoJianLayout()->insertWidget(0, PnlRiQi);
  TiaoJianLayout()->insertWidget(1, pnlSangPinZiLiao);
  BtnZhiLie->show();
  TitleSorts = true;
}

void TFrmSangPinJinCunBaoBiao::ChuShiZhi() {
  setWindowTitle(u"商品库存结存报表"_s);
  sName = u"SpjcbbSName"_s;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsSangPinJinCunBaoBiao;
  TonJiQx = QxPos::SangPinCuRuKu;
  DanJuMuBanName = u"SpjcbbMb"_s;
  BaoBiaoDaYinClass = u"TFrmSangPinJinCunBaoBiaoDaYin"_s;
}

void TFrmSangPinJinCunBaoBiao::AfterShow() { PnlRiQi->ApplyPreset(); }

bool TFrmSangPinJinCunBaoBiao::BeforetonJiCheck() {
  TrimAllText(this);
  return ShowFirst({PnlRiQi->CheckText()});
}

bool TFrmSangPinJinCunBaoBiao::OpenDb() {
  // The dates are arguments of SPJCBB, while the goods conditions below filter the rows it
  // returns.
  QString sql = Zbzd.GetSql() + u" from  SPJCBB("_s + SqlDate(PnlRiQi->QiRi()) + u',' + SqlDate(PnlRiQi->ZhiRi()) +
                u')';
  const TSangPinPanel* g = pnlSangPinZiLiao;
  if (g->ByName()) {
    const QString r = GetGuanXiTiaoJian(g->CbbSangPinMinGx, g->EdtSangPinMin);
    if (!r.isEmpty()) sql += u" where spmc "_s + r;
  }
  if (g->ByModel()) {
    const QString r = GetGuanXiTiaoJian(g->CbbSangPinXinHaoGx, g->EdtSangPinXinHao);
    // The search text must match the literal added for the name above. Name and model together
    // give " where spmc ... and xhgg ..."; if the name is off or yields no condition, the model
    // opens the where itself.
    if (!r.isEmpty()) sql += (sql.contains(u" where spmc "_s) ? u" and "_s : u" where "_s) + u" xhgg "_s + r;
  }
  // Has to be added last, since order by must follow the optional where.
  sql += u" order by "_s + SortSql();
  QList<DataPacket> results;
  if (!ReadSql({sql}, results)) return false;
  LoadResult(std::move(results[0]));
  SetTiaoJianRow({{u"QiRi"_s, true, 0, PnlRiQi->QiRi()}, {u"ZhiRi"_s, true, 0, PnlRiQi->ZhiRi()}});
  return true;
}
