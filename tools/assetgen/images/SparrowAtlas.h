#pragma once
// Builds one Sparrow atlas: frames are drawn once per distinct pose, trimmed
// to their opaque pixels, packed onto one sheet and described in document
// order (the order in which the game plays an animation).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Job.h"
#include "images/Canvas.h"

namespace assetgen::images {

using DrawFn = std::function<void(Canvas&)>;

class SparrowAtlas {
 public:
  /// `key` is the image key ("BOYFRIEND", "soda/arcade/machine"); the files
  /// are assets/images/<key>.png and .xml. With `trim`, frames keep their
  /// full canvas through frameX/frameY/frameWidth/frameHeight.
  SparrowAtlas(std::string key, bool trim);

  /// Adds a frame named `name` showing the drawing `pose`. The first use of a
  /// pose draws it on a fresh `width` x `height` canvas; later uses share the
  /// same rectangle, which keeps repeated poses free.
  void frame(const std::string& name, const std::string& pose, int width, int height, const DrawFn& draw);

  void write(const Output& out);

 private:
  struct Drawing {
    Canvas pixels;  // trimmed
    int canvasWidth, canvasHeight;
    int trimX, trimY;
    int sheetX = 0, sheetY = 0;
  };
  struct Frame {
    std::string name;
    std::size_t drawing;
  };
  /// Places every drawing on the sheet; returns the sheet size.
  std::pair<int, int> pack();

  std::string key_;
  bool trim_;
  std::vector<Drawing> drawings_;
  std::map<std::string, std::size_t> poses_;
  std::vector<Frame> frames_;
};

/// The 4-digit counter that follows a prefix in frame names: "BF HEY0003".
std::string frameName(const std::string& stem, int index, const std::string& postfix = "");

}  // namespace assetgen::images
