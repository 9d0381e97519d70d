/*
 * Checks the fb classes against real Firebird files, by writing values and statements through them
 * and comparing what comes back. The fixture gives a test a fresh database and an attached
 * connection; data goes in through fb::Transaction and comes out as a DataPacket. A transaction
 * destroyed without Commit is rolled back, so the inner blocks decide what later statements see.
 * An attached file is closed to other processes, so con_ has to detach before isql-fb can work on
 * the same file and attach again afterwards. The two FbConnectionTest cases manage their own
 * folder and connections.
 */
#include "db/fbdatabase.h"

#include "db/fbtestutil.h"

#include "core/foundation/decimal.h"

#include <gtest/gtest.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The result of Parse is dereferenced unchecked, so text has to be a literal that Parse accepts.
Decimal D(const char* text) { return *Decimal::Parse(QString::fromLatin1(text)); }
QVariant V(Decimal d) { return QVariant::fromValue(d); }
// Integers are wrapped as qint64 because the reader delivers that type even for a smallint column,
// and some tests compare the type as well as the value.
QVariant I(qint64 v) { return QVariant::fromValue<qint64>(v); }

class FbDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(u"test.fdb"_s);
    con_.Create(path_);
  }

  // Commits the table in a transaction of its own so that later ones can use it. The column order
  // matters: the round-trip test inserts by position and reads the columns back by index.
  void CreateTypesTable() {
    fb::Transaction tr(con_);
    tr.Execute(
        u"create table t (id integer not null primary key, n numeric(18,4), si smallint, bi bigint, "
        "dbl double precision, s varchar(40), c char(6), d date, ts timestamp, memo blob sub_type text, "
        "bin blob sub_type binary, flag boolean)"_s);
    tr.Commit();
  }

  QTemporaryDir dir_;
  QString path_;
  // Declared after dir_ and therefore destroyed before it: the connection lets go of the file
  // before the temporary folder is removed.
  fb::Connection con_;
};

// Every value goes in as a parameter and as SQL text, and comes back unchanged.
TEST_F(FbDatabaseTest, ValuesRoundTripExactly) {
  CreateTypesTable();
  QByteArray blob(100 * 1024, '\0');
  // 7 and 256 share no factor, so a run of 256 bytes holds each byte value once, and a lost or
  // shifted piece shows up in the comparison. For example, i = 37 gives 259 % 256 = 3.
  for (int i = 0; i < blob.size(); ++i) blob[i] = static_cast<char>((i * 7) % 256);  // NULs included
  const QDateTime ts(QDate(2011, 1, 26), QTime(14, 31, 5, 123));
  // The members follow the column order of table t. Those after id are QVariants so that an
  // invalid one can stand for NULL.
  struct Row {
    qint64 id;
    QVariant n, si, bi, dbl, s, c, d, ts, memo, bin, flag;
  };
  // Row 1 fills the 18 digits of numeric(18,4) and puts 'ab' into char(6), which has to come back
  // without its padding. Row 2 holds the opposite integer limits and empty but non-null texts and
  // bytes. Row 3 is NULL except for id and a decimal zero, so zero and NULL are both covered.
  const std::vector<Row> rows = {
      {1, V(D("99999999999999.9999")), I(-32768), I(INT64_MAX), 0.1, u"中文文本"_s, u"ab"_s, QDate(1900, 1, 1), ts,
       u"备注\n第二行"_s, blob, true},
      {2, V(D("-0.0001")), I(32767), I(INT64_MIN), -1.5e300, QString(u""_s), QString(u""_s), QDate(2099, 12, 31),
       QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QString(u""_s), QByteArray(""), false},
      {3, V(D("0")), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
       QVariant(), QVariant()},
  };
  {
    fb::Transaction tr(con_);
    for (const Row& r : rows)
      tr.Execute(u"insert into t values (?,?,?,?,?,?,?,?,?,?,?,?)"_s,
                 {I(r.id), r.n, r.si, r.bi, r.dbl, r.s, r.c, r.d, r.ts, r.memo, r.bin, r.flag});
    tr.Commit();
  }
  // Ordering by id lines packet row i up with rows[i] in the comparison below.
  const DataPacket p = con_.QueryInOwnTransaction(u"select * from t order by id"_s);
  ASSERT_EQ(p.RowCount(), 3);
  ASSERT_EQ(p.FieldCount(), 12);
  // The name was written unquoted in lower case; Firebird folds such identifiers to upper case.
  EXPECT_EQ(p.fields[0].name, u"ID"_s);
  EXPECT_TRUE(p.fields[0].required);
  EXPECT_EQ(p.fields[1].type, FieldType::Decimal);
  EXPECT_EQ(p.fields[1].scale, 4);
  EXPECT_EQ(p.fields[2].type, FieldType::Integer);
  EXPECT_EQ(p.fields[4].type, FieldType::Float);
  EXPECT_EQ(p.fields[5].type, FieldType::String);
  // The size is the declared length, which varchar counts in characters and not in bytes.
  EXPECT_EQ(p.fields[5].size, 40);
  EXPECT_EQ(p.fields[7].type, FieldType::Date);
  EXPECT_EQ(p.fields[8].type, FieldType::DateTime);
  EXPECT_EQ(p.fields[9].type, FieldType::Memo);
  EXPECT_EQ(p.fields[10].type, FieldType::Blob);
  EXPECT_EQ(p.fields[11].type, FieldType::Boolean);
  for (int i = 0; i < 3; ++i) {
    const Row& r = rows[i];
    const QVariantList want = {I(r.id), r.n, r.si, r.bi, r.dbl, r.s, r.c, r.d, r.ts, r.memo, r.bin, r.flag};
    for (int c = 0; c < 12; ++c)
      EXPECT_TRUE(SameValue(p.rows[i][c], want[c]))
          << "row " << i << " column " << c << ": " << p.rows[i][c].typeName() << " "
          << p.rows[i][c].toString().left(40).toStdString() << " want " << want[c].typeName();
  }
  // NULL and the empty text stay apart.
  EXPECT_FALSE(p.rows[2][5].isValid());
  EXPECT_TRUE(p.rows[1][5].isValid());
  EXPECT_EQ(p.rows[1][5].toString(), QString());

  // The same values written as SQL text by another client read back the same.
  const ToolRun isql = Isql(
      path_,
      u"insert into t (id, n, s, d, ts) values (10, -99999999999999.9999, '中文''引号', '2099-12-31', "
      "'2011-01-26 14:31:05.1230');\ncommit;\n"_s);
  // Only the end of the process is checked for this run, because con_ still holds the file. The
  // insert that counts is the one after Detach.
  ASSERT_TRUE(isql.finished);
  con_.Detach();  // isql-fb cannot open the file while we hold it
  const ToolRun again = Isql(
      path_,
      u"insert into t (id, n, s, d, ts) values (10, -99999999999999.9999, '中文''引号', '2099-12-31', "
      "'2011-01-26 14:31:05.1230');\ncommit;\n"_s);
  ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
  con_.Attach(path_);
  const DataPacket q = con_.QueryInOwnTransaction(u"select n, s, d, ts from t where id = 10"_s);
  ASSERT_EQ(q.RowCount(), 1);
  EXPECT_EQ(q.rows[0][0].value<Decimal>(), D("-99999999999999.9999"));
  // The doubled quote of the SQL literal is one quote in the stored value.
  EXPECT_EQ(q.rows[0][1].toString(), u"中文'引号"_s);
  EXPECT_EQ(q.rows[0][2].toDate(), QDate(2099, 12, 31));
  // Firebird keeps times in ten-thousandths of a second: '.1230' is 1230 of them, which is 123 ms.
  EXPECT_EQ(q.rows[0][3].toDateTime().time(), QTime(14, 31, 5, 123));
}

TEST_F(FbDatabaseTest, NumericScalesAndCharPadding) {
  fb::Transaction tr(con_);
  // rdb$database has exactly one row, which makes it the usual source for selecting plain
  // expressions.
  DataPacket p = tr.Query(
      u"select cast(12.34 as numeric(9,2)) a, cast(-7.5 as numeric(4,1)) b, cast(1.123456 as numeric(18,6)) c, "
      "cast('ab' as char(5)) d, cast(null as integer) e, 1 e from rdb$database"_s);
  ASSERT_EQ(p.RowCount(), 1);
  EXPECT_EQ(p.rows[0][0].value<Decimal>(), D("12.34"));
  EXPECT_EQ(p.fields[0].scale, 2);
  EXPECT_EQ(p.rows[0][1].value<Decimal>(), D("-7.5"));
  // The dropped digits 56 are more than half of the last kept place, so 1.1234 goes up to 1.1235.
  EXPECT_EQ(p.rows[0][2].value<Decimal>(), D("1.1235"));  // six decimals kept to four, half to even
  // The engine pads char(5) to 'ab' and three spaces; the reader drops the trailing ones.
  EXPECT_EQ(p.rows[0][3].toString(), u"ab"_s);
  EXPECT_FALSE(p.rows[0][4].isValid());
  EXPECT_EQ(p.fields[5].name, u"E_1"_s);  // duplicate names made unique
}

// Equal texts of a column share one string in the packet; every value must still be the one in
// its row: texts that differ only in length or in their last byte, empty against NULL, two columns
// with the same texts, equal and differing texts in consecutive rows, and a column of more
// distinct texts than are kept for sharing, whose repeats come after the sharing stopped.
TEST_F(FbDatabaseTest, RepeatedTextsKeepTheirRowsValues) {
  {
    fb::Transaction tr(con_);
    tr.Execute(u"create table r (id integer not null primary key, a varchar(300), b varchar(20))"_s);
    tr.Commit();
  }
  // With the extra 'x' the text has 101 characters and 301 bytes, and still fits varchar(300),
  // which counts characters.
  const QString longText = QString(u'长').repeated(100);  // 300 bytes: above what is shared
  const QList<QVariant> a = {u"个"_s,   u"个个"_s, u"个"_s,  u""_s,           QVariant(), u""_s,     u"箱A"_s,
                             u"箱B"_s,  u"箱A"_s,  longText, longText + u'x', longText,   u"个"_s,   u"个"_s,
                             u"个个"_s, u"个个"_s, u"个"_s,  u""_s,           u""_s,      QVariant()};
  QList<QVariant> b;
  // Column b is a in reverse, so both columns hold the same texts but mostly in different rows:
  // b[0] is a[19], a NULL, and b[19] is a[0].
  for (qsizetype i = 0; i < a.size(); ++i) b << a[a.size() - 1 - i];
  std::vector<QVariant> expectA(a.begin(), a.end()), expectB(b.begin(), b.end());
  fb::Transaction tr(con_);
  for (qsizetype i = 0; i < a.size(); ++i) {
    // b is only varchar(20), so the three 100-character and longer texts are swapped for a short
    // one. The expectation is changed along with them.
    QVariant bi = b[i].isValid() && b[i].toString().size() > 20 ? QVariant(u"长"_s) : b[i];
    expectB[static_cast<size_t>(i)] = bi;
    tr.Execute(u"insert into r values (?, ?, ?)"_s, {I(i), a[i], bi});
  }
  // Then 5,000 distinct texts and the same 5,000 again, each once per pass.
  tr.Execute(
      u"execute block as declare i integer = 0; begin while (i < 10000) do begin "
      "insert into r values (100 + :i, 'T' || mod(:i, 5000), null); i = i + 1; end end"_s);
  // The query runs in the inserting transaction, which sees its own uncommitted rows. Ids 0 to 19
  // sort before 100 to 10099, so packet row a.size() + i holds id 100 + i.
  const DataPacket p = tr.Query(u"select id, a, b from r order by id"_s);
  ASSERT_EQ(p.RowCount(), a.size() + 10000);
  for (qsizetype i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(SameValue(p.rows[i][1], expectA[static_cast<size_t>(i)]));
    EXPECT_TRUE(SameValue(p.rows[i][2], expectB[static_cast<size_t>(i)]));
  }
  // The repeats start at i = 5000, where 5000 % 5000 = 0 gives 'T0' again. ASSERT stops at the
  // first mismatch instead of reporting thousands.
  for (int i = 0; i < 10000; ++i)
    ASSERT_EQ(p.rows[a.size() + i][1].toString(), u"T"_s + QString::number(i % 5000)) << i;
}

// Times, timestamps and booleans as the reader stores them: the types and values a list of
// QVariants would have held, NULL apart from every value.
TEST_F(FbDatabaseTest, TimesTimestampsAndBooleansKeepTheirValues) {
  fb::Transaction tr(con_);
  const DataPacket p = tr.Query(
      u"select cast('12:34:56.789' as time) a, cast('00:00:00' as time) b, cast(null as time) c, "
      "cast('2011-01-26 14:31:05.123' as timestamp) d, cast('0001-01-01 00:00:00' as timestamp) e, "
      "cast(null as timestamp) f, true g, false h, cast(null as boolean) i, cast(5 as smallint) j "
      "from rdb$database"_s);
  ASSERT_EQ(p.RowCount(), 1);
  const QVariantList want = {QTime(12, 34, 56, 789),
                             QTime(0, 0),
                             QVariant(),
                             QDateTime(QDate(2011, 1, 26), QTime(14, 31, 5, 123)),
                             QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                             QVariant(),
                             true,
                             false,
                             QVariant(),
                             I(5)};
  ASSERT_EQ(p.FieldCount(), want.size());
  for (int c = 0; c < want.size(); ++c) {
    SCOPED_TRACE(c);
    const QVariant got = p.rows[0][c];
    // Validity comes first because a NULL has no type or value to compare; the loop then moves on
    // to the next column.
    EXPECT_EQ(got.isValid(), want[c].isValid());
    if (!want[c].isValid()) continue;
    EXPECT_EQ(got.metaType(), want[c].metaType());
    EXPECT_TRUE(SameValue(got, want[c]));
  }
  // QDateTime equality compares points in time, so two values with different time specs can be
  // equal. The spec is therefore checked separately.
  EXPECT_EQ(p.rows[0][3].toDateTime().timeSpec(), Qt::LocalTime);
  EXPECT_EQ(p.rows[0][3].toDateTime(), want[3].toDateTime());
}

// Covers both ways of giving up work: leaving the scope without Commit, and an explicit Rollback
// after a failed statement.
TEST_F(FbDatabaseTest, RollbackLeavesNothing) {
  CreateTypesTable();
  {
    fb::Transaction tr(con_);
    tr.Execute(u"insert into t (id, s) values (1, 'a')"_s);
    tr.Execute(u"insert into t (id, s) values (2, 'b')"_s);
  }  // no commit
  {
    fb::Transaction tr(con_);
    tr.Execute(u"insert into t (id, s) values (3, 'c')"_s);
    // The second insert repeats primary key 3 and throws. The row already inserted under that key
    // has to go with the rollback too.
    EXPECT_THROW(tr.Execute(u"insert into t (id, s) values (3, 'd')"_s), fb::Error);
    tr.Rollback();
    EXPECT_FALSE(tr.IsActive());
  }
  EXPECT_EQ(con_.QueryInOwnTransaction(u"select count(*) from t"_s).rows[0][0].toLongLong(), 0);
}

TEST_F(FbDatabaseTest, AffectedRowsAndDdlInOneTransaction) {
  fb::Transaction tr(con_);
  tr.Execute(u"create table a (x integer)"_s);
  tr.Commit();
  // Firebird accepts rows for a new table only once its DDL is committed, hence a second
  // transaction. The first one is finished but still in scope.
  fb::Transaction tr2(con_);
  tr2.Execute(u"insert into a values (1)"_s);
  tr2.Execute(u"insert into a values (2)"_s);
  // Execute returns the number of rows changed: both inserted rows match, so 2.
  EXPECT_EQ(tr2.Execute(u"update a set x = x + 1"_s), 2);
  EXPECT_THROW(tr2.Query(u"update a set x = 0"_s), fb::Error);  // no result set
  tr2.Commit();
}

// A text is kept from its second use on and then serves later transactions with fresh values; DDL
// on the connection drops the kept ones, so a changed table is seen and can be dropped.
TEST_F(FbDatabaseTest, StatementCacheReusesAndForgets) {
  // Two places are just enough for ins and sel, so a third kept text has to push one of them out.
  con_.SetStatementCacheCapacity(2);
  con_.ExecuteInOwnTransaction(u"create table k (x integer)"_s);
  const QString ins = u"insert into k values (?)"_s;
  const QString sel = u"select * from k order by x"_s;
  for (int i = 1; i <= 3; ++i) {
    fb::Transaction tr(con_);
    tr.Execute(ins, {i});
    EXPECT_EQ(tr.Query(sel).RowCount(), i);
    tr.Commit();
    // Pass 1 uses both texts for the first time and keeps neither. Pass 2 prepares them again and
    // keeps them. Pass 3 is the first to be served from the cache, which gives the two hits
    // counted below.
    EXPECT_EQ(con_.CachedStatementCount(), i == 1 ? 0 : 2);
  }
  EXPECT_EQ(con_.StatementCacheHits(), 2);
  // A rolled-back use leaves the kept statement usable.
  {
    fb::Transaction tr(con_);
    tr.Execute(ins, {9});
  }
  EXPECT_EQ(con_.QueryInOwnTransaction(sel).RowCount(), 3);
  // The least recently used goes when a third text is kept.
  for (int i = 0; i < 2; ++i) con_.QueryInOwnTransaction(u"select count(*) from k"_s);
  // The second run of the count text keeps it in place of ins, which was last used before sel.
  // That sel survived shows in the hit count below.
  EXPECT_EQ(con_.CachedStatementCount(), 2);
  EXPECT_EQ(con_.QueryInOwnTransaction(sel).RowCount(), 3);
  EXPECT_EQ(con_.StatementCacheHits(), 5);  // + the rolled-back insert, the select after it and this one
  // DDL: the cache is emptied first; the new column shows and the table can go.
  con_.ExecuteInOwnTransaction(u"alter table k add y integer"_s);
  EXPECT_EQ(con_.CachedStatementCount(), 0);
  // A statement prepared before the alter would still describe one column; a fresh one sees X and
  // Y.
  EXPECT_EQ(con_.QueryInOwnTransaction(sel).fields.size(), 2);
  con_.ExecuteInOwnTransaction(u"drop table k"_s);
  // The table is gone, so the text no longer prepares, and the failed attempt leaves nothing in
  // the cache.
  EXPECT_THROW(con_.QueryInOwnTransaction(sel), fb::Error);
  EXPECT_EQ(con_.CachedStatementCount(), 0);
  // Off: nothing kept.
  con_.SetStatementCacheCapacity(0);
  con_.ExecuteInOwnTransaction(u"create table k2 (x integer)"_s);
  // Run twice because the second use is the one that would be kept if the cache were on.
  for (int i = 0; i < 2; ++i) con_.QueryInOwnTransaction(u"select * from k2"_s);
  EXPECT_EQ(con_.CachedStatementCount(), 0);
  con_.Detach();
}

// The engine's text reaches the caller whole, as isql-fb prints it.
TEST_F(FbDatabaseTest, ConstraintViolationsCarryTheEngineText) {
  {
    fb::Transaction tr(con_);
    tr.Execute(u"create table m (id integer not null primary key)"_s);
    tr.Execute(u"create table d (id integer not null primary key, mid integer references m(id))"_s);
    tr.Commit();
    fb::Transaction tr2(con_);
    tr2.Execute(u"insert into m values (1)"_s);
    tr2.Commit();
  }
  struct Case {
    const char* sql;
    const char* firstLine;
    int sqlCode;
    intptr_t code;
  } cases[] = {
      {"insert into m values (1)", "violation of PRIMARY or UNIQUE KEY constraint", -803, isc_unique_key_violation},
      {"insert into d values (1, 2)", "violation of FOREIGN KEY constraint", -530, isc_foreign_key},
  };
  for (const Case& c : cases) {
    // The error is copied out of the handler so that the checks can run after it. If nothing is
    // thrown, FAIL returns from the test before they are reached.
    fb::Error caught(u""_s);
    try {
      // Declared inside the try block, so unwinding rolls it back before the handler runs and
      // isql-fb later meets the same data.
      fb::Transaction tr(con_);
      tr.Execute(QString::fromLatin1(c.sql));
      FAIL() << "no error for " << c.sql;
    } catch (const fb::Error& e) {
      caught = e;
    }
    EXPECT_TRUE(caught.Text().startsWith(QString::fromLatin1(c.firstLine))) << caught.Text().toStdString();
    EXPECT_TRUE(caught.Text().contains(u"\n-Problematic key value is"_s)) << caught.Text().toStdString();
    EXPECT_EQ(caught.SqlCode(), c.sqlCode);
    // SQLSTATE 23000 covers integrity violations in general and is the same for both cases; the
    // SQL code and the engine code tell them apart.
    EXPECT_EQ(caught.SqlState(), u"23000"_s);
    EXPECT_TRUE(caught.HasCode(c.code));
    // isql-fb shows the same lines.
    con_.Detach();
    const ToolRun isql = Isql(path_, QString::fromLatin1(c.sql) + u";\n"_s);
    con_.Attach(path_);
    // Lines are looked up one by one, so text that isql-fb prints around or between them does not
    // matter.
    for (const QString& line : caught.Text().split(u'\n'))
      EXPECT_TRUE(isql.output.contains(line)) << line.toStdString() << " not in " << isql.output.toStdString();
  }
}

TEST_F(FbDatabaseTest, NamedBlobParameter) {
  {
    fb::Transaction tr(con_);
    tr.Execute(u"create table dymb (bh integer, mbm varchar(50), mb blob sub_type binary)"_s);
    tr.Commit();
  }
  // The length is given because the bytes start with a NUL, where a plain C string would end: 3
  // control bytes plus 8 letters make 11.
  QByteArray bytes("\0\1\2template", 11);
  {
    fb::Transaction tr(con_);
    QVariantMap params;
    // The key is MBB and the statement says :mbb, so names have to match regardless of case. The
    // :not_a_param in the trailing SQL comment has no value here and must not be taken for a
    // parameter.
    params[u"MBB"_s] = bytes;
    params[u"name"_s] = u"销售单"_s;
    tr.Execute(u"insert into dymb (bh, mbm, mb) values (1, :name, :mbb) -- :not_a_param"_s, params);
    tr.Commit();
  }
  // Inside quotes ':x' is plain text, so the condition compares two equal literals and lets the
  // row through.
  const DataPacket p = con_.QueryInOwnTransaction(u"select mbm, mb from dymb where ':x' = ':x'"_s);
  EXPECT_EQ(p.rows[0][0].toString(), u"销售单"_s);
  EXPECT_EQ(p.rows[0][1].toByteArray(), bytes);

  QStringList names;
  EXPECT_EQ(fb::RewriteNamedParams(u"update t set a = :a, b = ':b' /* :c */ where c = :Cc"_s, &names),
            u"update t set a = ?, b = ':b' /* :c */ where c = ?"_s);
  // Names are listed in the order of their question marks and keep their spelling. Those in the
  // quoted text and in the SQL comment are absent.
  EXPECT_EQ(names, (QStringList{u"a"_s, u"Cc"_s}));
  fb::Transaction tr(con_);
  // A parameter without a value in the map is an error and is not bound as NULL.
  EXPECT_THROW(tr.Execute(u"update dymb set mb = :mbb"_s, QVariantMap{}), fb::Error);
}

TEST_F(FbDatabaseTest, SelectableProcedureMayWrite) {
  {
    fb::Transaction tr(con_);
    tr.Execute(u"create table log1 (x integer)"_s);
    tr.Execute(u"create procedure p returns (y integer) as begin insert into log1 values (7); y = 7; suspend; end"_s);
    tr.Commit();
  }
  // Selecting from the procedure runs its insert. QueryInOwnTransaction has to allow the write and
  // commit it, or the count in the next transaction would be 0; a count of 1 also shows that the
  // body ran once.
  EXPECT_EQ(con_.QueryInOwnTransaction(u"select y from p"_s).rows[0][0].toLongLong(), 7);
  EXPECT_EQ(con_.QueryInOwnTransaction(u"select count(*) from log1"_s).rows[0][0].toLongLong(), 1);
}

// Opening files that are missing or no database gives a clear error; Create never overwrites.
TEST(FbConnectionTest, BadFilesGiveClearErrors) {
  QTemporaryDir dir;
  fb::Connection con;
  try {
    con.Attach(dir.filePath(u"missing.fdb"_s));
    FAIL();
  } catch (const fb::Error& e) {
    EXPECT_TRUE(e.Text().contains(u"missing.fdb"_s)) << e.Text().toStdString();
  }
  // A failed Attach leaves the object unconnected but usable: the same one is tried again below.
  EXPECT_FALSE(con.IsConnected());
  const QString junk = dir.filePath(u"junk.fdb"_s);
  {
    // The inner block closes the file, so its bytes are on disk before Attach reads them.
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(20000, 'x'));
  }
  try {
    con.Attach(junk);
    FAIL();
  } catch (const fb::Error& e) {
    EXPECT_TRUE(e.Text().contains(u"not a valid database"_s)) << e.Text().toStdString();
  }
  EXPECT_THROW(con.Create(junk), fb::Error);
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The full content is compared, so neither the failed Attach nor the refused Create may have
  // changed a byte.
  EXPECT_EQ(f.readAll(), QByteArray(20000, 'x'));
}

// Embedded files are exclusive to one process: the other one gets an error, quickly.
TEST_F(FbDatabaseTest, SecondProcessGetsAClearError) {
  QElapsedTimer t;
  t.start();
  const ToolRun other = Isql(path_, u"select 1 from rdb$database;\n"_s);
  EXPECT_TRUE(other.finished);
  // The bound is below the 30 seconds after which RunTool kills the process, so a tool that merely
  // waits for the file fails the test.
  EXPECT_LT(t.elapsed(), 20000);
  EXPECT_TRUE(other.output.contains(u"already opened"_s)) << other.output.toStdString();

  // And the other way round: a file held by isql-fb refuses our attach.
  con_.Detach();
  {
    IsqlHolder holder(path_);
    // Ready means that isql-fb has answered a query, so by now it really has the file open.
    ASSERT_TRUE(holder.Ready());
    t.restart();
    EXPECT_THROW(con_.Attach(path_), fb::Error);
    EXPECT_LT(t.elapsed(), 20000);
  }
  // The holder ended isql-fb when its block closed, so the file is free again.
  con_.Attach(path_);
  EXPECT_TRUE(con_.IsConnected());
}

TEST_F(FbDatabaseTest, DetachRollsBackOpenTransactions) {
  CreateTypesTable();
  // Held by pointer so that the transaction can outlive Detach and be destroyed at a chosen point,
  // before the connection attaches again.
  auto tr = std::make_unique<fb::Transaction>(con_);
  tr->Execute(u"insert into t (id) values (1)"_s);
  con_.Detach();
  EXPECT_FALSE(tr->IsActive());
  EXPECT_THROW(tr->Execute(u"insert into t (id) values (2)"_s), fb::Error);
  tr.reset();
  con_.Attach(path_);
  EXPECT_EQ(con_.QueryInOwnTransaction(u"select count(*) from t"_s).rows[0][0].toLongLong(), 0);
}

TEST(FbConnectionTest, ChinesePathsAndLargeBlobs) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"账套 一"_s));
  const QString path = dir.filePath(u"账套 一/数据.mdb"_s);
  // The odd 17 bytes keep the size off round block boundaries, so the last piece of the transfer
  // is a partial one.
  QByteArray big(3 * 1024 * 1024 + 17, '\0');
  // Steps of 4093 bytes drift by 3 against 4096-byte blocks, so the marks sit at different offsets
  // and a misplaced piece is noticed. The mark at 4093 is 4093 % 256 = 253.
  for (int i = 0; i < big.size(); i += 4093) big[i] = static_cast<char>(i);
  // In UTF-8 this character takes three bytes, so the text is 600,000 bytes long; a length counted
  // in bytes would differ from the 200,000 expected below.
  const QString text = QString(200000, QChar(u'汉'));
  {
    fb::Connection con;
    con.Create(path);
    fb::Transaction tr(con);
    tr.Execute(u"create table b (x blob sub_type binary, t blob sub_type text)"_s);
    tr.Commit();
    fb::Transaction tr2(con);
    tr2.Execute(u"insert into b values (?, ?)"_s, {big, text});
    tr2.Commit();
  }
  EXPECT_TRUE(QFileInfo::exists(path));
  // A new connection reads the values, after the writing one has been closed with its block, so
  // they have to come from the file.
  fb::Connection con;
  con.Attach(path);
  const DataPacket p = con.QueryInOwnTransaction(u"select x, t, char_length(t) from b"_s);
  EXPECT_EQ(p.rows[0][0].toByteArray(), big);
  EXPECT_EQ(p.rows[0][1].toString(), text);
  EXPECT_EQ(p.rows[0][2].toLongLong(), 200000);  // stored as characters, not bytes
}

TEST(FbLockFolderTest, SetBeforeFirstAttach) {
  // Firebird takes its lock folder from the FIREBIRD_LOCK environment variable. Child processes
  // inherit it, which is how the command-line tools come to use the same folder as this process.
  const QString folder = fb::EnsureLockFolder();
  EXPECT_FALSE(folder.isEmpty());
  EXPECT_EQ(QString::fromLocal8Bit(qgetenv("FIREBIRD_LOCK")), folder);
}

}  // namespace
