/*
 * Shows at most one marker on a character, telling how it stands to the local player's character.
 * Awake finds the character and its markers. Each Update first hides them all when there is nobody
 * to show them to or the character is too far away; otherwise, at a limited rate, it picks the
 * first relation that holds.
 */
#include "entities/presentation/CharacterAllianceIndicator.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

void CharacterAllianceIndicator::Awake() {
  character_ = GetGameObject().GetComponentInParent<CharacterEntity>(true);
  // A template cannot point at its own children: the markers it leaves unset are the children of
  // these names.
  for (auto [indicator, name] :
       {std::pair{&owningIndicator, "OwningIndicator"}, std::pair{&allyIndicator, "AllyIndicator"},
        std::pair{&enemyIndicator, "EnemyIndicator"}, std::pair{&neutralIndicator, "NeutralIndicator"}})
    if (!*indicator)
      if (Engine::Transform* child = GetTransform().Find(name)) *indicator = &child->GetGameObject();
}

// An unset marker is skipped, but the result is still `show`: it tells what was asked for, not
// what is visible.
bool CharacterAllianceIndicator::Switch(const Engine::Ref<Engine::GameObject>& indicator, bool show) {
  Engine::GameObject* object = indicator.Get();
  // Compares first so that repeated updates do not set a state the object already has.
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
  // Matters where server and client run together: with no subscribers, the character's markers are
  // hidden there too.
  const bool unwatchedOnServer = identity && identity->IsServer() && identity->Subscribers().empty();
  // The order counts: the null tests come before the distance, which uses both characters.
  if (!character || !identity || !identity->IsClient() || !local || unwatchedOnServer ||
      Engine::Vector3::Distance(character->GetTransform().Position(), local->GetTransform().Position()) >
          updateWithinRange) {
    HideAll();
    return;
  }
  const double now = Engine::Time::RealtimeSinceStartup();
  // The limit comes after the hiding test, so markers vanish in the very frame a character leaves
  // the range, while a returning one may wait for the rest of the interval.
  if (now - lastUpdateTime < updateRepeatRate) return;
  lastUpdateTime = now;
  // The first relation that holds shows its marker and the later ones are hidden, so that a
  // character whose relation changed (a summon joining its master's side) never shows two.
  const bool relations[] = {character == local, character->IsAlly(local), character->IsEnemy(local),
                            character->IsNeutral(local)};
  const Engine::Ref<Engine::GameObject>* markers[] = {&owningIndicator, &allyIndicator, &enemyIndicator,
                                                      &neutralIndicator};
  tempVisibleResult = false;
  for (size_t i = 0; i < 4; ++i) {
    // If the local character also counts as its own ally, the relations start true, true: the
    // owning marker is shown and the ally marker hidden. When no relation holds, all four are
    // hidden.
    const bool show = !tempVisibleResult && relations[i];
    Switch(*markers[i], show);
    tempVisibleResult = tempVisibleResult || show;
  }
}

}  // namespace Varkendel
