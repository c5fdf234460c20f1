/*
 * Answers whether at least one of a list of inputs meets its trigger. The first check in an engine
 * step asks the inputs and stores the answer; later checks in that step reuse it until the step
 * count moves. Adding or removing an input drops the stored answer, so the next check asks again.
 */
#include "flx/input/ActionDigital.h"

#include <algorithm>

#include "flx/core/Engine.h"
#include "flx/core/G.h"

namespace flx {
namespace {

// Counts steps so an action answers once per step however often it is asked.
class StepCounter : public EngineService {
 public:
  void beginStep() override { ++steps; }
  std::uint64_t steps = 0;
};

}  // namespace

ActionDigital& ActionDigital::add(std::shared_ptr<ActionInput> input) {
  // A null or an input already in the list is ignored and leaves the stored answer standing.
  if (input && std::find(inputs_.begin(), inputs_.end(), input) == inputs_.end()) {
    inputs_.push_back(std::move(input));
    checked_ = false;
  }
  return *this;
}

void ActionDigital::remove(const std::shared_ptr<ActionInput>& input, bool destroy) {
  auto it = std::find(inputs_.begin(), inputs_.end(), input);
  if (it == inputs_.end()) return;
  // Must come before the erase, which invalidates the iterator.
  if (destroy) (*it)->destroy();
  inputs_.erase(it);
  checked_ = false;
}

void ActionDigital::removeAll(bool destroy) {
  if (destroy) {
    for (auto& input : inputs_) input->destroy();
  }
  inputs_.clear();
  checked_ = false;
}

bool ActionDigital::check() {
  const std::uint64_t step = G::engine().service<StepCounter>().steps;
  if (!checked_ || checkedStep_ != step) {
    result_ = std::any_of(inputs_.begin(), inputs_.end(), [](const auto& input) { return input->check(); });
    checkedStep_ = step;
    checked_ = true;
  }
  return result_;
}

}  // namespace flx
