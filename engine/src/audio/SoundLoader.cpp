/*
 * Turns a sound file into a buffer, either decoded in full or kept encoded for streaming. The
 * bytes are checked for damage, have their page positions corrected where needed, and only then go
 * to the decoder. A file that cannot be opened or decoded, or falls outside the limits, is traced
 * and becomes a silent buffer, so callers need no error path.
 */
#include "audio/SoundLoader.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "audio/MixFormat.h"
#include "audio/OggDecoder.h"
#include "audio/OggPageCheck.h"
#include "audio/OggPositions.h"
#include "rt/Trace.h"

namespace audio {
namespace {

constexpr int kChunkFrames = 4096;

// The buffer grows with what really decodes: the length the stream declares
// (its last page's) may be anything. Nothing past `maxSamples`.
std::optional<std::vector<float>> decodeAll(OggDecoder& decoder, std::size_t maxSamples) {
  // Reads are counted in frames but the vectors in samples, so the channel count converts between
  // them.
  const auto channels = static_cast<std::size_t>(decoder.channels());
  std::vector<float> chunk(kChunkFrames * channels);
  std::vector<float> samples;
  while (const int got = decoder.read(chunk.data(), kChunkFrames)) {
    const std::size_t count = static_cast<std::size_t>(got) * channels;
    // `samples` never exceeds the limit, so this subtraction cannot wrap, whereas adding the two
    // counts could. With a limit of 10,000 and 8,192 held, a read of 2,000 samples is refused
    // because only 1,808 fit.
    if (count > maxSamples - samples.size()) return std::nullopt;
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
  }
  return samples;
}

}  // namespace

std::shared_ptr<const SoundBuffer> decodeSound(const std::string& source, SoundBuffer::Bytes bytes,
                                               bool streamed, std::size_t maxDecodedSamples) {
  // Damage is only reported here; the decoder still gets its chance to play what it can.
  if (auto damage = findOggDamage(bytes)) TRACE("sound ", source, ": ", *damage);
  std::optional<std::string> wrongPositions;
  // Must come before the bytes are shared as const below, since the decoder takes its length from
  // the positions in them.
  if (auto recounted = recountOggPositions(bytes)) {
    wrongPositions = std::move(recounted->problem);
    bytes = std::move(recounted->bytes);
  }
  auto shared = std::make_shared<const SoundBuffer::Bytes>(std::move(bytes));
  OggDecoder decoder(source, shared);
  if (!decoder.ok()) {
    TRACE("sound ", source, ": ", decoder.error(), "; it plays as silence");
    return SoundBuffer::silent(source);
  }
  // Checked before the rate is used as a divisor below and before either kind of buffer is built.
  if (decoder.sampleRate() < kMinSourceRate || decoder.sampleRate() > kMaxSourceRate) {
    TRACE("sound ", source, ": a sample rate of ", decoder.sampleRate(), " Hz is outside what the mixer plays (",
          kMinSourceRate, " to ", kMaxSourceRate, " Hz); it plays as silence");
    return SoundBuffer::silent(source);
  }
  // Traced only now because the length in seconds needs the opened decoder: 96,000 frames at
  // 48,000 Hz read as 2 s.
  if (wrongPositions) {
    TRACE("sound ", source, ": ", *wrongPositions, "; it plays all its audio, ",
          static_cast<double>(decoder.frames()) / decoder.sampleRate(), " s, by positions recounted from it");
  }
  // A streamed sound keeps its encoded bytes, so the limit on decoded samples does not apply to
  // it.
  if (streamed) {
    return SoundBuffer::fromOgg(source, decoder.sampleRate(), decoder.channels(), decoder.frames(),
                                std::move(shared));
  }
  auto samples = decodeAll(decoder, maxDecodedSamples);
  if (!samples) {
    TRACE("sound ", source, ": it decodes to more than ", maxDecodedSamples,
          " samples, more than a sound held in memory may take; it plays as silence");
    return SoundBuffer::silent(source);
  }
  return SoundBuffer::fromPcm(source, decoder.sampleRate(), decoder.channels(), std::move(*samples));
}

std::shared_ptr<const SoundBuffer> loadSound(const std::string& path, bool streamed) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    TRACE("sound ", path, ": the file cannot be opened; it plays as silence");
    return SoundBuffer::silent(path);
  }
  SoundBuffer::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return decodeSound(path, std::move(bytes), streamed);
}

}  // namespace audio
