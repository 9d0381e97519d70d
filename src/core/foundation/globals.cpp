#include "core/foundation/globals.h"

#include <QDir>

using namespace Qt::StringLiterals;

TAppInfo_zv AppInfo;
TZtInfo ZtInfo;
TXtszInfo Xtsz;
TUser CurrentUser;
bool NeedCloseConfirm = true;

void SetAppPaths(const QString& root, const QString& appName, const QString& version) {
  QString path = QDir(root).absolutePath();
  if (!path.endsWith(u'/')) path += u'/';
  AppInfo.Name = appName + u"_单机版"_s;
  AppInfo.AppPath = path;
  AppInfo.DataPath = path + u"data/"_s;
  AppInfo.SetPath = path + u"set/"_s;
  AppInfo.LogFile = AppInfo.SetPath + u"Log.txt"_s;
  AppInfo.IniFile = AppInfo.SetPath + u"Set.Ini"_s;
  AppInfo.Version = version;
}

void SetZtInfo(const QString& name, const QString& dirName) {
  ZtInfo.Name = name;
  ZtInfo.DirName = dirName;
  ZtInfo.Path = AppInfo.DataPath + dirName + u'/';
  ZtInfo.IniFile = ZtInfo.Path + u"Set.Ini"_s;
}

QStringList GetInitDataSqls() {
  QStringList sqls;
  sqls << u"update ygzl set kdl = 0"_s;
  static const char* const kTables[] = {"SKDZB",   "FKDZB", "cgdzb",   "CKPDDZB", "SPCKDZB", "SPCZDZB",
                                        "SPRKDZB", "XSDZB", "SPCRKJL", "WLDWFL",  "WLDWZL",  "SPFL",
                                        "SPZL",    "YGFL",  "YGZL",    "xtsz",    "bhgz"};
  for (const char* t : kTables) sqls << u"delete from "_s + QString::fromLatin1(t);
  static const char* const kRules[][2] = {{"cgdzbst", "CGD-"},   {"cgthdzbst", "CTD-"}, {"ckpddzbst", "PDD-"},
                                          {"fkdzbst", "FKD-"},   {"skdzbst", "SKD-"},   {"spckdzbst", "CKD-"},
                                          {"spczdzbst", "CZD-"}, {"sprkdzbst", "RKD-"}, {"srdzbst", "SRD-"},
                                          {"xsdzbst", "XSD-"},   {"xsthdzbst", "XTD-"}, {"zcdzbst", "ZCD-"}};
  for (const auto& r : kRules) {
    sqls << u"insert into bhgz(stm, qz, bhw) values ('"_s + QString::fromLatin1(r[0]) + u"','"_s +
                QString::fromLatin1(r[1]) + u"','4204')"_s;
  }
  sqls << u"insert into ygzl(id, ygxm, kdl, qx) values (001, '默认员工', 1,'"_s + QString(268, u'1') + u"')"_s;
  return sqls;
}
