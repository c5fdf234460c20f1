// The play state's beat handler, its cameras and the stage events of the
// songs that have them, driven beat by beat.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Character.h"
#include "Conductor.h"
#include "PlayState.h"
#include "Song.h"
#include "config/Config.h"
#include "flx/core/G.h"
#include "flx/display/Animation.h"
#include "gfx/FrameCollection.h"
#include "rt/Num.h"
#include "rt/Value.h"
#include "source/PlaySongTest.h"
#include "support/PlayChart.h"
#include "support/TraceCapture.h"

namespace {

using playchart::chart;
using playchart::entry;
using playchart::section;

class PlayStateEventsTest : public PlaySongTest {
 protected:
  /// The beat handler on `beat`, its step the beat's first.
  void beat(int number) {
    state->curBeat = number;
    state->curStep = number * 4;
    state->beatHit();
  }
  void beats(int from, int to) {
    for (int b = from; b <= to; ++b) beat(b);
  }
};

TEST_F(PlayStateEventsTest, NegativeBeatsTakeTruncatedRemaindersAndFlooredBarsAndSections) {
  play(chart({section(false, {entry(0, 5)}, 200)}));
  state->autoZoom = true;
  state->sectionHaveNotes = {{true, true}};
  struct Case {
    int beat;
    int step;
    bool bops;  // the cameras: only on whole multiples of four
    double bpm;  // the section of the floored step sets the tempo
  };
  const Case cases[] = {
      {-4, -16, true, 100}, {-3, -12, false, 100}, {-1, -1, false, 100}, {0, 0, true, 200}, {1, 4, false, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beat);
    Conductor::changeBPM(100);
    state->sectionHasBFNotes = state->sectionHasOppNotes = true;
    state->camHUD->zoom = 1;
    state->curBeat = c.beat;
    state->curStep = c.step;
    state->beatHit();
    EXPECT_DOUBLE_EQ(state->camHUD->zoom, c.bops ? 1.02 : 1);
    EXPECT_DOUBLE_EQ(Conductor::bpm, c.bpm);
    // Bar flags: a negative bar clears them, bar 0 reads its entry.
    if (c.beat % 4 == 0) {
      EXPECT_EQ(state->sectionHasBFNotes, c.beat == 0);
    }
  }

  // The camera rule truncates: step -1 already looks at section 0's singer.
  state->camFocus.clear();
  state->curStep = -1;
  state->followSectionSinger();
  EXPECT_EQ(state->camFocus, "dad");
  state->curStep = -16;
  state->camFocus.clear();
  state->followSectionSinger();
  EXPECT_EQ(state->camFocus, "");
}

// A section asking for a tempo it does not give keeps the tempo playing,
// which after an earlier change is not the chart's; a section without the
// flag goes back to the chart's.
TEST_F(PlayStateEventsTest, ASectionTempoThatCannotBeUsedKeepsTheTempoPlaying) {
  rt::Value noTempo = section(false);
  noTempo.set("changeBPM", true);
  rt::Value zeroTempo = noTempo;
  zeroTempo.set("bpm", 0);
  play(chart({section(false, {}, 150), zeroTempo, noTempo, section(false), zeroTempo}));
  struct Case {
    int beat;
    double bpm;
  };
  for (const Case& c : {Case{0, 150}, Case{4, 150}, Case{8, 150}, Case{12, 100}, Case{16, 100}}) {
    SCOPED_TRACE(c.beat);
    beat(c.beat);
    EXPECT_DOUBLE_EQ(Conductor::bpm, c.bpm);
  }
}

TEST_F(PlayStateEventsTest, TheBopPeriodSpacesTheIconsAndTheCameras) {
  play(chart({}));
  state->bopSpeed = 2;
  struct Case {
    int beat;
    bool icons, cameras;
  };
  for (const Case& c : {Case{6, true, false}, Case{7, false, false}, Case{8, true, true}, Case{-2, true, false},
                        Case{-8, true, true}}) {
    SCOPED_TRACE(c.beat);
    state->iconP1->iconScale = 1;
    state->camHUD->zoom = 1;
    beat(c.beat);
    EXPECT_EQ(state->iconP1->iconScale > 1, c.icons);
    EXPECT_EQ(state->camHUD->zoom > 1, c.cameras);
  }
}

TEST_F(PlayStateEventsTest, LaterStepsOfTheBeatOverrideEarlierOnes) {
  // Matriarch: the song's own bop comes before the bar's, which wins on
  // bar beats; the new dance lists apply to the player on their own beat.
  play(chart({}, "Matriarch"));
  struct Case {
    int beat;
    double hud;
  };
  for (const Case& c : {Case{167, 1}, Case{168, 1.02}, Case{169, 1.03}, Case{200, 1.02}, Case{201, 1}}) {
    SCOPED_TRACE(c.beat);
    state->camHUD->zoom = 1;
    beat(c.beat);
    EXPECT_DOUBLE_EQ(state->camHUD->zoom, c.hud);
  }
  EXPECT_EQ(state->dadBeats, (std::vector<int>{0, 2}));
  EXPECT_EQ(state->bfBeats, (std::vector<int>{1, 3}));
  beat(168);
  EXPECT_EQ(state->bfBeats, (std::vector<int>{0, 1, 2, 3}));

  // Intoxication: every beat bops the HUD by 0.05, bar beats by 0.02 after it.
  play(chart({}, "Intoxication"));
  const double rest = state->defaultCamZoom;
  for (const Case& c : {Case{128, 1.02}, Case{129, 1.05}, Case{132, 1.02}, Case{256, 1.02}, Case{257, 1}}) {
    SCOPED_TRACE(c.beat);
    state->camHUD->zoom = 1;
    beat(c.beat);
    EXPECT_DOUBLE_EQ(state->camHUD->zoom, c.hud);
  }
  EXPECT_NEAR(state->defaultCamZoom, rest, 1e-9);
}

TEST_F(PlayStateEventsTest, AZoomReplacedBeforeItEndsNeverGivesTheWorldCameraItsBopBack) {
  play(chart({}, "Intoxication"));
  beat(128);
  EXPECT_FALSE(state->autoZoom);
  h.stepFor(Conductor::crochet / 1000 + 0.1);
  EXPECT_TRUE(state->autoZoom);

  beat(288);
  EXPECT_FALSE(state->autoZoom);
  state->camChangeZoom(1, 0.1, nullptr);
  h.stepFor(2);
  EXPECT_FALSE(state->autoZoom);
  // Only the world camera then sits out the bops.
  state->camGame->zoom = 1;
  beat(292);
  EXPECT_DOUBLE_EQ(state->camGame->zoom, 1);
}

TEST_F(PlayStateEventsTest, FlamebrainBlinksTheHudAndSlidesTheCinemaBars) {
  play(chart({}, "Flamebrain"));
  struct Case {
    int beat;
    bool hud;
  };
  for (const Case& c : {Case{220, false}, Case{221, true}, Case{222, false}, Case{223, true}, Case{224, false},
                        Case{300, false}, Case{352, true}, Case{354, false}, Case{355, true}}) {
    SCOPED_TRACE(c.beat);
    beat(c.beat);
    for (const auto& part : std::vector<std::shared_ptr<flx::Basic>>{state->healthBarBG, state->healthBar,
                                                                     state->iconP1, state->iconP2, state->scoreTxt}) {
      EXPECT_EQ(part->visible, c.hud);
    }
    if (c.beat == 224) {
      h.stepFor(0.8);
      EXPECT_DOUBLE_EQ(state->totallyHotlineBarTop->y, 0);
      EXPECT_DOUBLE_EQ(state->totallyHotlineBarBottom->y, 625);
    }
    if (c.beat == 352) {
      h.stepFor(0.8);
      EXPECT_DOUBLE_EQ(state->totallyHotlineBarTop->y, -95);
      EXPECT_DOUBLE_EQ(state->totallyHotlineBarBottom->y, 720);
    }
  }
}

TEST_F(PlayStateEventsTest, CannedRunsItsSecondCountdownZoomsAndTheThrow) {
  play(chart({}, "Canned"));
  const double rest = state->defaultCamZoom;
  beat(43);
  ASSERT_TRUE(state->startTimer);
  EXPECT_FALSE(state->startTimer->active);
  const std::size_t members = state->members.size();
  beats(44, 47);
  // Three pictures, each dropping 100 and fading over one beat.
  EXPECT_EQ(state->members.size(), members + 3);
  const std::vector<std::shared_ptr<flx::Basic>> pictures(state->members.end() - 3, state->members.end());
  h.stepFor(Conductor::crochet / 1000 + 0.1);
  for (const auto& picture : pictures) EXPECT_TRUE(picture->destroyed());

  beat(48);
  EXPECT_FALSE(state->autoZoom);
  // A slow zoom over 64 beats, that the bar's bops leave alone.
  h.stepFor(2);
  EXPECT_GT(state->camGame->zoom, rest);
  EXPECT_LT(state->camGame->zoom, rest + 0.1);
  beat(52);
  EXPECT_LT(state->camGame->zoom, rest + 0.1);
  beat(112);
  h.stepFor(4 * Conductor::crochet / 1000 + 0.1);
  EXPECT_TRUE(state->autoZoom);

  testsupport::TraceCapture traces;
  const double gfX = state->gf->x;
  beat(152);
  EXPECT_FALSE(state->autoCam);
  EXPECT_FALSE(state->autoZoom);
  EXPECT_EQ(state->camFocus, "dad");
  EXPECT_EQ(state->gf->animMod, "-soda");
  EXPECT_FALSE(state->dad->canAutoAnim);
  EXPECT_FALSE(state->gf->canAutoAnim);
  EXPECT_DOUBLE_EQ(state->gf->x, gfX - 200);
  h.stepFor(2.6);
  EXPECT_TRUE(traces.has({"catch thing"}));
  EXPECT_EQ(state->camFocus, "gf");
  // The catch has ended: the dancer walked back and both dance again.
  EXPECT_FALSE(state->gf->animation.finishCallback);
  EXPECT_TRUE(traces.has({"back 2 pos"}));
  EXPECT_DOUBLE_EQ(state->gf->x, gfX);
  EXPECT_TRUE(state->gf->canAutoAnim);
  EXPECT_TRUE(state->dad->canAutoAnim);

  beat(160);
  EXPECT_TRUE(state->autoCam);
  EXPECT_EQ(state->camFocus, "dad");
  h.stepFor(4 * Conductor::crochet / 1000 + 0.1);
  EXPECT_TRUE(state->autoZoom);
}

TEST_F(PlayStateEventsTest, AfterTheCatchTheDancesAreTheFramesOfTheThrowsOwnPrefix) {
  // Both dancers of the stage's sheet; only the one without "-soda" dances
  // show the new dances, the other keeps dancing its "-soda" ones.
  struct Case {
    const char* dancer;
    std::string suffix;  // of the dances a beat plays after the catch
  };
  const Case cases[] = {{"gf-evilpop", ""}, {"gf-mdm", "-soda"}};
  const std::string prefix = "GF Dancing Beat0";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dancer);
    rt::Value song = chart({}, "Canned");
    song.set("gf", std::string(c.dancer));
    play(song);
    beat(152);
    h.stepFor(1);
    ASSERT_TRUE(state->gf->canAutoAnim) << "the catch has not finished";
    const auto& frames = *state->gf->frames();
    for (const auto& [name, first, count] : {std::tuple{"danceLeft", 30, 16}, std::tuple{"danceRight", 15, 15}}) {
      const flx::Animation* dance = state->gf->animation.getByName(name);
      ASSERT_NE(dance, nullptr) << name;
      ASSERT_EQ(dance->numFrames(), count) << name;
      for (int i = 0; i < count; ++i) {
        const std::string& frame = frames[std::size_t(dance->frames[std::size_t(i)])].name;
        const int index = i == 0 ? first : first == 30 ? i - 1 : first + i;
        EXPECT_EQ(frame.rfind(prefix, 0), 0u) << name << " shows " << frame;
        EXPECT_EQ(rt::parseInt(frame.substr(prefix.size())), std::optional(index)) << name << " shows " << frame;
      }
    }
    std::set<std::string> danced;
    for (int b = 0; b < 2; ++b) {
      state->gf->dance();
      danced.insert(state->gf->animation.name());
      if (c.suffix.empty()) {
        EXPECT_EQ(state->gf->animation.frameName().rfind(prefix, 0), 0u);
      }
    }
    EXPECT_EQ(danced, (std::set<std::string>{"danceLeft" + c.suffix, "danceRight" + c.suffix}));
  }
}

TEST_F(PlayStateEventsTest, VervainsLaughHoldsTheFiguresAndHopsalotCheersOnTheTotalCount) {
  play(chart({}, "Vervain"));
  beat(264);
  EXPECT_TRUE(Character::overrideAnim);
  beat(269);
  EXPECT_TRUE(Character::overrideAnim);
  beat(270);
  EXPECT_FALSE(Character::overrideAnim);

  for (const std::string song : {"Hopsalot", "hopsalot"}) {
    SCOPED_TRACE(song);
    play(chart({}, song));
    state->totalBeats = 6;  // the base counts this beat as the 7th
    state->curBeat = 100;
    state->curStep = 400;
    state->beatHit();
    EXPECT_EQ(state->boyfriend->animation.name() == "hey", song == "Hopsalot");
  }
}

TEST_F(PlayStateEventsTest, TheCameraTurnsOnlyWhenTheSectionsSingerChanges) {
  play(chart({section(false), section(true)}));
  state->camFocus.clear();
  state->curStep = 0;
  state->followSectionSinger();
  EXPECT_EQ(state->camFocus, "dad");
  state->curStep = 16;
  state->followSectionSinger();
  EXPECT_EQ(state->camFocus, "bf");
  // The frames of the song would turn it back to section 0's singer.
  state->autoCam = false;
  h.stepFor(2.5);
  const flx::Point middle = state->boyfriend->getMidpoint();
  EXPECT_NEAR(state->camFollow->x, middle.x - 100, 1e-6);
  EXPECT_NEAR(state->camFollow->y, middle.y - 100, 1e-6);

  state->curStep = 0;
  state->followSectionSinger();
  EXPECT_EQ(state->camFocus, "bf");
}

TEST_F(PlayStateEventsTest, LaneLightsFinishTheLastFlashAndChatPopUpsNeedTheirSong) {
  for (bool flashing : {true, false}) {
    SCOPED_TRACE(flashing);
    flx::G::save().data.set("flashingLights", flashing);
    play(chart({}));
    auto& lights = state->lightSprites->members();
    state->flashNoteLight(0);
    EXPECT_DOUBLE_EQ(lights[0]->alpha(), flashing ? 1 : 0.525);
    state->flashNoteLight(2);
    EXPECT_DOUBLE_EQ(lights[0]->alpha(), 0);
    EXPECT_DOUBLE_EQ(lights[2]->alpha(), flashing ? 1 : 0.525);
    state->flashNoteLight(-1);
    EXPECT_DOUBLE_EQ(lights[2]->alpha(), 0);
  }

  testsupport::TraceCapture traces;
  state->discordMessage();
  EXPECT_FALSE(traces.has({"doin the discord thing"}));

  play(chart({}, "Vub"));
  ASSERT_EQ(state->shitGroup.size(), 4u);
  for (const auto& message : state->shitGroup) EXPECT_DOUBLE_EQ(message->alpha(), 0);
  state->discordMessage();
  EXPECT_TRUE(traces.has({"doin the discord thing"}));
  int shown = 0;
  for (const auto& message : state->shitGroup) shown += message->alpha() == 1;
  EXPECT_EQ(shown, 1);
  h.stepFor(6.1);
  for (const auto& message : state->shitGroup) EXPECT_DOUBLE_EQ(message->alpha(), 0);
}

}  // namespace
