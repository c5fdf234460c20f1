#include "audio/SoundLoader.h"

#include <fstream>
#include <iterator>

#include "audio/OggDecoder.h"
#include "audio/OggPageCheck.h"
#include "rt/Trace.h"

namespace audio {
namespace {

std::vector<float> decodeAll(OggDecoder& decoder) {
  std::vector<float> samples(static_cast<std::size_t>(decoder.frames() * decoder.channels()));
  std::size_t frames = 0;
  const auto wanted = static_cast<std::size_t>(decoder.frames());
  while (frames < wanted) {
    const int chunk = static_cast<int>(std::min<std::size_t>(wanted - frames, 4096));
    const int got = decoder.read(samples.data() + frames * decoder.channels(), chunk);
    if (got == 0) break;
    frames += static_cast<std::size_t>(got);
  }
  samples.resize(frames * decoder.channels());
  return samples;
}

}  // namespace

std::shared_ptr<const SoundBuffer> decodeSound(const std::string& source, SoundBuffer::Bytes bytes,
                                               bool streamed) {
  if (auto damage = findOggDamage(bytes)) TRACE("sound ", source, ": ", *damage);
  auto shared = std::make_shared<const SoundBuffer::Bytes>(std::move(bytes));
  OggDecoder decoder(source, shared);
  if (!decoder.ok()) {
    TRACE("sound ", source, ": ", decoder.error(), "; it plays as silence");
    return SoundBuffer::silent(source);
  }
  if (streamed) {
    return SoundBuffer::fromOgg(source, decoder.sampleRate(), decoder.channels(), decoder.frames(),
                                std::move(shared));
  }
  return SoundBuffer::fromPcm(source, decoder.sampleRate(), decoder.channels(), decodeAll(decoder));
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
