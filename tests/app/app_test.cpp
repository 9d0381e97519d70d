// Starts the real executable offscreen on a temporary root and ends it.

#include "support/temproot.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(Executable, StartsAndEndsCleanly) {
  TempRoot root;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
  p.setProcessEnvironment(env);
  p.start(QString::fromUtf8(LEDGER_EXE), {u"--root"_qs, root.Path()});
  ASSERT_TRUE(p.waitForStarted(10000));
  EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();  // still running
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace
