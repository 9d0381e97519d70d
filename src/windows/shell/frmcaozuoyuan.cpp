/*
 * Manages which employees may log in, their passwords and their rights, held in table ygzl: kdl
 * marks an operator, mm holds the password digest and qx the rights text. The operators window
 * lists names from the in-memory dataset Cds1. Its add and delete actions write to the database
 * with a command attached, and ExecuteCmd turns such a command into a change of the list, so the
 * actions themselves leave Cds1 unchanged. The rights editor needs CtrlMemberName set before it is
 * shown; ShowQx turns the qx text into check marks and BuildQx turns them back, by the same
 * positions counted from 1.
 */
#include "windows/shell/frmcaozuoyuan.h"
#include "data/quanxian.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/grid/datagrid.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Mask for the password prompts. Callers pass kPassChar[0], so the text must hold at least one
// character.
const QString kPassChar = u"*"_s;

}  // namespace

// ---- operators window ----

TFrmCaoZuoYuanGuanLi::TFrmCaoZuoYuanGuanLi(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"操作员管理"_s);
  sName = u"FrmCaoZuoYuanGuanLi"_s;
  resize(420, 420);
  auto* layout = new QHBoxLayout(this);
  DbGrd1 = new DataGrid(this);
  DbGrd1->setObjectName(u"DbGrd1"_s);
  Cds1 = new ClientDataSet(this);
  Cds1->setObjectName(u"Cds1"_s);
  model_ = new DatasetModel(Cds1, false, this);
  DbGrd1->SetDataModel(model_);
  DataGridColumn col;
  col.FieldName = u"ygxm"_s;
  col.Title = u"操作员名"_s;
  col.Width = 200;
  DbGrd1->SetColumns({col});
  layout->addWidget(DbGrd1, 1);
  auto* buttons = new QVBoxLayout;
  btnAdd = NamedButton(this, u"btnAdd"_s, u"添加"_s);
  btnDelete = NamedButton(this, u"btnDelete"_s, u"删除"_s);
  btnQx = NamedButton(this, u"btnQx"_s, u"设置权限"_s);
  btnMm = NamedButton(this, u"btnMm"_s, u"修改密码"_s);
  btnExit = NamedButton(this, u"btnExit"_s, u"退出"_s);
  for (QPushButton* b : {btnAdd, btnDelete, btnQx, btnMm, btnExit}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, &TFrmCaoZuoYuanGuanLi::AddOperator);
  connect(btnDelete, &QPushButton::clicked, this, &TFrmCaoZuoYuanGuanLi::DeleteOperator);
  connect(btnQx, &QPushButton::clicked, this, &TFrmCaoZuoYuanGuanLi::EditRights);
  connect(btnMm, &QPushButton::clicked, this, &TFrmCaoZuoYuanGuanLi::ChangePassword);
  connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
  // Grid rows count from 0 and record numbers from 1, so row 2 moves the dataset to record 3. The
  // comparison skips a move to the record that is already current, which also ends the round trip
  // when SelectName moves the grid after Locate has moved the dataset.
  connect(DbGrd1, &DataGrid::CurrentRowChanged, this, [this](int row) {
    if (Cds1->Active() && row >= 0 && row + 1 != Cds1->RecNo()) Cds1->SetRecNo(row + 1);
  });
}

void TFrmCaoZuoYuanGuanLi::FormShow() {
  fIniFile = ZtInfo.IniFile;
  TFrmBase::FormShow();
  // Loading waits for the event loop, so close() on failure runs after FormShow has returned and
  // not in the middle of showing. A list that is already loaded is kept when the window is shown
  // again.
  QTimer::singleShot(2, this, [this] {
    if (!loaded_ && !LoadList()) close();
  });
}

// Fills Cds1 with the employees whose kdl is 1. A missing data module, a failed query, an empty
// result list and XML that cannot be parsed all return false, and FormShow then closes the window.
// A valid result without rows still counts as loaded, so the window stays open for adding the
// first operator.
bool TFrmCaoZuoYuanGuanLi::LoadList() {
  QStringList results;
  if (!Dm1 ||
      !Dm1->dmGetSj2({u"select ygxm from ygzl where kdl = 1 order by ygxm asc"_s}, results, QxPos::CaoZuoYuanGuanLi) ||
      results.isEmpty())
    return false;
  try {
    Cds1->Close();
    Cds1->SetXmlData(results[0]);
  } catch (const std::exception&) {
    return false;
  }
  loaded_ = true;
  if (Cds1->RecordCount() > 0) DbGrd1->SetCurrentRow(0);
  return true;
}

// Reads column 0 directly, which works because LoadList selects ygxm alone. Reading by row leaves
// the current record where it is, so ExecuteCmd and AddOperator can look for duplicates without
// disturbing the selection.
QStringList TFrmCaoZuoYuanGuanLi::Names() const {
  QStringList names;
  if (!Cds1->Active()) return names;
  for (int r = 0; r < Cds1->RecordCount(); ++r) names << Cds1->ValueAt(r, 0).toString();
  return names;
}

// Gives an empty text when nothing is loaded or the list is empty; the actions take that as "no
// operator selected" and return.
QString TFrmCaoZuoYuanGuanLi::SelectedName() const {
  if (!Cds1->Active() || Cds1->RecordCount() == 0) return {};
  return Cds1->FieldByName(u"ygxm"_s).AsString();
}

// Moves the dataset first and then the grid, turning the record number back into a row: record 3
// becomes row 2. Returns false, without setting a grid row, when the name is not in the list.
bool TFrmCaoZuoYuanGuanLi::SelectName(const QString& name) {
  if (!Cds1->Active() || !Cds1->Locate(u"ygxm"_s, name)) return false;
  DbGrd1->SetCurrentRow(Cds1->RecNo() - 1);
  return true;
}

// Makes an existing employee an operator: the name comes from the employee list opened as a
// picker, and only the kdl mark of that row changes. Someone already listed is refused before any
// statement is sent.
void TFrmCaoZuoYuanGuanLi::AddOperator() {
  QString name;
  const bool chosen = PickJiBenZiLiao(this, u"TFrmYuanGonZiLiaoGuanLi"_s, [&](TFrmJiBenZiLiaoGuanLiBase* list) {
    name = list->CurrentValue(u"ygxm"_s).toString();
  });
  if (!chosen || name.isEmpty()) return;
  if (Names().contains(name)) {
    ShowInfo(u"此员工已经是操作员！"_s);
    return;
  }
  TCommandInfo cmd;
  // The command carries the name for ExecuteCmd to add. The handle lets ExecuteCmd recognise a
  // change that began in this window and select the new name.
  cmd.MessageID = Cmd::OperatorAdded;
  cmd.Par1 = name;
  cmd.CtrlFormHandle = Handle();
  QString err;
  // A successful call may still fill err; that text is then shown in place of the standard success
  // message.
  if (Dm1->dmExcSql({u"Update ygzl set kdl = 1 where ygxm = "_s + QuotedStr(name)},
                    {u"select ygxm, mm, qx from ygzl where ygxm = "_s + QuotedStr(name)}, QxPos::CaoZuoYuanGuanLi, cmd,
                    err)) {
    ShowInfo(err.isEmpty() ? u"添加操作员成功！"_s : err);
  } else {
    ShowErrorAndLog(u"添加操作员失败!错误："_s + err, err, AppInfo.LogFile, 201102181442);
  }
}

// Takes the login mark away by setting kdl to 0; the employee's row stays in ygzl and can be
// picked again later. The operator now logged in is refused, and the list itself shrinks in
// ExecuteCmd.
void TFrmCaoZuoYuanGuanLi::DeleteOperator() {
  const QString name = SelectedName();
  if (name.isEmpty()) return;
  if (name == CurrentUser.Name) {
    ShowInfo(u"当前登录操作员不能被删除!"_s);
    return;
  }
  TCommandInfo cmd;
  cmd.MessageID = Cmd::OperatorRemoved;
  cmd.Par1 = name;
  cmd.CtrlFormHandle = Handle();
  QString err;
  if (Dm1->dmExcSql({u"Update ygzl set kdl = 0 where ygxm = "_s + QuotedStr(name)}, {}, QxPos::CaoZuoYuanGuanLi, cmd,
                    err))
    ShowInfo(err.isEmpty() ? u"操作员删除成功！"_s : err);
  else ShowErrorAndLog(u"删除操作员失败!错误："_s + err, err, AppInfo.LogFile, 201005120737);
}

// Follows two paths. For another operator one prompt for the new password is enough. For the
// operator now logged in the old password must match first, and the new one is typed twice.
// Cancelling any prompt returns before a statement is sent.
void TFrmCaoZuoYuanGuanLi::ChangePassword() {
  const QString name = SelectedName();
  if (name.isEmpty()) return;
  TCommandInfo none;
  // Password changes do not alter the list of names, so the command is sent with message 0, which
  // ExecuteCmd ignores.
  none.MessageID = 0;
  QString err;
  if (name != CurrentUser.Name) {
    // A cancelled prompt changes nothing.
    QString pass;
    if (!InputText(u"请输入新密码!"_s, pass, kPassChar[0])) return;
    if (Dm1->dmExcSql({u"update ygzl set mm = "_s + QuotedStr(OperatorPasswordDigest(pass)) + u" where ygxm = "_s +
                       QuotedStr(name)},
                      {}, QxPos::CaoZuoYuanGuanLi, none, err))
      ShowInfo(u"密码修改成功!"_s);
    else ShowErrorAndLog(u"修改用户密码错误!错误："_s + err, err, AppInfo.LogFile, 201005120737);
    return;
  }
  QString old;
  if (!InputText(u"此为当前登录用户需要先输入旧密码!"_s, old, kPassChar[0])) return;
  // The old password is checked against the digest kept in CurrentUser, without a query.
  if (!VerifyOperatorPassword(CurrentUser.Pass, old)) {
    ShowInfo(u"旧密码输入错误!"_s);
    return;
  }
  QString pass1, pass2;
  if (!InputText(u"请输入当前操作员新密码!"_s, pass1, kPassChar[0])) return;
  if (!InputText(u"请确认您的新密码!"_s, pass2, kPassChar[0])) return;
  if (pass1 != pass2) {
    ShowInfo(u"两次所输入的密码不相同!"_s);
    return;
  }
  const QString hash = OperatorPasswordDigest(pass1);
  // The statement for one's own password is sent with kQxWuXu, while the one for another operator
  // names the operator management right.
  if (Dm1->dmExcSql({u"update ygzl set mm = "_s + QuotedStr(hash) + u" where ygxm = "_s + QuotedStr(CurrentUser.Name)},
                    {}, kQxWuXu, none, err)) {
    // The digest in memory must follow the stored one. Otherwise the next change in this session
    // would still compare the old password with the previous digest and reject the right entry.
    CurrentUser.Pass = hash;
    ShowInfo(u"密码修改成功!"_s);
  } else {
    ShowErrorAndLog(u"修改用户密码失败!错误："_s + err, err, AppInfo.LogFile, 201005120737);
  }
}

// The editor reads CtrlMemberName when it loads, shortly after showing, so the name must be set
// before RunModal.
void TFrmCaoZuoYuanGuanLi::EditRights() {
  const QString name = SelectedName();
  if (name.isEmpty()) return;
  TFrmCaoZuoYuanQuanXianGuanLi dlg(this);
  dlg.CtrlMemberName = name;
  RunModal(&dlg);
}

// Applies an add or remove command to the loaded list, whichever window it came from. Other
// messages are dropped, and so is everything that arrives before LoadList has succeeded, since
// there is no list to change yet.
void TFrmCaoZuoYuanGuanLi::ExecuteCmd(const TCommandInfo& cmd) {
  if (!loaded_ || (cmd.MessageID != Cmd::OperatorAdded && cmd.MessageID != Cmd::OperatorRemoved)) return;
  const QString name = cmd.Par1.toString();
  // Taken before the change, because Append, Locate and Delete can all move the current record.
  const QString previous = SelectedName();
  try {
    if (cmd.MessageID == Cmd::OperatorAdded) {
      // An added name that is already listed is ignored, so receiving the same command twice does
      // not give two rows.
      if (Names().contains(name)) return;
      Cds1->Append();
      Cds1->FieldByName(u"ygxm"_s).SetValue(name);
      Cds1->Post();
    } else if (Cds1->Locate(u"ygxm"_s, name)) {
      Cds1->Delete();
    }
  } catch (const std::exception&) {
    // A failure between Append and Post leaves a half-made record; cancelling it returns the
    // dataset to browsing, ready for the next command.
    if (Cds1->State() != DataSetState::Browse) Cds1->Cancel();
    return;
  }
  // A change from another window puts the user's own selection back. A change from this window
  // selects the added name; after a delete here the cursor stays where the dataset left it.
  if (cmd.CtrlFormHandle != Handle()) SelectName(previous);
  else if (cmd.MessageID == Cmd::OperatorAdded) SelectName(name);
}

// ---- rights editor ----

namespace {

// The order is part of the stored format: ShowQx and BuildQx pass the row number to DocPos, so
// moving 销售出库单 from row 2 would tie its caption to other flags.
const QStringList kDocRows = {u"其他收入单"_s, u"销售出库单"_s, u"销售退货单"_s, u"其他支出单"_s,
                              u"采购入库单"_s, u"采购退货单"_s, u"其他出库单"_s, u"其他入库单"_s,
                              u"仓库盘点单"_s, u"商品拆装单"_s, u"收款结算单"_s, u"付款结算单"_s};
// The captions stand for flag columns 1 to 6. The loops in ShowQx and BuildQx run to a fixed 6, so
// the number of captions here and in kZlCols has to match that.
const QStringList kDocCols = {u"添加"_s, u"修改"_s, u"删除"_s, u"审核"_s, u"反审"_s, u"打印"_s};
// As with the document rows, the row number goes into ZlPos, so the order must stay in step with
// the stored rights.
const QStringList kZlRows = {u"商品资料"_s, u"往来单位"_s, u"员工资料"_s};
const QStringList kZlCols = {u"分类添加"_s, u"分类修改"_s, u"资料添加"_s, u"资料修改"_s, u"资料删除"_s, u"资料导出"_s};

// Builds one rights table: column 0 holds the caption and the flag columns start at 1. Each cell
// gets an item here, and the methods that read or set check states rely on that, as they use
// item() without a null test.
QTableWidget* RightsGrid(QWidget* parent, const QString& name, const QStringList& rows, const QStringList& cols) {
  auto* g = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(cols.size()) + 1, parent);
  g->setObjectName(name);
  g->setHorizontalHeaderLabels(QStringList{u"类型"_s} + cols);
  g->verticalHeader()->hide();
  // This stops text editing only; a click on a check mark still switches it, because the flag
  // items are user checkable.
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < rows.size(); ++r) {
    auto* t = new QTableWidgetItem(rows[r]);
    t->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    g->setItem(r, 0, t);
    for (int c = 1; c <= cols.size(); ++c) {
      auto* f = new QTableWidgetItem;
      f->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      f->setCheckState(Qt::Unchecked);
      g->setItem(r, c, f);
    }
  }
  // Every column in view: the type column as wide as its texts, the check columns share the rest.
  g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  for (int c = 1; c <= cols.size(); ++c) g->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(g);
  // The row commands act on the current row at the time of the click. With no current cell that is
  // -1, which SetRowChecked ignores.
  menu->addAction(u"本行置为已选"_s, g, [g] { TFrmCaoZuoYuanQuanXianGuanLi::SetRowChecked(g, g->currentRow(), true); });
  menu->addAction(u"本行置为未选"_s, g,
                  [g] { TFrmCaoZuoYuanQuanXianGuanLi::SetRowChecked(g, g->currentRow(), false); });
  menu->addAction(u"全部置为已选"_s, g, [g] { TFrmCaoZuoYuanQuanXianGuanLi::SetAllChecked(g, true); });
  menu->addAction(u"全部置为未选"_s, g, [g] { TFrmCaoZuoYuanQuanXianGuanLi::SetAllChecked(g, false); });
  QObject::connect(g, &QWidget::customContextMenuRequested, g,
                   [g, menu](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
  return g;
}

}  // namespace

TFrmCaoZuoYuanQuanXianGuanLi::TFrmCaoZuoYuanQuanXianGuanLi(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"操作员权限设置"_s);
  sName = u"FrmCaoZuoYuanQuanXianGuanLi"_s;
  resize(640, 480);
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* heading = new QLabel(u"    操作员权限管理"_s, this);
  heading->setObjectName(u"lblHeading"_s);
  lblName = new QLabel(this);
  lblName->setObjectName(u"lblName"_s);
  lblName->setStyleSheet(u"color: red;"_s);
  head->addWidget(heading);
  head->addWidget(lblName);
  head->addStretch();
  layout->addLayout(head);
  pgc1 = new QTabWidget(this);
  pgc1->setObjectName(u"pgc1"_s);
  DbGrd1 = RightsGrid(pgc1, u"DbGrd1"_s, kDocRows, kDocCols);
  DbGrd2 = RightsGrid(pgc1, u"DbGrd2"_s, kZlRows, kZlCols);
  pgc1->addTab(DbGrd1, u"单据相关权限"_s);
  pgc1->addTab(DbGrd2, u"资料维护权限"_s);
  auto* other = new QWidget(pgc1);
  auto* og = new QGridLayout(other);
  // pos is the position in the rights text, counted from 1, and must lie within 1 to 115 because
  // ShowQx and BuildQx index the text with pos - 1. Position 100 is thus the character at index
  // 99.
  struct Box {
    int pos;
    const char16_t* caption;
    const char16_t* name;
  };
  const Box boxes[] = {
      {3, u"系统设置", u"ChkXiTonSeZhi"},        {4, u"操作员管理", u"chkCaoZuoYuanGuanLi"},
      {5, u"编号规则设置", u"ChkBianHaoGuiZe"},  {6, u"数据备份", u"ChkSuJuBeiFen"},
      {7, u"数据恢复", u"ChkSuJuHuiFu"},         {8, u"打印模板管理", u"ChkDaYinMuBan"},
      {9, u"清除所有数据", u"ChkQinChuSuJu"},    {100, u"应收单据结算对账", u"ChkQx100"},
      {101, u"应付单据结算对账", u"ChkQx101"},   {102, u"销售(退货)明细报表", u"ChkQx102"},
      {103, u"采购(退货)明细报表", u"ChkQx103"}, {104, u"收款结算单明细报表", u"ChkQx104"},
      {105, u"付款结算单明细报表", u"ChkQx105"}, {106, u"应收应付余额报表", u"ChkQx106"},
      {107, u"商品出入库明细报表", u"ChkQx107"}, {108, u"收款结算情况统计", u"ChkQx108"},
      {109, u"付款结算情况统计", u"ChkQx109"},   {110, u"销售情况统计", u"ChkQx110"},
      {111, u"采购情况统计", u"ChkQx111"},       {112, u"商品销售情况统计", u"ChkQx112"},
      {113, u"商品采购情况统计", u"ChkQx113"},   {114, u"营业利润统计", u"ChkQx114"},
  };
  int i = 0;
  for (const Box& b : boxes) {
    auto* chk = new QCheckBox(QString::fromUtf16(b.caption), other);
    chk->setObjectName(QString::fromUtf16(b.name));
    // The boxes for operator management and for clearing all data stand out in bold red.
    if (b.pos == 4 || b.pos == 9) {
      QFont f = chk->font();
      f.setBold(true);
      chk->setFont(f);
      chk->setStyleSheet(u"color: red;"_s);
    }
    // Three boxes to a row, filled from the left: the fifth box, with i = 4, goes to row 1, column
    // 1.
    og->addWidget(chk, i / 3, i % 3);
    ++i;
    Checks.emplace_back(b.pos, chk);
  }
  // Finds a box by its rights position and not by its place in the table, so the entries can be
  // reordered without breaking the named members below. An unknown position gives null.
  auto box = [this](int pos) {
    for (auto& [p, c] : Checks)
      if (p == pos) return c;
    return static_cast<QCheckBox*>(nullptr);
  };
  ChkXiTonSeZhi = box(3);
  chkCaoZuoYuanGuanLi = box(4);
  ChkBianHaoGuiZe = box(5);
  ChkSuJuBeiFen = box(6);
  ChkSuJuHuiFu = box(7);
  ChkDaYinMuBan = box(8);
  ChkQinChuSuJu = box(9);
  pgc1->addTab(other, u"其他权限设置"_s);
  layout->addWidget(pgc1, 1);
  auto* buttons = new QHBoxLayout;
  btnSave = NamedButton(this, u"btnSave"_s, u"保存"_s);
  btnCancel = NamedButton(this, u"btnCancel"_s, u"取消"_s);
  buttons->addStretch();
  buttons->addWidget(btnSave);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  connect(btnSave, &QPushButton::clicked, this, &TFrmCaoZuoYuanQuanXianGuanLi::Save);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Opens on the first page and reads the rights once the event loop runs again, so that a failed
// load can close a window that has finished showing.
void TFrmCaoZuoYuanQuanXianGuanLi::FormShow() {
  fIniFile = ZtInfo.IniFile;
  TFrmBase::FormShow();
  pgc1->setCurrentIndex(0);
  QTimer::singleShot(1, this, [this] {
    if (!loaded_ && !LoadQx()) close();
  });
}

// Starts at column 1 because column 0 is the caption. A row outside the grid changes nothing.
void TFrmCaoZuoYuanQuanXianGuanLi::SetRowChecked(QTableWidget* grid, int row, bool on) {
  if (row < 0 || row >= grid->rowCount()) return;
  for (int c = 1; c < grid->columnCount(); ++c) grid->item(row, c)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TFrmCaoZuoYuanQuanXianGuanLi::SetAllChecked(QTableWidget* grid, bool on) {
  for (int r = 0; r < grid->rowCount(); ++r) SetRowChecked(grid, r, on);
}

// Shows the name first, then fetches the qx text for it. A query that returns no row means the
// operator no longer exists, which the user is told; the other failures return false without a
// message from here.
bool TFrmCaoZuoYuanQuanXianGuanLi::LoadQx() {
  lblName->setText(CtrlMemberName);
  QStringList results;
  if (!Dm1 || !Dm1->dmGetSj2({u"select qx from ygzl where ygxm = "_s + QuotedStr(CtrlMemberName)}, results, kQxWuXu) ||
      results.isEmpty())
    return false;
  DataPacket p;
  try {
    p = DataPacket::FromXml(results[0]);
  } catch (const std::exception&) {
    return false;
  }
  if (p.RowCount() == 0) {
    ShowInfo(u"此操作员不存在！"_s);
    return false;
  }
  ShowQx(p.rows[0].value(0).toString());
  loaded_ = true;
  return true;
}

// Spreads the text over both grids and the boxes. A stored "101" is padded to 115 characters, so
// positions 1 and 3 are on and the rest off; an empty text clears everything. Only the character
// '1' counts as on.
void TFrmCaoZuoYuanQuanXianGuanLi::ShowQx(const QString& stored) {
  QString qx = stored.left(115);
  qx = qx.leftJustified(115, u'0');
  auto on = [&qx](int pos) { return qx[pos - 1] == u'1' ? Qt::Checked : Qt::Unchecked; };
  for (int r = 1; r <= DbGrd1->rowCount(); ++r)
    for (int c = 1; c <= 6; ++c) DbGrd1->item(r - 1, c)->setCheckState(on(DocPos(r, c)));
  for (int r = 1; r <= DbGrd2->rowCount(); ++r)
    for (int c = 1; c <= 6; ++c) DbGrd2->item(r - 1, c)->setCheckState(on(ZlPos(r, c)));
  for (auto& [pos, chk] : Checks) chk->setChecked(on(pos) == Qt::Checked);
}

// The reverse of ShowQx. It starts from 115 zeros and writes '1' for what is checked, so a
// position without a control is saved as '0' whatever was stored before.
QString TFrmCaoZuoYuanQuanXianGuanLi::BuildQx() const {
  QString qx(115, u'0');
  for (int r = 1; r <= DbGrd1->rowCount(); ++r)
    for (int c = 1; c <= 6; ++c)
      if (DbGrd1->item(r - 1, c)->checkState() == Qt::Checked) qx[DocPos(r, c) - 1] = u'1';
  for (int r = 1; r <= DbGrd2->rowCount(); ++r)
    for (int c = 1; c <= 6; ++c)
      if (DbGrd2->item(r - 1, c)->checkState() == Qt::Checked) qx[ZlPos(r, c) - 1] = u'1';
  for (const auto& [pos, chk] : Checks)
    if (chk->isChecked()) qx[pos - 1] = u'1';
  return qx;
}

// The box for position 4 has to be set before BuildQx reads the controls, or the forced right
// would be missing from the saved text.
void TFrmCaoZuoYuanQuanXianGuanLi::Save() {
  // Operators keep the right to manage operators when they edit their own rights.
  if (CtrlMemberName == CurrentUser.Name) chkCaoZuoYuanGuanLi->setChecked(true);
  const QString qx = BuildQx();
  TCommandInfo cmd;
  // The command passes on whose rights changed and the complete new text, so a receiver needs no
  // query to learn them.
  cmd.MessageID = Cmd::RightsChanged;
  cmd.Par1 = CtrlMemberName;
  cmd.Par2 = qx;
  cmd.CtrlFormHandle = Handle();
  QString err;
  // The window closes only after the update has succeeded. On failure it stays open with the check
  // marks as they were, so saving can be tried again.
  if (Dm1->dmExcSql({u"Update ygzl set qx = "_s + QuotedStr(qx) + u" where ygxm = "_s + QuotedStr(CtrlMemberName)}, {},
                    QxPos::CaoZuoYuanGuanLi, cmd, err)) {
    ShowInfo(u"权限修改成功！"_s);
    accept();
  } else {
    ShowInfo(u"修改权限出错！"_s + err);
  }
}
