#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

// GCC says it builds with a sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUORVEL_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUORVEL_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef QUORVEL_COUNT_ALLOCATIONS
#define QUORVEL_COUNT_ALLOCATIONS 1
#endif

namespace {

thread_local long allocations = 0;

}  // namespace

#if QUORVEL_COUNT_ALLOCATIONS

// Every form is replaced, so each block is freed by the library that made it.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* block = std::aligned_alloc(align, (size + align - 1) / align * align)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
// Kept out of line, so the compiler never sees a malloc'd block reach free
// through an inlined delete (which it would take for a mismatch).
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}

#endif

namespace testsupport {

bool AllocationCounter::available() { return QUORVEL_COUNT_ALLOCATIONS != 0; }

AllocationCounter::AllocationCounter() : start_(allocations) {}

AllocationCounter::~AllocationCounter() = default;

long AllocationCounter::count() const { return allocations - start_; }

}  // namespace testsupport
