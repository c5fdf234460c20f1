/*
 * Empty defaults for the hooks the engine's services receive, so that a service such as
 * CameraFrontEnd overrides only those it needs.
 */
#include "flx/core/EngineService.h"

namespace flx {

void EngineService::onEvent(const SDL_Event&) {}
void EngineService::beginStep() {}
void EngineService::updateSound(double) {}
void EngineService::afterStateUpdate(double) {}
void EngineService::beginDraw() {}
void EngineService::endDraw() {}
void EngineService::onStateSwitch() {}
void EngineService::onSubStateOpenedWithoutParentUpdate() {}
void EngineService::onFocusLost() {}
void EngineService::onFocusGained() {}

}  // namespace flx
