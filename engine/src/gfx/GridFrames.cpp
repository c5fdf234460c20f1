/*
 * Cuts an image into equal cells, row by row from the top left, so the cell in row r and column c
 * gets index r * columns + c. The graphic must not be null.
 */
#include "gfx/GridFrames.h"

#include "rt/Trace.h"

namespace gfx {

std::shared_ptr<FrameCollection> makeGridFrames(std::shared_ptr<Graphic> graphic, int frameWidth,
                                                int frameHeight) {
  auto collection = std::make_shared<FrameCollection>(graphic);
  // Width is settled first because height may follow it: 0 and 0 on a 64x16 image give four 16x16
  // cells.
  if (frameWidth == 0) frameWidth = graphic->height();
  if (frameHeight == 0) frameHeight = frameWidth;
  if (frameWidth <= 0 || frameHeight <= 0 || frameWidth > graphic->width() ||
      frameHeight > graphic->height()) {
    TRACE("image ", graphic->key(), ": no ", frameWidth, "x", frameHeight, " cells fit in the ",
          graphic->width(), "x", graphic->height(), " image");
    return collection;
  }
  // Rounds down, so a strip too narrow for a full cell is left out: 70 pixels hold four cells of
  // 16.
  const int columns = graphic->width() / frameWidth;
  const int rows = graphic->height() / frameHeight;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Frame frame;
      frame.frame = Rect{double(column * frameWidth), double(row * frameHeight), double(frameWidth),
                         double(frameHeight)};
      frame.sourceSize = Point{double(frameWidth), double(frameHeight)};
      collection->add(std::move(frame));
    }
  }
  return collection;
}

}  // namespace gfx
