/*
 * Sizes a cast member to a pixel box and paints it, with a seat first for the dancers. The extent
 * table says how far a figure reaches beyond its body, and from it comes one body height that
 * scales seat and figure alike. Both share the feet as origin, with negative y pointing up, so
 * they stay aligned at any size.
 */
#include "images/Cast.h"

#include <algorithm>

#include "images/Looks.h"
#include "images/Paint.h"

namespace assetgen::images {
namespace {

bool seated(Cast c) { return c == Cast::dancer || c == Cast::dancerDark || c == Cast::dancerFlame; }

/// The dancer's seat, in figure units: a cardboard box, or a crate of
/// soda bottles for the "soda" dances.
void drawSeat(cairo_t* cr, Cast cast, const std::string& prop) {
  const bool soda = prop == "soda";
  Color body = soda ? Color::hex(0xE23B4E) : Color::hex(0xC98B52);
  if (cast == Cast::dancerDark) body = soda ? Color::hex(0x6B1238) : Color::hex(0x4B3A5E);
  // The flame dancer keeps this one colour for both seats, while the dark dancer has a colour for
  // each.
  if (cast == Cast::dancerFlame) body = Color::hex(0x8A4B2A);
  if (soda) {
    // bottle necks poking out behind the seat
    for (int i = 0; i < 4; ++i) {
      const double x = -20 + i * 11;
      roundedRectPath(cr, x, -46, 5, 12, 2);
      paintShaded(cr, Color::hex(0x8FE3D0, 0.95), 0.7);
      roundedRectPath(cr, x - 0.5, -47.5, 6, 3, 1);
      paintFlat(cr, Color::hex(0xFFD447), 0.6);
    }
  }
  // Painted after the bottle necks, which reach from -46 down to -34, so the seat's top edge at
  // -37 hides their lower ends.
  roundedRectPath(cr, -26, -37, 50, 37, 3);
  paintShaded(cr, body, 0.9);
  if (soda) {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 4; ++c) {
        roundedRectPath(cr, -22 + c * 11.5, -31 + r * 14, 8, 9, 2);
        paintFlat(cr, body.darker(0.35), 0.5);
      }
  } else {
    // tape and a printed fizz logo
    cairo_rectangle(cr, -5, -37, 8, 37);
    paintFlat(cr, body.lighter(0.25), 0);
    ellipsePath(cr, 12, -16, 6, 6);
    paintFlat(cr, body.darker(0.3).withAlpha(0.6), 0);
    for (int i = 0; i < 3; ++i) {
      ellipsePath(cr, 10 + i * 2.5, -22 - i * 3, 1 + i * 0.4, 1 + i * 0.4);
      paintFlat(cr, body.darker(0.3).withAlpha(0.6), 0);
    }
  }
  cairo_move_to(cr, -26, -35);
  cairo_line_to(cr, 24, -35);
  setColor(cr, body.lighter(0.35));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

}  // namespace

Extent extentOf(Cast cast) {
  switch (cast) {
    case Cast::conjurer:
    case Cast::conjurerDark:
    case Cast::conjurerWild:
      return {128, 90};
    case Cast::conjurerBig:
      return {134, 100};
    case Cast::flameGirl:
      return {118, 82};
    case Cast::boyFlame:
      return {104, 82};
    case Cast::dancer:
    case Cast::dancerDark:
    case Cast::dancerFlame:
      return {132, 70};  // smaller than the singers: she sits back on her seat
    default:
      return {100, 82};
  }
}

void drawCast(cairo_t* cr, Cast cast, const Pose& pose, double feetX, double feetY, double boxWidth, double boxHeight,
              bool mirror, const std::string& prop, bool withSeat) {
  const Extent e = extentOf(cast);
  // The tighter side decides. A conjurer (128 up, 90 across) in a box 90 wide and 256 high gets
  // min(200, 100) = 100 pixels of body height.
  const double height = std::min(boxHeight * 100 / e.up, boxWidth * 100 / e.across);
  if (seated(cast) && withSeat) {
    cairo_save(cr);
    cairo_translate(cr, feetX, feetY);
    // The seat runs from -26 to 24, slightly off centre, so it has to be flipped along with the
    // figure.
    cairo_scale(cr, (mirror ? -1 : 1) * height / 100, height / 100);
    drawSeat(cr, cast, prop);
    cairo_restore(cr);
  }
  drawFigure(cr, lookOf(cast), pose, feetX, feetY, height, mirror);
}

}  // namespace assetgen::images
