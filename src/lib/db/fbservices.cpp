/*
 * Runs database backup, restore and validation in a separate tool process and turns its line-based
 * output into a ServiceResult. Each operation checks its paths, has RunChild collect the tool's
 * output under time limits, and lets Describe decide on success and word a failure. Backup and
 * Restore have the child write a temporary file and replace the target only after success, so a
 * failed run leaves an existing target's contents alone. Tool path and limits are process-wide
 * settings behind one mutex.
 */
#include "lib/db/fbservices.h"

#include "lib/db/fbdatabase.h"

#include "lib/fileio/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <mutex>

namespace fb {
namespace {

std::mutex& ConfigMutex() {
  static std::mutex m;
  return m;
}
// Returns a bare reference, as Limits() does: callers hold ConfigMutex() for as long as they use
// it.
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
  int exitCode = -1;
  bool reportedOk = false;
  bool reportedFail = false;
  QString failedStep;  // "backup", "restore", "validate" as the child reported it
  QStringList lines;
  QStringList errorLines;
  QByteArray stderrTail;
};

// Lines are told apart by a prefix: "E disk full" adds "disk full" to errorLines. "OK" and "FAIL"
// have to be the whole line, and a line of no known form is dropped.
void TakeLine(const QByteArray& raw, ChildRun* run) {
  QByteArray line = raw;
  // With a CRLF line end the closing word would arrive as "OK\r" and match nothing.
  if (line.endsWith('\r')) line.chop(1);
  const QString text = QString::fromUtf8(line);
  if (text.startsWith(u"L "_qs)) run->lines << text.mid(2);
  else if (text.startsWith(u"E "_qs)) run->errorLines << text.mid(2);
  else if (text.startsWith(u"K "_qs)) run->failedStep = text.mid(2).trimmed();
  else if (text == u"OK"_qs) run->reportedOk = true;
  else if (text == u"FAIL"_qs) run->reportedFail = true;
}

// Runs the service tool with its arguments; user and password go through standard input, so that
// they never show in the process list.
ChildRun RunChild(const QStringList& args, const ServiceParams& params) {
  EnsureLockFolder();  // the child inherits FIREBIRD_LOCK and so shares this process's lock folder
  // Copied once, so a change of limits during a run takes effect with the next one.
  const ServiceLimits limits = CurrentServiceLimits();
  ChildRun run;
  QProcess p;
  p.setProgram(ServiceToolPath());
  p.setArguments(args);
  p.start(QIODevice::ReadWrite);
  if (!p.waitForStarted(30000)) {
    run.errorLines << QStringLiteral("无法启动 %1：%2").arg(p.program(), p.errorString());
    return run;
  }
  run.started = true;
  p.write(params.user.toUtf8() + '\n' + params.password.toUtf8() + '\n');
  // Gives the child end-of-file after the two lines, so it cannot wait for more input.
  p.closeWriteChannel();

  QByteArray pending;
  QElapsedTimer total, idle;
  total.start();
  idle.start();
  // Handles the complete lines and keeps the unfinished rest: "L a\nL b" yields one line and
  // leaves "L b" pending. Decoding happens per line, so a UTF-8 character split between two chunks
  // stays intact. Only standard output restarts the idle timer; standard error does not.
  auto drain = [&] {
    const QByteArray chunk = p.readAllStandardOutput();
    if (!chunk.isEmpty()) idle.restart();
    pending += chunk;
    qsizetype nl;
    while ((nl = pending.indexOf('\n')) >= 0) {
      TakeLine(pending.left(nl), &run);
      pending.remove(0, nl + 1);
    }
    run.stderrTail += p.readAllStandardError();
    // Keeps the last 8192 bytes, where the final messages are, so a talkative child cannot fill
    // memory this way.
    if (run.stderrTail.size() > 8192) run.stderrTail = run.stderrTail.right(8192);
  };
  while (p.state() != QProcess::NotRunning) {
    p.waitForReadyRead(200);
    drain();
    // Checked before the limits, so a child that has just ended is not reported as timed out.
    if (p.state() == QProcess::NotRunning) break;
    // The idle limit catches a child that has gone silent, the total limit one that keeps printing
    // without finishing. Waiting at most 200 ms per round keeps both checks timely.
    if (idle.elapsed() > limits.idleMs || total.elapsed() > limits.totalMs) {
      run.timedOut = true;
      p.kill();
      p.waitForFinished(30000);
      break;
    }
  }
  p.waitForFinished(30000);
  // Output may still be buffered after the process has ended, often the closing word itself; the
  // last line may also lack its newline and is then taken from `pending`.
  drain();
  if (!pending.isEmpty()) TakeLine(pending, &run);
  run.exitCode = p.exitCode();
  // Exit code 0 without "OK" or "FAIL" counts as a crash too. A child killed for its timeout does
  // not, so Describe can name the right cause.
  run.crashed = !run.timedOut && (p.exitStatus() == QProcess::CrashExit || (!run.reportedOk && !run.reportedFail));
  return run;
}

// The run's outcome in a result: ok only for exit 0 with the child's closing "OK".
void Describe(const ChildRun& run, const QString& what, const QString& reportedReason, const QString& validationReason,
              ServiceResult* result) {
  result->lines = run.lines;
  result->ok = run.started && !run.timedOut && !run.crashed && run.exitCode == 0 && run.reportedOk;
  if (result->ok) return;
  QStringList details = run.errorLines;
  if (!run.started) {
    result->reason = QStringLiteral("无法启动%1程序（%2）").arg(what, QFileInfo(ServiceToolPath()).fileName());
  } else if (run.timedOut) {
    result->reason = QStringLiteral("%1程序长时间没有响应，已被终止").arg(what);
    details << QStringLiteral("%1程序超时，已被终止").arg(what);
  } else if (run.crashed || !run.reportedFail) {
    result->reason = QStringLiteral("%1程序异常终止（文件可能已损坏）").arg(what);
    details << QStringLiteral("%1程序异常终止，退出码 %2").arg(what).arg(run.exitCode);
  } else if (run.failedStep == u"validate"_qs) {
    result->reason = validationReason;
  } else {
    result->reason = reportedReason;
  }
  const QString err = QString::fromUtf8(run.stderrTail).trimmed();
  if (!err.isEmpty()) details << err;
  result->errorText = details.join(u'\n');
  // Guarantees that a failure described here has some error text whenever it has a reason, even if
  // the child printed nothing.
  if (result->errorText.isEmpty()) result->errorText = result->reason;
}

}  // namespace

void SetServiceToolPath(const QString& path) {
  std::lock_guard<std::mutex> lock(ConfigMutex());
  ToolOverride() = path;
}

QString ServiceToolPath() {
  {
    std::lock_guard<std::mutex> lock(ConfigMutex());
    // The result is copied while the lock is still held, so a concurrent SetServiceToolPath cannot
    // change it halfway.
    if (!ToolOverride().isEmpty()) return ToolOverride();
  }
  return QCoreApplication::applicationDirPath() + QStringLiteral("/ledger_dbsvc");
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
  ServiceResult result;
  if (!QFileInfo(dbPath).isFile()) {
    result.errorText = QStringLiteral("数据库文件不存在：") + dbPath;
    result.reason = QStringLiteral("数据库文件不存在");
    return result;
  }
  const QString db = QFileInfo(dbPath).absoluteFilePath();
  if (IsAttachedInThisProcess(db)) {
    result.errorText = QStringLiteral("数据库正在使用中，备份前须先断开：") + db;
    result.reason = QStringLiteral("数据库正在使用中");
    return result;
  }
  const QString target = QFileInfo(backupFile).absoluteFilePath();
  const QString temp = ProgramTempName(target);
  const ChildRun run = RunChild({QStringLiteral("backup"), db, temp}, params);
  Describe(run, QStringLiteral("备份"), QStringLiteral("备份没有完成"), QString(), &result);
  // The child's "OK" is not enough: a missing or zero-byte file is a failure, or it would replace
  // an earlier good backup.
  if (result.ok && (!QFileInfo(temp).isFile() || QFileInfo(temp).size() == 0)) {
    result.ok = false;
    result.errorText = result.reason = QStringLiteral("备份没有写出文件");
  }
  if (result.ok && !::ReplaceFile(temp, target, &result.errorText)) {
    result.ok = false;
    result.reason = QStringLiteral("无法写入备份文件");
  }
  if (!result.ok) QFile::remove(temp);
  return result;
}

ServiceResult Restore(const QString& backupFile, const QString& dbPath, bool replace, int pageSize,
                      const ServiceParams& params) {
  ServiceResult result;
  if (!QFileInfo(backupFile).isFile()) {
    result.errorText = QStringLiteral("备份文件不存在：") + backupFile;
    result.reason = QStringLiteral("备份文件不存在");
    return result;
  }
  const QString target = QFileInfo(dbPath).absoluteFilePath();
  // Refused before the child starts, so no time is spent on a restore whose result could not be
  // put in place.
  if (QFileInfo::exists(target) && !replace) {
    result.errorText = QStringLiteral("数据库文件已存在：") + target;
    result.reason = QStringLiteral("数据库文件已存在");
    return result;
  }
  if (IsAttachedInThisProcess(target)) {
    result.errorText = QStringLiteral("数据库正在使用中，不能被覆盖：") + target;
    result.reason = QStringLiteral("数据库正在使用中");
    return result;
  }
  const QString temp = ProgramTempName(target);
  const ChildRun run =
      RunChild({QStringLiteral("restore"), QFileInfo(backupFile).absoluteFilePath(), temp, QString::number(pageSize)},
               params);
  Describe(run, QStringLiteral("恢复"), QStringLiteral("备份文件不完整、已损坏或不是数据库备份"),
           QStringLiteral("恢复出的数据库未通过数据库引擎的校验（备份文件已损坏）"), &result);
  if (!result.ok) {
    QFile::remove(temp);
    return result;
  }
  // Replacing a file that is open would leave its users writing to the replaced one. The probe
  // comes only now, so that a failed restore has not touched the target at all.
  if (QFileInfo::exists(target)) {
    try {
      // The probe lives only inside the try block, so the connection object is gone before the
      // file is replaced.
      Connection probe;
      probe.Attach(target, ConnectParams{params.user, params.password, QStringLiteral("UTF8"), QString()});
    } catch (const Error& e) {
      // In use by another process; a damaged file may still be replaced.
      if (e.Text().contains(u"already opened"_qs) || e.Text().contains(u"lock"_qs, Qt::CaseInsensitive)) {
        QFile::remove(temp);
        result.ok = false;
        result.errorText = e.Text();
        result.reason = QStringLiteral("数据库正在被其他程序使用");
        return result;
      }
    }
  }
  // Reached when there was no target, the probe could attach, or its error did not point to a file
  // in use.
  if (!::ReplaceFile(temp, target, &result.errorText)) {
    QFile::remove(temp);
    result.ok = false;
    result.reason = QStringLiteral("无法替换数据库文件");
    return result;
  }
  return result;
}

ServiceResult Validate(const QString& dbPath, const ServiceParams& params) {
  ServiceResult result;
  if (!QFileInfo(dbPath).isFile()) {
    result.errorText = QStringLiteral("数据库文件不存在：") + dbPath;
    result.reason = QStringLiteral("数据库文件不存在");
    return result;
  }
  const ChildRun run = RunChild({QStringLiteral("validate"), QFileInfo(dbPath).absoluteFilePath()}, params);
  const QString failed = QStringLiteral("数据库未通过数据库引擎的校验");
  // Both reasons get the same text: whether or not the child names "validate" as the failed step,
  // a reported failure means the same here.
  Describe(run, QStringLiteral("校验"), failed, failed, &result);
  return result;
}

}  // namespace fb
