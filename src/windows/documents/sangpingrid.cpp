/*
 * Turns a string grid into the goods-entry grid of a document window: it hooks the grid's
 * callbacks and signals and adds the row buttons and a menu. Goods data enters through the pick,
 * which ends in SangPinZiDonSangPin, or by typing, which makes the form show its lookup. When the
 * cursor leaves a cell or focus leaves the grid, RowRule normalises the row; ApplyRowRuleToAll
 * does so for the whole grid. Two flags steer this: selectHandlerOn_ mutes CellChanged while
 * columns are rebuilt, and viewMode_, set once by SetViewMode, blocks picking, lookup and menu.
 */
#include "windows/documents/sangpingrid.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "widgets/foundation/colinfoset.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/mystringgrid2.h"
#include "windows/documents/frmdanjuxinxibase.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

using namespace Qt::StringLiterals;

std::optional<Decimal> CellNumber(const QString& text) { return Decimal::Parse(text); }

bool LooksLikeNumber(const QString& text) {
  static const QRegularExpression re(u"^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"_s);
  return re.match(text).hasMatch();
}

// Two failures are told apart by LooksLikeNumber. With 2 places, "abc" or an empty text becomes a
// formatted zero, while a long digit string that Decimal cannot hold becomes an empty cell, so a
// huge entry is never turned into 0.
QString FormatNumberCell(const QString& text, int places) {
  const std::optional<Decimal> d = CellNumber(text);
  if (!d) return LooksLikeNumber(text) ? QString() : FormatDecimal(places, Decimal());
  try {
    return FormatDecimal(places, *d);
  } catch (const std::exception&) {
    return QString();
  }
}

namespace {
QToolButton* SmallButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setFixedSize(22, 22);
  return b;
}
}  // namespace

// The grid needs its object name before this runs, because the child names derive from it:
// "StrGrd2" gives the suffix "2", hence "btn82", "btn92", "btn102" and "pm2". The grid is the
// QObject parent, so this object dies with it.
TSangPinGrid::TSangPinGrid(TFrmDanJuXinXiBase* form, TMyStringGrid2* grid, TCols_zv* cols, QWidget* buttonParent)
    : QObject(grid), Form(form), Grid(grid), Cols(cols) {
  const QString suffix = grid->objectName().startsWith(u"StrGrd"_s) ? grid->objectName().mid(6) : QString();
  btn8 = SmallButton(buttonParent, u"btn8"_s + suffix, u"-"_s);
  btn9 = SmallButton(buttonParent, u"btn9"_s + suffix, u"+"_s);
  btn10 = SmallButton(buttonParent, u"btn10"_s + suffix, u">"_s);
  Pm = new QMenu(grid);
  Pm->setObjectName(u"pm"_s + suffix);
  N1 = Pm->addAction(u"删除当前行"_s);
  N1->setObjectName(u"N1"_s);
  N2 = Pm->addAction(u"追加一行"_s);
  N2->setObjectName(u"N2"_s);
  SetTag(grid, kTagOwnEnter);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->installEventFilter(this);

  // Defaults only. The callbacks below read RowRule and EditButtonClick at the moment of use, so a
  // window can replace them after construction.
  RowRule = [this](int row) { QuantityRule(row); };
  EditButtonClick = [this](int, int row) { PickSangPin(row); };

  grid->OnGetEditStyle = [this](int col, int, TEditStyle& style) {
    if (EllipsisCaptions.contains(Grid->Cells(col, 0))) style = esEllipsis;
  };
  grid->OnEditButtonClick = [this](TMyStringGrid2*, int col, int row) {
    if (viewMode_) return;
    if (EditButtonClick) EditButtonClick(col, row);
  };
  grid->OnKeyPress = [this](TMyStringGrid2*, QKeyEvent* event, bool& handled) { KeyPress(event, handled); };
  connect(grid, &QTableWidget::currentCellChanged, this, &TSangPinGrid::CellChanged);
  // Text committed by an input method arrives without key presses: the lookup follows the text.
  connect(grid, &TMyStringGrid2::EditTextChanged, this, [this] {
    if (viewMode_) return;
    emit Activated(this);
    Form->PostSangPinShiShiTiShi();
  });
  connect(grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (viewMode_) return;
    Pm->popup(Grid->viewport()->mapToGlobal(pos));
  });
  connect(btn8, &QToolButton::clicked, this, &TSangPinGrid::btn8Click);
  connect(btn9, &QToolButton::clicked, this, &TSangPinGrid::btn9Click);
  connect(btn10, &QToolButton::clicked, this, &TSangPinGrid::btn10Click);
  connect(N1, &QAction::triggered, this, [this] {
    if (!ButtonRefusedInViewMode()) DelCurrentRow();
  });
  connect(N2, &QAction::triggered, this, &TSangPinGrid::btn9Click);
}

bool TSangPinGrid::ButtonRefusedInViewMode() const {
  if (!Form->IsViewMode()) return false;
  if (ViewModeMessage) ShowInfo(u"在查看单据时，不支持该操作！"_s);
  return true;
}

void TSangPinGrid::ReadRowCount(const QString& key) {
  // The count includes the caption row, so 8 means seven data rows, and 1 would leave nothing to
  // type in.
  int rows = IniReadInteger(key, Form->sName, Form->fIniFile, 8);
  if (rows < 2) rows = 8;
  Grid->SetRowCount(rows);
}

void TSangPinGrid::WriteRowCount(const QString& key) const {
  IniWriteInteger(key, Form->sName, Grid->RowCount(), Form->fIniFile);
}

void TSangPinGrid::FillColumns() {
  // The old state is restored instead of plain true, so a grid in view mode keeps its handler off
  // after a refill.
  const bool was = selectHandlerOn_;
  selectHandlerOn_ = false;
  FillStrGrdCol(*Cols, Grid);
  selectHandlerOn_ = was;
}

void TSangPinGrid::ReadBackLayout() { SetColSortAndWidthFromStrGrd(*Cols, Grid); }

void TSangPinGrid::SetViewMode() {
  // Nothing in this class clears the flag again. OnKeyPress stays connected, so Enter still walks
  // through the cells.
  viewMode_ = true;
  Grid->OnEditButtonClick = nullptr;
  Grid->OnGetEditStyle = nullptr;
  selectHandlerOn_ = false;
  Grid->SetEditing(false);
  Grid->setContextMenuPolicy(Qt::NoContextMenu);
}

void TSangPinGrid::ClearContent() { Grid->DelContent(); }

void TSangPinGrid::CommitEditor() { Grid->CommitEditor(); }

void TSangPinGrid::QuantityRule(int row) {
  if (row < 1 || row >= Grid->RowCount()) return;
  if (Grid->ColOfCaption(SlCaption) < 0) return;
  if (Grid->GetCellValue(u"商品名称"_s, row).trimmed().isEmpty()) {
    Grid->SetCellValue(SlCaption, row, QString());
    return;
  }
  Grid->SetCellValue(SlCaption, row, FormatNumberCell(Grid->GetCellValue(SlCaption, row), Xtsz.SuLiangXiaoSu));
}

void TSangPinGrid::ApplyRowRuleToAll() {
  if (!RowRule) return;
  for (int row = 1; row < Grid->RowCount(); ++row) RowRule(row);
}

bool TSangPinGrid::PickSangPin(int row) {
  if (viewMode_) return false;
  // The callback writes to this local by reference, so it has to finish before PickFromList
  // returns.
  bool filled = false;
  Form->PickFromList(u"TFrmSangPinZiLiaoGuanLi"_s, [&](TFrmJiBenZiLiaoGuanLiBase* list) {
    filled = SangPinZiDonSangPin(*list->Cds1, list->Lbzd, row);
  });
  return filled;
}

bool TSangPinGrid::SangPinZiDonSangPin(const ClientDataSet& cds, const TCols_zv& cols, int row) {
  if (row < 1 || row >= Grid->RowCount() || cds.IsEmpty()) return false;
  // Columns are matched by caption, not position, so the user's column order does not matter.
  // Column 0 is skipped, and a column unknown to the goods list keeps its text, such as a quantity
  // already typed.
  for (int col = 1; col < Grid->ColCount(); ++col) {
    const int i = cols.IndexOfCxXsm(Grid->Cells(col, 0));
    if (i < 0) continue;
    const Field* f = cds.FindField(cols.ColInfos[i].DbZdm);
    if (!f) continue;
    QString text = f->AsString();
    const int places = cols.ColInfos[i].XSWS;
    if (f->DataType() == FieldType::Decimal && places >= 0 && !f->IsNull())
      text = FormatDecimal(places, f->AsDecimal());
    Grid->SetCells(col, row, text);
  }
  if (AfterFillRow) AfterFillRow(row);
  const int sl = Grid->ColOfCaption(SlCaption);
  Grid->setFocus();
  // Moving the cursor can raise CellChanged and with it the row rule, which is why AfterFillRow
  // has completed the row before this point.
  if (sl > 0) Grid->FocusCell(sl, row);
  return true;
}

bool TSangPinGrid::LookupPlacement(QString& Str1, int& vLeft, int& vTop, int& vWidth, int frameHeight) const {
  const QString caption = Grid->Cells(Grid->Col(), 0);
  if (!PickCaptions.contains(caption)) return false;
  Str1 = Grid->EditorMode() && Grid->InplaceEditor() ? Grid->Cells(Grid->Col(), Grid->Row()).trimmed()
                                                     : Grid->Cells(Grid->Col(), Grid->Row()).trimmed();
  if (Str1.isEmpty()) return false;
  const QPoint origin = Grid->mapTo(Form, QPoint(0, 0));
  // The frame starts after column 0 and ends at the grid's right edge. With the grid at x 10, 600
  // wide, and column 0 30 wide: left 40, width 600 - 40 + 10 = 570, right edge 610.
  vLeft = origin.x() + Grid->ColWidths(0);
  vWidth = Grid->width() - vLeft + origin.x();
  const QRect cell = Grid->CellRect(Grid->Col(), Grid->Row());
  vTop = origin.y() + cell.top() + Grid->DefaultRowHeight();
  // Without room below, the frame goes above the cell. With top 200, frame 150, row 25 and form
  // height 300, 350 does not fit, so the top becomes 25 and the frame ends at 175, where the cell
  // begins.
  if (Form->height() < vTop + frameHeight) vTop = vTop - frameHeight - Grid->DefaultRowHeight();
  return true;
}

void TSangPinGrid::btn9Click() {
  if (!ButtonRefusedInViewMode()) Grid->AppendRows(1);
}

void TSangPinGrid::btn8Click() {
  // Takes the last row whatever it holds. Four rows become three, caption included; at three the
  // button does nothing.
  if (!ButtonRefusedInViewMode() && Grid->RowCount() > 3) Grid->SetRowCount(Grid->RowCount() - 1);
}

void TSangPinGrid::DelCurrentRow() {
  // The grid keeps its caption row and one data row.
  Grid->DelRow(Grid->Row());
}

void TSangPinGrid::btn10Click() {
  if (ButtonRefusedInViewMode()) return;
  if (AskYesNo(u"注意，执行此操作，将会清空表格内的数据！！！"_s, AskDefault::No) != kIdYes) return;
  CommitEditor();
  // Current widths and order go into the set before it is copied, so the dialog starts from what
  // the user sees. On cancel only this layout has changed; the cell contents stay.
  ReadBackLayout();
  selectHandlerOn_ = false;
  TCols_zv edited = *Cols;
  bool saved = false;
  if (RunColumnDialog) {
    saved = RunColumnDialog(edited);
  } else {
    TFrmColInfoSet dlg(Form);
    dlg.Lbzd = &edited;
    dlg.ShowType = Tx;
    RunModal(&dlg);
    saved = dlg.HasSave;
  }
  selectHandlerOn_ = !viewMode_;
  if (!saved) return;
  Grid->DelContent();
  *Cols = edited;
  FillColumns();
  if (AfterColumnsChanged) AfterColumnsChanged();
}

void TSangPinGrid::CellChanged(int /*row*/, int col, int prevRow, int prevCol) {
  if (!selectHandlerOn_) return;
  if (viewMode_) {
    Grid->SetEditing(false);
    return;
  }
  const int i = Cols->IndexOfCxXsm(Grid->Cells(col, 0));
  // A column with SFZD set is read-only. A caption missing from the set stays editable.
  Grid->SetEditing(!(i >= 0 && Cols->ColInfos[i].SFZD));
  Form->SpSsTs->hide();
  // The signal comes after the cursor moved: the rules apply to the cell and row left.
  if (prevRow >= 1 && prevCol >= 1 && prevRow < Grid->RowCount() && prevCol < Grid->ColCount())
    Grid->SetCells(prevCol, prevRow, Grid->Cells(prevCol, prevRow).trimmed());
  // The bounds are checked again because the row left may no longer exist after rows were removed.
  if (prevRow >= 1 && prevRow < Grid->RowCount() && RowRule) RowRule(prevRow);
}

void TSangPinGrid::KeyPress(QKeyEvent* event, bool& handled) {
  emit Activated(this);
  const int key = event->key();
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    // The window takes them for the lookup frame; they never move the grid.
    QKeyEvent copy(event->type(), key, event->modifiers());
    QApplication::sendEvent(Form, &copy);
    handled = true;
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    handled = true;
    if (Form->SpSsTs->isVisible()) {
      // The typed text must be in its cell before the form takes the selected goods; the emptiness
      // test further down depends on its own commit in the same way.
      CommitEditor();
      Form->SangPinTiShiSelected();
      return;
    }
    CommitEditor();
    const QString caption = Grid->Cells(Grid->Col(), 0);
    if (!viewMode_ && PickCaptions.contains(caption) && Grid->Cells(Grid->Col(), Grid->Row()).trimmed().isEmpty()) {
      if (EditButtonClick) EditButtonClick(Grid->Col(), Grid->Row());
      return;
    }
    Grid->MoveToNextCell();
    return;
  }
  if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) return;
  Form->PostSangPinShiShiTiShi();
}

bool TSangPinGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid && event->type() == QEvent::FocusOut) {
    QWidget* now = QApplication::focusWidget();
    // Opening the cell editor also takes focus from the grid. That counts as staying inside,
    // otherwise the rule would rewrite a row still being typed in.
    const bool inside = now && (now == Grid || Grid->isAncestorOf(now));
    if (!inside && !viewMode_) {
      if (RowRule) RowRule(Grid->Row());
      // The lookup stays open when focus went into it, so that the user can choose there.
      if (!Form->SpSsTs->IsFocused() && !(now && Form->SpSsTs->isAncestorOf(now))) Form->SpSsTs->hide();
    }
  }
  return QObject::eventFilter(watched, event);
}
