/*
 * Builds the statistics windows in three layers: a common base with date, partner and handler
 * conditions, a layer that groups by year, month or day, and a layer that adds goods conditions.
 * The button for a report drives the main path: permission, input checks, building the SQL
 * condition, loading rows, then sorting. The condition is begun, extended and finished in that
 * order, and finishing also stores a one-row copy of the choices for printing. Zbzd holds the
 * column layout and sort state shared by grid, footer, export of settings and printing. A first
 * show must happen before the saved layout can be written back.
 */
#include "windows/reports/souzhitonjibase.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "core/foundation/user.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/paixuseizhi.h"
#include "widgets/foundation/windowtext.h"
#include "widgets/grid/datagrid.h"
#include "widgets/grid/gridxls.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/reports/szprint.h"
#include "windows/reports/tiaojianpanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The relation words offered to the user; GetStrGx passes the chosen word to SzRelationText, so
// the words here and the ones known there have to agree.
const QStringList kRelations{u"包含"_s, u"不包含"_s, u"等于"_s, u"不等于"_s};

// A fixed box offers the single entry "等于", which suits category conditions because they compare
// keys. The free box lists kRelations, whose first entry is "包含", so the explicit selection is
// what makes both kinds start at "等于".
QComboBox* RelationBox(QWidget* parent, const QString& name, bool fixed) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  if (fixed) c->addItem(u"等于"_s);
  else c->addItems(kRelations);
  c->setCurrentText(u"等于"_s);
  c->setMinimumContentsLength(4);
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

// Read-only edits are used for values that come from a picker, so typing cannot make a shown path
// differ from the key stored beside it.
QLineEdit* Edit(QWidget* parent, const QString& name, bool readOnly = false) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(readOnly);
  return e;
}

QPushButton* PickButton(QWidget* parent, const QString& name) {
  QPushButton* b = NamedButton(parent, name, u">"_s);
  b->setFixedWidth(28);
  return b;
}

// Starts at today's date taken from Clock() and not straight from the system. In these windows the
// value lasts until the first FormShow, when Cbb3Change applies the preset.
QDateEdit* DateEdit(QWidget* parent, const QString& name) {
  auto* d = new QDateEdit(parent);
  d->setObjectName(name);
  d->setCalendarPopup(true);
  d->setDisplayFormat(u"yyyy-MM-dd"_s);
  d->setDate(Clock().Now().date());
  return d;
}

// Carries the widgets from NamePanel to the Build method that copies them into members. It owns
// nothing: the widgets are children of the panel, and the panel belongs to the parent given to
// NamePanel.
struct NamePanelWidgets {
  QWidget* panel;
  QCheckBox* box;
  QRadioButton* nameRadio;
  QComboBox* nameGx;
  QLineEdit* name;
  QPushButton* nameBtn;
  QRadioButton* catRadio;
  QComboBox* catGx;
  QLineEdit* cat;
  QPushButton* catBtn;
  QCheckBox* hanZi;
  QLineEdit* lbbh;
  QLineEdit* quan;
};

// Object names and texts of a partner or handler panel.
struct NamePanelNames {
  // BuildDanWeiPanel and BuildJinSouRenPanel fill these by designated initializers, which C++20
  // requires in declaration order. A field that is left out there becomes an empty string, so a
  // new one needs a value in both callers.
  QString panel, boxText, box, nameText, nameRadio, nameGx, name, nameBtn, catText, catRadio, catGx, cat, catBtn, hanZi,
      lbbh, quan;
};

// Partner or handler panel: the box, the name radio with relation, edit and picker, the category
// radio with its path, picker, "含子分类" and the hidden key and key-list edits.
NamePanelWidgets NamePanel(QWidget* parent, const NamePanelNames& n) {
  NamePanelWidgets w{};
  w.panel = new QWidget(parent);
  w.panel->setObjectName(n.panel);
  auto* g = new QGridLayout(w.panel);
  g->setContentsMargins(4, 4, 4, 4);
  w.box = new QCheckBox(n.boxText, w.panel);
  w.box->setObjectName(n.box);
  w.nameRadio = new QRadioButton(n.nameText, w.panel);
  w.nameRadio->setObjectName(n.nameRadio);
  // One radio has to be on from the start, because the state, check and condition methods each
  // choose a branch by asking which radio is checked.
  w.nameRadio->setChecked(true);
  w.nameGx = RelationBox(w.panel, n.nameGx, false);
  w.name = Edit(w.panel, n.name);
  w.nameBtn = PickButton(w.panel, n.nameBtn);
  w.catRadio = new QRadioButton(n.catText, w.panel);
  w.catRadio->setObjectName(n.catRadio);
  w.catGx = RelationBox(w.panel, n.catGx, true);
  w.cat = Edit(w.panel, n.cat, true);
  w.catBtn = PickButton(w.panel, n.catBtn);
  w.hanZi = new QCheckBox(u"含子分类"_s, w.panel);
  w.hanZi->setObjectName(n.hanZi);
  // These two edits stay out of the grid layout and serve as storage: lbbh keeps the key of the
  // chosen category, quan the list of keys used when sub-categories are included.
  w.lbbh = Edit(w.panel, n.lbbh, true);
  w.lbbh->hide();
  w.quan = Edit(w.panel, n.quan, true);
  w.quan->hide();
  // Makes the two radios exclusive. A switch therefore fires toggled twice, once for the radio
  // going off and once for the one going on.
  auto* group = new QButtonGroup(w.panel);
  group->addButton(w.nameRadio);
  group->addButton(w.catRadio);
  g->addWidget(w.box, 0, 0, 1, 3);
  g->addWidget(w.nameRadio, 1, 0);
  g->addWidget(w.nameGx, 1, 1);
  g->addWidget(w.name, 2, 0, 1, 2);
  g->addWidget(w.nameBtn, 2, 2);
  g->addWidget(w.catRadio, 3, 0);
  g->addWidget(w.catGx, 3, 1);
  g->addWidget(w.cat, 4, 0, 1, 2);
  g->addWidget(w.catBtn, 4, 2);
  g->addWidget(w.hanZi, 5, 0, 1, 3);
  return w;
}

}  // namespace

// ---------------------------------------------------------------- TFrmSouZhiTonJiBase

TFrmSouZhiTonJiBase::TFrmSouZhiTonJiBase(QWidget* parent) : TFrmBase(parent) {
  // The order in this constructor matters: the pages create the widgets, then the datasets and the
  // model are attached to the grid, and the signals come last because ConnectControls uses
  // pointers set by the Build methods.
  setWindowTitle(u"收支统计基础窗口"_s);
  setMinimumSize(1024, 600);
  fIniFile = ZtInfo.IniFile;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(BuildToolBar());

  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  body->addWidget(BuildConditionPage());
  body->addWidget(BuildSplitter());
  // The stretch factor of 1 gives spare width to the results; the condition page and the strip
  // have fixed widths.
  body->addWidget(BuildResultPages(), 1);
  layout->addLayout(body, 1);

  ClientDataSetZb = new ClientDataSet(this);
  ClientDataSetZb->setObjectName(u"ClientDataSetZb"_s);
  CdsTonJiTiaoJian = new ClientDataSet(this);
  CdsTonJiTiaoJian->setObjectName(u"CdsTonJiTiaoJian"_s);
  Ds1 = new DatasetModel(ClientDataSetZb, false, this);
  Ds1->setObjectName(u"Ds1"_s);
  DbGrdEh1->SetDataModel(Ds1);

  // Signals are connected after the initial checks were set, so no toggle has reached the state
  // methods yet. They are called by hand here to grey out the fields of the unticked panels.
  ConnectControls();
  SetDanWeiState();
  SetJinSouRenState();
}

// Print and Excel buttons, and the title (placed over the tool bar by PlaceTitle).
QWidget* TFrmSouZhiTonJiBase::BuildToolBar() {
  toolBar_ = new QWidget(this);
  toolBar_->setObjectName(u"ToolBar1"_s);
  auto* tb = new QHBoxLayout(toolBar_);
  tb->setContentsMargins(0, 0, 0, 0);
  btn3 = NamedButton(toolBar_, u"btn3"_s, u"打印报表"_s);
  btn4 = NamedButton(toolBar_, u"btn4"_s, u"保存Excel"_s);
  tb->addWidget(btn3);
  tb->addWidget(btn4);
  tb->addStretch();
  // The title is a child of the tool bar but is not added to its layout; a layout would fight with
  // the geometry that PlaceTitle sets.
  pnl4 = new QLabel(toolBar_);
  pnl4->setObjectName(u"pnl4"_s);
  pnl4->setAlignment(Qt::AlignCenter);
  QFont bold = pnl4->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 4);
  pnl4->setFont(bold);
  return toolBar_;
}

// The "查询条件" page: date, settlement state, partner and handler panels, then "生成报表"; leaves
// insert their own panels before the button.
QWidget* TFrmSouZhiTonJiBase::BuildConditionPage() {
  // condPage_ and condLayout_ have to exist before the panel builders run, since those use
  // condPage_ as parent. The order of the addWidget calls is the order on screen, and positions
  // used by derived windows count on it.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(u"PageControl1"_s);
  PageControl1->setFixedWidth(250);
  ScrollBox1 = new QScrollArea(PageControl1);
  ScrollBox1->setObjectName(u"ScrollBox1"_s);
  ScrollBox1->setWidgetResizable(true);
  condPage_ = new QWidget(ScrollBox1);
  condLayout_ = new QVBoxLayout(condPage_);
  condLayout_->setContentsMargins(4, 4, 4, 4);
  ScrollBox1->setWidget(condPage_);
  PageControl1->addTab(ScrollBox1, u"查询条件"_s);

  condLayout_->addWidget(BuildDatePanel());
  condLayout_->addWidget(BuildZangKuanPanel());
  condLayout_->addWidget(BuildDanWeiPanel());
  condLayout_->addWidget(BuildJinSouRenPanel());
  // Besides starting the report, this button marks the place where further panels go:
  // ConditionInsertPos looks up its index.
  btn5 = NamedButton(condPage_, u"btn5"_s, u"生成报表"_s);
  condLayout_->addWidget(btn5);
  lblZhu = new QLabel(u"注： \n1、未审核的单据不列入统计。"_s, condPage_);
  lblZhu->setObjectName(u"lblZhu"_s);
  lblZhu->setStyleSheet(u"color: red"_s);
  condLayout_->addWidget(lblZhu);
  // The stretch takes the leftover height, so the panels stay together at the top of a tall
  // window.
  condLayout_->addStretch();
  return PageControl1;
}

// Selecting the preset here only sets the combo text. The two dates follow when FormShow calls
// Cbb3Change, as the signal is not connected yet.
QWidget* TFrmSouZhiTonJiBase::BuildDatePanel() {
  auto* datePanel = new QWidget(condPage_);
  datePanel->setObjectName(u"PnlRiQi"_s);
  auto* dg = new QGridLayout(datePanel);
  dg->setContentsMargins(4, 4, 4, 4);
  dg->addWidget(new QLabel(u"业务日期"_s, datePanel), 0, 0);
  Cbb3 = new QComboBox(datePanel);
  Cbb3->setObjectName(u"Cbb3"_s);
  Cbb3->setMaxVisibleItems(12);
  Cbb3->addItems(TiaoJian::DatePresetNames());
  Cbb3->setCurrentText(u"前1月"_s);
  dg->addWidget(Cbb3, 0, 1);
  dg->addWidget(new QLabel(u"起日"_s, datePanel), 1, 0);
  dtpQ = DateEdit(datePanel, u"dtpQ"_s);
  dg->addWidget(dtpQ, 1, 1);
  dg->addWidget(new QLabel(u"止日"_s, datePanel), 2, 0);
  dtpZ = DateEdit(datePanel, u"dtpZ"_s);
  dg->addWidget(dtpZ, 2, 1);
  return datePanel;
}

// Settlement state: hidden in every statistics window.
QWidget* TFrmSouZhiTonJiBase::BuildZangKuanPanel() {
  // While this panel is hidden, SetTonJiTiaoJianCds leaves the field ZangKuanZuangTai unset. The
  // combo starts disabled to match the unticked box, and the connection below keeps the two in
  // step afterwards.
  PnlZangKuanZuangTai = new QWidget(condPage_);
  PnlZangKuanZuangTai->setObjectName(u"PnlZangKuanZuangTai"_s);
  auto* zk = new QHBoxLayout(PnlZangKuanZuangTai);
  ChkZangKuanZuangTai = new QCheckBox(u"账款状态"_s, PnlZangKuanZuangTai);
  ChkZangKuanZuangTai->setObjectName(u"ChkZangKuanZuangTai"_s);
  CbbZangKuanZuangTai = new QComboBox(PnlZangKuanZuangTai);
  CbbZangKuanZuangTai->setObjectName(u"CbbZangKuanZuangTai"_s);
  CbbZangKuanZuangTai->addItems({u"已结清"_s, u"未结清"_s});
  CbbZangKuanZuangTai->setEnabled(false);
  zk->addWidget(ChkZangKuanZuangTai);
  zk->addWidget(CbbZangKuanZuangTai);
  PnlZangKuanZuangTai->hide();
  connect(ChkZangKuanZuangTai, &QCheckBox::toggled, CbbZangKuanZuangTai, &QWidget::setEnabled);
  return PnlZangKuanZuangTai;
}

// Creates the partner panel through NamePanel and copies the returned pointers into members, which
// the state, check and condition methods read. The object names are given in full, so each widget
// can be found by its name.
QWidget* TFrmSouZhiTonJiBase::BuildDanWeiPanel() {
  const NamePanelWidgets w = NamePanel(condPage_, {.panel = u"PnlWangLaiDanWei"_s,
                                                   .boxText = u"往来单位信息"_s,
                                                   .box = u"ChkWangLaiDanWei"_s,
                                                   .nameText = u"单位名称"_s,
                                                   .nameRadio = u"RBtnDanWeiMin"_s,
                                                   .nameGx = u"CbbDanWeiMinGx"_s,
                                                   .name = u"EdtDanWeiMin"_s,
                                                   .nameBtn = u"btnDanWeiMin"_s,
                                                   .catText = u"单位分类"_s,
                                                   .catRadio = u"RBtnDanWeiFenLei"_s,
                                                   .catGx = u"CbbDanWeiFenLeiGx"_s,
                                                   .cat = u"EdtDanWeiFenLei"_s,
                                                   .catBtn = u"btnDanWeiFenLei"_s,
                                                   .hanZi = u"ChkDanWeiHanZiLei"_s,
                                                   .lbbh = u"EdtDanWeiLbbh"_s,
                                                   .quan = u"EdtDanWeiFenLeiQuan"_s});
  PnlWangLaiDanWei = w.panel;
  ChkWangLaiDanWei = w.box;
  RBtnDanWeiMin = w.nameRadio;
  CbbDanWeiMinGx = w.nameGx;
  EdtDanWeiMin = w.name;
  btnDanWeiMin = w.nameBtn;
  RBtnDanWeiFenLei = w.catRadio;
  CbbDanWeiFenLeiGx = w.catGx;
  EdtDanWeiFenLei = w.cat;
  btnDanWeiFenLei = w.catBtn;
  ChkDanWeiHanZiLei = w.hanZi;
  EdtDanWeiLbbh = w.lbbh;
  EdtDanWeiFenLeiQuan = w.quan;
  return PnlWangLaiDanWei;
}

// Same construction as the partner panel, with the handler's own widgets. Both panels need their
// own NamePanel call, because the radio group and the hidden key edits must not be shared.
QWidget* TFrmSouZhiTonJiBase::BuildJinSouRenPanel() {
  const NamePanelWidgets w = NamePanel(condPage_, {.panel = u"PnlJinSouRen"_s,
                                                   .boxText = u"经手人"_s,
                                                   .box = u"ChkJinSouRen"_s,
                                                   .nameText = u"员工姓名"_s,
                                                   .nameRadio = u"RBtnYuanGonXinMin"_s,
                                                   .nameGx = u"CbbYuanGonXinMinGx"_s,
                                                   .name = u"EdtYuanGonXinMin"_s,
                                                   .nameBtn = u"btnYuanGonXinMin"_s,
                                                   .catText = u"员工分类"_s,
                                                   .catRadio = u"RBtnYuanGonFenLei"_s,
                                                   .catGx = u"CbbYuanGonFenLeiGx"_s,
                                                   .cat = u"EdtYuanGonFenLei"_s,
                                                   .catBtn = u"btnYuanGonFenLei"_s,
                                                   .hanZi = u"ChkYuanGonHanZiLei"_s,
                                                   .lbbh = u"EdtYuanGonLbbh"_s,
                                                   .quan = u"EdtYuanGonFenLeiQuan"_s});
  PnlJinSouRen = w.panel;
  ChkJinSouRen = w.box;
  RBtnYuanGonXinMin = w.nameRadio;
  CbbYuanGonXinMinGx = w.nameGx;
  EdtYuanGonXinMin = w.name;
  btnYuanGonXinMin = w.nameBtn;
  RBtnYuanGonFenLei = w.catRadio;
  CbbYuanGonFenLeiGx = w.catGx;
  EdtYuanGonFenLei = w.cat;
  btnYuanGonFenLei = w.catBtn;
  ChkYuanGonHanZiLei = w.hanZi;
  EdtYuanGonLbbh = w.lbbh;
  EdtYuanGonFenLeiQuan = w.quan;
  return PnlJinSouRen;
}

// The narrow strip between the pages with the button that hides the conditions.
QWidget* TFrmSouZhiTonJiBase::BuildSplitter() {
  auto* splitter = new QWidget(this);
  splitter->setObjectName(u"Splitter1"_s);
  // The width equals that of the button inside; with zero margins the button fills the strip from
  // side to side.
  splitter->setFixedWidth(14);
  auto* sl = new QVBoxLayout(splitter);
  sl->setContentsMargins(0, 0, 0, 0);
  btnHide = NamedButton(splitter, u"btnHide"_s, u"<"_s);
  btnHide->setFixedSize(14, 40);
  sl->addStretch();
  sl->addWidget(btnHide);
  sl->addStretch();
  return splitter;
}

// "折线图" with the 3D box and the chart, "报表" with the sort button and the grid.
QWidget* TFrmSouZhiTonJiBase::BuildResultPages() {
  rightArea_ = new QWidget(this);
  auto* rl = new QVBoxLayout(rightArea_);
  rl->setContentsMargins(0, 0, 0, 0);
  PageControl2 = new QTabWidget(rightArea_);
  PageControl2->setObjectName(u"PageControl2"_s);
  TabChart = new QWidget(PageControl2);
  TabChart->setObjectName(u"TabChart"_s);
  auto* cl = new QVBoxLayout(TabChart);
  Chk3D = new QCheckBox(u"3D"_s, TabChart);
  Chk3D->setObjectName(u"Chk3D"_s);
  Chart1 = new TSzLineChart(TabChart);
  Chart1->setObjectName(u"Chart1"_s);
  cl->addWidget(Chk3D);
  cl->addWidget(Chart1, 1);
  TabGrid = new QWidget(PageControl2);
  TabGrid->setObjectName(u"TabGrid"_s);
  auto* gl = new QVBoxLayout(TabGrid);
  auto* sortRow = new QHBoxLayout;
  sortRow->addStretch();
  btnSort = NamedButton(TabGrid, u"btnSort"_s, u"单列排序"_s);
  sortRow->addWidget(btnSort);
  gl->addLayout(sortRow);
  DbGrdEh1 = new DataGrid(TabGrid);
  DbGrdEh1->setObjectName(u"DbGrdEh1"_s);
  // The grid shows query results, and nothing in these windows writes edits back.
  DbGrdEh1->SetReadOnly(true);
  gl->addWidget(DbGrdEh1, 1);
  PageControl2->addTab(TabChart, u"折线图"_s);
  PageControl2->addTab(TabGrid, u"报表"_s);
  // The chart tab is added first, so without this line the window would open on the chart instead
  // of the report.
  PageControl2->setCurrentWidget(TabGrid);
  rl->addWidget(PageControl2);
  return rightArea_;
}

// Wires the controls once, at construction. Slots without a parameter may be connected to
// toggled(bool) because Qt drops the unused argument; the state methods read the checks
// themselves.
void TFrmSouZhiTonJiBase::ConnectControls() {
  connect(btn5, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::btn5Click);
  connect(btn3, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::btn3Click);
  connect(btn4, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::btn4Click);
  connect(btnSort, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::btnSortClick);
  connect(btnHide, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::ToggleConditions);
  // activated fires for a choice made by the user, not when code changes the combo. Code that
  // refills Cbb3 therefore calls Cbb3Change itself, and refilling does not cause a burst of date
  // changes.
  connect(Cbb3, &QComboBox::activated, this, &TFrmSouZhiTonJiBase::Cbb3Change);
  connect(Chk3D, &QCheckBox::toggled, Chart1, &TSzLineChart::Set3D);
  connect(btnDanWeiFenLei, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::PickDanWeiFenLei);
  connect(btnYuanGonFenLei, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::PickYuanGonFenLei);
  connect(btnDanWeiMin, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::PickDanWeiMin);
  connect(btnYuanGonXinMin, &QPushButton::clicked, this, &TFrmSouZhiTonJiBase::PickYuanGonXinMin);
  connect(ChkWangLaiDanWei, &QCheckBox::toggled, this, &TFrmSouZhiTonJiBase::SetDanWeiState);
  connect(RBtnDanWeiMin, &QRadioButton::toggled, this, &TFrmSouZhiTonJiBase::SetDanWeiState);
  // Choosing the category mode ticks "含子分类" again each time, even if the user had unticked it
  // before switching away. The state call comes after it and may run twice per switch, which does
  // no harm since it derives everything from the current checks.
  connect(RBtnDanWeiFenLei, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChkDanWeiHanZiLei->setChecked(true);
    SetDanWeiState();
  });
  connect(ChkJinSouRen, &QCheckBox::toggled, this, &TFrmSouZhiTonJiBase::SetJinSouRenState);
  connect(RBtnYuanGonXinMin, &QRadioButton::toggled, this, &TFrmSouZhiTonJiBase::SetJinSouRenState);
  connect(RBtnYuanGonFenLei, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChkYuanGonHanZiLei->setChecked(true);
    SetJinSouRenState();
  });
  // A click on a column title changes the sort fields in Zbzd first; Setsort then carries the new
  // state to the index, the arrows and the chart.
  connect(DbGrdEh1, &DataGrid::TitleClicked, this, [this](const QString& field, int) {
    ToggleSortField(field, Zbzd);
    Setsort();
  });
}

TFrmSouZhiTonJiBase::~TFrmSouZhiTonJiBase() = default;

// Asks for the index at the time of the call, so panels inserted one after another keep their
// order above the button. In the base window the button has index 4; once the time layer has put
// in its two widgets, it has index 6.
int TFrmSouZhiTonJiBase::ConditionInsertPos() const { return condLayout_->indexOf(btn5); }

// Runs the base show each time, but the rest only once per window. The property szShown is the
// mark, and FormClose and the time layer read it too.
void TFrmSouZhiTonJiBase::FormShow() {
  TFrmBase::FormShow();
  if (property("szShown").toBool()) return;
  setProperty("szShown", true);
  // Values set before the first show are kept; the global ones fill in only what is still empty.
  if (fIniFile.isEmpty()) fIniFile = ZtInfo.IniFile;
  if (fConfigPath.isEmpty()) fConfigPath = ZtInfo.Path;
  if (pnl4->text().isEmpty()) pnl4->setText(windowTitle());
  CbbDanWeiFenLeiGx->setCurrentText(u"等于"_s);
  CbbYuanGonFenLeiGx->setCurrentText(u"等于"_s);
  Cbb3Change();
  SetDanWeiState();
  SetJinSouRenState();
  // Starts from an empty layout, fills in the defaults and only then reads the user's file, so
  // that saved settings come last. The grid columns and arrows are built after that, as they are
  // taken from Zbzd.
  Zbzd = TCols_zv();
  FillScreenDefaultLayout(Zbzd, ZbzdSetPro);
  Zbzd.SetFromFile(fConfigPath + sName + u"_db1.db"_s);
  FillDbgrdCol(Zbzd, DbGrdEh1);
  SetSortArrows(DbGrdEh1, Zbzd);
  PageControl1->setFocus();
  btnSort->setText(Zbzd.SortType == MuiltFieldSort ? u"多列排序"_s : u"单列排序"_s);
  // The title text may have been set a few lines above, so its width has to be measured again.
  PlaceTitle();
}

void TFrmSouZhiTonJiBase::FormClose() {
  TFrmBase::FormClose();
  // Without a first show Zbzd was never filled, and saving would replace the user's layout with an
  // empty one. An empty sName is refused because such windows would all write to the same file
  // "_db1.db".
  if (!property("szShown").toBool() || sName.isEmpty()) return;
  // Column widths and sorting changed in the grid have to be copied into Zbzd before it is
  // written; the path is the one that FormShow reads.
  SetColSortandWidthFromDbGrd(Zbzd, DbGrdEh1);
  Zbzd.SaveToFile(fConfigPath + sName + u"_db1.db"_s);
}

// The title is outside the layouts and does not move by itself. The base handler runs first.
void TFrmSouZhiTonJiBase::resizeEvent(QResizeEvent* event) {
  TFrmBase::resizeEvent(event);
  PlaceTitle();
}

// Centres the title over the result area, in tool bar coordinates. Example for a window 1024 wide:
// the result area starts 250 + 14 = 264 to the right of the tool bar and is 756 wide. A text of
// 120 gives w = max(160, 200) = 200, so x = 264 + (756 - 200) / 2 = 542.
void TFrmSouZhiTonJiBase::PlaceTitle() {
  pnl4->adjustSize();
  const int w = std::max(pnl4->sizeHint().width() + 40, 200);
  // Both points are mapped to the window and subtracted, because the tool bar is not an ancestor
  // of the result area and mapTo needs an ancestor.
  const QPoint areaLeft = rightArea_->mapTo(this, QPoint(0, 0)) - toolBar_->mapTo(this, QPoint(0, 0));
  pnl4->setGeometry(areaLeft.x() + (rightArea_->width() - w) / 2, 0, w, toolBar_->height());
  pnl4->raise();
}

// Hides or shows the condition page and flips the arrow on the button, which sits outside that
// page and so stays reachable.
void TFrmSouZhiTonJiBase::ToggleConditions() {
  const bool hide = PageControl1->isVisible();
  PageControl1->setVisible(!hide);
  btnHide->setText(hide ? u">"_s : u"<"_s);
  // The window keeps its size here, so no resizeEvent follows. Activating the layout gives
  // rightArea_ its new geometry at once; otherwise PlaceTitle would centre on the old width.
  layout()->activate();
  PlaceTitle();
}

// Derives what is enabled from the box and the two radios: with the box off nothing below it is
// usable, with it on just the fields of the chosen mode are. Texts are left alone, so switching
// back and forth loses no input.
void TFrmSouZhiTonJiBase::SetDanWeiState() {
  const bool on = ChkWangLaiDanWei->isChecked();
  RBtnDanWeiMin->setEnabled(on);
  RBtnDanWeiFenLei->setEnabled(on);
  const bool byName = on && RBtnDanWeiMin->isChecked();
  const bool byCat = on && RBtnDanWeiFenLei->isChecked();
  CbbDanWeiMinGx->setEnabled(byName);
  EdtDanWeiMin->setEnabled(byName);
  btnDanWeiMin->setEnabled(byName);
  CbbDanWeiFenLeiGx->setEnabled(byCat);
  EdtDanWeiFenLei->setEnabled(byCat);
  btnDanWeiFenLei->setEnabled(byCat);
  ChkDanWeiHanZiLei->setEnabled(byCat);
}

// Follows the same rule as SetDanWeiState, for the handler panel. A control added to one of the
// modes needs a line here, or it stays enabled while its panel is off.
void TFrmSouZhiTonJiBase::SetJinSouRenState() {
  const bool on = ChkJinSouRen->isChecked();
  RBtnYuanGonXinMin->setEnabled(on);
  RBtnYuanGonFenLei->setEnabled(on);
  const bool byName = on && RBtnYuanGonXinMin->isChecked();
  const bool byCat = on && RBtnYuanGonFenLei->isChecked();
  CbbYuanGonXinMinGx->setEnabled(byName);
  EdtYuanGonXinMin->setEnabled(byName);
  btnYuanGonXinMin->setEnabled(byName);
  CbbYuanGonFenLeiGx->setEnabled(byCat);
  EdtYuanGonFenLei->setEnabled(byCat);
  btnYuanGonFenLei->setEnabled(byCat);
  ChkYuanGonHanZiLei->setEnabled(byCat);
}

// Turns the chosen preset into dates, counted from today. If the preset fails with BadRecent the
// user is told, and if there is no range nothing is said; in both cases the dates stay as they
// were.
void TFrmSouZhiTonJiBase::Cbb3Change() {
  TSzPresetError error = TSzPresetError::None;
  const auto range = SzPresetRange(Cbb3->currentText(), Clock().Now().date(), &error);
  if (error == TSzPresetError::BadRecent) {
    ShowInfo(u"自动时间段错误，不过不影响您的正常使用！"_s);
    return;
  }
  if (!range) return;
  dtpQ->setDate(range->QiRi);
  dtpZ->setDate(range->ZhiRi);
}

// Builds the comparison that follows a column name in the SQL. The edit itself is changed to upper
// case, to match the upper(...) around the column, so callers read its text for the description
// after this call. With "abc" typed, both the SQL and the description use "ABC". An unknown
// relation gives a message and an empty string.
QString TFrmSouZhiTonJiBase::GetStrGx(QComboBox* CbbGx, QLineEdit* EdtNr) {
  EdtNr->setText(SzUpperAscii(EdtNr->text()));
  const auto r = SzRelationText(CbbGx->currentText(), EdtNr->text());
  if (!r) {
    ShowInfo(u"关系错误！"_s);
    return {};
  }
  return *r;
}

bool TFrmSouZhiTonJiBase::BeforetonJiCheck() {
  // The old rows go before the checks, so a run that fails a check leaves no result behind that
  // could be printed under different conditions.
  ClientDataSetZb->Close();
  TrimAllText(this);
  // Equal dates pass: they mean a report over a single day.
  if (dtpQ->date() > dtpZ->date()) {
    ShowInfo(u"统计时间段中止日应该大于等于起日！"_s);
    return false;
  }
  if (ChkWangLaiDanWei->isChecked() && RBtnDanWeiMin->isChecked() && EdtDanWeiMin->text().isEmpty()) {
    ShowInfo(u"选择了按客户名称统计，则客户名称不能为空！"_s);
    return false;
  }
  // Tests the hidden key and not the visible path. PickFenLei sets path, key and key list
  // together, so a filled key stands for all three.
  if (ChkWangLaiDanWei->isChecked() && RBtnDanWeiFenLei->isChecked() && EdtDanWeiLbbh->text().isEmpty()) {
    ShowInfo(u"选择了按客户分类统计，则必须指定客户分类！"_s);
    return false;
  }
  if (ChkJinSouRen->isChecked() && RBtnYuanGonXinMin->isChecked() && EdtYuanGonXinMin->text().isEmpty()) {
    ShowInfo(u"选择了按经手人名统计，则经手人姓名不能为空！"_s);
    return false;
  }
  if (ChkJinSouRen->isChecked() && RBtnYuanGonFenLei->isChecked() && EdtYuanGonLbbh->text().isEmpty()) {
    ShowInfo(u"选择了按经手人分类统计，则必须指定经手人分类！"_s);
    return false;
  }
  // The check for the derived window comes last and can rely on the dates and the two panels being
  // valid.
  return BeforeTonJiCheckChild();
}

// Runs one report from start to end. Each step can stop the run by returning false, and the later
// steps need the earlier ones: loading uses the stored condition, and sorting needs an open
// dataset.
void TFrmSouZhiTonJiBase::btn5Click() {
  DbGrdEh1->SetDataModel(nullptr);
  // Puts the model back into the grid however the method is left, by one of the early returns or
  // by an exception. Until then the grid is detached and does not follow the dataset while it is
  // closed and refilled.
  struct Reattach {
    TFrmSouZhiTonJiBase* f;
    ~Reattach() { f->DbGrdEh1->SetDataModel(f->Ds1); }
  } reattach{this};
  // Checked before BeforetonJiCheck closes the dataset, so a refusal leaves the rows of an earlier
  // report in place.
  if (!CurrentUser.GetQuanXian(TonJiQx)) {
    ShowInfo(QxRefusalStatistics(TonJiQx));
    return;
  }
  if (!BeforetonJiCheck()) return;
  if (!SetSqlTiaoJian()) return;
  // The sort index is taken out of use before it is deleted. A DataSetError is ignored, so a
  // dataset without that index, as on the first run, does not stop the report.
  try {
    ClientDataSetZb->SetIndexName(QString());
    ClientDataSetZb->DeleteIndex(QString::fromUtf16(kSortIndexName));
  } catch (const DataSetError&) {
  }
  // The chart is released before its dataset is replaced; SetFooterAndChart binds it again when
  // the new rows are there.
  Chart1->Unbind();
  if (!OpenDb()) return;
  Setsort();
  SetJieGuoCap();
}

// Applies the sort state of Zbzd. The arrows are set even with no report open, so a choice made
// beforehand is visible and takes effect when btn5Click gets here after loading. The chart is
// bound again because its points follow the row order; a chart without points is left alone.
void TFrmSouZhiTonJiBase::Setsort() {
  if (ClientDataSetZb->Active()) SetCdsSortIndex(*ClientDataSetZb, Zbzd);
  SetSortArrows(DbGrdEh1, Zbzd);
  if (ClientDataSetZb->Active() && Chart1->PointCount() > 0) Chart1->Bind(*ClientDataSetZb, labelField_);
}

// The dialog works on Zbzd through a pointer, not on a copy. HadSave decides whether the rows are
// sorted again, while the button text is refreshed in either case.
void TFrmSouZhiTonJiBase::btnSortClick() {
  TFrmPaiXuSeZhi dlg(this);
  dlg.Lbzd = &Zbzd;
  RunModal(&dlg);
  if (dlg.HadSave) Setsort();
  btnSort->setText(Zbzd.SortType == MuiltFieldSort ? u"多列排序"_s : u"单列排序"_s);
}

// Has to be the first step of a condition: it assigns both strings, dropping what they held, and
// supplies the "where" that the Add methods continue with "and". Both end dates are included.
// validOnly limits the rows to those with yx and ysh equal to 1.
void TFrmSouZhiTonJiBase::BeginCondition(QString& sql, QString& text, bool validOnly) {
  sql = u" where ywrq >= "_s + TiaoJian::SqlDate(dtpQ->date()) + u" and ywrq <="_s + TiaoJian::SqlDate(dtpZ->date());
  // The readable twin of the SQL. The pattern yyyy/M/d shows months and days without a leading
  // zero. Each part ends in " 且 ", so that the next one can simply be appended.
  text = u"“日期范围”在“"_s + dtpQ->date().toString(u"yyyy/M/d"_s) + u"至"_s + dtpZ->date().toString(u"yyyy/M/d"_s) +
         u"” 且 "_s;
  if (validOnly) sql += u" and yx = 1 and ysh = 1"_s;
}

// Appends the partner condition to the SQL and its description, or nothing when the box is off. A
// name is compared with the chosen relation, a category by its key.
void TFrmSouZhiTonJiBase::AddDanWeiCondition(QString& sql, QString& text) {
  if (!ChkWangLaiDanWei->isChecked()) return;
  if (RBtnDanWeiMin->isChecked()) {
    // Stays ahead of the line that builds the text, because GetStrGx changes the edit to upper
    // case.
    const QString gx = GetStrGx(CbbDanWeiMinGx, EdtDanWeiMin);
    sql += u" and upper(wldw) "_s + gx;
    text += u"“往来单位”"_s + CbbDanWeiMinGx->currentText() + u"“"_s + EdtDanWeiMin->text() + u"” 且 "_s;
  } else if (RBtnDanWeiFenLei->isChecked()) {
    if (ChkDanWeiHanZiLei->isChecked()) {
      // The key list goes between the parentheses as it stands, so the picker has to deliver it
      // already separated and quoted the way SQL expects. The description shows the path, which a
      // reader can understand, instead of the keys.
      sql += u" and WLDWLBBH in ("_s + EdtDanWeiFenLeiQuan->text() + u")"_s;
      text += u"“单位分类”包含于“"_s + EdtDanWeiFenLei->text() + u"” 且 "_s;
    } else {
      // Without sub-categories a single key is compared, so rows filed under a child category are
      // left out.
      sql += u" and WLDWLBBH = "_s + QuotedStr(EdtDanWeiLbbh->text());
      text += u"“单位分类”等于“"_s + EdtDanWeiFenLei->text() + u"” 且 "_s;
    }
  }
}

// Works like AddDanWeiCondition on the columns jsr and JSRLBBH. Called after BeginCondition, in
// either order with the partner condition, since the parts are joined by "and".
void TFrmSouZhiTonJiBase::AddJinSouRenCondition(QString& sql, QString& text) {
  if (!ChkJinSouRen->isChecked()) return;
  if (RBtnYuanGonXinMin->isChecked()) {
    const QString gx = GetStrGx(CbbYuanGonXinMinGx, EdtYuanGonXinMin);
    sql += u" and upper(jsr) "_s + gx;
    text += u"“经手人”"_s + CbbYuanGonXinMinGx->currentText() + u"“"_s + EdtYuanGonXinMin->text() + u"” 且 "_s;
  } else if (RBtnYuanGonFenLei->isChecked()) {
    if (ChkYuanGonHanZiLei->isChecked()) {
      sql += u" and JSRLBBH in ("_s + EdtYuanGonFenLeiQuan->text() + u")"_s;
      text += u"“经手人分类”包含于“"_s + EdtYuanGonFenLei->text() + u"” 且 "_s;
    } else {
      sql += u" and JSRLBBH = "_s + QuotedStr(EdtYuanGonLbbh->text());
      text += u"“经手人分类”等于“"_s + EdtYuanGonFenLei->text() + u"” 且 "_s;
    }
  }
}

// Closes a condition: text is taken by value because it is shortened here. The stored SQL is what
// OpenPeriod reads later, so this must run before the rows are loaded.
void TFrmSouZhiTonJiBase::FinishCondition(const QString& sql, QString text, const QString& reportType) {
  // The separator is three characters long, a space, 且 and a space, and the last part has left one
  // over.
  if (text.endsWith(u" 且 "_s)) text.chop(3);
  text += reportType;
  fSqlTiaoJian = sql;
  fCaXunTiaoJian = text;
  // Comes after fCaXunTiaoJian is stored, as the dataset takes its summary from that member.
  SetTonJiTiaoJianCds(*CdsTonJiTiaoJian);
}

// Writes the current choices as one row for the printed report. The dataset is closed and created
// anew on each call, so rows do not pile up from run to run.
void TFrmSouZhiTonJiBase::SetTonJiTiaoJianCds(ClientDataSet& aCds) {
  aCds.Close();
  aCds.FieldDefs = {
      {u"QiRi"_s, FieldType::Date},
      {u"ZhiRi"_s, FieldType::Date},
      {u"ZangKuanZuangTai"_s, FieldType::String, 6},
      {u"SenHeZuangTai"_s, FieldType::String, 6},
      {u"WangLaiDanWeiMinGx"_s, FieldType::String, 10},
      {u"WangLaiDanWeiMin"_s, FieldType::String, 200},
      {u"WangLaiDanWeiFenLei"_s, FieldType::String, 500},
      {u"WangLaiDanWeiHanZiLei"_s, FieldType::Boolean},
      {u"JinSouRenMin"_s, FieldType::String, 20},
      {u"JinSouRenMinGx"_s, FieldType::String, 10},
      {u"JinSouRenFenLei"_s, FieldType::String, 200},
      {u"JinSouRenHanZiLei"_s, FieldType::Boolean},
      {u"ZonTiaoJian"_s, FieldType::String, 1024},
  };
  aCds.CreateDataSet();
  aCds.Append();
  aCds.FieldByName(u"QiRi"_s).SetAsDate(dtpQ->date());
  aCds.FieldByName(u"ZhiRi"_s).SetAsDate(dtpZ->date());
  // isVisibleTo looks at hiding below this window and not at whether the window itself is on
  // screen. A hidden panel leaves its fields unset, while a visible but unticked one writes "不限".
  if (PnlZangKuanZuangTai->isVisibleTo(this))
    aCds.FieldByName(u"ZangKuanZuangTai"_s)
        .SetAsString(ChkZangKuanZuangTai->isChecked() ? CbbZangKuanZuangTai->currentText() : u"不限"_s);
  if (PnlWangLaiDanWei->isVisibleTo(this)) {
    // Example: box on, name mode, "等于" and "ABC" store "等于" and "ABC", and the category becomes
    // "不限". In category mode the relation becomes "无", the name "不限" and the category holds its
    // path.
    const bool on = ChkWangLaiDanWei->isChecked();
    const bool byName = on && RBtnDanWeiMin->isChecked();
    const bool byCat = on && RBtnDanWeiFenLei->isChecked();
    aCds.FieldByName(u"WangLaiDanWeiMinGx"_s).SetAsString(byName ? CbbDanWeiMinGx->currentText() : u"无"_s);
    aCds.FieldByName(u"WangLaiDanWeiMin"_s).SetAsString(byName ? EdtDanWeiMin->text() : u"不限"_s);
    aCds.FieldByName(u"WangLaiDanWeiFenLei"_s).SetAsString(byCat ? EdtDanWeiFenLei->text() : u"不限"_s);
    aCds.FieldByName(u"WangLaiDanWeiHanZiLei"_s).SetAsBoolean(ChkDanWeiHanZiLei->isChecked());
  }
  if (PnlJinSouRen->isVisibleTo(this)) {
    // The same mapping as for the partner, so a print template can treat both groups of fields
    // alike.
    const bool on = ChkJinSouRen->isChecked();
    const bool byName = on && RBtnYuanGonXinMin->isChecked();
    const bool byCat = on && RBtnYuanGonFenLei->isChecked();
    aCds.FieldByName(u"JinSouRenMinGx"_s).SetAsString(byName ? CbbYuanGonXinMinGx->currentText() : u"无"_s);
    aCds.FieldByName(u"JinSouRenMin"_s).SetAsString(byName ? EdtYuanGonXinMin->text() : u"不限"_s);
    aCds.FieldByName(u"JinSouRenFenLei"_s).SetAsString(byCat ? EdtYuanGonFenLei->text() : u"不限"_s);
    aCds.FieldByName(u"JinSouRenHanZiLei"_s).SetAsBoolean(ChkYuanGonHanZiLei->isChecked());
  }
  // Cut to the declared size of the field; a long list of conditions loses its end here, while
  // fCaXunTiaoJian keeps the full text.
  aCds.FieldByName(u"ZonTiaoJian"_s).SetAsString(fCaXunTiaoJian.left(1024));
  aCds.Post();
}

// Sends one statement and opens ClientDataSetZb on the first packet that comes back. On failure,
// or with no packet, it returns false before touching the dataset. adjust may be empty; if given,
// it changes the local packet before the dataset sees it, which is how OpenPeriod adds its rows.
bool TFrmSouZhiTonJiBase::LoadStatement(const QString& sql, const std::function<void(DataPacket&)>& adjust) {
  QList<DataPacket> results;
  if (!Dm1 || !Dm1->dmGetSj1({sql}, results, TonJiQx) || results.isEmpty()) return false;
  DataPacket p = results.first();
  if (adjust) adjust(p);
  ClientDataSetZb->Close();
  ClientDataSetZb->SetData(p);
  // Follows SetData, because the formats from Zbzd are meant for the fields of the set just
  // loaded.
  FormatCds(Zbzd, *ClientDataSetZb);
  return true;
}

// Needs an open dataset and built grid columns. Names in sumFields must be lower case, since the
// column name is lowered before the comparison and contains() respects case.
void TFrmSouZhiTonJiBase::SetFooterAndChart(const QStringList& sumFields, const QString& labelField) {
  DbGrdEh1->SetFooterVisible(false);
  DbGrdEh1->ClearFooter();
  bool heJi = false;
  // Goes by display order, so the label "合计" lands in the leftmost visible column that is neither
  // summed nor "pjj". With the columns rq, je, pjj and je summed, rq gets the label, je the sum
  // and pjj stays empty.
  for (int col : DbGrdEh1->DisplayOrder()) {
    const QString f = DbGrdEh1->ColumnField(col).toLower();
    if (sumFields.contains(f)) {
      const int ci = Zbzd.IndexOfDbZdm(f);
      // The sum uses the decimals set for the column in Zbzd; -1 is passed when the field is not
      // found there.
      const int decimals = ci >= 0 ? Zbzd.ColInfos[ci].XSWS : -1;
      DbGrdEh1->SetFooterSum(col, decimals);
    } else if (!heJi && DbGrdEh1->ColumnVisible(col) && f != u"pjj") {
      DbGrdEh1->SetFooterText(col, u"合计"_s, Qt::AlignHCenter);
      heJi = true;
    }
  }
  DbGrdEh1->SetFooterVisible(true);
  PageControl2->setFocus();
  // Kept so that Setsort can bind the chart again with the same labels after a change of order.
  labelField_ = labelField;
  Chart1->Unbind();
  Chart1->Bind(*ClientDataSetZb, labelField);
}

// Prints the loaded rows together with the choices stored when the report was built. Conditions
// changed on screen since then do not appear until a new report is run.
void TFrmSouZhiTonJiBase::btn3Click() {
  if (!ClientDataSetZb->Active() || ClientDataSetZb->IsEmpty()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  SzPrintReport(this, DanJuDaYinClass, DanJuMuBanName, Zbzd, *ClientDataSetZb, *CdsTonJiTiaoJian);
}

void TFrmSouZhiTonJiBase::btn4Click() {
  if (!ClientDataSetZb->Active() || ClientDataSetZb->IsEmpty()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  // Saves what the grid shows, after the same test for rows as printing. Cancelling the dialog
  // gives an empty name and ends the method without a message.
  QString file = OperatorUi()->GetSaveFileName(btn4->text(), QString(), u"Excel文件(*.xls)|*.xls"_s);
  if (file.isEmpty()) return;
  // The ending is added before the test for an existing file, so the question concerns the file
  // that is really written. "a" becomes "a.xls", "a.XLS" stays, and "a.xlsx" becomes "a.xlsx.xls".
  if (!file.endsWith(u".xls"_s, Qt::CaseInsensitive)) file += u".xls"_s;
  if (QFileInfo::exists(file) && AskYesNo(u"目标文件已存在，确认覆盖目标文件吗？"_s) != kIdYes) return;
  QString error;
  if (!ExportGridToXls(*DbGrdEh1, file, &error)) ShowInfo(u"导出Excel失败！"_s + error);
}

// Lets the user choose a category from the given table and stores its path, key and key list in
// the three edits together. Returns true only then; on cancel or a refused choice the edits keep
// their values.
bool TFrmSouZhiTonJiBase::PickFenLei(const QString& table, QLineEdit* path, QLineEdit* key, QLineEdit* list) {
  TFormArgs args;
  args.Owner = this;
  args.fIsShowModal = true;
  QWidget* w = FormRegistry::Create(u"TfrmFenLeiXuanZe"_s, args);
  auto* dlg = qobject_cast<TfrmFenLeiXuanZe*>(w);
  if (!dlg) {
    // The cast also gives null when the registry returned a widget of another class, which has to
    // be freed here; deleting a null pointer is allowed.
    delete w;
    return false;
  }
  // Table and current key are handed over before ChuShiZhi is called and before the dialog runs,
  // so the earlier choice is known to it.
  dlg->FlTb = table;
  dlg->SelectedFenLei = key->text();
  dlg->ChuShiZhi();
  RunModal(dlg);
  bool ok = false;
  if (dlg->HadSelected) {
    // The root stands for all categories, which is the same as no category condition, so the user
    // is asked to pick a real one.
    if (dlg->TreeView1->currentItem() == dlg->RootNode()) {
      ShowInfo(u"所选择分类为：(所有) ，请选择一个有效的分类，在为所有分类时，则无须选择按分类查看！"_s);
    } else {
      path->setText(dlg->SelectedPath);
      key->setText(dlg->SelectedFenLei);
      list->setText(dlg->ChildFenLeiJi);
      ok = true;
    }
  }
  // Deleted after the results are copied out, as they live in the dialog.
  delete dlg;
  return ok;
}

// Opens a master data list and reads the named fields of its current record. values is cleared
// first, so nothing from an earlier call is left, and its entries follow the order of fields.
bool TFrmSouZhiTonJiBase::PickFromList(const QString& listClass, const QStringList& fields, QStringList& values) {
  values.clear();
  return PickJiBenZiLiao(this, listClass, [&](TFrmJiBenZiLiaoGuanLiBase* list) {
    for (const QString& f : fields) values << list->CurrentValue(f).toString();
  });
}

// The arguments go in the order path, key, key list. The edits share one type, so the compiler
// would not notice a swap, and the SQL would then receive the path.
void TFrmSouZhiTonJiBase::PickDanWeiFenLei() {
  PickFenLei(u"wldwfl"_s, EdtDanWeiFenLei, EdtDanWeiLbbh, EdtDanWeiFenLeiQuan);
}

// The result of PickFenLei is not needed: it fills the edits itself or leaves them as they were.
void TFrmSouZhiTonJiBase::PickYuanGonFenLei() {
  PickFenLei(u"ygfl"_s, EdtYuanGonFenLei, EdtYuanGonLbbh, EdtYuanGonFenLeiQuan);
}

// Overwrites the name only when the pick succeeded. value(0) returns an empty string if the list
// is empty, where at(0) would fail.
void TFrmSouZhiTonJiBase::PickDanWeiMin() {
  QStringList v;
  if (PickFromList(u"TFrmWangLaiDanWeiGuanLi"_s, {u"dwmc"_s}, v)) EdtDanWeiMin->setText(v.value(0));
}

// The picked name goes into the edit as it is; it takes upper case later, when GetStrGx builds the
// condition.
void TFrmSouZhiTonJiBase::PickYuanGonXinMin() {
  QStringList v;
  if (PickFromList(u"TFrmYuanGonZiLiaoGuanLi"_s, {u"ygxm"_s}, v)) EdtYuanGonXinMin->setText(v.value(0));
}

// ---------------------------------------------------------------- TFrmSouZhiTonJiAnShiJianBase

TFrmSouZhiTonJiAnShiJianBase::TFrmSouZhiTonJiAnShiJianBase(QWidget* parent) : TFrmSouZhiTonJiBase(parent) {
  // Adds the choice of period and the box for empty periods to the base conditions. No radio is
  // checked here, so Period() gives None until the first FormShow.
  setWindowTitle(u"按时间统计收支情况基础窗口"_s);
  auto* box = new QWidget(this);
  box->setObjectName(u"PnlBaoBiaoLeiXin"_s);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(4, 0, 4, 0);
  RBtnAnNian = new QRadioButton(u"按年"_s, box);
  RBtnAnNian->setObjectName(u"RBtnAnNian"_s);
  RBtnAnYue = new QRadioButton(u"按月"_s, box);
  RBtnAnYue->setObjectName(u"RBtnAnYue"_s);
  RBtnAnRi = new QRadioButton(u"按日"_s, box);
  RBtnAnRi->setObjectName(u"RBtnAnRi"_s);
  for (QRadioButton* r : {RBtnAnNian, RBtnAnYue, RBtnAnRi}) h->addWidget(r);
  // Goes above the date panel, which moves from index 0 to 1; index 2 below is therefore directly
  // under the dates. Changing the order of the two inserts would change that place.
  ConditionLayout()->insertWidget(0, box);
  ChkWeiLinJiLuXianShi = new QCheckBox(box);
  ChkWeiLinJiLuXianShi->setObjectName(u"ChkWeiLinJiLuXianShi"_s);
  ConditionLayout()->insertWidget(2, ChkWeiLinJiLuXianShi);
  // Makes a handler for one period. It reacts only to a radio being switched on, as the one
  // switched off fires too. p is captured by value because the handler outlives the call that made
  // it.
  auto apply = [this](TSzPeriod p) {
    return [this, p](bool on) {
      if (on) SetPeriod(p);
    };
  };
  connect(RBtnAnNian, &QRadioButton::toggled, this, apply(TSzPeriod::Year));
  connect(RBtnAnYue, &QRadioButton::toggled, this, apply(TSzPeriod::Month));
  connect(RBtnAnRi, &QRadioButton::toggled, this, apply(TSzPeriod::Day));
}

// Reads the period from the radios, so there is no second copy that could differ from the screen.
TSzPeriod TFrmSouZhiTonJiAnShiJianBase::Period() const {
  if (RBtnAnRi->isChecked()) return TSzPeriod::Day;
  if (RBtnAnYue->isChecked()) return TSzPeriod::Month;
  if (RBtnAnNian->isChecked()) return TSzPeriod::Year;
  return TSzPeriod::None;
}

// Makes the radio and the preset list agree, whichever was changed first. For Month with its radio
// off, the first call just checks the radio; the signal calls in again, and that inner call fills
// the list. Returning afterwards avoids filling it twice.
void TFrmSouZhiTonJiAnShiJianBase::SetPeriod(TSzPeriod period) {
  QRadioButton* r = period == TSzPeriod::Day ? RBtnAnRi : period == TSzPeriod::Month ? RBtnAnYue : RBtnAnNian;
  if (!r->isChecked()) {
    r->setChecked(true);  // its handler comes back here
    return;
  }
  Cbb3->clear();
  Cbb3->addItems(SzPeriodPresets(period));
  Cbb3->setCurrentText(SzPeriodDefaultPreset(period));
  // Refilling the combo does not fire activated, so the dates of the new default preset are
  // applied by hand.
  Cbb3Change();
}

void TFrmSouZhiTonJiAnShiJianBase::FormShow() {
  // Read before the base call, because the base sets this property and the first show could not be
  // recognised afterwards.
  const bool first = !property("szShown").toBool();
  TFrmSouZhiTonJiBase::FormShow();
  if (first) {
    // Makes the monthly report the default. If the radio is already on, setChecked would send no
    // signal and the presets would stay those of the base window, so SetPeriod is called directly.
    if (RBtnAnYue->isChecked()) SetPeriod(TSzPeriod::Month);
    else RBtnAnYue->setChecked(true);
  }
}

// Names the period for the description of the conditions; with no period chosen the text is empty.
QString TFrmSouZhiTonJiAnShiJianBase::ReportTypeText() const {
  switch (Period()) {
    case TSzPeriod::Month: return u"“报表类型：月报表”"_s;
    case TSzPeriod::Year: return u"“报表类型：年报表”"_s;
    case TSzPeriod::Day: return u"“报表类型：日报表”"_s;
    case TSzPeriod::None: break;
  }
  return {};
}

// Loads the rows grouped by the chosen period, using the condition left by FinishCondition. A
// missing period gives a message and false, which ends the report run.
bool TFrmSouZhiTonJiAnShiJianBase::OpenPeriod(const QString& sums, const QString& view, const QStringList& zeroFields) {
  const TSzPeriod p = Period();
  if (p == TSzPeriod::None) {
    ShowInfo(u"出现意外错误：201201081637"_s);
    return false;
  }
  const QDate from = dtpQ->date(), to = dtpZ->date();
  const bool zeros = ChkWeiLinJiLuXianShi->isChecked();
  // The callback runs inside LoadStatement, so capturing locals by reference is fine. Rows for
  // periods without data are put into the packet before it is opened, which means that sorting,
  // footer and chart treat them like the others.
  return LoadStatement(SzPeriodStatement(p, sums, view, fSqlTiaoJian), [&](DataPacket& packet) {
    if (zeros) SzAddZeroPeriodRows(packet, p, from, to, u"rq"_s, zeroFields);
  });
}

// ---------------------------------------------------------------- TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase

TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase(QWidget* parent)
    : TFrmSouZhiTonJiAnShiJianBase(parent) {
  setWindowTitle(u"按时间统计购销情况基础窗口"_s);
  // Created as a child of the window; inserting it into the condition layout below gives it the
  // condition page as parent.
  PnlSangPin = new QWidget(this);
  PnlSangPin->setObjectName(u"PnlSangPin"_s);
  auto* g = new QGridLayout(PnlSangPin);
  g->setContentsMargins(4, 4, 4, 4);
  ChkSangPinZiLiao = new QCheckBox(u"商品资料"_s, PnlSangPin);
  ChkSangPinZiLiao->setObjectName(u"ChkSangPinZiLiao"_s);
  // Sits on the row of the main box and not beside one edit, because a pick fills both the name
  // and the model.
  btnSangPin = PickButton(PnlSangPin, u"btnSangPin"_s);
  RBtnSangPin = new QRadioButton(u"商品"_s, PnlSangPin);
  RBtnSangPin->setObjectName(u"RBtnSangPin"_s);
  RBtnSangPin->setChecked(true);
  ChkPinMin = new QCheckBox(u"品名"_s, PnlSangPin);
  ChkPinMin->setObjectName(u"ChkPinMin"_s);
  CbbSangPinMinGx = RelationBox(PnlSangPin, u"CbbSangPinMinGx"_s, false);
  EdtSangPinMin = Edit(PnlSangPin, u"EdtSangPinMin"_s);
  ChkXinHao = new QCheckBox(u"型号"_s, PnlSangPin);
  ChkXinHao->setObjectName(u"ChkXinHao"_s);
  CbbSangPinXinHaoGx = RelationBox(PnlSangPin, u"CbbSangPinXinHaoGx"_s, false);
  EdtSangPinXinHao = Edit(PnlSangPin, u"EdtSangPinXinHao"_s);
  RBtnSangPinFenLei = new QRadioButton(u"商品分类"_s, PnlSangPin);
  RBtnSangPinFenLei->setObjectName(u"RBtnSangPinFenLei"_s);
  CbbSangPinFenLeiGx = RelationBox(PnlSangPin, u"CbbSangPinFenLeiGx"_s, true);
  EdtSangPinFenLei = Edit(PnlSangPin, u"EdtSangPinFenLei"_s, true);
  btnSangPinFenLei = PickButton(PnlSangPin, u"btnSangPinFenLei"_s);
  ChkSangPinHanZiLei = new QCheckBox(u"含子分类"_s, PnlSangPin);
  ChkSangPinHanZiLei->setObjectName(u"ChkSangPinHanZiLei"_s);
  // As in the partner panel, the key and the key list are kept in hidden edits outside the layout.
  EdtSangPinLbbh = Edit(PnlSangPin, u"EdtSangPinLbbh"_s, true);
  EdtSangPinLbbh->hide();
  EdtSangPinFenLeiQuan = Edit(PnlSangPin, u"EdtSangPinFenLeiQuan"_s, true);
  EdtSangPinFenLeiQuan->hide();
  // Covers the two modes only; the boxes for name and model are independent and may both be
  // ticked.
  auto* group = new QButtonGroup(PnlSangPin);
  group->addButton(RBtnSangPin);
  group->addButton(RBtnSangPinFenLei);
  g->addWidget(ChkSangPinZiLiao, 0, 0, 1, 2);
  g->addWidget(btnSangPin, 0, 2);
  g->addWidget(RBtnSangPin, 1, 0, 1, 3);
  g->addWidget(ChkPinMin, 2, 0);
  g->addWidget(CbbSangPinMinGx, 2, 1);
  g->addWidget(EdtSangPinMin, 3, 0, 1, 3);
  g->addWidget(ChkXinHao, 4, 0);
  g->addWidget(CbbSangPinXinHaoGx, 4, 1);
  g->addWidget(EdtSangPinXinHao, 5, 0, 1, 3);
  g->addWidget(RBtnSangPinFenLei, 6, 0);
  g->addWidget(CbbSangPinFenLeiGx, 6, 1);
  g->addWidget(EdtSangPinFenLei, 7, 0, 1, 2);
  g->addWidget(btnSangPinFenLei, 7, 2);
  g->addWidget(ChkSangPinHanZiLei, 8, 0, 1, 3);
  // Places the goods panel directly above the report button, below the panels that are already
  // there.
  ConditionLayout()->insertWidget(ConditionInsertPos(), PnlSangPin);
  // These four share one slot. The category radio is connected separately, since it also has to
  // tick the sub-category box.
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{ChkSangPinZiLiao, RBtnSangPin, ChkPinMin, ChkXinHao})
    connect(b, &QAbstractButton::toggled, this, &TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::SetSangPinState);
  connect(RBtnSangPinFenLei, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChkSangPinHanZiLei->setChecked(true);
    SetSangPinState();
  });
  connect(btnSangPin, &QPushButton::clicked, this, &TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::PickSangPin);
  connect(btnSangPinFenLei, &QPushButton::clicked, this,
          &TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::PickSangPinFenLei);
  SetSangPinState();
}

void TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::FormShow() {
  TFrmSouZhiTonJiAnShiJianBase::FormShow();
  // Brings the enabled states in line once more, after the base layers have finished their part of
  // the first show.
  SetSangPinState();
}

// Has one level more than the partner panel: box, then mode, then the tick for name or model. With
// box, goods mode and only ChkPinMin on, the name fields are usable and the model fields are grey.
// btnSangPin depends on the main box alone.
void TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::SetSangPinState() {
  const bool on = ChkSangPinZiLiao->isChecked();
  RBtnSangPin->setEnabled(on);
  RBtnSangPinFenLei->setEnabled(on);
  btnSangPin->setEnabled(on);
  const bool byGoods = on && RBtnSangPin->isChecked();
  ChkPinMin->setEnabled(byGoods);
  ChkXinHao->setEnabled(byGoods);
  CbbSangPinMinGx->setEnabled(byGoods && ChkPinMin->isChecked());
  EdtSangPinMin->setEnabled(byGoods && ChkPinMin->isChecked());
  CbbSangPinXinHaoGx->setEnabled(byGoods && ChkXinHao->isChecked());
  EdtSangPinXinHao->setEnabled(byGoods && ChkXinHao->isChecked());
  const bool byCat = on && RBtnSangPinFenLei->isChecked();
  CbbSangPinFenLeiGx->setEnabled(byCat);
  EdtSangPinFenLei->setEnabled(byCat);
  btnSangPinFenLei->setEnabled(byCat);
  ChkSangPinHanZiLei->setEnabled(byCat);
}

// The positions in v follow the field list: 0 is spmc, 1 is xhgg. The pick ticks neither ChkPinMin
// nor ChkXinHao, and those decide which of the two texts enters the condition.
void TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::PickSangPin() {
  QStringList v;
  if (!PickFromList(u"TFrmSangPinZiLiaoGuanLi"_s, {u"spmc"_s, u"xhgg"_s}, v)) return;
  EdtSangPinMin->setText(v.value(0));
  EdtSangPinXinHao->setText(v.value(1));
}

void TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::PickSangPinFenLei() {
  // Fills the same three kinds of edits as for partners, here from the table spfl.
  PickFenLei(u"spfl"_s, EdtSangPinFenLei, EdtSangPinLbbh, EdtSangPinFenLeiQuan);
}

bool TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::CheckSangPin() {
  if (!ChkSangPinZiLiao->isChecked()) return true;
  if (RBtnSangPin->isChecked() && EdtSangPinMin->text().isEmpty()) {
    ShowInfo(u"选择了按商品名统计，则商品名不能为空！"_s);
    return false;
  }
  // The category is judged by its hidden key, as in BeforetonJiCheck, because that key is what the
  // SQL uses.
  if (RBtnSangPinFenLei->isChecked() && EdtSangPinLbbh->text().isEmpty()) {
    ShowInfo(u"选择了按商品分类统计，则必须指定商品分类！"_s);
    return false;
  }
  return true;
}

// Extends a condition started by BeginCondition. Name and model are joined by "and" if both are
// ticked; in goods mode with neither ticked nothing is added.
void TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase::AddSangPinCondition(QString& sql, QString& text) {
  if (!ChkSangPinZiLiao->isChecked()) return;
  if (RBtnSangPin->isChecked()) {
    if (ChkPinMin->isChecked()) {
      // GetStrGx is called in this statement, before the next one reads the edit, so the
      // description shows the upper-case text that is really compared.
      sql += u" and upper(spmc) "_s + GetStrGx(CbbSangPinMinGx, EdtSangPinMin);
      text += u"“商品名称”"_s + CbbSangPinMinGx->currentText() + u"“"_s + EdtSangPinMin->text() + u"” 且 "_s;
    }
    if (ChkXinHao->isChecked()) {
      sql += u" and upper(xhgg) "_s + GetStrGx(CbbSangPinXinHaoGx, EdtSangPinXinHao);
      text += u"“型号规格”"_s + CbbSangPinXinHaoGx->currentText() + u"“"_s + EdtSangPinXinHao->text() + u"” 且 "_s;
    }
  } else if (RBtnSangPinFenLei->isChecked()) {
    // Chooses between the whole key list and the single key, with the path in the description in
    // both cases.
    if (ChkSangPinHanZiLei->isChecked()) {
      sql += u" and SPLBBH in ("_s + EdtSangPinFenLeiQuan->text() + u")"_s;
      text += u"“商品分类”包含于“"_s + EdtSangPinFenLei->text() + u"” 且 "_s;
    } else {
      sql += u" and SPLBBH = "_s + QuotedStr(EdtSangPinLbbh->text());
      text += u"“商品分类”等于“"_s + EdtSangPinFenLei->text() + u"” 且 "_s;
    }
  }
}
