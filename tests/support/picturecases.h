#pragma once
// One table of picture-format cases that every caller of the formatter (the grid's display formats,
// the report's display formats) must pass.

#include <QDate>
#include <QTime>

struct TNumberPictureCase {
  const char* pattern;
  const char* value;
  const char* text;
};

inline constexpr TNumberPictureCase kNumberPictureCases[] = {
    {"0.00", "2.665", "2.67"},  // halves away from zero
    {"0.00", "-2.665", "-2.67"},
    {"0", "-0.5", "-1"},
    {"0", "0.5", "1"},
    {"0.00", "-0.001", "0.00"},  // no minus on a value that rounds to zero
    {"0.00;-0.00;'zero'", "-0.001", "zero"},  // the zero section takes the rounded value
    {"0.00;-0.00;'zero'", "0", "zero"},
    {"0.00;(0.00)", "-12.5", "(12.50)"},  // the negative section has no sign of its own
    {"0.00;(0.00)", "12.5", "12.50"},
    {"0.00'元'", "1.5", "1.50元"},  // quoted literals stand where they are written
    {"'￥'0.00", "1.5", "￥1.50"},
    {"\"数量：\"0", "7", "数量：7"},
    {"#,##0.00", "1234567.891", "1,234,567.89"},
    {"#,##0.00", "-1234.5", "-1,234.50"},
    {"#,##0", "999.5", "1,000"},
    {"0.##", "1.5", "1.5"},
    {"0.##", "2", "2"},
    {"#.##", "0.25", ".25"},
    {"0.", "3.4", "3"},
    {"000", "7", "007"},
    {"0.000000", "1.23456789", "1.234600"},  // places beyond four print as zeros
    {"", "12.3400", "12.34"},
    {"%2.2f", "3.14159", "3.14"},
    {"%2.2n", "12345.678", "12,345.68"},
    {"%d", "-7.6", "-8"},
};

struct TDatePictureCase {
  const char* pattern;
  QDate date;
  QTime time;
  const char* text;
};

inline const TDatePictureCase kDatePictureCases[] = {
    {"yyyy-mm-dd", QDate(2026, 3, 5), QTime(9, 7, 3), "2026-03-05"},
    {"yyyy-mm-dd hh:nn:ss", QDate(2026, 3, 5), QTime(9, 7, 3), "2026-03-05 09:07:03"},
    {"hh:mm", QDate(2026, 3, 5), QTime(9, 7, 3), "09:07"},  // minutes after an hour
    {"hh.mm", QDate(2026, 3, 5), QTime(9, 7, 3), "09.07"},
    {"mm/dd h:m", QDate(2026, 3, 5), QTime(9, 7, 3), "03/05 9:7"},
    {"yy'年'm'月'd'日'", QDate(2026, 3, 5), QTime(), "26年3月5日"},
    {"yyyy年mm月", QDate(2026, 12, 31), QTime(), "2026年12月"},
    {"hh:nn:ss.zzz", QDate(2026, 3, 5), QTime(23, 59, 58, 7), "23:59:58.007"},
};
