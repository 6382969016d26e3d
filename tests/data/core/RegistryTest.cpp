#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/core/Registry.h"

namespace {

using Varkendel::Registry;

// Checks every look-up of `registry` against `expected`, and that ids never added are missing.
void ExpectSame(const Registry<int32_t, int>& registry, const std::map<int32_t, int>& expected,
                const std::vector<int32_t>& missing, const std::string& what) {
  EXPECT_EQ(registry.Count(), expected.size()) << what;
  for (const auto& [id, value] : expected) {
    int found = -1;
    EXPECT_TRUE(registry.TryGetValue(id, found)) << what << ": id " << id;
    EXPECT_EQ(found, value) << what << ": id " << id;
    EXPECT_TRUE(registry.ContainsKey(id)) << what << ": id " << id;
  }
  for (const int32_t id : missing) {
    EXPECT_FALSE(registry.ContainsKey(id)) << what << ": id " << id;
    EXPECT_EQ(registry.Find(id), 0) << what << ": id " << id;
  }
}

// Ids are name hashes, but content also uses small counted ids, negative ones and ids that share
// their low or high bits: each set must be found after every growth and removal of the index.
TEST(RegistryTest, IdsOfEveryShapeAreFoundAfterGrowthAndRemoval) {
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
  };
  std::vector<Case> cases = {{"counted", {}}, {"negative", {}}, {"same low bits", {}}, {"same high bits", {}}};
  for (int32_t i = 0; i < 300; ++i) {
    cases[0].ids.push_back(i + 1);
    cases[1].ids.push_back(-1 - i * 7);
    cases[2].ids.push_back(i << 16);
    cases[3].ids.push_back(0x40000000 + i);
  }
  for (const Case& c : cases) {
    Registry<int32_t, int> registry;
    std::map<int32_t, int> expected;
    const std::vector<int32_t> missing = {c.ids.back() + 1, c.ids.front() - 3, 123456789};
    for (size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_TRUE(registry.TryAdd(c.ids[i], static_cast<int>(i) + 1)) << c.name;
      expected[c.ids[i]] = static_cast<int>(i) + 1;
      if (i == 8 || i == 100) ExpectSame(registry, expected, missing, std::string(c.name) + " growing");
    }
    // The first entry under an id stays.
    EXPECT_FALSE(registry.TryAdd(c.ids[5], -5)) << c.name;
    ExpectSame(registry, expected, missing, c.name);

    // Taking entries out keeps the rest found and in insertion order.
    for (size_t i = 0; i < c.ids.size(); i += 3) {
      EXPECT_TRUE(registry.Remove(c.ids[i])) << c.name;
      expected.erase(c.ids[i]);
    }
    EXPECT_FALSE(registry.Remove(c.ids[0])) << c.name;
    ExpectSame(registry, expected, {c.ids[0], c.ids[3]}, std::string(c.name) + " after removal");
    std::vector<int32_t> order;
    for (const auto& [id, value] : registry) order.push_back(id);
    std::vector<int32_t> kept;
    for (size_t i = 0; i < c.ids.size(); ++i)
      if (i % 3 != 0) kept.push_back(c.ids[i]);
    EXPECT_EQ(order, kept) << c.name;

    // A removed id can come back; a cleared registry holds nothing and fills again.
    EXPECT_TRUE(registry.TryAdd(c.ids[0], 77)) << c.name;
    expected[c.ids[0]] = 77;
    ExpectSame(registry, expected, missing, std::string(c.name) + " re-added");
    registry.Clear();
    ExpectSame(registry, {}, c.ids, std::string(c.name) + " cleared");
    EXPECT_TRUE(registry.TryAdd(c.ids[1], 9)) << c.name;
    ExpectSame(registry, {{c.ids[1], 9}}, {c.ids[0]}, std::string(c.name) + " refilled");
  }
}

}  // namespace
