#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/utils/MinMaxFloat.h"
#include "definitions/items/EquipmentFields.h"
#include "definitions/stats/GameDataDictionaries.h"

class BaseItem;
class DamageElement;
class IUsableItem;
class IEquipmentItem;
class IDefendEquipmentItem;
class IArmorItem;
class IWeaponItem;
class IShieldItem;
class IPotionItem;
class IAmmoItem;
class IBuildingItem;
class IPetItem;
class ISocketEnhancerItem;
class IMountItem;
class ISkillItem;
class ICharacterData;

// One stack of items owned by a character: an inventory entry, a worn piece or the item in one
// hand of a weapon set. It holds only the owner's own state; the rest comes from the item's
// definition, resolved through the items registry and cached until `dataId` changes.
class CharacterItem {
 public:
  std::string id;  // 8 characters when made by Create; empty for the plain constructor
  int32_t dataId = 0;
  int16_t level = 0;
  int16_t amount = 0;
  uint8_t equipSlotIndex = 0;
  float durability = 0;
  int32_t exp = 0;
  float lockRemainsDuration = 0;
  int16_t ammo = 0;
  std::vector<int32_t> sockets;

  CharacterItem() = default;

  // The record that stands for no item. It is const: nothing may change it.
  static const CharacterItem& Empty();

  std::vector<int32_t>& Sockets() { return sockets; }
  const std::vector<int32_t>& Sockets() const { return sockets; }

  // Resolves the definition again only when `dataId` changed since the last call. The check is
  // inline: the stat sums ask every worn record for its definition on each rebuild.
  void MakeCache() const {
    if (dirtyDataId_ != dataId) Resolve();
  }
  BaseItem* GetItem() const {
    MakeCache();
    return cacheItem_;
  }
  IUsableItem* GetUsableItem() const {
    MakeCache();
    return cacheUsableItem_;
  }
  IEquipmentItem* GetEquipmentItem() const {
    MakeCache();
    return cacheEquipmentItem_;
  }
  IDefendEquipmentItem* GetDefendItem() const {
    MakeCache();
    return cacheDefendItem_;
  }
  IArmorItem* GetArmorItem() const {
    MakeCache();
    return cacheArmorItem_;
  }
  IWeaponItem* GetWeaponItem() const {
    MakeCache();
    return cacheWeaponItem_;
  }
  IShieldItem* GetShieldItem() const {
    MakeCache();
    return cacheShieldItem_;
  }
  IPotionItem* GetPotionItem() const {
    MakeCache();
    return cachePotionItem_;
  }
  IAmmoItem* GetAmmoItem() const {
    MakeCache();
    return cacheAmmoItem_;
  }
  IBuildingItem* GetBuildingItem() const {
    MakeCache();
    return cacheBuildingItem_;
  }
  IPetItem* GetPetItem() const {
    MakeCache();
    return cachePetItem_;
  }
  ISocketEnhancerItem* GetSocketEnhancerItem() const {
    MakeCache();
    return cacheSocketEnhancerItem_;
  }
  IMountItem* GetMountItem() const {
    MakeCache();
    return cacheMountItem_;
  }
  ISkillItem* GetSkillItem() const {
    MakeCache();
    return cacheSkillItem_;
  }
  // The fields the equipment definition grants from; null when the item is not equipment.
  const EquipmentFields* GetEquipmentFields() const {
    MakeCache();
    return cacheEquipmentItem_ ? &cacheEquipmentFields_ : nullptr;
  }

  int16_t GetMaxStack() const;
  float GetMaxDurability() const;
  bool IsFull() const;
  bool IsBroken() const;
  bool IsLock() const { return lockRemainsDuration > 0; }
  bool IsAmmoEmpty() const;
  bool IsAmmoFull() const;
  void Lock(float duration) { lockRemainsDuration = duration; }
  bool ShouldRemove() const { return false; }
  // Not clamped: the timer ends at or a little below 0.
  void Update(float deltaTime) { lockRemainsDuration -= deltaTime; }
  float GetEquipmentStatsRate() const;
  int32_t GetNextLevelExp() const;
  // For a weapon: its damage at this record's level; else (null, zero range).
  std::pair<DamageElement*, MinMaxFloat> GetDamageAmount(const ICharacterData& characterData) const;

  static std::shared_ptr<CharacterItem> Create(const BaseItem& item, int16_t level = 1, int16_t amount = 1);
  static std::shared_ptr<CharacterItem> Create(int32_t dataId, int16_t level = 1, int16_t amount = 1);
  static std::shared_ptr<CharacterItem> CreateEmptySlot();
  std::shared_ptr<CharacterItem> Clone(bool generateNewId = false) const;

  // Run-time: the dataId the caches were made for.
  int32_t DirtyDataId() const { return dirtyDataId_; }

 private:
  void Resolve() const;

  mutable int32_t dirtyDataId_ = 0;
  mutable BaseItem* cacheItem_ = nullptr;
  mutable IUsableItem* cacheUsableItem_ = nullptr;
  mutable IEquipmentItem* cacheEquipmentItem_ = nullptr;
  mutable IDefendEquipmentItem* cacheDefendItem_ = nullptr;
  mutable IArmorItem* cacheArmorItem_ = nullptr;
  mutable IWeaponItem* cacheWeaponItem_ = nullptr;
  mutable IShieldItem* cacheShieldItem_ = nullptr;
  mutable IPotionItem* cachePotionItem_ = nullptr;
  mutable IAmmoItem* cacheAmmoItem_ = nullptr;
  mutable IBuildingItem* cacheBuildingItem_ = nullptr;
  mutable IPetItem* cachePetItem_ = nullptr;
  mutable ISocketEnhancerItem* cacheSocketEnhancerItem_ = nullptr;
  mutable IMountItem* cacheMountItem_ = nullptr;
  mutable ISkillItem* cacheSkillItem_ = nullptr;
  mutable EquipmentFields cacheEquipmentFields_;
};

using CharacterItemPtr = std::shared_ptr<CharacterItem>;
