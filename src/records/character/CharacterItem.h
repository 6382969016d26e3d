#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/stats/GameDataDictionaries.h"
#include "records/utils/MinMaxFloat.h"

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

  // Resolves the definition again only when `dataId` changed since the last call.
  void MakeCache() const;
  BaseItem* GetItem() const;
  IUsableItem* GetUsableItem() const;
  IEquipmentItem* GetEquipmentItem() const;
  IDefendEquipmentItem* GetDefendItem() const;
  IArmorItem* GetArmorItem() const;
  IWeaponItem* GetWeaponItem() const;
  IShieldItem* GetShieldItem() const;
  IPotionItem* GetPotionItem() const;
  IAmmoItem* GetAmmoItem() const;
  IBuildingItem* GetBuildingItem() const;
  IPetItem* GetPetItem() const;
  ISocketEnhancerItem* GetSocketEnhancerItem() const;
  IMountItem* GetMountItem() const;
  ISkillItem* GetSkillItem() const;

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
};

using CharacterItemPtr = std::shared_ptr<CharacterItem>;
