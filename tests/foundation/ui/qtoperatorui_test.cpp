/*
 * Checks the text input dialog and the conversion of file filters from pipe form to Qt form. The
 * dialog is driven by simulated keys and clicks without running its event loop.
 */
#include "foundation/ui/qtoperatorui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(InputTextDialog, LayoutAndAnswer) {
  QDialog* dlg = CreateInputTextDialog(u"请输入密码："_qs, u"abc"_qs, u'*', 10);
  EXPECT_EQ(dlg->windowTitle(), u"友情提示"_qs);
  EXPECT_EQ(dlg->width(), 300);
  auto* edt = dlg->findChild<QLineEdit*>(u"edtValue"_qs);
  ASSERT_NE(edt, nullptr);
  EXPECT_EQ(edt->echoMode(), QLineEdit::Password);
  EXPECT_EQ(edt->maxLength(), 10);
  EXPECT_EQ(edt->selectedText(), u"abc"_qs);
  auto* ok = dlg->findChild<QPushButton*>(u"btnOk"_qs);
  auto* cancel = dlg->findChild<QPushButton*>(u"btnCancel"_qs);
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text(), u"确定"_qs);
  EXPECT_EQ(cancel->text(), u"取消"_qs);
  EXPECT_EQ(ok->geometry().left(), 60);
  EXPECT_EQ(cancel->geometry().left(), 160);
  // QRect's bottom() is one less than top plus height, so the 1 restores the true edge before the
  // margin of 20.
  EXPECT_EQ(dlg->height(), ok->geometry().bottom() + 1 + 20);
  dlg->show();
  // The preset text is selected, so typing replaces it.
  QTest::keyClicks(edt, "xyz");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(edt->text(), u"xyz"_qs);
  delete dlg;
}

// Label and pattern alternate between pipes, semicolons become spaces, and text without a pipe
// passes unchanged.
TEST(QtFileFilter, PipeFormBecomesQtForm) {
  EXPECT_EQ(QtFileFilter(u"备份文件(.ZvBak)|*.ZvBak"_qs), u"备份文件(.ZvBak) (*.ZvBak)"_qs);
  EXPECT_EQ(QtFileFilter(u"Excel(*.xls)|*.xls|所有文件|*.*"_qs), u"Excel(*.xls) (*.xls);;所有文件 (*.*)"_qs);
  EXPECT_EQ(QtFileFilter(u"图片|*.png;*.jpg"_qs), u"图片 (*.png *.jpg)"_qs);
  EXPECT_EQ(QtFileFilter(u"Excel 文件 (*.xls)"_qs), u"Excel 文件 (*.xls)"_qs);
}

}  // namespace
