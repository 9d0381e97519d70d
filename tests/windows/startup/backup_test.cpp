// Backup and restore of the current account set, checked against gbak as an independent client.

#include "db/fbdatabase.h"
#include "db/fbservices.h"
#include "support/dmfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// gbak with this process's lock folder; the database must not be attached here while it runs.
int Gbak(const QStringList& args) {
  fb::EnsureLockFolder();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(u"gbak"_s, QStringList{u"-user"_s, u"SYSDBA"_s} + args);
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) return -1;
  return p.exitCode();
}

class BackupTest : public DmFixture {
 protected:
  bool closed = false;
  void SetUp() override {
    fb::SetServiceToolPath(QStringLiteral(LEDGER_DBSVC_EXE));
    DmFixture::SetUp();
    dm->CloseMainForm = [this] { closed = true; };
  }
  void TearDown() override {
    DmFixture::TearDown();
    fb::SetServiceToolPath(QString());
    qunsetenv("FAKE_DBSVC_MODE");
  }
  QString Bak(const QString& name) { return root.File(name); }
  // Operators not marked as changed after the backup.
  int Rows() { return Count(u"select count(*) from ygzl where bz is distinct from 'changed'"_s); }
  void AddOperators(int n) {
    for (int i = 0; i < n; ++i) Exec(u"insert into ygzl(id, ygxm, kdl) values ('T%1', '员工%1', 1)"_s.arg(i));
  }
  bool Backup(const QString& chosen) {
    ui.fileAnswers.push_back(chosen);
    ui.Clear();
    dm->Ztbf();
    return ui.LastText() == u"账套数据备份成功！"_s;
  }
  // Every question answered yes (the third one comes only for a backup without its digest), the
  // file chosen.
  void Restore(const QString& file) {
    ui.yesNoAnswers = {kIdYes, kIdYes, kIdYes};
    ui.fileAnswers.push_back(file);
    ui.Clear();
    dm->ZtHf();
  }
  QStringList FolderFiles() { return QDir(ZtInfo.Path).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(BackupTest, NameWithoutExtensionGetsIt) {
  ASSERT_TRUE(Backup(Bak(u"b1"_s))) << ui.LastText().toStdString();
  EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());  // let go of while the child ran, then opened again
  EXPECT_TRUE(QFileInfo(Bak(u"b1.ZvBak"_s)).size() > 0);
  EXPECT_FALSE(QFileInfo::exists(Bak(u"b1"_s)));
  ASSERT_FALSE(ui.Texts(u"save"_s).isEmpty());
  EXPECT_EQ(ui.Texts(u"save"_s).front(), u"请输入备份文件名及备份位置"_s);
}

TEST_F(BackupTest, RefusedOverwriteWritesNothing) {
  WriteFileBytes(Bak(u"old.ZvBak"_s), "previous");
  ui.yesNoAnswers.push_back(kIdNo);
  EXPECT_FALSE(Backup(Bak(u"old.ZvBak"_s)));
  EXPECT_EQ(ui.LastText(), u"账套数据备份失败！"_s);
  EXPECT_EQ(ReadFileBytes(Bak(u"old.ZvBak"_s)), QByteArray("previous"));
  EXPECT_EQ(ui.Texts(u"ask"_s), QStringList{u"文件已存在，确认覆盖目标文件吗？"_s});
  // Cancelled dialog: failure too.
  ui.Clear();
  dm->Ztbf();
  EXPECT_EQ(ui.LastText(), u"账套数据备份失败！"_s);
}

TEST_F(BackupTest, FailedBackupKeepsThePreviousOne) {
  WriteFileBytes(Bak(u"old.ZvBak"_s), "previous");
  ui.yesNoAnswers.push_back(kIdYes);
  ui.fileAnswers.push_back(Bak(u"old.ZvBak"_s));
  EXPECT_FALSE(dm->BackupZt(root.File(u"missing.mdb"_s), ZtInfo.DirName));
  EXPECT_EQ(ReadFileBytes(Bak(u"old.ZvBak"_s)), QByteArray("previous"));
  EXPECT_EQ(QDir(root.File(QString())).entryList(QDir::Files | QDir::Hidden).filter(u"old.ZvBak."_s), QStringList());
  EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(AppInfo.LogFile)).contains(u"201110280827"_s));
}

TEST_F(BackupTest, RestoreWritesOnlyIntoAFolderOfData) {
  ASSERT_TRUE(Backup(Bak(u"ok.ZvBak"_s)));
  // A folder name from the list database that leaves data/.
  for (const QString& dir : {u"../set"_s, u".."_s, QString()}) {
    ui.yesNoAnswers = {kIdYes, kIdYes};
    ui.fileAnswers.push_back(Bak(u"ok.ZvBak"_s));
    EXPECT_FALSE(dm->RestoreZt(ZtInfo.Name, dir)) << dir.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(AppInfo.SetPath + u"data.mdb"_s));
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"data.mdb"_s));
  EXPECT_FALSE(QFileInfo::exists(root.File(u"data.mdb"_s)));
  EXPECT_FALSE(closed);
}

TEST_F(BackupTest, RoundTripKeepsEveryRow) {
  AddOperators(5);
  const int before = Rows();
  ASSERT_TRUE(Backup(Bak(u"rt.ZvBak"_s)));
  // Overwriting an existing backup with yes works as well.
  ui.yesNoAnswers.push_back(kIdYes);
  ASSERT_TRUE(Backup(Bak(u"rt.ZvBak"_s)));
  Exec(u"update ygzl set bz = 'changed' where id starting with 'T'"_s);
  ASSERT_EQ(Rows(), before - 5);

  Restore(Bak(u"rt.ZvBak"_s));
  EXPECT_EQ(ui.LastText(), u"账套数据恢复成功！软件将自动关闭，请重新启动本软件！"_s);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(NeedCloseConfirm);
  NeedCloseConfirm = true;
  ASSERT_TRUE(dm->dmConToZtDb());
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(FolderFiles().filter(u".mdb."_s), QStringList());  // no leftovers beside data.mdb
}

TEST_F(BackupTest, OurBackupIsReadByGbakAndGbaksIsRestoredHere) {
  AddOperators(3);
  const int rows = Rows();
  ASSERT_TRUE(Backup(Bak(u"ours.ZvBak"_s)));
  const QString copy = Bak(u"copy.fdb"_s);
  ASSERT_EQ(Gbak({u"-c"_s, Bak(u"ours.ZvBak"_s), copy}), 0);
  {
    fb::Connection con;
    con.Attach(copy);
    EXPECT_EQ(con.QueryInOwnTransaction(u"select count(*) from ygzl"_s).rows[0].value(0).toInt(), rows);
  }
  TDm1TestAccess::SqlCon1(*dm).Detach();
  ASSERT_EQ(Gbak({u"-b"_s, ZtInfo.Path + u"data.mdb"_s, Bak(u"theirs.fbk"_s)}), 0);
  ASSERT_TRUE(dm->dmConToZtDb());
  Exec(u"update ygzl set bz = 'changed' where id starting with 'T'"_s);
  Restore(Bak(u"theirs.fbk"_s));
  EXPECT_TRUE(closed) << ui.LastText().toStdString();
  ASSERT_TRUE(dm->dmConToZtDb());
  EXPECT_EQ(Rows(), rows);
}

TEST_F(BackupTest, DamagedOrForeignBackupLeavesTheBooks) {
  AddOperators(2);
  const int rows = Rows();
  ASSERT_TRUE(Backup(Bak(u"full.ZvBak"_s)));
  const QByteArray full = ReadFileBytes(Bak(u"full.ZvBak"_s));
  WriteFileBytes(Bak(u"cut.ZvBak"_s), full.left(full.size() / 2));
  WriteFileBytes(Bak(u"junk.ZvBak"_s), "this is not a backup");
  // A whole, valid backup of a database that is not an account set: the list main.mdb.
  ui.fileAnswers.push_back(Bak(u"foreign.ZvBak"_s));
  dm->CloseDm();
  ASSERT_TRUE(dm->BackupZt(AppInfo.DataPath + u"main.mdb"_s, u"main"_s));
  ASSERT_TRUE(dm->dmConToZtDb());
  Exec(u"update ygzl set bz = 'changed' where id = 'T0'"_s);
  const QStringList filesBefore = FolderFiles();

  const QString damaged = u"账套数据恢复失败！\n备份文件不完整、已损坏或不是数据库备份"_s;
  const std::pair<QString, QString> cases[] = {
      {u"cut.ZvBak"_s, damaged},
      {u"junk.ZvBak"_s, damaged},
      {u"foreign.ZvBak"_s, QString()},  // whatever the schema check says of it
  };
  for (const auto& [f, message] : cases) {
    Restore(Bak(f));
    if (!message.isEmpty()) {
      EXPECT_EQ(ui.LastText(), message) << f.toStdString();
    }
    EXPECT_TRUE(ui.LastText().startsWith(u"账套数据恢复失败！\n"_s)) << f.toStdString();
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
  const std::vector<Case> cases = {
      {{kIdNo}, {}, QString()},
      {{kIdYes}, {}, QString()},
      {{kIdYes}, {root.File(u"missing.ZvBak"_s)}, u"备份文件不存在！"_s},
      {{kIdYes, kIdNo}, {root.File(u"x.ZvBak"_s)}, QString()},
  };
  WriteFileBytes(root.File(u"x.ZvBak"_s), "x");
  for (const Case& c : cases) {
    ui.Clear();
    ui.yesNoAnswers = c.answers;
    ui.fileAnswers = c.files;
    dm->ZtHf();
    EXPECT_EQ(ui.LastText(), u"账套数据恢复失败！"_s);
    if (!c.extraMessage.isEmpty()) {
      EXPECT_TRUE(ui.Texts(u"info"_s).contains(c.extraMessage));
    }
    EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
    EXPECT_EQ(Rows(), rows);
  }
  EXPECT_FALSE(closed);
}

TEST_F(BackupTest, RightsArePositionsSixAndSeven) {
  QString qx = First(u"select qx from ygzl where ygxm = '默认员工'"_s).toString();
  qx = qx.leftJustified(115, u'1');
  qx[5] = u'0';
  qx[6] = u'0';
  Exec(u"update ygzl set qx = '"_s + qx + u"' where ygxm = '默认员工'"_s);
  dm->Ztbf();
  EXPECT_TRUE(ui.LastText().startsWith(u"当前用户没有“"_s)) << ui.LastText().toStdString();
  EXPECT_TRUE(ui.Texts(u"save"_s).isEmpty());
  dm->ZtHf();
  EXPECT_TRUE(ui.LastText().startsWith(u"当前用户没有“"_s));
  EXPECT_TRUE(ui.Texts(u"ask"_s).isEmpty());
  EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
}

}  // namespace

TEST_F(BackupTest, ADigestBesideTheBackupStopsADamagedRestore) {
  AddOperators(2);
  const int rows = Rows();
  ASSERT_TRUE(Backup(Bak(u"ours.ZvBak"_s)));
  const QString digest = Bak(u"ours.ZvBak.sha256"_s);
  ASSERT_TRUE(QFileInfo::exists(digest));
  EXPECT_TRUE(ReadFileBytes(digest).endsWith("  ours.ZvBak\n"));
  // sha256sum, an independent reader, accepts the digest file.
  QProcess sum;
  sum.setWorkingDirectory(QFileInfo(digest).absolutePath());
  sum.start(u"sha256sum"_s, {u"-c"_s, u"ours.ZvBak.sha256"_s});
  ASSERT_TRUE(sum.waitForFinished(20000));
  EXPECT_EQ(sum.exitCode(), 0) << sum.readAll().toStdString();

  // One byte changed in the middle: refused before anything is touched.
  QByteArray bytes = ReadFileBytes(Bak(u"ours.ZvBak"_s));
  bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
  WriteFileBytes(Bak(u"ours.ZvBak"_s), bytes);
  Exec(u"update ygzl set bz = 'changed' where id = 'T0'"_s);
  const QStringList filesBefore = FolderFiles();
  Restore(Bak(u"ours.ZvBak"_s));
  EXPECT_TRUE(ui.Texts(u"info"_s).contains(u"备份文件已损坏（与备份时的校验值不符），不能恢复！"_s));
  EXPECT_EQ(ui.LastText(), u"账套数据恢复失败！"_s);
  EXPECT_FALSE(closed);
  EXPECT_EQ(FolderFiles(), filesBefore);
  EXPECT_EQ(Rows(), rows - 1);

  // Without a digest the operator is warned and may stop.
  ASSERT_TRUE(QFile::remove(digest));
  ui.Clear();
  ui.yesNoAnswers = {kIdYes, kIdYes, kIdNo};
  ui.fileAnswers.push_back(Bak(u"ours.ZvBak"_s));
  dm->ZtHf();
  EXPECT_EQ(ui.Texts(u"ask"_s).size(), 3);
  EXPECT_TRUE(ui.Texts(u"ask"_s).last().startsWith(u"此备份文件没有校验文件"_s));
  // Every question of a restore has No as its default: Enter never restores over the books.
  for (const auto& q : ui.shown) {
    if (q.kind == u"ask"_s) {
      EXPECT_TRUE(q.defaultNo) << q.text.toStdString();
    }
  }
  EXPECT_FALSE(closed);
  EXPECT_EQ(Rows(), rows - 1);
}

// The restore's child dies in the engine: the program goes on, the books keep every byte, no
// partial file stays, and the operator reads why.
TEST_F(BackupTest, CrashOfTheRestoreChildLeavesTheBooks) {
  AddOperators(2);
  ASSERT_TRUE(Backup(Bak(u"ok.ZvBak"_s)));
  fb::SetServiceToolPath(QStringLiteral(FAKE_DBSVC_EXE));
  qputenv("FAKE_DBSVC_MODE", "crash");
  TDm1TestAccess::SqlCon1(*dm).Detach();
  const QString db = ZtInfo.Path + u"data.mdb"_s;
  const QByteArray before = ReadFileBytes(db);
  const QStringList filesBefore = FolderFiles();
  ui.yesNoAnswers = {kIdYes, kIdYes};
  ui.fileAnswers.push_back(Bak(u"ok.ZvBak"_s));
  EXPECT_FALSE(dm->RestoreZt(ZtInfo.Name, ZtInfo.DirName));
  EXPECT_EQ(dm->RestoreFailureReason, u"恢复程序异常终止（文件可能已损坏）"_s);
  EXPECT_EQ(ReadFileBytes(db), before);
  EXPECT_EQ(FolderFiles(), filesBefore);
  EXPECT_TRUE(Log().contains(u"201110280852"_s));

  ASSERT_TRUE(dm->dmConToZtDb());
  const int rows = Rows();
  Restore(Bak(u"ok.ZvBak"_s));
  EXPECT_EQ(ui.LastText(), u"账套数据恢复失败！\n恢复程序异常终止（文件可能已损坏）"_s);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(FolderFiles(), filesBefore);
}

// A backup replaced over an older one, stopped after each change of its files (what a kill there
// leaves): each state restores without a question, to the old rows or the new.
TEST_F(BackupTest, AStopWhileReplacingABackupLeavesOneThatRestores) {
  AddOperators(2);
  const int oldRows = Rows();
  ASSERT_TRUE(Backup(Bak(u"b.ZvBak"_s)));
  for (int i = 0; i < 3; ++i) Exec(u"insert into ygzl(id, ygxm, kdl) values ('N%1', '新员工%1', 1)"_s.arg(i));
  const int newRows = Rows();
  ASSERT_NE(newRows, oldRows);

  QStringList states;
  dm->BackupStepHook = [&] {
    const QString dir = root.File(u"state%1"_s.arg(states.size()));
    QDir().mkpath(dir);
    for (const QString& f : {u"b.ZvBak"_s, u"b.ZvBak.sha256"_s})
      if (QFileInfo::exists(Bak(f))) QFile::copy(Bak(f), dir + u'/' + f);
    states << dir;
  };
  ui.yesNoAnswers.push_back(kIdYes);
  ASSERT_TRUE(Backup(Bak(u"b.ZvBak"_s)));
  dm->BackupStepHook = nullptr;
  states << root.File(QString());  // the finished state
  ASSERT_GE(states.size(), 3);

  for (qsizetype i = 0; i < states.size(); ++i) {
    Exec(u"update ygzl set bz = 'changed' where id starting with 'T' or id starting with 'N'"_s);
    closed = false;
    Restore(states[i] + u"/b.ZvBak"_s);
    EXPECT_EQ(ui.LastText(), u"账套数据恢复成功！软件将自动关闭，请重新启动本软件！"_s) << i;
    EXPECT_EQ(ui.Texts(u"ask"_s).size(), 2) << i;  // no question about a missing digest
    NeedCloseConfirm = true;
    ASSERT_TRUE(dm->dmConToZtDb());
    const int rows = Rows();
    EXPECT_TRUE(rows == oldRows || rows == newRows) << i << " " << rows;
    if (i == 0) {
      EXPECT_EQ(rows, oldRows);  // only the temporary file is new
    }
    if (i == states.size() - 1) {
      EXPECT_EQ(rows, newRows);
    }
  }
  // The finished digest names the new backup alone, as sha256sum writes it.
  EXPECT_EQ(ReadFileBytes(Bak(u"b.ZvBak.sha256"_s)).count('\n'), 1);
}
