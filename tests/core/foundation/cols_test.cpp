/*
 * Checks the column set behind a grid: its select list, its lookups, the sort state that clicks
 * change, and the layout text that is saved and read back. Small builders supply known column
 * sets, and a test then changes fields directly or feeds in layout text and compares the result.
 * Reading a layout both applies and repairs it, so many expected values differ from the input
 * text.
 */
#include "core/foundation/cols.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
// Xh and Dqfs keep the type's defaults, 0 and taCenter; the golden text and the reordering tests
// depend on both.
TColInfo_zv Col(const QString& f, const QString& cap, TLieXianShiFangShi xs = lxsXianShi,
                TLieTianXieFangShi tx = ltxTianXie, int lk = 80) {
  TColInfo_zv c;
  c.DbZdm = f;
  c.CxXsm = cap;
  c.XSFS = xs;
  c.TXfs = tx;
  c.Lk = lk;
  return c;
}

// Three shown columns plus an always-hidden one, sorted single-field on SPMC.
TCols_zv SmallSet() {
  TCols_zv s;
  s.ColInfos = {Col(u"SPMC"_s, u"商品名称"_s), Col(u"DJ"_s, u"单价"_s), Col(u"SL"_s, u"数量"_s),
                Col(u"ID"_s, u"ID"_s, lxsBiYin)};
  // The lists serve multi-field sorting and the single pair serves the default mode. Upper-case
  // DESC lets a test tell an untouched value from a rewritten one, which is lower case.
  s.SortFields = {u"SPMC"_s};
  s.SortValues = {u"DESC"_s};
  s.SortField = u"SPMC"_s;
  s.SortValue = u"DESC"_s;
  return s;
}

// Columns F0 to F9; the count of ten is the upper bound in the locked-column cases.
TCols_zv TenColumns() {
  TCols_zv s;
  for (int i = 0; i < 10; ++i) s.ColInfos.push_back(Col(u"F%1"_s.arg(i), u"C%1"_s.arg(i)));
  return s;
}

// Gives the current column order as field names, so a reorder can be compared in one step.
QStringList Fields(const TCols_zv& s) {
  QStringList out;
  for (const auto& c : s.ColInfos) out << c.DbZdm;
  return out;
}
}  // namespace

// The always-hidden ID is still selected and counted. An empty set yields the bare word without a
// trailing space.
TEST(ColsSql, SelectListsAndEmptySet) {
  TCols_zv s = SmallSet();
  EXPECT_EQ(s.GetSql(), u"select SPMC,DJ,SL,ID"_s);
  EXPECT_EQ(s.GetSqlHadA(), u"select a.SPMC,a.DJ,a.SL,a.ID"_s);
  TCols_zv e;
  EXPECT_EQ(e.GetSql(), u"select"_s);
  EXPECT_EQ(e.GetSqlHadA(), u"select"_s);
  EXPECT_EQ(e.ColCount(), 0);
  EXPECT_EQ(s.GetColsCount(), 4);
}

TEST(ColsLookup, FieldAndCaptionIgnoreCase) {
  TCols_zv s = SmallSet();
  EXPECT_EQ(s.IndexOfDbZdm(u"spmc"_s), 0);
  EXPECT_EQ(s.IndexOfDbZdm(u"Sl"_s), 2);
  EXPECT_EQ(s.IndexOfDbZdm(u"XX"_s), -1);
  EXPECT_EQ(s.IndexOfCxXsm(u"单价"_s), 1);
  EXPECT_EQ(s.IndexOfCxXsm(u"id"_s), 3);
  EXPECT_EQ(s.IndexOfCxXsm(u"无"_s), -1);
}

// The set starts sorted on SPMC, so the first click on another field begins at asc whatever the
// old direction was; later clicks on it flip.
TEST(ColsSort, SingleFieldThreeClicksGiveAscDescAsc) {
  TCols_zv s = SmallSet();
  QStringList seen;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(s.SetSort(u"dj"_s));
    seen << s.SortValue;
  }
  EXPECT_EQ(seen, (QStringList{u"asc"_s, u"desc"_s, u"asc"_s}));
  // The same field in another case is the same field.
  EXPECT_TRUE(s.SetSort(u"DJ"_s));
  EXPECT_EQ(s.SortValue, u"desc"_s);
  // Flipping leaves the stored name as the first click wrote it.
  EXPECT_EQ(s.SortField, u"dj"_s);
  // Any value other than asc flips to asc.
  s.SortValue = u"up"_s;
  s.SetSort(u"DJ"_s);
  EXPECT_EQ(s.SortValue, u"asc"_s);
}

// A click flips the matching entry, here ASC to desc, and leaves the others alone. A field outside
// the list returns false and is not added.
TEST(ColsSort, MultiFieldFlipsOnlyItsFields) {
  TCols_zv s = SmallSet();
  s.SortType = MuiltFieldSort;
  s.SortFields = {u"SPMC"_s, u"DJ"_s};
  s.SortValues = {u"ASC"_s, u"desc"_s};
  EXPECT_TRUE(s.SetSort(u"spmc"_s));
  EXPECT_EQ(s.SortValues, (QStringList{u"desc"_s, u"desc"_s}));
  EXPECT_FALSE(s.SetSort(u"SL"_s));
  EXPECT_EQ(s.SortValues, (QStringList{u"desc"_s, u"desc"_s}));
  EXPECT_EQ(s.SortFields, (QStringList{u"SPMC"_s, u"DJ"_s}));
}

// SPMC and SL share Xh 2, so SPMC must stay ahead of SL as it was before; an unstable sort could
// swap them.
TEST(ColsSort, SortByXhKeepsEqualOrder) {
  TCols_zv s = SmallSet();
  s.ColInfos[0].Xh = 2;
  s.ColInfos[1].Xh = 0;
  s.ColInfos[2].Xh = 2;
  s.ColInfos[3].Xh = 1;
  s.SetSortByXh();
  EXPECT_EQ(Fields(s), (QStringList{u"DJ"_s, u"ID"_s, u"SPMC"_s, u"SL"_s}));
}

TEST(ColsLayoutFile, WritesGoldenText) {
  TCols_zv s;
  s.ColInfos = {Col(u"SPMC"_s, u"商品名称"_s), Col(u"DJ"_s, u"单价"_s, lxsYinCang, ltxBiTian, 120)};
  s.ColInfos[0].Dqfs = taLeftJustify;
  s.ColInfos[1].Xh = 1;
  s.FSuoDinLieSu = 1;
  s.SortField = u"DJ"_s;
  s.SortValue = u"asc"_s;
  s.SortType = MuiltFieldSort;
  s.SortFields = {u"SPMC"_s, u"DJ"_s};
  s.SortValues = {u"asc"_s};  // short: padded with an empty value
  // Column sections come first, in ColInfos order, and the sort section last. Each list item is
  // followed by a comma, so the values asc and an empty one become "asc,,". DJ's fDqfs=2 is the
  // default taCenter.
  const QString golden =
      u"[SPMC]\r\nfLk=80\r\nxh=0\r\nfDqfs=0\r\nfXianShiFangShi=0\r\nfTianXieFangShi=0\r\n"
      "[DJ]\r\nfLk=120\r\nxh=1\r\nfDqfs=2\r\nfXianShiFangShi=1\r\nfTianXieFangShi=2\r\n"
      "[ColSortConfig]\r\nLockedColCount=1\r\nLastSortField=DJ\r\nLastSortValue=asc\r\nLastSortType=1\r\n"
      "SortFields=SPMC,DJ,\r\nSortValues=asc,,\r\n"_s;
  EXPECT_EQ(s.LayoutText(), golden);

  TCols_zv e;
  // With no columns, only the sort section is written.
  EXPECT_EQ(e.LayoutText(),
            u"[ColSortConfig]\r\nLockedColCount=0\r\nLastSortField=\r\nLastSortValue=\r\nLastSortType=0\r\n"
            "SortFields=\r\nSortValues=\r\n"_s);
}

TEST(ColsLayoutFile, RoundTripThroughFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(u"lb_db1.db"_s);
  TCols_zv s = SmallSet();
  // Only the Xh numbers change here; the columns themselves stay in place, so the file lists SPMC
  // first with xh=2.
  s.ColInfos[0].Xh = 2;  // SPMC moved to the end
  s.ColInfos[1].Xh = 0;
  s.ColInfos[2].Xh = 1;
  s.ColInfos[3].Xh = 3;
  s.ColInfos[1].Lk = 133;
  s.ColInfos[2].XSFS = lxsYinCang;
  s.ColInfos[2].Lk = 61;  // a hidden column keeps its width
  s.ColInfos[1].Dqfs = taRightJustify;
  s.FSuoDinLieSu = 2;
  s.SortType = MuiltFieldSort;
  s.SortFields = {u"DJ"_s, u"SPMC"_s};
  s.SortValues = {u"asc"_s, u"desc"_s};
  s.SortField = u"SL"_s;
  s.SortValue = u"asc"_s;
  ASSERT_TRUE(s.SaveToFile(file));

  // Starts from the original order and widths, so any difference seen below must come from the
  // file. Reading sorts by Xh: DJ 0, SL 1, SPMC 2, ID 3.
  TCols_zv r = SmallSet();
  r.SetFromFile(file);
  EXPECT_EQ(Fields(r), (QStringList{u"DJ"_s, u"SL"_s, u"SPMC"_s, u"ID"_s}));
  EXPECT_EQ(r.ColInfos[0].Lk, 133);
  EXPECT_EQ(r.ColInfos[0].Dqfs, taRightJustify);
  EXPECT_EQ(r.ColInfos[1].Lk, 61);
  EXPECT_EQ(r.ColInfos[1].XSFS, lxsYinCang);
  EXPECT_EQ(r.FSuoDinLieSu, 2);
  EXPECT_EQ(r.SortType, MuiltFieldSort);
  EXPECT_EQ(r.SortFields, (QStringList{u"DJ"_s, u"SPMC"_s}));
  EXPECT_EQ(r.SortValues, (QStringList{u"asc"_s, u"desc"_s}));
  EXPECT_EQ(r.SortField, u"SL"_s);
  EXPECT_EQ(r.SortValue, u"asc"_s);
  // Writing the read set again gives the same file.
  s.SetSortByXh();
  // The text follows ColInfos order, so s had to be sorted first; r was already reordered by
  // reading.
  EXPECT_EQ(r.LayoutText(), s.LayoutText());
}

TEST(ColsLayoutFile, MissingFileChangesNothing) {
  TCols_zv s = SmallSet();
  s.SetFromFile(u"/nonexistent/none_db1.db"_s);
  EXPECT_EQ(s.LayoutText(), SmallSet().LayoutText());
}

// A and C begin in always states and keep them whatever the text says. B and D accept the text,
// and numbers out of range end as hidden and filled.
TEST(ColsLayoutFile, AlwaysStatesCannotBeOverridden) {
  TCols_zv s;
  s.ColInfos = {Col(u"A"_s, u"a"_s, lxsBiYin, ltxBiTian), Col(u"B"_s, u"b"_s, lxsXianShi, ltxTianXie),
                Col(u"C"_s, u"c"_s, lxsBiXian, ltxBiBuTian), Col(u"D"_s, u"d"_s, lxsYinCang, ltxBuTian)};
  s.SetFromText(
      u"[A]\nfXianShiFangShi=0\nfTianXieFangShi=1\n[B]\nfXianShiFangShi=3\nfTianXieFangShi=3\n"
      "[C]\nfXianShiFangShi=1\nfTianXieFangShi=0\n[D]\nfXianShiFangShi=-5\nfTianXieFangShi=-1\n"_s);
  EXPECT_EQ(s.ColInfos[0].XSFS, lxsBiYin);
  EXPECT_EQ(s.ColInfos[0].TXfs, ltxBiTian);
  EXPECT_EQ(s.ColInfos[1].XSFS, lxsYinCang);  // above 1 becomes hidden
  EXPECT_EQ(s.ColInfos[1].TXfs, ltxTianXie);  // above 1 becomes filled
  EXPECT_EQ(s.ColInfos[2].XSFS, lxsBiXian);
  EXPECT_EQ(s.ColInfos[2].TXfs, ltxBiBuTian);
  EXPECT_EQ(s.ColInfos[3].XSFS, lxsYinCang);  // unknown values follow the same rule
  EXPECT_EQ(s.ColInfos[3].TXfs, ltxTianXie);
}

// A locked count may equal the ten columns, but 99 or -3 falls back to 0 rather than to the
// nearest bound. Alignment out of range ends as taCenter, and the last case shows that section and
// key names ignore case.
TEST(ColsLayoutFile, ValuesAreClamped) {
  struct Case {
    QString text;
    int locked;
    int dqfs;
  } cases[] = {
      {u"[ColSortConfig]\nLockedColCount=99\n"_s, 0, taCenter},
      {u"[ColSortConfig]\nLockedColCount=10\n"_s, 10, taCenter},
      {u"[ColSortConfig]\nLockedColCount=-3\n"_s, 0, taCenter},
      {u"[F0]\nfDqfs=7\n"_s, 0, taCenter},
      {u"[F0]\nfDqfs=-1\n"_s, 0, taCenter},
      {u"[f0]\nFDQFS=1\n"_s, 0, taRightJustify},
  };
  for (const auto& c : cases) {
    TCols_zv s = TenColumns();
    // Starting at 4 shows that text without a LockedColCount also resets the count to 0.
    s.FSuoDinLieSu = 4;
    s.SetFromText(c.text);
    EXPECT_EQ(s.FSuoDinLieSu, c.locked) << c.text.toStdString();
    EXPECT_EQ(s.ColInfos[0].Dqfs, c.dqfs) << c.text.toStdString();
  }
}

TEST(ColsLayoutFile, SortStateIsRepaired) {
  // Fields and values pair by position, so a dropped field takes its value along: F1,X,F1,F3 with
  // asc,asc,desc,ASC leaves F1 asc and F3 ASC. A value missing at the end becomes desc, as for F2.
  struct Case {
    QString text;
    QString field, value;
    QStringList fields, values;
  } cases[] = {
      // Direction kept in its case; unknown becomes desc.
      {u"[ColSortConfig]\nLastSortField=F1\nLastSortValue=ASC\n"_s, u"F1"_s, u"ASC"_s, {u"F0"_s}, {u"DESC"_s}},
      {u"[ColSortConfig]\nLastSortField= F1 \nLastSortValue=up\n"_s, u"F1"_s, u"desc"_s, {u"F0"_s}, {u"DESC"_s}},
      // A field in another case is still a column; an unknown field becomes the first column.
      {u"[ColSortConfig]\nLastSortField=f2\nLastSortValue=asc\n"_s, u"f2"_s, u"asc"_s, {u"F0"_s}, {u"DESC"_s}},
      {u"[ColSortConfig]\nLastSortField=XX\n"_s, u"F0"_s, u"desc"_s, {u"F0"_s}, {u"DESC"_s}},
      // Unknown and repeated sort fields dropped with their values.
      {u"[ColSortConfig]\nSortFields=F1,X,F1,F3,\nSortValues=asc,asc,desc,ASC,\n"_s,
       u"F0"_s,
       u"desc"_s,
       {u"F1"_s, u"F3"_s},
       {u"asc"_s, u"ASC"_s}},
      {u"[ColSortConfig]\nSortFields=F1,f1,F2\nSortValues=asc\n"_s,
       u"F0"_s,
       u"desc"_s,
       {u"F1"_s, u"F2"_s},
       {u"asc"_s, u"desc"_s}},
      {u"[ColSortConfig]\nSortFields=X,Y\nSortValues=asc,asc\n"_s, u"F0"_s, u"desc"_s, {u"F0"_s}, {u"desc"_s}},
      {u"[ColSortConfig]\nSortFields=\n"_s, u"F0"_s, u"desc"_s, {u"F0"_s}, {u"desc"_s}},
  };
  for (const auto& c : cases) {
    TCols_zv s = TenColumns();
    s.SortFields = {u"F0"_s};
    // The upper case separates two outcomes: DESC survives when the text has no SortFields key,
    // while a key without a usable field rebuilds the list as F0 with lower-case desc.
    s.SortValues = {u"DESC"_s};
    s.SetFromText(c.text);
    EXPECT_EQ(s.SortField, c.field) << c.text.toStdString();
    EXPECT_EQ(s.SortValue, c.value) << c.text.toStdString();
    EXPECT_EQ(s.SortFields, c.fields) << c.text.toStdString();
    EXPECT_EQ(s.SortValues, c.values) << c.text.toStdString();
  }
}

// NEW has no section, so it keeps width 99 and Xh 0. That ties with DJ, and DJ stays ahead because
// it came earlier in the list. The unknown GONE section adds no column.
TEST(ColsLayoutFile, UnknownSectionsIgnoredAndNewColumnsKeepDefaults) {
  TCols_zv s = SmallSet();
  s.ColInfos.push_back(Col(u"NEW"_s, u"新列"_s, lxsXianShi, ltxTianXie, 99));
  s.SetFromText(u"[GONE]\nfLk=5\nxh=0\n[SPMC]\nfLk=200\nxh=1\n[DJ]\nxh=0\n[SL]\nxh=2\n[ID]\nxh=3\n"_s);
  EXPECT_EQ(Fields(s), (QStringList{u"DJ"_s, u"NEW"_s, u"SPMC"_s, u"SL"_s, u"ID"_s}));
  EXPECT_EQ(s.ColInfos[1].Lk, 99);
  EXPECT_EQ(s.ColInfos[2].Lk, 200);
}

// The cap changes the stored width itself, 600 to 450, so the saved layout carries it too; a width
// of exactly 450 is left as it is.
TEST(ColsWidth, CapAt450IsSaved) {
  TCols_zv s = SmallSet();
  s.ColInfos[0].Lk = 600;
  s.ColInfos[1].Lk = 450;
  s.CapWidths();
  EXPECT_EQ(s.ColInfos[0].Lk, 450);
  EXPECT_EQ(s.ColInfos[1].Lk, 450);
  EXPECT_TRUE(s.LayoutText().startsWith(u"[SPMC]\r\nfLk=450\r\n"_s));
}
