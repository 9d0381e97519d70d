/*
 * Checks how a single cell value turns into number text, decimal, integer, date-time, truth value
 * and text, and how serial day numbers map to dates. The cases are plain tables or one-line
 * expectations, with values built in memory, so no workbook file is involved. Conversions that
 * cannot be done are expected to give nullopt, while the serial function gives an invalid
 * QDateTime. The last test also runs the writer's serials back through the reading side, which
 * ties the two directions together.
 */
#include "core/xls/xlsvalue.h"
#include "core/xls/xlswriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

TEST(XlsValue, NumbersAsTextHaveNoExponentAndNoTrailingZero) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {13912345678, "13912345678"},
      {6222020200012345, "6222020200012345"},  // whole numbers are exact up to 2^53
      {622202020001.23456, "622202020001.235"},  // otherwise 15 significant digits
      {1e15, "1000000000000000"},
      {1e20, "100000000000000000000"},
      {3.0, "3"},
      {-1234.5678, "-1234.5678"},
      {0.1 + 0.2, "0.3"},  // as the spreadsheet shows it
      {0.000125, "0.000125"},
      {1.5e-7, "0.00000015"},
      {2.675, "2.675"},
  };
  for (const auto& c : cases) EXPECT_EQ(XlsNumberText(c.value), U(c.text)) << c.text;
}

TEST(XlsValue, ConversionsForImport) {
  auto num = [](double v) { return XlsValue::Of(XlsValueType::Number, v); };
  auto txt = [](const char* s) { return XlsValue::OfText(QString::fromUtf8(s)); };
  // Booleans are carried as the numbers 1 and 0, yet AsDecimal refuses them below: the type
  // decides, not the stored number.
  auto boolean = [](bool b) { return XlsValue::Of(XlsValueType::Boolean, b ? 1 : 0); };
  XlsValue err;
  err.type = XlsValueType::Error;
  err.text = u"#DIV/0!"_s;
  const XlsValue empty;

  // Decimal
  EXPECT_EQ(num(12.345).AsDecimal(), Decimal::Parse(U("12.345")));
  EXPECT_EQ(num(0.1 + 0.2).AsDecimal(), Decimal::Parse(U("0.3")));
  // The decimal keeps four places. 0.00005 is half a unit between 0 and 1 and goes to the even 0;
  // 0.00015 is 1.5 units and goes to 2, which is 0.0002.
  EXPECT_EQ(num(0.00005).AsDecimal(), Decimal::Parse(U("0")));  // half to even
  EXPECT_EQ(num(0.00015).AsDecimal(), Decimal::Parse(U("0.0002")));
  EXPECT_EQ(txt(" -7.5 ").AsDecimal(), Decimal::Parse(U("-7.5")));
  // The whole text has to be a plain number apart from outer spaces: a trailing unit or an
  // exponent gives nothing, not a partial result.
  EXPECT_EQ(txt("7.5元").AsDecimal(), std::nullopt);
  EXPECT_EQ(txt("1e5").AsDecimal(), std::nullopt);
  EXPECT_EQ(num(1e300).AsDecimal(), std::nullopt);  // too large for the type
  EXPECT_EQ(err.AsDecimal(), std::nullopt);
  EXPECT_EQ(empty.AsDecimal(), std::nullopt);
  EXPECT_EQ(boolean(true).AsDecimal(), std::nullopt);

  // Integer
  EXPECT_EQ(num(42).AsInteger(), 42);
  EXPECT_EQ(XlsValue::Of(XlsValueType::Integer, -3).AsInteger(), -3);
  EXPECT_EQ(num(13912345678).AsInteger(), 13912345678);
  EXPECT_EQ(num(9007199254740991).AsInteger(), 9007199254740991);
  EXPECT_EQ(num(1e19).AsInteger(), std::nullopt);
  // This is 2^53 + 1, which no double can hold; a detour through double would give ...992, so text
  // has to be parsed as an integer directly.
  EXPECT_EQ(txt("9007199254740993").AsInteger(), 9007199254740993);
  EXPECT_EQ(num(2.5).AsInteger(), std::nullopt);
  EXPECT_EQ(txt("12").AsInteger(), 12);
  // A zero fraction still counts as whole, unlike the 2.5 above.
  EXPECT_EQ(txt("12.0").AsInteger(), 12);
  EXPECT_EQ(txt("12a").AsInteger(), std::nullopt);
  EXPECT_EQ(empty.AsInteger(), std::nullopt);

  // Date-time
  const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0));
  EXPECT_EQ(num(45352.5).AsDateTime(), noon);
  EXPECT_EQ(txt("2024-3-1 12:00").AsDateTime(), noon);
  EXPECT_EQ(txt("2024/03/01 12:00:00").AsDateTime(), noon);
  EXPECT_EQ(txt("2024年3月1日").AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  EXPECT_EQ(txt("2024.3.1").AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  EXPECT_EQ(txt("2024-2-30").AsDateTime(), std::nullopt);
  EXPECT_EQ(txt("2024-3-1 25:00").AsDateTime(), std::nullopt);
  EXPECT_EQ(txt("明天").AsDateTime(), std::nullopt);
  EXPECT_EQ(num(-1).AsDateTime(), std::nullopt);
  EXPECT_EQ(empty.AsDateTime(), std::nullopt);

  // Truth value
  struct BoolCase {
    XlsValue value;
    std::optional<bool> expected;
  };
  const BoolCase bools[] = {
      {boolean(true), true}, {boolean(false), false},     {num(0), false},       {num(-2), true},
      {txt("True"), true},   {txt(" 是 "), true},         {txt("否"), false},    {txt("0"), false},
      {txt("N"), false},     {txt("也许"), std::nullopt}, {empty, std::nullopt}, {err, std::nullopt},
  };
  // Comparing optionals keeps "false" apart from "no answer": 否 must give false, 也许 must give
  // nullopt.
  for (const auto& c : bools) EXPECT_EQ(c.value.AsBool(), c.expected) << c.value.AsText().toStdString();

  // Text
  EXPECT_EQ(err.AsText(), QString());
  EXPECT_EQ(boolean(false).AsText(), U("FALSE"));
  EXPECT_EQ(txt(" 保留空格 ").AsText(), U(" 保留空格 "));
}

TEST(XlsValue, SerialNumbersAndDates) {
  struct Case {
    double serial;
    bool date1904;
    QDateTime expected;
  };
  const Case cases[] = {
      {1, false, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
      {59, false, QDateTime(QDate(1900, 2, 28), QTime(0, 0))},
      {61, false, QDateTime(QDate(1900, 3, 1), QTime(0, 0))},
      {45352, false, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
      {45352.99998, false, QDateTime(QDate(2024, 3, 1), QTime(23, 59, 58))},
      {45352.999999, false, QDateTime(QDate(2024, 3, 2), QTime(0, 0))},  // rounds to the next second
      {0.5, false, QDateTime(QDate(1899, 12, 30), QTime(12, 0))},
      {0, true, QDateTime(QDate(1904, 1, 1), QTime(0, 0))},
      {-1, false, QDateTime()},
      {3e6, false, QDateTime()},
  };
  // Serial 60 is left out of the table: the 1900 system counts a 29 February 1900 that never
  // existed, so 59 is 28 February and 61 is 1 March. In the rounding cases, 0.99998 of a day is
  // 86398.27 seconds, giving 23:59:58, while 0.999999 is 86399.91 and rolls over to the next
  // midnight.
  for (const auto& c : cases) EXPECT_EQ(XlsDateTimeFromSerial(c.serial, c.date1904), c.expected) << c.serial;
  // The writer's serials read back as the same moments.
  const QDateTime samples[] = {QDateTime(QDate(1900, 3, 1), QTime(0, 0)),
                               QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)),
                               QDateTime(QDate(9999, 12, 31), QTime(12, 30, 1))};
  // 23:59:59 is 86399/86400 of a day, which binary cannot hold exactly; rounding to whole seconds
  // is what makes the comparison exact.
  for (const auto& dt : samples) EXPECT_EQ(XlsDateTimeFromSerial(XlsSerialFromDateTime(dt)), dt);
}

}  // namespace
