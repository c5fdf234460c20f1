#pragma once
// The font files of the game folder, all copied from Debian font packages,
// and the order in which the game registers them at start-up.
#include <string>
#include <vector>

#include "Job.h"

namespace assetgen {

struct RegisteredFont {
  std::string path;           // "assets/fonts/vcr.ttf"
  std::string family;         // alias texts may ask for, or empty
  std::string engineDefault;  // "pixel" or "sans" for the engine's own fonts
};

/// The registered fonts in start-up order (the manifest's "fonts" list).
const std::vector<RegisteredFont>& registeredFonts();

/// One job that copies every font file and each package's copyright file
/// (to licenses/fonts/<package>/copyright).
Job fontJob();

}  // namespace assetgen
