/*
 * Runs the document lists: a filter panel, a paged grid and the commands that open, delete, audit
 * and print documents. ApplyInfo supplies a list's names, rights and SQL hooks and has to come
 * before FormShow, which restores the layout and leaves the first page to a timer. loaded_ is set
 * only once that page has arrived; until then change notices are ignored and closing saves
 * nothing. Commands work on the current row's lsh, and the grid is brought up to date by the
 * notices that reach ExecuteCmd, not by the commands themselves.
 */
#include "windows/documents/danjuguanli.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/clock.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "core/foundation/tiaojian.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/paixuseizhi.h"
#include "widgets/foundation/printseam.h"
#include "widgets/grid/datagrid.h"
#include "widgets/grid/gridxls.h"
#include "windows/doctypes/danjuleixin.h"
#include "windows/documents/listcount.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPanelMinWidth = 187;

}  // namespace

// ---- the table of the twelve lists ----

const std::vector<TDanJuGuanLiInfo>& DanJuGuanLiTable() {
  // Built once on first use and never changed, so the pointers FindDanJuGuanLi returns stay valid
  // for the rest of the run.
  static const std::vector<TDanJuGuanLiInfo> table = [] {
    std::vector<TDanJuGuanLiInfo> t;
    for (const TDanJuLeiXin& r : DanJuLeiXinTable()) t.push_back({r, r.GuanLiClass, r.GuanLiCaption});
    return t;
  }();
  return table;
}

const TDanJuGuanLiInfo* FindDanJuGuanLi(const QString& className) {
  for (const TDanJuGuanLiInfo& i : DanJuGuanLiTable())
    if (className == QString::fromUtf16(i.ClassName)) return &i;
  return nullptr;
}

// ---- window ----

TFrmDanJuGuanLiBase::TFrmDanJuGuanLiBase(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"单据管理基础窗口"_s);
  setMinimumSize(980, 550);
  resize(1100, 640);
  BuildUi();
}

TFrmDanJuGuanLiBase::~TFrmDanJuGuanLiBase() = default;

// Needs the widgets from BuildUi, since it shows or hides filter blocks. The names copied here are
// used later to build SQL, the layout file name and the ini section.
void TFrmDanJuGuanLiBase::ApplyInfo(const TDanJuGuanLiInfo& info) {
  const TDanJuLeiXin& r = info;
  setWindowTitle(r.S(r.GuanLiCaption));
  sName = r.S(r.GuanLiSname);
  ZbzdSetPro = r.ZbzdSetPro;
  CbzdSetPro = r.CbzdSetPro;
  ZTb = r.S(r.ZTb);
  ZSt = r.S(r.ZSt);
  CTb = r.S(r.CTb);
  CSt = r.S(r.CSt);
  const TDjQx qx = TDjQx::Of(r.Document);
  DjTjQx = qx.DjTjQx;
  DjXgQx = qx.DjXgQx;
  DjScQx = qx.DjScQx;
  DjShQx = qx.DjShQx;
  DjFsQx = qx.DjFsQx;
  DjDyQx = qx.DjDyQx;
  DanJuMuBanName = r.S(r.MuBanLeiXin);
  DanJuXinXiClass = r.S(r.XinXiClass);
  DanJuXinXiSname = r.S(r.XinXiSname);
  DanJuDaYinClass = r.S(r.DaYinClass);
  // The parent of each check box is its whole block, so the controls under it go with it.
  // FilterCondition skips a hidden block.
  ChkWldw->parentWidget()->setVisible(r.HasWldw);
  ChkJkZt->parentWidget()->setVisible(r.HasJkZt);
  // CounterReady is read at each call, not now: the probe that sets it runs later, in tmr1Timer.
  CountSqlBuilder = [this](const QString& view, const QString& cond) { return ListCountSql(view, cond, CounterReady); };
  ConditionPlanner = [](const QString& view, const QString& cond) -> std::optional<QString> {
    // Partner and handler names are read as their records' keys first, so that the page and the
    // count read only the documents of those records.
    const QList<TListKeyPart> parts = ListKeyParts(view, cond);
    if (parts.isEmpty()) return cond;
    QStringList sqls;
    for (const TListKeyPart& p : parts) sqls << p.KeySql;
    QList<DataPacket> packets;
    // nullopt means that the lookup failed, as distinct from a condition that needs none and is
    // returned as it came.
    if (!Dm1 || !Dm1->dmGetSjSnapshot(sqls, packets, kQxWuXu) || packets.size() < parts.size()) return std::nullopt;
    QList<QStringList> keys;
    for (const DataPacket& p : packets) {
      QStringList ids;
      ids.reserve(p.RowCount());
      // The key is the first column of each key query. A name that matches no record still adds an
      // empty list, which keeps `keys` in step with `parts`.
      for (const auto& row : p.rows) ids << row.value(0).toString();
      keys << ids;
    }
    return ListKeyCondition(cond, parts, keys);
  };
}

void TFrmDanJuGuanLiBase::BuildUi() {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  btnView = NamedButton(this, u"btnView"_s, u"查看"_s);
  btnAdd = NamedButton(this, u"btnAdd"_s, u"添加"_s);
  btnModify = NamedButton(this, u"btnModify"_s, u"修改"_s);
  btnRefresh = NamedButton(this, u"btnRefresh"_s, u"刷新"_s);
  btnDelete = NamedButton(this, u"btnDelete"_s, u"删除"_s);
  btnAudit = NamedButton(this, u"btnAudit"_s, u"审核"_s);
  btnUnAudit = NamedButton(this, u"btnUnAudit"_s, u"反审"_s);
  btnPrint = NamedButton(this, u"btnPrint"_s, u"打印"_s);
  btnSet = NamedButton(this, u"btnSet"_s, u"设置"_s);
  btnExport = NamedButton(this, u"btnExport"_s, u"导出Excel"_s);
  for (QPushButton* b :
       {btnView, btnAdd, btnModify, btnRefresh, btnDelete, btnAudit, btnUnAudit, btnPrint, btnSet, btnExport})
    bar->addWidget(b);
  bar->addSpacing(12);
  bar->addLayout(BuildFindPanel(this));
  bar->addStretch();
  layout->addLayout(bar);

  splitter_ = new QSplitter(this);
  splitter_->setChildrenCollapsible(false);
  PnlLeft = BuildFilterPanel();
  splitter_->addWidget(PnlLeft);
  auto* right = new QWidget(splitter_);
  auto* rl = new QVBoxLayout(right);
  rl->setContentsMargins(0, 0, 0, 0);
  auto* pages = new QHBoxLayout;
  btnPanel = NamedButton(right, u"btnPanel"_s, u"<"_s);
  btnPanel->setFixedWidth(24);
  pages->addWidget(btnPanel);
  pages->addLayout(BuildPageBar(right));
  rl->addLayout(pages);
  BuildGrid(right, false);
  rl->addWidget(DbGrdEhZb, 1);
  splitter_->addWidget(right);
  splitter_->setStretchFactor(1, 1);
  // Handle 1 is the divider between panel and grid. It cannot be dragged; the panel is opened and
  // closed with btnPanel alone.
  splitter_->handle(1)->setEnabled(false);
  layout->addWidget(splitter_, 1);

  PopupGrid = new QMenu(this);
  // The menu calls the same methods as the buttons, so the checks for rows and rights belong in
  // those methods and not in the menu or the button bar.
  PopupGrid->setObjectName(u"PopupGrid"_s);
  PopupGrid->addAction(u"查看单据"_s, this, &TFrmDanJuGuanLiBase::ViewDanJu);
  PopupGrid->addAction(u"打印单据"_s, this, &TFrmDanJuGuanLiBase::PrintDanJu);
  PopupGrid->addAction(u"添加单据"_s, this, &TFrmDanJuGuanLiBase::AddDanJu);
  PopupGrid->addAction(u"修改单据"_s, this, &TFrmDanJuGuanLiBase::ModifyDanJu);
  PopupGrid->addAction(u"删除单据"_s, this, &TFrmDanJuGuanLiBase::DeleteDanJu);
  PopupGrid->addAction(u"审核单据"_s, this, [this] { AuditDanJu(true); });
  PopupGrid->addAction(u"反审单据"_s, this, [this] { AuditDanJu(false); });
  DbGrdEhZb->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DbGrdEhZb, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupGrid->popup(DbGrdEhZb->mapToGlobal(p)); });

  connect(btnView, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::ViewDanJu);
  connect(btnAdd, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::AddDanJu);
  connect(btnModify, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::ModifyDanJu);
  connect(btnRefresh, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::Refresh);
  connect(btnDelete, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::DeleteDanJu);
  connect(btnAudit, &QPushButton::clicked, this, [this] { AuditDanJu(true); });
  connect(btnUnAudit, &QPushButton::clicked, this, [this] { AuditDanJu(false); });
  connect(btnPrint, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::PrintDanJu);
  connect(btnSet, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::ColumnSettings);
  connect(btnExport, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::ExportExcel);
  connect(btnSort, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::SortSettings);
  connect(btnPanel, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::TogglePanel);
  connect(btnFind, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::DoFind);
  OnEnterKey(Edt1, [this] { DoFind(); });
  connect(btnCloseFind, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::CloseFind);
  connect(DbGrdEhZb, &DataGrid::CellDoubleClicked, this, [this](int row, int) {
    // Grid rows count from 0 and record numbers from 1: a double click on row 4 selects record 5.
    if (HasRows() && row >= 0) CdsZb->SetRecNo(row + 1);
    ViewDanJu();
  });
}

QWidget* TFrmDanJuGuanLiBase::BuildFilterPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(u"PnlLeft"_s);
  panel->setMinimumWidth(kPanelMinWidth);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(2, 2, 2, 2);
  // A block: its check box above its controls, which are enabled only while it is ticked.
  auto block = [&](QCheckBox*& chk, const QString& name, const QString& caption) {
    auto* box = new QWidget(panel);
    auto* bl = new QVBoxLayout(box);
    bl->setContentsMargins(0, 0, 0, 4);
    chk = new QCheckBox(caption, box);
    chk->setObjectName(name);
    bl->addWidget(chk);
    auto* body = new QWidget(box);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(16, 0, 0, 0);
    bl->addWidget(body);
    // toggled fires only on a change, so the state matching an unticked box has to be set by hand.
    body->setEnabled(false);
    connect(chk, &QCheckBox::toggled, body, &QWidget::setEnabled);
    v->addWidget(box);
    return grid;
  };
  auto radio = [&](QGridLayout* g, QRadioButton*& a, QRadioButton*& b, const QString& na, const QString& ta,
                   const QString& nb, const QString& tb, bool firstDefault) {
    a = new QRadioButton(ta);
    a->setObjectName(na);
    b = new QRadioButton(tb);
    b->setObjectName(nb);
    // The group belongs to the block's body, so each pair of radio buttons excludes only its own
    // partner and not the buttons of another block.
    auto* group = new QButtonGroup(g->parentWidget());
    group->addButton(a);
    group->addButton(b);
    (firstDefault ? a : b)->setChecked(true);
    g->addWidget(a, 0, 0);
    g->addWidget(b, 0, 1);
  };
  // The last argument picks the preset side: "已审核" here, "未结清" in the next block.
  radio(block(ChkShZt, u"ChkShZt"_s, u"审核状态"_s), RbYsh, RbWsh, u"RbYsh"_s, u"已审核"_s, u"RbWsh"_s, u"未审核"_s,
        true);
  radio(block(ChkJkZt, u"ChkJkZt"_s, u"结款状态"_s), RbYjq, RbWjq, u"RbYjq"_s, u"已结清"_s, u"RbWjq"_s, u"未结清"_s,
        false);
  // The object names come from the prefix: "Wldw" gives CbbWldwGx, EdtWldw and btnWldw.
  auto text = [&](QGridLayout* g, QComboBox*& rel, QLineEdit*& edt, QPushButton*& pick, const QString& prefix) {
    rel = new QComboBox;
    rel->setObjectName(u"Cbb"_s + prefix + u"Gx"_s);
    rel->addItems(TiaoJian::GuanXiNames());
    edt = new QLineEdit;
    edt->setObjectName(u"Edt"_s + prefix);
    pick = new QPushButton(u"》"_s);
    pick->setObjectName(u"btn"_s + prefix);
    pick->setFixedWidth(28);
    g->addWidget(rel, 0, 0, 1, 2);
    g->addWidget(edt, 1, 0);
    g->addWidget(pick, 1, 1);
  };
  text(block(ChkWldw, u"ChkWldw"_s, u"往来单位"_s), CbbWldwGx, EdtWldw, btnWldw, u"Wldw"_s);
  text(block(ChkJsr, u"ChkJsr"_s, u"经手人"_s), CbbJsrGx, EdtJsr, btnJsr, u"Jsr"_s);
  QGridLayout* g = block(ChkYwrq, u"ChkYwrq"_s, u"业务日期"_s);
  CbbRiQiDuan = new QComboBox;
  CbbRiQiDuan->setObjectName(u"CbbRiQiDuan"_s);
  CbbRiQiDuan->addItems(TiaoJian::DatePresetNames());
  // Set before the signal is connected, so the date edits do not follow yet; tmr1Timer fills them
  // by calling CbbRiQiDuanChange.
  CbbRiQiDuan->setCurrentText(u"本月"_s);
  DtpQr = new QDateEdit;
  DtpQr->setObjectName(u"DtpQr"_s);
  DtpZr = new QDateEdit;
  DtpZr->setObjectName(u"DtpZr"_s);
  for (QDateEdit* d : {DtpQr, DtpZr}) {
    d->setDisplayFormat(u"yyyy-MM-dd"_s);
    d->setCalendarPopup(true);
  }
  g->addWidget(CbbRiQiDuan, 0, 0, 1, 2);
  g->addWidget(new QLabel(u"起日"_s), 1, 0);
  g->addWidget(DtpQr, 1, 1);
  g->addWidget(new QLabel(u"止日"_s), 2, 0);
  g->addWidget(DtpZr, 2, 1);
  btnFilter = NamedButton(panel, u"btnFilter"_s, u"查找"_s);
  v->addWidget(btnFilter);
  v->addStretch();

  connect(CbbRiQiDuan, &QComboBox::currentIndexChanged, this, &TFrmDanJuGuanLiBase::CbbRiQiDuanChange);
  connect(btnFilter, &QPushButton::clicked, this, &TFrmDanJuGuanLiBase::DoFilter);
  // The partner and employee lists in pick mode.
  auto pick = [this](const QString& cls, const QString& field, QLineEdit* edt) {
    PickJiBenZiLiao(this, cls,
                    [&](TFrmJiBenZiLiaoGuanLiBase* list) { edt->setText(list->CurrentValue(field).toString()); });
  };
  connect(btnWldw, &QPushButton::clicked, this, [=, this] { pick(u"TFrmWangLaiDanWeiGuanLi"_s, u"dwmc"_s, EdtWldw); });
  connect(btnJsr, &QPushButton::clicked, this, [=, this] { pick(u"TFrmYuanGonZiLiaoGuanLi"_s, u"ygxm"_s, EdtJsr); });
  return panel;
}

// One layout per list and data folder. fConfigPath is set in FormShow, so the name is complete
// only from then on.
QString TFrmDanJuGuanLiBase::LayoutFile() const { return fConfigPath + sName + u"_db1.db"_s; }

void TFrmDanJuGuanLiBase::FormShow() {
  // Both paths are taken before the base's FormShow and before anything is read from them.
  fIniFile = ZtInfo.IniFile;
  fConfigPath = ZtInfo.Path;
  TFrmBase::FormShow();
  if (loaded_) return;
  // DuRuIniZhi
  Zbzd = TCols_zv();
  // The order matters: defaults first, then the operator's saved layout over them, and only then
  // the grid columns made from the result.
  FillScreenDefaultLayout(Zbzd, ZbzdSetPro);
  Zbzd.SetFromFile(LayoutFile());
  FillDbgrdCol(Zbzd, DbGrdEhZb);
  ApplySortCaption();
  // Cbzd serves only for printing the detail rows. A document without a detail view leaves it
  // empty, even though its row has a filler, which is then the master's.
  if (!CSt.isEmpty() && CbzdSetPro) {
    Cbzd = TCols_zv();
    CbzdSetPro(Cbzd);
  }
  const IniFile ini(fIniFile);
  fRecordInAPage = PageSizeFromIni(ini.ReadInteger(sName, u"fRecordInAPage"_s, 50));
  // The first column is the default search field; the test keeps front() from being called on an
  // empty layout.
  const QString first = Zbzd.ColInfos.empty() ? QString() : Zbzd.ColInfos.front().CxXsm;
  Cbb1Fill(ini.ReadString(sName, u"Cbb1Text"_s, first));
  if (Edt1->isVisible()) Edt1->setFocus();
  else dtp1->setFocus();
  // Lets the window appear before the first queries block it.
  QTimer::singleShot(1, this, &TFrmDanJuGuanLiBase::tmr1Timer);
}

void TFrmDanJuGuanLiBase::tmr1Timer() {
  if (loaded_) return;
  CbbRiQiDuanChange();
  QStringList probe;
  // A failed probe does not stop the list: CounterReady then does not become true, and
  // ListCountSql is told so through its flag.
  if (Dm1 && Dm1->dmGetSj2({ListCounterProbeSql()}, probe, kQxWuXu)) {
    try {
      const DataPacket p = DataPacket::FromXml(probe.value(0));
      // Only a single row holding 1 counts as ready.
      CounterReady = p.RowCount() == 1 && p.rows[0].value(0).toInt() == 1;
    } catch (const std::exception&) {
      CounterReady = false;
    }
  }
  fSqlTiaoJian.clear();
  if (!LoadPage(1)) {
    // The close is queued so that it runs after this handler has returned. loaded_ is still false,
    // so FormClose leaves the saved layout and settings alone.
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  loaded_ = true;
}

bool TFrmDanJuGuanLiBase::DbGrd1Fill() { return LoadPage(fCurrentPage); }

void TFrmDanJuGuanLiBase::PageLoaded() {}

bool TFrmDanJuGuanLiBase::FindActive() const { return findActive_; }

void TFrmDanJuGuanLiBase::SetFindActive(bool on) {
  findActive_ = on;
  btnCloseFind->setVisible(on);
}

// ---- find and filter ----

void TFrmDanJuGuanLiBase::DoFind() {
  const auto cond = FindCondition();
  if (!cond) return;
  // LoadPage gets no condition as an argument, so the new one has to be in the member before the
  // call and the old one kept for a failure.
  const QString old = fSqlTiaoJian;
  fSqlTiaoJian = *cond;
  if (!LoadPage(1)) {
    // The previous condition stays in force, with its "关闭查找".
    fSqlTiaoJian = old;
    return;
  }
  SetFindActive(true);
}

void TFrmDanJuGuanLiBase::CloseFind() {
  const QString old = fSqlTiaoJian;
  fSqlTiaoJian.clear();
  if (!LoadPage(1)) {
    // The list on screen still shows the found rows, so their condition comes back and the find
    // stays marked as active.
    fSqlTiaoJian = old;
    return;
  }
  SetFindActive(false);
}

QString TFrmDanJuGuanLiBase::GetGuanXiTiaoJian(const QString& relation, const QString& text) {
  // The result starts with a blank and goes directly after a field name.
  if (const std::optional<TiaoJian::GuanXi> g = TiaoJian::GuanXiOf(relation, text))
    return u' ' + g->Op + u' ' + g->Operand;
  ShowInfo(u"条件有问题！"_s);
  return {};
}

std::optional<QString> TFrmDanJuGuanLiBase::FilterCondition() const {
  QStringList parts;
  // isHidden is true only for a block hidden on its own, as ApplyInfo does. isVisible would also
  // be false while TogglePanel has the whole panel closed, and ticked conditions would then be
  // dropped without notice.
  auto shown = [](const QCheckBox* c) { return c->isChecked() && !c->parentWidget()->isHidden(); };
  if (shown(ChkShZt)) parts << u" (ysh = "_s + (RbYsh->isChecked() ? u"1"_s : u"0"_s) + u")"_s;
  if (shown(ChkJkZt)) parts << u" (yjq ="_s + (RbYjq->isChecked() ? u"1"_s : u"0"_s) + u")"_s;
  if (shown(ChkWldw)) parts << u"(wldw "_s + GetGuanXiTiaoJian(CbbWldwGx->currentText(), EdtWldw->text()) + u")"_s;
  if (shown(ChkJsr)) parts << u"(jsr "_s + GetGuanXiTiaoJian(CbbJsrGx->currentText(), EdtJsr->text()) + u")"_s;
  // `between` includes both end dates.
  if (shown(ChkYwrq))
    parts << u" (ywrq between "_s + TiaoJian::SqlDate(DtpQr->date()) + u" and "_s + TiaoJian::SqlDate(DtpZr->date()) +
                 u")"_s;
  // Without this test the result would be a bare " where ". With "已审核" and "未结清" ticked it is "
  // where  (ysh = 1) and  (yjq =0)".
  if (parts.isEmpty()) {
    ShowInfo(u"至少有一个查找条件！"_s);
    return std::nullopt;
  }
  return u" where "_s + parts.join(u" and "_s);
}

void TFrmDanJuGuanLiBase::DoFilter() {
  const auto cond = FilterCondition();
  if (!cond) return;
  // Filter and find share fSqlTiaoJian, so a filter replaces an earlier find instead of narrowing
  // it, and CloseFind clears either.
  const QString old = fSqlTiaoJian;
  fSqlTiaoJian = *cond;
  if (!LoadPage(1)) {
    fSqlTiaoJian = old;
    return;
  }
  SetFindActive(true);
}

std::pair<QDate, QDate> TFrmDanJuGuanLiBase::RiQiDuan(const QString& preset, const QDate& today) {
  // An unknown preset gives today for both ends. `today` is a parameter so that the result depends
  // on the arguments alone.
  if (const auto r = TiaoJian::DatePresetRange(preset, today)) return {r->Q, r->Z};
  return {today, today};
}

void TFrmDanJuGuanLiBase::CbbRiQiDuanChange() {
  const auto [from, to] = RiQiDuan(CbbRiQiDuan->currentText(), Clock().Now().date());
  DtpQr->setDate(from);
  DtpZr->setDate(to);
}

// ---- commands ----

bool TFrmDanJuGuanLiBase::RequireRows() {
  // Moves the dataset to the row selected in the grid first; the commands read CurrentValue
  // afterwards and would otherwise act on another document.
  SyncCursorToGrid();
  if (HasRows()) return true;
  ShowInfo(u"当前没有可供操作的记录！"_s);
  return false;
}

// Tells the operator why a command is refused. Delete, audit and print also pass the right's index
// on to Dm1 with their call.
bool TFrmDanJuGuanLiBase::RequireRight(int pos) {
  if (CurrentUser.GetQuanXian(pos)) return true;
  ShowInfo(QxRefusalCommand(pos));
  return false;
}

// Uses the list's own column set, so the returned row has the fields that the list shows.
QString TFrmDanJuGuanLiBase::MasterSql(const QString& lsh) const {
  return Zbzd.GetSql() + u" from "_s + ZSt + u" where lsh = "_s + QuotedStr(lsh);
}

void TFrmDanJuGuanLiBase::OpenXinXi(int mode) {
  // A document without detail rows always opens modally. The others follow the setting in the
  // entry window's own section, which defaults to modal.
  const bool modal = CSt.isEmpty() || IniReadBool(u"IsShowModal"_s, DanJuXinXiSname, ZtInfo.IniFile, true);
  TFormArgs args;
  args.DanJuXianShiFangShi = mode;
  if (mode != XsMode::Add) args.fLSH = CurrentValue(u"lsh"_s).toString();
  args.CmdFormHwnd = Handle();
  // Without a form host a window set to non-modal opens modally after all.
  if (!modal && FormHost()) {
    args.fIsShowModal = false;
    FormHost()->ShowMdiForm(DanJuXinXiClass, kQxWuXu, args);
    return;
  }
  args.Owner = this;
  args.fIsShowModal = true;
  QWidget* w = FormRegistry::Create(DanJuXinXiClass, args);
  // Create may give nothing or a widget that is no TFrmBase. Both end here, and deleting a null
  // pointer does nothing.
  auto* f = qobject_cast<TFrmBase*>(w);
  if (!f) {
    delete w;
    return;
  }
  f->fIsShowModal = true;
  // Gives the window its document constants, so it has to come before the window runs. The window
  // belongs to this method and is deleted when the modal run ends.
  f->ChuShiZhi();
  RunModal(f);
  delete f;
}

void TFrmDanJuGuanLiBase::ViewDanJu() {
  if (!RequireRows()) return;
  OpenXinXi(XsMode::View);
}

void TFrmDanJuGuanLiBase::AddDanJu() {
  if (!RequireRight(DjTjQx)) return;
  OpenXinXi(XsMode::Add);
}

void TFrmDanJuGuanLiBase::ModifyDanJu() {
  // The row check comes first, so an empty list is reported as such before any right is looked at.
  if (!RequireRows() || !RequireRight(DjXgQx)) return;
  // An audited document is locked: it has to be un-audited before it can be changed.
  if (CurrentValue(u"ysh"_s).toString() == u"1"_s) {
    ShowInfo(u"单据已审核，如需修改请先反审本单！"_s);
    return;
  }
  OpenXinXi(XsMode::Modify);
}

void TFrmDanJuGuanLiBase::Refresh() { LoadPage(fCurrentPage); }

void TFrmDanJuGuanLiBase::DeleteDanJu() {
  if (!RequireRows() || !RequireRight(DjScQx)) return;
  // Only an explicit Yes deletes.
  if (AskYesNo(u"此操作将彻底从数据库中删除本单据，不可恢复！！！"_s, AskDefault::No) != kIdYes) return;
  const QString lsh = CurrentValue(u"lsh"_s).toString();
  TCommandInfo cmd;
  cmd.MessageID = Cmd::RecordDeleted;
  // The rows are deleted from the table ZTb, but the notice names the view ZSt, since that is what
  // ExecuteCmd compares. Par2 carries the key that RemoveDeletedRecord looks for, and the handle
  // marks this window as the sender.
  cmd.Par1 = ZSt;
  cmd.Par2 = lsh;
  cmd.CtrlFormHandle = Handle();
  QString err;
  if (Dm1->dmDjSc(DjScQx, err, lsh, ZTb, cmd)) ShowInfo(u"单据删除成功！"_s);
  else ShowInfo(u"单据删除失败！"_s + err);
}

void TFrmDanJuGuanLiBase::AuditDanJu(bool shenHe) {
  if (!RequireRows() || !RequireRight(shenHe ? DjShQx : DjFsQx)) return;
  const QString lsh = CurrentValue(u"lsh"_s).toString();
  TCommandInfo cmd;
  cmd.MessageID = Cmd::RecordModified;
  cmd.Par1 = ZSt;
  cmd.CtrlFormHandle = Handle();
  QString err;
  // Audit and un-audit differ only in the right and in the flag, 1 or 0. MasterSql goes along as
  // the query for the changed row; ApplyChangedRecord expects such a row in the notice.
  const bool ok = Dm1->dmDjsh(shenHe ? DjShQx : DjFsQx, err, lsh, ZTb, cmd, shenHe ? 1 : 0, {MasterSql(lsh)});
  if (shenHe) ShowInfo(ok ? u"单据审核成功！"_s : u"单据审核失败！"_s + err);
  else ShowInfo(ok ? u"单据反审成功！"_s : u"单据反审失败！"_s + err);
}

void TFrmDanJuGuanLiBase::PrintDanJu() {
  if (!RequireRows()) return;
  const QString lsh = CurrentValue(u"lsh"_s).toString();
  const TMuBanXuanZe choice = ChooseDanJuMuBan(this, DanJuMuBanName);
  if (choice.JieGuo == MbXzQx) return;
  if (!RequireRight(DjDyQx)) return;
  // The document is read again instead of being taken from the list, so the audit test below sees
  // the stored state even when the list is out of date.
  QStringList sqls{MasterSql(lsh)};
  if (!CSt.isEmpty()) sqls << Cbzd.GetSql() + u" from "_s + CSt + u" where lsh = "_s + QuotedStr(lsh);
  QStringList results;
  if (!Dm1->dmGetSj2(sqls, results, DjDyQx)) return;
  DataPacket zb;
  try {
    zb = DataPacket::FromXml(results.value(0));
  } catch (const std::exception&) {
    ShowInfo(u"此单据不存在！"_s);
    return;
  }
  if (zb.RowCount() != 1) {
    ShowInfo(u"此单据不存在！"_s);
    return;
  }
  // A reply without the ysh field counts as not audited, so nothing is printed.
  const int ysh = zb.FieldIndex(u"ysh"_s);
  if (ysh < 0 || zb.rows[0].value(ysh).toString() != u"1"_s) {
    ShowInfo(u"此单据未审核，不能打印！"_s);
    return;
  }
  // results has a second entry only when the document has a detail view.
  RunDanJuDaYin(this, DanJuDaYinClass, DanJuMuBanName, choice, results.value(0),
                CSt.isEmpty() ? QString() : results.value(1));
}

void TFrmDanJuGuanLiBase::ColumnSettings() {
  if (!EditGridColumns(this, Zbzd, DbGrdEhZb)) return;
}

void TFrmDanJuGuanLiBase::SortSettings() {
  TFrmPaiXuSeZhi dlg(this);
  // The dialog edits the list's own column set. The page is read again only after a save, while
  // the caption is refreshed in both cases.
  dlg.Lbzd = &Zbzd;
  RunModal(&dlg);
  if (dlg.HadSave) LoadPage(fCurrentPage);
  ApplySortCaption();
}

void TFrmDanJuGuanLiBase::TogglePanel() {
  // Asks for the panel's own state; the button then shows "<" while the panel is open and ">"
  // while it is closed.
  const bool show = PnlLeft->isHidden();
  PnlLeft->setVisible(show);
  btnPanel->setText(show ? u"<"_s : u">"_s);
}

void TFrmDanJuGuanLiBase::ExportExcel() {
  if (!RequireRows()) return;
  QString file = OperatorUi()->GetSaveFileName(btnExport->text(), QString(), u"Excel文件(*.xls)|*.xls"_s);
  if (file.isEmpty()) return;
  // "list" becomes "list.xls", while a name that already has a suffix is kept. This comes before
  // the overwrite question, so the question is about the file that will really be written.
  if (QFileInfo(file).suffix().isEmpty()) file += u".xls"_s;
  if (QFileInfo::exists(file) && AskYesNo(u"目标文件已存在，确认覆盖目标文件吗？"_s) != kIdYes) return;
  QString error;
  if (!ExportGridToXls(*DbGrdEhZb, file, &error)) ShowInfo(u"导出Excel失败！"_s + error);
}

// ---- change notices ----

void TFrmDanJuGuanLiBase::RestoreRow(const QVariant& lsh) {
  // Goes back to the row the operator was on before a notice moved the cursor; the grid selection
  // follows in any case.
  if (HasRows() && lsh.isValid()) CdsZb->Locate(u"lsh"_s, lsh);
  SyncGridToCursor();
}

// The first switch decides whether a notice concerns this list, the second carries it out. Record
// notices must name this list's view in Par1, in any letter case; a settings change names none and
// applies to every loaded list.
void TFrmDanJuGuanLiBase::ExecuteCmd(const TCommandInfo& cmd) {
  if (!loaded_) return;
  switch (cmd.MessageID) {
    case Cmd::RecordAdded:
    case Cmd::RecordModified:
    case Cmd::RecordDeleted:
    case Cmd::Reload:
      if (cmd.Par1.toString().compare(ZSt, Qt::CaseInsensitive) != 0) return;
      break;
    case Cmd::SettingsChanged: ApplyColumnSettings(); return;
    default: return;
  }
  switch (cmd.MessageID) {
    case Cmd::RecordAdded: ApplyAddedRecord(cmd); break;
    case Cmd::RecordModified: ApplyChangedRecord(cmd); break;
    case Cmd::RecordDeleted: RemoveDeletedRecord(cmd); break;
    case Cmd::Reload: ReloadKeepPosition(); break;
  }
}

void TFrmDanJuGuanLiBase::ApplyAddedRecord(const TCommandInfo& cmd) {
  // The new document may not meet the condition in force, so a list with an active find does not
  // take it in.
  if (findActive_) return;
  DataPacket p;
  try {
    p = DataPacket::FromXml(cmd.NeiRon.toStringList().value(0));
  } catch (const std::exception& e) {
    WriteErrorLog(QString::fromUtf8(e.what()), AppInfo.LogFile, 201010052128);
    return;
  }
  if (p.RowCount() < 1 || !CdsZb->Active()) return;
  // Read before Append moves the cursor.
  const QVariant current = CurrentValue(u"lsh"_s);
  try {
    CdsZb->Append();
    // Values go over by field name, so the packet may have another field order, and fields unknown
    // to the list are passed over.
    for (int f = 0; f < p.FieldCount(); ++f)
      if (Field* fd = CdsZb->FindField(p.fields[f].name)) fd->SetValue(p.rows[0].value(f));
    CdsZb->Post();
  } catch (const std::exception& e) {
    // Takes back the half-filled row. The return follows before the counts are raised, so they
    // still match the rows.
    if (CdsZb->State() != DataSetState::Browse) CdsZb->Cancel();
    WriteErrorLog(QString::fromUtf8(e.what()), AppInfo.LogFile, 201103191620);
    return;
  }
  ++fRecordCount;
  fPagesCount = PagesFor(fRecordCount, fRecordInAPage);
  // When another window sent the notice, the operator's row is selected again; after a command of
  // this window the cursor stays on the new row.
  if (cmd.CtrlFormHandle != Handle()) RestoreRow(current);
  else SyncGridToCursor();
  SetREdt1Text();
}

void TFrmDanJuGuanLiBase::ApplyChangedRecord(const TCommandInfo& cmd) {
  if (!HasRows()) return;
  DataPacket p;
  try {
    p = DataPacket::FromXml(cmd.NeiRon.toStringList().value(0));
  } catch (const std::exception& e) {
    WriteErrorLog(QString::fromUtf8(e.what()), AppInfo.LogFile, 201010052128);
    return;
  }
  const int lshField = p.FieldIndex(u"lsh"_s);
  if (p.RowCount() < 1 || lshField < 0) return;
  const QVariant current = CurrentValue(u"lsh"_s);
  // A document that is not among the loaded rows needs no update.
  if (!CdsZb->Locate(u"lsh"_s, p.rows[0].value(lshField))) return;
  try {
    CdsZb->Edit();
    for (int f = 0; f < p.FieldCount(); ++f)
      if (Field* fd = CdsZb->FindField(p.fields[f].name)) fd->SetValue(p.rows[0].value(f));
    CdsZb->Post();
  } catch (const std::exception& e) {
    // There is no return after a failed update, because Locate has already moved the cursor and
    // the restore below still has to run.
    if (CdsZb->State() != DataSetState::Browse) CdsZb->Cancel();
    WriteErrorLog(QString::fromUtf8(e.what()), AppInfo.LogFile, 201103191625);
  }
  if (cmd.CtrlFormHandle != Handle()) RestoreRow(current);
  else SyncGridToCursor();
  SetREdt1Text();
}

void TFrmDanJuGuanLiBase::RemoveDeletedRecord(const TCommandInfo& cmd) {
  if (!HasRows()) return;
  // After a delete sent by another window this brings the operator's row back. For a delete from
  // this window it is the key of the row just removed, so only the grid is synchronised.
  const QVariant current = CurrentValue(u"lsh"_s);
  if (!CdsZb->Locate(u"lsh"_s, cmd.Par2)) return;
  CdsZb->Delete();
  // Keeps the count from going below zero.
  fRecordCount = qMax(0, fRecordCount - 1);
  fPagesCount = PagesFor(fRecordCount, fRecordInAPage);
  if (cmd.CtrlFormHandle != Handle()) RestoreRow(current);
  else SyncGridToCursor();
  SetREdt1Text();
}

void TFrmDanJuGuanLiBase::ReloadKeepPosition() {
  // Taken before the page is read again, as the load replaces the rows.
  const QVariant current = CurrentValue(u"lsh"_s);
  if (LoadPage(fCurrentPage)) RestoreRow(current);
}

// New decimals from the settings; the operator's widths, order and hidden columns stay.
void TFrmDanJuGuanLiBase::ApplyColumnSettings() {
  // Reads the widths and order from the grid before anything else changes, so that later
  // formatting works with what the operator sees.
  SetColSortandWidthFromDbGrd(Zbzd, DbGrdEhZb);
  TCols_zv defaults;
  if (ZbzdSetPro) ZbzdSetPro(defaults);
  for (TColInfo_zv& c : Zbzd.ColInfos) {
    // Matched by field name because the operator may have moved columns. XSWS alone is copied; a
    // column without a default keeps its own.
    const int i = defaults.IndexOfDbZdm(c.DbZdm);
    if (i >= 0) c.XSWS = defaults.ColInfos[static_cast<size_t>(i)].XSWS;
  }
  if (!CSt.isEmpty() && CbzdSetPro) {
    // Rebuilt as a whole: the detail columns have no operator layout in this window that could be
    // lost.
    Cbzd = TCols_zv();
    CbzdSetPro(Cbzd);
  }
  if (CdsZb->Active()) FormatCds(Zbzd, *CdsZb);
}

void TFrmDanJuGuanLiBase::FormClose() {
  // A window that never loaded its first page must not write its state over the saved layout and
  // settings.
  if (loaded_) {
    SetColSortandWidthFromDbGrd(Zbzd, DbGrdEhZb);
    if (!Zbzd.SaveToFile(LayoutFile())) ShowInfo(u"窗口关闭时出错，请将此错误报告给我们。错误号：201010140742"_s);
    IniFile ini(fIniFile);
    // The same section and keys that FormShow reads. Nothing is written to the file before Save.
    ini.WriteString(sName, u"fRecordInAPage"_s, QString::number(fRecordInAPage));
    ini.WriteString(sName, u"Cbb1Text"_s, cbb1->currentText());
    ini.Save();
  }
  TFrmBase::FormClose();
}
