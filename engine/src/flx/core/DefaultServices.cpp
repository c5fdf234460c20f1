/*
 * Asks the engine for the camera service and then the input services, so that a game gets the
 * usual set with one call.
 */
#include "flx/core/DefaultServices.h"

#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Engine.h"
#include "flx/input/GamepadManager.h"
#include "flx/input/Keyboard.h"
#include "flx/input/Mouse.h"
#include "flx/input/TextInput.h"

namespace flx {

void installDefaultServices(Engine& engine) {
  engine.service<CameraFrontEnd>();
  engine.service<Keyboard>();
  engine.service<Mouse>();
  engine.service<TextInput>();
  engine.service<GamepadManager>();
}

}  // namespace flx
