/*
 * Checks the card that shows a song's title and credit: how its meta file becomes lines, how wide
 * the strip behind them is, and how it slides in, holds and leaves. A card reads its file when it
 * is built and stays invisible until start(), after which stepped time alone carries it to its own
 * destruction. The last test works on the real song folders and on rendered pixels instead of
 * made-up content, so it brings its own harness.
 */
#include "SongMetaTags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "TempAssets.h"
#include "config/Config.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/text/Text.h"
#include "gfx/Bitmap.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

using namespace std::string_literals;

class SongMetaTagsTest : public GameTest {
 protected:
  /// A card for the song "Song" whose meta file holds `content`.
  std::shared_ptr<SongMetaTags> card(const std::string& content) {
    // The temporary file belongs to this call, so the card has to read it in its constructor,
    // before the function returns.
    TempAssets assets({{"assets/data/song/meta.txt", "TEXT", content}});
    auto made = std::make_shared<SongMetaTags>(0, 144, "Song");
    flx::G::state()->add(made);
    return made;
  }
  // Counts from the end because the strip, when there is one, comes first: 0 is the credit and 1
  // the title, with or without it.
  static std::string textOf(SongMetaTags& card, int fromEnd) {
    const auto& members = card.members();
    return std::static_pointer_cast<flx::Text>(members[members.size() - 1 - fromEnd])->text();
  }
};

TEST_F(SongMetaTagsTest, TheFileSplitsAtLineFeedsIntoTitleAndCreditAndTheStripSpansTheWiderLine) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> meta;
    std::string title, credit;
    int stripWidth;  // 0: no strip
    const char* trace;
  };
  // A line feed at the very end leaves an empty last entry, so two ended lines give three. The
  // strip is as wide as the wider line needs, 288 for one pair and 345 where the credit is longer,
  // but no wider than 1280. The NUL case needs the s suffix, since a plain literal would end at
  // its first NUL.
  const Case cases[] = {
      {"two lines", "0123456789\nby someone\n", {"0123456789", "by someone", ""}, "0123456789", "by someone", 288, ""},
      {"carriage returns stay", "Popped\r\nby me\r\n", {"Popped\r", "by me\r", ""}, "Popped\r", "by me\r", 201, ""},
      {"credit wider than the title", "Vub\nMusic and chart: someone", {"Vub", "Music and chart: someone"}, "Vub",
       "Music and chart: someone", 345, ""},
      {"one line", "Solo", {"Solo"}, "Solo", "", 115, ""},
      {"empty", "", {""}, "", "", 0, ""},
      {"empty title", "\nonly credit", {"", "only credit"}, "", "only credit", 158, ""},
      {"NUL bytes", "Ti\0tle\nC\0\0"s, {"Title", "C"}, "Title", "C", 144, "NUL bytes left out"},
      {"very long title", std::string(100000, 'x') + "\nok", {std::string(256, 'x'), "ok"}, std::string(256, 'x'),
       "ok", 1280, "line 1 is longer than 256 characters; cut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.clearTraces();
    auto shown = card(c.content);
    EXPECT_EQ(shown->meta, c.meta);
    EXPECT_EQ(textOf(*shown, 1), c.title);
    EXPECT_EQ(textOf(*shown, 0), c.credit);
    // With both lines empty there is no strip, which leaves just the two texts.
    EXPECT_EQ(shown->length(), c.stripWidth > 0 ? 3 : 2);
    if (c.stripWidth > 0) {
      const auto& strip = *shown->members()[0];
      EXPECT_EQ(strip.width, c.stripWidth);
      EXPECT_EQ(strip.height, 95);
      // Centred on a width of 1280: a strip of 288 starts at (1280 - 288) / 2 = 496.
      EXPECT_DOUBLE_EQ(strip.x, (1280 - c.stripWidth) / 2.0);
      EXPECT_DOUBLE_EQ(strip.alpha(), 0.67);
    }
    // An empty trace means that none is checked in this case, not that there must be none.
    if (*c.trace) {
      EXPECT_TRUE(h.hasTrace(c.trace));
    }
    EXPECT_FALSE(shown->visible);
  }
}

TEST_F(SongMetaTagsTest, AMissingFileTracesAndGivesACardWithoutLines) {
  TempAssets assets({});
  auto shown = std::make_shared<SongMetaTags>(0, 144, "Nothing");
  EXPECT_TRUE(shown->meta.empty());
  EXPECT_TRUE(h.hasTrace("title card assets/data/nothing/meta.txt"));
  flx::G::state()->add(shown);
  shown->start();
  // Just past the card's four seconds, so it must have removed itself even without any text.
  h.stepFor(4.1);
  EXPECT_TRUE(shown->destroyed()) << "it still slides in and out";
}

TEST_F(SongMetaTagsTest, TheCardSlidesInHoldsTwoSecondsSlidesOutAndIsGoneAfterFour) {
  struct Case {
    bool downscroll;
    double stripHidden, stripShown;
  };
  // The way in is 200 pixels either way: down from -161 to 39, or with downscroll up from 784 to
  // 584.
  const Case cases[] = {{false, -161, 39}, {true, 945 - 305 + 144, 945 - 305 + 144 - 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downscroll);
    config::Config::downscroll = c.downscroll;
    auto shown = card("0123456789\nby someone");
    // Held here: a destroyed card lets go of its members.
    const auto strip = shown->members()[0];
    const auto title = shown->members()[1];
    const auto credit = shown->members()[2];
    EXPECT_EQ(strip->y, c.stripHidden);
    EXPECT_EQ(title->y - strip->y, 5);
    EXPECT_EQ(credit->y - strip->y, 52);
    shown->start();
    EXPECT_TRUE(shown->visible);
    h.stepFor(1.02);
    h.step();
    EXPECT_DOUBLE_EQ(strip->y, c.stripShown);
    EXPECT_TRUE(strip->visible);
    // About 2.9 s after the start, the strip must not have moved. The next 0.6 s reach the way
    // out, and the last 0.52 s pass the four-second mark.
    h.stepFor(1.9);
    EXPECT_DOUBLE_EQ(strip->y, c.stripShown) << "held";
    h.stepFor(0.6);
    EXPECT_NE(strip->y, c.stripShown) << "leaving the way it came";
    EXPECT_FALSE(shown->destroyed());
    h.stepFor(0.52);
    EXPECT_TRUE(shown->destroyed());
    EXPECT_DOUBLE_EQ(shown->y, 144) << "back where it was built";
    shown->start();
    h.step();
    EXPECT_TRUE(shown->destroyed()) << "starting a destroyed card does nothing";
  }
}

// Every song's card as the generated tree has it, drawn while it holds on
// screen: nothing of either line lies outside the strip, and both lines are
// drawn on it. With QUORVEL_TITLE_CARDS set to a folder, each card is also
// written there as a PNG, to look at.
TEST(SongTitleCards, EverySongsStripCoversItsTitleAndItsCredit) {
  // Opaque magenta has no green, so the background can't be taken for a white letter, and a pixel
  // off the strip that differs from it must have been drawn by the card.
  constexpr std::uint32_t kBackground = 0xFFFF00FF;
  testkit::Harness h(nullptr, testkit::Harness::Rendering::SOFTWARE);
  initStatics(h.engine().random());
  h.step();
  flx::G::camera()->bgColor = kBackground;
  const char* cardFolder = std::getenv("QUORVEL_TITLE_CARDS");

  int cards = 0;
  for (const auto& folder : std::filesystem::directory_iterator("assets/data")) {
    if (!std::filesystem::exists(folder.path() / "meta.txt")) continue;
    const std::string song = folder.path().filename().string();
    SCOPED_TRACE(song);
    ++cards;
    auto card = std::make_shared<SongMetaTags>(0, 144, song);
    h.engine().state()->add(card);
    card->start();
    // Two seconds fall in the middle of the hold, when the card stands still at its shown place.
    h.stepFor(2);
    const gfx::Bitmap shot = h.renderFrame();
    if (cardFolder) {
      EXPECT_TRUE(shot.savePng(std::string(cardFolder) + "/" + song + ".png"));
    }

    ASSERT_EQ(card->length(), 3) << "no strip";
    const flx::Sprite& strip = *card->members()[0];
    const int left = static_cast<int>(strip.x), top = static_cast<int>(strip.y);
    const int right = left + static_cast<int>(strip.width), bottom = top + static_cast<int>(strip.height);
    const int creditTop = top + 52;  // where the credit line's text field starts
    int outside = 0, titleInk = 0, creditInk = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const std::uint32_t pixel = shot.getPixel32(x, y);
        const bool onStrip = x >= left && x < right && y >= top && y < bottom;
        if (!onStrip) {
          // The mask keeps the top two bits of red, green and blue, so a pixel counts as ink only
          // if each is at least 0xC0, or 192. That takes in the bright part of a letter's smoothed
          // edge and leaves out the darker one.
          outside += pixel != kBackground ? 1 : 0;
        } else if ((pixel & 0xC0C0C0) == 0xC0C0C0) {  // the lines' white letters
          ++(y < creditTop ? titleInk : creditInk);
        }
      }
    }
    EXPECT_EQ(outside, 0) << "pixels of the lines outside the strip";
    EXPECT_GT(titleInk, 0);
    EXPECT_GT(creditInk, 0);
    // Taken out before the next song, whose picture would otherwise still show this card.
    h.engine().state()->remove(card, true);
  }
  // With no folder to visit the loop would check nothing and the test would pass.
  EXPECT_GT(cards, 0) << "no meta.txt in the tree";
}

}  // namespace
