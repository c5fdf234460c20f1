#pragma once
// One font file opened at one pixel size and style, through SDL2_ttf. Text
// fields measure runs of UTF-8 with it and take each run's glyph coverage
// to composite themselves (outlines need the coverage, not coloured pixels).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace platform {

/// The glyphs of one run as 0..255 coverage, rows top to bottom.
struct GlyphCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

class Font {
 public:
  enum Style : int { NORMAL = 0, BOLD = 1, ITALIC = 2 };

  /// Null, with `error` saying what was wrong, when the file is missing or
  /// is not a font FreeType reads. `size` is in pixels (points at 72 dpi).
  static std::shared_ptr<Font> open(const std::filesystem::path& file, int size, int style,
                                    std::string& error);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  int size() const { return size_; }
  /// Ascent plus descent: the distance from one line to the next.
  int lineHeight() const;
  /// The advance of a run, in pixels; 0 for an empty run.
  int measure(std::string_view utf8) const;
  /// The family name the file itself reports ("DejaVu Sans").
  std::string familyName() const;
  /// The run's glyphs, lineHeight() rows tall; empty for an empty run.
  GlyphCoverage render(std::string_view utf8) const;

 private:
  Font(_TTF_Font* font, int size) : font_(font), size_(size) {}

  _TTF_Font* font_;
  int size_;
};

}  // namespace platform
