#pragma once
#include <memory>
#include <string>

#include "audio/SoundBuffer.h"

namespace audio {

/// Reads the Ogg Vorbis file at `path`. A streamed sound keeps its
/// compressed bytes and is decoded while it plays (music); any other is
/// decoded to float PCM now. A missing, empty, truncated or damaged file is
/// traced with its path and what was wrong, and plays as silence where its
/// data is unusable (entirely, when the stream does not open).
std::shared_ptr<const SoundBuffer> loadSound(const std::string& path, bool streamed);

/// The same for bytes in memory; `source` names them in traces.
std::shared_ptr<const SoundBuffer> decodeSound(const std::string& source, SoundBuffer::Bytes bytes,
                                               bool streamed);

}  // namespace audio
