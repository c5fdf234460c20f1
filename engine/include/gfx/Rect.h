#pragma once
#include <algorithm>

namespace gfx {

/// An axis-aligned rectangle in pixels: frame regions, clip rects, fills,
/// camera viewports, hit boxes.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(double x, double y, double width, double height)
      : x(x), y(y), width(width), height(height) {}

  Rect& set(double newX = 0, double newY = 0, double newWidth = 0, double newHeight = 0) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    return *this;
  }

  constexpr double left() const { return x; }
  constexpr double right() const { return x + width; }
  constexpr double top() const { return y; }
  constexpr double bottom() const { return y + height; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  /// Edges touching do not count as overlapping.
  constexpr bool overlaps(const Rect& other) const {
    return other.right() > left() && other.left() < right() && other.bottom() > top() &&
           other.top() < bottom();
  }

  /// The overlap of both; an empty rect (zero size) when they do not meet.
  constexpr Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const double w = std::min(right(), other.right()) - left;
    const double h = std::min(bottom(), other.bottom()) - top;
    if (w <= 0 || h <= 0) return Rect{left, top, 0, 0};
    return Rect{left, top, w, h};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gfx
