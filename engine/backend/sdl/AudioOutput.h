#pragma once
#include <memory>

#include "audio/Driver.h"

namespace backend {

/// The output the game plays on: the sound card through SDL, or, on a
/// machine without one (no device opens, or SDL settles on its dummy or
/// disk output), the paced null output, so that music time still follows
/// real time. Says which in a trace when it is not the card.
std::shared_ptr<audio::Driver> openAudioOutput();

}  // namespace backend
