// The database-side rules the code relies on, each with the engine text the code matches.

#include "isqlclient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Employees e1 (operator) and e2, partner p1, goods g1, one sales document with one row.
const char* kSeed =
    "insert into ygzl(id, ygxm, kdl) values ('e1', '操作员', 1);"
    "insert into ygzl(id, ygxm) values ('e2', '员工');"
    "insert into wldwzl(id, dwmc) values ('p1', '甲公司');"
    "insert into spzl(id, spmc) values ('g1', '可乐');"
    "insert into xsdzb(lsh, djbh, wldwid, jsrid, djlx) values ('L1', 'XSD-1', 'p1', 'e2', 4);"
    "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('L1', 1, 'g1', 10, 3, 30);";

// Each test gets its own database: gtest builds a new fixture object per test, and with it a new
// TemplateCopy, so rows that one test commits do not reach the next.
class Rules : public ::testing::Test {
 protected:
  // An ASSERT that fails here skips the test body, so no rule is judged against a half-filled
  // database. The seed inserts the employees, the partner and the goods before the document and
  // its row, because those refer to them.
  void SetUp() override {
    QString out;
    // The seed holds Chinese names, hence fromUtf8; the statements elsewhere that go through
    // fromLatin1 are plain ASCII.
    ASSERT_TRUE(t.Db().Run(QString::fromUtf8(kSeed), &out)) << out.toStdString();
  }
  // ErrorOf rolls back, so a test can try several statements one after the other against the same
  // state, and they may reuse the same keys. An empty result means that the statement was
  // accepted.
  QString Error(const QString& sql) const { return t.Db().ErrorOf(sql); }
  TemplateCopy t;
};

}  // namespace

TEST_F(Rules, DuplicateDocumentNumberIsAUniqueKeyViolationInEveryMasterTable) {
  // %1 stands for lsh while djbh is fixed at 'N-1'. The second insert therefore has a new lsh, 'B'
  // instead of 'A', and can collide only on the document number.
  const struct {
    const char* table;
    const char* insert;
  } cases[] = {
      {"xsdzb", "insert into xsdzb(lsh, djbh, djlx) values ('%1', 'N-1', 4)"},
      {"cgdzb", "insert into cgdzb(lsh, djbh, djlx) values ('%1', 'N-1', 1)"},
      {"skdzb", "insert into skdzb(lsh, djbh) values ('%1', 'N-1')"},
      {"fkdzb", "insert into fkdzb(lsh, djbh) values ('%1', 'N-1')"},
      {"sprkdzb", "insert into sprkdzb(lsh, djbh) values ('%1', 'N-1')"},
      {"spckdzb", "insert into spckdzb(lsh, djbh) values ('%1', 'N-1')"},
      {"ckpddzb", "insert into ckpddzb(lsh, djbh) values ('%1', 'N-1')"},
      {"spczdzb", "insert into spczdzb(lsh, djbh) values ('%1', 'N-1')"},
  };
  for (const auto& c : cases) {
    const QString sql = QString::fromLatin1(c.insert);
    // The first document has to stay in the table for the second to collide with it, so it goes
    // through Run and not through Error, which would roll it back. Run takes a script and needs
    // the closing ';'.
    ASSERT_TRUE(t.Db().Run(sql.arg(u"A"_s) + u";"_s)) << c.table;
    EXPECT_TRUE(Error(sql.arg(u"B"_s)).contains(u"PRIMARY or UNIQUE KEY"_s)) << c.table;
  }
}

// The entry windows classify by "foreign key" plus "ygzl" (handler) or "wldw" without "ygzl"
// (partner or carrier), on the lower-cased text.
TEST_F(Rules, MissingReferencesNameTheirMasterTable) {
  // kNeither stands for a broken reference that is neither an employee nor a partner: goods, a
  // goods category or the master row of a detail row.
  enum Kind { kYgzl, kWldw, kNeither };
  // Each statement sets one missing reference and leaves the other optional ones out; a null
  // reference passes a foreign key, so the error can come only from the column under test. All may
  // use 'X' as lsh and djbh because Error rolls back. The two xsdcb rows break one side each: 'L1'
  // exists but the goods 'none' do not, then 'g1' exists but the document 'none' does not.
  const struct {
    const char* sql;
    Kind kind;
  } cases[] = {
      {"insert into xsdzb(lsh, djbh, jsrid, djlx) values ('X', 'X', 'none', 4)", kYgzl},
      {"insert into xsdzb(lsh, djbh, lryid, djlx) values ('X', 'X', 'none', 4)", kYgzl},
      {"insert into xsdzb(lsh, djbh, shrid, djlx) values ('X', 'X', 'none', 4)", kYgzl},
      {"insert into xsdzb(lsh, djbh, wldwid, djlx) values ('X', 'X', 'none', 4)", kWldw},
      {"insert into xsdzb(lsh, djbh, cydwid, djlx) values ('X', 'X', 'none', 4)", kWldw},
      {"insert into cgdzb(lsh, djbh, jsrid, djlx) values ('X', 'X', 'none', 1)", kYgzl},
      {"insert into cgdzb(lsh, djbh, wldwid, djlx) values ('X', 'X', 'none', 1)", kWldw},
      {"insert into cgdzb(lsh, djbh, cydwid, djlx) values ('X', 'X', 'none', 1)", kWldw},
      {"insert into skdzb(lsh, djbh, wldwid) values ('X', 'X', 'none')", kWldw},
      {"insert into skdzb(lsh, djbh, jsrid) values ('X', 'X', 'none')", kYgzl},
      {"insert into fkdzb(lsh, djbh, wldwid) values ('X', 'X', 'none')", kWldw},
      {"insert into fkdzb(lsh, djbh, lryid) values ('X', 'X', 'none')", kYgzl},
      {"insert into sprkdzb(lsh, djbh, jsrid) values ('X', 'X', 'none')", kYgzl},
      {"insert into spckdzb(lsh, djbh, jsrid) values ('X', 'X', 'none')", kYgzl},
      {"insert into ckpddzb(lsh, djbh, shrid) values ('X', 'X', 'none')", kYgzl},
      {"insert into spczdzb(lsh, djbh, jsrid) values ('X', 'X', 'none')", kYgzl},
      {"insert into xsdcb(lsh, xh, spid) values ('L1', 2, 'none')", kNeither},
      {"insert into xsdcb(lsh, xh, spid) values ('none', 1, 'g1')", kNeither},
      {"insert into spzl(id, spmc, lbbh) values ('g9', 'x', 'none')", kNeither},
  };
  for (const auto& c : cases) {
    // The words looked for are not in the failing columns themselves: neither "jsrid" contains
    // "ygzl" nor "cydwid" contains "wldw". They have to come from the names the engine reports, so
    // renaming a constraint or a table can break the classification.
    const QString e = Error(QString::fromLatin1(c.sql)).toLower();
    // Without a foreign-key error the two checks below would mean nothing, so the test stops here
    // and shows the text.
    ASSERT_TRUE(e.contains(u"foreign key"_s)) << c.sql << "\n" << e.toStdString();
    // Both checks are equalities: an employee error must contain "ygzl" and must not contain
    // "wldw", a partner error the reverse, and the kNeither cases must contain neither word.
    EXPECT_EQ(e.contains(u"ygzl"_s), c.kind == kYgzl) << c.sql;
    EXPECT_EQ(e.contains(u"wldw"_s), c.kind == kWldw) << c.sql;
  }
}

// The seeded document L1 uses all three records: p1 as its partner, e2 as its handler and g1 in
// its row. Deleting p2, which no document names, succeeds, so it is the use that blocks the
// others.
TEST_F(Rules, MasterRecordsInUseCannotBeDeleted) {
  for (const char* sql :
       {"delete from wldwzl where id = 'p1'", "delete from ygzl where id = 'e2'", "delete from spzl where id = 'g1'"})
    EXPECT_TRUE(Error(QString::fromLatin1(sql)).contains(u"FOREIGN"_s)) << sql;
  ASSERT_TRUE(
      t.Db().Run(u"insert into wldwzl(id, dwmc) values ('p2', '乙公司'); delete from wldwzl where id = 'p2';"_s));
}

TEST_F(Rules, AnOperatorCannotBeDeleted) {
  // No seeded document names e1, so no foreign key holds it back; the refusal comes from the
  // database's own exception, which depends on kdl being 1.
  EXPECT_TRUE(Error(u"delete from ygzl where id = 'e1'"_s).contains(u"CtrlMemberCanNotDelete"_s));
  // e3 is inserted without kdl and gets the default 0, so the exception does not apply and the
  // delete goes through.
  ASSERT_TRUE(t.Db().Run(u"insert into ygzl(id, ygxm) values ('e3', '临时'); delete from ygzl where id = 'e3';"_s));
  ASSERT_TRUE(
      t.Db().Run(u"update ygzl set kdl = 0 where id = 'e1';"
                 "delete from xsdzb; delete from ygzl where id = 'e1';"_s));
  // The same record that was refused above can go once kdl is 0; the count confirms that the row
  // has really left the table.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from ygzl where id = 'e1'"_s), u"0"_s);
}

TEST_F(Rules, EmployeeNamesAreUnique) {
  // 'e9' is a new id, so the name is all that can collide here, with the seeded e2.
  EXPECT_TRUE(Error(u"insert into ygzl(id, ygxm) values ('e9', '员工')"_s).contains(u"PRIMARY or UNIQUE KEY"_s));
  // A rename has to meet the same rule as an insert: e1 tries to take the name of e2.
  EXPECT_TRUE(Error(u"update ygzl set ygxm = '员工' where id = 'e1'"_s).contains(u"PRIMARY or UNIQUE KEY"_s));
}

TEST_F(Rules, NumberingPrefixesAreDistinct) {
  // The template's rules hold XSD- for xsdzbst; the rule editor deletes a rule and inserts it anew.
  ASSERT_TRUE(t.Db().Run(u"delete from bhgz where stm = 'cgdzbst';"_s));
  // The row of cgdzbst is already gone, so the insert is not stopped by an older rule for the same
  // stm; it collides with the prefix that xsdzbst holds. The check asks for the index by name, so
  // renaming UNQ1_BHGZ would break it.
  const QString e = Error(u"insert into bhgz (qz,bhw,STM) values ('XSD-', '4204', 'cgdzbst')"_s);
  EXPECT_TRUE(e.toUpper().contains(u"UNQ1_BHGZ"_s)) << e.toStdString();
  // Changing an existing rule to a taken prefix has to fail in the same way as inserting one.
  EXPECT_TRUE(Error(u"update bhgz set qz = 'XSD-' where stm = 'srdzbst'"_s).toUpper().contains(u"UNQ1_BHGZ"_s));
  // The same insert with the free prefix 'CGD-' is accepted, so the failure above came from 'XSD-'
  // and not from the other values.
  EXPECT_TRUE(Error(u"insert into bhgz (qz,bhw,STM) values ('CGD-', '4204', 'cgdzbst')"_s).isEmpty());
}

TEST_F(Rules, AssemblyRowKindIsInOrOut) {
  // Both rows have lsh 'C1' and xh 1 and differ in lx, and both must be accepted: row numbers run
  // separately for the two kinds, so lsh and xh alone do not identify a row.
  ASSERT_TRUE(
      t.Db().Run(u"insert into spczdzb(lsh, djbh) values ('C1', 'CZD-1');"
                 "insert into spczdcb(lsh, xh, spid, lx, sl) values ('C1', 1, 'g1', 1, 1);"
                 "insert into spczdcb(lsh, xh, spid, lx, sl) values ('C1', 1, 'g1', 2, 1);"_s));
  // Row number 2 is still free for both kinds, so the failures cannot be key collisions. The
  // values 3 and 0 lie just outside the accepted 1 and 2.
  EXPECT_FALSE(Error(u"insert into spczdcb(lsh, xh, spid, lx, sl) values ('C1', 2, 'g1', 3, 1)"_s).isEmpty());
  EXPECT_FALSE(Error(u"insert into spczdcb(lsh, xh, spid, lx, sl) values ('C1', 2, 'g1', 0, 1)"_s).isEmpty());
  // Leaving lx out has to fail too: there is no default that would silently choose a kind.
  EXPECT_FALSE(Error(u"insert into spczdcb(lsh, xh, spid, sl) values ('C1', 2, 'g1', 1)"_s).isEmpty());
}

TEST_F(Rules, CategoryNamesAreUniqueAmongSiblings) {
  for (const char* fl : {"wldwfl", "ygfl", "spfl"}) {
    // Called t1 because t is the fixture's database, which is still needed inside the loop.
    const QString t1 = QString::fromLatin1(fl);
    // '子' is stored once under 'a' and once under 'b', and both inserts must succeed: a name may
    // repeat under another parent.
    ASSERT_TRUE(
        t.Db().Run(u"insert into %1(lbbh, lbmc, flbh, cc) values ('a', '甲', null, 1);"
                   "insert into %1(lbbh, lbmc, flbh, cc) values ('b', '乙', null, 1);"
                   "insert into %1(lbbh, lbmc, flbh, cc) values ('a1', '子', 'a', 2);"
                   "insert into %1(lbbh, lbmc, flbh, cc) values ('b1', '子', 'b', 2);"_s.arg(t1)))
        << fl;
    // At the top level flbh is null in both rows. The rule must hold there as well, although SQL
    // does not treat two nulls as equal in a comparison.
    const QString dupTop = u"insert into %1(lbbh, lbmc, flbh, cc) values ('c', '甲', null, 1)"_s.arg(t1);
    const QString dupChild = u"insert into %1(lbbh, lbmc, flbh, cc) values ('a2', '子', 'a', 2)"_s.arg(t1);
    const QString renameTop = u"update %1 set lbmc = '甲' where lbbh = 'b'"_s.arg(t1);
    // a1 is already called '子'. Saving it unchanged must not count as a collision with itself, so
    // this statement stays out of the loop that expects errors.
    const QString renameChild = u"update %1 set lbmc = '子' where lbbh = 'a1'"_s.arg(t1);
    for (const QString& sql : {dupTop, dupChild, renameTop})
      EXPECT_TRUE(Error(sql).toUpper().contains(u"UNIQUE KEY"_s)) << sql.toStdString();
    EXPECT_TRUE(Error(renameChild).isEmpty()) << "renaming to its own name";
  }
}

TEST_F(Rules, DeletingACategoryDeletesItsSubtreeAndItsRecords) {
  ASSERT_TRUE(
      t.Db().Run(u"insert into spfl(lbbh, lbmc, flbh, cc) values ('a', '甲', null, 1);"
                 "insert into spfl(lbbh, lbmc, flbh, cc) values ('a1', '甲一', 'a', 2);"
                 "insert into spfl(lbbh, lbmc, flbh, cc) values ('a11', '甲一一', 'a1', 3);"
                 "insert into spfl(lbbh, lbmc, flbh, cc) values ('b', '乙', null, 1);"
                 "insert into spzl(id, spmc, lbbh) values ('ga', 'x1', 'a');"
                 "insert into spzl(id, spmc, lbbh) values ('ga11', 'x2', 'a11');"
                 "insert into spzl(id, spmc, lbbh) values ('gb', 'x3', 'b');"
                 "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('w', '客户', null, 1);"
                 "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('w1', '华东', 'w', 2);"
                 "insert into wldwzl(id, dwmc, lbbh) values ('pw1', '丙', 'w1');"
                 "insert into ygfl(lbbh, lbmc, flbh, cc) values ('y', '部门', null, 1);"
                 "insert into ygzl(id, ygxm, lbbh) values ('ey', '丁', 'y');"
                 "delete from spfl where lbbh = 'a';"
                 "delete from wldwfl where lbbh = 'w';"
                 "delete from ygfl where lbbh = 'y';"_s));
  // LIST returns a blob, and the cast makes isql print its text. Of a, a1, a11 and b only b may
  // remain, so the delete has to pass through all three levels, not just to the direct children.
  EXPECT_EQ(t.Db().Scalar(u"select cast(list(lbbh) as varchar(100)) from spfl"_s), u"b"_s);
  // gb belongs to the surviving category and g1 to none; a goods record with a null lbbh must not
  // be swept away.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from spzl where id in ('g1', 'gb')"_s), u"2"_s);
  // ga sits directly in the deleted category and ga11 two levels below it, so records must go at
  // both ends of the subtree.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from spzl where id in ('ga', 'ga11')"_s), u"0"_s);
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from wldwzl where id = 'pw1'"_s), u"0"_s);
  // ey has the default kdl of 0, so the rule that protects operators does not stop this delete.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from ygzl where id = 'ey'"_s), u"0"_s);
  // A category whose records are in use stays, with the engine's foreign-key text.
  ASSERT_TRUE(
      t.Db().Run(u"insert into spfl(lbbh, lbmc, flbh, cc) values ('c', '丙', null, 1);"
                 "update spzl set lbbh = 'c' where id = 'g1';"_s));
  // The seeded sales row uses g1, which now belongs to 'c'. The cascade would have to delete g1,
  // the foreign key refuses that, and the whole category delete fails.
  EXPECT_TRUE(Error(u"delete from spfl where lbbh = 'c'"_s).contains(u"FOREIGN"_s));
}

TEST_F(Rules, DeletingAMasterRowDeletesItsDetailRows) {
  // Every detail table gets a row first; for xsdcb it is the seeded one. L1 is deleted while the
  // receipt row of 'S' still points to it through xsdlsh, so that link must not block the delete.
  ASSERT_TRUE(t.Db().Run(
      u"insert into cgdzb(lsh, djbh, djlx) values ('C', 'CGD-1', 1);"
      "insert into cgdcb(lsh, xh, spid, sl) values ('C', 1, 'g1', 1);"
      "insert into skdzb(lsh, djbh) values ('S', 'SKD-1'); insert into skdcb(lsh, xh, xsdlsh, skje) values ('S', 1, "
      "'L1', 1);"
      "insert into fkdzb(lsh, djbh) values ('F', 'FKD-1'); insert into fkdcb(lsh, xh, cgdlsh, fkje) values ('F', 1, "
      "'C', 1);"
      "insert into sprkdzb(lsh, djbh) values ('R', 'RKD-1'); insert into sprkdcb(lsh, xh, spid, sl) values ('R', 1, "
      "'g1', 1);"
      "insert into spckdzb(lsh, djbh) values ('K', 'CKD-1'); insert into spckdcb(lsh, xh, spid, sl) values ('K', 1, "
      "'g1', 1);"
      "insert into ckpddzb(lsh, djbh) values ('P', 'PDD-1'); insert into ckpddcb(lsh, xh, spid, sysl) values ('P', 1, "
      "'g1', 1);"
      "insert into spczdzb(lsh, djbh) values ('Z', 'CZD-1'); insert into spczdcb(lsh, xh, spid, lx, sl) values ('Z', "
      "1, 'g1', 1, 1);"
      "delete from xsdzb where lsh = 'L1'; delete from skdzb where lsh = 'S'; delete from fkdzb where lsh = 'F';"
      "delete from cgdzb where lsh = 'C'; delete from sprkdzb where lsh = 'R'; delete from spckdzb where lsh = 'K';"
      "delete from ckpddzb where lsh = 'P'; delete from spczdzb where lsh = 'Z';"_s));
  // The counts cover whole tables, which works because the test knows every row in them: anything
  // left over is a detail row that outlived its master.
  for (const char* cb : {"xsdcb", "cgdcb", "skdcb", "fkdcb", "sprkdcb", "spckdcb", "ckpddcb", "spczdcb"})
    EXPECT_EQ(t.Db().Scalar(u"select count(*) from "_s + QString::fromLatin1(cb)), u"0"_s) << cb;
}

// Posted columns and flags default to 0, so that "x = x + change" always adds.
TEST_F(Rules, PostingsAddToZeroNotToNull) {
  ASSERT_TRUE(
      t.Db().Run(u"insert into wldwzl(id, dwmc) values ('p2', '乙'); insert into spzl(id, spmc) values ('g2', '雪碧');"
                 "insert into xsdzb(lsh, djbh, djlx) values ('L2', 'XSD-2', 4);"
                 "update wldwzl set ysye = ysye + 10, yfye = yfye + 2 where id = 'p2';"
                 "update spzl set kcs = kcs + 3 where id = 'g2';"
                 "update xsdzb set yjje = yjje + 4 where lsh = 'L2';"_s));
  // In SQL one null operand makes the whole || result null, so a single comparison also proves
  // that none of these columns is null. The untouched ones show their default: 0.0000 for the
  // amounts and 000 for the three flags.
  EXPECT_EQ(t.Db().Scalar(u"select ysye || ' ' || yfye || ' ' || qcys || ' ' || qcyf || ' ' || iskh || isgys || iswlgs "
                          "from wldwzl where id = 'p2'"_s),
            u"10.0000 2.0000 0.0000 0.0000 000"_s);
  // kcs starts at 0 and becomes 3; had it been null, null + 3 would have stayed null.
  EXPECT_EQ(t.Db().Scalar(u"select kcs || ' ' || qcs from spzl where id = 'g2'"_s), u"3.0000 0.0000"_s);
  // The last group reads ysh, yx, wldwxx, wlxx: 0, 1, 0, 0. Of these four yx is the one that
  // defaults to 1.
  EXPECT_EQ(
      t.Db().Scalar(u"select yjje || ' ' || djje || ' ' || ysh || yx || wldwxx || wlxx from xsdzb where lsh = 'L2'"_s),
      u"4.0000 0.0000 0100"_s);
  // The seed leaves kdl out for e2, so this reads the column default.
  EXPECT_EQ(t.Db().Scalar(u"select kdl from ygzl where id = 'e2'"_s), u"0"_s);
  // A default covers just a column that is left out; an explicit null must be refused as well, or
  // later additions would be lost in it.
  EXPECT_FALSE(Error(u"update wldwzl set ysye = null where id = 'p2'"_s).isEmpty());
}
