/*
 * Feeds the generic selection screen with avatars. Initialize turns the player manager's avatar
 * list into entries, each opening starts the menu at the avatar index held by the data holder, and
 * closing releases the preview avatar. Awake settles which instance stays, and Start and OnDestroy
 * return early in any other.
 */
#include "screens/garage/AvatarSelectionMenu.h"

#include <vector>

#include "definitions/driving/AvatarData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/GarageCalls.h"
#include "screens/menus/MainMenuScreen.h"
#include "ui/framework/FirstScreen.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Interface {

void AvatarSelectionMenu::Awake() {
  // A later instance leaves before it registers the view or adds callbacks, so it has nothing to
  // undo.
  if (!KeepFirstScreen(*this)) return;
  firstInstance_ = true;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Progress::IAvatarSelectionView>(this);
  SelectionScreen::Awake();
  // The handles are kept because OnDestroy needs them to remove exactly these two callbacks, which
  // capture this.
  openHandle_ = OnOpenCallback.Add([this] { OnOpenAvatarSelectionScreen(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnCloseAvatarSelectionScreen(); });
}

void AvatarSelectionMenu::Start() {
  if (!IsFirstInstance()) return;
  SelectionScreen::Start();
  BindButton("Window/Back", [this] { ButtonBack(); });
}

void AvatarSelectionMenu::OnDestroy() {
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle<Progress::IAvatarSelectionView>(this);
  GetWorld().UnregisterSingle(this);
}

void AvatarSelectionMenu::Initialize() {
  std::vector<const BaseGameData*> records;
  // Without a player manager the records stay empty and BuildEntries still runs, with an empty
  // list.
  if (const IGaragePlayerManager* player = IGaragePlayerManager::Instance())
    for (const Data::AvatarData* avatar : player->AvatarsDataBase()) records.push_back(avatar);
  BuildEntries(records);
}

void AvatarSelectionMenu::OnOpenAvatarSelectionScreen() {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // Both the player manager and the data holder are needed to find the active avatar; if either is
  // missing, InitMenu gets null.
  InitMenu(player && holder ? player->AvatarDataByIndex(holder->playerAvatarIndex) : nullptr);
}

void AvatarSelectionMenu::OnCloseAvatarSelectionScreen() {
  if (IGaragePlayerManager* player = IGaragePlayerManager::Instance()) player->ReleasePreviewAvatar();
}

void AvatarSelectionMenu::ButtonBack() {
  if (GarageCalls::Loading()) return;
  if (MainMenuScreen* menu = MainMenuScreen::Instance()) menu->CloseCreateCharacter();
}

}  // namespace GameAssets::Scripts::Interface
