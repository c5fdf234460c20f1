/*
 * Slides one panel from x 0 to minus its width, where its right edge meets the screen's left edge;
 * the tween's completion then ends the transition.
 */
#include "transition/data/WeirdBounceIn.h"

#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "transition/data/BlackPanel.h"

namespace transition::data {

WeirdBounceIn::WeirdBounceIn(double time) : blockThing(makeBlackPanel()), time(time) {
  blockThing->x = 0;
  add(blockThing);
}

void WeirdBounceIn::play() {
  flx::Tween::tween(blockThing, {{"x", -blockThing->width}}, time,
                    {.ease = flx::Ease::quartOut, .startDelay = 0.2, .owner = this, .onComplete = endOnComplete()});
}

}  // namespace transition::data
