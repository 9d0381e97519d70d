#pragma once
// A table model over a ClientDataSet; reads the dataset in place (no copy of the rows).
//
// Contract the grids rely on:
// - one column per field, in field order; one row per record of the dataset's current view
//   (its active index and filter), row r being RecNo r + 1;
// - headerData(section, Horizontal, Qt::DisplayRole) and headerData(section, Horizontal,
//   FieldNameRole) give the field name; Vertical DisplayRole gives the 1-based row number;
// - data(Qt::DisplayRole) is the value's text with the field's DisplayFormat (Field::DisplayText);
// - data(Qt::EditRole) is the raw QVariant value (Decimal as its metatype; invalid for NULL);
// - data(FieldNameRole) is the column's field name;
// - when editable, setData(Qt::EditRole) writes through Edit/Post (or into the open edit buffer)
//   and returns false when the value does not convert; read-only fields are never editable;
// - the model follows the dataset's changes (open, close, sort, filter, append, delete, post).

#include "core/dataset/clientdataset.h"

#include <QAbstractTableModel>
#include <QPointer>

class DatasetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int FieldNameRole = Qt::UserRole + 1;

  explicit DatasetModel(ClientDataSet* dataset, bool editable = false, QObject* parent = nullptr);

  ClientDataSet* DataSet() const { return ds_; }
  bool Editable() const { return editable_; }
  void SetEditable(bool editable) { editable_ = editable; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  QPointer<ClientDataSet> ds_;
  bool editable_;
  int columns_ = 0;
};
