/*
 * Checks document numbering from the stored rule to the first free number. A rule text is
 * normalised into date digits and a sequence width, the rule and a day give the head, and head
 * plus sequence gives a candidate. MakeNewBianHao joins these steps and asks its questions through
 * callbacks, which FakeTable answers by parsing the SQL text against a set of numbers. A returned
 * number is not added to that set, so a test inserts it before asking for the next one.
 */
#include "data/bianhao.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

// A digit that is missing or not accepted is replaced by a default of its own place. "3117"
// becomes 4, 2, 2, 4, while a missing last digit becomes 3, as "42" shows. Characters past the
// fourth are ignored, as in "00000".
TEST(BianHao, RuleDigitsNormalised) {
  const struct {
    const char* bhw;
    int nian, yue, ri, sun;
  } cases[] = {
      {"4223", 4, 2, 2, 3}, {"0004", 0, 0, 0, 4}, {"2223", 2, 2, 2, 3}, {"4204", 4, 2, 0, 4}, {"42", 4, 2, 2, 3},
      {"", 4, 2, 2, 3},     {"3117", 4, 2, 2, 4}, {"x2a9", 4, 2, 2, 4}, {"0006", 0, 0, 0, 6}, {"00000", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TBianHaoGuiZeInfo r = BianHaoGuiZeFromRow(u"xsdzbst"_s, u"XSD-"_s, QString::fromLatin1(c.bhw));
    EXPECT_EQ(r.Nian, c.nian) << c.bhw;
    EXPECT_EQ(r.Yue, c.yue) << c.bhw;
    EXPECT_EQ(r.Ri, c.ri) << c.bhw;
    EXPECT_EQ(r.Sun, c.sun) << c.bhw;
    EXPECT_EQ(r.QianZui, u"XSD-"_s);
    EXPECT_EQ(r.MinCen, u"xsdzbst"_s);
  }
  const TBianHaoGuiZeInfo d = DefaultBianHaoGuiZe(u"Xsdzbst"_s);
  EXPECT_EQ(d.QianZui, u"No."_s);
  EXPECT_EQ(d.MinCen, u"Xsdzbst"_s);
  EXPECT_EQ(d.Nian * 1000 + d.Yue * 100 + d.Ri * 10 + d.Sun, 4223);
}

// The year digit decides whether there is a date at all: 4 gives 2024, 2 gives 24, and 0 leaves
// the bare prefix even when month and day are set (0223). A zero month does not stop the day, so
// 4023 gives 202405.
TEST(BianHao, HeadAndCandidate) {
  const QDate day(2024, 3, 5);
  const struct {
    const char* bhw;
    const char* head;
  } cases[] = {{"4223", "XSD-20240305"}, {"2223", "XSD-240305"}, {"4203", "XSD-202403"},
               {"4003", "XSD-2024"},     {"4023", "XSD-202405"}, {"0223", "XSD-"}};
  for (const auto& c : cases)
    EXPECT_EQ(BianHaoHead(BianHaoGuiZeFromRow({}, u"XSD-"_s, QString::fromLatin1(c.bhw)), day),
              QString::fromLatin1(c.head))
        << c.bhw;
  // The width is a minimum, not a limit: 1 at width 3 is padded to 001, while 1000 keeps its four
  // digits.
  EXPECT_EQ(BianHaoCandidate(u"A"_s, 1, 3), u"A001"_s);
  EXPECT_EQ(BianHaoCandidate(u"A"_s, 1000, 3), u"A1000"_s);
  EXPECT_EQ(BianHaoCandidate(u"A"_s, 7, 0), u"A7"_s);
  // The next sequence is one more than the number after the head. No number found, or a tail such
  // as xy, starts at 1.
  EXPECT_EQ(NextBianHaoSequence({}, u"A"_s), 1);
  EXPECT_EQ(NextBianHaoSequence(u"A009"_s, u"A"_s), 10);
  EXPECT_EQ(NextBianHaoSequence(u"Axy"_s, u"A"_s), 1);
}

TEST(BianHao, StatementsQuoteAndMatchLiterally) {
  // The length counts the head before quoting: O'K_% has five characters, plus three digits makes
  // 8, although its quote is doubled in the SQL. STARTING WITH takes _ and % literally, where LIKE
  // would read them as wildcards.
  EXPECT_EQ(BianHaoProbeSql(u"xsdzbst"_s, u"O'K_%"_s, 3),
            u"select djbh from xsdzbst where djbh starting with 'O''K_%' and CHAR_LENGTH(djbh) = 8 "
            "order by djbh desc rows 1 to 1"_s);
  EXPECT_EQ(BianHaoExistsSql(u"t"_s, u"O'K1"_s), u"select djbh from t where djbh = 'O''K1'"_s);
  EXPECT_EQ(BianHaoGuiZeSql(u"Xsdzbst"_s), u"select * from bhgz where lower(stm) = lower('Xsdzbst')"_s);
}

// Only the builder's bare placeholders are filled; the same texts inside a quoted literal are the
// operator's and stay as typed, however the literal's quotes fall.
TEST(BianHao, PlaceholdersFilledOnlyOutsideQuotedLiterals) {
  // Values are filled in as quoted literals with their own quotes doubled, and blanks around the
  // statement are trimmed. A doubled quote does not end a literal: in the third row the text after
  // it''s is still inside, so only the placeholder after where is filled.
  const struct {
    const char16_t* sql;
    const char16_t* filled;
  } kCases[] = {
      {u"  insert into t values (||L|S|H||, ||D|J|B|H||)  ", u"insert into t values ('K1', 'O''K001')"},
      {u"insert into t values (||L|S|H||, '||L|S|H||', '||D|J|B|H||')",
       u"insert into t values ('K1', '||L|S|H||', '||D|J|B|H||')"},
      {u"update t set bz = 'it''s ||D|J|B|H|| and ||L|S|H||' where lsh = ||L|S|H||",
       u"update t set bz = 'it''s ||D|J|B|H|| and ||L|S|H||' where lsh = 'K1'"},
      {u"insert into t values ('a''', ||D|J|B|H||, '''', ||L|S|H||, '')",
       u"insert into t values ('a''', 'O''K001', '''', 'K1', '')"},
      {u"insert into t values ('x||L|S|H||y', '|||L|S|H|||')", u"insert into t values ('x||L|S|H||y', '|||L|S|H|||')"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(FillDocumentPlaceholders(QString::fromUtf16(c.sql), u"O'K001"_s, u"K1"_s), QString::fromUtf16(c.filled))
        << QString::fromUtf16(c.sql).toStdString();
  EXPECT_EQ(LshSql(true, u"X'1"_s), u"||L|S|H||"_s);
  EXPECT_EQ(LshSql(false, u"X'1"_s), u"'X''1'"_s);
}

namespace {
// Numbers already saved; answers the statements of MakeNewBianHao as the database would.
struct FakeTable {
  std::set<QString> numbers;
  // Counts reads and writes alike; the query limits in the later tests rest on it.
  int queries = 0;
  bool failProbe = false;
  // BHJL: (head, length) -> first and last sequence of a recorded run; dropped when a number leaves.
  std::map<std::pair<QString, int>, std::pair<qint64, qint64>> runs;

  void Remove(const QString& number) {
    numbers.erase(number);
    runs.clear();
  }
  // The returned function keeps a pointer to this table, so the table must outlive it. It accepts
  // one statement shape, the BHJL upsert, and fails on others.
  StatementExec Exec() {
    return [this](const QString& sql, QString& error) {
      ++queries;
      static const QRegularExpression write(
          u"^update or insert into BHJL \\(tb, head, len, qs, zs\\) values \\('[^']*', '(.*)', (\\d+), (\\d+), "
          "(\\d+)\\) matching \\(tb, head, len\\)$"_s);
      const auto m = write.match(sql);
      if (!m.hasMatch()) {
        error = u"unexpected"_s;
        return false;
      }
      // Head and length form the key, as in the statement's matching clause, so a new run replaces
      // the old one.
      runs[{QString(m.captured(1)).replace(u"''"_s, u"'"_s), m.captured(2).toInt()}] = {m.captured(3).toLongLong(),
                                                                                        m.captured(4).toLongLong()};
      return true;
    };
  }

  // Tries the known statement shapes in turn. An unknown one is an error rather than an empty
  // result, so a changed SQL text cannot pass for a free number.
  ColumnQuery Query() {
    return [this](const QString& sql, QStringList& values, QString& error) {
      ++queries;
      values.clear();
      // Type filters in the statements are not applied, since the set holds numbers without their
      // types.
      static const QRegularExpression walk(
          u"starting with '(.*)' and CHAR_LENGTH\\(djbh\\) = (\\d+) and djbh between '(.*)' and '(.*)' order by djbh$"_s);
      static const QRegularExpression probe(
          u"starting with '(.*)' and CHAR_LENGTH\\(djbh\\) = (\\d+) order by djbh desc rows 1 to 1$"_s);
      static const QRegularExpression exact(u"where (?:djlx = \\d and )?djbh = '(.*)'$"_s);
      static const QRegularExpression run(
          u"from BHJL where tb = '[^']*' and head = '(.*)' and len = (\\d+) and qs <= (\\d+) and zs >= \\d+ - 1$"_s);
      auto unquote = [](QString t) { return t.replace(u"''"_s, u"'"_s); };
      if (auto m = walk.match(sql); m.hasMatch()) {
        const QString head = unquote(m.captured(1)), from = unquote(m.captured(3)), to = unquote(m.captured(4));
        const int len = m.captured(2).toInt();
        // Both bounds are included. The order is plain text, so the length test matters: A10005
        // sorts between A1000 and A1999 but is one character too long.
        for (auto it = numbers.lower_bound(from); it != numbers.end() && *it <= to; ++it)
          if (it->startsWith(head) && it->size() == len) values << *it;
        return true;
      }
      if (auto m = probe.match(sql); m.hasMatch()) {
        if (failProbe) {
          error = u"boom"_s;
          return false;
        }
        const QString head = unquote(m.captured(1));
        const int len = m.captured(2).toInt();
        QString value;
        for (const QString& n : numbers)
          if (n.startsWith(head) && n.size() == len && n > value) value = n;
        if (!value.isEmpty()) values << value;
        return true;
      }
      if (auto m = run.match(sql); m.hasMatch()) {
        const auto it = runs.find({unquote(m.captured(1)), m.captured(2).toInt()});
        const qint64 seq = m.captured(3).toLongLong();
        // A run ending just before the wanted sequence counts too, because numbering can go on
        // from there: 1000..1500 answers for 1501, as 1500 >= 1501 - 1.
        if (it != runs.end() && it->second.first <= seq && it->second.second >= seq - 1)
          values << QString::number(it->second.first) + u':' + QString::number(it->second.second);
        return true;
      }
      if (auto m = exact.match(sql); m.hasMatch()) {
        const QString c = unquote(m.captured(1));
        if (numbers.count(c)) values << c;
        return true;
      }
      error = u"unexpected"_s;
      return false;
    };
  }
};
}  // namespace

TEST(BianHao, MakeNewBianHaoSequences) {
  const QDate day(2024, 3, 5);
  FakeTable t;
  const TBianHaoGuiZeInfo r4223 = BianHaoGuiZeFromRow(u"xsdzbst"_s, u"XSD-"_s, u"4223"_s);
  EXPECT_EQ(MakeNewBianHao(r4223, u"xsdzbst"_s, day, t.Query()), u"XSD-20240305001"_s);
  t.numbers.insert(u"XSD-20240305001"_s);
  EXPECT_EQ(MakeNewBianHao(r4223, u"xsdzbst"_s, day, t.Query()), u"XSD-20240305002"_s);

  const TBianHaoGuiZeInfo r0004 = BianHaoGuiZeFromRow(u"cgdzbst"_s, u"CG"_s, u"0004"_s);
  EXPECT_EQ(MakeNewBianHao(r0004, u"cgdzbst"_s, day, t.Query()), u"CG0001"_s);

  // A sequence outgrowing its digits keeps counting past the probe's length.
  const TBianHaoGuiZeInfo r0001 = BianHaoGuiZeFromRow({}, u"Z"_s, u"0001"_s);
  for (int i = 1; i <= 9; ++i) t.numbers.insert(u"Z"_s + QString::number(i));
  EXPECT_EQ(MakeNewBianHao(r0001, u"t"_s, day, t.Query()), u"Z10"_s);
  t.numbers.insert(u"Z10"_s);
  t.numbers.insert(u"Z11"_s);
  // The probe looks at two-character numbers and still finds Z9, so the taken Z10 and Z11 have to
  // be passed on the way to Z12.
  EXPECT_EQ(MakeNewBianHao(r0001, u"t"_s, day, t.Query()), u"Z12"_s);

  // A prefix with a quote.
  const TBianHaoGuiZeInfo rq = BianHaoGuiZeFromRow({}, u"O'K-"_s, u"0003"_s);
  t.numbers.insert(u"O'K-001"_s);
  EXPECT_EQ(MakeNewBianHao(rq, u"t"_s, day, t.Query()), u"O'K-002"_s);

  // A failed probe must give no number. Taken for "nothing found", it would hand out 001 again.
  t.failProbe = true;
  EXPECT_TRUE(MakeNewBianHao(r4223, u"xsdzbst"_s, day, t.Query()).isEmpty());
}

// Several views share one master table and are told apart by djlx. View names match in any case,
// and an unknown name such as t serves as its own table without a filter.
TEST(BianHao, DocumentViewsProbeTheirMasterTableAndType) {
  const struct {
    const char* view;
    const char* table;
    const char* filter;
  } cases[] = {{"XSDZBST", "xsdzb", "djlx = 4"}, {"xsthdzbst", "xsdzb", "djlx = 5"}, {"Srdzbst", "xsdzb", "djlx = 6"},
               {"cgdzbst", "cgdzb", "djlx = 1"}, {"cgthdzbst", "cgdzb", "djlx = 2"}, {"zcdzbst", "cgdzb", "djlx = 3"},
               {"skdzbst", "skdzb", ""},         {"spczdzbst", "spczdzb", ""},       {"t", "t", ""}};
  for (const auto& c : cases) {
    const TBianHaoSource src = BianHaoSourceOf(QString::fromLatin1(c.view));
    EXPECT_EQ(src.Table, QString::fromLatin1(c.table)) << c.view;
    EXPECT_EQ(src.Filter, QString::fromLatin1(c.filter)) << c.view;
  }
  EXPECT_EQ(BianHaoProbeSql(u"xsdzb"_s, u"A'"_s, 3, u"djlx = 4"_s),
            u"select djbh from xsdzb where djlx = 4 and djbh starting with 'A''' and CHAR_LENGTH(djbh) = 5 "
            "order by djbh desc rows 1 to 1"_s);
  EXPECT_EQ(BianHaoWalkSql(u"xsdzb"_s, u"A"_s, u"A1000"_s, u"A1999"_s, u"djlx = 4"_s),
            u"select djbh from xsdzb where djlx = 4 and djbh starting with 'A' and CHAR_LENGTH(djbh) = 5 and "
            "djbh between 'A1000' and 'A1999' order by djbh"_s);
}

// Past the sequence's digits the first free number is the first gap among the taken ones (as if
// each were probed in turn), found in a few queries however many are taken.
TEST(BianHao, FirstGapPastTheDigitsInFewQueries) {
  const QDate day(2024, 3, 5);
  const TBianHaoGuiZeInfo rule = BianHaoGuiZeFromRow({}, u"N"_s, u"0002"_s);
  // With 99 taken and 17 missing the answer is N100, because within the digits numbering follows
  // the highest number and leaves gaps alone. With 5000 taken and 3210 missing it is N3210,
  // because past N99 the first gap wins. The junk texts are as long as N1000 and must not end the
  // search.
  const struct {
    int takenTo;  // N01 .. N<takenTo> are taken
    int gap;  // ... except this one (0: none)
    bool junk;  // "N100x" and "N2x00" are taken too (not sequences)
    const char* expected;
    int maxQueries;
  } cases[] = {
      {50, 0, false, "N51", 2},      {99, 0, false, "N100", 2},
      {99, 17, false, "N100", 2},    {1000, 0, false, "N1001", 6},
      {999, 0, false, "N1000", 6},   {5000, 3210, false, "N3210", 8},
      {5000, 0, false, "N5001", 12}, {3000, 2999, true, "N2999", 8},
      {2500, 0, true, "N2501", 10},  {12000, 10000, false, "N10000", 18},
  };
  for (const auto& c : cases) {
    FakeTable t;
    for (int i = 1; i <= c.takenTo; ++i)
      if (i != c.gap) t.numbers.insert(BianHaoCandidate(u"N"_s, i, 2));
    if (c.junk) t.numbers.insert({u"N100x"_s, u"N2x00"_s});
    EXPECT_EQ(MakeNewBianHao(rule, u"t"_s, day, t.Query()), QString::fromLatin1(c.expected)) << c.takenTo;
    EXPECT_LE(t.queries, c.maxQueries) << c.takenTo;
  }
}

// With the recorded runs (a document master table) every number is the one found without them, and
// a month far past its digits costs a few queries a number instead of a walk over every taken one.
TEST(BianHao, RecordedRunsGiveTheSameNumbersInFewQueries) {
  const QDate day(2024, 3, 5);
  const TBianHaoGuiZeInfo rule = BianHaoGuiZeFromRow(u"xsdzbst"_s, u"N"_s, u"4204"_s);
  const QString head = BianHaoHead(rule, day);
  FakeTable with, without;
  // Both tables start alike and get the same changes, so a difference in the numbers could come
  // only from the recorded runs.
  for (int i = 1; i <= 100000; ++i) {
    with.numbers.insert(BianHaoCandidate(head, i, 4));
    without.numbers.insert(BianHaoCandidate(head, i, 4));
  }
  // The first number after a deletion walks the taken ones up to the first gap (a hundred ranges at
  // most), the next one past it once more, the later ones go on after the run.
  const struct {
    int remove;  // sequence of a document deleted first (0: none)
    int maxQueries;  // with the runs
  } steps[] = {{0, 110},  {0, 6},   {0, 6}, {54321, 110}, {0, 110}, {0, 6}, {100003, 110}, {0, 6},
               {9999, 2}, {0, 110}, {0, 6}, {12, 110},    {0, 110}, {0, 6}, {0, 6}};
  // The first three steps give 100001 to 100003; removing 54321 gives it back, and 100004 follows.
  // Removing 9999 costs two queries, since the highest four-digit number is then 9998 and the next
  // one is free. Removing 12 does not bring 12 back, because 9999 is still the highest, but it
  // drops the run and forces a new walk.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.remove);
    if (s.remove) {
      with.Remove(BianHaoCandidate(head, s.remove, 4));
      without.Remove(BianHaoCandidate(head, s.remove, 4));
    }
    with.queries = 0;
    const QString n = MakeNewBianHao(rule, u"xsdzbst"_s, day, with.Query(), with.Exec());
    EXPECT_EQ(n, MakeNewBianHao(rule, u"xsdzbst"_s, day, without.Query()));
    EXPECT_LE(with.queries, s.maxQueries) << n.toStdString();
    with.numbers.insert(n);
    without.numbers.insert(n);
  }
}
