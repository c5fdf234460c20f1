/*
 * Asks the engine for the camera front end and then the input services by type, in a fixed order,
 * ignoring the returned values.
 */
#include "flx/DefaultServices.h"

#include "flx/CameraFrontEnd.h"
#include "flx/Engine.h"
#include "flx/GamepadManager.h"
#include "flx/Keyboard.h"
#include "flx/Mouse.h"
#include "flx/TextInput.h"

namespace flx {

void installDefaultServices(Engine& engine) {
  engine.service<CameraFrontEnd>();
  engine.service<Keyboard>();
  engine.service<Mouse>();
  engine.service<TextInput>();
  engine.service<GamepadManager>();
}

}  // namespace flx
