// The contact box and the numbering rule editor's controls.

#include "foundation/core/clock.h"
#include "foundation/core/inifile.h"
#include "shell/frmbianhaobuize.h"
#include "shell/frmlianxiwomen.h"
#include "shell/frmputonsezhi.h"
#include "shelltestutil.h"
#include "support/fixedclock.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Gives each test its own temporary root and a scripted operator that records messages and links
// instead of showing them.
class DialogsTest : public ::testing::Test {
 protected:
  // Points the application paths into the temporary root, so the ini files written by the tests
  // land there.
  void SetUp() override { SetAppPaths(root.Path(), u"进销存"_qs, u"2017.03.16"_qs); }
  TempRoot root{false};
  // Must be declared before guard, which holds its address: members are destroyed in reverse
  // order, so the guard goes first.
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard{&ui};
};

TEST_F(DialogsTest, ContactBoxShowsNameVersionAndSettings) {
  IniWriteString(u"WangZhi"_qs, kContactSection, u"https://example.org/"_qs, AppInfo.IniFile);
  IniWriteString(u"QQ"_qs, kContactSection, u"12345"_qs, AppInfo.IniFile);
  // Created after the ini values are written, because its fields are checked without show() and
  // must be filled by the constructor.
  TFrmLianXiWoMen box;
  EXPECT_EQ(box.windowTitle(), u"联系我们"_qs);
  EXPECT_EQ(box.lbl1->text(), u"进销存_单机版"_qs);
  EXPECT_EQ(box.lbl2->text(), u"V 2017.03.16"_qs);
  EXPECT_EQ(box.lbledt1->text(), u"https://example.org/"_qs);
  EXPECT_EQ(box.lbledt3->text(), u"12345"_qs);
  EXPECT_TRUE(box.lbledt2->text().isEmpty());
  for (QLineEdit* e : {box.lbledt1, box.lbledt2, box.lbledt3, box.lbledt4, box.lbledt5}) EXPECT_TRUE(e->isReadOnly());
  box.show();
  // A real mouse click, so the wiring from the read-only field to its handler is tested along with
  // the handler.
  QTest::mouseClick(box.lbledt1, Qt::LeftButton);
  EXPECT_EQ(ui.Texts(u"url"_qs), QStringList{u"https://example.org/"_qs});
}

TEST_F(DialogsTest, ContactBoxWithoutAddressSaysSo) {
  TFrmLianXiWoMen box;
  box.lbledt1Click();
  EXPECT_EQ(ui.Texts(u"info"_qs), QStringList{u"尚未设置此项的网址！"_qs});
  EXPECT_TRUE(ui.Texts(u"url"_qs).isEmpty());
}

TEST_F(DialogsTest, NumberingEditorForcesZerosAndShowsTheSample) {
  // A fixed date, 5 March 2024, makes the samples predictable.
  FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
  SetClock(&clock);
  TFrmBianHaoBuiZe dlg;
  dlg.SetRule(u"xsdzbst"_qs, u"销售出库单编号设置"_qs);
  EXPECT_EQ(dlg.lbl1->text(), u"销售出库单编号设置"_qs);
  EXPECT_EQ(dlg.edtBhqz->maxLength(), 6);
  struct Case {
    const char16_t* prefix;
    int nian, yue, ri, sun;
    const char16_t* bhw;
    const char16_t* sample;
  };
  // The four digits of bhw are the widths of year, month, day and serial. So 4203 on this date
  // gives 2024, 03, no day and 001, hence No.202403001, while a year width of 2 gives 24.
  const Case cases[] = {
      {u"No.", 4, 2, 0, 3, u"4203", u"No.202403001"},
      {u"XSD-", 4, 2, 2, 3, u"4223", u"XSD-20240305001"},
      {u"X", 2, 2, 2, 1, u"2221", u"X2403051"},
      {u"A", 0, 2, 2, 4, u"0004", u"A0001"},   // year 0 forces month and day 0
      {u"B", 4, 0, 2, 2, u"4002", u"B202401"},  // month 0 forces day 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.bhw).toStdString());
    TBianHaoGuiZeInfo r;
    r.QianZui = QString::fromUtf16(c.prefix);
    r.Nian = c.nian;
    r.Yue = c.yue;
    r.Ri = c.ri;
    r.Sun = c.sun;
    dlg.ShowRule(r);
    // The rule is read back from the controls, not from r, so the result shows the zeros that the
    // editor forced.
    const TBianHaoGuiZeInfo got = dlg.RuleFromControls();
    EXPECT_EQ(TFrmBianHaoBuiZe::BhwOf(got), QString::fromUtf16(c.bhw));
    EXPECT_EQ(dlg.edtSl->text(), QString::fromUtf16(c.sample));
  }
  // The combos show what the rule forced.
  EXPECT_EQ(dlg.cbbRws->currentText(), u"0"_qs);
  // A change of any control refreshes the sample.
  dlg.cbbSxhws->setCurrentIndex(5);
  EXPECT_EQ(dlg.edtSl->text(), u"B2024000001"_qs);
  dlg.edtBhqz->setText(u"C"_qs);
  EXPECT_EQ(dlg.edtSl->text(), u"C2024000001"_qs);
  // The clock is a local variable, so the global pointer to it has to be cleared before the test
  // ends.
  SetClock(nullptr);
}

TEST_F(DialogsTest, MiscSettingsSaveToTheAccountSetIni) {
  SetZtInfo(u"演示"_qs, u"demo"_qs);
  // The account set's folder must exist before its ini file can be written.
  QDir().mkpath(ZtInfo.Path);
  Xtsz.QiYonShiShiTiShi = true;
  Xtsz.ShiShiTiShiHs = 10;
  TFrmPuTonSeZhi dlg;
  EXPECT_EQ(dlg.windowTitle(), u"杂项设置"_qs);
  EXPECT_TRUE(dlg.ChkShiShiTiShi->isChecked());
  EXPECT_EQ(dlg.SEdtShiShiTiShiHang->value(), 10);
  EXPECT_EQ(dlg.SEdtShiShiTiShiHang->minimum(), 1);
  EXPECT_EQ(dlg.SEdtShiShiTiShiHang->maximum(), 100);
  // The dialog has not been shown, so isVisible() would be false for any child; isVisibleTo tells
  // whether the label itself is hidden.
  EXPECT_FALSE(dlg.lbl2->isVisibleTo(&dlg));
  dlg.SEdtShiShiTiShiHang->setValue(25);
  dlg.ChkShiShiTiShi->setChecked(false);
  EXPECT_FALSE(dlg.SEdtShiShiTiShiHang->isEnabled());  // disabled, but its value still saved
  dlg.btnSave->click();
  EXPECT_TRUE(dlg.HasSave);
  // The fallback values, true here and 0 below, differ from the expected ones, so a key that was
  // never written fails the test.
  EXPECT_FALSE(IniReadBool(u"QiYonShiShiTiShi"_qs, u"sys"_qs, ZtInfo.IniFile, true));
  EXPECT_EQ(IniReadInteger(u"ShiShiTiShiHangSu"_qs, u"sys"_qs, ZtInfo.IniFile, 0), 25);
  // Saving must update the settings in memory too, not only the file.
  EXPECT_FALSE(Xtsz.QiYonShiShiTiShi);
  EXPECT_EQ(Xtsz.ShiShiTiShiHs, 25);
  Xtsz = TXtszInfo{};
}

TEST_F(DialogsTest, MiscSettingsCancelWritesNothing) {
  SetZtInfo(u"演示"_qs, u"demo"_qs);
  TFrmPuTonSeZhi dlg;
  dlg.ChkShiShiTiShi->setChecked(false);
  dlg.btnCancel->click();
  EXPECT_FALSE(dlg.HasSave);
  // The root is new for this test, so the mere existence of the ini file would prove a write.
  EXPECT_FALSE(QFile::exists(ZtInfo.IniFile));
  EXPECT_TRUE(Xtsz.QiYonShiShiTiShi);
}

}  // namespace
