/*
 * Gives a box its motion, screen position and overlap test. Unless moves is off, update treats x
 * and y as separate axes, each with its own velocity, acceleration, drag and limit. Camera scroll
 * enters just in getScreenPosition, so x and y stay in world coordinates.
 */
#include "flx/display/Object.h"

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"

namespace flx {

Object::Object(double x, double y, double width, double height)
    : x(x), y(y), width(width), height(height) {}

double Object::computeVelocity(double velocity, double acceleration, double drag, double max,
                               double elapsed) {
  // Drag has no effect while the axis accelerates.
  if (acceleration != 0) {
    velocity += acceleration * elapsed;
  } else if (drag != 0) {
    const double slow = drag * elapsed;
    // Drag stops at 0 and never reverses the motion: velocity 3 with slow 5 fails both tests and
    // becomes 0.
    if (velocity - slow > 0) {
      velocity -= slow;
    } else if (velocity + slow < 0) {
      velocity += slow;
    } else {
      velocity = 0;
    }
  }
  // A maximum of 0 means no limit, not "never move".
  if (max != 0) {
    if (velocity > max) velocity = max;
    if (velocity < -max) velocity = -max;
  }
  return velocity;
}

namespace {

// Half the velocity change before the move and half after: the position
// follows the average velocity of the step.
void moveAxis(double& position, double& velocity, double acceleration, double drag, double max,
              double elapsed) {
  // From rest, acceleration 100 over 0.1 seconds gives delta 5: the position gains 0.5 and the
  // velocity ends at 10.
  const double delta =
      (Object::computeVelocity(velocity, acceleration, drag, max, elapsed) - velocity) / 2;
  velocity += delta;
  position += velocity * elapsed;
  velocity += delta;
}

}  // namespace

void Object::update(double elapsed) {
  if (!moves) return;
  moveAxis(x, velocity.x, acceleration.x, drag.x, maxVelocity.x, elapsed);
  moveAxis(y, velocity.y, acceleration.y, drag.y, maxVelocity.y, elapsed);
}

void Object::setPosition(double newX, double newY) {
  x = newX;
  y = newY;
}

void Object::setSize(double newWidth, double newHeight) {
  width = newWidth;
  height = newHeight;
}

Object& Object::screenCenter(Axes axes) {
  if (hasX(axes)) x = (G::width() - width) / 2;
  if (hasY(axes)) y = (G::height() - height) / 2;
  return *this;
}

Point Object::getMidpoint() const { return {x + width / 2, y + height / 2}; }

Point Object::getScreenPosition(const Camera* camera) const {
  if (camera == nullptr) camera = G::camera().get();
  if (camera == nullptr) return {x, y};
  // scrollFactor 0 pins the object to the screen and 1 scrolls it fully: x 100, scroll 40 and
  // factor 0.5 give 80.
  return {x - camera->scroll.x * scrollFactor.x, y - camera->scroll.y * scrollFactor.y};
}

bool Object::overlaps(const Object& other) const { return hitbox().overlaps(other.hitbox()); }

TweenField Object::tweenField(std::string_view name) {
  if (name == "x") return TweenField::of(x);
  if (name == "y") return TweenField::of(y);
  if (name == "angle") return TweenField::of(angle);
  // Names not handled here pass down to the base class, so a subclass adds its own before calling
  // this.
  return Basic::tweenField(name);
}

}  // namespace flx
