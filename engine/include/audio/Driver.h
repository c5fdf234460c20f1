#pragma once
#include <memory>

#include "audio/Mixer.h"

namespace audio {

/// Where the mix goes: an output that pulls blocks from its mixer, on a
/// sound card's thread or when a test harness asks. Everything above it
/// talks to the mixer and cannot tell which output runs.
class Driver {
 public:
  virtual ~Driver() = default;
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  const std::shared_ptr<Mixer>& mixer() const { return mixer_; }

 protected:
  explicit Driver(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

 private:
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace audio
