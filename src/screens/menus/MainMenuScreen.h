#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The main menu of the menu scene: the player's current car and avatar in a showroom, and the
// ways into the open world, the garage, the character creation and the profile screen. Bound to
// the menu scene (the first one wins). Unset references are taken from children: the showroom
// poses "Showroom/CameraRig", "Showroom/Cinematic", "Showroom/CharacterSpawn",
// "Showroom/VehicleSpawn", the text "Window/Version", and the buttons "Window/OpenWorld",
// "Window/Garage", "Window/Profiles" and "Window/CreateCharacter".
class MainMenuScreen : public ScreenBase {
 public:
  static constexpr const char* kVersionPrefix = "TOLVANTER / VRIN / ";

  static MainMenuScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<MainMenuScreen>() : nullptr;
  }
  // The camera animator's parameter that is true while the garage or the creation is open.
  static int32_t CharacterSelect();

  Engine::Ref<Engine::GameObject> cameraTransform;
  Engine::Ref<Engine::GameObject> cinematicTransform;
  Engine::Ref<Engine::GameObject> characterSpawnPoint;
  Engine::Ref<Engine::GameObject> vehicleSpawnPoint;
  std::vector<Engine::Ref<Engine::GameObject>> hideOnVehicleSelection;
  Engine::Ref<Engine::Text> versionText;
  // The value the camera animator's "CharacterSelect" parameter was last given.
  bool characterSelect = false;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("cameraTransform", cameraTransform);
    v("cinematicTransform", cinematicTransform);
    v("characterSpawnPoint", characterSpawnPoint);
    v("vehicleSpawnPoint", vehicleSpawnPoint);
    v("hideOnVehicleSelection", hideOnVehicleSelection);
    v("versionText", versionText);
  }

  // Opens the menu; its main input stays blocked until both previews are in place.
  void Show() override;
  void OpenMainMenu() { Show(); }
  void CloseMainMenu() { Hide(); }
  void OpenCreateCharacter();
  void CloseCreateCharacter();

  void ButtonOpenWorld();
  void ButtonOpenGarage();
  void ButtonCloseGarage();
  void ButtonOpenUserProfileScreen();
  void ButtonOpenCreateCharacter();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnOpenMainMenu();
  void OnCloseMainMenu();
  Engine::Routine OnOpenMainMenuEnum();
  void BindButton(const char* path, void (MainMenuScreen::*handler)());
  static bool LoadingInProgress();
  static void FadeOut();

  bool registered_ = false;
  bool spawningPreviews_ = false;
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
