/*
 * Shows a number in a box with a minus and a plus button to its right. The constructor and both
 * buttons go through setValue, which clamps the value and redraws the text; stepBy also sends
 * CHANGE_EVENT, so a value set from code stays silent.
 */
#include "flx/ui/NumericStepper.h"

#include <algorithm>

#include "flx/core/Math.h"
#include "flx/ui/Event.h"
#include "rt/Num.h"

namespace flx::ui {

namespace {
constexpr int kFieldWidth = 44;
constexpr int kHeight = 16;
}  // namespace

// std::clamp needs min_ <= max_, so a max below min is raised to it: min 5, max 2 gives the range
// 5 to 5.
NumericStepper::NumericStepper(double x, double y, double step, double defaultValue, double min, double max,
                               int decimals)
    : Widget(x, y), step_(step), min_(min), max_(std::max(min, max)), decimals_(decimals) {
  addBox(0, 0, kFieldWidth, kHeight, look::FIELD);
  text_ = addLabel(0, 0, kFieldWidth, "", TextAlign::RIGHT);
  text_->y = this->y + (kHeight - text_->height) / 2;
  add(std::make_shared<Button>(kFieldWidth + 1, 0, "-", [this] { stepBy(-step_); }, kHeight, kHeight));
  add(std::make_shared<Button>(kFieldWidth + kHeight + 2, 0, "+", [this] { stepBy(step_); }, kHeight, kHeight));
  setValue(defaultValue);
}

void NumericStepper::setValue(double value) {
  value_ = std::clamp(value, min_, max_);
  // Rounds the shown text alone; value_ keeps its full precision for the next step.
  text_->setText(rt::formatFloat(Math::roundDecimal(value_, decimals_)));
}

void NumericStepper::stepBy(double delta) {
  setValue(value_ + delta);
  sendEvent(CHANGE_EVENT, *this, value_);
}

}  // namespace flx::ui
