#include "core/fileio/safefile.h"

#include "support/temproot.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Every entry of the folder, hidden ones included: a temporary file left behind shows here.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Lowers the file-size limit for the life of the object, so writes past `bytes` fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(SafeWriteFile, ReplacesTheContentKeepsPermissionsAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"Set.Ini"_s);
  ASSERT_TRUE(SafeWriteFile(path, "first"));
  EXPECT_EQ(ReadFileBytes(path), "first");
  const QFile::Permissions modeBits(0x7777 & ~0x0700);  // owner, group, other; not the caller's access
  const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, mode));

  QString error;
  ASSERT_TRUE(SafeWriteFile(path, "second, longer", &error)) << error.toStdString();
  EXPECT_EQ(ReadFileBytes(path), "second, longer");
  EXPECT_EQ(QFile::permissions(path) & modeBits, mode);
  EXPECT_EQ(Entries(dir.path()), QStringList{u"Set.Ini"_s});
}

TEST(SafeWriteFile, KeepsTheOldFileWhenAStepFails) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"Log.txt"_s);
  WriteFileBytes(path, "old lines");

  {  // the write itself fails half way
    FileSizeLimit limit(4);
    QString error;
    EXPECT_FALSE(SafeWriteFile(path, "new lines, more than four bytes", &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(ReadFileBytes(path), "old lines");
  EXPECT_EQ(Entries(dir.path()), QStringList{u"Log.txt"_s});

  // the target's folder is missing: nothing can be created
  QString error;
  EXPECT_FALSE(SafeWriteFile(dir.filePath(u"gone/Set.Ini"_s), "x", &error));
  EXPECT_FALSE(error.isEmpty());

  // the rename fails: the target is a folder that is not empty
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"busy/inner"_s));
  EXPECT_FALSE(SafeWriteFile(dir.filePath(u"busy"_s), "x", &error));
  EXPECT_TRUE(QFileInfo(dir.filePath(u"busy/inner"_s)).isDir());
  EXPECT_EQ(Entries(dir.path()), (QStringList{u"Log.txt"_s, u"busy"_s}));
}

TEST(SafeFileWriter, NothingReachesTheTargetBeforeCommit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"dg1.db"_s);
  WriteFileBytes(path, "old");
  {
    SafeFileWriter w(path);
    ASSERT_TRUE(w.Open());
    w.write("part one, ");
    // The start-up cleanup must recognise the file being written and leave it alone.
    const QString temp = QFileInfo(w.TempName()).fileName();
    EXPECT_TRUE(IsProgramTempFile(temp)) << temp.toStdString();
    EXPECT_FALSE(IsStaleProgramTempFile(w.TempName()));
    EXPECT_EQ(ReadFileBytes(path), "old");
  }  // destroyed without Commit
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(Entries(dir.path()), QStringList{u"dg1.db"_s});

  SafeFileWriter w(path);
  ASSERT_TRUE(w.Open());
  w.write("part one, ");
  w.write("part two");
  ASSERT_TRUE(w.Commit()) << w.errorString().toStdString();
  EXPECT_EQ(ReadFileBytes(path), "part one, part two");
  EXPECT_EQ(Entries(dir.path()), QStringList{u"dg1.db"_s});

  SafeFileWriter cancelled(path);
  ASSERT_TRUE(cancelled.Open());
  cancelled.write("dropped");
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.Commit());
  EXPECT_EQ(ReadFileBytes(path), "part one, part two");
}

TEST(SafeFileWriter, AFailedWriteMakesCommitFailEvenIfLaterWritesSucceed) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"export.xls"_s);
  WriteFileBytes(path, "old");
  SafeFileWriter w(path);
  ASSERT_TRUE(w.Open());
  {  // more than the file's own buffer, so the write reaches the disk while the limit holds
    FileSizeLimit limit(8);
    w.write(QByteArray(64 * 1024, 'x'));
  }
  w.write("tail");
  EXPECT_FALSE(w.Commit());
  EXPECT_FALSE(w.errorString().isEmpty());
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(Entries(dir.path()), QStringList{u"export.xls"_s});
}

TEST(SafeWriteFile, FollowsASymbolicLinkSoTheLinkStays) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"real"_s));
  const QString real = dir.filePath(u"real/Set.Ini"_s);
  const QString link = dir.filePath(u"Set.Ini"_s);
  WriteFileBytes(real, "old");
  ASSERT_TRUE(QFile::link(real, link));
  ASSERT_TRUE(SafeWriteFile(link, "new"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadFileBytes(real), "new");
  EXPECT_EQ(Entries(dir.filePath(u"real"_s)), QStringList{u"Set.Ini"_s});
}

TEST(ReplaceFile, MovesAFinishedFileOverTheTargetOrLeavesBoth) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"ledger"_s);
  const QString temp = ProgramTempName(target);
  WriteFileBytes(target, "old program");
  WriteFileBytes(temp, "new program");
  QString error;
  ASSERT_TRUE(ReplaceFile(temp, target, &error)) << error.toStdString();
  EXPECT_EQ(ReadFileBytes(target), "new program");
  EXPECT_FALSE(QFile::exists(temp));

  // the temporary file is gone: the target stays
  EXPECT_FALSE(ReplaceFile(temp, target, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadFileBytes(target), "new program");

  // the rename fails: both stay for the caller
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"busy/inner"_s));
  WriteFileBytes(temp, "newer");
  EXPECT_FALSE(ReplaceFile(temp, dir.filePath(u"busy"_s), &error));
  EXPECT_EQ(ReadFileBytes(temp), "newer");
}
