/*
 * Turns a job's relative path into a file below the output root. Text goes through the byte
 * writer, and both rely on one step that checks the path and makes its folders.
 */
#include "Job.h"

#include <fstream>

#include "rt/Error.h"

namespace assetgen {

namespace {

// A job names its files itself, so a slip such as "../x" or "/tmp/x" would
// write outside the game folder; refuse it instead.
void checkRelative(const std::string& relative) {
  const std::filesystem::path path(relative);
  bool escapes = relative.empty() || path.is_absolute() || relative.find('\\') != std::string::npos ||
                 relative.find('\0') != std::string::npos;
  // Whole components are compared, so "a..b.png" passes while "a/../b" is refused.
  for (const auto& part : path) {
    if (part == "..") escapes = true;
  }
  if (escapes) throw rt::Error("output path \"" + relative + "\" does not stay inside the game folder");
}

}  // namespace

std::filesystem::path Output::prepare(const std::string& relative) const {
  checkRelative(relative);
  // Joining with an absolute path would discard root_, so the check must come first.
  std::filesystem::path absolute = root_ / relative;
  std::filesystem::create_directories(absolute.parent_path());
  return absolute;
}

void Output::writeText(const std::string& relative, const std::string& text) const {
  writeBytes(relative, std::vector<unsigned char>(text.begin(), text.end()));
}

void Output::writeBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const {
  const std::filesystem::path path = prepare(relative);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error still reaches the test below.
  out.close();
  if (!out) throw rt::Error("cannot write " + path.string());
}

}  // namespace assetgen
