/*
 * Sets up a temporary asset root and overwrites files in it on request.
 */
#include "ScratchRoot.h"

#include <fstream>

#include "platform/Manifest.h"
#include "rt/Error.h"

namespace fuzz {

ScratchRoot::ScratchRoot() {
  if (path().empty()) throw rt::Error("fuzz: cannot make a scratch asset root");
  // The link needs an absolute target: a relative one would resolve from the scratch folder, not
  // the working directory.
  const std::filesystem::path assets = std::filesystem::canonical("assets");
  std::filesystem::create_directory_symlink(assets, path() / "assets");
  std::filesystem::create_directories(path() / "manifest");
}

void ScratchRoot::write(const std::filesystem::path& relative, std::string_view content) const {
  const std::filesystem::path file = path() / relative;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // A failed open or write leaves the stream in error, so this one check catches both.
  if (!out.flush()) throw rt::Error("fuzz: cannot write " + file.string());
}

}  // namespace fuzz
