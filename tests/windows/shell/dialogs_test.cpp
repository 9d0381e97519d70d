// The contact box and the numbering rule editor's controls.

#include "core/foundation/clock.h"
#include "core/foundation/inifile.h"
#include "shelltestutil.h"
#include "support/fixedclock.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"
#include "windows/shell/frmbianhaobuize.h"
#include "windows/shell/frmlianxiwomen.h"
#include "windows/shell/frmputonsezhi.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Builds the contact box, the numbering rule editor and the misc settings dialog directly, without
// a main window, and checks their controls against settings and back. Paths point into a temporary
// root, so the ini files read and written belong to the test. Messages and opened addresses are
// recorded by the scripted ui. The dialogs take their values when constructed, so a test writes
// its settings first; AppInfo, ZtInfo, Xtsz and the clock are globals shared between tests.
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppPaths(root.Path(), u"进销存"_s, u"2017.03.16"_s); }
  TempRoot root{false};
  ScriptedOperatorUi ui;
  // Declared after ui, so it is destroyed first and never outlives the object it points to.
  ScopedOperatorUi guard{&ui};
};

TEST_F(DialogsTest, ContactBoxShowsNameVersionAndSettings) {
  IniWriteString(u"WangZhi"_s, kContactSection, u"https://example.org/"_s, AppInfo.IniFile);
  IniWriteString(u"QQ"_s, kContactSection, u"12345"_s, AppInfo.IniFile);
  TFrmLianXiWoMen box;
  EXPECT_EQ(box.windowTitle(), u"联系我们"_s);
  EXPECT_EQ(box.lbl1->text(), u"进销存_单机版"_s);
  EXPECT_EQ(box.lbl2->text(), u"V 2017.03.16"_s);
  EXPECT_EQ(box.lbledt1->text(), u"https://example.org/"_s);
  EXPECT_EQ(box.lbledt3->text(), u"12345"_s);
  // No entry was written for this field, so it stays empty instead of showing a placeholder.
  EXPECT_TRUE(box.lbledt2->text().isEmpty());
  for (QLineEdit* e : {box.lbledt1, box.lbledt2, box.lbledt3, box.lbledt4, box.lbledt5}) EXPECT_TRUE(e->isReadOnly());
  box.show();
  QTest::mouseClick(box.lbledt1, Qt::LeftButton);
  EXPECT_EQ(ui.Texts(u"url"_s), QStringList{u"https://example.org/"_s});
}

TEST_F(DialogsTest, ContactBoxWithoutAddressSaysSo) {
  TFrmLianXiWoMen box;
  box.lbledt1Click();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"尚未设置此项的网址！"_s});
  EXPECT_TRUE(ui.Texts(u"url"_s).isEmpty());
}

TEST_F(DialogsTest, NumberingEditorForcesZerosAndShowsTheSample) {
  // The sample number contains today's date, so the clock is pinned to 2024-03-05.
  FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
  SetClock(&clock);
  TFrmBianHaoBuiZe dlg;
  dlg.SetRule(u"xsdzbst"_s, u"销售出库单编号设置"_s);
  EXPECT_EQ(dlg.lbl1->text(), u"销售出库单编号设置"_s);
  EXPECT_EQ(dlg.edtBhqz->maxLength(), 6);
  struct Case {
    const char16_t* prefix;
    int nian, yue, ri, sun;
    const char16_t* bhw;
    const char16_t* sample;
  };
  // The numbers are digit counts for year, month, day and serial. XSD- with 4, 2, 2, 3 gives 2024,
  // 03, 05 and serial 1 padded to 001; a two-digit year gives 24.
  const Case cases[] = {
      {u"No.", 4, 2, 0, 3, u"4203", u"No.202403001"},
      {u"XSD-", 4, 2, 2, 3, u"4223", u"XSD-20240305001"},
      {u"X", 2, 2, 2, 1, u"2221", u"X2403051"},
      {u"A", 0, 2, 2, 4, u"0004", u"A0001"},  // year 0 forces month and day 0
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
    // The rule is read back from the controls, so the comparison sees the digits after forcing: 0,
    // 2, 2, 4 comes back as 0004.
    const TBianHaoGuiZeInfo got = dlg.RuleFromControls();
    EXPECT_EQ(TFrmBianHaoBuiZe::BhwOf(got), QString::fromUtf16(c.bhw));
    EXPECT_EQ(dlg.edtSl->text(), QString::fromUtf16(c.sample));
  }
  // The combos show what the rule forced.
  EXPECT_EQ(dlg.cbbRws->currentText(), u"0"_s);
  // A change of any control refreshes the sample.
  dlg.cbbSxhws->setCurrentIndex(5);
  EXPECT_EQ(dlg.edtSl->text(), u"B2024000001"_s);
  dlg.edtBhqz->setText(u"C"_s);
  EXPECT_EQ(dlg.edtSl->text(), u"C2024000001"_s);
  // The clock is a local object, so the global pointer to it must be dropped before the test
  // returns.
  SetClock(nullptr);
}

TEST_F(DialogsTest, MiscSettingsSaveToTheAccountSetIni) {
  SetZtInfo(u"演示"_s, u"demo"_s);
  // The account set folder has to exist before the dialog can write its ini file there.
  QDir().mkpath(ZtInfo.Path);
  Xtsz.QiYonShiShiTiShi = true;
  Xtsz.ShiShiTiShiHs = 10;
  TFrmPuTonSeZhi dlg;
  EXPECT_EQ(dlg.windowTitle(), u"杂项设置"_s);
  EXPECT_TRUE(dlg.ChkShiShiTiShi->isChecked());
  EXPECT_EQ(dlg.SEdtShiShiTiShiHang->value(), 10);
  EXPECT_EQ(dlg.SEdtShiShiTiShiHang->minimum(), 1);
  EXPECT_EQ(dlg.SEdtShiShiTiShiHang->maximum(), 100);
  // isVisibleTo reports whether the label would show with its dialog, which works although the
  // dialog is never shown.
  EXPECT_FALSE(dlg.lbl2->isVisibleTo(&dlg));
  dlg.SEdtShiShiTiShiHang->setValue(25);
  dlg.ChkShiShiTiShi->setChecked(false);
  EXPECT_FALSE(dlg.SEdtShiShiTiShiHang->isEnabled());  // disabled, but its value still saved
  dlg.btnSave->click();
  EXPECT_TRUE(dlg.HasSave);
  EXPECT_FALSE(IniReadBool(u"QiYonShiShiTiShi"_s, u"sys"_s, ZtInfo.IniFile, true));
  EXPECT_EQ(IniReadInteger(u"ShiShiTiShiHangSu"_s, u"sys"_s, ZtInfo.IniFile, 0), 25);
  EXPECT_FALSE(Xtsz.QiYonShiShiTiShi);
  EXPECT_EQ(Xtsz.ShiShiTiShiHs, 25);
  // Xtsz outlives the test, so its defaults are put back; the cancel test relies on the flag being
  // true without setting it.
  Xtsz = TXtszInfo{};
}

TEST_F(DialogsTest, MiscSettingsCancelWritesNothing) {
  SetZtInfo(u"演示"_s, u"demo"_s);
  TFrmPuTonSeZhi dlg;
  dlg.ChkShiShiTiShi->setChecked(false);
  dlg.btnCancel->click();
  EXPECT_FALSE(dlg.HasSave);
  EXPECT_FALSE(QFile::exists(ZtInfo.IniFile));
  EXPECT_TRUE(Xtsz.QiYonShiShiTiShi);
}

}  // namespace
