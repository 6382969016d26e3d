/*
 * Drives the main menu and its showroom. Opening the screen starts a routine that blocks input,
 * puts the camera rig on its mount, spawns the car and then the avatar, and gives input back;
 * closing releases both previews. The garage and the character creation are entered by hiding the
 * menu and detaching the camera, and left by showing the menu again, which runs the whole routine
 * anew. Show and the routine share spawningPreviews_, and registered_ keeps a duplicate from
 * touching the first instance's state.
 */
#include "screens/menus/MainMenuScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/services/ApplicationInfo.h"
#include "engine/ui/Button.h"
#include "progress/world/ISceneScreens.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/menus/IMenuGarage.h"
#include "screens/menus/UserProfileScreen.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/player/IMenuPlayerManager.h"

namespace GameAssets::Scripts::Interface {

int32_t MainMenuScreen::CharacterSelect() {
  // Hashed on the first call and kept for the later ones.
  static const int32_t hash = Engine::Animator::StringToHash("CharacterSelect");
  return hash;
}

void MainMenuScreen::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    // registered_ stays false here, so this object's Start and OnDestroy do nothing.
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(cameraTransform, self, "Showroom/CameraRig");
  ChildBinding::Bind(cinematicTransform, self, "Showroom/Cinematic");
  ChildBinding::Bind(characterSpawnPoint, self, "Showroom/CharacterSpawn");
  ChildBinding::Bind(vehicleSpawnPoint, self, "Showroom/VehicleSpawn");
  ChildBinding::Bind(versionText, self, "Window/Version");
  if (Engine::Text* text = versionText.Get())
    text->SetText(kVersionPrefix + world.Service<Engine::ApplicationInfo>().Version());
  // Added before the base's Awake, so an opening raised from there on finds its handler.
  openHandle_ = OnOpenCallback.Add([this] { OnOpenMainMenu(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnCloseMainMenu(); });
  ScreenBase::Awake();
}

void MainMenuScreen::Start() {
  if (!registered_) return;
  // ToggleOpenWorldScreen compares this value with GamePlay, so while it says MainMenu that
  // function opens no screen.
  if (Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance())
    scenes->currentActiveScene = Managers::ActiveScene::MainMenu;
  if (Managers::ISceneScreens* screens = Managers::ISceneScreens::Instance()) {
    screens->CloseMiniMap();
    screens->CloseBigMap();
  }
  BindButton("Window/OpenWorld", &MainMenuScreen::ButtonOpenWorld);
  BindButton("Window/Garage", &MainMenuScreen::ButtonOpenGarage);
  BindButton("Window/Profiles", &MainMenuScreen::ButtonOpenUserProfileScreen);
  BindButton("Window/CreateCharacter", &MainMenuScreen::ButtonOpenCreateCharacter);
}

void MainMenuScreen::OnDestroy() {
  if (!registered_) return;
  // The close handler does not run when the menu scene ends.
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle(this);
}

// Wires the button at a child path to a member function. A path without an object or a Button is
// skipped, and a click that finds the screen gone does nothing.
void MainMenuScreen::BindButton(const char* path, void (MainMenuScreen::*handler)()) {
  Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([self = Engine::Ref<MainMenuScreen>(this), handler] {
    if (MainMenuScreen* screen = self.Get()) (screen->*handler)();
  });
}

bool MainMenuScreen::LoadingInProgress() {
  const InterfaceManager* manager = InterfaceManager::Instance();
  // No manager counts as no load, so the buttons still work without one.
  return manager && manager->loadingInProgress();
}

void MainMenuScreen::FadeOut() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

void MainMenuScreen::Show() {
  // Raises the open handler, which starts the preview routine. If that routine has already run to
  // its end, the flag is false again and the input stays open.
  ScreenBase::Show();
  // The base opens the window's input after raising the open handler.
  if (spawningPreviews_) BlockMainWindowInput(true);
}

void MainMenuScreen::OnOpenMainMenu() { StartCoroutine(OnOpenMainMenuEnum()); }

Engine::Routine MainMenuScreen::OnOpenMainMenuEnum() {
  // Show reads this flag as soon as the base has opened the input, so it has to be set before the
  // routine's first wait.
  spawningPreviews_ = true;
  BlockMainWindowInput(true);
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->EnableLoadingOverlay();
  IMenuPlayerManager* player = IMenuPlayerManager::Instance();
  if (player) player->SetCurrentVehicleAndAvatar();
  if (Engine::GameObject* rig = cameraTransform.Get()) {
    Engine::GameObject* mount = cinematicTransform.Get();
    // The rig takes the mount's exact pose: the parent changes first, then the local offset and
    // rotation are cleared. With no mount it becomes a root object at the origin.
    rig->GetTransform().SetParent(mount ? &mount->GetTransform() : nullptr, false);
    rig->GetTransform().SetLocalPosition(Engine::Vector3{});
    rig->GetTransform().SetLocalRotation(Engine::Quaternion::identity);
  }
  if (player) {
    // An unset spawn point falls back to the menu's own pose.
    const Engine::Transform* car = vehicleSpawnPoint ? &vehicleSpawnPoint->GetTransform() : &GetTransform();
    player->SpawnPlayerVehicle(car->Position(), car->Rotation());
    // The avatar is not requested until the car is done. The manager is looked up again on each
    // test because it may go away during the wait; if it does, the wait ends.
    co_await Engine::WaitWhile([] {
      const IMenuPlayerManager* current = IMenuPlayerManager::Instance();
      return current && current->ProcessingVehicle();
    });
    const Engine::Transform* avatar = characterSpawnPoint ? &characterSpawnPoint->GetTransform() : &GetTransform();
    if (IMenuPlayerManager* current = IMenuPlayerManager::Instance())
      current->SpawnPlayerAvatar(avatar->Position(), avatar->Rotation());
    co_await Engine::WaitWhile([] {
      const IMenuPlayerManager* current = IMenuPlayerManager::Instance();
      return current && current->ProcessingCharacter();
    });
  }
  // Cleared before the input opens, so a later Show does not block a menu that is ready. With no
  // player manager the routine gets here without waiting.
  spawningPreviews_ = false;
  BlockMainWindowInput(false);
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->DisableLoadingOverlay();
}

void MainMenuScreen::OnCloseMainMenu() {
  if (IMenuPlayerManager* player = IMenuPlayerManager::Instance()) {
    player->ReleasePreviewVehicle();
    player->ReleasePreviewAvatar();
  }
}

void MainMenuScreen::ButtonOpenWorld() {
  if (LoadingInProgress()) return;
  if (Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance()) scenes->StartGameWorld();
}

void MainMenuScreen::ButtonOpenGarage() {
  if (LoadingInProgress()) return;
  for (const Engine::Ref<Engine::GameObject>& object : hideOnVehicleSelection)
    if (object) object->SetActive(false);
  Hide();
  characterSelect = true;
  IMenuGarage* garage = IMenuGarage::Instance();
  if (garage) {
    garage->ShowVehicleSelection();
    garage->SetupPreviewCamera(IMenuGarage::CameraPreset::VehicleSelect);
  }
  // The world pose is kept, so the camera does not jump as it leaves the mount; the next opening
  // of the menu attaches it again.
  if (cameraTransform) cameraTransform->GetTransform().SetParent(nullptr, true);
  // Comes after the preset, so the camera ends up following nothing, whatever the preset set.
  if (garage) garage->ClearPreviewCameraTarget();
  FadeOut();
}

void MainMenuScreen::ButtonCloseGarage() {
  if (LoadingInProgress()) return;
  for (const Engine::Ref<Engine::GameObject>& object : hideOnVehicleSelection)
    if (object) object->SetActive(true);
  characterSelect = false;
  if (IMenuGarage* garage = IMenuGarage::Instance()) {
    garage->HideVehicleSelection();
    garage->HideVehicleDataPanel();
  }
  // The garage's car goes before Show, whose routine spawns the player's current one.
  if (IMenuPlayerManager* player = IMenuPlayerManager::Instance()) player->ReleasePreviewVehicle();
  Show();
  FadeOut();
}

void MainMenuScreen::ButtonOpenUserProfileScreen() {
  if (LoadingInProgress()) return;
  Hide();
  if (UserProfileScreen* profiles = UserProfileScreen::Instance()) profiles->Show();
}

void MainMenuScreen::ButtonOpenCreateCharacter() {
  if (LoadingInProgress()) return;
  OpenCreateCharacter();
}

// Has no load test of its own; that belongs to the button handler, so a direct call goes through
// even during a load.
void MainMenuScreen::OpenCreateCharacter() {
  Hide();
  characterSelect = true;
  if (IMenuGarage* garage = IMenuGarage::Instance()) {
    garage->ShowAvatarSelection();
    garage->SetupPreviewCamera(IMenuGarage::CameraPreset::AvatarSelect);
  }
  if (cameraTransform) cameraTransform->GetTransform().SetParent(nullptr, true);
  FadeOut();
}

void MainMenuScreen::CloseCreateCharacter() {
  characterSelect = false;
  if (IMenuGarage* garage = IMenuGarage::Instance()) garage->HideAvatarSelection();
  // Also brings the camera rig back to its mount, through the opening routine.
  Show();
  FadeOut();
}

}  // namespace GameAssets::Scripts::Interface
