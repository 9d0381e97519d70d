// Starts the real executable offscreen on a temporary root and ends it.

#include "support/temproot.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

TEST(Executable, StartsAndEndsCleanly) {
  // Ended at several moments of its start-up: the database client must not tear itself down on the
  // signal while the program is still closing its windows.
  for (const int ms : {200, 700, 1500}) {
    TempRoot root;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(LEDGER_EXE), {u"--root"_s, root.Path()});
    ASSERT_TRUE(p.waitForStarted(10000));
    EXPECT_FALSE(p.waitForFinished(ms)) << p.readAllStandardError().toStdString();  // still running
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ms;
    EXPECT_EQ(p.exitCode(), 0) << ms << p.readAllStandardError().toStdString();
  }
}

TEST(Executable, IncompleteRootIsNamedAndLeftAsItWas) {
  QTemporaryDir scratch;
  struct Case {
    QString root;
    QString says;
  };
  const QString empty = scratch.filePath(u"空目录"_s);
  QDir().mkpath(empty);
  const Case cases[] = {
      {empty, u"缺少：data/main.mdb"_s},
      {scratch.filePath(u"没有"_s), u"不存在"_s},
  };
  for (const Case& c : cases) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(LEDGER_EXE), {u"--root"_s, c.root});
    ASSERT_TRUE(p.waitForStarted(10000));
    QString err;
    for (int i = 0; i < 100 && !err.contains(c.says); ++i) {
      p.waitForReadyRead(100);
      err += QString::fromLocal8Bit(p.readAllStandardError());
    }
    EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
    p.terminate();  // the message box waits for the operator
    ASSERT_TRUE(p.waitForFinished(10000));
    // Nothing was made in or for the root.
    if (QFileInfo(c.root).isDir())
      EXPECT_TRUE(QDir(c.root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << c.root.toStdString();
    else EXPECT_FALSE(QFileInfo::exists(c.root));
  }
}

// Whatever the machine's locale, Qt's own dialogs show dates and numbers as the rest of the program.
TEST(Executable, QtDialogsShowChineseDatesWhateverTheSystemLocale) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  for (const QString& system : {u"en_US.UTF-8"_s, u"de_DE.UTF-8"_s, u"C"_s}) {
    for (const bool viaLcAll : {false, true}) {
      QProcess p;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
      for (const char* v : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"}) env.remove(QString::fromLatin1(v));
      env.insert(u"LANG"_s, system);
      if (viaLcAll) env.insert(u"LC_ALL"_s, system);
      p.setProcessEnvironment(env);
      p.start(QString::fromUtf8(LOCALE_PROBE_EXE), {file.fileName()});
      ASSERT_TRUE(p.waitForFinished(20000));
      ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
      const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
      ASSERT_GE(lines.size(), 2);
      const std::string shown = system.toStdString() + (viaLcAll ? " LC_ALL " : " LANG ") + lines[0].toStdString();
      // Chinese short form "2027/1/4 14:09", never "1/4/27 2:09 PM" or "04.01.27 14:09".
      EXPECT_TRUE(QRegularExpression(u"^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$"_s).match(lines[0]).hasMatch())
          << shown;
      EXPECT_EQ(lines[1], u"1,234.5"_s) << shown;
    }
  }
}

// Whether process `pid` has `file` open.
bool HasOpen(qint64 pid, const QString& file) {
  const QString want = QFileInfo(file).canonicalFilePath();
  for (const QFileInfo& fd : QDir(u"/proc/%1/fd"_s.arg(pid)).entryInfoList(QDir::System | QDir::Files))
    if (QFileInfo(fd.symLinkTarget()).canonicalFilePath() == want) return true;
  return false;
}

// Whether SIGTERM waits in the process's shared pending set (not yet taken by its signal thread).
bool TermPending(qint64 pid) {
  QFile status(u"/proc/%1/status"_s.arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("ShdPnd:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

// A program stuck inside the engine (its account-set list is a file on which the engine's attach
// waits forever) still ends on SIGTERM: at once on a second signal, after the grace period on one.
TEST(Executable, EndsOnTerminationEvenWhenStuckInTheEngine) {
  struct Case {
    int sent;
    int withinMs;
  };
  for (const Case c : {Case{2, 5000}, Case{1, 20000}}) {
    TempRoot root;
    const QString list = root.File(u"data/main.mdb"_s);
    QProcess xz;
    xz.setStandardOutputFile(list);
    xz.start(u"xz"_s, {u"-dc"_s, QStringLiteral(ZT_FIXTURE_DIR "/hang-pointer-page.mdb.xz")});
    ASSERT_TRUE(xz.waitForFinished(30000) && xz.exitCode() == 0);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(LEDGER_EXE), {u"--root"_s, root.Path()});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The chooser reads the list: once the file is open the program is inside the engine's attach.
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasOpen(p.processId(), list); }, 30000));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < c.sent; ++i) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !TermPending(p.processId()); }, 5000));  // two, not one merged
      p.terminate();
    }
    ASSERT_TRUE(p.waitForFinished(c.withinMs + 10000)) << c.sent;
    EXPECT_LT(t.elapsed(), c.withinMs) << c.sent;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.sent;
    EXPECT_EQ(p.exitCode(), 1) << c.sent;
  }
}

}  // namespace
