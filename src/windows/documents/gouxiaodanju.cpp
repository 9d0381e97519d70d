/*
 * Builds and runs the entry window shared by sales, sales return, purchase and purchase return
 * documents; the four small classes at the end differ only in the values they hand to SetDef.
 * Picked goods, typed cells and chosen prices all end in JiSuanJinE, which recalculates a row and
 * then the document total. On saving, BeforeSaveCheck must run first, because it trims the window
 * and fills the ids in SpIdS that CollectDoc later pairs with the grid rows; BuildGouXiaoSql turns
 * the result into statements. LoadGouXiao goes the other way, from the stored rows to the
 * controls.
 */
#include "windows/documents/gouxiaodanju.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/mystringgrid2.h"
#include "widgets/foundation/windowtext.h"
#include "windows/documents/cangkudanju.h"
#include "windows/documents/cankaodanjia.h"
#include "windows/documents/entryparts.h"
#include "windows/documents/sangpingrid.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Grid cells are addressed by these captions instead of by column number, so they must match the
// captions of the detail column set exactly.
const QString kSpmc = u"商品名称"_s;
const QString kXhgg = u"型号规格"_s;
const QString kDw = u"单位"_s;
const QString kSl = u"数量"_s;
const QString kDj = u"单价"_s;
const QString kJe = u"金额"_s;

QToolButton* PickButton(QWidget* parent, const QString& name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(u">>"_s);
  return b;
}

// A field the dataset does not have yields an empty text, so callers can ask for optional columns
// without testing first.
QString CdsText(const ClientDataSet& cds, const QString& field) {
  const Field* f = cds.FindField(field);
  return f ? f->AsString() : QString();
}

// The current cell trimmed, as the amount computation begins.
void TrimCurrentCell(TMyStringGrid2* g) {
  // Row 0 holds the captions, so only cells from column 1 and row 1 onwards are trimmed; with no
  // such current cell nothing happens.
  const int c = g->Col(), r = g->Row();
  if (c >= 1 && r >= 1) g->SetCells(c, r, g->Cells(c, r).trimmed());
}

}  // namespace

// The panels pnl1, pnl2 and pnl3 come from the base class, so they exist before this body runs.
// ConnectControls has to stay last, since it uses the widgets and the grid helper made by the
// build methods. Title and note are provisional until SetDef sets the document's own.
TFrmGouXiaoDanJuXinXiBase::TFrmGouXiaoDanJuXinXiBase(QWidget* parent) : TFrmDanJuXinXiBase(parent) {
  setWindowTitle(u"购销类单据基础窗口"_s);
  lbl5 = new QLabel(pnl1);
  lbl5->setObjectName(u"lbl5"_s);
  lbl5->setStyleSheet(u"color: blue"_s);
  pnl1->layout()->addWidget(lbl5);

  auto* body = new QVBoxLayout(pnl3);
  body->addWidget(BuildHeader());
  body->addWidget(BuildPartnerBlock());
  body->addWidget(BuildCarrierBlock());
  body->addWidget(BuildRemarkBlock());
  body->addWidget(BuildGoodsPanel(), 1);
  BuildPriceChoice();
  ConnectControls();
}

// Number, date, handler, logistics switch.
QWidget* TFrmGouXiaoDanJuXinXiBase::BuildHeader() {
  pnl4 = new QWidget(pnl3);
  pnl4->setObjectName(u"pnl4"_s);
  auto* head = new QHBoxLayout(pnl4);
  head->setContentsMargins(0, 0, 0, 0);
  EdtDjbh = NamedEdit(pnl4, u"EdtDjbh"_s, 21);
  DtpYeWuRiQi = new QDateEdit(QDate::currentDate(), pnl4);
  DtpYeWuRiQi->setObjectName(u"DtpYeWuRiQi"_s);
  DtpYeWuRiQi->setCalendarPopup(true);
  DtpYeWuRiQi->setDisplayFormat(u"yyyy-MM-dd"_s);
  EdtJinSouRen = NamedEdit(pnl4, u"EdtJinSouRen"_s, 20);
  // The tag marks an edit that handles Enter itself; its handler is installed in ConnectControls.
  SetTag(EdtJinSouRen, kTagOwnEnter);
  btn5 = PickButton(pnl4, u"btn5"_s);
  // The hidden edit carries the handler's key beside the visible name. Saving stores this key, not
  // the name; the partner and carrier edits are paired in the same way.
  EdtJinSouRenID = NamedEdit(pnl4, u"EdtJinSouRenID"_s);
  EdtJinSouRenID->hide();
  ChkWuLiuXinXi = new QCheckBox(u"使用物流信息"_s, pnl4);
  ChkWuLiuXinXi->setObjectName(u"ChkWuLiuXinXi"_s);
  head->addWidget(new QLabel(u"单据编号"_s, pnl4));
  head->addWidget(EdtDjbh, 2);
  head->addWidget(new QLabel(u"业务日期"_s, pnl4));
  head->addWidget(DtpYeWuRiQi, 1);
  head->addWidget(new QLabel(u"经手人"_s, pnl4));
  head->addWidget(EdtJinSouRen, 1);
  head->addWidget(btn5);
  head->addWidget(ChkWuLiuXinXi);
  return pnl4;
}

// Partner, order number and the contact details behind "更多信息".
QWidget* TFrmGouXiaoDanJuXinXiBase::BuildPartnerBlock() {
  grp2 = new QGroupBox(pnl3);
  grp2->setObjectName(u"grp2"_s);
  auto* g2 = new QGridLayout(grp2);
  g2->setContentsMargins(6, 4, 6, 4);
  EdtWangLaiDanWei = NamedEdit(grp2, u"EdtWangLaiDanWei"_s, 50);
  SetTag(EdtWangLaiDanWei, kTagOwnEnter);
  btn6 = PickButton(grp2, u"btn6"_s);
  EdtWangLaiDanWeiID = NamedEdit(grp2, u"EdtWangLaiDanWeiID"_s);
  EdtWangLaiDanWeiID->hide();
  EdtDinDanHao = NamedEdit(grp2, u"EdtDinDanHao"_s, 50);
  ChkWangLaiDanWei = new QCheckBox(u"更多信息"_s, grp2);
  ChkWangLaiDanWei->setObjectName(u"ChkWangLaiDanWei"_s);
  EdtDuiFangLianXiRen = NamedEdit(grp2, u"EdtDuiFangLianXiRen"_s, 50);
  EdtDuiFangDianHua = NamedEdit(grp2, u"EdtDuiFangDianHua"_s, 100);
  EdtDuiFangDiZhi = NamedEdit(grp2, u"EdtDuiFangDiZhi"_s, 200);
  auto* wl = new QHBoxLayout;
  wl->setSpacing(0);
  wl->addWidget(EdtWangLaiDanWei, 1);
  wl->addWidget(btn6);
  g2->addWidget(new QLabel(u"往来单位"_s, grp2), 0, 0);
  g2->addLayout(wl, 0, 1, 1, 3);
  g2->addWidget(new QLabel(u"订单号"_s, grp2), 0, 4);
  g2->addWidget(EdtDinDanHao, 0, 5);
  g2->addWidget(ChkWangLaiDanWei, 0, 6);
  g2->addWidget(new QLabel(u"联系人"_s, grp2), 1, 0);
  g2->addWidget(EdtDuiFangLianXiRen, 1, 1);
  g2->addWidget(new QLabel(u"联系电话"_s, grp2), 1, 2);
  g2->addWidget(EdtDuiFangDianHua, 1, 3);
  g2->addWidget(new QLabel(u"联系地址"_s, grp2), 1, 4);
  g2->addWidget(EdtDuiFangDiZhi, 1, 5, 1, 2);
  for (int c : {1, 3, 5}) g2->setColumnStretch(c, 1);
  return grp2;
}

// Carrier: shown with "使用物流信息".
QWidget* TFrmGouXiaoDanJuXinXiBase::BuildCarrierBlock() {
  grp3 = new QGroupBox(pnl3);
  grp3->setObjectName(u"grp3"_s);
  auto* g3 = new QHBoxLayout(grp3);
  g3->setContentsMargins(6, 4, 6, 4);
  EdtCenYunDanWei = NamedEdit(grp3, u"EdtCenYunDanWei"_s, 50);
  SetTag(EdtCenYunDanWei, kTagOwnEnter);
  btn7 = PickButton(grp3, u"btn7"_s);
  EdtCenYunDanWeiID = NamedEdit(grp3, u"EdtCenYunDanWeiID"_s);
  EdtCenYunDanWeiID->hide();
  EdtCenYunRen = NamedEdit(grp3, u"EdtCenYunRen"_s, 50);
  EdtCenYunDianHua = NamedEdit(grp3, u"EdtCenYunDianHua"_s, 100);
  EdtYunDanHao = NamedEdit(grp3, u"EdtYunDanHao"_s, 50);
  g3->addWidget(new QLabel(u"承运单位"_s, grp3));
  g3->addWidget(EdtCenYunDanWei, 2);
  g3->addWidget(btn7);
  g3->addWidget(new QLabel(u"承运人"_s, grp3));
  g3->addWidget(EdtCenYunRen, 1);
  g3->addWidget(new QLabel(u"承运电话"_s, grp3));
  g3->addWidget(EdtCenYunDianHua, 1);
  g3->addWidget(new QLabel(u"运单号"_s, grp3));
  g3->addWidget(EdtYunDanHao, 1);
  return grp3;
}

// Remark and document amount.
QWidget* TFrmGouXiaoDanJuXinXiBase::BuildRemarkBlock() {
  grp4 = new QGroupBox(pnl3);
  grp4->setObjectName(u"grp4"_s);
  auto* g4 = new QHBoxLayout(grp4);
  g4->setContentsMargins(6, 4, 6, 4);
  EdtBeiZu = NamedEdit(grp4, u"EdtBeiZu"_s, 200);
  EdtDanJuJinE = NamedEdit(grp4, u"EdtDanJuJinE"_s);
  // The total is only ever written by code: from the grid's amounts while editing, from the stored
  // row on loading, and from the collected rows on saving.
  EdtDanJuJinE->setReadOnly(true);
  EdtDanJuJinE->setText(u"0"_s);
  g4->addWidget(new QLabel(u"备注"_s, grp4));
  g4->addWidget(EdtBeiZu, 3);
  g4->addWidget(new QLabel(u"单据金额"_s, grp4));
  g4->addWidget(EdtDanJuJinE, 1);
  return grp4;
}

// The goods grid with its column, add-row and delete-row buttons.
QWidget* TFrmGouXiaoDanJuXinXiBase::BuildGoodsPanel() {
  pnl5 = new QWidget(pnl3);
  pnl5->setObjectName(u"pnl5"_s);
  auto* g5 = new QHBoxLayout(pnl5);
  g5->setContentsMargins(0, 0, 0, 0);
  StrGrd1 = new TMyStringGrid2(pnl5);
  StrGrd1->setObjectName(u"StrGrd1"_s);
  SetTag(StrGrd1, kTagOwnEnter);
  g5->addWidget(StrGrd1, 1);
  // The helper gets the address of Cbzd, not a copy, so the window and the grid work on one and
  // the same column set.
  SpGrid1 = new TSangPinGrid(this, StrGrd1, &Cbzd, pnl5);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(SpGrid1->btn10);
  buttons->addWidget(SpGrid1->btn9);
  buttons->addWidget(SpGrid1->btn8);
  buttons->addStretch();
  g5->addLayout(buttons);
  return pnl5;
}

// Automatic price on the bottom bar.
void TFrmGouXiaoDanJuXinXiBase::BuildPriceChoice() {
  lblZiDonDanJian = new QLabel(u"自动填入单价"_s, pnl2);
  lblZiDonDanJian->setObjectName(u"lblZiDonDanJian"_s);
  CbbZiDonDanJia = new QComboBox(pnl2);
  CbbZiDonDanJia->setObjectName(u"CbbZiDonDanJia"_s);
  CbbZiDonDanJia->addItems({u"单价为0"_s, u"预设单价"_s, u"最后销售价"_s, u"当前单位最后销售价"_s});
  CbbZiDonDanJia->setCurrentIndex(1);
  // The cast relies on the bottom bar having a horizontal box layout. The positions 2 and 3 put
  // the label directly before its box.
  auto* l2 = static_cast<QHBoxLayout*>(pnl2->layout());
  l2->insertWidget(2, lblZiDonDanJian);
  l2->insertWidget(3, CbbZiDonDanJia);
}

void TFrmGouXiaoDanJuXinXiBase::ConnectControls() {
  // The grid: the price column gets the reference dialog, amounts follow every row left.
  SpGrid1->EllipsisCaptions = {kSpmc, kDj};
  SpGrid1->PickCaptions = {kSpmc};
  SpGrid1->RowRule = [this](int row) { JiSuanJinE(row); };
  // The button in the price column opens the price reference; in another column it opens the goods
  // list, unless the window is in view mode. CanKaoDanJia makes its own view mode test.
  SpGrid1->EditButtonClick = [this](int col, int row) {
    const QString caption = StrGrd1->Cells(col, 0);
    if (caption == kDj) {
      CanKaoDanJia(row);
    } else if (!IsViewMode()) {
      PickFromList(u"TFrmSangPinZiLiaoGuanLi"_s, [this, row](TFrmJiBenZiLiaoGuanLiBase* list) {
        // The chosen record's dataset is published only while the row is being filled, so that
        // AfterSangPinFilled can read the price from it. It is reset at once because the list does
        // not belong to this window.
        pickSource_ = list->Cds1;
        SpGrid1->SangPinZiDonSangPin(*list->Cds1, list->Lbzd, row);
        pickSource_ = nullptr;
      });
    }
  };
  SpGrid1->AfterFillRow = [this](int row) { AfterSangPinFilled(row); };
  // A change of columns can affect which amounts the grid holds, so the total is taken again.
  SpGrid1->AfterColumnsChanged = [this] { JiSuanZongJinE(); };
  // Moving to another cell closes the goods lookup, except when the lookup itself has the focus,
  // as it does while the user is choosing in it.
  connect(StrGrd1, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
    if (!SpSsTs->IsFocused()) SpSsTs->hide();
  });

  connect(btn5, &QToolButton::clicked, this, &TFrmGouXiaoDanJuXinXiBase::btn5Click);
  connect(btn6, &QToolButton::clicked, this, &TFrmGouXiaoDanJuXinXiBase::btn6Click);
  connect(btn7, &QToolButton::clicked, this, &TFrmGouXiaoDanJuXinXiBase::btn7Click);
  connect(ChkWangLaiDanWei, &QCheckBox::clicked, this, &TFrmGouXiaoDanJuXinXiBase::ChkWangLaiDanWeiClick);
  connect(ChkWuLiuXinXi, &QCheckBox::clicked, this, &TFrmGouXiaoDanJuXinXiBase::ChkWuLiuXinXiClick);
  // Typing in the partner or carrier edit asks the partner lookup; the frame's Tag says which edit.
  connect(EdtWangLaiDanWei, &QLineEdit::textEdited, this, [this] {
    // One lookup frame serves two edits. The tag must be set before the request is queued, because
    // GetGrpWangLaiDanWeiNeedTiShi reads it later to find the edit: 1 is the partner, 2 the
    // carrier. The signal textEdited fires for typing only, so texts set by code on loading or
    // picking do not open the lookup.
    SetTag(WldwSsTs, 1);
    WldwSsTs->SetOwnered(EdtWangLaiDanWei);
    PostWangLaiDanWeiShiShiTiShi();
  });
  connect(EdtCenYunDanWei, &QLineEdit::textEdited, this, [this] {
    SetTag(WldwSsTs, 2);
    WldwSsTs->SetOwnered(EdtCenYunDanWei);
    PostWangLaiDanWeiShiShiTiShi();
  });
  new TEnterKeyFilter(EdtWangLaiDanWei, [this] {
    WldwEnter(1);
    return true;
  });
  new TEnterKeyFilter(EdtCenYunDanWei, [this] {
    WldwEnter(2);
    return true;
  });
  new TEnterKeyFilter(EdtJinSouRen, [this] {
    if (IsViewMode()) return false;
    if (EdtJinSouRen->text().trimmed().isEmpty()) btn5Click();
    else FocusNext();
    return true;
  });
  for (QLineEdit* e : {EdtWangLaiDanWei, EdtCenYunDanWei})
    connect(e, &QLineEdit::editingFinished, this, [this] {
      // Leaving the edit hides the lookup, but not when the focus went into the frame. Enter also
      // emits editingFinished while the edit still has the focus; the last test keeps the frame
      // open in that case, so WldwEnter can still find it visible.
      if (!WldwSsTs->IsFocused() && WldwSsTs->ownered() && !WldwSsTs->ownered()->hasFocus()) WldwSsTs->hide();
    });
}

// Called by each window's ChuShiZhi with its fixed values. Setting fDjBhEdt tells the base class
// which edit receives a new document number. The price choices may be reworded for sales or
// purchases but must keep their order, because LastJiaGe decides by index: 0 is zero, 1 the preset
// price, 2 the last price, 3 the last price for this partner.
void TFrmGouXiaoDanJuXinXiBase::SetDef(const TDanJuLeiXin& row, const QString& note, int lastDjlx, bool sales) {
  SetLeiXin(row);
  lbl5->setText(note);
  Djlx = row.Djlx;
  LastDjlx = lastDjlx;
  Sales = sales;
  fDjBhEdt = EdtDjbh;
  CbbZiDonDanJia->clear();
  if (Sales) CbbZiDonDanJia->addItems({u"售价为0"_s, u"预设售价"_s, u"末次售价"_s, u"当前单位末次售价"_s});
  else CbbZiDonDanJia->addItems({u"进价为0"_s, u"预设进价"_s, u"末次进价"_s, u"当前单位末次进价"_s});
  CbbZiDonDanJia->setCurrentIndex(1);
}

// ---- set-up ----

bool TFrmGouXiaoDanJuXinXiBase::ChuShiUi() {
  TFrmDanJuXinXiBase::ChuShiUi();
  SpGrid1->ReadRowCount(u"StrGrd1RowCount"_s);
  int cbb = IniReadInteger(u"CbbZiDonDanJia"_s, sName, fIniFile, 1);
  // A stored index that does not fit the list falls back to the preset price; with four entries, a
  // stored 7 or -1 becomes 1.
  if (cbb < 0 || cbb >= CbbZiDonDanJia->count()) cbb = 1;
  CbbZiDonDanJia->setCurrentIndex(cbb);
  SpGrid1->FillColumns();
  ChkWangLaiDanWei->setChecked(IniReadBool(u"ChkWldwChecked"_s, sName, fIniFile, false));
  ChkWuLiuXinXi->setChecked(IniReadBool(u"ChkWuLiuXinxiChecked"_s, sName, fIniFile, false));
  // Setting a check box by code does not emit clicked, so both handlers are called by hand to
  // bring the blocks in line with the restored ticks.
  ChkWangLaiDanWeiClick();
  ChkWuLiuXinXiClick();
  DtpYeWuRiQi->setDate(Clock().Now().date());
  EdtWangLaiDanWei->setFocus();
  // The current operator is proposed as handler, name and key together.
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  return true;
}

// Runs after the base class's show. In view mode the automatic price has no use, and the two ticks
// are locked so that they keep showing what the document was stored with.
void TFrmGouXiaoDanJuXinXiBase::FormShow() {
  TFrmDanJuXinXiBase::FormShow();
  if (IsViewMode()) {
    lblZiDonDanJian->hide();
    CbbZiDonDanJia->hide();
    ChkWangLaiDanWei->setEnabled(false);
    ChkWuLiuXinXi->setEnabled(false);
  }
}

void TFrmGouXiaoDanJuXinXiBase::FormClose() {
  // An open cell editor is written back first, so the grid is complete before its layout is read
  // and the window closes.
  SpGrid1->CommitEditor();
  SpGrid1->ReadBackLayout();
  TFrmDanJuXinXiBase::FormClose();
  // Without a section name or a settings file there is nowhere to keep the choices, so they are
  // dropped. The keys written below are the ones ChuShiUi reads.
  if (sName.isEmpty() || fIniFile.isEmpty()) return;
  SpGrid1->WriteRowCount(u"StrGrd1RowCount"_s);
  IniWriteInteger(u"CbbZiDonDanJia"_s, sName, CbbZiDonDanJia->currentIndex(), fIniFile);
  IniWriteBool(u"ChkWldwChecked"_s, sName, ChkWangLaiDanWei->isChecked(), fIniFile);
  IniWriteBool(u"ChkWuLiuXinxiChecked"_s, sName, ChkWuLiuXinXi->isChecked(), fIniFile);
}

void TFrmGouXiaoDanJuXinXiBase::SetContactEnabled() {
  const bool more = ChkWangLaiDanWei->isChecked();
  for (QLineEdit* e : {EdtDuiFangLianXiRen, EdtDuiFangDianHua, EdtDuiFangDiZhi}) e->setEnabled(more);
}

void TFrmGouXiaoDanJuXinXiBase::ChkWangLaiDanWeiClick() {
  // Unticked, the block shows only its first line.
  const bool more = ChkWangLaiDanWei->isChecked();
  auto* g = static_cast<QGridLayout*>(grp2->layout());
  // The contact details are found by their place in grid row 1, so a widget added to that row is
  // shown and hidden with them. The address edit spans two columns and is simply visited twice.
  for (int c = 0; c < g->columnCount(); ++c)
    if (QLayoutItem* it = g->itemAtPosition(1, c); it && it->widget()) it->widget()->setVisible(more);
  SetContactEnabled();
}

// Hiding the block does not clear its edits. CollectDoc still copies their texts together with the
// wlxx flag, and LoadGouXiao shows carrier data only when that flag is set.
void TFrmGouXiaoDanJuXinXiBase::ChkWuLiuXinXiClick() {
  const bool on = ChkWuLiuXinXi->isChecked();
  grp3->setVisible(on);
  grp3->setEnabled(on);
}

// The pick buttons are disabled here in addition to what the base class locks; the grid has its
// own view mode.
void TFrmGouXiaoDanJuXinXiBase::SetSelfReadOnly() {
  TFrmDanJuXinXiBase::SetSelfReadOnly();
  SpGrid1->SetViewMode();
  for (QToolButton* b : {btn5, btn6, btn7}) b->setEnabled(false);
}

void TFrmGouXiaoDanJuXinXiBase::DelSelfText() {
  TFrmDanJuXinXiBase::DelSelfText();
  // The grid, the zero total and the default handler are set after the base class has run, so they
  // hold whatever it did to the edits.
  SpGrid1->ClearContent();
  EdtDanJuJinE->setText(u"0"_s);
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
}

// ---- amounts ----

bool TFrmGouXiaoDanJuXinXiBase::JiSuanJinE(int row) {
  // Recalculates one row and then the total. A row outside the grid, such as 0, changes only the
  // total. False means that a number could not be read or an amount was too large; BeforeSaveCheck
  // refuses to save then.
  TrimCurrentCell(StrGrd1);
  bool ok = true;
  if (row >= 1 && row < StrGrd1->RowCount()) {
    if (StrGrd1->GetCellValue(kSpmc, row).trimmed().isEmpty()) {
      // A row without a goods name does not count as goods: its whole content is removed, so a
      // price or amount left behind cannot enter the total.
      StrGrd1->DelRowContent(row);
    } else {
      // Price and quantity are first brought to their configured decimals and written back, and
      // the amount is calculated from those texts. The user therefore sees exactly the factors
      // used: quantity 3 at price 2.5 gives 7.5.
      const QString dj = FormatNumberCell(StrGrd1->GetCellValue(kDj, row), Xtsz.DanJiaXiaoSu);
      const QString sl = FormatNumberCell(StrGrd1->GetCellValue(kSl, row), Xtsz.SuLiangXiaoSu);
      StrGrd1->SetCellValue(kDj, row, dj);
      StrGrd1->SetCellValue(kSl, row, sl);
      QString je;
      const std::optional<Decimal> a = CellNumber(sl), b = CellNumber(dj);
      if (a && b) {
        try {
          je = FormatDecimal(Xtsz.JinEXiaoSu, RowAmount(*a, *b, Xtsz.JinEXiaoSu));
        } catch (const DecimalOverflow&) {
          ok = false;
        }
      } else {
        ok = false;
      }
      // If the calculation failed, je is still empty, so the old amount does not stay beside
      // changed numbers.
      StrGrd1->SetCellValue(kJe, row, je);
    }
  }
  // The total is calculated first, so it is brought up to date even when the row has failed.
  return JiSuanZongJinE() && ok;
}

bool TFrmGouXiaoDanJuXinXiBase::JiSuanZongJinE() {
  // Adds the amount cells and skips those that hold no number. Each amount is rounded to 4 places,
  // half to even, before it is added: 1.23445 counts as 1.2344 and 1.23455 as 1.2346. On overflow
  // the total is emptied, so no outdated figure remains.
  Decimal total;
  try {
    for (int r = 1; r < StrGrd1->RowCount(); ++r)
      if (const std::optional<Decimal> je = CellNumber(StrGrd1->GetCellValue(kJe, r)))
        total += je->Round(4, RoundMode::HalfEven);
  } catch (const DecimalOverflow&) {
    EdtDanJuJinE->clear();
    return false;
  }
  EdtDanJuJinE->setText(FormatDecimal(Xtsz.JinEXiaoSu, total));
  return true;
}

// ---- goods rows and prices ----

void TFrmGouXiaoDanJuXinXiBase::AfterSangPinFilled(int row) {
  // The filled row's source: the lookup frame's or the pick list's current record.
  if (const ClientDataSet* src = pickSource_) {
    // Sales documents take the record's sj field and purchase documents its jj field; a missing or
    // null field gives 0.
    const QString field = Sales ? u"sj"_s : u"jj"_s;
    const Field* f = src->FindField(field);
    StrGrd1->SetCellValue(kDj, row, f && !f->IsNull() ? FormatDecimal(Xtsz.DanJiaXiaoSu, f->AsDecimal()) : u"0"_s);
  }
  // This must follow the preset price above, because LastJiaGe falls back to whatever the price
  // cell holds at that moment.
  StrGrd1->SetCellValue(kDj, row, FormatDecimal(Xtsz.DanJiaXiaoSu, GetLastJiaGe(row)));
  JiSuanJinE(row);
}

// Finds the price for the chosen automatic mode, with the cell's present price as fallback. With
// 12.5 in the cell and mode 2, a found price of 11 gives 11 and an empty result gives 12.5, while
// a failed query shows a message and gives 0. Mode 3 needs a partner name; without one the cell's
// price is kept and nothing is queried.
Decimal TFrmGouXiaoDanJuXinXiBase::LastJiaGe(int Row, int djlx) {
  const Decimal own = CellNumber(StrGrd1->GetCellValue(kDj, Row)).value_or(Decimal());
  const QString spmc = StrGrd1->GetCellValue(kSpmc, Row).trimmed();
  const QString xhgg = StrGrd1->GetCellValue(kXhgg, Row).trimmed();
  const QString wldw = EdtWangLaiDanWei->text().trimmed();
  QString sql;
  switch (CbbZiDonDanJia->currentIndex()) {
    case 0: return Decimal();
    case 2: sql = LastPriceByNameSql(djlx, spmc, xhgg); break;
    case 3:
      if (wldw.isEmpty()) return own;
      sql = LastPriceByNameSql(djlx, spmc, xhgg, wldw);
      break;
    default: return own;
  }
  QList<DataPacket> results;
  if (!Dm1 || !Dm1->dmGetSj1({sql}, results, kQxWuXu) || results.isEmpty()) {
    ShowInfo(u"取得单价信息失败！"_s);
    return Decimal();
  }
  const DataPacket& p = results[0];
  if (p.RowCount() == 0) return own;
  const QVariant v = p.rows[0].value(0);
  // The value may arrive as a Decimal or in another type; the latter is parsed from its text, and
  // a text that is no number gives the fallback.
  return v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>() : Decimal::ParseOr(v.toString(), own);
}

// Needs a goods name in the row, since the dialog is given goods and partner by name. The price
// cell changes only if a price was chosen, and the row is then recalculated, as a cell set by code
// needs its amount renewed.
void TFrmGouXiaoDanJuXinXiBase::CanKaoDanJia(int row) {
  if (IsViewMode()) return;
  const QString spmc = StrGrd1->GetCellValue(kSpmc, row).trimmed();
  if (spmc.isEmpty()) return;
  TFrmCanKaoDanJia dlg(this);
  dlg.sName = sName;
  dlg.Wldw = EdtWangLaiDanWei->text().trimmed();
  dlg.Spzl.Spmc = spmc;
  dlg.Spzl.Xhgg = StrGrd1->GetCellValue(kXhgg, row).trimmed();
  dlg.Spzl.Dw = StrGrd1->GetCellValue(kDw, row).trimmed();
  RunModal(&dlg);
  if (!dlg.HadSelect) return;
  StrGrd1->SetCellValue(kDj, row, FormatDecimal(Xtsz.DanJiaXiaoSu, dlg.SelDanJia));
  JiSuanJinE(row);
}

// ---- partner and carrier ----

TWldwInfo TFrmGouXiaoDanJuXinXiBase::PartnerInfo() const {
  TWldwInfo w;
  w.id = EdtWangLaiDanWeiID->text();
  w.dwmc = EdtWangLaiDanWei->text();
  w.lxdz = EdtDuiFangDiZhi->text();
  w.lxdh = EdtDuiFangDianHua->text();
  w.lxr = EdtDuiFangLianXiRen->text();
  // A partner created from any of the four documents is stored as a customer.
  w.iskh = true;
  return w;
}

// The flag iswlgs takes the place of the partner's iskh. No address is passed because the carrier
// block has no edit for one.
TWldwInfo TFrmGouXiaoDanJuXinXiBase::CarrierInfo() const {
  TWldwInfo w;
  w.id = EdtCenYunDanWeiID->text();
  w.dwmc = EdtCenYunDanWei->text();
  w.lxdh = EdtCenYunDianHua->text();
  w.lxr = EdtCenYunRen->text();
  w.iswlgs = true;
  return w;
}

void TFrmGouXiaoDanJuXinXiBase::btn5Click() {
  if (PickJinSouRen(EdtJinSouRen, EdtJinSouRenID)) EdtWangLaiDanWei->setFocus();
}

// Takes name, key and contact details from one record, so they belong together. The focus moves on
// to the order number only after a choice; on cancelling, everything stays as it was.
void TFrmGouXiaoDanJuXinXiBase::btn6Click() {
  if (IsViewMode()) return;
  const bool ok = PickFromList(u"TFrmWangLaiDanWeiGuanLi"_s, [this](TFrmJiBenZiLiaoGuanLiBase* l) {
    EdtWangLaiDanWei->setText(l->CurrentValue(u"dwmc"_s).toString());
    EdtWangLaiDanWeiID->setText(l->CurrentValue(u"id"_s).toString());
    EdtDuiFangDiZhi->setText(l->CurrentValue(u"lxdz"_s).toString());
    EdtDuiFangDianHua->setText(l->CurrentValue(u"lxdh"_s).toString());
    EdtDuiFangLianXiRen->setText(l->CurrentValue(u"lxr"_s).toString());
  });
  if (ok) EdtDinDanHao->setFocus();
}

// Uses the same list as the partner button but fills the carrier block, then moves on to the
// waybill number.
void TFrmGouXiaoDanJuXinXiBase::btn7Click() {
  if (IsViewMode()) return;
  const bool ok = PickFromList(u"TFrmWangLaiDanWeiGuanLi"_s, [this](TFrmJiBenZiLiaoGuanLiBase* l) {
    EdtCenYunDanWei->setText(l->CurrentValue(u"dwmc"_s).toString());
    EdtCenYunDanWeiID->setText(l->CurrentValue(u"ID"_s).toString());
    EdtCenYunDianHua->setText(l->CurrentValue(u"lxdh"_s).toString());
    EdtCenYunRen->setText(l->CurrentValue(u"lxr"_s).toString());
  });
  if (ok) EdtYunDanHao->setFocus();
}

// Enter has three outcomes. An empty edit without a lookup opens the pick list; a visible lookup
// with records fills the edits from its current one; otherwise the typed text stays. The last two
// move on to the next control. The key edits are not touched here: the checks before saving set
// them.
void TFrmGouXiaoDanJuXinXiBase::WldwEnter(int tag) {
  QLineEdit* edit = tag == 2 ? EdtCenYunDanWei : EdtWangLaiDanWei;
  // Visibility has to be noted before hiding, because it decides below whether the lookup's record
  // is taken.
  const bool shown = WldwSsTs->isVisible();
  WldwSsTs->hide();
  if (edit->text().trimmed().isEmpty() && !shown) {
    tag == 2 ? btn7Click() : btn6Click();
    return;
  }
  if (shown && !WldwSsTs->Cds1->IsEmpty()) {
    const ClientDataSet& c = *WldwSsTs->Cds1;
    if (tag == 2) {
      EdtCenYunDanWei->setText(CdsText(c, u"dwmc"_s));
      EdtCenYunDianHua->setText(CdsText(c, u"lxdh"_s));
      EdtCenYunRen->setText(CdsText(c, u"lxr"_s));
    } else {
      EdtWangLaiDanWei->setText(CdsText(c, u"dwmc"_s));
      EdtDuiFangDiZhi->setText(CdsText(c, u"lxdz"_s));
      EdtDuiFangDianHua->setText(CdsText(c, u"lxdh"_s));
      EdtDuiFangLianXiRen->setText(CdsText(c, u"lxr"_s));
    }
  }
  // After a choice in the lookup the focus may not be in the edit. It is put back first, because
  // FocusNext moves on from the control that has it.
  edit->setFocus();
  FocusNext();
}

void TFrmGouXiaoDanJuXinXiBase::SangPinTiShiSelected() {
  // The base class fills the row; during that time pickSource_ points to the lookup's records so
  // that the preset price can be read. Clearing it afterwards keeps a later fill from reading an
  // old source.
  pickSource_ = SpSsTs->Cds1;
  TFrmDanJuXinXiBase::SangPinTiShiSelected();
  pickSource_ = nullptr;
}

void TFrmGouXiaoDanJuXinXiBase::WangLaiDanWeiTiShiSelected() { WldwEnter(TagOf(WldwSsTs) == 2 ? 2 : 1); }

// Places the lookup directly under the edit named by the tag, in window coordinates: an edit 24
// high at (100, 80) gives left 100 and top 104. The width is twice that of the partner edit, for
// the carrier as well. The position is set only when the answer is true.
bool TFrmGouXiaoDanJuXinXiBase::GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) {
  if (!Xtsz.QiYonShiShiTiShi || IsViewMode()) return false;
  QLineEdit* edit = TagOf(WldwSsTs) == 2 ? EdtCenYunDanWei : EdtWangLaiDanWei;
  Str1 = edit->text().trimmed();
  if (Str1.isEmpty()) return false;
  const QPoint p = edit->mapTo(this, QPoint(0, edit->height()));
  vLeft = p.x();
  vTop = p.y();
  vWidth = EdtWangLaiDanWei->width() * 2;
  WldwSsTs->SetOwnered(edit);
  return true;
}

// ---- save ----

bool TFrmGouXiaoDanJuXinXiBase::BeforeSaveCheck() {
  // The open editor must be committed before anything is calculated, or the value being typed
  // would be left out.
  SpGrid1->CommitEditor();
  bool inRange = true;
  // JiSuanJinE stands first in the condition so that every row is recalculated even after one has
  // failed; the other way round, the remaining rows would be skipped.
  for (int r = 1; r < StrGrd1->RowCount(); ++r) inRange = JiSuanJinE(r) && inRange;
  TrimAllText(this);
  EdtDjbh->setText(RemoveBlanks(EdtDjbh->text()));
  StrGrd1->TrimContent();
  if (!inRange) {
    ShowInfo(u"商品金额超出了可计算的范围，请检查数量和单价！"_s);
    return false;
  }
  if (EdtDjbh->text().isEmpty()) {
    ShowInfo(u"单据编号不能为空！"_s);
    return false;
  }
  if (!CheckJinSouRenAndWangLaiDanWei(EdtJinSouRen, EdtJinSouRenID, EdtWangLaiDanWei, EdtWangLaiDanWeiID,
                                      PartnerInfo()))
    return false;
  // The carrier is checked only while logistics is ticked. JianCaWangLaiDanWei works on the local
  // record, so the key has to be copied back into the hidden edit for CollectDoc.
  if (ChkWuLiuXinXi->isChecked()) {
    if (EdtCenYunDanWei->text().isEmpty()) {
      ShowInfo(u"使用物流信息为勾选状态，则承运单位一栏不能为空！"_s);
      return false;
    }
    TWldwInfo carrier = CarrierInfo();
    if (!JianCaWangLaiDanWei(carrier, u"承运单位"_s)) return false;
    EdtCenYunDanWeiID->setText(carrier.id);
  }
  // Comes last and fills SpIdS, the goods keys in grid order on which CollectDoc depends.
  return JianCaSangPin(StrGrd1, SpIdS);
}

bool TFrmGouXiaoDanJuXinXiBase::CollectDoc(TGouXiaoDoc& d, QString& ErrStr) {
  d.adding = IsAddMode();
  d.zTbName = zTbName;
  d.cTbName = cTbName;
  d.lsh = fLSH;
  d.djbh = EdtDjbh->text();
  d.ddh = EdtDinDanHao->text();
  d.wldwid = EdtWangLaiDanWeiID->text();
  d.dflxr = EdtDuiFangLianXiRen->text();
  d.dfdh = EdtDuiFangDianHua->text();
  d.dfdz = EdtDuiFangDiZhi->text();
  d.jsrid = EdtJinSouRenID->text();
  d.cydwid = EdtCenYunDanWeiID->text();
  d.cyr = EdtCenYunRen->text();
  d.cydh = EdtCenYunDianHua->text();
  d.ydhm = EdtYunDanHao->text();
  d.jinEXiaoSu = Xtsz.JinEXiaoSu;
  d.ywrq = DtpYeWuRiQi->date();
  d.lryid = CurrentUser.ID;
  d.bz = EdtBeiZu->text();
  d.djlx = Djlx;
  d.wldwxx = ChkWangLaiDanWei->isChecked();
  d.wlxx = ChkWuLiuXinXi->isChecked();
  // Rows and total start from nothing, so a record that was used before does not add up twice.
  d.rows.clear();
  d.djje = Decimal();
  int k = 0;
  try {
    for (int row = 1; row < StrGrd1->RowCount(); ++row) {
      // The name is tested without trimming, which relies on the trimming in BeforeSaveCheck.
      // Empty rows use up no key: with goods in rows 1 and 3 only, row 1 takes SpIdS[0] and row 3
      // takes SpIdS[1].
      if (StrGrd1->GetCellValue(kSpmc, row).isEmpty()) continue;
      // Goods rows without a key mean that grid and check no longer agree. Stopping here avoids
      // reading past the list and storing an incomplete document.
      if (k >= SpIdS.size()) {
        ErrStr = u"设置sql语句失败！第"_s + QString::number(row) + u"行商品没有对应的商品资料"_s;
        return false;
      }
      // Only values that parsed in full go into the statements; the amount is recomputed from them.
      TGouXiaoRow r;
      r.spid = SpIdS[k++];
      r.dj = CellNumber(StrGrd1->GetCellValue(kDj, row)).value_or(Decimal());
      r.sl = CellNumber(StrGrd1->GetCellValue(kSl, row)).value_or(Decimal());
      // The amount cell is not read, so the stored amount always follows from the stored quantity
      // and price, and djje is the sum of these amounts.
      r.je = RowAmount(r.sl, r.dj, Xtsz.JinEXiaoSu);
      r.bz = StrGrd1->GetCellValue(u"备注"_s, row);
      d.djje += r.je;
      d.rows.push_back(r);
    }
  } catch (const DecimalOverflow&) {
    ErrStr = u"设置sql语句失败！商品金额超出了可计算的范围"_s;
    return false;
  }
  return true;
}

bool TFrmGouXiaoDanJuXinXiBase::BuildGouXiaoSql(QStringList& Sqls, QString& ErrStr) {
  Sqls.clear();
  // Only adding, copying and modifying can store a document; in any other mode the list stays
  // empty and the reason is returned.
  if (!IsAddMode() && DanJuXianShiFangShi != XsMode::Modify) {
    ErrStr = u"传入参数错误，无法获得sql！"_s;
    return false;
  }
  TGouXiaoDoc d;
  if (!CollectDoc(d, ErrStr)) return false;
  // Shows the total that goes into the statements, which replaces the one added up from the grid's
  // cells.
  EdtDanJuJinE->setText(FormatDecimal(Xtsz.JinEXiaoSu, d.djje));
  Sqls = GouXiaoSaveSql(d);
  return true;
}

QStringList TFrmGouXiaoDanJuXinXiBase::SetCmdSql() { return MasterReReadSql(); }

// ---- loading ----

bool TFrmGouXiaoDanJuXinXiBase::LoadGouXiao() {
  // ReadDanJu reports its own failure, and nothing in the window has been changed by then. Both
  // flags are accepted as 1 or true.
  DataPacket zb, cb;
  if (!ReadDanJu(zb, &cb)) return false;
  const bool more = dmutil::Text(zb, 0, u"wldwxx"_s) == u"1"_s || dmutil::Text(zb, 0, u"wldwxx"_s) == u"true"_s;
  const bool wl = dmutil::Text(zb, 0, u"wlxx"_s) == u"1"_s || dmutil::Text(zb, 0, u"wlxx"_s) == u"true"_s;
  ChkWangLaiDanWei->setChecked(more);
  ChkWuLiuXinXi->setChecked(wl);
  // The handlers are called by hand because setChecked does not emit clicked.
  ChkWangLaiDanWeiClick();
  ChkWuLiuXinXiClick();
  EdtDjbh->setText(dmutil::Text(zb, 0, u"djbh"_s));
  const int d = zb.FieldIndex(u"ywrq"_s);
  // A missing or null date leaves the date edit as it is.
  if (d >= 0 && zb.rows[0].value(d).isValid()) DtpYeWuRiQi->setDate(zb.rows[0].value(d).toDate());
  EdtJinSouRen->setText(dmutil::Text(zb, 0, u"jsr"_s));
  EdtJinSouRenID->setText(dmutil::Text(zb, 0, u"jsrID"_s));
  EdtWangLaiDanWei->setText(dmutil::Text(zb, 0, u"wldw"_s));
  EdtWangLaiDanWeiID->setText(dmutil::Text(zb, 0, u"wldwID"_s));
  EdtDinDanHao->setText(dmutil::Text(zb, 0, u"ddh"_s));
  // Contact and carrier texts are shown only when their flag was stored with the document;
  // otherwise the edits are emptied, even if the row holds values.
  EdtDuiFangDiZhi->setText(more ? dmutil::Text(zb, 0, u"dfdz"_s) : QString());
  EdtDuiFangLianXiRen->setText(more ? dmutil::Text(zb, 0, u"dflxr"_s) : QString());
  EdtDuiFangDianHua->setText(more ? dmutil::Text(zb, 0, u"dfdh"_s) : QString());
  EdtCenYunDanWei->setText(wl ? dmutil::Text(zb, 0, u"cydw"_s) : QString());
  EdtCenYunDanWeiID->setText(wl ? dmutil::Text(zb, 0, u"cydwId"_s) : QString());
  EdtCenYunRen->setText(wl ? dmutil::Text(zb, 0, u"cyr"_s) : QString());
  EdtCenYunDianHua->setText(wl ? dmutil::Text(zb, 0, u"cydh"_s) : QString());
  EdtYunDanHao->setText(wl ? dmutil::Text(zb, 0, u"ydhm"_s) : QString());
  EdtBeiZu->setText(dmutil::Text(zb, 0, u"bz"_s));
  EdtDanJuJinE->setText(FormatDecimal(Xtsz.JinEXiaoSu, dmutil::Dec(zb, 0, u"djje"_s)));
  FillGridRows(StrGrd1, Cbzd, cb);
  return true;
}

// ---- the four windows ----

void TFrmXiaoSouDanXinXi::ChuShiZhi() {
  // The true at the end selects sales: selling price fields and selling price wording.
  SetDef(DanJuLeiXinOf(QxPos::XiaoSouDan), u"本单审核后，库存减少，应收增加。"_s, Djlx::XiaoSou, true);
}

// Djlx comes from the return's own row, but LastDjlx is that of the sale.
void TFrmXiaoSouTuiHuoDanXinXi::ChuShiZhi() {
  SetDef(DanJuLeiXinOf(QxPos::XiaoSouTuiHuoDan), u"本单审核后，库存增加，应收减少。"_s, Djlx::XiaoSou, true);
}

// With false, presets come from the purchase price field and the choices speak of purchase prices.
void TFrmCaiGouRuKuDanXinXi::ChuShiZhi() {
  SetDef(DanJuLeiXinOf(QxPos::CaiGouRuKuDan), u"本单审核后，库存增加，应付增加。"_s, Djlx::CaiGouRuKu, false);
}

// As with the sales return, LastDjlx is the type of the original direction, here the purchase.
void TFrmCaiGouTuiHuoDanXinXi::ChuShiZhi() {
  SetDef(DanJuLeiXinOf(QxPos::CaiGouTuiHuoDan), u"本单审核后，库存减少，应付减少。"_s, Djlx::CaiGouRuKu, false);
}
