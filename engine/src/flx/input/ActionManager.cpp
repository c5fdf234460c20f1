#include "flx/input/ActionManager.h"

#include <algorithm>
#include <cstddef>

namespace flx {

void ActionManager::addSet(std::shared_ptr<ActionSet> set) {
  if (!set || std::find(sets_.begin(), sets_.end(), set) != sets_.end()) return;
  sets_.push_back(std::move(set));
}

void ActionManager::beginStep() {
  // A set's update may add another set; that one is first updated next step.
  for (std::size_t i = 0, count = sets_.size(); i < count; ++i) {
    const std::shared_ptr<ActionSet> set = sets_[i];
    set->update();
  }
}

}  // namespace flx
