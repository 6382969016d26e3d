#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "entities/player/IPlayerCharacterManager.h"
#include "kinds/net_api/INetPlayerCharacter.h"

namespace TestSupport {

// Stands in for the network manager's player services: answers a fixed map id, records the
// respawns, teleports and storage closings it is asked for. It registers as its world's manager
// while it lives.
class FakePlayerCharacterManager : public Varkendel::IPlayerCharacterManager {
 public:
  std::string mapId = "TestMap";
  std::vector<std::string> respawned;      // character ids, in call order
  std::vector<std::string> closedStorage;  // character ids
  std::vector<Engine::Vector3> teleports;

  explicit FakePlayerCharacterManager(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IPlayerCharacterManager>(this);
  }
  ~FakePlayerCharacterManager() override { world_.UnregisterSingle<Varkendel::IPlayerCharacterManager>(this); }
  FakePlayerCharacterManager(const FakePlayerCharacterManager&) = delete;
  FakePlayerCharacterManager& operator=(const FakePlayerCharacterManager&) = delete;

  std::string GetCurrentMapId(Varkendel::INetPlayerCharacter&) override { return mapId; }
  Engine::Vector3 GetCurrentPosition(Varkendel::INetPlayerCharacter& character) override {
    return character.NetworkEntity().GetTransform().Position();
  }
  void SetCurrentPosition(Varkendel::INetPlayerCharacter& character, const Engine::Vector3& position) override {
    teleports.push_back(position);
    character.NetworkEntity().GetTransform().SetPosition(position);
  }
  void RespawnCharacter(Varkendel::INetPlayerCharacter& character) override { respawned.push_back(character.Id()); }
  void CloseStorage(Varkendel::INetPlayerCharacter& character) override { closedStorage.push_back(character.Id()); }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
