/*
 * Plays one sound buffer through a mixer voice and tracks its position, volume and looping.
 * channel_ owns the voice while the sound plays and parked_ owns it during a pause, so playing()
 * needs to test only channel_. A buffer has to be loaded before play has an effect, because
 * startSound returns without one. The end of a voice comes back through stopped, which loops the
 * sound or cleans it up.
 */
#include "flx/sound/Sound.h"

#include <algorithm>
#include <cmath>

#include "audio/Voice.h"
#include "flx/tween/NumTween.h"
#include "flx/sound/SoundFrontEnd.h"
#include "audio/SoundBuffer.h"
#include "platform/Assets.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace flx {
namespace {

std::shared_ptr<const audio::SoundBuffer> resolve(const SoundAsset& source) {
  if (const auto* path = std::get_if<std::string>(&source)) return platform::Assets::getSound(*path);
  return std::get<std::shared_ptr<const audio::SoundBuffer>>(source);
}

}  // namespace

Sound::Sound() = default;

Sound::~Sound() = default;

Sound& Sound::loadEmbedded(const SoundAsset& source, bool looped, bool autoDestroy,
                           std::function<void()> onComplete) {
  // This also puts the volume back to 1, so a caller has to set its volume after loading, not
  // before.
  cleanup(true);
  buffer_ = resolve(source);
  this->looped = looped;
  this->autoDestroy = autoDestroy;
  this->onComplete = std::move(onComplete);
  exists = true;
  return *this;
}

Sound& Sound::play(bool forceRestart, double startTime) {
  if (!exists) return *this;
  if (forceRestart) {
    cleanup(false, true);
  } else if (playing()) {
    return *this;
  }
  // A paused sound goes on from its stored time and startTime is ignored. A forced restart has
  // already cleared paused_, so it starts at startTime.
  if (paused_) {
    resume();
  } else {
    startSound(startTime);
  }
  return *this;
}

Sound& Sound::pause() {
  if (!playing()) return *this;
  // Read before the voice moves to parked_, because time() falls back to time_ once channel_ is
  // empty.
  time_ = channel_->timeMs();
  paused_ = true;
  channel_->halt();
  parked_ = std::move(channel_);
  active = false;
  return *this;
}

Sound& Sound::resume() {
  if (paused_) startSound(time_);
  return *this;
}

Sound& Sound::stop() {
  cleanup(autoDestroy, true);
  return *this;
}

double Sound::time() const { return channel_ ? channel_->timeMs() : time_; }

// While the sound plays, its voice is dropped and a new one starts at ms. While it is paused only
// time_ changes, and resume later starts from there.
void Sound::setTime(double ms) {
  if (playing()) {
    cleanup(false, true);
    startSound(ms);
  }
  time_ = ms;
}

double Sound::length() const { return buffer_ ? buffer_->lengthMs() : 0; }

std::string Sound::source() const { return buffer_ ? buffer_->source() : ""; }

bool Sound::playing() const { return channel_ != nullptr; }

void Sound::setVolume(double volume) {
  // NaN is caught first because std::clamp would pass it through. 1.5 becomes 1 and -0.2 becomes
  // 0.
  volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  applyVolume();
}

Sound& Sound::fadeIn(double duration, double from, double to, std::function<void(Tween&)> onComplete,
                     Basic* owner) {
  if (!playing()) play();
  fadeTween = fade(from, to, duration, std::move(onComplete), owner);
  return *this;
}

Sound& Sound::fadeOut(double duration, double to, std::function<void(Tween&)> onComplete, Basic* owner) {
  fadeTween = fade(volume_, to, duration, std::move(onComplete), owner);
  return *this;
}

std::shared_ptr<NumTween> Sound::fade(double from, double to, double duration,
                                      std::function<void(Tween&)> onComplete, Basic* owner) {
  if (fadeTween) fadeTween->cancel();
  if (onComplete && owner == nullptr) throw rt::Error("sound fade: an onComplete needs its owner");
  // The tween's step holds a weak reference, so a fade does not keep the sound alive and does
  // nothing once it is gone.
  std::weak_ptr<Basic> self = weak_from_this();
  return Tween::num(from, to, duration,
                    {.owner = owner != nullptr ? owner : this, .onComplete = std::move(onComplete)},
                    [self](double value) {
                      if (auto sound = self.lock()) static_cast<Sound&>(*sound).setVolume(value);
                    });
}

void Sound::update(double) {
  // Applied again on each update, so that a change of the front end's effective volume reaches a
  // voice that is already playing.
  if (playing()) applyVolume();
}

void Sound::destroy() {
  channel_.reset();
  parked_.reset();
  buffer_.reset();
  paused_ = false;
  active = false;
  onComplete = nullptr;
  Basic::destroy();
}

void Sound::startSound(double startTime) {
  if (!buffer_) return;
  time_ = startTime;
  paused_ = false;
  // The mixer drops an end queued before its channel was played again, so
  // the end of an older start is never taken for this one's.
  if (parked_) {
    // The parked voice already has its end callback; a new voice is given one below.
    channel_ = std::move(parked_);
  } else {
    channel_ = std::make_unique<audio::Voice>(G::sound().mixer(), buffer_);
    channel_->onEnded([this] { stopped(); });
  }
  // Numbers each start, so that stopped can tell whether onComplete started the sound again.
  ++starts_;
  applyVolume();
  channel_->play(startTime);
  active = true;
}

void Sound::cleanup(bool destroySound, bool resetPosition) {
  if (destroySound) {
    // What loadEmbedded and an autoDestroy stop start from.
    destroy();
    volume_ = 1;
    time_ = 0;
    looped = false;
    loopTime = 0;
    autoDestroy = false;
    return;
  }
  // The buffer, the volume and the loop settings stay, so play can start the sound again.
  channel_.reset();
  parked_.reset();
  active = false;
  if (resetPosition) {
    time_ = 0;
    paused_ = false;
  }
}

void Sound::stopped() {
  // onComplete may drop the last owner of this sound.
  std::shared_ptr<Basic> keepAlive = weak_from_this().lock();
  const std::uint64_t ended = starts_;
  // Started again, a loop that plays nothing would end again at once, on
  // every sound update.
  const bool playedNothing = channel_ && !channel_->mixedAny();
  // The ended buffer, for the trace below: onComplete may drop or replace it.
  const std::shared_ptr<const audio::SoundBuffer> buffer = buffer_;
  if (onComplete) onComplete();
  // onComplete may have paused, restarted or destroyed the sound.
  const bool endedChannelLeft = channel_ && starts_ == ended;
  if (looped && playedNothing) {
    TRACE("sound ", buffer ? buffer->source() : "", ": looped, but it played no audio; it is not started again");
    if (endedChannelLeft) cleanup(autoDestroy, true);
  } else if (looped) {
    // Not cleanup: a pause (or a new time) set in onComplete must survive.
    if (endedChannelLeft) {
      // play returns at once while channel_ is set, so the ended voice has to go first.
      channel_.reset();
      active = false;
    }
    // If onComplete has already started the sound again, play finds it playing and changes
    // nothing.
    play(false, loopTime);
  } else if (endedChannelLeft) {
    cleanup(autoDestroy, true);
  }
}

void Sound::applyVolume() {
  // The two volumes multiply: 0.5 in the front end and 0.4 here give a gain of 0.2.
  if (channel_) channel_->setGain(G::sound().effectiveVolume() * volume_, 0);
}

}  // namespace flx
