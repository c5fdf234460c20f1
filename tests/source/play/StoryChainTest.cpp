/*
 * Checks the helpers that carry a story week from one song to the next and on to the screen that
 * follows it. Score and playlist are handed over by reference and changed in place, while the
 * misses, the unlocked weeks and the bonus week's flag live in statics or in the save, so the
 * tests set those before the call that uses them. Counting a song returns whether the playlist
 * still holds one to go on with.
 */
#include "play/StoryChain.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuorvelStoryMenu.h"
#include "StoryMenuState.h"
#include "VictoryScreen.h"
#include "source/GameTest.h"

namespace {

using play::StoryChain;

class StoryChainTest : public GameTest {};

TEST_F(StoryChainTest, TheNextChartsSuffixFollowsTheDifficulty) {
  struct Case {
    int difficulty;
    const char* suffix;
  };
  for (const Case c : {Case{0, "-easy"}, Case{1, ""}, Case{2, "-hard"}, Case{3, "-data"}, Case{4, ""}, Case{-1, ""}}) {
    EXPECT_EQ(StoryChain::chartSuffix(c.difficulty), c.suffix) << c.difficulty;
  }
}

TEST_F(StoryChainTest, AnEndedSongAddsToTheWeeksTotalsAndLeavesThePlaylist) {
  VictoryScreen::misses = 2;
  int campaignScore = 100;
  std::vector<std::string> playlist = {"Popped", "Fizzed"};
  EXPECT_TRUE(StoryChain::countSong(500, 3, campaignScore, playlist));
  EXPECT_EQ(campaignScore, 600);
  EXPECT_EQ(VictoryScreen::misses, 5);
  EXPECT_TRUE(h.hasTrace("Misses this week: 5"));
  EXPECT_EQ(playlist, std::vector<std::string>{"Fizzed"});

  // A negative score is added as it stands, 600 - 50 = 550, and the result is false because
  // "Fizzed" was the last song left.
  EXPECT_FALSE(StoryChain::countSong(-50, 0, campaignScore, playlist));
  EXPECT_EQ(campaignScore, 550);
  EXPECT_TRUE(playlist.empty());
  EXPECT_FALSE(StoryChain::countSong(0, 0, campaignScore, playlist)) << "an empty playlist stays empty";
}

TEST_F(StoryChainTest, TheNextChartIsReadByItsLowerCasedNameOrNotAtAll) {
  const std::optional<rt::Value> chart = StoryChain::readNextChart("Tutorial", 1);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->get("song").asString(), "Tutorial");
  // Difficulty 2 asks for the "-hard" chart and gets an empty optional, not an exception; the
  // trace names the path that was tried.
  EXPECT_FALSE(StoryChain::readNextChart("Tutorial", 2));
  EXPECT_TRUE(h.hasTrace("assets/data/tutorial/tutorial-hard.json"));
  EXPECT_TRUE(h.hasTrace("; back to the story menu"));
}

TEST_F(StoryChainTest, AWeekEndsOnTheVictoryScreenAfterGlamourAndOpensTheBonusWeekAfterIntoxication) {
  struct Case {
    const char* lastSong;
    bool victory, bonusWeek;
  };
  // The bonus week's flag is the only thing written, so it comes last.
  for (const Case c : {Case{"Glamour", true, false}, Case{"glamour", false, false}, Case{"Flamebrain", false, false},
                       Case{"Intoxication", false, true}}) {
    SCOPED_TRACE(c.lastSong);
    flx::G::save().data.set("bastiWeekUnlocked", false);
    const std::shared_ptr<flx::State> next = StoryChain::weekEndScreen(c.lastSong);
    EXPECT_EQ(std::dynamic_pointer_cast<VictoryScreen>(next) != nullptr, c.victory);
    // Whatever does not end on the victory screen returns to the story menu, the song that opens
    // the bonus week included.
    EXPECT_EQ(std::dynamic_pointer_cast<QuorvelStoryMenu>(next) != nullptr, !c.victory);
    EXPECT_EQ(data().get("bastiWeekUnlocked").asBool(), c.bonusWeek);
    EXPECT_EQ(flushed(), c.bonusWeek);
  }
}

TEST_F(StoryChainTest, TheWeekAfterIsOpenedUpToTheLast) {
  struct Case {
    int week;
    std::size_t weeks;
    int opened;  // -1: none
  };
  // The index opened is week + 1, held to the last one: of 14 weeks, 12 opens 13, and so do 13 and
  // 40. An empty list must stay empty, and -1 matches no index.
  for (const Case c : {Case{0, 14, 1}, Case{12, 14, 13}, Case{13, 14, 13}, Case{40, 14, 13}, Case{0, 0, -1}}) {
    SCOPED_TRACE(c.week);
    StoryMenuState::weekUnlocked.assign(c.weeks, false);
    StoryChain::unlockWeekAfter(c.week);
    ASSERT_EQ(StoryMenuState::weekUnlocked.size(), c.weeks);
    for (std::size_t i = 0; i < c.weeks; ++i) {
      EXPECT_EQ(StoryMenuState::weekUnlocked[i], static_cast<int>(i) == c.opened) << i;
    }
  }
}

}  // namespace
