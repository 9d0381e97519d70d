/*
 * Builds a throwaway program root from the build's staged files, so that tests can write to
 * databases without touching the originals. The folder goes away with the QTemporaryDir that
 * TempRoot holds.
 */
#include "support/temproot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Merges into a target folder that already exists, and stops at the first failure, leaving what
// was copied so far.
bool CopyTree(const QString& from, const QString& to) {
  QDir src(from);
  if (!src.exists()) return false;
  if (!QDir().mkpath(to)) return false;
  for (const QFileInfo& fi : src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString target = to + u'/' + fi.fileName();
    if (fi.isDir()) {
      if (!CopyTree(fi.absoluteFilePath(), target)) return false;
    } else {
      // QFile::copy refuses to overwrite, so an older target has to go first.
      QFile::remove(target);
      if (!QFile::copy(fi.absoluteFilePath(), target)) return false;
      // The copy takes over the source's permissions; a read-only template would otherwise give a
      // database that cannot be written.
      QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
  }
  return true;
}

TempRoot::TempRoot(bool copyStaged) {
  QDir d(dir_.path());
  d.mkpath(u"data"_s);
  d.mkpath(u"set"_s);
  d.mkpath(u"defzt"_s);
  if (copyStaged) {
    const QString staged = QString::fromUtf8(LEDGER_ROOT_DIR);
    CopyTree(staged + u"/defzt"_s, Path() + u"defzt"_s);
    // The pristine list: the staged root's own may hold account sets registered since.
    const QString mainMdb = QString::fromUtf8(LEDGER_MAIN_TEMPLATE);
    // Without the template list the root simply has no data/main.mdb.
    if (QFile::exists(mainMdb)) {
      QFile::copy(mainMdb, Path() + u"data/main.mdb"_s);
      QFile::setPermissions(Path() + u"data/main.mdb"_s,
                            QFile::permissions(Path() + u"data/main.mdb"_s) | QFileDevice::WriteOwner);
    }
  }
}

QString TempRoot::Path() const { return QDir(dir_.path()).absolutePath() + u'/'; }

QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}
