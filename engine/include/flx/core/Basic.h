#pragma once
// The root of everything a state holds: the four life flags, an ID, an
// optional camera list, update and draw.
//
// Ownership: objects live in std::shared_ptr. destroy() marks an object dead
// and lets subclasses release graphics and sounds; the object itself stays
// readable for as long as anyone holds it.
#include <memory>
#include <string_view>
#include <vector>

#include "flx/tween/TweenField.h"

namespace flx {

class Camera;
using CameraList = std::vector<std::shared_ptr<Camera>>;

class Basic : public std::enable_shared_from_this<Basic> {
 public:
  Basic() = default;
  Basic(const Basic&) = delete;
  Basic& operator=(const Basic&) = delete;
  /// Stops the timers and tweens this object owns.
  virtual ~Basic();

  int ID = -1;
  bool exists = true;
  bool alive = true;
  bool active = true;
  bool visible = true;
  /// This object's own cameras; empty means "draw where my group or the
  /// camera front-end says" (see getCameras).
  CameraList cameras;

  virtual void update(double elapsed);
  virtual void draw();

  /// Clears alive and exists.
  virtual void kill();
  /// Sets alive and exists.
  virtual void revive();
  /// Marks the object dead for good (exists = false) and stops the timers
  /// and tweens it owns. Subclasses release their resources here and call
  /// the base.
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

  /// The cameras this object draws on right now: its own when set, else
  /// the list of the group being drawn (if that group has cameras), else
  /// the camera front-end's default list.
  const CameraList& getCameras() const;

  /// The number named `name` for tweens ("x", "alpha", "scale.x", or a game
  /// field such as "iconScale"). Overrides add their fields and fall back to
  /// the base; an unknown name gives an unbound field.
  virtual TweenField tweenField(std::string_view name);

 protected:
  /// Lets a group put its cameras in force while its members draw; returns
  /// the list that was in force before (restore it afterwards).
  static const CameraList* swapDrawCameras(const CameraList* cameras);

 private:
  bool destroyed_ = false;
};

}  // namespace flx
