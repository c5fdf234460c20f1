#include "transition/CustomTransition.h"

#include <utility>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "rt/Error.h"

namespace transition {

void CustomTransition::transition(const std::shared_ptr<BasicTransition>& effect,
                                  std::shared_ptr<flx::State> nextState) {
  if (!effect) throw rt::Error("CustomTransition.transition: no transition effect to play");
  auto camera = std::make_shared<flx::Camera>();
  // Where the effect draws nothing, the cameras below show through. The
  // camera stays in the list until the next switch resets the cameras.
  camera->bgColor = flx::Color::TRANSPARENT;
  flx::G::cameras().add(camera, false);
  effect->state = std::move(nextState);
  effect->cameras = {camera};
  effect->play();
  flx::G::state()->add(effect);
}

}  // namespace transition
