/*
 * Puts questions, notices, text input and file choices to the user in modal Qt dialogs. The
 * message methods go through ShowBox, which runs a box from CreateMessageBox and returns the
 * button pressed; the Ask methods turn that into the kId codes. The Create functions only build a
 * dialog, so whoever calls them runs and deletes it. UseChineseSystemLocale has to run before the
 * QApplication exists and InstallChineseQtTranslation after, because its translator is a child of
 * qApp.
 */
#include "widgets/foundation/qtoperatorui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QUrl>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

int ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  std::unique_ptr<QMessageBox> box(CreateMessageBox(icon, caption, text, int(buttons), int(defaultButton)));
  return box->exec();
}

}  // namespace

QMessageBox* CreateMessageBox(int icon, const QString& caption, const QString& text, int buttons, int defaultButton) {
  auto* box = new QMessageBox(QMessageBox::Icon(icon), caption, text, QMessageBox::StandardButtons(buttons),
                              QApplication::activeWindow());
  box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // A mask with Yes must contain No as well, since button() returns null for a button the box does
  // not have. Escape and the close button answer Cancel when there is one.
  if (buttons & QMessageBox::Yes) {
    box->button(QMessageBox::Yes)->setText(u"是(&Y)"_s);
    box->button(QMessageBox::No)->setText(u"否(&N)"_s);
    if (buttons & QMessageBox::Cancel) {
      box->button(QMessageBox::Cancel)->setText(u"取消"_s);
      box->setEscapeButton(QMessageBox::Cancel);
    }
  } else if (buttons & QMessageBox::Ok) {
    box->button(QMessageBox::Ok)->setText(u"确定"_s);
  }
  // For a default of 0 button() finds nothing, the cast gives null and Qt's own choice stands.
  if (auto* b = qobject_cast<QPushButton*>(box->button(QMessageBox::StandardButton(defaultButton))))
    box->setDefaultButton(b);
  // A short text makes a box narrower than its title, which the window frame then cuts: keep room
  // for the title and the frame's buttons.
  const int titleWidth = box->fontMetrics().horizontalAdvance(caption) + 160;
  // An empty spacer in a new last row, spanning the grid's columns, sets the minimum width. A
  // caption 80 pixels wide asks for 240.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  return box;
}

void UseChineseSystemLocale() {
  // LC_ALL would win over every category: what it said stays for the character type and collation.
  if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
    // With LC_ALL at de_DE.UTF-8 and LC_CTYPE unset, LC_CTYPE becomes de_DE.UTF-8; a category with
    // a value of its own keeps it. The copy has to be made before LC_ALL is removed.
    for (const char* keep : {"LC_CTYPE", "LC_COLLATE"})
      if (qEnvironmentVariableIsEmpty(keep)) qputenv(keep, all);
    qunsetenv("LC_ALL");
  }
  for (const char* category : {"LC_NUMERIC", "LC_TIME", "LC_MONETARY", "LC_MESSAGES", "LC_MEASUREMENT"})
    qputenv(category, "zh_CN.UTF-8");
}

QTranslator* InstallChineseQtTranslation() {
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Only the translator is given up here; the default locale set above stays Chinese.
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

void QtOperatorUi::ShowInfo(const QString& text) {
  ShowBox(QMessageBox::NoIcon, u"友情提示："_s, text, QMessageBox::Ok);
}

void QtOperatorUi::ShowNotice(const QString& caption, const QString& text) {
  ShowBox(QMessageBox::Information, caption, text, QMessageBox::Ok);
}

int QtOperatorUi::AskYesNo(const QString& text, AskDefault def) {
  // Whatever is not Yes counts as No, so closing the box never confirms.
  return ShowBox(QMessageBox::NoIcon, u"友情提示："_s, text, QMessageBox::Yes | QMessageBox::No,
                 def == AskDefault::No ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes
             ? kIdYes
             : kIdNo;
}

int QtOperatorUi::AskYesNoCancel(const QString& text) {
  const int rc = ShowBox(QMessageBox::NoIcon, u"友情提示："_s, text,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return rc == QMessageBox::Yes ? kIdYes : rc == QMessageBox::No ? kIdNo : kIdCancel;
}

void QtOperatorUi::ShowError(const QString& text) {
  ShowBox(QMessageBox::Critical, u"软件出错："_s, text, QMessageBox::Ok);
}

// The layout is computed from the height of the wrapped prompt. A label 16 high ends at 36, the
// edit runs from 46 with height 22, the buttons start at 83 and the dialog is 133 high.
QDialog* CreateInputTextDialog(const QString& prompt, const QString& value, QChar passwordChar, int maxLength) {
  auto* dlg = new QDialog(QApplication::activeWindow());
  dlg->setWindowTitle(u"友情提示"_s);
  dlg->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* lbl = new QLabel(prompt, dlg);
  lbl->setObjectName(u"lblPrompt"_s);
  lbl->setWordWrap(true);
  lbl->setGeometry(20, 20, 260, 0);
  lbl->setFixedWidth(260);
  lbl->adjustSize();
  const int lblBottom = 20 + lbl->sizeHint().height();
  auto* edt = new QLineEdit(value, dlg);
  edt->setObjectName(u"edtValue"_s);
  edt->setGeometry(20, lblBottom + 10, 260, 22);
  if (!passwordChar.isNull()) edt->setEchoMode(QLineEdit::Password);
  // Zero or less keeps the QLineEdit limit; a positive limit also cuts a longer initial value.
  if (maxLength > 0) edt->setMaxLength(maxLength);
  edt->selectAll();
  // QRect::bottom() is the last row inside the rectangle, hence the extra 1 before the gap of 15.
  const int btnTop = edt->geometry().bottom() + 1 + 15;
  auto* ok = new QPushButton(u"确定"_s, dlg);
  ok->setObjectName(u"btnOk"_s);
  ok->setGeometry(60, btnTop, 80, 30);
  ok->setDefault(true);
  auto* cancel = new QPushButton(u"取消"_s, dlg);
  cancel->setObjectName(u"btnCancel"_s);
  cancel->setGeometry(160, btnTop, 80, 30);
  QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
  dlg->setFixedSize(300, btnTop + 30 + 20);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    dlg->move(screen->availableGeometry().center() - QPoint(150, dlg->height() / 2));
  }
  edt->setFocus();
  return dlg;
}

bool QtOperatorUi::InputText(const QString& prompt, QString& value, QChar passwordChar, int maxLength) {
  QDialog* dlg = CreateInputTextDialog(prompt, value, passwordChar, maxLength);
  const bool ok = dlg->exec() == QDialog::Accepted;
  // The text has to be read before the dialog, which owns the edit, is deleted. On cancel the
  // caller's value stays as it was.
  if (ok) value = dlg->findChild<QLineEdit*>(u"edtValue"_s)->text();
  delete dlg;
  return ok;
}

QString QtFileFilter(const QString& filter) {
  if (!filter.contains(u'|')) return filter;
  const QStringList parts = filter.split(u'|');
  QStringList out;
  // Pieces are taken in pairs of description and patterns, so a last description without patterns
  // is dropped: "A|*.a|B" gives "A (*.a)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    out << parts[i] + u" ("_s + patterns + u')';
  }
  return out.join(u";;"_s);
}

QString QtOperatorUi::GetSaveFileName(const QString& title, const QString& fileName, const QString& filter) {
  // Every caller asks the overwrite question itself, in Chinese, after adding the extension.
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, fileName, QtFileFilter(filter), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

QString QtOperatorUi::GetOpenFileName(const QString& title, const QString& dir, const QString& filter) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, dir, QtFileFilter(filter));
}

bool QtOperatorUi::OpenUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }
