#include "core/foundation/operatorui.h"

#include "support/scriptedoperatorui.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Without an installed interface nothing is shown and every question takes the answer that changes
// nothing: No, Cancel, no input, no file, no browser.
TEST(OperatorUi, TheSilentDefaultDeclinesEverything) {
  ScopedOperatorUi none(nullptr);
  IOperatorUi* ui = OperatorUi();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(AskYesNo(u"删除吗？"_s), kIdNo);
  EXPECT_EQ(AskYesNoCancel(u"保存吗？"_s), kIdCancel);
  QString value = u"preset"_s;
  EXPECT_FALSE(InputText(u"密码"_s, value, u'*', 10));
  EXPECT_EQ(value, u"preset"_s);
  EXPECT_TRUE(ui->GetSaveFileName(u"导出"_s, u"a.xls"_s, {}).isEmpty());
  EXPECT_TRUE(ui->GetOpenFileName(u"导入"_s, {}, {}).isEmpty());
  EXPECT_FALSE(ui->OpenUrl(u"https://example.org/"_s));

  ScriptedOperatorUi scripted;
  {
    ScopedOperatorUi guard(&scripted);
    EXPECT_EQ(OperatorUi(), &scripted);
  }
  EXPECT_EQ(OperatorUi(), ui);
}
