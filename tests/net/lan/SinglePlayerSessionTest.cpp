// A single-player game in one process: an offline host on the player's map whose own client's
// ready message waits for the world, the world restored from a temporary save folder, and the
// queue drained to the spawn routines; and the saves around it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/StorageSaveData.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/core/TextHash.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;
using TestSupport::TestBuildingEntity;
using Varkendel::BuildingSaveData;
using Varkendel::StorageCharacterItem;
using Varkendel::StorageId;
using Varkendel::StorageSaveData;
using Varkendel::StorageType;
using Varkendel::WorldSaveData;

// Runs an offline host on the Meadow map against save files written beforehand, and checks what is
// restored, in which order the session reports its steps and what is written back. The fixture's
// handlers turn callbacks into the events and progress lists, so a whole start can be compared
// with one expected sequence. Save files have to be in the folder before Start, and the restored
// world can be read only once StepUntilSpawned has returned true. Direct work on the folder or the
// save system happens with the host's world in scope.
BuildingSaveData Building(const std::string& id, const char* asset, float x) {
  BuildingSaveData record;
  record.id = id;
  record.entityId = static_cast<int32_t>(Engine::TextHash32(asset));
  record.currentHp = 40;
  record.position = {x, 0, 1};
  record.rotation = Engine::Quaternion::identity;
  record.creatorId = "hero-1";
  record.creatorName = "Hero";
  return record;
}

// Storage is saved as a flat list: each stack carries its own storage type and owner, and loading
// groups the stacks by that pair.
StorageCharacterItem Stored(StorageType type, const std::string& owner, int32_t dataId, int16_t amount) {
  StorageCharacterItem stored;
  stored.storageType = type;
  stored.storageOwnerId = owner;
  stored.characterItem = CharacterItem::Create(dataId, 1, amount);
  return stored;
}

class SinglePlayerSessionTest : public ::testing::Test {
 protected:
  SessionWorlds worlds;
  // A reference into worlds, so worlds has to be declared first.
  SessionPeer& host = worlds.host;
  std::vector<float> progress;
  std::vector<std::string> events;

  // The handlers are attached before Start, because the ready record is queued before the spawn
  // sequence begins and would otherwise be missed.
  void SetUp() override {
    host.manager->onReadyRecordQueued.Add([this](Engine::ConnectionId, const PlayerCharacterData& r) {
      events.push_back("queued " + r.CharacterName());
    });
    // The start callback supplies the first progress value. The finish handler ignores its own, so
    // the closing 1 in the expected list is a progress report.
    host.manager->onSpawnEntitiesStart.Add([this](const std::string& scene, bool, float p) {
      events.push_back("start " + scene);
      progress.push_back(p);
    });
    host.manager->onSpawnEntitiesProgress.Add([this](const std::string&, bool, float p) { progress.push_back(p); });
    host.manager->onSpawnEntitiesFinish.Add([this](const std::string&, bool, float) { events.push_back("finish"); });
    host.manager->onPlayersAllowed.Add([this] { events.push_back("players allowed"); });
    host.manager->onUnreadableSave.Add([this](const std::string&) { events.push_back("unreadable save"); });
  }

  // The names Hero and Meadow give the file Hero_world_Meadow.sav, which the host looks for when
  // the same character starts on that map.
  void WriteWorld(const std::vector<BuildingSaveData>& buildings) {
    Engine::World::Scope scope(host.world);
    WorldSaveData world;
    world.buildings = buildings;
    ASSERT_TRUE(world.SavePersistentData(host.Folder(), "Hero", "Meadow"));
  }

  void Start() { worlds.StartHost(GameStartType::SinglePlayer, host.Record("hero-1", "Hero")); }
  // The vehicle count serves as the end marker: by the time it rises, the world is restored,
  // players are allowed and the queued character has been spawned.
  bool StepUntilSpawned() {
    return worlds.clock.StepUntil([&] { return host.spawner->vehicles > 0; });
  }
  // Dereferences the selected character, so it is for use after Start.
  const IPlayerCharacterData& HostRecord() const { return *host.manager->selectedCharacter; }
};

TEST_F(SinglePlayerSessionTest, ReadyMessageWaitsForTheRestoredWorldThenTheQueueDrainsToTheSpawnRoutines) {
  BuildingSaveData door = Building("b2", SessionPeer::kBuildingAsset, 2);
  door.remainsLifeTime = 30;
  door.extraData = "door:open";
  // The third record's entity id is the hash of a name with no template, so it cannot become an
  // entity. It is there to show that such a record neither stops the restore nor gets lost.
  WriteWorld({Building("b1", SessionPeer::kStorageAsset, 1), door, Building("b3-no-template", "Gone", 3)});
  {
    Engine::World::Scope scope(host.world);
    StorageSaveData storage;
    // The hero's two stacks lie on either side of the building's stack, so the grouping has to
    // pick them out and still keep their order: 5, then 9.
    storage.storageItems = {Stored(StorageType::Player, "hero-1", host.ore->DataId(), 5),
                            Stored(StorageType::Building, "b1", host.ore->DataId(), 7),
                            Stored(StorageType::Player, "hero-1", host.ore->DataId(), 9)};
    ASSERT_TRUE(storage.SavePersistentData(host.Folder(), "Hero"));
  }

  Start();
  ASSERT_TRUE(host.manager->IsOfflineHost());
  EXPECT_EQ(host.world.ActiveScene().Name(), "Meadow");
  ASSERT_TRUE(StepUntilSpawned());

  // The record is queued before the world starts to spawn, yet players are allowed only after the
  // finish. That gap is the wait under test.
  EXPECT_EQ(events, (std::vector<std::string>{"queued Hero", "start Meadow", "finish", "players allowed"}));
  // No portals, NPCs or spawn areas on this map: each band reports only its start and end.
  EXPECT_EQ(progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 0.875f, 1}));
  ASSERT_EQ(host.spawner->characters.size(), 1u);
  EXPECT_EQ(host.spawner->characters[0].characterName, "Hero");
  EXPECT_EQ(host.spawner->characters[0].connection, host.manager->ClientConnectionId());
  EXPECT_EQ(host.spawner->vehicles, 1);

  Varkendel::IBuildingEntity* restored = nullptr;
  ASSERT_TRUE(host.manager->TryGetBuildingEntity("b2", restored));
  EXPECT_EQ(restored->CurrentHp(), 40);
  EXPECT_EQ(restored->Position(), (Engine::Vector3{2, 0, 1}));
  EXPECT_EQ(dynamic_cast<TestBuildingEntity*>(restored)->constructCalls, 1);
  // b1 and b2 only; the record without a template has no live entity.
  EXPECT_EQ(host.manager->State().buildingEntities.size(), 2u);
  const auto& storages = host.manager->storageItems;
  ASSERT_EQ(storages.size(), 2u);
  const auto& player = storages.at(StorageId(StorageType::Player, "hero-1"));
  // Two stacks of the same ore stay separate: loading does not merge 5 and 9 into 14.
  ASSERT_EQ(player.size(), 2u);
  EXPECT_EQ(player[0]->amount, 5);
  EXPECT_EQ(player[1]->amount, 9);
  EXPECT_EQ(storages.at(StorageId(StorageType::Building, "b1")).at(0)->amount, 7);

  // The world is written back with the live state; what could not be restored stays.
  dynamic_cast<TestBuildingEntity*>(restored)->extraData = "door:shut";
  Engine::World::Scope scope(host.world);
  // Only the two live entities are passed in, yet three records are expected in the file: the save
  // system itself keeps the one it could not restore and adds it after the live ones.
  host.SaveSystem().SaveWorld(&HostRecord(), host.manager->State().buildingEntities);
  WorldSaveData saved;
  ASSERT_TRUE(saved.LoadPersistentData(host.Folder(), "Hero", "Meadow"));
  ASSERT_EQ(saved.buildings.size(), 3u);
  EXPECT_EQ(saved.buildings[0].id, "b1");
  EXPECT_EQ(saved.buildings[1].id, "b2");
  EXPECT_EQ(saved.buildings[1].extraData, "door:shut");
  // The file held 30 before, so this value comes from the live entity and not from the loaded
  // record.
  EXPECT_EQ(saved.buildings[1].remainsLifeTime, 0);
  EXPECT_EQ(saved.buildings[2].id, "b3-no-template");
  // The file written before the start is kept as a backup when the new one replaces it.
  EXPECT_TRUE(host.Folder().Exists("Hero_world_Meadow.sav.bak"));
}

TEST_F(SinglePlayerSessionTest, AnUnreadableWorldIsKeptAsideTheWorldStartsEmptyAndNothingIsWrittenOverIt) {
  {
    Engine::World::Scope scope(host.world);
    host.Folder().Write("Hero_world_Meadow.sav", std::string("not a save file"));
  }
  Start();
  ASSERT_TRUE(StepUntilSpawned());

  // The bad file is reported between start and finish, and the sequence still runs to its end with
  // the player let in.
  EXPECT_EQ(events,
            (std::vector<std::string>{"queued Hero", "start Meadow", "unreadable save", "finish", "players allowed"}));
  EXPECT_TRUE(host.manager->State().buildingEntities.empty());
  Engine::World::Scope scope(host.world);
  EXPECT_FALSE(host.Folder().Exists("Hero_world_Meadow.sav"));
  EXPECT_TRUE(host.Folder().Exists("Hero_world_Meadow.sav.unreadable"));
  // Both saves get nearly nothing to store, and writing that out would replace the player's
  // progress with an empty world. The storage save is held back as well, although only the world
  // file was unreadable.
  host.SaveSystem().SaveWorld(&HostRecord(), host.manager->State().buildingEntities);
  host.SaveSystem().SaveStorage(&HostRecord(), host.manager->storageItems);
  EXPECT_FALSE(host.Folder().Exists("Hero_world_Meadow.sav"));
  EXPECT_FALSE(host.Folder().Exists("Hero_storage.sav"));
}

TEST_F(SinglePlayerSessionTest, SaveWorldBeforeTheWorldIsLoadedLeavesTheFileUntouched) {
  WriteWorld({Building("b1", SessionPeer::kBuildingAsset, 1)});
  Engine::World::Scope scope(host.world);
  // The whole content is kept for comparison, so even a rewrite with the same building in another
  // form would be noticed.
  const auto before = host.Folder().Read("Hero_world_Meadow.sav");
  Start();
  // The spawn sequence waits for its delay: nothing is loaded yet.
  host.SaveSystem().SaveWorld(&HostRecord(), host.manager->State().buildingEntities);
  EXPECT_EQ(host.Folder().Read("Hero_world_Meadow.sav"), before);
  // A save that replaces a file leaves a backup, so its absence shows that no write took place.
  EXPECT_FALSE(host.Folder().Exists("Hero_world_Meadow.sav.bak"));
}

TEST_F(SinglePlayerSessionTest, LoadCharactersListsCharacterFilesOnly) {
  Engine::World::Scope scope(host.world);
  host.SaveSystem().SaveCharacter(*host.Record("hero-1", "Hero"));
  host.SaveSystem().SaveCharacter(*host.Record("hero-1", "Hero"));  // the second keeps a backup
  WriteWorld({Building("b1", SessionPeer::kBuildingAsset, 1)});
  // Storage and world files share the folder and the .sav ending with characters, and Broken.sav
  // has a plain character file's name but unreadable content.
  host.Folder().Write("Hero_storage.sav", std::string("any"));
  host.Folder().Write("Broken.sav", std::string("not a save file"));

  const auto characters = host.SaveSystem().LoadCharacters();
  // The backup, the world, the storage and the broken file are all left out, and the broken one
  // does not stop Hero from being listed.
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0]->CharacterName(), "Hero");
  EXPECT_TRUE(host.Folder().Exists("Hero.sav.bak"));
}

}  // namespace
