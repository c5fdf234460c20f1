#pragma once
// One week title row of the older story menu: the week's title image,
// paused on its first frame until the week is chosen. The row glides
// towards its place, 120 pixels per row away from the selected one, by 17 %
// of the remaining way each frame.
#include <memory>

#include "flx/display/Sprite.h"
#include "flx/display/SpriteGroup.h"

class MenuItem : public flx::TypedSpriteGroup<flx::Sprite> {
 public:
  MenuItem(double x, double y, int weekNum = 0);

  /// Rows away from the selected row.
  double targetY = 0;
  /// The week title image.
  std::shared_ptr<flx::Sprite> week;

  void update(double elapsed) override;

  /// Where a row settles: 480 for the selected row, 120 more per row below.
  static double settledY(double targetY) { return targetY * 120 + 480; }
};
