/*
 * One class holds the fields of all legacy kinds side by side, and callers reach them through the
 * item interfaces. Lists and structures are returned by reference, so the item must outlive what
 * its getters hand out. The armor type, the weapon type and the combined attribute requirements
 * are settled on first read and kept in mutable members. Const reads can therefore write, and
 * first reads from several threads at once need locking outside. Fields names the data for a
 * visitor, while Validate and PrepareRelatesData work on the data once it is filled in.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/utils/IncrementalValues.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/CrosshairSetting.h"
#include "definitions/items/EquipmentBonus.h"
#include "definitions/items/EquipmentModel.h"
#include "definitions/items/EquipmentRequirement.h"
#include "definitions/items/IAmmoItem.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IBuildingItem.h"
#include "definitions/items/IMountItem.h"
#include "definitions/items/IPetItem.h"
#include "definitions/items/IPotionItem.h"
#include "definitions/items/IShieldItem.h"
#include "definitions/items/ISkillItem.h"
#include "definitions/items/ISocketEnhancerItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemEnums.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/Buff.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/ElementAmounts.h"
#include "definitions/stats/SkillLevels.h"
#include "engine/core/math/Vector2.h"

// This header only uses pointers to these types, so declarations are enough. Code that looks
// inside them must include their own headers.
class AmmoType;
class ArmorType;
class BaseWeaponAbility;
class EquipmentSet;
class WeaponType;

// The older all-in-one item: `itemType` says what it is and it carries the fields of every kind.
// It implements every item interface, so only its reported ItemType tells its kind.
class Item : public BaseItem,
             public virtual IAmmoItem,
             public virtual IArmorItem,
             public virtual IShieldItem,
             public virtual IWeaponItem,
             public virtual IPotionItem,
             public virtual IBuildingItem,
             public virtual IPetItem,
             public virtual IMountItem,
             public virtual ISkillItem,
             public virtual ISocketEnhancerItem {
 public:
  // Gives crosshairSetting its starting values; the other members start from their initializers or
  // default constructors.
  Item();

  // Steers TypeTitle, GetItemType and the aiming calls. The plain getters do not look at it and
  // return their field for any kind, so callers must check the kind first.
  LegacyItemType itemType = LegacyItemType::Junk;
  // Fill this in before the first GetRequireAttributeAmounts call, which keeps its combined
  // result.
  EquipmentRequirement requirement;
  // This class deletes none of its raw pointers, so the objects they point to must outlive their
  // use through the item.
  EquipmentSet* equipmentSet = nullptr;
  float maxDurability = 0;
  bool destroyIfBroken = false;
  uint8_t maxSocket = 0;
  // An empty type reads as the game instance's default on first read (and is then kept).
  mutable ArmorType* armorType = nullptr;
  // The item's own armor, separate from the bonus entries in increaseArmors.
  ArmorIncremental armorAmount;
  // Mutable because GetWeaponType is const and stores the default here.
  mutable WeaponType* weaponType = nullptr;
  // The weapon's own damage. Its element is registered apart from the elements in increaseDamages.
  DamageIncremental damageAmount;
  IncrementalMinMaxFloat harvestDamageAmount;
  float moveSpeedRateWhileAttacking = 0;
  int16_t ammoCapacity = 0;
  BaseWeaponAbility* weaponAbility = nullptr;
  CrosshairSetting crosshairSetting;
  // Validate can take old armor out of here and put it into increaseArmors.
  CharacterStatsIncremental increaseStats;
  // Kept apart from increaseStats: neither this class nor ItemExtension applies the rate to the
  // plain stats.
  CharacterStatsIncremental increaseStatsRate;
  std::vector<AttributeIncremental> increaseAttributes;
  std::vector<AttributeIncremental> increaseAttributesRate;
  std::vector<ResistanceIncremental> increaseResistances;
  std::vector<ArmorIncremental> increaseArmors;
  std::vector<DamageIncremental> increaseDamages;  // equipment and ammo
  // Skills the equipment brings along; a skill item aims with the single skillLevel below instead.
  std::vector<SkillLevel> increaseSkillLevels;
  FireType fireType = FireType::SingleFire;
  Engine::Vector2 fireStagger;
  uint8_t fireSpread = 0;
  std::vector<EquipmentModel> equipmentModels;
  std::vector<EquipmentModel> subEquipmentModels;  // off-hand models
  // Replaced as a whole when Validate finds old armor in it.
  Buff buff;
  AmmoType* ammoType = nullptr;
  Varkendel::BuildingEntity* buildingEntity = nullptr;
  Varkendel::BaseCharacterEntity* petEntity = nullptr;
  // Read as a field, since no getter of this class returns it.
  AttributeAmount attributeAmount;  // attribute increase
  Varkendel::VehicleEntity* mountEntity = nullptr;
  EquipmentBonus socketEnhanceEffect;
  // Aiming uses both halves: the skill receives the calls and the level is sent along to it.
  SkillLevel skillLevel;  // skill, skill learn

  // The "<DEFAULT_WEAPON>" weapon of empty hands: 1 to 1 damage with no element of its own.
  static std::unique_ptr<Item> GenerateDefaultItem(WeaponType* weaponType);

  // The kind reported for a legacy kind: the attribute and skill changing kinds are potions,
  // an unknown value is junk.
  static ItemType ReportedItemType(LegacyItemType legacyType);

  // Migrates legacy armor (own stats and the buff's), then forces the stack-size rule.
  bool Validate() override;
  // Runs the base version first, then registers the item's types, entities, damage elements,
  // skills, equipment set and models with the game instance.
  void PrepareRelatesData() override;
  // Can be empty for armor and weapons without a type, and can store the default type as a side
  // effect.
  std::string TypeTitle() const override;
  // The extra legacy kinds do not show through this call: AttributeReset (11) reads as Potion.
  ItemType GetItemType() const override { return ReportedItemType(itemType); }

  // ---- equipment ------------------------------------------------------------------------------
  const EquipmentRequirement& GetRequirement() const override { return requirement; }
  // The required amounts merged into one dictionary. The reference points into the item's cache,
  // so it must not be used after the item is gone.
  const AttributeDictionary& GetRequireAttributeAmounts() const override;
  EquipmentSet* GetEquipmentSet() const override { return equipmentSet; }
  float GetMaxDurability() const override { return maxDurability; }
  bool GetDestroyIfBroken() const override { return destroyIfBroken; }
  uint8_t GetMaxSocket() const override { return maxSocket; }
  const std::vector<EquipmentModel>& GetEquipmentModels() const override { return equipmentModels; }
  const CharacterStatsIncremental& GetIncreaseStats() const override { return increaseStats; }
  const CharacterStatsIncremental& GetIncreaseStatsRate() const override { return increaseStatsRate; }
  const std::vector<AttributeIncremental>& GetIncreaseAttributes() const override { return increaseAttributes; }
  const std::vector<AttributeIncremental>& GetIncreaseAttributesRate() const override { return increaseAttributesRate; }
  const std::vector<ResistanceIncremental>& GetIncreaseResistances() const override { return increaseResistances; }
  const std::vector<ArmorIncremental>& GetIncreaseArmors() const override { return increaseArmors; }
  const std::vector<DamageIncremental>& GetIncreaseDamages() const override { return increaseDamages; }
  const std::vector<SkillLevel>& GetIncreaseSkillLevels() const override { return increaseSkillLevels; }
  const ArmorIncremental& GetArmorAmount() const override { return armorAmount; }

  // ---- armor ----------------------------------------------------------------------------------
  // Falls back to the game instance's default armor type when there is none (and keeps it).
  ArmorType* GetArmorType() const override;
  // The armor type's Id; empty without one.
  std::string GetEquipPosition() const override;

  // ---- weapon ---------------------------------------------------------------------------------
  // Falls back to the game instance's default weapon type when there is none (and keeps it).
  WeaponType* GetWeaponType() const override;
  // The weapon type's; OneHand without one.
  WeaponItemEquipType GetEquipType() const override;
  const std::vector<EquipmentModel>& GetOffHandEquipmentModels() const override { return subEquipmentModels; }
  const DamageIncremental& GetDamageAmount() const override { return damageAmount; }
  const IncrementalMinMaxFloat& GetHarvestDamageAmount() const override { return harvestDamageAmount; }
  float GetMoveSpeedRateWhileAttacking() const override { return moveSpeedRateWhileAttacking; }
  int16_t GetAmmoCapacity() const override { return ammoCapacity; }
  BaseWeaponAbility* GetWeaponAbility() const override { return weaponAbility; }
  const CrosshairSetting& GetCrosshairSetting() const override { return crosshairSetting; }
  FireType GetFireType() const override { return fireType; }
  Engine::Vector2 GetFireStagger() const override { return fireStagger; }
  uint8_t GetFireSpread() const override { return fireSpread; }

  // ---- other kinds ----------------------------------------------------------------------------
  AmmoType* GetAmmoType() const override { return ammoType; }
  const Buff& GetBuff() const override { return buff; }
  Varkendel::BuildingEntity* GetBuildingEntity() const override { return buildingEntity; }
  Varkendel::BaseCharacterEntity* GetPetEntity() const override { return petEntity; }
  Varkendel::VehicleEntity* GetMountEntity() const override { return mountEntity; }
  // Answers from skillLevel for any kind of item, so a result here does not prove that the item is
  // a skill item.
  BaseSkill* GetUsingSkill() const override { return skillLevel.skill; }
  int16_t GetUsingSkillLevel() const override { return skillLevel.level; }
  const EquipmentBonus& GetSocketEnhanceEffect() const override { return socketEnhanceEffect; }

  // ---- use and aiming -------------------------------------------------------------------------
  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;
  // Building items aim a placement, skill items their skill's aim; other kinds do not aim.
  bool HasCustomAimControls() const override;
  // Empty when the kind does not aim, when the skill lacks the aiming interface or when no build
  // controller is current. The data argument is not used.
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) override;
  // Passes isCancel on unchanged and does nothing for kinds that do not aim.
  void FinishAimControls(bool isCancel) override;

  // Shows the visitor each name and field, with the base class first. The references are not
  // const, so a visitor can fill the item as well as read it. A visitor that matches by name no
  // longer finds an entry whose string is changed. The cached requirement amounts are left out, as
  // they can be rebuilt from requirement.
  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("itemType", itemType);
    v("requirement", requirement);
    v("equipmentSet", equipmentSet);
    v("maxDurability", maxDurability);
    v("destroyIfBroken", destroyIfBroken);
    v("maxSocket", maxSocket);
    // The raw pointer is visited, so a default stored by GetArmorType looks the same as a type set
    // on the item.
    v("armorType", armorType);
    v("armorAmount", armorAmount);
    v("weaponType", weaponType);
    v("damageAmount", damageAmount);
    v("harvestDamageAmount", harvestDamageAmount);
    v("moveSpeedRateWhileAttacking", moveSpeedRateWhileAttacking);
    v("ammoCapacity", ammoCapacity);
    v("weaponAbility", weaponAbility);
    v("crosshairSetting", crosshairSetting);
    v("increaseStats", increaseStats);
    v("increaseStatsRate", increaseStatsRate);
    v("increaseAttributes", increaseAttributes);
    v("increaseAttributesRate", increaseAttributesRate);
    v("increaseResistances", increaseResistances);
    v("increaseArmors", increaseArmors);
    v("increaseDamages", increaseDamages);
    v("increaseSkillLevels", increaseSkillLevels);
    v("fireType", fireType);
    v("fireStagger", fireStagger);
    v("fireSpread", fireSpread);
    v("equipmentModels", equipmentModels);
    v("subEquipmentModels", subEquipmentModels);
    v("buff", buff);
    v("ammoType", ammoType);
    v("buildingEntity", buildingEntity);
    v("petEntity", petEntity);
    // Visited ahead of mountEntity and attributeAmount although declared after them, so a visitor
    // that relies on position must follow this list and not the declarations.
    v("socketEnhanceEffect", socketEnhanceEffect);
    v("mountEntity", mountEntity);
    v("attributeAmount", attributeAmount);
    v("skillLevel", skillLevel);
  }

 private:
  // No value means not combined yet, which differs from a combined but empty dictionary. An item
  // without required attributes is therefore combined only once too. Nothing in this class resets
  // it.
  mutable std::optional<AttributeDictionary> cacheRequireAttributeAmounts_;
};
