#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/GameEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Data {
class AvatarData;
class VehicleData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Interface {

// The bar at the top of the screen: the avatar's portrait, health, energy, cash, crypto, the
// current car's fuel and condition and its club and fuel-type icons, with a warning marker by
// each value that runs low. Shown by the top open screen that wants it; values are read on each
// Show, and the wallets animate changes by counting while it is shown. One per process, kept
// across scene loads; a later instance destroys its own object.
class UserInfoPanel : public Engine::Behaviour {
 public:
  static constexpr int32_t kMaxCountingSteps = 300;

  static UserInfoPanel* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<UserInfoPanel>() : nullptr;
  }

  Engine::Ref<Engine::Image> playerPortrait;
  Engine::Ref<Engine::Text> playerHealthText;
  Engine::Ref<Engine::Text> playerEnergyText;
  Engine::Ref<Engine::Text> playerCashText;
  Engine::Ref<Engine::Text> playerCryptoText;
  Engine::Ref<Engine::Text> playerFuelText;
  Engine::Ref<Engine::Text> playerVehicleDamageText;
  Engine::Ref<Engine::Image> fuelIcon;
  Engine::Ref<Engine::Image> clubIcon;
  Engine::Ref<Engine::Image> vehicleIcon;
  Engine::Ref<Engine::GameObject> infoObject;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::GameObject> hpWarning;
  Engine::Ref<Engine::GameObject> mpWarning;
  Engine::Ref<Engine::GameObject> fuelWarning;
  Engine::Ref<Engine::GameObject> damageWarning;
  Data::VehicleFuelType vehicleFuelType = Data::VehicleFuelType::PetrolEngine;

  template <class V>
  void Fields(V& v) {
    v("playerPortrait", playerPortrait);
    v("playerHealthText", playerHealthText);
    v("playerEnergyText", playerEnergyText);
    v("playerCashText", playerCashText);
    v("playerCryptoText", playerCryptoText);
    v("playerFuelText", playerFuelText);
    v("playerVehicleDamageText", playerVehicleDamageText);
    v("fuelIcon", fuelIcon);
    v("clubIcon", clubIcon);
    v("vehicleIcon", vehicleIcon);
    v("infoObject", infoObject);
    v("canvasGroup", canvasGroup);
    v("hpWarning", hpWarning);
    v("mpWarning", mpWarning);
    v("fuelWarning", fuelWarning);
    v("damageWarning", damageWarning);
    v("vehicleFuelType", vehicleFuelType);
  }

  void Show();
  void Hide();
  void BlockInput(bool block);
  void RefreshData();

  void SetPlayerStat(int32_t hp, int32_t mp);
  void SetPlayerPortrait(const Data::AvatarData* avatar);
  void SetPlayerCash(const std::string& text);
  void SetPlayerCrypto(const std::string& text);
  void SetPlayerVehicleFuel(float value);
  void SetPlayerVehicleDamage(int32_t value);
  void SetPlayerVehicle(const Data::VehicleData* vehicle);

  void AnimateAddCash(int32_t oldValue, int32_t newValue);
  void AnimateDeductCash(int32_t oldValue, int32_t newValue);
  void AnimateAddCrypto(int32_t oldValue, int32_t newValue);
  void AnimateDeductCrypto(int32_t oldValue, int32_t newValue);
  void AnimateAddEnergy(int32_t oldValue, int32_t newValue);
  void AnimateDeductEnergy(int32_t oldValue, int32_t newValue);
  void AnimateAddHealth(int32_t oldValue, int32_t newValue);
  void AnimateDeductHealth(int32_t oldValue, int32_t newValue);
  void AnimateAddFuel(float oldValue, float newValue);
  void AnimateDeductFuel(float oldValue, float newValue);
  void AnimateAddVehicleHealth(int32_t oldValue, int32_t newValue);
  void AnimateDeductVehicleHealth(int32_t oldValue, int32_t newValue);

  // The bar's number text: grouped by thousands with blanks, no decimals ("1 500 000").
  static std::string FormatNumber(double value);

 protected:
  // Unset references are taken from the template's children of the same names under "Info".
  void Awake() override;
  void OnDestroy() override;

 private:
  void Animate(const Engine::Ref<Engine::Text>& text, bool deduct, double oldValue, double newValue, bool coinSound);
  static Engine::Routine Count(Engine::Ref<Engine::Text> text, bool deduct, double oldValue, double newValue);
};

}  // namespace GameAssets::Scripts::Interface
