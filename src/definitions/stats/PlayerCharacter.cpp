/*
 * Supplies a player class with its combined skills and its starting map and position, and checks
 * its starting equipment. Validation clears items that cannot be worn together and reports whether
 * anything changed; the right hand is checked before the left because the left's rules depend on
 * it. The equipment is then registered with the game instance along with the base data.
 */
#include "definitions/stats/PlayerCharacter.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "definitions/core/GameInstance.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/Log.h"

namespace {

IWeaponItem* AsWeapon(BaseItem* item) {
  return ItemExtension::IsWeapon(item) ? dynamic_cast<IWeaponItem*>(item) : nullptr;
}

bool HasWeaponType(const IWeaponItem* weapon) { return weapon && weapon->GetWeaponType(); }

// A weapon without weapon type has no way of being held.
std::optional<WeaponItemEquipType> EquipTypeOf(const IWeaponItem* weapon) {
  if (!HasWeaponType(weapon)) return std::nullopt;
  return weapon->GetEquipType();
}

}  // namespace

const SkillDictionary& PlayerCharacter::CacheSkillLevels() const {
  if (!cacheSkillLevels_) {
    SkillDictionary built;
    GameDataHelpers::CombineSkills(skillLevels, built);
    cacheSkillLevels_ = std::move(built);
  }
  return *cacheSkillLevels_;
}

// Without a map of its own the class takes the first non-null one in the order of the game
// instance's map table; null means there is none at all.
BaseMapInfo* PlayerCharacter::StartMap() const {
  if (startMap) return startMap;
  for (const auto& [id, map] : Varkendel::GameInstance::MapInfos())
    if (map) return map;
  return nullptr;
}

Engine::Vector3 PlayerCharacter::StartPosition() const {
  // The override is tested first, so a class using it needs no map and cannot reach the throw
  // below.
  if (useOverrideStartPosition) return overrideStartPosition;
  BaseMapInfo* map = StartMap();
  if (!map) throw std::logic_error("PlayerCharacter " + Id() + ": no start map to take the start position from");
  return map->StartPosition();
}

bool PlayerCharacter::Validate() {
  bool changed = BaseCharacter::Validate();
  // The call stands left of `||` so that it runs even when an earlier step already reported a
  // change.
  changed = ValidateHands() || changed;
  changed = ValidateArmorItems() || changed;
  return changed;
}

bool PlayerCharacter::ValidateHands() {
  bool changed = false;
  auto warn = [this](std::string_view message) { Engine::Log::Write(Engine::LogLevel::Warning, Name(), message); };

  IWeaponItem* rightWeapon = AsWeapon(rightHandEquipItem);
  if (rightHandEquipItem && !HasWeaponType(rightWeapon)) {
    warn("Right hand equipment is not weapon");
    rightHandEquipItem = nullptr;
    changed = true;
  }
  if (!leftHandEquipItem) return changed;

  BaseItem* left = leftHandEquipItem;
  IWeaponItem* leftWeapon = AsWeapon(left);
  const bool leftIsShield = ItemExtension::IsShield(left);
  const bool leftIsTypedWeapon = HasWeaponType(leftWeapon);
  // Empty when there is no typed right weapon. An empty value equals no equip type, so a shield
  // then passes the two-hand check.
  const std::optional<WeaponItemEquipType> rightEquipType = EquipTypeOf(rightWeapon);
  // Clearing the field does not end the checks, which go on with the values read above: a OneHand
  // weapon beside a OneHand right weapon logs two warnings.
  auto fail = [&](std::string_view message) {
    warn(message);
    leftHandEquipItem = nullptr;
    changed = true;
  };
  if (!leftIsShield && !leftIsTypedWeapon) fail("Left hand equipment is not weapon or shield");
  if (leftIsShield && rightEquipType == WeaponItemEquipType::TwoHand)
    fail("Cannot set left hand equipment because it's equipping two hand weapon");
  // Skipped when the right hand holds no weapon, so a left weapon alone is judged only by its own
  // equip type below.
  if (leftIsTypedWeapon && rightWeapon && rightEquipType != WeaponItemEquipType::OneHandCanDual)
    fail("Cannot set left hand equipment because it's equipping one hand weapon which cannot equip dual");
  const std::optional<WeaponItemEquipType> leftEquipType = EquipTypeOf(leftWeapon);
  if (leftEquipType == WeaponItemEquipType::OneHand || leftEquipType == WeaponItemEquipType::TwoHand)
    fail("Left hand weapon cannot be OneHand or TwoHand");
  return changed;
}

bool PlayerCharacter::ValidateArmorItems() {
  bool changed = false;
  std::set<std::string> takenPositions;
  for (BaseItem*& entry : armorItems) {
    if (!entry) continue;
    auto* armor = ItemExtension::IsArmor(entry) ? dynamic_cast<IArmorItem*>(entry) : nullptr;
    // `insert` reports false for a position already taken, so the first armor keeps it. Positions
    // A, A, B leave A, null, B: the slot is emptied, not removed, and the list keeps its length.
    if (armor && takenPositions.insert(armor->GetEquipPosition()).second) continue;
    entry = nullptr;
    changed = true;
  }
  return changed;
}

void PlayerCharacter::PrepareRelatesData() {
  BaseCharacter::PrepareRelatesData();
  Varkendel::GameInstance::AddItems(armorItems);
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{rightHandEquipItem, leftHandEquipItem});
}
