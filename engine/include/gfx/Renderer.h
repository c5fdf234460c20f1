#pragma once
// The render backend the sprite and camera draws talk to. A frame is
//   beginFrame(clear) { setClip(camera rect) fillRect(background)
//   drawQuads(...)... } endFrame()
// Quads come four vertices each (top-left, top-right, bottom-right,
// bottom-left); one call may carry many quads of one graphic, blend mode and
// sampling, and consecutive calls that agree on those are merged into one
// backend batch, so callers need not gather quads themselves.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"
#include "gfx/Rect.h"
#include "gfx/Texture.h"
#include "gfx/Vertex.h"

namespace gfx {

class Graphic;

class Renderer {
 public:
  /// The logical size every backend draws at, whatever the window's size.
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  Renderer();
  virtual ~Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Distinguishes renderers for the textures a graphic keeps (an address
  /// could be reused by a later renderer; this number is not).
  std::uint64_t id() const { return id_; }

  /// Starts a frame: no clip, everything cleared to the colour (0xAARRGGBB).
  virtual void beginFrame(std::uint32_t clearArgb) = 0;
  /// Limits later drawing to the rect (logical pixels), or lifts the limit.
  virtual void setClip(const std::optional<Rect>& clip) = 0;
  /// A solid rect of colour 0xAARRGGBB.
  virtual void fillRect(const Rect& rect, std::uint32_t argb, BlendMode blend) = 0;
  /// Textured quads, four vertices each (a trailing partial quad is ignored).
  /// `smooth` picks linear sampling, else nearest. A graphic with nothing to
  /// draw (disposed, 0×0) draws nothing.
  virtual void drawQuads(Graphic& graphic, std::span<const Vertex> vertices, BlendMode blend,
                         bool smooth) = 0;
  /// Finishes the frame (and shows it, on a window).
  virtual void endFrame() = 0;
  /// The frame drawn so far: kWidth × kHeight off screen, the output's size
  /// on a window; empty where the backend has no pixels.
  virtual Bitmap readPixels() = 0;

  /// The largest side of a texture this backend holds (no more than
  /// Bitmap::kLargestSide): images above it are not loaded.
  virtual int largestTexture() const { return Bitmap::kLargestSide; }

  /// Used by Graphic::textureFor; null when the backend cannot make one.
  virtual std::unique_ptr<Texture> createTexture(const Bitmap& pixels) = 0;
  virtual void updateTexture(Texture& texture, const Bitmap& pixels) = 0;

 private:
  std::uint64_t id_;
};

}  // namespace gfx
