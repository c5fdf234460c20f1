/*
 * Checks the per-song entries found by play::findSongEvents and the rules they hold. A rule acts
 * on FakeHost: it changes the host's cameras, cast and beat routine directly, and its other
 * requests end up in calls or pictures. Most tests send chosen beats through the fixture's beat
 * helper, which passes no time by itself, so h.stepFor has to run the tweens and timers before
 * their results are read.
 */
#include "play/SongEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "flx/display/Sprite.h"
#include "flx/tween/VarTween.h"
#include "play/BeatRoutine.h"
#include "play/CameraMotion.h"
#include "play/SongEventHost.h"
#include "source/GameTest.h"
#include "support/TraceCapture.h"

namespace {

/// A host that keeps what the events ask of it: its own cameras, the cast
/// of "canned" and a beat routine, and a log of the HUD, bar and countdown
/// calls.
class FakeHost : public play::SongEventHost, public std::enable_shared_from_this<FakeHost> {
 public:
  FakeHost() {
    // Each tween field starts with a tween that changes nothing and lasts 0 s, so none of them is
    // null when a rule first runs.
    for (auto* tween : {&motion.moveTween, &motion.zoomTween, &motion.hudZoomTween}) {
      *tween = flx::Tween::tween(owner, {}, 0);
    }
  }

  play::CameraMotion& camera() override { return motion; }
  play::BeatRoutine& routine() override { return beats; }
  Character& opponent() override { return *dad; }
  Character& dancer() override { return *gf; }
  Character& player() override { return *bf; }
  void camFocusOpponent() override { calls.push_back("camFocusOpponent"); }
  void toggleHUD(bool visible) override { calls.push_back(visible ? "HUD on" : "HUD off"); }
  void hotlineBars(bool slideIn) override { calls.push_back(slideIn ? "bars in" : "bars out"); }
  void replaceCountdownTimer() override { calls.push_back("new countdown timer"); }
  void dropAndFade(const std::shared_ptr<flx::Sprite>& picture) override { pictures.push_back(picture); }
  std::shared_ptr<flx::Timer> makeTimer() override { return std::make_shared<flx::Timer>(*owner); }
  // weak_from_this gives a live pointer only while a shared_ptr owns the host, so the fixture
  // makes it with make_shared.
  std::weak_ptr<play::SongEventHost> weakHost() override { return weak_from_this(); }

  std::shared_ptr<flx::Basic> owner = std::make_shared<flx::Basic>();
  std::shared_ptr<flx::Camera> world = std::make_shared<flx::Camera>();
  std::shared_ptr<flx::Camera> hud = std::make_shared<flx::Camera>();
  std::shared_ptr<flx::Object> follow = std::make_shared<flx::Object>(0, 0, 1, 1);
  // Declared after owner, world, hud and follow because members are built in that order and this
  // initialiser uses all four; above them it would dereference an owner not yet made.
  play::CameraMotion motion{*owner, world, hud, follow};
  play::BeatRoutine beats;
  std::shared_ptr<Character> dad = Character::create(100, 100, "emmimdm");
  std::shared_ptr<Character> gf = Character::create(400, 130, "gf-mdm");
  std::shared_ptr<Boyfriend> bf = Boyfriend::create(770, 450, "bf-evil");
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<flx::Sprite>> pictures;
};

class SongEventsTest : public GameTest {
 protected:
  // At 100 beats a minute a beat lasts 600 ms, so the 4 beats the tests step are 2.4 s and 64
  // beats 38.4 s.
  SongEventsTest() { Conductor::changeBPM(100); }

  /// The song's beat rules on `number`, in the beat handler's order.
  void beat(const char* song, int number, int totalBeats = 0) {
    const play::SongEvents* events = play::findSongEvents(song);
    ASSERT_NE(events, nullptr) << song;
    const play::BeatCount count{number, number * 4, totalBeats};
    for (play::BeatRule rule : {events->openingBeat, events->middleBeat, events->closingBeat}) {
      if (rule) rule(*host, count);
    }
  }

  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
};

TEST_F(SongEventsTest, ASongFindsItsEntryInAnyCaseUnlessTheEntryWantsItsNameAsWritten) {
  struct Case {
    const char* name;
    const char* entry;  // null: no events
  };
  // Hopsalot and Zesty want their exact case, and Zesty its two spaces as well; a space too many
  // keeps canned from being found.
  const Case cases[] = {
      {"canned", "canned"},        {"Canned", "canned"},     {"FLAMEBRAIN", "flamebrain"},
      {"Intoxication", "intoxication"}, {"Matriarch", "matriarch"}, {"Vervain", "vervain"},
      {"Tutorial", "tutorial"},    {"Hopsalot", "Hopsalot"}, {"hopsalot", nullptr},
      {" Zesty ", " Zesty "},      {"Zesty", nullptr},       {" zesty ", nullptr},
      {"Popped", nullptr},         {"", nullptr},            {"canned ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const play::SongEvents* events = play::findSongEvents(c.name);
    if (!c.entry) {
      EXPECT_EQ(events, nullptr);
      continue;
    }
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->name, c.entry);
  }
}

TEST_F(SongEventsTest, OnlyTheSongsThatRunOnIntoTheNextSayTheyDo) {
  for (const char* song : {"canned", "vervain", "flamebrain", "intoxication", "matriarch", "tutorial"}) {
    SCOPED_TRACE(song);
    const std::string name = song;
    EXPECT_EQ(play::findSongEvents(song)->runsOn, name == "canned" || name == "vervain");
  }
}

TEST_F(SongEventsTest, FlamebrainBlinksTheHudAndSlidesTheBarsOnItsBeats) {
  struct Case {
    int beat;
    std::vector<std::string> calls;
  };
  // From 220 the HUD goes off on even beats and on at odd ones, until 224 leaves it off and brings
  // the bars in; 352 undoes both. The order in each list counts, the HUD before the bars.
  const Case cases[] = {
      {219, {}},         {220, {"HUD off"}},  {221, {"HUD on"}},  {222, {"HUD off"}},
      {223, {"HUD on"}}, {224, {"HUD off", "bars in"}},           {300, {}},
      {352, {"HUD on", "bars out"}},          {353, {}},          {354, {"HUD off"}},
      {355, {"HUD on"}}, {356, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beat);
    host->calls.clear();
    beat("flamebrain", c.beat);
    EXPECT_EQ(host->calls, c.calls);
  }
}

TEST_F(SongEventsTest, CannedRunsASecondCountdownOfFreshTimerAndThreeCentredPictures) {
  // The log is compared as a whole, so across these seven beats the new timer is the one logged
  // call; the pictures arrive through dropAndFade.
  for (int b = 42; b <= 48; ++b) beat("canned", b);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"new countdown timer"}));
  ASSERT_EQ(host->pictures.size(), 3u);
  for (const auto& picture : host->pictures) {
    EXPECT_DOUBLE_EQ(picture->scrollFactor.x, 0);
    EXPECT_DOUBLE_EQ(picture->scrollFactor.y, 0);
    EXPECT_DOUBLE_EQ(picture->x, (flx::G::width() - picture->width) / 2);
    EXPECT_DOUBLE_EQ(picture->y, (flx::G::height() - picture->height) / 2);
  }
}

TEST_F(SongEventsTest, CannedZoomsSlowlyInThenBackAndTurnsTheCameraBackOnAfterTheThrow) {
  play::CameraMotion& camera = host->motion;
  const double rest = camera.defaultZoom;
  host->world->zoom = rest;
  beat("canned", 48);
  EXPECT_FALSE(camera.autoZoom);
  // Beat 48's zoom takes the 64 beats up to 112, 38.4 s; the extra 0.1 s lets the tween finish.
  h.stepFor(64 * Conductor::crochet / 1000 + 0.1);
  EXPECT_NEAR(host->world->zoom, rest + 0.4, 1e-9);
  beat("canned", 112);
  h.stepFor(4 * Conductor::crochet / 1000 + 0.1);
  EXPECT_NEAR(host->world->zoom, rest, 1e-9);
  EXPECT_TRUE(camera.autoZoom);

  beat("canned", 152);
  EXPECT_FALSE(camera.autoCam);
  EXPECT_FALSE(camera.autoZoom);
  EXPECT_EQ(host->gf->animMod, "-soda");
  EXPECT_TRUE(host->calls.empty());
  beat("canned", 160);
  EXPECT_TRUE(camera.autoCam);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"camFocusOpponent"}));
  h.stepFor(4 * Conductor::crochet / 1000 + 0.1);
  EXPECT_TRUE(camera.autoZoom);
}

TEST_F(SongEventsTest, TheThrowFollowsTheThrowThenTheCatchAndTheDancerComesBack) {
  testsupport::TraceCapture traces;
  // Read before the beat: it moves the dancer 200 px left, and the later checks need the places as
  // they were.
  const flx::Point thrower = host->dad->getMidpoint();
  const double dancerX = host->gf->x;
  beat("canned", 152);
  EXPECT_EQ(host->motion.focus, "dad");
  EXPECT_FALSE(host->dad->canAutoAnim);
  EXPECT_FALSE(host->gf->canAutoAnim);
  EXPECT_EQ(host->gf->animation.name(), "catch");
  EXPECT_DOUBLE_EQ(host->gf->x, dancerX - 200);
  h.stepFor(2);
  EXPECT_NEAR(host->follow->x, thrower.x + 450, 1e-6);
  EXPECT_NEAR(host->follow->y, thrower.y + 100, 1e-6);

  h.stepFor(0.6);
  EXPECT_TRUE(traces.has({"catch thing"}));
  EXPECT_EQ(host->motion.focus, "gf");
  // At 2.6 s the catch must still be waiting for its end, since the test ends it itself by calling
  // the callback. The callback clears itself and gives both characters back their automatic
  // animation; within the next 0.25 s the dancer is back in place.
  ASSERT_TRUE(host->gf->animation.finishCallback) << "the catch ended before its timer";
  host->gf->animation.finishCallback("catch");
  EXPECT_FALSE(host->gf->animation.finishCallback);
  EXPECT_TRUE(host->gf->canAutoAnim);
  EXPECT_TRUE(host->dad->canAutoAnim);
  h.stepFor(0.25);
  EXPECT_TRUE(traces.has({"back 2 pos"}));
  EXPECT_DOUBLE_EQ(host->gf->x, dancerX);
}

TEST_F(SongEventsTest, ACatchThatEndsAfterItsHostIsGoneDoesNothing) {
  beat("canned", 152);
  // These copies keep the two characters alive past host.reset(), while the host itself goes. The
  // callback must then do without its host and leave both flags false.
  const std::shared_ptr<Character> dancer = host->gf;
  const std::shared_ptr<Character> thrower = host->dad;
  ASSERT_TRUE(dancer->animation.finishCallback);
  host.reset();
  dancer->animation.finishCallback("catch");
  EXPECT_FALSE(dancer->canAutoAnim);
  EXPECT_FALSE(thrower->canAutoAnim);
}

TEST_F(SongEventsTest, IntoxicationComesCloserForTwoStretchesAndBopsOnEveryBeatOfThem) {
  play::CameraMotion& camera = host->motion;
  const double rest = camera.defaultZoom;
  struct Case {
    int beat;
    double defaultZoom;
    bool autoZoom;  // right after the beat
    bool bops;
  };
  // The stretches are beats 128 to 255 and 288 to 415. Their first beats and the beats just after
  // them start a zoom and switch autoZoom off; it is on again by the next row because each row
  // steps until that zoom is over.
  const Case cases[] = {
      {127, rest, true, false},       {128, rest + 0.2, false, true}, {129, rest + 0.2, true, true},
      {255, rest + 0.2, true, true},  {256, rest, false, false},      {287, rest, true, false},
      {288, rest + 0.2, false, true}, {415, rest + 0.2, true, true},  {416, rest, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beat);
    // Set back for each row, so a bop shows as 1 + 0.05 and not on top of the one before.
    host->hud->zoom = 1;
    beat("intoxication", c.beat);
    EXPECT_NEAR(camera.defaultZoom, c.defaultZoom, 1e-9);
    EXPECT_EQ(camera.autoZoom, c.autoZoom);
    EXPECT_DOUBLE_EQ(host->hud->zoom, c.bops ? 1.05 : 1);
    // Long enough for any zoom of the song to end.
    h.stepFor(4 * Conductor::crochet / 1000 + 0.1);
  }
}

TEST_F(SongEventsTest, MatriarchDancesOnEveryBeatAndBopsWhileTheWorldIsNotTooClose) {
  struct Case {
    int beat;
    bool camZooming;
    double worldZoom;
    bool bops;
  };
  // A bop needs three things: a beat from 168 to 200, camZooming on and a world zoom under 1.35,
  // so 1.34 bops and 1.35 does not.
  const Case cases[] = {
      {167, true, 1, false}, {168, true, 1, true},     {169, true, 1.34, true}, {170, true, 1.35, false},
      {171, false, 1, false}, {200, true, 1, true},    {201, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beat);
    host->beats.camZooming = c.camZooming;
    host->world->zoom = c.worldZoom;
    host->hud->zoom = 1;
    beat("matriarch", c.beat);
    EXPECT_DOUBLE_EQ(host->hud->zoom, c.bops ? 1.03 : 1);
    if (c.beat == 168) {
      EXPECT_EQ(host->beats.dadBeats, (std::vector<int>{0, 1, 2, 3}));
      EXPECT_EQ(host->beats.bfBeats, (std::vector<int>{0, 1, 2, 3}));
    }
  }
  // By the last row, beat 201, the two take turns again, the opponent on even beats and the player
  // on odd ones.
  EXPECT_EQ(host->beats.dadBeats, (std::vector<int>{0, 2}));
  EXPECT_EQ(host->beats.bfBeats, (std::vector<int>{1, 3}));
}

TEST_F(SongEventsTest, VervainsOpponentLaughsHeldFromBeat264To269) {
  // overrideAnim is static, shared by all characters; running on to 271 shows that beat 270 clears
  // it, which also leaves it false for later tests.
  for (int b = 263; b <= 271; ++b) {
    SCOPED_TRACE(b);
    beat("vervain", b);
    EXPECT_EQ(Character::overrideAnim, b >= 264 && b < 270);
  }
}

TEST_F(SongEventsTest, HopsalotCheersOnEveryEighthBeatHandled) {
  for (int total = 5; total <= 16; ++total) {
    SCOPED_TRACE(total);
    // Forced back to idle each time, so a hey from an earlier pass cannot count. The beat number
    // stays at 100: the totals 7 and 15 bring the cheer.
    host->bf->playAnim("idle", true);
    beat("Hopsalot", 100, total);
    EXPECT_EQ(host->bf->animation.name() == "hey", total % 8 == 7);
  }
}

TEST_F(SongEventsTest, ZestyChangesItsBopsAndDancesByStretchesOfBeatsHandled) {
  const play::SongEvents* zesty = play::findSongEvents(" Zesty ");
  ASSERT_NE(zesty, nullptr);
  ASSERT_NE(zesty->frame, nullptr);
  host->beats.camZooming = false;
  struct Case {
    int totalBeats;
    bool camZooming;
    int bopSpeed;
    std::vector<int> dadBeats, bfBeats;
  };
  const std::vector<int> all = {0, 1, 2, 3};
  // The rows run in order on one host: bop speed 2 with alternating dances at 16 and again at 80,
  // speed 1 with both dancing on all four beats at 48 and again at 112. The row at 15 shows
  // camZooming still off.
  const Case cases[] = {
      {15, false, 1, {0, 2}, {1, 3}}, {16, true, 2, {0, 2}, {1, 3}}, {48, true, 1, all, all},
      {79, true, 1, all, all},        {80, true, 2, {0, 2}, {1, 3}}, {112, true, 1, all, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalBeats);
    // This rule belongs to the frame, not to a beat, so it is called directly rather than through
    // the beat helper.
    zesty->frame(*host, c.totalBeats);
    EXPECT_EQ(host->beats.camZooming, c.camZooming);
    EXPECT_EQ(host->beats.bopSpeed, c.bopSpeed);
    EXPECT_EQ(host->beats.dadBeats, c.dadBeats);
    EXPECT_EQ(host->beats.bfBeats, c.bfBeats);
  }
}

TEST_F(SongEventsTest, TheTutorialZoomsAsTheCameraTurnsAndOnlyItDoes) {
  const play::SongEvents* tutorial = play::findSongEvents("tutorial");
  ASSERT_TRUE(tutorial->turnZooms);
  EXPECT_DOUBLE_EQ(tutorial->turnZooms->toPlayer, 1);
  EXPECT_DOUBLE_EQ(tutorial->turnZooms->toOpponent, 1.3);
  for (const char* song : {"canned", "flamebrain", "intoxication", "matriarch", "vervain", "Hopsalot", " Zesty "}) {
    SCOPED_TRACE(song);
    EXPECT_FALSE(play::findSongEvents(song)->turnZooms);
  }
}

}  // namespace
