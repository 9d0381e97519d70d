/*
 * Runs SQL through the Firebird engine's object interface and turns the result rows into
 * DataPacket values. A Connection owns the attachment, keeps repeated statements prepared and
 * lists the transactions open on it, so that Detach can end them first. A Transaction leases a
 * statement from that cache or prepares it, packs the values with InputMessage, and Query hands
 * each fetched row to RowDecoder. Engine calls report into a Status, whose Check throws an Error.
 * The lock folder has to be settled before the engine's master interface is first fetched, which
 * Master sees to.
 */
#include "db/fbdatabase.h"

#include "db/fbinternal.h"

#include "core/foundation/decimal.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTime>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

using namespace Firebird;

namespace fb {

// ---------------------------------------------------------------- Error

Error::Error(const QString& text, int sqlCode, QString sqlState, std::vector<intptr_t> codes)
    : std::runtime_error(text.toStdString()),
      text_(text),
      sqlCode_(sqlCode),
      sqlState_(std::move(sqlState)),
      codes_(std::move(codes)) {}

// Matches a code anywhere in the engine's list, not only the leading one. Errors raised here with
// a text alone find nothing.
bool Error::HasCode(intptr_t code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

// ---------------------------------------------------------------- lock folder, master

namespace {

// The result of mkpath is not looked at, since the checks below decide. lstat does not follow a
// symbolic link, so a link is refused even when it leads to a folder of this user.
bool UsableOwnFolder(const QString& path) {
  QDir().mkpath(path);
  struct stat st {};
  const QByteArray p = QFile::encodeName(path);
  if (lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
  // A folder that was already there may have wider rights; it is narrowed to its owner before use.
  chmod(p.constData(), 0700);
  return access(p.constData(), W_OK) == 0;
}

}  // namespace

// Chooses the folder once per process. A FIREBIRD_LOCK already set wins and is taken unchecked;
// otherwise the first usable candidate is exported. With XDG_RUNTIME_DIR=/run/user/1000 that is
// /run/user/1000/ledger-firebird. If none is usable the result is empty and the variable stays
// unset.
QString EnsureLockFolder() {
  static std::once_flag once;
  static QString folder;
  std::call_once(once, [] {
    const QByteArray env = qgetenv("FIREBIRD_LOCK");
    if (!env.isEmpty()) {
      folder = QString::fromLocal8Bit(env);
      return;
    }
    QStringList candidates;
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty()) candidates << runtime + u"/ledger-firebird"_s;
    // The temporary folder is shared between users, so the user id keeps their lock folders apart.
    candidates << QDir::tempPath() + u"/ledger-firebird-"_s + QString::number(getuid());
    candidates << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/ledger/firebird-lock"_s;
    for (const QString& c : candidates) {
      if (UsableOwnFolder(c)) {
        folder = c;
        break;
      }
    }
    if (!folder.isEmpty()) qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
  });
  return folder;
}

namespace detail {

// The initializer runs once, and in this order: the engine reads FIREBIRD_LOCK from the
// environment, so it must be set before the first call into the library.
IMaster* Master() {
  static IMaster* master = [] {
    EnsureLockFolder();
    return fb_get_master_interface();
  }();
  return master;
}

IUtil* Util() { return Master()->getUtilInterface(); }

// One dispatcher serves all connections and is held until the process ends.
IProvider* Provider() {
  static IProvider* provider = Master()->getDispatcher();
  return provider;
}

QByteArray Utf8(const QString& s) { return s.toUtf8(); }

Status::Status() : raw_(Master()->getStatus()), wrapper_(raw_) {}
// The wrapper only borrows the raw status, which is freed here.
Status::~Status() { raw_->dispose(); }

// Warnings alone do not count as failure. The cast is needed because the wrapper's getState is not
// a const method.
bool Status::Failed() const {
  return (const_cast<CheckStatusWrapper&>(wrapper_).getState() & IStatus::STATE_ERRORS) != 0;
}

void Status::Check() {
  if (Failed()) throw MakeError();
}

Error Status::MakeError() const { return ErrorFromVector(const_cast<CheckStatusWrapper&>(wrapper_).getErrors()); }

// Reads the same vector several times: for the message lines, the SQL code, the SQLSTATE and the
// engine codes that HasCode searches.
Error ErrorFromVector(const intptr_t* vector) {
  // The message lines as isql-fb prints them: the first plain, the others after "-".
  QStringList lines;
  {
    // fb_interpret moves this pointer forward line by line; `vector` itself stays at the start for
    // the later reads.
    const ISC_STATUS* pv = reinterpret_cast<const ISC_STATUS*>(vector);
    char buf[2048];
    while (fb_interpret(buf, sizeof buf, &pv) > 0) lines << QString::fromUtf8(buf);
  }
  QString text;
  for (int i = 0; i < lines.size(); ++i) text += (i == 0 ? QString() : u"\n-"_s) + lines[i];
  if (text.isEmpty()) text = u"数据库引擎报告了错误，但没有错误信息"_s;
  const int sqlCode = static_cast<int>(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(vector)));
  char state[8] = {0};
  fb_sqlstate(state, reinterpret_cast<const ISC_STATUS*>(vector));
  std::vector<intptr_t> codes;
  // The vector is a run of kinds, each followed by its arguments. A cstring has two, length and
  // pointer; the other kinds have one. So gds A, cstring len ptr, gds B, end yields A and B;
  // skipping one place too few would read a pointer as a kind.
  for (const intptr_t* p = vector; *p != isc_arg_end;) {
    const intptr_t kind = *p++;
    if (kind == isc_arg_gds) {
      codes.push_back(*p++);
    } else if (kind == isc_arg_cstring) {
      p += 2;
    } else {
      ++p;
    }
  }
  return Error(text, sqlCode, QString::fromLatin1(state), std::move(codes));
}

}  // namespace detail

using detail::Status;

// ---------------------------------------------------------------- Connection

namespace {

// Builds the parameter block for attaching or, when pageSize is above 0, for creating a database.
// The caller disposes of the result.
IXpbBuilder* MakeDpb(Status& s, const ConnectParams& params, int pageSize) {
  IXpbBuilder* dpb = detail::Util()->getXpbBuilder(s.get(), IXpbBuilder::DPB, nullptr, 0);
  s.Check();
  dpb->insertString(s.get(), isc_dpb_user_name, params.user.toUtf8().constData());
  if (!params.password.isEmpty()) dpb->insertString(s.get(), isc_dpb_password, params.password.toUtf8().constData());
  dpb->insertString(s.get(), isc_dpb_lc_ctype, params.charset.toUtf8().constData());
  if (!params.role.isEmpty()) dpb->insertString(s.get(), isc_dpb_sql_role_name, params.role.toUtf8().constData());
  // The engine in this process only; never a server that happens to run on this machine.
  dpb->insertString(s.get(), isc_dpb_config, "Providers=Engine12");
  // An interval of 0 switches the automatic sweep off.
  if (params.noAutoSweep) dpb->insertInt(s.get(), isc_dpb_sweep_interval, 0);
  // These settings describe a new database, so they are left out when an existing one is attached.
  if (pageSize > 0) {
    dpb->insertInt(s.get(), isc_dpb_page_size, pageSize);
    dpb->insertInt(s.get(), isc_dpb_sql_dialect, 3);
    dpb->insertString(s.get(), isc_dpb_set_db_charset, "UTF8");
  }
  s.Check();
  return dpb;
}

}  // namespace

namespace {

// A static inside a function exists from its first use on, whatever the order in which other
// statics are set up.
std::mutex& AttachedMutex() {
  static std::mutex m;
  return m;
}
// Holds one entry per attachment, so a path may appear twice. Detach removes one entry, and the
// file counts as attached until the last connection to it is gone.
QStringList& AttachedPaths() {
  static QStringList paths;
  return paths;
}
// Resolves links and relative parts so that two spellings of one file compare equal.
// canonicalFilePath is empty for a file that does not exist; the absolute path then stands in.
QString CanonicalPath(const QString& path) {
  const QString c = QFileInfo(path).canonicalFilePath();
  return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

}  // namespace

bool IsAttachedInThisProcess(const QString& path) {
  const QString c = CanonicalPath(path);
  std::lock_guard<std::mutex> lock(AttachedMutex());
  return AttachedPaths().contains(c);
}

// Least recently used first in `order`; `index` finds an entry by its text.
class Connection::StatementCache {
 public:
  struct Entry {
    QString sql;
    // Owned by the cache while the entry is in the list; TakeCached passes it to the caller.
    IStatement* st;
    unsigned type;
  };
  std::list<Entry> order;
  // List iterators stay valid while other entries come and go, so they can be kept here. Both
  // containers must change together.
  QHash<QString, std::list<Entry>::iterator> index;
  // Texts used once so far: a statement is kept from its second use on, so that statements with
  // literal values, used once each, do not push out the ones that repeat.
  QSet<size_t> seenOnce;

  // A successful free also gives up the interface; after a failure it is still held and has to be
  // released.
  static void Free(IStatement* st) {
    Status s;
    st->free(s.get());
    if (s.Failed()) st->release();
  }
  // The list must not be empty. The index entry goes first, because its key is read from the list
  // entry that is then removed.
  void DropOldest() {
    Free(order.front().st);
    index.remove(order.front().sql);
    order.pop_front();
  }
  void Clear() {
    while (!order.empty()) DropOldest();
    // Forgetting the texts as well means that each must be used twice again before it is kept.
    seenOnce.clear();
  }
};

Connection::Connection() = default;

Connection::~Connection() { Detach(); }

// A negative capacity counts as 0, which turns caching off. Lowering it drops the surplus at once,
// the longest unused first.
void Connection::SetStatementCacheCapacity(int capacity) {
  cacheCapacity_ = std::max(0, capacity);
  if (!cache_) return;
  while (static_cast<int>(cache_->order.size()) > cacheCapacity_) cache_->DropOldest();
}

int Connection::CachedStatementCount() const { return cache_ ? static_cast<int>(cache_->order.size()) : 0; }

void Connection::ClearStatementCache() {
  if (cache_) cache_->Clear();
}

// Takes the statement out of the cache, so it never has two users at a time; a second use of the
// same text meanwhile prepares its own. Coming back through ReturnToCache puts it at the end of
// the list, which keeps the order by last use. `type` is written only on a hit.
IStatement* Connection::TakeCached(const QString& sql, unsigned* type) {
  if (!cache_) return nullptr;
  const auto it = cache_->index.find(sql);
  if (it == cache_->index.end()) return nullptr;
  IStatement* st = (*it)->st;
  *type = (*it)->type;
  // The list entry is erased first, as its iterator is read from the index entry.
  cache_->order.erase(*it);
  cache_->index.erase(it);
  ++cacheHits_;
  return st;
}

// Takes over the statement and either keeps or frees it, so the caller must not touch it
// afterwards. With a text run three times, the first use records it and frees the statement, the
// second prepares it again and keeps it, and the third finds it in the cache.
void Connection::ReturnToCache(const QString& sql, IStatement* st, unsigned type) {
  // Statements of other kinds, DDL among them, are freed after every use.
  const bool cacheable = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd ||
                         type == isc_info_sql_stmt_insert || type == isc_info_sql_stmt_update ||
                         type == isc_info_sql_stmt_delete || type == isc_info_sql_stmt_exec_procedure;
  if (cacheCapacity_ == 0 || !cacheable || !att_) {
    StatementCache::Free(st);
    return;
  }
  if (!cache_) cache_ = std::make_unique<StatementCache>();
  // Only the hash is remembered. Two texts with the same hash merely cause one of them to be kept
  // from its first use; the index compares the whole text.
  const size_t key = qHash(sql);
  if (!cache_->seenOnce.contains(key)) {
    // Bounds the set in a long session. Emptying it loses only the record of first uses, not the
    // kept statements.
    if (cache_->seenOnce.size() >= 4096) cache_->seenOnce.clear();
    cache_->seenOnce.insert(key);
    StatementCache::Free(st);
    return;
  }
  if (cache_->index.contains(sql)) {  // the same text prepared twice at once: keep one
    StatementCache::Free(st);
    return;
  }
  // The new entry goes to the end as the latest used, so the trimming below takes older ones
  // first.
  cache_->order.push_back({sql, st, type});
  cache_->index.insert(sql, std::prev(cache_->order.end()));
  while (static_cast<int>(cache_->order.size()) > cacheCapacity_) cache_->DropOldest();
}

// The old attachment is given up first, so a failed attach leaves the connection detached rather
// than on the previous database.
void Connection::Attach(const QString& path, const ConnectParams& params) {
  Detach();
  Open(path, params, 0, false);
}

// Detaches before the test for an existing file, so even a refusal closes the previous database.
// The page size handed on is above 0, which is what makes MakeDpb add the settings for a new
// database.
void Connection::Create(const QString& path, const ConnectParams& params, int pageSize) {
  Detach();
  if (QFileInfo::exists(path)) throw Error(u"数据库文件已存在："_s + path);
  Open(path, params, pageSize > 0 ? pageSize : 16384, true);
}

void Connection::Open(const QString& path, const ConnectParams& params, int pageSize, bool create) {
  Status s;
  IXpbBuilder* dpb = MakeDpb(s, params, pageSize);
  const QByteArray file = QFile::encodeName(QDir::cleanPath(path));
  att_ = create ? detail::Provider()->createDatabase(s.get(), file.constData(), dpb->getBufferLength(s.get()),
                                                     dpb->getBuffer(s.get()))
                : detail::Provider()->attachDatabase(s.get(), file.constData(), dpb->getBufferLength(s.get()),
                                                     dpb->getBuffer(s.get()));
  // Disposed of before the error check, so that a throw does not leak it.
  dpb->dispose();
  if (s.Failed()) {
    // Detach and ReturnToCache take a non-null att_ for a live attachment, so it must be null
    // before the throw.
    att_ = nullptr;
    s.Check();
  }
  path_ = path;
  // The path is listed only after success; Detach takes it off again.
  std::lock_guard<std::mutex> lock(AttachedMutex());
  AttachedPaths().append(CanonicalPath(path));
}

// Takes things down in order of dependence: transactions, then kept statements, then the
// attachment they belong to. Does nothing when not attached.
void Connection::Detach() {
  if (!att_) return;
  // Transactions still open are rolled back; their objects stay valid but inactive.
  const std::vector<Transaction*> open = open_;
  // Runs over a copy because Rollback removes the transaction from open_. A rollback that fails
  // has already released and forgotten its transaction, so its error can be dropped here.
  for (Transaction* t : open) {
    try {
      t->Rollback();
    } catch (const Error&) {
    }
  }
  open_.clear();
  // The statements have to be freed while the attachment still exists.
  ClearStatementCache();
  Status s;
  att_->detach(s.get());
  if (s.Failed()) att_->release();  // a lost connection: drop our side
  att_ = nullptr;
  {
    std::lock_guard<std::mutex> lock(AttachedMutex());
    AttachedPaths().removeOne(CanonicalPath(path_));
  }
  // Cleared last, as the removal from the list above still needs it.
  path_.clear();
}

// If Execute or Commit throws, the transaction's destructor rolls the work back.
void Connection::ExecuteInOwnTransaction(const QString& sql, const QVariantList& params) {
  Transaction tr(*this);
  tr.Execute(sql, params);
  tr.Commit();
}

// The packet holds decoded values, blob contents included, so it stays usable after the commit.
DataPacket Connection::QueryInOwnTransaction(const QString& sql, const QVariantList& params) {
  Transaction tr(*this);
  DataPacket p = tr.Query(sql, params);
  tr.Commit();
  return p;
}

// ---------------------------------------------------------------- statements

namespace {

constexpr int kDialect = 3;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
// Example: 1970-01-01 is Julian day 2440588, so its ISC_DATE is 40587.
constexpr int kJulianOfFbEpoch = 2400001;  // 1858-11-17, day 0 of ISC_DATE

// An exponent of 0 or less gives 1. 18 is the largest that fits; callers keep within it.
int64_t Pow10(int e) {
  int64_t p = 1;
  while (e-- > 0) p *= 10;
  return p;
}

QDate DecodeDate(ISC_DATE d) { return QDate::fromJulianDay(static_cast<qint64>(d) + kJulianOfFbEpoch); }
ISC_DATE EncodeDate(const QDate& d) { return static_cast<ISC_DATE>(d.toJulianDay() - kJulianOfFbEpoch); }
// ISC_TIME counts ten-thousandths of a second, so the last digit is lost in milliseconds. 12:30 is
// 450000000 there and 45000000 ms here.
QTime DecodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / 10)); }
ISC_TIME EncodeTime(const QTime& t) { return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10; }

// Holds one reference and releases it at the end of the scope. A copy would release it a second
// time.
struct MetaGuard {
  IMessageMetadata* m = nullptr;
  ~MetaGuard() {
    if (m) m->release();
  }
};

// How one parameter goes into the input message: the type it is sent as, with kNullMark for NULL, and
// its value as text (blob bytes, decimal digits, day and time numbers).
struct ParamPlan {
  unsigned type;
  // A timestamp holds both numbers with a blank between them: 1970-01-02 10:00 becomes "40588
  // 360000000".
  QByteArray bytes;
};
// A bit above the SQL type codes, so the type underneath stays readable.
constexpr unsigned kNullMark = 0x10000u;

// Each parameter gets the type of its value (the engine converts to the column's type): Decimal goes as
// a scaled BIGINT, so exactly; a null text is an empty text, not NULL.
ParamPlan PlanParam(Status& s, IMetadataBuilder* b, unsigned i, unsigned declaredType, const QVariant& v) {
  ParamPlan p;
  // WriteParam goes by p.type while the engine goes by the builder, so a branch that changes one
  // has to change the other to match.
  p.type = declaredType;
  if (!v.isValid() || v.isNull()) {
    if (v.isValid() && (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)) {
      // An empty text, not NULL.
    } else {
      // A parameter as in "? IS NULL" has no type of its own; it is sent as a one-byte text that
      // is NULL.
      if (declaredType == SQL_NULL) {
        b->setType(s.get(), i, SQL_VARYING);
        b->setLength(s.get(), i, 1);
        p.type = SQL_VARYING;
      }
      p.bytes = QByteArray();
      p.type = p.type | kNullMark;
      return p;
    }
  }
  // A blob parameter keeps its declared type, and an empty value gives an empty blob, not NULL.
  // Decimal is not a built-in variant type, so its own ToString supplies the text.
  if (declaredType == SQL_BLOB) {
    p.bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
    if (v.metaType() == QMetaType::fromType<Decimal>()) p.bytes = v.value<Decimal>().ToString().toUtf8();
    return p;
  }
  if (v.metaType() == QMetaType::fromType<Decimal>()) {
    b->setType(s.get(), i, SQL_INT64);
    b->setLength(s.get(), i, 8);
    // The raw value counts ten-thousandths: 12.34 is sent as 123400 with scale -4.
    b->setScale(s.get(), i, -Decimal::kScale);
    p.type = SQL_INT64;
    p.bytes = QByteArray::number(static_cast<qlonglong>(v.value<Decimal>().raw()));
    return p;
  }
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      b->setType(s.get(), i, SQL_INT64);
      b->setLength(s.get(), i, 8);
      // The builder starts from the column's description, so its scale must be reset. With a scale
      // of -2 left over from a NUMERIC(15,2) column, 5 would arrive as 0.05.
      b->setScale(s.get(), i, 0);
      p.type = SQL_INT64;
      p.bytes = QByteArray::number(v.toLongLong());
      break;
    case QMetaType::Bool:
      // A Boolean column gets a true Boolean; elsewhere, such as in an integer flag column, 1 or 0
      // is sent.
      if (declaredType == SQL_BOOLEAN) {
        p.type = SQL_BOOLEAN;
      } else {
        b->setType(s.get(), i, SQL_INT64);
        b->setLength(s.get(), i, 8);
        b->setScale(s.get(), i, 0);
        p.type = SQL_INT64;
      }
      p.bytes = v.toBool() ? "1" : "0";
      break;
    case QMetaType::Double:
    case QMetaType::Float:
      b->setType(s.get(), i, SQL_DOUBLE);
      b->setLength(s.get(), i, 8);
      b->setScale(s.get(), i, 0);
      p.type = SQL_DOUBLE;
      // 17 significant digits bring a double back unchanged when WriteParam parses the text.
      p.bytes = QByteArray::number(v.toDouble(), 'g', 17);
      break;
    case QMetaType::QDate:
      b->setType(s.get(), i, SQL_TYPE_DATE);
      b->setLength(s.get(), i, 4);
      p.type = SQL_TYPE_DATE;
      p.bytes = QByteArray::number(EncodeDate(v.toDate()));
      break;
    case QMetaType::QTime:
      b->setType(s.get(), i, SQL_TYPE_TIME);
      b->setLength(s.get(), i, 4);
      p.type = SQL_TYPE_TIME;
      p.bytes = QByteArray::number(static_cast<qulonglong>(EncodeTime(v.toTime())));
      break;
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      b->setType(s.get(), i, SQL_TIMESTAMP);
      b->setLength(s.get(), i, 8);
      p.type = SQL_TIMESTAMP;
      p.bytes = QByteArray::number(EncodeDate(dt.date())) + ' ' +
                QByteArray::number(static_cast<qulonglong>(EncodeTime(dt.time())));
      break;
    }
    case QMetaType::QByteArray:
      p.bytes = v.toByteArray();
      b->setType(s.get(), i, SQL_VARYING);
      // The declared length is at least 1 even for an empty value; the real length, 0, goes into
      // the prefix that WriteParam writes.
      b->setLength(s.get(), i, static_cast<unsigned>(std::max<qsizetype>(p.bytes.size(), 1)));
      // Marked as raw octets so that the engine does not convert the bytes between character sets.
      b->setCharSet(s.get(), i, kCharsetOctets);
      p.type = SQL_VARYING;
      break;
    // Texts and all types without a case of their own go as UTF-8. The length counts bytes, not
    // characters: three Chinese characters usually need 9.
    default:
      p.bytes = v.toString().toUtf8();
      b->setType(s.get(), i, SQL_VARYING);
      b->setLength(s.get(), i, static_cast<unsigned>(std::max<qsizetype>(p.bytes.size(), 1)));
      b->setCharSet(s.get(), i, kCharsetUtf8);
      p.type = SQL_VARYING;
      break;
  }
  s.Check();
  return p;
}

// Writes a planned value into its place in the message buffer; a blob is created and filled first.
void WriteParam(Status& s, IAttachment* att, ITransaction* tra, const ParamPlan& p, unsigned char* data) {
  switch (p.type) {
    case SQL_BLOB: {
      ISC_QUAD id{};
      IBlob* blob = att->createBlob(s.get(), tra, &id, 0, nullptr);
      s.Check();
      // A segment's length must fit 16 bits, so the value goes in pieces: 70000 bytes become
      // 32768, 32768 and 4464. An empty value writes no segment.
      for (qsizetype off = 0; off < p.bytes.size(); off += 32768) {
        const unsigned len = static_cast<unsigned>(std::min<qsizetype>(32768, p.bytes.size() - off));
        blob->putSegment(s.get(), len, p.bytes.constData() + off);
        if (s.Failed()) {
          // Cancelling reports into a second Status, so that the first error is the one thrown.
          Status s2;
          blob->cancel(s2.get());
          s.Check();
        }
      }
      blob->close(s.get());
      s.Check();
      // The message carries only the blob's id; the contents are already stored under this
      // transaction.
      std::memcpy(data, &id, sizeof id);
      break;
    }
    case SQL_INT64: {
      const int64_t x = p.bytes.toLongLong();
      // memcpy is used throughout because the byte buffer promises no alignment for the type
      // written.
      std::memcpy(data, &x, sizeof x);
      break;
    }
    case SQL_BOOLEAN: *data = p.bytes == "1" ? 1 : 0; break;
    case SQL_DOUBLE: {
      const double x = p.bytes.toDouble();
      std::memcpy(data, &x, sizeof x);
      break;
    }
    case SQL_TYPE_DATE: {
      const ISC_DATE x = p.bytes.toInt();
      std::memcpy(data, &x, sizeof x);
      break;
    }
    case SQL_TYPE_TIME: {
      const ISC_TIME x = p.bytes.toUInt();
      std::memcpy(data, &x, sizeof x);
      break;
    }
    case SQL_TIMESTAMP: {
      const QList<QByteArray> parts = p.bytes.split(' ');
      ISC_TIMESTAMP ts{parts[0].toInt(), parts[1].toUInt()};
      std::memcpy(data, &ts, sizeof ts);
      break;
    }
    case SQL_VARYING: {
      // A VARCHAR in the message is a two-byte length followed by the bytes, without a terminator.
      const uint16_t len = static_cast<uint16_t>(p.bytes.size());
      std::memcpy(data, &len, sizeof len);
      std::memcpy(data + 2, p.bytes.constData(), len);
      break;
    }
    default: break;
  }
}

// Input message built from the values.
class InputMessage {
 public:
  // Works in two passes: first every value is planned and its type set in the builder, then the
  // final layout is fetched and the values are written into it. Values belong to the placeholders
  // by position. The object must outlive the call that executes the statement, which reads its
  // buffer.
  InputMessage(IAttachment* att, ITransaction* tra, IStatement* st, const QVariantList& values) {
    Status s;
    MetaGuard declared{st->getInputMetadata(s.get())};
    s.Check();
    const unsigned n = declared.m->getCount(s.get());
    s.Check();
    // Checked first, since the loops below index `values` up to n.
    if (static_cast<unsigned>(values.size()) != n)
      throw Error(u"参数个数不符：语句要 %1 个，给了 %2 个"_s.arg(n).arg(values.size()));
    // Without parameters, Meta and Buffer both return null.
    if (n == 0) return;
    IMetadataBuilder* b = declared.m->getBuilder(s.get());
    s.Check();
    std::vector<ParamPlan> plans;
    plans.reserve(n);
    // The lowest bit of an SQL type only says whether NULL is allowed. It is masked off so that
    // 449 compares equal to SQL_VARYING, 448.
    for (unsigned i = 0; i < n; ++i)
      plans.push_back(PlanParam(s, b, i, declared.m->getType(s.get(), i) & ~1u, values[static_cast<int>(i)]));
    s.Check();
    // Offsets depend on the types and lengths of all the parameters, so they can be read only from
    // this final description.
    meta_.m = b->getMetadata(s.get());
    b->release();
    s.Check();
    buffer_.resize(meta_.m->getMessageLength(s.get()));
    s.Check();
    std::memset(buffer_.data(), 0, buffer_.size());
    for (unsigned i = 0; i < n; ++i) {
      const ParamPlan& p = plans[i];
      unsigned char* data = buffer_.data() + meta_.m->getOffset(s.get(), i);
      short* nullFlag = reinterpret_cast<short*>(buffer_.data() + meta_.m->getNullOffset(s.get(), i));
      s.Check();
      // The flag -1 means NULL and 0 a value. For NULL the data bytes stay zero and no blob is
      // created.
      if (p.type & kNullMark) {
        *nullFlag = -1;
        continue;
      }
      *nullFlag = 0;
      WriteParam(s, att, tra, p, data);
    }
  }

  IMessageMetadata* Meta() const { return meta_.m; }
  void* Buffer() { return buffer_.empty() ? nullptr : buffer_.data(); }

 private:
  MetaGuard meta_;
  std::vector<unsigned char> buffer_;
};

// How one output column is decoded into a packet value.
struct Column {
  unsigned type;
  int scale;
  unsigned charset;
  int subType;
  // Offsets are counted from the start of the row buffer.
  unsigned offset;
  unsigned nullOffset;
  // In bytes, not characters.
  unsigned length;
  // Kept for DecodeValue, which needs it to tell a text blob from a binary one.
  FieldType fieldType;
};

// Fills `col` for decoding and returns the description that goes into the packet. An unsupported
// type throws here, before any row is fetched.
FieldDef DescribeColumn(IMessageMetadata* meta, unsigned i, Column* col) {
  Status s;
  col->type = meta->getType(s.get(), i) & ~1u;
  col->scale = meta->getScale(s.get(), i);
  col->charset = meta->getCharSet(s.get(), i);
  col->subType = meta->getSubType(s.get(), i);
  col->offset = meta->getOffset(s.get(), i);
  col->nullOffset = meta->getNullOffset(s.get(), i);
  col->length = meta->getLength(s.get(), i);
  FieldDef f;
  const char* alias = meta->getAlias(s.get(), i);
  const char* field = meta->getField(s.get(), i);
  // A column without an alias falls back to its field name.
  f.name = QString::fromUtf8(alias && *alias ? alias : field);
  f.required = !meta->isNullable(s.get(), i);
  s.Check();
  // The engine gives byte lengths for the widest characters: a UTF-8 VARCHAR(20) reports 80, and
  // 80 / 4 gives the size 20.
  const unsigned bytesPerChar = col->charset == kCharsetUtf8 ? 4 : (col->charset == 3 ? 3 : 1);
  switch (col->type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
      // A negative scale means decimal places, shown up to what Decimal holds: scale -2 gives 2,
      // scale -6 gives 4. Zero and positive scales stand for whole numbers.
      if (col->scale < 0) {
        f.type = FieldType::Decimal;
        f.scale = std::min(-col->scale, Decimal::kScale);
      } else {
        f.type = FieldType::Integer;
      }
      break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: f.type = FieldType::Float; break;
    case SQL_TEXT:
    case SQL_VARYING:
      // Columns of raw octets hold bytes, not text, so they become Blob.
      if (col->charset == kCharsetOctets) {
        f.type = FieldType::Blob;
      } else {
        f.type = FieldType::String;
        f.size = static_cast<int>(col->length / bytesPerChar);
      }
      break;
    case SQL_TYPE_DATE: f.type = FieldType::Date; break;
    case SQL_TYPE_TIME: f.type = FieldType::Time; break;
    case SQL_TIMESTAMP: f.type = FieldType::DateTime; break;
    case SQL_BLOB: f.type = col->subType == 1 ? FieldType::Memo : FieldType::Blob; break;
    case SQL_BOOLEAN: f.type = FieldType::Boolean; break;
    case SQL_NULL: f.type = FieldType::String; break;
    default: throw Error(u"不支持的字段类型 %1：%2"_s.arg(col->type).arg(f.name));
  }
  col->fieldType = f.type;
  return f;
}

// Delphi-style names for duplicates: the second "ID" becomes "ID_1".
void MakeNamesUnique(QList<FieldDef>& fields) {
  // Each name is compared, ignoring case, only with those before it, which are final by then. ID,
  // ID, ID gives ID, ID_1, ID_2; ID, ID, ID_1 gives ID, ID_1, ID_1_1.
  for (int i = 1; i < fields.size(); ++i) {
    auto taken = [&](const QString& n) {
      for (int j = 0; j < i; ++j)
        if (fields[j].name.compare(n, Qt::CaseInsensitive) == 0) return true;
      return false;
    };
    if (!taken(fields[i].name)) continue;
    for (int k = 1;; ++k) {
      const QString candidate = fields[i].name + u'_' + QString::number(k);
      if (!taken(candidate)) {
        fields[i].name = candidate;
        break;
      }
    }
  }
}

// Reads the whole blob into memory. The transaction must still be active, since the blob is opened
// in it.
QByteArray ReadBlob(IAttachment* att, ITransaction* tra, ISC_QUAD* id) {
  Status s;
  IBlob* blob = att->openBlob(s.get(), tra, id, 0, nullptr);
  s.Check();
  QByteArray out;
  char buf[65535];
  for (;;) {
    unsigned len = 0;
    const int r = blob->getSegment(s.get(), sizeof buf, buf, &len);
    // RESULT_SEGMENT means that the segment is longer than the buffer; the part read is valid and
    // the rest comes with the next call.
    if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
      out.append(buf, len);
      continue;
    }
    if (r == IStatus::RESULT_NO_DATA) break;
    // The error is copied out before closing, which uses a Status of its own.
    Error e = s.MakeError();
    Status s2;
    blob->close(s2.get());
    if (s2.Failed()) blob->release();
    throw e;
  }
  blob->close(s.get());
  if (s.Failed()) {
    blob->release();
    s.Check();
  }
  return out;
}

// Serves one result: the constructor describes the columns and fills the packet's fields, then
// Decode is called for each row. Blobs are read while decoding, so the transaction must stay
// active throughout.
class RowDecoder {
 public:
  RowDecoder(IAttachment* att, ITransaction* tra, IMessageMetadata* meta, DataPacket* packet) : att_(att), tra_(tra) {
    Status s;
    const unsigned n = meta->getCount(s.get());
    s.Check();
    cols_.resize(n);
    texts_.resize(n);
    for (unsigned i = 0; i < n; ++i) packet->fields.append(DescribeColumn(meta, i, &cols_[i]));
    MakeNamesUnique(packet->fields);
  }

  // Appends the row in `buf` to `rows`, value by value into its cells.
  void Decode(const unsigned char* buf, PacketRows& rows) {
    // Between BeginRow and EndRow every column pushes exactly one value, NULL included, or later
    // cells would shift.
    rows.BeginRow(static_cast<qsizetype>(cols_.size()));
    for (size_t i = 0; i < cols_.size(); ++i) {
      const Column& c = cols_[i];
      if (*reinterpret_cast<const short*>(buf + c.nullOffset)) {
        rows.PushNull();
        continue;
      }
      // Only character VARCHAR columns share texts; the rest goes through DecodeValue.
      if (c.type == SQL_VARYING && c.charset != kCharsetOctets) {
        uint16_t len;
        std::memcpy(&len, buf + c.offset, sizeof len);
        PushText(i, reinterpret_cast<const char*>(buf + c.offset + 2), len, rows);
        continue;
      }
      DecodeValue(c, buf + c.offset, rows);
    }
    rows.EndRow();
  }

 private:
  // Texts repeat down a result (units, names, models, handlers): each column keeps the texts it
  // has decoded, and an equal text refers to the same string in the packet instead of converting,
  // allocating and storing it again (and freeing it with the packet). A column whose texts hardly
  // repeat stops looking after a while.
  void PushText(size_t column, const char* s, uint16_t len, PacketRows& rows) {
    Texts& t = texts_[column];
    // A column that has given up, or a text over the limit, is stored plainly and does not enter
    // the counts.
    if (!t.on || len > kMaxSharedText) return rows.PushString(QString::fromUtf8(s, len));
    const std::string_view key(s, len);
    ++t.looked;
    // Spares the hashing for runs of equal values. `last` is the latest shared text, so texts
    // stored plainly in between do not change it.
    if (t.lastSlot >= 0 && key == t.last) {  // the same as the row before
      ++t.hits;
      return rows.PushSharedString(t.lastSlot);
    }
    const size_t hash = std::hash<std::string_view>{}(key);
    qsizetype slot = t.seen.Find(key, hash);
    if (slot >= 0) {
      ++t.hits;
      rows.PushSharedString(slot);
    } else if (t.seen.Size() < kMaxSharedPerColumn) {
      // The returned slot is what later equal texts refer to.
      slot = rows.PushShareableString(QString::fromUtf8(s, len));
      t.seen.Add(key, hash, slot);
    } else {
      // Weighed only when the table is full and the text is new. At the first such text `looked`
      // is hits + 4097, so 1365 hits switch sharing off (5460 < 5462) and 1366 keep it (5464
      // against 5463).
      if (t.hits * 4 < t.looked) {
        t.on = false;  // mostly distinct (document numbers, serial keys): sharing costs more than it saves
        t.seen.Clear();
      }
      return rows.PushString(QString::fromUtf8(s, len));
    }
    // Reached only when the text was shared or newly added. A copy is needed because `key` points
    // into the row buffer, which the next fetch overwrites.
    t.last.assign(key);
    t.lastSlot = slot;
  }

  // Pushes exactly one value for a column that is not NULL, or throws.
  void DecodeValue(const Column& c, const unsigned char* p, PacketRows& rows) const {
    switch (c.type) {
      case SQL_SHORT:
      case SQL_LONG:
      case SQL_INT64: {
        int64_t v;
        if (c.type == SQL_SHORT) {
          int16_t x;
          std::memcpy(&x, p, sizeof x);
          v = x;
        } else if (c.type == SQL_LONG) {
          int32_t x;
          std::memcpy(&x, p, sizeof x);
          v = x;
        } else {
          std::memcpy(&v, p, sizeof v);
        }
        // The engine's scales lie in -18..0; other values come only from damaged metadata (a
        // restored backup may carry any), and 10 to their power does not fit.
        if (c.scale > 18 || c.scale < -18) throw Error(u"数值列的小数位数无效（数据库结构已损坏）"_s);
        if (c.scale >= 0) {
          if (c.scale == 0) return rows.PushInt(v);
          // 128 bits hold any 64-bit value times 10 to the 18th, so the range can be tested after
          // multiplying instead of overflowing.
          const __int128 scaled = static_cast<__int128>(v) * Pow10(c.scale);
          if (scaled > INT64_MAX || scaled < INT64_MIN) throw Error(u"数值超出整数的范围"_s);
          return rows.PushInt(static_cast<int64_t>(scaled));
        }
        const int shift = Decimal::kScale + c.scale;  // scale -2 gives ten-thousandths * 100
        if (shift >= 0) {
          // Example: 12.34 in a NUMERIC(9,2) column is stored as 1234; shift 2 makes it 123400
          // ten-thousandths.
          const __int128 raw = static_cast<__int128>(v) * Pow10(shift);
          if (raw > INT64_MAX || raw < INT64_MIN) throw Error(u"数值超出定点数的范围"_s);
          return rows.PushDecimal(static_cast<int64_t>(raw));
        }
        // More places than Decimal holds are rounded half to even. At scale -6 the shift is -2:
        // 1234450 / 100 = 12344.5 becomes 12344, while 1234550 / 100 = 12345.5 becomes 12346.
        return rows.PushDecimal(DivideRounded(v, Pow10(-shift), RoundMode::HalfEven));
      }
      case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, sizeof x);
        return rows.PushDouble(static_cast<double>(x));
      }
      case SQL_DOUBLE:
      case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return rows.PushDouble(x);
      }
      case SQL_TEXT: {
        const char* s = reinterpret_cast<const char*>(p);
        int len = static_cast<int>(c.length);
        // Bytes are returned before the trimming below, because a trailing 0x20 is data there. In
        // text, trailing blanks are lost even when they were entered on purpose.
        if (c.charset == kCharsetOctets) return rows.PushBytes(QByteArray(s, len));
        while (len > 0 && s[len - 1] == ' ') --len;  // CHAR is padded to its byte length
        return rows.PushString(QString::fromUtf8(s, len));
      }
      case SQL_VARYING: {
        uint16_t len;
        std::memcpy(&len, p, sizeof len);
        const char* s = reinterpret_cast<const char*>(p + 2);
        if (c.charset == kCharsetOctets) return rows.PushBytes(QByteArray(s, len));
        return rows.PushString(QString::fromUtf8(s, len));
      }
      case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, p, sizeof d);
        return rows.PushDate(DecodeDate(d));
      }
      case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        return rows.PushTime(DecodeTime(t));
      }
      case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return rows.PushDateTime(DecodeDate(ts.timestamp_date), DecodeTime(ts.timestamp_time));
      }
      case SQL_BOOLEAN: return rows.PushBool(*p != 0);
      case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        // The row holds only the blob's id, so the contents are fetched now, while the transaction
        // is open.
        const QByteArray bytes = ReadBlob(att_, tra_, &id);
        if (c.fieldType == FieldType::Memo) return rows.PushString(QString::fromUtf8(bytes));
        return rows.PushBytes(bytes);
      }
      default: return rows.PushNull();
    }
  }

  static constexpr uint16_t kMaxSharedText = 256;
  // Together with the length limit this caps the texts kept for a column at 4096 * 256 bytes, 1
  // MiB, well within a 32-bit offset.
  static constexpr size_t kMaxSharedPerColumn = 4096;
  // The texts of one column and their slots: open addressing over a power-of-two table, the texts'
  // bytes back to back (a node-based map spent most of the decoding in its bucket lookups).
  class TextSlots {
   public:
    size_t Size() const { return count_; }
    // Returns -1 when the text is not there. Probing moves on from the hashed place to the first
    // free entry; one always exists because Add keeps the table at most half full.
    qsizetype Find(std::string_view key, size_t hash) const {
      if (table_.empty()) return -1;
      for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
        const Entry& e = table_[i];
        if (e.slot < 0) return -1;
        if (e.hash == hash && e.len == key.size() && std::memcmp(bytes_.data() + e.offset, key.data(), key.size()) == 0)
          return e.slot;
      }
    }
    // The text must not be in the table yet; this is not checked. The table starts at 64 entries
    // and doubles with the 33rd text, as 33 * 2 exceeds 64.
    void Add(std::string_view key, size_t hash, qsizetype slot) {
      if ((count_ + 1) * 2 > table_.size()) Rehash(table_.empty() ? 64 : table_.size() * 2);
      // The offset has to be taken before the text is appended.
      Entry e{hash, static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(key.size()), slot};
      bytes_.append(key);
      Place(e);
      ++count_;
    }
    // mask_ keeps its old value, which does no harm: with an empty table Find returns at once and
    // Add rehashes first.
    void Clear() {
      table_ = {};
      bytes_ = {};
      count_ = 0;
    }

   private:
    struct Entry {
      // Kept so that a rehash need not read the texts again, and so that most unequal texts are
      // told apart without comparing bytes.
      size_t hash;
      // An offset rather than a pointer, since bytes_ may move as it grows.
      uint32_t offset;
      uint32_t len;
      qsizetype slot = -1;  // -1: free
    };
    // Needs at least one free entry, or the probing would not end.
    void Place(const Entry& e) {
      size_t i = e.hash & mask_;
      while (table_[i].slot >= 0) i = (i + 1) & mask_;
      table_[i] = e;
    }
    // The capacity must be a power of two: mask_ then has all its low bits set (64 gives 63) and
    // `hash & mask_` picks a valid place.
    void Rehash(size_t capacity) {
      std::vector<Entry> old;
      old.swap(table_);
      table_.assign(capacity, Entry{});
      mask_ = capacity - 1;
      for (const Entry& e : old)
        if (e.slot >= 0) Place(e);
    }
    std::vector<Entry> table_;
    std::string bytes_;
    size_t mask_ = 0;
    size_t count_ = 0;
  };
  struct Texts {
    TextSlots seen;  // text: its slot
    std::string last;  // the last text shared, and its slot
    // -1 until the column has shared its first text, so that an empty first text is not taken for
    // a repeat of the empty `last`.
    qsizetype lastSlot = -1;
    int64_t looked = 0;
    int64_t hits = 0;
    bool on = true;
  };

  // Borrowed from the caller, like the transaction; neither is released here.
  IAttachment* att_;
  ITransaction* tra_;
  std::vector<Column> cols_;
  std::vector<Texts> texts_;
};

// The length passed is that of the UTF-8 bytes, not of the QString. The caller owns the returned
// statement.
IStatement* Prepare(IAttachment* att, ITransaction* tra, const QString& sql) {
  Status s;
  const QByteArray text = sql.toUtf8();
  IStatement* st = att->prepare(s.get(), tra, static_cast<unsigned>(text.size()), text.constData(), kDialect,
                                IStatement::PREPARE_PREFETCH_METADATA);
  s.Check();
  return st;
}

// Lists the values in the order of the placeholders, so a name used twice gives its value twice.
// Names match regardless of case; keys that no placeholder uses are ignored, and a missing one
// throws.
QVariantList NamedValues(const QStringList& names, const QVariantMap& named) {
  QVariantList values;
  for (const QString& n : names) {
    bool found = false;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
      if (it.key().compare(n, Qt::CaseInsensitive) == 0) {
        values << it.value();
        found = true;
        break;
      }
    }
    if (!found) throw Error(u"缺少参数值："_s + n);
  }
  return values;
}

}  // namespace

namespace detail {
// A statement for one use on a connection: taken from its cache or prepared, and handed back to the
// cache afterwards; freed instead when the use failed.
struct StatementLease {
  StatementLease(Connection& c, ITransaction* tra, const QString& text) : con(c), sql(text) {
    st = con.TakeCached(sql, &type);
    if (st) return;
    st = Prepare(con.Handle(), tra, sql);
    Status s;
    type = st->getType(s.get());
    if (s.Failed()) {
      // Freed here because a destructor does not run for an object whose constructor throws.
      Connection::StatementCache::Free(st);
      st = nullptr;
      s.Check();
    }
  }
  // An exception on the way leaves `ok` false, so a statement in an unknown state is freed and not
  // reused.
  ~StatementLease() {
    if (!st) return;
    if (ok) con.ReturnToCache(sql, st, type);
    else Connection::StatementCache::Free(st);
  }
  StatementLease(const StatementLease&) = delete;
  StatementLease& operator=(const StatementLease&) = delete;

  Connection& con;
  QString sql;
  IStatement* st = nullptr;
  unsigned type = 0;
  // Set by the user of the lease once execution is complete and no cursor is open on the
  // statement.
  bool ok = false;
};
}  // namespace detail

// Replaces :name by ? in one pass and appends each name, repeats included, to `names`. Quoted
// texts and comments are copied unchanged: "a = :id AND b = ':x'" becomes "a = ? AND b = ':x'"
// with the single name id.
QString RewriteNamedParams(const QString& sql, QStringList* names) {
  QString out;
  out.reserve(sql.size());
  const int n = static_cast<int>(sql.size());
  for (int i = 0; i < n;) {
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {
      const int start = i++;
      while (i < n) {
        if (sql[i] == c) {
          // A doubled quote, as in 'it''s', stands for one character and does not end the text.
          // Without a closing quote the rest of the statement is copied.
          if (i + 1 < n && sql[i + 1] == c) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      out += QStringView(sql).mid(start, i - start);
      continue;
    }
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
      // The comment stops before the line break, which the main loop then copies like any other
      // character.
      const int start = i;
      while (i < n && sql[i] != u'\n') ++i;
      out += QStringView(sql).mid(start, i - start);
      continue;
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
      const int start = i;
      const qsizetype end = sql.indexOf(u"*/"_s, i + 2);
      i = end < 0 ? n : static_cast<int>(end) + 2;
      out += QStringView(sql).mid(start, i - start);
      continue;
    }
    // A colon before a digit or a blank is no parameter and is copied, as in the array bounds 1:5.
    if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
      int k = i + 1;
      while (k < n && (sql[k].isLetterOrNumber() || sql[k] == u'_' || sql[k] == u'$')) ++k;
      if (names) *names << sql.mid(i + 1, k - i - 1);
      out += u'?';
      i = k;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Connection& connection, TransactionMode mode) : con_(connection) {
  // Handle() is used below and needs a live attachment.
  if (!con_.IsConnected()) throw Error(u"数据库未连接"_s);
  Status s;
  IXpbBuilder* tpb = detail::Util()->getXpbBuilder(s.get(), IXpbBuilder::TPB, nullptr, 0);
  s.Check();
  tpb->insertTag(s.get(), mode == TransactionMode::ReadWrite ? isc_tpb_write : isc_tpb_read);
  // A snapshot sees the data as they were at its start. The other modes see what is committed at
  // the time of reading, and rec_version lets them read the last committed version of a row that
  // another transaction is changing.
  if (mode == TransactionMode::ReadOnlySnapshot) {
    tpb->insertTag(s.get(), isc_tpb_concurrency);
  } else {
    tpb->insertTag(s.get(), isc_tpb_read_committed);
    tpb->insertTag(s.get(), isc_tpb_rec_version);
  }
  // Everything runs on one thread: waiting for a lock held by this process would never end.
  tpb->insertTag(s.get(), isc_tpb_nowait);
  s.Check();
  tra_ = con_.Handle()->startTransaction(s.get(), tpb->getBufferLength(s.get()), tpb->getBuffer(s.get()));
  // Disposed of before the error check, as in Open.
  tpb->dispose();
  if (s.Failed()) {
    tra_ = nullptr;
    s.Check();
  }
  // Listed by address and only once started, so that Detach can end it. The object must therefore
  // stay where it is while active.
  con_.open_.push_back(this);
}

// A destructor must not throw, so a failed rollback is only released. After Commit, Rollback or
// Detach there is nothing left to do.
Transaction::~Transaction() {
  if (!tra_) return;
  Status s;
  tra_->rollback(s.get());
  if (s.Failed()) tra_->release();
  Forget();
}

// Marks the object inactive and takes it off the connection's list; the engine's handle must
// already be ended or released.
void Transaction::Forget() {
  tra_ = nullptr;
  auto& open = con_.open_;
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void Transaction::Commit() {
  if (!tra_) throw Error(u"事务未开始"_s);
  Status s;
  tra_->commit(s.get());
  s.Check();  // still active on failure: the destructor rolls it back
  Forget();
}

// Does nothing on an inactive transaction. Even when it fails, the transaction is released and
// forgotten before the throw, so it cannot be tried again.
void Transaction::Rollback() {
  if (!tra_) return;
  Status s;
  tra_->rollback(s.get());
  if (s.Failed()) {
    tra_->release();
    Forget();
    s.Check();
  }
  Forget();
}

// Returns the number of records affected, and 0 for a SELECT. `ok` is set only after success, so
// any throw makes the lease free the statement.
int64_t Transaction::Execute(const QString& sql, const QVariantList& params) {
  if (!tra_) throw Error(u"事务未开始"_s);
  IAttachment* att = con_.Handle();
  detail::StatementLease st(con_, tra_, sql);
  Status s;
  const unsigned type = st.type;
  // Kept statements would hold on to the objects that DDL changes.
  if (type == isc_info_sql_stmt_ddl) con_.ClearStatementCache();
  InputMessage in(att, tra_, st.st, params);
  // A SELECT is opened and closed without fetching, so its rows are not seen here; Query returns
  // them.
  if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
    IResultSet* rs = st.st->openCursor(s.get(), tra_, in.Meta(), in.Buffer(), nullptr, 0);
    s.Check();
    rs->close(s.get());
    if (s.Failed()) rs->release();
    s.Check();
    st.ok = true;
    return 0;
  }
  // Some statements give back a row, such as a procedure with output values. The engine needs room
  // for it although the row is dropped.
  MetaGuard out{st.st->getOutputMetadata(s.get())};
  s.Check();
  std::vector<unsigned char> outBuf(out.m->getMessageLength(s.get()));
  s.Check();
  st.st->execute(s.get(), tra_, in.Meta(), in.Buffer(), out.m, outBuf.empty() ? nullptr : outBuf.data());
  s.Check();
  const ISC_UINT64 affected = st.st->getAffectedRecords(s.get());
  // The statement has already run, so failing to get the count is not an error; 0 is returned.
  const bool failed = s.Failed();
  st.ok = true;
  return failed ? 0 : static_cast<int64_t>(affected);
}

int64_t Transaction::Execute(const QString& sql, const QVariantMap& named) {
  QStringList names;
  const QString rewritten = RewriteNamedParams(sql, &names);
  return Execute(rewritten, NamedValues(names, named));
}

// Reads all rows into memory and closes the cursor before returning. The packet has its fields
// even when no row comes.
DataPacket Transaction::Query(const QString& sql, const QVariantList& params) {
  if (!tra_) throw Error(u"事务未开始"_s);
  IAttachment* att = con_.Handle();
  detail::StatementLease st(con_, tra_, sql);
  Status s;
  const unsigned type = st.type;
  MetaGuard out{st.st->getOutputMetadata(s.get())};
  s.Check();
  const unsigned columns = out.m->getCount(s.get());
  s.Check();
  const bool cursor = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
  // Refused before InputMessage is built, so no blob has been created for a statement that will
  // not run.
  if (columns == 0 || (!cursor && type != isc_info_sql_stmt_exec_procedure)) throw Error(u"语句不返回结果集："_s + sql);
  InputMessage in(att, tra_, st.st, params);
  DataPacket packet;
  RowDecoder decoder(att, tra_, out.m, &packet);
  std::vector<unsigned char> buf(out.m->getMessageLength(s.get()));
  s.Check();
  // A procedure gives its single row straight from execute, without a cursor.
  if (!cursor) {
    st.st->execute(s.get(), tra_, in.Meta(), in.Buffer(), out.m, buf.data());
    s.Check();
    decoder.Decode(buf.data(), packet.rows);
    st.ok = true;
    return packet;
  }
  IResultSet* rs = st.st->openCursor(s.get(), tra_, in.Meta(), in.Buffer(), out.m, 0);
  s.Check();
  try {
    for (;;) {
      const int r = rs->fetchNext(s.get(), buf.data());
      if (r == IStatus::RESULT_OK) {
        decoder.Decode(buf.data(), packet.rows);
        continue;
      }
      if (r == IStatus::RESULT_NO_DATA) break;
      // Any other result is normally an error and throws here, to be caught below.
      s.Check();
      break;
    }
  } catch (...) {
    // Closes the cursor after a failed fetch or decode with a Status of its own; the first
    // exception goes on to the caller.
    Status s2;
    rs->close(s2.get());
    if (s2.Failed()) rs->release();
    throw;
  }
  rs->close(s.get());
  if (s.Failed()) {
    rs->release();
    s.Check();
  }
  // Set only after the cursor is closed, since a kept statement must be free for its next use.
  st.ok = true;
  return packet;
}

// The cache goes by the rewritten text, so statements that differ only in parameter names share
// one prepared statement.
DataPacket Transaction::Query(const QString& sql, const QVariantMap& named) {
  QStringList names;
  const QString rewritten = RewriteNamedParams(sql, &names);
  return Query(rewritten, NamedValues(names, named));
}

}  // namespace fb
