#include "lib/db/fbservices.h"

#include "lib/db/fbinternal.h"

#include "foundation/core/routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Firebird;

namespace fb {
namespace {

using detail::Status;

// A name next to `target` that does not exist yet and that the program recognises as its own.
QString TempNameBeside(const QString& target) { return ProgramTempName(target); }

class ServiceRun {
 public:
  explicit ServiceRun(const ServiceParams& params) {
    Status s;
    IXpbBuilder* spb = detail::Util()->getXpbBuilder(s.get(), IXpbBuilder::SPB_ATTACH, nullptr, 0);
    s.Check();
    spb->insertString(s.get(), isc_spb_user_name, params.user.toUtf8().constData());
    if (!params.password.isEmpty()) spb->insertString(s.get(), isc_spb_password, params.password.toUtf8().constData());
    spb->insertString(s.get(), isc_spb_config, "Providers=Engine12");
    s.Check();
    svc_ = detail::Provider()->attachServiceManager(s.get(), "service_mgr", spb->getBufferLength(s.get()),
                                                    spb->getBuffer(s.get()));
    spb->dispose();
    if (s.Failed()) {
      svc_ = nullptr;
      s.Check();
    }
  }

  ~ServiceRun() {
    if (!svc_) return;
    Status s;
    svc_->detach(s.get());
    if (s.Failed()) svc_->release();
  }

  void Start(IXpbBuilder* spb) {
    Status s;
    svc_->start(s.get(), spb->getBufferLength(s.get()), spb->getBuffer(s.get()));
    s.Check();
  }

  // Reads the verbose lines until the service ends; a failure of the service arrives as an error
  // of the query and is thrown.
  void ReadLines(QStringList* lines) {
    const unsigned char items[] = {isc_info_svc_line};
    std::vector<unsigned char> buf(32768);
    for (;;) {
      Status s;
      svc_->query(s.get(), 0, nullptr, sizeof items, items, static_cast<unsigned>(buf.size()), buf.data());
      s.Check();
      const unsigned char* p = buf.data();
      const unsigned char* end = p + buf.size();
      bool finished = false;
      while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        if (item == isc_info_svc_line) {
          if (p + 2 > end) break;
          const unsigned len = static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
          p += 2;
          if (len == 0) {
            finished = true;
            break;
          }
          if (p + len > end) break;
          *lines << QString::fromUtf8(reinterpret_cast<const char*>(p), static_cast<int>(len));
          p += len;
        } else if (item == isc_info_truncated || item == isc_info_data_not_ready) {
          break;
        } else {
          // Unexpected item: stop reading rather than misparse.
          finished = true;
          break;
        }
      }
      if (finished) return;
    }
  }

 private:
  IService* svc_ = nullptr;
};

IXpbBuilder* StartBlock(Status& s) {
  IXpbBuilder* spb = detail::Util()->getXpbBuilder(s.get(), IXpbBuilder::SPB_START, nullptr, 0);
  s.Check();
  return spb;
}

struct BuilderGuard {
  IXpbBuilder* b;
  ~BuilderGuard() {
    if (b) b->dispose();
  }
};

bool ReplaceFile(const QString& from, const QString& to, QString* error) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  *error = QStringLiteral("无法以新文件替换 %1：%2").arg(to, QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

// gbak inside the service does not report every failure to the service query: a backup file that
// ends early is taken for the first of several volumes, the prompt for the next one goes to the
// process console, and the service ends as if it had succeeded. So a run counts as complete only
// when its verbose output has gbak's closing line.
QString FailureInLines(const QStringList& lines, const QString& closingLine) {
  for (const QString& raw : lines) {
    QString line = raw.trimmed();
    if (line.startsWith(u"gbak:"_qs)) line = line.mid(5).trimmed();
    if (line.startsWith(u"ERROR"_qs, Qt::CaseInsensitive)) return raw.trimmed();
  }
  for (const QString& raw : lines)
    if (raw.contains(closingLine)) return QString();
  return QStringLiteral("备份或恢复没有完成（备份文件不完整或已损坏）") +
         (lines.isEmpty() ? QString() : u"\n"_qs + lines.last().trimmed());
}

// While the service runs, standard input is /dev/null: the in-process gbak would otherwise wait on
// a terminal for the name of a next volume.
class StdinDetached {
 public:
  StdinDetached() {
    if (!isatty(STDIN_FILENO)) return;
    saved_ = dup(STDIN_FILENO);
    const int devnull = open("/dev/null", O_RDONLY);
    if (saved_ >= 0 && devnull >= 0) dup2(devnull, STDIN_FILENO);
    if (devnull >= 0) close(devnull);
  }
  ~StdinDetached() {
    if (saved_ < 0) return;
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  StdinDetached(const StdinDetached&) = delete;
  StdinDetached& operator=(const StdinDetached&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

ServiceResult Backup(const QString& dbPath, const QString& backupFile, const ServiceParams& params) {
  ServiceResult result;
  EnsureLockFolder();
  if (!QFileInfo(dbPath).isFile()) {
    result.errorText = QStringLiteral("数据库文件不存在：") + dbPath;
    return result;
  }
  const QString target = QFileInfo(backupFile).absoluteFilePath();
  const QString temp = TempNameBeside(target);
  try {
    ServiceRun run(params);
    Status s;
    BuilderGuard spb{StartBlock(s)};
    spb.b->insertTag(s.get(), isc_action_svc_backup);
    spb.b->insertString(s.get(), isc_spb_dbname, QFile::encodeName(QFileInfo(dbPath).absoluteFilePath()).constData());
    spb.b->insertString(s.get(), isc_spb_bkp_file, QFile::encodeName(temp).constData());
    spb.b->insertTag(s.get(), isc_spb_verbose);
    s.Check();
    StdinDetached detached;
    run.Start(spb.b);
    run.ReadLines(&result.lines);
  } catch (const Error& e) {
    QFile::remove(temp);
    result.errorText = e.Text();
    return result;
  }
  result.errorText = FailureInLines(result.lines, QStringLiteral("closing file, committing, and finishing"));
  if (!result.errorText.isEmpty()) {
    QFile::remove(temp);
    return result;
  }
  if (!QFileInfo(temp).isFile() || QFileInfo(temp).size() == 0) {
    QFile::remove(temp);
    result.errorText = QStringLiteral("备份没有写出文件");
    return result;
  }
  if (!ReplaceFile(temp, target, &result.errorText)) {
    QFile::remove(temp);
    return result;
  }
  result.ok = true;
  return result;
}

ServiceResult Restore(const QString& backupFile, const QString& dbPath, bool replace, int pageSize,
                      const ServiceParams& params) {
  ServiceResult result;
  EnsureLockFolder();
  if (!QFileInfo(backupFile).isFile()) {
    result.errorText = QStringLiteral("备份文件不存在：") + backupFile;
    return result;
  }
  const QString target = QFileInfo(dbPath).absoluteFilePath();
  if (QFileInfo::exists(target) && !replace) {
    result.errorText = QStringLiteral("数据库文件已存在：") + target;
    return result;
  }
  if (IsAttachedInThisProcess(target)) {
    result.errorText = QStringLiteral("数据库正在使用中，不能被覆盖：") + target;
    return result;
  }
  const QString temp = TempNameBeside(target);
  try {
    ServiceRun run(params);
    Status s;
    BuilderGuard spb{StartBlock(s)};
    spb.b->insertTag(s.get(), isc_action_svc_restore);
    spb.b->insertString(s.get(), isc_spb_bkp_file, QFile::encodeName(QFileInfo(backupFile).absoluteFilePath()).constData());
    spb.b->insertString(s.get(), isc_spb_dbname, QFile::encodeName(temp).constData());
    spb.b->insertInt(s.get(), isc_spb_options, isc_spb_res_create);
    if (pageSize > 0) spb.b->insertInt(s.get(), isc_spb_res_page_size, pageSize);
    spb.b->insertTag(s.get(), isc_spb_verbose);
    s.Check();
    StdinDetached detached;
    run.Start(spb.b);
    run.ReadLines(&result.lines);
  } catch (const Error& e) {
    QFile::remove(temp);
    result.errorText = e.Text();
    return result;
  }
  result.errorText = FailureInLines(result.lines, QStringLiteral("finishing, closing, and going home"));
  if (!result.errorText.isEmpty()) {
    QFile::remove(temp);
    return result;
  }
  // The new database must open before it replaces the old one.
  try {
    Connection check;
    check.Attach(temp, ConnectParams{params.user, params.password, QStringLiteral("UTF8"), QString()});
    check.Detach();
  } catch (const Error& e) {
    QFile::remove(temp);
    result.errorText = e.Text();
    return result;
  }
  // Replacing a file that is open would leave its users writing to the replaced one. The probe
  // comes only now, so that a failed restore has not touched the target at all.
  if (QFileInfo::exists(target)) {
    try {
      Connection probe;
      probe.Attach(target, ConnectParams{params.user, params.password, QStringLiteral("UTF8"), QString()});
    } catch (const Error& e) {
      // In use by another process; a damaged file may still be replaced.
      if (e.Text().contains(u"already opened"_qs) || e.Text().contains(u"lock"_qs, Qt::CaseInsensitive)) {
        QFile::remove(temp);
        result.errorText = e.Text();
        return result;
      }
    }
  }
  if (!ReplaceFile(temp, target, &result.errorText)) {
    QFile::remove(temp);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace fb
