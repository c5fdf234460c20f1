/*
 * Drives the freeplay menu with simulated keys and clock steps, then checks what the player would
 * see and hear and what is handed to PlayState. The highlighted row and the difficulty live in
 * statics of FreeplayState, so a test that wants a particular start sets startingSelection and
 * curDifficulty before entering. enterMenu builds a new menu and keeps it in the fixture, and the
 * other helpers read from that one. Preview checks depend on elapsed time, so the length and order
 * of the steps matter.
 */
#include "FreeplayState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Highscore.h"
#include "PlayState.h"
#include "QuorvelMenu.h"
#include "TempAssets.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/MenuTest.h"

namespace {

using flx::Key;

class FreeplayStateTest : public MenuTest {
 protected:
  // Keeps a shared reference, so a test can still inspect the menu after the engine has switched
  // to another state. A second call replaces the menu but leaves the statics as they are.
  std::shared_ptr<FreeplayState> enterMenu() {
    menu = enter(std::make_shared<FreeplayState>());
    return menu;
  }
  // Reads the displayed rows in order, not the song list behind them, so a comparison also covers
  // how the rows were built.
  std::vector<std::string> rowNames() const {
    std::vector<std::string> names;
    for (const auto& row : menu->grpSongs->members) names.push_back(row->text);
    return names;
  }
  // Combines the static index with this menu's own list and does no range check. Call enterMenu
  // first, since the menu is null until then.
  const SongMetadata& selected() const {
    return menu->songs[static_cast<std::size_t>(FreeplayState::curSelected)];
  }

  std::shared_ptr<FreeplayState> menu;
};

TEST_F(FreeplayStateTest, ListsTheSongsAndAddsFlamebrainBeforeVubOnceTheThirdWeekIsUnlocked) {
  const std::vector<std::string> always = {"Popped", "Fizzed", "Glamour", "Bubbly", "Tonic", "Vervain",
                                           "Canned", "Intoxication", "Trippin", "Shanty"};
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    // The flag has to be in the save before the menu is entered. The locked list has 11 rows with
    // Vub at index 10; the unlocked one has 12, with Flamebrain at 10 and Vub at 11.
    flx::G::save().data.set("bastiWeekUnlocked", unlocked);
    enterMenu();
    std::vector<std::string> expected = always;
    if (unlocked) expected.push_back("Flamebrain");
    expected.push_back("Vub");
    EXPECT_EQ(rowNames(), expected);
    // Fatal on a mismatch, because the loop below indexes iconArray by the expected row count.
    ASSERT_EQ(menu->iconArray.size(), expected.size());

    const SongMetadata& vub = menu->songs.back();
    EXPECT_EQ(vub.week, 1);
    EXPECT_EQ(vub.songCharacter, "vub");
    if (unlocked) {
      const SongMetadata& flamebrain = menu->songs[10];
      EXPECT_EQ(flamebrain.week, 3);
      EXPECT_EQ(flamebrain.songCharacter, "basti");
    }
    EXPECT_EQ(menu->songs[6].songCharacter, "emmimdm");
    EXPECT_EQ(menu->songs[6].week, 2);

    // Each icon stands beside its row and only the selected one grins.
    h.stepFor(1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto& row = menu->grpSongs->members[i];
      const auto& icon = menu->iconArray[i];
      EXPECT_DOUBLE_EQ(icon->x, row->x + row->width + 10) << i;
      EXPECT_DOUBLE_EQ(icon->y, row->y - 30) << i;
      EXPECT_EQ(icon->animation.curAnim()->curFrame(), i == 0 ? HealthIcon::WINNING : HealthIcon::NEUTRAL) << i;
      EXPECT_DOUBLE_EQ(icon->alpha(), i == 0 ? 1 : 0.6) << i;
      EXPECT_DOUBLE_EQ(row->alpha(), i == 0 ? 1 : 0.6) << i;
    }
  }
}

TEST_F(FreeplayStateTest, TheFirstVisitSelectsPoppedAtNormalAndPreviewsItASecondLater) {
  h.clearTraces();
  // Sounds may already be playing before the menu opens, so the check below compares against this
  // count.
  const int sounds = playingSounds();
  enterMenu();
  EXPECT_EQ(selected().songName, "Popped");
  EXPECT_EQ(menu->diffText->text(), "< NORMAL >");
  EXPECT_EQ(playingSounds(), sounds + 1);  // the scroll sound, once
  EXPECT_TRUE(h.hasTrace("No sound found in the channel!"));
  EXPECT_EQ(flx::G::drawFramerate(), 144);

  // The two steps bracket the one-second delay: nothing at 0.95 s, a channel by 1.05 s.
  h.stepFor(0.95);
  EXPECT_FALSE(menu->music->channel);
  h.stepFor(0.1);
  ASSERT_TRUE(menu->music->channel);
  EXPECT_TRUE(menu->music->channel->playing());
}

TEST_F(FreeplayStateTest, TheSelectionWrapsAtBothEnds) {
  enterMenu();
  press(Key::UP);
  EXPECT_EQ(selected().songName, "Vub");
  // Without the unlock there are 11 rows, so going up from 0 lands on 10.
  EXPECT_EQ(FreeplayState::curSelected, 10);
  press(Key::DOWN);
  EXPECT_EQ(FreeplayState::curSelected, 0);
  // The rows' targets count from the selected one.
  press(Key::DOWN);
  // With row 1 selected a target is the row index minus 1: 0 gives -1, 1 gives 0 and 10 gives 9.
  EXPECT_DOUBLE_EQ(menu->grpSongs->members[0]->targetY, -1);
  EXPECT_DOUBLE_EQ(menu->grpSongs->members[1]->targetY, 0);
  EXPECT_DOUBLE_EQ(menu->grpSongs->members[10]->targetY, 9);
  // The mouse wheel moves it too.
  h.wheelMouse(1);
  h.step();
  EXPECT_EQ(FreeplayState::curSelected, 0);
}

TEST_F(FreeplayStateTest, DifficultiesWrapAtTheSongsHighestAndOnlyFizzedHasTheFourth) {
  // One key press from a given start. Difficulties run from 0 (easy) through 1 (normal) and 2
  // (hard) to 3, which only Fizzed offers. The label drops the arrow on the side where the range
  // ends, so hard reads "< HARD" on Popped but "< HARD >" on Fizzed.
  struct Case {
    int row;
    int difficulty;  // before
    int key;
    int expected;
    const char* label;
    const char* song;  // selected afterwards
  };
  const Case cases[] = {
      {0, 0, Key::LEFT, 2, "< HARD", "Popped"},     {1, 0, Key::LEFT, 3, "< ERECT", "Fizzed"},
      {0, 2, Key::RIGHT, 0, "EASY >", "Popped"},    {1, 2, Key::RIGHT, 3, "< ERECT", "Fizzed"},
      {1, 3, Key::RIGHT, 0, "EASY >", "Fizzed"},    {1, 1, Key::RIGHT, 2, "< HARD >", "Fizzed"},
      {0, 1, Key::RIGHT, 2, "< HARD", "Popped"},    {0, 1, Key::LEFT, 0, "EASY >", "Popped"},
      // Leaving Fizzed on its fourth lands on hard, and coming back keeps it.
      {1, 3, Key::DOWN, 2, "< HARD", "Glamour"},    {2, 3, Key::UP, 2, "< HARD >", "Fizzed"},
      {10, 3, Key::DOWN, 2, "< HARD", "Popped"},
  };
  // The values all differ, so a score looked up for the wrong one of these pairs shows up as
  // another number.
  Highscore::setScore("Popped-hard", 300);
  Highscore::setScore("Popped-easy", 50);
  Highscore::setScore("Fizzed-data", 700);
  Highscore::setScore("Fizzed-hard", 200);
  Highscore::setScore("Glamour-hard", 90);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.difficulty) + " " + std::to_string(c.key));
    FreeplayState::startingSelection = c.row;
    FreeplayState::curDifficulty = c.difficulty;
    enterMenu();
    press(c.key);
    EXPECT_EQ(selected().songName, c.song);
    EXPECT_EQ(FreeplayState::curDifficulty, c.expected);
    EXPECT_EQ(menu->diffText->text(), c.label);
    EXPECT_EQ(menu->intendedScore, Highscore::getScore(c.song, c.expected));
    // intendedScore changes with the key press, but the text counts towards it over several frames
    // and needs this time to arrive.
    h.stepFor(0.2);
    EXPECT_EQ(menu->scoreText->text(), "PERSONAL BEST:" + std::to_string(Highscore::getScore(c.song, c.expected)));
  }
  // A song opened on a fourth difficulty it does not have shows hard.
  FreeplayState::startingSelection = 0;
  FreeplayState::curDifficulty = 3;
  enterMenu();
  EXPECT_EQ(FreeplayState::curDifficulty, 2);
}

TEST_F(FreeplayStateTest, TheScoreLineCountsFortyPercentOfTheWayAndSnapsWithinTen) {
  Highscore::setScore("Popped", 1000);
  enterMenu();  // its first update counted once
  std::vector<int> shown{menu->lerpScore};
  // The size limit ends the loop if the count never reaches 1000.
  while (shown.back() != 1000 && shown.size() < 50) {
    h.step();
    shown.push_back(menu->lerpScore);
  }
  // Each frame adds 40% of the remaining distance and floors the result: 400 + 240 = 640, 640 +
  // 144 = 784, 784 + 86.4 gives 870. 989 is still 11 short and stays; the next value, 993, is
  // within ten and becomes 1000.
  EXPECT_EQ(shown, (std::vector<int>{400, 640, 784, 870, 922, 953, 971, 982, 989, 1000}));
  EXPECT_EQ(menu->scoreText->text(), "PERSONAL BEST:1000");

  // Counting down floors too.
  press(Key::DOWN);
  EXPECT_EQ(menu->intendedScore, 0);
  // The key press already ran one update, 1000 - 400 = 600, and the next step takes off 240 more.
  EXPECT_EQ(menu->lerpScore, 600);
  h.step();
  EXPECT_EQ(menu->lerpScore, 360);

  // Once the line rests it ends 6 px from the right edge on its backing,
  // and the label is centred on the backing.
  h.stepFor(0.5);
  const double right = menu->scoreText->x + menu->scoreText->width;
  EXPECT_DOUBLE_EQ(right, 1280 - 6);
  EXPECT_DOUBLE_EQ(menu->scoreBG->scale.x, menu->scoreText->width + 12);
  const double backingMiddle = menu->scoreBG->x + 0.5;
  EXPECT_NEAR(menu->diffText->x + menu->diffText->width / 2, backingMiddle, 1);
}

TEST_F(FreeplayStateTest, ScrollingQuicklyStartsOnePreviewASecondAfterTheLastMove) {
  enterMenu();
  // Every pause is shorter than the one-second delay and each move restarts it, so two seconds
  // pass in total without a preview.
  for (int i = 0; i < 4; ++i) {
    h.stepFor(0.5);
    press(Key::DOWN);
    EXPECT_FALSE(menu->music->channel) << i;
  }
  h.stepFor(0.95);
  EXPECT_FALSE(menu->music->channel);
  h.stepFor(0.1);
  ASSERT_TRUE(menu->music->channel);
  const auto preview = menu->music->channel;
  h.stepFor(2);
  // The same channel two seconds later shows that the preview was not started again.
  EXPECT_EQ(menu->music->channel, preview);

  // A move stops it.
  press(Key::UP);
  EXPECT_FALSE(menu->music->channel);
  EXPECT_FALSE(preview->playing());
}

TEST_F(FreeplayStateTest, AcceptSetsThePlayStatesStaticsAndReturningSelectsTheSameRowAtTheSameDifficulty) {
  enterMenu();
  // Six moves down from Popped reach index 6, Canned, which belongs to week 2. One press right
  // then goes from normal to hard.
  for (int i = 0; i < 6; ++i) press(Key::DOWN);
  press(Key::RIGHT);
  h.clearTraces();
  press(Key::ENTER);
  EXPECT_EQ(selected().songName, "Canned");
  EXPECT_TRUE(h.hasTrace("CUR WEEK2"));
  EXPECT_EQ(PlayState::SONG.get("song").asString(), "Canned");
  EXPECT_EQ(PlayState::storyDifficulty, 2);
  EXPECT_EQ(PlayState::returnLocation, "freeplay");
  EXPECT_FALSE(PlayState::isStoryMode);
  EXPECT_EQ(PlayState::storyWeek, 2);
  EXPECT_EQ(FreeplayState::startingSelection, 6);

  // The song starts in a new play state; the preview is stopped.
  EXPECT_FALSE(menu->music->channel);
  // Accepting only requests the switch; the new state is in place after the next step.
  h.step();
  EXPECT_TRUE(std::dynamic_pointer_cast<PlayState>(flx::G::state()));

  enterMenu();
  EXPECT_EQ(FreeplayState::curSelected, 6);
  EXPECT_EQ(FreeplayState::curDifficulty, 2);
  EXPECT_EQ(menu->diffText->text(), "< HARD");
}

TEST_F(FreeplayStateTest, AcceptOnFizzedsFourthLoadsItsDataChart) {
  FreeplayState::startingSelection = 1;
  // Difficulty 3 survives entry here because Fizzed has it; on Popped it would drop to 2.
  FreeplayState::curDifficulty = 3;
  enterMenu();
  press(Key::ENTER);
  EXPECT_EQ(PlayState::storyDifficulty, 3);
  EXPECT_EQ(PlayState::SONG.get("song").asString(), "Fizzed");
  EXPECT_EQ(PlayState::storyWeek, 1);
}

TEST_F(FreeplayStateTest, AChartMissingOrMalformedForOneDifficultyIsRefusedAndTheMenuStaysUsable) {
  const std::string chart = R"({"song": {"song": "Popped", "bpm": 120, "notes": []}})";
  // Normal has a valid chart, hard is cut off in the middle of its JSON, and easy has no file at
  // all. Starting from normal, left reaches the missing one and right the malformed one.
  TempAssets assets({{"assets/data/popped/popped.json", "TEXT", chart},
                     {"assets/data/popped/popped-hard.json", "TEXT", R"({"song": {"song": )"}});
  struct Case {
    int key;
    const char* file;
  };
  for (const Case c : {Case{Key::LEFT, "assets/data/popped/popped-easy.json"},
                       Case{Key::RIGHT, "assets/data/popped/popped-hard.json"}}) {
    SCOPED_TRACE(c.file);
    FreeplayState::curDifficulty = 1;
    enterMenu();
    press(c.key);
    // Cleared after the difficulty change, so the file name must be traced by the accept itself.
    h.clearTraces();
    press(Key::ENTER);
    EXPECT_TRUE(h.hasTrace(c.file));
    EXPECT_TRUE(PlayState::SONG.isNull());
    EXPECT_EQ(PlayState::returnLocation, "main");
    EXPECT_FALSE(h.hasTrace("CUR WEEK"));

    // Still usable: the other difficulty loads.
    press(c.key == Key::LEFT ? Key::RIGHT : Key::LEFT);
    press(Key::ENTER);
    EXPECT_EQ(PlayState::SONG.get("song").asString(), "Popped");
    // The successful load filled SONG, which would break the null check in the second round.
    PlayState::resetStatics();
  }
}

TEST_F(FreeplayStateTest, AMissingIconGridTracesAndTheRowsStillWork) {
  TempAssets assets({});
  enterMenu();
  EXPECT_TRUE(h.hasTrace("assets/images/iconGrid.png"));
  h.stepFor(0.5);
  press(Key::DOWN);
  EXPECT_EQ(FreeplayState::curSelected, 1);
  const auto& icon = menu->iconArray[1];
  const auto& row = menu->grpSongs->members[1];
  EXPECT_DOUBLE_EQ(icon->x, row->x + row->width + 10);
}

TEST_F(FreeplayStateTest, VolumeChangesReachThePreviewAndMutingSilencesIt) {
  enterMenu();
  h.stepFor(1.1);
  ASSERT_TRUE(menu->music->channel);
  auto& sound = flx::G::sound();
  sound.setVolume(0.5);
  EXPECT_DOUBLE_EQ(menu->music->channel->soundTransform().volume, 0.5);
  sound.setMuted(true);
  EXPECT_DOUBLE_EQ(menu->music->channel->soundTransform().volume, 0);

  // A preview started while muted plays at the master volume.
  press(Key::DOWN);
  h.stepFor(1.1);
  ASSERT_TRUE(menu->music->channel);
  // Still muted at this point, yet the new channel gets 0.5 and not 0.
  EXPECT_DOUBLE_EQ(menu->music->channel->soundTransform().volume, 0.5);

  // The handler outlives the menu and reaches only its stopped channel.
  press(Key::ESCAPE);
  h.stepFor(1);
  ASSERT_TRUE(std::dynamic_pointer_cast<QuorvelMenu>(flx::G::state()));
  // Drops the fixture's reference before unmuting, so the volume change fires after the menu has
  // been left. Nothing is asserted afterwards; the call just has to return normally.
  menu.reset();
  sound.setMuted(false);
}

TEST_F(FreeplayStateTest, BackStopsTheMusicAndTheMenuThenIgnoresItsKeys) {
  enterMenu();
  h.stepFor(1.1);
  const auto preview = menu->music->channel;
  ASSERT_TRUE(preview);
  flx::G::sound().playMusic("assets/music/popMenu.ogg");
  const int sounds = playingSounds();
  // Both keys go down before a single step, so the menu sees back and accept in the same frame.
  h.pressFlxKey(Key::ESCAPE);
  h.pressFlxKey(Key::ENTER);
  h.step();
  EXPECT_TRUE(menu->leaving);
  EXPECT_FALSE(preview->playing());
  EXPECT_FALSE(flx::G::sound().music->playing());
  EXPECT_EQ(playingSounds(), sounds + 1);
  EXPECT_TRUE(PlayState::SONG.isNull());  // the ACCEPT of the same frame is ignored
  h.releaseFlxKey(Key::ESCAPE);
  h.releaseFlxKey(Key::ENTER);
  // Pressed while the menu is already leaving; curSelected staying at 0 below shows that it had no
  // effect.
  press(Key::DOWN);
  h.step();
  EXPECT_TRUE(std::dynamic_pointer_cast<QuorvelMenu>(flx::G::state()));
  EXPECT_EQ(FreeplayState::curSelected, 0);
}

}  // namespace
