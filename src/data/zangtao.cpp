/*
 * Cleans up and repairs account-set folders below a data path and forms backup file names. A
 * marker file in a folder means that its deletion has begun, so a later cleanup can finish it.
 * Cleanup asks in turn whether a folder is registered, marked or holds a database, and deletes an
 * unmarked one only when its contents are all the program's own. Recovery puts a set-aside
 * database back before it removes stale temporary files.
 */
#include "data/zangtao.h"

#include "core/fileio/safefile.h"
#include "core/foundation/routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool IsZtDirName(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    // ASCII only, where QChar's letter test would admit other scripts. Dots and slashes fail too,
    // so an accepted name cannot lead to another folder.
    const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    if (!ok) return false;
  }
  return true;
}

const QString kZtDeletingMarker = u".ledger-deleting"_s;

bool DeleteMarkedZtFolder(const QString& folder) {
  const QDir dir(folder);
  bool ok = true;
  for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    // The marker stays until everything else is gone; a deletion broken off halfway can then still
    // be recognised and continued.
    if (e.fileName() == kZtDeletingMarker) continue;
    // A link to a folder goes to the file branch, which removes the link and leaves its target
    // alone.
    if (e.isDir() && !e.isSymLink()) {
      try {
        DeleteFolder(e.filePath());
      } catch (const std::exception&) {
        ok = false;
      }
    } else if (!QFile::remove(e.filePath())) {
      ok = false;
    }
  }
  // One failure does not stop the loop, so as much as possible is removed, but the folder and its
  // marker remain for another attempt.
  if (!ok) return false;
  try {
    DeleteFolder(folder);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

namespace {
bool HoldsDataMdb(const QString& folder) {
  // Compares the listed names because a direct lookup on a case-sensitive file system would miss
  // "DATA.MDB".
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& f : files)
    if (f.compare(u"data.mdb"_s, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Whether `name` is a file the program itself puts in an account-set folder: a file of the template
// folder, the settings, a layout file, or a temporary file of the program.
bool IsProgramFile(const QString& name, const QStringList& templateFiles) {
  if (templateFiles.contains(name, Qt::CaseInsensitive)) return true;
  if (name.compare(u"Set.Ini"_s, Qt::CaseInsensitive) == 0) return true;
  if (name.endsWith(u".db"_s, Qt::CaseInsensitive)) return true;
  if (name == u".ledger-creating"_s) return true;
  return IsProgramTempFile(name);
}

// A folder the cleanup may take: named by the folder rule, a real folder, and holding nothing but
// program files (no subfolders, no links).
bool HoldsOnlyProgramFiles(const QString& folder, const QStringList& templateFiles) {
  const QFileInfo fi(folder);
  // The link test is needed besides isDir(), which follows links and would accept one that points
  // to a folder.
  if (fi.isSymLink() || !fi.isDir()) return false;
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                           QDir::NoDotAndDotDot);
  for (const QFileInfo& e : entries) {
    if (e.isSymLink() || !e.isFile()) return false;
    if (!IsProgramFile(e.fileName(), templateFiles)) return false;
  }
  return true;
}
}  // namespace

QStringList CleanOrphanZtFolders(const QString& dataPath, const QStringList& registeredDirs, const QString& templateDir,
                                 QStringList* kept) {
  QStringList folders;
  ListSubFolders(dataPath, folders);
  // An empty path must not reach QDir, which would take it for the current directory and count its
  // files as template files.
  const QStringList templateFiles = templateDir.isEmpty() ? QStringList()
                                                          : QDir(templateDir).entryList(QDir::Files | QDir::Hidden);
  QStringList deleted;
  for (const QString& folder : folders) {
    const QString name = QFileInfo(folder).fileName();
    const QString marker = folder + u'/' + kZtDeletingMarker;
    if (registeredDirs.contains(name.trimmed(), Qt::CaseInsensitive)) {
      // A marker left in a registered folder is removed, or the folder would be deleted with its
      // database if it ever dropped out of the list.
      if (QFileInfo(marker).isFile()) QFile::remove(marker);
      continue;
    }
    // Stands before the database test on purpose: a marked folder is deleted even when it still
    // holds data.mdb.
    if (IsZtDirName(name) && QFileInfo(marker).isFile()) {
      if (DeleteMarkedZtFolder(folder)) deleted << name;
      else if (kept) *kept << name;
      continue;
    }
    // An unregistered folder with a database is left alone and not listed in `kept`.
    if (HoldsDataMdb(folder)) continue;
    if (!IsZtDirName(name) || !HoldsOnlyProgramFiles(folder, templateFiles)) {
      if (kept) *kept << name;
      continue;
    }
    try {
      DeleteFolder(folder);
      deleted << name;
    } catch (const std::exception&) {
    }
  }
  return deleted;
}

QStringList RecoverZtFolders(const QString& dataPath) {
  QStringList folders;
  ListSubFolders(dataPath, folders);
  QStringList removed;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    // A restore swap keeps the previous books as ".data.mdb.old.ledger-tmp-..." until the new file
    // is in place: without a data.mdb that file is put back.
    if (!HoldsDataMdb(folder)) {
      for (const QFileInfo& f : files) {
        // If the rename fails, the loop tries the next candidate; the first success ends it.
        if (f.fileName().startsWith(u".data.mdb.old.ledger-tmp-"_s) && IsStaleProgramTempFile(f.filePath()) &&
            ReplaceFile(f.filePath(), dir.filePath(u"data.mdb"_s)))
          break;
      }
    }
    // Listed afresh, because a file just put back no longer bears its temporary name.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      if (!f.isSymLink() && IsProgramTempFile(f.fileName()) && IsStaleProgramTempFile(f.filePath()) &&
          QFile::remove(f.filePath()))
        removed << f.filePath();
    }
  }
  return removed;
}

QString DefaultBackupFileName(const QString& dirName, const QDate& date) {
  // Year first and padded figures make the names of one folder sort by age.
  return dirName + u' ' + date.toString(u"yyyy-MM-dd"_s) + u' ' + u"备份.ZvBak"_s;
}

QString WithBackupExtension(const QString& fileName) {
  const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
  // The dot must lie beyond the first character of the name. In "/a/b.zip" the slash is at 2 and
  // the dot at 4, so the stem is "/a/b"; in "/a/.x" the dot at 3 is not above 3 and the name stays
  // whole. An existing ".ZvBak" is replaced, not doubled.
  const qsizetype dot = fileName.lastIndexOf(u'.');
  const QString stem = dot > slash + 1 ? fileName.left(dot) : fileName;
  return stem + u".ZvBak"_s;
}
