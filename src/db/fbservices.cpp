/*
 * Runs backup, restore, validation and probing in a separate service tool process and turns what
 * it prints into a ServiceResult. Each public call checks its files first, then passes through
 * RunChild, which feeds the credentials, collects tagged output lines and enforces the time
 * limits, and Describe, which decides between success and a reason for the user. Backup and
 * Restore have the child write to a temporary name and move it onto the target only after success,
 * so a failed run leaves an existing target as it was. The tool path and the limits are
 * process-wide settings behind one mutex.
 */
#include "db/fbservices.h"

#include "db/fbdatabase.h"

#include "core/fileio/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace fb {
namespace {

// Guards both ToolOverride and Limits. It is not recursive, so ServiceToolPath and
// CurrentServiceLimits must not be called while it is held.
std::mutex& ConfigMutex() {
  static std::mutex m;
  return m;
}
QString& ToolOverride() {
  static QString path;
  return path;
}
ServiceLimits& Limits() {
  static ServiceLimits limits;
  return limits;
}

// What the child said and how it ended.
struct ChildRun {
  bool started = false;
  bool timedOut = false;
  bool crashed = false;  // a signal, or an exit without its closing word
  // Stays -1 when the child never started.
  int exitCode = -1;
  bool reportedOk = false;
  bool reportedFail = false;
  QString failedStep;  // "backup", "restore", "validate" as the child reported it
  QStringList lines;
  QStringList errorLines;
  QByteArray stderrTail;
};

// Sorts one output line by its tag: "L text" is progress, "E text" an error line, "K restore" sets
// failedStep to "restore", and a bare "OK" or "FAIL" is the closing word. A line of any other form
// is dropped.
void TakeLine(const QByteArray& raw, ChildRun* run) {
  QByteArray line = raw;
  if (line.endsWith('\r')) line.chop(1);
  const QString text = QString::fromUtf8(line);
  if (text.startsWith(u"L "_s)) run->lines << text.mid(2);
  else if (text.startsWith(u"E "_s)) run->errorLines << text.mid(2);
  else if (text.startsWith(u"K "_s)) run->failedStep = text.mid(2).trimmed();
  else if (text == u"OK"_s) run->reportedOk = true;
  else if (text == u"FAIL"_s) run->reportedFail = true;
}

// Runs the service tool with its arguments; user and password go through standard input, so that
// they never show in the process list.
ChildRun RunChild(const QStringList& args, const ServiceParams& params,
                  const ServiceLimits& limits = CurrentServiceLimits()) {
  EnsureLockFolder();  // the child inherits FIREBIRD_LOCK and so shares this process's lock folder
  ChildRun run;
  QProcess p;
  p.setProgram(ServiceToolPath());
  p.setArguments(args);
  p.start(QIODevice::ReadWrite);
  if (!p.waitForStarted(30000)) {
    run.errorLines << u"无法启动 %1：%2"_s.arg(p.program(), p.errorString());
    return run;
  }
  run.started = true;
  p.write(params.user.toUtf8() + '\n' + params.password.toUtf8() + '\n');
  // Closing the channel gives the child end of input after the two lines, so a further read there
  // cannot wait for more.
  p.closeWriteChannel();

  // Holds an unfinished line between reads: chunks "L ab" and "c\nOK\n" yield the lines "L abc"
  // and "OK".
  QByteArray pending;
  QElapsedTimer total, idle;
  total.start();
  idle.start();
  auto drain = [&] {
    const QByteArray chunk = p.readAllStandardOutput();
    // Only standard output counts as a sign of life; a child that writes just to standard error
    // still runs into the idle limit.
    if (!chunk.isEmpty()) idle.restart();
    pending += chunk;
    qsizetype nl;
    while ((nl = pending.indexOf('\n')) >= 0) {
      TakeLine(pending.left(nl), &run);
      pending.remove(0, nl + 1);
    }
    run.stderrTail += p.readAllStandardError();
    // Keeps the last 8192 bytes, so a talkative child cannot grow the buffer without bound and the
    // text nearest its end survives.
    if (run.stderrTail.size() > 8192) run.stderrTail = run.stderrTail.right(8192);
  };
  while (p.state() != QProcess::NotRunning) {
    // The result is ignored on purpose of the loop: after at most 200 ms of silence control comes
    // back, so the limits are tested even when nothing arrives.
    p.waitForReadyRead(200);
    drain();
    // A child that ended during the wait must not be marked as timed out below.
    if (p.state() == QProcess::NotRunning) break;
    if (idle.elapsed() > limits.idleMs || total.elapsed() > limits.totalMs) {
      run.timedOut = true;
      p.kill();
      p.waitForFinished(30000);
      break;
    }
  }
  p.waitForFinished(30000);
  // Output can still sit in the pipes after the child has ended, the closing word included;
  // without this last read a good run could look like a crash.
  drain();
  // The last line may come without a newline.
  if (!pending.isEmpty()) TakeLine(pending, &run);
  run.exitCode = p.exitCode();
  // kill() also ends in CrashExit, so a timeout is excluded here to keep its own reason in
  // Describe.
  run.crashed = !run.timedOut && (p.exitStatus() == QProcess::CrashExit || (!run.reportedOk && !run.reportedFail));
  return run;
}

// The run's outcome in a result: ok only for exit 0 with the child's closing "OK".
void Describe(const ChildRun& run, const QString& what, const QString& reportedReason, const QString& validationReason,
              ServiceResult* result) {
  result->lines = run.lines;
  result->ok = run.started && !run.timedOut && !run.crashed && run.exitCode == 0 && run.reportedOk;
  if (result->ok) return;
  // reason is the short text for the outcome, while errorText gathers the child's error lines, the
  // notes added below and the standard error tail.
  QStringList details = run.errorLines;
  if (!run.started) {
    result->reason = u"无法启动%1程序（%2）"_s.arg(what, QFileInfo(ServiceToolPath()).fileName());
  } else if (run.timedOut) {
    result->reason = u"%1程序长时间没有响应，已被终止"_s.arg(what);
    details << u"%1程序超时，已被终止"_s.arg(what);
  } else if (run.crashed || !run.reportedFail) {
    result->reason = u"%1程序异常终止（文件可能已损坏）"_s.arg(what);
    details << u"%1程序异常终止，退出码 %2"_s.arg(what).arg(run.exitCode);
  } else if (run.failedStep == u"validate"_s) {
    result->reason = validationReason;
  } else {
    result->reason = reportedReason;
  }
  const QString err = QString::fromUtf8(run.stderrTail).trimmed();
  if (!err.isEmpty()) details << err;
  result->errorText = details.join(u'\n');
  // Reached when the child said "FAIL" with no error line and nothing on standard error; a failed
  // result thus still carries a text.
  if (result->errorText.isEmpty()) result->errorText = result->reason;
}

// A call refused before any child runs.
ServiceResult Refused(const QString& errorText, const QString& reason) {
  ServiceResult result;
  result.errorText = errorText;
  result.reason = reason;
  return result;
}

}  // namespace

void SetServiceToolPath(const QString& path) {
  std::lock_guard<std::mutex> lock(ConfigMutex());
  ToolOverride() = path;
}

QString ServiceToolPath() {
  {
    std::lock_guard<std::mutex> lock(ConfigMutex());
    if (!ToolOverride().isEmpty()) return ToolOverride();
  }
  return QCoreApplication::applicationDirPath() + u"/ledger_dbsvc"_s;
}

void SetServiceLimits(const ServiceLimits& limits) {
  std::lock_guard<std::mutex> lock(ConfigMutex());
  Limits() = limits;
}

ServiceLimits CurrentServiceLimits() {
  std::lock_guard<std::mutex> lock(ConfigMutex());
  return Limits();
}

ServiceResult Backup(const QString& dbPath, const QString& backupFile, const ServiceParams& params) {
  if (!QFileInfo(dbPath).isFile()) return Refused(u"数据库文件不存在："_s + dbPath, u"数据库文件不存在"_s);
  const QString db = QFileInfo(dbPath).absoluteFilePath();
  if (IsAttachedInThisProcess(db)) return Refused(u"数据库正在使用中，备份前须先断开："_s + db, u"数据库正在使用中"_s);
  const QString target = QFileInfo(backupFile).absoluteFilePath();
  ServiceResult result;
  const QString temp = ProgramTempName(target);
  const ChildRun run = RunChild({u"backup"_s, db, temp}, params);
  Describe(run, u"备份"_s, u"备份没有完成"_s, QString(), &result);
  // The child's "OK" alone is not enough: an absent or empty file must not replace an earlier
  // backup.
  if (result.ok && (!QFileInfo(temp).isFile() || QFileInfo(temp).size() == 0)) {
    result.ok = false;
    result.errorText = result.reason = u"备份没有写出文件"_s;
  }
  if (result.ok && !::ReplaceFile(temp, target, &result.errorText)) {
    result.ok = false;
    result.reason = u"无法写入备份文件"_s;
  }
  if (!result.ok) QFile::remove(temp);
  return result;
}

ServiceResult Restore(const QString& backupFile, const QString& dbPath, bool replace, int pageSize,
                      const ServiceParams& params) {
  if (!QFileInfo(backupFile).isFile()) return Refused(u"备份文件不存在："_s + backupFile, u"备份文件不存在"_s);
  const QString target = QFileInfo(dbPath).absoluteFilePath();
  if (QFileInfo::exists(target) && !replace) return Refused(u"数据库文件已存在："_s + target, u"数据库文件已存在"_s);
  if (IsAttachedInThisProcess(target))
    return Refused(u"数据库正在使用中，不能被覆盖："_s + target, u"数据库正在使用中"_s);
  ServiceResult result;
  const QString temp = ProgramTempName(target);
  const ChildRun run = RunChild(
      {u"restore"_s, QFileInfo(backupFile).absoluteFilePath(), temp, QString::number(pageSize)}, params);
  // The second reason is used when the child names "validate" as the failed step, which tells a
  // restored database that fails its check from a backup that cannot be restored.
  Describe(run, u"恢复"_s, u"备份文件不完整、已损坏或不是数据库备份"_s,
           u"恢复出的数据库未通过数据库引擎的校验（备份文件已损坏）"_s, &result);
  if (!result.ok) {
    QFile::remove(temp);
    return result;
  }
  // Replacing a file that is open would leave its users writing to the replaced one. The probe
  // comes only now, so that a failed restore has not touched the target at all.
  if (QFileInfo::exists(target)) {
    try {
      // Lives only inside the try block, so its destructor has detached from the target before
      // ReplaceFile runs.
      Connection probe;
      probe.Attach(target, ConnectParams{params.user, params.password, u"UTF8"_s, QString()});
    } catch (const Error& e) {
      // In use by another process; a damaged file may still be replaced.
      if (e.Text().contains(u"already opened"_s) || e.Text().contains(u"lock"_s, Qt::CaseInsensitive)) {
        QFile::remove(temp);
        result.ok = false;
        result.errorText = e.Text();
        result.reason = u"数据库正在被其他程序使用"_s;
        return result;
      }
    }
  }
  if (!::ReplaceFile(temp, target, &result.errorText)) {
    QFile::remove(temp);
    result.ok = false;
    result.reason = u"无法替换数据库文件"_s;
    return result;
  }
  return result;
}

ServiceResult Validate(const QString& dbPath, const ServiceParams& params) {
  if (!QFileInfo(dbPath).isFile()) return Refused(u"数据库文件不存在："_s + dbPath, u"数据库文件不存在"_s);
  ServiceResult result;
  const ChildRun run = RunChild({u"validate"_s, QFileInfo(dbPath).absoluteFilePath()}, params);
  // Passed for both reasons, so the text is the same whether or not the child names the failed
  // step.
  const QString failed = u"数据库未通过数据库引擎的校验"_s;
  Describe(run, u"校验"_s, failed, failed, &result);
  return result;
}

ServiceResult Probe(const QString& dbPath, int idleMs, const ServiceParams& params) {
  if (!QFileInfo(dbPath).isFile()) return Refused(u"数据库文件不存在："_s + dbPath, u"数据库文件不存在"_s);
  const QString db = QFileInfo(dbPath).absoluteFilePath();
  if (IsAttachedInThisProcess(db)) return Refused(u"数据库正在使用中，检查前须先断开："_s + db, u"数据库正在使用中"_s);
  ServiceResult result;
  ServiceLimits limits = CurrentServiceLimits();
  // The caller can shorten the configured idle limit but not extend it: with 60000 configured,
  // 5000 gives 5000 and 90000 gives 60000. The total limit stays as configured.
  limits.idleMs = std::min(limits.idleMs, idleMs);
  const ChildRun run = RunChild({u"probe"_s, db}, params, limits);
  Describe(run, u"检查"_s, u"数据库无法读取（文件可能已损坏）"_s, QString(), &result);
  return result;
}

}  // namespace fb
