#pragma once
// The plain text files of assets/data/ that the menus and the chart editor
// read: the character, girlfriend and stage lists, the week titles and the
// version line.
#include <string>
#include <vector>

namespace assetgen::text {

struct TextFile {
  std::string path;  // "assets/data/characterList.txt"
  std::string text;  // LF line ends, one entry per line
};

std::vector<TextFile> dataFiles();

}  // namespace assetgen::text
