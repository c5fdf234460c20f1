#include "transition/data/WeirdBounceOut.h"

#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "transition/data/BlackPanel.h"

namespace transition::data {

WeirdBounceOut::WeirdBounceOut(double time) : blockThing(makeBlackPanel()), time(time) {
  // Just off the left edge, ready to slide in.
  blockThing->x = blockThing->x - blockThing->width;
  add(blockThing);
}

void WeirdBounceOut::play() {
  flx::Tween::tween(blockThing, {{"x", 0}}, time,
                    {.ease = flx::Ease::quartOut, .owner = this, .onComplete = endOnComplete()});
}

}  // namespace transition::data
