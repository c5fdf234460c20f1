#pragma once
// Decodes an Ogg Vorbis file back to float stereo, for the previews and the
// checks that measure what the generator wrote.
#include <filesystem>

#include "synth/StereoBuffer.h"

namespace assetgen::audio {

struct DecodedAudio {
  int rate = 0;
  int channels = 0;
  StereoBuffer samples{0, false};  // mono files are copied to both sides
};

/// Throws naming the file when it is missing or not Ogg Vorbis.
DecodedAudio decodeVorbis(const std::filesystem::path& file);

}  // namespace assetgen::audio
