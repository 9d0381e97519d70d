#include "data/md5.h"

#include "support/temproot.h"

#include <gtest/gtest.h>

TEST(Md5, DigestOverGbkBytes) {
  EXPECT_EQ(StrToMd5Hex(QString()), u"d41d8cd98f00b204e9800998ecf8427e"_qs);
  EXPECT_EQ(StrToMd5Hex(u"密码"_qs), u"d2293e30f0c964c5f6242486aa8a483c"_qs);
  EXPECT_EQ(StrToMd5Hex(u"abc"_qs), u"900150983cd24fb0d6963f7d28e17f72"_qs);
}

TEST(Md5, GbkBytes) {
  EXPECT_EQ(ToGbkBytes(u"密码"_qs), QByteArray("\xC3\xDC\xC2\xEB"));
  // Characters outside the code page become '?', the rest stays.
  EXPECT_EQ(ToGbkBytes(u"a\U0001F600b"_qs), QByteArray("a?b"));
  EXPECT_EQ(ToGbkBytes(u"\u0E01x"_qs), QByteArray("?x"));
}

TEST(Md5, FileDigest) {
  TempRoot root(false);
  WriteFileBytes(root.File(u"a.bin"_qs), QByteArray("abc"));
  EXPECT_EQ(FileToMd5Hex(root.File(u"a.bin"_qs)), u"900150983cd24fb0d6963f7d28e17f72"_qs);
  WriteFileBytes(root.File(u"empty"_qs), QByteArray());
  EXPECT_EQ(FileToMd5Hex(root.File(u"empty"_qs)), u"d41d8cd98f00b204e9800998ecf8427e"_qs);
  EXPECT_TRUE(FileToMd5Hex(root.File(u"missing"_qs)).isEmpty());
}
