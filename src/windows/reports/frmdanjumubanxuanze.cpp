/*
 * Runs the dialog that picks a printer and a stored template, and maintains the template list.
 * MuBanLeiXin has to be set before the dialog is shown, because the first show starts LoadOnce,
 * which uses it to fetch the list and to find the template used last. Cds1 holds the list and the
 * grid displays it; a row change in the grid moves the dataset, and the commands read their key
 * from there. Printing or previewing writes the template to disk, fills the public result fields
 * and accepts; any rejection resets the result to MbXzQx.
 */
#include "windows/reports/frmdanjumubanxuanze.h"

#include "core/dataset/datasetmodel.h"
#include "core/fileio/safefile.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/report/reporttemplate.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/grid/datagrid.h"
#include "widgets/report/reportprint.h"
#include "windows/reports/frmdayinbase.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One ini section holds both remembered choices: the printer, and the last template under a key
// that starts with the template type.
const QString kSection = u"frmDanJuMuBanXuanZe"_s;
const QString kChooseOne = u"请选择一个模板"_s;

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // In a QDialog push buttons are auto-default, so Enter would press whichever one has the focus.
  // With this off, Enter goes to BtnDaYin, the one button made default.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmDanJuMuBanXuanZe::TfrmDanJuMuBanXuanZe(QWidget* parent) : QDialog(parent) {
  setObjectName(u"frmDanJuMuBanXuanZe"_s);
  setWindowTitle(u"请选择打印模板"_s);
  resize(420, 360);
  auto* top = new QVBoxLayout(this);
  auto* printer = new QHBoxLayout;
  auto* lbl = new QLabel(u"打印机"_s, this);
  lbl->setObjectName(u"Label1"_s);
  lbl->setStyleSheet(u"color: red; font-weight: bold;"_s);
  Cbb1 = new QComboBox(this);
  Cbb1->setObjectName(u"Cbb1"_s);
  printer->addWidget(lbl);
  printer->addWidget(Cbb1, 1);
  top->addLayout(printer);

  auto* body = new QHBoxLayout;
  Cds1 = new ClientDataSet(this);
  Cds1->setObjectName(u"Cds1"_s);
  DbGrd1 = new DataGrid(this);
  DbGrd1->setObjectName(u"DbGrd1"_s);
  model_ = new DatasetModel(Cds1, false, this);
  DbGrd1->SetDataModel(model_);
  DataGridColumn col;
  col.FieldName = u"mbm"_s;
  col.Title = u"模板名"_s;
  col.Width = 200;
  col.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
  DbGrd1->SetColumns({col});
  body->addWidget(DbGrd1, 1);
  auto* buttons = new QVBoxLayout;
  QPushButton* btnDaYin = Button(this, u"BtnDaYin"_s, u"打印"_s);
  btnDaYin->setDefault(true);
  QPushButton* btnYuLan = Button(this, u"BtnYuLan"_s, u"预览"_s);
  QPushButton* btnXiuGai = Button(this, u"BtnXiuGaiMinCen"_s, u"修改名称"_s);
  QPushButton* btnSanCu = Button(this, u"BtnSanCuMuBan"_s, u"删除模板"_s);
  QPushButton* btnJiaRu = Button(this, u"BtnJiaRuMuBan"_s, u"加入模板"_s);
  QPushButton* btnQuXiao = Button(this, u"BtnQuXiao"_s, u"取消"_s);
  for (QPushButton* b : {btnDaYin, btnYuLan, btnXiuGai, btnSanCu, btnJiaRu}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(btnQuXiao);
  body->addLayout(buttons);
  top->addLayout(body, 1);

  // Belongs to no layout, so LoadOnce has to place it by hand before showing it.
  pnlLoading_ = new QLabel(u"正在取得模板列表"_s, this);
  pnlLoading_->setObjectName(u"PnlLoading"_s);
  pnlLoading_->setAlignment(Qt::AlignCenter);
  pnlLoading_->setStyleSheet(u"background: #ffffe0; border: 1px solid gray;"_s);
  pnlLoading_->setVisible(false);

  connect(btnDaYin, &QPushButton::clicked, this, [this] { DaYinOrYuLan(MbXzDy); });
  connect(btnYuLan, &QPushButton::clicked, this, [this] { DaYinOrYuLan(MbXzYl); });
  connect(btnXiuGai, &QPushButton::clicked, this, &TfrmDanJuMuBanXuanZe::XiuGaiMinCen);
  connect(btnSanCu, &QPushButton::clicked, this, &TfrmDanJuMuBanXuanZe::SanCuMuBan);
  connect(btnJiaRu, &QPushButton::clicked, this, &TfrmDanJuMuBanXuanZe::JiaRuMuBan);
  connect(btnQuXiao, &QPushButton::clicked, this, &TfrmDanJuMuBanXuanZe::QuXiao);
  // Grid rows count from 0 and record numbers from 1, so row 0 selects record 1. CurrentBh relies
  // on this link, since it reads the key from the dataset and not from the grid.
  connect(DbGrd1, &DataGrid::CurrentRowChanged, this, [this](int row) {
    if (row >= 0 && Cds1->Active()) Cds1->SetRecNo(row + 1);
  });
}

QString TfrmDanJuMuBanXuanZe::IniFile() const { return ZtInfo.IniFile; }

void TfrmDanJuMuBanXuanZe::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The timer lets the event loop run first, so the window can appear before the list is fetched.
  if (!loaded_) QTimer::singleShot(1, this, &TfrmDanJuMuBanXuanZe::LoadOnce);
}

void TfrmDanJuMuBanXuanZe::LoadOnce() {
  // Tested again here because two shows before the timer fires would queue two calls.
  if (loaded_) return;
  loaded_ = true;
  // Centres a 180 x 40 panel: in a 420 x 360 window its corner lies at 120, 160.
  pnlLoading_->setGeometry(width() / 2 - 90, height() / 2 - 20, 180, 40);
  pnlLoading_->setVisible(true);
  pnlLoading_->raise();
  GetMuBanList();
  const QString last = IniReadString(MuBanLeiXin + u"LastTemp"_s, kSection, IniFile(), QString());
  if (Cds1->Active() && !Cds1->IsEmpty()) {
    Cds1->First();
    // Locate fails when the remembered template has since been deleted; the first record is then
    // selected.
    if (last.isEmpty() || !Cds1->Locate(u"bh"_s, last)) Cds1->First();
    DbGrd1->SetCurrentRow(Cds1->RecNo() - 1);
  }
  TRptPrinterSystem& ps = RptPrinterSystem();
  const QStringList printers = ps.PrinterNames();
  Cbb1->clear();
  Cbb1->addItems(printers);
  const QString lastPrinter = IniReadString(u"Cbb1Text"_s, kSection, IniFile(), QString());
  // The remembered printer counts only while it is still installed. Otherwise the current printer
  // is taken, or the default one if there is no current name.
  if (printers.contains(lastPrinter)) {
    Cbb1->setCurrentText(lastPrinter);
  } else if (!printers.isEmpty()) {
    const QString cur = ps.CurrentPrinterName();
    // indexOf gives -1 for a name not in the list; max turns that into 0, the first printer.
    Cbb1->setCurrentIndex(
        std::max<int>(0, static_cast<int>(printers.indexOf(cur.isEmpty() ? ps.DefaultPrinterName() : cur))));
  }
  pnlLoading_->setVisible(false);
  if (printers.isEmpty()) ShowInfo(u"您电脑未安装打印机！"_s);
}

// On failure the method returns before touching Cds1, so a list loaded earlier stays. An empty
// result is still opened, which gives JiaRuMuBan a dataset to append to.
void TfrmDanJuMuBanXuanZe::GetMuBanList() {
  DataPacket p;
  QString err;
  if (!Dm1 || !Dm1->dmMbLb(MuBanLeiXin, p, err)) {
    ShowErrorAndLog(u"取得模板列表失败！"_s, err, AppInfo.LogFile, 201104140956);
    return;
  }
  Cds1->Close();
  Cds1->SetData(p);
  Cds1->Open();
  if (p.RowCount() == 0) ShowInfo(u"没有可用打印模板！"_s);
}

// The grid's row only tells whether something is selected; the key itself comes from the dataset's
// current record.
QString TfrmDanJuMuBanXuanZe::CurrentBh() const {
  if (!Cds1->Active() || Cds1->IsEmpty() || DbGrd1->CurrentRow() < 0) return {};
  return Cds1->FieldByName(u"bh"_s).AsString();
}

QString TfrmDanJuMuBanXuanZe::CurrentMbm() const {
  if (CurrentBh().isEmpty()) return {};
  return Cds1->FieldByName(u"mbm"_s).AsString();
}

// Fetches the template by key and writes its bytes to temp.fr3, replacing the previous choice. On
// false the message has already been shown, and the caller must not accept the dialog.
bool TfrmDanJuMuBanXuanZe::GetDyMb(const QString& bh) {
  DataPacket p;
  QString err;
  if (!Dm1->dmMbDq(bh, p, err)) {
    ShowErrorAndLog(u"在取得打印模板时出错！"_s, err, AppInfo.LogFile, 201104141011);
    return false;
  }
  // The key must match exactly one row; none, or several, counts as a missing template.
  if (p.RowCount() != 1 || p.FieldIndex(u"mb"_s) < 0) {
    ShowInfo(u"打印模板不存在！"_s);
    return false;
  }
  const QByteArray bytes = p.rows[0].value(p.FieldIndex(u"mb"_s)).toByteArray();
  QString why;
  if (!SafeWriteFile(ZtInfo.Path + u"temp.fr3"_s, bytes, &why)) {
    ShowErrorAndLog(u"在取得打印模板时出错！"_s, why, AppInfo.LogFile, 201104141016);
    return false;
  }
  return true;
}

// The result fields and the ini entries are set only after all checks and the file write have
// succeeded, so a failed attempt leaves the dialog open with its former result.
void TfrmDanJuMuBanXuanZe::DaYinOrYuLan(TMuBanXuanZeJieGuo jieGuo) {
  TRptPrinterSystem& ps = RptPrinterSystem();
  const QStringList printers = ps.PrinterNames();
  // Preview needs no printer; printing does.
  if (jieGuo == MbXzDy && printers.isEmpty()) {
    ShowInfo(u"本电脑没有安装打印机！"_s);
    return;
  }
  const QString bh = CurrentBh();
  if (bh.isEmpty()) {
    ShowNotice(u"提示"_s, kChooseOne);
    return;
  }
  if (jieGuo == MbXzDy && Cbb1->currentText().isEmpty()) {
    ShowInfo(u"请选择打印机!"_s);
    return;
  }
  if (!GetDyMb(bh)) return;
  // The index is valid for the printer system because LoadOnce filled the box from PrinterNames in
  // the same order. It is -1 without printers, which a preview may reach.
  if (Cbb1->currentIndex() >= 0) {
    ps.SetCurrentPrinterIndex(Cbb1->currentIndex());
    IniWriteString(u"Cbb1Text"_s, kSection, Cbb1->currentText(), IniFile());
  }
  IniWriteString(MuBanLeiXin + u"LastTemp"_s, kSection, bh, IniFile());
  MubanFileName = ZtInfo.Path + u"temp.fr3"_s;
  // Receives the key from bh, not the name shown in the grid.
  MuBanMin = bh;
  XuanZeJieGuo = jieGuo;
  accept();
}

// Each try starts again from baseName, so suffixes do not pile up: "A" with "A" and "A(1)" taken
// gives "A(2)". A 60-character name is cut to 50; if that is taken, its first 47 characters plus
// "(1)" are tried. The comparison is case-sensitive.
QString TfrmDanJuMuBanXuanZe::UniqueName(const QString& baseName, const QStringList& taken) {
  QString name = baseName.left(kMbmMax);
  for (int n = 1; taken.contains(name); ++n) {
    const QString suffix = u'(' + QString::number(n) + u')';
    name = baseName.left(kMbmMax - static_cast<int>(suffix.size())) + suffix;
  }
  return name;
}

// Checks the permission, then the file, then stores the template, and only then adds it to the
// list, so the grid shows no template the store refused.
void TfrmDanJuMuBanXuanZe::JiaRuMuBan() {
  QString err;
  if (!Dm1 || !Dm1->dmQxJc(QxPos::DaYinMuBan, err)) {
    ShowInfo(err);
    return;
  }
  QString bh = NewLsh();
  const QString file = OperatorUi()->GetOpenFileName(u"加入模板"_s, QString(), u"打印模板文件|*.fr3"_s);
  if (file.isEmpty()) return;
  QFile f(file);
  QByteArray bytes;
  TRptTemplate test;
  // The comma expression reads the file before parsing it, and a failed open skips both. The
  // parsed template serves only as a test; the bytes go to the store unchanged.
  if (!f.open(QIODevice::ReadOnly) || (bytes = f.readAll(), !test.LoadFromBytes(bytes, &err))) {
    ShowInfo(u"此文件不是合法的打印模板文件！"_s);
    return;
  }
  QStringList taken;
  if (Cds1->Active()) {
    for (int r = 1; r <= Cds1->RecordCount(); ++r) {
      Cds1->SetRecNo(r);
      taken << Cds1->FieldByName(u"mbm"_s).AsString();
    }
  } else {
    // Without a loaded list, an empty dataset with the two fields used below is opened so that
    // Append has something to work on.
    DataPacket p;
    p.AddField(u"bh"_s, FieldType::String, 30);
    p.AddField(u"mbm"_s, FieldType::String, kMbmMax);
    Cds1->SetData(p);
    Cds1->Open();
  }
  const QString name = UniqueName(QFileInfo(file).completeBaseName(), taken);
  DataPacket packet;
  packet.AddField(u"mb"_s, FieldType::Blob);
  packet.rows.append(DataRow{bytes});
  QString xgsj;
  if (!Dm1->dmMbJr(MuBanLeiXin, name, xgsj, bh, err, QxPos::DaYinMuBan, packet)) {
    ShowInfo(u"保存模板失败！"_s + err);
    return;
  }
  Cds1->Append();
  Cds1->FieldByName(u"bh"_s).SetAsString(bh);
  Cds1->FieldByName(u"mbm"_s).SetAsString(name);
  Cds1->Post();
  DbGrd1->SetCurrentRow(Cds1->RecNo() - 1);
}

// The store is changed first and the list row follows, so a refused rename keeps the old name on
// display. Cancelling the input changes nothing.
void TfrmDanJuMuBanXuanZe::XiuGaiMinCen() {
  const QString bh = CurrentBh();
  if (bh.isEmpty()) {
    ShowInfo(kChooseOne);
    return;
  }
  QString err;
  if (!Dm1->dmQxJc(QxPos::DaYinMuBan, err)) {
    ShowInfo(err);
    return;
  }
  QString name = CurrentMbm();
  if (!InputText(u"请输入新的模板名："_s, name, QChar(), 10)) return;
  if (!Dm1->dmMbGm(bh, name, err, QxPos::DaYinMuBan)) {
    ShowErrorAndLog(u"模板修改操作出错！"_s, err, AppInfo.LogFile, 201104171008);
    return;
  }
  Cds1->Edit();
  Cds1->FieldByName(u"mbm"_s).SetAsString(name);
  Cds1->Post();
}

void TfrmDanJuMuBanXuanZe::SanCuMuBan() {
  const QString bh = CurrentBh();
  if (bh.isEmpty()) {
    ShowInfo(kChooseOne);
    return;
  }
  QString err;
  if (!Dm1->dmQxJc(QxPos::DaYinMuBan, err)) {
    ShowInfo(err);
    return;
  }
  // Defaults to No, so that a hasty Enter does not delete the template.
  if (AskYesNo(u"模板被删除后将无法恢复，确认删除吗？"_s, AskDefault::No) != kIdYes) return;
  if (!Dm1->dmMbSc(bh, err, QxPos::DaYinMuBan)) {
    ShowErrorAndLog(u"模板删除操作出错！"_s, err, AppInfo.LogFile, 201104171008);
    return;
  }
  Cds1->Delete();
}

void TfrmDanJuMuBanXuanZe::QuXiao() { reject(); }

// Escape and the window's close button also end here, so overriding reject covers every way of
// cancelling. A caller then finds MbXzQx and an empty file name.
void TfrmDanJuMuBanXuanZe::reject() {
  MubanFileName.clear();
  XuanZeJieGuo = MbXzQx;
  QDialog::reject();
}
