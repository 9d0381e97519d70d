#include "data/zangtao.h"

#include "foundation/core/routines.h"

#include <QDir>
#include <QFileInfo>

bool IsZtDirName(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    if (!ok) return false;
  }
  return true;
}

namespace {
bool HoldsDataMdb(const QString& folder) {
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& f : files)
    if (f.compare(u"data.mdb"_qs, Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

QStringList CleanOrphanZtFolders(const QString& dataPath, const QStringList& registeredDirs) {
  QStringList folders;
  ListSubFolders(dataPath, folders);
  QStringList deleted;
  for (const QString& folder : folders) {
    const QString name = QFileInfo(folder).fileName();
    if (registeredDirs.contains(name.trimmed(), Qt::CaseInsensitive)) continue;
    if (HoldsDataMdb(folder)) continue;
    try {
      DeleteFolder(folder);
      deleted << name;
    } catch (const std::exception&) {
    }
  }
  return deleted;
}

QString DefaultBackupFileName(const QString& dirName, const QDate& date) {
  return dirName + u' ' + date.toString(u"yyyy-MM-dd"_qs) + u' ' + u"备份.ZvBak"_qs;
}

QString WithBackupExtension(const QString& fileName) {
  const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
  const qsizetype dot = fileName.lastIndexOf(u'.');
  const QString stem = dot > slash + 1 ? fileName.left(dot) : fileName;
  return stem + u".ZvBak"_qs;
}
