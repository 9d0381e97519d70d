// Starts the real executable offscreen on a temporary root and ends it.

#include "support/temproot.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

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

}  // namespace
