#include "transition/data/SodaCan.h"

#include "Paths.h"

namespace transition::data {

SodaCan::SodaCan(double scale) : flx::Sprite(0, 0, Paths::image("sodaTransition")) {
  antialiasing = true;
  screenCenter();
  this->scale.set(scale, scale);
}

}  // namespace transition::data
