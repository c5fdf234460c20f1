// The judging wired into the play state: the keys fill the lanes' names, a
// press on the play state hits its notes, and what the judge decides shows
// on the play state's figures, pop-ups, receptors and lights and sounds in
// its voices and miss sounds. The judging rules themselves are the judge's
// own tests. A play state with a hand-made row of player notes stands
// outside the harness's state; each frame reads the keys, opens the notes'
// hit windows at a given song time and judges, as the play state's frame
// does.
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
#include "flx/camera/Camera.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/Sound.h"
#include "rt/Error.h"
#include "rt/Value.h"
#include "source/MenuTest.h"
#include "source/play/PlayerNotes.h"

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
    chain.restart();
    Conductor::songPosition = 0;
  }

  /// The setting and the flag the set-up derives from it.
  void ghostTapping(int type) {
    Config::ghostTapType = type;
    play->canHit = type < 1;
  }

  /// A player's note and the pieces of its hold, spawned unless `spawn` is
  /// false; the head first.
  std::vector<std::shared_ptr<Note>> note(double time, int lane, double holdMs = 0, bool spawn = true) {
    return chain.make(spawn ? play->notes.get() : nullptr, time, lane, holdMs);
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
  PlayerNotes chain;
};

// Each lane's key fills that lane's four names, and only those.
TEST_F(JudgingTest, KeyCheckFillsEachLanesNamesFromItsKey) {
  const auto flags = [&](int lane) {
    const PlayState& p = *play;
    switch (lane) {
      case 0: return std::array<int, 4>{p.leftTime, p.leftPress, p.leftRelease, p.leftHold};
      case 1: return std::array<int, 4>{p.downTime, p.downPress, p.downRelease, p.downHold};
      case 2: return std::array<int, 4>{p.upTime, p.upPress, p.upRelease, p.upHold};
      default: return std::array<int, 4>{p.rightTime, p.rightPress, p.rightRelease, p.rightHold};
    }
  };
  for (int lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE(lane);
    newPlay();
    press(lane);
    h.step();
    play->keyCheck();
    const std::array<int, 4> pressed{1, true, false, true};
    const std::array<int, 4> untouched{};
    for (int other = 0; other < 4; ++other) EXPECT_EQ(flags(other), other == lane ? pressed : untouched) << other;
    h.step();
    play->keyCheck();
    EXPECT_EQ(flags(lane), (std::array<int, 4>{2, false, false, true}));
    release(lane);
    h.step();
    play->keyCheck();
    EXPECT_EQ(flags(lane), (std::array<int, 4>{0, false, true, false}));
  }
}

// A press on the play state hits the note: the player's figure sings its
// lane, the rating pops up (with the combo once it is long enough) and the
// voices are heard.
TEST_F(JudgingTest, APressHitsANoteWithTheSongTheRatingAndTheVoices) {
  struct Case {
    int combo;
    int popups;  // the rating, then a digit per figure of the combo
  };
  for (const Case& c : {Case{0, 1}, Case{12, 3}}) {
    SCOPED_TRACE(c.combo);
    newPlay();
    play->combo = c.combo;
    play->vocals->setVolume(0);
    auto head = note(1000, 3)[0];
    pressAt(1000, {3});
    EXPECT_TRUE(head->wasGoodHit);
    EXPECT_EQ(play->songScore, 350);
    EXPECT_EQ(play->combo, c.combo + 1);
    EXPECT_EQ(play->totalPlayed, 1);
    EXPECT_DOUBLE_EQ(play->accuracy, 100);
    EXPECT_EQ(play->boyfriend->animation.name(), "singRIGHT");
    EXPECT_EQ(play->comboUI->length(), c.popups);
    EXPECT_DOUBLE_EQ(play->vocals->volume(), 1);
    EXPECT_TRUE(play->invuln);
    release(3);
  }
}

TEST_F(JudgingTest, AMissShowsTheLanesMissAndTheDancersReactionToALongCombo) {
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
    EXPECT_EQ(play->misses, 1);
    EXPECT_EQ(play->boyfriend->animation.name(), "singRIGHTmiss");
    EXPECT_EQ(play->gf->animation.name() == "sad", c.sad);
  }
}

// The miss sounds play for a miss and a wrong press, not for a note that
// scrolled past; the player's invulnerability silences what it excuses.
TEST_F(JudgingTest, MissesAndWrongPressesPlayAMissSound) {
  struct Case {
    const char* what;
    void (*call)(PlayState&);
    bool invulnerable;
    bool sound;
  };
  const Case cases[] = {
      {"miss", [](PlayState& p) { p.noteMiss(0); }, false, true},
      {"wrong press", [](PlayState& p) { p.noteMissWrongPress(0); }, false, true},
      {"scrolled past", [](PlayState& p) { p.noteMiss(0, 0.055, false, true); }, true, false},
      {"excused wrong press", [](PlayState& p) { p.noteMissWrongPress(0); }, true, false},
      {"excused miss", [](PlayState& p) { p.noteMiss(0); }, true, false},
      {"sustain piece without its note", [](PlayState& p) { p.noteMiss(0, 0.05, true, true); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newPlay();
    if (c.invulnerable) play->setBoyfriendInvuln();
    const int soundsBefore = playingSounds();
    c.call(*play);
    EXPECT_EQ(playingSounds() > soundsBefore, c.sound);
  }
}

// Left and up together with nothing in reach: the wrong press of left, the
// first in the order checked, shows.
TEST_F(JudgingTest, AWrongPressOnThePlayStateShowsTheLanesMiss) {
  pressAt(1000, {0, 2});
  EXPECT_EQ(play->songScore, -25);
  EXPECT_EQ(play->boyfriend->animation.name(), "singLEFTmiss");
  EXPECT_TRUE(play->invuln);
}

// The two windows are the play state's invulnerability and ghost-tapping
// flags, each with its count of openings.
TEST_F(JudgingTest, TheTimedWindowsAreTheInvulnerabilityAndTheGhostTappingWindow) {
  struct Window {
    void (*open)(PlayState&, double);
    bool& (*flag)(PlayState&);
    int& (*count)(PlayState&);
  };
  for (const Window& window :
       {Window{[](PlayState& p, double t) { p.setBoyfriendInvuln(t); }, [](PlayState& p) -> bool& { return p.invuln; },
               [](PlayState& p) -> int& { return p.invulnCount; }},
        Window{[](PlayState& p, double t) { p.setCanMiss(t); }, [](PlayState& p) -> bool& { return p.canHit; },
               [](PlayState& p) -> int& { return p.noMissCount; }}}) {
    newPlay();
    ghostTapping(1);
    window.open(*play, 1.0 / 12);
    h.stepFor(0.02);
    window.open(*play, 1.0 / 24);
    EXPECT_TRUE(window.flag(*play));
    EXPECT_EQ(window.count(*play), 2);
    h.stepFor(0.05);
    EXPECT_FALSE(window.flag(*play)) << "closed by the newer, shorter window";
  }
}

// Letting go of a hold half-way: the dancer reacts to the broken combo and
// the voices fall silent until the next hit.
TEST_F(JudgingTest, ReleasingAHoldHalfWayMutesTheVoicesUntilTheNextHit) {
  play->combo = 20;
  const auto hold = note(1000, 0, 600);
  const auto next = note(2000, 1)[0];
  pressAt(1000, {0});
  playTo(1250);
  release(0);
  frameAt(1257);
  EXPECT_EQ(play->combo, 0);
  EXPECT_EQ(play->gf->animation.name(), "sad");
  EXPECT_DOUBLE_EQ(play->vocals->volume(), 0);
  EXPECT_EQ(play->totalPlayed, 5);

  for (const auto& n : hold) n->destroy();
  playTo(1990);
  pressAt(2000, {1});
  EXPECT_TRUE(next->wasGoodHit);
  EXPECT_DOUBLE_EQ(play->vocals->volume(), 1);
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

}  // namespace
