#pragma once
#include <optional>
#include <string>

#include "audio/SoundBuffer.h"

namespace audio {

/// A stream whose pages' positions were set to where their audio ends.
struct RecountedOgg {
  /// The first page that said otherwise, and what it said.
  std::string problem;
  SoundBuffer::Bytes bytes;
};

/// Counts the frames each page's audio ends at from the block sizes of its
/// Vorbis packets (nothing is decoded) and compares them with the positions
/// the pages declare, which the decoder takes the stream's length and its
/// seeks from: damaged positions make a long stream end, or loop, early,
/// or never start. When a page declares another position (the last one may
/// cut the end short by up to its last packet), gives the stream with every
/// page's position set to the count, so all that decodes plays. Nothing
/// when they agree, or when the audio cannot be counted (pages missing or
/// damaged, several streams interleaved).
std::optional<RecountedOgg> recountOggPositions(const SoundBuffer::Bytes& bytes);

}  // namespace audio
