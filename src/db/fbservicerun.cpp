#include "db/fbservicerun.h"

#include "db/fbdatabase.h"
#include "db/fbinternal.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

using namespace Firebird;

namespace fb::local {
namespace {

using detail::Status;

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
  ServiceRun(const ServiceRun&) = delete;
  ServiceRun& operator=(const ServiceRun&) = delete;

  void Start(IXpbBuilder* spb) {
    Status s;
    svc_->start(s.get(), spb->getBufferLength(s.get()), spb->getBuffer(s.get()));
    s.Check();
  }

  // Whether the service is still at work.
  bool Running() {
    const unsigned char items[] = {isc_info_svc_running};
    unsigned char buf[16] = {};
    Status s;
    svc_->query(s.get(), 0, nullptr, sizeof items, items, sizeof buf, buf);
    s.Check();
    if (buf[0] != isc_info_svc_running) return false;
    return (buf[1] | buf[2] | buf[3] | buf[4]) != 0;
  }

  // Reads the verbose lines until the service ends; a failure of the service arrives as an error
  // of the query and is thrown. An empty line only says that no output is ready yet (a busy or
  // slow machine gives one in the middle of a run): the run has ended when the service no longer
  // runs and what it wrote until then has been read.
  void ReadLines(QStringList* lines) {
    const unsigned char items[] = {isc_info_svc_line};
    std::vector<unsigned char> buf(32768);
    bool stopped = false;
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
          if (len > static_cast<unsigned>(end - p)) break;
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
      if (finished) {
        if (stopped) return;
        stopped = !Running();
        if (!stopped) usleep(20000);
      }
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

// gbak inside the service does not report every failure to the service query: a backup file that
// ends early is taken for the first of several volumes, the prompt for the next one goes to the
// process console, and the service ends as if it had succeeded. So a run counts as complete only
// when its verbose output has gbak's closing line.
QString FailureInLines(const QStringList& lines, const QString& closingLine) {
  for (const QString& raw : lines) {
    QString line = raw.trimmed();
    if (line.startsWith(u"gbak:"_s)) line = line.mid(5).trimmed();
    if (line.startsWith(u"ERROR"_s, Qt::CaseInsensitive)) return raw.trimmed();
  }
  for (const QString& raw : lines)
    if (raw.contains(closingLine)) return QString();
  return u"备份或恢复没有完成（备份文件不完整或已损坏）"_s +
         (lines.isEmpty() ? QString() : u"\n"_s + lines.last().trimmed());
}

// While the service runs, standard input is /dev/null: the in-process gbak would otherwise wait on
// a terminal for the name of a next volume.
class StdinDetached {
 public:
  StdinDetached() {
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

QByteArray Native(const QString& path) { return QFile::encodeName(QFileInfo(path).absoluteFilePath()); }

}  // namespace

namespace {

// Refuses a missing input or an existing output (outFile empty: none) with the given texts.
bool CheckFiles(ServiceResult& result, const QString& inFile, const QString& missing, const QString& outFile,
                const QString& present) {
  EnsureLockFolder();
  if (!QFileInfo(inFile).isFile()) {
    result.errorText = missing + inFile;
    return false;
  }
  if (!outFile.isEmpty() && QFileInfo::exists(outFile)) {
    result.errorText = present + outFile;
    return false;
  }
  return true;
}

// Runs one service action whose tag and parameters `fill` adds, with verbose lines into
// result.lines; false with the engine's text in result.errorText when the service fails.
bool RunAction(const ServiceParams& params, ServiceResult& result,
               const std::function<void(IXpbBuilder*, Status&)>& fill) {
  try {
    ServiceRun run(params);
    Status s;
    BuilderGuard spb{StartBlock(s)};
    fill(spb.b, s);
    s.Check();
    StdinDetached detached;
    run.Start(spb.b);
    run.ReadLines(&result.lines);
    return true;
  } catch (const Error& e) {
    result.errorText = e.Text();
    return false;
  }
}

// A run whose output file is complete only when its closing line came: anything else removes it.
ServiceResult Finished(ServiceResult result, bool ran, const QString& closingLine, const QString& outFile) {
  if (ran) result.errorText = FailureInLines(result.lines, closingLine);
  if (!result.errorText.isEmpty()) {
    QFile::remove(outFile);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace

ServiceResult Backup(const QString& dbPath, const QString& outFile, const ServiceParams& params) {
  ServiceResult result;
  if (!CheckFiles(result, dbPath, u"数据库文件不存在："_s, outFile, u"备份文件已存在："_s)) return result;
  const bool ran = RunAction(params, result, [&](IXpbBuilder* b, Status& s) {
    b->insertTag(s.get(), isc_action_svc_backup);
    b->insertString(s.get(), isc_spb_dbname, Native(dbPath).constData());
    b->insertString(s.get(), isc_spb_bkp_file, Native(outFile).constData());
    b->insertTag(s.get(), isc_spb_verbose);
  });
  result = Finished(std::move(result), ran, u"closing file, committing, and finishing"_s, outFile);
  if (result.ok && (!QFileInfo(outFile).isFile() || QFileInfo(outFile).size() == 0)) {
    QFile::remove(outFile);
    result.ok = false;
    result.errorText = u"备份没有写出文件"_s;
  }
  return result;
}

ServiceResult Restore(const QString& backupFile, const QString& outFile, int pageSize, const ServiceParams& params) {
  ServiceResult result;
  if (!CheckFiles(result, backupFile, u"备份文件不存在："_s, outFile, u"数据库文件已存在："_s)) return result;
  const bool ran = RunAction(params, result, [&](IXpbBuilder* b, Status& s) {
    b->insertTag(s.get(), isc_action_svc_restore);
    b->insertString(s.get(), isc_spb_bkp_file, Native(backupFile).constData());
    b->insertString(s.get(), isc_spb_dbname, Native(outFile).constData());
    b->insertInt(s.get(), isc_spb_options, isc_spb_res_create);
    if (pageSize > 0) b->insertInt(s.get(), isc_spb_res_page_size, pageSize);
    b->insertTag(s.get(), isc_spb_verbose);
  });
  return Finished(std::move(result), ran, u"finishing, closing, and going home"_s, outFile);
}

ServiceResult Validate(const QString& dbPath, const ServiceParams& params) {
  ServiceResult result;
  if (!CheckFiles(result, dbPath, u"数据库文件不存在："_s, QString(), QString())) return result;
  // The repair service with validate, full (record structures too) and check (no mending): it
  // reports what it found as the error of the service ("Summary of validation errors ...").
  const bool ran = RunAction(params, result, [&](IXpbBuilder* b, Status& s) {
    b->insertTag(s.get(), isc_action_svc_repair);
    b->insertString(s.get(), isc_spb_dbname, Native(dbPath).constData());
    b->insertInt(s.get(), isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full | isc_spb_rpr_check_db);
  });
  if (!ran) return result;
  for (const QString& line : result.lines) {
    if (line.contains(u"error"_s, Qt::CaseInsensitive)) {
      result.errorText = result.lines.join(u'\n');
      return result;
    }
  }
  result.ok = true;
  return result;
}

ServiceResult Probe(const QString& dbPath, const ServiceParams& params,
                    const std::function<void(const QString&)>& progress) {
  ServiceResult result;
  if (!CheckFiles(result, dbPath, u"数据库文件不存在："_s, QString(), QString())) return result;
  try {
    Connection con;
    con.Attach(dbPath, ConnectParams{params.user, params.password, u"UTF8"_s, QString()});
    Transaction tr(con, TransactionMode::ReadOnlySnapshot);
    const DataPacket tables = tr.Query(
        u"select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
        "and rdb$view_blr is null order by 1"_s);
    for (const auto& row : tables.rows) {
      const QString name = row.value(0).toString();
      // A count visits every data page and record of the table.
      const DataPacket n = tr.Query(u"select count(*) from \""_s + QString(name).replace(u'"', u"\"\""_s) + u'"');
      result.lines << name + u" "_s + n.rows.value(0).value(0).toString();
      if (progress) progress(result.lines.last());
    }
    tr.Commit();
    con.Detach();
    result.ok = true;
  } catch (const std::exception& e) {
    result.errorText = QString::fromUtf8(e.what());
    if (const auto* fe = dynamic_cast<const Error*>(&e)) result.errorText = fe->Text();
  }
  return result;
}

}  // namespace fb::local
