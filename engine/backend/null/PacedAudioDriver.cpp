#include "backend/null/PacedAudioDriver.h"

#include <chrono>

#include "audio/MixFormat.h"
#include "audio/PlaybackClock.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

// Further behind than this (the process was stopped, or the machine
// slept), the output does not rush through the missed audio: it goes on
// from now, as a sound card does after an underrun.
constexpr auto kMostBehind = std::chrono::milliseconds(250);

}  // namespace

PacedAudioDriver::PacedAudioDriver(int blockFrames)
    : Driver(std::make_shared<audio::Mixer>(&audio::PlaybackClock::steadyMicros,
                                            audio::PlaybackClock::Overrun::RUN_ON)),
      blockFrames_(blockFrames),
      block_(static_cast<std::size_t>(blockFrames) * audio::kMixChannels),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void PacedAudioDriver::run(const std::stop_token& stop) {
  // Each block is due at the time of its first frame, counted from one
  // origin, so waking late never adds up.
  Clock::time_point origin = Clock::now();
  std::int64_t frames = 0;
  while (!stop.stop_requested()) {
    auto due = origin + std::chrono::microseconds(frames * 1'000'000 / audio::kMixRate);
    const auto now = Clock::now();
    if (now < due) {
      std::this_thread::sleep_until(due);
      continue;
    }
    if (now - due > kMostBehind) {
      origin = due = now;
      frames = 0;
    }
    // Heard from when it was due: a thread woken late does not shift the
    // block's time.
    const auto heardFrom = std::chrono::duration_cast<std::chrono::microseconds>(due.time_since_epoch()).count();
    mixer()->mix(block_.data(), blockFrames_, heardFrom);
    frames += blockFrames_;
  }
}

}  // namespace backend
