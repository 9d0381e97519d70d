/*
 * Builds and runs the entry windows of the warehouse documents that have no trading partner. The
 * base class owns the widgets and the load, check and save steps, while each window's ChuShiZhi
 * supplies the table row, the texts and the column names, so it has to run before any SQL is
 * built. Loading goes from ReadDanJu to the header edits and then through FillGridRows. Saving
 * goes from BeforeSaveCheck, where JianCaSangPin works on SpIds, to SetSaveSql, which pairs those
 * ids with the grid rows by position.
 */
#include "windows/documents/cangkudanju.h"

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/mystringgrid2.h"
#include "widgets/foundation/windowtext.h"
#include "windows/documents/entryparts.h"
#include "windows/documents/sangpingrid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Qt's default tab order follows the order in which widgets are created, so moving a creation line
// changes how the focus walks through the header. EdtShuoMin stays null without `withShuoMin`, and
// a caller that asks for it must place both it and EdtBeiZu in the layout.
TCangKuHeader BuildCangKuHeader(TFrmDanJuXinXiBase* form, QWidget* parent, QGridLayout* layout, bool withShuoMin) {
  TCangKuHeader h;
  h.EdtDjbh = NamedEdit(parent, u"EdtDjbh"_s, 21);
  h.DtpYeWuRiQi = new QDateEdit(QDate::currentDate(), parent);
  h.DtpYeWuRiQi->setObjectName(u"DtpYeWuRiQi"_s);
  h.DtpYeWuRiQi->setCalendarPopup(true);
  h.DtpYeWuRiQi->setDisplayFormat(u"yyyy-MM-dd"_s);
  h.EdtJinSouRen = NamedEdit(parent, u"EdtJinSouRen"_s, 20);
  SetTag(h.EdtJinSouRen, kTagOwnEnter);
  h.btnJinSouRen = new QToolButton(parent);
  h.btnJinSouRen->setObjectName(u"btnJinSouRen"_s);
  h.btnJinSouRen->setText(u">>"_s);
  // The visible edit shows the handler's name and this hidden one carries the id. The save writes
  // the id, so whatever changes one has to change the other.
  h.EdtJinSouRenID = NamedEdit(parent, u"EdtJinSouRenID"_s);
  h.EdtJinSouRenID->hide();
  if (withShuoMin) h.EdtShuoMin = NamedEdit(parent, u"EdtShuoMin"_s, 100);
  h.EdtBeiZu = NamedEdit(parent, u"EdtBeiZu"_s, 100);
  layout->addWidget(new QLabel(u"单据编号"_s, parent), 0, 0);
  layout->addWidget(h.EdtDjbh, 0, 1);
  layout->addWidget(new QLabel(u"业务日期"_s, parent), 0, 2);
  layout->addWidget(h.DtpYeWuRiQi, 0, 3);
  layout->addWidget(new QLabel(u"经手人"_s, parent), 0, 4);
  auto* jsr = new QHBoxLayout;
  jsr->setSpacing(0);
  jsr->addWidget(h.EdtJinSouRen, 1);
  jsr->addWidget(h.btnJinSouRen);
  layout->addLayout(jsr, 0, 5);
  // The lambdas below run long after this function has returned, so they capture a copy of the
  // pointers; a reference to `h` would dangle.
  const TCangKuHeader copy = h;
  // A pick moves on to the control after the handler.
  QLineEdit* next = h.EdtShuoMin ? h.EdtShuoMin : h.EdtBeiZu;
  QObject::connect(h.btnJinSouRen, &QToolButton::clicked, form, [form, copy, next] {
    if (form->PickJinSouRen(copy.EdtJinSouRen, copy.EdtJinSouRenID)) next->setFocus();
  });
  new TEnterKeyFilter(h.EdtJinSouRen, [form, copy, next] {
    if (form->IsViewMode()) return false;
    // An empty name opens the pick, and the focus moves on only when something was picked. A typed
    // name is left as it is and is examined by CheckJinSouRen when saving.
    if (copy.EdtJinSouRen->text().trimmed().isEmpty()) {
      if (form->PickJinSouRen(copy.EdtJinSouRen, copy.EdtJinSouRenID)) next->setFocus();
    } else {
      form->FocusNext();
    }
    return true;
  });
  return h;
}

// Grid row 0 holds the captions, so the k-th accepted record (from 0) lands in row k + 1. A column
// finds its value in two steps: caption to column info, then that column's DbZdm to a packet
// field. A column that fails either step keeps its cells.
void FillGridRows(TMyStringGrid2* grid, const TCols_zv& cols, const DataPacket& cb, const QString& lxFilter) {
  QList<int> rows;
  const int lx = cb.FieldIndex(u"lx"_s);
  // With a filter set, a packet that has no lx field yields no rows at all.
  for (int r = 0; r < cb.RowCount(); ++r)
    if (lxFilter.isEmpty() || (lx >= 0 && cb.rows[r].value(lx).toString() == lxFilter)) rows << r;
  // The grid grows and never shrinks: 3 records need 4 rows, but a grid of 10 stays at 10 and its
  // rows 4 to 9 are not touched.
  if (grid->RowCount() < rows.size() + 1) grid->SetRowCount(rows.size() + 1);
  for (int k = 0; k < rows.size(); ++k) {
    for (int col = 1; col < grid->ColCount(); ++col) {
      const int i = cols.IndexOfCxXsm(grid->Cells(col, 0));
      if (i < 0) continue;
      const TColInfo_zv& c = cols.ColInfos[i];
      const int f = cb.FieldIndex(c.DbZdm);
      if (f < 0) continue;
      const QVariant v = cb.rows[rows[k]].value(f);
      QString text;
      if (c.Sjlx == sjlxXs && v.isValid()) {
        // canConvert is also true for types that merely have a conversion to Decimal, hence the
        // exact type test. Other values are parsed from their text, and text that is no number
        // becomes a default Decimal. A negative XSWS means four decimals.
        const Decimal d = v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>()
                              ? v.value<Decimal>()
                              : Decimal::ParseOr(v.toString(), Decimal());
        text = FormatDecimal(c.XSWS < 0 ? 4 : c.XSWS, d);
      } else {
        text = v.toString();
      }
      grid->SetCells(col, k + 1, text);
    }
  }
}

// `ids` has one entry per row with goods, not per grid row. With goods in rows 1 and 3 and row 2
// empty, row 3 gets xh 2 and ids[1]. On failure `sqls` may already hold the earlier rows, so the
// caller has to discard them.
bool GridRowSqls(TMyStringGrid2* grid, const QString& slCaption, const TStrArr_zv& ids, const QString& head,
                 const QString& key, const QString& extra, QStringList& sqls, QString& ErrStr) {
  int xh = 0;
  for (int row = 1; row < grid->RowCount(); ++row) {
    if (grid->GetCellValue(u"商品名称"_s, row).isEmpty()) continue;
    ++xh;
    // Stops before ids[xh - 1] would be read past the end, which happens when the grid has more
    // goods rows than ids.
    if (xh > ids.size()) {
      ErrStr = u"设置sql语句失败！"_s + u"第"_s + QString::number(row) + u"行商品没有对应的商品资料"_s;
      return false;
    }
    // Quantities go in only as parsed and re-formatted numbers.
    const std::optional<Decimal> sl = CellNumber(grid->GetCellValue(slCaption, row));
    if (!sl) {
      ErrStr = u"设置sql语句失败！"_s + u"第"_s + QString::number(row) + u"行"_s + slCaption + u"不是有效的数字"_s;
      return false;
    }
    // The order of the values must match the column list in `head`: key, xh, goods id, `extra`,
    // quantity, remark. `key` goes in unquoted because it is already an SQL expression, and
    // `extra` brings its own leading comma.
    sqls << head + key + u',' + QString::number(xh) + u',' + QuotedStr(ids[xh - 1]) + extra + u',' + SqlNumber(*sl) +
                u',' + QuotedStr(grid->GetCellValue(u"备注"_s, row)) + u')';
  }
  return true;
}

// ---- warehouse base ----

TFrmCangKuDanJuXinXiBase::TFrmCangKuDanJuXinXiBase(QWidget* parent) : TFrmDanJuXinXiBase(parent) {
  setWindowTitle(u"仓库单据信息基础窗口"_s);
  lbl5 = new QLabel(pnl1);
  lbl5->setObjectName(u"lbl5"_s);
  lbl5->setStyleSheet(u"color: blue"_s);
  pnl1->layout()->addWidget(lbl5);

  auto* body = new QVBoxLayout(pnl3);
  auto* head = new QGridLayout;
  body->addLayout(head);
  // The header builder leaves the description and the remark out of the layout when asked for
  // both; they are placed in the second row below.
  const TCangKuHeader h = BuildCangKuHeader(this, pnl3, head, true);
  EdtDjbh = h.EdtDjbh;
  DtpYeWuRiQi = h.DtpYeWuRiQi;
  EdtJinSouRen = h.EdtJinSouRen;
  btnJinSouRen = h.btnJinSouRen;
  EdtJinSouRenID = h.EdtJinSouRenID;
  EdtShuoMin = h.EdtShuoMin;
  EdtBeiZu = h.EdtBeiZu;
  lblShuoMin = new QLabel(pnl3);
  lblShuoMin->setObjectName(u"lblShuoMin"_s);
  head->addWidget(lblShuoMin, 1, 0);
  head->addWidget(EdtShuoMin, 1, 1, 1, 3);
  head->addWidget(new QLabel(u"备        注"_s, pnl3), 1, 4);
  head->addWidget(EdtBeiZu, 1, 5);
  head->setColumnStretch(1, 1);
  head->setColumnStretch(3, 1);
  head->setColumnStretch(5, 1);

  auto* gridRow = new QHBoxLayout;
  body->addLayout(gridRow, 1);
  StrGrd1 = new TMyStringGrid2(pnl3);
  StrGrd1->setObjectName(u"StrGrd1"_s);
  gridRow->addWidget(StrGrd1, 1);
  auto* buttons = new QVBoxLayout;
  gridRow->addLayout(buttons);
  // The helper gets the address of Cbzd, the same column set by which FillGridRows finds the
  // grid's columns.
  SpGrid1 = new TSangPinGrid(this, StrGrd1, &Cbzd, pnl3);
  buttons->addWidget(SpGrid1->btn10);
  buttons->addWidget(SpGrid1->btn9);
  buttons->addWidget(SpGrid1->btn8);
  buttons->addStretch();
}

// Each ChuShiZhi calls this first and then assigns the column names itself, as they are not part
// of the table row. fDjBhEdt tells the base which edit holds the document number.
void TFrmCangKuDanJuXinXiBase::SetDanJu(const TDanJuLeiXin& row, const QString& hint, const QString& shuoMinLabel) {
  SetLeiXin(row);
  lbl5->setText(hint);
  lblShuoMin->setText(shuoMinLabel);
  fDjBhEdt = EdtDjbh;
}

bool TFrmCangKuDanJuXinXiBase::ChuShiUi() {
  TFrmDanJuXinXiBase::ChuShiUi();
  // The quantity caption is handed over before the columns are filled. The date and handler set
  // below are defaults for a new document; FillCtrls replaces them when an existing one is opened.
  SpGrid1->SlCaption = SlCaption();
  SpGrid1->ReadRowCount(u"StrGrd1RowCount"_s);
  SpGrid1->FillColumns();
  DtpYeWuRiQi->setDate(Clock().Now().date());
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  return true;
}

bool TFrmCangKuDanJuXinXiBase::FillCtrls() {
  DataPacket zb, cb;
  if (!ReadDanJu(zb, &cb)) return false;
  EdtDjbh->setText(dmutil::Text(zb, 0, u"djbh"_s));
  EdtShuoMin->setText(dmutil::Text(zb, 0, ShuoMinZd));
  // A document without a business date keeps the date already in the control.
  const QVariant d = zb.rows[0].value(zb.FieldIndex(u"ywrq"_s));
  if (d.isValid()) DtpYeWuRiQi->setDate(d.toDate());
  EdtJinSouRen->setText(dmutil::Text(zb, 0, u"jsr"_s));
  EdtJinSouRenID->setText(dmutil::Text(zb, 0, u"jsrID"_s));
  EdtBeiZu->setText(dmutil::Text(zb, 0, u"bz"_s));
  FillGridRows(StrGrd1, Cbzd, cb);
  return true;
}

// The open cell editor is committed before the row rule and the trimming, so that the value still
// being typed takes part in both. Blanks are removed from the number before the empty test, so a
// number made of blanks is refused. The goods check comes last and works on the SpIds that
// SetSaveSql uses.
bool TFrmCangKuDanJuXinXiBase::BeforeSaveCheck() {
  TrimAllText(this);
  SpGrid1->CommitEditor();
  SpGrid1->ApplyRowRuleToAll();
  if (!SpSsTs->IsFocused()) SpSsTs->hide();
  EdtDjbh->setText(RemoveBlanks(EdtDjbh->text()));
  StrGrd1->TrimContent();
  if (EdtDjbh->text().isEmpty()) {
    ShowInfo(u"单据编号不能为空！"_s);
    return false;
  }
  if (!CheckJinSouRen(EdtJinSouRen, EdtJinSouRenID)) return false;
  return JianCaSangPin(StrGrd1, SpIds);
}

// Adding gives one master insert plus the detail inserts. Modifying gives a master update, a
// delete of all detail rows and fresh inserts, so removed or reordered rows need no tracking and
// xh starts from 1 again.
bool TFrmCangKuDanJuXinXiBase::SetSaveSql(QStringList& Sqls, QString& ErrStr) {
  Sqls.clear();
  const QString jsrid = QuotedStr(EdtJinSouRenID->text());
  const QString sm = QuotedStr(EdtShuoMin->text());
  const QString date = TiaoJian::SqlDate(DtpYeWuRiQi->date());
  const QString lry = QuotedStr(CurrentUser.ID);
  const QString bz = QuotedStr(EdtBeiZu->text());
  QString key;
  if (IsAddMode()) {
    key = LshSql(true, {});
    // The column list and `pair` must switch together. With ShuoMinFirst and "rksm" the columns
    // run LSH, DJBH, rksm, JSRID and the values follow as description, handler id. The document
    // number goes in as a placeholder here, while the modify branch writes the edit's text.
    const QString cols = ShuoMinFirst ? u"(LSH,DJBH,"_s + ShuoMinZd + u",JSRID,YWRQ,LRSJ,LRYID,BZ,YX) values ("_s
                                      : u"(LSH,DJBH,JSRID,"_s + ShuoMinZd + u",YWRQ,LRSJ,LRYID,BZ,YX) values ("_s;
    const QString pair = ShuoMinFirst ? sm + u',' + jsrid : jsrid + u',' + sm;
    Sqls << u"insert into "_s + zTbName + cols + key + u',' + kDjbhPlaceholder + u',' + pair + u',' + date + u',' +
                NowSqlText() + u',' + lry + u',' + bz + u",1)"_s;
  } else if (DanJuXianShiFangShi == XsMode::Modify) {
    key = LshSql(false, fLSH);
    const QString smSet = u", "_s + ShuoMinZd + u" = "_s + sm;
    QString set = u"  djbh = "_s + QuotedStr(EdtDjbh->text());
    set += ShuoMinFirst ? smSet + u", jsrid = "_s + jsrid : u", jsrid = "_s + jsrid + smSet;
    Sqls << u"update "_s + zTbName + u" set"_s + set + u", ywrq = "_s + date + u", lrsj = "_s + NowSqlText() +
                u", lryid = "_s + lry + u", bz = "_s + bz + u" where lsh = "_s + QuotedStr(fLSH);
    // Has to stand before the inserts; after them it would delete the new rows as well.
    Sqls << u"delete from "_s + cTbName + u" where lsh = "_s + QuotedStr(fLSH);
  } else {
    ErrStr = u"传入参数错误，无法获得sql！"_s;
    return false;
  }
  const QString head = u"insert into "_s + cTbName + u"(lsh, xh, spid, "_s + SlZd + u", bz) values ("_s;
  if (!GridRowSqls(StrGrd1, SlCaption(), SpIds, head, key, QString(), Sqls, ErrStr)) {
    // Drops the master statements too, so that a refused row cannot leave half a document to be
    // run.
    Sqls.clear();
    return false;
  }
  return true;
}

// While adding, the serial key is not known yet, so the placeholder takes its place in the
// condition.
QStringList TFrmCangKuDanJuXinXiBase::SetCmdSql() {
  const QString key = IsAddMode() ? kLshPlaceholder : fLSH;
  return {Zbzd.GetSql() + u" from "_s + zStName + u" where lsh = "_s + QuotedStr(key)};
}

void TFrmCangKuDanJuXinXiBase::SetSelfReadOnly() {
  TFrmDanJuXinXiBase::SetSelfReadOnly();
  SpGrid1->SetViewMode();
  btnJinSouRen->setEnabled(false);
}

void TFrmCangKuDanJuXinXiBase::DelSelfText() {
  TFrmDanJuXinXiBase::DelSelfText();
  SpGrid1->ClearContent();
  // Set after the base has cleared the window, so that the next document starts with the current
  // user as handler.
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
}

void TFrmCangKuDanJuXinXiBase::FormClose() {
  SpGrid1->CommitEditor();
  SpGrid1->ReadBackLayout();
  TFrmDanJuXinXiBase::FormClose();
  if (!sName.isEmpty()) SpGrid1->WriteRowCount(u"StrGrd1RowCount"_s);
}

// ---- the three windows ----

void TFrmSangPinCuKuDanXinXi::ChuShiZhi() {
  SetDanJu(DanJuLeiXinOf(QxPos::QiTaCuKuDan), u"本单审核后，商品库存减少"_s, u"出库说明"_s);
  ShuoMinZd = u"cksm"_s;
  ShuoMinFirst = false;
}

void TFrmSangPinRuKuDanXinXi::ChuShiZhi() {
  SetDanJu(DanJuLeiXinOf(QxPos::QiTaRuKuDan), u"本单审核后，库存增加。"_s, u"入库说明"_s);
  ShuoMinZd = u"rksm"_s;
  ShuoMinFirst = true;
}

// The quantity goes to "sysl" instead of the default "sl" and carries a sign: as the hint says, a
// positive difference raises the stock and a negative one lowers it.
void TFrmCangKuPanDianDanXinXi::ChuShiZhi() {
  SetDanJu(DanJuLeiXinOf(QxPos::CangKuPanDianDan), u"此单审核后，损溢数量为正数则库存增加，反之库存减少。"_s,
           u"盘点说明"_s);
  ShuoMinZd = u"pdsm"_s;
  SlZd = u"sysl"_s;
  ShuoMinFirst = true;
}
