#pragma once
// A view of the world drawn into a rectangle of the screen. Each camera is a
// layer: during a frame the objects on it append their quads to its draw
// list, and at the end of the frame the cameras are composited in list
// order, each over the ones before it (background, contents, flash, fade),
// clipped to its rectangle.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "flx/core/Basic.h"
#include "flx/core/Color.h"
#include "flx/core/Point.h"
#include "flx/core/Rect.h"
#include "gfx/BlendMode.h"
#include "gfx/Matrix.h"
#include "gfx/Vertex.h"

namespace gfx {
class Graphic;
class Renderer;
}  // namespace gfx

namespace flx {

class Object;

class Camera : public Basic {
 public:
  enum class FollowStyle { LOCKON };

  /// A width or height of 0 takes the game's; a zoom of 0 is 1.
  Camera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

  /// The rectangle on the screen, in game pixels.
  double x = 0;
  double y = 0;
  int width = 0;
  int height = 0;
  /// Magnification about the rectangle's centre.
  double zoom = 1;
  /// The world position shown at the rectangle's top-left at zoom 1.
  Point scroll;
  /// Filled under the contents; an alpha of 0 leaves lower cameras visible.
  Color bgColor = Color::BLACK;
  /// Multiplies everything this camera draws, clamped to [0, 1] when drawn.
  double alpha = 1;

  /// Each update moves the scroll toward keeping `target` in the deadzone.
  std::shared_ptr<Object> target;
  /// At or above 60 / updateFramerate the scroll snaps to its target.
  double followLerp = 0;
  /// Where the target is kept, in camera pixels; set by follow().
  Rect deadzone;

  /// Follows `target` (null stops following). LOCKON, the only style the
  /// game uses, is also the default. Without a lerp, the default
  /// 60 / updateFramerate, which snaps.
  void follow(std::shared_ptr<Object> target, FollowStyle style = FollowStyle::LOCKON,
              std::optional<double> lerp = std::nullopt);
  /// Scrolls so that `point` is at the centre.
  void focusOn(Point point);

  /// A colour that fades from opaque to clear over `duration`. Ignored while
  /// another flash shows, unless forced.
  void flash(Color color = Color::WHITE, double duration = 1,
             std::function<void()> onComplete = nullptr, bool force = false);
  /// Fades to `color` (or, with fadeIn, from it) over `duration`. Ignored
  /// while another fade runs, unless forced. A finished fade-out stays.
  void fade(Color color = Color::BLACK, double duration = 1, bool fadeIn = false,
            std::function<void()> onComplete = nullptr, bool force = false);
  /// Jolts the picture by up to intensity × the size on each axis, drawn
  /// from G::random() every update. Replaces a running shake unless
  /// force is false.
  void shake(double intensity = 0.05, double duration = 0.5,
             std::function<void()> onComplete = nullptr, bool force = true);
  /// Ends flash, fade and shake without calling back.
  void stopFX();

  /// Follow, then the effects.
  void update(double elapsed) override;

  /// "zoom" (the HUD bump and the offset editor tween it), else the base's.
  TweenField tweenField(std::string_view name) override;

  /// Camera space (world less scroll × scroll factor) to the screen: zoom
  /// about the rectangle's centre, then the shake.
  gfx::Matrix transform() const;
  Rect screenRect() const { return {x, y, static_cast<double>(width), static_cast<double>(height)}; }

  /// Appends quads (already in screen pixels) to this frame's draw list;
  /// calls that agree on graphic, blend and sampling share one batch. A
  /// camera outside the front-end's list is never shown and keeps nothing.
  void drawQuads(const std::shared_ptr<gfx::Graphic>& graphic, std::span<const gfx::Vertex> quads,
                 gfx::BlendMode blend, bool smooth);
  /// Empties the draw list for a new frame.
  void clearDrawList();
  /// Composites this camera: clip to its rectangle, background, the draw
  /// list, flash, fade. Nothing when invisible or dead.
  void render(gfx::Renderer& renderer) const;

  /// The effect states, for drawing and tests.
  double flashAlpha() const { return flashAlpha_; }
  double fadeAlpha() const { return fadeAlpha_; }
  bool fadeRunning() const { return fadeRunning_; }
  Point shakeOffset() const { return shakeOffset_; }

 private:
  friend class CameraFrontEnd;

  struct Batch {
    std::shared_ptr<gfx::Graphic> graphic;
    gfx::BlendMode blend;
    bool smooth;
    std::size_t first;
    std::size_t count;
  };

  void updateFollow();
  void updateFlash(double elapsed);
  void updateFade(double elapsed);
  void updateShake(double elapsed);
  /// The colour with its alpha scaled by `share` and this camera's alpha.
  std::uint32_t fillColor(Color color, double share) const;

  Point scrollTarget_;

  Color flashColor_;
  double flashDuration_ = 0;
  double flashAlpha_ = 0;
  std::function<void()> flashComplete_;

  Color fadeColor_;
  double fadeDuration_ = 0;
  double fadeAlpha_ = 0;
  bool fadeIn_ = false;
  bool fadeRunning_ = false;
  std::function<void()> fadeComplete_;

  double shakeIntensity_ = 0;
  double shakeDuration_ = 0;
  Point shakeOffset_;
  std::function<void()> shakeComplete_;

  /// In the front-end's list, so composited at the end of each frame.
  bool listed_ = false;
  std::vector<gfx::Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace flx
