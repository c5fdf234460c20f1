#pragma once
// Cutting a quad down to the part that lands inside a rect, on the CPU.
// SDL's software renderer works on the whole of every quad it is given: one
// thousands of pixels past the clip rect costs memory in proportion to its
// size (gigabytes for a sprite zoomed far in) or, turned, overflows its
// fixed-point edges and draws nothing, although only the part inside shows.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "gfx/Rect.h"
#include "gfx/Vertex.h"

namespace backend {

/// A convex polygon of at most eight corners: a quad cut by the four edges of
/// a rect, each edge adding at most one corner.
struct ClippedPolygon {
  static constexpr std::size_t kMaxCorners = 8;
  std::array<gfx::Vertex, kMaxCorners> corners;
  std::size_t count = 0;

  std::span<const gfx::Vertex> view() const { return {corners.data(), count}; }
};

/// The part of the convex quad (corners in order around it) inside `bounds`,
/// its corners in the same order. Where an edge of the quad crosses the rect,
/// position, texture coordinates and colour are interpolated linearly along
/// that edge, which for a parallelogram gives what drawing it whole would.
/// Empty (count 0) when no part of the quad lies inside.
ClippedPolygon clipQuad(std::span<const gfx::Vertex, 4> quad, const gfx::Rect& bounds);

/// The smallest part of the quad that covers `piece` (a part of it) and whose
/// corners lie on whole texels of a `textureWidth` × `textureHeight` texture.
/// Drawn instead of `piece` it shows the same pixels inside the piece on
/// renderers that round each corner's texture coordinates to a whole texel
/// (SDL's software renderer does): cut anywhere else, a corner of a
/// far-zoomed quad would move the texture by up to a texel, which is then
/// many pixels. None when the quad's texture coordinates do not run along
/// the texture's axes or cover no area.
std::optional<std::array<gfx::Vertex, 4>> wholeTexelCover(std::span<const gfx::Vertex, 4> quad,
                                                          const ClippedPolygon& piece,
                                                          int textureWidth, int textureHeight);

/// The largest doubled area (pixels²) a triangle of a texture this size may
/// have on SDL's software renderer. That renderer interpolates in 32-bit
/// integers: per triangle it multiplies the doubled area, counted in half
/// pixels, by each corner's texel coordinate and colour channel; past 2³¹ the
/// product wraps, and the texels it then reads lie far outside the texture
/// (a crash, for a large texture). Half of what would wrap, for the rounding
/// of the corners to half pixels.
double largestSoftwareTriangle(int textureWidth, int textureHeight);

/// The larger doubled area (pixels²) of the quad's two triangles (0, 1, 2)
/// and (0, 2, 3).
double largestDoubledTriangle(std::span<const gfx::Vertex, 4> quad);

/// How many pieces per side a shape of this doubled area is cut into so that
/// each piece stays within `largestTriangle`.
int piecesPerSide(double doubledArea, double largestTriangle);

/// Appends the parallelogram `quad` to `out`, cut along its own edges into
/// pieces whose triangles stay within `largestTriangle` (the quad as it is
/// when it is small enough). Where the texture runs along the quad's edges
/// the cuts fall on whole texels, so a renderer that rounds each corner to a
/// whole texel shows the pixels the whole quad would.
void appendInPieces(std::span<const gfx::Vertex, 4> quad, int textureWidth, int textureHeight,
                    double largestTriangle, std::vector<gfx::Vertex>& out);

/// The corner a fraction `t` of the way from `from` to `to`.
gfx::Vertex lerpVertex(const gfx::Vertex& from, const gfx::Vertex& to, float t);

}  // namespace backend
