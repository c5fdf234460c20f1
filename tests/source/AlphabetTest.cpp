/*
 * Checks the glyph layout of text lines, both those set in one go and those typed character by
 * character by an engine timer, and the way a line moves as a menu row or pause option. Typed text
 * appears as the harness is stepped, so those tests step until a given number of glyphs exists and
 * then read positions, names and the engine's timer count. The movement tests call update on the
 * line directly and need no stepping.
 */
#include "Alphabet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/timer/TimerManager.h"
#include "source/GameTest.h"

namespace {

class AlphabetTest : public GameTest {
 protected:
  /// Glyph x positions relative to the line.
  static std::vector<double> xs(Alphabet& line) {
    std::vector<double> result;
    for (const auto& glyph : line.members()) result.push_back(glyph->x - line.x);
    return result;
  }
  /// Steps until the typed line holds `count` glyphs; the steps taken.
  int typeUntil(const Alphabet& line, int count) {
    int steps = 0;
    // The cap ends the loop when the line stops short of the count, so a line that never gets
    // there cannot hang the run.
    while (line.length() < count && steps < 1000) {
      h.step();
      ++steps;
    }
    return steps;
  }
  std::size_t timers() { return h.engine().timers().size(); }
};

TEST_F(AlphabetTest, AnEmptyLineHoldsNoGlyphsAndStartsNoTimer) {
  for (bool typed : {false, true}) {
    const std::size_t before = timers();
    Alphabet line(10, 20, "", true, typed);
    EXPECT_EQ(line.length(), 0) << typed;
    EXPECT_EQ(timers(), before) << typed;
  }
}

TEST_F(AlphabetTest, AnImmediateLineSetsLettersEdgeToEdgeWithOneGapPerRunOfSpacesOrHyphens) {
  Alphabet reference(0, 0, "ab cd", true);
  ASSERT_EQ(reference.length(), 4);
  const auto& glyphs = reference.members();
  EXPECT_DOUBLE_EQ(glyphs[0]->x, 0);
  EXPECT_DOUBLE_EQ(glyphs[1]->x, glyphs[0]->x + glyphs[0]->width);
  EXPECT_DOUBLE_EQ(glyphs[2]->x, glyphs[1]->x + glyphs[1]->width + 40);

  struct Case {
    const char* text;
    double x;  // of the line
    int glyphs;
    double shift;  // of every glyph against "ab cd"
  };
  // A leading space counts as a run too: its gap of 40 moves each glyph, so the shift is 40, while
  // " - " between words is a single run and shifts nothing.
  const Case cases[] = {{"ab   cd", 0, 4, 0}, {"ab-cd", 0, 4, 0}, {"ab - cd", 0, 4, 0},
                        {" ab cd", 0, 4, 40}, {"ab cd", 250, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Alphabet line(c.x, 0, c.text, true);
    ASSERT_EQ(line.length(), c.glyphs);
    for (int i = 0; i < c.glyphs; ++i) EXPECT_DOUBLE_EQ(xs(line)[i], xs(reference)[i] + c.shift);
  }

  // Digits and symbols are skipped and leave no gap.
  Alphabet week(0, 0, "Week 2!", true);
  Alphabet word(0, 0, "Week", true);
  EXPECT_EQ(xs(week), xs(word));
}

TEST_F(AlphabetTest, BoldGlyphsHangFromTheLineAndPlainLettersStandOn110) {
  Alphabet bold(30, 100, "Hello World", true);
  Alphabet plain(30, 100, "Hello World", false);
  ASSERT_EQ(bold.length(), 10);
  ASSERT_EQ(plain.length(), 10);
  for (const auto& glyph : bold.members()) {
    EXPECT_DOUBLE_EQ(glyph->y, 100);
    EXPECT_FALSE(glyph->animation.name().empty());
  }
  for (const auto& glyph : plain.members()) {
    EXPECT_DOUBLE_EQ(glyph->y + glyph->height, 210);
  }
  // The capital and the small letters come from different frames.
  EXPECT_NE(plain.members()[0]->frame(), plain.members()[1]->frame());
}

TEST_F(AlphabetTest, ATypedLineTicksOncePerCharacterAndPutsItsFirstGlyphAfterFiftyMilliseconds) {
  auto line = std::make_shared<Alphabet>(0, 0, "a b", false, true);
  EXPECT_EQ(line->length(), 0);
  const int steps = typeUntil(*line, 1);
  EXPECT_NEAR(steps * h.stepElapsed(), 0.05, h.stepElapsed());
  EXPECT_DOUBLE_EQ(xs(*line)[0], 90);

  typeUntil(*line, 2);
  // The next glyph is placed from this one's right edge: if the a were 40 wide, the b would stand
  // at 90 + 40 + 3 + 20 = 153.
  const auto& a = line->members()[0];
  // The gap of a typed space is 20, not 40.
  EXPECT_DOUBLE_EQ(xs(*line)[1], 90 + a->width + 3 + 20);
  // The space takes a tick of its own but makes no glyph, so a full second later there are still
  // two.
  h.stepFor(1);
  EXPECT_EQ(line->length(), 2);
  EXPECT_EQ(timers(), 0u);  // three ticks and the timer ended
}

TEST_F(AlphabetTest, ATypedLineFeedPutsThePenBackOnTheNextRow) {
  struct Case {
    bool bold;
    double rowDrop;  // of the c's bottom (plain) or top (bold) below the a's
  };
  for (const Case c : {Case{false, 60}, Case{true, 55}}) {
    SCOPED_TRACE(c.bold);
    auto line = std::make_shared<Alphabet>(0, 0, "ab\ncd", c.bold, true);
    typeUntil(*line, 4);
    const auto& glyphs = line->members();
    EXPECT_DOUBLE_EQ(line->yMulti, 2);
    EXPECT_EQ(glyphs[2]->row, 1);
    EXPECT_DOUBLE_EQ(glyphs[2]->x, glyphs[0]->x);
    // Bold rows are compared by their tops and plain ones by their bottoms, since that is the edge
    // on which each kind is aligned; a and c may differ in height.
    const double drop = c.bold ? glyphs[2]->y - glyphs[0]->y
                               : (glyphs[2]->y + glyphs[2]->height) - (glyphs[0]->y + glyphs[0]->height);
    EXPECT_DOUBLE_EQ(drop, c.rowDrop);
  }
}

TEST_F(AlphabetTest, ATypedLineDrawsDigitsAndTheFourPlainSymbols) {
  auto line = std::make_shared<Alphabet>(0, 0, "a1.?#", false, true);
  // Five glyphs for five characters: typing skips none of them, not even the # for which no plain
  // drawing exists.
  typeUntil(*line, 5);
  const auto& glyphs = line->members();
  EXPECT_EQ(glyphs[1]->animation.name(), "1");
  EXPECT_EQ(glyphs[2]->animation.name(), ".");
  EXPECT_DOUBLE_EQ(glyphs[2]->y, glyphs[1]->y + 50);  // the full stop sits lower
  EXPECT_EQ(glyphs[3]->animation.name(), "?");
  EXPECT_EQ(glyphs[4]->animation.name(), "");  // no plain glyph: the sheet's first frame
  EXPECT_EQ(glyphs[4]->frame(), &(*glyphs[4]->frames())[0]);
}

TEST_F(AlphabetTest, ADestroyedTypedLineStopsTyping) {
  auto line = std::make_shared<Alphabet>(0, 0, "abcdef", true, true);
  typeUntil(*line, 2);
  line->destroy();
  const int glyphs = line->length();
  h.stepFor(1);
  EXPECT_EQ(line->length(), glyphs);

  // Freed while typing: the engine keeps no tick that reaches it.
  const std::size_t before = timers();
  // No step runs between building and freeing, so the one extra timer is the line's own and must
  // go with it.
  auto freed = std::make_shared<Alphabet>(0, 0, "abcdef", true, true);
  EXPECT_EQ(timers(), before + 1);
  freed.reset();
  EXPECT_EQ(timers(), before);
}

TEST_F(AlphabetTest, TextAddedWhileTypingIsAppendedAndTheTypingEndsWithinTheShorterText) {
  auto line = std::make_shared<Alphabet>(0, 0, "abcdef", true, true);
  typeUntil(*line, 2);
  // Two of six characters are typed when the text shrinks to one; addText puts the x behind them
  // at once, 2 + 1 = 3, and the timer then has nothing left to type.
  line->_finalText = "x";
  line->addText();
  EXPECT_EQ(line->length(), 3);
  h.stepFor(1);
  EXPECT_EQ(line->length(), 3);
  EXPECT_EQ(timers(), 0u);
}

TEST_F(AlphabetTest, AMenuRowGlidesSixteenPercentPerUpdateTowardsItsPlace) {
  Alphabet row(0, 30, "Popped", true);
  row.isMenuItem = true;
  // Each update leaves 84% of the distance, so after 300 of them the rest is far below the
  // tolerance.
  for (int i = 0; i < 300; ++i) row.update(1.0 / 144);
  EXPECT_NEAR(row.x, 90, 1e-6);
  EXPECT_NEAR(row.y, 0.48 * 720, 1e-6);
  const double glyphX = row.members()[0]->x;
  EXPECT_NEAR(glyphX, 90, 1e-6);  // the glyphs move with the line

  row.targetY = 1;
  // One update covers 16% of the way: 156 * 0.16 = 24.96 down to 370.56, and 3.2 to the right to
  // 93.2.
  row.update(1000);  // whatever the elapsed time
  EXPECT_NEAR(row.y, 345.6 + 156 * 0.16, 1e-9);
  EXPECT_NEAR(row.x, 90 + 20 * 0.16, 1e-9);
  row.targetY = -1;
  for (int i = 0; i < 300; ++i) row.update(0);
  EXPECT_NEAR(row.y, 345.6 - 156, 1e-6);
  EXPECT_NEAR(row.x, 70, 1e-6);
}

TEST_F(AlphabetTest, APauseOptionStaysCentredOn600AndSlidesItsGlyphsAside) {
  Alphabet option(0, 600 + 30 * 2, "Exit to menu", true);
  option.isPauseOpt = true;
  option.targetY = 2;
  // The height jumps from 660 to 600 in a single update, while the offset eases: the first 16% of
  // -2400 is -384.
  option.update(0);
  EXPECT_DOUBLE_EQ(option.y, 600);
  EXPECT_NEAR(option.x, (1280 - option.width) / 2, 1e-9);
  EXPECT_DOUBLE_EQ(option.offset.x, -2400 * 0.16);
  for (int i = 0; i < 300; ++i) option.update(1.0 / 144);
  EXPECT_NEAR(option.offset.x, -2400, 1e-6);
  for (const auto& glyph : option.members()) {
    EXPECT_NEAR(glyph->offset.x, -2400, 1e-6);
    EXPECT_DOUBLE_EQ(glyph->y, 600);
  }
}

}  // namespace
