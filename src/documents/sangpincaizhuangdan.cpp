/*
 * Edits a document that takes some goods out of stock and puts others in, with one grid for each
 * side. Both sides live in the same detail table and are told apart by lx: 2 for goods going out,
 * 1 for goods coming in. ChuShiZhi names the tables, rights and settings for the base class,
 * ChuShiUi prepares the grids, and FillCtrls loads a stored document. On saving, BeforeSaveCheck
 * has to pass before SetSaveSql builds the statements, because both work with the same goods ids.
 */
#include "documents/sangpincaizhuangdan.h"

#include "data/dmutil.h"
#include "data/quanxian.h"
#include "documents/cangkudanju.h"
#include "documents/sangpingrid.h"
#include "foundation/core/clock.h"
#include "foundation/core/globals.h"
#include "foundation/core/inifile.h"
#include "foundation/core/operatorui.h"
#include "foundation/ui/frashishitishi.h"
#include "foundation/ui/mystringgrid2.h"
#include "foundation/ui/windowtext.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Fills one group box with a grid and its column of buttons. The grid is the return value and its
// helper comes back through the reference. The helper is given the address of the column set, so
// that object must live as long as the form.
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
  buttons->addWidget(helper->BtnSet);
  buttons->addWidget(helper->BtnJia);
  buttons->addWidget(helper->BtnJian);
  buttons->addStretch();
  return g;
}

}  // namespace

TFrmSangPinCaiZhuangDanXinXi::TFrmSangPinCaiZhuangDanXinXi(QWidget* parent) : TFrmDanJuXinXiBase(parent) {
  setWindowTitle(u"商品拆装单据信息"_qs);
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
  head->addWidget(new QLabel(u"备        注"_qs, pnl3), 1, 0);
  head->addWidget(EdtBeiZu, 1, 1, 1, 5);
  head->setColumnStretch(1, 1);
  head->setColumnStretch(3, 1);
  head->setColumnStretch(5, 1);

  pnlGrids = new QWidget(pnl3);
  pnlGrids->setObjectName(u"pnlGrids"_qs);
  auto* gl = new QVBoxLayout(pnlGrids);
  gl->setContentsMargins(0, 0, 0, 0);
  spl1 = new QSplitter(Qt::Vertical, pnlGrids);
  spl1->setObjectName(u"spl1"_qs);
  spl1->setChildrenCollapsible(false);
  gl->addWidget(spl1);
  grp2 = new QGroupBox(u"出库商品"_qs, spl1);
  grp2->setObjectName(u"grp2"_qs);
  grp3 = new QGroupBox(u"入库商品"_qs, spl1);
  grp3->setObjectName(u"grp3"_qs);
  // The order decides the layout: outgoing goods on top, incoming below. ApplyGrp2Height relies on
  // it when it sets the sizes.
  spl1->addWidget(grp2);
  spl1->addWidget(grp3);
  StrGrd1 = GoodsGroup(grp2, u"StrGrd1"_qs, this, &Cbzd, SpGrid1);
  StrGrd2 = GoodsGroup(grp3, u"StrGrd2"_qs, this, &Cbzd2, SpGrid2);
  SpGrid1->Pm->setObjectName(u"pm1"_qs);
  SpGrid2->Pm->setObjectName(u"pm2"_qs);
  body->addWidget(pnlGrids, 1);
  for (TSangPinGrid* g : {SpGrid1, SpGrid2}) {
    // Remembers which grid was used last: 1 for the outgoing goods, 2 for the incoming.
    connect(g, &TSangPinGrid::Activated, this,
            [this](TSangPinGrid* which) { CurrentStrGrd = which == SpGrid2 ? 2 : 1; });
  }
}

void TFrmSangPinCaiZhuangDanXinXi::ChuShiZhi() {
  // Used as the settings section for row counts and the splitter position, so it must be set
  // before ChuShiUi. FormClose stores nothing of its own while it is empty.
  sName = u"SpCzdXxSname"_qs;
  fDjBhEdt = EdtDjbh;
  ZbzdSetPro = DefColsSangPinCaiZhuangDanZb;
  CbzdSetPro = DefColsSangPinCaiZhuangDanCb;
  zTbName = u"spczdzb"_qs;
  zStName = u"spczdzbst"_qs;
  cTbName = u"spczdcb"_qs;
  cStName = u"spczdcbst"_qs;
  DjTjQx = QxPos::Document(QxPos::SangPinCaiZhuangDan, QxPos::Add);
  DjXgQx = QxPos::Document(QxPos::SangPinCaiZhuangDan, QxPos::Modify);
  DjShQx = QxPos::Document(QxPos::SangPinCaiZhuangDan, QxPos::Audit);
  DjDyQx = QxPos::Document(QxPos::SangPinCaiZhuangDan, QxPos::Print);
  DanJuDaYinClass = u"TFrmSangPinCaiZhuangDanDaYin"_qs;
  DanJuMuBanName = u"SpCzdMb"_qs;
  SpSsTsSname = u"SpCzdSpSsts"_qs;
}

// Accepts a stored height only if both groups keep at least 50 pixels, and otherwise splits the
// panel in half. In a panel of 400, 143 is kept while 380 becomes 200. A panel lower than 100 is
// always halved.
int TFrmSangPinCaiZhuangDanXinXi::Grp2HeightFor(int saved, int panelHeight) {
  if (saved >= 50 && saved <= panelHeight - 50) return saved;
  return panelHeight / 2;
}

void TFrmSangPinCaiZhuangDanXinXi::ApplyGrp2Height() {
  const int panel = spl1->height();
  const int h = Grp2HeightFor(IniReadInteger(u"Grp2Height"_qs, sName, fIniFile, 143), panel);
  // The lower group gets what is left after the handle: with a panel of 400 and a handle of 5, a
  // height of 143 leaves 252. The lower bound keeps a very small panel from giving a negative
  // size.
  spl1->setSizes({h, qMax(0, panel - h - spl1->handleWidth())});
}

bool TFrmSangPinCaiZhuangDanXinXi::ChuShiUi() {
  TFrmDanJuXinXiBase::ChuShiUi();
  SpGrid1->ReadRowCount(u"StrGrd1RowCount"_qs);
  SpGrid2->ReadRowCount(u"StrGrd2RowCount"_qs);
  // The set is reset in place, because SpGrid2 holds its address. Defaults come first and the
  // user's file is laid over them; FillColumns has to follow, or the grid would not show the
  // result.
  Cbzd2 = TCols_zv();
  DefColsSangPinCaiZhuangDanCb(Cbzd2);
  Cbzd2.SetFromFile(Cbzd2File());
  SpGrid1->FillColumns();
  SpGrid2->FillColumns();
  // The panel has its height only once the window is laid out.
  QTimer::singleShot(0, this, &TFrmSangPinCaiZhuangDanXinXi::ApplyGrp2Height);
  DtpYeWuRiQi->setDate(Clock().Now().date());
  EdtBeiZu->setFocus();
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  return true;
}

bool TFrmSangPinCaiZhuangDanXinXi::FillCtrls() {
  DataPacket zb, cb;
  if (!ReadDanJu(zb, &cb)) return false;
  EdtDjbh->setText(dmutil::Text(zb, 0, u"djbh"_qs));
  const QVariant d = zb.rows[0].value(zb.FieldIndex(u"ywrq"_qs));
  // A document without a date leaves the picker as it was.
  if (d.isValid()) DtpYeWuRiQi->setDate(d.toDate());
  EdtJinSouRen->setText(dmutil::Text(zb, 0, u"jsr"_qs));
  EdtJinSouRenID->setText(dmutil::Text(zb, 0, u"jsrID"_qs));
  EdtBeiZu->setText(dmutil::Text(zb, 0, u"bz"_qs));
  // Both grids are filled from the one detail packet; the last argument picks the rows by type,
  // with the same numbers that SetSaveSql writes.
  FillGridRows(StrGrd1, Cbzd, cb, u"2"_qs);
  FillGridRows(StrGrd2, Cbzd2, cb, u"1"_qs);
  return true;
}

// Cleans up the input first and then checks it, stopping at the first problem. Committing the
// editors comes before everything else done to the grids, so a cell still being edited is checked
// and saved with its new value.
bool TFrmSangPinCaiZhuangDanXinXi::BeforeSaveCheck() {
  TrimAllText(this);
  for (TSangPinGrid* g : {SpGrid1, SpGrid2}) {
    g->CommitEditor();
    g->ApplyRowRuleToAll();
    g->Grid->TrimContent();
  }
  if (!SpSsTs->IsFocused()) SpSsTs->hide();
  EdtDjbh->setText(RemoveBlanks(EdtDjbh->text()));
  if (EdtDjbh->text().isEmpty()) {
    ShowInfo(u"单据编号不能为空！"_qs);
    return false;
  }
  if (EdtJinSouRen->text().isEmpty()) {
    ShowInfo(u"经手人不能为空！"_qs);
    return false;
  }
  if (!JianCaJinSouRen(EdtJinSouRen, EdtJinSouRenID)) return false;
  // SpIds1 and SpIds2 are used again by SetSaveSql for the detail rows, so they must match the
  // grids as they are at saving time.
  if (!JianCaSangPin(StrGrd1, SpIds1)) return false;
  return JianCaSangPin(StrGrd2, SpIds2);
}

bool TFrmSangPinCaiZhuangDanXinXi::SetSaveSql(QStringList& Sqls, QString& ErrStr) {
  Sqls.clear();
  const QString jsrid = QuotedStr(EdtJinSouRenID->text());
  const QString date = DateSqlText(DtpYeWuRiQi->date());
  const QString lry = QuotedStr(CurrentUser.ID);
  const QString bz = QuotedStr(EdtBeiZu->text());
  QString key;
  if (IsAddMode()) {
    // A new document has no lsh yet, so this marker stands in its place. The master row, the
    // detail rows and SetCmdSql must all spell it the same way. DJBH gets a marker too, so the
    // number shown in EdtDjbh is not what goes into the insert.
    key = u"||L|S|H||"_qs;
    Sqls << u"insert into "_qs + zTbName + u"(LSH,DJBH,JSRID,YWRQ,LRSJ,LRYID,BZ,YX) values ("_qs + QuotedStr(key) +
                u',' + QuotedStr(u"||D|J|B|H||"_qs) + u',' + jsrid + u',' + date + u",current_timestamp,"_qs + lry +
                u',' + bz + u",1)"_qs;
  } else if (DanJuXianShiFangShi == XsMode::Modify) {
    key = fLSH;
    Sqls << u"update "_qs + zTbName + u" set  djbh = "_qs + QuotedStr(EdtDjbh->text()) + u", jsrid = "_qs + jsrid +
                u", ywrq = "_qs + date + u", lrsj = current_timestamp"_qs + u", lryid = "_qs + lry + u", bz = "_qs +
                bz + u" where lsh = "_qs + QuotedStr(fLSH);
    // The old detail rows are removed and all current ones inserted again, which covers added,
    // changed and deleted lines alike. The delete has to stay ahead of the inserts, or it would
    // take the new rows with it.
    Sqls << u"delete from "_qs + cTbName + u" where lsh = "_qs + QuotedStr(fLSH);
  } else {
    ErrStr = u"传入参数错误，无法获得sql！"_qs;
    return false;
  }
  // The column order is tied to GridRowSqls and to the type text passed below: lx comes right
  // after spid and before the quantity.
  const QString head = u"insert into "_qs + cTbName + u"(lsh, xh, spid, lx, sl, bz) values ("_qs;
  if (!GridRowSqls(StrGrd1, u"数量"_qs, SpIds1, head, key, u", 2"_qs, Sqls, ErrStr) ||
      !GridRowSqls(StrGrd2, u"数量"_qs, SpIds2, head, key, u", 1"_qs, Sqls, ErrStr)) {
    // An error in either grid empties the list, so no caller can run a master statement without
    // its details.
    Sqls.clear();
    return false;
  }
  return true;
}

// Selects the master row through the view, so joined columns come along. For a new document the
// key is the same marker as in SetSaveSql.
QStringList TFrmSangPinCaiZhuangDanXinXi::SetCmdSql() {
  const QString key = IsAddMode() ? u"||L|S|H||"_qs : fLSH;
  return {Zbzd.GetSql() + u" from "_qs + zStName + u" where lsh = "_qs + QuotedStr(key)};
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
  // After clearing, the current user is the handler again, as in a freshly opened window.
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
}

void TFrmSangPinCaiZhuangDanXinXi::FormClose() {
  for (TSangPinGrid* g : {SpGrid1, SpGrid2}) {
    g->CommitEditor();
    // Takes over the columns as the user left them. This has to come before the base class closes
    // and before Cbzd2 is saved below, or the old layout would be stored.
    g->ReadBackLayout();
  }
  TFrmDanJuXinXiBase::FormClose();
  if (sName.isEmpty()) return;
  SpGrid1->WriteRowCount(u"StrGrd1RowCount"_qs);
  SpGrid2->WriteRowCount(u"StrGrd2RowCount"_qs);
  if (!fConfigPath.isEmpty()) Cbzd2.SaveToFile(Cbzd2File());
  // Stored without a check; Grp2HeightFor judges the value against the panel's height the next
  // time the window opens.
  IniWriteInteger(u"Grp2Height"_qs, sName, grp2->height(), fIniFile);
}
