// Document save, audit and list read through the data module, beside the same statements run on the
// connection directly. Usage: bench_dm1 [--docs N] [--list M] [--goods G] [--partners P] [--month K]
// (defaults 1000, 100000, 2000, 500, 10000; --month: documents already numbered in the month that
// every second save and the numbering runs go into).
// Prints medians and 95th percentiles in milliseconds.

#include "benchtiming.h"
#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/bianhao.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "rawstatements.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"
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

using namespace Qt::StringLiterals;

// The sales-out document's rights positions.
constexpr TDjQx kSaleQx = TDjQx::Of(QxPos::XiaoSouDan);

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

void Print(const char* what, const Stats& s) {
  std::printf("%-44s median %8.2f ms   p95 %8.2f ms\n", what, s.median, s.p95);
}

QString Goods(int i) { return u"G"_s + QString::number(i); }
QString Partner(int i) { return u"P"_s + QString::number(i); }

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
    lines << u"insert into xsdcb(lsh, xh, spid, dj, sl, je) values (||L|S|H||, "_s + QString::number(l + 1) + u", "_s +
                 QuotedStr(Goods((n * 10 + l) % goods)) + u", "_s + SqlNumber(dj) + u", "_s + SqlNumber(sl) + u", "_s +
                 SqlNumber(je) + u")"_s;
  }
  sqls << u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, lrsj, djlx, yx, ysh) values "
          "(||L|S|H||, ||D|J|B|H||, "_s +
              QuotedStr(Partner(n % partners)) + u", '1', '1', "_s + SqlNumber(total) +
              u", 0, '2024-3-5', current_timestamp, 4, 1, 0)"_s;
  sqls += lines;
  return sqls;
}

const QString kListCols = u"lsh, djbh, ddh, wldw, jsr, djje, yjje, yjq, ywrq, lrsj, lry, bz, ysh, shr, shsj"_s;
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int docs = 1000, list = 100000, goods = 2000, partners = 500, monthDocs = 10000;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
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
  if (!StageBenchAccountSet(tmp.path(), u"bench"_s, u"bench"_s, QStringLiteral(LEDGER_MAIN_TEMPLATE))) return 1;

  TDm1 dm;
  if (!OpenBenchDm(dm)) return 1;
  QString err;
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (int i = 0; i < goods; ++i)
      tr.Execute(u"insert into spzl(id, spmc, kcs, jj) values (?, ?, 1000000, 10)"_s,
                 {Goods(i), u"商品"_s + QString::number(i)});
    for (int i = 0; i < partners; ++i)
      tr.Execute(u"insert into wldwzl(id, dwmc, iskh) values (?, ?, 1)"_s,
                 {Partner(i), u"单位"_s + QString::number(i)});
    tr.Commit();
  }
  // The start-up structure upgrade, as every account set gets it after the login.
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    if (!dm.dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) {
      std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
      return 1;
    }
  std::printf("goods %d, partners %d, documents %d, list %d; load %s\n", goods, partners, docs, list,
              LoadAverage().toUtf8().constData());

  // The numbering rule of the runs below: prefix, year, month, four digits; June 2024 already holds
  // `monthDocs` numbered documents (past 9,999 by default, so its numbers need the walk).
  TDm1TestAccess::SqlCon1(dm).ExecuteInOwnTransaction(u"delete from bhgz where lower(stm) = 'xsdzbst'"_s);
  TDm1TestAccess::SqlCon1(dm).ExecuteInOwnTransaction(
      u"insert into bhgz(stm, qz, bhw) values ('xsdzbst', 'NB-', '4204')"_s);
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (int i = 1; i <= monthDocs; ++i)
      tr.Execute(
          u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
          "(?, ?, ?, '1', '1', 100, 0, '2024-06-15', 4, 1, 0)"_s,
          {u"M"_s + QString::number(i), u"NB-202406"_s + QString::number(i).rightJustified(4, u'0'),
           Partner(i % partners)});
    tr.Commit();
  }

  // Save and audit through the data module against the same statements run on a bare transaction
  // ("raw"), in rotating order (the data module first in even rounds, raw first in odd ones). Even
  // rounds save into June 2024 (the full month), odd ones into July. Raw does what the service does:
  // the operator re-read, the numbering rule, probe and exists check (the same numbering routine on
  // its transaction), the inserts, commit, and the re-read after the commit; what is left between
  // the two is the data module's own cost (rights logic, placeholders, the re-read's XML, the notice).
  fb::Connection& con = TDm1TestAccess::SqlCon1(dm);
  std::vector<double> save, rawSave, saveFull, rawSaveFull, audit, rawAudit;
  QStringList saved, rawSaved;
  FixedClock clock(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
  SetClock(&clock);
  auto dmSave = [&](int n) {
    const QStringList sqls = SaleSqls(n, goods, partners);
    QString lsh;
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    const double ms = TimeMs([&] {
      if (!dm.dmDjbcA(sqls, {u"select "_s + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_s}, kSaleQx.DjTjQx,
                      cmd, u"xsdzbst"_s, err, lsh))
        std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
    });
    saved << lsh;
    dm.fCmdList.DelFirstCommand();
    return ms;
  };
  auto rawSaveOne = [&](int n) {
    const QString lsh = u"R"_s + QString::number(n);
    const QStringList sqls = SaleSqls(n, goods, partners);
    const double ms = TimeMs([&] {
      RawSave(con, sqls, u"xsdzbst"_s, lsh, u"select "_s + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_s);
    });
    rawSaved << lsh;
    return ms;
  };
  for (int n = 0; n < docs; ++n) {
    const bool full = n % 2 == 0;
    clock.Set(QDateTime(QDate(2024, full ? 6 : 7, 15), QTime(9, 0)).addMSecs(n));
    double d = 0, r = 0;
    InTurn(
        n / 2, [&] { d = dmSave(n); }, [&] { r = rawSaveOne(n); });
    save.push_back(d);
    rawSave.push_back(r);
    if (full) {
      saveFull.push_back(d);
      rawSaveFull.push_back(r);
    }
  }
  SetClock(nullptr);
  auto dmAudit = [&](const QString& lsh) {
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordModified;
    const double ms = TimeMs([&] {
      if (!dm.dmDjsh(kSaleQx.DjShQx, err, lsh, u"xsdzb"_s, cmd, 1,
                     {u"select "_s + kListCols + u" from xsdzbst where lsh = "_s + QuotedStr(lsh)}))
        std::fprintf(stderr, "audit failed: %s\n", err.toUtf8().constData());
    });
    dm.fCmdList.DelFirstCommand();
    return ms;
  };
  // The audit's statements as the postings run them (parameters for the per-row ones).
  auto rawAuditOne = [&](const QString& lsh) {
    return TimeMs(
        [&] { RawAuditSale(con, lsh, u"select "_s + kListCols + u" from xsdzbst where lsh = "_s + QuotedStr(lsh)); });
  };
  for (qsizetype n = 0; n < saved.size() && n < rawSaved.size(); ++n) {
    InTurn(
        static_cast<int>(n / 2), [&] { audit.push_back(dmAudit(saved[n])); },
        [&] { rawAudit.push_back(rawAuditOne(rawSaved[n])); });
  }

  // Numbering within a month: saves into a month already holding `monthDocs` numbered documents
  // against saves into an empty month, interleaved in rotating order; rule "4204" (year, month, four
  // digits), so the full month has run past 9,999.
  std::vector<double> fullMonth, emptyMonth, viewProbe, tableProbe, fullNumber, emptyNumber, oldLoop;
  {
    clock.Set(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    SetClock(&clock);
    auto saveAt = [&](std::vector<double>& into, const QDateTime& at, int n) {
      clock.Set(at);
      QString lsh;
      TCommandInfo cmd;
      cmd.MessageID = Cmd::RecordAdded;
      const QStringList sqls = SaleSqls(n, goods, partners);
      into.push_back(TimeMs([&] {
        if (!dm.dmDjbcA(sqls, {u"select "_s + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_s}, kSaleQx.DjTjQx,
                        cmd, u"xsdzbst"_s, err, lsh))
          std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
      }));
      dm.fCmdList.DelFirstCommand();
    };
    const int runs = 200;
    for (int r = 0; r < runs; ++r) {
      const QDateTime full = QDateTime(QDate(2024, 6, 15), QTime(11, 0)).addMSecs(r);
      const QDateTime empty = QDateTime(QDate(2030, 1, 1), QTime(11, 0)).addMonths(r);
      InTurn(
          r, [&] { saveAt(fullMonth, full, r); }, [&] { saveAt(emptyMonth, empty, r); });
    }
    // The number alone (the preview service: rule, probe and exists check in one transaction).
    for (int r = 0; r < 100; ++r) {
      clock.Set(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
      fullNumber.push_back(TimeMs([&] { dm.dmGetNewBianHao(u"xsdzbst"_s); }));
      clock.Set(QDateTime(QDate(2040, 1, 1), QTime(12, 0)));
      emptyNumber.push_back(TimeMs([&] { dm.dmGetNewBianHao(u"xsdzbst"_s); }));
    }
    SetClock(nullptr);
    // The probe statement alone on the full month: through the document view as before, and on the
    // master table with its type filter through the descending index.
    const QString byView =
        u"select djbh from xsdzbst where djbh starting with 'NB-202406' and CHAR_LENGTH(djbh) = 13 "
        "order by djbh desc rows 1 to 1"_s;
    const QString byTable = BianHaoProbeSql(u"xsdzb"_s, u"NB-202406"_s, 4, u"djlx = 4"_s);
    for (int r = 0; r < 30; ++r) {
      fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
      viewProbe.push_back(TimeMs([&] { tr.Query(byView); }));
      tableProbe.push_back(TimeMs([&] { tr.Query(byTable); }));
      // The former search past 9,999: the view probe, then one exists query per taken number (a
      // few rounds only on a month far past its digits: it grows with every number taken).
      if (monthDocs <= 20000 || r < 3)
        oldLoop.push_back(TimeMs([&] {
          tr.Query(byView);
          for (int n = 10000;; ++n)
            if (tr.Query(u"select djbh from xsdzbst where djbh = 'NB-202406"_s + QString::number(n) + u"'"_s)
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
    const int capacity = TDm1TestAccess::SqlCon1(dm).StatementCacheCapacity();
    const int64_t hitsBefore = TDm1TestAccess::SqlCon1(dm).StatementCacheHits();
    int64_t hits = 0;
    for (int r = 0; r < 2 * std::max(docs, 50); ++r) {
      const bool on = (r / 10) % 2 == 0;
      TDm1TestAccess::SqlCon1(dm).SetStatementCacheCapacity(on ? capacity : 0);
      const int64_t h0 = TDm1TestAccess::SqlCon1(dm).StatementCacheHits();
      const bool counted = !on || r % 10 != 0;
      const QStringList sqls = SaleSqls(r, goods, partners);
      QString lsh;
      TCommandInfo cmd;
      cmd.MessageID = Cmd::RecordAdded;
      const double ms = TimeMs([&] {
        if (!dm.dmDjbcA(sqls, {u"select "_s + kListCols + u" from xsdzbst where lsh = '||L|S|H||'"_s}, kSaleQx.DjTjQx,
                        cmd, u"xsdzbst"_s, err, lsh))
          std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
      });
      if (counted) (on ? cachedSave : uncachedSave).push_back(ms);
      if (on && counted) hits += TDm1TestAccess::SqlCon1(dm).StatementCacheHits() - h0;
      dm.fCmdList.DelFirstCommand();
    }
    TDm1TestAccess::SqlCon1(dm).SetStatementCacheCapacity(capacity);
    std::printf("statement cache: %.1f prepares saved a save (%lld in all before)\n",
                static_cast<double>(hits) / static_cast<double>(cachedSave.size()), static_cast<long long>(hitsBefore));
  }

  // Workbook-import rows into spzl: one dmExcSql (rights re-check, transaction, commit) per row
  // against one row batch (one transaction, a savepoint per row), rounds in alternating order.
  std::vector<double> importEach, importBatch;
  {
    const int importRows = 300;
    int next = 0;
    auto rowSql = [&] {
      ++next;
      return u"insert into spzl(id, spmc, xhgg, dw, jj, sj, bz, jm) values ('IMP"_s + QString::number(next) +
             u"', '导入商品"_s + QString::number(next) + u"', '型号', '个', 12.50, 18.75, '2024-3-1', 'dr')"_s;
    };
    auto each = [&] {
      importEach.push_back(
          TimeMs([&] {
            for (int r = 0; r < importRows; ++r)
              if (!dm.dmExcSql({rowSql()}, {}, TZlQx::Of(QxPos::SangPin).ZlTjQx, TCommandInfo{}, err, false))
                std::fprintf(stderr, "import row failed: %s\n", err.toUtf8().constData());
          }) /
          importRows);
    };
    auto batched = [&] {
      importBatch.push_back(TimeMs([&] {
                              auto batch = dm.dmBeginRowBatch(TZlQx::Of(QxPos::SangPin).ZlTjQx, err);
                              for (int r = 0; r < importRows; ++r)
                                if (!batch || !batch->Row({rowSql()}, err))
                                  std::fprintf(stderr, "import row failed: %s\n", err.toUtf8().constData());
                              if (batch && !batch->Commit(err)) std::fprintf(stderr, "import commit failed\n");
                            }) /
                            importRows);
    };
    for (int r = 0; r < 7; ++r) {
      InTurn(r, each, batched);
    }
  }

  // A list of `list` documents: masters only, enough for the page and the count.
  {
    const int have = docs * 2;
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (int n = have; n < list; ++n)
      tr.Execute(
          u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
          "(?, ?, ?, '1', '1', 100, 0, ?, 4, 1, 0)"_s,
          {u"L"_s + QString::number(n), u"LIST-"_s + QString::number(n), Partner(n % partners),
           QDate(2020, 1, 1).addDays(n % 1500)});
    tr.Commit();
  }
  const QStringList page{
      u"select "_s + kListCols + u" from xsdzbst where yx = 1 order by ywrq desc, djbh desc rows 1 to 50"_s,
      u"select count(*) from xsdzbst where yx = 1"_s};
  // The page and its count: as packets (what the list windows load), as XML texts, and the two
  // SELECTs on the connection; three arms in rotating order.
  std::vector<double> listMs, listXmlMs, rawListMs;
  for (int r = 0; r < 15; ++r) {
    const std::function<void()> arms[] = {
        [&] {
          listMs.push_back(TimeMs([&] {
            QList<DataPacket> results;
            if (!dm.dmGetSj1(page, results, kQxWuXu)) std::fprintf(stderr, "list failed\n");
          }));
        },
        [&] {
          listXmlMs.push_back(TimeMs([&] {
            QStringList results;
            if (!dm.dmGetSj2(page, results, kQxWuXu)) std::fprintf(stderr, "list failed\n");
          }));
        },
        [&] {
          rawListMs.push_back(TimeMs([&] {
            con.QueryInOwnTransaction(page[0]);
            con.QueryInOwnTransaction(page[1]);
          }));
        },
    };
    for (int k = 0; k < 3; ++k) arms[(r + k) % 3]();
  }

  auto ratio = [](const char* what, const Stats& a, const Stats& b) {
    std::printf("  %-42s %8.2f\n", what, a.median / b.median);
  };
  const Stats saveS = Summarise(save), rawSaveS = Summarise(rawSave), auditS = Summarise(audit),
              rawAuditS = Summarise(rawAudit);
  std::printf("save and audit: %d documents, every second one into a month holding %d\n", docs, monthDocs);
  Print("dmDjbcA (master + 10 lines, re-read)", saveS);
  Print("  same statements, one transaction", rawSaveS);
  ratio("save / raw (medians)", saveS, rawSaveS);
  Print("  into the full month: dmDjbcA", Summarise(saveFull));
  Print("  into the full month: raw", Summarise(rawSaveFull));
  Print("dmDjsh audit (10 lines, re-read)", auditS);
  Print("  same statements, one transaction", rawAuditS);
  ratio("audit / raw (medians)", auditS, rawAuditS);
  const Stats fullS = Summarise(fullMonth), emptyS = Summarise(emptyMonth);
  std::printf("numbering: month holding %d documents\n", monthDocs);
  Print("dmDjbcA into the full month", fullS);
  Print("dmDjbcA into an empty month", emptyS);
  ratio("full / empty (medians)", fullS, emptyS);
  Print("  dmGetNewBianHao in the full month", Summarise(fullNumber));
  Print("  dmGetNewBianHao in an empty month", Summarise(emptyNumber));
  Print("  probe through the view (before)", Summarise(viewProbe));
  Print("  probe on the master table (now)", Summarise(tableProbe));
  Print("  former: view probe + exists per number", Summarise(oldLoop));
  std::printf("load after %s\n", LoadAverage().toUtf8().constData());
  Print("dmDjbcA, statement cache on", Summarise(cachedSave));
  Print("dmDjbcA, statement cache off", Summarise(uncachedSave));
  const Stats eachS = Summarise(importEach), batchS = Summarise(importBatch);
  std::printf("import rows (300 a round, 7 rounds): ms a row\n");
  Print("  one dmExcSql per row", eachS);
  Print("  one row batch, a savepoint per row", batchS);
  std::printf("  rows per second: %.0f before, %.0f now (%.1fx)\n", 1000 / eachS.median, 1000 / batchS.median,
              eachS.median / batchS.median);
  const Stats listS = Summarise(listMs), rawListS = Summarise(rawListMs);
  Print("dmGetSj1 list page of 50 + count (packets)", listS);
  Print("dmGetSj2 the same as XML texts", Summarise(listXmlMs));
  Print("  same two SELECTs on the connection", rawListS);
  ratio("packets / raw (medians)", listS, rawListS);
  return 0;
}
