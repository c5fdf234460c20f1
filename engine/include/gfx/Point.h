#pragma once

namespace gfx {

/// A position or a size in pixels.
struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace gfx
