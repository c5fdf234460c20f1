#pragma once
#include "flx/Point.h"

namespace flx {

/// An axis-aligned rectangle: clip rects, camera viewports, hit boxes.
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

  /// Edges touching do not count as overlapping.
  constexpr bool overlaps(const Rect& other) const {
    return other.right() > left() && other.left() < right() && other.bottom() > top() &&
           other.top() < bottom();
  }

  /// Inclusive on all edges.
  constexpr bool containsPoint(const Point& p) const {
    return p.x >= left() && p.x <= right() && p.y >= top() && p.y <= bottom();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace flx
