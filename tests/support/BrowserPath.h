#pragma once
// Points the PATH at a fresh folder while it lives, so no real browser is
// ever started: with an opener the folder holds an xdg-open that does
// nothing and succeeds; without, the system has no browser to offer.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace testsupport {

class BrowserPath {
 public:
  explicit BrowserPath(bool withOpener) {
    if (const char* path = std::getenv("PATH")) saved_ = path;
    if (withOpener) {
      const std::filesystem::path doesNothing =
          std::filesystem::exists("/usr/bin/true") ? "/usr/bin/true" : "/bin/true";
      std::filesystem::create_symlink(doesNothing, dir_.file("xdg-open"));
    }
    setenv("PATH", dir_.path().c_str(), 1);
  }
  ~BrowserPath() {
    if (saved_) {
      setenv("PATH", saved_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }
  BrowserPath(const BrowserPath&) = delete;
  BrowserPath& operator=(const BrowserPath&) = delete;

 private:
  TempDir dir_{"quorvel-path-"};
  std::optional<std::string> saved_;
};

}  // namespace testsupport
