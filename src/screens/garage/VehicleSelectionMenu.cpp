#include "screens/garage/VehicleSelectionMenu.h"

#include <vector>

#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/AvatarSelectionMenu.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/VehicleCustomizationMenu.h"
#include "screens/garage/VehicleDataUi.h"
#include "screens/menus/MainMenuScreen.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Interface {

void VehicleSelectionMenu::Awake() {
  if (!KeepFirstScreen(*this)) return;
  firstInstance_ = true;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Progress::IVehicleSelectionView>(this);
  world.RegisterSingle<IMenuGarage>(this);
  SelectionScreen::Awake();
  openHandle_ = OnOpenCallback.Add([this] { OnOpenVehicleSelectionScreen(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnCloseVehicleSelectionScreen(); });
}

void VehicleSelectionMenu::Start() {
  if (!IsFirstInstance()) return;
  SelectionScreen::Start();
  BindButton("Window/Customize", [this] { ButtonCustomize(); });
  BindButton("Window/Back", [this] { ButtonBack(); });
}

void VehicleSelectionMenu::OnDestroy() {
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  Engine::World& world = GetWorld();
  world.UnregisterSingle<IMenuGarage>(this);
  world.UnregisterSingle<Progress::IVehicleSelectionView>(this);
  world.UnregisterSingle(this);
}

void VehicleSelectionMenu::Initialize() {
  std::vector<const BaseGameData*> records;
  if (const IGaragePlayerManager* player = IGaragePlayerManager::Instance())
    for (const Data::VehicleData* car : player->VehiclesDataBase()) records.push_back(car);
  BuildEntries(records);
}

void VehicleSelectionMenu::OnOpenVehicleSelectionScreen() {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  InitMenu(player && holder ? player->VehicleDataByIndex(holder->playerVehicleIndex) : nullptr);
}

void VehicleSelectionMenu::ButtonCustomize() {
  if (GarageCalls::Loading()) return;
  Hide();
  if (VehicleCustomizationMenu* hub = VehicleCustomizationMenu::Instance()) hub->Show();
}

void VehicleSelectionMenu::ButtonBack() {
  if (GarageCalls::Loading()) return;
  if (MainMenuScreen* menu = MainMenuScreen::Instance()) menu->ButtonCloseGarage();
}

void VehicleSelectionMenu::ShowAvatarSelection() {
  if (AvatarSelectionMenu* avatars = AvatarSelectionMenu::Instance()) avatars->Show();
}

void VehicleSelectionMenu::HideAvatarSelection() {
  if (AvatarSelectionMenu* avatars = AvatarSelectionMenu::Instance()) avatars->Hide();
}

void VehicleSelectionMenu::HideVehicleDataPanel() {
  if (VehicleDataUi* card = VehicleDataUi::Instance()) card->ShowVehicleDataPanel(false);
}

}  // namespace GameAssets::Scripts::Interface
