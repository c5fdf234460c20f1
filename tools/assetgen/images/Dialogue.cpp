// Dialogue art: the speakers' portraits with their expressions, the dark
// text box and the speech bubble.
#include <cmath>
#include <set>
#include <string>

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

struct Speaker {
  std::string_view key;
  Cast cast;
  int width, height;  // the canvas; on screen it is about 360 px tall after the sheet's factor
};

const Speaker speakers[] = {{"bf", Cast::boy, 700, 900},
                            {"bfevil", Cast::boyEvil, 700, 900},
                            {"emmy", Cast::conjurer, 900, 1200},
                            {"emmy2", Cast::conjurerBig, 1080, 1440},
                            {"emmyevil", Cast::conjurerDark, 900, 1200},
                            {"gf", Cast::dancer, 640, 800},
                            {"gfmdm", Cast::dancerDark, 1080, 1440}};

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

void writePortrait(const Output& out, const Speaker& s) {
  const names::Portrait* portrait = nullptr;
  for (const auto& p : names::portraits)
    if (p.key == s.key) portrait = &p;
  SparrowAtlas atlas("portraits/" + std::string(s.key), true);
  std::set<std::string_view> done;
  for (const auto& e : portrait->expressions) {
    if (e.name.empty() || done.count(e.prefix)) continue;
    done.insert(e.prefix);
    const std::string prefix(e.prefix);
    atlas.frame(frameName(prefix, 0), prefix, s.width, s.height, [&](Canvas& c) {
      // A bust: the figure is drawn large with its waist below the canvas,
      // so every expression stands on the canvas's bottom edge.
      const double body = s.height * 1.3;
      drawCast(c.cr(), s.cast, expression(e.name), s.width * 0.45, s.height + body * 0.3, s.width * 3, body, false, "",
               false);
    });
  }
  atlas.write(out);
}

void textBoxFrame(cairo_t* cr, double w, double h, double scale, double shimmer) {
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -w / 2, -h / 2);
  roundedRectPath(cr, 30, 30, w - 60, h - 60, 60);
  paintInside(
      cr,
      [&] {
        verticalGradient(cr, 30, h - 30, Color::hex(0x2B1838, 0.95), Color::hex(0x140B1F, 0.95));
        drawBubbles(cr, 30, 30, w - 60, h - 60, 26, shimmer, Color::hex(0xFF4D6D));
      },
      Color::hex(0xFF4D6D), 14);
  roundedRectPath(cr, 52, 52, w - 104, h - 104, 44);
  setColor(cr, Color::hex(0xFFD447, 0.7));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void writeTextBox(const Output& out) {
  SparrowAtlas atlas("newTextBox", true);
  // six frames that open with a small settle and still look calm on repeat
  const double scales[] = {0.94, 0.98, 1.01, 1.0, 1.0, 1.0};
  for (int f = 0; f < 6; ++f)
    atlas.frame(frameName("Text Box Appear", f), std::to_string(f), 1700, 520,
                [&](Canvas& c) { textBoxFrame(c.cr(), 1700, 520, scales[f], f / 6.0); });
  atlas.write(out);
}

void bubbleFrame(cairo_t* cr, double w, double h, double scale, double wobble) {
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, scale * (1 + wobble * 0.006), scale * (1 - wobble * 0.006));
  cairo_translate(cr, -w / 2, -h / 2);
  cairo_new_path(cr);
  roundedRectPath(cr, 20, 20, w - 40, h - 90, 70);
  cairo_move_to(cr, 200, h - 80);
  cairo_line_to(cr, 150, h - 14);
  cairo_line_to(cr, 290, h - 80);
  cairo_close_path(cr);
  setColor(cr, colors::white);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(cr);
  setColor(cr, colors::ink);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  roundedRectPath(cr, 36, 34, w - 72, 30, 15);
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
