#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "kinds/entity/CombatAmountType.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

class DamageableEntity;
class UICombatText;

// The gameplay scene's UI root as the framework sees it: the combat texts queued per entity and
// let out one per entity per 0.1 s of real time, the test that blocks the player controller while
// a shared dialog is open, and the pointer-over-UI test. GamePlayUi builds the rest on it.
class BaseUISceneGameplay : public UiPanelBase, public IGamePlayUi {
 public:
  static constexpr double kCombatTextInterval = 0.1;
  static constexpr int32_t kCombatTextKinds = 9;  // Miss to WaterRecovery

  Engine::Ref<Engine::Transform> combatTextTransform;
  // One template per combat amount type, Miss 0 to WaterRecovery 8.
  Engine::Ref<UICombatText> uiCombatTextMiss;
  Engine::Ref<UICombatText> uiCombatTextNormalDamage;
  Engine::Ref<UICombatText> uiCombatTextCriticalDamage;
  Engine::Ref<UICombatText> uiCombatTextBlockedDamage;
  Engine::Ref<UICombatText> uiCombatTextHpRecovery;
  Engine::Ref<UICombatText> uiCombatTextMpRecovery;
  Engine::Ref<UICombatText> uiCombatTextStaminaRecovery;
  Engine::Ref<UICombatText> uiCombatTextFoodRecovery;
  Engine::Ref<UICombatText> uiCombatTextWaterRecovery;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("combatTextTransform", combatTextTransform);
    v("uiCombatTextMiss", uiCombatTextMiss);
    v("uiCombatTextNormalDamage", uiCombatTextNormalDamage);
    v("uiCombatTextCriticalDamage", uiCombatTextCriticalDamage);
    v("uiCombatTextBlockedDamage", uiCombatTextBlockedDamage);
    v("uiCombatTextHpRecovery", uiCombatTextHpRecovery);
    v("uiCombatTextMpRecovery", uiCombatTextMpRecovery);
    v("uiCombatTextStaminaRecovery", uiCombatTextStaminaRecovery);
    v("uiCombatTextFoodRecovery", uiCombatTextFoodRecovery);
    v("uiCombatTextWaterRecovery", uiCombatTextWaterRecovery);
  }

  // Queues one text over the entity when the owning character is within the combat text
  // distance of it (equal passes); nothing without an owning character or for an entity
  // without hit points.
  void PrepareCombatText(BaseGameEntity* damageableEntity, CombatAmountType type, int32_t amount) override;
  // The template of the type (none outside Miss..WaterRecovery), then the copy.
  UICombatText* SpawnCombatText(Engine::Transform* followingTransform, CombatAmountType type, int32_t amount);
  UICombatText* SpawnCombatText(Engine::Transform* followingTransform, UICombatText* prefab, int32_t amount);

  // A shared message, input or password dialog is open.
  static bool IsBlockController();
  // A UI ray cast at the pointer hits something.
  bool IsPointerOverUiObject() const;

  // Queued texts not shown yet, over all entities still alive.
  size_t PendingCombatTexts() const;

 protected:
  void Update() override { PumpCombatTexts(); }
  // Lets out at most one text per entity whose last text is 0.1 s of real time old; entities
  // destroyed meanwhile are dropped with their queues.
  void PumpCombatTexts();

 private:
  struct EntityQueue {
    Engine::Ref<DamageableEntity> entity;
    std::deque<std::pair<CombatAmountType, int32_t>> amounts;
    std::optional<double> lastTime;
  };
  UICombatText* CombatTextPrefab(CombatAmountType type) const;
  EntityQueue& QueueOf(DamageableEntity* entity);

  std::vector<EntityQueue> spawningCombatTexts_;  // in the order entities first got a text
  // Where each entity's queue is in the list (checked on use: a freed entity's address may come
  // back as another's).
  std::unordered_map<const DamageableEntity*, size_t> queueIndex_;
  // The queue found last: entities tend to be hit in the same order every frame, so the one after
  // it is tried first (a guess, checked like the index's answer).
  size_t lastQueue_ = static_cast<size_t>(-1);
};

}  // namespace Varkendel
