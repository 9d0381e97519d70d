#pragma once
// An in-memory client dataset over a data packet: cursor, typed field access, locate, filter,
// named sort indexes, editing, display formats, XML load and save.
//
// Rows live in natural (load) order; the cursor walks the current view, which is that order
// restricted by the filter and sorted by the active index. RecNo is 1-based in the view.

#include "core/dataset/datapacket.h"

#include "core/foundation/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class ClientDataSet;

class DataSetError : public std::runtime_error {
 public:
  explicit DataSetError(const QString& what) : std::runtime_error(what.toStdString()) {}
  QString Text() const { return QString::fromStdString(what()); }
};

enum class DataSetState : uint8_t { Inactive, Browse, Edit, Insert };

enum class LocateOption : uint8_t { CaseInsensitive = 1, PartialKey = 2 };
using LocateOptions = uint8_t;  // LocateOption values or-ed together
constexpr LocateOptions operator|(LocateOption a, LocateOption b) {
  return static_cast<LocateOptions>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

// Accessor of one field of a ClientDataSet; reads and writes the current record (the edit buffer
// while editing or inserting). Owned by the dataset; valid while the dataset is open.
class Field {
 public:
  Field(ClientDataSet* owner, int index) : ds_(owner), index_(index) {}

  int Index() const { return index_; }
  const FieldDef& Def() const;
  QString FieldName() const { return Def().name; }
  FieldType DataType() const { return Def().type; }
  int Size() const { return Def().size; }
  int Scale() const { return Def().scale; }
  bool Required() const { return Def().required; }

  // Delphi-style display format: "0.00", "#,##0.00", "0." (no decimals) for numbers;
  // "yyyy-mm-dd", "yyyy-mm-dd hh:nn:ss" for dates. Empty: the plain text.
  QString DisplayFormat;
  QString DisplayLabel;  // empty: the field name
  bool ReadOnly = false;

  QString Label() const { return DisplayLabel.isEmpty() ? FieldName() : DisplayLabel; }

  bool IsNull() const;
  QVariant Value() const;
  // NULL gives "", 0, false, an invalid date.
  QString AsString() const;
  int64_t AsInteger() const;  // Decimal/Float rounded half away from zero; throws on non-numeric text
  Decimal AsDecimal() const;  // throws on non-numeric text
  double AsFloat() const;
  QDateTime AsDateTime() const;  // a Date gives midnight
  QDate AsDate() const;
  bool AsBoolean() const;
  QByteArray AsBytes() const;  // Blob bytes; text as UTF-8
  // The value formatted with DisplayFormat (or the plain text when it is empty); NULL gives "".
  QString DisplayText() const;

  // Setters require Edit or Insert state; the value is converted to the field's type
  // (throws DataSetError when it does not convert in full).
  void SetValue(const QVariant& value);
  void SetAsString(const QString& value) { SetValue(value); }
  void SetAsInteger(int64_t value) { SetValue(QVariant::fromValue<qint64>(value)); }
  void SetAsDecimal(Decimal value) { SetValue(QVariant::fromValue(value)); }
  void SetAsFloat(double value) { SetValue(value); }
  void SetAsDateTime(const QDateTime& value) { SetValue(value); }
  void SetAsDate(const QDate& value) { SetValue(value); }
  void SetAsBoolean(bool value) { SetValue(value); }
  void SetAsBytes(const QByteArray& value) { SetValue(value); }
  void Clear() { SetValue(QVariant()); }

 private:
  ClientDataSet* ds_;
  int index_;
};

// A read-only view of one stored row, handed to filter predicates.
class RowRef {
 public:
  RowRef(const DataPacket* packet, int row) : packet_(packet), row_(row) {}
  QVariant Value(int field) const { return packet_->rows[row_][field]; }
  // Field by name (without regard to case); throws DataSetError when absent.
  QVariant Value(const QString& field) const;
  bool IsNull(const QString& field) const { return !Value(field).isValid(); }

 private:
  const DataPacket* packet_;
  int row_;
};

using FilterPredicate = std::function<bool(const RowRef&)>;
// Runs when Open finds no data loaded; gets the command text, returns the packet to load.
using DataProvider = std::function<DataPacket(const QString& commandText)>;

class ClientDataSet : public QObject {
  Q_OBJECT

 public:
  explicit ClientDataSet(QObject* parent = nullptr);
  ~ClientDataSet() override;

  // ---- opening and closing ----
  // Opens from the loaded packet, or from the provider when none is loaded.
  // Throws DataSetError when there is neither; a provider's exception passes through.
  void Open();
  // Drops the data (and the fields); a provider fetches again on the next Open.
  void Close();
  bool Active() const { return state_ != DataSetState::Inactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  DataSetState State() const { return state_; }

  QString CommandText;
  void SetProvider(DataProvider provider) { provider_ = std::move(provider); }
  bool HasProvider() const { return static_cast<bool>(provider_); }

  // The whole content in natural order (posted rows only); empty packet when closed.
  DataPacket Data() const;
  // Loads a packet and opens on its first record (the index names stay; filters apply).
  void SetData(const DataPacket& packet);
  // The same, taking the packet over (a packet handed from the data module, no copy, no XML).
  void SetData(DataPacket&& packet);
  QString XmlData() const { return Data().ToXml(); }
  // Throws DataPacketError on bad XML; the dataset is unchanged then.
  void SetXmlData(const QString& xml);

  // Field definitions for CreateDataSet.
  QList<FieldDef> FieldDefs;
  // An empty dataset with FieldDefs as its fields, open.
  void CreateDataSet();
  // Removes every row; stays open.
  void EmptyDataSet();

  // ---- fields ----
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // Throws DataSetError "Field 'X' not found" when absent; names compared without regard to case.
  Field& FieldByName(const QString& name);
  const Field& FieldByName(const QString& name) const;
  Field* FindField(const QString& name);
  const Field* FindField(const QString& name) const;
  Field& Fields(int index);
  const Field& Fields(int index) const;
  QStringList FieldNames() const;

  // ---- cursor ----
  void First();
  void Last();
  void Next();  // at the last record sets Eof
  void Prior();  // at the first record sets Bof
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return RecordCount() == 0; }
  int RecordCount() const;  // records in the view
  int RecNo() const;  // 1-based; 0 when empty
  void SetRecNo(int recNo);  // 1-based; clamped to the view

  // Moves to the first record (in view order) whose fields ("A;B") match the values (one value per
  // field; a QVariantList for several). PartialKey: text fields match on a prefix. True when found;
  // the cursor stays put otherwise.
  bool Locate(const QString& fields, const QVariant& values, LocateOptions options = 0);
  // The value of resultField in the record that Locate would find, without moving; NULL if none.
  QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultField) const;

  // ---- filter ----
  // A simple expression: comparisons  field op literal  (=, <>, <, <=, >, >=, like with % and _,
  // is null, is not null) joined by and / or / not and parentheses; text literals in single quotes
  // ('' for a quote), numbers, true/false. Throws DataSetError on a bad expression (when applied).
  QString Filter() const { return filterText_; }
  void SetFilter(const QString& expression);
  // A predicate applied together with the expression.
  void SetFilterPredicate(FilterPredicate predicate);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool on);
  bool FilterCaseInsensitive = false;  // for = and like on text

  // ---- sort indexes ----
  // fields and descFields as "A;B"; descFields must be among fields. Case-insensitive text order
  // when caseInsensitive. The index is kept until deleted (also across Close/Open).
  void AddIndex(const QString& name, const QString& fields, const QString& descFields = QString(),
                bool caseInsensitive = false);
  // Throws DataSetError when there is no such index.
  void DeleteIndex(const QString& name);
  QStringList IndexNames() const;
  QString IndexName() const { return indexName_; }
  // "" returns to natural order; throws DataSetError for an unknown name.
  void SetIndexName(const QString& name);
  // Ascending sort on "A;B" without a named index; "" clears it. Clears IndexName.
  QString IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const QString& fields);

  // ---- editing ----
  void Append();  // new record at the end (Insert state); fields NULL
  void Insert();  // new record before the current one (at the end for an active index)
  void Edit();  // Edit state on the current record; on an empty dataset the same as Append
  // Writes the edit buffer; throws DataSetError "Field 'X' must have a value" for a NULL required field.
  void Post();
  void Cancel();  // drops the edit buffer
  void Delete();  // removes the current record; the cursor stays at the same RecNo (or the last)
  bool Modified() const { return modified_; }
  // Stores a value into an edit buffer, or (in Browse state) posts it to the row at viewRow directly.
  // Used by the model; throws like Field::SetValue.
  void SetValueAt(int viewRow, int field, const QVariant& value);

  // ---- access by position, without moving the cursor (the model reads through these) ----
  // viewRow is 0-based in the view. The current row shows its edit buffer while editing.
  QVariant ValueAt(int viewRow, int field) const;
  QString DisplayTextAt(int viewRow, int field) const;
  // Index in natural order of the row at viewRow.
  int StoredRow(int viewRow) const;

  // Text of a value as Field::DisplayText gives it for a field of this type and format.
  static QString FormatValue(const FieldDef& def, const QVariant& value, const QString& displayFormat);

 signals:
  // For models: a change that reorders or reloads everything.
  void AboutToReset();
  void ResetDone();
  void RowsAboutToBeInserted(int first, int last);
  void RowsInserted(int first, int last);
  void RowsAboutToBeRemoved(int first, int last);
  void RowsRemoved(int first, int last);
  void RowChanged(int viewRow);
  // The cursor moved to another record (0-based view row, -1 when empty or closed).
  void CurrentChanged(int viewRow);
  void StateChanged(DataSetState state);

 private:
  friend class Field;
  struct IndexDef {
    QString name;
    QStringList fields;
    QStringList descFields;
    bool caseInsensitive = false;
  };

  void RequireActive() const;
  void LoadPacket(DataPacket packet);
  void BuildFields();
  bool RowPasses(int storedRow) const;
  bool IdentityView() const;
  QVariant CurrentValue(int field) const;
  void SetCurrentValue(int field, const QVariant& value);
  void MoveTo(int viewPos);
  void SetState(DataSetState state);
  const IndexDef* ActiveIndex() const;
  // Leaves Edit/Insert state first: posts a modified buffer, drops an unmodified one.
  void CheckBrowseMode();
  int ViewSize() const;
  // Rebuilds the view from filter and index; keeps the cursor on keepStoredRow when it is visible,
  // else at fallbackPos (clamped).
  void RebuildViewKeeping(int keepStoredRow, int fallbackPos);
  int FindInView(int storedRow) const;

  DataSetState state_ = DataSetState::Inactive;
  DataProvider provider_;
  DataPacket packet_;
  bool loaded_ = false;  // packet_ holds data to open from
  std::vector<std::unique_ptr<Field>> fields_;
  std::vector<int> view_;  // stored rows in view order (unused while the view is the identity)
  bool identity_ = true;
  int pos_ = -1;  // 0-based position in the view
  bool eof_ = true;
  bool bof_ = true;

  // edit buffer
  DataRow buffer_;
  int insertBefore_ = -1;  // stored row the new record goes before (-1: at the end)
  bool modified_ = false;

  QString filterText_;
  FilterPredicate predicate_;
  bool filtered_ = false;
  struct CompiledFilter;
  std::shared_ptr<CompiledFilter> compiled_;

  std::vector<IndexDef> indexes_;
  QString indexName_;
  QString indexFieldNames_;
  IndexDef fieldNamesIndex_;
};
