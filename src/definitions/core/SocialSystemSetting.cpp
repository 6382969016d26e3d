/*
 * Checks and takes the price of founding a guild. CanCreateGuild only reads the character, while
 * DecreaseCreateGuildResource changes it and does not repeat the check, so callers run them in
 * that order. Both leave currency to the current gameplay rule and handle the required items
 * through the inventory helpers.
 */
#include "definitions/core/SocialSystemSetting.h"

#include <stdexcept>

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"

namespace {

// A game without a game instance or gameplay rule cannot price anything: a set-up fault.
const BaseGameplayRule& Rule() {
  Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  if (!instance || !instance->GameplayRule()) throw std::logic_error("guild founding needs a gameplay rule");
  return *instance->GameplayRule();
}

}  // namespace

bool SocialSystemSetting::CanCreateGuild(const IPlayerCharacterData& character) const {
  GameMessage::Type message = GameMessage::Type::None;
  return CanCreateGuild(character, message);
}

bool SocialSystemSetting::CanCreateGuild(const IPlayerCharacterData& character, GameMessage::Type& message) const {
  // Clears whatever the caller's variable held, so success always reports None.
  message = GameMessage::Type::None;
  // Currency is tested first, so a character short of both gold and items gets NotEnoughGold.
  if (!Rule().CurrenciesEnoughToCreateGuild(character, *this)) {
    message = GameMessage::Type::NotEnoughGold;
    return false;
  }
  for (const ItemAmount& entry : createGuildRequireItems) {
    if (!entry.item) continue;
    if (CharacterInventoryExtension::CountNonEquipItems(&character, entry.item->DataId()) < entry.amount) {
      message = GameMessage::Type::NotEnoughItems;
      return false;
    }
  }
  return true;
}

void SocialSystemSetting::DecreaseCreateGuildResource(IPlayerCharacterData& character) const {
  if (!createGuildRequireItems.empty()) {
    const bool isLimitSlot = CharacterInventoryExtension::IsLimitInventorySlot();
    for (const ItemAmount& entry : createGuildRequireItems) {
      // Skips entries that take nothing, and keeps a negative amount from reaching DecreaseItems.
      if (!entry.item || entry.amount <= 0) continue;
      CharacterInventoryExtension::DecreaseItems(character, entry.item->DataId(), entry.amount, isLimitSlot);
    }
    // Runs once, after the last removal, rather than after each entry.
    CharacterInventoryExtension::FillEmptySlots(character, false);
  }
  Rule().DecreaseCurrenciesWhenCreateGuild(character, *this);
}
