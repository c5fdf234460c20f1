#pragma once
// A check box with a label on its right. A click on the box or the label
// ticks or unticks it, runs `callback`, then sends the event
// "click_check_box" (data: whether it is ticked now) to the screen.
// setChecked from code sends nothing.
//
//   check_mustHitSection = std::make_shared<ui::CheckBox>(10, 30, "Must hit section", 100);
//   check_mustHitSection->name = "check_mustHit";
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "flx/ui/Widget.h"

namespace flx::ui {

class CheckBox : public Widget {
 public:
  static constexpr std::string_view CLICK_EVENT = "click_check_box";
  static constexpr int BOX_SIZE = 13;

  CheckBox(double x, double y, std::string label, double labelWidth = 100);

  std::function<void()> callback;

  bool checked() const { return checked_; }
  void setChecked(bool checked) { checked_ = checked; }
  Text& label() { return *label_; }

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;

 private:
  bool pointerOnBoxOrLabel() const;

  Box box_;
  std::shared_ptr<Sprite> mark_;
  std::shared_ptr<Text> label_;
  bool checked_ = false;
  PressTracker press_;
};

}  // namespace flx::ui
