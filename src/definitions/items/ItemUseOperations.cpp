/*
 * Applies the effect of using a carried item to the character that uses it. Potions and pets first
 * spend one unit and act only if that succeeded, while mounts spend nothing here. The legacy
 * item's kind selects one of those paths or a player progression call, which receives the item
 * index. A use that cannot go ahead returns silently, except that a failed attribute or skill gain
 * sends the user a message.
 */
#include "definitions/items/ItemUseOperations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/character/rules/PlayerCharacterProgression.h"
#include "definitions/items/IItemUser.h"
#include "definitions/items/Item.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "kinds/types/GameEntityTypes.h"

namespace {

// The stack the caller named must be the one at the index: consuming another is never right.
bool IsStackAt(ICharacterData& data, int16_t itemIndex, const CharacterItem& characterItem) {
  const IList<CharacterItemPtr>& items = data.NonEquipItems();
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= items.Count()) return false;
  const CharacterItemPtr& stack = items.At(static_cast<size_t>(itemIndex));
  return stack && stack->dataId == characterItem.dataId;
}

// Callers must stop on false: the effect is due only once a unit has really been taken.
bool ConsumeOne(IItemUser& user, int16_t itemIndex, const CharacterItem& characterItem) {
  ICharacterData& data = user.ItemUserData();
  if (!IsStackAt(data, itemIndex, characterItem)) return false;
  if (!CharacterInventoryExtension::DecreaseItemsByIndex(data, itemIndex, 1)) return false;
  CharacterInventoryExtension::FillEmptySlots(data, false);
  return true;
}

// Toward zero, held inside the 16-bit range (a float outside it has no defined conversion).
int16_t TruncatedAmount(float amount) {
  // NaN would pass through the clamp below, so non-finite values become 0 first.
  if (!std::isfinite(amount)) return 0;
  // 3.9 gives 3, -3.9 gives -3 and 40000 gives 32767.
  return static_cast<int16_t>(std::clamp(std::trunc(amount), -32768.0f, 32767.0f));
}

}  // namespace

// Null when the entity does not implement the item user interface.
IItemUser* ItemUseOperations::FindUser(Varkendel::BaseCharacterEntity& characterEntity) {
  return dynamic_cast<IItemUser*>(&characterEntity);
}

void ItemUseOperations::UsePotion(int32_t dataId, IItemUser& user, int16_t itemIndex,
                                  const CharacterItem& characterItem) {
  if (!user.CanUseItem() || characterItem.level <= 0) return;
  // Read before consuming: the last unit's record may leave the list.
  const int16_t level = characterItem.level;
  if (!ConsumeOne(user, itemIndex, characterItem)) return;
  user.ApplyBuff(dataId, BuffType::PotionBuff, level);
}

void ItemUseOperations::UsePet(int32_t dataId, IItemUser& user, int16_t itemIndex, const CharacterItem& characterItem) {
  if (!user.CanUseItem() || characterItem.level <= 0) return;
  const int16_t level = characterItem.level;
  const int32_t exp = characterItem.exp;
  // Existing pets are dismissed only after the item is spent, so a failed use leaves them in
  // place.
  if (!ConsumeOne(user, itemIndex, characterItem)) return;

  IList<CharacterSummonPtr>& summons = user.ItemUserData().Summons();
  // Walked from the end so a removal does not shift entries still to be visited; with three
  // summons, i takes 2, 1 and 0.
  for (size_t i = summons.Count(); i-- > 0;) {
    // Held by value, since the comparison below needs it after UnSummon may have changed the list.
    CharacterSummonPtr summon = summons.At(i);
    if (!summon || summon->type != SummonType::Pet) continue;
    user.UnSummon(*summon);
    // Unsummoning may already have changed the list; remove this record only where it still is.
    if (i < summons.Count() && summons.At(i) == summon) summons.RemoveAt(i);
  }
  CharacterSummonPtr pet = CharacterSummon::Create(SummonType::Pet, dataId);
  user.Summon(*pet, level, 0.0f, exp);
  // Added after the loop, which would otherwise dismiss the new pet as well.
  summons.Add(pet);
}

void ItemUseOperations::UseMount(Varkendel::VehicleEntity* mountEntity, IItemUser& user,
                                 const CharacterItem& characterItem) {
  if (!user.CanUseItem() || characterItem.level <= 0 || !mountEntity) return;
  user.Mount(mountEntity);
}

void ItemUseOperations::UseLegacy(const Item& item, IItemUser& user, int16_t itemIndex,
                                  const CharacterItem& characterItem) {
  // The progression cases below make no such test themselves, so this one covers them.
  if (!user.CanUseItem()) return;
  // Null for a user without player data; the progression cases then do nothing.
  IPlayerCharacterData* player = user.ItemUserPlayerData();
  GameMessage::Type code = GameMessage::Type::None;
  switch (item.itemType) {
    case LegacyItemType::Potion: UsePotion(item.DataId(), user, itemIndex, characterItem); break;
    case LegacyItemType::Pet: UsePet(item.DataId(), user, itemIndex, characterItem); break;
    case LegacyItemType::Mount: UseMount(item.mountEntity, user, characterItem); break;
    case LegacyItemType::AttributeIncrease:
      if (!player || !item.attributeAmount.attribute) break;
      if (!PlayerCharacterProgression::AddAttribute(*player, code, item.attributeAmount.attribute->DataId(),
                                                    TruncatedAmount(item.attributeAmount.amount), itemIndex))
        user.SendServerGameMessage(code);
      break;
    case LegacyItemType::AttributeReset:
      if (player) PlayerCharacterProgression::ResetAttributes(*player, itemIndex);
      break;
    case LegacyItemType::SkillLearn:
      if (!player || !item.skillLevel.skill) break;
      if (!PlayerCharacterProgression::AddSkill(*player, code, item.skillLevel.skill->DataId(), item.skillLevel.level,
                                                itemIndex))
        user.SendServerGameMessage(code);
      break;
    case LegacyItemType::SkillReset:
      if (player) PlayerCharacterProgression::ResetSkills(*player, itemIndex);
      break;
    // Kinds not listed above have no effect when used.
    default: break;
  }
}
