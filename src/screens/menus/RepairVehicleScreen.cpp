/*
 * Fills in what StationScreenBase leaves open for repairs: the controls to bind, where a quote is
 * stored and what a finished sale shows. The base drives the order: each quote goes to Keep first,
 * then Desired() reads the stored amount back and hands it to ShowAmount, and Sold runs only after
 * a sale that was not refused.
 */
#include "screens/menus/RepairVehicleScreen.h"

#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "systems/economy/StationSale.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/UserInfoPanel.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

void RepairVehicleScreen::Awake() { AwakeSingleStation(*this); }

void RepairVehicleScreen::OnDestroy() { DestroySingleStation(*this); }

StationScreenBase::StationControls RepairVehicleScreen::Controls() {
  return {desiredRepairAmountText, desiredRepairCostText, repairSlider, "Window/Repair"};
}

void RepairVehicleScreen::Keep(const Economy::StationQuote& quote) {
  // The amount is held as a whole number, and Desired() returns this field, so the slider preset
  // and the purchase both work from the quoted value, not the raw slider position.
  desiredRepairAmount = static_cast<int32_t>(quote.amount);
  desiredRepairCost = quote.cost;
}

void RepairVehicleScreen::ShowAmount(const Data::VehicleData* /*car*/, float amount) {
  if (Engine::Text* text = desiredRepairAmountText.Get())
    text->SetText(Engine::NumberText::Fixed(static_cast<int32_t>(amount), 0) + " %");
}

void RepairVehicleScreen::Sold(const Economy::StationReceipt& receipt) {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRepairSound();
  if (IServicePlayer* player = IServicePlayer::Instance()) player->RepairPlayerVehicle();
  if (UserInfoPanel* bar = UserInfoPanel::Instance())
    bar->AnimateAddVehicleHealth(static_cast<int32_t>(receipt.delivery.before),
                                 static_cast<int32_t>(receipt.delivery.after));
}

}  // namespace GameAssets::Scripts::Interface
