#pragma once
// A quad that is a copy of a texture rect onto a screen rect, mirrored or
// turned by quarters or neither, in the whole pixels and whole texels SDL's
// rect copy takes.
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
  /// How the source lies on the target, the way SDL's turned copy takes it:
  /// stretched with u along x and v along y over the target (over the
  /// target's shape turned back a quarter, when `turned`), mirrored along u
  /// and along v as asked, then, when `turned`, turned a quarter clockwise,
  /// which leaves u running down the screen and v from right to left.
  bool mirroredU = false;
  bool mirroredV = false;
  bool turned = false;

  /// Neither mirrored nor turned: a plain copy.
  bool plain() const { return !mirroredU && !mirroredV && !turned; }
};

/// The quad as a rect copy, when it is one: a screen-aligned rectangle of one
/// colour whose texture runs along the screen's axes or turned by a quarter,
/// either way round on each, and shows at least part of a texel. The corners
/// may come in either order around it. None for any other quad, or one whose
/// texels lie outside the texture.
///
/// SDL's software renderer draws a quad given as geometry a texel short when
/// it comes mirrored on one axis (a flipped sprite's corners run right to
/// left; its columns then read 4 3 2 2 1 0 instead of 5 4 3 2 1 0) and
/// scrambles one whose texture is turned; its copy is exact for every one.
std::optional<RectCopy> asRectCopy(std::span<const gfx::Vertex, 4> quad, int textureWidth, int textureHeight);

}  // namespace backend
