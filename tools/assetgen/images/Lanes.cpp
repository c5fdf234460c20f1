#include "images/Lanes.h"

#include <cmath>

namespace assetgen::images {

double laneAngle(int lane) {
  static constexpr double angles[] = {-M_PI / 2, M_PI, 0, M_PI / 2};
  return angles[lane & 3];
}

void arrowPath(cairo_t* cr, double cx, double cy, double size, double angle) {
  // Unit shape: a broad head over a short stem; the round joins of the
  // outline give it a soft, toy-like silhouette.
  static constexpr double pts[][2] = {{0, -0.86},    {0.8, -0.04},   {0.36, -0.04}, {0.36, 0.78},
                                      {-0.36, 0.78}, {-0.36, -0.04}, {-0.8, -0.04}};
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const double h = size / 2;
  cairo_new_sub_path(cr);
  for (const auto& p : pts) cairo_line_to(cr, p[0] * h, p[1] * h + 0.04 * h);
  cairo_close_path(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::images
