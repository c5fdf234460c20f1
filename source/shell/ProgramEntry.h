#pragma once
// The program's entry: opens the window and the sound output, wires them to
// the engine, gives the engine the game's names (the window title, the
// folder of the saves) and runs the game until it quits. An error that
// reaches this far is shown in the "Error" box and ends the program with -1.
//
// The shipped program (ShippedMain.cpp) runs it as it is; the end-to-end
// tests' program (ScriptedMain.cpp) adds its key script to the same run.
#include <functional>

namespace flx {
class Engine;
}
namespace platform {
class App;
}

/// What a program adds to the game's run once the game is made, before its
/// loop starts.
using ProgramAddition = std::function<void(platform::App& app, flx::Engine& engine)>;

/// Runs the game with the command line `argv` (the program's name, its
/// first entry, aside) and returns the process's exit code.
int runProgram(int argc, char** argv, const ProgramAddition& addition = {});
