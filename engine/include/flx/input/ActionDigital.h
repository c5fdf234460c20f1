#pragma once
// A named digital action: true in a step when any of its inputs matches.
// Inputs keep the order they were added in (the first one names the action
// on screen). The answer is worked out once per step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flx/input/ActionInput.h"

namespace flx {

class ActionDigital {
 public:
  explicit ActionDigital(std::string name) : name(std::move(name)) {}

  const std::string name;

  /// Appends an input (an input already held is not added twice).
  ActionDigital& add(std::shared_ptr<ActionInput> input);
  /// Removes the input; `destroy` also destroys it for every other holder.
  void remove(const std::shared_ptr<ActionInput>& input, bool destroy = true);
  void removeAll(bool destroy = true);
  const std::vector<std::shared_ptr<ActionInput>>& inputs() const { return inputs_; }

  bool check();
  void destroy() { removeAll(true); }

 private:
  std::vector<std::shared_ptr<ActionInput>> inputs_;
  std::uint64_t checkedStep_ = 0;
  bool checked_ = false;
  bool result_ = false;
};

}  // namespace flx
