/*
 * Draws a cartoon character with cairo from a Look, which gives colours, body and hair, and a
 * Pose, which gives angles, expression and motion phases. drawFigure moves the origin to the feet
 * and scales 100 units to the requested height, then paints from back to front: aura or floor
 * light, legs, torso, head and front arm. The legs are placed in floor coordinates, while torso,
 * head and arms share a frame that pivots on the hip, so a leaning body keeps its feet planted.
 * drawHead paints the same head on its own. Since y grows downwards, heights are negative, and a
 * part called later covers earlier ones, so call order is layering.
 */
#include "images/Figure.h"

#include <algorithm>
#include <cmath>

#include "images/Paint.h"

namespace assetgen::images {
namespace {

// The figure is drawn in its own units: 100 units is the body height, the
// feet stand on y = 0 and the figure faces +x. Outlines are one width
// everywhere so characters drawn at any size share the same line.
constexpr double line = 0.85;

double rad(double degrees) { return degrees * M_PI / 180.0; }

/// Colours as a pose sees them: a miss drains them towards a bruised
/// violet, a death fades them towards a cold ghost blue.
Color tone(const Color& c, const Pose& p) {
  // Both mixes pass c's own alpha, so toning leaves transparency alone. A darken of 1 moves the
  // colour 45% of the way to violet.
  Color r = c.mix(Color::hex(0x3A2A5C, c.a), p.darken * 0.45);
  // Works on the already darkened colour, so a pose that sets both gets both tints. A fade of 0.6
  // mixes in 39% of the blue.
  return r.mix(Color::hex(0x9FB8E8, c.a), p.fade * 0.65);
}

struct Point {
  double x, y;
};

// Angles start at straight down and turn towards the front: 0 is down, 90 is forward and 180 is
// up, because y grows downwards. At 90 degrees and length 10 the point moves by (10, 0).
Point along(Point from, double degrees, double length) {
  return {from.x + std::sin(rad(degrees)) * length, from.y + std::cos(rad(degrees)) * length};
}

// Puts both segments in one path, a to the joint b to c, so paintLimb treats the bend as part of a
// single line.
void limb(cairo_t* cr, Point a, Point b, Point c, const Color& col, double width) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  paintLimb(cr, col, width, line);
}

// ---- face ---------------------------------------------------------------

enum class Eye { open, small, squeeze, happy, closed, half, dead, wide };
enum class Mouth { smile, open, wide, wavy, frown, flat, oh, grin, smirk };
enum class Brow { none, neutral, raised, worried, angry };

// One expression split into three parts that are drawn independently. The bot's head reads eye and
// mouth but has no brows.
struct Features {
  Eye eye;
  Mouth mouth;
  Brow brow;
};

// Several faces share all three parts: happy and laugh give the same result, so any difference
// between them has to come from the rest of the pose.
Features featuresOf(Face f) {
  switch (f) {
    case Face::neutral:
      return {Eye::open, Mouth::smile, Brow::neutral};
    case Face::sing:
      return {Eye::open, Mouth::open, Brow::raised};
    case Face::singWide:
      return {Eye::open, Mouth::wide, Brow::raised};
    case Face::worried:
      return {Eye::small, Mouth::wavy, Brow::worried};
    case Face::hurt:
      return {Eye::squeeze, Mouth::frown, Brow::worried};
    case Face::happy:
      return {Eye::happy, Mouth::wide, Brow::raised};
    case Face::grin:
      return {Eye::open, Mouth::grin, Brow::angry};
    case Face::annoyed:
      return {Eye::half, Mouth::flat, Brow::angry};
    case Face::sad:
      return {Eye::open, Mouth::frown, Brow::worried};
    case Face::shock:
      return {Eye::wide, Mouth::oh, Brow::raised};
    case Face::evilGrin:
      return {Eye::half, Mouth::grin, Brow::angry};
    case Face::laugh:
      return {Eye::happy, Mouth::wide, Brow::raised};
    case Face::closed:
      return {Eye::closed, Mouth::smile, Brow::neutral};
    case Face::dead:
      return {Eye::dead, Mouth::wavy, Brow::none};
    case Face::smug:
      return {Eye::half, Mouth::smirk, Brow::raised};
    case Face::sweat:
      return {Eye::open, Mouth::wavy, Brow::worried};
    case Face::bored:
      return {Eye::half, Mouth::flat, Brow::neutral};
  }
  // Reached when f matches no case, and gives the neutral face.
  return {Eye::open, Mouth::smile, Brow::neutral};
}

// Draws one eye centred on (x, y); sx narrows it sideways. The line-only kinds are single strokes,
// while the default branch builds white, iris, pupil and highlight for the rest.
void drawEye(cairo_t* cr, const Look& look, const Pose& p, Eye kind, double x, double y, double sx) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Still in force when strokeInk runs, so a narrowed eye also gets thinner upright strokes.
  cairo_scale(cr, sx, 1);
  const Color inkc = colors::ink;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto strokeInk = [&](double w) {
    setColor(cr, inkc);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  switch (kind) {
    case Eye::squeeze:
      cairo_move_to(cr, -2.4, -2.2);
      cairo_line_to(cr, 1.8, 0);
      cairo_line_to(cr, -2.4, 2.2);
      strokeInk(1.1);
      break;
    case Eye::happy:
      // With y pointing down, angles between pi and 2 pi lie on the upper half of the circle, so
      // this is an arch. cairo_arc draws a line from any leftover current point, so the path must
      // be empty here.
      cairo_arc(cr, 0, 1.2, 2.6, M_PI * 1.1, M_PI * 1.9);
      strokeInk(1.1);
      break;
    case Eye::closed:
      // Runs backwards from 0.85 pi to 0.15 pi through the lowest point, giving a hanging curve,
      // the reverse of the happy arch.
      cairo_arc_negative(cr, 0, -1.5, 2.6, M_PI * 0.85, M_PI * 0.15);
      strokeInk(1.0);
      break;
    case Eye::dead:
      cairo_move_to(cr, -2.2, -2.2);
      cairo_line_to(cr, 2.2, 2.2);
      cairo_move_to(cr, 2.2, -2.2);
      cairo_line_to(cr, -2.2, 2.2);
      strokeInk(1.0);
      break;
    default: {
      const double ry = kind == Eye::wide ? 4.3 : 3.7, rx = kind == Eye::wide ? 3.0 : 2.6;
      ellipsePath(cr, 0, 0, rx, ry);
      paintFlat(cr, Color::hex(0xFFFDF7), 0.7);
      const double ir = kind == Eye::small || kind == Eye::wide ? 1.2 : 1.9;
      // The iris travels within the space it leaves free in the white, so a small one wanders
      // further. With lookX at 1, an open eye moves it (2.6 - 1.9) * 0.7 = 0.49 and a wide one
      // (3.0 - 1.2) * 0.7 = 1.26. The 0.4 rests the gaze slightly below centre.
      const double ix = p.lookX * (rx - ir) * 0.7, iy = p.lookY * (ry - ir) * 0.6 + 0.4;
      // The clip keeps iris, highlight and drooping lid inside the white. It needs its own save,
      // as a cairo clip can only shrink until a restore.
      cairo_save(cr);
      ellipsePath(cr, 0, 0, rx, ry);
      cairo_clip(cr);
      const Color iris = look.glowingEyes ? look.accent : look.eyes;
      ellipsePath(cr, ix, iy, ir, ir * 1.35);
      paintFlat(cr, tone(iris, p), 0);
      ellipsePath(cr, ix, iy, ir * 0.5, ir * 0.7);
      paintFlat(cr, colors::ink, 0);
      ellipsePath(cr, ix - ir * 0.35, iy - ir * 0.6, ir * 0.35, ir * 0.35);
      paintFlat(cr, colors::white, 0);
      if (kind == Eye::half) {
        cairo_rectangle(cr, -rx - 1, -ry - 1, 2 * rx + 2, ry * 1.05);
        paintFlat(cr, tone(look.skin, p).darker(0.08), 0);
      }
      cairo_restore(cr);
      // The lid's edge is stroked after the clip is gone, so its round caps are not cut off at the
      // rim.
      if (kind == Eye::half) {
        cairo_move_to(cr, -rx, -ry * 0.05);
        cairo_line_to(cr, rx, -ry * 0.05);
        strokeInk(0.9);
      }
      // The rim is drawn again because iris and lid may have covered its inner half, and outside
      // the clip so that its outer half survives.
      ellipsePath(cr, 0, 0, rx, ry);
      strokeInk(0.7);
      // Also outside the clip, so the halo spreads onto the face. The line-only kinds never reach
      // this, so a closed or dead eye does not glow.
      if (look.glowingEyes) glow(cr, ix, iy, 5, look.accent.withAlpha(0.45));
    }
  }
  cairo_restore(cr);
}

void drawMouth(cairo_t* cr, Mouth kind, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const Color inside = Color::hex(0x5B1A2E), tongue = Color::hex(0xE8607A);
  // An open mouth with corners at (-w, -0.3h) and (w, -0.3h). The lower curve bottoms out at 0.75h
  // and the upper lip sags a little.
  auto openShape = [&](double w, double h) {
    cairo_move_to(cr, -w, -h * 0.3);
    cairo_curve_to(cr, -w * 0.6, h * 1.1, w * 0.6, h * 1.1, w, -h * 0.3);
    cairo_curve_to(cr, w * 0.4, -h * 0.15, -w * 0.4, -h * 0.15, -w, -h * 0.3);
    cairo_close_path(cr);
    paintFlat(cr, inside, 0.8);
    // The tongue is centred on the lowest point of the lower lip, so half of it would hang over
    // the chin without this clip. For h = 3.2 the lip ends at 2.4 while the tongue reaches 3.68.
    cairo_save(cr);
    cairo_move_to(cr, -w, -h * 0.3);
    cairo_curve_to(cr, -w * 0.6, h * 1.1, w * 0.6, h * 1.1, w, -h * 0.3);
    cairo_close_path(cr);
    cairo_clip(cr);
    ellipsePath(cr, 0, h * 0.75, w * 0.55, h * 0.4);
    paintFlat(cr, tongue, 0);
    cairo_restore(cr);
  };
  switch (kind) {
    case Mouth::smile:
      cairo_move_to(cr, -2.6, -0.5);
      cairo_curve_to(cr, -1.2, 1.4, 1.2, 1.4, 2.6, -0.5);
      setColor(cr, colors::ink);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Mouth::open:
      openShape(2.6, 3.2);
      break;
    case Mouth::wide:
      openShape(3.8, 4.4);
      break;
    case Mouth::oh:
      ellipsePath(cr, 0, 0.6, 1.6, 2.2);
      paintFlat(cr, inside, 0.8);
      break;
    case Mouth::wavy:
      cairo_move_to(cr, -3, 0.5);
      cairo_curve_to(cr, -2, -0.8, -1, 1.5, 0, 0.3);
      cairo_curve_to(cr, 1, -0.8, 2, 1.5, 3, 0.2);
      setColor(cr, colors::ink);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Mouth::frown:
      cairo_move_to(cr, -2.4, 1.4);
      cairo_curve_to(cr, -1.0, -0.6, 1.0, -0.6, 2.4, 1.4);
      setColor(cr, colors::ink);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Mouth::flat:
      cairo_move_to(cr, -2.2, 0.4);
      cairo_line_to(cr, 2.2, 0.1);
      setColor(cr, colors::ink);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Mouth::grin:
      cairo_move_to(cr, -3.8, -0.8);
      cairo_curve_to(cr, -2, 3.4, 2, 3.4, 3.8, -1.4);
      cairo_close_path(cr);
      paintFlat(cr, Color::hex(0xFFFDF7), 0.8);
      cairo_move_to(cr, -3.2, 0.2);
      cairo_line_to(cr, 3.3, -0.3);
      for (double tx = -1.8; tx < 3; tx += 1.6) {
        cairo_move_to(cr, tx, -0.6);
        cairo_line_to(cr, tx, 1.6);
      }
      // Bite line and tooth gaps are stroked together, so the translucent ink does not get darker
      // where they cross.
      setColor(cr, colors::ink.withAlpha(0.6));
      cairo_set_line_width(cr, 0.35);
      cairo_stroke(cr);
      break;
    case Mouth::smirk:
      cairo_move_to(cr, -2.4, 0.6);
      cairo_curve_to(cr, -0.5, 1.3, 1.5, 0.6, 2.8, -1.2);
      setColor(cr, colors::ink);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
}

// Places one brow over an eye. inner marks the brow at the smaller x, whose slope is the mirror
// image of the other's.
void drawBrow(cairo_t* cr, Brow kind, double x, double y, double sx, bool inner) {
  if (kind == Brow::none) return;
  double a = 0, dy = 0;
  switch (kind) {
    case Brow::raised:
      dy = -1.2;
      break;
    case Brow::worried:
      a = inner ? -0.35 : 0.35;
      break;
    case Brow::angry:
      // A positive angle lowers the +x end, so the inner brow dips forwards and the outer one dips
      // back, and the two form a V. Worried uses the opposite signs.
      a = inner ? 0.4 : -0.4;
      break;
    default:
      break;
  }
  cairo_save(cr);
  cairo_translate(cr, x, y + dy);
  cairo_scale(cr, sx, 1);
  cairo_rotate(cr, a);
  cairo_move_to(cr, -2.4, 0.3);
  cairo_curve_to(cr, -1, -0.6, 1, -0.6, 2.4, 0.3);
  setColor(cr, colors::ink);
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---- hair and hats ------------------------------------------------------

void backHair(cairo_t* cr, const Look& look, const Pose& p) {
  const Color h = tone(look.hair, p);
  // Added to the lower points and not to the roots, so the hair swings from the scalp. In
  // longWaves the tip moves 1.5 times as far: a hairSwing of 1 takes it from x = -10 to -4.
  const double sw = p.hairSwing * 4;
  switch (look.hairStyle) {
    case Hair::longWaves:
      cairo_move_to(cr, -12, -8);
      cairo_curve_to(cr, -20 + sw, 8, -18 + sw, 22, -10 + sw * 1.5, 30);
      cairo_curve_to(cr, -6 + sw, 26, -2 + sw, 30, 2 + sw, 26);
      cairo_curve_to(cr, 4, 18, 10, 14, 12, 6);
      cairo_curve_to(cr, 14, -8, -8, -16, -12, -8);
      paintShaded(cr, h, line);
      break;
    case Hair::bob:
      cairo_move_to(cr, -14, -6);
      cairo_curve_to(cr, -18 + sw, 6, -15 + sw, 13, -8 + sw, 14);
      cairo_curve_to(cr, -2, 15, 6, 12, 12, 6);
      cairo_curve_to(cr, 14, -8, -8, -16, -14, -6);
      paintShaded(cr, h, line);
      break;
    case Hair::wild:
      cairo_move_to(cr, -10, -12);
      for (int i = 0; i < 7; ++i) {
        const double a = rad(200 - i * 24), r0 = 15, r1 = 25 + (i % 2) * 5;
        // The two sign changes cancel, leaving sin(a) * r1 + 8, so the spikes fan from behind the
        // head to below it. Without swing the first tip lies near (-27.5, -0.6) and the last near
        // (10, 28.7).
        cairo_line_to(cr, std::cos(a) * r1 - 4 + sw, std::sin(-a) * r1 * -1 + 8);
        // The notch between two spikes sits 12 degrees further round on the smaller radius and
        // takes no swing, so just the tips move.
        cairo_line_to(cr, std::cos(a - rad(12)) * r0 - 2, std::sin(-(a - rad(12))) * r0 * -1 + 6);
      }
      cairo_line_to(cr, 12, 6);
      cairo_line_to(cr, -12, 14);
      cairo_close_path(cr);
      paintShaded(cr, h, line);
      break;
    case Hair::flames: {
      // Flames lick upwards and backwards; the flicker phase moves the tips.
      const double f = p.flicker * 2 * M_PI;
      cairo_move_to(cr, -14, 8);
      for (int i = 0; i < 6; ++i) {
        // Each lock lags the last by 1.7 radians so the tips do not rise together, and odd locks
        // stand 5 higher. At flicker 0 the first two tips are at y = -28 and about -39. Flicker 1
        // repeats flicker 0, so a loop closes without a jump.
        const double bx = -14 + i * 5.5, tip = 18 + 6 * std::sin(f + i * 1.7) + (i % 2) * 5;
        cairo_curve_to(cr, bx - 2, -10, bx - 8 + sw, -tip, bx - 6 + sw, -tip - 10);
        // Ends at bx + 5.5, which is the next lock's bx, so the outline stays continuous. The 5.5
        // has to match the step used for bx.
        cairo_curve_to(cr, bx + 1, -tip + 2, bx + 4, -12, bx + 5.5, -8);
      }
      cairo_curve_to(cr, 18, 0, 14, 8, 12, 6);
      cairo_close_path(cr);
      // Runs upwards from y = 10 to y = -40: hair colour at the scalp, the shade at y = -20 and
      // pale yellow towards the tips.
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, -40);
      const Color a = tone(look.hair, p), b = tone(look.hairShade, p), c = tone(Color::hex(0xFFF3A0), p);
      cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.6, b.r, b.g, b.b, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 1);
      cairo_set_source(cr, g);
      // Keeps the path for the outline below. Destroying the pattern afterwards drops just this
      // function's reference, as the context holds its own while it is the source.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      setColor(cr, colors::ink);
      cairo_set_line_width(cr, line);
      cairo_stroke(cr);
      // The light cast by the flames dims as the pose darkens and is gone at darken 1.
      glow(cr, 0, -20, 30, Color::hex(0xFFB347, 0.25 * (1 - p.darken)));
      break;
    }
    default:
      break;
  }
}

void frontHair(cairo_t* cr, const Look& look, const Pose& p) {
  const Color h = tone(look.hair, p);
  // Used by the tuft shape alone, where it shifts two curve handles up or down. The ends of those
  // curves stay put, so the crown bounces without coming off the brow.
  const double sw = p.hairSwing * 1.5;
  switch (look.hairStyle) {
    case Hair::tuft:
    case Hair::flameTips: {
      // A fluffy crown with three forward-swept locks over the brow.
      cairo_move_to(cr, -15, 2);
      cairo_curve_to(cr, -19, -8, -12, -20, 0, -19);
      cairo_curve_to(cr, 6, -24 + sw, 10, -19, 9, -17);
      cairo_curve_to(cr, 16, -20 + sw, 20, -12, 14, -9);
      cairo_curve_to(cr, 18, -6, 17, -2, 13, -3);
      cairo_curve_to(cr, 12, -7, 8, -9, 5, -8);
      cairo_curve_to(cr, 4, -5, 1, -4, -1, -6);
      cairo_curve_to(cr, -4, -6, -6, -2, -8, 3);
      cairo_curve_to(cr, -10, 0, -12, 2, -15, 2);
      cairo_close_path(cr);
      paintShaded(cr, h, line);
      if (look.hairStyle == Hair::flameTips) {
        const double f = p.flicker * 2 * M_PI;
        for (int i = 0; i < 3; ++i) {
          // A step of 2.1 radians is about a third of a turn, so the three tips spread evenly over
          // the cycle, each between y = -22 and -28.
          const double bx = -6 + i * 7, tip = -25 - 3 * std::sin(f + i * 2.1);
          cairo_move_to(cr, bx - 3, -18 + i);
          cairo_curve_to(cr, bx - 3, -22, bx - 2, tip + 3, bx, tip);
          cairo_curve_to(cr, bx + 2, tip + 4, bx + 3, -22, bx + 3, -18 + i);
          cairo_close_path(cr);
          paintShaded(cr, tone(look.hairShade, p), line * 0.8);
        }
      }
      break;
    }
    case Hair::longWaves:
    case Hair::bob:
    case Hair::wild:
      cairo_move_to(cr, -14, 4);
      cairo_curve_to(cr, -17, -10, -8, -19, 2, -17);
      cairo_curve_to(cr, 12, -16, 17, -8, 15, 0);
      cairo_curve_to(cr, 12, -6, 9, -8, 6, -7);
      cairo_curve_to(cr, 5, -4, 2, -3, 0, -6);
      cairo_curve_to(cr, -3, -6, -6, -3, -8, 2);
      cairo_curve_to(cr, -10, -1, -12, 1, -14, 4);
      cairo_close_path(cr);
      paintShaded(cr, h, line);
      break;
    case Hair::flames:
      cairo_move_to(cr, -13, 2);
      cairo_curve_to(cr, -15, -10, -6, -18, 3, -16);
      cairo_curve_to(cr, 11, -15, 16, -8, 14, -2);
      cairo_curve_to(cr, 10, -7, 6, -6, 4, -8);
      cairo_curve_to(cr, 1, -4, -4, -6, -7, 0);
      cairo_close_path(cr);
      paintShaded(cr, tone(look.hairShade, p), line);
      break;
    case Hair::none:
      break;
  }
}

void headwear(cairo_t* cr, const Look& look, const Pose& p) {
  switch (look.headwear) {
    case Headwear::headphones:
      // cairo_arc would draw a line from a leftover current point to the band's start, so the path
      // is emptied first.
      cairo_new_path(cr);
      // Runs over the top, as these angles have negative sines: from behind the head near (-19.4,
      // -2.4) to above the brow near (5.3, -15.3).
      cairo_arc(cr, -3, -1, 16.5, rad(185), rad(300));
      paintLimb(cr, tone(look.accent.darker(0.2), p), 2.4, line);
      roundedRectPath(cr, -11, -4, 7.5, 10, 3);
      paintShaded(cr, tone(look.accent, p), line);
      roundedRectPath(cr, -9.5, -2.5, 3, 7, 1.5);
      paintFlat(cr, tone(look.accent.darker(0.35), p), 0);
      break;
    case Headwear::conjurerHat: {
      const Color hat = tone(look.topTrim.darker(0.1), p);
      // Subtracted below, while the back hair adds its swing, so the hat's point goes backwards
      // when the hair goes forwards. The cone's base does not move and stays seated on the brim.
      const double sw = p.hairSwing * 3;
      // brim
      ellipsePath(cr, 0, -12, 22, 5);
      paintShaded(cr, hat, line);
      // cone, bent backwards with a soft kink
      cairo_move_to(cr, -12, -13);
      cairo_curve_to(cr, -10, -30, -8, -38, -14 - sw, -46);
      cairo_curve_to(cr, -22 - sw, -50, -26 - sw, -46, -28 - sw, -42);
      cairo_curve_to(cr, -16 - sw, -42, -2, -34, 12, -13);
      cairo_close_path(cr);
      paintShaded(cr, hat, line);
      // fizz band with bubbles
      cairo_move_to(cr, -12, -13);
      cairo_curve_to(cr, -4, -16, 6, -16, 12, -13);
      cairo_line_to(cr, 10, -18);
      cairo_curve_to(cr, 4, -21, -6, -21, -11, -18);
      cairo_close_path(cr);
      paintFlat(cr, tone(look.accent, p), line * 0.8);
      for (int i = 0; i < 4; ++i) {
        // Higher bubbles are larger, and each bobs by up to 3 units one radian out of step with
        // its neighbour. Subtracting sw keeps them beside the swinging cone.
        const double bx = -16 + i * 3 - sw, by = -30 - i * 5 - 3 * std::sin(p.flicker * 2 * M_PI + i);
        ellipsePath(cr, bx - 8, by, 1.2 + i * 0.3, 1.2 + i * 0.3);
        paintFlat(cr, tone(look.accent.lighter(0.4), p).withAlpha(0.9), 0.4);
      }
      break;
    }
    default:
      break;
  }
}

// Stands in for the whole usual head, so hair, headwear and skin have no effect on a bot. Brows
// and lookY are not read either.
void botHead(cairo_t* cr, const Look& look, const Pose& p, const Features& f) {
  // A cabinet-screen head: a rounded CRT whose face is drawn in pixels.
  roundedRectPath(cr, -17, -15, 34, 29, 7);
  paintShaded(cr, tone(look.top, p), line);
  roundedRectPath(cr, -13, -11, 26, 20, 5);
  paintFlat(cr, tone(Color::hex(0x0E2B2E), p), line * 0.7);
  const Color px = tone(look.accent, p);
  auto pixel = [&](double x, double y) {
    // Slightly wider than the 2-unit step between neighbouring eye pixels, so they overlap and
    // show no seam.
    cairo_rectangle(cr, x, y, 2.1, 2.1);
    setColor(cr, px);
    cairo_fill(cr);
  };
  auto eye = [&](double cx) {
    switch (f.eye) {
      case Eye::squeeze:
      case Eye::happy:
      case Eye::closed:
        // Three pixels in a row. For happy the outer two drop by 2, turning the flat bar into an
        // arch.
        for (int i = -1; i <= 1; ++i) pixel(cx + i * 2, -4 + std::abs(i) * (f.eye == Eye::happy ? 2 : 0));
        break;
      case Eye::dead:
        for (int i = -1; i <= 1; ++i) {
          // This pixel and the next walk opposite diagonals and meet in the middle, forming an X.
          pixel(cx + i * 2, -5 + i * 2);
          pixel(cx + i * 2, -5 - i * 2);
        }
        break;
      default:
        // the "v" eyes that give the machine its name
        pixel(cx - 2, -6);
        pixel(cx + 2, -6);
        pixel(cx - 1, -4);
        pixel(cx + 1, -4);
        pixel(cx, -2);
    }
  };
  // Both eyes shift by the same amount, which keeps their spacing.
  eye(-5 + p.lookX);
  eye(5 + p.lookX);
  const bool open = f.mouth == Mouth::open || f.mouth == Mouth::wide || f.mouth == Mouth::oh;
  const int w = f.mouth == Mouth::wide ? 4 : 3;
  // A closed mouth is a flat bar of seven pixels, so smile, frown and wavy look alike here. An
  // open one leaves its two corners at y = 3 and drops the pixels between them to 5; the extra row
  // below thickens that part. A wide mouth has nine pixels, seven of them lowered.
  for (int i = -w; i <= w; ++i) pixel(i * 2.1 - 1, 3 + (open && std::abs(i) < w ? 2 : 0));
  if (open)
    for (int i = -w + 1; i < w; ++i) pixel(i * 2.1 - 1, 5.2);
  glow(cr, 0, -1, 16, px.withAlpha(0.18));
  // antenna
  cairo_move_to(cr, 4, -15);
  // The base stays fixed and the tip swings. The ball below repeats the same x expression, so the
  // two must change together.
  cairo_line_to(cr, 7 + p.hairSwing * 3, -23);
  paintLimb(cr, tone(look.top.darker(0.3), p), 1.2, line * 0.6);
  ellipsePath(cr, 7 + p.hairSwing * 3, -24, 2.4, 2.4);
  paintShaded(cr, tone(look.accent, p), line * 0.7);
}

// Draws the head around its own centre in a space where the skull is 15 units in radius. Callers
// set position, size and tilt first. Back hair comes before the skull, and fringe and hat after
// the face, so the fringe can fall over the brows.
void headLocal(cairo_t* cr, const Look& look, const Pose& p) {
  const Features f = featuresOf(p.face);
  if (look.body == Body::bot) {
    botHead(cr, look, p, f);
    return;
  }
  backHair(cr, look, p);
  // ear and head
  ellipsePath(cr, 0, 0, 15, 14.2);
  paintShaded(cr, tone(look.skin, p), line);
  if (look.hairStyle == Hair::tuft || look.hairStyle == Hair::flameTips || look.hairStyle == Hair::flames) {
    ellipsePath(cr, -11, 2, 2.4, 3.2);
    paintShaded(cr, tone(look.skin.darker(0.05), p), line * 0.8);
  }
  // cheeks
  ellipsePath(cr, 11, 4.5, 2.6, 1.6);
  // The blush is not toned but thins out with fade: at 0.6 its strength drops from 0.35 to 0.14.
  paintFlat(cr, Color::hex(0xFF7A8A, 0.35 * (1 - p.fade)), 0);
  ellipsePath(cr, 1, 4.5, 2.2, 1.4);
  paintFlat(cr, Color::hex(0xFF7A8A, 0.3 * (1 - p.fade)), 0);
  drawEye(cr, look, p, f.eye, 8.2, -0.5, 1.0);
  // The second eye is narrowed to 0.78 for a three-quarter view. The brows repeat the x positions
  // and widths of the eyes, so move them as pairs.
  drawEye(cr, look, p, f.eye, 1.2, -0.5, 0.78);
  drawBrow(cr, f.brow, 8.2, -6.5, 1.0, false);
  drawBrow(cr, f.brow, 1.2, -6.5, 0.78, true);
  drawMouth(cr, f.mouth, 6.2, 7.6);
  // The sweat drop needs darken above 0.5, not equal to it, so the dialogue's dark1 and dark2
  // faces, at exactly 0.5, do not get it.
  if (p.face == Face::sweat || p.face == Face::worried || p.darken > 0.5) {
    cairo_move_to(cr, 13, -9);
    cairo_curve_to(cr, 15.5, -5, 15.5, -3, 13, -3);
    cairo_curve_to(cr, 10.5, -3, 10.5, -5, 13, -9);
    paintFlat(cr, Color::hex(0x9BE3FF, 0.9), 0.5);
  }
  frontHair(cr, look, p);
  headwear(cr, look, p);
}

// ---- body ---------------------------------------------------------------

Point knee(Point hip, Point foot, double length, double forward) {
  // Finds the joint of a leg made of two equal halves: it lies on the perpendicular through the
  // midpoint between hip and foot. The two points must differ, since d is a divisor.
  const double dx = foot.x - hip.x, dy = foot.y - hip.y, d = std::hypot(dx, dy);
  // When the foot is further away than the leg is long, the clamp puts the knee on the midpoint
  // and the leg is drawn straight. A standing pose with no spread or crouch has h near 5.8; a
  // stretch of 1 already reaches the clamp.
  const double half = std::max(0.0, (length / 2) * (length / 2) - (d / 2) * (d / 2));
  const double h = std::sqrt(half);
  const double nx = -dy / d, ny = dx / d;  // perpendicular
  // Of the two possible knees, takes the one on the side that forward's sign names, so a positive
  // value bends the knee towards +x.
  const double s = (nx * forward >= 0) ? 1 : -1;
  return {(hip.x + foot.x) / 2 + nx * h * s, (hip.y + foot.y) / 2 + ny * h * s};
}

// foot is the point on the ground below the ankle. The shoe runs from 6 units behind it at most to
// nearly 9 ahead, always towards +x.
void shoe(cairo_t* cr, const Look& look, const Pose& p, Point foot) {
  cairo_move_to(cr, foot.x - 5, foot.y);
  cairo_curve_to(cr, foot.x - 6, foot.y - 5, foot.x + 2, foot.y - 6.5, foot.x + 6, foot.y - 3);
  cairo_curve_to(cr, foot.x + 9, foot.y - 1.5, foot.x + 8.5, foot.y, foot.x + 6, foot.y);
  cairo_close_path(cr);
  paintShaded(cr, tone(look.shoes, p), line);
  cairo_move_to(cr, foot.x - 5, foot.y - 0.2);
  cairo_line_to(cr, foot.x + 7.5, foot.y - 0.2);
  setColor(cr, tone(Color::hex(0xF4F1EA), p));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Works in floor coordinates, before the body's lean is applied. Robes show just the shoes, seated
// figures dangle their legs, and the others bend their knees between a moving hip and fixed feet.
void legs(cairo_t* cr, const Look& look, const Pose& p, Point hip) {
  const double spread = p.legSpread / 2;
  if (look.body == Body::robe) {
    // Uses no hip position, since the skirt painted afterwards hides everything above the shoes.
    for (double side : {-1.0, 1.0}) shoe(cr, look, p, {side * (5 + spread) + 1, 0});
    return;
  }
  if (look.body == Body::seated) {
    // Sitting on the edge of a prop: thighs forward, shins dangling, the
    // feet swinging with the beat.
    for (double side : {-1.0, 1.0}) {
      // The opposite signs send one foot forwards while the other goes back. Both rise with the
      // size of the kick: at kick 1 they move 5 units sideways and 3 up.
      const double k = side * p.kick;
      Point h{hip.x + side * 3.5, hip.y};
      Point kn{hip.x + 13 + side * 2.5, hip.y + 1.5};
      Point f{kn.x + 3 + k * 5, hip.y + 19 - std::abs(k) * 3};
      limb(cr, h, kn, f, tone(look.skin, p), 6.4);
      cairo_save(cr);
      // Moving the origin to the ankle first makes the shoe turn about it. That is why the shoe is
      // then drawn at (0, 0).
      cairo_translate(cr, f.x - 1, f.y + 2.5);
      cairo_rotate(cr, k * 0.3);
      shoe(cr, look, p, {0, 0});
      cairo_restore(cr);
    }
    // a short pleated skirt over the lap
    cairo_move_to(cr, hip.x - 10, hip.y - 6);
    cairo_line_to(cr, hip.x + 12, hip.y - 6);
    cairo_curve_to(cr, hip.x + 18, hip.y - 2, hip.x + 19, hip.y + 3, hip.x + 16, hip.y + 5);
    cairo_line_to(cr, hip.x - 9, hip.y + 4);
    cairo_curve_to(cr, hip.x - 12, hip.y + 1, hip.x - 12, hip.y - 3, hip.x - 10, hip.y - 6);
    cairo_close_path(cr);
    paintShaded(cr, tone(look.bottom, p), line);
    return;
  }
  const Color pants = tone(look.bottom, p);
  const double width = look.body == Body::bot ? 5 : 7.5;
  for (double side : {-1.0, 1.0}) {
    Point h{hip.x + side * 4.5, hip.y};
    // The ankle, 2.5 units above the floor; the leg length passed to knee is shortened by the same
    // amount. Its place does not depend on the hip, so a crouch bends the knees and leaves the
    // shoes where they are.
    Point f{side * (6.5 + spread), -2.5};
    Point k = knee(h, f, 38 - 2.5, 1);
    limb(cr, h, k, f, look.body == Body::bot ? tone(Color::hex(0x9AA4B5), p) : pants, width);
    if (look.body == Body::bot) {
      ellipsePath(cr, k.x, k.y, 3, 3);
      paintShaded(cr, tone(look.accent.darker(0.3), p), line * 0.7);
    }
    shoe(cr, look, p, {f.x, 0});
  }
}

// Drawn in the body's frame, with the hip at the origin and shoulderY negative. Bulk widens the
// outline but not its height, and the lower edge goes just below 0 to overlap the legs or skirt.
void torso(cairo_t* cr, const Look& look, const Pose& p, double shoulderY) {
  const double b = look.bulk;
  const Color top = tone(look.top, p), trim = tone(look.topTrim, p);
  switch (look.body) {
    case Body::robe: {
      // bodice; the skirt is drawn with the legs so it stays on the floor
      cairo_move_to(cr, -8 * b, 2);
      cairo_curve_to(cr, -10 * b, -10, -11 * b, shoulderY + 4, -8 * b, shoulderY);
      cairo_curve_to(cr, -3, shoulderY - 2.5, 3, shoulderY - 2.5, 8 * b, shoulderY);
      cairo_curve_to(cr, 11 * b, shoulderY + 4, 10 * b, -10, 8 * b, 2);
      cairo_close_path(cr);
      paintShaded(cr, top, line);
      cairo_move_to(cr, -8 * b, 1);
      cairo_line_to(cr, 8 * b, 1);
      paintLimb(cr, tone(look.accent, p), 2.2, line * 0.7);
      // a star clasp at the collar
      cairo_move_to(cr, 2, shoulderY + 1);
      for (int i = 1; i <= 10; ++i) {
        // Ten steps of 36 degrees alternate between inner and outer radius, starting from straight
        // up, which makes five points. The tenth step lands on the starting tip.
        const double r = i % 2 ? 1.2 : 3, a = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, 2 + std::cos(a) * r, shoulderY + 4 + std::sin(a) * r);
      }
      cairo_close_path(cr);
      paintFlat(cr, tone(look.accent.lighter(0.3), p), line * 0.6);
      break;
    }
    case Body::bot:
      // shoulderY is negative, so the height comes out positive: for -25 it is 28, reaching from
      // the shoulders to 3 below the hip.
      roundedRectPath(cr, -11 * b, shoulderY, 22 * b, -shoulderY + 3, 5);
      paintShaded(cr, top, line);
      roundedRectPath(cr, -6, shoulderY + 6, 12, 9, 2);
      paintFlat(cr, tone(Color::hex(0x1B1B2E), p), line * 0.7);
      for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, -4 + i * 4, shoulderY + 19, 1.4, 1.4);
        paintShaded(cr, tone(i == 1 ? look.accent : trim, p), line * 0.5);
      }
      break;
    default: {
      cairo_move_to(cr, -10 * b, 3);
      cairo_curve_to(cr, -11 * b, -8, -12 * b, shoulderY + 5, -9 * b, shoulderY);
      cairo_curve_to(cr, -4, shoulderY - 3, 4, shoulderY - 3, 9 * b, shoulderY);
      cairo_curve_to(cr, 12 * b, shoulderY + 5, 11 * b, -8, 10 * b, 3);
      cairo_curve_to(cr, 4, 4.5, -4, 4.5, -10 * b, 3);
      cairo_close_path(cr);
      paintShaded(cr, top, line);
      if (look.body == Body::hoodie) {
        // hood bunched at the back of the neck, pocket, drawstrings
        ellipsePath(cr, -5, shoulderY + 1, 7, 3.6);
        paintShaded(cr, top.darker(0.08), line);
        cairo_move_to(cr, -3, -8);
        cairo_line_to(cr, 8, -8);
        cairo_line_to(cr, 9.5, -2);
        cairo_line_to(cr, -4.5, -2);
        cairo_close_path(cr);
        paintFlat(cr, top.darker(0.1), line * 0.7);
        cairo_move_to(cr, 3, shoulderY + 2);
        cairo_line_to(cr, 2.5, shoulderY + 9);
        cairo_move_to(cr, 6, shoulderY + 2);
        cairo_line_to(cr, 6.5, shoulderY + 8);
        setColor(cr, trim);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, -10 * b, 1.5);
        cairo_line_to(cr, 10 * b, 1.5);
        paintLimb(cr, trim, 2.0, 0);
      } else if (look.body == Body::seated) {
        // a round collar and a star print
        cairo_move_to(cr, -5, shoulderY - 0.5);
        cairo_curve_to(cr, -2, shoulderY + 4, 5, shoulderY + 4, 7, shoulderY - 0.5);
        paintLimb(cr, trim, 1.6, line * 0.6);
        cairo_move_to(cr, 3, -16);
        for (int i = 1; i <= 10; ++i) {
          const double r = i % 2 ? 1.8 : 4.2, a = -M_PI / 2 + i * M_PI / 5;
          cairo_line_to(cr, 3 + std::cos(a) * r, -12 + std::sin(a) * r);
        }
        cairo_close_path(cr);
        paintFlat(cr, tone(look.accent, p), line * 0.6);
      } else {
        // jacket: open front over a shirt
        cairo_move_to(cr, 1, shoulderY);
        cairo_line_to(cr, 6, shoulderY);
        cairo_line_to(cr, 5, 3.5);
        cairo_line_to(cr, 2, 3.5);
        cairo_close_path(cr);
        paintFlat(cr, trim, line * 0.7);
      }
    }
  }
}

// Takes the hip in floor coordinates and is drawn before the body leans, so the waist follows a
// crouch while the hem stays near the floor.
void skirt(cairo_t* cr, const Look& look, const Pose& p, Point hip) {
  const double b = look.bulk, sw = p.hairSwing * 2;
  const Color c = tone(look.top, p).darker(0.05);
  cairo_move_to(cr, hip.x - 9 * b, hip.y - 1);
  cairo_curve_to(cr, hip.x - 14 * b, hip.y + 14, -18 * b + sw, -10, -17 * b + sw, -3);
  // a scalloped hem
  for (int i = 0; i < 5; ++i) {
    // Five scallops of 7 * b each run from -17 * b to 18 * b, plus the swing. These ends must
    // match the side curves before and after the loop, or the outline gets a step.
    const double x0 = (-17 + i * 7) * b + sw, x1 = x0 + 7 * b;
    cairo_curve_to(cr, x0 + 2, -0.5, x1 - 2, -0.5, x1, -3);
  }
  cairo_curve_to(cr, 18 * b + sw, -10, hip.x + 14 * b, hip.y + 14, hip.x + 9 * b, hip.y - 1);
  cairo_close_path(cr);
  paintShaded(cr, c, line);
  cairo_move_to(cr, -16 * b + sw, -4.5);
  // The trim repeats the hem's spacing 1.5 units higher, so a change to the scallops has to be
  // made in both loops.
  for (int i = 0; i < 5; ++i) {
    const double x0 = (-17 + i * 7) * b + sw, x1 = x0 + 7 * b;
    cairo_curve_to(cr, x0 + 2, -2, x1 - 2, -2, x1, -4.5);
  }
  setColor(cr, tone(look.accent, p));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void arm(cairo_t* cr, const Look& look, const Pose& p, Point shoulder, const double angles[2], bool mic, bool can,
         bool point = false) {
  // Both angles are measured from straight down, so the forearm's does not add to the upper arm's.
  // The dialogue's thumbs-up, 95 and 160, puts the elbow at about (12.5, -1.1) from the shoulder
  // and the hand at about (16.4, -11.9).
  const Point elbow = along(shoulder, angles[0], 12.5), hand = along(elbow, angles[1], 11.5);
  const Color sleeve = look.body == Body::bot ? tone(Color::hex(0x9AA4B5), p) : tone(look.top, p);
  limb(cr, shoulder, elbow, hand, sleeve, look.body == Body::bot ? 4.5 : 6.2);
  if (look.body == Body::robe) {
    // a bell cuff at the wrist
    const Point cuff = along(elbow, angles[1], 9);
    ellipsePath(cr, cuff.x, cuff.y, 3.8, 3.8);
    paintShaded(cr, tone(look.accent, p), line * 0.8);
  }
  if (mic) {
    // Tilts the microphone 20 degrees away from the forearm's line.
    const Point top = along(hand, angles[1] - 20, 7.5);
    cairo_move_to(cr, hand.x, hand.y);
    cairo_line_to(cr, top.x, top.y);
    paintLimb(cr, tone(Color::hex(0x3A3A48), p), 2.2, line * 0.7);
    ellipsePath(cr, top.x, top.y, 3.2, 3.2);
    paintShaded(cr, tone(Color::hex(0xC9CED8), p), line * 0.8);
  }
  if (can) {
    // Follows the hand's position but not the forearm's angle, so the can stays upright relative
    // to the body.
    roundedRectPath(cr, hand.x - 3, hand.y - 9, 6, 10, 1.4);
    paintShaded(cr, tone(look.accent, p), line * 0.8);
    cairo_rectangle(cr, hand.x - 3, hand.y - 6, 6, 3);
    paintFlat(cr, tone(Color::hex(0xF6F2E8), p), 0);
  }
  const Color skin = look.body == Body::bot ? tone(look.accent.darker(0.2), p) : tone(look.skin, p);
  if (point) {
    const Point tip = along(hand, angles[1], 6.5);
    cairo_move_to(cr, hand.x, hand.y);
    cairo_line_to(cr, tip.x, tip.y);
    paintLimb(cr, skin, 2.3, line * 0.8);
  }
  // The hand comes last so that it covers the ends of the sleeve, microphone, can and finger.
  ellipsePath(cr, hand.x, hand.y, 3.3, 3.3);
  paintShaded(cr, skin, line);
}

double hipHeight(const Look& look, const Pose& p) {
  const double legLen = look.body == Body::robe ? 44 : look.body == Body::seated ? 38 : 36;
  // Crouching lowers a standing hip by up to 11 units at 1, but a seated one by 3. A standing
  // crouch of 0.5 gives 36 - 5.5 = 30.5.
  return legLen - p.crouch * (look.body == Body::seated ? 3 : 11) + p.stretch * 2;
}

double torsoLength(const Look& look, const Pose& p) { return (look.body == Body::robe ? 22 : 25) + p.stretch * 3; }

}  // namespace

// Sums the same two lengths drawFigure builds the body from, so callers can align to the shoulders
// without drawing. Lean is ignored. A plain standing pose gives 36 + 25 = 61 and a robe 66; full
// stretch adds 5.
double shoulderHeight(const Look& look, const Pose& pose) { return hipHeight(look, pose) + torsoLength(look, pose); }

// Draws a head without a body, centred on (cx, cy). The size comes from radius, so the look's
// headScale and the pose's headLift play no part.
void drawHead(cairo_t* cr, const Look& look, const Pose& pose, double cx, double cy, double radius, bool mirror) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, radius / 15.0 * (mirror ? -1 : 1), radius / 15.0);
  // Applied inside the mirroring scale, so a mirrored head also tilts the other way.
  cairo_rotate(cr, rad(pose.headTilt));
  headLocal(cr, look, pose);
  cairo_restore(cr);
}

void drawFigure(cairo_t* cr, const Look& look, const Pose& p, double footX, double footY, double height, bool mirror) {
  cairo_save(cr);
  cairo_translate(cr, footX, footY);
  const double s = height / 100.0;
  // A negative x scale flips the whole figure about the feet, so everything below can assume it
  // faces +x.
  cairo_scale(cr, mirror ? -s : s, s);

  if (p.glowAmount > 0) {
    // The aura fades out at the floor, so the feet stay the lowest point,
    // and inside the canvas, so no frame edge cuts it into a hard line.
    double left = 0, top = 0, right = 0, bottom = 0;
    // cairo reports the clip in the current user space, so these edges are already in figure units
    // measured from the feet, with left and top normally negative.
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    const double centreY = -55, clear = 1;
    const double rx = std::min({70.0, -left - clear, right - clear});
    // Capped at 55, the height of the centre above the floor, so the oval ends exactly at y = 0. A
    // low canvas top shrinks it further, keeping 1 unit clear.
    const double ry = std::min(-centreY, centreY - top - clear);
    // With the feet too close to an edge or outside the clip a radius drops to zero or below, and
    // the aura is skipped.
    if (rx > 0 && ry > 0) ovalGlow(cr, 0, centreY, rx, ry, Color::hex(0xFFFFFF, 0.55 * p.glowAmount));
  }
  if (look.body == Body::robe) {
    // conjurers hover: a fizz of light under the hem instead of a shadow
    cairo_save(cr);
    // Squashes the round glow to a fifth of its height so that it lies flat on the floor.
    cairo_scale(cr, 1, 0.2);
    glow(cr, 0, 0, 22 * look.bulk, tone(look.accent, p).withAlpha(0.55));
    cairo_restore(cr);
  } else if (look.body != Body::seated) {
    // Reaches 2.1 units below the feet, so the caller must leave room under footY.
    ellipsePath(cr, 0, -0.5, 20 * look.bulk, 2.6);
    paintFlat(cr, Color::hex(0x000000, 0.18), 0);
  }

  const Point hip{0, -hipHeight(look, p)};
  legs(cr, look, p, hip);
  // After the legs, so the skirt covers the tops of the shoes, and before the torso, so the bodice
  // overlaps the waist.
  if (look.body == Body::robe) skirt(cr, look, p, hip);

  cairo_save(cr);
  // Everything from here to the matching restore turns about the hip. Shake is added here too, so
  // it rattles the upper body and leaves legs and skirt still.
  cairo_translate(cr, hip.x + p.shake, hip.y);
  cairo_rotate(cr, rad(p.lean));
  const double torsoLen = torsoLength(look, p);
  const double shoulderY = -torsoLen;
  const Point backShoulder{-5 * look.bulk, shoulderY + 3}, frontShoulder{5 * look.bulk, shoulderY + 3};
  // Holding the microphone brings the back hand across the chest, in
  // front of the body; otherwise the back arm stays behind it.
  if (!p.mic) arm(cr, look, p, backShoulder, p.backArm, false, false);
  torso(cr, look, p, shoulderY);
  if (p.mic) arm(cr, look, p, backShoulder, p.backArm, true, false);
  const double headR = 15 * look.headScale;
  cairo_save(cr);
  // Puts the origin at the neck, so the tilt that follows swings the head about the neck and not
  // about its own centre.
  cairo_translate(cr, 1.5, shoulderY - 1 - p.headLift);
  cairo_rotate(cr, rad(p.headTilt));
  // Lifts the centre by the scaled radius less 2, which keeps the chin slightly sunk into the
  // collar at any headScale. It comes before the scale so the distance is not scaled twice.
  cairo_translate(cr, 0.5, -headR + 2);
  cairo_scale(cr, look.headScale, look.headScale);
  headLocal(cr, look, p);
  cairo_restore(cr);
  // Painted last, so a raised front hand passes in front of the face.
  arm(cr, look, p, frontShoulder, p.frontArm, false, p.canInFrontHand, p.pointing);
  cairo_restore(cr);

  cairo_restore(cr);
}

}  // namespace assetgen::images
