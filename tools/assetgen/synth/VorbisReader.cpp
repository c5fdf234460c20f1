/*
 * Decodes a whole Ogg Vorbis file into a non-looping stereo buffer, and throws if it cannot be
 * opened or is damaged.
 */
#include "synth/VorbisReader.h"

#include <vorbis/vorbisfile.h>

#include <vector>

#include "rt/Error.h"

namespace assetgen::audio {

DecodedAudio decodeVorbis(const std::filesystem::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) throw rt::Error(file.string() + ": not a readable Ogg Vorbis file");
  const vorbis_info* info = ov_info(&vf, -1);
  DecodedAudio decoded;
  // Rate and channel count are copied out now, as info belongs to vf and goes with ov_clear.
  decoded.rate = static_cast<int>(info->rate);
  decoded.channels = info->channels;
  std::vector<float> left, right;
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0) {
    left.reserve(static_cast<std::size_t>(total));
    right.reserve(static_cast<std::size_t>(total));
  }
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long frames = ov_read_float(&vf, &pcm, 4096, &section);
    if (frames == 0) break;
    // 0 is the end of the data and a negative count an error; vf is released before the throw.
    if (frames < 0) {
      ov_clear(&vf);
      throw rt::Error(file.string() + ": damaged Ogg Vorbis data");
    }
    for (long i = 0; i < frames; ++i) {
      left.push_back(pcm[0][i]);
      // Mono is copied to both sides and channels past the second are dropped, while
      // decoded.channels keeps the file's own count.
      right.push_back(pcm[decoded.channels > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&vf);
  decoded.samples = StereoBuffer(std::move(left), std::move(right), false);
  return decoded;
}

}  // namespace assetgen::audio
