/*
 * Ages a sprite, kills it when its lifespan is over and until then moves velocity, scale and drag
 * along their active ranges.
 */
#include "flx/addons/Particle.h"

namespace flx {

void Particle::update(double elapsed) {
  if (age < lifespan) age += elapsed;
  // A lifespan of 0 means no end: such a particle is not killed here, and its ranges are not
  // applied.
  if (lifespan != 0 && age >= lifespan) {
    kill();
    return;
  }
  if (lifespan > 0) {
    // Added as a step, not set outright: 0.5 seconds of a lifespan of 2 adds a quarter of the
    // range to the current value.
    const double share = elapsed / lifespan;
    if (velocityRange.active) {
      velocity.x += (velocityRange.end.x - velocityRange.start.x) * share;
      velocity.y += (velocityRange.end.y - velocityRange.start.y) * share;
    }
    if (scaleRange.active) {
      scale.x += (scaleRange.end.x - scaleRange.start.x) * share;
      scale.y += (scaleRange.end.y - scaleRange.start.y) * share;
      if (autoUpdateHitbox) updateHitbox();
    }
    if (dragRange.active) {
      drag.x += (dragRange.end.x - dragRange.start.x) * share;
      drag.y += (dragRange.end.y - dragRange.start.y) * share;
    }
  }
  Sprite::update(elapsed);
}

void Particle::reset(double newX, double newY) {
  revive();
  setPosition(newX, newY);
  age = 0;
}

}  // namespace flx
