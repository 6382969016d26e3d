#pragma once

#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A skill aimed at a point on the ground, where a pooled area object then acts for a while.
class BaseAreaSkill : public BaseSkill {
 public:
  IncrementalFloat castDistance;                     // farthest aim point from the user
  IncrementalFloat areaDuration;                     // seconds the area object lives
  IncrementalFloat applyDuration;                    // seconds between two applications of the area's effect
  Engine::GameObject* targetObjectPrefab = nullptr;  // aim marker shown on the ground

  BaseAreaSkill() { maxLevel = 1; }

  SkillType GetSkillType() const override { return SkillType::Active; }
  // `castDistance` at the level plus the user's stopping distance.
  float GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel,
                        bool isLeftHand) const override;
  float GetCastFov(const Varkendel::BaseCharacterEntity*, int16_t, bool) const override { return 360; }
  bool HasCustomAimControls() const override { return true; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) override;
  void FinishAimControls(bool isCancel) override;

  // The one aim marker made from `targetObjectPrefab` (made again after it was destroyed),
  // inactive when new; null without a template.
  Engine::GameObject* CacheTargetObject();

  float GetAreaDuration(int16_t level) const { return areaDuration.GetAmount(level); }
  float GetApplyDuration(int16_t level) const { return applyDuration.GetAmount(level); }

  template <class V>
  void Fields(V& v) {
    BaseSkill::Fields(v);
    v("castDistance", castDistance);
    v("areaDuration", areaDuration);
    v("applyDuration", applyDuration);
    v("targetObjectPrefab", targetObjectPrefab);
  }

 private:
  Engine::Ref<Engine::GameObject> cacheTargetObject_;
};
