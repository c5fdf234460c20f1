#pragma once
// A menu button that moves instead of scaling: it slides to one point when
// selected and to another when deselected.
#include <memory>
#include <optional>
#include <string>

#include "flx/core/Point.h"
#include "flx/display/Sprite.h"
#include "flx/tween/Tween.h"

class QuorvelMenuButtonSlide : public flx::Sprite {
 public:
  /// Stands at (x, y), its selected place; (desX, desY) is where it goes
  /// when deselected. `id`, when given, becomes the sprite's ID.
  QuorvelMenuButtonSlide(double x, double y, double desX, double desY, const std::string& key,
                         std::optional<int> id = std::nullopt);

  bool selected = true;
  std::shared_ptr<flx::Tween> tween;
  flx::Point selPoint;
  flx::Point desPoint;

  /// Slides to selPoint over `time` seconds.
  void select(double time = 0.6);
  /// Slides to desPoint over `time` seconds.
  void deselect(double time = 0.6);

 private:
  void slideTo(flx::Point point, double time);
};
