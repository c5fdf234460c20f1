/*
 * Paints a sheet's cells one at a time onto a single shared canvas, each through a shifted and
 * clipped context.
 */
#include "images/GridSheet.h"

#include "rt/Error.h"

namespace assetgen::images {

GridSheet::GridSheet(int cellWidth, int cellHeight, int columns, int rows)
    : cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      columns_(columns),
      rows_(rows),
      canvas_(cellWidth * columns, cellHeight * rows) {}

void GridSheet::cell(int index, const std::function<void(cairo_t*)>& draw) {
  if (index < 0 || index >= columns_ * rows_)
    throw rt::Error("grid sheet: cell " + std::to_string(index) + " lies outside the " + std::to_string(columns_) +
                    "x" + std::to_string(rows_) + " grid");
  cairo_t* cr = canvas_.cr();
  cairo_save(cr);
  // With 3 columns, index 7 lands in column 1, row 2.
  cairo_translate(cr, (index % columns_) * cellWidth_, (index / columns_) * cellHeight_);
  cairo_rectangle(cr, 0, 0, cellWidth_, cellHeight_);
  // Clipping also consumes the rectangle, so draw starts with an empty path.
  cairo_clip(cr);
  draw(cr);
  // Drops the clip and any transform draw left behind, such as the ratings' tilt, before the next
  // cell.
  cairo_restore(cr);
}

}  // namespace assetgen::images
