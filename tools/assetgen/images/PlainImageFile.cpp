/*
 * Looks up the image's size first, so the caller's drawing code is told the width and height
 * instead of choosing them.
 */
#include "images/PlainImageFile.h"

#include "images/Canvas.h"
#include "images/Catalogue.h"

namespace assetgen::images {

void writePlainImage(const Output& out, const std::string& path,
                     const std::function<void(cairo_t* cr, int width, int height)>& draw) {
  const PlainImage& img = plainImage(path);
  Canvas c(img.width, img.height);
  draw(c.cr(), img.width, img.height);
  c.writePng(out.prepare(path));
}

}  // namespace assetgen::images
