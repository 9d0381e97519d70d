#include "foundation/core/operatorui.h"

#include "support/scriptedoperatorui.h"

#include <gtest/gtest.h>

// Without an installed interface nothing is shown and every question takes the answer that changes
// nothing: No, Cancel, no input, no file, no browser.
TEST(OperatorUi, TheSilentDefaultDeclinesEverything) {
  ScopedOperatorUi none(nullptr);
  IOperatorUi* ui = OperatorUi();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(AskYesNo(u"删除吗？"_qs), kIdNo);
  EXPECT_EQ(AskYesNoCancel(u"保存吗？"_qs), kIdCancel);
  QString value = u"preset"_qs;
  EXPECT_FALSE(InputText(u"密码"_qs, value, u'*', 10));
  EXPECT_EQ(value, u"preset"_qs);
  EXPECT_TRUE(ui->GetSaveFileName(u"导出"_qs, u"a.xls"_qs, {}).isEmpty());
  EXPECT_TRUE(ui->GetOpenFileName(u"导入"_qs, {}, {}).isEmpty());
  EXPECT_FALSE(ui->OpenUrl(u"https://example.org/"_qs));

  ScriptedOperatorUi scripted;
  {
    ScopedOperatorUi guard(&scripted);
    EXPECT_EQ(OperatorUi(), &scripted);
  }
  EXPECT_EQ(OperatorUi(), ui);
}
