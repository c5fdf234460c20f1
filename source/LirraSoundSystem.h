#pragma once
// One sound on a channel of its own, outside the engine's sound list: the
// free-play preview. It loads a file, plays it once at the engine's master
// volume (mute does not touch it), and takes the player's volume changes.
// Once a load finds no asset, the wrapper holds no sound for good and
// every later load is refused.
#include <memory>
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "audio/SoundChannel.h"

class LirraSoundSystem {
 public:
  /// An empty sound (silence that ends at once) and no channel.
  LirraSoundSystem();

  /// Null after a load that found no asset.
  std::shared_ptr<audio::Sound> sound;
  /// The channel of the current playback.
  std::shared_ptr<audio::SoundChannel> channel;
  /// The last volume given to changeVolume.
  double volume = 1.0;

  /// The asset at `path`; with `useCache` false the asset cache is neither
  /// read nor filled.
  void loadSound(const std::string& path, bool useCache = true);
  /// The file at `path` read straight from the asset folder, not through
  /// the asset library.
  void loadSoundAsync(const std::string& path);
  /// Starts the sound from its beginning at the engine's master volume. A
  /// playback already going on goes on, out of reach of stop.
  void play();
  void stop();
  /// Sets the current channel's volume (if any) and remembers it.
  void changeVolume(double volume);

 private:
  /// Playbacks replaced by a newer one, kept until they end.
  std::vector<std::shared_ptr<audio::SoundChannel>> replaced_;
};
