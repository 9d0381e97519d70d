/*
 * Lets the user choose between sorting by one clicked column and sorting by an ordered list of
 * columns, and stores the choice in the set Lbzd points to. Lbzd has to be set before the form is
 * shown, because FormShow fills the widgets from it. The column buttons then edit only the table,
 * where each row keeps its field name in the item of column 0 and its direction in the combo box
 * of column 1. Save reads the rows back and writes to Lbzd last, so cancelling has nothing to
 * undo.
 */
#include "widgets/foundation/paixuseizhi.h"

#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kFieldRole = Qt::UserRole + 1;

QLabel* Note(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  return l;
}
}  // namespace

TFrmPaiXuSeZhi::TFrmPaiXuSeZhi(QWidget* parent) : TFrmBase(parent) {
  setObjectName(u"FrmPaiXuSeZhi"_s);
  setWindowTitle(u"排序设置"_s);
  fSizeable = false;
  resize(460, 275);

  auto* root = new QVBoxLayout(this);
  RBtn1 = new QRadioButton(u"单列排序"_s, this);
  RBtn1->setObjectName(u"RBtn1"_s);
  root->addWidget(RBtn1);
  root->addWidget(Note(u"选择此排序方式时，只需要在列标题上点击，就会根据所点击的列进行排序。"_s, this));
  RBtn2 = new QRadioButton(u"多列排序"_s, this);
  RBtn2->setObjectName(u"RBtn2"_s);
  root->addWidget(RBtn2);
  root->addWidget(Note(u"此排序方式会根据排序列的先后顺序各自排序，点击标题栏仅对参与排序的列有效。"_s, this));
  // User clicks emit clicked but setChecked does not, so FormShow has to call ApplyMode itself
  // after checking a button.
  connect(RBtn1, &QRadioButton::clicked, this, &TFrmPaiXuSeZhi::ApplyMode);
  connect(RBtn2, &QRadioButton::clicked, this, &TFrmPaiXuSeZhi::ApplyMode);

  pnl5 = new QWidget(this);
  pnl5->setObjectName(u"pnl5"_s);
  auto* p = new QHBoxLayout(pnl5);
  lst1 = new QListWidget(pnl5);
  lst1->setObjectName(u"lst1"_s);
  p->addWidget(lst1, 1);
  auto* mid = new QVBoxLayout;
  auto button = [&](QWidget* parent, QBoxLayout* lay, const char* name, const QString& text,
                    void (TFrmPaiXuSeZhi::*slot)()) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, slot);
    lay->addWidget(b);
    return b;
  };
  mid->addStretch();
  button(pnl5, mid, "btnAdd", u">>"_s, &TFrmPaiXuSeZhi::AddColumn);
  button(pnl5, mid, "btnRemove", u"<<"_s, &TFrmPaiXuSeZhi::RemoveColumn);
  button(pnl5, mid, "btnUp", u"上移"_s, &TFrmPaiXuSeZhi::MoveUp);
  button(pnl5, mid, "btnDown", u"下移"_s, &TFrmPaiXuSeZhi::MoveDown);
  mid->addStretch();
  p->addLayout(mid);
  ValLstEdt1 = new QTableWidget(0, 2, pnl5);
  ValLstEdt1->setObjectName(u"ValLstEdt1"_s);
  ValLstEdt1->setHorizontalHeaderLabels({u"列名"_s, u"排序方式"_s});
  ValLstEdt1->verticalHeader()->hide();
  ValLstEdt1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ValLstEdt1->setSelectionMode(QAbstractItemView::SingleSelection);
  ValLstEdt1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Both columns in view: the direction as wide as its title, the caption takes the rest.
  ValLstEdt1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  ValLstEdt1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  ValLstEdt1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  p->addWidget(ValLstEdt1, 1);
  root->addWidget(pnl5, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  button(this, bottom, "btnSave", u"保存"_s, &TFrmPaiXuSeZhi::Save);
  auto* cancel = new QPushButton(u"取消"_s, this);
  cancel->setObjectName(u"btnCancel"_s);
  connect(cancel, &QPushButton::clicked, this, [this] {
    HadSave = false;
    reject();
  });
  bottom->addWidget(cancel);
  root->addLayout(bottom);
}

void TFrmPaiXuSeZhi::FormShow() {
  fIniFile = ZtInfo.IniFile;
  TFrmBase::FormShow();
  lst1->clear();
  ValLstEdt1->setRowCount(0);
  if (!Lbzd) return;
  if (Lbzd->SortType == SingleFieldSort) {
    RBtn1->setChecked(true);
  } else if (Lbzd->SortType == MuiltFieldSort) {
    RBtn2->setChecked(true);
  } else {
    ShowInfo(u"传入类型错误！"_s);
    // The rejection is queued, so it runs from the event loop once FormShow has returned and not
    // in the middle of it.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  for (const auto& c : Lbzd->ColInfos) {
    // Such a column is not offered for adding, but if it already is a sort field the loop below
    // still gives it a row.
    if (c.XSFS == lxsBiYin) continue;
    auto* it = new QListWidgetItem(c.CxXsm, lst1);
    it->setData(kFieldRole, c.DbZdm);
  }
  // A field that ColInfos does not know is shown under its field name. A field without an entry in
  // SortValues counts as descending: with three fields and two values, the third row starts on
  // "降".
  for (int i = 0; i < Lbzd->SortFields.size(); ++i) {
    const QString& f = Lbzd->SortFields[i];
    const int k = Lbzd->IndexOfDbZdm(f);
    AppendSortRow(f, k >= 0 ? Lbzd->ColInfos[k].CxXsm : f,
                  i < Lbzd->SortValues.size() && IsAscValue(Lbzd->SortValues[i]));
  }
  if (lst1->count() > 0) lst1->setCurrentRow(0);
  if (ValLstEdt1->rowCount() > 0) ValLstEdt1->setCurrentCell(0, 0);
  ApplyMode();
}

// The height follows the mode and the form is centred vertically on the main window, with x left
// alone. For a main window at top 100 and 900 high, a form 540 high moves to 100 + (900 - 540) / 2
// = 280.
void TFrmPaiXuSeZhi::ApplyMode() {
  const bool multi = RBtn2->isChecked();
  pnl5->setEnabled(multi);
  resize(width(), multi ? 540 : 275);
  if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
    move(x(), main->geometry().top() + (main->height() - height()) / 2);
  }
}

// The row has to exist before its item and combo box are set; the table then owns both. Index 0 is
// "升", the text Save looks for.
void TFrmPaiXuSeZhi::AppendSortRow(const QString& field, const QString& caption, bool asc) {
  const int r = ValLstEdt1->rowCount();
  ValLstEdt1->setRowCount(r + 1);
  auto* it = new QTableWidgetItem(caption);
  it->setData(kFieldRole, field);
  ValLstEdt1->setItem(r, 0, it);
  auto* combo = new QComboBox(ValLstEdt1);
  combo->addItems({u"升"_s, u"降"_s});
  combo->setCurrentIndex(asc ? 0 : 1);
  ValLstEdt1->setCellWidget(r, 1, combo);
}

QString TFrmPaiXuSeZhi::RowField(int row) const { return ValLstEdt1->item(row, 0)->data(kFieldRole).toString(); }

void TFrmPaiXuSeZhi::AddColumn() {
  QListWidgetItem* it = lst1->currentItem();
  if (!it) return;
  const QString field = it->data(kFieldRole).toString();
  // Fields are compared without regard to case, and not by caption, so two columns with the same
  // caption can both be added.
  for (int r = 0; r < ValLstEdt1->rowCount(); ++r) {
    if (RowField(r).compare(field, Qt::CaseInsensitive) == 0) {
      ShowInfo(u"此列已在排序列中，不可重复添加！"_s);
      return;
    }
  }
  AppendSortRow(field, it->text(), false);
  ValLstEdt1->setCurrentCell(ValLstEdt1->rowCount() - 1, 0);
}

void TFrmPaiXuSeZhi::RemoveColumn() {
  const int r = ValLstEdt1->currentRow();
  if (r < 0 || r >= ValLstEdt1->rowCount()) return;
  ValLstEdt1->removeRow(r);
}

// The combo boxes stay in their cells and exchange only their indexes, while the items themselves
// change places. takeItem must come first, because setItem refuses an item that a table still
// owns. Row b becomes current, so the selection follows the moved column and a repeated click
// moves it on. Both rows must exist, which MoveUp and MoveDown check.
void TFrmPaiXuSeZhi::SwapRows(int a, int b) {
  auto* ca = qobject_cast<QComboBox*>(ValLstEdt1->cellWidget(a, 1));
  auto* cb = qobject_cast<QComboBox*>(ValLstEdt1->cellWidget(b, 1));
  const int ia = ca->currentIndex();
  ca->setCurrentIndex(cb->currentIndex());
  cb->setCurrentIndex(ia);
  QTableWidgetItem* ta = ValLstEdt1->takeItem(a, 0);
  QTableWidgetItem* tb = ValLstEdt1->takeItem(b, 0);
  ValLstEdt1->setItem(a, 0, tb);
  ValLstEdt1->setItem(b, 0, ta);
  ValLstEdt1->setCurrentCell(b, 0);
}

void TFrmPaiXuSeZhi::MoveUp() {
  const int r = ValLstEdt1->currentRow();
  if (r > 0 && r < ValLstEdt1->rowCount()) SwapRows(r, r - 1);
}

void TFrmPaiXuSeZhi::MoveDown() {
  const int r = ValLstEdt1->currentRow();
  if (r >= 0 && r < ValLstEdt1->rowCount() - 1) SwapRows(r, r + 1);
}

// The rows are checked and stored in single-column mode too; only multi-column mode insists on at
// least one.
void TFrmPaiXuSeZhi::Save() {
  if (!Lbzd) return;
  // Everything is checked before the caller's set changes.
  TStrArr_zv fields, values;
  for (int r = 0; r < ValLstEdt1->rowCount(); ++r) {
    const int k = Lbzd->IndexOfDbZdm(RowField(r));
    if (k < 0) {
      ShowInfo(u"第"_s + QString::number(r + 1) + u"行的列不存在！"_s);
      return;
    }
    auto* combo = qobject_cast<QComboBox*>(ValLstEdt1->cellWidget(r, 1));
    // The spelling from ColInfos is stored, which may differ in case from the one the row was
    // filled with.
    fields << Lbzd->ColInfos[k].DbZdm;
    values << (combo && combo->currentText() == u"升"_s ? u"asc"_s : u"desc"_s);
  }
  TSortType type;
  if (RBtn1->isChecked()) {
    type = SingleFieldSort;
  } else if (RBtn2->isChecked()) {
    if (fields.isEmpty()) {
      ShowInfo(u"多列排序时，至少有一个列参与排序！"_s);
      return;
    }
    type = MuiltFieldSort;
  } else {
    ShowInfo(u"请指定排序方式！"_s);
    return;
  }
  Lbzd->SortFields = fields;
  Lbzd->SortValues = values;
  Lbzd->SortType = type;
  HadSave = true;
  accept();
}
