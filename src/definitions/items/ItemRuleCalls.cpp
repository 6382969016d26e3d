/*
 * Forwards currency checks, charges and socket limits to the gameplay rule held by the current
 * game instance. The rule is looked up afresh on each call, so replacing the instance or its rule
 * takes effect at once. Two look-ups serve two policies: one returns null when there is no rule,
 * the other builds on it and throws.
 */
#include "definitions/items/ItemRuleCalls.h"

#include <stdexcept>

#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/skills/BaseGameplayRule.h"

namespace {

// Null when either the instance or its rule is absent, so callers must test the result.
const BaseGameplayRule* FindRule() {
  Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  return instance ? instance->GameplayRule() : nullptr;
}

const BaseGameplayRule& Rule() {
  const BaseGameplayRule* rule = FindRule();
  if (!rule) throw std::logic_error("item operation without a game instance and gameplay rule");
  return *rule;
}

}  // namespace

bool ItemRuleCalls::CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character, const ItemRefineLevel& level) {
  return Rule().CurrenciesEnoughToRefineItem(character, level);
}

void ItemRuleCalls::DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character, const ItemRefineLevel& level) {
  Rule().DecreaseCurrenciesWhenRefineItem(character, level);
}

bool ItemRuleCalls::CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character, const ItemRepairPrice& price) {
  return Rule().CurrenciesEnoughToRepairItem(character, price);
}

void ItemRuleCalls::DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character, const ItemRepairPrice& price) {
  Rule().DecreaseCurrenciesWhenRepairItem(character, price);
}

bool ItemRuleCalls::CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character, const ItemCraft& craft) {
  return Rule().CurrenciesEnoughToCraftItem(character, craft);
}

void ItemRuleCalls::DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character, const ItemCraft& craft) {
  Rule().DecreaseCurrenciesWhenCraftItem(character, craft);
}

uint8_t ItemRuleCalls::GetItemMaxSocket(const IPlayerCharacterData& character, const CharacterItem& item) {
  // Uses the look-up that does not throw, so sockets can be counted before a rule is set up. An
  // item without equipment data then has zero sockets.
  if (const BaseGameplayRule* rule = FindRule()) return rule->GetItemMaxSocket(character, item);
  const IEquipmentItem* equipment = item.GetEquipmentItem();
  return equipment ? equipment->GetMaxSocket() : uint8_t{0};
}
