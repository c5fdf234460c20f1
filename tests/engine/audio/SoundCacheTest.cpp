/*
 * Checks a cache that hands out shared sound buffers by path: bypassing it, dropping an entry
 * while a voice plays it, and filling it from a second thread. The fixture's loader makes one
 * second of stereo samples and counts its runs, so the count tells hits from misses.
 */
#include "audio/SoundCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "audio/Voice.h"
#include "backend/null/NullAudioDriver.h"

namespace {

class SoundCacheTest : public testing::Test {
 protected:
  // Atomic because the loader runs on the worker as well as the main thread. Declared before the
  // cache so that it outlives the loader that uses it.
  std::atomic<int> loads{0};
  audio::SoundCache cache{[this](const std::string& id) {
    ++loads;
    return audio::SoundBuffer::fromPcm(id, 44100, 2, std::vector<float>(2 * 44100, 0.25f));
  }};
};

TEST_F(SoundCacheTest, UseCacheFalseNeitherReadsNorWrites) {
  auto first = cache.get("assets/sounds/a.ogg");
  EXPECT_EQ(cache.get("assets/sounds/a.ogg"), first);
  EXPECT_EQ(loads, 1);

  EXPECT_NE(cache.get("assets/sounds/a.ogg", false), first);
  EXPECT_EQ(cache.get("assets/sounds/b.ogg", false)->source(), "assets/sounds/b.ogg");
  EXPECT_FALSE(cache.has("assets/sounds/b.ogg"));
  // One cached load of a, then one uncached load each for a and b.
  EXPECT_EQ(loads, 3);
}

TEST_F(SoundCacheTest, DroppingAnEntryKeepsAPlayingBufferAlive) {
  backend::NullAudioDriver driver;
  cache.get("assets/music/x.ogg");
  cache.get("assets/sounds/y.ogg");
  audio::Voice voice(driver.mixer(), cache.get("assets/music/x.ogg"));
  // Weak, so that the test itself holds no share of the buffer.
  std::weak_ptr<const audio::SoundBuffer> watch = voice.buffer();
  voice.play(0);
  cache.removePrefix("assets/music/");
  EXPECT_FALSE(cache.has("assets/music/x.ogg"));
  EXPECT_TRUE(cache.has("assets/sounds/y.ogg"));
  driver.pull(0.5);
  EXPECT_FALSE(watch.expired());
  EXPECT_DOUBLE_EQ(voice.timeMs(), 500);
}

TEST_F(SoundCacheTest, AWorkerCanInsertWhileTheMainThreadReads) {
  std::thread worker([this] {
    for (int i = 0; i < 200; ++i) cache.get("assets/music/" + std::to_string(i) + ".ogg");
  });
  for (int round = 0; round < 2000; ++round) {
    cache.has("assets/music/" + std::to_string(round % 200) + ".ogg");
    cache.get("assets/sounds/main.ogg");
  }
  worker.join();
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(cache.has("assets/music/" + std::to_string(i) + ".ogg"));
  // 200 worker paths plus main.ogg once; has() loads nothing.
  EXPECT_EQ(loads, 201);
}

}  // namespace
