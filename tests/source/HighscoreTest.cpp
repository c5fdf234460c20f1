/*
 * Checks how scores are keyed by song or week and difficulty, kept in a static map and written to
 * the save slot. The tests compare what Highscore answers from memory with storedScore(), which
 * parses the text that reached the memory store, so a score that was never flushed shows up there
 * as null.
 */
#include "Highscore.h"

#include <gtest/gtest.h>

#include <string>

#include "source/GameTest.h"
#include "rt/Json.h"

namespace {

using HighscoreTest = GameTest;

// What storage holds for a score key, or null.
rt::Value storedScore(const platform::MemorySaveStore& store, const std::string& key) {
  auto slot = store.slots.find({"", "data"});
  if (slot == store.slots.end()) return {};
  return rt::parseJson(slot->second, "slot")["songScores"][key];
}

}  // namespace

TEST_F(HighscoreTest, KeysAreTheSongOrWeekFollowedByTheDifficultySuffix) {
  // Difficulties 0 to 3 have their own ending, which is empty for 1. The out-of-range 5 and -1
  // also give the bare name and so share the key of difficulty 1.
  const std::pair<int, const char*> songs[] = {
      {0, "Fizzed-easy"}, {1, "Fizzed"}, {2, "Fizzed-hard"}, {3, "Fizzed-data"}, {5, "Fizzed"}, {-1, "Fizzed"}};
  for (const auto& [diff, key] : songs) EXPECT_EQ(Highscore::formatSong("Fizzed", diff), key) << diff;

  // The arguments are week, score and difficulty.
  Highscore::saveWeekScore(2, 500, 2);
  EXPECT_EQ(Highscore::songScores["week2-hard"].asInt(), 500);
  EXPECT_EQ(Highscore::getWeekScore(2, 2), 500);
}

TEST_F(HighscoreTest, ReadingASongNeverPlayedStoresAndFlushesZero) {
  EXPECT_EQ(Highscore::getScore("Fizzed", 2), 0);
  EXPECT_TRUE(Highscore::songScores.has("Fizzed-hard"));
  EXPECT_EQ(storedScore(*store, "Fizzed-hard"), rt::Value(0));
}

TEST_F(HighscoreTest, OnlyAHigherScoreReplacesTheStoredOne) {
  Highscore::saveScore("Fizzed", 1000, 1);
  EXPECT_EQ(storedScore(*store, "Fizzed"), rt::Value(1000));

  // With the store emptied, flushed() tells whether anything is written from here on; the 1000
  // itself stays in the static map.
  store->slots.clear();
  Highscore::saveScore("Fizzed", 1000, 1);
  Highscore::saveScore("Fizzed", 999, 1);
  EXPECT_EQ(Highscore::getScore("Fizzed", 1), 1000);
  EXPECT_FALSE(flushed()) << "an equal or lower score writes nothing";

  Highscore::saveScore("Fizzed", 1001, 1);
  EXPECT_EQ(storedScore(*store, "Fizzed"), rt::Value(1001));
  // A first score is stored even when it is negative.
  Highscore::saveScore("Popped", -5);
  // The score was saved without a difficulty and is found under 0, the default.
  EXPECT_EQ(Highscore::getScore("Popped", 0), -5);
}

TEST_F(HighscoreTest, LoadSharesTheSlotsMapOrIgnoresOneThatIsNotAMap) {
  const rt::Value saved = rt::Value::object({{"Fizzed-hard", 700}});
  data().set("songScores", saved);
  Highscore::load();
  EXPECT_EQ(Highscore::getScore("Fizzed", 2), 700);
  Highscore::songScores.set("Popped", 5);
  EXPECT_EQ(saved["Popped"].asInt(), 5) << "the same map, not a copy";

  for (const rt::Value& bad : {rt::Value(12), rt::Value("scores"), rt::Value::array({1})}) {
    // Resets the statics so that each bad value is loaded into the starting state, not on top of
    // the map shared above.
    initStatics(h.engine().random());
    data().set("songScores", bad);
    h.clearTraces();
    Highscore::load();
    EXPECT_TRUE(h.hasTrace("not a map of scores")) << bad.toString();
    EXPECT_EQ(Highscore::getScore("Fizzed", 2), 0) << bad.toString();
    // The getScore() call before this did the replacing: reading a song never played stores a
    // zero, and a proper map with it.
    EXPECT_TRUE(data()["songScores"].isObject()) << "the next score replaces the bad value";
  }
}

TEST_F(HighscoreTest, AScoreOfAnotherTypeIsTracedAndCountsAsNone) {
  data().set("songScores", rt::Value::object({{"Fizzed-hard", "lots"}, {"Popped", 5}}));
  h.clearTraces();
  Highscore::load();
  EXPECT_TRUE(h.hasTrace("save value songScores \"Fizzed-hard\" is String")) << ::testing::PrintToString(h.traces());
  EXPECT_EQ(Highscore::getScore("Fizzed", 2), 0);
  EXPECT_EQ(Highscore::getScore("Popped", 1), 5);
  Highscore::saveScore("Fizzed", 10, 2);
  EXPECT_EQ(Highscore::getScore("Fizzed", 2), 10) << "any score beats none";
}
