// The statistics reports on a large account set: each report's generate, from the click to the grid
// filled, beside the same statements fetched by a bare loop over Firebird's own API that only decodes
// the values. Runs alternate; medians. Usage: tonji_bench [--docs N] [--ledger M] [--runs R]
// (defaults 100000 documents, 1000000 stock-ledger rows, 9 runs).

#include "benchtiming.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "support/benchaccountset.h"
#include "support/dm1access.h"
#include "widgets/grid/datagrid.h"
#include "windows/reports/danjutonji.h"
#include "windows/reports/jiesuanduizang.h"
#include "windows/reports/kucunbaobiao.h"
#include "windows/reports/tiaojianpanels.h"

#include <firebird/Interface.h>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using namespace Firebird;

namespace {

// Copies a tree depth first and stops at the first failure, leaving whatever was copied by then.
// QFile::copy refuses to overwrite, so the target must not already hold files of the same names. A
// source with no entries still creates the target folder and returns true.
bool CopyDir(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = to + u'/' + fi.fileName();
    if (fi.isDir() ? !CopyDir(fi.filePath(), target) : !QFile::copy(fi.filePath(), target)) return false;
  }
  return true;
}

// Every statement fetched with Firebird's API, values decoded into C++ types and dropped.
qint64 BareLoop(fb::Connection& con, const QStringList& sqls) {
  // Takes a small contribution from every decoded value. The total is returned and printed by
  // main, so the decoding counts as used work and cannot be optimized away.
  qint64 check = 0;
  fb::Transaction tr(con);
  IMaster* master = fb_get_master_interface();
  IStatus* raw = master->getStatus();
  // This wrapper records errors instead of throwing, so the state has to be read after the
  // prepare. It only borrows the raw status, which is disposed separately at the end.
  CheckStatusWrapper st(raw);
  for (const QString& sql : sqls) {
    const QByteArray text = sql.toUtf8();
    // A length of 0 tells the API that the text is null-terminated, and 3 is the SQL dialect.
    // Prefetching brings the column description along with the prepare, so the metadata calls
    // below need no further request for it.
    IStatement* stmt = con.Handle()->prepare(&st, tr.Handle(), 0, text.constData(), 3,
                                             IStatement::PREPARE_PREFETCH_METADATA);
    if (st.getState() & IStatus::STATE_ERRORS) {
      std::fprintf(stderr, "prepare failed: %s\n", text.constData());
      break;
    }
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    const unsigned n = meta->getCount(&st);
    // The column layout is looked up once per statement, which leaves the row loop with nothing
    // but array indexing.
    std::vector<unsigned> type(n), offset(n), nullOffset(n);
    for (unsigned i = 0; i < n; ++i) {
      // The low bit of a Firebird type code marks a nullable column: 449 is the nullable form of
      // 448, SQL_VARYING. Clearing it lets one case label serve both.
      type[i] = meta->getType(&st, i) & ~1u;
      offset[i] = meta->getOffset(&st, i);
      nullOffset[i] = meta->getNullOffset(&st, i);
    }
    // One buffer serves the whole result. Each fetch overwrites the row before it, so a value has
    // to be decoded before the next fetch.
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    // No input metadata or buffer is passed, so the statements must be complete text without
    // parameter markers.
    IResultSet* rs = stmt->openCursor(&st, tr.Handle(), nullptr, nullptr, meta, 0);
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
      for (unsigned i = 0; i < n; ++i) {
        // A nonzero indicator means null. The value bytes then carry no meaning and are not
        // decoded.
        if (*reinterpret_cast<short*>(&buf[nullOffset[i]])) continue;
        const unsigned char* p = &buf[offset[i]];
        switch (type[i]) {
          // A varying string is a two-byte length followed by that many bytes, without a
          // terminator, so the length must be passed to fromUtf8.
          case SQL_VARYING: {
            uint16_t len;
            std::memcpy(&len, p, 2);
            check += QString::fromUtf8(reinterpret_cast<const char*>(p + 2), len).size();
            break;
          }
          case SQL_TEXT: check += QString::fromUtf8(reinterpret_cast<const char*>(p), 1).size(); break;
          case SQL_INT64: {
            int64_t v;
            std::memcpy(&v, p, 8);
            // Only the low byte is added, so a number contributes 0 to 255 whatever its size or
            // sign; a raw value of -1 adds 255.
            check += Decimal::FromRaw(v).raw() & 0xff;
            break;
          }
          case SQL_LONG: {
            int32_t v;
            std::memcpy(&v, p, 4);
            check += v & 0xff;
            break;
          }
          case SQL_TYPE_DATE: {
            ISC_DATE v;
            std::memcpy(&v, p, 4);
            // Firebird counts dates in days from 1858-11-17, whose Julian day is 2400001. For
            // 2023-01-01 the stored value is 59945, giving Julian day 2459946.
            check += QDate::fromJulianDay(static_cast<qint64>(v) + 2400001).day();
            break;
          }
          default: break;
        }
      }
    }
    // A successful close or free also releases its interface, so neither gets a release call. The
    // metadata has no such call and is released by hand. The cursor goes before its statement, and
    // both before the transaction ends.
    rs->close(&st);
    stmt->free(&st);
    meta->release();
  }
  raw->dispose();
  tr.Commit();
  return check;
}

// The loops run inside the engine, so the client sends four statements rather than one per row.
// For example, document 4 gets type 5, dated 2022-01-05, with two goods rows of 100 making its
// 200. Its settled part is mod(4, 3) * 50 = 50, matched by a receipt of 50 dated five days later.
// Document 3 has a settled part of 0 and gets no settlement.
void Fill(fb::Connection& con, int docs, int ledger) {
  fb::Transaction tr(con);
  // Goods and partners come first because the later rows refer to them. The counts 1000 and 500
  // must stay in step with the mod 1000 and mod 500 picks in the statements below.
  tr.Execute(
      u"execute block as declare i integer = 0; begin "
      "while (i < 1000) do begin "
      "insert into spzl(id, spmc, xhgg, dw, jj) values ('G' || :i, '商品' || :i, 'XH' || mod(:i, 97), '个', 2); "
      "i = i + 1; end i = 0; "
      "while (i < 500) do begin "
      "insert into wldwzl(id, dwmc, iskh, isgys) values ('P' || :i, '单位' || :i, 1, 1); i = i + 1; end end"_s);
  // Half sales side (types 4, 5, 6), half purchase side (1, 2, 3), two goods rows each but the other
  // income and expense documents; dates over three years; nine in ten audited.
  tr.Execute(
      u"execute block (n integer = ?) as declare i integer = 0; declare t integer; declare d date; "
      "declare k varchar(30); begin while (i < n) do begin "
      "t = mod(:i, 6) + 1; d = dateadd(mod(:i, 1095) day to date '2022-01-01'); k = 'D' || :i; "
      "if (t >= 4) then begin "
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
      "(:k, 'X' || :i, 'P' || mod(:i, 500), '1', '1', 200, mod(:i, 3) * 50, :d, :t, 1, iif(mod(:i, 10) = 0, 0, 1)); "
      "if (t < 6) then begin "
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values (:k, 1, 'G' || mod(:i, 1000), 10, 10, 100); "
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values (:k, 2, 'G' || mod(:i + 7, 1000), 10, 10, 100); end "
      "end else begin "
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
      "(:k, 'C' || :i, 'P' || mod(:i, 500), '1', '1', 200, mod(:i, 3) * 50, :d, :t, 1, iif(mod(:i, 10) = 0, 0, 1)); "
      "if (t < 3) then begin "
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values (:k, 1, 'G' || mod(:i, 1000), 10, 10, 100); "
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values (:k, 2, 'G' || mod(:i + 7, 1000), 10, 10, 100); end "
      "end i = i + 1; end end"_s,
      QVariantList{QVariant::fromValue<qint64>(docs)});
  // Settlements of the settled parts: one receipt or payment row per partly settled document.
  tr.Execute(
      u"execute block (n integer = ?) as declare i integer = 0; declare d date; begin "
      "while (i < n) do begin if (mod(:i, 3) > 0) then begin "
      "d = dateadd(mod(:i, 1095) + 5 day to date '2022-01-01'); "
      "if (mod(:i, 6) >= 3) then begin "
      "insert into skdzb(lsh, djbh, wldwid, jsrid, lryid, ssje, dzje, ywrq, yx, ysh) values "
      "('S' || :i, 'SK' || :i, 'P' || mod(:i, 500), '1', '1', mod(:i, 3) * 50, mod(:i, 3) * 50, :d, 1, 1); "
      "insert into skdcb(lsh, xh, xsdlsh, skje) values ('S' || :i, 1, 'D' || :i, mod(:i, 3) * 50); end else begin "
      "insert into fkdzb(lsh, djbh, wldwid, jsrid, lryid, sfje, dzje, ywrq, yx, ysh) values "
      "('F' || :i, 'FK' || :i, 'P' || mod(:i, 500), '1', '1', mod(:i, 3) * 50, mod(:i, 3) * 50, :d, 1, 1); "
      "insert into fkdcb(lsh, xh, cgdlsh, fkje) values ('F' || :i, 1, 'D' || :i, mod(:i, 3) * 50); end "
      "end i = i + 1; end end"_s,
      QVariantList{QVariant::fromValue<qint64>(docs)});
  // Quantities repeat as -5, 7, 7. Since 1000 leaves remainder 1 when divided by 3, each goods
  // item also meets all three in turn: item 0 gets -5, 7 and 7 from rows 0, 1000 and 2000, a net
  // 9.
  tr.Execute(
      u"execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, dj, je, jsrid, wldwid) values "
      "('G' || mod(:i, 1000), 'D' || mod(:i, 100000), 'B' || :i, dateadd(mod(:i, 1095) day to date '2022-01-01'), "
      "mod(:i, 10) + 1, iif(mod(:i, 3) = 0, -5, 7), 10, 70, '1', null); i = i + 1; end end"_s,
      QVariantList{QVariant::fromValue<qint64>(ledger)});
  // Until this commit only this transaction sees the rows, while the reports and the bare loop
  // read in later ones.
  tr.Commit();
}

// A report to measure. The window is built by a function, not stored, so each one exists only
// during its own turn in main's loop.
struct Case {
  const char* name;
  std::function<std::unique_ptr<TFrmTonJiBase>()> make;
};

// The setup receives the concrete window type, since the panels it sets are not reached through
// the returned base pointer. It runs last, so its dates and check boxes stand over anything set
// during initialization or the first events.
template <typename T>
std::unique_ptr<TFrmTonJiBase> Make(std::function<void(T&)> setup) {
  auto w = std::make_unique<T>();
  w->ChuShiZhi();
  w->show();
  QApplication::processEvents();
  setup(*w);
  return w;
}

// Events handled for a while, untimed: an operator's window has painted the last result and settled
// its layout before the next click, so the next generate does not pay for them.
void LetWindowSettle() {
  // With a time limit, processEvents returns once nothing is pending, so the clock sets the wait:
  // at least 30 ms. The limit of 5 ms keeps the clock checked often.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The quarter covers days 365 to 454 of the 1095-day cycle used by the fill, 90 days in all. With
// 100000 documents that is 91 full cycles, or 8190 documents before type and audit conditions.
void Range(TDatePanel* p) {
  p->DtpQ->setDate(QDate(2023, 1, 1));
  p->DtpZ->setDate(QDate(2023, 3, 31));
}

}  // namespace

// Returns 2 when the temporary folder or the copy fails, and 1 when the account set cannot be
// opened or upgraded. A report that fails to generate is only named on stderr and skipped.
int main(int argc, char** argv) {
  // Qt picks its platform when QApplication is constructed, so the default must be set before
  // that. A platform already chosen in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int docs = 100000, ledger = 1000000, runs = 9;
  const QStringList args = app.arguments();
  // Each argument is compared with the option names and its successor taken as the value, so an
  // option at the very end is ignored. Runs are held at one or more so that each median has a
  // sample.
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == u"--docs") docs = args[i + 1].toInt();
    if (args[i] == u"--ledger") ledger = args[i + 1].toInt();
    if (args[i] == u"--runs") runs = std::max(1, args[i + 1].toInt());
  }
  QTemporaryDir dir;
  if (!dir.isValid()) return 2;
  SetAppPaths(dir.path() + u'/', u"bench"_s, u"1"_s);
  QDir().mkpath(AppInfo.SetPath);
  // The run works on a copy in the temporary folder, so the fill never writes to the source
  // account set. SetAppPaths has to come first, because it supplies DataPath.
  if (!CopyDir(QStringLiteral(LEDGER_ROOT_DIR "/defzt"), AppInfo.DataPath + u"zt1"_s)) return 2;
  SetZtInfo(u"bench"_s, u"zt1"_s);
  // Declared after the temporary folder and therefore destroyed before it, so the data module is
  // gone when the folder is removed.
  TDm1 dm;
  if (!OpenBenchDm(dm)) return 1;
  QString err;
  // The structure steps run in list order before the fill, and the first failure ends the program.
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    if (!dm.dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) return 1;
  const double fillMs = TimeMs([&] { Fill(TDm1TestAccess::SqlCon1(dm), docs, ledger); });
  std::printf("documents %d, stock-ledger rows %d, filled in %.0f ms; median of %d runs in rotating order; load %s\n",
              docs, ledger, fillMs, runs, qPrintable(LoadAverage()));

  const std::vector<Case> cases = {
      {"应收单据结算对账 (quarter, opening row)",
       [] {
         return Make<TFrmYinSouJieSuanDuiZang>([](auto& w) {
           Range(w.PnlRiQi);
           w.ChkBuHanQiCu->setChecked(false);
         });
       }},
      {"应付单据结算对账 (quarter, opening row)",
       [] {
         return Make<TFrmYinFuJieSuanDuiZang>([](auto& w) {
           Range(w.PnlRiQi);
           w.ChkBuHanQiCu->setChecked(false);
         });
       }},
      {"销售(退货)明细报表 (quarter)", [] { return Make<TFrmXiaoSouMinXiBaoBiao>([](auto& w) { Range(w.PnlRiQi); }); }},
      {"采购(退货)明细报表 (quarter)", [] { return Make<TFrmCaiGouMinXiBaoBiao>([](auto& w) { Range(w.PnlRiQi); }); }},
      {"收款结算单明细报表 (quarter)", [] { return Make<TFrmSouKuanDanJuBaoBiao>([](auto& w) { Range(w.PnlRiQi); }); }},
      {"付款结算单明细报表 (quarter)", [] { return Make<TFrmFuKuanDanJuBaoBiao>([](auto& w) { Range(w.PnlRiQi); }); }},
      {"应收应付余额报表 (at 2023-6-30)",
       [] { return Make<TFrmYinSouYinFuTonJiBaoBiao>([](auto& w) { w.DtpZr->setDate(QDate(2023, 6, 30)); }); }},
      {"商品出入库明细报表 (quarter)", [] { return Make<TFrmSangPinCuRuKuTonJi>([](auto& w) { Range(w.PnlRiQi); }); }},
      {"营业利润统计 (quarter)", [] { return Make<TFrmYinYeLiLunTonJi>([](auto& w) { Range(w.PnlRiQi); }); }},
      {"商品库存结存报表 (quarter)", [] { return Make<TFrmSangPinJinCunBaoBiao>([](auto& w) { Range(w.PnlRiQi); }); }},
  };
  std::printf("%-44s %10s %10s %10s %7s %8s\n", "report", "window ms", "dmGetSj1", "bare ms", "ratio", "rows");
  qint64 check = 0;
  for (const Case& c : cases) {
    auto w = c.make();
    if (!w->ShengChengBaoBiao()) {  // warms the cache and gives the statements
      std::fprintf(stderr, "%s: generate failed\n", c.name);
      continue;
    }
    LetWindowSettle();
    // The other two arms replay exactly these statements. They are read after a generate, and the
    // conditions stay unchanged during the runs, so all three arms do the same query work.
    const QStringList sqls = w->LastSqls();
    std::vector<double> win, read, bare;
    // The three in rotating order, so that none always runs on the caches the one before left.
    for (int r = 0; r < runs; ++r) {
      const std::function<void()> arms[] = {
          [&] {
            win.push_back(TimeMs([&] { w->ShengChengBaoBiao(); }));
            // Settling happens outside the timed call, so neither this window sample nor the next
            // arm includes it.
            LetWindowSettle();
          },
          [&] {
            // Declared outside the timed call, so freeing the fetched rows is not counted.
            QList<DataPacket> results;
            read.push_back(TimeMs([&] { dm.dmGetSj1(sqls, results, w->TonJiQuanXian()); }));
          },
          [&] { bare.push_back(TimeMs([&] { check += BareLoop(TDm1TestAccess::SqlCon1(dm), sqls); })); },
      };
      // Round 0 runs window, data module, bare; round 1 starts with the data module and round 2
      // with the bare loop.
      for (int k = 0; k < 3; ++k) arms[(r + k) % 3]();
    }
    // The printed ratio is window over bare loop: 120 ms against 80 ms gives 1.50.
    const double a = Median(win), d = Median(read), b = Median(bare);
    std::printf("%-44s %10.1f %10.1f %10.1f %7.2f %8d\n", c.name, a, d, b, a / b, w->DbGrd1->RowCount());
  }
  // Each bare run adds to the checksum, so it is comparable only between programs run with the
  // same data sizes and number of runs.
  std::printf("(checksum %lld) load %s\n", static_cast<long long>(check), qPrintable(LoadAverage()));
  return 0;
}
