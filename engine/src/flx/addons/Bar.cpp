/*
 * Draws a gauge whose filled part shows where a value lies between a minimum and a maximum. A new
 * value goes through setValue, which clamps it and calls updateFill; that turns it into a whole
 * number of pixels and marks the bitmap stale when the number changes. The painting waits for
 * draw, so several changes between two draws cost one repaint.
 */
#include "flx/addons/Bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/Bitmap.h"
#include "gfx/FrameCollection.h"
#include "gfx/Graphic.h"

namespace flx {

Bar::Bar(double x, double y, FillDirection direction, int width, int height, Getter value,
         double min, double max, bool showBorder)
    : Sprite(x, y),
      direction_(direction),
      barWidth_(std::max(1, width)),
      barHeight_(std::max(1, height)),
      getter_(std::move(value)),
      showBorder_(showBorder) {
  auto graphic = std::make_shared<gfx::Graphic>("bar", gfx::Bitmap(barWidth_, barHeight_));
  graphic->unique = true;
  setFrames(gfx::FrameCollection::wholeImage(std::move(graphic)));
  // The range comes before the getter is asked, since setValue clamps against min_ and max_.
  setRange(min, max);
  if (getter_) setValue(getter_());
}

Bar& Bar::createFilledBar(Color empty, Color filled, bool showBorder, Color border) {
  emptyColor_ = empty;
  filledColor_ = filled;
  showBorder_ = showBorder;
  borderColor_ = border;
  stale_ = true;
  updateFill();  // a border takes two pixels off the length
  return *this;
}

void Bar::setRange(double min, double max) {
  if (max <= min) max = min + 1;  // an empty range would divide by zero
  min_ = min;
  max_ = max;
  setValue(value_);
}

void Bar::setValue(double value) {
  // NaN is caught first, because clamp would let it through: comparisons with NaN are false.
  value_ = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
  updateFill();
}

// Rounded down to a whole percent: 2 in a range of 0 to 3 gives 66.
double Bar::percent() const { return std::floor((value_ - min_) / (max_ - min_) * 100); }

void Bar::setPercent(double percent) { setValue(min_ + (max_ - min_) * percent / 100); }

void Bar::setNumDivisions(int divisions) {
  numDivisions_ = std::max(1, divisions);
  updateFill();
}

// Clamped at 0, as a bar one pixel long with a border would come out at -1.
int Bar::barLength() const {
  const bool horizontal =
      direction_ == FillDirection::LEFT_TO_RIGHT || direction_ == FillDirection::RIGHT_TO_LEFT;
  const int border = showBorder_ ? 2 : 0;
  return std::max(0, (horizontal ? barWidth_ : barHeight_) - border);
}

void Bar::updateFill() {
  const double fraction = (value_ - min_) / (max_ - min_);
  const double step = static_cast<double>(barLength()) / numDivisions_;
  // Only whole divisions are shown. A length of 98 in 10 divisions has a step of 9.8, so a
  // fraction of 0.37 gives floor(3.7) = 3 divisions and lround(29.4) = 29 pixels.
  const int filled = static_cast<int>(std::lround(std::floor(fraction * numDivisions_) * step));
  if (filled != filledLength_) {
    filledLength_ = filled;
    stale_ = true;
  }
}

void Bar::update(double elapsed) {
  // With a getter set, a value given to setValue lasts until the next update at most.
  if (getter_) setValue(getter_());
  Sprite::update(elapsed);
}

void Bar::draw() {
  if (stale_) repaint();
  Sprite::draw();
}

void Bar::repaint() {
  gfx::Bitmap* bitmap = pixels();
  if (bitmap == nullptr) return;
  // Cleared only once there is a bitmap; without one, the next draw tries again.
  stale_ = false;
  const int inset = showBorder_ ? 1 : 0;
  if (showBorder_) bitmap->fill(borderColor_);
  const int innerWidth = barWidth_ - 2 * inset;
  const int innerHeight = barHeight_ - 2 * inset;
  bitmap->fillRect(inset, inset, innerWidth, innerHeight, emptyColor_);
  const int n = filledLength_;
  switch (direction_) {
    case FillDirection::LEFT_TO_RIGHT:
      bitmap->fillRect(inset, inset, n, innerHeight, filledColor_);
      break;
    case FillDirection::RIGHT_TO_LEFT:
      // Measured back from the far edge: inset 1, inner width 98 and n 29 start at 70 and end at
      // 99, just inside the border.
      bitmap->fillRect(inset + innerWidth - n, inset, n, innerHeight, filledColor_);
      break;
    case FillDirection::TOP_TO_BOTTOM:
      bitmap->fillRect(inset, inset, innerWidth, n, filledColor_);
      break;
    case FillDirection::BOTTOM_TO_TOP:
      bitmap->fillRect(inset, inset + innerHeight - n, innerWidth, n, filledColor_);
      break;
  }
  graphic()->markDirty();
}

}  // namespace flx
