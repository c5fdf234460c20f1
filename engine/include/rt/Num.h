#pragma once
// Number conversions and arithmetic for game code, defined for every input
// (no undefined behaviour on NaN, overflow or a zero divisor).
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Std.int: truncates toward zero; NaN, infinities and values outside the
/// Int range give INT_MIN.
int stdInt(double x);
/// Math.floor / ceil / round as Int; round is floor(x + 0.5), so -2.5 → -2.
int floorInt(double x);
int ceilInt(double x);
int roundInt(double x);
/// A Float as a count or an index: truncates toward zero; values outside
/// the Int range give its nearest end (INT_MAX or INT_MIN), and NaN gives 0.
int saturatingInt(double x);

/// Int % takes the dividend's sign. A zero divisor gives 0 rather than a trap.
int modInt(int dividend, int divisor);
/// Float % is fmod (the dividend's sign; NaN for a zero divisor).
double modFloat(double dividend, double divisor);

/// Std.parseFloat: the longest decimal number ([+-]digits[.digits][e[+-]digits])
/// after leading white space; NaN when there is none.
double parseFloat(std::string_view text);
/// Std.parseInt: a decimal number, or hexadecimal after "0x"/"0X", after
/// leading white space and an optional sign; trailing text is ignored.
/// Values beyond 32 bits wrap, so "0xFFFFFFFF" is -1 (an ARGB colour).
/// No digits: no value.
std::optional<int> parseInt(std::string_view text);

/// Std.string of a Float: up to 15 significant digits, no trailing ".0"
/// (3.0 prints "3"), "NaN", "Infinity", "-Infinity".
std::string formatFloat(double x);

bool isNaN(double x);
bool isFinite(double x);

}  // namespace rt
