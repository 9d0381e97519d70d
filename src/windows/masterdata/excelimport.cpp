/*
 * Imports the rows of an Excel sheet into one master-data table. OpenWorkbook keeps the reader,
 * CbbTableChange proposes which Excel field feeds which software field, and the operator corrects
 * that in the grid. btn2Click then freezes the grid into YinSeArr, checks it and the operator's
 * right, turns each cell into an SQL literal with XlsCellSql and writes the rows in one batch.
 * Lbzd, which supplies the software fields, and TbName must be set before they are used: the grid
 * is filled only once, at the first show or the first opened workbook.
 */
#include "windows/masterdata/excelimport.h"

#include "core/foundation/clock.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "core/xls/xlsreader.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/foundation/mystringgrid2.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Returns the literal for one cell, or nullopt when the content does not fit the type, which makes
// the caller fail the whole row. An empty cell is no failure: it becomes an empty text, 0 or null,
// depending on the type.
std::optional<QString> XlsCellSql(const XlsValue& value, TSuJuLeiXin_zv type, int decimals) {
  // A text cell holding only spaces counts as empty, so a number column reads it as 0 instead of
  // refusing it.
  const bool empty = value.IsEmpty() || (value.type == XlsValueType::Text && value.text.trimmed().isEmpty());
  switch (type) {
    case sjlxWb: return QuotedStr(value.AsText().trimmed());
    case sjlxZs: {
      if (empty) return u"0"_s;
      const auto n = value.AsInteger();
      if (!n) return std::nullopt;
      return QString::number(*n);
    }
    case sjlxXs: {
      // The number of decimals is held between 0 and 4: a column defined with 6 is written with 4,
      // one with -1 with none.
      if (empty) return FormatDecimal(qBound(0, decimals, 4), Decimal());
      const auto d = value.AsDecimal();
      if (!d) return std::nullopt;
      return FormatDecimal(qBound(0, decimals, 4), *d);
    }
    case sjlxRq:
    case sjlxRqsj: {
      if (empty) return u"null"_s;
      const auto t = value.AsDateTime();
      if (!t || !t->isValid()) return std::nullopt;
      // sjlxRq drops the time of day; sjlxRqsj keeps it to the second.
      return QuotedStr(t->toString(type == sjlxRq ? u"yyyy-M-d"_s : u"yyyy-M-d hh:mm:ss"_s));
    }
    case sjlxLj: {
      if (empty) return u"0"_s;
      const auto b = value.AsBool();
      if (!b) return std::nullopt;
      return *b ? u"1"_s : u"0"_s;
    }
  }
  // Reached only by a type without a case above; its rows fail.
  return std::nullopt;
}

// Gives the position of the add right for the table. 0 stands for a table that cannot be imported,
// and btn2Click refuses it. A new importable table needs an entry here and in ImportNameField.
int ImportAddRight(const QString& table) {
  if (table.compare(u"spzl"_s, Qt::CaseInsensitive) == 0) return 84;
  if (table.compare(u"wldwzl"_s, Qt::CaseInsensitive) == 0) return 90;
  if (table.compare(u"ygzl"_s, Qt::CaseInsensitive) == 0) return 96;
  return 0;
}

// An empty result means no field is required, and btn2Click then skips the check for a name.
QString ImportNameField(const QString& table) {
  if (table.compare(u"spzl"_s, Qt::CaseInsensitive) == 0) return u"spmc"_s;
  if (table.compare(u"wldwzl"_s, Qt::CaseInsensitive) == 0) return u"dwmc"_s;
  if (table.compare(u"ygzl"_s, Qt::CaseInsensitive) == 0) return u"ygxm"_s;
  return {};
}

TFrmExcelImport::TFrmExcelImport(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmExcelImport"_s);
  setWindowTitle(u"Excel导入"_s);
  resize(420, 420);
  auto* layout = new QVBoxLayout(this);
  auto* fileRow = new QHBoxLayout;
  lbl1 = new QLabel(u"Excel文件"_s, this);
  lbl1->setObjectName(u"lbl1"_s);
  EdtWenJianMin = new QLineEdit(this);
  EdtWenJianMin->setObjectName(u"EdtWenJianMin"_s);
  EdtWenJianMin->setReadOnly(true);
  btn1 = new QPushButton(u"选择Excel文件"_s, this);
  btn1->setObjectName(u"btn1"_s);
  fileRow->addWidget(lbl1);
  fileRow->addWidget(EdtWenJianMin, 1);
  fileRow->addWidget(btn1);
  layout->addLayout(fileRow);
  auto* sheetRow = new QHBoxLayout;
  lbl2 = new QLabel(u"当前工作表"_s, this);
  lbl2->setObjectName(u"lbl2"_s);
  CbbTable = new QComboBox(this);
  CbbTable->setObjectName(u"CbbTable"_s);
  btn2 = new QPushButton(u"开始导入"_s, this);
  btn2->setObjectName(u"btn2"_s);
  sheetRow->addWidget(lbl2);
  sheetRow->addWidget(CbbTable, 1);
  sheetRow->addWidget(btn2);
  layout->addLayout(sheetRow);
  grp1 = new QGroupBox(u"字段映射关系"_s, this);
  grp1->setObjectName(u"grp1"_s);
  auto* gl = new QVBoxLayout(grp1);
  StrGrd1 = new TMyStringGrid2(grp1);
  StrGrd1->setObjectName(u"StrGrd1"_s);
  StrGrd1->SetDropDownRows(8);
  gl->addWidget(StrGrd1);
  layout->addWidget(grp1, 1);
  // Never shown: it holds the field names of the current sheet, from which the grid's pick list is
  // filled and against which JianCaYinSe checks the mapping.
  CbbExcelFields = new QComboBox(this);
  CbbExcelFields->setObjectName(u"CbbExcelFields"_s);
  CbbExcelFields->hide();
  pnl1 = new QLabel(u"正在导入记录"_s, this);
  pnl1->setObjectName(u"pnl1"_s);
  pnl1->setStyleSheet(u"color: red;"_s);
  pnl1->hide();
  pb1 = new QProgressBar(this);
  pb1->setObjectName(u"pb1"_s);
  pb1->hide();
  layout->addWidget(pnl1);
  layout->addWidget(pb1);

  StrGrd1->OnGetEditStyle = [](int col, int, TEditStyle& style) { style = col == 2 ? esPickList : esSimple; };
  StrGrd1->OnGetPickListitems = [this](int, int, QStringList& items) {
    items.clear();
    for (int i = 0; i < CbbExcelFields->count(); ++i) items << CbbExcelFields->itemText(i);
  };
  // Only the Excel column may be edited. SetYinSe finds the database field through the caption in
  // column 1, so a changed caption would lose its field.
  connect(StrGrd1, &QTableWidget::currentCellChanged, this, [this](int, int col) { StrGrd1->SetEditing(col == 2); });
  connect(btn1, &QPushButton::clicked, this, &TFrmExcelImport::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &TFrmExcelImport::btn2Click);
  connect(CbbTable, &QComboBox::currentIndexChanged, this, [this] { CbbTableChange(); });
}

TFrmExcelImport::~TFrmExcelImport() = default;

void TFrmExcelImport::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FillGrid();
}

void TFrmExcelImport::FillGrid() {
  // A window can be shown more than once, and OpenWorkbook may come before the first show. A
  // second pass would cut the grid back to two rows and lose the mapping.
  if (filled_) return;
  filled_ = true;
  StrGrd1->SetColCount(3);
  StrGrd1->SetRowCount(2);
  StrGrd1->SetCells(0, 0, u"序号"_s);
  StrGrd1->SetCells(1, 0, u"软件字段"_s);
  StrGrd1->SetCells(2, 0, u"Excel字段"_s);
  StrGrd1->SetColWidths(0, 50);
  StrGrd1->SetColWidths(1, 150);
  StrGrd1->SetColWidths(2, 150);
  int row = 0;
  for (const TColInfo_zv& c : Lbzd.ColInfos) {
    if (!c.CanInport) continue;
    ++row;
    // Row 0 holds the headings, so three importable fields fill rows 1 to 3 and the count grows to
    // 4. With none, row 1 stays blank and JianCaYinSe refuses the import.
    if (row >= StrGrd1->RowCount()) StrGrd1->SetRowCount(row + 1);
    StrGrd1->SetCells(1, row, c.CxXsm);
  }
}

void TFrmExcelImport::btn1Click() {
  const QString file = OperatorUi()->GetOpenFileName(u"请选择相应的Excel文件"_s, QString(), u"Excel(*.xls)|*.xls"_s);
  if (file.isEmpty()) return;
  OpenWorkbook(file);
}

bool TFrmExcelImport::OpenWorkbook(const QString& fileName) {
  FillGrid();
  EdtWenJianMin->setText(fileName);
  // The old workbook is dropped before the new one is tried. After a failed opening there is no
  // reader, and JianCaYinSe asks for a file instead of importing from the previous one.
  reader_.reset();
  auto reader = std::make_unique<XlsReader>();
  if (!reader->Open(fileName)) {
    ShowErrorAndLog(u"打开Excel文件时失败，请检查文件是否存在，或者是否是加密文件！"_s, reader->ErrorText(),
                    AppInfo.LogFile, 201202061010);
    return false;
  }
  const QStringList sheets = reader->SheetNames();
  if (sheets.isEmpty()) {
    ShowInfo(u"该文件没有工作表或者文件不合规范，请使用Excel打开后重新编辑！"_s);
    return false;
  }
  reader_ = std::move(reader);
  // Clearing and refilling the box changes its index and would call CbbTableChange in between.
  // With the signals blocked it runs once, by the explicit call below.
  const QSignalBlocker block(CbbTable);
  CbbTable->clear();
  CbbTable->addItems(sheets);
  CbbTable->setCurrentIndex(0);
  CbbTableChange();
  return true;
}

void TFrmExcelImport::CbbTableChange() {
  if (!reader_ || CbbTable->count() == 0) {
    for (int r = 1; r < StrGrd1->RowCount(); ++r) StrGrd1->SetCells(2, r, QString());
    return;
  }
  if (!reader_->SelectSheet(CbbTable->currentIndex())) {
    ShowErrorAndLog(u"在取得Excel表字段时失败！"_s, reader_->ErrorText() + u' ' + CbbTable->currentText(),
                    AppInfo.LogFile, 201202061115);
    return;
  }
  const QStringList fields = reader_->FieldNames();
  CbbExcelFields->clear();
  CbbExcelFields->addItems(fields);
  // The proposal goes by position, not by name: the first Excel field to the first software field,
  // and so on until either side ends. With 3 Excel fields and 5 software fields, rows 1 to 3 are
  // set.
  for (int k = 1; k <= fields.size() && k < StrGrd1->RowCount(); ++k) StrGrd1->SetCells(2, k, fields[k - 1]);
}

void TFrmExcelImport::SetYinSe() {
  YinSeArr.clear();
  // Adds one entry for every grid row, even when the caption is unknown, so entry n always belongs
  // to grid row n + 1. The unknown one keeps an empty TbFd, which JianCaYinSe refuses.
  for (int r = 1; r < StrGrd1->RowCount(); ++r) {
    const int i = Lbzd.IndexOfCxXsm(StrGrd1->Cells(1, r));
    YinSe y;
    if (i >= 0) {
      y.TbFd = Lbzd.ColInfos[i].DbZdm;
      y.Sjlx = Lbzd.ColInfos[i].Sjlx;
      y.XsWs = Lbzd.ColInfos[i].XSWS;
    }
    y.XlsFd = StrGrd1->Cells(2, r);
    YinSeArr.push_back(y);
  }
}

bool TFrmExcelImport::JianCaYinSe() {
  if (!reader_) {
    ShowInfo(u"请打开一个Excel文件！"_s);
    return false;
  }
  SetYinSe();
  for (size_t n = 0; n < YinSeArr.size(); ++n) {
    // Every row needs a mapping; a software field cannot be left out. MatchFixedString ignores
    // case, so "Name" finds "name".
    if (YinSeArr[n].XlsFd.isEmpty() || YinSeArr[n].TbFd.isEmpty() ||
        CbbExcelFields->findText(YinSeArr[n].XlsFd, Qt::MatchFixedString) < 0) {
      ShowInfo(u"第"_s + QString::number(n + 1) + u"个映射字段在Excel文件中不存在！"_s);
      return false;
    }
  }
  return true;
}

void TFrmExcelImport::btn2Click() {
  if (!JianCaYinSe()) return;
  // The rows are written under the operator's add right of this kind of record.
  const int pos = ImportAddRight(TbName);
  if (pos == 0 || !CurrentUser.GetQuanXian(pos)) {
    ShowInfo(QxRefusalCommand(pos));
    return;
  }
  QStringList head;
  for (const YinSe& y : YinSeArr) head << y.TbFd;
  // The columns follow the order of YinSeArr after id; the values of each row are appended in that
  // same order.
  const QString sqlHead = u"insert into "_s + TbName + u"(id,"_s + head.join(u',') + u") values ("_s;
  const QDateTime now = Clock().Now();
  const QString d = now.toString(u"yyyyMMdd"_s);
  // Start value of the row counter: the time of day down to milliseconds, read as a number. At
  // 09:05:07.123 it is 90507123, so the first row gets the date followed by 90507124. Counting up
  // for every row, failed ones too, keeps the ids within one import distinct.
  qint64 c = now.toString(u"HHmmsszzz"_s).toLongLong();

  std::vector<int> fieldIndex;
  for (const YinSe& y : YinSeArr) fieldIndex.push_back(reader_->FieldIndex(y.XlsFd));
  // A record without its name is no record: such a row fails.
  int nameMapping = -1;
  const QString nameField = ImportNameField(TbName);
  for (size_t m = 0; m < YinSeArr.size(); ++m)
    if (!nameField.isEmpty() && YinSeArr[m].TbFd.compare(nameField, Qt::CaseInsensitive) == 0) nameMapping = int(m);
  const int rows = reader_->DataRowCount();
  LastRowCount = rows;
  LastFailCount = 0;
  QStringList failedRows;
  QString reason;  // the first row the data module refused with a reason of its own (a text too long)
  pnl1->setText(u"正在导入记录，共需要导入："_s + QString::number(rows) + u"条记录。"_s);
  pnl1->show();
  // At least 1, because Qt shows a range of 0 to 0 as an endless busy bar.
  pb1->setRange(0, qMax(rows, 1));
  pb1->setValue(0);
  pb1->show();
  // The loop below processes events, so the dialog is disabled to keep a second import or another
  // sheet from starting in the middle.
  setEnabled(false);
  // All rows in one transaction, each under its own savepoint: a refused row is skipped, the others
  // stay; when the transaction itself fails no row is written and every row counts as failed.
  QString err;
  std::unique_ptr<TDmRowBatch> batch = Dm1->dmBeginRowBatch(pos, err);
  int imported = 0;
  for (int r = 0; r < rows; ++r) {
    pb1->setValue(r + 1);
    ++c;
    QStringList values{QuotedStr(d + QString::number(c))};
    // Without a batch every row is marked failed here, and the test of ok further down keeps the
    // null batch from being used.
    bool ok = batch != nullptr &&
              (nameMapping < 0 || !reader_->Value(r, fieldIndex[nameMapping]).AsText().trimmed().isEmpty());
    for (size_t m = 0; ok && m < YinSeArr.size(); ++m) {
      const auto v = XlsCellSql(reader_->Value(r, fieldIndex[m]), YinSeArr[m].Sjlx, YinSeArr[m].XsWs);
      if (!v) {
        ok = false;
        break;
      }
      values << *v;
    }
    // When ok is still true inside this branch, Row itself refused and err holds its message.
    // After a bad cell Row was not called, so err says nothing about this row.
    if (!ok || !batch->Row({sqlHead + values.join(u',') + u')'}, err)) {
      ++LastFailCount;
      // Data row 0 is sheet row 2, below the line of field names, so the operator sees Excel's own
      // row number.
      failedRows << QString::number(r + 2);
      // The engine's refusals carry the site number and stay in the log; the module's own are shown.
      if (ok && reason.isEmpty() && !err.startsWith(u"201101261431"_s))
        reason = u"第"_s + QString::number(r + 2) + u"行："_s + err;
    } else {
      ++imported;
    }
    // Repaints at rows 0, 32, 64 and so on; doing it for every row would slow the import.
    if ((r & 31) == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (batch && imported > 0 && !batch->Commit(err)) {
    imported = 0;
    LastFailCount = rows;
    failedRows.clear();
    // Rows that had gone in are lost with the commit, so the list is rebuilt with all of them to
    // agree with the count.
    for (int r = 0; r < rows; ++r) failedRows << QString::number(r + 2);
  }
  batch.reset();
  // The list hears of the import once, after the commit.
  if (imported > 0) {
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordsImported;
    cmd.Par1 = StName;
    cmd.CtrlFormHandle = CmdFormHwnd;
    Dm1->fCmdList.AddCommand(cmd);
  }
  pnl1->hide();
  pb1->hide();
  setEnabled(true);
  QString summary = u"Excel文件共有："_s + QString::number(rows) + u" 条数据，其中导入失败："_s +
                    QString::number(LastFailCount) + u" 条。"_s;
  // Names at most 20 rows: with 25 failures the text shows the first 20 and an ellipsis, while the
  // count still says 25.
  if (!failedRows.isEmpty())
    summary += u"失败的行："_s + failedRows.mid(0, 20).join(u',') + (failedRows.size() > 20 ? u"…"_s : QString());
  if (!reason.isEmpty()) summary += u"\r\n"_s + reason;
  ShowInfo(summary);
}
