// The program the end-to-end tests run: the shipped program's entry, with
// the key script QUORVEL_INPUT_SCRIPT names (see InputScript.h) run after
// every frame. It is built outside the game folder and runs in it.
#include <cstdlib>
#include <memory>

#include "platform/App.h"
#include "shell/InputScript.h"
#include "shell/ProgramEntry.h"

int main(int argc, char** argv) {
  return runProgram(argc, argv, [](platform::App& app, flx::Engine& engine) {
    const char* scriptFile = std::getenv("QUORVEL_INPUT_SCRIPT");
    if (scriptFile == nullptr) return;
    auto script = std::make_shared<InputScript>(scriptFile);
    app.addFrameListener([script, &engine] { script->afterFrame(engine); });
  });
}
