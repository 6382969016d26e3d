#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/records/BaseGameData.h"
#include "definitions/items/ItemEnums.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/GameDataDictionaries.h"

class AmmoType;

// A family of weapons (one-handed swords, rifles...): how they are held and how their attacks
// are delivered.
class WeaponType : public BaseGameData {
 public:
  WeaponItemEquipType equipType = WeaponItemEquipType::OneHand;
  DamageInfo damageInfo;
  std::vector<DamageEffectivenessAttribute> effectivenessAttributes;
  AmmoType* requireAmmoType = nullptr;  // none: the weapon needs no ammo
  bool needAimingIk = false;            // models aim the arms at the target

  // The "<UNKNOW_WEAPON>" type used where an item names none.
  static std::unique_ptr<WeaponType> GenerateDefaultWeaponType();

  // Effectiveness per attribute, built on first read and then kept.
  const AttributeDictionary& CacheEffectivenessAttributes() const;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("equipType", equipType);
    v("damageInfo", damageInfo);
    v("effectivenessAttributes", effectivenessAttributes);
    v("requireAmmoType", requireAmmoType);
    v("needAimingIk", needAimingIk);
  }

 private:
  mutable std::optional<AttributeDictionary> cacheEffectivenessAttributes_;
};
