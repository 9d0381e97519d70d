/*
 * Runs the number and date picture formatters over shared case tables, then pins which variants
 * DecimalFromVariant turns into a Decimal and which give no value.
 */
#include "core/foundation/pictureformat.h"
#include "support/picturecases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PictureFormat, NumberTable) {
  // Each value in the table must parse, because the result is dereferenced unchecked.
  for (const auto& c : kNumberPictureCases) {
    EXPECT_EQ(FormatFloatPicture(QString::fromUtf8(c.pattern), *Decimal::Parse(QString::fromUtf8(c.value))),
              QString::fromUtf8(c.text))
        << c.pattern << " " << c.value;
  }
}

TEST(PictureFormat, DateTable) {
  for (const auto& c : kDatePictureCases) {
    EXPECT_EQ(FormatDateTimePicture(QString::fromUtf8(c.pattern), c.date, c.time), QString::fromUtf8(c.text))
        << c.pattern;
  }
}

TEST(PictureFormat, OneConversionToDecimal) {
  EXPECT_EQ(DecimalFromVariant(QVariant(42)), Decimal::FromInt(42));
  EXPECT_EQ(DecimalFromVariant(QVariant(qint64(-5))), Decimal::FromInt(-5));
  EXPECT_EQ(DecimalFromVariant(QVariant(0.1)), *Decimal::Parse(u"0.1"_s));
  EXPECT_EQ(DecimalFromVariant(QVariant(1.23454999999)), *Decimal::Parse(u"1.2345"_s));
  EXPECT_EQ(DecimalFromVariant(QVariant(u"12.5"_s)), *Decimal::Parse(u"12.5"_s));
  EXPECT_EQ(DecimalFromVariant(QVariant::fromValue(Decimal::FromInt(3))), Decimal::FromInt(3));
  // Text has to be a number as a whole; it is not evaluated.
  EXPECT_FALSE(DecimalFromVariant(QVariant(u"1+1"_s)));
  EXPECT_FALSE(DecimalFromVariant(QVariant()));
  EXPECT_FALSE(DecimalFromVariant(QVariant(QDate(2026, 1, 1))));
  // A double out of range gives no value here, whereas Decimal::FromDouble throws.
  EXPECT_FALSE(DecimalFromVariant(QVariant(1e300)));
  // 18446744073709551615 does not fit a signed 64-bit integer and must not turn into -1.
  EXPECT_FALSE(DecimalFromVariant(QVariant(qulonglong(~0ull))));
}
