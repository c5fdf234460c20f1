#pragma once
// A fresh XDG_DATA_HOME for one test, removed afterwards, so that save
// tests never touch the real home folder.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

class TempDataHome {
 public:
  /// The folder is made in `parent` (by default the system's temp folder).
  explicit TempDataHome(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : dir_("quorvel-save-", parent) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
  }
  ~TempDataHome() {
    if (old_) {
      setenv("XDG_DATA_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }
  TempDataHome(const TempDataHome&) = delete;
  TempDataHome& operator=(const TempDataHome&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
  std::optional<std::string> old_;
};
