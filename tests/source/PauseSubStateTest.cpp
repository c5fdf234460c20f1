/*
 * Drives the pause menu by key presses over a running play state and checks its entries, its
 * selection, its pictures and music, and where each choice leads. openPause enters a new play
 * state, pauses it and keeps the menu; choose then walks to an entry and accepts it, and the test
 * steps the engine until the next state can be read from flx::G::state(). The mode, the section
 * flag, the return location and overrideAnim are statics, so the tests that depend on them set
 * them again in each round. Those that decide the entries are set before openPause.
 */
#include "PauseSubState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Character.h"
#include "ChartingState.h"
#include "FreeplayState.h"
#include "Paths.h"
#include "PlayState.h"
#include "QuorvelMenu.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/OverPlayStateTest.h"

namespace {

using flx::Key;

class PauseSubStateTest : public OverPlayStateTest {
 protected:
  /// A play state paused with its pause key.
  std::shared_ptr<PauseSubState> openPause() {
    startPlay();
    press(Key::ENTER);
    menu = openScreen<PauseSubState>();
    // ASSERT_TRUE needs a void function, so a failed check here is recorded and a null menu is
    // returned.
    EXPECT_TRUE(menu);
    return menu;
  }
  /// Moves to the item and chooses it.
  void choose(const std::string& label) {
    while (menu->menuItems[static_cast<std::size_t>(menu->curSelected)] != label) press(Key::RIGHT);
    // The walk above goes right only and relies on the wrap at the end, so the label has to be in
    // the current list. If it is already selected, no move is made.
    press(Key::SPACE);
  }
  // Reads the texts of the drawn items, so they can be compared with menuItems, the list the
  // selection works on.
  std::vector<std::string> shownLabels() const {
    std::vector<std::string> labels;
    for (const auto& item : menu->grpMenuShit->members) labels.push_back(item->text);
    return labels;
  }
  std::string selected() const { return menu->menuItems[static_cast<std::size_t>(menu->curSelected)]; }

  // Kept so that a test can still read the menu after it has closed, as the resume test does with
  // the pictures.
  std::shared_ptr<PauseSubState> menu;
};

TEST_F(PauseSubStateTest, TheItemsFollowTheModeAndOnlyAChartTestFromASectionRestartsTheSection) {
  struct Case {
    bool story;
    bool sectionStart;
    std::vector<std::string> items;
  };
  // Story mode leaves out both the chart editor and the section restart, even when sectionStart is
  // set.
  const Case cases[] = {
      {true, false, {"Resume", "Restart Song", "Options", "VUB", "Exit to menu"}},
      {true, true, {"Resume", "Restart Song", "Options", "VUB", "Exit to menu"}},
      {false, false, {"Resume", "Restart Song", "Chart Editor", "Options", "VUB", "Exit to menu"}},
      {false, true, {"Resume", "Restart Section", "Restart Song", "Chart Editor", "Options", "VUB", "Exit to menu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.story) + " " + std::to_string(c.sectionStart));
    PlayState::isStoryMode = c.story;
    PlayState::sectionStart = c.sectionStart;
    openPause();
    EXPECT_EQ(menu->menuItems, c.items);
    EXPECT_EQ(shownLabels(), c.items);
    EXPECT_EQ(selected(), "Resume");
    EXPECT_EQ(flx::G::drawFramerate(), 144);
    // The menu draws only on the top-most camera.
    EXPECT_EQ(menu->cameras, flx::CameraList{flx::G::cameras().list().back()});
  }
}

TEST_F(PauseSubStateTest, LeftAndRightWrapAndCancelOutInOneFrame) {
  openPause();  // free play: six items
  // Left from index 0 wraps to 5, the exit entry, and right from 5 wraps back to 0.
  press(Key::LEFT);
  EXPECT_EQ(selected(), "Exit to menu");
  press(Key::RIGHT);
  EXPECT_EQ(selected(), "Resume");
  press(Key::RIGHT);
  EXPECT_EQ(selected(), "Restart Song");

  // Both keys go down before a single step, so the menu sees them in the same frame. The moves add
  // up to zero and the selection stays at index 1.
  h.pressFlxKey(Key::LEFT);
  h.pressFlxKey(Key::RIGHT);
  h.step();
  h.releaseFlxKey(Key::LEFT);
  h.releaseFlxKey(Key::RIGHT);
  h.step();
  EXPECT_EQ(selected(), "Restart Song");

  // Each item's distance from the selected one; only that one is opaque,
  // centred at y 600, the others waiting 1200 px per step to the sides.
  h.stepFor(2);
  for (std::size_t i = 0; i < menu->menuItems.size(); ++i) {
    const auto& item = menu->grpMenuShit->members[i];
    // The cast comes before the subtraction because an unsigned 0 - 1 would wrap to a huge number.
    // With index 1 selected, Resume gets -1 and an offset of 1200, Chart Editor gets 1 and -1200.
    const double distance = static_cast<double>(i) - 1;
    EXPECT_DOUBLE_EQ(item->targetY, distance) << i;
    EXPECT_DOUBLE_EQ(item->alpha(), distance == 0 ? 1 : 0.6) << i;
    EXPECT_DOUBLE_EQ(item->y, 600) << i;
    EXPECT_NEAR(item->x, (1280 - item->width) / 2, 1e-6) << i;
    EXPECT_NEAR(item->offset.x, -1200 * distance, 1) << i;
  }
}

TEST_F(PauseSubStateTest, ResumeClosesTheMenuStopsThePicturesAndItsMusicAndUncapsOnlyWithTheSetting) {
  for (bool noFpsCap : {false, true}) {
    SCOPED_TRACE(noFpsCap);
    openPause();
    config::Config::noFpsCap = noFpsCap;  // the play state read its own at set-up
    h.step();  // the pictures are on their way in
    const auto music = menu->pauseMusic;
    ASSERT_TRUE(music->playing());
    press(Key::SPACE);
    // The bounds below show both pictures still short of their places. Only then does an unchanged
    // y after one more step prove that their movement was stopped.
    const double emmiY = menu->emmi->y;
    const double pauseY = menu->pause->y;
    EXPECT_GT(emmiY, -50);
    EXPECT_LT(pauseY, -20);
    EXPECT_EQ(flx::G::drawFramerate(), noFpsCap ? 999 : 144);
    h.step();
    EXPECT_EQ(play->subState(), nullptr);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(flx::G::state(), play);
    EXPECT_DOUBLE_EQ(menu->emmi->y, emmiY);
    EXPECT_DOUBLE_EQ(menu->pause->y, pauseY);
  }
}

TEST_F(PauseSubStateTest, TheRestartsMakeANewPlayStateAtOnceAndOnlyRestartSectionKeepsTheSection) {
  useDefaultTransitions();  // a reset plays none of them
  for (const char* item : {"Restart Section", "Restart Song"}) {
    SCOPED_TRACE(item);
    // Set again in each round, because Restart Song clears it and the list offers Restart Section
    // only while it is set.
    PlayState::sectionStart = true;
    Character::overrideAnim = true;
    openPause();
    h.stepFor(1);  // the transition in has ended
    choose(item);
    EXPECT_EQ(PlayState::sectionStart, std::string(item) == "Restart Section");
    EXPECT_FALSE(Character::overrideAnim);
    h.step();
    const auto fresh = flx::G::state();
    // Old and new state share a name, so only the pointers can tell them apart.
    EXPECT_NE(fresh, play);
    EXPECT_EQ(fresh->stateName(), "PlayState");
  }
}

TEST_F(PauseSubStateTest, ExitLeadsToFreePlayOnlyFromFreePlayAndTheMainMenuOtherwise) {
  const std::pair<const char*, const char*> cases[] = {
      {"freeplay", "FreeplayState"}, {"main", "QuorvelMenu"}, {"story", "QuorvelMenu"}, {"", "QuorvelMenu"}};
  for (const auto& [location, screen] : cases) {
    SCOPED_TRACE(location);
    PlayState::returnLocation = location;
    PlayState::sectionStart = true;
    Character::overrideAnim = true;
    openPause();
    choose("Exit to menu");
    EXPECT_FALSE(PlayState::sectionStart);
    EXPECT_FALSE(Character::overrideAnim);
    h.step();
    EXPECT_EQ(flx::G::state()->stateName(), screen);
  }
}

TEST_F(PauseSubStateTest, VubPlaysItsClipEachTime) {
  openPause();
  const std::string vub = Paths::sound("im_vub2");
  choose("VUB");
  // The entry leaves the menu open on the same item, and the count of two shows that the second
  // clip does not cut off the first.
  choose("VUB");
  EXPECT_EQ(playingCount(vub), 2);
}

TEST_F(PauseSubStateTest, TheChartEditorEntryOpensTheEditorOnTheSong) {
  openPause();
  Character::overrideAnim = true;
  choose("Chart Editor");
  EXPECT_FALSE(Character::overrideAnim);
  h.stepFor(1);
  auto editor = std::dynamic_pointer_cast<ChartingState>(flx::G::state());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->_song, PlayState::SONG);
}

TEST_F(PauseSubStateTest, OptionsOpensTheSettingsWhichLeaveForANewPlayStateOfTheSameSection) {
  PlayState::sectionStart = true;
  Character::overrideAnim = true;
  openPause();
  choose("Options");
  EXPECT_FALSE(Character::overrideAnim);
  h.step();
  EXPECT_EQ(flx::G::state()->stateName(), "config::ConfigMenu");
  ASSERT_TRUE(config::ConfigMenu::exitTo);
  EXPECT_EQ(config::ConfigMenu::exitTo->stateName(), "PlayState");
  // Unlike the exit entry, Options leaves the section flag set, so the play state waiting in
  // exitTo starts from the same section.
  EXPECT_TRUE(PlayState::sectionStart);

  press(Key::ESCAPE);
  h.stepFor(1);
  EXPECT_EQ(flx::G::state()->stateName(), "PlayState");
  EXPECT_NE(flx::G::state(), play);
}

TEST_F(PauseSubStateTest, ThePauseMusicStartsSilentInItsFirstHalfAndFadesInOverAboutTwelveAndAHalfSeconds) {
  openPause();
  const auto& music = menu->pauseMusic;
  EXPECT_TRUE(isAsset(music->source(), Paths::music("brunch")));
  EXPECT_TRUE(music->looped);
  // The slack of 20 covers the playback between the menu's opening and this check.
  EXPECT_LE(music->time(), music->length() / 2 + 20);
  EXPECT_LT(music->volume(), 0.01);
  h.stepFor(1);
  // The volume rises by 0.08 a second: about 0.96 after 12 seconds and past 1 after 13, so the
  // checks below bracket the end of the fade at 12.5.
  EXPECT_NEAR(music->volume(), 0.08, 0.005);
  h.stepFor(11);
  EXPECT_LT(music->volume(), 1);
  h.stepFor(1);
  EXPECT_GE(music->volume(), 1);
}

TEST_F(PauseSubStateTest, OnceAnItemHasAskedForItsSwitchTheMenuIgnoresInput) {
  useDefaultTransitions();
  openPause();
  h.stepFor(1);
  choose("Exit to menu");
  const int chosen = menu->curSelected;
  // While the out-transition plays: a move and VUB would be heard.
  press(Key::LEFT);
  press(Key::SPACE);
  EXPECT_EQ(menu->curSelected, chosen);
  EXPECT_EQ(playingCount(Paths::sound("im_vub2")), 0);
  // The old state is still current, which shows that both presses fell within the out-transition.
  EXPECT_EQ(flx::G::state(), play);
  h.stepFor(2);
  EXPECT_EQ(flx::G::state()->stateName(), "QuorvelMenu");
}

}  // namespace
