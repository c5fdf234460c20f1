#include "backend/sdl/RectCopy.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace backend {

namespace {

bool sameColour(const gfx::Vertex& a, const gfx::Vertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// A corner at (x, y) showing (u, v).
bool at(const gfx::Vertex& corner, float x, float y, float u, float v) {
  return corner.x == x && corner.y == y && corner.u == u && corner.v == v;
}

/// One axis of a copy: pixels and texels, half-open, and whether the texture
/// runs against the screen on it.
struct AxisCopy {
  int targetFrom, targetTo, sourceFrom, sourceTo;
  bool reversed;
};

/// The quad spans `from` to `to` on screen and shows texture coordinates
/// `fromTexture` to `toTexture` there, on a texture axis of `size` texels.
/// None when either has no extent.
std::optional<AxisCopy> axis(float from, float to, float fromTexture, float toTexture, int size) {
  if (to < from) {
    std::swap(from, to);
    std::swap(fromTexture, toTexture);
  }
  AxisCopy copy;
  copy.reversed = toTexture < fromTexture;
  if (copy.reversed) std::swap(fromTexture, toTexture);
  if (!(to > from && toTexture > fromTexture)) return std::nullopt;
  // A pixel is covered when its centre lies inside: edges on the same
  // coordinate round to the same pixel, whichever quad they belong to.
  copy.targetFrom = static_cast<int>(std::ceil(static_cast<double>(from) - 0.5));
  copy.targetTo = static_cast<int>(std::ceil(static_cast<double>(to) - 0.5));
  const double first = static_cast<double>(fromTexture) * size, last = static_cast<double>(toTexture) * size;
  copy.sourceFrom = static_cast<int>(std::lround(first));
  copy.sourceTo = static_cast<int>(std::lround(last));
  // Part of one texel: that texel.
  if (copy.sourceTo == copy.sourceFrom) {
    copy.sourceFrom = static_cast<int>(std::floor((first + last) / 2));
    copy.sourceTo = copy.sourceFrom + 1;
  }
  if (copy.sourceFrom < 0 || copy.sourceTo > size) return std::nullopt;
  return copy;
}

/// How the texture runs over a screen-aligned quad: u along x and v along y,
/// or turned (u along y, v along x).
enum class Run { NONE, ALONG, TURNED };

/// `across` lies at c's x and a's y, `down` at a's x and c's y (a and c being
/// opposite corners), and their texture coordinates follow one of the runs.
Run runOf(const gfx::Vertex& a, const gfx::Vertex& c, const gfx::Vertex& across, const gfx::Vertex& down) {
  if (at(across, c.x, a.y, c.u, a.v) && at(down, a.x, c.y, a.u, c.v)) return Run::ALONG;
  if (at(across, c.x, a.y, a.u, c.v) && at(down, a.x, c.y, c.u, a.v)) return Run::TURNED;
  return Run::NONE;
}

}  // namespace

std::optional<RectCopy> asRectCopy(std::span<const gfx::Vertex, 4> q, int textureWidth, int textureHeight) {
  // Corners 0 and 2 are opposite; 1 and 3 are the other two, either way round.
  const gfx::Vertex &a = q[0], &c = q[2];
  if (!sameColour(a, q[1]) || !sameColour(a, c) || !sameColour(a, q[3])) return std::nullopt;
  Run run = runOf(a, c, q[1], q[3]);
  if (run == Run::NONE) run = runOf(a, c, q[3], q[1]);
  if (run == Run::NONE) return std::nullopt;
  const bool turned = run == Run::TURNED;
  const auto x = turned ? axis(a.x, c.x, a.v, c.v, textureHeight) : axis(a.x, c.x, a.u, c.u, textureWidth);
  const auto y = turned ? axis(a.y, c.y, a.u, c.u, textureWidth) : axis(a.y, c.y, a.v, c.v, textureHeight);
  if (!x || !y) return std::nullopt;
  RectCopy copy;
  copy.target = {x->targetFrom, y->targetFrom, x->targetTo, y->targetTo};
  if (!turned) {
    copy.source = {x->sourceFrom, y->sourceFrom, x->sourceTo, y->sourceTo};
    copy.mirroredU = x->reversed;
    copy.mirroredV = y->reversed;
    return copy;
  }
  // Turned a quarter clockwise, the stretched source's u runs down the screen
  // and its v from right to left: mirrored where the quad's run otherwise.
  copy.source = {y->sourceFrom, x->sourceFrom, y->sourceTo, x->sourceTo};
  copy.turned = true;
  copy.mirroredU = y->reversed;
  copy.mirroredV = !x->reversed;
  return copy;
}

}  // namespace backend
