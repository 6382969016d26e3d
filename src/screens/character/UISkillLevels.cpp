/*
 * Writes skill levels into one text per skill and a joined text. UpdateData fetches the lazily
 * built text cache, and Line words a single skill either plainly or against the level the owning
 * character has.
 */
#include "screens/character/UISkillLevels.h"

#include "base/text/TranslationManager.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/OwningCharacterCaches.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UISkillLevels::Line(const BaseSkill& skill, int16_t level) const {
  if (displayType == DisplayType::Requirement) {
    const CharacterDataCache* owning = OwningCharacterCaches();
    // Stays 0 when there is no owning character or it lacks the skill.
    int16_t current = 0;
    if (owning) {
      // The dictionary is keyed by non-const pointers; the cast only makes the key match, and the
      // skill is not changed.
      auto it = owning->Skills().find(const_cast<BaseSkill*>(&skill));
      if (it != owning->Skills().end()) current = it->second;
    }
    // A level equal to the requirement is enough: 2 against 3 is short, 3 against 3 is met.
    const std::string& format =
        current < level ? TranslationManager::uiFormatCurrentSkillNotEnough : TranslationManager::uiFormatCurrentSkill;
    return UiTexts::Format(format,
                           {skill.EntityName(), AmountTexts::Spaced(current, 0), AmountTexts::Spaced(level, 0)});
  }
  return UiTexts::Format(TranslationManager::uiFormatSkillLevel,
                         {skill.EntityName(), AmountTexts::Spaced(level, 0, isBonus)});
}

std::map<BaseSkill*, Engine::Ref<TextWrapper>>& UISkillLevels::CacheTextLevels() {
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    cacheTextLevels_ = AmountTexts::BuildCache(textLevels, &UISkillTextPair::skill);
    // Gives the texts a level 0 line at once, since later data may lack their skill.
    for (auto& [skill, text] : cacheTextLevels_) AmountTexts::Write(text.Get(), Line(*skill, 0));
  }
  return cacheTextLevels_;
}

void UISkillLevels::UpdateData() {
  auto& cache = CacheTextLevels();
  if (data_.empty()) {
    for (auto& [skill, text] : cache) AmountTexts::Write(text.Get(), Line(*skill, 0));
    AmountTexts::HideJoined(uiTextAllLevels.Get());
    return;
  }
  AmountTexts::WriteTable(
      data_, cache, uiTextAllLevels.Get(), [this](const BaseSkill& s, int16_t v) { return Line(s, v); },
      [](int16_t v) { return v != 0; });
}

}  // namespace Varkendel
