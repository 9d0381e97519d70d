#pragma once
// Fixed-point number with four decimals over int64: money, prices and quantities.
// Every rounding names its mode; no double arithmetic is involved.

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

enum class RoundMode {
  HalfEven,  // banker's rounding: line amounts, capital numerals
  HalfAwayFromZero,  // display formatting, as a "0.00" pattern does
  TowardZero
};

class DecimalOverflow : public std::overflow_error {
 public:
  explicit DecimalOverflow(const char* what) : std::overflow_error(what) {}
};

class Decimal {
 public:
  static constexpr int kScale = 4;
  static constexpr int64_t kUnit = 10000;

  constexpr Decimal() = default;
  // Whole number.
  static Decimal FromInt(int64_t whole);
  // Raw value in ten-thousandths.
  static constexpr Decimal FromRaw(int64_t raw) {
    Decimal d;
    d.raw_ = raw;
    return d;
  }
  // Strict parse of the whole text (blanks around it allowed): [+-]digits[.digits].
  // More than four decimals are rounded half to even. Anything else gives nullopt.
  static std::optional<Decimal> Parse(const QString& text);
  // Parse or the given default.
  static Decimal ParseOr(const QString& text, Decimal def);
  // Nearest Decimal to a double (used only where a double arrives from outside, e.g. a DOUBLE column
  // or a workbook number); half to even on the fifth decimal's representation.
  static Decimal FromDouble(double value);

  constexpr int64_t raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kUnit; }
  bool IsZero() const { return raw_ == 0; }
  bool IsNegative() const { return raw_ < 0; }
  Decimal Abs() const;

  // Rounded to `places` decimals (0..4).
  Decimal Round(int places, RoundMode mode) const;
  // Integer part after rounding to 0 decimals with the given mode.
  int64_t ToInt(RoundMode mode) const;

  // Shortest C-locale text: "0", "12.5", "-0.0001". This is the form that goes into SQL.
  QString ToString() const;
  // Exactly `places` decimals (0..4), rounded with `mode`; no thousands separators.
  QString ToString(int places, RoundMode mode) const;

  Decimal operator-() const;
  Decimal operator+(Decimal o) const;
  Decimal operator-(Decimal o) const;
  // Product through a 128-bit intermediate, rounded half to even to four decimals.
  Decimal operator*(Decimal o) const;
  // Quotient rounded half to even to four decimals; division by zero throws std::domain_error.
  Decimal operator/(Decimal o) const;
  Decimal& operator+=(Decimal o) { return *this = *this + o; }
  Decimal& operator-=(Decimal o) { return *this = *this - o; }
  Decimal& operator*=(Decimal o) { return *this = *this * o; }

  // Product / quotient with an explicit rounding mode.
  Decimal Mul(Decimal o, RoundMode mode) const;
  Decimal Div(Decimal o, RoundMode mode) const;

  friend constexpr auto operator<=>(Decimal a, Decimal b) = default;
  friend constexpr bool operator==(Decimal a, Decimal b) = default;

 private:
  int64_t raw_ = 0;
};

Q_DECLARE_METATYPE(Decimal)

// Divides a 128-bit value by a positive divisor with the given rounding; throws DecimalOverflow
// when the result does not fit into int64.
int64_t DivideRounded(__int128 value, __int128 divisor, RoundMode mode);
