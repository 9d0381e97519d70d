// Trading documents: save and audit of a 10-line sales-out built by the windows' statement builder
// through the data module, beside the same statements on a bare transaction (the audit's with their
// parameters, prepared once), in rotating order; then the last-price lookups: by goods name and model
// over the document rows, filled to --rows document rows per document table (half of them not
// audited), and by goods id over a stock ledger of --ledger rows; each through the data module beside
// the same statement on the connection, the order of the two rotating from lookup to lookup.
// Usage: bench_trade [--docs N] [--ledger M] [--rows R] [--goods G] [--partners P] [--lookups K]
// (defaults 1000, 200000, 200000, 2000, 500, 200). Prints medians and 95th percentiles in
// milliseconds and the load average.

#include "benchtiming.h"
#include "core/dataset/datapacket.h"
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
#include "windows/documents/gouxiaosql.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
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
  std::printf("%-48s median %8.3f ms   p95 %8.3f ms\n", what, s.median, s.p95);
}
void Ratio(const char* what, const Stats& a, const Stats& b) {
  std::printf("%-48s ratio of medians %.2f\n", what, b.median > 0 ? a.median / b.median : 0.0);
}
// A timed arm, its baseline beneath it and the ratio of their medians.
void PrintBeside(const char* what, const Stats& s, const Stats& base,
                 const char* baseWhat = "  same statement on the connection",
                 const char* ratioWhat = "  through the data module / on the connection") {
  Print(what, s);
  Print(baseWhat, base);
  Ratio(ratioWhat, s, base);
}

QString Goods(int i) { return u"G"_s + QString::number(i); }
QString Partner(int i) { return u"P"_s + QString::number(i); }

// A sales-out of ten lines as the sales window stores it.
TGouXiaoDoc Sale(int n, int goods, int partners) {
  TGouXiaoDoc d;
  d.zTbName = u"Xsdzb"_s;
  d.cTbName = u"Xsdcb"_s;
  d.ddh = u"DD"_s + QString::number(n);
  d.wldwid = Partner(n % partners);
  d.jsrid = d.lryid = CurrentUser.ID;
  d.ywrq = QDate(2024, 3, 5);
  d.djlx = 4;
  d.bz = u"备注'"_s;
  for (int l = 0; l < 10; ++l) {
    TGouXiaoRow r;
    r.spid = Goods((n * 10 + l) % goods);
    r.sl = Decimal::FromInt(1 + (n + l) % 5);
    r.dj = Decimal::FromRaw(100000 + 2500 * l);
    r.je = RowAmount(r.sl, r.dj, 2);
    d.djje += r.je;
    d.rows.push_back(r);
  }
  return d;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int docs = 1000, ledger = 200000, docRows = 200000, goods = 2000, partners = 500, lookups = 200;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    const int v = args[i + 1].toInt();
    if (args[i] == u"--docs") docs = v;
    else if (args[i] == u"--ledger") ledger = v;
    else if (args[i] == u"--rows") docRows = v;
    else if (args[i] == u"--goods") goods = v;
    else if (args[i] == u"--partners") partners = v;
    else if (args[i] == u"--lookups") lookups = v;
  }
  goods = std::max(goods, 10);
  partners = std::max(partners, 1);
  lookups = std::max(lookups, 1);

  QTemporaryDir tmp;
  if (!StageBenchAccountSet(tmp.path(), u"bench"_s, u"bench"_s, QStringLiteral(LEDGER_ROOT_DIR "/data/main.mdb")))
    return 1;

  TDm1 dm;
  if (!OpenBenchDm(dm)) return 1;
  QString err;
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (int i = 0; i < goods; ++i)
      tr.Execute(u"insert into spzl(id, spmc, xhgg, dw, kcs, jj, sj) values (?, ?, ?, '个', 1000000, 10, 12)"_s,
                 {Goods(i), u"商品"_s + QString::number(i), u"M"_s + QString::number(i % 7)});
    for (int i = 0; i < partners; ++i)
      tr.Execute(u"insert into wldwzl(id, dwmc, iskh) values (?, ?, 1)"_s,
                 {Partner(i), u"单位"_s + QString::number(i)});
    tr.Commit();
  }
  // The start-up upgrade: its last step adds the last-price indexes.
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    if (!dm.dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) {
      std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
      return 1;
    }
  std::printf("goods %d, partners %d, documents %d (x2), ledger %d, document rows %d per table, lookups %d\n", goods,
              partners, docs, ledger, docRows, lookups);
  std::printf("load average at start: %s\n", LoadAverage().toUtf8().constData());

  // Save and audit through the data module beside the same statements on a bare transaction, in
  // rotating order (the data module first in rounds 0, 1, 4, 5, ..., the bare side first in the
  // others). The bare save runs what the service runs: the operator re-read, the numbering rule, the
  // number (the same routine on its transaction), the inserts, commit and the re-read; the bare audit
  // runs the postings' statements with their parameters, so that each text is prepared once on the
  // connection and reused, as the postings' are.
  fb::Connection& con = TDm1TestAccess::SqlCon1(dm);
  const QString reread = u"select lsh, djbh, wldw, jsr, djje, ywrq, ysh from Xsdzbst where lsh = '||L|S|H||'"_s;
  std::vector<double> save, audit, rawSave, rawAudit;
  auto dmSaveAudit = [&](const TGouXiaoDoc& doc) {
    QString lsh;
    TCommandInfo cmd;
    cmd.MessageID = Cmd::RecordAdded;
    cmd.Par1 = u"Xsdzbst"_s;
    save.push_back(TimeMs([&] {
      if (!dm.dmDjbcA(GouXiaoSaveSql(doc), {reread}, kSaleQx.DjTjQx, cmd, u"Xsdzbst"_s, err, lsh))
        std::fprintf(stderr, "save failed: %s\n", err.toUtf8().constData());
    }));
    dm.fCmdList.DelFirstCommand();
    cmd.MessageID = Cmd::RecordModified;
    audit.push_back(TimeMs([&] {
      if (!dm.dmDjsh(kSaleQx.DjShQx, err, lsh, u"Xsdzb"_s, cmd, 1,
                     {QString(reread).replace(u"'||L|S|H||'"_s, QuotedStr(lsh))}))
        std::fprintf(stderr, "audit failed: %s\n", err.toUtf8().constData());
    }));
    dm.fCmdList.DelFirstCommand();
  };
  auto rawSaveAudit = [&](const TGouXiaoDoc& doc, int n) {
    const QString lsh = u"R"_s + QString::number(n);
    const QStringList sqls = GouXiaoSaveSql(doc);
    const QString rereadRaw = QString(reread).replace(u"'||L|S|H||'"_s, QuotedStr(lsh));
    rawSave.push_back(TimeMs([&] { RawSave(con, sqls, u"Xsdzbst"_s, lsh, reread); }));
    rawAudit.push_back(TimeMs([&] { RawAuditSale(con, lsh, rereadRaw); }));
  };
  const QString loadBefore = LoadAverage();
  for (int n = 0; n < docs; ++n) {
    const TGouXiaoDoc doc = Sale(n, goods, partners);
    InTurn(
        n / 2, [&] { dmSaveAudit(doc); }, [&] { rawSaveAudit(doc, n); });
  }
  std::printf("load average %s before the saves, %s after\n", qPrintable(loadBefore), qPrintable(LoadAverage()));

  // The ledger filled to `ledger` rows: sales-out and purchase-in rows over two years.
  const int have = docs * 20;
  if (ledger > have) {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    tr.Execute(u"execute block as declare i integer = "_s + QString::number(have) + u"; begin while (i < "_s +
               QString::number(ledger) +
               u") do begin insert into spcrkjl(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid, wldwid) values "
               "('G' || mod(:i, "_s +
               QString::number(goods) +
               u"), 'B' || (:i / 10), 'B' || (:i / 10), dateadd(mod(:i / 10, 730) day to date '2022-1-1'), "
               "iif(mod(:i, 3) = 0, 1, 4), 1, 1 + mod(:i, 17), 1, "_s +
               QuotedStr(CurrentUser.ID) + u", 'P' || mod(:i / 10, "_s + QString::number(partners) +
               u")); i = i + 1; end end"_s);
    tr.Commit();
  }

  // The document tables filled to `docRows` rows each: masters of ten rows over two years, every
  // second one not audited (the lookups by name read them too). The sales table holds the saved
  // documents' rows already (both sides, ten lines each).
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(dm));
    for (const auto& [zb, cb, djlx] : {std::tuple{"xsdzb", "xsdcb", 4}, std::tuple{"cgdzb", "cgdcb", 1}}) {
      const int haveRows = djlx == 4 ? docs * 20 : 0;
      if (docRows <= haveRows) continue;
      const QString z = QString::fromLatin1(zb), c = QString::fromLatin1(cb), t = QString::number(djlx);
      tr.Execute(u"execute block as declare i integer = "_s + QString::number(haveRows) + u"; begin while (i < "_s +
                 QString::number(docRows) + u") do begin if (mod(:i, 10) = 0) then insert into "_s + z +
                 u"(lsh, djbh, wldwid, jsrid, ywrq, djlx, ysh) values ('M' || (:i / 10), 'M' || (:i / 10), 'P' || "
                 "mod(:i / 10, "_s +
                 QString::number(partners) + u"), "_s + QuotedStr(CurrentUser.ID) +
                 u", dateadd(mod(:i / 10, 730) day to date '2022-1-1'), "_s + t +
                 u", mod(:i / 10, 2)); insert into "_s + c +
                 u"(lsh, xh, spid, dj, sl, je) values ('M' || (:i / 10), mod(:i, 10) + 1, 'G' || mod(:i * 7, "_s +
                 QString::number(goods) + u"), 1 + mod(:i, 17), 1, 1 + mod(:i, 17)); i = i + 1; end end"_s);
    }
    tr.Commit();
  }
  // The next start-up refreshes what changed with the data (the goods index's selectivity).
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps()) {
    QStringList probe;
    if (!dm.dmGetSj2({step.ProbeSql}, probe, kQxWuXu)) return 1;
    if (step.RunWhenNoRow && DataPacket::FromXml(probe.value(0)).RowCount() == 0 &&
        !dm.dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) {
      std::fprintf(stderr, "upgrade failed: %s\n", err.toUtf8().constData());
      return 1;
    }
  }

  // Last-price lookups: each a one-statement read through the data module, as the windows run them,
  // beside the same statement on the connection; which of the two runs first alternates.
  std::vector<double> byName, rawByName, byPartner, rawByPartner, byPurchase, rawByPurchase, byId, rawById;
  auto pair = [&](const QString& sql, int k, std::vector<double>& viaDm, std::vector<double>& raw) {
    QStringList r;
    auto a = [&] { viaDm.push_back(TimeMs([&] { dm.dmGetSj2({sql}, r, kQxWuXu); })); };
    auto b = [&] { raw.push_back(TimeMs([&] { TDm1TestAccess::SqlCon1(dm).QueryInOwnTransaction(sql); })); };
    if (k % 2) {
      a();
      b();
    } else {
      b();
      a();
    }
  };
  for (int k = 0; k < lookups; ++k) {
    const int g = (k * 37) % goods;
    const QString spmc = u"商品"_s + QString::number(g), xhgg = u"M"_s + QString::number(g % 7);
    pair(LastPriceByNameSql(4, spmc, xhgg), k, byName, rawByName);
    pair(LastPriceByNameSql(4, spmc, xhgg, u"单位"_s + QString::number(k % partners)), k + 1, byPartner, rawByPartner);
    pair(LastPriceByNameSql(1, spmc, xhgg), k, byPurchase, rawByPurchase);
    pair(LastPriceByIdSql(1, Goods(g)), k + 1, byId, rawById);
  }

  const Stats s = Summarise(save), rs = Summarise(rawSave), a = Summarise(audit), ra = Summarise(rawAudit);
  PrintBeside("save: builder + dmDjbcA (master + 10 lines)", s, rs, "  same statements, bare transaction",
              "  save / same statements");
  PrintBeside("audit: dmDjsh (10 lines)", a, ra, "  same statements, bare transaction", "  audit / same statements");
  const Stats n = Summarise(byName), rn = Summarise(rawByName), p = Summarise(byPartner), rp = Summarise(rawByPartner),
              c = Summarise(byPurchase), rc = Summarise(rawByPurchase), i = Summarise(byId), ri = Summarise(rawById);
  PrintBeside("last sales price by name (dmGetSj2, ysdjmxst)", n, rn);
  PrintBeside("last sales price by name and partner (dmGetSj2)", p, rp);
  PrintBeside("last purchase price by name (dmGetSj2, yfdjmxst)", c, rc);
  PrintBeside("reference dialog: last purchase price by id (ledger)", i, ri);
  std::printf("load average at end: %s\n", LoadAverage().toUtf8().constData());
  return 0;
}
