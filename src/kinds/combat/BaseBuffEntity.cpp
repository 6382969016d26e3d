/*
 * Holds the shared part of buff objects: sensing colliders, effects and the rule for who may be
 * buffed. InitPrefab prepares the template, OnGetInstance plays the effects when an instance
 * leaves the pool, and Setup then records the applier, skill and level. ApplyBuffTo reads those
 * fields, so Setup has to come before it.
 */
#include "kinds/combat/BaseBuffEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "kinds/combat/IBuffEntityTarget.h"
#include "kinds/effects/FxCollection.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

BaseBuffEntity::BaseBuffEntity() { poolSize = 30; }
BaseBuffEntity::~BaseBuffEntity() = default;

void BaseBuffEntity::Awake() {
  cacheTransform_ = &GetTransform();
  // Its own colliders only sense who stands in it: templates cannot mark them as triggers.
  for (Engine::Collider* c : GetGameObject().GetComponents<Engine::Collider>()) c->SetIsTrigger(true);
  for (Engine::Collider2D* c : GetGameObject().GetComponents<Engine::Collider2D>()) c->SetIsTrigger(true);
  Fx();
}

FxCollection& BaseBuffEntity::Fx() {
  // Built on first request, so effects can play whether or not Awake has run yet.
  if (!fxCollection_) fxCollection_ = std::make_unique<FxCollection>(GetGameObject());
  return *fxCollection_;
}

void BaseBuffEntity::InitPrefab() {
  if (!IsAttached()) {
    Engine::Log::Warning("The Base Bufff Entity is null, this should not happens " + Name());
    return;
  }
  // Collected again: the template may have changed since it woke.
  fxCollection_ = std::make_unique<FxCollection>(GetGameObject());
  fxCollection_->InitPrefab();
}

void BaseBuffEntity::OnGetInstance() {
  PoolDescriptor::OnGetInstance();
  if (IsAttached()) Fx().Play();
}

void BaseBuffEntity::Setup(BaseCharacterEntity* applier, const ::BaseSkill* skillValue, int16_t skillLevelValue) {
  buffApplier = applier;
  skill = skillValue;
  skillLevel = skillLevelValue;
}

void BaseBuffEntity::ApplyBuffTo(BaseCharacterEntity* target) {
  auto* receiver = dynamic_cast<IBuffEntityTarget*>(target);
  // The cast also gives null for a null target, so this one test covers both no target and a
  // character that cannot receive buffs.
  if (!receiver) return;
  BaseCharacterEntity* applier = buffApplier.Get();
  const auto* applierSide = dynamic_cast<const IBuffEntityTarget*>(applier);
  // Unless everyone is buffed, an applier must still exist to judge allegiance; once it is gone,
  // nobody qualifies. An area for everyone keeps working and passes on a null applier.
  if (!applyBuffToEveryone && !(applierSide && applierSide->IsAllyCharacter(target))) return;
  receiver->ApplySkillBuff(skill, skillLevel, applier);
}

}  // namespace Varkendel
