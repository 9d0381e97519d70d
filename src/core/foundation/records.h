#pragma once
// Shared records and enumerations.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

struct TAppInfo_zv {
  QString Name;
  QString AppPath;  // program root, with a trailing "/"
  QString DataPath;  // AppPath + "data/"
  QString SetPath;  // AppPath + "set/"
  QString LogFile;  // SetPath + "Log.txt"
  QString IniFile;  // SetPath + "Set.Ini"
  QString Version;
};

struct TZtInfo {
  QString Name;
  QString Path;  // AppInfo.DataPath + DirName + "/"
  QString DirName;
  QString IniFile;  // Path + "Set.Ini"
};

struct TXtszInfo {
  int DanJiaXiaoSu = 2;  // unit price decimals
  int SuLiangXiaoSu = 2;  // quantity decimals
  int JinEXiaoSu = 2;  // amount decimals
  QString GonSiMin;
  QString GonSiDiZhi;
  QString LianXiRen;
  QString DianHua;
  QString CuanZen;
  QString YouBian;
  QString WangZan;
  QString YouJian;
  bool QiYonShiShiTiShi = true;
  int ShiShiTiShiHs = 10;
};

struct TBianHaoGuiZeInfo {
  QString MinCen;
  QString QianZui;
  int Nian = 0;
  int Yue = 0;
  int Ri = 0;
  int Sun = 0;
};

struct TTvData_zv {
  QString ID;
  QString Code;
  QString BeiZu;
};

Q_DECLARE_METATYPE(TTvData_zv)

struct TWldwInfo {
  QString dwmc;
  QString id;
  QString lxdz;
  QString lxdh;
  QString lxr;
  bool iskh = false;
  bool iswlgs = false;
  bool isgys = false;
};

struct TSpInfo {
  QString Spmc;
  QString Xhgg;
  QString Dw;
};

// Change notice. Window handles are per-window integer ids.
struct TCommandInfo {
  int MessageID = -1;
  QVariant Par1;
  QVariant Par2;
  QVariant NeiRon;  // QStringList of XML data packets, one per re-read statement
  int CtrlFormHandle = 0;
};

// Change-notice ids.
namespace Cmd {
constexpr int ZtList = 1128;
constexpr int ServerLost = 1129;
constexpr int CategoryAdded = 1131;
constexpr int CategoryRenamed = 1132;
constexpr int CategoryDeleted = 1133;
constexpr int RecordAdded = 1134;
constexpr int RecordModified = 1135;
constexpr int RecordDeleted = 1136;
constexpr int Reload = 1137;
constexpr int SettingsChanged = 1138;
constexpr int OperatorAdded = 1139;
constexpr int RightsChanged = 1140;
constexpr int OperatorRemoved = 1141;
constexpr int LoggedInElsewhere = 1142;
constexpr int RecordsImported = 1146;
}  // namespace Cmd

enum TSuJuLeiXin_zv : uint8_t { sjlxZs, sjlxWb, sjlxXs, sjlxRq, sjlxRqsj, sjlxLj };
enum TLieXianShiFangShi : uint8_t { lxsXianShi, lxsYinCang, lxsBiXian, lxsBiYin };
enum TLieTianXieFangShi : uint8_t { ltxTianXie, ltxBuTian, ltxBiTian, ltxBiBuTian };
enum TSortType : uint8_t { SingleFieldSort, MuiltFieldSort };
enum TMuBanXuanZeJieGuo : uint8_t { MbXzDy, MbXzYl, MbXzQx };

// Display modes of entry windows.
namespace XsMode {
constexpr int View = 1;
constexpr int Add = 2;
constexpr int AddCopy = 3;
constexpr int Modify = 4;
}  // namespace XsMode
