/*
 * Plays through the main menu with simulated keys and mouse and checks which button is selected,
 * which sounds start and which screen opens. The fixture keeps the current menu in `menu`, and its
 * helpers act on that one, so a test or table case calls enterMenu() before anything else. Sounds
 * are compared as differences between two playingSounds() readings. Where the opened screen
 * matters only as an object, build() puts a counted plain state in place of the real one.
 */
#include "QuorvelMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreeplayState.h"
#include "Paths.h"
#include "QuorvelStoryMenu.h"
#include "config/ConfigMenu.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Mouse.h"
#include "flx/input/MouseEventManager.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Flicker.h"
#include "source/MenuTest.h"
#include "title/TitleScreen.h"

namespace {

// Points inside each button as it stands after create: story mode at full
// size, the other two shrunk towards the gap between the three.
struct Spot {
  int x, y;
};
constexpr Spot kStoryMode{200, 350};
constexpr Spot kFreeplay{550, 300};
constexpr Spot kOptions{500, 550};
constexpr Spot kDoodles{1000, 580};

class QuorvelMenuTest : public MenuTest {
 protected:
  // Replaces `menu` with a fresh one, so a choice set through build() before this call is lost
  // with the old menu.
  std::shared_ptr<QuorvelMenu> enterMenu() {
    menu = enter(std::make_shared<QuorvelMenu>());
    h.step();  // the buttons' first shrink is over
    return menu;
  }
  void pointAt(Spot spot) {
    h.moveMouse(spot.x, spot.y);
    h.step();
  }
  // Press and release get a frame each, so that two clicks in a row are seen as two separate
  // presses.
  void click() {
    h.pressMouse();
    h.step();
    h.releaseMouse();
    h.step();
  }
  /// Lets `menu`'s choice i open a plain state, counting how often it is made.
  std::shared_ptr<flx::State> build(int i) {
    // The state is made here and not inside the lambda, so the caller can compare it with
    // G::state() later. `made` is not reset, which is why tests that enter several menus zero it
    // themselves.
    auto next = std::make_shared<flx::State>();
    menu->choices[static_cast<std::size_t>(i)] = [this, next] {
      ++made;
      return next;
    };
    return next;
  }
  // Index order is that of `menu->selected` and of `choices`: 0 story mode, 1 free play, 2
  // options. The array is built at each call, so it follows `menu` when that is replaced.
  std::shared_ptr<QuorvelMenuButton> button(int i) const {
    const std::shared_ptr<QuorvelMenuButton> buttons[] = {menu->storyMode, menu->freeplay, menu->options};
    return buttons[i];
  }
  /// Only button `selected` shows the selected look.
  void expectSelection(int selected) const {
    EXPECT_EQ(menu->selected, selected);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(button(i)->selected, i == selected) << "button " << i;
      EXPECT_EQ(button(i)->animation.name(), i == selected ? "selected" : "deselected") << "button " << i;
    }
  }

  std::shared_ptr<QuorvelMenu> menu;
  int made = 0;
};

TEST_F(QuorvelMenuTest, DirectionKeysPickAButtonWhereverTheSelectionWas) {
  struct Case {
    std::vector<int> keys;
    int selected;
  };
  using flx::Key;
  // Keys in one inner list go down together. {RIGHT, LEFT} gives 0, so left wins over right;
  // {LEFT, DOWN} and {UP, DOWN} give 2, so down wins over both.
  const Case cases[] = {
      {{Key::LEFT}, 0},          {{Key::RIGHT}, 1},         {{Key::UP}, 1},
      {{Key::DOWN}, 2},          {{Key::W}, 1},             {{Key::RIGHT, Key::LEFT}, 0},
      {{Key::LEFT, Key::DOWN}, 2}, {{Key::UP, Key::DOWN}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys));
    enterMenu();
    press({Key::DOWN});  // start from settings, away from every answer but one
    const int before = playingSounds();
    press(c.keys);
    expectSelection(c.selected);
    // One sound for each case, even with two keys down or when, as for DOWN, the answer is the
    // button already selected.
    EXPECT_EQ(playingSounds(), before + 1);
  }
}

TEST_F(QuorvelMenuTest, PressingTowardsTheSelectedButtonRestartsItsGrowth) {
  enterMenu();
  // The selection is 0 before and after the key, so only a different tween object can show that
  // the growth began anew.
  const auto tween = menu->storyMode->tween;
  const int before = playingSounds();
  press({flx::Key::LEFT});
  expectSelection(0);
  EXPECT_EQ(playingSounds(), before + 1);
  EXPECT_NE(menu->storyMode->tween, tween);
}

TEST_F(QuorvelMenuTest, TheMouseAndTheKeysShareTheSelection) {
  enterMenu();
  // `sounds` is the running expectation: it is raised with ++ only where a new sound is due.
  int sounds = playingSounds();
  pointAt(kStoryMode);  // already selected: no sound
  expectSelection(0);
  EXPECT_EQ(playingSounds(), sounds);

  pointAt(kFreeplay);
  expectSelection(1);
  EXPECT_EQ(playingSounds(), ++sounds);
  pointAt({kFreeplay.x + 20, kFreeplay.y});  // still on it
  EXPECT_EQ(playingSounds(), sounds);

  press({flx::Key::DOWN});
  expectSelection(2);
  // The mouse moves here from x 570 back to 550, all within the button, so the key's choice
  // stands. Only leaving to x 1200 and coming back counts as entering.
  pointAt(kFreeplay);  // resting on free play is not entering it
  expectSelection(2);
  pointAt({1200, 300});
  pointAt(kFreeplay);
  expectSelection(1);
}

TEST_F(QuorvelMenuTest, AChoiceFadesTheOthersFlickersItselfAndOpensItsScreenASecondLater) {
  struct Case {
    int button;
    Spot spot;
    bool musicGoesOn;
  };
  const Case cases[] = {{0, kStoryMode, true}, {1, kFreeplay, false}, {2, kOptions, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    enterMenu();
    // Must come after enterMenu(), since it writes into that menu's `choices`.
    auto next = build(c.button);
    made = 0;
    pointAt(c.spot);
    click();
    EXPECT_TRUE(menu->transitioning);
    EXPECT_EQ(menu->selected, c.button);
    EXPECT_FALSE(flx::G::mouse().visible());
    EXPECT_FALSE(flx::G::mouseEvents().isRegistered(menu->doodles));
    EXPECT_EQ(flx::G::sound().music->playing(), c.musicGoesOn);
    EXPECT_TRUE(flx::Flicker::isFlickering(button(c.button)));
    h.stepFor(0.45);
    for (int i = 0; i < 3; ++i) {
      if (i != c.button) {
        EXPECT_DOUBLE_EQ(button(i)->alpha(), 0) << "button " << i;
      }
    }
    // 0.45 + 0.5 = 0.95 s after the click the menu is still the state; the next 0.06 s pass the
    // one-second mark and the switch has happened.
    h.stepFor(0.5);
    EXPECT_EQ(flx::G::state(), menu);
    h.stepFor(0.06);
    EXPECT_FALSE(button(c.button)->visible);
    EXPECT_EQ(flx::G::state(), next);
    EXPECT_EQ(made, 1);
  }
}

TEST_F(QuorvelMenuTest, EachChoiceOpensItsMenu) {
  enterMenu();
  // No direction key first: a fresh menu starts on story mode.
  press({flx::Key::ENTER});
  h.stepFor(1.1);
  EXPECT_TRUE(std::dynamic_pointer_cast<QuorvelStoryMenu>(flx::G::state()));

  enterMenu();
  press({flx::Key::RIGHT});
  press({flx::Key::ENTER});
  h.stepFor(1.1);
  EXPECT_TRUE(std::dynamic_pointer_cast<FreeplayState>(flx::G::state()));

  enterMenu();
  press({flx::Key::DOWN});
  press({flx::Key::ENTER});
  h.stepFor(1.1);
  EXPECT_TRUE(std::dynamic_pointer_cast<config::ConfigMenu>(flx::G::state()));
}

TEST_F(QuorvelMenuTest, OnceLeavingKeysAndClicksDoNothingButHoverStillMoves) {
  enterMenu();
  build(0);
  press({flx::Key::ENTER});
  // Read after the first ENTER, so its own sound is included and any rise from here on comes from
  // a key that should have been ignored.
  const int sounds = playingSounds();
  press({flx::Key::ENTER});
  press({flx::Key::ESCAPE});
  press({flx::Key::DOWN});
  EXPECT_EQ(playingSounds(), sounds);
  EXPECT_EQ(menu->selected, 0);
  h.stepFor(1.1);
  // Had the second ENTER been taken, the choice would have been built twice.
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(std::dynamic_pointer_cast<title::TitleScreen>(flx::G::state()));

  // After BACK the out-transition plays for a while: clicks are ignored,
  // hovering still moves the selection.
  useDefaultTransitions();
  enterMenu();
  build(1);
  made = 0;
  press({flx::Key::BACKSPACE});
  EXPECT_TRUE(menu->transitioning);
  pointAt(kFreeplay);
  click();
  // Entering free play moves the selection to 1 although the menu is leaving, while the click on
  // it builds nothing.
  EXPECT_EQ(menu->selected, 1);
  EXPECT_EQ(made, 0);
  h.stepFor(0.7);
  EXPECT_TRUE(std::dynamic_pointer_cast<title::TitleScreen>(flx::G::state()));
}

TEST_F(QuorvelMenuTest, TheTenthPressOnTheDoodlesIsTheLast) {
  enterMenu();
  EXPECT_GT(menu->doodles->x, 795);
  // The doodles slide in from the right. kDoodles is a point on their resting place, so the wait
  // has to come before the pointing.
  h.stepFor(1.5);
  EXPECT_DOUBLE_EQ(menu->doodles->x, 795);
  pointAt(kDoodles);
  // Press 10 brings the count to 10 and plays the one sound. Press 11 finds the doodles
  // unregistered, so the count stays at min(11, 10) = 10 and nothing plays.
  for (int i = 1; i <= 11; ++i) {
    const int before = playingSounds();
    click();
    SCOPED_TRACE(i);
    EXPECT_EQ(menu->clickCount, std::min(i, 10));
    EXPECT_EQ(playingSounds(), before + (i == 10 ? 1 : 0));
  }
  EXPECT_FALSE(flx::G::mouseEvents().isRegistered(menu->doodles));
}

TEST_F(QuorvelMenuTest, KeepsAnyMusicThatPlaysAndStartsTheMenuMusicOtherwise) {
  // 0.3 differs from the 0.75 the menu gives its own music, so the volume tells whether the
  // running music was left alone.
  flx::G::sound().playMusic(Paths::music("configurator"), 0.3);
  enterMenu();
  EXPECT_DOUBLE_EQ(flx::G::sound().music->volume(), 0.3);

  flx::G::sound().music->stop();
  enterMenu();
  EXPECT_TRUE(flx::G::sound().music->playing());
  EXPECT_TRUE(flx::G::sound().music->looped);
  EXPECT_DOUBLE_EQ(flx::G::sound().music->volume(), 0.75);
}

}  // namespace
