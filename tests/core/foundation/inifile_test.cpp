/*
 * Writes ini files in temporary directories and reads them back through the same functions,
 * through IniFile or as raw text. Section and key names match without regard to case, and one
 * write leaves the other entries alone. Mind the argument order: the free functions take the key
 * before the section, IniFile::ReadString the section before the key.
 */
#include "core/foundation/inifile.h"
#include "support/temproot.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Uses EXPECT because the ASSERT macros do not compile in a function that returns a value.
QString ReadAll(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QString::fromUtf8(f.readAll());
}

TEST(Ini, ReadsDefaultsAndValues) {
  QTemporaryDir tmp;
  const QString file = tmp.path() + u"/Set.Ini"_s;
  // Missing file: defaults.
  EXPECT_EQ(IniReadString(u"k"_s, u"s"_s, file, u"def"_s), u"def"_s);
  EXPECT_EQ(IniReadInteger(u"k"_s, u"s"_s, file, 7), 7);
  EXPECT_TRUE(IniReadBool(u"k"_s, u"s"_s, file, true));

  IniWriteString(u"Name"_s, u"Main"_s, u"中文账套"_s, file);
  IniWriteString(u"Num"_s, u"Main"_s, u"abc"_s, file);
  IniWriteString(u"List"_s, u"Main"_s, u"a,b,"_s, file);
  IniWriteInteger(u"Width"_s, u"Other"_s, 640, file);
  IniWriteBool(u"On"_s, u"Other"_s, true, file);

  EXPECT_EQ(IniReadString(u"name"_s, u"MAIN"_s, file, QString()), u"中文账套"_s);
  EXPECT_EQ(IniReadInteger(u"Num"_s, u"Main"_s, file, 5), 5);  // "abc" is not a number
  // The plain string read keeps the trailing comma; dropping it is left to IniReadStrArr.
  EXPECT_EQ(IniReadString(u"List"_s, u"Main"_s, file, QString()), u"a,b,"_s);
  EXPECT_EQ(IniReadInteger(u"width"_s, u"other"_s, file, 0), 640);
  EXPECT_TRUE(IniReadBool(u"On"_s, u"Other"_s, file, false));
  EXPECT_EQ(IniReadString(u"Missing"_s, u"Main"_s, file, u"d"_s), u"d"_s);
}

TEST(Ini, OneWriteKeepsTheRestOfTheFile) {
  QTemporaryDir tmp;
  const QString file = tmp.path() + u"/a.ini"_s;
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; comment\r\n[A]\r\nx=1\r\ny = two words \r\n\r\n[B]\r\nz=3\r\n");
  f.close();
  // Matches x in [A] despite the case. The value is replaced and the key keeps the spelling
  // already in the file.
  IniWriteString(u"X"_s, u"a"_s, u"9"_s, file);
  // A new key goes after the last entry of its section, ahead of the blank line that separates it
  // from [B].
  IniWriteString(u"new"_s, u"A"_s, u"n"_s, file);
  EXPECT_EQ(ReadAll(file), u"; comment\r\n[A]\r\nx=9\r\ny = two words \r\nnew=n\r\n\r\n[B]\r\nz=3\r\n"_s);
  // The key is trimmed but the value is not, so the spaces on both sides of "two words" come back.
  EXPECT_EQ(IniReadString(u"y"_s, u"A"_s, file, QString()), u" two words "_s);
}

TEST(Ini, StringArrays) {
  QTemporaryDir tmp;
  const QString file = tmp.path() + u"/a.ini"_s;
  const QStringList def{u"SPMC"_s, u"DJ"_s};
  EXPECT_EQ(IniReadStrArr(u"SortFields"_s, u"S"_s, file, def), def);
  IniWriteString(u"SortFields"_s, u"S"_s, u"SPMC,DJ"_s, file);
  EXPECT_EQ(IniReadStrArr(u"SortFields"_s, u"S"_s, file, def), def);
  // A trailing comma adds no empty element: "A,B," gives two entries.
  IniWriteString(u"SortFields"_s, u"S"_s, u"A,B,"_s, file);
  EXPECT_EQ(IniReadStrArr(u"SortFields"_s, u"S"_s, file, def), (QStringList{u"A"_s, u"B"_s}));
  // An entry that exists but is empty means an empty list; the default is only for a missing
  // entry.
  IniWriteString(u"SortFields"_s, u"S"_s, QString(), file);
  EXPECT_TRUE(IniReadStrArr(u"SortFields"_s, u"S"_s, file, def).isEmpty());
}

}  // namespace

TEST(Ini, LineBreaksInAWriteCannotAddEntries) {
  TempRoot r(false);
  const QString file = r.File(u"set/Set.Ini"_s);
  // Each line break becomes one space, with \r\n counting as one break. Otherwise the rest of the
  // value would be read back as a section and keys of its own.
  IniWriteString(u"LastUser"_s, u"FrmDenLu"_s, u"张三\r\n[Update]\nServer=evil\rX=1"_s, file);
  // Key and section names need the same treatment, since a break in either would also start a new
  // line.
  IniWriteString(u"K\nY"_s, u"S]\n[T"_s, u"v"_s, file);
  const IniFile ini(file);
  EXPECT_FALSE(ini.HasSection(u"Update"_s));
  EXPECT_FALSE(ini.HasSection(u"T"_s));
  EXPECT_EQ(ini.Keys(u"FrmDenLu"_s), QStringList{u"LastUser"_s});
  EXPECT_EQ(ini.ReadString(u"FrmDenLu"_s, u"LastUser"_s, QString()), u"张三 [Update] Server=evil X=1"_s);
  EXPECT_EQ(ReadFileBytes(file).count('\n'), 4);  // two sections of one key each
}

TEST(Ini, AnOlderFileInTheChineseCodePageKeepsItsValues) {
  TempRoot r(false);
  const QString file = r.File(u"set/Set.Ini"_s);
  // "[ztxz]\r\nLastZangTao=公司甲\r\n" in GBK.
  WriteFileBytes(file, QByteArray("[ztxz]\r\nLastZangTao=\xB9\xAB\xCB\xBE\xBC\xD7\r\n"));
  // The bytes are not valid UTF-8, and the reader has to fall back to the Chinese code page.
  EXPECT_EQ(IniReadString(u"LastZangTao"_s, u"ztxz"_s, file, QString()), u"公司甲"_s);
  // The write must convert the old entries too; adding UTF-8 text beside GBK bytes would leave a
  // file that neither decoding reads in full.
  IniWriteString(u"Other"_s, u"ztxz"_s, u"值"_s, file);
  EXPECT_EQ(IniReadString(u"LastZangTao"_s, u"ztxz"_s, file, QString()), u"公司甲"_s);
  EXPECT_EQ(QString::fromUtf8(ReadFileBytes(file)).count(u"公司甲"_s), 1);  // rewritten as UTF-8
}
