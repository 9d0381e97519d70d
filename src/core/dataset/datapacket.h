#pragma once
// A data packet: field definitions and rows of values, as a plain value type.
//
// Values read as QVariant:
//   invalid QVariant      NULL (distinct from an empty QString)
//   qint64                Integer   (SMALLINT, INTEGER, BIGINT)
//   Decimal               Decimal   (NUMERIC, DECIMAL; QVariant::fromValue<Decimal>)
//   double                Float     (FLOAT, DOUBLE PRECISION)
//   QString               String    (CHAR, VARCHAR) and Memo (text BLOB)
//   QDate                 Date
//   QTime                 Time
//   QDateTime             DateTime  (TIMESTAMP, milliseconds kept)
//   QByteArray            Blob      (binary BLOB)
//   bool                  Boolean
// Rows hold exactly one value per field, in field order. They are stored as compact cells (see
// PacketRows) and read back as these QVariants.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

enum class FieldType : uint8_t { Integer, Decimal, Float, String, Memo, Date, Time, DateTime, Blob, Boolean };

// "integer", "decimal", ... as used in the XML form.
QString FieldTypeName(FieldType type);
// nullopt-free form: throws DataPacketError for an unknown name.
FieldType FieldTypeFromName(const QString& name);

class DataPacketError : public std::runtime_error {
 public:
  explicit DataPacketError(const QString& what) : std::runtime_error(what.toStdString()) {}
  QString Text() const { return QString::fromStdString(what()); }
};

struct FieldDef {
  QString name;
  FieldType type = FieldType::String;
  int size = 0;  // characters for String, 0 otherwise
  int scale = 0;  // decimals for Decimal (at most 4 are kept)
  bool required = false;

  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// The form rows are built and copied in.
using DataRow = QVariantList;

// One stored value: a tag and an 8-byte payload (integer, Decimal raw, double, bool, Julian day,
// msecs of the day, local date and time as day * 86400000 + msecs) or the index of a string,
// byte array or other value held beside the cells.
struct PacketCell {
  enum Tag : uint8_t { Null, Int, Dec, Dbl, Bool, Date, Time, DateTime, Str, Bytes, Other };
  Tag tag = Null;
  bool shared = false;  // a Str cell whose string other cells index too
  union {
    qint64 i = 0;
    double d;
  };
};
static_assert(sizeof(PacketCell) == 16);
Q_DECLARE_TYPEINFO(PacketCell, Q_PRIMITIVE_TYPE);

class PacketRows;

// A read-only view of one row: values come out as QVariant built on demand.
class PacketRow {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = QVariant;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = const QVariant;
    const_iterator() = default;
    const_iterator(const PacketRow* row, qsizetype col) : row_(row), col_(col) {}
    const QVariant operator*() const { return (*row_)[col_]; }
    const_iterator& operator++() {
      ++col_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++col_;
      return old;
    }
    bool operator==(const const_iterator& o) const { return col_ == o.col_; }

   private:
    const PacketRow* row_ = nullptr;
    qsizetype col_ = 0;
  };

  PacketRow(const PacketRows* rows, qsizetype row) : rows_(rows), row_(row) {}
  PacketRow(const PacketRow&) = default;
  PacketRow& operator=(const PacketRow&) = delete;  // rows[i] = ... is not a write

  qsizetype size() const;
  qsizetype count() const { return size(); }
  bool isEmpty() const { return size() == 0; }
  const QVariant operator[](qsizetype col) const;
  const QVariant at(qsizetype col) const { return (*this)[col]; }
  // NULL (an invalid QVariant) outside the row.
  const QVariant value(qsizetype col) const { return col >= 0 && col < size() ? (*this)[col] : QVariant(); }
  const PacketCell& Cell(qsizetype col) const;
  // The text of a String/Memo cell without building a QVariant; nullptr for any other cell.
  const QString* Text(qsizetype col) const;
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }
  DataRow ToList() const;
  operator DataRow() const { return ToList(); }

 private:
  const PacketRows* rows_;
  qsizetype row_;
};

// Rows of a packet: one flat array of cells, strings and byte arrays beside it. Reads return values
// by value; writes go through the calls below.
class PacketRows {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = PacketRow;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = PacketRow;
    const_iterator() = default;
    const_iterator(const PacketRows* rows, qsizetype row) : rows_(rows), row_(row) {}
    PacketRow operator*() const { return PacketRow(rows_, row_); }
    const_iterator& operator++() {
      ++row_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++row_;
      return old;
    }
    const_iterator& operator--() {
      --row_;
      return *this;
    }
    const_iterator& operator+=(qsizetype n) {
      row_ += n;
      return *this;
    }
    const_iterator operator+(qsizetype n) const { return const_iterator(rows_, row_ + n); }
    const_iterator operator-(qsizetype n) const { return const_iterator(rows_, row_ - n); }
    qsizetype operator-(const const_iterator& o) const { return row_ - o.row_; }
    bool operator==(const const_iterator& o) const { return row_ == o.row_; }

   private:
    const PacketRows* rows_ = nullptr;
    qsizetype row_ = 0;
  };
  using value_type = PacketRow;

  PacketRows() = default;
  PacketRows(std::initializer_list<DataRow> rows) {
    for (const DataRow& r : rows) append(r);
  }
  PacketRows(const QList<DataRow>& rows) {  // NOLINT(google-explicit-constructor): rows are built as lists
    for (const DataRow& r : rows) append(r);
  }

  qsizetype size() const { return spans_.size(); }
  bool isEmpty() const { return spans_.isEmpty(); }

  PacketRow operator[](qsizetype row) const& { return PacketRow(this, row); }
  // A row of a temporary packet is copied out, so it outlives the packet.
  DataRow operator[](qsizetype row) const&& { return PacketRow(this, row).ToList(); }
  PacketRow at(qsizetype row) const& { return PacketRow(this, row); }
  PacketRow first() const& { return PacketRow(this, 0); }
  PacketRow last() const& { return PacketRow(this, size() - 1); }
  DataRow at(qsizetype row) const&& { return PacketRow(this, row).ToList(); }
  DataRow first() const&& { return PacketRow(this, 0).ToList(); }
  DataRow last() const&& { return PacketRow(this, size() - 1).ToList(); }
  // An empty row outside the rows.
  DataRow value(qsizetype row) const { return row >= 0 && row < size() ? PacketRow(this, row).ToList() : DataRow(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }

  void append(const DataRow& row) { insert(size(), row); }
  void push_back(const DataRow& row) { append(row); }
  PacketRows& operator<<(const DataRow& row) {
    append(row);
    return *this;
  }
  void insert(qsizetype at, const DataRow& row);
  void removeAt(qsizetype row);
  void removeLast() { removeAt(size() - 1); }
  void clear();
  void Set(qsizetype row, qsizetype col, const QVariant& value);
  void SetRow(qsizetype row, const DataRow& values);
  // Appends a column of NULL to every row.
  void AddColumn();
  // Puts the rows in the given order: row i becomes the row that was at order[i] (a permutation).
  void Reorder(const std::vector<int>& order);

  // Building a row in place, for readers of result sets: BeginRow (with the expected width), one
  // Push per value, EndRow. Nothing else may touch the rows in between.
  void BeginRow(qsizetype width = 0) {
    open_ = used_ = cells_.size();
    if (width > 0) Grow(width);
  }
  void PushNull() { PushCell(PacketCell::Null, 0); }
  void PushInt(qint64 v) { PushCell(PacketCell::Int, v); }
  void PushDecimal(qint64 raw) { PushCell(PacketCell::Dec, raw); }
  void PushDouble(double v) {
    PacketCell& c = NextCell();
    c.tag = PacketCell::Dbl;
    c.d = v;
  }
  void PushBool(bool v) { PushCell(PacketCell::Bool, v ? 1 : 0); }
  void PushDate(const QDate& d) { PushCell(PacketCell::Date, d.toJulianDay()); }
  void PushTime(const QTime& t) { PushCell(PacketCell::Time, t.isValid() ? t.msecsSinceStartOfDay() : -1); }
  // The local date and time QDateTime(d, t) gives.
  void PushDateTime(const QDate& d, const QTime& t);
  void PushString(QString s) {
    PushCell(PacketCell::Str, strings_.size());
    strings_.emplaceBack(std::move(s));
  }
  // A text more cells may share: returns its slot for PushSharedString.
  qsizetype PushShareableString(QString s) {
    const qsizetype slot = strings_.size();
    PushSharedString(slot);
    strings_.emplaceBack(std::move(s));
    return slot;
  }
  void PushSharedString(qsizetype slot) {
    PacketCell& c = NextCell();
    c.tag = PacketCell::Str;
    c.shared = true;
    c.i = slot;
  }
  void PushBytes(QByteArray b) {
    PushCell(PacketCell::Bytes, bytes_.size());
    bytes_.emplaceBack(std::move(b));
  }
  void Push(const QVariant& v) { NextCell() = Pack(v); }
  void EndRow() {
    if (used_ < cells_.size()) cells_.resize(used_);
    spans_.append(Span{open_, static_cast<int>(used_ - open_)});
  }

 private:
  friend class PacketRow;
  struct Span {
    qsizetype start;
    int width;
  };

  void PushCell(PacketCell::Tag tag, qint64 v) {
    PacketCell& c = NextCell();
    c.tag = tag;
    c.i = v;
  }
  PacketCell& NextCell() {
    if (Q_UNLIKELY(used_ == cells_.size())) Grow(1);
    PacketCell& c = fill_[used_++];
    c.shared = false;
    return c;
  }
  // Makes room for n more cells of the open row.
  void Grow(qsizetype n) {
    cells_.resize(used_ + n);
    fill_ = cells_.data();
  }
  PacketCell Pack(const QVariant& v);
  QVariant Unpack(const PacketCell& c) const;
  // Frees what the cell holds beside the cells.
  void Release(const PacketCell& c);
  void Store(qsizetype at, const QVariant& v);
  void NoteGarbage(qsizetype cells);
  void Compact();

  QList<Span> spans_;  // per row: where its cells start, how many
  QList<PacketCell> cells_;
  QList<QString> strings_;
  QList<QByteArray> bytes_;
  QList<QVariant> others_;
  qsizetype open_ = 0;  // the row being built: its first cell, the next free one
  qsizetype used_ = 0;
  PacketCell* fill_ = nullptr;
  qsizetype garbage_ = 0;  // cells and side values no row refers to any more
};

inline qsizetype PacketRow::size() const { return rows_->spans_[row_].width; }
inline const PacketCell& PacketRow::Cell(qsizetype col) const { return rows_->cells_[rows_->spans_[row_].start + col]; }
inline const QVariant PacketRow::operator[](qsizetype col) const { return rows_->Unpack(Cell(col)); }
inline const QString* PacketRow::Text(qsizetype col) const {
  const PacketCell& c = Cell(col);
  return c.tag == PacketCell::Str ? &rows_->strings_[c.i] : nullptr;
}

class DataPacket {
 public:
  QList<FieldDef> fields;
  PacketRows rows;

  int FieldCount() const { return static_cast<int>(fields.size()); }
  int RowCount() const { return static_cast<int>(rows.size()); }
  // Index of the field, names compared without regard to case; -1 when absent.
  int FieldIndex(const QString& name) const;
  // Appends a field definition (rows get NULL in the new column).
  FieldDef& AddField(const QString& name, FieldType type, int size = 0, int scale = 0, bool required = false);

  // The value converted to the field's type (QString "12.5" for a Decimal field gives Decimal 12.5).
  // Throws DataPacketError when it cannot be converted in full. NULL stays NULL.
  static QVariant Coerce(const FieldDef& field, const QVariant& value);

  // The XML text form of this project (round-trips every type exactly).
  QString ToXml() const;
  // Throws DataPacketError on text that is not such a packet.
  static DataPacket FromXml(const QString& xml);

  friend bool operator==(const DataPacket&, const DataPacket&);
};

// Value equality as the packet means it: same type and same value; NULL equals only NULL;
// an empty QString is not NULL.
bool SameValue(const QVariant& a, const QVariant& b);
// The same for two cells of rows (without building QVariants where the cells are alike).
bool SameValue(const PacketRow& a, qsizetype ac, const PacketRow& b, qsizetype bc);
