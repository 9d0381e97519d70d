// Document save, audit and list read through the data module, beside the same statements run on the
// connection directly. Usage: bench_dm1 [--docs N] [--list M] [--goods G] [--partners P] [--month K]
// [--with-index] (defaults 1000, 100000, 2000, 500, 10000; --with-index also measures the list with a
// sort index; --month: documents already numbered in the month of the numbering runs).
// Prints medians and 95th percentiles in milliseconds.

#include "data/dm1.h"
#include "data/bianhao.h"
#include "data/md5.h"
#include "data/sql/schemasql.h"
#include "foundation/core/clock.h"
#include "foundation/core/globals.h"
#include "foundation/core/routines.h"
#include "support/fixedclock.h"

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
  int docs = 1000, list = 100000, goods = 2000, partners = 500, monthDocs = 10000;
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
    else if (key == u"--month") monthDocs = v;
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
  // The start-up structure upgrade, as every account set gets it after the login.
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    if (!dm.dmExcSql(step.Sqls, {}, 2, TCommandInfo{}, err)) {
      std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
      return 1;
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

  // Numbering within a month: saves into a month already holding `monthDocs` numbered documents
  // against saves into an empty month, interleaved in rotating order; rule "4204" (year, month, four
  // digits), so the full month has run past 9,999.
  std::vector<double> fullMonth, emptyMonth, viewProbe, tableProbe, fullNumber, emptyNumber, oldLoop;
  {
    dm.SqlCon1.ExecuteInOwnTransaction(u"delete from bhgz where lower(stm) = 'xsdzbst'"_qs);
    dm.SqlCon1.ExecuteInOwnTransaction(u"insert into bhgz(stm, qz, bhw) values ('xsdzbst', 'NB-', '4204')"_qs);
    {
      fb::Transaction tr(dm.SqlCon1);
      for (int i = 1; i <= monthDocs; ++i)
        tr.Execute(u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
                   "(?, ?, ?, '1', '1', 100, 0, '2024-06-15', 4, 1, 0)"_qs,
                   {u"M"_qs + QString::number(i), u"NB-202406"_qs + QString::number(i).rightJustified(4, u'0'),
                    Partner(i % partners)});
      tr.Commit();
    }
    FixedClock clock(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    SetClock(&clock);
    auto saveAt = [&](std::vector<double>& into, const QDateTime& at, int n) {
      clock.Set(at);
      QString lsh;
      TCommandInfo cmd;
      cmd.MessageID = Cmd::RecordAdded;
      const QStringList sqls = SaleSqls(n, goods, partners);
      into.push_back(TimeMs([&] {
        if (!dm.dmDjbcA(sqls, {u"select "_qs + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_qs}, 16, cmd,
                        u"xsdzbst"_qs, err, lsh))
          std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
      }));
      dm.fCmdList.DelFirstCommand();
    };
    const int runs = 200;
    for (int r = 0; r < runs; ++r) {
      const QDateTime full = QDateTime(QDate(2024, 6, 15), QTime(11, 0)).addMSecs(r);
      const QDateTime empty = QDateTime(QDate(2030, 1, 1), QTime(11, 0)).addMonths(r);
      if (r % 2 == 0) {
        saveAt(fullMonth, full, r);
        saveAt(emptyMonth, empty, r);
      } else {
        saveAt(emptyMonth, empty, r);
        saveAt(fullMonth, full, r);
      }
    }
    // The number alone (the preview service: rule, probe and exists check in one transaction).
    for (int r = 0; r < 100; ++r) {
      clock.Set(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
      fullNumber.push_back(TimeMs([&] { dm.dmGetNewBianHao(u"xsdzbst"_qs); }));
      clock.Set(QDateTime(QDate(2040, 1, 1), QTime(12, 0)));
      emptyNumber.push_back(TimeMs([&] { dm.dmGetNewBianHao(u"xsdzbst"_qs); }));
    }
    SetClock(nullptr);
    // The probe statement alone on the full month: through the document view as before, and on the
    // master table with its type filter through the descending index.
    const QString byView =
        u"select djbh from xsdzbst where djbh starting with 'NB-202406' and CHAR_LENGTH(djbh) = 13 "
        "order by djbh desc rows 1 to 1"_qs;
    const QString byTable = BianHaoProbeSql(u"xsdzb"_qs, u"NB-202406"_qs, 4, u"djlx = 4"_qs);
    for (int r = 0; r < 30; ++r) {
      fb::Transaction tr(dm.SqlCon1);
      viewProbe.push_back(TimeMs([&] { tr.Query(byView); }));
      tableProbe.push_back(TimeMs([&] { tr.Query(byTable); }));
      // The former search past 9,999: the view probe, then one exists query per taken number.
      oldLoop.push_back(TimeMs([&] {
        tr.Query(byView);
        for (int n = 10000;; ++n)
          if (tr.Query(u"select djbh from xsdzbst where djbh = 'NB-202406"_qs + QString::number(n) + u"'"_qs)
                  .RowCount() == 0)
            break;
      }));
      tr.Commit();
    }
  }

  // The prepared-statement cache of the account set's connection: saves with it and without it in
  // alternating blocks of ten (switching it off empties it: the first save of an "on" block refills
  // it and is not counted).
  std::vector<double> cachedSave, uncachedSave;
  {
    const int capacity = dm.SqlCon1.StatementCacheCapacity();
    const int64_t hitsBefore = dm.SqlCon1.StatementCacheHits();
    int64_t hits = 0;
    for (int r = 0; r < 2 * std::max(docs, 50); ++r) {
      const bool on = (r / 10) % 2 == 0;
      dm.SqlCon1.SetStatementCacheCapacity(on ? capacity : 0);
      const int64_t h0 = dm.SqlCon1.StatementCacheHits();
      const bool counted = !on || r % 10 != 0;
      const QStringList sqls = SaleSqls(r, goods, partners);
      QString lsh;
      TCommandInfo cmd;
      cmd.MessageID = Cmd::RecordAdded;
      const double ms = TimeMs([&] {
        if (!dm.dmDjbcA(sqls, {u"select "_qs + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_qs}, 16, cmd,
                        u"xsdzbst"_qs, err, lsh))
          std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
      });
      if (counted) (on ? cachedSave : uncachedSave).push_back(ms);
      if (on && counted) hits += dm.SqlCon1.StatementCacheHits() - h0;
      dm.fCmdList.DelFirstCommand();
    }
    dm.SqlCon1.SetStatementCacheCapacity(capacity);
    std::printf("statement cache: %.1f prepares saved a save (%lld in all before)\n",
                static_cast<double>(hits) / static_cast<double>(cachedSave.size()),
                static_cast<long long>(hitsBefore));
  }

  // Workbook-import rows into spzl: one dmExcSql (rights re-check, transaction, commit) per row
  // against one row batch (one transaction, a savepoint per row), rounds in alternating order.
  std::vector<double> importEach, importBatch;
  {
    const int importRows = 300;
    int next = 0;
    auto rowSql = [&] {
      ++next;
      return u"insert into spzl(id, spmc, xhgg, dw, jj, sj, bz, jm) values ('IMP"_qs + QString::number(next) +
             u"', '导入商品"_qs + QString::number(next) + u"', '型号', '个', 12.50, 18.75, '2024-3-1', 'dr')"_qs;
    };
    auto each = [&] {
      importEach.push_back(TimeMs([&] {
                             for (int r = 0; r < importRows; ++r)
                               if (!dm.dmExcSql({rowSql()}, {}, 84, TCommandInfo{}, err, false))
                                 std::fprintf(stderr, "import row failed: %s\n", err.toUtf8().constData());
                           }) /
                           importRows);
    };
    auto batched = [&] {
      importBatch.push_back(TimeMs([&] {
                              auto batch = dm.dmBeginRowBatch(84, err);
                              for (int r = 0; r < importRows; ++r)
                                if (!batch || !batch->Row({rowSql()}, err))
                                  std::fprintf(stderr, "import row failed: %s\n", err.toUtf8().constData());
                              if (batch && !batch->Commit(err)) std::fprintf(stderr, "import commit failed\n");
                            }) /
                            importRows);
    };
    for (int r = 0; r < 7; ++r) {
      if (r % 2 == 0) {
        each();
        batched();
      } else {
        batched();
        each();
      }
    }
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
  const Stats fullS = Summarise(fullMonth), emptyS = Summarise(emptyMonth);
  std::printf("numbering: month holding %d documents\n", monthDocs);
  Print("dmDjbcA into the full month", fullS);
  Print("dmDjbcA into an empty month", emptyS);
  std::printf("  ratio full / empty (medians)                 %8.2f\n", fullS.median / emptyS.median);
  Print("  dmGetNewBianHao in the full month", Summarise(fullNumber));
  Print("  dmGetNewBianHao in an empty month", Summarise(emptyNumber));
  Print("  probe through the view (before)", Summarise(viewProbe));
  Print("  probe on the master table (now)", Summarise(tableProbe));
  Print("  former: view probe + exists per number", Summarise(oldLoop));
  Print("dmDjbcA, statement cache on", Summarise(cachedSave));
  Print("dmDjbcA, statement cache off", Summarise(uncachedSave));
  const Stats eachS = Summarise(importEach), batchS = Summarise(importBatch);
  std::printf("import rows (300 a round, 7 rounds): ms a row\n");
  Print("  one dmExcSql per row", eachS);
  Print("  one row batch, a savepoint per row", batchS);
  std::printf("  rows per second: %.0f before, %.0f now (%.1fx)\n", 1000 / eachS.median, 1000 / batchS.median,
              eachS.median / batchS.median);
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
