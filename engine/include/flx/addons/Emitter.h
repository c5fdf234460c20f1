#pragma once
// A particle emitter: a group of particles launched from a rectangle, each
// with start and end values drawn from ranges with G::random().
//
//   auto emitter = std::make_shared<Emitter>(-1000, 1500);
//   emitter->width = 3500;
//   emitter->velocity.set(-50, -150, 50, -750, -100, 0, 100, -100);
//   emitter->lifespan.set(3, 5);
//   emitter->loadParticles("assets/images/menu/title/potions.png", 500);
//   emitter->start(false, 0.15, 100000);
//
// Once every particle has been made, launching reuses them in turn, the
// oldest launch first, whether or not it is still flying.
#include <cstddef>
#include <memory>

#include "flx/addons/Particle.h"
#include "flx/core/G.h"
#include "flx/core/Point.h"
#include "flx/core/Random.h"
#include "flx/display/Group.h"
#include "gfx/ImageSource.h"

namespace flx {

/// How launch velocities are drawn. SQUARE: each component from its own
/// range.
enum class EmitterMode { SQUARE };

/// A value drawn between min and max.
struct RangeBounds {
  double min = 0;
  double max = 0;
  bool active = true;
  void set(double newMin, double newMax) {
    min = newMin;
    max = newMax;
  }
};

/// A start point drawn between start.min and start.max, and an end point
/// between end.min and end.max, x and y each on its own.
struct PointRangeBounds {
  struct Bounds {
    Point min;
    Point max;
  };
  Bounds start;
  Bounds end;
  bool active = true;
  void set(double startMinX, double startMinY, double startMaxX, double startMaxY, double endMinX,
           double endMinY, double endMaxX, double endMaxY) {
    start = {{startMinX, startMinY}, {startMaxX, startMaxY}};
    end = {{endMinX, endMinY}, {endMaxX, endMaxY}};
  }
};

template <typename T = Particle>
class TypedEmitter : public Group<T> {
 public:
  /// `size` caps the number of particles (0: as many as loadParticles makes).
  explicit TypedEmitter(double x = 0, double y = 0, int size = 0) : Group<T>(size), x(x), y(y) {}

  /// The rectangle particles are launched from (their centres).
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  EmitterMode launchMode = EmitterMode::SQUARE;
  PointRangeBounds velocity{{{-100, -100}, {100, 100}}, {{-100, -100}, {100, 100}}};
  PointRangeBounds scale{{{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}};
  PointRangeBounds drag{{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}};
  /// Seconds each particle lives.
  RangeBounds lifespan{3, 3};
  /// Draw one scale factor for both axes instead of x and y on their own.
  bool keepScaleRatio = false;
  bool autoUpdateHitbox = false;
  /// Seconds between launches while not exploding.
  double frequency = 0.1;
  bool emitting = false;

  /// Makes `quantity` particles of the image (dead until launched) and caps
  /// the group there. With `multiple` the image is a grid of square frames
  /// and each particle shows a random one. `bakedRotationAngles` is
  /// ignored: quads rotate freely, so no rotations are baked.
  TypedEmitter& loadParticles(const gfx::ImageSource& graphic, int quantity = 50,
                              int bakedRotationAngles = 16, bool multiple = false) {
    static_cast<void>(bakedRotationAngles);
    this->maxSize = quantity;
    for (int i = 0; i < quantity; ++i) {
      auto particle = std::make_shared<T>();
      particle->loadGraphic(graphic, multiple);
      if (multiple) particle->animation.randomFrame();
      particle->kill();
      this->add(particle);
    }
    return *this;
  }

  /// explode: all `quantity` particles (0: every one) at once. Else one
  /// every `frequency` seconds until `quantity` have gone (0: for ever).
  TypedEmitter& start(bool explode = true, double newFrequency = 0.1, int quantity = 0) {
    this->exists = true;
    this->visible = true;
    emitting = true;
    explode_ = explode;
    frequency = newFrequency;
    quantity_ += quantity;
    counter_ = 0;
    timer_ = 0;
    waitForKill_ = false;
    return *this;
  }

  /// Launches one particle now.
  std::shared_ptr<T> emitParticle() {
    std::shared_ptr<T> particle = nextParticle();
    if (!particle) return nullptr;
    particle->lifespan = between(lifespan.min, lifespan.max);
    if (velocity.active) {
      launchRange(particle->velocityRange, velocity, false, particle->lifespan);
      particle->velocity = particle->velocityRange.start;
    } else {
      particle->velocityRange.active = false;
    }
    if (scale.active) {
      launchRange(particle->scaleRange, scale, keepScaleRatio, particle->lifespan);
      particle->scale = particle->scaleRange.start;
      particle->autoUpdateHitbox = autoUpdateHitbox;
      if (autoUpdateHitbox) particle->updateHitbox();
    } else {
      particle->scaleRange.active = false;
    }
    if (drag.active) {
      launchRange(particle->dragRange, drag, false, particle->lifespan);
      particle->drag = particle->dragRange.start;
    } else {
      particle->dragRange.active = false;
    }
    particle->reset(between(x, x + width) - particle->width / 2, between(y, y + height) - particle->height / 2);
    particle->onEmit();
    return particle;
  }

  /// Launches as `start` asked, then updates the particles. Once a counted
  /// stream has ended, the emitter dies when its last particle could have.
  void update(double elapsed) override {
    if (emitting) {
      if (explode_) {
        explode();
      } else if (frequency <= 0) {
        emitCounted();
      } else {
        timer_ += elapsed;
        while (emitting && timer_ > frequency) {
          timer_ -= frequency;
          emitCounted();
        }
      }
    } else if (waitForKill_) {
      timer_ += elapsed;
      if (lifespan.max > 0 && timer_ > lifespan.max) {
        kill();
        return;
      }
    }
    Group<T>::update(elapsed);
  }

  /// Stops emitting and kills every particle.
  void kill() override {
    emitting = false;
    waitForKill_ = false;
    Group<T>::kill();
  }

 private:
  static double between(double min, double max) { return min == max ? min : G::random().float_(min, max); }

  static void launchRange(PointRange& range, const PointRangeBounds& bounds, bool sameXY,
                          double life) {
    range.start.x = between(bounds.start.min.x, bounds.start.max.x);
    range.start.y = sameXY ? range.start.x : between(bounds.start.min.y, bounds.start.max.y);
    range.end.x = between(bounds.end.min.x, bounds.end.max.x);
    range.end.y = sameXY ? range.end.x : between(bounds.end.min.y, bounds.end.max.y);
    range.active = life > 0 && range.start != range.end;
  }

  /// In turn once the group is full, else the group's own recycling.
  std::shared_ptr<T> nextParticle() {
    if (this->maxSize > 0 && this->length() >= this->maxSize) {
      std::shared_ptr<T> particle = this->members[static_cast<std::size_t>(marker_)];
      marker_ = (marker_ + 1) % this->maxSize;
      if (particle) return particle;
    }
    return this->recycle();
  }

  void explode() {
    int amount = quantity_;
    if (amount <= 0 || amount > this->length()) amount = this->length();
    for (int i = 0; i < amount; ++i) emitParticle();
    endStream();
  }

  void emitCounted() {
    emitParticle();
    if (quantity_ > 0 && ++counter_ >= quantity_) endStream();
  }

  void endStream() {
    emitting = false;
    waitForKill_ = true;
    quantity_ = 0;
    timer_ = 0;
  }

  bool explode_ = true;
  int quantity_ = 0;
  int counter_ = 0;
  double timer_ = 0;
  bool waitForKill_ = false;
  int marker_ = 0;
};

using Emitter = TypedEmitter<Particle>;

}  // namespace flx
