// Core services, login, rights re-check, numbering and document writes on a real account set.

#include "data/bianhao.h"
#include "data/dbcheck.h"
#include "data/md5.h"
#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "db/fbtestutil.h"
#include "support/dmfixture.h"

#include <QFile>
#include <functional>

using namespace Qt::StringLiterals;

// The sales-out document's rights positions.
constexpr TDjQx kSaleQx = TDjQx::Of(QxPos::XiaoSouDan);

using Core = DmFixture;

// The first insert is valid and the second fails, so a count of 0 shows that the batch runs in one
// transaction and is rolled back whole. The error text starts with a fixed code, and the log names
// the statement that failed.
TEST_F(Core, BatchFailureLeavesNothingAndQueuesNothing) {
  QString err;
  EXPECT_FALSE(
      dm->dmExcSql({u"insert into wldwfl(lbbh, lbmc, cc) values ('A', 'a', 1)"_s, u"insert into nosuch values (1)"_s},
                   {}, kQxWuXu, Notice(Cmd::CategoryAdded), err));
  EXPECT_TRUE(err.startsWith(u"201101261431"_s)) << err.toStdString();
  EXPECT_TRUE(err.contains(u"NOSUCH"_s, Qt::CaseInsensitive));
  EXPECT_EQ(Count(u"select count(*) from wldwfl"_s), 0);
  EXPECT_EQ(dm->fCmdList.CmdCount(), 0);
  EXPECT_TRUE(Log().contains(u" ML:insert into nosuch"_s));
  EXPECT_TRUE(ui.shown.empty());  // the caller shows ErrText
}

TEST_F(Core, BatchCommitsRereadsAndQueues) {
  QString err;
  // The last value, 42, is the CtrlFormHandle and must come through the queue unchanged.
  TCommandInfo cmd{Cmd::CategoryAdded, u"A"_s, u"wldwfl"_s, {}, 42};
  ASSERT_TRUE(dm->dmExcSql({u"insert into wldwfl(lbbh, lbmc, cc) values ('A', '客户', 1)"_s},
                           {u"select lbmc from wldwfl where lbbh = 'A'"_s, u"  "_s}, kQxWuXu, cmd, err));
  EXPECT_TRUE(err.isEmpty());
  TCommandInfo queued;
  ASSERT_TRUE(dm->fCmdList.First(queued));
  EXPECT_EQ(queued.MessageID, Cmd::CategoryAdded);
  EXPECT_EQ(queued.CtrlFormHandle, 42);
  // One result per re-read statement, in order. The blank second statement yields an empty text
  // instead of being dropped, so positions in NeiRon still match the statements.
  const QStringList neiRon = queued.NeiRon.toStringList();
  ASSERT_EQ(neiRon.size(), 2);
  EXPECT_EQ(DataPacket::FromXml(neiRon[0]).rows.value(0).value(0).toString(), u"客户"_s);
  EXPECT_TRUE(neiRon[1].isEmpty());

  // The write stands when only the re-read fails: true with the warning, the notice disarmed.
  dm->fCmdList.DelFirstCommand();
  ASSERT_TRUE(dm->dmExcSql({u"insert into wldwfl(lbbh, lbmc, cc) values ('B', 'b', 1)"_s},
                           {u"select nosuch from wldwfl"_s}, kQxWuXu, cmd, err));
  EXPECT_EQ(err, u"命令执行成功，但数据同步发生错误，不影响正常使用。"_s);
  EXPECT_EQ(Count(u"select count(*) from wldwfl"_s), 2);
  ASSERT_TRUE(dm->fCmdList.First(queued));
  // The notice is still queued but with MessageID -1, so it no longer announces an added category
  // without data to go with it.
  EXPECT_EQ(queued.MessageID, -1);
  EXPECT_TRUE(Log().contains(u"201101272257"_s));

  // No re-read statements: NeiRon stays as given.
  dm->fCmdList.DelFirstCommand();
  cmd.NeiRon = QStringList{u"given"_s};
  // An empty batch is a success too and still queues its notice. Other tests use this form to run
  // nothing but the rights check.
  ASSERT_TRUE(dm->dmExcSql({}, {}, kQxWuXu, cmd, err));
  ASSERT_TRUE(dm->fCmdList.First(queued));
  EXPECT_EQ(queued.NeiRon.toStringList(), QStringList{u"given"_s});
}

// Services check name, password, login flag and rights against ygzl on every call, not against
// CurrentUser. Each step below changes the row behind the program's back and expects the next call
// to notice.
TEST_F(Core, RightsRecheckReadsTheDatabase) {
  const int pos = kSaleQx.DjTjQx;
  QString err;
  ASSERT_TRUE(dm->dmExcSql({}, {}, pos, TCommandInfo{}, err)) << err.toStdString();
  // Another operator withdraws the right; CurrentUser still holds the old text.
  Exec(u"update ygzl set qx = '"_s + QString(15, u'1') + u"0' where ygxm = '默认员工'"_s);
  // The copy in memory still grants the right, so the refusal that follows can come only from the
  // database.
  EXPECT_TRUE(CurrentUser.GetQuanXian(pos));
  EXPECT_FALSE(dm->dmExcSql({}, {}, pos, TCommandInfo{}, err));
  EXPECT_EQ(err, u"该操作需要：销售出库单添加 权限"_s);
  QString lsh;
  EXPECT_FALSE(dm->dmDjbcA({}, {}, pos, TCommandInfo{}, u"xsdzbst"_s, err, lsh));
  EXPECT_EQ(err, u"该操作需要：销售出库单添加 权限"_s);
  // The other document writes re-read it inside their own transactions too.
  Exec(u"insert into xsdzb(lsh, djbh, djje, yjje, ywrq, djlx) values ('X', 'X', 0, 0, '2024-3-5', 4)"_s);
  // A modification, a deletion and an audit of the same document, each passing the withdrawn
  // right. The calls run later, inside the loop, and share err by reference, which is why it is
  // cleared before each one.
  const std::function<bool()> writes[] = {
      [&] { return dm->dmDjBcU({u"delete from xsdcb"_s}, {}, pos, TCommandInfo{}, u"xsdzb"_s, u"X"_s, err); },
      [&] { return dm->dmDjSc(pos, err, u"X"_s, u"xsdzb"_s, TCommandInfo{}); },
      [&] { return dm->dmDjsh(pos, err, u"X"_s, u"xsdzb"_s, TCommandInfo{}, 1, {}); },
  };
  for (const auto& write : writes) {
    err.clear();
    EXPECT_FALSE(write());
    EXPECT_EQ(err, u"该操作需要：销售出库单添加 权限"_s);
  }
  // Still present and with ysh = 0: neither the deletion nor the audit got through before the
  // refusal.
  EXPECT_EQ(Count(u"select count(*) from xsdzb where lsh = 'X' and ysh = 0"_s), 1);
  // A refused read tells the operator why, on every read path.
  QStringList results;
  QList<DataPacket> packets;
  EXPECT_FALSE(dm->dmGetSj2({u"select * from xtsz"_s}, results, pos));
  EXPECT_FALSE(dm->dmGetSj1({u"select * from xtsz"_s}, packets, pos));
  EXPECT_FALSE(dm->dmGetSjSnapshot({u"select * from xtsz"_s}, packets, pos));
  // Three refused reads give three boxes. The writes above return the text in err instead and
  // leave showing it to the caller.
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList(3, u"该操作需要：销售出库单添加 权限"_s));
  // Position 2 needs no right, even with an empty rights text.
  Exec(u"update ygzl set qx = '' where ygxm = '默认员工'"_s);
  EXPECT_TRUE(dm->dmGetSj2({u"select * from xtsz"_s}, results, kQxWuXu));
  // A changed password or a withdrawn login refuses every service.
  Exec(u"update ygzl set mm = '"_s + StrToMd5Hex(u"新"_s) + u"' where ygxm = '默认员工'"_s);
  EXPECT_FALSE(dm->dmExcSql({}, {}, kQxWuXu, TCommandInfo{}, err));
  EXPECT_EQ(err, u"用户密码错误！"_s);
  // The password goes back to null, which leaves kdl = 0 as the reason for refusal. The message is
  // then the one for an unknown user, not one about rights.
  Exec(u"update ygzl set mm = null, kdl = 0 where ygxm = '默认员工'"_s);
  EXPECT_FALSE(dm->dmExcSql({}, {}, kQxWuXu, TCommandInfo{}, err));
  EXPECT_EQ(err, u"此用户不存在！"_s);
}

// The message does not tell a barred operator (kdl 0) from a name that does not exist. A name
// containing quotes is compared as plain text, so it finds no row and cannot widen the condition.
TEST_F(Core, LoginChecks) {
  Exec(u"insert into ygzl(id, ygxm, kdl, mm, qx) values ('2', '张三', 1, '"_s + StrToMd5Hex(u"密码"_s) +
       u"', '0101')"_s);
  Exec(u"insert into ygzl(id, ygxm, kdl) values ('3', '李四', 0)"_s);
  const struct {
    const char16_t* name;
    const char16_t* pass;
    const char16_t* reStr;  // empty: logs in
  } cases[] = {
      {u"张三", u"密码", u""},           {u"张三", u"", u"用户密码错误！"}, {u"李四", u"", u"此用户不存在！"},
      {u"王五", u"", u"此用户不存在！"}, {u"默认员工", u"", u""},           {u"x' or '1'='1", u"", u"此用户不存在！"},
  };
  for (const auto& c : cases) {
    QString re;
    const bool ok = dm->dmDenLuYanZen(QString::fromUtf16(c.name), QString::fromUtf16(c.pass), re);
    EXPECT_EQ(ok, QString::fromUtf16(c.reStr).isEmpty()) << QString::fromUtf16(c.name).toStdString();
    EXPECT_EQ(re, QString::fromUtf16(c.reStr));
  }
  QString re;
  ASSERT_TRUE(dm->dmDenLuYanZen(u"张三"_s, u"密码"_s, re));
  EXPECT_EQ(CurrentUser.ID, u"2"_s);
  EXPECT_EQ(CurrentUser.QuanXian, u"0101"_s);
  // The legacy digest was replaced by the salted form at this login; it still opens, and services pass.
  const QString stored = First(u"select mm from ygzl where id = '2'"_s).toString();
  EXPECT_TRUE(stored.startsWith(u"pbkdf2-sha256$"_s)) << stored.toStdString();
  // CurrentUser must take over the new salted text along with the row. Services compare it with
  // the database, so keeping the old digest would refuse the very next call.
  EXPECT_EQ(CurrentUser.Pass, stored);
  EXPECT_TRUE(VerifyOperatorPassword(stored, u"密码"_s));
  QString err;
  EXPECT_TRUE(dm->dmExcSql({}, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
  // Now checked against the salted form, where the right password opens and a wrong one does not.
  ASSERT_TRUE(dm->dmDenLuYanZen(u"张三"_s, u"密码"_s, re)) << re.toStdString();
  EXPECT_FALSE(dm->dmDenLuYanZen(u"张三"_s, u"密码x"_s, re));

  QString xml;
  ASSERT_TRUE(dm->dmGetUserNameList(xml));
  QStringList names;
  for (const DataRow& r : DataPacket::FromXml(xml).rows) names << r.value(0).toString();
  // The list offers operators that may log in, so the one with kdl 0 is left out and two of three
  // remain.
  EXPECT_EQ(names.size(), 2);
  EXPECT_FALSE(names.contains(u"李四"_s));
}

TEST_F(Core, LoginTakesTheStoredNameAndTrimsTheTypedOne) {
  QString re;
  for (const char16_t* typed : {u"默认员工 ", u" 默认员工", u"默认员工"}) {
    // Emptied each time, so that a name left from the previous pass cannot satisfy the check
    // below. The stored name is taken, without the typed blanks.
    CurrentUser = TUser{};
    ASSERT_TRUE(dm->dmDenLuYanZen(QString::fromUtf16(typed), QString(), re)) << re.toStdString();
    EXPECT_EQ(CurrentUser.Name, u"默认员工"_s);
  }
}

TEST_F(Core, PasswordsOutsideTheChineseCodePageAreTold) {
  // A legacy MD5 digest cannot tell these apart ('?' for every such character); the salted one can.
  const QString stored = OperatorPasswordDigest(u"😀😀😀😀"_s);
  EXPECT_TRUE(VerifyOperatorPassword(stored, u"😀😀😀😀"_s));
  EXPECT_FALSE(VerifyOperatorPassword(stored, u"????"_s));
  Exec(u"update ygzl set mm = '"_s + stored + u"' where ygxm = '默认员工'"_s);
  QString re;
  EXPECT_FALSE(dm->dmDenLuYanZen(u"默认员工"_s, u"????"_s, re));
  EXPECT_EQ(re, u"用户密码错误！"_s);
  EXPECT_TRUE(dm->dmDenLuYanZen(u"默认员工"_s, u"😀😀😀😀"_s, re)) << re.toStdString();
  bool legacy = true;
  // An empty stored value together with an empty password passes and is reported as a legacy form.
  EXPECT_TRUE(VerifyOperatorPassword(QString(), QString(), &legacy));
  EXPECT_TRUE(legacy);
  EXPECT_TRUE(VerifyOperatorPassword(StrToMd5Hex(u"abc"_s), u"abc"_s));
  // A text with the salted prefix but without its remaining parts is refused, even for an empty
  // password.
  EXPECT_FALSE(VerifyOperatorPassword(u"pbkdf2-sha256$broken"_s, u""_s));
}

TEST_F(Core, PasswordColumnStepRunsAndLeavesRoomForSaltedDigests) {
  // The loop looks up the upgrade step for column mm. If none matched, step would stay empty and
  // the assertion after it stops the test.
  TDbStructStep step;
  for (const TDbStructStep& s : SchemaSql::UpdateDbStructSteps())
    if (s.Field == u"mm"_s) step = s;
  ASSERT_FALSE(step.Sqls.isEmpty());
  QString err;
  ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
  QStringList results;
  ASSERT_TRUE(dm->dmGetSj2({step.ProbeSql}, results, kQxWuXu));
  const DataPacket probe = DataPacket::FromXml(results.value(0));
  ASSERT_GE(probe.FieldIndex(step.Field), 0);
  // Reads the column width through the step's own probe statement and requires at least the step's
  // MinSize.
  EXPECT_GE(probe.fields[probe.FieldIndex(step.Field)].size, step.MinSize);
  // The employee detail procedure returns a salted digest whole.
  const QString digest = OperatorPasswordDigest(u"x"_s);
  Exec(u"insert into ygzl(id, ygxm, kdl, mm) values ('9', '九', 1, '"_s + digest + u"')"_s);
  ASSERT_TRUE(dm->dmGetSj2({u"select mm from fun_ygxxxq('9', '')"_s}, results, kQxWuXu));
  // section from index 3 takes everything after the third $, the tail of the digest. A result
  // column that is too narrow would cut exactly this part.
  EXPECT_TRUE(results.value(0).contains(digest.section(u'$', 3)));
}

// The unknown column in the where clause makes both statements fail, because a failure is what
// brings the statement text into the log.
TEST_F(Core, PasswordDigestsAreMaskedInTheLog) {
  const QString digest = StrToMd5Hex(u"秘密"_s);
  QString err;
  EXPECT_FALSE(
      dm->dmExcSql({u"update ygzl set mm = '"_s + digest + u"' where nosuch = 1"_s}, {}, kQxWuXu, TCommandInfo{}, err));
  EXPECT_TRUE(Log().contains(u"201101261431"_s));
  EXPECT_FALSE(Log().contains(digest));
  // This digest goes to bz, not mm, so it has to be recognised by its own form rather than by the
  // column it is written to.
  const QString salted = OperatorPasswordDigest(u"秘密"_s);
  EXPECT_FALSE(
      dm->dmExcSql({u"update ygzl set bz = '"_s + salted + u"' where nosuch = 1"_s}, {}, kQxWuXu, TCommandInfo{}, err));
  EXPECT_FALSE(Log().contains(salted.section(u'$', 3)));
}

TEST_F(Core, ReadsAndAccountSetList) {
  QList<DataPacket> packets;
  ASSERT_TRUE(dm->dmGetSj1({u"select count(*) from bhgz"_s, u"select stm from bhgz order by stm"_s}, packets, kQxWuXu));
  ASSERT_EQ(packets.size(), 2);
  EXPECT_EQ(packets[0].rows[0].value(0).toInt(), 12);
  EXPECT_EQ(packets[1].RowCount(), 12);
  // A failing statement: box and log, earlier results kept.
  EXPECT_FALSE(dm->dmGetSj1({u"select count(*) from bhgz"_s, u"select * from nosuch"_s}, packets, kQxWuXu));
  // The first statement's packet survives the failure of the second, with the single row that
  // count(*) returns.
  EXPECT_EQ(packets.value(0).RowCount(), 1);
  ASSERT_EQ(ui.Texts(u"error"_s).size(), 1);
  EXPECT_TRUE(ui.Texts(u"error"_s)[0].startsWith(u"数据库查询失败！"_s));
  EXPECT_TRUE(Log().contains(u" ML:select * from nosuch"_s));

  // The snapshot read hands the packets themselves; its text form is the same packets as XML.
  QStringList texts;
  // The two overloads differ in their output type, packets or XML texts. Parsing the texts must
  // give back equal packets, so callers can use either.
  const QStringList both{u"select count(*) from bhgz"_s, u"select stm, qz, bhw from bhgz order by stm"_s};
  ASSERT_TRUE(dm->dmGetSjSnapshot(both, packets, kQxWuXu));
  ASSERT_TRUE(dm->dmGetSjSnapshot(both, texts, kQxWuXu));
  ASSERT_EQ(packets.size(), 2);
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(packets[1].RowCount(), 12);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(DataPacket::FromXml(texts[i]), packets[i]);

  QString xml;
  ASSERT_TRUE(dm->dmGetZtList(xml));
  EXPECT_NO_THROW(DataPacket::FromXml(xml));
  EXPECT_TRUE(dm->ConToDyMbDb());
  dm->CloseDm();
  // CloseDm also disconnects the account set, not only the list and the template database.
  EXPECT_FALSE(TDm1TestAccess::SqlCon1(*dm).IsConnected());
}

TEST_F(Core, MissingDatabaseIsReported) {
  // Points at an account set that has no database, so the connection fails and the operator gets a
  // plain message.
  SetZtInfo(u"x"_s, u"missing"_s);
  EXPECT_FALSE(dm->dmConToZtDb());
  EXPECT_EQ(ui.LastText(), u"连接到账套数据库失败！"_s);
  EXPECT_FALSE(dm->ConToDyMbDb());
  EXPECT_TRUE(ui.LastText().startsWith(u"读取系统设置库失败!"_s));
}

// A second program on the same root, or a root without its list: said in Chinese, the engine's text logged.
TEST_F(Core, ListHeldElsewhereOrMissingIsSaidInChinese) {
  const QString list = AppInfo.DataPath + u"main.mdb"_s;
  // The list must be released first, or the other process could not open it.
  dm->CloseDm();
  {
    // Holds the list open until the end of this block. The rename further down needs the file free
    // again.
    IsqlHolder other(list);
    ASSERT_TRUE(other.Ready());
    // Drops earlier boxes, so that LastText can come only from the failed connection.
    ui.Clear();
    EXPECT_FALSE(dm->ConToZangTaoLieBiao());
    EXPECT_EQ(ui.LastText(),
              u"连接账套数据库失败!错误信息如下:\r\n"
              u"该账套正在被另一个程序使用，同一时刻只能运行本程序的一个实例！"_s);
  }
  EXPECT_TRUE(Log().contains(u"already opened"_s, Qt::CaseInsensitive) || Log().contains(u"lock"_s));
  ASSERT_TRUE(QFile::rename(list, list + u".away"_s));
  EXPECT_FALSE(dm->ConToZangTaoLieBiao());
  EXPECT_EQ(ui.LastText(),
            u"连接账套数据库失败!错误信息如下:\r\n找不到数据库文件“"_s + QDir::toNativeSeparators(list) + u"”。"_s);
  // Apart from letters that occur in the path, the message may hold no small Latin letter. This
  // catches engine text slipping into the box.
  for (QChar c : ui.LastText())
    EXPECT_FALSE(c >= u'a' && c <= u'z' && !list.contains(c)) << ui.LastText().toStdString();
  ASSERT_TRUE(QFile::rename(list + u".away"_s, list));
  // A failure leaves nothing behind that blocks a later attempt: once the file is back, the
  // connection works.
  EXPECT_TRUE(dm->ConToZangTaoLieBiao());
}

// ---- numbering and document writes ----

namespace {
// The placeholders stand bare, outside quotes, as the filling needs them. The key and number are
// put in when the document is saved, and both come with their own quotes.
QString SaleSql() {
  return u"insert into xsdzb(lsh, djbh, djje, ywrq, djlx, jsrid, lryid) values (||L|S|H||, ||D|J|B|H||, 0, "
         "'2024-3-5', 4, '1', '1')"_s;
}
}  // namespace

// Each row is a rule with the first two numbers it must give on the fixture's day, 2024-3-5. The
// last row has no rule and falls back to the prefix No. with a full date and three digits.
TEST_F(Core, NumberingTable) {
  const struct {
    const char* qz;
    const char* bhw;  // nullptr: no rule row
    const char* first;
    const char* second;
  } cases[] = {
      {"XSD-", "4223", "XSD-20240305001", "XSD-20240305002"},
      {"XSD-", "0004", "XSD-0001", "XSD-0002"},
      {"XSD-", "2223", "XSD-240305001", "XSD-240305002"},
      {"XSD-", "42", "XSD-20240305001", "XSD-20240305002"},
      {"O'K_", "0002", "O'K_01", "O'K_02"},
      {"", nullptr, "No.20240305001", "No.20240305002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bhw ? c.bhw : "no rule");
    // Each row starts without documents, so its sequence begins at 1 whatever the row before it
    // saved.
    Exec(u"delete from xsdzb"_s);
    Exec(u"delete from bhgz where stm = 'xsdzbst'"_s);
    if (c.bhw)
      Exec(u"insert into bhgz(stm, qz, bhw) values ('xsdzbst', "_s + QuotedStr(QString::fromLatin1(c.qz)) + u", '"_s +
           QString::fromLatin1(c.bhw) + u"')"_s);
    // The callers name the view in mixed case; the rule is still found.
    EXPECT_EQ(dm->dmGetNewBianHao(u"Xsdzbst"_s), QString::fromLatin1(c.first));
    for (const char* expected : {c.first, c.second}) {
      QString err, lsh;
      ASSERT_TRUE(dm->dmDjbcA({SaleSql()}, {}, kSaleQx.DjTjQx, Notice(Cmd::RecordAdded), u"Xsdzbst"_s, err, lsh))
          << err.toStdString();
      EXPECT_EQ(First(u"select djbh from xsdzb where lsh = "_s + QuotedStr(lsh)).toString(),
                QString::fromLatin1(expected));
      // The serial key lsh follows the clock, so two saves within the same millisecond would get
      // the same key.
      clock.AdvanceMs(1);
    }
  }
}

TEST_F(Core, NumberingPrefixIsNoPattern) {
  // "X_" must not match "XA": the probe takes the head literally.
  Exec(u"update bhgz set qz = 'X_', bhw = '0003' where stm = 'xsdzbst'"_s);
  Exec(u"insert into xsdzb(lsh, djbh, djlx) values ('1', 'XA999', 4)"_s);
  // If _ matched any character, XA999 would count as the highest number and the result would be
  // X_1000 instead of X_001.
  EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), u"X_001"_s);
  // A sequence outgrowing its digits keeps all of them.
  Exec(u"insert into xsdzb(lsh, djbh, djlx) values ('2', 'X_999', 4)"_s);
  // The probe takes numbers of 2 + 3 = 5 characters, finds X_999 and goes on to 1000. X_1000 has
  // six characters, so the step after this one depends on the search past the digits.
  EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), u"X_1000"_s);
  Exec(u"insert into xsdzb(lsh, djbh, djlx) values ('3', 'X_1000', 4)"_s);
  EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), u"X_1001"_s);
}

// Each view numbers only its own type, and past the digits the first free number is the first gap,
// with and without the upgrade's descending index.
TEST_F(Core, NumberingPerTypeAndFirstGapPastTheDigits) {
  Exec(u"update bhgz set qz = 'X_', bhw = '0003' where stm = 'xsdzbst'"_s);
  Exec(u"delete from bhgz where lower(stm) = 'xsthdzbst'"_s);
  Exec(u"insert into bhgz(stm, qz, bhw) values ('xsthdzbst', 'Y_', '0003')"_s);
  Exec(u"insert into xsdzb(lsh, djbh, djlx) values ('R1', 'Y_005', 5)"_s);
  // A type 4 document carrying the prefix of the returns. Were it counted, the returns would
  // continue at Y_901 instead of Y_006.
  Exec(u"insert into xsdzb(lsh, djbh, djlx) values ('R2', 'Y_900', 4)"_s);
  {
    // One transaction for the 1299 inserts, with 1234 left out as the gap to be found.
    fb::Transaction tr(TDm1TestAccess::SqlCon1(*dm));
    for (int i = 1; i <= 1300; ++i)
      if (i != 1234)
        tr.Execute(u"insert into xsdzb(lsh, djbh, djlx) values (?, ?, 4)"_s,
                   {u"S"_s + QString::number(i), BianHaoCandidate(u"X_"_s, i, 3)});
    tr.Commit();
  }
  for (bool indexed : {false, true}) {
    SCOPED_TRACE(indexed ? "indexed" : "plain");
    if (indexed) {
      // Applied in the second pass only, so the first one numbers without the index. Both must
      // give the same numbers, since an index may change the speed but not the result.
      QString err;
      // The start-up upgrade's descending djbh indexes (with the lists' counter table).
      for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps()) {
        if (step.Field == u"DJLB1"_s) {
          ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
        }
      }
      // Without this check a missing index would go unnoticed, and the second pass would repeat
      // the first.
      ASSERT_EQ(Count(u"select count(*) from rdb$indices where rdb$index_name = 'IDX_XSDZB_DJBH_D'"_s), 1);
    }
    EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), u"X_1234"_s);
    EXPECT_EQ(dm->dmGetNewBianHao(u"XsThDzbSt"_s), u"Y_006"_s);
  }
  Exec(u"insert into xsdzb(lsh, djbh, djlx) values ('S1234', 'X_1234', 4)"_s);
  // With the gap filled, the taken numbers run on to 1300, so the next one is 1301.
  EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), u"X_1301"_s);
}

// Two rules of one master table that give the same number ("A" + five digits for sales, "A0" + four
// for returns): the unique key covers the table, so each type skips the numbers the other took.
TEST_F(Core, NumberingSkipsNumbersTakenByAnotherTypeOfTheTable) {
  Exec(u"update bhgz set qz = 'A', bhw = '0005' where stm = 'xsdzbst'"_s);
  Exec(u"delete from bhgz where lower(stm) = 'xsthdzbst'"_s);
  Exec(u"insert into bhgz(stm, qz, bhw) values ('xsthdzbst', 'A0', '0004')"_s);
  // The same insert with type 5. The search text includes the neighbouring values, so the 4 in the
  // date is not touched.
  const QString returns = QString(SaleSql()).replace(u", 4, '1'"_s, u", 5, '1'"_s);
  const struct {
    const char* view;
    const char* number;
  } saves[] = {{"xsdzbst", "A00001"}, {"xsthdzbst", "A00002"}, {"xsthdzbst", "A00003"},
               {"xsdzbst", "A00004"}, {"xsdzbst", "A00005"},   {"xsthdzbst", "A00006"}};
  // The second save shows the skip: returns have no number of their own yet and would start at
  // A00001, which sales has taken, so they get A00002. Later sales continues from its own A00001,
  // passes 2 and 3, and takes A00004.
  for (const auto& v : saves) {
    const QString view = QString::fromLatin1(v.view);
    EXPECT_EQ(dm->dmGetNewBianHao(view), QString::fromLatin1(v.number)) << v.view;
    QString err, lsh;
    ASSERT_TRUE(dm->dmDjbcA({view == u"xsdzbst"_s ? SaleSql() : returns}, {}, kSaleQx.DjTjQx, Notice(Cmd::RecordAdded),
                            view, err, lsh))
        << v.view << ": " << err.toStdString();
    EXPECT_EQ(First(u"select djbh from xsdzb where lsh = "_s + QuotedStr(lsh)).toString(),
              QString::fromLatin1(v.number));
    clock.AdvanceMs(1);
  }
}

// Past the sequence's digits the numbering goes on after the run of taken numbers it recorded; a
// deleted or renumbered document drops the record, so its number is found again as the first gap.
TEST_F(Core, NumberingPastTheDigitsKeepsItsRunAndFindsGapsAgain) {
  QString err;
  // Runs the whole upgrade, since BHJL and whatever drops its records have to exist before the
  // documents are written.
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
  Exec(u"update bhgz set qz = 'X_', bhw = '0003' where stm = 'xsdzbst'"_s);
  {
    fb::Transaction tr(TDm1TestAccess::SqlCon1(*dm));
    // Every seventh document is of type 5. The run covers numbers taken in the table by either
    // type, so the mixture must not break it.
    for (int i = 1; i <= 1500; ++i)
      tr.Execute(u"insert into xsdzb(lsh, djbh, djlx) values (?, ?, ?)"_s,
                 {u"S"_s + QString::number(i), BianHaoCandidate(u"X_"_s, i, 3), i % 7 == 0 ? 5 : 4});
    tr.Commit();
  }
  // Length 6 is the two characters of X_ plus four digits. The run therefore starts at 1000, the
  // first sequence past the rule's three digits.
  auto run = [&] {
    const DataPacket p = Q(u"select qs, zs from BHJL where tb = 'xsdzb' and head = 'X_' and len = 6"_s);
    return p.RowCount() ? p.rows[0].value(0).toString() + u".."_s + p.rows[0].value(1).toString() : u"none"_s;
  };
  // The steps build on each other, so their order matters. After X_1200 is deleted the walk stops
  // there and records 1000..1199; once it is saved again, the next preview passes 1501 and 1502
  // and records 1000..1502. In the last step 1000 itself is free, so nothing is taken before the
  // gap and no run is recorded.
  const struct {
    const char* change;  // run first; null for none
    bool save;  // a document saved (else the number previewed)
    const char* number;
    const char* run;  // BHJL afterwards
  } steps[] = {
      {nullptr, false, "X_1501", "1000..1500"},
      {nullptr, true, "X_1501", "1000..1500"},
      // A few numbers past the run are walked again rather than written each time.
      {nullptr, true, "X_1502", "1000..1500"},
      {"delete from xsdzb where djbh = 'X_1200'", false, "X_1200", "1000..1199"},
      {nullptr, true, "X_1200", "1000..1199"},
      {nullptr, false, "X_1503", "1000..1502"},
      {"update xsdzb set djbh = 'X_1300x' where djbh = 'X_1300'", false, "X_1300", "1000..1299"},
      {"insert into xsdzb(lsh, djbh, djlx) values ('T1', 'X_1300', 6)", false, "X_1503", "1000..1502"},
      // Taken behind the numbering's back, above the run: the walk still sees it.
      {"insert into xsdzb(lsh, djbh, djlx) values ('T2', 'X_1503', 1)", true, "X_1504", "1000..1502"},
      {"delete from xsdzb where djbh = 'X_1000'", true, "X_1000", "none"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.number);
    if (s.change) Exec(QString::fromLatin1(s.change));
    if (s.save) {
      QString lsh;
      ASSERT_TRUE(dm->dmDjbcA({SaleSql()}, {}, kSaleQx.DjTjQx, Notice(Cmd::RecordAdded), u"xsdzbst"_s, err, lsh))
          << err.toStdString();
      EXPECT_EQ(First(u"select djbh from xsdzb where lsh = "_s + QuotedStr(lsh)).toString(),
                QString::fromLatin1(s.number));
      clock.AdvanceMs(1);
    } else {
      EXPECT_EQ(dm->dmGetNewBianHao(u"xsdzbst"_s), QString::fromLatin1(s.number));
    }
    EXPECT_EQ(run(), QString::fromLatin1(s.run));
  }
}

TEST_F(Core, AddReturnsSerialKeyAndRereads) {
  QString err, lsh;
  // The key in the re-read statement stands inside quotes and is filled there too, unlike in the
  // writes; otherwise the query would find no row and NeiRon would lack the number.
  ASSERT_TRUE(dm->dmDjbcA({SaleSql(), u"insert into xsdcb(lsh, xh, sl, dj, je) values (||L|S|H||, 1, 1, 1, 1)"_s},
                          {u"select djbh from xsdzbst where lsh = '||L|S|H||'"_s}, kSaleQx.DjTjQx,
                          Notice(Cmd::RecordAdded, u"xsdzbst"_s), u"xsdzbst"_s, err, lsh));
  EXPECT_EQ(lsh, u"20240305101112345"_s);
  EXPECT_TRUE(err.isEmpty());
  TCommandInfo queued;
  ASSERT_TRUE(dm->fCmdList.First(queued));
  EXPECT_TRUE(queued.NeiRon.toStringList().value(0).contains(u"XSD-2024030001"_s));
  EXPECT_EQ(Count(u"select count(*) from xsdcb where lsh = '20240305101112345'"_s), 1);

  // A failing statement rolls back the whole document.
  clock.AdvanceMs(5);
  EXPECT_FALSE(dm->dmDjbcA({SaleSql(), u"insert into xsdcb(lsh, nosuch) values (||L|S|H||, 1)"_s}, {}, kSaleQx.DjTjQx,
                           TCommandInfo{}, u"xsdzbst"_s, err, lsh));
  EXPECT_TRUE(err.contains(u"NOSUCH"_s, Qt::CaseInsensitive));
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 1);
  // Still the one notice of the first save: the failed document queued nothing.
  EXPECT_EQ(dm->fCmdList.CmdCount(), 1);

  // The re-read failing after the commit: saved, true, the warning in ErrText.
  clock.AdvanceMs(5);
  ASSERT_TRUE(dm->dmDjbcA({SaleSql()}, {u"select nosuch from xsdzb"_s}, kSaleQx.DjTjQx, TCommandInfo{}, u"xsdzbst"_s,
                          err, lsh));
  EXPECT_EQ(err, u"数据已正常写入，但在执行数据同步时失败，并不影响正常使用！"_s);
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 2);
}

// An audited document (ysh 1) can be neither changed nor deleted. For a document that is gone the
// two differ: changing it is an error, while deleting it succeeds because the wanted state is
// already there.
TEST_F(Core, ModifyAndDelete) {
  Exec(u"insert into xsdzb(lsh, djbh, djlx, ysh) values ('A', 'N1', 4, 0)"_s);
  Exec(u"insert into xsdzb(lsh, djbh, djlx, ysh) values ('B', 'N2', 4, 1)"_s);
  QString err;
  EXPECT_TRUE(dm->dmDjBcU({u" update xsdzb set bz = 'x' where lsh = 'A' "_s}, {}, kSaleQx.DjXgQx, TCommandInfo{},
                          u"xsdzb"_s, u"A"_s, err));
  EXPECT_EQ(First(u"select bz from xsdzb where lsh = 'A'"_s).toString(), u"x"_s);
  const struct {
    const char* lsh;
    bool modifyOk, deleteOk;
    const char16_t* modifyErr;
    const char16_t* deleteErr;
  } cases[] = {
      {"B", false, false, u"此单据已审核，如需修改请先反审本单！", u"此单据已审核，如需删除请先反审本单！"},
      {"GONE", false, true, u"此单据不存在！", u""},
      {"A", true, true, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lsh);
    const QString lsh = QString::fromLatin1(c.lsh);
    // A success leaves no text in err, so it is emptied first to keep the previous message from
    // being read as this one's.
    err.clear();
    EXPECT_EQ(dm->dmDjBcU({}, {}, kSaleQx.DjXgQx, TCommandInfo{}, u"xsdzb"_s, lsh, err), c.modifyOk);
    EXPECT_EQ(err, QString::fromUtf16(c.modifyErr));
    err.clear();
    EXPECT_EQ(dm->dmDjSc(kSaleQx.DjScQx, err, lsh, u"xsdzb"_s, Notice(Cmd::RecordDeleted)), c.deleteOk);
    EXPECT_EQ(err, QString::fromUtf16(c.deleteErr));
  }
  // Of the two documents, the audited B is left.
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 1);
}

// The update is committed before the re-read runs, so a failing re-read cannot undo it. The call
// returns true with a warning, and the queued notice is disarmed with MessageID -1.
TEST_F(Core, ModifyStandsWhenOnlyTheRereadFails) {
  Exec(u"insert into xsdzb(lsh, djbh, djlx, ysh) values ('A', 'N1', 4, 0)"_s);
  QString err;
  ASSERT_TRUE(dm->dmDjBcU({u"update xsdzb set bz = 'x' where lsh = 'A'"_s}, {u"select nosuch from xsdzb"_s},
                          kSaleQx.DjXgQx, Notice(Cmd::RecordModified, u"xsdzbst"_s), u"xsdzb"_s, u"A"_s, err));
  EXPECT_EQ(err, u"数据已正常写入，但在执行数据同步时失败，并不影响正常使用！"_s);
  EXPECT_EQ(First(u"select bz from xsdzb where lsh = 'A'"_s).toString(), u"x"_s);
  TCommandInfo queued;
  ASSERT_TRUE(dm->fCmdList.First(queued));
  EXPECT_EQ(queued.MessageID, -1);
}

// ---- database check ----

TEST_F(Core, DatabaseCheck) {
  QString err;
  EXPECT_TRUE(CheckDbVersion(err, TDm1TestAccess::SqlCon1(*dm)));
  // The version table must hold exactly one row; further down a second row is reported as
  // tampering.
  EXPECT_EQ(Count(u"select count(*) from VERSION_NUMBER"_s), 1);
  // Firebird stores unquoted names in upper case, so the view has to be looked up that way.
  EXPECT_EQ(Count(u"select count(*) from rdb$relations where rdb$relation_name = 'XSDZBST'"_s), 1);

  Exec(u"update VERSION_NUMBER set VER_NO = 2"_s);
  EXPECT_FALSE(CheckDbVersion(err, TDm1TestAccess::SqlCon1(*dm)));
  EXPECT_EQ(err, u"所选择的账套其数据库版本号高于当前所使用的软件版本号，请下载最新版本的软件使用！"_s);
  // The version goes back to 1 together with the new name, so the name alone causes the refusal.
  Exec(u"update VERSION_NUMBER set VER_NO = 1, APP_NAME = 'other'"_s);
  EXPECT_FALSE(CheckDbVersion(err, TDm1TestAccess::SqlCon1(*dm)));
  EXPECT_EQ(err, u"此数据库不是本软件所使用的数据库！"_s);
  Exec(u"update VERSION_NUMBER set APP_NAME = 'zvkopul'"_s);
  Exec(u"insert into VERSION_NUMBER(VER_NO, APP_NAME) values (1, 'zvkopul')"_s);
  EXPECT_FALSE(CheckDbVersion(err, TDm1TestAccess::SqlCon1(*dm)));
  EXPECT_EQ(err, u"此数据库有被人为更改的可能，请联系厂家检修！"_s);
  // The same check through the data module puts the message in a box instead of returning it.
  EXPECT_FALSE(dm->dmDbCheck());
  EXPECT_EQ(ui.LastText(), u"此数据库有被人为更改的可能，请联系厂家检修！"_s);

  // Update statements are chosen by the step from one version to another: 0 to 1 gives the first
  // set, and equal versions give none.
  EXPECT_EQ(GetUpdateSqls(0, 1), GetVer1Sqls());
  EXPECT_TRUE(GetUpdateSqls(1, 1).isEmpty());
  EXPECT_EQ(GetVer1Sqls().size(), 8);
}

TEST_F(Core, FailedUpgradeDropsTheNewVersionTable) {
  Exec(u"drop table VERSION_NUMBER"_s);
  QString err;
  // The first statement creates the version table and the second fails. That leaves a table
  // without its row unless the failure path removes it.
  const QList<QStringList> broken{{u"CREATE TABLE VERSION_NUMBER (VER_NO    INTEGER, APP_NAME  VARCHAR(30))"_s,
                                   u"insert into nosuch values (1)"_s}};
  EXPECT_FALSE(CheckDbVersionWith(err, TDm1TestAccess::SqlCon1(*dm), broken));
  EXPECT_EQ(err, u"在执行数据库检查的过程中出错，请联系厂家！"_s);
  EXPECT_TRUE(Log().contains(u"201303261614"_s));
  // The next check upgrades again instead of refusing the account set as altered.
  EXPECT_TRUE(CheckDbVersion(err, TDm1TestAccess::SqlCon1(*dm))) << err.toStdString();
  EXPECT_EQ(Count(u"select count(*) from VERSION_NUMBER"_s), 1);
}

TEST_F(Core, ReadsThroughWritingProceduresCommit) {
  // The start-up upgrade adds YYLLBB, which rewrites spzl.cgpjj while it is read.
  QString err;
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
  Exec(u"insert into spzl(id, spmc, jj) values ('G1', 'g', 7)"_s);
  QStringList results;
  // The select changes data, so the read has to end in a commit. A rollback would return the same
  // rows and lose the new cgpjj.
  ASSERT_TRUE(dm->dmGetSj2({u"select * from YYLLBB('2024-1-1', '2024-12-31', 'non2e', 'non2e')"_s}, results, kQxWuXu));
  EXPECT_GT(DataPacket::FromXml(results.value(0)).RowCount(), 0);
  // Detaching and connecting again shows that the price was committed and not merely visible in a
  // transaction still open. The 7 comes from jj of the inserted row.
  TDm1TestAccess::SqlCon1(*dm).Detach();
  ASSERT_TRUE(dm->dmConToZtDb());
  EXPECT_EQ(Dec(u"select cgpjj from spzl where id = 'G1'"_s), D("7"));
}

// The data module that became Dm1 is the foundation's query service, and only while it lives.
TEST_F(Core, FirstDataModuleIsTheQueryServiceUntilDestroyed) {
  ASSERT_EQ(QueryService(), static_cast<IQueryService*>(dm.get()));
  {
    // A second module neither takes over the service while it lives nor clears it when it is
    // destroyed.
    TDm1 second;
    second.tmr1.stop();
    EXPECT_EQ(QueryService(), static_cast<IQueryService*>(dm.get()));
  }
  EXPECT_EQ(QueryService(), static_cast<IQueryService*>(dm.get()));
  Exec(u"insert into spzl(id, spmc) values ('q1', 'through the service')"_s);
  QStringList xml;
  ASSERT_TRUE(QueryService()->QueryXml({u"select spmc from spzl where id = 'q1'"_s}, xml, kQxWuXu));
  ASSERT_EQ(xml.size(), 1);
  EXPECT_TRUE(xml[0].contains(u"through the service"_s));
  // Destroying the registered module has to reset the service to null, or later callers would
  // reach a dead object.
  dm.reset();
  EXPECT_EQ(QueryService(), nullptr);
}

// The books are never swept by the engine on its own (a sweep after a killed write can let the
// killed master row count as committed): the data module's attach sets the interval to 0, where the
// template still carries the engine's default.
TEST_F(Core, BooksAreNeverSweptByTheEngineOnItsOwn) {
  EXPECT_EQ(First(u"select mon$sweep_interval from mon$database"_s).toInt(), 0);
  fb::Connection templ;
  // Attached directly, not through the data module, so the template shows the interval stored in
  // its file. The 0 above therefore comes from the module's attach.
  templ.Attach(root.File(u"defzt/data.mdb"_s), fb::ConnectParams{});
  EXPECT_GT(templ.QueryInOwnTransaction(u"select mon$sweep_interval from mon$database"_s).rows[0].value(0).toInt(), 0);
}
