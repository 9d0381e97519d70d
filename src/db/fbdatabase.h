#pragma once
// Firebird 3 embedded access over the engine's object API: connections, RAII transactions,
// statements with parameters, SELECT results as data packets.
//
// A plain file path opens the file in this process (provider Engine12); no server is involved.
// In the default server mode a database file is open to one process at a time: a second process
// gets an Error ("Database already opened with engine instance...").

#include "core/dataset/datapacket.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
}  // namespace Firebird

namespace fb {
namespace detail {
struct StatementLease;
}

// An engine failure: the engine's full text (the lines isql-fb prints, joined by "\n"),
// its SQLCODE, SQLSTATE and the status vector's error codes (isc_arg_gds values).
class Error : public std::runtime_error {
 public:
  Error(const QString& text, int sqlCode = 0, QString sqlState = QString(), std::vector<intptr_t> codes = {});
  QString Text() const { return text_; }
  int SqlCode() const { return sqlCode_; }
  QString SqlState() const { return sqlState_; }
  const std::vector<intptr_t>& Codes() const { return codes_; }
  bool HasCode(intptr_t code) const;

 private:
  QString text_;
  int sqlCode_;
  QString sqlState_;
  std::vector<intptr_t> codes_;
};

// True while a Connection of this process is attached to the file (by its canonical path).
bool IsAttachedInThisProcess(const QString& path);

// Sets FIREBIRD_LOCK to a writable per-user folder unless the environment already sets it.
// Runs by itself before the first attach; returns the folder in use.
QString EnsureLockFolder();

struct ConnectParams {
  QString user = QStringLiteral("SYSDBA");
  QString password;  // embedded mode does not check it
  QString charset = QStringLiteral("UTF8");
  QString role;
  // Sets the database's sweep interval to 0 at the attach: the engine never sweeps it on its own.
  bool noAutoSweep = false;
};

class Connection {
 public:
  Connection();
  ~Connection();  // detaches, errors ignored
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing database file. Throws Error (file missing, not a database, in use).
  void Attach(const QString& path, const ConnectParams& params = {});
  // Creates a new database file (never over an existing one) and stays attached to it.
  void Create(const QString& path, const ConnectParams& params = {}, int pageSize = 16384);
  // Detaches; rolls back what is still open. Harmless when not connected.
  void Detach();
  bool IsConnected() const { return att_ != nullptr; }
  QString Path() const { return path_; }

  // One statement in a transaction of its own, committed on success.
  void ExecuteInOwnTransaction(const QString& sql, const QVariantList& params = {});
  // One SELECT in a transaction of its own (committed: a selectable procedure may write).
  DataPacket QueryInOwnTransaction(const QString& sql, const QVariantList& params = {});

  Firebird::IAttachment* Handle() const { return att_; }

  // Keeps up to `capacity` prepared statements (SELECT, INSERT, UPDATE, DELETE, EXECUTE PROCEDURE)
  // for reuse by any later transaction, keyed by their text, from the second use of a text on; the
  // least recently used is dropped first; 0 (the default) keeps none. A DDL statement run on this
  // connection drops them all first.
  void SetStatementCacheCapacity(int capacity);
  int StatementCacheCapacity() const { return cacheCapacity_; }
  // Statements kept now, and how many prepares the cache saved so far.
  int CachedStatementCount() const;
  int64_t StatementCacheHits() const { return cacheHits_; }
  // Frees every kept statement.
  void ClearStatementCache();

 private:
  class StatementCache;
  friend struct detail::StatementLease;
  // A kept statement of this text (taken out while in use) or null.
  Firebird::IStatement* TakeCached(const QString& sql, unsigned* type);
  // Keeps a statement after use (frees it when the cache is off or it is not cacheable).
  void ReturnToCache(const QString& sql, Firebird::IStatement* st, unsigned type);
  // Attach (pageSize 0) or create the file, then register it as attached in this process.
  void Open(const QString& path, const ConnectParams& params, int pageSize, bool create);
  friend class Transaction;
  Firebird::IAttachment* att_ = nullptr;
  QString path_;
  std::vector<class Transaction*> open_;
  std::unique_ptr<StatementCache> cache_;
  int cacheCapacity_ = 0;
  int64_t cacheHits_ = 0;
};

// ReadOnlySnapshot: every statement of the transaction sees the database as it stood at its start.
enum class TransactionMode : uint8_t { ReadWrite, ReadOnly, ReadOnlySnapshot };

// A transaction that rolls back on destruction unless it was committed. The connection must
// outlive it; detaching the connection rolls it back.
// Statement parameters: positional '?' placeholders with a QVariantList, or ":name" placeholders
// with a QVariantMap (names without regard to case). A QByteArray bound to a BLOB parameter is
// written as a blob; a QString to a text BLOB likewise. Decimal binds exactly.
class Transaction {
 public:
  explicit Transaction(Connection& connection, TransactionMode mode = TransactionMode::ReadWrite);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();
  void Rollback();
  bool IsActive() const { return tra_ != nullptr; }

  // Any statement, DDL included; returns the rows affected (0 for DDL).
  int64_t Execute(const QString& sql, const QVariantList& params = {});
  int64_t Execute(const QString& sql, const QVariantMap& named);
  // A statement that returns rows (SELECT, or EXECUTE PROCEDURE with outputs): all of them.
  // Throws Error when the statement returns no result set.
  DataPacket Query(const QString& sql, const QVariantList& params = {});
  DataPacket Query(const QString& sql, const QVariantMap& named);

  Firebird::ITransaction* Handle() const { return tra_; }
  Connection& Owner() const { return con_; }

 private:
  void Forget();

  Connection& con_;
  Firebird::ITransaction* tra_ = nullptr;
};

// Replaces ":name" placeholders outside quotes and comments by '?'; returns the names in order.
QString RewriteNamedParams(const QString& sql, QStringList* names);

}  // namespace fb
