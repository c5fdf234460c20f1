/*
 * Builds the game around a factory for its first state, then reads two command-line switches and
 * hangs a frame counter in the display list.
 */
#include "Main.h"

#include <algorithm>

#include "Startup.h"
#include "flx/core/Engine.h"
#include "flx/display/DisplayList.h"
#include "rt/Trace.h"

namespace {

bool hasArgument(std::span<const std::string_view> args, std::string_view wanted) {
  // Whole arguments are compared, case included: "-novid" matches, "-NoVid" does not.
  return std::find(args.begin(), args.end(), wanted) != args.end();
}

}  // namespace

Main::Main(flx::Engine& engine, const platform::Clock& clock, std::span<const std::string_view> args)
    : game_(engine, clock, [] { return std::make_shared<Startup>(); }, 0, 0, 1, 144, 144, true, false) {
  novid = hasArgument(args, "-novid");
  glimbymode = hasArgument(args, "-glimbymode");
  fpsDisplay = std::make_shared<flx::FPS>(clock, 10, 3, 0xFFFFFF);
  // The counter is in the list from the start but stays hidden until something sets it visible.
  fpsDisplay->visible = false;
  engine.service<flx::DisplayList>().addChildBelowMouse(fpsDisplay);
  TRACE("-=Args=-");
  TRACE("novid: ", novid ? "true" : "false");
  TRACE("glimbymode: ", glimbymode ? "true" : "false");
}

// The counter reads the clock it was given, which a static would outlive.
Main::~Main() { fpsDisplay = nullptr; }
