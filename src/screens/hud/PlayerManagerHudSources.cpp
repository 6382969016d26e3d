/*
 * Answers the HUD's questions by reading the game's singletons afresh on every call, holding no
 * state of its own. A singleton that is absent gives a neutral answer (0 or false) instead of a
 * failure, so the readers can be called even while Ready() is false.
 */
#include "screens/hud/PlayerManagerHudSources.h"

#include "definitions/driving/VehicleData.h"
#include "progress/save/DataHolder.h"
#include "screens/menus/RefuelVehicleScreen.h"
#include "screens/menus/RepairVehicleScreen.h"
#include "systems/player/PlayerManager.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/input/IInputScreens.h"
#include "ui/input/PlayerInputManager.h"

namespace Varkendel {

using GameAssets::Scripts::Input::IInputScreens;
using GameAssets::Scripts::Input::PlayerInputManager;
using GameAssets::Scripts::Interface::InterfaceManager;
using GameAssets::Scripts::Managers::PlayerManager;
using GameAssets::Scripts::Progress::DataHolder;

bool PlayerManagerHudSources::Ready() const {
  return PlayerManager::Instance() && PlayerInputManager::Instance() && InterfaceManager::Instance();
}

// Photo mode is asked first and settles the answer alone. Without a world that check is skipped,
// and a refuel or repair screen with no instance counts as not visible.
bool PlayerManagerHudSources::HudHidingScreenVisible() const {
  Engine::World* world = Engine::World::CurrentOrNull();
  IInputScreens* screens = world ? IInputScreens::Instance(*world) : nullptr;
  if (screens && screens->PhotoModeVisible()) return true;
  const auto* refuel = GameAssets::Scripts::Interface::RefuelVehicleScreen::Instance();
  const auto* repair = GameAssets::Scripts::Interface::RepairVehicleScreen::Instance();
  return (refuel && refuel->IsVisible()) || (repair && repair->IsVisible());
}

int32_t PlayerManagerHudSources::CharacterState() const {
  PlayerManager* manager = PlayerManager::Instance();
  // 0 is also what a missing manager yields, so the value alone does not prove that a manager
  // exists.
  return manager ? static_cast<int32_t>(manager->characterState) : 0;
}

bool PlayerManagerHudSources::Sprint() const {
  PlayerInputManager* input = PlayerInputManager::Instance();
  return input && input->Sprint();
}

bool PlayerManagerHudSources::ReadCurrentCar(CarReadings& out) const {
  PlayerManager* manager = PlayerManager::Instance();
  const GameAssets::Scripts::Data::VehicleData* car = manager ? manager->currentVehicleData : nullptr;
  DataHolder* holder = DataHolder::Instance();
  // Nothing is written to `out` before this check, so on false the caller's readings keep their
  // earlier values.
  if (!car || !holder) return false;
  out.fuelType = static_cast<int32_t>(car->vehicleFuelType);
  // Fuel and condition come from the data holder under the car's entityIndex; only the fuel type
  // is read from the vehicle data itself.
  out.fuel = holder->GetVehicleFuel(car->entityIndex);
  out.health = holder->GetVehicleHealth(car->entityIndex);
  return true;
}

}  // namespace Varkendel
