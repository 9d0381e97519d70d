/*
 * Lets the user edit opening values of one record and turns them into an UPDATE statement. The
 * base dialog builds the frame and runs the sequence: showing reads the id and fills the edits,
 * confirming checks them, builds the statement in ExeSql and sets HadSave. Each leaf puts its own
 * edits on pnl2 and supplies the filling, the check and the SQL. Nothing is written to the
 * database here, so the opener has to look at HadSave and run ExeSql itself.
 */
#include "windows/masterdata/qicuzhixiugai.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QLineEdit* Edit(QWidget* parent, const QString& name, const QString& text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}
// Text that does not parse as a number, an emptied edit included, counts as a default Decimal
// instead of raising an error.
Decimal DecOf(const QLineEdit* e) { return Decimal::ParseOr(e->text(), Decimal()); }
}  // namespace

TFrmQiCuZhiXiuGaiBase::TFrmQiCuZhiXiuGaiBase(QWidget* parent) : QDialog(parent) {
  setFixedSize(360, 200);
  auto* layout = new QVBoxLayout(this);
  pnl1 = new QWidget(this);
  pnl1->setObjectName(u"pnl1"_s);
  auto* l1 = new QHBoxLayout(pnl1);
  lbl1 = new QLabel(pnl1);
  lbl1->setObjectName(u"lbl1"_s);
  l1->addWidget(lbl1);
  pnl2 = new QWidget(this);
  pnl2->setObjectName(u"pnl2"_s);
  pnl3 = new QWidget(this);
  pnl3->setObjectName(u"pnl3"_s);
  auto* l3 = new QHBoxLayout(pnl3);
  btn1 = new QPushButton(u"确定"_s, pnl3);
  btn1->setObjectName(u"btn1"_s);
  btn2 = new QPushButton(u"取消"_s, pnl3);
  btn2->setObjectName(u"btn2"_s);
  l3->addStretch();
  l3->addWidget(btn1);
  l3->addWidget(btn2);
  layout->addWidget(pnl1);
  layout->addWidget(pnl2, 1);
  layout->addWidget(pnl3);
  connect(btn1, &QPushButton::clicked, this, &TFrmQiCuZhiXiuGaiBase::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &TFrmQiCuZhiXiuGaiBase::btn2Click);
}

// Gives an empty string both without a dataset and when the dataset lacks the field. The leaves
// parse that with a default Decimal, so the edits still get a number.
QString TFrmQiCuZhiXiuGaiBase::FieldText(const QString& field) const {
  const Field* f = ZlCds ? ZlCds->FindField(field) : nullptr;
  return f ? f->AsString() : QString();
}

// ZlCds must be set and positioned before the dialog is shown. This runs on each show event, so
// showing the dialog again reloads the id and replaces typed text with the record's values.
void TFrmQiCuZhiXiuGaiBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ZlID = FieldText(u"id"_s);
  FillCtrl();
}

// A failed check leaves the dialog open with ExeSql and HadSave untouched. HadSave means that a
// statement is ready, not that it has been executed.
void TFrmQiCuZhiXiuGaiBase::btn1Click() {
  if (!BeforeCheck()) return;
  SetSql();
  HadSave = true;
  accept();
}

void TFrmQiCuZhiXiuGaiBase::btn2Click() { reject(); }

TFrmWangLaiDanWeiQiCuXiuGai::TFrmWangLaiDanWeiQiCuXiuGai(QWidget* parent) : TFrmQiCuZhiXiuGaiBase(parent) {
  setWindowTitle(u"往来单位期初修改"_s);
  lbl1->setText(windowTitle());
  auto* g = new QGridLayout(pnl2);
  Edt1 = Edit(pnl2, u"Edt1"_s, QString());
  // Disabled because the name only tells the user which record is open; it takes no part in the
  // UPDATE.
  Edt1->setEnabled(false);
  EdtQiCuYinSou = Edit(pnl2, u"EdtQiCuYinSou"_s, u"0.00"_s);
  EdtQiCuYinFu = Edit(pnl2, u"EdtQiCuYinFu"_s, u"0.00"_s);
  auto* lbl2 = new QLabel(u"期初应收款"_s, pnl2);
  lbl2->setObjectName(u"lbl2"_s);
  auto* lbl3 = new QLabel(u"期初应付款"_s, pnl2);
  lbl3->setObjectName(u"lbl3"_s);
  g->addWidget(Edt1, 0, 0, 1, 2);
  g->addWidget(lbl2, 1, 0);
  g->addWidget(EdtQiCuYinSou, 1, 1);
  g->addWidget(lbl3, 2, 0);
  g->addWidget(EdtQiCuYinFu, 2, 1);
}

void TFrmWangLaiDanWeiQiCuXiuGai::FillCtrl() {
  Edt1->setText(FieldText(u"dwmc"_s));
  EdtQiCuYinSou->setText(FormatDecimal(Xtsz.JinEXiaoSu, Decimal::ParseOr(FieldText(u"qcys"_s), Decimal())));
  EdtQiCuYinFu->setText(FormatDecimal(Xtsz.JinEXiaoSu, Decimal::ParseOr(FieldText(u"qcyf"_s), Decimal())));
}

// Accepts whatever was typed, negative amounts included; only the goods editor limits its value.
bool TFrmWangLaiDanWeiQiCuXiuGai::BeforeCheck() { return true; }

// Both amounts pass through the same decimals setting as in FillCtrl, so the statement carries the
// precision shown on screen. Both columns are written even if only one was changed.
void TFrmWangLaiDanWeiQiCuXiuGai::SetSql() {
  const QString ys = FormatDecimal(Xtsz.JinEXiaoSu, DecOf(EdtQiCuYinSou));
  const QString yf = FormatDecimal(Xtsz.JinEXiaoSu, DecOf(EdtQiCuYinFu));
  ExeSql = {u"update wldwzl set qcys = "_s + ys + u", qcyf = "_s + yf + u" where id = "_s + QuotedStr(ZlID)};
}

TFrmSangPinQiCuSuXiuGai::TFrmSangPinQiCuSuXiuGai(QWidget* parent) : TFrmQiCuZhiXiuGaiBase(parent) {
  setWindowTitle(u"商品期初数修改"_s);
  lbl1->setText(windowTitle());
  auto* g = new QGridLayout(pnl2);
  Edt1 = Edit(pnl2, u"Edt1"_s, QString());
  Edt1->setEnabled(false);
  EdtQiCuSu = Edit(pnl2, u"EdtQiCuSu"_s, u"0.00"_s);
  auto* lbl2 = new QLabel(u"期初库存数"_s, pnl2);
  lbl2->setObjectName(u"lbl2"_s);
  g->addWidget(Edt1, 0, 0, 1, 2);
  g->addWidget(lbl2, 1, 0);
  g->addWidget(EdtQiCuSu, 1, 1);
}

void TFrmSangPinQiCuSuXiuGai::FillCtrl() {
  Edt1->setText(FieldText(u"spmc"_s) + u" / "_s + FieldText(u"xhgg"_s));
  EdtQiCuSu->setText(FormatDecimal(Xtsz.SuLiangXiaoSu, Decimal::ParseOr(FieldText(u"qcs"_s), Decimal())));
}

// Zero passes and -1 is refused; returning false keeps the dialog open for a correction.
bool TFrmSangPinQiCuSuXiuGai::BeforeCheck() {
  if (DecOf(EdtQiCuSu).IsNegative()) {
    ShowInfo(u"期初数应该为大于或者等于0的数！"_s);
    return false;
  }
  return true;
}

// Stock uses the quantity decimals (SuLiangXiaoSu), not the amount decimals of the partner editor.
void TFrmSangPinQiCuSuXiuGai::SetSql() {
  ExeSql = {u"update spzl set qcs = "_s + FormatDecimal(Xtsz.SuLiangXiaoSu, DecOf(EdtQiCuSu)) + u" where id = "_s +
            QuotedStr(ZlID)};
}
