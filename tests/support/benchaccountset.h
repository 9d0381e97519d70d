#pragma once
// The account set of the benchmarks and campaign tools: the staged template copied into a temporary
// root and the data module opened on it. Targets using it define LEDGER_ROOT_DIR (the staged root).

#include "data/dm1.h"
#include "foundation/core/globals.h"

#include <QDir>
#include <QFile>
#include <cstdio>

// Copies the template's data.mdb and dymb.mdb into root/data/zt1 (and listFile, when given, as the
// account-set list) and makes it the current account set named setName.
inline bool StageBenchAccountSet(const QString& root, const QString& appName, const QString& setName,
                                 const QString& listFile = QString()) {
  SetAppPaths(root, appName, u"1"_qs);
  bool ok = QDir().mkpath(AppInfo.SetPath) && QDir().mkpath(AppInfo.DataPath + u"zt1"_qs);
  const QString templ = QStringLiteral(LEDGER_ROOT_DIR) + u"/defzt/"_qs;
  for (const QString& f : {u"data.mdb"_qs, u"dymb.mdb"_qs})
    ok = QFile::copy(templ + f, AppInfo.DataPath + u"zt1/"_qs + f) && ok;
  if (!listFile.isEmpty()) ok = QFile::copy(listFile, AppInfo.DataPath + u"main.mdb"_qs) && ok;
  SetZtInfo(setName, u"zt1"_qs);
  if (!ok) std::fprintf(stderr, "set-up failed: the template could not be copied\n");
  return ok;
}

// Opens dm on the current account set as the program does (initial data, check) with the broadcast
// timer stopped, and logs the default operator in when login is set.
inline bool OpenBenchDm(TDm1& dm, bool login = true) {
  dm.tmr1.stop();
  QString err;
  if (!dm.dmExcInitDataSqls(ZtInfo.Path + u"data.mdb"_qs, err) || !dm.dmDbCheck() ||
      (login && !dm.dmDenLuYanZen(u"默认员工"_qs, QString(), err))) {
    std::fprintf(stderr, "set-up failed: %s\n", err.toUtf8().constData());
    return false;
  }
  return true;
}
