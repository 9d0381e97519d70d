/*
 * Runs backup and restore on a real Firebird database in a temporary directory. SetUp() creates a
 * table of 50 rows, and the tests then compare rows read through a fresh connection or, where
 * nothing may change, the raw bytes of the file. The gbak tool serves as an independent check of
 * the backup format in both directions. Connections opened by a test matter here, because a
 * restore over a database in use is expected to fail.
 */
#include "lib/db/fbservices.h"

#include "lib/db/fbtestutil.h"

#include "support/temproot.h"

#include "foundation/core/decimal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FbServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = dir_.filePath(u"data.mdb"_qs);
    fb::Connection con;
    con.Create(db_);
    fb::Transaction tr(con);
    // The table is committed in a transaction of its own, because Firebird makes new tables usable
    // to statements only after the commit.
    tr.Execute(u"create table spzl (id integer not null primary key, spmc varchar(40), dj numeric(18,4))"_qs);
    tr.Commit();
    fb::Transaction tr2(con);
    for (int i = 1; i <= 50; ++i)
      tr2.Execute(u"insert into spzl values (?, ?, ?)"_qs,
                  {QVariant::fromValue<qint64>(i), u"商品%1"_qs.arg(i),
                   QVariant::fromValue(Decimal::FromRaw(i * 12345))});
    tr2.Commit();
  }

  // The connection is local and ends with the call, so reading the rows does not leave the file in
  // use for a restore that follows. Sorting by id keeps the comparison independent of the order in
  // which the rows are stored.
  static DataPacket Rows(const QString& db) {
    fb::Connection con;
    con.Attach(db);
    return con.QueryInOwnTransaction(u"select * from spzl order by id"_qs);
  }

  // Lists *.part files, hidden ones too, directly in the test directory. An empty list after a
  // success or a failure means no partial output stayed behind.
  QStringList Leftovers() const {
    return QDir(dir_.path()).entryList(QStringList{u"*.part"_qs}, QDir::Files | QDir::Hidden);
  }

  QTemporaryDir dir_;
  QString db_;
};

// Our backup restored by gbak and by our restore gives the same rows; a gbak backup restores too.
TEST_F(FbServicesTest, BackupAndRestoreAgreeWithGbak) {
  const DataPacket original = Rows(db_);
  const QString bak = dir_.filePath(u"zt 2024-01-01 备份.ZvBak"_qs);
  const fb::ServiceResult b = fb::Backup(db_, bak);
  ASSERT_TRUE(b.ok) << b.errorText.toStdString();
  EXPECT_FALSE(b.lines.isEmpty());  // verbose
  EXPECT_TRUE(QFileInfo(bak).size() > 0);

  const QString byGbak = dir_.filePath(u"gbak.fdb"_qs);
  const ToolRun g = RunTool(u"gbak"_qs, {u"-c"_qs, u"-user"_qs, u"SYSDBA"_qs, bak, byGbak});
  ASSERT_EQ(g.exitCode, 0) << g.output.toStdString();
  EXPECT_EQ(Rows(byGbak), original);

  const QString byUs = dir_.filePath(u"ours.fdb"_qs);
  // byUs does not exist yet, so the restore works with replace set to false; the second restore to
  // the same path further down has to pass true.
  const fb::ServiceResult r = fb::Restore(bak, byUs, false, 16384);
  ASSERT_TRUE(r.ok) << r.errorText.toStdString();
  EXPECT_FALSE(r.lines.isEmpty());
  EXPECT_EQ(Rows(byUs), original);

  const QString gbakBackup = dir_.filePath(u"g.fbk"_qs);
  const ToolRun gb = RunTool(u"gbak"_qs, {u"-b"_qs, u"-user"_qs, u"SYSDBA"_qs, db_, gbakBackup});
  ASSERT_EQ(gb.exitCode, 0) << gb.output.toStdString();
  const fb::ServiceResult r2 = fb::Restore(gbakBackup, byUs, true, 16384);
  ASSERT_TRUE(r2.ok) << r2.errorText.toStdString();
  EXPECT_EQ(Rows(byUs), original);
  EXPECT_TRUE(Leftovers().isEmpty());
}

// Replacing an existing database: only with replace, and a failure leaves it as it was.
TEST_F(FbServicesTest, FailedRestoreLeavesTargetUntouched) {
  const QString bak = dir_.filePath(u"a.ZvBak"_qs);
  ASSERT_TRUE(fb::Backup(db_, bak).ok);
  // Raw bytes are compared instead of rows, so even a change that leaves the table readable would
  // show.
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
  // Replace is true for these files, so the refusal has to come from their content and not from
  // the target being there already. The name of the case is added to the failure text.
  for (const Case& c : cases) {
    const QString bad = dir_.filePath(QString::fromLatin1(c.name) + u".ZvBak"_qs);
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
    // With the table emptied, 50 rows afterwards can only come from the backup. The inner block
    // ends this connection before the restore, which needs the database free.
    fb::Connection con;
    con.Attach(db_);
    con.ExecuteInOwnTransaction(u"delete from spzl"_qs);
  }
  const fb::ServiceResult ok = fb::Restore(bak, db_, true, 16384);
  ASSERT_TRUE(ok.ok) << ok.errorText.toStdString();
  EXPECT_EQ(Rows(db_).RowCount(), 50);
}

// The data module keeps its connection open while it backs the account set up.
TEST_F(FbServicesTest, BackupWhileThisProcessIsAttached) {
  fb::Connection con;
  con.Attach(db_);
  fb::Transaction tr(con);
  tr.Execute(u"insert into spzl values (51, '未提交', 0)"_qs);  // not committed: not in the backup
  const QString bak = dir_.filePath(u"open.ZvBak"_qs);
  const fb::ServiceResult b = fb::Backup(db_, bak);
  ASSERT_TRUE(b.ok) << b.errorText.toStdString();
  // The transaction ends here but the connection stays attached, so the refusal that follows is
  // due to the attachment alone.
  tr.Rollback();
  // Not over a database in use.
  const fb::ServiceResult busy = fb::Restore(bak, db_, true);
  EXPECT_FALSE(busy.ok);
  EXPECT_FALSE(busy.errorText.isEmpty());
  EXPECT_TRUE(fb::IsAttachedInThisProcess(db_));
  // From here on this process no longer holds the database, which leaves the isql process below as
  // the one reason for the next refusal.
  con.Detach();
  EXPECT_FALSE(fb::IsAttachedInThisProcess(db_));
  {
    IsqlHolder holder(db_);  // nor over one another process has open
    ASSERT_TRUE(holder.Ready());
    const QByteArray before = ReadFileBytes(db_);
    EXPECT_FALSE(fb::Restore(bak, db_, true).ok);
    EXPECT_EQ(ReadFileBytes(db_), before);
  }
  EXPECT_TRUE(Leftovers().isEmpty());
  const QString restored = dir_.filePath(u"restored.mdb"_qs);
  ASSERT_TRUE(fb::Restore(bak, restored, false).ok);
  // Row 51 was rolled back and was not in the backup either, so both sides hold the 50 committed
  // rows.
  EXPECT_EQ(Rows(restored), Rows(db_));
}

TEST_F(FbServicesTest, FailedBackupKeepsOldFileAndReportsTheEngine) {
  const QString bak = dir_.filePath(u"keep.ZvBak"_qs);
  // The old content is a plain marker: if a failing backup wrote to the final path early, the
  // marker would be gone.
  WriteFileBytes(bak, "old backup");
  const QString junk = dir_.filePath(u"junk.mdb"_qs);
  WriteFileBytes(junk, QByteArray(10000, 'j'));
  const fb::ServiceResult r = fb::Backup(junk, bak);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.errorText.isEmpty());
  EXPECT_EQ(ReadFileBytes(bak), QByteArray("old backup"));

  const fb::ServiceResult missing = fb::Backup(dir_.filePath(u"nothere.mdb"_qs), bak);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(ReadFileBytes(bak), QByteArray("old backup"));
  EXPECT_TRUE(Leftovers().isEmpty());

  // Replace is true although there is no target; the failure must not leave a new, empty database
  // behind.
  const fb::ServiceResult noFile = fb::Restore(dir_.filePath(u"nothere.ZvBak"_qs), dir_.filePath(u"n.mdb"_qs), true);
  EXPECT_FALSE(noFile.ok);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"n.mdb"_qs)));
}

}  // namespace
