#include "fonts/FontFiles.h"

#include <filesystem>

#include "rt/Error.h"

namespace assetgen {

namespace {

// `package` serves only the error message, telling the user what to install when `source` is
// missing.
struct FontCopy {
  std::string path;
  std::string package;
  std::string source;
};

// FreeType reads the outline data whatever the extension, so a TrueType
// file may stand at an .otf path the game asks for.
std::vector<FontCopy> fontCopies() {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  const std::string comfortaa = "/usr/share/fonts/truetype/comfortaa/";
  const std::string dotGothic = "/usr/share/fonts/truetype/dotgothic16/";
  return {
      {"assets/fonts/font2.ttf", "fonts-dejavu-core", dejavu + "DejaVuSans-Bold.ttf"},
      {"assets/fonts/grooval_bold.otf", "fonts-comfortaa", comfortaa + "Comfortaa-Bold.ttf"},
      {"assets/fonts/Grooval-Bold.otf", "fonts-comfortaa", comfortaa + "Comfortaa-Bold.ttf"},
      {"assets/fonts/grooval.otf", "fonts-comfortaa", comfortaa + "Comfortaa-Regular.ttf"},
      {"assets/fonts/pixel.otf", "fonts-dotgothic16", dotGothic + "DotGothic16-Regular.ttf"},
      {"assets/fonts/vcr.ttf", "fonts-3270", "/usr/share/fonts/truetype/3270/3270-Regular.ttf"},
      {"assets/fonts/engine/pixel.ttf", "fonts-dotgothic16", dotGothic + "DotGothic16-Regular.ttf"},
      {"assets/fonts/engine/sans.ttf", "fonts-dejavu-core", dejavu + "DejaVuSans.ttf"},
  };
}

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& package) {
  if (!std::filesystem::is_regular_file(from)) {
    throw rt::Error("font source " + from.string() + " is missing (install the Debian package " + package + ")");
  }
  // Without overwrite_existing, a second run into the same folder would fail on the first font
  // already there.
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

const std::vector<RegisteredFont>& registeredFonts() {
  // Built on first use and kept until exit, so the returned reference stays valid.
  // Grooval-Bold.otf is copied but has no entry here.
  static const std::vector<RegisteredFont> fonts = {
      {"assets/fonts/font2.ttf", "", ""},
      {"assets/fonts/grooval_bold.otf", "", ""},
      {"assets/fonts/grooval.otf", "", ""},
      {"assets/fonts/pixel.otf", "Pixel Arial 11 Bold", ""},
      {"assets/fonts/vcr.ttf", "VCR OSD Mono", ""},
      {"assets/fonts/engine/pixel.ttf", "", "pixel"},
      {"assets/fonts/engine/sans.ttf", "", "sans"},
  };
  return fonts;
}

Job fontJob() {
  return {"fonts", [](const Output& output) {
            for (const auto& font : fontCopies()) {
              // prepare() runs before the source is checked, so a missing font still leaves its
              // target folder behind.
              copyFile(font.source, output.prepare(font.path), font.package);
            }
            // These names must cover every package in fontCopies(); a font from a new package
            // needs its entry here too, or its licence isn't copied.
            for (const char* package : {"fonts-dejavu-core", "fonts-comfortaa", "fonts-dotgothic16", "fonts-3270"}) {
              const std::string relative = std::string("licenses/fonts/") + package + "/copyright";
              copyFile(std::string("/usr/share/doc/") + package + "/copyright", output.prepare(relative), package);
            }
          }};
}

}  // namespace assetgen
