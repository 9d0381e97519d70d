// The designer driven as an operator would: mouse and keys on the drawing, the edit dialogs by their
// object names, the dataset and function lists; then the file on disk is read back.

#include "report_fixture.h"

#include "core/foundation/operatorui.h"
#include "support/scriptedoperatorui.h"
#include "widgets/report/designer.h"
#include "widgets/report/designerdialogs.h"
#include "widgets/report/reportpreview.h"

#include <gtest/gtest.h>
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

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so comparisons
// need a file known to exist.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An open failure passes silently here and shows up later in whatever reads the file. The QFile
// destructor flushes and closes.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray Md5(const QString& path) {
  return QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Md5).toHex();
}

// Runs `act` on the dialog named `name` once it is shown modally; the flag tells whether it ran.
std::shared_ptr<bool> WhenShown(const QString& name, std::function<void(QDialog*)> act) {
  // Call this before the action that opens the dialog: a modal dialog blocks its caller, and the
  // polling timers then fire inside the dialog's own event loop. The flag is shared with the
  // caller so it can be read after that loop has ended.
  auto ran = std::make_shared<bool>(false);
  auto tries = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  // The closure keeps itself alive while it polls and lets go once it ran or gave up.
  *poll = [name, act, tries, ran, poll]() mutable {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Visibility counts as well as the name, since a dialog that is built but not yet shown is a
      // top-level widget too.
      if (w->objectName() == name && w->isVisible()) {
        *ran = true;
        // Moving the pointer out of the closure breaks its reference to itself, while the local
        // copy keeps the closure alive until `act` returns.
        auto self = std::move(poll);
        act(qobject_cast<QDialog*>(w));
        return;
      }
    }
    // Up to 200 looks, 10 ms apart, give the dialog about two seconds. After that the flag stays
    // false and the caller's check on it fails.
    if (++*tries < 200) QTimer::singleShot(10, [p = poll] { (*p)(); });
    else poll.reset();
  };
  // Even the first look waits for an event loop, because the dialog does not exist yet when
  // WhenShown returns.
  QTimer::singleShot(0, [poll] { (*poll)(); });
  return ran;
}

// Presses the real button instead of calling accept(), so the checks behind OK run and may keep
// the dialog open.
void ClickOk(QDialog* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton); }

// Fixture that gives each test its own template file in a temporary folder, the same model in
// memory as reference, and an engine supplying datasets and functions. SetUp writes the file but
// opens nothing, so a test can replace it before calling Open. Tests then act through the mouse,
// key and action helpers and look objects up by name.
class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(u"temp.fr3"_s);
    original_ = MakeDocumentTemplate();
    // A hand-indented file: any rewrite would change its digest even with the same model.
    QByteArray bytes = original_.SaveToBytes();
    bytes.replace("\n <", "\n    <");
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // The designer lists what this engine holds, so datasets and functions must be registered
    // before Open.
    FillDocumentData(engine_, 3, 0);
    RegisterDocumentRptFunctions(
        engine_.Functions(), [] { return 3; }, [] { return 10; });
  }

  // Must come before any helper that uses designer_. A second call replaces the designer and reads
  // the file from disk again, dropping whatever was not saved. The wait for exposure matters
  // because mouse positions are mapped through the laid-out view.
  void Open() {
    designer_ = std::make_unique<TRptDesigner>(&engine_.DataSets(), &engine_.Functions());
    QString error;
    ASSERT_TRUE(designer_->LoadFile(path_, &error)) << error.toStdString();
    designer_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer_.get()));
  }

  // Finds an object by name and returns its band and object index, first match in band order. The
  // indexes hold only until objects or bands are moved, added or deleted, so tests look them up
  // again after such edits. An unknown name gives a default reference, which Obj recognises by its
  // negative band.
  TRptObjRef Ref(const QString& name) const {
    const TRptTemplate& t = designer_->Template();
    for (int b = 0; b < t.BandCount(); ++b) {
      for (int o = 0; o < t.Band(b).ObjectCount(); ++o) {
        if (t.Band(b).Object(o)->Name() == name) return {b, o};
      }
    }
    return {};
  }
  // Points into the designer's current template, or is null when the name is gone, which is how
  // deletions are checked. Fetch it again after an edit instead of keeping it.
  const TRptObject* Obj(const QString& name) const {
    const TRptObjRef r = Ref(name);
    return r.band < 0 ? nullptr : designer_->Template().Band(r.band).Object(r.object);
  }
  int BandIndex(const QString& name) const {
    for (int b = 0; b < designer_->Template().BandCount(); ++b) {
      if (designer_->Template().Band(b).Name() == name) return b;
    }
    return -1;
  }

  // A scroll area takes mouse input on its viewport, so events sent to the view itself would miss
  // the drawing. Keys go to the view.
  QWidget* Viewport() { return designer_->View()->viewport(); }
  // The result is in whole pixels, so a drag can be off by a fraction of a scene unit. Exact
  // results after a drag rely on the designer snapping to its grid.
  QPoint At(QPointF scene) { return designer_->View()->mapFromScene(scene); }
  QPointF CenterOf(const QString& object) { return designer_->Scene()->ObjectSceneRect(Ref(object)).center(); }

  void Click(QPointF scene) { QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(scene)); }
  // Both ends are mapped to pixels before the press, so a scene that changes during the drag does
  // not shift the target. The stop halfway makes it a continuing movement instead of one jump.
  void Drag(QPointF from, QPointF to) {
    const QPoint a = At(from), b = At(to);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(Viewport(), (a + b) / 2);
    QTest::mouseMove(Viewport(), b);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, b);
  }
  void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(designer_->View(), static_cast<Qt::Key>(key), mods);
  }
  // Finds the action by object name, so a renamed action fails here with its name in the message
  // instead of being skipped.
  void Trigger(const char* action) {
    auto* a = designer_->findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }

  // The expected file: the original model with `change` applied.
  QByteArray Expected(const std::function<void(TRptTemplate&)>& change) {
    // Works on a copy, leaving original_ as the reference for later comparisons in the same test.
    TRptTemplate t = original_;
    change(t);
    return t.SaveToBytes();
  }

  // Members are destroyed in reverse order: the designer goes first, before the engine whose
  // datasets and functions it points to, the guard goes before the scripted UI it refers to, and
  // the folder goes last.
  QTemporaryDir dir_;
  QString path_;
  TRptTemplate original_;
  TRptEngine engine_;
  ScriptedOperatorUi ui_;
  ScopedOperatorUi guard_{&ui_};
  std::unique_ptr<TRptDesigner> designer_;
};

// Scene units per millimetre. Template geometry is in millimetres, so a drag of 10 mm is written
// as 10 * kPx.
constexpr double kPx = TRptDesignScene::kPxPerMm;

}  // namespace

TEST_F(DesignerTest, ClosingWithoutAChangeLeavesTheFileByteForByte) {
  const QByteArray before = FileBytes(path_);
  const QByteArray digest = Md5(path_);
  Open();
  // Looking around is no change: select, a drag within the grid step, a dialog confirmed as it was,
  // a change undone, and "保存" with nothing to save.
  Click(CenterOf(u"Customer"_s));
  Drag(CenterOf(u"Customer"_s), CenterOf(u"Customer"_s) + QPointF(0.8, 0.4));
  // The watcher is set up before Return is pressed, because the key press does not come back until
  // the dialog has closed.
  auto objectShown = WhenShown(u"DlgRptObject"_s, ClickOk);
  Key(Qt::Key_Return);
  auto bandShown = WhenShown(u"DlgRptBand"_s, ClickOk);
  designer_->EditBand(BandIndex(u"Summary1"_s));
  auto pageShown = WhenShown(u"DlgRptPage"_s, ClickOk);
  Trigger("actPageSetup");
  // Without this check a dialog that failed to open would leave the file unchanged too, and the
  // test would pass without having tried it.
  EXPECT_TRUE(*objectShown && *bandShown && *pageShown);
  // One real change, to show that undoing it brings back the unmodified state and not merely the
  // old position.
  Key(Qt::Key_Right);
  EXPECT_TRUE(designer_->IsModified());
  Trigger("actUndo");
  EXPECT_FALSE(designer_->IsModified());
  // Saving an unmodified template must not write: the normal output lacks the extra indentation
  // from SetUp, so even a rewrite of the same model would alter the digest.
  Trigger("actSave");
  Trigger("actClose");
  EXPECT_FALSE(designer_->isVisible());
  // No question on closing and no notice at any point shows that the designer itself saw nothing
  // to save.
  EXPECT_TRUE(ui_.Texts(u"ask"_s).isEmpty());
  EXPECT_TRUE(ui_.Texts(u"info"_s).isEmpty()) << ui_.LastText().toStdString();
  EXPECT_EQ(Md5(path_), digest);
  EXPECT_EQ(FileBytes(path_), before);
}

TEST_F(DesignerTest, MouseMovesAnObjectAndSaveWritesExactlyThatChange) {
  const QByteArray digest = Md5(path_);
  Open();
  const TRptObject* c = Obj(u"Customer"_s);
  const double left = c->Left(), top = c->Top();
  Drag(CenterOf(u"Customer"_s), CenterOf(u"Customer"_s) + QPointF(10 * kPx, 2 * kPx));
  // Looked up again because the edit may have replaced the object the old pointer referred to.
  c = Obj(u"Customer"_s);
  EXPECT_DOUBLE_EQ(c->Left(), left + 10);
  EXPECT_DOUBLE_EQ(c->Top(), top + 2);
  EXPECT_EQ(Md5(path_), digest) << "nothing is written before saving";
  Trigger("actSave");
  EXPECT_FALSE(designer_->IsModified());
  EXPECT_NE(Md5(path_), digest);
  // The expected bytes come from the model's own output, so the hand indentation is gone after a
  // real save and any change beyond the new geometry makes the comparison fail.
  EXPECT_EQ(FileBytes(path_), Expected([&](TRptTemplate& t) {
              TRptObject* o = t.FindObject(u"Customer"_s);
              o->SetGeometry(left + 10, top + 2, o->Width(), o->Height());
            }));
}

TEST_F(DesignerTest, DroppingAnObjectOnAnotherBandMovesItThere) {
  Open();
  // Both rectangles are read before the drag, while the object is still in its first band.
  const QRectF summary = designer_->Scene()->BandBodyRect(BandIndex(u"Summary1"_s));
  const QRectF from = designer_->Scene()->ObjectSceneRect(Ref(u"DetName"_s));
  // Grab near the top left corner and drop 12 mm right, 2 mm down in the summary band.
  const QPointF grab = from.topLeft() + QPointF(4, 4);
  // The grab offset of 4 is in both ends, so it cancels out. The object's corner ends at
  // from.left() + 12 * kPx across and 2 * kPx below the top of the summary band.
  const QPointF target = summary.topLeft() + QPointF(from.left() - summary.left() + 12 * kPx, 2 * kPx) + QPointF(4, 4);
  Drag(grab, target);
  const TRptObjRef r = Ref(u"DetName"_s);
  ASSERT_EQ(r.band, BandIndex(u"Summary1"_s));
  // The left edge was 15 mm and moved by 12, giving 27. Top counts from the new band, so it is 2
  // whatever it was before.
  EXPECT_DOUBLE_EQ(Obj(u"DetName"_s)->Left(), 15 + 12);
  EXPECT_DOUBLE_EQ(Obj(u"DetName"_s)->Top(), 2);
  EXPECT_EQ(designer_->Template().Band(BandIndex(u"DetailData1"_s)).ObjectCount(), 2);
  // The selection has to follow to the new band and index, since the old reference would now name
  // another object or none.
  EXPECT_EQ(designer_->CurrentSelection().objects, std::vector<TRptObjRef>{r}) << "the moved object stays selected";
  // One undo puts back both the band and the position, so the drop counts as a single step. Equal
  // bytes also show that the order of objects in the band is restored.
  Trigger("actUndo");
  EXPECT_EQ(Ref(u"DetName"_s).band, BandIndex(u"DetailData1"_s));
  EXPECT_EQ(designer_->Template().SaveToBytes(), original_.SaveToBytes());
}

TEST_F(DesignerTest, CornerDragSizesAndBandEdgeDragChangesTheBandHeight) {
  Open();
  const QRectF r = designer_->Scene()->ObjectSceneRect(Ref(u"ColAmount"_s));
  Click(r.center());
  // Dragging the corner by 4 mm and 2 mm takes the object from 30 x 6 to 34 x 8. The click before
  // it selects the object, so that its corner acts as a grip.
  Drag(r.bottomRight(), r.bottomRight() + QPointF(4 * kPx, 2 * kPx));
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_s)->Width(), 34);
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_s)->Height(), 8);
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_s)->Left(), 95) << "sizing does not move";

  const int sum = BandIndex(u"Summary1"_s);
  const QRectF body = designer_->Scene()->BandBodyRect(sum);
  // Grabs the lower edge of the band body, 10 scene units in from the right, and pulls it down 5
  // mm: the height goes from 10 to 15.
  Drag(QPointF(body.right() - 10, body.bottom()), QPointF(body.right() - 10, body.bottom() + 5 * kPx));
  EXPECT_DOUBLE_EQ(designer_->Template().Band(sum).Height(), 15);
  // One step for each sizing drag. The click that selected the object adds none.
  EXPECT_EQ(designer_->UndoStack()->count(), 2);
}

TEST_F(DesignerTest, KeysMoveSizeAndDeleteWithUndoAndRedo) {
  Open();
  Click(CenterOf(u"Head"_s));
  ASSERT_EQ(designer_->CurrentSelection().objects.size(), 1u);
  const double left = Obj(u"Head"_s)->Left(), width = Obj(u"Head"_s)->Width(), height = Obj(u"Head"_s)->Height();
  // Each arrow key moves by 0.5 mm, and with Shift it changes the size by the same step. Two
  // presses right give 1 mm, one down gives 0.5, and Shift with Up takes 0.5 off the height.
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_s)->Left(), left + 1);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_s)->Top(), 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_s)->Width(), width + 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_s)->Height(), height - 0.5);
  // Four presses would take 2 mm off left + 1, which passes the edge for an object that began less
  // than 1 mm from it.
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_DOUBLE_EQ(Obj(u"Head"_s)->Left(), 0) << "held at the band's left edge";
  Key(Qt::Key_Delete);
  EXPECT_EQ(Obj(u"Head"_s), nullptr);
  Trigger("actUndo");
  ASSERT_NE(Obj(u"Head"_s), nullptr);
  // Undoing a deletion also selects the object again, so the next key acts on what has just come
  // back.
  EXPECT_EQ(designer_->CurrentSelection().objects, std::vector<TRptObjRef>{Ref(u"Head"_s)});
  Trigger("actRedo");
  EXPECT_EQ(Obj(u"Head"_s), nullptr);
  while (designer_->UndoStack()->canUndo()) Trigger("actUndo");
  // The clean state returns once the whole stack is undone, and the bytes confirm that moves,
  // sizes and the deletion were all reversed exactly.
  EXPECT_FALSE(designer_->IsModified());
  EXPECT_EQ(designer_->Template().SaveToBytes(), original_.SaveToBytes());
}

TEST_F(DesignerTest, DoubleClickEditsTextFontAlignmentFrameAndFormat) {
  Open();
  // Fills in one field of each kind the dialog offers. The combo boxes are set by index, so index
  // 1 has to stand for Center and for Number, as the expected model below assumes.
  auto shown = WhenShown(u"DlgRptObject"_s, [](QDialog* dlg) {
    dlg->findChild<QPlainTextEdit*>(u"memText"_s)->setPlainText(u"购货单位：[主表.\"往来单位\"]"_s);
    dlg->findChild<QCheckBox*>(u"chkBold"_s)->setChecked(true);
    dlg->findChild<QComboBox*>(u"cbbHAlign"_s)->setCurrentIndex(1);
    dlg->findChild<QCheckBox*>(u"chkFrameBottom"_s)->setChecked(true);
    dlg->findChild<QLineEdit*>(u"edtFill"_s)->setText(u"#f0f0f0"_s);
    dlg->findChild<QComboBox*>(u"cbbFormatKind"_s)->setCurrentIndex(1);
    dlg->findChild<QComboBox*>(u"cbbFormat"_s)->setCurrentText(u"0.00"_s);
    dlg->findChild<QLineEdit*>(u"edtVisible"_s)->setText(u"Page# = 1"_s);
    ClickOk(dlg);
  });
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(CenterOf(u"Customer"_s)));
  ASSERT_TRUE(*shown);
  Trigger("actSave");
  // Repeats the same edits on the model directly. Font and frame are read, changed in one flag and
  // written back, so their other settings must come through the dialog untouched.
  auto change = [](TRptTemplate& t) {
    auto* o = static_cast<TRptText*>(t.FindObject(u"Customer"_s));
    o->SetText(u"购货单位：[主表.\"往来单位\"]"_s);
    TRptFont f = o->Font();
    f.bold = true;
    o->SetFont(f);
    o->SetHAlign(TRptHAlign::Center);
    TRptFrame fr = o->Frame();
    fr.bottom = true;
    o->SetFrame(fr);
    o->SetFill(QColor(0xf0, 0xf0, 0xf0));
    o->SetDisplayFormat(TRptFormatKind::Number, u"0.00"_s);
    o->SetVisibleExpr(u"Page# = 1"_s);
  };
  EXPECT_EQ(FileBytes(path_), Expected(change));
  TRptTemplate reloaded;
  QString error;
  // Matching bytes prove only what was written. Loading proves that the quotes, brackets and
  // Chinese text in the expression can be read back.
  ASSERT_TRUE(reloaded.LoadFromFile(path_, &error)) << error.toStdString();
  EXPECT_EQ(static_cast<const TRptText*>(reloaded.FindObject(u"Customer"_s))->Text(),
            u"购货单位：[主表.\"往来单位\"]"_s);
}

TEST_F(DesignerTest, DialogRefusesBadInputAndKeepsTheTemplate) {
  Open();
  Click(CenterOf(u"Customer"_s));
  // One bad value for one widget, with the start of the notice it should bring.
  struct Case {
    const char* widget;
    QString value;
    QString notice;
  };
  // In turn, an expression with no closing bracket, a sum with no right operand, and a word that
  // is not a colour.
  const Case cases[] = {
      {"memText", u"[主表.\"往来单位\""_s, u"对象 Customer 的内容中的表达式有错误："_s},
      {"edtVisible", u"1 +"_s, u"打印条件有错误："_s},
      {"edtFill", u"not-a-colour"_s, u"填充色无效！"_s},
  };
  for (const Case& c : cases) {
    // Drops the notice of the previous case, so front() below belongs to this one.
    ui_.Clear();
    bool stayedOpen = false;
    // The locals captured by reference stay valid because Trigger returns only after the dialog
    // has closed. Of the two lookups one finds the widget: memText is a plain text edit, the
    // others are line edits.
    WhenShown(u"DlgRptObject"_s, [&](QDialog* dlg) {
      if (auto* e = dlg->findChild<QPlainTextEdit*>(QLatin1String(c.widget))) e->setPlainText(c.value);
      if (auto* e = dlg->findChild<QLineEdit*>(QLatin1String(c.widget))) e->setText(c.value);
      ClickOk(dlg);
      // Still visible after OK means the input was refused. The dialog must then be rejected here,
      // or its event loop would go on and Trigger would not return.
      stayedOpen = dlg->isVisible();
      dlg->reject();
    });
    Trigger("actProperties");
    EXPECT_TRUE(stayedOpen) << c.widget;
    ASSERT_FALSE(ui_.Texts(u"info"_s).isEmpty()) << c.widget;
    EXPECT_TRUE(ui_.Texts(u"info"_s).front().startsWith(c.notice)) << ui_.Texts(u"info"_s).front().toStdString();
  }
  EXPECT_FALSE(designer_->IsModified());
}

TEST_F(DesignerTest, InsertsFieldsAndFunctionsFromTheLists) {
  Open();
  QTreeWidget* tree = designer_->DataSetTree();
  // Searches two levels, group and entry. Groups with another title are passed over, and null
  // means that the pair is not listed.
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
  // Scrolls first, because the rectangle of an item outside the visible part lies outside the
  // viewport and the click would miss. The single click makes the item current before the double
  // click inserts it.
  auto activate = [](QTreeWidget* t, QTreeWidgetItem* item) {
    t->scrollToItem(item);
    const QPoint p = t->visualItemRect(item).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
  };
  // Datasets by name, fields by their alias titles.
  QTreeWidgetItem* djbh = find(tree, u"主表"_s, u"单据编号"_s);
  ASSERT_NE(djbh, nullptr);
  ASSERT_NE(find(tree, u"系统设置"_s, u"公司名称"_s), nullptr);
  ASSERT_NE(find(tree, u"从表"_s, u"金额"_s), nullptr);

  // Into the selected text.
  Click(CenterOf(u"Title"_s));
  // With a text selected the field goes into it, here after the existing content, and no new
  // object is made.
  activate(tree, djbh);
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Title"_s))->Text(),
            u"[系统设置.\"公司名称\"]销售出库单[主表.\"单据编号\"]"_s);

  // Without a selected text: a new text in the band clicked last.
  const int summary = BandIndex(u"Summary1"_s);
  // Clicking the caption selects the band and drops the object selection, so the next insertion
  // has no text to go into.
  Click(designer_->Scene()->BandCaptionRect(summary).center());
  ASSERT_EQ(designer_->CurrentSelection().band, summary);
  QTreeWidgetItem* fn = find(designer_->FunctionTree(), u"Quorlen函数"_s, u"f数字转大写金额"_s);
  ASSERT_NE(fn, nullptr);
  activate(designer_->FunctionTree(), fn);
  // The hint shows the function's declaration, then its description on a second line.
  EXPECT_EQ(designer_->findChild<QLabel*>(u"LblHint"_s)->text(),
            u"function f数字转大写金额(xx: extended): string;\n数字到大写金额"_s);
  const TRptObjRef added = Ref(u"Memo1"_s);
  ASSERT_EQ(added.band, summary);
  // A function comes with its declared parameter as a placeholder, marked for typing over.
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Memo1"_s))->Text(), u"[f数字转大写金额(xx)]"_s);
  // The selected placeholder means that the next typing replaces xx and leaves the rest of the
  // call as it is.
  EXPECT_EQ(designer_->TextEdit()->selectedText(), u"xx"_s);
  ASSERT_NE(find(designer_->FunctionTree(), u"Quorlen函数"_s, u"f最少打印行"_s), nullptr);
  ASSERT_NE(find(designer_->FunctionTree(), u"系统变量"_s, u"Page#"_s), nullptr);

  Trigger("actSave");
  TRptTemplate reloaded;
  ASSERT_TRUE(reloaded.LoadFromFile(path_, nullptr));
  EXPECT_EQ(static_cast<const TRptText*>(reloaded.FindObject(u"Title"_s))->Text(),
            u"[系统设置.\"公司名称\"]销售出库单[主表.\"单据编号\"]"_s);
  ASSERT_NE(reloaded.FindObject(u"Memo1"_s), nullptr);
  // The saved template still prepares with the print window's datasets.
  QString error;
  // The saved text still holds the placeholder xx, and Prepare is expected to accept it.
  EXPECT_TRUE(engine_.Prepare(reloaded, &error)) << error.toStdString();
}

TEST_F(DesignerTest, AddsAndRemovesBandsAndObjectsWithChineseFaceDefaults) {
  TRptTemplate empty;
  // Overwrites the file from SetUp before Open, so the designer starts with no band at all.
  ASSERT_TRUE(empty.SaveToFile(path_, nullptr));
  Open();
  // With no band to hold it, the text is refused with a notice and nothing is added.
  Trigger("actAddText");
  ASSERT_EQ(ui_.LastText(), u"请先添加区域！"_s);
  Trigger("actAddBandReportTitle");
  Trigger("actAddBandMasterData");
  ASSERT_EQ(designer_->Template().BandCount(), 2);
  EXPECT_EQ(designer_->Template().Band(0).Name(), u"ReportTitle1"_s);
  EXPECT_EQ(designer_->Template().Band(1).Type(), TRptBandType::MasterData);
  // No band is clicked in between: the objects go to the band added last, the master data band at
  // index 1.
  Trigger("actAddText");
  Trigger("actAddLine");
  Trigger("actAddRect");
  const TRptBand& master = designer_->Template().Band(1);
  ASSERT_EQ(master.ObjectCount(), 3);
  const auto* text = static_cast<const TRptText*>(master.Object(0));
  EXPECT_EQ(text->Name(), u"Memo1"_s);
  EXPECT_EQ(text->Font().family, u"WenQuanYi Micro Hei"_s);
  EXPECT_EQ(master.Object(1)->Kind(), TRptObjectKind::Line);
  EXPECT_EQ(master.Object(2)->Name(), u"Shape1"_s);
  // The page setup was not touched, so these are the values an empty template starts with.
  const TRptPageSetup& page = designer_->Template().Page();
  EXPECT_EQ(page.paper, u"A4"_s);
  EXPECT_EQ(page.orientation, TRptOrientation::Portrait);
  EXPECT_EQ(page.marginLeft, 10);
  EXPECT_EQ(page.marginTop, 10);

  auto shown = WhenShown(u"DlgRptBand"_s, [](QDialog* dlg) {
    dlg->findChild<QComboBox*>(u"cbbDataSet"_s)->setCurrentText(u"主表"_s);
    ClickOk(dlg);
  });
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(designer_->Scene()->BandCaptionRect(1).center()));
  ASSERT_TRUE(*shown);
  EXPECT_EQ(designer_->Template().Band(1).DataSet(), u"主表"_s);

  // The moved band stays current, so the deletions below concern the master data band, now at
  // index 0, and not the one that took its place.
  Trigger("actBandUp");
  EXPECT_EQ(designer_->Template().Band(0).Type(), TRptBandType::MasterData);
  // A band holding objects goes only after a Yes.
  ui_.Clear();
  // The first answer is No and must leave both bands. The question names the band by type and
  // dataset and counts its 3 objects, so it also depends on the dataset set above.
  ui_.yesNoAnswers = {kIdNo};
  Trigger("actDeleteBand");
  ASSERT_EQ(designer_->Template().BandCount(), 2);
  EXPECT_EQ(ui_.Texts(u"ask"_s),
            QStringList{u"“主数据 - 主表”区域中有 3 个对象，确定要删除此区域及其中的所有对象吗？"_s});
  ui_.yesNoAnswers = {kIdYes};
  Trigger("actDeleteBand");
  ASSERT_EQ(designer_->Template().BandCount(), 1);
  EXPECT_EQ(designer_->Template().Band(0).Type(), TRptBandType::ReportTitle);
}

TEST_F(DesignerTest, OffersNoPageReportOrPreviewCommands) {
  Open();
  QStringList texts;
  // Collects both captions and object names, so a command is found by its visible text or by its
  // internal name.
  for (QAction* a : designer_->findChildren<QAction*>()) texts << a->text() << a->objectName();
  for (const QString& forbidden : {u"新建"_s, u"预览"_s, u"页"_s + u"添加"_s, u"添加页"_s, u"删除页"_s, u"新页"_s,
                                   u"New"_s, u"Preview"_s, u"Page"_s + u"Add"_s, u"AddPage"_s, u"DeletePage"_s}) {
    // Matches anywhere in the text and ignores case, so a new action whose name merely contains
    // one of these words fails here too.
    for (const QString& t : texts) EXPECT_FALSE(t.contains(forbidden, Qt::CaseInsensitive)) << t.toStdString();
  }
  EXPECT_TRUE(designer_->findChildren<TRptPreview*>().isEmpty());
}

TEST_F(DesignerTest, LeavingWithChangesAsksAndSavesOnlyOnYes) {
  const QByteArray before = FileBytes(path_);
  Open();
  Click(CenterOf(u"Head"_s));
  Key(Qt::Key_Down);
  // Cancel (or Esc on the question) keeps the designer open with the change.
  ui_.yesNoAnswers = {kIdCancel};
  // The question is asked again on every attempt to leave while changes remain, which is why two
  // of them are counted below.
  designer_->reject();
  EXPECT_TRUE(designer_->isVisible());
  EXPECT_TRUE(designer_->IsModified());
  ui_.yesNoAnswers = {kIdNo};
  designer_->reject();
  EXPECT_FALSE(designer_->isVisible());
  EXPECT_EQ(ui_.Texts(u"ask"_s), (QStringList{u"模板已修改，是否保存？"_s, u"模板已修改，是否保存？"_s}));
  // Answering No closes the designer without touching the file.
  EXPECT_EQ(FileBytes(path_), before);

  ui_.Clear();
  // A new designer reads the unchanged file, so the key press below starts again from the original
  // position and the saved shift is 0.5 mm, not 1.
  Open();
  Click(CenterOf(u"Head"_s));
  Key(Qt::Key_Down);
  ui_.yesNoAnswers = {kIdYes};
  designer_->reject();
  EXPECT_FALSE(designer_->isVisible());
  EXPECT_EQ(FileBytes(path_), Expected([](TRptTemplate& t) {
              TRptObject* o = t.FindObject(u"Head"_s);
              o->SetGeometry(o->Left(), o->Top() + 0.5, o->Width(), o->Height());
            }));
}

TEST_F(DesignerTest, FailedSaveKeepsTheDesignerOpenAndTheChanges) {
  Open();
  Click(CenterOf(u"Head"_s));
  Key(Qt::Key_Down);
  // The file's place is taken by a folder: the save file cannot replace it.
  ASSERT_TRUE(QFile::remove(path_));
  ASSERT_TRUE(QDir().mkdir(path_));
  ui_.yesNoAnswers = {kIdYes};
  // Yes starts a save that fails, and the close must be dropped with it, since the changes exist
  // nowhere else.
  designer_->reject();
  EXPECT_TRUE(designer_->isVisible());
  EXPECT_TRUE(designer_->IsModified());
  ASSERT_FALSE(ui_.Texts(u"info"_s).isEmpty());
  EXPECT_TRUE(ui_.Texts(u"info"_s).front().startsWith(u"保存模板文件失败！"_s));
  EXPECT_TRUE(QFileInfo(path_).isDir());
  // With the folder gone the path is free, and saving again must create the file afresh from the
  // changes still held.
  ASSERT_TRUE(QDir().rmdir(path_));
  Trigger("actSave");
  EXPECT_FALSE(designer_->IsModified());
  EXPECT_TRUE(QFileInfo(path_).isFile());
  // No answer is left in the script: after a successful save the designer should close without
  // asking.
  ui_.yesNoAnswers.clear();
  designer_->reject();
  EXPECT_FALSE(designer_->isVisible());
}

TEST(RptDesigner, RefusesAFileThatIsNotATemplate) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"temp.fr3"_s);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html/>");
  // Closed before the designer runs, so that the text has reached the disk when it is read.
  f.close();
  QString error;
  EXPECT_FALSE(RunRptDesigner(path, nullptr, nullptr, nullptr, &error));
  EXPECT_TRUE(error.startsWith(u"不是打印模板文件"_s)) << error.toStdString();
}

TEST_F(DesignerTest, SeveralSelectedObjectsMoveTogether) {
  Open();
  Click(CenterOf(u"ColNo"_s));
  // Ctrl with a click adds to the selection, where a plain click would replace it.
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ControlModifier, At(CenterOf(u"ColName"_s)));
  ASSERT_EQ(designer_->CurrentSelection().objects.size(), 2u);
  Key(Qt::Key_Down);
  // The drag holds one of the two objects and both must follow: ColNo goes from 0 to 2 and ColName
  // from 15 to 17. The drag has no vertical part, so the 0.5 from the key press remains.
  Drag(CenterOf(u"ColName"_s), CenterOf(u"ColName"_s) + QPointF(2 * kPx, 0));
  EXPECT_DOUBLE_EQ(Obj(u"ColNo"_s)->Left(), 2);
  EXPECT_DOUBLE_EQ(Obj(u"ColName"_s)->Left(), 17);
  EXPECT_DOUBLE_EQ(Obj(u"ColNo"_s)->Top(), 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"ColName"_s)->Top(), 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"ColAmount"_s)->Left(), 95) << "an unselected neighbour stays";
  EXPECT_EQ(designer_->CurrentSelection().objects.size(), 2u);
  // Two undos suffice for the key press and the drag, so moving a group counts as one step however
  // many objects it holds.
  Trigger("actUndo");
  Trigger("actUndo");
  EXPECT_EQ(designer_->Template().SaveToBytes(), original_.SaveToBytes());
}

TEST_F(DesignerTest, PictureLoadsIntoTheTemplateAsPngOrJpegOnly) {
  Open();
  // The picture is added to the selected band and becomes the selection, which is why Return
  // further down opens its dialog.
  Click(designer_->Scene()->BandCaptionRect(BandIndex(u"ReportTitle1"_s)).center());
  Trigger("actAddPicture");
  const QString bmp = dir_.filePath(u"logo.bmp"_s);
  // Width and height differ, so a swap during conversion would show in the size check.
  QImage img(6, 4, QImage::Format_RGB32);
  img.fill(Qt::blue);
  ASSERT_TRUE(img.save(bmp, "BMP"));
  const QString junk = dir_.filePath(u"junk.png"_s);
  WriteBytes(junk, "not a picture");
  // Used in order, one for each press of the load button. The first file has a picture's extension
  // but not its content, and must be refused while the dialog stays open for the second.
  ui_.fileAnswers = {junk, bmp};
  auto shown = WhenShown(u"DlgRptObject"_s, [](QDialog* dlg) {
    auto* load = dlg->findChild<QPushButton*>(u"btnLoadPicture"_s);
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::mouseClick(load, Qt::LeftButton);
    ClickOk(dlg);
  });
  Key(Qt::Key_Return);
  ASSERT_TRUE(*shown);
  EXPECT_EQ(ui_.Texts(u"info"_s), QStringList{u"不是有效的图片文件！"_s});
  const auto* pic = static_cast<const TRptPicture*>(Obj(u"Picture1"_s));
  ASSERT_NE(pic, nullptr);
  // The bitmap was turned into PNG on loading, so the template does not carry the BMP data itself.
  EXPECT_TRUE(pic->ImageData().startsWith("\x89PNG"));
  EXPECT_EQ(QImage::fromData(pic->ImageData()).size(), QSize(6, 4));
}

TEST_F(DesignerTest, DeleteRemovesOnlyTheSelectionNeverTheBand) {
  Open();
  const int bands = designer_->Template().BandCount();
  const TRptObjRef head = Ref(u"Head"_s);
  const int inBand = designer_->Template().Band(head.band).ObjectCount();
  Click(CenterOf(u"Head"_s));
  // The first press removes the object and leaves nothing selected. The other two must do nothing
  // and not fall through to the band around it.
  Key(Qt::Key_Delete);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Obj(u"Head"_s), nullptr);
  EXPECT_EQ(designer_->Template().BandCount(), bands);
  EXPECT_EQ(designer_->Template().Band(head.band).ObjectCount(), inBand - 1);
  EXPECT_TRUE(ui_.Texts(u"ask"_s).isEmpty());
  // Ctrl+Y redoes as Ctrl+Shift+Z does.
  Trigger("actUndo");
  ASSERT_NE(Obj(u"Head"_s), nullptr);
  // Sent as a key press, since triggering the action would not show that this shortcut is
  // connected.
  QTest::keyClick(designer_->View(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Obj(u"Head"_s), nullptr);
}

TEST_F(DesignerTest, MovesAndSizesStayInsideThePrintableAreaAndTheBand) {
  Open();
  Click(CenterOf(u"Head"_s));
  const TRptPageSetup& page = designer_->Template().Page();
  // Object positions count from the left margin, so the right limit is the page width less both
  // margins: for A4 upright with margins of 10 mm that is 210 - 20 = 190.
  const double printable = page.PageWidth() - page.marginLeft - page.marginRight;
  const TRptObjRef r = Ref(u"Head"_s);
  const double bandHeight = designer_->Template().Band(r.band).Height();
  // 600 steps of 0.5 mm make 300 mm and the 100 steps down make 50, far enough for the object to
  // be stopped by the limit and not by the end of the loop.
  for (int i = 0; i < 600; ++i) Key(Qt::Key_Right);
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Down);
  const TRptObject* o = Obj(u"Head"_s);
  EXPECT_DOUBLE_EQ(o->Left() + o->Width(), printable);
  EXPECT_DOUBLE_EQ(o->Top() + o->Height(), bandHeight);
  // The object already touches both limits, so growing it must change nothing. It must not be
  // pushed back to make room either.
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  o = Obj(u"Head"_s);
  EXPECT_DOUBLE_EQ(o->Top() + o->Height(), bandHeight) << "a text never hangs into the next band";
  EXPECT_DOUBLE_EQ(o->Left() + o->Width(), printable);
  // The mouse is held the same way.
  Drag(CenterOf(u"Head"_s), CenterOf(u"Head"_s) + QPointF(300 * kPx, 0));
  o = Obj(u"Head"_s);
  // The tolerance is for rounding in the conversion from scene units to millimetres.
  EXPECT_LE(o->Left() + o->Width(), printable + 1e-9);
}

TEST_F(DesignerTest, TheSelectedObjectsGripWinsOverAnOverlappingNeighbour) {
  // Two texts of one band, the second lying over the first one's corner.
  {
    TRptTemplate t = original_;
    TRptBand* band = t.FindBand(u"Summary1"_s);
    ASSERT_NE(band, nullptr);
    // Under covers 100 to 130 across and 1 to 7 down, Over covers 128 to 158 and 5 to 9. They
    // share 128 to 130 by 5 to 7, which holds the lower right corner of Under.
    AddText(*band, u"Under"_s, u"甲"_s, 100, 30)->SetGeometry(100, 1, 30, 6);
    AddText(*band, u"Over"_s, u"乙"_s, 128, 30)->SetGeometry(128, 5, 30, 4);
    ASSERT_TRUE(t.SaveToFile(path_, nullptr));
  }
  Open();
  // Aims at 105 mm across, well clear of Over, so there is no doubt about which object is
  // selected.
  Click(CenterOf(u"Under"_s) - QPointF(10 * kPx, 0));
  ASSERT_EQ(designer_->CurrentSelection().objects, std::vector<TRptObjRef>{Ref(u"Under"_s)});
  const QRectF under = designer_->Scene()->ObjectSceneRect(Ref(u"Under"_s));
  // One unit inside the corner, a point that lies in both objects. A plain hit test could pick
  // Over there, so the grip of the selected object has to be tried first.
  const QPointF corner = under.bottomRight() - QPointF(1, 1);
  Drag(corner, corner + QPointF(0, -2 * kPx));
  EXPECT_DOUBLE_EQ(Obj(u"Over"_s)->Left(), 128);
  EXPECT_DOUBLE_EQ(Obj(u"Over"_s)->Top(), 5);
  // Pulling the corner up 2 mm takes the height from 6 to 4. The grab is slightly off the corner,
  // so a difference of up to one grid step is allowed.
  EXPECT_NEAR(Obj(u"Under"_s)->Height(), 4, 0.5);
  EXPECT_DOUBLE_EQ(Obj(u"Under"_s)->Left(), 100);
}

TEST_F(DesignerTest, InsertionsGoToAFreePlaceOrTheCursorOnceEach) {
  Open();
  // A field inserted with a band selected lands where nothing else is.
  const int master = BandIndex(u"MasterData1"_s);
  ASSERT_GE(master, 0);
  Click(designer_->Scene()->BandCaptionRect(master).center());
  QTreeWidgetItem* field = nullptr;
  for (int i = 0; i < designer_->DataSetTree()->topLevelItemCount(); ++i) {
    QTreeWidgetItem* p = designer_->DataSetTree()->topLevelItem(i);
    if (p->text(0) == u"主表"_s) field = p->child(0);
  }
  ASSERT_NE(field, nullptr);
  // Enter in the list inserts once.
  designer_->DataSetTree()->setFocus();
  designer_->DataSetTree()->setCurrentItem(field);
  const int before = designer_->Template().Band(master).ObjectCount();
  // Return can reach a list both as a key press and as item activation, so the count below guards
  // against a second insertion.
  QTest::keyClick(designer_->DataSetTree(), Qt::Key_Return);
  const TRptBand& band = designer_->Template().Band(master);
  ASSERT_EQ(band.ObjectCount(), before + 1);
  const TRptObject* added = band.Object(band.ObjectCount() - 1);
  const QRectF rect(added->Left(), added->Top(), added->Width(), added->Height());
  // Stops before the last object, which is the new one and would overlap itself.
  for (int i = 0; i + 1 < band.ObjectCount(); ++i) {
    const TRptObject* o = band.Object(i);
    // Lines may have no width or height, and QRectF reports no intersection for an empty
    // rectangle. At least 0.5 mm each way makes them count as occupied.
    EXPECT_FALSE(rect.intersects(QRectF(o->Left(), o->Top(), std::max(o->Width(), 0.5), std::max(o->Height(), 0.5))))
        << o->Name().toStdString();
  }
  // Into a text: at the cursor of the content edit.
  Click(CenterOf(u"Title"_s));
  const QString title = static_cast<const TRptText*>(Obj(u"Title"_s))->Text();
  QLineEdit* edit = designer_->TextEdit();
  ASSERT_TRUE(edit->isEnabled());
  EXPECT_EQ(edit->text(), title);
  // Puts the cursor at the front, so an insertion that ignored it and went to the end would give a
  // different text.
  edit->setCursorPosition(0);
  designer_->InsertExpression(u"[Page#]"_s);
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Title"_s))->Text(), u"[Page#]"_s + title);
  // Typing in the edit changes the text when the edit is left.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "ABC");
  // Return is what takes over the typed text; the characters alone only fill the edit.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(static_cast<const TRptText*>(Obj(u"Title"_s))->Text(), u"ABC"_s);
}

TEST_F(DesignerTest, OpensWithTheWholePageWidthInView) {
  Open();
  designer_->resize(1100, 760);
  TRptDesignView* view = designer_->View();
  const TRptPageSetup& page = designer_->Template().Page();
  // The right edge of the page must fall between three quarters and the full width of the
  // viewport: for one 800 pixels wide, between 600 and 800. That rules out a page cut off as well
  // as one shown too small.
  const QPoint right = view->mapFromScene(QPointF(page.PageWidth() * kPx, 0));
  EXPECT_LE(right.x(), view->viewport()->width());
  EXPECT_GE(right.x(), view->viewport()->width() * 3 / 4);
}

TEST(RptDesignerTexts, DialogsSpeakChinese) {
  TRptPageSetup page;
  // Built but not shown, which is enough to read the entries of its combo box.
  TRptPageDialog dlg(u"报表"_s, page);
  auto* paper = dlg.findChild<QComboBox*>(u"cbbPaper"_s);
  ASSERT_NE(paper, nullptr);
  QStringList items;
  for (int i = 0; i < paper->count(); ++i) items << paper->itemText(i);
  EXPECT_TRUE(items.contains(u"自定义"_s));
  EXPECT_FALSE(items.contains(u"Custom"_s));

  ScriptedOperatorUi ui;
  // In place before OK is pressed, so the notice goes to the script instead of a real message box
  // that would wait for a user.
  ScopedOperatorUi guard(&ui);
  TRptText text;
  text.SetName(u"Memo1"_s);
  TRptObjectDialog od(text);
  ASSERT_NE(od.findChild<QPushButton*>(u"btnFontColor"_s), nullptr) << "a colour button beside the field";
  // A colour word in Chinese is refused, and the notice must name the form that is accepted.
  od.findChild<QLineEdit*>(u"edtFontColor"_s)->setText(u"红色"_s);
  QTest::mouseClick(od.findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_TRUE(ui.LastText().startsWith(u"文字颜色无效！"_s));
  EXPECT_TRUE(ui.LastText().contains(u"#RRGGBB"_s));
}
