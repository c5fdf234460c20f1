/*
 * Owns one entry in the mixer, from construction to destruction, and passes its controls on by id.
 * Callers work in milliseconds and doubles; the mixer gets source frames and floats.
 */
#include "audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundBuffer.h"

namespace audio {

// The id comes from the mixer and the buffer, so both members must be initialised first; their
// declaration order decides that, not this list.
Voice::Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<const SoundBuffer> buffer)
    : mixer_(std::move(mixer)), buffer_(std::move(buffer)), id_(mixer_->add(buffer_)) {}

Voice::~Voice() { mixer_->remove(id_); }

void Voice::play(double fromMs) {
  // NaN and negative times start at the beginning.
  const double frame = std::round(fromMs * buffer_->sampleRate() / 1000.0);
  // The cap comes before the cast, as converting a double too large for the integer is undefined.
  // At 44,100 Hz, 1500 ms become frame 66,150.
  mixer_->start(id_, frame > 0 ? static_cast<std::int64_t>(std::min(frame, 9.0e15)) : 0);
}

void Voice::halt() { mixer_->halt(id_); }

void Voice::setGain(double volume, double pan) {
  mixer_->setGain(id_, std::isnan(volume) ? 0.0f : static_cast<float>(volume),
                  std::isnan(pan) ? 0.0f : static_cast<float>(pan));
}

double Voice::timeMs() const {
  return static_cast<double>(mixer_->position(id_)) * 1000.0 / buffer_->sampleRate();
}

bool Voice::playing() const { return mixer_->playing(id_); }

bool Voice::mixedAny() const { return mixer_->mixedAny(id_); }

void Voice::onEnded(std::function<void()> handler) { mixer_->onEnded(id_, std::move(handler)); }

}  // namespace audio
