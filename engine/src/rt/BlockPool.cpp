#include "rt/BlockPool.h"

#include <new>

// GCC says it builds with AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(QUORVEL_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace rt {
namespace {

std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / BlockPool::kStep; }

std::size_t blockSize(std::size_t sizeClass) { return (sizeClass + 1) * BlockPool::kStep; }

// A block on a free list is poisoned, so AddressSanitizer still reports a
// pooled object used after it was freed; all but its link to the next free
// block, which the leak checker must read to see the list's blocks as held.
void poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(QUORVEL_ADDRESS_SANITIZER)
  ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), size - sizeof(void*));
#endif
}

void unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(QUORVEL_ADDRESS_SANITIZER)
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

}  // namespace

BlockPool::~BlockPool() {
  for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
    while (FreeBlock* block = free_[sizeClass]) {
      unpoison(block, blockSize(sizeClass));
      free_[sizeClass] = block->next;
      ::operator delete(block);
    }
  }
}

BlockPool& BlockPool::shared() {
  // Deliberately never destroyed; its free blocks stay reachable from here.
  static BlockPool* const pool = new BlockPool();
  return *pool;
}

void* BlockPool::allocate(std::size_t size) {
  if (size > kLargestBlock) return ::operator new(size);
  const std::size_t sizeClass = classOf(size);
  {
    const std::lock_guard lock(mutex_);
    if (FreeBlock* block = free_[sizeClass]) {
      unpoison(block, blockSize(sizeClass));
      free_[sizeClass] = block->next;
      return block;
    }
  }
  // Each block its own heap block, so the sanitizers still see each apart.
  for (int spare = 1; spare < kRefillBlocks; ++spare) {
    deallocate(::operator new(blockSize(sizeClass)), blockSize(sizeClass));
  }
  return ::operator new(blockSize(sizeClass));
}

void BlockPool::deallocate(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size > kLargestBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = classOf(size);
  const std::lock_guard lock(mutex_);
  free_[sizeClass] = new (block) FreeBlock{free_[sizeClass]};
  poison(block, blockSize(sizeClass));
}

}  // namespace rt
