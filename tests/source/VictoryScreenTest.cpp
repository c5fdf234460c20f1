/*
 * Checks the screen that grades a week by its miss count: which picture and text it picks, where
 * they sit, and the timed run from fade to typing to leaving. The tests go through show(), which
 * sets the static miss count and then enters a new screen. Time moves only as the harness is
 * stepped, so the expected alphas and text follow from the seconds stepped since entering.
 */
#include "VictoryScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Paths.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "source/MenuTest.h"

namespace {

using flx::Key;

class VictoryScreenTest : public MenuTest {
 protected:
  std::shared_ptr<VictoryScreen> show(int misses) {
    VictoryScreen::misses = misses;
    screen = enter(std::make_shared<VictoryScreen>());
    return screen;
  }
  std::shared_ptr<VictoryScreen> screen;
};

TEST_F(VictoryScreenTest, TheWeekIsGradedByItsMisses) {
  const std::string good =
      "You popped open a soda from the vending machine. It was the most delicate pop you'd ever tasted. Beautiful.";
  const std::string normal = "You popped open a soda from the vending machine. It was a perfectly fine pop.";
  const std::string bad = "You popped open a soda from the vending machine. It tasted like dogshit. Do better.";
  // The cases sit on the edges of the grades: 0 alone is good, 1 to 25 normal, 26 bad. A negative
  // count lands in normal, not in good.
  const struct {
    int misses;
    const char* picture;
    const std::string& description;
  } cases[] = {{0, "victoryScreen/GOOD", good},   {1, "victoryScreen/NORMAL", normal},
               {25, "victoryScreen/NORMAL", normal}, {26, "victoryScreen/BAD", bad},
               {-1, "victoryScreen/NORMAL", normal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.misses);
    const VictoryScreen::Result result = VictoryScreen::resultFor(c.misses);
    EXPECT_EQ(result.picture, c.picture);
    EXPECT_EQ(result.description, c.description);
    show(c.misses);
    EXPECT_EQ(screen->string, c.description);
    EXPECT_EQ(screen->description->finalText(), c.description);
    // No time has passed since entering, so no character is typed yet although finalText() already
    // holds the whole text.
    EXPECT_EQ(screen->description->text(), "");
  }
}

TEST_F(VictoryScreenTest, TheDescriptionSitsUnderThePictureAtItsWidthAndTheScreenCentrePlusTwoHundred) {
  show(0);
  const auto& picture = screen->picture;
  const auto& description = screen->description;
  EXPECT_NEAR(picture->x + picture->width / 2, 640, 0.5);
  EXPECT_NEAR(picture->y + picture->height / 2, 360, 0.5);
  EXPECT_DOUBLE_EQ(description->x, picture->x);
  // The field takes the picture's width cut to a whole number, so 300.5 would give 300.
  EXPECT_DOUBLE_EQ(description->fieldWidth(), static_cast<int>(picture->width));
  EXPECT_DOUBLE_EQ(description->y, (720 - description->height) / 2 + 200);
  EXPECT_EQ(screen->skipText->text(), "Press ENTER to go back to the menu.\n");
}

TEST_F(VictoryScreenTest, ThePictureFadesInAfterTwoSecondsThenTheTextTypesAndOnlyThenEnterLeaves) {
  for (int misses : {0, 10, 30}) {
    SCOPED_TRACE(misses);
    show(misses);
    // Typing takes 0.04 s a character, so 100 characters need 4 s.
    const double typing = static_cast<double>(screen->string.size()) * 0.04;
    // The steps add up to 1.95, 2.5 and 3.05 s: just before the fade, in the middle of it and
    // after its end.
    h.stepFor(1.95);
    EXPECT_DOUBLE_EQ(screen->picture->alpha(), 0);
    h.stepFor(0.55);
    EXPECT_GT(screen->picture->alpha(), 0);
    EXPECT_LT(screen->picture->alpha(), 1);
    EXPECT_EQ(playingCount(Paths::sound("shit")), 0);
    h.stepFor(0.55);
    EXPECT_DOUBLE_EQ(screen->picture->alpha(), 1);
    EXPECT_EQ(playingCount(Paths::sound("shit")), 1);
    EXPECT_TRUE(screen->description->typing());

    // ENTER while typing, and the accept control's other key, do nothing.
    h.stepFor(typing - 0.2);
    tap(Key::ENTER);
    h.step();
    EXPECT_FALSE(screen->canExit);
    EXPECT_LT(screen->description->text().size(), screen->string.size());
    // Carries the clock over the last character; canExit turns true only once the text is
    // complete.
    h.stepFor(0.2);
    EXPECT_TRUE(screen->canExit);
    EXPECT_EQ(screen->description->text(), screen->string);
    tap(Key::SPACE);
    h.step();
    EXPECT_EQ(flx::G::state(), screen);

    // ENTER works at once, while the prompt is still fading in.
    EXPECT_LT(screen->skipText->alpha(), 1);
    tap(Key::ENTER);
    h.step();
    EXPECT_EQ(flx::G::state()->stateName(), "QuorvelMenu");
  }
}

}  // namespace
