// How the daily operations grow with the account set: for each size N, a fresh account set with N
// documents (sales and purchase types 1 to 6, two goods rows for the goods-moving ones, nine in ten
// audited, over three years) and N stock-ledger rows, generated inside the engine; then, each beside
// a baseline doing the same work in the same run, interleaved, medians:
//   save    dmDjbcA of a sales document (master + 10 rows, numbered, re-read) / the same statements
//           on a bare transaction (operator read, rule, numbering, inserts, commit, re-read)
//   audit   dmDjsh of it / the postings' statements on a bare transaction, the same re-read
//   list    the sales list window loading its first page of 50 with the count (its path: counter,
//           snapshot, grid) / the same two statements on the connection
//   count   the list's count (the counter) through dmGetSj2 / the same statement on the connection
//   SPJCBB  a quarter's stock balance / the best plain SQL giving the same figures
//   YYLLBB  a quarter's operating profit / the same figures and goods updates by plain statements
// Each pair runs in turn, the order swapped every round. The load average of the machine is
// printed before and after each size.
// Usage: scale_bench [--sizes 10000,100000,1000000] [--runs R]   (default runs 5)

#include "benchtiming.h"
#include "core/dataset/clientdataset.h"
#include "core/foundation/deflayouts.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "rawstatements.h"
#include "support/dm1access.h"
#include "widgets/grid/datagrid.h"
#include "windows/documents/danjuguanli.h"
#include "windows/documents/listcount.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// The sales-out document's rights positions.
constexpr TDjQx kSaleQx = TDjQx::Of(QxPos::XiaoSouDan);

namespace {

constexpr int kGoods = 1000;
constexpr int kPartners = 500;

QString Goods(int i) { return u"G"_s + QString::number(i); }
QString Partner(int i) { return u"P"_s + QString::number(i); }

// Forced writes off while the rows are generated, back on for the measurements (as shipped).
bool SetForcedWrites(const QString& db, bool on) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(u"gfix"_s, {u"-write"_s, on ? u"sync"_s : u"async"_s, u"-user"_s, u"SYSDBA"_s, db});
  return p.waitForFinished(120000) && p.exitCode() == 0;
}

void Fill(fb::Connection& con, int docs, int ledger) {
  fb::Transaction tr(con);
  tr.Execute(
      u"execute block (g integer = ?, p integer = ?) as declare i integer = 0; begin "
      "while (i < g) do begin "
      "insert into spzl(id, spmc, xhgg, dw, jj, kcs) values ('G' || :i, '商品' || :i, 'XH' || mod(:i, 97), '个', "
      "2 + mod(:i, 7), 1000000); i = i + 1; end i = 0; "
      "while (i < p) do begin "
      "insert into wldwzl(id, dwmc, iskh, isgys) values ('P' || :i, '单位' || :i, 1, 1); i = i + 1; end end"_s,
      QVariantList{kGoods, kPartners});
  tr.Execute(
      u"execute block (n integer = ?) as declare i integer = 0; declare t integer; declare d date; "
      "declare k varchar(30); begin while (i < n) do begin "
      "t = mod(:i, 6) + 1; d = dateadd(mod(:i, 1095) day to date '2022-01-01'); k = 'D' || :i; "
      "if (t >= 4) then begin "
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
      "(:k, 'X' || :i, 'P' || mod(:i, 500), '1', '1', 200, 0, :d, :t, 1, iif(mod(:i, 10) = 0, 0, 1)); "
      "if (t < 6) then begin "
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values (:k, 1, 'G' || mod(:i, 1000), 10, 10, 100); "
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values (:k, 2, 'G' || mod(:i + 7, 1000), 10, 10, 100); end "
      "end else begin "
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
      "(:k, 'C' || :i, 'P' || mod(:i, 500), '1', '1', 200, 0, :d, :t, 1, iif(mod(:i, 10) = 0, 0, 1)); "
      "if (t < 3) then begin "
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values (:k, 1, 'G' || mod(:i, 1000), 3 + mod(:i, 5), 7, "
      "7 * (3 + mod(:i, 5))); "
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values (:k, 2, 'G' || mod(:i + 7, 1000), 10, 3, 31); end "
      "end i = i + 1; end end"_s,
      QVariantList{QVariant::fromValue<qint64>(docs)});
  tr.Execute(
      u"execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid, wldwid) values "
      "('G' || mod(:i, 1000), 'D' || :i, 'B' || :i, dateadd(mod(:i, 1095) day to date '2022-01-01'), "
      "mod(:i, 10) + 1, iif(mod(:i, 3) = 0, -5, 7), 10, 70, '1', null); i = i + 1; end end"_s,
      QVariantList{QVariant::fromValue<qint64>(ledger)});
  tr.Commit();
}

// Master and ten rows of a sales-out document, with the placeholders of a new document.
QStringList SaleSqls(int n) {
  QStringList lines;
  Decimal total;
  for (int l = 0; l < 10; ++l) {
    const Decimal sl = Decimal::FromInt(1 + (n + l) % 5);
    const Decimal dj = Decimal::FromRaw(100000 + 2500 * l);
    const Decimal je = sl * dj;
    total += je;
    lines << u"insert into xsdcb(lsh, xh, spid, dj, sl, je) values (||L|S|H||, "_s + QString::number(l + 1) + u", "_s +
                 QuotedStr(Goods((n * 10 + l) % kGoods)) + u", "_s + SqlNumber(dj) + u", "_s + SqlNumber(sl) + u", "_s +
                 SqlNumber(je) + u")"_s;
  }
  QStringList sqls{
      u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, lrsj, djlx, yx, ysh) values "
      "(||L|S|H||, ||D|J|B|H||, "_s +
      QuotedStr(Partner(n % kPartners)) + u", '1', '1', "_s + SqlNumber(total) +
      u", 0, '2024-3-5', current_timestamp, 4, 1, 0)"_s};
  return sqls + lines;
}

const QString kReRead = u"select lsh, djbh, wldw, jsr, djje, yjje, ywrq, ysh from xsdzbst where lsh = "_s;

// Opens the account set and logs in; a new one first gets its initial data and, after the login,
// the start-up upgrade.
std::unique_ptr<TDm1> Open(bool fresh) {
  auto dm = std::make_unique<TDm1>();
  dm->tmr1.stop();
  QString err;
  if ((fresh && !dm->dmExcInitDataSqls(ZtInfo.Path + u"data.mdb"_s, err)) || !dm->dmDbCheck() ||
      !dm->dmDenLuYanZen(u"默认员工"_s, QString(), err)) {
    std::fprintf(stderr, "open failed: %s\n", err.toUtf8().constData());
    return nullptr;
  }
  if (fresh)
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
      if (!dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) {
        std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
        return nullptr;
      }
  return dm;
}

struct Row {
  const char* what;
  std::vector<double> ours, base;
};

void Print(int n, const Row& r) {
  const double o = Median(r.ours), b = Median(r.base);
  std::printf("%9d  %-8s %10.2f ms   baseline %10.2f ms   ratio %6.3f\n", n, r.what, o, b, b > 0 ? o / b : 0.0);
}

// The quarter's stock balance in plain SQL, three forms; the fastest is the baseline.
const QString kQr = u"2023-1-1"_s, kZr = u"2023-3-31"_s;
QString PlainSpjcbbJoin() {
  return u"select s.id, s.spmc, s.xhgg, s.dw, coalesce(sum(iif(j.ywrq < '"_s + kQr +
         u"', j.bds, null)), 0), "
         "coalesce(sum(iif(j.bds > 0 and j.ywrq >= '"_s +
         kQr +
         u"', j.bds, null)), 0), "
         "coalesce(-sum(iif(j.bds < 0 and j.ywrq >= '"_s +
         kQr +
         u"', j.bds, null)), 0) "
         "from spzl s left join SPCRKJL j on j.spid = s.id and j.ywrq <= '"_s +
         kZr +
         u"' "
         "group by s.id, s.spmc, s.xhgg, s.dw"_s;
}
QString PlainSpjcbbCorrelated() {
  const QString from = u" from SPCRKJL j where j.spid = s.id and j.ywrq "_s;
  return u"select s.id, s.spmc, s.xhgg, s.dw, "
         "coalesce((select sum(j.bds)"_s +
         from + u"< '"_s + kQr +
         u"'), 0), "
         "coalesce((select sum(j.bds)"_s +
         from + u"between '"_s + kQr + u"' and '"_s + kZr +
         u"' and j.bds > 0), 0), "
         "coalesce((select -sum(j.bds)"_s +
         from + u"between '"_s + kQr + u"' and '"_s + kZr +
         u"' and j.bds < 0), 0) "
         "from spzl s"_s;
}
QString PlainSpjcbbGrouped() {
  return u"select j.spid, sum(iif(j.ywrq < '"_s + kQr +
         u"', j.bds, null)), "
         "sum(iif(j.bds > 0 and j.ywrq >= '"_s +
         kQr +
         u"', j.bds, null)), "
         "-sum(iif(j.bds < 0 and j.ywrq >= '"_s +
         kQr +
         u"', j.bds, null)) "
         "from SPCRKJL j where j.ywrq <= '"_s +
         kZr + u"' group by j.spid"_s;
}

// The operating profit's work as plain statements in one transaction: goods prices as of the last
// day, then the sums of the quarter.
void PlainYyllbb(fb::Connection& con) {
  fb::Transaction tr(con);
  tr.Execute(u"update spzl set cgpjj = jj, cgsl = null, cgje = null"_s);
  tr.Execute(
      u"merge into spzl s using (select b.spid, sum(b.sl) sl, sum(b.je) je from cgdzb a "
      "join cgdcb b on b.lsh = a.lsh where a.djlx = 1 and a.ysh = 1 and a.ywrq <= '"_s +
      kZr +
      u"' and b.sl > 0 group by b.spid "
      // Without the plan the engine reads the purchase rows in goods order through the goods
      // index, a random read per row.
      "plan sort (join (a index (IDX_CGDZB_YWRQ), b index (FK_CGDCB_CGDZB)))) p on s.id = p.spid "
      "when matched then update set cgsl = p.sl, cgje = p.je"_s);
  tr.Execute(u"update spzl set cgpjj = cgje / cgsl where cgsl is not null and cgsl <> 0"_s);
  tr.Query(
      u"select sum(iif(a.djlx = 4, b.je, null)), sum(iif(a.djlx = 4, b.sl * s.cgpjj, null)), "
      "sum(iif(a.djlx = 5, b.je, null)), sum(iif(a.djlx = 5, b.sl * s.cgpjj, null)) "
      "from xsdzb a join xsdcb b on b.lsh = a.lsh left join spzl s on s.id = b.spid "
      "where a.djlx in (4, 5) and a.ysh = 1 and a.ywrq between '"_s +
      kQr + u"' and '"_s + kZr + u"'"_s);
  tr.Query(u"select sum(djje) from xsdzb where djlx = 6 and ysh = 1 and ywrq between '"_s + kQr + u"' and '"_s + kZr +
           u"'"_s);
  tr.Query(u"select sum(djje) from cgdzb where djlx = 3 and ysh = 1 and ywrq between '"_s + kQr + u"' and '"_s + kZr +
           u"'"_s);
  tr.Commit();
}

bool RunSize(int n, int runs, const QString& templateDir) {
  QTemporaryDir tmp;
  SetAppPaths(tmp.path() + u'/', u"bench"_s, u"1"_s);
  QDir().mkpath(AppInfo.SetPath);
  QDir().mkpath(AppInfo.DataPath + u"zt1"_s);
  for (const char* f : {"data.mdb", "dymb.mdb"})
    QFile::copy(templateDir + QString::fromLatin1(f), AppInfo.DataPath + u"zt1/"_s + QString::fromLatin1(f));
  SetZtInfo(u"bench"_s, u"zt1"_s);
  const QString db = ZtInfo.Path + u"data.mdb"_s;
  std::printf("-- %d documents and ledger rows; load before %s\n", n, LoadAverage().toUtf8().constData());
  double fillMs = 0;
  {
    SetForcedWrites(db, false);
    auto dm = Open(true);
    if (!dm) return false;
    fillMs = TimeMs([&] {
      Fill(TDm1TestAccess::SqlCon1(*dm), n, n);
      dm->dmCompactListCounts();
    });
  }
  SetForcedWrites(db, true);
  auto dm = Open(false);
  if (!dm) return false;
  std::printf("   generated in %.1f s\n", fillMs / 1000);

  Row save{"save", {}, {}}, audit{"audit", {}, {}}, list{"list", {}, {}}, count{"count", {}, {}},
      spjcbb{"SPJCBB", {}, {}}, yyllbb{"YYLLBB", {}, {}};
  std::vector<double> spjcbbJoin, spjcbbGrouped, spjcbbCorrelated;
  TFrmXiaoSouDanGuanLi w;
  w.ChuShiZhi();
  w.show();
  w.tmr1Timer();
  if (!w.Loaded()) {
    std::fprintf(stderr, "the list window did not load\n");
    return false;
  }
  const QString page = w.PageSql(1), fastCount = w.CountSql();
  fb::Connection& con = TDm1TestAccess::SqlCon1(*dm);
  QString err;
  // Warm the cache for the reads.
  con.QueryInOwnTransaction(u"select count(*) from SPJCBB('"_s + kQr + u"', '"_s + kZr + u"')"_s);
  for (int r = 0; r < runs; ++r) {
    QString lsh;
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    const QString rawLsh = u"RAW"_s + QString::number(r);
    InTurn(
        r,
        [&] {
          save.ours.push_back(TimeMs([&] {
            if (!dm->dmDjbcA(SaleSqls(r), {kReRead + u"'||L|S|H||'"_s}, kSaleQx.DjTjQx, cmd, u"xsdzbst"_s, err, lsh))
              std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
          }));
          dm->fCmdList.DelFirstCommand();
        },
        [&] {
          save.base.push_back(
              TimeMs([&] { RawSave(con, SaleSqls(r), u"xsdzbst"_s, rawLsh, kReRead + u"'||L|S|H||'"_s); }));
        });
    cmd.MessageID = Cmd::RecordModified;
    InTurn(
        r,
        [&] {
          audit.ours.push_back(TimeMs([&] {
            if (!dm->dmDjsh(kSaleQx.DjShQx, err, lsh, u"xsdzb"_s, cmd, 1, {kReRead + QuotedStr(lsh)}))
              std::fprintf(stderr, "audit failed: %s\n", err.toUtf8().constData());
          }));
          dm->fCmdList.DelFirstCommand();
        },
        [&] { audit.base.push_back(TimeMs([&] { RawAuditSale(con, rawLsh, kReRead + QuotedStr(rawLsh)); })); });
    QStringList results;
    InTurn(
        r,
        [&] {
          list.ours.push_back(TimeMs([&] {
            if (!w.LoadPage(1)) std::fprintf(stderr, "list load failed\n");
          }));
        },
        [&] {
          list.base.push_back(TimeMs([&] {
            fb::Transaction tr(con, fb::TransactionMode::ReadOnlySnapshot);
            tr.Query(fastCount);
            tr.Query(page);
            tr.Commit();
          }));
        });
    InTurn(
        r, [&] { count.ours.push_back(TimeMs([&] { dm->dmGetSj2({fastCount}, results, kQxWuXu); })); },
        [&] { count.base.push_back(TimeMs([&] { con.QueryInOwnTransaction(fastCount); })); });
    const std::function<void()> stock[] = {
        [&] {
          spjcbb.ours.push_back(TimeMs(
              [&] { con.QueryInOwnTransaction(u"select * from SPJCBB('"_s + kQr + u"', '"_s + kZr + u"')"_s); }));
        },
        [&] { spjcbbJoin.push_back(TimeMs([&] { con.QueryInOwnTransaction(PlainSpjcbbJoin()); })); },
        [&] { spjcbbGrouped.push_back(TimeMs([&] { con.QueryInOwnTransaction(PlainSpjcbbGrouped()); })); },
        [&] { spjcbbCorrelated.push_back(TimeMs([&] { con.QueryInOwnTransaction(PlainSpjcbbCorrelated()); })); }};
    for (int k = 0; k < 4; ++k) stock[(r + k) % 4]();
    InTurn(
        r,
        [&] {
          yyllbb.ours.push_back(TimeMs([&] {
            con.QueryInOwnTransaction(u"select * from YYLLBB('"_s + kQr + u"', '"_s + kZr + u"', 'non2e', 'non2e')"_s);
          }));
        },
        [&] { yyllbb.base.push_back(TimeMs([&] { PlainYyllbb(con); })); });
  }
  const struct {
    const char* name;
    const std::vector<double>* times;
  } forms[] = {{"goods left join ledger, grouped", &spjcbbJoin},
               {"ledger grouped by goods", &spjcbbGrouped},
               {"three correlated sums per goods", &spjcbbCorrelated}};
  const auto* best = &forms[0];
  for (const auto& f : forms)
    if (Median(*f.times) < Median(*best->times)) best = &f;
  spjcbb.base = *best->times;
  // The figures agree with the plain SQL, goods by goods.
  const DataPacket diff = TDm1TestAccess::SqlCon1(*dm).QueryInOwnTransaction(
      u"select count(*) from SPJCBB('"_s + kQr + u"', '"_s + kZr + u"') p left join ("_s + PlainSpjcbbJoin() +
      u") t (f1, f2, f3, f4, f5, f6, f7) on t.f1 = p.spid "
      "where t.f1 is null or p.qcs <> t.f5 or p.rks <> t.f6 or p.cks <> t.f7"_s);
  if (diff.rows.value(0).value(0).toLongLong() != 0) {
    std::fprintf(stderr, "SPJCBB differs from the plain SQL\n");
    return false;
  }
  for (const Row* r : {&save, &audit, &list, &count, &spjcbb, &yyllbb}) Print(n, *r);
  std::printf("   SPJCBB plain forms:");
  for (const auto& f : forms) std::printf(" %s %.2f ms;", f.name, Median(*f.times));
  std::printf(" load after %s\n", LoadAverage().toUtf8().constData());
  w.close();
  dm.reset();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QList<int> sizes{10000, 100000, 1000000};
  int runs = 5;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    TakeSweepOption(args[i], args[i + 1], &sizes, &runs);
  }
  std::printf("median of %d interleaved runs; quarter 2023-1-1 .. 2023-3-31; %d goods, %d partners\n", runs, kGoods,
              kPartners);
  for (int n : sizes)
    if (!RunSize(n, runs, QStringLiteral(LEDGER_ROOT_DIR "/defzt/"))) return 1;
  return 0;
}
