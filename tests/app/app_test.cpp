// Starts the real executable offscreen on a temporary root and ends it.

#include "support/temproot.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(Executable, StartsAndEndsCleanly) {
  // Ended at several moments of its start-up: the database client must not tear itself down on the
  // signal while the program is still closing its windows.
  for (const int ms : {200, 700, 1500}) {
    TempRoot root;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(LEDGER_EXE), {u"--root"_qs, root.Path()});
    ASSERT_TRUE(p.waitForStarted(10000));
    EXPECT_FALSE(p.waitForFinished(ms)) << p.readAllStandardError().toStdString();  // still running
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ms;
    EXPECT_EQ(p.exitCode(), 0) << ms << p.readAllStandardError().toStdString();
  }
}

}  // namespace
