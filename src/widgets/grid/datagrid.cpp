/*
 * Shows chosen columns of a source model in a table, with locked columns in a second view laid
 * over its left side and a footer below. DataGridModel finds each grid column's source column by
 * field name and passes source changes on; row numbers are the same in both. Both views share one
 * model and one selection, while widths and order are copied from view_ to frozen_ by SyncFrozen.
 * With a DatasetModel as source, the current row and the dataset's cursor follow each other, and
 * resetting_, followingView_ and followingCursor_ keep one direction from triggering the other.
 */
#include "widgets/grid/datagrid.h"

#include "core/dataset/datasetmodel.h"
#include "core/foundation/pictureformat.h"
#include "core/foundation/routines.h"

#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Null is unchecked, a number is checked unless it is zero, so 2 counts as checked, and other text
// is checked only when it reads "true" in any case.
bool IsChecked(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return false;
  if (v.metaType().id() == QMetaType::Bool) return v.toBool();
  if (auto d = DecimalFromVariant(v)) return !d->IsZero();
  const QString s = v.toString().trimmed();
  return s.compare(u"true"_s, Qt::CaseInsensitive) == 0;
}
}  // namespace

// ---------------------------------------------------------------------------------------------

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// The mapping is rebuilt inside the reset, so views asking for cells after endResetModel already
// meet the new source. A null source is allowed: the grid then has columns but no rows.
void DataGridModel::SetSource(QAbstractItemModel* source) {
  beginResetModel();
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  Connect();
  Remap();
  endResetModel();
  emit ContentChanged();
}

// Each begin call made for an "about to" signal is closed by the handler of its partner signal, so
// the two must stay paired. Layout changes, such as a sort in the source, are passed on as full
// resets, which drop the views' selection.
void DataGridModel::Connect() {
  if (!source_) return;
  auto* s = source_.data();
  connect(s, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(s, &QAbstractItemModel::modelReset, this, [this] {
    Remap();
    endResetModel();
    emit ContentChanged();
  });
  connect(s, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
  connect(s, &QAbstractItemModel::layoutChanged, this, [this] {
    Remap();
    endResetModel();
    emit ContentChanged();
  });
  connect(s, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex& p, int a, int b) {
    // Only top-level rows exist in the grid. The handler for the finished insertion makes the same
    // test, or an end call would come without its begin.
    if (!p.isValid()) beginInsertRows({}, a, b);
  });
  connect(s, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& p) {
    if (p.isValid()) return;
    endInsertRows();
    emit ContentChanged();
  });
  connect(s, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& p, int a, int b) {
    if (!p.isValid()) beginRemoveRows({}, a, b);
  });
  connect(s, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& p) {
    if (p.isValid()) return;
    endRemoveRows();
    emit ContentChanged();
  });
  // Column changes and moves only happen with a new layout of the data: start over.
  auto restart = [this] {
    beginResetModel();
    Remap();
    endResetModel();
    emit ContentChanged();
  };
  connect(s, &QAbstractItemModel::columnsInserted, this, restart);
  connect(s, &QAbstractItemModel::columnsRemoved, this, restart);
  connect(s, &QAbstractItemModel::columnsMoved, this, restart);
  connect(s, &QAbstractItemModel::rowsMoved, this, restart);
  connect(s, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
    if (o != Qt::Horizontal) return;
    beginResetModel();
    Remap();
    endResetModel();
  });
  connect(s, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& tl, const QModelIndex& br) {
    if (columns_.empty()) return;
    // A range of source columns need not be a range of grid columns, so the full width of the
    // changed rows is reported.
    emit dataChanged(index(tl.row(), 0), index(br.row(), int(columns_.size()) - 1));
    emit ContentChanged();
  });
  connect(s, &QObject::destroyed, this, [this] {
    beginResetModel();
    // With each column mapped to -1, data and setData return before they touch the source that is
    // going away.
    map_.assign(columns_.size(), -1);
    endResetModel();
  });
}

void DataGridModel::SetColumns(std::vector<DataGridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  Remap();
  endResetModel();
}

// The first source column whose header gives the same name under FieldNameRole wins, whatever the
// case. With source fields A, B, C, the grid columns "c" and "X" give map_ = {2, -1}. A column at
// -1 stays in the grid, but is empty and cannot be edited. This has to run after each change of
// the columns or of the source's layout, since map_ is indexed by grid column.
void DataGridModel::Remap() {
  map_.assign(columns_.size(), -1);
  if (!source_) return;
  const int n = source_->columnCount();
  for (size_t i = 0; i < columns_.size(); ++i) {
    for (int c = 0; c < n; ++c) {
      const QString f = source_->headerData(c, Qt::Horizontal, grid::FieldNameRole).toString();
      if (f.compare(columns_[i].FieldName, Qt::CaseInsensitive) == 0) {
        map_[i] = c;
        break;
      }
    }
  }
}

int DataGridModel::SourceColumn(int column) const {
  return column >= 0 && column < int(map_.size()) ? map_[column] : -1;
}

void DataGridModel::TitleChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }

int DataGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !source_ ? 0 : source_->rowCount();
}

int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= int(columns_.size())) return {};
  const DataGridColumn& col = columns_[index.column()];
  // Answered before the mapping is looked at, so a column without a source field is aligned as
  // well.
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(col.Alignment | Qt::AlignVCenter);
  const int sc = SourceColumn(index.column());
  if (sc < 0 || !source_) return {};
  const QModelIndex si = source_->index(index.row(), sc);
  // No display text is given for a check box column, or the raw value would be drawn beside the
  // box.
  if (col.CheckBox) {
    if (role == Qt::CheckStateRole) return IsChecked(si.data(Qt::EditRole)) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::EditRole) return si.data(Qt::EditRole);
    return {};
  }
  // The tooltip repeats the display text, which helps where a cell is too narrow for it.
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
    return si.data(role == Qt::ToolTipRole ? Qt::DisplayRole : role);
  return {};
}

// Nothing is announced here: the source's own dataChanged comes back through Connect and repaints
// the views. A tick is written as the number 1 or 0 under EditRole, the role data reads it from.
bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (readOnly_ || !index.isValid() || !source_) return false;
  const int sc = SourceColumn(index.column());
  if (sc < 0) return false;
  const QModelIndex si = source_->index(index.row(), sc);
  if (role == Qt::CheckStateRole && columns_[index.column()].CheckBox) {
    const bool on = value.toInt() == Qt::Checked;
    return source_->setData(si, QVariant::fromValue<qint64>(on ? 1 : 0), Qt::EditRole);
  }
  if (role == Qt::EditRole) return source_->setData(si, value, Qt::EditRole);
  return false;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= int(columns_.size())) return {};
    if (role == Qt::DisplayRole) return columns_[section].Title;
    if (role == grid::FieldNameRole) return columns_[section].FieldName;
    return {};
  }
  // Row numbers start at 1.
  if (role == Qt::DisplayRole) return section + 1;
  return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!readOnly_ && SourceColumn(index.column()) >= 0) {
    // A check box cell is checkable but not editable, so it toggles in place and no editor opens
    // over it.
    f |= columns_[index.column()].CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  }
  return f;
}

// ---------------------------------------------------------------------------------------------

class DataGridFooter : public QWidget {
 public:
  // The footer keeps no values of its own: it reads the grid's headers and cells at each paint, so
  // whatever changes them has to call update() on it.
  explicit DataGridFooter(DataGrid* grid) : QWidget(grid), grid_(grid) {
    setObjectName(u"footer"_s);
    setFixedHeight(fontMetrics().height() + 8);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    QTableView* v = grid_->view_;
    // The left edge of the main viewport in footer coordinates. Section positions already include
    // the horizontal scroll, so adding them to x0 puts each cell under its column.
    const int x0 = v->viewport()->mapTo(grid_, QPoint(0, 0)).x() - x();
    auto cell = [&](int logical, int x, int w) {
      p.setPen(palette().mid().color());
      p.drawRect(x, 0, w - 1, height() - 1);
      p.setPen(palette().buttonText().color());
      const QString t = grid_->FooterText(logical);
      if (t.isEmpty()) return;
      // A text that is not empty proves that logical lies within footerCells_, so this lookup must
      // stay behind the test above.
      const auto& fc = grid_->footerCells_[logical];
      p.drawText(QRect(x + 2, 0, w - 4, height()), int(fc.alignment | Qt::AlignVCenter), t);
    };
    p.save();
    // Without the clip, a column scrolled partly out to the left would be drawn into the strip
    // below the row numbers.
    p.setClipRect(QRect(x0, 0, v->viewport()->width(), height()));
    QHeaderView* h = v->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) {
      if (h->isSectionHidden(c)) continue;
      cell(c, x0 + h->sectionViewportPosition(c), h->sectionSize(c));
    }
    p.restore();
    // The cells of the locked columns are painted last and over a fresh background, covering the
    // scrolled cells as the frozen view covers the table.
    if (grid_->frozenCount_ > 0 && grid_->frozen_->isVisible()) {
      QHeaderView* fh = grid_->frozen_->horizontalHeader();
      const int fx = grid_->frozen_->viewport()->mapTo(grid_, QPoint(0, 0)).x() - x();
      p.fillRect(QRect(fx, 0, grid_->frozen_->viewport()->width(), height()), palette().button());
      for (int c = 0; c < fh->count(); ++c) {
        if (fh->isSectionHidden(c)) continue;
        cell(c, fx + fh->sectionViewportPosition(c), fh->sectionSize(c));
      }
    }
  }

 private:
  DataGrid* grid_;
};

// ---------------------------------------------------------------------------------------------

namespace {

// The row numbers at the left. Qt's header sizes itself by measuring the texts of up to 200
// sections whenever the rows are reset; numbered rows are widest where they have the most digits,
// so the first and the last few sections give the same size for a fraction of the text layout.
class RowNumberHeader : public QHeaderView {
 public:
  explicit RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setSectionsClickable(true);  // as the table view's own header: a click selects the row
    setHighlightSections(true);
  }

  // Hidden rows are skipped without being counted. With 5000 visible rows, rows 0 to 9 and 4999
  // down to 4990 are measured; the second loop stops at i, so with 15 rows it measures only the
  // five left over.
  QSize sizeHint() const override {
    constexpr int kEachEnd = 10;
    QSize hint(0, 0);
    const int n = count();
    int i = 0;
    for (int checked = 0; checked < kEachEnd && i < n; ++i) {
      if (isSectionHidden(i)) continue;
      ++checked;
      hint = hint.expandedTo(sectionSizeFromContents(i));
    }
    for (int j = n - 1, checked = 0; j >= i && checked < kEachEnd; --j) {
      if (isSectionHidden(j)) continue;
      ++checked;
      hint = hint.expandedTo(sectionSizeFromContents(j));
    }
    return hint;
  }
};

}  // namespace

// The frozen view is a child of view_, so view_ has to be constructed first. Coordinates in
// PlaceFrozen are relative to view_ for the same reason.
DataGrid::DataGrid(QWidget* parent)
    : QFrame(parent), model_(new DataGridModel(this)), view_(new QTableView(this)), frozen_(new QTableView(view_)) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(view_);
  footer_ = new DataGridFooter(this);
  lay->addWidget(footer_);
  footer_->hide();

  view_->setObjectName(u"view"_s);
  // Replaced before anything else uses verticalHeader(), because settings made on the former
  // header would be lost with it.
  view_->setVerticalHeader(new RowNumberHeader(view_));
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->setAlternatingRowColors(true);
  QPalette pal = view_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(0xF9, 0xF9, 0xF9));
  pal.setColor(QPalette::Text, Qt::black);
  view_->setPalette(pal);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  QHeaderView* h = view_->horizontalHeader();
  h->setSectionsMovable(true);
  h->setSectionsClickable(true);
  h->setHighlightSections(false);
  h->setDefaultAlignment(Qt::AlignCenter);

  frozen_->setObjectName(u"frozenView"_s);
  frozen_->setModel(model_);
  // Sharing the selection makes a row light up in both views and gives them one current cell. It
  // has to follow both setModel calls, since setModel gives a view a new selection model.
  frozen_->setSelectionModel(view_->selectionModel());
  frozen_->setSelectionBehavior(QAbstractItemView::SelectRows);
  frozen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Focus stays out of the overlay.
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->verticalHeader()->hide();
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollMode(view_->verticalScrollMode());
  frozen_->setAlternatingRowColors(true);
  frozen_->setPalette(pal);
  frozen_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
  frozen_->horizontalHeader()->setSectionsClickable(true);
  frozen_->horizontalHeader()->setHighlightSections(false);
  frozen_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  frozen_->setStyleSheet(u"QTableView#frozenView { border: none; }"_s);
  frozen_->hide();

  // Both headers work on the same model, so a logical index means the same column in either and
  // one handler serves both.
  auto clicked = [this](int logical) {
    if (logical >= 0 && logical < ColumnCount()) emit TitleClicked(ColumnField(logical), logical);
  };
  connect(h, &QHeaderView::sectionClicked, this, clicked);
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, clicked);
  connect(h, &QHeaderView::sectionResized, this, &DataGrid::OnSectionResized);
  connect(h, &QHeaderView::sectionMoved, this, [this] {
    SyncFrozen();
    footer_->update();
  });
  connect(h, &QHeaderView::geometriesChanged, this, [this] {
    PlaceFrozen();
    footer_->update();
  });
  // A drag in the frozen header goes to the main view first: a column pulled to 120 is set to 120
  // there, OnSectionResized stores it, and SyncFrozen copies it back. With syncing_ set, the size
  // came from the main view and must not return to it.
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
    if (syncing_) return;
    view_->setColumnWidth(logical, size);
  });
  connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
  // The two vertical scroll bars drive each other. This ends by itself, because setValue emits
  // valueChanged only for a new value.
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(), &QScrollBar::setValue);
  connect(model_, &DataGridModel::ContentChanged, footer_, qOverload<>(&QWidget::update));
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { footer_->update(); });
  connect(view_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { emit CellDoubleClicked(i.row(), i.column()); });
  connect(frozen_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { emit CellDoubleClicked(i.row(), i.column()); });
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
    // Whoever moves the dataset to the new row, the view selects the row itself (a click, a Ctrl- or
    // Shift-click, a key): the grid must not follow the cursor back and replace that selection.
    const QScopedValueRollback following(followingView_, true);
    emit CurrentRowChanged(cur.isValid() ? cur.row() : -1);
  });
  // The viewport can change size while the grid does not, for example when a scroll bar appears,
  // so resizeEvent alone would miss it.
  view_->viewport()->installEventFilter(this);
}

DataGrid::~DataGrid() {
  // QWidget's destructor hides the children after this part of the object is gone; their signals
  // (header geometry, scroll bars) must not reach the grid's slots then.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void DataGrid::SetDataModel(QAbstractItemModel* source) {
  model_->SetSource(source);
  ApplyColumns();
  // Bound last, so that the first FollowCursor already finds the rows and columns of the new
  // source.
  BindCursor(source);
}

void DataGrid::BindCursor(QAbstractItemModel* source) {
  // Links to the previous dataset are cut first; otherwise each new binding would add another set
  // of handlers. A source that is not a DatasetModel leaves the grid without a cursor to follow.
  for (const auto& c : cursorLinks_) disconnect(c);
  cursorLinks_.clear();
  auto* dsModel = qobject_cast<DatasetModel*>(source);
  cursorDs_ = dsModel ? dsModel->DataSet() : nullptr;
  if (!cursorDs_) return;
  // The dataset reports its cursor inside a reload too, before the rows are there: follow it once the
  // grid's model is whole again.
  cursorLinks_ << connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { resetting_ = true; });
  // The views connected to the model in the constructor, before this link was made, so they have
  // finished their own reset when the cursor's row is selected.
  cursorLinks_ << connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    resetting_ = false;
    FollowCursor();
  });
  cursorLinks_ << connect(model_, &QAbstractItemModel::rowsInserted, this, &DataGrid::FollowCursor);
  cursorLinks_ << connect(model_, &QAbstractItemModel::rowsRemoved, this, &DataGrid::FollowCursor);
  cursorLinks_ << connect(cursorDs_.data(), &ClientDataSet::CurrentChanged, this, [this] {
    if (!resetting_) FollowCursor();
  });
  cursorLinks_ << connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                          [this](const QModelIndex& cur) {
                            if (followingCursor_ || resetting_ || !cur.isValid() || !cursorDs_) return;
                            ClientDataSet* ds = cursorDs_.data();
                            // The dataset is moved only while it is browsing, so selecting another
                            // row does not leave a record that is being edited.
                            if (!ds->Active() || ds->State() != DataSetState::Browse) return;
                            const QScopedValueRollback following(followingView_, true);
                            // RecNo counts from 1 and grid rows from 0: row 4 is record 5. The
                            // comparison avoids moving the dataset to the record it is already on.
                            if (cur.row() + 1 != ds->RecNo()) ds->SetRecNo(cur.row() + 1);
                          });
  FollowCursor();
}

// Selects the row of the dataset's current record. An inactive dataset, or a record number outside
// the grid's rows, leaves the selection as it is.
void DataGrid::FollowCursor() {
  if (!cursorDs_ || resetting_ || followingView_) return;
  ClientDataSet* ds = cursorDs_.data();
  const int row = ds->Active() ? ds->RecNo() - 1 : -1;
  if (row < 0 || row >= RowCount()) return;
  // SetCurrentRow clears the selection, so a row that is already current and selected is left
  // alone; otherwise a selection of several rows would shrink to one.
  if (CurrentRow() == row && view_->selectionModel()->isRowSelected(row, {})) return;
  followingCursor_ = true;
  SetCurrentRow(row);
  followingCursor_ = false;
}

QAbstractItemModel* DataGrid::DataModel() const { return model_->Source(); }

void DataGrid::ClearColumns() { SetColumns({}); }

void DataGrid::SetColumns(const std::vector<DataGridColumn>& columns) {
  model_->SetColumns(columns);
  // The footer starts empty with the new columns, one cell for each; footers have to be set after
  // the columns.
  footerCells_.assign(columns.size(), DataGridFooterCell{});
  // A new set of columns starts in its own order.
  QHeaderView* h = view_->horizontalHeader();
  // Step v brings logical column v to position v and leaves the positions before it alone. The
  // order 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2.
  for (int v = 0; v < h->count(); ++v) {
    const int l = h->logicalIndex(v);
    if (l != v) h->moveSection(h->visualIndex(v), v);
  }
  ApplyColumns();
}

// SetColumns resets both the display order and the footer, so both are saved before it and put
// back after it. The new column comes last, and the returned index is its logical one. With the
// order 1, 0 before the call, the result is 1, 0, 2.
int DataGrid::AddColumn(const DataGridColumn& column) {
  std::vector<DataGridColumn> cols = model_->Columns();
  cols.push_back(column);
  // Keep the current display order of the columns already there.
  const QList<int> order = DisplayOrder();
  std::vector<DataGridFooterCell> cells = footerCells_;
  SetColumns(cols);
  cells.push_back({});
  footerCells_ = cells;
  QHeaderView* h = view_->horizontalHeader();
  for (int v = 0; v < order.size(); ++v) h->moveSection(h->visualIndex(order[v]), v);
  SyncFrozen();
  return ColumnCount() - 1;
}

void DataGrid::ApplyColumns() {
  // While syncing_ is set, OnSectionResized neither writes the sizes back into the columns nor
  // calls SyncFrozen for each of them; one call at the end does it.
  syncing_ = true;
  const auto& cols = model_->Columns();
  for (int i = 0; i < int(cols.size()); ++i) {
    view_->setColumnWidth(i, cols[i].Width);
    view_->setColumnHidden(i, !cols[i].Visible);
  }
  syncing_ = false;
  SyncFrozen();
  footer_->update();
}

int DataGrid::ColumnCount() const { return int(model_->Columns().size()); }

QString DataGrid::ColumnField(int column) const {
  return column >= 0 && column < ColumnCount() ? model_->Columns()[column].FieldName : QString();
}

QString DataGrid::ColumnTitle(int column) const {
  return column >= 0 && column < ColumnCount() ? model_->Columns()[column].Title : QString();
}

void DataGrid::SetColumnTitle(int column, const QString& title) {
  if (column < 0 || column >= ColumnCount()) return;
  model_->Columns()[column].Title = title;
  model_->TitleChanged(column);
}

bool DataGrid::ColumnVisible(int column) const {
  return column >= 0 && column < ColumnCount() && model_->Columns()[column].Visible;
}

void DataGrid::SetColumnVisible(int column, bool visible) {
  if (column < 0 || column >= ColumnCount()) return;
  model_->Columns()[column].Visible = visible;
  view_->setColumnHidden(column, !visible);
  // SetColumnWidth on a hidden column only stores the width. After storing 90 for a hidden column,
  // it is this line that gives the column its 90 when it is shown.
  if (visible) view_->setColumnWidth(column, model_->Columns()[column].Width);
  SyncFrozen();
  footer_->update();
}

int DataGrid::ColumnWidth(int column) const {
  return column >= 0 && column < ColumnCount() ? model_->Columns()[column].Width : 0;
}

void DataGrid::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= ColumnCount()) return;
  model_->Columns()[column].Width = width;
  if (model_->Columns()[column].Visible) view_->setColumnWidth(column, width);
}

void DataGrid::OnSectionResized(int logical, int, int newSize) {
  if (logical < 0 || logical >= ColumnCount()) return;
  // Hiding a column sets its size to 0; the column keeps the width it had.
  if (!syncing_ && newSize > 0 && !view_->isColumnHidden(logical)) model_->Columns()[logical].Width = newSize;
  if (!syncing_) SyncFrozen();
  footer_->update();
}

// Gives the logical index of the first column with this field, whatever the case, or -1.
int DataGrid::IndexOfField(const QString& field) const {
  for (int i = 0; i < ColumnCount(); ++i)
    if (model_->Columns()[i].FieldName.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Position v in the list holds the logical index of the column displayed there. Hidden columns are
// included, so callers have to filter them.
QList<int> DataGrid::DisplayOrder() const {
  QList<int> out;
  QHeaderView* h = view_->horizontalHeader();
  for (int v = 0; v < h->count(); ++v) out << h->logicalIndex(v);
  return out;
}

// Both arguments are display positions, unlike the column arguments of the other methods, which
// are logical indexes. The header's sectionMoved signal then updates the frozen view and the
// footer.
void DataGrid::MoveColumn(int from, int to) { view_->horizontalHeader()->moveSection(from, to); }

void DataGrid::SetFrozenCount(int n) {
  frozenCount_ = std::max(0, n);
  SyncFrozen();
}

// The frozen view shows the first frozenCount_ columns in display order, at the main view's widths.
void DataGrid::SyncFrozen() {
  // The flag is cleared at the end and not restored, so a caller must not rely on it across this
  // call; ApplyColumns clears its own first.
  syncing_ = true;
  QHeaderView* h = view_->horizontalHeader();
  QHeaderView* fh = frozen_->horizontalHeader();
  QList<int> locked;
  // Hidden columns use up the count too: with a count of 2, the order 3, 0, 1 and column 0 hidden,
  // only column 3 is shown as locked.
  for (int v = 0; v < h->count() && int(locked.size()) < frozenCount_; ++v) locked << h->logicalIndex(v);
  for (int c = 0; c < fh->count(); ++c) {
    const bool show = locked.contains(c) && !view_->isColumnHidden(c);
    frozen_->setColumnHidden(c, !show);
    if (show) frozen_->setColumnWidth(c, view_->columnWidth(c));
  }
  for (int v = 0; v < locked.size(); ++v) fh->moveSection(fh->visualIndex(locked[v]), v);
  syncing_ = false;
  frozen_->setVisible(frozenCount_ > 0 && !locked.isEmpty());
  PlaceFrozen();
}

void DataGrid::PlaceFrozen() {
  // isVisibleTo asks whether the frozen view would show along with view_, so it can be placed
  // before the window itself is on screen.
  if (!frozen_->isVisibleTo(view_) || frozenCount_ <= 0) return;
  int w = 0;
  QHeaderView* fh = frozen_->horizontalHeader();
  for (int c = 0; c < fh->count(); ++c)
    if (!fh->isSectionHidden(c)) w += fh->sectionSize(c);
  const int fw = view_->frameWidth();
  frozen_->horizontalHeader()->setFixedHeight(view_->horizontalHeader()->height());
  // The overlay starts right of the row numbers and inside the frame. With row numbers 30 wide, a
  // frame of 1 and locked columns of 80 and 120, it lies at x 31, y 1 and is 200 wide. The header
  // height set above is the main view's, which keeps the rows of both level.
  frozen_->setGeometry(view_->verticalHeader()->width() + fw, fw, w,
                       view_->viewport()->height() + view_->horizontalHeader()->height());
  frozen_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
  frozen_->raise();
}

void DataGrid::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceFrozen();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::Resize) {
    PlaceFrozen();
    footer_->update();
  }
  // The event is only observed, and the viewport still receives it.
  return QFrame::eventFilter(watched, event);
}

// The model's flag also blocks ticking check boxes, which needs no edit trigger; the triggers
// decide how an editor opens in either view.
void DataGrid::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  model_->SetReadOnly(readOnly);
  const auto triggers = readOnly ? QAbstractItemView::NoEditTriggers
                                 : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed;
  view_->setEditTriggers(triggers);
  frozen_->setEditTriggers(triggers);
}

void DataGrid::SetMultiSelect(bool multi) {
  const auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
  view_->setSelectionMode(mode);
  frozen_->setSelectionMode(mode);
}

int DataGrid::CurrentRow() const {
  const QModelIndex i = view_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void DataGrid::SetCurrentRow(int row) {
  if (row < 0) {
    // No row: nothing highlighted (the dataset's cursor stays where it is).
    view_->selectionModel()->clear();
    return;
  }
  if (row >= RowCount()) return;
  // The current cell goes into the first visible column in display order, because a hidden column
  // can come first there. With no visible column it stays at 0.
  int col = 0;
  for (int l : DisplayOrder())
    if (!view_->isColumnHidden(l)) {
      col = l;
      break;
    }
  view_->selectionModel()->setCurrentIndex(model_->index(row, col),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<int> DataGrid::SelectedRows() const {
  QList<int> rows;
  for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows << i.row();
  // Selected rows come in the order of the selection's ranges, which depends on how the user
  // picked them; callers get them ascending.
  std::sort(rows.begin(), rows.end());
  return rows;
}

int DataGrid::RowCount() const { return model_->rowCount(); }

QString DataGrid::CellText(int row, int column) const {
  const QModelIndex i = model_->index(row, column);
  // The model has no display text for check box columns, so their state is given as "1" or "0".
  if (column >= 0 && column < ColumnCount() && model_->Columns()[column].CheckBox)
    return i.data(Qt::CheckStateRole).toInt() == Qt::Checked ? u"1"_s : u"0"_s;
  return i.data(Qt::DisplayRole).toString();
}

QVariant DataGrid::CellValue(int row, int column) const { return model_->index(row, column).data(Qt::EditRole); }

void DataGrid::SetFooterVisible(bool visible) { footer_->setVisible(visible); }

// Tells whether the footer is switched on, even while the grid itself is not shown, when isVisible
// would be false.
bool DataGrid::FooterVisible() const { return footer_->isVisibleTo(const_cast<DataGrid*>(this)); }

void DataGrid::ClearFooter() {
  footerCells_.assign(ColumnCount(), DataGridFooterCell{});
  footer_->update();
}

void DataGrid::SetFooterSum(int column, int decimals) {
  if (column < 0 || column >= ColumnCount()) return;
  footerCells_.resize(ColumnCount());
  // A negative number of decimals prints the sum as it is, without FormatDecimal.
  footerCells_[column] = DataGridFooterCell{DataGridFooterCell::Sum, decimals, QString(), Qt::AlignRight};
  footer_->update();
}

void DataGrid::SetFooterText(int column, const QString& text, Qt::Alignment alignment) {
  if (column < 0 || column >= ColumnCount()) return;
  footerCells_.resize(ColumnCount());
  footerCells_[column] = DataGridFooterCell{DataGridFooterCell::Text, -1, text, alignment};
  footer_->update();
}

// Adds up the edit values straight from the source, so display formatting plays no part. Cells
// that give no decimal are skipped: 1.5, no value and 2.25 make 3.75. The sum is not cached; the
// footer asks for it at each paint, so the cost grows with the number of rows.
Decimal DataGrid::ColumnSum(int column) const {
  Decimal sum;
  const int sc = model_->SourceColumn(column);
  QAbstractItemModel* s = model_->Source();
  if (sc < 0 || !s) return sum;
  for (int r = 0; r < s->rowCount(); ++r)
    if (auto d = DecimalFromVariant(s->index(r, sc).data(Qt::EditRole))) sum += *d;
  return sum;
}

QString DataGrid::FooterText(int column) const {
  if (column < 0 || column >= int(footerCells_.size())) return {};
  const auto& c = footerCells_[column];
  switch (c.kind) {
    case DataGridFooterCell::Sum: {
      const Decimal s = ColumnSum(column);
      return c.decimals < 0 ? s.ToString() : FormatDecimal(c.decimals, s);
    }
    case DataGridFooterCell::Text: return c.text;
    case DataGridFooterCell::None: break;
  }
  return {};
}

// Copies what the user sees: the visible columns in display order and each row of the grid.
// Position k means the same column in Columns, Titles and each entry of Rows and Texts; Rows holds
// the edit values and Texts the displayed ones. With the order 2, 0, 1 and column 0 hidden,
// Columns is 2, 1.
DataGrid::Table DataGrid::VisibleTable() const {
  Table t;
  for (int l : DisplayOrder()) {
    if (view_->isColumnHidden(l)) continue;
    t.Columns << l;
    t.Titles << ColumnTitle(l);
  }
  for (int r = 0; r < RowCount(); ++r) {
    QList<QVariant> values;
    QStringList texts;
    for (int l : t.Columns) {
      values << CellValue(r, l);
      texts << CellText(r, l);
    }
    t.Rows << values;
    t.Texts << texts;
  }
  return t;
}
