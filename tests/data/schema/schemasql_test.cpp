// The compiled-in statement lists, their splitter and the administrator-password digest.

#include "data/sql/schemasql.h"
#include "data/sql/adminpassword.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Rules fixed by the table: pieces are trimmed, blank ones vanish, and the last statement needs no
// terminator, so "a;\n\n  b ;c" gives a, b and c. A semicolon inside single quotes, double quotes
// or a comment does not split, and a doubled '' does not end a literal. Comments between
// statements are dropped, while one that starts inside a statement stays in its text.
TEST(SplitSqlScript, StatementsCommentsQuotesAndTerminators) {
  // SET TERM lines steer the splitter and are not returned as statements. After "SET TERM ^ ;" the
  // semicolons of the procedure body are plain text and only ^ ends it, then "SET TERM ; ^"
  // restores the semicolon for "select 3 from t". The keyword may be lower case, the terminator
  // may have several characters, and the blank before the old one may be missing.
  const struct {
    const char* script;
    QStringList expected;
  } cases[] = {
      {"", {}},
      {"select 1 from t;", {u"select 1 from t"_s}},
      {"a;\n\n  b ;c", {u"a"_s, u"b"_s, u"c"_s}},
      {"-- note; here\nselect ';' from t; /* x; y */ select 2 from t;", {u"select ';' from t"_s, u"select 2 from t"_s}},
      {"insert into t values ('it''s; fine', \"A;B\");", {u"insert into t values ('it''s; fine', \"A;B\")"_s}},
      {"SET TERM ^ ;\nCREATE PROCEDURE p AS BEGIN x = 1; y = 2; END^\nSET TERM ; ^\nselect 3 from t;",
       {u"CREATE PROCEDURE p AS BEGIN x = 1; y = 2; END"_s, u"select 3 from t"_s}},
      {"set term !! ;\nbegin a; end!!\nset term ;!!\nb;", {u"begin a; end"_s, u"b"_s}},
      {"select a -- trailing; comment\n from t;", {u"select a -- trailing; comment\n from t"_s}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitSqlScript(QString::fromUtf8(c.script)), c.expected) << c.script;
}

// The order matters at the end of the list: the version row can only be inserted once
// VERSION_NUMBER exists.
TEST(SchemaSql, VersionOneScriptInItsOrder) {
  const QStringList sqls = SchemaSql::Ver1Sqls();
  // A fatal check, because the loop below indexes eight entries and a shorter list would be read
  // past its end.
  ASSERT_EQ(sqls.size(), 8);
  const char* heads[] = {"CREATE OR ALTER VIEW SRDZBST",
                         "CREATE OR ALTER VIEW ZCDZBST",
                         "CREATE OR ALTER VIEW CGDZBST",
                         "CREATE OR ALTER VIEW CGTHDZBST",
                         "CREATE OR ALTER VIEW XSDZBST",
                         "CREATE OR ALTER VIEW XSTHDZBST",
                         "CREATE TABLE VERSION_NUMBER (VER_NO    INTEGER, APP_NAME  VARCHAR(30))",
                         "insert into VERSION_NUMBER(VER_NO, APP_NAME) VALUES (1, 'zvkopul')"};
  // Views are compared by their opening words only, so a body can change without touching this
  // test; the table and its row are compared in full below.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(sqls[i].startsWith(QString::fromLatin1(heads[i]))) << sqls[i].toStdString();
  EXPECT_EQ(sqls[6], QString::fromLatin1(heads[6]));
  EXPECT_EQ(sqls[7], QString::fromLatin1(heads[7]));
}

// Steps are addressed by position, so inserting or moving one shifts the indexes used here. A step
// is probed in one of three ways: by a column, by a row (RunWhenNoRow), or by a column's width
// (MinSize).
TEST(SchemaSql, UpgradeStepsProbeAndAdd) {
  const QList<TDbStructStep> steps = SchemaSql::UpdateDbStructSteps();
  ASSERT_EQ(steps.size(), 11);
  // The condition is false for all rows, so the probe fetches no data, yet the result still
  // describes the columns of the table, which is what Field is looked up in.
  EXPECT_EQ(steps[0].ProbeSql, u"select * from spzl where 3 < 2"_s);
  EXPECT_EQ(steps[0].Field, u"cgsl"_s);
  // Only cgsl is probed, so it stands for all three columns the step adds.
  ASSERT_EQ(steps[0].Sqls.size(), 3);
  EXPECT_EQ(steps[0].Sqls[0], u"ALTER TABLE SPZL ADD cgsl Decimal(18,4)"_s);
  EXPECT_EQ(steps[0].Sqls[1], u"ALTER TABLE SPZL ADD cgje Decimal(18,4)"_s);
  EXPECT_EQ(steps[0].Sqls[2], u"ALTER TABLE SPZL ADD cgpjj Decimal(18,4)"_s);
  EXPECT_EQ(steps[1].ProbeSql, u"SELECT * FROM SPCRKJL where 2>3 "_s);
  EXPECT_EQ(steps[1].Field, u"aabb"_s);
  ASSERT_EQ(steps[1].Sqls.size(), 1);
  EXPECT_EQ(steps[1].Sqls[0], u"ALTER TABLE SPCRKJL ADD aabb Char(1)"_s);
  // The report procedures come with the ledger index that SPJCBB walks, after the columns they use,
  // so that a database of any earlier state gets the current bodies.
  EXPECT_TRUE(steps[5].RunWhenNoRow);
  // The probe names the index, which is also the first thing the step creates.
  EXPECT_TRUE(steps[5].ProbeSql.contains(u"'IDX_SPCRKJL_SPRQ'"_s));
  ASSERT_EQ(steps[5].Sqls.size(), 3);
  EXPECT_EQ(steps[5].Sqls[0], u"CREATE INDEX IDX_SPCRKJL_SPRQ ON SPCRKJL (spid, ywrq)"_s);
  EXPECT_TRUE(steps[5].Sqls[1].startsWith(u"CREATE OR ALTER PROCEDURE SPJCBB"_s));
  EXPECT_TRUE(steps[5].Sqls[2].startsWith(u"CREATE OR ALTER PROCEDURE YYLLBB"_s));
  EXPECT_TRUE(steps[5].Sqls[2].endsWith(u"END"_s));
  EXPECT_FALSE(steps[0].RunWhenNoRow || steps[1].RunWhenNoRow);
  // The last-price indexes: probed by a row of the system table, not by a column.
  EXPECT_TRUE(steps[2].RunWhenNoRow);
  EXPECT_TRUE(steps[2].ProbeSql.contains(u"'IDX_SPCRKJL_JIAGE'"_s));
  ASSERT_EQ(steps[2].Sqls.size(), 3);
  // Equal spid and djlx come first in the key, then date and document number; descending order
  // puts the newest entry of that pair first.
  EXPECT_EQ(steps[2].Sqls[0], u"CREATE DESCENDING INDEX IDX_SPCRKJL_JIAGE ON SPCRKJL (spid, djlx, ywrq, djlsh)"_s);
  EXPECT_TRUE(steps[2].Sqls[1].startsWith(u"CREATE DESCENDING INDEX IDX_SPCRKJL_DWJIAGE"_s));
  EXPECT_TRUE(steps[2].Sqls[2].startsWith(u"CREATE INDEX IDX_SPZL_SPMC"_s));
  // The list indexes and the counter table, then its triggers and first counts, each with its marker.
  for (int i : {3, 4}) {
    // These steps leave nothing a column probe on their own tables could find, so each looks for
    // its marker column in VERSION_NUMBER.
    EXPECT_EQ(steps[i].ProbeSql, u"select * from VERSION_NUMBER where 2>3"_s);
    EXPECT_EQ(steps[i].Field, i == 3 ? u"DJLB1"_s : u"DJLB2"_s);
    // The marker has to be the last statement: if an earlier one fails, the column is absent and
    // the step still counts as not done.
    EXPECT_EQ(steps[i].Sqls.last(), u"ALTER TABLE VERSION_NUMBER ADD "_s + steps[i].Field + u" CHAR(1)"_s);
  }
  EXPECT_EQ(steps[3].Sqls[0], u"CREATE TABLE DJJS (st VARCHAR(31) NOT NULL, d INTEGER NOT NULL)"_s);
  EXPECT_EQ(steps[4].Sqls.filter(u"CREATE OR ALTER TRIGGER"_s).size(), 8);
  // The document-row views with the goods joined inner, probed by their source text.
  EXPECT_TRUE(steps[6].RunWhenNoRow);
  // Both view names must be in the probe, since the step replaces both.
  EXPECT_TRUE(steps[6].ProbeSql.contains(u"'YSDJMXST'"_s) && steps[6].ProbeSql.contains(u"'YFDJMXST'"_s));
  ASSERT_EQ(steps[6].Sqls.size(), 2);
  EXPECT_TRUE(steps[6].Sqls[0].startsWith(u"CREATE OR ALTER VIEW YSDJMXST"_s));
  EXPECT_TRUE(steps[6].Sqls[1].startsWith(u"CREATE OR ALTER VIEW YFDJMXST"_s));
  EXPECT_TRUE(steps[7].RunWhenNoRow);
  EXPECT_EQ(steps[7].Sqls, QStringList{u"SET STATISTICS INDEX IDX_SPZL_SPMC"_s});
  EXPECT_EQ(steps[8].Field, u"mm"_s);
  // The column mm may already exist in a narrower form, so its presence alone proves nothing; the
  // minimum equals the VARCHAR(128) set by the second statement.
  EXPECT_EQ(steps[8].MinSize, 128);
  ASSERT_EQ(steps[8].Sqls.size(), 2);
  EXPECT_TRUE(steps[8].Sqls[0].startsWith(u"CREATE OR ALTER PROCEDURE fun_ygxxxq"_s));
  EXPECT_EQ(steps[8].Sqls[1], u"ALTER TABLE ygzl ALTER COLUMN mm TYPE VARCHAR(128)"_s);
  // The numbering's runs of taken numbers, then the triggers that drop them, each with its marker.
  for (int i : {9, 10}) {
    EXPECT_EQ(steps[i].ProbeSql, u"select * from VERSION_NUMBER where 2>3"_s);
    EXPECT_EQ(steps[i].Field, i == 9 ? u"BHJL1"_s : u"BHJL2"_s);
    // Same rule as for steps 3 and 4: the marker closes the step. The table of step 9 must exist
    // before the triggers of step 10 work on it.
    EXPECT_EQ(steps[i].Sqls.last(), u"ALTER TABLE VERSION_NUMBER ADD "_s + steps[i].Field + u" CHAR(1)"_s);
  }
  EXPECT_TRUE(steps[9].Sqls[0].startsWith(u"CREATE TABLE BHJL"_s));
  EXPECT_EQ(steps[10].Sqls.filter(u"CREATE OR ALTER TRIGGER"_s).size(), 8);
}

TEST(AdminPassword, DigestVerifiesOnlyItsPassword) {
  const QString d = AdminPasswordDigest(u"密码123"_s);
  // The stored form has four fields parted by $, beginning with the scheme name and a positive
  // number.
  const QStringList parts = d.split(u'$');
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[0], u"pbkdf2-sha256"_s);
  EXPECT_GT(parts[1].toInt(), 0);
  EXPECT_FALSE(d.contains(u"密码123"_s));
  // Two digests of one password differ, so stored values cannot be compared as strings; a check
  // has to go through VerifyAdminPassword.
  EXPECT_NE(d, AdminPasswordDigest(u"密码123"_s)) << "a fresh salt each time";
  // Starts as true so that the check after the call proves the function itself cleared it.
  bool plain = true;
  EXPECT_TRUE(VerifyAdminPassword(d, u"密码123"_s, &plain));
  EXPECT_FALSE(plain);
  // Near misses: a shorter password, and a blank after or before it, which shows that input is not
  // trimmed.
  for (const QString& wrong : {u""_s, u"密码12"_s, u"密码123 "_s, u" 密码123"_s})
    EXPECT_FALSE(VerifyAdminPassword(d, wrong)) << wrong.toStdString();
}

TEST(AdminPassword, PlainAndMalformedStoredValues) {
  bool plain = false;
  // A stored value without the scheme prefix is compared as it stands, and the flag tells the
  // caller that it was plain.
  EXPECT_TRUE(VerifyAdminPassword(u"456"_s, u"456"_s, &plain));
  EXPECT_TRUE(plain);
  EXPECT_FALSE(VerifyAdminPassword(u"456"_s, u"456 "_s));
  EXPECT_FALSE(VerifyAdminPassword(u""_s, u"x"_s));
  // A valid digest supplies the fields, so most of the bad values below break just one of them: a
  // count of 0, a count beyond 32 bits, or a replaced third or fourth field.
  const QString good = AdminPasswordDigest(u"x"_s);
  const QStringList p = good.split(u'$');
  for (const QString& bad : {u"pbkdf2-sha256$"_s, u"pbkdf2-sha256$x$y$z"_s, u"pbkdf2-sha256$0$"_s + p[2] + u'$' + p[3],
                             u"pbkdf2-sha256$99999999999$"_s + p[2] + u'$' + p[3],
                             p[0] + u'$' + p[1] + u"$!!$"_s + p[3], p[0] + u'$' + p[1] + u'$' + p[2] + u"$AAAA"_s}) {
    bool wasPlain = true;
    EXPECT_FALSE(VerifyAdminPassword(bad, u"x"_s, &wasPlain)) << bad.toStdString();
    // A value with the scheme prefix must fail as a digest and not fall back to the plain
    // comparison.
    EXPECT_FALSE(wasPlain);
  }
}

TEST(AdminPassword, DefaultPasswordIsRecognised) {
  EXPECT_FALSE(DefaultAdminPassword().isEmpty());
  // The default is recognised both as a digest and in plain form; one extra character is enough to
  // make it a different password.
  EXPECT_TRUE(IsDefaultAdminPassword(AdminPasswordDigest(DefaultAdminPassword())));
  EXPECT_TRUE(IsDefaultAdminPassword(DefaultAdminPassword()));
  EXPECT_FALSE(IsDefaultAdminPassword(AdminPasswordDigest(DefaultAdminPassword() + u"0"_s)));
}
