#pragma once

#include "engine/core/Ref.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UICharacterStats.h"
#include "screens/character/UIResistanceAmounts.h"
#include "screens/character/UISkillLevels.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

class BaseCharacter;

namespace Engine {
class Image;
}

namespace Varkendel {

// A character class with its level-1 values. Game-data records outlive every window.
class UICharacterClass : public UISelectionEntry<const BaseCharacter*> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<TextWrapper> uiTextDescription;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<UICharacterStats> uiStats;
  Engine::Ref<UIAttributeAmounts> uiAttributes;
  Engine::Ref<UIResistanceAmounts> uiResistances;
  Engine::Ref<UISkillLevels> uiSkills;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("imageIcon", imageIcon);
    v("uiStats", uiStats);
    v("uiAttributes", uiAttributes);
    v("uiResistances", uiResistances);
    v("uiSkills", uiSkills);
  }

  // Shows the class (none shows the unknown title and empty tables); a screen calls it.
  void ShowClass(const BaseCharacter* characterClass) { SetData(characterClass); }
  void UpdateData() override;

 protected:
  // Unset views come from children of fixed names (see content/README.md); as a list row its
  // marker is the direct child "Selected" and the button on it selects it.
  void Awake() override;

 private:
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
