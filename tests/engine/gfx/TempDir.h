#pragma once
// A fresh folder under the system's temp folder, removed with everything in
// it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace gfxtest {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gfxtest-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }

  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace gfxtest
