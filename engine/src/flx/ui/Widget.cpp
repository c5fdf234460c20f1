/*
 * Gives widgets their common parts, such as bordered boxes and labels, and settles which of them
 * gets a mouse press. takeClick claims the press for one widget, so that overlapping ones do not
 * both react. PressTracker turns a press it was told of into a click once the button is released
 * over the part.
 */
#include "flx/ui/Widget.h"

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/input/Mouse.h"

namespace flx::ui {

bool ClickClaim::take() {
  if (taken_ || !G::mouse().justPressed()) return false;
  taken_ = true;
  return true;
}

Box Widget::addBox(double dx, double dy, int width, int height, Color fill) {
  Box box;
  box.border = std::make_shared<Sprite>(dx, dy);
  box.border->makeGraphic(width, height, Color::WHITE);
  box.border->color = look::BORDER;
  // One pixel inside the border sprite, which shows as a thin frame: a 44x16 box gets a 42x14
  // fill.
  box.fill = std::make_shared<Sprite>(dx + 1, dy + 1);
  box.fill->makeGraphic(width - 2, height - 2, Color::WHITE);
  box.setFill(fill);
  add(box.border);
  add(box.fill);
  return box;
}

std::shared_ptr<Text> Widget::addLabel(double dx, double dy, double fieldWidth, std::string text, TextAlign align) {
  auto label = std::make_shared<Text>(dx, dy, fieldWidth, std::move(text), look::TEXT_SIZE);
  label->setAlignment(align);
  label->color = look::INK;
  add(label);
  return label;
}

bool Widget::pointerOver(const Object& part) const {
  return G::mouse().overlaps(part, cameras.empty() ? nullptr : cameras.front().get());
}

bool Widget::takeClick(const Object& part) const {
  // The claim comes last: made before the position test, it would take the press from the widget
  // under the pointer.
  return G::mouse().justPressed() && pointerOver(part) && G::engine().service<ClickClaim>().take();
}

void Widget::drawPart(Basic& part) {
  if (part.exists && part.visible) part.draw();
}

bool PressTracker::clicked(bool over, bool tookPress) {
  if (tookPress) {
    down_ = true;
    return false;
  }
  if (!down_) return false;
  const Mouse& mouse = G::mouse();
  if (mouse.justReleased()) {
    down_ = false;
    return over;
  }
  // The button is up but no release was seen, so the press is forgotten and cannot become a click
  // later.
  if (!mouse.pressed()) down_ = false;
  return false;
}

}  // namespace flx::ui
