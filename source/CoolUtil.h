#pragma once
// Small helpers over text assets and number ranges.
#include <string>
#include <string_view>
#include <vector>

class CoolUtil {
 public:
  CoolUtil() = delete;

  /// The lines of a text asset, each stripped of surrounding white space
  /// (so carriage returns and indentation go); the text's own leading and
  /// trailing white space is dropped first, inner empty lines stay. A
  /// missing asset is an rt::Error naming it.
  static std::vector<std::string> coolTextFile(std::string_view path);
  /// min, min + 1, ..., max - 1; empty when max <= min.
  static std::vector<int> numberArray(int max, int min = 0);
};
