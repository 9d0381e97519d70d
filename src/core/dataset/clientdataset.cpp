/*
 * Holds a table in memory and shows it through a view of stored row numbers that a filter may thin
 * and an index may order, with one current position in that view. Rows arrive by Open from the
 * provider or by LoadPacket, and RebuildViewKeeping then derives the view and the cursor. Edits go
 * to buffer_ first and reach packet_ only in Post; cursor moves and changes of filter or index
 * call CheckBrowseMode beforehand, which posts or drops that buffer. Field objects are thin
 * readers and writers of the current row. Signals bracket row changes and resets, so their order
 * relative to the data matters.
 */
#include "core/dataset/clientdataset.h"

#include "core/dataset/filterexpr.h"
#include "core/dataset/valuetext.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

// Keeps the case flag the expression was compiled with, so that RebuildViewKeeping can tell when
// FilterCaseInsensitive has changed since and compile again.
struct ClientDataSet::CompiledFilter {
  filterexpr::Expression expr;
  bool caseInsensitive;
};

namespace {

// An invalid QVariant stands for null throughout, which is why isValid() serves as the null test.
const QVariant kNull;

// Splits a semicolon list, trimming names and dropping blank ones: "A; B;;" gives A and B. Order
// is kept, since for an index it is the order of the sort keys.
QStringList SplitFields(const QString& fields) {
  QStringList out;
  for (const QString& part : fields.split(u';', Qt::SkipEmptyParts)) {
    const QString t = part.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out;
}

// Being noreturn, it lets callers go straight on after a failed check without a return of their
// own.
[[noreturn]] void Fail(const QString& text) { throw DataSetError(text); }

// Runs `done` (emits ResetDone) when it leaves scope, also on an exception, so that every
// AboutToReset has its ResetDone.
class ResetGuard {
 public:
  // Create it right after emitting AboutToReset. ResetDone then follows everything else in that
  // scope, including the CurrentChanged that RebuildViewKeeping emits. A slot on ResetDone must
  // not throw, because an exception leaving the destructor ends the program.
  explicit ResetGuard(std::function<void()> done) : done_(std::move(done)) {}
  ~ResetGuard() { done_(); }
  ResetGuard(const ResetGuard&) = delete;
  ResetGuard& operator=(const ResetGuard&) = delete;

 private:
  std::function<void()> done_;
};

// Sort key of one value: numbers, dates and booleans as int64, floats as double, text folded.
struct SortKey {
  // Stays true for a null value, and CompareKeys looks at it before any other member, so the rest
  // need no meaning then.
  bool null = true;
  int64_t n = 0;
  double f = 0;
  QString s;
  QByteArray b;
};

// Fills only the member that CompareKeys reads for this type. Folding case here, once per value,
// spares doing it in each comparison of the sort.
SortKey MakeKey(FieldType type, const QVariant& v, bool ci) {
  SortKey k;
  if (!v.isValid()) return k;
  k.null = false;
  switch (type) {
    case FieldType::Integer: k.n = v.toLongLong(); break;
    case FieldType::Decimal: k.n = v.value<Decimal>().raw(); break;
    case FieldType::Float: k.f = v.toDouble(); break;
    case FieldType::String:
    case FieldType::Memo: k.s = ci ? v.toString().toCaseFolded() : v.toString(); break;
    case FieldType::Date: k.n = v.toDate().toJulianDay(); break;
    case FieldType::Time: k.n = v.toTime().msecsSinceStartOfDay(); break;
    case FieldType::DateTime: {
      const QDateTime dt = v.toDateTime();
      // Day and time merge into one count of milliseconds, so 00:00:01 on a day is that day's
      // number times 86400000, plus 1000.
      k.n = dt.date().toJulianDay() * 86400000LL + dt.time().msecsSinceStartOfDay();
      break;
    }
    case FieldType::Blob: k.b = v.toByteArray(); break;
    case FieldType::Boolean: k.n = v.toBool() ? 1 : 0; break;
  }
  return k;
}

// The same read from the cell where its kind is the field's own, without building a QVariant.
SortKey MakeKey(FieldType type, const PacketRow& row, int col, bool ci) {
  // A cell whose kind differs from the field's type breaks out of the switch and takes the
  // QVariant route below. Keys of one column can therefore come from both routes, and both must
  // use the same scale for a type.
  const PacketCell& c = row.Cell(col);
  SortKey k;
  switch (c.tag) {
    case PacketCell::Null: return k;
    case PacketCell::Int:
      if (type != FieldType::Integer) break;
      k.null = false;
      k.n = c.i;
      return k;
    case PacketCell::Dec:
      if (type != FieldType::Decimal) break;
      k.null = false;
      k.n = c.i;
      return k;
    case PacketCell::Date:
    case PacketCell::DateTime:
      if (type != (c.tag == PacketCell::Date ? FieldType::Date : FieldType::DateTime)) break;
      k.null = false;
      k.n = c.i;
      return k;
    case PacketCell::Str:
      if (type != FieldType::String && type != FieldType::Memo) break;
      k.null = false;
      k.s = ci ? row.Text(col)->toCaseFolded() : *row.Text(col);
      return k;
    default: break;
  }
  return MakeKey(type, row[col], ci);
}

int CompareKeys(FieldType type, const SortKey& a, const SortKey& b) {
  // Null ranks below every value and equals another null, so nulls come first in ascending order
  // and last in descending order.
  if (a.null || b.null) return a.null == b.null ? 0 : (a.null ? -1 : 1);
  switch (type) {
    case FieldType::Float: return a.f < b.f ? -1 : (b.f < a.f ? 1 : 0);
    case FieldType::String:
    case FieldType::Memo: {
      const int r = QStringView(a.s).compare(QStringView(b.s));
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case FieldType::Blob: {
      const int r = a.b.compare(b.b);
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    default: return a.n < b.n ? -1 : (b.n < a.n ? 1 : 0);
  }
}

}  // namespace

// ---------------------------------------------------------------- Field

const FieldDef& Field::Def() const { return ds_->packet_.fields[index_]; }

bool Field::IsNull() const { return !ds_->CurrentValue(index_).isValid(); }

QVariant Field::Value() const { return ds_->CurrentValue(index_); }

QString Field::AsString() const { return valuetext::PlainText(Value()); }

// Null gives 0. Decimals and doubles are rounded before the general conversion is tried, halves
// away from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t Field::AsInteger() const {
  const QVariant v = Value();
  if (!v.isValid()) return 0;
  if (valuetext::IsDecimal(v)) return v.value<Decimal>().ToInt(RoundMode::HalfAwayFromZero);
  if (v.typeId() == QMetaType::Double) return std::llround(v.toDouble());
  QVariant out;
  // A conversion that succeeds but yields null is accepted only for blank text, which then reads
  // as 0; other input that yields null is refused as not an integer.
  if (!valuetext::Convert(FieldType::Integer, v, &out) ||
      (!out.isValid() && v.isValid() && !v.toString().trimmed().isEmpty()))
    Fail(u"“%1”不是有效的整数"_s.arg(valuetext::PlainText(v)));
  return out.toLongLong();
}

Decimal Field::AsDecimal() const {
  const QVariant v = Value();
  if (!v.isValid()) return Decimal();
  // Booleans are answered before Convert is reached, true as 1 and false as 0; AsFloat does the
  // same.
  if (v.typeId() == QMetaType::Bool) return Decimal::FromInt(v.toBool() ? 1 : 0);
  QVariant out;
  if (!valuetext::Convert(FieldType::Decimal, v, &out)) Fail(u"“%1”不是有效的数值"_s.arg(valuetext::PlainText(v)));
  return out.isValid() ? out.value<Decimal>() : Decimal();
}

double Field::AsFloat() const {
  const QVariant v = Value();
  if (!v.isValid()) return 0;
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
  QVariant out;
  if (!valuetext::Convert(FieldType::Float, v, &out)) Fail(u"“%1”不是有效的数值"_s.arg(valuetext::PlainText(v)));
  return out.isValid() ? out.toDouble() : 0;
}

QDateTime Field::AsDateTime() const {
  const QVariant v = Value();
  if (!v.isValid()) return QDateTime();
  QVariant out;
  if (!valuetext::Convert(FieldType::DateTime, v, &out)) Fail(u"“%1”不是有效的日期时间"_s.arg(valuetext::PlainText(v)));
  return out.toDateTime();
}

// A null field gives an invalid QDate, because AsDateTime returns an invalid QDateTime for it.
QDate Field::AsDate() const { return AsDateTime().date(); }

bool Field::AsBoolean() const {
  const QVariant v = Value();
  if (!v.isValid()) return false;
  // Numbers count as true when they are not zero, so 0.5 is true although AsInteger would have to
  // round it.
  if (valuetext::IsDecimal(v)) return !v.value<Decimal>().IsZero();
  if (v.typeId() == QMetaType::Double) return v.toDouble() != 0;
  QVariant out;
  if (!valuetext::Convert(FieldType::Boolean, v, &out)) Fail(u"“%1”不是有效的逻辑值"_s.arg(valuetext::PlainText(v)));
  return out.toBool();
}

QByteArray Field::AsBytes() const {
  const QVariant v = Value();
  if (!v.isValid()) return QByteArray();
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  // Values that are not bytes are given as their plain text in UTF-8.
  return valuetext::PlainText(v).toUtf8();
}

QString Field::DisplayText() const { return ClientDataSet::FormatValue(Def(), Value(), DisplayFormat); }

// Writes to the edit buffer only; the stored row changes at Post. State, ReadOnly and conversion
// are checked before the buffer is touched, so a refused value leaves the earlier one in place.
void Field::SetValue(const QVariant& value) {
  if (ds_->state_ != DataSetState::Edit && ds_->state_ != DataSetState::Insert) Fail(u"数据集不在编辑或插入状态"_s);
  if (ReadOnly) Fail(u"字段“%1”不能修改"_s.arg(FieldName()));
  QVariant v;
  if (!valuetext::Convert(DataType(), value, &v))
    Fail(u"“%1”不是字段“%2”的有效值"_s.arg(valuetext::PlainText(value), FieldName()));
  ds_->SetCurrentValue(index_, v);
}

// ---------------------------------------------------------------- RowRef

QVariant RowRef::Value(const QString& field) const {
  // Reads a stored row directly, whatever the cursor or the edit buffer holds. RowPasses hands
  // such a reference to the filter predicate.
  const int i = packet_->FieldIndex(field);
  if (i < 0) Fail(u"字段“%1”不存在"_s.arg(field));
  return packet_->rows[row_][i];
}

// ---------------------------------------------------------------- ClientDataSet

ClientDataSet::ClientDataSet(QObject* parent) : QObject(parent) {}
ClientDataSet::~ClientDataSet() = default;

void ClientDataSet::RequireActive() const {
  if (state_ == DataSetState::Inactive) Fail(u"数据集未打开"_s);
}

// Settles a pending edit before the cursor or view changes. An untouched Insert disappears without
// adding a row. Post can throw, for example on an empty required field, and the caller's operation
// then stops with the buffer still open. Post can also move the cursor, so callers should read
// pos_ only afterwards.
void ClientDataSet::CheckBrowseMode() {
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
    if (modified_) Post();
    else Cancel();
  }
}

// state_ is set before the signal, so a slot that reads values already gets them from the source
// that fits the new state. Setting the same state again emits nothing.
void ClientDataSet::SetState(DataSetState state) {
  if (state_ == state) return;
  state_ = state;
  emit StateChanged(state);
}

// While identity_ is true, view_ is empty and view row n is stored row n, which saves building a
// list for plain tables.
int ClientDataSet::ViewSize() const {
  return identity_ ? static_cast<int>(packet_.rows.size()) : static_cast<int>(view_.size());
}

int ClientDataSet::StoredRow(int viewRow) const { return identity_ ? viewRow : view_[viewRow]; }

// Returns -1 for a row that the filter hides or that does not exist. Without identity it searches
// view_ from the start, so its cost grows with the view.
int ClientDataSet::FindInView(int storedRow) const {
  if (storedRow < 0) return -1;
  if (identity_) return storedRow < packet_.RowCount() ? storedRow : -1;
  const auto it = std::find(view_.begin(), view_.end(), storedRow);
  return it == view_.end() ? -1 : static_cast<int>(it - view_.begin());
}

void ClientDataSet::Open() {
  if (Active()) return;
  if (!loaded_) {
    if (!provider_) Fail(u"缺少数据提供者或数据包"_s);
    // The provider runs before any member is changed, so if it throws, the dataset is still closed
    // and Open can be tried again.
    DataPacket p = provider_(CommandText);
    packet_ = std::move(p);
    loaded_ = true;
  }
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  BuildFields();
  SetState(DataSetState::Browse);
  try {
    RebuildViewKeeping(-1, 0);
  } catch (...) {
    // A bad filter or index: open unfiltered in natural order rather than half open.
    identity_ = true;
    view_.clear();
    pos_ = packet_.rows.isEmpty() ? -1 : 0;
    throw;
  }
}

void ClientDataSet::Close() {
  if (!Active() && !loaded_) return;
  emit AboutToReset();
  // The state turns Inactive before the rows go, so slots on StateChanged read nulls instead of a
  // row about to vanish. A pending edit is dropped, not posted.
  SetState(DataSetState::Inactive);
  packet_ = DataPacket();
  loaded_ = false;
  fields_.clear();
  compiled_.reset();
  view_.clear();
  identity_ = true;
  buffer_.clear();
  modified_ = false;
  pos_ = -1;
  eof_ = bof_ = true;
  emit ResetDone();
  emit CurrentChanged(-1);
}

DataPacket ClientDataSet::Data() const { return Active() ? packet_ : DataPacket(); }

// Replaces all rows and discards a pending edit without posting it. If the view cannot be built,
// the new rows stay loaded in natural order and the exception still reaches the caller.
void ClientDataSet::LoadPacket(DataPacket packet) {
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  buffer_.clear();
  modified_ = false;
  // Compared before packet_ is overwritten. With equal definitions the Field objects survive, and
  // with them pointers held by callers and settings such as DisplayFormat and ReadOnly. After
  // Close there are no Field objects left, hence the Active() test.
  const bool sameFields = Active() && packet.fields == packet_.fields;
  packet_ = std::move(packet);
  loaded_ = true;
  if (!sameFields) BuildFields();
  compiled_.reset();
  SetState(DataSetState::Browse);
  try {
    RebuildViewKeeping(-1, 0);
  } catch (...) {
    identity_ = true;
    view_.clear();
    pos_ = packet_.rows.isEmpty() ? -1 : 0;
    throw;
  }
}

void ClientDataSet::SetData(const DataPacket& packet) { LoadPacket(packet); }
void ClientDataSet::SetData(DataPacket&& packet) { LoadPacket(std::move(packet)); }

void ClientDataSet::SetXmlData(const QString& xml) { LoadPacket(DataPacket::FromXml(xml)); }

// Opens an empty table from FieldDefs, with no provider involved.
void ClientDataSet::CreateDataSet() {
  if (FieldDefs.isEmpty()) Fail(u"没有字段定义"_s);
  DataPacket p;
  p.fields = FieldDefs;
  LoadPacket(std::move(p));
}

// Removes the rows but keeps fields, filter and index. identity_ needs no change, since the size
// is 0 under either kind of view.
void ClientDataSet::EmptyDataSet() {
  RequireActive();
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  // Leaving Edit or Insert must come before clearing the buffer, because CurrentValue indexes
  // buffer_ in those states.
  SetState(DataSetState::Browse);
  buffer_.clear();
  modified_ = false;
  packet_.rows.clear();
  view_.clear();
  pos_ = -1;
  eof_ = bof_ = true;
  emit CurrentChanged(-1);
}

// Destroys the old Field objects, so pointers and references from FindField, FieldByName or Fields
// end here. The compiled filter goes too, since it was built against the former field list.
void ClientDataSet::BuildFields() {
  fields_.clear();
  for (int i = 0; i < packet_.FieldCount(); ++i) fields_.push_back(std::make_unique<Field>(this, i));
  compiled_.reset();
}

Field* ClientDataSet::FindField(const QString& name) {
  for (auto& f : fields_)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

const Field* ClientDataSet::FindField(const QString& name) const {
  return const_cast<ClientDataSet*>(this)->FindField(name);
}

Field& ClientDataSet::FieldByName(const QString& name) {
  Field* f = FindField(name);
  if (!f) Fail(u"字段“%1”不存在"_s.arg(name));
  return *f;
}

const Field& ClientDataSet::FieldByName(const QString& name) const {
  return const_cast<ClientDataSet*>(this)->FieldByName(name);
}

Field& ClientDataSet::Fields(int index) {
  if (index < 0 || index >= FieldCount()) Fail(u"字段序号 %1 越界"_s.arg(index));
  return *fields_[index];
}

const Field& ClientDataSet::Fields(int index) const { return const_cast<ClientDataSet*>(this)->Fields(index); }

QStringList ClientDataSet::FieldNames() const {
  QStringList out;
  for (const auto& f : fields_) out << f->FieldName();
  return out;
}

// ---- view ----

const ClientDataSet::IndexDef* ClientDataSet::ActiveIndex() const {
  // A named index wins over a field list. The pointer returned may point into indexes_, so it
  // holds only until an index is added or removed.
  if (!indexName_.isEmpty()) {
    for (const auto& ix : indexes_)
      if (ix.name.compare(indexName_, Qt::CaseInsensitive) == 0) return &ix;
    return nullptr;
  }
  if (!indexFieldNames_.isEmpty()) return &fieldNamesIndex_;
  return nullptr;
}

// Answers from the current settings whether the view should be the plain row order, whereas
// identity_ records how the view was last built. Post uses it to choose between a single row
// signal and a full rebuild.
bool ClientDataSet::IdentityView() const {
  return !(filtered_ && (compiled_ || predicate_ || !filterText_.trimmed().isEmpty())) && ActiveIndex() == nullptr;
}

// A row must pass both the expression and the predicate when both are set. filtered_ is not looked
// at here; the caller decides whether filtering applies.
bool ClientDataSet::RowPasses(int storedRow) const {
  const PacketRow row = packet_.rows[storedRow];
  if (compiled_ && !compiled_->expr.Matches(row)) return false;
  if (predicate_ && !predicate_(RowRef(&packet_, storedRow))) return false;
  return true;
}

// Recomputes the view from packet_, then puts the cursor on keepStoredRow if that row is still
// visible, else near fallbackPos. Pass -1 when there is no row to follow. It emits CurrentChanged
// but no reset signals, so callers emit AboutToReset first and hold a ResetGuard.
void ClientDataSet::RebuildViewKeeping(int keepStoredRow, int fallbackPos) {
  // Everything that can fail comes first, so a failure leaves the view as it was.
  const bool filtering = filtered_ && (predicate_ || !filterText_.trimmed().isEmpty());
  if (filtering && !filterText_.trimmed().isEmpty() &&
      (!compiled_ || compiled_->caseInsensitive != FilterCaseInsensitive)) {
    try {
      compiled_ = std::make_shared<CompiledFilter>(CompiledFilter{
          filterexpr::Expression(filterText_, packet_.fields, FilterCaseInsensitive), FilterCaseInsensitive});
    } catch (const DataPacketError& e) {
      // Turns the parser's error into a DataSetError, so a bad expression reaches callers as the
      // same type as the other failures here.
      Fail(e.Text());
    }
  }
  if (!filtering || filterText_.trimmed().isEmpty()) compiled_.reset();
  const IndexDef* ix = ActiveIndex();
  std::vector<int> keyFields;
  std::vector<bool> desc;
  if (ix) {
    for (const QString& name : ix->fields) {
      const int i = packet_.FieldIndex(name);
      if (i < 0) Fail(u"索引字段“%1”不存在"_s.arg(name));
      keyFields.push_back(i);
      bool d = false;
      // A descending field counts only if it is also listed in fields: fields "A;B" with
      // descFields "B" sorts A upwards and, within equal A, B downwards.
      for (const QString& dn : ix->descFields)
        if (dn.compare(name, Qt::CaseInsensitive) == 0) d = true;
      desc.push_back(d);
    }
  }

  const int n = packet_.RowCount();
  if (!filtering && !ix) {
    identity_ = true;
    view_.clear();
  } else {
    // Built in a local vector and swapped in at the end, so an exception from the filter or
    // predicate leaves view_ untouched.
    std::vector<int> rows;
    rows.reserve(n);
    for (int r = 0; r < n; ++r)
      if (!filtering || RowPasses(r)) rows.push_back(r);
    if (ix) {
      const size_t m = rows.size();
      // One key list per index field, indexed by place in rows and not by stored row number.
      // Building keys beforehand avoids converting values again in each comparison.
      std::vector<std::vector<SortKey>> keys(keyFields.size());
      for (size_t k = 0; k < keyFields.size(); ++k) {
        keys[k].reserve(m);
        const FieldType t = packet_.fields[keyFields[k]].type;
        for (size_t i = 0; i < m; ++i)
          keys[k].push_back(MakeKey(t, packet_.rows[rows[i]], keyFields[k], ix->caseInsensitive));
      }
      std::vector<int> order(m);
      std::iota(order.begin(), order.end(), 0);
      // Sorts places in rows, not the rows themselves. Being stable, it leaves rows with equal
      // keys in stored order, also for descending fields. With rows {2,5,7} and order {1,0,2}, the
      // result below is {5,2,7}.
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < keyFields.size(); ++k) {
          int c = CompareKeys(packet_.fields[keyFields[k]].type, keys[k][a], keys[k][b]);
          if (c != 0) return desc[k] ? c > 0 : c < 0;
        }
        return false;
      });
      std::vector<int> sorted(m);
      for (size_t i = 0; i < m; ++i) sorted[i] = rows[order[i]];
      rows.swap(sorted);
    }
    view_.swap(rows);
    identity_ = false;
  }

  const int size = ViewSize();
  int pos = FindInView(keepStoredRow);
  if (pos >= 0) {
    pos_ = pos;
    bof_ = eof_ = false;
  } else if (size == 0) {
    pos_ = -1;
    bof_ = eof_ = true;
  } else {
    // Example: the cursor was at position 4 of five rows and that row has dropped out of the
    // filter. Four rows remain, so 4 is clamped to 3, the new last row.
    pos_ = std::clamp(fallbackPos, 0, size - 1);
    // Only a rebuild with no row to follow, such as after loading, counts as standing at the
    // beginning.
    bof_ = pos_ == 0 && keepStoredRow < 0;
    eof_ = false;
  }
  emit CurrentChanged(pos_);
}

// ---- cursor ----

void ClientDataSet::MoveTo(int viewPos) {
  // Clears both end flags, so First and Last have to set theirs after this call.
  pos_ = viewPos;
  bof_ = eof_ = false;
  emit CurrentChanged(pos_);
}

void ClientDataSet::First() {
  RequireActive();
  CheckBrowseMode();
  if (ViewSize() == 0) {
    pos_ = -1;
    bof_ = eof_ = true;
    return;
  }
  MoveTo(0);
  bof_ = true;
}

void ClientDataSet::Last() {
  RequireActive();
  CheckBrowseMode();
  const int size = ViewSize();
  if (size == 0) {
    pos_ = -1;
    bof_ = eof_ = true;
    return;
  }
  MoveTo(size - 1);
  eof_ = true;
}

// On the last row the cursor stays and only eof_ is set. With three rows, First and two calls
// reach the last row, and the third call reports the end. On an empty view pos_ is -1, so eof_ is
// set at once.
void ClientDataSet::Next() {
  RequireActive();
  CheckBrowseMode();
  if (pos_ + 1 < ViewSize()) {
    MoveTo(pos_ + 1);
  } else {
    eof_ = true;
  }
}

void ClientDataSet::Prior() {
  RequireActive();
  CheckBrowseMode();
  if (pos_ > 0) {
    MoveTo(pos_ - 1);
  } else {
    bof_ = true;
  }
}

int ClientDataSet::RecordCount() const { return Active() ? ViewSize() : 0; }

int ClientDataSet::RecNo() const { return Active() && pos_ >= 0 ? pos_ + 1 : 0; }

void ClientDataSet::SetRecNo(int recNo) {
  RequireActive();
  CheckBrowseMode();
  const int size = ViewSize();
  if (size == 0) return;
  // Record numbers start at 1 and are clamped: with three rows, 10 goes to record 3 and 0 to
  // record 1.
  MoveTo(std::clamp(recNo, 1, size) - 1);
}

namespace {

struct LocateKey {
  int field;
  FieldType type;
  QVariant value;  // converted to the field type (text for text fields)
  bool convertible;
};

// A null key matches only a null value. PartialKey and CaseInsensitive affect text fields only;
// with PartialKey, "AB" finds "ABC". A key that could not be converted matches nothing, so the
// search ends as not found instead of failing.
bool KeyMatches(const LocateKey& k, const QVariant& v, LocateOptions options) {
  if (!k.convertible) return false;
  if (!k.value.isValid() || !v.isValid()) return k.value.isValid() == v.isValid();
  if (k.type == FieldType::String || k.type == FieldType::Memo) {
    const Qt::CaseSensitivity cs = (options & static_cast<uint8_t>(LocateOption::CaseInsensitive)) ? Qt::CaseInsensitive
                                                                                                   : Qt::CaseSensitive;
    const QString s = v.toString(), key = k.value.toString();
    if (options & static_cast<uint8_t>(LocateOption::PartialKey)) return s.startsWith(key, cs);
    return s.compare(key, cs) == 0;
  }
  return valuetext::Compare(k.type, v, k.value, false) == 0;
}

std::vector<LocateKey> MakeLocateKeys(const ClientDataSet& ds, const DataPacket& packet, const QString& fields,
                                      const QVariant& values) {
  const QStringList names = SplitFields(fields);
  if (names.isEmpty()) Fail(u"没有指定查找字段"_s);
  QVariantList vals;
  if (names.size() == 1) {
    const QVariantList list = values.typeId() == QMetaType::QVariantList ? values.toList() : QVariantList{};
    // For a single field, both a bare value and a list of one are accepted. Several fields need a
    // list of exactly as many values, paired by position.
    vals << (list.size() == 1 ? list[0] : values);
  } else {
    vals = values.toList();
    if (vals.size() != names.size()) Fail(u"查找字段与查找值的个数不同"_s);
  }
  std::vector<LocateKey> keys;
  for (int i = 0; i < names.size(); ++i) {
    const Field& f = ds.FieldByName(names[i]);
    LocateKey k{f.Index(), packet.fields[f.Index()].type, QVariant(), true};
    if (k.type == FieldType::String || k.type == FieldType::Memo) {
      k.value = vals[i].isValid() ? QVariant(valuetext::PlainText(vals[i])) : QVariant();
    } else {
      k.convertible = valuetext::Convert(k.type, vals[i], &k.value);
    }
    keys.push_back(std::move(k));
  }
  return keys;
}

}  // namespace

// Scans the view from its first row, so hidden rows are not found and index order decides which of
// several matches wins. Without a match the cursor stays, though a pending edit has been posted or
// dropped by then.
bool ClientDataSet::Locate(const QString& fields, const QVariant& values, LocateOptions options) {
  RequireActive();
  CheckBrowseMode();
  const auto keys = MakeLocateKeys(*this, packet_, fields, values);
  const int size = ViewSize();
  for (int p = 0; p < size; ++p) {
    const PacketRow row = packet_.rows[StoredRow(p)];
    bool all = true;
    for (const auto& k : keys)
      if (!KeyMatches(k, row[k.field], options)) {
        all = false;
        break;
      }
    if (all) {
      MoveTo(p);
      return true;
    }
  }
  return false;
}

// Reads stored rows without moving the cursor or posting, so values still in the edit buffer are
// not seen. Text must match exactly. A null result can mean either no match or a matching row
// whose result field is null.
QVariant ClientDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultField) const {
  RequireActive();
  const auto keys = MakeLocateKeys(*this, packet_, keyFields, keyValues);
  const int result = FieldByName(resultField).Index();
  const int size = ViewSize();
  for (int p = 0; p < size; ++p) {
    const PacketRow row = packet_.rows[StoredRow(p)];
    bool all = true;
    for (const auto& k : keys)
      if (!KeyMatches(k, row[k.field], 0)) {
        all = false;
        break;
      }
    if (all) return row[result];
  }
  return QVariant();
}

// ---- filter ----

void ClientDataSet::SetFilter(const QString& expression) {
  const QString old = filterText_;
  auto oldCompiled = compiled_;
  filterText_ = expression;
  compiled_.reset();
  // While closed or not filtering, the text is only stored; a mistake in it shows up later, when
  // the filter is first compiled.
  if (!Active() || !filtered_) return;
  CheckBrowseMode();
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  try {
    RebuildViewKeeping(pos_ >= 0 ? StoredRow(pos_) : -1, 0);
  } catch (...) {
    // Restoring the text and compiled form is enough here, as the failed rebuild has left the view
    // as it was.
    filterText_ = old;
    compiled_ = oldCompiled;
    throw;
  }
}

void ClientDataSet::SetFilterPredicate(FilterPredicate predicate) {
  predicate_ = std::move(predicate);
  if (!Active() || !filtered_) return;
  CheckBrowseMode();
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  RebuildViewKeeping(pos_ >= 0 ? StoredRow(pos_) : -1, 0);
}

void ClientDataSet::SetFiltered(bool on) {
  if (filtered_ == on) return;
  filtered_ = on;
  if (!Active()) return;
  CheckBrowseMode();
  // Taken as a stored row number, because view positions lose their meaning once the view is
  // rebuilt.
  const int keep = pos_ >= 0 ? StoredRow(pos_) : -1;
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  try {
    RebuildViewKeeping(keep, 0);
  } catch (...) {
    filtered_ = !on;
    // Rebuilds with the former setting, so that the compiled filter, view and cursor agree again
    // before the error goes on to the caller.
    RebuildViewKeeping(keep, 0);
    throw;
  }
}

// ---- indexes ----

void ClientDataSet::AddIndex(const QString& name, const QString& fields, const QString& descFields,
                             bool caseInsensitive) {
  if (name.trimmed().isEmpty()) Fail(u"索引名不能为空"_s);
  for (const auto& ix : indexes_)
    if (ix.name.compare(name, Qt::CaseInsensitive) == 0) Fail(u"索引“%1”已存在"_s.arg(name));
  IndexDef def{name, SplitFields(fields), SplitFields(descFields), caseInsensitive};
  if (def.fields.isEmpty()) Fail(u"索引“%1”没有字段"_s.arg(name));
  // Field names can be checked only against open data. For a closed dataset, a wrong name is
  // reported when the index is first used in a rebuild.
  if (Active())
    for (const QString& f : def.fields)
      if (packet_.FieldIndex(f) < 0) Fail(u"索引字段“%1”不存在"_s.arg(f));
  indexes_.push_back(std::move(def));
}

void ClientDataSet::DeleteIndex(const QString& name) {
  auto it = std::find_if(indexes_.begin(), indexes_.end(),
                         [&](const IndexDef& ix) { return ix.name.compare(name, Qt::CaseInsensitive) == 0; });
  if (it == indexes_.end()) Fail(u"索引“%1”不存在"_s.arg(name));
  const bool wasActive = indexName_.compare(name, Qt::CaseInsensitive) == 0;
  // Going back to natural order first means the view no longer relies on the index when it is
  // erased. If this throws, the index remains.
  if (wasActive) SetIndexName(QString());
  // Searched again because SetIndexName emits signals, and a slot that adds an index could
  // invalidate the earlier iterator.
  indexes_.erase(std::find_if(indexes_.begin(), indexes_.end(),
                              [&](const IndexDef& ix) { return ix.name.compare(name, Qt::CaseInsensitive) == 0; }));
}

QStringList ClientDataSet::IndexNames() const {
  QStringList out;
  for (const auto& ix : indexes_) out << ix.name;
  return out;
}

void ClientDataSet::SetIndexName(const QString& name) {
  if (!name.isEmpty()) {
    bool found = false;
    for (const auto& ix : indexes_)
      if (ix.name.compare(name, Qt::CaseInsensitive) == 0) found = true;
    if (!found) Fail(u"索引“%1”不存在"_s.arg(name));
  }
  const QString oldName = indexName_, oldFields = indexFieldNames_;
  indexName_ = name;
  // Index name and index field list exclude each other: setting one to something non-empty clears
  // the other. An empty name returns to natural order.
  if (!name.isEmpty()) indexFieldNames_.clear();
  if (!Active()) return;
  CheckBrowseMode();
  const int keep = pos_ >= 0 ? StoredRow(pos_) : -1;
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  try {
    RebuildViewKeeping(keep, 0);
  } catch (...) {
    indexName_ = oldName;
    indexFieldNames_ = oldFields;
    RebuildViewKeeping(keep, 0);
    throw;
  }
}

void ClientDataSet::SetIndexFieldNames(const QString& fields) {
  const QString oldName = indexName_, oldFields = indexFieldNames_;
  const IndexDef oldDef = fieldNamesIndex_;
  indexFieldNames_ = fields.trimmed();
  // The list becomes an unnamed index, ascending and case-sensitive, that ActiveIndex returns like
  // a named one.
  fieldNamesIndex_ = IndexDef{QString(), SplitFields(fields), QStringList(), false};
  if (!indexFieldNames_.isEmpty()) indexName_.clear();
  if (!Active()) return;
  CheckBrowseMode();
  const int keep = pos_ >= 0 ? StoredRow(pos_) : -1;
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  try {
    RebuildViewKeeping(keep, 0);
  } catch (...) {
    indexName_ = oldName;
    indexFieldNames_ = oldFields;
    fieldNamesIndex_ = oldDef;
    RebuildViewKeeping(keep, 0);
    throw;
  }
}

// ---- editing ----

QVariant ClientDataSet::CurrentValue(int field) const {
  // In Insert the buffer is the current row, although no view position belongs to it yet.
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return buffer_[field];
  if (state_ == DataSetState::Inactive || pos_ < 0 || pos_ >= ViewSize()) return kNull;
  return packet_.rows[StoredRow(pos_)][field];
}

void ClientDataSet::SetCurrentValue(int field, const QVariant& value) {
  buffer_[field] = value;
  modified_ = true;
  // Sent only in Edit, since a row being inserted has no position in the view to refresh.
  if (state_ == DataSetState::Edit && pos_ >= 0) emit RowChanged(pos_);
}

void ClientDataSet::Append() {
  RequireActive();
  CheckBrowseMode();
  buffer_ = DataRow(packet_.FieldCount());
  insertBefore_ = -1;
  modified_ = false;
  SetState(DataSetState::Insert);
}

void ClientDataSet::Insert() {
  RequireActive();
  CheckBrowseMode();
  buffer_ = DataRow(packet_.FieldCount());
  // Holds a stored row number, so the new row goes before the current one even in a filtered view.
  // With an index active the sort decides its place, so it is stored at the end.
  insertBefore_ = (ActiveIndex() == nullptr && pos_ >= 0 && pos_ < ViewSize()) ? StoredRow(pos_) : -1;
  modified_ = false;
  SetState(DataSetState::Insert);
}

void ClientDataSet::Edit() {
  RequireActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
  // With no row to edit, this starts a new one, so callers may end up in Insert instead of Edit.
  if (ViewSize() == 0 || pos_ < 0) {
    Append();
    return;
  }
  buffer_ = packet_.rows[StoredRow(pos_)];
  modified_ = false;
  SetState(DataSetState::Edit);
}

void ClientDataSet::Post() {
  RequireActive();
  if (state_ == DataSetState::Browse) return;
  // Checked before anything is written, so a refusal leaves the state and buffer intact for the
  // user to complete.
  for (int i = 0; i < packet_.FieldCount(); ++i)
    if (packet_.fields[i].required && !buffer_[i].isValid()) Fail(u"字段“%1”必须有值"_s.arg(packet_.fields[i].name));
  if (state_ == DataSetState::Edit) {
    const int stored = StoredRow(pos_);
    packet_.rows.SetRow(stored, buffer_);
    buffer_.clear();
    modified_ = false;
    SetState(DataSetState::Browse);
    if (IdentityView()) {
      emit RowChanged(pos_);
    } else {
      emit AboutToReset();
      ResetGuard guard([this] { emit ResetDone(); });
      // The new values may change the row's place or hide it. The cursor follows the row if it is
      // still visible, else stays near its old position.
      RebuildViewKeeping(stored, pos_);
    }
    return;
  }
  // Insert
  const bool atEnd = insertBefore_ < 0 || insertBefore_ >= packet_.RowCount();
  const int stored = atEnd ? packet_.RowCount() : insertBefore_;
  if (IdentityView()) {
    // With a plain view, stored and view positions are equal, so the stored number can be
    // announced as the view row.
    emit RowsAboutToBeInserted(stored, stored);
    packet_.rows.insert(stored, buffer_);
    buffer_.clear();
    modified_ = false;
    SetState(DataSetState::Browse);
    emit RowsInserted(stored, stored);
    MoveTo(stored);
    return;
  }
  emit AboutToReset();
  ResetGuard guard([this] { emit ResetDone(); });
  packet_.rows.insert(stored, buffer_);
  buffer_.clear();
  modified_ = false;
  SetState(DataSetState::Browse);
  RebuildViewKeeping(stored, pos_);
}

void ClientDataSet::Cancel() {
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  const bool wasEdit = state_ == DataSetState::Edit;
  buffer_.clear();
  modified_ = false;
  SetState(DataSetState::Browse);
  // Views showed the buffer's values for this row through ValueAt and must read the stored ones
  // again. A cancelled Insert had no row in the view.
  if (wasEdit && pos_ >= 0) emit RowChanged(pos_);
}

void ClientDataSet::Delete() {
  RequireActive();
  // The row being inserted is not stored yet, so deleting it means only cancelling; no stored row
  // is removed.
  if (state_ == DataSetState::Insert) {
    Cancel();
    return;
  }
  Cancel();
  if (ViewSize() == 0 || pos_ < 0) Fail(u"数据集为空，不能删除"_s);
  const int at = pos_;
  const int stored = StoredRow(at);
  emit RowsAboutToBeRemoved(at, at);
  packet_.rows.removeAt(stored);
  if (!identity_) {
    view_.erase(view_.begin() + at);
    // Stored rows behind the removed one move up by one. Example: view {0,2,5}, deleting position
    // 1 removes stored row 2, leaving {0,5}, which becomes {0,4}.
    for (int& r : view_)
      if (r > stored) --r;
  }
  emit RowsRemoved(at, at);
  const int size = ViewSize();
  if (size == 0) {
    pos_ = -1;
    bof_ = eof_ = true;
    emit CurrentChanged(-1);
  } else {
    // The cursor takes the row that moved into the gap, or the new last row if the last was
    // deleted.
    MoveTo(std::min(at, size - 1));
  }
}

void ClientDataSet::SetValueAt(int viewRow, int field, const QVariant& value) {
  RequireActive();
  if (viewRow < 0 || viewRow >= ViewSize()) Fail(u"行号 %1 越界"_s.arg(viewRow));
  // If this row is already being edited, the value joins that edit and is not posted. Otherwise
  // the cursor moves to the row and the value is posted at once.
  if (state_ == DataSetState::Edit && viewRow == pos_) {
    Fields(field).SetValue(value);
    return;
  }
  CheckBrowseMode();
  MoveTo(viewRow);
  Edit();
  try {
    Fields(field).SetValue(value);
    Post();
  } catch (...) {
    // Drops the failed edit so the dataset is not left in Edit; the cursor does not go back to
    // where it was.
    Cancel();
    throw;
  }
}

QVariant ClientDataSet::ValueAt(int viewRow, int field) const {
  if (!Active() || viewRow < 0 || viewRow >= ViewSize() || field < 0 || field >= packet_.FieldCount())
    return QVariant();
  // Shows unposted values of the row being edited. A row being inserted is not in the view, so its
  // buffer is not visible here.
  if (state_ == DataSetState::Edit && viewRow == pos_) return buffer_[field];
  return packet_.rows[StoredRow(viewRow)][field];
}

QString ClientDataSet::DisplayTextAt(int viewRow, int field) const {
  // Must come first, as field indexes packet_.fields directly below. A bad viewRow needs no check,
  // because ValueAt returns null and null formats as empty text.
  if (field < 0 || field >= FieldCount()) return QString();
  return FormatValue(packet_.fields[field], ValueAt(viewRow, field), fields_[field]->DisplayFormat);
}

QString ClientDataSet::FormatValue(const FieldDef& def, const QVariant& value, const QString& displayFormat) {
  if (!value.isValid()) return QString();
  const bool fmt = !displayFormat.isEmpty();
  switch (def.type) {
    case FieldType::Integer:
      // The display format applies only below this magnitude; larger integers are shown as plain
      // digits.
      if (fmt && std::llabs(value.toLongLong()) < 900000000000000LL)
        return valuetext::FormatNumber(Decimal::FromInt(value.toLongLong()), displayFormat);
      return QString::number(value.toLongLong());
    case FieldType::Decimal:
      return fmt ? valuetext::FormatNumber(value.value<Decimal>(), displayFormat) : value.value<Decimal>().ToString();
    case FieldType::Float:
      // Without a format, 15 significant digits hide binary rounding noise: 0.1 + 0.2 shows as
      // 0.3.
      return fmt ? valuetext::FormatNumber(value.toDouble(), displayFormat)
                 : QString::number(value.toDouble(), 'g', 15);
    case FieldType::Date:
      return fmt ? valuetext::FormatDateTime(value.toDate(), QTime(0, 0), displayFormat)
                 : value.toDate().toString(u"yyyy-MM-dd"_s);
    case FieldType::Time:
      return fmt ? valuetext::FormatDateTime(QDate(), value.toTime(), displayFormat)
                 : value.toTime().toString(u"HH:mm:ss"_s);
    case FieldType::DateTime: {
      const QDateTime dt = value.toDateTime();
      return fmt ? valuetext::FormatDateTime(dt.date(), dt.time(), displayFormat) : valuetext::PlainText(value);
    }
    case FieldType::Blob: return u"(BLOB)"_s;
    case FieldType::Boolean: return value.toBool() ? u"True"_s : u"False"_s;
    case FieldType::String:
    case FieldType::Memo: return value.toString();
  }
  return QString();
}
