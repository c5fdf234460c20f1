#pragma once
// A screen of the game: a group of objects with create(), entered at the
// start of a frame after a switch, and at most one open sub-state on top.
//
// Sub-state requests (openSubState/closeSubState) are recorded when made and
// applied inside tryUpdate, after this state's own update of that step; a
// close asked for outside that update (by the sub-state itself, a timer, a
// tween) is applied before it, so the parent updates in the next step.
#include <memory>
#include <string_view>

#include "flx/core/Basic.h"
#include "flx/display/Group.h"

namespace flx {

class SubState;

class State : public Group<Basic> {
 public:
  explicit State(int maxSize = 0) : Group<Basic>(maxSize) {}
  ~State() override;

  /// Update this state while a sub-state is open.
  bool persistentUpdate = false;
  /// Draw this state's members while a sub-state is open.
  bool persistentDraw = true;
  /// Destroy a sub-state when it is closed or replaced.
  bool destroySubStates = true;

  /// The open sub-state, or null.
  const std::shared_ptr<SubState>& subState() const { return subState_; }

  /// Builds the screen; runs once, when the state is entered.
  virtual void create();

  /// Asked by G::switchState before a switch away from this state is
  /// requested; false refuses it.
  virtual bool switchTo(const std::shared_ptr<State>& nextState);

  /// A new instance of this state's class, for G::resetState. States that
  /// can be reset override it; the default gives null (reset refused).
  virtual std::shared_ptr<State> makeFresh();

  /// A name that stays the same from build to build, for traces and test
  /// scripts; each of the game's screens gives its class name.
  virtual std::string_view stateName() const { return "flx::State"; }

  /// Requests `subState` to open (replacing an open one) after this step's
  /// update. Overrides run their own code and call the base.
  virtual void openSubState(std::shared_ptr<SubState> subState);
  /// Requests the open sub-state to close: after this state's update when
  /// asked for in it, else before its next update slot.
  virtual void closeSubState();

  /// One step: apply a pending close, update when allowed, apply a
  /// sub-state request, then step the sub-state.
  void tryUpdate(double elapsed);

  void draw() override;
  /// Destroys the sub-states (open and requested) and then the members.
  void destroy() override;

 private:
  void applySubStateRequest();

  std::shared_ptr<SubState> subState_;
  std::shared_ptr<SubState> requestedSubState_;
  bool subStateRequested_ = false;
};

}  // namespace flx
