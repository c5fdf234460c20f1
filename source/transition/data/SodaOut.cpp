#include "transition/data/SodaOut.h"

#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "transition/data/SodaCan.h"
#include "transition/data/BlackPanel.h"

namespace transition::data {

SodaOut::SodaOut(double time) : soda(std::make_shared<SodaCan>(32)), blockThing(makeBlackPanel()), time(time) {
  blockThing->setAlpha(0);
  blockThing->x = 0;
  add(soda);
  add(blockThing);
}

void SodaOut::play() {
  // The panel fades in over the last sixth, so the screen is black when the
  // zoom ends and the switch happens: where SodaIn begins.
  flx::Tween::tween(blockThing, {{"alpha", 1}}, time / 6, {.startDelay = time - time / 6});
  flx::Tween::tween(soda, {{"scale.x", 0.214}, {"scale.y", 0.214}}, time,
                    {.ease = flx::Ease::quartOut, .owner = this, .onComplete = endOnComplete()});
}

}  // namespace transition::data
