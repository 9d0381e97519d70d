// The designer's tool bar pressed the way an operator does: each tool button clicked with the text
// "Head" selected by a click in the page, and its own effect on the template checked; the save, undo
// and redo shortcuts pressed as keys.

#include "core/foundation/operatorui.h"
#include "report_fixture.h"
#include "support/scriptedoperatorui.h"
#include "support/waits.h"
#include "widgets/report/designer.h"
#include "widgets/report/designerscene.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Drives a shown TRptDesigner with simulated clicks and keys and compares its template with a copy
// kept apart from it. SetUp stores original_ in a temporary file, Fresh opens that file in a new
// designer and selects "Head", and Press clicks one tool button. The readers ending in 0 look at
// original_; Ref, Head, Objects and Bands read the live template through designer_, so they need a
// Fresh call first.
class DesignerToolBar : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(u"temp.fr3"_s);
    original_ = MakeDocumentTemplate();
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // f closes when SetUp returns, which flushes these bytes before Fresh loads the file.
    f.write(original_.SaveToBytes());
  }
  // A designer on the document template, shown, with "Head" clicked.
  bool Fresh() {
    designer_ = std::make_unique<TRptDesigner>(nullptr, nullptr);
    QString error;
    if (!designer_->LoadFile(path_, &error)) return false;
    designer_->show();
    // The click needs a window that is on screen with its view laid out. mapFromScene answers in
    // viewport coordinates, so the click goes to the viewport rather than to the view.
    if (!QTest::qWaitForWindowExposed(designer_.get())) return false;
    const QPointF head = designer_->Scene()->ObjectSceneRect(Ref(u"Head"_s)).center();
    QTest::mouseClick(designer_->View()->viewport(), Qt::LeftButton, {}, designer_->View()->mapFromScene(head));
    return designer_->CurrentSelection().objects == std::vector<TRptObjRef>{Ref(u"Head"_s)};
  }
  // Takes the first object of that name in band order. The result is a pair of indices that goes
  // stale once a band moves or an object is deleted, so look it up again instead of keeping it. An
  // unknown name gives the default reference, whose negative band Head tests for.
  TRptObjRef Ref(const QString& name) const {
    const TRptTemplate& t = designer_->Template();
    for (int b = 0; b < t.BandCount(); ++b)
      for (int o = 0; o < t.Band(b).ObjectCount(); ++o)
        if (t.Band(b).Object(o)->Name() == name) return {b, o};
    return {};
  }
  // Null when "Head" is gone and also when the object found is not a text, so the delete check can
  // use it as a test for absence.
  const TRptText* Head() const {
    const TRptObjRef r = Ref(u"Head"_s);
    return r.band < 0 ? nullptr : dynamic_cast<const TRptText*>(designer_->Template().Band(r.band).Object(r.object));
  }
  int Objects(TRptObjectKind kind) const {
    int n = 0;
    const TRptTemplate& t = designer_->Template();
    for (int b = 0; b < t.BandCount(); ++b)
      for (int o = 0; o < t.Band(b).ObjectCount(); ++o) n += t.Band(b).Object(o)->Kind() == kind;
    return n;
  }
  // The same counts in the template as stored.
  int Objects0(TRptObjectKind kind) const {
    int n = 0;
    for (int b = 0; b < original_.BandCount(); ++b)
      for (int o = 0; o < original_.Band(b).ObjectCount(); ++o) n += original_.Band(b).Object(o)->Kind() == kind;
    return n;
  }
  TRptFont HeadFont0() const {
    for (int b = 0; b < original_.BandCount(); ++b)
      for (int o = 0; o < original_.Band(b).ObjectCount(); ++o)
        if (auto* t = dynamic_cast<const TRptText*>(original_.Band(b).Object(o)); t && t->Name() == u"Head"_s)
          return t->Font();
    return {};
  }
  int BandIndex0(const QString& name) const {
    for (int b = 0; b < original_.BandCount(); ++b)
      if (original_.Band(b).Name() == name) return b;
    return -1;
  }
  QStringList Bands() const {
    QStringList out;
    for (int b = 0; b < designer_->Template().BandCount(); ++b) out << designer_->Template().Band(b).Name();
    return out;
  }
  // Clicks the tool button of an action of the tool bar.
  void Press(const char* action, const QString& caption) {
    auto* a = designer_->findChild<QAction*>(QLatin1String(action));
    // ASSERT leaves only Press, so after a failed press the caller still goes on to its own check.
    ASSERT_NE(a, nullptr) << action;
    EXPECT_EQ(a->text(), caption) << action;
    auto* bar = designer_->findChild<QToolBar*>(u"tbDesigner"_s);
    ASSERT_NE(bar, nullptr);
    // The bar's own button is clicked instead of triggering the action, so a hidden or disabled
    // button fails the test even if its action would work.
    QWidget* button = bar->widgetForAction(a);
    ASSERT_NE(button, nullptr) << action;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << action;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QByteArray FileBytes() const {
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QString path_;
  TRptTemplate original_;
  ScriptedOperatorUi ui_;
  ScopedOperatorUi guard_{&ui_};
  // Declared last so that it is destroyed first, while ui_, the guard that points to it and the
  // temporary directory still exist.
  std::unique_ptr<TRptDesigner> designer_;
};

TEST_F(DesignerToolBar, EveryToolButtonOnTheSelectedText) {
  struct Command {
    const char* action;
    const char16_t* caption;
    std::function<void()> check;
  };
  const int texts = Objects0(TRptObjectKind::Text);
  const std::vector<Command> commands = {
      {"actAddText", u"文本", [&] { EXPECT_EQ(Objects(TRptObjectKind::Text), texts + 1); }},
      {"actAddLine", u"线条", [&] { EXPECT_EQ(Objects(TRptObjectKind::Line), 1 + Objects0(TRptObjectKind::Line)); }},
      {"actAddRect", u"矩形", [&] { EXPECT_EQ(Objects(TRptObjectKind::Rect), 1 + Objects0(TRptObjectKind::Rect)); }},
      {"actDelete", u"删除",
       [&] {
         EXPECT_EQ(Head(), nullptr);
         EXPECT_EQ(Objects(TRptObjectKind::Text), texts - 1);
       }},
      {"actBold", u"粗体",
       [&] {
         ASSERT_NE(Head(), nullptr);
         // The button toggles, so the expected value is the opposite of the stored one, whichever
         // that is; italic must stay as it was.
         EXPECT_NE(Head()->Font().bold, HeadFont0().bold);
         EXPECT_EQ(Head()->Font().italic, HeadFont0().italic);
       }},
      {"actItalic", u"斜体",
       [&] {
         ASSERT_NE(Head(), nullptr);
         EXPECT_NE(Head()->Font().italic, HeadFont0().italic);
         EXPECT_EQ(Head()->Font().bold, HeadFont0().bold);
       }},
      {"actUnderline", u"下划线",
       [&] {
         ASSERT_NE(Head(), nullptr);
         EXPECT_NE(Head()->Font().underline, HeadFont0().underline);
       }},
      {"actAlignCenter", u"居中", [&] { EXPECT_EQ(Head()->HAlign(), TRptHAlign::Center); }},
      {"actAlignRight", u"右对齐", [&] { EXPECT_EQ(Head()->HAlign(), TRptHAlign::Right); }},
      {"actAlignLeft", u"左对齐", [&] { EXPECT_EQ(Head()->HAlign(), TRptHAlign::Left); }},
      // The band of the selection moves.
      {"actBandUp", u"区域上移",
       [&] { EXPECT_EQ(Bands().indexOf(u"PageHeader1"_s), BandIndex0(u"PageHeader1"_s) - 1); }},
      {"actBandDown", u"区域下移",
       [&] { EXPECT_EQ(Bands().indexOf(u"PageHeader1"_s), BandIndex0(u"PageHeader1"_s) + 1); }},
      {"actSave", u"保存",
       [&] {
         // The arrow key pressed before this command made the template differ from the file, so
         // equal bytes mean that the button wrote it.
         EXPECT_EQ(FileBytes(), designer_->Template().SaveToBytes());
         EXPECT_FALSE(designer_->IsModified());
       }},
      {"actClose", u"关闭", [&] { EXPECT_SOON(!designer_->isVisible()); }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.action);
    if (!Fresh()) {
      ADD_FAILURE() << "the designer did not open with Head selected";
      continue;
    }
    // 保存 needs something to save; the others start from the file as it is.
    if (std::string(c.action) == "actSave") QTest::keyClick(designer_->View(), Qt::Key_Right);
    Press(c.action, QString::fromUtf16(c.caption));
    c.check();
    // The save command overwrites the file, so the stored template is put back for the next
    // command, once the designer that loaded it is gone.
    designer_.reset();
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original_.SaveToBytes());
  }
}

// Ctrl+Z and Ctrl+Y undo and redo a move by an arrow key; Ctrl+S writes the file.
TEST_F(DesignerToolBar, UndoRedoAndSaveByTheirShortcuts) {
  ASSERT_TRUE(Fresh());
  const double left = Head()->Left();
  QTest::keyClick(designer_->View(), Qt::Key_Right);
  // Without a real move the undo and redo checks below would compare equal values and prove
  // nothing.
  ASSERT_GT(Head()->Left(), left);
  const double moved = Head()->Left();
  QTest::keyClick(designer_->View(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Head()->Left(), left);
  QTest::keyClick(designer_->View(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Head()->Left(), moved);
  // The file must still differ here, otherwise equal bytes after Ctrl+S would not show that it
  // saved.
  ASSERT_NE(FileBytes(), designer_->Template().SaveToBytes());
  QTest::keyClick(designer_->View(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(FileBytes(), designer_->Template().SaveToBytes());
  EXPECT_FALSE(designer_->IsModified());
}

}  // namespace
