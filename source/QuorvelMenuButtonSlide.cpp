/*
 * Moves a button between two absolute points with a single replaceable tween; the picture itself
 * does not change.
 */
#include "QuorvelMenuButtonSlide.h"

#include "Paths.h"
#include "flx/tween/Ease.h"
#include "flx/tween/VarTween.h"

// The starting position doubles as selPoint, which matches `selected` being true from the start.
QuorvelMenuButtonSlide::QuorvelMenuButtonSlide(double x, double y, double desX, double desY,
                                               const std::string& key, std::optional<int> id)
    : flx::Sprite(x, y), selPoint(x, y), desPoint(desX, desY) {
  if (id) ID = *id;
  loadGraphic(Paths::image(key));
  antialiasing = true;
}

void QuorvelMenuButtonSlide::select(double time) {
  slideTo(selPoint, time);
  selected = true;
}

void QuorvelMenuButtonSlide::deselect(double time) {
  slideTo(desPoint, time);
  selected = false;
}

void QuorvelMenuButtonSlide::slideTo(flx::Point point, double time) {
  // Reversing midway continues from the current position, because the old tween stops before the
  // new one starts.
  if (tween) tween->cancel();
  tween = flx::Tween::tween(shared_from_this(), {{"x", point.x}, {"y", point.y}}, time,
                            {.ease = flx::Ease::quintOut});
}
