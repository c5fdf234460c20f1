/*
 * Drives the main menu and its gallery frame by frame through the harness and reads the results
 * from their public fields. The menu tests enter a menu, send keys with press(), and step time on
 * until tweens, flicker or the screen switch are due. The fixture's menu pointer holds the latest
 * menu entered and item() reads through it, so enterMenu() must come first. A choice that leaves
 * the menu sets selectedSomethin, after which keys are ignored until the switch ends.
 */
#include "MainMenuState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FreeplayState.h"
#include "FuckState.h"
#include "StoryMenuState.h"
#include "flx/addons/Backdrop.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Flicker.h"
#include "source/MenuTest.h"
#include "support/BrowserPath.h"
#include "title/TitleScreen.h"

namespace {

using flx::Key;

class MainMenuStateTest : public MenuTest {
 protected:
  std::shared_ptr<MainMenuState> enterMenu() {
    menu = enter(std::make_shared<MainMenuState>());
    return menu;
  }
  // Rows by index: 0 story, 1 freeplay, 2 donate, 3 options.
  std::shared_ptr<flx::Sprite> item(int i) const { return menu->menuItems->members[static_cast<std::size_t>(i)]; }
  /// Steps through the soda-can out-transition and the switch it ends in.
  void finishLeaving() { h.stepFor(1.2); }

  std::shared_ptr<MainMenuState> menu;
};

TEST_F(MainMenuStateTest, TheRunsBackgroundVariantIsShownEveryTimeTheMenuOpens) {
  struct Case {
    bool changeBG;
    const char* background;
    const char* magenta;
    // Width after scaling: 1344 is 2.1 times 640, and 1517 is about 1.18 times 1286.
    int width;
  };
  // menuBG is 1286 px wide, menuBG2 640 px.
  const Case cases[] = {{false, "assets/images/menuBG.png", "assets/images/menuBGMagenta.png", 1517},
                        {true, "assets/images/menuBG2.png", "assets/images/menuBGMagenta2.png", 1344}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    MainMenuState::changeBG = c.changeBG;
    // The second visit shows that opening the menu leaves the static changeBG as it was.
    for (int visit = 0; visit < 2; ++visit) {
      enterMenu();
      const auto background = std::dynamic_pointer_cast<flx::Sprite>(menu->members.front());
      ASSERT_TRUE(background);
      EXPECT_EQ(background->graphic()->key(), c.background);
      EXPECT_EQ(menu->magenta->graphic()->key(), c.magenta);
      EXPECT_DOUBLE_EQ(background->width, c.width);
      EXPECT_DOUBLE_EQ(background->scrollFactor.y, 0.18);
      EXPECT_FALSE(menu->magenta->visible);
    }
  }
}

TEST_F(MainMenuStateTest, TheItemsStandInAColumnAndTheSelectionWrapsWithASoundBeforeEachMove) {
  enterMenu();
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(item(i)->y, 60 + 160 * i) << i;

  struct Case {
    int from;
    int key;
    int to;
  };
  const Case cases[] = {{0, Key::UP, 3}, {3, Key::DOWN, 0}, {0, Key::DOWN, 1}, {2, Key::UP, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.key));
    menu->curSelected = c.from;
    // Brings the highlight and camera target in line with the curSelected just written. It comes
    // before the sound count, so only the key press can add to that.
    menu->changeItem();
    const int sounds = playingSounds();
    press(c.key);
    EXPECT_EQ(menu->curSelected, c.to);
    EXPECT_EQ(playingSounds(), sounds + 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(item(i)->animation.name(), i == c.to ? "selected" : "idle") << i;
    // Read after the press, when the item already shows its selected frames, whose size may differ
    // from the idle ones.
    const flx::Point middle = item(c.to)->getGraphicMidpoint();
    EXPECT_DOUBLE_EQ(menu->camFollow->x, middle.x);
    EXPECT_DOUBLE_EQ(menu->camFollow->y, middle.y);
    EXPECT_NEAR(item(c.to)->x + item(c.to)->width / 2, 640, 0.5);
  }
}

TEST_F(MainMenuStateTest, TheHintStaysHiddenForTenSecondsThenFadesInWhileTheLinesRise) {
  enterMenu();
  const double height = flx::G::height();
  EXPECT_EQ(menu->keyWarning->text(), MainMenuState::keyWarningText);
  struct Sample {
    double at;  // seconds after the menu opened
    double hintAlpha;
    double hintY;
    double versionY;
  };
  // Both lines rise by 16 pixels, so the version stays 16 above the hint: 5 to 21 and 21 to 37
  // from the bottom.
  const Sample samples[] = {{9.9, 0, height - 5, height - 21}, {10.8, 1, height - 21, height - 37}};
  double now = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.at);
    h.stepFor(s.at - now);
    now = s.at;
    EXPECT_DOUBLE_EQ(menu->keyWarning->alpha(), s.hintAlpha);
    EXPECT_DOUBLE_EQ(menu->keyWarning->y, s.hintY);
    EXPECT_DOUBLE_EQ(menu->versionText->y, s.versionY);
  }
}

TEST_F(MainMenuStateTest, HalfwayThroughTheRiseTheHintIsPartlyShown) {
  enterMenu();
  h.stepFor(10.2);
  EXPECT_GT(menu->keyWarning->alpha(), 0.5);
  EXPECT_LT(menu->keyWarning->alpha(), 1);
  EXPECT_LT(menu->keyWarning->y, flx::G::height() - 5);
  EXPECT_GT(menu->keyWarning->y, flx::G::height() - 21);
}

TEST_F(MainMenuStateTest, DonateWithoutABrowserTracesEachTimeAndTheMenuStaysUsable) {
  testsupport::BrowserPath noBrowser(false);
  enterMenu();
  press(Key::DOWN);
  press(Key::DOWN);
  h.clearTraces();
  const int sounds = playingSounds();
  press(Key::ENTER);
  press(Key::ENTER);
  int traced = 0;
  // Adds 1 per line that holds the address, however often it occurs in that line.
  for (const std::string& line : h.traces()) traced += line.find(MainMenuState::donateUrl) != std::string::npos;
  EXPECT_EQ(traced, 2);
  EXPECT_EQ(playingSounds(), sounds);
  EXPECT_FALSE(menu->selectedSomethin);
  // Works only because the donate row leaves selectedSomethin false: the selection goes from 2 to
  // 3.
  press(Key::DOWN);
  EXPECT_EQ(menu->curSelected, 3);
  EXPECT_EQ(flx::G::state(), menu);
}

TEST_F(MainMenuStateTest, AChoiceFlickersFadesTheOthersAndOpensItsScreenOnceTheFlickerEnds) {
  struct Case {
    int item;
    bool musicGoesOn;
    const char* trace;
    const char* screen;
  };
  const Case cases[] = {{0, true, "Story Menu Selected", "StoryMenuState"},
                        {1, false, "Freeplay Menu Selected", "FreeplayState"},
                        {3, false, "options time", "config::ConfigMenu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // A value other than 0, so the freeplay case can tell that its choice reset it.
    FreeplayState::startingSelection = 4;
    enterMenu();
    // A fresh menu starts on row 0, so as many presses as the index reach the row.
    for (int i = 0; i < c.item; ++i) press(Key::DOWN);
    h.clearTraces();
    press(Key::ENTER);
    EXPECT_TRUE(menu->selectedSomethin);
    EXPECT_EQ(flx::G::sound().music->playing(), c.musicGoesOn);
    EXPECT_TRUE(flx::Flicker::isFlickering(menu->magenta));
    EXPECT_TRUE(flx::Flicker::isFlickering(item(c.item)));

    // Input stops.
    press(Key::DOWN);
    EXPECT_EQ(menu->curSelected, c.item);

    h.stepFor(0.5);
    for (int i = 0; i < 4; ++i) {
      if (i == c.item) continue;
      EXPECT_DOUBLE_EQ(item(i)->alpha(), 0) << i;
      EXPECT_FALSE(item(i)->alive) << i;
    }
    // Half a second in, the other items are gone but the flicker still runs; the trace and the
    // hidden item come with its end, within the next half second.
    EXPECT_FALSE(h.hasTrace(c.trace));
    h.stepFor(0.5);
    EXPECT_TRUE(h.hasTrace(c.trace));
    EXPECT_FALSE(item(c.item)->visible);
    finishLeaving();
    EXPECT_EQ(flx::G::state()->stateName(), c.screen);
    if (c.item == 1) {
      EXPECT_EQ(FreeplayState::startingSelection, 0);
    }
  }
}

TEST_F(MainMenuStateTest, HeldBackspaceResetsTheBindingsOnlyOnItsFirstFrameAndReopensTheMenu) {
  enterMenu();
  flx::G::save().data.set("upBind", "I");
  // Pressed by hand because press() would release the key after one frame, and this test needs it
  // held.
  h.pressFlxKey(Key::BACKSPACE);
  h.step();
  EXPECT_EQ(flx::G::save().data.get("upBind").asString(), "W");
  EXPECT_TRUE(menu->selectedSomethin);

  // Undoes the reset while the key stays down: a reset on every held frame would turn this back
  // into W.
  flx::G::save().data.set("upBind", "I");
  h.step(3);
  EXPECT_EQ(flx::G::save().data.get("upBind").asString(), "I");
  finishLeaving();
  h.releaseFlxKey(Key::BACKSPACE);
  h.step();
  const auto reopened = std::dynamic_pointer_cast<MainMenuState>(flx::G::state());
  ASSERT_TRUE(reopened);
  EXPECT_NE(reopened, menu);
  // Still I, so neither the later held frames nor the reopened menu reset the bindings again.
  EXPECT_EQ(flx::G::save().data.get("upBind").asString(), "I");
}

TEST_F(MainMenuStateTest, EscapeReturnsToTheTitleAndEightOpensTheGallery) {
  struct Case {
    int key;
    const char* screen;
  };
  for (const Case& c : {Case{Key::ESCAPE, "title::TitleScreen"}, Case{Key::EIGHT, "FuckState"}}) {
    SCOPED_TRACE(c.screen);
    enterMenu();
    press(c.key);
    EXPECT_TRUE(menu->selectedSomethin);
    press(Key::ENTER);  // ignored while the menu leaves
    // ENTER on a live menu would have set the magenta flickering.
    EXPECT_FALSE(flx::Flicker::isFlickering(menu->magenta));
    finishLeaving();
    EXPECT_EQ(flx::G::state()->stateName(), c.screen);
  }
}

TEST_F(MainMenuStateTest, TheMusicStartsWhenNoneIsPlayingAndGrowsToFourFifths) {
  enterMenu();
  auto& music = *flx::G::sound().music;
  EXPECT_TRUE(music.playing());
  EXPECT_TRUE(music.looped);
  EXPECT_NEAR(music.volume(), 0.75, 0.5 / 144);  // one frame grown
  h.stepFor(0.2);
  // At 0.5 a second, 0.2 seconds would take 0.75 to 0.85; the growth stops at the first frame past
  // 0.8, which overshoots by at most 0.5 / 144, about 0.0035.
  EXPECT_GT(music.volume(), 0.8);
  EXPECT_LT(music.volume(), 0.81);
}

TEST_F(MainMenuStateTest, TheGalleryLayersItsThreeImagesWithTheDotsDriftingRight) {
  const auto gallery = enter(std::make_shared<FuckState>());
  // Members draw in list order: index 1 is the dots, index 2 the picture over them.
  ASSERT_EQ(gallery->members.size(), 3u);
  const auto dots = std::dynamic_pointer_cast<flx::Backdrop>(gallery->members[1]);
  ASSERT_TRUE(dots);
  EXPECT_DOUBLE_EQ(dots->velocity.x, 5);
  EXPECT_EQ(dots->graphic()->key(), "assets/images/gallery/shade02dots.png");
  const auto top = std::dynamic_pointer_cast<flx::Sprite>(gallery->members[2]);
  EXPECT_EQ(top->graphic()->key(), "assets/images/gallery/Illustration.png");
  EXPECT_FALSE(top->antialiasing);
  h.stepFor(2);
  EXPECT_EQ(flx::G::state(), gallery);
}

}  // namespace
