/*
 * Presents a ClientDataSet to Qt views by forwarding reads and writes to it and turning its change
 * signals into the matching begin and end calls of QAbstractTableModel. Rows are counted live from
 * the dataset, while the column count is cached and changes only inside a model reset. Each "about
 * to" signal has to be followed by its counterpart, or views are left in a half-finished change.
 */
#include "core/dataset/datasetmodel.h"

DatasetModel::DatasetModel(ClientDataSet* dataset, bool editable, QObject* parent)
    : QAbstractTableModel(parent), ds_(dataset), editable_(editable) {
  columns_ = ds_ ? ds_->FieldCount() : 0;
  if (!ds_) return;
  connect(ds_, &ClientDataSet::AboutToReset, this, [this] { beginResetModel(); });
  // The new field count is taken before endResetModel, because views query columnCount again as
  // soon as the reset ends.
  connect(ds_, &ClientDataSet::ResetDone, this, [this] {
    columns_ = ds_->FieldCount();
    endResetModel();
  });
  connect(ds_, &ClientDataSet::RowsAboutToBeInserted, this,
          [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
  connect(ds_, &ClientDataSet::RowsInserted, this, [this](int, int) { endInsertRows(); });
  connect(ds_, &ClientDataSet::RowsAboutToBeRemoved, this,
          [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
  connect(ds_, &ClientDataSet::RowsRemoved, this, [this](int, int) { endRemoveRows(); });
  // QPointer is already null when destroyed is emitted, so this handler touches only the cached
  // count and leaves views with an empty table.
  connect(ds_, &QObject::destroyed, this, [this] {
    beginResetModel();
    columns_ = 0;
    endResetModel();
  });
  connect(ds_, &ClientDataSet::RowChanged, this, [this](int row) {
    // With no columns the right-hand index would be column -1, which is invalid.
    if (columns_ > 0) emit dataChanged(index(row, 0), index(row, columns_ - 1));
  });
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !ds_) return 0;
  return ds_->RecordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || !ds_) return 0;
  return columns_;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
  if (!ds_ || !index.isValid() || index.column() >= columns_) return QVariant();
  switch (role) {
    case Qt::DisplayRole: return ds_->DisplayTextAt(index.row(), index.column());
    case Qt::EditRole: return ds_->ValueAt(index.row(), index.column());
    case FieldNameRole: return ds_->Fields(index.column()).FieldName();
    default: return QVariant();
  }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!ds_) return QVariant();
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columns_) return QVariant();
    if (role == Qt::DisplayRole || role == FieldNameRole) return ds_->Fields(section).FieldName();
    return QVariant();
  }
  if (role == Qt::DisplayRole) return section + 1;
  return QVariant();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (editable_ && ds_ && index.column() < columns_ && !ds_->Fields(index.column()).ReadOnly) f |= Qt::ItemIsEditable;
  return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!editable_ || !ds_ || role != Qt::EditRole || !index.isValid() || index.column() >= columns_) return false;
  // Repeats the test made in flags, since code can call setData without asking for the flags
  // first.
  if (ds_->Fields(index.column()).ReadOnly) return false;
  try {
    // No dataChanged is emitted here; views hear of the edit through the RowChanged connection.
    ds_->SetValueAt(index.row(), index.column(), value);
  } catch (const DataSetError&) {
    return false;
  }
  return true;
}
