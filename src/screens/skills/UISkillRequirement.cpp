/*
 * Fills a requirement panel from the skill held in its data record, handling the level label, the
 * attribute list and the skill list one after another. UpdateData and Awake both go through
 * BindParts, so whichever runs first looks up the child parts. A record without a skill hides all
 * three parts instead of leaving old values on show.
 */
#include "screens/skills/UISkillRequirement.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UISkillLevels.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UISkillRequirement::UpdateData() {
  // Data can arrive before Awake has run, so the parts are bound here too.
  BindParts();
  // Null both for a record without a character skill and for one whose GetSkill gives nothing; the
  // branches below test only this pointer.
  const BaseSkill* skill = data_.characterSkill ? data_.characterSkill->GetSkill() : nullptr;
  if (TextWrapper* text = uiTextRequireLevel.Get()) {
    text->GetGameObject().SetActive(skill != nullptr);
    if (skill) {
      text->SetText(UiTexts::Format(TranslationManager::uiFormatRequireLevel,
                                    AmountTexts::Spaced(skill->GetRequireCharacterLevel(data_.targetLevel), 0)));
    }
  }
  if (UIAttributeAmounts* view = uiRequireAttributeAmounts.Get()) {
    if (!skill) {
      HideSubView(view);
    } else {
      // The mode is set before SetData, so it is already in place when the amounts arrive.
      view->isBonus = false;
      view->displayType = UIAttributeAmounts::DisplayType::Requirement;
      view->Show();
      view->SetData(skill->CacheRequireAttributeAmounts());
    }
  }
  if (UISkillLevels* view = uiRequireSkillLevels.Get()) {
    if (!skill) {
      HideSubView(view);
    } else {
      view->isBonus = false;
      view->displayType = UISkillLevels::DisplayType::Requirement;
      view->Show();
      view->SetData(skill->CacheRequireSkillLevels());
    }
  }
}

void UISkillRequirement::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UISkillRequirement::BindParts() {
  // Set once and never reset: later calls return here and repeat no child lookup.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextRequireLevel, self, "RequireLevel");
  NamedChildren::Bind(uiRequireAttributeAmounts, self, "RequireAttributes");
  NamedChildren::Bind(uiRequireSkillLevels, self, "RequireSkills");
}

}  // namespace Varkendel
