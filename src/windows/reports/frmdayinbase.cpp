/*
 * Builds a report from a template file and datasets, then previews, prints, exports or redesigns
 * it. A leaf window's constructor calls Create, which takes over the window definition, registers
 * datasets under the names templates use, and adds the script functions. From there a report
 * either is shown, with FormShow running BeforeShowReport and ShowReport, or goes straight to the
 * printer through ZhiJieDaYin. Both paths prepare the document in the shared engine_, from which
 * printing and exporting also read. The middle classes add master and detail data with filler
 * rows, or one result set with its conditions.
 */
#include "windows/reports/frmdayinbase.h"

#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/report/reportclientdataset.h"
#include "core/report/reportexport.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "data/quanxian.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/report/designer.h"
#include "widgets/report/reportpreview.h"
#include "widgets/report/reportprint.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kLoadFailed = u"载入模板文件失败！请重试。错误号：200909051434"_s;

QPushButton* ToolButton(const QString& name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Turns an exception thrown while loading into a message and false, so callers need only test the
// result.
bool LoadPacketXml(ClientDataSet& cds, const QString& xml) {
  try {
    cds.Close();
    cds.SetXmlData(xml);
    cds.Open();
    return true;
  } catch (const std::exception& e) {
    ShowInfo(u"数据格式错误："_s + QString::fromUtf8(e.what()));
    return false;
  }
}

// ---- TFrmDaYinBase ----

TFrmDaYinBase::TFrmDaYinBase(QWidget* parent) : TFrmBase(parent) {
  fSizeable = false;
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(4, 4, 4, 4);
  tools_ = new QHBoxLayout;
  top->addLayout(tools_);
  btnChongXian_ = ToolButton(u"BtnChongXian"_s, u"重显报表"_s, this);
  btnDaYin_ = ToolButton(u"BtnDaYin"_s, u"打印"_s, this);
  auto* lblZoom = new QLabel(u"显示比例"_s, this);
  cbbZoom_ = new QComboBox(this);
  cbbZoom_->setObjectName(u"CbbXianShiBiLi"_s);
  cbbZoom_->addItems({u"10%"_s, u"25%"_s, u"50%"_s, u"75%"_s, u"100%"_s, u"150%"_s, u"200%"_s, u"250%"_s, u"500%"_s});
  cbbZoom_->setCurrentText(u"100%"_s);
  btnSheJi_ = ToolButton(u"BtnSheJiMuBan"_s, u"设计模板"_s, this);
  btnDaoChu_ = ToolButton(u"BtnDaoChuWenJian"_s, u"导出文件"_s, this);
  menuExport_ = new QMenu(this);
  menuExport_->setObjectName(u"PmDaoChu"_s);
  const auto& entries = RptExportMenu();
  // DaoChu looks the entry up again by this index, so hidden entries are added too, and the
  // position in RptExportMenu has to stay the same.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    QAction* a = menuExport_->addAction(entries[static_cast<size_t>(i)].caption);
    a->setVisible(entries[static_cast<size_t>(i)].visible);
    connect(a, &QAction::triggered, this, [this, i] { DaoChu(i); });
  }
  for (QWidget* w :
       {static_cast<QWidget*>(btnChongXian_), static_cast<QWidget*>(btnDaYin_), static_cast<QWidget*>(lblZoom),
        static_cast<QWidget*>(cbbZoom_), static_cast<QWidget*>(btnSheJi_), static_cast<QWidget*>(btnDaoChu_)})
    tools_->addWidget(w);
  // The stretch has to remain the last item, because AddToolWidget inserts just before it.
  tools_->addStretch(1);
  preview_ = new TRptPreview(this);
  preview_->setObjectName(u"FrxPreview1"_s);
  top->addWidget(preview_, 1);

  connect(btnChongXian_, &QPushButton::clicked, this, &TFrmDaYinBase::ChongXianBaoBiao);
  connect(btnDaYin_, &QPushButton::clicked, this, &TFrmDaYinBase::DaYin);
  connect(btnSheJi_, &QPushButton::clicked, this, &TFrmDaYinBase::SheJiMuBan);
  connect(btnDaoChu_, &QPushButton::clicked, this,
          [this] { menuExport_->exec(btnDaoChu_->mapToGlobal(QPoint(0, btnDaoChu_->height()))); });
  // textActivated reports only choices made by the user, not text set by code.
  connect(cbbZoom_, &QComboBox::textActivated, this, &TFrmDaYinBase::SetZoomText);
}

TFrmDaYinBase::~TFrmDaYinBase() = default;

// With six widgets and the stretch the count is 7, so the new widget goes to index 6, before the
// stretch.
void TFrmDaYinBase::AddToolWidget(QWidget* w) { tools_->insertWidget(tools_->count() - 1, w); }

// Has to be called from the leaf constructor: during a base constructor the virtual calls would
// not reach the leaf's overrides. FuChuZhi comes first because InitLevel and FrxAddFunction depend
// on the values it sets.
void TFrmDaYinBase::Create() {
  FuChuZhi();
  InitLevel();
  FrxAddFunction();
  setWindowState(windowState() | Qt::WindowMaximized);
  auto xt = std::make_shared<TMemoryDataSource>(
      QStringList{u"GSM"_s, u"GSDZ"_s, u"LXR"_s, u"DH"_s, u"CZ"_s, u"YB"_s, u"WZ"_s, u"YJ"_s, u"Dlyh"_s});
  // The values must stand in the same order as the column names above. They are read once, when
  // the window is created.
  xt->AppendRow({Xtsz.GonSiMin, Xtsz.GonSiDiZhi, Xtsz.LianXiRen, Xtsz.DianHua, Xtsz.CuanZen, Xtsz.YouBian, Xtsz.WangZan,
                 Xtsz.YouJian, CurrentUser.Name});
  engine_.DataSets()
      .Add(u"系统设置"_s, xt)
      .SetAliases({u"GSM=公司名称"_s, u"GSDZ=公司地址"_s, u"LXR=联系人"_s, u"DH=电话"_s, u"CZ=传真"_s, u"YB=邮编"_s,
                   u"WZ=网站"_s, u"YJ=邮件"_s, u"Dlyh=当前操作员"_s});
}

void TFrmDaYinBase::FrxAddFunction() { RegisterStandardRptFunctions(engine_.Functions()); }

// Reads the file afresh each time, so changes saved by the designer take effect on the next call.
// The tests stop at the first failure.
bool TFrmDaYinBase::LoadAndPrepare() {
  TRptTemplate tpl;
  QString err;
  if (MuBanFile.isEmpty() || !tpl.LoadFromFile(MuBanFile, &err) || !engine_.Prepare(tpl, &err)) {
    // An empty document keeps stale pages from being printed, and its page count of 0 makes DaYin
    // and DaoChu prepare again.
    engine_.Document().Clear();
    ShowInfo(kLoadFailed);
    return false;
  }
  return true;
}

bool TFrmDaYinBase::ShowReport() {
  const bool ok = LoadAndPrepare();
  if (ok) preview_->SetDocument(engine_.Document());
  else preview_->Clear();
  return ok;
}

// Prints without showing the window, so SetZhi does the preparation that BeforeShowReport does for
// a shown one. The return value tells whether printing succeeded.
bool TFrmDaYinBase::ZhiJieDaYin() {
  if (!SetZhi()) return false;
  if (!LoadAndPrepare()) return false;
  TRptPrinterSystem& ps = RptPrinterSystem();
  if (ps.PrinterNames().isEmpty()) {
    ShowInfo(QString::fromUtf16(kRptNoPrinterText));
    return false;
  }
  TRptPrintJob job;
  job.printerName = ps.CurrentPrinterName();
  job.title = windowTitle();
  QString err;
  const bool ok = PrintRptDocument(engine_.Document(), job, false, this, &err);
  // A false result with empty err ends without a message.
  if (!ok && !err.isEmpty()) ShowInfo(u"打印失败："_s + err);
  if (ok) HasPrinted = true;
  return ok;
}

void TFrmDaYinBase::FormShow() {
  TFrmBase::FormShow();
  // The report is built on the first show only; later shows keep the document as it is.
  if (shown_) return;
  shown_ = true;
  // Has to come before ShowReport, since the filler rows must exist when the document is prepared.
  BeforeShowReport();
  ShowReport();
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TFrmDaYinBase::ChongXianBaoBiao() {
  BeforeShowReport();
  ShowReport();
}

void TFrmDaYinBase::DaYin() {
  TRptPrinterSystem& ps = RptPrinterSystem();
  if (ps.PrinterNames().isEmpty()) {
    ShowInfo(QString::fromUtf16(kRptNoPrinterText));
    return;
  }
  // Pages already prepared are printed as they are; a template is loaded only when there are none.
  if (engine_.Document().PageCount() == 0 && !LoadAndPrepare()) return;
  TRptPrintJob job;
  job.printerName = ps.CurrentPrinterName();
  job.title = windowTitle();
  QString err;
  if (PrintRptDocument(engine_.Document(), job, true, this, &err)) {
    HasPrinted = true;
    // The window closes only after a successful print, so the user can try again after a failure.
    accept();
  } else if (!err.isEmpty()) {
    ShowInfo(u"打印失败："_s + err);
  }
}

// "150%" gives 150 and a zoom of 1.5. Text that is no positive whole number leaves the zoom alone,
// but the focus still moves to the preview.
void TFrmDaYinBase::SetZoomText(const QString& text) {
  QString t = text;
  t.remove(u'%');
  bool ok = false;
  const int percent = t.trimmed().toInt(&ok);
  if (ok && percent > 0) preview_->SetZoom(percent / 100.0);
  preview_->setFocus();
}

// Lets the user edit the template file, and sends it to the store only if its content changed. If
// storing fails, the method returns before the report is redrawn.
void TFrmDaYinBase::SheJiMuBan() {
  QString err;
  if (!Dm1 || !Dm1->dmQxJc(QxPos::DaYinMuBan, err)) {
    ShowInfo(QxRefusalDesign(QxPos::DaYinMuBan));
    return;
  }
  const QString before = FileToMd5Hex(MuBanFile);
  {
    // Works on the engine's own datasets and functions, so the designer offers what the report can
    // use. The block destroys the designer before the file is hashed again.
    TRptDesigner designer(&engine_.DataSets(), &engine_.Functions(), this);
    if (!designer.LoadFile(MuBanFile, &err)) {
      ShowInfo(kLoadFailed);
      return;
    }
    RunModal(&designer);
  }
  const QString after = FileToMd5Hex(MuBanFile);
  if (after != before) {
    QFile f(MuBanFile);
    if (!f.open(QIODevice::ReadOnly)) {
      ShowInfo(u"保存模板失败！"_s + f.errorString());
      return;
    }
    DataPacket packet;
    packet.AddField(u"mb"_s, FieldType::Blob);
    packet.rows.append(DataRow{f.readAll()});
    QString xgsj;
    // MuBanMin is the key under which the changed template is stored.
    if (!Dm1->dmMbXg(MuBanMin, packet, xgsj, err, QxPos::DaYinMuBan)) {
      ShowInfo(u"保存模板失败！"_s + err);
      return;
    }
  }
  ChongXianBaoBiao();
}

void TFrmDaYinBase::DaoChu(int index) {
  const auto& entries = RptExportMenu();
  // The index comes from the menu action and is checked before it is used on the entry table.
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  if (engine_.Document().PageCount() == 0 && !LoadAndPrepare()) return;
  QString err, path;
  const TRptExportEntry& e = entries[static_cast<size_t>(index)];
  if (ExportRptWithDialog(engine_.Document(), e.format, windowTitle(), &err, &path, windowTitle())) {
    ChongXianBaoBiao();
  } else if (!err.isEmpty()) {
    ShowInfo(u"导出文件失败！"_s + err);
  }
}

// ---- TFrmDanJuDaYinBase ----

TFrmDanJuDaYinBase::TFrmDanJuDaYinBase(QWidget* parent) : TFrmDaYinBase(parent) {
  CdsZb = new ClientDataSet(this);
  CdsCb = new ClientDataSet(this);
  // Held by shared_ptr because the engine's dataset list refers to the same object; buKonhang
  // changes its rows in place.
  CdsKongHang = std::make_shared<TMemoryDataSource>(QStringList{u"xh"_s});
  auto* lbl = new QLabel(u"最少条目数"_s, this);
  lbl->setObjectName(u"LblZuiShaoTiaoMuSu"_s);
  SEdtedt1 = new QSpinBox(this);
  SEdtedt1->setObjectName(u"SEdtedt1"_s);
  SEdtedt1->setRange(1, 50);
  SEdtedt1->setValue(10);
  AddToolWidget(lbl);
  AddToolWidget(SEdtedt1);
}

TFrmDanJuDaYinBase::~TFrmDanJuDaYinBase() = default;

// The setters fill Zbzd and Cbzd, from which the aliases are then built, so they must run first. A
// hidden count box still supplies its value to buKonhang.
void TFrmDanJuDaYinBase::InitLevel() {
  fIniFile = ZtInfo.IniFile;
  if (ZbzdSetPro) ZbzdSetPro(Zbzd);
  if (HasConBiao && CbzdSetPro) CbzdSetPro(Cbzd);
  SetFrxDbDsAliases();
  if (!ShowMinBox) {
    SEdtedt1->setVisible(false);
    findChild<QLabel*>(u"LblZuiShaoTiaoMuSu"_s)->setVisible(false);
  }
}

// These names are what templates refer to. Without a detail table only the master set is
// registered.
void TFrmDanJuDaYinBase::SetFrxDbDsAliases() {
  AddClientDataSet(engine_.DataSets(), u"主表"_s, *CdsZb, ColsAliases(Zbzd));
  if (HasConBiao) {
    AddClientDataSet(engine_.DataSets(), u"从表"_s, *CdsCb, ColsAliases(Cbzd));
    engine_.DataSets().Add(u"空行"_s, CdsKongHang).SetAliases({u"xh=序号"_s});
  }
}

void TFrmDanJuDaYinBase::FrxAddFunction() {
  TFrmDaYinBase::FrxAddFunction();
  if (!HasConBiao) return;
  // The functions receive callbacks instead of numbers, so each call sees the current record count
  // and box value, even though registration happens before the data is loaded.
  RegisterDocumentRptFunctions(
      engine_.Functions(), [this] { return CdsCb->Active() ? CdsCb->RecordCount() : 0; },
      [this] { return SEdtedt1->value(); });
}

// A missing entry gives 10, and a stored value outside the box's range is clamped: 80 becomes 50.
void TFrmDanJuDaYinBase::ReadMinNum() {
  const int v = IniReadInteger(MinNumKey(), sName, fIniFile, 10);
  SEdtedt1->setValue(std::clamp(v, 1, 50));
}

// Adds numbered blank rows up to the minimum: 3 detail records and a minimum of 5 give rows 4 and
// 5, while 5 or more records give none. Clearing first keeps repeated calls from piling rows up.
void TFrmDanJuDaYinBase::buKonhang() {
  if (!HasConBiao) return;
  CdsKongHang->Clear();
  const int n = CdsCb->Active() ? CdsCb->RecordCount() : 0;
  const int m = SEdtedt1->value();
  for (int xh = n + 1; xh <= m; ++xh) CdsKongHang->AppendRow({xh});
}

// Direct printing has no box for the user to change, so the saved count is read on each call.
bool TFrmDanJuDaYinBase::SetZhi() {
  ReadMinNum();
  buKonhang();
  return true;
}

void TFrmDanJuDaYinBase::BeforeShowReport() {
  // The count is read when the window is first shown; "重显报表" keeps the box's value.
  if (!minRead_) ReadMinNum();
  minRead_ = true;
  buKonhang();
}

// Saves the count under the key and section that ReadMinNum reads, so the next window starts with
// it.
void TFrmDanJuDaYinBase::FormClose() {
  if (!fIniFile.isEmpty()) IniWriteInteger(MinNumKey(), sName, SEdtedt1->value(), fIniFile);
  TFrmDaYinBase::FormClose();
}

// ---- TFrmBaoBiaoDaYinBase ----

TFrmBaoBiaoDaYinBase::TFrmBaoBiaoDaYinBase(QWidget* parent) : TFrmDaYinBase(parent) {
  Cds1 = new ClientDataSet(this);
  CdsTonJiTiaoJian = new ClientDataSet(this);
}

TFrmBaoBiaoDaYinBase::~TFrmBaoBiaoDaYinBase() = default;

void TFrmBaoBiaoDaYinBase::InitLevel() {
  fIniFile = ZtInfo.IniFile;
  if (ZbzdSetPro) ZbzdSetPro(Zbzd);
  AddClientDataSet(engine_.DataSets(), u"主表"_s, *Cds1, ColsAliases(Zbzd));
  // A window without conditions has a null TiaoJian; its condition dataset is registered without
  // aliases.
  AddClientDataSet(engine_.DataSets(), u"统计条件"_s, *CdsTonJiTiaoJian,
                   TiaoJian ? TiaoJianAliases(*TiaoJian) : QStringList());
}

// ---- leaves ----

TFrmDanJuDaYin::TFrmDanJuDaYin(const TPrintWindowDef& def, QWidget* parent) : TFrmDanJuDaYinBase(parent), def_(def) {
  // By now def_ is set and the object has its final type, both of which FuChuZhi needs.
  Create();
}

void TFrmDanJuDaYin::FuChuZhi() {
  setObjectName(def_.FormName());
  setWindowTitle(QString::fromUtf16(def_.Caption));
  // Also serves as the ini section for the saved row count, so each form name keeps its own.
  sName = def_.FormName();
  MuBanLeiXin = def_.Type();
  ZbzdSetPro = def_.ZbzdSetPro;
  CbzdSetPro = def_.CbzdSetPro;
  HasConBiao = def_.HasConBiao;
  ShowMinBox = def_.ShowMinBox;
}

TFrmBaoBiaoDaYin::TFrmBaoBiaoDaYin(const TPrintWindowDef& def, QWidget* parent)
    : TFrmBaoBiaoDaYinBase(parent), def_(def) {
  Create();
}

// Sets no detail-table options, because this branch works with one result set and its conditions.
void TFrmBaoBiaoDaYin::FuChuZhi() {
  setObjectName(def_.FormName());
  setWindowTitle(QString::fromUtf16(def_.Caption));
  sName = def_.FormName();
  MuBanLeiXin = def_.Type();
  ZbzdSetPro = def_.ZbzdSetPro;
  TiaoJian = def_.TiaoJian;
}
