#pragma once
// The shape of an option screen test: the front-end fixture with the
// settings filled in as start-up leaves them and the save slot as last
// written to storage.
#include <memory>

#include "config/Config.h"
#include "flx/core/State.h"
#include "rt/Json.h"
#include "source/MenuTest.h"

class OptionsTest : public MenuTest {
 protected:
  OptionsTest() { config::Config::configCheck(); }

  /// The slot "data" as last flushed (null before any flush).
  rt::Value flushedData() {
    auto found = store->slots.find({"", "data"});
    return found == store->slots.end() ? rt::Value() : rt::parseJson(found->second, "data");
  }

  /// Steps until the running state is no longer `state`; false after
  /// `maxSteps`.
  bool stepUntilLeft(const std::shared_ptr<flx::State>& state, int maxSteps = 300) {
    for (int i = 0; i < maxSteps && flx::G::state() == state; ++i) h.step();
    return flx::G::state() != state;
  }

  template <typename T>
  T* stateAs() {
    return dynamic_cast<T*>(flx::G::state().get());
  }
};

/// Stands for the screen a menu leaves to.
class TargetStandIn : public flx::State {};
