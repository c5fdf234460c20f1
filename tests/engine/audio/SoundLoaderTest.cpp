/*
 * Decodes an encoded test tone, whole and streamed, and checks length, format, seeking and what
 * happens to damaged or untruthful files. The tone, its encoded bytes and the page offsets are
 * built once, and the helpers derive broken copies from them. Bad input never yields a null buffer
 * here: it gives a shorter or empty one, and a captured trace line names the source and the
 * reason.
 */
#include "audio/SoundLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "OggFixture.h"
#include "support/TraceCapture.h"
#include "audio/OggDecoder.h"
#include "audio/OggPageCheck.h"
#include "audio/OggPositions.h"

namespace {

using audiotest::encodeOgg;
using audiotest::tone;
using testing::HasSubstr;

// 3 s at 44100 Hz is 132300 frames, or 264600 interleaved samples; the lengths expected below rest
// on this. The three constants must stay in this order, since each is initialised from the one
// before it.
const std::vector<float> kTone = tone(440, 3.0, 44100, 2);  // long enough for several audio pages
const audio::SoundBuffer::Bytes kOgg = encodeOgg(kTone, 44100, 2);

TEST(SoundLoader, DecodesTheExactLengthAndFormat) {
  for (bool streamed : {false, true}) {
    auto buffer = audio::decodeSound("tone.ogg", kOgg, streamed);
    EXPECT_EQ(buffer->streamed(), streamed);
    EXPECT_EQ(buffer->sampleRate(), 44100);
    EXPECT_EQ(buffer->channels(), 2);
    EXPECT_EQ(buffer->frames(), 132300);
    EXPECT_DOUBLE_EQ(buffer->lengthMs(), 3000.0);
  }
  auto pcm = audio::decodeSound("tone.ogg", kOgg, false);
  // Asserted, not just expected, because the next check indexes into the samples. Index 2 * 1000
  // is the first channel of frame 1000.
  ASSERT_EQ(pcm->samples().size(), kTone.size());
  // Lossy, but the same tone.
  EXPECT_NEAR(pcm->samples()[2 * 1000], kTone[2 * 1000], 0.05);
}

TEST(SoundLoader, SeekingAStreamLandsOnTheSameSamplesAsTheDecodedBuffer) {
  auto pcm = audio::decodeSound("tone.ogg", kOgg, false);
  audio::OggDecoder decoder("tone.ogg", std::make_shared<const audio::SoundBuffer::Bytes>(kOgg));
  // The first frame, one in the middle of the stream and the very last one, 132300 - 1.
  for (std::int64_t frame : {std::int64_t{0}, std::int64_t{12345}, std::int64_t{132299}}) {
    decoder.seek(frame);
    float got[2];
    ASSERT_EQ(decoder.read(got, 1), 1) << frame;
    EXPECT_NEAR(got[0], pcm->samples()[2 * frame], 1e-4) << frame;
  }
  // The length itself is a valid seek target: it stands just past the last frame, so the read gets
  // 0 frames.
  decoder.seek(132300);
  float none[2];
  EXPECT_EQ(decoder.read(none, 1), 0);
}

TEST(SoundLoader, SeekingAStreamWhosePagePositionsLieLandsOnTheDecodedSamples) {
  // Damaged page positions lead the library's seek to report success at
  // frame 60096 of a stream of 40960, from anywhere past the middle.
  std::ifstream in(std::string(QUORVEL_TEST_DATA_DIR) + "/fuzz/ogg_vorbis/seek-lands-past-the-end.ogg", std::ios::binary);
  const audio::SoundBuffer::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto pcm = audio::decodeSound("lying.ogg", bytes, false);
  ASSERT_EQ(pcm->frames(), 40960);
  audio::OggDecoder decoder("lying.ogg", std::make_shared<const audio::SoundBuffer::Bytes>(bytes));
  // One frame before the middle, the middle itself (40960 / 2) and one past it, so that both sides
  // of the point where the library's seek goes wrong are covered.
  for (std::int64_t frame : {std::int64_t{1000}, std::int64_t{20480}, std::int64_t{40000}}) {
    decoder.seek(frame);
    float got[2];
    ASSERT_EQ(decoder.read(got, 1), 1) << frame;
    // Compared exactly, without the tolerance used for the intact stream: a seek that landed even
    // one frame off should show.
    EXPECT_EQ(got[0], pcm->samples()[2 * frame]) << frame;
  }
  decoder.seek(40960);
  float none[2];
  EXPECT_EQ(decoder.read(none, 1), 0);
}

// Flips bits in count bytes of a copy, starting at from. XOR with a nonzero value is sure to
// change each byte, whatever it held, and a range that runs past the end is clipped.
audio::SoundBuffer::Bytes damaged(std::size_t from, std::size_t count) {
  auto bytes = kOgg;
  for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] ^= 0x5A;
  return bytes;
}

// The first keep bytes; keep must not exceed the size of the encoded data, as the end iterator is
// not checked.
audio::SoundBuffer::Bytes cut(std::size_t keep) { return {kOgg.begin(), kOgg.begin() + keep}; }

// Byte offsets at which pages start. Index 2 is the first audio page and back() the last page, and
// the cases below need at least three entries.
const std::vector<std::size_t> kPages = audiotest::pageStarts(kOgg);  // identification, comments and setup, then audio

// The frames a listener gets from the buffer.
std::int64_t playable(const audio::SoundBuffer& buffer) {
  // A decoded buffer already knows its real length. A stream has to be read to find out, so one
  // read asks for the full length and returns fewer frames when the decoding stops early.
  if (!buffer.streamed()) return buffer.frames();
  audio::OggDecoder reader(buffer.source(), buffer.bytes());
  std::vector<float> all(static_cast<std::size_t>(buffer.frames() * buffer.channels()));
  return reader.read(all.data(), static_cast<int>(buffer.frames()));
}

TEST(SoundLoader, DamagedDataIsTracedWithItsSourceAndPlaysAsSilence) {
  struct Case {
    const char* name;
    audio::SoundBuffer::Bytes bytes;
    const char* why;
    bool nothingPlays;
  };
  // Each cut or flip is aimed at one kind of damage. Four bytes at kPages[2] destroy that page's
  // OggS marker, kPages[1] + 10 ends inside the second page's header, and cutting at kPages.back()
  // drops exactly the last page, leaving the others whole.
  const Case cases[] = {
      {"empty", {}, "the file is empty", true},
      {"not ogg", audio::SoundBuffer::Bytes(300, 'x'), "not Ogg Vorbis data", true},
      {"garbage between pages", damaged(kPages[2], 4), "damaged data at byte", false},
      {"header cut", cut(kPages[1] + 10), "truncated", true},
      {"header damaged", damaged(40, 8), "it plays as silence", true},
      {"cut mid-stream", cut(kPages[kPages.size() - 2] + 100), "needs", false},
      {"last page missing", cut(kPages.back()), "ends without its final page", false},
      {"damaged mid-stream", damaged(kPages[2] + 100, 16), "damaged data in page", false},
  };
  for (const auto& c : cases) {
    for (bool streamed : {false, true}) {
      // Made anew in each pass, so that a line traced for one case cannot satisfy the next.
      testsupport::TraceCapture traces;
      auto buffer = audio::decodeSound(std::string("bad/") + c.name + ".ogg", c.bytes, streamed);
      const std::int64_t frames = playable(*buffer);  // a stream's damage shows as it plays
      const std::string lines = traces.all();
      EXPECT_THAT(lines, HasSubstr(std::string("sound bad/") + c.name + ".ogg: ")) << c.name;
      EXPECT_THAT(lines, HasSubstr(c.why)) << c.name << (streamed ? " streamed" : "");
      if (c.nothingPlays) {
        EXPECT_EQ(frames, 0) << c.name;
      } else {
        // Some audio is lost, so the count must fall below the full 132300; how much survives is
        // left open.
        EXPECT_LT(frames, 132300) << c.name;
      }
    }
  }
}

// A last page claiming 10^12 frames (8 TB of samples): the sound is what
// really decodes, traced once, and only a stream decoding past the bound is
// refused.
TEST(SoundLoader, TheDecodedLengthIsWhatDecodesNotWhatTheLastPageClaims) {
  const auto lying = audiotest::withDeclaredLength(kOgg, 1'000'000'000'000);
  // The altered page still passes the damage check, so the false length is the one thing left for
  // the decoder to notice.
  ASSERT_FALSE(audio::findOggDamage(lying).has_value());
  for (bool streamed : {false, true}) {
    testsupport::TraceCapture traces;
    auto buffer = audio::decodeSound("bad/long.ogg", lying, streamed);
    EXPECT_NEAR(static_cast<double>(buffer->frames()), 132300, 1024);  // the last block, untrimmed
    EXPECT_EQ(playable(*buffer), buffer->frames());
    EXPECT_EQ(traces.lines().size(), 1u) << traces.all();
    EXPECT_TRUE(traces.has({"sound bad/long.ogg: page ", "declares frame 1000000000000 where its audio ends at frame ",
                            "it plays all its audio, 3.0"}))
        << traces.all();
  }
  testsupport::TraceCapture traces;
  // The bound counts samples over both channels. 2 * 132299 = 264598 is one frame short of the
  // 264600 needed, so the sound is refused whole, not cut. The last check shows that a bound of
  // exactly 2 * 132300 is enough.
  auto buffer = audio::decodeSound("bad/long.ogg", lying, false, 2 * 132299);
  EXPECT_EQ(buffer->frames(), 0);
  EXPECT_THAT(traces.all(), HasSubstr("sound bad/long.ogg: it decodes to more than 264598 samples"));
  EXPECT_EQ(audio::decodeSound("long.ogg", kOgg, false, 2 * 132300)->frames(), 132300);
}

// A stream made whole, at any length, rate and channel count, keeps the
// positions its pages declare: counted from its packets, they agree.
TEST(SoundLoader, AWholeStreamKeepsThePositionsItsPagesDeclare) {
  // The shortest tone is about 22 frames at 22050 Hz, far less than a second of audio, and the
  // longest is 1.7 s.
  for (const double seconds : {0.001, 0.02, 0.5, 1.7}) {
    for (const int rate : {22050, 44100, 48000}) {
      for (const int channels : {1, 2}) {
        const auto bytes = encodeOgg(tone(440, seconds, rate, channels), rate, channels);
        EXPECT_FALSE(audio::recountOggPositions(bytes).has_value()) << seconds << " s " << rate << " Hz " << channels;
      }
    }
  }
}

TEST(SoundLoader, ARateOutsideWhatTheMixerPlaysIsTracedAndSilent) {
  // Both limits are inclusive: 1000 and 384000 play, while their neighbours 999 and 384001 do not.
  // The last rate is the largest a 32-bit int can hold.
  const std::pair<std::uint32_t, bool> cases[] = {
      {999, false}, {1000, true}, {384000, true}, {384001, false}, {2'147'483'647, false},
  };
  for (const auto& [rate, plays] : cases) {
    for (bool streamed : {false, true}) {
      testsupport::TraceCapture traces;
      auto buffer = audio::decodeSound("bad/rate.ogg", audiotest::withSampleRate(kOgg, rate), streamed);
      // Changing the declared rate leaves the audio packets alone, so a rate that plays still
      // gives all 132300 frames, just over a different time.
      EXPECT_EQ(buffer->frames(), plays ? 132300 : 0) << rate;
      if (plays) {
        EXPECT_EQ(buffer->sampleRate(), static_cast<int>(rate));
      } else {
        EXPECT_THAT(traces.all(), HasSubstr("sound bad/rate.ogg: a sample rate of " + std::to_string(rate) +
                                            " Hz is outside what the mixer plays"));
      }
    }
  }
}

TEST(SoundLoader, AMissingFileIsTracedAndSilent) {
  testsupport::TraceCapture traces;
  auto buffer = audio::loadSound("assets/sounds/none-such.ogg", false);
  EXPECT_EQ(buffer->frames(), 0);
  EXPECT_THAT(traces.all(), HasSubstr("sound assets/sounds/none-such.ogg: the file cannot be opened"));
}

}  // namespace
