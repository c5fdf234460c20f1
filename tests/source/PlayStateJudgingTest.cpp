// The play state's judge: which note a press hits, how the hit is rated and
// scored, what misses and wrong presses cost, the timed windows, and the
// autoplay. A play state with a hand-made row of player notes stands outside
// the harness's state; each frame reads the keys, opens the notes' hit
// windows at a given song time and judges, as the play state's frame does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Boyfriend.h"
#include "Character.h"
#include "ComboPopup.h"
#include "Conductor.h"
#include "Main.h"
#include "Note.h"
#include "Paths.h"
#include "PlayState.h"
#include "config/Config.h"
#include "flx/Camera.h"
#include "flx/G.h"
#include "flx/KeyCode.h"
#include "flx/Sound.h"
#include "rt/Error.h"
#include "rt/Value.h"
#include "source/MenuTest.h"

namespace {

using config::Config;

constexpr double W = Conductor::safeZoneOffset;
constexpr std::array<int, 4> kLaneKeys = {flx::Key::LEFT, flx::Key::DOWN, flx::Key::UP, flx::Key::RIGHT};

class JudgingTest : public MenuTest {
 protected:
  JudgingTest() {
    Config::healthMultiplier = 1;
    Config::healthDrainMultiplier = 1;
    Config::accuracy = "simple";
    Conductor::changeBPM(100);  // a step of 150 ms
    PlayState::SONG = rt::Value::object({{"song", "Judged"}, {"speed", 1.0}});
    newPlay();
  }

  /// A fresh play state with the judge's collaborators; ghost tapping 0.
  void newPlay() {
    play = std::make_shared<PlayState>();
    play->boyfriend = Boyfriend::create(770, 450, "bf");
    play->gf = Character::create(400, 130, "gf");
    play->comboUI = ComboPopup::forPlay(770, 450, camHUD);
    play->notes = std::make_shared<flx::Group<Note>>();
    play->playerStrums = std::make_shared<flx::Group<flx::Sprite>>();
    play->lightSprites = std::make_shared<flx::SpriteGroup>();
    for (int lane = 0; lane < 4; ++lane) play->lightSprites->add(std::make_shared<flx::Sprite>())->setAlpha(0);
    play->vocals = std::make_shared<flx::Sound>();
    play->generatedMusic = true;
    ghostTapping(0);
    last_ = nullptr;
    Conductor::songPosition = 0;
  }

  /// The setting and the flag the set-up derives from it.
  void ghostTapping(int type) {
    Config::ghostTapType = type;
    play->canHit = type < 1;
  }

  /// A player's note with the pieces of its hold, chained and timed as the
  /// chart makes them; spawned at once unless `spawn` is false. Returns the
  /// head first, then the pieces.
  std::vector<std::shared_ptr<Note>> note(double time, int lane, double holdMs = 0, bool spawn = true) {
    std::vector<std::shared_ptr<Note>> made;
    const auto append = [&](const std::shared_ptr<Note>& n) {
      n->mustPress = true;
      if (spawn) play->notes->add(n);
      made.push_back(n);
      last_ = n;
    };
    append(std::make_shared<Note>(time, lane, false, last_));
    const int pieces = static_cast<int>(std::floor(holdMs / Conductor::stepCrochet + 0.5));
    for (int k = 0; k < pieces; ++k) {
      append(std::make_shared<Note>(time + Conductor::stepCrochet * (k + 1), lane, false, last_, true));
    }
    return made;
  }

  void press(int lane) { h.pressFlxKey(kLaneKeys[static_cast<std::size_t>(lane)]); }
  void release(int lane) { h.releaseFlxKey(kLaneKeys[static_cast<std::size_t>(lane)]); }

  /// One frame at song time `time`: input and timers, the lanes read, the
  /// hit windows opened, the judge, and the one-frame flags cleared.
  void frameAt(double time) {
    h.step();
    Conductor::songPosition = time;
    play->keyCheck();
    play->notes->update(h.stepElapsed());
    if (play->autoplay) {
      play->keyShitAuto();
    } else {
      play->keyShit();
    }
    play->upPress = play->downPress = play->leftPress = play->rightPress = false;
    play->upRelease = play->downRelease = play->leftRelease = play->rightRelease = false;
  }

  /// Frames of one harness step each, the song clock running with them,
  /// the last one at exactly `time`.
  void playTo(double time) {
    const double stepMs = h.stepElapsed() * 1000;
    for (double t = Conductor::songPosition + stepMs; t < time; t += stepMs) frameAt(t);
    frameAt(time);
  }

  /// Presses `lanes` together in one frame at `time`; they stay held.
  void pressAt(double time, std::initializer_list<int> lanes) {
    for (int lane : lanes) press(lane);
    frameAt(time);
  }

  /// The player's receptor of `lane` with its three animations, as the
  /// play state builds it.
  std::shared_ptr<flx::Sprite> receptor(int lane) {
    static constexpr std::array<const char*, 4> kNames = {"left", "down", "up", "right"};
    static constexpr std::array<const char*, 4> kArrows = {"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
    const auto i = static_cast<std::size_t>(lane);
    auto made = std::make_shared<flx::Sprite>();
    made->setFrames(Paths::getSparrowAtlas("NOTE_assets"));
    made->animation.addByPrefix("static", kArrows[i]);
    made->animation.addByPrefix("pressed", std::string(kNames[i]) + " press", 24, false);
    made->animation.addByPrefix("confirm", std::string(kNames[i]) + " confirm", 24, false);
    made->animation.play("static");
    made->ID = lane;
    play->playerStrums->add(made);
    return made;
  }

  std::shared_ptr<PlayState> play;
  std::shared_ptr<flx::Camera> camHUD = std::make_shared<flx::Camera>();

 private:
  std::shared_ptr<Note> last_;
};

TEST_F(JudgingTest, TheTimingErrorPicksTheRatingItsPointsAndItsCredit) {
  struct Case {
    double error;
    int points;
    double complexCredit;
  };
  const Case cases[] = {
      {0, 350, 1},        {33, 350, 1},     {-33, 350, 1},     {34, 200, 0.75},   {-34, 200, 0.75},
      {0.5 * W, 200, 0.75}, {66.67, 100, 0.5}, {100, 100, 0.5}, {100.01, 50, 0.25}, {-130, 50, 0.25},
  };
  for (const char* setting : {"simple", "complex"}) {
    Config::accuracy = setting;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << setting << " " << c.error);
      newPlay();
      play->popUpScore(c.error);
      EXPECT_EQ(play->songScore, c.points);
      EXPECT_DOUBLE_EQ(play->totalNotesHit, Config::accuracy == "complex" ? c.complexCredit : 1);
    }
  }
}

// A head note is hittable strictly inside the window on both sides; a press
// outside it finds nothing and, with ghost tapping 0, is a wrong press.
TEST_F(JudgingTest, APressHitsOnlyInsideTheWindow) {
  struct Case {
    double late;
    int score;
    bool tooLate;
  };
  for (const Case& c : {Case{-133, 50, false}, Case{-134, -25, false}, Case{0, 350, false},
                        Case{130, 50, false}, Case{140, -25, true}}) {
    SCOPED_TRACE(c.late);
    newPlay();
    auto head = note(1000, 0)[0];
    pressAt(1000 + c.late, {0});
    release(0);
    EXPECT_EQ(play->songScore, c.score);
    EXPECT_EQ(head->wasGoodHit, c.score > 0);
    EXPECT_EQ(head->tooLate, c.tooLate);
    EXPECT_EQ(play->misses, 0);
    frameAt(1000 + c.late + 7);
  }
}

TEST_F(JudgingTest, TheMultiplierChangesOnlyAtExactly30_60And90AndBelow30) {
  struct Case {
    int combo, before, after;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{29, 2, 1}, Case{30, 1, 2}, Case{31, 1, 1}, Case{45, 3, 3},
                        Case{59, 2, 2}, Case{60, 2, 3}, Case{90, 3, 4}, Case{91, 1, 1}, Case{200, 4, 4}}) {
    play->combo = c.combo;
    play->comboMultiplier = c.before;
    play->checkCombo();
    EXPECT_EQ(play->comboMultiplier, c.after) << c.combo;
  }
}

// The hit that brings the combo to 30 is still scored x1; a miss at combo 45
// drops the multiplier, so the next hit is x1 again.
TEST_F(JudgingTest, The31stHitIsScoredDoubleAndAMissStartsOver) {
  const auto hitAt = [&](double time, int lane) {
    note(time, lane);
    pressAt(time, {lane});
    release(lane);
    frameAt(time + 7);
  };
  double time = 1000;
  for (int i = 0; i < 30; ++i, time += 100) hitAt(time, i % 4);
  EXPECT_EQ(play->songScore, 30 * 350);
  EXPECT_EQ(play->comboMultiplier, 2);
  hitAt(time, 0);
  EXPECT_EQ(play->songScore, 30 * 350 + 2 * 350);

  for (int i = 31; i < 45; ++i) hitAt(time += 100, i % 4);
  ASSERT_EQ(play->combo, 45);
  const int before = play->songScore;
  play->noteMiss(2, 0.055, false, true);  // scrolled past
  EXPECT_EQ(play->songScore, before - 100);
  EXPECT_EQ(play->comboMultiplier, 1);
  EXPECT_EQ(play->misses, 1);
  hitAt(time += 1000, 1);
  EXPECT_EQ(play->songScore, before - 100 + 350);
}

// A hit in a combo of 30 or more flashes its lane; the special note's miss
// shows a chat pop-up only where the song built them.
TEST_F(JudgingTest, AHitUnderTheComboMultiplierFlashesItsLaneAndASpecialMissNeedsThePopUps) {
  const auto& lights = play->lightSprites->members();
  play->combo = 40;
  play->comboMultiplier = 2;
  note(1000, 2);
  pressAt(1000, {2});
  release(2);
  EXPECT_GT(lights[2]->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(lights[0]->alpha(), 0);

  auto special = note(2000, 1)[0];
  special->vubinthechipwhip = true;
  play->noteMiss(1, 0.055, false, true, special);
  EXPECT_FALSE(h.hasTrace("doin the discord thing"));
}

TEST_F(JudgingTest, AMissCostsHealthScoreAndComboAndBreaksOnlyALongCombo) {
  struct Case {
    int combo;
    bool sad;
  };
  Config::healthDrainMultiplier = 2;
  for (const Case& c : {Case{45, true}, Case{11, true}, Case{10, false}, Case{0, false}}) {
    SCOPED_TRACE(c.combo);
    newPlay();
    play->combo = c.combo;
    play->noteMiss(3);
    EXPECT_DOUBLE_EQ(play->health, 1 - 0.04 * 2);
    EXPECT_EQ(play->songScore, -100);
    EXPECT_EQ(play->combo, 0);
    EXPECT_EQ(play->misses, 1);
    EXPECT_EQ(play->totalPlayed, 1);
    EXPECT_EQ(play->boyfriend->animation.name(), "singRIGHTmiss");
    EXPECT_EQ(play->gf->animation.name() == "sad", c.sad);
  }
}

TEST_F(JudgingTest, EveryHitGainsHealthAndTheJudgeLeavesTheClampToTheFrame) {
  Config::healthMultiplier = 2;
  note(1000, 1);
  play->health = 1.99;
  pressAt(1000, {1});
  EXPECT_DOUBLE_EQ(play->health, 1.99 + 2 * 0.015) << "the judge itself does not clamp";
  // A note on a negative lane gains a tenth.
  newPlay();
  auto odd = note(1000, -1)[0];
  Conductor::songPosition = 1000;
  play->goodNoteHit(odd);
  EXPECT_DOUBLE_EQ(play->health, 1 + 2 * 0.0015);
}

TEST_F(JudgingTest, ChordsAndPressesOnSeveralLanes) {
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
    newPlay();
    std::vector<std::shared_ptr<Note>> placed;
    for (const Placed& p : c.notes) placed.push_back(note(p.time, p.lane)[0]);
    pressAt(1000, c.pressed);
    for (int lane : c.pressed) release(lane);
    std::vector<bool> hit;
    for (const auto& n : placed) hit.push_back(n->wasGoodHit);
    EXPECT_EQ(hit, c.hit);
    EXPECT_EQ(play->songScore, c.score);
    frameAt(1007);
  }
}

TEST_F(JudgingTest, GhostTappingDecidesWhenAPressThatHitsNothingCosts) {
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
    newPlay();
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
    EXPECT_EQ(play->songScore, c.score);
    EXPECT_EQ(play->misses, 0) << "a wrong press is not a miss";
    frameAt(Conductor::songPosition + 7);
  }
}

// Left and up together with nothing in reach: only left, the first in the
// order checked, costs; its invulnerability excuses up.
TEST_F(JudgingTest, OfSeveralWrongPressesInOneFrameOnlyTheFirstCosts) {
  pressAt(1000, {0, 2});
  EXPECT_EQ(play->songScore, -25);
  EXPECT_DOUBLE_EQ(play->health, 1 - 0.0475);
  EXPECT_EQ(play->boyfriend->animation.name(), "singLEFTmiss");
  EXPECT_EQ(play->misses, 0);
  EXPECT_DOUBLE_EQ(play->accuracy, 0);
  EXPECT_EQ(play->totalPlayed, 0);
}

// Only the timer of the newest window closes it: a short window opened after
// a long one ends it early, a long one opened after a short one keeps it.
TEST_F(JudgingTest, TimedWindowsCloseOnlyWithTheNewestTimer) {
  struct Case {
    double first, gap, second;
    std::vector<std::pair<double, bool>> openAt;  // seconds after the first
  };
  const Case cases[] = {
      {1.0 / 12, 0.02, 1.0 / 24, {{0.05, true}, {0.07, false}, {0.09, false}}},
      {1.0 / 24, 0.02, 1.0 / 12, {{0.035, true}, {0.06, true}, {0.085, true}, {0.11, false}}},
      {1.0 / 24, 0.0, 1.0 / 24, {{0.03, true}, {0.05, false}}},
  };
  struct Window {
    void (PlayState::*open)(double);
    bool PlayState::*flag;
  };
  for (const Window& window : {Window{&PlayState::setBoyfriendInvuln, &PlayState::invuln},
                               Window{&PlayState::setCanMiss, &PlayState::canHit}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
      newPlay();
      ghostTapping(1);
      double now = 0;
      ((*play).*window.open)(c.first);
      h.stepFor(c.gap);
      now += c.gap;
      ((*play).*window.open)(c.second);
      for (const auto& [at, open] : c.openAt) {
        h.stepFor(at - now);
        now = at;
        EXPECT_EQ((*play).*window.flag, open) << at;
      }
    }
  }
}

TEST_F(JudgingTest, InvulnerabilityExcusesWrongPressesAndMissesButNotANoteThatScrolledPast) {
  struct Case {
    const char* what;
    void (*call)(PlayState&);
    double healthLost;
    int misses;
    bool sound;
  };
  const Case cases[] = {
      {"wrong press", [](PlayState& p) { p.noteMissWrongPress(0); }, 0, 0, false},
      {"miss", [](PlayState& p) { p.noteMiss(0); }, 0, 0, false},
      {"scrolled past", [](PlayState& p) { p.noteMiss(0, 0.055, false, true); }, 0.055, 1, false},
      {"sustain piece without its note", [](PlayState& p) { p.noteMiss(0, 0.05, true, true); }, 0.05, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newPlay();
    play->setBoyfriendInvuln();
    const int soundsBefore = playingSounds();
    c.call(*play);
    EXPECT_NEAR(play->health, 1 - c.healthLost, 1e-12);
    EXPECT_EQ(play->misses, c.misses);
    EXPECT_EQ(playingSounds() > soundsBefore, c.sound);
  }
  // Before the music starts nothing costs anything, not even a note that
  // scrolled past.
  newPlay();
  play->startingSong = true;
  play->noteMiss(0, 0.055, false, true);
  play->noteMissWrongPress(0);
  EXPECT_DOUBLE_EQ(play->health, 1);
  EXPECT_EQ(play->songScore, 0);
}

TEST_F(JudgingTest, AWrongPressRightAfterAHitCostsNothing) {
  for (const auto& [after, score] : {std::pair{20.0, 350}, std::pair{60.0, 325}}) {
    SCOPED_TRACE(after);
    newPlay();
    note(1000, 0);
    pressAt(1000, {0});
    release(0);
    playTo(1000 + after - 7);
    pressAt(1000 + after, {2});
    release(2);
    EXPECT_EQ(play->songScore, score);
    frameAt(Conductor::songPosition + 7);
  }
}

// A hold at 100 BPM with 600 ms of sustain has four pieces, one step apart.
TEST_F(JudgingTest, HoldingAHoldCreditsEveryPieceWithoutPoints) {
  const auto hold = note(1000, 0, 600);
  ASSERT_EQ(hold.size(), 5u);
  pressAt(1000, {0});
  playTo(1700);
  for (const auto& n : hold) EXPECT_TRUE(n->wasGoodHit) << n->strumTime;
  EXPECT_EQ(play->songScore, 350);
  EXPECT_EQ(play->combo, 1);
  EXPECT_DOUBLE_EQ(play->totalNotesHit, 5);
  EXPECT_EQ(play->totalPlayed, 5);
  EXPECT_DOUBLE_EQ(play->accuracy, 100);
  EXPECT_NEAR(play->health, 1 + 5 * 0.015, 1e-12);
}

// The hit pieces of the hold stay on screen a while after their time; they
// must not take the press meant for another lane's note.
TEST_F(JudgingTest, NotesOfOtherLanesAreHitWhileAHoldIsHeld) {
  note(1000, 0, 1200);
  const auto tap = note(1500, 1)[0];
  pressAt(1000, {0});
  playTo(1493);
  pressAt(1500, {1});
  EXPECT_TRUE(tap->wasGoodHit);
  EXPECT_EQ(play->songScore, 2 * 350);
}

// A press that finds nothing but the hit pieces of a hold finds a candidate,
// so it is no wrong press under any ghost tapping, and with ghost tapping 1
// it opens the window of presses that count: in another lane while the hold
// is held, and in the hold's own lane pressed again once the hold is over.
TEST_F(JudgingTest, APressThatFindsOnlyTheHitPiecesOfAHoldIsNoWrongPress) {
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
      newPlay();
      ghostTapping(type);
      const auto hold = note(1000, 0, c.holdMs);
      pressAt(1000, {0});
      playTo(1700);
      if (c.releaseAtTheEnd) release(0);
      playTo(1793);  // the head's windows have closed
      ASSERT_TRUE(hold[4]->wasGoodHit);
      ASSERT_FALSE(play->invuln);
      ASSERT_EQ(play->canHit, type == 0);
      const double health = play->health;
      pressAt(1800, {c.lane});
      release(c.lane);
      EXPECT_EQ(play->songScore, 350);
      EXPECT_GE(play->health, health);
      EXPECT_FALSE(play->invuln);
      EXPECT_FALSE(play->boyfriend->animation.name().ends_with("miss"));
      EXPECT_EQ(play->canHit, type < 2);
      frameAt(1807);
    }
  }
}

// Letting go half-way costs one wrong press, breaks the combo (with the
// girlfriend's reaction above 10), mutes the voices until the next hit and
// drops every remaining piece as played but not hit.
TEST_F(JudgingTest, ReleasingAHoldHalfWay) {
  play->combo = 20;
  const auto hold = note(1000, 0, 600);  // pieces at 1150, 1300, 1450, 1600
  const auto next = note(2000, 1)[0];
  pressAt(1000, {0});
  playTo(1250);
  ASSERT_TRUE(hold[2]->wasGoodHit);
  ASSERT_FALSE(hold[3]->canBeHit);
  release(0);
  frameAt(1257);
  EXPECT_EQ(play->songScore, 350 - 25);
  EXPECT_EQ(play->combo, 0);
  EXPECT_EQ(play->gf->animation.name(), "sad");
  EXPECT_DOUBLE_EQ(play->vocals->volume(), 0);
  EXPECT_EQ(play->misses, 0);
  for (const auto& piece : {hold[3], hold[4]}) {
    EXPECT_TRUE(piece->tooLate);
    EXPECT_FALSE(piece->wasGoodHit);
    EXPECT_FALSE(piece->exists);
  }
  EXPECT_EQ(play->totalPlayed, 5);
  EXPECT_DOUBLE_EQ(play->accuracy, 60);

  // By then the frame has removed the pieces that passed the line.
  for (const auto& n : hold) n->destroy();
  playTo(1990);
  pressAt(2000, {1});
  EXPECT_TRUE(next->wasGoodHit);
  EXPECT_DOUBLE_EQ(play->vocals->volume(), 1);
}

// A receptor shows a press while its lane is held and the hit while its
// confirm plays, drawn 14 px up and left of its centred offset.
TEST_F(JudgingTest, TheReceptorsFollowPressesHoldsAndHits) {
  auto left = receptor(0);
  auto down = receptor(1);
  const auto centred = [](flx::Sprite& r) {
    r.centerOffsets();
    return std::pair{r.offset.x, r.offset.y};
  };
  pressAt(1000, {1});
  EXPECT_EQ(down->animation.name(), "pressed");
  EXPECT_EQ(left->animation.name(), "static");
  frameAt(1007);
  EXPECT_EQ(down->animation.name(), "pressed") << "held";
  release(1);
  frameAt(1014);
  EXPECT_EQ(down->animation.name(), "static");

  note(2000, 0);
  playTo(1990);
  pressAt(2000, {0});
  EXPECT_EQ(left->animation.name(), "confirm");
  const auto [x, y] = std::pair{left->offset.x, left->offset.y};
  const auto [cx, cy] = centred(*left);
  EXPECT_DOUBLE_EQ(x, cx - 14);
  EXPECT_DOUBLE_EQ(y, cy - 14);

  newPlay();
  left = receptor(0);
  play->autoplay = true;
  note(3000, 0);
  playTo(3000);
  EXPECT_EQ(left->animation.name(), "confirm");
}

// Four steps of singing (600 ms at 100 BPM) with no lane held: the player's
// figure comes to rest on the last frame of its idle.
TEST_F(JudgingTest, ThePlayersFigureRestsAfterSingingWithNoLaneHeld) {
  struct Case {
    double holdTimer;
    const char* animation;
    bool held;
    const char* after;
  };
  for (const Case& c : {Case{0.61, "singLEFT", false, "idle"}, Case{0.59, "singLEFT", false, "singLEFT"},
                        Case{0.61, "singLEFT", true, "singLEFT"}, Case{0.61, "hey", false, "hey"}}) {
    SCOPED_TRACE(testing::Message() << c.holdTimer << " " << c.animation << " " << c.held);
    newPlay();
    ghostTapping(2);  // the held lane's press costs nothing
    play->boyfriend->playAnim(c.animation);
    play->boyfriend->holdTimer = c.holdTimer;
    if (c.held) press(2);
    frameAt(1000);
    if (c.held) release(2);
    EXPECT_EQ(play->boyfriend->animation.name(), c.after);
    frameAt(1007);
  }
}

TEST_F(JudgingTest, InGlimbyModeEveryMissEndsTheProgramButAWrongPressNever) {
  Main::glimbymode = true;
  struct Case {
    const char* what;
    bool invuln, startingSong;
  };
  for (const Case& c : {Case{"plain", false, false}, Case{"invulnerable", true, false},
                        Case{"before the music", false, true}}) {
    SCOPED_TRACE(c.what);
    newPlay();
    play->invuln = c.invuln;
    play->startingSong = c.startingSong;
    try {
      play->noteMiss(0, 0.055, false, true);
      ADD_FAILURE() << "no exit";
    } catch (const rt::ExitRequest& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
  newPlay();
  EXPECT_NO_THROW(play->noteMissWrongPress(0));
  EXPECT_NO_THROW(pressAt(1000, {1}));
}

TEST_F(JudgingTest, TruncateFloatRoundsHalfUpAndInRangeIncludesItsEnds) {
  struct Case {
    double number;
    int precision;
    double expected;
  };
  for (const Case& c : {Case{87.456, 2, 87.46}, Case{87.456, 0, 87}, Case{87.5, 0, 88}, Case{100, 2, 100},
                        Case{0, 2, 0}, Case{66.666666, 2, 66.67}}) {
    EXPECT_DOUBLE_EQ(PlayState::truncateFloat(c.number, c.precision), c.expected) << c.number << " " << c.precision;
  }
  EXPECT_TRUE(PlayState::inRange(1004, 1000, 4));
  EXPECT_TRUE(PlayState::inRange(996, 1000, 4));
  EXPECT_FALSE(PlayState::inRange(1004.01, 1000, 4));
}

TEST_F(JudgingTest, KeyCheckGivesAPressAndAReleaseForOneFrameEach) {
  struct Frame {
    bool down;  // the left key after this frame's input
    bool press, release, hold;
    int time;
  };
  const Frame frames[] = {
      {true, true, false, true, 1},   {true, false, false, true, 2}, {false, false, true, false, 0},
      {false, false, false, false, 0}, {true, true, false, true, 1},
  };
  bool down = false;
  for (const Frame& f : frames) {
    if (f.down && !down) press(0);
    if (!f.down && down) release(0);
    down = f.down;
    h.step();
    play->keyCheck();
    EXPECT_EQ(play->leftPress, f.press);
    EXPECT_EQ(play->leftRelease, f.release);
    EXPECT_EQ(play->leftHold, f.hold);
    EXPECT_EQ(play->leftTime, f.time);
    EXPECT_FALSE(play->upHold || play->downHold || play->rightHold);
  }
}

// Autoplay hits every note at most 16.67 ms before its time, so each head is
// "sick"; a note already missed is left alone instead of being "hit" again on
// every frame.
TEST_F(JudgingTest, AutoplayRatesEveryHeadSickAndLeavesMissedNotesAlone) {
  play->autoplay = true;
  note(500, 0);
  note(800, 1, 300);
  note(1100, 2);
  note(1400, 3);
  note(1400, 0);
  playTo(2000);
  EXPECT_EQ(play->songScore, 5 * 350);
  EXPECT_EQ(play->misses, 0);
  EXPECT_DOUBLE_EQ(play->totalNotesHit, 7);
  EXPECT_DOUBLE_EQ(play->accuracy, 100);
  EXPECT_NEAR(play->health, 1 + 7 * 0.015, 1e-12);

  // A hold missed by hand: its head passes unhit, and the pieces that spawn
  // after the miss was judged find autoplay switched on.
  newPlay();
  auto hold = note(300, 0, 450, false);
  auto later = note(1000, 1)[0];
  play->notes->add(hold[0]);
  playTo(440);
  ASSERT_TRUE(hold[0]->tooLate);
  for (std::size_t i = 1; i < hold.size(); ++i) play->notes->add(hold[i]);
  play->autoplay = true;
  playTo(1100);
  EXPECT_DOUBLE_EQ(play->health, 1 + 0.015);
  EXPECT_EQ(play->misses, 0);
  EXPECT_EQ(play->songScore, 350);
  for (const auto& n : hold) EXPECT_FALSE(n->wasGoodHit) << n->strumTime;
  EXPECT_TRUE(later->wasGoodHit);
}

}  // namespace
