#include "audio/PlaybackClock.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaybackClock, RunsOnBetweenBlocksButNotPastTheBlockOrBackwards) {
  std::int64_t now = 0;
  audio::PlaybackClock clock(44100, [&] { return now; });
  clock.blockStarted(0, 441);  // 10 ms
  struct Read {
    std::int64_t micros;
    std::int64_t heard;
  };
  for (Read r : {Read{0, 0}, Read{5000, 220}, Read{10000, 441}, Read{30000, 441}}) {
    now = r.micros;
    EXPECT_EQ(clock.heardFrames(), r.heard) << r.micros;
  }
  clock.blockStarted(441, 441);
  EXPECT_EQ(clock.heardFrames(), 441);
  now = 32000;
  EXPECT_EQ(clock.heardFrames(), 441 + 88);
  now = 31000;  // a clock that steps back does not move the position back
  EXPECT_EQ(clock.heardFrames(), 441 + 88);
}

// An output that hands a block out late, knowing when it was due, keeps the
// block's time: it runs from when it was due.
TEST(PlaybackClock, ABlockHeardFromAGivenTimeRunsFromThen) {
  std::int64_t now = 14000;
  audio::PlaybackClock clock(44100, [&] { return now; });
  clock.blockStarted(441, 441, 10000);
  EXPECT_EQ(clock.heardFrames(), 441 + 176);
  now = 30000;
  EXPECT_EQ(clock.heardFrames(), 882);
}

// An output paced by the clock hears every block when it is due, however
// late its thread hands it out: the position keeps running with the clock.
TEST(PlaybackClock, AClockThatRunsOnPassesTheBlockWhileTheNextIsLate) {
  std::int64_t now = 0;
  audio::PlaybackClock clock(44100, [&] { return now; }, audio::PlaybackClock::Overrun::RUN_ON);
  clock.blockStarted(0, 441);
  now = 30000;  // the next block, due at 10 ms, is not out yet
  EXPECT_EQ(clock.heardFrames(), 1323);
  clock.blockStarted(441, 441, 10000);  // handed out late, heard from when due
  EXPECT_EQ(clock.heardFrames(), 1323);
  now = 35000;
  EXPECT_EQ(clock.heardFrames(), 1543);
}

TEST(PlaybackClock, WithoutAClockEverythingMixedIsHeard) {
  audio::PlaybackClock clock(44100, {});
  clock.blockStarted(1000, 735);
  EXPECT_EQ(clock.heardFrames(), 1735);
}

}  // namespace
