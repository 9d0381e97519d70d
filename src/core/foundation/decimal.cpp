/*
 * Does fixed-point arithmetic on an int64 count of ten-thousandths, so 12.5 is held as 125000.
 * Products, quotients and rounding go through DivideRounded in 128 bits, and Checked turns a
 * result outside int64 into DecimalOverflow. Text enters through Parse, which rounds by itself and
 * reports failure as nullopt; FromDouble goes by way of text to the same parser but throws.
 */
#include "core/foundation/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000};

int64_t Checked(__int128 v) {
  if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
    throw DecimalOverflow("decimal overflow");
  return static_cast<int64_t>(v);
}

}  // namespace

int64_t DivideRounded(__int128 value, __int128 divisor, RoundMode mode) {
  if (divisor == 0) throw std::domain_error("division by zero");
  // Div can pass a negative divisor; moving the sign to the value lets the rounding below work on
  // magnitudes alone, alike for both signs.
  if (divisor < 0) {
    divisor = -divisor;
    value = -value;
  }
  const bool neg = value < 0;
  const __int128 mag = neg ? -value : value;
  __int128 q = mag / divisor;
  const __int128 r = mag % divisor;
  if (r != 0) {
    const __int128 twice = r * 2;
    switch (mode) {
      case RoundMode::HalfEven:
        // Twice the remainder is compared so that no half is needed. 25 by 10 leaves 5, a tie:
        // HalfEven keeps 2, HalfAwayFromZero gives 3; 35 by 10 gives 4 in both.
        if (twice > divisor || (twice == divisor && (q % 2) != 0)) ++q;
        break;
      case RoundMode::HalfAwayFromZero:
        if (twice >= divisor) ++q;
        break;
      case RoundMode::TowardZero: break;
    }
  }
  return Checked(neg ? -q : q);
}

Decimal Decimal::FromInt(int64_t whole) { return FromRaw(Checked(static_cast<__int128>(whole) * kUnit)); }

std::optional<Decimal> Decimal::Parse(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  int i = 0;
  bool neg = false;
  if (t[i] == u'+' || t[i] == u'-') {
    neg = t[i] == u'-';
    ++i;
  }
  __int128 intPart = 0;
  int intDigits = 0;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
    intPart = intPart * 10 + (t[i].unicode() - u'0');
    // Checked at each digit, so a very long number is refused before it can overflow the 128-bit
    // accumulator.
    if (intPart > static_cast<__int128>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    ++i;
    ++intDigits;
  }
  __int128 frac = 0;  // scaled to 1e-8 for rounding
  int fracDigits = 0;
  bool fracRest = false;  // non-zero digits beyond the eighth
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
      if (fracDigits < 8) {
        frac = frac * 10 + (t[i].unicode() - u'0');
        ++fracDigits;
      } else if (t[i] != u'0') fracRest = true;
      ++i;
    }
    // A lone "." is refused, while "5." and ".5" both pass.
    if (intDigits == 0 && fracDigits == 0) return std::nullopt;
  } else if (intDigits == 0) {
    return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  for (int k = fracDigits; k < 8; ++k) frac *= 10;
  // frac is in 1e-8; round it to 1e-4 half to even (digits beyond the eighth only break ties).
  __int128 scaled = frac / 10000;
  const __int128 rest = frac % 10000;
  // 0.00015 gives scaled 1 and rest 5000; 1 is odd, so it becomes 0.0002. 0.00025 stays at 0.0002,
  // but 0.000250001 sets fracRest and becomes 0.0003.
  if (rest > 5000 || (rest == 5000 && (fracRest || scaled % 2 != 0))) ++scaled;
  // scaled may have reached 10000, as for 0.99999; the sum then carries into the whole part and
  // gives 1.
  __int128 raw = intPart * kUnit + scaled;
  if (neg) raw = -raw;
  if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min()) return std::nullopt;
  return FromRaw(static_cast<int64_t>(raw));
}

Decimal Decimal::ParseOr(const QString& text, Decimal def) {
  auto d = Parse(text);
  return d ? *d : def;
}

Decimal Decimal::FromDouble(double value) {
  // Infinity and NaN have no decimal text that Parse could read, so they are refused first.
  if (!std::isfinite(value)) throw DecimalOverflow("not a finite number");
  // Round once, from the shortest text that reads back as the same double: 0.1 becomes 0.1000, not
  // 0.0999..., and 0.00014999999 stays below the half.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (res.ec != std::errc()) throw DecimalOverflow("decimal overflow");
  auto d = Parse(QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)));
  if (!d) throw DecimalOverflow("decimal overflow");
  return *d;
}

Decimal Decimal::Abs() const {
  // The smallest int64 has no positive counterpart, so negating it would overflow.
  if (raw_ == std::numeric_limits<int64_t>::min()) throw DecimalOverflow("decimal overflow");
  return FromRaw(raw_ < 0 ? -raw_ : raw_);
}

Decimal Decimal::Round(int places, RoundMode mode) const {
  if (places >= kScale) return *this;
  if (places < 0) places = 0;
  const int64_t step = kPow10[kScale - places];
  // Rounds to a multiple of step: 1.2345 to two places is 12345 by 100, giving 123, then 12300, or
  // 1.23.
  return FromRaw(Checked(static_cast<__int128>(DivideRounded(raw_, step, mode)) * step));
}

int64_t Decimal::ToInt(RoundMode mode) const { return DivideRounded(raw_, kUnit, mode); }

QString Decimal::ToString() const {
  const bool neg = raw_ < 0;
  const unsigned __int128 mag = neg ? static_cast<unsigned __int128>(-static_cast<__int128>(raw_)) : raw_;
  const auto whole = static_cast<unsigned long long>(mag / kUnit);
  unsigned frac = static_cast<unsigned>(mag % kUnit);
  QString s = QString::number(whole);
  if (frac != 0) {
    // Leading zeros carry the place value: a remainder of 125 must read 0125 before its trailing
    // zeros are cut.
    QString f = QString::number(frac).rightJustified(4, u'0');
    while (f.endsWith(u'0')) f.chop(1);
    s += u'.' + f;
  }
  return neg ? u'-' + s : s;
}

QString Decimal::ToString(int places, RoundMode mode) const {
  if (places < 0) places = 0;
  if (places > kScale) places = kScale;
  const int64_t step = kPow10[kScale - places];
  const int64_t q = DivideRounded(raw_, step, mode);  // value in 10^-places
  // The sign comes from the rounded quotient, so -0.0001 at two places prints "0.00" without a
  // minus.
  const bool neg = q < 0;
  const unsigned long long mag = neg ? 0ULL - static_cast<unsigned long long>(q) : static_cast<unsigned long long>(q);
  const unsigned long long div = static_cast<unsigned long long>(kPow10[places]);
  QString s = QString::number(mag / div);
  if (places > 0) s += u'.' + QString::number(mag % div).rightJustified(places, u'0');
  return neg ? u'-' + s : s;
}

Decimal Decimal::operator-() const {
  if (raw_ == std::numeric_limits<int64_t>::min()) throw DecimalOverflow("decimal overflow");
  return FromRaw(-raw_);
}

Decimal Decimal::operator+(Decimal o) const { return FromRaw(Checked(static_cast<__int128>(raw_) + o.raw_)); }

Decimal Decimal::operator-(Decimal o) const { return FromRaw(Checked(static_cast<__int128>(raw_) - o.raw_)); }

Decimal Decimal::Mul(Decimal o, RoundMode mode) const {
  // The raw product carries the scale twice; dividing by kUnit removes one. 1.5 times 2 is 15000 *
  // 20000 / 10000 = 30000.
  return FromRaw(DivideRounded(static_cast<__int128>(raw_) * o.raw_, kUnit, mode));
}

Decimal Decimal::Div(Decimal o, RoundMode mode) const {
  if (o.raw_ == 0) throw std::domain_error("division by zero");
  // Scaling up first keeps four decimals: 1 by 3 is 100000000 / 30000 = 3333, or 0.3333.
  return FromRaw(DivideRounded(static_cast<__int128>(raw_) * kUnit, o.raw_, mode));
}

Decimal Decimal::operator*(Decimal o) const { return Mul(o, RoundMode::HalfEven); }
Decimal Decimal::operator/(Decimal o) const { return Div(o, RoundMode::HalfEven); }
