#include "transition/data/SodaIn.h"

#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "transition/data/SodaCan.h"
#include "transition/data/BlackPanel.h"

namespace transition::data {

SodaIn::SodaIn(double time) : soda(std::make_shared<SodaCan>(0.214)), blockThing(makeBlackPanel()), time(time) {
  blockThing->setAlpha(1);
  blockThing->x = 0;
  add(soda);
  add(blockThing);
}

void SodaIn::play() {
  flx::Tween::tween(blockThing, {{"alpha", 0}}, time / 6);
  // Only the zoom ends the transition; the fade is long over by then.
  flx::Tween::tween(soda, {{"scale.x", 32}, {"scale.y", 32}}, time,
                    {.ease = flx::Ease::quartIn, .owner = this, .onComplete = endOnComplete()});
}

}  // namespace transition::data
