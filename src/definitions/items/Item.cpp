/*
 * The all-in-one item branches on itemType for its title, reported kind and aiming. Validate moves
 * old armor data into the newer lists, and PrepareRelatesData hands the objects the item refers to
 * over to the game instance. The armor and weapon type getters fill an empty field with the
 * instance's default, and the title, equip position and equip type are read through them. Use goes
 * to ItemUseOperations, while aiming goes to the skill or to the current build controller.
 */
#include "definitions/items/Item.h"

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/IBuildAimController.h"
#include "definitions/items/IItemUser.h"
#include "definitions/items/ItemRegistration.h"
#include "definitions/items/ItemTexts.h"
#include "definitions/items/ItemUseOperations.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/GameDataHelpers.h"
#include "definitions/stats/GameDataMigration.h"

using Varkendel::GameInstance;

// A new item's crosshair spreads between 10 and 50, shrinking by 8 per frame against a growth of 3
// while moving or 5 while attacking.
Item::Item() {
  crosshairSetting.hidden = false;
  crosshairSetting.expandPerFrameWhileMoving = 3;
  crosshairSetting.expandPerFrameWhileAttacking = 5;
  crosshairSetting.shrinkPerFrame = 8;
  crosshairSetting.shrinkPerFrameWhenAttacked = 0;
  crosshairSetting.minSpread = 10;
  crosshairSetting.maxSpread = 50;
  crosshairSetting.recoil = 0;
}

ItemType Item::ReportedItemType(LegacyItemType legacyType) {
  switch (legacyType) {
    case LegacyItemType::Junk: return ItemType::Junk;
    case LegacyItemType::Armor: return ItemType::Armor;
    case LegacyItemType::Weapon: return ItemType::Weapon;
    case LegacyItemType::Shield: return ItemType::Shield;
    case LegacyItemType::Potion: return ItemType::Potion;
    case LegacyItemType::Ammo: return ItemType::Ammo;
    case LegacyItemType::Building: return ItemType::Building;
    case LegacyItemType::Pet: return ItemType::Pet;
    case LegacyItemType::SocketEnhancer: return ItemType::SocketEnhancer;
    case LegacyItemType::Mount: return ItemType::Mount;
    // SkillLearn (13) comes out as Potion, while Skill (12) keeps a kind of its own.
    case LegacyItemType::AttributeIncrease:
    case LegacyItemType::AttributeReset:
    case LegacyItemType::SkillLearn:
    case LegacyItemType::SkillReset: return ItemType::Potion;
    case LegacyItemType::Skill: return ItemType::Skill;
  }
  // Reached only by a value outside the enumerators, such as a bad number cast to the enum. Having
  // no default case lets a compiler warn when a new kind is not handled.
  return ItemType::Junk;
}

// Armor and weapon titles are the entity name of their type, so asking for a title can fill an
// empty armorType or weaponType with the default. The title is empty when there is no default
// either.
std::string Item::TypeTitle() const {
  switch (itemType) {
    case LegacyItemType::Junk: return ItemTexts::Get(ItemTexts::Junk);
    case LegacyItemType::Armor: {
      ArmorType* type = GetArmorType();
      return type ? type->EntityName() : std::string();
    }
    case LegacyItemType::Weapon: {
      WeaponType* type = GetWeaponType();
      return type ? type->EntityName() : std::string();
    }
    case LegacyItemType::Shield: return ItemTexts::Get(ItemTexts::Shield);
    case LegacyItemType::Potion:
    case LegacyItemType::AttributeIncrease:
    case LegacyItemType::AttributeReset:
    case LegacyItemType::SkillLearn:
    case LegacyItemType::SkillReset: return ItemTexts::Get(ItemTexts::Potion);
    case LegacyItemType::Ammo: return ItemTexts::Get(ItemTexts::Ammo);
    case LegacyItemType::Building: return ItemTexts::Get(ItemTexts::Building);
    case LegacyItemType::Pet: return ItemTexts::Get(ItemTexts::Pet);
    case LegacyItemType::SocketEnhancer: return ItemTexts::Get(ItemTexts::SocketEnhancer);
    case LegacyItemType::Mount: return ItemTexts::Get(ItemTexts::Mount);
    case LegacyItemType::Skill: return ItemTexts::Get(ItemTexts::Skill);
  }
  return ItemTexts::Get(ItemTexts::Error);
}

bool Item::Validate() {
  bool migrated = false;
  // The results are built in separate objects, and the item's own fields are overwritten only when
  // MigrateArmor returns true.
  CharacterStatsIncremental stats;
  std::vector<ArmorIncremental> armors;
  if (GameDataMigration::MigrateArmor(increaseStats, increaseArmors, stats, armors)) {
    increaseStats = stats;
    increaseArmors = std::move(armors);
    LogRepair("legacy armor of increaseStats moved into increaseArmors");
    migrated = true;
  }
  Buff migratedBuff;
  if (GameDataMigration::MigrateBuffArmor(buff, migratedBuff)) {
    buff = std::move(migratedBuff);
    LogRepair("legacy armor of the buff moved into its armor list");
    migrated = true;
  }
  // The stack-size rule holds whether or not a migration ran.
  const bool stackChanged = ValidateMaxStack();
  // True tells the caller that the item's data changed. Calling ValidateMaxStack inside this
  // expression would skip it after a migration, since || stops at the first true.
  return migrated || stackChanged;
}

// Registration does not look at itemType: a junk item with a buildingEntity still hands that
// building over.
void Item::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  // From the raw fields: an empty type is skipped, not replaced by the default.
  GameInstance::AddArmorTypes(std::vector<ArmorType*>{armorType});
  GameInstance::AddWeaponTypes(std::vector<WeaponType*>{weaponType});
  GameInstance::AddBuildingEntities(std::vector<Varkendel::BuildingEntity*>{buildingEntity});
  GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{petEntity});
  GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{mountEntity});
  // Damage elements and skills each have two sources, the bonus list and the item's single
  // damageAmount or skillLevel, so each takes two calls.
  GameInstance::AddDamageElements(DamageElementsOf(increaseDamages));
  GameInstance::AddDamageElements(std::vector<DamageElement*>{damageAmount.damageElement});
  GameInstance::AddSkills(SkillsOf(increaseSkillLevels));
  GameInstance::AddSkills(std::vector<BaseSkill*>{skillLevel.skill});
  GameInstance::AddEquipmentSets(std::vector<EquipmentSet*>{equipmentSet});
  GameInstance::AddPoolingWeaponLaunchEffects(equipmentModels);
  GameInstance::AddPoolingWeaponLaunchEffects(subEquipmentModels);
}

// The amounts are combined on the first call and kept, so a later change to requirement does not
// show in the result.
const AttributeDictionary& Item::GetRequireAttributeAmounts() const {
  if (!cacheRequireAttributeAmounts_) {
    AttributeDictionary amounts;
    GameDataHelpers::CombineAttributes(requirement.attributeAmounts, amounts, 1.0f);
    cacheRequireAttributeAmounts_ = std::move(amounts);
  }
  return *cacheRequireAttributeAmounts_;
}

// The default is written into the field even through a const item, so it is kept from then on.
// Without a game instance the field stays empty, null is returned and the next call tries again.
ArmorType* Item::GetArmorType() const {
  if (!armorType) {
    if (GameInstance* instance = GameInstance::Instance()) armorType = instance->DefaultArmorType();
  }
  return armorType;
}

std::string Item::GetEquipPosition() const {
  ArmorType* type = GetArmorType();
  return type ? type->Id() : std::string();
}

WeaponType* Item::GetWeaponType() const {
  if (!weaponType) {
    if (GameInstance* instance = GameInstance::Instance()) weaponType = instance->DefaultWeaponType();
  }
  return weaponType;
}

WeaponItemEquipType Item::GetEquipType() const {
  WeaponType* type = GetWeaponType();
  return type ? type->equipType : WeaponItemEquipType::OneHand;
}

void Item::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                   const CharacterItem& characterItem) {
  // An entity for which FindUser gives null leaves the item unused, without an error.
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UseLegacy(*this, *user, itemIndex, characterItem);
}

namespace {

// Gives null both for an empty skill and for one that does not implement the aiming interface, so
// callers need a single check.
ICustomAimController* SkillAim(BaseSkill* skill) { return dynamic_cast<ICustomAimController*>(skill); }

}  // namespace

bool Item::HasCustomAimControls() const {
  switch (itemType) {
    case LegacyItemType::Building: return true;
    case LegacyItemType::Skill: {
      ICustomAimController* aim = SkillAim(skillLevel.skill);
      // A skill can implement the interface and still answer false here.
      return aim && aim->HasCustomAimControls();
    }
    default: return false;
  }
}

std::optional<Engine::Vector3> Item::UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData&) {
  if (itemType == LegacyItemType::Skill) {
    ICustomAimController* aim = SkillAim(skillLevel.skill);
    if (!aim) return std::nullopt;
    // The caller's AimControlData is ignored and the skill gets the item's own level instead. It
    // travels in a std::any, so the reader must cast it to the exact type of skillLevel.level.
    return aim->UpdateAimControls(aimAxes, AimControlData{std::any(skillLevel.level)});
  }
  if (itemType == LegacyItemType::Building) {
    IBuildAimController* controller = IBuildAimController::Current();
    if (controller) return controller->UpdateBuildAimControls(aimAxes, buildingEntity);
  }
  return std::nullopt;
}

// Picks the receiver the same way as UpdateAimControls, so an aim ends where it was updated as
// long as itemType and the skill stay the same in between.
void Item::FinishAimControls(bool isCancel) {
  if (itemType == LegacyItemType::Skill) {
    if (ICustomAimController* aim = SkillAim(skillLevel.skill)) aim->FinishAimControls(isCancel);
  } else if (itemType == LegacyItemType::Building) {
    if (IBuildAimController* controller = IBuildAimController::Current()) controller->FinishBuildAimControls(isCancel);
  }
}
