/*
 * Manages the engine's sounds: a single music sound, a list of reusable sounds, a master volume
 * with mute, and the driver whose mixer they play on. One-off sounds go through load, which takes
 * one from the list, fills it and may start it. updateSound delivers ended voices, updates the
 * sounds and then reads the volume keys. State switches and focus changes act on both the music
 * and the list.
 */
#include "flx/sound/SoundFrontEnd.h"

#include <algorithm>
#include <cmath>

#include "audio/Driver.h"
#include "backend/null/NullAudioDriver.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundPreferences.h"
#include "platform/Assets.h"

namespace flx {

SoundFrontEnd::SoundFrontEnd()
    : muteKeys{Key::ZERO, Key::NUMPADZERO},
      volumeUpKeys{Key::PLUS, Key::NUMPADPLUS},
      volumeDownKeys{Key::MINUS, Key::NUMPADMINUS} {}

SoundFrontEnd::~SoundFrontEnd() = default;

Sound& SoundFrontEnd::playMusic(const SoundAsset& source, double volume, bool looped) {
  if (!music) {
    music = std::make_shared<Sound>();
  } else if (music->active) {
    music->stop();
  }
  music->loadEmbedded(source, looped);
  music->setVolume(volume);
  // Makes onStateSwitch leave the music playing; without it the music would be destroyed there.
  music->persist = true;
  music->play();
  return *music;
}

std::shared_ptr<Sound> SoundFrontEnd::play(const SoundAsset& source, double volume, bool looped,
                                           std::function<void()> onComplete) {
  return load(source, volume, looped, true, true, std::move(onComplete));
}

std::shared_ptr<Sound> SoundFrontEnd::load(const SoundAsset& source, double volume, bool looped,
                                           bool autoDestroy, bool autoPlay, std::function<void()> onComplete) {
  auto sound = recycle();
  sound->loadEmbedded(source, looped, autoDestroy, std::move(onComplete));
  // Set after loadEmbedded, which resets the volume to 1, and before play, so that the voice
  // starts at the right gain.
  sound->setVolume(volume);
  if (autoPlay) sound->play();
  return sound;
}

std::shared_ptr<Sound> SoundFrontEnd::recycle() {
  if (auto dead = list.getFirstAvailable()) return dead;
  // The list grows only when it has no sound to reuse.
  return list.add(std::make_shared<Sound>());
}

void SoundFrontEnd::cache(const std::string& path) {
  using platform::AssetType;
  if (platform::Assets::exists(path, AssetType::SOUND) || platform::Assets::exists(path, AssetType::MUSIC)) {
    platform::Assets::getSound(path, true);
  }
}

void SoundFrontEnd::setVolume(double volume) {
  volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  volumeChanged();
}

void SoundFrontEnd::setMuted(bool muted) {
  muted_ = muted;
  volumeChanged();
}

// Changing the volume also unmutes. setVolume clamps the sum, so 0.95 + 0.1 ends at 1.
void SoundFrontEnd::changeVolume(double amount) {
  muted_ = false;
  setVolume(volume_ + amount);
}

void SoundFrontEnd::volumeChanged() {
  // Both values are stored on every change once usePreferences has supplied a store.
  if (preferences_) SoundPreferences{volume_, muted_}.write(*preferences_);
  if (volumeHandler) volumeHandler(effectiveVolume());
}

void SoundFrontEnd::setDriver(std::shared_ptr<audio::Driver> driver) { driver_ = std::move(driver); }

audio::Driver& SoundFrontEnd::driver() {
  // With no driver set, a null driver is made on first use, so mixer() always has a driver to ask.
  if (!driver_) driver_ = std::make_shared<backend::NullAudioDriver>();
  return *driver_;
}

const std::shared_ptr<audio::Mixer>& SoundFrontEnd::mixer() { return driver().mixer(); }

void SoundFrontEnd::usePreferences(std::shared_ptr<platform::SaveStore> store) {
  preferences_ = std::move(store);
  // The store must not be null. The values are assigned directly, because setVolume and setMuted
  // would write them straight back and call the handler.
  const SoundPreferences prefs = SoundPreferences::read(*preferences_);
  volume_ = prefs.volume;
  muted_ = prefs.muted;
}

void SoundFrontEnd::updateSound(double elapsed) {
  // Ends are delivered before the updates, so a sound that has ended is already looped or cleaned
  // up when its turn comes.
  mixer()->dispatchEnded();
  if (music && music->exists && music->active) music->update(elapsed);
  if (list.exists && list.active) list.update(elapsed);
  readHotKeys();
}

void SoundFrontEnd::readHotKeys() {
  const Keyboard& keys = G::keys();
  // One action is taken per call: mute comes before volume up, and up before down.
  if (keys.anyJustReleased(muteKeys)) {
    toggleMuted();
  } else if (keys.anyJustReleased(volumeUpKeys)) {
    changeVolume(0.1);
  } else if (keys.anyJustReleased(volumeDownKeys)) {
    changeVolume(-0.1);
  }
}

void SoundFrontEnd::forEachEngineSound(const std::function<void(const std::shared_ptr<Sound>&)>& fn) {
  if (music) fn(music);
  list.forEach(fn);
}

void SoundFrontEnd::onStateSwitch() {
  if (music && !music->persist) {
    // Destroyed explicitly, because another owner of the pointer could otherwise keep it playing.
    music->destroy();
    music = nullptr;
  }
  list.forEach([](const std::shared_ptr<Sound>& sound) {
    if (!sound->persist) sound->destroy();
  });
}

void SoundFrontEnd::onFocusLost() {
  pausedByFocus_.clear();
  forEachEngineSound([this](const std::shared_ptr<Sound>& sound) {
    // Only sounds that are playing now are noted, so one that was already paused stays paused when
    // focus returns.
    if (!sound->exists || !sound->playing()) return;
    sound->pause();
    pausedByFocus_.push_back(sound);
  });
}

void SoundFrontEnd::onFocusGained() {
  for (const auto& weak : pausedByFocus_) {
    // resume acts only on a paused sound, so one that was stopped or restarted in the meantime is
    // left as it is.
    if (auto sound = weak.lock()) sound->resume();
  }
  pausedByFocus_.clear();
}

namespace G {
SoundFrontEnd& sound() { return engine().service<SoundFrontEnd>(); }
}  // namespace G

}  // namespace flx
