#include "backend/sdl/SdlAudioDriver.h"

#include <SDL.h>

#include <string_view>

#include "audio/MixFormat.h"
#include "rt/Trace.h"

namespace backend {

SdlAudioDriver::SdlAudioDriver(int blockFrames)
    : Driver(std::make_shared<audio::Mixer>(&audio::PlaybackClock::steadyMicros)) {
  if (!open(blockFrames)) TRACE("no audio device opens (", SDL_GetError(), ")");
}

SdlAudioDriver::~SdlAudioDriver() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (device_ != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDriver::open(int blockFrames) {
  SDL_AudioSpec want{};
  want.freq = audio::kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = audio::kMixChannels;
  want.samples = static_cast<Uint16>(blockFrames);
  want.callback = &SdlAudioDriver::callback;
  want.userdata = this;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec have{};
  // No format changes allowed: SDL converts to the device if it must.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  blockFrames_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SdlAudioDriver::onSoundCard() const {
  if (device_ == 0) return false;
  // SDL's outputs that stand in for a card: they take the mix at a pace
  // of their own (the dummy one about 4 % fast), or write it to a file.
  const std::string_view name = outputName();
  return name != "dummy" && name != "disk";
}

const char* SdlAudioDriver::outputName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name != nullptr ? name : "none";
}

void SdlAudioDriver::callback(void* self, std::uint8_t* stream, int bytes) {
  auto& driver = *static_cast<SdlAudioDriver*>(self);
  const int frames = bytes / (audio::kMixChannels * static_cast<int>(sizeof(float)));
  driver.mixer()->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace backend
