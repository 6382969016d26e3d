/*
 * Answers the menu camera's question of what to follow. From Awake to OnDestroy the object is
 * offered to the world as its preview source, and each query looks up the menus afresh, so nothing
 * has to be told when a preview changes. The open menu is picked first, then its previewed object
 * or spawn point is turned into a transform.
 */
#include "screens/bindings/GamePreviewCameraSource.h"

#include "engine/core/GameObject.h"
#include "kinds/entity/BaseGameEntity.h"
#include "screens/garage/AvatarSelectionMenu.h"
#include "screens/garage/VehicleSelectionMenu.h"
#include "screens/menus/MainMenuScreen.h"

namespace GameAssets::Scripts::Bindings {

namespace {

// The previewed object's camera target, else the spawn point it appears at.
Engine::Transform* TargetOf(const Interface::SelectionScreen& menu, const Engine::Ref<Engine::GameObject>& spawnPoint) {
  if (Engine::GameObject* shown = menu.baseGameEntity.Get()) {
    if (const auto* entity = shown->GetComponent<Varkendel::BaseGameEntity>())
      if (Engine::Transform* target = entity->TpsCameraTargetTransform()) return target;
    // Reached when the object has no entity component or its entity names no camera target.
    return &shown->GetTransform();
  }
  Engine::GameObject* point = spawnPoint.Get();
  return point ? &point->GetTransform() : nullptr;
}

}  // namespace

void GamePreviewCameraSource::Awake() { registered_ = GetWorld().RegisterSingle<Cameras::IPreviewCameraSource>(this); }

void GamePreviewCameraSource::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle<Cameras::IPreviewCameraSource>(this);
}

Engine::Transform* GamePreviewCameraSource::SelectionTarget() const {
  Engine::World& world = GetWorld();
  const auto* menu = world.Single<Interface::MainMenuScreen>();
  const Engine::Ref<Engine::GameObject> none;
  // Avatars are asked first, so they win if both menus are visible. Without a main menu the empty
  // ref makes the fallback null.
  if (const auto* avatars = world.Single<Interface::AvatarSelectionMenu>(); avatars && avatars->IsVisible())
    return TargetOf(*avatars, menu ? menu->characterSpawnPoint : none);
  if (const auto* cars = world.Single<Interface::VehicleSelectionMenu>(); cars && cars->IsVisible())
    return TargetOf(*cars, menu ? menu->vehicleSpawnPoint : none);
  return nullptr;
}

}  // namespace GameAssets::Scripts::Bindings
