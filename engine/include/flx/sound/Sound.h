#pragma once
// An engine sound: a loaded buffer and at most one channel playing it.
//
//   auto vocals = std::make_shared<Sound>();
//   vocals->loadEmbedded("assets/music/Popped_Voices.ogg");
//   G::sound().list.add(vocals);
//   vocals->play();
//
// States: stopped (no channel, time 0 unless set), playing (a channel),
// paused (no channel, time kept). At the end of the buffer onComplete runs
// first, then a looped sound restarts through play(false, loopTime), so a
// sound paused inside onComplete resumes from its stored time. Completion is
// dispatched in the frame's sound update, on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "flx/core/Basic.h"
#include "flx/core/SharedCallback.h"

namespace audio {
class SoundBuffer;
class Voice;
}  // namespace audio

namespace flx {

class NumTween;
class Tween;

/// An asset path (loaded through the asset library and its cache) or a
/// buffer already loaded.
using SoundAsset = std::variant<std::string, std::shared_ptr<const audio::SoundBuffer>>;

class Sound : public Basic {
 public:
  Sound();
  ~Sound() override;

  /// Replaces what the sound plays. Stops it and resets its volume, time,
  /// loop time and onComplete; `persist` stays. Revives a destroyed sound.
  Sound& loadEmbedded(const SoundAsset& source, bool looped = false, bool autoDestroy = false,
                      std::function<void()> onComplete = nullptr);

  /// Nothing when destroyed. forceRestart starts over at startTime; else a
  /// playing sound goes on, a paused one resumes from its time, and a
  /// stopped one starts at startTime (ms).
  Sound& play(bool forceRestart = false, double startTime = 0);
  /// Keeps the time; nothing when not playing.
  Sound& pause();
  /// Plays on from the kept time; nothing when not paused.
  Sound& resume();
  /// Time back to 0; an autoDestroy sound is destroyed.
  Sound& stop();

  /// Milliseconds into the sound: the heard position while playing, else
  /// the stored time.
  double time() const;
  /// Restarts a playing sound there; otherwise only stores it.
  void setTime(double ms);
  /// Milliseconds; 0 with nothing loaded.
  double length() const;
  /// The path or name of what is loaded; empty with nothing (or destroyed).
  std::string source() const;
  bool playing() const;

  /// 0..1 (NaN counts as 0). Heard as (muted ? 0 : 1) × master × volume.
  double volume() const { return volume_; }
  void setVolume(double volume);

  /// Fades the volume from `from` to `to` over `duration` seconds with an
  /// engine tween, starting the sound first when it does not play. A new
  /// fade cancels the running one. The fade belongs to the sound; an
  /// onComplete needs the owner it calls into (rt::Error without one), which
  /// then owns the fade.
  Sound& fadeIn(double duration = 1, double from = 0, double to = 1,
                std::function<void(Tween&)> onComplete = nullptr, Basic* owner = nullptr);
  /// Fades from the current volume to `to`.
  Sound& fadeOut(double duration = 1, double to = 0, std::function<void(Tween&)> onComplete = nullptr,
                 Basic* owner = nullptr);

  bool looped = false;
  /// Where a looped sound starts again (ms).
  double loopTime = 0;
  /// Survives state switches.
  bool persist = false;
  /// Destroyed when it ends or stops.
  bool autoDestroy = false;
  /// Held shared: running it never copies the callable, and it may clear or
  /// replace itself while it runs.
  SharedCallback<void()> onComplete;
  /// The running fade, if any.
  std::shared_ptr<NumTween> fadeTween;

  /// Applies the engine's master volume and mute to the channel.
  void update(double elapsed) override;
  /// Drops the channel and the buffer; the fields stay readable.
  void destroy() override;

 private:
  void startSound(double startTime);
  /// Drops the channel; with resetPosition also the time and the pause.
  void cleanup(bool destroySound, bool resetPosition = true);
  /// The channel reached the end of the buffer.
  void stopped();
  void applyVolume();
  std::shared_ptr<NumTween> fade(double from, double to, double duration,
                                 std::function<void(Tween&)> onComplete, Basic* owner);

  std::shared_ptr<const audio::SoundBuffer> buffer_;
  std::unique_ptr<audio::Voice> channel_;
  // A pause's halted channel, played on by the next start: resuming opens
  // no new stream (and allocates nothing). Dropped with any other stop.
  std::unique_ptr<audio::Voice> parked_;
  std::uint64_t starts_ = 0;  // channels started so far
  double volume_ = 1;
  double time_ = 0;
  bool paused_ = false;
};

}  // namespace flx
