#pragma once
// Small blocks kept for reuse. A freed block goes on a free list of its size
// class and is handed out again for the next block of that class, so objects
// made and dropped over and over (tweens, callbacks) stop reaching the heap
// once the pool has as many as were ever alive at once. A size class that
// runs dry takes kRefillBlocks from the heap at once, so a program whose
// count of live objects creeps up (a few more tweens in one beat than ever
// before) reaches the heap once per several new objects, not for each.
// Blocks are in steps of 16 bytes up to kLargestBlock; larger ones come from
// the heap each time. Safe to use from several threads.
//
//   auto tween = rt::makePooled<VarTween>(target, goals, duration, options);
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace rt {

class BlockPool {
 public:
  static constexpr std::size_t kStep = alignof(std::max_align_t);
  static constexpr std::size_t kLargestBlock = 1024;
  static constexpr int kRefillBlocks = 32;

  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  /// Frees the blocks on the free lists; every block must be back.
  ~BlockPool();

  /// The pool of the whole process. It is never destroyed, so a pooled
  /// object freed while statics are torn down still has its pool.
  static BlockPool& shared();

  /// A block of at least `size` bytes, aligned for any standard type.
  void* allocate(std::size_t size);
  /// Takes back a block `allocate(size)` gave, with the same size.
  void deallocate(void* block, std::size_t size) noexcept;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kClasses = kLargestBlock / kStep;

  std::mutex mutex_;
  std::array<FreeBlock*, kClasses> free_{};
};

/// A standard allocator handing out blocks of the shared pool.
template <typename T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= BlockPool::kStep, "pool blocks are aligned to max_align_t");
    return static_cast<T*>(BlockPool::shared().allocate(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept {
    BlockPool::shared().deallocate(block, n * sizeof(T));
  }

  template <typename U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

/// std::make_shared with the object and its counts in one pooled block.
template <typename T, typename... Args>
std::shared_ptr<T> makePooled(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace rt
