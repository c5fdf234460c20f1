/*
 * Keeps a list of digital actions free of nulls and repeats, and can destroy them as they leave
 * it.
 */
#include "flx/input/ActionSet.h"

#include <algorithm>

namespace flx {

ActionSet::ActionSet(std::string name, std::vector<std::shared_ptr<ActionDigital>> digitalActions)
    : name(std::move(name)) {
  // Going through add applies the same filter to the starting list, silently dropping what it
  // refuses.
  for (auto& action : digitalActions) add(std::move(action));
}

bool ActionSet::add(std::shared_ptr<ActionDigital> action) {
  if (!action || std::find(digitalActions_.begin(), digitalActions_.end(), action) != digitalActions_.end()) {
    return false;
  }
  digitalActions_.push_back(std::move(action));
  return true;
}

void ActionSet::remove(const std::shared_ptr<ActionDigital>& action, bool destroy) {
  auto it = std::find(digitalActions_.begin(), digitalActions_.end(), action);
  if (it == digitalActions_.end()) return;
  // Runs while the list still holds the action, since erasing may release its last reference.
  if (destroy) (*it)->destroy();
  digitalActions_.erase(it);
}

void ActionSet::destroy() {
  for (auto& action : digitalActions_) action->destroy();
  digitalActions_.clear();
}

}  // namespace flx
