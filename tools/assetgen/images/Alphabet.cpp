// The menu alphabet: bold capitals for menu rows, plain letters, digits and
// a few symbols for typed lines. Each glyph is cut tightly, because the
// game places glyphs edge to edge by their frame widths.
#include <cmath>
#include <string>

#include "images/Families.h"
#include "images/Paint.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

struct GlyphStyle {
  Font font;
  int height, baseline;
  double outline;
  Color fill, rim;
};

const GlyphStyle boldStyle{{"Comfortaa", 66, true}, 68, 60, 5, Color::hex(0xFFFFFF), colors::ink};
const GlyphStyle plainStyle{{"Comfortaa", 44, true}, 56, 44, 0, Color::hex(0x1B1026), colors::ink};

void glyph(SparrowAtlas& atlas, const std::string& stem, const std::string& text, const GlyphStyle& style, int frames) {
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(probe);
  const TextSize size = measureText(cr, text, style.font);
  cairo_destroy(cr);
  cairo_surface_destroy(probe);
  const int width = int(std::ceil(size.width + 2 * style.outline + 1));
  for (int f = 0; f < frames; ++f) {
    atlas.frame(frameName(stem, f), stem + std::to_string(f), width, style.height, [&](Canvas& c) {
      // the second frame bobs by a pixel so menu rows feel alive
      cairo_translate(c.cr(), 0, f == 1 ? -1 : 0);
      lettering(c.cr(), text, style.font, style.outline + 0.5, style.baseline, style.fill, style.rim, style.outline);
    });
  }
}

void writeAlphabet(const Output& out) {
  SparrowAtlas atlas("alphabet", false);
  // An unobtrusive glyph comes first: the game shows the first frame for
  // typed symbols it has no animation for.
  glyph(atlas, "period", ".", plainStyle, 1);
  for (char c = 'A'; c <= 'Z'; ++c) glyph(atlas, std::string(1, c) + " bold", std::string(1, c), boldStyle, 2);
  for (char c = 'a'; c <= 'z'; ++c) glyph(atlas, std::string(1, c) + " lowercase", std::string(1, c), plainStyle, 1);
  for (char c = 'A'; c <= 'Z'; ++c) glyph(atlas, std::string(1, c) + " capital", std::string(1, c), plainStyle, 1);
  // Plain digits only: bold ones would be taken by the plain "1" prefix.
  for (char c = '0'; c <= '9'; ++c) glyph(atlas, std::string(1, c), std::string(1, c), plainStyle, 1);
  glyph(atlas, "exclamation point", "!", plainStyle, 1);
  glyph(atlas, "apostraphie", "'", plainStyle, 1);
  glyph(atlas, "question mark", "?", plainStyle, 1);
  atlas.write(out);
}

}  // namespace

void addAlphabetJobs(std::vector<Job>& jobs) { jobs.push_back({"image alphabet", writeAlphabet}); }

}  // namespace assetgen::images
