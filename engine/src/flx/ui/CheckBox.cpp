/*
 * A box with a label that flips between checked and unchecked when either is clicked. update()
 * changes the state, then runs the callback, then sends CLICK_EVENT with the new state; draw()
 * shows the mark only while checked.
 */
#include "flx/ui/CheckBox.h"

#include "flx/ui/Event.h"

namespace flx::ui {

namespace {
constexpr int kMarkSize = 7;
constexpr int kLabelGap = 4;
}  // namespace

CheckBox::CheckBox(double x, double y, std::string label, double labelWidth) : Widget(x, y) {
  box_ = addBox(0, 0, BOX_SIZE, BOX_SIZE, look::FIELD);
  mark_ = std::make_shared<Sprite>((BOX_SIZE - kMarkSize) / 2, (BOX_SIZE - kMarkSize) / 2);
  mark_->makeGraphic(kMarkSize, kMarkSize, look::INK);
  add(mark_);
  label_ = addLabel(BOX_SIZE + kLabelGap, 0, labelWidth, std::move(label));
  label_->y = this->y + (BOX_SIZE - label_->height) / 2;
}

bool CheckBox::pointerOnBoxOrLabel() const { return pointerOver(*box_.border) || pointerOver(*label_); }

void CheckBox::update(double elapsed) {
  Widget::update(elapsed);
  const bool over = pointerOnBoxOrLabel();
  // The label is asked only if the box did not take the click.
  const bool took = over && (takeClick(*box_.border) || takeClick(*label_));
  if (!press_.clicked(over, took)) return;
  // Flipped before the callback and the event, so both see the new state.
  checked_ = !checked_;
  if (callback) {
    // A copy, so the callback may replace or clear the member while it runs.
    const auto run = callback;
    run();
  }
  sendEvent(CLICK_EVENT, *this, checked_);
}

void CheckBox::draw() {
  handDown();
  drawPart(*box_.border);
  drawPart(*box_.fill);
  if (checked_) drawPart(*mark_);
  drawPart(*label_);
}

void CheckBox::destroy() {
  callback = nullptr;
  Widget::destroy();
}

}  // namespace flx::ui
