/*
 * Checks that a scripted key press waits for the state and frame it names, and that the listed
 * screens report the names such a script would use. The script goes through a temporary file into
 * InputScript, and afterFrame() must follow each harness step, because that is where due events
 * get posted. The outcome is read back from SDL's event queue, which the script and the test
 * share.
 */
#include "InputScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string_view>

#include "FreeplayState.h"
#include "QuorvelMenu.h"
#include "Startup.h"
#include "config/AutoOffsetState.h"
#include "config/CacheReload.h"
#include "config/CacheSettings.h"
#include "config/ConfigMenu.h"
#include "config/KeyBindMenu.h"
#include "config/KeyBindMenuController.h"
#include "source/GameTest.h"
#include "support/TempDir.h"
#include "title/TitleScreen.h"

namespace {

class Renamed : public flx::State {
 public:
  // Differs from the class name, so the script line can match only through stateName().
  std::string_view stateName() const override { return "Custom"; }
};

TEST(InputScript, WaitsForAStateByTheNameItGivesItself) {
  testsupport::TempDir folder;
  std::ofstream(folder.file("script.txt")) << "Custom 2 Escape down\n";
  InputScript script(folder.file("script.txt"));
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  // Key events left over in SDL's queue would be counted by the peeps below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  testkit::Harness h([] { return std::make_shared<Renamed>(); });
  h.step();
  script.afterFrame(h.engine());
  EXPECT_TRUE(h.hasTrace("entered Custom"));
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0) << "not before frame 2";

  h.step();
  script.afterFrame(h.engine());
  SDL_Event event{};
  // Frame 2 makes the event due; taking it out of the queue also copies its fields, which the key
  // check needs.
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
  EXPECT_EQ(event.key.keysym.sym, SDLK_ESCAPE);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

using GameStateNameTest = GameTest;

// The states are built but never entered, so a name must not depend on entering the screen.
TEST_F(GameStateNameTest, EachScreenIsNamedAfterItsClass) {
  const std::pair<std::shared_ptr<flx::State>, std::string_view> cases[] = {
      {std::make_shared<Startup>(), "Startup"},
      {std::make_shared<config::CacheSettings>(), "config::CacheSettings"},
      {std::make_shared<config::CacheReload>(), "config::CacheReload"},
      {std::make_shared<config::ConfigMenu>(), "config::ConfigMenu"},
      {std::make_shared<config::AutoOffsetState>(), "config::AutoOffsetState"},
      {std::make_shared<config::KeyBindMenu>(), "config::KeyBindMenu"},
      {std::make_shared<config::KeyBindMenuController>(), "config::KeyBindMenuController"},
      {std::make_shared<title::TitleScreen>(), "title::TitleScreen"},
      {std::make_shared<QuorvelMenu>(), "QuorvelMenu"},
      {std::make_shared<FreeplayState>(), "FreeplayState"},
  };
  for (const auto& [state, name] : cases) EXPECT_EQ(state->stateName(), name);
}

}  // namespace
