/*
 * Covers the plain records the application shares: user rights, the command queue, the SQL
 * statements that reset an account's data, and the paths derived from the program root. The
 * statement tests check position as well as text, so a changed order fails like a changed name.
 * The path test writes the globals AppInfo and ZtInfo and leaves them set.
 */
#include "core/foundation/commandlist.h"
#include "core/foundation/globals.h"
#include "core/foundation/user.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Positions count from 1, one character each. With 115 characters, position 115 is the last that
// can be granted, and 0 and 116 are refused instead of being read out of range.
TEST(TUser, RightsPositions) {
  TUser u;
  EXPECT_TRUE(u.GetQuanXian(2));  // empty string, position 2 always granted
  EXPECT_FALSE(u.GetQuanXian(3));
  u.QuanXian = QString(115, u'1');
  EXPECT_FALSE(u.GetQuanXian(0));
  EXPECT_TRUE(u.GetQuanXian(115));
  EXPECT_FALSE(u.GetQuanXian(116));
  u.QuanXian = QString(49, u'1');
  EXPECT_FALSE(u.GetQuanXian(50));
  EXPECT_TRUE(u.GetQuanXian(49));
  // Position 2 is granted even though its character is '0'; position 1 follows the string.
  u.QuanXian = u"0000"_s;
  EXPECT_TRUE(u.GetQuanXian(2));
  EXPECT_FALSE(u.GetQuanXian(1));
}

// Each field gets a different value, so two swapped fields would fail the comparison.
TEST(TUser, OleRoundTrip) {
  TUser a;
  a.ID = u"1"_s;
  a.Name = u"默认员工"_s;
  a.Pass = u"d41d8cd98f00b204e9800998ecf8427e"_s;
  a.QuanXian = u"0101"_s;
  TUser b;
  b.FromOle(a.ToOle());
  EXPECT_EQ(b.ID, a.ID);
  EXPECT_EQ(b.Name, a.Name);
  EXPECT_EQ(b.Pass, a.Pass);
  EXPECT_EQ(b.QuanXian, a.QuanXian);
}

TEST(TCommandList, OrderAndEmptyRemoval) {
  TCommandList list;
  // Deleting from an empty list does nothing, and the count stays 0.
  list.DelFirstCommand();
  EXPECT_EQ(list.CmdCount(), 0);
  for (int id : {1134, 1135, 1136}) {
    TCommandInfo c;
    c.MessageID = id;
    c.Par1 = u"xsdzbst"_s;
    list.AddCommand(c);
  }
  EXPECT_EQ(list.CmdCount(), 3);
  TCommandInfo first;
  // First copies the oldest command and leaves it in the list; DelFirstCommand removes it. Had
  // First removed it as well, the next one read would be 1136, not 1135.
  ASSERT_TRUE(list.First(first));
  EXPECT_EQ(first.MessageID, 1134);
  EXPECT_EQ(first.Par1.toString(), u"xsdzbst"_s);
  list.DelFirstCommand();
  ASSERT_TRUE(list.First(first));
  EXPECT_EQ(first.MessageID, 1135);
}

TEST(InitData, ThirtyOneStatementsInOrder) {
  const QStringList s = GetInitDataSqls();
  // Stops here on a wrong count, because the checks below index up to 30. The 31 are one update,
  // 17 deletes (1 to 17), 12 numbering rules (18 to 29) and one employee.
  ASSERT_EQ(s.size(), 31);
  EXPECT_EQ(s[0], u"update ygzl set kdl = 0"_s);
  EXPECT_EQ(s[1], u"delete from SKDZB"_s);
  EXPECT_EQ(s[3], u"delete from cgdzb"_s);
  EXPECT_EQ(s[17], u"delete from bhgz"_s);
  EXPECT_EQ(s[18], u"insert into bhgz(stm, qz, bhw) values ('cgdzbst','CGD-','4204')"_s);
  EXPECT_EQ(s[29], u"insert into bhgz(stm, qz, bhw) values ('zcdzbst','ZCD-','4204')"_s);
  EXPECT_EQ(s[30],
            u"insert into ygzl(id, ygxm, kdl, qx) values (001, '默认员工', 1,'"_s + QString(268, u'1') + u"')"_s);
  int deletes = 0, inserts = 0;
  for (const auto& q : s) {
    deletes += q.startsWith(u"delete from "_s);
    // The prefix names the table, so the final insert into ygzl is not counted.
    inserts += q.startsWith(u"insert into bhgz"_s);
  }
  EXPECT_EQ(deletes, 17);
  EXPECT_EQ(inserts, 12);
}

TEST(InitData, EveryTableAndRuleTranscribed) {
  const QStringList s = GetInitDataSqls();
  ASSERT_EQ(s.size(), 31);
  // Listed in statement order with exact letter case: entry i is compared with statement 1 + i.
  const char* const tables[] = {"SKDZB",   "FKDZB", "cgdzb",   "CKPDDZB", "SPCKDZB", "SPCZDZB",
                                "SPRKDZB", "XSDZB", "SPCRKJL", "WLDWFL",  "WLDWZL",  "SPFL",
                                "SPZL",    "YGFL",  "YGZL",    "xtsz",    "bhgz"};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(s[1 + i], u"delete from "_s + QString::fromLatin1(tables[i])) << i;
  const char* const rules[][2] = {{"cgdzbst", "CGD-"},   {"cgthdzbst", "CTD-"}, {"ckpddzbst", "PDD-"},
                                  {"fkdzbst", "FKD-"},   {"skdzbst", "SKD-"},   {"spckdzbst", "CKD-"},
                                  {"spczdzbst", "CZD-"}, {"sprkdzbst", "RKD-"}, {"srdzbst", "SRD-"},
                                  {"xsdzbst", "XSD-"},   {"xsthdzbst", "XTD-"}, {"zcdzbst", "ZCD-"}};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(s[18 + i], u"insert into bhgz(stm, qz, bhw) values ('%1','%2','4204')"_s.arg(
                             QString::fromLatin1(rules[i][0]), QString::fromLatin1(rules[i][1])))
        << i;
  }
}

TEST(AppPaths, FromRoot) {
  // The root is given without a trailing slash, which the call adds.
  SetAppPaths(u"/tmp/root"_s, u"进销存"_s, u"2017.03.16"_s);
  EXPECT_EQ(AppInfo.AppPath, u"/tmp/root/"_s);
  EXPECT_EQ(AppInfo.DataPath, u"/tmp/root/data/"_s);
  EXPECT_EQ(AppInfo.LogFile, u"/tmp/root/set/Log.txt"_s);
  EXPECT_EQ(AppInfo.IniFile, u"/tmp/root/set/Set.Ini"_s);
  EXPECT_EQ(AppInfo.Name, u"进销存_单机版"_s);
  // Only the folder name is passed, so the path is built on the data path set by SetAppPaths,
  // which has to run first.
  SetZtInfo(u"测试"_s, u"zt1"_s);
  EXPECT_EQ(ZtInfo.Path, u"/tmp/root/data/zt1/"_s);
  EXPECT_EQ(ZtInfo.IniFile, u"/tmp/root/data/zt1/Set.Ini"_s);
}

}  // namespace
