// The play screen's HUD art: health bar and icons, lane lights, countdown,
// rating and number pop-ups, combo break, chat pop-ups and the skip hint.
#include <cmath>
#include <string>

#include "images/Canvas.h"
#include "images/Catalogue.h"
#include "images/Families.h"
#include "images/Figure.h"
#include "images/GridSheet.h"
#include "images/Lanes.h"
#include "images/Looks.h"
#include "images/Paint.h"
#include "images/PlainImageFile.h"

namespace assetgen::images {
namespace {

const std::string& I = imagesDir;

const Font signFont{"Comfortaa", 120, true};
const Font evilFont{"DejaVu Serif", 120, true};

/// A painted sign: thick lettering with a drop shadow, fitted to the box.
void sign(cairo_t* cr, const std::string& text, const Font& font, double x, double y, double w, double h,
          const Color& fill, const Color& rim, double rimWidth) {
  letteringInBox(cr, text, font, x + 6, y + 8, w - 6, h - 8, Color::hex(0x000000, 0.35), Color::hex(0x000000, 0.35),
                 rimWidth);
  letteringInBox(cr, text, font, x, y, w - 6, h - 8, fill, rim, rimWidth);
}

void healthBar(cairo_t* cr, int w, int h) {
  // A 4-px frame; the bar itself is drawn inside it by the game.
  roundedRectPath(cr, 1, 1, w - 2, h - 2, 4);
  setColor(cr, colors::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 5);
  setColor(cr, Color::hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void laneLight(cairo_t* cr, int, int h, int lane) {
  const double cx = 796 + 112 * lane;
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 90, 0, cx + 90, 0);
  const Color c = laneColors[lane].lighter(0.2);
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0, d = (t - 0.5) * 2;
    cairo_pattern_add_color_stop_rgba(g, t, c.r, c.g, c.b, 0.55 * std::exp(-d * d * 3.5));
  }
  cairo_set_source(cr, g);
  cairo_rectangle(cr, cx - 90, 0, 180, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void wideLight(cairo_t* cr, int, int h) {
  // Lights the player's half as a whole: it must not point at one lane,
  // and it fades out before the screen's centre line.
  cairo_save(cr);
  cairo_translate(cr, 964, h / 2.0);
  cairo_scale(cr, 310.0 / 420.0, 1);
  glow(cr, 0, 0, 420, Color::hex(0xFFF2D8, 0.55));
  cairo_restore(cr);
}

void comboBreak(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, -0.08);
  cairo_translate(cr, -w / 2.0, -h / 2.0);
  letteringInBox(cr, "COMBO", signFont, 20, 8, w - 40, h * 0.48, Color::hex(0xFF5C7A), colors::ink, 6);
  letteringInBox(cr, "BREAK", signFont, 10, h * 0.48, w - 20, h * 0.48, Color::hex(0xFF5C7A), colors::ink, 6);
  cairo_restore(cr);
  // a crack through the middle
  cairo_move_to(cr, 30, 120);
  cairo_line_to(cr, 110, 100);
  cairo_line_to(cr, 150, 118);
  cairo_line_to(cr, 230, 92);
  cairo_line_to(cr, 320, 106);
  setColor(cr, colors::white);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void ratings(const Output& out) {
  const GridImage& g = gridImage(I + "ratings.png");
  GridSheet sheet(g.cellWidth, g.cellHeight, g.columns, g.rows);
  struct R {
    const char* text;
    Color fill;
  };
  const R rs[] = {{"SICK!", Color::hex(0x5CF2FF)},
                  {"GOOD", Color::hex(0x7CF27C)},
                  {"BAD", Color::hex(0xFFB347)},
                  {"UGH", Color::hex(0xB0A8C8)}};
  for (int i = 0; i < 4; ++i)
    sheet.cell(i, [&, i](cairo_t* cr) {
      cairo_translate(cr, g.cellWidth / 2.0, g.cellHeight / 2.0);
      cairo_rotate(cr, -0.06);
      cairo_translate(cr, -g.cellWidth / 2.0, -g.cellHeight / 2.0);
      sign(cr, rs[i].text, signFont, 10, 5, g.cellWidth - 20, g.cellHeight - 10, rs[i].fill, colors::ink, 7);
    });
  sheet.write(out, g.path);
}

void numbers(const Output& out) {
  const GridImage& g = gridImage(I + "numbers.png");
  GridSheet sheet(g.cellWidth, g.cellHeight, g.columns, g.rows);
  for (int d = 0; d < 10; ++d)
    sheet.cell(d, [&, d](cairo_t* cr) {
      // In the cell's lower part: on the down-scroll display the digits
      // start at y 100, just below the health icons hanging from the bar.
      sign(cr, std::to_string(d), signFont, 5, 48, g.cellWidth - 10, g.cellHeight - 53, Color::hex(0xFFF3B0),
           colors::ink, 6);
    });
  sheet.write(out, g.path);
}

void icons(const Output& out) {
  const GridImage& g = gridImage(I + "iconGrid.png");
  GridSheet sheet(g.cellWidth, g.cellHeight, g.columns, g.rows);
  // In cell order: three cells (neutral, losing, winning) per face.
  const Cast casts[] = {Cast::boy,     Cast::dancer,    Cast::conjurer, Cast::conjurerDark,
                        Cast::boyEvil, Cast::arcadeBot, Cast::flameGirl};
  const Face moods[] = {Face::neutral, Face::hurt, Face::grin};
  for (int k = 0; k < 7; ++k)
    for (int m = 0; m < 3; ++m) {
      Canvas head(600, 600);
      Pose p;
      p.face = moods[m];
      if (m == 1) p.darken = 0.35;
      drawHead(head.cr(), lookOf(casts[k]), p, 300, 380, 150, false);
      // The head fills the top 90 rows, centred: the icon stands with its
      // middle on the bar's top edge and grows downwards when it bops (to
      // 1.25), so this keeps it above the score line below an up-scroll bar
      // and above the combo digits below a down-scroll one.
      sheet.cell(k * 3 + m, [&](cairo_t* cr) { drawFitted(cr, head, 32, 4, 86, 86); });
    }
  sheet.write(out, g.path);
}

void chat(cairo_t* cr, int w, int h, int n) {
  static const char* users[] = {"fizzwizz", "canopener", "vvvvv", "sodapop99"};
  static const char* lines[] = {"vvv vvv vvv!!", "you missed the v", "v? V! vvvvv", "where is the fizz"};
  static const Color tags[] = {Color::hex(0x5CFFD6), Color::hex(0xFF5C8A), Color::hex(0xFFD447), Color::hex(0xB35CFF)};
  roundedRectPath(cr, 10, 10, w - 20, h - 34, 22);
  paintShaded(cr, Color::hex(0x262238, 0.94), 4, tags[n]);
  cairo_move_to(cr, 60, h - 25);
  cairo_line_to(cr, 50, h - 6);
  cairo_line_to(cr, 90, h - 25);
  paintFlat(cr, Color::hex(0x262238, 0.94), 0);
  ellipsePath(cr, 58, 56, 26, 26);
  paintShaded(cr, tags[n], 3);
  lettering(cr, "v", {"DejaVu Sans", 34, true}, 58, 68, colors::white, colors::ink, 2, Align::center);
  lettering(cr, users[n], {"DejaVu Sans", 26, true}, 100, 50, tags[n], colors::ink, 0);
  lettering(cr, lines[n], {"DejaVu Sans", 30, false}, 100, 92, colors::white, colors::ink, 0);
}

}  // namespace

void addHudJobs(std::vector<Job>& jobs) {
  jobs.push_back({"image HUD plain", [](const Output& out) {
                    writePlainImage(out, I + "healthBar.png", healthBar);
                    writePlainImage(out, I + "comboBreak.png", comboBreak);
                    writePlainImage(out, I + "space2skip.png", [](cairo_t* cr, int w, int h) {
                      roundedRectPath(cr, 4, 4, w - 8, h - 8, 14);
                      paintFlat(cr, Color::hex(0x000000, 0.55), 0);
                      letteringInBox(cr, "PRESS ENTER TO SKIP", {"DejaVu Sans", 30, true}, 14, 8, w - 28, h - 16,
                                     colors::white, colors::ink, 2);
                    });
                    for (int n = 0; n < 4; ++n)
                      writePlainImage(out, I + "soda/v/thing/s" + std::to_string(n) + ".png",
                                      [n](cairo_t* cr, int w, int h) { chat(cr, w, h, n); });
                  }});
  jobs.push_back({"image lane lights", [](const Output& out) {
                    static const char* names[] = {"LEFT", "DOWN", "UP", "RIGHT"};
                    for (int l = 0; l < 4; ++l)
                      writePlainImage(out, I + "lights/" + names[l] + " LIGHT.png",
                                      [l](cairo_t* cr, int w, int h) { laneLight(cr, w, h, l); });
                    writePlainImage(out, I + "lights/LIGHT.png", wideLight);
                  }});
  jobs.push_back({"image countdown", [](const Output& out) {
                    struct C {
                      const char* file;
                      const char* text;
                    };
                    const C cs[] = {{"ready", "READY?"}, {"set", "SET..."}, {"go", "GO!"}};
                    for (const auto& c : cs) {
                      writePlainImage(out, I + c.file + ".png", [&](cairo_t* cr, int w, int h) {
                        sign(cr, c.text, signFont, 10, 10, w - 20, h - 20, Color::hex(0xFFD447), colors::ink, 10);
                      });
                      writePlainImage(out, I + c.file + "-evil.png", [&](cairo_t* cr, int w, int h) {
                        ovalGlow(cr, w / 2.0, h / 2.0, w * 0.5, h * 0.5, Color::hex(0xFF2050, 0.35));
                        sign(cr, c.text, evilFont, 10, 10, w - 20, h - 20, Color::hex(0xC8324F), Color::hex(0x12040C),
                             10);
                      });
                    }
                  }});
  jobs.push_back({"image ratings", ratings});
  jobs.push_back({"image numbers", numbers});
  jobs.push_back({"image iconGrid", icons});
}

}  // namespace assetgen::images
