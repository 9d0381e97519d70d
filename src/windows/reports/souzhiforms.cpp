/*
 * Runs the receipt, payment, sales and purchase statistics from a table of definitions. BuildDefs
 * gives each window class name its view, sums, chart lines, type boxes and print names; four
 * window classes work from such a definition. Their constructors build the boxes, and ChuShiZhi
 * hands the settings to the base. For a query, BeforeTonJiCheckChild tests the input,
 * SetSqlTiaoJian builds the condition, OpenDb wraps the statement around it and SetJieGuoCap fills
 * footer and chart. The column aliases in the sums tie statement, chart and zero handling
 * together.
 */
#include "windows/reports/souzhiforms.h"

#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/quanxian.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/grid/datagrid.h"
#include "windows/reports/footersums.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Sums = QList<QPair<QString, QString>>;

// Each pair is an SQL aggregate and the alias its column gets. The chart lines name the same
// aliases and Money reuses them as ZeroFields, so an alias renamed here must be renamed in SkLines
// and BuildDefs too.
const Sums kSkSums{{u"sum(ssje)"_s, u"ssje1"_s}, {u"sum(dzje)"_s, u"dzje1"_s}, {u"sum(jmje)"_s, u"jmje1"_s}};
const Sums kFkSums{{u"sum(sfje)"_s, u"sfje1"_s}, {u"sum(dzje)"_s, u"dzje1"_s}, {u"sum(jmje)"_s, u"jmje1"_s}};
const Sums kSrSums{{u"sum(djje)"_s, u"srje"_s}};
const Sums kZcSums{{u"sum(djje)"_s, u"zcje"_s}};
// The average price is total amount over total quantity: 300 over 20 gives 15. nullif turns a
// quantity total of 0 into null, so the price becomes null where a division by zero would fail.
const Sums kSpSums{{u"sum(bds)"_s, u"zsl"_s}, {u"sum(je)"_s, u"zje"_s}, {u"sum(je) / nullif(sum(bds), 0)"_s, u"pjj"_s}};

// Only the first line differs between receipts (ssje1) and payments (sfje1). The other two are
// fixed because kSkSums and kFkSums both use the aliases jmje1 and dzje1.
QList<TSzChartLine> SkLines(const QString& first, const QString& firstField) {
  return {{u"lnsrsDanJuJinE"_s, first, firstField},
          {u"lnsrsJianMianJinE"_s, u"优惠金额"_s, u"jmje1"_s},
          {u"lnsrsdiZangJinE"_s, u"销账金额"_s, u"dzje1"_s}};
}

// Uses the same three series names as SkLines, though here they carry quantity, average price and
// amount. The field in each entry, not the series name, tells what is drawn.
QList<TSzChartLine> SpLines(const QString& qty, const QString& amount) {
  return {{u"lnsrsDanJuJinE"_s, qty, u"zsl"_s},
          {u"lnsrsJianMianJinE"_s, u"平均价"_s, u"pjj"_s},
          {u"lnsrsdiZangJinE"_s, amount, u"zje"_s}};
}

// Fills the part of a definition that the three families share. d must be fresh, because
// ZeroFields is appended to. Callers set what differs, such as Types or DayView, afterwards; a
// ValidOnly set before this call would be overwritten.
void Money(TSzLeafDef& d, const QString& caption, const QString& title, const QString& view, const Sums& sums,
           const QString& label, QList<TSzChartLine> lines, int qx, const QString& stem, TLbzdSetProcedure filler,
           const QString& printClass) {
  d.Caption = caption;
  d.Title = title;
  d.View = view;
  d.Sums = sums;
  d.Label = label;
  d.Lines = std::move(lines);
  for (const auto& s : sums) d.ZeroFields << s.second;
  d.Qx = qx;
  d.SName = stem + u"SName"_s;
  // Stem SkQkTjAnSj gives the type SkQkTjAnSjMb, as listed in printtable.cpp. MuBan has to be
  // filled before the next line, which looks up the footer sums by it.
  d.MuBan = stem + u"Mb"_s;
  d.FooterSums = ReportFooterSums(d.MuBan);
  d.Filler = filler;
  d.PrintClass = printClass;
  d.ValidOnly = true;
}

// Each of the three loops runs twice, true for the receiving or selling side and false for the
// paying or buying side, and picks every text by that flag. The map key is the window class name,
// which is also the name registered at the end of the file.
QMap<QString, TSzLeafDef> BuildDefs() {
  QMap<QString, TSzLeafDef> m;
  // An entry holds the caption, the djlx code that goes into the condition, and whether the box
  // starts ticked.
  const QList<TSzTypeBox> ysTypes{{u"包含销售单"_s, 4, true}, {u"包含收入单"_s, 6, true}, {u"包含退货单"_s, 5, true}};
  const QList<TSzTypeBox> yfTypes{{u"包含采购单"_s, 1, true}, {u"包含支出单"_s, 3, true}, {u"包含退货单"_s, 2, true}};
  struct Money3 {
    const char16_t* cls;
    const char16_t* caption;
    const char16_t* title;
    const char16_t* label;
    const char16_t* stem;
    TLbzdSetProcedure filler;
  };
  // Receipts and payments.
  for (const bool sk : {true, false}) {
    const QString view = sk ? u"skdzbst"_s : u"fkdzbst"_s;
    const Sums& sums = sk ? kSkSums : kFkSums;
    const QString first = sk ? u"实收金额"_s : u"实付金额"_s;
    const QString firstField = sk ? u"ssje1"_s : u"sfje1"_s;
    // Receipts and payments give caption and title separately; by time, for example, the receipts
    // caption has "收款结算情况" and the title "收款情况". The other two families leave title null and pass
    // the caption for both.
    const Money3 rows[] = {
        {sk ? u"TFrmSouKuanQingKuangTonJiAnShiJian" : u"TFrmFuKuanQingKuangTonJiAnShiJian",
         sk ? u"按时间统计收款结算情况" : u"按时间统计付款结算情况",
         sk ? u"按时间统计收款情况" : u"按时间统计付款结算情况", u"rq", sk ? u"SkQkTjAnSj" : u"FkQkTjAnSj",
         sk ? DefColsSouKuanTonJiAnShiJian : DefColsFuKuanTonJiAnShiJian},
        {sk ? u"TFrmSouKuanQingKuangTonJiAnDanWei" : u"TFrmFuKuanQingKuangTonJiAnDanWei",
         sk ? u"按往来单位统计收款结算情况" : u"按往来单位统计付款结算情况",
         sk ? u"按往来单位统计收款结算情况" : u"按往来单位统计付款结算情况", u"dwm", sk ? u"SkQkTjAnDw" : u"FkQkTjAnDw",
         sk ? DefColsSouKuanTonJiAnDanWei : DefColsFuKuanTonJiAnDanWei},
        {sk ? u"TFrmSouKuanQingKuangTonJiAnJinSouRen" : u"TFrmFuKuanQingKuangTonJiAnJinSouRen",
         sk ? u"按经手人统计收款结算情况" : u"按经手人统计付款结算情况",
         sk ? u"按经手人统计收款结算情况" : u"按经手人统计付款结算情况", u"jsr", sk ? u"SkQkTjAnJsr" : u"FkQkTjAnJsr",
         sk ? DefColsSouKuanTonJiAnJinSouRen : DefColsFuKuanTonJiAnJinSouRen},
    };
    for (const Money3& r : rows) {
      TSzLeafDef d;
      const QString cls = QString::fromUtf16(r.cls);
      Money(d, QString::fromUtf16(r.caption), QString::fromUtf16(r.title), view, sums, QString::fromUtf16(r.label),
            SkLines(first, firstField), sk ? QxPos::SouKuanTonJi : QxPos::FuKuanTonJi, QString::fromUtf16(r.stem),
            r.filler, cls + u"DaYin"_s);
      m.insert(cls, d);
    }
  }
  // Sales and purchase amounts.
  for (const bool ys : {true, false}) {
    const Sums& sums = ys ? kSrSums : kZcSums;
    const QString field = ys ? u"srje"_s : u"zcje"_s;
    const Money3 rows[] = {
        {ys ? u"TFrmSouRuQingKuangTonJiAnShiJian" : u"TFrmZhiChuQingKuangTonJiAnShiJian",
         ys ? u"按时间统计销售情况" : u"按时间统计采购情况", nullptr, u"rq", ys ? u"SrQkTjAnSj" : u"ZcQkTjAnSj",
         ys ? DefColsSouRuTonJiAnShiJian : DefColsZhiChuTonJiAnShiJian},
        {ys ? u"TFrmSouRuQingKuangTonJiAnDanWei" : u"TFrmZhiChuQingKuangTonJiAnDanWei",
         ys ? u"按往来单位统计销售情况" : u"按往来单位统计采购情况", nullptr, u"dwm",
         ys ? u"SrQkTjAnDw" : u"ZcQkTjAnDw", ys ? DefColsSouRuTonJiAnDanWei : DefColsZhiChuTonJiAnDanWei},
        {ys ? u"TFrmSouRuQingKuangTonJiAnJinSouRen" : u"TFrmZhiChuQingKuangTonJiAnJinSouRen",
         ys ? u"按经手人统计销售情况" : u"按经手人统计采购情况", nullptr, u"jsr", ys ? u"SrQkTjAnJsr" : u"ZcQkTjAnJsr",
         ys ? DefColsSouRuTonJiAnJinSouRen : DefColsZhiChuTonJiAnJinSouRen},
    };
    for (const Money3& r : rows) {
      TSzLeafDef d;
      const QString cls = QString::fromUtf16(r.cls);
      const QString label = QString::fromUtf16(r.label);
      const QString lineTitle = label == u"dwm" ? u"实收金额"_s : u"收入金额"_s;
      // The day statement names the payable view in capitals, the others in mixed case.
      Money(d, QString::fromUtf16(r.caption), QString::fromUtf16(r.caption), ys ? u"YSDJZBST"_s : u"YfDJZBST"_s, sums,
            label, {{u"lnsrsDanJuJinE"_s, lineTitle, field}}, ys ? QxPos::XiaoSouTonJi : QxPos::CaiGouTonJi,
            QString::fromUtf16(r.stem), r.filler, cls + u"DaYin"_s);
      // Replaces View when the period is a day. Only TFrmSzJinEAnShiJian reads it; the windows by
      // partner and by handler carry it unused and query View.
      d.DayView = ys ? u"YSDJZBST"_s : u"YFDJZBST"_s;
      d.Types = ys ? ysTypes : yfTypes;
      m.insert(cls, d);
    }
  }
  // Goods sales and purchases.
  for (const bool xs : {true, false}) {
    const QString view = xs ? u"SPXSQKST"_s : u"SPCGQKST"_s;
    const QList<TSzChartLine> lines = xs ? SpLines(u"销售数量"_s, u"销售金额"_s)
                                         : SpLines(u"采购数量"_s, u"采购金额"_s);
    // Sales start with 4 ticked and 5 clear, because TypesExclusive below lets one of the two be
    // on at a time. Purchases start with both ticked and may combine them.
    const QList<TSzTypeBox> types = xs ? QList<TSzTypeBox>{{u"统计销售单"_s, 4, true}, {u"统计退货单"_s, 5, false}}
                                       : QList<TSzTypeBox>{{u"包含采购单"_s, 1, true}, {u"包含退货单"_s, 2, true}};
    const Money3 rows[] = {
        {xs ? u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian" : u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian",
         xs ? u"按时间统计商品销售情况" : u"按时间统计商品采购情况", nullptr, u"rq",
         xs ? u"SpXsQkTjAnSj" : u"SpCgQkTjAnSj", xs ? DefColsXiaoSouTonJiAnShiJian : DefColsCaiGouTonJiAnShiJian},
        {xs ? u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin" : u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin",
         xs ? u"按商品统计商品销售情况" : u"按商品统计商品采购情况", nullptr, u"sp",
         xs ? u"SpXsQkTjAnSp" : u"SpCgQkTjAnSp", xs ? DefColsXiaoSouTonJiAnSangPin : DefColsCaiGouTonJiAnSangPin},
    };
    for (const Money3& r : rows) {
      TSzLeafDef d;
      const QString cls = QString::fromUtf16(r.cls);
      Money(d, QString::fromUtf16(r.caption), QString::fromUtf16(r.caption), view, kSpSums, QString::fromUtf16(r.label),
            lines, xs ? QxPos::SangPinXiaoSouTonJi : QxPos::SangPinCaiGouTonJi, QString::fromUtf16(r.stem), r.filler,
            cls + u"DaYin"_s);
      d.Types = types;
      d.TypesExclusive = xs;
      // Must come after Money, which sets it to true.
      d.ValidOnly = false;
      m.insert(cls, d);
    }
  }
  return m;
}

// Built on the first call and not at program start, since BuildDefs reads the sum lists above and
// they must be constructed by then.
const QMap<QString, TSzLeafDef>& Defs() {
  static const QMap<QString, TSzLeafDef> m = BuildDefs();
  return m;
}

// For the two window classes whose rows are not periods; the period windows already get this box
// from their base and only set its text.
QCheckBox* ZeroBox(QWidget* parent) {
  auto* c = new QCheckBox(u"显示金额为0的记录"_s, parent);
  c->setObjectName(u"ChkWeiLinJiLuXianShi"_s);
  return c;
}

// Called from ChuShiZhi and not from the constructors, so the account-set path and ini file are
// those in ZtInfo at that moment.
void Apply(TFrmSouZhiTonJiBase* f, const TSzLeafDef& d) {
  f->sName = d.SName;
  f->fConfigPath = ZtInfo.Path;
  f->fIniFile = ZtInfo.IniFile;
  f->ZbzdSetPro = d.Filler;
  f->TonJiQx = d.Qx;
  f->DanJuMuBanName = d.MuBan;
  f->DanJuDaYinClass = d.PrintClass;
}

// Called in the constructor bodies, when the base constructor has run and pnl4 and the chart
// exist.
void Setup(TFrmSouZhiTonJiBase* f, const TSzLeafDef& d, TSzLineChart* chart) {
  f->setWindowTitle(d.Caption);
  f->pnl4->setText(d.Title);
  chart->SetLines(d.Lines);
}

// One box unticks and disables the other while it is ticked, both ways.
void Exclude(QCheckBox* a, QCheckBox* b) {
  // Ticking a clears and disables b; unticking a enables b again but does not bring its tick back.
  // Clearing b fires the second handler with on = false, which only enables a, so the two do not
  // chase each other.
  QObject::connect(a, &QCheckBox::toggled, b, [b](bool on) {
    if (on) b->setChecked(false);
    b->setEnabled(!on);
  });
  QObject::connect(b, &QCheckBox::toggled, a, [a](bool on) {
    if (on) a->setChecked(false);
    a->setEnabled(!on);
  });
}

// Qt refuses to uncheck the checked button of an exclusive group. Exclusivity is therefore lifted
// for this one call and restored at once, which leaves the group with no button checked.
void UncheckRadio(QRadioButton* r) {
  QButtonGroup* g = r->group();
  if (g) g->setExclusive(false);
  r->setChecked(false);
  if (g) g->setExclusive(true);
}

// By-partner (by-handler) windows: the panel offers the category only; ticking its box checks the
// category radio, unticking unchecks it.
void CategoryOnly(QCheckBox* box, QRadioButton* nameRadio, QComboBox* nameGx, QLineEdit* name, QPushButton* nameBtn,
                  QRadioButton* catRadio) {
  for (QWidget* w : std::initializer_list<QWidget*>{nameRadio, nameGx, name, nameBtn}) w->hide();
  // The name radio is hidden now, so it must not stay checked: the user would have no visible way
  // to leave a choice by name.
  UncheckRadio(nameRadio);
  QObject::connect(box, &QCheckBox::toggled, catRadio, [catRadio](bool on) {
    if (on) catRadio->setChecked(true);
    else UncheckRadio(catRadio);
  });
}

// A definition without type boxes passes. With boxes, one has to be ticked, because Condition
// would otherwise write an empty "in ()" list, which standard SQL does not accept.
bool CheckTypes(const TSzTypeBoxes& t) {
  if (t.Boxes.isEmpty() || t.AnyTicked()) return true;
  ShowInfo(u"至少要统计一种单据类型！"_s);
  return false;
}

// Rows sorted by the label when the grid sets no order of its own.
QString LabelOrder(const QString& expr) { return u" order by "_s + expr + u" asc"_s; }

}  // namespace

// The select list without its key columns: kSrSums gives "sum(djje) srje", and further pairs
// follow after a comma.
QString TSzLeafDef::SumList() const {
  QStringList l;
  for (const auto& s : Sums) l << s.first + u' ' + s.second;
  return l.join(u", "_s);
}

// An unknown name yields a default-constructed definition and no error. The result is a copy, so a
// window can move it into its own member.
TSzLeafDef SzLeafDef(const QString& className) { return Defs().value(className); }

// QMap keeps its keys sorted, so the names come in ascending order and not in that of BuildDefs.
QStringList SouZhiFormNames() { return Defs().keys(); }

// Boxes and Codes grow together: entry i of one belongs to entry i of the other, and Condition
// relies on that. The lists are appended to, so this is to be called once for an object.
void TSzTypeBoxes::Build(QWidget* parent, QVBoxLayout* layout, int pos, const TSzLeafDef& def) {
  for (int i = 0; i < def.Types.size(); ++i) {
    auto* c = new QCheckBox(def.Types[i].Caption, parent);
    c->setObjectName(u"ChkDanJuLeiXin"_s + QString::number(i + 1));
    // Ticked before the handlers below are connected, so the starting state stays exactly as the
    // definition gives it.
    c->setChecked(def.Types[i].Ticked);
    layout->insertWidget(pos + i, c);
    Boxes << c;
    Codes << def.Types[i].Code;
  }
  // The pair works as a switch: ticking one clears the other, and unticking one ticks the other,
  // so a click can never leave both off. The blocker keeps the change from running the partner's
  // handler in turn.
  if (def.TypesExclusive && Boxes.size() == 2) {
    QCheckBox* a = Boxes[0];
    QCheckBox* b = Boxes[1];
    QObject::connect(a, &QCheckBox::toggled, b, [b](bool on) {
      const QSignalBlocker block(b);
      b->setChecked(!on);
    });
    QObject::connect(b, &QCheckBox::toggled, a, [a](bool on) {
      const QSignalBlocker block(a);
      a->setChecked(!on);
    });
  }
}

bool TSzTypeBoxes::AnyTicked() const {
  for (const QCheckBox* c : Boxes)
    if (c->isChecked()) return true;
  return false;
}

// No boxes means no restriction on the type. Otherwise the ticked codes follow in box order: with
// all three receivable boxes on, " and djlx in (4,6,5)". The text begins with "and", so it can
// only be appended to a condition that has already been started.
QString TSzTypeBoxes::Condition() const {
  if (Boxes.isEmpty()) return {};
  QStringList codes;
  for (int i = 0; i < Boxes.size(); ++i)
    if (Boxes[i]->isChecked()) codes << SqlNumber(int64_t{Codes[i]});
  return u" and djlx in "_s + u"("_s + codes.join(u',') + u")"_s;
}

// ---------------------------------------------------------------- money by period

TFrmSzJinEAnShiJian::TFrmSzJinEAnShiJian(QWidget* parent, TSzLeafDef def)
    : TFrmSouZhiTonJiAnShiJianBase(parent), def_(std::move(def)) {
  // The parameter def has been moved from by now, so the body has to work with def_.
  Setup(this, def_, Chart1);
  ChkWeiLinJiLuXianShi->setText(u"显示金额为0的记录"_s);
  Types.Build(this, ConditionLayout(), ConditionInsertPos(), def_);
}

void TFrmSzJinEAnShiJian::ChuShiZhi() { Apply(this, def_); }

bool TFrmSzJinEAnShiJian::BeforeTonJiCheckChild() { return CheckTypes(Types); }

// BeginCondition starts both strings, the helpers extend them and FinishCondition takes the
// result, so the calls must keep this order. The document types go into sql alone; text does not
// mention them.
bool TFrmSzJinEAnShiJian::SetSqlTiaoJian() {
  QString sql, text;
  BeginCondition(sql, text, def_.ValidOnly);
  AddDanWeiCondition(sql, text);
  AddJinSouRenCondition(sql, text);
  sql += Types.Condition();
  FinishCondition(sql, text, ReportTypeText());
  return true;
}

bool TFrmSzJinEAnShiJian::OpenDb() {
  // Receipts and payments have no DayView and use View for every period. Purchase amounts read
  // YFDJZBST by day and YfDJZBST for the other periods.
  const QString view = Period() == TSzPeriod::Day && !def_.DayView.isEmpty() ? def_.DayView : def_.View;
  return OpenPeriod(def_.SumList(), view, def_.ZeroFields);
}

bool TFrmSzJinEAnShiJian::SetJieGuoCap() {
  SetFooterAndChart(def_.FooterSums, def_.Label);
  return true;
}

// ---------------------------------------------------------------- money by partner or handler

TFrmSzJinEAnMingCheng::TFrmSzJinEAnMingCheng(QWidget* parent, TSzLeafDef def)
    : TFrmSouZhiTonJiBase(parent), def_(std::move(def)) {
  Setup(this, def_, Chart1);
  ChkWeiLinJiLuXianShi = ZeroBox(this);
  ConditionLayout()->insertWidget(1, ChkWeiLinJiLuXianShi);
  Types.Build(this, ConditionLayout(), ConditionInsertPos(), def_);
  // In the window by partner, the partner panel shrinks to its category while the handler filter
  // stays whole, and the zero box and the handler filter rule each other out. The window by
  // handler mirrors this.
  if (ByDanWei()) {
    CategoryOnly(ChkWangLaiDanWei, RBtnDanWeiMin, CbbDanWeiMinGx, EdtDanWeiMin, btnDanWeiMin, RBtnDanWeiFenLei);
    Exclude(ChkWeiLinJiLuXianShi, ChkJinSouRen);
  } else {
    CategoryOnly(ChkJinSouRen, RBtnYuanGonXinMin, CbbYuanGonXinMinGx, EdtYuanGonXinMin, btnYuanGonXinMin,
                 RBtnYuanGonFenLei);
    Exclude(ChkWeiLinJiLuXianShi, ChkWangLaiDanWei);
  }
  SetDanWeiState();
  SetJinSouRenState();
}

void TFrmSzJinEAnMingCheng::ChuShiZhi() { Apply(this, def_); }

bool TFrmSzJinEAnMingCheng::BeforeTonJiCheckChild() { return CheckTypes(Types); }

bool TFrmSzJinEAnMingCheng::SetSqlTiaoJian() {
  QString sql, text;
  BeginCondition(sql, text, def_.ValidOnly);
  AddDanWeiCondition(sql, text);
  AddJinSouRenCondition(sql, text);
  sql += Types.Condition();
  FinishCondition(sql, text);
  return true;
}

bool TFrmSzJinEAnMingCheng::OpenDb() {
  // Grouped by the record's key, so that two partners (employees) of one name stay two rows.
  const bool dw = ByDanWei();
  const QString key = dw ? u"wldwid"_s : u"jsrid"_s;
  const QString name = dw ? u"wldw"_s : u"jsr"_s;
  const QString alias = dw ? u"DWM"_s : u"jsr"_s;
  // Serves either as the whole result or as the inner table of the join below. The name stands in
  // the group by list next to the key because SQL wants a selected column that is not aggregated
  // to be grouped. The alias must match the Label of the definition, dwm or jsr, apart from case.
  const QString grouped = u"select "_s + key + u", "_s + name + u" "_s + alias + u", "_s + def_.SumList() +
                          u" from  "_s + def_.View + u" "_s + fSqlTiaoJian + u" group by "_s + key + u", "_s + name;
  // Without the zero box, only partners or handlers that have documents under the condition
  // appear. The key as second sort field gives equal names a fixed order.
  if (!ChkWeiLinJiLuXianShi->isChecked())
    return LoadStatement(grouped + u" order by "_s + name + u" asc, "_s + key + u" asc"_s);
  // Every record of the master table, in the partner category when one is chosen.
  const QCheckBox* box = dw ? ChkWangLaiDanWei : ChkJinSouRen;
  // The category has to limit this list as well as the grouped part. The join below keeps every
  // row of the list, so partners outside the category would otherwise show up with zeros.
  const QCheckBox* hanZi = dw ? ChkDanWeiHanZiLei : ChkYuanGonHanZiLei;
  const QLineEdit* quan = dw ? EdtDanWeiFenLeiQuan : EdtYuanGonFenLeiQuan;
  const QLineEdit* lbbh = dw ? EdtDanWeiLbbh : EdtYuanGonLbbh;
  const QString master = dw ? u"select id, dwmc from wldwzl"_s : u"select id, ygxm from ygzl"_s;
  QString list = master;
  if (box->isChecked() && hanZi->isChecked()) list += u" where lbbh in("_s + quan->text() + u")"_s;
  else if (box->isChecked()) list += u" where lbbh = "_s + QuotedStr(lbbh->text());
  const QString label = dw ? u"a.dwmc"_s : u"a.ygxm"_s;
  QString sql = u"select "_s + label + u" "_s + (dw ? u"dwm"_s : u"jsr"_s);
  // A record without documents finds no partner in the join and gets nulls, which coalesce turns
  // into 0. For receipts the first column reads "coalesce(b.ssje1, 0) ssje1".
  for (const auto& s : def_.Sums) sql += u", coalesce(b."_s + s.second + u", 0) "_s + s.second;
  // The left join keeps every record of the list, with or without documents. The id as last sort
  // field again settles equal names.
  sql += u" from ("_s + list + u") a left join ("_s + grouped + u") b on a.id = b."_s + key + LabelOrder(label) +
         u", a.id asc"_s;
  return LoadStatement(sql);
}

// Label names the text column that OpenDb selects, next to the sums that the chart lines refer to.
bool TFrmSzJinEAnMingCheng::SetJieGuoCap() {
  SetFooterAndChart(def_.FooterSums, def_.Label);
  return true;
}

// ---------------------------------------------------------------- goods by period

TFrmSzSangPinAnShiJian::TFrmSzSangPinAnShiJian(QWidget* parent, TSzLeafDef def)
    : TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase(parent), def_(std::move(def)) {
  Setup(this, def_, Chart1);
  ChkWeiLinJiLuXianShi->setText(u"显示金额为0的记录"_s);
  Types.Build(this, ConditionLayout(), ConditionInsertPos(), def_);
}

void TFrmSzSangPinAnShiJian::ChuShiZhi() { Apply(this, def_); }

// The goods check comes first; if it fails, the type check is not reached and its notice does not
// appear.
bool TFrmSzSangPinAnShiJian::BeforeTonJiCheckChild() { return CheckSangPin() && CheckTypes(Types); }

bool TFrmSzSangPinAnShiJian::SetSqlTiaoJian() {
  QString sql, text;
  BeginCondition(sql, text, def_.ValidOnly);
  AddDanWeiCondition(sql, text);
  AddJinSouRenCondition(sql, text);
  // The one step that the money windows lack; it narrows both strings to the goods chosen in the
  // window.
  AddSangPinCondition(sql, text);
  sql += Types.Condition();
  FinishCondition(sql, text, ReportTypeText());
  return true;
}

bool TFrmSzSangPinAnShiJian::OpenDb() {
  // The view is wrapped by SzGoodsLineSource, which is given the date for the periods and bds and
  // je, the two columns that kSpSums adds up. A sum over another column would need that column in
  // this list too.
  return OpenPeriod(def_.SumList(), SzGoodsLineSource(def_.View, fSqlTiaoJian, {u"ywrq"_s, u"bds"_s, u"je"_s}),
                    def_.ZeroFields);
}

bool TFrmSzSangPinAnShiJian::SetJieGuoCap() {
  SetFooterAndChart(def_.FooterSums, def_.Label);
  return true;
}

// ---------------------------------------------------------------- goods by goods

TFrmSzSangPinAnSangPin::TFrmSzSangPinAnSangPin(QWidget* parent, TSzLeafDef def)
    : TFrmSouZhiTonJiBase(parent), def_(std::move(def)) {
  // No panel is cut down and no boxes exclude each other here, because the rows are goods and
  // neither partners nor handlers.
  Setup(this, def_, Chart1);
  ChkWeiLinJiLuXianShi = ZeroBox(this);
  ConditionLayout()->insertWidget(1, ChkWeiLinJiLuXianShi);
  Types.Build(this, ConditionLayout(), ConditionInsertPos(), def_);
}

void TFrmSzSangPinAnSangPin::ChuShiZhi() { Apply(this, def_); }

bool TFrmSzSangPinAnSangPin::BeforeTonJiCheckChild() { return CheckTypes(Types); }

bool TFrmSzSangPinAnSangPin::SetSqlTiaoJian() {
  QString sql, text;
  BeginCondition(sql, text, def_.ValidOnly);
  AddDanWeiCondition(sql, text);
  AddJinSouRenCondition(sql, text);
  sql += Types.Condition();
  FinishCondition(sql, text);
  return true;
}

bool TFrmSzSangPinAnSangPin::OpenDb() {
  // One row for each goods key. The column list passed on holds spid for the grouping and the two
  // columns used by the sums. fSqlTiaoJian goes both into the source and behind it.
  const QString grouped = u"select spid, "_s + def_.SumList() + u" from  "_s +
                          SzGoodsLineSource(def_.View, fSqlTiaoJian, {u"spid"_s, u"bds"_s, u"je"_s}) + u" "_s +
                          fSqlTiaoJian + u" group by spid"_s;
  // Goods without a model are labelled with their name.
  static const QString label = u" || '\\' || coalesce("_s;
  // Only goods with documents, in order of their key. The left join keeps the figures of a key
  // that spzl no longer holds, with a null label. The label joins name and model, so A and B give
  // "A\B"; coalesce is needed because joining with null would make the whole text null.
  if (!ChkWeiLinJiLuXianShi->isChecked())
    return LoadStatement(u"select a.spid, a.zsl, a.zje, a.pjj, b.spmc"_s + label + u"b.xhgg, '') sp from ("_s +
                         grouped + u")  a  left join spzl b on a.spid = b.id order by a.spid asc"_s);
  // Here spzl leads, so every goods record is listed, and quantity and amount become 0 where
  // nothing was found. The average price stays null, as it also does for a quantity total of 0.
  // LabelOrder gets the column position 2, which is the sp label.
  return LoadStatement(
      u"select a.id, a.spmc"_s + label +
      u"a.xhgg, '') sp, coalesce(b.zsl, 0) zsl, coalesce(b.zje, 0) zje, b.pjj from spzl a  left join ("_s + grouped +
      u") b on a.id = b.spid"_s + LabelOrder(u"2"_s));
}

bool TFrmSzSangPinAnSangPin::SetJieGuoCap() {
  SetFooterAndChart(def_.FooterSums, def_.Label);
  return true;
}

// ---------------------------------------------------------------- registration

void RegisterSouZhiForms() {
  // Each name repeats the class name and must equal a key of BuildDefs, since SzLeafDef answers an
  // unmatched name with an empty definition. A new window therefore needs both a row there and a
  // line here.
  RegisterForm<TFrmSouKuanQingKuangTonJiAnShiJian>(u"TFrmSouKuanQingKuangTonJiAnShiJian"_s);
  RegisterForm<TFrmSouKuanQingKuangTonJiAnDanWei>(u"TFrmSouKuanQingKuangTonJiAnDanWei"_s);
  RegisterForm<TFrmSouKuanQingKuangTonJiAnJinSouRen>(u"TFrmSouKuanQingKuangTonJiAnJinSouRen"_s);
  RegisterForm<TFrmFuKuanQingKuangTonJiAnShiJian>(u"TFrmFuKuanQingKuangTonJiAnShiJian"_s);
  RegisterForm<TFrmFuKuanQingKuangTonJiAnDanWei>(u"TFrmFuKuanQingKuangTonJiAnDanWei"_s);
  RegisterForm<TFrmFuKuanQingKuangTonJiAnJinSouRen>(u"TFrmFuKuanQingKuangTonJiAnJinSouRen"_s);
  RegisterForm<TFrmSouRuQingKuangTonJiAnShiJian>(u"TFrmSouRuQingKuangTonJiAnShiJian"_s);
  RegisterForm<TFrmSouRuQingKuangTonJiAnDanWei>(u"TFrmSouRuQingKuangTonJiAnDanWei"_s);
  RegisterForm<TFrmSouRuQingKuangTonJiAnJinSouRen>(u"TFrmSouRuQingKuangTonJiAnJinSouRen"_s);
  RegisterForm<TFrmZhiChuQingKuangTonJiAnShiJian>(u"TFrmZhiChuQingKuangTonJiAnShiJian"_s);
  RegisterForm<TFrmZhiChuQingKuangTonJiAnDanWei>(u"TFrmZhiChuQingKuangTonJiAnDanWei"_s);
  RegisterForm<TFrmZhiChuQingKuangTonJiAnJinSouRen>(u"TFrmZhiChuQingKuangTonJiAnJinSouRen"_s);
  RegisterForm<TFrmSangPinXiaoSouQingKuangTonJiAnShiJian>(u"TFrmSangPinXiaoSouQingKuangTonJiAnShiJian"_s);
  RegisterForm<TFrmSangPinXiaoSouQingKuangTonJiAnSangPin>(u"TFrmSangPinXiaoSouQingKuangTonJiAnSangPin"_s);
  RegisterForm<TFrmSangPinCaiGouQingKuangTonJiAnShiJian>(u"TFrmSangPinCaiGouQingKuangTonJiAnShiJian"_s);
  RegisterForm<TFrmSangPinCaiGouQingKuangTonJiAnSangPin>(u"TFrmSangPinCaiGouQingKuangTonJiAnSangPin"_s);
}
