/*
 * Shows or hides a model's parts by visible state and starts pooled effects at its named points.
 * Effects find their point through a socket map built once from effectContainers, so that list has
 * to be complete before the first lookup.
 */
#include "kinds/models/GameEntityModel.h"

#include "base/physics/IGameplaySettings.h"
#include "base/pools/PoolSystem.h"
#include "base/utils/GenericUtils.h"
#include "engine/core/World.h"
#include "kinds/effects/GameEffect.h"

namespace Varkendel {

void GameEntityModel::Awake() { cacheTransform_ = &GetTransform(); }

int32_t GameEntityModel::CharacterLayer() {
  Engine::World* world = Engine::World::CurrentOrNull();
  const IGameplaySettings* settings = world ? world->Single<IGameplaySettings>() : nullptr;
  return settings ? settings->CharacterLayer() : 0;
}

void GameEntityModel::SetHidden(const std::vector<Engine::GameObject*>& objects,
                                const std::vector<Engine::Renderer*>& renderers, bool hidden) {
  // Objects are deactivated as a whole, while renderers only have their drawing forced off.
  for (Engine::GameObject* object : objects)
    if (object) object->SetActive(!hidden);
  for (Engine::Renderer* renderer : renderers)
    if (renderer) renderer->forceRenderingOff = hidden;
}

void GameEntityModel::SetVisibleState(EVisibleState state) {
  // The state starts as Visible, so a first call with Visible returns here and leaves the parts as
  // they were loaded.
  if (visibleState_ == state) return;
  visibleState_ = state;
  switch (state) {
    case EVisibleState::Visible:
      SetHidden(hiddingObjects, hiddingRenderers, false);
      SetHidden(fpsHiddingObjects, fpsHiddingRenderers, false);
      break;
    case EVisibleState::Invisible:
      SetHidden(hiddingObjects, hiddingRenderers, true);
      SetHidden(fpsHiddingObjects, fpsHiddingRenderers, true);
      break;
    case EVisibleState::Fps:
      // The first group is shown again because Invisible may have hidden it. The first-person
      // group goes second, so a part listed in both ends up hidden.
      SetHidden(hiddingObjects, hiddingRenderers, false);
      SetHidden(fpsHiddingObjects, fpsHiddingRenderers, true);
      break;
  }
}

const std::unordered_map<std::string, EffectContainer>& GameEntityModel::CacheEffectContainers() {
  if (!effectContainersBuilt_) {
    effectContainersBuilt_ = true;
    cacheEffectContainers_.clear();
    for (const EffectContainer& container : effectContainers)
      if (container.transform) cacheEffectContainers_.emplace(container.effectSocket, container);
  }
  return cacheEffectContainers_;
}

std::vector<GameEffect*> GameEntityModel::InstantiateEffect(const std::vector<GameEffect*>& templates) {
  std::vector<GameEffect*> started;
  // Returning before the lookup keeps a call without templates from fixing the socket map too
  // early.
  if (templates.empty()) return started;
  const auto& containers = CacheEffectContainers();
  const int32_t layer = CharacterLayer();
  for (GameEffect* effect : templates) {
    if (!effect || effect->effectSocket.empty()) continue;
    auto it = containers.find(effect->effectSocket);
    if (it == containers.end()) continue;
    Engine::Transform* point = it->second.transform;
    GameEffect* instance = PoolSystem::GetInstance(effect, point->Position(), point->Rotation());
    if (!instance) continue;
    instance->SetFollowingTarget(point);
    GenericUtils::SetLayerRecursively(&instance->GetGameObject(), layer, true);
    // Called once the target and layer are set, so an override receives an instance that is
    // already placed.
    AddingNewEffect(instance);
    started.push_back(instance);
  }
  return started;
}

}  // namespace Varkendel
