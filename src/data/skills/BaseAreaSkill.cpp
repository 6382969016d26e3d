#include "data/skills/BaseAreaSkill.h"

float BaseAreaSkill::GetCastDistance(const Varkendel::BaseCharacterEntity*, int16_t skillLevel, bool) const {
  return castDistance.GetAmount(skillLevel);
}

std::optional<Engine::Vector3> BaseAreaSkill::UpdateAimControls(Engine::Vector2, const AimControlData&) {
  // Ground aiming and its marker are provided with the player controller.
  return std::nullopt;
}

void BaseAreaSkill::FinishAimControls(bool) {
  // No marker exists until aiming is provided.
}
