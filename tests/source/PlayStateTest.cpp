#include "Paths.h"
#include "PlayState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AnimationDebug.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "DialogueBox.h"
#include "FreeplayState.h"
#include "Highscore.h"
#include "Main.h"
#include "PauseSubState.h"
#include "Song.h"
#include "config/Config.h"
#include "flx/core/G.h"
#include "flx/core/SubState.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Error.h"
#include "rt/Value.h"
#include "source/PlaySongTest.h"
#include "support/PlayChart.h"

namespace {

using flx::Key;
using playchart::chart;
using playchart::entry;
using playchart::section;

class PlayStateTest : public PlaySongTest {
 protected:
  /// Steps until the music has started.
  void stepToSong() {
    for (int i = 0; i < 144 * 10 && state->startingSong; ++i) h.step();
    ASSERT_FALSE(state->startingSong);
  }
  /// What the pause menu will do: paused, a sub-state over the play state.
  void pause() {
    state->paused = true;
    state->openSubState(std::make_shared<flx::SubState>());
  }
  /// One frame under the sub-state, then it closes.
  void resume() {
    h.step();
    state->closeSubState();
    h.step();
  }
  /// Pauses with the pause key, waits `seconds` in the menu and resumes
  /// with its first item.
  void pauseWithTheMenu(double seconds) {
    press(Key::ENTER);
    ASSERT_TRUE(std::dynamic_pointer_cast<PauseSubState>(state->subState()));
    h.stepFor(seconds);
    press(Key::SPACE);
    ASSERT_EQ(state->subState(), nullptr);
  }
  std::vector<double> pendingTimes() const {
    std::vector<double> times;
    for (const auto& note : state->unspawnNotes) times.push_back(note->strumTime);
    return times;
  }
};

TEST_F(PlayStateTest, BadChartsGiveThePlayableNotesInTimeOrderAndTraceWhatWasDropped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double huge = 1e300;
  rt::Value noNotes = rt::Value::object({{"mustHitSection", true}});
  play(chart({section(true, {entry(3000, 0), entry(nan, 1), entry(1000, nan), entry(2000, 2, nan),
                             entry(huge, 3), entry(500, 1, -40)}),
              noNotes, section(false, {entry(100, 0), entry(4000, 0, huge)})}));
  EXPECT_TRUE(h.hasTrace("has a note without a usable time or lane"));
  EXPECT_TRUE(h.hasTrace("held NaN ms; held 0 ms instead"));
  EXPECT_TRUE(h.hasTrace("held 1e+300 ms; held 600000 ms instead"));
  const std::vector<double> times = pendingTimes();
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(times.front(), 100);
  EXPECT_EQ(times.back(), huge);
  // The hold that was too long stops at ten minutes: one piece a step.
  EXPECT_EQ(times.size(), 6u + 600000 / 150);

  // It plays: the first note spawns and the opponent sings it.
  stepToSong();
  h.stepFor(0.5);
  EXPECT_TRUE(state->notes->members.front()->wasGoodHit);
}

TEST_F(PlayStateTest, AnEmptyChartPlaysItsMusicAndASongWithoutSoundFilesEndsAsItStarts) {
  play(chart({}));
  stepToSong();
  h.stepFor(1);
  EXPECT_GT(Conductor::songPosition, 900);
  EXPECT_TRUE(state->canPause);

  // No instrumental: nothing would ever end the song, so it ends at once.
  play(chart({section(false, {entry(500, 0)})}, "No Such Song"));
  stepToSong();
  EXPECT_TRUE(h.hasTrace("The song has no instrumental to play (assets/music/No Such Song_Inst.ogg)"));
  EXPECT_FALSE(state->canPause);
  h.step();
  EXPECT_TRUE(std::dynamic_pointer_cast<FreeplayState>(flx::G::state()));
}

TEST_F(PlayStateTest, ANoteSpawnsStrictlyBelow1500MsAheadAndOneAFrame) {
  play(chart({section(true, {entry(5000, 0), entry(5000, 1), entry(5000.1, 2)})}));
  // Hold the clock where it is set.
  state->startedCountdown = false;
  Conductor::songPosition = 3500;
  h.step();
  EXPECT_EQ(state->unspawnNotes.size(), 3u);
  Conductor::songPosition = 3500.1;
  for (std::size_t left : {2u, 1u, 1u}) {
    h.step();
    EXPECT_EQ(state->unspawnNotes.size(), left);
  }
  EXPECT_EQ(state->notes->length(), 2);
}

TEST_F(PlayStateTest, ReceptorsStandOnTheStrumLineOnceTheirIntroEnds) {
  for (bool downscroll : {false, true}) {
    SCOPED_TRACE(downscroll);
    flx::G::save().data.set("downscroll", downscroll);
    play(chart({}));
    h.stepFor(2.2);
    ASSERT_EQ(state->playerStrums->length(), 4);
    ASSERT_EQ(state->enemyStrums->length(), 4);
    const double line = downscroll ? 570 : 30;
    EXPECT_DOUBLE_EQ(state->strumLine->y, line);
    for (int lane = 0; lane < 4; ++lane) {
      const auto& mine = state->playerStrums->members[static_cast<std::size_t>(lane)];
      const auto& theirs = state->enemyStrums->members[static_cast<std::size_t>(lane)];
      EXPECT_DOUBLE_EQ(mine->x, 100 + 112 * lane + 640) << lane;
      EXPECT_DOUBLE_EQ(theirs->x, 100 + 112 * lane) << lane;
      EXPECT_DOUBLE_EQ(mine->y, line) << lane;
      EXPECT_DOUBLE_EQ(mine->alpha(), 1) << lane;
      EXPECT_EQ(mine->ID, lane);
    }
    EXPECT_EQ(state->strumLineNotes->length(), 8);
  }
}

TEST_F(PlayStateTest, NotesScrollToTheLineAndHoldPiecesAreCutAtTheReceptorsCentre) {
  for (bool downscroll : {false, true}) {
    SCOPED_TRACE(downscroll);
    flx::G::save().data.set("downscroll", downscroll);
    // An opponent's hold: its pieces are cut as they pass the line.
    play(chart({section(false, {entry(3200, 0, 600)})}));
    stepToSong();
    const double line = state->strumLine->y;
    const double receptorCentre = state->enemyStrums->members[0]->y + Note::swagWidth / 2;

    // 200 ms before its time the head is 90 px before the line.
    while (Conductor::songPosition < 3000) h.step();
    // Every beat sorts the live notes by y, so the head is found by kind.
    const auto& head = *std::ranges::find_if(state->notes->members, [](const auto& n) { return !n->isSustainNote; });
    const double late = Conductor::songPosition - 3200;
    EXPECT_NEAR(head->y, downscroll ? line + late * 0.45 : line - late * 0.45, 1e-9);
    EXPECT_NEAR(std::abs(head->y - line), 90, 4);

    while (Conductor::songPosition < 3200 + 300) h.step();
    int cut = 0;
    state->notes->forEachAlive([&](const std::shared_ptr<Note>& piece) {
      if (!piece->isSustainNote || !piece->clipRect) return;
      ++cut;
      const flx::Rect& clip = *piece->clipRect;
      if (downscroll) {
        // Flipped: the kept bottom of the frame ends at the receptor's centre.
        EXPECT_NEAR(piece->y + clip.height * piece->scale.y, receptorCentre, 1e-6);
        EXPECT_NEAR(clip.y + clip.height, piece->frameHeight(), 1e-6);
      } else {
        EXPECT_NEAR(piece->y + clip.y * piece->scale.y, receptorCentre, 1e-6);
      }
    });
    EXPECT_GE(cut, 1);
  }
}

TEST_F(PlayStateTest, TheCountdownAt100BpmTicksEvery600MsAndTheSongStartsWhenTheClockReachesZero) {
  play(chart({}));
  EXPECT_TRUE(state->startedCountdown);
  // Five beats before the song, less the frame that entered the state.
  EXPECT_NEAR(Conductor::songPosition, -3000, 1000.0 / 144 + 1e-9);
  // The countdown picture on the HUD, if one is showing.
  const auto shown = [&]() -> std::string {
    for (const auto& member : state->members) {
      const auto sprite = std::dynamic_pointer_cast<flx::Sprite>(member);
      if (!sprite || !sprite->exists || sprite->cameras != std::vector{state->camHUD} || !sprite->graphic()) continue;
      const std::string& key = sprite->graphic()->key();
      for (const char* picture : {"ready", "set", "go"}) {
        if (key.ends_with(std::string("/") + picture + ".png")) return picture;
      }
    }
    return "";
  };
  struct Check {
    double at;
    int ticks;
    bool starting;
    const char* sound;  // the count that has just played
    const char* picture;
  };
  int steps = 0;
  for (const Check c : {Check{0.59, 0, true, "", ""}, Check{0.61, 1, true, "intro3", ""},
                        Check{1.21, 2, true, "intro2", "ready"}, Check{1.81, 3, true, "intro1", "set"},
                        Check{2.41, 4, true, "introGo", "go"}, Check{2.99, 4, true, "", ""},
                        Check{3.01, 5, false, "", ""}}) {
    for (; steps < c.at * 144; ++steps) h.step();
    SCOPED_TRACE(c.at);
    EXPECT_EQ(state->startTimer->elapsedLoops(), c.ticks);
    EXPECT_EQ(state->startingSong, c.starting);
    if (*c.sound != 0) {
      EXPECT_EQ(playingCount(Paths::sound(c.sound)), 1);
    }
    EXPECT_EQ(shown(), c.picture);
  }
  ASSERT_TRUE(flx::G::sound().music);
  EXPECT_TRUE(flx::G::sound().music->playing());
  EXPECT_TRUE(state->vocals->playing());
  // A second start does nothing.
  const double position = Conductor::songPosition;
  state->startSong();
  EXPECT_DOUBLE_EQ(Conductor::songPosition, position);
}

// A resync puts the clock on the music as it stands in that frame; the
// frame's own elapsed must not be added on top, or the clock runs a frame
// ahead of the music (by however long that frame was) until the next one.
TEST_F(PlayStateTest, AFrameThatResynchronisesEndsWithTheClockOnTheMusic) {
  play(chart({}));
  stepToSong();
  h.stepFor(1);  // past the start's timed resync
  const auto& music = flx::G::sound().music;
  EXPECT_NEAR(Conductor::songPosition, music->time(), 1e-6) << "after the start's resync";

  // Voices 30 ms behind: the next step resynchronises, in a frame of 50 ms.
  state->vocals->setTime(music->time() - 30);
  const double before = Conductor::songPosition;
  h.setFrameTime(0.05);
  for (int frame = 0; frame < 10 && state->vocals->time() < music->time() - 1; ++frame) h.step();
  EXPECT_GT(Conductor::songPosition, before);
  EXPECT_NEAR(Conductor::songPosition, music->time(), 1e-6) << "after a step's resync";
  EXPECT_NEAR(state->vocals->time(), music->time(), 1e-6);
}

TEST_F(PlayStateTest, FreePlayCountsDownEvenWithADialogueFileAndStoryOpensTheBoxFirst) {
  PlayState::isStoryMode = false;
  play(Song::loadFromJson("popped", "popped"));
  EXPECT_TRUE(state->usesDialogue);
  EXPECT_TRUE(state->startedCountdown);
  EXPECT_FALSE(state->inCutscene);
  EXPECT_TRUE(state->camHUD->visible);

  PlayState::isStoryMode = true;
  play(Song::loadFromJson("popped", "popped"));
  EXPECT_FALSE(state->startedCountdown);
  EXPECT_TRUE(state->inCutscene);
  EXPECT_FALSE(state->camHUD->visible);
  std::shared_ptr<DialogueBox> box;
  for (const auto& member : state->members) {
    if (auto found = std::dynamic_pointer_cast<DialogueBox>(member)) box = found;
  }
  ASSERT_TRUE(box);
  EXPECT_EQ(box->cameras, flx::CameraList{state->camDialogue});
  // The clock stands still under the dialogue.
  h.stepFor(1);
  EXPECT_DOUBLE_EQ(Conductor::songPosition, -5000);
  box->finishThing();
  EXPECT_TRUE(state->startedCountdown);
  EXPECT_TRUE(state->camHUD->visible);
}

TEST_F(PlayStateTest, StoryCannedOpensWithoutCountdownAndStartsTheSongAfterOneSecond) {
  PlayState::isStoryMode = true;
  PlayState::storyPlaylist = {"Canned", "Intoxication"};
  play(Song::loadFromJson("canned", "canned"));
  EXPECT_TRUE(state->startedCountdown);
  EXPECT_EQ(state->playerStrums->length(), 4);
  EXPECT_TRUE(state->healthBar->visible);
  h.stepFor(0.98);
  EXPECT_TRUE(state->startingSong);
  h.stepFor(0.04);
  EXPECT_FALSE(state->startingSong);
  EXPECT_FALSE(state->preloadedChart.isNull());
}

TEST_F(PlayStateTest, TheScoreLineShowsTheComboTagFromX2AndTheRestUnlessAccuracyIsNone) {
  struct Case {
    const char* accuracySetting;
    int score, multiplier, misses;
    double accuracy;
    bool shortTruncate;
    const char* text;
  };
  const Case cases[] = {
      {"none", 0, 1, 0, 0, false, "Score: 0"},
      {"simple", 0, 1, 0, 0, false, "Score: 0 | Misses: 0 | Accuracy: 0%"},
      {"none", 700, 2, 3, 50, false, "Score: 700 [x2 Combo]"},
      {"complex", -125, 4, 2, 87.456, false, "Score: -125 [x4 Combo] | Misses: 2 | Accuracy: 87.46%"},
      {"simple", 10, 1, 0, 87.5, true, "Score: 10 | Misses: 0 | Accuracy: 88%"},
  };
  play(chart({}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    config::Config::accuracy = c.accuracySetting;
    state->songScore = c.score;
    state->comboMultiplier = c.multiplier;
    state->misses = c.misses;
    state->accuracy = c.accuracy;
    state->shortTruncate = c.shortTruncate;
    h.step();
    EXPECT_EQ(state->scoreTxt->text(), c.text);
  }
}

TEST_F(PlayStateTest, APausingSubStateHoldsTheCountdownOrTheSongAndClosingItResumesThem) {
  play(chart({}));
  h.stepFor(1);
  pause();
  EXPECT_FALSE(state->startTimer->active);
  resume();
  EXPECT_TRUE(state->startTimer->active);
  EXPECT_FALSE(state->paused);
  EXPECT_TRUE(state->invuln);

  // Paused in the frame the clock reaches 0: the instrumental is started
  // and held with the voices, so resuming plays the song.
  pause();
  state->startSong();
  const auto& music = flx::G::sound().music;
  EXPECT_FALSE(music->playing());
  EXPECT_FALSE(state->vocals->playing());
  resume();
  EXPECT_TRUE(music->playing());
  EXPECT_TRUE(state->vocals->playing());

  h.stepFor(1);
  pause();
  EXPECT_FALSE(music->playing());
  EXPECT_FALSE(state->vocals->playing());
  resume();
  EXPECT_TRUE(music->playing());
  EXPECT_NEAR(state->vocals->time(), music->time(), 20);
}

// The menu's resume is asked for in the menu's own update; the play state
// must run on from the next frame, or its clock stays a frame behind the
// music (under the resync bound, so for the rest of the song).
TEST_F(PlayStateTest, AfterEveryResumeFromThePauseMenuTheClockIsOnTheMusic) {
  for (const double fps : {60.0, 144.0}) {
    SCOPED_TRACE(fps);
    h.setFrameTime(1 / fps);
    play(chart({}));
    stepToSong();
    h.stepFor(1);  // past the start's timed resync
    const auto& music = flx::G::sound().music;
    for (int pause = 1; pause <= 3; ++pause) {
      SCOPED_TRACE(pause);
      pauseWithTheMenu(0.5);
      for (int frame = 0; frame < 10; ++frame) {
        EXPECT_NEAR(Conductor::songPosition, music->time(), 1) << "frame " << frame;
        h.step();
      }
      h.stepFor(0.5);
    }
  }
}

// Each tick comes in the frame in which the clock reaches its beat (the
// five beats before the song at 100 BPM), also after pauses between ticks.
TEST_F(PlayStateTest, ACountdownPausedBetweenItsTicksKeepsItsBeat) {
  for (const double fps : {60.0, 144.0}) {
    SCOPED_TRACE(fps);
    h.setFrameTime(1 / fps);
    play(chart({}));
    int ticks = state->startTimer->elapsedLoops();
    int pausedBefore = 0;  // the ticks counted at the last pause
    for (int frame = 0; state->startingSong && frame < 10 * 144; ++frame) {
      // Pause half-way from the second tick to the third and from the third to the fourth.
      if ((ticks == 2 || ticks == 3) && pausedBefore != ticks && Conductor::songPosition > -2700 + 600 * ticks) {
        pausedBefore = ticks;
        pauseWithTheMenu(0.3);
        ASSERT_EQ(state->startTimer->elapsedLoops(), ticks);
        continue;
      }
      const double before = Conductor::songPosition;
      h.step();
      if (state->startTimer->elapsedLoops() == ticks) continue;
      ++ticks;
      SCOPED_TRACE(testing::Message() << "tick " << ticks);
      const double beat = -3000 + 600 * ticks;
      EXPECT_GE(Conductor::songPosition, beat - 1e-6);
      EXPECT_LT(before, beat + 1e-6);
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(pausedBefore, 3);
  }
}

TEST_F(PlayStateTest, ShiftTabTogglesAutoplay) {
  play(chart({}));
  tap(Key::TAB);
  EXPECT_FALSE(state->autoplay);
  h.pressFlxKey(Key::SHIFT);
  for (bool expected : {true, false}) {
    tap(Key::TAB);
    EXPECT_EQ(state->autoplay, expected);
  }
  h.releaseFlxKey(Key::SHIFT);
}

TEST_F(PlayStateTest, SevenOpensTheChartEditorOnTheSongAndAKeyPressedDuringTheTransitionStartsNoOtherSwitch) {
  useDefaultTransitions();
  PlayState::sectionStart = true;
  const rt::Value song = chart({});
  play(song);
  tap(Key::SEVEN);
  EXPECT_FALSE(PlayState::sectionStart);
  h.step();
  tap(Key::EIGHT);
  tap(Key::SEVEN);
  h.stepFor(1);
  auto editor = std::dynamic_pointer_cast<ChartingState>(flx::G::state());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->_song, song);
}

TEST_F(PlayStateTest, EightOpensTheOffsetEditorOnTheOpponentThePlayerWithShiftOrTheGirlfriendWithControl) {
  struct Case {
    int held;
    const char* character;
  };
  for (const Case& c : {Case{Key::NONE, "dad"}, Case{Key::SHIFT, "bf"}, Case{Key::CONTROL, "gf"}}) {
    PlayState::sectionStart = true;
    play(chart({}));
    if (c.held != Key::NONE) h.pressFlxKey(c.held);
    tap(Key::EIGHT);
    if (c.held != Key::NONE) h.releaseFlxKey(c.held);
    h.step();
    auto editor = std::dynamic_pointer_cast<AnimationDebug>(flx::G::state());
    ASSERT_TRUE(editor) << c.character;
    EXPECT_EQ(editor->daAnim, c.character);
    EXPECT_FALSE(PlayState::sectionStart);
  }
}

TEST_F(PlayStateTest, TheSongsEndSavesTheScoreAndReturnsToFreePlay) {
  PlayState::sectionStart = true;
  play(chart({}));
  stepToSong();
  state->songScore = 1234;
  flx::G::sound().music->onComplete();
  EXPECT_FALSE(state->canPause);
  EXPECT_FALSE(PlayState::sectionStart);
  EXPECT_EQ(Highscore::getScore("Tutorial", 1), 1234);
  // Nothing restarts the finished instrumental while the screen changes.
  state->resyncVocals();
  EXPECT_FALSE(flx::G::sound().music->onComplete);
  h.step();
  EXPECT_TRUE(std::dynamic_pointer_cast<FreeplayState>(flx::G::state()));
}

// The judging inside the real frame: SHIFT + TAB hands the player's side to
// autoplay, which hits each note at most 16.67 ms early, so every head is
// "sick" and the score is 350 a head; the frame keeps health at 2 at most.
TEST_F(PlayStateTest, AutoplayPlaysEveryNoteSickAndTheFrameClampsHealth) {
  config::Config::configCheck();  // the settings' defaults, as start-up writes them
  play(chart({section(true, {entry(600, 0), entry(900, 1, 300), entry(1500, 2), entry(1800, 3), entry(1800, 0)}),
              section(false, {entry(2400, 1)})}));
  stepToSong();
  h.pressFlxKey(Key::SHIFT);
  tap(Key::TAB);
  h.releaseFlxKey(Key::SHIFT);
  ASSERT_TRUE(state->autoplay);
  state->health = 1.99;
  for (int i = 0; i < 144 * 5 && Conductor::songPosition < 2600; ++i) h.step();
  EXPECT_EQ(state->misses, 0);
  EXPECT_EQ(state->songScore, 5 * 350);
  EXPECT_DOUBLE_EQ(state->totalNotesHit, 7);  // five heads and two hold pieces
  EXPECT_DOUBLE_EQ(state->accuracy, 100);
  EXPECT_DOUBLE_EQ(state->health, 2);
}

// A note that scrolls past unhit is a miss even while the player is
// invulnerable, without a sound; with "-glimbymode" it ends the program.
TEST_F(PlayStateTest, ANoteThatScrollsPastCostsEvenDuringInvulnerability) {
  for (bool glimby : {false, true}) {
    SCOPED_TRACE(glimby);
    Main::glimbymode = glimby;
    config::Config::configCheck();
    play(chart({section(true, {entry(600, 0)})}));
    stepToSong();
    state->setBoyfriendInvuln(10);
    const auto stepTo = [&](double time) {
      for (int i = 0; i < 144 * 2 && Conductor::songPosition < time; ++i) h.step();
    };
    // The note leaves its window 133.33 ms after its time.
    stepTo(700);
    const int sounds = playingSounds();
    if (glimby) {
      try {
        stepTo(1000);
        ADD_FAILURE() << "the program did not end";
      } catch (const rt::ExitRequest& exit) {
        EXPECT_EQ(exit.code, 0);
      }
      continue;
    }
    stepTo(800);
    EXPECT_EQ(state->misses, 1);
    EXPECT_NEAR(state->health, 1 - 0.055 * config::Config::healthDrainMultiplier, 1e-12);
    EXPECT_EQ(state->songScore, -100);
    EXPECT_EQ(playingSounds(), sounds);
    EXPECT_DOUBLE_EQ(state->vocals->volume(), 0);
  }
}

}  // namespace
