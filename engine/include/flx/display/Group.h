#pragma once
// A typed group: an ordered list of shared members with null slots.
//
// Passes (update, draw, forEach...) go by index and re-read the length each
// time, so members added during a pass are visited in that pass. remove()
// without splice leaves a null slot that the next add() fills.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "flx/core/Basic.h"
#include "flx/core/Sort.h"
#include "rt/Sort.h"

namespace flx {

template <typename T>
class Group : public Basic {
 public:
  using Member = std::shared_ptr<T>;

  /// maxSize 0: unbounded.
  explicit Group(int maxSize = 0) : maxSize(maxSize) {}

  std::vector<Member> members;
  int maxSize = 0;

  /// The number of slots, null ones included.
  int length() const { return static_cast<int>(members.size()); }

  /// Nothing for null or a member; else fills the first null slot, else
  /// appends (unless the group is full). Returns the object.
  Member add(Member object) {
    if (!object || indexOf(object) >= 0) return object;
    for (auto& slot : members) {
      if (!slot) {
        slot = object;
        return object;
      }
    }
    if (maxSize > 0 && length() >= maxSize) return object;
    members.push_back(object);
    return object;
  }

  /// The same for an object of a class derived from T, handed back with its
  /// own type: auto note = notes.add(std::make_shared<Note>(...)).
  template <typename U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
  std::shared_ptr<U> add(std::shared_ptr<U> object) {
    add(Member(object));
    return object;
  }

  /// Puts the object at `position`: into the slot when it is null, else
  /// shifting the rest up. Nothing for null or a member.
  Member insert(int position, Member object) {
    if (!object || indexOf(object) >= 0) return object;
    position = std::clamp(position, 0, length());
    if (position < length() && !members[static_cast<std::size_t>(position)]) {
      members[static_cast<std::size_t>(position)] = object;
      return object;
    }
    if (maxSize > 0 && length() >= maxSize) return object;
    members.insert(members.begin() + position, object);
    return object;
  }

  /// Takes the object out: its slot becomes null, or is erased with
  /// `splice`. Returns the object.
  Member remove(Member object, bool splice = false) {
    const int index = indexOf(object);
    if (index < 0) return object;
    if (splice) {
      members.erase(members.begin() + index);
    } else {
      members[static_cast<std::size_t>(index)] = nullptr;
    }
    return object;
  }

  /// Puts newObject in oldObject's slot; returns newObject, or null when
  /// oldObject is not a member.
  Member replace(const Member& oldObject, Member newObject) {
    const int index = indexOf(oldObject);
    if (index < 0) return nullptr;
    members[static_cast<std::size_t>(index)] = newObject;
    return newObject;
  }

  int indexOf(const Member& object) const {
    if (!object) return -1;
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (members[i] == object) return static_cast<int>(i);
    }
    return -1;
  }

  bool contains(const Member& object) const { return indexOf(object) >= 0; }

  /// Empties the list without destroying the members.
  void clear() { members.clear(); }

  void update(double elapsed) override {
    for (std::size_t i = 0; i < members.size(); ++i) {
      Member member = members[i];
      if (member && member->exists && member->active) member->update(elapsed);
    }
  }

  void draw() override {
    // A group without cameras of its own leaves the enclosing list in force.
    const bool ownCameras = !cameras.empty();
    const CameraList* previous = ownCameras ? swapDrawCameras(&cameras) : nullptr;
    for (std::size_t i = 0; i < members.size(); ++i) {
      Member member = members[i];
      if (member && member->exists && member->visible) member->draw();
    }
    if (ownCameras) swapDrawCameras(previous);
  }

  void kill() override {
    forEachExists([](const Member& member) { member->kill(); });
    Basic::kill();
  }

  void revive() override {
    forEach([](const Member& member) {
      if (!member->exists) member->revive();
    });
    Basic::revive();
  }

  /// Destroys every member, then empties the list.
  void destroy() override {
    for (std::size_t i = 0; i < members.size(); ++i) {
      Member member = members[i];
      if (member) member->destroy();
    }
    members.clear();
    Basic::destroy();
  }

  /// Calls fn for every non-null member.
  template <typename F>
  void forEach(F&& fn) {
    for (std::size_t i = 0; i < members.size(); ++i) {
      Member member = members[i];
      if (member) fn(member);
    }
  }

  /// Calls fn for every existing member.
  template <typename F>
  void forEachExists(F&& fn) {
    forEach([&](const Member& member) {
      if (member->exists) fn(member);
    });
  }

  /// Calls fn for every existing, living member.
  template <typename F>
  void forEachAlive(F&& fn) {
    forEach([&](const Member& member) {
      if (member->exists && member->alive) fn(member);
    });
  }

  /// Calls fn for every member that is not alive.
  template <typename F>
  void forEachDead(F&& fn) {
    forEach([&](const Member& member) {
      if (!member->alive) fn(member);
    });
  }

  /// The number of existing, living members; -1 when there is no non-null
  /// member at all.
  int countLiving() const {
    int count = -1;
    for (const auto& member : members) {
      if (!member) continue;
      if (count < 0) count = 0;
      if (member->exists && member->alive) ++count;
    }
    return count;
  }

  /// The number of dead members; -1 when there is no non-null member.
  int countDead() const {
    int count = -1;
    for (const auto& member : members) {
      if (!member) continue;
      if (count < 0) count = 0;
      if (!member->alive) ++count;
    }
    return count;
  }

  /// The first member that does not exist (ready for reuse), or null.
  Member getFirstAvailable() const {
    return firstWhere([](const Member& m) { return !m->exists; });
  }
  Member getFirstExisting() const {
    return firstWhere([](const Member& m) { return m->exists; });
  }
  Member getFirstAlive() const {
    return firstWhere([](const Member& m) { return m->exists && m->alive; });
  }
  Member getFirstDead() const {
    return firstWhere([](const Member& m) { return !m->alive; });
  }
  /// The index of the first null slot, or -1.
  int getFirstNull() const {
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (!members[i]) return static_cast<int>(i);
    }
    return -1;
  }

  /// Reuses a member that does not exist (revived), else makes one with
  /// `factory` (or T's default constructor) and adds it. A full group
  /// (maxSize reached) hands out its first available member only.
  Member recycle(std::function<Member()> factory = nullptr, bool revive = true) {
    if (maxSize <= 0 || length() >= maxSize) {
      if (Member reused = getFirstAvailable()) {
        if (revive) reused->revive();
        return reused;
      }
      if (maxSize > 0) return nullptr;
    }
    Member made = factory ? factory() : makeDefault();
    return add(made);
  }

  /// Room for `count` members and for sorting that many, taken now: a group
  /// that stays within it allocates no more to add or to sort.
  void reserve(std::size_t count) {
    members.reserve(count);
    sortScratch_.reserve(count);
  }

  /// Stable sort of the members by an int comparator, e.g. Sort::byY<Sprite>.
  void sort(const std::function<int(int, const Member&, const Member&)>& compare,
            int order = Sort::ASCENDING) {
    // Taken, not shared: a comparator that sorts this group again gets
    // scratch space of its own.
    std::vector<Member> scratch = std::move(sortScratch_);
    rt::stableSort(
        members, [&](const Member& a, const Member& b) { return compare(order, a, b); }, scratch);
    sortScratch_ = std::move(scratch);
  }

 private:
  template <typename P>
  Member firstWhere(P&& predicate) const {
    for (const auto& member : members) {
      if (member && predicate(member)) return member;
    }
    return nullptr;
  }

  static Member makeDefault() {
    if constexpr (std::is_default_constructible_v<T>) {
      return std::make_shared<T>();
    } else {
      return nullptr;
    }
  }
  // The sort's scratch space, kept for its capacity.
  std::vector<Member> sortScratch_;
};

}  // namespace flx
