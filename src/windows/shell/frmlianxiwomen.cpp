/*
 * Shows the program's name and version with five read-only contact values, read from the program's
 * ini file when the dialog is built. An event filter on the first value makes it act as a link:
 * releasing the mouse on it leads to lbledt1Click, which opens the address.
 */
#include "windows/shell/frmlianxiwomen.h"

#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmLianXiWoMen::TFrmLianXiWoMen(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FrmLianXiWoMen"_s);
  setWindowTitle(u"联系我们"_s);
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  lbl1 = new QLabel(AppInfo.Name, this);
  lbl1->setObjectName(u"lbl1"_s);
  QFont f = lbl1->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  lbl1->setFont(f);
  lbl2 = new QLabel(u"V "_s + AppInfo.Version, this);
  lbl2->setObjectName(u"lbl2"_s);
  layout->addWidget(lbl1);
  layout->addWidget(lbl2);
  auto* form = new QFormLayout;
  const IniFile ini(AppInfo.IniFile);
  const struct {
    const char16_t* label;
    const char16_t* key;
  } rows[] = {
      {u"网址 ", u"WangZhi"}, {u"手机 ", u"ShouJi"}, {u"QQ ", u"QQ"}, {u"MSN ", u"MSN"}, {u"邮件 ", u"YouJian"}};
  // Runs parallel to rows: index i pairs a label and ini key with the member that keeps its edit
  // box, so both lists must keep the same order and length.
  QLineEdit** edits[] = {&lbledt1, &lbledt2, &lbledt3, &lbledt4, &lbledt5};
  for (int i = 0; i < 5; ++i) {
    auto* e = new QLineEdit(ini.ReadString(kContactSection, QString::fromUtf16(rows[i].key), QString()), this);
    e->setObjectName(u"lbledt"_s + QString::number(i + 1));
    e->setReadOnly(true);
    e->setMinimumWidth(240);
    form->addRow(QString::fromUtf16(rows[i].label), e);
    *edits[i] = e;
  }
  lbledt1->setCursor(Qt::PointingHandCursor);
  lbledt1->installEventFilter(this);
  layout->addLayout(form);
}

// The release is still passed on to the base class, so the edit box keeps its normal mouse
// handling.
bool TFrmLianXiWoMen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbledt1 && event->type() == QEvent::MouseButtonRelease) lbledt1Click();
  return QDialog::eventFilter(watched, event);
}

void TFrmLianXiWoMen::lbledt1Click() {
  // Trimming makes a value of blanks count as not set.
  const QString url = lbledt1->text().trimmed();
  if (url.isEmpty()) {
    ShowInfo(u"尚未设置此项的网址！"_s);
    return;
  }
  OperatorUi()->OpenUrl(url);
}
