#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "entities/character/CharacterEntity.h"
#include "systems/player/IPlayerController.h"

namespace TestSupport {

// Stands in for the player controller as the player manager sees it: the character this process plays is whatever the
// test sets. Registered as its world's single while it lives.
class FakeLocalPlayerController : public GameAssets::Scripts::Managers::IPlayerController {
 public:
  explicit FakeLocalPlayerController(Engine::World& world) : world_(world) {
    world_.RegisterSingle<GameAssets::Scripts::Managers::IPlayerController>(this);
  }
  ~FakeLocalPlayerController() override {
    world_.UnregisterSingle<GameAssets::Scripts::Managers::IPlayerController>(this);
  }
  FakeLocalPlayerController(const FakeLocalPlayerController&) = delete;
  FakeLocalPlayerController& operator=(const FakeLocalPlayerController&) = delete;

  Engine::Ref<Varkendel::CharacterEntity> character;
  Varkendel::CharacterEntity* PlayerCharacterEntity() const override { return character.Get(); }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
