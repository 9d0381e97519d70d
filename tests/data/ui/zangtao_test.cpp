// Account sets: creating, deleting, the administrator password, the folder cleanup and the chooser.

#include "data/dm1.h"
#include "support/dm1access.h"
#include "data/sql/adminpassword.h"
#include "data/ui/frmzangtaoxinxi.h"
#include "data/ui/frmzangtaoxuanze.h"
#include "data/zangtao.h"
#include "foundation/core/globals.h"
#include "foundation/core/inifile.h"
#include "foundation/core/operatorui.h"
#include "lib/dataset/clientdataset.h"
#include "lib/grid/datagrid.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the real data module on a temporary root, with the operator's answers scripted. Passwords
// and yes/no answers come from queues in ui, the detail dialog's from details, and the results are
// read from the last message, the list database and the folders on disk. The answers must be
// queued before the call that asks for them.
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
  // Counts the calls of the detail dialog, so a test can show that a refusal came before it.
  int dialogShown = 0;

  void SetUp() override {
    uiGuard = std::make_unique<ScopedOperatorUi>(&ui);
    // The paths in AppInfo must point into the temporary root before the data module is created
    // and uses them.
    SetAppPaths(root.Path(), u"测试"_qs, u"1"_qs);
    QDir().mkpath(AppInfo.SetPath);
    dm = std::make_unique<TDm1>();
    // Stopped so that the timer cannot fire in the middle of a test when events are processed.
    dm->tmr1.stop();
    // Replaces the modal dialog. It hands out the next queued entry through the references; on a
    // cancel it returns false and leaves them as they were.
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
  void TearDown() override {
    // The data module goes first, so anything it still reports while closing reaches the scripted
    // ui.
    dm.reset();
    uiGuard.reset();
  }

  // Reads the list database directly, to check what was stored and not just what was reported.
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  DataPacket List(const QString& sql) {
    EXPECT_TRUE(dm->ConToZangTaoLieBiao());
    return TDm1TestAccess::SqlConZangTaoLieBiao(*dm).QueryInOwnTransaction(sql);
  }
  // Needs a row in ztglmm; with an empty table rows[0] would not exist.
  QString StoredPassword() { return List(u"select mm from ztglmm"_qs).rows[0].value(0).toString(); }
  void Admin() { ui.inputAnswers.push_back(DefaultAdminPassword()); }
  // Queues the answers in the order they are asked for, password and then details. If the password
  // step refuses, the details stay queued and would answer the next dialog.
  bool Create(const QString& ztm, const QString& ztdir) {
    Admin();
    details.push_back({ztm, ztdir, u"备注"_qs});
    return dm->dmXinJianZangTao();
  }
};

TEST_F(ZtFixture, CreateStoresFolderInLowerCaseAndSeedsTheBooks) {
  ASSERT_TRUE(Create(u"公司甲"_qs, u"GongSi1"_qs)) << ui.LastText().toStdString();
  EXPECT_EQ(ui.LastText(), u"创建成功！"_qs);
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"gongsi1/data.mdb"_qs).isFile());
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"gongsi1/dymb.mdb"_qs).isFile());
  const DataPacket p = List(u"select ztm, ztdir, bz, jlrq from ztlb"_qs);
  ASSERT_EQ(p.RowCount(), 1);
  EXPECT_EQ(p.rows[0].value(0).toString(), u"公司甲"_qs);
  // Trimmed, so that padding in the column does not matter; the name must be in lower case
  // although "GongSi1" was entered.
  EXPECT_EQ(p.rows[0].value(1).toString().trimmed(), u"gongsi1"_qs);
  EXPECT_TRUE(p.rows[0].value(3).isValid());
  // The initial data is in the new books: the default operator can be found.
  fb::Connection con;
  con.Attach(AppInfo.DataPath + u"gongsi1/data.mdb"_qs);
  EXPECT_EQ(con.QueryInOwnTransaction(u"select count(*) from ygzl where ygxm = '默认员工'"_qs).rows[0].value(0).toInt(), 1);
}

TEST_F(ZtFixture, CreateRefusals) {
  ASSERT_TRUE(Create(u"甲"_qs, u"abc"_qs));
  QDir().mkpath(AppInfo.DataPath + u"busy"_qs);
  // Books without a row in the list: the name is free there, but the folder is not.
  QFile::copy(AppInfo.AppPath + u"defzt/data.mdb"_qs, AppInfo.DataPath + u"busy/data.mdb"_qs);  // kept by cleanup
  struct Case {
    QString ztm, ztdir, message;
  };
  // A name already taken, a folder that differs from a registered one only in case, and a folder
  // that no row names but that holds books. The second message shows "abc" for the entered "ABC",
  // so the name is lowered before it is compared.
  const std::vector<Case> cases = {
      {u"甲"_qs, u"xyz"_qs, u"已存在名为：甲 的账套！"_qs},
      {u"乙"_qs, u"ABC"_qs, u"文件夹：abc 已被其他账套占用！"_qs},
      {u"乙"_qs, u"Busy"_qs, u"账套文件夹被占用！"_qs},
  };
  for (const Case& c : cases) {
    ui.Clear();
    EXPECT_FALSE(Create(c.ztm, c.ztdir)) << c.ztdir.toStdString();
    EXPECT_EQ(ui.LastText(), c.message);
  }
  EXPECT_EQ(List(u"select count(*) from ztlb"_qs).rows[0].value(0).toInt(), 1);
  // The refusal for the duplicate name must not leave the new folder behind.
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"xyz"_qs));
}

TEST_F(ZtFixture, WrongPasswordOrCancelledDialogCreatesNothing) {
  ui.inputAnswers.push_back(u"999"_qs);
  details.push_back({u"甲"_qs, u"abc"_qs, QString()});
  EXPECT_FALSE(dm->dmXinJianZangTao());
  EXPECT_EQ(ui.LastText(), u"输入密码错误！"_qs);
  // The password is checked first, so the queued details were not used.
  EXPECT_EQ(dialogShown, 0);
  // Emptied, so that the next call meets a cancelled dialog and not the entry left over from
  // above.
  details.clear();
  Admin();
  EXPECT_FALSE(dm->dmXinJianZangTao());
  EXPECT_EQ(dialogShown, 1);
  EXPECT_EQ(List(u"select count(*) from ztlb"_qs).rows[0].value(0).toInt(), 0);
}

TEST_F(ZtFixture, TemplateWithoutItsFilesLeavesNothingBehind) {
  // One of the template's files is gone, so the creation fails after the password and the details
  // were accepted. Neither the folder nor a row in the list may remain.
  QFile::remove(AppInfo.AppPath + u"defzt/dymb.mdb"_qs);
  EXPECT_FALSE(Create(u"甲"_qs, u"abc"_qs));
  EXPECT_EQ(ui.LastText(), u"创建账套数据库失败！"_qs);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"abc"_qs));
  EXPECT_EQ(List(u"select count(*) from ztlb"_qs).rows[0].value(0).toInt(), 0);
}

TEST_F(ZtFixture, InterruptedCreationDoesNotBlockItsNameButAStrangersFolderDoes) {
  // A creation cut off after the copy: the folder is marked, no list row names it.
  const QString half = AppInfo.DataPath + u"half/"_qs;
  QDir().mkpath(half);
  WriteFileBytes(half + u"data.mdb"_qs, "partial");
  WriteFileBytes(half + u".ledger-creating"_qs, "");
  ASSERT_TRUE(Create(u"半"_qs, u"half"_qs)) << ui.LastText().toStdString();
  EXPECT_FALSE(QFileInfo::exists(half + u".ledger-creating"_qs));
  // The cut-off file held 7 bytes; a size above 1000 shows that it was replaced by the template's
  // database.
  EXPECT_GT(QFileInfo(half + u"data.mdb"_qs).size(), 1000);
  // An unmarked folder is someone else's.
  QDir().mkpath(AppInfo.DataPath + u"other"_qs);
  WriteFileBytes(AppInfo.DataPath + u"other/notes.txt"_qs, "x");
  EXPECT_FALSE(Create(u"别"_qs, u"other"_qs));
  EXPECT_EQ(ui.LastText(), u"账套文件夹被占用！"_qs);
  EXPECT_TRUE(QFileInfo::exists(AppInfo.DataPath + u"other/notes.txt"_qs));
}

TEST_F(ZtFixture, DeleteRemovesRowAndFolder) {
  ASSERT_TRUE(Create(u"甲"_qs, u"abc"_qs));
  // Deleting takes the password and then one yes.
  Admin();
  ui.yesNoAnswers.push_back(kIdYes);
  EXPECT_TRUE(dm->dmSanCuZangTao(u"甲"_qs, u"abc"_qs));
  EXPECT_EQ(ui.LastText(), u"删除账套成功！"_qs);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"abc"_qs));
  EXPECT_EQ(List(u"select count(*) from ztlb"_qs).rows[0].value(0).toInt(), 0);
}

TEST_F(ZtFixture, DeleteWithOddFolderDeletesNothing) {
  // The empty name and "." stand for data/ itself, "../set" for a folder outside it and "a/b" for
  // a nested one. Deleting any of these as an account set folder would take other data with it.
  for (const QString& dir : {QString(), u"../set"_qs, u"."_qs, u"a/b"_qs}) {
    dm->ConToZangTaoLieBiao();
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"delete from ztlb"_qs);
    // Written straight into the table, because creating an account set would refuse such a name.
    // The delete before it keeps the count at one row in each pass.
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"insert into ztlb(ztm, ztdir) values ('坏', ?)"_qs, {dir});
    ui.Clear();
    Admin();
    ui.yesNoAnswers.push_back(kIdYes);
    EXPECT_FALSE(dm->dmSanCuZangTao(u"坏"_qs, dir)) << dir.toStdString();
    EXPECT_EQ(ui.LastText(), u"删除账套失败！"_qs);
    EXPECT_EQ(List(u"select count(*) from ztlb"_qs).rows[0].value(0).toInt(), 1);
  }
  EXPECT_TRUE(QFileInfo(AppInfo.SetPath).isDir());
  // main.mdb lies in data/ itself, so it would be gone if the empty name or "." had been followed.
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"main.mdb"_qs).isFile());
}

TEST_F(ZtFixture, PasswordChange) {
  EXPECT_TRUE(ui.Texts(u"input"_qs).isEmpty());
  // Two different texts.
  Admin();
  // A change asks three times: for the current password, the new one and its repetition.
  ui.inputAnswers.push_back(u"abc"_qs);
  ui.inputAnswers.push_back(u"abd"_qs);
  EXPECT_FALSE(dm->dmXiuGaiGuanLiMiMa());
  EXPECT_EQ(ui.LastText(), u"您两次输入的密码不一致!"_qs);
  // The first prompt since the test began. While the default password is in force the prompt names
  // it; line by line further down it must not do so any more.
  const QString defaultPrompt = ui.Texts(u"input"_qs).front();
  EXPECT_TRUE(defaultPrompt.contains(DefaultAdminPassword()));

  Admin();
  // Entered with blanks and repeated without them. Both are trimmed before they are compared, so
  // they count as equal.
  ui.inputAnswers.push_back(u" s3cret "_qs);
  ui.inputAnswers.push_back(u"s3cret"_qs);
  EXPECT_TRUE(dm->dmXiuGaiGuanLiMiMa());
  EXPECT_EQ(ui.LastText(), u"密码修改成功！"_qs);
  const QString stored = StoredPassword();
  // The stored text begins with its method, which tells it from a password stored as plain text.
  EXPECT_TRUE(stored.startsWith(u"pbkdf2-sha256$"_qs));
  EXPECT_FALSE(stored.contains(u"s3cret"_qs));

  ui.Clear();
  // The old default must be refused once another password is set.
  ui.inputAnswers.push_back(DefaultAdminPassword());
  EXPECT_FALSE(dm->ZangTaoGuanLiMiMaYanZen());
  EXPECT_EQ(ui.LastText(), u"输入密码错误！"_qs);
  EXPECT_FALSE(ui.Texts(u"input"_qs).front().contains(DefaultAdminPassword()));  // no longer the default
  ui.inputAnswers.push_back(u"s3cret"_qs);
  EXPECT_TRUE(dm->ZangTaoGuanLiMiMaYanZen());
  // Typed as it was first entered: the check trims as the change did.
  ui.inputAnswers.push_back(u" s3cret "_qs);
  EXPECT_TRUE(dm->ZangTaoGuanLiMiMaYanZen()) << ui.LastText().toStdString();
  EXPECT_FALSE(QString::fromUtf8(ReadFileBytes(AppInfo.LogFile)).contains(u"s3cret"_qs));
}

TEST_F(ZtFixture, PlainPasswordOfAnOlderListIsReplacedByItsDigest) {
  dm->ConToZangTaoLieBiao();
  // Puts a plain text password where a digest is expected. The first correct entry is accepted and
  // replaces it by the digest.
  TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"update ztglmm set mm = '456'"_qs);
  ui.inputAnswers.push_back(u"456"_qs);
  EXPECT_TRUE(dm->ZangTaoGuanLiMiMaYanZen());
  const QString stored = StoredPassword();
  EXPECT_TRUE(stored.startsWith(u"pbkdf2-sha256$"_qs));
  // The replacement must still accept the same password, or the administrator would be locked out
  // after one login.
  EXPECT_TRUE(VerifyAdminPassword(stored, u"456"_qs));
}

TEST_F(ZtFixture, PasswordTableNotOneRow) {
  dm->ConToZangTaoLieBiao();
  TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"delete from ztglmm"_qs);
  // Without a row there is nothing to compare with, so the check fails with its own message and
  // not with that for a wrong password.
  EXPECT_FALSE(dm->ZangTaoGuanLiMiMaYanZen());
  EXPECT_EQ(ui.LastText(), u"由于软件被非法更改，密码验证出错！"_qs);
}

TEST(ZtRules, FolderNamesAndBackupNames) {
  for (const char* ok : {"a", "abc123", "ABC", "0"}) EXPECT_TRUE(IsZtDirName(QString::fromLatin1(ok))) << ok;
  // Only the letters a to z in either case and digits pass. "ä" is a letter but not one of these,
  // and the empty name is refused too.
  for (const char* bad : {"", "a b", "a-b", "..", "a/b", "ä", "a.b"})
    EXPECT_FALSE(IsZtDirName(QString::fromUtf8(bad))) << bad;
  // An existing extension is replaced and a missing one added. Only the part after the last slash
  // counts, so the dot in "a.b" is not taken for the start of an extension.
  const std::vector<std::pair<QString, QString>> names = {
      {u"/tmp/x"_qs, u"/tmp/x.ZvBak"_qs},
      {u"/tmp/x.bak"_qs, u"/tmp/x.ZvBak"_qs},
      {u"/tmp/x.ZvBak"_qs, u"/tmp/x.ZvBak"_qs},
      {u"/tmp/a.b/x"_qs, u"/tmp/a.b/x.ZvBak"_qs},
  };
  for (const auto& [in, out] : names) EXPECT_EQ(WithBackupExtension(in), out);
  EXPECT_EQ(DefaultBackupFileName(u"abc"_qs, QDate(2024, 3, 5)), u"abc 2024-03-05 备份.ZvBak"_qs);
}

TEST(ZtCleanup, KeepsRegisteredAndBooksDeletesOrphans) {
  TempRoot r(false);
  const QString data = r.File(u"data/"_qs);
  for (const char* d : {"abc", "orphan", "withbooks"}) QDir().mkpath(data + QString::fromLatin1(d));
  // Upper case on purpose: books are recognised whatever the case of their name, and a folder
  // holding them is kept although the list does not have it.
  WriteFileBytes(data + u"withbooks/DATA.MDB"_qs, "x");
  WriteFileBytes(data + u"orphan/Set.Ini"_qs, "x");
  // The list says "ABC" and the folder is "abc"; they must count as the same, or a registered
  // account set would be deleted.
  const QStringList deleted = CleanOrphanZtFolders(data, {u"ABC"_qs});
  EXPECT_EQ(deleted, QStringList{u"orphan"_qs});
  EXPECT_TRUE(QFileInfo(data + u"abc"_qs).isDir());
  EXPECT_TRUE(QFileInfo(data + u"withbooks"_qs).isDir());
}

TEST(ZtCleanup, TakesOnlyFoldersHoldingNothingButProgramFiles) {
  TempRoot r(false);
  const QString data = r.File(u"data/"_qs);
  const QString tpl = r.File(u"defzt/"_qs);
  WriteFileBytes(tpl + u"dymb.mdb"_qs, "t");
  // A folder with its content and whether the cleanup may take it. One file that the program does
  // not know, or a subfolder, is enough to keep it.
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
  // The list of registered folders is empty, so each folder here is an orphan and its content
  // alone decides.
  const QStringList deleted = CleanOrphanZtFolders(data, {}, tpl, &kept);
  for (const Case& c : cases) {
    const QString name = QString::fromUtf16(c.folder);
    EXPECT_EQ(deleted.contains(name), c.deleted) << name.toStdString();
    EXPECT_EQ(QFileInfo(data + name).isDir(), !c.deleted) << name.toStdString();
    // A folder that was not deleted has to be reported in kept, so each name is in exactly one of
    // the two lists.
    EXPECT_EQ(kept.contains(name), !c.deleted) << name.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(data + u"mybackups/abc 2024-01-01 备份.ZvBak"_qs));
}

TEST(ZtCleanup, RecognisesTheProgramsTemporaryNames) {
  // The name is made by the program's own function, so the maker and the recogniser are held to
  // the same form. If they drifted apart, the cleanup would take its own leftovers for somebody
  // else's files.
  const QString made = QFileInfo(ProgramTempName(u"/tmp/x/data.mdb"_qs)).fileName();
  EXPECT_TRUE(IsProgramTempFile(made)) << made.toStdString();
  // Two forms are accepted: a program file's name with a dot and six characters after it, and a
  // name that starts with a dot and ends in .ledger-tmp- with a number and a suffix.
  for (const char* name : {"Set.Ini.Ab12cD", "dg1.db.zzzzzz", ".data.mdb.ledger-tmp-12-ab"})
    EXPECT_TRUE(IsProgramTempFile(QString::fromLatin1(name))) << name;
  // "notes.txt.Ab12cD" has the right ending but not the name of a program file, and
  // "x.ledger-tmp-" has neither the leading dot nor the number.
  for (const char* name : {"Set.Ini", "notes.txt.Ab12cD", "data.mdb", "x.ledger-tmp-", "backup.ZvBak"})
    EXPECT_FALSE(IsProgramTempFile(QString::fromLatin1(name))) << name;
}

TEST(ZtRecovery, PutsBackBooksLeftAsideAndRemovesStaleTemporaries) {
  TempRoot r(false);
  const QString data = r.File(u"data/"_qs);
  const QString dead = u"999999999"_qs;  // above any process id
  // The id of this running process, so a temporary that carries it may still be in use.
  const QString live = QString::number(QCoreApplication::applicationPid());
  QDir().mkpath(data + u"cut"_qs);
  // The state after a restore was cut off between setting the old books aside and putting the new
  // ones in place: data.mdb is missing. The old file has to get its name back and the half-written
  // one has to go.
  WriteFileBytes(data + u"cut/.data.mdb.old.ledger-tmp-"_qs + dead + u"-1a"_qs, "books");
  WriteFileBytes(data + u"cut/.data.mdb.restore.ledger-tmp-"_qs + dead + u"-2b"_qs, "half");
  QDir().mkpath(data + u"done"_qs);
  // Here the new books are already in place, so the old ones set aside are only a leftover and
  // must not overwrite them.
  WriteFileBytes(data + u"done/data.mdb"_qs, "new books");
  WriteFileBytes(data + u"done/.data.mdb.old.ledger-tmp-"_qs + dead + u"-3c"_qs, "old books");
  WriteFileBytes(data + u"done/.Set.Ini.ledger-tmp-"_qs + live + u"-4d"_qs, "being written");
  WriteFileBytes(data + u"done/notes.txt"_qs, "mine");
  RecoverZtFolders(data);
  EXPECT_EQ(ReadFileBytes(data + u"cut/data.mdb"_qs), QByteArray("books"));
  EXPECT_EQ(QDir(data + u"cut"_qs).entryList(QDir::Files | QDir::Hidden), QStringList{u"data.mdb"_qs});
  EXPECT_EQ(ReadFileBytes(data + u"done/data.mdb"_qs), QByteArray("new books"));
  // What remains is the temporary of the live process, the books and the file the program does not
  // know. The expected list is in the order of entryList, by name.
  EXPECT_EQ(QDir(data + u"done"_qs).entryList(QDir::Files | QDir::Hidden),
            (QStringList{u".Set.Ini.ledger-tmp-"_qs + live + u"-4d"_qs, u"data.mdb"_qs, u"notes.txt"_qs}));
}

// The chooser over real lists.
class ChooserTest : public ZtFixture {};

TEST_F(ChooserTest, ListsSelectsLastAndEnters) {
  ASSERT_TRUE(Create(u"甲"_qs, u"abc"_qs));
  ASSERT_TRUE(Create(u"乙"_qs, u"def"_qs));
  // An empty folder without a row in the list; filling the chooser also runs the cleanup, which
  // removes it.
  QDir().mkpath(AppInfo.DataPath + u"stray"_qs);
  IniWriteString(kLastZangTaoKey, kZtxzSection, u"甲"_qs, AppInfo.IniFile);
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  EXPECT_EQ(frm.DbGrd1->RowCount(), 2);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.DataPath + u"stray"_qs));
  // A row must be current, as the remembered name is in the list.
  ASSERT_GE(frm.DbGrd1->CurrentRow(), 0);
  frm.btn1Click();
  EXPECT_TRUE(frm.HadSelect);
  EXPECT_EQ(ZtInfo.Name, u"甲"_qs);
  EXPECT_EQ(ZtInfo.DirName, u"abc"_qs);
  EXPECT_EQ(ZtInfo.Path, AppInfo.DataPath + u"abc/"_qs);
  EXPECT_EQ(IniReadString(kLastZangTaoKey, kZtxzSection, AppInfo.IniFile, QString()), u"甲"_qs);
}

TEST_F(ChooserTest, RowWithAnOddFolderIsNotEntered) {
  for (const QString& dir : {u"../set"_qs, u".."_qs, u"a/b"_qs}) {
    dm->ConToZangTaoLieBiao();
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"delete from ztlb"_qs);
    TDm1TestAccess::SqlConZangTaoLieBiao(*dm).ExecuteInOwnTransaction(u"insert into ztlb(ztm, ztdir) values ('坏', ?)"_qs, {dir});
    // ZtInfo is global, so it is emptied in each pass; otherwise a path from before could hide
    // that this row was refused.
    ZtInfo = TZtInfo();
    ui.Clear();
    TFrmZangTaoXuanZe frm;
    frm.ChuShiZhi();
    // Chosen by hand, so that the refusal comes from the folder name and not from a missing
    // selection.
    frm.DbGrd1->SetCurrentRow(0);
    frm.btn1Click();
    EXPECT_FALSE(frm.HadSelect) << dir.toStdString();
    EXPECT_EQ(ui.LastText(), u"连接到账套数据库失败！"_qs);
    EXPECT_TRUE(ZtInfo.Path.isEmpty());
  }
}

TEST_F(ChooserTest, FirstSetSelectedWhenNoneIsRemembered) {
  ASSERT_TRUE(Create(u"甲"_qs, u"abc"_qs));
  ASSERT_TRUE(Create(u"乙"_qs, u"def"_qs));
  // The premise of the test: creating account sets must not itself remember one as the last.
  ASSERT_TRUE(IniReadString(kLastZangTaoKey, kZtxzSection, AppInfo.IniFile, QString()).isEmpty());
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  EXPECT_EQ(frm.DbGrd1->CurrentRow(), 0);
  EXPECT_EQ(frm.DbGrd1->SelectedRows(), QList<int>{0});
  // A real click, which also covers the connection from the button to its handler; the other
  // chooser tests call the handler directly.
  QTest::mouseClick(frm.btn1, Qt::LeftButton);
  EXPECT_TRUE(frm.HadSelect);
  EXPECT_EQ(ZtInfo.Name, u"甲"_qs);
}

TEST_F(ChooserTest, NoSelectionAfterTheLastOneWasDeleted) {
  ASSERT_TRUE(Create(u"甲"_qs, u"abc"_qs));
  IniWriteString(kLastZangTaoKey, kZtxzSection, u"已删除"_qs, AppInfo.IniFile);
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  // A remembered name that is no longer in the list selects nothing, unlike an empty one, which
  // selects the first row. The operator thus does not enter another account set unawares.
  EXPECT_EQ(frm.DbGrd1->CurrentRow(), -1);
  frm.btn1Click();
  EXPECT_FALSE(frm.HadSelect);
  EXPECT_EQ(ui.LastText(), u"没有登录的账套"_qs);
}

TEST_F(ChooserTest, DamagedListDeletesNoAccountSet) {
  ASSERT_TRUE(Create(u"甲"_qs, u"abc"_qs));
  QDir().mkpath(AppInfo.DataPath + u"stray"_qs);
  // The connection to the list is closed before its file is overwritten.
  dm->CloseDm();
  WriteFileBytes(AppInfo.DataPath + u"main.mdb"_qs, "not a database");
  ui.Clear();
  TFrmZangTaoXuanZe frm;
  frm.ChuShiZhi();
  EXPECT_EQ(ui.LastText(), u"取得账套列表失败!"_qs);
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"abc/data.mdb"_qs).isFile());
  // Without a readable list each folder would look like an orphan. So the cleanup must not run at
  // all, and even this empty folder, which it would otherwise take, stays.
  EXPECT_TRUE(QFileInfo(AppInfo.DataPath + u"stray"_qs).isDir());
}

TEST(ZtDetail, DialogChecks) {
  ScriptedOperatorUi ui;
  ScopedOperatorUi guard(&ui);
  struct Case {
    QString name, dir, message;
  };
  // A folder of blanks counts as empty, and an underscore is neither a letter nor a digit.
  const std::vector<Case> cases = {
      {QString(), u"abc"_qs, u"账套名不能为空！"_qs},
      {u"甲"_qs, u"  "_qs, u"账套文件夹不能为空！"_qs},
      {u"甲"_qs, u"a_b"_qs, u"账套文件夹只能使用a-z字母加0-9数字组成，大小写不限！"_qs},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so HadSave cannot carry over from the one before.
    TFrmZangTaoXinXi dlg;
    dlg.Edtztm->setText(c.name);
    dlg.EdtZtwjj->setText(c.dir);
    dlg.btn1Click();
    EXPECT_FALSE(dlg.HadSave);
    EXPECT_EQ(ui.LastText(), c.message);
  }
  TFrmZangTaoXinXi dlg;
  dlg.Edtztm->setText(u" 甲 "_qs);
  dlg.EdtZtwjj->setText(u"AbC9"_qs);
  dlg.btn1Click();
  EXPECT_TRUE(dlg.HadSave);
  // The values are tidied on the way out: the name loses its outer blanks, and the folder goes
  // from "AbC9" to "abc9".
  EXPECT_EQ(dlg.Ztm(), u"甲"_qs);
  EXPECT_EQ(dlg.Ztwjj(), u"abc9"_qs);
}

}  // namespace
