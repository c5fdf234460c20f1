/*
 * Checks text layout, drawing, borders and font lookup by comparing them with numbers worked out
 * from a monospaced font. A fixture supplies the font's advance and line height, so a width is
 * columns times advance plus 4 and a height is lines times line height plus 4. Layout results are
 * read straight after a setter, while pixels are read after drawFrame(). The border test feeds a
 * painter directly, and one test compares a drawing with a stored image that an environment
 * variable can have rewritten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flx/text/Text.h"
#include "gfx/Bitmap.h"
#include "platform/AssetLibrary.h"
#include "platform/Font.h"
#include "platform/FontRegistry.h"
#include "src/flx/text/TextPainter.h"
#include "testkit/Harness.h"

namespace {

using flx::Color;
using flx::Text;
using flx::TextAlign;
using flx::TextBorderStyle;

// A monospaced font: every character advances the same, which makes the
// expected widths plain arithmetic.
constexpr const char* kMono = "assets/fonts/vcr.ttf";
constexpr int kSize = 20;

class TextTest : public ::testing::Test {
 protected:
  // Members are built in this order: mono is loaded through registry, and advance and lineHeight
  // are read from mono. Moving one above what it reads would use an object that does not exist
  // yet.
  testkit::Harness harness;
  platform::FontRegistry registry{platform::AssetLibrary::current()};
  std::shared_ptr<platform::Font> mono = registry.font(kMono, kSize);
  int advance = mono->measure("M");
  int lineHeight = mono->lineHeight();

  void SetUp() override {
    harness.step();
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on to do column
    // arithmetic with a proportional font.
    ASSERT_EQ(mono->measure("MMMM"), 4 * advance) << "the test font must be monospaced";
  }

  // A fieldWidth of 0 gives a field that sizes itself to its text. The font is set before the
  // text, so the text is first laid out with the metrics the tests calculate with.
  std::shared_ptr<Text> monoText(double fieldWidth, const std::string& text) {
    auto made = std::make_shared<Text>(0, 0, fieldWidth, "", kSize);
    made->setFont(kMono);
    made->setText(text);
    return made;
  }
};

TEST_F(TextTest, SizeIsCurrentRightAfterEachChange) {
  struct Case {
    std::string text;
    int columns;  // widest line, in characters (a tab stop is 4)
    int lines;
  };
  // In "abcd\tb" the letters end at column 4, itself a stop, so the tab moves on to column 8 and
  // the b fills the ninth column. Empty text still counts as one line.
  const std::vector<Case> cases = {
      {"", 0, 1},
      {"Hello", 5, 1},
      {"Hello\n", 5, 2},  // a trailing break adds an empty line
      {"ab\n\nabcdefg", 7, 3},
      {"a\tb", 5, 1},       // the tab goes to column 4
      {"abcd\tb", 9, 1},    // at a stop, the tab goes to the next one
      {"\t\tx", 9, 1},
  };
  auto text = monoText(0, "");
  // One object takes all the cases in turn, so each result must replace the one before it.
  for (const Case& c : cases) {
    text->setText(c.text);
    EXPECT_EQ(text->width, std::ceil(c.columns * advance + 4.0)) << '"' << c.text << '"';
    EXPECT_EQ(text->height, c.lines * lineHeight + 4) << '"' << c.text << '"';
    EXPECT_EQ(text->frameWidth(), text->width);
    EXPECT_EQ(text->numLines(), c.lines);
  }

  // The text is still "\t\tx" from the last case, a single line, so the height is one line of the
  // doubled font plus 4.
  text->setSize(2 * kSize);
  EXPECT_EQ(text->height, registry.font(kMono, 2 * kSize)->lineHeight() + 4)
      << "a size change relays the text at once";
}

TEST_F(TextTest, FixedFieldKeepsItsWidthAndWrapsWords) {
  // Room for 10 characters inside the gutters.
  const double field = 10 * advance + 4;
  auto text = monoText(field, "one two three four");
  EXPECT_EQ(text->width, field);
  EXPECT_FALSE(text->autoSize());
  // "one two three" needs 13 columns and breaks after "two". "three four" needs exactly 10 and
  // stays whole, so a line may fill the field to its last column.
  EXPECT_EQ(text->numLines(), 2) << "\"one two\" / \"three four\"";
  EXPECT_EQ(text->height, 2 * lineHeight + 4);

  text->setText("abcdefghijklmnopqrstuvwxy");
  // 25 letters in 10 columns are cut into lines of 10, 10 and 5.
  EXPECT_EQ(text->numLines(), 3) << "a word wider than the field is cut";

  text->setText("short\n");
  EXPECT_EQ(text->width, field);
  EXPECT_EQ(text->height, 2 * lineHeight + 4);

  // The text is still "short\n": leaving the fixed width must measure it again and give its 5
  // columns.
  text->setFieldWidth(0);
  EXPECT_TRUE(text->autoSize());
  EXPECT_EQ(text->width, std::ceil(5 * advance + 4.0));
}

/// The colour of the most covered pixel in columns [left, right).
std::uint32_t strongestPixel(const gfx::Bitmap& pixels, int left, int right) {
  // The top byte of a pixel is its alpha. Starting from 0 and replacing only on a greater alpha
  // means that a fully transparent range gives 0, and that among equals the first pixel, row by
  // row, wins.
  std::uint32_t best = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = pixels.getPixel32(x, y);
      if ((pixel >> 24) > (best >> 24)) best = pixel;
    }
  }
  return best;
}

TEST_F(TextTest, FormatRangeEndIsExclusive) {
  constexpr std::uint32_t white = 0xFFFFFFFF;
  constexpr std::uint32_t yellow = 0xFFFFFF00;
  struct Case {
    int start;
    int end;
    std::vector<std::uint32_t> colors;  // of "HHHH"
  };
  // The range {1, 3} colours characters 1 and 2, and {3, 3} is empty and colours nothing.
  const std::vector<Case> cases = {
      {1, 3, {white, yellow, yellow, white}},
      {0, 1, {yellow, white, white, white}},
      {2, -1, {white, white, yellow, yellow}},  // no end: to the end of the text
      {3, 3, {white, white, white, white}},
  };
  for (const Case& c : cases) {
    auto text = monoText(0, "HHHH");
    text->addFormat(flx::TextFormat(yellow), c.start, c.end);
    text->drawFrame();
    for (int i = 0; i < 4; ++i) {
      // The text starts after a gutter of 2 pixels, so character i covers the columns from 2 + i *
      // advance up to the start of the next one. The strongest pixel is used because the edges of
      // a glyph may be only partly covered.
      EXPECT_EQ(strongestPixel(*text->pixels(), 2 + i * advance, 2 + (i + 1) * advance), c.colors[i])
          << "range [" << c.start << ", " << c.end << "), character " << i;
    }
    text->clearFormats();
    text->drawFrame();
    EXPECT_EQ(strongestPixel(*text->pixels(), 2, 2 + advance * 4), white) << "formats cleared";
  }
}

TEST_F(TextTest, EachNewTextGetsItsOwnLinesInTheKeptStorage) {
  // The text's bytes and its line list are written over in place: nothing
  // of a longer text may stay behind a shorter one, nor the other way round.
  const double field = 10 * advance + 4;
  struct Case {
    std::string text;
    int lines;
  };
  // The order matters: long and short texts alternate, as do many lines and few, so leftovers of
  // either kind would show in the next case. "ab" must stay last, because the pixel checks after
  // the loop expect it.
  const std::vector<Case> cases = {
      {"one two three four five", 3},  // "one two" / "three four" / "five"
      {"abc", 1},
      {"a\nb\nc\nd", 4},
      {"", 1},
      {"abcdefghijklmnopqrstuvwxyz0123", 3},
      {"ab", 1},
  };
  auto text = monoText(field, "");
  for (const Case& c : cases) {
    text->setText(c.text);
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(text->numLines(), c.lines) << '"' << c.text << '"';
    EXPECT_EQ(text->height, c.lines * lineHeight + 4) << '"' << c.text << '"';
  }
  text->drawFrame();
  EXPECT_NE(strongestPixel(*text->pixels(), 2, 2 + 2 * advance) >> 24, 0u) << "\"ab\" is drawn";
  // A result of 0 means that every pixel right of the two letters is fully transparent.
  EXPECT_EQ(strongestPixel(*text->pixels(), 2 + 2 * advance, text->pixels()->width()), 0u)
      << "nothing of the longer texts before it";

  // A part of its own text: read before it is written over.
  text->setText("abc defghij klm");
  // Skips the four characters of "abc " and takes the next seven, which fit on one line of 10
  // columns.
  text->setText(std::string_view(text->text()).substr(4, 7));
  EXPECT_EQ(text->text(), "defghij");
  EXPECT_EQ(text->numLines(), 1);
}

TEST_F(TextTest, PixelsAreRedrawnOnlyAfterAChange) {
  auto text = monoText(0, "Hi");
  text->drawFrame();
  gfx::Bitmap* pixels = text->pixels();
  // The fill is a marker: pixel (0, 0) lies in the gutter, where a redraw leaves 0, so finding the
  // marker there later shows that drawFrame() left the bitmap alone.
  pixels->fill(0xFF123456);
  text->drawFrame();
  EXPECT_EQ(pixels->getPixel32(0, 0), 0xFF123456u) << "nothing changed: not redrawn";
  // A separate string with equal contents: the change must be judged by the characters, not by the
  // setter having been called.
  text->setText(std::string("Hi"));
  text->drawFrame();
  EXPECT_EQ(pixels->getPixel32(0, 0), 0xFF123456u) << "the same text again: not laid out or redrawn";
  text->setText("Ho");
  text->drawFrame();
  // The bitmap is fetched again after a real change, so the check does not rely on the old pointer
  // outliving a new layout.
  EXPECT_EQ(text->pixels()->getPixel32(0, 0), 0u) << "another text: redrawn";
  pixels = text->pixels();
  pixels->fill(0xFF123456);
  text->setBorderStyle(TextBorderStyle::OUTLINE, Color::BLACK);
  text->drawFrame();
  EXPECT_EQ(text->pixels()->getPixel32(0, 0), 0u) << "the border changed: redrawn";
}

/// Compares two images channel by channel; the fonts are rasterised by the
/// same FreeType everywhere we build, so only rounding may differ.
constexpr int kGoldenTolerance = 8;

TEST_F(TextTest, OutlineMatchesTheGoldenImage) {
  auto text = std::make_shared<Text>(0, 0, 0, "", 24);
  text->setFormat(kMono, 24, Color::WHITE, TextAlign::LEFT, TextBorderStyle::OUTLINE, Color::BLACK);
  text->setBorderSize(2.5);  // two steps of 1.25: fractional offsets
  text->setBorderQuality(1);
  text->setText("Outline 0\tq");
  text->drawFrame();
  const gfx::Bitmap& actual = *text->pixels();

  const std::string golden = std::string(std::getenv("QUORVEL_TEST_DATA")) + "/golden/text-outline.png";
  const char* update = std::getenv("QUORVEL_UPDATE_GOLDEN");
  // Only the value "1" rewrites the stored image. The file is then loaded again below, so such a
  // run compares the drawing with its own fresh copy.
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(actual.savePng(golden));
  }
  const gfx::Bitmap expected = gfx::Bitmap::loadPng(golden);
  // The sizes must match before the loop runs, because it indexes both buffers by the size of the
  // actual image and would read past the end of a smaller one.
  ASSERT_EQ(expected.width(), actual.width());
  ASSERT_EQ(expected.height(), actual.height());
  int worst = 0;
  // Four channels per pixel are compared one by one, and the largest single difference decides: 8
  // still passes, 9 fails.
  for (int i = 0; i < actual.width() * actual.height() * 4; ++i) {
    worst = std::max(worst, std::abs(actual.data()[i] - expected.data()[i]));
  }
  EXPECT_LE(worst, kGoldenTolerance);

  // The border sits outside the glyphs and is black; the glyphs stay white.
  EXPECT_EQ(strongestPixel(actual, 0, 3) & 0x00FFFFFF, 0u) << "left edge: border only";
}

TEST(TextBorderTest, StampsFollowTheStyleStepsAndQuality) {
  // One opaque glyph pixel at (6, 6); which pixels around it get border?
  struct Case {
    const char* what;
    TextBorderStyle style;
    double size;
    double quality;
    std::vector<std::pair<int, int>> bordered;  // offsets from the glyph
  };
  const std::vector<std::pair<int, int>> ring1 = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  std::vector<std::pair<int, int>> rings12 = ring1;
  // Doubling each offset adds the second step, so (-1, 1) also gives (-2, 2). The result is 16
  // offsets and not a filled square: (2, 1) stays clear.
  for (const auto& [dx, dy] : ring1) rings12.emplace_back(2 * dx, 2 * dy);
  // Size times quality gives the number of steps here, and the size is shared out among them: 2 at
  // quality 1 is two steps of 1, while 2 at 0.5 is one step of 2.
  const std::vector<Case> cases = {
      {"outline 1", TextBorderStyle::OUTLINE, 1, 1, ring1},
      {"outline 2: two steps", TextBorderStyle::OUTLINE, 2, 1, rings12},
      {"outline 2 at quality 0.5: one step of 2", TextBorderStyle::OUTLINE, 2, 0.5,
       {{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2}}},
      {"fast outline", TextBorderStyle::OUTLINE_FAST, 1, 1, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
      {"shadow", TextBorderStyle::SHADOW, 2, 1, {{1, 1}, {2, 2}}},
      {"none", TextBorderStyle::NONE, 2, 1, {}},
  };
  for (const Case& c : cases) {
    // With 13 pixels a side and the glyph in the middle, offsets from -6 to 6 reach every pixel of
    // the bitmap.
    flx::text::Painter painter(13, 13);
    // The run has to be added before stampBorder(), which takes the shape it stamps from the runs
    // already there.
    painter.addRun({1, 1, {255}}, 6, 6, Color::WHITE);
    painter.stampBorder(c.style, Color::BLACK, c.size, c.quality);
    gfx::Bitmap pixels(13, 13);
    painter.writeTo(pixels);
    EXPECT_EQ(pixels.getPixel32(6, 6), 0xFFFFFFFFu) << c.what << ": the glyph stays on top";
    for (int dy = -6; dy <= 6; ++dy) {
      for (int dx = -6; dx <= 6; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const bool expected =
            std::find(c.bordered.begin(), c.bordered.end(), std::make_pair(dx, dy)) != c.bordered.end();
        // Unlisted pixels must be exactly 0, so a stamp too many fails just as a missing one does.
        EXPECT_EQ(pixels.getPixel32(6 + dx, 6 + dy), expected ? 0xFF000000u : 0u)
            << c.what << " at offset " << dx << "," << dy;
      }
    }
  }
}

TEST_F(TextTest, FontNamesResolveByPathAliasOrFamily) {
  struct Case {
    const char* name;
    const char* file;  // null: nothing matches
  };
  // Names are matched as written: a change of case fails for paths and families alike, and a path
  // with ".." is not reduced to the file it leads to.
  const Case cases[] = {
      {"assets/fonts/vcr.ttf", "assets/fonts/vcr.ttf"},
      {"assets/fonts/Grooval-Bold.otf", "assets/fonts/Grooval-Bold.otf"},  // shipped, not registered
      {"VCR OSD Mono", "assets/fonts/vcr.ttf"},
      {"Pixel Arial 11 Bold", "assets/fonts/pixel.otf"},
      {"DejaVu Sans", "assets/fonts/font2.ttf"},  // the first registered file of that family
      {"", platform::FontRegistry::kDefaultFont},
      {"assets/fonts/VCR.ttf", nullptr},  // paths are exact
      {"vcr osd mono", nullptr},
      {"assets/../assets/fonts/vcr.ttf", nullptr},
  };
  for (const Case& c : cases) {
    const auto resolved = registry.resolve(c.name);
    if (c.file == nullptr) {
      EXPECT_FALSE(resolved) << c.name;
    } else {
      // The placeholder makes an unresolved name fail as a readable mismatch instead of reading an
      // empty optional.
      EXPECT_EQ(resolved.value_or("(none)"), c.file) << c.name;
    }
  }
}

TEST_F(TextTest, UnusableFontsFallBackToTheDefaultWithATrace) {
  const int defaultHeight = registry.font("", kSize)->lineHeight();
  // Line height is the only sign of which font was used, so equal heights would let the test pass
  // without a fallback.
  ASSERT_NE(defaultHeight, lineHeight) << "the fonts must be told apart";
  struct Case {
    const char* font;
    const char* trace;
  };
  const Case cases[] = {
      {"Comic Serif", "font \"Comic Serif\" is no font file, alias or family"},
      {"assets/data/characterList.txt", "font assets/data/characterList.txt cannot be used"},
  };
  for (const Case& c : cases) {
    // Clearing first ensures that the trace found below comes from this font and not from the case
    // before.
    harness.clearTraces();
    auto text = std::make_shared<Text>(0, 0, 0, "x", kSize);
    text->setFont(c.font);
    EXPECT_EQ(text->height, defaultHeight + 4) << c.font;
    EXPECT_TRUE(harness.hasTrace(c.trace)) << c.font;
  }
}

}  // namespace
