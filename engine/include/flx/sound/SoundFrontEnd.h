#pragma once
// The engine's sounds, as game code reaches them through G::sound(): the
// one music object, the list of engine-updated sounds, the master volume
// and mute with their hot keys, and the output they all play on.
//
//   G::sound().playMusic("assets/music/popMenu.ogg", 0.75);
//   G::sound().play("assets/sounds/scrollMenu.ogg", 0.4);
//
// In each step's sound update the completions queued by the output run, the
// music and the list apply the master volume, and the hot keys are read.
// At a state switch the sounds that do not persist are stopped and
// destroyed (the music persists); losing focus pauses every engine sound.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flx/core/EngineService.h"
#include "flx/display/Group.h"
#include "flx/sound/Sound.h"

namespace audio {
class Driver;
class Mixer;
}  // namespace audio

namespace platform {
class SaveStore;
}

namespace flx {

class SoundFrontEnd : public EngineService {
 public:
  SoundFrontEnd();
  ~SoundFrontEnd() override;

  /// Null until the first playMusic.
  std::shared_ptr<Sound> music;
  /// The sounds updated by the engine; play and load recycle dead ones.
  Group<Sound> list;

  /// Called with (muted ? 0 : volume) whenever either changes.
  std::function<void(double)> volumeHandler;
  /// Released keys (flx::Key codes) that toggle mute and step the volume by
  /// 0.1; empty switches them off.
  std::vector<int> muteKeys;
  std::vector<int> volumeUpKeys;
  std::vector<int> volumeDownKeys;

  /// Reuses the one music object: stops it, loads `source`, sets the
  /// volume, makes it persist and plays it (its old onComplete is gone).
  Sound& playMusic(const SoundAsset& source, double volume = 1, bool looped = true);
  /// A recycled list sound, autoDestroy, playing.
  std::shared_ptr<Sound> play(const SoundAsset& source, double volume = 1, bool looped = false,
                              std::function<void()> onComplete = nullptr);
  /// A recycled list sound, not playing unless autoPlay.
  std::shared_ptr<Sound> load(const SoundAsset& source, double volume = 1, bool looped = false,
                              bool autoDestroy = false, bool autoPlay = false,
                              std::function<void()> onComplete = nullptr);
  /// Loads a listed sound or music asset into the asset cache; anything else
  /// is skipped without a message. It touches only the asset library, whose
  /// cache is locked, so a loader thread may call it.
  static void cache(const std::string& path);

  /// Master volume, 0..1.
  double volume() const { return volume_; }
  void setVolume(double volume);
  bool muted() const { return muted_; }
  void setMuted(bool muted);
  void toggleMuted() { setMuted(!muted_); }
  /// Unmutes and steps the master volume.
  void changeVolume(double amount);
  /// (muted ? 0 : 1) × volume: what every engine sound is scaled by.
  double effectiveVolume() const { return muted_ ? 0 : volume_; }

  /// Where sounds play. Until one is given, a null output that nobody
  /// pulls: sounds start but never move on.
  void setDriver(std::shared_ptr<audio::Driver> driver);
  audio::Driver& driver();
  const std::shared_ptr<audio::Mixer>& mixer();

  /// Reads the master volume and mute from the engine's preferences slot
  /// in `store` and writes them back there whenever they change.
  void usePreferences(std::shared_ptr<platform::SaveStore> store);

  void updateSound(double elapsed) override;
  void onStateSwitch() override;
  void onFocusLost() override;
  void onFocusGained() override;

 private:
  std::shared_ptr<Sound> recycle();
  void readHotKeys();
  void volumeChanged();
  void forEachEngineSound(const std::function<void(const std::shared_ptr<Sound>&)>& fn);

  std::shared_ptr<audio::Driver> driver_;
  std::shared_ptr<platform::SaveStore> preferences_;
  double volume_ = 1;
  bool muted_ = false;
  // What focus loss paused, so that regaining it resumes only those.
  std::vector<std::weak_ptr<Sound>> pausedByFocus_;
};

namespace G {
SoundFrontEnd& sound();
}

}  // namespace flx
