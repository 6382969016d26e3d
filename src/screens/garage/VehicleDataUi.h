#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Data {
class CustomizationData;
class EngineCustomizationData;
class PaintCustomizationData;
class TurboCustomizationData;
class VehicleData;
class WheelCustomizationData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Interface {

// The garage's stat card of the previewed car: name, level, club and class icons, drive, engine,
// gears, wheel size, mass, horsepower, top speed, rpm and torque with the parts active on the car
// for the current profile, and the differences a previewed part would make. One per process,
// kept across scene loads; a later instance destroys its own object. Unset references are taken
// from the children of "Panel": "Name", "Level", "ClubIcon", "ClassIcon", "Drive", "Engine",
// "Gears", "Wheels", "Mass", "Horsepower", "Speed", "Rpm", "Torque" and the difference labels
// "LevelAdd", "RpmAdd", "TorqueAdd", "HorsepowerAdd", "SpeedAdd".
class VehicleDataUi : public Engine::Behaviour {
 public:
  static VehicleDataUi* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<VehicleDataUi>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::Text> vehicleName, vehicleLevel;
  Engine::Ref<Engine::Image> clubIcon, classIcon;
  Engine::Ref<Engine::Text> vehicleDrv, vehicleEng, vehicleGr, vehicleWl, vehicleMass, vehicleHp, vehicleSpeed,
      vehicleRpm, vehicleTrq;
  Engine::Ref<Engine::Text> levelAddText, rpmAddText, trqAddText, hpAddText, speedAddText;

  int32_t defaultLevel = 0, level = 0;
  int32_t defaultTorque = 0, torque = 0;
  int32_t defaultRpm = 0, rpm = 0;
  int32_t defaultSpeed = 0, speed = 0;
  const Data::EngineCustomizationData* vehicleEngine = nullptr;
  const Data::TurboCustomizationData* vehicleTurbo = nullptr;
  const Data::PaintCustomizationData* vehiclePaint = nullptr;
  const Data::PaintCustomizationData* vehicleVinyl = nullptr;
  const Data::WheelCustomizationData* vehicleWheel = nullptr;

  template <class V>
  void Fields(V&) {}

  void ShowVehicleDataPanel(bool show);
  // Recomputes and fills the whole card for the car.
  void SetVehicleSelectUi(const Data::VehicleData* car);
  // The difference labels of a previewed part against the part fitted now (the card must have
  // been filled for the same car); every label hidden when `part` is none.
  void SetPreview(const Data::CustomizationData* part);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<VehicleDataUi>() == this; }
  void HideDifferences();
};

}  // namespace GameAssets::Scripts::Interface
