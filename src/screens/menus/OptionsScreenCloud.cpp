// The options screen's cloud save and load.
#include "definitions/driving/VehicleData.h"
#include "engine/core/World.h"
#include "engine/services/CloudStore.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/CloudProgress.h"
#include "progress/save/DataHolder.h"
#include "progress/save/IProfilePlayer.h"
#include "progress/save/ProfileViews.h"
#include "screens/menus/OptionsScreen.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {

namespace {

// The default car index is filled in only when the world has a profile player and that player has
// a default vehicle; otherwise it keeps the value the options are constructed with.
Progress::CloudProgress::Options CopyOptions(Engine::World& world, bool debug) {
  Progress::CloudProgress::Options options;
  options.debug = debug;
  if (const auto* player = world.Single<Progress::IProfilePlayer>())
    if (const Data::VehicleData* car = player->DefaultVehicle()) options.defaultCarIndex = car->entityIndex;
  return options;
}

void ShowLoadingOverlay() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->EnableLoadingOverlay();
}

}  // namespace

// The result is not examined: any completed synchronisation opens the gate that BeginCloudRequest
// checks, whatever its outcome.
void OptionsScreen::OnSynchronizeComplete(Engine::CloudResult /*result*/) { cloudSync = true; }

bool OptionsScreen::BeginCloudRequest(const Engine::Ref<Engine::GameObject>& confirmation) {
  if (processing || !cloudSync) return false;
  // Set before anything else so that a second press is refused. It stays set until
  // DisableLoadingOverlay clears it, so an accepted request has to start that routine even when
  // there is no profile to work on.
  processing = true;
  ShowLoadingOverlay();
  CloseSubWindow(confirmation);
  return true;
}

void OptionsScreen::SaveToCloud() {
  if (!BeginCloudRequest(cloudSaveWarningScreen)) return;
  Engine::World& world = GetWorld();
  if (const Progress::DataHolder* profile = Progress::DataHolder::Instance())
    Progress::CloudProgress::Save(*profile, world.Service<Engine::CloudStore>(), CopyOptions(world, debug));
  // Both routines count from now. Synchronize runs after 1 second, and the overlay goes and the
  // next request is allowed after 2, so the finishing step normally falls inside the locked
  // period. Keep kCloudFinalizeSeconds below kCloudOverlaySeconds.
  StartCoroutine(DisableLoadingOverlay());
  StartCoroutine(FinalizeCloudSave());
}

void OptionsScreen::LoadFromCloud() {
  if (!BeginCloudRequest(cloudLoadWarningScreen)) return;
  Engine::World& world = GetWorld();
  if (Progress::DataHolder* profile = Progress::DataHolder::Instance()) {
    const auto refreshMenus = [&world] {
      if (auto* cars = world.Single<Progress::IVehicleSelectionView>()) cars->RefreshSelectionButtons();
      if (auto* avatars = world.Single<Progress::IAvatarSelectionView>()) avatars->RefreshSelectionButtons();
    };
    const Progress::CloudLoadOutcome outcome = Progress::CloudProgress::Load(
        *profile, world.Service<Engine::CloudStore>(), CopyOptions(world, debug), refreshMenus);
    // Cash and crypto are tested separately, so an amount absent from the outcome starts no
    // animation; a present one is animated with 0 as the first argument.
    if (UserInfoPanel* bar = UserInfoPanel::Instance()) {
      if (outcome.cash) bar->AnimateAddCash(0, *outcome.cash);
      if (outcome.crypto) bar->AnimateAddCrypto(0, *outcome.crypto);
    }
    if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
  }
  StartCoroutine(DisableLoadingOverlay());
  StartCoroutine(FinalizeCloudLoad());
}

Engine::Routine OptionsScreen::DisableLoadingOverlay() {
  co_await Engine::WaitForSecondsRealtime(kCloudOverlaySeconds);
  // The overlay is looked up again after the wait instead of being held across it, and processing
  // is cleared even if there is none.
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->DisableLoadingOverlay();
  processing = false;
}

Engine::Routine OptionsScreen::FinalizeCloudSave() {
  co_await Engine::WaitForSecondsRealtime(kCloudFinalizeSeconds);
  GetWorld().Service<Engine::CloudStore>().Synchronize();
}

Engine::Routine OptionsScreen::FinalizeCloudLoad() {
  co_await Engine::WaitForSecondsRealtime(kCloudFinalizeSeconds);
  // The profile changed by the load is saved one second later, through whichever instance exists
  // by then.
  if (Progress::DataHolder* profile = Progress::DataHolder::Instance()) profile->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
