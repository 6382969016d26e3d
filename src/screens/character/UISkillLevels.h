/*
 * Declares the skill level view and its two display modes. The public fields configure it,
 * UpdateData redraws it, and the private cache maps a skill to its text.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/stats/GameDataDictionaries.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "screens/character/AmountTextPairs.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

// One list feeds both the enum and its names, so a new mode is added here once.
#define SKILL_LEVELS_DISPLAY_TYPE_VALUES(X) X(Simple, 0) X(Requirement, 1)
namespace Varkendel {
enum class SkillLevelsDisplayType : int32_t { SKILL_LEVELS_DISPLAY_TYPE_VALUES(ENGINE_ENUM_VALUE) };
}
// Has to come before the #undef, because it still expands the list.
ENGINE_ENUM_NAMES(Varkendel::SkillLevelsDisplayType, SKILL_LEVELS_DISPLAY_TYPE_VALUES);
#undef SKILL_LEVELS_DISPLAY_TYPE_VALUES

namespace Varkendel {

// Skill levels, plain or as requirements against the owning player's own character. Texts of
// skills the data lacks keep their last line while there is data.
class UISkillLevels : public UISelectionEntry<SkillDictionary> {
 public:
  using DisplayType = SkillLevelsDisplayType;

  Engine::Ref<TextWrapper> uiTextAllLevels;
  // Read when the cache is first built; pairs changed after that are not picked up.
  std::vector<UISkillTextPair> textLevels;
  DisplayType displayType = DisplayType::Simple;
  // Affects plain lines; requirement lines ignore it.
  bool isBonus = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAllLevels", uiTextAllLevels);
    v("textLevels", textLevels);
    v("displayType", displayType);
    v("isBonus", isBonus);
  }

  void UpdateData() override;

 private:
  std::string Line(const BaseSkill& skill, int16_t level) const;
  std::map<BaseSkill*, Engine::Ref<TextWrapper>>& CacheTextLevels();
  bool cacheBuilt_ = false;
  std::map<BaseSkill*, Engine::Ref<TextWrapper>> cacheTextLevels_;
};

}  // namespace Varkendel
