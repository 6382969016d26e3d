#pragma once

#include <cstdint>

#include "definitions/items/BaseWeaponAbility.h"
#include "definitions/items/IWeaponAbilityController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace TestSupport {

// A weapon ability that does nothing: a weapon's ability of a kind other than the scope.
class IdleWeaponAbility : public BaseWeaponAbility {
 public:
  void OnPreActivate() override {}
  WeaponAbilityState UpdateActivation(WeaponAbilityState state, float /*deltaTime*/) override { return state; }
  void OnPreDeactivate() override {}
};

// Stands in for the player controller as a scene component that is also the weapon abilities'
// controller: the owning character and the ability in hand are what the test sets. It is its
// world's owning-character controller from its Awake until it is destroyed.
class FakeWeaponAbilityController : public Engine::Behaviour,
                                    public Varkendel::IOwningCharacterController,
                                    public IWeaponAbilityController {
 public:
  Engine::Ref<Varkendel::BasePlayerCharacterEntity> owning;
  BaseWeaponAbility* ability = nullptr;

  template <class V>
  void Fields(V& /*v*/) {}

  Varkendel::BasePlayerCharacterEntity* OwningCharacter() const override { return owning.Get(); }
  const ICharacterData* OwningCharacterData() const override { return owning.Get(); }
  void SetOwningCharacterIsHide(uint8_t /*setter*/, bool /*isHide*/) override {}
  BaseWeaponAbility* WeaponAbility() const override { return ability; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<Varkendel::IOwningCharacterController>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<Varkendel::IOwningCharacterController>(this); }
};

}  // namespace TestSupport
