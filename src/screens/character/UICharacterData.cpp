// The sheet's recomputation: totals, weight and slots, weapon hands, tables, attributes, buffs.

#include "base/records/BaseGameData.h"
#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterItemRules.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/Object.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/SubViews.h"
#include "screens/character/UICharacter.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

std::string DamageLine(const MinMaxFloat& sum) {
  return UiTexts::Format(TranslationManager::uiFormatDamageAmount,
                         {AmountTexts::Spaced(sum.min, 0), AmountTexts::Spaced(sum.max, 0)});
}

// The hand's table: the bonuses plus the hand's own weapon; none for a hand without a weapon.
bool HandTable(const CharacterItemPtr& hand, const ICharacterData& character, const DamageDictionary& bonuses,
               DamageDictionary& table) {
  // An item that is not a weapon counts as an unarmed hand; the table is then left as the caller
  // passed it.
  if (!hand || !hand->GetWeaponItem()) return false;
  table = bonuses;
  // The bonuses go into each armed hand in full and are not split. A bonus of 2 to 3 on a weapon
  // of 10 to 15 gives 12 to 18, and a second weapon gets the same 2 to 3 again.
  GameDataHelpers::CombineDamages(table, CharacterItemRules::GetDamageAmount(*hand, character));
  return true;
}

// Hides the view of an unarmed hand without touching its data; an armed hand is shown again first,
// since an earlier update may have hidden it.
void ShowHand(UIDamageElementAmounts* view, bool armed, const DamageDictionary& table) {
  if (!view) return;
  if (!armed) {
    HideSubView(view);
    return;
  }
  view->isBonus = false;
  view->Show();
  view->SetData(table);
}

}  // namespace

// Works in a fixed order: clear the totals, compute skills, compute the other totals, add the set
// bonuses, then fill the views. The views read the cached totals, so any new contribution has to
// go in before UpdateWeaponDamages.
void UICharacter::UpdateData() {
  BindParts();
  // Runs only when the record pointer changes, so later updates with the same pointer do not touch
  // the record here.
  if (data_ != shownEntityFor_) {
    // Read while the record is fresh: a live character is then watched through a weak handle.
    shownEntityFor_ = data_;
    // The cast yields null for a record that is not an engine object. The const_cast is needed
    // because dynamic_cast cannot remove const.
    shownEntity_ = data_ ? dynamic_cast<Engine::Object*>(const_cast<ICharacterData*>(data_)) : nullptr;
  }
  // The maps are members that survive between updates, so without clearing, the Combine calls
  // below would add to the previous totals.
  cacheStats_ = CharacterStats{};
  cacheAttributes_.clear();
  cacheResistances_.clear();
  cacheArmors_.clear();
  cacheDamages_.clear();
  cacheSkills_.clear();
  cacheEquipmentSets_.clear();
  const ICharacterData* character = Character();
  if (!character) {
    // Without a character the totals stay empty, and the buff list is told so that it hides its
    // cards and forgets the old character.
    if (UICharacterBuffs* buffs = uiCharacterBuffs.Get()) buffs->UpdateData(nullptr);
    return;
  }
  using X = CharacterStatsExtension;
  // Must come first: the calls below may receive a pointer to this map.
  cacheSkills_ = X::GetSkills(character, true);
  // Each total has its own buff switch. With showArmorWithBuffs off, for instance, GetArmors gets
  // false and a null skill map, while the stats may still include buffs.
  const auto skillsFor = [this](bool withBuffs) { return withBuffs ? &cacheSkills_ : nullptr; };
  GameDataHelpers::CombineAttributes(
      cacheAttributes_, X::GetAttributes(character, true, showAttributeWithBuffs, skillsFor(showAttributeWithBuffs)));
  GameDataHelpers::CombineResistances(cacheResistances_, X::GetResistances(character, true, showResistanceWithBuffs,
                                                                           skillsFor(showResistanceWithBuffs)));
  GameDataHelpers::CombineArmors(cacheArmors_,
                                 X::GetArmors(character, true, showArmorWithBuffs, skillsFor(showArmorWithBuffs)));
  GameDataHelpers::CombineDamages(
      cacheDamages_, X::GetIncreaseDamages(character, true, showDamageWithBuffs, skillsFor(showDamageWithBuffs)));
  cacheStats_ = X::GetStats(character, true, showStatsWithBuffs, skillsFor(showStatsWithBuffs));
  // Takes all the totals filled above, so it has to follow them; run earlier, the assignment to
  // cacheStats_ would overwrite its stat bonuses.
  X::GetEquipmentSetBonus(character, cacheStats_, cacheAttributes_, cacheResistances_, cacheArmors_, cacheDamages_,
                          cacheSkills_, cacheEquipmentSets_, true);

  // Can be null, in which case weight and slots are written as 0 of 0.
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(character);
  if (TextWrapper* text = uiTextWeightLimit.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatCurrentWeight,
                                  {AmountTexts::Spaced(caches ? caches->TotalItemWeight() : 0, 2),
                                   AmountTexts::Spaced(caches ? caches->LimitItemWeight() : 0, 2)}));
  }
  if (TextWrapper* text = uiTextSlotLimit.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatCurrentSlot,
                                  {AmountTexts::Spaced(caches ? caches->TotalItemSlot() : 0, 0),
                                   AmountTexts::Spaced(caches ? caches->LimitItemSlot() : 0, 0)}));
  }
  // Uses cacheDamages_ as the bonus table, so the set bonuses must already be in it.
  UpdateWeaponDamages(*character);

  if (UICharacterStats* stats = uiCharacterStats.Get()) {
    stats->displayType = UICharacterStats::DisplayType::Simple;
    stats->isBonus = false;
    stats->SetData(cacheStats_);
  }
  if (UIResistanceAmounts* view = uiCharacterResistances.Get()) {
    view->isBonus = false;
    view->SetData(cacheResistances_);
  }
  if (UIDamageElementAmounts* view = uiCharacterElementalDamages.Get()) {
    view->isBonus = false;
    view->SetData(cacheDamages_);
  }
  if (UIArmorAmounts* view = uiCharacterArmors.Get()) {
    view->isBonus = false;
    view->SetData(cacheArmors_);
  }
  // Reads its totals from cacheAttributes_, which is final by now.
  UpdateAttributeEntries(*character);
  if (UICharacterBuffs* buffs = uiCharacterBuffs.Get()) buffs->UpdateData(character);
}

void UICharacter::UpdateWeaponDamages(const ICharacterData& character) {
  // Can be null; the short-circuit tests below then leave both hands unarmed without reading the
  // set.
  const EquipWeapons* weapons = CharacterStatsExtension::GetActiveWeaponSet(character);
  DamageDictionary right;
  DamageDictionary left;
  const bool rightArmed = weapons && HandTable(weapons->rightHand, character, cacheDamages_, right);
  const bool leftArmed = weapons && HandTable(weapons->leftHand, character, cacheDamages_, left);
  if (TextWrapper* text = uiTextWeaponDamages.Get()) {
    // Two armed hands give two lines, right hand first. With only the left armed, lines is still
    // empty, so no line break comes before its damage.
    std::string lines;
    if (rightArmed) lines = DamageLine(GameDataHelpers::GetSumDamages(right));
    if (leftArmed) {
      if (!lines.empty()) lines += "\n";
      lines += DamageLine(GameDataHelpers::GetSumDamages(left));
    }
    if (!rightArmed && !leftArmed) {
      // The bare-handed attack: the default weapon at level 1, without the bonuses.
      GameInstance* instance = GameInstance::Instance();
      // Null without a game instance or when the default weapon is not a BaseItem; range then
      // keeps its initial value and the line is still written.
      const auto* defaultWeapon = instance ? dynamic_cast<const BaseItem*>(instance->DefaultWeaponItem()) : nullptr;
      MinMaxFloat range;
      if (defaultWeapon)
        range = CharacterItemRules::GetDamageAmount(*CharacterItem::Create(*defaultWeapon, 1, 1), character).second;
      lines = DamageLine(range);
    }
    text->SetText(lines);
  }
  // The tables follow the real weapons only: a bare-handed character gets a damage line but both
  // tables are hidden.
  ShowHand(uiRightHandDamages.Get(), rightArmed, right);
  ShowHand(uiLeftHandDamages.Get(), leftArmed, left);
}

void UICharacter::UpdateAttributeEntries(const ICharacterData& character) {
  // Goes through the attribute views, not the character's records, so an attribute the character
  // has no record of still gets an entry.
  for (const auto& [attribute, ref] : CacheUICharacterAttributes()) {
    UICharacterAttribute* entry = ref.Get();
    if (!entry) continue;
    // Negative when the character has no such attribute; a temporary record with amount 0 then
    // stands in, and the negative index is passed on to Setup.
    const int32_t index = CharacterDataExtension::IndexOfAttribute(character, attribute->DataId());
    CharacterAttributePtr record =
        index >= 0 ? character.Attributes().At(static_cast<size_t>(index)) : CharacterAttribute::Create(*attribute, 0);
    // The entry gets both numbers: a record with 5 points may come with a total of 8. An attribute
    // missing from the totals counts as 0.
    const auto total = cacheAttributes_.find(attribute);
    entry->Setup(UICharacterAttributeData(record, total != cacheAttributes_.end() ? total->second : 0), &character,
                 index);
    entry->Show();
  }
}

}  // namespace Varkendel
