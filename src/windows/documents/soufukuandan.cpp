/*
 * Runs the receipt and payment windows, in which an amount is settled against a partner's open
 * documents. One base class does the work, and a TSouFuKuanDef supplies the captions, view,
 * columns and messages that differ. The amount received or paid plus the discount gives 销账金额;
 * subtracting the grid's current amounts gives 可销余额, and RecalcAmounts renews both after changes.
 * Rows come from RefreshList or PickDocuments through FillRow. Saving needs BeforeSaveCheck first:
 * it collects the document ids in XsdLsh, which SetSaveSql then consumes in row order.
 */
#include "windows/documents/soufukuandan.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/pictureformat.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "widgets/foundation/colinfoset.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/mystringgrid2.h"
#include "widgets/foundation/windowtext.h"
#include "windows/documents/entryparts.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

using dmutil::Dec;
using dmutil::Value;

namespace {

const QString kYwdh = u"业务单号"_s;
const QString kDjlx = u"单据类型"_s;
const QString kBz = u"备注"_s;
const QString kViewRefusal = u"在查看单据时不支持本操作！"_s;

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// An edit and its picker button, side by side with no gap.
QHBoxLayout* EditWithButton(QLineEdit* e, QToolButton* b) {
  auto* h = new QHBoxLayout;
  h->setSpacing(0);
  h->addWidget(e, 1);
  h->addWidget(b);
  return h;
}

// Lets a lambda see a widget's key presses before the widget does; returning true swallows the
// key. The widget is the parent and deletes the hook, so callers keep no pointer.
class KeyHook : public QObject {
 public:
  KeyHook(QWidget* w, std::function<bool(QKeyEvent*)> handle) : QObject(w), handle_(std::move(handle)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && handle_(static_cast<QKeyEvent*>(event))) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(QKeyEvent*)> handle_;
};

}  // namespace

// One picker shared by both windows. It may be unset, so PickDocuments tests it before the call.
TSettlementPicker& SettlementPicker() {
  static TSettlementPicker picker;
  return picker;
}

// Destroying child widgets can move the focus. The application's signal has to be cut here, while
// this class is still whole, or LeaveGrid could run on a grid that is half gone.
TFrmSouFuKuanDanXinXiBase::~TFrmSouFuKuanDanXinXiBase() { disconnect(leaveGridConn_); }

TFrmSouFuKuanDanXinXiBase::TFrmSouFuKuanDanXinXiBase(const TSouFuKuanDef& def, QWidget* parent)
    : TFrmDanJuXinXiBase(parent), def_(def) {
  BuildBody();
}

// The Connect steps come last because they dereference the edits, buttons and grid created by the
// steps before them.
void TFrmSouFuKuanDanXinXiBase::BuildBody() {
  BuildNote();
  auto* body = new QVBoxLayout(pnl3);
  BuildHeader(body);
  BuildCommandBar(body);
  StrGrd1 = new TMyStringGrid2(pnl3);
  StrGrd1->setObjectName(u"StrGrd1"_s);
  body->addWidget(StrGrd1, 1);
  ConnectCommands();
  ConnectPartnerEdits();
  ConnectGrid();
}

void TFrmSouFuKuanDanXinXiBase::BuildNote() {
  setWindowTitle(TDanJuLeiXin::S(DanJuLeiXinOf(def_.doc).XinXiCaption));
  lblNote = new QLabel(def_.note, pnl1);
  lblNote->setObjectName(u"lblNote"_s);
  lblNote->setStyleSheet(u"color: blue"_s);
  pnl1->layout()->addWidget(lblNote);
}

void TFrmSouFuKuanDanXinXiBase::BuildHeader(QVBoxLayout* body) {
  auto* g = new QGridLayout;
  body->addLayout(g);
  CreateHeaderFields();
  LayOutHeader(g);
}

// The head fields in Tab order.
void TFrmSouFuKuanDanXinXiBase::CreateHeaderFields() {
  // Qt's default Tab chain follows the order of creation. Moving a field here changes the cursor's
  // path even if its place in the layout stays the same.
  EdtDjbh = NamedEdit(pnl3, u"EdtDjbh"_s, 21);
  DtpYeWuRiQi = new QDateEdit(QDate::currentDate(), pnl3);
  DtpYeWuRiQi->setObjectName(u"DtpYeWuRiQi"_s);
  DtpYeWuRiQi->setCalendarPopup(true);
  DtpYeWuRiQi->setDisplayFormat(u"yyyy-MM-dd"_s);
  EdtJinSouRen = NamedEdit(pnl3, u"EdtJinSouRen"_s, 20);
  // The name is not typed but picked, so it cannot drift from the id in the hidden edit beside it.
  // Only the id goes into the saved statement.
  EdtJinSouRen->setReadOnly(true);
  SetTag(EdtJinSouRen, kTagOwnEnter);
  btnJinSouRen = new QToolButton(pnl3);
  btnJinSouRen->setObjectName(u"btnJinSouRen"_s);
  btnJinSouRen->setText(u">>"_s);
  EdtJinSouRenID = NamedEdit(pnl3, u"EdtJinSouRenID"_s);
  EdtJinSouRenID->hide();
  EdtWangLaiDanWei = NamedEdit(pnl3, u"EdtWangLaiDanWei"_s, 50);
  SetTag(EdtWangLaiDanWei, kTagOwnEnter);
  btnWangLaiDanWei = new QToolButton(pnl3);
  btnWangLaiDanWei->setObjectName(u"btnWangLaiDanWei"_s);
  btnWangLaiDanWei->setText(u">>"_s);
  EdtWangLaiDanWeiID = NamedEdit(pnl3, u"EdtWangLaiDanWeiID"_s);
  EdtWangLaiDanWeiID->hide();
  EdtBeiZu = NamedEdit(pnl3, u"EdtBeiZu"_s, 200);
  // The member serves both windows, and only its object name comes from the definition:
  // EdtShiSouJinE for receipts, EdtShiFuJinE for payments.
  EdtShiSouJinE = NamedEdit(pnl3, def_.amountEdit);
  EdtYouHuiJinE = NamedEdit(pnl3, u"EdtYouHuiJinE"_s);
  EdtDiZangJinE = NamedEdit(pnl3, u"EdtDiZangJinE"_s);
  // Computed by RecalcAmounts, so it takes no input; to change it the user changes one of its two
  // parts.
  EdtDiZangJinE->setReadOnly(true);
  EdtDiZangJinE->setEnabled(false);
  EdtKeXiaoYuE = NamedEdit(pnl3, u"EdtKeXiaoYuE"_s);
  EdtKeXiaoYuE->setReadOnly(true);
}

// Four rows of label and field pairs; the labels are created here, after the fields.
void TFrmSouFuKuanDanXinXiBase::LayOutHeader(QGridLayout* g) {
  auto* amountLabel = new QLabel(def_.amountCaption, pnl3);
  amountLabel->setStyleSheet(u"color: red"_s);
  g->addWidget(new QLabel(u"单据编号"_s, pnl3), 0, 0);
  g->addWidget(EdtDjbh, 0, 1);
  g->addWidget(new QLabel(u"业务日期"_s, pnl3), 0, 2);
  g->addWidget(DtpYeWuRiQi, 0, 3);
  g->addWidget(new QLabel(u"经手人"_s, pnl3), 0, 4);
  g->addLayout(EditWithButton(EdtJinSouRen, btnJinSouRen), 0, 5);
  g->addWidget(new QLabel(u"往来单位"_s, pnl3), 1, 0);
  g->addLayout(EditWithButton(EdtWangLaiDanWei, btnWangLaiDanWei), 1, 1, 1, 3);
  g->addWidget(new QLabel(u"备注"_s, pnl3), 1, 4);
  g->addWidget(EdtBeiZu, 1, 5);
  g->addWidget(amountLabel, 2, 0);
  g->addWidget(EdtShiSouJinE, 2, 1);
  g->addWidget(new QLabel(u"优惠金额"_s, pnl3), 2, 2);
  g->addWidget(EdtYouHuiJinE, 2, 3);
  g->addWidget(new QLabel(u"销账金额"_s, pnl3), 2, 4);
  g->addWidget(EdtDiZangJinE, 2, 5);
  g->addWidget(new QLabel(u"可销余额"_s, pnl3), 3, 4);
  g->addWidget(EdtKeXiaoYuE, 3, 5);
  for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);
}

void TFrmSouFuKuanDanXinXiBase::BuildCommandBar(QVBoxLayout* body) {
  auto* bar = new QHBoxLayout;
  btnRefresh = Button(pnl3, u"btnRefresh"_s, def_.refreshCaption);
  btnAlloc = Button(pnl3, u"btnAlloc"_s, def_.allocCaption);
  btnDelRow = Button(pnl3, u"btnDelRow"_s, u"删除当前所选"_s);
  btnDetail = Button(pnl3, u"btnDetail"_s, def_.detailCaption);
  btnColSet = Button(pnl3, u"btnColSet"_s, u"列配置"_s);
  for (QPushButton* b : {btnRefresh, btnAlloc, btnDelRow, btnDetail, btnColSet}) bar->addWidget(b);
  bar->addStretch();
  body->addLayout(bar);
}

void TFrmSouFuKuanDanXinXiBase::ConnectCommands() {
  connect(btnRefresh, &QPushButton::clicked, this, [this] { RefreshList(); });
  connect(btnAlloc, &QPushButton::clicked, this, [this] {
    // The view mode test sits here and not in AutoAllocate, since its other caller, RefreshList,
    // has already made it.
    if (!RefuseInViewMode()) AutoAllocate();
  });
  connect(btnDelRow, &QPushButton::clicked, this, [this] { DeleteCurrentRow(); });
  connect(btnDetail, &QPushButton::clicked, this, [this] { ViewDetail(); });
  connect(btnColSet, &QPushButton::clicked, this, [this] { ColumnSettings(); });
  for (QLineEdit* e : {EdtShiSouJinE, EdtYouHuiJinE}) {
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      // Text that does not parse counts as zero, so "abc" becomes a formatted 0. The recalculation
      // must follow this rewrite because it reads the edits.
      e->setText(Money(Decimal::ParseOr(e->text(), Decimal())));
      RecalcAmounts();
    });
  }
}

// 经手人 and 往来单位: the pickers' buttons, Enter and the partner's prompt.
void TFrmSouFuKuanDanXinXiBase::ConnectPartnerEdits() {
  connect(btnJinSouRen, &QToolButton::clicked, this, [this] {
    if (!IsViewMode() && PickJinSouRen(EdtJinSouRen, EdtJinSouRenID)) EdtWangLaiDanWei->setFocus();
  });
  connect(btnWangLaiDanWei, &QToolButton::clicked, this, [this] { btnWangLaiDanWeiClick(); });
  new KeyHook(EdtJinSouRen, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    // Enter opens the picker only while the name is empty; with a name present it just moves on,
    // so a chosen person is not asked for again.
    if (!IsViewMode() && EdtJinSouRen->text().trimmed().isEmpty()) {
      if (PickJinSouRen(EdtJinSouRen, EdtJinSouRenID)) EdtWangLaiDanWei->setFocus();
    } else {
      FocusNext();
    }
    return true;
  });
  new KeyHook(EdtWangLaiDanWei, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    WldwEnter();
    return true;
  });
  // textEdited fires for the user's typing only. Names set by the program, on loading or picking,
  // therefore do not open the prompt.
  connect(EdtWangLaiDanWei, &QLineEdit::textEdited, this, [this] { PostWangLaiDanWeiShiShiTiShi(); });
  connect(EdtWangLaiDanWei, &QLineEdit::editingFinished, this, [this] {
    // Focus moving into the prompt also finishes the edit. Hiding it then would take away the list
    // the user is about to choose from.
    if (!WldwSsTs->IsFocused() && !EdtWangLaiDanWei->hasFocus()) WldwSsTs->hide();
  });
}

void TFrmSouFuKuanDanXinXiBase::ConnectGrid() {
  // Grid: only 业务单号 has a button (the picker); no typing there; leaving a cell formats its row.
  StrGrd1->OnGetEditStyle = [this](int col, int, TEditStyle& style) {
    if (StrGrd1->Cells(col, 0) == kYwdh) style = esEllipsis;
  };
  StrGrd1->OnEditButtonClick = [this](TMyStringGrid2*, int, int) { PickDocuments(); };
  StrGrd1->OnKeyPress = [](TMyStringGrid2* grid, QKeyEvent* e, bool& handled) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // The editor is committed before the cursor moves, so that the handler for the cell left
      // finds the new text.
      handled = true;
      grid->CommitEditor();
      grid->MoveToNextCell();
      return;
    }
    // Keys that carry text are swallowed in the number column, which is filled by FillRow. Keys
    // without text, such as the arrows, still work.
    if (grid->Cells(grid->Col(), 0) == kYwdh && !e->text().isEmpty()) handled = true;
  };
  // Focus moving out of the grid (or its editor) to another control of the window.
  leaveGridConn_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    auto inGrid = [this](QWidget* w) { return w && (w == StrGrd1 || StrGrd1->isAncestorOf(w)); };
    // Three cases must not count as leaving: no focus widget at all, as when the application loses
    // activation; a move between the grid and its own editor; and a widget in another window, such
    // as a dialog opened from here.
    if (inGrid(old) && now && !inGrid(now) && isAncestorOf(now)) LeaveGrid();
  });
  connect(StrGrd1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int prevRow, int prevCol) {
    // The cell left is tidied before anything else. Both indexes must be at least 1, which rules
    // out the caption row, column 0 and Qt's -1 for "no previous cell".
    if (prevRow >= 1 && prevCol >= 1) {
      StrGrd1->SetCells(prevCol, prevRow, StrGrd1->Cells(prevCol, prevRow).trimmed());
      FormatRow(prevRow);
    }
    if (IsViewMode()) {
      StrGrd1->SetEditing(false);
      return;
    }
    bool readOnly = false;
    const QString cap = StrGrd1->Cells(col, 0);
    for (const auto& c : Cbzd.ColInfos)
      if (c.CxXsm == cap && c.SFZD) readOnly = true;
    // Row 0 holds the captions and is never opened for typing, whatever its column allows.
    StrGrd1->SetEditing(!readOnly && row >= 1);
    RecalcAmounts();
  });
}

void TFrmSouFuKuanDanXinXiBase::ChuShiZhi() {
  SetLeiXin(DanJuLeiXinOf(def_.doc));
  fDjBhEdt = EdtDjbh;
}

bool TFrmSouFuKuanDanXinXiBase::ChuShiUi() {
  TFrmDanJuXinXiBase::ChuShiUi();
  int rows = IniReadInteger(u"StrGrd1RowCount"_s, sName, fIniFile, 8);
  // The stored count includes the caption row, so anything below 2 would leave no data row and
  // falls back to 8.
  if (rows < 2) rows = 8;
  // The columns must exist before the cursor is placed, as ColOfCaption looks the caption up in
  // the grid.
  FillStrGrdCol(Cbzd, StrGrd1);
  StrGrd1->SetRowCount(rows);
  StrGrd1->SetCol(StrGrd1->ColOfCaption(kYwdh));
  DtpYeWuRiQi->setDate(Clock().Now().date());
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  EdtShiSouJinE->setText(Money(Decimal()));
  EdtYouHuiJinE->setText(Money(Decimal()));
  RecalcAmounts();
  EdtWangLaiDanWei->setFocus();
  return true;
}

QString TFrmSouFuKuanDanXinXiBase::Money(Decimal d) const { return FormatDecimal(Xtsz.JinEXiaoSu, d); }

// An empty or unreadable cell counts as zero, so sums need no special case for rows without an
// amount. Where bad text must be refused, as in SetSaveSql, Decimal::Parse is used directly.
Decimal TFrmSouFuKuanDanXinXiBase::CellMoney(const QString& caption, int row) const {
  return Decimal::ParseOr(StrGrd1->GetCellValue(caption, row).trimmed(), Decimal());
}

// Received 100 and discount 5 give 销账金额 105; rows of 60 and 30 leave 可销余额 15. A negative remainder
// means the rows hold more than there is to settle.
void TFrmSouFuKuanDanXinXiBase::RecalcAmounts() {
  const Decimal ss = Decimal::ParseOr(EdtShiSouJinE->text(), Decimal());
  const Decimal yh = Decimal::ParseOr(EdtYouHuiJinE->text(), Decimal());
  try {
    const Decimal dz = ss + yh;
    EdtDiZangJinE->setText(Money(dz));
    Decimal sum;
    for (int r = 1; r < StrGrd1->RowCount(); ++r) sum = sum + CellMoney(def_.capBcje, r);
    EdtKeXiaoYuE->setText(Money(dz - sum));
  } catch (const DecimalOverflow&) {
    // After an overflow both results are emptied, so no older figure stays on screen beside the
    // new input.
    EdtDiZangJinE->clear();
    EdtKeXiaoYuE->clear();
  }
}

// A row counts as used only if it has a 业务单号. Without one its amounts are blanked, so a stray
// figure cannot enter the total; with one, unreadable amounts become zero. A row outside the data
// rows returns at once, without recalculating.
void TFrmSouFuKuanDanXinXiBase::FormatRow(int row) {
  if (row < 1 || row >= StrGrd1->RowCount()) return;
  const bool has = !StrGrd1->GetCellValue(kYwdh, row).trimmed().isEmpty();
  for (const QString& cap : {def_.capBcje, def_.capDjje, def_.capYjje, def_.capYjye}) {
    // The user can configure the columns, so a caption may be absent from the grid.
    if (StrGrd1->ColOfCaption(cap) < 0) continue;
    StrGrd1->SetCellValue(cap, row, has ? Money(CellMoney(cap, row)) : QString());
  }
  RecalcAmounts();
}

void TFrmSouFuKuanDanXinXiBase::LeaveGrid() {
  // Must come first: text still in the open editor would otherwise be missing from the cell that
  // is trimmed and formatted next.
  StrGrd1->CommitEditor();
  const int row = StrGrd1->Row(), col = StrGrd1->Col();
  if (row >= 1 && col >= 1) StrGrd1->SetCells(col, row, StrGrd1->Cells(col, row).trimmed());
  FormatRow(row);
  StrGrd1->SetCol(StrGrd1->ColOfCaption(kYwdh));
}

void TFrmSouFuKuanDanXinXiBase::WidenToContents() {
  // Document numbers and type names are read whole: their columns grow to them, never shrink.
  for (const QString& cap : {kYwdh, kDjlx}) {
    const int col = StrGrd1->ColOfCaption(cap);
    if (col < 0) continue;
    // Starting from the present width is what keeps a column from shrinking. A column of 80 with a
    // text 100 wide becomes 116; with a text 40 wide it stays 80. Row 0 is measured too, so the
    // caption also fits.
    int need = StrGrd1->ColWidths(col);
    for (int r = 0; r < StrGrd1->RowCount(); ++r)
      need = std::max(need, StrGrd1->fontMetrics().horizontalAdvance(StrGrd1->Cells(col, r)) + 16);
    StrGrd1->SetColWidths(col, need);
  }
}

// Keys in doc must be upper case, and both callers convert them. A missing or non-numeric amount
// becomes zero. Rows are appended until the target row exists, and 备注 is left as it was.
void TFrmSouFuKuanDanXinXiBase::FillRow(int row, const QVariantMap& doc) {
  while (row >= StrGrd1->RowCount()) StrGrd1->AppendRows(1);
  auto money = [&](const char* f) {
    return Money(DecimalFromVariant(doc.value(QString::fromLatin1(f))).value_or(Decimal()));
  };
  // The current amount starts as the whole open balance, so a picked document is proposed for full
  // settlement. After a refresh AutoAllocate replaces this proposal.
  StrGrd1->SetCellValue(def_.capBcje, row, money("YJYE"));
  StrGrd1->SetCellValue(kYwdh, row, doc.value(u"DJBH"_s).toString());
  StrGrd1->SetCellValue(kDjlx, row, doc.value(u"DJLX2"_s).toString());
  StrGrd1->SetCellValue(def_.capDjje, row, money("DJJE"));
  StrGrd1->SetCellValue(def_.capYjje, row, money("YJJE"));
  StrGrd1->SetCellValue(def_.capYjye, row, money("YJYE"));
}

// True tells the caller to stop; the message has already been shown.
bool TFrmSouFuKuanDanXinXiBase::RefuseInViewMode() {
  if (!IsViewMode()) return false;
  ShowInfo(kViewRefusal);
  return true;
}

void TFrmSouFuKuanDanXinXiBase::RefreshList() {
  if (RefuseInViewMode()) return;
  const QString partner = EdtWangLaiDanWei->text().trimmed();
  if (partner.isEmpty()) {
    ShowInfo(u"请先填入往来单位！"_s);
    return;
  }
  QList<DataPacket> packets;
  // Audited documents of this partner with a balance other than zero, oldest first. The order
  // matters: AutoAllocate pays from the top, so the oldest are settled first.
  const QString sql = u"select * from "_s + def_.openView + u" where ysh = 1 and yjye <> 0 and wldw = "_s +
                      QuotedStr(partner) + u" order by ywrq asc"_s;
  if (!Dm1 || !Dm1->dmGetSj1({sql}, packets, kQxWuXu) || packets.isEmpty()) return;
  const DataPacket& p = packets[0];
  // Cleared only after the query succeeded, so a failed read leaves the user's rows in place.
  StrGrd1->DelContent();
  if (p.RowCount() == 0) {
    RecalcAmounts();
    ShowInfo(u"当前单位没有未结单据！"_s);
    return;
  }
  for (int r = 0; r < p.RowCount(); ++r) {
    QVariantMap doc;
    for (int f = 0; f < int(p.fields.size()); ++f)
      doc.insert(p.fields[size_t(f)].name.toUpper(), p.rows[size_t(r)].value(f));
    FillRow(r + 1, doc);
  }
  WidenToContents();
  // ColOfCaption is negative for a column that is not shown; max keeps the cursor on a data
  // column.
  StrGrd1->SetCol(std::max(1, StrGrd1->ColOfCaption(def_.capBcje)));
  AutoAllocate();
}

// Spreads 销账金额 over the rows in two passes. With 100 to settle and balances 80, -30 and 70, the
// first pass takes -30 in full, raising the rest to 130. The second gives 80 and then the
// remaining 50, and the sum is again 100. Only balances are read and only current amounts written,
// so running it twice gives the same result.
void TFrmSouFuKuanDanXinXiBase::AutoAllocate() {
  try {
    Decimal rest = Decimal::ParseOr(EdtDiZangJinE->text(), Decimal());
    const int n = StrGrd1->RowCount();
    for (int r = 1; r < n; ++r) {
      if (StrGrd1->GetCellValue(kYwdh, r).trimmed().isEmpty()) continue;
      const Decimal b = CellMoney(def_.capYjye, r);
      if (b.IsNegative()) {
        StrGrd1->SetCellValue(def_.capBcje, r, Money(b));
        rest = rest - b;
      }
    }
    // Positive balances wait until every negative one has been added to the rest, wherever it
    // stands in the grid. What is left over at the end is no error here; it shows as 可销余额.
    for (int r = 1; r < n; ++r) {
      if (StrGrd1->GetCellValue(kYwdh, r).trimmed().isEmpty()) continue;
      const Decimal b = CellMoney(def_.capYjye, r);
      if (b.IsNegative()) continue;
      // Never a negative amount on a positive balance: what is left, not below 0.
      const Decimal take = b.IsZero() ? Decimal() : std::min(b, std::max(rest, Decimal()));
      // Once the rest is used up, later rows get an explicit zero, which replaces the full balance
      // FillRow had proposed.
      StrGrd1->SetCellValue(def_.capBcje, r, Money(take));
      rest = rest - take;
    }
  } catch (const DecimalOverflow&) {
  }
  // Also reached after an overflow, when rows already written keep their amounts; the totals then
  // follow whatever the grid holds.
  RecalcAmounts();
}

void TFrmSouFuKuanDanXinXiBase::PickDocuments() {
  if (RefuseInViewMode()) return;
  const QString partner = EdtWangLaiDanWei->text().trimmed();
  if (partner.isEmpty()) {
    ShowInfo(u"请先填入往来单位！"_s);
    return;
  }
  if (!SettlementPicker()) return;
  const QList<QVariantMap> docs = SettlementPicker()(this, def_.picker,
                                                     u"ysh = 1 and yjye <> 0 and wldw = "_s + QuotedStr(partner));
  // Filling starts at the current row and overwrites the rows below it, one for each chosen
  // document. The lower bound of 1 protects the captions. A document already in another row is not
  // noticed here but in SetXsdLshArr.
  int row = std::max(1, StrGrd1->Row());
  for (const QVariantMap& d : docs) {
    QVariantMap upper;
    for (auto it = d.begin(); it != d.end(); ++it) upper.insert(it.key().toUpper(), it.value());
    FillRow(row++, upper);
  }
  WidenToContents();
  // An empty list means nothing was chosen, and the cursor then stays where it was.
  if (!docs.isEmpty()) StrGrd1->SetCol(std::max(1, StrGrd1->ColOfCaption(def_.capBcje)));
  RecalcAmounts();
}

void TFrmSouFuKuanDanXinXiBase::DeleteCurrentRow() {
  if (RefuseInViewMode()) return;
  StrGrd1->DelRow(StrGrd1->Row());
  // The removed row's amount returns to 可销余额.
  RecalcAmounts();
}

// Allowed in view mode, unlike the other grid commands, because it changes nothing in this
// document.
void TFrmSouFuKuanDanXinXiBase::ViewDetail() {
  const int row = StrGrd1->Row();
  const QString djbh = StrGrd1->GetCellValue(kYwdh, row).trimmed();
  if (djbh.isEmpty()) {
    ShowInfo(u"选择行没有记录！"_s);
    return;
  }
  const QString kind = StrGrd1->GetCellValue(kDjlx, row).trimmed();
  QString cls, section;
  // The text in the type column selects the window class. A text not listed in the definition
  // leaves cls empty and ends in the message below.
  for (const auto& [text, djlx] : def_.kinds) {
    if (text != kind) continue;
    const TDanJuXinXiOf d = DanJuXinXiOfType(djlx);
    cls = d.Class;
    section = d.Section;
  }
  if (cls.isEmpty()) {
    ShowInfo(u"未知单据类型！"_s);
    return;
  }
  TFormArgs args;
  args.Owner = this;
  args.DanJuXianShiFangShi = XsMode::View;
  args.fDjbh = djbh;
  args.CmdFormHwnd = 0;
  args.fIsShowModal = true;
  // The pointer owns the window, so it is destroyed on each way out, including the failed cast
  // below. RunModal must therefore have ended before this scope does.
  std::unique_ptr<QWidget> w(FormRegistry::Create(cls, args));
  auto* f = qobject_cast<TFrmDanJuXinXiBase*>(w.get());
  if (!f) return;
  // Remembered before the window runs and written back afterwards, so viewing a detail leaves the
  // user's own choice for that window type unchanged.
  const bool startModal = IniReadBool(u"IsShowModal"_s, section, ZtInfo.IniFile, true);
  f->fIsShowModal = true;
  f->ChuShiZhi();
  f->grp1->hide();
  RunModal(f);
  IniWriteBool(u"IsShowModal"_s, section, startModal, ZtInfo.IniFile);
}

void TFrmSouFuKuanDanXinXiBase::ColumnSettings() {
  if (RefuseInViewMode()) return;
  if (AskYesNo(u"注意，执行此操作，将会清空表格内的数据！！！"_s, AskDefault::No) != kIdYes) return;
  // The widths and order on screen go into Cbzd before the copy, so the dialog shows the present
  // layout. It edits the copy, and a cancel loses no column settings and no rows.
  SetColSortAndWidthFromStrGrd(Cbzd, StrGrd1);
  TCols_zv edited = Cbzd;
  TFrmColInfoSet dlg(this);
  dlg.Lbzd = &edited;
  dlg.ShowType = Tx;
  RunModal(&dlg);
  if (!dlg.HasSave) return;
  Cbzd = edited;
  Cbzd.SaveToFile(CbzdFile());
  // Taken before the rebuild and set again after it, so the grid keeps its length while its
  // contents are dropped.
  const int rows = StrGrd1->RowCount();
  StrGrd1->DelContent();
  FillStrGrdCol(Cbzd, StrGrd1);
  StrGrd1->SetRowCount(rows);
  RecalcAmounts();
}

void TFrmSouFuKuanDanXinXiBase::SetSelfReadOnly() {
  // Emptying the handlers removes the cell buttons and the picker. The handler for cell changes
  // stays connected and keeps editing off as the cursor moves.
  TFrmDanJuXinXiBase::SetSelfReadOnly();
  StrGrd1->SetEditing(false);
  StrGrd1->OnGetEditStyle = nullptr;
  StrGrd1->OnEditButtonClick = nullptr;
}

void TFrmSouFuKuanDanXinXiBase::DelSelfText() {
  // The base goes first and the defaults after it, so its clearing cannot remove them.
  // Recalculating comes last because it needs both the empty grid and the zero amounts.
  TFrmDanJuXinXiBase::DelSelfText();
  StrGrd1->DelContent();
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  EdtShiSouJinE->setText(Money(Decimal()));
  EdtYouHuiJinE->setText(Money(Decimal()));
  RecalcAmounts();
}

bool TFrmSouFuKuanDanXinXiBase::GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) {
  return WangLaiDanWeiLookupAt(EdtWangLaiDanWei, 2, Str1, vLeft, vTop, vWidth);
}

void TFrmSouFuKuanDanXinXiBase::btnWangLaiDanWeiClick() {
  if (PickWangLaiDanWei(EdtWangLaiDanWei, EdtWangLaiDanWeiID)) EdtShiSouJinE->setFocus();
}

void TFrmSouFuKuanDanXinXiBase::WldwEnter() {
  WangLaiDanWeiEnter(EdtWangLaiDanWei, [this] { btnWangLaiDanWeiClick(); });
}

// Choosing in the prompt takes the same path as Enter in the edit, so both ways fill the partner
// alike.
void TFrmSouFuKuanDanXinXiBase::WangLaiDanWeiTiShiSelected() { WldwEnter(); }

bool TFrmSouFuKuanDanXinXiBase::FillCtrls() {
  DataPacket zb, cb;
  if (!ReadDanJu(zb, &cb)) return false;
  EdtDjbh->setText(dmutil::Text(zb, 0, u"djbh"_s));
  const QVariant d = Value(zb, 0, u"ywrq"_s);
  // A document without a date leaves the date edit as it is.
  if (d.isValid()) DtpYeWuRiQi->setDate(d.toDate());
  EdtJinSouRen->setText(dmutil::Text(zb, 0, u"jsr"_s));
  EdtJinSouRenID->setText(dmutil::Text(zb, 0, u"jsrID"_s));
  EdtWangLaiDanWei->setText(dmutil::Text(zb, 0, u"wldw"_s));
  EdtWangLaiDanWeiID->setText(dmutil::Text(zb, 0, u"wldwID"_s));
  EdtBeiZu->setText(dmutil::Text(zb, 0, u"bz"_s));
  const Decimal ss = Dec(zb, 0, def_.amountColumn);
  const Decimal dz = Dec(zb, 0, u"dzje"_s);
  EdtShiSouJinE->setText(Money(ss));
  // The discount has no column of its own and is derived: dzje 105 with 100 received gives 5.
  // RecalcAmounts later adds the two and arrives at 105 again.
  EdtYouHuiJinE->setText(Money(dz - ss));
  StrGrd1->DelContent();
  // One extra row for the captions. The grid only grows, so a short document keeps the user's
  // usual number of empty rows.
  if (cb.RowCount() + 1 > StrGrd1->RowCount()) StrGrd1->SetRowCount(cb.RowCount() + 1);
  for (int r = 0; r < cb.RowCount(); ++r) {
    for (const auto& c : Cbzd.ColInfos) {
      if (StrGrd1->ColOfCaption(c.CxXsm) < 0) continue;
      const QVariant v = Value(cb, r, c.DbZdm);
      QString text = v.toString();
      // A negative XSWS marks a column shown as plain text. A value that is no number, such as a
      // null, also keeps its text form.
      if (c.XSWS >= 0) {
        if (const auto dec = DecimalFromVariant(v)) text = FormatDecimal(c.XSWS, *dec);
      }
      StrGrd1->SetCellValue(c.CxXsm, r + 1, text);
    }
  }
  WidenToContents();
  StrGrd1->SetCol(StrGrd1->ColOfCaption(kYwdh));
  RecalcAmounts();
  return true;
}

// Checks the rows and collects the ids of the documents to settle. It goes from cheap to costly:
// rows one by one, then the total, then the database. Each failure shows its own message and
// returns false.
bool TFrmSouFuKuanDanXinXiBase::SetXsdLshArr() {
  // Ids of an earlier attempt must not remain, since SetSaveSql takes them by position.
  XsdLsh.clear();
  QStringList numbers;
  QStringList seen;
  Decimal total;
  for (int r = 1; r < StrGrd1->RowCount(); ++r) {
    const QString djbh = StrGrd1->GetCellValue(kYwdh, r).trimmed();
    if (djbh.isEmpty()) continue;
    for (const QString& s : seen) {
      if (s.compare(djbh, Qt::CaseInsensitive) == 0) {
        ShowInfo(u"第%1行重复！"_s.arg(r));
        return false;
      }
    }
    // Noted before the amount is looked at, so a number repeated in a row with amount zero is
    // refused as well.
    seen << djbh;
    const std::optional<Decimal> a = Decimal::Parse(StrGrd1->GetCellValue(def_.capBcje, r).trimmed());
    const Decimal amount = a.value_or(Decimal());
    // Rows without an amount settle nothing and get no id. SetSaveSql leaves out zero rows too,
    // which keeps its position in XsdLsh in step with this list.
    if (amount.IsZero()) continue;
    const Decimal b = CellMoney(def_.capYjye, r);
    // The amount must have the sign of the balance and not go beyond it. A balance of 80 admits up
    // to 80, one of -30 admits down to -30. A zero balance admits nothing, as zero amounts were
    // skipped above.
    const bool fits = b > Decimal()    ? (!amount.IsNegative() && amount <= b)
                      : b.IsNegative() ? (b <= amount && !(amount > Decimal()))
                                       : false;
    if (!fits) {
      ShowInfo(u"第%1行"_s.arg(r) + def_.rowMismatch);
      return false;
    }
    try {
      total = total + amount;
    } catch (const DecimalOverflow&) {
      ShowInfo(u"第%1行"_s.arg(r) + def_.rowMismatch);
      return false;
    }
    numbers << djbh;
  }
  if (numbers.isEmpty()) {
    ShowInfo(def_.noRow);
    return false;
  }
  const Decimal dz = Decimal::ParseOr(EdtDiZangJinE->text(), Decimal());
  // Only an exact match passes. With 销账金额 105, rows adding up to 90 are refused as not fully
  // allocated and rows adding up to 110 as over-allocated.
  if (total < dz) {
    ShowInfo(u"尚有部分销账金额未分配！"_s);
    return false;
  }
  if (total > dz) {
    ShowInfo(def_.overAllocated);
    return false;
  }
  // One query for each document, in row order, so packets[i] answers for numbers[i]. The size test
  // on the result guards this pairing.
  QStringList sqls;
  for (const QString& n : numbers)
    sqls << u"select lsh, wldwid, ysh from "_s + def_.openView + u" where djbh = "_s + QuotedStr(n);
  QList<DataPacket> packets;
  if (!Dm1 || !Dm1->dmGetSj1(sqls, packets, kQxWuXu) || packets.size() != sqls.size()) {
    ShowInfo(def_.lookupFailed);
    return false;
  }
  for (int i = 0; i < numbers.size(); ++i) {
    const DataPacket& p = packets[i];
    const QString head = u"单号为："_s + numbers[i];
    // Exactly one record is required; a number that is missing or not unique cannot be tied to one
    // id.
    if (p.RowCount() != 1) {
      ShowInfo(head + u" 的单据不存在！"_s);
      return false;
    }
    if (Value(p, 0, u"ysh"_s).toInt() != 1) {
      ShowInfo(head + u" 的单据尚未审核！"_s);
      return false;
    }
    // Rows are listed by partner name but compared here by id. This also catches rows left over
    // after the user changed the partner.
    if (Value(p, 0, u"wldwid"_s).toString() != EdtWangLaiDanWeiID->text()) {
      ShowInfo(head + u" 的单据不属于当前往来单位！"_s);
      return false;
    }
    XsdLsh << Value(p, 0, u"lsh"_s).toString();
  }
  return true;
}

bool TFrmSouFuKuanDanXinXiBase::BeforeSaveCheck() {
  // An open editor must be written back before the texts are trimmed and the totals computed, or
  // the last entry would be missing from the checks.
  CommitGridEditors();
  TrimAllText(this);
  FormatRow(StrGrd1->Row());
  EdtDjbh->setText(RemoveBlanks(EdtDjbh->text()));
  StrGrd1->TrimContent();
  RecalcAmounts();
  if (EdtDjbh->text().isEmpty()) {
    ShowInfo(u"单据编号不能为空！"_s);
    return false;
  }
  TWldwInfo customer;
  customer.iskh = true;
  if (!CheckJinSouRenAndWangLaiDanWei(EdtJinSouRen, EdtJinSouRenID, EdtWangLaiDanWei, EdtWangLaiDanWeiID, customer))
    return false;
  // Last, because it queries the database and compares each document with the partner id passed to
  // the check before it.
  return SetXsdLshArr();
}

// Builds the statements in the order they must run: the head first, then, for a changed document,
// the removal of its old detail rows, then the new ones. It relies on XsdLsh from the check just
// before saving and returns false with ErrStr set if it cannot build them.
bool TFrmSouFuKuanDanXinXiBase::SetSaveSql(QStringList& Sqls, QString& ErrStr) {
  Sqls.clear();
  if (!IsAddMode() && DanJuXianShiFangShi != XsMode::Modify) {
    ErrStr = u"传入参数错误，无法获得sql！"_s;
    return false;
  }
  const int places = Xtsz.JinEXiaoSu;
  // Amounts only as numbers that parsed in full, re-formatted by the fixed-point type.
  auto money = [&](const QString& text, QString& out) {
    // Unlike ParseOr elsewhere, a failed parse is an error here, so unreadable text never reaches
    // the statement as 0. HalfEven rounds ties to the even digit: with 2 places 0.125 becomes 0.12
    // and 0.135 becomes 0.14.
    const std::optional<Decimal> d = Decimal::Parse(text.trimmed());
    if (!d) return false;
    out = d->ToString(places, RoundMode::HalfEven);
    return true;
  };
  QString ss, dz;
  if (!money(EdtShiSouJinE->text(), ss) || !money(EdtDiZangJinE->text(), dz)) {
    ErrStr = u"设置sql语句失败！金额不是正确的数字。"_s;
    return false;
  }
  const QString key = LshSql(IsAddMode(), fLSH);
  const QString col = def_.amountColumn.toUpper();
  if (IsAddMode()) {
    // A new document takes the placeholders for its id and number, not the text in the number
    // edit.
    Sqls << u"insert into "_s + zTbName + u"(LSH,DJBH,WLDWID,JSRID,"_s + col +
                u",DZJE,YWRQ,LRSJ,LRYID,BZ,YX) values ("_s + kLshPlaceholder + u","_s + kDjbhPlaceholder + u","_s +
                QuotedStr(EdtWangLaiDanWeiID->text()) + u","_s + QuotedStr(EdtJinSouRenID->text()) + u","_s + ss +
                u","_s + dz + u","_s + TiaoJian::SqlDate(DtpYeWuRiQi->date()) + u',' + NowSqlText() + u',' +
                QuotedStr(CurrentUser.ID) + u","_s + QuotedStr(EdtBeiZu->text()) + u",1)"_s;
  } else {
    // A change renews lrsj but leaves lryid alone, so the user who first entered the document
    // stays recorded.
    Sqls << u"update "_s + zTbName + u" set  djbh = "_s + QuotedStr(EdtDjbh->text()) + u", wldwid = "_s +
                QuotedStr(EdtWangLaiDanWeiID->text()) + u", jsrid = "_s + QuotedStr(EdtJinSouRenID->text()) + u", "_s +
                def_.amountColumn.toLower() + u" = "_s + ss + u", dzje = "_s + dz + u", ywrq = "_s +
                TiaoJian::SqlDate(DtpYeWuRiQi->date()) + u", lrsj = "_s + NowSqlText() + u", bz = "_s +
                QuotedStr(EdtBeiZu->text()) + u" where lsh = "_s + QuotedStr(fLSH);
    // The detail rows are replaced as a whole, which spares matching old rows to new ones.
    Sqls << u"delete from "_s + cTbName + u" where lsh = "_s + QuotedStr(fLSH);
  }
  // i numbers the written rows without gaps and k walks through XsdLsh. With amounts in rows 1 and
  // 3 and zero in row 2, the written rows get the numbers 1 and 2 and the ids XsdLsh[0] and
  // XsdLsh[1].
  int i = 0;
  int k = 0;
  for (int r = 1; r < StrGrd1->RowCount(); ++r) {
    if (StrGrd1->GetCellValue(kYwdh, r).trimmed().isEmpty()) continue;
    const QString text = StrGrd1->GetCellValue(def_.capBcje, r).trimmed();
    const std::optional<Decimal> a = Decimal::Parse(text);
    if (a && a->IsZero()) continue;
    // Too few ids means the grid no longer matches the checked rows, and writing on would tie an
    // amount to the wrong document.
    if (!a || k >= XsdLsh.size()) {
      // A row that cannot be written refuses the whole settlement: nothing is saved.
      ErrStr = u"设置sql语句失败！第%1行的本次金额不正确。"_s.arg(r);
      Sqls.clear();
      return false;
    }
    // The values follow the column list in detailInsert: key, running number, settled document,
    // amount, remark. Changing the order in one place requires the same change in the other.
    Sqls << u"insert into "_s + cTbName + def_.detailInsert + key + u","_s + QString::number(++i) + u","_s +
                QuotedStr(XsdLsh[k++]) + u","_s + a->ToString(places, RoundMode::HalfEven) + u","_s +
                QuotedStr(StrGrd1->GetCellValue(kBz, r)) + u")"_s;
  }
  return true;
}

QStringList TFrmSouFuKuanDanXinXiBase::SetCmdSql() { return MasterReReadSql(); }

namespace {

TSouFuKuanDef ReceiptDef() {
  TSouFuKuanDef d;
  d.receipt = true;
  d.note = u"此单审核后，应收减少销账金额数。"_s;
  d.openView = u"YSDJZBST"_s;
  d.picker = u"TFrmYinSouDanJuXuanZe"_s;
  d.doc = QxPos::SouKuanDan;
  d.amountEdit = u"EdtShiSouJinE"_s;
  d.amountCaption = u"实收金额"_s;
  d.amountColumn = u"ssje"_s;
  // These four texts double as lookup keys: cells are found through ColOfCaption, so they must
  // equal the captions in the window's column set.
  d.capDjje = u"应收金额"_s;
  d.capYjje = u"已收金额"_s;
  d.capYjye = u"应收余额"_s;
  d.capBcje = u"本次收款"_s;
  d.detailInsert = u"(lsh, xh, xsdlsh, skje, bz) values ("_s;
  d.refreshCaption = u"刷新应收列表"_s;
  d.detailCaption = u"查看应收详情"_s;
  d.allocCaption = u"自动分配本次收款"_s;
  d.rowMismatch = u"本次收款和应收余额不相符合！"_s;
  d.noRow = u"至少有一条收款记录！"_s;
  d.lookupFailed = u"在检查收款详情时失败！"_s;
  d.overAllocated = u"销账金额分配错误，应收单据本次收款总额已大于销账金额！"_s;
  // The texts must equal what DJLX2 delivers into the type column, or ViewDetail reports an
  // unknown type.
  d.kinds = {{u"销售出库单"_s, Djlx::XiaoSou}, {u"销售退货入库单"_s, Djlx::XiaoSouTuiHuo}, {u"收入单"_s, Djlx::SouRu}};
  return d;
}

TSouFuKuanDef PaymentDef() {
  // Starts from the receipt definition and overrides it. A field added there later applies to
  // payments too unless it is also set here.
  TSouFuKuanDef d = ReceiptDef();
  d.receipt = false;
  d.note = u"此单审核后，应付减少销账金额数。"_s;
  d.openView = u"YFDJZBST"_s;
  d.picker = u"TFrmYinFuDanJuXuanZe"_s;
  d.doc = QxPos::FuKuanDan;
  d.amountEdit = u"EdtShiFuJinE"_s;
  d.amountCaption = u"实付金额"_s;
  d.amountColumn = u"sfje"_s;
  d.capDjje = u"应付金额"_s;
  d.capYjje = u"已付金额"_s;
  d.capYjye = u"应付余额"_s;
  d.capBcje = u"本次付款"_s;
  // The document column is cgdlsh here, yet it is filled from the same XsdLsh list as for
  // receipts.
  d.detailInsert = u"(lsh, xh, cgdlsh, fkje, bz) values ("_s;
  d.refreshCaption = u"刷新应付列表"_s;
  d.detailCaption = u"查看应付详情"_s;
  d.allocCaption = u"自动分配本次付款"_s;
  d.rowMismatch = u"本次付款和应付余额不相符合！"_s;
  d.noRow = u"至少有一条付款记录！"_s;
  d.lookupFailed = u"在检查付款详情时失败！"_s;
  d.overAllocated = u"销账金额分配错误，应付单据本次付款总额已大于销账金额！"_s;
  d.kinds = {
      {u"采购入库单"_s, Djlx::CaiGouRuKu}, {u"采购退货出库单"_s, Djlx::CaiGouTuiHuo}, {u"支出单"_s, Djlx::ZhiChu}};
  return d;
}

}  // namespace

TFrmSouKuanDanXinXi::TFrmSouKuanDanXinXi(QWidget* parent) : TFrmSouFuKuanDanXinXiBase(ReceiptDef(), parent) {}
TFrmFuKuanDanXinXi::TFrmFuKuanDanXinXi(QWidget* parent) : TFrmSouFuKuanDanXinXiBase(PaymentDef(), parent) {}

void RegisterSettlementForms() {
  RegisterDanJuXinXi<TFrmSouKuanDanXinXi>(u"TFrmSouKuanDanXinXi"_s);
  RegisterDanJuXinXi<TFrmFuKuanDanXinXi>(u"TFrmFuKuanDanXinXi"_s);
}
