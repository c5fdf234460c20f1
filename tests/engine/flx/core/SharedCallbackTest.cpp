/*
 * Checks a shared, copyable callback: what counts as empty, that copies work on one callable, and
 * that creating one stops allocating once its pool is warm. The allocation check depends on order,
 * as an uncounted first call comes before the counter is made.
 */
#include "flx/core/SharedCallback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "support/AllocationCounter.h"

namespace {

int twice(int value) { return 2 * value; }

TEST(SharedCallbackTest, NullPointersAndEmptyFunctionsAreNoCallback) {
  using Callback = flx::SharedCallback<int(int)>;
  EXPECT_FALSE(Callback());
  EXPECT_FALSE(Callback(nullptr));
  EXPECT_FALSE(Callback(std::function<int(int)>()));
  EXPECT_FALSE(Callback(static_cast<int (*)(int)>(nullptr)));
  EXPECT_EQ(Callback(&twice)(4), 8);
  EXPECT_EQ(Callback(std::function<int(int)>(twice))(5), 10);
}

TEST(SharedCallbackTest, CopiesShareOneCallableAndItsState) {
  const flx::SharedCallback<int()> counter = [calls = 0]() mutable { return ++calls; };
  const flx::SharedCallback<int()> copy = counter;
  EXPECT_EQ(counter(), 1);
  EXPECT_EQ(copy(), 2);
  EXPECT_EQ(counter(), 3);
}

TEST(SharedCallbackTest, ALargeCaptureIsStoredWithoutAllocatingOnceThePoolHasItsBlock) {
  if (!testsupport::AllocationCounter::available()) {
    GTEST_SKIP() << "sanitizer builds keep their own operator new, which is not counted";
  }
  const std::array<double, 8> capture{1, 2, 3, 4, 5, 6, 7, 8};
  double sum = 0;
  auto makeAndFire = [&] {
    flx::SharedCallback<void(const std::string&)> callback = [&sum, capture](const std::string&) {
      sum += capture[7];
    };
    const flx::SharedCallback<void(const std::string&)> held = callback;
    // Clearing the original must leave the callable alive, because held still refers to it.
    callback = nullptr;
    held("fired");
  };
  makeAndFire();
  const testsupport::AllocationCounter counter;
  for (int i = 0; i < 10; ++i) makeAndFire();
  EXPECT_EQ(counter.count(), 0);
  // The warm-up call and the ten counted ones each add capture[7], which is 8, so the sum is 11 *
  // 8 = 88.
  EXPECT_EQ(sum, 88);
}

}  // namespace
