#pragma once
// The alpha channel of an image on its own: what a pixel-exact mouse test
// reads, kept even when the colour pixels live only in a texture.
#include <cstdint>
#include <vector>

namespace gfx {

class Bitmap;

class AlphaMask {
 public:
  AlphaMask() = default;
  explicit AlphaMask(const Bitmap& pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  /// 0..255; 0 outside the image.
  std::uint8_t alphaAt(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> alpha_;
};

}  // namespace gfx
