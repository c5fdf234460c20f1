#pragma once
// The logical controls a player's input actions are bound by.
#include <string_view>

enum class Control { UP, LEFT, RIGHT, DOWN, RESET, ACCEPT, BACK, PAUSE, CHEAT };

/// The control named exactly so ("UP", "ACCEPT"...); an rt::Error for any
/// other name.
Control controlFromName(std::string_view name);
