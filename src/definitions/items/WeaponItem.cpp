/*
 * Answers what a weapon takes from its weapon type, and hands its related data to GameInstance. A
 * missing type is tolerated: it gives an empty title and one-handed equipping.
 */
#include "definitions/items/WeaponItem.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/ItemRegistration.h"
#include "definitions/items/WeaponType.h"
#include "engine/core/Log.h"

std::string WeaponItem::TypeTitle() const { return weaponType ? weaponType->EntityName() : std::string(); }

WeaponItemEquipType WeaponItem::GetEquipType() const {
  return weaponType ? weaponType->equipType : WeaponItemEquipType::OneHand;
}

bool WeaponItem::Validate() {
  // Nothing to repair it with, but attacks with it have no delivery: say so.
  if (!weaponType) Engine::Log::Write(Engine::LogLevel::Warning, Id(), "weapon item has no weapon type");
  // The missing type does not affect the result, which is the base class's alone.
  return BaseEquipmentItem::Validate();
}

void WeaponItem::PrepareRelatesData() {
  // The base registers its own related data first; this override only adds to it.
  BaseEquipmentItem::PrepareRelatesData();
  using Varkendel::GameInstance;
  GameInstance::AddWeaponTypes(std::vector<WeaponType*>{weaponType});
  GameInstance::AddDamageElements(std::vector<DamageElement*>{damageAmount.damageElement});
  GameInstance::AddPoolingWeaponLaunchEffects(offHandEquipmentModels);
}
