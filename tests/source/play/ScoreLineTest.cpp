// The score line alone: what it says for a score, when it must be shown
// again, and that a changing line stays in its storage.
#include "play/ScoreLine.h"

#include <gtest/gtest.h>

#include <string>

#include "config/Config.h"
#include "play/ScoreRecord.h"

namespace {

using config::Config;

class ScoreLineTest : public testing::Test {
 protected:
  // The accuracy setting is global, so it is cleared after each test and does not carry over into
  // the next.
  ~ScoreLineTest() override { Config::accuracy.clear(); }

  // Sets the four fields the line is made from and leaves the others of the record as constructed.
  static play::ScoreRecord record(int score, int multiplier, int misses, double accuracy) {
    play::ScoreRecord made;
    made.songScore = score;
    made.comboMultiplier = multiplier;
    made.misses = misses;
    made.accuracy = accuracy;
    return made;
  }

  play::ScoreLine line;
};

TEST_F(ScoreLineTest, TheComboTagFromX2AndTheRestUnlessAccuracyIsNone) {
  struct Case {
    const char* accuracySetting;
    play::ScoreRecord score;
    bool shortAccuracy;
    const char* text;
  };
  // A multiplier of 1 shows no tag. The long form rounds to two decimals, 66.666666 to 66.67, and
  // shows none for 100; the short form rounds to a whole number, 87.5 to 88.
  const Case cases[] = {
      {"none", record(0, 1, 0, 0), false, "Score: 0"},
      {"none", record(350, 2, 1, 99), false, "Score: 350 [x2 Combo]"},
      {"simple", record(0, 1, 0, 0), false, "Score: 0 | Misses: 0 | Accuracy: 0%"},
      {"simple", record(1200, 1, 1, 66.666666), false, "Score: 1200 | Misses: 1 | Accuracy: 66.67%"},
      {"simple", record(10, 1, 0, 87.5), true, "Score: 10 | Misses: 0 | Accuracy: 88%"},
      {"complex", record(-125, 4, 2, 87.456), false, "Score: -125 [x4 Combo] | Misses: 2 | Accuracy: 87.46%"},
      {"complex", record(9999999, 3, 12345, 100), false, "Score: 9999999 [x3 Combo] | Misses: 12345 | Accuracy: 100%"},
  };
  for (const Case& c : cases) {
    Config::accuracy = c.accuracySetting;
    EXPECT_EQ(line.text(c.score, c.shortAccuracy), c.text);
  }
}

TEST_F(ScoreLineTest, ChangesWhenAnythingItShowsChanges) {
  Config::accuracy = "simple";
  play::ScoreRecord score = record(0, 1, 0, 0);
  EXPECT_TRUE(line.changed(score, false)) << "nothing shown yet";
  // Asking also records what was seen, so the same values asked about again are no change.
  EXPECT_FALSE(line.changed(score, false));
  score.combo = 12;
  score.health = 1.5;
  score.totalPlayed = 3;
  EXPECT_FALSE(line.changed(score, false)) << "not on the line";

  struct Step {
    const char* what;
    void (*change)(play::ScoreRecord&, bool&);
  };
  // Score, flag and setting carry over from step to step, so each step differs from the last in
  // one thing. The short form counts as a change even at accuracy 50, which needs no rounding.
  bool shortAccuracy = false;
  for (const Step& step : {Step{"score", [](play::ScoreRecord& s, bool&) { s.songScore += 350; }},
                           Step{"multiplier", [](play::ScoreRecord& s, bool&) { s.comboMultiplier = 2; }},
                           Step{"misses", [](play::ScoreRecord& s, bool&) { s.misses += 1; }},
                           Step{"accuracy", [](play::ScoreRecord& s, bool&) { s.accuracy = 50; }},
                           Step{"short form", [](play::ScoreRecord&, bool& shortForm) { shortForm = true; }},
                           Step{"accuracy setting", [](play::ScoreRecord&, bool&) { Config::accuracy = "none"; }}}) {
    step.change(score, shortAccuracy);
    EXPECT_TRUE(line.changed(score, shortAccuracy)) << step.what;
    EXPECT_FALSE(line.changed(score, shortAccuracy)) << step.what;
  }
}

TEST_F(ScoreLineTest, TheLongestLineOfASongStaysInTheLinesStorage) {
  Config::accuracy = "complex";
  // text returns a reference to a string the line keeps. The pointer is taken while the text is
  // short; had the longer one, 61 characters, outgrown the storage, the string would have moved
  // and the pointers would differ.
  const char* storage = line.text(record(0, 1, 0, 0), false).data();
  const std::string& longest = line.text(record(-9999999, 4, 99999, 33.33), false);
  EXPECT_LE(longest.size(), play::ScoreLine::kLongestLine);
  EXPECT_EQ(longest.data(), storage);
}

}  // namespace
