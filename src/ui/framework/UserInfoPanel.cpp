/*
 * Fills a status bar with the player's values and counts a number up or down when it changes.
 * RefreshData pulls from the player manager and the save holder and hands each value to a setter,
 * which writes a text or sprite and, where there is a low limit, switches a warning marker. The
 * Animate functions take another path: they start the Count coroutine on one text and touch no
 * marker. Awake binds the references the rest reads, and each use checks its reference, so an
 * unset one is skipped.
 */
#include "ui/framework/UserInfoPanel.h"

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/options/OptionsValues.h"
#include "progress/save/DataHolder.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/player/IPlayerManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

void SetActiveIfChanged(const Engine::Ref<Engine::GameObject>& marker, bool active) {
  if (Engine::GameObject* m = marker.Get(); m && m->ActiveSelf() != active) m->SetActive(active);
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

std::string UserInfoPanel::FormatNumber(double value) { return Engine::NumberText::Spaced(value, 0); }

// The first instance becomes the world's single one; a duplicate destroys its object and returns
// before it binds anything.
void UserInfoPanel::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(infoObject, self, "Info");
  ChildBinding::Bind(canvasGroup, self, "");
  ChildBinding::Bind(playerPortrait, self, "Info/Portrait");
  ChildBinding::Bind(playerHealthText, self, "Info/Health");
  ChildBinding::Bind(playerEnergyText, self, "Info/Energy");
  ChildBinding::Bind(playerCashText, self, "Info/Cash");
  ChildBinding::Bind(playerCryptoText, self, "Info/Crypto");
  ChildBinding::Bind(playerFuelText, self, "Info/Fuel");
  ChildBinding::Bind(playerVehicleDamageText, self, "Info/VehicleDamage");
  ChildBinding::Bind(fuelIcon, self, "Info/FuelIcon");
  ChildBinding::Bind(clubIcon, self, "Info/ClubIcon");
  ChildBinding::Bind(vehicleIcon, self, "Info/VehicleIcon");
  ChildBinding::Bind(hpWarning, self, "Info/Health/Warning");
  ChildBinding::Bind(mpWarning, self, "Info/Energy/Warning");
  ChildBinding::Bind(fuelWarning, self, "Info/Fuel/Warning");
  ChildBinding::Bind(damageWarning, self, "Info/VehicleDamage/Warning");
  // Comes after the bindings because Hide works through infoObject; called earlier, it could find
  // the reference unset and leave the bar visible.
  Hide();
}

void UserInfoPanel::OnDestroy() { GetWorld().UnregisterSingle(this); }

// Refreshes before activating, so the bar does not appear with values from its last showing.
void UserInfoPanel::Show() {
  RefreshData();
  if (Engine::GameObject* info = infoObject.Get()) info->SetActive(true);
}

void UserInfoPanel::Hide() {
  if (Engine::GameObject* info = infoObject.Get()) info->SetActive(false);
}

void UserInfoPanel::BlockInput(bool block) {
  if (Engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = !block;
}

// Either source may be absent, and its values then keep their last text. The vehicle step must
// come before the fuel step: SetPlayerVehicle stores the fuel type from which SetPlayerVehicleFuel
// picks its unit. Without a current car, fuel, damage and icons stay as they were.
void UserInfoPanel::RefreshData() {
  const Managers::IPlayerManager* player = Managers::IPlayerManager::Instance();
  Progress::DataHolder* progress = Progress::DataHolder::Instance();
  if (player) {
    SetPlayerStat(player->CurrentHp(), player->CurrentMp());
    SetPlayerPortrait(player->CurrentAvatarData());
    SetPlayerVehicle(player->CurrentVehicleData());
  }
  if (progress) {
    if (const Data::VehicleData* car = player ? player->CurrentVehicleData() : nullptr) {
      SetPlayerVehicleFuel(progress->GetVehicleFuel(car->entityIndex));
      SetPlayerVehicleDamage(progress->GetVehicleHealth(car->entityIndex));
    }
    SetPlayerCash(FormatNumber(progress->GetPlayerCash()));
    SetPlayerCrypto(FormatNumber(progress->GetPlayerCrypto()));
  }
}

// Both limits are exclusive: 4 health shows the marker and 5 hides it, 99 energy shows it and 100
// hides it.
void UserInfoPanel::SetPlayerStat(int32_t hp, int32_t mp) {
  Write(playerHealthText, FormatNumber(hp));
  Write(playerEnergyText, FormatNumber(mp));
  SetActiveIfChanged(hpWarning, hp < 5);
  SetActiveIfChanged(mpWarning, mp < 100);
}

void UserInfoPanel::SetPlayerPortrait(const Data::AvatarData* avatar) {
  if (Engine::Image* portrait = playerPortrait.Get(); portrait && avatar) portrait->sprite = avatar->entityIcon.key;
}

void UserInfoPanel::SetPlayerCash(const std::string& text) { Write(playerCashText, text); }

void UserInfoPanel::SetPlayerCrypto(const std::string& text) { Write(playerCryptoText, text); }

// Without a text the method returns early, and the warning marker keeps its state too.
void UserInfoPanel::SetPlayerVehicleFuel(float value) {
  Engine::Text* text = playerFuelText.Get();
  if (!text) return;
  if (vehicleFuelType == Data::VehicleFuelType::ElectricEngine) {
    text->SetText(Engine::NumberText::Fixed(value, 1) + " kWh");
  } else {
    const OptionsValues* options = OptionsValues::Instance();
    // Missing options count as 0, gallons; 1 means litres, and another value leaves the old text
    // in place.
    const int32_t measurement = options ? options->measurement : 0;
    if (measurement == 1) text->SetText(Engine::NumberText::Fixed(value, 1) + " L");
    else if (measurement == 0)
      text->SetText(Engine::NumberText::Fixed(value * OptionsValues::GallonMultiplier, 1) + " Gal");
  }
  // Tests the value as passed in, before the gallon conversion, so the limit is the same whichever
  // unit is displayed: 9.9 shows the marker, 10 does not.
  SetActiveIfChanged(fuelWarning, value < 10);
}

// RefreshData passes the car's health here, so a high number is good and the marker appears below
// 10.
void UserInfoPanel::SetPlayerVehicleDamage(int32_t value) {
  Engine::Text* text = playerVehicleDamageText.Get();
  if (!text) return;
  text->SetText(Engine::NumberText::Fixed(value, 0) + " %");
  SetActiveIfChanged(damageWarning, value < 10);
}

void UserInfoPanel::SetPlayerVehicle(const Data::VehicleData* vehicle) {
  if (!vehicle) return;
  if (Engine::Image* icon = vehicleIcon.Get()) icon->sprite = vehicle->entityIcon.key;
  if (const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance()) {
    if (Engine::Image* icon = clubIcon.Get()) icon->sprite = references->RacingClubIcon(vehicle->racingClubType).key;
    if (Engine::Image* icon = fuelIcon.Get()) icon->sprite = references->FuelTypeIcon(vehicle->vehicleFuelType).key;
  }
  vehicleFuelType = vehicle->vehicleFuelType;
}

void UserInfoPanel::Animate(const Engine::Ref<Engine::Text>& text, bool deduct, double oldValue, double newValue,
                            bool coinSound) {
  const Engine::GameObject* info = infoObject.Get();
  // A hidden bar plays no sound and starts no count; the next Show reads the current values
  // anyway.
  if (!info || !info->ActiveInHierarchy()) return;
  if (coinSound)
    if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayAddCoinsClip();
  StartCoroutine(Count(text, deduct, oldValue, newValue));
}

// The reference is taken by value because the coroutine outlives the call that started it. From
// 100 to 103 it writes 101, 102 and 103, waiting 0.05, 0.049 and 0.048 seconds after them. If
// `deduct` does not match the direction, the loop never runs and the final value appears after the
// first wait.
Engine::Routine UserInfoPanel::Count(Engine::Ref<Engine::Text> text, bool deduct, double oldValue, double newValue) {
  co_await Engine::WaitForSecondsRealtime(0.1f);
  double v = oldValue;
  int32_t steps = 0;
  float delay = 0.05f;
  // Each pass moves one unit; past the step limit the value jumps, so the loop ends within
  // kMaxCountingSteps + 1 passes whatever the distance.
  while (deduct ? v > newValue : v < newValue) {
    v += deduct ? -1 : 1;
    Write(text, FormatNumber(v));
    co_await Engine::WaitForSecondsRealtime(delay);
    if (delay > 0.001f) delay -= 0.001f;
    // From 0 to 1000, pass 301 writes 301, then sets v to 1000, which ends the loop.
    if (++steps > kMaxCountingSteps) v = newValue;
  }
  // Needed after a jump, which writes nothing itself, and for fractions: 2.4 to 4 steps through
  // 3.4 and 4.4, and this line sets the text to 4.
  Write(text, FormatNumber(newValue));
}

// The last argument picks the coin clip: cash and crypto play it in both directions, energy and
// health only on a deduction, fuel and vehicle health not at all.
void UserInfoPanel::AnimateAddCash(int32_t o, int32_t n) { Animate(playerCashText, false, o, n, true); }
void UserInfoPanel::AnimateDeductCash(int32_t o, int32_t n) { Animate(playerCashText, true, o, n, true); }
void UserInfoPanel::AnimateAddCrypto(int32_t o, int32_t n) { Animate(playerCryptoText, false, o, n, true); }
void UserInfoPanel::AnimateDeductCrypto(int32_t o, int32_t n) { Animate(playerCryptoText, true, o, n, true); }
void UserInfoPanel::AnimateAddEnergy(int32_t o, int32_t n) { Animate(playerEnergyText, false, o, n, false); }
void UserInfoPanel::AnimateDeductEnergy(int32_t o, int32_t n) { Animate(playerEnergyText, true, o, n, true); }
void UserInfoPanel::AnimateAddHealth(int32_t o, int32_t n) { Animate(playerHealthText, false, o, n, false); }
void UserInfoPanel::AnimateDeductHealth(int32_t o, int32_t n) { Animate(playerHealthText, true, o, n, true); }
void UserInfoPanel::AnimateAddFuel(float o, float n) { Animate(playerFuelText, false, o, n, false); }
void UserInfoPanel::AnimateDeductFuel(float o, float n) { Animate(playerFuelText, true, o, n, false); }
void UserInfoPanel::AnimateAddVehicleHealth(int32_t o, int32_t n) {
  Animate(playerVehicleDamageText, false, o, n, false);
}
void UserInfoPanel::AnimateDeductVehicleHealth(int32_t o, int32_t n) {
  Animate(playerVehicleDamageText, true, o, n, false);
}

}  // namespace GameAssets::Scripts::Interface
