// The free lists game objects and components take their memory from: a kept block is handed out
// again for any size of its class and must hold it whole; classes never mix; the lists keep a
// bounded number and give everything back. The address sanitizer of the test build sees each
// block as the heap block it is, so a block too small for its class or one lost is reported.
#include "engine/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

using detail::SmallBlockLists;

TEST(SmallBlocks, AKeptBlockServesEverySizeOfItsClassAndNoOther) {
  struct Row {
    size_t freed, asked;
    bool same;  // the freed block comes back (classes: 1 to 8 bytes, 9 to 24, ...; 1025 is over the largest)
  };
  const Row rows[] = {
      {1, 8, true},       {9, 24, true},       {24, 9, true},       {8, 9, false}, {48, 16, false},
      {1017, 1024, true}, {1000, 1024, false}, {1024, 1025, false}, {0, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.freed) + " freed, " + std::to_string(row.asked) + " asked");
    SmallBlockLists lists;
    void* freed = lists.Allocate(row.freed);
    std::memset(freed, 0x5a, row.freed);
    lists.Free(freed, row.freed);
    void* got = lists.Allocate(row.asked);
    std::memset(got, 0xa5, row.asked);  // the whole size is there
    EXPECT_EQ(got == freed, row.same);
    lists.Free(got, row.asked);
    lists.Release();
    EXPECT_EQ(lists.Kept(), 0u);
  }
}

// What a large world frees is kept for the next one, but never more than the bound in all.
TEST(SmallBlocks, ListsKeepNoMoreBytesThanTheirBound) {
  SmallBlockLists lists;
  constexpr std::size_t kSize = SmallBlockLists::kLargest;
  constexpr std::size_t kBlockBytes = kSize + 8;  // the class's block
  const std::size_t over = SmallBlockLists::kKeptBytes / kBlockBytes + 100;
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < over; ++i) blocks.push_back(lists.Allocate(kSize));
  for (void* b : blocks) lists.Free(b, kSize);
  EXPECT_EQ(lists.Kept(), SmallBlockLists::kKeptBytes / kBlockBytes);
  // Handed out, a block makes room for another.
  void* again = lists.Allocate(kSize);
  lists.Free(again, kSize);
  EXPECT_EQ(lists.Kept(), SmallBlockLists::kKeptBytes / kBlockBytes);
  lists.Release();
  EXPECT_EQ(lists.Kept(), 0u);
}

TEST(SmallBlocks, ListsKeepABoundedNumberAndHandTheLastFreedOutFirst) {
  SmallBlockLists lists;
  lists.Free(lists.Allocate(SmallBlockLists::kLargest + 1), SmallBlockLists::kLargest + 1);
  EXPECT_EQ(lists.Kept(), 0u);
  std::vector<void*> blocks;
  for (uint32_t i = 0; i < SmallBlockLists::kKeptPerClass + 10; ++i) blocks.push_back(lists.Allocate(40));
  for (void* b : blocks) lists.Free(b, 40);
  EXPECT_EQ(lists.Kept(), SmallBlockLists::kKeptPerClass);
  void* again = lists.Allocate(40);
  EXPECT_EQ(again, blocks[SmallBlockLists::kKeptPerClass - 1]);
  lists.Free(again, 40);
  lists.Release();
  EXPECT_EQ(lists.Kept(), 0u);
}

struct Blank : Behaviour {};

// A world filled on a thread that has ended and freed on another: its blocks were that thread's.
TEST(SmallBlocks, AWorldMadeOnAnEndedThreadIsFreedOnAnother) {
  std::unique_ptr<World> world;
  std::vector<Ref<Blank>> refs;
  std::thread maker([&] {
    world = std::make_unique<World>();
    for (int i = 0; i < 300; ++i) {
      GameObject* go = GameObject::Create(*world, "Made " + std::to_string(i));
      refs.emplace_back(go->AddComponent<Blank>());
      if (i % 3 == 0) world->DestroyImmediate(go);  // freed on the maker's lists
    }
  });
  maker.join();
  EXPECT_EQ(world->ActiveScene().ObjectCount(), 200u);
  world.reset();
  for (const Ref<Blank>& ref : refs) EXPECT_FALSE(ref);
  refs.clear();
  World again;
  for (int i = 0; i < 300; ++i) EXPECT_NE(GameObject::Create(again, "After")->AddComponent<Blank>(), nullptr);
}

}  // namespace
}  // namespace Engine
