/*
 * Owns a cairo surface together with the context that draws on it. A new raster and a loaded PNG
 * both end in one adopting constructor, which turns a cairo error into an exception. The pixel
 * readers flush pending drawing and then look at the alpha byte in raw memory, and fitted drawing
 * builds on the opaque box they find.
 */
#include "images/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "rt/Error.h"

namespace assetgen::images {

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Owns the surface even on failure: a constructor that throws gets no destructor call, so the
// surface is released here, after its message has been copied.
Canvas::Canvas(cairo_surface_t* adopted) : surface_(adopted) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    std::string why = cairo_status_to_string(cairo_surface_status(surface_));
    cairo_surface_destroy(surface_);
    throw rt::Error("canvas: " + why);
  }
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
  cr_ = cairo_create(surface_);
}

Canvas Canvas::load(const std::filesystem::path& png) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::string why = cairo_status_to_string(cairo_surface_status(s));
    cairo_surface_destroy(s);
    throw rt::Error("image " + png.string() + ": " + why);
  }
  if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
    // Opaque PNGs load as RGB24; redraw them so every canvas has alpha.
    Canvas c(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_set_source_surface(c.cr(), s, 0, 0);
    cairo_paint(c.cr());
    cairo_surface_destroy(s);
    return c;
  }
  return Canvas(s);
}

// The source keeps null handles, which its destructor skips, so surface and context are released
// once.
Canvas::Canvas(Canvas&& o) noexcept
    : width_(o.width_),
      height_(o.height_),
      surface_(std::exchange(o.surface_, nullptr)),
      cr_(std::exchange(o.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
  // Swapping hands the old surface to o, whose destructor frees it later.
  std::swap(width_, o.width_);
  std::swap(height_, o.height_);
  std::swap(surface_, o.surface_);
  std::swap(cr_, o.cr_);
  return *this;
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

int Canvas::alphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Cairo keeps an ARGB32 pixel as a native 32-bit word with alpha in the top byte. Rows lie
  // stride bytes apart, which can be more than width * 4.
  auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return static_cast<int>(pixel >> 24);
}

PixelBox Canvas::opaqueBox() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // The limits start inverted, so a maxX still at -1 means that no pixel was found. Columns 3 to 7
  // give a width of 7 - 3 + 1 = 5.
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y) {
    auto row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) == 0) continue;
      if (x < minX) minX = x;
      if (x > maxX) maxX = x;
      if (y < minY) minY = y;
      maxY = y;
    }
  }
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void Canvas::writePng(const std::filesystem::path& file) const {
  cairo_surface_flush(surface_);
  auto status = cairo_surface_write_to_png(surface_, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) throw rt::Error("image " + file.string() + ": " + cairo_status_to_string(status));
}

void drawFitted(cairo_t* cr, const Canvas& src, double x, double y, double w, double h, bool bottomAligned) {
  const PixelBox box = src.opaqueBox();
  if (box.empty()) return;
  // The smaller ratio wins, and it may also enlarge. A 200 x 100 part in a 100 x 100 box gets 0.5
  // and becomes 100 x 50, placed 25 down when centred or 50 down when bottom aligned.
  const double scale = std::min(w / box.width, h / box.height);
  const double dx = x + (w - box.width * scale) / 2;
  const double dy = bottomAligned ? y + h - box.height * scale : y + (h - box.height * scale) / 2;
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, src.surface(), -box.x, -box.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_rectangle(cr, 0, 0, box.width, box.height);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::images
