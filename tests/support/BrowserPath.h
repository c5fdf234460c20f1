#pragma once
// Points the PATH at a fresh folder while it lives, so no real browser is
// ever started: with an opener the folder holds an xdg-open that does
// nothing and succeeds; without, the system has no browser to offer.
#include <filesystem>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace testsupport {

class BrowserPath {
 public:
  explicit BrowserPath(bool withOpener) {
    if (withOpener) {
      const std::filesystem::path doesNothing =
          std::filesystem::exists("/usr/bin/true") ? "/usr/bin/true" : "/bin/true";
      std::filesystem::create_symlink(doesNothing, dir_.file("xdg-open"));
    }
  }

 private:
  TempDir dir_{"quorvel-path-"};
  ScopedEnv path_{"PATH", dir_.path().string()};
};

}  // namespace testsupport
