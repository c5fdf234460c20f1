#pragma once
// Small helpers for the checks that read the generated tree in the working
// directory (the game folder).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace assetgen::test {

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Splits at LF, keeping empty pieces; a final LF gives no extra line.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace assetgen::test
