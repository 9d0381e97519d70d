/*
 * Checks reading and writing single INI entries through files in temporary directories. Values
 * written by one call are read back by the next from disk, and some tests compare the raw file to
 * see what a write left alone. Line breaks inside names and values, list values and a file in an
 * older encoding are covered too.
 */
#include "foundation/core/inifile.h"
#include "support/temproot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opened without text mode, so the line ends stay visible as they are on disk.
QString ReadAll(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QString::fromUtf8(f.readAll());
}

TEST(Ini, ReadsDefaultsAndValues) {
  QTemporaryDir tmp;
  const QString file = tmp.path() + u"/Set.Ini"_qs;
  // Missing file: defaults.
  EXPECT_EQ(IniReadString(u"k"_qs, u"s"_qs, file, u"def"_qs), u"def"_qs);
  EXPECT_EQ(IniReadInteger(u"k"_qs, u"s"_qs, file, 7), 7);
  EXPECT_TRUE(IniReadBool(u"k"_qs, u"s"_qs, file, true));

  // The helpers take the key first and the section second, while the IniFile methods used further
  // down take the section first.
  IniWriteString(u"Name"_qs, u"Main"_qs, u"中文账套"_qs, file);
  IniWriteString(u"Num"_qs, u"Main"_qs, u"abc"_qs, file);
  IniWriteString(u"List"_qs, u"Main"_qs, u"a,b,"_qs, file);
  IniWriteInteger(u"Width"_qs, u"Other"_qs, 640, file);
  IniWriteBool(u"On"_qs, u"Other"_qs, true, file);

  // Section and key names match regardless of case.
  EXPECT_EQ(IniReadString(u"name"_qs, u"MAIN"_qs, file, QString()), u"中文账套"_qs);
  EXPECT_EQ(IniReadInteger(u"Num"_qs, u"Main"_qs, file, 5), 5);  // "abc" is not a number
  EXPECT_EQ(IniReadString(u"List"_qs, u"Main"_qs, file, QString()), u"a,b,"_qs);
  EXPECT_EQ(IniReadInteger(u"width"_qs, u"other"_qs, file, 0), 640);
  EXPECT_TRUE(IniReadBool(u"On"_qs, u"Other"_qs, file, false));
  EXPECT_EQ(IniReadString(u"Missing"_qs, u"Main"_qs, file, u"d"_qs), u"d"_qs);
}

TEST(Ini, OneWriteKeepsTheRestOfTheFile) {
  QTemporaryDir tmp;
  const QString file = tmp.path() + u"/a.ini"_qs;
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; comment\r\n[A]\r\nx=1\r\ny = two words \r\n\r\n[B]\r\nz=3\r\n");
  f.close();
  // The entry is found as x in [A] despite the different case, and the spelling in the file is
  // kept.
  IniWriteString(u"X"_qs, u"a"_qs, u"9"_qs, file);
  // A new key goes after the last entry of its section, before the blank line that separates the
  // next one.
  IniWriteString(u"new"_qs, u"A"_qs, u"n"_qs, file);
  EXPECT_EQ(ReadAll(file), u"; comment\r\n[A]\r\nx=9\r\ny = two words \r\nnew=n\r\n\r\n[B]\r\nz=3\r\n"_qs);
  // Spaces around the key are ignored, but those around the value belong to it.
  EXPECT_EQ(IniReadString(u"y"_qs, u"A"_qs, file, QString()), u" two words "_qs);
}

TEST(Ini, StringArrays) {
  QTemporaryDir tmp;
  const QString file = tmp.path() + u"/a.ini"_qs;
  const QStringList def{u"SPMC"_qs, u"DJ"_qs};
  EXPECT_EQ(IniReadStrArr(u"SortFields"_qs, u"S"_qs, file, def), def);
  IniWriteString(u"SortFields"_qs, u"S"_qs, u"SPMC,DJ"_qs, file);
  EXPECT_EQ(IniReadStrArr(u"SortFields"_qs, u"S"_qs, file, def), def);
  IniWriteString(u"SortFields"_qs, u"S"_qs, u"A,B,"_qs, file);
  // A trailing comma does not produce an empty last element.
  EXPECT_EQ(IniReadStrArr(u"SortFields"_qs, u"S"_qs, file, def), (QStringList{u"A"_qs, u"B"_qs}));
  IniWriteString(u"SortFields"_qs, u"S"_qs, QString(), file);
  // A key that is present but empty gives an empty list; the default is for a missing key.
  EXPECT_TRUE(IniReadStrArr(u"SortFields"_qs, u"S"_qs, file, def).isEmpty());
}

}  // namespace

TEST(Ini, LineBreaksInAWriteCannotAddEntries) {
  TempRoot r(false);
  const QString file = r.File(u"set/Set.Ini"_qs);
  // Each line break becomes one space, and the pair \r\n counts as one break.
  IniWriteString(u"LastUser"_qs, u"FrmDenLu"_qs, u"张三\r\n[Update]\nServer=evil\rX=1"_qs, file);
  IniWriteString(u"K\nY"_qs, u"S]\n[T"_qs, u"v"_qs, file);
  const IniFile ini(file);
  EXPECT_FALSE(ini.HasSection(u"Update"_qs));
  EXPECT_FALSE(ini.HasSection(u"T"_qs));
  EXPECT_EQ(ini.Keys(u"FrmDenLu"_qs), QStringList{u"LastUser"_qs});
  EXPECT_EQ(ini.ReadString(u"FrmDenLu"_qs, u"LastUser"_qs, QString()), u"张三 [Update] Server=evil X=1"_qs);
  EXPECT_EQ(ReadFileBytes(file).count('\n'), 4);  // two sections of one key each
}

TEST(Ini, AnOlderFileInTheChineseCodePageKeepsItsValues) {
  TempRoot r(false);
  const QString file = r.File(u"set/Set.Ini"_qs);
  // "[ztxz]\r\nLastZangTao=公司甲\r\n" in GBK.
  WriteFileBytes(file, QByteArray("[ztxz]\r\nLastZangTao=\xB9\xAB\xCB\xBE\xBC\xD7\r\n"));
  EXPECT_EQ(IniReadString(u"LastZangTao"_qs, u"ztxz"_qs, file, QString()), u"公司甲"_qs);
  // Writing another key rewrites the whole file, so the older value has to survive the change of
  // encoding.
  IniWriteString(u"Other"_qs, u"ztxz"_qs, u"值"_qs, file);
  EXPECT_EQ(IniReadString(u"LastZangTao"_qs, u"ztxz"_qs, file, QString()), u"公司甲"_qs);
  EXPECT_EQ(QString::fromUtf8(ReadFileBytes(file)).count(u"公司甲"_qs), 1);  // rewritten as UTF-8
}
