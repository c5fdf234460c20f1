/*
 * Keeps one current sound and one current channel. Loading replaces the sound but leaves a running
 * channel alone, and play moves that channel aside before it opens a new one.
 */
#include "LirraSoundSystem.h"

#include <algorithm>
#include <utility>

#include "audio/SoundBuffer.h"
#include "audio/SoundLoader.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "platform/Assets.h"
#include "rt/Trace.h"

// The silent sound is needed because both loaders refuse to work while the sound is null.
LirraSoundSystem::LirraSoundSystem()
    : sound(std::make_shared<audio::Sound>(audio::SoundBuffer::silent("empty sound"))) {}

void LirraSoundSystem::loadSound(const std::string& path, bool useCache) {
  if (!sound) {
    TRACE("sound is null dickhead");
    return;
  }
  sound = platform::Assets::exists(path)
              ? std::make_shared<audio::Sound>(platform::Assets::getSound(path, useCache))
              : nullptr;
  if (!sound) TRACE("There is no sound asset with an id of \"", path, "\"");
}

void LirraSoundSystem::loadSoundAsync(const std::string& path) {
  if (!sound) {
    TRACE("sound is null dickhead");
    return;
  }
  if (!platform::Assets::fileExists(path)) {
    TRACE("There is no sound file at \"", path, "\"");
    sound = nullptr;
    return;
  }
  const std::string bytes = platform::Assets::readFile(path);
  sound = std::make_shared<audio::Sound>(
      audio::decodeSound(path, audio::SoundBuffer::Bytes(bytes.begin(), bytes.end()), true));
}

void LirraSoundSystem::play() {
  if (!sound) return;
  // Ended playbacks are dropped here, at the next play, so the list does not grow with each
  // preview.
  std::erase_if(replaced_, [](const auto& old) { return !old->playing(); });
  if (channel) replaced_.push_back(std::move(channel));
  // Starts at the engine's volume, not at the one remembered by changeVolume.
  channel = sound->play(flx::G::sound().mixer(), 0, {.volume = flx::G::sound().volume()});
}

void LirraSoundSystem::stop() {
  if (!channel) {
    TRACE("No sound found in the channel!");
    return;
  }
  channel->stop();
  // A second stop finds no channel and only traces.
  channel = nullptr;
}

void LirraSoundSystem::changeVolume(double newVolume) {
  if (channel) channel->setSoundTransform({.volume = newVolume});
  volume = newVolume;
}
