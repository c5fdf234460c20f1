#pragma once
// Something with a position and a hitbox in the world: x, y, width, height,
// and simple motion (velocity, acceleration, drag) applied in update when
// `moves` is set.
#include <memory>
#include <string_view>

#include "flx/core/Axes.h"
#include "flx/core/Basic.h"
#include "flx/core/Point.h"
#include "flx/core/Rect.h"

namespace flx {

class Camera;

class Object : public Basic {
 public:
  Object(double x = 0, double y = 0, double width = 0, double height = 0);

  double x = 0;
  double y = 0;
  /// The hitbox; a sprite sets it to its frame size, scale leaves it alone.
  double width = 0;
  double height = 0;
  /// Degrees, clockwise on screen.
  double angle = 0;

  bool moves = true;
  Point velocity;
  Point acceleration;
  /// Slows the velocity toward 0 on axes without acceleration.
  Point drag;
  Point maxVelocity{10000, 10000};
  /// How much of a camera's scroll moves this object on screen: (0, 0)
  /// stays put on the screen, (1, 1) is part of the world.
  Point scrollFactor{1, 1};

  /// Motion when `moves`.
  void update(double elapsed) override;

  void setPosition(double x = 0, double y = 0);
  void setSize(double width, double height);

  /// Centres the hitbox on the game screen along `axes`.
  Object& screenCenter(Axes axes = Axes::XY);

  /// The hitbox centre.
  Point getMidpoint() const;
  /// Where this object is on `camera` (G::camera() when null) before the
  /// camera's zoom: the position less the scroll times the scroll factor.
  Point getScreenPosition(const Camera* camera = nullptr) const;
  /// Whether the hitboxes overlap (touching edges do not).
  bool overlaps(const Object& other) const;
  Rect hitbox() const { return {x, y, width, height}; }

  TweenField tweenField(std::string_view name) override;

  /// One axis of the motion rule: acceleration, else drag toward 0 without
  /// crossing it, then clamped to ±max.
  static double computeVelocity(double velocity, double acceleration, double drag, double max,
                                double elapsed);
};

}  // namespace flx
