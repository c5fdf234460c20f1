#pragma once
// Writes an MP4 (H.264 video, AAC audio) by piping raw frames drawn with
// cairo into Debian's ffmpeg. ffmpeg is started with posix_spawnp and an
// argv array, single-threaded and with its bit-exact flags, so the same
// frames and sound give the same file.
#include <cairo.h>

#include <filesystem>
#include <functional>

#include "synth/StereoBuffer.h"

namespace assetgen::video {

struct VideoSpec {
  int width = 1280;
  int height = 720;
  int fps = 24;
  int frames = 24;
};

/// Draws frame `index` (0-based) onto a cleared width x height surface.
using FramePainter = std::function<void(cairo_t*, int index)>;

/// Encodes the frames and the soundtrack into `file`; throws with ffmpeg's
/// exit status when the encode fails.
void encodeVideo(const std::filesystem::path& file, const VideoSpec& video, const FramePainter& paint,
                 const audio::StereoBuffer& soundtrack);

}  // namespace assetgen::video
