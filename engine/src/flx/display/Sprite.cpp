/*
 * Draws one frame of a frame collection as a textured quad on each visible camera of the sprite.
 * New pictures arrive through setFrames, which resets animations, hitbox and origin; from then on
 * the animation changes the picture through showFrame. Scale, angle, origin and offset take effect
 * at draw time, when drawMatrix chains them and drawOn turns the result into vertices. The hitbox
 * follows a changed scale just when updateHitbox is called.
 */
#include "flx/display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/display/BitmapFrontEnd.h"
#include "gfx/GraphicCache.h"
#include "gfx/Matrix.h"
#include "gfx/Vertex.h"

namespace flx {

Sprite::Sprite(double x, double y, const std::optional<gfx::ImageSource>& graphic) : Object(x, y) {
  if (graphic) loadGraphic(*graphic);
}

// NaN needs its own test because std::clamp would pass it through.
void Sprite::setAlpha(double alpha) { alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0); }

Sprite& Sprite::makeGraphic(int width, int height, Color color, bool unique,
                            const std::string& key) {
  setFrames(gfx::FrameCollection::wholeImage(
      G::bitmap().makeGraphic(width, height, color.value, unique, key)));
  return *this;
}

Sprite& Sprite::loadGraphic(const gfx::ImageSource& source, bool animated, int frameWidth,
                            int frameHeight, bool unique) {
  gfx::GraphicCache& cache = G::bitmap();
  std::shared_ptr<gfx::Graphic> graphic = cache.fromSource(source, unique);
  setFrames(animated ? cache.gridFrames(graphic, frameWidth, frameHeight)
                     : gfx::FrameCollection::wholeImage(graphic));
  return *this;
}

void Sprite::setFrames(std::shared_ptr<gfx::FrameCollection> frames) {
  frames_ = std::move(frames);
  // The old animations hold indices into the former collection, so none may outlive it.
  animation.destroyAnimations();
  showFrame(0);
  // Loading a picture replaces a hitbox set by hand with the unscaled frame size, whatever scale
  // holds.
  width = frameWidth_;
  height = frameHeight_;
  centerOrigin();
}

// Null without frames or with an index outside them. The pointer leads into frames_, so don't keep
// it across a change of the collection.
const gfx::Frame* Sprite::frame() const {
  if (!frames_ || frameIndex_ < 0 || static_cast<std::size_t>(frameIndex_) >= frames_->size()) {
    return nullptr;
  }
  return &(*frames_)[static_cast<std::size_t>(frameIndex_)];
}

std::shared_ptr<gfx::Graphic> Sprite::graphic() const {
  return frames_ ? frames_->parent() : nullptr;
}

gfx::Bitmap* Sprite::pixels() const {
  const std::shared_ptr<gfx::Graphic> shown = graphic();
  return shown ? shown->pixels() : nullptr;
}

int Sprite::frameCount() const { return frames_ ? static_cast<int>(frames_->size()) : 0; }

// Unlike frame(), this checks nothing: frames must be loaded and index must lie in 0 to
// frameCount() - 1.
std::string_view Sprite::frameName(int index) const {
  return (*frames_)[static_cast<std::size_t>(index)].name;
}

// Changes the frame size but not width, height or origin, so frames of different sizes leave the
// hitbox alone during playback.
void Sprite::showFrame(int index) {
  frameIndex_ = index;
  const gfx::Frame* shown = frame();
  frameWidth_ = shown ? static_cast<int>(shown->sourceSize.x) : 0;
  frameHeight_ = shown ? static_cast<int>(shown->sourceSize.y) : 0;
}

void Sprite::setGraphicSize(double newWidth, double newHeight) {
  if (newWidth <= 0 && newHeight <= 0) return;
  const double scaleX = newWidth / frameWidth_;
  const double scaleY = newHeight / frameHeight_;
  // A side of 0 or less takes the scale of the other, which keeps the proportions: a 100x50 frame
  // set to width 200 and height 0 gets scale 2 on both axes.
  scale.x = newWidth <= 0 ? scaleY : scaleX;
  scale.y = newHeight <= 0 ? scaleX : scaleY;
}

void Sprite::updateHitbox() {
  // A negative scale mirrors the picture, but the box must keep a positive size.
  width = std::abs(scale.x) * frameWidth_;
  height = std::abs(scale.y) * frameHeight_;
  // The picture grows around its centre, so the offset brings its corner back to x, y: a 100 wide
  // frame at scale 2 has width 200 and offset -50.
  offset.set(-(width - frameWidth_) / 2, -(height - frameHeight_) / 2);
  centerOrigin();
}

void Sprite::centerOffsets(bool adjustPosition) {
  // Centres the picture on a box of another size: a 100 wide frame with width 60 gets offset 20.
  // With adjustPosition the box moves by the same amount, so a picture that had offset 0 stays
  // where it was on screen.
  offset.set((frameWidth_ - width) / 2, (frameHeight_ - height) / 2);
  if (adjustPosition) {
    x += offset.x;
    y += offset.y;
  }
}

void Sprite::centerOrigin() { origin.set(frameWidth_ / 2.0, frameHeight_ / 2.0); }

Point Sprite::getGraphicMidpoint() const { return {x + frameWidth_ / 2.0, y + frameHeight_ / 2.0}; }

void Sprite::update(double elapsed) {
  Object::update(elapsed);
  animation.update(elapsed);
}

void Sprite::draw() {
  if (!exists || !visible || alpha_ <= 0 || frame() == nullptr) return;
  G::cameras();  // the front end fills the default draw list
  for (const auto& camera : getCameras()) {
    if (camera && camera->exists && camera->visible) drawOn(*camera);
  }
}

void Sprite::drawOn(Camera& camera) const {
  const gfx::Frame* current = frame();
  const std::shared_ptr<gfx::Graphic> source = graphic();
  if (current == nullptr || !source || source->width() <= 0 || source->height() <= 0) return;

  gfx::Frame clipped;
  const gfx::Frame* shown = current;
  if (clipRect) {
    // The clip works on a local copy, so the frame in the collection, which other sprites may
    // show, keeps its full region.
    clipped = current->clipped(*clipRect);
    shown = &clipped;
  }
  if (shown->frame.empty()) return;

  const gfx::Matrix m = drawMatrix(*shown, camera);
  const gfx::Rect& region = shown->frame;
  // Clockwise from the top left, in region pixels. The matrix places these corners on screen, and
  // the same corners shifted by the region's position give the texture coordinates.
  const double corners[4][2] = {{0, 0}, {region.width, 0}, {region.width, region.height},
                                {0, region.height}};
  const double textureWidth = source->width();
  const double textureHeight = source->height();
  const auto r = static_cast<std::uint8_t>(color.red());
  const auto g = static_cast<std::uint8_t>(color.green());
  const auto b = static_cast<std::uint8_t>(color.blue());
  const auto a = static_cast<std::uint8_t>(std::lround(alpha_ * 255));
  gfx::Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    const gfx::Point p = m.apply({corners[i][0], corners[i][1]});
    // A scale taken from a 0-sized frame (or a NaN field) has no picture.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    quad[i] = {static_cast<float>(p.x),
               static_cast<float>(p.y),
               r,
               g,
               b,
               a,
               static_cast<float>((region.x + corners[i][0]) / textureWidth),
               static_cast<float>((region.y + corners[i][1]) / textureHeight)};
  }
  camera.drawQuads(source, quad, blend, antialiasing);
}

gfx::Matrix Sprite::drawMatrix(const gfx::Frame& shown, const Camera& camera) const {
  // Flips of sprite, frame and animation cancel in pairs: a flipped sprite playing a flipped
  // animation is drawn unflipped.
  bool drawFlipX = flipX != shown.flipX;
  bool drawFlipY = flipY != shown.flipY;
  if (const Animation* playing = animation.curAnim()) {
    drawFlipX = drawFlipX != playing->flipX;
    drawFlipY = drawFlipY != playing->flipY;
  }

  // Region pixels → source box (trim, rotation, flips) → about the origin:
  // scale, then rotate clockwise → onto the screen position less the offset
  // → through the camera.
  gfx::Matrix m = shown.matrix(drawFlipX, drawFlipY);
  m.translate(-origin.x, -origin.y).scale(scale.x, scale.y);
  if (angle != 0) m.rotate(angle * std::numbers::pi / 180);
  const Point screen = getScreenPosition(&camera);
  // Adding the origin back makes it the pivot of scale and rotation without moving a sprite that
  // has neither.
  m.translate(origin.x + screen.x - offset.x, origin.y + screen.y - offset.y);
  m.concat(camera.transform());
  return m;
}

void Sprite::destroy() {
  animation.destroyAnimations();
  // Without frames, frame() is null, so a draw after this returns early.
  frames_.reset();
  frameIndex_ = 0;
  Object::destroy();
}

TweenField Sprite::tweenField(std::string_view name) {
  if (name == "alpha") {
    // Writing through setAlpha keeps a tween that overshoots within 0 to 1. Both lambdas hold
    // this, so the sprite must outlive the field.
    return TweenField([this] { return alpha_; }, [this](double value) { setAlpha(value); });
  }
  if (name == "scale.x") return TweenField::of(scale.x);
  if (name == "scale.y") return TweenField::of(scale.y);
  return Object::tweenField(name);
}

}  // namespace flx
