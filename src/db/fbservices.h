#pragma once
// Backup, restore and validation through the engine's service manager. Each run goes to the
// service tool (ledger_dbsvc, beside the program), a child process with its own embedded engine:
// a crash or a hang of the engine on a damaged file ends the child, and the run fails with a
// reason. Backup files are ordinary Firebird backups (gbak reads them).

#include <QString>
#include <QStringList>

namespace fb {

struct ServiceResult {
  bool ok = false;
  QString errorText;  // details for the log when !ok (the engine's text, the child's exit)
  QString reason;  // when !ok: a short Chinese reason for the operator
  QStringList lines;  // verbose output of the service
};

struct ServiceParams {
  QString user = QStringLiteral("SYSDBA");
  QString password;
};

// Backs dbPath up into backupFile. The backup is written next to the target under a temporary
// name and moved onto backupFile only when complete, so a failed run leaves backupFile as it was.
// dbPath must not be attached in this process (the child opens it).
ServiceResult Backup(const QString& dbPath, const QString& backupFile, const ServiceParams& params = {});

// Restores backupFile into dbPath. The new database is built under a temporary name next to dbPath,
// passes the engine's full validation, and replaces dbPath only then (replace must be true when
// dbPath exists); a failed restore leaves dbPath untouched and no partial file behind.
// pageSize 0 keeps the backup's page size. A dbPath that is attached (in this process or another)
// is refused.
ServiceResult Restore(const QString& backupFile, const QString& dbPath, bool replace, int pageSize = 0,
                      const ServiceParams& params = {});

// The engine's full read-only validation of a database that nobody has open.
ServiceResult Validate(const QString& dbPath, const ServiceParams& params = {});

// Opens dbPath in the service tool as the program would and reads every record of every table of
// its own, so that a damaged file that would hang or abort the engine fails here instead. A child
// that writes nothing for idleMs (it writes a line per table) is killed. dbPath must not be
// attached in this process.
ServiceResult Probe(const QString& dbPath, int idleMs, const ServiceParams& params = {});

// Where the service tool is: by default "ledger_dbsvc" in the program's folder. Tests and tools
// outside the program root set it; an empty path restores the default.
void SetServiceToolPath(const QString& path);
QString ServiceToolPath();

// A child that writes nothing for idleMs, or runs longer than totalMs, is killed and the run fails.
struct ServiceLimits {
  int idleMs = 10 * 60 * 1000;
  qint64 totalMs = qint64(6) * 60 * 60 * 1000;
};
void SetServiceLimits(const ServiceLimits& limits);
ServiceLimits CurrentServiceLimits();

}  // namespace fb
