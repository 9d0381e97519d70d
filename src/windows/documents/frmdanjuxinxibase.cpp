/*
 * Carries a document window through its life: FormShow sets up layouts and mode, a timer then
 * fills the controls or fetches a new number, and the buttons check, save, audit and print.
 * SetLeiXin must come before the showing, because table names, rights and layout procedures are
 * taken from it. fLSH, the key of the document's row, links the steps: a read or a new save sets
 * it, and update, audit and print use it. Beside this run two lookup frames for goods and
 * partners; a queued call asks for the text and the place, and the arrow and Enter keys go to
 * whichever frame is visible.
 */
#include "windows/documents/frmdanjuxinxibase.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/clock.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/tiaojian.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/mystringgrid2.h"
#include "widgets/foundation/printseam.h"
#include "widgets/foundation/windowtext.h"
#include "windows/documents/sangpingrid.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

void SetTag(QWidget* w, int tag) { w->setProperty("Tag", tag); }
// A null widget and one that was never tagged both give 0.
int TagOf(const QWidget* w) { return w ? w->property("Tag").toInt() : 0; }

bool HasQuanXianOrSay(int pos) {
  if (CurrentUser.GetQuanXian(pos)) return true;
  ShowInfo(QxRefusalCommand(pos));
  return false;
}

QString RemoveBlanks(const QString& text) {
  QString s = text;
  s.remove(u' ');
  // U+3000 is the full-width blank of Chinese text. Blanks go everywhere, not just at the ends: "张
  // 三" becomes "张三".
  s.remove(QChar(0x3000));
  return s;
}

namespace {

QToolButton* FlatButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setAutoRaise(true);
  b->setMinimumWidth(90);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

bool ParsePacket(const QString& xml, DataPacket& p) {
  try {
    // A parse error arrives as an exception; it is turned into a message, a log entry and false,
    // and p then keeps its former content.
    p = DataPacket::FromXml(xml);
    return true;
  } catch (const std::exception& e) {
    ShowInfo(u"数据读取错误!"_s);
    WriteErrorLog(QString::fromUtf8(e.what()), AppInfo.LogFile, 202001011201);
    return false;
  }
}

// With the pattern used for new keys, yyMMddHHmmsszzz, 5 March 2024 14:07:09.123 gives
// 240305140709123.
QString TimeId(const QString& pattern) { return Clock().Now().toString(pattern); }

}  // namespace

TFrmDanJuXinXiBase::TFrmDanJuXinXiBase(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"单据信息基础窗口"_s);
  resize(960, 600);
  BuildUi();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(u"Timer1"_s);
  Timer1->setSingleShot(true);
  Timer1->setInterval(0);
  connect(Timer1, &QTimer::timeout, this, &TFrmDanJuXinXiBase::Timer1Timer);
  ClientDataSet1 = new ClientDataSet(this);
  ClientDataSet1->setObjectName(u"ClientDataSet1"_s);
  fIniFile = ZtInfo.IniFile;
  fConfigPath = ZtInfo.Path;
  // Both frames are children of the window itself and not of a panel, so they can lie over any
  // control and are placed in window coordinates.
  WldwSsTs = new TFrmWangLaiDanWeiShiShiTiShi(this);
  WldwSsTs->setObjectName(u"WldwSsTs"_s);
  WldwSsTs->hide();
  SpSsTs = new TFrmSangPinShiShiTiShi(this);
  SpSsTs->setObjectName(u"SpSsTs"_s);
  SpSsTs->hide();
  connect(SpSsTs, &TFraShiShiTiShiBase::EnterPressed, this, &TFrmDanJuXinXiBase::SangPinTiShiSelected);
  connect(WldwSsTs, &TFraShiShiTiShiBase::EnterPressed, this, &TFrmDanJuXinXiBase::WangLaiDanWeiTiShiSelected);
}

TFrmDanJuXinXiBase::~TFrmDanJuXinXiBase() {
  // The goods grids' focus handling reaches into this window: stop it before the widgets go (hiding
  // the dialog moves the focus while its grids still exist).
  for (TSangPinGrid* g : findChildren<TSangPinGrid*>()) g->Grid->removeEventFilter(g);
}

void TFrmDanJuXinXiBase::BuildUi() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnl1 = new QWidget(this);
  pnl1->setObjectName(u"pnl1"_s);
  auto* l1 = new QHBoxLayout(pnl1);
  lbl1 = new QLabel(pnl1);
  lbl1->setObjectName(u"lbl1"_s);
  QFont f = lbl1->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 6);
  lbl1->setFont(f);
  l1->addWidget(lbl1);
  l1->addStretch();
  layout->addWidget(pnl1);

  pnl3 = new QWidget(this);
  pnl3->setObjectName(u"pnl3"_s);
  // The middle panel takes all the spare height; the title and button panels keep their own.
  layout->addWidget(pnl3, 1);

  pnl2 = new QWidget(this);
  pnl2->setObjectName(u"pnl2"_s);
  auto* l2 = new QHBoxLayout(pnl2);
  chkAfterSaveAdd = new QCheckBox(u"保存后不关闭继续添加新记录"_s, pnl2);
  chkAfterSaveAdd->setObjectName(u"chkAfterSaveAdd"_s);
  grp1 = new QGroupBox(u"下次启动方式"_s, pnl2);
  grp1->setObjectName(u"grp1"_s);
  auto* lg = new QHBoxLayout(grp1);
  lg->setContentsMargins(6, 2, 6, 2);
  RBtnBqck = new QRadioButton(u"标签窗口"_s, grp1);
  RBtnBqck->setObjectName(u"RBtnBqck"_s);
  RBtnDhkck = new QRadioButton(u"对话窗口"_s, grp1);
  RBtnDhkck->setObjectName(u"RBtnDhkck"_s);
  lg->addWidget(RBtnBqck);
  lg->addWidget(RBtnDhkck);
  btn1 = FlatButton(pnl2, u"btn1"_s, u"保存"_s);
  btn3 = FlatButton(pnl2, u"btn3"_s, u"保存/审核"_s);
  btn4 = FlatButton(pnl2, u"btn4"_s, u"保存/审核/打印"_s);
  btn2 = FlatButton(pnl2, u"btn2"_s, u"取消"_s);
  l2->addWidget(chkAfterSaveAdd);
  l2->addWidget(grp1);
  l2->addStretch();
  l2->addWidget(btn1);
  l2->addWidget(btn3);
  l2->addWidget(btn4);
  l2->addWidget(btn2);
  layout->addWidget(pnl2);

  connect(btn1, &QToolButton::clicked, this, &TFrmDanJuXinXiBase::btn1Click);
  connect(btn2, &QToolButton::clicked, this, &TFrmDanJuXinXiBase::btn2Click);
  connect(btn3, &QToolButton::clicked, this, &TFrmDanJuXinXiBase::btn3Click);
  connect(btn4, &QToolButton::clicked, this, &TFrmDanJuXinXiBase::btn4Click);
  // Connected to clicked, which setChecked does not raise, so setting the buttons in FormShow
  // writes nothing to the ini file.
  connect(RBtnBqck, &QRadioButton::clicked, this, &TFrmDanJuXinXiBase::RBtnBqckClick);
  connect(RBtnDhkck, &QRadioButton::clicked, this, &TFrmDanJuXinXiBase::RBtnDhkckClick);
}

// ---- load ----

void TFrmDanJuXinXiBase::SetLeiXin(const TDanJuLeiXin& r) {
  setWindowTitle(r.S(r.XinXiCaption));
  sName = r.S(r.XinXiSname);
  zTbName = r.S(r.ZTb);
  zStName = r.S(r.ZSt);
  cTbName = r.S(r.CTb);
  cStName = r.S(r.CSt);
  // The four right positions of this kind of document: DjTjQx goes with adding, DjXgQx with
  // changing, DjShQx with auditing and DjDyQx with printing.
  const TDjQx qx = TDjQx::Of(r.Document);
  DjTjQx = qx.DjTjQx;
  DjXgQx = qx.DjXgQx;
  DjShQx = qx.DjShQx;
  DjDyQx = qx.DjDyQx;
  DanJuDaYinClass = r.S(r.DaYinClass);
  DanJuMuBanName = r.S(r.MuBanLeiXin);
  WldwSsTsSName = r.S(r.WldwSsts);
  SpSsTsSname = r.S(r.SpSsts);
  ZbzdSetPro = r.ZbzdSetPro;
  CbzdSetPro = r.CbzdSetPro;
}

bool TFrmDanJuXinXiBase::ChuShiUi() {
  // The frames need their names before FormShow calls their ChuShiHua and SetUi.
  WldwSsTs->sName = WldwSsTsSName;
  SpSsTs->sName = SpSsTsSname;
  return true;
}

void TFrmDanJuXinXiBase::FormShow() {
  // Taken again at each showing, as the values copied by the constructor may be out of date by
  // then.
  fIniFile = ZtInfo.IniFile;
  fConfigPath = ZtInfo.Path;
  TFrmBase::FormShow();
  // A tab shown again (another tab was active) keeps what the operator typed: the load runs once.
  if (showRan_) return;
  showRan_ = true;
  RBtnBqck->setChecked(fIsMdiChild);
  RBtnDhkck->setChecked(!fIsMdiChild);
  Cbzd = TCols_zv();
  // Defaults first, then the saved layout on top; the other way round the defaults would overwrite
  // what FormClose stored.
  FillScreenDefaultLayout(Cbzd, CbzdSetPro);
  Cbzd.SetFromFile(CbzdFile());
  Zbzd = TCols_zv();
  if (ZbzdSetPro) ZbzdSetPro(Zbzd);
  ChuShiUi();
  chkAfterSaveAdd->setChecked(IniReadBool(u"chkAfterSaveAdd"_s, sName, fIniFile, true));

  QString caption = windowTitle();
  switch (DanJuXianShiFangShi) {
    case XsMode::Add:
    case XsMode::AddCopy: caption += u" @ 添加"_s; break;
    case XsMode::View:
      caption += u" @ 查看"_s;
      btn1->hide();
      btn3->hide();
      chkAfterSaveAdd->hide();
      // In view mode the button that saves, audits and prints is left with printing alone;
      // btn4Click makes the same distinction.
      btn4->setText(u"打印"_s);
      SetSelfReadOnly();
      break;
    case XsMode::Modify:
      caption += u" @ 修改"_s;
      chkAfterSaveAdd->hide();
      break;
    default:
      ShowInfo(u"载入参数选项错误！"_s);
      // The return skips the timer, so nothing is loaded for an unknown mode.
      RequestClose();
      return;
  }
  setWindowTitle(caption);
  lbl1->setText(caption);
  WldwSsTs->ChuShiHua();
  WldwSsTs->SetUi();
  SpSsTs->ChuShiHua();
  SpSsTs->SetUi();
  // Only controls that exist at this moment get the filter, so it comes after ChuShiUi and the
  // set-up of the frames.
  InstallKeyPreview();
  // The load waits for the event loop: FormShow returns first, and the document is read once the
  // timer fires.
  Timer1->setInterval(1);
  Timer1->start();
}

void TFrmDanJuXinXiBase::Timer1Timer() {
  Timer1->setInterval(0);
  // A close may have been requested between the start of the timer and this call.
  if (closing_) return;
  const int mode = DanJuXianShiFangShi;
  if (mode == XsMode::View || mode == XsMode::AddCopy || mode == XsMode::Modify) {
    if (!FillCtrls()) {
      RequestClose();
      return;
    }
  }
  // AddCopy passes through both branches: the controls are filled from the source document first,
  // and the new number then replaces the copied one. In the reverse order the copy would carry the
  // old number.
  if (mode == XsMode::Add || mode == XsMode::AddCopy) {
    if (!SetNewBianHao()) return;
  }
  if (fDjBhEdt) fDjBhEdt->setReadOnly(true);
  // Reached only when every needed read succeeded; the failed paths above return with the close
  // already requested.
  loaded_ = true;
}

bool TFrmDanJuXinXiBase::SetNewBianHao() {
  const QString bh = Dm1 ? Dm1->dmGetNewBianHao(zStName) : QString();
  if (bh.isEmpty()) {
    ShowInfo(u"取得新单据编号失败！"_s);
    RequestClose();
    return false;
  }
  if (fDjBhEdt) fDjBhEdt->setText(bh);
  return true;
}

void TFrmDanJuXinXiBase::RequestClose() {
  // The close is queued, so the running handler ends before the window goes. Until then closing_
  // keeps the timer from loading and SaveCommand from saving.
  closing_ = true;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool TFrmDanJuXinXiBase::ReadDanJu(DataPacket& zb, DataPacket* cb) {
  // The key lsh wins over the number; djbh serves only when fLSH is empty.
  const bool byLsh = !fLSH.isEmpty();
  const QString zWhere = byLsh ? u" where lsh = "_s + QuotedStr(fLSH) : u" where djbh = "_s + QuotedStr(fDjbh);
  QStringList sqls{Zbzd.GetSql() + u" from "_s + zStName + zWhere};
  if (cb && !cStName.isEmpty()) {
    // Detail rows are tied to the document by lsh, so opening by number needs a subselect that
    // finds the key first.
    const QString cWhere = byLsh ? u" where lsh = "_s + QuotedStr(fLSH)
                                 : u" where lsh = (select lsh from "_s + zStName + u" where djbh = "_s +
                                       QuotedStr(fDjbh) + u')';
    sqls << Cbzd.GetSql() + u" from "_s + cStName + cWhere + u" order by xh"_s;
  }
  // Always the last statement, so results.back() finds it whether or not details were asked for.
  // It reads lrsj along with the document; SaveToDb hands that value back with an update.
  sqls << u"select lrsj from "_s + zStName + zWhere;
  QList<DataPacket> results;
  if (!Dm1 || !Dm1->dmGetSj1(sqls, results, kQxWuXu) || results.size() != sqls.size()) return false;
  zb = std::move(results[0]);
  // The key or number must match exactly one row; the members set below stay untouched otherwise.
  if (zb.RowCount() != 1) {
    ShowInfo(u"此记录在数据库中不存在！"_s);
    return false;
  }
  // Three statements exist only when cb was given and the document has a detail view, so cb is not
  // null here.
  if (sqls.size() > 2) *cb = std::move(results[1]);
  const DataPacket& version = results.back();
  fReadLrsj = version.RowCount() == 1 ? version.rows[0].value(0) : QVariant();
  // Opened by number: audit and print need the serial key of the row read.
  const QString lsh = dmutil::Text(zb, 0, u"lsh"_s);
  if (!lsh.isEmpty()) fLSH = lsh;
  return true;
}

// ---- read-only, clearing ----

void TFrmDanJuXinXiBase::SetSelfReadOnly() { SetAllReadOnly(this); }

void TFrmDanJuXinXiBase::DelSelfText() { ClearAllText(this); }

// ---- lookups ----

bool TFrmDanJuXinXiBase::GetGrpSangPinNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) {
  TSangPinGrid* g = ActiveSangPinGrid();
  if (!g || !Xtsz.QiYonShiShiTiShi || IsViewMode()) return false;
  return g->LookupPlacement(Str1, vLeft, vTop, vWidth, SpSsTs->height());
}

// The base window has no partner field to look up; false makes RunLookup hide the frame.
bool TFrmDanJuXinXiBase::GetGrpWangLaiDanWeiNeedTiShi(QString&, int&, int&, int&) { return false; }

void TFrmDanJuXinXiBase::SangPinTiShiSelected() {
  TSangPinGrid* g = ActiveSangPinGrid();
  // Without an active grid or a visible frame there is nothing to take over.
  if (!g || !SpSsTs->isVisible()) return;
  SpSsTs->hide();
  if (SpSsTs->Cds1->IsEmpty()) return;
  // The goods record the frame stands on goes into the grid's current row.
  g->SangPinZiDonSangPin(*SpSsTs->Cds1, SpSsTs->Lbzd, g->Grid->Row());
}

void TFrmDanJuXinXiBase::WangLaiDanWeiTiShiSelected() {}

void TFrmDanJuXinXiBase::SetVisibleTrue(TFraShiShiTiShiBase* Grpt) {
  // Showing one frame hides the other, so at most one of them takes the keys.
  TFraShiShiTiShiBase* other = Grpt == SpSsTs ? static_cast<TFraShiShiTiShiBase*>(WldwSsTs) : SpSsTs;
  other->hide();
  Grpt->show();
  Grpt->raise();
}

void TFrmDanJuXinXiBase::PostSangPinShiShiTiShi() {
  // Queued: the event in progress is finished first, and the text and the place are read when the
  // call runs, not when it is posted.
  QMetaObject::invokeMethod(this, &TFrmDanJuXinXiBase::CuLiStrGrdSangPinShiShiTiShi, Qt::QueuedConnection);
}

void TFrmDanJuXinXiBase::PostWangLaiDanWeiShiShiTiShi() {
  // Queued for the same reason as the goods lookup.
  QMetaObject::invokeMethod(this, &TFrmDanJuXinXiBase::CuLiStrGrdWangLaiDanWeiShiShiTiShi, Qt::QueuedConnection);
}

namespace {
template <typename Ask>
void RunLookup(TFrmDanJuXinXiBase* w, TFraShiShiTiShiBase* frame, Ask ask) {
  // With lookups switched off or in view mode the frame is left as it is; neither case asks for a
  // text.
  if (!Xtsz.QiYonShiShiTiShi || w->IsViewMode()) return;
  QString text;
  int left = 0, top = 0, width = 0;
  if (!ask(text, left, top, width) || text.isEmpty()) {
    frame->hide();
    return;
  }
  // The frame stays whole inside the window: moved left when it would pass the right edge, and put
  // above the control it belongs to when there is no room below it.
  const int h = frame->height();
  // At least 100 wide and at most as wide as the window. The inner max keeps the upper bound from
  // falling below 100 in a narrower window, which std::clamp does not allow.
  width = std::clamp(width, 100, std::max(100, w->width()));
  // In a window 960 wide, a frame of 300 at 800 moves left to 660.
  if (left + width > w->width()) left = std::max(0, w->width() - width);
  if (top + h > w->height()) {
    const QWidget* owner = frame->ownered();
    // For an edit, top is its lower edge, so the edit's own height comes off too: with a window
    // 600 high, a frame of 200 and an edit of 24, top 500 becomes 276. An item view is much taller
    // than the cell concerned, so its height is left out.
    const bool edit = owner && !qobject_cast<const QAbstractItemView*>(owner);
    top -= h + (edit ? owner->height() : 0);
  }
  // Still holds the frame inside when there is too little room above as well.
  top = std::clamp(top, 0, std::max(0, w->height() - h));
  frame->move(left, top);
  frame->resize(width, h);
  w->SetVisibleTrue(frame);
  frame->ShiShiTiShi(text);
}
}  // namespace

void TFrmDanJuXinXiBase::CuLiStrGrdSangPinShiShiTiShi() {
  RunLookup(this, SpSsTs, [this](QString& s, int& l, int& t, int& wd) { return GetGrpSangPinNeedTiShi(s, l, t, wd); });
}

void TFrmDanJuXinXiBase::CuLiStrGrdWangLaiDanWeiShiShiTiShi() {
  RunLookup(this, WldwSsTs,
            [this](QString& s, int& l, int& t, int& wd) { return GetGrpWangLaiDanWeiNeedTiShi(s, l, t, wd); });
}

// ---- keys ----

void TFrmDanJuXinXiBase::InstallKeyPreview() {
  // Up and Down never reach a control of the window: the lookup frames take them. Line edits pass them
  // on by themselves; spin boxes, buttons and combo boxes would act on them.
  for (QWidget* w : findChildren<QWidget*>()) {
    // The frames' own controls are left out, so they handle these keys themselves.
    if (SpSsTs->isAncestorOf(w) || WldwSsTs->isAncestorOf(w)) continue;
    if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
      w->installEventFilter(this);
  }
}

bool TFrmDanJuXinXiBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      FormKeyDown(key);
      // The key is swallowed even when no frame is visible; a combo box or spin box thus does not
      // change its value by Up or Down.
      return true;
    }
  }
  return TFrmBase::eventFilter(watched, event);
}

void TFrmDanJuXinXiBase::FormKeyDown(int key) {
  // The partner frame is asked first, in the same order as in FormKeyPressEnter.
  TFraShiShiTiShiBase* frame = WldwSsTs->isVisible() ? static_cast<TFraShiShiTiShiBase*>(WldwSsTs)
                               : SpSsTs->isVisible() ? static_cast<TFraShiShiTiShiBase*>(SpSsTs)
                                                     : nullptr;
  if (!frame) return;
  if (key == Qt::Key_Up) frame->prior();
  else frame->Next();
}

bool TFrmDanJuXinXiBase::FormKeyPressEnter() {
  // Enter first accepts the choice in a visible frame. Only without one does it move the focus on,
  // and a control tagged kTagOwnEnter keeps the focus, signalled by false.
  if (WldwSsTs->isVisible()) {
    WangLaiDanWeiTiShiSelected();
    return true;
  }
  if (SpSsTs->isVisible()) {
    SangPinTiShiSelected();
    return true;
  }
  if (TagOf(focusWidget()) == kTagOwnEnter) return false;
  focusNextChild();
  return true;
}

void TFrmDanJuXinXiBase::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: FormKeyDown(event->key()); return;
    case Qt::Key_Return:
    // Enter ends here whatever the result, and the base class does not see it.
    case Qt::Key_Enter: FormKeyPressEnter(); return;
    default: TFrmBase::keyPressEvent(event);
  }
}

// ---- checks ----

bool TFrmDanJuXinXiBase::JianCaJinSouRen(QLineEdit* EdtJinSouRen, QLineEdit* EdtJinSouRenId) {
  const QString name = EdtJinSouRen->text();
  // The name is compared in full, as typed; no blanks are removed here.
  const QString select = u"select id, ygxm from ygzl where ygxm = "_s + QuotedStr(name);
  QStringList results;
  DataPacket p;
  if (!Dm1 || !Dm1->dmGetSj2({select}, results, kQxWuXu) || results.isEmpty() || !ParsePacket(results[0], p)) {
    ShowInfo(u"检查经手人资料情况失败！"_s);
    return false;
  }
  if (p.RowCount() == 1) {
    // The id always follows the name: whatever stood in the id box is replaced by that of the row
    // found.
    EdtJinSouRenId->setText(dmutil::Text(p, 0, u"id"_s));
    return true;
  }
  if (AskYesNo(u"经手人在员工资料中并不存在，需要加入吗？"_s) != kIdYes) return false;
  const QString id = TimeId(u"yyMMddHHmmsszzz"_s);
  TCommandInfo cmd;
  cmd.MessageID = Cmd::RecordAdded;
  cmd.Par1 = u"ygzl"_s;
  cmd.CtrlFormHandle = Handle();
  QString err;
  // The employee is stored by a call of its own, before the document is saved, and so remains even
  // if that save fails later. The select reads the new row back by name.
  if (!Dm1->dmExcSql({u"insert into ygzl(id, ygxm) values ("_s + QuotedStr(id) + u',' + QuotedStr(name) + u')'},
                     {select}, QxPos::MasterData(QxPos::YuanGong, QxPos::RecordAdd), cmd, err)) {
    ShowInfo(u"添加员工资料失败！"_s + err);
    return false;
  }
  // Written only after the insert succeeded, so the id box does not hold a key without a row.
  EdtJinSouRenId->setText(id);
  return true;
}

bool TFrmDanJuXinXiBase::JianCaWangLaiDanWei(TWldwInfo& Wldw, const QString& LeiXin) {
  // Wldw goes both ways: dwmc is the search text and id receives the result. The contact fields
  // and flags are used only if a new partner is inserted; LeiXin is just the word shown in the
  // messages.
  const QString select = u"select id, dwmc from wldwzl where dwmc = "_s + QuotedStr(Wldw.dwmc);
  QStringList results;
  DataPacket p;
  if (!Dm1 || !Dm1->dmGetSj2({select}, results, kQxWuXu) || results.isEmpty() || !ParsePacket(results[0], p)) {
    ShowInfo(u"检查"_s + LeiXin + u"资料情况失败！"_s);
    return false;
  }
  if (p.RowCount() == 1) {
    Wldw.id = dmutil::Text(p, 0, u"id"_s);
    return true;
  }
  if (AskYesNo(u"当前"_s + LeiXin + u"在资料中并不存在，需要加入吗？"_s) != kIdYes) return false;
  // Set before the insert because the statement carries it. After a failure it names no row, so a
  // caller may use the id only when true is returned.
  Wldw.id = TimeId(u"yyMMddHHmmsszzz"_s);
  // The flags are written as the digits 1 and 0, unquoted.
  auto flag = [](bool b) { return b ? u"1"_s : u"0"_s; };
  const QString insert = u"insert into wldwzl(id, dwmc, lxr, lxdh, lxdz, iskh, isgys, iswlgs) values ("_s +
                         QuotedStr(Wldw.id) + u',' + QuotedStr(Wldw.dwmc) + u',' + QuotedStr(Wldw.lxr) + u',' +
                         QuotedStr(Wldw.lxdh) + u',' + QuotedStr(Wldw.lxdz) + u',' + flag(Wldw.iskh) + u',' +
                         flag(Wldw.isgys) + u',' + flag(Wldw.iswlgs) + u')';
  TCommandInfo cmd;
  cmd.MessageID = Cmd::RecordAdded;
  cmd.Par1 = u"wldwzl"_s;
  cmd.CtrlFormHandle = Handle();
  QString err;
  if (!Dm1->dmExcSql({insert}, {select}, QxPos::MasterData(QxPos::WangLaiDanWei, QxPos::RecordAdd), cmd, err)) {
    ShowInfo(u"添加"_s + LeiXin + u"资料失败！"_s + err);
    return false;
  }
  return true;
}

// The stock-count window keeps its quantity under another column caption; JianCaSangPin reads the
// cells by this caption.
QString TFrmDanJuXinXiBase::SlCaption() const { return sName == u"CkPddXxSname"_s ? u"损溢数量"_s : u"数量"_s; }

bool TFrmDanJuXinXiBase::JianCaSangPin(TMyStringGrid2* grid, TStrArr_zv& ids) {
  // Receives one id for each row with a goods name, in row order. Rows without a name add nothing,
  // so positions are not row numbers: with rows 1 and 3 filled, ids[1] belongs to row 3. After
  // false the list may be partly filled.
  ids.clear();
  const bool pd = sName == u"CkPddXxSname"_s;
  const QString sl = SlCaption();
  // Row 0 holds the captions.
  for (int row = 1; row < grid->RowCount(); ++row) {
    const QString spmc = grid->GetCellValue(u"商品名称"_s, row);
    if (spmc.isEmpty()) continue;
    const QString xhgg = grid->GetCellValue(u"型号规格"_s, row);
    const QString dw = grid->GetCellValue(u"单位"_s, row);
    // Text that is no number falls back to 0 and is refused in the same way as a real 0.
    if (Decimal::ParseOr(grid->GetCellValue(sl, row), Decimal()).IsZero()) {
      ShowInfo(pd ? u"第"_s + QString::number(row) + u"行商品损溢数量为0，不需要加入盘点!"_s
                  : u"第"_s + QString::number(row) + u"行商品数量不能为0!"_s);
      return false;
    }
    QStringList results;
    DataPacket p, mx;
    // Goods are identified by name and specification together. The highest id is read in the same
    // call, for the case that the goods must be added, and it is read again for each row, so goods
    // added for an earlier row are counted.
    if (!Dm1 ||
        !Dm1->dmGetSj2({u"select id, spmc, xhgg, dw from spzl where spmc = "_s + QuotedStr(spmc) + u" and xhgg = "_s +
                            QuotedStr(xhgg),
                        u"select max(id) from spzl"_s},
                       results, kQxWuXu) ||
        results.size() != 2 || !ParsePacket(results[0], p) || !ParsePacket(results[1], mx)) {
      ShowInfo(u"检查商品资料情况时失败！"_s);
      return false;
    }
    const QString tag = u"商品：\r\n"_s + spmc + u'/' + xhgg + u"\r\n"_s;
    if (p.RowCount() == 1) {
      // A different unit is only reported: the unit is not part of the identity, and the id is
      // taken all the same.
      if (dmutil::Text(p, 0, u"dw"_s) != dw) ShowInfo(tag + u"计量单位错误，将自动使用正确的计量单位！"_s);
      ids << dmutil::Text(p, 0, u"id"_s);
      continue;
    }
    if (AskYesNo(tag + u"在商品资料中不存在，要增加该商品吗？"_s) != kIdYes) return false;
    QString id;
    bool ok = false;
    // An empty table or an id that is not a number leaves ok false. A highest id of 1041 gives
    // 1042; otherwise, and at the top of the 64-bit range where adding 1 would overflow, NewLsh
    // supplies the key.
    const qlonglong maxId = mx.RowCount() && mx.FieldCount() ? mx.rows[0].value(0).toString().toLongLong(&ok) : 0;
    if (ok && maxId < std::numeric_limits<qlonglong>::max()) id = QString::number(maxId + 1);
    else id = NewLsh();
    const QString select = u"select * from spzl where id = "_s + QuotedStr(id);
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    cmd.Par1 = u"spzl"_s;
    cmd.CtrlFormHandle = Handle();
    QString err;
    // Stored at once, like a new employee: refusing a later row does not take these goods back.
    if (!Dm1->dmExcSql({u"insert into spzl(id, spmc, xhgg, dw) values ("_s + QuotedStr(id) + u',' + QuotedStr(spmc) +
                        u',' + QuotedStr(xhgg) + u',' + QuotedStr(dw) + u')'},
                       {select}, QxPos::MasterData(QxPos::SangPin, QxPos::RecordAdd), cmd, err)) {
      ShowInfo(u"添加商品资料失败！"_s + err);
      return false;
    }
    ids << id;
  }
  // Only rows without a name were found, since any other row either added an id or returned.
  if (ids.isEmpty()) {
    ShowInfo(u"至少有一个商品条目！"_s);
    return false;
  }
  return true;
}

// ---- save, audit, print ----

bool TFrmDanJuXinXiBase::SaveToDb() {
  QStringList sqls;
  QString buildErr;
  // Statements come before any contact with the database: a failure here, or an empty list,
  // changes nothing.
  if (!SetSaveSql(sqls, buildErr)) {
    ShowInfo(buildErr.isEmpty() ? u"传入参数错误，无法获得sql！"_s : buildErr);
    return false;
  }
  if (sqls.isEmpty()) {
    ShowInfo(u"传入参数错误，无法获得sql！"_s);
    return false;
  }
  // Goes along with the save to read the stored record back; its failure does not undo the save.
  const QStringList cmdSqls = SetCmdSql();
  const bool modify = DanJuXianShiFangShi == XsMode::Modify;
  TCommandInfo cmd;
  cmd.MessageID = modify ? Cmd::RecordModified : Cmd::RecordAdded;
  cmd.Par1 = zStName;
  cmd.CtrlFormHandle = CmdFormHwnd;
  // The right that fits the mode is handed to the data module together with the statements.
  const int pos = modify ? DjXgQx : DjTjQx;
  QString err;
  bool ok = false;
  if (IsAddMode()) {
    QString lsh;
    ok = Dm1 && Dm1->dmDjbcA(sqls, cmdSqls, pos, cmd, zStName, err, lsh);
    // A new document gets its key from the save. It is kept only on success, so that the audit and
    // print that follow find the new row.
    if (ok) fLSH = lsh;
  } else {
    // An update names its row by fLSH and passes the lrsj value that ReadDanJu read with it.
    ok = Dm1 && Dm1->dmDjBcU(sqls, cmdSqls, pos, cmd, zStName, fLSH, err, fReadLrsj);
  }
  if (ok) {
    // Committed: a failed re-read is only a warning, the document is saved.
    ShowInfo(err.isEmpty() ? u"保存成功！"_s : err);
    return true;
  }
  // Lower case makes the search independent of how the database writes its message. The table name
  // inside a foreign key error tells which entry is missing: ygzl stands for the employee, wldw
  // for a partner.
  const QString low = err.toLower();
  if (low.contains(u"foreign key"_s)) {
    if (low.contains(u"ygzl"_s)) ShowInfo(u"经手人不存在！"_s);
    else if (low.contains(u"wldw"_s))
      ShowInfo(u"往来单位不存在！请检查客户名称或者承运单位是否在往来单位资料中存在！"_s);
    else ShowInfo(u"保存到数据库失败！"_s + low);
  } else if (low.contains(u"primary or unique key"_s)) {
    ShowInfo(u"单据编号重复！"_s);
  } else {
    ShowInfo(u"保存到数据库失败！"_s + low);
  }
  return false;
}

bool TFrmDanJuXinXiBase::DanJuSenHe(QString& ErStr) {
  // The right is checked before anything is sent, and the refusal travels in ErStr instead of a
  // message box.
  if (!CurrentUser.GetQuanXian(DjShQx)) {
    // The caller shows the refusal with its own text.
    ErStr = QxRefusalCommand(DjShQx);
    return false;
  }
  TCommandInfo cmd;
  cmd.MessageID = Cmd::RecordModified;
  cmd.Par1 = zStName;
  cmd.CtrlFormHandle = CmdFormHwnd;
  // Works on the row named by fLSH, so the document must have been read or saved before.
  const QStringList cmdSqls{Zbzd.GetSql() + u" from "_s + zStName + u" where lsh = "_s + QuotedStr(fLSH)};
  QString err;
  if (Dm1 && Dm1->dmDjsh(DjShQx, err, fLSH, zTbName, cmd, 1, cmdSqls)) return true;
  ErStr = err;
  return false;
}

bool TFrmDanJuXinXiBase::DanJuDaYin(const QString&) {
  const TMuBanXuanZe muBan = ChooseDanJuMuBan(this, DanJuMuBanName);
  // Giving up the choice of template ends the print without a message, before the right is
  // checked.
  if (muBan.JieGuo == MbXzQx) return false;
  if (!HasQuanXianOrSay(DjDyQx)) return false;
  // The document is read again by its key: what is printed is the stored state, not the content of
  // the controls.
  QStringList sqls{Zbzd.GetSql() + u" from "_s + zStName + u" where lsh = "_s + QuotedStr(fLSH)};
  if (!cStName.isEmpty())
    sqls << Cbzd.GetSql() + u" from "_s + cStName + u" where lsh = "_s + QuotedStr(fLSH) + u" order by xh"_s;
  QStringList results;
  if (!Dm1 || !Dm1->dmGetSj2(sqls, results, DjDyQx) || results.size() != sqls.size()) return false;
  DataPacket zb;
  if (!ParsePacket(results[0], zb)) return false;
  if (zb.RowCount() != 1) {
    ShowInfo(u"此单据不存在！"_s);
    return false;
  }
  const QVariant ysh = zb.rows[0].value(zb.FieldIndex(u"ysh"_s));
  // Decided by the ysh value just read: only a document with ysh 1 is printed. SaveCommand
  // therefore prints only after a successful audit.
  if (ysh.toInt() != 1) {
    ShowInfo(u"此单据未审核，不能打印！"_s);
    return false;
  }
  // The packets go on as the text received; a document without a detail view passes an empty
  // second one.
  RunDanJuDaYin(this, DanJuDaYinClass, DanJuMuBanName, muBan, results[0], sqls.size() > 1 ? results[1] : QString());
  return false;
}

// ---- commands ----

void TFrmDanJuXinXiBase::RunDisabled(const std::function<void()>& command) {
  // A disabled window takes no clicks or keys, so the command cannot be started a second time
  // while it is still running.
  setEnabled(false);
  command();
  setEnabled(true);
}

void TFrmDanJuXinXiBase::CommitGridEditors() {
  // Text in an open cell editor is not yet part of the grid. It must be committed before
  // BeforeSaveCheck and the statements read the cells, or the last entry would be lost.
  for (TMyStringGrid2* g : findChildren<TMyStringGrid2*>()) g->CommitEditor();
}

void TFrmDanJuXinXiBase::SaveCommand(bool audit, bool print) {
  if (IsViewMode() || closing_) return;
  CommitGridEditors();
  if (!BeforeSaveCheck()) return;
  if (!SaveToDb()) return;
  // The document is already stored at this point. A failed audit is therefore only reported,
  // printing is skipped, and AfterSave runs as after a plain save.
  if (audit) {
    QString er;
    if (!DanJuSenHe(er)) {
      ShowInfo(u"单据已保存成功，但审核时失败！如需审核请到单据管理窗口找到本单据进行审核。错误："_s + er);
    } else if (print) {
      DanJuDaYin();
    }
  }
  AfterSave();
}

void TFrmDanJuXinXiBase::btn1Click() {
  RunDisabled([this] { SaveCommand(false, false); });
}

void TFrmDanJuXinXiBase::btn3Click() {
  RunDisabled([this] { SaveCommand(true, false); });
}

void TFrmDanJuXinXiBase::btn4Click() {
  RunDisabled([this] {
    if (IsViewMode()) {
      if (DanJuDaYin()) close();
      return;
    }
    SaveCommand(true, true);
  });
}

void TFrmDanJuXinXiBase::btn2Click() { close(); }

void TFrmDanJuXinXiBase::AfterSave() {
  // The mode must be tested too: when a document is modified the box is hidden but can still be
  // ticked.
  if (chkAfterSaveAdd->isChecked() && IsAddMode()) {
    DelSelfText();
    // The next document must not carry the key of the one just saved; its own arrives with its
    // save.
    fLSH.clear();
    // If no number can be had, this call itself asks for the window to close.
    SetNewBianHao();
    return;
  }
  close();
}

// Both handlers store the state of the same button: by the time clicked arrives the pair has
// already switched, so one value tells both cases.
void TFrmDanJuXinXiBase::RBtnBqckClick() { IniWriteBool(u"IsShowModal"_s, sName, RBtnDhkck->isChecked(), fIniFile); }

void TFrmDanJuXinXiBase::RBtnDhkckClick() { IniWriteBool(u"IsShowModal"_s, sName, RBtnDhkck->isChecked(), fIniFile); }

bool TFrmDanJuXinXiBase::PickFromList(const QString& listClass,
                                      const std::function<void(TFrmJiBenZiLiaoGuanLiBase*)>& take) {
  return PickJiBenZiLiao(this, listClass, take);
}

QStringList TFrmDanJuXinXiBase::MasterReReadSql() const {
  // A new document has no key until it is saved, so the statement carries a placeholder in its
  // place.
  const QString key = IsAddMode() ? kLshPlaceholder : fLSH;
  return {Zbzd.GetSql() + u" from "_s + zStName + u" where lsh = "_s + QuotedStr(key)};
}

bool TFrmDanJuXinXiBase::CheckJinSouRen(QLineEdit* jsr, QLineEdit* jsrId) {
  if (jsr->text().isEmpty()) {
    ShowInfo(u"经手人不能为空！"_s);
    return false;
  }
  return JianCaJinSouRen(jsr, jsrId);
}

bool TFrmDanJuXinXiBase::CheckJinSouRenAndWangLaiDanWei(QLineEdit* jsr, QLineEdit* jsrId, QLineEdit* wldw,
                                                        QLineEdit* wldwId, TWldwInfo partner) {
  // The employee is settled first, so jsrId may already be filled when the partner check fails.
  if (!CheckJinSouRen(jsr, jsrId)) return false;
  if (wldw->text().isEmpty()) {
    ShowInfo(u"往来单位不能为空！"_s);
    return false;
  }
  // partner is a copy, and the id box is rewritten only after success. The id put in here is
  // replaced by the one found for the name, so an id left from an earlier name does not survive.
  partner.id = wldwId->text();
  partner.dwmc = wldw->text();
  if (!JianCaWangLaiDanWei(partner, u"往来单位"_s)) return false;
  wldwId->setText(partner.id);
  return true;
}

bool TFrmDanJuXinXiBase::PickWangLaiDanWei(QLineEdit* name, QLineEdit* id) {
  if (IsViewMode()) return false;
  return PickFromList(u"TFrmWangLaiDanWeiGuanLi"_s, [name, id](TFrmJiBenZiLiaoGuanLiBase* l) {
    name->setText(l->CurrentValue(u"dwmc"_s).toString());
    id->setText(l->CurrentValue(u"id"_s).toString());
  });
}

bool TFrmDanJuXinXiBase::WangLaiDanWeiLookupAt(QLineEdit* edit, int widthFactor, QString& Str1, int& vLeft, int& vTop,
                                               int& vWidth) {
  if (!Xtsz.QiYonShiShiTiShi || IsViewMode()) return false;
  Str1 = edit->text().trimmed();
  if (Str1.isEmpty()) return false;
  // The lower left corner of the edit in window coordinates, the system in which RunLookup moves
  // the frame.
  const QPoint p = edit->mapTo(this, QPoint(0, edit->height()));
  vLeft = p.x();
  vTop = p.y();
  // The frame may be wider than its edit: an edit of 120 with factor 3 asks for 360, which
  // RunLookup then fits to the window.
  vWidth = edit->width() * widthFactor;
  // RunLookup needs the owner to place the frame above the edit when there is no room below.
  WldwSsTs->SetOwnered(edit);
  return true;
}

void TFrmDanJuXinXiBase::WangLaiDanWeiEnter(QLineEdit* edit, const std::function<void()>& pick) {
  // Remembered before hiding, because it decides what Enter means: a visible frame with rows
  // supplies the name, no frame and an empty edit open the pick list, and any other case just
  // moves on.
  const bool shown = WldwSsTs->isVisible();
  WldwSsTs->hide();
  if (!shown && edit->text().trimmed().isEmpty()) {
    pick();
    return;
  }
  // Only the name is taken over here; JianCaWangLaiDanWei looks up the id by name when the
  // document is checked.
  if (shown && !WldwSsTs->Cds1->IsEmpty())
    if (const Field* f = WldwSsTs->Cds1->FindField(u"dwmc"_s)) edit->setText(f->AsString());
  edit->setFocus();
  FocusNext();
}

bool TFrmDanJuXinXiBase::PickJinSouRen(QLineEdit* EdtJinSouRen, QLineEdit* EdtJinSouRenId) {
  if (IsViewMode()) return false;
  return PickFromList(u"TFrmYuanGonZiLiaoGuanLi"_s, [&](TFrmJiBenZiLiaoGuanLiBase* l) {
    EdtJinSouRen->setText(l->CurrentValue(u"ygxm"_s).toString());
    EdtJinSouRenId->setText(l->CurrentValue(u"ID"_s).toString());
  });
}

void TFrmDanJuXinXiBase::FormClose() {
  TFrmBase::FormClose();
  // Without a section name or a file there is nowhere to store the settings.
  if (sName.isEmpty() || fIniFile.isEmpty()) return;
  IniFile ini(fIniFile);
  ini.WriteString(sName, u"chkAfterSaveAdd"_s, chkAfterSaveAdd->isChecked() ? u"1"_s : u"0"_s);
  ini.WriteString(sName, u"IsShowModal"_s, RBtnDhkck->isChecked() ? u"1"_s : u"0"_s);
  // Both values are set first and then written to the file by this one call.
  ini.Save();
  // A window closed before its layout was loaded has no columns; saving then would replace the
  // stored layout with an empty one.
  if (!fConfigPath.isEmpty() && Cbzd.ColCount() > 0) Cbzd.SaveToFile(CbzdFile());
}
