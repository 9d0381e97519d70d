#pragma once
// Data grid over any table model whose horizontal header carries the field name of each column under
// FieldNameRole, whose DisplayRole is the formatted text and whose EditRole the raw value (Decimal,
// qint64, QString, QDate/QDateTime, bool). The grid's own columns pick model columns by field name
// without regard to case; a column whose field the model lacks stays empty.

#include "core/foundation/decimal.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <vector>

class ClientDataSet;
class QTableView;

namespace grid {
constexpr int FieldNameRole = Qt::UserRole + 1;
}

struct DataGridColumn {
  QString FieldName;
  QString Title;
  int Width = 80;
  bool Visible = true;
  Qt::Alignment Alignment = Qt::AlignHCenter;
  bool CheckBox = false;  // Boolean column: a check box holding 1 / 0
};

// The grid's columns over the source model; used by DataGrid, public for tests and exports.
class DataGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataGridModel(QObject* parent = nullptr);

  void SetSource(QAbstractItemModel* source);
  QAbstractItemModel* Source() const { return source_; }
  void SetColumns(std::vector<DataGridColumn> columns);
  std::vector<DataGridColumn>& Columns() { return columns_; }
  const std::vector<DataGridColumn>& Columns() const { return columns_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The source column of a grid column; -1 when the source has no such field.
  int SourceColumn(int column) const;
  void TitleChanged(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void ContentChanged();

 private:
  void Remap();
  void Connect();

  QPointer<QAbstractItemModel> source_;
  std::vector<DataGridColumn> columns_;
  std::vector<int> map_;
  bool readOnly_ = true;
};

class DataGridFooter;
class QItemSelectionModel;

// Values of one footer cell: a sum over every row, or a fixed text.
struct DataGridFooterCell {
  enum Kind { None, Sum, Text } kind = None;
  int decimals = -1;  // Sum: decimals shown; -1 the shortest form
  QString text;
  Qt::Alignment alignment = Qt::AlignHCenter;
};

// A table view with locked columns, a footer row, title clicks reporting the field, whole-row
// selection and the export of what it shows.
class DataGrid : public QFrame {
  Q_OBJECT
 public:
  explicit DataGrid(QWidget* parent = nullptr);
  ~DataGrid() override;

  // The data (not owned); null detaches the grid. Over a dataset's model the highlighted row and the
  // dataset's cursor are one: moving either moves the other, and after a reload, an append or a
  // delete the grid highlights the record the cursor is on.
  void SetDataModel(QAbstractItemModel* source);
  QAbstractItemModel* DataModel() const;
  QTableView* View() const { return view_; }
  QTableView* FrozenView() const { return frozen_; }
  DataGridModel* GridModel() const { return model_; }

  void ClearColumns();
  void SetColumns(const std::vector<DataGridColumn>& columns);
  int AddColumn(const DataGridColumn& column);
  int ColumnCount() const;
  QString ColumnField(int column) const;
  QString ColumnTitle(int column) const;
  void SetColumnTitle(int column, const QString& title);
  bool ColumnVisible(int column) const;
  void SetColumnVisible(int column, bool visible);
  // Current width; a hidden column keeps the width it last had.
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  // First column (logical index) showing that field, without regard to case; -1 when none.
  int IndexOfField(const QString& field) const;
  // Logical column indexes in the order the grid shows them (the user may move columns).
  QList<int> DisplayOrder() const;
  void MoveColumn(int from, int to);  // visual positions

  // Locked columns: the first n columns in display order stay put while scrolling sideways.
  void SetFrozenCount(int n);
  int FrozenCount() const { return frozenCount_; }

  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const { return readOnly_; }
  void SetMultiSelect(bool multi);

  // Rows of the source model; -1 for none (SetCurrentRow(-1) highlights nothing).
  int CurrentRow() const;
  void SetCurrentRow(int row);
  QList<int> SelectedRows() const;
  int RowCount() const;
  QString CellText(int row, int column) const;
  QVariant CellValue(int row, int column) const;

  void SetFooterVisible(bool visible);
  bool FooterVisible() const;
  void ClearFooter();
  void SetFooterSum(int column, int decimals = -1);
  void SetFooterText(int column, const QString& text, Qt::Alignment alignment = Qt::AlignHCenter);
  QString FooterText(int column) const;
  // Sum of a column's values over every row (Decimal, integers, numeric text).
  Decimal ColumnSum(int column) const;

  // Titles of the visible columns in display order and the display texts of every row under them.
  struct Table {
    QStringList Titles;
    QList<int> Columns;  // logical indexes
    QList<QList<QVariant>> Rows;  // raw values (Decimal, integers, text, dates)
    QList<QStringList> Texts;  // display texts
  };
  Table VisibleTable() const;

 signals:
  void TitleClicked(const QString& fieldName, int column);
  void CellDoubleClicked(int row, int column);
  void CurrentRowChanged(int row);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyColumns();
  void SyncFrozen();
  void PlaceFrozen();
  void OnSectionResized(int logical, int oldSize, int newSize);
  void BindCursor(QAbstractItemModel* source);
  void FollowCursor();

  DataGridModel* model_;
  QTableView* view_;
  QTableView* frozen_;
  DataGridFooter* footer_;
  std::vector<DataGridFooterCell> footerCells_;
  int frozenCount_ = 0;
  bool readOnly_ = true;
  bool syncing_ = false;
  QPointer<ClientDataSet> cursorDs_;
  QList<QMetaObject::Connection> cursorLinks_;
  bool resetting_ = false;
  bool followingCursor_ = false;
  bool followingView_ = false;
  friend class DataGridFooter;
};
