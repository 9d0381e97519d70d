#pragma once
// Backup and restore through the engine's service manager ("service_mgr", embedded).
// Backup files are ordinary Firebird backups (gbak reads them).

#include <QString>
#include <QStringList>

namespace fb {

struct ServiceResult {
  bool ok = false;
  QString errorText;  // the engine's text when !ok
  QStringList lines;  // verbose output of the service
};

struct ServiceParams {
  QString user = QStringLiteral("SYSDBA");
  QString password;
};

// Backs dbPath up into backupFile. The backup is written next to the target under a temporary
// name and moved onto backupFile only when complete, so a failed run leaves backupFile as it was.
ServiceResult Backup(const QString& dbPath, const QString& backupFile, const ServiceParams& params = {});

// Restores backupFile into dbPath. The new database is built under a temporary name next to dbPath
// and replaces dbPath only when the restore succeeded (replace must be true when dbPath exists);
// a failed restore leaves dbPath untouched. pageSize 0 keeps the backup's page size.
// A dbPath that is attached (in this process or another) is refused.
ServiceResult Restore(const QString& backupFile, const QString& dbPath, bool replace, int pageSize = 0,
                      const ServiceParams& params = {});

}  // namespace fb
