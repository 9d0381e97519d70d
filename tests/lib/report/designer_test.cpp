// The designer driven as an operator would: mouse and keys on the drawing, the edit dialogs by their
// object names, the dataset and function lists; then the file on disk is read back.

#include "report_fixture.h"

#include "foundation/core/operatorui.h"
#include "lib/report/designer.h"
#include "lib/report/designerdialogs.h"
#include "lib/report/reportpreview.h"
#include "support/scriptedoperatorui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing file
// shows up as a content difference in the comparisons.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray Md5(const QString& path) { return QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Md5).toHex(); }

// Runs `act` on the dialog named `name` once it is shown modally; the flag tells whether it ran.
std::shared_ptr<bool> WhenShown(const QString& name, std::function<void(QDialog*)> act) {
  // The flag is shared with the timer callbacks, which may still run after the caller has dropped
  // its copy. It stays false if the dialog does not appear in time.
  auto ran = std::make_shared<bool>(false);
  auto tries = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  // The closure keeps itself alive while it polls and lets go once it ran or gave up.
  *poll = [name, act, tries, ran, poll]() mutable {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == name && w->isVisible()) {
        *ran = true;
        // Moving the pointer to a local breaks the cycle in which the closure owns itself. The
        // local still keeps the closure alive until act returns, which matters because name and
        // act are stored inside it.
        auto self = std::move(poll);
        act(qobject_cast<QDialog*>(w));
        return;
      }
    }
    // Up to 200 tries at 10 ms apart give the dialog about two seconds. The timer holds its own
    // copy of the pointer, so the closure survives between two polls.
    if (++*tries < 200) QTimer::singleShot(10, [p = poll] { (*p)(); });
    else poll.reset();
  };
  // The first poll waits for an event loop to run. A modal dialog blocks its caller but runs a
  // loop of its own, so WhenShown() has to be called before the action that opens the dialog.
  QTimer::singleShot(0, [poll] { (*poll)(); });
  return ran;
}

// Finds the button by its object name. A dialog that refuses its input stays open after this, so a
// caller expecting a refusal has to close it itself.
void ClickOk(QDialog* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(u"btnOk"_qs), Qt::LeftButton); }

// SetUp() writes the template file but does not open the designer; each test calls Open() itself,
// so it can first take a digest or put another template at path_. Ref(), Obj() and BandIndex()
// look names up in the designer's live template, the mouse helpers take scene coordinates, and
// original_ stays unchanged as the base for comparisons.
class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(u"temp.fr3"_qs);
    original_ = MakeDocumentTemplate();
    // A hand-indented file: any rewrite would change its digest even with the same model.
    QByteArray bytes = original_.SaveToBytes();
    bytes.replace("\n <", "\n    <");
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing flushes the bytes to disk before a test reads the file or the designer loads it.
    f.close();
    FillDocumentData(engine_, 3, 0);
    RegisterDocumentRptFunctions(engine_.Functions(), [] { return 3; }, [] { return 10; });
  }

  // Can be called again in one test: the new designer replaces the former one and loads whatever
  // is in the file by then. A failed ASSERT here leaves only Open(), not the test that called it.
  void Open() {
    designer_ = std::make_unique<TRptDesigner>(&engine_.DataSets(), &engine_.Functions());
    QString error;
    ASSERT_TRUE(designer_->LoadFile(path_, &error)) << error.toStdString();
    designer_->show();
    // The helpers turn scene positions into viewport pixels, which needs a window that is laid out
    // and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer_.get()));
  }

  // Returns the band and object index of the first object with this name. The pair goes stale once
  // objects or bands are removed or moved, so tests look it up again after an edit. Without a
  // match the default reference comes back, whose negative band Obj() tests for.
  TRptObjRef Ref(const QString& name) const {
    const TRptTemplate& t = designer_->Template();
    for (int b = 0; b < t.BandCount(); ++b) {
      for (int o = 0; o < t.Band(b).ObjectCount(); ++o) {
        if (t.Band(b).Object(o)->Name() == name) return {b, o};
      }
    }
    return {};
  }
  // Gives nullptr for an unknown name, which the tests use to see that an object is deleted. The
  // pointer leads into the live template, so fetch it again after an edit or an undo.
  const TRptObject* Obj(const QString& name) const {
    const TRptObjRef r = Ref(name);
    return r.band < 0 ? nullptr : designer_->Template().Band(r.band).Object(r.object);
  }
  // Gives -1 if no band has this name; the result is an index into the present band order, which
  // moving or deleting a band changes.
  int BandIndex(const QString& name) const {
    for (int b = 0; b < designer_->Template().BandCount(); ++b) {
      if (designer_->Template().Band(b).Name() == name) return b;
    }
    return -1;
  }

  QWidget* Viewport() { return designer_->View()->viewport(); }
  // The result is in whole pixels, so a scene distance may be rounded slightly on its way to the
  // mouse events.
  QPoint At(QPointF scene) { return designer_->View()->mapFromScene(scene); }
  QPointF CenterOf(const QString& object) { return designer_->Scene()->ObjectSceneRect(Ref(object)).center(); }

  void Click(QPointF scene) { QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(scene)); }
  // Both ends are turned into pixels before the press, so nothing the drag changes in the view can
  // shift its target. The stop halfway gives the designer a move in progress before the final
  // position.
  void Drag(QPointF from, QPointF to) {
    const QPoint a = At(from), b = At(to);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(Viewport(), (a + b) / 2);
    QTest::mouseMove(Viewport(), b);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, b);
  }
  // Keys go to the drawing view and not to the dialog window, as they would with the focus on the
  // drawing.
  void Key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(designer_->View(), static_cast<Qt::Key>(key), mods); }
  // Looks the action up by object name. If it is missing, the ASSERT records a failure and leaves
  // this helper, while the calling test carries on.
  void Trigger(const char* action) {
    auto* a = designer_->findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }

  // The expected file: the original model with `change` applied.
  QByteArray Expected(const std::function<void(TRptTemplate&)>& change) {
    // Works on a copy, so original_ can still serve for the undo checks. Since the whole file is
    // compared, anything the designer altered beyond the given change makes the comparison fail.
    TRptTemplate t = original_;
    change(t);
    return t.SaveToBytes();
  }

  QTemporaryDir dir_;
  QString path_;
  TRptTemplate original_;
  TRptEngine engine_;
  ScriptedOperatorUi ui_;
  ScopedOperatorUi guard_{&ui_};
  // Members are destroyed in reverse order, so the designer goes first, while the engine whose
  // datasets and functions it points to and the scripted operator UI still exist. Keep it declared
  // last.
  std::unique_ptr<TRptDesigner> designer_;
};

// Turns millimetres, the unit of template geometry, into scene units: 10 * kPx is a distance of 10
// mm on the drawing.
constexpr double kPx = TRptDesignScene::kPxPerMm;

}  // namespace

TEST_F(DesignerTest, ClosingWithoutAChangeLeavesTheFileByteForByte) {
  const QByteArray before = FileBytes(path_);
  const QByteArray digest = Md5(path_);
  Open();
  // Looking around is no change: select, a drag within the grid step, a dialog confirmed as it was,
  // a change undone, and "保存" with nothing to save.
  Click(CenterOf(u"Customer"_qs));
  Drag(CenterOf(u"Customer"_qs), CenterOf(u"Customer"_qs) + QPointF(0.8, 0.4));
  auto objectShown = WhenShown(u"DlgRptObject"_qs, ClickOk);
  Key(Qt::Key_Return);
  auto bandShown = WhenShown(u"DlgRptBand"_qs, ClickOk);
  designer_->EditBand(BandIndex(u"Summary1"_qs));
  auto pageShown = WhenShown(u"DlgRptPage"_qs, ClickOk);
  Trigger("actPageSetup");
  // Without this check the test could pass although a dialog had not opened at all, and confirming
  // it unchanged would have proved nothing.
  EXPECT_TRUE(*objectShown && *bandShown && *pageShown);
  // One real change, so that the undo has something to take back; the modified state has to follow
  // the undo and not just remember that an edit once happened.
  Key(Qt::Key_Right);
  EXPECT_TRUE(designer_->IsModified());
  Trigger("actUndo");
  EXPECT_FALSE(designer_->IsModified());
  Trigger("actSave");
  Trigger("actClose");
  EXPECT_FALSE(designer_->isVisible());
  // No question on closing and no notice from saving: the designer treated the template as
  // unchanged all the way through.
  EXPECT_TRUE(ui_.Texts(u"ask"_qs).isEmpty());
  EXPECT_TRUE(ui_.Texts(u"info"_qs).isEmpty()) << ui_.LastText().toStdString();
  EXPECT_EQ(Md5(path_), digest);
  EXPECT_EQ(FileBytes(path_), before);
}

TEST_F(DesignerTest, MouseMovesAnObjectAndSaveWritesExactlyThatChange) {
  const QByteArray digest = Md5(path_);
  Open();
  const TRptObject* c = Obj(u"Customer"_qs);
  // The numbers are copied before the drag, since the object behind the pointer is about to
  // change; c is looked up again afterwards for the same reason.
  const double left = c->Left(), top = c->Top();
  Drag(CenterOf(u"Customer"_qs), CenterOf(u"Customer"_qs) + QPointF(10 * kPx, 2 * kPx));
  c = Obj(u"Customer"_qs);
  EXPECT_DOUBLE_EQ(c->Left(), left + 10);
  EXPECT_DOUBLE_EQ(c->Top(), top + 2);
  EXPECT_EQ(Md5(path_), digest) << "nothing is written before saving";
  Trigger("actSave");
  EXPECT_FALSE(designer_->IsModified());
  EXPECT_NE(Md5(path_), digest);
  // The expected bytes come from a fresh save, so the wide indent written by SetUp() is gone too:
  // saving writes the whole file anew in its normal layout.
  EXPECT_EQ(FileBytes(path_), Expected([&](TRptTemplate& t) {
              TRptObject* o = t.FindObject(u"Customer"_qs);
              o->SetGeometry(left + 10, top + 2, o->Width(), o->Height());
            }));
}

TEST_F(DesignerTest, DroppingAnObjectOnAnotherBandMovesItThere) {
  Open();
  // Both rectangles are taken before the drag, while the object still lies in its old band.
  const QRectF summary = designer_->Scene()->BandBodyRect(BandIndex(u"Summary1"_qs));
  const QRectF from = designer_->Scene()->ObjectSceneRect(Ref(u"DetName"_qs));
  // Grab near the top left corner and drop 12 mm right, 2 mm down in the summary band.
  const QPointF grab = from.topLeft() + QPointF(4, 4);
  // The offset of 4 units is in both grab and target and cancels out. What remains is the object's
  // old left edge plus 12 mm, and 2 mm below the top of the summary band, so left goes from 15 to
  // 27 and top becomes 2.
  const QPointF target = summary.topLeft() + QPointF(from.left() - summary.left() + 12 * kPx, 2 * kPx) + QPointF(4, 4);
  Drag(grab, target);
  const TRptObjRef r = Ref(u"DetName"_qs);
  ASSERT_EQ(r.band, BandIndex(u"Summary1"_qs));
  EXPECT_DOUBLE_EQ(Obj(u"DetName"_qs)->Left(), 15 + 12);
  EXPECT_DOUBLE_EQ(Obj(u"DetName"_qs)->Top(), 2);
  EXPECT_EQ(designer_->Template().Band(BandIndex(u"DetailData1"_qs)).ObjectCount(), 2);
  EXPECT_EQ(designer_->CurrentSelection().objects, std::vector<TRptObjRef>{r}) << "the moved object stays selected";
  Trigger("actUndo");
  EXPECT_EQ(Ref(u"DetName"_qs).band, BandIndex(u"DetailData1"_qs));
  EXPECT_EQ(designer_->Template().SaveToBytes(), original_.SaveToBytes());
}

TEST_F(DesignerTest, CornerDragSizesAndBandEdgeDragChangesTheBandHeight) {
  Open();
  const QRectF r = designer_->Scene()->ObjectSceneRect(Ref(u"ColAmount"_qs));
  // Selects the object first, so that the drag from its corner sizes it.
  Click(r.center());
  // The corner moves by 4 by 2 mm, which takes the object from 30 by 6 to 34 by 8.
  Drag(r.bottomRight(), r.bottomRight() + QPointF(4 * kPx, 2 * kPx));
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_qs)->Width(), 34);
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_qs)->Height(), 8);
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_qs)->Left(), 95) << "sizing does not move";

  const int sum = BandIndex(u"Summary1"_qs);
  const QRectF body = designer_->Scene()->BandBodyRect(sum);
  // Starts on the lower edge of the band, 10 units in from the right, and pulls it straight down
  // by 5 mm, from a height of 10 to 15.
  Drag(QPointF(body.right() - 10, body.bottom()), QPointF(body.right() - 10, body.bottom() + 5 * kPx));
  EXPECT_DOUBLE_EQ(designer_->Template().Band(sum).Height(), 15);
  // One undo step for each of the two drags; the click that selects adds none.
  EXPECT_EQ(designer_->UndoStack()->count(), 2);
}

TEST_F(DesignerTest, KeysMoveSizeAndDeleteWithUndoAndRedo) {
  Open();
  Click(CenterOf(u"Head"_qs));
  ASSERT_EQ(designer_->CurrentSelection().objects.size(), 1u);
  const double left = Obj(u"Head"_qs)->Left(), width = Obj(u"Head"_qs)->Width(), height = Obj(u"Head"_qs)->Height();
  // An arrow key moves by 0.5 mm and Shift with an arrow sizes by the same step. Two steps right
  // give left + 1, one step down gives 0.5, and the Shift keys add 0.5 to the width and take 0.5
  // from the height.
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_qs)->Left(), left + 1);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_qs)->Top(), 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_qs)->Width(), width + 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_qs)->Height(), height - 0.5);
  // Four steps left ask for 2 mm, more than the distance to the edge, so the last part of the way
  // has to be cut off.
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_qs)->Left(), 0) << "held at the band's left edge";
  Key(Qt::Key_Delete);
  EXPECT_EQ(Obj(u"Head"_qs), nullptr);
  Trigger("actUndo");
  ASSERT_NE(Obj(u"Head"_qs), nullptr);
  // Undoing a delete also brings the selection back, so the operator can go on with the same
  // object.
  EXPECT_EQ(designer_->CurrentSelection().objects, std::vector<TRptObjRef>{Ref(u"Head"_qs)});
  Trigger("actRedo");
  EXPECT_EQ(Obj(u"Head"_qs), nullptr);
  while (designer_->UndoStack()->canUndo()) Trigger("actUndo");
  // Going back through all steps has to reach the saved state in both senses: the modified flag is
  // off and the template saves to the same bytes as at the start.
  EXPECT_FALSE(designer_->IsModified());
  EXPECT_EQ(designer_->Template().SaveToBytes(), original_.SaveToBytes());
}

TEST_F(DesignerTest, DoubleClickEditsTextFontAlignmentFrameAndFormat) {
  Open();
  // Index 1 in the alignment and format lists stands for centred and number, as the expected
  // template below shows; reordering those lists would break this test.
  auto shown = WhenShown(u"DlgRptObject"_qs, [](QDialog* dlg) {
    dlg->findChild<QPlainTextEdit*>(u"memText"_qs)->setPlainText(u"购货单位：[主表.\"往来单位\"]"_qs);
    dlg->findChild<QCheckBox*>(u"chkBold"_qs)->setChecked(true);
    dlg->findChild<QComboBox*>(u"cbbHAlign"_qs)->setCurrentIndex(1);
    dlg->findChild<QCheckBox*>(u"chkFrameBottom"_qs)->setChecked(true);
    dlg->findChild<QLineEdit*>(u"edtFill"_qs)->setText(u"#f0f0f0"_qs);
    dlg->findChild<QComboBox*>(u"cbbFormatKind"_qs)->setCurrentIndex(1);
    dlg->findChild<QComboBox*>(u"cbbFormat"_qs)->setCurrentText(u"0.00"_qs);
    dlg->findChild<QLineEdit*>(u"edtVisible"_qs)->setText(u"Page# = 1"_qs);
    ClickOk(dlg);
  });
  // Returns only when the dialog is closed, so the callback has done its work by the next line.
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(CenterOf(u"Customer"_qs)));
  ASSERT_TRUE(*shown);
  Trigger("actSave");
  // Sets the same properties through the model. Font and frame are read, changed in one flag and
  // written back, so their other settings stay as in the original.
  auto change = [](TRptTemplate& t) {
    auto* o = static_cast<TRptText*>(t.FindObject(u"Customer"_qs));
    o->SetText(u"购货单位：[主表.\"往来单位\"]"_qs);
    TRptFont f = o->Font();
    f.bold = true;
    o->SetFont(f);
    o->SetHAlign(TRptHAlign::Center);
    TRptFrame fr = o->Frame();
    fr.bottom = true;
    o->SetFrame(fr);
    o->SetFill(QColor(0xf0, 0xf0, 0xf0));
    o->SetDisplayFormat(TRptFormatKind::Number, u"0.00"_qs);
    o->SetVisibleExpr(u"Page# = 1"_qs);
  };
  EXPECT_EQ(FileBytes(path_), Expected(change));
  // Loading the file again shows that the quotes and brackets of the expression survive being
  // written as XML.
  TRptTemplate reloaded;
  QString error;
  ASSERT_TRUE(reloaded.LoadFromFile(path_, &error)) << error.toStdString();
  EXPECT_EQ(static_cast<const TRptText*>(reloaded.FindObject(u"Customer"_qs))->Text(), u"购货单位：[主表.\"往来单位\"]"_qs);
}

TEST_F(DesignerTest, DialogRefusesBadInputAndKeepsTheTemplate) {
  Open();
  Click(CenterOf(u"Customer"_qs));
  struct Case {
    const char* widget;
    QString value;
    QString notice;
  };
  const Case cases[] = {
      {"memText", u"[主表.\"往来单位\""_qs, u"对象 Customer 的内容中的表达式有错误："_qs},
      {"edtVisible", u"1 +"_qs, u"打印条件有错误："_qs},
      {"edtFill", u"not-a-colour"_qs, u"填充色无效！"_qs},
  };
  for (const Case& c : cases) {
    // Drops the notices of the case before, so front() below belongs to this one.
    ui_.Clear();
    bool stayedOpen = false;
    // Capturing by reference works here because Trigger() returns only after the dialog has
    // closed, still within this turn of the loop.
    WhenShown(u"DlgRptObject"_qs, [&](QDialog* dlg) {
      // The widget is either a multi-line or a single-line edit; the lookup of the other type
      // finds nothing and is skipped.
      if (auto* e = dlg->findChild<QPlainTextEdit*>(QLatin1String(c.widget))) e->setPlainText(c.value);
      if (auto* e = dlg->findChild<QLineEdit*>(QLatin1String(c.widget))) e->setText(c.value);
      ClickOk(dlg);
      // Visibility is read before reject(), which has to follow: a refused OK leaves the dialog
      // open, and the modal call would otherwise not return.
      stayedOpen = dlg->isVisible();
      dlg->reject();
    });
    Trigger("actProperties");
    EXPECT_TRUE(stayedOpen) << c.widget;
    ASSERT_FALSE(ui_.Texts(u"info"_qs).isEmpty()) << c.widget;
    EXPECT_TRUE(ui_.Texts(u"info"_qs).front().startsWith(c.notice)) << ui_.Texts(u"info"_qs).front().toStdString();
  }
  EXPECT_FALSE(designer_->IsModified());
}

TEST_F(DesignerTest, InsertsFieldsAndFunctionsFromTheLists) {
  Open();
  QTreeWidget* tree = designer_->DataSetTree();
  // Searches two levels, parent title and then child title, both by exact text. Gives nullptr if
  // there is no such pair, so the tests assert on the result before using it.
  auto find = [](QTreeWidget* t, const QString& parent, const QString& child) -> QTreeWidgetItem* {
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
      QTreeWidgetItem* p = t->topLevelItem(i);
      if (p->text(0) != parent) continue;
      for (int j = 0; j < p->childCount(); ++j) {
        if (p->child(j)->text(0) == child) return p->child(j);
      }
    }
    return nullptr;
  };
  auto activate = [](QTreeWidget* t, QTreeWidgetItem* item) {
    // Scrolling opens the parent if needed and brings the row into view; without it the item might
    // have no rectangle to click on.
    t->scrollToItem(item);
    const QPoint p = t->visualItemRect(item).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
  };
  // Datasets by name, fields by their alias titles.
  QTreeWidgetItem* djbh = find(tree, u"主表"_qs, u"单据编号"_qs);
  ASSERT_NE(djbh, nullptr);
  ASSERT_NE(find(tree, u"系统设置"_qs, u"公司名称"_qs), nullptr);
  ASSERT_NE(find(tree, u"从表"_qs, u"金额"_qs), nullptr);

  // Into the selected text.
  Click(CenterOf(u"Title"_qs));
  activate(tree, djbh);
  // The text already held an expression; the new field is added at its end and leaves the rest
  // alone.
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Title"_qs))->Text(), u"[系统设置.\"公司名称\"]销售出库单[主表.\"单据编号\"]"_qs);

  // Without a selected text: a new text in the band clicked last.
  const int summary = BandIndex(u"Summary1"_qs);
  // Clicking the caption selects the band and drops the selected text, so the next insertion has
  // to create a text of its own.
  Click(designer_->Scene()->BandCaptionRect(summary).center());
  ASSERT_EQ(designer_->CurrentSelection().band, summary);
  QTreeWidgetItem* fn = find(designer_->FunctionTree(), u"Quorlen函数"_qs, u"f数字转大写金额"_qs);
  ASSERT_NE(fn, nullptr);
  activate(designer_->FunctionTree(), fn);
  EXPECT_EQ(designer_->findChild<QLabel*>(u"LblHint"_qs)->text(),
            u"function f数字转大写金额(xx: extended): string;\n数字到大写金额"_qs);
  const TRptObjRef added = Ref(u"Memo1"_qs);
  ASSERT_EQ(added.band, summary);
  // A function comes with its declared parameter as a placeholder, marked for typing over.
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Memo1"_qs))->Text(), u"[f数字转大写金额(xx)]"_qs);
  // The parameter name is selected in the content edit, so the first key typed replaces xx and not
  // the whole expression.
  EXPECT_EQ(designer_->TextEdit()->selectedText(), u"xx"_qs);
  ASSERT_NE(find(designer_->FunctionTree(), u"Quorlen函数"_qs, u"f最少打印行"_qs), nullptr);
  ASSERT_NE(find(designer_->FunctionTree(), u"系统变量"_qs, u"Page#"_qs), nullptr);

  Trigger("actSave");
  TRptTemplate reloaded;
  ASSERT_TRUE(reloaded.LoadFromFile(path_, nullptr));
  EXPECT_EQ(static_cast<const TRptText*>(reloaded.FindObject(u"Title"_qs))->Text(),
            u"[系统设置.\"公司名称\"]销售出库单[主表.\"单据编号\"]"_qs);
  ASSERT_NE(reloaded.FindObject(u"Memo1"_qs), nullptr);
  // The saved template still prepares with the print window's datasets.
  QString error;
  EXPECT_TRUE(engine_.Prepare(reloaded, &error)) << error.toStdString();
}

TEST_F(DesignerTest, AddsAndRemovesBandsAndObjectsWithChineseFaceDefaults) {
  TRptTemplate empty;
  // Overwrites the file from SetUp() before Open() loads it, so the designer starts with no bands
  // at all.
  ASSERT_TRUE(empty.SaveToFile(path_, nullptr));
  Open();
  // An object needs a band to lie in. With none there, the command gives a notice and adds
  // nothing.
  Trigger("actAddText");
  ASSERT_EQ(ui_.LastText(), u"请先添加区域！"_qs);
  Trigger("actAddBandReportTitle");
  Trigger("actAddBandMasterData");
  ASSERT_EQ(designer_->Template().BandCount(), 2);
  EXPECT_EQ(designer_->Template().Band(0).Name(), u"ReportTitle1"_qs);
  EXPECT_EQ(designer_->Template().Band(1).Type(), TRptBandType::MasterData);
  // The three objects go into band 1, the band added last, in the order of the commands: text,
  // line, rectangle.
  Trigger("actAddText");
  Trigger("actAddLine");
  Trigger("actAddRect");
  const TRptBand& master = designer_->Template().Band(1);
  ASSERT_EQ(master.ObjectCount(), 3);
  const auto* text = static_cast<const TRptText*>(master.Object(0));
  EXPECT_EQ(text->Name(), u"Memo1"_qs);
  EXPECT_EQ(text->Font().family, u"WenQuanYi Micro Hei"_qs);
  EXPECT_EQ(master.Object(1)->Kind(), TRptObjectKind::Line);
  EXPECT_EQ(master.Object(2)->Name(), u"Shape1"_qs);
  const TRptPageSetup& page = designer_->Template().Page();
  EXPECT_EQ(page.paper, u"A4"_qs);
  EXPECT_EQ(page.orientation, TRptOrientation::Portrait);
  EXPECT_EQ(page.marginLeft, 10);
  EXPECT_EQ(page.marginTop, 10);

  auto shown = WhenShown(u"DlgRptBand"_qs, [](QDialog* dlg) {
    dlg->findChild<QComboBox*>(u"cbbDataSet"_qs)->setCurrentText(u"主表"_qs);
    ClickOk(dlg);
  });
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(designer_->Scene()->BandCaptionRect(1).center()));
  ASSERT_TRUE(*shown);
  EXPECT_EQ(designer_->Template().Band(1).DataSet(), u"主表"_qs);

  // The master band is still the selected one and changes places with the title band, moving from
  // index 1 to 0.
  Trigger("actBandUp");
  EXPECT_EQ(designer_->Template().Band(0).Type(), TRptBandType::MasterData);
  // A band holding objects goes only after a Yes.
  ui_.Clear();
  ui_.yesNoAnswers = {kIdNo};
  Trigger("actDeleteBand");
  ASSERT_EQ(designer_->Template().BandCount(), 2);
  // The question names the band by its type and by the dataset chosen in the dialog above, and
  // counts the text, the line and the rectangle.
  EXPECT_EQ(ui_.Texts(u"ask"_qs), QStringList{u"“主数据 - 主表”区域中有 3 个对象，确定要删除此区域及其中的所有对象吗？"_qs});
  ui_.yesNoAnswers = {kIdYes};
  Trigger("actDeleteBand");
  ASSERT_EQ(designer_->Template().BandCount(), 1);
  // The band left over is the title band, so the delete took the selected band and not just the
  // last one.
  EXPECT_EQ(designer_->Template().Band(0).Type(), TRptBandType::ReportTitle);
}

TEST_F(DesignerTest, OffersNoPageReportOrPreviewCommands) {
  Open();
  QStringList texts;
  // Takes both the visible text and the object name, so a command hidden behind a different
  // caption is found as well. Part of a word is enough for a match, yet actPageSetup passes, since
  // Page alone is not in the list.
  for (QAction* a : designer_->findChildren<QAction*>()) texts << a->text() << a->objectName();
  for (const QString& forbidden : {u"新建"_qs, u"预览"_qs, u"页"_qs + u"添加"_qs, u"添加页"_qs, u"删除页"_qs, u"新页"_qs,
                                   u"New"_qs, u"Preview"_qs, u"Page"_qs + u"Add"_qs, u"AddPage"_qs, u"DeletePage"_qs}) {
    for (const QString& t : texts) EXPECT_FALSE(t.contains(forbidden, Qt::CaseInsensitive)) << t.toStdString();
  }
  EXPECT_TRUE(designer_->findChildren<TRptPreview*>().isEmpty());
}

TEST_F(DesignerTest, LeavingWithChangesAsksAndSavesOnlyOnYes) {
  const QByteArray before = FileBytes(path_);
  Open();
  Click(CenterOf(u"Head"_qs));
  Key(Qt::Key_Down);
  // Cancel (or Esc on the question) keeps the designer open with the change.
  ui_.yesNoAnswers = {kIdCancel};
  designer_->reject();
  EXPECT_TRUE(designer_->isVisible());
  EXPECT_TRUE(designer_->IsModified());
  ui_.yesNoAnswers = {kIdNo};
  // The same change is refused a second time, now with No, which closes the window and drops the
  // change.
  designer_->reject();
  EXPECT_FALSE(designer_->isVisible());
  // Two attempts to leave, two questions: the answer to the first is not remembered for the
  // second.
  EXPECT_EQ(ui_.Texts(u"ask"_qs), (QStringList{u"模板已修改，是否保存？"_qs, u"模板已修改，是否保存？"_qs}));
  EXPECT_EQ(FileBytes(path_), before);

  ui_.Clear();
  // A new designer loads the file, which No left as it was, so the key below again starts from the
  // original position.
  Open();
  Click(CenterOf(u"Head"_qs));
  Key(Qt::Key_Down);
  ui_.yesNoAnswers = {kIdYes};
  designer_->reject();
  EXPECT_FALSE(designer_->isVisible());
  // One key press down is 0.5 mm, and this is all that may differ from the original.
  EXPECT_EQ(FileBytes(path_), Expected([](TRptTemplate& t) {
              TRptObject* o = t.FindObject(u"Head"_qs);
              o->SetGeometry(o->Left(), o->Top() + 0.5, o->Width(), o->Height());
            }));
}

TEST_F(DesignerTest, FailedSaveKeepsTheDesignerOpenAndTheChanges) {
  Open();
  Click(CenterOf(u"Head"_qs));
  Key(Qt::Key_Down);
  // The file's place is taken by a folder: the save file cannot replace it.
  ASSERT_TRUE(QFile::remove(path_));
  ASSERT_TRUE(QDir().mkdir(path_));
  ui_.yesNoAnswers = {kIdYes};
  designer_->reject();
  // Yes was answered but the save failed; closing now would lose the change.
  EXPECT_TRUE(designer_->isVisible());
  EXPECT_TRUE(designer_->IsModified());
  ASSERT_FALSE(ui_.Texts(u"info"_qs).isEmpty());
  EXPECT_TRUE(ui_.Texts(u"info"_qs).front().startsWith(u"保存模板文件失败！"_qs));
  EXPECT_TRUE(QFileInfo(path_).isDir());
  // With the folder gone the path is free again, and the same designer can save the change it
  // kept.
  ASSERT_TRUE(QDir().rmdir(path_));
  Trigger("actSave");
  EXPECT_FALSE(designer_->IsModified());
  EXPECT_TRUE(QFileInfo(path_).isFile());
  // No answer is prepared for this last attempt, as a designer without changes closes without
  // asking.
  ui_.yesNoAnswers.clear();
  designer_->reject();
  EXPECT_FALSE(designer_->isVisible());
}

TEST(RptDesigner, RefusesAFileThatIsNotATemplate) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"temp.fr3"_qs);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Well-formed XML with a foreign root, so the file has to be refused for what it contains and
  // not for a syntax error.
  f.write("<html/>");
  f.close();
  QString error;
  EXPECT_FALSE(RunRptDesigner(path, nullptr, nullptr, nullptr, &error));
  EXPECT_TRUE(error.startsWith(u"不是打印模板文件"_qs)) << error.toStdString();
}

TEST_F(DesignerTest, SeveralSelectedObjectsMoveTogether) {
  Open();
  Click(CenterOf(u"ColNo"_qs));
  // Ctrl adds the second object to the selection, where a plain click would replace the first.
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ControlModifier, At(CenterOf(u"ColName"_qs)));
  ASSERT_EQ(designer_->CurrentSelection().objects.size(), 2u);
  Key(Qt::Key_Down);
  // Dragging one of the selected objects takes the other along by the same 2 mm: ColNo goes from 0
  // to 2 and ColName from 15 to 17.
  Drag(CenterOf(u"ColName"_qs), CenterOf(u"ColName"_qs) + QPointF(2 * kPx, 0));
  EXPECT_DOUBLE_EQ(Obj(u"ColNo"_qs)->Left(), 2);
  EXPECT_DOUBLE_EQ(Obj(u"ColName"_qs)->Left(), 17);
  EXPECT_DOUBLE_EQ(Obj(u"ColNo"_qs)->Top(), 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"ColName"_qs)->Top(), 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_qs)->Left(), 95) << "an unselected neighbour stays";
  EXPECT_EQ(designer_->CurrentSelection().objects.size(), 2u);
  // Two undos are enough, one for the key and one for the drag, because a step covers both objects
  // together.
  Trigger("actUndo");
  Trigger("actUndo");
  EXPECT_EQ(designer_->Template().SaveToBytes(), original_.SaveToBytes());
}

TEST_F(DesignerTest, PictureLoadsIntoTheTemplateAsPngOrJpegOnly) {
  Open();
  Click(designer_->Scene()->BandCaptionRect(BandIndex(u"ReportTitle1"_qs)).center());
  Trigger("actAddPicture");
  const QString bmp = dir_.filePath(u"logo.bmp"_qs);
  QImage img(6, 4, QImage::Format_RGB32);
  img.fill(Qt::blue);
  ASSERT_TRUE(img.save(bmp, "BMP"));
  const QString junk = dir_.filePath(u"junk.png"_qs);
  WriteBytes(junk, "not a picture");
  // The two clicks on the load button take these answers in turn: first the file that is no
  // picture, which gives the single notice, then the bitmap.
  ui_.fileAnswers = {junk, bmp};
  auto shown = WhenShown(u"DlgRptObject"_qs, [](QDialog* dlg) {
    auto* load = dlg->findChild<QPushButton*>(u"btnLoadPicture"_qs);
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::mouseClick(load, Qt::LeftButton);
    ClickOk(dlg);
  });
  Key(Qt::Key_Return);
  ASSERT_TRUE(*shown);
  EXPECT_EQ(ui_.Texts(u"info"_qs), QStringList{u"不是有效的图片文件！"_qs});
  const auto* pic = static_cast<const TRptPicture*>(Obj(u"Picture1"_qs));
  ASSERT_NE(pic, nullptr);
  // The file chosen was a BMP, so the PNG signature shows that the picture was converted; the size
  // check shows that it can still be read.
  EXPECT_TRUE(pic->ImageData().startsWith("\x89PNG"));
  EXPECT_EQ(QImage::fromData(pic->ImageData()).size(), QSize(6, 4));
}

TEST_F(DesignerTest, DeleteRemovesOnlyTheSelectionNeverTheBand) {
  Open();
  const int bands = designer_->Template().BandCount();
  const TRptObjRef head = Ref(u"Head"_qs);
  const int inBand = designer_->Template().Band(head.band).ObjectCount();
  Click(CenterOf(u"Head"_qs));
  // The first press removes the text. The other two find nothing selected and must not fall
  // through to the band or to a neighbouring object.
  Key(Qt::Key_Delete);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Obj(u"Head"_qs), nullptr);
  EXPECT_EQ(designer_->Template().BandCount(), bands);
  EXPECT_EQ(designer_->Template().Band(head.band).ObjectCount(), inBand - 1);
  EXPECT_TRUE(ui_.Texts(u"ask"_qs).isEmpty());
  // Ctrl+Y redoes as Ctrl+Shift+Z does.
  Trigger("actUndo");
  ASSERT_NE(Obj(u"Head"_qs), nullptr);
  QTest::keyClick(designer_->View(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Obj(u"Head"_qs), nullptr);
}

TEST_F(DesignerTest, MovesAndSizesStayInsideThePrintableAreaAndTheBand) {
  Open();
  Click(CenterOf(u"Head"_qs));
  const TRptPageSetup& page = designer_->Template().Page();
  // Objects are placed relative to the left margin, so the limit for the right edge is the page
  // width less both side margins.
  const double printable = page.PageWidth() - page.marginLeft - page.marginRight;
  const TRptObjRef r = Ref(u"Head"_qs);
  const double bandHeight = designer_->Template().Band(r.band).Height();
  // 600 steps of 0.5 mm ask for 300 mm to the right, and the 100 steps down for 50 mm, so the
  // object is pushed on long after it has met the edges.
  for (int i = 0; i < 600; ++i) Key(Qt::Key_Right);
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Down);
  const TRptObject* o = Obj(u"Head"_qs);
  EXPECT_DOUBLE_EQ(o->Left() + o->Width(), printable);
  EXPECT_DOUBLE_EQ(o->Top() + o->Height(), bandHeight);
  // The object already sits in the corner, so growing has no room left; the edges have to stay
  // exactly where the moves ended.
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  o = Obj(u"Head"_qs);
  EXPECT_DOUBLE_EQ(o->Top() + o->Height(), bandHeight) << "a text never hangs into the next band";
  EXPECT_DOUBLE_EQ(o->Left() + o->Width(), printable);
  // The mouse is held the same way.
  Drag(CenterOf(u"Head"_qs), CenterOf(u"Head"_qs) + QPointF(300 * kPx, 0));
  o = Obj(u"Head"_qs);
  // A small tolerance allows for rounding in the sum, as this is a limit and not an exact
  // position.
  EXPECT_LE(o->Left() + o->Width(), printable + 1e-9);
}

TEST_F(DesignerTest, TheSelectedObjectsGripWinsOverAnOverlappingNeighbour) {
  // Two texts of one band, the second lying over the first one's corner.
  {
    TRptTemplate t = original_;
    TRptBand* band = t.FindBand(u"Summary1"_qs);
    ASSERT_NE(band, nullptr);
    // Under covers 100 to 130 mm across and 1 to 7 mm down, Over 128 to 158 and 5 to 9. The lower
    // right corner of Under, at 130 by 7, therefore lies beneath Over.
    AddText(*band, u"Under"_qs, u"甲"_qs, 100, 30)->SetGeometry(100, 1, 30, 6);
    AddText(*band, u"Over"_qs, u"乙"_qs, 128, 30)->SetGeometry(128, 5, 30, 4);
    ASSERT_TRUE(t.SaveToFile(path_, nullptr));
  }
  Open();
  Click(CenterOf(u"Under"_qs) - QPointF(10 * kPx, 0));
  ASSERT_EQ(designer_->CurrentSelection().objects, std::vector<TRptObjRef>{Ref(u"Under"_qs)});
  const QRectF under = designer_->Scene()->ObjectSceneRect(Ref(u"Under"_qs));
  // One unit inside the corner, a point that belongs to both texts. Only the selection decides
  // whether the drag sizes Under or moves Over.
  const QPointF corner = under.bottomRight() - QPointF(1, 1);
  Drag(corner, corner + QPointF(0, -2 * kPx));
  EXPECT_DOUBLE_EQ(Obj(u"Over"_qs)->Left(), 128);
  EXPECT_DOUBLE_EQ(Obj(u"Over"_qs)->Top(), 5);
  // Two millimetres up take the height from 6 to about 4; the tolerance of one 0.5 mm step covers
  // the start a little inside the corner.
  EXPECT_NEAR(Obj(u"Under"_qs)->Height(), 4, 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"Under"_qs)->Left(), 100);
}

TEST_F(DesignerTest, InsertionsGoToAFreePlaceOrTheCursorOnceEach) {
  Open();
  // A field inserted with a band selected lands where nothing else is.
  const int master = BandIndex(u"MasterData1"_qs);
  ASSERT_GE(master, 0);
  Click(designer_->Scene()->BandCaptionRect(master).center());
  QTreeWidgetItem* field = nullptr;
  for (int i = 0; i < designer_->DataSetTree()->topLevelItemCount(); ++i) {
    QTreeWidgetItem* p = designer_->DataSetTree()->topLevelItem(i);
    if (p->text(0) == u"主表"_qs) field = p->child(0);
  }
  ASSERT_NE(field, nullptr);
  // Enter in the list inserts once.
  designer_->DataSetTree()->setFocus();
  designer_->DataSetTree()->setCurrentItem(field);
  const int before = designer_->Template().Band(master).ObjectCount();
  QTest::keyClick(designer_->DataSetTree(), Qt::Key_Return);
  const TRptBand& band = designer_->Template().Band(master);
  ASSERT_EQ(band.ObjectCount(), before + 1);
  const TRptObject* added = band.Object(band.ObjectCount() - 1);
  const QRectF rect(added->Left(), added->Top(), added->Width(), added->Height());
  for (int i = 0; i + 1 < band.ObjectCount(); ++i) {
    const TRptObject* o = band.Object(i);
    // A line can have no height or width, and QRectF reports no intersection for an empty
    // rectangle. Widening to 0.5 mm makes lines count as taken space.
    EXPECT_FALSE(rect.intersects(QRectF(o->Left(), o->Top(), std::max(o->Width(), 0.5), std::max(o->Height(), 0.5))))
        << o->Name().toStdString();
  }
  // Into a text: at the cursor of the content edit.
  Click(CenterOf(u"Title"_qs));
  const QString title = static_cast<const TRptText*>(Obj(u"Title"_qs))->Text();
  QLineEdit* edit = designer_->TextEdit();
  ASSERT_TRUE(edit->isEnabled());
  EXPECT_EQ(edit->text(), title);
  // The start of the text is chosen so that an insertion at the cursor can be told from one added
  // at the end.
  edit->setCursorPosition(0);
  designer_->InsertExpression(u"[Page#]"_qs);
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Title"_qs))->Text(), u"[Page#]"_qs + title);
  // Typing in the edit changes the text when the edit is left.
  edit->setFocus();
  // With everything selected the typed letters replace the old text; Return then hands it over to
  // the template.
  edit->selectAll();
  QTest::keyClicks(edit, "ABC");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Title"_qs))->Text(), u"ABC"_qs);
}

TEST_F(DesignerTest, OpensWithTheWholePageWidthInView) {
  Open();
  designer_->resize(1100, 760);
  TRptDesignView* view = designer_->View();
  const TRptPageSetup& page = designer_->Template().Page();
  const QPoint right = view->mapFromScene(QPointF(page.PageWidth() * kPx, 0));
  // The right edge of the page has to fall between three quarters of the viewport width and its
  // full width: the page is neither cut off nor shrunk to a small picture.
  EXPECT_LE(right.x(), view->viewport()->width());
  EXPECT_GE(right.x(), view->viewport()->width() * 3 / 4);
}

TEST(RptDesignerTexts, DialogsSpeakChinese) {
  TRptPageSetup page;
  TRptPageDialog dlg(u"报表"_qs, page);
  auto* paper = dlg.findChild<QComboBox*>(u"cbbPaper"_qs);
  ASSERT_NE(paper, nullptr);
  QStringList items;
  for (int i = 0; i < paper->count(); ++i) items << paper->itemText(i);
  EXPECT_TRUE(items.contains(u"自定义"_qs));
  EXPECT_FALSE(items.contains(u"Custom"_qs));

  ScriptedOperatorUi ui;
  // There is no fixture here to install the scripted UI, so the guard does it for this test. It is
  // declared after ui and therefore ends before it.
  ScopedOperatorUi guard(&ui);
  TRptText text;
  text.SetName(u"Memo1"_qs);
  TRptObjectDialog od(text);
  ASSERT_NE(od.findChild<QPushButton*>(u"btnFontColor"_qs), nullptr) << "a colour button beside the field";
  od.findChild<QLineEdit*>(u"edtFontColor"_qs)->setText(u"红色"_qs);
  // The dialog is not run modally, so the click returns at once and no WhenShown() is needed.
  QTest::mouseClick(od.findChild<QPushButton*>(u"btnOk"_qs), Qt::LeftButton);
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_TRUE(ui.LastText().startsWith(u"文字颜色无效！"_qs));
  // The notice also has to tell the operator which notation is accepted.
  EXPECT_TRUE(ui.LastText().contains(u"#RRGGBB"_qs));
}
