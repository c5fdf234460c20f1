#pragma once
// CPU pixels: RGBA8, straight (not premultiplied) alpha, rows top to bottom
// without padding, bytes in the order R, G, B, A. Colours at the interface
// are 0xAARRGGBB numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

class Bitmap {
 public:
  /// An empty (0×0) bitmap.
  Bitmap() = default;
  /// Negative sizes count as 0.
  Bitmap(int width, int height, std::uint32_t argb = 0);

  /// The largest side an image may have when no renderer says otherwise:
  /// 8192 pixels is 256 MB of pixels, held twice on the software renderer
  /// (the bitmap and its texture surface), and twice the widest image the
  /// game ships.
  static constexpr int kLargestSide = 8192;

  /// Decodes a PNG file. A missing file, one that is not a PNG, or one whose
  /// header claims a side above `largestSide` (checked before anything is
  /// decoded) gives an empty bitmap and a trace naming the file and what was
  /// wrong.
  static Bitmap loadPng(const std::string& path, int largestSide = kLargestSide);
  /// Writes a PNG file; false, with a trace, when it cannot.
  bool savePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  /// Bytes per row.
  int pitch() const { return width_ * 4; }
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }

  /// 0xAARRGGBB; 0 outside the bitmap.
  std::uint32_t getPixel32(int x, int y) const;
  /// Ignored outside the bitmap.
  void setPixel32(int x, int y, std::uint32_t argb);
  void fill(std::uint32_t argb);
  /// The part of the rect inside the bitmap.
  void fillRect(int x, int y, int width, int height, std::uint32_t argb);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace gfx
