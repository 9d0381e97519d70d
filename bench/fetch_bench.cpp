// Fetch of a typed result set into a data packet, against two bare loops over the same result set
// with Firebird's own API: one that only fetches the rows (decodes nothing) and one that also decodes
// every value into QString, Decimal and QDate, as the packet does; also the packet's XML round trip
// and a two-field sort in a client dataset. The fetch into the packet is timed with the freeing of
// the previous packet, as a window that reloads pays it. Runs alternate; medians.
//
//   fetch_bench [--rows N] [--runs R]

#include "benchtiming.h"
#include "core/dataset/clientdataset.h"
#include "db/fbdatabase.h"

#include "core/foundation/decimal.h"

#include <firebird/Interface.h>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

using namespace Firebird;

namespace {

const char* kSelect = "select id, spmc, xhgg, dw, dj, sl, je, rq, jzrq, kc from bench order by id";

double MedianMs(int runs, const std::function<void()>& body) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    body();
    times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Fill(fb::Connection& con, int rows) {
  {
    fb::Transaction tr(con);
    tr.Execute(
        u"create table bench (id integer not null primary key, spmc varchar(40), xhgg varchar(40), dw varchar(10), "
        "dj numeric(18,4), sl numeric(18,4), je numeric(18,4), rq date, jzrq date, kc integer)"_s);
    tr.Commit();
  }
  fb::Transaction tr(con);
  tr.Execute(
      u"execute block (n integer = ?) as declare i integer = 0; begin "
      "while (i < n) do begin "
      "insert into bench values (:i, '商品名称' || :i, 'XH-' || mod(:i, 977), '个', "
      "mod(:i, 1000) + 0.1234, mod(:i, 37) * 1.5, mod(:i, 1000) * 12.3456, "
      "dateadd(mod(:i, 3650) day to date '2010-01-01'), dateadd(mod(:i, 365) day to date '2020-01-01'), "
      "mod(:i, 5000)); i = i + 1; end end"_s,
      QVariantList{QVariant::fromValue<qint64>(rows)});
  tr.Commit();
}

// The bare loops: Firebird's API; with `decode` the values are decoded into the same C++ types as
// the packet's, without it only the fetch itself; nothing is kept.
qint64 BareLoop(fb::Connection& con, bool decode) {
  fb::Transaction tr(con);
  IMaster* master = fb_get_master_interface();
  IStatus* raw = master->getStatus();
  CheckStatusWrapper st(raw);
  IAttachment* att = con.Handle();
  ITransaction* tra = tr.Handle();
  IStatement* stmt = att->prepare(&st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
  IMessageMetadata* meta = stmt->getOutputMetadata(&st);
  const unsigned n = meta->getCount(&st);
  std::vector<unsigned> type(n), offset(n), nullOffset(n);
  std::vector<int> scale(n);
  for (unsigned i = 0; i < n; ++i) {
    type[i] = meta->getType(&st, i) & ~1u;
    offset[i] = meta->getOffset(&st, i);
    nullOffset[i] = meta->getNullOffset(&st, i);
    scale[i] = meta->getScale(&st, i);
  }
  std::vector<unsigned char> buf(meta->getMessageLength(&st));
  IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
  qint64 check = 0;
  while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
    if (!decode) {
      check += buf[offset[0]];
      continue;
    }
    for (unsigned i = 0; i < n; ++i) {
      if (*reinterpret_cast<short*>(&buf[nullOffset[i]])) continue;
      const unsigned char* p = &buf[offset[i]];
      switch (type[i]) {
        case SQL_VARYING: {
          uint16_t len;
          std::memcpy(&len, p, 2);
          const QString s = QString::fromUtf8(reinterpret_cast<const char*>(p + 2), len);
          check += s.size();
          break;
        }
        case SQL_INT64: {
          int64_t v;
          std::memcpy(&v, p, 8);
          const Decimal d = Decimal::FromRaw(v * (scale[i] == -4 ? 1 : 1));
          check += d.raw() & 0xff;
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
          const QDate d = QDate::fromJulianDay(static_cast<qint64>(v) + 2400001);
          check += d.day();
          break;
        }
        default: break;
      }
    }
  }
  rs->close(&st);
  stmt->free(&st);
  meta->release();
  raw->dispose();
  tr.Commit();
  return check;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int rows = 100000;
  int runs = 7;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == u"--rows") rows = args[i + 1].toInt();
    if (args[i] == u"--runs") runs = std::max(1, args[i + 1].toInt());
  }
  QTemporaryDir dir;
  if (!dir.isValid()) return 2;
  try {
    fb::Connection con;
    con.Create(dir.filePath(u"bench.fdb"_s));
    Fill(con, rows);

    BareLoop(con, true);  // warm the page cache
    qint64 check = 0;
    DataPacket packet = con.QueryInOwnTransaction(QString::fromLatin1(kSelect));
    // The three arms in rotating order, so that none always runs on what the one before left.
    std::vector<double> rawTimes, bareTimes, fetchTimes;
    for (int i = 0; i < runs; ++i) {
      const std::function<void()> arms[] = {
          [&] { rawTimes.push_back(TimeMs([&] { check += BareLoop(con, false); })); },
          [&] { bareTimes.push_back(TimeMs([&] { check += BareLoop(con, true); })); },
          // The assignment frees the previous packet's rows: part of what a reload costs.
          [&] {
            fetchTimes.push_back(TimeMs([&] { packet = con.QueryInOwnTransaction(QString::fromLatin1(kSelect)); }));
          },
      };
      for (int k = 0; k < 3; ++k) arms[(i + k) % 3]();
    }
    const double raw = Median(rawTimes);
    const double bare = Median(bareTimes);
    const double fetch = Median(fetchTimes);
    if (packet.RowCount() != rows) {
      std::fprintf(stderr, "fetched %d rows, expected %d\n", packet.RowCount(), rows);
      return 1;
    }
    QString xml;
    const double toXml = MedianMs(runs, [&] { xml = packet.ToXml(); });
    DataPacket back;
    const double fromXml = MedianMs(runs, [&] { back = DataPacket::FromXml(xml); });
    if (!(back == packet)) {
      std::fprintf(stderr, "XML round trip changed the packet\n");
      return 1;
    }
    ClientDataSet ds;
    ds.SetData(packet);
    ds.AddIndex(u"sortedna"_s, u"xhgg;dj"_s, u"dj"_s);
    const double sort = MedianMs(runs, [&] {
      ds.SetIndexName(QString());
      ds.SetIndexName(u"sortedna"_s);
    });
    std::printf("rows %d, columns 10, median of %d runs in rotating order, load %s (checksum %lld)\n", rows, runs,
                qPrintable(LoadAverage()), static_cast<long long>(check));
    std::printf("bare fetch, no decode %8.1f ms\n", raw);
    std::printf("bare fetch + decode  %9.1f ms   ratio to no decode %.2f\n", bare, bare / raw);
    std::printf("fetch into packet    %9.1f ms   ratio to no decode %.2f (goal <= 1.20), to decode %.2f\n", fetch,
                fetch / raw, fetch / bare);
    std::printf("packet to XML        %9.1f ms   (%lld characters)\n", toXml, static_cast<long long>(xml.size()));
    std::printf("XML to packet        %9.1f ms\n", fromXml);
    std::printf("two-field sort       %9.1f ms   (xhgg asc, dj desc)\n", sort);
  } catch (const fb::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
