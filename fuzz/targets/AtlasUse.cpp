#include "AtlasUse.h"

#include <algorithm>

#include "HeadlessGame.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"

namespace fuzz {
namespace {

// Enough frames to see the animation loop on any real sheet's prefix.
constexpr std::size_t kLongestRun = 64;

}  // namespace

std::shared_ptr<gfx::Graphic> atlasImage() {
  return std::make_shared<gfx::Graphic>("fuzz atlas", gfx::Bitmap(512, 256, 0xFF808080));
}

void useFrames(const std::shared_ptr<gfx::FrameCollection>& frames) {
  for (const gfx::Frame& frame : frames->frames()) {
    for (const bool flipX : {false, true}) {
      for (const bool flipY : {false, true}) (void)frame.matrix(flipX, flipY);
    }
  }
  if (frames->empty()) return;
  HeadlessGame& game = HeadlessGame::fresh();
  auto sprite = std::make_shared<flx::Sprite>(10, 20);
  sprite->setFrames(frames);
  sprite->animation.addByPrefix("all", "", 24, true);
  sprite->animation.play("all");
  sprite->updateHitbox();
  flx::G::state()->add(sprite);
  // One frame of the animation per step, through all of them.
  game.setStepSeconds(1.0 / 24);
  game.harness().step(static_cast<int>(std::min<std::size_t>(frames->size(), kLongestRun)));
}

}  // namespace fuzz
