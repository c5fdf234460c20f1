// Dialogue art: the speakers' portraits with their expressions, the dark
// text box and the speech bubble.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Names.h"
#include "images/Brand.h"
#include "images/Cast.h"
#include "images/Families.h"
#include "images/Figure.h"
#include "images/Looks.h"
#include "images/Paint.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

/// Where the dark box's border stands inside its frames.
constexpr double darkBoxEdge = 30;
/// The screen row from which the boxes cover a portrait: the dialogue box
/// shows the dark box from y 370 at 0.585 of its size. The speech bubble's
/// body starts lower, and its tail rises from there towards the speaker.
constexpr double boxTop = 370 + 0.585 * darkBoxEdge;

struct Speaker {
  std::string_view key;
  Cast cast;
  int width, height;  // the canvas, about 360 px tall on screen; the conjurers' hats need it square
  double x, y;        // where the dialogue box places the portrait
  double factor;      // its size factor
};

const Speaker speakers[] = {{"bf", Cast::boy, 700, 900, 50, 126, 0.4},
                            {"bfevil", Cast::boyEvil, 700, 900, 54, 143, 0.4},
                            {"emmy", Cast::conjurer, 1200, 1200, -10, 80, 0.3},
                            {"emmy2", Cast::conjurerBig, 1440, 1440, 93, 154, 0.25},
                            {"emmyevil", Cast::conjurerDark, 1200, 1200, 98, 150, 0.3},
                            {"gf", Cast::dancer, 640, 800, -20, 130, 0.45},
                            {"gfmdm", Cast::dancerDark, 1080, 1440, 70, 173, 0.25}};

/// How a script's expression name reads on the face.
Pose expression(std::string_view name) {
  Pose p;
  p.mic = false;
  p.face = Face::neutral;
  if (name == "confused") p.face = Face::worried, p.headTilt = -8;
  if (name == "soul") p.face = Face::closed, p.fade = 0.6;
  if (name == "thumbsup" || name == "happy" || name == "H2") p.face = Face::happy;
  if (name == "thumbsup") p.frontArm[0] = 95, p.frontArm[1] = 160;
  if (name == "annoyed" || name == "angry") p.face = Face::annoyed;
  if (name == "sad") p.face = Face::sad, p.headTilt = 6;
  if (name == "smile" || name == "mouthopen") p.face = Face::sing;
  if (name == "H3" || name == "laugh") p.face = Face::laugh;
  if (name == "dark1") p.face = Face::evilGrin, p.darken = 0.5;
  if (name == "dark2") p.face = Face::annoyed, p.darken = 0.5;
  if (name == "grin") p.face = Face::evilGrin;
  if (name == "sweat") p.face = Face::sweat;
  if (name == "surprised") p.face = Face::shock;
  if (name == "scared") p.face = Face::shock, p.darken = 0.3, p.shake = 1;
  if (name == "bored") p.face = Face::bored;
  return p;
}

/// How far a figure reaches from its feet, in figure units: up, and to
/// either side above its chest (its lower body fades out in a bust).
struct Reach {
  double up = 0, left = 0, right = 0;
};

Reach reachOf(Cast cast, const Pose& pose) {
  constexpr double unit = 2, feetX = 300, feetY = 390;
  Canvas scratch(600, 400);
  drawFigure(scratch.cr(), lookOf(cast), pose, feetX, feetY, 100 * unit, false);
  const int chest = int(feetY - (shoulderHeight(lookOf(cast), pose) - 15) * unit);
  Reach r;
  for (int y = 0; y < chest; ++y)
    for (int x = 0; x < scratch.width(); ++x)
      if (scratch.alphaAt(x, y) > 0) {
        r.up = std::max(r.up, (feetY - y) / unit);
        r.left = std::max(r.left, (feetX - x) / unit);
        r.right = std::max(r.right, (x + 1 - feetX) / unit);
      }
  return r;
}

/// Where a speaker's bust stands in its canvas: the same for every
/// expression, so that switching expressions changes only the face.
struct Bust {
  double feetX, feetY, height;  // as drawFigure takes them
  double shoulders;             // the canvas row the shoulders stand on
};

/// The shoulders stand on the line where the boxes begin to cover the
/// portrait, so head and face show above the box; the head and hat of
/// every expression fit inside the canvas with a margin.
Bust bustOf(const Speaker& s, const std::vector<Pose>& poses) {
  const double margin = 0.04 * s.height;
  const double shoulders = (boxTop - s.y) / s.factor - margin / 2;
  Reach reach;
  double shoulderUnits = 0;
  for (const Pose& p : poses) {
    const Reach r = reachOf(s.cast, p);
    reach.up = std::max(reach.up, r.up);
    reach.left = std::max(reach.left, r.left);
    reach.right = std::max(reach.right, r.right);
    shoulderUnits = std::max(shoulderUnits, shoulderHeight(lookOf(s.cast), p));
  }
  const double unit = std::min((shoulders - margin) / (reach.up - shoulderUnits),
                               (s.width - 2 * margin) / (reach.left + reach.right));
  const double feetX = (s.width + (reach.left - reach.right) * unit) / 2;
  return {feetX, shoulders + shoulderUnits * unit, 100 * unit, shoulders};
}

void writePortrait(const Output& out, const Speaker& s) {
  const names::Portrait* portrait = nullptr;
  for (const auto& p : names::portraits)
    if (p.key == s.key) portrait = &p;
  std::vector<std::pair<std::string, Pose>> drawings;
  std::vector<Pose> poses;
  std::set<std::string_view> done;
  for (const auto& e : portrait->expressions) {
    if (e.name.empty() || done.count(e.prefix)) continue;
    done.insert(e.prefix);
    drawings.emplace_back(std::string(e.prefix), expression(e.name));
    poses.push_back(drawings.back().second);
  }
  const Bust bust = bustOf(s, poses);
  // Left of the box the body shows below the shoulders: it fades almost
  // out towards the canvas's bottom edge, which would cut it there, and
  // still stands on that edge as every portrait does.
  SparrowAtlas atlas("portraits/" + std::string(s.key), true);
  for (const auto& [prefix, pose] : drawings) {
    atlas.frame(frameName(prefix, 0), prefix, s.width, s.height, [&](Canvas& c) {
      cairo_push_group(c.cr());
      drawFigure(c.cr(), lookOf(s.cast), pose, bust.feetX, bust.feetY, bust.height, false);
      cairo_pop_group_to_source(c.cr());
      cairo_pattern_t* fade = cairo_pattern_create_linear(0, bust.shoulders, 0, s.height);
      cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
      cairo_pattern_add_color_stop_rgba(fade, 0.35, 0, 0, 0, 0.25);
      cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.04);
      cairo_mask(c.cr(), fade);
      cairo_pattern_destroy(fade);
    });
  }
  atlas.write(out);
}

void textBoxFrame(cairo_t* cr, double w, double h, double shimmer) {
  const double e = darkBoxEdge;
  roundedRectPath(cr, e, e, w - 2 * e, h - 2 * e, 60);
  paintInside(
      cr,
      [&] {
        verticalGradient(cr, e, h - e, Color::hex(0x2B1838, 0.95), Color::hex(0x140B1F, 0.95));
        drawBubbles(cr, e, e, w - 2 * e, h - 2 * e, 26, shimmer, Color::hex(0xFF4D6D));
      },
      Color::hex(0xFF4D6D), 14);
  roundedRectPath(cr, 52, 52, w - 104, h - 104, 44);
  setColor(cr, Color::hex(0xFFD447, 0.7));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void writeTextBox(const Output& out) {
  SparrowAtlas atlas("newTextBox", true);
  // All six frames loop for as long as the box shows, so the box keeps its
  // size (the typed text starts just inside its border) and only its
  // bubbles drift.
  for (int f = 0; f < 6; ++f)
    atlas.frame(frameName("Text Box Appear", f), std::to_string(f), 1700, 520,
                [&](Canvas& c) { textBoxFrame(c.cr(), 1700, 520, f / 6.0); });
  atlas.write(out);
}

/// The bubble with its tail at the top right: the box is shown mirrored,
/// so on screen the tail points up and left, at the speaker above the box.
void bubbleFrame(cairo_t* cr, double w, double h, double scale, double wobble) {
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, scale * (1 + wobble * 0.006), scale * (1 - wobble * 0.006));
  cairo_translate(cr, -w / 2, -h / 2);
  cairo_new_path(cr);
  const double top = 80;
  roundedRectPath(cr, 20, top, w - 40, h - top - 20, 70);
  cairo_move_to(cr, w - 220, top + 10);
  cairo_line_to(cr, w - 55, 16);
  cairo_line_to(cr, w - 110, top + 10);
  cairo_close_path(cr);
  // The outline first and the fill over its inner half, so body and tail
  // read as one shape with no line across the tail's root.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, colors::ink);
  cairo_set_line_width(cr, 20);
  cairo_stroke_preserve(cr);
  setColor(cr, colors::white);
  cairo_fill(cr);
  roundedRectPath(cr, 36, top + 14, w - 72, 30, 15);
  setColor(cr, Color::hex(0xBFFCF2, 0.7));
  cairo_fill(cr);
}

void writeBubble(const Output& out) {
  SparrowAtlas atlas("speech_bubble_talking", true);
  const double open[] = {0.7, 0.85, 0.97, 1.02, 1.0};
  for (int f = 0; f < 5; ++f)
    atlas.frame(frameName("Speech Bubble Normal Open", f), "open" + std::to_string(f), 1100, 330,
                [&](Canvas& c) { bubbleFrame(c.cr(), 1100, 330, open[f], 0); });
  for (int f = 0; f < 4; ++f)
    atlas.frame(frameName("speech bubble normal", f), "talk" + std::to_string(f), 1100, 330,
                [&](Canvas& c) { bubbleFrame(c.cr(), 1100, 330, 1.0, std::sin(f * M_PI / 2)); });
  atlas.write(out);
}

}  // namespace

void addDialogueJobs(std::vector<Job>& jobs) {
  for (const auto& s : speakers)
    jobs.push_back({"image portraits/" + std::string(s.key), [&s](const Output& out) { writePortrait(out, s); }});
  jobs.push_back({"image newTextBox", writeTextBox});
  jobs.push_back({"image speech_bubble_talking", writeBubble});
}

}  // namespace assetgen::images
