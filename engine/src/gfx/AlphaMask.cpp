/*
 * Copies the alpha byte of each pixel out of a bitmap, row after row, so that transparency can be
 * tested without keeping the colours; points outside the image read as 0.
 */
#include "gfx/AlphaMask.h"

#include "gfx/Bitmap.h"

namespace gfx {

AlphaMask::AlphaMask(const Bitmap& pixels)
    : width_(pixels.width()),
      height_(pixels.height()),
      alpha_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  const std::uint8_t* source = pixels.data();
  for (std::size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = source[i * 4 + 3];
}

std::uint8_t AlphaMask::alphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)];
}

}  // namespace gfx
