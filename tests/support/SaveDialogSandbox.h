#pragma once
// While it lives, the working directory is a fresh folder `work` and the
// PATH a folder `bin` of its own, so a save dialog finds no real zenity: a
// test may put a stand-in "zenity" script there, or none, and the fallback
// file lands in `work`.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace testsupport {

class SaveDialogSandbox {
 public:
  SaveDialogSandbox() : oldCwd_(std::filesystem::current_path()) {
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);
  }
  ~SaveDialogSandbox() { std::filesystem::current_path(oldCwd_); }
  SaveDialogSandbox(const SaveDialogSandbox&) = delete;
  SaveDialogSandbox& operator=(const SaveDialogSandbox&) = delete;

  /// A "zenity" that records its arguments in `dir`/args and then runs
  /// `body` (a shell script; only the PATH folder is on its PATH).
  void fakeZenity(const std::string& body) const {
    const std::filesystem::path script = bin / "zenity";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dir / "args").string() << "'\n" << body << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }

 private:
  TempDir temp_{"quorvel-dialog-"};

 public:
  const std::filesystem::path dir = temp_.path();
  const std::filesystem::path bin = dir / "bin";
  const std::filesystem::path work = dir / "work";

 private:
  std::filesystem::path oldCwd_;
  ScopedEnv path_{"PATH", bin.string()};
};

}  // namespace testsupport
