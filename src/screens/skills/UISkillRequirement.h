#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

class UIAttributeAmounts;
class UISkillLevels;

// What raising a skill to the next level asks: the character level, attributes and other skills,
// compared with the owning character's.
class UISkillRequirement : public UISelectionEntry<UICharacterSkillData> {
 public:
  Engine::Ref<TextWrapper> uiTextRequireLevel;
  Engine::Ref<UIAttributeAmounts> uiRequireAttributeAmounts;
  Engine::Ref<UISkillLevels> uiRequireSkillLevels;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextRequireLevel", uiTextRequireLevel);
    v("uiRequireAttributeAmounts", uiRequireAttributeAmounts);
    v("uiRequireSkillLevels", uiRequireSkillLevels);
  }

  void UpdateData() override;

 protected:
  void Awake() override;
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
