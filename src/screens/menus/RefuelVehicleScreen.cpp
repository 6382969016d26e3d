#include "screens/menus/RefuelVehicleScreen.h"

#include <algorithm>
#include <string>

#include "data/game/VehicleData.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/economy/EconomyManager.h"
#include "progress/save/DataHolder.h"
#include "screens/OptionsScreen.h"
#include "screens/menus/IServicePlayer.h"
#include "screens/menus/StationAmounts.h"
#include "vehicles/audio/IAudioManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

const Data::VehicleData* CurrentCar() {
  const IServicePlayer* player = IServicePlayer::Instance();
  return player ? player->CurrentVehicleData() : nullptr;
}

bool HasRuntimeRecord(const Progress::DataHolder& holder, int32_t index) {
  return std::any_of(holder.runtimeVehicleData.begin(), holder.runtimeVehicleData.end(),
                     [index](const Progress::RuntimeVehicleData& car) { return car.vehicleIndex == index; });
}

}  // namespace

void RefuelVehicleScreen::Awake() {
  AwakeSingleStation(*this, {desiredFuelAmountText, desiredFuelCostText, refuelSlider, "Window/Refuel"},
                     &RefuelVehicleScreen::OnRefuelSliderValueChanged, &RefuelVehicleScreen::RefuelCar);
}

void RefuelVehicleScreen::OnDestroy() { DestroySingleStation(*this); }

float RefuelVehicleScreen::MaxFuelAllowed() const {
  const Data::VehicleData* car = CurrentCar();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!car || !holder) return 0.0f;
  return StationAmounts::FuelRoom(car->defaultFuelTankCapacity, holder->GetVehicleFuel(car->entityIndex));
}

void RefuelVehicleScreen::SetMaxDesiredFuel() {
  desiredFuelAmount = MaxFuelAllowed();
  SetDesiredFuel(desiredFuelAmount);
  if (Engine::Slider* slider = refuelSlider.Get()) slider->SetValueWithoutNotify(desiredFuelAmount);
}

void RefuelVehicleScreen::SetDesiredFuel(float value) {
  const float maximum = MaxFuelAllowed();
  if (Engine::Slider* slider = refuelSlider.Get()) {
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(maximum);
  }
  desiredFuelAmount = StationAmounts::WholeWithin(value, maximum);
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  desiredFuelCost = economy ? StationAmounts::Price(desiredFuelAmount, economy->FuelCost()) : 0;
  if (Engine::Text* cost = desiredFuelCostText.Get()) cost->SetText(StationAmounts::PriceText(desiredFuelCost));
  const Data::VehicleData* car = CurrentCar();
  const OptionsScreen* options = OptionsScreen::Instance();
  std::string amount;
  if (car && StationAmounts::FuelText(*car, desiredFuelAmount, options ? options->measurement : 0, amount))
    if (Engine::Text* text = desiredFuelAmountText.Get()) text->SetText(amount);
}

void RefuelVehicleScreen::OnRefuelSliderValueChanged(float value) {
  SetDesiredFuel(value);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlaySelectSound();
}

void RefuelVehicleScreen::RefuelCar() {
  // The amount is taken again within the room left now, so only fuel the tank takes is paid.
  SetDesiredFuel(desiredFuelAmount);
  if (MaxFuelAllowed() == 0.0f || desiredFuelAmount <= 0.1f) {
    PlayFailed();
    return;
  }
  const Data::VehicleData* car = CurrentCar();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!car || !holder || !economy || !HasRuntimeRecord(*holder, car->entityIndex)) {
    // Fuel for a car the profile does not hold would be paid and never delivered.
    Engine::Log::Error("RefuelVehicleScreen: the current car has no runtime record; nothing was charged");
    PlayFailed();
    return;
  }
  if (!economy->DeductCash(desiredFuelCost, "refuel")) return;
  economy->AddFuel(desiredFuelAmount);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRefuelSound();
  if (IServicePlayer* player = IServicePlayer::Instance()) player->InitFuelConsumption();
  SetMaxDesiredFuel();
  holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
