// Restore with validation in the service tool's child process beside the restore alone in this
// process, on an account set with D sales documents of three lines each; also the validation alone.
// Usage: backup_bench [--docs D] [--runs R] (defaults 100000, 3). Runs are interleaved; medians.

#include "benchtiming.h"
#include "core/foundation/globals.h"
#include "data/dm1.h"
#include "db/fbservicerun.h"
#include "db/fbservices.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Times one call of f in milliseconds, with fractions (1,500,000 ns gives 1.5). A false result
// ends the whole process with code 1, so no failed run gets into the medians.
double TimeOkMs(const std::function<bool()>& f) {
  QElapsedTimer t;
  t.start();
  if (!f()) {
    std::fprintf(stderr, "run failed\n");
    std::exit(1);
  }
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int docs = 100000, runs = 3;
  const QStringList args = app.arguments();
  // Arguments are read as name and value pairs: a last name without a value is ignored. A value
  // that isn't a number becomes 0, which for --runs is raised to 1, so that each median has at
  // least one sample.
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--docs") docs = args[i + 1].toInt();
    else if (args[i] == u"--runs") runs = std::max(1, args[i + 1].toInt());
  }
  fb::SetServiceToolPath(QStringLiteral(LEDGER_ROOT_DIR "/ledger_dbsvc"));
  QTemporaryDir tmp;
  if (!StageBenchAccountSet(tmp.path(), u"bench"_s, u"bench"_s)) return 1;
  TDm1 dm;
  if (!OpenBenchDm(dm, false)) return 1;
  QString err;
  const QString db = ZtInfo.Path + u"data.mdb"_s;
  FillSalesDocuments(TDm1TestAccess::SqlCon1(dm), 200, docs);
  // Comes after the fill and before the backup, so that the data module is closed when the
  // services start on the file.
  TDm1TestAccess::SqlCon1(dm).Detach();
  dm.CloseDm();
  const fb::ServiceParams params{u"SYSDBA"_s, QString()};
  const QString bak = tmp.filePath(u"b.ZvBak"_s);
  // Made once, outside the timings; both restore arms read this same backup.
  if (!fb::Backup(db, bak, params).ok) return 1;
  std::printf("documents %d: database %.1f MB, backup %.1f MB\n", docs, QFileInfo(db).size() / 1e6,
              QFileInfo(bak).size() / 1e6);

  std::vector<double> local, child, validate;
  const QString out = tmp.filePath(u"r.fdb"_s);
  for (int r = 0; r < runs; ++r) {
    // Both arms write to the same path, so the file is removed before each restore and neither
    // finds the other's result.
    QFile::remove(out);
    local.push_back(TimeOkMs([&] { return fb::local::Restore(bak, out, 16384, params).ok; }));
    // Must stay between the local restore and the next remove: it checks the file just restored.
    validate.push_back(TimeOkMs([&] { return fb::Validate(out, params).ok; }));
    QFile::remove(out);
    child.push_back(TimeOkMs([&] { return fb::Restore(bak, out, false, 16384, params).ok; }));
  }
  const double base = Median(local);
  std::printf("restore in this process (baseline)        %9.0f ms\n", base);
  // The factor is relative to the local restore: 3000 ms against 2000 ms prints x1.50.
  std::printf("restore + validation in the child process %9.0f ms  x%.2f\n", Median(child), Median(child) / base);
  std::printf("validation alone in the child process     %9.0f ms  x%.2f\n", Median(validate), Median(validate) / base);
  return 0;
}
