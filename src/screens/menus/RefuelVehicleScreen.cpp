/*
 * Supplies the fuel side of the shared station screen: its controls, its goods, the kept quote and
 * the reactions to a sale or refusal. The public fuel methods forward to the base class, which
 * calls back into these overrides.
 */
#include "screens/menus/RefuelVehicleScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "progress/options/OptionsValues.h"
#include "screens/menus/StationAmounts.h"
#include "systems/economy/StationSale.h"
#include "ui/audio/IAudioManager.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

void RefuelVehicleScreen::Awake() { AwakeSingleStation(*this); }

void RefuelVehicleScreen::OnDestroy() { DestroySingleStation(*this); }

StationScreenBase::StationControls RefuelVehicleScreen::Controls() {
  return {desiredFuelAmountText, desiredFuelCostText, refuelSlider, "Window/Refuel"};
}

// Amount and cost are taken from the same quote, so they always belong together; Desired reads the
// amount back.
void RefuelVehicleScreen::Keep(const Economy::StationQuote& quote) {
  desiredFuelAmount = quote.amount;
  desiredFuelCost = quote.cost;
}

void RefuelVehicleScreen::ShowAmount(const Data::VehicleData* car, float amount) {
  const OptionsValues* options = OptionsValues::Instance();
  std::string text;
  // Without a car, or when FuelText reports failure, the previous text stays. Missing options
  // count as measurement 0.
  if (car && StationAmounts::FuelText(*car, amount, options ? options->measurement : 0, text))
    if (Engine::Text* shown = desiredFuelAmountText.Get()) shown->SetText(text);
}

void RefuelVehicleScreen::Sold(const Economy::StationReceipt& /*receipt*/) {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRefuelSound();
  if (IServicePlayer* player = IServicePlayer::Instance()) player->InitFuelConsumption();
}

// Only an unknown car is logged; other refusals pass silently here.
void RefuelVehicleScreen::Refused(Economy::StationRefusal refusal) {
  // Fuel for a car the profile does not hold would be paid and never delivered.
  if (refusal == Economy::StationRefusal::UnknownCar)
    Engine::Log::Error("RefuelVehicleScreen: the current car has no runtime record; nothing was charged");
}

}  // namespace GameAssets::Scripts::Interface
