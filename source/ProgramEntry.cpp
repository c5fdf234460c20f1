// The program's entry: opens the window and the sound output, wires them to
// the engine and runs the game until it quits. An error that reaches this
// far is shown in the "Error" box and ends the program with -1.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ApplicationMeta.h"
#include "EntryGuard.h"
#include "GameStatics.h"
#include "InputScript.h"
#include "Main.h"
#include "flx/DefaultServices.h"
#include "flx/Engine.h"
#include "flx/SoundFrontEnd.h"
#include "platform/App.h"
#include "platform/FileSaveStore.h"
#include "platform/SteadyClock.h"

namespace {

int run(std::span<const std::string_view> args) {
  platform::SteadyClock clock;
  platform::App app(clock);

  flx::Engine engine;
  flx::Engine::setCurrent(&engine);
  engine.renderer = &app.renderer();
  engine.window = &app.window();
  flx::installDefaultServices(engine);
  flx::G::sound().setDriver(app.audio());
  flx::G::sound().usePreferences(
      std::make_shared<platform::FileSaveStore>(ApplicationMeta::get("company"), ApplicationMeta::get("file")));

  initStatics(engine.random());
  Main main(engine, clock, args);

  std::optional<InputScript> script;
  if (const char* scriptFile = std::getenv("QUORVEL_INPUT_SCRIPT")) {
    script.emplace(scriptFile);
    app.addFrameListener([&] { script->afterFrame(engine); });
  }
  return app.run(main.game());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return runGuarded([&] { return run(args); });
}
