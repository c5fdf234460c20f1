/*
 * Builds a text's pixels in float layers and turns them into bytes in one last step, so rounding
 * does not build up between overlapping runs and stamps. The calls depend on their order: addRun
 * fills the glyph layer, stampBorder reads the finished alpha of that layer, and writeTo merges
 * the two. A painter without a stamped border has an empty border layer, which writeTo takes as
 * having none.
 */
#include "TextPainter.h"

#include <algorithm>
#include <cmath>

namespace flx::text {

namespace {
constexpr float kByte = 1.0f / 255.0f;
}

// A negative size becomes 0, which leaves the layers empty and the pixel loops without work.
Painter::Painter(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      fill_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

void Painter::addRun(const platform::GlyphCoverage& glyphs, int x, int y, Color color) {
  const float r = color.red() * kByte;
  const float g = color.green() * kByte;
  const float b = color.blue() * kByte;
  const int left = std::max(0, x);
  // Clips the run to the layer. A run at x = -3 begins at column 0 and reads its source from
  // column 3, because the source is indexed by column - x.
  const int right = std::min(width_, x + glyphs.width);
  for (int row = std::max(0, y); row < std::min(height_, y + glyphs.height); ++row) {
    const std::uint8_t* source = glyphs.alpha.data() + static_cast<std::size_t>(row - y) * glyphs.width;
    float* out = fill_.data() + (static_cast<std::size_t>(row) * width_) * 4;
    for (int column = left; column < right; ++column) {
      const float a = source[column - x] * kByte;
      if (a == 0) continue;
      float* p = out + static_cast<std::size_t>(column) * 4;
      const float keep = 1 - a;
      // Blends over what is there with the colour already multiplied by coverage. Coverage 0.5
      // over an alpha of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The colour's own alpha is not read.
      p[0] = r * a + p[0] * keep;
      p[1] = g * a + p[1] * keep;
      p[2] = b * a + p[2] * keep;
      p[3] = a + p[3] * keep;
    }
  }
}

void Painter::stampBorder(TextBorderStyle style, Color color, double size, double quality) {
  borderColor_ = color;
  // Written as !(size > 0) so that NaN is turned away as well.
  if (style == TextBorderStyle::NONE || color.alpha() == 0 || !(size > 0)) return;
  const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  border_.assign(pixels, 0.0f);
  // The glyphs' coverage as a plane of its own, so that the stamps read it
  // contiguously.
  coverage_.resize(pixels);
  for (std::size_t i = 0; i < pixels; ++i) coverage_[i] = fill_[i * 4 + 3];
  const float alpha = static_cast<float>(color.alphaFloat());
  const double product = size * quality;
  // Size 2 at quality 1 gives steps at 1 and 2; size 3 at quality 0.5 gives int(1.5) = 1 step at
  // 3. A product that is not finite also falls back to one step, which keeps the cast defined.
  const int iterations = std::isfinite(product) && product >= 1 ? static_cast<int>(product) : 1;
  const double delta = size / iterations;
  for (int step = 1; step <= iterations; ++step) {
    const double d = delta * step;
    switch (style) {
      case TextBorderStyle::SHADOW:
        stamp(d, d, alpha);
        break;
      case TextBorderStyle::OUTLINE:
        stamp(-d, -d, alpha);
        stamp(0, -d, alpha);
        stamp(d, -d, alpha);
        stamp(-d, 0, alpha);
        stamp(d, 0, alpha);
        stamp(-d, d, alpha);
        stamp(0, d, alpha);
        stamp(d, d, alpha);
        break;
      case TextBorderStyle::OUTLINE_FAST:
        stamp(-d, -d, alpha);
        stamp(d, -d, alpha);
        stamp(-d, d, alpha);
        stamp(d, d, alpha);
        break;
      case TextBorderStyle::NONE:
        break;
    }
  }
}

void Painter::stamp(double dx, double dy, float alpha) {
  // The destination pixel (x, y) takes the coverage at (x - dx, y - dy):
  // whole offsets (ox, oy) plus fractions (fx, fy) in [0, 1).
  const double sx = -dx;
  const double sy = -dy;
  // floor and not a plain cast, which would round negative offsets towards zero: dx = 1.5 gives sx
  // = -1.5, ox = -2 and fx = 0.5.
  const int ox = static_cast<int>(std::floor(sx));
  const int oy = static_cast<int>(std::floor(sy));
  const float fx = static_cast<float>(sx - ox);
  const float fy = static_cast<float>(sy - oy);
  // The weights of the four neighbouring pixels add up to alpha. With fx = 0.5 and fy = 0, the two
  // pixels of the upper row get half each.
  const float weights[4] = {(1 - fx) * (1 - fy) * alpha, fx * (1 - fy) * alpha, (1 - fx) * fy * alpha,
                            fx * fy * alpha};
  auto coverage = [&](int x, int y) -> float {
    // Samples outside the layer count as empty, so a fractional stamp can reach past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return coverage_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  };
  const bool whole = fx == 0 && fy == 0;
  for (int y = 0; y < height_; ++y) {
    float* out = border_.data() + static_cast<std::size_t>(y) * width_;
    const int sourceY = y + oy;
    if (whole) {
      if (sourceY < 0 || sourceY >= height_) continue;
      const float* row = coverage_.data() + static_cast<std::size_t>(sourceY) * width_;
      // Limits x so that x + ox stays inside the row. With a width of 10, ox = -2 gives x from 2
      // to 9 and ox = 2 gives 0 to 7.
      const int first = std::max(0, -ox);
      const int last = std::min(width_, width_ - ox);
      for (int x = first; x < last; ++x) {
        const float s = row[x + ox] * alpha;
        // Overlapping stamps build up without passing 1: two of 0.5 give 0.75.
        out[x] = s + out[x] * (1 - s);
      }
      continue;
    }
    for (int x = 0; x < width_; ++x) {
      const int sourceX = x + ox;
      const float s = weights[0] * coverage(sourceX, sourceY) + weights[1] * coverage(sourceX + 1, sourceY) +
                      weights[2] * coverage(sourceX, sourceY + 1) +
                      weights[3] * coverage(sourceX + 1, sourceY + 1);
      out[x] = s + out[x] * (1 - s);
    }
  }
}

void Painter::writeTo(gfx::Bitmap& bitmap) const {
  const float br = borderColor_.red() * kByte;
  const float bg = borderColor_.green() * kByte;
  const float bb = borderColor_.blue() * kByte;
  const bool bordered = !border_.empty();
  std::uint8_t* out = bitmap.data();
  const int width = std::min(width_, bitmap.width());
  const int height = std::min(height_, bitmap.height());
  auto toByte = [](float value) {
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
      const float* f = fill_.data() + i * 4;
      // The border shows only through what the glyph leaves open. A glyph alpha of 0.6 over a
      // border of 0.5 gives 0.5 * 0.4 = 0.2 and a total of 0.8.
      const float under = bordered ? border_[i] * (1 - f[3]) : 0.0f;
      const float a = f[3] + under;
      std::uint8_t* p = out + (static_cast<std::size_t>(y) * bitmap.width() + static_cast<std::size_t>(x)) * 4;
      // Handled apart because the colours are divided by a below. Writing zeros also removes what
      // an earlier paint left in the bitmap.
      if (a <= 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      // The fill is already multiplied by its alpha and the border colour is not, so the latter is
      // scaled by its share first. Dividing the sum by a gives straight alpha.
      p[0] = toByte((f[0] + br * under) / a);
      p[1] = toByte((f[1] + bg * under) / a);
      p[2] = toByte((f[2] + bb * under) / a);
      p[3] = toByte(a);
    }
  }
}

}  // namespace flx::text
