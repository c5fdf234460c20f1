#include "flx/core/State.h"

#include "flx/core/Engine.h"
#include "flx/core/SubState.h"

namespace flx {

State::~State() = default;

void State::create() {}

bool State::switchTo(const std::shared_ptr<State>&) { return true; }

std::shared_ptr<State> State::makeFresh() { return nullptr; }

void State::openSubState(std::shared_ptr<SubState> subState) {
  subStateRequested_ = true;
  requestedSubState_ = std::move(subState);
}

void State::closeSubState() {
  subStateRequested_ = true;
  requestedSubState_ = nullptr;
}

void State::tryUpdate(double elapsed) {
  // A close asked for since the last update slot (by the sub-state's own
  // update, or a timer, tween or sound of this step) frees this slot: the
  // parent runs on in the first step after the close, not one step later,
  // so what it keeps in step with the world (a song clock) loses no frame.
  if (subStateRequested_ && !requestedSubState_) applySubStateRequest();
  if (persistentUpdate || !subState_) update(elapsed);
  if (subStateRequested_) applySubStateRequest();
  // Hold the sub-state: its update may close it.
  if (std::shared_ptr<SubState> open = subState_) open->tryUpdate(elapsed);
}

void State::applySubStateRequest() {
  subStateRequested_ = false;
  if (std::shared_ptr<SubState> closing = std::move(subState_)) {
    if (closing->closeCallback) closing->closeCallback();
    // A closed sub-state is called back no more, even when it is kept.
    if (Engine* engine = Engine::current()) engine->cancelOwnedBy(*closing);
    if (destroySubStates) closing->destroy();
    closing->parent_.reset();
  }
  subState_ = std::move(requestedSubState_);
  requestedSubState_ = nullptr;
  if (!subState_) return;
  std::shared_ptr<SubState> opening = subState_;
  if (!persistentUpdate) {
    if (Engine* engine = Engine::current()) {
      engine->forEachService(
          [](EngineService& service) { service.onSubStateOpenedWithoutParentUpdate(); });
    }
  }
  opening->parent_ = std::static_pointer_cast<State>(shared_from_this());
  if (!opening->created_) {
    opening->created_ = true;
    opening->create();
  }
  if (opening->openCallback) opening->openCallback();
}

void State::draw() {
  if (persistentDraw || !subState_) Group<Basic>::draw();
  if (std::shared_ptr<SubState> open = subState_) open->draw();
}

void State::destroy() {
  if (std::shared_ptr<SubState> open = std::move(subState_)) open->destroy();
  if (std::shared_ptr<SubState> requested = std::move(requestedSubState_)) requested->destroy();
  subStateRequested_ = false;
  Group<Basic>::destroy();
}

}  // namespace flx
