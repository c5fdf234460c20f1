#pragma once

namespace gfx {

/// A 2D point or vector in pixels: a position or a size, and also a scale,
/// offset, origin or scroll.
struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(double x, double y) : x(x), y(y) {}

  Point& set(double newX = 0, double newY = 0) {
    x = newX;
    y = newY;
    return *this;
  }

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace gfx
