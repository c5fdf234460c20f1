#pragma once
// Composites a text's pixels: glyph runs laid into a fill layer in their
// colours, then the border stamped from the fill's coverage in the border
// colour under it, clipped to the bitmap.
#include <vector>

#include "flx/core/Color.h"
#include "flx/text/Text.h"
#include "gfx/Bitmap.h"
#include "platform/Font.h"

namespace flx::text {

class Painter {
 public:
  Painter(int width, int height);

  /// Lays a run's glyphs with their top-left at (x, y) in `color`, over
  /// what is there.
  void addRun(const platform::GlyphCoverage& glyphs, int x, int y, Color color);

  /// The border: iterations = max(1, int(size × quality)) steps of
  /// size / iterations; at each step d, copies of the glyphs' coverage at
  /// the style's offsets (all eight (±d|0, ±d|0) for OUTLINE, the four
  /// diagonals for OUTLINE_FAST, (d, d) for SHADOW).
  void stampBorder(TextBorderStyle style, Color color, double size, double quality);

  /// The glyphs over the border, straight alpha.
  void writeTo(gfx::Bitmap& bitmap) const;

 private:
  /// One copy of the coverage moved by (dx, dy), sampled between pixels
  /// for fractional offsets, over the border layer.
  void stamp(double dx, double dy, float alpha);

  int width_;
  int height_;
  /// Premultiplied RGBA of the glyphs.
  std::vector<float> fill_;
  /// The glyphs' alpha alone, read by the stamps.
  std::vector<float> coverage_;
  /// Coverage of the border layer (its colour is borderColor_).
  std::vector<float> border_;
  Color borderColor_;
};

}  // namespace flx::text
