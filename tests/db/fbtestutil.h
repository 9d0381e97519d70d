#pragma once
// Helpers of the database tests: a temporary folder with a fresh database, and the Firebird
// command-line tools as independent clients.

#include "db/fbdatabase.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

struct ToolRun {
  int exitCode = -1;
  bool finished = false;
  QString output;  // stdout and stderr together
};

// Runs a Firebird tool (isql-fb, gbak) with the lock folder of this process; kills it after timeoutMs.
inline ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input = {},
                       int timeoutMs = 30000) {
  fb::EnsureLockFolder();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  ToolRun r;
  if (!p.waitForStarted(10000)) return r;
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  r.finished = p.waitForFinished(timeoutMs);
  if (!r.finished) {
    p.kill();
    p.waitForFinished(5000);
  }
  r.exitCode = p.exitCode();
  r.output = QString::fromUtf8(p.readAll());
  return r;
}

// isql-fb on a database file, the script on stdin.
inline ToolRun Isql(const QString& db, const QString& script) {
  return RunTool(u"isql-fb"_s, {u"-user"_s, u"SYSDBA"_s, u"-q"_s, u"-ch"_s, u"UTF8"_s, db}, script.toUtf8());
}

// isql-fb holding a database open until destroyed.
class IsqlHolder {
 public:
  explicit IsqlHolder(const QString& db) {
    fb::EnsureLockFolder();
    p_.setProcessChannelMode(QProcess::MergedChannels);
    p_.start(u"isql-fb"_s, {u"-user"_s, u"SYSDBA"_s, u"-q"_s, db});
    if (!p_.waitForStarted(10000)) return;
    p_.write("select 'ready' from rdb$database;\n");
    QByteArray seen;
    while (!seen.contains("ready") && p_.waitForReadyRead(10000)) seen += p_.readAll();
    ready_ = seen.contains("ready");
  }
  ~IsqlHolder() {
    p_.closeWriteChannel();
    if (!p_.waitForFinished(10000)) p_.kill();
  }
  bool Ready() const { return ready_; }

 private:
  QProcess p_;
  bool ready_ = false;
};
