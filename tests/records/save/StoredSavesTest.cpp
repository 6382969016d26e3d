/*
 * Loads a set of stored save files and compares them with the values the fixture lists for them,
 * then saves everything again and compares the bytes. The fixture class copies the files into a
 * temporary folder and sets the save clock and the current map before each test. A character is
 * loaded first, because loading the world and the storages takes the host character as an
 * argument. Together the tests guard both directions of the format: old files must still be read
 * correctly, and writing the same state must give the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/save/SaveClock.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "entities/building/CampFireEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/save/DefaultGameSaveSystem.h"
#include "support/SaveFixtureValues.h"

namespace Varkendel {
namespace {

namespace F = TestSupport::SaveFixture;

// Binary mode keeps line endings as they are on every platform. A file that can't be opened gives
// an empty string and no error, so callers have to rule that out themselves.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Engine::Vector3 Vector(const F::Vector& v) { return {v.x, v.y, v.z}; }

// `withSlot`: the character's items keep their equip slot; a stored item has none.
void ExpectItem(const CharacterItemPtr& item, const F::Item& expected, bool withSlot = true) {
  SCOPED_TRACE(expected.id);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->id, expected.id);
  EXPECT_EQ(item->dataId, expected.dataId);
  EXPECT_EQ(item->level, expected.level);
  EXPECT_EQ(item->amount, expected.amount);
  EXPECT_EQ(item->equipSlotIndex, withSlot ? expected.equipSlotIndex : 0);
  EXPECT_EQ(item->durability, expected.durability);
  EXPECT_EQ(item->exp, expected.exp);
  EXPECT_EQ(item->lockRemainsDuration, expected.lockRemainsDuration);
  EXPECT_EQ(item->ammo, expected.ammo);
  EXPECT_EQ(item->sockets, (std::vector<int32_t>{expected.sockets[0], expected.sockets[1]}));
}

// The array length is deduced as `N`, so the expected count follows the fixture. A failed ASSERT
// ends this helper alone, and the calling test goes on to its next check.
template <class List, size_t N>
void ExpectItems(const List& items, const F::Item (&expected)[N]) {
  ASSERT_EQ(items.Count(), N);
  for (size_t i = 0; i < N; ++i) ExpectItem(items.At(i), expected[i]);
}

// The stored saves of tests/data-files/saves, as an earlier build of the game wrote them, in a
// copy of their folder: the host's save system on the world's persistent data folder, on the
// fixture's map, with the save clock at the time the files were written.
class StoredSavesTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the temporary folder outlives the world and the
  // save system that use it.
  TempFolder folder;
  Engine::World world;
  Engine::World::Scope scope{world};
  BaseMapInfo map;
  DefaultGameSaveSystem save;
  ::BaseGameSaveSystem::BuildingRegistry buildings;
  ::BaseGameSaveSystem::StorageItems storages;

  void SetUp() override {
    // The tests work on copies because one of them deletes and rewrites these files, and the
    // originals must stay as they are for the comparison.
    for (const char* file : F::kFiles) std::filesystem::copy(F::SaveFixtureFolder() / file, folder.Path() / file);
    world.Service<Engine::StorageService>().SetRoot(folder.Path());
    // The clock returns a constant, so the time stamped into a save does not depend on when the
    // test runs.
    world.Service<SaveClock>().SetSource([] { return F::kSavedAtMilliseconds; });
    map.SetName(F::kMapId);
    BaseGameNetworkManager::SetCurrentMap(&map);
  }

  std::shared_ptr<PlayerCharacterData> LoadCharacter() {
    std::vector<std::shared_ptr<PlayerCharacterData>> all = save.LoadCharacters();
    // EXPECT is used because ASSERT can't be used in a function that returns a value. When nothing
    // was loaded, an empty character is returned so that callers can still dereference the result,
    // and the test fails without crashing.
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? std::make_shared<PlayerCharacterData>() : all.front();
  }
  // What a host's start loads for `host`: the world of the map and the storages. No network
  // manager restores the buildings, so the save system keeps their records.
  void LoadWorld(const IPlayerCharacterData& host) {
    Engine::Task<> load = save.PreSpawnEntities(&host, buildings, storages);
    // The load is a task that may need some frames to finish. Four steps of a sixtieth of a second
    // are the limit, so a load that never completes fails the check below and does not hang the
    // test.
    for (int frame = 0; frame < 4 && !load.IsCompleted(); ++frame) world.Step(1.0f / 60);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(save.isReadyToSave);
  }
};

TEST_F(StoredSavesTest, TheCharacterLoadsFieldForField) {
  const std::shared_ptr<PlayerCharacterData> loaded = LoadCharacter();
  // `c` refers into the object owned by `loaded`, which therefore has to stay in scope for the
  // whole test.
  PlayerCharacterData& c = *loaded;
  const F::Character& k = F::kCharacter;
  EXPECT_EQ(c.SaveName(), F::kSaveName);
  EXPECT_EQ(c.PrefabName(), k.prefabName);
  EXPECT_EQ(c.Id(), k.id);
  EXPECT_EQ(c.DataId(), k.dataId);
  EXPECT_EQ(c.EntityId(), k.entityId);
  EXPECT_EQ(c.FactionId(), k.factionId);
  EXPECT_EQ(c.CharacterName(), k.characterName);
  EXPECT_EQ(c.Level(), k.level);
  EXPECT_EQ(c.Exp(), k.exp);
  EXPECT_EQ(c.CurrentHp(), k.currentHp);
  EXPECT_EQ(c.CurrentMp(), k.currentMp);
  EXPECT_EQ(c.CurrentStamina(), k.currentStamina);
  EXPECT_EQ(c.CurrentFood(), k.currentFood);
  EXPECT_EQ(c.CurrentWater(), k.currentWater);
  EXPECT_EQ(c.StatPoint(), k.statPoint);
  EXPECT_EQ(c.SkillPoint(), k.skillPoint);
  EXPECT_EQ(c.Gold(), k.gold);
  EXPECT_EQ(c.UserGold(), k.userGold);
  EXPECT_EQ(c.UserCash(), k.userCash);
  EXPECT_EQ(c.CurrentMapName(), k.currentMapName);
  EXPECT_EQ(c.CurrentPosition(), Vector(k.currentPosition));
  EXPECT_EQ(c.CurrentRotation(), Vector(k.currentRotation));
  EXPECT_EQ(c.RespawnMapName(), k.respawnMapName);
  EXPECT_EQ(c.RespawnPosition(), Vector(k.respawnPosition));
  EXPECT_EQ(c.MountDataId(), k.mountDataId);
  EXPECT_EQ(c.LastUpdate(), F::kLastUpdate);
  // Checks the fixture against itself: its expected stamp must be what the clock makes of its own
  // milliseconds. If the conversion changes, this line tells that apart from a loading error.
  EXPECT_EQ(F::kLastUpdate, SaveClock::LastUpdateStamp(F::kSavedAtMilliseconds));

  EXPECT_EQ(c.EquipWeaponSet(), k.equipWeaponSet);
  // The counts are asserted before each loop, as the loops index up to the fixture's length and a
  // shorter list would be read past its end.
  ASSERT_EQ(c.SelectableWeaponSets().Count(), std::size(F::kWeaponSets));
  for (size_t i = 0; i < std::size(F::kWeaponSets); ++i) {
    const EquipWeaponsPtr set = c.SelectableWeaponSets().At(i);
    ASSERT_TRUE(set) << i;
    // In the fixture's pairs, index 0 is the right hand and index 1 the left.
    ExpectItem(set->rightHand, F::kWeaponSets[i][0]);
    ExpectItem(set->leftHand, F::kWeaponSets[i][1]);
  }
  // The weapons in use are not a separate set: they must match the selectable set that the loaded
  // index points to.
  EXPECT_EQ(c.EquipWeapons(), c.SelectableWeaponSets().At(k.equipWeaponSet));

  ASSERT_EQ(c.Attributes().Count(), std::size(F::kAttributes));
  for (size_t i = 0; i < std::size(F::kAttributes); ++i) {
    EXPECT_EQ(c.Attributes().At(i)->dataId, F::kAttributes[i].dataId) << i;
    EXPECT_EQ(c.Attributes().At(i)->amount, F::kAttributes[i].amount) << i;
  }
  ASSERT_EQ(c.Skills().Count(), std::size(F::kSkills));
  for (size_t i = 0; i < std::size(F::kSkills); ++i) {
    EXPECT_EQ(c.Skills().At(i)->dataId, F::kSkills[i].dataId) << i;
    EXPECT_EQ(c.Skills().At(i)->level, F::kSkills[i].level) << i;
  }
  ASSERT_EQ(c.SkillUsages().Count(), std::size(F::kSkillUsages));
  for (size_t i = 0; i < std::size(F::kSkillUsages); ++i) {
    EXPECT_EQ(c.SkillUsages().At(i)->type, F::kSkillUsages[i].type) << i;
    EXPECT_EQ(c.SkillUsages().At(i)->dataId, F::kSkillUsages[i].dataId) << i;
    EXPECT_EQ(c.SkillUsages().At(i)->coolDownRemainsDuration, F::kSkillUsages[i].coolDownRemainsDuration) << i;
  }
  ASSERT_EQ(c.Buffs().Count(), std::size(F::kBuffs));
  for (size_t i = 0; i < std::size(F::kBuffs); ++i) {
    EXPECT_EQ(c.Buffs().At(i)->type, F::kBuffs[i].type) << i;
    EXPECT_EQ(c.Buffs().At(i)->dataId, F::kBuffs[i].dataId) << i;
    EXPECT_EQ(c.Buffs().At(i)->level, F::kBuffs[i].level) << i;
    EXPECT_EQ(c.Buffs().At(i)->buffRemainsDuration, F::kBuffs[i].buffRemainsDuration) << i;
  }
  ExpectItems(c.EquipItems(), F::kEquipItems);
  ExpectItems(c.NonEquipItems(), F::kNonEquipItems);
  ASSERT_EQ(c.Summons().Count(), std::size(F::kSummons));
  for (size_t i = 0; i < std::size(F::kSummons); ++i) {
    const CharacterSummon& s = *c.Summons().At(i);
    EXPECT_EQ(s.type, F::kSummons[i].type) << i;
    EXPECT_EQ(s.dataId, F::kSummons[i].dataId) << i;
    EXPECT_EQ(s.summonRemainsDuration, F::kSummons[i].summonRemainsDuration) << i;
    EXPECT_EQ(s.Level(), F::kSummons[i].level) << i;
    EXPECT_EQ(s.Exp(), F::kSummons[i].exp) << i;
    EXPECT_EQ(s.CurrentHp(), F::kSummons[i].currentHp) << i;
    EXPECT_EQ(s.CurrentMp(), F::kSummons[i].currentMp) << i;
  }
  ASSERT_EQ(c.Hotkeys().Count(), std::size(F::kHotkeys));
  for (size_t i = 0; i < std::size(F::kHotkeys); ++i) {
    EXPECT_EQ(c.Hotkeys().At(i)->hotkeyId, F::kHotkeys[i].hotkeyId) << i;
    EXPECT_EQ(c.Hotkeys().At(i)->type, F::kHotkeys[i].type) << i;
    EXPECT_EQ(c.Hotkeys().At(i)->relateId, F::kHotkeys[i].relateId) << i;
  }
  ASSERT_EQ(c.Quests().Count(), std::size(F::kQuests));
  for (size_t i = 0; i < std::size(F::kQuests); ++i) {
    const F::Quest& q = F::kQuests[i];
    EXPECT_EQ(c.Quests().At(i)->dataId, q.dataId) << i;
    EXPECT_EQ(c.Quests().At(i)->isComplete, q.isComplete) << i;
    // Each fixture pair is a key and its count. Comparing whole maps also catches an extra entry,
    // but the two keys of a quest must differ, or the expected map would shrink to one entry.
    const std::map<int32_t, int32_t> kills = {{q.killedMonsters[0][0], q.killedMonsters[0][1]},
                                              {q.killedMonsters[1][0], q.killedMonsters[1][1]}};
    EXPECT_EQ(c.Quests().At(i)->killedMonsters, kills) << i;
  }
}

TEST_F(StoredSavesTest, TheStoragesAndTheWorldLoadFieldForField) {
  // The temporary pointer lives until the end of this statement, so the character stays valid
  // throughout the load.
  LoadWorld(*LoadCharacter());

  std::map<std::string, size_t> held;  // the items met so far of each storage
  for (const F::StoredItem& stored : F::kStoredItems) {
    const StorageId id(stored.storageType, stored.storageOwnerId);
    // The fixture lists the items of all storages in one row, so each storage needs its own
    // running index. The postfix increment gives the old count: the first item of a storage gets 0
    // and the third gets 2, even if items of other storages lie between them.
    const size_t index = held[id.GetId()]++;
    ASSERT_TRUE(storages.count(id)) << id.GetId();
    ASSERT_LT(index, storages.at(id).size()) << id.GetId();
    ExpectItem(storages.at(id)[index], stored.item, false);
  }
  EXPECT_EQ(storages.size(), held.size());
  // The loop above proves that the expected items are there, and these two checks prove that there
  // is nothing more. A storage unknown to the fixture would get a count of 0 here and fail.
  for (const auto& [id, items] : storages) EXPECT_EQ(items.size(), held[id.GetId()]) << id.GetId();

  EXPECT_TRUE(buildings.empty());
  const std::vector<BuildingSaveData>& records = save.worldSaveData.buildings;
  ASSERT_EQ(records.size(), std::size(F::kBuildings));
  for (size_t i = 0; i < records.size(); ++i) {
    const F::Building& b = F::kBuildings[i];
    SCOPED_TRACE(b.id);
    EXPECT_EQ(records[i].id, b.id);
    EXPECT_EQ(records[i].parentId, b.parentId);
    // The record stores a hash of the template's name and not the name itself, so renaming a
    // template would break the link to its stored buildings. The cast to a signed type turns
    // hashes with the top bit set into negative numbers, as 0xFFFFFFFF becomes -1.
    EXPECT_EQ(records[i].entityId, static_cast<int32_t>(Engine::TextHash32(b.templateName)));
    EXPECT_EQ(records[i].currentHp, b.currentHp);
    EXPECT_EQ(records[i].remainsLifeTime, 0);
    EXPECT_EQ(records[i].position, Vector(b.pose.position));
    const Engine::Quaternion rotation{b.pose.rotation[0], b.pose.rotation[1], b.pose.rotation[2], b.pose.rotation[3]};
    EXPECT_EQ(records[i].rotation, rotation);
    EXPECT_EQ(records[i].isLocked, b.lock.isLocked);
    EXPECT_EQ(records[i].lockPassword, b.lock.lockPassword);
    EXPECT_EQ(records[i].creatorId, b.creator.id);
    EXPECT_EQ(records[i].creatorName, b.creator.name);
    EXPECT_EQ(records[i].extraData, b.extraData);
  }

  // The campfire's stored text still gives a live campfire its fire.
  auto* fire = Engine::GameObject::Create(world, F::kCampFire.templateName)->AddComponent<CampFireEntity>();
  // Relies on the campfire being the third entry of the fixture's buildings, so a change of their
  // order has to be followed here.
  fire->SetExtraData(records[2].extraData);
  EXPECT_EQ(fire->IsTurnOn(), F::kCampFireBurning);
  EXPECT_EQ(fire->TurnOnElapsed(), F::kCampFireSecondsBurnt);
}

// A save stamps the character with the save clock's time, which the test sets to the time of the
// fixture; everything else a save writes comes from the loaded records, so the bytes are the same.
// The loaded files are removed first, so what is compared is what the saves wrote.
TEST_F(StoredSavesTest, SavingTheLoadedSavesAgainWritesTheSameBytes) {
  const std::shared_ptr<PlayerCharacterData> host = LoadCharacter();
  // Must run before the saves, since it fills `storages` and the building records that the save
  // system keeps. Without it the storage and world files would be written without their contents.
  LoadWorld(*host);
  for (const char* file : F::kFiles) ASSERT_TRUE(std::filesystem::remove(folder.Path() / file)) << file;
  save.SaveCharacter(*host);
  save.SaveStorage(host.get(), storages);
  // `buildings` is empty at this point, so the records in the new file can come only from those
  // kept since the load.
  save.SaveWorld(host.get(), buildings);  // the kept records of the map, written back as they were
  for (const char* file : F::kFiles) {
    const std::string stored = Bytes(F::SaveFixtureFolder() / file);
    // Two missing files would both read as empty and compare equal, so the stored side must have
    // content before the comparison means anything.
    ASSERT_FALSE(stored.empty()) << file;
    // Equal bytes demand more than equal values: the order of the keys, their types and the order
    // of the list entries must match as well.
    EXPECT_EQ(Bytes(folder.Path() / file), stored) << file;
  }
}

}  // namespace
}  // namespace Varkendel
