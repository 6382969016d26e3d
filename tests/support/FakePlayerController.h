#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/player/IPlayerCharacterController.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace TestSupport {

// Stands in for the player controller a player template makes on its owning client: once handed
// its entity it is its world's controller, until it is destroyed.
class FakePlayerController : public Engine::Behaviour,
                             public Varkendel::IPlayerCharacterController,
                             public Varkendel::IOwningCharacterController {
 public:
  Varkendel::BasePlayerCharacterEntity* entity = nullptr;

  template <class V>
  void Fields(V& /*v*/) {}

  // Registers the component so templates carrying it can be instantiated.
  static void Register() {
    static std::once_flag once;
    std::call_once(once, [] { Engine::Content::RegisterComponent<FakePlayerController>("FakePlayerController"); });
  }

  void SetPlayerCharacterEntity(Varkendel::BasePlayerCharacterEntity* e) override {
    entity = e;
    Engine::World& world = GetGameObject().GetWorld();
    if (!world.Single<Varkendel::IOwningCharacterController>())
      world.RegisterSingle<Varkendel::IOwningCharacterController>(this);
  }
  Varkendel::BasePlayerCharacterEntity* OwningCharacter() const override { return entity; }
  const ICharacterData* OwningCharacterData() const override { return entity; }

 protected:
  void OnDestroy() override {
    Engine::World& world = GetGameObject().GetWorld();
    if (world.Single<Varkendel::IOwningCharacterController>() == this)
      world.UnregisterSingle<Varkendel::IOwningCharacterController>(this);
  }
};

}  // namespace TestSupport
