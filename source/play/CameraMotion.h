#pragma once
// The play state's camera motion: the world camera's zoom, the HUD camera's
// zoom and the point the world camera follows, each moved by one tween that
// a new move replaces where it stands (without calling the replaced one
// back), the bop of both cameras on the beat, and the framing of the two
// singers. Its tweens belong to the owner it is made with, so they stop with
// it; the cameras and the followed point are the owner's, read through the
// references it is made with.
#include <memory>
#include <string>
#include <string_view>

#include "flx/camera/Camera.h"
#include "flx/core/Point.h"
#include "flx/display/Object.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"

class Character;

namespace play {

class CameraMotion {
 public:
  CameraMotion(flx::Basic& owner, const std::shared_ptr<flx::Camera>& world, const std::shared_ptr<flx::Camera>& hud,
               const std::shared_ptr<flx::Object>& follow)
      : owner_(owner), world_(world), hud_(hud), follow_(follow) {}
  CameraMotion(const CameraMotion&) = delete;
  CameraMotion& operator=(const CameraMotion&) = delete;

  /// The running move of the followed point, world zoom and HUD zoom.
  std::shared_ptr<flx::Tween> moveTween;
  std::shared_ptr<flx::Tween> zoomTween;
  std::shared_ptr<flx::Tween> hudZoomTween;
  /// The subject of the last move: "bf", "dad" or "gf"; empty before it.
  std::string focus;
  /// The camera turns to each section's singer by itself.
  bool autoCam = true;
  /// The world camera takes part in the bop.
  bool autoZoom = true;
  /// The world camera's resting zoom.
  double defaultZoom = 1.05;

  void zoomWorld(double zoom, double time, flx::EaseFunction ease, flx::TweenCallback onComplete = nullptr);
  void zoomHud(double zoom, double time, flx::EaseFunction ease, flx::TweenCallback onComplete = nullptr);
  /// Moves the followed point to (x, y); `subject` becomes the focus.
  void move(double x, double y, double time, flx::EaseFunction ease, const std::string& subject,
            flx::TweenCallback onComplete = nullptr);
  /// Both cameras jump out by their add and settle back over 0.6 s; the
  /// world camera only while autoZoom is set.
  void bop(double worldAdd = 0.01, double hudAdd = 0.02);
  /// A zoom's callback that lets the world camera bop again.
  flx::TweenCallback allowAutoZoom();
  double worldZoom() const { return world_->zoom; }

  /// Whom the camera turns to for a section whose singer is the player
  /// (`playerSings`) or the opponent: nobody while autoCam is off or when
  /// it already looks there.
  enum class Turn { none, toPlayer, toOpponent };
  Turn turnFor(bool playerSings) const;

  /// Where the camera looks at the player's figure on `stage`.
  static flx::Point playerTarget(const Character& player, std::string_view stage);
  /// Where the camera looks at the opponent, framed by its character.
  static flx::Point opponentTarget(const Character& opponent);

 private:
  flx::Basic& owner_;
  const std::shared_ptr<flx::Camera>& world_;
  const std::shared_ptr<flx::Camera>& hud_;
  const std::shared_ptr<flx::Object>& follow_;
};

}  // namespace play
