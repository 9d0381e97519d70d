#pragma once
// Rules of account-set folders and backup file names.

#include <QDate>
#include <QString>
#include <QStringList>

// A folder name of a-z and 0-9 only (either case), not empty.
bool IsZtDirName(const QString& name);
// Deletes the subfolders of dataPath that no registered folder names (compared without regard to
// case) and that hold only what the program puts in an account-set folder (the files of templateDir,
// Set.Ini, layout files, the program's temporary files), or that carry kZtDeletingMarker (a delete
// cut off after its row went). A folder holding a data.mdb, one whose name breaks the folder rule
// and one holding anything else are left; their names go to `kept`. A registered folder loses a
// marker of a delete that did not happen. Errors are ignored; returns what was deleted.
QStringList CleanOrphanZtFolders(const QString& dataPath, const QStringList& registeredDirs,
                                 const QString& templateDir = QString(), QStringList* kept = nullptr);
// Put into an account-set folder before its list row is deleted: a folder whose row is gone and that
// carries it is what an interrupted delete left, and the cleanup removes it whole.
extern const QString kZtDeletingMarker;
// Deletes an account-set folder with the marker kept to the last, so that a stop half way still
// leaves it marked. False when something could not be removed.
bool DeleteMarkedZtFolder(const QString& folder);
// Puts back a data.mdb that an interrupted restore left aside, and removes the program's stale
// temporary files in every account-set folder; returns the files removed.
QStringList RecoverZtFolders(const QString& dataPath);
// "<dir> yyyy-MM-dd 备份.ZvBak".
QString DefaultBackupFileName(const QString& dirName, const QDate& date);
// The chosen name with the extension ".ZvBak", replacing any other.
QString WithBackupExtension(const QString& fileName);
