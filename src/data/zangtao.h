#pragma once
// Rules of account-set folders and backup file names.

#include <QDate>
#include <QString>
#include <QStringList>

// A folder name of a-z and 0-9 only (either case), not empty.
bool IsZtDirName(const QString& name);
// Deletes the subfolders of dataPath that no registered folder names (compared without regard to
// case). A folder holding a data.mdb is never deleted. Errors are ignored; returns what was deleted.
QStringList CleanOrphanZtFolders(const QString& dataPath, const QStringList& registeredDirs);
// "<dir> yyyy-MM-dd 备份.ZvBak".
QString DefaultBackupFileName(const QString& dirName, const QDate& date);
// The chosen name with the extension ".ZvBak", replacing any other.
QString WithBackupExtension(const QString& fileName);
