/*
 * Defines the weapon item as a set of plain data members, the getters that expose them through
 * IWeaponItem, and a Fields visitor that names each one. Title and equip type are not stored here
 * but read from the weapon type.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "definitions/items/BaseEquipmentItem.h"
#include "definitions/items/CrosshairSetting.h"
#include "definitions/items/IWeaponItem.h"
#include "engine/core/math/Vector2.h"

class BaseWeaponAbility;
class WeaponType;

// A weapon; its type must be set (there is no fallback type).
class WeaponItem : public BaseEquipmentItem, public virtual IWeaponItem {
 public:
  // Not owned by the item. Code here that reads through it checks for null first.
  WeaponType* weaponType = nullptr;
  // Also handed to GameInstance in PrepareRelatesData, for the pooling of launch effects.
  std::vector<EquipmentModel> offHandEquipmentModels;
  // Its damage element is registered with GameInstance along with the weapon type.
  DamageIncremental damageAmount;
  IncrementalMinMaxFloat harvestDamageAmount;
  // Starts at 0, not 1, so a weapon that leaves it unset reports a rate of 0.
  float moveSpeedRateWhileAttacking = 0;
  int16_t ammoCapacity = 0;  // magazine size; 0 draws ammo straight from the inventory
  // Null means the weapon has no ability; WeaponAbilityDriver then keeps none current. Weapons may
  // point to the same ability object, which the driver recognises by comparing pointers.
  BaseWeaponAbility* weaponAbility = nullptr;
  CrosshairSetting crosshairSetting;
  FireType fireType = FireType::SingleFire;
  Engine::Vector2 fireStagger;
  uint8_t fireSpread = 0;

  ItemType GetItemType() const override { return ItemType::Weapon; }
  // The weapon type's display name; empty without a type.
  std::string TypeTitle() const override;
  bool Validate() override;
  void PrepareRelatesData() override;

  WeaponType* GetWeaponType() const override { return weaponType; }
  // The weapon type's; OneHand without a type.
  WeaponItemEquipType GetEquipType() const override;
  // Returns a reference into the item, as the damage and crosshair getters do: it is valid only
  // while the item lives and shows later changes.
  const std::vector<EquipmentModel>& GetOffHandEquipmentModels() const override { return offHandEquipmentModels; }
  const DamageIncremental& GetDamageAmount() const override { return damageAmount; }
  const IncrementalMinMaxFloat& GetHarvestDamageAmount() const override { return harvestDamageAmount; }
  float GetMoveSpeedRateWhileAttacking() const override { return moveSpeedRateWhileAttacking; }
  int16_t GetAmmoCapacity() const override { return ammoCapacity; }
  BaseWeaponAbility* GetWeaponAbility() const override { return weaponAbility; }
  const CrosshairSetting& GetCrosshairSetting() const override { return crosshairSetting; }
  FireType GetFireType() const override { return fireType; }
  Engine::Vector2 GetFireStagger() const override { return fireStagger; }
  uint8_t GetFireSpread() const override { return fireSpread; }

  template <class V>
  void Fields(V& v) {
    // Base fields come first, then the weapon's own. The visitor gets each member itself together
    // with its name, so a new member stays unknown to visitors until it is added here.
    BaseEquipmentItem::Fields(v);
    v("weaponType", weaponType);
    v("offHandEquipmentModels", offHandEquipmentModels);
    v("damageAmount", damageAmount);
    v("harvestDamageAmount", harvestDamageAmount);
    v("moveSpeedRateWhileAttacking", moveSpeedRateWhileAttacking);
    v("ammoCapacity", ammoCapacity);
    v("weaponAbility", weaponAbility);
    v("crosshairSetting", crosshairSetting);
    v("fireType", fireType);
    v("fireStagger", fireStagger);
    v("fireSpread", fireSpread);
  }
};
