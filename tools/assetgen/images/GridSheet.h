#pragma once
// A sheet of equal cells numbered row by row, the layout the game cuts with
// loadGraphic(animated, cellWidth, cellHeight).
#include <functional>
#include <string>

#include "Job.h"
#include "images/Canvas.h"

namespace assetgen::images {

class GridSheet {
 public:
  GridSheet(int cellWidth, int cellHeight, int columns, int rows);

  /// Draws cell `index` with the context translated to the cell's corner
  /// and clipped to it, so each drawing works in 0..cellWidth, 0..cellHeight.
  void cell(int index, const std::function<void(cairo_t*)>& draw);
  void write(const Output& out, const std::string& path) const { canvas_.writePng(out.prepare(path)); }

 private:
  int cellWidth_, cellHeight_, columns_, rows_;
  Canvas canvas_;
};

}  // namespace assetgen::images
