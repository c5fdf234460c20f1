#pragma once
#include <cstdint>

namespace gfx {

/// One corner of a textured quad, already in screen pixels. Texture
/// coordinates are normalised (0..1 across the texture); the colour
/// multiplies the texel, straight alpha. The layout is the one SDL's geometry
/// call reads, so batches go to it without copying.
struct Vertex {
  float x = 0;
  float y = 0;
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  float u = 0;
  float v = 0;
};

}  // namespace gfx
