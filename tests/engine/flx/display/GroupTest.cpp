/*
 * Checks how flx::Group keeps its slots, updates, recycles, sorts and draws its members, using
 * Item as a small probe. An Item counts its updates, can run a callback in the middle of one, and
 * notes which camera list was in force when it was drawn. The tests on order read the group
 * through names(), which keeps null slots visible. Only the camera test builds a Harness, because
 * its last check compares against the engine's default cameras; the other groups work without an
 * engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/Engine.h"
#include "flx/core/Sort.h"
#include "flx/display/Group.h"
#include "testkit/Harness.h"

namespace {

class Item : public flx::Basic {
 public:
  explicit Item(double y = 0, std::string name = "") : y(y), name(std::move(name)) {}
  double y;
  std::string name;
  int updates = 0;
  std::function<void()> onUpdate;
  // The address of the list, not a copy, so a test can tell which owner's list was used even when
  // two lists have equal contents.
  const flx::CameraList* camerasAtDraw = nullptr;

  void update(double) override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void draw() override { camerasAtDraw = &getCameras(); }
};

using Items = flx::Group<Item>;

// Gives one entry per slot, with "-" for a null one, so that a slot emptied in place can be told
// from one that was closed up.
std::vector<std::string> names(const Items& group) {
  std::vector<std::string> out;
  for (const auto& member : group.members) out.push_back(member ? member->name : "-");
  return out;
}

}  // namespace

TEST(Group, AddFillsTheFirstNullSlotAndIgnoresMembers) {
  Items group;
  auto a = group.add(std::make_shared<Item>(0, "a"));
  auto b = group.add(std::make_shared<Item>(0, "b"));
  group.add(std::make_shared<Item>(0, "c"));
  group.add(a);
  EXPECT_EQ(names(group), (std::vector<std::string>{"a", "b", "c"}));
  // A plain remove leaves a null in the slot: the length stays 3 and c keeps index 2. The next add
  // then fills slot 1 instead of appending.
  group.remove(b);
  EXPECT_EQ(names(group), (std::vector<std::string>{"a", "-", "c"}));
  EXPECT_EQ(group.length(), 3);
  group.add(std::make_shared<Item>(0, "d"));
  EXPECT_EQ(names(group), (std::vector<std::string>{"a", "d", "c"}));
  // With true as second argument the slot itself goes, so later members move down by one index.
  group.remove(a, true);
  EXPECT_EQ(names(group), (std::vector<std::string>{"d", "c"}));
  EXPECT_EQ(group.add(nullptr), nullptr);
  EXPECT_EQ(group.length(), 2);
}

TEST(Group, AddKeepsTheTypeOfADerivedMember) {
  flx::Group<flx::Basic> group;
  // The assignment compiles only if add returns a pointer to the type passed in, not to the
  // group's member type flx::Basic.
  std::shared_ptr<Item> item = group.add(std::make_shared<Item>(3, "a"));
  EXPECT_EQ(item->y, 3);
  EXPECT_EQ(group.members[0], item);
}

TEST(Group, FullGroupAddsNothing) {
  Items group(2);
  group.add(std::make_shared<Item>(0, "a"));
  group.add(std::make_shared<Item>(0, "b"));
  group.add(std::make_shared<Item>(0, "c"));
  EXPECT_EQ(names(group), (std::vector<std::string>{"a", "b"}));
}

TEST(Group, InsertUsesANullSlotOrShifts) {
  Items group;
  auto a = group.add(std::make_shared<Item>(0, "a"));
  group.add(std::make_shared<Item>(0, "b"));
  // Slot 1 holds b, so b moves up to index 2. After a is removed below, slot 0 is null and y takes
  // it without moving x or b.
  group.insert(1, std::make_shared<Item>(0, "x"));
  EXPECT_EQ(names(group), (std::vector<std::string>{"a", "x", "b"}));
  group.remove(a);
  group.insert(0, std::make_shared<Item>(0, "y"));
  EXPECT_EQ(names(group), (std::vector<std::string>{"y", "x", "b"}));
}

TEST(Group, UpdateVisitsExistingActiveMembersAndThoseAddedDuringThePass) {
  Items group;
  auto a = group.add(std::make_shared<Item>());
  auto inactive = group.add(std::make_shared<Item>());
  inactive->active = false;
  auto dead = group.add(std::make_shared<Item>());
  dead->kill();
  auto late = std::make_shared<Item>();
  a->onUpdate = [&] {
    // Appended at index 3 while index 0 is being updated. The pass must check the length as it
    // goes; one fixed at the start would stop at 3 and miss it.
    group.add(late);
    a->onUpdate = nullptr;
  };
  group.update(0.1);
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(inactive->updates, 0);
  EXPECT_EQ(dead->updates, 0);
  EXPECT_EQ(late->updates, 1);
}

TEST(Group, MemberRemovingItselfDuringUpdateIsSafe) {
  Items group;
  std::weak_ptr<Item> watch = group.add(std::make_shared<Item>());
  auto b = group.add(std::make_shared<Item>());
  // The group holds the only reference: removing it frees the member while
  // its own update is still running, unless the pass keeps it alive.
  watch.lock()->onUpdate = [&group] { group.remove(group.members[0], true); };
  group.update(0.1);
  // Also shows that a reference held by the pass to keep the member alive is dropped once the pass
  // is over.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(b->updates, 0);  // b moved into the visited slot: the pass goes on by index
}

TEST(Group, CountsAndRecycling) {
  Items group;
  EXPECT_EQ(group.countLiving(), -1);  // no member at all
  auto a = group.add(std::make_shared<Item>(0, "a"));
  group.add(std::make_shared<Item>(0, "b"));
  EXPECT_EQ(group.countLiving(), 2);
  a->kill();
  EXPECT_EQ(group.countLiving(), 1);
  EXPECT_EQ(group.countDead(), 1);
  EXPECT_EQ(group.getFirstAvailable(), a);
  // Recycling hands back the dead member, revived in its slot. With none left to reuse, the call
  // with a factory below adds a new one, which makes the length 3.
  EXPECT_EQ(group.recycle(), a);
  EXPECT_TRUE(a->alive && a->exists);
  auto made = group.recycle([] { return std::make_shared<Item>(0, "new"); });
  EXPECT_EQ(made->name, "new");
  EXPECT_EQ(group.length(), 3);
}

TEST(Group, KillAndDestroyReachTheMembers) {
  Items group;
  auto a = group.add(std::make_shared<Item>());
  group.kill();
  EXPECT_FALSE(a->alive);
  group.revive();
  EXPECT_TRUE(a->exists);
  group.destroy();
  EXPECT_TRUE(a->destroyed());
  EXPECT_EQ(group.length(), 0);
}

TEST(Group, SortByYIsStableInBothOrders) {
  Items group;
  for (auto [y, name] : std::vector<std::pair<double, std::string>>{
           {2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}}) {
    group.add(std::make_shared<Item>(y, name));
  }
  group.sort(flx::Sort::byY<Item>);
  EXPECT_EQ(names(group), (std::vector<std::string>{"b", "d", "a", "c"}));
  // Starts from b, d, a, c, and members with equal y keep that order: a before c, b before d.
  // Simply reversing the ascending result would give c, a, d, b.
  group.sort(flx::Sort::byY<Item>, flx::Sort::DESCENDING);
  EXPECT_EQ(names(group), (std::vector<std::string>{"a", "c", "b", "d"}));
}

TEST(Group, MembersWithoutCamerasDrawOnTheGroupsCameras) {
  testkit::Harness h;
  Items outer;
  // Only makes the list non-empty, which is what lets it win over the enclosing one; Item::draw
  // never uses the cameras in it.
  outer.cameras.resize(1);
  auto plain = outer.add(std::make_shared<Item>());
  auto own = outer.add(std::make_shared<Item>());
  own->cameras.resize(2);
  flx::Group<flx::Basic> withNested;
  withNested.cameras.resize(1);
  auto nested = std::make_shared<Items>();  // no cameras: the enclosing list holds
  auto deep = nested->add(std::make_shared<Item>());
  withNested.add(nested);
  auto outside = std::make_shared<Item>();

  outer.draw();
  withNested.draw();
  // Drawn after both groups, so it also shows that their lists no longer apply once their draw has
  // returned.
  outside->draw();
  EXPECT_EQ(plain->camerasAtDraw, &outer.cameras);
  EXPECT_EQ(own->camerasAtDraw, &own->cameras);
  EXPECT_EQ(deep->camerasAtDraw, &withNested.cameras);
  EXPECT_EQ(outside->camerasAtDraw, &h.engine().defaultCameras);
}

TEST(Sort, ByValuesFollowsTheOrder) {
  EXPECT_EQ(flx::Sort::byValues(flx::Sort::ASCENDING, 1, 2), -1);
  EXPECT_EQ(flx::Sort::byValues(flx::Sort::ASCENDING, 2, 1), 1);
  EXPECT_EQ(flx::Sort::byValues(flx::Sort::DESCENDING, 1, 2), 1);
  EXPECT_EQ(flx::Sort::byValues(flx::Sort::ASCENDING, 1, 1), 0);
}
