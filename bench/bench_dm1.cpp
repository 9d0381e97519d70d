// Document save, audit and list read through the data module, beside the same statements run on the
// connection directly. Usage: bench_dm1 [--docs N] [--list M] [--goods G] [--partners P] [--with-index]
// (defaults 1000, 100000, 2000, 500; --with-index also measures the list with a sort index).
// Prints medians and 95th percentiles in milliseconds.

#include "data/dm1.h"
#include "data/md5.h"
#include "foundation/core/globals.h"
#include "foundation/core/routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
struct Stats {
  double median = 0, p95 = 0;
};

Stats Summarise(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * (ms.size() - 1) + 0.5))]; };
  return {at(0.5), at(0.95)};
}

double TimeMs(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void Print(const char* what, const Stats& s) { std::printf("%-44s median %8.2f ms   p95 %8.2f ms\n", what, s.median, s.p95); }

QString Goods(int i) { return u"G"_qs + QString::number(i); }
QString Partner(int i) { return u"P"_qs + QString::number(i); }

// Master and ten lines of a sales-out document, with the placeholders of a new document.
QStringList SaleSqls(int n, int goods, int partners) {
  QStringList sqls;
  Decimal total;
  QStringList lines;
  for (int l = 0; l < 10; ++l) {
    const Decimal sl = Decimal::FromInt(1 + (n + l) % 5);
    const Decimal dj = Decimal::FromRaw(100000 + 2500 * l);
    const Decimal je = sl * dj;
    total += je;
    lines << u"insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('||L|S|H||', "_qs + QString::number(l + 1) +
                 u", "_qs + QuotedStr(Goods((n * 10 + l) % goods)) + u", "_qs + SqlNumber(dj) + u", "_qs +
                 SqlNumber(sl) + u", "_qs + SqlNumber(je) + u")"_qs;
  }
  sqls << u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, lrsj, djlx, yx, ysh) values "
          "('||L|S|H||', '||D|J|B|H||', "_qs +
              QuotedStr(Partner(n % partners)) + u", '1', '1', "_qs + SqlNumber(total) +
              u", 0, '2024-3-5', current_timestamp, 4, 1, 0)"_qs;
  sqls += lines;
  return sqls;
}

const QString kListCols =
    u"lsh, djbh, ddh, wldw, jsr, djje, yjje, yjq, ywrq, lrsj, lry, bz, ysh, shr, shsj"_qs;
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int docs = 1000, list = 100000, goods = 2000, partners = 500;
  bool withIndex = false;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == u"--with-index") {
      withIndex = true;
      continue;
    }
    if (i + 1 >= args.size()) break;
    const int v = args[++i].toInt();
    const QString& key = args[i - 1];
    if (key == u"--docs") docs = v;
    else if (key == u"--list") list = v;
    else if (key == u"--goods") goods = v;
    else if (key == u"--partners") partners = v;
  }
  goods = std::max(goods, 10);
  partners = std::max(partners, 1);

  QTemporaryDir tmp;
  SetAppPaths(tmp.path(), u"bench"_qs, u"1"_qs);
  QDir().mkpath(AppInfo.SetPath);
  QDir().mkpath(AppInfo.DataPath + u"zt1"_qs);
  const QString staged = QStringLiteral(LEDGER_ROOT_DIR) + u"/"_qs;
  for (const char* f : {"data.mdb", "dymb.mdb"})
    QFile::copy(staged + u"defzt/"_qs + QString::fromLatin1(f), AppInfo.DataPath + u"zt1/"_qs + QString::fromLatin1(f));
  QFile::copy(QStringLiteral(LEDGER_MAIN_TEMPLATE), AppInfo.DataPath + u"main.mdb"_qs);
  SetZtInfo(u"bench"_qs, u"zt1"_qs);

  TDm1 dm;
  dm.tmr1.stop();
  QString err;
  if (!dm.dmExcInitDataSqls(ZtInfo.Path + u"data.mdb"_qs, err) || !dm.dmDbCheck() ||
      !dm.dmDenLuYanZen(u"默认员工"_qs, QString(), err)) {
    std::fprintf(stderr, "set-up failed: %s\n", err.toUtf8().constData());
    return 1;
  }
  {
    fb::Transaction tr(dm.SqlCon1);
    for (int i = 0; i < goods; ++i)
      tr.Execute(u"insert into spzl(id, spmc, kcs, jj) values (?, ?, 1000000, 10)"_qs,
                 {Goods(i), u"商品"_qs + QString::number(i)});
    for (int i = 0; i < partners; ++i)
      tr.Execute(u"insert into wldwzl(id, dwmc, iskh) values (?, ?, 1)"_qs, {Partner(i), u"单位"_qs + QString::number(i)});
    tr.Commit();
  }
  std::printf("goods %d, partners %d, documents %d, list %d\n", goods, partners, docs, list);

  // Save and audit through the data module.
  std::vector<double> save, audit;
  QStringList saved;
  for (int n = 0; n < docs; ++n) {
    const QStringList sqls = SaleSqls(n, goods, partners);
    QString lsh;
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    save.push_back(TimeMs([&] {
      if (!dm.dmDjbcA(sqls, {u"select "_qs + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_qs}, 16, cmd,
                      u"xsdzbst"_qs, err, lsh))
        std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
    }));
    saved << lsh;
    dm.fCmdList.DelFirstCommand();
  }
  for (const QString& lsh : saved) {
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordModified;
    audit.push_back(TimeMs([&] {
      if (!dm.dmDjsh(19, err, lsh, u"xsdzb"_qs, cmd, 1,
                     {u"select "_qs + kListCols + u" from xsdzbst where lsh = "_qs + QuotedStr(lsh)}))
        std::fprintf(stderr, "audit failed: %s\n", err.toUtf8().constData());
    }));
    dm.fCmdList.DelFirstCommand();
  }

  // The same statements straight on the connection: insert and commit; the audit's updates and
  // ledger rows and commit.
  std::vector<double> rawSave, rawAudit;
  for (int n = 0; n < docs; ++n) {
    const QString lsh = u"R"_qs + QString::number(n);
    QStringList sqls;
    for (const QString& s : SaleSqls(n, goods, partners))
      sqls << s.trimmed().replace(u"||L|S|H||"_qs, lsh).replace(u"||D|J|B|H||"_qs, u"RAW-"_qs + QString::number(n));
    rawSave.push_back(TimeMs([&] {
      fb::Transaction tr(dm.SqlCon1);
      for (const QString& s : sqls) tr.Execute(s);
      tr.Commit();
    }));
    rawAudit.push_back(TimeMs([&] {
      fb::Transaction tr(dm.SqlCon1);
      tr.Execute(u"update xsdzb set shrid = '1', shsj = current_timestamp, ysh = 1 where lsh = "_qs + QuotedStr(lsh));
      tr.Execute(u"update wldwzl set ysye = ysye + 100, yfye = yfye + 0 where id = "_qs +
                 QuotedStr(Partner(n % partners)));
      for (int l = 0; l < 10; ++l) {
        const QString g = QuotedStr(Goods((n * 10 + l) % goods));
        tr.Execute(u"update spzl set kcs = kcs + -1 where id = "_qs + g);
        tr.Execute(u"insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid, wldwid) values ("_qs + g +
                   u","_qs + QuotedStr(lsh) + u",'RAW','2024-3-5',4,-1,10,-10,'1',"_qs +
                   QuotedStr(Partner(n % partners)) + u")"_qs);
      }
      tr.Commit();
    }));
  }

  // A list of `list` documents: masters only, enough for the page and the count.
  {
    const int have = docs * 2;
    fb::Transaction tr(dm.SqlCon1);
    for (int n = have; n < list; ++n)
      tr.Execute(u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
                 "(?, ?, ?, '1', '1', 100, 0, ?, 4, 1, 0)"_qs,
                 {u"L"_qs + QString::number(n), u"LIST-"_qs + QString::number(n), Partner(n % partners),
                  QDate(2020, 1, 1).addDays(n % 1500)});
    tr.Commit();
  }
  const QStringList page{u"select "_qs + kListCols +
                             u" from xsdzbst where yx = 1 order by ywrq desc, djbh desc rows 1 to 50"_qs,
                         u"select count(*) from xsdzbst where yx = 1"_qs};
  std::vector<double> listMs, rawListMs, rawPageMs, rawCountMs;
  auto measureList = [&] {
    listMs.clear();
    rawListMs.clear();
    rawPageMs.clear();
    rawCountMs.clear();
    for (int r = 0; r < 15; ++r) {
      QStringList results;
      listMs.push_back(TimeMs([&] {
        if (!dm.dmGetSj2(page, results, 2)) std::fprintf(stderr, "list failed\n");
      }));
      rawPageMs.push_back(TimeMs([&] { dm.SqlCon1.QueryInOwnTransaction(page[0]); }));
      rawCountMs.push_back(TimeMs([&] { dm.SqlCon1.QueryInOwnTransaction(page[1]); }));
      rawListMs.push_back(rawPageMs.back() + rawCountMs.back());
    }
  };
  measureList();

  Print("dmDjbcA (master + 10 lines, re-read)", Summarise(save));
  Print("  same inserts, one transaction", Summarise(rawSave));
  Print("dmDjsh audit (10 lines)", Summarise(audit));
  Print("  same updates and ledger rows", Summarise(rawAudit));
  Print("dmGetSj2 list page of 50 + count", Summarise(listMs));
  Print("  same two SELECTs on the connection", Summarise(rawListMs));
  Print("    the page alone", Summarise(rawPageMs));
  Print("    the count alone", Summarise(rawCountMs));
  if (withIndex) {
    // What an index on the list's sort order would give (not part of the template).
    dm.SqlCon1.ExecuteInOwnTransaction(u"create descending index bench_xsdzb_sort on xsdzb (ywrq, djbh)"_qs);
    measureList();
    std::printf("with a descending index on xsdzb (ywrq, djbh):\n");
    Print("dmGetSj2 list page of 50 + count", Summarise(listMs));
    Print("    the page alone", Summarise(rawPageMs));
    Print("    the count alone", Summarise(rawCountMs));
  }
  return 0;
}
