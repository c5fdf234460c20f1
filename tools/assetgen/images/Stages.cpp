// Stage backgrounds (the soda mansion by day and gone dark, the flame-lit
// store, the arcade), their cached companions, the dialogue backdrops and
// the arcade machine.
#include <cmath>
#include <string>

#include "images/Canvas.h"
#include "images/Cast.h"
#include "images/Catalogue.h"
#include "images/Families.h"
#include "images/Paint.h"
#include "images/PlainImageFile.h"
#include "images/Poses.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

const std::string& I = imagesDir;

// The moods below fill these fields by position. Ten of them share the type Color, so swapping two
// still compiles and merely paints the wrong part. broken adds a crack to each window, dims the
// chandelier's glow and keeps the curtains darker.
struct Mood {
  Color wallTop, wallBottom, stripe, trim, floorNear, floorFar, sky, skyGlow, moon, light;
  bool broken;
};

const Mood brightMansion{Color::hex(0xFFD6E8),
                         Color::hex(0xF7B2CF),
                         Color::hex(0xFFE9F2),
                         Color::hex(0x8E5BB8),
                         Color::hex(0x8C4F7A),
                         Color::hex(0xC27BA0),
                         Color::hex(0x2A3A8C),
                         Color::hex(0x6FD3FF),
                         Color::hex(0xFFF6C8),
                         Color::hex(0xFFF1B8),
                         false};
const Mood darkMansion{Color::hex(0x3A1D4D),
                       Color::hex(0x1E0F2E),
                       Color::hex(0x4A2763),
                       Color::hex(0xB0173F),
                       Color::hex(0x1A0B1F),
                       Color::hex(0x3A1630),
                       Color::hex(0x120414),
                       Color::hex(0x8E1F4F),
                       Color::hex(0xFF4D6D),
                       Color::hex(0xFF7A5C),
                       true};
const Mood tonicLounge{Color::hex(0xD6FFF4),
                       Color::hex(0x9EE8D6),
                       Color::hex(0xE9FFF9),
                       Color::hex(0x2C7A7B),
                       Color::hex(0x3F6F6A),
                       Color::hex(0x76B5A8),
                       Color::hex(0x3A7BD5),
                       Color::hex(0xFFE29A),
                       Color::hex(0xFFFBEA),
                       Color::hex(0xFFF7D6),
                       false};

/// The mansion hall, designed on a 1400 x 820 board (floor line at 600,
/// where the characters stand) and stretched to the canvas.
void mansion(cairo_t* cr, int w, int h, const Mood& m) {
  // an opaque ground first, so no seam between the painted parts lets
  // anything through
  setColor(cr, m.floorFar);
  cairo_paint(cr);
  cairo_save(cr);
  // Everything up to the final restore is in board units, line widths included. On a 2800 x 1640
  // canvas each unit covers two pixels; a canvas of another shape stretches the hall unevenly,
  // turning circles into ovals.
  cairo_scale(cr, w / 1400.0, h / 820.0);
  const double floorY = 600;
  cairo_rectangle(cr, 0, 0, 1400, floorY);
  // The clip holds the gradient and the stripes to the wall. cairo_clip also uses up the
  // rectangle, so the first stripe starts from an empty path.
  cairo_save(cr);
  cairo_clip(cr);
  verticalGradient(cr, 0, floorY, m.wallTop, m.wallBottom);
  for (int x = 0; x < 1400; x += 70) {
    cairo_rectangle(cr, x, 0, 26, floorY);
    setColor(cr, m.stripe.withAlpha(0.45));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // three tall arched windows onto the night
  for (int i = 0; i < 3; ++i) {
    // The windows are centred at x = 260, 700 and 1140, so the middle one lies behind the
    // chandelier. ww is a double, which keeps the halves below exact.
    const double cx = 260 + i * 440, top = 90, ww = 190, wh = 380;
    cairo_new_path(cr);
    // Cairo's angles grow clockwise on screen, so going from pi to 0 (taken as 2 pi) passes over
    // the top and makes the arch. The path is emptied first, as a leftover current point would be
    // joined to the arc by a line.
    cairo_arc(cr, cx, top + ww / 2, ww / 2, M_PI, 0);
    cairo_line_to(cr, cx + ww / 2, top + wh);
    cairo_line_to(cr, cx - ww / 2, top + wh);
    cairo_close_path(cr);
    paintInside(
        cr,
        [&] {
          verticalGradient(cr, top, top + wh, m.sky, m.skyGlow);
          // Only the middle window shows the moon. Its halo is painted first so that the disc
          // stays crisp on top.
          if (i == 1) glow(cr, cx + 30, top + 110, 70, m.moon.withAlpha(0.5));
          if (i == 1) {
            ellipsePath(cr, cx + 30, top + 110, 34, 34);
            setColor(cr, m.moon);
            cairo_fill(cr);
          }
          for (int s = 0; s < 12; ++s) {
            // The stars are scattered by remainders instead of random numbers, so each run gives
            // the same picture. Star 4 of the first window has 212 mod 160 = 52 and 148 mod 200 =
            // 148, which puts it at cx - 28, top + 168. The ranges keep the stars within 80 units
            // of the centre, inside the half width of 95. i shifts them sideways only.
            const double sx = cx - 80 + std::fmod(s * 53.0 + i * 31, 160), sy = top + 20 + std::fmod(s * 37.0, 200);
            ellipsePath(cr, sx, sy, 2, 2);
            setColor(cr, colors::white.withAlpha(0.8));
            cairo_fill(cr);
          }
          if (m.broken) {
            cairo_move_to(cr, cx - 60, top + 160);
            cairo_line_to(cr, cx - 20, top + 200);
            cairo_line_to(cr, cx - 40, top + 250);
            cairo_line_to(cr, cx + 10, top + 300);
            setColor(cr, colors::white.withAlpha(0.5));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
          }
        },
        m.trim, 14);
    // The glazing bars come after the night scene so that they cross it. This stroke sets no
    // colour of its own and uses the source that is current once paintInside has returned.
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + wh);
    cairo_move_to(cr, cx - ww / 2, top + wh * 0.45);
    cairo_line_to(cr, cx + ww / 2, top + wh * 0.45);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // curtains
    for (double side : {-1.0, 1.0}) {
      const double x0 = cx + side * (ww / 2 + 10);
      cairo_move_to(cr, x0, top - 30);
      cairo_curve_to(cr, x0 - side * 50, top + 120, x0 - side * 10, top + 300, x0 - side * 40, top + wh + 30);
      cairo_line_to(cr, x0 + side * 40, top + wh + 30);
      cairo_curve_to(cr, x0 + side * 30, top + 200, x0 + side * 40, top + 80, x0 + side * 30, top - 30);
      cairo_close_path(cr);
      paintShaded(cr, m.trim.lighter(m.broken ? 0.05 : 0.25), 4);
    }
  }
  // wainscot and skirting
  cairo_rectangle(cr, 0, floorY - 110, 1400, 110);
  paintShaded(cr, m.trim.mix(m.wallBottom, 0.4), 0);
  // Ten panels fit: the last starts at 1280 and ends at 1390, ten units short of the board's edge.
  for (int x = 20; x < 1400; x += 140) {
    roundedRectPath(cr, x, floorY - 95, 110, 75, 8);
    setColor(cr, m.trim.darker(0.2).withAlpha(0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // chandelier
  cairo_move_to(cr, 700, 0);
  cairo_line_to(cr, 700, 60);
  setColor(cr, m.trim.darker(0.3));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The order builds the lamp from back to front: halo, bowl, then seven lights. The lights sit at
  // x = 628 to 772, within the bowl's span of 620 to 780.
  glow(cr, 700, 90, 170, m.light.withAlpha(m.broken ? 0.25 : 0.45));
  ellipsePath(cr, 700, 90, 80, 22);
  paintShaded(cr, Color::hex(0xE8C15A), 4);
  for (int k = -3; k <= 3; ++k) {
    ellipsePath(cr, 700 + k * 24, 72, 6, 10);
    paintFlat(cr, m.light, 2);
  }
  // floor: polished boards in perspective
  cairo_rectangle(cr, 0, floorY, 1400, 820 - floorY);
  cairo_save(cr);
  cairo_clip(cr);
  verticalGradient(cr, floorY, 820, m.floorFar, m.floorNear);
  // Each board line runs from a 60-unit spacing at the wall to 160 at the front, so all of them
  // aim at one vanishing point near (700, 468). Twelve lines a side are needed to cover the wall
  // edge, as 12 * 60 = 720 just passes the half width of 700. The clip cuts off what runs over the
  // sides.
  for (int k = -12; k <= 12; ++k) {
    cairo_move_to(cr, 700 + k * 60, floorY);
    cairo_line_to(cr, 700 + k * 160, 820);
  }
  setColor(cr, m.floorNear.darker(0.3).withAlpha(0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipsePath(cr, 700, 700, 520, 70);
  setColor(cr, m.trim.withAlpha(0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  // The floor line waits until the clip is lifted; inside it, the upper half of the stroke would
  // be cut away.
  cairo_move_to(cr, 0, floorY);
  cairo_line_to(cr, 1400, floorY);
  setColor(cr, colors::ink.withAlpha(0.6));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The can's height and label follow from its width: at w = 36 it is 64.8 tall, with the label from
// 21.6 to 37.8 below the top. The label is slightly see-through, so it takes a tint of the can's
// colour.
void sodaCan(cairo_t* cr, double x, double y, double w, const Color& c) {
  roundedRectPath(cr, x, y, w, w * 1.8, w * 0.18);
  paintShaded(cr, c, 2);
  cairo_rectangle(cr, x, y + w * 0.6, w, w * 0.45);
  paintFlat(cr, colors::white.withAlpha(0.8), 0);
}

/// The corner store after dark, lit by the flames outside.
void store(cairo_t* cr, int w, int h) {
  // Unlike the mansion, this scene is not scaled. The floor and the widths of some parts follow
  // the canvas, but the lamps, fridges and sign use fixed pixel positions, so a change of image
  // size needs them checked again.
  const double floorY = h * 0.72;
  setColor(cr, Color::hex(0x6B3A3A));
  cairo_paint(cr);
  cairo_rectangle(cr, 0, 0, w, floorY);
  cairo_save(cr);
  cairo_clip(cr);
  verticalGradient(cr, 0, floorY, Color::hex(0x3B2A48), Color::hex(0x6B3A3A));
  cairo_restore(cr);
  // The camera sees image rows 300 to 1500 or so: the lights, the sign
  // and the fridges sit in that band.
  for (int x = 200; x < w; x += 520) {
    roundedRectPath(cr, x, 310, 300, 26, 10);
    paintFlat(cr, Color::hex(0xFFF4D6), 4);
    glow(cr, x + 150, 350, 260, Color::hex(0xFFE9B0, 0.25));
  }
  // drinks fridges along the back wall
  for (int i = 0; i < 4; ++i) {
    // The fridges start at x = 120, 740, 1360 and 1980, the last ending at 2500. Their height
    // follows the floor: with floorY at 1152, fh is 572 and the base stops 20 pixels above the
    // floor line.
    const double x0 = 120 + i * 620, y0 = 560, fw = 520, fh = floorY - 580;
    roundedRectPath(cr, x0, y0, fw, fh, 16);
    paintShaded(cr, Color::hex(0x9AA4B5), 6);
    roundedRectPath(cr, x0 + 24, y0 + 24, fw - 48, fh - 60, 10);
    paintFlat(cr, Color::hex(0x1E3A4F), 4);
    glow(cr, x0 + fw / 2, y0 + fh / 2, fw * 0.7, Color::hex(0x7CF3E0, 0.18));
    for (int shelf = 0; shelf < 4; ++shelf) {
      // With fh = 572 the shelves are 118 pixels apart. The cans are 64.8 tall and the shelf board
      // runs 70 below their tops, so a low canvas would push the rows into each other.
      const double sy = y0 + 50 + shelf * (fh - 100) / 4;
      for (int k = 0; k < 7; ++k) {
        static const Color cans[] = {Color::hex(0xFF4F6D), Color::hex(0x3FE07F), Color::hex(0xFFD447),
                                     Color::hex(0x38C6FF), Color::hex(0xB35CFF)};
        // The sum moves the colours on by one for each shelf and each fridge, so no can stands
        // directly above another of its own colour.
        sodaCan(cr, x0 + 50 + k * 62, sy, 36, cans[(k + shelf + i) % 5]);
      }
      cairo_move_to(cr, x0 + 30, sy + 70);
      cairo_line_to(cr, x0 + fw - 30, sy + 70);
      setColor(cr, Color::hex(0xCFD8E0));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
    }
  }
  // a flaming sign over the counter
  glow(cr, w / 2.0, 450, 320, Color::hex(0xFF7A1F, 0.35));
  letteringInBox(cr, "FLAME & FIZZ", {"Comfortaa", 120, true}, w / 2.0 - 600, 385, 1200, 130, Color::hex(0xFFB01F),
                 Color::hex(0x5A1A10), 8);
  // floor tiles
  cairo_rectangle(cr, 0, floorY, w, h - floorY);
  cairo_save(cr);
  cairo_clip(cr);
  verticalGradient(cr, floorY, h, Color::hex(0x7E6B78), Color::hex(0xB9A4A8));
  // Twenty lines a side at 90 pixels reach 1800 from the centre, enough to cover the wall edge of
  // an image up to 3600 wide.
  for (int k = -20; k <= 20; ++k) {
    cairo_move_to(cr, w / 2.0 + k * 90, floorY);
    cairo_line_to(cr, w / 2.0 + k * 260, h);
  }
  for (int r = 1; r < 8; ++r) {
    // The power above 1 crowds the rows towards the wall for depth: row 1 lies about 5% of the way
    // down the floor, row 4 about 38% and row 7 about 83%.
    const double y = floorY + (h - floorY) * std::pow(r / 8.0, 1.4);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  setColor(cr, Color::hex(0x3B2A48, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 0, floorY);
  cairo_line_to(cr, w, floorY);
  setColor(cr, colors::ink.withAlpha(0.6));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

/// Cabinet art shared by the background rows and the animated machine.
void cabinet(cairo_t* cr, double x, double y, double cw, double ch, const Color& body, double phase) {
  // Sizes here are fractions of cw and ch, outlines included, so the small background cabinets and
  // the large animated one look alike. The body fills the given box, but the control panel sticks
  // out by 2% of cw on each side.
  cairo_move_to(cr, x, y + ch);
  cairo_line_to(cr, x, y + ch * 0.12);
  cairo_line_to(cr, x + cw * 0.12, y);
  cairo_line_to(cr, x + cw * 0.88, y);
  cairo_line_to(cr, x + cw, y + ch * 0.12);
  cairo_line_to(cr, x + cw, y + ch);
  cairo_close_path(cr);
  paintShaded(cr, body, cw * 0.012);
  roundedRectPath(cr, x + cw * 0.12, y + ch * 0.04, cw * 0.76, ch * 0.1, cw * 0.03);
  paintFlat(cr, Color::hex(0xFFD447), cw * 0.008);
  letteringInBox(cr, "VVV", {"Comfortaa", 80, true}, x + cw * 0.14, y + ch * 0.045, cw * 0.72, ch * 0.09,
                 Color::hex(0xFF5C8A), colors::ink, cw * 0.006);
  // the screen, whose colours run with the phase
  const double sx = x + cw * 0.14, sy = y + ch * 0.18, sw = cw * 0.72, sh = ch * 0.32;
  roundedRectPath(cr, sx, sy, sw, sh, cw * 0.03);
  paintInside(
      cr,
      [&] {
        const Color a = Color::hex(0x2B1B5E), b = Color::hex(0x0E6B73);
        // The mix runs through one sine wave per unit of phase: 0.5 at phase 0, 1 at 0.25 and 0 at
        // 0.75.
        verticalGradient(cr, sy, sy + sh, a.mix(b, 0.5 + 0.5 * std::sin(phase * 2 * M_PI)), a);
        for (int k = 0; k < 5; ++k) {
          // The dots drift right and wrap round: dot 4 starts at 95% of the width, and at phase
          // 1/6 it has passed the edge and stands near 12%. A whole unit of phase brings each dot
          // back to its start, which lets the animation loop. The phase must not be negative,
          // since fmod keeps the sign and would put dots left of the screen.
          const double px = sx + std::fmod(sw * (0.15 + 0.2 * k) + phase * sw, sw), py = sy + sh * (0.2 + 0.13 * k);
          ellipsePath(cr, px, py, sw * 0.04, sw * 0.04);
          setColor(cr, Color::hex(0x5CFFD6));
          cairo_fill(cr);
        }
        // Line pitch and thickness both come from the screen height, so the scan lines cover the
        // same share of it at any cabinet size.
        for (double ly = sy; ly < sy + sh; ly += sh / 24) {
          cairo_rectangle(cr, sx, ly, sw, sh / 80);
          setColor(cr, colors::black.withAlpha(0.2));
          cairo_fill(cr);
        }
      },
      colors::ink, cw * 0.01);
  // control panel
  cairo_move_to(cr, x - cw * 0.02, y + ch * 0.56);
  cairo_line_to(cr, x + cw * 1.02, y + ch * 0.56);
  cairo_line_to(cr, x + cw * 0.96, y + ch * 0.66);
  cairo_line_to(cr, x + cw * 0.04, y + ch * 0.66);
  cairo_close_path(cr);
  paintShaded(cr, body.darker(0.3), cw * 0.008);
  ellipsePath(cr, x + cw * 0.3, y + ch * 0.6, cw * 0.05, cw * 0.025);
  paintFlat(cr, Color::hex(0xFF4F6D), cw * 0.005);
  for (int k = 0; k < 3; ++k) {
    ellipsePath(cr, x + cw * (0.55 + k * 0.12), y + ch * 0.605, cw * 0.035, cw * 0.02);
    paintFlat(cr, k == 1 ? Color::hex(0x3FE07F) : Color::hex(0x38C6FF), cw * 0.005);
  }
}

void arcade(cairo_t* cr, int w, int h) {
  const double floorY = h * 0.72;
  verticalGradient(cr, 0, h, Color::hex(0x140A2A), Color::hex(0x2A1450));
  // neon strips along the walls
  // neon strips in the band the camera sees (image rows 420 and below)
  for (int k = 0; k < 3; ++k) {
    const double y = 450 + k * 70;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    setColor(cr, (k == 1 ? Color::hex(0x5CFFD6) : Color::hex(0xFF5C8A)).withAlpha(0.6));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // a row of cabinets against the back wall
  static const Color bodies[] = {Color::hex(0x3A2A8C), Color::hex(0x8C2A5C), Color::hex(0x2A6F8C)};
  // Each glow is centred behind its cabinet (180 + 120 = 300) and painted first. The differing
  // phases keep neighbouring screens from showing the same moment, and a height of 640 stands the
  // cabinets exactly on the floor line.
  for (int i = 0; i < 7; ++i) {
    glow(cr, 300 + i * 330, floorY - 300, 240, Color::hex(0x5CFFD6, 0.12));
    cabinet(cr, 180 + i * 330, floorY - 640, 240, 640, bodies[i % 3], i * 0.17);
  }
  // patterned carpet
  cairo_rectangle(cr, 0, floorY, w, h - floorY);
  cairo_save(cr);
  cairo_clip(cr);
  verticalGradient(cr, floorY, h, Color::hex(0x1E1240), Color::hex(0x2E1B5E));
  // A step of 60 raises y / 60 by exactly one, so its parity alternates and every other row starts
  // 50 pixels in. At y = 200 the quotient is 3, which is odd, and the row begins at x = 50.
  for (int y = int(floorY) + 20; y < h; y += 60)
    for (int x = (y / 60) % 2 * 50; x < w; x += 100) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 14, y + 24);
      cairo_line_to(cr, x + 28, y);
      // Integer division gives every third mark in a row the yellow: x = 350 yields 3, and 3 % 3
      // is 0.
      setColor(cr, (x / 100 % 3 == 0 ? Color::hex(0xFFD447) : Color::hex(0x5CFFD6)).withAlpha(0.35));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
  cairo_move_to(cr, 0, floorY);
  cairo_line_to(cr, w, floorY);
  setColor(cr, Color::hex(0xFF5C8A, 0.8));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void writeMachine(const Output& out) {
  SparrowAtlas atlas("soda/arcade/machine", true);
  // The phase goes from 0 to 5/6 and stops there, since a seventh frame at phase 1 would repeat
  // the first and make the loop stutter. The 60 pixels left on each side leave room for the
  // control panel, which sticks out by 11.6.
  for (int f = 0; f < 6; ++f)
    atlas.frame(frameName("arcade machine", f), std::to_string(f), 700, 900,
                [f](Canvas& c) { cabinet(c.cr(), 60, 20, 580, 880, Color::hex(0x3A2A8C), f / 6.0); });
  atlas.write(out);
}

/// Cached figure pictures: a still of the character standing in a square.
void writeStill(const Output& out, const std::string& path, Cast cast, const std::string& prop) {
  writePlainImage(out, path, [&](cairo_t* cr, int w, int h) {
    Pose p = poseFor(Move::idle, Lane::none, 0, 1, prop);
    // The microphone is switched off after poseFor has built the pose, so only these stills are
    // affected.
    p.mic = false;
    drawCast(cr, cast, p, w / 2.0, h - 10, w - 20, h - 20, false, prop);
  });
}

}  // namespace

// This only queues the work: pictures are drawn and paths put together when a job is run. The
// lambdas capture nothing, so they stay valid after this function returns.
void addStageJobs(std::vector<Job>& jobs) {
  jobs.push_back({"image mansion", [](const Output& out) {
                    // One job paints the same hall for two paths, so a change to the mood or the
                    // drawing reaches both files together.
                    writePlainImage(out, I + "soda/FIZZ_BG.png",
                                    [](cairo_t* cr, int w, int h) { mansion(cr, w, h, brightMansion); });
                    writePlainImage(out, I + "bg/mansion.png",
                                    [](cairo_t* cr, int w, int h) { mansion(cr, w, h, brightMansion); });
                  }});
  jobs.push_back({"image mansionevil", [](const Output& out) {
                    writePlainImage(out, I + "soda/EVIL_BG.png",
                                    [](cairo_t* cr, int w, int h) { mansion(cr, w, h, darkMansion); });
                    writePlainImage(out, I + "bg/mansionevil.png",
                                    [](cairo_t* cr, int w, int h) { mansion(cr, w, h, darkMansion); });
                  }});
  jobs.push_back({"image tonic", [](const Output& out) {
                    writePlainImage(out, I + "soda/tonicBG.png",
                                    [](cairo_t* cr, int w, int h) { mansion(cr, w, h, tonicLounge); });
                  }});
  jobs.push_back({"image store", [](const Output& out) { writePlainImage(out, I + "store/store_bg.png", store); }});
  jobs.push_back({"image arcade", [](const Output& out) { writePlainImage(out, I + "soda/arcade/bg.png", arcade); }});
  // writeMachine takes the output itself and so serves as the job directly, while store and arcade
  // are paint callbacks that need writePlainImage around them.
  jobs.push_back({"image arcade machine", writeMachine});
  jobs.push_back({"image cached stills", [](const Output& out) {
                    writeStill(out, I + "GF_assets.png", Cast::dancer, "box");
                    writeStill(out, I + "GF_evil.png", Cast::dancerDark, "box");
                    writeStill(out, I + "soda/bunga.png", Cast::conjurerBig, "");
                  }});
}

}  // namespace assetgen::images
