#pragma once
// The last resort of the program's entry: whatever escapes the game ends
// the process here. An exit request ends it with its own code; any other
// error is shown in the "Error" box and ends it with -1.
#include <functional>

/// Runs `entry` and returns its result, or the code of an exit request, or
/// -1 after the box showed the error's text ("null" for a thrown object
/// that carries none).
int runGuarded(const std::function<int()>& entry);
