/*
 * A view onto the game that scrolls after a target, runs flash, fade and shake effects, and
 * buffers quads until they are rendered. update moves the scroll and the effects on by one step.
 * drawQuads appends to the draw list, and render plays that list back in order, over the
 * background and under the flash and fade. The effects share one pattern: a start call that is
 * ignored while the effect runs unless forced, a running value, and a callback at the end.
 */
#include "flx/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/display/Object.h"
#include "gfx/Renderer.h"

namespace flx {

namespace {

// Always positive, so callers can divide by it, even with no current engine.
int updateFramerateOrDefault() {
  const Engine* engine = Engine::current();
  return engine != nullptr && engine->updateFramerate > 0 ? engine->updateFramerate : 144;
}

// About 0.417 at 144 updates per second. This is exactly the threshold in updateFollow, so by
// default the camera snaps to its target without smoothing.
double defaultLerp() { return 60.0 / updateFramerateOrDefault(); }

void runCallback(const std::function<void()>& callback) {
  // A copy: the callback may start another effect, replacing the stored one.
  if (!callback) return;
  const std::function<void()> copy = callback;
  copy();
}

}  // namespace

Camera::Camera(double x, double y, int width, int height, double zoom)
    : x(x), y(y), width(width), height(height), zoom(zoom == 0 ? 1 : zoom) {
  const Engine* engine = Engine::current();
  // The this-> matters: a plain width names the parameter here, and assigning to it would leave
  // the member unchanged.
  if (this->width <= 0) this->width = engine ? engine->width : gfx::Renderer::kWidth;
  if (this->height <= 0) this->height = engine ? engine->height : gfx::Renderer::kHeight;
  followLerp = defaultLerp();
}

void Camera::follow(std::shared_ptr<Object> newTarget, FollowStyle style,
                    std::optional<double> lerp) {
  target = std::move(newTarget);
  followLerp = lerp.value_or(defaultLerp());
  // A null target ends the following; the scroll stays where it is.
  if (!target) return;
  switch (style) {
    case FollowStyle::LOCKON: {
      // A box of the target's size, centred a quarter of its height above
      // the middle.
      const double w = target->width;
      const double h = target->height;
      // For a 1280 by 720 camera and a target of 40 by 80 this gives x 620 and y 320 - 20 = 300.
      // The size is read once, so a target that grows later keeps the old box until follow is
      // called again.
      deadzone.set((width - w) / 2, (height - h) / 2 - h / 4, w, h);
      break;
    }
  }
}

// Sets scroll but not scrollTarget_, so while a target is followed the next update moves the view
// back toward it.
void Camera::focusOn(Point point) { scroll.set(point.x - width / 2.0, point.y - height / 2.0); }

void Camera::flash(Color color, double duration, std::function<void()> onComplete, bool force) {
  if (!force && flashAlpha_ > 0) return;
  flashColor_ = color;
  flashDuration_ = duration;
  flashAlpha_ = 1;
  flashComplete_ = std::move(onComplete);
}

void Camera::fade(Color color, double duration, bool fadeIn, std::function<void()> onComplete,
                  bool force) {
  if (!force && fadeRunning_) return;
  fadeColor_ = color;
  fadeDuration_ = duration;
  fadeIn_ = fadeIn;
  // A fade-in starts covered and clears. A fade-out ends covered and stays so, as fadeAlpha_ is
  // left at 1 until another fade or stopFX.
  fadeAlpha_ = fadeIn ? 1 : 0;
  fadeRunning_ = true;
  fadeComplete_ = std::move(onComplete);
}

void Camera::shake(double intensity, double duration, std::function<void()> onComplete,
                   bool force) {
  if (!force && shakeDuration_ > 0) return;
  shakeIntensity_ = intensity;
  shakeDuration_ = duration;
  shakeComplete_ = std::move(onComplete);
}

// The completion callbacks do not run: with these values at rest, the update functions return
// early.
void Camera::stopFX() {
  flashAlpha_ = 0;
  fadeAlpha_ = 0;
  fadeRunning_ = false;
  shakeDuration_ = 0;
  shakeOffset_ = {};
}

void Camera::update(double elapsed) {
  if (target) updateFollow();
  updateFlash(elapsed);
  updateFade(elapsed);
  updateShake(elapsed);
}

TweenField Camera::tweenField(std::string_view name) {
  if (name == "zoom") return TweenField::of(zoom);
  return Basic::tweenField(name);
}

void Camera::updateFollow() {
  // Move the scroll target just enough that the target's box lies inside
  // the deadzone.
  double edge = target->x - deadzone.x;
  // With the deadzone at x 620, 40 wide, and a target at x 1000, also 40 wide, both horizontal
  // limits are 380, so the scroll target is pinned there. A wider deadzone leaves a gap between
  // the limits in which the target moves freely.
  if (scrollTarget_.x > edge) scrollTarget_.x = edge;
  edge = target->x + target->width - deadzone.x - deadzone.width;
  if (scrollTarget_.x < edge) scrollTarget_.x = edge;
  edge = target->y - deadzone.y;
  if (scrollTarget_.y > edge) scrollTarget_.y = edge;
  edge = target->y + target->height - deadzone.y - deadzone.height;
  if (scrollTarget_.y < edge) scrollTarget_.y = edge;
  const int framerate = updateFramerateOrDefault();
  if (followLerp >= 60.0 / framerate) {
    scroll = scrollTarget_;
  } else {
    // The share of the remaining distance covered in one update: a followLerp of 0.2 at 144
    // updates per second gives 0.48. The test above keeps it below 1, so the scroll does not
    // overshoot.
    const double share = followLerp * framerate / 60.0;
    scroll.x += (scrollTarget_.x - scroll.x) * share;
    scroll.y += (scrollTarget_.y - scroll.y) * share;
  }
}

void Camera::updateFlash(double elapsed) {
  if (flashAlpha_ <= 0) return;
  // A duration that is not positive (or NaN) ends on the first update.
  flashAlpha_ = flashDuration_ > 0 ? flashAlpha_ - elapsed / flashDuration_ : 0;
  if (flashAlpha_ > 0) return;
  flashAlpha_ = 0;
  runCallback(flashComplete_);
}

void Camera::updateFade(double elapsed) {
  if (!fadeRunning_) return;
  const double step = fadeDuration_ > 0 ? elapsed / fadeDuration_ : 1;
  if (fadeIn_) {
    fadeAlpha_ -= step;
    if (fadeAlpha_ > 0) return;
    fadeAlpha_ = 0;
  } else {
    fadeAlpha_ += step;
    if (fadeAlpha_ < 1) return;
    fadeAlpha_ = 1;
  }
  // Cleared before the callback, which may start the next fade: clearing it afterwards would stop
  // that new fade.
  fadeRunning_ = false;
  runCallback(fadeComplete_);
}

void Camera::updateShake(double elapsed) {
  if (shakeDuration_ <= 0) return;
  shakeDuration_ -= elapsed;
  if (shakeDuration_ <= 0) {
    shakeOffset_ = {};
    runCallback(shakeComplete_);
    return;
  }
  Random& random = G::random();
  // The intensity is a share of the camera's size: 0.01 on a width of 1280 shifts by up to 12.8
  // pixels either way.
  shakeOffset_.x = random.float_(-shakeIntensity_ * width, shakeIntensity_ * width);
  shakeOffset_.y = random.float_(-shakeIntensity_ * height, shakeIntensity_ * height);
}

// Zooms about the camera's centre, then moves to its place on screen. At zoom 2, width 1280 and x
// 0, the point 640 stays put while 960 lands on 1280, the right edge.
gfx::Matrix Camera::transform() const {
  gfx::Matrix m;
  m.translate(-width / 2.0, -height / 2.0)
      .scale(zoom, zoom)
      .translate(x + width / 2.0 + shakeOffset_.x, y + height / 2.0 + shakeOffset_.y);
  return m;
}

void Camera::drawQuads(const std::shared_ptr<gfx::Graphic>& graphic,
                       std::span<const gfx::Vertex> quads, gfx::BlendMode blend, bool smooth) {
  // Quads for an unlisted camera are dropped: CameraFrontEnd neither renders nor clears it, so its
  // list would only grow.
  if (!listed_ || !graphic || quads.empty()) return;
  const std::size_t first = vertices_.size();
  vertices_.insert(vertices_.end(), quads.begin(), quads.end());
  if (alpha < 1) {
    const double share = std::max(alpha, 0.0);
    for (std::size_t i = first; i < vertices_.size(); ++i) {
      // The camera's alpha is baked in at this point; changing it later in the frame does not
      // affect quads already queued.
      vertices_[i].a = static_cast<std::uint8_t>(std::lround(vertices_[i].a * share));
    }
  }
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    // Only the last batch may grow, which keeps the drawing order: graphics A, A, B, A give three
    // batches, not two.
    if (last.graphic == graphic && last.blend == blend && last.smooth == smooth) {
      last.count += quads.size();
      return;
    }
  }
  batches_.push_back({graphic, blend, smooth, first, quads.size()});
}

void Camera::clearDrawList() {
  vertices_.clear();
  batches_.clear();
}

// Replaces the colour's alpha with the product of its own, the share and the camera's: an opaque
// colour at share 0.5 on a camera with alpha 0.5 gets lround(63.75) = 64.
std::uint32_t Camera::fillColor(Color color, double share) const {
  const double a = color.alphaFloat() * share * std::clamp(alpha, 0.0, 1.0);
  return (color.value & 0x00FFFFFFu) |
         (static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24);
}

void Camera::render(gfx::Renderer& renderer) const {
  if (!exists || !visible) return;
  const Rect rect = screenRect();
  // Left set on return; CameraFrontEnd::endDraw lifts the clip after the last camera.
  renderer.setClip(rect);
  const std::uint32_t background = fillColor(bgColor, 1);
  // A fully transparent background is skipped, so cameras rendered earlier show through.
  if ((background >> 24) != 0) renderer.fillRect(rect, background, gfx::BlendMode::NORMAL);
  const std::span<const gfx::Vertex> all(vertices_);
  for (const Batch& batch : batches_) {
    renderer.drawQuads(*batch.graphic, all.subspan(batch.first, batch.count), batch.blend,
                       batch.smooth);
  }
  if (flashAlpha_ > 0) {
    renderer.fillRect(rect, fillColor(flashColor_, flashAlpha_), gfx::BlendMode::NORMAL);
  }
  if (fadeAlpha_ > 0) {
    renderer.fillRect(rect, fillColor(fadeColor_, fadeAlpha_), gfx::BlendMode::NORMAL);
  }
}

}  // namespace flx
