// Menu art: the main menu's buttons, logo and doodles, the story menu's
// week cards, labels and arrows, the older menus' items and silhouettes,
// menu backdrops and the gallery.
#include <cmath>
#include <functional>
#include <string>

#include "images/Brand.h"
#include "images/Canvas.h"
#include "images/Cast.h"
#include "images/Catalogue.h"
#include "images/Families.h"
#include "images/GridSheet.h"
#include "images/Lanes.h"
#include "images/Paint.h"
#include "images/PlainImageFile.h"
#include "images/Poses.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

// Ends in a slash so that names can be appended directly. The joined path is also what gridImage
// looks up, so it has to match the catalogue's spelling.
const std::string I = "assets/images/";
const Font menuFont{"Comfortaa", 90, true};

/// A figure drawn whole into a box of a card.
void castInBox(cairo_t* cr, Cast cast, const Pose& pose, double x, double y, double w, double h,
               const std::string& prop = "") {
  // The figure gets its own canvas at twice the box size and is scaled down on the way in, which
  // keeps its lines smooth. A box of 180 x 215 gives a canvas of 360 x 430.
  Canvas c(int(w * 2), int(h * 2));
  // Centred at x = w, the middle of the doubled canvas, with 4 px kept free above and below: the
  // base line is at 2h - 4 and the height 2h - 8.
  drawCast(c.cr(), cast, pose, w, h * 2 - 4, w * 2, h * 2 - 8, false, prop);
  drawFitted(cr, c, x, y, w, h, true);
}

/// A clickable card: opaque wherever it should take a click (the game
/// tests the mouse per pixel). Deselected cards are dimmer and cooler.
void card(cairo_t* cr, double w, double h, const Color& base, bool selected, const std::string& title,
          const std::function<void(cairo_t*)>& art) {
  const Color c = selected ? base : base.mix(Color::hex(0x4A4A66), 0.45);
  // The inset of 6 leaves room for the outline: a stroke of 8 centred on this path reaches 4 px
  // beyond it.
  roundedRectPath(cr, 6, 6, w - 12, h - 12, 26);
  paintInside(
      cr,
      [&] {
        // Painted first and over the whole inside, so gaps in the art still show an opaque card
        // that takes the click.
        verticalGradient(cr, 0, h, c.lighter(0.25), c.darker(0.25));
        drawBubbles(cr, 0, 0, w, h, 14, 0.2, colors::white.withAlpha(0.6));
        art(cr);
      },
      selected ? colors::white : colors::ink, selected ? 8 : 6);
  // Drawn after paintInside, so the title lies over the art. Its band runs from h - 90 to h - 20,
  // and the art callbacks keep their figures above it.
  letteringInBox(cr, title, menuFont, 18, h - 90, w - 36, 70, selected ? Color::hex(0xFFD447) : Color::hex(0xD8D0E8),
                 colors::ink, 6);
}

// Writes one card as a sheet of two cells, the selected state in cell 0 and the deselected one in
// cell 1. Cell size and grid come from the catalogue, so the path must be listed there with room
// for two cells. The art callback receives the cell size and the state, and can lay itout from
// those.
void writeCardSheet(const Output& out, const std::string& path, const Color& base, const std::string& title,
                    const std::function<void(cairo_t*, double, double, bool)>& art) {
  const GridImage& g = gridImage(path);
  GridSheet sheet(g.cellWidth, g.cellHeight, g.columns, g.rows);
  // The painter copies i but borrows g, base, title and art, which all outlive the write at the
  // end of this function.
  for (int i = 0; i < 2; ++i)
    sheet.cell(i, [&, i](cairo_t* cr) {
      card(cr, g.cellWidth, g.cellHeight, base, i == 0, title,
           [&](cairo_t* c) { art(c, g.cellWidth, g.cellHeight, i == 0); });
    });
  sheet.write(out, path);
}

// The last two arguments of poseFor are a step and the number of steps, as in the loops of
// writeCampaignCharacters. A selected card shows the last of four steps of the hey move, a
// deselected one step 3 of 6 of the idle.
Pose cheerful(bool selected) {
  Pose p = poseFor(selected ? Move::hey : Move::idle, Lane::none, selected ? 3 : 3, selected ? 4 : 6);
  // Set after poseFor, so it overrides whatever face the move came with.
  p.face = selected ? Face::happy : Face::neutral;
  return p;
}

// Sixteen steps of 22.5 degrees alternate between the full radius and 0.78 of it, which makes
// eight teeth. Each step adds two points at one radius, so the flanks of the teeth run straight
// towards the centre. With r = 52 the gaps lie at about 40.6.
void gear(cairo_t* cr, double cx, double cy, double r, const Color& c) {
  // Clears any path left over; without a current point, the first cairo_line_to then acts as a
  // move and no stray line leads into the gear.
  cairo_new_path(cr);
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, rr = i % 2 ? r * 0.78 : r;
    cairo_line_to(cr, cx + std::cos(a0) * rr, cy + std::sin(a0) * rr);
    cairo_line_to(cr, cx + std::cos(a0 + M_PI / 8) * rr, cy + std::sin(a0 + M_PI / 8) * rr);
  }
  cairo_close_path(cr);
  paintShaded(cr, c, 5);
  // The hub is a darker disc painted on top, not a hole, so a card stays opaque there.
  ellipsePath(cr, cx, cy, r * 0.35, r * 0.35);
  paintFlat(cr, c.darker(0.4), 4);
}

void mainMenuButtons(const Output& out) {
  writeCardSheet(out, I + "menu/storyMode.png", Color::hex(0x8E5BD8), "STORY",
                 [](cairo_t* cr, double w, double h, bool sel) {
                   // The box starts at 40 and is h - 150 high, so it ends at h - 110, 20 px above
                   // the title band. The freeplay card's box ends at h - 100, 10 px above it.
                   castInBox(cr, Cast::conjurer, cheerful(sel), 20, 40, w - 40, h - 150);
                 });
  writeCardSheet(out, I + "menu/freeplay.png", Color::hex(0x2BB3A8), "FREEPLAY",
                 [](cairo_t* cr, double w, double h, bool sel) {
                   castInBox(cr, Cast::boy, cheerful(sel), 30, 30, w - 60, h - 130);
                 });
  writeCardSheet(out, I + "menu/settings.png", Color::hex(0xFF7A5C), "SETTINGS",
                 [](cairo_t* cr, double w, double, bool sel) {
                   // Fixed position and radius: the gear spans y 23 to 127 whatever the cell's
                   // height, so a much lower cell would bring it under the title.
                   gear(cr, w / 2, 75, 52, sel ? Color::hex(0xFFD447) : Color::hex(0xB8B0C8));
                 });
}

void doodles(const Output& out) {
  // The drawing below fills cells 0 to 3, so the catalogue's grid must hold at least four. The
  // positions are fixed numbers and don't follow a change of cell size.
  const GridImage& g = gridImage(I + "menu/doodles.png");
  GridSheet sheet(g.cellWidth, g.cellHeight, g.columns, g.rows);
  // pencil sketches on paper: a can, the cast's faces, stars, a note
  for (int i = 0; i < 4; ++i)
    sheet.cell(i, [&, i](cairo_t* cr) {
      roundedRectPath(cr, 6, 6, g.cellWidth - 12, g.cellHeight - 12, 12);
      paintFlat(cr, Color::hex(0xFFF8E7), 4);
      // The ruled lines are gathered into one path and stroked once after the loop. Each move
      // starts a new subpath, so neighbouring lines aren't joined.
      for (int y = 40; y < g.cellHeight - 10; y += 30) {
        cairo_move_to(cr, 16, y);
        cairo_line_to(cr, g.cellWidth - 16, y);
      }
      setColor(cr, Color::hex(0x9BC7E8, 0.6));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Pose p;
      p.face = i % 2 ? Face::happy : Face::grin;
      if (i == 0) drawCan(cr, 110, 125, 80, 150, Color::hex(0xFF5C8A), -0.2);
      if (i == 1) castInBox(cr, Cast::dancer, poseFor(Move::cheer, Lane::none, 4, 5), 40, 20, 180, 215, "box");
      if (i == 2) castInBox(cr, Cast::arcadeBot, cheerful(true), 40, 20, 180, 215);
      if (i == 3) castInBox(cr, Cast::flameGirl, cheerful(true), 40, 20, 180, 215);
      // The cell number doubles as the lane, so the four sheets of paper show the left, down, up
      // and right arrows in their lane colours. At x 330 and 110 across, the arrow starts at 275,
      // clear of the figure's box, which ends at 220.
      arrowPath(cr, 330, 120, 110, laneAngle(i));
      paintShaded(cr, laneColors[i], 5);
      lettering(cr, i % 2 ? "yay!" : "fizz!", {"Comfortaa", 40, true}, 330, 225, colors::ink, colors::ink, 0,
                Align::center);
    });
  sheet.write(out, g.path);
}

void weekCards(const Output& out) {
  struct Week {
    const char* file;
    Cast cast;
    Color base;
    const char* title;
    bool locked;
  };
  // The first column is the file's name under menu/story/, without its extension, and so part of
  // the catalogue path; the title is just the text on the card. The locked card is a separate
  // sheet that uses the same character as week 3.
  const Week weeks[] = {{"qzvWeek", Cast::conjurer, Color::hex(0x2BB3A8), "WEEK 1", false},
                        {"mdmWeek", Cast::conjurerDark, Color::hex(0x7A1E4F), "WEEK 2", false},
                        {"bastiButton", Cast::flameGirl, Color::hex(0xE8702C), "WEEK 3", false},
                        {"bastiButtonLocked", Cast::flameGirl, Color::hex(0x5A5A6E), "LOCKED", true}};
  for (const auto& w : weeks)
    writeCardSheet(out, I + "menu/story/" + w.file + ".png", w.base, w.title,
                   [&w](cairo_t* cr, double cw, double ch, bool sel) {
                     Pose p = cheerful(sel);
                     // Has to be set before castInBox, since the pose is what carries the
                     // darkening to the figure.
                     if (w.locked) p.darken = 1;
                     castInBox(cr, w.cast, p, 20, 40, cw - 40, ch - 150);
                     if (w.locked) {
                       // The padlock's body is centred across the card, with its top edge at ch /
                       // 2 - 20. It is painted after the figure and so lies over it.
                       roundedRectPath(cr, cw / 2 - 60, ch / 2 - 20, 120, 100, 16);
                       paintShaded(cr, Color::hex(0xFFD447), 6);
                       cairo_new_path(cr);
                       // The shackle is centred on the body's top edge. cairo_arc raises the end
                       // angle until it passes the start, so pi to 0 becomes pi to 2 pi; with y
                       // pointing down, that is the upper half circle. The new path before it
                       // keeps a line from being drawn to the arc's start.
                       cairo_arc(cr, cw / 2, ch / 2 - 20, 40, M_PI, 0);
                       paintLimb(cr, Color::hex(0xB8B0C8), 14, 4);
                     }
                   });
}

void checkerBackdrop(cairo_t* cr, int w, int h, const Color& a, const Color& b) {
  verticalGradient(cr, 0, h, a, b);
  // Squares are sized by the longer side, twelve along it. An image of 1200 x 650 gets squares of
  // 100, in 12 columns and 7 rows, with the last row cut in half by the edge.
  const double cell = std::max(w, h) / 12.0;
  for (int y = 0; y * cell < h; ++y)
    for (int x = 0; x * cell < w; ++x)
      if ((x + y) % 2 == 0) {
        // Squares whose column and row add up to an even number get a faint white veil; the others
        // show the gradient as it is.
        cairo_rectangle(cr, x * cell, y * cell, cell, cell);
        setColor(cr, colors::white.withAlpha(0.08));
        cairo_fill(cr);
      }
  drawBubbles(cr, 0, 0, w, h, 40, 0.5, colors::white.withAlpha(0.9));
}

// Multiplied over a backdrop, white is a factor of 1. A bottom colour of 0xE0B8FF keeps blue whole
// and cuts red to 224/255, about 0.88, and green to 184/255, about 0.72.
void multiplyGradient(cairo_t* cr, int h, const Color& bottom) {
  // white keeps the backdrop as it is; the colour tints towards the bottom
  verticalGradient(cr, 0, h, colors::white, bottom);
}

void writeMainMenuAtlas(const Output& out) {
  SparrowAtlas atlas("XKQ_main_menu_assets", true);
  struct Item {
    const char* stem;
    const char* text;
  };
  // The stem goes into frame names and drawing keys, the text is what gets painted, so the wording
  // can change without renaming a frame.
  const Item items[] = {
      {"story mode", "STORY MODE"}, {"freeplay", "FREEPLAY"}, {"donate", "DONATE"}, {"options", "OPTIONS"}};
  for (const auto& item : items) {
    // The painters hold f and item by reference, so atlas.frame has to run them during the call.
    // The b and w in the keys keep the two sets of drawings apart.
    for (int f = 0; f < 3; ++f)
      atlas.frame(frameName(std::string(item.stem) + " basic", f), std::string(item.stem) + "b" + std::to_string(f),
                  600, 140, [&](Canvas& c) {
                    // The middle frame is lifted by 2 px, which gives the item a small bob as the
                    // frames play.
                    cairo_translate(c.cr(), 0, f == 1 ? -2 : 0);
                    letteringInBox(c.cr(), item.text, menuFont, 20, 10, 560, 120, Color::hex(0xFFD447), colors::ink, 7);
                  });
    for (int f = 0; f < 3; ++f)
      atlas.frame(frameName(std::string(item.stem) + " white", f), std::string(item.stem) + "w" + std::to_string(f),
                  600, 140, [&](Canvas& c) {
                    // The glow is painted before the letters and so stays behind them. Its alpha
                    // grows from 0.25 through 0.35 to 0.45 over the three frames.
                    ovalGlow(c.cr(), 300, 70, 290, 68, colors::white.withAlpha(0.25 + 0.1 * f));
                    letteringInBox(c.cr(), item.text, menuFont, 20, 10, 560, 120, colors::white, Color::hex(0xFF5C8A),
                                   7);
                  });
  }
  atlas.write(out);
}

void writeCampaignAssets(const Output& out) {
  SparrowAtlas atlas("campaign_menu_UI_assets", true);
  // Both story menus place the difficulty selector by these frame sizes.
  // The arrows' frames are 210 x 100 with the arrow at their left end: in the
  // older menu the label stands 130 right of the left arrow and the right
  // arrow 50 past the label's sprite, whose width is the first frame's (an
  // arrow's); in the week menu both arrows turn 90 degrees about the centre
  // of that first frame, so the up arrow stands above the label's top and
  // both arrows over the labels' shared centre.
  constexpr int arrowWidth = 210, arrowHeight = 100;
  auto arrow = [](Canvas& c, bool right, bool pushed) {
    const double angle = right ? M_PI / 2 : -M_PI / 2;
    // A positive angle turns clockwise in cairo, so +90 degrees takes the up-pointing arrow to the
    // right. The unit shape is 1.64 half-sizes long: at size 48 it reaches about 19.7 px either
    // way from x 28, from about 8 to 48, and the rest of the frame stays empty.
    arrowPath(c.cr(), 28, arrowHeight / 2.0, pushed ? 44 : 48, angle);
    paintShaded(c.cr(), pushed ? colors::white : Color::hex(0xFFD447), 4);
  };
  // Has to remain the first frame added: the menus measure by it, and a label in its place would
  // give them 220 or 320 instead of 210.
  atlas.frame(frameName("arrow left", 0), "al", arrowWidth, arrowHeight, [&](Canvas& c) { arrow(c, false, false); });
  atlas.frame(frameName("arrow right", 0), "ar", arrowWidth, arrowHeight, [&](Canvas& c) { arrow(c, true, false); });
  // The first two frames show the pushed arrow, smaller and white; the third is back to the
  // resting look.
  for (int f = 0; f < 3; ++f) {
    atlas.frame(frameName("arrow push left", f), "apl" + std::to_string(f), arrowWidth, arrowHeight,
                [&](Canvas& c) { arrow(c, false, f < 2); });
    atlas.frame(frameName("arrow push right", f), "apr" + std::to_string(f), arrowWidth, arrowHeight,
                [&](Canvas& c) { arrow(c, true, f < 2); });
  }
  // NORMAL is 100 px wider than EASY and HARD, so the three share a centre
  struct Label {
    const char* text;
    int width;
    Color fill;
  };
  const Label labels[] = {
      {"EASY", 220, Color::hex(0x3FE07F)}, {"NORMAL", 320, Color::hex(0xFFD447)}, {"HARD", 220, Color::hex(0xFF4F6D)}};
  for (const auto& l : labels)
    atlas.frame(frameName(l.text, 0), l.text, l.width, 70, [&](Canvas& c) {
      // Leaves 4 px on each side for the ink, so NORMAL has 312 px for its letters and the other
      // two 212.
      letteringInBox(c.cr(), l.text, menuFont, 4, 4, l.width - 8, 62, l.fill, colors::ink, 5);
    });
  // The older menu's week rows, 360 wide: centred, they leave the selector
  // beside them room up to the screen's right edge.
  atlas.frame(frameName("tutorial selected", 0), "tut", 360, 110, [](Canvas& c) {
    // The text runs one ahead of the frame name: "tutorial selected" reads WEEK 1 and "WEEK1
    // select" reads WEEK 2. Go by the name when looking for a frame and by the text when judging
    // the picture.
    letteringInBox(c.cr(), "WEEK 1", menuFont, 10, 10, 340, 90, colors::white, colors::ink, 6);
  });
  atlas.frame(frameName("WEEK1 select", 0), "w1", 360, 110, [](Canvas& c) {
    letteringInBox(c.cr(), "WEEK 2", menuFont, 10, 10, 340, 90, colors::white, colors::ink, 6);
  });
  atlas.frame(frameName("lock", 0), "lock", 80, 100, [](Canvas& c) {
    roundedRectPath(c.cr(), 8, 40, 64, 54, 10);
    paintShaded(c.cr(), Color::hex(0xFFD447), 4);
    cairo_new_path(c.cr());
    // The same construction as the padlock on the locked week card: an upper half circle centred
    // on the body's top edge at y 40, here reaching up to y 18.
    cairo_arc(c.cr(), 40, 40, 22, M_PI, 0);
    paintLimb(c.cr(), Color::hex(0xB8B0C8), 8, 3);
  });
  atlas.write(out);
}

/// Paints a drawing as a soft white silhouette, its lines still faintly
/// showing: the story band shows its characters that way.
void silhouette(Canvas& target, const std::function<void(cairo_t*)>& draw) {
  cairo_t* cr = target.cr();
  draw(cr);
  cairo_save(cr);
  // ATOP paints where the canvas already has something and keeps its alpha, so the figure must be
  // drawn first and the empty surroundings stay transparent. The white covers 86 percent, leaving
  // 14 percent of the figure's own colours as the faint lines. The restore puts the former
  // operator back.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  setColor(cr, colors::white.withAlpha(0.86));
  cairo_paint(cr);
  cairo_restore(cr);
}

void writeCampaignCharacters(const Output& out) {
  SparrowAtlas atlas("campaign_menu_UI_characters", true);
  for (int f = 0; f < 12; ++f) {
    // Each drawing is held for two frames, so twelve frames need six poses. Both frames of a pair
    // pass the same key; wherever the picture differs, the key must differ too.
    const int d = f / 2;
    atlas.frame(frameName("BF idle dance white", f), "bf" + std::to_string(d), 400, 380, [d](Canvas& c) {
      silhouette(c, [d](cairo_t* cr) {
        // The figure is centred at x 200 and its box of 390 x 370 leaves 5 px on each side of the
        // 400 x 380 frame.
        drawCast(cr, Cast::boy, poseFor(Move::idle, Lane::none, d, 6), 200, 375, 390, 370, true);
      });
    });
  }
  for (int f = 0; f < 8; ++f) {
    const int d = f / 2;
    atlas.frame(frameName("BF HEY!!", f), "hey" + std::to_string(d), 400, 380, [d](Canvas& c) {
      silhouette(c, [d](cairo_t* cr) {
        // Same frame size and placement as the idle, so the boy doesn't jump when the animation
        // changes.
        drawCast(cr, Cast::boy, poseFor(Move::hey, Lane::none, d, 4), 200, 375, 390, 370, true);
      });
    });
  }
  for (int f = 0; f < 16; ++f) {
    // Eight drawings make two halves of four poses, and k * 2 takes every second step of an
    // eight-step move. For f = 11, d is 5, half is 1 and k is 1, which gives step 2 of 8 in the
    // second half.
    const int d = f / 2, half = d < 4 ? 0 : 1, k = d % 4;
    atlas.frame(frameName("GF Dancing Beat WHITE", f), "gf" + std::to_string(d), 700, 700, [=](Canvas& c) {
      silhouette(c, [=](cairo_t* cr) {
        drawCast(cr, Cast::dancer, poseFor(Move::dance, Lane::none, k * 2, 8, "", half), 350, 690, 680, 680, false,
                 "box");
      });
    });
  }
  // Shown at 0.55 of its size about its centre, 100 up from 70: 571 high,
  // her feet come to y 410, on the line of the other two in the band.
  for (int f = 0; f < 12; ++f) {
    const int d = f / 2;
    atlas.frame(frameName("em idle", f), "em" + std::to_string(d), 520, 571, [d](Canvas& c) {
      silhouette(c, [d](cairo_t* cr) {
        // With the frame's top at 70 - 100 = -30, its centre lies at 255.5. The base line at 566
        // is 280.5 below the centre, or about 154.3 at 0.55, which puts the feet at about 409.8.
        // Changing the frame's height or the base line moves them.
        drawCast(cr, Cast::conjurer, poseFor(Move::idle, Lane::none, d, 6), 260, 566, 510, 561, false);
      });
    });
  }
  atlas.write(out);
}

void galleryIllustration(cairo_t* cr, int w, int h) {
  // the cast together, a picture framed on the wall
  roundedRectPath(cr, 140, 60, w - 280, h - 120, 30);
  paintInside(
      cr,
      [&] {
        verticalGradient(cr, 60, h - 60, Color::hex(0xFFD6E8), Color::hex(0x9EE8D6));
        drawBubbles(cr, 140, 60, w - 280, h - 120, 30, 0.7, colors::white);
        const Cast cast[] = {Cast::conjurer, Cast::dancer, Cast::boy, Cast::flameGirl, Cast::arcadeBot};
        // Five boxes of 180 px stand 190 apart, from x 170 to 1110 and from y 140 to 620. These
        // are fixed numbers, so the picture must be at least 1250 wide and 680 high for the frame
        // to enclose them.
        for (int i = 0; i < 5; ++i)
          castInBox(cr, cast[i], cheerful(true), 170 + i * 190, 140, 180, 480, i == 1 ? "box" : "");
      },
      Color::hex(0xE8C15A), 16);
}

void dots(cairo_t* cr, int, int) {
  // tiles seamlessly: the dots sit on a lattice that divides the tile
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      ellipsePath(cr, 16 + x * 32 + (y % 2) * 16, 16 + y * 32, 5, 5);
      setColor(cr, colors::black.withAlpha(0.25));
      cairo_fill(cr);
    }
}

}  // namespace

// Only registers the work; the drawing happens when a job runs. Jobs may run side by side, so no
// two should write the same file. The lambdas capture nothing local and stay valid after this
// function returns.
void addMenuJobs(std::vector<Job>& jobs) {
  jobs.push_back({"image main menu buttons", mainMenuButtons});
  jobs.push_back({"image doodles", doodles});
  jobs.push_back({"image week cards", weekCards});
  jobs.push_back({"image main menu atlas", writeMainMenuAtlas});
  jobs.push_back({"image campaign assets", writeCampaignAssets});
  jobs.push_back({"image campaign characters", writeCampaignCharacters});
  jobs.push_back({"image menu plain", [](const Output& out) {
                    writePlainImage(out, I + "menu/logo.png",
                                    [](cairo_t* cr, int w, int h) { drawLogo(cr, 0, 0, w, h, 0); });
                    writePlainImage(out, I + "menu/gradient.png",
                                    [](cairo_t* cr, int, int h) { multiplyGradient(cr, h, Color::hex(0xE0B8FF)); });
                    writePlainImage(out, I + "menu/story/gradient.png",
                                    [](cairo_t* cr, int, int h) { multiplyGradient(cr, h, Color::hex(0xFFD0A8)); });
                  }});
  jobs.push_back({"image menu backdrops", [](const Output& out) {
                    struct B {
                      const char* file;
                      Color a, b;
                    };
                    // Each backdrop is listed twice, the second time with a 2 in its name and the
                    // same colours, so a change of colour belongs in both rows.
                    const B bs[] = {{"menuBG", Color::hex(0xFFD35C), Color::hex(0xFF7A5C)},
                                    {"menuBG2", Color::hex(0xFFD35C), Color::hex(0xFF7A5C)},
                                    {"menuBGMagenta", Color::hex(0xFF6FD8), Color::hex(0xB0177F)},
                                    {"menuBGMagenta2", Color::hex(0xFF6FD8), Color::hex(0xB0177F)},
                                    {"menuBGBlue", Color::hex(0x7CC8FF), Color::hex(0x3A4FD5)},
                                    {"menuBGBlue2", Color::hex(0x7CC8FF), Color::hex(0x3A4FD5)},
                                    // light greys: the screens tint these
                                    {"menuDesat", Color::hex(0xF2F2F2), Color::hex(0xB8B8B8)},
                                    {"menuDesat2", Color::hex(0xF2F2F2), Color::hex(0xB8B8B8)}};
                    for (const auto& b : bs)
                      writePlainImage(out, I + b.file + ".png",
                                      [&](cairo_t* cr, int w, int h) { checkerBackdrop(cr, w, h, b.a, b.b); });
                  }});
  jobs.push_back({"image gallery", [](const Output& out) {
                    writePlainImage(out, I + "gallery/menubg.png", [](cairo_t* cr, int w, int h) {
                      checkerBackdrop(cr, w, h, Color::hex(0x5D2A8C), Color::hex(0x24124A));
                    });
                    writePlainImage(out, I + "gallery/shade02dots.png", dots);
                    writePlainImage(out, I + "gallery/Illustration.png", galleryIllustration);
                  }});
}

}  // namespace assetgen::images
