// Money and goods statistics by day over a year with zero rows, three ways in rotating order:
//   window     "生成报表" clicked (rights, condition, the statement through the data module, zero
//              rows, formats, footer sums and the chart rebuilt);
//   statement  exactly the statement the window sends, fetched on the connection;
//   view       the statement as first written over the row view (SPXSQKST for the goods), fetched
//              on the connection (checked equal to the window's statement, row by row);
// and the chart rebuilt alone. The load average is printed before and after.
// Usage: souzhi_bench [--docs N] [--lines L] [--runs K] (defaults 100000, 10, 7).

#include "benchtiming.h"
#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"
#include "windows/reports/souzhiforms.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
bool SetForcedWrites(const QString& db, bool on) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(u"gfix"_s, {u"-write"_s, on ? u"sync"_s : u"async"_s, u"-user"_s, u"SYSDBA"_s, db});
  return p.waitForFinished(120000) && p.exitCode() == 0;
}

template <typename T>
bool Measure(TDm1& dm, const char* what, int runs) {
  T f;
  f.ChuShiZhi();
  f.resize(1200, 700);
  f.show();
  f.SetPeriod(TSzPeriod::Day);
  f.dtpQ->setDate(QDate(2024, 1, 1));
  f.dtpZ->setDate(QDate(2024, 12, 31));
  f.ChkWeiLinJiLuXianShi->setChecked(true);
  f.btn5->click();  // warm-up; builds the condition
  const QString sums = f.Def().SumList();
  const QString view = SzPeriodStatement(TSzPeriod::Day, sums, f.Def().View, f.fSqlTiaoJian);
  const bool goods = f.Def().View.startsWith(u"SP"_s);
  const QString sent = goods ? SzPeriodStatement(
                                   TSzPeriod::Day, sums,
                                   SzGoodsLineSource(f.Def().View, f.fSqlTiaoJian, {u"ywrq"_s, u"bds"_s, u"je"_s}),
                                   f.fSqlTiaoJian)
                             : view;
  fb::Connection& con = TDm1TestAccess::SqlCon1(dm);
  std::vector<double> win, raw, plain, chart;
  DataPacket a, b;
  const std::function<void()> arms[] = {[&] { win.push_back(TimeMs([&] { f.btn5->click(); })); },
                                        [&] { raw.push_back(TimeMs([&] { a = con.QueryInOwnTransaction(sent); })); },
                                        [&] { plain.push_back(TimeMs([&] { b = con.QueryInOwnTransaction(view); })); }};
  for (int r = 0; r < runs; ++r) {
    for (int k = 0; k < 3; ++k) arms[(r + k) % 3]();
    chart.push_back(TimeMs([&] { f.Chart1->Bind(*f.ClientDataSetZb, u"rq"_s); }));
  }
  bool same = a.RowCount() == b.RowCount();
  for (int r = 0; same && r < a.RowCount(); ++r)
    for (int c = 0; same && c < a.rows[r].size(); ++c) same = a.rows[r][c].toString() == b.rows[r].value(c).toString();
  const double w = Median(win), s = Median(raw), v = Median(plain);
  std::printf(
      "%-22s rows %d  window %8.1f ms  its statement %8.1f ms (x%.2f)  over the view %8.1f ms (x%.2f)  "
      "chart %.1f ms%s\n",
      what, f.ClientDataSetZb->RecordCount(), w, s, s > 0 ? w / s : 0.0, v, v > 0 ? w / v : 0.0, Median(chart),
      same ? "" : "  RESULTS DIFFER");
  return same;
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

  const QString db = ZtInfo.Path + u"data.mdb"_s;
  SetForcedWrites(db, false);
  QElapsedTimer fill;
  fill.start();
  {
    TDm1 dm;
    if (!OpenBenchDm(dm)) return 1;
    // 200 goods, 100 partners; audited sales (every fifth a return) spread over 2024, generated in
    // the engine.
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    tr.Execute(
        u"execute block (n integer = ?, l integer = ?) as declare i integer = 0; declare k integer; "
        "declare s varchar(20); begin "
        "while (i < 200) do begin "
        "insert into spzl(id, spmc, xhgg, kcs) values ('G' || :i, '商品' || :i, 'X' || :i, 0); i = i + 1; end i = 0; "
        "while (i < 100) do begin "
        "insert into wldwzl(id, dwmc, iskh) values ('P' || :i, '单位' || :i, 1); i = i + 1; end i = 0; "
        "while (i < n) do begin s = 'S' || :i; "
        "insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
        "(:s, :s, 'P' || mod(:i, 100), '1', '1', 10 * :l, 0, dateadd(mod(:i, 366) day to date '2024-01-01'), "
        "iif(mod(:i, 5) = 4, 5, 4), 1, 1); k = 0; "
        "while (k < l) do begin "
        "insert into xsdcb(lsh, xh, spid, sl, dj, je) values (:s, :k + 1, 'G' || mod(:i + :k, 200), 1, 10, 10); "
        "k = k + 1; end i = i + 1; end end"_s,
        QVariantList{docs, lines});
    tr.Commit();
  }
  SetForcedWrites(db, true);
  TDm1 dm;
  dm.tmr1.stop();
  QString err;
  if (!dm.dmDbCheck() || !dm.dmDenLuYanZen(u"默认员工"_s, QString(), err)) return 1;
  std::printf("documents %d, lines %d, generated in %.1f s; median of %d runs, order rotated; load %s\n", docs,
              docs * lines, static_cast<double>(fill.elapsed()) / 1000.0, runs, LoadAverage().toUtf8().constData());
  bool ok = Measure<TFrmSouRuQingKuangTonJiAnShiJian>(dm, "sales amounts by day", runs);
  ok = Measure<TFrmSangPinXiaoSouQingKuangTonJiAnShiJian>(dm, "goods sales by day", runs) && ok;
  std::printf("load after %s\n", LoadAverage().toUtf8().constData());
  return ok ? 0 : 1;
}
