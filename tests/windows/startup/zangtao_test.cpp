// Account sets: creating, deleting, the administrator password, the folder cleanup and the chooser.

#include "data/zangtao.h"
#include "core/dataset/clientdataset.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "data/sql/adminpassword.h"
#include "db/fbdatabase.h"
#include "db/fbservices.h"
#include "support/dm1access.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"
#include "widgets/grid/datagrid.h"
#include "windows/startup/frmzangtaoxinxi.h"
#include "windows/startup/frmzangtaoxuanze.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fixture for tests of account sets: a real data module over a temporary root, with the operator's
// answers queued beforehand. Passwords go into ui.inputAnswers, yes/no answers into
// ui.yesNoAnswers and the detail dialog's fields into details. They must be queued before the
// call, because the dialogs open inside it.
class ZtFixture : public ::testing::Test {
 protected:
  TempRoot root;
  ScriptedOperatorUi ui;
  std::unique_ptr<ScopedOperatorUi> uiGuard;
  std::unique_ptr<TDm1> dm;
  struct Detail {
    QString ztm, ztdir, bz;
  };
  std::deque<Detail> details;  // answers of the detail dialog; empty: cancelled
  // Lets a test tell a dialog that was cancelled from one that never opened.
  int dialogShown = 0;

  void SetUp() override {
    fb::SetServiceToolPath(QStringLiteral(LEDGER_DBSVC_EXE));
    uiGuard = std::make_unique<ScopedOperatorUi>(&ui);
    SetAppPaths(root.Path(), u"测试"_s, u"1"_s);
    QDir().mkpath(AppInfo.SetPath);
    dm = std::make_unique<TDm1>();
    dm->tmr1.stop();
    // Stands in for the detail window: each call uses up one queued entry and hands it back
    // through the three references. An empty queue returns false, which the data module takes as a
    // cancel.
    dm->ZangTaoXinXiDialog = [this](QString& ztm, QString& ztdir, QString& bz) {
      ++dialogShown;
      if (details.empty()) return false;
      ztm = details.front().ztm;
      ztdir = details.front().ztdir;
      bz = details.front().bz;
      details.pop_front();
      return true;
    };
  }
  // The data module goes first, while the scripted operator is still installed, so that a message
  // during its closing cannot reach a real dialog. The tool path is global and is reset for the
  // tests that follow.
  void TearDown() override {
    dm.reset();
    uiGuard.reset();
    fb::SetServiceToolPath(QString());
  }

  // Opens the list database if needed and reads it in a transaction of its own, so the result
  // shows what is committed and not what the data module only meant to write.
  DataPacket List(const QString& sql) {
    EXPECT_TRUE(dm->ConToZangTaoLieBiao());
    return TDm1TestAccess::SqlConZangTaoLieBiao(*dm).QueryInOwnTransaction(sql);
  }
  QString StoredPassword() { return List(u"select mm from ztglmm"_s).rows[0].value(0).toString(); }
  // Answers one password prompt. Each guarded operation asks again, so a test calls this once per
  // operation.
  void Admin() { ui.inputAnswers.push_back(DefaultAdminPassword()); }
  // Creates a set as an operator would: password, then details. Both answers are queued first; the
  // folder is passed on as typed, so lower-casing and refusals are left to the data module.
  bool Create(const QString& ztm, const QString& ztdir) {
    Admin();
    details.push_back({ztm, ztdir, u"备注"_s});
    return dm->dmXinJianZangTao();
  }
};

TEST_F(ZtFixture, CreateStoresFolderInLowerCaseAndSeedsTheBooks) {
  ASSERT_TRUE(Create(u"公司甲"_s, u"GongSi1"_s)) << ui.LastText().toStdString();
  EXPECT_EQ(ui.LastText(), u"创建成功！"_s);
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"gongsi1/data.mdb"_s).isFile());
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"gongsi1/dymb.mdb"_s).isFile());
  const DataPacket p = List(u"select ztm, ztdir, bz, jlrq from ztlb"_s);
  ASSERT_EQ(p.RowCount(), 1);
  EXPECT_EQ(p.rows[0].value(0).toString(), u"公司甲"_s);
  // Trimmed, so that padding of the column does not matter; the letters must already be lower case
  // as stored.
  EXPECT_EQ(p.rows[0].value(1).toString().trimmed(), u"gongsi1"_s);
  EXPECT_TRUE(p.rows[0].value(3).isValid());
  // The initial data is in the new books: the default operator can be found.
  fb::Connection con;
  // A separate connection reads the finished file, independently of the data module that made it.
  con.Attach(AppInfo.DataPath + u"gongsi1/data.mdb"_s);
  EXPECT_EQ(con.QueryInOwnTransaction(u"select count(*) from ygzl where ygxm = '默认员工'"_s).rows[0].value(0).toInt(),
            1);
}

TEST_F(ZtFixture, CreateRefusals) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  QDir().mkpath(AppInfo.DataPath + u"busy"_s);
  QFile::copy(AppInfo.AppPath + u"defzt/data.mdb"_s, AppInfo.DataPath + u"busy/data.mdb"_s);  // kept by cleanup
  struct Case {
    QString ztm, ztdir, message;
  };
  // One case for each clash: a name already in the list; a folder that matches a listed one once
  // "ABC" is lowered to "abc"; and a folder that no list row names but that exists on disk with
  // books in it.
  const std::vector<Case> cases = {
      {u"甲"_s, u"xyz"_s, u"已存在名为：甲 的账套！"_s},
      {u"乙"_s, u"ABC"_s, u"文件夹：abc 已被其他账套占用！"_s},
      {u"乙"_s, u"Busy"_s, u"账套文件夹被占用！"_s},
  };
  for (const Case& c : cases) {
    ui.Clear();
    EXPECT_FALSE(Create(c.ztm, c.ztdir)) << c.ztdir.toStdString();
    EXPECT_EQ(ui.LastText(), c.message);
  }
  // Only the set made at the start is listed, so none of the refused calls left a row.
  EXPECT_EQ(List(u"select count(*) from ztlb"_s).rows[0].value(0).toInt(), 1);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"xyz"_s));
}

TEST_F(ZtFixture, WrongPasswordOrCancelledDialogCreatesNothing) {
  ui.inputAnswers.push_back(u"999"_s);
  // Valid details are waiting, so only the wrong password can stop the creation; the count of 0
  // shows that the dialog did not even open.
  details.push_back({u"甲"_s, u"abc"_s, QString()});
  EXPECT_FALSE(dm->dmXinJianZangTao());
  EXPECT_EQ(ui.LastText(), u"输入密码错误！"_s);
  EXPECT_EQ(dialogShown, 0);
  // With the unused entry gone, the next call passes the password and then meets a cancelled
  // dialog.
  details.clear();
  Admin();
  EXPECT_FALSE(dm->dmXinJianZangTao());
  EXPECT_EQ(dialogShown, 1);
  EXPECT_EQ(List(u"select count(*) from ztlb"_s).rows[0].value(0).toInt(), 0);
}

TEST_F(ZtFixture, TemplateWithoutItsFilesLeavesNothingBehind) {
  // One of the template's two files is missing, so creation must fail as a whole: neither a folder
  // nor a list row may remain, or the name and folder would be taken by a set that cannot be used.
  QFile::remove(AppInfo.AppPath + u"defzt/dymb.mdb"_s);
  EXPECT_FALSE(Create(u"甲"_s, u"abc"_s));
  EXPECT_EQ(ui.LastText(), u"创建账套数据库失败！"_s);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"abc"_s));
  EXPECT_EQ(List(u"select count(*) from ztlb"_s).rows[0].value(0).toInt(), 0);
}

TEST_F(ZtFixture, InterruptedCreationDoesNotBlockItsNameButAStrangersFolderDoes) {
  // A creation cut off after the copy: the folder is marked, no list row names it.
  const QString half = AppInfo.DataPath + u"half/"_s;
  QDir().mkpath(half);
  WriteFileBytes(half + u"data.mdb"_s, "partial");
  // The marker tells the program's own unfinished folder from one that somebody else made. With
  // it, and with no list row, a new creation may take the folder over.
  WriteFileBytes(half + u".ledger-creating"_s, "");
  ASSERT_TRUE(Create(u"半"_s, u"half"_s)) << ui.LastText().toStdString();
  EXPECT_FALSE(QFileInfo::exists(half + u".ledger-creating"_s));
  // The leftover file held the seven bytes "partial", so a size above 1000 shows that it was
  // replaced by real books and not kept.
  EXPECT_GT(QFileInfo(half + u"data.mdb"_s).size(), 1000);
  // An unmarked folder is someone else's.
  QDir().mkpath(AppInfo.DataPath + u"other"_s);
  WriteFileBytes(AppInfo.DataPath + u"other/notes.txt"_s, "x");
  // Without the marker the folder is refused, even though it holds no books, and its content
  // stays.
  EXPECT_FALSE(Create(u"别"_s, u"other"_s));
  EXPECT_EQ(ui.LastText(), u"账套文件夹被占用！"_s);
  EXPECT_TRUE(QFileInfo::exists(AppInfo.DataPath + u"other/notes.txt"_s));
}

TEST_F(ZtFixture, DeleteRemovesRowAndFolder) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  Admin();
  ui.yesNoAnswers.push_back(kIdYes);
  EXPECT_TRUE(dm->dmSanCuZangTao(u"甲"_s, u"abc"_s));
  EXPECT_EQ(ui.LastText(), u"删除账套成功！"_s);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"abc"_s));
  EXPECT_EQ(List(u"select count(*) from ztlb"_s).rows[0].value(0).toInt(), 0);
}

TEST_F(ZtFixture, DeleteWithOddFolderDeletesNothing) {
  // Appended to the data folder, these names would lead to the data folder itself, to a folder
  // beside it or to a nested one, so a delete that trusted them would remove far more than one
  // set.
  for (const QString& dir : {QString(), u"../set"_s, u"."_s, u"a/b"_s}) {
    dm->ConToZangTaoLieBiao();
    // The row is written straight into the database because the detail dialog would not accept
    // such a name. Clearing the table first makes the expected count exactly 1 on each pass.
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"delete from ztlb"_s);
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(
        u"insert into ztlb(ztm, ztdir) values ('坏', ?)"_s, {dir});
    ui.Clear();
    Admin();
    ui.yesNoAnswers.push_back(kIdYes);
    EXPECT_FALSE(dm->dmSanCuZangTao(u"坏"_s, dir)) << dir.toStdString();
    EXPECT_EQ(ui.LastText(), u"删除账套失败！"_s);
    // The refusal comes before the row is removed, so list and disk still agree.
    EXPECT_EQ(List(u"select count(*) from ztlb"_s).rows[0].value(0).toInt(), 1);
  }
  EXPECT_TRUE(QFileInfo(AppInfo.SetPath).isDir());
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"main.mdb"_s).isFile());
}

TEST_F(ZtFixture, PasswordChange) {
  EXPECT_TRUE(ui.Texts(u"input"_s).isEmpty());
  // Two different texts.
  Admin();
  // A change asks three times: the current password, the new one and the new one again. Here the
  // last two differ, and nothing is changed.
  ui.inputAnswers.push_back(u"abc"_s);
  ui.inputAnswers.push_back(u"abd"_s);
  EXPECT_FALSE(dm->dmXiuGaiGuanLiMiMa());
  EXPECT_EQ(ui.LastText(), u"您两次输入的密码不一致!"_s);
  const QString defaultPrompt = ui.Texts(u"input"_s).front();
  // As long as the default password is in force the prompt shows it; after the change below it
  // must not.
  EXPECT_TRUE(defaultPrompt.contains(DefaultAdminPassword()));

  Admin();
  // The blanks are trimmed before the two entries are compared, so these count as equal and
  // "s3cret" is what gets stored.
  ui.inputAnswers.push_back(u" s3cret "_s);
  ui.inputAnswers.push_back(u"s3cret"_s);
  EXPECT_TRUE(dm->dmXiuGaiGuanLiMiMa());
  EXPECT_EQ(ui.LastText(), u"密码修改成功！"_s);
  const QString stored = StoredPassword();
  // Only the derived digest is kept, with its scheme named in front; the typed text must not
  // appear in it.
  EXPECT_TRUE(stored.startsWith(u"pbkdf2-sha256$"_s));
  EXPECT_FALSE(stored.contains(u"s3cret"_s));

  ui.Clear();
  ui.inputAnswers.push_back(DefaultAdminPassword());
  EXPECT_FALSE(dm->ZangTaoGuanLiMiMaYanZen());
  EXPECT_EQ(ui.LastText(), u"输入密码错误！"_s);
  EXPECT_FALSE(ui.Texts(u"input"_s).front().contains(DefaultAdminPassword()));  // no longer the default
  ui.inputAnswers.push_back(u"s3cret"_s);
  EXPECT_TRUE(dm->ZangTaoGuanLiMiMaYanZen());
  // Typed as it was first entered: the check trims as the change did.
  ui.inputAnswers.push_back(u" s3cret "_s);
  EXPECT_TRUE(dm->ZangTaoGuanLiMiMaYanZen()) << ui.LastText().toStdString();
  // The password must not reach the log either, whether through the change or through the checks
  // after it.
  EXPECT_FALSE(QString::fromUtf8(ReadFileBytes(AppInfo.LogFile)).contains(u"s3cret"_s));
}

TEST_F(ZtFixture, PlainPasswordOfAnOlderListIsReplacedByItsDigest) {
  dm->ConToZangTaoLieBiao();
  // Puts a plain text into the table in place of a digest. The successful check both accepts it
  // and rewrites it in the digest form, so the plain text is gone after one correct entry.
  TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"update ztglmm set mm = '456'"_s);
  ui.inputAnswers.push_back(u"456"_s);
  EXPECT_TRUE(dm->ZangTaoGuanLiMiMaYanZen());
  const QString stored = StoredPassword();
  EXPECT_TRUE(stored.startsWith(u"pbkdf2-sha256$"_s));
  EXPECT_TRUE(VerifyAdminPassword(stored, u"456"_s));
}

TEST_F(ZtFixture, PasswordTableNotOneRow) {
  dm->ConToZangTaoLieBiao();
  // With no row there is nothing to compare with: the check must fail, with a message that differs
  // from the one for a wrong password.
  TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"delete from ztglmm"_s);
  EXPECT_FALSE(dm->ZangTaoGuanLiMiMaYanZen());
  EXPECT_EQ(ui.LastText(), u"由于软件被非法更改，密码验证出错！"_s);
}

TEST(ZtRules, FolderNamesAndBackupNames) {
  for (const char* ok : {"a", "abc123", "ABC", "0"}) EXPECT_TRUE(IsZtDirName(QString::fromLatin1(ok))) << ok;
  // Only unaccented letters and digits pass. "ä" is a letter to Unicode but not here, and without
  // dots and slashes a name cannot lead out of the data folder.
  for (const char* bad : {"", "a b", "a-b", "..", "a/b", "ä", "a.b"})
    EXPECT_FALSE(IsZtDirName(QString::fromUtf8(bad))) << bad;
  // An extension is replaced and not added to, so "x.bak" becomes "x.ZvBak". Only the file name
  // counts: the dot in the folder "a.b" is no extension.
  const std::vector<std::pair<QString, QString>> names = {
      {u"/tmp/x"_s, u"/tmp/x.ZvBak"_s},
      {u"/tmp/x.bak"_s, u"/tmp/x.ZvBak"_s},
      {u"/tmp/x.ZvBak"_s, u"/tmp/x.ZvBak"_s},
      {u"/tmp/a.b/x"_s, u"/tmp/a.b/x.ZvBak"_s},
  };
  for (const auto& [in, out] : names) EXPECT_EQ(WithBackupExtension(in), out);
  EXPECT_EQ(DefaultBackupFileName(u"abc"_s, QDate(2024, 3, 5)), u"abc 2024-03-05 备份.ZvBak"_s);
}

TEST(ZtCleanup, KeepsRegisteredAndBooksDeletesOrphans) {
  TempRoot r(false);
  const QString data = r.File(u"data/"_s);
  for (const char* d : {"abc", "orphan", "withbooks"}) QDir().mkpath(data + QString::fromLatin1(d));
  // Upper case on purpose: books must protect their folder however the file name is written, also
  // on a file system that tells the cases apart.
  WriteFileBytes(data + u"withbooks/DATA.MDB"_s, "x");
  WriteFileBytes(data + u"orphan/Set.Ini"_s, "x");
  // The list says "ABC" and the disk "abc"; the match ignores case, or a registered set would be
  // deleted as an orphan.
  const QStringList deleted = CleanOrphanZtFolders(data, {u"ABC"_s});
  EXPECT_EQ(deleted, QStringList{u"orphan"_s});
  EXPECT_TRUE(QFileInfo(data + u"abc"_s).isDir());
  EXPECT_TRUE(QFileInfo(data + u"withbooks"_s).isDir());
}

TEST(ZtCleanup, TakesOnlyFoldersHoldingNothingButProgramFiles) {
  TempRoot r(false);
  const QString data = r.File(u"data/"_s);
  const QString tpl = r.File(u"defzt/"_s);
  WriteFileBytes(tpl + u"dymb.mdb"_s, "t");
  struct Case {
    const char16_t* folder;
    std::vector<const char16_t*> files;  // a name ending in '/' is a subfolder
    bool deleted;
  } cases[] = {
      {u"empty", {}, true},
      {u"half", {u"dymb.mdb", u"Set.Ini", u"zhmx_db1.db", u"Set.Ini.a1B2c3", u".data.mdb.ledger-tmp-77-3f"}, true},
      {u"mybackups", {u"abc 2024-01-01 备份.ZvBak"}, false},
      {u"新建文件夹", {u"notes.txt"}, false},
      {u"notes", {u"Set.Ini", u"notes.txt"}, false},
      {u"nested", {u"Set.Ini", u"sub/"}, false},
  };
  for (const Case& c : cases) {
    const QString dir = data + QString::fromUtf16(c.folder) + u'/';
    QDir().mkpath(dir);
    for (const char16_t* f : c.files) {
      const QString name = QString::fromUtf16(f);
      if (name.endsWith(u'/')) QDir().mkpath(dir + name);
      else WriteFileBytes(dir + name, "x");
    }
  }
  QStringList kept;
  // The template folder is passed as well; it holds dymb.mdb, a name that also lies in "half".
  // Each folder must end up in exactly one of the two lists, which the loop below compares with
  // the disk.
  const QStringList deleted = CleanOrphanZtFolders(data, {}, tpl, &kept);
  for (const Case& c : cases) {
    const QString name = QString::fromUtf16(c.folder);
    EXPECT_EQ(deleted.contains(name), c.deleted) << name.toStdString();
    EXPECT_EQ(QFileInfo(data + name).isDir(), !c.deleted) << name.toStdString();
    EXPECT_EQ(kept.contains(name), !c.deleted) << name.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(data + u"mybackups/abc 2024-01-01 备份.ZvBak"_s));
}

TEST(ZtCleanup, RecognisesTheProgramsTemporaryNames) {
  // A name fresh from the generator must be recognised, which keeps the two functions in step if
  // the pattern changes.
  const QString made = QFileInfo(ProgramTempName(u"/tmp/x/data.mdb"_s)).fileName();
  EXPECT_TRUE(IsProgramTempFile(made)) << made.toStdString();
  for (const char* name : {"Set.Ini.Ab12cD", "dg1.db.zzzzzz", ".data.mdb.ledger-tmp-12-ab"})
    EXPECT_TRUE(IsProgramTempFile(QString::fromLatin1(name))) << name;
  // The six-character ending alone is not enough: it counts after Set.Ini but not after notes.txt,
  // which could be an operator's file. A bare "x.ledger-tmp-" lacks the parts that follow the
  // prefix.
  for (const char* name : {"Set.Ini", "notes.txt.Ab12cD", "data.mdb", "x.ledger-tmp-", "backup.ZvBak"})
    EXPECT_FALSE(IsProgramTempFile(QString::fromLatin1(name))) << name;
}

TEST(ZtRecovery, PutsBackBooksLeftAsideAndRemovesStaleTemporaries) {
  TempRoot r(false);
  const QString data = r.File(u"data/"_s);
  const QString dead = u"999999999"_s;  // above any process id
  // Temporary names carry the process id of their writer. A file of a running process may still be
  // in use and must stay, while one of a dead process is a leftover.
  const QString live = QString::number(QCoreApplication::applicationPid());
  QDir().mkpath(data + u"cut"_s);
  // State after a stop between moving the old books aside and putting new ones in place: data.mdb
  // is missing, so the copy set aside is the only whole one and must come back under its name. The
  // half-written restore beside it is deleted.
  WriteFileBytes(data + u"cut/.data.mdb.old.ledger-tmp-"_s + dead + u"-1a"_s, "books");
  WriteFileBytes(data + u"cut/.data.mdb.restore.ledger-tmp-"_s + dead + u"-2b"_s, "half");
  QDir().mkpath(data + u"done"_s);
  WriteFileBytes(data + u"done/data.mdb"_s, "new books");
  // Here data.mdb exists, so the exchange was finished and the old copy is surplus. Moving it back
  // would undo a completed restore.
  WriteFileBytes(data + u"done/.data.mdb.old.ledger-tmp-"_s + dead + u"-3c"_s, "old books");
  WriteFileBytes(data + u"done/.Set.Ini.ledger-tmp-"_s + live + u"-4d"_s, "being written");
  WriteFileBytes(data + u"done/notes.txt"_s, "mine");
  RecoverZtFolders(data);
  EXPECT_EQ(ReadFileBytes(data + u"cut/data.mdb"_s), QByteArray("books"));
  // QDir::Hidden is needed, as the temporary names begin with a dot and would be missing from a
  // plain listing.
  EXPECT_EQ(QDir(data + u"cut"_s).entryList(QDir::Files | QDir::Hidden), QStringList{u"data.mdb"_s});
  EXPECT_EQ(ReadFileBytes(data + u"done/data.mdb"_s), QByteArray("new books"));
  EXPECT_EQ(QDir(data + u"done"_s).entryList(QDir::Files | QDir::Hidden),
            (QStringList{u".Set.Ini.ledger-tmp-"_s + live + u"-4d"_s, u"data.mdb"_s, u"notes.txt"_s}));
}

// The chooser over real lists.
class ChooserTest : public ZtFixture {};

TEST_F(ChooserTest, ListsSelectsLastAndEnters) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  ASSERT_TRUE(Create(u"乙"_s, u"def"_s));
  // An empty folder with no list row; loading the chooser also runs the cleanup, which removes it.
  QDir().mkpath(AppInfo.DataPath + u"stray"_s);
  IniWriteString(kLastZangTaoKey, kZtxzSection, u"甲"_s, AppInfo.IniFile);
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  EXPECT_EQ(frm.DbGrd1->RowCount(), 2);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"stray"_s));
  ASSERT_GE(frm.DbGrd1->CurrentRow(), 0);
  // Entering fills the global ZtInfo from the selected row and remembers the name for the next
  // start.
  frm.btn1Click();
  EXPECT_TRUE(frm.HadSelect);
  EXPECT_EQ(ZtInfo.Name, u"甲"_s);
  EXPECT_EQ(ZtInfo.DirName, u"abc"_s);
  EXPECT_EQ(ZtInfo.Path, AppInfo.DataPath + u"abc/"_s);
  EXPECT_EQ(IniReadString(kLastZangTaoKey, kZtxzSection, AppInfo.IniFile, QString()), u"甲"_s);
}

TEST_F(ChooserTest, RowWithAnOddFolderIsNotEntered) {
  for (const QString& dir : {u"../set"_s, u".."_s, u"a/b"_s}) {
    dm->ConToZangTaoLieBiao();
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"delete from ztlb"_s);
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(
        u"insert into ztlb(ztm, ztdir) values ('坏', ?)"_s, {dir});
    // The global may still hold a set entered by an earlier test; emptied here, the check of Path
    // shows that the refused row wrote nothing to it.
    ZtInfo = TZtInfo();
    ui.Clear();
    TFrmZangTaoXuanZe frm;
    frm.ChuShiZhi();
    frm.DbGrd1->SetCurrentRow(0);
    frm.btn1Click();
    EXPECT_FALSE(frm.HadSelect) << dir.toStdString();
    EXPECT_EQ(ui.LastText(), u"连接到账套数据库失败！"_s);
    EXPECT_TRUE(ZtInfo.Path.isEmpty());
  }
}

TEST_F(ChooserTest, FirstSetSelectedWhenNoneIsRemembered) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  ASSERT_TRUE(Create(u"乙"_s, u"def"_s));
  // Creating a set does not make it the last one used; the test depends on nothing being
  // remembered.
  ASSERT_TRUE(IniReadString(kLastZangTaoKey, kZtxzSection, AppInfo.IniFile, QString()).isEmpty());
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  EXPECT_EQ(frm.DbGrd1->CurrentRow(), 0);
  EXPECT_EQ(frm.DbGrd1->SelectedRows(), QList<int>{0});
  // Unlike a direct btn1Click(), the click also covers the connection between the button and its
  // handler.
  QTest::mouseClick(frm.btn1, Qt::LeftButton);
  EXPECT_TRUE(frm.HadSelect);
  EXPECT_EQ(ZtInfo.Name, u"甲"_s);
}

TEST_F(ChooserTest, NoSelectionAfterTheLastOneWasDeleted) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  IniWriteString(kLastZangTaoKey, kZtxzSection, u"已删除"_s, AppInfo.IniFile);
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  // A remembered name that is gone selects nothing, whereas no remembered name selects the first
  // row. The operator is thus not led into other books by pressing the button out of habit.
  EXPECT_EQ(frm.DbGrd1->CurrentRow(), -1);
  frm.btn1Click();
  EXPECT_FALSE(frm.HadSelect);
  EXPECT_EQ(ui.LastText(), u"没有登录的账套"_s);
}

TEST_F(ChooserTest, DamagedListDeletesNoAccountSet) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  QDir().mkpath(AppInfo.DataPath + u"stray"_s);
  // Releases main.mdb before the test overwrites it.
  dm->CloseDm();
  WriteFileBytes(AppInfo.DataPath + u"main.mdb"_s, "not a database");
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  EXPECT_EQ(ui.LastText(), u"取得账套列表失败!"_s);
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"abc/data.mdb"_s).isFile());
  // Without a readable list no folder can be called an orphan. Treating the failure as an empty
  // list would leave every set unregistered, so even the empty stray folder, which is otherwise
  // deleted, has to stay.
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"stray"_s).isDir());
}

TEST(ZtDetail, DialogChecks) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  struct Case {
    QString name, dir, message;
  };
  const std::vector<Case> cases = {
      {QString(), u"abc"_s, u"账套名不能为空！"_s},
      {u"甲"_s, u"  "_s, u"账套文件夹不能为空！"_s},
      {u"甲"_s, u"a_b"_s, u"账套文件夹只能使用a-z字母加0-9数字组成，大小写不限！"_s},
  };
  for (const Case& c : cases) {
    TFrmZangTaoXinXi dlg;
    dlg.Edtztm->setText(c.name);
    dlg.EdtZtwjj->setText(c.dir);
    dlg.btn1Click();
    EXPECT_FALSE(dlg.HadSave);
    EXPECT_EQ(ui.LastText(), c.message);
  }
  TFrmZangTaoXinXi dlg;
  dlg.Edtztm->setText(u" 甲 "_s);
  dlg.EdtZtwjj->setText(u"AbC9"_s);
  dlg.btn1Click();
  EXPECT_TRUE(dlg.HadSave);
  // The window hands out cleaned values: the name trimmed and the folder in lower case, as the
  // list stores them.
  EXPECT_EQ(dlg.Ztm(), u"甲"_s);
  EXPECT_EQ(dlg.Ztwjj(), u"abc9"_s);
}

// Damaged books that hang or abort the engine at the attach, entered through the chooser: the
// operator reads why, nothing is attached, and the program enters a whole account set afterwards.
TEST_F(ChooserTest, DamagedBooksAreRefusedWithoutHangingTheProgram) {
  ASSERT_TRUE(Create(u"坏账"_s, u"bad"_s));
  ASSERT_TRUE(Create(u"好账"_s, u"good"_s));
  dm->CloseDm();
  // Together with the 20000 ms limit on the click below, this shows that a hanging check is given
  // up instead of being waited for.
  dm->ZtFileCheckIdleMs = 3000;
  struct Case {
    const char* fixture;
    QString replaces;
  };
  const Case cases[] = {
      {"hang-pointer-page.mdb.xz", u"data.mdb"_s},
      {"abort-stack-smash.mdb.xz", u"data.mdb"_s},
      {"hang-dymb.mdb.xz", u"dymb.mdb"_s},
  };
  const QString bad = AppInfo.DataPath + u"bad/"_s;
  // Both files are kept as created and written back at the start of each pass, so that only the
  // file named in the case is damaged and the message can be tied to it.
  const QByteArray whole[] = {ReadFileBytes(bad + u"data.mdb"_s), ReadFileBytes(bad + u"dymb.mdb"_s)};
  for (const Case& c : cases) {
    WriteFileBytes(bad + u"data.mdb"_s, whole[0]);
    WriteFileBytes(bad + u"dymb.mdb"_s, whole[1]);
    QProcess xz;
    // xz unpacks straight over the chosen file, so its exit code must be checked before the result
    // is used as a test case.
    xz.setStandardOutputFile(bad + c.replaces);
    xz.start(u"xz"_s, {u"-dc"_s, QStringLiteral(ZT_FIXTURE_DIR "/") + QString::fromLatin1(c.fixture)});
    ASSERT_TRUE(xz.waitForFinished(30000) && xz.exitCode() == 0) << c.fixture;

    IniWriteString(kLastZangTaoKey, kZtxzSection, u"坏账"_s, AppInfo.IniFile);
    ZtInfo = TZtInfo();
    ui.Clear();
    TFrmZangTaoXuanZe frm;
    frm.ChuShiZhi();
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(frm.btn1, Qt::LeftButton);
    EXPECT_LT(t.elapsed(), 20000) << c.fixture;
    EXPECT_FALSE(frm.HadSelect) << c.fixture;
    EXPECT_TRUE(ZtInfo.Path.isEmpty()) << c.fixture;
    const QString said = ui.LastText();
    // The message has to name the set and the damaged file, and point to an earlier backup as the
    // way out.
    EXPECT_TRUE(said.startsWith(u"账套“坏账”的"_s) && said.contains(u"（"_s + c.replaces + u"）已损坏，无法打开！"_s) &&
                said.contains(u"可以用此账套以前的备份文件恢复数据。"_s))
        << c.fixture << " " << said.toStdString();
    // The damaged file must not be attached in this process at all: an abort in the engine would
    // take the whole program down with it.
    EXPECT_FALSE(fb::IsAttachedInThisProcess(QFileInfo(bad + c.replaces).absoluteFilePath())) << c.fixture;

    // The chooser stays open and a whole account set is entered.
    ASSERT_TRUE(frm.Cds1->Locate(u"ztm"_s, u"好账"_s));
    // RecNo() counts from 1 and the grid's rows from 0.
    frm.DbGrd1->SetCurrentRow(frm.Cds1->RecNo() - 1);
    ui.Clear();
    QTest::mouseClick(frm.btn1, Qt::LeftButton);
    EXPECT_TRUE(frm.HadSelect) << c.fixture << " " << ui.LastText().toStdString();
    EXPECT_EQ(ZtInfo.DirName, u"good"_s);
    EXPECT_TRUE(dm->dmDbCheck()) << c.fixture;
    EXPECT_TRUE(dm->ConToDyMbDb()) << c.fixture;
    // Lets go of the good set and of the separate connection, so that the next pass starts with
    // nothing attached.
    dm->CloseDm();
    TDm1TestAccess::SqlConXiangGuanSeZhi(*dm).Detach();
  }
}

// A delete stopped between the list row and the folder (what a kill there leaves): the next listing
// finishes it. A marker left by a delete whose row never went is dropped, and the books stay.
TEST_F(ChooserTest, AStopWhileDeletingAnAccountSetIsFinishedByTheNextListing) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  ASSERT_TRUE(Create(u"乙"_s, u"def"_s));
  const QString abc = AppInfo.DataPath + u"abc"_s;
  const QString stopped = root.File(u"stopped"_s);
  // Called in the middle of the delete, when the row is gone and the folder still there. It copies
  // the folder aside, since the delete then runs to its end and removes the original.
  dm->ZangTaoDeleteStepHook = [&] {
    QDir().mkpath(stopped);
    // Hidden files are included because the delete marker begins with a dot; without it the copy
    // would look like ordinary books and the next listing would keep it.
    for (const QFileInfo& f : QDir(abc).entryInfoList(QDir::Files | QDir::Hidden))
      QFile::copy(f.filePath(), stopped + u'/' + f.fileName());
  };
  {
    TFrmZangTaoXuanZe frm;
    frm.ChuShiZhi();
    ASSERT_TRUE(frm.Cds1->Locate(u"ztm"_s, u"甲"_s));
    frm.DbGrd1->SetCurrentRow(frm.Cds1->RecNo() - 1);
    ui.Clear();
    Admin();
    ui.yesNoAnswers.push_back(kIdYes);
    QTest::mouseClick(frm.btn3, Qt::LeftButton);
    EXPECT_TRUE(ui.Texts(u"info"_s).contains(u"删除账套成功！"_s)) << ui.LastText().toStdString();
  }
  dm->ZangTaoDeleteStepHook = nullptr;
  ASSERT_TRUE(QFileInfo(stopped + u"/data.mdb"_s).isFile());
  // The rename can only succeed once the real folder is gone, so this also confirms that the
  // delete was completed.
  ASSERT_TRUE(QDir().rename(stopped, abc));  // the folder as the stop left it

  const QString def = AppInfo.DataPath + u"def"_s;
  // The opposite case: the marker is there, but the row of 乙 is still in the list. The row
  // decides, so the marker goes and the books stay.
  WriteFileBytes(def + u"/.ledger-deleting"_s, QByteArray());  // a delete stopped before its row went
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  // This folder contains data.mdb, which protects an unlisted folder from the ordinary cleanup;
  // the marker together with the missing row is what allows its removal.
  EXPECT_FALSE(QFileInfo::exists(abc));
  EXPECT_EQ(frm.DbGrd1->RowCount(), 1);
  EXPECT_EQ(List(u"select ztm from ztlb"_s).rows.value(0).value(0).toString(), u"乙"_s);
  EXPECT_TRUE(QFileInfo(def + u"/data.mdb"_s).isFile());
  EXPECT_FALSE(QFileInfo::exists(def + u"/.ledger-deleting"_s));
  ASSERT_TRUE(frm.Cds1->Locate(u"ztm"_s, u"乙"_s));
  frm.DbGrd1->SetCurrentRow(frm.Cds1->RecNo() - 1);
  QTest::mouseClick(frm.btn1, Qt::LeftButton);
  EXPECT_TRUE(frm.HadSelect) << ui.LastText().toStdString();
}

// Books open in another process are in use, not damaged.
TEST_F(ChooserTest, BooksOpenElsewhereAreNotCalledDamaged) {
  ASSERT_TRUE(Create(u"甲"_s, u"abc"_s));
  dm->CloseDm();
  fb::EnsureLockFolder();  // the holder shares this process's lock folder, as a second program would
  QProcess holder;
  holder.start(u"isql-fb"_s, {u"-user"_s, u"SYSDBA"_s, AppInfo.DataPath + u"abc/data.mdb"_s});
  ASSERT_TRUE(holder.waitForStarted(10000));
  holder.write("select count(*) from ygzl;\n");
  // Output from the query proves that isql-fb has attached; a started process alone would not, and
  // the click below could come too early.
  ASSERT_TRUE(holder.waitForReadyRead(10000));  // attached
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  QTest::mouseClick(frm.btn1, Qt::LeftButton);
  EXPECT_FALSE(frm.HadSelect);
  EXPECT_EQ(ui.LastText(), u"该账套正在被另一个程序使用，同一时刻只能运行本程序的一个实例！"_s);
  // The end of its input makes isql-fb quit and release the books. Waiting for its exit is
  // necessary before the second try.
  holder.closeWriteChannel();
  ASSERT_TRUE(holder.waitForFinished(10000));
  ui.Clear();
  // The same window is used again, so the refusal must not have left anything behind that blocks a
  // later entry.
  QTest::mouseClick(frm.btn1, Qt::LeftButton);
  EXPECT_TRUE(frm.HadSelect) << ui.LastText().toStdString();
}

}  // namespace
