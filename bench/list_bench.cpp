// The sales-out document list over many documents: the first page of 50 in the default order
// (djbh descending) with the row count, and a page filtered by partner and date range, each read
// as the list window reads it (page and count in one snapshot, the count by the cheapest exact
// statement) beside the same work done with the plain count over the view, interleaved; then opening
// the list window until its first row is shown, and the plans of the statements (isql-fb).
// Usage: list_bench [--docs N] [--runs R]   (defaults 100000 and 15)

#include "benchtiming.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "data/sql/schemasql.h"
#include "documents/danjuguanli.h"
#include "documents/listcount.h"
#include "foundation/core/globals.h"
#include "foundation/core/routines.h"
#include "lib/dataset/clientdataset.h"
#include "lib/grid/datagrid.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
void Row(const char* what, const std::vector<double>& ours, const std::vector<double>& base) {
  const double o = Median(ours), b = Median(base);
  std::printf("%-46s %9.2f ms   plain %9.2f ms   ratio %6.3f\n", what, o, b, b > 0 ? o / b : 0.0);
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int docs = 100000, runs = 15;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--docs") docs = args[i + 1].toInt();
    else if (args[i] == u"--runs") runs = std::max(1, args[i + 1].toInt());
  }
  QTemporaryDir tmp;
  if (!StageBenchAccountSet(tmp.path(), u"bench"_s, u"bench"_s)) return 1;
  auto dm = std::make_unique<TDm1>();
  if (!OpenBenchDm(*dm)) return 1;
  QString err;
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    if (!dm->dmExcSql(step.Sqls, {}, 2, TCommandInfo{}, err)) {
      std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
      return 1;
    }
  const int partners = 500;
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(*dm));
    for (int i = 0; i < partners; ++i)
      tr.Execute(u"insert into wldwzl(id, dwmc, iskh) values (?, ?, 1)"_s,
                 {u"P"_s + QString::number(i), u"单位"_s + QString::number(i)});
    tr.Commit();
  }
  // The documents, with the counter's triggers running; half of the time sales returns between them.
  std::vector<double> insertMs;
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(*dm));
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < docs; ++n)
      tr.Execute(
          u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
          "(?, ?, ?, '1', '1', 100, 0, ?, ?, 1, ?)"_s,
          {u"L"_s + QString::number(n).rightJustified(8, u'0'), u"XS-"_s + QString::number(n).rightJustified(8, u'0'),
           u"P"_s + QString::number(n % partners), QDate(2020, 1, 1).addDays(n % 1500), n % 10 == 9 ? 5 : 4,
           n % 3 == 0 ? 1 : 0});
    tr.Commit();
    insertMs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6 / docs);
  }
  // The trigger's share of an insert: blocks of inserts with the trigger on and off, interleaved,
  // each rolled back.
  {
    std::vector<double> on, off;
    const int block = 1000;
    auto insertBlock = [&](int base) {
      fb::Transaction tr(TDm1TestAccess::SqlCon1(*dm));
      QElapsedTimer t;
      t.start();
      for (int n = 0; n < block; ++n)
        tr.Execute(
            u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
            "(?, ?, 'P1', '1', '1', 100, 0, '2024-1-1', 4, 1, 0)"_s,
            {u"T"_s + QString::number(base + n), u"T-"_s + QString::number(base + n)});
      const double us = static_cast<double>(t.nsecsElapsed()) / 1e3 / block;
      tr.Rollback();
      return us;
    };
    for (int r = 0; r < 5; ++r) {
      on.push_back(insertBlock(r * block));
      TDm1TestAccess::SqlCon1(*dm).ExecuteInOwnTransaction(u"ALTER TRIGGER TRG_XSDZB_DJJS INACTIVE"_s);
      off.push_back(insertBlock(r * block));
      TDm1TestAccess::SqlCon1(*dm).ExecuteInOwnTransaction(u"ALTER TRIGGER TRG_XSDZB_DJJS ACTIVE"_s);
    }
    std::printf("%-46s %9.1f us   without %9.1f us   extra %6.1f us\n", "insert of a document master, counter on",
                Median(on), Median(off), Median(on) - Median(off));
  }
  const int sales = static_cast<int>(TDm1TestAccess::SqlCon1(*dm)
                                         .QueryInOwnTransaction(u"select count(*) from xsdzbst"_s)
                                         .rows[0]
                                         .value(0)
                                         .toLongLong());
  std::printf("documents %d (sales-out %d), runs %d; insert with the counter trigger %.1f us each\n", docs, sales, runs,
              Median(insertMs) * 1000);

  TCols_zv cols;
  DefColsXiaoSouDanZb(cols);
  auto pageSql = [&](const QString& cond) {
    return cols.GetSql() + u" from xsdzbst "_s + cond + u" order by DJBH DESC rows 1 to 50"_s;
  };
  const QString none;
  const QString filtered = u" where (wldw  like '%单位2%') and  (ywrq between '2022-1-1' and '2022-6-30')"_s;
  struct Case {
    const char* name;
    QString cond;
  } cases[] = {{"first page + count, no condition, uncompacted", none},
               {"first page + count, no condition", none},
               {"page + count, partner and date range", filtered}};
  for (const Case& c : cases) {
    if (&c == &cases[1]) dm->dmCompactListCounts();
    std::vector<double> ours, base, oursCount, baseCount;
    const QString plainCount = u"select count(*) as jls from xsdzbst "_s + c.cond;
    const QString fastCount = ListCountSql(u"xsdzbst"_s, c.cond, true);
    QStringList r1, r2;
    for (int r = 0; r < runs; ++r) {
      ours.push_back(TimeMs([&] { dm->dmGetSjSnapshot({fastCount, pageSql(c.cond)}, r1, 2); }));
      base.push_back(TimeMs([&] { dm->dmGetSj2({plainCount, pageSql(c.cond)}, r2, 2); }));
      oursCount.push_back(TimeMs([&] { TDm1TestAccess::SqlCon1(*dm).QueryInOwnTransaction(fastCount); }));
      baseCount.push_back(TimeMs([&] { TDm1TestAccess::SqlCon1(*dm).QueryInOwnTransaction(plainCount); }));
    }
    const auto count = [](const QString& xml) { return DataPacket::FromXml(xml).rows.value(0).value(0).toLongLong(); };
    if (count(r1.value(0)) != count(r2.value(0)) || r1.value(1) != r2.value(1))
      std::printf("RESULTS DIFFER for %s\n", c.name);
    std::printf("(%lld rows)\n", count(r1.value(0)));
    Row(c.name, ours, base);
    Row("  the count alone", oursCount, baseCount);
  }
  // The unfiltered count over the master table with the type filter, for comparison.
  {
    std::vector<double> m, v;
    for (int r = 0; r < runs; ++r) {
      m.push_back(TimeMs(
          [&] { TDm1TestAccess::SqlCon1(*dm).QueryInOwnTransaction(u"select count(*) from xsdzb where djlx = 4"_s); }));
      v.push_back(
          TimeMs([&] { TDm1TestAccess::SqlCon1(*dm).QueryInOwnTransaction(u"select count(*) from xsdzbst"_s); }));
    }
    Row("count over xsdzb with djlx = 4 (vs the view)", m, v);
  }
  // Opening the list window: from its creation to the first row shown.
  {
    std::vector<double> open;
    for (int r = 0; r < std::min(runs, 7); ++r) {
      open.push_back(TimeMs([&] {
        TFrmXiaoSouDanGuanLi w;
        w.ChuShiZhi();
        w.show();
        w.tmr1Timer();
        QApplication::processEvents();
        if (w.DbGrdEhZb->RowCount() == 0) std::printf("no row shown\n");
      }));
    }
    std::printf("%-46s %9.2f ms\n", "open the list window to its first row", Median(open));
  }
  // Plans, by an independent client.
  dm.reset();
  const QString script = u"SET PLANONLY ON;\n"_s + pageSql(none) + u";\n"_s + ListCountSql(u"xsdzbst"_s, none, true) +
                         u";\n"_s + pageSql(filtered) + u";\n"_s + ListCountSql(u"xsdzbst"_s, filtered, true) +
                         u";\n"_s + ListCountSql(u"xsdzbst"_s, u" where  (ysh = 1)"_s, true) + u";\n"_s;
  QFile f(tmp.filePath(u"plan.sql"_s));
  if (f.open(QIODevice::WriteOnly)) {
    f.write((u"SET NAMES UTF8;\n"_s + script).toUtf8());
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"isql-fb"_s, {u"-q"_s, u"-user"_s, u"SYSDBA"_s, ZtInfo.Path + u"data.mdb"_s, u"-i"_s, f.fileName()});
    if (p.waitForFinished(60000)) std::printf("plans:\n%s\n", p.readAll().constData());
  }
  return 0;
}
