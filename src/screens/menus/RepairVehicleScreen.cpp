#include "screens/menus/RepairVehicleScreen.h"

#include <algorithm>
#include <string>

#include "data/game/VehicleData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/economy/EconomyManager.h"
#include "progress/save/DataHolder.h"
#include "screens/framework/UserInfoPanel.h"
#include "screens/menus/IServicePlayer.h"
#include "screens/menus/StationAmounts.h"
#include "vehicles/audio/IAudioManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

constexpr int32_t kFullCondition = 100;

const Data::VehicleData* CurrentCar() {
  const IServicePlayer* player = IServicePlayer::Instance();
  return player ? player->CurrentVehicleData() : nullptr;
}

}  // namespace

void RepairVehicleScreen::Awake() {
  AwakeSingleStation(*this, {desiredRepairAmountText, desiredRepairCostText, repairSlider, "Window/Repair"},
                     &RepairVehicleScreen::OnRepairSliderValueChanged, &RepairVehicleScreen::RepairCar);
}

void RepairVehicleScreen::OnDestroy() { DestroySingleStation(*this); }

int32_t RepairVehicleScreen::MaxRepairAllowed() const {
  const Data::VehicleData* car = CurrentCar();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!car || !holder) return 0;
  return std::max(0, kFullCondition - holder->GetVehicleHealth(car->entityIndex));
}

void RepairVehicleScreen::SetMaxDesiredRepair() {
  desiredRepairAmount = MaxRepairAllowed();
  SetDesiredRepair(static_cast<float>(desiredRepairAmount));
  if (Engine::Slider* slider = repairSlider.Get())
    slider->SetValueWithoutNotify(static_cast<float>(desiredRepairAmount));
}

void RepairVehicleScreen::SetDesiredRepair(float value) {
  const auto maximum = static_cast<float>(MaxRepairAllowed());
  if (Engine::Slider* slider = repairSlider.Get()) {
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(maximum);
  }
  desiredRepairAmount = static_cast<int32_t>(StationAmounts::WholeWithin(value, maximum));
  const Data::VehicleData* car = CurrentCar();
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  const int32_t perPercent = car && economy ? economy->Prices().RepairPricePerPercent(car->racingClubType) : 0;
  // The price of the percent actually sold: the whole amount times the price per percent.
  desiredRepairCost = StationAmounts::Price(static_cast<float>(desiredRepairAmount), static_cast<float>(perPercent));
  if (Engine::Text* cost = desiredRepairCostText.Get()) cost->SetText(StationAmounts::PriceText(desiredRepairCost));
  if (Engine::Text* text = desiredRepairAmountText.Get())
    text->SetText(Engine::NumberText::Fixed(desiredRepairAmount, 0) + " %");
}

void RepairVehicleScreen::OnRepairSliderValueChanged(float value) {
  SetDesiredRepair(value);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlaySelectSound();
}

void RepairVehicleScreen::RepairCar() {
  SetDesiredRepair(static_cast<float>(desiredRepairAmount));
  const Data::VehicleData* car = CurrentCar();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (MaxRepairAllowed() <= 1 || desiredRepairAmount <= 0 || !car || !holder || !economy) {
    PlayFailed();
    return;
  }
  if (!economy->DeductCash(desiredRepairCost, "repair")) return;
  const int32_t oldHealth = holder->GetVehicleHealth(car->entityIndex);
  const int32_t newHealth = std::min(oldHealth + desiredRepairAmount, kFullCondition);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRepairSound();
  holder->SetVehicleHealth(car->entityIndex, newHealth);
  if (IServicePlayer* player = IServicePlayer::Instance()) player->RepairPlayerVehicle();
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateAddVehicleHealth(oldHealth, newHealth);
  SetMaxDesiredRepair();
  holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
