/*
 * Draws the soda can motif and the logo as vector shapes on a cairo context that the caller
 * supplies. The can outline is a bare path, traced afresh for the body, the clip and the edge,
 * because clipping and stroking use a path up. The logo layers glow, can, bubbles and lettering in
 * that order, so the text ends up on top. Positions come from the arguments and fixed formulas, so
 * equal arguments give equal placement.
 */
#include "images/Brand.h"

#include <cmath>

#include "images/Paint.h"

namespace assetgen::images {

void canPath(cairo_t* cr, double cx, double cy, double w, double h) {
  // The logo's 130 x 230 can gets a neck inset of 15.6 and a rim step of 13.8, so its straight
  // sides begin 27.6 below the top.
  const double x = cx - w / 2, y = cy - h / 2, neck = w * 0.12, rim = h * 0.06;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + neck, y);
  cairo_line_to(cr, x + w - neck, y);
  cairo_curve_to(cr, x + w, y + rim * 0.5, x + w, y + rim, x + w, y + rim * 2);
  cairo_line_to(cr, x + w, y + h - rim * 2);
  cairo_curve_to(cr, x + w, y + h - rim, x + w, y + h - rim * 0.5, x + w - neck, y + h);
  cairo_line_to(cr, x + neck, y + h);
  cairo_curve_to(cr, x, y + h - rim * 0.5, x, y + h - rim, x, y + h - rim * 2);
  cairo_line_to(cr, x, y + rim * 2);
  cairo_curve_to(cr, x, y + rim, x, y + rim * 0.5, x + neck, y);
  cairo_close_path(cr);
}

void drawCan(cairo_t* cr, double cx, double cy, double w, double h, const Color& label, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  canPath(cr, 0, 0, w, h);
  paintShaded(cr, Color::hex(0xD8DDE6), w * 0.05);
  cairo_rectangle(cr, -w / 2, -h * 0.3, w, h * 0.6);
  cairo_save(cr);
  canPath(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_rectangle(cr, -w / 2, -h * 0.3, w, h * 0.6);
  paintShaded(cr, label, 0);
  ellipsePath(cr, 0, 0, w * 0.28, w * 0.28);
  paintFlat(cr, colors::white.withAlpha(0.85), 0);
  ellipsePath(cr, -w * 0.25, -h * 0.05, w * 0.07, h * 0.35);
  setColor(cr, colors::white.withAlpha(0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline waits until the clip is gone, because the clip would cut off the outer half of the
  // stroke.
  canPath(cr, 0, 0, w, h);
  setColor(cr, colors::ink);
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawBubbles(cairo_t* cr, double x, double y, double w, double h, int count, double phase, const Color& c) {
  for (int i = 0; i < count; ++i) {
    // a fixed scatter; each bubble rises by its own speed with the phase
    const double fx = std::fmod(i * 0.618034, 1.0), speed = 0.5 + std::fmod(i * 0.381966, 0.5);
    // Adding 1 keeps the dividend positive for phases from 0 to 1, as speed stays below 1. fmod
    // keeps the sign of its dividend, so a much larger phase would put bubbles above the box.
    const double fy = std::fmod(1.0 + std::fmod(i * 0.7548777, 1.0) - phase * speed, 1.0);
    const double r = (4 + std::fmod(i * 7.3, 10)) * std::min(w, h) / 400;
    const double bx = x + fx * w + std::sin((fy + i) * 6) * r, by = y + fy * h;
    ellipsePath(cr, bx, by, r, r);
    setColor(cr, c.withAlpha(0.25));
    cairo_fill_preserve(cr);
    setColor(cr, c.withAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.0, r * 0.2));
    cairo_stroke(cr);
    ellipsePath(cr, bx - r * 0.35, by - r * 0.35, r * 0.25, r * 0.25);
    setColor(cr, colors::white.withAlpha(0.8));
    cairo_fill(cr);
  }
}

void drawLogo(cairo_t* cr, double x, double y, double w, double h, double bump) {
  cairo_save(cr);
  const double s = 1 + 0.06 * bump;
  cairo_translate(cr, x + w / 2, y + h / 2);
  // At a bump of 1 the glow's 320 x 235 grows to 339.2 x 249.1, just within the half board of 340
  // x 250. Width and height scale separately, so a box of other proportions stretches the logo.
  cairo_scale(cr, s * w / 680, s * h / 500);
  // designed on a 680 x 500 board, centred on the origin; the glow fades
  // out inside the board, also at the bump's largest
  ovalGlow(cr, 0, 0, 320, 235, Color::hex(0x7CF3E0, 0.35));
  drawCan(cr, 200, -40, 130, 230, Color::hex(0xFF5C8A), 0.25);
  drawBubbles(cr, -300, -240, 600, 300, 18, 0.3, Color::hex(0xBFFCF2));
  cairo_save(cr);
  cairo_rotate(cr, -0.08);
  letteringInBox(cr, "QUORVEL", {"Comfortaa", 160, true}, -320, -110, 560, 170, Color::hex(0xFFD447), colors::ink, 11);
  letteringInBox(cr, "soda night sing-off", {"Comfortaa", 60, true}, -250, 70, 420, 70, Color::hex(0x7CF3E0),
                 colors::ink, 6);
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::images
