// The display-only copy of a character's entity template that menus and character lists show.

#include <string>

#include "base/utils/GenericUtils.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/models/GameEntityModel.h"

Varkendel::BaseCharacterModel* CharacterStatsExtension::InstantiateModel(const ICharacterData* data,
                                                                         Engine::Transform* parent) {
  Varkendel::BaseCharacterEntity* prefab = GetEntityPrefab(data);
  if (!prefab) {
    Engine::Log::Warning("[InstantiateModel] Cannot find character entity with id: " +
                         std::to_string(data ? data->EntityId() : 0));
    return nullptr;
  }
  Engine::GameObject* copy = Engine::Instantiate(prefab->GetGameObject(), parent);
  // Nothing of the copy may spawn, sync or answer remote calls; inactive parts are included, as
  // a template may be kept inactive until it is copied.
  for (Engine::NetworkBehaviour* behaviour : copy->GetComponentsInChildren<Engine::NetworkBehaviour>(true))
    behaviour->SetEnabled(false);
  for (Engine::NetworkIdentity* identity : copy->GetComponentsInChildren<Engine::NetworkIdentity>(true))
    identity->SetEnabled(false);
  if (auto* entity = copy->GetComponent<Varkendel::BaseGameEntity>()) {
    for (Engine::GameObject* shown : entity->ownerObjects)
      if (shown) shown->SetActive(false);
    for (Engine::GameObject* shown : entity->nonOwnerObjects)
      if (shown) shown->SetActive(false);
  }
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  Varkendel::GenericUtils::SetLayerRecursively(copy, instance ? instance->characterLayer.LayerIndex() : 0, true);
  copy->SetActive(true);
  copy->GetTransform().SetLocalPosition(Engine::Vector3{0, 0, 0});
  // The character model lives above the records; a model reports itself as one.
  for (Varkendel::GameEntityModel* model : copy->GetComponentsInChildren<Varkendel::GameEntityModel>(true))
    if (Varkendel::BaseCharacterModel* characterModel = model->AsCharacterModel()) return characterModel;
  return nullptr;
}
