#pragma once
// Encodes a stereo buffer as Ogg Vorbis at 44.1 kHz. The stream serial
// number is fixed, so the same samples give the same bytes on every run.
// Decoders return exactly the encoded samples (the granule positions cut
// the codec's priming), so beat 0 stays at the first sample.
#include <vector>

#include "synth/StereoBuffer.h"

namespace assetgen::audio {

/// `quality` is libvorbis's VBR quality, -0.1 (small) to 1.0 (large).
std::vector<unsigned char> encodeVorbis(const StereoBuffer& buffer, float quality = 0.2f);

}  // namespace assetgen::audio
