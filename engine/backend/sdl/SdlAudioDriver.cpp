#include "backend/sdl/SdlAudioDriver.h"

#include <SDL.h>

#include <chrono>
#include <string>

#include "audio/MixFormat.h"
#include "rt/Trace.h"

namespace backend {
namespace {

std::int64_t steadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SdlAudioDriver::SdlAudioDriver(int blockFrames) : Driver(std::make_shared<audio::Mixer>(&steadyMicros)) {
  if (open(blockFrames)) return;
  TRACE("no audio device (", SDL_GetError(), "); sound goes to the dummy output");
  const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  const std::string previous = chosen != nullptr ? chosen : "";
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const bool opened = open(blockFrames);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.empty() ? nullptr : previous.c_str());
  if (!opened) TRACE("the dummy audio output failed too (", SDL_GetError(), "); sounds will not advance");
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
