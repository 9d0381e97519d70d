#pragma once
// Process-wide state: filled at start-up, by the account-set choice and the login; lives until exit.

#include "core/foundation/records.h"
#include "core/foundation/user.h"

extern TAppInfo_zv AppInfo;
extern TZtInfo ZtInfo;
extern TXtszInfo Xtsz;
extern TUser CurrentUser;
// While true the main window asks before closing; cleared before every forced close.
extern bool NeedCloseConfirm;

// Fills AppInfo from the program root (absolute folder).
void SetAppPaths(const QString& root, const QString& appName, const QString& version);
// Fills ZtInfo for an account set folder below AppInfo.DataPath.
void SetZtInfo(const QString& name, const QString& dirName);

// Statements that empty an account set and seed its initial data (31 statements).
QStringList GetInitDataSqls();
