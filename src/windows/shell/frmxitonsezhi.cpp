/*
 * Builds the settings dialog in its constructor, fills it from the global Xtsz, and on save
 * replaces the content of table xtsz before bringing Xtsz into line. SaveSqls turns the controls
 * into a statement batch; btnSaveClick sends it through Dm1 and closes the dialog once the write
 * has succeeded. Xtsz must therefore be loaded before the dialog is created, and it keeps its old
 * values when the save fails or is cancelled.
 */
#include "windows/shell/frmxitonsezhi.h"
#include "data/quanxian.h"

#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/windowtext.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmXiTonSeZhi::TFrmXiTonSeZhi(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmXiTonSeZhi"_s);
  setWindowTitle(u"系统设置"_s);
  auto* layout = new QVBoxLayout(this);
  pgc1 = new QTabWidget(this);
  pgc1->setObjectName(u"pgc1"_s);

  auto* user = new QWidget(pgc1);
  auto* ul = new QVBoxLayout(user);
  auto* group = new QGroupBox(u"使用单位信息"_s, user);
  auto* form = new QFormLayout(group);
  // Each edit holds no more than its xtsz column.
  auto edit = [&](QLineEdit*& e, const char* name, const QString& label, int maxLength) {
    e = new QLineEdit(group);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    e->setMinimumWidth(280);
    form->addRow(label, e);
  };
  edit(edtGsmc, "edtGsmc", u"公司名称"_s, 100);
  edit(edtLxdz, "edtLxdz", u"联系地址"_s, 200);
  edit(edtLxr, "edtLxr", u"联系人"_s, 50);
  edit(edtLxdh, "edtLxdh", u"联系电话"_s, 50);
  edit(edtCz, "edtCz", u"传真"_s, 50);
  edit(edtYb, "edtYb", u"邮编"_s, 20);
  edit(EdtWangZan, "EdtWangZan", u"公司网站"_s, 100);
  edit(edtDzyx, "edtDzyx", u"电子邮件"_s, 100);
  ul->addWidget(group);
  pgc1->addTab(user, u"用户信息设置"_s);

  auto* digits = new QWidget(pgc1);
  auto* dl = new QVBoxLayout(digits);
  auto* dform = new QFormLayout;
  auto spin = [&](QSpinBox*& s, const char* name, const QString& label) {
    s = new QSpinBox(digits);
    s->setObjectName(QString::fromLatin1(name));
    // The spin box clamps to 0..4, on loading too: a stored 6 would appear as 4 and be written
    // back as 4 at the next save.
    s->setRange(0, 4);
    dform->addRow(label, s);
  };
  spin(seDjxsw, "seDjxsw", u"单价小数位"_s);
  spin(seSlxs, "seSlxs", u"数量小数位"_s);
  spin(seJexs, "seJexs", u"金额小数位"_s);
  dl->addLayout(dform);
  auto* note = new QLabel(
      u"建议只在账套初建时修改小数位数, 如在账套内已有单据记录\n"
      u"的情况下修改小数位数, 将会影响已存在单据的计算精度."_s,
      digits);
  note->setObjectName(u"lblNote"_s);
  note->setStyleSheet(u"color: red;"_s);
  dl->addWidget(note);
  dl->addStretch();
  pgc1->addTab(digits, u"数字精度设置"_s);
  layout->addWidget(pgc1);

  layout->addLayout(AddSaveCancelRow(this, btnSave, btnCancel));
  connect(btnSave, &QPushButton::clicked, this, &TFrmXiTonSeZhi::btnSaveClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  edtGsmc->setText(Xtsz.GonSiMin);
  edtLxdz->setText(Xtsz.GonSiDiZhi);
  edtLxr->setText(Xtsz.LianXiRen);
  edtLxdh->setText(Xtsz.DianHua);
  edtCz->setText(Xtsz.CuanZen);
  edtYb->setText(Xtsz.YouBian);
  EdtWangZan->setText(Xtsz.WangZan);
  edtDzyx->setText(Xtsz.YouJian);
  seDjxsw->setValue(Xtsz.DanJiaXiaoSu);
  seSlxs->setValue(Xtsz.SuLiangXiaoSu);
  seJexs->setValue(Xtsz.JinEXiaoSu);
  pgc1->setCurrentIndex(0);
}

QStringList TFrmXiTonSeZhi::SaveSqls() {
  // Trimming changes the edits themselves, so the texts btnSaveClick later copies into Xtsz match
  // what was written.
  TrimAllText(this);
  QString sql = u"insert into xtsz(djxsw, slxsw, jexsw, gsm, gsdz, lxr, dh, cz, yb, wz, yj) values ("_s;
  sql += QString::number(seDjxsw->value()) + u", "_s + QString::number(seSlxs->value()) + u", "_s +
         QString::number(seJexs->value());
  // The order has to follow the column list above, from gsm to yj; swapping edtLxdh and edtCz
  // would store the phone as the fax without any error.
  for (QLineEdit* e : {edtGsmc, edtLxdz, edtLxr, edtLxdh, edtCz, edtYb, EdtWangZan, edtDzyx})
    sql += u", "_s + QuotedStr(e->text());
  sql += u")"_s;
  // The delete comes first so that the table ends with the one new row, whether it held none or
  // several before.
  return {u"delete from xtsz"_s, sql};
}

void TFrmXiTonSeZhi::btnSaveClick() {
  const QStringList sqls = SaveSqls();
  TCommandInfo cmd;
  cmd.MessageID = Cmd::SettingsChanged;
  QString err;
  // On failure the dialog stays open with the typed values, and Xtsz and HasSave are untouched;
  // without a data module the message has no detail because err is still empty.
  if (!Dm1 || !Dm1->dmExcSql(sqls, {u"select * from xtsz"_s}, QxPos::XiTonSeZhi, cmd, err)) {
    ShowInfo(u"系统设置保存失败!"_s + err);
    return;
  }
  // Committed: a failed re-read is only a warning, the settings stand as saved.
  if (!err.isEmpty()) ShowInfo(err);
  HasSave = true;
  // The Xtsz fields that GetXtSz reads from the ini file, such as QiYonShiShiTiShi, are not edited
  // here and keep their values.
  Xtsz.DanJiaXiaoSu = seDjxsw->value();
  Xtsz.SuLiangXiaoSu = seSlxs->value();
  Xtsz.JinEXiaoSu = seJexs->value();
  Xtsz.GonSiMin = edtGsmc->text();
  Xtsz.GonSiDiZhi = edtLxdz->text();
  Xtsz.LianXiRen = edtLxr->text();
  Xtsz.DianHua = edtLxdh->text();
  Xtsz.CuanZen = edtCz->text();
  Xtsz.YouBian = edtYb->text();
  Xtsz.WangZan = EdtWangZan->text();
  Xtsz.YouJian = edtDzyx->text();
  accept();
}
