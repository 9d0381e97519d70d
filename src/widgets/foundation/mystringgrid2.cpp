#include "widgets/foundation/mystringgrid2.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Delegate: draws the cells and hands the grid's own editor to the view.

class TMyStringGrid2Delegate : public QStyledItemDelegate {
 public:
  explicit TMyStringGrid2Delegate(TMyStringGrid2* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    return grid_->CreateEditor(parent, index.column(), index.row());
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* e = qobject_cast<TInplaceEditList*>(editor);
    if (!e) return;
    const QString text = index.data(Qt::EditRole).toString();
    if (e->Edit()->text() != text) e->Edit()->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    if (auto* e = qobject_cast<TInplaceEditList*>(editor)) {
      grid_->SetCells(index.column(), index.row(), e->Edit()->text());
    }
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    editor->setGeometry(option.rect);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    try {
      const int col = index.column();
      const int row = index.row();
      QStyleOptionViewItem opt(option);
      initStyleOption(&opt, index);
      opt.text.clear();
      const bool fixed = grid_->IsFixedCell(col, row);
      if (fixed) {
        painter->fillRect(opt.rect, opt.palette.button());
      } else {
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
      }
      const QString text = grid_->DisplayText(col, row);
      if (text.isEmpty()) return;
      const Qt::Alignment align = grid_->DrawAlignment(col, row);
      QRect r = opt.rect;
      if (align & Qt::AlignRight) r.adjust(0, 0, -2, 0);
      else if (align & Qt::AlignLeft) r.adjust(2, 0, 0, 0);
      painter->save();
      painter->setClipRect(opt.rect);
      const bool selected = !fixed && (opt.state & QStyle::State_Selected);
      painter->setPen(
          opt.palette.color(selected ? QPalette::HighlightedText : (fixed ? QPalette::ButtonText : QPalette::Text)));
      painter->drawText(r, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), text);
      painter->restore();
    } catch (...) {
      // One cell that fails to draw must not stop the others.
    }
  }

  // The editor handles its own keys and focus.
  bool eventFilter(QObject*, QEvent*) override { return false; }

 private:
  TMyStringGrid2* grid_;
};

// ---------------------------------------------------------------------------------------------------
// In-place editor.

TInplaceEditList::TInplaceEditList(TMyStringGrid2* grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  setObjectName(u"InplaceEditor"_s);
  setAutoFillBackground(true);
  setFont(grid->font());
  edit_ = new QLineEdit(this);
  edit_->setObjectName(u"edtInplace"_s);
  edit_->setFrame(false);
  button_ = new QToolButton(this);
  button_->setObjectName(u"btnInplace"_s);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->hide();
  pickList_ = new QListWidget(this);
  pickList_->setObjectName(u"lstPick"_s);
  pickList_->setWindowFlags(Qt::Popup);
  pickList_->setFocusPolicy(Qt::StrongFocus);
  pickList_->hide();
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(edit_);
  setAttribute(Qt::WA_InputMethodEnabled);
  edit_->installEventFilter(this);
  pickList_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) { grid_->EditorTextEdited(text); });
  connect(button_, &QToolButton::clicked, this, &TInplaceEditList::ButtonClick);
  connect(pickList_, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
}

void TInplaceEditList::SetEditStyle(TEditStyle style) {
  style_ = style;
  button_->setVisible(style != esSimple);
  button_->setArrowType(style == esPickList ? Qt::DownArrow : Qt::NoArrow);
  button_->setText(style == esEllipsis ? u"..."_s : QString());
  pickListLoaded_ = false;
  Layout();
}

void TInplaceEditList::SetButtonWidth(int width) {
  if (width <= 0) return;
  buttonWidth_ = width;
  Layout();
}

void TInplaceEditList::SetDropDownRows(int rows) {
  if (rows > 0) dropDownRows_ = rows;
}

bool TInplaceEditList::DroppedDown() const { return pickList_->isVisible(); }

void TInplaceEditList::ButtonClick() {
  if (style_ == esEllipsis) grid_->DoEditButtonClick();
  else if (style_ == esPickList) DroppedDown() ? CloseUp(false) : DropDown();
}

void TInplaceEditList::DropDown() {
  if (style_ != esPickList || DroppedDown()) return;
  if (!pickListLoaded_) {
    QStringList items;
    grid_->DoGetPickListItems(items);
    pickList_->clear();
    pickList_->addItems(items);
    pickListLoaded_ = true;
  }
  const int count = pickList_->count();
  const int shown = std::max(1, std::min(count, dropDownRows_));
  const int rowH = count > 0 ? pickList_->sizeHintForRow(0) : fontMetrics().height() + 2;
  const int frame = pickList_->frameWidth() * 2;
  const QList<QListWidgetItem*> match = pickList_->findItems(edit_->text(), Qt::MatchExactly);
  pickList_->setCurrentItem(match.isEmpty() ? nullptr : match.first());
  const QPoint below = mapToGlobal(QPoint(0, height()));
  pickList_->setGeometry(below.x(), below.y(), width(), shown * rowH + frame);
  pickList_->show();
  pickList_->setFocus(Qt::PopupFocusReason);
}

void TInplaceEditList::CloseUp(bool accept) {
  if (!DroppedDown()) return;
  QListWidgetItem* item = pickList_->currentItem();
  pickList_->hide();
  if (accept && item && item->text() != edit_->text()) {
    edit_->setText(item->text());
    edit_->selectAll();
    grid_->EditorTextEdited(item->text());
  }
  edit_->setFocus(Qt::PopupFocusReason);
}

void TInplaceEditList::resizeEvent(QResizeEvent*) { Layout(); }

void TInplaceEditList::inputMethodEvent(QInputMethodEvent* event) { QCoreApplication::sendEvent(edit_, event); }

QVariant TInplaceEditList::inputMethodQuery(Qt::InputMethodQuery query) const { return edit_->inputMethodQuery(query); }

void TInplaceEditList::Layout() {
  const int bw = style_ == esSimple ? 0 : std::min(buttonWidth_, width());
  edit_->setGeometry(0, 0, width() - bw, height());
  button_->setGeometry(width() - bw, 0, bw, height());
}

bool TInplaceEditList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pickList_) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (IsEnter(key->key())) {
        CloseUp(true);
        return true;
      }
      if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F4 ||
          (key->key() == Qt::Key_Up && (key->modifiers() & Qt::AltModifier))) {
        CloseUp(false);
        return true;
      }
    } else if (event->type() == QEvent::Hide) {
      // A click outside the popup closes it; the editor takes the focus back.
      if (edit_->isVisible()) edit_->setFocus(Qt::PopupFocusReason);
    }
    return false;
  }
  if (watched != edit_) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (grid_->DispatchKey(key)) return true;
    const int k = key->key();
    const bool alt = key->modifiers() & Qt::AltModifier;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (style_ == esPickList && (k == Qt::Key_F4 || (alt && k == Qt::Key_Down))) {
      DropDown();
      return true;
    }
    if (style_ == esEllipsis && ctrl && IsEnter(k)) {
      ButtonClick();
      return true;
    }
    if (k == Qt::Key_Escape) {
      grid_->closeEditor(this, QAbstractItemDelegate::RevertModelCache);
      return true;
    }
    if (IsEnter(k)) {
      grid_->CommitEditor();
      return true;
    }
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp ||
        k == Qt::Key_PageDown) {
      // The grid moves to the next cell; the editor closes with its text kept.
      TMyStringGrid2* grid = grid_;
      grid->CommitEditor();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        const QModelIndex to = grid->moveCursor(
            k == Qt::Key_Tab ? QAbstractItemView::MoveNext : QAbstractItemView::MovePrevious, Qt::NoModifier);
        if (to.isValid()) grid->setCurrentIndex(to);
      } else {
        grid->ForwardKey(key);
      }
      return true;
    }
  } else if (event->type() == QEvent::FocusOut) {
    auto* focus = static_cast<QFocusEvent*>(event);
    if (focus->reason() == Qt::PopupFocusReason || focus->reason() == Qt::ActiveWindowFocusReason) return false;
    QWidget* now = QApplication::focusWidget();
    if (now && (now == this || isAncestorOf(now))) return false;
    grid_->CommitEditor();
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// Grid.

TMyStringGrid2::TMyStringGrid2(QWidget* parent) : QTableWidget(5, 5, parent) {
  setItemDelegate(new TMyStringGrid2Delegate(this));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(4);
  verticalHeader()->setDefaultSectionSize(24);
  QHeaderView* h = horizontalHeader();
  h->setDefaultAlignment(Qt::AlignCenter);
  h->setSectionsClickable(false);
  h->setSectionsMovable(false);
  h->setHighlightSections(false);
  h->setMinimumSectionSize(4);
  h->setDefaultSectionSize(64);
  h->setSectionResizeMode(QHeaderView::Interactive);
  h->setStretchLastSection(false);
  setRowHidden(0, true);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(true);
  setWordWrap(false);
  setAttribute(Qt::WA_InputMethodEnabled);
  SyncColAligns();
  connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& tl, const QModelIndex&) {
    if (tl.row() == 0) RefreshCaptions();
  });
  connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { RefreshCaptions(); });
  connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { RefreshCaptions(); });
  RefreshCaptions();
  setCurrentCell(1, 1);
}

TMyStringGrid2::~TMyStringGrid2() {
  if (editor_ && editor_->PickListLoaded()) editor_->PickList()->clear();
}

void TMyStringGrid2::SetRowCount(int count) {
  count = std::max(count, 2);
  if (count == rowCount()) return;
  const int keepCol = std::max(Col(), 1);
  setRowCount(count);
  setRowHidden(0, true);
  if (currentRow() < 1) setCurrentCell(std::min(1, count - 1), keepCol);
}

void TMyStringGrid2::SetColCount(int count) {
  count = std::max(count, 2);
  if (count == columnCount()) return;
  const int keepRow = std::max(Row(), 1);
  setColumnCount(count);
  SyncColAligns();
  if (currentColumn() < 1) setCurrentCell(keepRow, 1);
}

QString TMyStringGrid2::Cells(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void TMyStringGrid2::SetCells(int col, int row, const QString& text) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
  if (QTableWidgetItem* it = item(row, col)) {
    if (it->text() != text) it->setText(text);
    return;
  }
  if (text.isEmpty()) return;
  auto* it = new QTableWidgetItem(text);
  if (IsFixedCell(col, row)) it->setFlags(Qt::ItemIsEnabled);
  setItem(row, col, it);
}

int TMyStringGrid2::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TMyStringGrid2::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

int TMyStringGrid2::Col() const { return currentColumn(); }
int TMyStringGrid2::Row() const { return currentRow(); }
void TMyStringGrid2::SetCol(int col) { FocusCell(col, std::max(Row(), 1)); }
void TMyStringGrid2::SetRow(int row) { FocusCell(std::max(Col(), 1), row); }

void TMyStringGrid2::FocusCell(int col, int row) {
  if (col < 1 || col >= columnCount() || row < 1 || row >= rowCount()) return;
  setCurrentCell(row, col);
}

void TMyStringGrid2::MoveToNextCell() {
  int col = Col() + 1, row = Row();
  if (col >= ColCount()) {
    col = 1;
    if (row + 1 < RowCount()) ++row;
  }
  FocusCell(col, row);
}

void TMyStringGrid2::SetEditing(bool on) {
  if (!on) CommitEditor();
  editing_ = on;
}

bool TMyStringGrid2::EditorMode() const { return editor_ != nullptr; }

void TMyStringGrid2::SetEditorMode(bool open) {
  if (!open) {
    CommitEditor();
    return;
  }
  const QModelIndex cur = currentIndex();
  if (!editor_ && editing_ && cur.isValid() && !IsFixedCell(cur.column(), cur.row())) QAbstractItemView::edit(cur);
}

void TMyStringGrid2::CommitEditor() {
  if (!editor_) return;
  TInplaceEditList* e = editor_;
  if (editIndex_.isValid()) SetCells(editIndex_.column(), editIndex_.row(), e->Edit()->text());
  closeEditor(e, QAbstractItemDelegate::NoHint);
}

void TMyStringGrid2::SetButtonWidth(int width) {
  FButtonWidth = width;
  if (editor_) editor_->SetButtonWidth(width);
}

void TMyStringGrid2::SetDropDownRows(int rows) {
  FDropDownRows = rows;
  if (editor_) editor_->SetDropDownRows(rows);
}

void TMyStringGrid2::SetXuHaoLieBiaoTi(const QString& text) {
  FXuHaoLieBiaoTi = text;
  RefreshCaptions();
}

void TMyStringGrid2::SyncColAligns() const {
  const size_t n = static_cast<size_t>(columnCount());
  if (FColAligns.size() != n) FColAligns.resize(n, taLeftJustify);
}

TAlignment TMyStringGrid2::ColAligns(int index) const {
  SyncColAligns();
  if (FColAligns.empty()) return taLeftJustify;
  if (index < 0 || index >= static_cast<int>(FColAligns.size())) return FColAligns[0];
  return FColAligns[static_cast<size_t>(index)];
}

void TMyStringGrid2::SetColAligns(int index, TAlignment align) {
  SyncColAligns();
  if (index < 0 || index >= static_cast<int>(FColAligns.size())) return;
  FColAligns[static_cast<size_t>(index)] = align;
  viewport()->update();
}

void TMyStringGrid2::RefreshCaptions() {
  QStringList labels;
  for (int c = 0; c < columnCount(); ++c) labels << (c == 0 ? FXuHaoLieBiaoTi : Cells(c, 0));
  for (int c = 0; c < columnCount(); ++c) {
    QTableWidgetItem* h = horizontalHeaderItem(c);
    if (!h) setHorizontalHeaderItem(c, new QTableWidgetItem(labels[c]));
    else if (h->text() != labels[c]) h->setText(labels[c]);
  }
}

void TMyStringGrid2::AppendRows(int appendRowCount) {
  if (appendRowCount > 0) SetRowCount(rowCount() + appendRowCount);
}

void TMyStringGrid2::DelContent() {
  for (int r = 1; r < rowCount(); ++r)
    for (int c = 1; c < columnCount(); ++c) SetCells(c, r, QString());
}

void TMyStringGrid2::DelRow(int vRow) {
  if (vRow < 1 || vRow >= rowCount()) return;
  if (rowCount() <= 2) {
    for (int c = 0; c < columnCount(); ++c) SetCells(c, vRow, QString());
    return;
  }
  const int col = std::max(Col(), 1);
  const int row = Row();
  removeRow(vRow);
  if (row >= rowCount() || currentRow() < 1) setCurrentCell(rowCount() - 1, col);
}

void TMyStringGrid2::DelRowContent(int vRow) {
  if (vRow < 1 || vRow >= rowCount()) return;
  for (int c = 1; c < columnCount(); ++c) SetCells(c, vRow, QString());
}

void TMyStringGrid2::TrimContent() {
  for (int r = 1; r < rowCount(); ++r)
    for (int c = 1; c < columnCount(); ++c) SetCells(c, r, Cells(c, r).trimmed());
}

int TMyStringGrid2::ColOfCaption(const QString& Field) const {
  if (Field.isEmpty()) return -1;
  for (int c = 1; c < columnCount(); ++c) {
    if (Cells(c, 0).compare(Field, Qt::CaseInsensitive) == 0) return c;
  }
  return -1;
}

QString TMyStringGrid2::GetCellValue(const QString& Field, int Row) const {
  const int c = ColOfCaption(Field);
  return c < 0 ? QString() : Cells(c, Row);
}

Decimal TMyStringGrid2::GetCellValue(const QString& Field, int Row, Decimal Default) const {
  return Decimal::ParseOr(GetCellValue(Field, Row), Default);
}

void TMyStringGrid2::SetCellValue(const QString& Field, int Row, const QString& Value) {
  const int c = ColOfCaption(Field);
  if (c >= 0) SetCells(c, Row, Value);
}

void TMyStringGrid2::SetCellValue(const QString& Field, int Row, Decimal Value) {
  SetCellValue(Field, Row, Value.ToString());
}

int TMyStringGrid2::GetCanInputContentRow(const QStringList& EmptyField) {
  for (int r = 1; r < rowCount(); ++r) {
    const bool blank = std::all_of(EmptyField.begin(), EmptyField.end(),
                                   [&](const QString& f) { return GetCellValue(f, r).trimmed().isEmpty(); });
    if (blank) return r;
  }
  AppendRows(1);
  return rowCount() - 1;
}

std::pair<int, int> TMyStringGrid2::ColSpan(int col) const {
  if (col < 0 || col >= columnCount() || isColumnHidden(col)) return {0, 0};
  const QRect vp = viewport()->geometry();
  const int left = vp.left() + columnViewportPosition(col);
  const int right = left + columnWidth(col);
  return {std::max(left, vp.left()), std::min(right, vp.left() + vp.width())};
}

std::pair<int, int> TMyStringGrid2::RowSpan(int row) const {
  if (row == 0) {
    const QRect h = horizontalHeader()->geometry();
    if (horizontalHeader()->isHidden()) return {0, 0};
    return {h.top(), h.top() + h.height()};
  }
  if (row < 0 || row >= rowCount() || isRowHidden(row)) return {0, 0};
  const QRect vp = viewport()->geometry();
  const int top = vp.top() + rowViewportPosition(row);
  const int bottom = top + rowHeight(row);
  return {std::max(top, vp.top()), std::min(bottom, vp.top() + vp.height())};
}

QRect TMyStringGrid2::CellRect(int col, int row) const {
  const auto [left, right] = ColSpan(col);
  const auto [top, bottom] = RowSpan(row);
  if (right <= left || bottom <= top) return {};
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int TMyStringGrid2::GetColByCX(int AX) const {
  for (int c = 0; c < columnCount() - 1; ++c) {
    const QRect r = CellRect(c, 0);
    if (!r.isEmpty() && AX >= r.left() && AX < r.left() + r.width()) return c;
  }
  return columnCount() - 1;
}

int TMyStringGrid2::GetRowByCY(int AY) const {
  for (int r = 0; r < rowCount() - 1; ++r) {
    // Column 0 stands for the whole row, also when it is scrolled aside.
    const auto [top, bottom] = RowSpan(r);
    if (bottom > top && top < AY && AY < bottom) return r;
  }
  return rowCount() - 1;
}

void TMyStringGrid2::GetCellByCoordinate(int AX, int AY, int& ACol, int& ARow) const {
  ACol = GetColByCX(AX);
  ARow = GetRowByCY(AY);
}

QString TMyStringGrid2::DisplayText(int col, int row) const {
  if (col == 0 && row == 0) return FXuHaoLieBiaoTi;
  const QString text = Cells(col, row);
  if (col == 0 && text.trimmed().isEmpty()) return QString::number(row);
  return text;
}

Qt::Alignment TMyStringGrid2::DrawAlignment(int col, int row) const {
  if (row == 0 || col == 0) return Qt::AlignHCenter;
  const TAlignment a = ColAligns(col);
  if (a == taCenter) return Qt::AlignHCenter;
  if (a == taRightJustify) return Qt::AlignRight;
  return Qt::AlignLeft;
}

TEditStyle TMyStringGrid2::GetEditStyle(int col, int row) {
  TEditStyle style = esSimple;
  if (OnGetEditStyle) OnGetEditStyle(col, row, style);
  return style;
}

TInplaceEditList* TMyStringGrid2::CreateEditor(QWidget* parent, int col, int row) {
  auto* e = new TInplaceEditList(this, parent);
  if (FButtonWidth > 0) e->SetButtonWidth(FButtonWidth);
  if (FDropDownRows > 0) e->SetDropDownRows(FDropDownRows);
  e->SetEditStyle(GetEditStyle(col, row));
  e->Edit()->setText(Cells(col, row));
  e->Edit()->selectAll();
  editor_ = e;
  editIndex_ = QPersistentModelIndex(model()->index(row, col));
  editOriginal_ = Cells(col, row);
  return e;
}

void TMyStringGrid2::EditorTextEdited(const QString& text) {
  if (!editIndex_.isValid()) return;
  const int col = editIndex_.column();
  const int row = editIndex_.row();
  SetCells(col, row, text);
  emit EditTextChanged(col, row);
}

void TMyStringGrid2::DoEditButtonClick() {
  if (OnEditButtonClick) OnEditButtonClick(this, Col(), Row());
}

void TMyStringGrid2::DoGetPickListItems(QStringList& items) {
  if (OnGetPickListitems) OnGetPickListitems(Col(), Row(), items);
}

bool TMyStringGrid2::DispatchKey(QKeyEvent* event) {
  if (!OnKeyPress || event == dispatchedKey_) return false;
  bool handled = false;
  OnKeyPress(this, event, handled);
  return handled;
}

bool TMyStringGrid2::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!editing_ || !index.isValid() || IsFixedCell(index.column(), index.row())) return false;
  return QTableWidget::edit(index, trigger, event);
}

QItemSelectionModel::SelectionFlags TMyStringGrid2::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
  if (index.isValid() && IsFixedCell(index.column(), index.row())) return QItemSelectionModel::NoUpdate;
  return QTableWidget::selectionCommand(index, event);
}

QModelIndex TMyStringGrid2::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  const QModelIndex from = currentIndex();
  QModelIndex to = QTableWidget::moveCursor(cursorAction, modifiers);
  if (!to.isValid()) return to;
  int row = to.row();
  int col = to.column();
  if (col < 1) {
    if (cursorAction == MovePrevious && from.isValid() && from.row() > 1 && from.column() == 1) {
      row = from.row() - 1;
      col = columnCount() - 1;
    } else if (cursorAction == MovePrevious && from.isValid()) {
      row = from.row();
      col = from.column();
    } else {
      col = 1;
    }
  }
  row = std::max(row, 1);
  return model()->index(row, col);
}

void TMyStringGrid2::keyPressEvent(QKeyEvent* event) {
  if (DispatchKey(event)) return;
  if (IsEnter(event->key()) && !editor_ && state() != EditingState) {
    if (editing_) SetEditorMode(true);
    return;
  }
  ForwardKey(event);
}

void TMyStringGrid2::ForwardKey(QKeyEvent* event) {
  // The key may open the editor and reach it again; the handler has seen it already.
  const QKeyEvent* saved = dispatchedKey_;
  dispatchedKey_ = event;
  QTableWidget::keyPressEvent(event);
  dispatchedKey_ = saved;
}

void TMyStringGrid2::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor && editor == editor_) {
    if (hint == QAbstractItemDelegate::RevertModelCache && editIndex_.isValid()) {
      SetCells(editIndex_.column(), editIndex_.row(), editOriginal_);
      emit EditTextChanged(editIndex_.column(), editIndex_.row());
    }
    editor_ = nullptr;
    editIndex_ = QPersistentModelIndex();
  }
  QTableWidget::closeEditor(editor, hint);
}
