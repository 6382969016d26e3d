/*
 * Makes the lobby's model copies and shows or hides them. The model component may sit below the
 * top of its copy, so SetActive goes through RootOf to switch the whole copy.
 */
#include "screens/lobby/LobbyPreviews.h"

#include "definitions/character/rules/CharacterStatsExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

BaseCharacterModel* LobbyPreviews::Make(const ICharacterData& record, Engine::Transform* container) {
  return CharacterStatsExtension::InstantiateModel(&record, container);
}

Engine::GameObject* LobbyPreviews::RootOf(BaseCharacterModel& model, const Engine::Transform* container) {
  // Climbs until the parent is the container: for container, copy, body, model it returns the
  // copy. If the container is not among the parents, it ends at the topmost object.
  Engine::Transform* at = &model.GetTransform();
  while (at->Parent() && at->Parent() != container) at = at->Parent();
  return &at->GetGameObject();
}

void LobbyPreviews::SetActive(BaseCharacterModel* model, const Engine::Transform* container, bool active) {
  if (model && !model->IsDestroyed()) RootOf(*model, container)->SetActive(active);
}

}  // namespace Varkendel
