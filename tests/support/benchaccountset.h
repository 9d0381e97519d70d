#pragma once
// The account set of the benchmarks and campaign tools: the staged template copied into a temporary
// root and the data module opened on it. Targets using it define LEDGER_ROOT_DIR (the staged root).

#include "core/foundation/globals.h"
#include "data/dm1.h"
#include "db/fbdatabase.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

// Copies the template's data.mdb and dymb.mdb into root/data/zt1 (and listFile, when given, as the
// account-set list) and makes it the current account set named setName.
inline bool StageBenchAccountSet(const QString& root, const QString& appName, const QString& setName,
                                 const QString& listFile = QString()) {
  SetAppPaths(root, appName, u"1"_s);
  bool ok = QDir().mkpath(AppInfo.SetPath) && QDir().mkpath(AppInfo.DataPath + u"zt1"_s);
  const QString templ = QStringLiteral(LEDGER_ROOT_DIR) + u"/defzt/"_s;
  for (const QString& f : {u"data.mdb"_s, u"dymb.mdb"_s})
    ok = QFile::copy(templ + f, AppInfo.DataPath + u"zt1/"_s + f) && ok;
  if (!listFile.isEmpty()) ok = QFile::copy(listFile, AppInfo.DataPath + u"main.mdb"_s) && ok;
  SetZtInfo(setName, u"zt1"_s);
  if (!ok) std::fprintf(stderr, "set-up failed: the template could not be copied\n");
  return ok;
}

// Opens dm on the current account set as the program does (initial data, check) with the broadcast
// timer stopped, and logs the default operator in when login is set.
inline bool OpenBenchDm(TDm1& dm, bool login = true) {
  dm.tmr1.stop();
  QString err;
  if (!dm.dmExcInitDataSqls(ZtInfo.Path + u"data.mdb"_s, err) || !dm.dmDbCheck() ||
      (login && !dm.dmDenLuYanZen(u"默认员工"_s, QString(), err))) {
    std::fprintf(stderr, "set-up failed: %s\n", err.toUtf8().constData());
    return false;
  }
  return true;
}

// Fills the open account set with `goods` goods items, one customer and `docs` unaudited sales
// documents of three lines each, in one transaction.
inline void FillSalesDocuments(fb::Connection& con, int goods, int docs) {
  fb::Transaction tr(con);
  for (int i = 0; i < goods; ++i)
    tr.Execute(u"insert into spzl(id, spmc, kcs, jj) values (?, ?, 100, 10.5)"_s,
               {u"G"_s + QString::number(i), u"商品"_s + QString::number(i)});
  tr.Execute(u"insert into wldwzl(id, dwmc, iskh) values ('P1', '客户甲', 1)"_s);
  for (int n = 0; n < docs; ++n) {
    const QString lsh = u"L"_s + QString::number(n);
    tr.Execute(
        u"insert into xsdzb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, yx, ysh) values "
        "(?, ?, 'P1', '1', '1', 100, 0, '2024-3-5', 4, 1, 0)"_s,
        {lsh, u"XS"_s + QString::number(n)});
    for (int l = 0; l < 3; ++l)
      tr.Execute(u"insert into xsdcb(lsh, xh, spid, dj, sl, je) values (?, ?, ?, 10.5, 2, 21)"_s,
                 {lsh, l + 1, u"G"_s + QString::number((n + l) % goods)});
  }
  tr.Commit();
}
