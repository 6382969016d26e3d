// What the action routines share (attack, skill use, reload): the routine's frame, the hits of
// attacks and skills, the aim of a hit, and the remote calls they send.
#include <utility>

#include "definitions/character/CharacterItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/stats/DamageInfo.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterActionParts.h"

namespace Varkendel {

// Null comes back for an empty hand, an item that is no weapon and a weapon without a type, so
// callers need one null test.
const WeaponType* WeaponTypeOf(const ::CharacterItem* weapon) {
  const IWeaponItem* item = weapon ? weapon->GetWeaponItem() : nullptr;
  return item ? item->GetWeaponType() : nullptr;
}

bool CharacterEntity::IsSpawnedOnNetwork() const {
  const Engine::NetworkIdentity* identity = Identity();
  return identity && identity->IsSpawned();
}

// The slot doubles as the busy flag: while it holds a source, a second start returns at once,
// without atEnd or ClearActionStates.
Engine::Task<> CharacterEntity::RunActionRoutine(
    std::shared_ptr<Engine::CancellationTokenSource> CharacterEntity::*slot, ActionSteps steps,
    std::function<void()> atEnd) {
  if (this->*slot) co_return;
  auto source = std::make_shared<Engine::CancellationTokenSource>();
  this->*slot = source;
  // The flag is shared, so this copy can still be read after the wait without touching the entity.
  // It must be tested before a member is used again.
  const std::shared_ptr<bool> alive = alive_;
  try {
    co_await steps(source->Token());
  } catch (...) {  // NOLINT(bugprone-empty-catch): a cancelled or failed action just ends
  }
  if (!*alive) co_return;
  // The slot is emptied just when it still holds this run's source, so a newer one placed there
  // would stay.
  if (this->*slot == source) (this->*slot).reset();
  if (atEnd) atEnd();
  ClearActionStates();
}

// Triggers are shares of the total, each counted from the hit before it. With a total of 2 and
// triggers 0.25 and 0.5, hits land after 0.5 and 1.5 seconds, and the last 0.5 is waited out. A
// rate of 2 halves these waits.
Engine::Task<> CharacterEntity::PlayActionHits(float totalDuration, std::vector<float> triggerDurations,
                                               float animSpeedRate, Engine::CancellationToken token,
                                               std::function<void(int32_t hitIndex)> hit) {
  const std::shared_ptr<bool> alive = alive_;
  float remainsDuration = totalDuration;
  for (size_t hitIndex = 0; hitIndex < triggerDurations.size(); ++hitIndex) {
    const float hitDuration = totalDuration * triggerDurations[hitIndex];
    remainsDuration -= hitDuration;
    Engine::Delay wait = ActionDelay(hitDuration, animSpeedRate, token);
    co_await wait;
    if (!*alive) co_return;
    if (BaseCharacterEntity::IsClient())
      ForEachActiveModel(*this, [&](BaseCharacterModel& m) { m.PlayWeaponLaunchEffect(animActionType); });
    hit(static_cast<int32_t>(hitIndex));
    // Once the time is used up, later triggers are dropped. With a total of 0 the first hit lands
    // and the loop ends.
    if (remainsDuration <= 0) break;
  }
  if (remainsDuration > 0) {
    Engine::Delay wait = ActionDelay(remainsDuration, animSpeedRate, token);
    co_await wait;
  }
}

void CharacterEntity::PlayActionOnModels(int32_t animationIndex, float animSpeedRate) {
  ForEachActiveModel(*this, [&](BaseCharacterModel& m) {
    m.PlayActionAnimation(animActionType, animActionDataId, animationIndex, animSpeedRate);
  });
}

Engine::Vector3 CharacterEntity::HitAimPosition(const DamageInfo& damageInfo, bool isLeftHand, float reach) {
  const Engine::Vector3 aim = GetDefaultAttackAimPosition(damageInfo, isLeftHand);
  if (!hasAimPosition) return aim;
  // The server lets a requested aim reach no farther than the action does.
  return BaseCharacterEntity::IsServer() ? ClampPosition(aimPosition, reach) : aimPosition;
}

}  // namespace Varkendel
