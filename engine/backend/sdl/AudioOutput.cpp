#include "backend/sdl/AudioOutput.h"

#include "backend/null/PacedAudioDriver.h"
#include "backend/sdl/SdlAudioDriver.h"
#include "rt/Trace.h"

namespace backend {

std::shared_ptr<audio::Driver> openAudioOutput() {
  auto card = std::make_shared<SdlAudioDriver>();
  if (card->onSoundCard()) return card;
  TRACE("no sound card (SDL's output is ", card->outputName(), "); sound plays on the steady clock");
  card.reset();  // closes SDL's stand-in before the paced output starts
  return std::make_shared<PacedAudioDriver>();
}

}  // namespace backend
