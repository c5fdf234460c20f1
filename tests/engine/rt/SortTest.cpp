#include "rt/Sort.h"

#include <gtest/gtest.h>

#include <random>

namespace {
struct Item {
  int key;
  int order;
};
}  // namespace

TEST(Sort, EqualKeysKeepTheirOrderAtEverySize) {
  std::mt19937 rng(7);
  for (int n : {0, 1, 2, 11, 12, 13, 25, 100, 1000}) {
    std::vector<Item> items;
    for (int i = 0; i < n; ++i) items.push_back({static_cast<int>(rng() % 5), i});
    rt::stableSort(items, [](const Item& a, const Item& b) { return a.key - b.key; });
    for (int i = 1; i < n; ++i) {
      ASSERT_LE(items[i - 1].key, items[i].key) << n;
      if (items[i - 1].key == items[i].key) {
        ASSERT_LT(items[i - 1].order, items[i].order) << n;
      }
    }
  }
}

TEST(Sort, ComparatorsThatAreNoOrderStayInBounds) {
  // "Always positive" and a random answer are inconsistent; the sort must
  // still end with the same elements (the sanitizer build checks bounds).
  std::mt19937 rng(3);
  std::vector<int> v(500);
  for (int i = 0; i < 500; ++i) v[i] = i;
  rt::stableSort(v, [](int, int) { return 1; });
  rt::stableSort(v, [&](int, int) { return static_cast<int>(rng() % 3) - 1; });
  std::vector<int> sorted = v;
  rt::stableSort(sorted, [](int a, int b) { return a - b; });
  for (int i = 0; i < 500; ++i) EXPECT_EQ(sorted[i], i);
}
