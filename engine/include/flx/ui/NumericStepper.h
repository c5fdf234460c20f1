#pragma once
// A number between a minimum and a maximum, shown in a box with "-" and
// "+" buttons that move it by one step (held at the ends). A click sends the
// event "change_numeric_stepper" (data: the new value) to the screen, also
// when the value stayed at an end; setValue from code sends nothing.
//
//   auto bpm = std::make_shared<ui::NumericStepper>(10, 50, 1, 1, 1, 999, 2);
//   bpm->name = "song_bpm";
//   bpm->setValue(Conductor::bpm);
//
// The value is kept as stepped; the box shows it rounded to `decimals`.
#include <memory>
#include <string_view>

#include "flx/ui/Button.h"
#include "flx/ui/Widget.h"

namespace flx::ui {

class NumericStepper : public Widget {
 public:
  static constexpr std::string_view CHANGE_EVENT = "change_numeric_stepper";

  NumericStepper(double x = 0, double y = 0, double step = 1, double defaultValue = 0, double min = -999,
                 double max = 999, int decimals = 0);

  double value() const { return value_; }
  /// Clamped to [min, max]; sends nothing.
  void setValue(double value);
  double step() const { return step_; }
  double min() const { return min_; }
  double max() const { return max_; }
  /// What the box shows.
  const std::string& shownText() const { return text_->text(); }

 private:
  void stepBy(double delta);

  double step_, min_, max_;
  int decimals_;
  double value_ = 0;
  std::shared_ptr<Text> text_;
};

}  // namespace flx::ui
