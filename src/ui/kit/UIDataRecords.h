#pragma once

// The value records the RPG windows hand their entries: a character element or definition
// together with the level, amount or place it is shown for. Copying a record copies its fields;
// the elements and definitions it refers to are shared, never copied. A level given as a wider
// integer keeps only its low 16 bits, read as signed.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/records/InventoryType.h"
#include "base/utils/MinMaxFloat.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/stats/Buff.h"
#include "definitions/world/QuestTask.h"

class Attribute;
class BaseItem;
class BaseSkill;
class DamageElement;
class EquipmentSet;

namespace Varkendel {

struct UICharacterItemData {
  std::shared_ptr<CharacterItem> characterItem;
  int16_t targetLevel = 0;
  InventoryType inventoryType = InventoryType::NonEquipItems;

  UICharacterItemData() = default;
  // Shown at the record's own level.
  UICharacterItemData(std::shared_ptr<CharacterItem> item, InventoryType inventoryType);
  UICharacterItemData(std::shared_ptr<CharacterItem> item, int32_t level, InventoryType inventoryType);
  // A new record of one piece of `item` at `level` (with a new id), shown at that level.
  UICharacterItemData(const BaseItem& item, int32_t level, InventoryType inventoryType);
};

struct UICharacterSkillData {
  std::shared_ptr<CharacterSkill> characterSkill;
  int16_t targetLevel = 0;

  UICharacterSkillData() = default;
  UICharacterSkillData(std::shared_ptr<CharacterSkill> skill, int32_t level);
  explicit UICharacterSkillData(std::shared_ptr<CharacterSkill> skill);  // at its own level
  UICharacterSkillData(const BaseSkill& skill, int32_t level);
};

struct UICharacterAttributeData {
  std::shared_ptr<CharacterAttribute> characterAttribute;
  float targetAmount = 0;

  UICharacterAttributeData() = default;
  UICharacterAttributeData(std::shared_ptr<CharacterAttribute> attribute, float amount);
  explicit UICharacterAttributeData(std::shared_ptr<CharacterAttribute> attribute);  // its own amount
  UICharacterAttributeData(const Attribute& attribute, int32_t level);
};

// An item of the owning character by its place; index -1 names no item yet.
struct UIOwningCharacterItemData {
  InventoryType inventoryType = InventoryType::NonEquipItems;
  int32_t indexOfData = -1;

  UIOwningCharacterItemData() = default;
  UIOwningCharacterItemData(InventoryType inventoryType, int32_t indexOfData)
      : inventoryType(inventoryType), indexOfData(indexOfData) {}
};

struct UIArmorAmountData {
  const DamageElement* damageElement = nullptr;
  float amount = 0;

  UIArmorAmountData() = default;
  UIArmorAmountData(const DamageElement* damageElement, float amount) : damageElement(damageElement), amount(amount) {}
};

struct UIDamageElementAmountData {
  const DamageElement* damageElement = nullptr;
  MinMaxFloat amount;

  UIDamageElementAmountData() = default;
  UIDamageElementAmountData(const DamageElement* damageElement, float min, float max)
      : damageElement(damageElement), amount{min, max} {}
};

struct UIDamageElementInflictionData {
  const DamageElement* damageElement = nullptr;
  float infliction = 0;

  UIDamageElementInflictionData() = default;
  UIDamageElementInflictionData(const DamageElement* damageElement, float infliction)
      : damageElement(damageElement), infliction(infliction) {}
};

struct UIQuestTaskData {
  QuestTask questTask;
  int32_t progress = 0;

  UIQuestTaskData() = default;
  UIQuestTaskData(const QuestTask& questTask, int32_t progress) : questTask(questTask), progress(progress) {}
};

struct UIEquipmentSetData {
  const EquipmentSet* equipmentSet = nullptr;
  int32_t equippedCount = 0;

  UIEquipmentSetData() = default;
  UIEquipmentSetData(const EquipmentSet* equipmentSet, int32_t equippedCount)
      : equipmentSet(equipmentSet), equippedCount(equippedCount) {}
};

// The socket contents of an item: the list itself is shared with whoever handed it in (an item
// record's own list, through an aliasing pointer), so every copy sees its changes.
struct UIEquipmentSocketsData {
  std::shared_ptr<std::vector<int32_t>> sockets;
  int32_t maxSocket = 0;

  UIEquipmentSocketsData() = default;
  UIEquipmentSocketsData(std::shared_ptr<std::vector<int32_t>> sockets, int32_t maxSocket)
      : sockets(std::move(sockets)), maxSocket(maxSocket) {}
};

struct UIBuffData {
  Buff buff;
  int16_t targetLevel = 0;

  UIBuffData() = default;
  UIBuffData(const Buff& buff, int32_t level) : buff(buff), targetLevel(static_cast<int16_t>(level)) {}
};

}  // namespace Varkendel
