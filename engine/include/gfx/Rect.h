#pragma once
#include <algorithm>

namespace gfx {

/// An axis-aligned rectangle in pixels: frame regions, clip rects, fills.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  /// The overlap of both; an empty rect (zero size) when they do not meet.
  constexpr Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const double w = std::min(right(), other.right()) - left;
    const double h = std::min(bottom(), other.bottom()) - top;
    if (w <= 0 || h <= 0) return Rect{left, top, 0, 0};
    return Rect{left, top, w, h};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gfx
