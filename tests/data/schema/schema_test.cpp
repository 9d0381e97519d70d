// Tables, columns and objects of the shipped databases, read from the system tables through isql.

#include "isqlclient.h"

#include "core/foundation/globals.h"
#include "data/sql/adminpassword.h"
#include "data/sql/schemasql.h"
#include "support/temproot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Type class of a column from RDB$FIELDS: text, int, money (scaled 64-bit), date, ts, blob.
const char* kColumnsSql =
    "select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name) || ' ' || "
    "case when f.rdb$field_type in (14, 37) then 'text' "
    "     when f.rdb$field_type in (7, 8) and coalesce(f.rdb$field_scale, 0) = 0 then 'int' "
    "     when f.rdb$field_type in (7, 8, 16) and f.rdb$field_scale = -4 then 'money' "
    "     when f.rdb$field_type = 12 then 'date' when f.rdb$field_type = 35 then 'ts' "
    "     when f.rdb$field_type = 261 then 'blob' else 'other' || f.rdb$field_type end as c "
    "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
    "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
    "where coalesce(r.rdb$system_flag, 0) = 0";

// Each entry has the form "TABLE.COLUMN type", for example "XTSZ.DJXSW int", so one lookup tests
// name and type together. The query leaves out system relations but not views, so view columns are
// in the set too.
QSet<QString> Columns(const IsqlClient& db) {
  QSet<QString> set;
  for (const IsqlRow& r : db.Query(QString::fromLatin1(kColumnsSql))) set.insert(r.value(u"C"_s).trimmed());
  return set;
}

// Takes a blank-separated list of columns of one table that share a type. For "xtsz", "int" and
// "djxsw" it looks for "XTSZ.DJXSW int": table and column are upper-cased, while the type must be
// given in lower case. A wrong type shows up as a missing entry; columns that are not listed are
// not reported.
void ExpectColumns(const QSet<QString>& have, const char* table, const char* type, const char* columns) {
  for (const QString& c : QString::fromLatin1(columns).split(u' ', Qt::SkipEmptyParts)) {
    const QString key = QString::fromLatin1(table).toUpper() + u'.' + c.toUpper() + u' ' + QString::fromLatin1(type);
    EXPECT_TRUE(have.contains(key)) << key.toStdString();
  }
}

// The system tables hold unquoted names in upper case, hence toUpper. The names come in the order
// of the view's columns, which the exact comparison below relies on. An unknown view gives an
// empty list, not an error.
QStringList ViewColumns(const IsqlClient& db, const QString& view) {
  QStringList cols;
  for (const IsqlRow& r : db.Query(u"select trim(rdb$field_name) as n from rdb$relation_fields where "
                                   "rdb$relation_name = '"_s +
                                   view.toUpper() + u"' order by rdb$field_position"_s))
    cols << r.value(u"N"_s).trimmed();
  return cols;
}

// The select must name its column n: rows are keyed by the upper-case column name, and value()
// gives an empty string for a missing key, so another alias would produce a set holding just "".
QSet<QString> Names(const IsqlClient& db, const QString& select) {
  QSet<QString> set;
  for (const IsqlRow& r : db.Query(select)) set.insert(r.value(u"N"_s).trimmed());
  return set;
}

}  // namespace

TEST(TemplateSchema, EveryTableAndColumnWithAFittingType) {
  // This is the template as shipped, before the program's schema is applied; columns that the
  // upgrade adds are checked in the ProgramSchema tests.
  TemplateCopy t;
  const QSet<QString> have = Columns(t.Db());
  // If the catalogue query itself gives nothing, the test stops with one failure instead of one
  // for every column below.
  ASSERT_FALSE(have.isEmpty());
  ExpectColumns(have, "xtsz", "int", "djxsw slxsw jexsw");
  ExpectColumns(have, "xtsz", "text", "gsm gsdz lxr dh cz yb wz yj");
  ExpectColumns(have, "bhgz", "text", "stm qz bhw");
  ExpectColumns(have, "ygzl", "text", "id ygxm xb sfzh sjhm dzyj bz lbbh jm mm qx");
  ExpectColumns(have, "ygzl", "date", "csrq rqrq");
  ExpectColumns(have, "ygzl", "int", "kdl");
  ExpectColumns(have, "wldwzl", "text", "id dwmc khh zh sh lxr lxdh cz lxdz dzyx bz lbbh jm");
  ExpectColumns(have, "wldwzl", "int", "iskh isgys iswlgs");
  // "money" means any number stored with four decimals, so quantities such as kcs and sl are
  // listed under it as well as amounts.
  ExpectColumns(have, "wldwzl", "money", "qcys qcyf ysye yfye");
  ExpectColumns(have, "spzl", "text", "id spmc xhgg dw bz lbbh jm");
  ExpectColumns(have, "spzl", "money", "jj sj qcs kcs");
  for (const char* fl : {"wldwfl", "ygfl", "spfl"}) {
    ExpectColumns(have, fl, "text", "lbbh lbmc flbh");
    ExpectColumns(have, fl, "int", "cc");
  }
  // The two tables must stay alike in all these columns, since one list serves both; a column that
  // belongs to one of them needs a line of its own.
  for (const char* zb : {"xsdzb", "cgdzb"}) {
    ExpectColumns(have, zb, "text", "lsh djbh ddh wldwid dflxr dfdh dfdz jsrid cydwid cyr cydh ydhm lryid bz shrid");
    ExpectColumns(have, zb, "money", "djje yjje");
    ExpectColumns(have, zb, "date", "ywrq");
    ExpectColumns(have, zb, "ts", "lrsj shsj");
    ExpectColumns(have, zb, "int", "djlx wldwxx wlxx yx ysh");
  }
  for (const char* cb : {"xsdcb", "cgdcb"}) {
    ExpectColumns(have, cb, "text", "lsh spid bz");
    ExpectColumns(have, cb, "int", "xh");
    ExpectColumns(have, cb, "money", "dj sl je");
  }
  // Receipts and payments differ in this one amount, ssje against sfje, and share the rest in the
  // loop below.
  ExpectColumns(have, "skdzb", "money", "ssje dzje");
  ExpectColumns(have, "fkdzb", "money", "sfje dzje");
  for (const char* zb : {"skdzb", "fkdzb"}) {
    ExpectColumns(have, zb, "text", "lsh djbh wldwid jsrid lryid bz shrid");
    ExpectColumns(have, zb, "date", "ywrq");
    ExpectColumns(have, zb, "ts", "lrsj shsj");
    ExpectColumns(have, zb, "int", "yx ysh");
  }
  ExpectColumns(have, "skdcb", "text", "lsh xsdlsh bz");
  ExpectColumns(have, "skdcb", "money", "skje");
  ExpectColumns(have, "fkdcb", "text", "lsh cgdlsh bz");
  ExpectColumns(have, "fkdcb", "money", "fkje");
  ExpectColumns(have, "sprkdzb", "text", "rksm");
  ExpectColumns(have, "spckdzb", "text", "cksm");
  ExpectColumns(have, "ckpddzb", "text", "pdsm");
  // The four stock documents share this layout; their differing text columns rksm, cksm and pdsm
  // are checked just above, and spczdzb has none listed.
  for (const char* zb : {"sprkdzb", "spckdzb", "ckpddzb", "spczdzb"}) {
    ExpectColumns(have, zb, "text", "lsh djbh jsrid lryid bz shrid");
    ExpectColumns(have, zb, "date", "ywrq");
    ExpectColumns(have, zb, "ts", "lrsj shsj");
    ExpectColumns(have, zb, "int", "yx ysh");
  }
  for (const char* cb : {"sprkdcb", "spckdcb", "ckpddcb", "spczdcb"}) {
    ExpectColumns(have, cb, "text", "lsh spid bz");
    ExpectColumns(have, cb, "int", "xh");
  }
  ExpectColumns(have, "sprkdcb", "money", "sl");
  ExpectColumns(have, "spckdcb", "money", "sl");
  // The quantity is called sysl here, not sl as in the other three stock detail tables, which is
  // why it is not part of the loop.
  ExpectColumns(have, "ckpddcb", "money", "sysl");
  ExpectColumns(have, "spczdcb", "money", "sl");
  ExpectColumns(have, "spczdcb", "int", "lx");
  // The upper case makes no difference, as ExpectColumns converts the table name anyway.
  ExpectColumns(have, "SPCRKJL", "text", "spid djlsh djbh jsrid wldwid");
  ExpectColumns(have, "SPCRKJL", "date", "ywrq");
  ExpectColumns(have, "SPCRKJL", "int", "djlx");
  ExpectColumns(have, "SPCRKJL", "money", "bds dj je");
}

TEST(TemplateSchema, DomainsOfTheProcedureTexts) {
  TemplateCopy t;
  // RDB$FIELDS holds the named domains together with the ones the engine makes for columns
  // declared with a plain type, so the test looks for the six names and does not compare the whole
  // set.
  const QSet<QString> domains = Names(t.Db(), u"select trim(rdb$field_name) as n from rdb$fields"_s);
  for (const char* d : {"ID_HAO", "SANG_PIN_MIN_CEN", "SANG_PIN_XIN_HAO", "JI_LIANG_DAN_WEI", "WANG_LAI_DAN_WEI_MIN",
                        "REN_YUAN_XIN_MIN"})
    EXPECT_TRUE(domains.contains(QString::fromLatin1(d))) << d;
}

// What the program adds itself must not be in the template, so that every new account set goes
// through the database check and the start-up upgrade.
TEST(TemplateSchema, LeavesTheProgramsOwnObjectsOut) {
  TemplateCopy t;
  const QSet<QString> have = Columns(t.Db());
  // The entry must carry the type that the upgrade gives the column, as the new-account-set test
  // below expects it. With another type the lookup would find nothing even if the column were
  // there. The same goes for AABB.
  EXPECT_FALSE(have.contains(u"SPZL.CGSL money"_s));
  EXPECT_FALSE(have.contains(u"SPCRKJL.AABB text"_s));
  // RDB$RELATIONS lists tables and views alike, so this one query covers the version table and the
  // six document views.
  const QSet<QString> relations = Names(t.Db(), u"select trim(rdb$relation_name) as n from rdb$relations"_s);
  for (const char* v : {"VERSION_NUMBER", "SRDZBST", "ZCDZBST", "CGDZBST", "CGTHDZBST", "XSDZBST", "XSTHDZBST"})
    EXPECT_FALSE(relations.contains(QString::fromLatin1(v))) << v;
  const QSet<QString> procs = Names(t.Db(), u"select trim(rdb$procedure_name) as n from rdb$procedures"_s);
  EXPECT_FALSE(procs.contains(u"YYLLBB"_s));
  EXPECT_FALSE(procs.contains(u"SPJCBB"_s));
}

// A plain copy of the template is a new account set: numbering rules and the default operator.
TEST(TemplateSchema, HoldsTheInitialData) {
  TemplateCopy t;
  // The initial-data test at the end of ProgramSchema expects the same 12; a new numbering rule in
  // the template has to be added to that list too, and to both counts.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from bhgz"_s), u"12"_s);
  EXPECT_EQ(t.Db().Scalar(u"select id || ' ' || ygxm || ' ' || kdl from ygzl"_s), u"1 默认员工 1"_s);
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from xsdzb"_s), u"0"_s);
}

TEST(ProgramSchema, NewAccountSetHoldsEveryViewAndProcedure) {
  TemplateCopy t;
  QString out;
  // Assert rather than expect: after a failed script every view and procedure below would be
  // reported as missing, and the isql output shown here names the real cause.
  ASSERT_TRUE(t.Db().ApplyProgramSchema(&out)) << out.toStdString();
  // Views share RDB$RELATIONS with tables; a stored view source is what tells them apart, so a
  // table of the same name would not pass.
  const QSet<QString> views = Names(
      t.Db(), u"select trim(rdb$relation_name) as n from rdb$relations where rdb$view_source is not null"_s);
  for (const char* v : {"SRDZBST",   "ZCDZBST",   "CGDZBST",   "CGTHDZBST", "XSDZBST",   "XSTHDZBST", "SKDZBST",
                        "FKDZBST",   "SPRKDZBST", "SPCKDZBST", "CKPDDZBST", "SPCZDZBST", "XSDCBST",   "CGDCBST",
                        "SPRKDCBST", "SPCKDCBST", "CKPDDCBST", "SPCZDCBST", "SKDCBST",   "FKDCBST",   "YSDJZBST",
                        "YFDJZBST",  "YSDJMXST",  "YFDJMXST",  "SPCRKJLST", "SPXSQKST",  "SPCGQKST"})
    EXPECT_TRUE(views.contains(QString::fromLatin1(v))) << v;
  const QSet<QString> procs = Names(t.Db(), u"select trim(rdb$procedure_name) as n from rdb$procedures"_s);
  for (const char* p : {"FUN_WLDWXQ", "FUN_YGXXXQ", "FUN_SPXQ", "YYLLBB", "SPJCBB"})
    EXPECT_TRUE(procs.contains(QString::fromLatin1(p))) << p;
  const QSet<QString> have = Columns(t.Db());
  // These columns are missing from the template and come from the upgrade steps, so finding them
  // shows that the steps ran as well as the version-1 script.
  ExpectColumns(have, "spzl", "money", "cgsl cgje cgpjj");
  ExpectColumns(have, "SPCRKJL", "text", "aabb");
  const QList<IsqlRow> ver = t.Db().Query(u"select * from VERSION_NUMBER"_s);
  // The table must hold exactly one row; the assert also guards the access to ver[0].
  ASSERT_EQ(ver.size(), 1);
  // The number is 1 even though the upgrade steps have been applied, so they do not raise it.
  EXPECT_EQ(ver[0].value(u"VER_NO"_s).trimmed(), u"1"_s);
  EXPECT_EQ(ver[0].value(u"APP_NAME"_s).trimmed(), u"zvkopul"_s);
}

// The start-up upgrade sends each step as one batch: the new columns and the procedure that uses
// them in one transaction.
TEST(ProgramSchema, UpgradeStepsRunAsOneTransactionEach) {
  TemplateCopy t;
  QString out;
  // The version-1 statements run with isql's usual commit after DDL; the batches below are the
  // ones that run as one transaction.
  ASSERT_TRUE(t.Db().RunStatements(SchemaSql::Ver1Sqls(), &out)) << out.toStdString();
  // With the last argument true the DDL is not committed in between. A procedure that uses a
  // column added earlier in the same step must therefore compile against the uncommitted change.
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps())
    ASSERT_TRUE(t.Db().RunStatements(step.Sqls, &out, true)) << out.toStdString();
  // Creating a procedure does not prove that it runs, so both are called. YYLLBB gives its ten
  // rows even in a book without documents.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from YYLLBB('2024-1-1', '2024-12-31', 'non2e', 'non2e')"_s), u"10"_s);
  // SPJCBB gives no row for the new book, and an empty result still requires the call itself to
  // succeed as far as Scalar can tell it from "0".
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from SPJCBB('2024-1-1', '2024-12-31')"_s), u"0"_s);
}

// A book whose document-row views still join the goods as an outer join gets them replaced; with the
// goods index's selectivity refreshed at start-up the last-price lookups by goods name and model
// start at the goods instead of reading and sorting every document row.
TEST(ProgramSchema, DocumentRowViewsJoinTheGoodsSoLookupsUseTheGoodsIndex) {
  TemplateCopy t;
  ASSERT_TRUE(t.Db().ApplyProgramSchema());
  // Kept in a local because the iterators step and stats point into it and are used to the end of
  // the test.
  const QList<TDbStructStep> steps = SchemaSql::UpdateDbStructSteps();
  // The step is found by the view name in its probe and not by its position, so steps added before
  // it do not disturb the test. The quotes are part of the search text.
  const auto step = std::find_if(steps.begin(), steps.end(),
                                 [](const TDbStructStep& s) { return s.ProbeSql.contains(u"'YSDJMXST'"_s); });
  // The iterator is dereferenced from here on, so a step that is not found has to end the test.
  ASSERT_NE(step, steps.end());
  // The probe gives 1 when the step's work is already present and no row when it is still to be
  // done.
  EXPECT_EQ(t.Db().Scalar(step->ProbeSql), u"1"_s) << "a new book has them already";
  QStringList older;
  // v is a copy because replace() changes the string in place, and the untouched statements are
  // needed again below. The inner join line is taken out and an outer join put at the very end,
  // which needs a view text that ends with its joins. If the wording of that line changes in the
  // schema, nothing is removed and spzl would be joined twice.
  for (QString v : step->Sqls)
    older << v.replace(u"INNER JOIN spzl ON b.spid = spzl.id\n"_s, QString()) +
                 u"\nLEFT OUTER JOIN spzl ON b.spid = spzl.id"_s;
  QString out;
  ASSERT_TRUE(t.Db().RunStatements(older, &out)) << out.toStdString();
  // Scalar gives an empty string without rows, and a null QString compares equal to that: the
  // probe now sees the older views and asks for the step.
  EXPECT_EQ(t.Db().Scalar(step->ProbeSql), QString());
  // The views exist at this point, so the step must be able to replace them, and within a single
  // transaction.
  ASSERT_TRUE(t.Db().RunStatements(step->Sqls, &out, true)) << out.toStdString();
  EXPECT_EQ(t.Db().Scalar(step->ProbeSql), u"1"_s);
  // Goods and document rows entered after the indexes were made on empty tables; the start-up step
  // that refreshes the goods index's selectivity finds it stale and runs.
  ASSERT_TRUE(t.Db().Run(
      u"set term ^ ; execute block as declare i integer = 0; begin "
      "while (i < 200) do begin insert into spzl(id, spmc, xhgg) values ('G' || :i, 'g' || :i, 'm'); i = i + 1; end "
      "i = 0; while (i < 300) do begin "
      "insert into xsdzb(lsh, djbh, djlx, ywrq) values ('L' || :i, 'D' || :i, 4, date '2024-1-1' + mod(:i, 90)); "
      "insert into cgdzb(lsh, djbh, djlx, ywrq) values ('L' || :i, 'D' || :i, 1, date '2024-1-1' + mod(:i, 90)); "
      "i = i + 1; end "
      "i = 0; while (i < 3000) do begin "
      "insert into xsdcb(lsh, xh, spid, dj) values ('L' || (:i / 10), mod(:i, 10), 'G' || mod(:i * 7, 200), 1); "
      "insert into cgdcb(lsh, xh, spid, dj) values ('L' || (:i / 10), mod(:i, 10), 'G' || mod(:i * 7, 200), 1); "
      "i = i + 1; end end^ set term ; ^ commit;"_s,
      &out))
      << out.toStdString();
  // The step is recognised by its only statement. The size is tested first, so Sqls[0] is not read
  // from an empty list.
  const auto stats = std::find_if(steps.begin(), steps.end(), [](const TDbStructStep& s) {
    return s.Sqls.size() == 1 && s.Sqls[0].startsWith(u"SET STATISTICS INDEX IDX_SPZL_SPMC"_s);
  });
  ASSERT_NE(stats, steps.end());
  // The engine does not refresh an index's selectivity as rows are added, so after 200 goods the
  // stored figure is still that of the empty table. No row means that the step has to run, as with
  // the view probe. The block also made 300 documents per side with ten rows each: row 2999, for
  // example, is row 9 of L299 with goods G193, since 2999 * 7 mod 200 is 193.
  EXPECT_TRUE(t.Db().Query(stats->ProbeSql).isEmpty()) << "the figure of the empty table is stale now";
  // SET STATISTICS makes the engine compute the figure anew from the present content of the index.
  ASSERT_TRUE(t.Db().RunStatements(stats->Sqls, &out, true)) << out.toStdString();
  // Once the step has run its probe must find a row, or the program would repeat it at every
  // start.
  EXPECT_FALSE(t.Db().Query(stats->ProbeSql).isEmpty()) << "fresh: the next start leaves it";
  for (const char* view : {"ysdjmxst", "yfdjmxst"}) {
    // With planonly isql prints the plan and does not run the select, so it does not matter that
    // no goods are called 'a'. The optimizer's choice depends on the selectivity, which is why the
    // rows and the refresh have to come before this.
    ASSERT_TRUE(t.Db().Run(u"set planonly on; select first 1 dj from "_s + QString::fromLatin1(view) +
                               u" where spmc = 'a' and xhgg = 'b' and wldw = 'c' and djlx = 4 "
                               "order by ywrq desc, lsh desc;"_s,
                           &out))
        << out.toStdString();
    // The plan has to reach the goods through the name index; an outer join from the document rows
    // would not let it start there.
    EXPECT_TRUE(out.contains(u"SPZL INDEX (IDX_SPZL_SPMC)"_s)) << out.toStdString();
    // NATURAL in a plan means reading a table from end to end; it must not appear for any table of
    // the view.
    EXPECT_FALSE(out.contains(u"NATURAL"_s)) << out.toStdString();
  }
}

TEST(ProgramSchema, SixDocumentViewsHaveExactlyTheirColumnsInOrder) {
  TemplateCopy t;
  ASSERT_TRUE(t.Db().ApplyProgramSchema());
  // The columns are in the order of the view definition, so adding one in the middle of a view
  // means changing the string at the same place.
  const QString srd =
      u"LSH DJBH WLDWID JSRID DJJE YJJE YJQ YWRQ LRSJ LRYID BZ YX SHRID YSH SHSJ DJLX WLDW "
      "WLDWLBBH JSR JSRLBBH LRY SHR"_s;
  // The same list as srd without the two category columns WLDWLBBH and JSRLBBH.
  const QString zcd =
      u"LSH DJBH WLDWID JSRID DJJE YJJE YJQ YWRQ LRSJ LRYID BZ YX SHRID YSH SHSJ DJLX WLDW "
      "JSR LRY SHR"_s;
  // The four goods document views share this list, so purchases, sales and their returns must keep
  // the same columns in the same order.
  const QString goods =
      u"LSH DJBH DDH WLDWID JSRID CYDWID CYR CYDH YDHM DJJE YJJE YJQ YWRQ LRSJ LRYID BZ YX "
      "SHRID YSH SHSJ DFDZ DFDH DFLXR DJLX WLXX WLDWXX WLDW WLDWLBBH JSR JSRLBBH CYDW LRY SHR"_s;
  const struct {
    const char* view;
    QString columns;
  } cases[] = {{"SRDZBST", srd},     {"ZCDZBST", zcd},   {"CGDZBST", goods},
               {"CGTHDZBST", goods}, {"XSDZBST", goods}, {"XSTHDZBST", goods}};
  // Comparing the joined names catches a missing column, an extra one and a changed order at once,
  // which the presence checks of the other tests do not.
  for (const auto& c : cases)
    EXPECT_EQ(ViewColumns(t.Db(), QString::fromLatin1(c.view)).join(u' '), c.columns) << c.view;
}

// Every column that a layout or a statement of the program reads from a template view.
TEST(ProgramSchema, ViewsOfferTheColumnsTheCodeReads) {
  TemplateCopy t;
  // The column names must be in upper case, as they are compared with the catalogue names
  // unchanged; the view names may be in either case because ViewColumns converts them.
  const struct {
    const char* view;
    const char* columns;
  } cases[] = {
      {"skdzbst",
       "LSH DJBH YWRQ YX YSH WLDW WLDWID WLDWLBBH JSR JSRID JSRLBBH BZ SSJE DZJE JMJE LRSJ LRYID SHR SHRID SHSJ LRY"},
      {"fkdzbst",
       "LSH DJBH YWRQ YX YSH WLDW WLDWID WLDWLBBH JSR JSRID JSRLBBH BZ SFJE DZJE JMJE LRSJ LRYID SHR SHRID SHSJ LRY"},
      {"sprkdzbst", "LSH DJBH YWRQ YSH JSR JSRID BZ RKSM LRSJ LRYID SHRID SHSJ LRY SHR YX"},
      {"spckdzbst", "LSH DJBH YWRQ YSH JSR JSRID BZ CKSM LRSJ LRYID SHRID SHSJ LRY SHR YX"},
      {"ckpddzbst", "LSH DJBH YWRQ YSH JSR JSRID BZ PDSM LRSJ LRYID SHRID SHSJ LRY SHR YX"},
      {"spczdzbst", "LSH DJBH YWRQ YSH JSR JSRID BZ LRSJ LRYID SHRID SHSJ LRY SHR YX"},
      {"xsdcbst", "LSH XH SPID SPMC XHGG DW SL BZ DJ JE"},
      {"cgdcbst", "LSH XH SPID SPMC XHGG DW SL BZ DJ JE"},
      {"sprkdcbst", "LSH XH SPMC XHGG DW SL BZ"},
      {"spckdcbst", "LSH XH SPMC XHGG DW SL BZ"},
      {"ckpddcbst", "LSH XH SPMC XHGG DW SYSL BZ"},
      {"spczdcbst", "LX LSH XH SPMC XHGG DW SL BZ FX"},
      {"skdcbst", "LSH XH XSDLSH SKJE BZ XSDH DJLX DJLX2 DJJE YJJE YJYE"},
      {"fkdcbst", "LSH XH CGDLSH FKJE BZ CGDH DJLX DJLX2 DJJE YJJE YJYE"},
      {"YSDJZBST", "LSH DJBH DDH DJLX DJLX2 WLDW WLDWID WLDWLBBH JSR JSRID JSRLBBH DJJE YJJE YJYE YJQ YWRQ BZ YX YSH"},
      {"YFDJZBST", "LSH DJBH DDH DJLX DJLX2 WLDW WLDWID WLDWLBBH JSR JSRID JSRLBBH DJJE YJJE YJYE YJQ YWRQ BZ YX YSH"},
      {"YSDJMXST", "LSH DJBH DDH DJLX DJLX2 YWRQ YSH YX WLDW WLDWLBBH JSR JSRLBBH XH SPID SPMC XHGG DW SL DJ JE BZ"},
      {"YFDJMXST", "LSH DJBH DDH DJLX DJLX2 YWRQ YSH YX WLDW WLDWLBBH JSR JSRLBBH XH SPID SPMC XHGG DW SL DJ JE BZ"},
      {"SPCRKJLST", "SPID DJLSH DJBH YWRQ DJLX DJLX2 BDS SPMC XHGG DW"},
      {"SPXSQKST", "YWRQ DJLX SPID SPMC XHGG SPLBBH WLDW WLDWLBBH JSR JSRLBBH BDS JE"},
      {"SPCGQKST", "YWRQ DJLX SPID SPMC XHGG SPLBBH WLDW WLDWLBBH JSR JSRLBBH BDS JE"},
  };
  for (const auto& c : cases) {
    // Read once per view. A view that does not exist gives an empty list, so each of its columns
    // is then reported as missing.
    const QStringList have = ViewColumns(t.Db(), QString::fromLatin1(c.view));
    // Order does not matter here and extra columns are allowed. The split keeps empty parts, so
    // names must be separated by exactly one blank: a double blank would look for a column without
    // a name.
    for (const QString& col : QString::fromLatin1(c.columns).split(u' '))
      EXPECT_TRUE(have.contains(col)) << c.view << "." << col.toStdString();
  }
}

// The initial-data list clears a filled copy and leaves the numbering rules and one operator.
TEST(ProgramSchema, InitialDataListEmptiesAFilledCopy) {
  TemplateCopy t;
  ASSERT_TRUE(t.Db().ApplyProgramSchema());
  QString out;
  // Fills every table that is counted below, parents before children, so that zero afterwards
  // means something was deleted. e1 and e2 both have kdl 1, the state in which a plain delete is
  // refused, and documents refer to them, so the list has to deal with both obstacles. One
  // numbering rule is changed and one deleted, to show that the rules are rebuilt and not just
  // left alone.
  ASSERT_TRUE(t.Db().Run(
      u"insert into ygfl(lbbh, lbmc, flbh, cc) values ('f1', '部门', null, 1);"
      "insert into ygzl(id, ygxm, kdl, lbbh) values ('e1', '张三', 1, 'f1');"
      "insert into ygzl(id, ygxm, kdl) values ('e2', '李四', 1);"
      "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('w1', '客户', null, 1);"
      "insert into wldwzl(id, dwmc, lbbh) values ('p1', '甲公司', 'w1');"
      "insert into spfl(lbbh, lbmc, flbh, cc) values ('s1', '饮料', null, 1);"
      "insert into spzl(id, spmc, lbbh) values ('g1', '可乐', 's1');"
      "insert into xsdzb(lsh, djbh, wldwid, jsrid, djje, djlx, ysh) values ('L1', 'XSD-1', 'p1', 'e1', 30, 4, 1);"
      "insert into xsdcb(lsh, xh, spid, dj, sl, je) values ('L1', 1, 'g1', 10, 3, 30);"
      "insert into cgdzb(lsh, djbh, wldwid, jsrid, djje, djlx) values ('L2', 'CGD-1', 'p1', 'e2', 5, 1);"
      "insert into cgdcb(lsh, xh, spid, dj, sl, je) values ('L2', 1, 'g1', 5, 1, 5);"
      "insert into skdzb(lsh, djbh, wldwid, jsrid, ssje, dzje) values ('L3', 'SKD-1', 'p1', 'e1', 30, 30);"
      "insert into skdcb(lsh, xh, xsdlsh, skje) values ('L3', 1, 'L1', 30);"
      "insert into fkdzb(lsh, djbh, wldwid, jsrid, sfje, dzje) values ('L4', 'FKD-1', 'p1', 'e1', 5, 5);"
      "insert into fkdcb(lsh, xh, cgdlsh, fkje) values ('L4', 1, 'L2', 5);"
      "insert into sprkdzb(lsh, djbh, jsrid) values ('L5', 'RKD-1', 'e1');"
      "insert into sprkdcb(lsh, xh, spid, sl) values ('L5', 1, 'g1', 2);"
      "insert into spckdzb(lsh, djbh, jsrid) values ('L6', 'CKD-1', 'e1');"
      "insert into spckdcb(lsh, xh, spid, sl) values ('L6', 1, 'g1', 2);"
      "insert into ckpddzb(lsh, djbh, jsrid) values ('L7', 'PDD-1', 'e1');"
      "insert into ckpddcb(lsh, xh, spid, sysl) values ('L7', 1, 'g1', -1);"
      "insert into spczdzb(lsh, djbh, jsrid) values ('L8', 'CZD-1', 'e1');"
      "insert into spczdcb(lsh, xh, spid, lx, sl) values ('L8', 1, 'g1', 2, 1);"
      "insert into SPCRKJL(spid, djlsh, djbh, ywrq, djlx, bds, jsrid, wldwid) values ('g1', 'L1', 'XSD-1', '2024-3-1', "
      "4, -3, 'e1', 'p1');"
      "insert into xtsz(djxsw, slxsw, jexsw, gsm) values (2, 2, 2, '公司');"
      "update bhgz set qz = 'X-' where stm = 'xsdzbst';"
      "delete from bhgz where stm = 'cgdzbst';"_s,
      &out))
      << out.toStdString();
  QStringList init;
  // Gathered into a QStringList, the type that RunStatements takes.
  for (const QString& s : GetInitDataSqls()) init << s;
  // The order inside the list matters: records in use cannot be deleted before the documents that
  // refer to them.
  ASSERT_TRUE(t.Db().RunStatements(init, &out)) << out.toStdString();

  // Twelve again, although the rule of cgdzbst was deleted above.
  EXPECT_EQ(t.Db().Scalar(u"select count(*) from bhgz"_s), u"12"_s);
  // qx is read as a length, since the test compares only its size. A default of another length
  // needs a new figure below.
  const QList<IsqlRow> emp = t.Db().Query(u"select id, ygxm, kdl, char_length(qx) as n from ygzl"_s);
  // Both filled-in employees must be gone and the default one present, and emp[0] is read next.
  ASSERT_EQ(emp.size(), 1);
  EXPECT_EQ(emp[0].value(u"ID"_s).trimmed(), u"1"_s);
  // Id, name and kdl are the same as in the untouched template, so a cleared book and a new one
  // start with the same operator.
  EXPECT_EQ(emp[0].value(u"YGXM"_s).trimmed(), u"默认员工"_s);
  EXPECT_EQ(emp[0].value(u"KDL"_s).trimmed(), u"1"_s);
  EXPECT_EQ(emp[0].value(u"N"_s).trimmed(), u"268"_s);
  // ygzl and bhgz are left out because they are not empty afterwards; they are checked separately
  // above and below.
  for (const char* table : {"xsdzb",   "xsdcb",   "cgdzb",   "cgdcb",   "skdzb",   "skdcb",   "fkdzb",   "fkdcb",
                            "sprkdzb", "sprkdcb", "spckdzb", "spckdcb", "ckpddzb", "ckpddcb", "spczdzb", "spczdcb",
                            "SPCRKJL", "wldwfl",  "wldwzl",  "spfl",    "spzl",    "ygfl",    "xtsz"})
    EXPECT_EQ(t.Db().Scalar(u"select count(*) from "_s + QString::fromLatin1(table)), u"0"_s) << table;
  // The prefix was changed to 'X-' above, so the standard value must be written back over it.
  EXPECT_EQ(t.Db().Scalar(u"select qz from bhgz where stm = 'xsdzbst'"_s), u"XSD-"_s);
  // This rule was deleted above, so here the list has to insert a row: 'CGD-' and '4204' joined
  // give the expected text.
  EXPECT_EQ(t.Db().Scalar(u"select qz || bhw from bhgz where stm = 'cgdzbst'"_s), u"CGD-4204"_s);
}

TEST(AccountSetList, HoldsTheDefaultPasswordAsADigest) {
  TempRoot root;
  // The client is given this folder as its lock directory, so it is made before the first query.
  // TemplateCopy takes care of its own client; these last two tests open a shipped database
  // directly.
  QDir().mkpath(root.File(u"lock"_s));
  IsqlClient list(root.File(u"data/main.mdb"_s), root.File(u"lock"_s));
  const QList<IsqlRow> rows = list.Query(u"select mm from ZTGLMM"_s);
  // There must be exactly one password row, and rows[0] is read next.
  ASSERT_EQ(rows.size(), 1);
  const QString mm = rows[0].value(u"MM"_s).trimmed();
  // The stored text starts with the name of its scheme, followed by '$'.
  EXPECT_TRUE(mm.startsWith(u"pbkdf2-sha256$"_s)) << mm.toStdString();
  // Looks for the default password followed by the separator '$', the form it would have as a
  // readable part of the stored text.
  EXPECT_FALSE(mm.contains(DefaultAdminPassword() + u'$'));
  // Starts as true, so the false expected below shows that the call has set it.
  bool plain = true;
  EXPECT_TRUE(VerifyAdminPassword(mm, DefaultAdminPassword(), &plain));
  EXPECT_FALSE(plain);
  EXPECT_TRUE(IsDefaultAdminPassword(mm));
  // The shipped list holds no account set, so the insert below meets no older entry.
  EXPECT_EQ(list.Scalar(u"select count(*) from ZTLB"_s), u"0"_s);
  QString out;
  // This entry is committed and stays, so that the two attempts after it have something to collide
  // with.
  ASSERT_TRUE(
      list.Run(u"insert into ztlb(ztm, ztdir, bz, jlrq) values ('账套一', 'a1', '', current_timestamp);"_s, &out))
      << out.toStdString();
  // Same name, new directory: the name alone must be unique.
  EXPECT_TRUE(
      list.ErrorOf(u"insert into ztlb(ztm, ztdir) values ('账套一', 'a2')"_s).contains(u"PRIMARY or UNIQUE KEY"_s));
  // New name, same directory: two account sets must not share a folder. Since each attempt changes
  // one of the two values, name and directory are shown to be unique separately, not just as a
  // pair.
  EXPECT_TRUE(
      list.ErrorOf(u"insert into ztlb(ztm, ztdir) values ('账套二', 'a1')"_s).contains(u"PRIMARY or UNIQUE KEY"_s));
}

TEST(PrintTemplates, DymbTableTakesABlob) {
  TempRoot root;
  // As in the test above, the lock directory has to exist before isql is started on the database.
  QDir().mkpath(root.File(u"lock"_s));
  IsqlClient dymb(root.File(u"defzt/dymb.mdb"_s), root.File(u"lock"_s));
  QString out;
  // The x'...' literal writes the blob as raw bytes, so no character conversion is involved on the
  // way in.
  ASSERT_TRUE(
      dymb.Run(u"insert into dymb(bh, mblx, mbm, xgsj, mb) values ('20240301120000000', 'XsdMb', '默认', "
               "'2024-03-01 12:00:00', x'3C7265706F72742F3E');"_s,
               &out))
      << out.toStdString();
  // The cast makes isql print the content of the blob as text. Its nine bytes come back as nine
  // characters, well within varchar(20).
  EXPECT_EQ(dymb.Scalar(u"select cast(mb as varchar(20)) from dymb where bh = '20240301120000000'"_s), u"<report/>"_s);
}
