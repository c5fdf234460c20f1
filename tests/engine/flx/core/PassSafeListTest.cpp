/*
 * Checks a list that may be changed while it is being walked. Removing an entry nulls its slot and
 * lowers size() at once, but the slot itself stays until a compaction, which waits for the
 * outermost pass to end; positions therefore never shift under a running walk. Additions go to the
 * end, where a running pass still reaches them. The tests use takeAll(), which empties the list
 * and returns its raw slots, to see null slots that forEach() skips.
 */
#include "flx/core/PassSafeList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Entry {
  int id;
};

class PassSafeListTest : public testing::Test {
 protected:
  flx::PassSafeList<Entry> list;
  std::vector<std::shared_ptr<Entry>> entries;

  // Keeps a second owner in entries, so a removed entry stays alive and can still be compared or
  // named by index.
  std::shared_ptr<Entry> add(int id) {
    auto entry = std::make_shared<Entry>(Entry{id});
    entries.push_back(entry);
    list.add(entry);
    return entry;
  }

  /// The ids a pass visits, in order.
  std::vector<int> visited() {
    std::vector<int> ids;
    list.forEach([&](const std::shared_ptr<Entry>& entry) { ids.push_back(entry->id); });
    return ids;
  }
};

}  // namespace

TEST_F(PassSafeListTest, EntriesAddedDuringAPassAreVisitedByIt) {
  add(1);
  add(2);
  std::vector<int> ids;
  list.forEach([&](const std::shared_ptr<Entry>& entry) {
    ids.push_back(entry->id);
    // Visiting 1 appends 3 and visiting 2 appends 4, both ahead of the walk. The bound on the id
    // ends the growth, since 3 and 4 add nothing.
    if (entry->id < 3) add(entry->id + 2);
  });
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(PassSafeListTest, AnEntryRemovedDuringAPassIsNotVisitedAndLeavesWhenThePassEnds) {
  struct Case {
    int visiting;  // the entry whose visit removes another
    int removed;
    std::vector<int> visited;
  };
  const Case cases[] = {
      {1, 3, {1, 2, 4}},     // ahead of the walk: skipped
      {3, 1, {1, 2, 3, 4}},  // behind the walk: nothing else moves
      {2, 2, {1, 2, 3, 4}},  // itself
  };
  for (const Case& c : cases) {
    list.takeAll();
    // Must be emptied with the list, because entries[c.removed - 1] relies on id 1 being at index
    // 0 in each round.
    entries.clear();
    for (int id = 1; id <= 4; ++id) add(id);
    std::vector<int> ids;
    list.forEach([&](const std::shared_ptr<Entry>& entry) {
      ids.push_back(entry->id);
      if (entry->id == c.visiting) {
        const std::shared_ptr<Entry> removed = list.remove(*entries[c.removed - 1]);
        EXPECT_EQ(removed, entries[c.removed - 1]);
        EXPECT_EQ(list.size(), 3u) << "counted out at once";
      }
    });
    EXPECT_EQ(ids, c.visited) << "visiting " << c.visiting << ", removing " << c.removed;
    std::vector<int> rest;
    for (int id = 1; id <= 4; ++id) {
      if (id != c.removed) rest.push_back(id);
    }
    // A second pass, begun after the first ended, sees the three others in their old order.
    EXPECT_EQ(visited(), rest);
    EXPECT_EQ(list.takeAll().size(), 3u) << "the null slot was dropped when the pass ended";
  }
}

TEST_F(PassSafeListTest, RemovingHandsTheEntryBackSoTheCallerFreesIt) {
  std::weak_ptr<Entry> watched = add(1);
  // Drops the fixture's owner, leaving the list as the only one; otherwise watched could not show
  // who keeps the entry alive.
  entries.clear();
  std::shared_ptr<Entry> removed = list.remove(*watched.lock());
  ASSERT_EQ(removed, watched.lock());
  EXPECT_EQ(list.size(), 0u);
  EXPECT_FALSE(watched.expired()) << "the list holds it no more; the caller does";
  removed.reset();
  EXPECT_TRUE(watched.expired());
  // An entry that was never added yields null and leaves the count alone.
  const Entry stranger{9};
  EXPECT_EQ(list.remove(stranger), nullptr);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(PassSafeListTest, AnEntryRemovedDuringItsOwnVisitLivesUntilTheVisitEnds) {
  auto only = std::make_shared<Entry>(Entry{7});
  const std::weak_ptr<Entry> watched = only;
  list.add(std::move(only));
  // The list is the only owner here and the pointer returned by remove() is dropped, so the pass
  // itself has to hold the entry during its visit. The reference given to the callback must also
  // survive the slot being nulled.
  list.forEach([&](const std::shared_ptr<Entry>& entry) {
    list.remove(*entry);  // handed back and freed by the caller at once
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(entry->id, 7);
  });
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(PassSafeListTest, AnEntryRemovedAndAddedAgainDuringAPassIsVisitedAgainAtTheEnd) {
  add(1);
  add(2);
  add(3);
  std::vector<int> ids;
  list.forEach([&](const std::shared_ptr<Entry>& entry) {
    ids.push_back(entry->id);
    // The size test limits this to the first visit; without it the entry would be re-added on each
    // visit and the pass would not end.
    if (entry->id == 1 && ids.size() == 1) list.add(list.remove(*entry));
  });
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(visited(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(PassSafeListTest, ARemovalInANestedPassLeavesItsSlotUntilTheOutermostPassEnds) {
  for (int id = 1; id <= 3; ++id) add(id);
  std::vector<int> outer;
  list.forEach([&](const std::shared_ptr<Entry>& entry) {
    outer.push_back(entry->id);
    if (entry->id != 2) return;
    list.forEach([&](const std::shared_ptr<Entry>& nested) {
      // Runs while the outer walk stands on 2. If the nested pass compacted at its end, 3 would
      // move into the slot of 2 and the outer walk would miss it.
      if (nested->id == 1) list.remove(*nested);
    });
  });
  EXPECT_EQ(outer, (std::vector<int>{1, 2, 3})) << "the slot behind the outer walk stayed, so nothing moved under it";
  EXPECT_EQ(list.takeAll().size(), 2u) << "dropped when the outer pass ended";
}

TEST_F(PassSafeListTest, APassHeldAcrossWalksCompactsOnlyWhenItEnds) {
  for (int id = 1; id <= 3; ++id) add(id);
  {
    // A Pass object counts as a running pass for its whole scope, so the walks made by visited()
    // below are nested in it.
    const flx::PassSafeList<Entry>::Pass pass(list);
    list.remove(*entries[0]);
    list.compact();
    EXPECT_EQ(visited(), (std::vector<int>{2, 3}));
    const std::vector<std::shared_ptr<Entry>> slots = list.takeAll();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], nullptr) << "no compaction while the pass runs";
    // takeAll() emptied the list, so it is refilled to 1, 2, 3; removing 2 then leaves a null slot
    // for the end of the pass to drop.
    for (const auto& entry : entries) list.add(entry);
    list.remove(*entries[1]);
  }
  EXPECT_EQ(visited(), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.takeAll().size(), 2u) << "compacted when the pass ended";
}

TEST_F(PassSafeListTest, CompactingKeepsTheOrderOfTheRest) {
  for (int id = 1; id <= 6; ++id) add(id);
  list.remove(*entries[1]);
  list.remove(*entries[4]);
  EXPECT_EQ(list.size(), 4u);
  std::vector<std::shared_ptr<Entry>> slots = list.takeAll();
  ASSERT_EQ(slots.size(), 6u) << "a removal outside a pass leaves its slot until a compaction";
  for (const auto& entry : slots) {
    // Puts back 1, 3, 4 and 6 without the two null slots; removing 1 and 6 next leaves gaps at
    // both ends for compact().
    if (entry) list.add(entry);
  }
  list.remove(*entries[0]);
  list.remove(*entries[5]);
  list.compact();
  slots = list.takeAll();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->id, 3);
  EXPECT_EQ(slots[1]->id, 4);
}
