/*
 * Checks the storage save file from saving through loading to recovery, along with the ids and the
 * network form of a stored item. `Entry` builds the sample items, and the fixture gives each test
 * a fresh temporary folder. Several tests save a file, change its records or bytes by hand, and
 * load it again to see what the loader tolerates. A missing file is an empty storage, while a file
 * that can't be read is set aside and the object remembers the failure, so that an empty state
 * does not replace the lost one.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "base/records/StorageId.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/StorageSaveData.h"
#include "definitions/save/UnreadableSaveFile.h"
#include "engine/core/Log.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "records/save/SaveTestSupport.h"

namespace Varkendel {
namespace {

// Gives the fields recognisable values so that a dropped or swapped one shows up. The equip slot
// is set to 3 on purpose: storing an item must lose it, and 0 comes back.
StorageCharacterItem Entry(StorageType type, std::string owner, int32_t dataId, int16_t amount) {
  StorageCharacterItem e;
  e.storageType = type;
  e.storageOwnerId = std::move(owner);
  e.characterItem = std::make_shared<CharacterItem>();
  e.characterItem->id = "item" + std::to_string(dataId);
  e.characterItem->dataId = dataId;
  e.characterItem->level = 2;
  e.characterItem->amount = amount;
  e.characterItem->equipSlotIndex = 3;
  e.characterItem->durability = 12.5f;
  e.characterItem->exp = 40;
  e.characterItem->lockRemainsDuration = 1.5f;
  e.characterItem->ammo = 6;
  e.characterItem->sockets = {11, 12};
  return e;
}

TEST(StorageId, TextFormEqualityAndHash) {
  // The text form is the number of the storage type, an underscore and the owner, so guild "12"
  // gives "2_12". An item id adds its index as a further part.
  EXPECT_EQ(StorageId(StorageType::Guild, "12").GetId(), "2_12");
  EXPECT_EQ(StorageId(StorageType::Building, "abc").ToString(), "3_abc");
  EXPECT_EQ(StorageId::Empty.GetId(), "0_");
  EXPECT_EQ(StorageItemId(StorageType::Player, "u1", 4).GetId(), "1_u1_4");
  EXPECT_EQ(StorageItemId::Empty.indexOfData, -1);
  const StorageId a(StorageType::Player, "u1"), b(StorageType::Player, "u1"), c(StorageType::Guild, "u1");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  // `a` and `b` are equal and hash alike, so the set keeps one of them, and `c` differs by type
  // alone.
  std::unordered_set<StorageId> set{a, b, c};
  EXPECT_EQ(set.size(), 2u);
}

TEST(StorageCharacterItem, NetworkFormRoundTrip) {
  Engine::World world;  // the item's form looks its kind up in the world's game data
  Engine::World::Scope scope(world);
  const StorageCharacterItem sent = Entry(StorageType::Guild, "g7", 5, 3);
  Engine::NetWriter w;
  sent.Serialize(w);
  Engine::NetReader r(w.Bytes());
  StorageCharacterItem got;
  got.Deserialize(r);
  // The reader must use up exactly the bytes that were written. Leftover bytes would shift
  // whatever follows this item in a longer message.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(got.storageType, StorageType::Guild);
  EXPECT_EQ(got.storageOwnerId, "g7");
  ASSERT_TRUE(got.characterItem);
  EXPECT_EQ(got.characterItem->dataId, 5);
  EXPECT_EQ(got.characterItem->amount, 3);
}

// `env` has to be declared before `folder`, because members are initialised in declaration order
// and the reference is taken from it.
class StorageSaveFileTest : public ::testing::Test {
 protected:
  SaveFolderWorld env;
  Engine::PersistentDataFolder& folder = env.Folder();
};

TEST_F(StorageSaveFileTest, NoFileLoadsEmpty) {
  StorageSaveData data;
  // An item is put in first to show that loading without a file clears the list and does not just
  // leave it alone.
  data.storageItems.push_back(Entry(StorageType::Player, "u", 1, 1));
  EXPECT_TRUE(data.LoadPersistentData(folder, "Racer"));
  EXPECT_TRUE(data.storageItems.empty());
}

TEST_F(StorageSaveFileTest, SaveAndLoadEveryField) {
  StorageSaveData data;
  data.storageItems = {Entry(StorageType::Player, "u1", 10, 4), Entry(StorageType::Building, "b9", 11, 1)};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  EXPECT_TRUE(folder.Exists("Racer_storage.sav"));
  StorageSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer"));
  ASSERT_EQ(back.storageItems.size(), 2u);
  // The second entry is the one checked, which also proves that the order of the list is kept.
  const StorageCharacterItem& e = back.storageItems[1];
  EXPECT_EQ(e.storageType, StorageType::Building);
  EXPECT_EQ(e.storageOwnerId, "b9");
  const CharacterItem& item = *e.characterItem;
  EXPECT_EQ(item.id, "item11");
  EXPECT_EQ(item.dataId, 11);
  EXPECT_EQ(item.level, 2);
  EXPECT_EQ(item.amount, 1);
  EXPECT_EQ(item.equipSlotIndex, 0) << "a stored item loses its equip slot";
  EXPECT_FLOAT_EQ(item.durability, 12.5f);
  EXPECT_EQ(item.exp, 40);
  EXPECT_FLOAT_EQ(item.lockRemainsDuration, 1.5f);
  EXPECT_EQ(item.ammo, 6);
  EXPECT_EQ(item.sockets, (std::vector<int32_t>{11, 12}));
}

TEST_F(StorageSaveFileTest, EntryLayoutIsFlat) {
  StorageSaveData data;
  data.storageItems = {Entry(StorageType::Guild, "g", 3, 1)};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  const Engine::SaveRecord root = SaveFileEdit::Read(folder, "Racer_storage.sav");
  EXPECT_EQ(root.GetInt32("storageItems_Count"), 1);
  const Engine::SaveRecord entry = SaveFileEdit::Nested(root, "storageItems_[0]");
  const char* keys[] = {"storageType", "storageId",           "id",   "dataId", "level", "amount", "durability",
                        "exp",         "lockRemainsDuration", "ammo", "sockets"};
  // The item's fields lie beside the storage's own in one record, with no nested item record. The
  // size check comes first so that the loop below can't index past the entries and an additional
  // key is noticed.
  ASSERT_EQ(entry.Size(), std::size(keys));
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(entry.Entries()[i].key, keys[i]);
  EXPECT_EQ(entry.At("storageType").Type(), Engine::SaveType::UInt8);
  EXPECT_FALSE(entry.Has("equipSlotIndex"));
}

TEST_F(StorageSaveFileTest, OptionalKeysAndRequiredAmmo) {
  StorageSaveData data;
  data.storageItems = {Entry(StorageType::Player, "u", 3, 1), Entry(StorageType::Player, "u", 4, 1)};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  Engine::SaveRecord root = SaveFileEdit::Read(folder, "Racer_storage.sav");
  // Entry 0 loses its "id" and "sockets" keys, while entry 1 keeps "id" as an empty text. Both
  // count as having no id.
  root = SaveFileEdit::With(root, "storageItems_[0]",
                            SaveFileEdit::Without(SaveFileEdit::Nested(root, "storageItems_[0]"), {"id", "sockets"}));
  root = SaveFileEdit::With(root, "storageItems_[1]",
                            SaveFileEdit::With(SaveFileEdit::Nested(root, "storageItems_[1]"), "id", std::string()));
  SaveFileEdit::Write(folder, "Racer_storage.sav", root);
  StorageSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer"));
  ASSERT_EQ(back.storageItems.size(), 2u);
  // The id that was saved, "item3", has five characters, so a length of eight shows that the
  // loader supplied a new one.
  EXPECT_EQ(back.storageItems[0].characterItem->id.size(), 8u);
  EXPECT_TRUE(back.storageItems[0].characterItem->sockets.empty());
  EXPECT_EQ(back.storageItems[1].characterItem->id.size(), 8u);

  // "ammo" is required in a storage entry.
  root = SaveFileEdit::With(root, "storageItems_[0]",
                            SaveFileEdit::Without(SaveFileEdit::Nested(root, "storageItems_[0]"), {"ammo"}));
  SaveFileEdit::Write(folder, "Racer_storage.sav", root);
  StorageSaveData failed;
  // This item marks the state before the load. It must survive, which means the list may be
  // replaced only after the whole file has been read.
  failed.storageItems = {Entry(StorageType::Player, "kept", 1, 1)};
  EXPECT_THROW(failed.LoadPersistentData(folder, "Racer"), UnreadableSaveFileError);
  ASSERT_EQ(failed.storageItems.size(), 1u) << "a failed load keeps what was in memory";
  EXPECT_EQ(failed.storageItems[0].storageOwnerId, "kept");
}

TEST_F(StorageSaveFileTest, ShorterSaveReloadsShorter) {
  StorageSaveData data;
  for (int32_t i = 0; i < 20; ++i) data.storageItems.push_back(Entry(StorageType::Player, "u", i, 1));
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  // Going from 20 entries to 2 under the same name shows that a save replaces the file. Entries
  // left over from the longer save would make the reloaded list too long.
  data.storageItems.resize(2);
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  StorageSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer"));
  EXPECT_EQ(back.storageItems.size(), 2u);
  data.storageItems.clear();
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  EXPECT_EQ(SaveFileEdit::Read(folder, "Racer_storage.sav").Size(), 1u) << "only the count key";
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer"));
  EXPECT_TRUE(back.storageItems.empty());
}

TEST_F(StorageSaveFileTest, UnreadableFileIsKeptAsideAndNotOverwrittenWithNothing) {
  StorageSaveData data;
  data.storageItems = {Entry(StorageType::Player, "u", 1, 1)};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer"));
  std::vector<uint8_t> bytes = *folder.Read("Racer_storage.sav");
  // XOR with 0xFF flips all eight bits of the middle byte, so the content differs from what was
  // saved whatever that byte was.
  bytes[bytes.size() / 2] ^= 0xFF;
  folder.Replace("Racer_storage.sav", bytes);

  Engine::LogCapture log;
  StorageSaveData host;
  // Caught by hand and not with EXPECT_THROW, because the names carried by the error are checked
  // too.
  try {
    host.LoadPersistentData(folder, "Racer");
    FAIL() << "a damaged file must not load";
  } catch (const UnreadableSaveFileError& e) {
    EXPECT_EQ(e.FileName(), "Racer_storage.sav");
    EXPECT_EQ(e.KeptAs(), "Racer_storage.sav.unreadable");
  }
  EXPECT_TRUE(host.LoadFailed(folder, "Racer"));
  EXPECT_EQ(*folder.Read("Racer_storage.sav.unreadable"), bytes) << "the damaged bytes are kept as they were";
  // The file was moved and not copied, so its usual name is free again.
  EXPECT_FALSE(folder.Exists("Racer_storage.sav"));

  // The refusal needs both conditions: an earlier failed load of this name and nothing in memory
  // to save. The last step of this test shows that a list with an item in it does get saved.
  EXPECT_FALSE(host.SavePersistentData(folder, "Racer")) << "an empty state is not saved over it";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "failed to load"));
  EXPECT_FALSE(folder.Exists("Racer_storage.sav"));

  // A second failure of the same name keeps both copies.
  folder.Replace("Racer_storage.sav", bytes);
  EXPECT_THROW(host.LoadPersistentData(folder, "Racer"), UnreadableSaveFileError);
  EXPECT_TRUE(folder.Exists("Racer_storage.sav.unreadable-1"));

  // Once there is something to keep, it is saved, and the guard lifts.
  host.storageItems = {Entry(StorageType::Player, "u", 2, 1)};
  EXPECT_TRUE(host.SavePersistentData(folder, "Racer"));
  EXPECT_FALSE(host.LoadFailed(folder, "Racer"));
}

TEST_F(StorageSaveFileTest, UnsafeSaveNamesWriteNothing) {
  StorageSaveData data;
  data.storageItems = {Entry(StorageType::Player, "u", 1, 1)};
  // The names try a step out of the folder, a subfolder, an empty name and the "_world_" text that
  // marks world files. Saving and loading both report false and don't throw.
  for (const char* name : {"../x", "a/b", "", "bob_world_m"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(data.SavePersistentData(folder, name));
    EXPECT_FALSE(data.LoadPersistentData(folder, name));
  }
  EXPECT_TRUE(folder.List("*").empty());
  // "../x" would have put its file in the parent folder, which the listing above does not cover.
  EXPECT_FALSE(std::filesystem::exists(folder.Root().parent_path() / "x_storage.sav"));
}

}  // namespace
}  // namespace Varkendel
