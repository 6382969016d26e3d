/*
 * Checks the memory budget of SaveStream::Read from both sides. Crafted files must be refused with
 * SaveLimitError while the measured heap peak stays low, and a large ordinary record must still
 * read within the default budget. The crafted bytes come from makers that take a target size, and
 * PeakHeap measures the one read made during its lifetime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveStream.h"
#include "support/CraftedSaves.h"
#include "support/PeakHeap.h"

namespace {

using Engine::SaveFormatError;
using Engine::SaveLimitError;
using Engine::SaveList;
using Engine::SaveRecord;
using Engine::SaveStream;
using Engine::SaveValue;

constexpr size_t kFileSize = size_t{16} << 20;
constexpr size_t kMemoryGoal = size_t{100} << 20;

struct HostileCase {
  const char* name;
  std::function<std::vector<uint8_t>(size_t)> make;
};

// Each of these once made the reader reserve far more than the file could ever fill (the first
// took 1.2 GB to refuse 16 MiB). Peak memory is counted by the sanitizer's allocation hooks
// (support/PeakHeap.h): every allocation of the read, whatever allocates it.
TEST(HostileSaveStream, SixteenMebibyteFilesAreRefusedWithinTheMemoryBudget) {
  if (!PeakHeap::Available()) GTEST_SKIP() << "peak memory is counted through the address sanitizer";
  const HostileCase cases[] = {
      {"nested lists claiming the bytes left", CraftedSaves::NestedListsClaimingTheRest},
      {"nested records claiming the bytes left", CraftedSaves::NestedRecordsClaimingTheRest},
      {"one list of nulls", CraftedSaves::ListOfNulls},
      {"many small lists", CraftedSaves::ManySmallLists},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = c.make(kFileSize);
    // A maker may stop up to 1023 bytes short of the target; a much smaller file would make the
    // memory bounds below too easy to meet.
    ASSERT_GT(bytes.size(), kFileSize - 1024);
    size_t peak = 0;
    {
      // The file bytes are allocated before this scope opens, and the peak is copied out while
      // heap still exists, so the strings built for the report come after the measurement.
      PeakHeap heap;
      EXPECT_THROW(SaveStream::Read(bytes), SaveLimitError);
      peak = heap.Bytes();
    }
    RecordProperty(std::string("peak bytes, ") + c.name, std::to_string(peak));
    EXPECT_LT(peak, kMemoryGoal);
    // The second bound follows the reader's own budget, with 4 MiB of slack for allocations it
    // does not charge.
    EXPECT_LE(peak, SaveStream::kMaxReadMemory + (size_t{4} << 20)) << "little beyond what the reader charged";
  }
}

TEST(HostileSaveStream, LimitErrorIsAFormatErrorAndNamesTheBudget) {
  const std::vector<uint8_t> bytes = CraftedSaves::ListOfNulls(size_t{1} << 20);
  // Catching the base type shows that a handler for SaveFormatError also receives the limit error;
  // the cast then confirms the exact kind.
  try {
    SaveStream::Read(bytes);
    FAIL() << "refused";
  } catch (const SaveFormatError& e) {
    EXPECT_NE(dynamic_cast<const SaveLimitError*>(&e), nullptr);
    EXPECT_NE(std::string(e.what()).find(std::to_string(SaveStream::kMaxReadMemory) + " bytes"), std::string::npos)
        << e.what();
  }
}

TEST(HostileSaveStream, LargeHonestFilesStillReadAndASmallerBudgetRefusesThem) {
  SaveRecord root;
  SaveList values;
  for (int32_t i = 0; i < 100000; ++i) values.emplace_back(i);
  root.Add("values", SaveValue(std::move(values)));
  root.AddText("note", std::string(200000, 'x'));
  SaveRecord items;
  for (int32_t i = 0; i < 20000; ++i) items.AddInt32("item" + std::to_string(i), i);
  root.Add("items", SaveValue(std::move(items)));
  const std::vector<uint8_t> bytes = SaveStream::Write(root);

  const SaveRecord back = SaveStream::Read(bytes);
  ASSERT_EQ(back.At("values").As<SaveList>("values").size(), 100000u);
  EXPECT_EQ(back.GetRecord("items")->Size(), 20000u);
  // The same bytes were just read in full, so the refusal comes from the budget alone: 1,048,576
  // bytes for 120,000 integers is under 9 bytes each.
  EXPECT_THROW(SaveStream::Read(bytes, nullptr, size_t{1} << 20), SaveLimitError);
}

}  // namespace
