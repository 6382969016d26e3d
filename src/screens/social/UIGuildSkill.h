#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/UISelectionEntry.h"

class GuildSkill;

namespace Engine {
class Image;
}

namespace Varkendel {

class TextWrapper;
class UIBuff;

// One guild skill at one level; level 0 is a skill the guild has not learned.
struct UIGuildSkillData {
  const GuildSkill* guildSkill = nullptr;
  int16_t targetLevel = 0;

  UIGuildSkillData() = default;
  UIGuildSkillData(const GuildSkill* skill, int16_t level) : guildSkill(skill), targetLevel(level) {}
};

// A guild skill at a level: its texts and the bonuses of that level (a bonus of 0 hides its
// text), its buff, its cooldown as the owning character lives it (counted down here between
// reads of the character's record), whether the owning character may raise it or use it now, and
// an optional preview of the next level. The buttons "LevelUp" and "Use" send the requests and
// follow the able and unable events.
//
// Views left unset come from the children "Title", "Description", "Level", "Icon", "SkillType",
// "CoolDown", "CoolDownRemains", "CoolDownGage", "IncreaseMaxMember", "IncreaseExpGain",
// "IncreaseGoldGain", "IncreaseShareExpGain", "IncreaseShareGoldGain", "DecreaseExpLost", "Buff"
// and "NextLevel"; the row's marker is "Selected" and a button on the row selects it.
class UIGuildSkill : public UISelectionEntry<UIGuildSkillData> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle, uiTextDescription, uiTextLevel;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<TextWrapper> uiTextSkillType;
  Engine::Ref<TextWrapper> uiTextCoolDownDuration, uiTextCoolDownRemainsDuration;
  Engine::Ref<Engine::Image> imageCoolDownGage;
  Engine::Ref<TextWrapper> uiTextIncreaseMaxMember, uiTextIncreaseExpGainPercentage, uiTextIncreaseGoldGainPercentage,
      uiTextIncreaseShareExpGainPercentage, uiTextIncreaseShareGoldGainPercentage, uiTextDecreaseExpLostPercentage;
  Engine::Ref<UIBuff> uiSkillBuff;
  Engine::Event<> onSetLevelZeroData, onSetNonLevelZeroData;
  Engine::Event<> onAbleToLevelUp, onUnableToLevelUp;
  Engine::Event<> onAbleToUse, onUnableToUse;
  Engine::Ref<UIGuildSkill> uiNextLevelSkill;
  float coolDownRemainsDuration = 0;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("uiTextLevel", uiTextLevel);
    v("uiNextLevelSkill", uiNextLevelSkill);
  }

  const GuildSkill* Skill() const { return data_.guildSkill; }
  int16_t Level() const { return data_.targetLevel; }

  void UpdateData() override;
  void UpdateUi() override;
  void OnClickAdd();
  void OnClickUse();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void BindParts();

 private:
  void UpdateBonuses();
  void UpdateCoolDown();
  bool partsBound_ = false;
};

}  // namespace Varkendel
