// The sales-out document list over many documents, for each size: the first page of 50 in the
// default order (djbh descending) with the row count, and the page filtered on one partner and half
// a year, each three ways in rotating order:
//   window  the list window loading the page (TFenYeCore::LoadPage: the partner's keys read first,
//           page and count in one snapshot, the grid filled);
//   raw     exactly the statements the window sends, run on the connection (keys, then page and
//           count in one transaction);
//   plain   the page and the count as first written ("select count(*) as jls from xsdzbst <cond>",
//           the page over the view with the condition as shown), run on the connection.
// The window's rows and count are checked equal to the plain statements'. Then the plans (isql-fb).
// Usage: list_bench [--sizes 100000,1000000] [--runs R] [--keep DIR]   (default runs 9)

#include "benchtiming.h"
#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"
#include "widgets/grid/datagrid.h"
#include "windows/documents/danjuguanli.h"
#include "windows/documents/listcount.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPartners = 500;

bool SetForcedWrites(const QString& db, bool on) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(u"gfix"_s, {u"-write"_s, on ? u"sync"_s : u"async"_s, u"-user"_s, u"SYSDBA"_s, db});
  return p.waitForFinished(120000) && p.exitCode() == 0;
}

// Partners "单位0" .. "单位499"; documents over four years, nine in ten sales-out and one in ten sales
// returns, a third audited, partner i mod 500; the counter's triggers run.
void Fill(fb::Connection& con, int docs) {
  fb::Transaction tr(con);
  tr.Execute(
      u"execute block (p integer = ?, n integer = ?) as declare i integer = 0; begin "
      "while (i < p) do begin "
      "insert into wldwzl(id, dwmc, iskh) values ('P' || :i, '单位' || :i, 1); i = i + 1; end i = 0; "
      "while (i < n) do begin "
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
      "('L' || lpad(:i, 8, '0'), 'XS-' || lpad(:i, 8, '0'), 'P' || mod(:i, :p), '1', '1', 100, 0, "
      "dateadd(mod(:i * 7, 1461) day to date '2020-01-01'), iif(mod(:i, 10) = 9, 5, 4), 1, "
      "iif(mod(:i, 3) = 0, 1, 0)); i = i + 1; end end"_s,
      QVariantList{kPartners, docs});
  tr.Commit();
}

QStringList Lshs(const DataPacket& p) {
  QStringList out;
  const int f = p.FieldIndex(u"lsh"_s);
  for (const auto& row : p.rows) out << row.value(f).toString();
  return out;
}

bool RunSize(int docs, int runs, const QString& keep) {
  QTemporaryDir tmpDir;
  const QString root = keep.isEmpty() ? tmpDir.path() : keep + u"/"_s + QString::number(docs);
  QDir(root).removeRecursively();
  if (!StageBenchAccountSet(root, u"bench"_s, u"bench"_s)) return false;
  const QString db = ZtInfo.Path + u"data.mdb"_s;
  std::printf("-- %d documents; load before %s\n", docs, LoadAverage().toUtf8().constData());
  SetForcedWrites(db, false);
  double fillMs = 0;
  {
    auto dm = std::make_unique<TDm1>();
    if (!OpenBenchDm(*dm)) return false;
    QString err;
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
      if (!dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) {
        std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
        return false;
      }
    fillMs = TimeMs([&] {
      Fill(TDm1TestAccess::SqlCon1(*dm), docs);
      dm->dmCompactListCounts();
    });
  }
  SetForcedWrites(db, true);
  auto dm = std::make_unique<TDm1>();
  dm->tmr1.stop();
  QString err;
  if (!dm->dmDbCheck() || !dm->dmDenLuYanZen(u"默认员工"_s, QString(), err)) return false;
  fb::Connection& con = TDm1TestAccess::SqlCon1(*dm);
  std::printf("   generated in %.1f s\n", fillMs / 1000);

  TFrmXiaoSouDanGuanLi w;
  w.ChuShiZhi();
  w.show();
  w.tmr1Timer();
  QApplication::processEvents();
  if (!w.Loaded()) {
    std::fprintf(stderr, "the list window did not load\n");
    return false;
  }
  // One partner ("单位498" is the only name holding that text) and half a year.
  const QString partner = u" where (wldw  like "_s + LikeContains(u"单位498"_s) +
                          u") and  (ywrq between '2022-1-1' and '2022-6-30')"_s;
  const QString partnerEq = u" where (wldw  = '单位17') and  (ywrq between '2022-1-1' and '2022-6-30')"_s;
  const struct {
    const char* name;
    QString cond;
  } cases[] = {{"first page + count, no condition", QString()},
               {"page + count, one partner (like), half a year", partner},
               {"page + count, one partner (=), half a year", partnerEq}};
  bool ok = true;
  QString plans;
  for (const auto& c : cases) {
    w.fSqlTiaoJian = c.cond;
    // The statements the window sends.
    const QList<TListKeyPart> parts = ListKeyParts(w.ZSt, c.cond);
    const auto planned = w.ConditionPlanner(w.ZSt, c.cond);
    if (!planned) return false;
    const QString count = w.CountSql(*planned), page = w.PageSql(1, *planned);
    const QString plainCount = w.CountSqlPlain(), plainPage = w.PageSql(1);
    plans += count + u";\n"_s + page + u";\n"_s + plainCount + u";\n"_s + plainPage + u";\n"_s;
    std::vector<double> window, raw, plain;
    DataPacket rawCount, rawPage, plainC, plainP;
    const std::function<void()> arms[] = {[&] {
                                            window.push_back(TimeMs([&] {
                                              if (!w.LoadPage(1)) std::fprintf(stderr, "load failed\n");
                                            }));
                                          },
                                          [&] {
                                            raw.push_back(TimeMs([&] {
                                              if (!parts.isEmpty()) {
                                                fb::Transaction keys(con, fb::TransactionMode::ReadOnlySnapshot);
                                                for (const TListKeyPart& p : parts) keys.Query(p.KeySql);
                                                keys.Commit();
                                              }
                                              fb::Transaction tr(con, fb::TransactionMode::ReadOnlySnapshot);
                                              rawCount = tr.Query(count);
                                              rawPage = tr.Query(page);
                                              tr.Commit();
                                            }));
                                          },
                                          [&] {
                                            plain.push_back(TimeMs([&] {
                                              fb::Transaction tr(con, fb::TransactionMode::ReadOnlySnapshot);
                                              plainC = tr.Query(plainCount);
                                              plainP = tr.Query(plainPage);
                                              tr.Commit();
                                            }));
                                          }};
    for (int r = 0; r < runs; ++r)
      for (int k = 0; k < 3; ++k) arms[(r + k) % 3]();
    QStringList shown;
    for (int r = 0; r < w.CdsZb->RecordCount(); ++r)
      shown << w.CdsZb->ValueAt(r, w.CdsZb->FieldByName(u"lsh"_s).Index()).toString();
    const qint64 plainN = plainC.rows.value(0).value(0).toLongLong();
    if (w.fRecordCount != plainN || shown != Lshs(plainP) || Lshs(rawPage) != Lshs(plainP)) {
      std::printf("RESULTS DIFFER for %s\n", c.name);
      ok = false;
    }
    const double wm = Median(window), rm = Median(raw), pm = Median(plain);
    std::printf("%9d  %-46s rows %7lld  window %8.2f ms  raw %8.2f ms (x%.2f)  plain %8.2f ms (x%.3f)\n", docs, c.name,
                plainN, wm, rm, rm > 0 ? wm / rm : 0.0, pm, pm > 0 ? wm / pm : 0.0);
  }
  std::printf("   load after %s\n", LoadAverage().toUtf8().constData());
  w.close();
  dm.reset();
  // Plans, by an independent client.
  QFile f(root + u"/plan.sql"_s);
  if (f.open(QIODevice::WriteOnly)) {
    f.write((u"SET NAMES UTF8;\nSET PLANONLY ON;\n"_s + plans).toUtf8());
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"isql-fb"_s, {u"-q"_s, u"-user"_s, u"SYSDBA"_s, db, u"-i"_s, f.fileName()});
    if (!p.waitForFinished(60000)) {
      std::printf("   (isql-fb gave no plans within 60 s)\n");
    } else {
      std::printf("   plans (window's count and page, then the plain count and page, per case):\n");
      const QByteArray out = p.readAll();
      int plansShown = 0;
      for (const QByteArray& line : out.split('\n'))
        if (line.trimmed().startsWith("PLAN")) {
          std::printf("     %s\n", line.trimmed().constData());
          ++plansShown;
        }
      if (plansShown == 0) std::printf("     (isql-fb: %s)\n", out.left(300).constData());
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QList<int> sizes{100000, 1000000};
  int runs = 9;
  QString keep;  // --keep DIR: the account sets stay in DIR/<size> for a look with isql-fb
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (!TakeSweepOption(args[i], args[i + 1], &sizes, &runs) && args[i] == u"--keep") keep = args[i + 1];
  }
  std::printf("median of %d runs of each arm, order rotated every round; %d partners\n", runs, kPartners);
  bool ok = true;
  for (int n : sizes) ok = RunSize(n, runs, keep) && ok;
  return ok ? 0 : 1;
}
