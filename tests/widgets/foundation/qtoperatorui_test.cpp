/*
 * Drives the operator-facing dialogs and checks their texts, sizes and answers. The input dialog
 * and the message box come from factory functions, so the tests show them without blocking and
 * inspect them directly. Calls on QtOperatorUi block until the dialog closes, so those tests first
 * start a QTimer whose callback finds the open dialog, records what it shows and then answers it.
 * The timer has to be running before the call, since nothing after the call runs until the dialog
 * has been closed.
 */
#include "widgets/foundation/qtoperatorui.h"
#include "support/waits.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(InputTextDialog, LayoutAndAnswer) {
  // The test owns the returned dialog and deletes it at the end. The mask character '*' is what
  // turns the edit into password mode, and 10 becomes its length limit.
  QDialog* dlg = CreateInputTextDialog(u"请输入密码："_s, u"abc"_s, u'*', 10);
  EXPECT_EQ(dlg->windowTitle(), u"友情提示"_s);
  EXPECT_EQ(dlg->width(), 300);
  auto* edt = dlg->findChild<QLineEdit*>(u"edtValue"_s);
  ASSERT_NE(edt, nullptr);
  EXPECT_EQ(edt->echoMode(), QLineEdit::Password);
  EXPECT_EQ(edt->maxLength(), 10);
  // The initial text comes up selected, so the keys typed below replace it: the result is "xyz",
  // not "abcxyz".
  EXPECT_EQ(edt->selectedText(), u"abc"_s);
  auto* ok = dlg->findChild<QPushButton*>(u"btnOk"_s);
  auto* cancel = dlg->findChild<QPushButton*>(u"btnCancel"_s);
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text(), u"确定"_s);
  EXPECT_EQ(cancel->text(), u"取消"_s);
  EXPECT_EQ(ok->geometry().left(), 60);
  EXPECT_EQ(cancel->geometry().left(), 160);
  // QRect::bottom() is the last row inside the button, so + 1 gives the first row below it and 20
  // is the margin under the buttons.
  EXPECT_EQ(dlg->height(), ok->geometry().bottom() + 1 + 20);
  dlg->show();
  QTest::keyClicks(edt, "xyz");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(edt->text(), u"xyz"_s);
  delete dlg;
}

TEST(QtFileFilter, PipeFormBecomesQtForm) {
  EXPECT_EQ(QtFileFilter(u"备份文件(.ZvBak)|*.ZvBak"_s), u"备份文件(.ZvBak) (*.ZvBak)"_s);
  // Label and pattern alternate between pipes, and each pair becomes one Qt entry, joined by ";;".
  EXPECT_EQ(QtFileFilter(u"Excel(*.xls)|*.xls|所有文件|*.*"_s), u"Excel(*.xls) (*.xls);;所有文件 (*.*)"_s);
  EXPECT_EQ(QtFileFilter(u"图片|*.png;*.jpg"_s), u"图片 (*.png *.jpg)"_s);
  // Text without a pipe is already in Qt form and must come back unchanged.
  EXPECT_EQ(QtFileFilter(u"Excel 文件 (*.xls)"_s), u"Excel 文件 (*.xls)"_s);
}

}  // namespace

namespace {

TEST(QtMessageBox, TitleFitsTheBox) {
  for (const QString& title : {u"友情提示："_s, u"软件出错："_s}) {
    std::unique_ptr<QMessageBox> box(CreateMessageBox(QMessageBox::NoIcon, title, u"好"_s, QMessageBox::Ok));
    box->show();
    // The message is a single character, so the contents alone would not make the box wide; the
    // width has to follow the title, with 150 pixels on top of its text.
    EXPECT_SOON(box->width() >= box->fontMetrics().horizontalAdvance(title) + 150) << title.toStdString();
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), u"确定"_s);
  }
}

// Enter on the real box presses its default button: No where Yes would destroy data.
TEST(QtMessageBox, EnterAnswersTheDefaultButton) {
  struct Case {
    AskDefault def;
    int answer;
    QString defaultText;
  };
  for (const Case& c : {Case{AskDefault::No, kIdNo, u"否(&N)"_s}, Case{AskDefault::Yes, kIdYes, u"是(&Y)"_s}}) {
    QString shownDefault;
    QTimer poll;
    // This fires inside the event loop that AskYesNo runs while it waits for the answer.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !shownDefault.isEmpty()) return;
      // "-" stands for a missing default button; it keeps shownDefault non-empty, so Enter is
      // still sent only once.
      shownDefault = box->defaultButton() ? box->defaultButton()->text() : u"-"_s;
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(20);
    QtOperatorUi ui;
    EXPECT_EQ(ui.AskYesNo(u"此操作将彻底从数据库中删除本单据，不可恢复！！！"_s, c.def), c.answer) << int(c.def);
    poll.stop();
    EXPECT_EQ(shownDefault, c.defaultText);
  }
}

// The save dialog speaks Chinese and never asks about overwriting: the callers ask once, in Chinese.
TEST(QtFileDialogs, ChineseAndNoOverwriteQuestionOfTheirOwn) {
  // The translator and the default locale are process-wide, so both are put back before the final
  // checks.
  QTranslator* tr = InstallChineseQtTranslation();
  ASSERT_NE(tr, nullptr);
  QTemporaryDir dir;
  const QString existing = dir.filePath(u"a.xls"_s);
  // The file must already exist, or there would be nothing to ask about overwriting.
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QString saveText, cancelText;
  bool dontConfirm = false, asked = false;
  // The dialog is answered as soon as it shows; nothing waits forever.
  QTimer poll;
  int ticks = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // A question would sit on top of the file dialog as the active modal widget, so it is looked
    // for first; accepting it lets the test go on and fail on asked instead of hanging.
    if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = true;
      q->accept();
      return;
    }
    QFileDialog* dlg = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dlg = d;
    if (!dlg) {
      if (++ticks > 200) poll.stop();
      return;
    }
    // At 50 ms a tick, 200 ticks are about 10 seconds. After that the dialog is rejected so that
    // GetSaveFileName can return.
    if (++ticks > 200) {
      QMetaObject::invokeMethod(dlg, "reject");
      return;
    }
    if (!saveText.isEmpty()) return;  // accepted already, waiting for a question
    // Options and button texts are read before the click on Save, which may close the dialog.
    dontConfirm = dlg->testOption(QFileDialog::DontConfirmOverwrite);
    auto* box = dlg->findChild<QDialogButtonBox*>();
    if (box && box->button(QDialogButtonBox::Save)) saveText = box->button(QDialogButtonBox::Save)->text();
    if (box && box->button(QDialogButtonBox::Cancel)) cancelText = box->button(QDialogButtonBox::Cancel)->text();
    // "fileNameEdit" is the object name of the name box in Qt's own widget-based file dialog.
    if (auto* name = dlg->findChild<QLineEdit*>(u"fileNameEdit"_s)) name->setText(existing);
    if (box && box->button(QDialogButtonBox::Save)) box->button(QDialogButtonBox::Save)->click();
  });
  poll.start(50);
  QtOperatorUi ui;
  const QString chosen = ui.GetSaveFileName(u"导出Excel"_s, dir.path(), u"Excel文件(*.xls)|*.xls"_s);
  poll.stop();
  QCoreApplication::removeTranslator(tr);
  delete tr;
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(chosen, existing);
  EXPECT_TRUE(dontConfirm);
  EXPECT_FALSE(asked);
  // Only part of the label is compared, so a mnemonic such as (&S) does not matter.
  EXPECT_TRUE(saveText.contains(u"保存"_s)) << saveText.toStdString();
  EXPECT_TRUE(cancelText.contains(u"取消"_s)) << cancelText.toStdString();
}

}  // namespace
