#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataForCharacter.h"
#include "ui/kit/UIDataRecords.h"

class BaseSkill;
class CharacterSkill;

namespace Engine {
class Image;
}

namespace Varkendel {

class UIBuff;
class UICraftItem;
class UIDamageElementAmount;
class UIDamageElementAmounts;
class UIDamageElementInflictions;
class UISkillRequirement;

// The card of one skill at one level: its texts and costs, the cooldown left (counted down
// locally on scaled time), what raising it asks, what it summons, mounts or crafts, its damages
// and buffs, the card of the next level, and the level-up button with its able and unable events.
class UICharacterSkill : public UIDataForCharacter<UICharacterSkillData> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle, uiTextDescription, uiTextLevel;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<TextWrapper> uiTextSkillType, uiTextAvailableWeapons, uiTextConsumeMp;
  Engine::Ref<TextWrapper> uiTextCoolDownDuration, uiTextCoolDownRemainsDuration;
  Engine::Ref<Engine::Image> imageCoolDownGage;
  Engine::Ref<UISkillRequirement> uiRequirement;
  Engine::Ref<TextWrapper> uiTextSummon, uiTextMount;
  Engine::Ref<UICraftItem> uiCraftItem;
  Engine::Ref<UIDamageElementAmount> uiDamageAmount;
  Engine::Ref<UIDamageElementInflictions> uiDamageInflictions;
  Engine::Ref<UIDamageElementAmounts> uiAdditionalDamageAmounts;
  Engine::Ref<UIBuff> uiSkillBuff, uiSkillDebuff;
  Engine::Event<> onSetLevelZeroData, onSetNonLevelZeroData, onAbleToLevelUp, onUnableToLevelUp;
  std::vector<Engine::Ref<UICharacterSkill>> clones;
  Engine::Ref<UICharacterSkill> uiNextLevelSkill;
  float coolDownRemainsDuration = 0;

  template <class V>
  void Fields(V& v) {
    UIDataForCharacter::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("uiTextLevel", uiTextLevel);
    v("imageIcon", imageIcon);
    v("uiTextSkillType", uiTextSkillType);
    v("uiTextAvailableWeapons", uiTextAvailableWeapons);
    v("uiTextConsumeMp", uiTextConsumeMp);
    v("uiTextCoolDownDuration", uiTextCoolDownDuration);
    v("uiTextCoolDownRemainsDuration", uiTextCoolDownRemainsDuration);
    v("imageCoolDownGage", imageCoolDownGage);
    v("uiRequirement", uiRequirement);
    v("uiTextSummon", uiTextSummon);
    v("uiTextMount", uiTextMount);
    v("uiCraftItem", uiCraftItem);
    v("uiDamageAmount", uiDamageAmount);
    v("uiDamageInflictions", uiDamageInflictions);
    v("uiAdditionalDamageAmounts", uiAdditionalDamageAmounts);
    v("uiSkillBuff", uiSkillBuff);
    v("uiSkillDebuff", uiSkillDebuff);
    v("clones", clones);
    v("uiNextLevelSkill", uiNextLevelSkill);
  }

  const CharacterSkill* GetCharacterSkill() const { return data_.characterSkill.get(); }
  int16_t Level() const { return data_.targetLevel; }
  // The record's skill definition; null without a record or for an unknown skill.
  BaseSkill* Skill() const;

  void UpdateData() override;
  void UpdateUi() override;
  // The level-up button: asks the server to raise the skill by one, never while dead.
  void OnClickAdd();

 protected:
  void Awake() override;
  void BindParts();
  // Shows the laid-out effects panel (the child "Effects") only while one of its views shows.
  void ShowEffectsPanel();
  bool partsBound_ = false;
  Engine::Ref<Engine::GameObject> effectsPanel_;
  void Update() override;
  void OnDisable() override;

 private:
  float RecordCoolDown(const BaseSkill& skill) const;
  void UpdateEffectViews(const BaseSkill* skill, int16_t level);
};

}  // namespace Varkendel
