// Every test binary starts here, so a test behaves the same whether CTest
// or a developer runs it: headless SDL drivers and the checked-in test data
// folder, unless the caller already chose otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("QUORVEL_TEST_DATA", QUORVEL_TEST_DATA_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
