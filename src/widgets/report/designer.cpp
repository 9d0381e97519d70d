/*
 * Lets the user edit one report template in a modal dialog: a drawing, a content edit, and lists
 * of fields and functions to insert. The live template is tpl_; a change is made on a copy and
 * handed to Apply, which drops it if the serialized bytes are equal and otherwise pushes a
 * TRptDesignCommand. Pushing runs redo, and undo and redo both go through SetState, the one place
 * that swaps tpl_ and rebuilds the scene. Scene items point into tpl_, so they are dropped before
 * it is replaced. The undo stack's clean state marks the last save, and done asks before unsaved
 * changes are lost.
 */
#include "widgets/report/designer.h"

#include "core/foundation/operatorui.h"
#include "core/report/reportexpr.h"
#include "widgets/report/designercommon.h"
#include "widgets/report/designerdialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// One arrow key press moves or resizes by this much; it is also the smallest strip an object takes
// up when a free place is searched.
constexpr double kStepMm = TRptDesignScene::kGridMm;
// Both roles sit on column 0 of the list items: the text to insert and the hint. Category and
// data-set nodes carry neither, so activating one inserts nothing.
constexpr int kExprRole = Qt::UserRole;
constexpr int kHintRole = Qt::UserRole + 1;

// Position of each of `objects` in `tpl` (objects no longer there are left out).
std::vector<TRptObjRef> RefsOf(const TRptTemplate& tpl, const std::vector<const TRptObject*>& objects) {
  // Objects are matched by address, so the pointers must come from `tpl` itself and not from a
  // copy of it. The result is in band and object order, whatever the order of `objects`.
  std::vector<TRptObjRef> out;
  for (int b = 0; b < tpl.BandCount(); ++b) {
    for (int o = 0; o < tpl.Band(b).ObjectCount(); ++o) {
      for (const TRptObject* p : objects) {
        if (tpl.Band(b).Object(o) == p) out.push_back({b, o});
      }
    }
  }
  return out;
}

// The text to insert for a dataset field: its alias title where it has one.
QString FieldReference(const QString& dataSet, const QString& field) { return u"[%1.\"%2\"]"_s.arg(dataSet, field); }

// `insert` is the finished text to put into the template; nullptr means it is built from
// `declaration` by FunctionCall.
struct BuiltIn {
  const char* name;
  const char* declaration;
  const char* description;
  const char* insert;
};
constexpr BuiltIn kVariables[] = {
    {"Page#", "Page#", "当前页号", "[Page#]"},     {"TotalPages#", "TotalPages#", "总页数", "[TotalPages#]"},
    {"Line#", "Line#", "当前数据行号", "[Line#]"}, {"Date", "Date", "当前日期", "[Date]"},
    {"Time", "Time", "当前时间", "[Time]"},        {"Now", "Now", "当前日期和时间", "[Now]"},
};
// FormatFloat and FormatDateTime carry their own insert text because a bare parameter name would
// not show what a format string looks like. SUM has none and becomes "[SUM(Expr, Band)]".
constexpr BuiltIn kBuiltInFunctions[] = {
    {"IIF", "function IIF(Expr: Boolean; TrueValue, FalseValue: Variant): Variant;", "条件取值", nullptr},
    {"SUM", "function SUM(Expr: Variant; Band: string): Variant;", "合计", nullptr},
    {"COUNT", "function COUNT(Band: string): Integer;", "记录数", nullptr},
    {"FormatFloat", "function FormatFloat(Fmt: string; Value: Extended): string;", "按格式显示数字",
     "[FormatFloat('#,##0.00', Value)]"},
    {"FormatDateTime", "function FormatDateTime(Fmt: string; Value: TDateTime): string;", "按格式显示日期时间",
     "[FormatDateTime('yyyy-mm-dd', Value)]"},
};

// "[name(a, b)]" from a declaration "function name(a: T; b, c: U): R;": the parameters stand as
// placeholders to fill in.
QString FunctionCall(const QString& name, const QString& declaration) {
  // For IIF, "(Expr: Boolean; TrueValue, FalseValue: Variant)" splits at ';' into two groups, each
  // is cut at ':' and then split at ',', which gives "[IIF(Expr, TrueValue, FalseValue)]". A
  // declaration without parentheses or parameters gives "[name()]".
  QStringList params;
  const int open = declaration.indexOf(u'(');
  const int close = declaration.indexOf(u')', open + 1);
  if (open >= 0 && close > open) {
    for (const QString& group : declaration.mid(open + 1, close - open - 1).split(u';', Qt::SkipEmptyParts)) {
      const QString names = group.section(u':', 0, 0);
      for (QString n : names.split(u',', Qt::SkipEmptyParts)) {
        n = n.trimmed();
        // A modifier stands only before the first name of a group: "var a, b: T" yields "a" and
        // "b".
        for (const char* kw : {"const ", "var ", "out "})
          if (n.startsWith(QLatin1String(kw), Qt::CaseInsensitive)) n = n.mid(int(strlen(kw))).trimmed();
        if (!n.isEmpty()) params << n;
      }
    }
  }
  // MarkPlaceholder splits the parameters at the same ", " separator, so the two have to change
  // together.
  return u"[%1(%2)]"_s.arg(name, params.join(u", "_s));
}

// The parent node owns the new item. The hint is stored twice: as the tooltip and under kHintRole
// for the label below the lists.
QTreeWidgetItem* Leaf(QTreeWidgetItem* parent, const QString& text, const QString& expr, const QString& hint) {
  auto* item = new QTreeWidgetItem(parent, {text});
  item->setData(0, kExprRole, expr);
  item->setData(0, kHintRole, hint);
  item->setToolTip(0, hint);
  return item;
}

// The printable width, shared by all bands: a page 210 wide with margins of 10 on both sides gives
// 190.
double BandWidthMm(const TRptTemplate& tpl) {
  const TRptPageSetup& page = tpl.Page();
  return page.PageWidth() - page.marginLeft - page.marginRight;
}

bool Overlaps(const TRptTemplate& tpl, int band, const QRectF& r) {
  for (int i = 0; i < tpl.Band(band).ObjectCount(); ++i) {
    const TRptObject* o = tpl.Band(band).Object(i);
    // Zero-height lines still take their strip.
    const QRectF taken(o->Left(), o->Top(), std::max(o->Width(), kStepMm), std::max(o->Height(), kStepMm));
    // QRectF::intersects is false for rectangles that merely touch, so objects may sit edge to
    // edge. It is also false for one without width or height, which is why callers pass at least a
    // grid step for a line.
    if (taken.intersects(r)) return true;
  }
  return false;
}

// Top-left for a new object w x h mm in `band`: `wanted` when it is free and inside the band, else
// the first free place scanning rows from the top and each row from the left; the band's top-left
// corner when nothing is free.
QPointF FreePlace(const TRptTemplate& tpl, int band, double w, double h, std::optional<QPointF> wanted) {
  const double bw = BandWidthMm(tpl);
  const double bh = tpl.Band(band).Height();
  // An object larger than the band is tried at the band's size; otherwise neither scan loop would
  // run even once for it.
  w = std::min(w, bw);
  h = std::min(h, bh);
  if (wanted) {
    // Snapping comes before clamping, so a click near the right or bottom edge is pulled back
    // until the object fits, even if that place is off the grid.
    const double x = std::clamp(TRptDesignScene::SnapMm(wanted->x()), 0.0, std::max(0.0, bw - w));
    const double y = std::clamp(TRptDesignScene::SnapMm(wanted->y()), 0.0, std::max(0.0, bh - h));
    if (!Overlaps(tpl, band, QRectF(x, y, w, h))) return {x, y};
  }
  // The steps are added up in floating point; the small tolerance keeps the last row and column,
  // where the object exactly touches the edge, from being lost to rounding.
  for (double y = 0; y + h <= bh + 1e-9; y += kStepMm) {
    for (double x = 0; x + w <= bw + 1e-9; x += kStepMm) {
      if (!Overlaps(tpl, band, QRectF(x, y, w, h))) return {x, y};
    }
  }
  return {0, 0};
}

// Keeps an object inside the printable width and its band's height.
void ClampToBand(const TRptTemplate& tpl, int band, TRptObject* o) {
  const double bw = BandWidthMm(tpl);
  const double bh = tpl.Band(band).Height();
  // The size is limited first, so that bw - w and bh - h cannot fall below zero and the position
  // always has a valid range. std::clamp needs its lower bound not above the upper one, so the
  // printable width and band height must not be negative.
  const double w = std::clamp(o->Width(), 0.0, bw);
  const double h = std::clamp(o->Height(), 0.0, bh);
  // Position gives way before size: an object 30 wide at left 180 in a band of 190 moves to 160
  // and keeps its width.
  o->SetGeometry(std::clamp(o->Left(), 0.0, bw - w), std::clamp(o->Top(), 0.0, bh - h), w, h);
}

}  // namespace

// One undoable change: the whole template before and after, with the selections to restore.
class TRptDesignCommand : public QUndoCommand {
 public:
  // Both templates are full copies, so a command does not depend on its neighbours in the stack.
  // Commands are not merged: each arrow key press that changes something is one undo step.
  TRptDesignCommand(TRptDesigner* designer, TRptTemplate before, TRptTemplate after, TRptDesigner::Selection selBefore,
                    TRptDesigner::Selection selAfter, const QString& text)
      : QUndoCommand(text),
        designer_(designer),
        before_(std::move(before)),
        after_(std::move(after)),
        selBefore_(std::move(selBefore)),
        selAfter_(std::move(selAfter)) {}
  void undo() override { designer_->SetState(before_, selBefore_); }
  // QUndoStack::push calls this at once, so it is also what applies the change the first time.
  void redo() override { designer_->SetState(after_, selAfter_); }

 private:
  TRptDesigner* designer_;
  TRptTemplate before_, after_;
  TRptDesigner::Selection selBefore_, selAfter_;
};

// ---- view ----

TRptDesignView::TRptDesignView(TRptDesigner* designer, QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), designer_(designer) {
  setObjectName(u"DesignView"_s);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setDragMode(QGraphicsView::RubberBandDrag);
  setFocusPolicy(Qt::StrongFocus);
}

void TRptDesignView::keyPressEvent(QKeyEvent* event) {
  // Only the arrow keys depend on this. Delete does nothing without selected objects, and Enter
  // can also open the dialog of a selected band.
  const bool haveObjects = !designer_->CurrentSelection().objects.empty();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  double dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -kStepMm; break;
    case Qt::Key_Right: dx = kStepMm; break;
    case Qt::Key_Up: dy = -kStepMm; break;
    case Qt::Key_Down: dy = kStepMm; break;
    case Qt::Key_Delete: designer_->DeleteSelection(); return;
    case Qt::Key_Return:
    // Returning without the base call keeps Enter in the view; passed on, it could reach the
    // dialog and trigger a default button.
    case Qt::Key_Enter: designer_->EditProperties(); return;
    default: QGraphicsView::keyPressEvent(event); return;
  }
  // With no object selected the arrows keep their usual meaning in QGraphicsView and scroll.
  if (!haveObjects) {
    QGraphicsView::keyPressEvent(event);
    return;
  }
  if (shift) designer_->ResizeSelection(dx, dy);
  else designer_->MoveSelection(dx, dy);
}

// ---- designer ----

TRptDesigner::TRptDesigner(const TReportDataSets* dataSets, const TRptFunctionRegistry* functions, QWidget* parent)
    : QDialog(parent), dataSets_(dataSets), functions_(functions) {
  setObjectName(u"FrmRptDesigner"_s);
  setWindowTitle(u"设计模板"_s);
  setModal(true);
  BuildUi();
  FillLists();
  resize(1100, 760);
}

TRptDesigner::~TRptDesigner() {
  // The scene's items refer to the template; let them go first.
  scene_->Rebuild(nullptr, {}, -1);
  // Emptying the stack may emit cleanChanged, which runs UpdateStatus; here the label, the scene
  // and the template it reads still exist.
  undo_.clear();
}

// ConnectListsAndScene comes last because it needs the trees and the scene, and its handlers write
// to the content edit and the status label.
void TRptDesigner::BuildUi() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  BuildToolBar(top);
  BuildTextRow(top);
  BuildWorkArea(top);
  lblStatus_ = new QLabel;
  lblStatus_->setObjectName(u"LblStatus"_s);
  top->addWidget(lblStatus_);
  ConnectListsAndScene();
}

// Save, undo and redo, the objects, the font and alignment, the bands, the page and close.
void TRptDesigner::BuildToolBar(QVBoxLayout* top) {
  auto* bar = new QToolBar;
  bar->setObjectName(u"tbDesigner"_s);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  top->addWidget(bar);
  // Creates the action with the dialog as parent and context, so its shortcut works wherever the
  // focus is in the window. The object name gives a fixed handle that does not depend on the
  // caption.
  auto action = [&](const char* name, const QString& text, auto slot, const QKeySequence& key = {}) {
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, slot);
    bar->addAction(a);
    return a;
  };
  actSave_ = action(
      "actSave", u"保存"_s, [this] { Save(); }, QKeySequence::Save);
  bar->addSeparator();
  QAction* undo = action(
      "actUndo", u"撤销"_s, [this] { undo_.undo(); }, QKeySequence::Undo);
  QAction* redo = action(
      "actRedo", u"重做"_s, [this] { undo_.redo(); }, QKeySequence::Redo);
  // The platform's own redo keys are kept and Ctrl+Y is added where it is not among them.
  // setShortcuts replaces the single shortcut set above, so the list has to hold all of them.
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
  redo->setShortcuts(redoKeys);
  // The stack signals only changes, and it starts empty, so the initial disabled state must be set
  // by hand.
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(&undo_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  connect(&undo_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  // The stack runs redo or undo before it moves its index, so the status refresh inside SetState
  // still meets the old clean state. This one follows once the state has flipped, and also after
  // setClean in Save.
  connect(&undo_, &QUndoStack::cleanChanged, this, [this] { UpdateStatus(); });
  bar->addSeparator();
  action("actAddText", u"文本"_s, [this] { AddObject(TRptObjectKind::Text); });
  action("actAddLine", u"线条"_s, [this] { AddObject(TRptObjectKind::Line); });
  action("actAddRect", u"矩形"_s, [this] { AddObject(TRptObjectKind::Rect); });
  action("actAddPicture", u"图片"_s, [this] { AddObject(TRptObjectKind::Picture); });
  action("actDelete", u"删除"_s, [this] { DeleteSelection(); });
  action("actProperties", u"属性"_s, [this] { EditProperties(); });
  bar->addSeparator();
  // The numbers are the codes ToggleFontStyle takes: 0 bold, 1 italic, anything else underline.
  action("actBold", u"粗体"_s, [this] { ToggleFontStyle(0); });
  action("actItalic", u"斜体"_s, [this] { ToggleFontStyle(1); });
  action("actUnderline", u"下划线"_s, [this] { ToggleFontStyle(2); });
  action("actAlignLeft", u"左对齐"_s, [this] { SetAlignment(TRptHAlign::Left); });
  action("actAlignCenter", u"居中"_s, [this] { SetAlignment(TRptHAlign::Center); });
  action("actAlignRight", u"右对齐"_s, [this] { SetAlignment(TRptHAlign::Right); });
  bar->addSeparator();
  auto* addBand = new QAction(u"添加区域"_s, this);
  addBand->setObjectName(u"actAddBand"_s);
  auto* bandMenu = new QMenu(this);
  bandMenu->setObjectName(u"mnuAddBand"_s);
  for (TRptBandType type : RptDesignBandTypes()) {
    QAction* a = bandMenu->addAction(RptDesignBandTypeCaption(type));
    a->setObjectName(u"actAddBand"_s + RptBandTypeName(type));
    connect(a, &QAction::triggered, this, [this, type] { AddBand(type); });
  }
  addBand->setMenu(bandMenu);
  bar->addAction(addBand);
  // The action has no slot of its own, so a plain click on the button has to open the menu.
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(addBand)))
    button->setPopupMode(QToolButton::InstantPopup);
  action("actDeleteBand", u"删除区域"_s, [this] { DeleteBand(); });
  action("actBandUp", u"区域上移"_s, [this] { MoveBand(-1); });
  action("actBandDown", u"区域下移"_s, [this] { MoveBand(1); });
  action("actPageSetup", u"页面设置"_s, [this] { EditPage(); });
  bar->addSeparator();
  // reject ends in done, so this button gets the same question about unsaved changes as other ways
  // of closing.
  action("actClose", u"关闭"_s, [this] { reject(); });
}

// The content of the selected text object.
void TRptDesigner::BuildTextRow(QVBoxLayout* top) {
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(new QLabel(u"内容"_s));
  edtText_ = new QLineEdit;
  edtText_->setObjectName(u"EdtObjText"_s);
  edtText_->setPlaceholderText(u"选中一个文本对象后在此编辑其内容；从右侧列表插入的字段和函数放在光标处"_s);
  edtText_->setEnabled(false);
  textRow->addWidget(edtText_, 1);
  top->addLayout(textRow);
  // editingFinished comes on Enter and when the edit loses focus, so typed text becomes one undo
  // step and not one per key.
  connect(edtText_, &QLineEdit::editingFinished, this, [this] { ApplyTextEdit(); });
}

// The drawing beside the data-set and function lists with the hint under them.
void TRptDesigner::BuildWorkArea(QVBoxLayout* top) {
  auto* split = new QSplitter(Qt::Horizontal);
  split->setObjectName(u"SplDesigner"_s);
  top->addWidget(split, 1);
  scene_ = new TRptDesignScene(this);
  view_ = new TRptDesignView(this, scene_);
  split->addWidget(view_);
  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addWidget(new QLabel(u"数据集"_s));
  treeDataSets_ = new QTreeWidget;
  treeDataSets_->setObjectName(u"TreeDataSets"_s);
  treeDataSets_->setHeaderHidden(true);
  sideLayout->addWidget(treeDataSets_, 1);
  sideLayout->addWidget(new QLabel(u"函数"_s));
  treeFunctions_ = new QTreeWidget;
  treeFunctions_->setObjectName(u"TreeFunctions"_s);
  treeFunctions_->setHeaderHidden(true);
  sideLayout->addWidget(treeFunctions_, 1);
  lblHint_ = new QLabel;
  lblHint_->setObjectName(u"LblHint"_s);
  lblHint_->setWordWrap(true);
  lblHint_->setMinimumHeight(48);
  lblHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sideLayout->addWidget(lblHint_);
  split->addWidget(side);
  side->setMinimumWidth(240);
  split->setStretchFactor(0, 4);
  split->setStretchFactor(1, 1);
  split->setSizes({820, 280});
}

// The lists insert their expression and show its hint; the scene reports moves, clicks and selection.
void TRptDesigner::ConnectListsAndScene() {
  for (QTreeWidget* tree : {treeDataSets_, treeFunctions_}) {
    connect(tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
      // Nodes that only group others have no expression stored, so they read back as an empty
      // string here.
      const QString expr = item->data(0, kExprRole).toString();
      if (!expr.isEmpty()) InsertExpression(expr);
    });
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowHint(item); });
  }

  scene_->onObjectsChanged = [this](const std::vector<TRptObjMove>& moves) { ApplyMoves(moves); };
  scene_->onBandHeightChanged = [this](int band, double mm) { ApplyBandHeight(band, mm); };
  scene_->onObjectDoubleClicked = [this](TRptObjRef ref) { EditObject(ref); };
  scene_->onBandDoubleClicked = [this](int band) { EditBand(band); };
  // Remembers where the next new object should go; ClickedPlace hands it out for this band only.
  scene_->onBodyClicked = [this](int band, QPointF mm) {
    clickedBand_ = band;
    clickedMm_ = mm;
  };
  connect(scene_, &QGraphicsScene::selectionChanged, this, [this] {
    const Selection s = CurrentSelection();
    // lastBand_ keeps its value when the selection becomes empty, so that CurrentBand still has a
    // band to offer after a click on nothing.
    if (!s.objects.empty()) lastBand_ = s.objects.front().band;
    else if (s.band >= 0) lastBand_ = s.band;
    UpdateStatus();
    RefreshTextEdit();
  });
}

// Fills and enables the content edit only when exactly one object is selected and it is a text;
// otherwise the edit is empty and disabled.
void TRptDesigner::RefreshTextEdit() {
  const Selection s = CurrentSelection();
  const TRptText* text = nullptr;
  if (s.objects.size() == 1) {
    const TRptObject* o = tpl_.Band(s.objects.front().band).Object(s.objects.front().object);
    if (o->Kind() == TRptObjectKind::Text) text = static_cast<const TRptText*>(o);
  }
  edtText_->setEnabled(text != nullptr);
  const QString value = text ? text->Text() : QString();
  // Setting the same text would move the cursor the next insertion uses.
  if (edtText_->text() != value) edtText_->setText(value);
}

void TRptDesigner::ApplyTextEdit() {
  const Selection s = CurrentSelection();
  if (s.objects.size() != 1) return;
  const TRptObjRef r = s.objects.front();
  const TRptObject* o = tpl_.Band(r.band).Object(r.object);
  if (o->Kind() != TRptObjectKind::Text) return;
  const QString value = edtText_->text();
  // editingFinished also comes when nothing was typed; leaving here avoids a needless parse and
  // scene rebuild.
  if (static_cast<const TRptText*>(o)->Text() == value) return;
  QString err;
  // A text with a faulty expression is not taken over: the template keeps its old content, while
  // the edit still shows what was typed so that it can be corrected.
  TRptTextExpr::Parse(value, &err);
  if (!err.isEmpty()) {
    ShowInfo(u"对象 %1 的内容中的表达式有错误："_s.arg(o->Name()) + err);
    return;
  }
  TRptTemplate next = tpl_;
  static_cast<TRptText*>(next.Band(r.band).Object(r.object))->SetText(value);
  // Apply rebuilds the scene, and refilling the edit on the way puts the cursor at the end, so the
  // position is saved before and restored after.
  const int cursor = edtText_->cursorPosition();
  Apply(std::move(next), s, u"修改内容"_s);
  edtText_->setCursorPosition(cursor);
}

void TRptDesigner::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done on the first show only: the viewport has no final width before that, and later shows must
  // not reset the view.
  if (!fitted_) {
    fitted_ = true;
    FitPageWidth();
  }
}

void TRptDesigner::FitPageWidth() {
  // The whole page width in view when the designer opens (never enlarged beyond 100%).
  const double sceneWidth = scene_->sceneRect().width();
  // Two pixels are held back so that the page does not fill the viewport to its last pixel.
  const int avail = view_->viewport()->width() - 2;
  if (sceneWidth <= 0 || avail <= 0) return;
  // A scene 1600 wide in 800 available pixels is shown at 0.5; one 400 wide would give 2 and stays
  // at 1.
  const double f = std::min(1.0, avail / sceneWidth);
  view_->setTransform(QTransform::fromScale(f, f));
  view_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->minimum());
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->minimum());
}

// Either source may be null; the built-in functions and variables are listed in any case.
void TRptDesigner::FillLists() {
  treeDataSets_->clear();
  if (dataSets_) {
    for (const QString& name : dataSets_->Names()) {
      const TReportDataSet* ds = dataSets_->Find(name);
      auto* node = new QTreeWidgetItem(treeDataSets_, {name});
      // Fields by alias title first, as templates address them; then fields without a title.
      QStringList titled;
      for (const QString& alias : ds->Aliases()) {
        // An alias entry reads "field=title". "AMT=Amount" in data set Orders shows Amount and
        // inserts [Orders."Amount"]; an entry without '=' serves as both field and title.
        const int eq = alias.indexOf(u'=');
        const QString field = eq < 0 ? alias : alias.left(eq);
        const QString title = eq < 0 ? alias : alias.mid(eq + 1);
        if (field.isEmpty() || title.isEmpty()) continue;
        // Kept in upper case so that the loop below recognises the field whatever its case. An
        // entry with an empty title was skipped before this, so its field still appears there
        // under its own name.
        titled << field.toUpper();
        const QString expr = FieldReference(name, title);
        Leaf(node, title, expr, expr + u"（字段 %1）"_s.arg(field));
      }
      for (const QString& field : ds->Source().FieldNames()) {
        if (titled.contains(field.toUpper())) continue;
        const QString expr = FieldReference(name, field);
        Leaf(node, field, expr, expr);
      }
    }
  }
  treeDataSets_->expandAll();

  treeFunctions_->clear();
  std::map<QString, QTreeWidgetItem*> categories;
  if (functions_) {
    for (const TRptFunction& f : functions_->Functions()) {
      // A reference into the map: the first function of a category finds a null pointer here, and
      // the node created for it is stored for the rest.
      QTreeWidgetItem*& cat = categories[f.category];
      if (!cat) cat = new QTreeWidgetItem(treeFunctions_, {f.category});
      Leaf(cat, f.name, FunctionCall(f.name, f.declaration), f.declaration + u'\n' + f.description);
    }
  }
  auto* builtIn = new QTreeWidgetItem(treeFunctions_, {u"内部函数"_s});
  for (const BuiltIn& b : kBuiltInFunctions)
    Leaf(builtIn, QString::fromUtf8(b.name),
         b.insert ? QString::fromUtf8(b.insert)
                  : FunctionCall(QString::fromUtf8(b.name), QString::fromUtf8(b.declaration)),
         QString::fromUtf8(b.declaration) + u'\n' + QString::fromUtf8(b.description));
  auto* vars = new QTreeWidgetItem(treeFunctions_, {u"系统变量"_s});
  for (const BuiltIn& b : kVariables)
    Leaf(vars, QString::fromUtf8(b.name), QString::fromUtf8(b.insert), QString::fromUtf8(b.description));
  treeFunctions_->expandAll();
}

void TRptDesigner::ShowHint(QTreeWidgetItem* item) {
  lblHint_->setText(item ? item->data(0, kHintRole).toString() : QString());
}

bool TRptDesigner::LoadFile(const QString& path, QString* error) {
  // Loading goes into a local template, so a file that cannot be read leaves the open template,
  // its name and its undo history as they were.
  TRptTemplate tpl;
  if (!tpl.LoadFromFile(path, error)) return false;
  fileName_ = path;
  // The old commands hold states of the previous template; undoing one of them would bring it back
  // under the new file name.
  undo_.clear();
  lastBand_ = -1;
  // Set directly and not through Apply, so that loading is no undo step and the template starts
  // out unmodified.
  SetState(tpl, {});
  setWindowTitle(u"设计模板 - "_s + path);
  return true;
}

bool TRptDesigner::Save() {
  // An unmodified template counts as saved and the file is not written.
  if (!IsModified()) return true;
  QString error;
  if (!tpl_.SaveToFile(fileName_, &error)) {
    ShowInfo(u"保存模板文件失败！"_s + error);
    return false;
  }
  // Marks this position in the history as saved: undoing past it makes the template modified
  // again, and redoing back to it makes it clean.
  undo_.setClean();
  return true;
}

// QDialog sends accept, reject, Escape and the window's close button through here. Returning
// without the base call keeps the dialog open.
void TRptDesigner::done(int result) {
  if (IsModified()) {
    const int answer = AskYesNoCancel(u"模板已修改，是否保存？"_s);
    if (answer == kIdCancel) return;
    // A failed save keeps the designer open, so the changes are not lost with it.
    if (answer == kIdYes && !Save()) return;
  }
  QDialog::done(result);
}

// Objects win over a band: `band` is read only when no object is selected, so callers test
// `objects` first.
TRptDesigner::Selection TRptDesigner::CurrentSelection() const {
  Selection s;
  s.objects = scene_->SelectedObjects();
  if (s.objects.empty()) s.band = scene_->SelectedBand();
  return s;
}

void TRptDesigner::Select(const Selection& selection) {
  scene_->clearSelection();
  for (const TRptObjRef& r : selection.objects) {
    if (auto* item = scene_->ObjectItem(r)) item->setSelected(true);
  }
  if (selection.objects.empty()) {
    if (auto* item = scene_->BandItem(selection.band)) item->setSelected(true);
  }
}

// The band that new objects and band commands work on: that of the first selected object, else the
// selected band, else the last one used, else the top one. It is -1 only when the template has no
// bands, which callers must check.
int TRptDesigner::CurrentBand() const {
  if (tpl_.BandCount() == 0) return -1;
  const Selection s = CurrentSelection();
  if (!s.objects.empty()) return s.objects.front().band;
  if (s.band >= 0) return s.band;
  // The remembered index may be out of range after bands were deleted or undone.
  if (lastBand_ >= 0 && lastBand_ < tpl_.BandCount()) return lastBand_;
  return 0;
}

// `tpl` may be tpl_ itself, as when Apply only redraws, so the assignment below must cope with
// self-assignment. The selection's indices must fit the new template, not the old one.
void TRptDesigner::SetState(const TRptTemplate& tpl, const Selection& selection) {
  scene_->Rebuild(nullptr, {}, -1);  // the items refer to the template being replaced
  tpl_ = tpl;
  scene_->Rebuild(&tpl_, selection.objects, selection.band);
  if (!selection.objects.empty()) lastBand_ = selection.objects.front().band;
  else if (selection.band >= 0) lastBand_ = selection.band;
  UpdateStatus();
  RefreshTextEdit();
}

// `next` is the complete changed template and `after` the selection that belongs to it. Since
// equal bytes are no change, callers need not check for one themselves: a move stopped at the
// band's edge leaves no undo step.
void TRptDesigner::Apply(TRptTemplate next, const Selection& after, const QString& text) {
  if (next.SaveToBytes() == tpl_.SaveToBytes()) {
    // Nothing changed (a drag within the grid step, a dialog confirmed as it was): redraw only.
    SetState(tpl_, after);
    return;
  }
  // The selection is read here, before push runs redo and rebuilds the scene, so that undo can
  // restore what was selected before the change.
  undo_.push(new TRptDesignCommand(this, tpl_, std::move(next), CurrentSelection(), after, text));
}

// Names are compared without case over all bands, and the lowest free number wins: with prefix T
// and the names T1 and t3 the result is T2. Pass the copy being changed, so that objects already
// added to it count.
QString TRptDesigner::UniqueObjectName(const TRptTemplate& tpl, TRptObjectKind kind) const {
  const QString prefix = RptDesignObjectPrefix(kind);
  std::set<QString> used;
  for (int b = 0; b < tpl.BandCount(); ++b) {
    for (int o = 0; o < tpl.Band(b).ObjectCount(); ++o) used.insert(tpl.Band(b).Object(o)->Name().toLower());
  }
  for (int n = 1;; ++n) {
    const QString name = prefix + QString::number(n);
    if (!used.count(name.toLower())) return name;
  }
}

// The object is finished before it joins the band: FreePlace would otherwise find the new object
// itself in the way.
void TRptDesigner::AddObject(TRptObjectKind kind) {
  const int b = CurrentBand();
  if (b < 0) {
    ShowInfo(u"请先添加区域！"_s);
    return;
  }
  TRptTemplate next = tpl_;
  TRptBand& band = next.Band(b);
  // Texts and rectangles start 6 mm high, or as high as a lower band, but at least one grid step;
  // ClampToBand cuts that step down if the band is lower still.
  const double h = std::max(kStepMm, std::min(band.Height(), 6.0));
  std::unique_ptr<TRptObject> o;
  switch (kind) {
    case TRptObjectKind::Text:
      o = std::make_unique<TRptText>();
      o->SetGeometry(0, 0, 30, h);
      break;
    case TRptObjectKind::Line:
      o = std::make_unique<TRptLine>();
      o->SetGeometry(0, 0, 50, 0);
      break;
    case TRptObjectKind::Rect:
      o = std::make_unique<TRptRect>();
      o->SetGeometry(0, 0, 30, h);
      break;
    case TRptObjectKind::Picture:
      o = std::make_unique<TRptPicture>();
      o->SetGeometry(0, 0, 20, std::max(kStepMm, std::min(band.Height(), 20.0)));
      break;
  }
  o->SetName(UniqueObjectName(next, kind));
  // A line has height 0, so the search uses at least one grid step for it; the object's own size
  // is what gets set afterwards.
  const QPointF at = FreePlace(next, b, o->Width(), std::max(o->Height(), kStepMm), ClickedPlace(b));
  o->SetGeometry(at.x(), at.y(), o->Width(), o->Height());
  ClampToBand(next, b, o.get());
  band.Add(std::move(o));
  Apply(std::move(next), {{{b, band.ObjectCount() - 1}}, -1}, u"添加对象"_s);
}

void TRptDesigner::AddBand(TRptBandType type) {
  TRptTemplate next = tpl_;
  const QString prefix = RptBandTypeName(type);
  QString name;
  for (int n = 1;; ++n) {
    name = prefix + QString::number(n);
    if (!next.FindBand(name)) break;
  }
  next.AddBand(type, name, 8);
  // The new band is appended and then moved to just below the current one: with three bands and
  // the second current, it goes from index 3 to index 2.
  const int at = tpl_.BandCount() == 0 ? 0 : CurrentBand() + 1;
  next.MoveBand(next.BandCount() - 1, at);
  Apply(std::move(next), {{}, at}, u"添加区域"_s);
}

void TRptDesigner::DeleteSelection() {
  // Objects only: a band goes through DeleteBand, which asks first.
  const Selection s = CurrentSelection();
  if (s.objects.empty()) return;
  TRptTemplate next = tpl_;
  // Removed from the last to the first, so that the indices still to come stay valid. This relies
  // on SelectedObjects giving them in ascending order.
  for (auto it = s.objects.rbegin(); it != s.objects.rend(); ++it) next.Band(it->band).RemoveObject(it->object);
  Apply(std::move(next), {{}, s.objects.front().band}, u"删除对象"_s);
}

void TRptDesigner::DeleteBand() {
  const int b = CurrentBand();
  if (b < 0) return;
  const int objects = tpl_.Band(b).ObjectCount();
  // An empty band is deleted without asking; with objects in it, anything but a yes leaves the
  // template alone.
  if (objects > 0 &&
      AskYesNo(u"“%1”区域中有 %2 个对象，确定要删除此区域及其中的所有对象吗？"_s.arg(RptDesignBandCaption(tpl_.Band(b)))
                   .arg(objects)) != kIdYes)
    return;
  TRptTemplate next = tpl_;
  next.RemoveBand(b);
  Apply(std::move(next), {{}, next.BandCount() == 0 ? -1 : std::min(b, next.BandCount() - 1)}, u"删除区域"_s);
}

void TRptDesigner::MoveBand(int delta) {
  const int b = CurrentBand();
  const int to = b + delta;
  // b has to be tested as well as the target: with no bands, b is -1 and moving down would give 0.
  if (b < 0 || to < 0 || to >= tpl_.BandCount()) return;
  TRptTemplate next = tpl_;
  next.MoveBand(b, to);
  Apply(std::move(next), {{}, to}, u"移动区域"_s);
}

void TRptDesigner::EditProperties() {
  const Selection s = CurrentSelection();
  // With several objects selected, only the first is edited.
  if (!s.objects.empty()) EditObject(s.objects.front());
  else if (s.band >= 0) EditBand(s.band);
}

void TRptDesigner::EditObject(TRptObjRef ref) {
  // The reference comes from outside, for example from a double click in the scene, so it is
  // checked against the current template first.
  if (ref.band < 0 || ref.band >= tpl_.BandCount() || ref.object < 0 || ref.object >= tpl_.Band(ref.band).ObjectCount())
    return;
  // The dialog is given the object in tpl_, and nothing changes there: the result is taken over
  // only after it is accepted.
  TRptObjectDialog dlg(*tpl_.Band(ref.band).Object(ref.object), this);
  if (dlg.exec() != QDialog::Accepted) return;
  TRptTemplate next = tpl_;
  TRptBand& band = next.Band(ref.band);
  // The band has no setter for one object: copy it with the edited object in its place.
  const QString text = u"修改对象"_s;
  // Each property of a band has to be carried over here. One added to TRptBand later and left out
  // of this list would be lost whenever an object in the band is edited.
  TRptBand rebuilt(band.Type(), band.Name());
  rebuilt.SetHeight(band.Height());
  rebuilt.SetDataSet(band.DataSet());
  rebuilt.SetCondition(band.Condition());
  rebuilt.SetVisibleExpr(band.VisibleExpr());
  // The order of the objects is kept, so `ref` still names the edited object afterwards.
  // TakeResult hands over ownership and is reached for one index only.
  for (int i = 0; i < band.ObjectCount(); ++i)
    rebuilt.Add(i == ref.object ? dlg.TakeResult() : band.Object(i)->Clone());
  band = std::move(rebuilt);
  Apply(std::move(next), {{ref}, -1}, text);
}

void TRptDesigner::EditBand(int b) {
  if (b < 0 || b >= tpl_.BandCount()) return;
  // The names of the other bands go to the dialog; the band's own name is left out.
  QStringList others;
  for (int i = 0; i < tpl_.BandCount(); ++i) {
    if (i != b) others << tpl_.Band(i).Name();
  }
  TRptBandDialog dlg(tpl_.Band(b), dataSets_ ? dataSets_->Names() : QStringList(), others, this);
  if (dlg.exec() != QDialog::Accepted) return;
  TRptTemplate next = tpl_;
  // The result replaces the whole band, its objects included.
  next.Band(b) = dlg.Result();
  Apply(std::move(next), {{}, b}, u"修改区域"_s);
}

void TRptDesigner::EditPage() {
  TRptPageDialog dlg(tpl_.Name(), tpl_.Page(), this);
  if (dlg.exec() != QDialog::Accepted) return;
  TRptTemplate next = tpl_;
  // Page and report name are changed on the same copy, so one undo takes back both.
  next.Page() = dlg.Page();
  next.SetName(dlg.ReportName());
  Apply(std::move(next), CurrentSelection(), u"页面设置"_s);
}

void TRptDesigner::InsertExpression(const QString& expr) {
  const Selection s = CurrentSelection();
  if (s.objects.size() == 1) {
    const TRptObjRef r = s.objects.front();
    if (tpl_.Band(r.band).Object(r.object)->Kind() == TRptObjectKind::Text) {
      // Into the text at the cursor of the content edit, replacing what is marked there.
      QString text = edtText_->text();
      // Positions are read before Apply, because refilling the edit moves the cursor and drops the
      // marking.
      const int from = edtText_->hasSelectedText() ? edtText_->selectionStart() : edtText_->cursorPosition();
      const int len = edtText_->hasSelectedText() ? int(edtText_->selectedText().size()) : 0;
      text.replace(from, len, expr);
      TRptTemplate next = tpl_;
      static_cast<TRptText*>(next.Band(r.band).Object(r.object))->SetText(text);
      Apply(std::move(next), s, u"插入"_s);
      // Must follow Apply: only then does the edit hold the new text that the positions refer to.
      MarkPlaceholder(from, expr);
      return;
    }
  }
  const int b = CurrentBand();
  if (b < 0) {
    ShowInfo(u"请先添加区域！"_s);
    return;
  }
  TRptTemplate next = tpl_;
  TRptBand& band = next.Band(b);
  auto t = std::make_unique<TRptText>();
  t->SetName(UniqueObjectName(next, TRptObjectKind::Text));
  const double h = std::max(kStepMm, std::min(band.Height(), 6.0));
  // No single text is selected, so the expression gets a text object of its own, 30 mm wide, at
  // the last click if that was in this band and the place is free.
  const QPointF at = FreePlace(next, b, 30, h, ClickedPlace(b));
  t->SetGeometry(at.x(), at.y(), 30, h);
  ClampToBand(next, b, t.get());
  t->SetText(expr);
  band.Add(std::move(t));
  Apply(std::move(next), {{{b, band.ObjectCount() - 1}}, -1}, u"插入"_s);
  MarkPlaceholder(0, expr);
}

std::optional<QPointF> TRptDesigner::ClickedPlace(int band) const {
  // The click is not used up by an insertion: a second object finds the place taken and FreePlace
  // moves on to the next free one.
  if (clickedBand_ != band) return std::nullopt;
  return clickedMm_;
}

void TRptDesigner::MarkPlaceholder(int at, const QString& expr) {
  // A function's parameters stand as placeholders: mark the first so that typing replaces it.
  const int open = expr.indexOf(u'(');
  const int close = expr.lastIndexOf(u')');
  // Variables such as [Page#] and calls without parameters have nothing to fill in; the cursor
  // goes behind the inserted text.
  if (open < 0 || close <= open + 1) {
    edtText_->setCursorPosition(at + int(expr.size()));
    return;
  }
  const QString inner = expr.mid(open + 1, close - open - 1);
  int start = 0;
  // Skip a leading literal ('#,##0.00', ...) to the first bare parameter.
  const QStringList parts = inner.split(u", "_s);
  for (const QString& p : parts) {
    if (!p.startsWith(u'\'')) {
      edtText_->setSelection(at + open + 1 + start, int(p.size()));
      return;
    }
    // The 2 is the length of ", ". In "[FormatFloat('#,##0.00', Value)]" the parenthesis is at 12
    // and the literal has 10 characters, so start becomes 12 and Value is marked from 12 + 1 + 12
    // = 25. The comma inside the literal has no space after it and does not split.
    start += int(p.size()) + 2;
  }
  edtText_->setCursorPosition(at + int(expr.size()));
}

void TRptDesigner::MoveSelection(double dxMm, double dyMm) {
  const Selection s = CurrentSelection();
  if (s.objects.empty()) return;
  TRptTemplate next = tpl_;
  for (const TRptObjRef& r : s.objects) {
    TRptObject* o = next.Band(r.band).Object(r.object);
    o->SetGeometry(o->Left() + dxMm, o->Top() + dyMm, o->Width(), o->Height());
    // Each object is limited on its own, so one that has reached the edge stops while the others
    // move on and the distances between them change.
    ClampToBand(next, r.band, o);
  }
  Apply(std::move(next), s, u"移动对象"_s);
}

void TRptDesigner::ResizeSelection(double dwMm, double dhMm) {
  const Selection s = CurrentSelection();
  if (s.objects.empty()) return;
  TRptTemplate next = tpl_;
  for (const TRptObjRef& r : s.objects) {
    TRptObject* o = next.Band(r.band).Object(r.object);
    // Left and top stay fixed; growth ends at the band's right and lower edge, so an object at
    // left 180 in a width of 190 gets no wider than 10. Shrinking ends at 0.
    o->SetGeometry(o->Left(), o->Top(), std::clamp(o->Width() + dwMm, 0.0, BandWidthMm(next) - o->Left()),
                   std::clamp(o->Height() + dhMm, 0.0, next.Band(r.band).Height() - o->Top()));
  }
  Apply(std::move(next), s, u"改变大小"_s);
}

void TRptDesigner::ApplyMoves(const std::vector<TRptObjMove>& moves) {
  TRptTemplate next = tpl_;
  std::vector<const TRptObject*> selected;
  // These pointers lead into `next`, not tpl_. Indices shift while objects change bands, so the
  // selection is followed by address and turned back into indices at the end.
  for (const TRptObjRef& r : CurrentSelection().objects) selected.push_back(next.Band(r.band).Object(r.object));
  std::vector<TRptObjRef> leaving;
  for (const TRptObjMove& m : moves) {
    TRptObject* o = next.Band(m.ref.band).Object(m.ref.object);
    o->SetGeometry(m.left, m.top, m.width, m.height);
    // Limited by the band the object is dropped in, whose height may differ from that of its old
    // band.
    ClampToBand(next, m.toBand, o);
    if (m.toBand == m.ref.band) continue;
    // The clone goes to the end of the target band and the original stays for now, so the
    // references in the remaining moves still fit.
    TRptObject* moved = next.Band(m.toBand).Add(o->Clone());
    std::replace(selected.begin(), selected.end(), static_cast<const TRptObject*>(o),
                 static_cast<const TRptObject*>(moved));
    leaving.push_back(m.ref);
  }
  // Sorting through reverse iterators gives descending order: with objects 1 and 3 leaving a band,
  // 3 goes first and 1 keeps its index.
  std::sort(leaving.rbegin(), leaving.rend());
  for (const TRptObjRef& r : leaving) {
    const TRptObject* gone = next.Band(r.band).Object(r.object);
    // No address of a removed object may stay in the list that RefsOf compares.
    std::erase(selected, gone);
    next.Band(r.band).RemoveObject(r.object);
  }
  Apply(std::move(next), {RefsOf(next, selected), -1}, u"移动对象"_s);
}

void TRptDesigner::ApplyBandHeight(int band, double heightMm) {
  TRptTemplate next = tpl_;
  next.Band(band).SetHeight(heightMm);
  Apply(std::move(next), {{}, band}, u"区域高度"_s);
}

// Runs `change` on the selected texts and passes over other kinds, which stay selected. All texts
// change in one undo step; with no text selected the bytes are equal and none is recorded.
void TRptDesigner::ChangeTexts(const QString& text, const std::function<void(TRptText&)>& change) {
  const Selection s = CurrentSelection();
  TRptTemplate next = tpl_;
  for (const TRptObjRef& r : s.objects) {
    TRptObject* o = next.Band(r.band).Object(r.object);
    if (o->Kind() == TRptObjectKind::Text) change(static_cast<TRptText&>(*o));
  }
  Apply(std::move(next), s, text);
}

void TRptDesigner::ToggleFontStyle(int which) {
  // All selected texts take the opposite of the first one's state.
  const Selection s = CurrentSelection();
  const TRptText* first = nullptr;
  for (const TRptObjRef& r : s.objects) {
    const TRptObject* o = tpl_.Band(r.band).Object(r.object);
    if (o->Kind() == TRptObjectKind::Text) {
      first = static_cast<const TRptText*>(o);
      break;
    }
  }
  if (!first) return;
  const TRptFont& f0 = first->Font();
  // Worked out once, before the change: if the first text is bold and the second is not, both end
  // up not bold.
  const bool on = !(which == 0 ? f0.bold : which == 1 ? f0.italic : f0.underline);
  ChangeTexts(u"字形"_s, [which, on](TRptText& t) {
    TRptFont f = t.Font();
    (which == 0 ? f.bold : which == 1 ? f.italic : f.underline) = on;
    t.SetFont(f);
  });
}

void TRptDesigner::SetAlignment(TRptHAlign align) {
  ChangeTexts(u"对齐"_s, [align](TRptText& t) { t.SetHAlign(align); });
}

void TRptDesigner::UpdateStatus() {
  // Nothing to write to until BuildUi has created the label.
  if (!lblStatus_) return;
  QString s;
  const Selection sel = CurrentSelection();
  if (sel.objects.size() == 1) {
    const TRptObject* o = tpl_.Band(sel.objects.front().band).Object(sel.objects.front().object);
    s = u"%1  左 %2  上 %3  宽 %4  高 %5 (毫米)"_s.arg(o->Name())
            .arg(o->Left())
            .arg(o->Top())
            .arg(o->Width())
            .arg(o->Height());
  } else if (sel.objects.size() > 1) {
    s = u"选中 %1 个对象"_s.arg(sel.objects.size());
  } else if (sel.band >= 0 && sel.band < tpl_.BandCount()) {
    s = RptDesignBandCaption(tpl_.Band(sel.band)) + u"  高 %1 (毫米)"_s.arg(tpl_.Band(sel.band).Height());
  }
  if (IsModified()) s = u"已修改  "_s + s;
  lblStatus_->setText(s);
}

// True means that the template was opened and the dialog ran, not that anything was saved. On
// false the dialog was never shown and `error` was passed to the loader for the reason.
bool RunRptDesigner(const QString& path, const TReportDataSets* dataSets, const TRptFunctionRegistry* functions,
                    QWidget* parent, QString* error) {
  TRptDesigner designer(dataSets, functions, parent);
  if (!designer.LoadFile(path, error)) return false;
  designer.exec();
  return true;
}
