/*
 * Feeds edited and oversized save files to the loaders and checks that they are refused without
 * large allocations or lost data. The two kinds of file are treated differently: an unreadable
 * storage or world file is renamed with ".unreadable" and its object then refuses to save, whereas
 * a character file stays where it is and is left out of the list. In both cases the bytes on disk
 * must survive for recovery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/save/GuardedSaveFile.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/StorageSaveData.h"
#include "definitions/save/UnreadableSaveFile.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveSerializer.h"
#include "records/save/CharacterFixture.h"
#include "records/save/SaveTestSupport.h"
#include "support/CraftedSaves.h"
#include "support/PeakHeap.h"

namespace Varkendel {
namespace {

using Files = PlayerCharacterSaveFiles;

// The largest count an int32 can hold. It is positive, so a check for negative counts alone would
// let it through.
constexpr int32_t kHugeCount = std::numeric_limits<int32_t>::max();

class HostileSaveFilesTest : public ::testing::Test {
 protected:
  SaveFolderWorld env;
  Engine::PersistentDataFolder& folder = env.Folder();

  // The file as saved, with one list count edited.
  void EditCount(const std::string& file, const std::string& countKey, int32_t count) {
    // Only the count changes and the elements stay as saved, so the file claims far more elements
    // than it contains.
    SaveFileEdit::Write(folder, file, SaveFileEdit::With(SaveFileEdit::Read(folder, file), countKey, count));
  }
};

// Storage and world files: the crafted file is kept aside as it was, the load is refused like a
// bad format, and an empty state is not saved over it.
TEST_F(HostileSaveFilesTest, AnEditedListCountSetsTheFileAsideAndKeepsIt) {
  // Storage and world calls take different arguments, so each case wraps them in callables and one
  // loop can test both.
  struct Case {
    const char* file;
    const char* countKey;
    std::function<bool()> save;       // saves a state with elements
    std::function<void()> load;       // throws UnreadableSaveFileError
    std::function<bool()> saveEmpty;  // through the same guard, refused
    std::function<bool()> failed;
  };
  // Loading, asking for the failure and the refused save must go through the same object, because
  // the failure is remembered there. The saves with elements use separate local objects, so these
  // two stay empty.
  StorageSaveData storage;
  WorldSaveData world;
  const Case cases[] = {
      {"Racer_storage.sav", "storageItems_Count",
       [&] {
         StorageSaveData data;
         for (int32_t i = 0; i < 3; ++i) {
           StorageCharacterItem e;
           e.storageOwnerId = "u";
           e.characterItem = std::make_shared<CharacterItem>();
           e.characterItem->id = "item" + std::to_string(i);
           e.characterItem->dataId = i + 1;
           e.characterItem->amount = 1;
           data.storageItems.push_back(e);
         }
         return data.SavePersistentData(folder, "Racer");
       },
       [&] { storage.LoadPersistentData(folder, "Racer"); },
       [&] { return storage.SavePersistentData(folder, "Racer"); },
       [&] { return storage.LoadFailed(folder, "Racer"); }},
      {"Racer_world_Map01.sav", "buildings_Count",
       [&] {
         WorldSaveData data;
         for (const char* id : {"a", "b"}) {
           BuildingSaveData b;
           b.id = id;
           b.entityId = 1;
           data.buildings.push_back(b);
         }
         return data.SavePersistentData(folder, "Racer", "Map01");
       },
       [&] { world.LoadPersistentData(folder, "Racer", "Map01"); },
       [&] { return world.SavePersistentData(folder, "Racer", "Map01"); },
       [&] { return world.LoadFailed(folder, "Racer", "Map01"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(c.save());
    EditCount(c.file, c.countKey, kHugeCount);
    // Copied before the load, which moves the file to another name.
    const std::vector<uint8_t> crafted = *folder.Read(c.file);
    Engine::LogCapture log;
    // A plain try block is used because the exception's file names and text are checked as well as
    // its type.
    try {
      c.load();
      FAIL() << "the crafted file must not load";
    } catch (const UnreadableSaveFileError& e) {
      EXPECT_EQ(e.FileName(), c.file);
      EXPECT_EQ(e.KeptAs(), std::string(c.file) + ".unreadable");
      EXPECT_NE(std::string(e.what()).find("counts 2147483647 elements"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(c.failed());
    EXPECT_EQ(*folder.Read(std::string(c.file) + ".unreadable"), crafted) << "kept as it was";
    EXPECT_FALSE(c.saveEmpty()) << "an empty state is not saved over it";
    // The crafted file has left its old name, and the refused save has not put a new file there.
    EXPECT_FALSE(folder.Exists(c.file));
  }
}

TEST_F(HostileSaveFilesTest, AnEditedCharacterIsRefusedKeptAsItIsAndTheOthersStillList) {
  PlayerCharacterData alpha, beta;
  FillCharacter(alpha, "Alpha", "id000001");
  FillCharacter(beta, "Beta", "id000002");
  ASSERT_TRUE(Files::SavePersistentCharacterData(alpha));
  ASSERT_TRUE(Files::SavePersistentCharacterData(beta));
  for (const char* countKey : {"nonEquipItems_Count", "attributes_Count", "quests_Count", "hotkeys_Count"}) {
    SCOPED_TRACE(countKey);
    // Restores a good file in each round, so that only one count is wrong at a time.
    ASSERT_TRUE(Files::SavePersistentCharacterData(alpha));
    EditCount("Alpha.sav", countKey, kHugeCount);
    const std::vector<uint8_t> crafted = *folder.Read("Alpha.sav");

    PlayerCharacterData target;
    FillCharacter(target, "Target", "target01", 1);
    EXPECT_THROW(Files::LoadPersistentCharacterData(target, "Alpha.sav"), Engine::SaveFormatError);
    EXPECT_EQ(target.Id(), "target01") << "a refused load leaves the record untouched";

    Engine::LogCapture log;
    const auto all = Files::LoadAllPersistentCharacterData();
    // Beta must still be listed: one bad file may not cost the player the other characters.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->SaveName(), "Beta");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Alpha.sav"));
    EXPECT_EQ(*folder.Read("Alpha.sav"), crafted) << "a character file is left as it is for the player to recover";
  }
}

// The 16 MiB files are refused without reserving what their counts claim. Peak memory is counted
// by the sanitizer's allocation hooks (support/PeakHeap.h), the file's own bytes included.
TEST_F(HostileSaveFilesTest, SixteenMebibyteCharacterFilesAreRefusedInWellUnder100MB) {
  if (!PeakHeap::Available()) GTEST_SKIP() << "peak memory is counted through the address sanitizer";
  // 16 shifted by 20 bits is 16,777,216 bytes.
  constexpr size_t kSize = size_t{16} << 20;
  PlayerCharacterData beta;
  FillCharacter(beta, "Beta", "id000002");
  ASSERT_TRUE(Files::SavePersistentCharacterData(beta));
  PlayerCharacterData alpha;
  FillCharacter(alpha, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(alpha));
  Engine::SaveRecord countEdited =
      SaveFileEdit::With(SaveFileEdit::Read(folder, "Alpha.sav"), "nonEquipItems_Count", kHugeCount);
  // The padding makes the file itself 16 MiB, so the false count is tested in a file with many
  // bytes behind it, though still far too few for 2^31 - 1 elements.
  countEdited.AddText("padding", std::string(kSize, 'p'));

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"a count edited to 2^31-1", Engine::SaveStream::Write(countEdited)},
      {"many small lists", CraftedSaves::ManySmallLists(kSize)},
      {"nested lists claiming the bytes left", CraftedSaves::NestedListsClaimingTheRest(kSize)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Replace("Alpha.sav", c.bytes);
    size_t peak = 0;
    {
      // The peak is read inside this block, before the report and the listing below allocate
      // memory of their own.
      PeakHeap heap;
      PlayerCharacterData target;
      EXPECT_THROW(Files::LoadPersistentCharacterData(target, "Alpha.sav"), Engine::SaveFormatError);
      peak = heap.Bytes();
    }
    RecordProperty(std::string("peak bytes, ") + c.name, std::to_string(peak));
    // The limit is 104,857,600 bytes, a little over six times the file size, which leaves room for
    // the file's bytes and some parsing but not for the claimed elements.
    EXPECT_LT(peak, size_t{100} << 20);
    const auto all = Files::LoadAllPersistentCharacterData();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->SaveName(), "Beta");
  }
}

TEST_F(HostileSaveFilesTest, AFileLargerThanAnyReadableSaveIsSetAside) {
  // One byte over the reader's memory limit, which makes it the smallest file that exceeds it.
  folder.Write("Racer_storage.sav", std::string(Engine::SaveStream::kMaxReadMemory + 1, 'x'));
  StorageSaveData storage;
  EXPECT_THROW(storage.LoadPersistentData(folder, "Racer"), UnreadableSaveFileError);
  EXPECT_TRUE(folder.Exists("Racer_storage.sav.unreadable"));
  folder.Write("Big.sav", std::string(Engine::SaveStream::kMaxReadMemory + 1, 'x'));
  PlayerCharacterData target;
  // A character does not go through the guard, so the direct load reports a StorageError.
  EXPECT_THROW(Files::LoadPersistentCharacterData(target, "Big.sav"), Engine::StorageError);
}

// Whatever a reader throws, the guard sets the file aside and reports it as unreadable: no other
// exception escapes to a caller that would then save an empty state over it.
TEST_F(HostileSaveFilesTest, AnyExceptionFromAReaderSetsTheFileAside) {
  struct Root {
    int32_t value = 0;
  };
  // None of these is a save error type, so a guard that caught only its own errors would let them
  // pass.
  const std::function<void()> throws[] = {
      [] { throw std::bad_alloc(); },
      [] { throw std::length_error("vector::reserve"); },
      [] { throw std::out_of_range("index"); },
  };
  for (size_t i = 0; i < std::size(throws); ++i) {
    SCOPED_TRACE(i);
    const std::string file = "Racer_" + std::to_string(i) + ".sav";
    Engine::SaveSerializer serializer;
    const std::function<void()>& fail = throws[i];
    // The writer works and only the reader throws, so the file on disk is well formed and the
    // failure comes from the reader alone. The captured reference points into throws, which
    // outlives the serializer.
    serializer.Adapters().Add<Root>([](const Root& r, Engine::SaveRecord& v) { v.AddInt32("value", r.value); },
                                    [&fail](Root&, const Engine::SaveRecord&) { fail(); });
    GuardedSaveFile guard;
    ASSERT_TRUE(guard.Save(serializer, folder, file, Root{7}, false));
    EXPECT_THROW(guard.Load<Root>(serializer, folder, file), UnreadableSaveFileError);
    EXPECT_TRUE(guard.LoadFailed(folder, file));
    EXPECT_TRUE(folder.Exists(file + ".unreadable"));
    // The same guard remembers the failed load and refuses this save, so a default Root does not
    // take the place of the stored 7.
    EXPECT_FALSE(guard.Save(serializer, folder, file, Root{}, true));
  }
}

}  // namespace
}  // namespace Varkendel
