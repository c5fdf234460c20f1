/*
 * Each call to frame() records one named frame and draws only when its pose is new, so frames_ can
 * hold many entries that point into a shorter drawings_ list. Nothing has a place on the sheet
 * until write() runs pack(), which fills in the sheet position of each drawing. write() then
 * paints the drawings into one PNG and lists the frames, in the order they were added, in an XML
 * file beside it. Frames refer to drawings by index, so neither list may be reordered between the
 * two steps.
 */
#include "images/SparrowAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "rt/Error.h"

namespace assetgen::images {
namespace {

constexpr int maxSheetSide = 4096;  // the texture size every GL driver takes
constexpr int padding = 2;          // keeps linear sampling from bleeding

// Apostrophes pass unchanged because the attributes built in write() are double-quoted.
std::string xmlEscape(const std::string& s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

}  // namespace

// Four digits is a minimum width: 3 gives "0003", while 12345 keeps all five digits.
std::string frameName(const std::string& stem, int index, const std::string& postfix) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", index);
  return stem + digits + postfix;
}

SparrowAtlas::SparrowAtlas(std::string key, bool trim) : key_(std::move(key)), trim_(trim) {}

// For a known pose, width, height and draw are ignored, so one pose key must stand for exactly one
// picture. draw runs before this returns, and callbacks may therefore capture locals by reference.
void SparrowAtlas::frame(const std::string& name, const std::string& pose, int width, int height, const DrawFn& draw) {
  auto it = poses_.find(pose);
  if (it == poses_.end()) {
    Canvas full(width, height);
    draw(full);
    if (trim_) {
      PixelBox box = full.opaqueBox();
      // A fully transparent drawing keeps one pixel, so it still has a rectangle on the sheet.
      if (box.empty()) box = {0, 0, 1, 1};
      Canvas cropped(box.width, box.height);
      cairo_set_source_surface(cropped.cr(), full.surface(), -box.x, -box.y);
      cairo_paint(cropped.cr());
      drawings_.push_back({std::move(cropped), width, height, box.x, box.y});
    } else {
      drawings_.push_back({std::move(full), width, height, 0, 0});
    }
    it = poses_.emplace(pose, drawings_.size() - 1).first;
  }
  frames_.push_back({name, it->second});
}

std::pair<int, int> SparrowAtlas::pack() {
  // Shelf packing, tallest first: simple, deterministic and within a few
  // percent of optimal for sheets of similar-sized poses.
  std::vector<std::size_t> order(drawings_.size());
  // Indices are sorted, not the drawings, because frames_ refers to drawings_ by position.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return drawings_[a].pixels.height() > drawings_[b].pixels.height();
  });
  double area = 0;
  int widest = 1;
  for (const auto& d : drawings_) {
    area += double(d.pixels.width() + padding) * (d.pixels.height() + padding);
    widest = std::max(widest, d.pixels.width() + padding);
  }
  // Four 98 x 98 drawings count as 100 x 100 each, giving a width of about 220. Two fit on a
  // shelf, the third wraps to y = 100, and the sheet ends up 198 x 198.
  const int sheetWidth = std::min(maxSheetSide, std::max(widest, int(std::ceil(std::sqrt(area) * 1.1))));
  int x = 0, y = 0, shelf = 0, usedWidth = 1;
  for (std::size_t i : order) {
    Drawing& d = drawings_[i];
    if (x + d.pixels.width() > sheetWidth) {
      x = 0;
      y += shelf + padding;
      shelf = 0;
    }
    d.sheetX = x;
    d.sheetY = y;
    x += d.pixels.width() + padding;
    shelf = std::max(shelf, d.pixels.height());
    usedWidth = std::max(usedWidth, d.sheetX + d.pixels.width());
  }
  const int sheetHeight = std::max(1, y + shelf);
  if (sheetHeight > maxSheetSide)
    throw rt::Error("atlas assets/images/" + key_ + ".png: the frames need " + std::to_string(usedWidth) + "x" +
                    std::to_string(sheetHeight) + " pixels, above the 4096 limit");
  return {usedWidth, sheetHeight};
}

void SparrowAtlas::write(const Output& out) {
  if (frames_.empty()) throw rt::Error("atlas " + key_ + ": no frames");
  const auto [w, h] = pack();
  Canvas sheet(w, h);
  for (const auto& d : drawings_) {
    cairo_set_source_surface(sheet.cr(), d.pixels.surface(), d.sheetX, d.sheetY);
    cairo_paint(sheet.cr());
  }
  const std::string base = "assets/images/" + key_;
  sheet.writePng(out.prepare(base + ".png"));

  // Without a slash, find_last_of gives npos and adding 1 wraps to 0, which keeps the whole key.
  const std::string imageName = key_.substr(key_.find_last_of('/') + 1) + ".png";
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + imageName + "\">\n";
  for (const auto& f : frames_) {
    const Drawing& d = drawings_[f.drawing];
    xml += "  <SubTexture name=\"" + xmlEscape(f.name) + "\" x=\"" + std::to_string(d.sheetX) + "\" y=\"" +
           std::to_string(d.sheetY) + "\" width=\"" + std::to_string(d.pixels.width()) + "\" height=\"" +
           std::to_string(d.pixels.height()) + "\"";
    // The offsets are negative: 12 pixels cut from the left give frameX="-12".
    if (trim_)
      xml += " frameX=\"" + std::to_string(-d.trimX) + "\" frameY=\"" + std::to_string(-d.trimY) + "\" frameWidth=\"" +
             std::to_string(d.canvasWidth) + "\" frameHeight=\"" + std::to_string(d.canvasHeight) + "\"";
    xml += "/>\n";
  }
  xml += "</TextureAtlas>\n";
  out.writeText(base + ".xml", xml);
}

}  // namespace assetgen::images
