/*
 * Paints a bitmap in horizontal bands whose colours follow a list from top to bottom, and can wrap
 * the result in a new sprite. createGradientBitmap gives each band a position from 0 to 1, which
 * colorAt turns into a blend of two neighbours or a plain entry of the list.
 */
#include "flx/display/Gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "gfx/Graphic.h"
#include "rt/Trace.h"

namespace flx::Gradient {

namespace {

int lerpChannel(int from, int to, double share) {
  return static_cast<int>(std::lround(from + (to - from) * share));
}

std::uint32_t lerpColor(Color from, Color to, double share) {
  return Color::fromRGB(lerpChannel(from.red(), to.red(), share),
                        lerpChannel(from.green(), to.green(), share),
                        lerpChannel(from.blue(), to.blue(), share),
                        lerpChannel(from.alpha(), to.alpha(), share))
      .value;
}

// The colour at t in [0, 1] along the list.
std::uint32_t colorAt(const std::vector<Color>& colors, double t, bool interpolate) {
  const int last = static_cast<int>(colors.size()) - 1;
  // A single colour has no neighbour to blend with, and last - 1 below would be -1.
  if (last == 0) return colors[0];
  if (!interpolate) {
    // Each colour gets an equal share: of 3 colours, t = 0.5 picks int(1.5) = 1, while t = 1 gives
    // 3 and is capped to 2.
    const int band = std::min(last, static_cast<int>(t * (last + 1)));
    return colors[static_cast<std::size_t>(band)];
  }
  const double position = t * last;
  // The cap keeps from + 1 inside the list: with 3 colours, t = 1 gives from 1 and share 1, the
  // last colour.
  const int from = std::min(last - 1, static_cast<int>(position));
  return lerpColor(colors[static_cast<std::size_t>(from)],
                   colors[static_cast<std::size_t>(from + 1)], position - from);
}

}  // namespace

gfx::Bitmap createGradientBitmap(int width, int height, const std::vector<Color>& colors,
                                 int chunkSize, int rotation, bool interpolate) {
  gfx::Bitmap bitmap(width, height);
  if (colors.empty() || bitmap.empty()) return bitmap;
  if (rotation != 90) TRACE("gradient rotation ", rotation, " is drawn as 90 (top to bottom)");
  const int chunk = std::max(1, chunkSize);
  // Rounded up so leftover rows get a band: height 10 in chunks of 4 makes 3 bands, at t 0, 0.5
  // and 1.
  const int chunks = (height + chunk - 1) / chunk;
  for (int band = 0; band < chunks; ++band) {
    const double t = chunks > 1 ? static_cast<double>(band) / (chunks - 1) : 0;
    bitmap.fillRect(0, band * chunk, width, chunk, colorAt(colors, t, interpolate));
  }
  return bitmap;
}

std::shared_ptr<Sprite> createGradientSprite(int width, int height,
                                             const std::vector<Color>& colors, int chunkSize,
                                             int rotation, bool interpolate) {
  auto graphic = std::make_shared<gfx::Graphic>(
      "gradient " + std::to_string(width) + "x" + std::to_string(height),
      createGradientBitmap(width, height, colors, chunkSize, rotation, interpolate));
  // The key tells sizes apart but not colours, so equal keys can stand for different pictures.
  graphic->unique = true;
  auto sprite = std::make_shared<Sprite>();
  sprite->loadGraphic(graphic);
  return sprite;
}

}  // namespace flx::Gradient
