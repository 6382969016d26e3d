// The wallet operations of EconomyManager: each applies its change, keeps the balance's limits,
// refuses what the balance cannot pay and gives the player the same feedback every time, in the
// order written at each operation.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/Log.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/IWalletPlayer.h"
#include "systems/economy/IWalletScreens.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/NotificationUi.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Economy {

namespace {

using Data::CurrencyType;
using Interface::NotificationLabelType;
using Interface::UserInfoPanel;

constexpr int32_t kEnergyHelpAtOrBelow = 98;
constexpr int32_t kHealthHelpAtOrBelow = 14;
constexpr int32_t kLowHealthAtOrBelow = 9;

const Engine::Logger& WalletLog() {
  static const Engine::Logger log{"EconomyManager"};
  return log;
}

std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Amounts come from prices, prizes and tuning, which the remote configuration may set to
// anything; a negative one (or a fuel amount that is no number) changes nothing.
bool Refused(const char* operation, double value) {
  if (value >= 0) return false;
  WalletLog().Warning(std::string(operation) + ": the amount " + Number(value) + " is refused (below 0 or no number)");
  return true;
}

int32_t SaturatingAdd(int32_t balance, int32_t value) {
  const int64_t sum = static_cast<int64_t>(balance) + value;
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

enum class Icon : uint8_t { Cash, Crypto, Energy, Health };

std::string ColorIcon(Icon icon) {
  const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
  if (!refs) return {};
  switch (icon) {
    case Icon::Cash: return refs->cashColorIcon.key;
    case Icon::Crypto: return refs->cryptoColorIcon.key;
    case Icon::Energy: return refs->energyColorIcon.key;
    case Icon::Health: return refs->healthColorIcon.key;
  }
  return {};
}

std::string FuelIcon(const Data::VehicleData& car) {
  const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
  return refs ? refs->FuelTypeIcon(car.vehicleFuelType).key : std::string();
}

void Toast(bool add, float value, const std::string& icon, bool sound) {
  if (Interface::NotificationUi* toasts = Interface::NotificationUi::Instance())
    toasts->ShowNotification(add, value, NotificationLabelType::None, icon, sound);
}

void Warn(NotificationLabelType label) {
  if (Interface::NotificationUi* toasts = Interface::NotificationUi::Instance()) toasts->ShowWarning(label);
}

void PlaySuccess() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlaySuccessSound();
}

void PlayFailed() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayFailedSound();
}

Progress::DataHolder* Holder(const char* operation) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!holder) WalletLog().Error(std::string(operation) + ": there is no DataHolder");
  return holder;
}

// The character whose HP and MP change: the live one while a player controller holds it, else
// the saved record.
IWalletCharacter* PlayerCharacter(const char* operation) {
  IWalletPlayer* player = IWalletPlayer::Instance();
  IWalletCharacter* character = nullptr;
  if (player) {
    character = player->PlayerCharacterEntity();
    if (!character) character = player->PlayerCharacterData();
  }
  if (!character) WalletLog().Error(std::string(operation) + ": there is no player character");
  return character;
}

const Data::VehicleData* CurrentCar() {
  const IWalletPlayer* player = IWalletPlayer::Instance();
  return player ? player->CurrentVehicleData() : nullptr;
}

bool HasRuntimeCar(const Progress::DataHolder& holder, int32_t index) {
  return std::any_of(holder.runtimeVehicleData.begin(), holder.runtimeVehicleData.end(),
                     [index](const Progress::RuntimeVehicleData& car) { return car.vehicleIndex == index; });
}

const char* Upper(CurrencyType type) { return type == CurrencyType::Cash ? "CASH" : "CRYPTO"; }

}  // namespace

void EconomyManager::AddCash(int32_t value) {
  if (Refused("AddCash", value)) return;
  AddCurrency(CurrencyType::Cash, value);
}

void EconomyManager::AddCrypto(int32_t value) {
  if (Refused("AddCrypto", value)) return;
  AddCurrency(CurrencyType::Coin, value);
}

bool EconomyManager::DeductCash(int32_t value, const std::string& item) {
  if (Refused("DeductCash", value)) return false;
  return DeductCurrency(CurrencyType::Cash, value, item);
}

bool EconomyManager::DeductCrypto(int32_t value, const std::string& item) {
  if (Refused("DeductCrypto", value)) return false;
  return DeductCurrency(CurrencyType::Coin, value, item);
}

// Store, stats bar, success sound, toast with its sound, earn event, debug line.
void EconomyManager::AddCurrency(CurrencyType type, int32_t value) {
  Progress::DataHolder* holder = Holder(type == CurrencyType::Cash ? "AddCash" : "AddCrypto");
  if (!holder) return;
  const bool cash = type == CurrencyType::Cash;
  const int32_t oldValue = cash ? holder->GetPlayerCash() : holder->GetPlayerCrypto();
  const int32_t newValue = SaturatingAdd(oldValue, value);
  if (cash) holder->SetPlayerCash(newValue);
  else holder->SetPlayerCrypto(newValue);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) {
    if (cash) bar->AnimateAddCash(oldValue, newValue);
    else bar->AnimateAddCrypto(oldValue, newValue);
  }
  PlaySuccess();
  Toast(true, static_cast<float>(value), ColorIcon(cash ? Icon::Cash : Icon::Crypto), true);
  events_.EarnCurrencyEvent(type, value);
  if (debug) WalletLog().Info(std::string("Add ") + Upper(type) + ": +" + std::to_string(value));
}

// Short: failed sound, the store, debug line. Paid: store, stats bar, success sound, toast with
// its sound, spend event, debug line.
bool EconomyManager::DeductCurrency(CurrencyType type, int32_t value, const std::string& item) {
  const bool cash = type == CurrencyType::Cash;
  Progress::DataHolder* holder = Holder(cash ? "DeductCash" : "DeductCrypto");
  if (!holder) return false;
  const int32_t oldValue = cash ? holder->GetPlayerCash() : holder->GetPlayerCrypto();
  if (oldValue < value) {
    PlayFailed();
    if (const auto* store = Interface::ScreenInstances::Of(GetWorld()).Find(Interface::ScreenType::Store);
        store && store->open)
      store->open();
    if (debug) WalletLog().Info(std::string("Not enough ") + Upper(type) + "!");
    return false;
  }
  const int32_t newValue = oldValue - value;
  if (cash) holder->SetPlayerCash(newValue);
  else holder->SetPlayerCrypto(newValue);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) {
    if (cash) bar->AnimateDeductCash(oldValue, newValue);
    else bar->AnimateDeductCrypto(oldValue, newValue);
  }
  PlaySuccess();
  Toast(false, static_cast<float>(value), ColorIcon(cash ? Icon::Cash : Icon::Crypto), true);
  events_.SpendCurrencyEvent(type, value, item);
  if (debug) WalletLog().Info(std::string("Deduct ") + Upper(type) + ": -" + std::to_string(value));
  return true;
}

// Store (capped by the tank), stats bar, toast of the amount asked with its sound, debug line.
void EconomyManager::AddFuel(float value) {
  if (Refused("AddFuel", value)) return;
  Progress::DataHolder* holder = Holder("AddFuel");
  const Data::VehicleData* car = CurrentCar();
  if (!holder) return;
  if (!car || !HasRuntimeCar(*holder, car->entityIndex)) {
    // An addition to a car the profile does not hold would be lost; it shows nothing either.
    WalletLog().Error("AddFuel: Can't find runtime vehicle data of the current car; no fuel was added");
    return;
  }
  const float oldValue = holder->GetVehicleFuel(car->entityIndex);
  const float newValue = std::min(oldValue + value, car->defaultFuelTankCapacity);
  holder->SetVehicleFuel(car->entityIndex, newValue);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateAddFuel(oldValue, newValue);
  Toast(true, value, FuelIcon(*car), true);
  if (debug) WalletLog().Info("Add FUEL: +" + Number(value));
}

// Short: evacuation screen, failed sound, debug line, warning. Paid: store, stats bar, toast with
// its sound, debug line.
bool EconomyManager::DeductFuel(float value) {
  if (Refused("DeductFuel", value)) return false;
  Progress::DataHolder* holder = Holder("DeductFuel");
  const Data::VehicleData* car = CurrentCar();
  if (!holder) return false;
  if (!car) WalletLog().Error("DeductFuel: there is no current car");
  // A car the profile does not hold reads 0 (the holder logs it), so only a free trip is paid.
  const float oldValue = car ? holder->GetVehicleFuel(car->entityIndex) : 0.0f;
  if (!car || oldValue < value) {
    if (IVehicleEvacuation* evacuation = IVehicleEvacuation::Instance()) evacuation->ShowEvacuationScreen();
    PlayFailed();
    if (debug) WalletLog().Info("Not enough FUEL!");
    Warn(NotificationLabelType::NoFuel);
    return false;
  }
  const float newValue = oldValue - value;
  holder->SetVehicleFuel(car->entityIndex, newValue);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateDeductFuel(oldValue, newValue);
  Toast(false, value, FuelIcon(*car), true);
  if (debug) WalletLog().Info("Deduct FUEL: -" + Number(value));
  return true;
}

// Store (capped by the maximum), debug line, then, when something was added, the toast (only
// when asked, no sound) and the stats bar.
void EconomyManager::AddEnergy(int32_t value, bool showNotification) {
  if (Refused("AddEnergy", value)) return;
  IWalletCharacter* character = PlayerCharacter("AddEnergy");
  if (!character) return;
  const int32_t oldValue = character->CurrentMp();
  const int32_t maxValue = character->MaxMp();
  int64_t newValue = static_cast<int64_t>(oldValue) + value;
  int64_t added = value;
  if (newValue > maxValue) {
    added = static_cast<int64_t>(maxValue) - oldValue;
    newValue = maxValue;
  }
  character->SetCurrentMp(static_cast<int32_t>(newValue));
  if (debug) WalletLog().Info("Add ENERGY: +" + std::to_string(added));
  if (added <= 0) return;
  if (showNotification) Toast(true, static_cast<float>(added), ColorIcon(Icon::Energy), false);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateAddEnergy(oldValue, static_cast<int32_t>(newValue));
}

// Short: failed sound, debug line, warning. Paid: store, toast with its sound, stats bar, debug
// line, then the energy help the first time energy is this low.
bool EconomyManager::DeductEnergy(int32_t value) {
  if (Refused("DeductEnergy", value)) return false;
  IWalletCharacter* character = PlayerCharacter("DeductEnergy");
  const int32_t oldValue = character ? character->CurrentMp() : 0;
  if (!character || oldValue < value) {
    PlayFailed();
    if (debug) WalletLog().Info("Not enough ENERGY!");
    Warn(NotificationLabelType::NoEnergy);
    return false;
  }
  const int32_t newValue = oldValue - value;
  character->SetCurrentMp(newValue);
  Toast(false, static_cast<float>(value), ColorIcon(Icon::Energy), true);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateDeductEnergy(oldValue, newValue);
  if (debug) WalletLog().Info("Deduct ENERGY: -" + std::to_string(value));
  if (!showEnergyHelp && newValue <= kEnergyHelpAtOrBelow) {
    showEnergyHelp = true;
    Progress::GameData::SetEnergyHelp(true);
    if (IHelpPanels* help = IHelpPanels::Instance()) help->ShowEnergyPanel();
  }
  return true;
}

// Store (capped by the maximum), then, when something was added, the toast (no sound) and the
// stats bar.
void EconomyManager::AddHealth(int32_t value) {
  if (Refused("AddHealth", value)) return;
  IWalletCharacter* character = PlayerCharacter("AddHealth");
  if (!character) return;
  const int32_t oldValue = character->CurrentHp();
  const int32_t maxValue = character->MaxHp();
  int64_t newValue = static_cast<int64_t>(oldValue) + value;
  int64_t added = value;
  if (newValue > maxValue) {
    added = static_cast<int64_t>(maxValue) - oldValue;
    newValue = maxValue;
  }
  character->SetCurrentHp(static_cast<int32_t>(newValue));
  if (added <= 0) return;
  Toast(true, static_cast<float>(added), ColorIcon(Icon::Health), false);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateAddHealth(oldValue, static_cast<int32_t>(newValue));
}

// Store (cut to what is left), the death of the live character when this took its last HP, toast
// of what was taken with its sound, stats bar, damage flash, the health help the first time
// health is this low, the low-health warning every time.
void EconomyManager::DeductHealth(int32_t value) {
  if (Refused("DeductHealth", value)) return;
  IWalletPlayer* player = IWalletPlayer::Instance();
  IWalletLiveCharacter* live = player ? player->PlayerCharacterEntity() : nullptr;
  IWalletCharacter* character = PlayerCharacter("DeductHealth");
  if (!character) return;
  const int32_t oldValue = character->CurrentHp();
  const int32_t taken = std::clamp(value, 0, std::max(oldValue, 0));
  const int32_t newValue = oldValue - taken;
  character->SetCurrentHp(newValue);
  // Only the blow that ends a living character kills it; one at 0 HP finds it dead already.
  if (live && oldValue > 0 && newValue <= 0) live->Killed(live->PassengingVehicleEntity());
  Toast(false, static_cast<float>(taken), ColorIcon(Icon::Health), true);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->AnimateDeductHealth(oldValue, newValue);
  if (Interface::OverlayScreen* overlay = Interface::OverlayScreen::Instance()) overlay->ShowDamageEffect();
  if (!showHealthHelp && newValue <= kHealthHelpAtOrBelow) {
    showHealthHelp = true;
    Progress::GameData::SetHealthHelp(true);
    if (IHelpPanels* help = IHelpPanels::Instance()) help->ShowHealthPanel();
  }
  if (newValue <= kLowHealthAtOrBelow) Warn(NotificationLabelType::LowHealth);
}

}  // namespace GameAssets::Scripts::Economy
