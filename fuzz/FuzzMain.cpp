// The libFuzzer program of one entry, chosen at build time by
// QUORVEL_FUZZ_TARGET. Runs from the game folder, without window or sound
// card.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Targets.h"
#include "rt/Trace.h"

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Bad inputs are traced by the thousand; printing them would only slow
  // the run down.
  rt::setTraceSink([](const std::string&) {});
  target = fuzz::findTarget(QUORVEL_FUZZ_TARGET);
  if (target == nullptr) {
    std::fprintf(stderr, "fuzz: no target named %s\n", QUORVEL_FUZZ_TARGET);
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
