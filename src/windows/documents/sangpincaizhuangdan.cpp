/*
 * Edits one goods conversion document: a header and two line grids, goods going out in StrGrd1 and
 * goods coming in in StrGrd2. Both grids are stored in one line table and told apart by lx, 2 for
 * out and 1 for in, and loading and saving must use the same pairing. Each grid has its own column
 * layout and its own TSangPinGrid helper. On saving, BeforeSaveCheck has to pass first, because
 * SpIds1 and SpIds2 go from its goods checks into SetSaveSql.
 */
#include "windows/documents/sangpincaizhuangdan.h"

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/bianhao.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/mystringgrid2.h"
#include "widgets/foundation/windowtext.h"
#include "windows/documents/cangkudanju.h"
#include "windows/documents/sangpingrid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Returns the grid and hands its helper out through the reference. The helper keeps working on
// cols, so that layout object has to live as long as the form.
TMyStringGrid2* GoodsGroup(QGroupBox* grp, const QString& gridName, TFrmDanJuXinXiBase* form, TCols_zv* cols,
                           TSangPinGrid*& helper) {
  auto* row = new QHBoxLayout(grp);
  auto* g = new TMyStringGrid2(grp);
  g->setObjectName(gridName);
  row->addWidget(g, 1);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  helper = new TSangPinGrid(form, g, cols, grp);
  helper->ViewModeMessage = false;
  buttons->addWidget(helper->btn10);
  buttons->addWidget(helper->btn9);
  buttons->addWidget(helper->btn8);
  buttons->addStretch();
  return g;
}

}  // namespace

TFrmSangPinCaiZhuangDanXinXi::TFrmSangPinCaiZhuangDanXinXi(QWidget* parent) : TFrmDanJuXinXiBase(parent) {
  setWindowTitle(u"商品拆装单据信息"_s);
  auto* body = new QVBoxLayout(pnl3);
  auto* head = new QGridLayout;
  body->addLayout(head);
  const TCangKuHeader h = BuildCangKuHeader(this, pnl3, head);
  EdtDjbh = h.EdtDjbh;
  DtpYeWuRiQi = h.DtpYeWuRiQi;
  EdtJinSouRen = h.EdtJinSouRen;
  btnJinSouRen = h.btnJinSouRen;
  EdtJinSouRenID = h.EdtJinSouRenID;
  EdtBeiZu = h.EdtBeiZu;
  head->addWidget(new QLabel(u"备        注"_s, pnl3), 1, 0);
  head->addWidget(EdtBeiZu, 1, 1, 1, 5);
  head->setColumnStretch(1, 1);
  head->setColumnStretch(3, 1);
  head->setColumnStretch(5, 1);

  pnlGrids = new QWidget(pnl3);
  pnlGrids->setObjectName(u"pnlGrids"_s);
  auto* gl = new QVBoxLayout(pnlGrids);
  gl->setContentsMargins(0, 0, 0, 0);
  spl1 = new QSplitter(Qt::Vertical, pnlGrids);
  spl1->setObjectName(u"spl1"_s);
  spl1->setChildrenCollapsible(false);
  gl->addWidget(spl1);
  grp2 = new QGroupBox(u"出库商品"_s, spl1);
  grp2->setObjectName(u"grp2"_s);
  grp3 = new QGroupBox(u"入库商品"_s, spl1);
  grp3->setObjectName(u"grp3"_s);
  spl1->addWidget(grp2);
  spl1->addWidget(grp3);
  StrGrd1 = GoodsGroup(grp2, u"StrGrd1"_s, this, &Cbzd, SpGrid1);
  StrGrd2 = GoodsGroup(grp3, u"StrGrd2"_s, this, &Cbzd2, SpGrid2);
  SpGrid1->Pm->setObjectName(u"pm1"_s);
  SpGrid2->Pm->setObjectName(u"pm2"_s);
  body->addWidget(pnlGrids, 1);
  for (TSangPinGrid* g : {SpGrid1, SpGrid2}) {
    // Remembers which grid was used last: 2 for the incoming goods, 1 for the outgoing ones.
    connect(g, &TSangPinGrid::Activated, this,
            [this](TSangPinGrid* which) { CurrentStrGrd = which == SpGrid2 ? 2 : 1; });
  }
}

void TFrmSangPinCaiZhuangDanXinXi::ChuShiZhi() {
  SetLeiXin(DanJuLeiXinOf(QxPos::SangPinCaiZhuangDan));
  fDjBhEdt = EdtDjbh;
}

// Keeps a saved height only if both groups get at least 50 pixels. In a panel of 400 a saved 143
// stays, while 380 or 30 gives 200; a panel under 100 is halved whatever was saved.
int TFrmSangPinCaiZhuangDanXinXi::Grp2HeightFor(int saved, int panelHeight) {
  if (saved >= 50 && saved <= panelHeight - 50) return saved;
  return panelHeight / 2;
}

void TFrmSangPinCaiZhuangDanXinXi::ApplyGrp2Height() {
  const int panel = spl1->height();
  const int h = Grp2HeightFor(IniReadInteger(u"Grp2Height"_s, sName, fIniFile, 143), panel);
  // The lower group gets what remains after the handle, and never a negative size.
  spl1->setSizes({h, qMax(0, panel - h - spl1->handleWidth())});
}

bool TFrmSangPinCaiZhuangDanXinXi::ChuShiUi() {
  TFrmDanJuXinXiBase::ChuShiUi();
  SpGrid1->ReadRowCount(u"StrGrd1RowCount"_s);
  SpGrid2->ReadRowCount(u"StrGrd2RowCount"_s);
  // Resets the object in place, so the pointer SpGrid2 was given in the constructor stays valid.
  // Defaults come first and the stored file over them, and both must be done before FillColumns.
  Cbzd2 = TCols_zv();
  FillScreenDefaultLayout(Cbzd2, DefColsSangPinCaiZhuangDanCb);
  Cbzd2.SetFromFile(Cbzd2File());
  SpGrid1->FillColumns();
  SpGrid2->FillColumns();
  // The panel has its height only once the window is laid out.
  QTimer::singleShot(0, this, &TFrmSangPinCaiZhuangDanXinXi::ApplyGrp2Height);
  DtpYeWuRiQi->setDate(Clock().Now().date());
  EdtBeiZu->setFocus();
  // A new document starts with the logged-in user as handler; FillCtrls replaces name and ID
  // together for a stored one.
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  return true;
}

bool TFrmSangPinCaiZhuangDanXinXi::FillCtrls() {
  DataPacket zb, cb;
  if (!ReadDanJu(zb, &cb)) return false;
  EdtDjbh->setText(dmutil::Text(zb, 0, u"djbh"_s));
  const QVariant d = zb.rows[0].value(zb.FieldIndex(u"ywrq"_s));
  // A document without a date leaves the picker as it was.
  if (d.isValid()) DtpYeWuRiQi->setDate(d.toDate());
  EdtJinSouRen->setText(dmutil::Text(zb, 0, u"jsr"_s));
  EdtJinSouRenID->setText(dmutil::Text(zb, 0, u"jsrID"_s));
  EdtBeiZu->setText(dmutil::Text(zb, 0, u"bz"_s));
  // The last argument selects the lines by lx: "2" fills the outgoing grid, "1" the incoming one.
  FillGridRows(StrGrd1, Cbzd, cb, u"2"_s);
  FillGridRows(StrGrd2, Cbzd2, cb, u"1"_s);
  return true;
}

bool TFrmSangPinCaiZhuangDanXinXi::BeforeSaveCheck() {
  TrimAllText(this);
  for (TSangPinGrid* g : {SpGrid1, SpGrid2}) {
    // An open cell editor may still hold typed text, so it is committed before the row rule and
    // the trimming look at the cells.
    g->CommitEditor();
    g->ApplyRowRuleToAll();
    g->Grid->TrimContent();
  }
  if (!SpSsTs->IsFocused()) SpSsTs->hide();
  EdtDjbh->setText(RemoveBlanks(EdtDjbh->text()));
  if (EdtDjbh->text().isEmpty()) {
    ShowInfo(u"单据编号不能为空！"_s);
    return false;
  }
  if (!CheckJinSouRen(EdtJinSouRen, EdtJinSouRenID)) return false;
  // The checks stop at the first failure, so the incoming goods are looked at only once the
  // outgoing ones are in order.
  if (!JianCaSangPin(StrGrd1, SpIds1)) return false;
  return JianCaSangPin(StrGrd2, SpIds2);
}

// Only builds the statements, in the order they have to run: header first, then the lines. An
// insert carries a placeholder for the document number, an update the number from the edit box.
bool TFrmSangPinCaiZhuangDanXinXi::SetSaveSql(QStringList& Sqls, QString& ErrStr) {
  Sqls.clear();
  const QString jsrid = QuotedStr(EdtJinSouRenID->text());
  const QString date = TiaoJian::SqlDate(DtpYeWuRiQi->date());
  const QString lry = QuotedStr(CurrentUser.ID);
  const QString bz = QuotedStr(EdtBeiZu->text());
  QString key;
  if (IsAddMode()) {
    key = LshSql(true, {});
    Sqls << u"insert into "_s + zTbName + u"(LSH,DJBH,JSRID,YWRQ,LRSJ,LRYID,BZ,YX) values ("_s + key + u',' +
                kDjbhPlaceholder + u',' + jsrid + u',' + date + u',' + NowSqlText() + u',' + lry + u',' + bz + u",1)"_s;
  } else if (DanJuXianShiFangShi == XsMode::Modify) {
    key = LshSql(false, fLSH);
    Sqls << u"update "_s + zTbName + u" set  djbh = "_s + QuotedStr(EdtDjbh->text()) + u", jsrid = "_s + jsrid +
                u", ywrq = "_s + date + u", lrsj = "_s + NowSqlText() + u", lryid = "_s + lry + u", bz = "_s + bz +
                u" where lsh = "_s + QuotedStr(fLSH);
    // Lines are not matched up with the stored ones: all are deleted and written again from both
    // grids, so this has to stand before the inserts.
    Sqls << u"delete from "_s + cTbName + u" where lsh = "_s + QuotedStr(fLSH);
  } else {
    ErrStr = u"传入参数错误，无法获得sql！"_s;
    return false;
  }
  const QString head = u"insert into "_s + cTbName + u"(lsh, xh, spid, lx, sl, bz) values ("_s;
  // The ", 2" and ", 1" land in the lx column, which follows spid in the column list.
  if (!GridRowSqls(StrGrd1, u"数量"_s, SpIds1, head, key, u", 2"_s, Sqls, ErrStr) ||
      !GridRowSqls(StrGrd2, u"数量"_s, SpIds2, head, key, u", 1"_s, Sqls, ErrStr)) {
    // Drops the header and delete statements too, so a failing row never leaves a partial list
    // with the caller.
    Sqls.clear();
    return false;
  }
  return true;
}

QStringList TFrmSangPinCaiZhuangDanXinXi::SetCmdSql() {
  // In add mode the key is not known yet, so the placeholder takes its place in the query.
  const QString key = IsAddMode() ? kLshPlaceholder : fLSH;
  return {Zbzd.GetSql() + u" from "_s + zStName + u" where lsh = "_s + QuotedStr(key)};
}

void TFrmSangPinCaiZhuangDanXinXi::SetSelfReadOnly() {
  TFrmDanJuXinXiBase::SetSelfReadOnly();
  SpGrid1->SetViewMode();
  SpGrid2->SetViewMode();
  btnJinSouRen->setEnabled(false);
}

void TFrmSangPinCaiZhuangDanXinXi::DelSelfText() {
  TFrmDanJuXinXiBase::DelSelfText();
  SpGrid1->ClearContent();
  SpGrid2->ClearContent();
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
}

void TFrmSangPinCaiZhuangDanXinXi::FormClose() {
  // Edits and column changes are taken from the grids before the base class closes the form and
  // before Cbzd2 is written.
  for (TSangPinGrid* g : {SpGrid1, SpGrid2}) {
    g->CommitEditor();
    g->ReadBackLayout();
  }
  TFrmDanJuXinXiBase::FormClose();
  // Without a section name there is nowhere to keep the settings, so row counts, layout and split
  // height are all skipped.
  if (sName.isEmpty()) return;
  SpGrid1->WriteRowCount(u"StrGrd1RowCount"_s);
  SpGrid2->WriteRowCount(u"StrGrd2RowCount"_s);
  if (!fConfigPath.isEmpty()) Cbzd2.SaveToFile(Cbzd2File());
  // Read back by ApplyGrp2Height, which checks it against the panel height of that time.
  IniWriteInteger(u"Grp2Height"_s, sName, grp2->height(), fIniFile);
}
