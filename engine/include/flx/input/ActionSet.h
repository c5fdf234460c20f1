#pragma once
// A named set of digital actions, the base of a player's controls.
#include <memory>
#include <string>
#include <vector>

#include "flx/input/ActionDigital.h"

namespace flx {

class ActionSet {
 public:
  explicit ActionSet(std::string name, std::vector<std::shared_ptr<ActionDigital>> digitalActions = {});
  virtual ~ActionSet() = default;

  const std::string name;

  /// False when the action is already in the set.
  bool add(std::shared_ptr<ActionDigital> action);
  void remove(const std::shared_ptr<ActionDigital>& action, bool destroy = true);
  const std::vector<std::shared_ptr<ActionDigital>>& digitalActions() const { return digitalActions_; }

  /// Actions are checked on demand, so there is nothing to update; a
  /// derived set may still hook in here.
  virtual void update() {}
  void destroy();

 private:
  std::vector<std::shared_ptr<ActionDigital>> digitalActions_;
};

}  // namespace flx
