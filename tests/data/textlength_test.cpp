// Texts longer than their column: refused by the write services before any statement runs, with a
// Chinese reason instead of the engine's "string right truncation" or "Malformed string".

#include "data/textlength.h"
#include "data/quanxian.h"
#include "support/dmfixture.h"

using namespace Qt::StringLiterals;

namespace {

QString Emoji(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QString::fromUcs4(U"\U0001F600", 1);
  return s;
}

TEST(TextLengthRule, LiteralsCheckedAgainstTheirColumns) {
  TColumnLengths len;
  len.Set(u"T"_s, u"BZ"_s, 5);
  len.Set(u"t"_s, u"lsh"_s, 30);
  const struct {
    QString sql;
    bool refused;
  } kCases[] = {
      {u"insert into T(lsh, bz) values ('1', '12345')"_s, false},
      {u"INSERT INTO t (LSH, BZ) VALUES ('1', '123456')"_s, true},
      {u"insert into t(bz, n) values ('中文中文中', 1)"_s, false},
      {u"insert into t(bz, n) values ('中文中文中文', 1)"_s, true},
      {u"update t set bz = 'it''s!' where lsh = '1'"_s, false},
      {u"update t set bz = 'it''s!!' where lsh = '1'"_s, true},
      {u"update t a set n = 1, a.bz = '123456' where a.lsh = '1'"_s, true},
      // Commas inside calls do not shift the values against their columns.
      {u"insert into t(lsh, n, bz) values (iif(1 = 1, 'x', 'y'), coalesce(1, 2), '123456')"_s, true},
      {u"insert into t(lsh, bz, n) values (iif(1 = 1, '1234567', 'y'), '12345', coalesce(1, 2))"_s, false},
      {u"insert into t(lsh, bz) values (||L|S|H||, '123')"_s, false},
      {u"insert into t(bz) values ('"_s + Emoji(5) + u"')"_s, false},
      {u"insert into t(bz) values ('"_s + Emoji(6) + u"')"_s, true},
      // Only what goes into a known text column counts.
      {u"update t set n = 1 where bz = '1234567'"_s, false},
      {u"insert into other(bz) values ('123456')"_s, false},
      {u"delete from t where bz = '1234567'"_s, false},
      {u"select '1234567' from t"_s, false},
  };
  for (const auto& c : kCases) {
    const QString e = CheckTextLengths({u"delete from t"_s, c.sql}, len);
    EXPECT_EQ(!e.isEmpty(), c.refused) << c.sql.toStdString() << " " << e.toStdString();
  }
  const QString e = CheckTextLengths({u"update t set bz = '一二三四五六七八九十一二三' where lsh = '1'"_s}, len);
  EXPECT_EQ(e,
            u"输入的文字太长，不能保存：“一二三四五六七八九十一二…”共有 13 个字，这一项最多只能保存 5 个字，"
            "请删减后再保存！"_s);
  EXPECT_TRUE(IsStructureStatement(u"  ALTER TABLE spzl ADD x INTEGER"_s));
  EXPECT_FALSE(IsStructureStatement(u"update spzl set x = 'create'"_s));
}

class TextLength : public DmFixture {};

// Every write service, by the rows it would write: the text one character over is refused with the
// Chinese reason, nothing of the batch is stored, the log holds no engine text; the text that fits
// exactly is stored whole.
TEST_F(TextLength, EveryWriteServiceRefusesTheTextBeforeAnyStatement) {
  const QString fits = QString(200, QChar(0x5907)), over = fits + u"多"_s;
  const auto sale = [](const QString& bz) {
    return u"insert into xsdzb(lsh, djbh, djlx, jsrid, lryid, ywrq, bz) values (||L|S|H||, ||D|J|B|H||, 4, '1', "
           "'1', '2024-3-5', "_s +
           QuotedStr(bz) + u")"_s;
  };
  Exec(u"insert into xsdzb(lsh, djbh, djlx, bz) values ('M', 'N0', 4, 'old')"_s);
  const QString goods = u"insert into spzl(id, spmc) values ('G9', 'g')"_s;
  using Service = std::function<bool(const QString& bz, QString& err)>;
  const struct {
    const char* name;
    Service run;
    const char* stored;  // count of what the service writes when it succeeds
  } kServices[] = {
      {"dmExcSql",
       [&](const QString& bz, QString& err) {
         return dm->dmExcSql({goods, u"update xsdzb set bz = "_s + QuotedStr(bz) + u" where lsh = 'M'"_s}, {}, kQxWuXu,
                             TCommandInfo{}, err);
       },
       "select count(*) from spzl where id = 'G9'"},
      {"dmDjbcA",
       [&](const QString& bz, QString& err) {
         QString lsh;
         return dm->dmDjbcA({sale(bz)}, {}, kQxWuXu, TCommandInfo{}, u"xsdzbst"_s, err, lsh);
       },
       "select count(*) from xsdzb where lsh <> 'M'"},
      {"dmDjBcU",
       [&](const QString& bz, QString& err) {
         return dm->dmDjBcU({u"update xsdzb set djbh = 'N9' where lsh = 'M'"_s,
                             u"update xsdzb set bz = "_s + QuotedStr(bz) + u" where lsh = 'M'"_s},
                            {}, kQxWuXu, TCommandInfo{}, u"xsdzbst"_s, u"M"_s, err);
       },
       "select count(*) from xsdzb where djbh = 'N9'"},
      {"row batch",
       [&](const QString& bz, QString& err) {
         std::unique_ptr<TDmRowBatch> b = dm->dmBeginRowBatch(kQxWuXu, err);
         if (!b) return false;
         const bool ok = b->Row({goods, u"update spzl set bz = "_s + QuotedStr(bz) + u" where id = 'G9'"_s}, err);
         QString commitErr;
         return b->Commit(commitErr) && ok;
       },
       "select count(*) from spzl where id = 'G9'"},
  };
  for (const auto& s : kServices) {
    SCOPED_TRACE(s.name);
    QString err;
    EXPECT_FALSE(s.run(over, err));
    EXPECT_TRUE(err.startsWith(u"输入的文字太长，不能保存：“备备备"_s)) << err.toStdString();
    EXPECT_TRUE(err.contains(u"共有 201 个字，这一项最多只能保存 200 个字"_s)) << err.toStdString();
    EXPECT_EQ(Count(QString::fromLatin1(s.stored)), 0);
    EXPECT_EQ(First(u"select bz from xsdzb where lsh = 'M'"_s).toString(), u"old"_s);
    err.clear();
    EXPECT_TRUE(s.run(fits, err)) << err.toStdString();
    EXPECT_EQ(Count(QString::fromLatin1(s.stored)), 1);
    Exec(u"delete from spzl where id = 'G9'"_s);
    Exec(u"delete from xsdzb where lsh <> 'M'"_s);
    Exec(u"update xsdzb set djbh = 'N0', bz = 'old' where lsh = 'M'"_s);
  }
  EXPECT_FALSE(Log().contains(u"truncation"_s, Qt::CaseInsensitive));
}

// A number made by the rule is checked too: a prefix that makes it longer than djbh is refused
// with the reason, not with the engine's text.
TEST_F(TextLength, NumberTooLongForItsColumnIsRefused) {
  // 20 + yyyymmdd + 3 digits: 31 characters.
  Exec(u"update or insert into bhgz(stm, qz, bhw) values ('xsdzbst', '"_s + QString(20, u'P') +
       u"', '4223') matching (stm)"_s);
  QString err, lsh;
  EXPECT_FALSE(dm->dmDjbcA({u"insert into xsdzb(lsh, djbh, djlx) values (||L|S|H||, ||D|J|B|H||, 4)"_s}, {}, kQxWuXu,
                           TCommandInfo{}, u"xsdzbst"_s, err, lsh));
  EXPECT_TRUE(err.contains(u"这一项最多只能保存 30 个字"_s)) << err.toStdString();
  EXPECT_EQ(Count(u"select count(*) from xsdzb"_s), 0);
}

// A column widened by a structure change is read again: its new length holds at once.
TEST_F(TextLength, LengthsAreReadAgainAfterAStructureChange) {
  QString err;
  const QString text = QString(60, u'x');
  const QString insert = u"insert into ckzl(id, ckmc) values ('C1', '"_s + text + u"')"_s;
  Exec(u"create table ckzl(id varchar(10), ckmc varchar(50))"_s);
  EXPECT_FALSE(dm->dmExcSql({insert}, {}, kQxWuXu, TCommandInfo{}, err));
  ASSERT_TRUE(dm->dmExcSql({u"alter table ckzl alter ckmc type varchar(80)"_s}, {}, kQxWuXu, TCommandInfo{}, err))
      << err.toStdString();
  EXPECT_TRUE(dm->dmExcSql({insert}, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
}

}  // namespace
