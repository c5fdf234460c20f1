/*
 * Turns cairo paths and text into finished shapes with one shared look. The path builders only add
 * to the context's current path. The paint functions then fill or stroke it several times with
 * preserving calls, and the last step clears it, so the next shape starts empty. Lettering goes
 * the same way: measure, turn the text into a path, stroke the outline, fill. Source colour, line
 * width, cap and join stay changed on the context after most of these calls, so callers must set
 * what they need before their own strokes.
 */
#include "images/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen::images {

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Caps the radius at half the shorter side, as larger corner arcs would overlap. A 100 by 20 box
  // asked for radius 15 gets 10 and ends in half circles.
  const double r = std::min({radius, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  // Shapes already in the path stay, so several can be painted together.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A scale by zero would put the whole cairo context into an error state, so an empty ellipse
  // adds nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Squeezes a unit circle into the ellipse. The path survives the restore below while the scale
  // does not, so a later outline keeps an even width all round.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

static void strokeOutline(cairo_t* cr, double outlineWidth, const Color& outline) {
  if (outlineWidth <= 0) {
    // Clears the path even without an outline. The callers' preserving fills leave it in place,
    // and it would otherwise join the next shape.
    cairo_new_path(cr);
    return;
  }
  setColor(cr, outline);
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void paintShaded(cairo_t* cr, const Color& base, double outlineWidth, const Color& outline) {
  double x0, y0, x1, y1;
  // Sizes the gradient from the path itself, so the light falls alike on shapes of any size. A 100
  // by 200 shape at the origin gets its highlight at (35, 60) and an outer circle of radius 170
  // around (40, 80).
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  const double w = x1 - x0, h = y1 - y0;
  // Light comes from above-left: a highlight in the upper third, the base
  // colour in the middle and a cooler shade towards the far edge.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(x0 + w * 0.35, y0 + h * 0.3, 0, x0 + w * 0.4, y0 + h * 0.4, std::max(w, h) * 0.85);
  const Color hi = base.lighter(0.3), lo = base.mix(Color::hex(0x2A1440, base.a), 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0.0, hi.r, hi.g, hi.b, hi.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1.0, lo.r, lo.g, lo.b, lo.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeOutline(cr, outlineWidth, outline);
}

void paintFlat(cairo_t* cr, const Color& base, double outlineWidth, const Color& outline) {
  setColor(cr, base);
  cairo_fill_preserve(cr);
  strokeOutline(cr, outlineWidth, outline);
}

void paintLimb(cairo_t* cr, const Color& base, double width, double outlineWidth) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (outlineWidth > 0) {
    setColor(cr, colors::ink);
    // The rim is a wider line under the coloured one: width 20 with outline 3 strokes 26 in ink,
    // of which 3 show on each side. It must be drawn first, or it would cover the base colour.
    cairo_set_line_width(cr, width + 2 * outlineWidth);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, base);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  // A thin highlight along the limb keeps it from reading as a flat tube.
  setColor(cr, base.lighter(0.25).withAlpha(base.a * 0.6));
  cairo_set_line_width(cr, width * 0.35);
  cairo_save(cr);
  cairo_translate(cr, -width * 0.15, -width * 0.15);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void paintInside(cairo_t* cr, const std::function<void()>& inside, const Color& rim, double rimWidth) {
  // Clipping consumes the path and `inside` may build others, so a copy is kept for the rim.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  inside();
  cairo_restore(cr);
  // Drops whatever path `inside` left behind. The copy goes back only after the restore, because
  // its coordinates are read under the current transform, which must be the one it was taken in.
  // The clip is gone by then too, so the rim's outer half is not cut off.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  strokeOutline(cr, rimWidth, rim);
}

void setLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& from, const Color& to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, p);  // the context holds the pattern from here
  cairo_pattern_destroy(p);
}

void verticalGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
  // Equal x values make the colour depend on y alone. Above y0 and below y1 the end colours simply
  // continue.
  setLinearGradient(cr, 0, y0, 0, y1, top, bottom);
  cairo_paint(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Color& c) {
  // Discards any pending path, which would otherwise be filled along with the circle. Callers must
  // paint their own shape before adding a glow.
  cairo_new_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  // Keeps the same red, green and blue at alpha 0, so the colour does not shift as it fades.
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void ovalGlow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling stretches the gradient together with the circle, which a radial pattern alone could
  // not do for an oval. Both radii must be above zero.
  cairo_scale(cr, rx, ry);
  glow(cr, 0, 0, 1, c);
  cairo_restore(cr);
}

static void selectFont(cairo_t* cr, const Font& font) {
  cairo_select_font_face(cr, font.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font.size);
}

TextSize measureText(cairo_t* cr, const std::string& text, const Font& font) {
  // The font choice is undone afterwards, so measuring leaves the caller's context as it was.
  cairo_save(cr);
  selectFont(cr, font);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  return {e.width, e.height, e.x_bearing, e.y_bearing, e.x_advance};
}

void lettering(cairo_t* cr, const std::string& text, const Font& font, double x, double y, const Color& fill,
               const Color& outline, double outlineWidth, Align align) {
  const TextSize size = measureText(cr, text, font);
  // Aligns the visible ink, not the pen origin. With x 100, bearing 2 and ink width 40, the pen
  // starts at 98, 78 or 58 for left, centre and right.
  double left = x - size.bearingX;
  if (align == Align::center) left = x - size.bearingX - size.width / 2;
  if (align == Align::right) left = x - size.bearingX - size.width;
  cairo_save(cr);
  selectFont(cr, font);
  cairo_new_path(cr);
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    setColor(cr, outline);
    // Doubled because the fill painted afterwards covers the inner half of the stroke, leaving
    // `outlineWidth` visible around the letters.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  double x0, y0, x1, y1;
  // Spans the gradient over the letters' real ink, so the light-to-dark run is complete whatever
  // the text.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  setLinearGradient(cr, 0, y0, 0, y1, fill.lighter(0.25), fill.darker(0.12));
  cairo_fill(cr);
  cairo_restore(cr);
}

void letteringInBox(cairo_t* cr, const std::string& text, const Font& font, double x, double y, double w, double h,
                    const Color& fill, const Color& outline, double outlineWidth) {
  Font fitted = font;
  TextSize size = measureText(cr, text, fitted);
  const double room = w - 2 * outlineWidth, tall = h - 2 * outlineWidth;
  if (size.width > room || size.height > tall) {
    // Takes the tighter of the two ratios and only ever shrinks. Text 250 by 10 at size 12 in a
    // 200 by 30 box without outline is scaled by 0.8 to 9.6. The floor of 1 avoids dividing by
    // zero for text without ink.
    fitted.size *= std::min(room / std::max(size.width, 1.0), tall / std::max(size.height, 1.0));
    size = measureText(cr, text, fitted);
  }
  // Puts the middle of the ink on the middle of the box. For y 0, h 30, bearing -10 and ink height
  // 10 the baseline is 20, so the ink covers 10 to 20.
  const double baseline = y + h / 2 - (size.bearingY + size.height / 2);
  lettering(cr, text, fitted, x + w / 2, baseline, fill, outline, outlineWidth, Align::center);
}

}  // namespace assetgen::images
