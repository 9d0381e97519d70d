#pragma once
// The engine's backup, restore and validation services run in this process. Only the service tool
// (tool/dbsvc.cpp) calls these: the program runs them in that child process through fbservices.h,
// so that a crash of the engine on a damaged file ends the child, not the program.

#include "db/fbservices.h"

#include <functional>

namespace fb::local {

// Backs dbPath up into outFile, which must not exist; a failed run removes what it wrote.
ServiceResult Backup(const QString& dbPath, const QString& outFile, const ServiceParams& params);

// Restores backupFile into a new database outFile (must not exist); pageSize 0 keeps the backup's.
// A run without gbak's closing line counts as failed; a failed run removes outFile.
ServiceResult Restore(const QString& backupFile, const QString& outFile, int pageSize, const ServiceParams& params);

// Full read-only validation of dbPath (records, pages, indexes); the database must not be in use.
// Any error the engine's validation reports makes the result fail, with the engine's summary.
ServiceResult Validate(const QString& dbPath, const ServiceParams& params);

// Opens dbPath as the program does (UTF8) and reads every record of every table of its own, one
// verbose line per table, each also handed to `progress` as soon as it is read; fails with the
// engine's text when the database cannot be read. The database must not be in use.
ServiceResult Probe(const QString& dbPath, const ServiceParams& params,
                    const std::function<void(const QString&)>& progress = {});

}  // namespace fb::local
