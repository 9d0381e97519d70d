/*
 * Runs a lookup for typed text and shows the rows in a small list. The owner calls ChuShiHua for
 * the table, fields and layout, sets sName, then calls SetUi, and after that ShiShiTiShi for each
 * text. The rows land in Cds1, which the grid shows through model_; the dataset's record number
 * and the grid's current row are kept in step, the first counting from 1 and the second from 0.
 * Enter and double click both end in EnterPressed, and the frame hides once the focus goes
 * elsewhere.
 */
#include "widgets/foundation/frashishitishi.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/queryservice.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colinfoset.h"
#include "widgets/foundation/colsui.h"
#include "widgets/grid/datagrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

int ClampShiShiTiShiHs(int rows) { return std::clamp(rows, 1, kShiShiTiShiMaxRows); }

int ReadShiShiTiShiHs(const QString& iniFile) {
  return ClampShiShiTiShiHs(IniFile(iniFile).ReadInteger(u"sys"_s, u"ShiShiTiShiHangSu"_s, 10));
}

QString ShiShiTiShiSql(const TCols_zv& Lbzd, const QString& Stm, const TStrArr_zv& fdNames, const QString& Str1,
                       int rows) {
  QString where;
  // Each field adds "f like '%text%' or ", and the last "or " is cut off afterwards: dwmc and jm
  // give "dwmc like ... or jm like ... ". fdNames needs at least one name for a complete
  // condition.
  for (const QString& f : fdNames) where += f + u" like "_s + LikeContains(Str1) + u" or "_s;
  if (where.endsWith(u"or "_s)) where.chop(3);
  return Lbzd.GetSql() + u" from "_s + Stm + u" where "_s + where + u" rows 1 to "_s +
         QString::number(ClampShiShiTiShiHs(rows));
}

TFraShiShiTiShiBase::TFraShiShiTiShiBase(QWidget* parent) : QFrame(parent) {
  setObjectName(u"FraShiShiTiShi"_s);
  resize(634, 170);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(166, 202, 240));  // sky blue
  setPalette(pal);

  Grp1 = new QGroupBox(this);
  Grp1->setObjectName(u"Grp1"_s);
  btn13 = new QToolButton(Grp1);
  btn13->setObjectName(u"btn13"_s);
  btn13->setText(u">>"_s);
  btn13->setAutoRaise(true);
  Btn1 = new QToolButton(Grp1);
  Btn1->setObjectName(u"Btn1"_s);
  Btn1->setText(u"×"_s);
  Btn1->setAutoRaise(true);
  DbGrd1 = new DataGrid(Grp1);
  DbGrd1->setObjectName(u"DbGrd1"_s);
  DbGrd1->SetReadOnly(true);
  DbGrd1->setFocusPolicy(Qt::NoFocus);
  DbGrd1->View()->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  Cds1 = new ClientDataSet(this);
  Cds1->setObjectName(u"Cds1"_s);
  model_ = new DatasetModel(Cds1, false, this);
  DbGrd1->SetDataModel(model_);

  PlaceChildren();

  connect(Btn1, &QToolButton::clicked, this, &QWidget::hide);
  connect(btn13, &QToolButton::clicked, this, &TFraShiShiTiShiBase::ColumnSettings);
  connect(DbGrd1, &DataGrid::CellDoubleClicked, this, [this](int row, int) {
    // The clicked row becomes the current record before the Enter is sent, because the receiver of
    // EnterPressed takes the current record. sendEvent delivers at once, so the event may live on
    // the stack.
    if (Cds1->Active() && row >= 0) Cds1->SetRecNo(row + 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QCoreApplication::sendEvent(this, &enter);
  });
  connect(DbGrd1, &DataGrid::CurrentRowChanged, this, [this](int row) {
    // The comparison with RecNo ends the circle in which SyncGridRow sets the grid row and the
    // grid reports that change back here.
    if (Cds1->Active() && row >= 0 && row + 1 != Cds1->RecNo()) Cds1->SetRecNo(row + 1);
  });
  connect(qApp, &QApplication::focusChanged, this, &TFraShiShiTiShiBase::FocusChanged);
}

TFraShiShiTiShiBase::~TFraShiShiTiShiBase() {
  // Only a frame that got its layout saves it: an unset frame would overwrite the operator's file.
  if (uiReady_ && !sName.isEmpty()) {
    // The grid is a child widget and still exists in this body; it is deleted later by the base
    // destructor. The widths and order the operator left are read from it before saving.
    SetColSortandWidthFromDbGrd(Lbzd, DbGrd1);
    Lbzd.SaveToFile(LayoutFile());
  }
}

bool TFraShiShiTiShiBase::SetUi() {
  // Starting from an empty set keeps a second call from mixing in columns of an earlier layout.
  Lbzd = TCols_zv();
  FillScreenDefaultLayout(Lbzd, LbzdPro);
  Lbzd.SetFromFile(LayoutFile());
  FillDbgrdCol(Lbzd, DbGrd1);
  uiReady_ = true;
  return true;
}

bool TFraShiShiTiShiBase::ShiShiTiShi(const QString& Str1) {
  const QString sql = ShiShiTiShiSql(Lbzd, Stm, fdNames, Str1, Xtsz.ShiShiTiShiHs);
  QStringList results;
  IQueryService* query = QueryService();
  // No service, a failed query and an empty answer are treated alike. Cds1 has not been touched at
  // this point, so the rows of the previous lookup stay in the list.
  if (!query || !query->QueryXml(QStringList{sql}, results, kQxWuXu) || results.isEmpty()) {
    ShowInfo(u"实时提示失败！"_s);
    return false;
  }
  try {
    // From here on the previous rows are gone, also when the new data cannot be loaded.
    Cds1->Close();
    Cds1->SetXmlData(results[0]);
  } catch (const std::exception&) {
    ShowInfo(u"实时提示失败！"_s);
    return false;
  }
  FormatCds(Lbzd, *Cds1);
  SyncGridRow();
  return true;
}

void TFraShiShiTiShiBase::SyncGridRow() {
  // Record 3 is grid row 2; with a record number of 0 or less the grid's row is left alone.
  if (Cds1->Active() && Cds1->RecNo() > 0) DbGrd1->SetCurrentRow(Cds1->RecNo() - 1);
}

void TFraShiShiTiShiBase::Next() {
  if (!Cds1->Active()) return;
  Cds1->Next();
  SyncGridRow();
}

void TFraShiShiTiShiBase::prior() {
  if (!Cds1->Active()) return;
  Cds1->Prior();
  SyncGridRow();
}

bool TFraShiShiTiShiBase::IsFocused() const {
  const QWidget* f = QApplication::focusWidget();
  return f && (f == this || isAncestorOf(f));
}

void TFraShiShiTiShiBase::ColumnSettings() {
  // Widths and order changed in the grid go into the set first, so that the dialog starts from
  // what is on screen and the refill below does not undo them.
  SetColSortandWidthFromDbGrd(Lbzd, DbGrd1);
  if (!RunColumnDialog(Lbzd)) return;
  FillDbgrdCol(Lbzd, DbGrd1);
  if (Cds1->Active()) FormatCds(Lbzd, *Cds1);
}

bool TFraShiShiTiShiBase::RunColumnDialog(TCols_zv& cols) {
  TFrmColInfoSet dlg(window());
  dlg.Lbzd = &cols;
  dlg.ShowType = Xs;
  dlg.exec();
  return dlg.HasSave;
}

void TFraShiShiTiShiBase::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceChildren();
}

void TFraShiShiTiShiBase::PlaceChildren() {
  // As designed at 634 x 170: buttons at the top right, the list 632 x 155 below them.
  const int w = width();
  const int h = height();
  Grp1->setGeometry(0, 0, w, h);
  Btn1->setGeometry(w - 22, 0, 20, 14);
  btn13->setGeometry(w - 44, 0, 20, 14);
  // max keeps the size from going negative in a very small frame: at 300 x 10 the list becomes 298
  // x 0.
  DbGrd1->setGeometry(1, 14, std::max(w - 2, 0), std::max(h - 15, 0));
}

void TFraShiShiTiShiBase::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit EnterPressed();
    // An accepted key does not travel on to the parent, where a dialog would press its default
    // button.
    event->accept();
    return;
  }
  QFrame::keyPressEvent(event);
}

// Connected to the whole application, so this runs for focus changes in other windows too; only a
// change that starts inside the visible frame counts. When now is null, for instance because the
// application lost the focus, the frame hides as well.
void TFraShiShiTiShiBase::FocusChanged(QWidget* old, QWidget* now) {
  if (!isVisible() || !old || !(old == this || isAncestorOf(old))) return;
  if (now && (now == this || isAncestorOf(now))) return;
  // Focus back to the owning edit or grid (or its cell editor) keeps the list open.
  if (now && Fownered && (now == Fownered || Fownered->isAncestorOf(now))) return;
  hide();
}

bool TFrmWangLaiDanWeiShiShiTiShi::ChuShiHua() {
  // Only fields are set here, and SetUi has to follow to apply them. The path is copied from
  // ZtInfo at this moment, so a later change of the account set does not reach the frame.
  LbzdPro = DefColsWangLaiDanWeiLb;
  Stm = u"wldwzl"_s;
  fConfigPath = ZtInfo.Path;
  fdNames = TStrArr_zv{u"dwmc"_s, u"jm"_s};
  return true;
}

bool TFrmSangPinShiShiTiShi::ChuShiHua() {
  LbzdPro = DefColsSangPinLb;
  Stm = u"spzl"_s;
  fConfigPath = ZtInfo.Path;
  // One field more than for partners, so the statement compares three columns with the same text.
  fdNames = TStrArr_zv{u"spmc"_s, u"xhgg"_s, u"jm"_s};
  return true;
}
