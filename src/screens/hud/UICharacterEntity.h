#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "screens/hud/UIGameEntityPanels.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Varkendel {

class UICharacterBuffs;

// A character's panel: beside the title and HP, its level, its MP gauge, its skill-cast bar and
// its buff list, which follows the character on each redraw. A character hidden by a
// buff shows its panel to its owner only. Unset views come from the children "Level", "Mp",
// "SkillCast" (the cast bar's container) with "SkillCast/Text" and "SkillCast/Gage", and "Buffs".
class UICharacterEntity : public UIDamageableEntityT<BaseCharacterEntity> {
 public:
  Engine::Ref<TextWrapper> uiTextLevel;
  UIGageValue uiGageMp;
  Engine::Ref<Engine::GameObject> uiSkillCastContainer;
  Engine::Ref<TextWrapper> uiTextSkillCast;
  Engine::Ref<Engine::Image> imageSkillCastGage;
  Engine::Ref<UICharacterBuffs> uiCharacterBuffs;
  int32_t currentMp = 0;
  int32_t maxMp = 0;
  float castingSkillCountDown = 0;
  float castingSkillDuration = 0;

  template <class V>
  void Fields(V& v) {
    UIDamageableEntityT::Fields(v);
    v("uiGageMp", uiGageMp);
  }

  bool ValidateToUpdateUI() override;
  // The visibility decision, then the buff list of the panel's character.
  void UpdateUi() override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Varkendel
