#pragma once
// A throw-away asset root beside the game folder: its assets/ is the game
// folder's own (linked, never written), its manifest/ is the root's, so an
// entry can list extra ids or replace the manifest as a whole. The game
// folder is the working directory, as for the game and its tests.
#include <filesystem>
#include <string_view>

#include "support/TempDir.h"

namespace fuzz {

class ScratchRoot {
 public:
  ScratchRoot();

  const std::filesystem::path& path() const { return folder_.path(); }
  /// Writes `content` to the file at `relative` (under manifest/).
  void write(const std::filesystem::path& relative, std::string_view content) const;

 private:
  testsupport::TempDir folder_{"quorvel-fuzz-"};
};

}  // namespace fuzz
