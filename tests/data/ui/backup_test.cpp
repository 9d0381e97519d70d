// Backup and restore of the current account set, checked against gbak as an independent client.

#include "support/dmfixture.h"
#include "lib/db/fbdatabase.h"
#include "lib/db/fbservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// gbak with this process's lock folder; the database must not be attached here while it runs.
int Gbak(const QStringList& args) {
  // Called before the start, so that the lock folder is in place by the time gbak attaches.
  fb::EnsureLockFolder();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(u"gbak"_qs, QStringList{u"-user"_qs, u"SYSDBA"_qs} + args);
  // Not started within 10 s or not finished within 60 s gives -1, which no caller can take for the
  // 0 it expects. A gbak still running then is killed when p goes out of scope.
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) return -1;
  return p.exitCode();
}

// Plays the operator: the helpers queue answers in ui, call the data module and leave the outcome
// to be read from the last message. Answers have to be queued before the call, since the dialogs
// take them while it runs.
class BackupTest : public DmFixture {
 protected:
  // Set by the CloseMainForm hook in place of closing anything. It tells a completed restore,
  // which asks for the close, from a refused one.
  bool closed = false;
  void SetUp() override {
    fb::SetServiceToolPath(QStringLiteral(LEDGER_DBSVC_EXE));
    DmFixture::SetUp();
    dm->CloseMainForm = [this] { closed = true; };
  }
  // The tool path and the environment variable belong to the process, not to the fixture, so what
  // a test changed has to be put back here.
  void TearDown() override {
    DmFixture::TearDown();
    fb::SetServiceToolPath(QString());
    qunsetenv("FAKE_DBSVC_MODE");
  }
  QString Bak(const QString& name) { return root.File(name); }
  // Operators not marked as changed after the backup.
  int Rows() { return Count(u"select count(*) from ygzl where bz is distinct from 'changed'"_qs); }
  // Both %1 take the same number, so n = 5 adds T0 to T4. The ids begin with T and bz is not
  // given, which lets a test mark these rows later and see them drop out of Rows().
  void AddOperators(int n) {
    for (int i = 0; i < n; ++i)
      Exec(u"insert into ygzl(id, ygxm, kdl) values ('T%1', '员工%1', 1)"_qs.arg(i));
  }
  // True only for the success text. A target that already exists brings up one question, whose
  // answer the caller must have queued beforehand.
  bool Backup(const QString& chosen) {
    ui.fileAnswers.push_back(chosen);
    // Drops the recorded texts but not the queued answers, so LastText() can only come from this
    // backup.
    ui.Clear();
    dm->Ztbf();
    return ui.LastText() == u"账套数据备份成功！"_qs;
  }
  // Every question answered yes (the third one comes only for a backup without its digest), the
  // file chosen.
  void Restore(const QString& file) {
    // Assigned, not appended: with a digest beside the file only two of the three answers are
    // used, and the one left over must not reach a later restore.
    ui.yesNoAnswers = {kIdYes, kIdYes, kIdYes};
    ui.fileAnswers.push_back(file);
    ui.Clear();
    dm->ZtHf();
  }
  // Hidden files are included because the temporary names begin with a dot; without that flag a
  // leftover would go unnoticed.
  QStringList FolderFiles() { return QDir(ZtInfo.Path).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(BackupTest, NameWithoutExtensionGetsIt) {
  ASSERT_TRUE(Backup(Bak(u"b1"_qs))) << ui.LastText().toStdString();
  EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());  // let go of while the child ran, then opened again
  EXPECT_TRUE(QFileInfo(Bak(u"b1.ZvBak"_qs)).size() > 0);
  EXPECT_FALSE(QFileInfo::exists(Bak(u"b1"_qs)));
  ASSERT_FALSE(ui.Texts(u"save"_qs).isEmpty());
  EXPECT_EQ(ui.Texts(u"save"_qs).front(), u"请输入备份文件名及备份位置"_qs);
}

TEST_F(BackupTest, RefusedOverwriteWritesNothing) {
  WriteFileBytes(Bak(u"old.ZvBak"_qs), "previous");
  ui.yesNoAnswers.push_back(kIdNo);
  EXPECT_FALSE(Backup(Bak(u"old.ZvBak"_qs)));
  EXPECT_EQ(ui.LastText(), u"账套数据备份失败！"_qs);
  EXPECT_EQ(ReadFileBytes(Bak(u"old.ZvBak"_qs)), QByteArray("previous"));
  EXPECT_EQ(ui.Texts(u"ask"_qs), QStringList{u"文件已存在，确认覆盖目标文件吗？"_qs});
  // Cancelled dialog: failure too.
  ui.Clear();
  // No file answer is queued any more, and the scripted ui takes that as a cancel.
  dm->Ztbf();
  EXPECT_EQ(ui.LastText(), u"账套数据备份失败！"_qs);
}

TEST_F(BackupTest, FailedBackupKeepsThePreviousOne) {
  WriteFileBytes(Bak(u"old.ZvBak"_qs), "previous");
  ui.yesNoAnswers.push_back(kIdYes);
  ui.fileAnswers.push_back(Bak(u"old.ZvBak"_qs));
  // The database does not exist, so the operator agrees to overwrite and the backup fails only
  // afterwards. The old file may therefore not be touched before the new one is complete.
  EXPECT_FALSE(dm->BackupZt(root.File(u"missing.mdb"_qs), ZtInfo.DirName));
  EXPECT_EQ(ReadFileBytes(Bak(u"old.ZvBak"_qs)), QByteArray("previous"));
  // The dot at the end of the filter matches names that continue after old.ZvBak, such as a
  // partial file, and not the backup itself.
  EXPECT_EQ(QDir(root.File(QString())).entryList(QDir::Files | QDir::Hidden).filter(u"old.ZvBak."_qs), QStringList());
  EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(AppInfo.LogFile)).contains(u"201110280827"_qs));
}

TEST_F(BackupTest, RestoreWritesOnlyIntoAFolderOfData) {
  ASSERT_TRUE(Backup(Bak(u"ok.ZvBak"_qs)));
  // A folder name from the list database that leaves data/.
  for (const QString& dir : {u"../set"_qs, u".."_qs, QString()}) {
    ui.yesNoAnswers = {kIdYes, kIdYes};
    ui.fileAnswers.push_back(Bak(u"ok.ZvBak"_qs));
    EXPECT_FALSE(dm->RestoreZt(ZtInfo.Name, dir)) << dir.toStdString();
  }
  // These are the places the three names lead to: "../set" to the set folder, the empty name to
  // data/ itself, and ".." to the folder above it.
  EXPECT_FALSE(QFileInfo::exists(AppInfo.SetPath + u"data.mdb"_qs));
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"data.mdb"_qs));
  EXPECT_FALSE(QFileInfo::exists(root.File(u"data.mdb"_qs)));
  EXPECT_FALSE(closed);
}

TEST_F(BackupTest, RoundTripKeepsEveryRow) {
  AddOperators(5);
  const int before = Rows();
  ASSERT_TRUE(Backup(Bak(u"rt.ZvBak"_qs)));
  // Overwriting an existing backup with yes works as well.
  ui.yesNoAnswers.push_back(kIdYes);
  ASSERT_TRUE(Backup(Bak(u"rt.ZvBak"_qs)));
  Exec(u"update ygzl set bz = 'changed' where id starting with 'T'"_qs);
  // The five marked rows drop out of the count. With one operator besides them, Rows() goes from 6
  // to 1 and has to be 6 again after the restore.
  ASSERT_EQ(Rows(), before - 5);

  Restore(Bak(u"rt.ZvBak"_qs));
  EXPECT_EQ(ui.LastText(), u"账套数据恢复成功！软件将自动关闭，请重新启动本软件！"_qs);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(NeedCloseConfirm);
  // The restore cleared this global so that closing asks nothing; it is set again because the test
  // goes on.
  NeedCloseConfirm = true;
  // The books are opened anew before counting, so the rows are read from the restored file.
  ASSERT_TRUE(dm->dmConToZtDb());
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(FolderFiles().filter(u".mdb."_qs), QStringList());  // no leftovers beside data.mdb
}

TEST_F(BackupTest, OurBackupIsReadByGbakAndGbaksIsRestoredHere) {
  AddOperators(3);
  const int rows = Rows();
  ASSERT_TRUE(Backup(Bak(u"ours.ZvBak"_qs)));
  const QString copy = Bak(u"copy.fdb"_qs);
  // -c creates a new database from the backup, so a 0 here means gbak could read the whole file.
  ASSERT_EQ(Gbak({u"-c"_qs, Bak(u"ours.ZvBak"_qs), copy}), 0);
  {
    fb::Connection con;
    con.Attach(copy);
    EXPECT_EQ(con.QueryInOwnTransaction(u"select count(*) from ygzl"_qs).rows[0].value(0).toInt(), rows);
  }
  // gbak may only run while the books are not attached here; they are opened again right after it.
  TDm1TestAccess::SqlCon1(*dm).Detach();
  ASSERT_EQ(Gbak({u"-b"_qs, ZtInfo.Path + u"data.mdb"_qs, Bak(u"theirs.fbk"_qs)}), 0);
  ASSERT_TRUE(dm->dmConToZtDb());
  Exec(u"update ygzl set bz = 'changed' where id starting with 'T'"_qs);
  // gbak writes no digest, so this restore also uses up the third yes.
  Restore(Bak(u"theirs.fbk"_qs));
  EXPECT_TRUE(closed) << ui.LastText().toStdString();
  ASSERT_TRUE(dm->dmConToZtDb());
  EXPECT_EQ(Rows(), rows);
}

TEST_F(BackupTest, DamagedOrForeignBackupLeavesTheBooks) {
  AddOperators(2);
  const int rows = Rows();
  ASSERT_TRUE(Backup(Bak(u"full.ZvBak"_qs)));
  const QByteArray full = ReadFileBytes(Bak(u"full.ZvBak"_qs));
  WriteFileBytes(Bak(u"cut.ZvBak"_qs), full.left(full.size() / 2));
  WriteFileBytes(Bak(u"junk.ZvBak"_qs), "this is not a backup");
  // A whole, valid backup of a database that is not an account set: the list main.mdb.
  ui.fileAnswers.push_back(Bak(u"foreign.ZvBak"_qs));
  // The list database is let go of before it is backed up itself; the books are opened again
  // afterwards.
  dm->CloseDm();
  ASSERT_TRUE(dm->BackupZt(AppInfo.DataPath + u"main.mdb"_qs, u"main"_qs));
  ASSERT_TRUE(dm->dmConToZtDb());
  // Changed after the backup, so the count stands at rows - 1. A restore that went through by
  // mistake would bring it back to rows.
  Exec(u"update ygzl set bz = 'changed' where id = 'T0'"_qs);
  const QStringList filesBefore = FolderFiles();

  const QString damaged = u"账套数据恢复失败！\n备份文件不完整、已损坏或不是数据库备份"_qs;
  const std::pair<QString, QString> cases[] = {
      {u"cut.ZvBak"_qs, damaged},
      {u"junk.ZvBak"_qs, damaged},
      {u"foreign.ZvBak"_qs, QString()},  // whatever the schema check says of it
  };
  for (const auto& [f, message] : cases) {
    Restore(Bak(f));
    if (!message.isEmpty()) {
      EXPECT_EQ(ui.LastText(), message) << f.toStdString();
    }
    // The failure text must be followed by a line break and a reason.
    EXPECT_TRUE(ui.LastText().startsWith(u"账套数据恢复失败！\n"_qs)) << f.toStdString();
    // The prefix with its line break is 10 characters long, so more than 10 means that a reason
    // does follow.
    EXPECT_GT(ui.LastText().size(), 10) << f.toStdString();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected()) << f.toStdString();
    EXPECT_EQ(Rows(), rows - 1) << f.toStdString();
    EXPECT_EQ(FolderFiles(), filesBefore) << f.toStdString();
  }
}

TEST_F(BackupTest, RefusalsAndCancelsLeaveConnectionOpen) {
  const int rows = Rows();
  struct Case {
    std::deque<int> answers;
    std::deque<QString> files;
    QString extraMessage;
  };
  // Each case stops one step later: no to the first question, a cancelled file dialog, a chosen
  // file that does not exist, and no to the second question.
  const std::vector<Case> cases = {
      {{kIdNo}, {}, QString()},
      {{kIdYes}, {}, QString()},
      {{kIdYes}, {root.File(u"missing.ZvBak"_qs)}, u"备份文件不存在！"_qs},
      {{kIdYes, kIdNo}, {root.File(u"x.ZvBak"_qs)}, QString()},
  };
  WriteFileBytes(root.File(u"x.ZvBak"_qs), "x");
  for (const Case& c : cases) {
    ui.Clear();
    ui.yesNoAnswers = c.answers;
    ui.fileAnswers = c.files;
    dm->ZtHf();
    EXPECT_EQ(ui.LastText(), u"账套数据恢复失败！"_qs);
    if (!c.extraMessage.isEmpty()) {
      // The specific message comes before the general failure text, so it is looked for among all
      // info texts and not in LastText().
      EXPECT_TRUE(ui.Texts(u"info"_qs).contains(c.extraMessage));
    }
    EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
    EXPECT_EQ(Rows(), rows);
  }
  EXPECT_FALSE(closed);
}

TEST_F(BackupTest, RightsArePositionsSixAndSeven) {
  QString qx = First(u"select qx from ygzl where ygxm = '默认员工'"_qs).toString();
  // Padded with '1' so that indexes 5 and 6 exist even in a short string; a longer one is not cut.
  qx = qx.leftJustified(115, u'1');
  // Counted from zero, so 5 and 6 are the sixth and seventh positions.
  qx[5] = u'0';
  qx[6] = u'0';
  Exec(u"update ygzl set qx = '"_qs + qx + u"' where ygxm = '默认员工'"_qs);
  dm->Ztbf();
  EXPECT_TRUE(ui.LastText().startsWith(u"当前用户没有“"_qs)) << ui.LastText().toStdString();
  // The right is checked before any dialog opens.
  EXPECT_TRUE(ui.Texts(u"save"_qs).isEmpty());
  dm->ZtHf();
  EXPECT_TRUE(ui.LastText().startsWith(u"当前用户没有“"_qs));
  EXPECT_TRUE(ui.Texts(u"ask"_qs).isEmpty());
  EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
}

}  // namespace

TEST_F(BackupTest, ADigestBesideTheBackupStopsADamagedRestore) {
  AddOperators(2);
  const int rows = Rows();
  ASSERT_TRUE(Backup(Bak(u"ours.ZvBak"_qs)));
  const QString digest = Bak(u"ours.ZvBak.sha256"_qs);
  ASSERT_TRUE(QFileInfo::exists(digest));
  EXPECT_TRUE(ReadFileBytes(digest).endsWith("  ours.ZvBak\n"));
  // sha256sum, an independent reader, accepts the digest file.
  QProcess sum;
  // The digest names the file without its folder, so sha256sum has to run in that folder to find
  // it.
  sum.setWorkingDirectory(QFileInfo(digest).absolutePath());
  sum.start(u"sha256sum"_qs, {u"-c"_qs, u"ours.ZvBak.sha256"_qs});
  ASSERT_TRUE(sum.waitForFinished(20000));
  EXPECT_EQ(sum.exitCode(), 0) << sum.readAll().toStdString();

  // One byte changed in the middle: refused before anything is touched.
  QByteArray bytes = ReadFileBytes(Bak(u"ours.ZvBak"_qs));
  // Flipping the lowest bit always gives a different byte, for instance 0x41 becomes 0x40. The
  // size stays the same, so only the content can give the damage away.
  bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
  WriteFileBytes(Bak(u"ours.ZvBak"_qs), bytes);
  Exec(u"update ygzl set bz = 'changed' where id = 'T0'"_qs);
  const QStringList filesBefore = FolderFiles();
  Restore(Bak(u"ours.ZvBak"_qs));
  EXPECT_TRUE(ui.Texts(u"info"_qs).contains(u"备份文件已损坏（与备份时的校验值不符），不能恢复！"_qs));
  EXPECT_EQ(ui.LastText(), u"账套数据恢复失败！"_qs);
  EXPECT_FALSE(closed);
  EXPECT_EQ(FolderFiles(), filesBefore);
  EXPECT_EQ(Rows(), rows - 1);

  // Without a digest the operator is warned and may stop.
  ASSERT_TRUE(QFile::remove(digest));
  ui.Clear();
  // Restore() would answer the third question with yes; here it has to be no.
  ui.yesNoAnswers = {kIdYes, kIdYes, kIdNo};
  ui.fileAnswers.push_back(Bak(u"ours.ZvBak"_qs));
  dm->ZtHf();
  EXPECT_EQ(ui.Texts(u"ask"_qs).size(), 3);
  EXPECT_TRUE(ui.Texts(u"ask"_qs).last().startsWith(u"此备份文件没有校验文件"_qs));
  EXPECT_FALSE(closed);
  EXPECT_EQ(Rows(), rows - 1);
}

// The restore's child dies in the engine: the program goes on, the books keep every byte, no
// partial file stays, and the operator reads why.
TEST_F(BackupTest, CrashOfTheRestoreChildLeavesTheBooks) {
  AddOperators(2);
  ASSERT_TRUE(Backup(Bak(u"ok.ZvBak"_qs)));
  // Swapped only now, because the backup above needs the real tool.
  fb::SetServiceToolPath(QStringLiteral(FAKE_DBSVC_EXE));
  qputenv("FAKE_DBSVC_MODE", "crash");
  // Detached so that nothing here writes to data.mdb between the two byte comparisons.
  TDm1TestAccess::SqlCon1(*dm).Detach();
  const QString db = ZtInfo.Path + u"data.mdb"_qs;
  const QByteArray before = ReadFileBytes(db);
  const QStringList filesBefore = FolderFiles();
  ui.yesNoAnswers = {kIdYes, kIdYes};
  ui.fileAnswers.push_back(Bak(u"ok.ZvBak"_qs));
  // Called directly, without the messages of ZtHf, so the reason is read from the data module.
  EXPECT_FALSE(dm->RestoreZt(ZtInfo.Name, ZtInfo.DirName));
  EXPECT_EQ(dm->RestoreFailureReason, u"恢复程序异常终止（文件可能已损坏）"_qs);
  EXPECT_EQ(ReadFileBytes(db), before);
  // The fake tool writes 4096 bytes to its output file before it dies, so a partial file left
  // behind would show up here.
  EXPECT_EQ(FolderFiles(), filesBefore);
  EXPECT_TRUE(Log().contains(u"201110280852"_qs));

  ASSERT_TRUE(dm->dmConToZtDb());
  const int rows = Rows();
  // The same crash by way of ZtHf, which has to show the reason and leave the connection open.
  Restore(Bak(u"ok.ZvBak"_qs));
  EXPECT_EQ(ui.LastText(), u"账套数据恢复失败！\n恢复程序异常终止（文件可能已损坏）"_qs);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(FolderFiles(), filesBefore);
}
