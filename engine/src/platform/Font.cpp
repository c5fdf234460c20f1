#include "platform/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

namespace platform {

namespace {

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

/// A table of the font's directory that reaches past the end of the file:
/// a cut font, which the font library opens anyway and then draws blank.
/// Files that are no single TrueType or OpenType font are left to the
/// library to judge.
std::optional<std::string> findCutTable(const std::filesystem::path& file) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(file, failed);
  std::ifstream in(file, std::ios::binary);
  unsigned char header[12];
  if (failed || !in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  const std::uint32_t version = bigEndian(header, 4);
  if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */) {
    return std::nullopt;
  }
  const std::uint32_t tables = bigEndian(header + 4, 2);
  for (std::uint32_t i = 0; i < tables; ++i) {
    unsigned char record[16];
    if (!in.read(reinterpret_cast<char*>(record), sizeof record)) return "its table directory is cut";
    const std::uint64_t end = std::uint64_t{bigEndian(record + 8, 4)} + bigEndian(record + 12, 4);
    if (end > size) {
      return "table \"" + std::string(reinterpret_cast<const char*>(record), 4) + "\" ends at byte " +
             std::to_string(end) + " of a " + std::to_string(size) + "-byte file";
    }
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Font> Font::open(const std::filesystem::path& file, int size, int style,
                                 std::string& error) {
  if (auto cut = findCutTable(file)) {
    error = *cut;
    return nullptr;
  }
  // Every font holds its own reference on the library (SDL2_ttf counts
  // them), so a font kept by a text past its registry still closes safely.
  if (TTF_Init() != 0) {
    error = std::string("the font library did not start: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), std::max(1, size));
  if (font == nullptr) {
    error = TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  int ttfStyle = TTF_STYLE_NORMAL;
  if (style & BOLD) ttfStyle |= TTF_STYLE_BOLD;
  if (style & ITALIC) ttfStyle |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, ttfStyle);
  return std::shared_ptr<Font>(new Font(font, size));
}

Font::~Font() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

int Font::lineHeight() const { return TTF_FontHeight(font_); }

int Font::measure(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // The library wants it terminated; kept, so a run that fits allocates nothing.
  thread_local std::string run;
  run.assign(utf8);
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font_, run.c_str(), &width, &height) != 0) return 0;
  return width;
}

std::string Font::familyName() const {
  const char* name = TTF_FontFaceFamilyName(font_);
  return name ? name : "";
}

GlyphCoverage Font::render(std::string_view utf8) const {
  GlyphCoverage coverage;
  if (utf8.empty()) return coverage;
  const std::string run(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, run.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return coverage;
  // The blended renderer hands back ARGB8888; anything else is converted.
  SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? rendered
                          : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb != rendered) SDL_FreeSurface(rendered);
  if (argb == nullptr) return coverage;
  coverage.width = argb->w;
  coverage.height = argb->h;
  coverage.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::uint8_t* out =
        coverage.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w);
    for (int x = 0; x < argb->w; ++x) out[x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return coverage;
}

}  // namespace platform
