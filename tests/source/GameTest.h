#pragma once
// The shape of a game-core test: a fresh headless engine, the game's
// statics at their program-start values, and the save slot "data" bound on
// a memory store so nothing is written under the real home folder.
#include <gtest/gtest.h>

#include <memory>

#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/GamepadManager.h"
#include "flx/input/Keyboard.h"
#include "platform/MemorySaveStore.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    initStatics(h.engine().random());
    flx::G::save().setStore(store);
    flx::G::save().bind("data");
    // Input services see only the events that arrive after they exist.
    flx::G::keys();
    flx::G::gamepads();
    // Enters the harness's first state, so that its switch (which releases
    // every key) lies behind the test.
    h.step();
  }
  // The statics hold graphics and controls; let go of them while the engine
  // still runs.
  ~GameTest() override { initStatics(h.engine().random()); }

  const rt::Value& data() { return flx::G::save().data; }
  /// Whether anything of the slot "data" reached storage.
  bool flushed() const { return store->slots.contains({"", "data"}); }

  testkit::Harness h;
  std::shared_ptr<platform::MemorySaveStore> store = std::make_shared<platform::MemorySaveStore>();
};
