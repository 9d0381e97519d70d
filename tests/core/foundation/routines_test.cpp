/*
 * Pins the general helpers: amounts in Chinese capital numerals, fixed-place formatting,
 * splitting, repeating, quoting and folder handling. Most tests are tables of input and expected
 * text. The folder test works on a real directory tree with a symbolic link in it, because
 * refusing a path and skipping a link can only be seen on disk.
 */
#include "core/foundation/routines.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

Decimal D(const char* s) { return *Decimal::Parse(QString::fromUtf8(s)); }

TEST(MoneyToDaXie, CapitalNumerals) {
  // Amounts are rounded to two decimals first, ties to even: 0.125 gives 0.12, 0.135 gives 0.14,
  // and 9.999 becomes ten. In 103570.07 one 零 stands for the empty ten-thousands digit and another
  // for the missing 角. The last row is the largest value that four decimals in a signed 64-bit
  // integer can hold.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "零元整"},
      {"0.004", "零元整"},
      {"9.999", "壹拾元整"},
      {"0.125", "壹角贰分整"},
      {"0.135", "壹角肆分整"},
      {"10", "壹拾元整"},
      {"100", "壹佰元整"},
      {"101", "壹佰零壹元整"},
      {"110", "壹佰壹拾元整"},
      {"1.05", "壹元零伍分整"},
      {"0.5", "伍角整"},
      {"0.05", "伍分整"},
      {"1100000", "壹佰壹拾万元整"},
      {"10010000", "壹仟零壹万元整"},
      {"-3", "负叁元整"},
      {"103570.07", "壹拾万零叁仟伍佰柒拾元零柒分整"},
      {"1010000", "壹佰零壹万元整"},
      {"100010000", "壹亿零壹万元整"},
      {"-0.5", "负伍角整"},
      {"1234.56", "壹仟贰佰叁拾肆元伍角陆分整"},
      // Ten billion and above: the hundred-million group carries its own units.
      {"10000000000", "壹佰亿元整"},
      {"12345678901.23", "壹佰贰拾叁亿肆仟伍佰陆拾柒万捌仟玖佰零壹元贰角叁分整"},
      {"12000000000", "壹佰贰拾亿元整"},
      {"10000000005", "壹佰亿零伍元整"},
      {"1000000000000", "壹万亿元整"},
      {"1500000000000", "壹万伍仟亿元整"},
      {"11000000000000", "壹拾壹万亿元整"},
      {"100000000000000", "壹佰万亿元整"},
      {"100020000000000", "壹佰万零贰佰亿元整"},
      {"-123456789012345.67", "负壹佰贰拾叁万肆仟伍佰陆拾柒亿捌仟玖佰零壹万贰仟叁佰肆拾伍元陆角柒分整"},
      {"922337203685477.5807", "玖佰贰拾贰万叁仟叁佰柒拾贰亿零叁佰陆拾捌万伍仟肆佰柒拾柒元伍角捌分整"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(MoneyToDaXie(D(in)), QString::fromUtf8(out)) << in;
}

TEST(DigitToDaXie, TableAndRange) {
  EXPECT_EQ(DigitToDaXie(0), u"零"_s);
  EXPECT_EQ(DigitToDaXie(9), u"玖"_s);
  EXPECT_EQ(DigitToDaXie(-7), u"柒"_s);
  EXPECT_EQ(DigitToDaXie(10), QString());
  EXPECT_EQ(DigitToDaXie(-10), QString());
  // INT64_MIN has no positive counterpart, so the range check must not depend on negating it.
  EXPECT_EQ(DigitToDaXie(INT64_MIN), QString());
}

TEST(FormatDecimal, PatternRounding) {
  // Ties go away from zero here, on both sides: 2.665 gives 2.67 and -2.665 gives -2.67.
  // MoneyToDaXie settles its ties to even instead.
  const std::tuple<int, const char*, const char*> cases[] = {
      {2, "3.14159", "3.14"}, {0, "2.4", "2"},   {3, "-0.5", "-0.500"},
      {2, "2.665", "2.67"},   {0, "-0.5", "-1"}, {2, "1234567.891", "1234567.89"},
      {4, "1", "1.0000"},     {0, "0.5", "1"},   {2, "-2.665", "-2.67"},
  };
  for (const auto& [places, in, out] : cases)
    EXPECT_EQ(FormatDecimal(places, D(in)), QString::fromUtf8(out)) << in << " " << places;
}

TEST(SplitStr, Cases) {
  // Empty parts at the start and in the middle are kept, but one trailing separator adds nothing.
  // So "," gives a single empty part and empty text gives none.
  const std::pair<const char*, QStringList> cases[] = {
      {"", {}}, {"abc", {"abc"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {",", {""}},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SplitStr(QString::fromUtf8(in), u","_s), out) << in;
}

TEST(SmallHelpers, RepeatIifAndQuoting) {
  EXPECT_EQ(RepeatStr(u"ab"_s, 3), u"ababab"_s);
  EXPECT_EQ(RepeatStr(u"ab"_s, 0), QString());
  // A negative count is treated like zero.
  EXPECT_EQ(RepeatStr(u"ab"_s, -2), QString());
  EXPECT_EQ(IIFInt64(true, 5, 9), 5);
  EXPECT_EQ(IIFInt64(false, 5, 9), 9);
  EXPECT_EQ(IIFStr(false, u"a"_s, u"b"_s), u"b"_s);
  EXPECT_EQ(QuotedStr(u"o'k"_s), u"'o''k'"_s);
  // The three quotes at the start are the opening one and the doubled one from the text.
  EXPECT_EQ(QuotedStr(u"'; drop table x; --"_s), u"'''; drop table x; --'"_s);
}

TEST(Folders, DeleteRefusesDangerousPathsAndListSkipsLinks) {
  QTemporaryDir tmp;
  const QString base = tmp.path();
  QDir(base).mkpath(u"a/inner"_s);
  QDir(base).mkpath(u"b"_s);
  QFile f(base + u"/a/inner/x.txt"_s);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  // Link to b inside the listed folder; the listing below must show b once and leave the link out.
  std::filesystem::create_directory_symlink((base + u"/b"_s).toStdString(), (base + u"/link"_s).toStdString());

  QStringList subs;
  ListSubFolders(base + u"/"_s, subs);
  // Sorted so that the comparison does not depend on the order of the directory listing.
  subs.sort();
  EXPECT_EQ(subs, (QStringList{base + u"/a"_s, base + u"/b"_s}));

  // Empty and blank text, several spellings of the root, a path with ".." and a folder that does
  // not exist all have to throw.
  for (const QString& bad :
       {QString(), u"  "_s, u"/"_s, u"/."_s, u"/./"_s, u"//"_s, base + u"/a/../b"_s, base + u"/missing"_s})
    EXPECT_THROW(DeleteFolder(bad), std::runtime_error) << bad.toStdString();
  // "/a/../b" leads to this folder, so its presence shows that the refused call deleted nothing.
  EXPECT_TRUE(QDir(base + u"/b"_s).exists());

  // Folder a still holds inner/x.txt, so the delete has to be recursive.
  DeleteFolder(base + u"/a"_s);
  EXPECT_FALSE(QDir(base + u"/a"_s).exists());
}

}  // namespace
