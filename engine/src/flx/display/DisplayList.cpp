/*
 * Holds display children, each at most once, together with a clock. State updates add their
 * elapsed time to the clock, and the end of drawing runs enterFrame on the children.
 */
#include "flx/display/DisplayList.h"

#include <algorithm>
#include <cmath>

#include "flx/core/Engine.h"
#include "flx/core/G.h"

namespace flx {

void DisplayList::addChildBelowMouse(const std::shared_ptr<DisplayObject>& child) {
  if (!child || contains(*child)) return;
  children_.push_back(child);
  child->onAddedToStage();
}

void DisplayList::removeChild(const DisplayObject& child) {
  std::erase_if(children_, [&](const std::shared_ptr<DisplayObject>& c) { return c.get() == &child; });
}

bool DisplayList::contains(const DisplayObject& child) const {
  return std::any_of(children_.begin(), children_.end(),
                     [&](const std::shared_ptr<DisplayObject>& c) { return c.get() == &child; });
}

// Rounded down to whole milliseconds: 1.2345 seconds give 1234.
std::int64_t DisplayList::timerMs() const { return static_cast<std::int64_t>(std::floor(seconds_ * 1000)); }

void DisplayList::afterStateUpdate(double elapsed) { seconds_ += elapsed; }

void DisplayList::endDraw() {
  // A child may remove itself, or another, while it runs.
  const auto children = children_;
  for (const auto& child : children) {
    // The copy keeps removed children alive during the loop, and this check skips them. A child
    // added meanwhile first runs in the next pass.
    if (contains(*child)) child->enterFrame();
  }
}

DisplayList& G::displayList() { return engine().service<DisplayList>(); }

}  // namespace flx
