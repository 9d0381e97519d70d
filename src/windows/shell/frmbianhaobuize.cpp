#include "windows/shell/frmbianhaobuize.h"
#include "data/quanxian.h"

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/bianhao.h"
#include "data/dm1.h"

#include "core/dataset/datapacket.h"

#include "widgets/foundation/dialogparts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QComboBox* Combo(QWidget* parent, const QString& name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

void SetComboText(QComboBox* c, int value) {
  const int i = c->findText(QString::number(value));
  c->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

TFrmBianHaoBuiZe::TFrmBianHaoBuiZe(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmBianHaoBuiZe"_s);
  setWindowTitle(u"编号规则设置"_s);
  auto* layout = new QVBoxLayout(this);
  lbl1 = new QLabel(this);
  lbl1->setObjectName(u"lbl1"_s);
  QFont f = lbl1->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  lbl1->setFont(f);
  layout->addWidget(lbl1);

  auto* grid = new QGridLayout;
  edtBhqz = new QLineEdit(this);
  edtBhqz->setObjectName(u"edtBhqz"_s);
  edtBhqz->setMaxLength(6);
  cbbNws = Combo(this, u"cbbNws"_s, {u"0"_s, u"2"_s, u"4"_s});
  cbbYws = Combo(this, u"cbbYws"_s, {u"0"_s, u"2"_s});
  cbbRws = Combo(this, u"cbbRws"_s, {u"0"_s, u"2"_s});
  cbbSxhws = Combo(this, u"cbbSxhws"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
  edtSl = new QLineEdit(this);
  edtSl->setObjectName(u"edtSl"_s);
  edtSl->setReadOnly(true);
  const std::pair<const char16_t*, QWidget*> rows[] = {{u"编号前缀", edtBhqz},    {u"年位数", cbbNws},
                                                       {u"月位数", cbbYws},       {u"日位数", cbbRws},
                                                       {u"顺序号位数", cbbSxhws}, {u"示例", edtSl}};
  int r = 0;
  for (const auto& [label, w] : rows) {
    grid->addWidget(new QLabel(QString::fromUtf16(label), this), r, 0);
    grid->addWidget(w, r, 1);
    ++r;
  }
  layout->addLayout(grid);
  layout->addLayout(AddSaveCancelRow(this, btnSave, btnCancel));

  connect(edtBhqz, &QLineEdit::textChanged, this, &TFrmBianHaoBuiZe::RefreshSample);
  for (QComboBox* c : {cbbNws, cbbYws, cbbRws, cbbSxhws})
    connect(c, &QComboBox::currentIndexChanged, this, &TFrmBianHaoBuiZe::RefreshSample);
  connect(btnSave, &QPushButton::clicked, this, &TFrmBianHaoBuiZe::btnSaveClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmBianHaoBuiZe::SetRule(const QString& ruleName, const QString& heading) {
  RuleName = ruleName;
  lbl1->setText(heading);
}

void TFrmBianHaoBuiZe::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (loaded_) return;
  loaded_ = true;
  QTimer::singleShot(1, this, [this] {
    if (!LoadRule()) reject();
  });
}

void TFrmBianHaoBuiZe::ShowRule(const TBianHaoGuiZeInfo& rule) {
  loading_ = true;
  edtBhqz->setText(rule.QianZui);
  SetComboText(cbbNws, rule.Nian);
  SetComboText(cbbYws, rule.Yue);
  SetComboText(cbbRws, rule.Ri);
  SetComboText(cbbSxhws, std::clamp(rule.Sun, 1, 6));
  loading_ = false;
  RefreshSample();
}

bool TFrmBianHaoBuiZe::LoadRule() {
  // The same query and parser as the numbering itself, so that the sample matches the numbers given.
  QStringList results;
  if (!Dm1 || !Dm1->dmGetSj2({BianHaoGuiZeSql(RuleName)}, results, kQxWuXu)) return false;
  DataPacket p;
  try {
    p = DataPacket::FromXml(results.value(0));
  } catch (const std::exception&) {
    return false;
  }
  TBianHaoGuiZeInfo rule = DefaultBianHaoGuiZe(RuleName);
  if (p.RowCount() == 1) {
    auto text = [&](const QString& field) {
      const int i = p.FieldIndex(field);
      return i < 0 ? QString() : p.rows[0].value(i).toString();
    };
    rule = BianHaoGuiZeFromRow(text(u"stm"_s), text(u"qz"_s), text(u"bhw"_s));
  }
  ShowRule(rule);
  return true;
}

TBianHaoGuiZeInfo TFrmBianHaoBuiZe::RuleFromControls() {
  TBianHaoGuiZeInfo rule;
  rule.MinCen = RuleName;
  rule.QianZui = edtBhqz->text();
  bool ok = false;
  rule.Nian = cbbNws->currentText().toInt(&ok);
  if (!ok) rule.Nian = 2;
  const bool wasLoading = loading_;
  loading_ = true;
  if (rule.Nian == 0) {
    rule.Yue = 0;
    rule.Ri = 0;
    SetComboText(cbbYws, 0);
    SetComboText(cbbRws, 0);
  } else {
    rule.Yue = cbbYws->currentText() == u"2"_s ? 2 : 0;
    if (rule.Yue == 0) {
      rule.Ri = 0;
      SetComboText(cbbRws, 0);
    } else {
      rule.Ri = cbbRws->currentText() == u"2"_s ? 2 : 0;
    }
  }
  loading_ = wasLoading;
  rule.Sun = cbbSxhws->currentIndex() + 1;
  return rule;
}

QString TFrmBianHaoBuiZe::BhwOf(const TBianHaoGuiZeInfo& rule) {
  return QString::number(rule.Nian) + QString::number(rule.Yue) + QString::number(rule.Ri) + QString::number(rule.Sun);
}

void TFrmBianHaoBuiZe::RefreshSample() {
  if (loading_) return;
  const TBianHaoGuiZeInfo rule = RuleFromControls();
  edtSl->setText(BianHaoCandidate(BianHaoHead(rule, Clock().Now().date()), 1, rule.Sun));
}

void TFrmBianHaoBuiZe::btnSaveClick() {
  const TBianHaoGuiZeInfo rule = RuleFromControls();
  // The delete matches the rule row the way the numbering reads it (case aside), so no second row stays.
  const QStringList sqls{u"delete from bhgz where lower(STM) = lower("_s + QuotedStr(RuleName) + u")"_s,
                         u"insert into bhgz (qz,bhw,STM) values ("_s + QuotedStr(rule.QianZui) + u","_s +
                             QuotedStr(BhwOf(rule)) + u","_s + QuotedStr(RuleName) + u")"_s};
  TCommandInfo none;
  none.MessageID = 0;
  QString err;
  if (Dm1 && Dm1->dmExcSql(sqls, {}, QxPos::BianHaoGuiZe, none, err)) {
    ShowInfo(u"单据编号规则修改成功！"_s);
    accept();
    return;
  }
  if (err.toUpper().contains(u"UNQ1_BHGZ"_s)) ShowInfo(u"已经有其他单据使用了该前缀！单据前缀不可相同！"_s);
  else ShowInfo(u"修改单据编号规则失败！"_s + err);
}
