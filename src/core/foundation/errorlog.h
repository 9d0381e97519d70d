#pragma once
// The error log (newest entry first, cut to 100 lines) and the error box.

#include <QString>
#include <cstdint>

void WriteErrorLog(const QString& detail, const QString& logFile, int64_t errorNo);
// Box "软件出错：" with message + "错误号为：" + number, then the log entry with the detail.
void ShowErrorAndLog(const QString& message, const QString& detail, const QString& logFile, int64_t errorNo);
