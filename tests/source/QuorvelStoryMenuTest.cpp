/*
 * Plays through the week selection: moving between weeks and difficulties, the locked third week,
 * and what a confirmed week leaves in PlayState's statics before the next screen opens. The
 * fixture hands each menu a fake video library whose gate stays shut, so the first week's cutscene
 * remains on screen long enough to be looked at. Selection checks go through week() and
 * expectSelection(), both of which read the current `menu`. PlayState's and VictoryScreen's
 * statics outlive a menu, so the test that checks them sets them afresh for each case.
 */
#include "QuorvelStoryMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayState.h"
#include "QuorvelMenu.h"
#include "Song.h"
#include "StoryVideo.h"
#include "TempAssets.h"
#include "VictoryScreen.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/core/Save.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Mouse.h"
#include "flx/input/MouseEventManager.h"
#include "flx/sound/SoundFrontEnd.h"
#include "libvlc_fake/FakeApi.h"
#include "rt/Json.h"
#include "source/MenuTest.h"

namespace {

using flx::Key;

// The middle of each week button.
struct Spot {
  int x, y;
};
// A week is 301 wide and starts at 30 + 290 * i, so the first spans 30 to 331 with its middle near
// 180, and the others follow in steps of 290. Vertically 5.5 plus half of 709 gives 360.
constexpr Spot kWeek[] = {{180, 360}, {470, 360}, {760, 360}};

class QuorvelStoryMenuTest : public MenuTest {
 protected:
  // The videos are disposed while their library still exists.
  ~QuorvelStoryMenuTest() override {
    // A destructor's body runs before the members go, so `videos` is still there while the plain
    // state takes the place of whatever screen the test ended on.
    enter(std::make_shared<flx::State>());
    videos.setGate(true);
  }

  // The cutscenes wait for the gate, so they stay on screen.
  QuorvelStoryMenuTest() { videos.setGate(false); }

  std::shared_ptr<QuorvelStoryMenu> enterMenu() {
    menu = std::make_shared<QuorvelStoryMenu>();
    // Set before the menu is entered, so that no frame of it runs without the fake library.
    menu->videoApi = &videos;
    enter(menu);
    h.step();
    return menu;
  }
  // The move gets its own frame before the press, so the week is hovered, and thereby selected, by
  // the time the button goes down.
  void clickOn(Spot spot) {
    h.moveMouse(spot.x, spot.y);
    h.step();
    h.pressMouse();
    h.step();
    h.releaseMouse();
    h.step();
  }
  // Index order matches each button's ID and `menu->selected`, from left to right on screen.
  std::shared_ptr<QuorvelMenuButton> week(int i) const {
    const std::shared_ptr<QuorvelMenuButton> weeks[] = {menu->qzvWeek, menu->mdmWeek, menu->bastiWeek};
    return weeks[i];
  }
  /// Only week `selected` shows the selected look.
  void expectSelection(int selected) const {
    EXPECT_EQ(menu->selected, selected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(week(i)->selected, i == selected) << "week " << i;
  }
  // Loads the expected chart by the same route as the game and turns it into text, so that two
  // whole charts can be compared, with a readable difference on failure.
  static std::string chartText(const std::string& chart, const std::string& folder) {
    return rt::writeJson(Song::loadFromJson(chart, folder));
  }
  // Looks for a part of a line, since a file's path stands inside a longer message.
  bool traced(const std::string& text) const {
    for (const std::string& line : h.traces()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before `menu` and therefore destroyed after it: the menu holds a plain pointer to
  // this object.
  vlc::FakeApi videos{{.frames = 400}};
  std::shared_ptr<QuorvelStoryMenu> menu;
};

TEST_F(QuorvelStoryMenuTest, ThreeWeeksStandSideBySideAndTheThirdShowsItsLockUntilTheSaveSaysOtherwise) {
  struct Case {
    rt::Value flag;
    bool locked;
  };
  // Only the boolean true unlocks the week. An empty value, false and even the text "true" leave
  // it locked.
  const Case cases[] = {{rt::Value(), true}, {false, true}, {"true", true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::writeJson(c.flag));
    flx::G::save().data.set("bastiWeekUnlocked", c.flag);
    enterMenu();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(week(i)->ID, i);
      EXPECT_DOUBLE_EQ(week(i)->x, 30 + 290 * i);
      EXPECT_DOUBLE_EQ(week(i)->y, 5.5);
      EXPECT_EQ(week(i)->frameWidth(), 301);
      EXPECT_EQ(week(i)->frameHeight(), 709);
      EXPECT_DOUBLE_EQ(week(i)->deselScale, 0.9);
    }
    expectSelection(0);
    // The look of the lock is told from the graphic's key, which contains "Locked" only while the
    // week is locked.
    EXPECT_EQ(menu->bastiWeek->graphic()->key().find("Locked") != std::string::npos, c.locked);
    EXPECT_EQ(menu->txtWeekTitle->text(), "QUORVEL");
    EXPECT_EQ(menu->sprDifficulty->animation.name(), "normal");
    EXPECT_TRUE(flx::G::mouse().visible());
  }
}

TEST_F(QuorvelStoryMenuTest, TheLockedWeekOnlyShakesTheScreenEveryTimeByKeyOrClick) {
  enterMenu();
  // One step left from week 0 wraps around to week 2, the locked one.
  press({Key::LEFT});
  // The second round, by mouse, works only if the first refusal left the menu as it was: not
  // transitioning and with the week still registered for clicks.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int sounds = playingSounds();
    if (attempt == 0) {
      press({Key::ENTER});
    } else {
      clickOn(kWeek[2]);
    }
    EXPECT_EQ(playingSounds(), sounds + 1) << "bastiLock";
    EXPECT_FALSE(menu->transitioning);
    EXPECT_NE(flx::G::camera()->shakeOffset().x, 0);
    h.stepFor(0.3);
    EXPECT_EQ(flx::G::camera()->shakeOffset().x, 0);
    EXPECT_EQ(flx::G::state(), menu);
    EXPECT_TRUE(flx::G::mouseEvents().isRegistered(menu->bastiWeek));
  }
}

TEST_F(QuorvelStoryMenuTest, LeftAndRightWrapAroundTheWeeksAndTheTitleFollowsAFrameLater) {
  struct Case {
    std::vector<int> moves;  // one frame each
    int selected;
    const char* title;
  };
  // Traced from week 0: LEFT, RIGHT goes 0, 2, 0, and three times RIGHT goes 0, 1, 2, 0, so both
  // ends of the row are crossed.
  const Case cases[] = {{{Key::LEFT}, 2, "STORE-STOP SKIRMISH"},
                        {{Key::RIGHT}, 1, "CANNED SODA CONJURER"},
                        {{Key::LEFT, Key::RIGHT}, 0, "QUORVEL"},
                        {{Key::RIGHT, Key::RIGHT, Key::RIGHT}, 0, "QUORVEL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    enterMenu();
    for (int key : c.moves) press({key});
    expectSelection(c.selected);
    EXPECT_EQ(menu->txtWeekTitle->text(), c.title);
  }
  // Both in one frame: the week stays and the scroll sound plays.
  enterMenu();
  const int sounds = playingSounds();
  press({Key::LEFT, Key::RIGHT});
  expectSelection(0);
  EXPECT_EQ(playingSounds(), sounds + 1);
}

TEST_F(QuorvelStoryMenuTest, UpAndDownStepTheDifficultyAroundWithItsLabelAndOffset) {
  struct Case {
    std::vector<int> moves;
    int difficulty;
    const char* label;
    double offset;
  };
  // The start is 1, normal. Two UPs go 1, 0, 2 and two DOWNs go 1, 2, 0. The label's offset is 70
  // for normal and 20 for the other two, so it has to change along with the animation.
  const Case cases[] = {{{Key::UP}, 0, "easy", 20},          {{Key::UP, Key::UP}, 2, "hard", 20},
                        {{Key::DOWN}, 2, "hard", 20},        {{Key::DOWN, Key::DOWN}, 0, "easy", 20},
                        {{Key::DOWN, Key::UP}, 1, "normal", 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    enterMenu();
    for (int key : c.moves) press({key});
    EXPECT_EQ(menu->curDifficulty, c.difficulty);
    EXPECT_EQ(menu->sprDifficulty->animation.name(), c.label);
    EXPECT_DOUBLE_EQ(menu->sprDifficulty->offset.x, c.offset);
  }
  // The arrows point up and down around the label.
  EXPECT_DOUBLE_EQ(menu->leftArrow->angle, 90);
  EXPECT_DOUBLE_EQ(menu->rightArrow->angle, 90);
  EXPECT_DOUBLE_EQ(menu->rightArrow->y, menu->sprDifficulty->y + menu->sprDifficulty->height + 100);
}

TEST_F(QuorvelStoryMenuTest, ConfirmingAWeekSetsThePlayStatesStaticsFromItsFirstSongsChart) {
  struct Case {
    std::vector<int> moves;
    bool unlock;
    std::vector<std::string> playlist;
    int week, difficulty;
    const char* chart;
    const char* folder;
  };
  // The chart's name is the first song in lower case plus a suffix for the difficulty: RIGHT and
  // DOWN give week 1 at difficulty 2, hence "vervain-hard", while normal has no suffix, hence
  // "popped".
  const Case cases[] = {
      {{Key::RIGHT, Key::DOWN}, false, {"Vervain", "Canned", "Intoxication"}, 1, 2, "vervain-hard", "vervain"},
      {{Key::LEFT, Key::UP}, true, {"Flamebrain"}, 2, 0, "flamebrain-easy", "flamebrain"},
      {{}, false, {"Popped", "Fizzed", "Glamour"}, 0, 1, "popped", "popped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart);
    flx::G::save().data.set("bastiWeekUnlocked", c.unlock);
    // Each static starts with a value that differs from the expected one, so a confirm that
    // forgets to set it fails instead of passing on a leftover.
    PlayState::campaignScore = 5;
    PlayState::returnLocation = "freeplay";
    PlayState::isStoryMode = false;
    VictoryScreen::misses = 3;
    enterMenu();
    for (int key : c.moves) press({key});
    h.clearTraces();
    press({Key::ENTER});
    EXPECT_EQ(PlayState::storyPlaylist, c.playlist);
    EXPECT_TRUE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyWeek, c.week);
    EXPECT_EQ(PlayState::storyDifficulty, c.difficulty);
    EXPECT_EQ(PlayState::campaignScore, 0);
    EXPECT_EQ(VictoryScreen::misses, 0);
    EXPECT_EQ(PlayState::returnLocation, "main");
    EXPECT_EQ(rt::writeJson(PlayState::SONG), chartText(c.chart, c.folder));
    EXPECT_EQ(menu->curWeek, c.week);
    EXPECT_TRUE(menu->transitioning);
    // The later weeks start straight in the play state.
    h.stepFor(0.7);
    EXPECT_EQ(std::dynamic_pointer_cast<PlayState>(flx::G::state()) != nullptr, c.week != 0);
    EXPECT_EQ(std::dynamic_pointer_cast<StoryVideo>(flx::G::state()) != nullptr, c.week == 0);
  }
  // The table is never handed out.
  PlayState::storyPlaylist.push_back("extra");
  EXPECT_EQ(QuorvelStoryMenu::weekSongList[0].size(), 3u);
}

TEST_F(QuorvelStoryMenuTest, TheFirstWeekClosesTheShuttersAndOpensItsCutscene0point7sLater) {
  enterMenu();
  const int sounds = playingSounds();
  press({Key::ENTER});
  EXPECT_TRUE(menu->transitioning);
  EXPECT_FALSE(flx::G::mouse().visible());
  EXPECT_FALSE(flx::G::mouseEvents().isRegistered(menu->qzvWeek));
  EXPECT_EQ(playingSounds(), sounds + 1) << "confirmMenu";
  // The shutters are added when the week is confirmed, so they are the last two members, the upper
  // one before the lower.
  const auto upper = std::dynamic_pointer_cast<flx::Sprite>(menu->members[menu->members.size() - 2]);
  const auto lower = std::dynamic_pointer_cast<flx::Sprite>(menu->members.back());
  ASSERT_TRUE(upper && lower);
  EXPECT_EQ(upper->width, 1280);
  EXPECT_EQ(upper->height, 720);
  h.stepFor(0.6);
  // Both are 720 high. At y -360 the upper one reaches down to 360, where the lower one begins, so
  // together they cover the whole screen.
  EXPECT_DOUBLE_EQ(upper->y, -360);
  EXPECT_DOUBLE_EQ(lower->y, 360);
  EXPECT_EQ(flx::G::state(), menu);
  EXPECT_TRUE(flx::G::sound().music->playing());
  // This brings the time to 0.7 s, when the switch happens; the music plays until then and has
  // stopped once the cutscene is up.
  h.stepFor(0.1);
  auto cutscene = std::dynamic_pointer_cast<StoryVideo>(flx::G::state());
  ASSERT_TRUE(cutscene);
  // The cutscene is drawn at random, so either name is right here.
  EXPECT_TRUE(cutscene->path == "week1cutscene" || cutscene->path == "qzvPlaceholderCutscene");
  EXPECT_FALSE(flx::G::sound().music->playing());
}

TEST_F(QuorvelStoryMenuTest, TheFirstWeeksCutsceneIsTheRarePlaceholderInAboutOneLaunchInSixteenOrWithDeleteHeld) {
  int placeholders = 0;
  constexpr int kLaunches = 20000;
  for (int i = 0; i < kLaunches; ++i) placeholders += QuorvelStoryMenu::firstWeekCutscene() == "qzvPlaceholderCutscene";
  // Allows 0.056 to 0.072, that is 1120 to 1440 of the 20000 draws. The spread of such a share is
  // about 0.0017, so the margin is more than four times that and chance alone hardly ever fails
  // it.
  EXPECT_NEAR(static_cast<double>(placeholders) / kLaunches, 0.064, 0.008);

  h.pressFlxKey(Key::DELETE);
  h.step();
  // By chance alone, fifty placeholders in a row are practically impossible, so the held key must
  // be deciding.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(QuorvelStoryMenu::firstWeekCutscene(), "qzvPlaceholderCutscene");
}

TEST_F(QuorvelStoryMenuTest, TheMouseHoversAndClicksWeeks) {
  enterMenu();
  int sounds = playingSounds();
  h.moveMouse(kWeek[1].x, kWeek[1].y);
  h.step();
  expectSelection(1);
  EXPECT_EQ(playingSounds(), ++sounds);
  press({Key::RIGHT});
  expectSelection(2);
  // The key has moved the selection to week 2 while the mouse still rests on week 1. The click
  // must take the week under the mouse, not the selected one.
  clickOn(kWeek[1]);
  EXPECT_EQ(menu->selected, 1);
  EXPECT_TRUE(menu->transitioning);
  EXPECT_EQ(PlayState::storyWeek, 1);
}

TEST_F(QuorvelStoryMenuTest, OnceLeavingKeysAndClicksDoNothing) {
  enterMenu();
  press({Key::ENTER});
  // Read after the confirm, so its sound is included; the keys and the click that follow must add
  // none.
  const int sounds = playingSounds();
  press({Key::ENTER});
  press({Key::ESCAPE});
  press({Key::RIGHT});
  press({Key::DOWN});
  clickOn(kWeek[1]);
  EXPECT_EQ(playingSounds(), sounds);
  EXPECT_EQ(menu->selected, 0);
  EXPECT_EQ(menu->curDifficulty, 1);
  h.stepFor(0.7);
  EXPECT_TRUE(std::dynamic_pointer_cast<StoryVideo>(flx::G::state()));

  // BACK: the out-transition plays while keys are ignored.
  useDefaultTransitions();
  enterMenu();
  press({Key::BACKSPACE});
  EXPECT_TRUE(menu->transitioning);
  const int afterBack = playingSounds();
  press({Key::ENTER});
  clickOn(kWeek[1]);
  EXPECT_EQ(playingSounds(), afterBack);
  h.stepFor(0.7);
  EXPECT_TRUE(std::dynamic_pointer_cast<QuorvelMenu>(flx::G::state()));
}

TEST_F(QuorvelStoryMenuTest, AMissingChartIsTracedWithItsFileAndTheMenuStays) {
  // Only the second week's first chart exists in this tree, so confirming week 0 fails and
  // confirming week 1 works.
  TempAssets assets({{"assets/data/vervain/vervain.json", "TEXT", R"({"song": {"song": "Vervain", "bpm": 120}})"}});
  enterMenu();
  h.clearTraces();
  press({Key::ENTER});
  EXPECT_TRUE(traced("assets/data/popped/popped.json"));
  EXPECT_FALSE(menu->transitioning);
  // The failed confirm must leave no playlist behind, or the play state would be set up for a week
  // that never started.
  EXPECT_TRUE(PlayState::storyPlaylist.empty());
  // A later confirm succeeds, which shows that the failure did not leave the menu stuck.
  press({Key::RIGHT});
  press({Key::ENTER});
  EXPECT_TRUE(menu->transitioning);
  EXPECT_EQ(PlayState::storyWeek, 1);
}

}  // namespace
