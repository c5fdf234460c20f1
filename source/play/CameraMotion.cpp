/*
 * Moves both cameras by tweens, one slot each for world zoom, HUD zoom and the followed point, so
 * moves of different kinds run side by side while one of the same kind takes over. The bop goes
 * through the same zoom slots and therefore ends a zoom in progress. For a section, turnFor says
 * which singer to face, the target functions give the point, and move goes there and records the
 * focus that turnFor reads next.
 */
#include "play/CameraMotion.h"

#include <array>

#include "Character.h"
#include "flx/tween/VarTween.h"

namespace play {

void CameraMotion::zoomWorld(double zoom, double time, flx::EaseFunction ease, flx::TweenCallback onComplete) {
  zoomTween->cancel();
  zoomTween = flx::Tween::tween(world_, {{"zoom", zoom}}, time,
                                {.ease = ease, .owner = &owner_, .onComplete = std::move(onComplete)});
}

void CameraMotion::zoomHud(double zoom, double time, flx::EaseFunction ease, flx::TweenCallback onComplete) {
  hudZoomTween->cancel();
  hudZoomTween = flx::Tween::tween(hud_, {{"zoom", zoom}}, time,
                                   {.ease = ease, .owner = &owner_, .onComplete = std::move(onComplete)});
}

void CameraMotion::move(double x, double y, double time, flx::EaseFunction ease, const std::string& subject,
                        flx::TweenCallback onComplete) {
  moveTween->cancel();
  moveTween = flx::Tween::tween(follow_, {{"x", x}, {"y", y}}, time,
                                {.ease = ease, .owner = &owner_, .onComplete = std::move(onComplete)});
  // Set when the move starts, not when it arrives, so turnFor does not ask for the same turn again
  // on the way.
  focus = subject;
}

void CameraMotion::bop(double worldAdd, double hudAdd) {
  if (autoZoom) {
    zoomTween->cancel();
    // The jump comes before the tween so that the tween starts from it: by default 1.05 + 0.01 =
    // 1.06 settles back to 1.05.
    world_->zoom = defaultZoom + worldAdd;
    zoomWorld(defaultZoom, 0.6, flx::Ease::quintOut);
  }
  hudZoomTween->cancel();
  hud_->zoom = 1 + hudAdd;
  zoomHud(1, 0.6, flx::Ease::quintOut);
}

// The owner's tweens stop when it goes, and this motion lives as long as it.
flx::TweenCallback CameraMotion::allowAutoZoom() {
  return [this](flx::Tween&) { autoZoom = true; };
}

CameraMotion::Turn CameraMotion::turnFor(bool playerSings) const {
  if (!autoCam) return Turn::none;
  // Any focus other than the singer's own asks for a turn, so after a move to "gf" either singer
  // gets one.
  if (focus != "dad" && !playerSings) return Turn::toOpponent;
  if (focus != "bf" && playerSings) return Turn::toPlayer;
  return Turn::none;
}

flx::Point CameraMotion::playerTarget(const Character& player, std::string_view stage) {
  const flx::Point middle = player.getMidpoint();
  flx::Point target(middle.x - 100, middle.y - 100);
  if (stage == "mansion") target = {middle.x - 300, middle.y - 200};
  if (stage == "mansionevil") target = {middle.x - 350, middle.y - 250};
  // Tested last, so this character's framing wins over the stage's: a midpoint of (500, 400) gives
  // (375, 225) even in "mansion".
  if (player.curCharacter == "bf-flamebrain") target = {middle.x - 125, middle.y - 175};
  return target;
}

flx::Point CameraMotion::opponentTarget(const Character& opponent) {
  struct Framing {
    const char* character;
    double x, y;
  };
  static constexpr std::array<Framing, 5> framings = {{
      {"basti", 280, -65},
      {"emmi", 400, 50},
      {"emmi-big", 450, 50},
      {"emmimdm", 450, 30},
      {"emmimdm3", 300, -90},
  }};
  const flx::Point middle = opponent.getMidpoint();
  // The framing for characters missing from the table; a name must match whole, so "emmi" does not
  // cover "emmi-big".
  flx::Point target(middle.x + 150, middle.y - 100);
  for (const Framing& framing : framings) {
    if (opponent.curCharacter == framing.character) target = {middle.x + framing.x, middle.y + framing.y};
  }
  return target;
}

}  // namespace play
