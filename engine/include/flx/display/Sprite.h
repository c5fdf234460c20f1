#pragma once
// An object drawn from one frame of a graphic: a plain image, a cell of a
// grid, or a named frame of an atlas, with an animation controller that
// picks the frame, and offset, origin, scale, rotation, flips, colour, alpha,
// blend and a clip rectangle applied when it draws.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "flx/core/Color.h"
#include "flx/core/Point.h"
#include "flx/core/Rect.h"
#include "flx/display/AnimationController.h"
#include "flx/display/Object.h"
#include "gfx/BlendMode.h"
#include "gfx/Frame.h"
#include "gfx/FrameCollection.h"
#include "gfx/Graphic.h"
#include "gfx/ImageSource.h"
#include "gfx/Matrix.h"

namespace flx {

using BlendMode = gfx::BlendMode;

class Sprite : public Object, private AnimationController::FrameSource {
 public:
  /// With a graphic: loadGraphic(*graphic).
  explicit Sprite(double x = 0, double y = 0,
                  const std::optional<gfx::ImageSource>& graphic = std::nullopt);

  /// Moves the drawn image against the hitbox, in unscaled pixels.
  Point offset;
  /// The point, inside the frame, that scale and rotation are about.
  Point origin;
  Point scale{1, 1};
  /// Multiplies the RGB of every pixel; its alpha byte is ignored.
  Color color = Color::WHITE;
  bool flipX = false;
  bool flipY = false;
  /// Linear sampling when drawn scaled or rotated; off gives sharp pixels.
  bool antialiasing = false;
  BlendMode blend = BlendMode::NORMAL;
  /// The part of the frame that draws, in the frame's own unflipped,
  /// unscaled pixels (its full source size, trim included).
  std::optional<Rect> clipRect;

  AnimationController animation{*this};

  double alpha() const { return alpha_; }
  /// Clamped to [0, 1].
  virtual void setAlpha(double alpha);

  /// A solid w × h graphic, shared with every sprite that makes the same
  /// one unless `unique`.
  Sprite& makeGraphic(int width, int height, Color color = Color::WHITE, bool unique = false,
                      const std::string& key = {});
  /// An image (a path or a graphic already held). Animated: cut into a grid
  /// of frameWidth × frameHeight cells numbered row by row (a width of 0 is
  /// the image height, a height of 0 the width).
  Sprite& loadGraphic(const gfx::ImageSource& graphic, bool animated = false,
                      int frameWidth = 0, int frameHeight = 0, bool unique = false);

  const std::shared_ptr<gfx::FrameCollection>& frames() const { return frames_; }
  /// Replaces the frames: animations are dropped, frame 0 shows, the hitbox
  /// takes its size and the origin its centre; the offset stays.
  virtual void setFrames(std::shared_ptr<gfx::FrameCollection> frames);
  /// The frame shown now, or null.
  const gfx::Frame* frame() const;
  /// The graphic the frames come from, or null.
  std::shared_ptr<gfx::Graphic> graphic() const;
  /// The graphic's CPU pixels (null when it keeps none). Call
  /// graphic()->markDirty() after writing them.
  gfx::Bitmap* pixels() const;
  int numFrames() const { return frameCount(); }
  /// The current frame's untrimmed size.
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }

  /// Scales the graphic to w × h pixels; a side ≤ 0 follows the other's
  /// scale, both ≤ 0 do nothing. The hitbox is not touched.
  void setGraphicSize(double width, double height = 0);
  /// The hitbox becomes the scaled frame size, the offset keeps the image
  /// where it was, and the origin is centred.
  void updateHitbox();
  /// Centres the image on the hitbox; with adjustPosition also moves the
  /// sprite by the new offset.
  void centerOffsets(bool adjustPosition = false);
  void centerOrigin();
  /// (x + frameWidth / 2, y + frameHeight / 2).
  Point getGraphicMidpoint() const;

  /// Motion, then the animation.
  void update(double elapsed) override;
  /// Once on every camera it is on.
  void draw() override;
  /// Drops the graphic and the animations.
  void destroy() override;

  /// Appends this sprite's quad for `camera` as it stands now.
  void drawOn(Camera& camera) const;
  /// Where the pixels of `shown` (the current frame, or a clip of it) land
  /// on `camera`'s screen: trim, rotation and the combined flips, then
  /// origin, scale, angle, position less offset, then the camera.
  gfx::Matrix drawMatrix(const gfx::Frame& shown, const Camera& camera) const;

  TweenField tweenField(std::string_view name) override;

 private:
  int frameCount() const override;
  std::string_view frameName(int index) const override;
  void showFrame(int index) override;

  std::shared_ptr<gfx::FrameCollection> frames_;
  int frameIndex_ = 0;
  // Kept as numbers so that they stay readable after destroy.
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  double alpha_ = 1;
};

}  // namespace flx
