/*
 * Checks report expressions and number and date formats, through the whole engine and by direct
 * calls. Print prepares a one-text template over the data of FillDocumentData and returns what was
 * printed; tests that watch errors or warnings on named objects build their own templates, and
 * others call the parser or the formatters directly. An expression that cannot be parsed makes
 * Prepare fail with no pages, while a fault met during printing leaves an empty text and a
 * warning.
 */
#include "report_fixture.h"

#include "core/foundation/clock.h"
#include "core/foundation/decimal.h"
#include "core/report/reportexpr.h"
#include "core/report/reportformat.h"
#include "support/fixedclock.h"
#include "support/picturecases.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Prints `text` in a title band over the document data and returns what was printed.
QString Print(const QString& text, TRptFormatKind kind = TRptFormatKind::None, const QString& format = {},
              QStringList* warnings = nullptr) {
  TRptTemplate t;
  AddText(t.AddBand(TRptBandType::ReportTitle, u"T"_s, 10), u"Memo1"_s, text, 0, 190)->SetDisplayFormat(kind, format);
  TRptEngine engine;
  FillDocumentData(engine, 3, 0);
  QString error;
  EXPECT_TRUE(engine.Prepare(t, &error)) << error.toStdString();
  // Replaces the caller's list, so a list reused over several calls holds the warnings of the
  // latest one only.
  if (warnings) *warnings = engine.Document().warnings;
  const auto prims = PrimsOf(engine.Document(), u"Memo1"_s);
  return prims.empty() ? u"<none>"_s : prims[0]->text;
}

}  // namespace

// What + does depends on its operands: '12' + 3 adds to 15, '12' + '3' joins to 123, and a text
// that is no number joins with a number, so XS-0001 + 1 prints XS-00011. Halves round away from
// zero, 2.665 to 2.67, and -0.001 at two places prints 0.00 without a sign. Brackets inside quotes
// are text, as '[x]' shows.
TEST(RptExpr, EvaluatesArithmeticTextAndConditions) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"[1 + 2 * 3]", "7"},
      {"[(1 + 2) * 3]", "9"},
      {"[10 / 4]", "2.5"},
      {"[0.1 + 0.2]", "0.3"},
      {"[-5 + 2]", "-3"},
      {"[7 mod 3]", "1"},
      {"['单号' + 主表.\"单据编号\"]", "单号XS-0001"},
      {"[主表.DJBH + 1]", "XS-00011"},
      {"['12' + 3]", "15"},
      {"['12' + '3']", "123"},
      {"[IIF(1 > 2, '是', '否')]", "否"},
      {"[IIF(主表.\"往来单位\" = '甲公司', 'A', 'B')]", "A"},
      {"[IIF(not (1 = 1) or 2 >= 2, 'y', 'n')]", "y"},
      {"[<主表.\"往来单位\">]", "甲公司"},
      {"[IIF(<主表.\"往来单位\"> <> '', 'y', 'n')]", "y"},
      {"[IIF(1 < 2, 'y', 'n')][IIF(2 <= 1, 'y', 'n')]", "yn"},
      {"[\"主表\".\"往来单位\"]", "甲公司"},
      {"[主表.wldw]", "甲公司"},
      {"[FormatFloat('#,##0.00', 1234567.5)]", "1,234,567.50"},
      {"[FormatFloat('0.##', 2.5)]", "2.5"},
      {"[FormatFloat('0.00', 2.665)]", "2.67"},
      {"[FormatFloat('0.00', -0.001)]", "0.00"},
      {"[FormatFloat('%2.2f', 3)]", "3.00"},
      {"a [1]b[2] c", "a 1b2 c"},
      {"no expressions", "no expressions"},
      {"['it''s']", "it's"},
      {"['[x]']", "[x]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Print(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(RptExpr, DisplayFormatsApplyToEachExpression) {
  EXPECT_EQ(Print(u"[1234.5]元"_s, TRptFormatKind::Number, u"#,##0.00"_s), u"1,234.50元"_s);
  EXPECT_EQ(Print(u"[-0.5]"_s, TRptFormatKind::Number, u"0"_s), u"-1"_s);
  EXPECT_EQ(Print(u"[主表.\"往来单位\"]"_s, TRptFormatKind::Number, u"0.00"_s), u"甲公司"_s);
  FixedClock clock(QDateTime(QDate(2017, 3, 5), QTime(8, 7, 9)));
  SetClock(&clock);
  EXPECT_EQ(Print(u"[Date]"_s, TRptFormatKind::DateTime, u"yyyy年mm月dd日"_s), u"2017年03月05日"_s);
  // mm is minutes here because it follows hh, giving 07, while the single m after the year is the
  // month, 3.
  EXPECT_EQ(Print(u"[Now]"_s, TRptFormatKind::DateTime, u"yyyy-m-d hh:mm:ss"_s), u"2017-3-5 08:07:09"_s);
  EXPECT_EQ(Print(u"[FormatDateTime('yyyy/m/d', Date)]"_s), u"2017/3/5"_s);
  EXPECT_EQ(Print(u"[Date]"_s), u"2017-03-05"_s);
  // The clock is a local object, so it must be taken out before the test returns. The checks above
  // are EXPECT, so a failing one does not return early and skip this.
  SetClock(nullptr);
}

TEST(RptExpr, ParseErrorsNameTheObject) {
  // Three inputs go 100000 levels deep: the parser has to answer with an error, where plain
  // recursion could exhaust the stack.
  const std::string deep = "[" + std::string(100000, '(') + "1" + std::string(100000, ')') + "]";
  const std::string negations = "[" + std::string(100000, '-') + "1]";
  const std::string angles = "[" + std::string(100000, '<') + "Page#" + std::string(100000, '>') + "]";
  std::string chain = "[1";
  // This sum has 100001 terms and no nesting, so here length alone must be refused.
  for (int i = 0; i < 100000; ++i) chain += "+1";
  chain += "]";
  const char* const bad[] = {"[1 +]", "[IIF(1, 2]", "[主表.]",         "['open]",      "[1 2]",      "[ ]",
                             "x[1",   deep.c_str(), negations.c_str(), angles.c_str(), chain.c_str()};
  for (const char* text : bad) {
    TRptTemplate t;
    AddText(t.AddBand(TRptBandType::ReportTitle, u"T"_s, 10), u"MemoBad"_s, QString::fromUtf8(text), 0, 50);
    TRptEngine engine;
    QString error;
    EXPECT_FALSE(engine.Prepare(t, &error)) << std::string(text).substr(0, 40);
    EXPECT_TRUE(error.contains(u"MemoBad"_s))
        << std::string(text).substr(0, 40) << " " << error.left(200).toStdString();
    EXPECT_EQ(engine.Document().PageCount(), 0);
  }
  TRptTemplate t;
  t.AddBand(TRptBandType::MasterData, u"BandBad"_s, 10).SetVisibleExpr(u"1 = = 1"_s);
  TRptEngine engine;
  QString error;
  EXPECT_FALSE(engine.Prepare(t, &error));
  EXPECT_TRUE(error.contains(u"BandBad"_s));
}

TEST(RptExpr, MissingDataSetsAndFieldsPrintEmptyAndAreReportedOnce) {
  TRptTemplate t;
  TRptBand& b = t.AddBand(TRptBandType::MasterData, u"Data"_s, 7);
  b.SetDataSet(u"从表"_s);
  // The outer < and > lie outside the square brackets and are plain text, so an empty value prints
  // as <>.
  AddText(b, u"MemoField"_s, u"<[从表.\"没有这个\"]>"_s, 0, 50);
  AddText(b, u"MemoSet"_s, u"<[统计条件.\"起日\"]>"_s, 50, 50);
  t.AddBand(TRptBandType::DetailData, u"Gone"_s, 7).SetDataSet(u"不存在"_s);
  TRptEngine engine;
  FillDocumentData(engine, 5, 0);
  QString error;
  ASSERT_TRUE(engine.Prepare(t, &error));
  const auto field = PrimsOf(engine.Document(), u"MemoField"_s);
  ASSERT_EQ(field.size(), 5u);
  for (const auto* p : field) EXPECT_EQ(p->text, u"<>"_s);
  EXPECT_EQ(PrimsOf(engine.Document(), u"MemoSet"_s)[0]->text, u"<>"_s);
  const QStringList w = engine.Document().warnings;
  // One warning for each of the three faulty names, although the field is printed on five rows.
  ASSERT_EQ(w.size(), 3) << w.join(u'\n').toStdString();
  EXPECT_TRUE(w.filter(u"MemoField"_s).first().contains(u"没有这个"_s));
  EXPECT_TRUE(w.filter(u"MemoSet"_s).first().contains(u"统计条件"_s));
  EXPECT_TRUE(w.filter(u"Gone"_s).first().contains(u"不存在"_s));
}

TEST(RptExpr, RuntimeFaultsPrintEmptyWithAWarning) {
  QStringList warnings;
  // Only the faulty expression becomes empty; the a and b around it still print.
  EXPECT_EQ(Print(u"a[1 / 0]b"_s, TRptFormatKind::None, {}, &warnings), u"ab"_s);
  EXPECT_EQ(warnings.size(), 1);
  EXPECT_EQ(Print(u"[主表.\"往来单位\" * 2]"_s, TRptFormatKind::None, {}, &warnings), QString());
  EXPECT_EQ(warnings.size(), 1);
  // The exact product has 28 digits, and this overflow is treated like the other faults.
  EXPECT_EQ(Print(u"[99999999999999 * 99999999999999]"_s, TRptFormatKind::None, {}, &warnings), QString());
  EXPECT_EQ(warnings.size(), 1);
}

// Templates are data: a name that looks like a file operation is only an unknown function (0), and a
// path in a text is only text.
TEST(RptExpr, ExpressionsNamingFilesDoNothingWithThem) {
  QTemporaryDir dir;
  const QString victim = dir.filePath(u"victim.txt"_s);
  const QString created = dir.filePath(u"created.txt"_s);
  {
    // The inner block closes the file, so its content is on disk before the expressions run.
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("secret");
  }
  const QString calls[] = {
      u"[LoadFromFile('%1')]"_s.arg(victim),       u"[SaveToFile('%1', 'x')]"_s.arg(created),
      u"[DeleteFile('%1')]"_s.arg(victim),         u"[Exec('touch %1')]"_s.arg(created),
      u"[ShellExecute('rm', '%1')]"_s.arg(victim), u"[Include('%1')]"_s.arg(victim),
  };
  for (const QString& text : calls) EXPECT_EQ(Print(text), u"0"_s) << text.toStdString();
  EXPECT_EQ(Print(u"['%1']"_s.arg(victim)), victim);
  // The printed 0 alone would not show that nothing happened, so the disk is checked too: the
  // first file keeps its content and the second never appears.
  EXPECT_TRUE(QFileInfo::exists(victim));
  EXPECT_FALSE(QFileInfo::exists(created));
  QFile f(victim);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "secret");

  // A picture that names a file instead of holding its bytes stays empty.
  const QByteArray xml =
      u"<?xml version=\"1.0\"?><ReportTemplate version=\"1\"><Page/>"
      "<Band type=\"ReportTitle\" name=\"T\" height=\"20\">"
      "<Picture name=\"Pic\" file=\"%1\" src=\"%1\"></Picture></Band></ReportTemplate>"_s.arg(victim)
          .toUtf8();
  TRptTemplate t;
  QString error;
  ASSERT_TRUE(t.LoadFromBytes(xml, &error)) << error.toStdString();
  EXPECT_TRUE(static_cast<TRptPicture*>(t.FindObject(u"Pic"_s))->ImageData().isEmpty());
  // Saving drops the path too, so neither attribute survives a load and save.
  EXPECT_FALSE(t.SaveToBytes().contains(victim.toUtf8()));
}

// Halves round away from zero, so -0.5 gives -1, but -0.4 gives 0 with no minus sign. Semicolons
// separate the forms for positive, negative and zero values: with 0.00;(0.00), -3 takes the second
// form and prints (3.00), the brackets standing in for the sign. An empty pattern drops trailing
// zeros, 12.5000 to 12.5.
TEST(RptFormat, NumberPatterns) {
  struct Case {
    const char* pattern;
    const char* value;
    const char* expected;
  } cases[] = {
      {"0.00", "2.665", "2.67"},
      {"0.00", "-2.665", "-2.67"},
      {"#,##0.00", "-1234567.891", "-1,234,567.89"},
      {"0", "-0.5", "-1"},
      {"0", "-0.4", "0"},
      {"#.##", "0", "0"},
      {"0.####", "1.5", "1.5"},
      {"000", "7", "007"},
      {"0.00'元'", "3", "3.00元"},
      {"0.00;(0.00)", "-3", "(3.00)"},
      {"0.00;;'-'", "0", "-"},
      {"%2.2n", "1234.5", "1,234.50"},
      {"%d", "12.5", "13"},
      {"%g", "12.50", "12.5"},
      {"", "12.5000", "12.5"},
  };
  for (const auto& c : cases) {
    const Decimal v = *Decimal::Parse(QString::fromUtf8(c.value));
    EXPECT_EQ(FormatReportNumber(QString::fromUtf8(c.pattern), v), QString::fromUtf8(c.expected))
        << c.pattern << " " << c.value;
  }
}

// Positions count from 1, and a missing part is placed just after the end: the first text has 19
// characters, so its bracket is missing at 20. The texts carry no square brackets because Parse
// takes the bare expression.
TEST(RptExprErrors, AreWordedInChineseWithThePosition) {
  const std::pair<const char*, const char*> cases[] = {
      {"IIF(1 > 0, 'a', 'b'", "第 20 个字符处缺少“)”"},
      {"'abc", "文字常量缺少结尾的单引号"},
      {"1 +", "第 4 个字符处表达式不完整"},
      {"1 2", "第 3 个字符处多余的“2”"},
  };
  for (const auto& [text, message] : cases) {
    QString err;
    TRptExpr::Parse(QString::fromUtf8(text), &err);
    EXPECT_EQ(err, QString::fromUtf8(message)) << text;
  }
}

// The rows come from picturecases.h, so changing a row there changes what the report formatters
// must print here.
TEST(RptFormat, TheSharedPictureTable) {
  for (const auto& c : kNumberPictureCases) {
    EXPECT_EQ(FormatReportNumber(QString::fromUtf8(c.pattern), *Decimal::Parse(QString::fromUtf8(c.value))),
              QString::fromUtf8(c.text))
        << c.pattern << " " << c.value;
  }
  for (const auto& c : kDatePictureCases) {
    EXPECT_EQ(FormatReportDateTime(QString::fromUtf8(c.pattern), QDateTime(c.date, c.time)), QString::fromUtf8(c.text))
        << c.pattern;
  }
}
