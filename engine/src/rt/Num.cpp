/*
 * Converts and parses numbers with a defined result where plain C++ casts and integer operators
 * would have none. The rounding functions share stdInt and so its answer for values that do not
 * fit an int. Both parsers skip leading whitespace, read the longest numeric prefix and ignore
 * what follows; without a digit, parseFloat gives NaN and parseInt gives nullopt.
 */
#include "rt/Num.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace rt {

// Truncates toward zero, and gives INT_MIN for NaN and whatever does not fit. The bounds lie one
// outside the int range because truncation comes after the test: 2147483647.9 still yields
// 2147483647.
int stdInt(double x) {
  // The range test is false for NaN too.
  if (x > -2147483649.0 && x < 2147483648.0) return static_cast<int>(x);
  return INT_MIN;
}

// Clamps instead: 3e9 gives INT_MAX and NaN gives 0. The tests must precede the cast, which is
// undefined for values out of range.
int saturatingInt(double x) {
  if (std::isnan(x)) return 0;
  if (x <= double{INT_MIN}) return INT_MIN;
  if (x >= double{INT_MAX}) return INT_MAX;
  return static_cast<int>(x);
}

int floorInt(double x) { return stdInt(std::floor(x)); }
int ceilInt(double x) { return stdInt(std::ceil(x)); }
// Halves go up, toward positive infinity: 2.5 gives 3, but -2.5 gives -2.
int roundInt(double x) { return stdInt(std::floor(x + 0.5)); }

// The remainder takes the dividend's sign, so -7 by 3 is -1. A zero divisor gives 0 instead of
// undefined behaviour.
int modInt(int dividend, int divisor) {
  // INT_MIN % -1 overflows in C++ although the remainder is 0.
  if (divisor == 0 || divisor == -1) return 0;
  return dividend % divisor;
}

double modFloat(double dividend, double divisor) { return std::fmod(dividend, divisor); }

namespace {

bool isSpace(char c) { return (c >= 9 && c <= 13) || c == ' '; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  return text.substr(i);
}

int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

double parseFloat(std::string_view text) {
  std::string_view s = skipSpace(text);
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading plus; it is applied again at
  // the return.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (j < s.size() && isDigit(s[j])) ++j, ++fraction;
    // "5." is 5; a lone "." is no number.
    if (digits + fraction > 0) i = j, digits += fraction;
  }
  if (digits == 0) return NAN;
  // The exponent is consumed only if it has a digit, so "2e" and "2e+" both read as 2.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ++j;
      i = j;
    }
  }
  double value = 0;
  // from_chars is locale-independent; it reports huge exponents as out of
  // range, and those read as infinity (a positive exponent) or zero.
  auto [end, ec] = std::from_chars(s.data() + start, s.data() + i, value);
  if (ec == std::errc::result_out_of_range) {
    // Position e counts only when it lies before i, inside the number; an "e" in trailing text is
    // ignored. Thus "1e-400" gives 0 and "1e400" infinity.
    const std::size_t e = s.find_first_of("eE", start);
    const bool tiny = e < i && s.substr(e + 1, 1) == "-";
    value = tiny ? 0.0 : HUGE_VAL;
  }
  (void)end;
  return negative ? -value : value;
}

std::optional<int> parseInt(std::string_view text) {
  std::string_view s = skipSpace(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  // The prefix needs a hex digit after it. "0x1F" is 31, while "0xg" is read as decimal and stops
  // at the x, giving 0.
  if (s.size() - i > 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') && hexDigit(s[i + 2]) >= 0) {
    base = 16;
    i += 2;
  }
  std::uint32_t value = 0;  // unsigned: wrapping is defined
  std::size_t digits = 0;
  for (; i < s.size(); ++i, ++digits) {
    const int d = base == 16 ? hexDigit(s[i]) : (isDigit(s[i]) ? s[i] - '0' : -1);
    if (d < 0) break;
    // Large values wrap modulo 2^32: "4294967295" and "0xFFFFFFFF" both end up as -1.
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
  }
  if (digits == 0) return std::nullopt;
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

std::string formatFloat(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 prints as "0.3", but the
  // text may not read back as the identical double.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
  (void)ec;
  return std::string(buffer, end);
}

bool isNaN(double x) { return std::isnan(x); }
bool isFinite(double x) { return std::isfinite(x); }

}  // namespace rt
