/*
 * Shows one character class: its texts, icon and the stats, attributes, resistances and skills it
 * starts with. Setting the data leads to UpdateData, which binds the child views if needed and
 * then pushes values into each one that exists. The same view can serve as a selectable list row,
 * for which Awake wires the marker and the button.
 */
#include "screens/character/UICharacterClass.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/BaseCharacter.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/ViewIcons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UICharacterClass::Awake() {
  // Bound ahead of the base Awake, so the base already finds the marker set.
  Engine::ChildBinding::Bind(objectSelected, GetGameObject(), "Selected");
  UISelectionEntry::Awake();
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  BindParts();
}

void UICharacterClass::BindParts() {
  // The flag is set whether or not every child is found, so children added after the first call
  // are not picked up.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiStats, self, "Stats");
  NamedChildren::Bind(uiAttributes, self, "Attributes");
  NamedChildren::Bind(uiResistances, self, "Resistances");
  NamedChildren::Bind(uiSkills, self, "Skills");
}

void UICharacterClass::UpdateData() {
  BindParts();
  // May be null; each use below picks a fallback in that case.
  const BaseCharacter* characterClass = data_;
  if (TextWrapper* text = uiTextTitle.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                  characterClass ? characterClass->EntityName() : TranslationManager::unknownTitle));
  }
  if (TextWrapper* text = uiTextDescription.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, characterClass
                                                                          ? characterClass->EntityDescription()
                                                                          : TranslationManager::unknownDescription));
  }
  ViewIcons::Show(imageIcon.Get(), characterClass);
  // Without a class the tables show their empty state.
  if (UICharacterStats* stats = uiStats.Get()) {
    // Display type and bonus flag are set before SetData, so the table has them when it receives
    // its values.
    stats->displayType = UICharacterStats::DisplayType::Simple;
    stats->isBonus = false;
    stats->SetData(characterClass ? characterClass->GetCharacterStats(1) : CharacterStats{});
  }
  if (UIAttributeAmounts* attributes = uiAttributes.Get()) {
    attributes->displayType = UIAttributeAmounts::DisplayType::Simple;
    attributes->isBonus = false;
    attributes->SetData(characterClass ? characterClass->GetCharacterAttributes(1) : AttributeDictionary{});
  }
  if (UIResistanceAmounts* resistances = uiResistances.Get()) {
    resistances->isBonus = false;
    resistances->SetData(characterClass ? characterClass->GetCharacterResistances(1) : ResistanceDictionary{});
  }
  if (UISkillLevels* skills = uiSkills.Get()) {
    skills->displayType = UISkillLevels::DisplayType::Simple;
    skills->isBonus = false;
    // Unlike the three tables above, the skills are read without a level argument.
    skills->SetData(characterClass ? characterClass->CacheSkillLevels() : SkillDictionary{});
  }
}

}  // namespace Varkendel
