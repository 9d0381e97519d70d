/*
 * Runs a modal pick list: the timer started on show loads column layout, settings and page 1, the
 * buttons change the condition, the sort or the page, and closing leaves the result in HasSelected
 * and the grid selection. Each load works on fSqlTiaoJian, which is built from XianZhiTiaoJian
 * plus the user's find, so the caller sets XianZhiTiaoJian before the dialog is shown. ChuShiZhi
 * of the two derived pickers gives the view, the default columns and the section name, and must
 * also run before showing. Their ViewDocument picks the entry window by document type and hands
 * over to the shared OpenViewWindow.
 */
#include "windows/documents/jiluxuanze.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/paixuseizhi.h"
#include "widgets/grid/datagrid.h"
#include "windows/doctypes/danjuleixin.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

TFrmJiLuXuanZeBase::TFrmJiLuXuanZeBase(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"记录选择基础窗口"_s);
  resize(900, 560);
  FirstPageBySkip = true;
  PageSizeAdviceText = u"建议取值1000以内，以免造成数据载入速度过慢！"_s;
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  btnView = NamedButton(this, u"btnView"_s, u"查看"_s);
  btnSet = NamedButton(this, u"btnSet"_s, u"设置"_s);
  btnOk = NamedButton(this, u"btnOk"_s, u"确定"_s);
  btnCancel = NamedButton(this, u"btnCancel"_s, u"取消"_s);
  for (QPushButton* b : {btnView, btnSet, btnOk, btnCancel}) bar->addWidget(b);
  bar->addSpacing(12);
  bar->addLayout(BuildFindPanel(this));
  bar->addStretch();
  layout->addLayout(bar);
  layout->addLayout(BuildPageBar(this));
  BuildGrid(this, true);
  layout->addWidget(DbGrdEhZb, 1);

  connect(btnView, &QPushButton::clicked, this, [this] { ViewDocument(); });
  connect(btnSet, &QPushButton::clicked, this, &TFrmJiLuXuanZeBase::ColumnSettings);
  connect(btnOk, &QPushButton::clicked, this, &TFrmJiLuXuanZeBase::Confirm);
  connect(btnCancel, &QPushButton::clicked, this, &TFrmJiLuXuanZeBase::Cancel);
  connect(btnFind, &QPushButton::clicked, this, &TFrmJiLuXuanZeBase::DoFind);
  OnEnterKey(Edt1, [this] { DoFind(); });
  connect(btnCloseFind, &QPushButton::clicked, this, &TFrmJiLuXuanZeBase::CloseFind);
  connect(btnSort, &QPushButton::clicked, this, &TFrmJiLuXuanZeBase::SortSettings);
  // The grid counts rows from 0 and the dataset's RecNo from 1, so a double click on row 4 moves
  // to record 5. It accepts at once, without passing through Confirm.
  connect(DbGrdEhZb, &DataGrid::CellDoubleClicked, this, [this](int row, int) {
    if (!HasRows()) return;
    if (row >= 0) CdsZb->SetRecNo(row + 1);
    HasSelected = true;
    accept();
  });
}

TFrmJiLuXuanZeBase::~TFrmJiLuXuanZeBase() = default;

// Carries no "where" of its own, because BaseCondition puts " where " in front of it and DoFind
// appends it after " and ".
QString TFrmJiLuXuanZeBase::PartnerRestriction(const QString& partnerName) {
  return u"ysh = 1 and yjye <> 0 and wldw = "_s + QuotedStr(partnerName);
}

// The close-find button is visible exactly while a find is active, so flag and button are changed
// together here and not one by one.
void TFrmJiLuXuanZeBase::SetFIsFindEr(bool on) {
  findEr_ = on;
  btnCloseFind->setVisible(on);
}

QString TFrmJiLuXuanZeBase::LayoutFile() const { return AppInfo.SetPath + sName + u"_db1.db"_s; }

QString TFrmJiLuXuanZeBase::BaseCondition() const {
  return XianZhiTiaoJian.isEmpty() ? QString() : u" where "_s + XianZhiTiaoJian;
}

void TFrmJiLuXuanZeBase::FormShow() {
  // Settings and layouts of the pick dialogs are the program's, shared by every account set.
  fIniFile = AppInfo.IniFile;
  fConfigPath = AppInfo.SetPath;
  // The base class runs after the two paths are set, so its own show step already finds the
  // program-wide ones.
  TFrmBase::FormShow();
  if (!loaded_) QTimer::singleShot(1, this, &TFrmJiLuXuanZeBase::tmr1Timer);
}

// Runs once: loaded_ turns true only after page 1 came in, and both FormShow and this method test
// it. The layout must be in Zbzd before the grid columns and the find box are filled from it.
void TFrmJiLuXuanZeBase::tmr1Timer() {
  if (loaded_) return;
  if (fIniFile.isEmpty()) fIniFile = AppInfo.IniFile;
  Zbzd = TCols_zv();
  FillScreenDefaultLayout(Zbzd, ZbzdSetPro);
  Zbzd.SetFromFile(LayoutFile());
  FillDbgrdCol(Zbzd, DbGrdEhZb);
  ApplySortCaption();
  const IniFile ini(fIniFile);
  // 50 is the page size read when the section holds none yet; PageSizeFromIni has the last word on
  // the value used.
  fRecordInAPage = PageSizeFromIni(ini.ReadInteger(sName, u"fRecordInAPage"_s, 50));
  const QString first = Zbzd.ColInfos.empty() ? QString() : Zbzd.ColInfos.front().CxXsm;
  Cbb1Fill(ini.ReadString(sName, u"Cbb1Text"_s, first));
  fSqlTiaoJian = BaseCondition();
  if (!LoadPage(1)) {
    // The close is queued to the event loop, so this method has returned before the dialog is
    // rejected. loaded_ stays false, and FormClose then leaves the stored layout alone.
    QTimer::singleShot(0, this, [this] { reject(); });
    return;
  }
  loaded_ = true;
  if (Edt1->isVisible()) Edt1->setFocus();
  else dtp1->setFocus();
}

void TFrmJiLuXuanZeBase::DoFind() {
  auto cond = FindCondition();
  if (!cond) return;
  // The caller's restriction is joined to every find, so a search for one document number still
  // carries the partner condition.
  if (!XianZhiTiaoJian.isEmpty()) *cond += u" and "_s + XianZhiTiaoJian;
  const QString old = fSqlTiaoJian;
  fSqlTiaoJian = *cond;
  if (!LoadPage(1)) {
    // A failed load puts the former condition back, so later paging or sorting does not run with a
    // condition whose rows were never shown.
    fSqlTiaoJian = old;
    return;
  }
  SetFIsFindEr(true);
}

void TFrmJiLuXuanZeBase::CloseFind() {
  if (!findEr_) return;
  const QString old = fSqlTiaoJian;
  fSqlTiaoJian = BaseCondition();
  // Tries to stay on the current page number and falls back to page 1. Only when both loads fail
  // is the find condition restored, and the dialog then still counts as searching.
  if (!LoadPage(fCurrentPage) && !LoadPage(1)) {
    fSqlTiaoJian = old;
    return;
  }
  SetFIsFindEr(false);
}

void TFrmJiLuXuanZeBase::Confirm() {
  if (!HasRows()) {
    ShowInfo(u"没有可供选择的记录！"_s);
    return;
  }
  // Moves the dataset to the grid's row first: when no row is marked, SelectedRowNumbers takes the
  // dataset's current record as the choice.
  SyncCursorToGrid();
  HasSelected = true;
  accept();
}

void TFrmJiLuXuanZeBase::Cancel() {
  HasSelected = false;
  reject();
}

void TFrmJiLuXuanZeBase::ColumnSettings() {
  if (!EditGridColumns(this, Zbzd, DbGrdEhZb)) return;
}

void TFrmJiLuXuanZeBase::SortSettings() {
  TFrmPaiXuSeZhi dlg(this);
  // The sort dialog edits this window's Zbzd through the pointer, so the page is loaded again only
  // if something was saved there.
  dlg.Lbzd = &Zbzd;
  RunModal(&dlg);
  if (dlg.HadSave) LoadPage(fCurrentPage);
  ApplySortCaption();
}

QList<int> TFrmJiLuXuanZeBase::SelectedRowNumbers() const {
  if (!HasRows()) return {};
  QList<int> rows = DbGrdEhZb->SelectedRows();
  // Sorting comes first because std::unique drops only neighbouring duplicates. Marked rows 4, 2,
  // 2, -1 over five records become -1, 2, 2, 4, then -1, 2, 4, and the range filter leaves 2, 4.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  rows.removeIf([this](int r) { return r < 0 || r >= CdsZb->RecordCount(); });
  // With nothing marked the current record stands in: RecNo 3 gives row 2, and qMax keeps a RecNo
  // of 0 at row 0.
  if (rows.isEmpty()) rows << qMax(0, CdsZb->RecNo() - 1);
  return rows;
}

QVariantMap TFrmJiLuXuanZeBase::RowValues(int row) const {
  QVariantMap m;
  if (!HasRows() || row < 0 || row >= CdsZb->RecordCount()) return m;
  for (int f = 0; f < CdsZb->FieldCount(); ++f) m.insert(CdsZb->Fields(f).FieldName(), CdsZb->ValueAt(row, f));
  return m;
}

QList<QVariantMap> TFrmJiLuXuanZeBase::SelectedRecords() const {
  QList<QVariantMap> out;
  for (int r : SelectedRowNumbers()) out << RowValues(r);
  return out;
}

void TFrmJiLuXuanZeBase::ViewDocument() { OpenViewWindow(); }

void TFrmJiLuXuanZeBase::OpenViewWindow() {
  if (!HasRows()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  SyncCursorToGrid();
  // The start mode stored for the entry window is read before that window opens and written back
  // after it is gone, so whatever it saves while closing does not last.
  const bool savedModal = IniReadBool(u"IsShowModal"_s, DanJuXinXiSname, ZtInfo.IniFile, true);
  TFormArgs args;
  args.Owner = this;
  args.DanJuXianShiFangShi = XsMode::View;
  args.fLSH = CurrentValue(u"lsh"_s).toString();
  args.CmdFormHwnd = Handle();
  args.fIsShowModal = true;
  QWidget* w = FormRegistry::Create(DanJuXinXiClass, args);
  auto* f = qobject_cast<TFrmBase*>(w);
  if (!f) {
    // The registry may give nothing or a widget of another kind; deleting a null pointer has no
    // effect, so one branch covers both.
    delete w;
    return;
  }
  f->fIsShowModal = true;
  f->ChuShiZhi();
  // Viewing from here never changes how the entry window opens next time.
  for (QGroupBox* g : f->findChildren<QGroupBox*>())
    if (g->title() == u"下次启动方式"_s) g->hide();
  RunModal(f);
  delete f;
  IniWriteBool(u"IsShowModal"_s, DanJuXinXiSname, savedModal, ZtInfo.IniFile);
}

void TFrmJiLuXuanZeBase::FormClose() {
  // Before a successful start Zbzd may hold no columns at all, and saving it then would overwrite
  // the user's stored layout.
  if (loaded_) {
    SetColSortandWidthFromDbGrd(Zbzd, DbGrdEhZb);
    Zbzd.SaveToFile(LayoutFile());
  }
  TFrmBase::FormClose();
}

// ---- the two pickers ----

void TFrmYinSouDanJuXuanZe::ChuShiZhi() {
  setWindowTitle(u"应收单据选择(销售单/退货单)"_s);
  // sName names both the ini section and the layout file, so it has to differ between the pickers
  // or they would share column widths and page size.
  sName = u"YsdjXzSName"_s;
  ZbzdSetPro = DefColsYinSouDanJuXuanZe;
  ZSt = u"YSDJZBST"_s;
}

void TFrmYinSouDanJuXuanZe::ViewDocument() {
  if (!HasRows()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  SyncCursorToGrid();
  // The class and section depend on the row's djlx, so they are set anew for each viewing, before
  // OpenViewWindow uses them.
  const TDanJuXinXiOf d = DanJuXinXiOfType(CurrentValue(u"djlx"_s).toInt(),
                                           {Djlx::XiaoSou, Djlx::XiaoSouTuiHuo, Djlx::SouRu});
  if (d.Class.isEmpty()) {
    ShowInfo(u"未知单据类型！"_s);
    return;
  }
  DanJuXinXiClass = d.Class;
  DanJuXinXiSname = d.Section;
  OpenViewWindow();
}

void TFrmYinFuDanJuXuanZe::ChuShiZhi() {
  setWindowTitle(u"应付单据选择(采购单/退货单)"_s);
  sName = u"YfdjXzSName"_s;
  ZbzdSetPro = DefColsYinFuDanJuXuanZe;
  ZSt = u"YFDJZBST"_s;
}

void TFrmYinFuDanJuXuanZe::ViewDocument() {
  if (!HasRows()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  SyncCursorToGrid();
  const TDanJuXinXiOf d = DanJuXinXiOfType(CurrentValue(u"djlx"_s).toInt(),
                                           {Djlx::CaiGouRuKu, Djlx::CaiGouTuiHuo, Djlx::ZhiChu});
  if (d.Class.isEmpty()) return;
  DanJuXinXiClass = d.Class;
  DanJuXinXiSname = d.Section;
  OpenViewWindow();
}
