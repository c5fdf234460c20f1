#pragma once
// The services every running game has from the start, made in the order
// their hooks must run: the cameras first (they open and close each frame's
// drawing), then the keyboard, the mouse and the gamepads, so that input
// events are taken before the first step and pads already plugged in are
// open before the first state. The application's entry and the test
// harness both call this before the game's first frame.
namespace flx {

class Engine;

void installDefaultServices(Engine& engine);

}  // namespace flx
