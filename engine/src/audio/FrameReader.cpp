/*
 * Chooses a sound's reader: Ogg decoding when the buffer is streamed, PCM otherwise.
 */
#include "audio/FrameReader.h"

#include "audio/OggDecoder.h"
#include "audio/PcmReader.h"
#include "audio/SoundBuffer.h"

namespace audio {

std::unique_ptr<FrameReader> openReader(std::shared_ptr<const SoundBuffer> buffer) {
  // The decoder shares ownership of the bytes, not of `buffer`.
  if (buffer->streamed()) return std::make_unique<OggDecoder>(buffer->source(), buffer->bytes());
  return std::make_unique<PcmReader>(std::move(buffer));
}

}  // namespace audio
