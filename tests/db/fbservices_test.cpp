#include "db/fbservices.h"

#include "db/fbtestutil.h"

#include "support/temproot.h"

#include "core/foundation/decimal.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class FbServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fb::SetServiceToolPath(QStringLiteral(LEDGER_DBSVC_EXE));
    ASSERT_TRUE(dir_.isValid());
    db_ = dir_.filePath(u"data.mdb"_s);
    fb::Connection con;
    con.Create(db_);
    fb::Transaction tr(con);
    tr.Execute(u"create table spzl (id integer not null primary key, spmc varchar(40), dj numeric(18,4))"_s);
    tr.Commit();
    fb::Transaction tr2(con);
    for (int i = 1; i <= 50; ++i)
      tr2.Execute(u"insert into spzl values (?, ?, ?)"_s, {QVariant::fromValue<qint64>(i), u"商品%1"_s.arg(i),
                                                           QVariant::fromValue(Decimal::FromRaw(i * 12345))});
    tr2.Commit();
  }

  static DataPacket Rows(const QString& db) {
    fb::Connection con;
    con.Attach(db);
    return con.QueryInOwnTransaction(u"select * from spzl order by id"_s);
  }

  void TearDown() override {
    fb::SetServiceToolPath(QString());
    fb::SetServiceLimits({});
    qunsetenv("FAKE_DBSVC_MODE");
  }

  // Temporary files of a run (ProgramTempName) left in the folder.
  QStringList Leftovers() const {
    return QDir(dir_.path()).entryList(QStringList{u"*.ledger-tmp-*"_s}, QDir::Files | QDir::Hidden);
  }

  QTemporaryDir dir_;
  QString db_;
};

// Our backup restored by gbak and by our restore gives the same rows; a gbak backup restores too.
TEST_F(FbServicesTest, BackupAndRestoreAgreeWithGbak) {
  const DataPacket original = Rows(db_);
  const QString bak = dir_.filePath(u"zt 2024-01-01 备份.ZvBak"_s);
  const fb::ServiceResult b = fb::Backup(db_, bak);
  ASSERT_TRUE(b.ok) << b.errorText.toStdString();
  EXPECT_FALSE(b.lines.isEmpty());  // verbose
  EXPECT_TRUE(QFileInfo(bak).size() > 0);

  const QString byGbak = dir_.filePath(u"gbak.fdb"_s);
  const ToolRun g = RunTool(u"gbak"_s, {u"-c"_s, u"-user"_s, u"SYSDBA"_s, bak, byGbak});
  ASSERT_EQ(g.exitCode, 0) << g.output.toStdString();
  EXPECT_EQ(Rows(byGbak), original);

  const QString byUs = dir_.filePath(u"ours.fdb"_s);
  const fb::ServiceResult r = fb::Restore(bak, byUs, false, 16384);
  ASSERT_TRUE(r.ok) << r.errorText.toStdString();
  EXPECT_FALSE(r.lines.isEmpty());
  EXPECT_EQ(Rows(byUs), original);

  const QString gbakBackup = dir_.filePath(u"g.fbk"_s);
  const ToolRun gb = RunTool(u"gbak"_s, {u"-b"_s, u"-user"_s, u"SYSDBA"_s, db_, gbakBackup});
  ASSERT_EQ(gb.exitCode, 0) << gb.output.toStdString();
  const fb::ServiceResult r2 = fb::Restore(gbakBackup, byUs, true, 16384);
  ASSERT_TRUE(r2.ok) << r2.errorText.toStdString();
  EXPECT_EQ(Rows(byUs), original);
  EXPECT_TRUE(Leftovers().isEmpty());
}

// Replacing an existing database: only with replace, and a failure leaves it as it was.
TEST_F(FbServicesTest, FailedRestoreLeavesTargetUntouched) {
  const QString bak = dir_.filePath(u"a.ZvBak"_s);
  ASSERT_TRUE(fb::Backup(db_, bak).ok);
  const QByteArray before = ReadFileBytes(db_);

  const fb::ServiceResult noReplace = fb::Restore(bak, db_, false, 16384);
  EXPECT_FALSE(noReplace.ok);
  EXPECT_FALSE(noReplace.errorText.isEmpty());

  const QByteArray whole = ReadFileBytes(bak);
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"truncated", whole.left(whole.size() / 2)},
      {"foreign", QByteArray(4096, 'z')},
      {"empty", QByteArray()},
  };
  for (const Case& c : cases) {
    const QString bad = dir_.filePath(QString::fromLatin1(c.name) + u".ZvBak"_s);
    WriteFileBytes(bad, c.bytes);
    const fb::ServiceResult r = fb::Restore(bad, db_, true, 16384);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.errorText.isEmpty()) << c.name;
    EXPECT_EQ(ReadFileBytes(db_), before) << c.name;
  }
  EXPECT_TRUE(Leftovers().isEmpty());
  EXPECT_EQ(Rows(db_).RowCount(), 50);

  // A good backup replaces it.
  {
    fb::Connection con;
    con.Attach(db_);
    con.ExecuteInOwnTransaction(u"delete from spzl"_s);
  }
  const fb::ServiceResult ok = fb::Restore(bak, db_, true, 16384);
  ASSERT_TRUE(ok.ok) << ok.errorText.toStdString();
  EXPECT_EQ(Rows(db_).RowCount(), 50);
}

// The service tool opens the database in its own process: a database attached here is neither
// backed up nor replaced, nor is one that another process holds.
TEST_F(FbServicesTest, DatabaseInUseIsRefused) {
  const QString bak = dir_.filePath(u"open.ZvBak"_s);
  {
    fb::Connection con;
    con.Attach(db_);
    const fb::ServiceResult b = fb::Backup(db_, bak);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.reason, u"数据库正在使用中"_s);
    EXPECT_FALSE(QFileInfo::exists(bak));
  }
  ASSERT_TRUE(fb::Backup(db_, bak).ok);
  {
    fb::Connection con;
    con.Attach(db_);
    const fb::ServiceResult busy = fb::Restore(bak, db_, true);
    EXPECT_FALSE(busy.ok);
    EXPECT_FALSE(busy.errorText.isEmpty());
    EXPECT_TRUE(fb::IsAttachedInThisProcess(db_));
  }
  EXPECT_FALSE(fb::IsAttachedInThisProcess(db_));
  {
    IsqlHolder holder(db_);  // another process has it open
    ASSERT_TRUE(holder.Ready());
    const QByteArray before = ReadFileBytes(db_);
    EXPECT_FALSE(fb::Restore(bak, db_, true).ok);
    EXPECT_FALSE(fb::Backup(db_, dir_.filePath(u"held.ZvBak"_s)).ok);
    EXPECT_EQ(ReadFileBytes(db_), before);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"held.ZvBak"_s)));
  }
  EXPECT_TRUE(Leftovers().isEmpty());
  const QString restored = dir_.filePath(u"restored.mdb"_s);
  ASSERT_TRUE(fb::Restore(bak, restored, false).ok);
  EXPECT_EQ(Rows(restored), Rows(db_));
}

// A child that dies, hangs, ends without its result or reports a failure: the run fails with a
// reason, the target keeps its bytes and no partial file stays.
TEST_F(FbServicesTest, MisbehavingChildFailsTheRunAndLeavesTheTarget) {
  const QString bak = dir_.filePath(u"good.ZvBak"_s);
  ASSERT_TRUE(fb::Backup(db_, bak).ok);
  const QByteArray before = ReadFileBytes(db_);
  const QByteArray bakBefore = ReadFileBytes(bak);
  fb::SetServiceToolPath(QStringLiteral(FAKE_DBSVC_EXE));
  fb::SetServiceLimits({1500, 60000});
  struct Case {
    const char* mode;
    QString reason;
  } cases[] = {
      {"crash", u"恢复程序异常终止（文件可能已损坏）"_s},
      {"mute", u"恢复程序异常终止（文件可能已损坏）"_s},
      {"hang", u"恢复程序长时间没有响应，已被终止"_s},
      {"fail", u"备份文件不完整、已损坏或不是数据库备份"_s},
      {"invalid", u"恢复出的数据库未通过数据库引擎的校验（备份文件已损坏）"_s},
  };
  for (const Case& c : cases) {
    qputenv("FAKE_DBSVC_MODE", c.mode);
    QElapsedTimer t;
    t.start();
    const fb::ServiceResult r = fb::Restore(bak, db_, true, 16384);
    EXPECT_FALSE(r.ok) << c.mode;
    EXPECT_EQ(r.reason, c.reason) << c.mode;
    EXPECT_FALSE(r.errorText.isEmpty()) << c.mode;
    EXPECT_LT(t.elapsed(), 20000) << c.mode;  // the hanging child is killed after its idle limit
    EXPECT_EQ(ReadFileBytes(db_), before) << c.mode;
    EXPECT_TRUE(Leftovers().isEmpty()) << c.mode << " " << Leftovers().join(u' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"new.mdb"_s))) << c.mode;
    EXPECT_FALSE(fb::Restore(bak, dir_.filePath(u"new.mdb"_s), false).ok) << c.mode;
  }
  // A backup by a dying child keeps the previous backup file.
  qputenv("FAKE_DBSVC_MODE", "crash");
  const fb::ServiceResult b = fb::Backup(db_, bak);
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.reason, u"备份程序异常终止（文件可能已损坏）"_s);
  EXPECT_EQ(ReadFileBytes(bak), bakBefore);
  EXPECT_TRUE(Leftovers().isEmpty());
  // Without the tool nothing runs.
  fb::SetServiceToolPath(dir_.filePath(u"no-such-tool"_s));
  const fb::ServiceResult missing = fb::Restore(bak, db_, true);
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.reason.startsWith(u"无法启动恢复程序"_s)) << missing.reason.toStdString();
  EXPECT_EQ(ReadFileBytes(db_), before);
}

// A backup whose column metadata was damaged restores (the engine takes any scale), but reading the
// column is an error instead of an overflowing power of ten (found by the restore campaign).
TEST_F(FbServicesTest, DamagedColumnScaleReadsAsAnError) {
  const QString bak = dir_.filePath(u"scale.ZvBak"_s);
  ASSERT_TRUE(fb::Backup(db_, bak).ok);
  QByteArray bytes = ReadFileBytes(bak);
  // The field attribute "scale" (11) of dj numeric(18,4): four bytes of -4.
  const qsizetype at = bytes.indexOf(QByteArray::fromHex("0b04fcffffff"));
  ASSERT_GE(at, 0);
  bytes[at + 2] = char(20);
  bytes[at + 3] = bytes[at + 4] = bytes[at + 5] = char(0);
  WriteFileBytes(bak, bytes);
  const QString restored = dir_.filePath(u"scale.fdb"_s);
  const fb::ServiceResult r = fb::Restore(bak, restored, false);
  ASSERT_TRUE(r.ok) << r.errorText.toStdString();
  fb::Connection con;
  con.Attach(restored);
  EXPECT_THROW(con.QueryInOwnTransaction(u"select dj from spzl"_s), fb::Error);
  EXPECT_EQ(con.QueryInOwnTransaction(u"select count(*) from spzl"_s).rows[0].value(0).toInt(), 50);
}

// The engine's validation passes a whole database and reports one with a damaged data page.
TEST_F(FbServicesTest, ValidationFindsADamagedPage) {
  const fb::ServiceResult good = fb::Validate(db_);
  ASSERT_TRUE(good.ok) << good.errorText.toStdString();
  // The row slots of the last data page overwritten (byte 0 of a page is its type; 5 is data).
  QByteArray bytes = ReadFileBytes(db_);
  const int pageSize = 16384;
  qsizetype last = -1;
  for (qsizetype p = 0; p + pageSize <= bytes.size(); p += pageSize)
    if (bytes[p] == 5) last = p;
  ASSERT_GE(last, 0);
  for (int i = 24; i < 64; ++i) bytes[last + i] = char(0xff);
  WriteFileBytes(db_, bytes);
  const fb::ServiceResult bad = fb::Validate(db_);
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.reason, u"数据库未通过数据库引擎的校验"_s);
  EXPECT_TRUE(bad.errorText.contains(u"validation"_s, Qt::CaseInsensitive)) << bad.errorText.toStdString();
}

TEST_F(FbServicesTest, FailedBackupKeepsOldFileAndReportsTheEngine) {
  const QString bak = dir_.filePath(u"keep.ZvBak"_s);
  WriteFileBytes(bak, "old backup");
  const QString junk = dir_.filePath(u"junk.mdb"_s);
  WriteFileBytes(junk, QByteArray(10000, 'j'));
  const fb::ServiceResult r = fb::Backup(junk, bak);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.errorText.isEmpty());
  EXPECT_EQ(ReadFileBytes(bak), QByteArray("old backup"));

  const fb::ServiceResult missing = fb::Backup(dir_.filePath(u"nothere.mdb"_s), bak);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(ReadFileBytes(bak), QByteArray("old backup"));
  EXPECT_TRUE(Leftovers().isEmpty());

  const fb::ServiceResult noFile = fb::Restore(dir_.filePath(u"nothere.ZvBak"_s), dir_.filePath(u"n.mdb"_s), true);
  EXPECT_FALSE(noFile.ok);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"n.mdb"_s)));
}

}  // namespace
