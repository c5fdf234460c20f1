#pragma once
// A fresh XDG_DATA_HOME for one test, removed afterwards, so that save
// tests never touch the real home folder.
#include <filesystem>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

class TempDataHome {
 public:
  /// The folder is made in `parent` (by default the system's temp folder).
  explicit TempDataHome(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : dir_("quorvel-save-", parent), home_("XDG_DATA_HOME", dir_.path().string()) {}

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
  testsupport::ScopedEnv home_;
};
