// The way into the game: the studio splash, the title screen (logo,
// dancer, "press enter", potions, backdrop) and the soda-can wipe.
#include <cmath>
#include <string>

#include "images/Brand.h"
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

void nightSky(cairo_t* cr, int w, int h) {
  verticalGradient(cr, 0, h, Color::hex(0x24124A), Color::hex(0x0E6B73));
  drawBubbles(cr, 0, 0, w, h, 60, 0.0, Color::hex(0xBFFCF2));
}

void potion(cairo_t* cr, int w, int h) {
  // a tiny round-bellied bottle with a cork and a fizzing liquid
  ellipsePath(cr, w / 2.0, h * 0.66, w * 0.4, h * 0.3);
  paintShaded(cr, Color::hex(0xBFFCF2, 0.9), 1.5);
  // The belly's path is built a second time to serve as a clip, which keeps the plain rectangle of
  // liquid inside the glass. The belly spans 36% to 96% of the height and the liquid starts at
  // 62%.
  cairo_save(cr);
  ellipsePath(cr, w / 2.0, h * 0.66, w * 0.4, h * 0.3);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, h * 0.62, w, h);
  setColor(cr, Color::hex(0xFF5C8A));
  cairo_fill(cr);
  cairo_restore(cr);
  // The neck reaches down to 42% and so overlaps the belly, hiding the join; the cork overlaps the
  // neck in the same way.
  cairo_rectangle(cr, w * 0.38, h * 0.18, w * 0.24, h * 0.24);
  paintShaded(cr, Color::hex(0xBFFCF2, 0.9), 1.5);
  roundedRectPath(cr, w * 0.34, h * 0.04, w * 0.32, h * 0.16, 2);
  paintShaded(cr, Color::hex(0xC98B52), 1.5);
}

void titleGradient(cairo_t* cr, int w, int h) {
  // Drawn above the rising potions, so it clears towards the bottom.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  // Opacity falls from 0.9 at the top to 0.35 just past the middle and to nothing at the bottom.
  cairo_pattern_add_color_stop_rgba(g, 0, 0.14, 0.07, 0.29, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 0.2, 0.1, 0.4, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.42, 0.45, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // cairo_set_source holds its own reference to the pattern, so this releases only the one taken
  // at creation.
  cairo_pattern_destroy(g);
}

void writeLogo(const Output& out) {
  SparrowAtlas atlas("logoBumpin", true);
  for (int f = 0; f < 12; ++f) {
    // The square makes the swell drop quickly and settle softly: 1 at frame 0, about 0.3 at frame
    // 5 and 0 at frame 11. Dividing by 11 rather than 12 lets the last frame come fully to rest.
    const double bump = std::pow(1 - f / 11.0, 2);  // swell on the beat, then ease back
    atlas.frame(frameName("titleScreen", f), std::to_string(f), 680, 500,
                [bump](Canvas& c) { drawLogo(c.cr(), 20, 20, 640, 460, bump); });
  }
  atlas.write(out);
}

void writeTitleDancer(const Output& out) {
  SparrowAtlas atlas("gfDanceTitle", true);
  for (int i = 0; i <= 30; ++i) {
    const DanceDrawing d = danceDrawing(i, false);
    // The key names the drawing, not the frame, so steps that come back to the same half and index
    // share one rectangle. The bar keeps pairs such as 1, 12 and 11, 2 apart.
    const std::string pose = std::to_string(d.half) + "|" + std::to_string(d.index);
    atlas.frame(frameName("gfDance", i), pose, 420, 520, [&](Canvas& c) {
      drawCast(c.cr(), Cast::dancer, poseFor(Move::dance, Lane::none, d.index, d.count, "soda", d.half), 210, 510, 400,
               500, false, "soda");
    });
  }
  atlas.write(out);
}

void writeEnter(const Output& out) {
  SparrowAtlas atlas("titleEnter", true);
  for (int f = 0; f < 8; ++f) {
    // The pulse is 1 at frame 0 and 0 at frame 4, and it would be back at 1 at frame 8, so the
    // loop closes without a jump.
    const double pulse = 0.5 + 0.5 * std::cos(f / 8.0 * 2 * M_PI);
    atlas.frame(frameName("Press Enter to Begin", f), "idle" + std::to_string(f), 1080, 140, [pulse](Canvas& c) {
      ovalGlow(c.cr(), 540, 70, 420 + 40 * pulse, 68, Color::hex(0x7CF3E0, 0.15 + 0.2 * pulse));
      letteringInBox(c.cr(), "PRESS ENTER TO BEGIN", {"Comfortaa", 80, true}, 20, 10, 1040, 120,
                     Color::hex(0x7CF3E0).mix(colors::white, 0.4 * pulse), colors::ink, 6);
    });
  }
  // The "press" prefix matters: poses are shared across the whole atlas, and a bare number in both
  // loops would make these frames reuse the idle drawings.
  for (int f = 0; f < 4; ++f)
    atlas.frame(frameName("ENTER PRESSED", f), "press" + std::to_string(f), 1080, 140, [f](Canvas& c) {
      const Color fill = f % 2 ? Color::hex(0xFFD447) : colors::white;
      ovalGlow(c.cr(), 540, 70, 500, 68, fill.withAlpha(0.4));
      letteringInBox(c.cr(), "PRESS ENTER TO BEGIN", {"Comfortaa", 80, true}, 20, 10, 1040, 120, fill, colors::ink, 6);
    });
  atlas.write(out);
}

void transition(cairo_t* cr, int w, int h) {
  // Opaque black with a can-shaped window: at scale 32 the window covers
  // the screen, as the central 40 x 22.5 box of the image lies inside it.
  setColor(cr, colors::black);
  cairo_paint(cr);
  // CLEAR erases to full transparency whatever the source colour is, whereas painting a
  // transparent colour with OVER would leave the black as it was. OVER is then put back for later
  // drawing.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  canPath(cr, w / 2.0, h / 2.0, 160, 300);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void writeSplash(const Output& out) {
  // A studio card: bubbles gather into the name, hold, then fizz away.
  SparrowAtlas atlas("vantor/mirelSplash", true);
  // Each drawing is held for three frames: f * 12 / 36 gives 0 for frames 0 to 2 and 11 for frames
  // 33 to 35.
  constexpr int frames = 36, distinct = 12;
  auto card = [](cairo_t* cr, double appear, double phase) {
    // The opening passes values above 1: d = 8 gives 8 / 7.2, about 1.11. Clamping turns the rest
    // of that sequence into the hold.
    const double a = std::clamp(appear, 0.0, 1.0);
    drawBubbles(cr, 240, 120, 800, 480, 30, phase, Color::hex(0xBFFCF2).withAlpha(std::max(0.2, a)));
    // The card is drawn into a group and faded as one picture; fading its parts one by one would
    // let the glow and outlines show through the letters. The group also saves and restores the
    // state, which undoes the translate and scale. The bubbles stay outside it and never drop
    // below 0.2 opacity.
    cairo_push_group(cr);
    cairo_translate(cr, 640, 360);
    const double s = 0.6 + 0.4 * a;
    cairo_scale(cr, s, s);
    glow(cr, 0, 0, 320, Color::hex(0xB35CFF, 0.4));
    letteringInBox(cr, "MIREL", {"Comfortaa", 200, true}, -330, -130, 660, 200, Color::hex(0xE9D8FF), colors::ink, 10);
    letteringInBox(cr, "a vantor studio", {"DejaVu Sans", 50, true}, -220, 80, 440, 60, Color::hex(0x7CF3E0),
                   colors::ink, 4);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
  };
  for (int f = 0; f < frames; ++f) {
    const int d = f * distinct / frames;
    atlas.frame(frameName("Splash Start", f), "start" + std::to_string(d), 1280, 720,
                [&](Canvas& c) { card(c.cr(), d / (distinct * 0.6), d / double(distinct)); });
  }
  // Appear now runs from 1 down to 0 at d = 11. The phase carries on from 1, just after the
  // opening's last value of 11/12, so the bubbles keep moving without a break.
  for (int f = 0; f < frames; ++f) {
    const int d = f * distinct / frames;
    atlas.frame(frameName("Splash End", f), "end" + std::to_string(d), 1280, 720,
                [&](Canvas& c) { card(c.cr(), 1 - d / (distinct - 1.0), 1 + d / double(distinct)); });
  }
  atlas.write(out);
}

}  // namespace

void addTitleJobs(std::vector<Job>& jobs) {
  jobs.push_back({"image title plain", [](const Output& out) {
                    writePlainImage(out, I + "menu/title/potions.png", potion);
                    writePlainImage(out, I + "menu/title/gradiant.png", titleGradient);
                    writePlainImage(out, I + "titleBG.png", nightSky);
                  }});
  jobs.push_back(
      {"image sodaTransition", [](const Output& out) { writePlainImage(out, I + "sodaTransition.png", transition); }});
  jobs.push_back({"image logoBumpin", writeLogo});
  jobs.push_back({"image gfDanceTitle", writeTitleDancer});
  jobs.push_back({"image titleEnter", writeEnter});
  jobs.push_back({"image mirelSplash", writeSplash});
}

}  // namespace assetgen::images
