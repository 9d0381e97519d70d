/*
 * Holds four reports: partner balances at a cut-off date, goods movements, operating profit and
 * stock balance. Each sets its title, columns, right and print names in ChuShiZhi, reads its
 * panels into conditions, and loads its rows in OpenDb. Balances are computed by SQL assembled
 * here and movements come from a view with an opening row put on top, while profit and stock
 * balance come from database functions that take the dates as arguments. The movement report must
 * pass SetSqlTiaoJian before OpenDb, because it keeps its two where clauses in members.
 */
#include "reports/kucunbaobiao.h"

#include "foundation/core/clock.h"
#include "data/quanxian.h"
#include "foundation/core/globals.h"
#include "foundation/core/operatorui.h"
#include "foundation/core/routines.h"
#include "foundation/ui/formregistry.h"
#include "foundation/ui/modalrun.h"
#include "foundation/ui/windowtext.h"
#include "lib/dataset/clientdataset.h"
#include "lib/dataset/datapacket.h"
#include "masterdata/jibenziliaoguanli.h"
#include "reports/tiaojianpanels.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace TiaoJian;

namespace {
// Shows the first non-empty message and stops; returns true when all checks are empty. The callers
// have already run all the checks by then, so a check must not rely on an earlier one having
// passed.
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
  // The date comes from Clock() and not directly from the system date, here and in AfterShow, so
  // both follow the same source.
  DtpZr = new QDateEdit(Clock().Now().date(), box);
  DtpZr->setObjectName(u"DtpZr"_qs);
  DtpZr->setCalendarPopup(true);
  DtpZr->setDisplayFormat(u"yyyy-MM-dd"_qs);
  ChkYinSou = new QCheckBox(u"不显示应收应付都为0的记录"_qs, box);
  ChkYinSou->setObjectName(u"ChkYinSou"_qs);
  g->addWidget(new QLabel(u"截止日期"_qs, box), 0, 0);
  g->addWidget(DtpZr, 0, 1);
  g->addWidget(ChkYinSou, 1, 0, 1, 2);
  TiaoJianLayout()->insertWidget(0, box);
  SetNote(u"未审核的记录不列入统计"_qs);
  BtnPaiXu->show();
  TitleSorts = true;
  SetRowColours();
}

void TFrmYinSouYinFuTonJiBaoBiao::ChuShiZhi() {
  setWindowTitle(u"应收应付余额报表"_qs);
  sName = u"YsYfTjSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinSouYinFuTonJi;
  TonJiQx = QxPos::YinSouYinFuYuE;
  DanJuMuBanName = u"YsYfTjMb"_qs;
  BaoBiaoDaYinClass = u"TFrmYinSouYinFuTonJiBaoBiaoDaYin"_qs;
}

// Resets the cut-off to today when the window is shown, since the constructor may have run on an
// earlier day.
void TFrmYinSouYinFuTonJiBaoBiao::AfterShow() { DtpZr->setDate(Clock().Now().date()); }

bool TFrmYinSouYinFuTonJiBaoBiao::SetSqlTiaoJian() {
  SetTiaoJianRow({{u"Jzrq"_qs, true, 0, DtpZr->date()}});
  // Applied outside the inner query, where ysye and yfye exist as plain columns. It can compare
  // with 0 because OpenDb turns missing balances into 0; a null would fail both tests.
  SqlTiaoJian = ChkYinSou->isChecked() ? u" where ysye <> 0 or yfye <> 0"_qs : QString();
  return true;
}

bool TFrmYinSouYinFuTonJiBaoBiao::OpenDb() {
  const QString d = SqlDate(DtpZr->date());
  // Each partner's audited documents up to the cut-off, less what audited receipts or payments
  // dated up to the cut-off settled of them; later settlements do not lower an earlier balance.
  const QString b =
      u"(select wldwid, sum(je) yfye from (select wldwid, iif(djlx in(1,3), djje, -djje) je from cgdzb"
      " where ysh = 1 and ywrq <= "_qs + d +
      u" union all select d.wldwid, -f.fkje from fkdcb f inner join fkdzb z on z.lsh = f.lsh"
      " inner join cgdzb d on d.lsh = f.cgdlsh where z.ysh = 1 and z.ywrq <= "_qs + d +
      u" and d.ysh = 1 and d.ywrq <= "_qs + d + u") t group by wldwid) b"_qs;
  // Receivables in the same way from the sales tables, where types 4 and 6 add and the others
  // subtract.
  const QString c =
      u"(select wldwid, sum(je) ysye from (select wldwid, iif(djlx in(4, 6), djje, -djje) je from xsdzb"
      " where ysh = 1 and ywrq <= "_qs + d +
      u" union all select d.wldwid, -s.skje from skdcb s inner join skdzb z on z.lsh = s.lsh"
      " inner join xsdzb d on d.lsh = s.xsdlsh where z.ysh = 1 and z.ywrq <= "_qs + d +
      u" and d.ysh = 1 and d.ywrq <= "_qs + d + u") t group by wldwid) c"_qs;
  // The left joins keep partners that have no documents on one or both sides; coalesce shows those
  // as 0.
  const QString inner = u"select a.dwmc wldw, coalesce(b.yfye, 0) yfye, coalesce(c.ysye, 0) ysye from wldwzl a"
                        " left join "_qs + b + u" on a.id = b.wldwid left join "_qs + c + u" on a.id = c.wldwid"_qs;
  QList<DataPacket> results;
  if (!ReadSql({Zbzd.GetSql() + u" from ("_qs + inner + u") "_qs + SqlTiaoJian + u" order by "_qs + SortSql()},
               results))
    return false;
  LoadResult(std::move(results[0]));
  return true;
}

bool TFrmYinSouYinFuTonJiBaoBiao::SetJieGuoCap() {
  SetFooterSums({u"YSYE"_qs, u"YFYE"_qs});
  return true;
}

// ---- goods in/out ----

TFrmSangPinCuRuKuTonJi::TFrmSangPinCuRuKuTonJi(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  pnlSangPinZiLiao = new TSangPinPanel(this);
  auto* types = new QGroupBox(this);
  types->setObjectName(u"pnlDanJuLeiXin"_qs);
  auto* tl = new QVBoxLayout(types);
  // Each entry points at the member that receives its checkbox, so one loop creates, names and
  // ticks them all. A new type needs an entry here and one in SetSqlTiaoJian.
  const struct {
    QCheckBox** box;
    const char16_t* name;
    const char16_t* caption;
  } defs[] = {{&ChkXsd, u"ChkXsd", u"包含销售出库单"},  {&ChkXtd, u"ChkXtd", u"包含销售退货单"},
              {&ChkCgd, u"ChkCgd", u"包含采购入库单"},  {&ChkCtd, u"ChkCtd", u"包含采购退货单"},
              {&ChkSpRkd, u"ChkSpRkd", u"包含商品入库单"}, {&ChkSpCkd, u"ChkSpCkd", u"包含商品出库单"},
              {&ChkCkPdd, u"ChkCkPdd", u"包含仓库盘点单"}, {&ChkSpCzd, u"ChkSpCzd", u"包含商品拆装单"}};
  for (const auto& d : defs) {
    *d.box = new QCheckBox(QString::fromUtf16(d.caption), types);
    (*d.box)->setObjectName(QString::fromUtf16(d.name));
    (*d.box)->setChecked(true);
    tl->addWidget(*d.box);
  }
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, pnlSangPinZiLiao, types}) TiaoJianLayout()->insertWidget(at++, w);
  CdsTemp = new ClientDataSet(this);
  CdsTemp->setObjectName(u"CdsTemp"_qs);
  BtnChaKan->show();
  BtnZhiLie->show();
  TitleSorts = true;
  SetRowColours();
}

void TFrmSangPinCuRuKuTonJi::ChuShiZhi() {
  setWindowTitle(u"商品出入库明细报表"_qs);
  sName = u"SpCrkTjSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsSangPinCuRuKuTonJi;
  TonJiQx = QxPos::SangPinCuRuKu;
  DanJuMuBanName = u"SpCrkTjMb"_qs;
  BaoBiaoDaYinClass = u"TFrmSangPinCuRuKuTonJiDaYin"_qs;
}

// Date comes first here, then type and number, so that movements read in the order they happened.
void TFrmSangPinCuRuKuTonJi::AfterShow() {
  PnlRiQi->ApplyPreset();
  Zbzd.SortType = MuiltFieldSort;
  Zbzd.SortFields = {u"YWRQ"_qs, u"DJLX"_qs, u"DJBH"_qs};
  Zbzd.SortValues = {u"asc"_qs, u"ASC"_qs, u"ASC"_qs};
}

bool TFrmSangPinCuRuKuTonJi::BeforetonJiCheck() {
  TrimAllText(this);
  return ShowFirst({PnlRiQi->CheckText(), pnlSangPinZiLiao->CheckText()});
}

// Prepares the clause for the listed rows and the one for the opening quantity. Members are
// assigned only at the end, so a refused condition leaves the last run's clauses intact.
bool TFrmSangPinCuRuKuTonJi::SetSqlTiaoJian() {
  const QString q = SqlDate(PnlRiQi->QiRi());
  QString range = u" where ywrq >= "_qs + q + u" and ywrq <="_qs + SqlDate(PnlRiQi->ZhiRi());
  QString before = u" where ywrq < "_qs + q;
  const std::optional<QString> goods = pnlSangPinZiLiao->SqlTiaoJian();
  if (!goods) return false;
  range += *goods;
  // The goods condition goes into both clauses, but the type list below only into the listed
  // range. The opening quantity therefore counts movements of all types, even those whose boxes
  // are not ticked.
  before += *goods;
  // Pairs each box with its djlx number. With only the sales and purchase receipt boxes ticked,
  // the clause becomes djlx in(4,1).
  const std::pair<QCheckBox*, int> types[] = {{ChkXsd, 4},   {ChkXtd, 5},   {ChkCgd, 1},   {ChkCtd, 2},
                                              {ChkSpRkd, 7}, {ChkSpCkd, 8}, {ChkCkPdd, 9}, {ChkSpCzd, 10}};
  QStringList list;
  for (const auto& [box, djlx] : types)
    if (box->isChecked()) list << QString::number(djlx);
  // An empty list would produce "in()", which is not valid SQL, so the run stops with a message.
  if (list.isEmpty()) {
    ShowInfo(u"至少包含一种单据类型"_qs);
    return false;
  }
  range += u" and djlx in("_qs + list.join(u',') + u')';
  fSqlTiaoJian = range;
  fSqlQiQian = before;
  SetTiaoJianRow({{u"PinMin"_qs, false, 200, pnlSangPinZiLiao->PinMinOrBuXian()},
                  {u"XinHao"_qs, false, 100, pnlSangPinZiLiao->XinHaoOrBuXian()},
                  {u"QiRi"_qs, true, 0, PnlRiQi->QiRi()},
                  {u"ZhiRi"_qs, true, 0, PnlRiQi->ZhiRi()}});
  return true;
}

// Unlike the settlement report, the opening query is not optional: both statements run each time
// and results[1] is always used.
bool TFrmSangPinCuRuKuTonJi::OpenDb() {
  QList<DataPacket> results;
  if (!ReadSql({Zbzd.GetSql() + u" from SPCRKJLST "_qs + fSqlTiaoJian + u" order by "_qs + SortSql(),
                u"select sum(bds) qqs from SPCRKJLST "_qs + fSqlQiQian},
               results))
    return false;
  DataPacket rows = std::move(results[0]);
  CdsTemp->Close();
  CdsTemp->SetData(std::move(results[1]));
  // A sum over no rows yields null, which is taken as an opening quantity of zero.
  const Field* f = CdsTemp->RecordCount() > 0 ? CdsTemp->FindField(u"qqs"_qs) : nullptr;
  const Decimal qqs = f && !f->IsNull() ? f->AsDecimal() : Decimal();
  // Goes in front of the sorted rows, dated with the start of the range. Type 0 has no document
  // window, so DanJuXinXi clears cls for it.
  InsertFirstRow(rows, {{u"djbh"_qs, QString()},
                        {u"djlx"_qs, qint64(0)},
                        {u"djlx2"_qs, u"期前余数"_qs},
                        {u"ywrq"_qs, PnlRiQi->QiRi()},
                        {u"bds"_qs, QVariant::fromValue(qqs)}});
  LoadResult(std::move(rows));
  return true;
}

bool TFrmSangPinCuRuKuTonJi::SetJieGuoCap() {
  SetFooterSums({u"BDS"_qs});
  return true;
}

// Movements can come from eight kinds of document, one for each checkbox in the condition panel. A
// type added there needs a case here before its document can be opened.
void TFrmSangPinCuRuKuTonJi::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  switch (CurrentValue(u"djlx"_qs).toInt()) {
    case 1: cls = u"TFrmCaiGouRuKuDanXinXi"_qs, section = u"CgdXxSname"_qs; break;
    case 2: cls = u"TFrmCaiGouTuiHuoDanXinXi"_qs, section = u"CgThdXxSname"_qs; break;
    case 4: cls = u"TFrmXiaoSouDanXinXi"_qs, section = u"XsdXxSname"_qs; break;
    case 5: cls = u"TFrmXiaoSouTuiHuoDanXinXi"_qs, section = u"XsThdXxSname"_qs; break;
    case 7: cls = u"TFrmSangPinRuKuDanXinXi"_qs, section = u"SpRkdXxSname"_qs; break;
    case 8: cls = u"TFrmSangPinCuKuDanXinXi"_qs, section = u"SpCkdXxSname"_qs; break;
    case 9: cls = u"TFrmCangKuPanDianDanXinXi"_qs, section = u"CkPddXxSname"_qs; break;
    case 10: cls = u"TFrmSangPinCaiZhuangDanXinXi"_qs, section = u"SpCzdXxSname"_qs; break;
    default: cls.clear(); return;
  }
  // The key of the document is in djlsh in this view, not in lsh as in the other reports with
  // document links.
  lsh = CurrentValue(u"djlsh"_qs).toString();
}

// ---- operating profit ----

TFrmYinYeLiLunTonJi::TFrmYinYeLiLunTonJi(QWidget* parent) : TFrmTonJiBase(parent) {
  PnlRiQi = new TDatePanel(this);
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  // Builds one line of checkbox, edit and button and stores them in the members passed by
  // reference. The stem gives matching object names, so "JinSouRen" yields ChkJinSouRen,
  // EdtJinSouRen and BtnJinSouRen.
  auto row = [&](int r, QCheckBox*& chk, QLineEdit*& edt, QPushButton*& btn, const QString& stem,
                 const QString& caption) {
    chk = new QCheckBox(caption, box);
    chk->setObjectName(u"Chk"_qs + stem);
    edt = new QLineEdit(box);
    edt->setObjectName(u"Edt"_qs + stem);
    btn = new QPushButton(u">"_qs, box);
    btn->setObjectName(u"Btn"_qs + stem);
    btn->setFixedWidth(24);
    g->addWidget(chk, r, 0);
    g->addWidget(edt, r, 1);
    g->addWidget(btn, r, 2);
    connect(chk, &QCheckBox::toggled, this, &TFrmYinYeLiLunTonJi::UpdateEnabled);
  };
  row(0, ChkWangLaiDanWei, EdtWangLaiDanWei, BtnWangLaiDanWei, u"WangLaiDanWei"_qs, u"往来单位"_qs);
  row(1, ChkJinSouRen, EdtJinSouRen, BtnJinSouRen, u"JinSouRen"_qs, u"经手人"_qs);
  // Opens a list window by class name and copies the chosen name into the edit. The text stays as
  // it was if the user leaves without selecting.
  auto pick = [this](const QString& cls, const QString& field, QLineEdit* edit) {
    TFormArgs args;
    args.Owner = this;
    args.fIsShowModal = true;
    QWidget* w = FormRegistry::Create(cls, args);
    auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(w);
    // The registry returns a plain widget. If it is not a list window it is deleted unused; a null
    // result is harmless too, since deleting null does nothing.
    if (!list) {
      delete w;
      return;
    }
    list->fIsShowModal = true;
    list->ChuShiZhi();
    RunModal(list);
    // The value is read from the list's current row, so the window may be deleted only after this.
    if (list->HadSelect) edit->setText(list->CurrentValue(field).toString());
    delete list;
  };
  // Captures by copy because pick is a local of the constructor and is gone when the button is
  // clicked. The edit is reached through this.
  connect(BtnWangLaiDanWei, &QPushButton::clicked, this,
          [=, this] { pick(u"TFrmWangLaiDanWeiGuanLi"_qs, u"dwmc"_qs, EdtWangLaiDanWei); });
  connect(BtnJinSouRen, &QPushButton::clicked, this,
          [=, this] { pick(u"TFrmYuanGonZiLiaoGuanLi"_qs, u"ygxm"_qs, EdtJinSouRen); });
  int at = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PnlRiQi, box}) TiaoJianLayout()->insertWidget(at++, w);
  BtnZhiLie->show();
  // The boxes start unticked and toggled has not fired yet, so the edits and buttons have to be
  // disabled once by hand.
  UpdateEnabled();
}

void TFrmYinYeLiLunTonJi::UpdateEnabled() {
  EdtWangLaiDanWei->setEnabled(ChkWangLaiDanWei->isChecked());
  BtnWangLaiDanWei->setEnabled(ChkWangLaiDanWei->isChecked());
  EdtJinSouRen->setEnabled(ChkJinSouRen->isChecked());
  BtnJinSouRen->setEnabled(ChkJinSouRen->isChecked());
}

void TFrmYinYeLiLunTonJi::ChuShiZhi() {
  setWindowTitle(u"营业利润统计"_qs);
  sName = u"YyllTjSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsYinYeLiLunTonJi;
  TonJiQx = QxPos::YinYeLiLun;
  DanJuMuBanName = u"YyllTjMb"_qs;
  BaoBiaoDaYinClass = u"TFrmYinYeLiLunTonJiDaYin"_qs;
}

void TFrmYinYeLiLunTonJi::AfterShow() { PnlRiQi->ApplyPreset(); }

bool TFrmYinYeLiLunTonJi::BeforetonJiCheck() {
  TrimAllText(this);
  return ShowFirst({PnlRiQi->CheckText()});
}

bool TFrmYinYeLiLunTonJi::OpenDb() {
  // YYLLBB takes its arguments by position, so an unticked condition still has to fill its place;
  // the fixed literal stands there in place of a name. Text left in a disabled edit is ignored.
  const QString dw = ChkWangLaiDanWei->isChecked() ? QuotedStr(EdtWangLaiDanWei->text()) : u"'non2e'"_qs;
  const QString jsr = ChkJinSouRen->isChecked() ? QuotedStr(EdtJinSouRen->text()) : u"'non2e'"_qs;
  const QString sql = Zbzd.GetSql() + u" from  YYLLBB("_qs +
                      QStringList{SqlDate(PnlRiQi->QiRi()), SqlDate(PnlRiQi->ZhiRi()), dw, jsr}.join(u',') + u')';
  QList<DataPacket> results;
  if (!ReadSql({sql}, results)) return false;
  LoadResult(std::move(results[0]));
  // Set after the rows are loaded, so a failed query keeps the previous conditions. Only the dates
  // are recorded, not the partner or handler.
  SetTiaoJianRow({{u"QiRi"_qs, true, 0, PnlRiQi->QiRi()}, {u"ZhiRi"_qs, true, 0, PnlRiQi->ZhiRi()}});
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
  setWindowTitle(u"商品库存结存报表"_qs);
  sName = u"SpjcbbSName"_qs;
  fConfigPath = ZtInfo.Path;
  ZbzdSetPro = DefColsSangPinJinCunBaoBiao;
  // Uses the same right as the goods movement report, so granting or removing that right affects
  // both.
  TonJiQx = QxPos::SangPinCuRuKu;
  DanJuMuBanName = u"SpjcbbMb"_qs;
  BaoBiaoDaYinClass = u"TFrmSangPinJinCunBaoBiaoDaYin"_qs;
}

void TFrmSangPinJinCunBaoBiao::AfterShow() { PnlRiQi->ApplyPreset(); }

// Only the dates are checked up front; the goods conditions are read in OpenDb, where an empty one
// is skipped.
bool TFrmSangPinJinCunBaoBiao::BeforetonJiCheck() {
  TrimAllText(this);
  return ShowFirst({PnlRiQi->CheckText()});
}

// The dates go into the function as arguments, while the goods conditions filter its result. There
// is no SetSqlTiaoJian step here, so the whole statement is built in one place.
bool TFrmSangPinJinCunBaoBiao::OpenDb() {
  QString sql = Zbzd.GetSql() + u" from  SPJCBB("_qs + SqlDate(PnlRiQi->QiRi()) + u',' +
                SqlDate(PnlRiQi->ZhiRi()) + u')';
  const TSangPinPanel* g = pnlSangPinZiLiao;
  if (g->ByName()) {
    const QString r = GetGuanXiTiaoJian(g->CbbSangPinMinGx, g->EdtSangPinMin);
    // An empty relation text means there is nothing to compare with, so no clause is added even
    // though the condition is switched on.
    if (!r.isEmpty()) sql += u" where spmc "_qs + r;
  }
  if (g->ByModel()) {
    const QString r = GetGuanXiTiaoJian(g->CbbSangPinXinHaoGx, g->EdtSangPinXinHao);
    // The model condition may be the first or the second one. If the name clause was added it
    // continues with "and"; if the name was off or empty it has to open the clause with "where".
    if (!r.isEmpty()) sql += (sql.contains(u" where spmc "_qs) ? u" and "_qs : u" where "_qs) + u" xhgg "_qs + r;
  }
  // Must come last, after any where clause.
  sql += u" order by "_qs + SortSql();
  QList<DataPacket> results;
  if (!ReadSql({sql}, results)) return false;
  LoadResult(std::move(results[0]));
  SetTiaoJianRow({{u"QiRi"_qs, true, 0, PnlRiQi->QiRi()}, {u"ZhiRi"_qs, true, 0, PnlRiQi->ZhiRi()}});
  return true;
}
