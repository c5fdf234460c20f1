/*
 * Builds the whole program inside one function and runs it under the entry guard. The clock and
 * the app are declared before the engine and Main, so they are destroyed after them and the
 * engine's renderer and window pointers stay valid for its lifetime.
 */
#include "shell/ProgramEntry.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "flx/core/DefaultServices.h"
#include "flx/core/Engine.h"
#include "flx/core/Save.h"
#include "flx/sound/SoundFrontEnd.h"
#include "platform/App.h"
#include "platform/FileSaveStore.h"
#include "platform/SteadyClock.h"
#include "shell/ApplicationMeta.h"
#include "shell/EntryGuard.h"
#include "shell/GameStatics.h"

namespace {

int run(std::span<const std::string_view> args, const ProgramAddition& addition) {
  platform::SteadyClock clock;
  platform::App app(clock, std::string(ApplicationMeta::get("name")));

  flx::Engine engine;
  flx::Engine::setCurrent(&engine);
  engine.renderer = &app.renderer();
  engine.window = &app.window();
  flx::installDefaultServices(engine);
  flx::G::sound().setDriver(app.audio());
  // The save slots and the sound preferences share the folder the game's
  // company and file names.
  const auto saves =
      std::make_shared<platform::FileSaveStore>(ApplicationMeta::get("company"), ApplicationMeta::get("file"));
  flx::G::sound().usePreferences(saves);
  flx::G::save().setStore(saves);

  // Must come before Main is made, since it would overwrite any static that Main's construction
  // sets from the arguments.
  initStatics(engine.random());
  Main main(engine, clock, args);
  // The default addition is an empty std::function, which would throw if called.
  if (addition) addition(app, engine);
  return app.run(main.game());
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramAddition& addition) {
  // Skips the program's name; with argc 0 both ends are argv and the list is empty.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return runGuarded([&] { return run(args, addition); });
}
