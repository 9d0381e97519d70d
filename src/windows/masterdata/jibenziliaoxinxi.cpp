/*
 * Entry windows for a single master-data record: a shared base window runs the showing, loading,
 * checking and saving, and the trading-partner, employee and goods windows supply their fields,
 * table names and SQL. FormShow prepares the window for its mode, and a timer then loads the
 * record through FillCtrls and ReadRecord, except when adding from blank. Save runs
 * BeforeSaveCheck and then SaveToDb, which builds the write with SetSaveSql before the re-read
 * with SetCmdSql. That order matters, because SetSaveSql puts the new id into IDValue and
 * SetCmdSql looks the row up by it.
 */
#include "windows/masterdata/jibenziliaoxinxi.h"
#include "data/quanxian.h"

#include "core/dataset/datapacket.h"
#include "core/foundation/errorlog.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "core/foundation/tiaojian.h"
#include "data/dm1.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/windowtext.h"
#include "windows/masterdata/fenleixuanze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text as a quoted SQL literal; the SetSaveSql methods join their statements from text, so an
// edit's content should go in through here.
QString Q(const QLineEdit* e) { return QuotedStr(e->text()); }

QString DateSql(const QDateEdit* e) { return TiaoJian::SqlDate(e->date()); }

// Reads the first row only, so the packet must hold one; ReadRecord makes sure of that. A column
// absent from the packet gives an empty string instead of a bad index.
QString Val(const DataPacket& p, const QString& field) {
  const int i = p.FieldIndex(field);
  return i < 0 ? QString() : p.rows[0].value(i).toString();
}

// Ignores case; SaveToDb uses it to recognise the kind of constraint in the database's error text.
bool Contains(const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); }

}  // namespace

// Builds the frame only: grid_ stays empty until the derived constructors add their fields through
// AddEdit and AddRow, which places them between the title and the category line.
TFrmJiBenZiLiaoXinXiBase::TFrmJiBenZiLiaoXinXiBase(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"基本资料信息基础窗口"_s);
  fSizeable = false;
  auto* layout = new QVBoxLayout(this);
  lblTitle = new QLabel(this);
  lblTitle->setObjectName(u"lblTitle"_s);
  QFont f = lblTitle->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  lblTitle->setFont(f);
  layout->addWidget(lblTitle);
  grid_ = new QGridLayout;
  layout->addLayout(grid_);
  auto* lb = new QHBoxLayout;
  EdtLb = new QLineEdit(this);
  EdtLb->setObjectName(u"EdtLb"_s);
  EdtLb->setReadOnly(true);
  // The category key behind the path shown in EdtLb. The two must change together, since the
  // operator sees the path but LbbhSql saves the key.
  EdtLbbh = new QLineEdit(this);
  EdtLbbh->setObjectName(u"EdtLbbh"_s);
  EdtLbbh->hide();
  btnLb = new QPushButton(u">>"_s, this);
  btnLb->setObjectName(u"btnLb"_s);
  lb->addWidget(new QLabel(u"类别"_s, this));
  lb->addWidget(EdtLb, 1);
  lb->addWidget(btnLb);
  layout->addLayout(lb);
  auto* bottom = new QHBoxLayout;
  chkAfterSaveAdd = new QCheckBox(u"保存后不关闭继续添加新记录"_s, this);
  chkAfterSaveAdd->setObjectName(u"chkAfterSaveAdd"_s);
  btnSave = new QPushButton(u"保存"_s, this);
  btnSave->setObjectName(u"btnSave"_s);
  btnCancel = new QPushButton(u"取消"_s, this);
  btnCancel->setObjectName(u"btnCancel"_s);
  bottom->addWidget(chkAfterSaveAdd);
  bottom->addStretch();
  bottom->addWidget(btnSave);
  bottom->addWidget(btnCancel);
  layout->addStretch();
  layout->addLayout(bottom);
  connect(btnSave, &QPushButton::clicked, this, &TFrmJiBenZiLiaoXinXiBase::Save);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnLb, &QPushButton::clicked, this, &TFrmJiBenZiLiaoXinXiBase::ChooseFenLei);
}

// maxLength is the column's length in the database, so a stored text is never cut by a save.
QLineEdit* TFrmJiBenZiLiaoXinXiBase::AddEdit(const QString& name, const QString& caption, int maxLength) {
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  // With 0 no limit is set here; the goods window passes 0 for its two prices.
  if (maxLength > 0) e->setMaxLength(maxLength);
  AddRow(caption, e);
  return e;
}

void TFrmJiBenZiLiaoXinXiBase::AddRow(const QString& caption, QWidget* w) {
  grid_->addWidget(new QLabel(caption, this), gridRow_ / 2, (gridRow_ % 2) * 2);
  grid_->addWidget(w, gridRow_ / 2, (gridRow_ % 2) * 2 + 1);
  ++gridRow_;
}

// Needs the values from ChuShiZhi: the window title that the mode is appended to, sName for the
// ini entry and LbzdSetPro for the columns. The ini file name must be set before the check box is
// read.
void TFrmJiBenZiLiaoXinXiBase::FormShow() {
  fIniFile = ZtInfo.IniFile;
  fConfigPath = ZtInfo.Path;
  TFrmBase::FormShow();
  // Starts from an empty column set, so columns from an earlier showing are not kept; SetCmdSql
  // later builds its select from this set.
  Lbzd = TCols_zv();
  if (LbzdSetPro) LbzdSetPro(Lbzd);
  chkAfterSaveAdd->setChecked(IniReadBool(u"chkAfterSaveAdd"_s, sName, fIniFile, true));
  const QString base = windowTitle();
  switch (DanJuXianShiFangShi) {
    case XsMode::Add:
    case XsMode::AddCopy: setWindowTitle(base + u" @ 添加"_s); break;
    case XsMode::View:
      setWindowTitle(base + u" @ 查看"_s);
      // Hiding the button does not block saving by itself, because Enter in the remarks field also
      // calls Save; Save therefore tests the mode again.
      btnSave->hide();
      chkAfterSaveAdd->hide();
      SetSelfReadOnly();
      break;
    case XsMode::Modify:
      setWindowTitle(base + u" @ 修改"_s);
      chkAfterSaveAdd->hide();
      break;
    default:
      ShowInfo(u"载入参数选项错误！"_s);
      // An unknown mode closes the window. The close is queued to run after this handler returns,
      // and closing_ keeps tmr1Timer from loading anything meanwhile.
      closing_ = true;
      QTimer::singleShot(0, this, &QWidget::close);
      return;
  }
  // The category handed in by the caller. It lasts only for a blank new record; in the other modes
  // ReadRecord replaces it with the record's own category.
  EdtLb->setText(CurentLbPath);
  EdtLbbh->setText(CurentLbbh);
  // As large as the fields need, no larger.
  const QSize hint = sizeHint();
  // The width never goes below 560: a hint of 480 gives 560, a hint of 700 stays 700.
  resize(qMax(hint.width(), 560), hint.height());
  if (NameEdit) NameEdit->setFocus();
  QTimer::singleShot(1, this, &TFrmJiBenZiLiaoXinXiBase::tmr1Timer);
}

// Loads the record once the window is up. A blank new record has nothing to load, while a copy
// loads its source here and gets its own id only in SetSaveSql. If loading fails the window
// closes, so that empty fields can't be saved over an existing record.
void TFrmJiBenZiLiaoXinXiBase::tmr1Timer() {
  if (closing_) return;
  if (DanJuXianShiFangShi == XsMode::View || DanJuXianShiFangShi == XsMode::AddCopy ||
      DanJuXianShiFangShi == XsMode::Modify) {
    if (!FillCtrls()) {
      closing_ = true;
      QTimer::singleShot(0, this, &QWidget::close);
      return;
    }
  }
  // Taken after loading, so the heading carries the mode suffix added in FormShow.
  lblTitle->setText(windowTitle());
}

// Fetches the record IDValue through the database function procName and fills the category fields
// from it. For the id A1 and fun_spxq the query ends in fun_spxq('A1','(所有)'). False means the
// packet must not be used; a failed query gets no message here, the later failures do.
bool TFrmJiBenZiLiaoXinXiBase::ReadRecord(const QString& procName, DataPacket& packet) {
  QStringList results;
  const QString sql = u"select * from "_s + procName + u'(' + QuotedStr(IDValue) + u',' + QuotedStr(u"(所有)"_s) + u')';
  if (!Dm1 || !Dm1->dmGetSj2({sql}, results, kQxWuXu) || results.isEmpty()) return false;
  try {
    packet = DataPacket::FromXml(results[0]);
  } catch (const std::exception& e) {
    ShowInfo(u"数据读取错误!"_s);
    WriteErrorLog(QString::fromUtf8(e.what()), AppInfo.LogFile, 201010080849);
    return false;
  }
  // Exactly one row is required, because the callers read rows[0] without testing. No row means
  // the record is gone, for example deleted after the list was loaded.
  if (packet.RowCount() != 1) {
    ShowInfo(u"此记录在数据库中不存在！"_s);
    return false;
  }
  EdtLb->setText(Val(packet, u"lbpath"_s));
  EdtLbbh->setText(Val(packet, u"lbbh"_s));
  return true;
}

// A record without a category is stored as null, not as an empty string: null passes a foreign key
// check, while an empty key would need a matching category row.
QString TFrmJiBenZiLiaoXinXiBase::LbbhSql() const {
  const QString k = EdtLbbh->text().trimmed();
  return k.isEmpty() ? u"null"_s : QuotedStr(k);
}

// Reads the saved row back in the columns of Lbzd. Call it after SetSaveSql, which sets IDValue
// for a new record.
QStringList TFrmJiBenZiLiaoXinXiBase::SetCmdSql() {
  return {Lbzd.GetSql() + u" from "_s + ZlSt + u" where id = "_s + QuotedStr(IDValue)};
}

// Writes the record and passes along the command that tells of the change, with ZlSt naming the
// table. Each mode except Modify counts as adding, which decides both the message and the right
// asked for: ZlTjQx to add, ZlXgQx to modify.
bool TFrmJiBenZiLiaoXinXiBase::SaveToDb() {
  const QStringList sqls = SetSaveSql();
  // SetSaveSql has already shown its own message when it returns nothing.
  if (sqls.isEmpty()) return false;
  const bool isNew = DanJuXianShiFangShi != XsMode::Modify;
  TCommandInfo cmd;
  cmd.MessageID = isNew ? Cmd::RecordAdded : Cmd::RecordModified;
  cmd.Par1 = ZlSt;
  cmd.CtrlFormHandle = CmdFormHwnd;
  QString err;
  if (Dm1->dmExcSql(sqls, SetCmdSql(), isNew ? ZlTjQx : ZlXgQx, cmd, err)) {
    // Committed: a failed re-read is only a warning.
    if (!err.isEmpty()) ShowInfo(err);
    return true;
  }
  // The cause is found by searching the error text, so these phrases must match the database's
  // wording; anything else falls through to the general message with the full text.
  if (Contains(err, u"FOREIGN KEY"_s)) ShowInfo(u"所属分类不存在！"_s);
  else if (Contains(err, u"PRIMARY or UNIQUE KEY"_s)) ShowInfo(u"数据库中已存在相同记录！"_s);
  else ShowInfo(u"保存到数据库失败！a"_s + err);
  return false;
}

// A failed check or a failed write leaves the window open with the input intact, so the operator
// can correct it and save again.
void TFrmJiBenZiLiaoXinXiBase::Save() {
  if (DanJuXianShiFangShi == XsMode::View) return;
  if (!BeforeSaveCheck()) return;
  if (!SaveToDb()) return;
  ShowInfo(u"保存成功！"_s);
  // The mode is tested too, because the check box is merely hidden when modifying and may still be
  // checked from the ini file.
  if (chkAfterSaveAdd->isChecked() && (DanJuXianShiFangShi == XsMode::Add || DanJuXianShiFangShi == XsMode::AddCopy)) {
    // DelSelfText clears the category along with the other texts, so path and key are put aside
    // and restored; the next record then starts in the same category. After a copy the next record
    // starts blank as well, since nothing reloads the source.
    const QString path = EdtLb->text(), key = EdtLbbh->text();
    DelSelfText();
    EdtLb->setText(path);
    EdtLbbh->setText(key);
    IDValue.clear();
    if (NameEdit) NameEdit->setFocus();
  } else {
    accept();
  }
}

// Opens the category picker on the current key. Path and key are replaced together, and only when
// something was chosen; cancelling keeps both.
void TFrmJiBenZiLiaoXinXiBase::ChooseFenLei() {
  if (DanJuXianShiFangShi == XsMode::View) return;
  TfrmFenLeiXuanZe dlg(this);
  dlg.FlTb = FlTb;
  dlg.SelectedFenLei = EdtLbbh->text();
  dlg.FlTjQx = FlTjQx;
  RunModal(&dlg);
  if (!dlg.HadSelected) return;
  EdtLb->setText(dlg.SelectedPath);
  EdtLbbh->setText(dlg.SelectedFenLei);
}

void TFrmJiBenZiLiaoXinXiBase::SetSelfReadOnly() {
  SetAllReadOnly(this);
  // Disabled separately, since the button changes the category without any typing in a field.
  btnLb->setEnabled(false);
}

void TFrmJiBenZiLiaoXinXiBase::DelSelfText() { ClearAllText(this); }

void TFrmJiBenZiLiaoXinXiBase::FormClose() {
  // Skipped only when the window is closing itself and the mode is 0; otherwise the check box
  // state is kept for the next opening.
  if (!closing_ || DanJuXianShiFangShi != 0)
    IniWriteBool(u"chkAfterSaveAdd"_s, sName, chkAfterSaveAdd->isChecked(), fIniFile);
  TFrmBase::FormClose();
}

// Enter moves to the next field, and in the remarks field it saves. The event stops here, because
// passed on to the dialog it could press a default button.
void TFrmJiBenZiLiaoXinXiBase::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (BzEdit && focusWidget() == BzEdit) {
      Save();
    } else {
      focusNextChild();
    }
    return;
  }
  TFrmBase::keyPressEvent(event);
}

// ---- trading partner ----

TFrmWangLaiDanWeiXinXi::TFrmWangLaiDanWeiXinXi(QWidget* parent) : TFrmJiBenZiLiaoXinXiBase(parent) {
  EdtDwmc = AddEdit(u"EdtDwmc"_s, u"单位名称"_s, 100);
  EdtKhh = AddEdit(u"EdtKhh"_s, u"开户行"_s, 100);
  EdtZh = AddEdit(u"EdtZh"_s, u"账号"_s, 100);
  EdtSh = AddEdit(u"EdtSh"_s, u"税号"_s, 100);
  EdtLxr = AddEdit(u"EdtLxr"_s, u"联系人"_s, 50);
  EdtLxdh = AddEdit(u"EdtLxdh"_s, u"联系电话"_s, 100);
  EdtCz = AddEdit(u"EdtCz"_s, u"传真"_s, 50);
  EdtLxdz = AddEdit(u"EdtLxdz"_s, u"联系地址"_s, 200);
  EdtDzyx = AddEdit(u"EdtDzyx"_s, u"电子邮箱"_s, 100);
  EdtJm = AddEdit(u"EdtJm"_s, u"助记码"_s, 100);
  EdtBz = AddEdit(u"EdtBz"_s, u"备注"_s, 200);
  // The base window uses these two: NameEdit gets the focus on showing and after each added
  // record, and Enter in BzEdit saves.
  NameEdit = EdtDwmc;
  BzEdit = EdtBz;
}

void TFrmWangLaiDanWeiXinXi::ChuShiZhi() {
  setWindowTitle(u"往来单位信息"_s);
  sName = u"WldwXxSname"_s;
  LbzdSetPro = DefColsWangLaiDanWeiLb;
  // These names serve the re-read, the command and the category picker. SetSaveSql writes wldwzl
  // by name, so a change of table has to be made in both places.
  ZlTb = ZlSt = u"wldwzl"_s;
  FlTb = u"wldwfl"_s;
  SetQx(TZlQx::Of(QxPos::WangLaiDanWei));
}

bool TFrmWangLaiDanWeiXinXi::FillCtrls() {
  DataPacket p;
  if (!ReadRecord(u"fun_wldwxq"_s, p)) return false;
  const std::pair<QLineEdit*, const char16_t*> map[] = {
      {EdtDwmc, u"dwmc"}, {EdtKhh, u"khh"},   {EdtZh, u"zh"},     {EdtSh, u"sh"}, {EdtLxr, u"lxr"}, {EdtLxdh, u"lxdh"},
      {EdtCz, u"cz"},     {EdtLxdz, u"lxdz"}, {EdtDzyx, u"dzyx"}, {EdtBz, u"bz"}, {EdtJm, u"jm"}};
  // Fields are matched by column name, so the order of the pairs is free; a column missing from
  // the result leaves its field empty.
  for (const auto& [e, f] : map) e->setText(Val(p, QString::fromUtf16(f)));
  return true;
}

bool TFrmWangLaiDanWeiXinXi::BeforeSaveCheck() {
  // Trimming comes first so that a name made only of spaces counts as empty, and so that
  // SetSaveSql reads the trimmed texts.
  TrimAllText(this);
  if (EdtDwmc->text().isEmpty()) {
    ShowInfo(u"单位名称不能为空！"_s);
    EdtDwmc->setFocus();
    return false;
  }
  return true;
}

QStringList TFrmWangLaiDanWeiXinXi::SetSaveSql() {
  if (DanJuXianShiFangShi == XsMode::Add || DanJuXianShiFangShi == XsMode::AddCopy) {
    // Replaces IDValue, so saving a copy inserts a new row and leaves the source untouched. A
    // retry after a failed write draws another id.
    IDValue = NewLsh();
    // Values follow the column list by position, with lbbh before jm at the end; a new column must
    // go into the same place in both.
    return {u"insert into wldwzl(id, dwmc, khh, zh, sh, lxr,lxdh, cz, lxdz, dzyx, bz, lbbh, jm) values ("_s +
            QuotedStr(IDValue) + u',' + Q(EdtDwmc) + u',' + Q(EdtKhh) + u',' + Q(EdtZh) + u',' + Q(EdtSh) + u',' +
            Q(EdtLxr) + u',' + Q(EdtLxdh) + u',' + Q(EdtCz) + u',' + Q(EdtLxdz) + u',' + Q(EdtDzyx) + u',' + Q(EdtBz) +
            u',' + LbbhSql() + u',' + Q(EdtJm) + u')'};
  }
  if (DanJuXianShiFangShi == XsMode::Modify) {
    return {u"update wldwzl set   dwmc = "_s + Q(EdtDwmc) + u", khh = "_s + Q(EdtKhh) + u", zh = "_s + Q(EdtZh) +
            u", sh = "_s + Q(EdtSh) + u", lxr = "_s + Q(EdtLxr) + u", lxdh = "_s + Q(EdtLxdh) + u", cz = "_s +
            Q(EdtCz) + u", lxdz = "_s + Q(EdtLxdz) + u", dzyx = "_s + Q(EdtDzyx) + u", bz = "_s + Q(EdtBz) +
            u", lbbh = "_s + LbbhSql() + u", jm = "_s + Q(EdtJm) + u" where id = "_s + QuotedStr(IDValue)};
  }
  // Reached in modes that don't save; the empty list makes SaveToDb stop before the database is
  // touched.
  ShowInfo(u"传入参数错误，无法获得sql！"_s);
  return {};
}

// ---- employee ----

TFrmYuanGonZiLiaoXinXi::TFrmYuanGonZiLiaoXinXi(QWidget* parent) : TFrmJiBenZiLiaoXinXiBase(parent) {
  EdtYgxm = AddEdit(u"EdtYgxm"_s, u"员工姓名"_s, 50);
  CbbXb = new QComboBox(this);
  CbbXb->setObjectName(u"CbbXb"_s);
  CbbXb->addItems({u"男"_s, u"女"_s});
  AddRow(u"性别"_s, CbbXb);
  // A date box has no empty state, so a new employee gets today's date in both date fields unless
  // the operator changes it.
  DtpCsrq = new QDateEdit(QDate::currentDate(), this);
  DtpCsrq->setObjectName(u"DtpCsrq"_s);
  DtpCsrq->setCalendarPopup(true);
  AddRow(u"出生日期"_s, DtpCsrq);
  DtpRqrq = new QDateEdit(QDate::currentDate(), this);
  DtpRqrq->setObjectName(u"DtpRqrq"_s);
  DtpRqrq->setCalendarPopup(true);
  AddRow(u"入企日期"_s, DtpRqrq);
  EdtSfzh = AddEdit(u"EdtSfzh"_s, u"身份证号"_s, 30);
  EdtSjhm = AddEdit(u"EdtSjhm"_s, u"手机号码"_s, 50);
  EdtDzyj = AddEdit(u"EdtDzyj"_s, u"电子邮件"_s, 100);
  EdtJm = AddEdit(u"EdtJm"_s, u"助记码"_s, 100);
  EdtBz = AddEdit(u"EdtBz"_s, u"备注"_s, 200);
  NameEdit = EdtYgxm;
  BzEdit = EdtBz;
}

void TFrmYuanGonZiLiaoXinXi::ChuShiZhi() {
  setWindowTitle(u"员工资料"_s);
  sName = u"YgzlXxSname"_s;
  LbzdSetPro = DefColsYuanGonLb;
  ZlTb = ZlSt = u"ygzl"_s;
  FlTb = u"ygfl"_s;
  SetQx(TZlQx::Of(QxPos::YuanGong));
}

bool TFrmYuanGonZiLiaoXinXi::FillCtrls() {
  DataPacket p;
  if (!ReadRecord(u"fun_ygxxxq"_s, p)) return false;
  EdtYgxm->setText(Val(p, u"ygxm"_s));
  // findText gives -1 for a text that is not in the box; the first entry is then selected.
  const int xb = CbbXb->findText(Val(p, u"xb"_s));
  CbbXb->setCurrentIndex(xb < 0 ? 0 : xb);
  const QVariant cs = p.rows[0].value(p.FieldIndex(u"csrq"_s));
  const QVariant rq = p.rows[0].value(p.FieldIndex(u"rqrq"_s));
  // Without a valid value the box keeps the date set in the constructor.
  if (cs.isValid()) DtpCsrq->setDate(cs.toDate());
  if (rq.isValid()) DtpRqrq->setDate(rq.toDate());
  EdtSfzh->setText(Val(p, u"sfzh"_s));
  EdtSjhm->setText(Val(p, u"sjhm"_s));
  EdtDzyj->setText(Val(p, u"dzyj"_s));
  EdtBz->setText(Val(p, u"bz"_s));
  EdtJm->setText(Val(p, u"jm"_s));
  return true;
}

bool TFrmYuanGonZiLiaoXinXi::BeforeSaveCheck() {
  TrimAllText(this);
  if (EdtYgxm->text().isEmpty()) {
    ShowInfo(u"员工姓名不能为空！"_s);
    EdtYgxm->setFocus();
    return false;
  }
  return true;
}

QStringList TFrmYuanGonZiLiaoXinXi::SetSaveSql() {
  // Taken from the list's own captions, so the stored text must stay equal to them for FillCtrls
  // to find it again.
  const QString xb = QuotedStr(CbbXb->currentText());
  if (DanJuXianShiFangShi == XsMode::Add || DanJuXianShiFangShi == XsMode::AddCopy) {
    IDValue = NewLsh();
    return {u"insert into ygzl(Id, ygxm, xb, csrq, rqrq, sfzh, sjhm, dzyj, bz, lbbh, jm) values ("_s +
            QuotedStr(IDValue) + u',' + Q(EdtYgxm) + u',' + xb + u',' + DateSql(DtpCsrq) + u',' + DateSql(DtpRqrq) +
            u',' + Q(EdtSfzh) + u',' + Q(EdtSjhm) + u',' + Q(EdtDzyj) + u',' + Q(EdtBz) + u',' + LbbhSql() + u',' +
            Q(EdtJm) + u')'};
  }
  if (DanJuXianShiFangShi == XsMode::Modify) {
    return {u"update ygzl set   ygxm = "_s + Q(EdtYgxm) + u", xb = "_s + xb + u", csrq = "_s + DateSql(DtpCsrq) +
            u", rqrq = "_s + DateSql(DtpRqrq) + u", sfzh = "_s + Q(EdtSfzh) + u", sjhm = "_s + Q(EdtSjhm) +
            u", dzyj = "_s + Q(EdtDzyj) + u", bz = "_s + Q(EdtBz) + u", lbbh = "_s + LbbhSql() + u", jm = "_s +
            Q(EdtJm) + u" where id = "_s + QuotedStr(IDValue)};
  }
  ShowInfo(u"传入参数错误，无法获得sql！"_s);
  return {};
}

// Names the table directly; with ZlSt set by ChuShiZhi this gives the same query as the base
// method.
QStringList TFrmYuanGonZiLiaoXinXi::SetCmdSql() {
  return {Lbzd.GetSql() + u" from ygzl where id = "_s + QuotedStr(IDValue)};
}

// The base method does the write; the login name is touched only after it succeeded, so a refused
// change can't alter it.
bool TFrmYuanGonZiLiaoXinXi::SaveToDb() {
  if (!TFrmJiBenZiLiaoXinXiBase::SaveToDb()) return false;
  // The logged-in operator's own record: the new name is the login name from now on.
  if (DanJuXianShiFangShi == XsMode::Modify && !CurrentUser.ID.isEmpty() && IDValue == CurrentUser.ID)
    CurrentUser.Name = EdtYgxm->text();
  return true;
}

// ---- goods ----

TFrmSangPinZiLiaoXinXi::TFrmSangPinZiLiaoXinXi(QWidget* parent) : TFrmJiBenZiLiaoXinXiBase(parent) {
  EdtSpmc = AddEdit(u"EdtSpmc"_s, u"商品名称"_s, 100);
  EdtXhgg = AddEdit(u"EdtXhgg"_s, u"型号规格"_s, 100);
  EdtDw = AddEdit(u"EdtDw"_s, u"单位"_s, 20);
  EdtJj = AddEdit(u"EdtJj"_s, u"进价"_s, 0);
  EdtSj = AddEdit(u"EdtSj"_s, u"售价"_s, 0);
  EdtJm = AddEdit(u"EdtJm"_s, u"助记码"_s, 100);
  EdtBz = AddEdit(u"EdtBz"_s, u"备注"_s, 200);
  NameEdit = EdtSpmc;
  BzEdit = EdtBz;
  // Runs when the operator presses Enter or leaves the field, so the price is shown as it will be
  // saved.
  connect(EdtJj, &QLineEdit::editingFinished, this, [this] { FormatPrice(EdtJj); });
  connect(EdtSj, &QLineEdit::editingFinished, this, [this] { FormatPrice(EdtSj); });
}

void TFrmSangPinZiLiaoXinXi::ChuShiZhi() {
  setWindowTitle(u"商品资料信息"_s);
  sName = u"SpZlXxSname"_s;
  LbzdSetPro = DefColsSangPinLb;
  ZlTb = ZlSt = u"spzl"_s;
  FlTb = u"spfl"_s;
  SetQx(TZlQx::Of(QxPos::SangPin));
}

// Rewrites the price with the number of decimals from Xtsz.DanJiaXiaoSu; text that can't be parsed
// becomes the default Decimal instead of raising a message.
void TFrmSangPinZiLiaoXinXi::FormatPrice(QLineEdit* edit) {
  edit->setText(FormatDecimal(Xtsz.DanJiaXiaoSu, Decimal::ParseOr(edit->text(), Decimal())));
}

bool TFrmSangPinZiLiaoXinXi::FillCtrls() {
  DataPacket p;
  if (!ReadRecord(u"fun_spxq"_s, p)) return false;
  EdtSpmc->setText(Val(p, u"spmc"_s));
  EdtXhgg->setText(Val(p, u"xhgg"_s));
  EdtDw->setText(Val(p, u"dw"_s));
  for (auto [e, f] : {std::pair{EdtJj, u"jj"}, std::pair{EdtSj, u"sj"}}) {
    const QVariant v = p.rows[0].value(p.FieldIndex(QString::fromUtf16(f)));
    // A price without a valid value is shown as the default Decimal, in the same format as a typed
    // one.
    e->setText(FormatDecimal(Xtsz.DanJiaXiaoSu, v.isValid() ? v.value<Decimal>() : Decimal()));
  }
  EdtBz->setText(Val(p, u"bz"_s));
  EdtJm->setText(Val(p, u"jm"_s));
  return true;
}

// Only the name is required. Prices need no check here, since SetSaveSql replaces unreadable text
// with the default Decimal.
bool TFrmSangPinZiLiaoXinXi::BeforeSaveCheck() {
  TrimAllText(this);
  if (EdtSpmc->text().isEmpty()) {
    ShowInfo(u"商品名称不能为空！"_s);
    EdtSpmc->setFocus();
    return false;
  }
  return true;
}

QStringList TFrmSangPinZiLiaoXinXi::SetSaveSql() {
  // Prices go in only as re-formatted numbers.
  const QString jj = FormatDecimal(Xtsz.DanJiaXiaoSu, Decimal::ParseOr(EdtJj->text(), Decimal()));
  // Parsed again from the text, so the result does not depend on FormatPrice having run before the
  // save.
  const QString sj = FormatDecimal(Xtsz.DanJiaXiaoSu, Decimal::ParseOr(EdtSj->text(), Decimal()));
  if (DanJuXianShiFangShi == XsMode::Add || DanJuXianShiFangShi == XsMode::AddCopy) {
    IDValue = NewLsh();
    // Both prices stand in the statement without quotes, so they must stay formatted numbers and
    // never be the raw text of the fields.
    return {u"insert into spzl(Id, spmc, xhgg, dw, jj, sj, bz, lbbh, jm) values ("_s + QuotedStr(IDValue) + u',' +
            Q(EdtSpmc) + u',' + Q(EdtXhgg) + u',' + Q(EdtDw) + u',' + jj + u',' + sj + u',' + Q(EdtBz) + u',' +
            LbbhSql() + u',' + Q(EdtJm) + u')'};
  }
  if (DanJuXianShiFangShi == XsMode::Modify) {
    return {u"update spzl set   spmc = "_s + Q(EdtSpmc) + u", xhgg = "_s + Q(EdtXhgg) + u", dw = "_s + Q(EdtDw) +
            u", jj = "_s + jj + u", sj = "_s + sj + u", bz = "_s + Q(EdtBz) + u", lbbh = "_s + LbbhSql() +
            u", jm = "_s + Q(EdtJm) + u" where id = "_s + QuotedStr(IDValue)};
  }
  ShowInfo(u"传入参数错误，无法获得sql！"_s);
  return {};
}
