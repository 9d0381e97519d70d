/*
 * Checks the error log with real files in a temporary directory. An entry takes two lines and goes
 * above the old text, of which the first 100 lines stay. A fixed clock makes the time stamp
 * predictable, and a scripted UI records what the operator is shown.
 */
#include "core/foundation/errorlog.h"
#include "core/foundation/clock.h"
#include "core/foundation/operatorui.h"
#include "support/fixedclock.h"
#include "support/scriptedoperatorui.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Drops one final line end so that it does not count as an extra empty line. A file that cannot be
// opened gives an empty list.
QStringList Lines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString t = QString::fromUtf8(f.readAll());
  if (t.endsWith(u"\r\n"_s)) t.chop(2);
  return t.split(u"\r\n"_s);
}

// Numbers the lines from 0, so the caller can tell which end of the file was cut.
void WriteLines(const QString& path, int count) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  for (int i = 0; i < count; ++i) f.write(QByteArray("line ") + QByteArray::number(i) + "\r\n");
}

TEST(ErrorLog, NewestFirstAndCutTo100Lines) {
  QTemporaryDir tmp;
  FixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(13, 23, 5)));
  SetClock(&clock);
  const QString log = tmp.path() + u"/Log.txt"_s;

  // Over, at and below the limit: 150 and 100 old lines both end as 102 lines, and with no file at
  // all the log holds just the two new ones.
  for (int before : {150, 100, 0}) {
    QFile::remove(log);
    if (before) WriteLines(log, before);
    WriteErrorLog(u"查询失败"_s, log, 201101261431);
    const QStringList lines = Lines(log);
    ASSERT_EQ(lines.size(), std::min(before, 100) + 2) << before;
    EXPECT_EQ(lines[0], u"2026-03-04 13:23:05 错误号：201101261431"_s);
    EXPECT_EQ(lines[1], u"    错误内容：查询失败"_s);
    if (before) {
      EXPECT_EQ(lines[2], u"line 0"_s);
      EXPECT_EQ(lines.last(), u"line 99"_s);
    }
  }
  SetClock(nullptr);
}

TEST(ErrorLog, ShowErrorAndLogShowsNumberAndLogsDetail) {
  QTemporaryDir tmp;
  ScriptedOperatorUi ui;
  ScopedOperatorUi scope(&ui);
  const QString log = tmp.path() + u"/Log.txt"_s;
  // The operator sees the message with the number, while the detail text goes to the log.
  ShowErrorAndLog(u"数据库查询失败！"_s, u"detail ML:select 1"_s, log, 201101261431);
  ASSERT_EQ(ui.Texts(u"error"_s), QStringList{u"数据库查询失败！错误号为：201101261431"_s});
  EXPECT_EQ(Lines(log).value(1), u"    错误内容：detail ML:select 1"_s);
}

}  // namespace
