#include "core/fileio/tempname.h"

#include <signal.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression& OwnTempPattern() {
  static const QRegularExpression own(u"^\\.?.+\\.ledger-tmp-([0-9]+)-[0-9a-f]+$"_s);
  return own;
}
const QRegularExpression& SaveFileTempPattern() {
  static const QRegularExpression saved(u"^(Set\\.Ini|.+\\.db)\\.[A-Za-z0-9]{6}$"_s,
                                        QRegularExpression::CaseInsensitiveOption);
  return saved;
}

}  // namespace

QString ProgramTempName(const QString& target) {
  const QFileInfo fi(target);
  for (;;) {
    // One leading dot only: the engine reads "/..name" as a step up.
    const QString base = fi.fileName().startsWith(u'.') ? fi.fileName() : u'.' + fi.fileName();
    const QString name = fi.absolutePath() + u'/' + base + u".ledger-tmp-"_s +
                         QString::number(QCoreApplication::applicationPid()) + u'-' +
                         QString::number(QRandomGenerator::global()->generate(), 16);
    if (!QFileInfo::exists(name)) return name;
  }
}

bool IsProgramTempFile(const QString& name) {
  return OwnTempPattern().match(name).hasMatch() || SaveFileTempPattern().match(name).hasMatch();
}

bool IsStaleProgramTempFile(const QString& path) {
  const QFileInfo fi(path);
  const QRegularExpressionMatch m = OwnTempPattern().match(fi.fileName());
  if (m.hasMatch()) {
    const qint64 pid = m.captured(1).toLongLong();
    if (pid == QCoreApplication::applicationPid()) return false;
    return pid <= 0 || pid > std::numeric_limits<pid_t>::max() ||
           (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
  }
  if (SaveFileTempPattern().match(fi.fileName()).hasMatch())
    return fi.lastModified().secsTo(QDateTime::currentDateTime()) > 3600;
  return false;
}
