/*
 * Shows the navigation page: five labels on the left choose one of five tab pages, each a grid of
 * buttons that open forms. The buttons come from one static table, and buttons_ runs parallel to
 * it, so an index into one is valid for the other. A click hands its table row to ClickButton,
 * which opens the form in the way the row's Kind asks for, after a permission check for some
 * kinds. A button is enabled only while its class name is known to FormRegistry.
 */
#include "shell/frmtuxincandan.h"

#include "foundation/core/globals.h"
#include "foundation/core/inifile.h"
#include "foundation/core/operatorui.h"
#include "foundation/ui/formregistry.h"
#include "shell/frmbianhaobuize.h"
#include "shell/frmzucuangkou.h"
#include "data/quanxian.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The constructor leaves this pointer alone; the destructor resets it.
TFrmTuXinCanDan* FrmTuXinCanDan = nullptr;

const QColor TFrmTuXinCanDan::kSelectedColor = QColor(0xFF, 0xFF, 0x80);
const QColor TFrmTuXinCanDan::kUnselectedColor = QColor(0xE4, 0xE4, 0xE4);

namespace {

using K = TStartButtonKind;

// Each caption must contain the kPageCaptions text at the same index, because RecolorPanels finds
// the selected label by that text.
const QString kPanelCaptions[5] = {u"◆ 系统维护"_qs, u"◆ 购销管理"_qs, u"◆ 钱流管理"_qs, u"◆ 仓库管理"_qs,
                                   u"◆ 资料管理"_qs};
const QString kPageCaptions[5] = {u"系统维护"_qs, u"购销管理"_qs, u"钱流管理"_qs, u"仓库管理"_qs, u"资料管理"_qs};
const QString kPageNames[5] = {u"tsXiTonWeiHu"_qs, u"tsGouXiaoGuanLi"_qs, u"tsQianLiuGuanLi"_qs,
                               u"tsCangKuGuanLi"_qs, u"tsZiLiaoGuanLi"_qs};

// A Child row opens inside the main window; ClickButton does not check pos itself but passes it to
// ShowMdiForm.
TStartButtonDef Child(int page, const QString& caption, const QString& cls, int pos) {
  return {page, caption, cls, pos, K::Child, {}, false, false, {}};
}
// The section names the ini section where OpenEntry looks up IsShowModal; forceModal makes that
// setting irrelevant.
TStartButtonDef Entry(int page, const QString& caption, const QString& cls, const QString& section, int pos,
                      bool forceModal = false) {
  return {page, caption, cls, pos, K::Entry, section, forceModal, false, {}};
}

// Row order within a page decides the place in the grid, and the first field is the page index 0
// to 4, used unchecked as an array index by the constructor.
std::vector<TStartButtonDef> Build() {
  std::vector<TStartButtonDef> t;
  t.push_back({0, u"系统设置"_qs, u"TFrmXiTonSeZhi"_qs, QxPos::XiTonSeZhi, K::Dialog, {}, false, false, {}});
  t.push_back({0, u"操作员管理"_qs, u"TFrmCaoZuoYuanGuanLi"_qs, QxPos::CaoZuoYuanGuanLi, K::Dialog, {}, false, false, {}});
  // kQxWuXu as position makes ClickButton skip the permission check for a Dialog row.
  t.push_back({0, u"杂项设置"_qs, u"TFrmPuTonSeZhi"_qs, kQxWuXu, K::Dialog, {}, false, false, {}});
  // This row is hidden, so it gets a button but no grid cell. Its section and heading go to
  // SetRule when the form is opened.
  t.push_back({0, u"收款单编号设置"_qs, u"TFrmBianHaoBuiZe"_qs, kQxWuXu, K::Rule, u"skdzbst"_qs, false, true,
               u"收款单编号设置"_qs});

  // Entry rows carry the Add position of their document type, so OpenEntry asks for the right to
  // add such a document before it opens the form.
  t.push_back(Entry(1, u"销售出库单"_qs, u"TFrmXiaoSouDanXinXi"_qs, u"XsdXxSname"_qs,
                  QxPos::Document(QxPos::XiaoSouDan, QxPos::Add)));
  t.push_back(Entry(1, u"销售退货单"_qs, u"TFrmXiaoSouTuiHuoDanXinXi"_qs, u"XsThdXxSname"_qs,
                  QxPos::Document(QxPos::XiaoSouTuiHuoDan, QxPos::Add)));
  t.push_back(Entry(1, u"采购入库单"_qs, u"TFrmCaiGouRuKuDanXinXi"_qs, u"CgdXxSname"_qs,
                  QxPos::Document(QxPos::CaiGouRuKuDan, QxPos::Add)));
  t.push_back(Entry(1, u"采购退货单"_qs, u"TFrmCaiGouTuiHuoDanXinXi"_qs, u"CgThdXxSname"_qs,
                  QxPos::Document(QxPos::CaiGouTuiHuoDan, QxPos::Add)));
  t.push_back(Child(1, u"销售出库单据管理"_qs, u"TFrmXiaoSouDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(1, u"销售退货入库单据管理"_qs, u"TFrmXiaoSouTuiHuoDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(1, u"采购入库单据管理"_qs, u"TFrmCaiGouDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(1, u"采购退货出库单据管理"_qs, u"TFrmCaiGouTuiHuoDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(1, u"应收单据结算对账单"_qs, u"TFrmYinSouJieSuanDuiZang"_qs, QxPos::YinSouJieSuanDuiZang));
  t.push_back(Child(1, u"应付单据结算对账单"_qs, u"TFrmYinFuJieSuanDuiZang"_qs, QxPos::YinFuJieSuanDuiZang));
  t.push_back(Child(1, u"销售(退货)明细报表"_qs, u"TFrmXiaoSouMinXiBaoBiao"_qs, QxPos::XiaoSouMinXiBaoBiao));
  t.push_back(Child(1, u"采购(退货)明细报表"_qs, u"TFrmCaiGouMinXiBaoBiao"_qs, QxPos::CaiGouMinXiBaoBiao));
  // Each stem yields three rows whose class name is stem plus suffix, for example
  // TFrmSouRuQingKuangTonJi + AnDanWei. The captions are the same for both stems, so only the
  // class name and position tell the rows apart.
  for (const auto& [stem, pos] : {std::pair{u"TFrmSouRuQingKuangTonJi"_qs, QxPos::XiaoSouTonJi}, std::pair{u"TFrmZhiChuQingKuangTonJi"_qs, QxPos::CaiGouTonJi}}) {
    t.push_back(Child(1, u"按往来单位统计"_qs, stem + u"AnDanWei"_qs, pos));
    t.push_back(Child(1, u"按时间统计"_qs, stem + u"AnShiJian"_qs, pos));
    t.push_back(Child(1, u"按经手人统计"_qs, stem + u"AnJinSouRen"_qs, pos));
  }

  t.push_back(Entry(2, u"收款结算单"_qs, u"TFrmSouKuanDanXinXi"_qs, u"SkdXxSname"_qs,
                  QxPos::Document(QxPos::SouKuanDan, QxPos::Add)));
  t.push_back(Entry(2, u"付款结算单"_qs, u"TFrmFuKuanDanXinXi"_qs, u"FkdXxSname"_qs,
                  QxPos::Document(QxPos::FuKuanDan, QxPos::Add)));
  // The trailing true forces a modal window here, whatever the ini file says.
  t.push_back(Entry(2, u"其他收入单"_qs, u"TFrmSouRuDanXinXi"_qs, u"SrdXxSname"_qs,
                  QxPos::Document(QxPos::QiTaSouRuDan, QxPos::Add), true));
  t.push_back(Entry(2, u"其他支出单"_qs, u"TFrmZhiChuDanXinXi"_qs, u"ZcdXxSname"_qs,
                  QxPos::Document(QxPos::QiTaZhiChuDan, QxPos::Add), true));
  t.push_back(Child(2, u"其他收入单据管理"_qs, u"TFrmSouRuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(2, u"其他支出单据管理"_qs, u"TFrmZhiChuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(2, u"收款结算单据管理"_qs, u"TFrmSouKuanDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(2, u"付款结算单据管理"_qs, u"TFrmFuKuanDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(2, u"收款结算单明细报表"_qs, u"TFrmSouKuanDanJuBaoBiao"_qs, QxPos::SouKuanDanJuBaoBiao));
  t.push_back(Child(2, u"付款结算单明细报表"_qs, u"TFrmFuKuanDanJuBaoBiao"_qs, QxPos::FuKuanDanJuBaoBiao));
  // The same class may appear on more than one page, as this one does on pages 1 and 2, so a class
  // name does not identify a row.
  t.push_back(Child(2, u"应收单据结算对账单"_qs, u"TFrmYinSouJieSuanDuiZang"_qs, QxPos::YinSouJieSuanDuiZang));
  t.push_back(Child(2, u"应付单据结算对账单"_qs, u"TFrmYinFuJieSuanDuiZang"_qs, QxPos::YinFuJieSuanDuiZang));
  for (const auto& [stem, pos] : {std::pair{u"TFrmSouKuanQingKuangTonJi"_qs, QxPos::SouKuanTonJi}, std::pair{u"TFrmFuKuanQingKuangTonJi"_qs, QxPos::FuKuanTonJi}}) {
    t.push_back(Child(2, u"按往来单位统计"_qs, stem + u"AnDanWei"_qs, pos));
    t.push_back(Child(2, u"按时间统计"_qs, stem + u"AnShiJian"_qs, pos));
    t.push_back(Child(2, u"按经手人统计"_qs, stem + u"AnJinSouRen"_qs, pos));
  }

  t.push_back(Entry(3, u"其他出库单"_qs, u"TFrmSangPinCuKuDanXinXi"_qs, u"SpCkdXxSname"_qs,
                  QxPos::Document(QxPos::QiTaCuKuDan, QxPos::Add)));
  t.push_back(Entry(3, u"其他入库单"_qs, u"TFrmSangPinRuKuDanXinXi"_qs, u"SpRkdXxSname"_qs,
                  QxPos::Document(QxPos::QiTaRuKuDan, QxPos::Add)));
  t.push_back(Entry(3, u"仓库盘点单"_qs, u"TFrmCangKuPanDianDanXinXi"_qs, u"CkPddXxSname"_qs,
                  QxPos::Document(QxPos::CangKuPanDianDan, QxPos::Add)));
  t.push_back(Entry(3, u"商品拆装单"_qs, u"TFrmSangPinCaiZhuangDanXinXi"_qs, u"SpCzdXxSname"_qs,
                  QxPos::Document(QxPos::SangPinCaiZhuangDan, QxPos::Add)));
  t.push_back(Child(3, u"其他入库单据管理"_qs, u"TFrmSangPinRuKuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(3, u"其他出库单据管理"_qs, u"TFrmSangPinCuKuDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(3, u"仓库盘点单据管理"_qs, u"TFrmCangKuPanDianDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(3, u"商品拆装单据管理"_qs, u"TFrmSangPinCaiZhuangDanGuanLi"_qs, kQxWuXu));
  t.push_back(Child(3, u"商品出入库明细报表"_qs, u"TFrmSangPinCuRuKuTonJi"_qs, QxPos::SangPinCuRuKu));

  // Master data rows take their position from the ZlTjQx member for the kind of record and have no
  // ini section, as they are opened modally without a setting.
  t.push_back({4, u"往来单位信息"_qs, u"TFrmWangLaiDanWeiXinXi"_qs, TZlQx::Of(QxPos::WangLaiDanWei).ZlTjQx, K::MasterEntry, {}, true, false, {}});
  t.push_back({4, u"商品资料信息"_qs, u"TFrmSangPinZiLiaoXinXi"_qs, TZlQx::Of(QxPos::SangPin).ZlTjQx, K::MasterEntry, {}, true, false, {}});
  t.push_back({4, u"员工资料信息"_qs, u"TFrmYuanGonZiLiaoXinXi"_qs, TZlQx::Of(QxPos::YuanGong).ZlTjQx, K::MasterEntry, {}, true, false, {}});
  t.push_back(Child(4, u"往来单位管理"_qs, u"TFrmWangLaiDanWeiGuanLi"_qs, kQxWuXu));
  t.push_back(Child(4, u"员工资料管理"_qs, u"TFrmYuanGonZiLiaoGuanLi"_qs, kQxWuXu));
  t.push_back(Child(4, u"商品资料管理"_qs, u"TFrmSangPinZiLiaoGuanLi"_qs, kQxWuXu));
  t.push_back(Child(4, u"商品出入库明细报表"_qs, u"TFrmSangPinCuRuKuTonJi"_qs, QxPos::SangPinCuRuKu));
  t.push_back(Child(4, u"应收应付余额报表"_qs, u"TFrmYinSouYinFuTonJiBaoBiao"_qs, QxPos::YinSouYinFuYuE));
  t.push_back(Child(4, u"按商品统计"_qs, u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_qs, QxPos::SangPinXiaoSouTonJi));
  t.push_back(Child(4, u"按时间统计"_qs, u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_qs, QxPos::SangPinXiaoSouTonJi));
  t.push_back(Child(4, u"按商品统计"_qs, u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin"_qs, QxPos::SangPinCaiGouTonJi));
  t.push_back(Child(4, u"按时间统计"_qs, u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian"_qs, QxPos::SangPinCaiGouTonJi));
  return t;
}

// Dialog and Rule rows share the default icon.
QStyle::StandardPixmap IconOf(TStartButtonKind kind) {
  switch (kind) {
    case K::Entry: return QStyle::SP_FileIcon;
    case K::MasterEntry: return QStyle::SP_FileDialogNewFolder;
    case K::Child: return QStyle::SP_FileDialogDetailedView;
    default: return QStyle::SP_ComputerIcon;
  }
}

}  // namespace

// The table is built on the first call and lives until the program ends. Its order and addresses
// stay fixed, which the click handlers and the Rule callback rely on.
const std::vector<TStartButtonDef>& StartPageTable() {
  static const std::vector<TStartButtonDef> table = Build();
  return table;
}

TFrmTuXinCanDan::~TFrmTuXinCanDan() {
  // The test keeps the destruction of one instance from clearing a pointer to another.
  if (FrmTuXinCanDan == this) FrmTuXinCanDan = nullptr;
}

TFrmTuXinCanDan::TFrmTuXinCanDan(TFrmZuCuangKou* mainWindow, QWidget* parent)
    : TFrmBase(parent), main_(mainWindow) {
  setObjectName(u"FrmTuXinCanDan"_qs);
  setWindowTitle(u"功能导航"_qs);
  fSizeable = false;

  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  auto* left = new QWidget(this);
  left->setObjectName(u"pnlLeft"_qs);
  left->setFixedWidth(150);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(4, 8, 4, 8);
  for (int i = 0; i < 5; ++i) {
    auto* p = new QLabel(kPanelCaptions[i], left);
    p->setObjectName(u"pnlM"_qs + QString::number(i));
    p->setAlignment(Qt::AlignCenter);
    // A label does not paint its own background by default, so without this the colours from
    // RecolorPanels would not show.
    p->setAutoFillBackground(true);
    p->setMinimumHeight(40);
    p->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal; eventFilter turns mouse releases on these labels into page
    // changes.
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
  head->setObjectName(u"pnlTop"_qs);
  head->setFixedHeight(72);
  img1 = new QLabel(head);
  img1->setObjectName(u"img1"_qs);
  img1->setGeometry(4, 4, 64, 64);
  img1->setScaledContents(true);
  lbl1 = new QLabel(head);
  lbl1->setObjectName(u"lbl1"_qs);
  QFont f = lbl1->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  lbl1->setFont(f);
  lbl1->move(76, 18);
  lbl5 = new QLabel(head);
  lbl5->setObjectName(u"lbl5"_qs);
  lbl5->move(76, 30);
  rightLayout->addWidget(head);

  pgc1_ = new QTabWidget(right);
  pgc1_->setObjectName(u"pgc1"_qs);
  // With the tab bar hidden, the labels on the left do the switching, but RecolorPanels still
  // reads the tab texts.
  pgc1_->tabBar()->hide();
  QGridLayout* grids[5];
  // Counts the visible buttons placed so far on each page; it supplies both the object name and
  // the grid cell.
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
    // Names follow the count, so the first button of page 1 is tsGouXiaoGuanLi_btn0. A hidden
    // button does not raise the count, so its name stays unique only while it is the last row of
    // its page.
    b->setObjectName(kPageNames[def.Page] + u"_btn"_qs + QString::number(counts[def.Page]));
    b->setText(def.Caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(style()->standardIcon(IconOf(def.Kind)));
    b->setIconSize(QSize(32, 32));
    b->setMinimumSize(120, 64);
    b->setAutoRaise(true);
    b->setToolTip(def.Caption);
    b->setVisible(!def.Hidden);
    // The handler keeps the index, not the loop's reference, and fetches the row again on each
    // click.
    connect(b, &QToolButton::clicked, this, [this, i] { ClickButton(StartPageTable()[i]); });
    if (!def.Hidden) {
      const int n = counts[def.Page]++;
      // Four buttons to a row: the sixth visible one has n = 5 and lands in row 1, column 1.
      grids[def.Page]->addWidget(b, n / 4, n % 4);
    }
    // Hidden buttons are stored too, otherwise buttons_ and the table would drift apart and
    // UpdateButtonState would enable the wrong ones.
    buttons_.push_back(b);
  }
  // Connected after the tabs are added, so the signal for the first tab goes unheard; the direct
  // call below does the initial colouring.
  connect(pgc1_, &QTabWidget::currentChanged, this, [this] { RecolorPanels(); });
  rightLayout->addWidget(pgc1_, 1);
  root->addWidget(right, 1);
  RecolorPanels();
  UpdateButtonState();
}

// Points the form's settings at the program-wide ini file in AppInfo, whereas OpenEntry reads its
// window mode from the one in ZtInfo.
void TFrmTuXinCanDan::ChuShiZhi() {
  sName = u"FrmTuXinCanDan"_qs;
  fIniFile = AppInfo.IniFile;
  fConfigPath = AppInfo.SetPath;
}

void TFrmTuXinCanDan::FormShow() {
  TFrmBase::FormShow();
  // The rest runs on the first show only, so a later show keeps the page the user had chosen.
  if (shown_) return;
  shown_ = true;
  SelectPage(1);
  lbl5->setText(u"V"_qs + AppInfo.Version);
  lbl5->adjustSize();
  // Repeats the constructor's check to catch classes registered in the meantime.
  UpdateButtonState();
}

void TFrmTuXinCanDan::SetCompanyName(const QString& name) {
  lbl1->setText(name);
  // The label must be resized before its width is read. With lbl1 at x = 76 and a width of 200,
  // lbl5 moves to x = 276 and keeps its height on the page.
  lbl1->adjustSize();
  lbl5->move(lbl1->x() + lbl1->width(), lbl5->y());
}

void TFrmTuXinCanDan::done(int result) {
  // QDialog's accept and reject both end in done, so dropping the call keeps the form open until
  // allowClose_ is set.
  if (!allowClose_) return;  // lives until the program ends
  TFrmBase::done(result);
}

void TFrmTuXinCanDan::SelectPage(int index) {
  // An index outside 0 to 4 is ignored and the current page stays.
  if (index < 0 || index >= 5) return;
  pgc1_->setCurrentIndex(index);
  // currentChanged is not sent when the page is already current, so the colours are refreshed here
  // as well.
  RecolorPanels();
}

int TFrmTuXinCanDan::CurrentPage() const { return pgc1_->currentIndex(); }

QColor TFrmTuXinCanDan::PanelColor(int index) const {
  // The index is not checked and must lie within 0 to 4.
  return panels_[index]->palette().color(QPalette::Window);
}

void TFrmTuXinCanDan::RecolorPanels() {
  const QString page = pgc1_->tabText(pgc1_->currentIndex());
  for (QLabel* p : panels_) {
    QPalette pal = p->palette();
    // Matches by text, not by index: the label "◆ 购销管理" contains the tab text "购销管理" and gets the
    // selected colour. If one tab text were part of another label, both labels would light up.
    pal.setColor(QPalette::Window, p->text().contains(page) ? kSelectedColor : kUnselectedColor);
    p->setPalette(pal);
  }
}

// A release of any mouse button over one of the five labels selects its page and is consumed;
// other events go on to the base class.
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
  // Relies on buttons_ holding one button per table row in table order, so it may run only after
  // the constructor's loop.
  for (size_t i = 0; i < table.size(); ++i) buttons_[i]->setEnabled(FormRegistry::IsRegistered(table[i].ClassName));
}

void TFrmTuXinCanDan::ClickButton(const TStartButtonDef& def) {
  // The button state may be out of date and the method can be called with any row, so registration
  // is checked again.
  if (!FormRegistry::IsRegistered(def.ClassName)) return;
  switch (def.Kind) {
    case K::Dialog:
      if (def.Pos != kQxWuXu && !CurrentUser.GetQuanXian(def.Pos)) {
        // A refused Dialog row gets the QxRefusalMenu text, while the entry kinds below use
        // QxRefusalCommand.
        ShowInfo(QxRefusalMenu(def.Pos));
        return;
      }
      if (main_) main_->ShowModalForm(def.ClassName);
      return;
    case K::Rule:
      if (main_) {
        // def is captured by reference, so it must outlive the callback; rows of StartPageTable
        // do. The cast leaves a form of another class untouched.
        main_->ShowModalForm(def.ClassName, [&def](QWidget* w) {
          if (auto* f = qobject_cast<TFrmBianHaoBuiZe*>(w)) f->SetRule(def.Section, def.Heading);
        });
      }
      return;
    case K::Entry:
      OpenEntry(def.Pos, def.Section, def.ForceModal, def.ClassName);
      return;
    case K::Child:
      if (main_) main_->ShowMdiForm(def.ClassName, def.Pos);
      return;
    // Follows the modal half of OpenEntry, but without reading an ini setting, as these rows have
    // no section.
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
        // The flag is set before ChuShiZhi, so the form's initialisation can already see that it
        // is modal, and both come before the form is shown.
        b->ChuShiZhi();
      }
      if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
      // exec returns only once the dialog is closed, so the form can be destroyed here instead of
      // waiting for its owner.
      delete w;
      return;
    }
  }
}

// Checks the permission first, so a refused user gets a message and no form is created. The window
// mode then decides the owner and who disposes of the form.
void TFrmTuXinCanDan::OpenEntry(int pos, const QString& section, bool forceModal, const QString& className) {
  if (!CurrentUser.GetQuanXian(pos)) {
    ShowInfo(QxRefusalCommand(pos));
    return;
  }
  // forceModal is tested first, so for 其他收入单 and 其他支出单 the ini file is not read at all.
  const bool modal = forceModal || IniReadBool(u"IsShowModal"_qs, section, ZtInfo.IniFile, true);
  TFormArgs args;
  args.DanJuXianShiFangShi = 2;
  if (modal) {
    args.Owner = this;
    args.CmdFormHwnd = Handle();
    args.fIsShowModal = true;
    QWidget* w = FormRegistry::Create(className, args);
    // Create can return null, in which case the click ends without a message.
    if (!w) return;
    if (auto* b = qobject_cast<TFrmBase*>(w)) {
      b->fIsShowModal = true;
      b->ChuShiZhi();
    }
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
    delete w;
  } else {
    // A non-modal form belongs to the main window, not to this page, and outlives this call: there
    // is no delete, and AddMdiChild takes it in.
    args.Owner = main_;
    args.fIsShowModal = false;
    QWidget* w = FormRegistry::Create(className, args);
    if (!w) return;
    if (auto* b = qobject_cast<TFrmBase*>(w)) {
      b->fIsShowModal = false;
      // Must run before AddMdiChild, so that the form is initialised when the main window receives
      // it.
      b->ChuShiZhi();
    }
    if (main_) main_->AddMdiChild(w);
  }
}
