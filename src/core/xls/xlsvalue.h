#pragma once
// One cell value read from a workbook, with the conversions an import needs.

#include "core/foundation/decimal.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

enum class XlsValueType : uint8_t { Empty, Integer, Number, Text, Date, DateTime, Time, Boolean, Error };

struct XlsValue {
  XlsValueType type = XlsValueType::Empty;
  double number = 0;  // Integer, Number; Boolean as 0/1; the serial number of Date, DateTime, Time
  QString text;  // Text; for Error the error's name ("#DIV/0!")
  QDateTime dateTime;  // Date (at midnight), DateTime; Time on 1899-12-30

  static XlsValue Of(XlsValueType type, double number) {
    XlsValue v;
    v.type = type;
    v.number = number;
    return v;
  }
  static XlsValue OfText(const QString& text) {
    XlsValue v;
    v.type = XlsValueType::Text;
    v.text = text;
    return v;
  }

  bool IsEmpty() const { return type == XlsValueType::Empty; }
  // What a text column receives: numbers without exponent or trailing ".0" (13912345678, not
  // 1.3912345678E10), dates "yyyy-MM-dd", date-times "yyyy-MM-dd HH:mm:ss", times "HH:mm:ss",
  // "TRUE"/"FALSE"; empty and error cells give "".
  QString AsText() const;
  // Whole numbers only (an integral number cell, or text holding one).
  std::optional<int64_t> AsInteger() const;
  // Number cells to 15 significant digits (what Excel shows), then four decimals half to even;
  // text must be a number in full.
  std::optional<Decimal> AsDecimal() const;
  // Date, date-time and time cells; number cells as serial numbers; text in the forms
  // yyyy-M-d, yyyy/M/d, yyyy.M.d or yyyy年M月d日, optionally followed by H:m or H:m:s.
  std::optional<QDateTime> AsDateTime() const;
  // Boolean cells; numbers (non-zero is true); text true/false, yes/no, 是/否, 1/0, t/f, y/n.
  std::optional<bool> AsBool() const;
};

// Number as plain decimal text: at most 15 significant digits, no exponent, no trailing zeros.
QString XlsNumberText(double value);
// Date-time of a serial number (1900 system unless `date1904`), to the nearest second;
// invalid for negative or out-of-range serials.
QDateTime XlsDateTimeFromSerial(double serial, bool date1904 = false);
