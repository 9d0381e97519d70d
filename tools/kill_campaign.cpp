// Kill campaign against the document writes: a child process runs the real data module on an
// account set, saving, modifying, auditing, un-auditing, settling and deleting documents without
// pause; the parent kills it with SIGKILL at a random moment, then checks the books by SQL and
// runs the engine's full validation, and starts the next child on the same books.
//
// Checked after every kill:
//   stock = opening + ledger; receivables and payables = opening + audited documents - audited
//   settlements; settled amounts = audited settlement rows; a trade document's amount = the sum of
//   its rows; an audited document has one ledger row per goods row, an unaudited one none; every
//   modify or delete the child saw committed is there, the one in flight is there or not at all;
//   the engine's full validation finds nothing.
//
// Usage: ledger_kill_campaign [--kills N] [--seed S] [--max-ms MS] [--modify-share PERCENT]
//                             [--keep DIR] [--tool PATH] [--gfix PATH --sweep-every K]
// --max-ms: the child is killed 0..MS ms after it is ready (default 1500).
// --modify-share: the share of modifies among the operations (default 40).
// Validation errors right after a kill ("index page errors": the killed transaction's versions) are
// checked again after every table was read once, which backs those versions out: they must be gone.
// --gfix PATH: such books are also swept on a copy (gfix -sweep), which must still hold.
// --sweep-every K (with --gfix): the books themselves are swept after every K-th kill. The program
// never sweeps (its attach sets the sweep interval to 0): a sweep after a kill can advance the oldest
// interesting transaction past a killed one whose master row it did not back out, which then counts
// as committed over the rows it had replaced.
// --keep: the books of the first failed check are copied there.
// Exit 1 when a check failed. The child is the same program: --child ROOT SEED MODIFYSHARE.

#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "db/fbdatabase.h"
#include "db/fbservices.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"
#include "support/scriptedoperatorui.h"
#include "windows/documents/gouxiaosql.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const fb::ConnectParams kParams{u"SYSDBA"_s, QStringLiteral(LEDGER_DB_PASSWORD), u"UTF8"_s, {}};
constexpr int kGoods = 8;

struct TradeKind {
  const char16_t* zb;
  const char16_t* cb;
  const char16_t* view;
  int djlx;
  const char16_t* partner;
};
const TradeKind kKinds[] = {
    {u"xsdzb", u"xsdcb", u"xsdzbst", 4, u"P1"},
    {u"xsdzb", u"xsdcb", u"xsthdzbst", 5, u"P1"},
    {u"cgdzb", u"cgdcb", u"cgdzbst", 1, u"P2"},
    {u"cgdzb", u"cgdcb", u"cgthdzbst", 2, u"P2"},
};
const TradeKind& KindOf(const QString& zb, int djlx) {
  for (const TradeKind& k : kKinds)
    if (zb == QString::fromUtf16(k.zb) && k.djlx == djlx) return k;
  return kKinds[0];
}

// ---- the child ----

class Child {
 public:
  Child(TDm1& dm, quint32 seed, int modifyShare) : dm_(dm), rng_(seed), modifyShare_(modifyShare) {}

  [[noreturn]] void Run() {
    for (;;) {
      const int r = static_cast<int>(rng_.bounded(100));
      if (r < modifyShare_) Modify();
      else if (r < modifyShare_ + 15) Add();
      else if (r < modifyShare_ + 30) Audit(1);
      else if (r < modifyShare_ + 38) Audit(0);
      else if (r < modifyShare_ + 50) Settle();
      else Delete();
    }
  }

 private:
  TDm1& dm_;
  QRandomGenerator rng_;
  int modifyShare_;

  static void Say(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
  }
  std::optional<DataRow> Pick(const QString& sql) {
    QList<DataPacket> r;
    if (!dm_.dmGetSj1({sql}, r, kQxWuXu) || r.isEmpty() || r[0].RowCount() == 0) return std::nullopt;
    return r[0].rows[static_cast<int>(rng_.bounded(r[0].RowCount()))];
  }
  TGouXiaoDoc Doc(const TradeKind& k) {
    TGouXiaoDoc d;
    d.zTbName = QString::fromUtf16(k.zb);
    d.cTbName = QString::fromUtf16(k.cb);
    d.wldwid = QString::fromUtf16(k.partner);
    d.jsrid = d.lryid = u"1"_s;
    d.ywrq = QDate(2024, 3, 1 + static_cast<int>(rng_.bounded(28)));
    d.djlx = k.djlx;
    const int rows = 1 + static_cast<int>(rng_.bounded(3));
    for (int i = 0; i < rows; ++i) {
      const Decimal sl = Decimal::FromRaw((1 + static_cast<int64_t>(rng_.bounded(2000))) * 100);
      const Decimal dj = Decimal::FromRaw((1 + static_cast<int64_t>(rng_.bounded(2000))) * 100);
      const Decimal je = RowAmount(sl, dj, 2);
      d.rows.push_back({u"G"_s + QString::number(rng_.bounded(kGoods)), dj, sl, je, {}});
      d.djje = d.djje + je;
    }
    return d;
  }
  void Add() {
    const TradeKind& k = kKinds[rng_.bounded(4)];
    QString err, lsh;
    Say(u"B add"_s);
    if (dm_.dmDjbcA(GouXiaoSaveSql(Doc(k)), {}, kQxWuXu, TCommandInfo{}, QString::fromUtf16(k.view), err, lsh))
      Say(u"C"_s);
  }
  void Modify() {
    const auto row = Pick(
        u"select first 30 lsh, djlx, 'xsdzb' from xsdzb where ysh = 0 and djlx in (4, 5) "
        "union all select first 30 lsh, djlx, 'cgdzb' from cgdzb where ysh = 0 and djlx in (1, 2)"_s);
    if (!row) return Add();
    const TradeKind& k = KindOf(row->value(2).toString(), row->value(1).toInt());
    TGouXiaoDoc d = Doc(k);
    d.adding = false;
    d.lsh = row->value(0).toString();
    d.djbh = u"M"_s + d.lsh;
    QString err;
    Say(u"B mod "_s + d.lsh + u' ' + d.djje.ToString());
    if (dm_.dmDjBcU(GouXiaoSaveSql(d), {}, kQxWuXu, TCommandInfo{}, QString::fromUtf16(k.view), d.lsh, err))
      Say(u"C"_s);
  }
  void Audit(int shenHe) {
    const auto row = Pick(u"select first 30 lsh, 'xsdzb' from xsdzb where ysh = "_s + QString::number(1 - shenHe) +
                          u" union all select first 30 lsh, 'cgdzb' from cgdzb where ysh = "_s +
                          QString::number(1 - shenHe));
    if (!row) return Add();
    QString err;
    Say(u"B audit"_s);
    if (dm_.dmDjsh(kQxWuXu, err, row->value(0).toString(), row->value(1).toString(), TCommandInfo{}, shenHe, {}))
      Say(u"C"_s);
  }
  void Settle() {
    const bool sale = rng_.bounded(2) == 0;
    const QString zb = sale ? u"xsdzb"_s : u"cgdzb"_s;
    const auto row = Pick(u"select first 30 lsh, djje - yjje from "_s + zb + u" where ysh = 1 and djlx = "_s +
                          (sale ? u"4"_s : u"1"_s) + u" and djje - yjje > 1"_s);
    if (!row) return Audit(1);
    const Decimal a = Decimal::FromRaw(row->value(1).value<Decimal>().raw() / 2 / 10000 * 10000 + 10000);
    const QString t = sale ? u"sk"_s : u"fk"_s;
    const QStringList sqls{
        u"insert into "_s + t + u"dzb(lsh, djbh, wldwid, jsrid, lryid, "_s + (sale ? u"ssje"_s : u"sfje"_s) +
            u", dzje, ywrq, lrsj, yx) values (||L|S|H||, ||D|J|B|H||, "_s + (sale ? u"'P1'"_s : u"'P2'"_s) +
            u", '1', '1', "_s + a.ToString() + u", "_s + a.ToString() + u", '2024-3-28', current_timestamp, 1)"_s,
        u"insert into "_s + t + u"dcb(lsh, xh, "_s + (sale ? u"xsdlsh, skje"_s : u"cgdlsh, fkje"_s) +
            u") values (||L|S|H||, 1, "_s + QuotedStr(row->value(0).toString()) + u", "_s + a.ToString() + u")"_s};
    QString err, lsh;
    Say(u"B settle"_s);
    if (!dm_.dmDjbcA(sqls, {}, kQxWuXu, TCommandInfo{}, t + u"dzbst"_s, err, lsh)) return;
    Say(u"C"_s);
    Say(u"B audit"_s);
    if (dm_.dmDjsh(kQxWuXu, err, lsh, t + u"dzb"_s, TCommandInfo{}, 1, {})) Say(u"C"_s);
  }
  void Delete() {
    const auto row = Pick(
        u"select first 30 lsh, 'xsdzb' from xsdzb where ysh = 0 and djlx in (4, 5) "
        "union all select first 30 lsh, 'cgdzb' from cgdzb where ysh = 0 and djlx in (1, 2)"_s);
    if (!row) return Add();
    QString err;
    Say(u"B del "_s + row->value(0).toString());
    if (dm_.dmDjSc(kQxWuXu, err, row->value(0).toString(), row->value(1).toString(), TCommandInfo{})) Say(u"C"_s);
  }
};

int RunChild(const QString& root, quint32 seed, int modifyShare) {
  SetAppPaths(root, u"campaign"_s, u"1"_s);
  SetZtInfo(u"campaign"_s, u"zt1"_s);
  ScriptedOperatorUi ui;
  ScopedOperatorUi uiGuard(&ui);
  TDm1 dm;
  dm.tmr1.stop();
  QString err;
  if (!dm.dmDbCheck() || !dm.dmDenLuYanZen(u"默认员工"_s, QString(), err)) {
    std::fprintf(stderr, "child: the account set did not open: %s %s\n", err.toUtf8().constData(),
                 ui.LastText().toUtf8().constData());
    return 2;
  }
  std::puts("READY");
  std::fflush(stdout);
  Child(dm, seed, modifyShare).Run();
}

// ---- the parent's checks ----

struct Check {
  const char* what;
  const char16_t* sql;  // the number of rows that break the rule
};
const Check kChecks[] = {
    {"stock = opening + ledger",
     u"select count(*) from spzl s where s.kcs <> s.qcs + coalesce((select sum(j.bds) from spcrkjl j where j.spid = "
     "s.id), 0)"},
    {"receivable = opening + audited documents - audited receipts",
     u"select count(*) from wldwzl w where w.ysye <> w.qcys + coalesce((select sum(iif(d.djlx = 5, -d.djje, "
     "d.djje)) from xsdzb d where d.wldwid = w.id and d.ysh = 1), 0) - coalesce((select sum(k.dzje) from skdzb k "
     "where k.wldwid = w.id and k.ysh = 1), 0)"},
    {"payable = opening + audited documents - audited payments",
     u"select count(*) from wldwzl w where w.yfye <> w.qcyf + coalesce((select sum(iif(d.djlx = 2, -d.djje, "
     "d.djje)) from cgdzb d where d.wldwid = w.id and d.ysh = 1), 0) - coalesce((select sum(k.dzje) from fkdzb k "
     "where k.wldwid = w.id and k.ysh = 1), 0)"},
    {"sales settled = audited receipt rows",
     u"select count(*) from xsdzb d where d.yjje <> iif(d.djlx = 5, -1, 1) * coalesce((select sum(c.skje) from "
     "skdcb c join skdzb k on k.lsh = c.lsh where c.xsdlsh = d.lsh and k.ysh = 1), 0)"},
    {"purchases settled = audited payment rows",
     u"select count(*) from cgdzb d where d.yjje <> iif(d.djlx = 2, -1, 1) * coalesce((select sum(c.fkje) from "
     "fkdcb c join fkdzb k on k.lsh = c.lsh where c.cgdlsh = d.lsh and k.ysh = 1), 0)"},
    {"sales master djje = sum of its rows",
     u"select count(*) from xsdzb a where a.djlx in (4, 5) and a.djje <> coalesce((select sum(b.je) from xsdcb b "
     "where b.lsh = a.lsh), 0)"},
    {"purchase master djje = sum of its rows",
     u"select count(*) from cgdzb a where a.djlx in (1, 2) and a.djje <> coalesce((select sum(b.je) from cgdcb b "
     "where b.lsh = a.lsh), 0)"},
    {"ledger rows = goods rows of audited documents",
     u"select count(*) from (select a.lsh, a.ysh, (select count(*) from xsdcb b where b.lsh = a.lsh) n, (select "
     "count(*) from spcrkjl j where j.djlsh = a.lsh) l from xsdzb a union all select a.lsh, a.ysh, (select count(*) "
     "from cgdcb b where b.lsh = a.lsh), (select count(*) from spcrkjl j where j.djlsh = a.lsh) from cgdzb a) x "
     "where x.l <> iif(x.ysh = 1, x.n, 0)"},
};

struct RoundLog {
  QMap<QString, QString> confirmed;  // lsh -> djje of its last committed modify, or "gone"
  QString inFlightLsh, inFlightValue, inFlightKind;
  int begun = 0, committed = 0;
};

RoundLog ParseChild(const QByteArray& out) {
  RoundLog log;
  QString lastLsh, lastValue, lastKind;
  bool open = false;
  for (const QByteArray& raw : out.split('\n')) {
    const QStringList f = QString::fromUtf8(raw).trimmed().split(u' ');
    if (f.isEmpty() || f[0].isEmpty()) continue;
    if (f[0] == u"B"_s && f.size() >= 2) {
      ++log.begun;
      open = true;
      lastKind = f[1];
      lastLsh = f.size() > 2 ? f[2] : QString();
      lastValue = f[1] == u"del"_s ? u"gone"_s : f.value(3);
    } else if (f[0] == u"C"_s && open) {
      ++log.committed;
      open = false;
      if (!lastLsh.isEmpty()) log.confirmed[lastLsh] = lastValue;
    }
  }
  if (open) {
    log.inFlightKind = lastKind;
    log.inFlightLsh = lastLsh;
    log.inFlightValue = lastValue;
  }
  return log;
}

QStringList CheckBooks(const QString& db, const RoundLog& log) {
  QStringList broken;
  fb::Connection con;
  con.Attach(db, kParams);
  for (const Check& c : kChecks) {
    const DataPacket p = con.QueryInOwnTransaction(QString::fromUtf16(c.sql));
    const qlonglong n = p.RowCount() ? p.rows[0].value(0).toLongLong() : -1;
    if (n != 0) broken << QString::fromLatin1(c.what) + u": "_s + QString::number(n);
  }
  auto stored = [&](const QString& lsh) {
    const DataPacket p = con.QueryInOwnTransaction(
        u"select djje from xsdzb where lsh = ? union all select djje "
        "from cgdzb where lsh = ?"_s,
        {lsh, lsh});
    return p.RowCount() ? p.rows[0].value(0).value<Decimal>().ToString() : u"gone"_s;
  };
  for (auto i = log.confirmed.cbegin(); i != log.confirmed.cend(); ++i) {
    const QString now = stored(i.key());
    if (now == i.value()) continue;
    if (i.key() == log.inFlightLsh && now == log.inFlightValue) continue;
    broken << u"committed change lost: "_s + i.key() + u" holds "_s + now + u", committed "_s + i.value();
  }
  con.Detach();
  return broken;
}

// The validation's summary: "Number of record level errors : 1", "Number of pointer page warnings : 2".
// Warnings (a pointer page's fill marks that the kill kept from being written) lose nothing.
struct ValidationCounts {
  int errors = 0, warnings = 0;
  bool unparsed = false;
  QString text;
};
ValidationCounts CountValidation(const fb::ServiceResult& v) {
  ValidationCounts c;
  c.text = v.errorText;
  static const QRegularExpression line(u"Number of (.*) (errors|warnings)\\s*:\\s*(\\d+)"_s);
  for (const QString& l : v.errorText.split(u'\n')) {
    const QRegularExpressionMatch m = line.match(l);
    if (!m.hasMatch()) continue;
    (m.captured(2) == u"errors"_s ? c.errors : c.warnings) += m.captured(3).toInt();
  }
  if (!v.ok && c.errors == 0 && c.warnings == 0) {  // failed without a summary
    c.errors = 1;
    c.unparsed = true;
  }
  return c;
}

const fb::ServiceParams kSvc{u"SYSDBA"_s, QStringLiteral(LEDGER_DB_PASSWORD)};

// Every row of every table read once (natural scans), as the program's later reads would.
void ReadEveryTable(const QString& db) {
  fb::Connection con;
  con.Attach(db, kParams);
  const DataPacket tables = con.QueryInOwnTransaction(
      u"select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
      "and rdb$view_blr is null"_s);
  for (const PacketRow t : tables.rows)
    con.QueryInOwnTransaction(u"select count(*) from \""_s + t.value(0).toString() + u"\""_s);
  con.Detach();
}

// gfix -sweep of a database no process has open; empty, or why it failed.
QString Sweep(const QString& gfix, const QString& db) {
  QProcess p;
  p.start(gfix, {u"-sweep"_s, u"-user"_s, u"SYSDBA"_s, db});
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished(5000);
    return u"sweep hung"_s;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return u"sweep failed: "_s + QString::fromUtf8(p.readAllStandardError()).trimmed();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() >= 5 && args[1] == u"--child"_s) return RunChild(args[2], args[3].toUInt(), args[4].toInt());

  int kills = 100, maxMs = 1500, modifyShare = 40, sweepEvery = 0;
  quint32 seed = 1;
  QString keep, tool, gfix;
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    const QString& k = args[i];
    const QString& v = args[i + 1];
    if (k == u"--kills") kills = v.toInt();
    else if (k == u"--seed") seed = v.toUInt();
    else if (k == u"--max-ms") maxMs = qMax(1, v.toInt());
    else if (k == u"--modify-share") modifyShare = qBound(0, v.toInt(), 100);
    else if (k == u"--keep") keep = v;
    else if (k == u"--tool") tool = v;
    else if (k == u"--gfix") gfix = v;
    else if (k == u"--sweep-every") sweepEvery = v.toInt();
  }
  fb::SetServiceToolPath(tool.isEmpty() ? QStringLiteral(LEDGER_ROOT_DIR "/ledger_dbsvc") : tool);

  QTemporaryDir tmp;
  if (!StageBenchAccountSet(tmp.path(), u"campaign"_s, u"campaign"_s)) return 1;
  const QString db = ZtInfo.Path + u"data.mdb"_s;
  {
    ScriptedOperatorUi ui;
    ScopedOperatorUi uiGuard(&ui);
    TDm1 dm;
    if (!OpenBenchDm(dm, false)) return 1;
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (int g = 0; g < kGoods; ++g)
      tr.Execute(u"insert into spzl(id, spmc, qcs, kcs) values (?, ?, ?, ?)"_s,
                 {u"G"_s + QString::number(g), u"商品"_s + QString::number(g), 100 + g, 100 + g});
    tr.Execute(u"insert into wldwzl(id, dwmc, iskh, qcys, ysye) values ('P1', '客户甲', 1, 50, 50)"_s);
    tr.Execute(u"insert into wldwzl(id, dwmc, isgys, qcyf, yfye) values ('P2', '供应商乙', 1, 30, 30)"_s);
    tr.Commit();
    TDm1TestAccess::SqlCon1(dm).Detach();
  }
  std::printf("kill campaign: %d kills, seed %u, kill 0..%d ms after ready, modifies %d%%%s\n", kills, seed, maxMs,
              modifyShare, sweepEvery > 0 ? qPrintable(u", sweep every %1 kills"_s.arg(sweepEvery)) : "");
  std::fflush(stdout);

  QRandomGenerator rng(seed);
  QMap<QString, int> killedIn;
  int sweeps = 0;
  int booksBroken = 0, sweptOnly = 0;
  int faults = 0, begun = 0, committed = 0, validated = 0, warnings = 0, transient = 0;
  QElapsedTimer all;
  all.start();
  for (int k = 0; k < kills; ++k) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({u"--child"_s, tmp.path(), QString::number(rng.generate()), QString::number(modifyShare)});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains("READY") && t.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
      child.waitForReadyRead(100);
      out += child.readAllStandardOutput();
    }
    if (!out.contains("READY")) {
      std::printf("kill %d: the child did not start: %s\n", k, child.readAllStandardError().constData());
      ++faults;
      child.kill();
      child.waitForFinished(10000);
      break;
    }
    const int delay = static_cast<int>(rng.bounded(maxMs));
    QElapsedTimer d;
    d.start();
    while (d.elapsed() < delay && child.state() == QProcess::Running) {
      child.waitForReadyRead(qMax<qint64>(1, delay - d.elapsed()));
      out += child.readAllStandardOutput();
    }
    child.kill();  // SIGKILL
    child.waitForFinished(10000);
    out += child.readAllStandardOutput();
    const RoundLog log = ParseChild(out);
    begun += log.begun;
    committed += log.committed;
    ++killedIn[log.inFlightKind.isEmpty() ? u"between operations"_s : u"in "_s + log.inFlightKind];

    QStringList broken;
    try {
      broken = CheckBooks(db, log);
    } catch (const std::exception& e) {
      broken << u"the checks did not run: "_s + QString::fromUtf8(e.what());
    }
    const ValidationCounts vc = CountValidation(fb::Validate(db, kSvc));
    warnings += vc.warnings;
    if (vc.errors == 0) {
      ++validated;
    } else {
      // Errors right after a kill can be the killed transaction's versions, which the engine backs out
      // when it reads them: the program's next reads. After a read of every table they must be gone.
      try {
        ReadEveryTable(db);
      } catch (const std::exception& e) {
        broken << u"reading every table: "_s + QString::fromUtf8(e.what()).left(300);
      }
      ValidationCounts after = CountValidation(fb::Validate(db, kSvc));
      if (after.unparsed) {
        // A failure without a summary (the file not yet let go of): once more.
        QThread::msleep(500);
        after = CountValidation(fb::Validate(db, kSvc));
      }
      if (after.errors == 0) {
        ++transient;
      } else {
        broken << u"full validation after every table was read: "_s + after.text.simplified().left(400);
      }
      if (!gfix.isEmpty()) {
        // What a sweep would make of the books: a swept copy must still hold.
        const QString copy = tmp.filePath(u"swept.mdb"_s);
        QFile::remove(copy);
        QFile::copy(db, copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const QString swept = Sweep(gfix, copy);
        QStringList still = swept.isEmpty() ? CheckBooks(copy, log) : QStringList{swept};
        if (const ValidationCounts v2 = CountValidation(fb::Validate(copy, kSvc)); v2.errors > 0)
          still << u"full validation: "_s + v2.text.simplified().left(300);
        if (!still.isEmpty() && broken.isEmpty()) ++sweptOnly;
        if (!still.isEmpty()) broken << u"on a swept copy: "_s + still.join(u"; "_s);
        QFile::remove(copy);
      }
    }
    if (!broken.isEmpty()) {
      ++faults;
      if (!broken.first().startsWith(u"on a swept copy"_s)) ++booksBroken;
      std::printf("kill %d (%s after %d ms): %s\n", k, qPrintable(log.inFlightKind), delay,
                  qPrintable(broken.join(u"; "_s)));
      if (!keep.isEmpty() && faults == 1) {
        QDir().mkpath(keep);
        QFile::copy(db, keep + u"/kill"_s + QString::number(k) + u"-data.mdb"_s);
      }
      if (broken.first().startsWith(u"the checks did not run"_s)) break;
    }
    if (sweepEvery > 0 && !gfix.isEmpty() && (k + 1) % sweepEvery == 0) {
      const QString e = Sweep(gfix, db);
      if (!e.isEmpty()) std::printf("kill %d: %s\n", k, qPrintable(e));
      ++sweeps;
    }
    if ((k + 1) % 50 == 0) {
      std::printf("... %d kills, %.1f s\n", k + 1, static_cast<double>(all.elapsed()) / 1000);
      std::fflush(stdout);
    }
  }
  std::printf("%d kills in %.1f s; operations begun %d, committed %d; %d sweeps\n", kills,
              static_cast<double>(all.elapsed()) / 1000, begun, committed, sweeps);
  std::printf("full validation: clean %d, errors gone once every table was read %d, warnings %d\n", validated,
              transient, warnings);
  for (auto i = killedIn.cbegin(); i != killedIn.cend(); ++i)
    std::printf("%6d  killed %s\n", i.value(), qPrintable(i.key()));
  std::printf("failed checks: %d (the books themselves %d, only a swept copy %d)\n", faults, booksBroken, sweptOnly);
  return faults == 0 ? 0 : 1;
}
