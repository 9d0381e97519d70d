#pragma once
// Editable string grid of the document entry windows. Row 0 holds the captions and column 0 the
// serial numbers, both as fixed cells of the table itself, so grid indexes are table indexes: data rows
// are 1 to RowCount() - 1 and data columns 1 to ColCount() - 1. Row 0 is kept hidden and its texts are
// shown by the horizontal header, so the captions stay in view and columns are sized by their borders.
// Cells are found by their caption in row 0; the in-place editor offers a pick list and an ellipsis
// button.

#include "core/foundation/cols.h"
#include "core/foundation/decimal.h"
#include "widgets/foundation/colsui.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

enum TEditStyle : uint8_t { esSimple, esEllipsis, esPickList };

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QToolButton;
class TMyStringGrid2;

// The grid's in-place editor: a line edit, a button (ellipsis or drop-down arrow) and the pick list.
class TInplaceEditList : public QWidget {
  Q_OBJECT
 public:
  explicit TInplaceEditList(TMyStringGrid2* grid, QWidget* parent);

  QLineEdit* Edit() const { return edit_; }
  QToolButton* Button() const { return button_; }
  QListWidget* PickList() const { return pickList_; }
  TEditStyle EditStyle() const { return style_; }
  void SetEditStyle(TEditStyle style);
  void SetButtonWidth(int width);
  void SetDropDownRows(int rows);
  int DropDownRows() const { return dropDownRows_; }
  bool PickListLoaded() const { return pickListLoaded_; }
  bool DroppedDown() const;

  // Ellipsis: the grid's edit-button click; pick list: drops the list down (loading it on first use).
  void ButtonClick();
  void DropDown();
  void CloseUp(bool accept);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The view passes input-method events of a composition begun on a closed cell to the editor itself.
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  void Layout();

  TMyStringGrid2* grid_;
  QLineEdit* edit_;
  QToolButton* button_;
  QListWidget* pickList_;
  TEditStyle style_ = esSimple;
  int buttonWidth_ = 17;
  int dropDownRows_ = 8;
  bool pickListLoaded_ = false;
};

class TMyStringGrid2 : public QTableWidget, public IColAlignGrid {
  Q_OBJECT
 public:
  using EditButtonClickHandler = std::function<void(TMyStringGrid2* grid, int col, int row)>;
  using GetPickListItemsHandler = std::function<void(int col, int row, QStringList& items)>;
  using GetEditStyleHandler = std::function<void(int col, int row, TEditStyle& style)>;
  // Every key pressed in the grid or in its editor, before the grid acts on it; set handled to consume.
  using KeyPressHandler = std::function<void(TMyStringGrid2* grid, QKeyEvent* event, bool& handled)>;

  explicit TMyStringGrid2(QWidget* parent = nullptr);
  ~TMyStringGrid2() override;

  EditButtonClickHandler OnEditButtonClick;
  GetPickListItemsHandler OnGetPickListitems;
  GetEditStyleHandler OnGetEditStyle;
  KeyPressHandler OnKeyPress;

  // Dimensions, cells and sizes; a grid keeps at least its caption row, one data row and one data column.
  int RowCount() const { return rowCount(); }
  void SetRowCount(int count);
  int ColCount() const { return columnCount(); }
  void SetColCount(int count);
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  int ColWidths(int col) const { return columnWidth(col); }
  void SetColWidths(int col, int width) { setColumnWidth(col, width); }
  int RowHeights(int row) const { return rowHeight(row); }
  void SetRowHeights(int row, int height) { setRowHeight(row, height); }
  int DefaultRowHeight() const;
  void SetDefaultRowHeight(int height);

  // Current cell; a data cell whenever the grid has one.
  int Col() const;
  int Row() const;
  void SetCol(int col);
  void SetRow(int row);
  void FocusCell(int col, int row);
  // Enter's move: the next data column, after the last one the first column of the next row (the last
  // row stays).
  void MoveToNextCell();

  // The editing option: cells open an editor only while it is on.
  bool Editing() const { return editing_; }
  void SetEditing(bool on);
  // Whether the in-place editor is open; setting false commits and closes it, true opens it on the
  // current cell (when editing is on).
  bool EditorMode() const;
  void SetEditorMode(bool open);
  // Writes what the open editor holds into its cell and closes it; no-op when no editor is open.
  void CommitEditor();
  // The open in-place editor, or null.
  TInplaceEditList* InplaceEditor() const { return editor_; }

  int ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int width);
  int DropDownRows() const { return FDropDownRows; }
  void SetDropDownRows(int rows);
  QString XuHaoLieBiaoTi() const { return FXuHaoLieBiaoTi; }
  void SetXuHaoLieBiaoTi(const QString& text);
  // Out-of-range indexes read entry 0; writes to them are ignored.
  TAlignment ColAligns(int index) const;
  void SetColAligns(int index, TAlignment align);
  void SetColAlign(int column, TAlignment alignment) override { SetColAligns(column, alignment); }

  void AppendRows(int appendRowCount);
  // Empties every cell but row 0 and column 0.
  void DelContent();
  // Removes a data row, moving the rows below up. Rows outside 1..RowCount()-1 are ignored; the only
  // data row is emptied instead, so the grid always keeps one data row.
  void DelRow(int vRow);
  // Empties cells 1 to the last column of a data row; nothing for other rows.
  void DelRowContent(int vRow);
  // Trims every cell but row 0 and column 0.
  void TrimContent();

  // Column whose row-0 caption equals Field without regard to case; -1 when none.
  int ColOfCaption(const QString& Field) const;
  // Cell by caption; an unknown caption or row reads "" (or the default) and writes nothing.
  QString GetCellValue(const QString& Field, int Row) const;
  Decimal GetCellValue(const QString& Field, int Row, Decimal Default) const;
  void SetCellValue(const QString& Field, int Row, const QString& Value);
  void SetCellValue(const QString& Field, int Row, Decimal Value);
  // First data row whose cells under all the captions are blank after trimming; else a new last row.
  int GetCanInputContentRow(const QStringList& EmptyField);

  // Cell rectangle in the grid's own coordinates (row 0 is the caption strip at the top), cut to the
  // visible area; empty when not visible.
  QRect CellRect(int col, int row) const;
  int GetColByCX(int AX) const;
  int GetRowByCY(int AY) const;
  void GetCellByCoordinate(int AX, int AY, int& ACol, int& ARow) const;

  // The text drawn in a cell: the serial cell of a data row shows its row number when blank, cell 0,0
  // the serial column's title.
  QString DisplayText(int col, int row) const;
  // Horizontal alignment a cell is drawn with.
  Qt::Alignment DrawAlignment(int col, int row) const;

  // The cell's edit style: simple, then whatever OnGetEditStyle makes of it.
  virtual TEditStyle GetEditStyle(int col, int row);

  bool IsFixedCell(int col, int row) const { return col <= 0 || row <= 0; }

  using QTableWidget::edit;

 signals:
  // The editor's text changed by typing or by a pick; the cell already holds it.
  void EditTextChanged(int col, int row);

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class TInplaceEditList;
  friend class TMyStringGrid2Delegate;

  void SyncColAligns() const;
  void RefreshCaptions();
  // Horizontal span of a column and vertical span of a row in grid coordinates, cut to the visible area.
  std::pair<int, int> ColSpan(int col) const;
  std::pair<int, int> RowSpan(int row) const;
  // Editor hooks.
  TInplaceEditList* CreateEditor(QWidget* parent, int col, int row);
  void EditorTextEdited(const QString& text);
  void DoEditButtonClick();
  void DoGetPickListItems(QStringList& items);
  bool DispatchKey(QKeyEvent* event);
  // The grid's own key handling, without asking OnKeyPress again.
  void ForwardKey(QKeyEvent* event);

  int FButtonWidth = 0;
  int FDropDownRows = 8;
  mutable std::vector<TAlignment> FColAligns;  // kept at one entry per column
  QString FXuHaoLieBiaoTi;

  bool editing_ = true;
  QPointer<TInplaceEditList> editor_;
  QPersistentModelIndex editIndex_;  // the cell the editor works on
  QString editOriginal_;  // its text when the editor opened, restored by Escape
  const QKeyEvent* dispatchedKey_ = nullptr;
};
