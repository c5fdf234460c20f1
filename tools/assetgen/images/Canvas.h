#pragma once
// An RGBA raster with a cairo context on it. Every sheet, frame and image is
// drawn on one of these and written as a straight-alpha PNG.
#include <cairo.h>

#include <filesystem>
#include <memory>

namespace assetgen::images {

/// The opaque part of a canvas: the smallest box holding every pixel with
/// alpha above zero. Empty when the canvas is fully transparent.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

class Canvas {
 public:
  Canvas(int width, int height);
  /// Reads a PNG (for previews and tests); throws rt::Error naming the file.
  static Canvas load(const std::filesystem::path& png);

  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  /// Straight alpha (0..255) of one pixel; 0 outside the canvas.
  int alphaAt(int x, int y) const;
  PixelBox opaqueBox() const;
  void writePng(const std::filesystem::path& file) const;

 private:
  explicit Canvas(cairo_surface_t* adopted);
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

/// Paints the opaque part of `src` scaled to fit inside the box (keeping
/// its proportions), centred horizontally; `bottomAligned` stands it on the
/// box's bottom edge instead of centring it vertically.
void drawFitted(cairo_t* cr, const Canvas& src, double x, double y, double w, double h, bool bottomAligned = false);

}  // namespace assetgen::images
