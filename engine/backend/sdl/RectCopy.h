#pragma once
// A quad that is a plain copy of a texture rect onto a screen rect, in the
// whole pixels and whole texels SDL's rect copy takes.
//
// SDL's software renderer copies such a quad as a rect when it comes as
// geometry, but it truncates the rect's position and size each on its own:
// two quads meeting at y = 432.00003 and y = 576 leave row 575 uncovered, and
// every cut through a large image opened such a row. Rounded here edge by
// edge, quads that share an edge share it exactly. A copy also interpolates
// nothing, so the triangle limit of that renderer does not apply to it.
#include <optional>
#include <span>

#include "gfx/Vertex.h"

namespace backend {

/// Half-open: columns left .. right - 1, rows top .. bottom - 1.
struct WholeRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
};

struct RectCopy {
  /// The pixels whose centres the quad covers.
  WholeRect target;
  /// The texels it shows, each edge rounded to the nearest texel.
  WholeRect source;
};

/// The quad as a rect copy, when it is one: a screen-aligned rectangle of one
/// colour whose texture runs along the same axes the same way round (neither
/// turned nor mirrored) and shows at least part of a texel. The corners may
/// come in either order around it. None for any other quad, or one whose
/// texels lie outside the texture.
std::optional<RectCopy> asRectCopy(std::span<const gfx::Vertex, 4> quad, int textureWidth, int textureHeight);

}  // namespace backend
