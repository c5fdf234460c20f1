// Art of the pause menu, the victory screen and the calibration screen.
#include <cmath>
#include <string>

#include "images/Brand.h"
#include "images/Canvas.h"
#include "images/Cast.h"
#include "images/Catalogue.h"
#include "images/Families.h"
#include "images/GridSheet.h"
#include "images/Paint.h"
#include "images/PlainImageFile.h"
#include "images/Poses.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

const std::string& I = imagesDir;

void pauseBanner(cairo_t* cr, int w, int h) {
  // the game shows only x 100..900 and y 40..360 of it, scaled 0.8; the
  // lettering stays right of x 250
  cairo_move_to(cr, 140, 70);
  // The right and lower corners are measured from the image size, so the slanted panel keeps its
  // margins if the catalogued size changes.
  cairo_line_to(cr, w - 90, 50);
  cairo_line_to(cr, w - 120, h - 60);
  cairo_line_to(cr, 110, h - 80);
  cairo_close_path(cr);
  paintShaded(cr, Color::hex(0x8E5BD8), 10);
  drawBubbles(cr, 150, 80, w - 260, h - 160, 16, 0.4, colors::white);
  // The box ends 140 pixels short of the right edge, and longer lettering would be shrunk to stay
  // inside it.
  letteringInBox(cr, "PAUSED", {"Comfortaa", 150, true}, 260, 110, w - 400, 170, Color::hex(0xFFD447), colors::ink, 10);
}

void peace(cairo_t* cr, int w, int h) {
  // Shown turned and enlarged at the right, above the selected option's
  // line (y 600): she stands clear of the bottom so her hem stays above the
  // longest labels.
  Pose p = poseFor(Move::hey, Lane::none, 3, 4);
  p.face = Face::happy;
  // Must follow poseFor, which returns a complete pose and leaves the microphone to the move; this
  // move does not remove it.
  p.mic = false;
  // In a picture 1000 high the feet stand at 840, which leaves 160 free below them.
  const double feet = h * 0.84;
  drawCast(cr, Cast::conjurer, p, w / 2.0, feet, w - 20, feet - 6, false);
}

void pauseOverlay(cairo_t* cr, int, int h) {
  // a striped band with chevrons down the left edge, under the pictures
  cairo_move_to(cr, 0, 0);
  // The band has fixed widths, 420 at the top and 260 at the bottom, so only the height of the
  // image matters here.
  cairo_line_to(cr, 420, 0);
  cairo_line_to(cr, 260, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  setColor(cr, Color::hex(0x24124A, 0.55));
  cairo_fill(cr);
  for (int k = 0; k < 6; ++k) {
    // Chevrons are 80 high and start every 110, leaving gaps of 30: the first begins at 80 and the
    // sixth ends at 710.
    const double y = 80 + k * 110;
    cairo_move_to(cr, 60, y);
    cairo_line_to(cr, 130, y + 40);
    cairo_line_to(cr, 60, y + 80);
    setColor(cr, Color::hex(0x7CF3E0, 0.7));
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void victoryTile(cairo_t* cr, int w, int h) {
  // Tiles seamlessly: every shape is repeated across the tile's edges. Dark,
  // with dots of low contrast: the white description is typed over it.
  setColor(cr, Color::hex(0x2E1A4F));
  cairo_paint(cr);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      // Each dot is added nine times, once for the tile and once for each of its eight neighbours,
      // so a part that crosses one edge comes back in at the opposite one. All the copies gather
      // in one path and are filled together after the loops.
      ellipsePath(cr, 32 + dx * w, 32 + dy * h, 18, 18);
      ellipsePath(cr, 96 + dx * w, 96 + dy * h, 12, 12);
      ellipsePath(cr, 100 + dx * w, 20 + dy * h, 6, 6);
    }
  setColor(cr, Color::hex(0x452A6E));
  cairo_fill(cr);
}

// `grade` indexes the skies and the words and selects the poses, so it must be 0, 1 or 2 in the
// order GOOD, NORMAL, BAD.
void victory(cairo_t* cr, int w, int h, int grade) {
  // GOOD: everyone cheers; NORMAL: a shrug and a smile; BAD: slumped
  static const Color skies[] = {Color::hex(0xFFD35C), Color::hex(0x7CC8FF), Color::hex(0x5A4A7A)};
  verticalGradient(cr, 0, h, skies[grade].lighter(0.3), skies[grade]);
  drawBubbles(cr, 0, 0, w, h, 50, 0.3 * grade, colors::white);
  static const char* words[] = {"FIZZTASTIC!", "NOT BAD!", "FLAT..."};
  const Cast cast[] = {Cast::boy, Cast::dancer, Cast::conjurer};
  for (int i = 0; i < 3; ++i) {
    Pose p;
    p.mic = false;
    // Index 4 of 5 and 3 of 4 are the last drawings of their moves, where the arms are fully
    // raised.
    if (grade == 0) p = poseFor(i == 1 ? Move::cheer : Move::hey, Lane::none, i == 1 ? 4 : 3, i == 1 ? 5 : 4);
    if (grade == 1) p.face = Face::smug;
    // The comma keeps both assignments under the `if`. The darkening must come second, as poseFor
    // sets its own value for a miss.
    if (grade == 2) p = poseFor(Move::miss, Lane::down, 1, 2), p.darken = 0.4;
    // Needed again, because the poses assigned above replace the whole of `p`, including the
    // earlier setting.
    p.mic = false;
    // Puts the three figures at 420, 1000 and 1580.
    const double x = 420 + i * 580;
    drawCast(cr, cast[i], p, x, h - 60, 520, h * 0.62, i == 0, "box");
  }
  letteringInBox(cr, words[grade], {"Comfortaa", 260, true}, 160, 40, w - 320, h * 0.24, Color::hex(0xFFFFFF),
                 colors::ink, 18);
}

void offsetBackdrop(cairo_t* cr, int w, int h) {
  verticalGradient(cr, 0, h, Color::hex(0x1E1240), Color::hex(0x2E1B5E));
  // All grid lines go into one path and are stroked once below. Stroked one by one, the
  // translucent lines would add up to brighter spots where they cross.
  for (int x = 0; x < w; x += 80) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (int y = 0; y < h; y += 80) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  setColor(cr, Color::hex(0x5CFFD6, 0.15));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  glow(cr, w / 2.0, h / 2.0, h * 0.6, Color::hex(0xB35CFF, 0.3));
}

void pixelBackdrop(cairo_t* cr, int w, int h) {
  // pixel art: hard-edged blocks, read with nearest scaling
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Paints one pixel row at a time, but floor(t * 6) / 6 allows only six shades, giving flat bands
  // instead of a smooth gradient. Halfway down the mix is 3/6, and the last band stops at 5/6.
  for (int y = 0; y < h; ++y) {
    const double t = double(y) / h;
    setColor(cr, Color::hex(0x1E1240).mix(Color::hex(0x3A2A8C), std::floor(t * 6) / 6));
    cairo_rectangle(cr, 0, y, w, 1);
    cairo_fill(cr);
  }
  for (int x = 0; x < w; x += 12) {
    // Bars 8 wide stand every 12 pixels, and their tops step down by 0, 1 and 2 pixels in turn.
    cairo_rectangle(cr, x, 96 + (x / 12 % 3), 8, 24);
    setColor(cr, Color::hex(0x5CFFD6, 0.5));
    cairo_fill(cr);
  }
  for (int k = 0; k < 20; ++k) {
    // The remainders scatter the dots over the top 80 rows without a random generator, so the
    // image is the same on every run.
    cairo_rectangle(cr, (k * 37) % w, (k * 23) % 80, 2, 2);
    setColor(cr, colors::white);
    cairo_fill(cr);
  }
}

/// A speaker cabinet; `pump` (0..1) pushes the cone out.
void speaker(cairo_t* cr, double x, double y, double w, double h, double pump) {
  roundedRectPath(cr, x, y, w, h, w * 0.08);
  paintShaded(cr, Color::hex(0x3A2A48), w * 0.025);
  // Full pump widens the cone from 0.30 to 0.34 of the cabinet: for a width of 240 the radius
  // grows from 72 to 81.6.
  const double cx = x + w / 2, cy = y + h * 0.6, r = w * (0.3 + 0.04 * pump);
  // Parts are painted from back to front, each path being consumed by its paint call before the
  // next is built.
  ellipsePath(cr, cx, cy, r, r);
  paintShaded(cr, Color::hex(0x9AA4B5), w * 0.02);
  ellipsePath(cr, cx, cy, r * 0.4, r * 0.4);
  paintShaded(cr, Color::hex(0x5CFFD6), w * 0.015);
  ellipsePath(cr, cx, y + h * 0.2, w * 0.12, w * 0.12);
  paintShaded(cr, Color::hex(0x9AA4B5), w * 0.015);
  // Drawn last, so the light lies over the cabinet. Its radius follows the cone: at full pump it
  // is about 131 for a cabinet 240 wide, which still fits the 400 pixel frame used below.
  if (pump > 0) glow(cr, cx, cy, r * 1.6, Color::hex(0x5CFFD6, 0.35 * pump));
}

void writeSpeaker(const Output& out) {
  SparrowAtlas atlas("vantor/speaker", true);
  atlas.frame(frameName("IDLE", 0), "idle", 400, 400, [](Canvas& c) { speaker(c.cr(), 80, 30, 240, 340, 0); });
  // The bump begins fully out and relaxes in steps of 0.2, so frame 5 has pump 0 and matches the
  // idle drawing. Dividing by 5.0 keeps the steps fractional.
  for (int f = 0; f < 6; ++f)
    atlas.frame(frameName("BUMP", f), std::to_string(f), 400, 400,
                [f](Canvas& c) { speaker(c.cr(), 80, 30, 240, 340, 1 - f / 5.0); });
  atlas.write(out);
}

void writePixelSpeaker(const Output& out) {
  // Cell size and layout come from the catalogue, but the drawing below uses fixed pixel
  // positions, so a change of cell size there needs new numbers here.
  const GridImage& g = gridImage(I + "vantor/speaker-pixel.png");
  GridSheet sheet(g.cellWidth, g.cellHeight, g.columns, g.rows);
  // cells: 0 rest, 1 half out, 2 fully out
  for (int i = 0; i < 3; ++i)
    sheet.cell(i, [i](cairo_t* cr) {
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      for (int s = 0; s < 2; ++s) {
        // Two cabinets, each 38 wide, cover x 6 to 44 and 58 to 96.
        const int x = 6 + s * 52;
        cairo_rectangle(cr, x, 4, 38, 44);
        setColor(cr, Color::hex(0x3A2A48));
        cairo_fill(cr);
        // The square cone grows from 22 to 26 to 30 pixels a side around the same centre, leaving
        // 4 pixels of cabinet on either side when fully out.
        const int r = 11 + i * 2;
        cairo_rectangle(cr, x + 19 - r, 30 - r, 2 * r, 2 * r);
        setColor(cr, Color::hex(0x9AA4B5));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 15, 26, 8, 8);
        setColor(cr, Color::hex(0x5CFFD6));
        cairo_fill(cr);
      }
    });
  sheet.write(out, g.path);
}

}  // namespace

// Only queues the work: nothing is drawn or written until a job is called with its Output.
void addScreenJobs(std::vector<Job>& jobs) {
  jobs.push_back({"image pause", [](const Output& out) {
                    writePlainImage(out, I + "pause/pause.png", pauseBanner);
                    writePlainImage(out, I + "pause/emmi_peace.png", peace);
                    writePlainImage(out, I + "pause/arrow.png", pauseOverlay);
                  }});
  // Static, so the jobs can still read the names after this function has returned. The order must
  // match the grade numbers used by victory().
  static const char* grades[] = {"GOOD", "NORMAL", "BAD"};
  for (int g = 0; g < 3; ++g)
    jobs.push_back({std::string("image victory ") + grades[g], [g](const Output& out) {
                      // `g` is captured by value, since the job runs after the loop variable is
                      // gone. The inner lambda passes it on as the extra argument that the drawing
                      // signature lacks.
                      writePlainImage(out, I + "victoryScreen/" + grades[g] + ".png",
                                      [g](cairo_t* cr, int w, int h) { victory(cr, w, h, g); });
                    }});
  jobs.push_back({"image victory tile",
                  [](const Output& out) { writePlainImage(out, I + "victoryScreen/piss.png", victoryTile); }});
  jobs.push_back({"image calibration", [](const Output& out) {
                    writePlainImage(out, I + "vantor/offsetBG.png", offsetBackdrop);
                    writePlainImage(out, I + "vantor/offsetBG-pixel.png", pixelBackdrop);
                    writePixelSpeaker(out);
                    writeSpeaker(out);
                  }});
}

}  // namespace assetgen::images
