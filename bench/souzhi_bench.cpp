// Money and goods statistics by day over a year with zero rows: generate plus chart in the window,
// beside the same statement fetched on the connection directly; and the chart rebuilt alone.
// Usage: souzhi_bench [--docs N] [--lines L] [--runs K] (defaults 100000, 10, 7).
// Prints medians in milliseconds; window and statement runs alternate.

#include "benchtiming.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "foundation/core/globals.h"
#include "foundation/core/routines.h"
#include "lib/dataset/clientdataset.h"
#include "reports/souzhiforms.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
template <typename T>
void Measure(TDm1& dm, const char* what, int runs) {
  T f;
  f.ChuShiZhi();
  f.resize(1200, 700);
  f.show();
  f.SetPeriod(TSzPeriod::Day);
  f.dtpQ->setDate(QDate(2024, 1, 1));
  f.dtpZ->setDate(QDate(2024, 12, 31));
  f.ChkWeiLinJiLuXianShi->setChecked(true);
  f.btn5->click();  // warm-up; builds the condition
  const QString sql = SzPeriodStatement(TSzPeriod::Day, f.Def().SumList(), f.Def().View, f.fSqlTiaoJian);
  std::vector<double> win, raw, chart;
  for (int r = 0; r < runs; ++r) {
    win.push_back(TimeMs([&] { f.btn5->click(); }));
    raw.push_back(TimeMs([&] { (void)TDm1TestAccess::SqlCon1(dm).QueryInOwnTransaction(sql); }));
    chart.push_back(TimeMs([&] { f.Chart1->Bind(*f.ClientDataSetZb, u"rq"_s); }));
  }
  const double w = Median(win), s = Median(raw);
  std::printf("%-28s rows %d  window %8.1f ms  statement %8.1f ms  ratio %.2f (goal <= 1.10)  chart %.1f ms\n", what,
              f.ClientDataSetZb->RecordCount(), w, s, s > 0 ? w / s : 0.0, Median(chart));
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  int docs = 100000, lines = 10, runs = 7;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    const int v = args[i + 1].toInt();
    if (args[i] == u"--docs") docs = std::max(1, v);
    else if (args[i] == u"--lines") lines = std::max(1, v);
    else if (args[i] == u"--runs") runs = std::max(1, v);
  }

  QTemporaryDir tmp;
  if (!StageBenchAccountSet(tmp.path(), u"bench"_s, u"bench"_s, QStringLiteral(LEDGER_ROOT_DIR "/data/main.mdb")))
    return 1;

  TDm1 dm;
  if (!OpenBenchDm(dm)) return 1;
  QString err;
  const int goods = 200, partners = 100;
  QElapsedTimer fill;
  fill.start();
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (int i = 0; i < goods; ++i)
      tr.Execute(u"insert into spzl(id, spmc, xhgg, kcs) values (?, ?, ?, 0)"_s,
                 {u"G"_s + QString::number(i), u"商品"_s + QString::number(i), u"X"_s + QString::number(i)});
    for (int i = 0; i < partners; ++i)
      tr.Execute(u"insert into wldwzl(id, dwmc, iskh) values (?, ?, 1)"_s,
                 {u"P"_s + QString::number(i), u"单位"_s + QString::number(i)});
    // Audited sales (and every fifth a return) spread over 2024, masters and lines straight in.
    for (int n = 0; n < docs; ++n) {
      const QString lsh = u"S"_s + QString::number(n);
      const int djlx = n % 5 == 4 ? 5 : 4;
      tr.Execute(
          u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
          "(?, ?, ?, '1', '1', ?, 0, ?, ?, 1, 1)"_s,
          {lsh, lsh, u"P"_s + QString::number(n % partners), QVariant::fromValue(Decimal::FromInt(10 * lines)),
           QDate(2024, 1, 1).addDays(n % 366), djlx});
      for (int l = 0; l < lines; ++l)
        tr.Execute(u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values (?, ?, ?, 1, 10, 10)"_s,
                   {lsh, l + 1, u"G"_s + QString::number((n + l) % goods)});
    }
    tr.Commit();
  }
  std::printf("documents %d, lines %d, filled in %.1f s; median of %d runs\n", docs, docs * lines,
              static_cast<double>(fill.elapsed()) / 1000.0, runs);
  Measure<TFrmSouRuQingKuangTonJiAnShiJian>(dm, "sales amounts by day", runs);
  Measure<TFrmSangPinXiaoSouQingKuangTonJiAnShiJian>(dm, "goods sales by day", runs);
  return 0;
}
