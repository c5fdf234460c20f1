#pragma once
// The engine's manager of action sets: one per engine, made on first use
// like every input of the engine (Engine::service<ActionManager>()), and
// calling the update of each set it holds at the start of every step.
// A set needs no manager to be read: its actions are checked on demand.
#include <memory>
#include <vector>

#include "flx/core/EngineService.h"
#include "flx/input/ActionSet.h"

namespace flx {

class ActionManager : public EngineService {
 public:
  /// Adds `set` (nothing when it is already held).
  void addSet(std::shared_ptr<ActionSet> set);
  const std::vector<std::shared_ptr<ActionSet>>& sets() const { return sets_; }

  /// Every set's update, in the order they were added.
  void beginStep() override;

 private:
  std::vector<std::shared_ptr<ActionSet>> sets_;
};

}  // namespace flx
