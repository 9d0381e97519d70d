/*
 * Holds program-wide state, derives its folder and file paths, and builds the SQL that resets a
 * database to its starting data. SetAppPaths has to run before SetZtInfo, which builds on
 * AppInfo.DataPath; a later change of root leaves ZtInfo as it was. GetInitDataSqls executes
 * nothing and returns the statements in the order they have to run.
 */
#include "foundation/core/globals.h"

#include <QDir>

TAppInfo_zv AppInfo;
TZtInfo ZtInfo;
TXtszInfo Xtsz;
TUser CurrentUser;
bool NeedCloseConfirm = true;

void SetAppPaths(const QString& root, const QString& appName, const QString& version) {
  QString path = QDir(root).absolutePath();
  // absolutePath() ends in a slash only for a root such as "/", so the check avoids a doubled one:
  // "/opt/app/" becomes "/opt/app" and then "/opt/app/".
  if (!path.endsWith(u'/')) path += u'/';
  AppInfo.Name = appName + u"_单机版"_qs;
  AppInfo.AppPath = path;
  AppInfo.DataPath = path + u"data/"_qs;
  AppInfo.SetPath = path + u"set/"_qs;
  AppInfo.LogFile = AppInfo.SetPath + u"Log.txt"_qs;
  AppInfo.IniFile = AppInfo.SetPath + u"Set.Ini"_qs;
  AppInfo.Version = version;
}

void SetZtInfo(const QString& name, const QString& dirName) {
  ZtInfo.Name = name;
  ZtInfo.DirName = dirName;
  ZtInfo.Path = AppInfo.DataPath + dirName + u'/';
  ZtInfo.IniFile = ZtInfo.Path + u"Set.Ini"_qs;
}

QStringList GetInitDataSqls() {
  QStringList sqls;
  sqls << u"update ygzl set kdl = 0"_qs;
  static const char* const kTables[] = {"SKDZB", "FKDZB",  "cgdzb", "CKPDDZB", "SPCKDZB", "SPCZDZB",
                                        "SPRKDZB", "XSDZB", "SPCRKJL", "WLDWFL", "WLDWZL", "SPFL",
                                        "SPZL", "YGFL", "YGZL", "xtsz", "bhgz"};
  for (const char* t : kTables) sqls << u"delete from "_qs + QString::fromLatin1(t);
  static const char* const kRules[][2] = {
      {"cgdzbst", "CGD-"},   {"cgthdzbst", "CTD-"}, {"ckpddzbst", "PDD-"}, {"fkdzbst", "FKD-"},
      {"skdzbst", "SKD-"},   {"spckdzbst", "CKD-"}, {"spczdzbst", "CZD-"}, {"sprkdzbst", "RKD-"},
      {"srdzbst", "SRD-"},   {"xsdzbst", "XSD-"},   {"xsthdzbst", "XTD-"}, {"zcdzbst", "ZCD-"}};
  // The deletes above have emptied bhgz by now, so these twelve rows replace the old ones instead
  // of adding to them.
  for (const auto& r : kRules) {
    sqls << u"insert into bhgz(stm, qz, bhw) values ('"_qs + QString::fromLatin1(r[0]) + u"','"_qs +
                QString::fromLatin1(r[1]) + u"','4204')"_qs;
  }
  // Has to follow the YGZL delete, or this row would be removed again; qx is filled with 268 '1'
  // characters.
  sqls << u"insert into ygzl(id, ygxm, kdl, qx) values (001, '默认员工', 1,'"_qs + QString(268, u'1') + u"')"_qs;
  return sqls;
}
