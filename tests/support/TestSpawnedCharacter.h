#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "net/ISessionPlayerCharacter.h"
#include "support/EntityTemplates.h"
#include "systems/lan_spawn/ISpawnedPlayerCharacter.h"

namespace TestSupport {

// Stands in for the live player character until the player entity exists: a character entity
// that holds the record it was spawned from, its user id and GM level, and the owner notices it
// was asked to send. Its id and name are the record's.
class TestSpawnedCharacter : public Varkendel::CharacterEntity,
                             public Varkendel::INetPlayerCharacter,
                             public Varkendel::ISessionPlayerCharacter,
                             public GameAssets::Scripts::Avatar::LanGame::Networking::ISpawnedPlayerCharacter {
 public:
  static constexpr const char* kTemplate = "TestSpawnedCharacter";

  PlayerCharacterData record;
  std::string userId;
  uint8_t userLevel = 0;
  std::vector<std::string> ownerNotices;
  std::vector<Engine::Vector3> exitPositions;  // where each car it left let it out

  std::string Id() const override { return record.Id(); }
  std::string CharacterName() const override { return record.CharacterName(); }
  Engine::NetworkBehaviour& NetworkEntity() override { return *this; }
  IPlayerCharacterData& CharacterRecord() override { return record; }
  const IPlayerCharacterData& CharacterRecord() const override { return record; }
  std::string UserId() const override { return userId; }
  void SetUserId(const std::string& value) override { userId = value; }
  bool IsWarping() const override { return false; }
  void Teleport(const Engine::Vector3& position) override { CharacterEntity::Teleport(position); }
  Varkendel::StorageId CurrentStorageId() const override { return {}; }
  void SetStorageItems(const std::vector<CharacterItemPtr>&) override {}
  uint8_t UserLevel() const override { return userLevel; }
  void SetUserLevel(uint8_t level) override { userLevel = level; }
  void CallOwnerOnDead() override { ownerNotices.emplace_back("dead"); }
  void CallOwnerOnRespawn() override { ownerNotices.emplace_back("respawn"); }
  void ExitedVehicle(const Engine::Vector3& exitPosition) override {
    exitPositions.push_back(exitPosition);
    CharacterEntity::ExitedVehicle(exitPosition);
  }

  // The character template every peer builds: the stand-in with a recording movement.
  static EntityTemplate Template() {
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(TestSpawnedCharacter))))
      Engine::ComponentTypes::Register<TestSpawnedCharacter>("TestSpawnedCharacter");
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(RecordingMovement))))
      Engine::ComponentTypes::Register<RecordingMovement>("RecordingMovement");
    return EntityTemplate{kTemplate, [](Engine::GameObject& go) {
                            go.AddComponent<TestSpawnedCharacter>();
                            go.AddComponent<RecordingMovement>();
                          }};
  }
  // The same template in a world's content, for the loaders.
  static void AddToContent(Engine::World& world) {
    const EntityTemplate made = Template();
    world.Service<Engine::ContentStore>().RegisterTemplate(kTemplate, [made](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkIdentity>()->SetAssetId(kTemplate);
      made.fill(root);
    });
  }
};

}  // namespace TestSupport
