/*
 * Shows the navigation window: five panels on the left choose a page, and each page holds buttons
 * that open other windows. The buttons come from StartPageTable, a sorted table made from the
 * window catalogue, and buttons_ keeps the same order, so one index serves both. A click passes
 * its table row to ClickButton, which opens the window in the way its kind asks for. Buttons whose
 * class is not registered are disabled.
 */
#include "windows/shell/frmtuxincandan.h"

#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/quanxian.h"
#include "widgets/foundation/formregistry.h"
#include "windows/shell/frmbianhaobuize.h"
#include "windows/shell/frmzucuangkou.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

TFrmTuXinCanDan* FrmTuXinCanDan = nullptr;

const QColor TFrmTuXinCanDan::kSelectedColor = QColor(0xFF, 0xFF, 0x80);
const QColor TFrmTuXinCanDan::kUnselectedColor = QColor(0xE4, 0xE4, 0xE4);

namespace {

using K = TStartButtonKind;

// Each panel caption must contain the page caption with the same index, because RecolorPanels
// finds the selected panel by that text: "◆ 购销管理" contains "购销管理".
const QString kPanelCaptions[5] = {u"◆ 系统维护"_s, u"◆ 购销管理"_s, u"◆ 钱流管理"_s, u"◆ 仓库管理"_s, u"◆ 资料管理"_s};
const QString kPageCaptions[5] = {u"系统维护"_s, u"购销管理"_s, u"钱流管理"_s, u"仓库管理"_s, u"资料管理"_s};
const QString kPageNames[5] = {u"tsXiTonWeiHu"_s, u"tsGouXiaoGuanLi"_s, u"tsQianLiuGuanLi"_s, u"tsCangKuGuanLi"_s,
                               u"tsZiLiaoGuanLi"_s};

// Flattens the catalogue to one entry per start slot, so a window with two slots gets two buttons.
// A slot without a caption or with a negative Pos takes the value of its catalogue row.
std::vector<TStartButtonDef> Build() {
  std::vector<TStartButtonDef> t;
  std::vector<std::pair<int, int>> places;
  for (const TCatalogueRow& r : WindowCatalogue()) {
    for (const TStartSlot& s : r.Start) {
      t.push_back({s.Page, s.Caption.isEmpty() ? r.Caption : s.Caption, r.ClassName, s.Pos < 0 ? r.Pos : s.Pos,
                   r.StartKind, r.Key, r.ForceModal, s.Hidden, r.Heading});
      places.emplace_back(s.Page, s.Order);
    }
  }
  std::vector<size_t> order(t.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indexes and not the entries, so that t and places stay parallel during the comparisons.
  // Pairs compare by page and then by order: (0,2), (1,0), (0,1) become (0,1), (0,2), (1,0).
  // Entries with equal pairs have no guaranteed order among themselves.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return places[a] < places[b]; });
  std::vector<TStartButtonDef> sorted;
  for (size_t i : order) sorted.push_back(t[i]);
  return sorted;
}

QStyle::StandardPixmap IconOf(TStartButtonKind kind) {
  switch (kind) {
    case K::Entry: return QStyle::SP_FileIcon;
    case K::MasterEntry: return QStyle::SP_FileDialogNewFolder;
    case K::Child: return QStyle::SP_FileDialogDetailedView;
    default: return QStyle::SP_ComputerIcon;
  }
}

}  // namespace

// The table is built on the first call and then stays unchanged, so indexes and references into it
// remain valid while the window is in use.
const std::vector<TStartButtonDef>& StartPageTable() {
  static const std::vector<TStartButtonDef> table = Build();
  return table;
}

TFrmTuXinCanDan::~TFrmTuXinCanDan() {
  // The global is cleared only if it still points to this window; a newer instance keeps its
  // entry.
  if (FrmTuXinCanDan == this) FrmTuXinCanDan = nullptr;
}

TFrmTuXinCanDan::TFrmTuXinCanDan(TFrmZuCuangKou* mainWindow, QWidget* parent) : TFrmBase(parent), main_(mainWindow) {
  setObjectName(u"FrmTuXinCanDan"_s);
  setWindowTitle(u"功能导航"_s);
  fSizeable = false;

  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  auto* left = new QWidget(this);
  left->setObjectName(u"pnlLeft"_s);
  left->setFixedWidth(150);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(4, 8, 4, 8);
  for (int i = 0; i < 5; ++i) {
    auto* p = new QLabel(kPanelCaptions[i], left);
    p->setObjectName(u"pnlM"_s + QString::number(i));
    p->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its palette's window colour, and RecolorPanels would
    // have no visible effect.
    p->setAutoFillBackground(true);
    p->setMinimumHeight(40);
    p->setCursor(Qt::PointingHandCursor);
    p->installEventFilter(this);
    panels_[i] = p;
    leftLayout->addWidget(p);
  }
  leftLayout->addStretch();
  root->addWidget(left);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  // Company name and version sit side by side: the start-up chain moves lbl5 behind lbl1.
  auto* head = new QWidget(right);
  head->setObjectName(u"pnlTop"_s);
  head->setFixedHeight(72);
  img1 = new QLabel(head);
  img1->setObjectName(u"img1"_s);
  img1->setGeometry(4, 4, 64, 64);
  img1->setScaledContents(true);
  lbl1 = new QLabel(head);
  lbl1->setObjectName(u"lbl1"_s);
  QFont f = lbl1->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  lbl1->setFont(f);
  lbl1->move(76, 18);
  lbl5 = new QLabel(head);
  lbl5->setObjectName(u"lbl5"_s);
  lbl5->move(76, 30);
  rightLayout->addWidget(head);

  pgc1_ = new QTabWidget(right);
  pgc1_->setObjectName(u"pgc1"_s);
  // The pages are switched by the panels on the left, so the tabs stay hidden; their texts are
  // still read by RecolorPanels.
  pgc1_->tabBar()->hide();
  QGridLayout* grids[5];
  int counts[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    auto* page = new QWidget(pgc1_);
    page->setObjectName(kPageNames[i]);
    grids[i] = new QGridLayout(page);
    grids[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pgc1_->addTab(page, kPageCaptions[i]);
  }
  const auto& table = StartPageTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const TStartButtonDef& def = table[i];
    QWidget* page = pgc1_->widget(def.Page);
    auto* b = new QToolButton(page);
    b->setObjectName(kPageNames[def.Page] + u"_btn"_s + QString::number(counts[def.Page]));
    b->setText(def.Caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(style()->standardIcon(IconOf(def.Kind)));
    b->setIconSize(QSize(32, 32));
    b->setMinimumSize(120, 64);
    b->setAutoRaise(true);
    b->setToolTip(def.Caption);
    b->setVisible(!def.Hidden);
    // Captures the index and looks the row up at the click, the same index that UpdateButtonState
    // uses for buttons_.
    connect(b, &QToolButton::clicked, this, [this, i] { ClickButton(StartPageTable()[i]); });
    if (!def.Hidden) {
      // Only visible buttons take a place, four to a row, so a hidden one leaves no gap. The sixth
      // visible button has n = 5 and goes to row 1, column 1.
      const int n = counts[def.Page]++;
      grids[def.Page]->addWidget(b, n / 4, n % 4);
    }
    // Hidden buttons are added as well; leaving them out would shift the indexes against the
    // table.
    buttons_.push_back(b);
  }
  connect(pgc1_, &QTabWidget::currentChanged, this, [this] { RecolorPanels(); });
  rightLayout->addWidget(pgc1_, 1);
  root->addWidget(right, 1);
  RecolorPanels();
  UpdateButtonState();
}

void TFrmTuXinCanDan::ChuShiZhi() {
  sName = u"FrmTuXinCanDan"_s;
  fIniFile = AppInfo.IniFile;
  fConfigPath = AppInfo.SetPath;
}

// The part after the base call runs on the first show only, so a later show keeps the page the
// user had chosen. The button states are read again here because classes may have been registered
// since construction.
void TFrmTuXinCanDan::FormShow() {
  TFrmBase::FormShow();
  if (shown_) return;
  shown_ = true;
  SelectPage(1);
  lbl5->setText(u"V"_s + AppInfo.Version);
  lbl5->adjustSize();
  UpdateButtonState();
}

void TFrmTuXinCanDan::SetCompanyName(const QString& name) {
  lbl1->setText(name);
  // The label must take its new size before its width is used. With lbl1 at x = 76 and 200 wide,
  // lbl5 moves to x = 276 and keeps its height.
  lbl1->adjustSize();
  lbl5->move(lbl1->x() + lbl1->width(), lbl5->y());
}

void TFrmTuXinCanDan::ExecuteCmd(const TCommandInfo& cmd) {
  if (cmd.MessageID == Cmd::SettingsChanged) SetCompanyName(Xtsz.GonSiMin);
}

// QDialog's accept and reject both end here, so ignoring the call keeps the window open until
// allowClose_ is set.
void TFrmTuXinCanDan::done(int result) {
  if (!allowClose_) return;  // lives until the program ends
  TFrmBase::done(result);
}

void TFrmTuXinCanDan::SelectPage(int index) {
  if (index < 0 || index >= 5) return;
  pgc1_->setCurrentIndex(index);
  RecolorPanels();
}

int TFrmTuXinCanDan::CurrentPage() const { return pgc1_->currentIndex(); }

QColor TFrmTuXinCanDan::PanelColor(int index) const { return panels_[index]->palette().color(QPalette::Window); }

void TFrmTuXinCanDan::RecolorPanels() {
  const QString page = pgc1_->tabText(pgc1_->currentIndex());
  for (QLabel* p : panels_) {
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, p->text().contains(page) ? kSelectedColor : kUnselectedColor);
    p->setPalette(pal);
  }
}

// Releasing the mouse on a panel selects its page and ends the event there; other events go on to
// the base class.
bool TFrmTuXinCanDan::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 5; ++i) {
      if (watched == panels_[i]) {
        SelectPage(i);
        return true;
      }
    }
  }
  return TFrmBase::eventFilter(watched, event);
}

void TFrmTuXinCanDan::UpdateButtonState() {
  const auto& table = StartPageTable();
  for (size_t i = 0; i < table.size(); ++i) buttons_[i]->setEnabled(FormRegistry::IsRegistered(table[i].ClassName));
}

// Opens the window behind a button. The registration is tested again, so a call that does not come
// from an enabled button is also stopped.
void TFrmTuXinCanDan::ClickButton(const TStartButtonDef& def) {
  if (!FormRegistry::IsRegistered(def.ClassName)) return;
  switch (def.Kind) {
    case K::Dialog:
      // kQxWuXu stands for a dialog that needs no right; for other positions the user's right is
      // checked before the window opens.
      if (def.Pos != kQxWuXu && !CurrentUser.GetQuanXian(def.Pos)) {
        ShowInfo(QxRefusalMenu(def.Pos));
        return;
      }
      if (main_) main_->ShowModalForm(def.ClassName);
      return;
    case K::Rule:
      if (main_) {
        // The callback gives the rule editor its rule name and heading. The qobject_cast skips a
        // window of another type.
        main_->ShowModalForm(def.ClassName, [&def](QWidget* w) {
          if (auto* f = qobject_cast<TFrmBianHaoBuiZe*>(w)) f->SetRule(def.Section, def.Heading);
        });
      }
      return;
    case K::Entry: OpenEntry(def.Pos, def.Section, def.ForceModal, def.ClassName); return;
    case K::Child:
      if (main_) main_->ShowMdiForm(def.ClassName, def.Pos);
      return;
    case K::MasterEntry: {
      if (!CurrentUser.GetQuanXian(def.Pos)) {
        ShowInfo(QxRefusalCommand(def.Pos));
        return;
      }
      TFormArgs args;
      args.Owner = this;
      args.DanJuXianShiFangShi = 2;
      args.CmdFormHwnd = Handle();
      args.fIsShowModal = true;
      QWidget* w = FormRegistry::Create(def.ClassName, args);
      if (!w) return;
      if (auto* b = qobject_cast<TFrmBase*>(w)) {
        b->fIsShowModal = true;
        // ChuShiZhi runs after creation and before exec, so the window has its start values when
        // it is first shown.
        b->ChuShiZhi();
      }
      if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
      // exec returns when the dialog has closed, so the window created here is also deleted here.
      delete w;
      return;
    }
  }
}

// Opens a document entry window after checking the right, either modally or as a child of the main
// window.
void TFrmTuXinCanDan::OpenEntry(int pos, const QString& section, bool forceModal, const QString& className) {
  if (!CurrentUser.GetQuanXian(pos)) {
    ShowInfo(QxRefusalCommand(pos));
    return;
  }
  // forceModal decides first; otherwise the setting for this section in the account set's ini
  // does, with modal as the default.
  const bool modal = forceModal || IniReadBool(u"IsShowModal"_s, section, ZtInfo.IniFile, true);
  TFormArgs args;
  args.DanJuXianShiFangShi = 2;
  if (modal) {
    args.Owner = this;
    args.CmdFormHwnd = Handle();
    args.fIsShowModal = true;
    QWidget* w = FormRegistry::Create(className, args);
    if (!w) return;
    if (auto* b = qobject_cast<TFrmBase*>(w)) {
      b->fIsShowModal = true;
      b->ChuShiZhi();
    }
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
    delete w;
  } else {
    // A window that is not modal outlives this call, so it gets the main window as owner, is
    // handed to AddMdiChild and is not deleted here.
    args.Owner = main_;
    args.fIsShowModal = false;
    QWidget* w = FormRegistry::Create(className, args);
    if (!w) return;
    if (auto* b = qobject_cast<TFrmBase*>(w)) {
      b->fIsShowModal = false;
      b->ChuShiZhi();
    }
    if (main_) main_->AddMdiChild(w);
  }
}
