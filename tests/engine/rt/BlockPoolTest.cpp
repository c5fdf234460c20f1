/*
 * Exercises the block pool through raw allocate and deallocate calls and through makePooled.
 * Requests are grouped into size classes 16 bytes wide, and a freed block goes back to its own
 * class. A dry class is refilled with several blocks at once. The tests look at addresses, heap
 * traffic and fill patterns to show reuse, batching and separation, also between threads.
 */
#include "rt/BlockPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

TEST(BlockPoolTest, AFreedBlockServesTheNextRequestOfItsSizeClassOnly) {
  rt::BlockPool pool;
  void* block = pool.allocate(40);
  pool.deallocate(block, 40);
  void* smaller = pool.allocate(17);  // the class below: 17..32 bytes
  void* larger = pool.allocate(49);   // the class above: 49..64 bytes
  EXPECT_NE(smaller, block);
  EXPECT_NE(larger, block);
  EXPECT_EQ(pool.allocate(33), block);  // 33..48 bytes, like 40
  // The block was first taken as 40 bytes and is now held as 33; the size given back must lie in
  // the same class, here 33..48.
  pool.deallocate(block, 33);
  pool.deallocate(smaller, 17);
  pool.deallocate(larger, 49);
}

TEST(BlockPoolTest, ADrySizeClassTakesSeveralBlocksFromTheHeapAtOnce) {
  if (!testsupport::AllocationCounter::available()) {
    GTEST_SKIP() << "this build's sanitizer brings its own operator new";
  }
  rt::BlockPool pool;
  // Twice the refill count makes exactly two trips to the heap: the first request and the one
  // after the first batch is used up.
  constexpr int kRequests = 2 * rt::BlockPool::kRefillBlocks;
  std::vector<void*> blocks;
  // Reserved up front, because growth of the vector inside the loop would be counted as a heap
  // request of the pool.
  blocks.reserve(kRequests);
  int requestsReachingTheHeap = 0;
  for (int i = 0; i < kRequests; ++i) {
    const testsupport::AllocationCounter counter;
    blocks.push_back(pool.allocate(100));
    requestsReachingTheHeap += counter.count() > 0;
  }
  EXPECT_EQ(requestsReachingTheHeap, 2);
  for (void* block : blocks) pool.deallocate(block, 100);
}

TEST(BlockPoolTest, BlocksOfEverySizeHoldWhatWasAskedWithoutOverlapping) {
  rt::BlockPool pool;
  // Twice round, so the second takes blocks from the free lists.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    // Sizes run 1, 8, 15 and so on past kLargestBlock, so requests too big for the classes are
    // covered as well.
    for (std::size_t size = 1; size <= rt::BlockPool::kLargestBlock + 100; size += 7) {
      auto* block = static_cast<unsigned char*>(pool.allocate(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
      // The remainder keeps the pattern within a byte and differs between neighbouring sizes: 246
      // bytes are filled with 246, 253 bytes with 2.
      std::memset(block, static_cast<int>(size % 251), size);
      blocks.emplace_back(block, size);
    }
    // Checked only once all blocks are filled, since an overlap shows when a later fill has
    // overwritten an earlier block.
    for (const auto& [block, size] : blocks) {
      for (std::size_t i = 0; i < size; ++i) {
        ASSERT_EQ(block[i], size % 251) << "block of " << size << " bytes, byte " << i;
      }
      pool.deallocate(block, size);
    }
  }
}

TEST(BlockPoolTest, ThreadsTakingAndFreeingBlocksAtOnceNeverShareOne) {
  rt::BlockPool pool;
  constexpr int kThreads = 6;
  std::vector<std::thread> threads;
  // Sized before the threads start; each thread writes only its own element, so no lock is needed.
  std::vector<int> damaged(kThreads, 0);
  for (int id = 0; id < kThreads; ++id) {
    threads.emplace_back([&pool, &damaged, id] {
      for (int i = 0; i < 2000; ++i) {
        unsigned char* blocks[3];
        const std::size_t sizes[3] = {24, 200, 1000};
        for (int b = 0; b < 3; ++b) {
          blocks[b] = static_cast<unsigned char*>(pool.allocate(sizes[b]));
          // Filled with the thread's id: a block handed to two threads at once would show the
          // other's id in the check below.
          std::memset(blocks[b], id, sizes[b]);
        }
        for (int b = 0; b < 3; ++b) {
          for (std::size_t k = 0; k < sizes[b]; ++k) damaged[id] += blocks[b][k] != id;
          pool.deallocate(blocks[b], sizes[b]);
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(damaged, std::vector<int>(kThreads, 0));
}

TEST(BlockPoolTest, PooledObjectsAreDestroyedAndTheirBlockReused) {
  struct Counted {
    explicit Counted(int& destroyed) : destroyed(destroyed) {}
    ~Counted() { ++destroyed; }
    int& destroyed;
    double payload[5] = {};
  };
  int destroyed = 0;
  auto first = rt::makePooled<Counted>(destroyed);
  // Kept only to compare addresses; it is not dereferenced after the reset.
  const void* firstBlock = first.get();
  first.reset();
  EXPECT_EQ(destroyed, 1);
  auto second = rt::makePooled<Counted>(destroyed);
  EXPECT_EQ(second.get(), firstBlock);
}

}  // namespace
