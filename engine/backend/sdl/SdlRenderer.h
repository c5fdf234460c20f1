#pragma once
// The SDL_Renderer backend: on a window (letterboxed to the logical size) or
// on a software surface of its own, which needs no display at all.
//
// Blend modes: NORMAL → BLEND, ADD → ADD, MULTIPLY → MUL; OVERLAY draws as
// NORMAL; SCREEN → ADD, the nearest of SDL's fixed modes (custom modes are
// not available on every SDL renderer, the software one included).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "backend/sdl/QuadClip.h"
#include "backend/sdl/RectCopy.h"
#include "gfx/Renderer.h"

namespace backend {

class SdlRenderer : public gfx::Renderer {
 public:
  /// Draws into the window. Throws rt::Error when SDL makes no renderer.
  static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
  /// Draws into a kWidth × kHeight surface of its own. Throws rt::Error when
  /// SDL makes no renderer.
  static std::unique_ptr<SdlRenderer> software();

  ~SdlRenderer() override;

  SDL_Renderer* sdlRenderer() const { return renderer_; }

  void beginFrame(std::uint32_t clearArgb) override;
  void setClip(const std::optional<gfx::Rect>& clip) override;
  void fillRect(const gfx::Rect& rect, std::uint32_t argb, gfx::BlendMode blend) override;
  void drawQuads(gfx::Graphic& graphic, std::span<const gfx::Vertex> vertices,
                 gfx::BlendMode blend, bool smooth) override;
  void endFrame() override;
  gfx::Bitmap readPixels() override;
  int largestTexture() const override { return largestTexture_; }

  std::unique_ptr<gfx::Texture> createTexture(const gfx::Bitmap& pixels) override;
  void updateTexture(gfx::Texture& texture, const gfx::Bitmap& pixels) override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

  /// Sends the quads gathered so far as one geometry call.
  void flush();
  void growIndices(std::size_t quads);
  /// Whether a corner of the quad lies far enough past the clip rect that the
  /// quad is cut to it before it goes to SDL.
  bool reachesFarOutsideClip(std::span<const gfx::Vertex, 4> quad) const;
  /// Adds the part of the quad inside the clip rect to the batch, in pieces
  /// whose triangles stay within `largestTriangle` (doubled area, pixels²).
  void appendClipped(std::span<const gfx::Vertex, 4> quad, double largestTriangle);
  /// Adds a convex piece to the batch as a triangle fan.
  void appendFan(ClippedPolygon piece);
  /// Copies a rect of the batch's texture in the corner's colour, after what
  /// the batch holds so far.
  void drawCopy(const RectCopy& copy, const gfx::Vertex& colour);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the software target; null on a window
  // SDL draws with its software renderer, whose integers limit how large a
  // triangle may be (see largestSoftwareTriangle).
  bool software_;
  // SDL's largest texture side, or Bitmap::kLargestSide where SDL sets none
  // (its software renderer) or a larger one.
  int largestTexture_;
  // Textures check this before destroying themselves: SDL frees a renderer's
  // textures with it, so a texture outliving the renderer must not.
  std::shared_ptr<bool> alive_;
  // The clip rect is empty: nothing shows until the next setClip.
  bool clippedAway_ = false;
  // The clip rect as SDL applies it, or the whole target when there is none.
  gfx::Rect clipBounds_;

  std::shared_ptr<gfx::Texture> batchTexture_;
  gfx::BlendMode batchBlend_ = gfx::BlendMode::NORMAL;
  bool batchSmooth_ = false;
  std::vector<gfx::Vertex> batch_;
  std::vector<int> indices_;
};

}  // namespace backend
