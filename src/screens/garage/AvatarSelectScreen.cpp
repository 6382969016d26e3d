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

void AvatarSelectScreen::Show() {
  if (IsVisible()) return;
  ScreenBase::Show();
  OnOpenAvatarSelectScreen();
}

void AvatarSelectScreen::Hide() {
  if (!IsVisible()) return;
  ScreenBase::Hide();
  OnCloseAvatarSelectScreen();
}

}  // namespace GameAssets::Scripts::Interface
