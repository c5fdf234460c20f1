// An Ogg Vorbis file in memory, decoded both ways the game loads sounds
// (whole, as an effect; streamed, as music) and played as the mixer plays
// a voice: converted to its format, from the start, from the middle and
// from past the end.
#include <vector>

#include "Targets.h"
#include "audio/SoundLoader.h"
#include "audio/VoiceStream.h"

namespace fuzz {
namespace {

// Twenty seconds of 48 kHz stereo: more than any effect, and inputs decode
// to it fast enough to stay clear of the fuzzer's time limit.
constexpr std::size_t kMaxSamples = std::size_t{20} * 48000 * 2;
constexpr int kBlockFrames = 1024;
// What one input plays at most: two seconds of mixer output.
constexpr int kMaxBlocks = 2 * 44100 / kBlockFrames;

void play(const std::shared_ptr<const audio::SoundBuffer>& buffer) {
  audio::VoiceStream stream(buffer);
  std::vector<float> block(kBlockFrames * 2);
  for (int i = 0; i < kMaxBlocks && stream.read(block.data(), kBlockFrames) == kBlockFrames; ++i) {
  }
  stream.seek(buffer->frames() / 2);
  (void)stream.read(block.data(), kBlockFrames);
  stream.seek(buffer->frames() + 1);
  if (stream.read(block.data(), kBlockFrames) != 0) broken("a sound plays on past its end");
}

}  // namespace

void oggVorbis(std::string_view input) {
  for (const bool streamed : {false, true}) {
    const auto buffer = audio::decodeSound("fuzz.ogg", audio::SoundBuffer::Bytes(input.begin(), input.end()),
                                           streamed, kMaxSamples);
    if (!streamed && buffer->samples().size() != static_cast<std::size_t>(buffer->frames()) * buffer->channels()) {
      broken("a decoded sound's length does not match its samples");
    }
    play(buffer);
  }
}

}  // namespace fuzz
