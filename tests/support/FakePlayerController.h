#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "entities/character/CharacterEntity.h"
#include "vehicles/player/manager/IPlayerController.h"

namespace TestSupport {

// Stands in for the player controller: the character this process plays is whatever the test
// sets. Registered as its world's single while it lives.
class FakePlayerController : public GameAssets::Scripts::Managers::IPlayerController {
 public:
  explicit FakePlayerController(Engine::World& world) : world_(world) {
    world_.RegisterSingle<GameAssets::Scripts::Managers::IPlayerController>(this);
  }
  ~FakePlayerController() override { world_.UnregisterSingle<GameAssets::Scripts::Managers::IPlayerController>(this); }
  FakePlayerController(const FakePlayerController&) = delete;
  FakePlayerController& operator=(const FakePlayerController&) = delete;

  Engine::Ref<Varkendel::CharacterEntity> character;
  Varkendel::CharacterEntity* PlayerCharacterEntity() const override { return character.Get(); }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
