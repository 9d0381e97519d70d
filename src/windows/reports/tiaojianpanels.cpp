/*
 * Builds the group boxes for date, partner or handler, and goods conditions, and turns their input
 * into dates, SQL fragments and display texts. CheckText gives the message for incomplete input,
 * or an empty string. SqlTiaoJian gives fragments that start with " and ", so they can be appended
 * to an existing condition; an empty string means no restriction and nullopt means the relation
 * was refused. Call CheckText first, since SqlTiaoJian does not test whether a category was
 * picked.
 */
#include "windows/reports/tiaojianpanels.h"

#include "core/foundation/clock.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/quanxian.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "windows/masterdata/fenleixuanze.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace TiaoJian;

// The message is shown here, so the SqlTiaoJian methods stay silent: they take an empty string as
// failure and return nullopt.
QString GetGuanXiTiaoJian(const QComboBox* relation, const QLineEdit* edit) {
  const std::optional<QString> s = GuanXiText(relation->currentText(), edit->text());
  if (!s) {
    ShowInfo(u"关系错误！"_s);
    return QString();
  }
  return *s;
}

namespace {
// setCurrentText on a box that is not editable only selects an existing item, so the default must
// be one of GuanXiNames.
QComboBox* GuanXiBox(QWidget* parent, const QString& name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(GuanXiNames());
  c->setCurrentText(u"等于"_s);
  return c;
}

QPushButton* PickButton(QWidget* parent, const QString& name) {
  auto* b = new QPushButton(u">"_s, parent);
  b->setObjectName(name);
  b->setFixedWidth(24);
  return b;
}

QLineEdit* Edit(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

// Opens a master-data list in pick mode; the chosen record's values of `fields`, or nullopt.
std::optional<QStringList> PickFromList(QWidget* owner, const QString& cls, const QStringList& fields) {
  // Values are collected in the order of `fields`, and callers take them by position.
  QStringList values;
  const bool chosen = PickJiBenZiLiao(owner, cls, [&](TFrmJiBenZiLiaoGuanLiBase* list) {
    for (const QString& f : fields) values.append(list->CurrentValue(f).toString());
  });
  if (!chosen) return std::nullopt;
  return values;
}
}  // namespace

// ---- date panel ----

TDatePanel::TDatePanel(QWidget* parent) : QGroupBox(u"业务日期"_s, parent) {
  setObjectName(u"pnlYeWuRiQi"_s);
  auto* g = new QGridLayout(this);
  DtpQ = new QDateEdit(this);
  DtpQ->setObjectName(u"DtpQ"_s);
  DtpZ = new QDateEdit(this);
  DtpZ->setObjectName(u"DtpZ"_s);
  for (QDateEdit* d : {DtpQ, DtpZ}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(u"yyyy-MM-dd"_s);
    d->setDate(Clock().Now().date());
  }
  Cbb3 = new QComboBox(this);
  Cbb3->setObjectName(u"Cbb3"_s);
  Cbb3->addItems(DatePresetNames());
  Cbb3->setCurrentText(u"前1月"_s);
  g->addWidget(new QLabel(u"起日"_s, this), 0, 0);
  g->addWidget(DtpQ, 0, 1);
  g->addWidget(Cbb3, 0, 2);
  g->addWidget(new QLabel(u"止日"_s, this), 1, 0);
  g->addWidget(DtpZ, 1, 1);
  // Connected after the preset is selected, so construction does not apply it: both dates stay at
  // today until the preset changes or ApplyPreset is called.
  connect(Cbb3, &QComboBox::currentIndexChanged, this, &TDatePanel::ApplyPreset);
}

void TDatePanel::ApplyPreset() {
  const std::optional<DateRange> r = DatePresetRange(Cbb3->currentText(), Clock().Now().date());
  // A preset without a range leaves both dates as they are.
  if (!r) return;
  DtpQ->setDate(r->Q);
  DtpZ->setDate(r->Z);
}

QDate TDatePanel::QiRi() const { return DtpQ->date(); }
QDate TDatePanel::ZhiRi() const { return DtpZ->date(); }

// Equal dates pass and mean a single day; only a start after the end gives the message.
QString TDatePanel::CheckText() const { return QiRi() > ZhiRi() ? u"统计时间段中止日应该大于等于起日！"_s : QString(); }

// ---- partner / handler panel ----

TRenYuanPanel::TRenYuanPanel(Kind kind, QWidget* parent) : QGroupBox(parent), kind_(kind) {
  // The kind decides captions and object names here, and later the pick list, the category table
  // and the SQL columns.
  const bool dw = kind == WangLaiDanWei;
  setObjectName(dw ? u"pnlWangLaiDanWei"_s : u"pnlJinSouRen"_s);
  auto* g = new QGridLayout(this);
  Chk = new QCheckBox(dw ? u"往来单位"_s : u"经手人"_s, this);
  Chk->setObjectName(dw ? u"ChkWangLaiDanWei"_s : u"ChkJinSouRen"_s);
  RBtnMin = new QRadioButton(dw ? u"单位名称"_s : u"员工姓名"_s, this);
  RBtnMin->setObjectName(u"RBtnMin"_s);
  // The two radio buttons share a parent and so exclude each other. With one checked from the
  // start, ByName() being false means by category.
  RBtnMin->setChecked(true);
  CbbGuanXi = GuanXiBox(this, u"CbbGuanXi"_s);
  EdtMin = Edit(this, u"EdtMin"_s);
  BtnMin = PickButton(this, u"BtnMin"_s);
  RBtnFenLei = new QRadioButton(dw ? u"单位分类"_s : u"员工分类"_s, this);
  RBtnFenLei->setObjectName(u"RBtnFenLei"_s);
  EdtFenLei = Edit(this, u"EdtFenLei"_s);
  // Read-only because the text is just the path of the category; the condition uses the keys
  // stored by SetFenLei, which typed text would not change.
  EdtFenLei->setReadOnly(true);
  BtnFenLei = PickButton(this, u"BtnFenLei"_s);
  ChkZiFenLei = new QCheckBox(u"含子分类"_s, this);
  ChkZiFenLei->setObjectName(u"ChkZiFenLei"_s);
  ChkZiFenLei->setChecked(true);
  g->addWidget(Chk, 0, 0, 1, 3);
  g->addWidget(RBtnMin, 1, 0);
  g->addWidget(CbbGuanXi, 1, 1, 1, 2);
  g->addWidget(EdtMin, 2, 0, 1, 2);
  g->addWidget(BtnMin, 2, 2);
  g->addWidget(RBtnFenLei, 3, 0);
  g->addWidget(ChkZiFenLei, 3, 1, 1, 2);
  g->addWidget(EdtFenLei, 4, 0, 1, 2);
  g->addWidget(BtnFenLei, 4, 2);
  connect(Chk, &QCheckBox::toggled, this, &TRenYuanPanel::UpdateEnabled);
  connect(RBtnMin, &QRadioButton::toggled, this, &TRenYuanPanel::UpdateEnabled);
  connect(BtnMin, &QPushButton::clicked, this, &TRenYuanPanel::PickName);
  connect(BtnFenLei, &QPushButton::clicked, this, &TRenYuanPanel::PickFenLei);
  UpdateEnabled();
}

// Name and category inputs are enabled together; the radio buttons only decide which of them
// counts.
void TRenYuanPanel::UpdateEnabled() {
  const bool on = Chk->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{RBtnMin, CbbGuanXi, EdtMin, BtnMin, RBtnFenLei, EdtFenLei,
                                                    BtnFenLei, ChkZiFenLei})
    w->setEnabled(on);
}

bool TRenYuanPanel::Ticked() const { return Chk->isChecked(); }
bool TRenYuanPanel::ByName() const { return RBtnMin->isChecked(); }
QString TRenYuanPanel::Name() const { return EdtMin->text().trimmed(); }

// The three values describe one category and must change together. `key` is stored unquoted and
// quoted when used, while `quotedKeys` goes into the SQL as it is and must already be a quoted,
// comma-separated list.
void TRenYuanPanel::SetFenLei(const QString& key, const QString& path, const QString& quotedKeys) {
  fenLeiKey_ = key;
  fenLeiPath_ = path;
  fenLeiKeys_ = quotedKeys;
  EdtFenLei->setText(path);
}

void TRenYuanPanel::PickName() {
  const bool dw = kind_ == WangLaiDanWei;
  const std::optional<QStringList> v = PickFromList(
      window(), dw ? u"TFrmWangLaiDanWeiGuanLi"_s : u"TFrmYuanGonZiLiaoGuanLi"_s, {dw ? u"dwmc"_s : u"ygxm"_s});
  if (v) EdtMin->setText(v->value(0));
}

void TRenYuanPanel::PickFenLei() {
  const bool dw = kind_ == WangLaiDanWei;
  TfrmFenLeiXuanZe dlg(window());
  dlg.FlTb = dw ? u"wldwfl"_s : u"ygfl"_s;
  dlg.FlTjQx = QxPos::MasterData(dw ? 2 : 3, QxPos::CategoryAdd);
  dlg.SelectedFenLei = fenLeiKey_;
  RunModal(&dlg);
  // SelectedFenLei was filled with the previous key before the dialog ran, so only HadSelected
  // tells a choice from a cancel.
  if (!dlg.HadSelected) return;
  // An empty key stands for the root, which would restrict nothing; it is refused and the previous
  // category stays in force.
  if (dlg.SelectedFenLei.isEmpty()) {
    ShowInfo(u"所选择分类为：(所有) ，请选择一个有效的分类，在为所有分类时，则无须选择按分类查看！"_s);
    return;
  }
  SetFenLei(dlg.SelectedFenLei, dlg.SelectedPath, dlg.ChildFenLeiJi);
}

// Only the branch chosen by the radio buttons is checked, so leftovers in the other one do not
// matter.
QString TRenYuanPanel::CheckText() const {
  if (!Ticked()) return QString();
  const bool dw = kind_ == WangLaiDanWei;
  if (ByName() && Name().isEmpty())
    return dw ? u"选择了按往来单位名统计，则单位名称不能为空！"_s : u"选择了按经手人名统计，则经手人姓名不能为空！"_s;
  if (!ByName() && fenLeiKey_.isEmpty())
    return dw ? u"选择了按往来单位分类统计，则必须指定往来单位分类！"_s
              : u"选择了按经手人分类统计，则必须指定经手人分类！"_s;
  return QString();
}

// An unticked panel returns an empty string, not nullopt, so that the caller goes on without this
// condition.
std::optional<QString> TRenYuanPanel::SqlTiaoJian() const {
  if (!Ticked()) return QString();
  const bool dw = kind_ == WangLaiDanWei;
  if (ByName()) {
    const QString g = GetGuanXiTiaoJian(CbbGuanXi, EdtMin);
    if (g.isEmpty()) return std::nullopt;
    return (dw ? u" and wldw "_s : u" and jsr "_s) + g;
  }
  const QString col = dw ? u"WLDWLBBH"_s : u"JSRLBBH"_s;
  // With the stored keys 'A','B' a partner panel gives " and WLDWLBBH in ('A','B')"; without
  // subcategories only the chosen key is compared.
  if (ChkZiFenLei->isChecked()) return u" and "_s + col + u" in ("_s + fenLeiKeys_ + u')';
  return u" and "_s + col + u" = "_s + QuotedStr(fenLeiKey_);
}

// Name and category exclude each other, so at least one of this and FenLeiOrBuXian returns
// kBuXian.
QString TRenYuanPanel::NameOrBuXian() const { return Ticked() && ByName() ? Name() : kBuXian; }
QString TRenYuanPanel::FenLeiOrBuXian() const { return Ticked() && !ByName() ? fenLeiPath_ : kBuXian; }

// ---- goods panel ----

TSangPinPanel::TSangPinPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(u"pnlSangPinZiLiao"_s);
  auto* g = new QGridLayout(this);
  ChkSangPinZiLiao = new QCheckBox(u"商品资料"_s, this);
  ChkSangPinZiLiao->setObjectName(u"ChkSangPinZiLiao"_s);
  BtnSangPin = PickButton(this, u"BtnSangPin"_s);
  ChkPinMin = new QCheckBox(u"商品名称"_s, this);
  ChkPinMin->setObjectName(u"ChkPinMin"_s);
  CbbSangPinMinGx = GuanXiBox(this, u"CbbSangPinMinGx"_s);
  EdtSangPinMin = Edit(this, u"EdtSangPinMin"_s);
  ChkXinHao = new QCheckBox(u"型号规格"_s, this);
  ChkXinHao->setObjectName(u"ChkXinHao"_s);
  CbbSangPinXinHaoGx = GuanXiBox(this, u"CbbSangPinXinHaoGx"_s);
  EdtSangPinXinHao = Edit(this, u"EdtSangPinXinHao"_s);
  g->addWidget(ChkSangPinZiLiao, 0, 0, 1, 2);
  g->addWidget(BtnSangPin, 0, 2);
  g->addWidget(ChkPinMin, 1, 0);
  g->addWidget(CbbSangPinMinGx, 1, 1, 1, 2);
  g->addWidget(EdtSangPinMin, 2, 0, 1, 3);
  g->addWidget(ChkXinHao, 3, 0);
  g->addWidget(CbbSangPinXinHaoGx, 3, 1, 1, 2);
  g->addWidget(EdtSangPinXinHao, 4, 0, 1, 3);
  for (QCheckBox* c : {ChkSangPinZiLiao, ChkPinMin, ChkXinHao})
    connect(c, &QCheckBox::toggled, this, &TSangPinPanel::UpdateEnabled);
  connect(BtnSangPin, &QPushButton::clicked, this, &TSangPinPanel::PickGoods);
  UpdateEnabled();
}

// Name and model can be ticked independently, and each opens its own relation and text. Disabling
// a box keeps its tick, so the earlier choice returns when the goods box is ticked again.
void TSangPinPanel::UpdateEnabled() {
  const bool on = ChkSangPinZiLiao->isChecked();
  ChkPinMin->setEnabled(on);
  ChkXinHao->setEnabled(on);
  BtnSangPin->setEnabled(on);
  CbbSangPinMinGx->setEnabled(ByName());
  EdtSangPinMin->setEnabled(ByName());
  CbbSangPinXinHaoGx->setEnabled(ByModel());
  EdtSangPinXinHao->setEnabled(ByModel());
}

bool TSangPinPanel::Ticked() const { return ChkSangPinZiLiao->isChecked(); }
// Includes Ticked() because the inner box can stay checked while the goods box is off; such a
// leftover tick must not add a condition.
bool TSangPinPanel::ByName() const { return Ticked() && ChkPinMin->isChecked(); }
bool TSangPinPanel::ByModel() const { return Ticked() && ChkXinHao->isChecked(); }

// Fills both texts but ticks neither box, so a picked model counts only once ChkXinHao is ticked.
void TSangPinPanel::PickGoods() {
  const std::optional<QStringList> v = PickFromList(window(), u"TFrmSangPinZiLiaoGuanLi"_s, {u"spmc"_s, u"xhgg"_s});
  if (!v) return;
  EdtSangPinMin->setText(v->value(0));
  EdtSangPinXinHao->setText(v->value(1));
}

QString TSangPinPanel::CheckText() const {
  if (!Ticked()) return QString();
  // With neither box ticked SqlTiaoJian would return an empty string, the same as no goods
  // condition, and the report would silently cover all goods.
  if (!ChkPinMin->isChecked() && !ChkXinHao->isChecked()) return u"选择了商品资料，则商品名和型号至少需要一个条件。"_s;
  if (ChkPinMin->isChecked() && EdtSangPinMin->text().trimmed().isEmpty())
    return u"选择了按商品名统计，则商品名不能为空！"_s;
  return QString();
}

// With both boxes ticked the fragments are joined, name first, and a record must meet both. If
// either relation fails the whole result is nullopt, so no half condition gets out.
std::optional<QString> TSangPinPanel::SqlTiaoJian() const {
  QString s;
  if (ByName()) {
    const QString g = GetGuanXiTiaoJian(CbbSangPinMinGx, EdtSangPinMin);
    if (g.isEmpty()) return std::nullopt;
    s += u" and spmc "_s + g;
  }
  if (ByModel()) {
    const QString g = GetGuanXiTiaoJian(CbbSangPinXinHaoGx, EdtSangPinXinHao);
    if (g.isEmpty()) return std::nullopt;
    s += u" and xhgg "_s + g;
  }
  return s;
}

QString TSangPinPanel::PinMinOrBuXian() const { return ByName() ? EdtSangPinMin->text().trimmed() : kBuXian; }
QString TSangPinPanel::XinHaoOrBuXian() const { return ByModel() ? EdtSangPinXinHao->text().trimmed() : kBuXian; }
