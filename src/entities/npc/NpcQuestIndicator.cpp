/*
 * Chooses which quest marker an NPC shows to the local player. Awake hides both markers, then
 * Update checks the distance on every call but asks the NPC about quests only at the repeat rate.
 * All changes go through Show, which keeps the flags and the marker objects in step.
 */
#include "entities/npc/NpcQuestIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

void NpcQuestIndicator::Awake() {
  if (!npcEntity) npcEntity = GetGameObject().GetComponentInParent<GameNpcEntity>(true);
  Show(false, false);
}

// Null while there is no controller or it has no character; Update then hides both markers.
BasePlayerCharacterEntity* NpcQuestIndicator::OwningCharacter() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}

void NpcQuestIndicator::Update() {
  BasePlayerCharacterEntity* owner = OwningCharacter();
  // The range check comes before the timer, so walking away hides the markers at once. A distance
  // exactly equal to the range still counts as inside.
  if (!npcEntity || !owner ||
      Engine::Vector3::Distance(owner->GetTransform().Position(), npcEntity->GetTransform().Position()) >
          updateWithinRange) {
    Show(false, false);
    return;
  }
  const double now = GetWorld().GetTime().unscaledTime;
  // The timer keeps running across a hide. With a rate of 0.5, a look at 10.0 and a return into
  // range at 10.2, the markers come back on the first update from 10.5 on.
  if (now - lastUpdateTime_ < updateRepeatRate) return;
  lastUpdateTime_ = now;
  const bool inProgress = npcEntity->HaveInProgressQuests(owner);
  // HaveNewQuests is also true for a quest under way, so the in-progress answer has to rule it out
  // for the two markers to exclude each other.
  Show(inProgress, !inProgress && npcEntity->HaveNewQuests(owner));
}

// Either marker object may be left unset; the flags still record the state for the accessors.
void NpcQuestIndicator::Show(bool inProgress, bool newQuest) {
  showInProgress_ = inProgress;
  showNewQuest_ = newQuest;
  if (haveInProgressQuestIndicator) haveInProgressQuestIndicator->SetActive(inProgress);
  if (haveNewQuestIndicator) haveNewQuestIndicator->SetActive(newQuest);
}

}  // namespace Varkendel
