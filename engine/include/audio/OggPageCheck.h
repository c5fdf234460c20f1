#pragma once
#include <optional>
#include <string>

#include "audio/SoundBuffer.h"

namespace audio {

/// Walks the Ogg pages of a stream and says what is wrong with them, if
/// anything: a page whose checksum fails, data cut inside a page, a stream
/// without its final page, or bytes that are not pages. libvorbisfile
/// drops such pages without telling, so the sound would just end early.
std::optional<std::string> findOggDamage(const SoundBuffer::Bytes& bytes);

}  // namespace audio
