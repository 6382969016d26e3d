/*
 * Checks character save files by round trips: a filled character is saved, its file is sometimes
 * edited key by key or damaged, and it is then loaded into another record. The tests pin down key
 * order and value types, which keys may be missing, and that a refused load or an interrupted save
 * leaves the earlier state whole. Loading one file throws on bad content, while loading all of
 * them logs the bad file and goes on. The clock is a test variable, so the stamps written by saves
 * are predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/SaveClock.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/StorageSaveData.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/core/Log.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "records/save/CharacterFixture.h"
#include "records/save/SaveTestSupport.h"

namespace Varkendel {
namespace {

using Files = PlayerCharacterSaveFiles;

// GoogleTest builds a new instance for each test, so a clock moved by one test does not carry over
// to the next.
class CharacterSaveFilesTest : public ::testing::Test {
 protected:
  CharacterSaveFilesTest() {
    // The source reads nowMs through this at each call, so assigning nowMs in a test moves the
    // clock for the next save. The constructor body runs after the member initialisers, so nowMs
    // already has its value here.
    env.world.Service<SaveClock>().SetSource([this] { return nowMs; });
  }
  // A character file as saved, edited by `edit`, written back.
  template <class Edit>
  void EditFile(const std::string& file, Edit edit) {
    // The edit receives the whole parsed record and must return the whole record to store, not
    // just the changed keys.
    SaveFileEdit::Write(folder, file, edit(SaveFileEdit::Read(folder, file)));
  }
  // Must stay declared before folder, which binds a reference to what env.Folder() returns;
  // members are initialised in order of declaration.
  SaveFolderWorld env;
  Engine::PersistentDataFolder& folder = env.Folder();
  // Far above 2^32, so a stamp holds just the low 32 bits: 63,900,000,000,000 leaves
  // 3,771,537,408, which reads as -523,429,888 in a signed 32-bit value.
  int64_t nowMs = 63'900'000'000'000;
};

// Puts three kinds of save file side by side and checks that listing and deleting touch characters
// only. The second name contains "_storage" without being a storage file, so a filter that looked
// for that text anywhere in the name would lose the character.
TEST_F(CharacterSaveFilesTest, SaveListSortAndDeleteBesideStorageAndWorldFiles) {
  PlayerCharacterData older, newer;
  FillCharacter(older, "Alpha", "id000001");
  FillCharacter(newer, "Beta_storagebox", "id000002");
  nowMs = 63'900'000'000'000;
  ASSERT_TRUE(Files::SavePersistentCharacterData(older));
  // One minute later the stamp goes from -523,429,888 to -523,369,888. Both lie in the same 32-bit
  // cycle, so the later save also compares as the newer one.
  nowMs += 60'000;
  ASSERT_TRUE(Files::SavePersistentCharacterData(newer));
  StorageSaveData storage;
  storage.storageItems.resize(1);
  storage.storageItems[0].characterItem = std::make_shared<CharacterItem>();
  ASSERT_TRUE(storage.SavePersistentData(older));
  WorldSaveData world;
  world.buildings.resize(1);
  ASSERT_TRUE(world.SavePersistentData(older, "Harbour"));
  ASSERT_TRUE(world.SavePersistentData(older, "Town"));
  // Two characters, one storage file and one world file for each of the two maps.
  EXPECT_EQ(folder.List("*.sav").size(), 5u);

  auto all = Files::LoadAllPersistentCharacterData();
  ASSERT_EQ(all.size(), 2u) << "storage and world files are not characters";
  PlayerCharacterDataLastUpdateComparer comparer;
  std::sort(all.begin(), all.end(), comparer.Desc());
  EXPECT_EQ(all[0]->SaveName(), "Beta_storagebox");
  EXPECT_EQ(all[1]->SaveName(), "Alpha");
  // nowMs has not moved since the second save, so it still yields the stamp of the newer
  // character.
  EXPECT_EQ(all[0]->LastUpdate(), SaveClock::LastUpdateStamp(nowMs));
  std::sort(all.begin(), all.end(), comparer.Asc());
  EXPECT_EQ(all[0]->SaveName(), "Alpha");

  // After the ascending sort the newer character is last, so this deletes Beta_storagebox and not
  // Alpha.
  EXPECT_TRUE(Files::DeletePersistentCharacterData(all[1].get()));
  all = Files::LoadAllPersistentCharacterData();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->SaveName(), "Alpha");
  EXPECT_FALSE(folder.Exists("Beta_storagebox.sav"));
  // The storage and world files belong to Alpha, so deleting the other character must leave them
  // in place.
  EXPECT_TRUE(folder.Exists("Alpha_storage.sav"));
  EXPECT_TRUE(folder.Exists("Alpha_world_Harbour.sav"));
  EXPECT_TRUE(folder.Exists("Alpha_world_Town.sav"));
  EXPECT_FALSE(Files::DeletePersistentCharacterData("Beta_storagebox")) << "deleting a missing file is no error";
}

// Loads into a newly constructed record, so a value that matches the fixture can only have come
// from the file. A field added to the file needs a value in the fixture and a check here.
TEST_F(CharacterSaveFilesTest, EveryStoredFieldComesBack) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
  // The fixture's 5 is still there because saving does not write the new stamp back into the
  // record passed in. Code that needs the new stamp has to load the file.
  EXPECT_EQ(saved.LastUpdate(), 5) << "only the file carries the new stamp";

  PlayerCharacterData c;
  Files::LoadPersistentCharacterData(c, "Alpha.sav");
  EXPECT_EQ(c.SaveName(), "Alpha");
  EXPECT_EQ(c.PrefabName(), "Walker");
  EXPECT_EQ(c.Id(), "id000001");
  EXPECT_EQ(c.DataId(), 101);
  EXPECT_EQ(c.EntityId(), 202);
  EXPECT_EQ(c.FactionId(), 3);
  EXPECT_EQ(c.CharacterName(), "Name of Alpha");
  EXPECT_EQ(c.Level(), 12);
  EXPECT_EQ(c.Exp(), 3400);
  EXPECT_EQ(c.CurrentHp(), 90);
  EXPECT_EQ(c.CurrentMp(), 40);
  EXPECT_EQ(c.CurrentStamina(), 70);
  EXPECT_EQ(c.CurrentFood(), 60);
  EXPECT_EQ(c.CurrentWater(), 50);
  EXPECT_EQ(c.EquipWeaponSet(), 1);
  // The fixture selects set 1 before it sets the weapons, so sets 0 and 1 are both expected, and
  // the sword must be found in the selected one.
  ASSERT_EQ(c.SelectableWeaponSets().Count(), 2u);
  EXPECT_EQ(c.EquipWeapons()->rightHand->id, "sword001");
  ASSERT_EQ(c.Attributes().Count(), 1u);
  EXPECT_EQ(c.Attributes()[0]->amount, 5);
  EXPECT_EQ(c.Skills()[0]->level, 2);
  EXPECT_EQ(c.SkillUsages()[0]->type, SkillUsageType::GuildSkill);
  EXPECT_FLOAT_EQ(c.SkillUsages()[0]->coolDownRemainsDuration, 3.5f);
  EXPECT_EQ(c.Buffs()[0]->type, BuffType::PotionBuff);
  EXPECT_FLOAT_EQ(c.Buffs()[0]->buffRemainsDuration, 9.25f);
  EXPECT_EQ(c.EquipItems()[0]->equipSlotIndex, 2);
  ASSERT_EQ(c.NonEquipItems().Count(), 3u);
  // The last of the three bag items, index 2, has values worked out from its index: id bag10002,
  // dataId 500 + 2 and amount 1 + 2 % 20 = 3. Mixed-up elements would therefore show.
  const CharacterItem& item = *c.NonEquipItems()[2];
  EXPECT_EQ(item.id, "bag10002");
  EXPECT_EQ(item.dataId, 502);
  EXPECT_EQ(item.amount, 3);
  EXPECT_FLOAT_EQ(item.durability, 0.5f);
  EXPECT_FLOAT_EQ(item.lockRemainsDuration, 0.25f);
  EXPECT_EQ(item.ammo, 4);
  EXPECT_EQ(item.sockets, (std::vector<int32_t>{7, 8}));
  const CharacterSummon& summon = *c.Summons()[0];
  EXPECT_EQ(summon.type, SummonType::Pet);
  EXPECT_EQ(summon.objectId, 0u) << "a network object id never comes from a file";
  EXPECT_EQ(summon.level, 4);
  EXPECT_EQ(summon.exp, 15);
  EXPECT_EQ(summon.currentHp, 33);
  EXPECT_EQ(summon.currentMp, 22);
  EXPECT_EQ(c.StatPoint(), 4);
  EXPECT_EQ(c.SkillPoint(), 2);
  EXPECT_EQ(c.Gold(), 1500);
  EXPECT_EQ(c.UserGold(), 250);
  EXPECT_EQ(c.UserCash(), 75);
  // The fixture set 9, 8, 2 and 100 for these four. They are not among the stored keys, so the new
  // record keeps its zeros.
  EXPECT_EQ(c.PartyId(), 0);
  EXPECT_EQ(c.GuildId(), 0);
  EXPECT_EQ(c.GuildRole(), 0);
  EXPECT_EQ(c.SharedGuildExp(), 0);
  EXPECT_EQ(c.CurrentMapName(), "Harbour");
  EXPECT_EQ(c.CurrentPosition().z, 3);
  EXPECT_EQ(c.CurrentRotation().y, 90);
  EXPECT_EQ(c.RespawnMapName(), "Town");
  EXPECT_EQ(c.RespawnPosition().x, 4);
  EXPECT_EQ(c.MountDataId(), 71);
  EXPECT_EQ(c.LastUpdate(), SaveClock::LastUpdateStamp(nowMs));
  EXPECT_EQ(c.Hotkeys()[0]->relateId, "21");
  EXPECT_EQ(c.Quests()[0]->killedMonsters, (std::map<int32_t, int32_t>{{1, 3}, {2, 5}}));
  EXPECT_TRUE(c.Quests()[0]->isComplete);
}

// Compares the keys in the order they stand in the file, so an added, dropped or moved key fails
// the test even when a round trip would still work.
TEST_F(CharacterSaveFilesTest, KeysInWriteOrder) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
  const Engine::SaveRecord root = SaveFileEdit::Read(folder, "Alpha.sav");
  std::vector<std::string> keys;
  // List elements are root entries of their own, such as "nonEquipItems_[0]". Leaving out keys
  // with "_[" keeps the comparison independent of list lengths, while the "_Count" keys stay in.
  for (const Engine::SaveEntry& e : root.Entries())
    if (e.key.find("_[") == std::string::npos) keys.push_back(e.key);
  // The party and guild fields have no key here, which is why they load as zero.
  const std::vector<std::string> want = {"saveName",
                                         "prefabName",
                                         "id",
                                         "dataId",
                                         "entityId",
                                         "factionId",
                                         "characterName",
                                         "level",
                                         "exp",
                                         "currentHp",
                                         "currentMp",
                                         "currentStamina",
                                         "currentFood",
                                         "currentWater",
                                         "equipWeapons",
                                         "equipWeaponSet",
                                         "selectableWeaponSets_Count",
                                         "attributes_Count",
                                         "skills_Count",
                                         "skillUsages_Count",
                                         "buffs_Count",
                                         "equipItems_Count",
                                         "nonEquipItems_Count",
                                         "summons_Count",
                                         "statPoint",
                                         "skillPoint",
                                         "gold",
                                         "userGold",
                                         "userCash",
                                         "currentMapName",
                                         "currentPosition",
                                         "currentRotation",
                                         "respawnMapName",
                                         "respawnPosition",
                                         "mountDataId",
                                         "lastUpdate",
                                         "hotkeys_Count",
                                         "quests_Count"};
  EXPECT_EQ(keys, want);
  const Engine::SaveRecord weapons = SaveFileEdit::Nested(root, "equipWeapons");
  EXPECT_EQ(weapons.Entries().at(0).key, "rightHand");
  EXPECT_EQ(weapons.Entries().at(1).key, "leftHand");
  const Engine::SaveRecord item = SaveFileEdit::Nested(root, "nonEquipItems_[0]");
  const char* itemKeys[] = {
      "id",   "dataId", "level", "amount", "equipSlotIndex", "durability", "exp", "lockRemainsDuration",
      "ammo", "sockets"};
  // The size must match before the loop, which indexes the entries without a bounds check; a fatal
  // assertion stops the test first.
  ASSERT_EQ(item.Size(), std::size(itemKeys));
  for (size_t i = 0; i < std::size(itemKeys); ++i) EXPECT_EQ(item.Entries()[i].key, itemKeys[i]);
  // The width of a stored number is part of the format, so a changed field type in the code must
  // not silently change the type in the file.
  EXPECT_EQ(root.At("equipWeaponSet").Type(), Engine::SaveType::UInt8);
  EXPECT_EQ(root.At("level").Type(), Engine::SaveType::Int16);
}

// Takes out the keys a file may lack and checks the value each field falls back to. The keys that
// must be present are covered by the test for missing required keys.
TEST_F(CharacterSaveFilesTest, OptionalKeysRemovedLoadWithDefaults) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
  EditFile("Alpha.sav", [](Engine::SaveRecord root) {
    // Elements are nested records, so each is taken out, stripped of its keys and then put back
    // under the same name in the root.
    Engine::SaveRecord item = SaveFileEdit::Without(SaveFileEdit::Nested(root, "nonEquipItems_[0]"),
                                                    {"id", "ammo", "equipSlotIndex", "sockets"});
    Engine::SaveRecord hotkey = SaveFileEdit::Without(SaveFileEdit::Nested(root, "hotkeys_[0]"), {"relateId"});
    root = SaveFileEdit::With(root, "nonEquipItems_[0]", item);
    root = SaveFileEdit::With(root, "hotkeys_[0]", hotkey);
    // The count and both elements of the weapon sets go together with the index, which leaves
    // equipWeapons as the only source of weapons.
    return SaveFileEdit::Without(
        root, {"factionId", "userGold", "userCash", "equipWeaponSet", "selectableWeaponSets_Count",
               "selectableWeaponSets_[0]", "selectableWeaponSets_[1]", "currentRotation", "mountDataId"});
  });
  PlayerCharacterData c;
  Files::LoadPersistentCharacterData(c, "Alpha.sav");
  EXPECT_EQ(c.FactionId(), 0);
  EXPECT_EQ(c.UserGold(), 0);
  EXPECT_EQ(c.UserCash(), 0);
  EXPECT_EQ(c.EquipWeaponSet(), 0);
  // With no list of sets and index 0, the weapons under equipWeapons become set 0, so the sword is
  // found there although it was saved with index 1.
  ASSERT_EQ(c.SelectableWeaponSets().Count(), 1u) << "only the set stored under equipWeapons";
  EXPECT_EQ(c.SelectableWeaponSets()[0]->rightHand->id, "sword001");
  EXPECT_EQ(c.CurrentRotation().y, 0);
  EXPECT_EQ(c.MountDataId(), 0);
  EXPECT_EQ(c.Hotkeys()[0]->relateId, "");
  const CharacterItem& item = *c.NonEquipItems()[0];
  // The removed id, bag10000, had eight characters as well, so the length alone does not show that
  // a new id was made. The second load below does, by getting a different one.
  EXPECT_EQ(item.id.size(), 8u) << "an item without id gets a fresh one";
  EXPECT_EQ(item.ammo, 0);
  EXPECT_EQ(item.equipSlotIndex, 0);
  EXPECT_TRUE(item.sockets.empty());
  PlayerCharacterData again;
  Files::LoadPersistentCharacterData(again, "Alpha.sav");
  EXPECT_NE(again.NonEquipItems()[0]->id, item.id) << "each load makes its own id";
}

// The two keys are optional independently of each other. Reading them as a pair would turn the 75
// cash into 0 as soon as userGold is absent.
TEST_F(CharacterSaveFilesTest, UserGoldAndUserCashAreReadEachOnItsOwn) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
  EditFile("Alpha.sav", [](const Engine::SaveRecord& root) { return SaveFileEdit::Without(root, {"userGold"}); });
  PlayerCharacterData c;
  Files::LoadPersistentCharacterData(c, "Alpha.sav");
  EXPECT_EQ(c.UserGold(), 0);
  EXPECT_EQ(c.UserCash(), 75) << "a missing userGold must not cost the cash";
}

// The index 200 fits its stored byte but points far past the two sets in the file, so using it
// unchecked would read outside the list.
TEST_F(CharacterSaveFilesTest, WeaponSetIndexIsClampedAfterLoading) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
  EditFile("Alpha.sav", [](const Engine::SaveRecord& root) {
    return SaveFileEdit::With(root, "equipWeaponSet", Engine::SaveValue(uint8_t{200}));
  });
  PlayerCharacterData c;
  Files::LoadPersistentCharacterData(c, "Alpha.sav");
  // Sets 0 and 1 are both accepted, since the test asks for a usable index and not for a
  // particular one.
  EXPECT_LT(c.EquipWeaponSet(), 2);
}

// Removes one required key at a time, from the root or from a list element, and expects the load
// to throw before it has changed the target.
TEST_F(CharacterSaveFilesTest, MissingRequiredKeyFailsAndLeavesTheRecordUnchanged) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  struct Case {
    const char* element;  // nested record to edit, or null for the root
    const char* key;
  };
  // Taking out "nonEquipItems_[2]" leaves the count at 3 with only two elements behind it, so this
  // case covers a count that promises more than the file holds.
  const Case cases[] = {
      {nullptr, "saveName"},
      {nullptr, "id"},
      {nullptr, "level"},
      {nullptr, "equipWeapons"},
      {nullptr, "statPoint"},
      {nullptr, "gold"},
      {nullptr, "currentMapName"},
      {nullptr, "currentPosition"},
      {nullptr, "respawnPosition"},
      {nullptr, "lastUpdate"},
      {nullptr, "nonEquipItems_[2]"},
      {"attributes_[0]", "amount"},
      {"buffs_[0]", "level"},
      {"skills_[0]", "dataId"},
      {"skillUsages_[0]", "type"},
      {"summons_[0]", "exp"},
      {"quests_[0]", "isComplete"},
      {"hotkeys_[0]", "type"},
      {"nonEquipItems_[1]", "durability"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element ? c.element : "root") + " without " + c.key);
    // Saving again undoes the edit of the previous case, so exactly one key is missing each time.
    ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
    EditFile("Alpha.sav", [&](const Engine::SaveRecord& root) {
      if (!c.element) return SaveFileEdit::Without(root, {c.key});
      // For a nested case the element is rebuilt without the key and stored back under its own
      // name; the rest of the root stays as saved.
      return SaveFileEdit::With(root, c.element, SaveFileEdit::Without(SaveFileEdit::Nested(root, c.element), {c.key}));
    });
    PlayerCharacterData target;
    // The target differs from the file in name, id and bag size, one item against three, so a load
    // that had copied some fields before failing would be noticed.
    FillCharacter(target, "Target", "target01", 1);
    EXPECT_THROW(Files::LoadPersistentCharacterData(target, "Alpha.sav"), Engine::SaveError);
    EXPECT_EQ(target.SaveName(), "Target");
    EXPECT_EQ(target.Id(), "target01");
    EXPECT_EQ(target.NonEquipItems().Count(), 1u);
  }
}

// Covers both sides of the limit for each stored enumeration: values above the last one are
// refused, and the last one itself loads.
TEST_F(CharacterSaveFilesTest, EnumerationByteOutsideItsTypeIsRefused) {
  PlayerCharacterData saved;
  FillCharacter(saved, "Alpha", "id000001");
  struct Case {
    const char* element;
    uint8_t last;  // the highest value of the element's type
  };
  const Case cases[] = {{"buffs_[0]", 4}, {"skillUsages_[0]", 1}, {"summons_[0]", 2}, {"hotkeys_[0]", 2}};
  for (const Case& c : cases) {
    // Tries the first value past the end, which catches a limit that is off by one, and the
    // largest byte. For buffs these are 5 and 255. The cast is needed because last + 1 is an int
    // and both list elements must have one type.
    for (const uint8_t value : {static_cast<uint8_t>(c.last + 1), uint8_t{255}}) {
      SCOPED_TRACE(std::string(c.element) + " type " + std::to_string(value));
      ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
      EditFile("Alpha.sav", [&](const Engine::SaveRecord& root) {
        return SaveFileEdit::With(
            root, c.element,
            SaveFileEdit::With(SaveFileEdit::Nested(root, c.element), "type", Engine::SaveValue(value)));
      });
      PlayerCharacterData target;
      FillCharacter(target, "Target", "target01", 1);
      EXPECT_THROW(Files::LoadPersistentCharacterData(target, "Alpha.sav"), Engine::SaveTypeError);
      EXPECT_EQ(target.Id(), "target01") << "the record is left as it was";
      // Created after the direct load above, so the error looked for here belongs to loading all
      // files.
      Engine::LogCapture log;
      // The damaged file is the only one in the folder, so the result is empty, and the call
      // returns instead of throwing.
      EXPECT_TRUE(Files::LoadAllPersistentCharacterData().empty());
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Alpha.sav"));
      EXPECT_TRUE(folder.Exists("Alpha.sav"));
    }
  }

  // Every element at the top of its type loads, and what loads can be sent to a host.
  ASSERT_TRUE(Files::SavePersistentCharacterData(saved));
  // Here the edits add up in one file, because it is not saved again between cases; all four
  // elements are at their highest value when it loads.
  for (const Case& c : cases) {
    EditFile("Alpha.sav", [&](const Engine::SaveRecord& root) {
      return SaveFileEdit::With(
          root, c.element,
          SaveFileEdit::With(SaveFileEdit::Nested(root, c.element), "type", Engine::SaveValue(c.last)));
    });
  }
  PlayerCharacterData loaded;
  Files::LoadPersistentCharacterData(loaded, "Alpha.sav");
  EXPECT_EQ(loaded.Buffs().At(0)->type, BuffType::SpawnBuff);
  EXPECT_EQ(loaded.SkillUsages().At(0)->type, SkillUsageType::GuildSkill);
  EXPECT_EQ(loaded.Summons().At(0)->type, SummonType::Pet);
  EXPECT_EQ(loaded.Hotkeys().At(0)->type, HotkeyType::Item);
  // The network form has to accept the same range as the file. A value that loads but could not be
  // sent or read back would only show up when joining a host.
  Engine::NetWriter writer;
  PlayerCharacterDataNetForm::SerializeCharacterData(loaded, writer);
  Engine::NetReader reader(writer.Bytes());
  const auto received = PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
  EXPECT_EQ(received->Buffs().At(0)->type, BuffType::SpawnBuff);
  EXPECT_EQ(received->Hotkeys().At(0)->type, HotkeyType::Item);
}

// Throws from inside a save to stand in for a crash, then checks that the old file is intact byte
// for byte and still loads.
TEST_F(CharacterSaveFilesTest, InterruptedWriteKeepsThePreviousFile) {
  PlayerCharacterData c;
  FillCharacter(c, "Alpha", "id000001", 5);
  ASSERT_TRUE(Files::SavePersistentCharacterData(c));
  const std::vector<uint8_t> before = *folder.Read("Alpha.sav");
  // The new state differs in gold and in the bag, so any part of it that reached the file would
  // show up in the checks below.
  c.SetGold(1);
  c.SetNonEquipItems({});
  // The exception is thrown at the step before the new file replaces the old one, and it must pass
  // through the save to the caller.
  folder.beforeReplaceRename = [](const std::filesystem::path&) { throw std::runtime_error("power cut"); };
  EXPECT_THROW(Files::SavePersistentCharacterData(c), std::runtime_error);
  folder.beforeReplaceRename = nullptr;
  EXPECT_EQ(*folder.Read("Alpha.sav"), before);
  // Lists with "*" and not "*.sav", so that a leftover with another ending is counted too.
  EXPECT_EQ(folder.List("*").size(), 1u) << "no temporary file is left behind";
  PlayerCharacterData back;
  Files::LoadPersistentCharacterData(back, "Alpha.sav");
  EXPECT_EQ(back.Gold(), 1500);
  EXPECT_EQ(back.NonEquipItems().Count(), 5u);
}

// Saves 40 bag items and then 2 under the same name. If the longer file were overwritten in place
// without being cut, its tail would remain after the new data.
TEST_F(CharacterSaveFilesTest, ShorterSaveReloadsShorter) {
  PlayerCharacterData c;
  FillCharacter(c, "Alpha", "id000001", 40);
  ASSERT_TRUE(Files::SavePersistentCharacterData(c));
  const size_t longSize = folder.Read("Alpha.sav")->size();
  FillCharacter(c, "Alpha", "id000001", 2);
  ASSERT_TRUE(Files::SavePersistentCharacterData(c));
  EXPECT_LT(folder.Read("Alpha.sav")->size(), longSize) << "no old bytes are left after the new end";
  PlayerCharacterData back;
  Files::LoadPersistentCharacterData(back, "Alpha.sav");
  EXPECT_EQ(back.NonEquipItems().Count(), 2u);
}

// Save names become file names, so a name that leads out of the folder, or that looks like a
// storage or world file, must be refused by saving, deleting and loading alike.
TEST_F(CharacterSaveFilesTest, PathTraversalNamesAreRefusedOrMadeSafe) {
  const std::filesystem::path outside = folder.Root().parent_path();
  Engine::LogCapture log;
  // The first two contain a separator, ".." is the parent folder, and the empty name identifies
  // nothing. "x_storage" and "x_world_m" would give the file names used by the storage and the
  // world of a character called x.
  for (const char* name : {"../x", "a/b", "..", "", "x_storage", "x_world_m"}) {
    SCOPED_TRACE(name);
    PlayerCharacterData c;
    FillCharacter(c, name, "id000001");
    EXPECT_FALSE(Files::SavePersistentCharacterData(c));
    EXPECT_FALSE(Files::DeletePersistentCharacterData(name));
    PlayerCharacterData untouched;
    // A refused name does not throw here; the load returns and the new record keeps its empty id.
    Files::LoadPersistentCharacterData(untouched, std::string(name) + ".sav");
    EXPECT_EQ(untouched.Id(), "");
  }
  EXPECT_FALSE(Files::SavePersistentCharacterData(PlayerCharacterData{}, "../x.sav"));
  EXPECT_TRUE(folder.List("*").empty());
  EXPECT_FALSE(std::filesystem::exists(outside / "x.sav"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "refused"));

  // The same names made safe land inside the folder.
  for (const char* name : {"../x", "a/b"}) {
    PlayerCharacterData c;
    FillCharacter(c, SaveFileNames::MakeSafeSaveName(name).value(), "id000001");
    EXPECT_TRUE(Files::SavePersistentCharacterData(c));
  }
  // Both dots and the slash each become an underscore, so "../x" turns into "___x" and "a/b" into
  // "a_b".
  EXPECT_TRUE(folder.Exists("___x.sav"));
  EXPECT_TRUE(folder.Exists("a_b.sav"));
  EXPECT_FALSE(std::filesystem::exists(outside / "x.sav"));
}

// The save name is a valid one, so the empty id is the only reason for the refusal.
TEST_F(CharacterSaveFilesTest, NoIdMeansNothingWritten) {
  PlayerCharacterData c;
  FillCharacter(c, "Alpha", "");
  EXPECT_FALSE(Files::SavePersistentCharacterData(c));
  EXPECT_FALSE(folder.Exists("Alpha.sav"));
}

// A missing file is not an error for the loader: it returns without throwing, unlike a file that
// exists but lacks a required key. Callers have to look at the record to tell whether anything was
// loaded.
TEST_F(CharacterSaveFilesTest, MissingFileLeavesTheRecordUntouched) {
  PlayerCharacterData c;
  FillCharacter(c, "Alpha", "id000001");
  Files::LoadPersistentCharacterData(c, "Nobody.sav");
  EXPECT_EQ(c.Id(), "id000001");
  EXPECT_EQ(c.LastUpdate(), 5);
}

TEST_F(CharacterSaveFilesTest, LoadingAllSkipsAnUnreadableFile) {
  PlayerCharacterData c;
  FillCharacter(c, "Alpha", "id000001");
  ASSERT_TRUE(Files::SavePersistentCharacterData(c));
  // Writes plain text straight into the folder, without the serializer, so it fails as a file
  // format and not just as a character.
  folder.Replace("Broken.sav", std::string_view("not a save file"));
  Engine::LogCapture log;
  const auto all = Files::LoadAllPersistentCharacterData();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->SaveName(), "Alpha");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Broken.sav"));
  // Both the starting and the closing message are expected, which shows that the loop ran to its
  // end despite the broken file.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Characters loading from: " + folder.Root().string()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Characters loaded from: " + folder.Root().string()));
  EXPECT_TRUE(folder.Exists("Broken.sav")) << "an unreadable character is left for the player to recover";
}

// Stamps 10 and 20 compare as -1 ascending and as 1 descending, while equal stamps give 0
// whichever comes first. std::sort depends on such a consistent order.
TEST(PlayerCharacterDataLastUpdateComparer, OrdersByStampInEitherDirection) {
  PlayerCharacterData a, b, c;
  a.SetLastUpdate(10);
  b.SetLastUpdate(20);
  c.SetLastUpdate(10);
  PlayerCharacterDataLastUpdateComparer comparer;
  EXPECT_EQ(comparer.sortMultiplier, 1);
  EXPECT_EQ(comparer.Compare(a, b), -1);
  EXPECT_EQ(comparer.Compare(a, c), 0);
  EXPECT_EQ(comparer.Desc().Compare(a, b), 1);
  EXPECT_EQ(comparer.Compare(c, a), 0);
  EXPECT_EQ(comparer.Asc().sortMultiplier, 1);
}

TEST(SaveClock, StampIsTheLow32BitsOfTheMillisecondCount) {
  EXPECT_EQ(SaveClock::LastUpdateStamp(5), 5);
  // 2^32 + 5 has the same low 32 bits as 5, so the two counts share a stamp.
  EXPECT_EQ(SaveClock::LastUpdateStamp((int64_t{1} << 32) + 5), 5);
  // Bit 31 is the sign bit of the stamp, so this count becomes the smallest 32-bit value.
  EXPECT_EQ(SaveClock::LastUpdateStamp(int64_t{1} << 31), INT32_MIN);
  // Two saves about 49.7 days apart can compare the wrong way round.
  EXPECT_LT(SaveClock::LastUpdateStamp((int64_t{1} << 31) + 1), SaveClock::LastUpdateStamp((int64_t{1} << 31) - 1));
  // Since 2023 the count is above 6.38e13 ms.
  EXPECT_GT(SaveClock::SystemLocalMilliseconds(), int64_t{63'800'000'000'000});
}

}  // namespace
}  // namespace Varkendel
