#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "audio/SoundBuffer.h"

namespace audio {

/// The most samples a sound decoded up front may hold. Such a sound is kept
/// whole as floats, and effects and jingles last seconds: ten minutes of
/// 48 kHz stereo (230 MB) is far beyond any of them, so a stream decoding to
/// more is damaged, and its length is not to be believed either.
inline constexpr std::size_t kMaxDecodedSamples = std::size_t{10} * 60 * 48000 * 2;

/// Reads the Ogg Vorbis file at `path`. A streamed sound keeps its
/// compressed bytes and is decoded while it plays (music); any other is
/// decoded to float PCM now. A missing, empty, truncated or damaged file is
/// traced with its path and what was wrong, and plays as silence where its
/// data is unusable (entirely, when the stream does not open or decodes to
/// more than `maxDecodedSamples`). A stream whose pages declare positions
/// its audio does not end at is traced too, and plays all its audio, its
/// length what the audio counts to (see recountOggPositions).
std::shared_ptr<const SoundBuffer> loadSound(const std::string& path, bool streamed);

/// The same for bytes in memory; `source` names them in traces.
std::shared_ptr<const SoundBuffer> decodeSound(const std::string& source, SoundBuffer::Bytes bytes,
                                               bool streamed, std::size_t maxDecodedSamples = kMaxDecodedSamples);

}  // namespace audio
