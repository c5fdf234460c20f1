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

/// One axis of a copy: pixels and texels, half-open.
struct AxisCopy {
  int targetFrom, targetTo, sourceFrom, sourceTo;
};

/// The quad spans `from` to `to` on screen and shows texture coordinates
/// `fromTexture` to `toTexture` there. None when the texture runs against the
/// screen or either has no extent.
std::optional<AxisCopy> axis(float from, float to, float fromTexture, float toTexture, int size) {
  if (to < from) {
    std::swap(from, to);
    std::swap(fromTexture, toTexture);
  }
  if (!(to > from && toTexture > fromTexture)) return std::nullopt;
  AxisCopy copy;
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

}  // namespace

std::optional<RectCopy> asRectCopy(std::span<const gfx::Vertex, 4> q, int textureWidth, int textureHeight) {
  // Corners 0 and 2 are opposite; 1 and 3 are the other two, either way round.
  const gfx::Vertex &a = q[0], &c = q[2];
  if (!sameColour(a, q[1]) || !sameColour(a, c) || !sameColour(a, q[3])) return std::nullopt;
  const bool acrossFirst = at(q[1], c.x, a.y, c.u, a.v) && at(q[3], a.x, c.y, a.u, c.v);
  const bool downFirst = at(q[1], a.x, c.y, a.u, c.v) && at(q[3], c.x, a.y, c.u, a.v);
  if (!acrossFirst && !downFirst) return std::nullopt;
  const auto x = axis(a.x, c.x, a.u, c.u, textureWidth);
  const auto y = axis(a.y, c.y, a.v, c.v, textureHeight);
  if (!x || !y) return std::nullopt;
  return RectCopy{{x->targetFrom, y->targetFrom, x->targetTo, y->targetTo},
                  {x->sourceFrom, y->sourceFrom, x->sourceTo, y->sourceTo}};
}

}  // namespace backend
