#pragma once
// A sprite an emitter launches: it lives for `lifespan` seconds, and over
// that time its velocity, scale and drag move linearly from the start values
// the emitter drew to the end values.
#include "flx/core/Point.h"
#include "flx/display/Sprite.h"

namespace flx {

/// A start and an end value; inactive ranges leave the particle alone.
struct PointRange {
  Point start;
  Point end;
  bool active = false;
};

class Particle : public Sprite {
 public:
  Particle() = default;

  /// Seconds until it dies; 0 lives until something kills it.
  double lifespan = 0;
  /// Seconds since it was emitted.
  double age = 0;
  PointRange velocityRange;
  PointRange scaleRange;
  PointRange dragRange;
  /// The hitbox follows the scale as it changes.
  bool autoUpdateHitbox = false;

  /// Ages the particle (killing it at the end of its life), moves its
  /// ranges on, then the sprite update.
  void update(double elapsed) override;
  /// Age back to 0, alive again.
  void reset(double x, double y);
  /// The emitter has just launched it.
  virtual void onEmit() {}
};

}  // namespace flx
