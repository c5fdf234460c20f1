/*
 * Changes a 2D transform in place, where x' = a*x + c*y + tx and y' = b*x + d*y + ty. Each new
 * step applies after those already there, so translate(5, 0) followed by scale(2, 1) leaves tx at
 * 10.
 */
#include "gfx/Matrix.h"

#include <cmath>

namespace gfx {

Matrix& Matrix::translate(double dx, double dy) {
  tx += dx;
  ty += dy;
  return *this;
}

Matrix& Matrix::scale(double sx, double sy) {
  a *= sx;
  c *= sx;
  tx *= sx;
  b *= sy;
  d *= sy;
  ty *= sy;
  return *this;
}

Matrix& Matrix::rotate(double radians) {
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  return concat(Matrix{cos, sin, -sin, cos, 0, 0});
}

Matrix& Matrix::concat(const Matrix& then) {
  *this = Matrix{a * then.a + b * then.c,
                 a * then.b + b * then.d,
                 c * then.a + d * then.c,
                 c * then.b + d * then.d,
                 tx * then.a + ty * then.c + then.tx,
                 tx * then.b + ty * then.d + then.ty};
  return *this;
}

}  // namespace gfx
