/*
 * Checks Decimal through its text form: values are parsed, combined or rounded, and most results
 * are compared as strings. Four decimal places are kept. Parsing, multiplication and FromDouble
 * settle ties to the even digit, while Round, ToInt and the longer ToString take the mode from the
 * caller. A result out of range has to throw DecimalOverflow, and division by zero
 * std::domain_error.
 */
#include "core/foundation/decimal.h"

#include <gtest/gtest.h>

namespace {

// Dereferences the parse result unchecked, so pass only literals that Parse accepts.
Decimal D(const char* s) { return *Decimal::Parse(QString::fromUtf8(s)); }

TEST(Decimal, ParsesWholeTextOnly) {
  struct Case {
    const char* text;
    bool ok;
    const char* canonical;
  };
  // The rows around the fifth decimal pin the rounding: 0.00005 is a tie between 0 and 0.0001 and
  // goes to the even 0, 0.00015 goes up to 0.0002, and 0.000050001 is past the tie, so it becomes
  // 0.0001.
  const Case cases[] = {
      {"5", true, "5"},
      {"  12.5 ", true, "12.5"},
      {"-0.0001", true, "-0.0001"},
      {"+3", true, "3"},
      {".5", true, "0.5"},
      {"7.", true, "7"},
      {"99999999999999.9999", true, "99999999999999.9999"},
      {"0.00005", true, "0"},
      {"0.00015", true, "0.0002"},
      {"0.000050001", true, "0.0001"},
      {"5 or 1=1", false, ""},
      {"", false, ""},
      {"abc", false, ""},
      {"1e5", false, ""},
      {"1,000", false, ""},
      {"-", false, ""},
      {".", false, ""},
      {"1.2.3", false, ""},
      {"99999999999999999999", false, ""},
  };
  for (const auto& c : cases) {
    auto d = Decimal::Parse(QString::fromUtf8(c.text));
    EXPECT_EQ(d.has_value(), c.ok) << c.text;
    // Rejected rows have no canonical text, so a wrongly accepted one is reported once, by the
    // check above.
    if (d && c.ok) {
      EXPECT_EQ(d->ToString(), QString::fromUtf8(c.canonical)) << c.text;
    }
  }
}

TEST(Decimal, ArithmeticAndRounding) {
  EXPECT_EQ((D("1.5") + D("2.25")).ToString(), "3.75");
  EXPECT_EQ((D("1") - D("2.0001")).ToString(), "-1.0001");
  // 1.2345 * 1.5 = 1.85175 -> half even on the fifth decimal gives 1.8518 (7 is odd -> up) ...
  EXPECT_EQ((D("1.2345") * D("1.5")).ToString(), "1.8518");
  // 0.0005 * 0.5 = 0.00025 -> 0.0002 (tie to even)
  EXPECT_EQ((D("0.0005") * D("0.5")).ToString(), "0.0002");
  // 0.00075 is a tie between 0.0007 and 0.0008; 7 is odd, so it goes up.
  EXPECT_EQ((D("0.0015") * D("0.5")).ToString(), "0.0008");
  EXPECT_EQ((D("10") / D("3")).ToString(), "3.3333");
  EXPECT_EQ((D("-2") / D("3")).ToString(), "-0.6667");
  EXPECT_EQ(D("2.665").Round(2, RoundMode::HalfAwayFromZero).ToString(), "2.67");
  EXPECT_EQ(D("2.665").Round(2, RoundMode::HalfEven).ToString(), "2.66");
  EXPECT_EQ(D("-0.5").ToInt(RoundMode::HalfAwayFromZero), -1);
  EXPECT_EQ(D("2.5").ToInt(RoundMode::HalfEven), 2);
  EXPECT_THROW(D("1") / D("0"), std::domain_error);
}

TEST(Decimal, OverflowIsReportedNotWrapped) {
  const Decimal big = D("99999999999999.9999");
  EXPECT_THROW(big * D("1000"), DecimalOverflow);
  EXPECT_THROW(Decimal::FromRaw(INT64_MAX) + Decimal::FromRaw(1), DecimalOverflow);
  // The count is scaled by 10,000 for the four decimals, which INT64_MAX cannot survive.
  EXPECT_THROW(Decimal::FromInt(INT64_MAX), DecimalOverflow);
  // A large product that fits again after the scale division is exact.
  EXPECT_EQ((D("300000000") * D("30000")).ToString(), "9000000000000");
}

TEST(Decimal, TextFormsUseThePointAndFixedPlaces) {
  EXPECT_EQ(D("3.14159").ToString(2, RoundMode::HalfAwayFromZero), "3.14");
  EXPECT_EQ(D("-0.5").ToString(3, RoundMode::HalfAwayFromZero), "-0.500");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(D("-0.0001").ToString(2, RoundMode::HalfAwayFromZero), "0.00");
  EXPECT_EQ(Decimal().ToString(), "0");
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(-12.34567).ToString(), "-12.3457");
  // Rounded once, from the double's shortest text: no second rounding through eight decimals.
  EXPECT_EQ(Decimal::FromDouble(0.00014999999).ToString(), "0.0001");
  // Rounding to eight decimals first would give 1.23455000, a tie that then goes up to 1.2346.
  EXPECT_EQ(Decimal::FromDouble(1.23454999999).ToString(), "1.2345");
  EXPECT_EQ(Decimal::FromDouble(1.23455).ToString(), "1.2346");
  EXPECT_EQ(Decimal::FromDouble(-0.00005).ToString(), "0");
  EXPECT_THROW(Decimal::FromDouble(1e20), DecimalOverflow);
}

}  // namespace
