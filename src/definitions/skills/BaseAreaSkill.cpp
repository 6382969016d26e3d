#include "definitions/skills/BaseAreaSkill.h"

#include "definitions/skills/AreaSkillControls.h"
#include "definitions/skills/ISkillUser.h"
#include "engine/core/Instantiate.h"

float BaseAreaSkill::GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool) const {
  const ISkillUser* user = SkillUserOf(skillUser);
  return castDistance.GetAmount(skillLevel) + (user ? user->StoppingDistance() : 0.0f);
}

Engine::GameObject* BaseAreaSkill::CacheTargetObject() {
  if (!cacheTargetObject_ && targetObjectPrefab) {
    Engine::GameObject* marker = Engine::Instantiate(*targetObjectPrefab);
    marker->SetActive(false);
    cacheTargetObject_ = marker;
  }
  return cacheTargetObject_.Get();
}

std::optional<Engine::Vector3> BaseAreaSkill::UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) {
  // The aiming hotkey or skill item passes the level first; anything else aims at level 1.
  int16_t level = 1;
  if (!data.empty())
    if (const int16_t* given = std::any_cast<int16_t>(&data.front())) level = *given;
  return AreaSkillControls::UpdateAimControls_Mobile(aimAxes, *this, level, CacheTargetObject());
}

void BaseAreaSkill::FinishAimControls(bool) {
  // Confirming hides the marker as well: the area object takes over from there.
  if (Engine::GameObject* marker = cacheTargetObject_.Get()) marker->SetActive(false);
}
