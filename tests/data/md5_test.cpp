#include "data/md5.h"

#include "support/temproot.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Md5, DigestOverGbkBytes) {
  EXPECT_EQ(StrToMd5Hex(QString()), u"d41d8cd98f00b204e9800998ecf8427e"_s);
  EXPECT_EQ(StrToMd5Hex(u"密码"_s), u"d2293e30f0c964c5f6242486aa8a483c"_s);
  EXPECT_EQ(StrToMd5Hex(u"abc"_s), u"900150983cd24fb0d6963f7d28e17f72"_s);
}

TEST(Md5, GbkBytes) {
  EXPECT_EQ(ToGbkBytes(u"密码"_s), QByteArray("\xC3\xDC\xC2\xEB"));
  // Characters outside the code page become '?', the rest stays.
  EXPECT_EQ(ToGbkBytes(u"a\U0001F600b"_s), QByteArray("a?b"));
  EXPECT_EQ(ToGbkBytes(u"\u0E01x"_s), QByteArray("?x"));
}

TEST(Md5, FileDigest) {
  TempRoot root(false);
  WriteFileBytes(root.File(u"a.bin"_s), QByteArray("abc"));
  EXPECT_EQ(FileToMd5Hex(root.File(u"a.bin"_s)), u"900150983cd24fb0d6963f7d28e17f72"_s);
  WriteFileBytes(root.File(u"empty"_s), QByteArray());
  EXPECT_EQ(FileToMd5Hex(root.File(u"empty"_s)), u"d41d8cd98f00b204e9800998ecf8427e"_s);
  EXPECT_TRUE(FileToMd5Hex(root.File(u"missing"_s)).isEmpty());
}
