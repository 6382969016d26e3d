/*
 * Claims the world's single slot before the character list is set up, and undoes both in reverse
 * order only for the instance holding it.
 */
#include "screens/garage/AvatarSelectScreen.h"

#include "engine/core/GameObject.h"

namespace GameAssets::Scripts::Interface {

void AvatarSelectScreen::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    world.Destroy(&GetGameObject());
    return;
  }
  UICharacterList::Awake();
}

void AvatarSelectScreen::OnDestroy() {
  if (!IsFirstInstance()) return;
  UICharacterList::OnDestroy();
  GetWorld().UnregisterSingle(this);
}

}  // namespace GameAssets::Scripts::Interface
