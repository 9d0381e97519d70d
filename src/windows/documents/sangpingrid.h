#pragma once
// The goods grid of the document entry windows: an editable string grid whose columns come from a
// detail column set, with the pick of goods (ellipsis or Enter on an empty goods cell), the live
// lookup, "+", "-", the row menu "删除当前行"/"追加一行", the column settings ">" and the row rule
// (the quantity rule of the warehouse documents; the purchase and sales windows put their amount
// computation in its place).

#include "core/foundation/cols.h"
#include "core/foundation/decimal.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ClientDataSet;
class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;
class QWidget;
class TFrmDanJuXinXiBase;
class TMyStringGrid2;

// Cell text as a number: nullopt when it is no number or outside the fixed-point range.
std::optional<Decimal> CellNumber(const QString& text);
// Whether the text has the form of a number ([+-]digits[.digits]), whatever its size.
bool LooksLikeNumber(const QString& text);
// A number cell rewritten with `places` decimals: no number gives 0; a number beyond the
// fixed-point range gives an empty cell.
QString FormatNumberCell(const QString& text, int places);

class TSangPinGrid : public QObject {
  Q_OBJECT
 public:
  // The grid, its column set and the parent of its buttons (the caller lays them out).
  TSangPinGrid(TFrmDanJuXinXiBase* form, TMyStringGrid2* grid, TCols_zv* cols, QWidget* buttonParent);

  TFrmDanJuXinXiBase* Form;
  TMyStringGrid2* Grid;
  TCols_zv* Cols;
  QToolButton* btn8;  // "-"
  QToolButton* btn9;  // "+"
  QToolButton* btn10;  // ">"
  QMenu* Pm;
  QAction* N1;  // "删除当前行"
  QAction* N2;  // "追加一行"

  QString SlCaption = QStringLiteral("数量");  // the quantity column
  // Columns with an ellipsis button, and the columns where Enter on an empty cell opens the pick.
  QStringList EllipsisCaptions{QStringLiteral("商品名称"), QStringLiteral("型号规格")};
  QStringList PickCaptions{QStringLiteral("商品名称"), QStringLiteral("型号规格")};
  // "+", "-", ">" in view mode: true answers "在查看单据时，不支持该操作！", false does nothing.
  bool ViewModeMessage = true;

  // Replaceable behaviour. RowRule(row): the rule run on a row that is left and before saving
  // (default: QuantityRule). EditButtonClick(col, row): the cell's ellipsis (default: the goods pick
  // in that row). AfterFillRow(row): after a row was filled from a goods record (before the cursor
  // moves to the quantity column). AfterColumnsChanged: after the column settings rebuilt the grid.
  std::function<void(int row)> RowRule;
  std::function<void(int col, int row)> EditButtonClick;
  std::function<void(int row)> AfterFillRow;
  std::function<void()> AfterColumnsChanged;

  // The row count from the window's ini key (below 2: 8), and written back.
  void ReadRowCount(const QString& key);
  void WriteRowCount(const QString& key) const;
  // Columns from the column set; widths and order back into it.
  void FillColumns();
  void ReadBackLayout();
  // View mode: no editing, no cell handlers, no menu.
  void SetViewMode();
  // Empties every data cell.
  void ClearContent();
  // Writes the open editor into its cell.
  void CommitEditor();

  // The quantity rule on a row: the quantity rewritten with the quantity decimals (no number: 0;
  // beyond the range: empty); a row without goods name has an empty quantity.
  void QuantityRule(int row);
  // RowRule on every data row (before saving).
  void ApplyRowRuleToAll();

  // The goods list in pick mode for a row; the chosen record fills the row. True when one was chosen.
  bool PickSangPin(int row);
  // Fills a row from the current record of a goods dataset described by `cols` (every grid column
  // whose caption is a caption of `cols`), then AfterFillRow and the cursor to the quantity column.
  bool SangPinZiDonSangPin(const ClientDataSet& cds, const TCols_zv& cols, int row);
  // Where the goods lookup goes for the current cell (window coordinates); false when not wanted.
  bool LookupPlacement(QString& Str1, int& vLeft, int& vTop, int& vWidth, int frameHeight) const;

  // The grid commands.
  void btn9Click();  // "+", "追加一行"
  void btn8Click();  // "-": while more than three rows
  void DelCurrentRow();  // "删除当前行"
  void btn10Click();  // ">"

  // Tests replace the column dialog: edit the set, answer whether it saved.
  std::function<bool(TCols_zv& cols)> RunColumnDialog;

 signals:
  // A key was pressed in this grid (the window's current goods grid follows it).
  void Activated(TSangPinGrid* grid);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CellChanged(int row, int col, int prevRow, int prevCol);
  void KeyPress(QKeyEvent* event, bool& handled);
  bool ButtonRefusedInViewMode() const;

  bool selectHandlerOn_ = true;
  bool viewMode_ = false;
};
