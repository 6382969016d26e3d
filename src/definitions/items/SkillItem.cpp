#include "definitions/items/SkillItem.h"

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/ItemTexts.h"
#include "definitions/skills/BaseSkill.h"

std::string SkillItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Skill); }

void SkillItem::UseItem(Varkendel::BaseCharacterEntity&, int16_t, const CharacterItem&) {
  // Nothing here: the player entity's use-skill-item request runs the skill.
}

void SkillItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{usingSkill});
}

namespace {

ICustomAimController* SkillAim(BaseSkill* skill) { return dynamic_cast<ICustomAimController*>(skill); }

}  // namespace

bool SkillItem::HasCustomAimControls() const {
  ICustomAimController* aim = SkillAim(usingSkill);
  return aim && aim->HasCustomAimControls();
}

std::optional<Engine::Vector3> SkillItem::UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData&) {
  ICustomAimController* aim = SkillAim(usingSkill);
  if (!aim) return std::nullopt;
  // The skill reads its level from the data; what the caller passed is not handed on.
  return aim->UpdateAimControls(aimAxes, AimControlData{std::any(usingSkillLevel)});
}

void SkillItem::FinishAimControls(bool isCancel) {
  if (ICustomAimController* aim = SkillAim(usingSkill)) aim->FinishAimControls(isCancel);
}
