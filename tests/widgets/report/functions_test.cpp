/*
 * Registers the report functions in a registry and checks them at three levels: the texts they
 * declare, direct calls through the registry, and expressions inside a template that the engine
 * prepares. The document functions take callbacks for the row count and the minimum print lines,
 * so a test decides what they return. Results are compared as the text a report would show.
 */
#include "report_fixture.h"

#include "core/foundation/decimal.h"
#include "core/report/reportfunctions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RptFunctions, RegistryCarriesTheDeclaredTexts) {
  TRptFunctionRegistry r;
  RegisterStandardRptFunctions(r);
  RegisterDocumentRptFunctions(
      r, [] { return 3; }, [] { return 10; });
  struct Row {
    const char* name;
    const char* declaration;
    const char* description;
  } rows[] = {
      {"f数字转大写金额", "function f数字转大写金额(xx: extended): string;", "数字到大写金额"},
      {"f单个整数转中文数", "function f单个整数转中文数(xx: Integer): Integer;", "单个阿拉伯数字转为中文数字"},
      {"f细项记录数", "function f细项记录数(): Integer;", "当前单据明细记录数"},
      {"f最少打印行", "function f最少打印行(): Integer;", "欲打印最少行数(不足则用空行补上)"},
  };
  ASSERT_EQ(r.Functions().size(), 4u);
  // Entries are compared by index, so the registration order is part of the check: standard
  // functions first, then the document ones.
  for (size_t i = 0; i < 4; ++i) {
    const TRptFunction& f = r.Functions()[i];
    EXPECT_EQ(f.name, QString::fromUtf8(rows[i].name));
    EXPECT_EQ(f.category, u"Quorlen函数"_s);
    EXPECT_EQ(f.declaration, QString::fromUtf8(rows[i].declaration));
    EXPECT_EQ(f.description, QString::fromUtf8(rows[i].description));
  }
}

TEST(RptFunctions, CallsMatchAnyCaseAndUnknownNamesGiveZero) {
  TRptFunctionRegistry r;
  RegisterStandardRptFunctions(r);
  RegisterDocumentRptFunctions(
      r, [] { return 3; }, [] { return 10; });
  // Parse gives an optional that is dereferenced unchecked, so the literals here must be valid
  // decimals.
  auto num = [](const char* s) { return QVariant::fromValue(*Decimal::Parse(QString::fromUtf8(s))); };
  // 0.125 must give 壹角贰分, so the third decimal does not carry to 0.13. 12 is no single digit and
  // gives an empty text, while an unknown name gives 0.
  struct Case {
    const char* name;
    QVariantList args;
    QString expected;
  } cases[] = {
      {"f数字转大写金额", {num("0.125")}, u"壹角贰分整"_s},
      {"F数字转大写金额", {num("10")}, u"壹拾元整"_s},
      {"f数字转大写金额", {QVariant(u"0"_s)}, u"零元整"_s},
      {"f单个整数转中文数", {num("7")}, u"柒"_s},
      {"F单个整数转中文数", {num("12")}, QString()},
      {"f细项记录数", {}, u"3"_s},
      {"F最少打印行", {}, u"10"_s},
      {"fNoSuchFunction", {num("1")}, u"0"_s},
  };
  for (const auto& c : cases) {
    const QVariant v = r.Call(QString::fromUtf8(c.name), c.args);
    const QString text = v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().ToString() : v.toString();
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

TEST(RptFunctions, TemplatesCallThemInAnyCase) {
  TRptTemplate t;
  TRptBand& b = t.AddBand(TRptBandType::ReportTitle, u"T"_s, 10);
  AddText(b, u"A"_s, u"[f数字转大写金额(0.125)]"_s, 0, 50);
  AddText(b, u"B"_s, u"[F数字转大写金额(1234.5)]"_s, 0, 50);
  AddText(b, u"C"_s, u"[f单个整数转中文数(3)]"_s, 0, 50);
  // The unknown function counts as 0, so the sum prints 1 instead of failing Prepare.
  AddText(b, u"D"_s, u"[fUnknown(3) + 1]"_s, 0, 50);
  AddText(b, u"E"_s, u"[f细项记录数]/[F细项记录数()]"_s, 0, 50);
  TRptEngine engine;
  FillDocumentData(engine, 4, 0);
  // The row count is read when the callback runs; the four detail rows filled above give "4/4",
  // with and without parentheses.
  RegisterDocumentRptFunctions(
      engine.Functions(), [&] { return engine.DataSets().Find(u"从表"_s)->RowCount(); }, [] { return 10; });
  QString error;
  ASSERT_TRUE(engine.Prepare(t, &error)) << error.toStdString();
  const TRptDocument& d = engine.Document();
  EXPECT_EQ(PrimsOf(d, u"A"_s)[0]->text, u"壹角贰分整"_s);
  EXPECT_EQ(PrimsOf(d, u"B"_s)[0]->text, u"壹仟贰佰叁拾肆元伍角整"_s);
  EXPECT_EQ(PrimsOf(d, u"C"_s)[0]->text, u"叁"_s);
  EXPECT_EQ(PrimsOf(d, u"D"_s)[0]->text, u"1"_s);
  EXPECT_EQ(PrimsOf(d, u"E"_s)[0]->text, u"4/4"_s);
}
