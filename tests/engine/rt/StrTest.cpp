/*
 * Fixes the edge cases of the string helpers: bytes outside ASCII, empty separators, positions out
 * of range and absent strings. Positions count from 0, and most odd arguments are clamped instead
 * of reported.
 */
#include "rt/Str.h"

#include <gtest/gtest.h>

using Pieces = std::vector<std::string>;

// The two bytes \xc3\x89 are one UTF-8 letter and must pass unchanged.
TEST(Str, CaseMappingIsAsciiOnly) {
  EXPECT_EQ(rt::toLowerCase("Tutorial-HARD \xc3\x89"), "tutorial-hard \xc3\x89");
  EXPECT_EQ(rt::toUpperCase("abc-z1"), "ABC-Z1");
}

// Stripped are the space and codes 9 to 13; \x08 and \x0e lie just outside that range.
TEST(Str, TrimStripsControlWhiteSpaceOnly) {
  EXPECT_EQ(rt::trim("\t\n\v\f\r x y \r\n"), "x y");
  EXPECT_EQ(rt::trim("\x08x\x0e"), "\x08x\x0e");
  EXPECT_EQ(rt::ltrim("  a "), "a ");
  EXPECT_EQ(rt::rtrim("  a "), "  a");
}

TEST(Str, SplitKeepsEmptyPieces) {
  EXPECT_EQ(rt::split("a,,b,", ","), (Pieces{"a", "", "b", ""}));
  EXPECT_EQ(rt::split("", ","), (Pieces{""}));
  EXPECT_EQ(rt::split("a::b", "::"), (Pieces{"a", "b"}));
  EXPECT_EQ(rt::split("abc", ""), (Pieces{"a", "b", "c"}));
}

// A negative start counts from the end in substr (-2 gives "de") but becomes 0 in substring.
TEST(Str, SubstrAndSubstringClamp) {
  struct Case {
    int pos;
    std::optional<int> len;
    const char* substr;
  };
  const Case substrCases[] = {
      {1, 2, "bc"}, {1, std::nullopt, "bcde"}, {-2, std::nullopt, "de"}, {-9, 2, "ab"},
      {3, 99, "de"}, {9, 1, ""}, {1, -1, ""},
  };
  for (const auto& c : substrCases) EXPECT_EQ(rt::substr("abcde", c.pos, c.len), c.substr) << c.pos;
  // Here len holds an end position, not a length; ends in the wrong order are swapped, so 3, 1
  // equals 1, 3.
  const Case substringCases[] = {
      {1, 3, "bc"}, {3, 1, "bc"}, {-5, 2, "ab"}, {2, std::nullopt, "cde"}, {2, 99, "cde"}, {9, 9, ""},
  };
  for (const auto& c : substringCases) EXPECT_EQ(rt::substring("abcde", c.pos, c.len), c.substr) << c.pos;
}

TEST(Str, SearchAndReplace) {
  EXPECT_EQ(rt::indexOf("a-b-c", "-"), 1);
  EXPECT_EQ(rt::indexOf("a-b-c", "-", 2), 3);
  EXPECT_EQ(rt::indexOf("a-b-c", "x"), -1);
  // An empty needle is found at the start position, clamped to the length.
  EXPECT_EQ(rt::indexOf("abc", "", 9), 3);
  EXPECT_EQ(rt::lastIndexOf("a-b-c", "-"), 3);
  EXPECT_EQ(rt::lastIndexOf("a-b-c", "-", 2), 1);
  EXPECT_EQ(rt::lastIndexOf("a-b-c", "-", -1), -1);
  EXPECT_TRUE(rt::startsWith("assets/music/x", "assets/music/"));
  EXPECT_TRUE(rt::endsWith("x.json", ".json"));
  EXPECT_FALSE(rt::endsWith("json", "x.json"));
  EXPECT_EQ(rt::replace("My Song Name", " ", "-"), "My-Song-Name");
  // Matches are taken from the left without overlap: the first two letters become "b", the third
  // stays.
  EXPECT_EQ(rt::replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(rt::replace("abc", "", "-"), "a-b-c");
}

TEST(Str, NullStringPrintsNullAndHasNoLength) {
  EXPECT_EQ(rt::orNull(std::nullopt), "null");
  EXPECT_EQ(rt::orNull(std::string("x")), "x");
  EXPECT_EQ(rt::length(std::nullopt), 0);
  EXPECT_EQ(rt::length(std::string("abc")), 3);
}
