/*
 * Turns a hotkey use into a skill or item action. A use first drops the queued skill, then splits
 * by hotkey type. The skill branch queues a learned skill at its cached level. The item branch
 * finds a slot in the non-equipped items and lets the item's kind decide what happens: equip,
 * queue its skill, open the building dialog or ask the server to use it. An id that names equipped
 * gear takes it off instead.
 */
#include "base/records/BaseGameData.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ISkillItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/hotkeys/UICharacterHotkeys.h"

namespace Varkendel {

namespace {
constexpr int32_t kHotkeySkill = 1;
constexpr int32_t kHotkeyItem = 2;
}  // namespace

// The queue is cleared before the character check and for any type, so a hotkey use cancels a
// waiting skill even when nothing else follows.
void PlayerCharacterController::UseHotkey(int32_t hotkeyType, const std::string& relateId,
                                          std::optional<Engine::Vector3> aimPosition) {
  ClearQueueUsingSkill();
  CharacterEntity* character = Character();
  if (!character) return;
  if (hotkeyType == kHotkeySkill) UseHotkeySkill(*character, relateId, aimPosition);
  if (hotkeyType == kHotkeyItem) UseHotkeyItem(*character, relateId, aimPosition);
}

// An item card's use goes through the hotkey bar's hidden slot, so an item that aims first aims
// as it would from a slot; the slot's use comes back here as a hotkey use.
void PlayerCharacterController::UseItemHotkey(const std::string& characterItemId) {
  UICharacterHotkeys::SetupAndUseOtherHotkey(HotkeyType::Item, characterItemId);
}

// The level comes from the character's caches, not from the definition: without caches, or with
// the skill unlearned, it is 0 and nothing is queued.
void PlayerCharacterController::UseHotkeySkill(CharacterEntity& character, const std::string& id,
                                               std::optional<Engine::Vector3> aimPosition) {
  BaseSkill* skill = nullptr;
  if (!GameInstance::Skills().TryGetValue(BaseGameData::MakeDataId(id), skill) || !skill) return;
  const CharacterDataCache* caches = character.Caches();
  const int16_t level = caches ? caches->GetSkill(skill->DataId()) : 0;
  if (level <= 0) return;
  SetQueueUsingSkill(aimPosition, skill, level);
}

// The id can be a data id, which finds a slot holding that kind of item, or the id of one
// particular item. The definition lookup tells the two apart.
void PlayerCharacterController::UseHotkeyItem(CharacterEntity& character, const std::string& id,
                                              std::optional<Engine::Vector3> aimPosition) {
  int32_t index = -1;
  BaseItem* definition = nullptr;
  if (GameInstance::Items().TryGetValue(BaseGameData::MakeDataId(id), definition) && definition) {
    index = CharacterInventoryExtension::IndexOfNonEquipItem(character, definition->DataId());
    if (index < 0) return;
  } else {
    InventoryType inventoryType{};
    int32_t itemIndex = -1;
    uint8_t weaponSet = 0;
    CharacterItemPtr item;
    if (CharacterInventoryExtension::IsEquipped(character, id, inventoryType, itemIndex, weaponSet, item)) {
      // The animation call comes before the request here; when equipping, it waits until
      // RequestEquipItem returns true.
      if (!character.isAttackingOrUsingSkill) character.CallAllPlayEquipAnimation();
      character.RequestUnEquipItem(inventoryType, static_cast<int16_t>(itemIndex), weaponSet);
      return;
    }
    index = CharacterInventoryExtension::IndexOfNonEquipItem(character, id);
    if (index < 0) return;
  }
  const CharacterItemPtr& item = character.NonEquipItems()[static_cast<size_t>(index)];
  if (!item || !item->GetItem()) return;
  // Unequipping has already returned above, so being under water or mounted stops the uses below
  // but not taking gear off.
  if (Has(character.GetMovementState(), MovementState::IsUnderWater) || character.PlayerMountingStatus() > 0) return;
  const auto slot = static_cast<int16_t>(index);
  if (item->GetEquipmentItem()) {
    if (character.RequestEquipItem(slot) && !character.isAttackingOrUsingSkill) character.CallAllPlayEquipAnimation();
  } else if (const ISkillItem* skillItem = item->GetSkillItem()) {
    // The slot goes along with the skill, unlike in UseHotkeySkill, so the queued use stays tied
    // to this item.
    SetQueueUsingSkill(aimPosition, skillItem->GetUsingSkill(), skillItem->GetUsingSkillLevel(), slot);
  } else if (item->GetBuildingItem()) {
    // A character still walking to a clicked point would leave the building spot, so the
    // destination goes before the dialog opens.
    destination_.reset();
    character.StopMove();
    SetBuildingItemIndex(slot);
    ShowConstructBuildingDialog();
  } else if (item->GetUsableItem()) {
    if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(&character)) player->CallServerUseItem(slot);
  }
}

}  // namespace Varkendel
