/*
 * Lets the user reorder the columns of a set, change their alignment and switch their display or
 * fill state. ShowType picks which of the two states is edited, and Lbzd points to the set. Both
 * must be in place before the dialog is first shown, because the grid is filled only then. Edits
 * live as texts in the grid until SaveSettings turns them back into values and rebuilds the column
 * list.
 */
#include "widgets/foundation/colinfoset.h"

#include "core/foundation/operatorui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// AlignFromText reads these texts back when the settings are saved, so the wording must stay the
// same in both functions.
QString AlignText(TAlignment alignment) {
  switch (alignment) {
    case taLeftJustify: return u"左对齐"_s;
    case taRightJustify: return u"右对齐"_s;
    case taCenter: break;
  }
  return u"中间对齐"_s;
}

// ToggleState and SaveSettings compare the grid cells with these words. A new wording here has to
// be carried over to them, or states would be misread on saving.
QString ShowStateText(TLieXianShiFangShi state) {
  switch (state) {
    case lxsXianShi: return u"显示"_s;
    case lxsYinCang: return u"隐藏"_s;
    case lxsBiXian: return u"必显"_s;
    case lxsBiYin: break;
  }
  return u"必隐"_s;
}

// Bound to the same comparisons as the display texts, in the branches for the fill state.
QString FillStateText(TLieTianXieFangShi state) {
  switch (state) {
    case ltxTianXie: return u"填写"_s;
    case ltxBuTian: return u"不填"_s;
    case ltxBiTian: return u"必填"_s;
    case ltxBiBuTian: break;
  }
  return u"必不填"_s;
}

namespace {
// Role under which a row's caption cell keeps the DbZdm of its column. It ties the row to its
// column however often rows are moved.
constexpr int kFieldRole = Qt::UserRole + 1;

// Text other than the two known ones counts as centred.
TAlignment AlignFromText(const QString& t) {
  if (t == u"左对齐"_s) return taLeftJustify;
  if (t == u"右对齐"_s) return taRightJustify;
  return taCenter;
}
}  // namespace

TFrmColInfoSet::TFrmColInfoSet(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmColInfoSet"_s);
  setWindowTitle(u"列设置"_s);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(457, 459);

  auto* root = new QVBoxLayout(this);
  auto* header = new QLabel(u"列显示设置"_s, this);
  header->setObjectName(u"lblHeader"_s);
  root->addWidget(header);

  auto* body = new QHBoxLayout;
  StrGrd1 = new QTableWidget(0, 4, this);
  StrGrd1->setObjectName(u"StrGrd1"_s);
  StrGrd1->verticalHeader()->hide();
  StrGrd1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StrGrd1->setSelectionMode(QAbstractItemView::SingleSelection);
  StrGrd1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StrGrd1->setColumnWidth(0, 25);
  StrGrd1->setColumnWidth(1, 105);
  StrGrd1->setColumnWidth(2, 70);
  StrGrd1->setColumnWidth(3, 70);
  body->addWidget(StrGrd1, 1);

  auto* buttons = new QVBoxLayout;
  // Returns the button so that the state button can be kept, as its label depends on ShowType,
  // which is read only when the rows are filled.
  auto button = [&](const char* name, const QString& text, void (TFrmColInfoSet::*slot)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  button("btnUp", u"向上移动"_s, &TFrmColInfoSet::MoveUp);
  button("btnDown", u"向下移动"_s, &TFrmColInfoSet::MoveDown);
  button("btnAlign", u"切换对齐方式"_s, &TFrmColInfoSet::ToggleAlign);
  btnState_ = button("btnState", u"切换是否显示"_s, &TFrmColInfoSet::ToggleState);
  buttons->addStretch();
  lblLocked_ = new QLabel(u"左侧锁定列"_s, this);
  lblLocked_->setObjectName(u"lblLocked"_s);
  buttons->addWidget(lblLocked_);
  se1 = new QSpinBox(this);
  se1->setObjectName(u"se1"_s);
  se1->setRange(0, 4);
  buttons->addWidget(se1);
  buttons->addStretch();
  button("btnSave", u"保存当前设置"_s, &TFrmColInfoSet::SaveSettings);
  auto* cancel = new QPushButton(u"取消不作保存"_s, this);
  cancel->setObjectName(u"btnCancel"_s);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  body->addLayout(buttons);
  root->addLayout(body);
}

void TFrmColInfoSet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A second show, after hiding for instance, keeps the edits in the grid and does not reload
  // them.
  if (!filled_) {
    filled_ = true;
    FillRows();
  }
}

void TFrmColInfoSet::FillRows() {
  const bool xs = ShowType == Xs;
  StrGrd1->setHorizontalHeaderLabels({u"序号"_s, u"列名"_s, u"对齐方式"_s, xs ? u"是否显示"_s : u"是否填写"_s});
  btnState_->setText(xs ? u"切换是否显示"_s : u"切换是否填写"_s);
  lblLocked_->setVisible(xs);
  se1->setVisible(xs);
  StrGrd1->setRowCount(0);
  if (!Lbzd) return;
  // Sorts the set itself, not a copy, so the new order remains even if the dialog is cancelled.
  Lbzd->SetSortByXh();
  int row = 0;
  for (const auto& c : Lbzd->ColInfos) {
    // Columns fixed as hidden or as not to be filled are left out of the grid. SaveSettings puts
    // them back into the set.
    if (xs ? c.XSFS == lxsBiYin : c.TXfs == ltxBiBuTian) continue;
    StrGrd1->setRowCount(row + 1);
    SetRow(row, row + 1, c);
    ++row;
  }
  // The box holds 0 to 4, so a stored 6 would show as 4 and be saved as 4.
  se1->setValue(Lbzd->FSuoDinLieSu);
  if (row > 0) StrGrd1->setCurrentCell(0, 1);
}

void TFrmColInfoSet::SetRow(int row, int serial, const TColInfo_zv& c) {
  auto* caption = new QTableWidgetItem(c.CxXsm);
  caption->setData(kFieldRole, c.DbZdm);
  StrGrd1->setItem(row, 0, new QTableWidgetItem(QString::number(serial)));
  StrGrd1->setItem(row, 1, caption);
  StrGrd1->setItem(row, 2, new QTableWidgetItem(AlignText(c.Dqfs)));
  StrGrd1->setItem(row, 3, new QTableWidgetItem(ShowType == Xs ? ShowStateText(c.XSFS) : FillStateText(c.TXfs)));
}

int TFrmColInfoSet::SelectedRow() const {
  const int r = StrGrd1->currentRow();
  return r >= 0 && r < StrGrd1->rowCount() ? r : -1;
}

// Expects a grid row or -1. The pointer leads into ColInfos and is void once SaveSettings replaces
// that vector.
const TColInfo_zv* TFrmColInfoSet::RowColumn(int row) const {
  if (!Lbzd || row < 0) return nullptr;
  const int k = Lbzd->IndexOfDbZdm(StrGrd1->item(row, 1)->data(kFieldRole).toString());
  return k < 0 ? nullptr : &Lbzd->ColInfos[k];
}

// The row to be moved must be passed as a, since the selection goes to b and so follows it.
// takeItem hands the cell over without deleting it, which lets setItem place it in the other row.
// Column 0 stays put because its serial belongs to the position.
void TFrmColInfoSet::SwapRows(int a, int b) {
  for (int c = 1; c < StrGrd1->columnCount(); ++c) {
    QTableWidgetItem* ia = StrGrd1->takeItem(a, c);
    QTableWidgetItem* ib = StrGrd1->takeItem(b, c);
    StrGrd1->setItem(a, c, ib);
    StrGrd1->setItem(b, c, ia);
  }
  StrGrd1->item(a, 0)->setText(QString::number(a + 1));
  StrGrd1->item(b, 0)->setText(QString::number(b + 1));
  StrGrd1->setCurrentCell(b, 1);
}

void TFrmColInfoSet::MoveUp() {
  const int r = SelectedRow();
  // Excludes the top row as well as -1, the result when nothing is selected.
  if (r > 0) SwapRows(r, r - 1);
}

void TFrmColInfoSet::MoveDown() {
  const int r = SelectedRow();
  if (r >= 0 && r < StrGrd1->rowCount() - 1) SwapRows(r, r + 1);
}

void TFrmColInfoSet::ToggleAlign() {
  const int r = SelectedRow();
  if (r < 0) {
    ShowInfo(u"没有选择的列！"_s);
    return;
  }
  QTableWidgetItem* it = StrGrd1->item(r, 2);
  const TAlignment a = AlignFromText(it->text());
  // Cycles from left to right to centre and back to left.
  it->setText(AlignText(a == taLeftJustify ? taRightJustify : a == taRightJustify ? taCenter : taLeftJustify));
}

void TFrmColInfoSet::ToggleState() {
  const int r = SelectedRow();
  if (r < 0) {
    ShowInfo(u"没有选择的列！"_s);
    return;
  }
  QTableWidgetItem* it = StrGrd1->item(r, 3);
  const QString t = it->text();
  // Only the two free states switch. A column that must be shown or must be filled gets the
  // message and stays as it is.
  if (ShowType == Xs) {
    if (t == u"显示"_s) it->setText(u"隐藏"_s);
    else if (t == u"隐藏"_s) it->setText(u"显示"_s);
    else ShowInfo(u"该列为“必显”或者“必隐”列不能更改显示方式！"_s);
  } else {
    if (t == u"填写"_s) it->setText(u"不填"_s);
    else if (t == u"不填"_s) it->setText(u"填写"_s);
    else ShowInfo(u"该列为“必填”或者“必不填”列不能更改显示方式！"_s);
  }
}

void TFrmColInfoSet::SaveSettings() {
  if (!Lbzd) return;
  TColinfos_zv out;
  std::vector<bool> used(Lbzd->ColInfos.size(), false);
  for (int r = 0; r < StrGrd1->rowCount(); ++r) {
    const int k = Lbzd->IndexOfDbZdm(StrGrd1->item(r, 1)->data(kFieldRole).toString());
    // Skips a row whose column is gone or already taken, so no column enters the new list twice.
    if (k < 0 || used[k]) continue;
    used[k] = true;
    TColInfo_zv c = Lbzd->ColInfos[k];
    c.Dqfs = AlignFromText(StrGrd1->item(r, 2)->text());
    const QString state = StrGrd1->item(r, 3)->text();
    if (ShowType == Xs) {
      // The fixed states are kept. Without this test a must-show column, whose text is not 显示,
      // would be saved as hidden.
      if (c.XSFS == lxsXianShi || c.XSFS == lxsYinCang) c.XSFS = state == u"显示"_s ? lxsXianShi : lxsYinCang;
    } else {
      if (c.TXfs == ltxTianXie || c.TXfs == ltxBuTian) c.TXfs = state == u"填写"_s ? ltxTianXie : ltxBuTian;
    }
    out.push_back(c);
  }
  // Columns that were not listed go to the end in their old order. With five columns of which one
  // is left out, the listed ones get Xh 0 to 3 and that one gets 4.
  for (size_t k = 0; k < used.size(); ++k)
    if (!used[k]) out.push_back(Lbzd->ColInfos[k]);
  // Positions follow the new order, so a later sort by Xh keeps it.
  for (size_t i = 0; i < out.size(); ++i) out[i].Xh = int(i);
  Lbzd->ColInfos = std::move(out);
  // The spin box is hidden in the fill mode, so the lock count is saved only in the display mode.
  if (ShowType == Xs) Lbzd->FSuoDinLieSu = se1->value();
  // Set before accept closes the dialog, so the caller can already read it when the dialog
  // returns.
  HasSave = true;
  accept();
}
