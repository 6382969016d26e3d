#include "screens/service/VehicleEvacuationScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progress/economy/IWalletPlayer.h"

namespace GameAssets::Scripts::Interface {

void VehicleEvacuationScreen::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    world.Destroy(&GetGameObject());
    return;
  }
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  world.RegisterSingle<Economy::IVehicleEvacuation>(this);
  ScreenBase::Awake();
}

void VehicleEvacuationScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  if (world.Single<VehicleEvacuationScreen>() != this) return;
  ScreenBase::OnDestroy();
  world.UnregisterSingle<Economy::IVehicleEvacuation>(this);
  world.UnregisterSingle(this);
}

void VehicleEvacuationScreen::ShowEvacuationScreen() {
  Economy::IWalletPlayer* player = Economy::IWalletPlayer::Instance();
  const Economy::IWalletLiveCharacter* character = player ? player->PlayerCharacterEntity() : nullptr;
  if (!character || character->CurrentHp() <= 0) return;
  Show();
}

}  // namespace GameAssets::Scripts::Interface
