#pragma once

namespace audio {

/// A channel's volume (0..1) and pan (−1 left .. 1 right).
struct SoundTransform {
  double volume = 1;
  double pan = 0;
};

}  // namespace audio
