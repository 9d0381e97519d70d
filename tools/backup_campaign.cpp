// Mutation campaign against the restore path: a real backup of an account set with documents is
// damaged (byte flips, cuts, removed and inserted runs) and restored through TDm1::RestoreZt, as the
// operator would, each time. The program must survive every one; the restore's child may die or
// hang, which must end in a refused restore. Every other iteration carries the digest file of the
// undamaged backup, which must refuse the restore before it starts. A restore that succeeds is
// compared with the original rows: equal rows are benign, changed rows are counted.
//
// Usage: ledger_backup_campaign [--iterations N] [--seed S] [--idle-ms MS] [--keep DIR]
//                               [--tool PATH] [--docs D] [--no-digest 1]
// --no-digest 1: no iteration carries the digest file, so that every one reaches the engine.
// --keep saves each backup whose restore hung or let changed rows in. Exit 1 on a fault of the
// program (a success with the digest file, a file left behind, a run slower than the child's limit).

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "db/fbdatabase.h"
#include "db/fbservices.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"
#include "support/scriptedoperatorui.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The rows of every table of the database, independent of their order.
QByteArray RowsDigest(const QString& db) {
  fb::Connection con;
  con.Attach(db, fb::ConnectParams{u"SYSDBA"_s, QStringLiteral(LEDGER_DB_PASSWORD), u"UTF8"_s, {}});
  const DataPacket tables = con.QueryInOwnTransaction(
      u"select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
      "and rdb$view_blr is null order by 1"_s);
  QCryptographicHash all(QCryptographicHash::Sha256);
  for (const PacketRow t : tables.rows) {
    const QString name = t.value(0).toString();
    DataPacket rows = con.QueryInOwnTransaction(u"select * from \""_s + name + u"\""_s);
    QList<QByteArray> hashes;
    for (const DataRow& r : rows.rows) {
      DataPacket one;
      one.fields = rows.fields;
      one.rows = {r};
      hashes << QCryptographicHash::hash(one.ToXml().toUtf8(), QCryptographicHash::Sha256);
    }
    std::sort(hashes.begin(), hashes.end());
    all.addData(name.toUtf8());
    for (const QByteArray& h : hashes) all.addData(h);
  }
  return all.result().toHex();
}

QByteArray Mutate(const QByteArray& in, QRandomGenerator& rng, QString* what) {
  QByteArray b = in;
  const int n = static_cast<int>(b.size());
  // Damage near the start (the backup's header and metadata) as often as anywhere else.
  auto pos = [&]() -> int {
    return rng.bounded(2) ? static_cast<int>(rng.bounded(std::min(n, 4096))) : static_cast<int>(rng.bounded(n));
  };
  switch (rng.bounded(6)) {
    case 0: {
      const int k = 1 + static_cast<int>(rng.bounded(8));
      for (int i = 0; i < k; ++i) {
        const int p = pos();
        b[p] = char(b[p] ^ char(1 + rng.bounded(255)));
      }
      *what = u"flip %1 bytes"_s.arg(k);
      break;
    }
    case 1: {
      const int p = pos();
      b[p] = char(b[p] ^ char(1 << rng.bounded(8)));
      *what = u"flip bit at %1"_s.arg(p);
      break;
    }
    case 2: {
      const int p = static_cast<int>(rng.bounded(n));
      b.truncate(p);
      *what = u"cut at %1"_s.arg(p);
      break;
    }
    case 3: {
      const int p = pos();
      const int len = 1 + static_cast<int>(rng.bounded(std::min(256, n - p)));
      b.remove(p, len);
      *what = u"remove %1 at %2"_s.arg(len).arg(p);
      break;
    }
    case 4: {
      const int p = pos();
      const int len = 1 + static_cast<int>(rng.bounded(64));
      QByteArray run(len, '\0');
      const int fill = static_cast<int>(rng.bounded(3));
      for (int i = 0; i < len; ++i) run[i] = fill == 0 ? char(0) : fill == 1 ? char(0xff) : char(rng.bounded(256));
      b.insert(p, run);
      *what = u"insert %1 at %2"_s.arg(len).arg(p);
      break;
    }
    default: {
      const int p = pos();
      const int len = 1 + static_cast<int>(rng.bounded(std::min(32, n - p)));
      const char v = rng.bounded(2) ? char(0xff) : char(0x7f);
      for (int i = 0; i < len; ++i) b[p + i] = v;
      *what = u"overwrite %1 at %2"_s.arg(len).arg(p);
      break;
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int iterations = 200, idleMs = 20000, docs = 40;
  quint32 seed = 1;
  QString keep, tool;
  bool digestHalf = true;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    const QString& k = args[i];
    const QString& v = args[i + 1];
    if (k == u"--iterations") iterations = v.toInt();
    else if (k == u"--seed") seed = v.toUInt();
    else if (k == u"--idle-ms") idleMs = v.toInt();
    else if (k == u"--keep") keep = v;
    else if (k == u"--tool") tool = v;
    else if (k == u"--docs") docs = v.toInt();
    else if (k == u"--no-digest") digestHalf = v.toInt() == 0;
  }
  fb::SetServiceToolPath(tool.isEmpty() ? QStringLiteral(LEDGER_ROOT_DIR "/ledger_dbsvc") : tool);
  fb::SetServiceLimits({idleMs, qint64(idleMs) * 6});
  if (!keep.isEmpty()) QDir().mkpath(keep);

  QTemporaryDir tmp;
  if (!StageBenchAccountSet(tmp.path(), u"campaign"_s, u"campaign"_s)) return 1;
  ScriptedOperatorUi ui;
  ScopedOperatorUi uiGuard(&ui);

  TDm1 dm;
  if (!OpenBenchDm(dm, false)) return 1;
  QString err;
  const QString db = ZtInfo.Path + u"data.mdb"_s;
  FillSalesDocuments(TDm1TestAccess::SqlCon1(dm), 20, docs);
  TDm1TestAccess::SqlCon1(dm).Detach();
  const QByteArray original = RowsDigest(db);
  const QString bakPath = tmp.filePath(u"orig.ZvBak"_s);
  const fb::ServiceResult made = fb::Backup(db, bakPath,
                                            fb::ServiceParams{u"SYSDBA"_s, QStringLiteral(LEDGER_DB_PASSWORD)});
  if (!made.ok) {
    std::fprintf(stderr, "backup failed: %s\n", made.errorText.toUtf8().constData());
    return 1;
  }
  const QByteArray backup = ReadAll(bakPath);
  const QByteArray goodDigest = QCryptographicHash::hash(backup, QCryptographicHash::Sha256).toHex();
  const QString mutated = tmp.filePath(u"m.ZvBak"_s);

  auto restore = [&](bool withDigest) {
    QFile::remove(mutated + u".sha256"_s);
    if (withDigest) WriteAll(mutated + u".sha256"_s, goodDigest + "  m.ZvBak\n");
    ui.Clear();
    ui.yesNoAnswers = {kIdYes, kIdYes, kIdYes};
    ui.fileAnswers = {mutated};
    return dm.RestoreZt(ZtInfo.Name, ZtInfo.DirName);
  };
  // The undamaged backup restores to the same rows, or the comparison means nothing.
  WriteAll(mutated, backup);
  if (!restore(false) || RowsDigest(db) != original) {
    std::fprintf(stderr, "the undamaged backup did not restore to its rows: %s\n",
                 dm.RestoreFailureReason.toUtf8().constData());
    return 1;
  }
  std::printf("backup %lld bytes, %d documents, seed %u, %d iterations, child idle limit %d ms\n",
              static_cast<long long>(backup.size()), docs, seed, iterations, idleMs);

  QRandomGenerator rng(seed);
  QMap<QString, int> outcomes;
  int faults = 0;
  double slowest = 0;
  QElapsedTimer all;
  all.start();
  for (int it = 0; it < iterations; ++it) {
    QString what;
    QByteArray m = Mutate(backup, rng, &what);
    if (m == backup) m.append('\0');
    WriteAll(mutated, m);
    const bool withDigest = digestHalf && (it % 2) == 1;
    QElapsedTimer t;
    t.start();
    const bool ok = restore(withDigest);
    const double ms = static_cast<double>(t.elapsed());
    slowest = std::max(slowest, ms);
    QString outcome;
    bool save = false;
    if (ok && withDigest) {
      outcome = u"FAULT: restored despite the digest"_s;
      ++faults;
      save = true;
    } else if (ok) {
      bool same = false;
      try {
        same = RowsDigest(db) == original;
      } catch (const std::exception&) {
      }
      outcome = same ? u"restored, rows unchanged"_s : u"restored, rows changed (no digest file)"_s;
      save = !same;
    } else if (ui.Texts(u"info"_s).join(u' ').contains(u"校验值不符"_s)) {
      outcome = u"refused: digest mismatch"_s;
    } else {
      outcome = u"refused: "_s + dm.RestoreFailureReason;
      save = dm.RestoreFailureReason.contains(u"没有响应"_s);
    }
    if (ms > idleMs * 6 + 30000) {
      std::printf("FAULT: iteration %d took %.0f ms (%s)\n", it, ms, what.toUtf8().constData());
      ++faults;
    }
    const QStringList left = QDir(ZtInfo.Path).entryList(QDir::Files | QDir::Hidden).filter(u".ledger-tmp-"_s);
    if (!left.isEmpty()) {
      std::printf("FAULT: iteration %d left %s\n", it, left.join(u' ').toUtf8().constData());
      for (const QString& f : left) QFile::remove(ZtInfo.Path + f);
      ++faults;
    }
    ++outcomes[outcome];
    if (save && !keep.isEmpty()) WriteAll(u"%1/seed%2-it%3.ZvBak"_s.arg(keep).arg(seed).arg(it), m);
    if (outcome.startsWith(u"FAULT"_s) || outcome.contains(u"没有响应"_s))
      std::printf("iteration %d (%s): %s\n", it, what.toUtf8().constData(), outcome.toUtf8().constData());
    if ((it + 1) % 100 == 0) {
      std::printf("... %d iterations, %.1f s\n", it + 1, static_cast<double>(all.elapsed()) / 1000);
      std::fflush(stdout);
    }
  }
  std::printf("%d iterations in %.1f s, slowest %.0f ms\n", iterations, static_cast<double>(all.elapsed()) / 1000,
              slowest);
  for (auto i = outcomes.cbegin(); i != outcomes.cend(); ++i)
    std::printf("%6d  %s\n", i.value(), i.key().toUtf8().constData());
  std::printf("program faults: %d\n", faults);
  return faults == 0 ? 0 : 1;
}
