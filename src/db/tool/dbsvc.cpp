// ledger_dbsvc: runs one backup, restore or validation of the embedded engine in a process of its
// own, for the program (db/fbservices.cpp). Arguments:
//   backup DB OUT            back DB up into the new file OUT
//   restore BACKUP OUT PAGE  restore into the new database OUT (PAGE 0: the backup's page size),
//                            then validate OUT; a failed run removes OUT
//   validate DB              full read-only validation
//   probe DB                 open DB as the program does and read every table of its own
// Standard input carries the user name and the password, one line each. Standard output: "L text"
// for each verbose line, "E text" for each line of an error, "K step" naming the failed step, and
// last "OK" (exit 0) or "FAIL" (exit 2). Any other end is a crash to the caller.

#include "db/fbservicerun.h"

#include <sys/prctl.h>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

void Put(char tag, const QString& text) {
  // One protocol line per text line; the text never carries a line break of its own.
  for (const QString& part : text.split(u'\n')) {
    QString line = part;
    line.remove(u'\r');
    std::fputc(tag, stdout);
    std::fputc(' ', stdout);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
}

// Reports the result and ends the process at once. Every attachment is closed by now (the files
// are written and closed); the engine's teardown at exit and its shutdown call both race its own
// threads and crash now and then, so neither runs.
[[noreturn]] void Finish(const fb::ServiceResult& r, const char* step) {
  for (const QString& l : r.lines) Put('L', l);
  if (r.ok) {
    std::puts("OK");
    std::fflush(stdout);
    std::_Exit(0);
  }
  Put('E', r.errorText);
  std::printf("K %s\nFAIL\n", step);
  std::fflush(stdout);
  std::_Exit(2);
}

int Usage() {
  std::fputs("usage: ledger_dbsvc backup DB OUT | restore BACKUP OUT PAGESIZE | validate DB | probe DB\n", stderr);
  return 64;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The program blocks SIGTERM and SIGINT for its own reasons and the mask is inherited; this process
  // takes them as usual, and ends with the program that started it.
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_UNBLOCK, &all, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) return Usage();
  fb::ServiceParams params;
  std::string user, password;
  if (std::getline(std::cin, user) && !user.empty()) params.user = QString::fromStdString(user);
  if (std::getline(std::cin, password)) params.password = QString::fromStdString(password);

  const QString& action = args[0];
  if (action == u"backup"_s && args.size() == 3) Finish(fb::local::Backup(args[1], args[2], params), "backup");
  if (action == u"validate"_s && args.size() == 2) Finish(fb::local::Validate(args[1], params), "validate");
  if (action == u"probe"_s && args.size() == 2) {
    // Each table's line goes out as it is read: a caller's idle limit sees the work going on.
    fb::ServiceResult r = fb::local::Probe(args[1], params, [](const QString& line) { Put('L', line); });
    r.lines.clear();
    Finish(r, "probe");
  }
  if (action == u"restore"_s && args.size() == 4) {
    bool pageOk = false;
    const int pageSize = args[3].toInt(&pageOk);
    if (!pageOk || pageSize < 0) return Usage();
    fb::ServiceResult r = fb::local::Restore(args[1], args[2], pageSize, params);
    if (!r.ok) Finish(r, "restore");
    for (const QString& l : r.lines) Put('L', l);
    Put('L', u"validating the restored database"_s);
    const fb::ServiceResult v = fb::local::Validate(args[2], params);
    if (!v.ok) QFile::remove(args[2]);
    Finish(v, "validate");
  }
  return Usage();
}
