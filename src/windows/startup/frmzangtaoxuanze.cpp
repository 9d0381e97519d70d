/*
 * Shows the registered account sets in a grid and lets the operator enter, create or delete one,
 * or change the administrator password. ChuShiZhi lays out the columns and then has FillDbGrd1
 * load the list from Dm1 into Cds1, tidy the folders under the data path and select a row. The
 * buttons act on the grid's current row, which SelectCurrent first copies to the Cds1 cursor.
 * Entering a set records it in the globals and the ini file, then closes the dialog with HadSelect
 * true; creating or deleting one reloads the list.
 */
#include "windows/startup/frmzangtaoxuanze.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/deflayouts.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "data/zangtao.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/grid/datagrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmZangTaoXuanZe::TFrmZangTaoXuanZe(QWidget* parent) : TFrmBase(parent) {
  setObjectName(u"FrmZangTaoXuanZe"_s);
  setWindowTitle(u"账套选择"_s);
  sName = u"ztxzSname"_s;
  fIniFile = AppInfo.IniFile;
  fConfigPath = AppInfo.SetPath;
  resize(640, 420);

  DbGrd1 = new DataGrid(this);
  DbGrd1->setObjectName(u"DbGrd1"_s);
  DbGrd1->SetReadOnly(true);
  Cds1 = new ClientDataSet(this);
  Cds1->setObjectName(u"Cds1"_s);
  model_ = new DatasetModel(Cds1, false, this);
  DbGrd1->SetDataModel(model_);
  lbl1 = new QLabel(u"请选择要进入的账套；建立、删除账套和修改管理密码需要输入管理密码。"_s, this);
  lbl1->setObjectName(u"lbl1"_s);
  lbl1->setWordWrap(true);

  // Qt makes buttons in a dialog auto-default, so Enter would press whichever one has the focus.
  // Switching that off leaves Enter to btn1, the default button.
  const auto button = [this](const char16_t* name, const char16_t* text) {
    auto* b = new QPushButton(QString::fromUtf16(text), this);
    b->setObjectName(QString::fromUtf16(name));
    b->setAutoDefault(false);
    return b;
  };
  btn1 = button(u"btn1", u"进入当前账套");
  btn1->setDefault(true);
  btn2 = button(u"btn2", u"建立新的账套");
  btn3 = button(u"btn3", u"删除所选账套");
  btn4 = button(u"btn4", u"修改管理密码");
  btn5 = button(u"btn5", u"关闭");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btn1, btn2, btn3, btn4}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btn5);
  auto* root = new QVBoxLayout(this);
  root->addWidget(DbGrd1, 1);
  root->addWidget(lbl1);
  root->addLayout(buttons);

  connect(btn1, &QPushButton::clicked, this, &TFrmZangTaoXuanZe::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &TFrmZangTaoXuanZe::btn2Click);
  connect(btn3, &QPushButton::clicked, this, &TFrmZangTaoXuanZe::btn3Click);
  connect(btn4, &QPushButton::clicked, this, &TFrmZangTaoXuanZe::btn4Click);
  connect(btn5, &QPushButton::clicked, this, &QDialog::reject);
  // The cell coordinates are ignored because btn1Click reads the grid's current row.
  connect(DbGrd1, &DataGrid::CellDoubleClicked, this, [this](int, int) { btn1Click(); });
  connect(DbGrd1, &DataGrid::TitleClicked, this, [this](const QString& field, int) {
    if (!Lbzd.SetSort(field)) return;
    SetCdsSortIndex(*Cds1, Lbzd);
  });
}

TFrmZangTaoXuanZe::~TFrmZangTaoXuanZe() {
  // Only a list that got its layout saves it: an unset one would overwrite the operator's file.
  if (uiReady_) {
    // Sorting and widths changed by the operator live in the grid, so they are read back into Lbzd
    // before saving. The grid is a child widget and still exists here, as Qt deletes children
    // after this body.
    SetColSortandWidthFromDbGrd(Lbzd, DbGrd1);
    Lbzd.SaveToFile(LayoutFile());
  }
}

// The name is appended directly, so fConfigPath has to end with its own separator.
QString TFrmZangTaoXuanZe::LayoutFile() const { return fConfigPath + u"dg1.db"_s; }

// Defaults come first so that the saved file can override them. uiReady_ is set before the list is
// loaded, so a failed load does not stop the layout from being saved on closing.
void TFrmZangTaoXuanZe::ChuShiZhi() {
  Lbzd = TCols_zv();
  FillScreenDefaultLayout(Lbzd, DefColsZangTaoLb);
  Lbzd.SetFromFile(LayoutFile());
  FillDbgrdCol(Lbzd, DbGrd1);
  uiReady_ = true;
  FillDbGrd1();
}

// Returns false, after a message, when the list cannot be fetched or parsed. A failed fetch leaves
// the previous rows in place; a failed parse leaves Cds1 closed, which SelectCurrent checks.
bool TFrmZangTaoXuanZe::FillDbGrd1() {
  QString xml;
  if (!Dm1 || !Dm1->dmGetZtList(xml)) {
    ShowInfo(u"取得账套列表失败!"_s);
    return false;
  }
  try {
    Cds1->Close();
    Cds1->SetXmlData(xml);
  } catch (const std::exception&) {
    ShowInfo(u"取得账套列表失败!"_s);
    return false;
  }
  FormatCds(Lbzd, *Cds1);
  // Sorting comes before the selection below because row numbers depend on the view's order.
  SetCdsSortIndex(*Cds1, Lbzd);

  QStringList dirs;
  for (Cds1->First(); !Cds1->Eof(); Cds1->Next()) dirs << Cds1->FieldByName(u"ztdir"_s).AsString().trimmed();
  // Only after the list was read: a list that cannot be read must not cost any account set.
  RecoverZtFolders(AppInfo.DataPath);
  QStringList kept;
  CleanOrphanZtFolders(AppInfo.DataPath, dirs, AppInfo.AppPath + u"defzt"_s, &kept);
  if (!kept.isEmpty())
    WriteErrorLog(u"data 下不属于任何账套的文件夹未删除（其中有非本软件的文件）："_s + kept.join(u"、"_s),
                  AppInfo.LogFile, 202612311310);

  const QString last = IniReadString(kLastZangTaoKey, kZtxzSection, AppInfo.IniFile, QString());
  // Nothing remembered yet (a new program root): the first set, so that entering works at once. A
  // remembered set that is gone selects nothing.
  if (last.isEmpty() && Cds1->RecordCount() > 0) {
    Cds1->First();
    DbGrd1->SetCurrentRow(0);
  } else if (!last.isEmpty() && Cds1->Locate(u"ztm"_s, last)) {
    // RecNo counts from 1 and grid rows from 0: record 3 is row 2.
    DbGrd1->SetCurrentRow(Cds1->RecNo() - 1);
  } else {
    DbGrd1->SetCurrentRow(-1);
  }
  return true;
}

// Grid row 2 becomes record 3. Row -1, set when nothing is selected, and a closed dataset both
// give false with the cursor unmoved.
bool TFrmZangTaoXuanZe::SelectCurrent() {
  const int row = DbGrd1->CurrentRow();
  if (!Cds1->Active() || row < 0 || row >= Cds1->RecordCount()) return false;
  Cds1->SetRecNo(row + 1);
  return true;
}

void TFrmZangTaoXuanZe::btn1Click() {
  if (!SelectCurrent()) {
    ShowInfo(u"没有登录的账套"_s);
    return;
  }
  const QString name = Cds1->FieldByName(u"ztm"_s).AsString();
  const QString dir = Cds1->FieldByName(u"ztdir"_s).AsString().trimmed();
  // A list row whose folder breaks the folder rule would point the books outside data/.
  if (!IsZtDirName(dir)) {
    ShowInfo(u"连接到账套数据库失败！"_s);
    return;
  }
  // A damaged file would hang or abort the engine at the attach: it is read in a child first.
  if (!Dm1 || !Dm1->dmCheckZtFiles(name, AppInfo.DataPath + dir + u'/')) return;
  SetZtInfo(name, dir);
  IniFile ini(AppInfo.IniFile);
  // Remembered by name, which FillDbGrd1 looks up in ztm next time. If saving fails, the dialog
  // stays open and HadSelect stays false.
  ini.WriteString(kZtxzSection, kLastZangTaoKey, name);
  if (!ini.Save()) {
    ShowInfo(u"写入文件失败，请查看软件是否具有当前目录读写权限！"_s);
    return;
  }
  HadSelect = true;
  accept();
}

void TFrmZangTaoXuanZe::btn2Click() {
  if (Dm1 && Dm1->dmXinJianZangTao()) FillDbGrd1();
}

void TFrmZangTaoXuanZe::btn3Click() {
  if (!Dm1 || !SelectCurrent()) return;
  if (Dm1->dmSanCuZangTao(Cds1->FieldByName(u"ztm"_s).AsString(), Cds1->FieldByName(u"ztdir"_s).AsString()))
    FillDbGrd1();
}

void TFrmZangTaoXuanZe::btn4Click() {
  if (Dm1) Dm1->dmXiuGaiGuanLiMiMa();
}
