// The judge alone: which note a press hits, how a hit is rated and scored,
// what misses, wrong presses and released holds cost, the ghost-tapping and
// invulnerability windows, and what autoplay takes. A row of player notes
// stands in a group of its own; each frame reads the lanes, opens the notes'
// hit windows at a given song time and judges, as the play state's frame
// does. What the player would see and hear is recorded in order.
#include "play/Judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Conductor.h"
#include "Main.h"
#include "Note.h"
#include "config/Config.h"
#include "flx/core/Basic.h"
#include "flx/display/Group.h"
#include "play/JudgeReactions.h"
#include "play/LaneInput.h"
#include "rt/Error.h"
#include "source/GameTest.h"
#include "source/play/PlayerNotes.h"

namespace {

using config::Config;

constexpr double W = Conductor::safeZoneOffset;

/// Every reaction as a line, in order; the figure's singing only counted.
struct Recorder : play::JudgeReactions {
  std::vector<std::string> shown;
  int singingKept = 0;

  void showRating(const char* rating, std::optional<int> combo) override {
    shown.push_back(std::string("rating ") + rating + (combo ? " combo " + std::to_string(*combo) : ""));
  }
  void showHit(int lane, bool flashLane) override {
    shown.push_back("hit " + std::to_string(lane) + (flashLane ? " flash" : ""));
  }
  void showMiss(const play::Miss& miss) override {
    shown.push_back("miss " + std::to_string(miss.lane) + (miss.comboBroken ? " broken" : "") +
                    (miss.sound ? " sound" : "") + (miss.special ? " special" : ""));
  }
  void muteVoices() override { shown.push_back("mute"); }
  void keepSinging() override { ++singingKept; }

  bool showedAMiss() const {
    return std::ranges::any_of(shown, [](const std::string& line) { return line.starts_with("miss"); });
  }
};

class JudgeTest : public GameTest {
 protected:
  JudgeTest() {
    Config::healthMultiplier = 1;
    Config::healthDrainMultiplier = 1;
    Config::accuracy = "simple";
    Conductor::changeBPM(100);  // a step of 150 ms
    newJudge();
  }

  /// A fresh judge over fresh notes and lanes; ghost tapping 0.
  void newJudge() {
    judge.reset();
    owner = std::make_shared<flx::Basic>();  // the last judge's timers stop with theirs
    reactions = Recorder{};
    startingSong = false;
    judge = std::make_unique<play::Judge>(reactions, *owner, startingSong);
    notes = std::make_shared<flx::Group<Note>>();
    lanes = {};
    down = {};
    autoplay = false;
    chain.restart();
    ghostTapping(0);
    Conductor::songPosition = 0;
  }

  /// The setting and the window the play state's set-up opens from it.
  void ghostTapping(int type) {
    Config::ghostTapType = type;
    judge->strayPressesCount.open = type < 1;
  }

  /// A player's note and the pieces of its hold, spawned unless `spawn` is
  /// false; the head first.
  std::vector<std::shared_ptr<Note>> note(double time, int lane, double holdMs = 0, bool spawn = true) {
    return chain.make(spawn ? notes.get() : nullptr, time, lane, holdMs);
  }

  play::ScoreRecord& score() { return judge->score; }

  void press(int lane) { down[static_cast<std::size_t>(lane)] = true; }
  void release(int lane) { down[static_cast<std::size_t>(lane)] = false; }

  /// One frame at song time `time`: timers, the lanes read, the hit
  /// windows opened and the judge (by hand or autoplay).
  void frameAt(double time) {
    h.step();
    Conductor::songPosition = time;
    for (std::size_t lane = 0; lane < 4; ++lane) lanes.lanes[lane].track(down[lane]);
    notes->update(h.stepElapsed());
    if (autoplay) {
      for (const auto& due : judge->dueForAutoplay(*notes)) judge->goodNoteHit(due);
    } else {
      judge->judgeFrame(lanes, *notes, true);
    }
  }

  /// Frames of one harness step each, the last one at exactly `time`.
  void playTo(double time) {
    const double stepMs = h.stepElapsed() * 1000;
    for (double t = Conductor::songPosition + stepMs; t < time; t += stepMs) frameAt(t);
    frameAt(time);
  }

  /// Presses `pressed` together in one frame at `time`; they stay held.
  void pressAt(double time, std::initializer_list<int> pressed) {
    for (int lane : pressed) press(lane);
    frameAt(time);
  }

  Recorder reactions;
  std::shared_ptr<flx::Basic> owner;
  bool startingSong = false;
  std::unique_ptr<play::Judge> judge;
  std::shared_ptr<flx::Group<Note>> notes;
  play::PlayerLanes lanes;
  std::array<bool, 4> down{};
  bool autoplay = false;

 private:
  PlayerNotes chain;
};

TEST_F(JudgeTest, TheTimingErrorPicksTheRatingItsPointsAndItsCredit) {
  struct Case {
    double error;
    const char* rating;
    int points;
    double complexCredit;
  };
  const Case cases[] = {
      {0, "sick", 350, 1},        {33, "sick", 350, 1},     {-33, "sick", 350, 1},
      {34, "good", 200, 0.75},    {-34, "good", 200, 0.75}, {0.5 * W, "good", 200, 0.75},
      {66.67, "bad", 100, 0.5},   {100, "bad", 100, 0.5},   {100.01, "shit", 50, 0.25},
      {-130, "shit", 50, 0.25},
  };
  for (const char* setting : {"simple", "complex"}) {
    Config::accuracy = setting;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << setting << " " << c.error);
      newJudge();
      judge->popUpScore(c.error);
      EXPECT_EQ(score().songScore, c.points);
      EXPECT_DOUBLE_EQ(score().totalNotesHit, Config::accuracy == "complex" ? c.complexCredit : 1);
      EXPECT_EQ(reactions.shown, std::vector<std::string>{std::string("rating ") + c.rating});
    }
  }
}

// The combo shown is the one before the hit that is rated.
TEST_F(JudgeTest, TheComboCounterPopsUpFromTheMinimumCombo) {
  struct Case {
    int combo;
    const char* shown;
  };
  for (const Case& c : {Case{0, "rating sick"}, Case{9, "rating sick"}, Case{10, "rating sick combo 10"},
                        Case{45, "rating sick combo 45"}}) {
    newJudge();
    score().combo = c.combo;
    judge->popUpScore(0);
    EXPECT_EQ(reactions.shown, std::vector<std::string>{c.shown}) << c.combo;
  }
}

// A head note is hittable strictly inside the window on both sides; a press
// outside it finds nothing and, with ghost tapping 0, is a wrong press.
TEST_F(JudgeTest, APressHitsOnlyInsideTheWindow) {
  struct Case {
    double late;
    int score;
    bool tooLate;
  };
  for (const Case& c : {Case{-133, 50, false}, Case{-134, -25, false}, Case{0, 350, false},
                        Case{130, 50, false}, Case{140, -25, true}}) {
    SCOPED_TRACE(c.late);
    newJudge();
    auto head = note(1000, 0)[0];
    pressAt(1000 + c.late, {0});
    release(0);
    EXPECT_EQ(score().songScore, c.score);
    EXPECT_EQ(head->wasGoodHit, c.score > 0);
    EXPECT_EQ(head->tooLate, c.tooLate);
    EXPECT_EQ(score().misses, 0);
    frameAt(1000 + c.late + 7);
  }
}

TEST_F(JudgeTest, TheMultiplierChangesOnlyAtExactly30_60And90AndBelow30) {
  struct Case {
    int combo, before, after;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{29, 2, 1}, Case{30, 1, 2}, Case{31, 1, 1}, Case{45, 3, 3},
                        Case{59, 2, 2}, Case{60, 2, 3}, Case{90, 3, 4}, Case{91, 1, 1}, Case{200, 4, 4}}) {
    score().combo = c.combo;
    score().comboMultiplier = c.before;
    judge->checkCombo();
    EXPECT_EQ(score().comboMultiplier, c.after) << c.combo;
  }
}

// The hit that brings the combo to 30 is still scored x1; a miss at combo 45
// drops the multiplier, so the next hit is x1 again.
TEST_F(JudgeTest, The31stHitIsScoredDoubleAndAMissStartsOver) {
  const auto hitAt = [&](double time, int lane) {
    note(time, lane);
    pressAt(time, {lane});
    release(lane);
    frameAt(time + 7);
  };
  double time = 1000;
  for (int i = 0; i < 30; ++i, time += 100) hitAt(time, i % 4);
  EXPECT_EQ(score().songScore, 30 * 350);
  EXPECT_EQ(score().comboMultiplier, 2);
  hitAt(time, 0);
  EXPECT_EQ(score().songScore, 30 * 350 + 2 * 350);

  for (int i = 31; i < 45; ++i) hitAt(time += 100, i % 4);
  ASSERT_EQ(score().combo, 45);
  const int before = score().songScore;
  judge->noteMiss(2, 0.055, false, true, nullptr);  // scrolled past
  EXPECT_EQ(score().songScore, before - 100);
  EXPECT_EQ(score().comboMultiplier, 1);
  EXPECT_EQ(score().misses, 1);
  hitAt(time += 1000, 1);
  EXPECT_EQ(score().songScore, before - 100 + 350);
}

// A hit of a head note in a combo of 30 or more lights its lane; a missed
// note of the special kind says so.
TEST_F(JudgeTest, AHitUnderTheComboMultiplierLightsItsLaneAndASpecialMissIsSaid) {
  note(1000, 2);
  pressAt(1000, {2});
  release(2);
  EXPECT_EQ(reactions.shown.back(), "hit 2");

  newJudge();
  score().combo = 40;
  score().comboMultiplier = 2;
  note(1000, 2);
  pressAt(1000, {2});
  release(2);
  EXPECT_EQ(reactions.shown, (std::vector<std::string>{"rating sick combo 40", "hit 2 flash"}));

  auto special = note(2000, 1)[0];
  special->vubinthechipwhip = true;
  judge->noteMiss(1, 0.055, false, true, special);
  EXPECT_EQ(reactions.shown.back(), "miss 1 broken special");
}

TEST_F(JudgeTest, AMissCostsHealthScoreAndComboAndBreaksOnlyALongCombo) {
  struct Case {
    int combo;
    const char* shown;
  };
  Config::healthDrainMultiplier = 2;
  for (const Case& c : {Case{45, "miss 3 broken sound"}, Case{11, "miss 3 broken sound"},
                        Case{10, "miss 3 sound"}, Case{0, "miss 3 sound"}}) {
    SCOPED_TRACE(c.combo);
    newJudge();
    score().combo = c.combo;
    judge->noteMiss(3, 0.04, true, false, nullptr);
    EXPECT_DOUBLE_EQ(score().health, 1 - 0.04 * 2);
    EXPECT_EQ(score().songScore, -100);
    EXPECT_EQ(score().combo, 0);
    EXPECT_EQ(score().misses, 1);
    EXPECT_EQ(score().totalPlayed, 1);
    EXPECT_EQ(reactions.shown, std::vector<std::string>{c.shown});
  }
}

TEST_F(JudgeTest, EveryHitGainsHealthAndTheJudgeLeavesTheClampToTheFrame) {
  Config::healthMultiplier = 2;
  note(1000, 1);
  score().health = 1.99;
  pressAt(1000, {1});
  EXPECT_DOUBLE_EQ(score().health, 1.99 + 2 * 0.015) << "the judge itself does not clamp";
  // A note on a negative lane gains a tenth.
  newJudge();
  auto odd = note(1000, -1)[0];
  Conductor::songPosition = 1000;
  judge->goodNoteHit(odd);
  EXPECT_DOUBLE_EQ(score().health, 1 + 2 * 0.0015);
}

TEST_F(JudgeTest, ChordsAndPressesOnSeveralLanes) {
  struct Placed {
    double time;
    int lane;
  };
  struct Case {
    const char* what;
    std::vector<Placed> notes;  // in the order they were spawned
    std::initializer_list<int> pressed;
    std::vector<bool> hit;
    int score;
  };
  const Case cases[] = {
      {"chord, one lane pressed", {{1000, 0}, {1003, 3}}, {0}, {true, false}, 350},
      {"chord, both pressed", {{1000, 0}, {1003, 3}}, {0, 3}, {true, true}, 700},
      {"chord, another lane: one wrong press", {{1000, 0}, {1003, 3}}, {1}, {false, false}, -25},
      {"different lanes 10 ms apart", {{1000, 0}, {1010, 3}}, {0, 3}, {true, true}, 700},
      {"different lanes, one pressed", {{1000, 0}, {1010, 3}}, {3}, {false, true}, 350},
      {"same lane 10 ms apart: the earlier", {{1000, 0}, {1010, 0}}, {0}, {true, false}, 350},
      {"spawned late but 2 ms earlier: sorted first", {{1002, 0}, {1000, 0}}, {0}, {false, true}, 350},
      {"less than 1 ms apart: found first", {{1000.5, 0}, {1000, 0}}, {0}, {true, false}, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newJudge();
    std::vector<std::shared_ptr<Note>> placed;
    for (const Placed& p : c.notes) placed.push_back(note(p.time, p.lane)[0]);
    pressAt(1000, c.pressed);
    for (int lane : c.pressed) release(lane);
    std::vector<bool> hit;
    for (const auto& n : placed) hit.push_back(n->wasGoodHit);
    EXPECT_EQ(hit, c.hit);
    EXPECT_EQ(score().songScore, c.score);
    frameAt(1007);
  }
}

TEST_F(JudgeTest, GhostTappingDecidesWhenAPressThatHitsNothingCosts) {
  struct Case {
    int type;
    double strayPressAfterHit;  // ms after a hit at 1000 ms; 0: no note at all
    int score;
  };
  const Case cases[] = {
      {0, 0, -25},   {1, 0, 0},     {2, 0, 0},
      // Type 1: a press that found a note opens 1/6 s in which stray presses cost.
      {1, 100, 325}, {1, 200, 350}, {0, 200, 325}, {2, 100, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " after " << c.strayPressAfterHit);
    newJudge();
    ghostTapping(c.type);
    if (c.strayPressAfterHit == 0) {
      pressAt(1000, {0, 2});
      release(0);
      release(2);
    } else {
      note(1000, 0);
      pressAt(1000, {0});
      release(0);
      playTo(1000 + c.strayPressAfterHit - 7);
      pressAt(1000 + c.strayPressAfterHit, {2});
      release(2);
    }
    EXPECT_EQ(score().songScore, c.score);
    EXPECT_EQ(score().misses, 0) << "a wrong press is not a miss";
    frameAt(Conductor::songPosition + 7);
  }
}

// Left and up together with nothing in reach: only left, the first in the
// order checked, costs; its invulnerability excuses up.
TEST_F(JudgeTest, OfSeveralWrongPressesInOneFrameOnlyTheFirstCosts) {
  pressAt(1000, {0, 2});
  EXPECT_EQ(score().songScore, -25);
  EXPECT_DOUBLE_EQ(score().health, 1 - 0.0475);
  EXPECT_EQ(reactions.shown, std::vector<std::string>{"miss 0 sound"});
  EXPECT_EQ(score().misses, 0);
  EXPECT_DOUBLE_EQ(score().accuracy, 0);
  EXPECT_EQ(score().totalPlayed, 0);
}

TEST_F(JudgeTest, InvulnerabilityExcusesWrongPressesAndMissesButNotANoteThatScrolledPast) {
  struct Case {
    const char* what;
    void (*call)(play::Judge&);
    double healthLost;
    int misses;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"wrong press", [](play::Judge& j) { j.noteMissWrongPress(0, 0.0475, false, nullptr); }, 0, 0, {}},
      {"miss", [](play::Judge& j) { j.noteMiss(0, 0.04, true, false, nullptr); }, 0, 0, {}},
      {"scrolled past", [](play::Judge& j) { j.noteMiss(0, 0.055, false, true, nullptr); }, 0.055, 1, {"miss 0"}},
      {"sustain piece without its note", [](play::Judge& j) { j.noteMiss(0, 0.05, true, true, nullptr); }, 0.05, 1,
       {"miss 0 sound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newJudge();
    judge->invulnerable.openFor(1.0 / 12, *owner);
    c.call(*judge);
    EXPECT_NEAR(score().health, 1 - c.healthLost, 1e-12);
    EXPECT_EQ(score().misses, c.misses);
    EXPECT_EQ(reactions.shown, c.shown);
  }
  // Before the music starts nothing costs anything, not even a note that
  // scrolled past.
  newJudge();
  startingSong = true;
  judge->noteMiss(0, 0.055, false, true, nullptr);
  judge->noteMissWrongPress(0, 0.0475, false, nullptr);
  EXPECT_DOUBLE_EQ(score().health, 1);
  EXPECT_EQ(score().songScore, 0);
  EXPECT_TRUE(reactions.shown.empty());
}

TEST_F(JudgeTest, AWrongPressRightAfterAHitCostsNothing) {
  for (const auto& [after, points] : {std::pair{20.0, 350}, std::pair{60.0, 325}}) {
    SCOPED_TRACE(after);
    newJudge();
    note(1000, 0);
    pressAt(1000, {0});
    release(0);
    playTo(1000 + after - 7);
    pressAt(1000 + after, {2});
    release(2);
    EXPECT_EQ(score().songScore, points);
    frameAt(Conductor::songPosition + 7);
  }
}

// A hold at 100 BPM with 600 ms of sustain has four pieces, one step apart.
TEST_F(JudgeTest, HoldingAHoldCreditsEveryPieceWithoutPoints) {
  const auto hold = note(1000, 0, 600);
  ASSERT_EQ(hold.size(), 5u);
  pressAt(1000, {0});
  playTo(1700);
  for (const auto& n : hold) EXPECT_TRUE(n->wasGoodHit) << n->strumTime;
  EXPECT_EQ(score().songScore, 350);
  EXPECT_EQ(score().combo, 1);
  EXPECT_DOUBLE_EQ(score().totalNotesHit, 5);
  EXPECT_EQ(score().totalPlayed, 5);
  EXPECT_DOUBLE_EQ(score().accuracy, 100);
  EXPECT_NEAR(score().health, 1 + 5 * 0.015, 1e-12);
  EXPECT_EQ(std::ranges::count(reactions.shown, std::string("hit 0")), 5);
}

// A press keeps the figure singing, and so does every frame in which a held
// lane has a piece of a hold in reach.
TEST_F(JudgeTest, APressAndAHeldHoldKeepTheFigureSinging) {
  frameAt(900);
  EXPECT_EQ(reactions.singingKept, 0);
  pressAt(910, {1});
  EXPECT_EQ(reactions.singingKept, 1);
  release(1);
  frameAt(920);
  EXPECT_EQ(reactions.singingKept, 1);

  note(1000, 0, 300);  // pieces at 1150 and 1300
  pressAt(1000, {0});
  const int afterThePress = reactions.singingKept;
  playTo(1300);
  EXPECT_GT(reactions.singingKept, afterThePress);
}

// The hit pieces of the hold stay on screen a while after their time; they
// must not take the press meant for another lane's note.
TEST_F(JudgeTest, NotesOfOtherLanesAreHitWhileAHoldIsHeld) {
  note(1000, 0, 1200);
  const auto tap = note(1500, 1)[0];
  pressAt(1000, {0});
  playTo(1493);
  pressAt(1500, {1});
  EXPECT_TRUE(tap->wasGoodHit);
  EXPECT_EQ(score().songScore, 2 * 350);
}

// A press that finds nothing but the hit pieces of a hold finds a candidate,
// so it is no wrong press under any ghost tapping, and with ghost tapping 1
// it opens the window of presses that count: in another lane while the hold
// is held, and in the hold's own lane pressed again once the hold is over.
TEST_F(JudgeTest, APressThatFindsOnlyTheHitPiecesOfAHoldIsNoWrongPress) {
  struct Case {
    const char* what;
    double holdMs;
    bool releaseAtTheEnd;
    int lane;  // pressed at 1800
  };
  const Case cases[] = {{"another lane during the hold", 1200, false, 2}, {"the held lane after it", 600, true, 0}};
  for (const Case& c : cases) {
    for (int type : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.what << ", ghost tapping " << type);
      newJudge();
      ghostTapping(type);
      const auto hold = note(1000, 0, c.holdMs);
      pressAt(1000, {0});
      playTo(1700);
      if (c.releaseAtTheEnd) release(0);
      playTo(1793);  // the head's windows have closed
      ASSERT_TRUE(hold[4]->wasGoodHit);
      ASSERT_FALSE(judge->invulnerable.open);
      ASSERT_EQ(judge->strayPressesCount.open, type == 0);
      const double health = score().health;
      pressAt(1800, {c.lane});
      release(c.lane);
      EXPECT_EQ(score().songScore, 350);
      EXPECT_GE(score().health, health);
      EXPECT_FALSE(judge->invulnerable.open);
      EXPECT_FALSE(reactions.showedAMiss());
      EXPECT_EQ(judge->strayPressesCount.open, type < 2);
      frameAt(1807);
    }
  }
}

// Letting go half-way costs one wrong press, breaks the combo (saying so
// above 10), mutes the voices until the next hit and drops every remaining
// piece as played but not hit.
TEST_F(JudgeTest, ReleasingAHoldHalfWay) {
  score().combo = 20;
  const auto hold = note(1000, 0, 600);  // pieces at 1150, 1300, 1450, 1600
  const auto next = note(2000, 1)[0];
  pressAt(1000, {0});
  playTo(1250);
  ASSERT_TRUE(hold[2]->wasGoodHit);
  ASSERT_FALSE(hold[3]->canBeHit);
  reactions.shown.clear();
  release(0);
  frameAt(1257);
  EXPECT_EQ(score().songScore, 350 - 25);
  EXPECT_EQ(score().combo, 0);
  EXPECT_EQ(reactions.shown, (std::vector<std::string>{"miss 0 broken sound", "mute"}));
  EXPECT_EQ(score().misses, 0);
  for (const auto& piece : {hold[3], hold[4]}) {
    EXPECT_TRUE(piece->tooLate);
    EXPECT_FALSE(piece->wasGoodHit);
    EXPECT_FALSE(piece->exists);
  }
  EXPECT_EQ(score().totalPlayed, 5);
  EXPECT_DOUBLE_EQ(score().accuracy, 60);

  // By then the frame has removed the pieces that passed the line.
  for (const auto& n : hold) n->destroy();
  playTo(1990);
  pressAt(2000, {1});
  EXPECT_TRUE(next->wasGoodHit);
  EXPECT_EQ(reactions.shown.back(), "hit 1") << "the hit that makes the voices heard again";
}

// A piece of a hold taken without the note before it: a miss of the piece's
// lane, with a sound, that drops the note before it and mutes the voices.
TEST_F(JudgeTest, APieceHitWithoutTheNoteBeforeItIsAMiss) {
  const auto hold = note(1000, 3, 150);
  Conductor::songPosition = 1150;
  judge->goodNoteHit(hold[1]);
  EXPECT_EQ(reactions.shown, (std::vector<std::string>{"miss 3 sound", "mute"}));
  EXPECT_EQ(score().misses, 1);
  EXPECT_NEAR(score().health, 1 - 0.05, 1e-12);
  EXPECT_TRUE(hold[0]->tooLate);
  EXPECT_FALSE(hold[0]->exists);
  EXPECT_FALSE(hold[1]->wasGoodHit);
}

TEST_F(JudgeTest, InGlimbyModeEveryMissEndsTheProgramButAWrongPressNever) {
  Main::glimbymode = true;
  struct Case {
    const char* what;
    bool invuln, startingSong;
  };
  for (const Case& c : {Case{"plain", false, false}, Case{"invulnerable", true, false},
                        Case{"before the music", false, true}}) {
    SCOPED_TRACE(c.what);
    newJudge();
    judge->invulnerable.open = c.invuln;
    startingSong = c.startingSong;
    try {
      judge->noteMiss(0, 0.055, false, true, nullptr);
      ADD_FAILURE() << "no exit";
    } catch (const rt::ExitRequest& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
  newJudge();
  EXPECT_NO_THROW(judge->noteMissWrongPress(0, 0.0475, false, nullptr));
  EXPECT_NO_THROW(pressAt(1000, {1}));
}

TEST_F(JudgeTest, TruncateFloatRoundsHalfUpAndInRangeIncludesItsEnds) {
  struct Case {
    double number;
    int precision;
    double expected;
  };
  for (const Case& c : {Case{87.456, 2, 87.46}, Case{87.456, 0, 87}, Case{87.5, 0, 88}, Case{100, 2, 100},
                        Case{0, 2, 0}, Case{66.666666, 2, 66.67}}) {
    EXPECT_DOUBLE_EQ(play::Judge::truncateFloat(c.number, c.precision), c.expected) << c.number << " " << c.precision;
  }
  EXPECT_TRUE(play::Judge::inRange(1004, 1000, 4));
  EXPECT_TRUE(play::Judge::inRange(996, 1000, 4));
  EXPECT_FALSE(play::Judge::inRange(1004.01, 1000, 4));
}

// Autoplay hits every note at most 16.67 ms before its time, so each head is
// "sick"; a note already missed is left alone instead of being "hit" again on
// every frame.
TEST_F(JudgeTest, AutoplayRatesEveryHeadSickAndLeavesMissedNotesAlone) {
  autoplay = true;
  note(500, 0);
  note(800, 1, 300);
  note(1100, 2);
  note(1400, 3);
  note(1400, 0);
  playTo(2000);
  EXPECT_EQ(score().songScore, 5 * 350);
  EXPECT_EQ(score().misses, 0);
  EXPECT_DOUBLE_EQ(score().totalNotesHit, 7);
  EXPECT_DOUBLE_EQ(score().accuracy, 100);
  EXPECT_NEAR(score().health, 1 + 7 * 0.015, 1e-12);

  // A hold missed by hand: its head passes unhit, and the pieces that spawn
  // after the miss was judged find autoplay switched on.
  newJudge();
  auto hold = note(300, 0, 450, false);
  auto later = note(1000, 1)[0];
  notes->add(hold[0]);
  playTo(440);
  ASSERT_TRUE(hold[0]->tooLate);
  for (std::size_t i = 1; i < hold.size(); ++i) notes->add(hold[i]);
  autoplay = true;
  playTo(1100);
  EXPECT_DOUBLE_EQ(score().health, 1 + 0.015);
  EXPECT_EQ(score().misses, 0);
  EXPECT_EQ(score().songScore, 350);
  for (const auto& n : hold) EXPECT_FALSE(n->wasGoodHit) << n->strumTime;
  EXPECT_TRUE(later->wasGoodHit);
}

// Autoplay takes a note from W / 8 before its time, in the order the notes
// were spawned.
TEST_F(JudgeTest, AutoplayTakesANoteFromAnEighthOfTheWindowBeforeItsTime) {
  const auto early = note(1100, 2)[0];
  const auto first = note(1000, 1)[0];
  Conductor::songPosition = 1000 - W / 8;
  EXPECT_TRUE(judge->dueForAutoplay(*notes).empty());
  Conductor::songPosition = 1000 - W / 8 + 0.01;
  EXPECT_EQ(judge->dueForAutoplay(*notes), std::vector<std::shared_ptr<Note>>{first});
  Conductor::songPosition = 1100;
  EXPECT_EQ(judge->dueForAutoplay(*notes), (std::vector<std::shared_ptr<Note>>{early, first}));
}

}  // namespace
