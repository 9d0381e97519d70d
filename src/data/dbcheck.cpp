/*
 * Decides whether an attached account-set database may be used and, when its version is below
 * kDbVersion, runs the missing statements on it. CheckDbVersion hands the built-in lists to
 * CheckDbVersionWith, which asks the system tables for VERSION_NUMBER, reads its row, and only
 * then upgrades. A refusal travels back as text in ErrText, while the engine's own message goes to
 * the log. Statements commit one by one, so an upgrade that stops midway keeps the ones before the
 * failure.
 */
#include "data/dbcheck.h"

#include "core/foundation/routines.h"
#include "data/dmutil.h"
#include "data/sql/schemasql.h"
#include "db/fbdatabase.h"

using namespace Qt::StringLiterals;

using namespace dmutil;

QStringList GetVer1Sqls() {
  QStringList sqls = SchemaSql::Ver1Sqls();
  return sqls;
}

QList<QStringList> GetAllVerSqls() { return {GetVer1Sqls()}; }

namespace {
// From and To are version numbers, and all[i] leads from version i to i + 1: From 0 and To 1 give
// all[0] alone. Bounds outside the list are clipped, and From >= To gives no statements.
QStringList UpdateSqls(const QList<QStringList>& all, int From, int To) {
  QStringList sqls;
  for (int i = qMax(0, From); i < To && i < all.size(); ++i) sqls += all[i];
  return sqls;
}
}  // namespace

QStringList GetUpdateSqls(int From, int To) { return UpdateSqls(GetAllVerSqls(), From, To); }

namespace {
bool VersionTableExists(fb::Connection& con, int& count) {
  const DataPacket p = con.QueryInOwnTransaction(
      u"SELECT COUNT(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE (RDB$RELATION_NAME = 'VERSION_NUMBER') AND "
      "RDB$VIEW_SOURCE IS NULL"_s);
  count = p.RowCount() > 0 && p.FieldCount() > 0 ? p.rows[0].value(0).toInt() : 0;
  return true;
}
}  // namespace

bool CheckDbVersion(QString& ErrText, fb::Connection& con) { return CheckDbVersionWith(ErrText, con, GetAllVerSqls()); }

bool CheckDbVersionWith(QString& ErrText, fb::Connection& con, const QList<QStringList>& allVerSqls) {
  int tables = 0;
  try {
    VersionTableExists(con, tables);
  } catch (const std::exception& e) {
    ErrText = u"检查数据库版本时失败1！"_s;
    DmLog(ErrorText(e), 201303261555);
    return false;
  }
  int version = 0;
  // Without the table the version stays 0, so the upgrade below starts at the first list.
  if (tables > 0) {
    DataPacket p;
    try {
      p = con.QueryInOwnTransaction(u"select * from VERSION_NUMBER"_s);
    } catch (const std::exception& e) {
      ErrText = u"检查数据库版本时失败2！"_s;
      DmLog(ErrorText(e), 201303261555);
      return false;
    }
    if (p.RowCount() != 1) {
      ErrText = u"此数据库有被人为更改的可能，请联系厂家检修！"_s;
      return false;
    }
    if (Text(p, 0, u"APP_NAME"_s) != SchemaSql::AppName()) {
      ErrText = u"此数据库不是本软件所使用的数据库！"_s;
      return false;
    }
    version = static_cast<int>(Int(p, 0, u"VER_NO"_s));
  }
  if (version == kDbVersion) return true;
  if (version > kDbVersion) {
    ErrText = u"所选择的账套其数据库版本号高于当前所使用的软件版本号，请下载最新版本的软件使用！"_s;
    return false;
  }
  bool createdVersionTable = false;
  for (const QString& sql : UpdateSqls(allVerSqls, version, kDbVersion)) {
    try {
      con.ExecuteInOwnTransaction(sql);
      // simplified() folds line breaks and runs of spaces, so a statement laid out over several
      // lines is still recognised.
      if (sql.simplified().startsWith(u"CREATE TABLE VERSION_NUMBER"_s, Qt::CaseInsensitive))
        createdVersionTable = true;
    } catch (const std::exception& e) {
      ErrText = u"在执行数据库检查的过程中出错，请联系厂家！"_s;
      DmLog(ErrorText(e) + u" sql:"_s + sql, 201303261614);
      // Without its row the new table would refuse the account set for ever as altered.
      if (createdVersionTable) {
        try {
          con.ExecuteInOwnTransaction(u"drop table VERSION_NUMBER"_s);
        } catch (const std::exception& e2) {
          DmLog(ErrorText(e2) + u" sql:drop table VERSION_NUMBER"_s, 201303261614);
        }
      }
      return false;
    }
  }
  return true;
}
