/*
 * Pins down the number helpers where plain C++ would be undefined or give another answer:
 * conversion out of range, remainders by zero, rounding of halves, and text that is only partly a
 * number. Tables pair each input with its result, and NaN is tested apart because it never equals
 * itself.
 */
#include "rt/Num.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

// Truncation comes before the range check: 2147483647.9 still fits and gives INT_MAX, while
// 2147483648.0 gives INT_MIN.
TEST(Num, StdIntTruncatesAndGivesIntMinOutsideTheRange) {
  const std::pair<double, int> cases[] = {
      {2.9, 2},           {-2.9, -2},         {-0.0, 0},          {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN}, {2147483648.0, INT_MIN}, {-1e300, INT_MIN}, {NAN, INT_MIN},
      {INFINITY, INT_MIN}, {-INFINITY, INT_MIN},
  };
  for (auto [x, expected] : cases) EXPECT_EQ(rt::stdInt(x), expected) << x;
}

// Unlike stdInt, a value too large gives INT_MAX and NaN gives 0.
TEST(Num, SaturatingIntTruncatesAndGivesTheNearestEndOutsideTheRange) {
  const std::pair<double, int> cases[] = {
      {2.9, 2},           {-2.9, -2},         {2147483646.9, 2147483646}, {2147483647.0, INT_MAX},
      {1e300, INT_MAX},   {INFINITY, INT_MAX}, {-2147483648.9, INT_MIN},  {-1e300, INT_MIN},
      {-INFINITY, INT_MIN}, {NAN, 0},
  };
  for (auto [x, expected] : cases) EXPECT_EQ(rt::saturatingInt(x), expected) << x;
}

// Halves round upwards, not away from zero: 2.5 gives 3 and -2.5 gives -2.
TEST(Num, RoundingToInt) {
  struct Case {
    double x;
    int floor, ceil, round;
  };
  const Case cases[] = {
      {2.5, 2, 3, 3}, {-2.5, -3, -2, -2}, {-0.4, -1, 0, 0}, {1.0, 1, 1, 1}, {NAN, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(rt::floorInt(c.x), c.floor);
    EXPECT_EQ(rt::ceilInt(c.x), c.ceil);
    EXPECT_EQ(rt::roundInt(c.x), c.round);
  }
}

TEST(Num, RemainderTakesTheDividendsSign) {
  EXPECT_EQ(rt::modInt(-7, 3), -1);
  EXPECT_EQ(rt::modInt(7, -3), 1);
  // In plain C++ this remainder overflows and the next one divides by zero; both are defined as 0
  // here.
  EXPECT_EQ(rt::modInt(INT_MIN, -1), 0);
  EXPECT_EQ(rt::modInt(5, 0), 0);
  EXPECT_EQ(rt::modFloat(-7.5, 2.0), -1.5);
  EXPECT_TRUE(std::isnan(rt::modFloat(1.0, 0.0)));
}

// An exponent without digits is left out, so "1e+" reads as 1. Hex is not understood: "0x10" stops
// at the x and gives 0.
TEST(Num, ParseFloatTakesTheLongestLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"3.5", 3.5},   {"  \t\n-2.25abc", -2.25}, {"+.5", 0.5},  {"5.", 5.0},     {"1e3", 1000.0},
      {"1e", 1.0},    {"1e+", 1.0},              {"2E-2x", 0.02}, {"007", 7.0},  {"1.2.3", 1.2},
      {"1e999", INFINITY}, {"1e-999", 0.0},      {"0x10", 0.0},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(rt::parseFloat(text), expected) << text;
  for (const char* text : {"", " ", ".", "-", "abc", "e5", "Infinity"}) {
    EXPECT_TRUE(std::isnan(rt::parseFloat(text))) << text;
  }
}

// Values beyond 32 bits signed wrap around: 0xFFFFFFFF becomes -1 and 2147483648 becomes INT_MIN.
// No digits at all gives nullopt, yet a bare "0x" gives 0.
TEST(Num, ParseIntReadsDecimalOrHex) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"42", 42},          {"  -17px", -17},   {"+3", 3},        {"0x1F", 31},     {"0XfF", 255},
      {"0xFFFFFFFF", -1},  {"-0x10", -16},     {"3.9", 3},       {"0x", 0},        {"2147483648", INT_MIN},
      {"", std::nullopt},  {"abc", std::nullopt}, {"-", std::nullopt}, {" x1", std::nullopt},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(rt::parseInt(text), expected) << text;
}

TEST(Num, FloatTextHas15DigitsAndNoTrailingPointZero) {
  const std::pair<double, const char*> cases[] = {
      {3.0, "3"},         {0.1, "0.1"},        {-2.5, "-2.5"},       {1.0 / 3.0, "0.333333333333333"},
      {1e21, "1e+21"},    {123456789012.0, "123456789012"}, {NAN, "NaN"}, {-INFINITY, "-Infinity"},
  };
  for (auto [x, expected] : cases) EXPECT_EQ(rt::formatFloat(x), expected);
}
