#include "StoryMenuState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Highscore.h"
#include "PlayState.h"
#include "VictoryScreen.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/MenuTest.h"

namespace {

using flx::Key;

class StoryMenuStateTest : public MenuTest {
 protected:
  std::shared_ptr<StoryMenuState> enterMenu() {
    menu = enter(std::make_shared<StoryMenuState>());
    return menu;
  }
  MenuItem& row(int week) const { return *menu->grpWeekText->members[static_cast<std::size_t>(week)]; }
  MenuCharacter& character(int slot) const { return *menu->grpWeekCharacters->members[static_cast<std::size_t>(slot)]; }
  /// The scores shown frame by frame until the counter rests.
  std::vector<int> countedScores() {
    std::vector<int> shown;
    while (shown.size() < 30 && (shown.empty() || shown.back() != menu->intendedScore)) {
      h.step();
      shown.push_back(menu->lerpScore);
    }
    return shown;
  }

  std::shared_ptr<StoryMenuState> menu;
};

TEST_F(StoryMenuStateTest, TwoWeeksUnlockedWithTheirTracksCharactersAndTitles) {
  enterMenu();
  EXPECT_EQ(menu->grpWeekText->length(), 2);
  EXPECT_EQ(menu->grpLocks->length(), 0);
  EXPECT_TRUE(menu->difficultySelectors->visible);
  EXPECT_EQ(menu->txtTracklist->text(), "TRACKS\n\nPOPPED\nFIZZED\nGLAMOUR\n");
  EXPECT_EQ(menu->txtWeekTitle->text(), "QUORVEL");
  EXPECT_DOUBLE_EQ(menu->txtWeekTitle->x + menu->txtWeekTitle->width, 1280 - 10);
  EXPECT_EQ(flx::G::drawFramerate(), 144);

  struct Case {
    int week;
    std::vector<std::string> shown;  // opponent, player, girlfriend
    const char* title;
  };
  // The second week's player and girlfriend have no pictures of their own.
  const Case cases[] = {{1, {"emmimdm", "bf", "gf"}, "CANNED SODA CONJURER"}, {0, {"emmi", "bf", "gf"}, "QUORVEL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    press(Key::DOWN);
    EXPECT_EQ(menu->curWeek, c.week);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(character(slot).animation.name(), c.shown[slot]) << slot;
    EXPECT_EQ(character(1).character, "bf");
    EXPECT_EQ(menu->txtWeekTitle->text(), c.title);
    EXPECT_DOUBLE_EQ(character(0).offset.x, 100);
  }
}

TEST_F(StoryMenuStateTest, AWeekOffOrPastTheUnlockListIsLockedWithALockFollowingItsRow) {
  for (const std::vector<bool>& unlocked : {std::vector<bool>{true, false}, std::vector<bool>{true}}) {
    SCOPED_TRACE(unlocked.size());
    StoryMenuState::weekUnlocked = unlocked;
    enterMenu();
    ASSERT_EQ(menu->grpLocks->length(), 1);
    const auto lock = menu->grpLocks->members.front();
    EXPECT_EQ(lock->ID, 1);
    press(Key::DOWN);
    EXPECT_FALSE(menu->difficultySelectors->visible);
    EXPECT_DOUBLE_EQ(row(1).alpha(), 0.6);
    EXPECT_DOUBLE_EQ(lock->x, row(1).x + row(1).width + 10);
    h.stepFor(2);  // the lock takes the row's y before the row moves on
    EXPECT_NEAR(lock->y, row(1).y, 0.01);

    const int sounds = playingSounds();
    press(Key::ENTER);
    EXPECT_FALSE(menu->selectedWeek);
    EXPECT_EQ(playingSounds(), sounds);
    h.stepFor(1.2);
    EXPECT_EQ(flx::G::state(), menu);
  }
}

TEST_F(StoryMenuStateTest, WeeksAndDifficultiesWrapAndTheWordDropsInEachTime) {
  struct Case {
    int week;
    int difficulty;
    int key;
    int expectedWeek;
    int expectedDifficulty;
  };
  const Case cases[] = {
      {0, 1, Key::UP, 1, 1},   {0, 1, Key::DOWN, 1, 1},   {1, 1, Key::UP, 0, 1},     {1, 1, Key::DOWN, 0, 1},
      {0, 0, Key::LEFT, 0, 2}, {0, 2, Key::RIGHT, 0, 0}, {0, 1, Key::RIGHT, 0, 2}, {0, 1, Key::LEFT, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.week) + " " + std::to_string(c.difficulty) + " " + std::to_string(c.key));
    enterMenu();
    menu->curWeek = c.week;
    menu->curDifficulty = c.difficulty;
    menu->changeWeek();
    h.stepFor(0.2);
    h.pressFlxKey(c.key);
    h.step();
    EXPECT_EQ(menu->curWeek, c.expectedWeek);
    EXPECT_EQ(menu->curDifficulty, c.expectedDifficulty);
    const auto& word = *menu->sprDifficulty;
    EXPECT_LT(word.alpha(), 1);
    EXPECT_LT(word.y, menu->leftArrow->y + 15);
    EXPECT_EQ(word.animation.name(), std::vector<std::string>({"easy", "normal", "hard"})[c.expectedDifficulty]);
    EXPECT_DOUBLE_EQ(word.offset.x, c.expectedDifficulty == 1 ? 70 : 20);
    if (c.key == Key::LEFT || c.key == Key::RIGHT) {
      EXPECT_EQ((c.key == Key::LEFT ? menu->leftArrow : menu->rightArrow)->animation.name(), "press");
    }
    h.releaseFlxKey(c.key);
    h.stepFor(0.1);
    EXPECT_DOUBLE_EQ(word.alpha(), 1);
    EXPECT_DOUBLE_EQ(word.y, menu->leftArrow->y + 15);
    EXPECT_EQ(menu->leftArrow->animation.name(), "idle");
  }
}

TEST_F(StoryMenuStateTest, TheScoreCountsHalfTheWayEachFrameAndSnapsWithinTen) {
  Highscore::setScore("week0", 1000);
  enterMenu();
  menu->lerpScore = 0;
  EXPECT_EQ(countedScores(), (std::vector<int>{500, 750, 875, 937, 968, 984, 1000}));
  EXPECT_EQ(menu->scoreText->text(), "WEEK SCORE:1000");

  menu->changeDifficulty(1);  // hard has no score
  EXPECT_EQ(countedScores(), (std::vector<int>{500, 250, 125, 62, 31, 15, 0}));
}

TEST_F(StoryMenuStateTest, TheRowsSettleTwelveDozenPixelsApartAroundTheSelectedOne) {
  struct Case {
    int week;
    double row0;
    double row1;
  };
  for (const Case& c : {Case{1, 360, 480}, Case{0, 480, 600}}) {
    SCOPED_TRACE(c.week);
    enterMenu();
    press(Key::DOWN);
    if (c.week == 0) press(Key::DOWN);
    h.stepFor(2);
    EXPECT_NEAR(row(0).y, c.row0, 0.01);
    EXPECT_NEAR(row(1).y, c.row1, 0.01);
    EXPECT_DOUBLE_EQ(row(c.week).alpha(), 1);
    EXPECT_DOUBLE_EQ(row(1 - c.week).alpha(), 0.6);
  }
}

TEST_F(StoryMenuStateTest, ChoosingTheSecondWeekOnHardSetsTheRunAndStartsItASecondLater) {
  PlayState::campaignScore = 300;
  VictoryScreen::misses = 7;
  enterMenu();
  press(Key::DOWN);
  press(Key::RIGHT);
  const int sounds = playingSounds();
  press(Key::ENTER);
  EXPECT_EQ(playingSounds(), sounds + 1);
  EXPECT_TRUE(menu->selectedWeek);
  EXPECT_EQ(PlayState::SONG.get("song").asString(), "Vervain");
  EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Vervain", "Canned", "Intoxication"}));
  EXPECT_TRUE(PlayState::isStoryMode);
  EXPECT_EQ(PlayState::storyWeek, 1);
  EXPECT_EQ(PlayState::storyDifficulty, 2);
  EXPECT_EQ(PlayState::returnLocation, "main");
  EXPECT_EQ(PlayState::campaignScore, 0);
  EXPECT_EQ(VictoryScreen::misses, 0);
  EXPECT_EQ(character(1).animation.name(), "bfConfirm");
  EXPECT_FALSE(row(1).week->animation.paused());
  EXPECT_TRUE(row(0).week->animation.paused());

  // Once chosen, nothing more is taken: no second confirm, no going back.
  const int chosenSounds = playingSounds();
  press(Key::ENTER);
  press(Key::UP);
  press(Key::ESCAPE);
  EXPECT_EQ(playingSounds(), chosenSounds);
  EXPECT_EQ(menu->curWeek, 1);
  EXPECT_FALSE(menu->movedBack);

  h.stepFor(0.9);
  EXPECT_TRUE(flx::G::sound().music->playing());
  h.stepFor(0.1);
  EXPECT_FALSE(flx::G::sound().music->playing());
  h.stepFor(0.8);
  EXPECT_EQ(flx::G::state()->stateName(), "PlayState");
}

TEST_F(StoryMenuStateTest, AWeekWhoseChartIsMissingTracesTheFileAndTheMenuStays) {
  enterMenu();
  StoryMenuState::weekData[0][0] = "Nowhere";
  h.clearTraces();
  const int sounds = playingSounds();
  press(Key::ENTER);
  EXPECT_TRUE(h.hasTrace("assets/data/nowhere/nowhere.json"));
  EXPECT_EQ(playingSounds(), sounds + 1);
  EXPECT_FALSE(menu->selectedWeek);
  EXPECT_TRUE(PlayState::SONG.isNull());
  EXPECT_FALSE(PlayState::isStoryMode);
  EXPECT_EQ(character(1).animation.name(), "bf");
  h.stepFor(1.2);
  EXPECT_EQ(flx::G::state(), menu);

  // Still usable: the other week starts.
  press(Key::DOWN);
  press(Key::ENTER);
  EXPECT_EQ(PlayState::SONG.get("song").asString(), "Vervain");
}

TEST_F(StoryMenuStateTest, BackReturnsToTheMainMenuAndNothingIsTakenWhileItLeaves) {
  enterMenu();
  const int sounds = playingSounds();
  press(Key::ESCAPE);
  EXPECT_TRUE(menu->movedBack);
  EXPECT_EQ(playingSounds(), sounds + 1);
  press(Key::DOWN);
  press(Key::ENTER);
  EXPECT_EQ(menu->curWeek, 0);
  EXPECT_FALSE(menu->selectedWeek);
  h.stepFor(0.8);
  EXPECT_EQ(flx::G::state()->stateName(), "QuorvelMenu");
}

TEST_F(StoryMenuStateTest, StartsTheMenuMusicOnlyWhenThereIsNoMusicAtAll) {
  enterMenu();
  ASSERT_TRUE(flx::G::sound().music);
  EXPECT_TRUE(flx::G::sound().music->playing());
  flx::G::sound().music->stop();
  enterMenu();
  EXPECT_FALSE(flx::G::sound().music->playing());
}

}  // namespace
