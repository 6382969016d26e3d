/*
 * Writes a stat record into its texts. An update collects the single-stat text pointers, lets
 * `CharacterStats::GetText` format the data with the rate and bonus settings, and puts the
 * returned joined string into the common text. Both activation and update go through the binding
 * step, so either may come first.
 */
#include "screens/character/UICharacterStats.h"

#include <string>
#include "screens/character/NamedChildren.h"

#include "engine/core/GameObject.h"

namespace Varkendel {

void UICharacterStats::UpdateData() {
  BindParts();
  CharacterStats::TextTargets targets;
  targets.hp = uiTextHp.Get();
  targets.mp = uiTextMp.Get();
  targets.armor = uiTextArmor.Get();
  targets.accuracy = uiTextAccuracy.Get();
  targets.evasion = uiTextEvasion.Get();
  targets.criRate = uiTextCriRate.Get();
  targets.criDmgRate = uiTextCriDmgRate.Get();
  targets.blockRate = uiTextBlockRate.Get();
  targets.blockDmgRate = uiTextBlockDmgRate.Get();
  targets.moveSpeed = uiTextMoveSpeed.Get();
  targets.atkSpeed = uiTextAtkSpeed.Get();
  targets.weightLimit = uiTextWeightLimit.Get();
  targets.slotLimit = uiTextSlotLimit.Get();
  targets.stamina = uiTextStamina.Get();
  targets.food = uiTextFood.Get();
  targets.water = uiTextWater.Get();
  const std::string all = CharacterStats::GetText(data_, displayType == DisplayType::Rate, isBonus, targets);
  if (TextWrapper* text = uiTextStats.Get()) {
    // An empty joined string switches the text's object off; the next non-empty one switches it on
    // again.
    text->GetGameObject().SetActive(!all.empty());
    text->SetText(all);
  }
}

void UICharacterStats::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UICharacterStats::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiTextStats, GetGameObject(), "All");
}

}  // namespace Varkendel
