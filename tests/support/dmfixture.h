#pragma once
// An account set copied from the template in a temporary root, initialised, checked, and the default
// operator logged in; the broadcast timer stopped so that tests drive it.

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/md5.h"
#include "support/dm1access.h"
#include "support/fixedclock.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"

#include <gtest/gtest.h>
#include <QDir>
#include <memory>

using namespace Qt::StringLiterals;

class DmFixture : public ::testing::Test {
 protected:
  // Declared before dm, so the folder outlives the data module opened on its files.
  TempRoot root;
  ScriptedOperatorUi ui;
  std::unique_ptr<ScopedOperatorUi> uiGuard;
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345))};
  std::unique_ptr<TDm1> dm;

  void SetUp() override {
    uiGuard = std::make_unique<ScopedOperatorUi>(&ui);
    SetClock(&clock);
    SetAppPaths(root.Path(), u"测试"_s, u"1"_s);
    QDir().mkpath(AppInfo.SetPath);
    ASSERT_TRUE(CopyTree(root.File(u"defzt"_s), root.File(u"data/zt1"_s)));
    SetZtInfo(u"测试账套"_s, u"zt1"_s);
    dm = std::make_unique<TDm1>();
    dm->tmr1.stop();
    QString err;
    ASSERT_TRUE(dm->dmExcInitDataSqls(ZtInfo.Path + u"data.mdb"_s, err)) << err.toStdString();
    ASSERT_TRUE(dm->dmDbCheck()) << ui.LastText().toStdString();
    ASSERT_TRUE(dm->dmDenLuYanZen(u"默认员工"_s, QString(), err)) << err.toStdString();
  }

  // GoogleTest runs this even when an assertion ended SetUp early, so dm may still be null. The
  // data module goes first, while the test clock and operator interface are still installed.
  void TearDown() override {
    dm.reset();
    SetClock(nullptr);
    CurrentUser = TUser();
    uiGuard.reset();
  }

  void Exec(const QString& sql) { TDm1TestAccess::SqlCon1(*dm).ExecuteInOwnTransaction(sql); }
  DataPacket Q(const QString& sql) { return TDm1TestAccess::SqlCon1(*dm).QueryInOwnTransaction(sql); }
  QVariant First(const QString& sql) {
    const DataPacket p = Q(sql);
    return p.RowCount() ? p.rows[0].value(0) : QVariant();
  }
  Decimal Dec(const QString& sql) {
    const QVariant v = First(sql);
    return v.isValid() ? v.value<Decimal>() : Decimal();
  }
  // A query without rows counts as 0, since an invalid QVariant converts to 0.
  int Count(const QString& sql) { return static_cast<int>(First(sql).toLongLong()); }
  QString Log() { return QString::fromUtf8(ReadFileBytes(AppInfo.LogFile)); }
};

inline TCommandInfo Notice(int id, const QString& par1 = QString()) {
  TCommandInfo c;
  c.MessageID = id;
  c.Par1 = par1;
  return c;
}

inline Decimal D(const char* text) { return *Decimal::Parse(QString::fromLatin1(text)); }
