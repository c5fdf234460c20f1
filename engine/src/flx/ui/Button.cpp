/*
 * A labelled box that runs an action when clicked. Each update() asks press_ whether a click was
 * completed, derives the status from the press and the pointer, recolours the box, and runs the
 * action last.
 */
#include "flx/ui/Button.h"

namespace flx::ui {

Button::Button(double x, double y, std::string label, Action onClick, int width, int height)
    : Widget(x, y), onClick(std::move(onClick)) {
  box_ = addBox(0, 0, width, height, face_);
  label_ = addLabel(0, 0, width, std::move(label), TextAlign::CENTER);
  // Centres the label vertically: a height of 20 and a label 14 high leave 3 above it.
  label_->y = this->y + (height - label_->height) / 2;
}

void Button::setFace(Color face) {
  face_ = face;
  showStatus();
}

void Button::update(double elapsed) {
  Widget::update(elapsed);
  const bool over = pointerOver(*box_.border);
  // The click is asked for only while the pointer is over the button.
  const bool clicked = press_.clicked(over, over && takeClick(*box_.border));
  status_ = press_.down() ? Status::PRESSED : over ? Status::HIGHLIGHT : Status::NORMAL;
  showStatus();
  if (clicked && onClick) {
    // The action may destroy this button, which drops onClick.
    const Action action = onClick;
    // Must stay the last step, as members may be gone once the action returns.
    action();
  }
}

void Button::showStatus() {
  box_.setFill(status_ == Status::PRESSED ? look::FACE_DOWN : status_ == Status::HIGHLIGHT ? look::FACE_OVER : face_);
}

void Button::destroy() {
  onClick = nullptr;
  Widget::destroy();
}

}  // namespace flx::ui
