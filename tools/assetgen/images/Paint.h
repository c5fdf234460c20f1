#pragma once
// The drawing kit: paths, soft shading and lettering on a cairo context.
// Shapes are built as cairo paths first and then painted, so one outline
// and one shading rule give every sheet the same look.
#include <cairo.h>

#include <functional>
#include <string>

#include "images/Color.h"

namespace assetgen::images {

void setColor(cairo_t* cr, const Color& c);

// Paths (they only describe; a paint call below consumes them).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

/// Fills the current path with a soft light-from-above-left shading of
/// `base`, then outlines it. An outline width of 0 skips the outline.
void paintShaded(cairo_t* cr, const Color& base, double outlineWidth, const Color& outline = colors::ink);
/// Flat fill plus outline, for small parts where shading would be noise.
void paintFlat(cairo_t* cr, const Color& base, double outlineWidth, const Color& outline = colors::ink);
/// A thick round-capped stroke with a darker rim: limbs, hair strands.
void paintLimb(cairo_t* cr, const Color& base, double width, double outlineWidth);

/// Paints `inside` clipped to the current path, then outlines that path.
/// The path is consumed, so whatever `inside` draws starts from a clean one.
void paintInside(cairo_t* cr, const std::function<void()>& inside, const Color& rim, double rimWidth);

/// Makes the source a linear gradient from `from` at (x0, y0) to `to` at
/// (x1, y1).
void setLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& from, const Color& to);
/// Fills the whole clip with a vertical gradient from `top` to `bottom`.
void verticalGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);
/// A round glow: `c` at the centre fading to transparent at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, const Color& c);
/// An oval glow, fading out at `rx` and `ry` from the centre: one that must
/// fade out inside a frame wider than it is tall, so no frame edge cuts it.
void ovalGlow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c);

struct Font {
  std::string family = "DejaVu Sans";
  double size = 32;
  bool bold = true;
};

struct TextSize {
  double width = 0, height = 0;  // ink box
  double bearingX = 0, bearingY = 0;
  double advance = 0;
};

TextSize measureText(cairo_t* cr, const std::string& text, const Font& font);

enum class Align { left, center, right };

/// Lettering with an outline, the way the game's signs are painted:
/// (x, y) is the baseline point given by `align`.
void lettering(cairo_t* cr, const std::string& text, const Font& font, double x, double y, const Color& fill,
               const Color& outline, double outlineWidth, Align align = Align::left);

/// The same, shrunk to fit within `maxWidth` and centred in a box.
void letteringInBox(cairo_t* cr, const std::string& text, const Font& font, double x, double y, double w, double h,
                    const Color& fill, const Color& outline, double outlineWidth);

}  // namespace assetgen::images
