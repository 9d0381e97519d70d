/*
 * Checks the base window class: the tabs announced for child windows, the size kept in an ini file
 * and the membership in the notice registry, and also the helpers that work on all edits below a
 * widget. Tests that show a form call ChuShiZhi() first, because the sName it sets goes into the
 * tab name and the ini key. The tab host is global, so a test that installs its recorder takes it
 * out again before the recorder is destroyed.
 */
#include "widgets/foundation/frmbase.h"
#include "core/foundation/inifile.h"
#include "widgets/foundation/windowtext.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct RecordingTabHost : ITabHost {
  QStringList added, freed, active;
  void tsAdd(const QString& name, const QString&) override { added << name; }
  void TsFree(const QString& name) override { freed << name; }
  void TsActive(const QString& name) override { active << name; }
};

struct CountingForm : TFrmBase {
  int notices = 0;
  void ChuShiZhi() override { sName = u"FrmTest"_s; }
  void ExecuteCmd(const TCommandInfo&) override { ++notices; }
};

TEST(TFrmBase, ChildWindowsOfOneClassGetDistinctTabs) {
  RecordingTabHost host;
  SetTabHost(&host);
  CountingForm a, b;
  a.ChuShiZhi();
  b.ChuShiZhi();
  a.fIsMdiChild = b.fIsMdiChild = true;
  a.show();
  b.show();
  ASSERT_EQ(host.added.size(), 2);
  EXPECT_NE(host.added[0], host.added[1]);
  // The name is an underscore, sName and the window handle. The handle is what keeps two windows
  // with the same sName apart.
  EXPECT_EQ(host.added[0], u"_FrmTest"_s + QString::number(a.Handle()));
  a.FormActivate();
  EXPECT_EQ(host.active, QStringList{a.TabSheetName});
  a.close();
  EXPECT_EQ(host.freed, QStringList{a.TabSheetName});
  SetTabHost(nullptr);
}

TEST(TFrmBase, DialogSizeStoredUnlessMaximizedOrNoIni) {
  QTemporaryDir tmp;
  const QString ini = tmp.path() + u"/Set.Ini"_s;
  {
    // The size is written on close, so the form is closed and gone before the file is read.
    CountingForm f;
    f.ChuShiZhi();
    f.fIniFile = ini;
    f.show();
    f.resize(500, 400);
    f.close();
  }
  // The default 0 makes a missing entry fail here instead of passing for a stored size.
  EXPECT_EQ(IniReadInteger(u"FormWidth"_s, u"FrmTest"_s, ini, 0), 500);
  {
    CountingForm f;  // the stored size comes back on show
    f.ChuShiZhi();
    f.fIniFile = ini;
    f.show();
    EXPECT_EQ(f.width(), 500);
    EXPECT_EQ(f.height(), 400);
    f.showMaximized();
    ASSERT_TRUE(f.isMaximized());
    f.close();
  }
  EXPECT_EQ(IniReadInteger(u"FormWidth"_s, u"FrmTest"_s, ini, 0), 500);  // maximized: nothing stored
  {
    CountingForm f;
    f.ChuShiZhi();
    f.show();
    f.close();  // empty fIniFile: nothing written anywhere
  }
}

TEST(TFrmBase, ChildWindowStoresItsSizeButNeverTakesItBack) {
  QTemporaryDir tmp;
  const QString ini = tmp.path() + u"/Set.Ini"_s;
  IniWriteInteger(u"FormWidth"_s, u"FrmTest"_s, 300, ini);
  IniWriteInteger(u"FormHeight"_s, u"FrmTest"_s, 200, ini);
  RecordingTabHost host;
  SetTabHost(&host);
  {
    CountingForm f;
    f.ChuShiZhi();
    f.fIniFile = ini;
    f.fIsMdiChild = true;
    // Chosen to differ from the stored 300 x 200, so it shows which of the two sizes wins.
    f.resize(640, 480);
    f.show();
    EXPECT_EQ(f.size(), QSize(640, 480));  // the stored 300 x 200 is not applied
    f.close();
  }
  SetTabHost(nullptr);
  EXPECT_EQ(IniReadInteger(u"FormWidth"_s, u"FrmTest"_s, ini, 0), 640);
  EXPECT_EQ(IniReadInteger(u"FormHeight"_s, u"FrmTest"_s, ini, 0), 480);
}

TEST(TFrmBase, JoinsTheNoticeRegistryWhileOpen) {
  // Created on the heap so that the test decides when the form is destroyed.
  auto* f = new CountingForm;
  // Construction alone registers the form; it is never shown here.
  EXPECT_TRUE(NoticeSinks::IsRegistered(f));
  for (INoticeSink* s : NoticeSinks::Snapshot()) s->ExecuteCmd(TCommandInfo{});
  EXPECT_EQ(f->notices, 1);
  delete f;
  // Only addresses are compared. An entry left behind would be called through a dangling pointer
  // at the next notice.
  for (INoticeSink* s : NoticeSinks::Snapshot()) EXPECT_NE(s, static_cast<INoticeSink*>(f));
}

TEST(WindowText, TouchesEditsOnly) {
  QWidget w;
  auto* e = new QLineEdit(u"  x  "_s, &w);
  auto* c = new QComboBox(&w);
  // Only an editable combo box contains a line edit, and with it a text that can be trimmed.
  c->setEditable(true);
  c->setEditText(u" y "_s);
  auto* l = new QLabel(u" label "_s, &w);
  auto* b = new QPushButton(u" btn "_s, &w);
  TrimAllText(&w);
  EXPECT_EQ(e->text(), u"x"_s);
  EXPECT_EQ(c->currentText(), u"y"_s);
  SetAllReadOnly(&w);
  EXPECT_TRUE(e->isReadOnly());
  ClearAllText(&w);
  EXPECT_EQ(e->text(), QString());
  EXPECT_EQ(l->text(), u" label "_s);
  EXPECT_EQ(b->text(), u" btn "_s);
}

}  // namespace
