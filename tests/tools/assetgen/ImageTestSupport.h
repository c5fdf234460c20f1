#pragma once
// Reading the generated art back the way the game does: Sparrow XML frames
// and PNG pixels, relative to the game folder (the tests' working folder).
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "images/Canvas.h"

namespace imagetest {

struct Frame {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;  // full canvas
  bool rotated = false;
};

struct Atlas {
  std::string imagePath;
  std::vector<Frame> frames;  // document order

  /// Loads assets/images/<key>.xml under `folder` (the working folder when
  /// empty, else a path ending in "/"); an unreadable file gives no frames.
  static Atlas load(const std::string& key, const std::string& folder = "") {
    Atlas a;
    pugi::xml_document doc;
    if (!doc.load_file((folder + "assets/images/" + key + ".xml").c_str())) return a;
    auto root = doc.child("TextureAtlas");
    a.imagePath = root.attribute("imagePath").as_string();
    for (auto sub : root.children("SubTexture")) {
      Frame f{sub.attribute("name").as_string(), sub.attribute("x").as_int(), sub.attribute("y").as_int(),
              sub.attribute("width").as_int(), sub.attribute("height").as_int()};
      f.frameX = sub.attribute("frameX").as_int();
      f.frameY = sub.attribute("frameY").as_int();
      f.frameWidth = sub.attribute("frameWidth") ? sub.attribute("frameWidth").as_int() : f.width;
      f.frameHeight = sub.attribute("frameHeight") ? sub.attribute("frameHeight").as_int() : f.height;
      f.rotated = bool(sub.attribute("rotated"));
      a.frames.push_back(f);
    }
    return a;
  }

  std::vector<const Frame*> withPrefix(const std::string& prefix) const {
    std::vector<const Frame*> r;
    for (const auto& f : frames)
      if (f.name.rfind(prefix, 0) == 0) r.push_back(&f);
    return r;
  }
  const Frame* named(const std::string& name) const {
    for (const auto& f : frames)
      if (f.name == name) return &f;
    return nullptr;
  }
};

/// The opaque pixels of one frame, in the coordinates of its full canvas.
struct Footprint {
  int bottom = -1;          // lowest opaque row
  double bottomCentre = 0;  // centre of the opaque pixels in the lowest rows
};

inline Footprint footprint(const assetgen::images::Canvas& sheet, const Frame& f, int rows = 4) {
  Footprint fp;
  for (int y = f.height - 1; y >= 0 && fp.bottom < 0; --y)
    for (int x = 0; x < f.width; ++x)
      if (sheet.alphaAt(f.x + x, f.y + y) > 0) {
        fp.bottom = y;
        break;
      }
  if (fp.bottom < 0) return fp;
  int minX = f.width, maxX = -1;
  for (int y = fp.bottom; y > fp.bottom - rows && y >= 0; --y)
    for (int x = 0; x < f.width; ++x)
      if (sheet.alphaAt(f.x + x, f.y + y) > 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  fp.bottom -= f.frameY;
  fp.bottomCentre = (minX + maxX) / 2.0 - f.frameX;
  return fp;
}

}  // namespace imagetest
