#pragma once
// A list of shared entries that callbacks may change while it is being
// walked. A pass walks the slots by index and reads the length again at each
// step, so entries added during a pass are visited by it. An entry removed
// during a pass only leaves a null slot, so no index moves under the walk;
// the null slots are dropped, in order, when the outermost pass ends (or at
// `compact()`), never while any pass runs.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace flx {

template <typename T>
class PassSafeList {
 public:
  /// Marks a pass for as long as it lives; passes nest. The last one to end
  /// drops the null slots.
  class [[nodiscard]] Pass {
   public:
    explicit Pass(PassSafeList& list) : list_(list) { ++list_.passes_; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass() {
      --list_.passes_;
      list_.compact();
    }

   private:
    PassSafeList& list_;
  };

  void add(std::shared_ptr<T> entry) { slots_.push_back(std::move(entry)); }

  /// Clears the entry's slot and hands the entry back (null when it is not
  /// listed), so that the caller frees it once the list is in order: freeing
  /// an entry may run code that comes back to the list.
  std::shared_ptr<T> remove(const T& entry) {
    for (auto& slot : slots_) {
      if (slot.get() == &entry) {
        ++removed_;
        return std::move(slot);
      }
    }
    return nullptr;
  }

  /// Calls `visit` with each listed entry, as one pass. Each entry is handed
  /// over as a reference of the visit's own, so it stays alive through the
  /// visit even if the visit removes it.
  template <typename Visit>
  void forEach(Visit&& visit) {
    const Pass pass(*this);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      std::shared_ptr<T> entry = slots_[i];
      if (entry) visit(std::move(entry));
    }
  }

  /// Drops the null slots, keeping the order of the rest; nothing while a
  /// pass runs.
  void compact() {
    if (removed_ == 0 || passes_ > 0) return;
    std::erase(slots_, nullptr);
    removed_ = 0;
  }

  /// Empties the list and hands back every slot it had, null ones included,
  /// so that the caller frees the entries after the list is empty. The list
  /// keeps no capacity.
  std::vector<std::shared_ptr<T>> takeAll() {
    std::vector<std::shared_ptr<T>> taken = std::move(slots_);
    slots_.clear();
    removed_ = 0;
    return taken;
  }

  void reserve(std::size_t capacity) { slots_.reserve(capacity); }

  /// The number of listed entries (null slots not counted).
  std::size_t size() const { return slots_.size() - removed_; }

 private:
  std::vector<std::shared_ptr<T>> slots_;
  std::size_t removed_ = 0;
  int passes_ = 0;
};

}  // namespace flx
