/*
 * Declares the weapon side of equipment: weapon type and equip type, off-hand models, damage for
 * fighting and harvesting, ammo capacity, and the ability, crosshair and firing settings.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/utils/IncrementalValues.h"
#include "definitions/items/CrosshairSetting.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/ItemEnums.h"
#include "engine/core/math/Vector2.h"

class BaseWeaponAbility;
class WeaponType;

// What a weapon item offers beyond a plain equipment item.
class IWeaponItem : public virtual IEquipmentItem {
 public:
  virtual WeaponType* GetWeaponType() const = 0;
  virtual WeaponItemEquipType GetEquipType() const = 0;
  virtual const std::vector<EquipmentModel>& GetOffHandEquipmentModels() const = 0;
  virtual const DamageIncremental& GetDamageAmount() const = 0;
  virtual const IncrementalMinMaxFloat& GetHarvestDamageAmount() const = 0;
  virtual float GetMoveSpeedRateWhileAttacking() const = 0;
  virtual int16_t GetAmmoCapacity() const = 0;
  // The ability asset is shared by the weapons that name it, so the controller and stack it stores
  // in Setup belong to the asset and not to this weapon.
  virtual BaseWeaponAbility* GetWeaponAbility() const = 0;
  virtual const CrosshairSetting& GetCrosshairSetting() const = 0;
  virtual FireType GetFireType() const = 0;
  virtual Engine::Vector2 GetFireStagger() const = 0;
  virtual uint8_t GetFireSpread() const = 0;
};
