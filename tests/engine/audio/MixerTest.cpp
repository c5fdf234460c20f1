#include "audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CardFixture.h"
#include "OggFixture.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundLoader.h"
#include "audio/Voice.h"
#include "backend/null/NullAudioDriver.h"

namespace {

using audio::SoundBuffer;

// Stereo frames whose left sample is the frame number / 1e5 and right its
// negative, so every output sample says where it came from.
std::shared_ptr<const SoundBuffer> ramp(int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    samples.push_back(static_cast<float>(i) / 1e5f);
    samples.push_back(-static_cast<float>(i) / 1e5f);
  }
  return SoundBuffer::fromPcm("ramp", 44100, 2, std::move(samples));
}

std::shared_ptr<const SoundBuffer> constant(float value, int frames) {
  return SoundBuffer::fromPcm("constant", 44100, 2, std::vector<float>(static_cast<std::size_t>(frames) * 2, value));
}

class MixerTest : public testing::Test {
 protected:
  backend::NullAudioDriver driver;
  const std::shared_ptr<audio::Mixer>& mixer = driver.mixer();
};

TEST_F(MixerTest, PositionsFollowThePulledTimeToTheSample) {
  audio::Voice voice(mixer, ramp(44100));
  voice.play(0);
  driver.capture(true);
  for (int step = 1; step <= 100; ++step) {
    driver.pull(1.0 / 144);
    const double exact = step * 44100.0 / 144;
    EXPECT_LE(std::abs(static_cast<double>(mixer->position(1)) - exact), 0.5) << step;
    EXPECT_DOUBLE_EQ(voice.timeMs(), static_cast<double>(mixer->position(1)) * 1000 / 44100);
  }
  const auto& out = driver.captured();
  for (std::size_t frame = 0; frame < out.size() / 2; frame += 997) {
    ASSERT_FLOAT_EQ(out[2 * frame], static_cast<float>(frame) / 1e5f);
    ASSERT_FLOAT_EQ(out[2 * frame + 1], -static_cast<float>(frame) / 1e5f);
  }
}

TEST_F(MixerTest, StartHaltAndJump) {
  audio::Voice voice(mixer, ramp(44100));
  voice.play(250);
  EXPECT_DOUBLE_EQ(voice.timeMs(), 250);  // before anything is mixed
  driver.capture(true);
  driver.pullFrames(100);
  EXPECT_FLOAT_EQ(driver.captured()[0], 11025 / 1e5f);
  EXPECT_EQ(mixer->position(1), 11125);

  voice.halt();
  driver.pullFrames(100);
  EXPECT_FALSE(voice.playing());
  EXPECT_EQ(mixer->position(1), 11125);
  EXPECT_FLOAT_EQ(driver.captured()[2 * 150], 0);

  voice.play(0);
  voice.play(500);  // the last request before a mix wins
  driver.pullFrames(10);
  EXPECT_FLOAT_EQ(driver.captured()[2 * 200], 22050 / 1e5f);
  EXPECT_EQ(mixer->position(1), 22060);
}

TEST_F(MixerTest, TheEndIsQueuedForTheMainThreadAndLeavesSilence) {
  audio::Voice voice(mixer, ramp(1000));
  int ended = 0;
  voice.onEnded([&] { ++ended; });
  voice.play(0);
  driver.capture(true);
  driver.pullFrames(1500);
  EXPECT_FALSE(voice.playing());
  EXPECT_EQ(mixer->position(1), 1000);
  EXPECT_EQ(ended, 0);  // only in dispatch
  mixer->dispatchEnded();
  mixer->dispatchEnded();
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(driver.captured()[2 * 999], 999 / 1e5f);
  EXPECT_FLOAT_EQ(driver.captured()[2 * 1000], 0);
}

TEST_F(MixerTest, AnEndIsDroppedWhenTheVoiceIsPlayedOrHaltedBeforeItsDispatch) {
  for (bool playedAgain : {true, false}) {
    SCOPED_TRACE(playedAgain ? "played again" : "halted");
    audio::Voice voice(mixer, ramp(100));
    int ended = 0;
    voice.onEnded([&] { ++ended; });
    voice.play(0);
    driver.pullFrames(150);  // its end is queued
    if (playedAgain) {
      voice.play(1);
    } else {
      voice.halt();
    }
    mixer->dispatchEnded();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(voice.playing(), playedAgain);
    driver.pullFrames(150);
    mixer->dispatchEnded();
    EXPECT_EQ(ended, playedAgain ? 1 : 0) << "the new run's own end";
  }
}

TEST_F(MixerTest, AVoiceRemovedBeforeDispatchIsNotCalledBack) {
  int ended = 0;
  {
    audio::Voice voice(mixer, ramp(10));
    voice.onEnded([&] { ++ended; });
    voice.play(0);
    driver.pullFrames(20);
  }
  mixer->dispatchEnded();
  EXPECT_EQ(ended, 0);
}

TEST_F(MixerTest, VolumeAndPanScaleEachSide) {
  struct Case {
    double volume, pan;
    float left, right;
  };
  const Case cases[] = {
      {1, 0, 0.5f, 0.5f}, {0.5, 0, 0.25f, 0.25f}, {1, -1, 0.5f, 0}, {1, 1, 0, 0.5f}, {1, 0.5, 0.25f, 0.5f}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    backend::NullAudioDriver output;
    audio::Voice voice(output.mixer(), constant(0.5f, 100));
    voice.setGain(c.volume, c.pan);
    voice.play(0);
    output.capture(true);
    output.pullFrames(1);
    EXPECT_FLOAT_EQ(output.captured()[0], c.left) << c.volume << " " << c.pan;
    EXPECT_FLOAT_EQ(output.captured()[1], c.right) << c.volume << " " << c.pan;
  }
  audio::Voice a(mixer, constant(0.25f, 100));
  audio::Voice b(mixer, constant(0.5f, 100));
  a.play(0);
  b.play(0);
  driver.capture(true);
  driver.pullFrames(1);
  EXPECT_FLOAT_EQ(driver.captured()[0], 0.75f);
}

// A 441 Hz tone at 22.05 kHz, mono: it must play for one second, at 441 Hz,
// with its position in its own frames.
TEST_F(MixerTest, ASourceAtAnotherRatePlaysAtTheRightSpeed) {
  auto samples = audiotest::tone(441, 1.0, 22050, 1);
  audio::Voice voice(mixer, SoundBuffer::fromPcm("low.ogg", 22050, 1, std::move(samples)));
  voice.play(0);
  driver.capture(true);
  driver.pull(0.5);
  EXPECT_NEAR(static_cast<double>(mixer->position(1)), 11025, 64);
  EXPECT_NEAR(voice.timeMs(), 500, 3);
  while (voice.playing()) driver.pullFrames(512);
  EXPECT_EQ(mixer->position(1), 22050);

  const auto& out = driver.captured();
  std::size_t last = out.size() / 2;
  while (last > 0 && out[2 * (last - 1)] == 0) --last;
  EXPECT_NEAR(static_cast<double>(last), 44100, 64);
  int rising = 0;
  for (std::size_t i = 4410; i + 1 < 4410 + 44100 / 2; ++i) {
    if (out[2 * i] < 0 && out[2 * (i + 1)] >= 0) ++rising;
  }
  EXPECT_NEAR(rising, 441 / 2, 1);
}

// Clicks every 2500 source frames: where each lands in the output says which
// source frame was mixed there, whatever the resampler does to the level.
std::shared_ptr<const SoundBuffer> clicks(int rate, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(rate * seconds), 0.0f);
  for (std::size_t at = 2500; at < samples.size(); at += 2500) samples[at] = 1.0f;
  return SoundBuffer::fromPcm("clicks", rate, 1, std::move(samples));
}

// The source frame of each click heard in `out` (mono source, stereo out),
// counted back from `endPosition`, the voice's position once `out` was mixed,
// minus the frame the click really is at, in ms. 0 when time is exact.
double worstClickErrorMs(const std::vector<float>& out, std::int64_t endPosition, int rate) {
  const double perOutputFrame = static_cast<double>(rate) / 44100;
  const auto frames = static_cast<std::int64_t>(out.size() / 2);
  double worst = 0;
  for (std::int64_t j = 1; j + 1 < frames; ++j) {
    const float before = out[2 * (j - 1)], peak = out[2 * j], after = out[2 * (j + 1)];
    if (peak < 0.2f || peak < before || peak < after) continue;
    const double at = static_cast<double>(j) + 0.5 * (before - after) / (before - 2 * peak + after);
    const double source = static_cast<double>(endPosition) - (static_cast<double>(frames) - at) * perOutputFrame;
    const double error = (source - std::round(source / 2500) * 2500) * 1000 / rate;
    if (std::abs(error) > std::abs(worst)) worst = error;
  }
  return worst;
}

// After a non-zero start and after a seek, at a rate the mixer converts, the
// position is the source frame that was mixed, two seconds on as at once.
TEST_F(MixerTest, ASourceAtAnotherRateKeepsItsPositionOnTheMixedFrame) {
  for (int rate : {22050, 48000}) {
    backend::NullAudioDriver output;
    audio::Voice voice(output.mixer(), clicks(rate, 8));
    output.capture(true);
    for (double fromMs : {1234.0, 4321.0}) {  // a start, then a seek while playing
      voice.play(fromMs);
      const auto before = static_cast<std::ptrdiff_t>(output.captured().size());
      for (int step = 0; step < 120; ++step) output.pull(1.0 / 60);
      const std::vector<float> heard(output.captured().begin() + before, output.captured().end());
      const std::int64_t position = output.mixer()->position(1);
      EXPECT_NEAR(worstClickErrorMs(heard, position, rate), 0, 0.05) << rate << " Hz from " << fromMs << " ms";
      EXPECT_NEAR(voice.timeMs(), fromMs + 2000, 0.05) << rate << " Hz from " << fromMs << " ms";
    }
  }
}

// On a card, a voice started or resumed between two blocks at the time
// another voice is heard at plays with it to the sample: the vocals after
// their resync to the instrumental. The instrumental clicks on the left, the
// voice on the right, at the same frame of each.
TEST_F(MixerTest, AVoiceStartedInsideABlockLinesUpWithTheOneItTakesTheTimeOf) {
  using Step = std::function<void(audiotest::BlockCard&, audio::Voice& voice)>;
  struct Case {
    const char* name;
    Step before;               // the voice's run before it takes the music's time
    std::int64_t takesTimeAt;  // the output frame it does so at, inside a block
  };
  const Case cases[] = {
      {"a start", [](auto&, auto&) {}, 200},
      {"a resume after a pause",
       [](audiotest::BlockCard& card, audio::Voice& voice) {
         voice.play(0);
         card.runTo(700);
         voice.halt();
       },
       1300},
      {"a jump of a playing voice", [](auto&, audio::Voice& voice) { voice.play(300); }, 900},
  };
  constexpr std::int64_t kClick = 2500;
  for (const auto& c : cases) {
    audiotest::BlockCard card;
    audio::Voice music(card.output->mixer(), audiotest::clickTrack(8000, kClick, 0));
    audio::Voice voice(card.output->mixer(), audiotest::clickTrack(8000, kClick, 1));
    music.play(0);
    c.before(card, voice);
    card.runTo(c.takesTimeAt);
    voice.play(music.timeMs());
    EXPECT_DOUBLE_EQ(voice.timeMs(), music.timeMs()) << c.name << ", asked for";
    card.runTo(1800);
    EXPECT_DOUBLE_EQ(voice.timeMs(), music.timeMs()) << c.name << ", mixed";
    card.runTo(4000);
    const auto& out = card.output->captured();
    EXPECT_EQ(audiotest::clickAt(out, 0), kClick) << c.name;
    EXPECT_EQ(audiotest::clickAt(out, 1), kClick) << c.name;
  }
}

// An effect started inside a block keeps its attack: it plays from its
// first frame in the next block, and reads its start until then.
TEST_F(MixerTest, ASoundStartedFromItsBeginningInsideABlockPlaysItsFirstFrame) {
  audiotest::BlockCard card;
  audio::Voice effect(card.output->mixer(), audiotest::clickTrack(2000, 0, 1));
  card.runTo(200);
  effect.play(0);
  card.runTo(500);
  EXPECT_EQ(effect.timeMs(), 0);
  card.runTo(1200);
  EXPECT_EQ(audiotest::clickAt(card.output->captured(), 1), audiotest::BlockCard::kBlockFrames);
}

TEST_F(MixerTest, AStreamedSoundPlaysLikeItsDecodedBuffer) {
  const auto bytes = audiotest::encodeOgg(audiotest::tone(300, 1.0, 44100, 2), 44100, 2);
  audio::Voice decoded(mixer, audio::decodeSound("a.ogg", bytes, false));
  backend::NullAudioDriver other;
  audio::Voice streamed(other.mixer(), audio::decodeSound("a.ogg", bytes, true));
  for (auto* voice : {&decoded, &streamed}) voice->play(400);
  driver.capture(true);
  other.capture(true);
  driver.pull(0.7);
  other.pull(0.7);
  ASSERT_EQ(driver.captured().size(), other.captured().size());
  for (std::size_t i = 0; i < driver.captured().size(); i += 101) {
    ASSERT_NEAR(driver.captured()[i], other.captured()[i], 1e-4) << i;
  }
  EXPECT_FALSE(streamed.playing());
  EXPECT_EQ(other.mixer()->position(1), 44100);
}

TEST_F(MixerTest, AStreamedSoundWhosePositionsCannotBeRecountedEndsAtTheLengthItsLastPageClaims) {
  // With a page damaged, the audio cannot be counted and may decode on past
  // that length; its position stops there, and so does what is heard, with
  // or without a rate conversion.
  for (const int rate : {44100, 48000}) {
    auto bytes = audiotest::withDeclaredLength(audiotest::encodeOgg(audiotest::tone(300, 3.0, rate, 2), rate, 2), rate / 2);
    const auto pages = audiotest::pageStarts(bytes);
    bytes[pages[pages.size() - 2] + 100] ^= 0x5A;
    auto buffer = audio::decodeSound("short.ogg", bytes, true);
    ASSERT_EQ(buffer->frames(), rate / 2);
    backend::NullAudioDriver output;
    audio::Voice voice(output.mixer(), buffer);
    voice.play(0);
    output.capture(true);
    output.pull(1.0);
    EXPECT_FALSE(voice.playing()) << rate;
    const auto& heard = output.captured();
    ASSERT_EQ(heard.size(), 2u * 44100) << rate;
    // The resampler's last frames may run a few past the half second.
    for (std::size_t i = 2 * (44100 / 2 + 64); i < heard.size(); ++i) ASSERT_EQ(heard[i], 0.0f) << rate << " " << i;
  }
}

}  // namespace
