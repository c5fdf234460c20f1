#include "play/SongClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Conductor.h"
#include "audio/SoundBuffer.h"
#include "flx/sound/SoundFrontEnd.h"
#include "source/GameTest.h"

namespace {

/// Ten seconds of silence, standing for a song's track.
std::shared_ptr<const audio::SoundBuffer> track() {
  constexpr std::size_t frames = 10 * 44100;
  return audio::SoundBuffer::fromPcm("track.ogg", 44100, 2, std::vector<float>(frames * 2, 0.0f));
}

// The clock on a headless engine whose sounds only move when set: the
// instrumental is the engine's music, the voices a sound of their own.
class SongClockTest : public GameTest {
 protected:
  SongClockTest() { vocals->loadEmbedded(track()); }

  /// The music and the voices playing from `musicAt` and `vocalsAt`, the
  /// clock at `clockAt`.
  void playAt(double musicAt, double vocalsAt, double clockAt) {
    flx::Sound& music = flx::G::sound().playMusic(track(), 1, false);
    music.setTime(musicAt);
    vocals->play();
    vocals->setTime(vocalsAt);
    Conductor::songPosition = clockAt;
  }
  flx::Sound& music() { return *flx::G::sound().music; }

  play::SongClock clock;
  std::shared_ptr<flx::Sound> vocals = std::make_shared<flx::Sound>();
};

TEST_F(SongClockTest, BeforeTheMusicTheClockStandsStillUntilTheCountdownAndRunsToTheSongsStart) {
  struct Case {
    bool startingSong, startedCountdown;
    double from, elapsed, to;
    bool reachesStart;
  };
  const Case cases[] = {
      {true, false, -5000, 0.5, -5000, false},  // under a dialogue
      {true, true, -3000, 0.5, -2500, false},
      {true, true, -10, 0.01, 0, true},  // the start is reached at 0 exactly
      {true, true, -5, 0.01, 5, true},
      {false, false, 1000, 0.05, 1050, false},  // the music plays: it runs on
      {false, true, -2, 0.01, 8, false},        // and never starts the song again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startingSong << c.startedCountdown << " " << c.from);
    Conductor::songPosition = c.from;
    EXPECT_EQ(clock.advance(c.elapsed, c.startingSong, c.startedCountdown), c.reachesStart);
    EXPECT_NEAR(Conductor::songPosition, c.to, 1e-9);
  }
}

TEST_F(SongClockTest, ResyncPutsTheVoicesAndTheClockOnTheMusicAndResumesAPausedOne) {
  playAt(1200, 1500, 1700);
  music().pause();
  clock.resyncVocals(*vocals);
  EXPECT_TRUE(music().playing());
  EXPECT_TRUE(vocals->playing());
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 1200);
  EXPECT_DOUBLE_EQ(vocals->time(), 1200);
}

// The start's timer runs before the frame's update: that frame's advance
// would set the clock a frame ahead of the music it was just put on.
TEST_F(SongClockTest, TheStartsTimedResyncLeavesOutTheAdvanceOfItsOwnFrameOnly) {
  playAt(300, 320, 310);
  clock.resyncBeforeAdvance(*vocals);
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 300);
  EXPECT_FALSE(clock.advance(0.05, false, true));
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 300);
  clock.advance(0.05, false, true);
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 350);
}

TEST_F(SongClockTest, VoicesMoreThan20MsOffTheClockAreResynchronisedAtTheStep) {
  struct Case {
    double off;
    bool needsVoices, resync;
  };
  const Case cases[] = {
      {20, true, false}, {-20, true, false}, {20.5, true, true}, {-20.5, true, true},
      {500, false, false},  // a chart without voices never resynchronises them
  };
  for (const Case c : cases) {
    SCOPED_TRACE(c.off);
    playAt(1000, 1500 + c.off, 1500);
    clock.checkDrift(10, *vocals, c.needsVoices);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, c.resync ? 1000 : 1500);
    EXPECT_DOUBLE_EQ(vocals->time(), c.resync ? 1000 : 1500 + c.off);
  }
}

// A clock that runs away from the music shows at the step, but only once it
// has been put on the music: until the start's resync it runs on from the
// countdown.
TEST_F(SongClockTest, AStepTracesAClockMoreThan20MsOffThePlayingMusicOnceItWasPutOnIt) {
  const char* traced = "the song clock is";
  clock.songStarted();
  playAt(1000, 1030, 1030);
  clock.checkDrift(4, *vocals, false);
  EXPECT_FALSE(h.hasTrace(traced));

  clock.resyncVocals(*vocals);
  struct Case {
    double off;
    bool traces;
  };
  for (const Case c : {Case{20, false}, Case{-20, false}, Case{25, true}}) {
    SCOPED_TRACE(c.off);
    h.clearTraces();
    Conductor::songPosition = music().time() + c.off;
    clock.checkDrift(8, *vocals, false);
    EXPECT_EQ(h.hasTrace(traced), c.traces);
  }
  EXPECT_TRUE(h.hasTrace("Step 8: the song clock is 25 ms off the instrumental"));

  music().pause();
  h.clearTraces();
  clock.checkDrift(12, *vocals, false);
  EXPECT_FALSE(h.hasTrace(traced)) << "no music playing";

  clock.songStarted();
  music().play();
  clock.checkDrift(16, *vocals, false);
  EXPECT_FALSE(h.hasTrace(traced)) << "a new start";
}

TEST_F(SongClockTest, OnceStoppedNothingRestartsTheMusicOrMovesTheClock) {
  playAt(1000, 1500, 1500);
  clock.resyncVocals(*vocals);
  music().stop();
  Conductor::songPosition = 2000;
  clock.stop();
  EXPECT_TRUE(clock.stopped());
  clock.resyncVocals(*vocals);
  clock.checkDrift(20, *vocals, true);
  EXPECT_FALSE(music().playing());
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 2000);
  EXPECT_FALSE(h.hasTrace("the song clock is"));
}

TEST_F(SongClockTest, WithoutMusicAResyncDoesNothing) {
  vocals->play();
  vocals->setTime(700);
  Conductor::songPosition = 100;
  clock.checkDrift(4, *vocals, true);
  EXPECT_DOUBLE_EQ(Conductor::songPosition, 100);
  EXPECT_DOUBLE_EQ(vocals->time(), 700);
}

}  // namespace
