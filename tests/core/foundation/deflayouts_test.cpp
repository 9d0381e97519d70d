/*
 * Guards the built-in column layouts by dumping all of them as text and comparing that with a
 * stored fixture, and by running a few fillers directly to pin what happens to a target that
 * already holds columns. The fillers read decimal places from the global Xtsz while they run, so
 * tests that change it restore it through XtszGuard.
 */
#include "core/foundation/deflayouts.h"
#include "core/foundation/globals.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// Every layout as text: the sort state, then one line per column with every field.
QString Dump() {
  QString out;
  for (const auto& l : AllDefaultLayouts()) {
    // A fresh target for each layout, so nothing from the previous one can show up in the dump.
    TCols_zv c;
    l.Fill(c);
    out += u"layout %1 sort=%2 %3 fields=%4 values=%5 type=%6\n"_s
               .arg(QString::fromUtf16(l.Name), c.SortField, c.SortValue, c.SortFields.join(u','),
                    c.SortValues.join(u','))
               .arg(int(c.SortType));
    for (const auto& i : c.ColInfos)
      out += u"  %1|%2|xh=%3|lk=%4|dqfs=%5|sjlx=%6|xsfs=%7|txfs=%8|xsws=%9"_s.arg(i.DbZdm, i.CxXsm)
                 .arg(i.Xh)
                 .arg(i.Lk)
                 .arg(int(i.Dqfs))
                 .arg(int(i.Sjlx))
                 .arg(int(i.XSFS))
                 .arg(int(i.TXfs))
                 .arg(i.XSWS) +
             u"|sfzd=%1|imp=%2\n"_s.arg(int(i.SFZD)).arg(int(i.CanInport));
  }
  return out;
}

// Copies the global settings when declared and puts them back on scope exit, also when a failed
// ASSERT leaves the test early.
struct XtszGuard {
  TXtszInfo saved = Xtsz;
  ~XtszGuard() { Xtsz = saved; }
};
}  // namespace

TEST(DefaultLayouts, DumpMatchesFixture) {
  XtszGuard guard;
  // Three different values let the dump show which setting a column took; the fixture was written
  // for these numbers, so change both together.
  Xtsz.DanJiaXiaoSu = 7;
  Xtsz.SuLiangXiaoSu = 8;
  Xtsz.JinEXiaoSu = 9;
  QFile f(QStringLiteral(LEDGER_SOURCE_DIR "/tests/core/foundation/default_layouts.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList want = QString::fromUtf8(f.readAll()).split(u'\n');
  const QStringList got = Dump().split(u'\n');
  // Line by line, so a difference names its layout and column.
  for (int i = 0; i < std::max(want.size(), got.size()); ++i) {
    // The shorter side is padded with empty text, so missing or extra lines are compared without
    // reading past a list.
    const QString w = i < want.size() ? want[i] : QString();
    const QString g = i < got.size() ? got[i] : QString();
    ASSERT_EQ(g.toStdString(), w.toStdString()) << "line " << i + 1;
  }
  EXPECT_EQ(AllDefaultLayouts().size(), 54u);
}

TEST(DefaultLayouts, NamesUniqueAndFound) {
  QSet<QString> names;
  for (const auto& l : AllDefaultLayouts()) names.insert(QString::fromUtf16(l.Name));
  // The set drops duplicates, so it reaches 54 only when no two layouts share a name.
  EXPECT_EQ(names.size(), 54);
  EXPECT_EQ(FindDefaultLayout(u"defcolssangpinlb"_s), &DefColsSangPinLb);
  EXPECT_EQ(FindDefaultLayout(u"DefColsNone"_s), nullptr);
}

TEST(DefaultLayouts, DecimalsTakenWhenFillerRuns) {
  XtszGuard guard;
  TCols_zv c;
  Xtsz.JinEXiaoSu = 3;
  DefColsXiaoSouDanZb(c);
  // The index is used again after the second fill, which relies on the filler producing the same
  // column order.
  const int djje = c.IndexOfDbZdm(u"DJJE"_s);
  ASSERT_GE(djje, 0);
  EXPECT_EQ(c.ColInfos[djje].XSWS, 3);
  Xtsz.JinEXiaoSu = 2;
  EXPECT_EQ(c.ColInfos[djje].XSWS, 3);  // until the filler runs again
  DefColsXiaoSouDanZb(c);
  EXPECT_EQ(c.ColInfos[djje].XSWS, 2);
}

TEST(DefaultLayouts, FillerReplacesColumnsAndSort) {
  TCols_zv c;
  DefColsSangPinLb(c);
  c.SortField = u"DJ"_s;
  c.SortType = MuiltFieldSort;
  DefColsZangTaoLb(c);
  // Four columns, not the earlier ones plus four: a filler replaces the list.
  EXPECT_EQ(c.ColCount(), 4);
  EXPECT_EQ(c.SortField, u"ZTM"_s);
  EXPECT_EQ(c.SortType, SingleFieldSort);
}
