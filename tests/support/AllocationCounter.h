#pragma once
// Counts the calls of the global operator new made on the calling thread
// while a counter lives. The counting operator new is in
// AllocationCounter.cpp, linked into the test programs that use this.
// Sanitizer builds bring their own operator new, which is left alone there:
// available() is then false and a test should skip.
namespace testsupport {

class AllocationCounter {
 public:
  static bool available();

  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  /// Allocations on this thread since the counter was made.
  long count() const;

 private:
  long start_;
};

}  // namespace testsupport
