// The note sheet (scrolling notes, receptors and their press and confirm
// states, hold pieces and ends) and the special "v" tokens.
#include <cmath>

#include "images/Catalogue.h"
#include "images/Families.h"
#include "images/GridSheet.h"
#include "images/Lanes.h"
#include "images/Paint.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

constexpr int arrowCanvas = 160;  // x 0.7 = 112, the lane width
constexpr int holdWidth = 50, holdHeight = 44, endHeight = 64;

/// A rounded arrow: the path is stroked wide in its own colour to round the
/// corners, under an ink rim, then filled with a top-lit gradient.
void paintArrow(cairo_t* cr, double cx, double cy, double size, double angle, const Color& body, const Color& rim,
                double rimWidth) {
  // The path is shrunk by what the strokes add, so the finished arrow keeps the size asked for. At
  // size 146 with a rim of 5, round is 10.22 and the path is 115.56; the rim's stroke of 30.44
  // brings it back to 146.
  const double round = size * 0.07;
  arrowPath(cr, cx, cy, size - 2 * round - 2 * rimWidth, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The order matters: the widest stroke goes down first, the narrower body stroke covers all but
  // rimWidth of it, and the fill then hides the inner halves of both. The preserve calls keep the
  // path alive for the next step.
  setColor(cr, rim);
  cairo_set_line_width(cr, 2 * (round + rimWidth));
  cairo_stroke_preserve(cr);
  setColor(cr, body);
  cairo_set_line_width(cr, 2 * round);
  cairo_stroke_preserve(cr);
  // The gradient runs from top left to bottom right of the canvas and doesn't turn with the arrow,
  // so the light comes from the same side in all four lanes.
  setLinearGradient(cr, cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2, body.lighter(0.35),
                    body.darker(0.2));
  cairo_fill(cr);
}

void note(cairo_t* cr, int lane, double glowAmount) {
  const double c = arrowCanvas / 2.0;
  // Painted before the arrow so that it shines from behind. The plain note passes 0 and gets none;
  // the active frames pass 0.6 and 1, giving an alpha of 0.45 and 0.75.
  if (glowAmount > 0) glow(cr, c, c, 80, laneColors[lane].lighter(0.4).withAlpha(0.75 * glowAmount));
  paintArrow(cr, c, c, 146, laneAngle(lane), laneColors[lane], colors::ink, 5);
  // a glossy highlight and a white inner rim make notes pop over any stage
  arrowPath(cr, c, c, 92, laneAngle(lane));
  setColor(cr, colors::white.withAlpha(0.35));
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Placed from the centre without the lane's angle, so the highlight sits at the upper left in
  // each lane.
  ellipsePath(cr, c - 22, c - 24, 14, 8);
  setColor(cr, colors::white.withAlpha(0.4));
  cairo_fill(cr);
}

void receptor(cairo_t* cr, int lane) {
  const double c = arrowCanvas / 2.0;
  paintArrow(cr, c, c, 146, laneAngle(lane), Color::hex(0x8D96B8), Color::hex(0x2A2F45), 5);
  // A smaller, darker arrow inside the first leaves a lighter band around it, like the edge of a
  // hollow.
  arrowPath(cr, c, c, 96, laneAngle(lane));
  setColor(cr, Color::hex(0x5F6889));
  cairo_fill(cr);
}

void pressed(cairo_t* cr, int lane, int frame) {
  // The sizes are 126, 132 and 138 over the three frames: the arrow shrinks below the receptor's
  // 146 when pressed and then grows back towards it.
  const double c = arrowCanvas / 2.0, size = 126 + frame * 6;
  paintArrow(cr, c, c, size, laneAngle(lane), laneColors[lane].mix(Color::hex(0x8D96B8), 0.55), Color::hex(0x2A2F45),
             5);
}

void confirm(cairo_t* cr, int lane, int frame) {
  // The engine nudges confirm frames 14 px right and down on screen; drawing
  // the glow 20 px up-left of the centre (14 / 0.7) cancels that.
  const double c = arrowCanvas / 2.0 - 20, t = frame / 3.0;
  // Over the four frames t runs 0, 1/3, 2/3, 1. The flash fades from alpha 0.9 to 0.5 while its
  // radius falls from 70 to 60, and the arrow shrinks from 150 to 142 and loses some of its
  // brightness.
  glow(cr, c, c, 60 + 10 * (1 - t), colors::white.withAlpha(0.9 - 0.4 * t));
  glow(cr, c, c, 58, laneColors[lane].lighter(0.3).withAlpha(0.8));
  paintArrow(cr, c, c, 150 - 8 * t, laneAngle(lane), laneColors[lane].lighter(0.35 - 0.2 * t), colors::white, 5);
}

void holdPiece(cairo_t* cr, int lane) {
  // Opaque from top to bottom so stretched pieces tile without seams.
  const Color c = laneColors[lane];
  // The ink is 36 px wide and the body 28, which leaves a rim of 4 px at the sides and none at the
  // top or bottom, where it would show as a line between pieces.
  cairo_rectangle(cr, 7, 0, holdWidth - 14, holdHeight);
  setColor(cr, colors::ink);
  cairo_fill(cr);
  cairo_rectangle(cr, 11, 0, holdWidth - 22, holdHeight);
  setColor(cr, c);
  cairo_fill(cr);
  cairo_rectangle(cr, 16, 0, 7, holdHeight);
  setColor(cr, c.lighter(0.45));
  cairo_fill(cr);
}

void holdEnd(cairo_t* cr, int lane) {
  const Color c = laneColors[lane];
  // Starting 20 px above the frame puts the rounded top corners outside it, so the visible top is
  // cut straight and continues the hold piece at the same x offsets. At the bottom the ink ends at
  // y 60, the body at 56 and the highlight at 44.
  roundedRectPath(cr, 7, -20, holdWidth - 14, endHeight + 20 - 4, 18);
  setColor(cr, colors::ink);
  cairo_fill(cr);
  roundedRectPath(cr, 11, -20, holdWidth - 22, endHeight + 20 - 8, 14);
  setColor(cr, c);
  cairo_fill(cr);
  roundedRectPath(cr, 16, -20, 7, endHeight + 20 - 20, 3.5);
  setColor(cr, c.lighter(0.45));
  cairo_fill(cr);
}

void writeNotes(const Output& out) {
  // These tables are indexed by lane, in the order of laneColors. Their strings go into the frame
  // names letter by letter, so altering one renames a frame.
  static const char* dirs[] = {"LEFT", "DOWN", "UP", "RIGHT"};
  static const char* lower[] = {"left", "down", "up", "right"};
  static const char* scroll[] = {"purple", "blue", "green", "red"};
  static const char* active[] = {"Purple Active", "Blue Active", "Green Active", "Red Active"};
  static const char* holds[] = {"purple hold piece", "blue hold piece", "green hold piece", "red hold piece"};
  static const char* ends[] = {"pruple end hold", "blue hold end", "green hold end", "red hold end"};
  SparrowAtlas atlas("NOTE_assets", false);
  // Wraps a painter that wants a cairo_t so that it takes a Canvas. The painter is copied in, and
  // those below hold l and f by value, so none depends on the loop's variables.
  auto draw = [](auto fn) { return [fn](Canvas& c) { fn(c.cr()); }; };
  const int A = arrowCanvas;
  // A receptor comes first: its 160-px width gives the 0.7 scale.
  for (int l = 0; l < 4; ++l)
    atlas.frame(frameName(std::string("arrow") + dirs[l], 0), "static" + std::to_string(l), A, A,
                draw([l](cairo_t* cr) { receptor(cr, l); }));
  for (int l = 0; l < 4; ++l)
    atlas.frame(frameName(scroll[l], 0), "note" + std::to_string(l), A, A, draw([l](cairo_t* cr) { note(cr, l, 0); }));
  for (int l = 0; l < 4; ++l)
    for (int f = 0; f < 2; ++f)
      atlas.frame(frameName(active[l], f), "glow" + std::to_string(l * 2 + f), A, A,
                  draw([l, f](cairo_t* cr) { note(cr, l, f == 0 ? 0.6 : 1.0); }));
  for (int l = 0; l < 4; ++l)
    atlas.frame(frameName(holds[l], 0), "hold" + std::to_string(l), holdWidth, holdHeight,
                draw([l](cairo_t* cr) { holdPiece(cr, l); }));
  for (int l = 0; l < 4; ++l)
    atlas.frame(frameName(ends[l], 0), "end" + std::to_string(l), holdWidth, endHeight,
                draw([l](cairo_t* cr) { holdEnd(cr, l); }));
  for (int l = 0; l < 4; ++l)
    for (int f = 0; f < 3; ++f)
      atlas.frame(frameName(std::string(lower[l]) + " press", f), "press" + std::to_string(l * 3 + f), A, A,
                  draw([l, f](cairo_t* cr) { pressed(cr, l, f); }));
  // Keys number the drawings across lanes as lane times frames per lane plus frame: frame 2 of
  // lane 2 is confirm10. The factor has to match the inner loop's count, or keys would collide.
  for (int l = 0; l < 4; ++l)
    for (int f = 0; f < 4; ++f)
      atlas.frame(frameName(std::string(lower[l]) + " confirm", f), "confirm" + std::to_string(l * 4 + f), A, A,
                  draw([l, f](cairo_t* cr) { confirm(cr, l, f); }));
  atlas.write(out);
}

/// The special note of the arcade song: a round token with a "v".
void writeToken(const Output& out, int n) {
  const GridImage& g = gridImage("assets/images/soda/v/v" + std::to_string(n) + ".png");
  GridSheet sheet(g.cellWidth, g.cellHeight, 1, 1);
  sheet.cell(0, [n](cairo_t* cr) {
    // Blends from the first colour at n = 1 to the second at n = 14. The divisor is a double
    // because whole-number division would give 0 for each token but the last.
    const Color base = Color::hex(0x5CFFD6).mix(Color::hex(0xFF5C8A), (n - 1) / 13.0);
    ellipsePath(cr, 25, 25, 22, 22);
    paintShaded(cr, base, 2.5);
    ellipsePath(cr, 25, 25, 16, 16);
    paintFlat(cr, base.darker(0.2), 0);
    lettering(cr, "v", {"DejaVu Sans", 30, true}, 25, 34, colors::white, colors::ink, 2, Align::center);
  });
  sheet.write(out, g.path);
}

}  // namespace

// All fourteen tokens are written by one job. Their number is tied to the 13 steps of the blend in
// writeToken, so the two change together.
void addNoteJobs(std::vector<Job>& jobs) {
  jobs.push_back({"image NOTE_assets", writeNotes});
  jobs.push_back({"image soda/v tokens", [](const Output& out) {
                    for (int n = 1; n <= 14; ++n) writeToken(out, n);
                  }});
}

}  // namespace assetgen::images
