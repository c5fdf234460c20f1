#pragma once
// A 2-D affine transform:
//   x' = a·x + c·y + tx,   y' = b·x + d·y + ty.
// translate/scale/rotate/concat apply *after* what the matrix already does,
// so a sprite's transform reads in the order it happens:
//   m.translate(-origin).scale(sx, sy).rotate(angle).translate(pos).
#include "gfx/Point.h"

namespace gfx {

struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  Matrix& translate(double dx, double dy);
  Matrix& scale(double sx, double sy);
  /// Clockwise on screen (y points down) for a positive angle.
  Matrix& rotate(double radians);
  /// This transform followed by `then`.
  Matrix& concat(const Matrix& then);

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace gfx
