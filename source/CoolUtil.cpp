/*
 * Turns a text asset into a list of trimmed lines and builds ascending integer ranges; both return
 * fresh vectors and share no state.
 */
#include "CoolUtil.h"

#include "platform/Assets.h"
#include "rt/Str.h"

std::vector<std::string> CoolUtil::coolTextFile(std::string_view path) {
  std::vector<std::string> lines = rt::split(rt::trim(platform::Assets::getText(path)), "\n");
  for (std::string& line : lines) line = rt::trim(line);
  return lines;
}

std::vector<int> CoolUtil::numberArray(int max, int min) {
  std::vector<int> numbers;
  for (int i = min; i < max; ++i) numbers.push_back(i);
  return numbers;
}
