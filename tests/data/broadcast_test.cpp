/*
 * Checks how TDm1 hands queued notices to the registered windows. A test adds commands to
 * fCmdList, then either lets tmr1 fire in the event loop or calls tmr1Timer itself, which serves
 * one command per call. Sink plays a window and records what it received, when, and which rights
 * the current user had at that moment. CurrentUser, Xtsz and AppInfo are shared by the whole
 * process, so their state carries over between tests.
 */
#include "data/dm1.h"

#include "core/foundation/globals.h"
#include "core/foundation/noticesink.h"
#include "support/temproot.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// Registers its own address for as long as it lives. A delivery is recorded before the optional
// throw, so a failing window still shows that it was reached.
struct Sink : INoticeSink {
  struct Got {
    int id;
    qint64 at;
    QString rights;
  };
  std::vector<Got> got;
  QElapsedTimer* clock = nullptr;
  bool throws = false;
  Sink() { NoticeSinks::Register(this); }
  ~Sink() override { NoticeSinks::Unregister(this); }
  void ExecuteCmd(const TCommandInfo& cmd) override {
    got.push_back({cmd.MessageID, clock ? clock->elapsed() : 0, CurrentUser.QuanXian});
    if (throws) throw std::runtime_error("window failed");
  }
};

// Timers fire only while events are processed, so a plain sleep would deliver nothing. A timeout
// returns silently, and the caller has to assert the result.
void SpinUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
}  // namespace

TEST(Broadcast, NoticesInOrderAbout300msApart) {
  TDm1 dm;
  dm.tmr1.start(300);
  QElapsedTimer clock;
  Sink a;
  a.clock = &clock;
  TCommandInfo first, second;
  first.MessageID = Cmd::RecordAdded;
  second.MessageID = Cmd::RecordDeleted;
  clock.start();
  dm.fCmdList.AddCommand(first);
  dm.fCmdList.AddCommand(second);
  SpinUntil([&] { return a.got.size() >= 2; }, 3000);
  ASSERT_EQ(a.got.size(), 2u);
  EXPECT_EQ(a.got[0].id, Cmd::RecordAdded);
  EXPECT_EQ(a.got[1].id, Cmd::RecordDeleted);
  // Measured between the two deliveries, so the wait before the first one does not matter.
  const qint64 gap = a.got[1].at - a.got[0].at;
  EXPECT_GE(gap, 250);
  EXPECT_LE(gap, 1500);  // generous: CI machines run many tests at once
  EXPECT_EQ(dm.fCmdList.CmdCount(), 0);
}

TEST(Broadcast, ThrowingWindowIsLoggedAndTheNextStillServed) {
  TempRoot root(false);
  SetAppPaths(root.Path(), u"t"_s, u"1"_s);
  QDir().mkpath(AppInfo.SetPath);
  TDm1 dm;
  dm.tmr1.stop();
  Sink first, second;
  first.throws = true;
  TCommandInfo cmd;
  cmd.MessageID = Cmd::Reload;
  dm.fCmdList.AddCommand(cmd);
  // With the timer stopped, this direct call is the only delivery. The sink registered first
  // throws, the second must still be served, and the command leaves the queue all the same.
  dm.tmr1Timer();
  ASSERT_EQ(first.got.size(), 1u);
  ASSERT_EQ(second.got.size(), 1u);
  EXPECT_EQ(dm.fCmdList.CmdCount(), 0);
  const QString log = QString::fromUtf8(ReadFileBytes(AppInfo.LogFile));
  EXPECT_TRUE(log.contains(u"201103041323"_s)) << log.toStdString();
  EXPECT_TRUE(log.contains(u"window failed"_s));
  // The handler starts the timer again, even though it was stopped before the call.
  EXPECT_TRUE(dm.tmr1.isActive());
  EXPECT_EQ(dm.tmr1.interval(), 300);
}

TEST(Broadcast, RightsAndSettingsHandledBeforeTheWindows) {
  TDm1 dm;
  dm.tmr1.stop();
  Sink sink;
  CurrentUser.Name = u"张三"_s;
  CurrentUser.QuanXian = u"000"_s;
  TCommandInfo other;
  other.MessageID = Cmd::RightsChanged;
  other.Par1 = u"李四"_s;
  other.Par2 = u"111"_s;
  TCommandInfo mine = other;
  mine.Par1 = u"张三"_s;
  mine.Par2 = u"0110"_s;
  dm.fCmdList.AddCommand(other);
  dm.fCmdList.AddCommand(mine);
  dm.tmr1Timer();
  // The first notice names another operator, so the rights of the current one stay as they were.
  EXPECT_EQ(CurrentUser.QuanXian, u"000"_s);
  dm.tmr1Timer();
  ASSERT_EQ(sink.got.size(), 2u);
  EXPECT_EQ(sink.got[1].rights, u"0110"_s);  // already applied when the window sees it

  DataPacket xtsz;
  for (const char* f : {"djxsw", "slxsw", "jexsw"}) xtsz.AddField(QString::fromLatin1(f), FieldType::Integer);
  for (const char* f : {"gsm", "gsdz", "lxr", "dh", "cz", "yb", "wz", "yj"})
    xtsz.AddField(QString::fromLatin1(f), FieldType::String, 100);
  xtsz.rows.append(DataRow{qint64(3), qint64(1), qint64(4), u"公司"_s, u"地址"_s, u"联系人"_s, u"电话"_s, u"传真"_s,
                           u"邮编"_s, u"网站"_s, u"邮件"_s});
  // These two settings are not in the packet, so the update has to leave them alone; 7 makes an
  // overwrite visible.
  Xtsz.QiYonShiShiTiShi = false;
  Xtsz.ShiShiTiShiHs = 7;
  TCommandInfo settings;
  settings.MessageID = Cmd::SettingsChanged;
  settings.NeiRon = QStringList{xtsz.ToXml()};
  dm.fCmdList.AddCommand(settings);
  dm.tmr1Timer();
  EXPECT_EQ(Xtsz.DanJiaXiaoSu, 3);
  EXPECT_EQ(Xtsz.SuLiangXiaoSu, 1);
  EXPECT_EQ(Xtsz.JinEXiaoSu, 4);
  EXPECT_EQ(Xtsz.GonSiMin, u"公司"_s);
  EXPECT_EQ(Xtsz.YouJian, u"邮件"_s);
  EXPECT_FALSE(Xtsz.QiYonShiShiTiShi);
  EXPECT_EQ(Xtsz.ShiShiTiShiHs, 7);
  CurrentUser = TUser();
  Xtsz = TXtszInfo();
}

TEST(Broadcast, EmptyQueueDoesNothing) {
  TDm1 dm;
  Sink sink;
  dm.tmr1Timer();
  EXPECT_TRUE(sink.got.empty());
  EXPECT_TRUE(dm.tmr1.isActive());
}

TEST(MaskSecrets, DigestsNeverReachTheLog) {
  const QString d = u"d2293e30f0c964c5f6242486aa8a483c"_s;
  EXPECT_FALSE(MaskSecrets(u"update ygzl set mm = '"_s + d + u"' where id = '1'"_s).contains(d));
  EXPECT_FALSE(MaskSecrets(u"insert into ygzl(id, mm) values ('1', '"_s + d + u"')"_s).contains(d));
  // The whole literal is masked, including its doubled quote, while the case and spacing of the
  // column stay. A long run of digits under another column is left readable.
  EXPECT_EQ(MaskSecrets(u"update ygzl set MM='it''s' where id = '7'"_s),
            u"update ygzl set MM='******' where id = '7'"_s);
  EXPECT_EQ(MaskSecrets(u"select * from xsdzb where lsh = '20240305101112345'"_s),
            u"select * from xsdzb where lsh = '20240305101112345'"_s);
}
