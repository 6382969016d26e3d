/*
 * Queues damage and recovery numbers per entity and lets them out as floating texts at a steady
 * pace. PrepareCombatText filters by distance to the owning character and appends to the queue
 * QueueOf finds or creates; PumpCombatTexts later takes one amount per due queue and has
 * SpawnCombatText copy the matching template. The queue list, its address index and the last-found
 * position are shared by these steps, and a position counts only after the queue there is seen to
 * name the entity.
 */
#include "screens/hud/BaseUISceneGameplay.h"

#include <algorithm>

#include "definitions/core/GameInstance.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/EventSystem.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/hud/UICombatText.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel {

// With no GameInstance the limit falls back to 20, so a hit 20.5 units away is dropped here and
// never reaches a queue.
void BaseUISceneGameplay::PrepareCombatText(BaseGameEntity* entity, CombatAmountType type, int32_t amount) {
  auto* damageable = Engine::ComponentAs<DamageableEntity>(entity);
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  if (!damageable || !owning) return;
  const GameInstance* gameInstance = GameInstance::Instance();
  const float limit = gameInstance ? gameInstance->combatTextDistance : 20.0f;
  const float distance =
      Engine::Vector3::Distance(owning->GetTransform().Position(), damageable->GetTransform().Position());
  if (distance > limit) return;
  QueueOf(damageable).amounts.emplace_back(type, amount);
}

BaseUISceneGameplay::EntityQueue& BaseUISceneGameplay::QueueOf(DamageableEntity* entity) {
  // A live entity has one queue, so a queue naming it is the index's answer too.
  const size_t next = lastQueue_ + 1;
  // lastQueue_ starts at the largest size_t, so adding one wraps to 0 and the first guess is queue
  // 0. With queues A, B, C hit in that order, the guess holds for B and C; going back to A gives
  // position 3, past the end, and falls through to the index.
  if (next < spawningCombatTexts_.size() && spawningCombatTexts_[next].entity.Get() == entity) {
    lastQueue_ = next;
    return spawningCombatTexts_[next];
  }
  const auto found = queueIndex_.find(entity);
  if (found != queueIndex_.end() && found->second < spawningCombatTexts_.size() &&
      spawningCombatTexts_[found->second].entity.Get() == entity) {
    lastQueue_ = found->second;
    return spawningCombatTexts_[found->second];
  }
  lastQueue_ = spawningCombatTexts_.size();
  queueIndex_[entity] = lastQueue_;
  // The returned reference lasts until the list next grows or shrinks, so callers use it at once.
  return spawningCombatTexts_.emplace_back(EntityQueue{entity, {}, std::nullopt});
}

void BaseUISceneGameplay::PumpCombatTexts() {
  // Erasing shifts later queues down, which makes the stored positions wrong; the index is rebuilt
  // whenever something was removed.
  if (std::erase_if(spawningCombatTexts_, [](const EntityQueue& q) { return !q.entity; }) > 0) {
    queueIndex_.clear();
    for (size_t i = 0; i < spawningCombatTexts_.size(); ++i) queueIndex_[spawningCombatTexts_[i].entity.Get()] = i;
  }
  const double now = Engine::Time::UnscaledTime();
  // A spawned text may queue nothing, but index the list so a queue added meanwhile is safe.
  for (size_t i = 0; i < spawningCombatTexts_.size(); ++i) {
    EntityQueue& queue = spawningCombatTexts_[i];
    if (queue.amounts.empty()) continue;
    // A first text waits a full interval from the pump that first sees it. Seen at 5.00 s, it can
    // go out at 5.12 but not at 5.05; the next is then due from 5.22.
    if (!queue.lastTime) queue.lastTime = now;
    if (now - *queue.lastTime < kCombatTextInterval) continue;
    // Stamped with the current time, not the due time, so a half-second frame lets out one text
    // and not five.
    queue.lastTime = now;
    // Copied out before pop_front, which destroys the element.
    const auto [type, amount] = queue.amounts.front();
    queue.amounts.pop_front();
    DamageableEntity* entity = queue.entity.Get();
    Engine::Transform* follow = entity->CombatTextTransform();
    SpawnCombatText(follow ? follow : &entity->GetTransform(), type, amount);
  }
}

UICombatText* BaseUISceneGameplay::CombatTextPrefab(CombatAmountType type) const {
  switch (type) {
    case CombatAmountType::Miss: return uiCombatTextMiss.Get();
    case CombatAmountType::NormalDamage: return uiCombatTextNormalDamage.Get();
    case CombatAmountType::CriticalDamage: return uiCombatTextCriticalDamage.Get();
    case CombatAmountType::BlockedDamage: return uiCombatTextBlockedDamage.Get();
    case CombatAmountType::HpRecovery: return uiCombatTextHpRecovery.Get();
    case CombatAmountType::MpRecovery: return uiCombatTextMpRecovery.Get();
    case CombatAmountType::StaminaRecovery: return uiCombatTextStaminaRecovery.Get();
    case CombatAmountType::FoodRecovery: return uiCombatTextFoodRecovery.Get();
    case CombatAmountType::WaterRecovery: return uiCombatTextWaterRecovery.Get();
  }
  return nullptr;  // a value no type has (it may come off the network)
}

UICombatText* BaseUISceneGameplay::SpawnCombatText(Engine::Transform* following, CombatAmountType type,
                                                   int32_t amount) {
  UICombatText* prefab = CombatTextPrefab(type);
  return prefab ? SpawnCombatText(following, prefab, amount) : nullptr;
}

UICombatText* BaseUISceneGameplay::SpawnCombatText(Engine::Transform* following, UICombatText* prefab, int32_t amount) {
  Engine::Transform* parent = combatTextTransform.Get();
  if (!parent || !prefab) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(prefab->GetGameObject(), parent);
  // Switched on explicitly, so the template itself may be kept inactive.
  copy->SetActive(true);
  copy->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
  auto* text = copy->GetComponent<UICombatText>();
  if (!text) return nullptr;
  text->Follow(following);
  text->SetAmount(amount);
  return text;
}

size_t BaseUISceneGameplay::PendingCombatTexts() const {
  size_t count = 0;
  // Queues of destroyed entities stay listed until the next pump, so they are skipped here.
  for (const EntityQueue& q : spawningCombatTexts_)
    if (q.entity) count += q.amounts.size();
  return count;
}

bool BaseUISceneGameplay::IsBlockController() {
  auto* dialogs = GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog::Instance();
  return dialogs && dialogs->IsAnyDialogVisible();
}

bool BaseUISceneGameplay::IsPointerOverUiObject() const {
  return Engine::EventSystem::Of(GetWorld()).IsPointerOverGameObject();
}

}  // namespace Varkendel
