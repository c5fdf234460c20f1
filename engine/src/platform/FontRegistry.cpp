/*
 * Turns a font name into an opened font. resolve() maps the name to an asset path, open() loads
 * that path at one size and style and caches the result, and font() falls back to the default font
 * when either of them finds nothing.
 */
#include "platform/FontRegistry.h"

#include <system_error>

#include "platform/AssetLibrary.h"
#include "platform/AssetPath.h"
#include "rt/Trace.h"

namespace platform {

FontRegistry::FontRegistry(const AssetLibrary& library)
    : root_(library.root()), defaultFont_(kDefaultFont) {
  // The two names the game's screens ask for; the manifest may repeat them.
  aliases_.emplace("VCR OSD Mono", "assets/fonts/vcr.ttf");
  aliases_.emplace("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
  for (const ManifestFont& font : library.manifest().fonts()) {
    registered_.push_back(font.path);
    // Assignment, unlike emplace, lets the manifest replace a built-in alias; of two entries with
    // the same family the later wins.
    if (!font.family.empty()) aliases_[font.family] = font.path;
    if (font.engineDefault == "pixel") defaultFont_ = font.path;
  }
}

// An existing file wins over an alias, and an alias over a family name. The family comes last
// because its first lookup opens the registered fonts.
std::optional<std::string> FontRegistry::resolve(std::string_view name) {
  if (name.empty()) return defaultFont_;
  if (!assetPathProblem(name)) {
    std::error_code error;
    if (std::filesystem::is_regular_file(root_ / name, error)) return std::string(name);
  }
  if (auto alias = aliases_.find(name); alias != aliases_.end()) return alias->second;
  return familyLookup(name);
}

std::optional<std::string> FontRegistry::familyLookup(std::string_view family) {
  // Built on first need and then kept. The size of 12 is arbitrary, since only the family name is
  // read.
  if (!families_) {
    families_.emplace();
    for (const std::string& path : registered_) {
      if (std::shared_ptr<Font> font = open(path, 12, Font::NORMAL)) {
        families_->emplace(font->familyName(), path);
      }
    }
  }
  auto found = families_->find(family);
  if (found == families_->end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<Font> FontRegistry::font(std::string_view name, int size, int style) {
  std::optional<std::string> path = resolve(name);
  // The insertion succeeds only the first time, so each unknown name is traced once and not on
  // every request.
  if (!path && missTraced_.emplace(name).second) {
    TRACE("font \"", name, "\" is no font file, alias or family; using ", defaultFont_);
  }
  // The default path is left to the last line, whose result may be null: callers must expect that.
  if (path && *path != defaultFont_) {
    if (std::shared_ptr<Font> found = open(*path, size, style)) return found;
  }
  return open(defaultFont_, size, style);
}

std::shared_ptr<Font> FontRegistry::open(const std::string& path, int size, int style) {
  const Key key{path, size, style};
  if (auto cached = fonts_.find(key); cached != fonts_.end()) return cached->second;
  // Failure is remembered by path alone, so a font that failed at size 12 is not tried at 24.
  // Sizes cached earlier are still found above.
  if (unusable_.find(path) != unusable_.end()) return nullptr;

  std::string error;
  std::shared_ptr<Font> font;
  if (auto file = resolveAssetPath(root_, path)) {
    font = Font::open(*file, size, style, error);
  } else {
    error = "the path is refused";
  }
  if (!font) {
    unusable_.emplace(path);
    TRACE("font ", path, " cannot be used (", error, "); using ",
          path == defaultFont_ ? "no font" : defaultFont_);
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

}  // namespace platform
