#include "entities/presentation/CharacterAllianceIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

void CharacterAllianceIndicator::Awake() { character_ = GetGameObject().GetComponentInParent<CharacterEntity>(true); }

bool CharacterAllianceIndicator::Switch(const Engine::Ref<Engine::GameObject>& indicator, bool show) {
  Engine::GameObject* object = indicator.Get();
  if (object && object->ActiveSelf() != show) object->SetActive(show);
  return show;
}

void CharacterAllianceIndicator::HideAll() {
  for (const Engine::Ref<Engine::GameObject>* indicator :
       {&owningIndicator, &allyIndicator, &enemyIndicator, &neutralIndicator})
    Switch(*indicator, false);
}

void CharacterAllianceIndicator::Update() {
  CharacterEntity* character = character_.Get();
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  CharacterEntity* local = controller ? controller->OwningCharacter() : nullptr;
  const Engine::NetworkIdentity* identity = character ? character->Identity() : nullptr;
  const bool unwatchedOnServer = identity && identity->IsServer() && identity->Subscribers().empty();
  if (!character || !identity || !identity->IsClient() || !local || unwatchedOnServer ||
      Engine::Vector3::Distance(character->GetTransform().Position(), local->GetTransform().Position()) >
          updateWithinRange) {
    HideAll();
    return;
  }
  const double now = Engine::Time::RealtimeSinceStartup();
  if (now - lastUpdateTime < updateRepeatRate) return;
  lastUpdateTime = now;
  tempVisibleResult = Switch(owningIndicator, character == local);
  if (tempVisibleResult) return;
  tempVisibleResult = Switch(allyIndicator, character->IsAlly(local));
  if (tempVisibleResult) return;
  tempVisibleResult = Switch(enemyIndicator, character->IsEnemy(local));
  if (tempVisibleResult) return;
  tempVisibleResult = Switch(neutralIndicator, character->IsNeutral(local));
}

}  // namespace Varkendel
